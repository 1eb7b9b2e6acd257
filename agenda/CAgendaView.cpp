/* The time-grid widget: construction, widget tree, row heights, scrolling,
** resizing, exposure and the messages. */
#include "CAgendaView.h"

#include <Xm/Form.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <X11/cursorfont.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CAgendaWindow.h"
#include "CApplication.h"
#include "CArrows.h"
#include "CColorTable.h"
#include "CColumnTitleView.h"
#include "CFontTable.h"
#include "CIconTable.h"
#include "CRowTitleView.h"
#include "CWindow.h"
#include "VRX_AgendaFrame.h"
#include "VRX_Except.h"
#include "VRX_Profile.h"
#include "VrxManager.h"

namespace {
const char kProfileSuffix[] = "-AgendaView";

/* Application colours of the built-in table (interface colour ids). */
Pixel AppColor(CColorTable *table, U16 id)
{
  return table ? table->CColorToPixel(id) : 0;
}
}  // namespace


Time CAgendaView::sLastClickTime = 0;
int CAgendaView::sLastClickX = 0;
int CAgendaView::sLastClickY = 0;

U16 CAgendaView::ParseRowHeightState(const char *value)
{
  short state = 0;
  char extra = 0;
  // Exactly one number, and one of the six states: anything else is unreadable.
  if (value && std::sscanf(value, "%hd%c", &state, &extra) == 1 && state >= 0 && state < kRowHeightStates)
    return (U16)state;
  return kDefaultRowHeightState;
}

CAgendaView::CAgendaView(const char *name, Widget parent, CAgendaWindow *window, VRX_AgendaFrame &frame,
                         const VRX_String &profileName)
    : BxUIComponent(name), mDisplay(nullptr), mForm(nullptr), mScrollBar(nullptr), mScrolledWindow(nullptr),
      mDrawingArea(nullptr), mEditField(nullptr), mTooltipShell(nullptr), mCCLView(nullptr),
      mRowTitleView(nullptr), mColumnTitleView(nullptr), mBusyTimeView(nullptr), mArrows(nullptr),
      mWindow(window), mFrame(frame), mEditRect(nullptr), mColorTable(nullptr), mFontTable(nullptr),
      mIconTable(nullptr), mLastScrollValue(0), mRowHeightState(kDefaultRowHeightState), mEditFieldInTitleArea(0),
      mStipple(0), mInitialised(0), mColumnsInitialised(0), mNewRectRemoved(0), mMainGC(nullptr),
      mHandleGC(nullptr), mReadOnlyHandleGC(nullptr), mHourLineGC(nullptr), mGridLineGC(nullptr),
      mHighlightGC(nullptr), mFeedbackGC(nullptr), mBackgroundGC(nullptr), mAgendaFont(nullptr),
      mAutoScrollArmed(0), mMoving(0), mStretching(0), mCurrentCursor(0), mBusy(0), mLastExtendRow(0), mStretchArea(0),
      mNewStart(0), mNewDuration(0), mExtendRow(0), mExtendColumn(0), mFeedbackRect(), mFeedbackPoint(),
      mCurrentRow(0), mCurrentColumn(0), mScrollTimer(0), mMovingTimer(0), mStretchingTimer(0),
      mOpenEditFieldTimer(0), mTooltipTimer(0), mDoubleClickTimer(0), mLastScrollInterval(0),
      mTimeLabelWidth(0), mXIndent(0), mTimeInterval(30), mSelectedRect(nullptr), mHoverRect(nullptr), mToldRect(nullptr),
      mWholeRowSelection(0), mEditFieldOpen(0), mMouseDown(0), mPixmap(0), mDoubleBuffered(0),
      mDrawingToPixmap(0), mLastDrawnRect(), mOriginX(0), mOriginY(0)
{
  mPopupHost.SetWindow(window);
  std::memset(mRowHeights, 0, sizeof mRowHeights);
  std::memset(mCursors, 0, sizeof mCursors);
  std::memset(mSelectedCells, 0, sizeof mSelectedCells);
  mFeedbackPoint.x = mFeedbackPoint.y = -1;
  if (profileName.GetSize() > 0) {
    VRX_Profile *profile = CWindow::GetProfile();
    if (profile) {
      char value[200] = "";
      const char *saved = profile->mSection;
      profile->mSection = CWindow::framePosSect;
      VRX_String key = profileName + kProfileSuffix;
      profile->GetStr(key.GetText(), value, sizeof value, "");
      profile->mSection = saved;
      mRowHeightState = ParseRowHeightState(value);
    }
  }
  CApplication *app = CApplication::GetApp();
  if (app) {
    mColorTable = app->GetColorTable();
    mFontTable = app->GetFontTable();
    mIconTable = app->GetIconTable();
    mDoubleBuffered = app->useDoubleBuffering ? 1 : 0;
  }
  create(parent);
  manage();
  if (mWindow)
    AddListener(mWindow);
  XFontStruct *font0 = mFontTable ? mFontTable->FontNameToFontStruct(CFontTable::kHeadingFont) : nullptr;
  mTimeLabelWidth = (font0 ? XTextWidth(font0, "12:00 am", 8) : 48) + 20;
}

