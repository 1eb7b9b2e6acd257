// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageDaily.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>

#include <new>

#include "CAlert.h"
#include "CComboBoxes.h"
#include "CPOPageParts.h"
#include "CTimeControl.h"
#include "Xmt.h"

using namespace POPageParts;

CPOPageDaily::CPOPageDaily(const char *name)
    : BxUIComponent(name), endTime(nullptr), startTime(nullptr), mColumnCombos(), mToggles()
{
}

CPOPageDaily::~CPOPageDaily()
{
  mStartControl = mEndControl = nullptr;
  for (PR_Popup::Menu *&m : mColumns) m = nullptr;
  delete endTime;
  delete startTime;
  for (CU32ComboBox *c : mColumnCombos) delete c;
}

void CPOPageDaily::create(Widget parent)
{
  _w = NewPage(parent, name(), "Daily");
  installDestroyHandler();
  const char *labels[3][2] = {{"label", "Column 1:"}, {"label1", "Column 2:"}, {"label2", "Column 3:"}};
  const char *names[3] = {"cmbColumn1", "cmbColumn2", "cmbColumn3"};
  for (int i = 0; i < 3; i++) {
    NewLabel(_w, labels[i][0], labels[i][1], 10, 14 + i * 34);
    CU32ComboBox *c = new (std::nothrow) CU32ComboBox(names[i]);
    if (!c) throw 1000;
    mColumnCombos[i] = c;
    c->create(_w);
    c->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(8));
    XtVaSetValues(c->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 86, XmNtopAttachment,
                  XmATTACH_FORM, XmNtopOffset, 8 + i * 34, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                  nullptr);
    c->manage();
  }
  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, _w, XmNleftAttachment, XmATTACH_FORM,
                                         XmNleftOffset, 10, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 112,
                                         nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Time Range"));
  XtVaCreateManagedWidget("label3", xmLabelWidgetClass, frame, XmNlabelString, s, XmNchildType, XmFRAME_TITLE_CHILD,
                          nullptr);
  XmStringFree(s);
  Widget form2 = XtVaCreateManagedWidget("form2", xmFormWidgetClass, frame, XmNmarginWidth, 4, XmNmarginHeight, 2,
                                         nullptr);
  NewLabel(form2, "label4", "Start:", 2, 8);
  NewLabel(form2, "label5", "End:", 2, 40);
  startTime = new (std::nothrow) CTimeControl("startTime");
  endTime = new (std::nothrow) CTimeControl("endTime");
  if (!startTime || !endTime) throw 1000;
  int top = 2;
  for (CTimeControl *t : {startTime, endTime}) {
    t->create(form2);
    XtVaSetValues(t->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 46, XmNtopAttachment,
                  XmATTACH_FORM, XmNtopOffset, top, nullptr);
    t->manage();
    top += 32;
  }
  const char *toggles[6][2] = {{"togStartTime", "Start time"},   {"togEndTime", "End time"},
                               {"togLocation", "Location"},      {"togDescription", "Description"},
                               {"togGrayShading", "Gray shading"}, {"togOverflowPages", "Overflow pages"}};
  for (int i = 0; i < 6; i++)
    mToggles[i] = NewToggle(_w, toggles[i][0], toggles[i][1], 210 + (i % 2) * 150, 116 + (i / 2) * 26);
  mStartControl = startTime;
  mEndControl = endTime;
  for (int i = 0; i < 3; i++) {
    mColumnCombos[i]->set_text_columns(reinterpret_cast<void *>(45));
    mColumns[i] = mColumnCombos[i];
    SetColumnPopup(mColumns[i]);
  }
}

void CPOPageDaily::ShowAlert(unsigned long id) { CAlert::DisplayError(XmtGetShell(_w), static_cast<U16>(id), 1131, 0); }

int CPOPageDaily::GetPageData()
{
  U32 *flags[6] = {&mStartTime, &mEndTime, &mLocation, &mDescription, &mGrayShading, &mOverflow};
  for (int i = 0; i < 6; i++) *flags[i] = GetToggle(mToggles[i]);
  return 1;
}

void CPOPageDaily::SetPageData()
{
  const U32 flags[6] = {mStartTime, mEndTime, mLocation, mDescription, mGrayShading, mOverflow};
  for (int i = 0; i < 6; i++) SetToggle(mToggles[i], flags[i]);
}
