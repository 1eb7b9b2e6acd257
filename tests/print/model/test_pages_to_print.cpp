/* What to print: fresh and reset objects, the day-range, week and month
** ranges, refused kinds and their alerts, the owned group list. */
#include <gtest/gtest.h>

#include "VRX_CalPrefs.h"
#include "VRX_GenPrefs.h"
#include "VRX_PagesToPrint.h"
#include "dbtest.h"

namespace {

MV_DATE Date(U16 day, U16 month, U16 year)   // month 1-12
{
  MV_DATE d = {};
  EXPECT_EQ(0u, MV_DateSet(&d, day, static_cast<U16>(month - 1), year));
  return d;
}

U16 Index(U16 day, U16 month, U16 year)   // days from 1 January 1991 = 0
{
  MV_DATE d = Date(day, month, year);
  U16 id = 0;
  MV_DateGetDayId(&d, &id);
  return static_cast<U16>(id - 1);
}

class PagesToPrint : public ::testing::Test {
protected:
  void SetUp() override { VRX_SetAppHooks(&hooks); }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
  bool Alerted(int label) const
  {
    for (const std::string &t : hooks.texts)
      if (t.find("Label: " + std::to_string(label)) != std::string::npos) return true;
    return false;
  }
  int Flags(const VRX_PagesToPrint &p) const
  {
    int n = 0;
    for (U32 f : p.mPageFlags) n += f != 0;
    return n;
  }
  CountingHooks hooks;
};

HLIST NumberList(std::initializer_list<U32> values)
{
  HLIST list = nullptr;
  EXPECT_EQ(0u, MV_ListCreate(&list, sizeof(U32), 0, 0, nullptr, nullptr));
  for (U32 v : values) MV_ListAddLast(list, &v, nullptr);
  return list;
}

std::vector<U32> Numbers(HLIST list)
{
  std::vector<U32> out;
  U32 v = 0;
  for (ERRCODE rc = MV_ListGetFirst(list, &v, nullptr); rc == 0; rc = MV_ListGetNext(list, &v, nullptr))
    out.push_back(v);
  return out;
}

TEST_F(PagesToPrint, AFreshObjectHasNoKindAndNoRangeAndInitializeRestoresIt)
{
  VRX_PagesToPrint p;
  EXPECT_EQ(500, p.mFirstDay);
  EXPECT_EQ(500, p.mLastDay);
  EXPECT_EQ(0u, p.mPageKind);
  EXPECT_EQ(0, p.mRangeKind);
  EXPECT_EQ(0, Flags(p));
  p.InitializeForDailyView(Date(14, 3, 2023));
  EXPECT_EQ(Index(14, 3, 2023), p.mFirstDay);
  EXPECT_EQ(1, Flags(p));
  EXPECT_EQ(1u, p.mPageFlags[VRX_PagesToPrint::kFlagDaily]);
  p.Initialize();
  EXPECT_EQ(500, p.mFirstDay);
  EXPECT_EQ(500, p.mLastDay);
  EXPECT_EQ(0, Flags(p));
  EXPECT_EQ(21001u, p.mPageKind);   // the kind stays
}

TEST_F(PagesToPrint, WeeklyFlagsGiveFiveSixOrSevenDays)
{
  struct Row { int saturday, sunday; int days; } rows[] = {{0, 0, 5}, {1, 0, 6}, {0, 1, 7}, {1, 1, 7}};
  const MV_DATE monday = Date(13, 3, 2023);
  for (const Row &r : rows) {
    VRX_PagesToPrint p;
    p.InitializeForWeeklyView(monday, r.saturday, r.sunday);
    EXPECT_EQ(21002u, p.mPageKind);
    EXPECT_EQ(1, p.mRangeKind);
    EXPECT_EQ(Index(13, 3, 2023), p.mFirstDay);
    EXPECT_EQ(r.days, p.mLastDay - p.mFirstDay + 1) << r.saturday << "," << r.sunday;
    EXPECT_EQ(1u, p.mPageFlags[VRX_PagesToPrint::kFlagWeekly]);
  }
}

TEST_F(PagesToPrint, AMonthlyRangeIsTheMonthOfTheFirstHalfOrTheNextOne)
{
  struct Row { U16 d, m, y; U16 fd, fm, fy; U16 ld, lm, ly; } rows[] = {
      {14, 3, 2023, 1, 3, 2023, 31, 3, 2023},
      {15, 3, 2023, 1, 4, 2023, 30, 4, 2023},
      {1, 3, 2023, 1, 3, 2023, 31, 3, 2023},
      {28, 2, 2024, 1, 3, 2024, 31, 3, 2024},
      {20, 12, 2023, 1, 1, 2024, 31, 1, 2024},
  };
  for (const Row &r : rows) {
    VRX_PagesToPrint p;
    p.InitializeForMonthlyView(Date(r.d, r.m, r.y));
    EXPECT_EQ(21003u, p.mPageKind);
    EXPECT_EQ(Index(r.fd, r.fm, r.fy), p.mFirstDay) << r.d << "/" << r.m;
    EXPECT_EQ(Index(r.ld, r.lm, r.ly), p.mLastDay) << r.d << "/" << r.m;
  }
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(PagesToPrint, RangeKindsOfTheDayBasedKinds)
{
  struct Row { U32 kind; int range; int flag; } rows[] = {
      {21001, 1, VRX_PagesToPrint::kFlagDaily},      {21002, 1, VRX_PagesToPrint::kFlagWeekly},
      {21003, 1, VRX_PagesToPrint::kFlagMonthly},    {21004, 1, VRX_PagesToPrint::kFlagDayList},
      {21013, 1, VRX_PagesToPrint::kFlagCalendar},   {22830, 1, VRX_PagesToPrint::kFlagMultiWeek},
      {21005, 2, VRX_PagesToPrint::kFlagGroupDaily}, {21006, 2, VRX_PagesToPrint::kFlagGroupDayList},
  };
  for (const Row &r : rows) {
    VRX_PagesToPrint p;
    p.Initialize(r.kind, U16(10), U16(20));
    EXPECT_EQ(r.kind, p.mPageKind);
    EXPECT_EQ(r.range, p.mRangeKind) << r.kind;
    EXPECT_EQ(1u, p.mPageFlags[r.flag]) << r.kind;
    EXPECT_EQ(1, Flags(p));
  }
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(PagesToPrint, ADayRangeOfAnObjectKindAlerts500AndSetsNothing)
{
  VRX_PagesToPrint p;
  p.Initialize(21007, U16(10), U16(20));
  EXPECT_EQ(0u, p.mPageKind);
  EXPECT_EQ(0, p.mRangeKind);
  EXPECT_EQ(500, p.mFirstDay);
  EXPECT_EQ(500, p.mLastDay);
  EXPECT_EQ(1, hooks.errors);
  EXPECT_TRUE(Alerted(500));
  EXPECT_NE(std::string::npos, hooks.texts[0].find("VRX_PagesToPrint"));
  // 21008 lies inside the ids but is no kind.
  p.Initialize(21008, U16(10), U16(20));
  EXPECT_EQ(0u, p.mPageKind);
  EXPECT_EQ(2, hooks.errors);
}

TEST_F(PagesToPrint, ObjectKindsAndAnObjectOfADayKindAlerting600)
{
  int thing = 0;
  struct Row { U32 kind; int range; } rows[] = {{21007, 0}, {21009, 0}, {21010, 0}, {21011, 0}, {21012, 0},
                                                {21014, 0}, {21140, 0}, {22840, 0}, {22700, 3}, {22717, 3}};
  for (const Row &r : rows) {
    VRX_PagesToPrint p;
    p.Initialize(r.kind, &thing);
    EXPECT_EQ(r.kind, p.mPageKind);
    EXPECT_EQ(r.range, p.mRangeKind);
    EXPECT_EQ(&thing, p.mObject);
  }
  EXPECT_EQ(0, hooks.errors);
  VRX_PagesToPrint p;
  p.Initialize(21001, &thing);
  EXPECT_EQ(0u, p.mPageKind);
  EXPECT_EQ(nullptr, p.mObject);
  EXPECT_TRUE(Alerted(600));
}

TEST_F(PagesToPrint, TheViewInitialisersSetTheirKindsAndBorrowedPointers)
{
  OVIAPI_xAddressBookId book = {};
  OVIAPI_xItemId group = {7, 12};
  VRX_String name("Team");
  U32 access = 2;
  HLIST members = NumberList({1, 2});
  int tree = 0;
  VRX_PagesToPrint p;
  p.InitializeForAddrBookView(&tree, &book, nullptr);
  EXPECT_EQ(22700u, p.mPageKind);
  EXPECT_EQ(&book, p.mAddrBookId);
  p.InitializeForOneGroup(&members, &name, &access, &group);
  EXPECT_EQ(21009u, p.mPageKind);
  EXPECT_EQ(&members, p.mObject);
  EXPECT_EQ(&name, p.mGroupName);
  EXPECT_EQ(&access, p.mGroupAccess);
  EXPECT_EQ(&group, p.mGroupId);
  OVIAPI_xInstanceId instance = {};
  p.InitializeForOneEvent(&instance);
  EXPECT_EQ(21012u, p.mPageKind);
  p.InitializeForGroupList(&members);
  EXPECT_EQ(21010u, p.mPageKind);
  p.InitializeForManyGroups(&members);
  EXPECT_EQ(22840u, p.mPageKind);
  MV_ListDestroy(&members);
}

TEST_F(PagesToPrint, AssignmentGivesTheTargetItsOwnCopyOfTheGroupList)
{
  HLIST members = NumberList({5, 6, 7});
  VRX_PagesToPrint target;
  {
    VRX_PagesToPrint source;
    source.InitializeForGroupView(Date(14, 3, 2023), &members);
    EXPECT_EQ(21005u, source.mPageKind);
    EXPECT_EQ(2, source.mRangeKind);
    ASSERT_NE(nullptr, source.mGroupList);
    EXPECT_NE(members, source.mGroupList);
    target = source;
    target = source;   // the first copy is not left behind (the leak check sees it)
    EXPECT_NE(source.mGroupList, target.mGroupList);
  }
  MV_ListDestroy(&members);
  ASSERT_NE(nullptr, target.mGroupList);
  EXPECT_EQ((std::vector<U32>{5, 6, 7}), Numbers(target.mGroupList));
  // The last pages to print of the process keep their own copy too.
  target.SavePagesToPrint();
  VRX_PagesToPrint read;
  read.ReadPagesToPrint();
  EXPECT_EQ(21005u, read.mPageKind);
  EXPECT_EQ((std::vector<U32>{5, 6, 7}), Numbers(read.mGroupList));
  VRX_PagesToPrint empty;
  empty.SavePagesToPrint();
}

TEST_F(PagesToPrint, ClockAndFirstDayOfWeekFollowThePreferencesOfTheLastInitialize)
{
  VRX_GenPrefs::Get()->Use24Hour = 0;
  VRX_CalPrefs::Get()->WeekStart = 0;
  VRX_PagesToPrint p;
  EXPECT_EQ(0u, p.mUse24Hour);
  VRX_GenPrefs::Get()->Use24Hour = 1;
  VRX_CalPrefs::Get()->WeekStart = 1;
  EXPECT_EQ(0u, p.mUse24Hour);   // not at construction
  p.Initialize();
  EXPECT_EQ(1u, p.mUse24Hour);
  EXPECT_EQ(1, p.mFirstDayOfWeek);
  VRX_GenPrefs::Get()->Use24Hour = 0;
  VRX_CalPrefs::Get()->WeekStart = 0;
}

}  // namespace
