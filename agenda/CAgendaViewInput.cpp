/* The time-grid widget's input: its Xt actions, the graphics set-up, hit
** tests, presses, double clicks, releases, keys, traversal, the selection
** of entries and cells, and the commands bound to keys. */
#include "CAgendaView.h"

#include <Xm/Xm.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <Xm/Text.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "CAgendaViewActions.h"
#include "CAgendaWindow.h"
#include "CColorTable.h"
#include "CFontTable.h"
#include "CMenu.h"
#include "CRowTitleView.h"
#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_ScheduleColumn.h"

namespace {
const unsigned kCursorGlyphs[CAgendaView::kCursorCount] = {XC_sb_v_double_arrow, XC_crosshair, XC_left_ptr,
                                                           XC_fleur, XC_xterm, XC_watch};
const float kRowFactors[CAgendaView::kRowHeightStates] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f};
}  // namespace

// ---- actions ----

CAgendaView *CAgendaView::FromWidget(Widget w)
{
  XtPointer data = nullptr;
  if (w)
    XtVaGetValues(w, XmNuserData, &data, nullptr);
  return static_cast<CAgendaView *>(data);
}

#define HV_ACTION(Proc, Member)                                                                               \
  void CAgendaView::Proc(Widget w, XEvent *e, String *p, Cardinal *n)                                        \
  {                                                                                                          \
    try {                                                                                                    \
      if (CAgendaView *v = FromWidget(w))                                                                    \
        v->Member(w, e, p, n);                                                                               \
    } catch (int thrown) {                                                                                   \
      VRX_Except::UnexpectedException("CAgendaView", 100, thrown);                                           \
    }                                                                                                        \
  }
HV_ACTION(DoButtonClickActionProc, DoButtonClick)
HV_ACTION(DoButtonReleaseActionProc, DoButtonRelease)
HV_ACTION(DoTraverseActionProc, DoTraverse)
HV_ACTION(DoAcceptEditChangesActionProc, DoAcceptEditChanges)
HV_ACTION(DoCancelEditChangesActionProc, DoCancelEditChanges)
HV_ACTION(DoDeleteEntryActionProc, DoDeleteEntry)
HV_ACTION(DoKeyPressActionProc, DoKeyPress)
HV_ACTION(DoCmdActionProc, DoCmd)

void CAgendaView::AddAppActions(XtAppContext context)
{
  static XtActionsRec actions[] = {
      {(String) "CAgendaViewButtonClick", DoButtonClickActionProc},
      {(String) "CAgendaViewButtonRelease", DoButtonReleaseActionProc},
      {(String) "CAgendaViewTraverse", DoTraverseActionProc},
      {(String) "CAgendaViewAcceptEditChanges", DoAcceptEditChangesActionProc},
      {(String) "CAgendaViewCancelEditChanges", DoCancelEditChangesActionProc},
      {(String) "CAgendaViewDeleteEntry", DoDeleteEntryActionProc},
      {(String) "CAgendaViewKeyPress", DoKeyPressActionProc},
      {(String) "CAgendaViewCmd", DoCmdActionProc},
  };
  XtAppAddActions(context, actions, XtNumber(actions));
  // The context-menu actions of the bindings.
  CPopupOwner::AddActions(context);
}

void CAgendaViewAddAppActions(XtAppContext context)
{
  CAgendaView::AddAppActions(context);
}

// ---- graphics set-up ----

