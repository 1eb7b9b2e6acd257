#include "CDateControl.h"

#include <Xm/DragDrop.h>
#include <Xm/ScrollBar.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include "BxConverters.h"
#include "CApplication.h"
#include "CCalendar.h"
#include "EntryWidgets.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "Xi.h"

namespace {

const char kModule[] = "CDateControl";

const String kDefaults[] = {(char *)"*btn_calendar.entryLabelString: Select Date",
                            (char *)".popupDelay: 750", nullptr};

void Check(ERRCODE rc, long label)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

}  // namespace

unsigned long CDateControl::sYearTimerMs = 2000;

CDateControl::CDateControl(const char *name)
    : BxUIComponent(name), mToolbar(nullptr), mText(nullptr), mSpin(nullptr), mCalendarButton(nullptr),
      mCalendarPixmap(0), mArgs(nullptr), mEditableBackground(0), mReadOnlyBackground(0), mOrder(0),
      mFourDigitYear(0), mShown(0), mValue(nullptr), mModifiable(1), mSettingText(0), mEmptyMode(0), mExtended(0),
      mYearTimer(0), mClickTimer(0), mClickStart(0), mClickEnd(0), mSpans(DateSpansForOrder(0))
{
}

CDateControl::~CDateControl()
{
  StopTimers();
  delete[] mArgs;
  delete mValue;
}

void CDateControl::widgetDestroyed()
{
  StopTimers();
  mCalendarPixmap = 0;   // gone with its button
  BxUIComponent::widgetDestroyed();
  mToolbar = mText = mSpin = mCalendarButton = nullptr;
}

void CDateControl::manage() { BxUIComponent::manage(); }
void CDateControl::unmanage() { BxUIComponent::unmanage(); }
const char *CDateControl::className() { return "CDateControl"; }

void CDateControl::IsVerifyDate(int verify)
{
  mVerify = verify;
  if (verify == 0) mFourDigitYear = 1;
}

void CDateControl::create(Widget parent)
{
  setDefaultResources(parent, kDefaults);
  RegisterBxConverters(XtWidgetToApplicationContext(parent));
  mArgs = new CallbackArg[7];
  for (int i = 0; i < 7; i++) mArgs[i] = CallbackArg{this, 0};
  mArgs[5].arg = 1;   // the increment; 4 is the decrement

  _w = mToolbar = XtVaCreateWidget(_name, xiToolbarWidgetClass, parent, XmNgroupSpacing, 10,
                                   XmNpopupLabelEnabled, True, nullptr);
  installDestroyHandler();
  mText = XtVaCreateManagedWidget("edit_date", xmTextFieldWidgetClass, mToolbar, XmNvalue, "09/12/1995",
                                  XmNcursorPosition, static_cast<XmTextPosition>(0), XmNcolumns, 11, XmNeditable, False,
                                  XmNcursorPositionVisible, False, XmNgroupPosition, 0, nullptr);
  XtAddCallback(mText, XmNlosingFocusCallback, EntryForward<CDateControl, &CDateControl::DoLosingFocus>, &mArgs[0]);
  XtAddCallback(mText, XmNfocusCallback, EntryForward<CDateControl, &CDateControl::DoGainFocus>, &mArgs[1]);
  XtAddCallback(mText, XmNmodifyVerifyCallback, EntryForward<CDateControl, &CDateControl::DoVerify>, &mArgs[2]);
  XtAddCallback(mText, XmNmotionVerifyCallback, EntryForward<CDateControl, &CDateControl::DoTextClick>, &mArgs[3]);
  EntryTextClicksSelectNothing(mText);
  XtVaSetValues(mToolbar, XmNinitialFocus, mText, nullptr);

  mSpin = XtVaCreateManagedWidget("scrollBar", xiSpinWidgetClass, mToolbar, XmNtraversalOn, False,
                                  XmNminimum, -50, XmNmaximum, 50, XmNprocessingDirection, XmMAX_ON_TOP,
                                  XmNwidth, 25, XmNheight, 28, XmNgroupPosition, 1, nullptr);
  XtAddCallback(mSpin, XmNincrementCallback, EntryForward<CDateControl, &CDateControl::DoIncrement>, &mArgs[5]);
  XtAddCallback(mSpin, XmNdecrementCallback, EntryForward<CDateControl, &CDateControl::DoIncrement>, &mArgs[4]);
  ResetSpin();

  CApplication *app = CApplication::GetApp();
  int size = app ? app->smallIconButtonSize : 24;
  mCalendarButton = EntryIconButton(mToolbar, "btn_calendar", 105, size, &mCalendarPixmap);
  XtVaSetValues(mCalendarButton, XmNgroupPosition, 5, nullptr);
  XtAddCallback(mCalendarButton, XmNactivateCallback, EntryForward<CDateControl, &CDateControl::DoCalendar>, &mArgs[6]);
  XtManageChild(mCalendarButton);

  GetMyPrefs();
  mTyping.field = kDay;
  XtVaGetValues(mText, XmNbackground, &mEditableBackground, nullptr);
  XtVaGetValues(mToolbar, XmNbackground, &mReadOnlyBackground, nullptr);
  mExtended = mVerify ? 0 : 1;
  mValue = mVerify ? new CX_Date1991() : new CX_Date1901();
  // The value object starts on 1 February: the first print comes with today.
  mShown = 0;
  MV_DATE today;
  DateEntryToday(today);
  DoSetDate(today);
  if (!mShown) DoPrintDate();
}

