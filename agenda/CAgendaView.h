/* CAgendaView: the Motif widget of every time grid (day, week, group).
**
** WIDGETS
**   <name>            form, the component's base widget
**     scrolled_w      scrolled window, vertical bar only
**       drawing_a     VrxManager: the grid is painted here, input arrives here
**         agendaEditField  text field of in-place editing (unmanaged until used)
**       scrollbar     vertical; its value is the scroll position in pixels
**
** COORDINATES
**   Grid pixels are those of the logic view's transform; window y = grid y
**   - GetYOffset (the scroll-bar value). While DrawSelf paints into the
**   off-screen pixmap every drawing call subtracts (mOriginX, mOriginY).
**
** STATES
**   constructed (no graphics) -> Initialise (graphics, row heights) ->
**   InitColumnsAndRows (title views known; DrawSelf paints).
**   Interaction: idle; cells armed (button 1 on cells, scroll timer);
**   pending single click; pending move/stretch -> moving/stretching;
**   pending edit; editing (edit field open). A release returns to idle.
**
** BORROWED ENTRIES
**   mSelectedRect, mHoverRect, mEditRect, mToldRect and mSelectedRects point at
**   rectangles owned by the schedule columns. The logic view announces each
**   rectangle it removes (AboutToRemoveEventRect), and the view drops every
**   pointer to it then, so no timer or later event meets a freed one.
**
** The derived view supplies the logic view, its schedule columns and the
** colour-coding scheme (CAgendaGrid, CAgendaGrid.h, for the day and week
** logic). Every static callback, action, handler and timer catches the
** integer exceptions and reports them with VRX_Except.
*/
#ifndef CAGENDAVIEW_H
#define CAGENDAVIEW_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <X11/Intrinsic.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

#include "BxUIComponent.h"
#include "CAgendaObject.h"
#include "CBusyTimeView.h"
#include "CListener.h"
#include "CPopupOwner.h"
#include "VRX_AgendaView.h"
#include "VRX_String.h"

class CAgendaWindow;
class CArrows;
class CColorTable;
class CColumnTitleView;
class CFontTable;
class CIconTable;
class CRowTitleView;
class VRX_AgendaFrame;
class VRX_AgendaView;
class VRX_EventRect;
class VRX_ScheduleColumn;


class CAgendaView : public BxUIComponent, public CListener, public CBroadcaster, public CAgendaObject {
public:
  /* Hit areas: bit 0x20 a handle, 0x01 its top, 0x02 its bottom. */
  enum EArea { kAreaNone = 0, kAreaTopHandle = 0x21, kAreaBottomHandle = 0x22, kAreaBody = 0x40 };
  /* Cursors of mCursors. */
  enum { kCursorHandle, kCursorCells, kCursorReadOnly, kCursorMove, kCursorText, kCursorWatch, kCursorCount };
  enum { kRowHeightStates = 6, kDefaultRowHeightState = 2 };
  /* Messages: received 16, 17 row heights, 20 open column, 48, 49 cursors;
  ** sent 18, 19 spacing commands, 21 selection changed, 22 selection gone. */
  enum { kMsgLarger = 16, kMsgSmaller = 17, kMsgCanIncrease = 18, kMsgCanDecrease = 19, kMsgOpenColumn = 20,
         kMsgSelectionChanged = 21, kMsgSelectionGone = 22, kMsgBusy = 48, kMsgDefaultCursor = 49 };
  enum { kTooltipMs = 500, kScrollFirstMs = 100 };

  CAgendaView(const char *name, Widget parent, CAgendaWindow *window, VRX_AgendaFrame &frame,
              const VRX_String &profileName);
  ~CAgendaView() override;

