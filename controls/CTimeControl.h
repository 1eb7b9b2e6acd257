/* CTimeControl: the compact entry of a time of day: a text field of hours
** and minutes (24-hour clock) or hours, minutes and am/pm (12-hour clock),
** a spin scroll bar and a clock button that opens the time-slice picker.
**
** Widgets: a tool bar with the component's name (the base widget) holding
** "edit_time", "scrollBar" and "btn_clock". The rules are those of
** TimeEntry.h. Messages, each with the control: 29 the time changed, 43 the
** text got the focus, 44 it lost the focus. Message 29 from a picker sets
** the picker's time.
*/
#ifndef CTIMECONTROL_H
#define CTIMECONTROL_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"
#include "EntryWidgets.h"
#include "TimeEntry.h"
#include "VRX_String.h"
#include "VRX_TimeControl.h"

class CTimeControl : public BxUIComponent, public CListener, public CBroadcaster, public VRX_TimeControl {
public:
  enum Field { kHours = kTimeFieldHours, kMinutes = kTimeFieldMinutes, kAmPm = kTimeFieldAmPm };
  enum { kMsgTimeChanged = 29, kMsgGotFocus = 43, kMsgLostFocus = 44 };

  explicit CTimeControl(const char *name);
  ~CTimeControl() override;

  void widgetDestroyed() override;
  const char *className() override;
  virtual void create(Widget parent);
  virtual void SetSensitive(int sensitive);
  void ListenToMessage(mID message, void *param) override;

  using VRX_TimeControl::GetTime;
  using VRX_TimeControl::SetTime;
  void SetTime(unsigned long minutes) override;
  void SetTime(unsigned short minutes) override;
  void GetTime(unsigned long &minutes) override;
  void GetTime(unsigned short &minutes) override;
  virtual void SetMinTime(unsigned long minutes);
  void SetEmptyMode(int on) override;
  virtual void GetTime(unsigned short &hours, unsigned short &minutes);
  /* hours 0-24, minutes 0-60; a larger part keeps its stored value. */
  virtual void SetTime(unsigned short hours, unsigned short minutes);
  /* Steps the stored hour and writes it into text[0..1] (with the am/pm
  ** text at 6 in 12-hour form). */
  virtual void IncHour(char up, char *text);
  virtual void GetPrefs();

  void SetModifiable(int modifiable);
  void SetHighlight(Field field, int select);
  /* A time shown while it was being typed, told now (message 29) when the
  ** owner has not heard of it yet: before the owner reads it to keep it. */
  void TellHeldTime();
  void Refresh();

  Widget GetTextWidget() const { return mText; }
  Widget GetSpinWidget() const { return mSpin; }
  Widget GetClockButton() const { return mClockButton; }
  int GetCurrentField() const { return mField; }
  int Uses24Hours() const { return m24Hour; }

  virtual void DolosingFocus(Widget w, XtPointer arg, XtPointer call);
  virtual void DoGainFocus(Widget w, XtPointer arg, XtPointer call);
  virtual void DoVerify(Widget w, XtPointer arg, XtPointer call);
  virtual void DoTextClick(Widget w, XtPointer arg, XtPointer call);
  virtual void DoIncrement(Widget w, XtPointer arg, XtPointer call);
  virtual void DoClock(Widget w, XtPointer arg, XtPointer call);

protected:
  typedef EntryCallbackArg<CTimeControl> CallbackArg;

  void PutText();
  int TextLength() const { return m24Hour ? 5 : 8; }
  static void ShowClickHighlightCallback(XtPointer client, XtIntervalId *id);
  static void ClickReleased(Widget w, XtPointer client, XEvent *event, Boolean *go);
  /* The field at a character position takes the typing and the highlight. */
  void SelectFieldAt(int position);
  /* Stops the click's highlight still to come. */
  void StopClickTimer();

  Widget mToolbar;          // base widget
  Widget mText;             // "edit_time"
  Widget mSpin;             // "scrollBar"
  Widget mClockButton;      // "btn_clock"
  S32 m24Hour;              // from the general preferences
  U16 mHours;               // 0-23
  U16 mMinutes;             // 0-59
  S32 mMinTime;             // minutes of the day
  S32 mMinTimeSet;
  Pixmap mClockPixmap;      // freed with its button
  CallbackArg *mArgs;       // seven entries
  Pixel mReadOnlyBackground;
  Pixel mEditableBackground;
  S32 mField;
  S32 mPendingTens;
  S32 mDigits;   // digits typed into the current field since it became current
  S32 mHeld;     // a time shown while typed, not yet told to the owner
  VRX_String mAm, mPm;      // texts 20094 and 20095
  S32 mSettingText;
  S32 mModifiable;
  S32 mEmptyMode;
  // A click's field highlight, shown once the motion-verify callback has
  // returned (Motif still uses the highlight list it would free); 0: none.
  XtIntervalId mClickTimer = 0;
  int mClickStart = 0;
};

#endif
