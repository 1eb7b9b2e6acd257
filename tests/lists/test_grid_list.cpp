// The grid list box under the X server: column widths, sorted rows, the
// selection policy, the messages of clicks, double clicks and titles,
// cell icons, freezing and the greyed look.
#include <gtest/gtest.h>

#include <Xm/Form.h>

#include <string>
#include <vector>

#include "CApplication.h"
#include "CColorTable.h"
#include "CIconTable.h"
#include "TIconListBox.h"
#include "TListBox.h"
#include "XmL.h"
#include "lists_env.h"

using namespace listtest;

namespace {

class GridListTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // no release of an earlier test in this process pairs with this one's
    TIconListBox<unsigned long>::SharedOf().time = 0;
    form = NewForm("gridList", 240, 200);
    shell = XtParent(form);
    box = new TIconListBox<unsigned long>("list_Test");
    box->create(form);
    grid = box->GetGrid();
    XtVaSetValues(grid, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNwidth, 219,
                  XmNheight, 150, nullptr);
    box->AddListener(&recorder, this);
  }
  void TearDown() override { delete box; }

  void Columns(std::vector<int> widths) { box->Initialise(static_cast<int>(widths.size()), widths.data()); }
  void Rows(std::initializer_list<const char *> texts)
  {
    for (const char *t : texts) {
      unsigned short at = box->GetInsertionPosition(t, nullptr);
      box->InsertRow(at, 1);
      box->SetCellString(at, 0, t, const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
    }
  }
  std::vector<std::string> Texts()
  {
    std::vector<std::string> out;
    VRX_String t;
    for (unsigned short i = 0; i < box->CountRows(); i++) {
      box->GetCellString(i, 0, t);
      out.push_back(t.GetText());
    }
    return out;
  }
  Dimension ColumnWidth(int column)
  {
    Dimension w = 0;
    XtVaGetValues(grid, XmNcolumnPtr, XmLGridGetColumn(grid, XmCONTENT, column), XmNcolumnWidth, &w, nullptr);
    return w;
  }
  /* The centre of a cell in the grid's window. */
  void CellCentre(unsigned char rowType, int row, int column, int &x, int &y)
  {
    x = y = -1;
    for (int yy = 1; yy < 150 && y < 0; yy++)
      for (int xx = 1; xx < 219 && y < 0; xx += 4) {
        unsigned char rt, ct;
        int r, c;
        if (XmLGridXYToRowColumn(grid, xx, yy, &rt, &r, &ct, &c) == 0 && rt == rowType && r == row && c == column)
          x = xx + 6, y = yy + 4;
      }
  }
  void ClickCell(unsigned char rowType, int row, int column, unsigned long delay = 0)
  {
    int x, y;
    CellCentre(rowType, row, column, x, y);
    ASSERT_GE(y, 0) << "no cell " << row << "," << column;
    ClickAt(grid, x, y, delay);
  }
  /* Below the last row: no cell there. */
  void ClickBlank(int dx = 0, int dy = 0, unsigned long delay = 0)
  {
    unsigned char rt, ct;
    int r, c;
    ASSERT_LT(XmLGridXYToRowColumn(grid, 60 + dx, 130 + dy, &rt, &r, &ct, &c), 0);
    ClickAt(grid, 60 + dx, 130 + dy, delay);
  }

  Widget shell = nullptr, form = nullptr, grid = nullptr;
  TIconListBox<unsigned long> *box = nullptr;
  Recorder recorder;
};

// ---- columns ----------------------------------------------------------------

TEST_F(GridListTest, WidthRuleGivesIconRuleAndPercentageColumns)
{
  Columns({-1, -2, 60, 40});
  EXPECT_EQ(ColumnWidth(0), 18);
  EXPECT_EQ(ColumnWidth(1), 1);
  EXPECT_EQ(ColumnWidth(2), 120);
  EXPECT_EQ(ColumnWidth(3), 80);
  unsigned char type = 0;
  XtVaGetValues(grid, XmNcolumnPtr, XmLGridGetColumn(grid, XmCONTENT, 0), XmNcellType, &type, nullptr);
  // New cells of an icon column are pixmap cells.
  box->AppendRow(1);
  XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, XmCONTENT, 0), XmNcolumnPtr,
                XmLGridGetColumn(grid, XmCONTENT, 0), XmNcellType, &type, nullptr);
  EXPECT_EQ(type, XmPIXMAP_CELL);
  XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, XmCONTENT, 0), XmNcolumnPtr,
                XmLGridGetColumn(grid, XmCONTENT, 2), XmNcellType, &type, nullptr);
  EXPECT_EQ(type, XmSTRING_CELL);
}

