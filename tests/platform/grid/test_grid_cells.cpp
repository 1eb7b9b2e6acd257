// The grid's direct cell access, its measured texts and what it draws when
// cells change after being drawn or come into view.
#include <gtest/gtest.h>

#include "XmL.h"
#include "gui_env.h"

#include <Xm/Xm.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

namespace {

XmString Str(const char *text) { return XmStringCreateLocalized(const_cast<char *>(text)); }

std::string Unparse(XmString s)
{
  if (!s) return "(null)";
  char *text = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL);
  std::string r = text ? text : "";
  XtFree(text);
  return r;
}

class GridCellsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    shell = gui::NewShell("cells", 320, 240);
    Arg a[3];
    XtSetArg(a[0], XmNcolumns, 2);
    XtSetArg(a[1], XmNwidth, 320);
    XtSetArg(a[2], XmNheight, 240);
    grid = XmLCreateGrid(shell, (char *)"grid", a, 3);
    XtManageChild(grid);
    XtVaSetValues(grid, XmNcellDefaults, True, XmNcolumnSizePolicy, XmCONSTANT, nullptr);
    // No selection and no shadow: rows alike but for their texts, from y 0.
    XtVaSetValues(grid, XmNselectionPolicy, XmSELECT_NONE, XmNshadowThickness, 0, XmNshadowRegions, 0, nullptr);
    XtVaSetValues(grid, XmNcolumn, 0, XmNcolumnWidth, 120, nullptr);
    XtVaSetValues(grid, XmNcolumn, 1, XmNcolumnWidth, 150, nullptr);
  }
  void SetText(int row, int column, const char *text)
  {
    XmString s = Str(text);
    XmLGridSetCellString(grid, XmCONTENT, row, column, s);
    XmStringFree(s);
  }
  int RowHeight()
  {
    Dimension h = 0;
    XtVaGetValues(grid, XmNrow, 0, XmNrowHeight, &h, nullptr);
    return h;
  }
  /* The cell of column 0 of the content row shown at place (no heading rows). */
  XRectangle Cell(int place) { return {0, (short)(place * RowHeight()), 120, (unsigned short)RowHeight()}; }
  /* A font list of the fonts and their tags; null when one does not load. */
  static XmFontList Fonts(std::initializer_list<std::pair<const char *, const char *>> fonts)
  {
    XmFontList list = nullptr;
    for (const auto &f : fonts) {
      XmFontListEntry e = XmFontListEntryLoad(gui::Dpy(), const_cast<char *>(f.first), XmFONT_IS_FONT,
                                              const_cast<char *>(f.second));
      if (!e) {
        if (list) XmFontListFree(list);
        return nullptr;
      }
      list = XmFontListAppendEntry(list, e);
      XmFontListEntryFree(&e);
    }
    return list;
  }
  XmFontList Fonts()
  {
    XmFontList f = nullptr;
    XtVaGetValues(grid, XmNfontList, &f, nullptr);
    return f;
  }

  Widget shell = nullptr, grid = nullptr;
};

