// What the grid draws, read back as pixels: pictures through their masks on
// every kind of row background, the tree's lines, copies that make no
// exposure events, rows scrolled into view, texts cut at a cell's edge, and
// the outline of the focus row.
#include <gtest/gtest.h>

#include "XmL.h"
#include "gui_env.h"

#include <Xm/ScrollBar.h>
#include <Xm/Xm.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A mask without symmetry, its first column and last row unset.
const int kIconWidth = 12, kIconHeight = 10;
bool MaskBit(int x, int y) { return (x * 3 + y * 5) % 7 < 3 && x != 0 && y != kIconHeight - 1; }

struct Icon {
  Pixmap picture = None, mask = None;
};

/* A picture of one colour (depth 1: all set, drawn in the foreground)
** through the mask. */
Icon MakeIcon(unsigned depth, Pixel colour)
{
  Display *d = gui::Dpy();
  Window root = DefaultRootWindow(d);
  Icon icon;
  icon.mask = XCreatePixmap(d, root, kIconWidth, kIconHeight, 1);
  GC bits = XCreateGC(d, icon.mask, 0, nullptr);
  XSetForeground(d, bits, 0);
  XFillRectangle(d, icon.mask, bits, 0, 0, kIconWidth, kIconHeight);
  XSetForeground(d, bits, 1);
  for (int y = 0; y < kIconHeight; y++)
    for (int x = 0; x < kIconWidth; x++)
      if (MaskBit(x, y)) XDrawPoint(d, icon.mask, bits, x, y);
  if (depth == 1) {
    icon.picture = XCreatePixmap(d, root, kIconWidth, kIconHeight, 1);
    XFillRectangle(d, icon.picture, bits, 0, 0, kIconWidth, kIconHeight);
  } else {
    icon.picture = XCreatePixmap(d, root, kIconWidth, kIconHeight, DefaultDepth(d, DefaultScreen(d)));
    GC gc = XCreateGC(d, icon.picture, 0, nullptr);
    XSetForeground(d, gc, colour);
    XFillRectangle(d, icon.picture, gc, 0, 0, kIconWidth, kIconHeight);
    XFreeGC(d, gc);
  }
  XFreeGC(d, bits);
  return icon;
}

void FreeIcon(const Icon &icon)
{
  XFreePixmap(gui::Dpy(), icon.picture);
  XFreePixmap(gui::Dpy(), icon.mask);
}

/* The icon's colour shows exactly where the mask is set, the background
** around it, within the rectangle. */
void ExpectIconOn(Widget w, const XRectangle &cell, Pixel colour, Pixel background)
{
  const std::vector<unsigned long> pixels = gui::Pixels(w, cell);
  ASSERT_EQ(pixels.size(), (size_t)cell.width * cell.height);
  int left = cell.width, top = cell.height;
  for (int y = 0; y < cell.height; y++)
    for (int x = 0; x < cell.width; x++)
      if (pixels[y * cell.width + x] == colour) left = std::min(left, x), top = std::min(top, y);
  ASSERT_LT(left, cell.width) << "the icon is drawn";
  int maskLeft = kIconWidth, maskTop = kIconHeight;
  for (int y = 0; y < kIconHeight; y++)
    for (int x = 0; x < kIconWidth; x++)
      if (MaskBit(x, y)) maskLeft = std::min(maskLeft, x), maskTop = std::min(maskTop, y);
  const int ox = left - maskLeft, oy = top - maskTop;
  ASSERT_GE(ox, 0);
  ASSERT_GE(oy, 0);
  int wrong = 0;
  for (int y = 0; y < kIconHeight && oy + y < cell.height; y++)
    for (int x = 0; x < kIconWidth && ox + x < cell.width; x++)
      wrong += pixels[(oy + y) * cell.width + ox + x] != (MaskBit(x, y) ? colour : background);
  EXPECT_EQ(wrong, 0) << "pixels of the icon's square other than the icon through its mask";
}

class GridDrawingTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    blank = gui::Color("white");
    other = gui::Color("light yellow");
    select = gui::Color("navy");
    selectText = gui::Color("green");
    text = gui::Color("blue");
    red = gui::Color("red");
  }
  /* A grid or a tree of rows of a row height, one icon column and one text column. */
  Widget Make(bool tree, int width, int height)
  {
    shell = gui::NewShell("drawing", width, height);
    grid = XtVaCreateManagedWidget(tree ? "tree" : "grid", tree ? xmlTreeWidgetClass : xmlGridWidgetClass, shell,
                                   XmNcolumns, 2, XmNwidth, width, XmNheight, height, XmNshadowThickness, 0,
                                   XmNshadowRegions, 0, XmNautoSelect, False, XmNselectionPolicy,
                                   XmSELECT_MULTIPLE_ROW, XmNblankBackground, blank, XmNselectBackground, select,
                                   XmNselectForeground, selectText, XmNlevelSpacing, 5, XmNconnectingLineColor,
                                   gui::Color("dark green"), nullptr);
    XtVaSetValues(grid, XmNcellDefaults, True, XmNcolumnSizePolicy, XmCONSTANT, XmNcellBackground, blank,
                  XmNcellForeground, text, nullptr);
    XtVaSetValues(grid, XmNcolumn, 0, XmNcolumnWidth, 90, nullptr);
    XtVaSetValues(grid, XmNcolumn, 1, XmNcolumnWidth, 80, nullptr);
    return grid;
  }
  int RowHeight()
  {
    Dimension h = 0;
    XtVaGetValues(grid, XmNrow, 0, XmNrowHeight, &h, nullptr);
    return h;
  }
  /* The first column's cell at the place, up to where a tree's text begins. */
  XRectangle Cell(int place) { return {0, (short)(place * RowHeight()), 28, (unsigned short)RowHeight()}; }

  Widget shell = nullptr, grid = nullptr;
  Pixel blank = 0, other = 0, select = 0, selectText = 0, text = 0, red = 0;
};

// The icon of a cell through its mask on the row's background: the blank
// one, another one and the selected row's, in a grid and in a tree's first
// column, of the screen's depth and of depth 1 (drawn in the text colour).
TEST_F(GridDrawingTest, IconsShowThroughTheirMasksOnTheRowsBackground)
{
  for (bool tree : {false, true})
    for (unsigned depth : {1u, 0u}) {
      SCOPED_TRACE(std::string(tree ? "tree" : "grid") + (depth == 1 ? ", depth 1" : ", screen depth"));
      Make(tree, 200, 120);
      const Icon icon = MakeIcon(depth, red);
      for (int row = 0; row < 4; row++) {
        XmString s = XmStringCreateLocalized(const_cast<char *>("name"));
        if (tree) {
          XmLTreeAddRow(grid, 1, False, False, -1, icon.picture, icon.mask, s);
        } else {
          XmLGridAddRows(grid, XmCONTENT, -1, 1);
          XmLGridSetCellPixmap(grid, XmCONTENT, row, 0, icon.picture, icon.mask, nullptr);
        }
        XmLGridSetCellString(grid, XmCONTENT, row, 1, s);
        XmStringFree(s);
      }
      // row 0 blank, row 1 of another colour, row 2 selected, row 3 blank again
      XtVaSetValues(grid, XmNrow, 1, XmNcolumn, -1, XmNcellBackground, other, nullptr);
      XmLGridSelectRow(grid, 2, False);
      gui::Realize(shell);
      XmLGridRedrawAll(grid);
      gui::Flush();
      const Pixel backgrounds[] = {blank, other, select, blank};
      for (int row = 0; row < 4; row++) {
        SCOPED_TRACE("row " + std::to_string(row));
        const Pixel colour = depth == 1 ? (row == 2 ? selectText : text) : red;
        ExpectIconOn(grid, Cell(row), colour, backgrounds[row]);
        // and the rest of the row on the same background
        for (int x : {27, 60, 100, 160})
          EXPECT_EQ(gui::PixelAt(grid, x, Cell(row).y + 1), backgrounds[row]) << "at x " << x;
      }
      FreeIcon(icon);
    }
}

void CountExposures(Widget, XtPointer client, XEvent *event, Boolean *)
{
  if (event->type == NoExpose || event->type == GraphicsExpose) ++*static_cast<int *>(client);
}