TEST_F(GridListTest, WidthsFollowAResize)
{
  Columns({50, 50});
  EXPECT_EQ(ColumnWidth(0), 109);
  XtVaSetValues(grid, XmNwidth, 100, nullptr);
  int widths[] = {50, 50};
  box->AdjustAfterResize(2, widths);
  EXPECT_EQ(ColumnWidth(0), 50);
  EXPECT_EQ(ColumnWidth(1), 50);
}

TEST_F(GridListTest, FixedColumnsWiderThanTheGridLeaveNothingToShare)
{
  XtVaSetValues(grid, XmNwidth, 20, nullptr);
  Columns({-1, -2, -2, 100});
  EXPECT_EQ(ColumnWidth(0), 18);
  EXPECT_EQ(ColumnWidth(3), 0);
}

// ---- sorted insertion ---------------------------------------------------------

TEST_F(GridListTest, SortedRowsIgnoreCaseAndGoAfterTheirEquals)
{
  Columns({100});
  box->SetSorting(1, nullptr);
  Rows({"b", "a", "c", "B"});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "B", "c"}));
}

TEST_F(GridListTest, UnsortedRowsGoToTheEnd)
{
  Columns({100});
  Rows({"b", "a"});
  EXPECT_EQ(box->GetInsertionPosition("0", nullptr), 2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "a"}));
}

int ByNumber(char *a, char *b, unsigned long)
{
  unsigned long x = *reinterpret_cast<unsigned long *>(a), y = *reinterpret_cast<unsigned long *>(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

TEST_F(GridListTest, CompareFunctionOrdersByTheRowData)
{
  Columns({100});
  box->SetSorting(1, ByNumber);
  unsigned long empty = 0;
  EXPECT_EQ(box->BinarySearch("x", &empty), 0);   // an empty list
  const char *texts[] = {"five", "one", "five again", "three"};
  unsigned long values[] = {5, 1, 5, 3};
  for (int i = 0; i < 4; i++) {
    unsigned short at = box->GetInsertionPosition(texts[i], &values[i]);
    box->InsertRow(at, 1);
    box->SetCellString(at, 0, texts[i], const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
    box->SetData(at, new unsigned long(values[i]));
  }
  EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "three", "five", "five again"}));
  void *data = nullptr;
  box->GetData(3, data);
  EXPECT_EQ(*static_cast<unsigned long *>(data), 5ul);
}

// ---- deleting -------------------------------------------------------------------

TEST_F(GridListTest, EmptyListMessageOnlyWhenRowsWent)
{
  Columns({100});
  box->DeleteAll();
  EXPECT_EQ(recorder.messages, Messages{});
  Rows({"a", "b"});
  box->SelectAll(0);
  recorder.Clear();
  EXPECT_EQ(box->DoDelete(0, 1), 1);
  EXPECT_EQ(recorder.messages, Messages{});
  EXPECT_EQ(box->DoDelete(0, 1), 0);
  EXPECT_EQ(recorder.messages, Messages{26});
  EXPECT_EQ(recorder.params[0], this);
  Rows({"c"});
  box->SetData(0, new unsigned long(3));
  recorder.Clear();
  box->DeleteAll();                             // frees the row's block too
  EXPECT_EQ(recorder.messages, Messages{26});
  EXPECT_EQ(box->CountRows(), 0);
}

TEST_F(GridListTest, DeletingASelectedRowTellsOfTheDeselection)
{
  Columns({100});
  Rows({"a", "b", "c"});
  box->SetCurrentSelection(1);
  recorder.Clear();
  box->DoDelete(1, 1);
  EXPECT_EQ(recorder.messages, Messages{22});
  EXPECT_EQ(box->CountSelected(), 0);
}

