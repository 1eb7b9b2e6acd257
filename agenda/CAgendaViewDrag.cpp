/* The time-grid widget while the pointer moves: hover cursor and tooltip,
** drag-move and stretch with their feedback, the release and write-back,
** auto-scroll, and every timer of the view. */
#include "CAgendaView.h"
#include "CTipShell.h"

#include <Xm/Label.h>
#include <Xm/Xm.h>
#include <Xm/ScrollBar.h>
#include <X11/Shell.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CAgendaWindow.h"
#include "CApplication.h"
#include "CMenu.h"
#include "VRX_AgendaFrame.h"
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_ScheduleColumn.h"

namespace {
const U32 kCtrlQuantum = 5;
}

// ---- timers ----

void CAgendaView::AddTimer(XtIntervalId &id, unsigned long ms, XtTimerCallbackProc proc)
{
  RemoveTimer(id);
  if (mDrawingArea)
    id = XtAppAddTimeOut(XtWidgetToApplicationContext(mDrawingArea), ms, proc, this);
}

void CAgendaView::RemoveTimer(XtIntervalId &id)
{
  if (id)
    XtRemoveTimeOut(id);
  id = 0;
}

#define HV_TIMER(Callback, Field, Member)                                                                     \
  void CAgendaView::Callback(XtPointer client, XtIntervalId *)                                               \
  {                                                                                                          \
    CAgendaView *v = static_cast<CAgendaView *>(client);                                                     \
    v->Field = 0;                                                                                            \
    try {                                                                                                    \
      v->Member();                                                                                           \
    } catch (int thrown) {                                                                                   \
      VRX_Except::UnexpectedException("CAgendaView", 100, thrown);                                           \
    }                                                                                                        \
  }
HV_TIMER(DoScrollTimerCallback, mScrollTimer, DoScrollTimer)
HV_TIMER(DoMovingTimerCallback, mMovingTimer, DoMovingTimer)
HV_TIMER(DoStretchingTimerCallback, mStretchingTimer, DoStretchingTimer)
HV_TIMER(DoOpenEditFieldTimerCallback, mOpenEditFieldTimer, DoOpenEditFieldTimer)
HV_TIMER(DoTooltipTimerCallback, mTooltipTimer, DoTooltipTimer)
HV_TIMER(DoDoubleClickTimerCallback, mDoubleClickTimer, DoDoubleClickTimer)

void CAgendaView::DefineCursor(Cursor cursor)
{
  mCurrentCursor = cursor;
  if (mDrawingArea && XtWindow(mDrawingArea))
    XDefineCursor(mDisplay, XtWindow(mDrawingArea), mBusy ? GetCursor(kCursorWatch) : cursor);
}

// ---- motion ----

void CAgendaView::DoMotion(Widget, XtPointer, XEvent *event, Boolean *)
{
  if (!event || event->type != MotionNotify || !mInitialised || !GetCCLView())
    return;
  XMotionEvent *m = &event->xmotion;
  if (m->state & (Button2Mask | Button3Mask))
    return;
  VRX_AgendaView *v = GetCCLView();
  const XPoint p = {(short)m->x, (short)(m->y + GetYOffset())};
  if (m->x > mTimeLabelWidth) {
    int area = 0;
    VRX_ScheduleColumn *column = nullptr;
    VRX_EventRect *rect = FindEventRect(p, area, column);
    int which = kCursorCells;
    if (rect) {
      if (rect != mHoverRect) {
        RemoveTimer(mTooltipTimer);
        RemoveTooltip();
        AddTimer(mTooltipTimer, kTooltipMs, DoTooltipTimerCallback);
      }
      if (mEditFieldOpen)
        which = -1;
      else if (v->IsDirectlyEditable(rect, column))
        which = (area & 0x20) ? kCursorHandle : kCursorMove;
      else
        which = kCursorReadOnly;
      mHoverRect = rect;
    } else {
      RemoveTimer(mTooltipTimer);
      RemoveTooltip();
      mHoverRect = nullptr;
    }
    DefineCursor(which < 0 ? None : GetCursor(which));
  }
  if (mMoving) {
    RemoveTimer(mTooltipTimer);
    RemoveTimer(mOpenEditFieldTimer);
    if (VRX_ScheduleColumn *column = v->FindSchedColumn(p.x, p.y)) {
      MV_DATE date;
      if (LocalTimeToDate(column->PixelToQuantizedTime(p.y, kCtrlQuantum, 1), date) != MV_OK ||
          !MV_DateValid(date))
        return;
    }
    DefineCursor(GetCursor(kCursorMove));
    ShowEventMoving(m, 0);
  } else if (mStretching) {
    RemoveTimer(mTooltipTimer);
    RemoveTimer(mOpenEditFieldTimer);
    ShowEventStretching(m, mStretchArea);
  } else if (!mAutoScrollArmed) {
    RemoveTimer(mDoubleClickTimer);
  } else {
    ExtendSelection(m->x, m->y);
  }
}

