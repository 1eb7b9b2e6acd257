/* CTimeSlice: the modal time picker of the time control: a ruler of four
** hours ("time_Bar") with hour labels, quarter-hour ticks and an arrow at
** the chosen time, scrolled with "btn_Scroll_Left" / "btn_Scroll_Right" or
** by dragging past its ends; "btn_ok", "btn_help", "btn_cancel". Every
** time placed is broadcast at once (message 29, with the picker), so the
** time control follows; OK ends with 2, Cancel with 3. The geometry is
** that of TimeSlice.h.
*/
#ifndef CTIMESLICE_H
#define CTIMESLICE_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "CListener.h"
#include "TimeSlice.h"

class CTimeSlice : public BxUIComponent, public CDialog, public CBroadcaster {
public:
  enum Action { kErase = 5, kDraw = 6 };
  enum Direction { kLeft = 3, kRight = 4 };
  enum { kMsgTimeChanged = 29 };

  /* Runs the picker under anchor; true and the time set on OK. */
  static bool Display(Widget parent, Widget anchor, CListener *listener, unsigned short &hours,
                      unsigned short &minutes);
  /* Called with the picker once its content is managed, before its modal
  ** loop starts; tests schedule their input from here (a result set here
  ** would be cleared by the loop). */
  static void (*sShownHook)(CTimeSlice *picker);

  CTimeSlice(const char *name, Widget parent, Widget anchor, unsigned short hours, unsigned short minutes);
  ~CTimeSlice() override;

  const char *className() override;
  virtual void create(Widget parent);
  void AfterManageInitialise() override;
  virtual void Do_Expose();
  virtual void Do_HandleClick(int x);
  virtual void Do_Shift_Right();
  virtual void Do_Shift_Left();
  virtual void DoHelp();
  virtual void DoCancel();
  virtual void DoOk();
  virtual void Do_Motion(int x);
  virtual void SetTime(unsigned short hours, unsigned short minutes);
  virtual void GetTime(unsigned short &hours, unsigned short &minutes);
  virtual void GetOldTime(unsigned short &hours, unsigned short &minutes);
  void GetOutput(unsigned short &hours, unsigned short &minutes) { GetTime(hours, minutes); }

  Widget GetRuler() const { return mRuler; }
  Widget GetLeftButton() const { return mLeft; }
  Widget GetRightButton() const { return mRight; }
  Widget GetOkButton() const { return mOk; }
  Widget GetCancelButton() const { return mCancel; }
  TimeSliceRange GetRange() const { return TimeSliceRange{mFirst, mLast}; }
  int GetArrowX() const { return mArrowX; }

private:
  static void ButtonCallback(Widget w, XtPointer client, XtPointer call);
  static void ExposeCallback(Widget w, XtPointer client, XtPointer call);
  static void InputCallback(Widget w, XtPointer client, XtPointer call);
  static void MotionHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);

  void PositionToTime();          // places the chosen time
  void RedrawLines();
  void RedrawTimes(Action action);
  void DrawArrow(Action action);
  void Shift_Scale(Direction direction);
  void Place(Widget anchor);

  Widget mBoard, mFrame, mRuler, mRight, mLeft, mHelp, mCancel, mOk;
  U16 mHours, mMinutes;        // the chosen time
  U16 mOldHours, mOldMinutes;  // the time opened with
  GC mDrawGC, mEraseGC;
  U16 mWidth, mHeight;         // of the ruler
  S32 mArrowX, mArrowTop;
  S32 mFirst, mLast;           // hours shown; last = first + 4
  S32 m24Hour;
};

#endif