  /* The actions of every time grid, once per application. */
  static void AddAppActions(XtAppContext context);
  /* The row-height state of a profile value ("%hd" in 0-5; else 2). */
  static U16 ParseRowHeightState(const char *value);
  /* The next button-1 press is a single click whatever came before. */
  static void ForgetLastClick() { sLastClickTime = 0; }
  /* Auto-scroll interval for a pointer d pixels outside the view. */
  static unsigned long AutoScrollInterval(S32 distance);
  /* The six handle rectangles of a box. */
  static void CalcHandleRects(const XRectangle &box, XRectangle handles[6]);
  /* Hit area of p against a box (0, top or bottom handle). */
  static int PointInHandle(const XPoint &p, const XRectangle &r);

  // ---- the four operations of the derived view ----
  virtual VRX_AgendaView *GetCCLView() = 0;
  virtual const VRX_AgendaView *GetCCLView() const = 0;
  virtual VRX_ScheduleColumn **GetSchedColumns(U16 &count) = 0;
  virtual S32 GetItemColorBy() = 0;

  // ---- geometry and state (time-grid widget) ----
  virtual void create(Widget parent);
  /* The form went: every widget field is cleared. */
  void widgetDestroyed() override;
  virtual void ChangeRowHeight(int larger);
  virtual void SetRowHeightState();
  virtual void OpenColumn(U16 column);
  virtual void ToggleShowIcons();
  virtual void UpdateProfile(const char *section, const char *profileName);
  void ListenToMessage(mID message, void *data) override;
  virtual S32 GetRowTitleWidth() const { return mTimeLabelWidth; }
  virtual S32 GetColumnTitleHeight() const;
  virtual S32 GetWidth() const;
  virtual S32 GetScrollbarWidth() const;
  virtual void SetScrollYPixel(S32 pixel);
  virtual S32 GetScrollYPixel() const;
  virtual S32 GetYOffset() const { return GetScrollYPixel(); }
  virtual S32 GetXIndent() const { return mXIndent; }
  virtual void SetXIndent(S32 pixels) { mXIndent = pixels; }
  virtual S32 GetHeight() const;
  virtual void Initialise(CRowTitleView *rowTitles);
  virtual void InitColumnsAndRows(CColumnTitleView *columnTitles, CRowTitleView *rowTitles, CBusyTimeView *busy,
                                  CArrows *arrows);
  /* The whole set-up once the drawing area is realized and the logic view
  ** initialised: Initialise, rows of the state's height, columns over the
  ** grid area, InitColumnsAndRows. What a frame calls after showing. */
  void SetUpGrid(CColumnTitleView *columnTitles, CRowTitleView *rowTitles, CBusyTimeView *busy, CArrows *arrows);
  virtual void ReinitColumnsAndRows();
  virtual void ReactToAgendaRefresh(int refresh, int unused = 0);
  virtual void ResizeImageToTransform();
  virtual void DisplayArrows();
  virtual VRX_EventRect *GetFirstSelectedEvent() const;
  S32 CalcSliderSize() const;
  S32 CalcScrollbarMinimum() const { return 0; }
  U32 CalcScrollbarMaximum() const;
  /* The scroll bar at the top, its range and steps for rows of that height. */
  void ResetScrollBar(S32 row);

  // ---- drawing ----
  virtual void DrawSelf(XRectangle r, S32 yOffset);
  /* The part cleared, then drawn (what an exposure asks for). */
  void DrawCleared(XRectangle r);
  virtual void CalcEventRect(const VRX_EventRect *rect, XRectangle &box) const;
  void InvalEvent(const VRX_EventRect *rect);
  void InvalSchedColumn(const VRX_ScheduleColumn *column);
  virtual void DeselectAllEvents(VRX_EventRect *keep, int redraw);
  virtual void DeselectAllCells(int redraw);
  virtual void DeselectEverything(int redraw);
  void HighlightCells(const U16 cells[4]);
  void HighlightCells(const U16 cells[4], Region mask);
  virtual void HighlightAllCells(const U16 cells[4], Region mask);
  virtual void HighlightRows(U16 first, U16 last, Region mask);
  virtual Region CalcHighlightMask();
  virtual Region CalcHighlightMask(U16 first, U16 end);
  Region CalcEventMask(U16 first, U16 end);
  virtual bool SectRect(const XRectangle &a, const XRectangle &b);
  virtual int RectInRect(const XRectangle &a, const XRectangle &b);
  virtual XRectangle IntersectRects(const XRectangle &a, const XRectangle &b);
  virtual bool PtInRect(const XPoint &p, const XRectangle &r) const;
  virtual bool PtInCells(const XPoint &p, const U16 cells[4]);
  void GetLocalEventRgn(const VRX_EventRect *rect, Region region);

