/* A holiday whose start is not a local midnight (written from another zone)
** is moved to the nearest midnight on the local clock, in London on the
** days of its clock changes as on any other. */
#include <gtest/gtest.h>

#include <string.h>

#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"
#include "dbtest.h"
#include "support/utc_minutes.h"

namespace {

using hvtest::UtcMinutes;

TEST(HolidayMidnight, TheNearestLocalMidnightAcrossLondonsChanges)
{
  CountingHooks hooks;
  VRX_SetAppHooks(&hooks);
  SignedIn s;
  s.BuildLondonZones();
  ASSERT_EQ(UTCToLocal(UtcMinutes(28, 3, 2027, 1)), UtcMinutes(28, 3, 2027, 2)) << "summer time not from 28 March 2027";
  ASSERT_EQ(UTCToLocal(UtcMinutes(31, 10, 2027, 1)), UtcMinutes(31, 10, 2027, 1)) << "no winter time from 31 October";
  BaseAccess *session = s.db.GetSession();
  VRX_SharedData cache(s.db, session, session);
  ASSERT_EQ(0u, cache.Initialize());

  struct Case {
    const char *name;
    U32 start, want;
  } cases[] = {
      {"New York's midnight of the day of the change to summer time", UtcMinutes(28, 3, 2027, 5),
       UtcMinutes(28, 3, 2027)},
      {"New York's midnight of the day of the return", UtcMinutes(31, 10, 2027, 4),
       UtcMinutes(30, 10, 2027, 23)},
      {"Berlin's midnight the day after the return, the next day nearer", UtcMinutes(31, 10, 2027, 23),
       UtcMinutes(1, 11, 2027)},
      {"a summer evening: the next midnight", UtcMinutes(14, 7, 2027, 20), UtcMinutes(14, 7, 2027, 23)},
  };
  U32 id = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    OVIAPI_EventAttendance at;
    memset(&ev, 0, sizeof ev);
    memset(&in, 0, sizeof in);
    memset(&at, 0, sizeof at);
    ev.xEventId = {id++, 12};
    ev.xOwner = s.store.owner;
    ev.ClassId = 1;   // a holiday
    strcpy(ev.EventTitle, "Holiday");
    in.xEvInstId.xEventId = ev.xEventId;
    in.xEvInstId.InstId = 1;
    in.StartTime = c.start;
    in.Duration = 1440;
    at.xEvInstAttId.xEvInstId = in.xEvInstId;
    at.xEvInstAttId.xItemId = s.store.owner;
    VRX_Event *made = nullptr;
    ASSERT_EQ(0u, cache.AddOrUpdate(&ev, &in, &at, &made, 0, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetStartTime(), c.want);
  }
  VRX_SetAppHooks(nullptr);
}

}  // namespace
