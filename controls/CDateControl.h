/* CDateControl: the compact date entry: a text field in the user's short-
** date order, a spin scroll bar that steps the field under the cursor and
** a calendar button that opens the month picker.
**
** Widgets: a tool bar with the component's name (the base widget) holding
** "edit_date" (text field), "scrollBar" (spin) and "btn_calendar". The
** typing and spin rules are those of DateEntry.h; a paste of several
** characters is refused. Messages, each with the control: 28 the date
** changed, 41 the text got the focus, 42 it lost the focus.
*/
#ifndef CDATECONTROL_H
#define CDATECONTROL_H

// The records before the X headers, which define Status.
#include "VRX_DateControl.h"

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"
#include "DateEntry.h"
#include "EntryWarning.h"
#include "EntryWidgets.h"
#include "VRX_String.h"

class CDateControl : public BxUIComponent, public VRX_DateControl, public CBroadcaster {
public:
  enum Field { kDay = kDateFieldDay, kMonth = kDateFieldMonth, kYear = kDateFieldYear };
  enum { kMsgDateChanged = 28, kMsgGotFocus = 41, kMsgLostFocus = 42 };

  explicit CDateControl(const char *name);
  ~CDateControl() override;

  void widgetDestroyed() override;
  void manage() override;
  void unmanage() override;
  const char *className() override;
  virtual void create(Widget parent);

  /* 0 chooses the extended range; call before create. */
  void IsVerifyDate(int verify);
  void SetModifiable(int modifiable);
  void SetEmptyMode(int on) override;
  void SetHighlight(Field field, int select, int skip);

  void DoGetDate(MV_DATE &date) override;
  void DoSetDate(const MV_DATE &date) override;

  Widget GetTextWidget() const { return mText; }
  Widget GetSpinWidget() const { return mSpin; }
  Widget GetCalendarButton() const { return mCalendarButton; }
  int GetCurrentField() const { return mTyping.field; }

  virtual void DoLosingFocus(Widget w, XtPointer arg, XtPointer call);
  virtual void DoGainFocus(Widget w, XtPointer arg, XtPointer call);
  virtual void DoVerify(Widget w, XtPointer arg, XtPointer call);
  virtual void DoTextClick(Widget w, XtPointer arg, XtPointer call);
  virtual void DoIncrement(Widget w, XtPointer arg, XtPointer call);
  virtual void DoCalendar(Widget w, XtPointer arg, XtPointer call);
  virtual void DoSetYearFieldTimer();
  virtual void GetMyPrefs();
  virtual void DoPrintDate();

  /* The pause after a year digit that starts the year over, ms (2000). */
  static unsigned long sYearTimerMs;

protected:
  typedef EntryCallbackArg<CDateControl> CallbackArg;
  static void DoSetYearFieldTimerCallback(XtPointer client, XtIntervalId *id);
  static void ShowClickHighlightCallback(XtPointer client, XtIntervalId *id);

  void ResetSpin();
  /* Why a whole date was not taken, told once the callback has returned. */
  void TellNotADate(const std::string &why);
  /* The typing ends: a whole date still open taken as it stands. */
  void EndTyping();
  void StopYearTimer();
  void StopTimers();
  void Unhighlight();

  Widget mToolbar;          // base widget
  Widget mText;             // "edit_date"
  Widget mSpin;             // "scrollBar"
  Widget mCalendarButton;   // "btn_calendar"
  Pixmap mCalendarPixmap;   // freed with its button; 0 when none
  CallbackArg *mArgs;       // seven entries, made in create
  Pixel mEditableBackground;
  Pixel mReadOnlyBackground;
  S32 mOrder;               // 0 m-d-y, 1 d-m-y, 2 y-m-d
  VRX_String mSeparator;    // first two characters used
  S32 mFourDigitYear;       // always 1 once the preferences are read
  DateTyping mTyping;       // current field, pending tens, year digits
  S32 mShown;               // 1 once a date is shown
  CX_Date1991 *mValue;      // the date; CX_Date1901 in the extended range; owned
  S32 mModifiable;
  S32 mSettingText;         // 1 while the control replaces its own text
  S32 mEmptyMode;
  S32 mExtended;            // 1 with CX_Date1901
  XtIntervalId mYearTimer;  // 0 when none runs
  // A click's field highlight, shown once the motion-verify callback has
  // returned (Motif still uses the highlight list it would free); 0: none.
  XtIntervalId mClickTimer;
  int mClickStart, mClickEnd;
  DateFieldSpans mSpans;
  // Why a whole date typed or pasted was not taken.
  EntryWarning mNotADate{"CDateControl"};
};

#endif
