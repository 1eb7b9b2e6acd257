// Times of day and time ids.
#include <gtest/gtest.h>

#include "date_support.h"
#include "morvane/mvtime.h"

namespace mvtime_tests {

namespace {

using datetest::date;

void expectTime(const MV_TIME &t, U16 d, U16 m, U16 y, U32 seconds)
{
  EXPECT_EQ(t.Date.dmy.Day, d);
  EXPECT_EQ(t.Date.dmy.Month, m);
  EXPECT_EQ(t.Date.dmy.Year, y);
  EXPECT_EQ(t.Seconds, seconds);
}

TEST(MvTime, SetChecksHourMinuteSecondInOrder)
{
  struct Case { const char *name; U16 h, m, s; ERRCODE rc; } cases[] = {
    {"last second of the day", 23, 59, 59, MV_OK},
    {"hour 24 before a bad minute", 24, 60, 60, MV_TIME_ERR_HOUR},
    {"minute 60 before a bad second", 0, 60, 60, MV_TIME_ERR_MINUTE},
    {"second 60", 0, 0, 60, MV_TIME_ERR_SECOND},
  };
  const MV_DATE d = date(14, 6, 1997);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MV_TIME t;
    MV_TimeSet(&t, &d, 10, 0, 0);
    EXPECT_EQ(MV_TimeSet(&t, &d, c.h, c.m, c.s), c.rc);
    if (c.rc == MV_OK) expectTime(t, 14, 6, 1997, 86399);
    else expectTime(t, 1, 0, 1991, 0);
    EXPECT_EQ(d.dmy.Day, 14);   // the caller's date stays
  }
}

TEST(MvTime, GetSplitsTheSeconds)
{
  const MV_DATE d = date(3, 2, 2000);
  MV_TIME t;
  ASSERT_EQ(MV_TimeSet(&t, &d, 13, 5, 42), MV_OK);
  U16 h = 0, m = 0, s = 0;
  MV_DATE out = {};
  ASSERT_EQ(MV_TimeGet(&t, &out, &h, &m, &s), MV_OK);
  EXPECT_EQ(h, 13); EXPECT_EQ(m, 5); EXPECT_EQ(s, 42);
  EXPECT_EQ(out.dmy.Day, 3); EXPECT_EQ(out.dmy.Month, 2); EXPECT_EQ(out.dmy.Year, 2000);
  EXPECT_EQ(MV_TimeGet(&t, nullptr, nullptr, nullptr, nullptr), MV_OK);
  EXPECT_EQ(MV_TimeGetDatePtr(&t), &t.Date);
}

TEST(MvTime, TimeIdsCountSecondsFrom1991)
{
  struct Case { const char *name; U16 d, mo, y, h, mi, s; MV_TIMEID id; } cases[] = {
    {"one second in", 1, 0, 1991, 0, 0, 1, 1},
    {"second day", 2, 0, 1991, 0, 0, 0, 86400},
    {"1 January 1992", 1, 0, 1992, 0, 0, 0, 365u * 86400u},
    {"past 32767 days", 1, 0, 2081, 12, 0, 0, 2840270400u},
    {"end of 2099", 31, 11, 2099, 23, 59, 59, 3439756799u},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const MV_DATE d = date(c.d, c.mo, c.y);
    MV_TIME t;
    ASSERT_EQ(MV_TimeSet(&t, &d, c.h, c.mi, c.s), MV_OK);
    MV_TIMEID id = 0;
    ASSERT_EQ(MV_TimeGetTimeId(&t, &id), MV_OK);
    EXPECT_EQ(id, c.id);
    MV_TIME back;
    ASSERT_EQ(MV_TimeSetFromTimeId(&back, c.id), MV_OK);
    expectTime(back, c.d, c.mo, c.y, c.h * 3600u + c.mi * 60u + c.s);
  }
}

TEST(MvTime, OffsetCrossesTheYearBothWays)
{
  const MV_DATE d = date(31, 11, 1991);
  MV_TIME t;
  ASSERT_EQ(MV_TimeSet(&t, &d, 23, 59, 30), MV_OK);
  ASSERT_EQ(MV_TimeOffset(&t, 45), MV_OK);
  expectTime(t, 1, 0, 1992, 15);
  ASSERT_EQ(MV_TimeOffset(&t, static_cast<U32>(-45)), MV_OK);
  expectTime(t, 31, 11, 1991, 86370);
}

} // namespace

}  // namespace mvtime_tests
