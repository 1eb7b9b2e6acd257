// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_GenPrefs.h"

#include "CTimeControl.h"

#include <Xm/DragDrop.h>
#include <Xm/ScrollBar.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include <cstdio>
#include <cstring>

#include "CApplication.h"
#include "EntryWidgets.h"
#include "CTimeSlice.h"
#include "Xi.h"

namespace {

const String kDefaults[] = {(char *)"*btn_clock.entryLabelString: Select Time", (char *)".popupDelay: 750",
                            nullptr};

}  // namespace

CTimeControl::CTimeControl(const char *name)
    : BxUIComponent(name), mToolbar(nullptr), mText(nullptr), mSpin(nullptr), mClockButton(nullptr), m24Hour(0),
      mHours(11), mMinutes(5), mMinTime(0), mMinTimeSet(0), mClockPixmap(0), mArgs(nullptr),
      mReadOnlyBackground(0), mEditableBackground(0), mField(kMinutes), mPendingTens(0), mDigits(0), mHeld(0), mSettingText(0),
      mModifiable(1), mEmptyMode(0)
{
  mAm.Load(20094);
  mPm.Load(20095);
}

CTimeControl::~CTimeControl()
{
  StopClickTimer();
  delete[] mArgs;
}

void CTimeControl::widgetDestroyed()
{
  StopClickTimer();
  mClockPixmap = 0;   // gone with its button
  BxUIComponent::widgetDestroyed();
  mToolbar = mText = mSpin = mClockButton = nullptr;
}

void CTimeControl::StopClickTimer()
{
  if (mClickTimer) XtRemoveTimeOut(mClickTimer);
  mClickTimer = 0;
}

void CTimeControl::ShowClickHighlightCallback(XtPointer client, XtIntervalId *)
{
  CTimeControl *control = static_cast<CTimeControl *>(client);
  control->mClickTimer = 0;
  if (!control->mText) return;
  XmTextFieldClearSelection(control->mText, CurrentTime);
  XmTextFieldSetHighlight(control->mText, 0, 8, XmHIGHLIGHT_NORMAL);
  XmTextFieldSetHighlight(control->mText, control->mClickStart, control->mClickStart + 2, XmHIGHLIGHT_SELECTED);
}

const char *CTimeControl::className() { return "CTimeControl"; }

void CTimeControl::create(Widget parent)
{
  setDefaultResources(parent, kDefaults);
  mArgs = new CallbackArg[7];
  for (int i = 0; i < 7; i++) mArgs[i] = CallbackArg{this, 0};
  mArgs[5].arg = 1;

  _w = mToolbar = XtVaCreateWidget(_name, xiToolbarWidgetClass, parent, XmNgroupSpacing, 10,
                                   XmNpopupLabelEnabled, True, nullptr);
  installDestroyHandler();
  mText = XtVaCreateManagedWidget("edit_time", xmTextFieldWidgetClass, mToolbar, XmNvalue, "11:05 am",
                                  XmNcursorPosition, static_cast<XmTextPosition>(0), XmNcolumns, 8, XmNeditable, True, XmNcursorPositionVisible,
                                  False, XmNgroupPosition, 0, nullptr);
  XtAddCallback(mText, XmNlosingFocusCallback, EntryForward<CTimeControl, &CTimeControl::DolosingFocus>, &mArgs[0]);
  XtAddCallback(mText, XmNfocusCallback, EntryForward<CTimeControl, &CTimeControl::DoGainFocus>, &mArgs[1]);
  XtAddCallback(mText, XmNmodifyVerifyCallback, EntryForward<CTimeControl, &CTimeControl::DoVerify>, &mArgs[2]);
  XtAddCallback(mText, XmNmotionVerifyCallback, EntryForward<CTimeControl, &CTimeControl::DoTextClick>, &mArgs[3]);
  XtAddEventHandler(mText, ButtonReleaseMask, False, ClickReleased, this);
  EntryTextClicksSelectNothing(mText);
  XtVaSetValues(mToolbar, XmNinitialFocus, mText, nullptr);

  mSpin = XtVaCreateManagedWidget("scrollBar", xiSpinWidgetClass, mToolbar, XmNtraversalOn, False,
                                  XmNminimum, -5000, XmNmaximum, 5000, XmNsliderSize, 1, XmNprocessingDirection,
                                  XmMAX_ON_TOP, XmNwidth, 25, XmNheight, 28, XmNgroupPosition, 1, nullptr);
  XtAddCallback(mSpin, XmNincrementCallback, EntryForward<CTimeControl, &CTimeControl::DoIncrement>, &mArgs[5]);
  XtAddCallback(mSpin, XmNdecrementCallback, EntryForward<CTimeControl, &CTimeControl::DoIncrement>, &mArgs[4]);
  EntryResetSpin(mSpin);

  CApplication *app = CApplication::GetApp();
  bool small = app ? app->useSmallIcons != 0 : true;
  int size = app ? (small ? app->smallIconButtonSize : app->largeIconButtonSize) : 24;
  mClockButton = EntryIconButton(mToolbar, "btn_clock", small ? 222 : 223, size, &mClockPixmap);
  XtVaSetValues(mClockButton, XmNgroupPosition, 5, nullptr);
  XtAddCallback(mClockButton, XmNactivateCallback, EntryForward<CTimeControl, &CTimeControl::DoClock>, &mArgs[6]);
  XtManageChild(mClockButton);

  GetPrefs();
  mField = kMinutes;
  XtVaGetValues(mToolbar, XmNbackground, &mReadOnlyBackground, nullptr);
  XtVaGetValues(mText, XmNbackground, &mEditableBackground, nullptr);
  Refresh();
}

