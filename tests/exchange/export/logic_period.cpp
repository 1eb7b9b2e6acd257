/* The UTC period of the export's and the import's calendar settings for a
** given today, in demo's zone (London): a period's last day ends at its own
** midnight when a change of clock makes it 23 or 25 hours long, and a
** relative period counts dates from today. */
#include <gtest/gtest.h>

#include "VRX_DateAndTime.h"
#include "VRX_TransferSettings.h"
#include "exchange/export/export_env.h"
#include "support/utc_minutes.h"

using namespace exporttest;

namespace {

using hvtest::UtcMinutes;

/* Local minutes of the start of a date: what a page holds. */
U32 Local(U16 day, U16 month, U16 year) { return UtcMinutes(day, month, year, 0, 0); }

struct PeriodTest : ::testing::Test {
  DemoNode node;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
    ASSERT_EQ(UTCToLocal(UtcMinutes(1, 7, 2027, 12)), UtcMinutes(1, 7, 2027, 13)) << "demo is not in London's zone";
  }
};

TEST_F(PeriodTest, ADaysCountAndItsLastMinuteAcrossLondonsChanges)
{
  // days: 0, weeks: 1, months: 2, years: 3
  struct Case {
    const char *name;
    U32 absolute, relative, from, to, previousCount, previousUnits, nextCount, nextUnits;
    U32 today, wantFrom, wantTo;
  } cases[] = {
      {"today and the next six days, the last the 23-hour day of the change to summer time", 0, 1, 0, 0, 0, 0, 6, 0,
       UtcMinutes(22, 3, 2027, 0, 0), UtcMinutes(22, 3, 2027, 0, 0), UtcMinutes(28, 3, 2027, 22, 59)},
      {"today and the next six days, the last the 25-hour day of the return", 0, 1, 0, 0, 0, 0, 6, 0,
       UtcMinutes(24, 10, 2027, 23, 0), UtcMinutes(24, 10, 2027, 23, 0), UtcMinutes(31, 10, 2027, 23, 59)},
      {"a week back from summer time into winter time, a week on", 0, 1, 0, 0, 1, 1, 1, 1,
       UtcMinutes(30, 3, 2027, 23, 0), UtcMinutes(24, 3, 2027, 0, 0), UtcMinutes(7, 4, 2027, 22, 59)},
      {"two days back across the return", 0, 1, 0, 0, 2, 0, 0, 0,
       UtcMinutes(1, 11, 2027, 0, 0), UtcMinutes(29, 10, 2027, 23, 0), UtcMinutes(1, 11, 2027, 23, 59)},
      {"a month on from the last day of February", 0, 1, 0, 0, 0, 0, 1, 2,
       UtcMinutes(28, 2, 2027, 0, 0), UtcMinutes(28, 2, 2027, 0, 0), UtcMinutes(28, 3, 2027, 22, 59)},
      {"the day of the change to summer time alone", 1, 0, Local(28, 3, 2027), Local(28, 3, 2027), 0, 0, 0, 0,
       0, UtcMinutes(28, 3, 2027, 0, 0), UtcMinutes(28, 3, 2027, 22, 59)},
      {"the day of the return alone", 1, 0, Local(31, 10, 2027), Local(31, 10, 2027), 0, 0, 0, 0,
       0, UtcMinutes(30, 10, 2027, 23, 0), UtcMinutes(31, 10, 2027, 23, 59)},
      {"all entries", 0, 0, Local(5, 5, 2027), Local(1, 5, 2027), 0, 0, 0, 0,
       0, kTransferAllFrom, kTransferAllTo},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_TransferCalSettings s = {1, 0, c.from, c.to, c.absolute, c.relative,
                                 c.previousCount, c.previousUnits, c.nextCount, c.nextUnits, nullptr};
    U32 from = 0, to = 0;
    ASSERT_TRUE(TransferPeriod(s, c.today, from, to));
    EXPECT_EQ(from, c.wantFrom);
    EXPECT_EQ(to, c.wantTo);
  }
}

TEST_F(PeriodTest, ALastDayBeforeTheFirstIsRefused)
{
  VRX_TransferCalSettings s = {1, 0, Local(29, 3, 2027), Local(28, 3, 2027), 1, 0, 0, 0, 0, 0, nullptr};
  U32 from = 7, to = 9;
  EXPECT_FALSE(TransferPeriod(s, 0, from, to));
}

}  // namespace
