/* Overlapping time ranges laid side by side, the days entries are filed
** on, the rows and labels of the day grid and the text job's small texts. */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PR_AgendaRules.h"
#include "VRX_AppHooks.h"
#include "VRX_PlacementRect.h"
#include "VRX_String.h"

namespace {

/* Counts the alerts instead of showing them. */
struct CountingHooks : VRX_AppHooks {
  int errors = 0;
  std::vector<std::string> texts;
  int DisplayError(Parent, const VRX_String &message, U16, U16) override
  {
    errors++;
    texts.push_back(message.GetText() ? message.GetText() : "");
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

struct Placement : ::testing::Test {
  CountingHooks hooks;
  void SetUp() override { VRX_SetAppHooks(&hooks); }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
};

using Range = std::pair<U32, U32>;   // minutes
using Extent = std::pair<U32, U32>;  // left, right

/* Lays the ranges out in a column of 1000; the extents in the order added. */
std::vector<Extent> Layout(const std::vector<Range> &ranges)
{
  VRX_PlacementRectList list;
  EXPECT_EQ(0u, list.Initialize());
  std::vector<int> owners(ranges.size());
  for (size_t i = 0; i < ranges.size(); i++)
    EXPECT_EQ(0u, list.AddRect(ranges[i].first, ranges[i].second, &owners[i]));
  VRX_PlacementRect area;
  area.mLeft = 0;
  area.mRight = 1000;
  area.mEnd = 0xFFFFFFFFu;
  EXPECT_EQ(0u, list.CalculatePlacement(area));
  std::vector<Extent> out(ranges.size());
  VRX_PlacementRect box;
  for (ERRCODE rc = list.GetFirst(box); rc == 0; rc = list.GetNext(box))
    out[static_cast<int *>(box.mOwner) - owners.data()] = {box.mLeft, box.mRight};
  return out;
}

const U32 H = 60;

TEST_F(Placement, WorkedLayoutsOfAColumn)
{
  struct Case {
    const char *what;
    std::vector<Range> ranges;
    std::vector<Extent> want;
  } cases[] = {
      {"9-10 with 9:30-10:30", {{9 * H, 10 * H}, {9 * H + 30, 10 * H + 30}}, {{500, 1000}, {0, 500}}},
      {"three in one hour", {{9 * H, 10 * H}, {9 * H, 10 * H}, {9 * H, 10 * H}}, {{666, 1000}, {333, 666}, {0, 333}}},
      {"9-12 with 9-10 and 11-12",
       {{9 * H, 12 * H}, {9 * H, 10 * H}, {11 * H, 12 * H}},
       {{0, 500}, {500, 1000}, {500, 1000}}},
      {"touching", {{9 * H, 10 * H}, {10 * H, 11 * H}}, {{0, 1000}, {0, 1000}}},
      {"the same range twice", {{9 * H, 10 * H}, {9 * H, 10 * H}}, {{500, 1000}, {0, 500}}},
      {"one alone", {{9 * H, 10 * H}}, {{0, 1000}}},
  };
  for (const Case &c : cases) {
    std::vector<Extent> got = Layout(c.ranges);
    EXPECT_EQ(c.want, got) << c.what;
    // whatever the order, overlapping ranges never share horizontal space
    for (size_t i = 0; i < got.size(); i++)
      for (size_t j = i + 1; j < got.size(); j++)
        if (c.ranges[i].first < c.ranges[j].second && c.ranges[j].first < c.ranges[i].second) {
          EXPECT_TRUE(got[i].second <= got[j].first || got[j].second <= got[i].first) << c.what << " " << i << j;
        }
  }
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(Placement, ABoxOfMoreThanADayIsRefusedWithAlert400)
{
  VRX_PlacementRectList list;
  EXPECT_EQ(0u, list.AddRect(0, 1441, nullptr));
  EXPECT_EQ(0u, list.AddRect(100, 50, nullptr));   // ends before it starts
  EXPECT_EQ(0u, list.GetCount());
  ASSERT_EQ(2, hooks.errors);
  EXPECT_NE(std::string::npos, hooks.texts[0].find("400"));
  EXPECT_EQ(0u, list.AddRect(0, 1440, nullptr));
  EXPECT_EQ(1u, list.GetCount());
}

TEST_F(Placement, DepthAndConflictsCountTheBoxItself)
{
  VRX_PlacementRectList list;
  list.AddRect(540, 720, nullptr);
  list.AddRect(540, 600, nullptr);
  list.AddRect(660, 720, nullptr);
  VRX_PlacementRect longOne;
  longOne.mLeft = 0;
  longOne.mRight = 1000;
  longOne.mStart = 540;
  longOne.mEnd = 720;
  EXPECT_EQ(3, list.GetConflictCount(longOne));
  EXPECT_EQ(2, list.GetPlaceCount(longOne));
  VRX_PlacementRect empty = longOne;
  empty.mEnd = empty.mStart;
  EXPECT_EQ(0, list.GetPlaceCount(empty));
}

/* A day event or meeting that lasts 0 minutes or more than a day gets a box
** of its part of the day, so the layout shows no alert and keeps it. */
TEST_F(Placement, ZeroLengthAndMultiDayMeetingsGetABoxOfTheirPartOfTheDay)
{
  const U32 day = 12000 * 1440;
  struct Case {
    U32 start, duration;
    bool touches;
    U32 boxStart, boxEnd;
  } cases[] = {
      {day + 600, 0, true, day + 600, day + 601},         // zero length: one minute
      {day - 600, 3 * 1440, true, day, day + 1440},       // over three days: the whole day
      {day + 1380, 600, true, day + 1380, day + 1440},    // into the next day
      {day - 60, 120, true, day, day + 60},               // from the day before
      {day - 60, 60, false, 0, 0},                        // ends at the day's start
      {day + 1440, 30, false, 0, 0},                      // the next day
  };
  for (const Case &c : cases) {
    U32 s = 0, e = 0;
    EXPECT_EQ(c.touches, PR_DayBox(c.start, c.duration, day, s, e)) << c.start - day << "+" << c.duration;
    if (!c.touches) continue;
    EXPECT_EQ(c.boxStart, s);
    EXPECT_EQ(c.boxEnd, e);
  }
  VRX_PlacementRectList list;
  U32 s = 0, e = 0;
  int zero = 0, long_ = 0;
  ASSERT_TRUE(PR_DayBox(day + 600, 0, day, s, e));
  list.AddRect(s, e, &zero);
  ASSERT_TRUE(PR_DayBox(day - 600, 3 * 1440, day, s, e));
  list.AddRect(s, e, &long_);
  VRX_PlacementRect area;
  area.mRight = 1000;
  area.mEnd = 0xFFFFFFFFu;
  EXPECT_EQ(0u, list.CalculatePlacement(area));
  EXPECT_EQ(2u, list.GetCount());
  VRX_PlacementRect box;
  std::vector<Extent> got;
  for (ERRCODE rc = list.GetFirst(box); rc == 0; rc = list.GetNext(box)) got.push_back({box.mLeft, box.mRight});
  EXPECT_EQ((std::vector<Extent>{{0, 500}, {500, 1000}}), got);
  EXPECT_EQ(0, hooks.errors);
}

TEST(AgendaDays, EntriesAreFiledOnTheirDays)
{
  const U32 d = 12000;   // day number 12001 starts at local minute 12000 * 1440
  struct Case {
    const char *what;
    bool dayEvent;
    U32 start, duration;
    U16 first, last;
  } cases[] = {
      {"23:00-24:00", false, d * 1440 + 1380, 60, 12001, 12002},
      {"23:00-23:59", false, d * 1440 + 1380, 59, 12001, 12001},
      {"three days", false, d * 1440 + 600, 2 * 1440, 12001, 12003},
      {"day event of 0 at midnight", true, d * 1440, 0, 12001, 12001},
      {"day event of 1440 at midnight", true, d * 1440, 1440, 12001, 12001},
      {"day event of two days", true, d * 1440, 2880, 12001, 12002},
  };
  for (const Case &c : cases) {
    U16 first = 0, last = 0;
    if (c.dayEvent)
      PR_DayEventDays(c.start, c.duration, first, last);
    else
      PR_EventDays(c.start, c.duration, first, last);
    EXPECT_EQ(c.first, first) << c.what;
    EXPECT_EQ(c.last, last) << c.what;
  }
}

TEST(DayGrid, RowsOfTheDefaultRangeAndTheirDoubling)
{
  U32 perRow = 0, major = 0;
  S32 height = 0;
  PR_GridUnits(480, 1020, 20, perRow, major, height);
  EXPECT_EQ(15u, perRow);
  EXPECT_EQ(60u, major);
  EXPECT_EQ(28, height);   // 35 rows
  PR_GridUnits(480, 1020, 28, perRow, major, height);   // the font does not fit: 30 minutes
  EXPECT_EQ(30u, perRow);
  EXPECT_EQ(60u, major);
  EXPECT_EQ(1000 / 17, height);
  PR_GridUnits(480, 1020, 60, perRow, major, height);
  EXPECT_EQ(60u, perRow);
  EXPECT_EQ(120u, major);
  EXPECT_EQ(1000 / 8, height);
}

TEST(DayGrid, ARangeWithoutRowsGetsOneRowInsteadOfADivisionByZero)
{
  struct Case {
    U32 start, end;
    S32 h;
    U32 perRow;
    S32 height;
  } cases[] = {
      {480, 500, 10, 20, 1000},     // shorter than two rows
      {480, 480, 10, 1, 1000},      // empty
      {1020, 480, 10, 1, 1000},     // reversed
      {480, 540, 600, 30, 1000},    // one row of 30 minutes fits the font
      {480, 540, 2000, 30, 1000},   // the font never fits: the last row count that exists
  };
  for (const Case &c : cases) {
    U32 perRow = 0, major = 0;
    S32 height = 0;
    PR_GridUnits(c.start, c.end, c.h, perRow, major, height);
    EXPECT_EQ(c.perRow, perRow) << c.start << "-" << c.end;
    EXPECT_EQ(c.height, height) << c.start << "-" << c.end;
    EXPECT_GT(height, 0);
  }
}

TEST(DayGrid, LabelsOfAQuarterHourGrid)
{
  const char *want[] = {"08 ", "15 ", "30 ", "45 ", "09 "};
  for (int i = 0; i < 5; i++) EXPECT_EQ(want[i], PR_GridLabel(480 + 15 * i, 60, true)) << i;
  EXPECT_EQ("10 ", PR_GridLabel(600, 120, true));   // a full hour on a thin line
}

TEST(TextJob, SmallTextsOfTasksAndAttendees)
{
  EXPECT_EQ('0', PR_TaskPriorityChar(0));
  EXPECT_EQ('9', PR_TaskPriorityChar(9));
  EXPECT_EQ('A', PR_TaskPriorityChar(10));
  EXPECT_EQ('C', PR_TaskPriorityChar(12));
  EXPECT_EQ(" (40%) ", PR_CompletionText(40));
  EXPECT_EQ("", PR_CompletionText(0));
  EXPECT_EQ("", PR_CompletionText(100));
  EXPECT_EQ("30.", PR_AttendeesCountText(30));
  const U32 due = 12000 * 1440 + 600;   // day 12001, 10:00
  EXPECT_EQ(2, PR_TaskDueState(due, 0, 12001));    // "Due today @"
  EXPECT_EQ(3, PR_TaskDueState(due, 40, 12002));   // "Overdue"
  EXPECT_EQ(1, PR_TaskDueState(due, 0, 12000));    // "Due"
  EXPECT_EQ(0, PR_TaskDueState(due, 100, 12001));  // completed: no due state
  EXPECT_EQ(0, PR_TaskDueState(0, 0, 12001));      // no due time
}

}  // namespace