  // ---- mouse, selection and keys ----
  virtual void HandleButtonDown(XButtonEvent *event);
  virtual void HandleButtonDoubleClick(XButtonEvent *event);
  virtual void HandleButtonUp(XButtonEvent *event);
  VRX_EventRect *FindEventRect(const XPoint &p, int &area, VRX_ScheduleColumn *&column) const;
  virtual bool PointInCurrentSelectedRect(XButtonEvent *event);
  void SelectEvent(VRX_EventRect *rect, int extend);
  void ExtendSelection(S32 x, S32 y);
  void DeselectCells(int redraw);
  virtual void HandleEventTraverse(int forward);
  void SelectWindowAndRevealEvent(VRX_EventRect *rect);
  virtual void ScrollToEvent(VRX_EventRect *rect, int flag = 0);
  U16 FindHelpContext(XEvent *event);
  VRX_Event *GetSelectedEvent() override;
  VRX_EventRect *GetSelectedEventRect() override { return mSelectedRect; }
  void LoseFocus() override;
  void GetEventParameters(unsigned long &start, unsigned long &duration, VRX_String &title,
                          VRX_XItemMap &items) override;
  virtual U16 CalcHour(U16 n) const { return (U16)((mTimeInterval * n) / 60); }
  virtual U16 CalcMin(U16 n) const { return (U16)((mTimeInterval * n) % 60); }

  // ---- drag, stretch, timers, tooltips ----
  virtual void ShowEventMoving(XMotionEvent *event, int area);
  virtual void ShowEventStretching(XMotionEvent *event, int area);
  void MoveEvent(VRX_Event *event, U32 utcStart, U32 duration);
  virtual void RefreshViews(int first, int wholeWidth);
  void ShowTooltip(const VRX_String &text);
  void TooltipText(VRX_EventRect *rect, VRX_String &text) const;
  void RemoveTooltip();
  virtual void DoScrollTimer();
  virtual void DoMovingTimer();
  virtual void DoStretchingTimer();
  virtual void DoOpenEditFieldTimer();
  virtual void DoTooltipTimer();
  virtual void DoDoubleClickTimer();

  // ---- in-place editing and entry commands ----
  virtual void OpenEditField(VRX_EventRect *rect);
  virtual void CloseEditField(int accept, int unused, int reselect, int hideOnly);
  virtual void RelocateEditField();
  virtual bool UploadNewEvent(VRX_EventRect *rect, const VRX_String &title);
  virtual bool IsOpenInWindow(VRX_EventRect *rect);
  void CmdDelete() override;
  /* The base's quick reply in the frame's context (a designate's answer
  ** for the agenda's owner), a refusal told over the grid. */
  void QuickReplySelection(int replied, int attending) override;
  void TellReplyRefused(const VRX_String &text) override;
  int CanCopy() override { return WithClipboard(CAgendaObject::CanCopy()); }
  int CanCut() override { return WithClipboard(CAgendaObject::CanCut()); }
  void CmdDuplicate() override;
  void CmdOpen() override;
  void CmdPrint() override;
  void CmdReschedule() override;

  // ---- what the logic view tells the widget ----
  /* Drops every borrowed pointer to the rectangle. */
  void EventRectRemoved(VRX_EventRect *rect);
  /* An entry changed in place (a re-read after its window's Update): drawn
  ** again, and told again when the status line tells of it. */
  void EventRectChanged(VRX_EventRect *rect);

