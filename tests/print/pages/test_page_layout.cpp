/* The layout sums of the agenda pages: month grids, the multi-week start
** day, the group daily columns, names cut to their column, the parts of
** the daily columns and their areas. */
#include <gtest/gtest.h>

#include "PR_PageDays.h"
#include "VRX_PrintingJobCombinedDaily.h"
#include "VRX_PrintingJobDaily.h"
#include "print_support.h"

namespace {

U16 Day(U16 d, U16 m, U16 y)
{
  MV_DATE date;
  U16 id = 0;
  EXPECT_EQ(0u, MV_DateSet(&date, d, m, y));
  EXPECT_EQ(0u, MV_DateGetDayId(&date, &id));
  return id;
}

TEST(MonthGrid, CountsStartsAndRows)
{
  struct Case {
    const char *name;
    U16 month, year, firstDayOfWeek;
    bool workDays;
    U16 startDay, startMonth, startYear, count, rows, firstShown;
  } cases[] = {
      // August 1998: Saturday the 1st to Monday the 31st
      {"work days, Monday start", 7, 1998, 1, true, 3, 7, 1998, 29, 5, 1},
      {"all days, Sunday start", 7, 1998, 0, false, 26, 6, 1998, 37, 6, 0},
      // February 1998 starts on a Sunday and has 28 days
      {"four full weeks", 1, 1998, 0, false, 1, 1, 1998, 28, 4, 0},
      // a weekend first day of the week becomes Monday in work-days mode
      {"work days, Saturday start", 7, 1998, 6, true, 3, 7, 1998, 29, 5, 1},
      // May 1998 ends on a Sunday: the grid ends on Friday the 29th
      {"work days, month ending on a Sunday", 4, 1998, 1, true, 27, 3, 1998, 33, 5, 1},
  };
  for (const Case &c : cases) {
    PR_MonthGrid g = {};
    ASSERT_EQ(0u, PR_ComputeMonthGrid(c.month, c.year, c.firstDayOfWeek, c.workDays, &g)) << c.name;
    EXPECT_EQ(Day(c.startDay, c.startMonth, c.startYear), g.start) << c.name;
    EXPECT_EQ(c.count, g.count) << c.name;
    EXPECT_EQ(c.rows, g.rows) << c.name;
    EXPECT_EQ(c.firstShown, g.firstDayOfWeek) << c.name;
  }
}

TEST(PageDays, WeekdaysOfDayNumbers)
{
  EXPECT_EQ(2, PR_WeekdayOfDay(1));                  // 1 January 1991, a Tuesday
  EXPECT_EQ(6, PR_WeekdayOfDay(Day(1, 7, 1998)));    // a Saturday
  EXPECT_EQ(0, PR_WeekdayOfDay(Day(26, 6, 1998)));   // a Sunday
  MV_DATE d;
  ASSERT_EQ(0u, PR_DateOfDay(Day(29, 1, 1996), &d));
  U16 day = 0, month = 0, year = 0;
  MV_DateGet(&d, &day, &month, &year);
  EXPECT_EQ(29, day);
  EXPECT_EQ(1, month);
  EXPECT_EQ(1996, year);
}

TEST(PageDays, MultiWeekStartDay)
{
  const U16 sat = Day(1, 7, 1998), sun = Day(2, 7, 1998), wed = Day(5, 7, 1998);
  struct Case {
    const char *name;
    U16 day, firstDayOfWeek;
    bool workDays;
    U16 start;
  } cases[] = {
      {"Wednesday, Sunday weeks", wed, 0, false, sun},
      {"Saturday, Sunday weeks", sat, 0, false, (U16)(sat - 6)},
      {"Saturday in work-days mode moves on to the Monday", sat, 0, true, sun},
      {"Sunday in work-days mode", sun, 0, true, sun},
      {"Monday weeks", wed, 1, false, (U16)(sun + 1)},
      {"a Saturday first day of the week is kept", wed, 6, true, sat},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.start, PR_MultiWeekStartDay(c.day, c.firstDayOfWeek, c.workDays)) << c.name;
}

TEST(PageDays, GroupDailyColumnsAreBalancedOverThePages)
{
  struct Case {
    const char *name;
    U16 users;
    long sampleWidth;
    std::vector<U16> pages;
  } cases[] = {
      {"7 users, room for 5", 7, 200, {3, 4}},
      {"10 users, room for 5", 10, 200, {5, 5}},
      {"10 users, room for 10", 10, 100, {10}},
      {"3 users, room for 5", 3, 200, {3}},
      {"11 users, room for 5", 11, 200, {3, 4, 4}},
      {"a sample wider than the page", 2, 1500, {1, 1}},
      {"no metrics: one page", 6, 0, {6}},
  };
  for (const Case &c : cases) {
    std::vector<U16> got;
    for (U16 left = c.users; left > 0 && got.size() < 20;) {
      U16 n = PR_CombinedColumns(left, c.sampleWidth);
      ASSERT_GT(n, 0) << c.name;
      got.push_back(n);
      left = (U16)(left - n);
    }
    EXPECT_EQ(c.pages, got) << c.name;
  }
  EXPECT_EQ(0, PR_CombinedColumns(0, 200));
}

class AreaFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    device.SetMetrics(PR_FontMetric{100, 70, 30, 0});
    sheet.SetRect(0, 0, 1000, 1000);
  }
  FakeDevice device;
  VRX_PrintingArea sheet{&device};
};

