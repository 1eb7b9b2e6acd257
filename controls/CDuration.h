/* CDuration: the duration control: "hh h: mm" in a text field with a spin
** scroll bar, from 0 h 05 to 23 h 59 (see TimeEntry.h). Widgets: a tool bar
** with the component's name holding "scrollBar" and "edit_time". Typing
** takes one digit at a time into the field under the cursor; a paste is
** refused. Message 30, with the control, when the duration changed.
*/
#ifndef CDURATION_H
#define CDURATION_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"
#include "TimeEntry.h"
#include "VRX_TimeControl.h"

class CDuration : public BxUIComponent, public CBroadcaster, public VRX_DurationControl {
public:
  enum { kMsgDurationChanged = 30 };

  explicit CDuration(const char *name);
  CDuration(const char *name, CListener *listener);
  ~CDuration() override;

  void widgetDestroyed() override;
  const char *className() override;
  virtual void create(Widget parent);
  void GetTime(unsigned long &minutes) override;
  void SetTime(unsigned long minutes) override;
  void GetTime(unsigned short &minutes) override;
  void SetTime(unsigned short minutes) override;
  void SetEmptyMode(int on) override;

  void DoSetTime(unsigned short hours, unsigned short minutes);
  void DoGetTime(unsigned short *hours, unsigned short *minutes);
  void Refresh();
  void SetModifiable(int modifiable);
  void SetSensitive(int sensitive);

  Widget GetTextWidget() const { return mTimeText; }
  Widget GetSpinWidget() const { return mScrollBar; }
  int GetCurrentField() const { return mField; }

  virtual void DoLosingFocus(Widget w, XtPointer arg, XtPointer call);
  virtual void DoVerify(Widget w, XtPointer arg, XtPointer call);
  virtual void DoTextClick(Widget w, XtPointer arg, XtPointer call);
  virtual void DoIncrement(Widget w, XtPointer arg, XtPointer call);

private:
  struct CallbackArg {
    CDuration *control;
    long arg;
  };
  static void Callback(Widget w, XtPointer client, XtPointer call);
  static void ShowClickHighlightCallback(XtPointer client, XtIntervalId *id);
  void StopClickTimer();

  Widget mToolbar;           // base widget
  Widget mTimeText;          // "edit_time"
  Widget mScrollBar;         // "scrollBar"
  CallbackArg *mCallbackArgs;   // five entries
  Pixel mEditableBackground, mReadOnlyBackground;
  S32 mField;                // 0 hours, 1 minutes
  U16 mHours, mMinutes;
  S32 mPendingTens;
  S32 mUpdatingText;
  S32 mModifiable;
  U16 mMinMinutes;           // 5
  S32 mEmptyMode;
  // A click's field highlight, shown once the motion-verify callback has
  // returned (Motif still uses the highlight list it would free); 0: none.
  XtIntervalId mClickTimer = 0;
  int mClickStart = 0;
  S32 mDigits = 0;                        // digits typed into the field since it became current
};

#endif
