#include "CWeekControl.h"

#include <Xm/IconButton.h>
#include <Xm/Xm.h>

#include <cstdio>

#include "CUtils.h"
#include "VRX_String.h"
#include "Xi.h"

namespace {

// Medium upright at 12 points, in a Latin-1 encoding: an open encoding may
// match a font whose glyphs are not the day names' letters.
const char kDayFont[] = "-*-*-medium-r-*-*-*-120-*-*-*-*-iso8859-1";

}  // namespace

CWeekControl::CWeekControl(const char *name)
    : BxUIComponent(name), mToolbar(nullptr), mDayButtons(), mCallbackArgs(nullptr)
{
  for (int i = 0; i < kDays; ++i) mButtonDays[i] = (unsigned short)i;
}

CWeekControl::~CWeekControl()
{
  delete[] mCallbackArgs;
}

void CWeekControl::create(Widget parent)
{
  Arg args[4];
  Cardinal n = 0;
  XtSetArg(args[n], XmNgroupSpacing, 0); n++;
  XtSetArg(args[n], XmNpopupLabelEnabled, True); n++;
  mToolbar = XiCreateToolbar(parent, _name, args, n);
  _w = mToolbar;
  installDestroyHandler();

  mCallbackArgs = new CallbackArg[kDays];
  for (int i = 0; i < kDays; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "btn_weekDay%d", i + 1);
    mCallbackArgs[i].component = this;
    mCallbackArgs[i].argument = 0;
    mDayButtons[i] = XtVaCreateManagedWidget(
        name, xiIconButtonWidgetClass, mToolbar, XmNwidth, 42, XmNheight, 32, XmNshadowThickness, 0,
        XmNborderWidth, 1, XtVaTypedArg, XmNborderColor, XmRString, "Black", 6, XmNalignment,
        XmALIGNMENT_CENTER, XtVaTypedArg, XmNfontList, XmRString, kDayFont, (int)sizeof kDayFont, XmNrecomputeSize, False, NULL);
    XtAddCallback(mDayButtons[i], XmNactivateCallback, DoButtonClickCallback, &mCallbackArgs[i]);
  }
}

void CWeekControl::DoButtonClickCallback(Widget w, XtPointer client, XtPointer call)
{
  CallbackArg *arg = static_cast<CallbackArg *>(client);
  arg->component->DoButtonClick(w, call);
}

void CWeekControl::DoButtonClick(Widget button, XtPointer call)
{
  XmIconButtonCallbackInfo *info = static_cast<XmIconButtonCallbackInfo *>(call);
  Boolean was = False;
  if (info)
    was = info->state;
  else
    XtVaGetValues(button, XmNset, &was, NULL);
  XtVaSetValues(button, XmNset, was ? False : True, NULL);
  BroadcastMessage(kClicked, this);
}

void CWeekControl::SetDayStrings(unsigned short first)
{
  unsigned short day = first >= kDays ? 0 : first;
  for (int i = 0; i < kDays; ++i) {
    VRX_String text;
    text.Load((unsigned short)(kFirstDayText + day));
    if (mDayButtons[i]) CUtils::SetLabelString(mDayButtons[i], text);
    mButtonDays[i] = day;
    day = (unsigned short)((day + 1) % kDays);
  }
}

void CWeekControl::SetData(unsigned short day)
{
  for (int i = 0; i < kDays; ++i) {
    if (mButtonDays[i] == day) {
      if (mDayButtons[i]) XtVaSetValues(mDayButtons[i], XmNset, True, NULL);
      return;
    }
  }
}

int CWeekControl::GetData(unsigned short position, unsigned short &day) const
{
  if (position >= kDays) return 0;
  day = mButtonDays[position];
  Boolean on = False;
  if (mDayButtons[position]) XtVaGetValues(mDayButtons[position], XmNset, &on, NULL);
  return on ? 1 : 0;
}