void CDateControl::GetMyPrefs()
{
  VRX_GEN_PREFS prefs = *VRX_GenPrefs::Get();
  mOrder = prefs.ShortDateOrder;
  if (mOrder < 0 || mOrder > 2) mOrder = 0;
  // One character, as the short date format takes it: the field positions
  // need it, and an empty preference reads as the default "-".
  char sep[2] = {prefs.DateSeperator[0] ? prefs.DateSeperator[0] : '-', 0};
  mSeparator = sep;
  mTyping.order = mOrder;
  mTyping.separator = sep[0];
  mFourDigitYear = 1;
  mSpans = DateSpansForOrder(mOrder);
}

void CDateControl::SetEmptyMode(int on) { mEmptyMode = on; }

void CDateControl::DoPrintDate()
{
  mShown = 0;
  U16 d = 0, m = 0, y = 0;
  mValue->Get(&d, &m, &y);
  std::string text = FormatDateText(mOrder, mSeparator.GetText(), d, m, y, mEmptyMode != 0);
  XmTextFieldClearSelection(mText, CurrentTime);
  mSettingText = 1;
  XmTextFieldSetInsertionPosition(mText, 0);
  XmTextFieldSetString(mText, const_cast<char *>(text.c_str()));
  mSettingText = 0;
  Unhighlight();
  mShown = 1;
}

void CDateControl::Unhighlight() { XmTextFieldSetHighlight(mText, 0, 14, XmHIGHLIGHT_NORMAL); }

void CDateControl::DoSetDate(const MV_DATE &date)
{
  U16 d = 0, m = 0, y = 0;
  Check(MV_DateExtGet(&date, &d, &m, &y), 300);
  U16 od = 0, om = 0, oy = 0;
  mValue->Get(&od, &om, &oy);
  if (mShown && d == od && m == om && y == oy) return;
  mValue->Set(d, m, y);
  DoPrintDate();
  BroadcastMessage(kMsgDateChanged, this);
}

void CDateControl::DoGetDate(MV_DATE &date)
{
  U16 d = 0, m = 0, y = 0;
  mValue->Get(&d, &m, &y);
  Check(MV_DateExtSet(&date, d, m, y), 310);
}

void CDateControl::SetHighlight(Field field, int select, int skip)
{
  mTyping.field = field;
  int start = mSpans.Start(field), end = mSpans.End(field);
  if (skip > 0 && end - start >= skip) start += skip;
  if (select) {
    XmTextFieldSetHighlight(mText, start, end, XmHIGHLIGHT_SELECTED);
    XmProcessTraversal(mText, XmTRAVERSE_CURRENT);
    XmTextFieldSetSelection(mText, start, end, CurrentTime);
  } else {
    XmTextFieldSetHighlight(mText, start, end, XmHIGHLIGHT_NORMAL);
  }
}