void CAgendaView::Initialise(CRowTitleView *)
{
  mCCLView = GetCCLView();
  if (!mDrawingArea || !XtWindow(mDrawingArea) || !mColorTable || !mFontTable)
    return;
  Window win = XtWindow(mDrawingArea);
  if (!mMainGC) {
    mAgendaFont = mFontTable->FontNameToFontStruct(CFontTable::kEventFont);
    static const unsigned char stripes[] = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};
    mStipple = XCreateBitmapFromData(mDisplay, win, (const char *)stripes, 8, 8);
    XGCValues v;
    std::memset(&v, 0, sizeof v);
    v.graphics_exposures = True;
    v.font = mAgendaFont ? mAgendaFont->fid : 0;
    const unsigned long withFont = GCForeground | GCGraphicsExposures | (mAgendaFont ? GCFont : 0);
    v.foreground = mColorTable->IndexToPixel(0);
    mMainGC = XCreateGC(mDisplay, win, withFont, &v);
    for (U16 i = 0; i < mColorTable->NumberColors(); i++) {
      v.foreground = mColorTable->IndexToPixel(i);
      v.function = GXcopy;
      v.stipple = mStipple;
      mItemGCs.push_back(XCreateGC(mDisplay, win, withFont | GCFunction | GCStipple, &v));
    }
    v.foreground = mColorTable->CColorToPixel(12);
    mHandleGC = XCreateGC(mDisplay, win, withFont, &v);
    v.foreground = mColorTable->CColorToPixel(5);
    mBackgroundGC = XCreateGC(mDisplay, win, GCForeground | GCGraphicsExposures, &v);
    v.foreground = mColorTable->CColorToPixel(13);
    mReadOnlyHandleGC = XCreateGC(mDisplay, win, withFont, &v);
    v.foreground = mColorTable->CColorToPixel(1);
    mHourLineGC = XCreateGC(mDisplay, win, withFont, &v);
    v.foreground = mColorTable->CColorToPixel(2);
    mGridLineGC = XCreateGC(mDisplay, win, withFont, &v);
    v.function = GXxor;
    v.foreground = mColorTable->CColorToPixel(3) ^ mColorTable->CColorToPixel(5);
    mHighlightGC = XCreateGC(mDisplay, win, GCForeground | GCFunction | GCGraphicsExposures, &v);
    mFeedbackGC = XCreateGC(mDisplay, win, GCForeground | GCFunction | GCGraphicsExposures, &v);
  }
  XFontStruct *font0 = mFontTable->FontNameToFontStruct(CFontTable::kHeadingFont);
  const int h = font0 ? font0->ascent + font0->descent : 14;
  for (int i = 0; i < kRowHeightStates; i++)
    mRowHeights[i] = (U16)(int)((float)h * kRowFactors[i] + 4.0f);
  if (mScrollBar) {
    ResetScrollBar(mRowHeights[mRowHeightState]);
    mLastScrollValue = 0;
  }
  if (mCCLView)
    mCCLView->ScreenColumnsChangedSize();
  SetXIndent(mTimeLabelWidth);
  mInitialised = 1;
  mColumnsInitialised = 0;
}

// ---- cursors ----

Cursor CAgendaView::GetCursor(int which)
{
  if (which < 0 || which >= kCursorCount)
    return 0;
  // Each font cursor costs a look through the cursor themes: made when first shown.
  if (!mCursors[which] && mDisplay)
    mCursors[which] = XCreateFontCursor(mDisplay, kCursorGlyphs[which]);
  return mCursors[which];
}

int CAgendaView::CountCursorsMade() const
{
  int n = 0;
  for (Cursor c : mCursors)
    n += c != 0;
  return n;
}

// ---- hit tests ----

int CAgendaView::PointInHandle(const XPoint &p, const XRectangle &r)
{
  if (p.x < r.x - 2 || p.x >= r.x + (int)r.width + 3)
    return kAreaNone;
  if (p.y >= r.y - 2 && p.y < r.y + 4)
    return kAreaTopHandle;
  if (p.y >= r.y + (int)r.height - 5 && p.y <= r.y + (int)r.height)
    return kAreaBottomHandle;
  return kAreaNone;
}

