// The grid widget: rows, cells, addressing, selection, input, scrolling,
// freezing and drawing.
#include <gtest/gtest.h>

#include "XmL.h"
#include "gui_env.h"

#include <Xm/Form.h>
#include <Xm/Text.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Event {
  std::string list;
  int reason;
  int rowType;
  int row;
  int column;
};

class GridTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    shell = gui::NewShell("grid", 300, 220);
    Arg a[3];
    XtSetArg(a[0], XmNcolumns, 2);
    XtSetArg(a[1], XmNwidth, 300);
    XtSetArg(a[2], XmNheight, 220);
    grid = XmLCreateGrid(shell, (char *)"grid", a, 3);
    XtManageChild(grid);
    XtVaSetValues(grid, XmNcellDefaults, True, XmNcolumnSizePolicy, XmCONSTANT, nullptr);
    XtVaSetValues(grid, XmNcolumn, 0, XmNcolumnWidth, 100, nullptr);
    XtVaSetValues(grid, XmNcolumn, 1, XmNcolumnWidth, 150, nullptr);
    for (const char *name : {(const char *)XmNselectCallback, (const char *)XmNdeselectCallback, (const char *)XmNactivateCallback})
      XtAddCallback(grid, name, Record, this);
  }
  static void Record(Widget, XtPointer client, XtPointer call)
  {
    GridTest *t = static_cast<GridTest *>(client);
    XmLGridCallbackStruct *cb = static_cast<XmLGridCallbackStruct *>(call);
    const char *list = cb->reason == XmCR_ACTIVATE ? "activate"
                       : cb->reason == XmCR_DESELECT_ROW ? "deselect"
                                                          : "select";
    t->events.push_back({list, cb->reason, cb->rowType, cb->row, cb->column});
  }
  /* Sixty rows, realized: the vertical bar, shown. */
  Widget RealizedWithBar()
  {
    Fill(60);
    Widget vsb = nullptr;
    XtVaGetValues(grid, XmNverticalScrollBar, &vsb, nullptr);
    gui::Realize(shell);
    return vsb;
  }
  void Fill(int n)
  {
    XtVaSetValues(grid, XmNlayoutFrozen, True, nullptr);
    XmLGridAddRows(grid, XmCONTENT, -1, n);
    for (int i = 0; i < n; i++) SetText(i, 0, "row " + std::to_string(i));
    XtVaSetValues(grid, XmNlayoutFrozen, False, nullptr);
  }
  void SetText(int row, int column, const std::string &text)
  {
    XmString s = XmStringCreateLocalized(const_cast<char *>(text.c_str()));
    XtVaSetValues(grid, XmNrow, row, XmNcolumn, column, XmNcellString, s, nullptr);
    XmStringFree(s);
  }
  std::string Text(unsigned char rowType, int row, int column)
  {
    XmString s = nullptr;
    XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, rowType, row), XmNcolumnPtr,
                  XmLGridGetColumn(grid, XmCONTENT, column), XmNcellString, &s, nullptr);
    if (!s) return "";
    char *text = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL);
    std::string r = text ? text : "";
    XtFree(text);
    XmStringFree(s);
    return r;
  }
  int Rows()
  {
    int n = -1;
    XtVaGetValues(grid, XmNrows, &n, nullptr);
    return n;
  }
  std::vector<int> Selected()
  {
    std::vector<int> rows(XmLGridGetSelectedRowCount(grid));
    if (!rows.empty()) XmLGridGetSelectedRows(grid, rows.data(), (int)rows.size());
    return rows;
  }
  int RowHeight(unsigned char type = XmCONTENT)
  {
    Dimension h = 0;
    XtVaGetValues(grid, XmNrowType, type, XmNrow, 0, XmNrowHeight, &h, nullptr);
    return h;
  }
  // The window point inside content row (as shown) and column.
  int Y(int shownRow) { return 2 + headingHeight + shownRow * RowHeight() + RowHeight() / 2; }
  int X(int column) { return column == 0 ? 50 : 170; }

  Widget shell = nullptr, grid = nullptr;
  std::vector<Event> events;
  int headingHeight = 0;
};

TEST_F(GridTest, ThousandsOfRowsFilledReadAndDeleted)
{
  Fill(5000);
  gui::Realize(shell);
  EXPECT_EQ(Rows(), 5000);
  EXPECT_EQ(Text(XmCONTENT, 4321, 0), "row 4321");
  EXPECT_EQ(Text(XmCONTENT, 4321, 1), "");
  XmLGridDeleteRows(grid, XmCONTENT, 10, 4000);
  EXPECT_EQ(Rows(), 1000);
  EXPECT_EQ(Text(XmCONTENT, 10, 0), "row 4010");
  XmLGridDeleteRows(grid, XmCONTENT, 990, 50);  // cut at the end
  EXPECT_EQ(Rows(), 990);
  XmLGridDeleteAllRows(grid, XmCONTENT);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(XmLGridGetRow(grid, XmCONTENT, 0), nullptr);
  gui::Flush();
}

TEST_F(GridTest, RowsInsertedInTheMiddleKeepTheirNeighbours)
{
  Fill(3);
  XmLGridAddRows(grid, XmCONTENT, 1, 2);
  SetText(1, 0, "new 1");
  XtVaSetValues(grid, XmNrow, 2, XmNrowUserData, (XtPointer)this, nullptr);
  EXPECT_EQ(Text(XmCONTENT, 0, 0), "row 0");
  EXPECT_EQ(Text(XmCONTENT, 1, 0), "new 1");
  EXPECT_EQ(Text(XmCONTENT, 3, 0), "row 1");
  XtPointer data = nullptr;
  XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, XmCONTENT, 2), XmNrowUserData, &data, nullptr);
  EXPECT_EQ(data, (XtPointer)this);
}

