/* The window of times an in-tray folder shows, for a given today, for a
** user in London: its days back and on are dates, its end the midnight
** after its last day when a change of clock makes a day 23 or 25 hours. */
#include <gtest/gtest.h>

#include "VRX_IntrayEntries.h"
#include "intray_session.h"
#include "support/utc_minutes.h"

namespace {

using hvtest::UtcMinutes;

TEST(IntrayWindow, DaysBackAndOnAreDatesAcrossLondonsChanges)
{
  ServerSession s;
  if (!s.up) GTEST_SKIP() << "no local host name for the stand-in server";
  ASSERT_EQ(UTCToLocal(UtcMinutes(1, 7, 2027, 12)), UtcMinutes(1, 7, 2027, 13)) << "alice is not in London's zone";
  const U32 open = 0xFFFFFFFFu;
  struct Case {
    const char *name;
    U32 today, before, after, wantStart, wantEnd;
  } cases[] = {
      {"accepted for six days on, the last the day of the change to summer time", UtcMinutes(22, 3, 2027), 1, 6 * 1440,
       UtcMinutes(22, 3, 2027) - 1, UtcMinutes(28, 3, 2027, 23)},
      {"sent out a week back and a week on across the return", UtcMinutes(27, 10, 2027, 23), 10080, 10080,
       UtcMinutes(20, 10, 2027, 23), UtcMinutes(5, 11, 2027)},
      {"new: a week back across the change to summer time, no end", UtcMinutes(1, 4, 2027, 23), 10080, open,
       UtcMinutes(26, 3, 2027), open},
      {"no bounds", UtcMinutes(1, 4, 2027, 23), open, open, UtcMinutes(1, 4, 2027, 23), open},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 start = 0, end = 0;
    VRX_IntrayEntries::SearchWindow(c.today, c.before, c.after, start, end);
    EXPECT_EQ(start, c.wantStart);
    EXPECT_EQ(end, c.wantEnd);
  }
}

}  // namespace