VRX_EventRect *CAgendaView::FindEventRect(const XPoint &p, int &area, VRX_ScheduleColumn *&column) const
{
  area = kAreaNone;
  column = GetCCLView() ? GetCCLView()->FindSchedColumn(p.x, p.y) : nullptr;
  if (!column)
    return nullptr;
  for (VRX_EventRect *r : column->GetMasterList()) {
    XRectangle box;
    CalcEventRect(r, box);
    const int h = PointInHandle(p, box);
    if (h) {
      area = h;
      return r;
    }
    if (PtInRect(p, box)) {
      area = kAreaBody;
      return r;
    }
  }
  return nullptr;
}

bool CAgendaView::PointInCurrentSelectedRect(XButtonEvent *event)
{
  XPoint p = {(short)event->x, (short)event->y};
  return PtInCells(p, mSelectedCells);
}

// ---- helpers ----

void CAgendaView::SetCommandFlags(int del, int dup, int open, int print, int resched, int cells)
{
  mCanDelete = del;
  mCanDuplicate = dup;
  mCanOpen = open;
  mCanPrint = print;
  mCanReschedule = resched;
  mSlotSelected = cells;
}

void CAgendaView::BroadcastSelection()
{
  BroadcastMessage(kMsgSelectionChanged, static_cast<CAgendaObject *>(this));
}

void CAgendaView::SetStatusText(const VRX_String &text)
{
  mToldRect = nullptr;
  if (!mWindow)
    return;
  VRX_String copy = text;
  CMenu::SetCommandLabel(mWindow, (MENU_COMMAND)103, copy, 3);
}

void CAgendaView::TellEntryOnStatusLine(VRX_EventRect *rect)
{
  VRX_String status;
  VRX_GenPrefs::FormatTimeRange(LocalToUTC(rect->GetStart()), LocalToUTC(rect->GetEnd()), status);
  status += ' ';
  if (rect->IsTimeOnlyViewable()) {
    VRX_String denied;
    denied.Load(4770);
    status += denied;
  } else {
    status += rect->GetTitle();
  }
  SetStatusText(status);
  mToldRect = rect;
}

void CAgendaView::SuspendRefresh(int suspend)
{
  VRX_Database &db = mFrame.GetDatabase();
  db.EnableGlobalRefresh(!suspend);
  db.EnablePopupReminders(!suspend);
}

bool CAgendaView::FocusOnPoint(VRX_ScheduleColumn *column, S32 imageY)
{
  if (!column)
    return true;
  MV_DATE date;
  const U32 t = column->PixelToQuantizedTime(imageY, 5, 1);
  if (LocalTimeToDate(t, date) != MV_OK)
    return mFrame.FocusOnDate(nullptr) && false;
  return mFrame.FocusOnDate(&date) != 0;
}

void CAgendaView::EventRectChanged(VRX_EventRect *rect)
{
  InvalEvent(rect);
  // Its title or time as the re-read has them, not as they were told.
  if (rect && rect == mToldRect)
    TellEntryOnStatusLine(rect);
}

void CAgendaView::EventRectRemoved(VRX_EventRect *rect)
{
  if (!rect)
    return;
  if (mHoverRect == rect) {
    mHoverRect = nullptr;
    RemoveTimer(mTooltipTimer);
  }
  if (mSelectedRect == rect) {
    mSelectedRect = nullptr;
    RemoveTimer(mMovingTimer);
    RemoveTimer(mStretchingTimer);
    RemoveTimer(mOpenEditFieldTimer);
    mMoving = mStretching = 0;
    mNewStart = 0;
  }
  // A deleted entry, or one a re-read no longer has, leaves the status line.
  if (mToldRect == rect)
    SetStatusText(VRX_String());
  if (mEditRect == rect) {
    mEditRect = nullptr;
    if (mEditFieldOpen && mEditField) {
      XtUnmanageChild(mEditField);
      mEditFieldOpen = 0;
    }
  }
  // Told before the removal: the rectangle may still be touched, and one
  // that a move puts back into a column comes back unselected.
  rect->SetSelected(0);
  for (size_t i = 0; i < mSelectedRects.size();)
    if (mSelectedRects[i] == rect)
      mSelectedRects.erase(mSelectedRects.begin() + (long)i);
    else
      i++;
}