TEST_F(GridTest, SortedInsertionOfRandomTextsGivesAnOrderedGrid)
{
  // The list boxes insert each row where it keeps the grid sorted.
  srand(7);
  std::vector<std::string> shown;
  XtVaSetValues(grid, XmNlayoutFrozen, True, nullptr);
  for (int i = 0; i < 2000; i++) {
    std::string text = std::to_string(rand() % 100000);
    size_t at = std::upper_bound(shown.begin(), shown.end(), text) - shown.begin();
    XmLGridAddRows(grid, XmCONTENT, (int)at, 1);
    SetText((int)at, 0, text);
    shown.insert(shown.begin() + at, text);
  }
  XtVaSetValues(grid, XmNlayoutFrozen, False, nullptr);
  for (int i = 0; i < 2000; i += 97) EXPECT_EQ(Text(XmCONTENT, i, 0), shown[i]) << i;
}

TEST_F(GridTest, AddressingReachesTheNamedCells)
{
  XmLGridAddRows(grid, XmHEADING, -1, 2);
  Fill(3);
  Pixel red = gui::Color("red"), blue = gui::Color("blue");
  XtVaSetValues(grid, XmNrowType, XmHEADING, XmNrow, -1, XmNcellBackground, red, nullptr);
  XtVaSetValues(grid, XmNcolumn, 1, XmNcellBackground, blue, nullptr);
  struct Case {
    const char *name;
    unsigned char rowType;
    int row, column;
    Pixel want;
  } cases[] = {
      {"heading row 0 column 0", XmHEADING, 0, 0, red},
      {"heading row 1 column 1", XmHEADING, 1, 1, red},
      {"content column 1 all rows", XmCONTENT, 2, 1, blue},
      {"content column 0 untouched", XmCONTENT, 2, 0, 0},
  };
  Pixel background;
  XtVaGetValues(grid, XmNbackground, &background, nullptr);
  cases[3].want = background;
  for (const Case &c : cases) {
    Pixel got = 0;
    XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, c.rowType, c.row), XmNcolumnPtr,
                  XmLGridGetColumn(grid, XmCONTENT, c.column), XmNcellBackground, &got, nullptr);
    EXPECT_EQ(got, c.want) << c.name;
  }
}

TEST_F(GridTest, CellDefaultsApplyToCellsMadeAfterwards)
{
  Fill(1);
  XtVaSetValues(grid, XmNcellDefaults, True, XmNcolumnRangeStart, 0, XmNcolumnRangeEnd, 0, XmNcellType,
                XmPIXMAP_CELL, nullptr);
  XmLGridAddRows(grid, XmCONTENT, -1, 1);
  unsigned char old = 0, fresh = 0, other = 0;
  XtVaGetValues(grid, XmNrow, 0, XmNcolumn, 0, XmNcellType, &old, nullptr);
  XtVaGetValues(grid, XmNrow, 1, XmNcolumn, 0, XmNcellType, &fresh, nullptr);
  XtVaGetValues(grid, XmNrow, 1, XmNcolumn, 1, XmNcellType, &other, nullptr);
  EXPECT_EQ(old, XmSTRING_CELL);
  EXPECT_EQ(fresh, XmPIXMAP_CELL);
  EXPECT_EQ(other, XmSTRING_CELL);
}

TEST_F(GridTest, SetStringsFillsHeadingRowsThenCells)
{
  XmLGridAddRows(grid, XmHEADING, -1, 3);
  XmLGridSetStrings(grid, (char *)"VCal Items\n\nType|Title");
  EXPECT_EQ(Text(XmHEADING, 0, 0), "VCal Items");
  EXPECT_EQ(Text(XmHEADING, 1, 0), "");
  EXPECT_EQ(Text(XmHEADING, 2, 0), "Type");
  EXPECT_EQ(Text(XmHEADING, 2, 1), "Title");
}

TEST_F(GridTest, UserDataAndPixmapsOfCells)
{
  Fill(2);
  XtVaSetValues(grid, XmNrow, 1, XmNcolumn, 0, XmNcellUserData, (XtPointer)42, XmNcellPixmap, (Pixmap)5,
                XmNcellPixmapMask, (Pixmap)6, nullptr);
  XtPointer data = nullptr;
  Pixmap pixmap = 0, mask = 0;
  XtVaGetValues(grid, XmNrow, 1, XmNcolumn, 0, XmNcellUserData, &data, XmNcellPixmap, &pixmap, XmNcellPixmapMask,
                &mask, nullptr);
  EXPECT_EQ(data, (XtPointer)42);
  EXPECT_EQ(pixmap, 5u);
  EXPECT_EQ(mask, 6u);
  XtVaSetValues(grid, XmNrow, 1, XmNcolumn, 0, XmNcellPixmap, (Pixmap)XmUNSPECIFIED_PIXMAP, XmNcellPixmapMask,
                (Pixmap)XmUNSPECIFIED_PIXMAP, nullptr);
  XtVaGetValues(grid, XmNrow, 1, XmNcolumn, 0, XmNcellPixmap, &pixmap, nullptr);
  EXPECT_EQ(pixmap, (Pixmap)XmUNSPECIFIED_PIXMAP);
  XtVaGetValues(grid, XmNrow, 0, XmNcolumn, 0, XmNcellUserData, &data, nullptr);
  EXPECT_EQ(data, nullptr);
}