void CAgendaView::DoMovingTimer()
{
  mMoving = 1;
  if (mWindow)
    mWindow->BlockPopup(1);
  RemoveTimer(mOpenEditFieldTimer);
  mFeedbackPoint.x = mFeedbackPoint.y = -1;
  std::memset(&mFeedbackRect, 0, sizeof mFeedbackRect);
  mNewStart = 0;
}

void CAgendaView::DoStretchingTimer()
{
  mStretching = 1;
  mFeedbackPoint.x = mFeedbackPoint.y = -1;
  std::memset(&mFeedbackRect, 0, sizeof mFeedbackRect);
  mNewStart = 0;
}

/* Draws the new outline (erasing the old one), shows the time range and
** keeps the position. */
static void Feedback(Display *dpy, Window win, GC gc, XRectangle &stored, XPoint &point, const XRectangle &r,
                     short x, short imageY)
{
  XSetLineAttributes(dpy, gc, 4, LineSolid, CapButt, JoinMiter);
  if (r.x != stored.x || r.y != stored.y || r.width != stored.width || r.height != stored.height) {
    if (point.x > 0)
      XDrawRectangle(dpy, win, gc, stored.x, stored.y, stored.width, stored.height);
    XDrawRectangle(dpy, win, gc, r.x, r.y, r.width, r.height);
  }
  stored = r;
  point.x = x;
  point.y = imageY;
}

void CAgendaView::ShowEventMoving(XMotionEvent *m, int)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v || !mSelectedRect || !mSelectedRect->GetEvent())
    return;
  Dimension W = 0, H = 0;
  XtVaGetValues(mDrawingArea, XmNwidth, &W, XmNheight, &H, nullptr);
  const S32 imageY = m->y + GetYOffset();
  U16 screen = 0;
  VRX_ScheduleColumn *column = v->FindSchedColumn(m->x, imageY);
  if (!v->FindScreenColumn(m->x, screen) || !column || m->x <= 0 || m->x >= W || m->y <= 0 || m->y >= H)
    return;
  const U32 quantum = (m->state & ControlMask) ? kCtrlQuantum : v->GetTimeSlotIncrement();
  const U32 duration = mSelectedRect->GetEvent()->GetDuration();
  const U32 start = column->PixelToQuantizedTime(imageY, quantum ? quantum : 1, 1);
  const U32 end = start + duration;
  const VRX_Column &c = mFrame.GetColumn(screen);
  const S32 top = column->TimeToPixel(start, 1);
  XRectangle r = {(short)c.GetLeft(), (short)(top - 2 - GetYOffset()), c.GetWidth(),
                  (unsigned short)(column->TimeToPixel(end, 1) - top)};
  Feedback(mDisplay, XtWindow(mDrawingArea), mFeedbackGC, mFeedbackRect, mFeedbackPoint, r, (short)m->x,
           (short)imageY);
  VRX_String range;
  VRX_GenPrefs::FormatTimeRange(LocalToUTC(start), LocalToUTC(end), range);
  SetStatusText(range);
  mNewStart = start;
  mNewDuration = duration;
}