TEST_F(GridCellsTest, DirectAccessAgreesWithTheResources)
{
  XmLGridAddRows(grid, XmHEADING, -1, 1);
  XmLGridAddRows(grid, XmCONTENT, -1, 3);
  EXPECT_EQ(XmLGridGetRowCount(grid, XmCONTENT), 3);
  EXPECT_EQ(XmLGridGetRowCount(grid, XmHEADING), 1);
  EXPECT_EQ(XmLGridGetRowCount(grid, XmALL_TYPES), 4);
  EXPECT_EQ(XmLGridGetColumnCount(grid), 2);

  // Written directly, read as resources.
  SetText(1, 1, "direct");
  XmLGridSetRowUserData(grid, XmCONTENT, 2, (XtPointer)&shell);
  XmLGridSetCellPixmap(grid, XmCONTENT, 0, 0, XmUNSPECIFIED_PIXMAP, XmUNSPECIFIED_PIXMAP, (XtPointer)7);
  XmString s = nullptr;
  XtPointer rowData = nullptr, cellData = nullptr;
  XtVaGetValues(grid, XmNrow, 1, XmNcolumn, 1, XmNcellString, &s, nullptr);
  XtVaGetValues(grid, XmNrow, 2, XmNrowUserData, &rowData, nullptr);
  XtVaGetValues(grid, XmNrow, 0, XmNcolumn, 0, XmNcellUserData, &cellData, nullptr);
  EXPECT_EQ(Unparse(s), "direct");
  XmStringFree(s);
  EXPECT_EQ(rowData, (XtPointer)&shell);
  EXPECT_EQ(cellData, (XtPointer)7);

  // Written as resources, read directly; the heading row apart.
  XmString r = Str("resource");
  XtVaSetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, XmNcellString, r, nullptr);
  XmStringFree(r);
  XtVaSetValues(grid, XmNrow, 0, XmNrowUserData, (XtPointer)9, nullptr);
  s = XmLGridGetCellString(grid, XmHEADING, 0, 0);
  EXPECT_EQ(Unparse(s), "resource");
  XmStringFree(s);
  EXPECT_EQ(XmLGridGetCellString(grid, XmCONTENT, 0, 0), nullptr);
  EXPECT_EQ(XmLGridGetRowUserData(grid, XmCONTENT, 0), (XtPointer)9);
  EXPECT_EQ(XmLGridGetRowUserData(grid, XmHEADING, 0), nullptr);
  EXPECT_EQ(XmLGridGetCellUserData(grid, XmCONTENT, 0, 0), (XtPointer)7);

  // A null string empties the cell.
  XmLGridSetCellString(grid, XmCONTENT, 1, 1, nullptr);
  EXPECT_EQ(XmLGridGetCellString(grid, XmCONTENT, 1, 1), nullptr);
}

TEST_F(GridCellsTest, OutOfRangeReadsAreEmptyAndWritesDoNothing)
{
  XmLGridAddRows(grid, XmCONTENT, -1, 2);
  struct Place {
    unsigned char type;
    int row, column;
  } places[] = {{XmCONTENT, -1, 0}, {XmCONTENT, 2, 0}, {XmCONTENT, 0, -1}, {XmCONTENT, 0, 2},
                {XmHEADING, 0, 0},  {XmCONTENT, 99999, 1}};
  XmString s = Str("x");
  for (const Place &p : places) {
    SCOPED_TRACE(std::to_string(p.type) + " " + std::to_string(p.row) + " " + std::to_string(p.column));
    XmLGridSetCellString(grid, p.type, p.row, p.column, s);
    XmLGridSetCellPixmap(grid, p.type, p.row, p.column, XmUNSPECIFIED_PIXMAP, XmUNSPECIFIED_PIXMAP, (XtPointer)1);
    XmLGridSetRowUserData(grid, p.type, p.row, (XtPointer)1);
    EXPECT_EQ(XmLGridGetCellString(grid, p.type, p.row, p.column), nullptr);
    EXPECT_EQ(XmLGridGetCellUserData(grid, p.type, p.row, p.column), nullptr);
  }
  XmStringFree(s);
  for (int r = 0; r < 2; r++)
    for (int c = 0; c < 2; c++) EXPECT_EQ(XmLGridGetCellString(grid, XmCONTENT, r, c), nullptr);
  // Not a grid at all.
  EXPECT_EQ(XmLGridGetRowCount(shell, XmCONTENT), 0);
  EXPECT_EQ(XmLGridGetColumnCount(shell), 0);
  EXPECT_EQ(XmLGridGetRowUserData(shell, XmCONTENT, 0), nullptr);
  EXPECT_EQ(XmLGridGetCellString(nullptr, XmCONTENT, 0, 0), nullptr);
}