struct ClickCase {
  const char *name;
  unsigned char policy;
  std::vector<int> selected;    // after clicking row 2, Ctrl-clicking row 4, Shift-clicking row 6
  std::vector<int> reasons;     // of every callback in order
};

class GridPolicyTest : public GridTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(GridPolicyTest, ClicksSelectAccordingToThePolicy)
{
  const ClickCase &c = GetParam();
  Fill(10);
  XtVaSetValues(grid, XmNselectionPolicy, c.policy, XmNautoSelect, False, nullptr);
  XmLGridDeselectAllRows(grid, False);
  gui::Realize(shell);
  gui::Click(grid, X(0), Y(2));
  gui::Click(grid, X(0), Y(4), 1, ControlMask);
  gui::Click(grid, X(0), Y(6), 1, ShiftMask);
  EXPECT_EQ(Selected(), c.selected) << c.name;
  std::vector<int> reasons;
  for (const Event &e : events) reasons.push_back(e.reason);
  EXPECT_EQ(reasons, c.reasons) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Policies, GridPolicyTest,
    ::testing::Values(
        ClickCase{"none", XmSELECT_NONE, {}, {XmCR_SELECT_CELL, XmCR_SELECT_CELL, XmCR_SELECT_CELL}},
        ClickCase{"single", XmSELECT_SINGLE_ROW, {6},
                  {XmCR_SELECT_ROW, XmCR_DESELECT_ROW, XmCR_SELECT_ROW, XmCR_DESELECT_ROW, XmCR_SELECT_ROW}},
        ClickCase{"browse", XmSELECT_BROWSE_ROW, {6},
                  {XmCR_SELECT_ROW, XmCR_DESELECT_ROW, XmCR_SELECT_ROW, XmCR_DESELECT_ROW, XmCR_SELECT_ROW}},
        // Shift extends from the anchor that the Ctrl click moved to row 4.
        ClickCase{"multiple", XmSELECT_MULTIPLE_ROW, {4, 5, 6},
                  {XmCR_SELECT_ROW, XmCR_SELECT_ROW, XmCR_DESELECT_ROW, XmCR_SELECT_ROW, XmCR_SELECT_ROW}}),
    [](const ::testing::TestParamInfo<ClickCase> &info) { return std::string(info.param.name); });

TEST_F(GridTest, HeadingClickReportsTheCellAndADoubleClickActivates)
{
  XmLGridAddRows(grid, XmHEADING, -1, 1);
  headingHeight = RowHeight(XmHEADING);
  Fill(4);
  gui::Realize(shell);
  gui::Click(grid, X(1), 2 + headingHeight / 2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].reason, XmCR_SELECT_CELL);
  EXPECT_EQ(events[0].rowType, XmHEADING);
  EXPECT_EQ(events[0].column, 1);
  events.clear();
  Time t = gui::NextTime();
  gui::Click(grid, X(0), Y(3), 1, 0, t);
  gui::Click(grid, X(0), Y(3), 1, 0, t + 100);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().list, "activate");
  EXPECT_EQ(events.back().rowType, XmCONTENT);
  EXPECT_EQ(events.back().row, 3);
  // A second click after the multi-click time is a new selection click.
  events.clear();
  gui::Click(grid, X(0), Y(3), 1, 0, t + 100 + 10000);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].reason, XmCR_SELECT_ROW);
}

TEST_F(GridTest, ApiSelectionNotifiesOnlyWhenAsked)
{
  Fill(5);
  XtVaSetValues(grid, XmNselectionPolicy, XmSELECT_MULTIPLE_ROW, nullptr);
  XmLGridDeselectAllRows(grid, False);
  XmLGridSelectRow(grid, 1, False);
  XmLGridSelectRow(grid, 3, True);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].row, 3);
  int one[1];
  EXPECT_EQ(XmLGridGetSelectedRows(grid, one, 1), -1);  // two selected, room for one
  EXPECT_EQ(XmLGridGetSelectedRow(grid), 1);
  XmLGridSelectAllRows(grid, False);
  EXPECT_EQ(XmLGridGetSelectedRowCount(grid), 5);
  XmLGridDeselectAllRows(grid, True);
  EXPECT_EQ(XmLGridGetSelectedRowCount(grid), 0);
  EXPECT_EQ(events.size(), 6u);  // one select, five deselects
  EXPECT_EQ(XmLGridGetSelectedRow(grid), -1);
  XmLGridSelectRow(grid, 99, True);  // out of range: nothing
  EXPECT_EQ(XmLGridGetSelectedRowCount(grid), 0);
}

TEST_F(GridTest, BrowsePolicyWithAutoSelectSelectsTheFirstRow)
{
  Fill(3);
  EXPECT_EQ(Selected(), (std::vector<int>{0}));
  EXPECT_TRUE(events.empty());
  XmLGridSelectRow(grid, 2, True);  // browse: the others go
  EXPECT_EQ(Selected(), (std::vector<int>{2}));
  XtVaSetValues(grid, XmNselectionPolicy, XmSELECT_NONE, nullptr);
  EXPECT_EQ(XmLGridGetSelectedRowCount(grid), 0);
}

