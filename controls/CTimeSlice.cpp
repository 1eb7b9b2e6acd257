// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_GenPrefs.h"

#include "CTimeSlice.h"

#include <Xm/ArrowB.h>
#include <Xm/BulletinB.h>
#include <Xm/DrawingA.h>
#include <Xm/Frame.h>
#include <Xm/PushB.h>
#include <Xm/Xm.h>

#include "CApplication.h"
#include "CColorTable.h"
#include "CUtils.h"

namespace {

const char kModule[] = "CTimeSlice";

const String kDefaults[] = {(char *)".dialogTitle: Change Time", (char *)"*btn_ok.labelString: OK",
                            (char *)"*btn_help.labelString: Help", (char *)"*btn_cancel.labelString: Cancel",
                            nullptr};

}  // namespace

void (*CTimeSlice::sShownHook)(CTimeSlice *) = nullptr;

bool CTimeSlice::Display(Widget parent, Widget anchor, CListener *listener, unsigned short &hours,
                         unsigned short &minutes)
{
  CTimeSlice picker("CTimeSlice", parent, anchor, hours, minutes);
  if (listener) picker.AddListener(listener);
  bool ok = picker.Show(&picker) == kDialogOK;
  if (ok) picker.GetTime(hours, minutes);
  return ok;
}

CTimeSlice::CTimeSlice(const char *name, Widget parent, Widget anchor, unsigned short hours, unsigned short minutes)
    : BxUIComponent(name), CDialog(name, parent, 0), mBoard(nullptr), mFrame(nullptr), mRuler(nullptr),
      mRight(nullptr), mLeft(nullptr), mHelp(nullptr), mCancel(nullptr), mOk(nullptr), mHours(hours),
      mMinutes(minutes), mOldHours(hours), mOldMinutes(minutes), mDrawGC(nullptr), mEraseGC(nullptr), mWidth(300),
      mHeight(46), mArrowX(0), mArrowTop(0), mFirst(0), mLast(4), m24Hour(VRX_GenPrefs::Get()->Use24Hour ? 1 : 0)
{
  create(mShell);
  XtRealizeWidget(mShell);
  XGCValues values;
  CColorTable *colours = CApplication::GetApp() ? CApplication::GetApp()->GetColorTable() : nullptr;
  values.foreground = colours ? colours->CColorToPixel(11) : BlackPixelOfScreen(XtScreen(mRuler));
  mDrawGC = XCreateGC(XtDisplay(mRuler), XtWindow(mShell), GCForeground, &values);
  XtVaGetValues(mRuler, XmNbackground, &values.foreground, nullptr);
  mEraseGC = XCreateGC(XtDisplay(mRuler), XtWindow(mShell), GCForeground, &values);
  Dimension w = 0, h = 0;
  XtVaGetValues(mRuler, XmNwidth, &w, XmNheight, &h, nullptr);
  mWidth = w;
  mHeight = h;
  Place(anchor);
  SetTime(hours, minutes);
}

CTimeSlice::~CTimeSlice()
{
  if (mDrawGC && mRuler) XFreeGC(XtDisplay(mRuler), mDrawGC);
  if (mEraseGC && mRuler) XFreeGC(XtDisplay(mRuler), mEraseGC);
}

const char *CTimeSlice::className() { return "CTimeSlice"; }