// ---- presses ----

void CAgendaView::DoButtonClick(Widget, XEvent *event, String *, Cardinal *)
{
  if (!event || event->type != ButtonPress)
    return;
  XButtonEvent *b = &event->xbutton;
  XmProcessTraversal(mDrawingArea, XmTRAVERSE_CURRENT);
  if (b->button == Button1) {
    const Time multi = (Time)XtGetMultiClickTime(mDisplay);
    if (sLastClickTime != 0 && b->time - sLastClickTime <= multi && std::abs(b->x - sLastClickX) < 11 &&
        std::abs(b->y - sLastClickY) < 11) {
      sLastClickTime = 0;
      HandleButtonDoubleClick(b);
      return;
    }
    sLastClickTime = b->time ? b->time : 1;
    sLastClickX = b->x;
    sLastClickY = b->y;
  } else if (b->button != Button3) {
    return;
  }
  // The release of a right press goes to the context menu it posts: it
  // holds nothing back.
  if (!mMouseDown && b->button == Button1) {
    mMouseDown = 1;
    SuspendRefresh(1);
  }
  HandleButtonDown(b);
}

void CAgendaView::DoButtonRelease(Widget, XEvent *event, String *, Cardinal *)
{
  if (!event || event->type != ButtonRelease)
    return;
  if (event->xbutton.button == Button1 || event->xbutton.button == Button3)
    HandleButtonUp(&event->xbutton);
  if (mMouseDown) {
    SuspendRefresh(0);
    mMouseDown = 0;
  }
}

void CAgendaView::HandleButtonDown(XButtonEvent *b)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v || !mInitialised)
    return;
  const XPoint p = {(short)b->x, (short)(b->y + GetYOffset())};
  if (mWindow)
    mWindow->UpdateFocus(CAgendaWindow::kFocusTimeGrid);
  RemoveTimer(mOpenEditFieldTimer);
  int area = 0;
  VRX_ScheduleColumn *column = nullptr;
  VRX_EventRect *rect = FindEventRect(p, area, column);
  const unsigned long multi = XtGetMultiClickTime(mDisplay);
  if (rect) {
    if (mWindow)
      mWindow->SetContextItemId(column->GetItemId());
    if (b->button != Button3 && rect == mSelectedRect && rect->IsDirectlyEditable())
      AddTimer(mOpenEditFieldTimer, 2 * multi, DoOpenEditFieldTimerCallback);
    SelectEvent(rect, 0);
    if (!FocusOnPoint(v->FindSchedColumn(p.x, p.y), p.y)) {
      DeselectEverything(1);
      return;
    }
    if (b->button == Button3)
      return;
    TellEntryOnStatusLine(rect);
    if (v->IsDirectlyEditable(rect, column)) {
      if (area == kAreaBody) {
        AddTimer(mMovingTimer, multi, DoMovingTimerCallback);
      } else {
        mStretchArea = area;
        AddTimer(mStretchingTimer, multi, DoStretchingTimerCallback);
      }
    }
    return;
  }
  DeselectAllEvents(nullptr, 1);
  const bool found = v->FindColAndRow(p.x, p.y, mCurrentColumn, mCurrentRow, 1);
  SetStatusText(VRX_String());
  if (!found && mColumnTitleView) {
    if (!mBusyTimeView) {
      DeselectEverything(1);
      return;
    }
    if (b->x < 0 || b->x >= GetXIndent())
      return;
    const XPoint wp = {(short)b->x, (short)b->y};
    if (PtInCells(wp, mSelectedCells)) {
      if (b->button != Button3)
        AddTimer(mDoubleClickTimer, multi, DoDoubleClickTimerCallback);
      return;
    }
    mCurrentColumn = 0;
    mLastExtendRow = mCurrentRow;
    Region m = CalcHighlightMask();
    HighlightRows(mCurrentRow, mCurrentRow, m);
    XDestroyRegion(m);
    mWholeRowSelection = 1;
    if (b->button == Button1) {
      mAutoScrollArmed = 1;
      AddTimer(mScrollTimer, kScrollFirstMs, DoScrollTimerCallback);
    } else {
      mAutoScrollArmed = 0;
    }
    return;
  }
  if (!FocusOnPoint(v->GetSchedColumn(mCurrentColumn), p.y)) {
    DeselectEverything(1);
    return;
  }
  if (!mColumnTitleView)
    mCurrentColumn = 0;
  const XPoint wp = {(short)b->x, (short)b->y};
  if (PtInCells(wp, mSelectedCells)) {
    if (b->button == Button1)
      AddTimer(mDoubleClickTimer, multi, DoDoubleClickTimerCallback);
    return;
  }
  mLastExtendRow = mCurrentRow;
  const U16 cells[4] = {mCurrentColumn, mCurrentRow, 1, 1};
  Region m = CalcHighlightMask(mCurrentColumn, (U16)(mCurrentColumn + 1));
  HighlightAllCells(cells, m);
  XDestroyRegion(m);
  if (b->button == Button1) {
    mAutoScrollArmed = 1;
    AddTimer(mScrollTimer, kScrollFirstMs, DoScrollTimerCallback);
  } else {
    mAutoScrollArmed = 0;
    SetCommandFlags(0, 0, 0, 0, 0, 1);
    BroadcastSelection();
  }
}