TEST_F(GridTest, TraverseKeysMoveTheSelectionAndScroll)
{
  Fill(200);
  gui::Realize(shell);
  Widget text = nullptr;
  XtVaGetValues(grid, XmNtextWidget, &text, nullptr);
  ASSERT_NE(text, nullptr);
  gui::Click(grid, X(0), Y(0));
  events.clear();
  gui::Key(text, "Down");
  gui::Key(text, "Down");
  EXPECT_EQ(Selected(), (std::vector<int>{2}));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3].reason, XmCR_SELECT_ROW);
  EXPECT_EQ(events[3].row, 2);
  String params[] = {(String) "TO_BOTTOM"};
  XtCallActionProc(grid, "XmLGridTraverse", nullptr, params, 1);
  gui::Flush();
  EXPECT_EQ(Selected(), (std::vector<int>{199}));
  EXPECT_TRUE(XmLGridRowIsVisible(grid, 199));
  EXPECT_FALSE(XmLGridRowIsVisible(grid, 0));
  int scroll = 0;
  XtVaGetValues(grid, XmNscrollRow, &scroll, nullptr);
  EXPECT_GT(scroll, 150);
  params[0] = (String) "TO_TOP";
  XtCallActionProc(text, "XmLGridTraverse", nullptr, params, 1);
  EXPECT_EQ(Selected(), (std::vector<int>{0}));
  EXPECT_TRUE(XmLGridRowIsVisible(grid, 0));
}

TEST_F(GridTest, ExtendKeysGrowAMultipleSelection)
{
  Fill(20);
  XtVaSetValues(grid, XmNselectionPolicy, XmSELECT_MULTIPLE_ROW, nullptr);
  gui::Realize(shell);
  gui::Click(grid, X(0), Y(3));
  String params[] = {(String) "EXTEND_DOWN"};
  XtCallActionProc(grid, "XmLGridTraverse", nullptr, params, 1);
  XtCallActionProc(grid, "XmLGridTraverse", nullptr, params, 1);
  EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5}));
  params[0] = (String) "PAGE_LEFT";  // only moves the focus column
  XtCallActionProc(grid, "XmLGridTraverse", nullptr, params, 1);
  EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5}));
  params[0] = (String) "DOWN";
  XtCallActionProc(grid, "XmLGridTraverse", nullptr, params, 1);
  EXPECT_EQ(Selected(), (std::vector<int>{6}));
  events.clear();
  XtCallActionProc(grid, "XmLGridActivate", nullptr, nullptr, 0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].list, "activate");
  EXPECT_EQ(events[0].row, 6);
}

TEST_F(GridTest, ScrollingMapsPointsToRowsAndShowsTheScrollBar)
{
  Fill(100);
  gui::Realize(shell);
  Widget vsb = nullptr;
  XtVaGetValues(grid, XmNverticalScrollBar, &vsb, nullptr);
  ASSERT_NE(vsb, nullptr);
  EXPECT_TRUE(XtIsManaged(vsb));
  XtVaSetValues(grid, XmNscrollRow, 40, nullptr);
  gui::Flush();
  unsigned char rowType = 0, columnType = 0;
  int row = -1, column = -1;
  ASSERT_EQ(XmLGridXYToRowColumn(grid, X(1), Y(2), &rowType, &row, &columnType, &column), 0);
  EXPECT_EQ(rowType, XmCONTENT);
  EXPECT_EQ(row, 42);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(XmLGridXYToRowColumn(grid, 280, Y(2), &rowType, &row, &columnType, &column), -1);  // right of the columns
  EXPECT_FALSE(XmLGridRowIsVisible(grid, 39));
  EXPECT_TRUE(XmLGridRowIsVisible(grid, 40));
  int value = -1;
  XtVaGetValues(vsb, XmNvalue, &value, nullptr);
  EXPECT_EQ(value, 40);
  XmLGridDeleteRows(grid, XmCONTENT, 5, 95);
  gui::Flush();
  EXPECT_FALSE(XtIsManaged(vsb));
  EXPECT_TRUE(XmLGridRowIsVisible(grid, 0));
}

TEST_F(GridTest, SpannedCellAnswersForTheCellsItCovers)
{
  XmLGridAddRows(grid, XmHEADING, -1, 1);
  headingHeight = RowHeight(XmHEADING);
  XtVaSetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, XmNcellColumnSpan, 1, nullptr);
  Fill(1);
  gui::Realize(shell);
  unsigned char rowType, columnType;
  int row, column;
  ASSERT_EQ(XmLGridXYToRowColumn(grid, X(1), 2 + headingHeight / 2, &rowType, &row, &columnType, &column), 0);
  EXPECT_EQ(rowType, XmHEADING);
  EXPECT_EQ(column, 0);
  ASSERT_EQ(XmLGridXYToRowColumn(grid, X(1), Y(0), &rowType, &row, &columnType, &column), 0);
  EXPECT_EQ(column, 1);
}

struct DrawCount {
  int cells = 0;
  int headingLast = 0;
};

void CountDraw(Widget, XtPointer client, XtPointer call)
{
  DrawCount *d = static_cast<DrawCount *>(client);
  XmLGridCallbackStruct *cb = static_cast<XmLGridCallbackStruct *>(call);
  EXPECT_EQ(cb->reason, XmCR_CELL_DRAW);
  ASSERT_NE(cb->drawInfo, nullptr);
  EXPECT_NE(cb->drawInfo->gc, nullptr);
  d->cells++;
  if (cb->rowType == XmHEADING && cb->column == 1) d->headingLast++;
}