void CTimeSlice::create(Widget parent)
{
  setDefaultResources(parent, kDefaults);
  _w = mBoard = XtVaCreateWidget(_name, xmBulletinBoardWidgetClass, parent, XmNwidth, 401, XmNheight, 115,
                                 XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL, XmNautoUnmanage, False,
                                 XmNnoResize, True, XmNdefaultPosition, False, nullptr);
  installDestroyHandler();
  mLeft = XtVaCreateManagedWidget("btn_Scroll_Left", xmArrowButtonWidgetClass, mBoard, XmNarrowDirection,
                                  XmARROW_LEFT, XmNx, 10, XmNy, 20, XmNwidth, 30, XmNheight, 30, nullptr);
  mFrame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mBoard, XmNx, 48, XmNy, 10, XmNwidth, 304,
                                   XmNheight, 50, XmNshadowThickness, 2, nullptr);
  mRuler = XtVaCreateManagedWidget("time_Bar", xmDrawingAreaWidgetClass, mFrame, XmNwidth, 300, XmNheight, 46,
                                   XmNtraversalOn, False, XmNresizePolicy, XmRESIZE_NONE, nullptr);
  Pixel white = WhitePixelOfScreen(XtScreen(mRuler));
  XtVaSetValues(mRuler, XmNbackground, white, nullptr);
  mRight = XtVaCreateManagedWidget("btn_Scroll_Right", xmArrowButtonWidgetClass, mBoard, XmNarrowDirection,
                                   XmARROW_RIGHT, XmNx, 360, XmNy, 20, XmNwidth, 30, XmNheight, 30, nullptr);
  mOk = XtVaCreateManagedWidget("btn_ok", xmPushButtonWidgetClass, mBoard, XmNx, 30, XmNy, 75, XmNwidth, 100,
                                nullptr);
  mHelp = XtVaCreateManagedWidget("btn_help", xmPushButtonWidgetClass, mBoard, XmNx, 150, XmNy, 75, XmNwidth, 100,
                                  nullptr);
  mCancel = XtVaCreateManagedWidget("btn_cancel", xmPushButtonWidgetClass, mBoard, XmNx, 270, XmNy, 75, XmNwidth,
                                    100, nullptr);
  XtVaSetValues(mBoard, XmNdefaultButton, mOk, XmNcancelButton, mCancel, nullptr);
  // Its topic, 10235, has no name in the string table: greyed.
  XtSetSensitive(mHelp, False);
  for (Widget b : {mLeft, mRight, mOk, mHelp, mCancel}) XtAddCallback(b, XmNactivateCallback, ButtonCallback, this);
  XtAddCallback(mRuler, XmNexposeCallback, ExposeCallback, this);
  XtAddCallback(mRuler, XmNinputCallback, InputCallback, this);
  XtAddEventHandler(mRuler, Button1MotionMask, False, MotionHandler, this);
  XtManageChild(mBoard);
}

void CTimeSlice::AfterManageInitialise()
{
  if (sShownHook) sShownHook(this);
}

void CTimeSlice::Place(Widget anchor)
{
  if (!anchor) return;
  Position ax = 0, ay = 0;
  Dimension aw = 0, ah = 0;
  XtTranslateCoords(anchor, 0, 0, &ax, &ay);
  XtVaGetValues(anchor, XmNwidth, &aw, XmNheight, &ah, nullptr);
  int dw = 401, dh = 115;
  int sw = WidthOfScreen(XtScreen(anchor)), sh = HeightOfScreen(XtScreen(anchor));
  int x = ax + aw / 2 - dw / 2;
  if (x + dw > sw) x = sw - dw;
  if (x < 0) x = 0;
  int y = ay + ah + 2;
  if (y + dh > sh) y = ay - 2 - dh;
  if (y < 0) y = 0;
  XtVaSetValues(mShell, XmNx, x, XmNy, y, nullptr);
}

void CTimeSlice::SetTime(unsigned short hours, unsigned short minutes)
{
  mHours = mOldHours = hours;
  mMinutes = mOldMinutes = minutes;
  RedrawTimes(kErase);
  TimeSliceRange r = TimeSliceRangeAround(hours);
  mFirst = r.first;
  mLast = r.last;
  RedrawTimes(kDraw);
  PositionToTime();
}

void CTimeSlice::GetTime(unsigned short &hours, unsigned short &minutes)
{
  hours = mHours;
  minutes = mMinutes;
}

void CTimeSlice::GetOldTime(unsigned short &hours, unsigned short &minutes)
{
  hours = mOldHours;
  minutes = mOldMinutes;
}

void CTimeSlice::PositionToTime()
{
  TimeOfDay t = TimeSliceHeld(TimeOfDay{mHours, mMinutes});
  mHours = t.hours;
  mMinutes = t.minutes;
  DrawArrow(kErase);
  mArrowX = TimeSliceArrowX(mWidth, mFirst, t);
  DrawArrow(kDraw);
  BroadcastMessage(kMsgTimeChanged, this);
  RedrawLines();
  XtSetSensitive(mLeft, !(mHours == 0 && mMinutes == 0));
  XtSetSensitive(mRight, !(mHours == 23 && mMinutes == 45));
}

void CTimeSlice::RedrawLines()
{
  if (!XtIsRealized(mRuler)) return;
  ::Display *d = XtDisplay(mRuler);
  Window w = XtWindow(mRuler);
  int u = mWidth / 20, mid = mHeight / 2;
  XDrawLine(d, w, mDrawGC, 0, mid, mWidth, mid);
  for (int x = 0, k = 0; x <= mWidth; x += u, k++) {
    bool hour = x >= 2 * u && (x - 2 * u) % (4 * u) == 0;
    int len = mHeight / 6 + (hour ? 5 : 0);
    XDrawLine(d, w, mDrawGC, x, mid, x, mid - len);
  }
}

