/* The month view's widgets: the day-name and week-number strips, the grid
** of day cells, its layout, user resizing, scrolling and focus. */
#include "VRX_Database.h"

#include "CMonthView.h"

#include <Xm/DrawingA.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>

#include <stdio.h>

#include <algorithm>
#include <string>

#include "BxClosingShell.h"
#include "CAgendaWindow.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CColumnTitleView.h"
#include "CCommandHooks.h"
#include "CFontTable.h"
#include "CMenu.h"
#include "CMonthDay.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_MonthFrame.h"

namespace {
const char kModule[] = "CMonthView";
const U16 kMinCell = CMonthDay::kMinSize;

template <class F>
void Guard(F f)
{
  try {
    f();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

int ScrollValue(Widget bar, int &slider, int &inc, int &page, int &maximum, int &minimum)
{
  int value = 0;
  XtVaGetValues(bar, XmNvalue, &value, XmNsliderSize, &slider, XmNincrement, &inc, XmNpageIncrement, &page,
                XmNmaximum, &maximum, XmNminimum, &minimum, nullptr);
  return value;
}

/* The strip's bar at the grid bar's value (within the strip's own range). */
void FollowBar(Widget from, Widget to)
{
  if (!from || !to)
    return;
  int slider, inc, page, maximum, minimum;
  const int value = ScrollValue(from, slider, inc, page, maximum, minimum);
  int tSlider, tInc, tPage, tMax, tMin;
  ScrollValue(to, tSlider, tInc, tPage, tMax, tMin);
  const int v = std::max(tMin, std::min(value, tMax - tSlider));
  XmScrollBarSetValues(to, v, tSlider, tInc > 0 ? tInc : 1, tPage > 0 ? tPage : 1, True);
}
}  // namespace

CMonthView::CMonthView(Widget parent, CAgendaWindow *window, VRX_MonthFrame &frame)
    : BxUIComponent("CMonthView"), VRX_MonthView(frame), mFocusDay(nullptr), mWindow(window),
      mColorTable(nullptr), mTitleWindow(nullptr), mTitleHScroll(nullptr), mTitleView(nullptr),
      mWeekWindow(nullptr), mWeekArea(nullptr), mWeekVScroll(nullptr), mGridWindow(nullptr), mGridArea(nullptr),
      mGridHScroll(nullptr), mGridVScroll(nullptr), mAreaWidth(1), mAreaHeight(1), mWeekTitleWidth(24),
      mWeekTitleOffset(24), mFont(nullptr), mSelf(this)
{
  for (auto &row : mCells)
    for (CMonthDay *&c : row)
      c = nullptr;
  if (CApplication *app = CApplication::GetApp()) {
    mColorTable = app->GetColorTable();
    if (CFontTable *fonts = app->GetFontTable())
      mFont = fonts->FontNameToFontStruct(0);
  }
  if (mFont)
    mWeekTitleWidth = mWeekTitleOffset = (U16)(XTextWidth(mFont, "55", 2) + 10);
  if (mWindow)
    AddListener(mWindow);
  create(parent);
}

CMonthView::~CMonthView()
{
  mFocusDay = nullptr;
  DeleteMonthDays();
  delete mTitleView;
  mTitleView = nullptr;
  mWeekButtons.clear();
  // Left to a closing window's shell; else let go of by the form's other children first.
  for (Widget *w : {&mTitleWindow, &mWeekWindow})
    if (*w) {
      BxDestroyUnlessClosing(*w);
      *w = nullptr;
    }
}

Widget CMonthView::NewScrolledWindow(Widget parent, int automaticBars)
{
  return XtVaCreateWidget(_name, xmScrolledWindowWidgetClass, parent, XmNscrollingPolicy, XmAUTOMATIC,
                          XmNscrollBarDisplayPolicy, (int)(automaticBars ? (int)XmAS_NEEDED : (int)XmSTATIC),
                          XmNscrolledWindowMarginWidth, 0, XmNscrolledWindowMarginHeight, 0, XmNborderWidth, 0,
                          XmNshadowThickness, 0, XmNspacing, 0, nullptr);
}

void CMonthView::create(Widget parent)
{
  const Pixel grey = mColorTable ? mColorTable->CColorToPixel(7) : 0;
  const Pixel white = mColorTable ? mColorTable->CColorToPixel(5) : 0;

  // The day names over the grid's columns.
  mTitleWindow = NewScrolledWindow(parent, 0);
  XtVaSetValues(mTitleWindow, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 2, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, (int)mWeekTitleOffset + 3, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 0,
                XmNbottomAttachment, XmATTACH_NONE, nullptr);
  Widget vbar = nullptr;
  XtVaGetValues(mTitleWindow, XmNhorizontalScrollBar, &mTitleHScroll, XmNverticalScrollBar, &vbar, nullptr);
  if (vbar)
    XtUnmanageChild(vbar);
  if (mTitleHScroll)
    XtVaSetValues(mTitleHScroll, XmNbackground, grey, XmNheight, 1, nullptr);
  mTitleView = new CColumnTitleView("titles", mTitleWindow, mWindow, 0);
  XtVaSetValues(mTitleWindow, XmNworkWindow, mTitleView->baseWidget(), nullptr);

  // The week numbers down the left.
  mWeekWindow = NewScrolledWindow(parent, 0);
  XtVaSetValues(mWeekWindow, XmNwidth, (int)mWeekTitleWidth + 3, XmNbackground, grey, XmNtopAttachment,
                XmATTACH_WIDGET, XmNtopWidget, mTitleWindow, XmNtopOffset, 0, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 2, XmNrightAttachment, XmATTACH_NONE, nullptr);
  Widget hbar = nullptr;
  XtVaGetValues(mWeekWindow, XmNhorizontalScrollBar, &hbar, XmNverticalScrollBar, &mWeekVScroll, nullptr);
  if (hbar)
    XtUnmanageChild(hbar);
  if (mWeekVScroll)
    XtVaSetValues(mWeekVScroll, XmNbackground, grey, XmNwidth, 1, nullptr);
  mWeekArea = XtVaCreateWidget("drawingArea", xmDrawingAreaWidgetClass, mWeekWindow, XmNresizePolicy,
                               XmRESIZE_GROW, XmNmarginWidth, 0, XmNmarginHeight, 0, XmNbackground, grey,
                               XmNwidth, (int)mWeekTitleWidth, nullptr);
  XtVaSetValues(mWeekWindow, XmNworkWindow, mWeekArea, nullptr);

  // The grid of cells.
  mGridWindow = NewScrolledWindow(parent, 1);
  _w = mGridWindow;
  installDestroyHandler();
  XtVaSetValues(mGridWindow, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mTitleWindow, XmNleftAttachment,
                XmATTACH_WIDGET, XmNleftWidget, mWeekWindow, XmNrightAttachment, XmATTACH_FORM,
                XmNbottomAttachment, XmATTACH_FORM, XmNtopOffset, 0, XmNleftOffset, 0, XmNrightOffset, 0,
                XmNbottomOffset, 0, nullptr);
  mGridArea = XtVaCreateWidget("drawingArea", xmDrawingAreaWidgetClass, mGridWindow, XmNresizePolicy,
                               XmRESIZE_GROW, XmNmarginWidth, 0, XmNmarginHeight, 0, XmNbackground, white,
                               nullptr);
  XtVaSetValues(mGridWindow, XmNworkWindow, mGridArea, nullptr);
  XtVaGetValues(mGridWindow, XmNhorizontalScrollBar, &mGridHScroll, XmNverticalScrollBar, &mGridVScroll, nullptr);
  for (Widget bar : {mGridHScroll, mGridVScroll})
    if (bar) {
      XtAddCallback(bar, XmNvalueChangedCallback, DoScrollValueChangedCallback, this);
      XtAddCallback(bar, XmNdragCallback, DoScrollValueChangedCallback, this);
    }
  XtAddEventHandler(mGridWindow, StructureNotifyMask, False, DoNotifyHandler, this);
  XtAddCallback(mGridWindow, XmNhelpCallback, DoContextHelpCallback, this);
  XtManageChild(mTitleWindow);
  XtManageChild(mWeekWindow);
}

U16 CMonthView::Columns() const { return std::min<U16>(mFrame.GetColumnsMade(), kColumns); }
U16 CMonthView::Rows() const { return std::min<U16>(mFrame.GetRowsMade(), kRows); }

VRX_MonthDay *CMonthView::NewMonthDay(U16 row, U16 col, const VRX_Rect &rect)
{
  CMonthDay *day = new CMonthDay(mGridArea, this, mWindow, row, col, rect);
  mCells[row][col] = day;
  return day;
}

void CMonthView::DeleteMonthDay(VRX_MonthDay *day)
{
  for (auto &row : mCells)
    for (CMonthDay *&c : row)
      if (c && static_cast<VRX_MonthDay *>(c) == day) {
        if (mFocusDay == c)
          mFocusDay = nullptr;
        c = nullptr;
      }
  delete day;
}

void CMonthView::Initialise()
{
  mTicTac.Start();
  mTitleView->Initialise(this, mGridArea);
  const int titleHeight = mTitleView->GetTitleHeight();
  XtVaSetValues(mTitleWindow, XmNheight, titleHeight + 4, nullptr);
  XtVaSetValues(mTitleView->baseWidget(), XmNheight, titleHeight, nullptr);
  Dimension w = 0, h = 0;
  XtVaGetValues(mGridWindow, XmNwidth, &w, XmNheight, &h, nullptr);
  mAreaWidth = std::max<U16>(w, 1);
  mAreaHeight = std::max<U16>(h, 1);
  SizeToFit(0, 0);
  mTicTac.Next();
  VRX_MonthView::Initialise();
  mTicTac.Next();
  if (Columns())
    mTitleView->SetColumns(Columns(), &mFrame.GetColumn(0), 0);
  SetTitleForeground();
  AddWeekTitles();
  XtManageChild(mGridArea);
  XtManageChild(mWeekArea);
  mTicTac.Stop();
}

void CMonthView::SizeToFit(S32 growX, S32 growY)
{
  mAreaWidth = (U16)std::max<S32>(1, (S32)mAreaWidth + growX);
  mAreaHeight = (U16)std::max<S32>(1, (S32)mAreaHeight + growY);
  XtVaSetValues(mGridArea, XmNwidth, (Dimension)mAreaWidth, XmNheight, (Dimension)mAreaHeight, nullptr);
  if (mTitleView)
    XtVaSetValues(mTitleView->baseWidget(), XmNwidth, (Dimension)mAreaWidth, nullptr);
  XtVaSetValues(mWeekArea, XmNheight, (Dimension)mAreaHeight, nullptr);
}

void CMonthView::RestoreGrid(int reRead)
{
  mTicTac.Start();
  if (reRead) {
    Dimension w = 0, h = 0;
    XtVaGetValues(mGridWindow, XmNwidth, &w, XmNheight, &h, nullptr);
    mAreaWidth = std::max<U16>(w, 1);
    mAreaHeight = std::max<U16>(h, 1);
  }
  const U16 cols = Columns(), rows = Rows();
  if (!cols || !rows || cols > mAreaWidth || rows > mAreaHeight) {
    mTicTac.Stop();
    return;
  }
  U16 width = mAreaWidth / cols;
  if (width < kMinCell) {
    width = kMinCell;
    mAreaWidth = (U16)(cols * kMinCell);
  }
  U16 height = mAreaHeight / rows;
  if (height < kMinCell) {
    height = kMinCell;
    mAreaHeight = (U16)(rows * kMinCell);
  }
  for (U16 c = 0; c < cols; c++) {
    const S32 x = c * width;
    const U16 w = c + 1 == cols ? (U16)(mAreaWidth - x) : width;
    mFrame.GetColumn(c).SetLeft(x);
    mFrame.GetColumn(c).SetWidth(w);
    for (U16 r = 0; r < rows; r++)
      if (CMonthDay *cell = mCells[r][c]) {
        XRectangle rect = {(short)x, (short)(r * height), w, height};
        cell->SetGeometry(rect);
      }
    mTicTac.Next();
  }
  SizeToFit(0, 0);
  mTitleView->RecalcColumns(cols, &mFrame.GetColumn(0));
  RecalcWeekTitles();
  mTicTac.Stop();
}

// ---- one cell resized by the user ----

void CMonthView::FixScrollBar(Widget bar, S32 delta)
{
  if (!bar || !delta)
    return;
  int slider, inc, page, maximum, minimum;
  const int value = ScrollValue(bar, slider, inc, page, maximum, minimum);
  const int v = std::max(minimum, std::min(value + delta, maximum - slider));
  XmScrollBarSetValues(bar, v, slider, inc, page, True);
}

S32 CMonthView::ChangeColumn(Rects &rects, U16 col, S32 delta, int toFirst)
{
  const U16 cols = Columns(), rows = Rows();
  S32 result = delta, shift = 0;
  if (delta > 0) {
    SizeToFit(delta, 0);
    result = 0;
  } else {
    Dimension width = 0;
    XtVaGetValues(mGridWindow, XmNwidth, &width, nullptr);
    const S32 excess = (S32)mAreaWidth + delta - (S32)width;
    if (excess < 0) {
      const S32 slack = -excess;
      U16 target = (U16)(cols - 1);
      if (toFirst) {
        shift = slack;
        target = 0;
        for (U16 c = 1; c <= col && c < cols; c++)
          for (U16 r = 0; r < rows; r++)
            rects[r][c].x = (short)(rects[r][c].x + shift);
      }
      for (U16 r = 0; r < rows; r++)
        rects[r][target].width = (U16)std::max<S32>(1, rects[r][target].width + slack);
      result = delta + slack;
    }
  }
  for (U16 r = 0; r < rows; r++)
    rects[r][col].width = (U16)std::max<S32>(1, rects[r][col].width + delta);
  for (U16 c = col + 1; c < cols; c++)
    for (U16 r = 0; r < rows; r++)
      rects[r][c].x = (short)(rects[r][c].x + delta + shift);
  return result;
}

S32 CMonthView::ChangeRow(Rects &rects, U16 row, S32 delta, int toFirst)
{
  const U16 cols = Columns(), rows = Rows();
  S32 result = delta, shift = 0;
  if (delta > 0) {
    SizeToFit(0, delta);
    result = 0;
  } else {
    Dimension height = 0;
    XtVaGetValues(mGridWindow, XmNheight, &height, nullptr);
    const S32 excess = (S32)mAreaHeight + delta - (S32)height;
    if (excess < 0) {
      const S32 slack = -excess;
      U16 target = (U16)(rows - 1);
      if (toFirst) {
        shift = slack;
        target = 0;
        for (U16 r = 1; r <= row && r < rows; r++)
          for (U16 c = 0; c < cols; c++)
            rects[r][c].y = (short)(rects[r][c].y + shift);
      }
      for (U16 c = 0; c < cols; c++)
        rects[target][c].height = (U16)std::max<S32>(1, rects[target][c].height + slack);
      result = delta + slack;
    }
  }
  for (U16 c = 0; c < cols; c++)
    rects[row][c].height = (U16)std::max<S32>(1, rects[row][c].height + delta);
  for (U16 r = row + 1; r < rows; r++)
    for (U16 c = 0; c < cols; c++)
      rects[r][c].y = (short)(rects[r][c].y + delta + shift);
  return result;
}

void CMonthView::AdjustAfterCellResize(U16 row, U16 col, XRectangle R)
{
  CMonthDay *cell = GetCell(row, col);
  if (!cell)
    return;
  mTicTac.Start();
  const U16 cols = Columns(), rows = Rows();
  Rects rects;
  for (U16 r = 0; r < rows; r++)
    for (U16 c = 0; c < cols; c++)
      rects[r][c] = mCells[r][c] ? mCells[r][c]->GetRect() : XRectangle();
  const XRectangle C = cell->GetRect();
  const S32 shiftX = R.x - C.x - 5, shiftY = R.y - C.y - 5;
  const S32 growW = (S32)R.width - C.width + 10, growH = (S32)R.height - C.height + 10;
  S32 width = 0, height = 0;
  if (shiftX < 0) {
    width = ChangeColumn(rects, col, -shiftX, 0);
    FixScrollBar(mGridHScroll, -shiftX);
  } else if (shiftX > 0 && col > 0) {
    width = ChangeColumn(rects, col, growW, 1);
  } else if (growW > 0 || col + 1 != cols) {
    width = ChangeColumn(rects, col, growW, 0);
  }
  if (shiftY < 0) {
    height = ChangeRow(rects, row, -shiftY, 0);
    FixScrollBar(mGridVScroll, -shiftY);
  } else if (shiftY > 0 && row > 0) {
    height = ChangeRow(rects, row, growH, 1);
  } else if (growH > 0 || row + 1 != rows) {
    height = ChangeRow(rects, row, growH, 0);
  }
  for (U16 c = 0; c < cols; c++) {
    mFrame.GetColumn(c).SetLeft(rects[0][c].x);
    mFrame.GetColumn(c).SetWidth(rects[0][c].width);
    for (U16 r = 0; r < rows; r++)
      if (mCells[r][c])
        mCells[r][c]->SetGeometry(rects[r][c]);
  }
  SizeToFit(width, height);
  mTitleView->RecalcColumns(cols, &mFrame.GetColumn(0));
  RecalcWeekTitles();
  FixTitlesScrollBar();
  mTicTac.Stop();
}

// ---- scrolling ----

void CMonthView::DoScrollValueChanged(Widget w, XtPointer)
{
  if (w == mGridHScroll)
    FollowBar(mGridHScroll, mTitleHScroll);
  else if (w == mGridVScroll)
    FollowBar(mGridVScroll, mWeekVScroll);
}

void CMonthView::FixTitlesScrollBar()
{
  FollowBar(mGridHScroll, mTitleHScroll);
  FollowBar(mGridVScroll, mWeekVScroll);
}

void CMonthView::DoNotify(XEvent *event)
{
  if (!event || event->type != ConfigureNotify)
    return;
  mAreaWidth = (U16)std::max(100, event->xconfigure.width);
  mAreaHeight = (U16)std::max(100, event->xconfigure.height);
  RestoreGrid(0);
}

// ---- week numbers and day names ----

void CMonthView::SetTitleForeground()
{
  if (!mTitleView || !mColorTable)
    return;
  for (U16 c = 0; c < Columns(); c++)
    if (CMonthDay *cell = mCells[0][c])
      mTitleView->SetForeground(c, mColorTable->CColorToPixel(cell->IsOnWeekend() ? 21 : 4));
}

void CMonthView::AddWeekTitles()
{
  for (Widget b : mWeekButtons)
    XtDestroyWidget(b);
  mWeekButtons.clear();
  const std::string name = std::string(_name) + "_titleLabel";
  for (U16 r = 0; r < Rows(); r++) {
    CMonthDay *cell = mCells[r][0];
    const XRectangle rect = cell ? cell->GetRect() : XRectangle();
    Widget b = XtVaCreateManagedWidget(name.c_str(), xmPushButtonWidgetClass, mWeekArea, XmNx, 0, XmNy, rect.y,
                                       XmNheight, rect.height ? rect.height : 1, XmNwidth, (int)mWeekTitleWidth,
                                       XmNlabelType, XmSTRING, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                       XmNshadowThickness, 0, XmNhighlightThickness, 0, XmNrecomputeSize, False,
                                       nullptr);
    XtAddCallback(b, XmNactivateCallback, DoWeekTitlePressCallback, &mSelf);
    mWeekButtons.push_back(b);
  }
  SetWeekTitleCaptions();
}

void CMonthView::RecalcWeekTitles()
{
  for (U16 r = 0; r < mWeekButtons.size() && r < Rows(); r++)
    if (CMonthDay *cell = mCells[r][0])
      XtVaSetValues(mWeekButtons[r], XmNy, cell->GetRect().y, XmNheight, cell->GetRect().height, nullptr);
}

void CMonthView::SetWeekTitleCaptions()
{
  for (U16 r = 0; r < mWeekButtons.size(); r++) {
    MV_DATE d = mFrame.GetRangeStart();
    if (MV_DateOffset(&d, (S16)(7 * r)) != MV_OK)
      continue;
    char label[8];
    snprintf(label, sizeof label, "%u", (unsigned)GetWeekNumber(d));
    XmString s = XmStringCreateLocalized(label);
    XtVaSetValues(mWeekButtons[r], XmNlabelString, s, nullptr);
    XmStringFree(s);
  }
}

void CMonthView::DoWeekTitlePress(Widget w, XtPointer, XtPointer call)
{
  XmPushButtonCallbackStruct *cb = static_cast<XmPushButtonCallbackStruct *>(call);
  if (cb && cb->click_count != 1)
    return;
  for (U16 r = 0; r < mWeekButtons.size(); r++)
    if (mWeekButtons[r] == w) {
      MV_DATE d = mFrame.GetRangeStart();
      ERRCODE rc = MV_DateOffset(&d, (S16)(7 * r));
      if (rc != MV_OK)
        VRX_Except::ThrowServiceError(kModule, 110, rc);
      BroadcastMessage(kMsgShowWeek, &d);
      return;
    }
}

// ---- focus and sensitivity ----

void CMonthView::ChangeFocus(CMonthDay *day)
{
  if (mFocusDay && mFocusDay != day)
    mFocusDay->GetList()->ViewFocus(0);
  mFocusDay = day;
  if (day) {
    MV_DATE date = day->GetDate();
    mFrame.FocusOnDate(&date);
  }
}

void CMonthView::OnManage(int managed)
{
  for (auto &row : mCells)
    for (CMonthDay *c : row)
      if (c) {
        const int active = managed && MV_DateValid(c->GetDate());
        c->SetActive(active);
        if (active)
          c->GetList()->AdjustAfterResize();
      }
}

// ---- Xt entry points ----

void CMonthView::DoNotifyHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  Guard([&] { static_cast<CMonthView *>(client)->DoNotify(event); });
}

void CMonthView::DoScrollValueChangedCallback(Widget w, XtPointer client, XtPointer call)
{
  Guard([&] { static_cast<CMonthView *>(client)->DoScrollValueChanged(w, call); });
}

void CMonthView::DoWeekTitlePressCallback(Widget w, XtPointer client, XtPointer call)
{
  Guard([&] {
    CMonthView *view = *static_cast<CMonthView **>(client);
    view->DoWeekTitlePress(w, client, call);
  });
}

void CMonthView::DoContextHelpCallback(Widget, XtPointer client, XtPointer)
{
  Guard([&] {
    CMonthView *view = static_cast<CMonthView *>(client);
    if (view->mWindow)
      CMenu::GetHooks().ShowHelp(view->mWindow->GetShell(), 10154);
  });
}
