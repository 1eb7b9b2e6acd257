/* The pieces of the reconcile question's descriptions. */
#include <gtest/gtest.h>

#include <string>

#include "VRX_ReconcileText.h"

namespace {
using namespace VRX_ReconcileText;

TEST(ReconcileText, ReminderLeadTimesInTheLargestExactUnit)
{
  struct Row {
    U32 minutes, count;
    const char *unit;
  } rows[] = {{2880, 2, "day(s)"},    {90, 90, "min(s)"},    {40320, 1, "month(s)"}, {120, 2, "hour(s)"},
              {20160, 2, "week(s)"},  {524160, 1, "year(s)"}, {0, 0, "year(s)"},     {483840, 12, "month(s)"}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.minutes);
    U32 count = 99;
    U16 unitId = 0;
    ReminderCountAndUnit(row.minutes, count, unitId);
    VRX_String unit;
    unit.Load(unitId);
    EXPECT_EQ(count, row.count);
    EXPECT_STREQ(unit.GetText(), row.unit);
  }
}

TEST(ReconcileText, ReminderLineByKind)
{
  EXPECT_STREQ(ReminderLine(22355, 1, 2880).GetText(), "Your reminder for Meeting:\n\tPop-up window for 2 day(s)");
  EXPECT_STREQ(ReminderLine(22359, 8, 40320).GetText(),
               "Your reminder to start work on Task:\n\tDisplay upcoming for 1 month(s)");
  EXPECT_STREQ(ReminderLine(22358, 5, 90).GetText(), "Your reminder for Daily Note:\n\t(Unknown type) for 90 min(s)");
  EXPECT_EQ(ReminderLine(22355, 0, 2880).GetSize(), 0u);
}

TEST(ReconcileText, TaskPriorityAsOneCharacter)
{
  struct Row {
    U32 priority;
    char shown;
  } rows[] = {{0, '0'}, {9, '9'}, {10, 'A'}, {12, 'C'}, {35, 'Z'}, {36, '0'}, {200, '0'}};
  for (const Row &row : rows) EXPECT_EQ(TaskPriorityChar(row.priority), row.shown) << row.priority;
}

TEST(ReconcileText, AccessLevelsOfEventsAndTasksDiffer)
{
  EXPECT_STREQ(EventAccessLine(1).GetText(), "Access Level: Confidential");
  EXPECT_STREQ(EventAccessLine(3).GetText(), "Access Level: Public");
  EXPECT_STREQ(EventAccessLine(7).GetText(), "Access Level: Personal");
  EXPECT_STREQ(TaskAccessLine(1).GetText(), "Access: Public");
  EXPECT_STREQ(TaskAccessLine(3).GetText(), "Access: Confidential");
  EXPECT_STREQ(TaskAccessLine(0).GetText(), "Access: Normal");
}

TEST(ReconcileText, ImportanceStateLineAndIcons)
{
  EXPECT_STREQ(ImportanceLine(0).GetText(), "Importance level: Highest");
  EXPECT_STREQ(ImportanceLine(9).GetText(), "Importance level: Normal");
  EXPECT_STREQ(StateLine(22371, 22374).GetText(), "Off-line: MODIFIED, Host: MODIFIED");
  EXPECT_EQ(IconForEventClass(3), 1083);
  EXPECT_EQ(IconForEventClass(4), 1081);
  EXPECT_EQ(IconForEventClass(2), 1082);
  EXPECT_EQ(IconForEventClass(0), 1080);
  EXPECT_EQ(EventReminderHeader(4), 22356);
}

}  // namespace