TEST_F(GridTest, FrozenLayoutDrawsNothingUntilThawed)
{
  Pixel red = gui::Color("red");
  DrawCount count;
  XtAddCallback(grid, XmNcellDrawCallback, CountDraw, &count);
  XmLGridAddRows(grid, XmHEADING, -1, 1);
  headingHeight = RowHeight(XmHEADING);
  gui::Realize(shell);
  gui::Flush();
  count = DrawCount();
  XtVaSetValues(grid, XmNlayoutFrozen, True, nullptr);
  XmLGridAddRows(grid, XmCONTENT, -1, 3);
  XtVaSetValues(grid, XmNrow, 1, XmNcellBackground, red, nullptr);
  XmLGridRedrawAll(grid);
  gui::Flush();
  EXPECT_EQ(count.cells, 0);
  EXPECT_NE(gui::PixelAt(grid, X(0), Y(1)), red);
  XtVaSetValues(grid, XmNlayoutFrozen, False, nullptr);
  gui::Flush();
  EXPECT_EQ(gui::PixelAt(grid, X(0), Y(1)), red);
  EXPECT_EQ(gui::PixelAt(grid, X(1), Y(1)), red);
  EXPECT_GE(count.cells, 8);  // heading and three rows, two columns
  EXPECT_GE(count.headingLast, 1);
  Boolean frozen = True;
  XtVaGetValues(grid, XmNlayoutFrozen, &frozen, nullptr);
  EXPECT_FALSE(frozen);
}

TEST_F(GridTest, SelectedRowsAreDrawnInTheSelectColours)
{
  Pixel green = gui::Color("green");
  XtVaSetValues(grid, XmNselectBackground, green, XmNselectionPolicy, XmSELECT_MULTIPLE_ROW, nullptr);
  Fill(4);
  gui::Realize(shell);
  XmLGridSelectRow(grid, 2, False);
  gui::Flush();
  EXPECT_EQ(gui::PixelAt(grid, X(1), Y(2)), green);
  EXPECT_NE(gui::PixelAt(grid, X(1), Y(1)), green);
  XmLGridDeselectRow(grid, 2, False);
  gui::Flush();
  EXPECT_NE(gui::PixelAt(grid, X(1), Y(2)), green);
}

// A row cut by the bottom edge, redrawn alone, stays inside the shadow.
TEST_F(GridTest, ARowCutByTheBottomEdgeIsDrawnOnlyInsideTheArea)
{
  Pixel green = gui::Color("green");
  XtVaSetValues(grid, XmNselectBackground, green, XmNshadowThickness, 4, nullptr);
  Fill(60);
  gui::Realize(shell);
  gui::Flush();
  const int rh = RowHeight();
  ASSERT_GT(rh, 4);
  // Half of the last shown row lies past the area.
  XtVaSetValues(grid, XmNheight, (Dimension)(8 + 5 * rh + rh / 2), nullptr);
  gui::Flush();
  Dimension height = 0;
  XtVaGetValues(grid, XmNheight, &height, nullptr);
  ASSERT_EQ(height, 8 + 5 * rh + rh / 2);
  XmLGridSelectRow(grid, 5, False);
  gui::Flush();
  const int top = 4 + 5 * rh;
  EXPECT_EQ(gui::PixelAt(grid, X(1), top + 1), green) << "the row's shown part";
  for (int y = height - 4; y < height; y++) EXPECT_NE(gui::PixelAt(grid, X(1), y), green) << "the shadow at " << y;
}

void Edited(Widget, XtPointer client, XtPointer call)
{
  static_cast<std::vector<int> *>(client)->push_back(static_cast<XmLGridCallbackStruct *>(call)->reason);
}

TEST_F(GridTest, InPlaceEditWritesTheCell)
{
  Fill(3);
  std::vector<int> reasons;
  XtAddCallback(grid, XmNeditCallback, Edited, &reasons);
  gui::Realize(shell);
  ASSERT_EQ(XmLGridEditBegin(grid, False, 1, 1), 0);
  Widget text = nullptr;
  XtVaGetValues(grid, XmNtextWidget, &text, nullptr);
  XmTextSetString(text, (char *)"edited");
  XmLGridEditComplete(grid);
  EXPECT_EQ(Text(XmCONTENT, 1, 1), "edited");
  ASSERT_EQ(XmLGridEditBegin(grid, False, 2, 0), 0);
  XmTextSetString(text, (char *)"dropped");
  XmLGridEditCancel(grid);
  EXPECT_EQ(Text(XmCONTENT, 2, 0), "row 2");
  EXPECT_EQ(reasons, (std::vector<int>{XmCR_EDIT_BEGIN, XmCR_EDIT_COMPLETE, XmCR_EDIT_BEGIN, XmCR_EDIT_CANCEL}));
  EXPECT_EQ(XmLGridEditBegin(grid, False, 9, 0), -1);
}

TEST_F(GridTest, VariableSizePolicyFitsTheGridToItsCells)
{
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, gui::NewShell("fit", 400, 300), nullptr, 0);
  Widget heading = XtVaCreateManagedWidget("Grid1iTitle", xmlGridWidgetClass, form, XmNcolumns, 2,
                                           XmNhorizontalSizePolicy, XmVARIABLE, XmNverticalSizePolicy, XmVARIABLE,
                                           nullptr);
  XtVaSetValues(heading, XmNcolumn, 0, XmNcolumnWidth, 5, nullptr);
  XtVaSetValues(heading, XmNcolumn, 1, XmNcolumnWidth, 50, nullptr);
  XmLGridAddRows(heading, XmHEADING, -1, 3);
  gui::Realize(XtParent(form));
  gui::Flush();
  short cw, ch;
  XmLFontListGetDimensions(nullptr, &cw, &ch, True);
  EXPECT_EQ(cw, 0);
  XmFontList fonts = nullptr;
  XtVaGetValues(heading, XmNfontList, &fonts, nullptr);
  XmLFontListGetDimensions(fonts, &cw, &ch, True);
  EXPECT_GT(cw, 0);
  EXPECT_GT(ch, 0);
  Dimension width = 0, height = 0, rh = 0;
  XtVaGetValues(heading, XmNwidth, &width, XmNheight, &height, nullptr);
  XtVaGetValues(heading, XmNrowType, XmHEADING, XmNrow, 0, XmNrowHeight, &rh, nullptr);
  EXPECT_GE(width, 55 * cw);
  EXPECT_EQ(height, 3 * rh + 4);  // three rows and the shadow
}

