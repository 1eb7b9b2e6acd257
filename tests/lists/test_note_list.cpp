// The note-list look of the grid list box under the X server: columns and
// title row, row heights from the font, the focused and unfocused scroll
// bar, the contents colour, the title corner picture; and a picture of a
// note list.
#include <gtest/gtest.h>

#include <Xm/Form.h>
#include <X11/StringDefs.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

#include "CApplication.h"
#include "CColorTable.h"
#include "CIconTable.h"
#include "TIconListBox.h"
#include "XmL.h"
#include "color_pixel.h"
#include "lists_env.h"

using namespace listtest;

namespace {

struct NoteData {   // the agenda's note rows carry a pointer of their own
  int entry;
};

class NoteListTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    form = NewForm("noteList", 220, 150);
    shell = XtParent(form);
    box = new TIconListBox<NoteData *>("list_notes");
    box->create(form);
    grid = box->GetGrid();
    XtVaSetValues(grid, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNwidth, 200,
                  XmNheight, 120, nullptr);
    XtVaGetValues(grid, XmNverticalScrollBar, &vsb, XmNhorizontalScrollBar, &hsb, nullptr);
    box->AddListener(&recorder, this);
  }
  void TearDown() override
  {
    delete box;
    if (cellFonts != nullptr) XmFontListFree(cellFonts);
  }

  static XmFontList Fonts(const char *name)
  {
    XmFontListEntry entry = XmFontListEntryLoad(Dpy(), const_cast<char *>(name), XmFONT_IS_FONT,
                                                const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
    if (entry == nullptr) return nullptr;
    XmFontList fonts = XmFontListAppendEntry(nullptr, entry);
    XmFontListEntryFree(&entry);
    return fonts;
  }
  /* As the agenda sets them: a grid font 24 pixels high, so rows of 14,
  ** and the cells' text in a 13-pixel font. */
  void AgendaFonts()
  {
    XmFontList grid24 = Fonts("12x24");
    ASSERT_NE(grid24, nullptr);
    XtVaSetValues(grid, XmNfontList, grid24, nullptr);
    XmFontListFree(grid24);
    cellFonts = Fonts("6x13");
    ASSERT_NE(cellFonts, nullptr);
    XtVaSetValues(grid, XmNcellDefaults, True, XmNcellFontList, cellFonts, nullptr);
  }

  void Layout(unsigned short icons)
  {
    std::vector<int> widths(icons, -1);
    widths.push_back(100);
    box->AdjustAfterResize(static_cast<int>(widths.size()), widths.data());
  }
  void Notes(int n, unsigned short icons)
  {
    char *tag = const_cast<char *>(XmFONTLIST_DEFAULT_TAG);
    for (int i = 0; i < n; i++) {
      box->AppendRow(1);
      for (unsigned short c = 0; c < icons; c++)
        box->SetCellIcon(i, c, CIconTable::IdAt(static_cast<U16>(1 + (i + c) % 20)), 0);
      box->SetCellString(i, icons, ("09:" + std::to_string(10 + i) + " Note " + std::to_string(i)).c_str(), tag);
    }
  }
  template <class V>
  V Heading(const char *resource)
  {
    V v = V();
    XtVaGetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, resource, &v, nullptr);
    return v;
  }
  /* Pixels of colour rgb in a rectangle of the grid's window. */
  int CountColour(int x, int y, int w, int h, unsigned long rgb)
  {
    Flush();
    XWindowAttributes at;
    if (!XGetWindowAttributes(Dpy(), XtWindow(grid), &at) || x + w > at.width || y + h > at.height) {
      ADD_FAILURE() << "outside the " << at.width << "x" << at.height << " window";
      return -1;
    }
    XImage *image = XGetImage(Dpy(), XtWindow(grid), x, y, w, h, AllPlanes, ZPixmap);
    if (image == nullptr) return -1;
    int n = 0;
    for (int yy = 0; yy < h; yy++)
      for (int xx = 0; xx < w; xx++) n += (XGetPixel(image, xx, yy) & 0xffffff) == rgb;
    XDestroyImage(image);
    return n;
  }

  Widget shell = nullptr, form = nullptr, grid = nullptr, vsb = nullptr, hsb = nullptr;
  TIconListBox<NoteData *> *box = nullptr;
  Recorder recorder;
  XmFontList cellFonts = nullptr;   // the cells' font list, kept while they are
};