TEST_F(GridListTest, DestroyingAFilledListSendsTheEmptyMessage)
{
  Columns({100});
  Rows({"a"});
  recorder.Clear();
  delete box;
  box = nullptr;
  EXPECT_EQ(recorder.messages, Messages{26});
}

// ---- selection ----------------------------------------------------------------------

TEST_F(GridListTest, SelectAllSendsOneMessageOnAFilledList)
{
  Columns({100});
  box->SelectAll(1);
  EXPECT_EQ(recorder.messages, Messages{});
  Rows({"a", "b", "c", "d", "e"});
  box->set_list_selectionPolicy(reinterpret_cast<void *>(1));
  recorder.Clear();
  box->SelectAll(1);
  EXPECT_EQ(recorder.messages, Messages{21});
  EXPECT_EQ(box->CountSelected(), 5);
  box->SelectAll(0);
  EXPECT_EQ(recorder.messages, (Messages{21, 22}));
  EXPECT_FALSE(box->HasSelection());
}

struct PolicyCase {
  const char *name;
  long motif;
  unsigned char grid;
  int multiple;
};

class GridListPolicy : public GridListTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(GridListPolicy, MotifPolicyMapsOntoTheGrid)
{
  const PolicyCase &c = GetParam();
  Columns({100});
  EXPECT_EQ(box->set_list_selectionPolicy(reinterpret_cast<void *>(c.motif)), c.multiple);
  unsigned char policy = 0;
  Boolean autoSelect = True;
  XtVaGetValues(grid, XmNselectionPolicy, &policy, XmNautoSelect, &autoSelect, nullptr);
  EXPECT_EQ(policy, c.grid);
  EXPECT_EQ(box->GetSelectionPolicy(), c.grid);
  EXPECT_FALSE(autoSelect);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridListPolicy,
                         ::testing::Values(PolicyCase{"Single", 0, XmSELECT_SINGLE_ROW, 0},
                                           PolicyCase{"Multiple", 1, XmSELECT_MULTIPLE_ROW, 1},
                                           PolicyCase{"Extended", 2, XmSELECT_MULTIPLE_ROW, 1},
                                           PolicyCase{"Browse", 3, XmSELECT_BROWSE_ROW, 0},
                                           PolicyCase{"Unknown", 9, XmSELECT_NONE, 0}),
                         [](const ::testing::TestParamInfo<PolicyCase> &i) { return std::string(i.param.name); });

TEST_F(GridListTest, FromMultipleToSingleKeepsTheFirstSelected)
{
  Columns({100});
  Rows({"a", "b", "c", "d", "e"});
  box->set_list_selectionPolicy(reinterpret_cast<void *>(2));
  box->SelectAll(0);
  for (unsigned short r : {1, 3, 4}) box->SetSelected(1, r);
  EXPECT_EQ(box->CountSelected(), 3);
  box->set_list_selectionPolicy(reinterpret_cast<void *>(0));
  int count = 0;
  int *rows = box->GetSelection(count);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(rows[0], 1);
  delete[] rows;
}

TEST_F(GridListTest, ToBrowseWithNothingSelectedSelectsTheFirstRow)
{
  Columns({100});
  Rows({"a", "b"});
  box->ClearCurrentSelection();
  recorder.Clear();
  box->set_list_selectionPolicy(reinterpret_cast<void *>(3));
  EXPECT_EQ(recorder.messages, Messages{21});
  unsigned short row = 9;
  EXPECT_EQ(box->GetCurrentSelection(row), 1);
  EXPECT_EQ(row, 0);
  EXPECT_TRUE(box->GetSelected(0));
  EXPECT_FALSE(box->GetSelected(1));
}

TEST_F(GridListTest, ToNoneDeselectsWithoutAWord)
{
  Columns({100});
  Rows({"a", "b"});
  box->SetCurrentSelection(1);
  recorder.Clear();
  box->set_list_selectionPolicy(reinterpret_cast<void *>(7));
  EXPECT_EQ(recorder.messages, Messages{});
  EXPECT_EQ(box->CountSelected(), 0);
}