TEST_F(GridTest, Screenshot)
{
  XtVaSetValues(grid, XmNselectionPolicy, XmSELECT_MULTIPLE_ROW, XmNshadowRegions, 0, nullptr);
  XmLGridAddRows(grid, XmHEADING, -1, 1);
  XmLGridSetStrings(grid, (char *)"Title|When");
  XtVaSetValues(grid, XmNrowType, XmHEADING, XmNrow, -1, XmNcellBackground, gui::Color("gray75"), nullptr);
  Fill(40);
  for (int i = 0; i < 40; i++) SetText(i, 1, std::to_string(9 + i % 8) + ":00");
  XmLGridSelectRow(grid, 2, False);
  XmLGridSelectRow(grid, 3, False);
  gui::Realize(shell);
  std::string path = gui::Screenshot(grid, "grid");
  if (path.empty()) GTEST_SKIP() << "HV_SCREENSHOT_DIR not set";
  SUCCEED() << path;
}

TEST_F(GridTest, DefaultsForEveryRowAndColumnAtOnce)
{
  // The calendar picker sizes its seven by seven cells in one call.
  XtVaSetValues(grid, XmNcolumns, 7, XmNshadowRegions, 0, nullptr);
  XmLGridAddRows(grid, XmCONTENT, -1, 7);
  XtVaSetValues(grid, XmNcellDefaults, True, XmNrow, -1, XmNrowType, XmCONTENT, XmNcolumnWidth, 30,
                XmNcolumnSizePolicy, XmCONSTANT, XmNrowHeight, 20, XmNrowSizePolicy, XmCONSTANT, nullptr);
  gui::Realize(shell);
  for (int r : {0, 6}) {
    Dimension h = 0;
    unsigned char policy = 9;
    XtVaGetValues(grid, XmNrow, r, XmNrowHeight, &h, XmNrowSizePolicy, &policy, nullptr);
    EXPECT_EQ(h, 20) << r;
    EXPECT_EQ(policy, XmCONSTANT) << r;
  }
  Dimension cw = 0;
  XtVaGetValues(grid, XmNcolumn, 6, XmNcolumnWidth, &cw, nullptr);
  EXPECT_EQ(cw, 30);
  unsigned char rowType, columnType;
  int row, column;
  ASSERT_EQ(XmLGridXYToRowColumn(grid, 7 * 30 - 1, 3 * 20 + 5, &rowType, &row, &columnType, &column), 0);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(column, 6);
  // Below the last row there is no cell: the list boxes see a double click there.
  EXPECT_EQ(XmLGridXYToRowColumn(grid, 10, 7 * 20 + 5, &rowType, &row, &columnType, &column), -1);
  XmLGridAddRows(grid, XmCONTENT, -1, 1);
  Dimension h = 0;
  XtVaGetValues(grid, XmNrow, 7, XmNrowHeight, &h, nullptr);
  EXPECT_EQ(h, 20);  // new rows take the default too
}

TEST_F(GridTest, NoteListLookKeepsTheCallersScrollBarPlace)
{
  XtVaSetValues(grid, XmNshadowRegions, 0, XmNborderWidth, 0, XmNscrollBarMargin, 0, XmNcolumns, 4,
                XmNhighlightThickness, 0, nullptr);
  XtVaSetValues(grid, XmNcellDefaults, True, XmNcolumnRangeStart, 0, XmNcolumnRangeEnd, 2, XmNcellType,
                XmPIXMAP_CELL, XmNcolumnSizePolicy, XmCONSTANT, nullptr);
  XmLGridAddRows(grid, XmHEADING, -1, 1);
  XtVaSetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, XmNcellType, XmSTRING_CELL, XmNcellColumnSpan,
                1, nullptr);
  Widget vsb = RealizedWithBar();
  ASSERT_TRUE(XtIsManaged(vsb));
  XtVaSetValues(vsb, XmNwidth, 16, XmNx, 300 - 16 + 2, nullptr);
  gui::Flush();
  XmLGridRedrawAll(grid);  // a layout after the caller's placement keeps it
  gui::Flush();
  Position x = 0;
  Dimension width = 0;
  XtVaGetValues(vsb, XmNx, &x, XmNwidth, &width, nullptr);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(x, 300 - 16 + 2);
  unsigned char type = 0;
  int span = -1;
  XtVaGetValues(grid, XmNrow, 3, XmNcolumn, 2, XmNcellType, &type, nullptr);
  XtVaGetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, XmNcellColumnSpan, &span, nullptr);
  EXPECT_EQ(type, XmPIXMAP_CELL);
  EXPECT_EQ(span, 1);
  int columns = 0;
  XtVaGetValues(grid, XmNcolumns, &columns, nullptr);
  EXPECT_EQ(columns, 4);
}

