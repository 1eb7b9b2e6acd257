// The icon-array list box under the X server: icon columns before the text
// column, the text column of the text primitives and of sorting, the
// selection policy, row and column icons, rows of several texts.
#include <gtest/gtest.h>

#include "VRX_IdMaps.h"
#include "ovitypes.h"

#include <Xm/Form.h>

#include <string>
#include <vector>

#include "CIconTable.h"
#include "TIconArrayListBox.h"
#include "XmL.h"
#include "lists_env.h"

using namespace listtest;

namespace {

class IconArrayListTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    shell = NewShell("iconArray", 400, 200);
    list = new TIconArrayListBox<unsigned long>("list_dates");
    list->create(shell);
    list->manage();
    grid = list->baseWidget();
    XtVaSetValues(grid, XmNwidth, 400, XmNheight, 200, nullptr);
    list->AddListener(&recorder);
  }
  void TearDown() override { delete list; }

  std::vector<int> Widths(int columns)
  {
    std::vector<int> w;
    for (int c = 0; c < columns; c++) w.push_back(GridColumnWidth(grid, c));
    return w;
  }
  Pixmap PixmapAt(int row, int column)
  {
    Pixmap p = XmUNSPECIFIED_PIXMAP;
    XtVaGetValues(grid, XmNrow, row, XmNcolumn, column, XmNcellPixmap, &p, nullptr);
    return p;
  }
  void Fill(int n)
  {
    for (int i = 0; i < n; i++) list->Add(("row " + std::to_string(i)).c_str(), static_cast<unsigned long>(i));
  }

  Widget shell = nullptr, grid = nullptr;
  TIconArrayListBox<unsigned long> *list = nullptr;
  Recorder recorder;
};

