// The list model over fake primitives: searches, the selection, the kept
// top selection, typed rows and their heap copies.
#include <gtest/gtest.h>

#include "VRX_AutoArrayPtr.h"
#include "fake_models.h"
#include "ovitypes.h"
#include "VRX_IdMaps.h"

namespace {

/* A value that counts its live instances. */
struct Counted {
  static int live;
  int id;
  Counted(int i = 0) : id(i) { live++; }
  Counted(const Counted &o) : id(o.id) { live++; }
  Counted &operator=(const Counted &o) = default;
  ~Counted() { live--; }
  bool operator==(const Counted &o) const { return id == o.id; }
};
int Counted::live = 0;

void Fill(FakeList<unsigned long> &list, std::initializer_list<const char *> texts)
{
  unsigned long v = 10;
  for (const char *t : texts) list.Add(t, v++);
}

struct FindCase {
  const char *name;
  std::vector<const char *> rows;
  const char *text;
  bool partial;
  int found;
  unsigned short row;
};

class ListFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(ListFind, FirstMatchingRow)
{
  const FindCase &c = GetParam();
  FakeList<unsigned long> list;
  for (const char *r : c.rows) list.Add(r, 1ul);
  unsigned short row = 999;
  int found = c.partial ? list.FindPartial(c.text, row) : list.Find(c.text, row);
  EXPECT_EQ(found, c.found);
  EXPECT_EQ(row, c.found ? c.row : 999);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListFind,
    ::testing::Values(
        FindCase{"WholeTextIgnoresCase", {"Alpha", "monday", "Gamma"}, "MONDAY", false, 1, 1},
        FindCase{"WholeTextWantsTheWholeRow", {"Monday"}, "Mon", false, 0, 0},
        FindCase{"FirstOfTwoEqualRows", {"x", "Same", "same"}, "same", false, 1, 1},
        FindCase{"PartialRowBeginsTheText", {"Sunday", "Monday"}, "Monday, 3 March", true, 1, 1},
        FindCase{"PartialIgnoresCase", {"MONDAY"}, "monday, 3 March", true, 1, 0},
        FindCase{"PartialRowLongerThanTheText", {"Monday"}, "Mon", true, 0, 0},
        FindCase{"PartialEmptyRowMatchesAnyText", {"", "Monday"}, "Monday", true, 1, 0},
        FindCase{"NothingInAnEmptyList", {}, "a", false, 0, 0}),
    [](const ::testing::TestParamInfo<FindCase> &i) { return std::string(i.param.name); });

TEST(ListModel, SelectFindsAndMakesItCurrent)
{
  FakeList<unsigned long> list;
  Fill(list, {"a", "b", "c"});
  unsigned short row = 7;
  EXPECT_EQ(list.Select("B", row), 1);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(list.Selected(), std::vector<unsigned short>{1});
  EXPECT_EQ(list.SelectPartial("cat", row), 1);
  EXPECT_EQ(list.Selected(), std::vector<unsigned short>{2});
  EXPECT_EQ(list.Select("zz", row), 0);
  EXPECT_EQ(list.Selected(), std::vector<unsigned short>{2});
}

TEST(ListModel, SettingTheCurrentRowAgainDeselectsNothing)
{
  FakeList<unsigned long> list;
  Fill(list, {"a", "b", "c"});
  list.SelectOnly({1});
  list.SetCurrentSelection(1);
  EXPECT_EQ(list.log, std::vector<std::string>{"select 1"});
  list.SetCurrentSelection(2);
  EXPECT_EQ(list.log, (std::vector<std::string>{"select 1", "deselect 1", "select 2"}));
}

TEST(ListModel, ClearingInAMultipleListDeselectsOnlyTheLowest)
{
  FakeList<unsigned long> list(1);
  Fill(list, {"a", "b", "c", "d"});
  list.SelectOnly({1, 3});
  list.ClearCurrentSelection();
  EXPECT_EQ(list.Selected(), std::vector<unsigned short>{3});
}

TEST(ListModel, SelectionArrayAndCounts)
{
  FakeList<unsigned long> list(1);
  Fill(list, {"a", "b", "c", "d", "e"});
  unsigned short count = 9;
  VRX_AutoArrayPtr<unsigned short> rows;
  rows = list.GetSelection(count);
  EXPECT_EQ(rows.Get(), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(list.HasSelection());
  list.SelectOnly({4, 1});
  rows = list.GetSelection(count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(rows[0], 1);
  EXPECT_EQ(rows[1], 4);
  EXPECT_EQ(list.CountSelected(), 2);
  EXPECT_TRUE(list.HasSelection());
  list.SelectRange(1, 2, 3);
  EXPECT_EQ(list.Selected(), (std::vector<unsigned short>{1, 2, 3, 4}));
  list.SelectRange(0, 3, 2);                   // last below first: nothing
  EXPECT_EQ(list.CountSelected(), 4);
  list.SelectAll(0);
  EXPECT_EQ(list.CountSelected(), 0);
}

TEST(ListModel, ModelDefaultsOfTheUpdatePrimitives)
{
  FakeList<unsigned long> list;
  EXPECT_EQ(list.IsUpdating(), 1);
  list.StopUpdates();
  list.StartUpdates();
  EXPECT_EQ(list.IsUpdating(), 1);
}

// ---- the kept top selection ----------------------------------------------

TEST(ListModel, NestedSaveRestoresOnceAfterTheOutermostFix)
{
  FakeList<unsigned long> list;
  Fill(list, {"0", "1", "2", "3", "4", "5", "6", "7", "8"});
  list.SelectOnly({7});
  list.SaveTopSelection();
  list.SaveTopSelection();
  EXPECT_EQ(list.mSaveDepth, 2);
  // The rows are refilled: three are left, none selected.
  for (int i = 0; i < 6; i++) list.Delete(static_cast<unsigned short>(list.CountItems() - 1));
  list.SelectOnly({});
  list.FixTopSelection();
  EXPECT_TRUE(list.Selected().empty());        // the inner fix restores nothing
  EXPECT_EQ(list.GetSavedTopSelection(), 2);
  list.FixTopSelection();
  EXPECT_EQ(list.Selected(), std::vector<unsigned short>{2});
  EXPECT_EQ(list.log.back(), "update");
  EXPECT_EQ(list.mSaveDepth, 0);
}

TEST(ListModel, MultipleSaveKeepsTheLowestAndAddsToTheSelection)
{
  FakeList<unsigned long> list(1);
  Fill(list, {"0", "1", "2", "3", "4"});
  list.SelectOnly({3, 1});
  list.SaveTopSelection();
  list.Delete(0);
  list.SelectOnly({3});
  list.FixTopSelection();
  EXPECT_EQ(list.Selected(), (std::vector<unsigned short>{1, 3}));
}

TEST(ListModel, FixOnAnEmptyListRestoresNothing)
{
  FakeList<unsigned long> list;
  Fill(list, {"0", "1"});
  list.SelectOnly({1});
  list.SaveTopSelection();
  list.DeleteAll();
  list.log.clear();
  list.FixTopSelection();
  EXPECT_TRUE(list.log.empty());
  EXPECT_EQ(list.GetSavedTopSelection(), 65535);
}

// ---- typed rows -------------------------------------------------------------

TEST(TypedListModel, AddCopiesTheValueAndAnswersTheRowDoAddReports)
{
  FakeList<unsigned long> list;
  list.sorted = true;
  EXPECT_EQ(list.Add("m", 1ul), 0);
  EXPECT_EQ(list.Add("z", 2ul), 1);
  EXPECT_EQ(list.Add("a", 3ul), 0);            // not the last row
  unsigned long v = 0;
  VRX_String text;
  list.Get(0, text, v);
  EXPECT_STREQ(text.GetText(), "a");
  EXPECT_EQ(v, 3ul);
  list.Insert(1, "i", 4ul);
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"a", "i", "m", "z"}));
}

