// The one-column list box: the typed model over the grid list box, its
// selection policy, its messages and the heap copies of its rows.
#include <gtest/gtest.h>

#include "VRX_IdMaps.h"
#include "ovitypes.h"

#include <Xm/Form.h>

#include <string>
#include <vector>

#include "TListBox.h"
#include "XmL.h"
#include "lists_env.h"

using namespace listtest;

namespace {

class ListBoxTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    shell = NewShell("listBox", 200, 180);
    list = new TListBox<unsigned long>("list_SelectNode");
    list->create(shell);
    list->manage();
    list->Initialize();
    list->AddListener(&recorder);
  }
  void TearDown() override { delete list; }

  std::vector<std::string> Texts() { return TextsOf(*list); }
  void Fill(int n)
  {
    for (int i = 0; i < n; i++) list->Add(("row " + std::to_string(i)).c_str(), static_cast<unsigned long>(i));
  }

  Widget shell = nullptr;
  TListBox<unsigned long> *list = nullptr;
  Recorder recorder;
};

TEST_F(ListBoxTest, GridIsBuiltUnderItsWidgetName)
{
  ASSERT_NE(list->baseWidget(), nullptr);
  EXPECT_STREQ(XtName(list->baseWidget()), "grid");
  EXPECT_EQ(XtNameToWidget(shell, "grid"), list->baseWidget());
  Dimension width = 0;
  Show(shell);
  XtVaGetValues(list->baseWidget(), XmNcolumnPtr, XmLGridGetColumn(list->baseWidget(), XmCONTENT, 0),
                XmNcolumnWidth, &width, nullptr);
  EXPECT_GT(width, 0);
}

TEST_F(ListBoxTest, ExtendedPolicyMakesTheModelMultiple)
{
  Fill(3);
  list->set_list_selectionPolicy(reinterpret_cast<void *>(2));
  EXPECT_NE(list->IsMultiSelect(), 0);
  list->SelectAll(0);
  EXPECT_FALSE(list->HasSelection());
  list->SetSelected(1, 2);
  EXPECT_TRUE(list->HasSelection());
  list->set_list_selectionPolicy(reinterpret_cast<void *>(3));
  EXPECT_EQ(list->IsMultiSelect(), 0);
}

TEST_F(ListBoxTest, DialogPolicySetsTheModelOnlyForMultipleRows)
{
  list->SetSelectionPolicy(LB::kMultipleRows);
  EXPECT_NE(list->IsMultiSelect(), 0);
  list->SetSelectionPolicy(LB::kBrowse);
  EXPECT_EQ(list->IsMultiSelect(), 0);
  unsigned char policy = 0;
  XtVaGetValues(list->baseWidget(), XmNselectionPolicy, &policy, nullptr);
  EXPECT_EQ(policy, XmSELECT_BROWSE_ROW);
}

TEST_F(ListBoxTest, ClickingARowTellsTheListenerWithTheListBox)
{
  Fill(3);
  Show(shell);
  recorder.Clear();
  int x = 20, y = -1;
  for (int yy = 1; yy < 150 && y < 0; yy++) {
    unsigned char rt, ct;
    int r, c;
    if (XmLGridXYToRowColumn(list->baseWidget(), x, yy, &rt, &r, &ct, &c) == 0 && r == 1) y = yy + 3;
  }
  ASSERT_GE(y, 0);
  ClickAt(list->baseWidget(), x, y);
  ASSERT_EQ(recorder.messages, (Messages{22, 21, 38}));
  for (void *p : recorder.params) EXPECT_EQ(p, static_cast<void *>(list));
  unsigned long value = 0;
  unsigned short row = 0;
  ASSERT_EQ(list->GetCurrentSelection(row), 1);
  list->GetData(row, value);
  EXPECT_EQ(value, 1ul);
}

TEST_F(ListBoxTest, SortedAddsIgnoreCaseAndAnswerTheRow)
{
  list->SetSorting(1, nullptr);
  EXPECT_EQ(list->Add("b", 1ul), 0);
  EXPECT_EQ(list->Add("a", 2ul), 0);
  EXPECT_EQ(list->Add("B", 3ul), 2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "B"}));
  unsigned short row = 0;
  EXPECT_EQ(list->FindData(3ul, row), 1);
  EXPECT_EQ(row, 2);
}

