/* CMonthView: the month view of the month frame, the Motif part over the
** portable VRX_MonthView.
**
** Widgets (children of the frame's form):
**   CMonthView   scrolled window of the day names ("titles", the column
**                title view), scrolled with the grid
**   CMonthView   scrolled window of the week numbers: a drawing area
**                "drawingArea" of push buttons "CMonthView_titleLabel",
**                one per row; a press shows that week in the week view
**                (message 14 with the week's first date)
**   CMonthView   scrolled window of the grid (the base widget): a drawing
**                area "drawingArea" holding the day cells (CMonthDay)
**
** Every resize of the grid window lays the cells out evenly again (at
** least 30 x 30 pixels each, the grid scrolling when the window is
** smaller); a cell the user resizes changes its column and row only.
*/
#ifndef CMONTHVIEW_H
#define CMONTHVIEW_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <X11/Intrinsic.h>

#include <vector>

#include "BxUIComponent.h"
#include "CListener.h"
#include "VRX_MonthView.h"
#include "VRX_TicTac.h"

class CAgendaWindow;
class CColorTable;
class CColumnTitleView;
class CMonthDay;

class CMonthView : public BxUIComponent, public CBroadcaster, public VRX_MonthView {
public:
  enum { kMsgShowWeek = 14 };

  CMonthView(Widget parent, CAgendaWindow *window, VRX_MonthFrame &frame);
  ~CMonthView() override;
  const char *className() override { return "CMonthView"; }

  VRX_MonthDay *NewMonthDay(U16 row, U16 col, const VRX_Rect &rect) override;
  void DeleteMonthDay(VRX_MonthDay *day) override;
  /* Cells, titles and week numbers over the grid window's size. */
  void Initialise() override;
  void DoWeekTitlePress(Widget w, XtPointer client, XtPointer call);

  /* The cell's list keeps the view focus; the frame's focus date is its date. */
  void ChangeFocus(CMonthDay *day);
  void AdjustAfterCellResize(U16 row, U16 col, XRectangle rect);
  /* Every column and row the same size over the grid window. */
  void RestoreGrid(int reRead);
  void OnManage(int managed);
  void SetWeekTitleCaptions();
  void UpdateProfile(const char *, const char *) {}
  void RestoreFromProfileData() {}

  CAgendaWindow *GetWindow() const { return mWindow; }
  CMonthDay *GetCell(U16 row, U16 col) const { return row < kRows && col < kColumns ? mCells[row][col] : nullptr; }
  CMonthDay *GetFocusDay() const { return mFocusDay; }
  CColumnTitleView *GetTitleView() const { return mTitleView; }
  const std::vector<Widget> &GetWeekButtons() const { return mWeekButtons; }
  Widget GetGridWindow() const { return mGridWindow; }
  Widget GetGridArea() const { return mGridArea; }
  U16 GetAreaWidth() const { return mAreaWidth; }
  U16 GetAreaHeight() const { return mAreaHeight; }

private:
  void create(Widget parent);
  Widget NewScrolledWindow(Widget parent, int automaticBars);
  void SizeToFit(S32 growX, S32 growY);
  void SetTitleForeground();
  void AddWeekTitles();
  void RecalcWeekTitles();
  void FixTitlesScrollBar();
  typedef XRectangle Rects[kRows][kColumns];
  S32 ChangeColumn(Rects &rects, U16 col, S32 delta, int toFirst);
  S32 ChangeRow(Rects &rects, U16 row, S32 delta, int toFirst);
  void FixScrollBar(Widget bar, S32 delta);
  void DoNotify(XEvent *event);
  void DoScrollValueChanged(Widget w, XtPointer call);
  U16 Columns() const;
  U16 Rows() const;

  static void DoNotifyHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  static void DoScrollValueChangedCallback(Widget w, XtPointer client, XtPointer call);
  static void DoWeekTitlePressCallback(Widget w, XtPointer client, XtPointer call);
  static void DoContextHelpCallback(Widget w, XtPointer client, XtPointer call);

  CMonthDay *mCells[kRows][kColumns];
  CMonthDay *mFocusDay;
  CAgendaWindow *mWindow;
  CColorTable *mColorTable;
  VRX_TicTac mTicTac;
  Widget mTitleWindow, mTitleHScroll;
  CColumnTitleView *mTitleView;   // owned
  Widget mWeekWindow, mWeekArea, mWeekVScroll;
  Widget mGridWindow, mGridArea, mGridHScroll, mGridVScroll;
  std::vector<Widget> mWeekButtons;
  U16 mAreaWidth, mAreaHeight;
  U16 mWeekTitleWidth;
  U16 mWeekTitleOffset;
  XFontStruct *mFont;
  CMonthView *mSelf;
};

#endif