TEST_F(GridListTest, SelectingAHiddenRowScrollsItIntoView)
{
  Columns({100});
  for (int i = 0; i < 40; i++) Rows({"row"});
  Show(shell);
  EXPECT_FALSE(XmLGridRowIsVisible(grid, 39));
  box->SetCurrentSelection(39);
  Flush();
  EXPECT_TRUE(XmLGridRowIsVisible(grid, 39));
  EXPECT_TRUE(box->GetSelected(39));
}

// ---- what the user does ----------------------------------------------------------------

TEST_F(GridListTest, ClickOnARowSelectsItAndTellsOfTheRelease)
{
  Columns({100});
  Rows({"a", "b", "c"});
  Show(shell);
  recorder.Clear();
  ClickCell(XmCONTENT, 2, 0);
  // The row that browse selection chose first is deselected.
  EXPECT_EQ(recorder.messages, (Messages{22, 21, 38}));
  for (void *p : recorder.params) EXPECT_EQ(p, this);
  unsigned short row = 0;
  EXPECT_EQ(box->GetCurrentSelection(row), 1);
  EXPECT_EQ(row, 2);
}

TEST_F(GridListTest, DoubleClickOnARowActivatesIt)
{
  XtSetMultiClickTime(Dpy(), 5000);
  Columns({100});
  Rows({"a", "b", "c"});
  Show(shell);
  ClickCell(XmCONTENT, 1, 0, 0);
  recorder.Clear();
  ClickCell(XmCONTENT, 1, 0, 0);
  EXPECT_EQ(recorder.messages, (Messages{25, 38}));
}

struct ReleaseCase {
  const char *name;
  int dx, dy;                 // second release from the first
  unsigned long multiClick;   // ms
  unsigned long delay;        // ms before the second press
  bool doubleClick;
};

class GridListDoubleClick : public GridListTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(GridListDoubleClick, SecondReleaseOutsideTheCells)
{
  const ReleaseCase &c = GetParam();
  XtSetMultiClickTime(Dpy(), static_cast<int>(c.multiClick));
  Columns({100});
  Rows({"a", "b"});
  Show(shell);
  ClickBlank(0, 0, 0);
  ClickBlank(c.dx, c.dy, c.delay);
  EXPECT_EQ(recorder.messages, c.doubleClick ? (Messages{38, 38, 45}) : (Messages{38, 38}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridListDoubleClick,
    ::testing::Values(ReleaseCase{"FivePixelsApartInTime", 5, 0, 5000, 0, true},
                      ReleaseCase{"TenPixelsBothWays", 10, -10, 5000, 0, true},
                      ReleaseCase{"ElevenPixelsAcross", 11, 0, 5000, 0, false},
                      ReleaseCase{"ElevenPixelsDown", 0, 11, 5000, 0, false},
                      ReleaseCase{"AfterTheMultiClickTime", 2, 2, 100, 400, false}),
    [](const ::testing::TestParamInfo<ReleaseCase> &i) { return std::string(i.param.name); });

TEST_F(GridListTest, AThirdReleaseStartsANewPair)
{
  XtSetMultiClickTime(Dpy(), 5000);
  Columns({100});
  Show(shell);
  ClickBlank();
  ClickBlank(3, 0);
  ClickBlank(3, 3);
  EXPECT_EQ(recorder.messages, (Messages{38, 38, 45, 38}));
  ClickBlank(0, 3);
  EXPECT_EQ(recorder.messages, (Messages{38, 38, 45, 38, 38, 45}));
}

TEST_F(GridListTest, TitleClickAndActivationSetTheSortColumn)
{
  XtSetMultiClickTime(Dpy(), 5000);
  Columns({50, 50});
  box->AddTitleRows(1, 0);
  Pixel black = CApplication::GetApp()->GetColorTable()->CColorToPixel(4);
  box->SetColumnTitle(0, 0, "Name", black, const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
  box->SetColumnTitle(0, 1, "Place", black, const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
  Rows({"a"});
  Show(shell);
  recorder.Clear();
  ClickCell(XmHEADING, 0, 1);
  EXPECT_EQ(recorder.messages, (Messages{23, 38}));
  EXPECT_EQ(box->GetSortColumn(), 1);
  box->SetSortColumn(0);
  recorder.Clear();
  ClickCell(XmHEADING, 0, 1);
  EXPECT_EQ(recorder.messages, (Messages{24, 38}));
  EXPECT_EQ(box->GetSortColumn(), 1);
  // Titles are not rows of the list.
  EXPECT_EQ(box->CountRows(), 1);
  Pixel background = 0;
  XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, XmHEADING, 0), XmNcolumnPtr,
                XmLGridGetColumn(grid, XmCONTENT, 1), XmNcellBackground, &background, nullptr);
  EXPECT_EQ(background, CApplication::GetApp()->GetColorTable()->CColorToPixel(14));
}

// ---- cells, freezing, the greyed look ----------------------------------------------------

TEST_F(GridListTest, CellIconsAndTheirIds)
{
  Columns({-1, 100});
  Rows({"a"});
  unsigned short id = CIconTable::IdAt(1), read = 0;
  box->DoSetIconID(0, id);
  box->GetCellIcon(0, 0, read);
  EXPECT_EQ(read, id);
  Pixmap pixmap = 0;
  XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, XmCONTENT, 0), XmNcolumnPtr,
                XmLGridGetColumn(grid, XmCONTENT, 0), XmNcellPixmap, &pixmap, nullptr);
  EXPECT_NE(pixmap, (Pixmap)XmUNSPECIFIED_PIXMAP);
  box->SetCellIcon(0, 0, 0, 0);
  box->GetCellIcon(0, 0, read);
  EXPECT_EQ(read, 0);
  XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, XmCONTENT, 0), XmNcolumnPtr,
                XmLGridGetColumn(grid, XmCONTENT, 0), XmNcellPixmap, &pixmap, nullptr);
  EXPECT_EQ(pixmap, (Pixmap)XmUNSPECIFIED_PIXMAP);
}