// Drawing icons asks the server for no GraphicsExpose or NoExpose event:
// each would come back to be handled.
TEST_F(GridDrawingTest, IconsMakeNoExposureEvents)
{
  Make(false, 200, 120);
  const Icon masked = MakeIcon(0, red), plain = MakeIcon(0, red);
  XmLGridAddRows(grid, XmCONTENT, -1, 4);
  for (int row = 0; row < 4; row++)
    XmLGridSetCellPixmap(grid, XmCONTENT, row, 0, masked.picture, row % 2 ? masked.mask : XmUNSPECIFIED_PIXMAP,
                         nullptr);
  int events = 0;
  XtAddEventHandler(grid, NoEventMask, True, CountExposures, &events);
  gui::Realize(shell);
  for (int i = 0; i < 3; i++) XmLGridRedrawAll(grid), gui::Flush();
  XSync(gui::Dpy(), False);
  gui::Flush();
  EXPECT_EQ(events, 0);
  ExpectIconOn(grid, Cell(1), red, blank);
  XtRemoveEventHandler(grid, NoEventMask, True, CountExposures, &events);
  FreeIcon(masked);
  FreeIcon(plain);
}

// Every picture of a scrolled tree (rows of other backgrounds, a selected
// row, icons, borders, lines of folders open and closed, the shadow around
// them, which a scroll leaves alone) is the one a full redraw of the same
// place draws on a window cleared to a colour of its own; the line down to a
// later sibling stays in its row.
TEST_F(GridDrawingTest, RowsScrolledIntoViewLookAsAFullRedrawDrawsThem)
{
  Make(true, 220, 160);
  const Pixel window = gui::Color("magenta"), line = gui::Color("dark green"), border = gui::Color("grey50");
  XtVaSetValues(grid, XmNbackground, window, XmNconnectingLineColor, line, XmNshadowThickness, 2, XmNshadowRegions,
                1, nullptr);
  const Icon icon = MakeIcon(0, red);
  for (int row = 0; row < 60; row++) {
    const bool folder = row % 12 == 0;
    XmString s = XmStringCreateLocalized(const_cast<char *>(("row " + std::to_string(row)).c_str()));
    XmLTreeAddRow(grid, folder ? 1 : 2, folder, row != 48, -1, icon.picture, icon.mask, s);
    XmStringFree(s);
    s = XmStringCreateLocalized(const_cast<char *>("company"));
    XmLGridSetCellString(grid, XmCONTENT, row, 1, s);
    XmStringFree(s);
  }
  XtVaSetValues(grid, XmNrow, -1, XmNcolumn, -1, XmNcellLeftBorderType, XmBORDER_LINE, XmNcellBottomBorderType,
                XmBORDER_LINE, XmNcellLeftBorderColor, border, XmNcellBottomBorderColor, border, nullptr);
  for (int row = 5; row < 60; row += 9)
    XtVaSetValues(grid, XmNrow, row, XmNcolumn, -1, XmNcellBackground, other, nullptr);
  for (int row : {3, 4, 20}) XmLGridSelectRow(grid, row, False);
  gui::Realize(shell);
  gui::Flush();
  // Row 0, an open folder of level 1, has its children below and a later
  // sibling: its line at x 7 runs down to its bottom border, not into row 1
  // (inside the shadow of 2).
  const int h = RowHeight();
  EXPECT_EQ(gui::PixelAt(grid, 2 + 7, 2 + h - 2), line);
  EXPECT_EQ(gui::PixelAt(grid, 2 + 7, 2 + h), blank);

  Widget bar = nullptr;
  XtVaGetValues(grid, XmNverticalScrollBar, &bar, nullptr);
  ASSERT_NE(bar, nullptr);
  Dimension width = 0, height = 0;
  XtVaGetValues(grid, XmNwidth, &width, XmNheight, &height, nullptr);
  const XRectangle all = {0, 0, width, height};
  int shown = 0;
  int maximum = 0;
  XtVaGetValues(bar, XmNmaximum, &maximum, nullptr);
  for (int value : {1, 2, 5, 13, 30, 31, 24, 0, 40}) {
    int now = 0, slider = 0, step = 0, page = 0;
    XmScrollBarGetValues(bar, &now, &slider, &step, &page);
    value = std::min(value, maximum - slider);
    SCOPED_TRACE("scrolled to " + std::to_string(value));
    XmScrollBarSetValues(bar, value, slider, step, page, True);
    gui::Flush();
    int scrollRow = -1;
    XtVaGetValues(grid, XmNscrollRow, &scrollRow, nullptr);
    EXPECT_EQ(scrollRow, value);
    const std::vector<unsigned long> scrolled = gui::Pixels(grid, all);
    XClearArea(gui::Dpy(), XtWindow(grid), 0, 0, 0, 0, True);
    XSync(gui::Dpy(), False);
    gui::Flush();
    const std::vector<unsigned long> redrawn = gui::Pixels(grid, all);
    ASSERT_FALSE(scrolled.empty());
    ASSERT_EQ(scrolled.size(), redrawn.size());
    size_t differ = 0;
    for (size_t i = 0; i < scrolled.size(); i++) differ += scrolled[i] != redrawn[i];
    EXPECT_EQ(differ, 0u) << "pixels unlike the full redraw's";
    shown += std::count(redrawn.begin(), redrawn.end(), (unsigned long)select) > 0;
  }
  EXPECT_GT(shown, 0) << "selected rows were among those drawn";
  // Lines in the rows' background colour show on the selected rows only
  // (rows 3 and 4, children of row 0: their line at x 17 on the select
  // background beside it).
  XtVaSetValues(grid, XmNscrollRow, 0, XmNconnectingLineColor, blank, nullptr);
  XmLGridRedrawAll(grid);
  gui::Flush();
  for (int row = 1; row < 6; row++) {
    SCOPED_TRACE("row " + std::to_string(row));
    const bool selected = row == 3 || row == 4;
    EXPECT_EQ(gui::PixelAt(grid, 2 + 17, 2 + row * h + 1), blank);
    EXPECT_EQ(gui::PixelAt(grid, 2 + 16, 2 + row * h + 1), selected ? select : row == 5 ? other : blank);
  }
  gui::Screenshot(grid, "grid_drawing_scrolled");
  FreeIcon(icon);
}