CAgendaView::~CAgendaView()
{
  RemoveTimer(mScrollTimer);
  RemoveTimer(mMovingTimer);
  RemoveTimer(mStretchingTimer);
  RemoveTimer(mOpenEditFieldTimer);
  RemoveTimer(mTooltipTimer);
  RemoveTimer(mDoubleClickTimer);
  RemoveTooltip();
  if (mMouseDown)
    SuspendRefresh(0);
  if (mDrawingArea) {
    XtRemoveEventHandler(mDrawingArea, ExposureMask, False, DoExposeHandler, this);
    XtRemoveEventHandler(mDrawingArea, NoEventMask, True, DoGraphicsExposeHandler, this);
    XtRemoveEventHandler(mDrawingArea, StructureNotifyMask, False, DoResizeHandler, this);
    XtRemoveEventHandler(mDrawingArea, PointerMotionMask, False, DoMotionHandler, this);
    XtRemoveEventHandler(mDrawingArea, LeaveWindowMask, False, DoLeaveNotifyHandler, this);
  }
  ReleaseGraphics();
  mSelectedRects.clear();
}

void CAgendaView::ReleaseGraphics()
{
  if (!mDisplay)
    return;
  for (Pixmap &p : mIconCache)
    if (p)
      XFreePixmap(mDisplay, p);
  mIconCache.clear();
  for (Cursor &c : mCursors)
    if (c) {
      XFreeCursor(mDisplay, c);
      c = 0;
    }
  for (GC gc : mItemGCs)
    XFreeGC(mDisplay, gc);
  mItemGCs.clear();
  GC *gcs[] = {&mMainGC, &mHandleGC, &mReadOnlyHandleGC, &mHourLineGC, &mGridLineGC, &mHighlightGC, &mFeedbackGC,
               &mBackgroundGC};
  for (GC *gc : gcs)
    if (*gc) {
      XFreeGC(mDisplay, *gc);
      *gc = nullptr;
    }
  if (mPixmap)
    XFreePixmap(mDisplay, mPixmap);
  if (mStipple)
    XFreePixmap(mDisplay, mStipple);
  mPixmap = mStipple = 0;
}

void CAgendaView::widgetDestroyed()
{
  BxUIComponent::widgetDestroyed();
  if (mTooltipShell)
    mTooltipShell = nullptr;
  mForm = mScrollBar = mScrolledWindow = mDrawingArea = mEditField = nullptr;
  mInitialised = 0;
  mColumnsInitialised = 0;
}