// A text drawn by Xlib looks as Motif draws the same string, whatever the
// alignment and clip; strings Motif must draw are left to it.
TEST_F(GridCellsTest, MeasuredTextLooksAsMotifDrawsIt)
{
  gui::Realize(shell);
  gui::Flush();
  Display *d = gui::Dpy();
  GC gc = XCreateGC(d, XtWindow(grid), 0, nullptr);
  Pixel white = gui::Color("white"), black = gui::Color("black");
  // The application's kind of font list: a proportional core font, and a
  // bold one by tag; and one of a font of two bytes a character.
  XmFontList app = Fonts({{"-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1", XmFONTLIST_DEFAULT_TAG},
                           {"-*-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1", "BOLD"}});
  XmFontList wide = Fonts({{"-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso10646-1", XmFONTLIST_DEFAULT_TAG}});
  XmFontList plainGrid = Fonts();
  ASSERT_NE(plainGrid, nullptr);
  struct Case {
    const char *name;
    XmFontList fonts;
    XmString string;
    unsigned char alignment;
    XRectangle clip;   // relative to the rectangle; width 0: none
    bool plain;
  };
  XmString two = XmStringConcatAndFree(Str("first "), XmStringCreate((char *)"second", (char *)"BOLD"));
  Case cases[] = {
      {"left", app, Str("Meeting at 10:00 gjpqy"), XmALIGNMENT_LEFT, {0, 0, 0, 0}, true},
      {"the grid's font", plainGrid, Str("Meeting at 10:00 gjpqy"), XmALIGNMENT_LEFT, {0, 0, 0, 0}, true},
      {"centre", app, Str("Centred"), XmALIGNMENT_CENTER, {0, 0, 0, 0}, true},
      {"right", app, Str("Right"), XmALIGNMENT_RIGHT, {0, 0, 0, 0}, true},
      {"cut by the rectangle", app, Str("A text far longer than its small rectangle is"), XmALIGNMENT_LEFT,
       {0, 0, 0, 0}, true},
      {"cut by the clip", app, Str("Clipped text"), XmALIGNMENT_LEFT, {5, 3, 30, 6}, true},
      {"by its tag", app, XmStringCreate((char *)"Bold words", (char *)"BOLD"), XmALIGNMENT_LEFT, {0, 0, 0, 0}, true},
      {"two fonts", app, two, XmALIGNMENT_LEFT, {0, 0, 0, 0}, false},
      {"a tab", app, Str("a\tb"), XmALIGNMENT_LEFT, {0, 0, 0, 0}, false},
      {"two bytes a character", wide, Str("Wide font"), XmALIGNMENT_LEFT, {0, 0, 0, 0}, false},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    XmFontList fonts = c.fonts;
    ASSERT_NE(fonts, nullptr);
    XmLText text = XmLTextCreate(c.string, fonts);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ((bool)XmLTextIsPlain(text), c.plain);
    Dimension w = 0, h = 0, mw = 0, mh = 0;
    XmLTextExtent(text, &w, &h);
    XmStringExtent(fonts, c.string, &mw, &mh);
    EXPECT_EQ(w, mw);
    EXPECT_EQ(h, mh);
    XRectangle motif = {10, 10, 100, 22}, ours = {10, 60, 100, 22};
    XRectangle motifClip = {(short)(motif.x + c.clip.x), (short)(motif.y + c.clip.y), c.clip.width, c.clip.height};
    XRectangle oursClip = {(short)(ours.x + c.clip.x), (short)(ours.y + c.clip.y), c.clip.width, c.clip.height};
    XSetClipMask(d, gc, None);
    XSetForeground(d, gc, white);
    XFillRectangle(d, XtWindow(grid), gc, 0, 0, 320, 240);
    XSetForeground(d, gc, black);
    XmLStringDraw(grid, c.string, XmSTRING_DIRECTION_L_TO_R, fonts, c.alignment, gc, &motif,
                  c.clip.width ? &motifClip : nullptr);
    XSetClipMask(d, gc, None);
    XmLTextDraw(grid, text, c.alignment, gc, &ours, c.clip.width ? &oursClip : nullptr);
    XSetClipMask(d, gc, None);
    XSync(d, False);
    // Both areas with their surroundings: nothing drawn outside either.
    XRectangle around = {0, 0, 130, 45}, aroundOurs = {0, 50, 130, 45};
    std::vector<unsigned long> a = gui::Pixels(grid, around), b = gui::Pixels(grid, aroundOurs);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    size_t ink = 0;
    for (unsigned long p : b) ink += p == black;
    EXPECT_GT(ink, 0u) << "something was drawn";
    XmLTextFree(text);
    XmStringFree(c.string);
  }
  // Strings without text, separators alone among them: measured as Motif
  // measures them, and nothing drawn.
  XmString blanks[] = {Str(""), XmStringCreate((char *)"", (char *)"BOLD"),
                       XmStringCreate((char *)"", (char *)"NO SUCH TAG"), XmStringSeparatorCreate(),
                       XmStringConcatAndFree(Str(""), XmStringSeparatorCreate())};
  for (XmFontList fonts : {app, plainGrid}) {
    for (XmString blank : blanks) {
      SCOPED_TRACE(Unparse(blank));
      XmLText text = XmLTextCreate(blank, fonts);
      ASSERT_NE(text, nullptr);
      Dimension w = 1, h = 1, mw = 0, mh = 0;
      XmLTextExtent(text, &w, &h);
      XmStringExtent(fonts, blank, &mw, &mh);
      EXPECT_EQ(w, mw);
      EXPECT_EQ(h, mh);
      XSetForeground(d, gc, white);
      XFillRectangle(d, XtWindow(grid), gc, 0, 0, 320, 240);
      XSetForeground(d, gc, black);
      XRectangle where = {10, 10, 100, 22};
      XmLTextDraw(grid, text, XmALIGNMENT_LEFT, gc, &where, nullptr);
      XSetClipMask(d, gc, None);
      XSync(d, False);
      const std::vector<unsigned long> drawn = gui::Pixels(grid, {0, 0, 130, 45});
      EXPECT_EQ(std::count(drawn.begin(), drawn.end(), white), (long)drawn.size()) << "nothing drawn";
      XmLTextFree(text);
    }
  }
  for (XmString blank : blanks) XmStringFree(blank);
  // Made from a text and a tag: as from the string XmStringCreate makes.
  struct FromText {
    const char *text, *tag;
  } texts[] = {{"Bold words", "BOLD"}, {"Default words", nullptr}, {"a\tb", "BOLD"}, {"", nullptr}};
  for (const FromText &f : texts) {
    SCOPED_TRACE(f.text);
    XmString s = XmStringCreate(const_cast<char *>(f.text), const_cast<char *>(f.tag ? f.tag : XmFONTLIST_DEFAULT_TAG));
    XmLText fromString = XmLTextCreate(s, app), fromText = XmLTextCreateFromText(f.text, f.tag, app);
    ASSERT_NE(fromText, nullptr);
    EXPECT_EQ(XmLTextIsPlain(fromText), XmLTextIsPlain(fromString));
    Dimension w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    XmLTextExtent(fromString, &w1, &h1);
    XmLTextExtent(fromText, &w2, &h2);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(h1, h2);
    XRectangle one = {10, 10, 100, 22}, two = {10, 60, 100, 22};
    XSetForeground(d, gc, white);
    XFillRectangle(d, XtWindow(grid), gc, 0, 0, 320, 240);
    XSetForeground(d, gc, black);
    XmLTextDraw(grid, fromString, XmALIGNMENT_LEFT, gc, &one, nullptr);
    XSetClipMask(d, gc, None);
    XmLTextDraw(grid, fromText, XmALIGNMENT_LEFT, gc, &two, nullptr);
    XSetClipMask(d, gc, None);
    XSync(d, False);
    EXPECT_EQ(gui::Pixels(grid, {0, 0, 130, 45}), gui::Pixels(grid, {0, 50, 130, 45}));
    XmLTextFree(fromString);
    XmLTextFree(fromText);
    XmStringFree(s);
  }
  EXPECT_EQ(XmLTextCreateFromText(nullptr, nullptr, app), nullptr);

  XFreeGC(d, gc);
  EXPECT_EQ(XmLTextCreate(nullptr, app), nullptr);
  XmString any = Str("any");
  EXPECT_EQ(XmLTextCreate(any, nullptr), nullptr);
  XmStringFree(any);
  XmLTextFree(nullptr);
  XmFontListFree(app);
  XmFontListFree(wide);
}