  // ---- accessors (tests and frames) ----
  Widget GetDrawingArea() const { return mDrawingArea; }
  Widget GetScrollBar() const { return mScrollBar; }
  Widget GetEditField() const { return mEditField; }
  Widget GetTooltipShell() const { return mTooltipShell; }
  U16 GetRowHeightState() const { return mRowHeightState; }
  U16 GetRowHeight(U16 state) const { return state < kRowHeightStates ? mRowHeights[state] : 0; }
  const U16 *GetSelectedCells() const { return mSelectedCells; }
  VRX_EventRect *GetHoverRect() const { return mHoverRect; }
  VRX_EventRect *GetEditRect() const { return mEditRect; }
  const std::vector<VRX_EventRect *> &GetSelectedRects() const { return mSelectedRects; }
  int IsEditFieldOpen() const { return mEditFieldOpen; }
  int IsMoving() const { return mMoving; }
  int IsStretching() const { return mStretching; }
  int IsAutoScrollArmed() const { return mAutoScrollArmed; }
  U32 GetNewStart() const { return mNewStart; }
  U32 GetNewDuration() const { return mNewDuration; }
  const XRectangle &GetFeedbackRect() const { return mFeedbackRect; }
  XtIntervalId GetTimer(int which) const;   // 0 scroll .. 5 double click
  unsigned long GetLastScrollInterval() const { return mLastScrollInterval; }
  Cursor GetCurrentCursor() const { return mCurrentCursor; }
  /* The cursor, made at its first use once the view has its display; 0
  ** for another number. */
  Cursor GetCursor(int which);
  /* The cursors made so far. */
  int CountCursorsMade() const;
  XFontStruct *GetAgendaFont() const { return mAgendaFont; }
  CAgendaWindow *GetAgendaWindow() const { return mWindow; }
  /* The host through which the context menu finds the window. */
  CPopupHost *GetPopupHost() { return &mPopupHost; }
  VRX_AgendaFrame &GetFrame() const { return mFrame; }

