// The option-menu model over fake primitives.
#include <gtest/gtest.h>

#include "VRX_IdMaps.h"
#include "fake_models.h"
#include "ovitypes.h"

namespace {

TEST(PopupMenuModel, SelectOfAMissingTextKeepsTheSelection)
{
  FakeMenu<unsigned long> menu;
  menu.Add("Low", 1ul);
  menu.Add("High", 2ul);
  menu.SetCurrentSelection(1);
  unsigned short entry = 9;
  EXPECT_EQ(menu.Select("Medium", entry), 0);
  EXPECT_EQ(entry, 9);
  EXPECT_EQ(menu.current, 1);
  EXPECT_EQ(menu.Select("low", entry), 1);     // case ignored
  EXPECT_EQ(entry, 0);
  EXPECT_EQ(menu.current, 0);
}

TEST(PopupMenuModel, PartialFindAndSelect)
{
  FakeMenu<unsigned long> menu;
  menu.Add("Week", 1ul);
  menu.Add("Day", 2ul);
  unsigned short entry = 0;
  EXPECT_EQ(menu.FindPartial("days", entry), 1);
  EXPECT_EQ(entry, 1);
  EXPECT_EQ(menu.FindPartial("Da", entry), 0);
  EXPECT_EQ(menu.SelectPartial("weekly", entry), 1);
  EXPECT_EQ(menu.current, 0);
}

TEST(PopupMenuModel, DoAddAnswersTheFormerCount)
{
  FakeMenu<long> menu;
  EXPECT_EQ(menu.Add("a", -1l), 0);
  EXPECT_EQ(menu.Add("b", -2l), 1);
  EXPECT_EQ(menu.DoAdd("c", nullptr), 2);
  menu.Insert(0, "first", 7l);
  VRX_String text;
  long v = 0;
  menu.Get(0, text, v);
  EXPECT_STREQ(text.GetText(), "first");
  EXPECT_EQ(v, 7l);
  menu.Delete(3);                              // the entry without data
}

TEST(PopupMenuModel, FindDataGivesTheFirstEqualEntry)
{
  FakeMenu<long> menu;
  unsigned short entry = 42;
  EXPECT_EQ(menu.FindData(5, entry), 0);      // empty menu
  EXPECT_EQ(entry, 42);
  menu.Add("seven", 7l);
  menu.Add("five", 5l);
  menu.Add("five again", 5l);
  EXPECT_EQ(menu.FindData(5, entry), 1);
  EXPECT_EQ(entry, 1);
}

TEST(PopupMenuModel, DeleteAllFreesEveryCopyLastFirst)
{
  FakeMenu<unsigned long> menu;
  for (unsigned long i = 0; i < 3; i++) menu.Add("e", i);
  menu.DeleteAll();
  EXPECT_EQ(menu.CountItems(), 0);
  EXPECT_EQ(menu.log, (std::vector<std::string>{"delete 2", "delete 1", "delete 0"}));
}

struct CompareCase {
  const char *name;
  long a, b;
  int result;
};

class PopupCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(PopupCompare, SignedOrder)
{
  const CompareCase &c = GetParam();
  EXPECT_EQ(VRX_TPopupMenu<long>::CompareData(c.a, c.b), c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupCompare,
                         ::testing::Values(CompareCase{"Less", -3, 2, -1}, CompareCase{"Equal", 4, 4, 0},
                                           CompareCase{"Greater", 2, -3, 1}),
                         [](const ::testing::TestParamInfo<CompareCase> &i) { return std::string(i.param.name); });

TEST(PopupMenuModel, UnsignedAndIdentifierOrders)
{
  EXPECT_EQ(VRX_TPopupMenu<unsigned long>::CompareData(1ul, ~0ul), -1);
  OVIAPI_xAddressBookId a = {}, b = {};
  a.ABId = 1;
  b.ABId = 2;
  EXPECT_EQ(VRX_TPopupMenu<OVIAPI_xAddressBookId>::CompareData(a, b), -1);
  EXPECT_EQ(VRX_TPopupMenu<OVIAPI_xAddressBookId>::CompareData(b, b), 0);
  EXPECT_EQ(VRX_TPopupMenu<OVIAPI_xAddressBookId>::CompareData(b, a), 1);
  FakeMenu<OVIAPI_xAddressBookId> menu;
  menu.Add("one", a);
  menu.Add("two", b);
  unsigned short entry = 0;
  EXPECT_EQ(menu.FindData(b, entry), 1);
  EXPECT_EQ(entry, 1);
}

}  // namespace