void CAgendaView::HandleButtonDoubleClick(XButtonEvent *b)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v || !mInitialised)
    return;
  RemoveTimer(mDoubleClickTimer);
  RemoveTimer(mOpenEditFieldTimer);
  const XPoint p = {(short)b->x, (short)(b->y + GetYOffset())};
  int area = 0;
  VRX_ScheduleColumn *column = nullptr;
  VRX_EventRect *rect = FindEventRect(p, area, column);
  if (rect) {
    if (!FocusOnPoint(column, p.y)) {
      DeselectEverything(1);
      return;
    }
    SelectEvent(rect, 0);
    CmdOpen();
    return;
  }
  if (!mFrame.CanBook())
    return;
  const bool found = v->FindColAndRow(p.x, p.y, mCurrentColumn, mCurrentRow, 1);
  const XPoint wp = {(short)b->x, (short)b->y};
  if (!found) {
    if (!mBusyTimeView || b->x < 0 || b->x >= GetXIndent())
      return;
    if (!PtInCells(wp, mSelectedCells)) {
      Region m = CalcHighlightMask();
      HighlightRows(mCurrentRow, mCurrentRow, m);
      XDestroyRegion(m);
    }
  } else {
    if (!FocusOnPoint(v->GetSchedColumn(mCurrentColumn), p.y)) {
      DeselectEverything(1);
      return;
    }
    if (!PtInCells(wp, mSelectedCells)) {
      const U16 cells[4] = {mCurrentColumn, mCurrentRow, 1, 1};
      Region m = CalcHighlightMask(mCurrentColumn, (U16)(mCurrentColumn + 1));
      HighlightAllCells(cells, m);
      XDestroyRegion(m);
    }
  }
  MakeNewEntryFromCells();
}