// The grid keeps each cell's measured text: a string set after the cell was
// drawn is drawn anew, and so is every cell after the font changes.
TEST_F(GridCellsTest, TextSetAfterTheCellWasDrawnShowsTheNewText)
{
  XmLGridAddRows(grid, XmCONTENT, -1, 3);
  SetText(0, 0, "First text");
  SetText(1, 0, "Other words");
  gui::Realize(shell);
  gui::Flush();
  const std::vector<unsigned long> first = gui::Pixels(grid, Cell(0)), other = gui::Pixels(grid, Cell(1));
  ASSERT_NE(first, other);
  // Directly, and through XtSetValues.
  SetText(0, 0, "Other words");
  gui::Flush();
  EXPECT_EQ(gui::Pixels(grid, Cell(0)), other);
  XmString s = Str("First text");
  XtVaSetValues(grid, XmNrow, 0, XmNcolumn, 0, XmNcellString, s, nullptr);
  XmStringFree(s);
  gui::Flush();
  EXPECT_EQ(gui::Pixels(grid, Cell(0)), first);
  // While frozen nothing is drawn; thawed, the last text shows.
  XtVaSetValues(grid, XmNlayoutFrozen, True, nullptr);
  SetText(0, 0, "Other words");
  gui::Flush();
  EXPECT_EQ(gui::Pixels(grid, Cell(0)), first);
  XtVaSetValues(grid, XmNlayoutFrozen, False, nullptr);
  gui::Flush();
  EXPECT_EQ(gui::Pixels(grid, Cell(0)), other);

  // Another font: the same text is measured and drawn again.
  XmFontList big = Fonts({{"-*-*-bold-r-normal--20-*-*-*-*-*-iso8859-1", XmFONTLIST_DEFAULT_TAG}});
  if (!big) GTEST_SKIP() << "no 20-pixel bold font on this display";
  XtVaSetValues(grid, XmNfontList, big, nullptr);
  XmFontListFree(big);
  gui::Flush();
  EXPECT_NE(gui::Pixels(grid, Cell(0)), other);
}

