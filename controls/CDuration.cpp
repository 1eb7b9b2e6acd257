#include "CDuration.h"

#include <Xm/ScrollBar.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include "CApplication.h"
#include "EntryWidgets.h"
#include "Xi.h"

namespace {

const char kModule[] = "CDuration";
enum { kLosingFocus, kVerify, kTextClick, kDecrement, kIncrement };

}  // namespace

CDuration::CDuration(const char *name)
    : BxUIComponent(name), mToolbar(nullptr), mTimeText(nullptr), mScrollBar(nullptr), mCallbackArgs(nullptr),
      mEditableBackground(0), mReadOnlyBackground(0), mField(kTimeFieldHours), mHours(0), mMinutes(0),
      mPendingTens(0), mUpdatingText(0), mModifiable(1), mMinMinutes(kDurationMinMinutes), mEmptyMode(0)
{
}

CDuration::CDuration(const char *name, CListener *listener) : CDuration(name)
{
  if (listener) AddListener(listener);
}

CDuration::~CDuration()
{
  StopClickTimer();
  delete[] mCallbackArgs;
}

void CDuration::widgetDestroyed()
{
  StopClickTimer();
  BxUIComponent::widgetDestroyed();
  mToolbar = mTimeText = mScrollBar = nullptr;
}

void CDuration::StopClickTimer()
{
  if (mClickTimer) XtRemoveTimeOut(mClickTimer);
  mClickTimer = 0;
}

void CDuration::ShowClickHighlightCallback(XtPointer client, XtIntervalId *)
{
  CDuration *control = static_cast<CDuration *>(client);
  control->mClickTimer = 0;
  if (!control->mTimeText) return;
  XmTextFieldClearSelection(control->mTimeText, CurrentTime);
  XmTextFieldSetHighlight(control->mTimeText, 0, 8, XmHIGHLIGHT_NORMAL);
  XmTextFieldSetHighlight(control->mTimeText, control->mClickStart, control->mClickStart + 2, XmHIGHLIGHT_SELECTED);
}

const char *CDuration::className() { return "CDuration"; }

void CDuration::create(Widget parent)
{
  mCallbackArgs = new CallbackArg[5];
  for (int i = 0; i < 5; i++) mCallbackArgs[i] = CallbackArg{this, i};
  _w = mToolbar = XtVaCreateWidget(_name, xiToolbarWidgetClass, parent, XmNwidth, 123, XmNheight, 32, nullptr);
  installDestroyHandler();
  mScrollBar = XtVaCreateManagedWidget("scrollBar", xiSpinWidgetClass, mToolbar, XmNx, 0, XmNy, 3, XmNwidth,
                                       25, XmNheight, 28, XmNminimum, -50, XmNmaximum, 50, XmNprocessingDirection,
                                       XmMAX_ON_TOP, XmNtraversalOn, False, XmNgroupPosition, 0, nullptr);
  mTimeText = XtVaCreateManagedWidget("edit_time", xmTextFieldWidgetClass, mToolbar, XmNx, 25, XmNy, 0,
                                      XmNcolumns, 8, XmNeditable, False, XmNcursorPosition, static_cast<XmTextPosition>(7),
                                      XmNcursorPositionVisible, False, XmNvalue, "08 h: 00", XmNgroupPosition, 1,
                                      nullptr);
  EntryTextClicksSelectNothing(mTimeText);
  XtAddCallback(mTimeText, XmNlosingFocusCallback, Callback, &mCallbackArgs[kLosingFocus]);
  XtAddCallback(mTimeText, XmNmodifyVerifyCallback, Callback, &mCallbackArgs[kVerify]);
  XtAddCallback(mTimeText, XmNmotionVerifyCallback, Callback, &mCallbackArgs[kTextClick]);
  XtAddCallback(mScrollBar, XmNincrementCallback, Callback, &mCallbackArgs[kIncrement]);
  XtAddCallback(mScrollBar, XmNdecrementCallback, Callback, &mCallbackArgs[kDecrement]);
  EntryResetSpin(mScrollBar);
  XtVaGetValues(mTimeText, XmNbackground, &mEditableBackground, nullptr);
  XtVaGetValues(mToolbar, XmNbackground, &mReadOnlyBackground, nullptr);
  mHours = 0xffff;   // so that the first value is shown and broadcast
  DoSetTime(1, 0);
}

void CDuration::SetTime(unsigned long minutes)
{
  TimeOfDay d = DurationFromMinutes(minutes);
  if (d.hours == mHours && d.minutes == mMinutes) Refresh();
  else DoSetTime(d.hours, d.minutes);
}

void CDuration::GetTime(unsigned long &minutes) { minutes = mHours * 60ul + mMinutes; }
void CDuration::SetTime(unsigned short minutes) { SetTime(static_cast<unsigned long>(minutes)); }

