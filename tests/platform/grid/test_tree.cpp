// The tree: levels, expand and collapse by the graphic and by resource,
// hidden rows skipped by hit tests and traversal, the expand box and the
// folder pictures of rows without their own; and a picture of it.
#include <gtest/gtest.h>

#include "XmL.h"
#include "gui_env.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TreeTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    shell = gui::NewShell("tree", 260, 200);
    tree = XtVaCreateManagedWidget("IntrayTree", xmlTreeWidgetClass, shell, XmNcolumns, 2, XmNwidth, 260,
                                   XmNheight, 200, XmNshadowRegions, 0, XmNautoSelect, False, nullptr);
    XtVaSetValues(tree, XmNcellDefaults, True, XmNcolumnSizePolicy, XmCONSTANT, nullptr);
    XtVaSetValues(tree, XmNcolumn, 0, XmNcolumnWidth, 180, nullptr);
    XtVaSetValues(tree, XmNcolumn, 1, XmNcolumnWidth, 60, nullptr);
    // 0 Inbox (open) / 1 a / 2 b (with a closed child 3 b1) / 4 Sent (closed) / 5 c
    Add(1, true, true, "Inbox");
    Add(2, false, false, "a");
    Add(2, true, false, "b");
    Add(3, false, false, "b1");
    Add(1, true, false, "Sent");
    Add(2, false, false, "c");
    XtAddCallback(tree, XmNexpandCallback, Record, &calls);
    XtAddCallback(tree, XmNcollapseCallback, Record, &calls);
    gui::Realize(shell);
  }
  void Add(int level, bool expands, bool expanded, const char *text)
  {
    XmString s = XmStringCreateLocalized(const_cast<char *>(text));
    XmLTreeAddRow(tree, level, expands, expanded, -1, XmUNSPECIFIED_PIXMAP, XmUNSPECIFIED_PIXMAP, s);
    XmStringFree(s);
  }
  static void Record(Widget, XtPointer client, XtPointer call)
  {
    XmLGridCallbackStruct *cb = static_cast<XmLGridCallbackStruct *>(call);
    static_cast<std::vector<std::pair<int, int>> *>(client)->push_back({cb->reason, cb->row});
  }
  int Height()
  {
    Dimension h = 0;
    XtVaGetValues(tree, XmNrow, 0, XmNrowHeight, &h, nullptr);
    return h;
  }
  // The row shown at the n-th line, or -1.
  int Shown(int n)
  {
    unsigned char rt, ct;
    int row = -1, column;
    if (XmLGridXYToRowColumn(tree, 100, n * Height() + Height() / 2, &rt, &row, &ct, &column) < 0) return -1;
    return row;
  }
  std::vector<int> Lines()
  {
    std::vector<int> rows;
    for (int n = 0; n < 6; n++) rows.push_back(Shown(n));
    return rows;
  }
  Widget shell = nullptr, tree = nullptr;
  std::vector<std::pair<int, int>> calls;
};

TEST_F(TreeTest, CollapsedRowsHideTheirDescendants)
{
  EXPECT_EQ(Lines(), (std::vector<int>{0, 1, 2, 4, -1, -1}));
  int rows = 0;
  XtVaGetValues(tree, XmNrows, &rows, nullptr);
  EXPECT_EQ(rows, 6);
  int level = -1;
  XtVaGetValues(tree, XmNrow, 3, XmNrowLevel, &level, nullptr);
  EXPECT_EQ(level, 3);
}

TEST_F(TreeTest, ClickOnTheGraphicCollapsesAndExpands)
{
  // Level 1 with a level spacing of 11: the graphic answers x 7 to 20.
  gui::Click(tree, 7 + 5, Height() / 2);
  gui::Flush();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(XmCR_COLLAPSE_ROW, 0));
  EXPECT_EQ(Lines(), (std::vector<int>{0, 4, -1, -1, -1, -1}));
  Boolean expanded = True;
  XtVaGetValues(tree, XmNrow, 0, XmNrowIsExpanded, &expanded, nullptr);
  EXPECT_FALSE(expanded);
  gui::Click(tree, 7 + 5, Height() + Height() / 2);  // Sent, now the second line
  gui::Flush();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], std::make_pair(XmCR_EXPAND_ROW, 4));
  EXPECT_EQ(Lines(), (std::vector<int>{0, 4, 5, -1, -1, -1}));
  EXPECT_EQ(XmLGridGetSelectedRowCount(tree), 0);  // the graphic selects nothing
}