void CAgendaView::MakeNewEntryFromCells()
{
  VRX_AgendaView *v = GetCCLView();
  if (mSelectedCells[3] == 0 || !v)
    return;
  U32 start = 0, duration = 0;
  v->ColAndRowsToTimeAndDuration(mSelectedCells[0], mSelectedCells[1],
                                 (U16)(mSelectedCells[1] + mSelectedCells[3]), start, duration);
  VRX_XItemMap attendees;
  OVIAPI_Item none;
  std::memset(&none, 0, sizeof none);
  if (mBusyTimeView) {
    if (mSelectedCells[2] < 2) {
      if (VRX_ScheduleColumn *c = v->GetSchedColumn(mSelectedCells[0]))
        attendees.Add(c->GetItemId(), none);
    } else {
      AddMembers(attendees);
    }
  } else {
    attendees.Add(mFrame.GetItemId(), none);
  }
  if (mWindow)
    mWindow->CreateNewEntry(start, duration, VRX_String(), CAgendaWindow::kKindMeeting, attendees);
}

// ---- selection ----

void CAgendaView::SelectEvent(VRX_EventRect *rect, int extend)
{
  if (mMoving || !rect)
    return;
  DeselectAllCells(1);
  if (!extend)
    DeselectAllEvents(rect, 1);
  mSelectedRect = rect;
  XRectangle box;
  CalcEventRect(rect, box);
  box.y = (short)(box.y - GetYOffset());
  if (mDrawingArea && XtWindow(mDrawingArea) && mHandleGC) {
    XRectangle grown = {(short)(box.x - 2), (short)(box.y - 2), (unsigned short)(box.width + 4),
                        (unsigned short)(box.height + 4)};
    rect->SetSelected(1);
    DrawEventHandles(rect, grown, box, 1);
  }
  VRX_AgendaView *v = GetCCLView();
  VRX_ScheduleColumn *column = nullptr;
  if (v)
    v->FindEventColumn(rect, column);
  const int timeOnly = rect->IsTimeOnlyViewable();
  const bool owned = rect->GetEvent() && (rect->GetEvent()->IsOwnerIdxEqual(&mFrame.GetWorkingItemId()) ||
                                          (column && ItemIdxEqual(&column->GetItemId(), &mFrame.GetWorkingItemId())));
  VRX_AgendaServices &services = VRX_GetAgendaServices();
  SetCommandFlags(rect->IsDirectlyEditable(), rect->IsFullyViewable() && owned && services.CanOperateOnEntry(),
                  !timeOnly, !timeOnly && services.CanPrintEntry(),
                  rect->IsDirectlyEditable() && services.CanOperateOnEntry(), 0);
  BroadcastSelection();
  if (!rect->IsSelected() || std::find(mSelectedRects.begin(), mSelectedRects.end(), rect) == mSelectedRects.end()) {
    rect->SetSelected(1);
    mSelectedRects.push_back(rect);
  }
}

void CAgendaView::ExtendSelection(S32 x, S32 y)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v)
    return;
  const S32 h = CalcSliderSize();
  S32 imageY = y + GetYOffset();
  if (y > h)
    imageY = h + GetYOffset() - 1;
  else if (y < 0)
    imageY = 1;
  v->FindColAndRow(x, imageY, mExtendColumn, mExtendRow, 1);
  if (mExtendRow == mLastExtendRow)
    return;
  mLastExtendRow = mExtendRow;
  const U16 first = std::min(mCurrentRow, mExtendRow);
  const U16 count = (U16)(std::abs((int)mCurrentRow - (int)mExtendRow) + 1);
  Region m = CalcHighlightMask(mCurrentColumn, (U16)(mCurrentColumn + 1));
  if (mBusyTimeView && mWholeRowSelection) {
    HighlightRows(first, (U16)(first + count - 1), m);
  } else {
    const U16 column = std::min(mCurrentColumn, mExtendColumn);
    const U16 cells[4] = {column, first, 1, count};
    HighlightAllCells(cells, m);
  }
  XDestroyRegion(m);
}

void CAgendaView::DeselectCells(int redraw)
{
  static const U16 none[4] = {0, 0, 0, 0};
  if (redraw) {
    HighlightCells(none, nullptr);
  } else {
    std::memset(mSelectedCells, 0, sizeof mSelectedCells);
  }
}

// ---- keys ----