void CAgendaView::ShowEventStretching(XMotionEvent *m, int area)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v || !mSelectedRect || !mSelectedRect->GetEvent())
    return;
  const bool bottom = (area & 0x02) != 0;
  Dimension W = 0, H = 0;
  XtVaGetValues(mDrawingArea, XmNwidth, &W, XmNheight, &H, nullptr);
  VRX_ScheduleColumn *column = nullptr;
  if (!v->FindEventColumn(mSelectedRect, column) || !column || m->x <= 0 || m->x >= W || m->y <= 0 || m->y >= H)
    return;
  VRX_Event *event = mSelectedRect->GetEvent();
  const U32 start = UTCToLocal(event->GetStartTime()), end = start + event->GetDuration();
  XRectangle box;
  CalcEventRect(mSelectedRect, box);
  const U32 quantum = (m->state & ControlMask) ? kCtrlQuantum : v->GetTimeSlotIncrement();
  U32 t = column->PixelToQuantizedTime(m->y + GetYOffset(), quantum ? quantum : 1, 1);
  U32 newStart, newEnd;
  XRectangle r = box;
  if (bottom) {
    if (t < start + quantum)
      t = start + quantum;
    newStart = start;
    newEnd = t;
    r.height = (unsigned short)std::max<S32>(0, column->TimeToPixel(t, 1) - box.y - 2);
  } else {
    if (t + quantum > end)
      t = end - quantum;
    newStart = t;
    newEnd = end;
    const S32 top = column->TimeToPixel(t, 1) + 1;
    r.y = (short)top;
    r.height = (unsigned short)std::max<S32>(0, box.y + box.height - top);
  }
  r.y = (short)(r.y - GetYOffset());
  Feedback(mDisplay, XtWindow(mDrawingArea), mFeedbackGC, mFeedbackRect, mFeedbackPoint, r, (short)m->x,
           (short)(m->y + GetYOffset()));
  VRX_String range;
  VRX_GenPrefs::FormatTimeRange(LocalToUTC(newStart), LocalToUTC(newEnd), range);
  SetStatusText(range);
  mNewStart = newStart;
  mNewDuration = newEnd - newStart;
}

// ---- release ----

void CAgendaView::HandleButtonUp(XButtonEvent *b)
{
  mAutoScrollArmed = 0;
  RemoveTimer(mScrollTimer);
  VRX_AgendaView *v = GetCCLView();
  if ((mMoving || mStretching) && mNewStart != 0 && v) {
    XSetLineAttributes(mDisplay, mFeedbackGC, 4, LineSolid, CapButt, JoinMiter);
    if (mFeedbackPoint.x >= 0 && mDrawingArea && XtWindow(mDrawingArea))
      XDrawRectangle(mDisplay, XtWindow(mDrawingArea), mFeedbackGC, mFeedbackRect.x, mFeedbackRect.y,
                     mFeedbackRect.width, mFeedbackRect.height);
    const S32 imageY = b->y + GetYOffset();
    if (VRX_ScheduleColumn *column = v->FindSchedColumn(b->x, imageY)) {
      const bool valid = FocusOnPoint(column, imageY);
      VRX_Event *event = mSelectedRect ? mSelectedRect->GetEvent() : nullptr;
      if (valid && event &&
          (mNewStart != UTCToLocal(event->GetStartTime()) || mNewDuration != event->GetDuration())) {
        const U32 utc = LocalToUTC(mNewStart), duration = mNewDuration;
        mFeedbackPoint.x = mFeedbackPoint.y = -1;
        MoveEvent(event, utc, duration);
      }
      SetStatusText(VRX_String());
      mFeedbackPoint.x = mFeedbackPoint.y = -1;
    }
  }
  mMoving = 0;
  if (mWindow)
    mWindow->BlockPopup(0);
  mStretching = 0;
  RemoveTimer(mMovingTimer);
  RemoveTimer(mStretchingTimer);
  if (mSelectedCells[3] > 0) {
    SetCommandFlags(0, 0, 0, 0, 0, 1);
    BroadcastSelection();
  }
  mWholeRowSelection = 0;
  mStretchArea = 0;
}

void CAgendaView::MoveEvent(VRX_Event *event, U32 utcStart, U32 duration)
{
  VRX_AgendaView *v = GetCCLView();
  try {
    VRX_EventRect *rect = v->FindEventRect(event);
    OVIAPI_xInstanceId instance;
    event->Get(&instance);
    if (!mFrame.GetDatabase().MoveOK(&instance, utcStart, duration, 0))
      return;
    if (rect)
      InvalEvent(rect);
    v->UploadEventTimeChanged(event, utcStart, duration);
  } catch (int thrown) {
    if (VRX_Except::IsServiceException(thrown)) {
      if (VRX_Except::GetServiceError(thrown) != 104964)
        VRX_Except::UnexpectedServiceError("CAgendaView", 100, VRX_Except::GetServiceError(thrown));
    } else {
      VRX_Except::UnexpectedException("CAgendaView", 100, thrown);
      RefreshViews(0, 0);
    }
  }
}

void CAgendaView::RefreshViews(int, int wholeWidth)
{
  if (!mDrawingArea || !XtWindow(mDrawingArea))
    return;
  const S32 x = wholeWidth ? 0 : mXIndent;
  Dimension W = 0;
  XtVaGetValues(mDrawingArea, XmNwidth, &W, nullptr);
  if (W > x)
    XClearArea(mDisplay, XtWindow(mDrawingArea), x, 0, (unsigned)(W - x), 0, True);
}

// ---- auto-scroll ----