TEST_F(NoteListTest, ThreeIconColumnsAndATitleSpanningTwo)
{
  box->InitialiseNoteList(3, 1, 0, 1);
  EXPECT_EQ(box->CountColumns(), 4);
  EXPECT_EQ(box->GetSelectionPolicy(), XmSELECT_SINGLE_ROW);
  box->AppendRow(1);
  for (int c = 0; c < 4; c++) {
    unsigned char type = 0;
    XtVaGetValues(grid, XmNrow, 0, XmNcolumn, c, XmNcellType, &type, nullptr);
    EXPECT_EQ(type, c < 3 ? XmPIXMAP_CELL : XmSTRING_CELL) << "column " << c;
  }
  int headings = 0;
  XtVaGetValues(grid, XmNheadingRows, &headings, nullptr);
  EXPECT_EQ(headings, 1);
  EXPECT_EQ(Heading<unsigned char>(XmNcellType), XmSTRING_CELL);
  EXPECT_EQ(Heading<int>(XmNcellColumnSpan), 1);
  EXPECT_EQ(Heading<Pixel>(XmNcellBackground), Color(14));
  Dimension border = 9, barWidth = 0, barHeight = 0;
  Pixel barBack = 0, barTrough = 0, background = 0;
  int shadow = -1;
  XtVaGetValues(grid, XtNborderWidth, &border, XmNshadowRegions, &shadow, XtNbackground, &background, nullptr);
  EXPECT_EQ(border, 0);
  EXPECT_EQ(shadow, 0);
  EXPECT_EQ(background, Color(14));   // kept
  XtVaGetValues(vsb, XtNwidth, &barWidth, XtNbackground, &barBack, XmNtroughColor, &barTrough, nullptr);
  EXPECT_EQ(barWidth, 1);
  EXPECT_EQ(barBack, Color(14));
  EXPECT_EQ(barTrough, Color(14));
  XtVaGetValues(hsb, XtNheight, &barHeight, XmNtroughColor, &barTrough, nullptr);
  EXPECT_EQ(barHeight, 1);
  EXPECT_EQ(barTrough, Color(14));
}