/* The sign in the expand box shows on the cell's background, even in the
** colour of the widget's own background (the in-tray's look). */
TEST_F(TreeTest, TheExpandSignShowsOnTheCellsBackground)
{
  const Pixel grey = gui::Color("grey75"), white = gui::Color("white");
  XtVaSetValues(tree, XmNbackground, grey, XmNplusMinusColor, grey, nullptr);
  XtVaSetValues(tree, XmNcellDefaults, True, XmNcellBackground, white, nullptr);
  XtVaSetValues(tree, XmNrow, -1, XmNcolumn, -1, XmNcellBackground, white, nullptr);
  XmLGridRedrawAll(tree);
  gui::Flush();
  // Sent, a closed row of level 1 on the fourth line: its box from x 9.
  const int bx = 9, cy = 3 * Height() + Height() / 2, by = cy - 4;
  EXPECT_EQ(gui::PixelAt(tree, bx + 4, cy), grey) << "the sign";
  EXPECT_EQ(gui::PixelAt(tree, bx + 4, by + 3), grey) << "the plus's upright";
  EXPECT_EQ(gui::PixelAt(tree, bx + 1, by + 1), white) << "inside the box";
  EXPECT_EQ(gui::PixelAt(tree, bx + 2, by + 2), white) << "beside the sign";
}

/* Lines and sign in the cells' own background (the address book's look):
** the box and its sign take the cell's text colour, on a selected row the
** select colours', so what opens and closes always shows. */
TEST_F(TreeTest, ABoxInTheCellsBackgroundTakesTheTextColour)
{
  const Pixel white = gui::Color("white"), black = gui::Color("black");
  XtVaSetValues(tree, XmNconnectingLineColor, white, XmNplusMinusColor, white, XmNselectBackground, black,
                XmNselectForeground, white, nullptr);
  XtVaSetValues(tree, XmNrow, -1, XmNcolumn, -1, XmNcellBackground, white, XmNcellForeground, black, nullptr);
  XmLGridSelectRow(tree, 0, False);
  XmLGridRedrawAll(tree);
  gui::Flush();
  const struct {
    const char *row;
    int line;
    bool expanded;
    Pixel bg, fg;
  } cases[] = {{"Sent, closed", 3, false, white, black}, {"Inbox, open and selected", 0, true, black, white}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.row);
    // a row of level 1: its box from x 9, 9 pixels square round the row's middle
    const int bx = 9, cy = c.line * Height() + Height() / 2, by = cy - 4;
    EXPECT_EQ(gui::PixelAt(tree, bx, by + 4), c.fg) << "the box's left side";
    EXPECT_EQ(gui::PixelAt(tree, bx + 8, by + 4), c.fg) << "its right side";
    EXPECT_EQ(gui::PixelAt(tree, bx + 4, by), c.fg) << "its top";
    EXPECT_EQ(gui::PixelAt(tree, bx + 4, cy), c.fg) << "the sign";
    EXPECT_EQ(gui::PixelAt(tree, bx + 4, by + 3), c.expanded ? c.bg : c.fg) << "the plus's upright";
    EXPECT_EQ(gui::PixelAt(tree, bx + 1, by + 1), c.bg) << "inside the box";
  }
}