void CAgendaView::create(Widget parent)
{
  static bool defaultsSet = false;
  if (!defaultsSet) {
    defaultsSet = true;
    static const String defaults[] = {(String) "*scrolled_w.scrollingPolicy: APPLICATION_DEFINED",
                                      (String) "*scrolled_w.visualPolicy: VARIABLE",
                                      (String) "*scrolled_w.scrollBarDisplayPolicy: STATIC", nullptr};
    setDefaultResources(parent, defaults);
  }
  mDisplay = XtDisplay(parent);
  mForm = XtVaCreateWidget(name(), xmFormWidgetClass, parent, XmNbackground, AppColor(mColorTable, 5), nullptr);
  _w = mForm;
  installDestroyHandler();
  mScrolledWindow = XtVaCreateManagedWidget(
      "scrolled_w", xmScrolledWindowWidgetClass, mForm, XmNbackground, AppColor(mColorTable, 7),
      XmNscrollingPolicy, XmAPPLICATION_DEFINED, XmNvisualPolicy, XmVARIABLE, XmNscrollBarDisplayPolicy, XmSTATIC,
      XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
      XmNrightAttachment, XmATTACH_FORM, nullptr);
  mDrawingArea = XtVaCreateManagedWidget("drawing_a", vrxManagerWidgetClass, mScrolledWindow, XmNwidth, 100,
                                         XmNheight, 100, XmNbackground, AppColor(mColorTable, 5), XmNuserData,
                                         (XtPointer)this, XmNtraversalOn, True, nullptr);
  mEditField = XtVaCreateWidget("agendaEditField", xmTextWidgetClass, mDrawingArea, XmNuserData, (XtPointer)this,
                                XmNmaxLength, 64, nullptr);
  mScrollBar = XtVaCreateManagedWidget("scrollbar", xmScrollBarWidgetClass, mScrolledWindow, XmNorientation,
                                       XmVERTICAL, XmNmaximum, 100, XmNsliderSize, 10, XmNbackground,
                                       AppColor(mColorTable, 7), nullptr);
  XtVaSetValues(mScrolledWindow, XmNworkWindow, mDrawingArea, XmNverticalScrollBar, mScrollBar,
                XmNhorizontalScrollBar, nullptr, nullptr);
  mLastScrollValue = 0;
  CApplication *app = CApplication::GetApp();
  // The bindings are the application's preference resources (built-in
  // fallbacks in the application's resource lines).
  if (app && app->agendaViewTranslations)
    XtOverrideTranslations(mDrawingArea, app->agendaViewTranslations);
  if (app && app->agendaViewInlineEditingTranslations)
    XtOverrideTranslations(mEditField, app->agendaViewInlineEditingTranslations);
  XtAddEventHandler(mDrawingArea, ExposureMask, False, DoExposeHandler, this);
  XtAddEventHandler(mDrawingArea, NoEventMask, True, DoGraphicsExposeHandler, this);
  XtAddEventHandler(mDrawingArea, StructureNotifyMask, False, DoResizeHandler, this);
  XtAddEventHandler(mDrawingArea, PointerMotionMask, False, DoMotionHandler, this);
  XtAddEventHandler(mDrawingArea, LeaveWindowMask, False, DoLeaveNotifyHandler, this);
  XtAddCallback(mScrollBar, XmNvalueChangedCallback, DoScrollValueChangedCallback, this);
  XtAddCallback(mScrollBar, XmNdragCallback, DoScrolledCallback, this);
}

// ---- queries ----

S32 CAgendaView::GetColumnTitleHeight() const
{
  return mColumnTitleView ? mColumnTitleView->GetTitleHeight() : 0;
}

namespace {

/* A width or height resource of w; 0 without the widget. */
S32 DimensionOf(Widget w, const char *resource)
{
  Dimension d = 0;
  if (w)
    XtVaGetValues(w, resource, &d, nullptr);
  return d;
}

}  // namespace

S32 CAgendaView::GetWidth() const { return DimensionOf(mDrawingArea, XmNwidth); }