TEST_F(GridListTest, OneThawEndsAnyNumberOfFreezes)
{
  EXPECT_TRUE(box->IsUpdating());
  box->StopUpdates();
  box->StopUpdates();
  EXPECT_FALSE(box->IsUpdating());
  box->StartUpdates();
  EXPECT_TRUE(box->IsUpdating());
}

TEST_F(GridListTest, GreyedListUsesTheTitleColourForText)
{
  Columns({100});
  Rows({"a"});
  CColorTable *colours = CApplication::GetApp()->GetColorTable();
  // Colour ids of the text, the selected text and the selected background.
  struct Look {
    int sensitive;
    unsigned short text, selectText, selectBack;
  };
  for (const Look &look : {Look{0, 15, 15, 14}, Look{1, 4, 14, 4}}) {
    box->SetSensitive(look.sensitive);
    Pixel text = 0, selectFg = 0, selectBg = 0;
    XtVaGetValues(grid, XmNrowPtr, XmLGridGetRow(grid, XmCONTENT, 0), XmNcolumnPtr,
                  XmLGridGetColumn(grid, XmCONTENT, 0), XmNcellForeground, &text, nullptr);
    XtVaGetValues(grid, XmNselectForeground, &selectFg, XmNselectBackground, &selectBg, nullptr);
    EXPECT_EQ(text, colours->CColorToPixel(look.text));
    EXPECT_EQ(selectFg, colours->CColorToPixel(look.selectText));
    EXPECT_EQ(selectBg, colours->CColorToPixel(look.selectBack));
    EXPECT_EQ(XtIsSensitive(grid) != 0, look.sensitive != 0);
  }
}

TEST_F(GridListTest, FocusIsTheGridsOrItsChildren)
{
  Columns({100});
  Show(shell);
  EXPECT_STREQ(box->className(), "TIconListBox");
  XmProcessTraversal(grid, XmTRAVERSE_CURRENT);
  Flush();
  // Without a window manager the shell may not hold the focus: ask only
  // that the answer follows Motif's focus widget.
  EXPECT_EQ(box->HasFocus() != 0, XmGetFocusWidget(grid) == grid);
}

}  // namespace