/* A row that expands and has no picture of its own shows the tree's folder,
** closed or open, in the cell's text colour where a picture would stand. */
TEST_F(TreeTest, ARowWithoutAPictureShowsTheTreesFolder)
{
  const Pixel white = gui::Color("white"), black = gui::Color("black");
  XtVaSetValues(tree, XmNrow, -1, XmNcolumn, -1, XmNcellBackground, white, XmNcellForeground, black, nullptr);
  XmLGridRedrawAll(tree);
  gui::Flush();
  // the picture's place: 16 pixels from x 2 * level * 11 + 3, in the row's
  // middle; a folder's bottom edge is a line across it (text has no such
  // run): 15 pixels closed, 13 open
  auto bottomRun = [&](int line, int level) {
    const XRectangle r{(short)(2 * level * 11 + 3), (short)(line * Height()), 16, (unsigned short)Height()};
    const std::vector<unsigned long> pixels = gui::Pixels(tree, r);
    int longest = 0;
    for (int y = 0; y < Height(); y++)
      for (int x = 0, run = 0; x < 16; x++) longest = std::max(longest, run = pixels[y * 16 + x] == black ? run + 1 : 0);
    return longest;
  };
  EXPECT_GE(bottomRun(0, 1), 13) << "Inbox, open: a folder";
  EXPECT_GE(bottomRun(3, 1), 13) << "Sent, closed: a folder";
  EXPECT_NE(bottomRun(0, 1), bottomRun(3, 1)) << "an open folder is not drawn as a closed one";
}

TEST_F(TreeTest, GraphicOfADeeperRowAnswersItsOwnRange)
{
  // Row 2 is at level 2: its graphic spans x 29 to 42.
  struct Case {
    const char *name;
    int x;
    bool toggles;
  } cases[] = {{"left of the graphic", 27, false}, {"first pixel", 29, true}, {"last pixel", 42, true},
               {"right of it", 45, false}};
  for (const Case &c : cases) {
    calls.clear();
    gui::Click(tree, c.x, 2 * Height() + Height() / 2);
    gui::Flush();
    EXPECT_EQ(calls.size(), c.toggles ? 1u : 0u) << c.name;
    if (c.toggles) XtVaSetValues(tree, XmNrow, 2, XmNrowIsExpanded, False, nullptr);  // back
  }
}

TEST_F(TreeTest, ResourceExpansionCallsNothingAndTraversalSkipsHiddenRows)
{
  XtVaSetValues(tree, XmNrow, 2, XmNrowIsExpanded, True, nullptr);
  gui::Flush();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Lines(), (std::vector<int>{0, 1, 2, 3, 4, -1}));
  XtVaSetValues(tree, XmNrow, 2, XmNrowIsExpanded, False, nullptr);
  XtVaSetValues(tree, XmNselectionPolicy, XmSELECT_BROWSE_ROW, nullptr);
  XmLGridSelectRow(tree, 2, False);
  XmLGridSetFocus(tree, 2, 0);
  String down[] = {(String) "DOWN"};
  XtCallActionProc(tree, "XmLGridTraverse", nullptr, down, 1);
  EXPECT_EQ(XmLGridGetSelectedRow(tree), 4);  // row 3 is hidden under b
}

// With nothing chosen and no row of the focus, the first Down chooses the
// first row shown, the next moves on from there; with a row of the focus
// the keys move from it, chosen or not.
TEST_F(TreeTest, TheFirstDownWithNothingChosenChoosesTheFirstRow)
{
  XtVaSetValues(tree, XmNselectionPolicy, XmSELECT_BROWSE_ROW, nullptr);
  struct Step {
    const char *name;
    bool deselect;
    int focus;   // -1: as it is
    const char *move;
    int chosen;
  } steps[] = {
      {"Down in the tree as it is made", false, -1, "DOWN", 0},
      {"Down again", false, -1, "DOWN", 1},
      {"Down, nothing chosen, the focus on b", true, 2, "DOWN", 4},   // past b1 under the closed b
      {"Up", false, -1, "UP", 2},
  };
  for (const Step &step : steps) {
    if (step.deselect) XmLGridDeselectAllRows(tree, False);
    if (step.focus >= 0) XmLGridSetFocus(tree, step.focus, 0);
    String move[] = {const_cast<String>(step.move)};
    XtCallActionProc(tree, "XmLGridTraverse", nullptr, move, 1);
    EXPECT_EQ(XmLGridGetSelectedRow(tree), step.chosen) << step.name;
  }
}

TEST_F(TreeTest, Screenshot)
{
  XtVaSetValues(tree, XmNrow, 4, XmNrowIsExpanded, True, nullptr);
  XmLGridSelectRow(tree, 1, False);
  gui::Flush();
  std::string path = gui::Screenshot(tree, "tree");
  if (path.empty()) GTEST_SKIP() << "HV_SCREENSHOT_DIR not set";
  SUCCEED() << path;
}

}  // namespace