// A row added below the view is drawn, with its text, once scrolled to.
TEST_F(GridCellsTest, RowAddedOutOfViewIsDrawnWhenScrolledTo)
{
  XmLGridAddRows(grid, XmCONTENT, -1, 40);
  for (int i = 0; i < 40; i++) SetText(i, 1, "filler");
  SetText(0, 0, "Latest row");
  gui::Realize(shell);
  gui::Flush();
  const std::vector<unsigned long> top = gui::Pixels(grid, Cell(0));
  XmLGridAddRows(grid, XmCONTENT, -1, 1);
  SetText(40, 0, "Latest row");
  SetText(40, 1, "filler");
  gui::Flush();
  EXPECT_FALSE(XmLGridRowIsVisible(grid, 40));
  XtVaSetValues(grid, XmNscrollRow, 40, nullptr);
  gui::Flush();
  ASSERT_TRUE(XmLGridRowIsVisible(grid, 40));
  int scrollRow = -1;
  XtVaGetValues(grid, XmNscrollRow, &scrollRow, nullptr);
  ASSERT_GE(scrollRow, 0);
  EXPECT_EQ(gui::Pixels(grid, Cell(40 - scrollRow)), top);
  gui::Screenshot(grid, "grid_cells_scrolled");
}

struct Made {
  std::vector<int> rows;   // in the order asked
};

XmString MakeText(Widget, int row, int, XtPointer client)
{
  static_cast<Made *>(client)->rows.push_back(row);
  return Str(("row " + std::to_string(row)).c_str());
}