void CTimeControl::GetPrefs()
{
  m24Hour = VRX_GenPrefs::Get()->Use24Hour ? 1 : 0;
  if (mText) XtVaSetValues(mText, XmNcolumns, m24Hour ? 5 : 8, nullptr);
}

void CTimeControl::SetSensitive(int sensitive) { XtSetSensitive(_w, sensitive ? True : False); }

void CTimeControl::ListenToMessage(mID message, void *param)
{
  if (message != kMsgTimeChanged || param == nullptr || param == this) return;
  unsigned short h = 0, m = 0;
  static_cast<CTimeSlice *>(param)->GetOutput(h, m);
  SetTime(h, m);
}

void CTimeControl::SetTime(unsigned long minutes)
{
  unsigned long m = minutes % 1440;
  SetTime(static_cast<unsigned short>(m / 60), static_cast<unsigned short>(m % 60));
}

void CTimeControl::SetTime(unsigned short minutes) { SetTime(static_cast<unsigned long>(minutes)); }

void CTimeControl::GetTime(unsigned long &minutes) { minutes = mHours * 60ul + mMinutes; }

void CTimeControl::GetTime(unsigned short &minutes) { minutes = static_cast<unsigned short>(mHours * 60 + mMinutes); }

void CTimeControl::GetTime(unsigned short &hours, unsigned short &minutes)
{
  hours = mHours;
  minutes = mMinutes;
}

void CTimeControl::SetMinTime(unsigned long minutes)
{
  mMinTime = static_cast<S32>(minutes % 1440);
  mMinTimeSet = 1;
}

void CTimeControl::SetEmptyMode(int on) { mEmptyMode = on; }

void CTimeControl::PutText()
{
  std::string text = FormatTimeText(mHours, mMinutes, m24Hour != 0, mEmptyMode != 0, mAm.GetText(), mPm.GetText());
  mSettingText = 1;
  XmTextFieldSetInsertionPosition(mText, 0);
  XmTextFieldSetString(mText, const_cast<char *>(text.c_str()));
  mSettingText = 0;
}

void CTimeControl::Refresh() { PutText(); }

void CTimeControl::SetTime(unsigned short hours, unsigned short minutes)
{
  mHeld = 0;
  if (hours == mHours && minutes == mMinutes) {
    Refresh();
    return;
  }
  // 24:00 and minute 60 are no time of day: such a part keeps its value.
  if (hours < 24) mHours = hours;
  if (minutes < 60) mMinutes = minutes;
  PutText();
  XmTextFieldSetHighlight(mText, 0, TextLength(), XmHIGHLIGHT_NORMAL);
  BroadcastMessage(kMsgTimeChanged, this);
}

void CTimeControl::IncHour(char up, char *text)
{
  mHours = static_cast<U16>(up ? (mHours + 1) % 24 : (mHours + 23) % 24);
  int h = mHours;
  if (!m24Hour) {
    const char *half = h < 12 ? mAm.GetText() : mPm.GetText();
    h = h % 12 == 0 ? 12 : h % 12;
    memcpy(text + 6, half, strlen(half) < 2 ? strlen(half) : 2);
  }
  text[0] = static_cast<char>('0' + h / 10);
  text[1] = static_cast<char>('0' + h % 10);
}

void CTimeControl::SetHighlight(Field field, int select)
{
  mField = field;
  int start = TimeSpanStart(field);
  if (select) {
    XmTextFieldSetHighlight(mText, start, start + 2, XmHIGHLIGHT_SELECTED);
    XmProcessTraversal(mText, XmTRAVERSE_CURRENT);
    XmTextFieldSetSelection(mText, start, start + 2, CurrentTime);
  } else {
    XmTextFieldSetHighlight(mText, start, start + 2, XmHIGHLIGHT_NORMAL);
  }
}

void CTimeControl::SetModifiable(int modifiable)
{
  mModifiable = modifiable;
  EntrySetModifiable(mText, mSpin, mClockButton, modifiable, mEditableBackground, mReadOnlyBackground);
}

void CTimeControl::DoTextClick(Widget, XtPointer, XtPointer call)
{
  if (mSettingText || !mModifiable) return;
  SelectFieldAt(static_cast<int>(static_cast<XmTextVerifyCallbackStruct *>(call)->newInsert));
}

