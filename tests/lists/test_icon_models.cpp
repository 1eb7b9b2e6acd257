// The icon list models and the string-array list model over fake
// primitives: row and column icons, column bookkeeping, the sort column,
// the search state and row exchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_column_models.h"

namespace {

typedef std::vector<std::string> Log;

// ---- row icons --------------------------------------------------------------

TEST(IconListModel, AddWithAnIconMarksTheRowItAnswers)
{
  struct Case {
    const char *name;
    bool sorted;
    unsigned short expectedRow;
  } cases[] = {{"appended", false, 2}, {"sorted place", true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FakeIconList<unsigned long> list;
    list.sorted = c.sorted;
    list.Add("m", 1ul);
    list.Add("t", 2ul);
    list.log.clear();
    EXPECT_EQ(list.Add("a", 3ul, 42), c.expectedRow);
    EXPECT_EQ(list.log, (Log{"icon " + std::to_string(c.expectedRow) + "=42"}));
    unsigned long v = 0;
    list.GetData(c.expectedRow, v);
    EXPECT_EQ(v, 3ul);
  }
}

TEST(IconListModel, InsertWithoutAnIconTouchesNoIcon)
{
  FakeIconList<unsigned long> list;
  list.Insert(0, "plain", 1ul);
  EXPECT_TRUE(list.log.empty());
  EXPECT_TRUE(list.icons.empty());
  list.Insert(1, "with", 2ul, 7);
  EXPECT_EQ(list.log, (Log{"icon 1=7"}));
}

TEST(IconListModel, SwapExchangesRowIconsButNotColumnIconsOrSelection)
{
  FakeIconList<unsigned long> list;
  list.Add("first", 10ul, 1);
  list.Add("second", 20ul, 2);
  list.SetColumnIconID(0, 2, 100);
  list.SetColumnIconID(1, 2, 200);
  list.SelectOnly({0});
  list.SwapItems(0, 1);
  EXPECT_EQ(list.Texts(), (Log{"second", "first"}));
  unsigned long v = 0;
  list.GetData(0, v);
  EXPECT_EQ(v, 20ul);
  unsigned short icon = 0;
  list.GetIconID(0, icon);
  EXPECT_EQ(icon, 2);
  list.GetIconID(1, icon);
  EXPECT_EQ(icon, 1);
  list.GetColumnIconID(0, 2, icon);
  EXPECT_EQ(icon, 100);   // column icons stay with the row index
  EXPECT_EQ(list.Selected(), (std::vector<unsigned short>{0}));
}

TEST(IconListModel, WithoutAnIconPrimitiveTheCallersValueStays)
{
  FakeBareIconList<unsigned long> list;
  EXPECT_EQ(list.Add("row", 1ul, 9), 0);
  unsigned short icon = 1234;
  list.GetIconID(0, icon);
  EXPECT_EQ(icon, 1234);
}

// ---- string-array model: columns ---------------------------------------------

TEST(StringArrayModel, FirstTextColumnGetsIndexZeroAndOneEntryArrays)
{
  FakeColumnList<unsigned long> list;
  EXPECT_EQ(list.GetModelSortColumn(), -1);
  list.AddStringColumn(77, -3, nullptr);
  EXPECT_EQ(list.log, (Log{"add text column 0 77 -3"}));
  EXPECT_EQ(list.CountStringColumns(), 1);
  EXPECT_EQ(list.ColumnState().Count(), 1);
}

TEST(StringArrayModel, GrowingKeepsTheEntriesOfTheColumnsBefore)
{
  FakeColumnList<unsigned long> list;
  list.Setup(0, 2);
  list.SetSearchOf(1, 5, 6, 7);
  list.AddStringColumn(0, 0, nullptr);
  EXPECT_EQ(list.CountStringColumns(), 3);
  ASSERT_EQ(list.ColumnState().Count(), 3);
  EXPECT_EQ(list.ColumnState().Position(1), 5);
  EXPECT_EQ(list.ColumnState().Value(0, 1), 6);
  EXPECT_EQ(list.ColumnState().Value(1, 1), 7);
  EXPECT_EQ(list.log, (Log{"add text column 2 0 0"}));
}

TEST(StringArrayModel, RemovingColumnsCallsThePrimitivesAndKeepsTheCounts)
{
  struct Case {
    const char *name;
    unsigned short icons, texts;
    Log expected;
  } cases[] = {
      {"three text columns", 0, 3, {"remove text column 2", "remove text column 1", "remove text column 0"}},
      {"none", 0, 0, {}},
      {"two icon columns", 2, 1, {"remove text column 0", "remove icon column 1", "remove icon column 0"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FakeColumnList<unsigned long> list;
    list.Setup(c.icons, c.texts);
    list.RemoveAllStringColumns();
    list.RemoveAllIconColumns();
    EXPECT_EQ(list.log, c.expected);
    EXPECT_EQ(list.CountStringColumns(), c.texts);
    EXPECT_EQ(list.CountIconColumns(), c.icons);
  }
  FakeColumnList<unsigned long> list;
  list.Setup(1, 2);
  list.RemoveStringColumn(2);
  list.AddIconColumn();
  EXPECT_EQ(list.log, (Log{"remove text column 2", "add icon column"}));
  EXPECT_EQ(list.CountStringColumns(), 2);
  EXPECT_EQ(list.CountIconColumns(), 2);
}

TEST(StringArrayModel, SortColumnIsStoredThenSortedThenSearchCleared)
{
  FakeColumnList<unsigned long> list;
  list.Setup(0, 2);
  list.SetSearchOf(0, 4, 1, 2);
  list.SetSearchOf(1, 3, 1, 2);
  list.SetReserved(0, 1, 99);
  list.SetSortColumn(1);
  // The sort saw the new column and the search state not yet cleared.
  EXPECT_EQ(list.log, (Log{"sort at 1, position 0 = 4"}));
  EXPECT_EQ(list.GetModelSortColumn(), 1);
  for (unsigned short c = 0; c < 2; c++) {
    EXPECT_EQ(list.ColumnState().Position(c), 0);
    EXPECT_EQ(list.ColumnState().Value(0, c), 0);
    EXPECT_EQ(list.ColumnState().Value(1, c), 0);
  }
  EXPECT_EQ(list.ColumnState().Reserved(0, 1), 99);   // not search state
  FakeColumnList<unsigned long> empty;
  empty.ResetSearchParams();
  EXPECT_EQ(empty.ColumnState().Count(), 0);
}

TEST(StringArrayModel, FindByColumnFindsNothing)
{
  FakeColumnList<unsigned long> list;
  VRX_String text("x");
  unsigned short row = 5;
  EXPECT_EQ(list.DoFindFirst(text, 0, row), 0);
  EXPECT_EQ(list.DoFindNext(text, 0, row), 0);
  EXPECT_EQ(row, 5);
}

// ---- string-array model: rows --------------------------------------------------

struct Person {
  unsigned long id;
  char name[12];
  bool operator==(const Person &o) const { return id == o.id; }
};

TEST(StringArrayModel, RowsOfSeveralTextsAreTypedCopies)
{
  FakeColumnList<Person> list;
  list.Setup(1, 2);
  Person ann = {1, "Ann"};
  VRX_String texts[] = {"Ann Smith", "Room 4"};
  EXPECT_EQ(list.Add(ann, texts, 2), 0);
  ann.id = 99;   // the row holds its own copy
  Person held = {};
  list.GetData(0, held);
  EXPECT_EQ(held.id, 1ul);
  EXPECT_STREQ(held.name, "Ann");
  VRX_String shown;
  list.GetColumnString(0, 1, shown);
  EXPECT_STREQ(shown.GetText(), "Ann Smith");
  list.GetColumnString(0, 2, shown);
  EXPECT_STREQ(shown.GetText(), "Room 4");
}

TEST(StringArrayModel, ACopyGoesAgainWhenThePrimitiveThrows)
{
  FakeColumnList<unsigned long> list;
  list.Setup(0, 1);
  list.throwOnInsert = true;
  VRX_String texts[] = {"x"};
  // The sanitizer's leak check shows the copy freed.
  EXPECT_THROW(list.Insert(0, 5ul, texts, 1), int);
  EXPECT_THROW(list.Add(5ul, texts, 1), int);
  EXPECT_EQ(list.CountItems(), 0);
}

TEST(StringArrayModel, SingleRowIconIsNotKept)
{
  FakeColumnList<unsigned long> list;
  list.Setup(1, 1);
  VRX_String texts[] = {"x"};
  list.Add(1ul, texts, 1);
  list.SetIconID(0, 8);
  unsigned short icon = 3;
  list.GetIconID(0, icon);
  EXPECT_EQ(icon, 3);
  EXPECT_TRUE(list.icons.empty());
}

TEST(StringArrayModel, SwapExchangesValuesTextsAndColumnIcons)
{
  struct Case {
    const char *name;
    unsigned short icons, texts, a, b;
  } cases[] = {{"one icon and two text columns", 1, 2, 0, 2},
               {"text columns only (the export page)", 0, 2, 2, 0},
               {"a row with itself", 1, 2, 1, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FakeColumnList<unsigned long> list;
    list.Setup(c.icons, c.texts);
    for (unsigned long r = 0; r < 3; r++) {
      std::string n = std::to_string(r);
      VRX_String texts[] = {("name " + n).c_str(), ("place " + n).c_str()};
      list.Add(r * 10, texts, c.texts);
      if (c.icons) list.SetColumnIconID(static_cast<unsigned short>(r), 0, static_cast<unsigned short>(r + 1));
    }
    list.SelectOnly({c.a});
    list.SwapItems(c.a, c.b);
    for (unsigned short row : {c.a, c.b}) {
      unsigned short from = row == c.a ? c.b : c.a;
      unsigned long v = 0;
      list.GetData(row, v);
      EXPECT_EQ(v, from * 10ul);
      VRX_String t;
      list.GetColumnString(row, c.icons, t);
      EXPECT_EQ(std::string(t.GetText()), "name " + std::to_string(from));
      list.GetColumnString(row, static_cast<unsigned short>(c.icons + 1), t);
      EXPECT_EQ(std::string(t.GetText()), "place " + std::to_string(from));
      if (c.icons) {
        unsigned short icon = 0;
        list.GetColumnIconID(row, 0, icon);
        EXPECT_EQ(icon, from + 1);
      }
    }
    EXPECT_EQ(list.Selected(), (std::vector<unsigned short>{c.a}));
  }
}

}  // namespace
