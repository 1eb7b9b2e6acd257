// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageWeekly.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>

#include <new>

#include "CAlert.h"
#include "CPOPageParts.h"
#include "CTimeControl.h"
#include "Xmt.h"

using namespace POPageParts;

CPOPageWeekly::CPOPageWeekly(const char *name) : BxUIComponent(name), endTime(nullptr), startTime(nullptr), mToggles()
{
}

CPOPageWeekly::~CPOPageWeekly()
{
  mStartControl = mEndControl = nullptr;
  delete endTime;
  delete startTime;
}

void CPOPageWeekly::create(Widget parent)
{
  _w = NewPage(parent, name(), "Weekly");
  installDestroyHandler();
  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, _w, XmNleftAttachment, XmATTACH_FORM,
                                         XmNleftOffset, 10, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10,
                                         nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Time Range"));
  XtVaCreateManagedWidget("label3", xmLabelWidgetClass, frame, XmNlabelString, s, XmNchildType, XmFRAME_TITLE_CHILD,
                          nullptr);
  XmStringFree(s);
  Widget form1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, frame, XmNmarginWidth, 4, XmNmarginHeight, 2,
                                         nullptr);
  NewLabel(form1, "label4", "Start:", 2, 8);
  NewLabel(form1, "label5", "End:", 2, 40);
  startTime = new (std::nothrow) CTimeControl("startTime");
  endTime = new (std::nothrow) CTimeControl("endTime");
  if (!startTime || !endTime) throw 1000;
  int top = 2;
  for (CTimeControl *t : {startTime, endTime}) {
    t->create(form1);
    XtVaSetValues(t->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 46, XmNtopAttachment,
                  XmATTACH_FORM, XmNtopOffset, top, nullptr);
    t->manage();
    top += 32;
  }
  const char *toggles[kFlagCount][2] = {
      {"togWorkDaysOnly", "Work days only"}, {"togStartTime", "Start time"},     {"togEndTime", "End time"},
      {"togLocation", "Location"},           {"togDescription", "Description"}, {"togGrayShading", "Gray shading"},
      {"togOverflowPages", "Overflow pages"}, {"togDayEventsAndNotes", "Day events and notes"}};
  for (int i = 0; i < kFlagCount; i++)
    mToggles[i] = NewToggle(_w, toggles[i][0], toggles[i][1], 210 + (i % 2) * 150, 14 + (i / 2) * 28);
  mStartControl = startTime;
  mEndControl = endTime;
}

void CPOPageWeekly::ShowAlert(unsigned long id) { CAlert::DisplayError(XmtGetShell(_w), static_cast<U16>(id), 1131, 0); }

int CPOPageWeekly::GetPageData()
{
  for (int i = 0; i < kFlagCount; i++) mFlags[i] = GetToggle(mToggles[i]);
  return 1;
}

void CPOPageWeekly::SetPageData()
{
  for (int i = 0; i < kFlagCount; i++) SetToggle(mToggles[i], mFlags[i]);
}