TEST_F(NoteListTest, BorderAndBackgroundChoices)
{
  struct Case {
    const char *name;
    unsigned short icons;
    int title, border, keep;
    Dimension borderWidth;
    unsigned short background;
    int headings;
  } cases[] = {{"bordered, grey background, no title", 2, 0, 1, 0, 1, 1, 0},
               {"text column only", 0, 1, 0, 1, 0, 14, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TIconListBox<NoteData *> other("list_other");
    other.create(form);
    other.InitialiseNoteList(c.icons, c.title, c.border, c.keep);
    Widget g = other.GetGrid();
    Dimension border = 9;
    Pixel background = 0;
    int headings = -1;
    XtVaGetValues(g, XtNborderWidth, &border, XtNbackground, &background, XmNheadingRows, &headings, nullptr);
    EXPECT_EQ(border, c.borderWidth);
    EXPECT_EQ(background, Color(c.background));
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(other.CountColumns(), c.icons + 1);
    other.AppendRow(1);
    unsigned char type = 0;
    XtVaGetValues(g, XmNrow, 0, XmNcolumn, c.icons, XmNcellType, &type, nullptr);
    EXPECT_EQ(type, XmSTRING_CELL);   // the text column stays a text column
  }
}

TEST_F(NoteListTest, RowHeightIsTheFontHeightLessTen)
{
  struct Case {
    const char *name;
    const char *font;
  } cases[] = {{"24 pixels", "12x24"}, {"20 pixels", "10x20"}, {"13 pixels", "fixed"}, {"too small", "5x7"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    XmFontList fonts = Fonts(c.font);
    ASSERT_NE(fonts, nullptr);
    short width = 0, height = 0;
    XmLFontListGetDimensions(fonts, &width, &height, True);
    if (std::string(c.font) == "12x24") {
      EXPECT_EQ(height, 24);
    }
    TIconListBox<NoteData *> notes("list_notes");
    notes.create(form);
    XtVaSetValues(notes.GetGrid(), XmNfontList, fonts, nullptr);
    XmFontListFree(fonts);
    notes.InitialiseNoteList(3, 0, 0, 1);
    notes.AppendRow(1);
    Dimension rowHeight = 0;
    XtVaGetValues(notes.GetGrid(), XmNrow, 0, XmNrowHeight, &rowHeight, nullptr);
    if (height > 10) {
      EXPECT_EQ(rowHeight, height - 10);
    } else {
      EXPECT_GE(rowHeight, height);   // the grid's own height
    }
  }
}

TEST_F(NoteListTest, FocusWidensTheBarAndLosingItDropsTheSelection)
{
  AgendaFonts();
  box->InitialiseNoteList(3, 1, 0, 1);
  Layout(3);
  Notes(30, 3);
  Show(shell);
  ASSERT_TRUE(XtIsManaged(vsb));
  box->SetCurrentSelection(2);
  box->ViewFocus(1);
  Flush();
  Dimension width = 0;
  Position x = 0;
  Pixel trough = 0;
  int shadow = -1;
  XtVaGetValues(vsb, XtNwidth, &width, XtNx, &x, XmNtroughColor, &trough, nullptr);
  XtVaGetValues(grid, XmNshadowRegions, &shadow, nullptr);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(x, 200 - 14);
  EXPECT_EQ(trough, Color(22));
  EXPECT_EQ(shadow, 7);
  EXPECT_EQ(Heading<Pixel>(XmNcellBackground), Color(15));
  EXPECT_EQ(box->CountSelected(), 1);

  recorder.Clear();
  box->ViewFocus(0);
  Flush();
  EXPECT_EQ(recorder.messages, Messages{22});
  EXPECT_EQ(box->CountSelected(), 0);
  XtVaGetValues(vsb, XtNwidth, &width, XtNx, &x, XmNtroughColor, &trough, nullptr);
  XtVaGetValues(grid, XmNshadowRegions, &shadow, nullptr);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(x, 200 + 1);
  EXPECT_EQ(trough, Color(14));
  EXPECT_EQ(shadow, 0);
  EXPECT_EQ(Heading<Pixel>(XmNcellBackground), Color(14));
}

TEST_F(NoteListTest, ContentsColourReachesCellsBlankAreaAndWidget)
{
  box->InitialiseNoteList(2, 1, 0, 1);
  Layout(2);
  Notes(2, 2);
  Pixel yellow = Color(15);
  box->SetContentsBackground(yellow);
  box->AppendRow(1);   // a new row takes the defaults
  Pixel blank = 0, background = 0;
  XtVaGetValues(grid, XmNblankBackground, &blank, XtNbackground, &background, nullptr);
  EXPECT_EQ(blank, yellow);
  EXPECT_EQ(background, yellow);
  for (int row : {0, 2}) {
    Pixel cell = 0, top = 0, bottom = 0;
    XtVaGetValues(grid, XmNrow, row, XmNcolumn, 2, XmNcellBackground, &cell, XmNcellTopBorderColor, &top,
                  XmNcellBottomBorderColor, &bottom, nullptr);
    EXPECT_EQ(cell, yellow) << "row " << row;
    EXPECT_EQ(top, yellow);
    EXPECT_EQ(bottom, yellow);
  }
  // The bar takes the colour at the next change of look.
  box->ViewFocus(0);
  Pixel bar = 0;
  XtVaGetValues(vsb, XtNbackground, &bar, nullptr);
  EXPECT_EQ(bar, yellow);
  EXPECT_EQ(Heading<Pixel>(XmNcellBackground), yellow);
}

TEST_F(NoteListTest, CornerPictureOnlyWhileTheBarIsShown)
{
  // The colour at the middle of icon 211's arrow, as the icon table drew it.
  ASSERT_NE(CApplication::GetApp(), nullptr);
  Pixmap arrow = CApplication::GetApp()->GetIconTable()->IconNameToPixmap(211);
  XImage *picture = XGetImage(Dpy(), arrow, 8, 11, 1, 1, AllPlanes, ZPixmap);
  ASSERT_NE(picture, nullptr);
  const unsigned long kPictureFill = XGetPixel(picture, 0, 0) & 0xffffff;
  XDestroyImage(picture);
  AgendaFonts();
  box->InitialiseNoteList(3, 1, 0, 1);
  Layout(3);
  Notes(30, 3);
  box->SetColumnTitle(0, 0, "17", Color(4), const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
  Show(shell);
  box->ViewFocus(1);
  XmLGridRedrawAll(grid);
  ASSERT_TRUE(XtIsManaged(vsb));
  EXPECT_GT(CountColour(200 - 15, 2, 15, 16, kPictureFill), 10);
  EXPECT_EQ(CountColour(200 - 15, 40, 15, 60, kPictureFill), 0);   // content rows never
  std::string path = Screenshot(shell, "lists_note_list");
  if (getenv("HV_SCREENSHOT_DIR") != nullptr) {
    EXPECT_FALSE(path.empty());
  }
  // Few rows: no bar, no picture.
  box->DoDelete(2, 28);
  XmLGridRedrawAll(grid);
  Flush();
  ASSERT_FALSE(XtIsManaged(vsb));
  EXPECT_EQ(CountColour(200 - 15, 2, 15, 16, kPictureFill), 0);
}

}  // namespace