void CAgendaView::DoKeyPress(Widget, XEvent *event, String *, Cardinal *)
{
  if (!event || event->type != KeyPress)
    return;
  XKeyEvent *k = &event->xkey;
  KeySym sym = 0;
  Modifiers mods = 0;
  XtTranslateKeycode(mDisplay, (KeyCode)k->keycode, k->state, &mods, &sym);
  const bool ctrl = k->state & ControlMask, shift = k->state & ShiftMask;
  const KeySym osfDelete = XStringToKeysym("osfDelete"), osfActivate = XStringToKeysym("osfActivate");
  if ((sym == XK_Delete || (osfDelete && sym == osfDelete)) && ctrl && !shift && mCanDelete) {
    CmdDelete();
    return;
  }
  const bool activate = sym == XK_Linefeed || sym == XK_Return || (osfActivate && sym == osfActivate);
  if (activate && ctrl && !shift && mCanOpen)
    CmdOpen();
  if ((activate || sym == XK_Tab) && ctrl) {
    XmProcessTraversal(mDrawingArea, shift ? XmTRAVERSE_PREV_TAB_GROUP : XmTRAVERSE_NEXT_TAB_GROUP);
    return;
  }
  if (sym < 48 || sym >= 123)
    return;
  if (mEditFieldOpen || mSelectedCells[3] == 0 || !mFrame.IsFocusDateValid() || !mFrame.CanBook() ||
      mAutoScrollArmed)
    return;
  char text[11] = "";
  KeySym ignored;
  const int n = XLookupString(k, text, 10, &ignored, nullptr);
  if (n <= 0)
    return;
  text[n] = '\0';
  OpenEditField(nullptr);
  if (!mEditFieldOpen)
    return;
  XmTextSetString(mEditField, text);
  XmTextSetInsertionPosition(mEditField, n);
  XtVaSetValues(mEditField, XmNcursorPositionVisible, True, XmNmaxLength, 64, nullptr);
}

void CAgendaView::DoDeleteEntry(Widget, XEvent *, String *, Cardinal *)
{
  if (mCanDelete)
    CmdDelete();
}

void CAgendaView::DoTraverse(Widget, XEvent *, String *params, Cardinal *count)
{
  if (!count || *count != 1)
    return;
  static XrmQuark up = 0, down, home, end, next, prev;
  if (!up) {
    up = XrmStringToQuark("PAGEUP");
    down = XrmStringToQuark("PAGEDOWN");
    home = XrmStringToQuark("HOME");
    end = XrmStringToQuark("END");
    next = XrmStringToQuark("NEXT");
    prev = XrmStringToQuark("PREVIOUS");
  }
  const XrmQuark q = XrmStringToQuark(params[0]);
  if (q == up)
    SetScrollYPixel(GetScrollYPixel() - CalcSliderSize());
  else if (q == down)
    SetScrollYPixel(GetScrollYPixel() + CalcSliderSize());
  else if (q == home)
    SetScrollYPixel(0);
  else if (q == end)
    SetScrollYPixel(GetHeight());
  else if (q == next)
    HandleEventTraverse(1);
  else if (q == prev)
    HandleEventTraverse(0);
}

void CAgendaView::HandleEventTraverse(int forward)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v)
    return;
  VRX_EventRect *rect = GetFirstSelectedEvent();
  VRX_ScheduleColumn *column = nullptr;
  if (rect)
    v->FindEventColumn(rect, column);
  if (!v->FindNextEvent(column, rect, forward)) {
    column = nullptr;
    rect = nullptr;
    if (!v->FindNextEvent(column, rect, forward))
      rect = nullptr;
  }
  if (rect) {
    SelectEvent(rect, 0);
    ScrollToEvent(rect);
  }
}