S32 CAgendaView::GetScrollbarWidth() const { return DimensionOf(mScrollBar, XmNwidth); }

S32 CAgendaView::GetScrollYPixel() const
{
  int value = 0;
  if (mScrollBar)
    XtVaGetValues(mScrollBar, XmNvalue, &value, nullptr);
  return value;
}

void CAgendaView::SetScrollYPixel(S32 pixel)
{
  if (!mScrollBar)
    return;
  int minimum = 0, maximum = 0, slider = 0;
  XtVaGetValues(mScrollBar, XmNminimum, &minimum, XmNmaximum, &maximum, XmNsliderSize, &slider, nullptr);
  if (pixel > maximum - slider)
    pixel = maximum - slider;
  if (pixel < minimum)
    pixel = minimum;
  XtVaSetValues(mScrollBar, XmNvalue, pixel, nullptr);
  XmScrollBarCallbackStruct cb;
  std::memset(&cb, 0, sizeof cb);
  cb.value = pixel;
  DoScrolled(nullptr, nullptr, &cb);
}

S32 CAgendaView::GetHeight() const
{
  const VRX_AgendaView *v = GetCCLView();
  return v ? (S32)v->GetTransform().GetRowHeight() * v->GetTransform().GetRowCount() : 0;
}

S32 CAgendaView::CalcSliderSize() const { return DimensionOf(mDrawingArea, XmNheight); }

U32 CAgendaView::CalcScrollbarMaximum() const { return (U32)GetHeight(); }

VRX_EventRect *CAgendaView::GetFirstSelectedEvent() const
{
  return mSelectedRects.empty() ? nullptr : mSelectedRects.front();
}

U16 CAgendaView::TitleColumnCount() const
{
  return std::min(mFrame.GetColumnCount(), mFrame.GetColumnsMade());
}

void CAgendaView::OpenColumn(U16) {}
void CAgendaView::ToggleShowIcons() {}

XtIntervalId CAgendaView::GetTimer(int which) const
{
  const XtIntervalId ids[] = {mScrollTimer, mMovingTimer, mStretchingTimer, mOpenEditFieldTimer, mTooltipTimer,
                              mDoubleClickTimer};
  return which >= 0 && which < 6 ? ids[which] : 0;
}

void CAgendaView::UpdateProfile(const char *section, const char *profileName)
{
  VRX_Profile *profile = CWindow::GetProfile();
  if (!profile || !profileName)
    return;
  char value[16];
  std::snprintf(value, sizeof value, "%hd", (short)mRowHeightState);
  const char *saved = profile->mSection;
  profile->mSection = section;
  VRX_String key = VRX_String(profileName) + kProfileSuffix;
  profile->PutStr(key.GetText(), value);
  profile->mSection = saved;
}

void CAgendaView::ListenToMessage(mID message, void *data)
{
  switch (message) {
  case kMsgLarger:
    ChangeRowHeight(1);
    break;
  case kMsgSmaller:
    ChangeRowHeight(0);
    break;
  case kMsgOpenColumn:
    OpenColumn((U16)(unsigned long)data);
    break;
  case kMsgBusy:
    mBusy = mInitialised;
    if (mInitialised && mDrawingArea && XtWindow(mDrawingArea))
      XDefineCursor(mDisplay, XtWindow(mDrawingArea), GetCursor(kCursorWatch));
    break;
  case kMsgDefaultCursor:
    mBusy = 0;
    if (mInitialised && mDrawingArea && XtWindow(mDrawingArea))
      XDefineCursor(mDisplay, XtWindow(mDrawingArea), mCurrentCursor);
    break;
  default:
    break;
  }
}

// ---- row heights ----

void CAgendaView::SetRowHeightState()
{
  int larger = 1, smaller = 1;
  if (mRowHeightState == kRowHeightStates - 1)
    larger = 0;
  else if (mRowHeightState == 0)
    smaller = 0;
  BroadcastMessage(kMsgCanIncrease, (void *)(long)larger);
  BroadcastMessage(kMsgCanDecrease, (void *)(long)smaller);
}