TEST_F(GridTest, VerticalBarRunsBesideTheContentRowsOnly)
{
  XtVaSetValues(grid, XmNshadowRegions, 0, nullptr);
  XmLGridAddRows(grid, XmHEADING, -1, 1);
  Widget vsb = RealizedWithBar();
  ASSERT_TRUE(XtIsManaged(vsb));
  Dimension heading = 0;
  XtVaGetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNrowHeight, &heading, nullptr);
  Position y = -1;
  XtVaGetValues(vsb, XmNy, &y, nullptr);
  EXPECT_EQ(y, (Position)heading);   // the heading row's right end stays free
}

TEST_F(GridTest, ScrollBarPlacedPastTheRightEdgeStaysThere)
{
  Widget vsb = RealizedWithBar();
  ASSERT_TRUE(XtIsManaged(vsb));
  // One pixel wide, one pixel right of the edge: no longer the bar's own place.
  XtVaSetValues(vsb, XmNwidth, 1, XmNx, 300 - 1 + 2, nullptr);
  gui::Flush();
  XmLGridRedrawAll(grid);
  gui::Flush();
  Position x = 0;
  XtVaGetValues(vsb, XmNx, &x, nullptr);
  EXPECT_EQ(x, 300 + 1);
}

void DeleteAllOnDeselect(Widget w, XtPointer, XtPointer) { XmLGridDeleteAllRows(w, XmCONTENT); }

TEST_F(GridTest, CallbackThatEmptiesTheGridDuringAClickIsSafe)
{
  Fill(5);
  gui::Realize(shell);
  XtAddCallback(grid, XmNdeselectCallback, DeleteAllOnDeselect, nullptr);
  gui::Click(grid, X(0), Y(3));  // deselects row 0, whose callback deletes every row
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(XmLGridGetSelectedRowCount(grid), 0);
  String down[] = {(String) "DOWN"};
  XtCallActionProc(grid, "XmLGridTraverse", nullptr, down, 1);  // nothing to move to
  XtCallActionProc(grid, "XmLGridActivate", nullptr, nullptr, 0);
  gui::Flush();
}

struct Painter {
  Pixmap pixmap = 0;
  int calls = 0;
  int row = -1, column = -1;
};

// Paints a picture with the helpers over the cell the grid has just drawn.
void PaintCell(Widget w, XtPointer client, XtPointer call)
{
  Painter *p = static_cast<Painter *>(client);
  XmLGridCallbackStruct *cb = static_cast<XmLGridCallbackStruct *>(call);
  if (cb->rowType != XmCONTENT || cb->row != 1 || cb->column != 2) return;
  p->calls++;
  XRectangle *rect = cb->drawInfo->cellRect;
  XmLPixmapDraw(w, p->pixmap, XmUNSPECIFIED_PIXMAP, 8, 8, XmALIGNMENT_LEFT, cb->drawInfo->gc, rect, cb->clipRect);
  XmString s = XmStringCreateLocalized((char *)"x");
  XmLStringDraw(w, s, XmSTRING_DIRECTION_L_TO_R, cb->drawInfo->fontList, XmALIGNMENT_RIGHT, cb->drawInfo->gc, rect,
                cb->clipRect);
  XmStringFree(s);
}

TEST_F(GridTest, AddedColumnAndCellDrawHelpers)
{
  Fill(3);
  XmLGridAddColumns(grid, XmCONTENT, -1, 1);
  XtVaSetValues(grid, XmNcolumn, 2, XmNcolumnWidth, 40, XmNcolumnSizePolicy, XmCONSTANT, XmNshadowRegions, 0, nullptr);
  int columns = 0;
  XtVaGetValues(grid, XmNcolumns, &columns, nullptr);
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(Text(XmCONTENT, 2, 0), "row 2");  // the old cells stay
  Painter p;
  Pixel red = gui::Color("red");
  p.pixmap = XCreatePixmap(gui::Dpy(), RootWindowOfScreen(XtScreen(grid)), 8, 8,
                           DefaultDepthOfScreen(XtScreen(grid)));
  XtAddCallback(grid, XmNcellDrawCallback, PaintCell, &p);
  gui::Realize(shell);
  GC gc = XCreateGC(gui::Dpy(), p.pixmap, 0, nullptr);
  XSetForeground(gui::Dpy(), gc, red);
  XFillRectangle(gui::Dpy(), p.pixmap, gc, 0, 0, 8, 8);
  XFreeGC(gui::Dpy(), gc);
  p.calls = 0;
  XmLGridRedrawCell(grid, XmCONTENT, 1, XmCONTENT, 2);
  gui::Flush();
  EXPECT_EQ(p.calls, 1);
  int cellTop = RowHeight() * 1;
  int cellMiddle = cellTop + RowHeight() / 2;
  EXPECT_EQ(gui::PixelAt(grid, 250 + 2 + 4, cellMiddle), red);  // left margin 2, inside the 8 pixels
  XmLGridRedrawCell(grid, XmCONTENT, 9, XmCONTENT, 2);  // no such row: nothing
  XmLGridRedrawRow(grid, XmCONTENT, 1);
  gui::Flush();
  EXPECT_EQ(p.calls, 2);
  XFreePixmap(gui::Dpy(), p.pixmap);
}