// A text wider than its cell shows as much of it as fits, from the cell's
// left whatever its alignment, with "..." after it (and no blank before the
// dots); one that fits is drawn as it is. Each case's row is drawn as the
// row below it, which holds the text expected, left aligned.
TEST_F(GridDrawingTest, ATextWiderThanItsCellEndsInDots)
{
  Make(false, 300, 200);
  const char *fontName = "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1";
  // kept loaded: the grid's texts keep its measures
  XFontStruct *font = XLoadQueryFont(gui::Dpy(), fontName);
  ASSERT_NE(font, nullptr) << fontName;
  Arg args[2];
  XtSetArg(args[0], XmNfontType, XmFONT_IS_FONT);
  XtSetArg(args[1], XmNfont, font);
  XmRendition rendition = XmRenditionCreate(grid, const_cast<char *>(XmFONTLIST_DEFAULT_TAG), args, 2);
  XmFontList fonts = XmRenderTableAddRenditions(nullptr, &rendition, 1, XmMERGE_REPLACE);
  XmRenditionFree(rendition);
  XtVaSetValues(grid, XmNfontList, fonts, nullptr);
  const int margin = 2, inner = 80 - 2 * margin;
  XtVaSetValues(grid, XmNcellDefaults, True, XmNcellMarginLeft, margin, XmNcellMarginRight, margin, nullptr);
  auto width = [&](const std::string &t) { return XTextWidth(font, t.c_str(), (int)t.size()); };
  // the longest start that "..." follows within the cell, its blanks dropped
  auto cut = [&](const std::string &t) {
    size_t n = t.size();
    while (n > 0 && width(t.substr(0, n)) + width("...") > inner) n--;
    while (n > 0 && t[n - 1] == ' ') n--;
    return t.substr(0, n) + "...";
  };
  struct Case {
    const char *text;
    unsigned char alignment;
    bool fits;
  };
  const Case cases[] = {
      {"Renew the parking permit", XmALIGNMENT_LEFT, false},
      {"Renew the parking permit", XmALIGNMENT_CENTER, false},
      {"Renew the parking permit", XmALIGNMENT_RIGHT, false},
      {"Water the plants every day", XmALIGNMENT_LEFT, false},
      {"Renew", XmALIGNMENT_LEFT, true},
  };
  const int count = (int)(sizeof cases / sizeof cases[0]);
  XmLGridAddRows(grid, XmCONTENT, -1, 2 * count);
  for (int i = 0; i < count; i++) {
    ASSERT_EQ(width(cases[i].text) <= inner, cases[i].fits) << cases[i].text;
    const std::string expected = cases[i].fits ? cases[i].text : cut(cases[i].text);
    ASSERT_LE(width(expected), inner) << expected;
    XmString s = XmStringCreate(const_cast<char *>(cases[i].text), const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
    XmLGridSetCellString(grid, XmCONTENT, 2 * i, 1, s);
    XmStringFree(s);
    s = XmStringCreate(const_cast<char *>(expected.c_str()), const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
    XmLGridSetCellString(grid, XmCONTENT, 2 * i + 1, 1, s);
    XmStringFree(s);
    XtVaSetValues(grid, XmNrow, 2 * i, XmNcolumn, 1, XmNcellAlignment, cases[i].alignment, nullptr);
    XtVaSetValues(grid, XmNrow, 2 * i + 1, XmNcolumn, 1, XmNcellAlignment, XmALIGNMENT_LEFT, nullptr);
  }
  gui::Realize(shell);
  gui::Flush();
  const int h = RowHeight();
  for (int i = 0; i < count; i++) {
    SCOPED_TRACE(std::string(cases[i].text) + ", alignment " + std::to_string(cases[i].alignment));
    const XRectangle shown = {90, (short)(2 * i * h), 80, (unsigned short)h};
    const XRectangle below = {90, (short)((2 * i + 1) * h), 80, (unsigned short)h};
    const std::vector<unsigned long> a = gui::Pixels(grid, shown), b = gui::Pixels(grid, below);
    ASSERT_FALSE(a.empty());
    EXPECT_NE(std::count(a.begin(), a.end(), (unsigned long)text), 0) << "the text is drawn";
    EXPECT_EQ(a, b) << "drawn unlike the text expected";
  }
  gui::Screenshot(grid, "grid_drawing_cut_texts");
  XmRenderTableFree(fonts);
}

}  // namespace

namespace {

// A grid that highlights whole rows outlines the focus row once, around the
// row: its top and bottom across every column, its ends at the first
// column's left and the last column's right, no line where one cell meets
// the next (a box per cell showed empty cells as empty boxes).
TEST_F(GridDrawingTest, TheFocusRowIsOutlinedOnceAroundTheRow)
{
  Make(false, 200, 100);
  XtVaSetValues(grid, XmNhighlightRowMode, True, XmNhighlightColor, red, nullptr);
  XmLGridAddRows(grid, XmCONTENT, -1, 3);
  XmString s = XmStringCreateLocalized(const_cast<char *>("text"));
  XmLGridSetCellString(grid, XmCONTENT, 1, 1, s);
  XmStringFree(s);
  gui::Realize(shell);
  XmLGridSetFocus(grid, 1, 0);
  String in = const_cast<char *>("IN");
  XtCallActionProc(grid, "XmLGridFocus", nullptr, &in, 1);
  gui::Flush();
  const int h = RowHeight(), top = h, bottom = 2 * h - 1;
  // the first column is 90 wide, the second 80: the row ends at x 169
  for (int x : {0, 45, 89, 90, 130, 169}) {
    EXPECT_EQ(gui::PixelAt(grid, x, top), red) << "top at x " << x;
    EXPECT_EQ(gui::PixelAt(grid, x, bottom), red) << "bottom at x " << x;
  }
  for (int x : {0, 169}) EXPECT_EQ(gui::PixelAt(grid, x, top + h / 2), red) << "end at x " << x;
  // where the cells meet the row looks as the row below it
  for (int x : {89, 90})
    EXPECT_EQ(gui::PixelAt(grid, x, top + h / 2), gui::PixelAt(grid, x, 2 * h + h / 2)) << "where the cells meet, x " << x;
  // the other rows are not outlined
  EXPECT_NE(gui::PixelAt(grid, 0, h / 2), red);
  EXPECT_NE(gui::PixelAt(grid, 0, 2 * h + h / 2), red);
}

}  // namespace