// Texts marked for later are made for the rows drawn, and for a row read,
// once each; a string set meanwhile stands.
TEST_F(GridCellsTest, TextsMarkedForLaterAreMadeWhenShownOrRead)
{
  Made made;
  XmLGridSetTextProc(grid, MakeText, &made);
  XmLGridAddRows(grid, XmCONTENT, -1, 40);
  for (int i = 0; i < 40; i++) XmLGridSetCellTextLater(grid, i, 0);
  SetText(5, 0, "set directly");   // takes the mark off
  gui::Realize(shell);
  gui::Flush();
  const int shown = 240 / RowHeight() + 1;
  ASSERT_LT(shown, 30);
  for (int r : made.rows) EXPECT_LE(r, shown) << "only the rows shown";
  EXPECT_GE((int)made.rows.size(), shown - 2);
  EXPECT_EQ(std::count(made.rows.begin(), made.rows.end(), 5), 0);
  XmString five = XmLGridGetCellString(grid, XmCONTENT, 5, 0);
  EXPECT_EQ(Unparse(five), "set directly");
  XmStringFree(five);

  // Read before shown, by either road: made once.
  const size_t before = made.rows.size();
  XmString s = XmLGridGetCellString(grid, XmCONTENT, 39, 0);
  EXPECT_EQ(Unparse(s), "row 39");
  XmStringFree(s);
  s = nullptr;
  XtVaGetValues(grid, XmNrow, 38, XmNcolumn, 0, XmNcellString, &s, nullptr);
  EXPECT_EQ(Unparse(s), "row 38");
  XmStringFree(s);
  s = XmLGridGetCellString(grid, XmCONTENT, 39, 0);
  XmStringFree(s);
  EXPECT_EQ(made.rows.size(), before + 2);

  // Scrolled to the end: the rows come into view with their texts, the
  // one made already as it was; it looks as a string set directly.
  SetText(37, 0, "row 39");
  XtVaSetValues(grid, XmNscrollRow, 39, nullptr);
  gui::Flush();
  int scrollRow = -1;
  XtVaGetValues(grid, XmNscrollRow, &scrollRow, nullptr);
  ASSERT_LE(scrollRow, 37);
  EXPECT_EQ(gui::Pixels(grid, Cell(39 - scrollRow)), gui::Pixels(grid, Cell(37 - scrollRow)));
  EXPECT_EQ(std::count(made.rows.begin(), made.rows.end(), 39), 1);
  for (int r = scrollRow; r < 37; r++) EXPECT_EQ(std::count(made.rows.begin(), made.rows.end(), r), r == 5 ? 0 : 1) << r;
  gui::Screenshot(grid, "grid_cells_later");

  // Without a procedure a marked cell stays empty.
  XmLGridSetTextProc(grid, nullptr, nullptr);
  XmLGridSetCellTextLater(grid, 0, 1);
  EXPECT_EQ(XmLGridGetCellString(grid, XmCONTENT, 0, 1), nullptr);
}

void CountCell(Widget, XtPointer client, XtPointer) { ++*static_cast<int *>(client); }

// A thawed grid is laid out at once and drawn at the next idle moment: a
// redraw asked for before then draws each cell once, not twice.
TEST_F(GridCellsTest, ThawedGridIsDrawnOnceWithARedrawInBetween)
{
  XmLGridAddRows(grid, XmCONTENT, -1, 3);
  gui::Realize(shell);
  gui::Flush();
  int cells = 0;
  XtAddCallback(grid, XmNcellDrawCallback, CountCell, &cells);
  XtVaSetValues(grid, XmNlayoutFrozen, True, nullptr);
  XmLGridAddRows(grid, XmCONTENT, -1, 2);
  XtVaSetValues(grid, XmNlayoutFrozen, False, nullptr);
  EXPECT_EQ(cells, 0) << "nothing drawn in the thaw itself";
  EXPECT_EQ(XmLGridGetRowCount(grid, XmCONTENT), 5);
  XmLGridRedrawAll(grid);
  EXPECT_EQ(cells, 10) << "five rows of two cells";
  gui::Flush();
  EXPECT_EQ(cells, 10) << "and no second drawing";
  XtVaSetValues(grid, XmNlayoutFrozen, True, nullptr);
  XtVaSetValues(grid, XmNlayoutFrozen, False, nullptr);
  gui::Flush();
  EXPECT_EQ(cells, 20) << "a thaw alone draws at the idle moment";
}

}  // namespace