void CDateControl::SetModifiable(int modifiable)
{
  mModifiable = modifiable;
  EntrySetModifiable(mText, mSpin, mCalendarButton, modifiable, mEditableBackground, mReadOnlyBackground);
}

void CDateControl::DoTextClick(Widget, XtPointer, XtPointer call)
{
  if (mSettingText || !mModifiable || !mShown) return;
  XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  if (cbs->event) DateTypingBreak(mTyping);   // the user moved the cursor, not the control
  int previous = mTyping.field;
  DateField field = DateFieldAt(mSpans, static_cast<int>(cbs->newInsert));
  if (field != kDateFieldYear) mTyping.yearDigits = 0;
  mTyping.field = field;
  mClickStart = mSpans.Start(field);
  mClickEnd = mSpans.End(field);
  if (field == kDateFieldYear) mClickStart += mTyping.yearDigits;
  if (!mClickTimer)
    mClickTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(mText), 0, ShowClickHighlightCallback, this);
  XtVaSetValues(mText, XmNeditable, True, nullptr);
  cbs->newInsert = mSpans.Start(field);
  if (field != previous) mTyping.pendingTens = 0;
}

void CDateControl::DoVerify(Widget, XtPointer, XtPointer call)
{
  if (mSettingText || !mModifiable) return;
  XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  cbs->doit = False;   // the typed text itself never goes in
  const char *text = cbs->text ? cbs->text->ptr : nullptr;
  int length = cbs->text ? cbs->text->length : 0;
  if (length == 1 && text && text[0] >= '0' && text[0] <= '9') StopYearTimer();
  U16 d = 0, m = 0, y = 0;
  mValue->Get(&d, &m, &y);
  int field = mTyping.field;
  if (field == kYear && length == 1 && text && text[0] >= '0' && text[0] <= '9') {
    mYearTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(mText), sYearTimerMs, DoSetYearFieldTimerCallback,
                                 this);
  }
  DateKeyOutcome out = DateTypeText(mTyping, *mValue, d, m, y, text, length, mExtended != 0);
  if (out.result == kDateKeyReprint) {
    DoPrintDate();
  } else if (out.result == kDateKeyNextField) {
    SetHighlight(static_cast<Field>(mTyping.field), 1, 0);
  } else if (out.result == kDateKeyNotADate) {
    VRX_DateControl::SetDate(out.day, out.month, out.year);
    SetHighlight(static_cast<Field>(mTyping.field), 1, 0);
    TellNotADate(out.message);
  } else if (out.result == kDateKeySet) {
    VRX_DateControl::SetDate(out.day, out.month, out.year);
    if (out.yearSkip >= 0) SetHighlight(kYear, 1, out.yearSkip);
    else SetHighlight(static_cast<Field>(field), 1, 0);
  }
}

void CDateControl::TellNotADate(const std::string &why) { mNotADate.Tell(mToolbar, why); }

void CDateControl::EndTyping()
{
  DateKeyOutcome out = DateTypingEnd(mTyping, *mValue, mExtended != 0);
  if (out.result != kDateKeySet && out.result != kDateKeyNotADate) return;
  VRX_DateControl::SetDate(out.day, out.month, out.year);
  if (out.result == kDateKeyNotADate) TellNotADate(out.message);
}

namespace {

/* Whether the focus callback comes of the window's own focus (the window
** manager's, or another window's), not of a move within the window. */
bool WindowFocusChange(XtPointer call)
{
  const XmAnyCallbackStruct *cbs = static_cast<XmAnyCallbackStruct *>(call);
  return cbs && cbs->event && (cbs->event->type == FocusIn || cbs->event->type == FocusOut);
}

}  // namespace