TEST(TypedListModel, SetDataWritesTheCopyInPlace)
{
  FakeList<unsigned long> list;
  Fill(list, {"a"});
  void *before = list.rows[0].data;
  list.SetData(0, 99ul);
  EXPECT_EQ(list.rows[0].data, before);
  unsigned long v = 0;
  list.GetData(0, v);
  EXPECT_EQ(v, 99ul);
  list.Set(0, "b", 5ul);
  list.GetData(0, v);
  EXPECT_EQ(v, 5ul);
  EXPECT_EQ(list.Texts(), std::vector<std::string>{"b"});
}

TEST(TypedListModel, UntypedSetDataReplacesThePointer)
{
  FakeList<unsigned long> list;
  Fill(list, {"a", "b"});
  unsigned long *mine = new unsigned long(42);
  void *former = list.rows[1].data;
  list.SetData(1, static_cast<void *>(mine));
  void *now = nullptr;
  list.GetData(1, now);
  EXPECT_EQ(now, mine);
  delete static_cast<unsigned long *>(former);  // not freed by the model
}

TEST(TypedListModel, DeleteAllFreesEveryCopyLastRowFirst)
{
  {
    FakeList<Counted> list;
    for (int i = 0; i < 3; i++) list.Add("row", Counted(i));
    EXPECT_EQ(Counted::live, 3);
    list.DeleteAll();
    EXPECT_EQ(Counted::live, 0);
    EXPECT_EQ(list.log, (std::vector<std::string>{"delete 2", "delete 1", "delete 0"}));
  }
  EXPECT_EQ(Counted::live, 0);
}

TEST(TypedListModel, SwapExchangesTextsAndValuesNotTheSelection)
{
  FakeList<unsigned long> list;
  Fill(list, {"a", "b", "c"});
  list.SelectOnly({0});
  list.SwapItems(0, 2);
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"c", "b", "a"}));
  unsigned long v0 = 0, v2 = 0;
  list.GetData(0, v0);
  list.GetData(2, v2);
  EXPECT_EQ(v0, 12ul);
  EXPECT_EQ(v2, 10ul);
  EXPECT_EQ(list.Selected(), std::vector<unsigned short>{0});
}

TEST(TypedListModel, FindDataByTheEqualityOfT)
{
  FakeList<OVIAPI_xItemId> list;
  OVIAPI_xItemId a = {}, b = {};
  a.ItemId = 5;
  b.ItemId = 6;
  unsigned short row = 77;
  EXPECT_EQ(list.FindData(a, row), 0);
  list.Add("one", b);
  list.Add("two", a);
  list.Add("three", a);
  EXPECT_EQ(list.FindData(a, row), 1);
  EXPECT_EQ(row, 1);
}

}  // namespace