TEST_F(AreaFixture, ColumnNamesAreCutBelow951Thousandths)
{
  // 10 per character in an area 200 wide: 19 characters are 950 thousandths
  VRX_PrintingArea column(&sheet, 0, 0, 200, 1000);
  EXPECT_EQ("Oscar Pendlewright", PR_FitColumnName(&column, "Oscar Pendlewright"));
  EXPECT_EQ("Maximilian Rosenkra", PR_FitColumnName(&column, "Maximilian Rosenkranz"));
  VRX_PrintingArea narrow(&sheet, 0, 0, 5, 1000);
  EXPECT_EQ("A", PR_FitColumnName(&narrow, "Ann Baker"));
  EXPECT_EQ("", PR_FitColumnName(&narrow, ""));
}

TEST(DailyColumns, PartsOfTheColumnIds)
{
  const PR_DAYPART S = PR_PART_SCHEDULE, L = PR_PART_DAYLIST, T = PR_PART_TASKS, E = PR_PART_DAYEVENTS,
                   C = PR_PART_CALENDAR, N = PR_PART_NOTEPAD;
  struct Case {
    U32 id;
    std::vector<PR_DAYPART> parts;
  } cases[] = {
      {21023, {S}}, {21024, {S}}, {21025, {L}}, {21026, {T}}, {21027, {E}}, {21028, {C}}, {21029, {N}},
      {21015, {L, T}}, {21016, {L, E}}, {21017, {L, N}}, {21018, {C, L}}, {21019, {T, E, N}},
      {21020, {C, T, N}}, {21021, {C, E, N}}, {21022, {C, T, E, N}}, {21030, {T, E}}, {21031, {T, N}},
      {21032, {C, E}}, {21033, {C, T}}, {21034, {C, T, E}}, {21035, {C, N}}, {21036, {E, N}},
      {21037, {}}, {12345, {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.parts, PR_DayColumnParts(c.id)) << c.id;
}

TEST_F(AreaFixture, PartsAreSeparatedByHalfAFontHeight)
{
  // font height 100 = 100 thousandths of this area: halves of 50
  struct Case {
    U16 column, columns, row, rows;
    long left, top, right, bottom;
  } cases[] = {
      {0, 2, 0, 1, 0, 0, 450, 1000},    // first of two columns
      {1, 2, 0, 4, 500, 0, 1000, 200},  // second column, first quarter
      {1, 2, 2, 4, 500, 500, 1000, 700},
      {1, 2, 3, 4, 500, 750, 1000, 1000},   // last row: the whole quarter
      {0, 1, 0, 1, 0, 0, 1000, 1000},
      {2, 3, 0, 3, 666, 0, 999, 283},   // W = 333, H = 333
  };
  for (const Case &c : cases) {
    VRX_PrintingArea part;
    ASSERT_EQ(0, VRX_PrintingJobDaily::SetArea(&sheet, &part, c.column, c.columns, c.row, c.rows));
    EXPECT_EQ(c.left, part.Left()) << c.column << "/" << c.row;
    EXPECT_EQ(c.top, part.Top()) << c.column << "/" << c.row;
    EXPECT_EQ(c.right, part.Right()) << c.column << "/" << c.row;
    EXPECT_EQ(c.bottom, part.Bottom()) << c.column << "/" << c.row;
  }
  VRX_PrintingArea none;
  EXPECT_NE(0, VRX_PrintingJobDaily::SetArea(&sheet, &none, 0, 0, 0, 1));
}

}  // namespace