void CDateControl::DoSetYearFieldTimer()
{
  StopYearTimer();   // when called before the timer ran
  mTyping.yearDigits = 0;
  mTyping.pendingTens = 0;
  // the user has moved on to another field: the year starts over there
  // without the focus taken back (it pulled the keys typed there into the date)
  if (XmGetFocusWidget(mText) != mText) return;
  SetHighlight(kYear, 1, 0);
  XmTextFieldSetInsertionPosition(mText, mSpans.yearStart + 1);
}

void CDateControl::StopYearTimer()
{
  if (mYearTimer) XtRemoveTimeOut(mYearTimer);
  mYearTimer = 0;
}

void CDateControl::StopTimers()
{
  StopYearTimer();
  if (mClickTimer) XtRemoveTimeOut(mClickTimer);
  mClickTimer = 0;
  mNotADate.Stop();
}

void CDateControl::ShowClickHighlightCallback(XtPointer client, XtIntervalId *)
{
  CDateControl *control = static_cast<CDateControl *>(client);
  control->mClickTimer = 0;
  if (!control->mText) return;
  control->Unhighlight();
  XmTextFieldSetHighlight(control->mText, control->mClickStart, control->mClickEnd, XmHIGHLIGHT_SELECTED);
}

void CDateControl::ResetSpin()
{
  EntryResetSpin(mSpin);
}

void CDateControl::DoIncrement(Widget, XtPointer arg, XtPointer)
{
  XmProcessTraversal(mText, XmTRAVERSE_CURRENT);
  mTyping.yearDigits = 0;
  EndTyping();
  MV_DATE date;
  DoGetDate(date);
  DateSpin(date, mTyping.field, arg != nullptr, mExtended != 0);
  DoSetDate(date);
  int start = mSpans.Start(mTyping.field);
  SetHighlight(static_cast<Field>(mTyping.field), 1, 0);
  XmTextFieldSetInsertionPosition(mText, start + 1);
  ResetSpin();
}

void CDateControl::DoCalendar(Widget, XtPointer, XtPointer)
{
  MV_DATE date;
  DoGetDate(date);
  if (CCalendar::Display(baseWidget(), &date, mVerify)) VRX_DateControl::SetDate(date);
}

void CDateControl::DoGainFocus(Widget, XtPointer, XtPointer call)
{
  mTyping.yearDigits = 0;
  // The window's focus back (a window manager takes it away and gives it
  // back as the control moves its own highlight): a whole date being
  // typed goes on.
  if (!WindowFocusChange(call)) DateTypingBreak(mTyping);
  // Typing goes in from the focus on, into the field at the insertion point:
  // a click that gives the focus without moving the insertion point (the
  // first field of a date shown afresh) calls no motion verify.
  if (mModifiable && mShown && !mSettingText) {
    XtVaSetValues(mText, XmNeditable, True, nullptr);
    DateField field = DateFieldAt(mSpans, static_cast<int>(XmTextFieldGetInsertionPosition(mText)));
    if (field != mTyping.field) mTyping.pendingTens = 0;
    mTyping.field = field;
    mClickStart = mSpans.Start(field);
    mClickEnd = mSpans.End(field);
    if (!mClickTimer)
      mClickTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(mText), 0, ShowClickHighlightCallback, this);
  }
  BroadcastMessage(kMsgGotFocus, this);
}

void CDateControl::DoLosingFocus(Widget, XtPointer, XtPointer call)
{
  // The spin takes no keyboard focus (traversal off), so the focus left
  // for another widget, or the window's focus went: a whole date being
  // typed ends with the first, and goes on when the window's comes back.
  Unhighlight();
  mTyping.field = kDay;
  if (!WindowFocusChange(call)) EndTyping();
  BroadcastMessage(kMsgLostFocus, this);
  mTyping.yearDigits = 0;
}

// ---- the year timer: no exception crosses the toolkit ----


void CDateControl::DoSetYearFieldTimerCallback(XtPointer client, XtIntervalId *)
{
  try {
    CDateControl *control = static_cast<CDateControl *>(client);
    control->mYearTimer = 0;   // it has run
    control->DoSetYearFieldTimer();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}