void CAgendaView::ChangeRowHeight(int larger)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v)
    return;
  const U32 top = v->GetTransform().PixelToTime(GetScrollYPixel(), 1);
  if (larger && mRowHeightState < kRowHeightStates - 1)
    mRowHeightState++;
  else if (!larger && mRowHeightState > 0)
    mRowHeightState--;
  SetRowHeightState();
  v->ResizeScreenRows(0, mRowHeights[mRowHeightState], 0);
  ResizeImageToTransform();
  RefreshViews(0, 1);
  SetScrollYPixel(v->GetTransform().TimeToPixel(top, 1));
}

// ---- set-up ----

void CAgendaView::InitColumnsAndRows(CColumnTitleView *columnTitles, CRowTitleView *rowTitles, CBusyTimeView *busy,
                                     CArrows *arrows)
{
  VRX_AgendaView *v = GetCCLView();
  ResizeImageToTransform();
  mColumnTitleView = columnTitles;
  mRowTitleView = rowTitles;
  mBusyTimeView = busy;
  mArrows = arrows;
  if (mColumnTitleView && v && mFrame.GetColumnsMade() > 0) {
    mColumnTitleView->Initialise(this, mDrawingArea);
    mColumnTitleView->SetColumns(TitleColumnCount(), &mFrame.GetColumn(0), GetRowTitleWidth());
    v->ResizeScreenRows(0, v->GetTransform().GetRowHeight(), 0);
    mColumnTitleView->RecalcColumns(TitleColumnCount(), &mFrame.GetColumn(0));
  }
  if (mRowTitleView && v) {
    mRowTitleView->Initialise(this, mDrawingArea, GetRowTitleWidth());
    mRowTitleView->SetTransform(&v->GetTransform());
  }
  if (mScrollBar && v) {
    ResetScrollBar(v->GetTransform().GetRowHeight());
    v->ScrollToTimePrefs();
  }
  SetRowHeightState();
  mColumnsInitialised = 1;
}

void CAgendaView::SetUpGrid(CColumnTitleView *columnTitles, CRowTitleView *rowTitles, CBusyTimeView *busy,
                            CArrows *arrows)
{
  Initialise(rowTitles);
  VRX_AgendaView *v = GetCCLView();
  if (!v || !mInitialised)
    return;
  v->ResizeScreenRows(0, mRowHeights[mRowHeightState], 0);
  const S32 width = GetWidth();
  mFrame.ResizeColumns(mXIndent, width > mXIndent ? (U32)(width - mXIndent) : 0);
  v->ScreenColumnsChangedSize();
  InitColumnsAndRows(columnTitles, rowTitles, busy, arrows);
  RefreshViews(0, 1);
}

void CAgendaView::ReinitColumnsAndRows()
{
  VRX_AgendaView *v = GetCCLView();
  if (mRowTitleView && v)
    mRowTitleView->SetTransform(&v->GetTransform());
  if (mColumnTitleView && mFrame.GetColumnsMade() > 0)
    mColumnTitleView->SetColumns(TitleColumnCount(), &mFrame.GetColumn(0), GetRowTitleWidth());
}

void CAgendaView::ReactToAgendaRefresh(int refresh, int)
{
  ReinitColumnsAndRows();
  if (refresh) {
    RefreshViews(1, 0);
    DeselectEverything(0);
  }
  DisplayArrows();
}

void CAgendaView::ResizeImageToTransform()
{
  VRX_AgendaView *v = GetCCLView();
  if (!mScrollBar || !v)
    return;
  DeselectCells(0);
  if (mRowTitleView)
    mRowTitleView->UnhighlightAllRows(GetYOffset(), 0);
  ResetScrollBar(v->GetTransform().GetRowHeight());
  XmScrollBarCallbackStruct cb;
  std::memset(&cb, 0, sizeof cb);
  DoScrolled(nullptr, nullptr, &cb);
}

