// The multi-column list box under the X server: icon and text columns, the
// title row and heading look, the selection policy in the list's own terms,
// the wrapper's sort column, messages with the list box as pointer, and a
// picture of two multi-column lists.
#include <gtest/gtest.h>

#include "VRX_IdMaps.h"
#include "ovitypes.h"

#include <Xm/Form.h>

#include <string>
#include <vector>

#include "CApplication.h"
#include "CColorTable.h"
#include "CIconTable.h"
#include "TIconStringArrayLB.h"
#include "XmL.h"
#include "color_pixel.h"
#include "lists_env.h"

using namespace listtest;

namespace {

template <class T>
class Fixture {
public:
  Fixture(const char *name, int width, int height)
  {
    shell = NewShell("stringArrays", width, height);
    list = new TIconStringArrayLB<T>(name);
    list->create(shell);
    list->manage();
    grid = list->baseWidget();
    list->AddListener(&recorder);
  }
  ~Fixture() { delete list; }
  Widget shell, grid;
  TIconStringArrayLB<T> *list;
  Recorder recorder;
};

class StringArrayListTest : public ::testing::Test, public Fixture<unsigned long> {
protected:
  StringArrayListTest() : Fixture<unsigned long>("selectedABFields", 300, 160) {}
  void AddRow(unsigned long value, std::vector<const char *> texts)
  {
    std::vector<VRX_String> s(texts.begin(), texts.end());
    list->Add(value, s.data(), static_cast<unsigned short>(s.size()));
  }
  std::string Cell(int rowType, int row, int column)
  {
    XmString s = nullptr;
    XtVaGetValues(grid, XmNrowType, rowType, XmNrow, row, XmNcolumn, column, XmNcellString, &s, nullptr);
    VRX_String text;
    if (s != nullptr) {
      text = s;
      XmStringFree(s);
    }
    return text.GetText();
  }
};

TEST_F(StringArrayListTest, RowTextIsTheFirstTextColumnAfterTheIcons)
{
  int widths[] = {-1, -1, 100};
  list->Initialise(2, 1, widths, nullptr);
  EXPECT_EQ(list->CountIconColumns(), 2);
  EXPECT_EQ(list->CountStringColumns(), 1);
  EXPECT_EQ(list->ColumnState().Count(), 1);
  AddRow(7, {"Miller, Anna"});
  EXPECT_EQ(Cell(XmCONTENT, 0, 2), "Miller, Anna");
  VRX_String text;
  list->GetString(0, text);
  EXPECT_STREQ(text.GetText(), "Miller, Anna");
  list->SetString(0, "Brown");
  EXPECT_EQ(Cell(XmCONTENT, 0, 2), "Brown");
  // A one-text row goes to the same column.
  list->Add("Zhou", 8ul);
  EXPECT_EQ(Cell(XmCONTENT, 1, 2), "Zhou");
}

TEST_F(StringArrayListTest, ColumnIconsAreGridColumns)
{
  int widths[] = {-1, -1, 100};
  list->Initialise(2, 1, widths, nullptr);
  AddRow(1, {"a"});
  unsigned short icon = CIconTable::IdAt(3);
  list->SetColumnIconID(0, 0, icon);
  unsigned short back = 0;
  list->GetColumnIconID(0, 0, back);
  EXPECT_EQ(back, icon);
  Pixmap pixmap = XmUNSPECIFIED_PIXMAP;
  XtVaGetValues(grid, XmNrow, 0, XmNcolumn, 0, XmNcellPixmap, &pixmap, nullptr);
  EXPECT_NE(pixmap, XmUNSPECIFIED_PIXMAP);
  XtVaGetValues(grid, XmNrow, 0, XmNcolumn, 1, XmNcellPixmap, &pixmap, nullptr);
  EXPECT_EQ(pixmap, XmUNSPECIFIED_PIXMAP);
}

TEST_F(StringArrayListTest, HeadingLookWithAndWithoutTitles)
{
  struct Case {
    const char *name;
    bool titled;
    int headingRows;
  } cases[] = {{"no titles", false, 0}, {"titles", true, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fixture<OVIAPI_EventInstance> f("list_holidays", 300, 160);
    int widths[] = {35, 65};
    VRX_String titles[] = {"Sort by date", "Sort by title"};
    f.list->Initialise(0, 2, widths, c.titled ? titles : nullptr);
    int shadow = 0, headings = -1;
    XtVaGetValues(f.grid, XmNshadowRegions, &shadow, XmNheadingRows, &headings, nullptr);
    EXPECT_EQ(shadow, 511);
    EXPECT_EQ(headings, c.headingRows);
    if (!c.titled) continue;
    for (int col = 0; col < 2; col++) {
      XmString s = nullptr;
      Pixel back = 0, fore = 0;
      unsigned char left = 0, top = 0;
      XtVaGetValues(f.grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, col, XmNcellString, &s, XmNcellBackground,
                    &back, XmNcellForeground, &fore, XmNcellLeftBorderType, &left, XmNcellTopBorderType, &top,
                    nullptr);
      VRX_String text;
      text = s;
      XmStringFree(s);
      EXPECT_STREQ(text.GetText(), titles[col].GetText());
      EXPECT_EQ(back, Color(15));
      EXPECT_EQ(fore, Color(4));
      EXPECT_EQ(left, XmBORDER_LINE);
      EXPECT_EQ(top, XmBORDER_LINE);
    }
  }
}

TEST_F(StringArrayListTest, ListPoliciesMapOntoTheGrid)
{
  struct Case {
    const char *name;
    int policy;
    unsigned char grid;
    int multi;
  } cases[] = {{"none", 0, XmSELECT_NONE, 0},
               {"single", 1, XmSELECT_SINGLE_ROW, 0},
               {"browse", 2, XmSELECT_BROWSE_ROW, 0},
               {"multiple", 3, XmSELECT_MULTIPLE_ROW, 1},
               {"unknown", 7, XmSELECT_NONE, 0}};
  int widths[] = {100};
  list->Initialise(0, 1, widths, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    list->SetSelectionPolicy(LB::kMultipleRows);
    list->SetSelectionPolicy(static_cast<LB::SelectionPolicy>(c.policy));
    unsigned char policy = 0;
    XtVaGetValues(grid, XmNselectionPolicy, &policy, nullptr);
    EXPECT_EQ(policy, c.grid);
    EXPECT_EQ(list->IsMultiSelect(), c.multi);
  }
}

TEST_F(StringArrayListTest, SortColumnIsTheWrappersOnly)
{
  int widths[] = {50, 50};
  list->Initialise(0, 2, widths, nullptr);
  list->SetSorting(1, nullptr);
  list->SetSortColumn(1);
  EXPECT_EQ(list->GetGridList()->GetSortColumn(), 1);
  EXPECT_EQ(list->GetModelSortColumn(), -1);
  AddRow(1, {"x", "pear"});
  AddRow(2, {"y", "apple"});
  AddRow(3, {"z", "Melon"});
  EXPECT_EQ(TextsOf(*list), (std::vector<std::string>{"y", "z", "x"}));
}

TEST_F(StringArrayListTest, SortColumnPastTheRowsTextsSortsAsAnEmptyText)
{
  int widths[] = {-1, 100};
  list->Initialise(1, 1, widths, nullptr);
  list->SetSorting(1, nullptr);
  AddRow(1, {"b"});
  list->SetSortColumn(5);   // no text goes there
  AddRow(2, {"c"});
  AddRow(3, {"a"});
  EXPECT_EQ(list->CountItems(), 3);
}

TEST_F(StringArrayListTest, SelectionArraysAndUntypedData)
{
  int widths[] = {100};
  list->Initialise(0, 1, widths, nullptr);
  list->SetSelectionPolicy(LB::kMultipleRows);
  for (unsigned long i = 0; i < 6; i++) AddRow(i, {("row " + std::to_string(i)).c_str()});
  ExpectSelectionInGridOrder(*list);
  ExpectUntypedDataReplaced(*list);
}

TEST_F(StringArrayListTest, ExportPageMovesRowsWithSwap)
{
  int widths[] = {100};
  list->Initialise(0, 1, widths, nullptr);
  AddRow(10, {"Surname"});
  AddRow(20, {"Given name"});
  list->SwapItems(0, 1);
  EXPECT_EQ(TextsOf(*list), (std::vector<std::string>{"Given name", "Surname"}));
  unsigned long v = 0;
  list->GetData(0, v);
  EXPECT_EQ(v, 20ul);
}

TEST_F(StringArrayListTest, ClickedRowIsReportedWithTheListBox)
{
  XtVaSetValues(grid, XmNwidth, 300, XmNheight, 160, nullptr);
  int widths[] = {50, 50};
  VRX_String titles[] = {"Field", "Value"};
  list->Initialise(0, 2, widths, titles);
  list->SetSelectionPolicy(LB::kBrowse);
  AddRow(1, {"a", "1"});
  AddRow(2, {"b", "2"});
  Show(shell);
  recorder.Clear();
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(grid, XmCONTENT, 1, 1, x, y));
  ClickAt(grid, x, y);
  ASSERT_FALSE(recorder.messages.empty());
  EXPECT_EQ(recorder.messages.front(), 21u);
  for (void *p : recorder.params) EXPECT_EQ(p, static_cast<void *>(list));
  unsigned short row = 0;
  ASSERT_EQ(list->GetCurrentSelection(row), 1);
  EXPECT_EQ(row, 1);
  list->DeleteAll();
  EXPECT_EQ(recorder.messages.back(), 26u);
}

TEST(StringArrayListPicture, HolidaysAndPeople)
{
  Widget form = NewForm("multiColumn", 380, 330);
  Widget shell = XtParent(form);
  TIconStringArrayLB<OVIAPI_EventInstance> holidays("list_holidays");
  holidays.create(form);
  holidays.manage();
  XtVaSetValues(holidays.baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, XmNwidth, 380, XmNheight, 160, nullptr);
  int hw[] = {35, 65};
  VRX_String titles[] = {"Sort by date", "Sort by title"};
  holidays.Initialise(0, 2, hw, titles);
  holidays.SetSorting(1, nullptr);
  holidays.SetSortColumn(0);
  holidays.SetSelectionPolicy(LB::kMultipleRows);
  const char *days[][2] = {{"2027-12-25", "Christmas Day"}, {"2027-01-01", "New Year's Day"},
                           {"2027-05-01", "Labour Day"}, {"2027-10-03", "Unity Day"}};
  OVIAPI_EventInstance one = {};
  for (auto &d : days) {
    VRX_String s[] = {d[0], d[1]};
    holidays.Add(one, s, 2);
  }
  holidays.SetSelected(1, 1);
  holidays.SetSelected(1, 3);

  TIconStringArrayLB<OVIAPI_xItemId> people("list_people");
  people.create(form);
  people.manage();
  XtVaSetValues(people.baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, holidays.baseWidget(),
                XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNwidth, 380,
                XmNheight, 150, nullptr);
  int pw[] = {-1, -1, 100};
  people.Initialise(2, 1, pw, nullptr);
  const char *who[] = {"Adams, Eve: in a meeting", "Brown, Carl: away", "Zhou, Lin: free"};
  OVIAPI_xItemId id = {};
  for (int i = 0; i < 3; i++) {
    id.ItemId = static_cast<unsigned long>(i + 1);
    VRX_String s[] = {who[i]};
    unsigned short row = people.Add(id, s, 1);
    people.SetColumnIconID(row, 0, CIconTable::IdAt(static_cast<U16>(i + 4)));
    people.SetColumnIconID(row, 1, CIconTable::IdAt(static_cast<U16>(i + 10)));
  }
  Show(shell);
  holidays.AdjustAfterResize(2, hw);
  people.AdjustAfterResize(3, pw);
  Flush();
  EXPECT_EQ(TextsOf(holidays),
            (std::vector<std::string>{"2027-01-01", "2027-05-01", "2027-10-03", "2027-12-25"}));
  EXPECT_EQ(holidays.CountSelected(), 2);
  std::string path = Screenshot(shell, "lists_multi_column");
  if (getenv("HV_SCREENSHOT_DIR") != nullptr) {
    EXPECT_FALSE(path.empty());
  }
}

TEST(StringArrayListGui, ColumnsFollowTheGridsWidthWithoutBeingAsked)
{
  // Initialised before the dialog has its size, as the dialogs do: once
  // shown, and again when made wider, the columns share the whole width.
  Widget form = NewForm("latecomer", 420, 200);
  Widget shell = XtParent(form);
  TIconStringArrayLB<OVIAPI_xItemId> people("list_people");
  people.create(form);
  people.manage();
  XtVaSetValues(people.baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  int widths[] = {-1, -1, 100};
  people.Initialise(2, 1, widths, nullptr);
  OVIAPI_xItemId id = {};
  VRX_String s[] = {"Builder, Bob"};
  people.Add(id, s, 1);
  Widget grid = people.baseWidget();
  auto textColumn = [&] { return GridColumnWidth(grid, 2); };
  auto gridWidth = [&] {
    Dimension width = 0;
    XtVaGetValues(grid, XmNwidth, &width, nullptr);
    return static_cast<int>(width);
  };
  Show(shell);
  EXPECT_TRUE(RunUntil([&] { return gridWidth() >= 400 && textColumn() >= gridWidth() - 2 * 18 - 1; }))
      << textColumn() << " of " << gridWidth();
  XtVaSetValues(shell, XmNwidth, 600, nullptr);
  EXPECT_TRUE(RunUntil([&] { return gridWidth() >= 580 && textColumn() >= gridWidth() - 2 * 18 - 1; }))
      << textColumn() << " of " << gridWidth();
}

}  // namespace