void CDuration::GetTime(unsigned short &minutes)
{
  unsigned long m = 0;
  GetTime(m);
  minutes = static_cast<unsigned short>(m);
}

void CDuration::DoSetTime(unsigned short hours, unsigned short minutes)
{
  if (hours == mHours && minutes == mMinutes) return;
  TimeOfDay d = DurationHeld(TimeOfDay{hours, minutes}, mMinMinutes);
  mHours = d.hours;
  mMinutes = d.minutes;
  Refresh();
  XmTextFieldSetHighlight(mTimeText, 0, 8, XmHIGHLIGHT_NORMAL);
  BroadcastMessage(kMsgDurationChanged, this);
}

void CDuration::DoGetTime(unsigned short *hours, unsigned short *minutes)
{
  *hours = mHours;
  *minutes = mMinutes;
}

void CDuration::SetEmptyMode(int on)
{
  mEmptyMode = on;
  Refresh();
}

void CDuration::Refresh()
{
  std::string text = FormatDurationText(mHours, mMinutes, mEmptyMode != 0);
  mUpdatingText = 1;
  XmTextFieldSetInsertionPosition(mTimeText, 0);
  XmTextFieldSetString(mTimeText, const_cast<char *>(text.c_str()));
  mUpdatingText = 0;
}

void CDuration::SetModifiable(int modifiable)
{
  mModifiable = modifiable;
  EntrySetModifiable(mTimeText, mScrollBar, nullptr, modifiable, mEditableBackground, mReadOnlyBackground);
}

void CDuration::SetSensitive(int sensitive)
{
  XtSetSensitive(mTimeText, sensitive ? True : False);
  XtSetSensitive(mScrollBar, sensitive ? True : False);
}

void CDuration::DoTextClick(Widget, XtPointer, XtPointer call)
{
  if (mUpdatingText || !mModifiable) return;
  XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  int field = DurationFieldAt(static_cast<int>(cbs->newInsert));
  if (field != mField) mPendingTens = mDigits = 0;
  mField = field;
  mClickStart = field == kTimeFieldHours ? 0 : 6;
  if (!mClickTimer)
    mClickTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(mTimeText), 0, ShowClickHighlightCallback, this);
  XtVaSetValues(mTimeText, XmNeditable, True, nullptr);
}

void CDuration::DoVerify(Widget, XtPointer, XtPointer call)
{
  if (mUpdatingText || !mModifiable) return;
  XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  cbs->doit = False;
  TimeOfDay d{mHours, mMinutes};
  const char *text = cbs->text ? cbs->text->ptr : nullptr;
  const int length = cbs->text ? cbs->text->length : 0;
  if (DurationTypeText(mField, mPendingTens, d, text, length, mDigits) == kTimeKeySet) {
    mDigits++;
    DoSetTime(d.hours, d.minutes);
    const int start = mField == kTimeFieldHours ? 0 : 6;
    XmTextFieldSetHighlight(mTimeText, start, start + 2, XmHIGHLIGHT_SELECTED);
  }
}

void CDuration::DoIncrement(Widget, XtPointer arg, XtPointer)
{
  XmProcessTraversal(mTimeText, XmTRAVERSE_CURRENT);
  mPendingTens = mDigits = 0;   // a spin ends the typing
  TimeOfDay d{mHours, mMinutes};
  if (DurationSpin(mField, d, arg != nullptr, mMinMinutes)) {
    DoSetTime(d.hours, d.minutes);
    int start = mField == kTimeFieldHours ? 0 : 6;
    XmTextFieldSetHighlight(mTimeText, start, start + 2, XmHIGHLIGHT_SELECTED);
  } else {
    XBell(XtDisplay(mTimeText), 20);
    XmTextFieldSetHighlight(mTimeText, 0, 2, XmHIGHLIGHT_SELECTED);
  }
  EntryResetSpin(mScrollBar);
}

void CDuration::DoLosingFocus(Widget, XtPointer, XtPointer)
{
  XmTextFieldSetHighlight(mTimeText, 0, 8, XmHIGHLIGHT_NORMAL);
  mPendingTens = mDigits = 0;
}

void CDuration::Callback(Widget w, XtPointer client, XtPointer call)
{
  CallbackArg *a = static_cast<CallbackArg *>(client);
  try {
    switch (a->arg) {
      case kLosingFocus: a->control->DoLosingFocus(w, nullptr, call); break;
      case kVerify: a->control->DoVerify(w, nullptr, call); break;
      case kTextClick: a->control->DoTextClick(w, nullptr, call); break;
      case kIncrement: a->control->DoIncrement(w, reinterpret_cast<XtPointer>(1), call); break;
      default: a->control->DoIncrement(w, nullptr, call); break;
    }
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}