void CAgendaView::ScrollToEvent(VRX_EventRect *rect, int)
{
  if (!rect)
    return;
  XRectangle r;
  rect->GetBounds().AsPlatformRect(r);
  const S32 t = r.y, h = r.height, s = GetScrollYPixel(), H = CalcSliderSize();
  if (s > t)
    SetScrollYPixel(t);
  else if (s + H < t + h)
    SetScrollYPixel(H > h ? t + h - H : t + h / 2 - H);
}

void CAgendaView::SelectWindowAndRevealEvent(VRX_EventRect *rect)
{
  if (mWindow)
    mWindow->Raise();
  if (rect) {
    SelectEvent(rect, 0);
    ScrollToEvent(rect);
  }
}

void CAgendaView::DoCmd(Widget, XEvent *, String *params, Cardinal *count)
{
  if (!count || *count != 1)
    return;
  static XrmQuark open = 0, print, del, add;
  if (!open) {
    open = XrmStringToQuark("EVENT_OPEN");
    print = XrmStringToQuark("EVENT_PRINT");
    del = XrmStringToQuark("EVENT_DELETE");
    add = XrmStringToQuark("EVENT_NEW");
  }
  const XrmQuark q = XrmStringToQuark(params[0]);
  if (q == open) {
    if (!mEditFieldOpen || (mEditRect && mEditRect->GetEvent()))
      CmdOpen();
  } else if (q == print) {
    if (mCanPrint)
      CmdPrint();
  } else if (q == del) {
    if (mCanDelete)
      CmdDelete();
  } else if (q == add) {
    if (mWindow)
      mWindow->CreateNewEntry(0, 0, CAgendaWindow::kKindMeeting);
  }
}

U16 CAgendaView::FindHelpContext(XEvent *event)
{
  if (!event)
    return 0;
  if (event->type == ButtonRelease) {
    const XPoint p = {(short)event->xbutton.x, (short)(event->xbutton.y + GetYOffset())};
    const XPoint wp = {(short)event->xbutton.x, (short)event->xbutton.y};
    int area = 0;
    VRX_ScheduleColumn *c = nullptr;
    return FindEventRect(p, area, c) || PtInCells(wp, mSelectedCells) ? 10315 : 0;
  }
  if (event->type == KeyPress)
    return mSlotSelected || IsNormalEvent() ? 10315 : 0;
  return 0;
}

VRX_Event *CAgendaView::GetSelectedEvent()
{
  return mSelectedRect ? mSelectedRect->GetEvent() : nullptr;
}

void CAgendaView::LoseFocus()
{
  DeselectEverything(1);
}

void CAgendaView::GetEventParameters(unsigned long &start, unsigned long &duration, VRX_String &, VRX_XItemMap &items)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v || mSelectedCells[3] == 0)
    return;
  U32 s = 0, d = 0;
  v->ColAndRowsToTimeAndDuration(mSelectedCells[0], mSelectedCells[1], (U16)(mSelectedCells[1] + mSelectedCells[3]),
                                 s, d);
  start = s;
  duration = d;
  if (!mBusyTimeView)
    return;
  OVIAPI_Item none;
  std::memset(&none, 0, sizeof none);
  if (mSelectedCells[2] < 2) {
    items.DeleteAll();
    if (VRX_ScheduleColumn *c = v->GetSchedColumn(mSelectedCells[0])) {
      items.Add(c->GetItemId(), none);
      if (!ItemIdxEqual(&c->GetItemId(), &mFrame.GetItemId()))
        items.Add(mFrame.GetItemId(), none);
    }
  } else {
    items.DeleteAll();
    AddMembers(items);
  }
}

void CAgendaView::AddMembers(VRX_XItemMap &items)
{
  // The members are the items of the columns (a group frame's members).
  OVIAPI_Item none;
  std::memset(&none, 0, sizeof none);
  U16 count = 0;
  VRX_ScheduleColumn **columns = GetSchedColumns(count);
  for (U16 i = 0; i < count; i++)
    if (!items.Contains(columns[i]->GetItemId()))
      items.Add(columns[i]->GetItemId(), none);
}
