/* A new task's times from the agenda for a given today, for a user in
** London: the day grid's first and last hours are hours of the local clock,
** on the days of the changes of clock as on any other. */
#include <gtest/gtest.h>

#include "VRX_AgendaFrame.h"
#include "VRX_DateAndTime.h"
#include "agenda_backends.h"
#include "support/utc_minutes.h"

namespace new_task_times_tests {

namespace {

using hvtest::UtcMinutes;

const char kLondonSeed[] = "[node]\nid = 12\nname = demo\n"
                           "[user lee]\nitem = 300\npassword = secret\nsurname = Lee\ntimezone = 2\n";

MV_DATE Date(U16 day, U16 month, U16 year)
{
  MV_DATE date;
  MV_DateSet(&date, day, static_cast<U16>(month - 1), year);
  return date;
}

TEST(NewTaskTimes, TheGridsHoursOnTheLocalClockAcrossLondonsChanges)
{
  ServerBackend server(kLondonSeed);
  if (!server.Up()) GTEST_SKIP() << "no local host name for the stand-in server";
  ASSERT_EQ(UTCToLocal(UtcMinutes(1, 7, 2027, 12)), UtcMinutes(1, 7, 2027, 13)) << "lee is not in London's zone";
  struct Case {
    const char *name;
    U32 today;
    MV_DATE focus;
    U32 wantStart, wantEnd;
  } cases[] = {
      {"today the change to summer time, 08:00 to 18:00 summer time", UtcMinutes(28, 3, 2027), Date(28, 3, 2027),
       UtcMinutes(28, 3, 2027, 7), UtcMinutes(28, 3, 2027, 17)},
      {"today the return, a day after it focused", UtcMinutes(30, 10, 2027, 23), Date(1, 11, 2027),
       UtcMinutes(31, 10, 2027, 8),
       UtcMinutes(1, 11, 2027, 18)},
      {"a summer day focused before today", UtcMinutes(14, 7, 2027, 23), Date(10, 7, 2027), UtcMinutes(10, 7, 2027, 7),
       UtcMinutes(15, 7, 2027, 17)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 start = 0, end = 0;
    VRX_AgendaFrame::NewTaskTimes(c.today, c.focus, 480, 1080, start, end);
    EXPECT_EQ(start, c.wantStart);
    EXPECT_EQ(end, c.wantEnd);
  }
}

}  // namespace

}  // namespace new_task_times_tests