void CAgendaView::DisplayArrows()
{
  VRX_AgendaView *v = GetCCLView();
  if (!mArrows || !v)
    return;
  int above = 0, below = 0;
  const S32 h = CalcSliderSize();
  v->CheckMoreToSee(GetYOffset(), h + GetYOffset(), above, below);
  mArrows->DrawUp(above);
  mArrows->DrawDown(below);
}

// ---- scrolling, resizing, exposure ----

void CAgendaView::DoScrolled(Widget, XtPointer, XtPointer call)
{
  if (!mInitialised || !call)
    return;
  const int value = ((XmScrollBarCallbackStruct *)call)->value;
  if (value != mLastScrollValue && mDrawingArea && XtWindow(mDrawingArea)) {
    const S32 delta = value - mLastScrollValue;
    Dimension W = 0, H = 0;
    XtVaGetValues(mDrawingArea, XmNwidth, &W, XmNheight, &H, nullptr);
    XRectangle strip = {0, 0, W, 0};
    Window win = XtWindow(mDrawingArea);
    if (delta < 1) {
      if ((S32)H + delta > 0)
        XCopyArea(mDisplay, win, win, mMainGC, 0, 0, W, (unsigned)((S32)H + delta), 0, -delta);
      strip.height = (unsigned short)(-delta < (S32)H ? -delta : H);
    } else {
      if ((S32)H - delta > 0)
        XCopyArea(mDisplay, win, win, mMainGC, 0, delta, W, (unsigned)((S32)H - delta), 0, 0);
      strip.y = (short)((S32)H - delta > 0 ? (S32)H - delta : 0);
      strip.height = (unsigned short)(delta < (S32)H ? delta : H);
    }
    mLastScrollValue = value;
    if (!mDoubleBuffered)
      XClearArea(mDisplay, win, strip.x, strip.y, strip.width, strip.height, False);
    DrawSelf(strip, GetYOffset());
    DisplayArrows();
    RelocateEditField();
  }
  mLastScrollValue = value;
}

void CAgendaView::DoResize(Widget, XtPointer, XEvent *event, Boolean *)
{
  if (!mInitialised || !mMainGC || !event || event->type != ConfigureNotify)
    return;
  Dimension W = 0, H = 0;
  XtVaGetValues(mDrawingArea, XmNwidth, &W, XmNheight, &H, nullptr);
  int maximum = 0, minimum = 0;
  XtVaGetValues(mScrollBar, XmNmaximum, &maximum, XmNminimum, &minimum, nullptr);
  S32 slider = CalcSliderSize();
  if (slider > maximum - minimum)
    slider = maximum - minimum;
  if (slider < 1)
    slider = 1;
  int value = GetScrollYPixel();
  if (value > maximum - slider)
    value = maximum - slider;
  XtVaSetValues(mScrollBar, XmNsliderSize, slider, XmNvalue, value, nullptr);
  mFrame.ResizeColumns(mXIndent, W > mXIndent ? (U32)(W - mXIndent) : 0);
  if (VRX_AgendaView *v = GetCCLView())
    v->ScreenColumnsChangedSize();
  RelocateEditField();
  if (XtWindow(mDrawingArea))
    XClearArea(mDisplay, XtWindow(mDrawingArea), 0, 0, 0, 0, True);
  if (mColumnTitleView && mFrame.GetColumnsMade() > 0)
    mColumnTitleView->RecalcColumns(TitleColumnCount(), &mFrame.GetColumn(0));
  XmScrollBarCallbackStruct cb;
  std::memset(&cb, 0, sizeof cb);
  cb.value = value;
  mLastScrollValue = value;
  DoScrolled(nullptr, nullptr, &cb);
}