TEST_F(IconArrayListTest, LayoutOfIconColumnsAndTheTextColumn)
{
  struct Case {
    const char *name;
    unsigned short icons;
    std::vector<int> widths;
  } cases[] = {{"four icon columns", 4, {18, 18, 18, 18, 328}}, {"no icon column", 0, {400}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    list->Initialise(c.icons);
    int columns = 0;
    XtVaGetValues(grid, XmNcolumns, &columns, nullptr);
    EXPECT_EQ(columns, c.icons + 1);
    EXPECT_EQ(Widths(columns), c.widths);
    EXPECT_EQ(list->GetGridList()->GetSortColumn(), c.icons);
    list->DeleteAll();
    list->Add("Smith", 1ul);
    XmString s = nullptr;
    XtVaGetValues(grid, XmNrow, 0, XmNcolumn, c.icons, XmNcellString, &s, nullptr);
    VRX_String text;
    text = s;
    XmStringFree(s);
    EXPECT_STREQ(text.GetText(), "Smith");
    list->GetString(0, text);
    EXPECT_STREQ(text.GetText(), "Smith");
  }
}

TEST_F(IconArrayListTest, WidthsFollowAResize)
{
  list->Initialise(2);
  XtVaSetValues(grid, XmNwidth, 200, nullptr);
  list->AdjustAfterResize(2);
  EXPECT_EQ(Widths(3), (std::vector<int>{18, 18, 164}));
}

TEST_F(IconArrayListTest, SortingComparesTheTextColumnOnly)
{
  list->Initialise(4);
  list->SetSorting(1, nullptr);
  EXPECT_EQ(list->Add("Smith", 1ul, CIconTable::IdAt(1)), 0);
  EXPECT_EQ(list->Add("adams", 2ul, CIconTable::IdAt(2)), 0);
  EXPECT_EQ(TextsOf(*list), (std::vector<std::string>{"adams", "Smith"}));
  unsigned long v = 0;
  list->GetData(0, v);
  EXPECT_EQ(v, 2ul);
  EXPECT_NE(PixmapAt(0, 0), XmUNSPECIFIED_PIXMAP);   // the icon came with its row
}

TEST_F(IconArrayListTest, PolicyInTheListsOwnTerms)
{
  list->Initialise(1);
  Fill(4);
  list->SetSelectionPolicy(LB::kMultipleRows);
  EXPECT_EQ(list->IsMultiSelect(), 1);
  list->SelectAll(0);
  list->SetSelected(1, 1);
  list->SetSelected(1, 3);
  list->SetSelectionPolicy(LB::kBrowse);
  EXPECT_EQ(list->IsMultiSelect(), 0);
  unsigned short row = 0;
  EXPECT_EQ(list->CountSelected(), 1);
  ASSERT_EQ(list->GetCurrentSelection(row), 1);
  EXPECT_EQ(row, 1);
  // An unknown policy is none: the selection goes and no row can be selected.
  list->SetSelectionPolicy(static_cast<LB::SelectionPolicy>(7));
  unsigned char policy = 0;
  XtVaGetValues(grid, XmNselectionPolicy, &policy, nullptr);
  EXPECT_EQ(policy, XmSELECT_NONE);
  EXPECT_EQ(list->CountSelected(), 0);
  EXPECT_EQ(list->IsMultiSelect(), 0);
  list->set_list_selectionPolicy(reinterpret_cast<void *>(1));
  EXPECT_NE(list->IsMultiSelect(), 0);
}

TEST_F(IconArrayListTest, RowIconIsColumnZeroAndColumnIconsComeAndGo)
{
  list->Initialise(3);
  Fill(2);
  list->SetIconID(0, CIconTable::IdAt(5));
  EXPECT_NE(PixmapAt(0, 0), XmUNSPECIFIED_PIXMAP);
  list->SetColumnIconID(0, 2, CIconTable::IdAt(6));
  EXPECT_NE(PixmapAt(0, 2), XmUNSPECIFIED_PIXMAP);
  list->SetColumnIconID(0, 2, 0);
  EXPECT_EQ(PixmapAt(0, 2), XmUNSPECIFIED_PIXMAP);
  EXPECT_NE(PixmapAt(0, 0), XmUNSPECIFIED_PIXMAP);
}

TEST_F(IconArrayListTest, SwapExchangesRowIconsAndKeepsColumnIcons)
{
  list->Initialise(2);
  list->Add("first", 1ul, CIconTable::IdAt(1));
  list->Add("second", 2ul, CIconTable::IdAt(2));
  list->SetColumnIconID(0, 1, CIconTable::IdAt(7));
  list->SwapItems(0, 1);
  EXPECT_EQ(TextsOf(*list), (std::vector<std::string>{"second", "first"}));
  unsigned short icon = 0;
  list->GetIconID(0, icon);
  EXPECT_EQ(icon, CIconTable::IdAt(2));
  list->GetIconID(1, icon);
  EXPECT_EQ(icon, CIconTable::IdAt(1));
  list->GetColumnIconID(0, 1, icon);
  EXPECT_EQ(icon, CIconTable::IdAt(7));
}

TEST_F(IconArrayListTest, RowOfSeveralTextsSortedByTheFirst)
{
  list->Initialise(1);
  XtVaSetValues(grid, XmNcolumns, 3, nullptr);   // two text columns after the icons
  list->SetSorting(1, nullptr);
  VRX_String b[] = {"beta", "two"}, a[] = {"Alpha", "one"};
  EXPECT_EQ(list->DoAdd(new unsigned long(2), b, 2), 0);
  EXPECT_EQ(list->DoAdd(new unsigned long(1), a, 2), 0);
  XmString s = nullptr;
  XtVaGetValues(grid, XmNrow, 0, XmNcolumn, 2, XmNcellString, &s, nullptr);
  VRX_String text;
  text = s;
  XmStringFree(s);
  EXPECT_STREQ(text.GetText(), "one");
  unsigned long v = 0;
  list->GetData(0, v);
  EXPECT_EQ(v, 1ul);
}

TEST_F(IconArrayListTest, ActivatedRowIsReportedWithTheListBox)
{
  list->Initialise(2);
  Fill(3);
  Show(shell);
  recorder.Clear();
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(grid, XmCONTENT, 2, 2, x, y));
  ClickAt(grid, x, y);
  ClickAt(grid, x, y, 10);
  ASSERT_FALSE(recorder.messages.empty());
  bool activated = false;
  for (mID m : recorder.messages) activated = activated || m == 25;
  EXPECT_TRUE(activated);
  for (void *p : recorder.params) EXPECT_EQ(p, static_cast<void *>(list));
}

TEST(IconArrayListIds, AttendeesAndInstances)
{
  Widget shell = NewShell("ids", 300, 120);
  TIconArrayListBox<OVIAPI_xEvInstAttId> attendees("list_people");
  attendees.create(shell);
  attendees.Initialise(2);
  attendees.SetSorting(1, nullptr);
  OVIAPI_xEvInstAttId a = {};
  attendees.Add("Zhou", a, CIconTable::IdAt(1));
  attendees.Add("adams", a, CIconTable::IdAt(2));
  EXPECT_EQ(TextsOf(attendees), (std::vector<std::string>{"adams", "Zhou"}));
  TIconArrayListBox<OVIAPI_xInstanceId> dates("list_dates");
  EXPECT_EQ(dates.CountItems(), 0);
}

}  // namespace