  // ---- action members ----
  virtual void DoButtonClick(Widget w, XEvent *event, String *params, Cardinal *count);
  virtual void DoButtonRelease(Widget w, XEvent *event, String *params, Cardinal *count);
  virtual void DoKeyPress(Widget w, XEvent *event, String *params, Cardinal *count);
  virtual void DoTraverse(Widget w, XEvent *event, String *params, Cardinal *count);
  virtual void DoCmd(Widget w, XEvent *event, String *params, Cardinal *count);
  virtual void DoDeleteEntry(Widget w, XEvent *event, String *params, Cardinal *count);
  virtual void DoAcceptEditChanges(Widget w, XEvent *event, String *params, Cardinal *count);
  virtual void DoCancelEditChanges(Widget w, XEvent *event, String *params, Cardinal *count);

protected:
  // ---- event handlers ----
  virtual void DoExpose(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  virtual void DoGraphicsExpose(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  virtual void DoResize(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  virtual void DoMotion(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  virtual void DoLeaveNotify(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  virtual void DoScrolled(Widget w, XtPointer client, XtPointer call);

  // ---- drawing steps ----
  virtual void DrawGrid(U16 count, VRX_ScheduleColumn **columns, const XRectangle &r, S32 yOffset);
  virtual void DrawAllEvents(U16 count, VRX_ScheduleColumn **columns, const XRectangle &r, S32 yOffset,
                             const OVIAPI_xItemId &drawingItem);
  virtual void DrawEvent(VRX_EventRect *rect, const OVIAPI_xItemId &columnItem, const OVIAPI_xItemId &drawingItem,
                         int showIcons, int showLocation, int showTime, int showTitle, int showDetails,
                         const XRectangle &r, S32 yOffset);
  virtual void DrawEventIcons(VRX_Event *event, const XRectangle &r, XRectangle &box, int clip, S32 &leftWidth,
                              S32 &rightWidth, S32 &rowHeight, Pixel fill, U16 fillIndex, int timeOnly);
  virtual void DrawOneEventIcon(Pixmap pixmap, Pixmap mask, int draw, int fromRight, XRectangle &area,
                                S32 &rowHeight, Pixel fill, U16 fillIndex, U16 iconIndex);
  virtual Pixmap GetCachedIcon(Pixmap pixmap, Pixmap mask, Pixel fill, unsigned w, unsigned h, unsigned depth,
                               U16 iconIndex, U16 fillIndex);
  virtual void DrawEventText(const XRectangle &r, XRectangle text, int clip, VRX_String &str, U16 textIndex,
                             S32 leftWidth, S32 rightWidth, S32 rowHeight, S32 leftMargin);
  virtual void DrawEventHandles(VRX_EventRect *rect, const XRectangle &r, const XRectangle &box, int clip);
  /* The drawable painted now: the pixmap or the drawing area's window. */
  Drawable Target() const;
  void AddTimer(XtIntervalId &id, unsigned long ms, XtTimerCallbackProc proc);
  void RemoveTimer(XtIntervalId &id);
  void DefineCursor(Cursor cursor);
  /* The date of the time under an image point of a column; whether valid. */
  bool FocusOnPoint(VRX_ScheduleColumn *column, S32 imageY);
  void SetCommandFlags(int del, int dup, int open, int print, int resched, int cells);
  void BroadcastSelection();
  /* Any text on the status line; it then tells of no entry. */
  void SetStatusText(const VRX_String &text);
  /* The entry's time range and title (or that only its time may be seen)
  ** on the status line, until another text or the entry's removal clears it. */
  void TellEntryOnStatusLine(VRX_EventRect *rect);
  void SuspendRefresh(int suspend);
  void MakeNewEntryFromCells();
  /* The items of every column (the members of a group view). */
  void AddMembers(VRX_XItemMap &items);
  void CellsRect(const U16 cells[4], XRectangle &r) const;
  void ReleaseGraphics();
  /* The frame's columns that exist, for the column titles. */
  U16 TitleColumnCount() const;

  // ---- static trampolines ----
  static void DoExposeHandler(Widget, XtPointer, XEvent *, Boolean *);
  static void DoGraphicsExposeHandler(Widget, XtPointer, XEvent *, Boolean *);
  static void DoResizeHandler(Widget, XtPointer, XEvent *, Boolean *);
  static void DoMotionHandler(Widget, XtPointer, XEvent *, Boolean *);
  static void DoLeaveNotifyHandler(Widget, XtPointer, XEvent *, Boolean *);
  static void DoScrollValueChangedCallback(Widget, XtPointer, XtPointer);
  static void DoScrolledCallback(Widget, XtPointer, XtPointer);
  static void DoScrollTimerCallback(XtPointer, XtIntervalId *);
  static void DoMovingTimerCallback(XtPointer, XtIntervalId *);
  static void DoStretchingTimerCallback(XtPointer, XtIntervalId *);
  static void DoOpenEditFieldTimerCallback(XtPointer, XtIntervalId *);
  static void DoTooltipTimerCallback(XtPointer, XtIntervalId *);
  static void DoDoubleClickTimerCallback(XtPointer, XtIntervalId *);
  static void DoButtonClickActionProc(Widget, XEvent *, String *, Cardinal *);
  static void DoButtonReleaseActionProc(Widget, XEvent *, String *, Cardinal *);
  static void DoTraverseActionProc(Widget, XEvent *, String *, Cardinal *);
  static void DoAcceptEditChangesActionProc(Widget, XEvent *, String *, Cardinal *);
  static void DoCancelEditChangesActionProc(Widget, XEvent *, String *, Cardinal *);
  static void DoDeleteEntryActionProc(Widget, XEvent *, String *, Cardinal *);
  static void DoKeyPressActionProc(Widget, XEvent *, String *, Cardinal *);
  static void DoCmdActionProc(Widget, XEvent *, String *, Cardinal *);
  static CAgendaView *FromWidget(Widget w);

  static Time sLastClickTime;
  static int sLastClickX, sLastClickY;

  Display *mDisplay;               // of the widgets; outlives them
  Widget mForm;
  Widget mScrollBar;
  Widget mScrolledWindow;
  Widget mDrawingArea;
  Widget mEditField;
  Widget mTooltipShell;            // the tooltip on display, or null
  VRX_AgendaView *mCCLView;        // cached by Initialise
  CRowTitleView *mRowTitleView;    // borrowed
  CColumnTitleView *mColumnTitleView;   // borrowed, or null
  CBusyTimeView *mBusyTimeView;    // borrowed, or null
  CArrows *mArrows;                // borrowed, or null
  CAgendaWindow *mWindow;          // owning window, or null
  CPopupHost mPopupHost;           // its window: mWindow
  VRX_AgendaFrame &mFrame;
  VRX_EventRect *mEditRect;        // edited in place; DrawAllEvents skips it
  CColorTable *mColorTable;
  CFontTable *mFontTable;
  CIconTable *mIconTable;
  S32 mLastScrollValue;
  U16 mRowHeightState;             // 0-5
  U16 mRowHeights[kRowHeightStates];
  S32 mEditFieldInTitleArea;
  Cursor mCursors[kCursorCount];
  Pixmap mStipple;                 // 8 x 8 diagonal stripes
  S32 mInitialised;
  S32 mColumnsInitialised;
  S32 mNewRectRemoved;
  GC mMainGC;
  std::vector<GC> mItemGCs;        // one per item colour
  GC mHandleGC;
  GC mReadOnlyHandleGC;
  GC mHourLineGC;
  GC mGridLineGC;
  GC mHighlightGC;
  GC mFeedbackGC;
  GC mBackgroundGC;
  XFontStruct *mAgendaFont;        // font-table entry 1
  S32 mAutoScrollArmed;
  S32 mMoving;
  S32 mStretching;
  Cursor mCurrentCursor;
  S32 mBusy;                       // between messages 48 and 49
  U16 mLastExtendRow;
  int mStretchArea;
  U32 mNewStart;                   // local start of the feedback; 0 none
  U32 mNewDuration;
  U16 mExtendRow;
  U16 mExtendColumn;
  XRectangle mFeedbackRect;        // window pixels
  XPoint mFeedbackPoint;           // x -1: nothing drawn
  U16 mCurrentRow;
  U16 mCurrentColumn;
  XtIntervalId mScrollTimer;
  XtIntervalId mMovingTimer;
  XtIntervalId mStretchingTimer;
  XtIntervalId mOpenEditFieldTimer;
  XtIntervalId mTooltipTimer;
  XtIntervalId mDoubleClickTimer;
  unsigned long mLastScrollInterval;   // interval of the last re-armed scroll timer
  S32 mTimeLabelWidth;             // "12:00 am" in font 0 plus 20
  S32 mXIndent;
  U16 mTimeInterval;               // 30
  VRX_EventRect *mSelectedRect;
  VRX_EventRect *mHoverRect;
  VRX_EventRect *mToldRect;        // the entry the status line tells of
  std::vector<VRX_EventRect *> mSelectedRects;   // borrowed
  U16 mSelectedCells[4];           // first column, first row, column count, row count
  S32 mWholeRowSelection;
  S32 mEditFieldOpen;
  S32 mMouseDown;
  std::vector<Pixmap> mIconCache;  // icon index x item colours + item colour
  Pixmap mPixmap;
  S32 mDoubleBuffered;
  S32 mDrawingToPixmap;
  XRectangle mLastDrawnRect;
  S32 mOriginX;
  S32 mOriginY;
};

#endif