TEST_F(GridTest, ClickGivesTheGridTheKeyboardFocus)
{
  Fill(5);
  gui::Realize(shell);
  gui::Click(grid, X(0), Y(1));
  EXPECT_EQ(XmGetFocusWidget(grid), grid);
  ASSERT_EQ(XmLGridEditBegin(grid, False, 1, 0), 0);
  Widget text = nullptr;
  XtVaGetValues(grid, XmNtextWidget, &text, nullptr);
  EXPECT_EQ(XmGetFocusWidget(grid), text);
  XmLGridEditComplete(grid);
  EXPECT_EQ(XmGetFocusWidget(grid), grid);
}

TEST_F(GridTest, SelectActionParametersActAsModifiers)
{
  Fill(8);
  XtVaSetValues(grid, XmNselectionPolicy, XmSELECT_MULTIPLE_ROW, nullptr);
  gui::Realize(shell);
  XtOverrideTranslations(grid, XtParseTranslationTable("<Btn2Down>: XmLGridSelect(TOGGLE)\n"
                                                       "<Btn3Down>: XmLGridSelect(EXTEND)\n"));
  gui::Click(grid, X(0), Y(1));
  gui::Click(grid, X(0), Y(3), 2);
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
  gui::Click(grid, X(0), Y(5), 3);
  EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5}));
  gui::Click(grid, X(0), Y(3), 2);
  EXPECT_EQ(Selected(), (std::vector<int>{4, 5}));
}

TEST_F(GridTest, RowCountsAsResources)
{
  Widget heading = XtVaCreateWidget("Grid1iTitle", xmlGridWidgetClass, shell, XmNcolumns, 2, XmNheadingRows, 3,
                                    XmNrows, 2, nullptr);
  int rows = 0, headings = 0, columns = 0;
  XtVaGetValues(heading, XmNrows, &rows, XmNheadingRows, &headings, XmNcolumns, &columns, nullptr);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(headings, 3);
  EXPECT_EQ(columns, 2);
  XtVaSetValues(heading, XmNrows, 5, XmNheadingRows, 1, XmNcolumns, 3, nullptr);
  XtVaGetValues(heading, XmNrows, &rows, XmNheadingRows, &headings, XmNcolumns, &columns, nullptr);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(headings, 1);
  EXPECT_EQ(columns, 3);
  XtVaSetValues(heading, XmNrows, 0, nullptr);
  XtVaGetValues(heading, XmNrows, &rows, nullptr);
  EXPECT_EQ(rows, 0);
  XtDestroyWidget(heading);
}

/* A grid destroyed while an event is dispatched (Xt finishes the
** destruction once the dispatch is over) and an event loop run before that. */
struct GoingGrid {
  Widget grid;
  DrawCount *count;
  int drawnMeanwhile;
};

void DestroyAndPump(Widget, XtPointer client, XEvent *event, Boolean *)
{
  if (event->type != ClientMessage) return;
  GoingGrid *g = static_cast<GoingGrid *>(client);
  XmLGridAddRows(g->grid, XmCONTENT, -1, 2);   // drawn at the grid's next idle moment
  XtDestroyWidget(g->grid);
  const int before = g->count->cells;
  XtAppContext app = XtWidgetToApplicationContext(g->grid);
  for (int i = 0; i < 50 && XtAppPending(app); i++) XtAppProcessEvent(app, XtIMAll);
  g->drawnMeanwhile = g->count->cells - before;
}

TEST_F(GridTest, AGridOnItsWayOutDrawsNothingInALoopRunBeforeItIsGone)
{
  DrawCount count;
  XtAddCallback(grid, XmNcellDrawCallback, CountDraw, &count);
  XmLGridAddRows(grid, XmCONTENT, -1, 2);
  gui::Realize(shell);
  gui::Flush();
  ASSERT_GT(count.cells, 0);
  GoingGrid going = {grid, &count, -1};
  XtAddEventHandler(shell, NoEventMask, True, DestroyAndPump, &going);
  XClientMessageEvent message = {};
  message.type = ClientMessage;
  message.display = XtDisplay(shell);
  message.window = XtWindow(shell);
  message.message_type = XInternAtom(XtDisplay(shell), "HV_TEST", False);
  message.format = 32;
  XSendEvent(XtDisplay(shell), XtWindow(shell), False, NoEventMask, reinterpret_cast<XEvent *>(&message));
  gui::Flush();
  EXPECT_EQ(going.drawnMeanwhile, 0);
  XtRemoveEventHandler(shell, NoEventMask, True, DestroyAndPump, &going);
  grid = nullptr;
}

}  // namespace
namespace {

/* The keys the grid itself gets when it has the focus (not its text
** widget): Motif's manager puts its own bindings for the arrow keys there
** first, and the grid's must come over them. */
TEST_F(GridTest, KeysOnTheGridMoveTheSelectionAndActivate)
{
  Fill(20);
  XtVaSetValues(grid, XmNselectionPolicy, XmSELECT_MULTIPLE_ROW, nullptr);
  gui::Realize(shell);
  gui::Click(grid, X(0), Y(1));
  const struct Step {
    const char *key;
    unsigned state;
    std::vector<int> selected;
  } steps[] = {
      {"Down", 0, {2}}, {"Down", 0, {3}}, {"Up", 0, {2}}, {"Down", ShiftMask, {2, 3}},
      {"Home", 0, {0}}, {"End", 0, {19}}, {"Up", 0, {18}},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(std::string(s.key) + (s.state ? " with Shift" : ""));
    gui::Key(grid, s.key, s.state);
    EXPECT_EQ(Selected(), s.selected);
  }
  events.clear();
  gui::Key(grid, "Return");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].list, "activate");
  EXPECT_EQ(events[0].row, 18);
}

}  // namespace