unsigned long CAgendaView::AutoScrollInterval(S32 distance)
{
  if (distance < 1)
    return 100;
  if (distance > 160)
    return 20;
  return (unsigned long)(100 - 10 * (distance / 20));
}

void CAgendaView::DoScrollTimer()
{
  if (!mAutoScrollArmed || !mDrawingArea || !XtWindow(mDrawingArea))
    return;
  Window root, child;
  int rx, ry, x = 0, y = 0;
  unsigned mask;
  XQueryPointer(mDisplay, XtWindow(mDrawingArea), &root, &child, &rx, &ry, &x, &y, &mask);
  Dimension W = 0, H = 0;
  XtVaGetValues(mDrawingArea, XmNwidth, &W, XmNheight, &H, nullptr);
  S32 distance = 0;
  if (x < 0 || y < 0 || x >= W || y >= H) {
    int value = 0, minimum = 0, maximum = 0, slider = 0, inc = 0, page = 0;
    XmScrollBarGetValues(mScrollBar, &value, &slider, &inc, &page);
    XtVaGetValues(mScrollBar, XmNminimum, &minimum, XmNmaximum, &maximum, nullptr);
    const S32 row = GetCCLView() ? GetCCLView()->GetTransform().GetRowHeight() : 1;
    if (y > (S32)H) {
      distance = y - H;
      if (value != maximum - slider) {
        int next = std::min(value + row, maximum - slider);
        XmScrollBarSetValues(mScrollBar, next, slider, inc, page, True);
        ExtendSelection(x, y);
      }
    } else if (y < 0) {
      distance = -y;
      if (value != minimum) {
        int next = std::max(value - row, minimum);
        XmScrollBarSetValues(mScrollBar, next, slider, inc, page, True);
        ExtendSelection(x, y);
      }
    }
  }
  mLastScrollInterval = AutoScrollInterval(distance);
  AddTimer(mScrollTimer, mLastScrollInterval, DoScrollTimerCallback);
}

// ---- the other timers ----

void CAgendaView::DoOpenEditFieldTimer()
{
  RemoveTimer(mMovingTimer);
  if (mSelectedRect && !IsOpenInWindow(mSelectedRect))
    OpenEditField(mSelectedRect);
}

void CAgendaView::DoDoubleClickTimer()
{
  mLastExtendRow = mCurrentRow;
  const U16 cells[4] = {mCurrentColumn, mCurrentRow, 1, 1};
  Region m = CalcHighlightMask(mCurrentColumn, (U16)(mCurrentColumn + 1));
  HighlightAllCells(cells, m);
  XDestroyRegion(m);
}

// ---- tooltips ----

void CAgendaView::TooltipText(VRX_EventRect *rect, VRX_String &text) const
{
  text = "";
  VRX_Event *event = rect ? rect->GetEvent() : nullptr;
  if (!event)
    return;
  VRX_String range;
  VRX_GenPrefs::FormatTimeRange(LocalToUTC(rect->GetStart()), LocalToUTC(rect->GetEnd()), range);
  if (rect->IsTimeOnlyViewable()) {
    text = range;
    return;
  }
  text = rect->GetTitle();
  if (rect->GetLocation().GetSize() > 0) {
    VRX_String loc;
    loc.Load(20176);
    loc.FindAndReplace("%1", 0, rect->GetLocation().GetText());
    text += ' ';
    text += loc;
  }
  text += ' ';
  text += range;
  text += ' ';
  const OVIAPI_EventInstance *inst = nullptr;
  event->GetPtr(inst);
  if (inst && (inst->AppFlags1 & 1)) {
    VRX_String tentative;
    tentative.Load(20130);
    text += tentative;
  }
}

void CAgendaView::DoTooltipTimer()
{
  if (!mHoverRect || !mHoverRect->GetEvent() || (VRX_CalPrefs::IsInitialised() && !VRX_CalPrefs::Get()->ShowEntryTips))
    return;
  VRX_String text;
  TooltipText(mHoverRect, text);
  ShowTooltip(text);
}

void CAgendaView::RemoveTooltip()
{
  if (mTooltipShell)
    XtDestroyWidget(mTooltipShell);
  mTooltipShell = nullptr;
}

void CAgendaView::ShowTooltip(const VRX_String &text)
{
  RemoveTooltip();
  Window root, child;
  int px = 0, py = 0, wx, wy;
  unsigned mask;
  XQueryPointer(mDisplay, XtWindow(mDrawingArea), &root, &child, &px, &py, &wx, &wy, &mask);
  mTooltipShell = ShowTipShell(mDrawingArea, text, px, py);
}