void CAgendaView::DoExpose(Widget, XtPointer, XEvent *event, Boolean *)
{
  if (event->type != Expose)
    return;
  XRectangle r = {(short)event->xexpose.x, (short)event->xexpose.y, (unsigned short)event->xexpose.width,
                  (unsigned short)event->xexpose.height};
  DrawCleared(r);
}

void CAgendaView::DrawCleared(XRectangle r)
{
  // The highlight is drawn exclusive-or: a part that still shows what it
  // held (a menu's saved-under pixels put back) is cleared first, or the
  // highlight drawn again would take itself off there.
  if (!mDoubleBuffered && mDrawingArea && XtWindow(mDrawingArea))
    XClearArea(mDisplay, XtWindow(mDrawingArea), r.x, r.y, r.width, r.height, False);
  DrawSelf(r, GetYOffset());
}

void CAgendaView::DoGraphicsExpose(Widget, XtPointer, XEvent *event, Boolean *)
{
  if (event->type != GraphicsExpose)
    return;
  XRectangle r = {(short)event->xgraphicsexpose.x, (short)event->xgraphicsexpose.y,
                  (unsigned short)event->xgraphicsexpose.width, (unsigned short)event->xgraphicsexpose.height};
  DrawCleared(r);
}

void CAgendaView::DoLeaveNotify(Widget, XtPointer, XEvent *event, Boolean *)
{
  if (event->type != LeaveNotify)
    return;
  RemoveTimer(mTooltipTimer);
  RemoveTooltip();
}

// ---- static trampolines of the handlers and callbacks ----

#define HV_GUARD(call)                                                                                       \
  try {                                                                                                      \
    call;                                                                                                    \
  } catch (int thrown) {                                                                                     \
    CApplication::ReportCallbackException("CAgendaView", thrown);                                             \
  }

void CAgendaView::DoExposeHandler(Widget w, XtPointer c, XEvent *e, Boolean *k)
{
  HV_GUARD(static_cast<CAgendaView *>(c)->DoExpose(w, c, e, k))
}
void CAgendaView::DoGraphicsExposeHandler(Widget w, XtPointer c, XEvent *e, Boolean *k)
{
  HV_GUARD(static_cast<CAgendaView *>(c)->DoGraphicsExpose(w, c, e, k))
}
void CAgendaView::DoResizeHandler(Widget w, XtPointer c, XEvent *e, Boolean *k)
{
  HV_GUARD(static_cast<CAgendaView *>(c)->DoResize(w, c, e, k))
}
void CAgendaView::DoMotionHandler(Widget w, XtPointer c, XEvent *e, Boolean *k)
{
  HV_GUARD(static_cast<CAgendaView *>(c)->DoMotion(w, c, e, k))
}
void CAgendaView::DoLeaveNotifyHandler(Widget w, XtPointer c, XEvent *e, Boolean *k)
{
  HV_GUARD(static_cast<CAgendaView *>(c)->DoLeaveNotify(w, c, e, k))
}
void CAgendaView::DoScrollValueChangedCallback(Widget w, XtPointer c, XtPointer call)
{
  HV_GUARD(static_cast<CAgendaView *>(c)->DoScrolled(w, c, call))
}
void CAgendaView::DoScrolledCallback(Widget w, XtPointer c, XtPointer call)
{
  HV_GUARD(static_cast<CAgendaView *>(c)->DoScrolled(w, nullptr, call))
}

void CAgendaView::ResetScrollBar(S32 row)
{
  S32 maximum = (S32)CalcScrollbarMaximum(), slider = CalcSliderSize();
  if (maximum < 1)
    maximum = 1;
  if (slider > maximum)
    slider = maximum;
  if (slider < 1)
    slider = 1;
  XtVaSetValues(mScrollBar, XmNmaximum, maximum, XmNsliderSize, slider, XmNvalue, 0, XmNminimum, 0, XmNincrement,
                row / 4 > 0 ? row / 4 : 1, XmNpageIncrement, row * 2 > 0 ? row * 2 : 1, nullptr);
}