void CTimeSlice::RedrawTimes(Action action)
{
  if (!XtIsRealized(mRuler)) return;
  ::Display *d = XtDisplay(mRuler);
  Window w = XtWindow(mRuler);
  int u = mWidth / 20;
  GC gc = action == kDraw ? mDrawGC : mEraseGC;
  for (int h = mFirst; h <= mLast; h++) {
    std::string label = TimeSliceLabel(h, m24Hour != 0);
    int x = 2 * u + 4 * u * (h - mFirst) - ((h % 12 == 0 ? 12 : h % 12) < 10 && !m24Hour ? 8 : 15);
    if (m24Hour) x = 2 * u + 4 * u * (h - mFirst) - (h < 10 ? 8 : 15);
    XDrawString(d, w, gc, x, mHeight * 7 / 8, label.c_str(), static_cast<int>(label.size()));
  }
}

void CTimeSlice::DrawArrow(Action action)
{
  if (!XtIsRealized(mRuler)) return;
  int x = mArrowX, top = mArrowTop;
  XPoint p[] = {{static_cast<short>(x - 1), static_cast<short>(top + 2)},
                {static_cast<short>(x + 1), static_cast<short>(top + 2)},
                {static_cast<short>(x + 1), static_cast<short>(top + 7)},
                {static_cast<short>(x + 4), static_cast<short>(top + 7)},
                {static_cast<short>(x), static_cast<short>(top + 14)},
                {static_cast<short>(x - 4), static_cast<short>(top + 7)},
                {static_cast<short>(x - 1), static_cast<short>(top + 7)}};
  XFillPolygon(XtDisplay(mRuler), XtWindow(mRuler), action == kDraw ? mDrawGC : mEraseGC, p, 7, Nonconvex,
               CoordModeOrigin);
}

void CTimeSlice::Do_Expose()
{
  RedrawLines();
  RedrawTimes(kDraw);
  DrawArrow(kDraw);
}

void CTimeSlice::Do_HandleClick(int x)
{
  TimeOfDay t = TimeSliceClick(mWidth, TimeSliceRange{mFirst, mLast}, x);
  mHours = t.hours;
  mMinutes = t.minutes;
  PositionToTime();
}

void CTimeSlice::Do_Motion(int x)
{
  int u = mWidth / 20;
  if (x < 2 * u) {
    if (mFirst > 0) {
      if (mHours > 0) mHours--;
      Shift_Scale(kLeft);
    }
  } else if (x > mWidth - 2 * u) {
    if (mHours < 24) mHours++;
    if (mLast < 24) Shift_Scale(kRight);
  } else {
    TimeOfDay t = TimeSliceTimeAt(mWidth, mFirst, x);
    mHours = t.hours;
    mMinutes = t.minutes;
  }
  PositionToTime();
}

void CTimeSlice::Do_Shift_Right()
{
  if (mLast < 24) Shift_Scale(kRight);
  if (mHours >= 23) {
    mHours = 23;
    mMinutes = 45;
  } else {
    mHours++;
  }
  PositionToTime();
}

void CTimeSlice::Do_Shift_Left()
{
  if (mFirst > 0) Shift_Scale(kLeft);
  if (mHours == 0) mMinutes = 0;
  else mHours--;
  PositionToTime();
}

void CTimeSlice::Shift_Scale(Direction direction)
{
  RedrawTimes(kErase);
  if (direction == kLeft && mFirst > 0) {
    mFirst--;
    mLast--;
  } else if (direction == kRight && mLast < 24) {
    mFirst++;
    mLast++;
  }
  RedrawTimes(kDraw);
}

void CTimeSlice::DoHelp()
{
  // Topic 10235 has no name to send to the help viewer; the button is greyed.
}

void CTimeSlice::DoCancel() { SetResult(kDialogCancel); }
void CTimeSlice::DoOk() { SetResult(kDialogOK); }

void CTimeSlice::ButtonCallback(Widget w, XtPointer client, XtPointer)
{
  CTimeSlice *s = static_cast<CTimeSlice *>(client);
  try {
    if (w == s->mLeft) s->Do_Shift_Left();
    else if (w == s->mRight) s->Do_Shift_Right();
    else if (w == s->mOk) s->DoOk();
    else if (w == s->mHelp) s->DoHelp();
    else if (w == s->mCancel) s->DoCancel();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CTimeSlice::ExposeCallback(Widget, XtPointer client, XtPointer)
{
  try {
    static_cast<CTimeSlice *>(client)->Do_Expose();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CTimeSlice::InputCallback(Widget, XtPointer client, XtPointer call)
{
  XmDrawingAreaCallbackStruct *cbs = static_cast<XmDrawingAreaCallbackStruct *>(call);
  if (!cbs->event || cbs->event->type != ButtonPress) return;
  try {
    static_cast<CTimeSlice *>(client)->Do_HandleClick(cbs->event->xbutton.x);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CTimeSlice::MotionHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  if (event->type != MotionNotify) return;
  try {
    static_cast<CTimeSlice *>(client)->Do_Motion(event->xmotion.x);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}