// A click that leaves the insertion point where it was moves nothing, so
// the field is also taken from the point after every release.
void CTimeControl::ClickReleased(Widget, XtPointer client, XEvent *, Boolean *)
{
  CTimeControl *control = static_cast<CTimeControl *>(client);
  if (control->mSettingText || !control->mModifiable || !control->mText) return;
  control->SelectFieldAt(static_cast<int>(XmTextFieldGetInsertionPosition(control->mText)));
}

void CTimeControl::SelectFieldAt(int position)
{
  TimeField field = TimeFieldAt(position);
  if (field == kTimeFieldAmPm && m24Hour) field = kTimeFieldMinutes;
  if (field != mField && field != kTimeFieldAmPm) mPendingTens = 0;
  if (field != mField) {
    mDigits = 0;
    TellHeldTime();
  }
  mField = field;
  mClickStart = TimeSpanStart(field);
  if (!mClickTimer)
    mClickTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(mText), 0, ShowClickHighlightCallback, this);
  XtVaSetValues(mText, XmNeditable, True, nullptr);
}

void CTimeControl::DoVerify(Widget, XtPointer, XtPointer call)
{
  if (mSettingText || !mModifiable) return;
  XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  cbs->doit = False;
  const char *text = cbs->text ? cbs->text->ptr : nullptr;
  int length = cbs->text ? cbs->text->length : 0;
  // The half of the day shown, from the time itself (the text may be empty).
  char ampm = mHours < 12 ? 'a' : 'p';
  TimeOfDay t{mHours, mMinutes};
  const int field = TimeFieldOfKey(mField, m24Hour != 0, text, length);
  if (field != mField) mPendingTens = mDigits = 0;
  TimeKeyResult result = TimeTypeText(field, mPendingTens, t, m24Hour != 0, ampm, text, length, mDigits);
  if (result == kTimeKeySet) {
    const bool digit = text[0] >= '0' && text[0] <= '9';
    if (digit) mDigits++;
    // The hours and a first digit of the minutes waiting for its second are
    // shown, not told: the owner hears of the time once it is typed whole
    // (or the typing stops: another field, the focus gone, TellHeldTime),
    // never of a time half typed, which it might refuse.
    const bool held = mHeld != 0;
    mHeld = 0;
    if (digit && (field == kTimeFieldHours || TimeFieldAwaitsDigit(field, mDigits, text[0], m24Hour != 0))) {
      mHours = t.hours, mMinutes = t.minutes;
      mHeld = 1;
      PutText();
    } else if (held && t.hours == mHours && t.minutes == mMinutes) {
      PutText();
      BroadcastMessage(kMsgTimeChanged, this);
    } else {
      SetTime(t.hours, t.minutes);
    }
    // A full field hands the typing on to the next one.
    const int next = TimeFieldAfterKey(field, mDigits, text[0], m24Hour != 0);
    if (next != field) mPendingTens = mDigits = 0;
    SetHighlight(static_cast<Field>(next), 1);
  } else if (result == kTimeKeyNextField) {
    mDigits = 0;
    SetHighlight(static_cast<Field>(field + 1), 1);
  } else if (field != mField) {
    SetHighlight(static_cast<Field>(field), 1);
  }
}

void CTimeControl::TellHeldTime()
{
  if (!mHeld) return;
  mHeld = 0;
  BroadcastMessage(kMsgTimeChanged, this);
}

void CTimeControl::DoIncrement(Widget, XtPointer arg, XtPointer)
{
  XmProcessTraversal(mText, XmTRAVERSE_CURRENT);
  TellHeldTime();
  int field = mField;
  if (field == kAmPm && m24Hour) field = kMinutes;
  TimeOfDay t = TimeSpin(field, TimeOfDay{mHours, mMinutes}, arg != nullptr, mMinTimeSet != 0, mMinTime);
  SetTime(t.hours, t.minutes);
  int start = TimeSpanStart(field);
  SetHighlight(static_cast<Field>(field), 1);
  XmTextFieldSetInsertionPosition(mText, start);
  EntryResetSpin(mSpin);
}

void CTimeControl::DoClock(Widget, XtPointer, XtPointer)
{
  unsigned short h = mHours, m = mMinutes;
  unsigned short oldH = h, oldM = m;
  if (CTimeSlice::Display(baseWidget(), mText, this, h, m)) SetTime(h, m);
  else SetTime(oldH, oldM);
}

void CTimeControl::DoGainFocus(Widget, XtPointer, XtPointer) { BroadcastMessage(kMsgGotFocus, this); }

void CTimeControl::DolosingFocus(Widget, XtPointer, XtPointer)
{
  XmTextFieldSetHighlight(mText, 0, TextLength(), XmHIGHLIGHT_NORMAL);
  mField = kMinutes;
  mDigits = 0;
  TellHeldTime();
  BroadcastMessage(kMsgLostFocus, this);
}