TEST_F(ListBoxTest, UnsortedInsertAndAdd)
{
  EXPECT_EQ(list->Add("x", 1ul), 0);
  EXPECT_EQ(list->Add("y", 2ul), 1);
  list->Insert(0, "first", 3ul);
  EXPECT_EQ(list->Add("z", 4ul), 3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "x", "y", "z"}));
  unsigned long v = 0;
  list->GetData(0, v);
  EXPECT_EQ(v, 3ul);
}

// Rows of no text read back empty wherever they go, found by the empty
// text, and take a text and lose it again.
TEST_F(ListBoxTest, RowsOfNoTextReadBackEmptyWhereverTheyGo)
{
  list->SetSorting(1, nullptr);
  for (const char *text : {"b", "", "a", ""})
    list->Add(text, 1ul);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "a", "b"}));
  unsigned short row = 9;
  EXPECT_EQ(list->Find("", row), 1);
  EXPECT_EQ(row, 0);
  list->SetString(1, "c");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "c", "a", "b"}));
  list->SetString(1, "");
  list->SetSorting(0, nullptr);
  list->Insert(4, "", 2ul);
  list->Insert(2, "", 3ul);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "", "a", "b", ""}));
  list->SwapItems(3, 5);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "", "", "b", "a"}));
}

TEST_F(ListBoxTest, UntypedDataPointerIsReplaced)
{
  Fill(2);
  ExpectUntypedDataReplaced(*list);
}

TEST_F(ListBoxTest, SelectionInTheGridsOrder)
{
  Fill(6);
  list->set_list_selectionPolicy(reinterpret_cast<void *>(1));
  ExpectSelectionInGridOrder(*list);
  EXPECT_EQ(list->CountSelected(), 2);
  list->SetSelected(1, 5);
  list->ClearCurrentSelection();                 // every row, not the lowest only
  EXPECT_EQ(list->CountSelected(), 0);
}

TEST_F(ListBoxTest, SelectByTextAndKeepTheTopAcrossARefill)
{
  Fill(5);
  unsigned short row = 0;
  EXPECT_EQ(list->Select("ROW 3", row), 1);
  EXPECT_EQ(row, 3);
  list->SaveTopSelection();
  list->DeleteAll();
  Fill(2);
  list->FixTopSelection();
  EXPECT_EQ(list->GetCurrentSelection(row), 1);
  EXPECT_EQ(row, 1);
}

TEST_F(ListBoxTest, SwapKeepsTheSelectionAtItsRow)
{
  Fill(3);
  list->SetCurrentSelection(0);
  list->SwapItems(0, 2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"row 2", "row 1", "row 0"}));
  unsigned long v = 9;
  list->GetData(0, v);
  EXPECT_EQ(v, 2ul);
  EXPECT_TRUE(list->GetSelected(0));
}

TEST_F(ListBoxTest, DeleteAllFreesTheCopiesAndSaysSoOnce)
{
  list->DeleteAll();
  EXPECT_EQ(recorder.messages, Messages{});
  Fill(3);
  recorder.Clear();
  list->DeleteAll();
  EXPECT_EQ(recorder.messages, Messages{26});
  EXPECT_EQ(list->CountItems(), 0);
}

TEST_F(ListBoxTest, TypedDeleteOfTheLastRowSaysTheListIsEmpty)
{
  Fill(2);
  list->SelectAll(0);
  recorder.Clear();
  list->Delete(0);
  EXPECT_EQ(recorder.messages, Messages{});
  list->Delete(0);
  EXPECT_EQ(recorder.messages, Messages{26});
}

TEST(ListBoxIds, ItemIdsFoundByValue)
{
  Widget shell = NewShell("ids", 200, 120);
  TListBox<OVIAPI_xItemId> users("list_Users");
  users.create(shell);
  users.Initialize();
  OVIAPI_xItemId a = {}, b = {};
  a.ItemId = 11;
  b.ItemId = 12;
  users.Add("Ann", a);
  users.Add("Bob", b);
  unsigned short row = 0;
  EXPECT_EQ(users.FindData(b, row), 1);
  EXPECT_EQ(row, 1);
  TListBox<OVIAPI_xGroupId> groups("list_Groups");
  TListBox<OVIAPI_xInstanceId> instances("list_Instances");
  TListBox<OVIAPI_xAddressBookId> books("list_Books");
  EXPECT_EQ(groups.CountItems(), 0);   // no grid yet: nothing to count
}

}  // namespace
