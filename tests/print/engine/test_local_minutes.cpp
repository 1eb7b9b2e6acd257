/* The print engine's local minutes of a run against the data layer's own
** conversion, in a zone with summer time: every few minutes over the days
** around both changes of 2023 (the first Sunday of April, the last of October), in order and jumping about. */
#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <random>

#include "VRX_TextProfile.h"
#include "PR_LocalMinutes.h"
#include "VRX_DateAndTime.h"
#include "agenda_fixture.h"

namespace {

U32 UtcMinute(U16 day, U16 month, U16 year)
{
  MV_DATE date;
  U16 id = 0;
  MV_DateSet(&date, day, month, year);
  MV_DateGetDayId(&date, &id);
  return (static_cast<U32>(id) - 1) * 1440;
}

TEST(LocalMinutes, FollowTheZonesChangesOfTime)
{
  dbt::SignedIn s;
  const std::string params = s.store.dir.File("OfflineParameters"), zones = s.store.dir.File("OfflineTimeZones");
  std::ofstream(params) << "[TIMEZONE]\ndefault = EST5EDT\n";
  std::ofstream(zones) << "[EST5EDT]\nindex = 1\nname = Eastern Time\n"
                          "begin1 = 0 3 1 4 1991-2037 0 EDT 4\nend1 = 0 1 25 10 1991-2037 0 EST 5\n";
  s.db.InstallLocalProfiles(new CMotifTextProfile(params.c_str()), new CMotifTextProfile(zones.c_str()));
  s.db.BuildTimeZones();
  std::vector<U32> times;
  for (U32 start : {UtcMinute(1, 3, 2023), UtcMinute(27, 9, 2023), UtcMinute(1, 6, 2023)})
    for (U32 m = start; m < start + 4 * 1440; m += 7) times.push_back(m);
  ASSERT_NE(UTCToLocal(UtcMinute(1, 6, 2023)) - UtcMinute(1, 6, 2023),
            UTCToLocal(UtcMinute(1, 0, 2023)) - UtcMinute(1, 0, 2023))
      << "the zone has no summer time";
  PR_LocalMinutes inOrder;
  for (U32 t : times) ASSERT_EQ(UTCToLocal(t), inOrder(t)) << t;
  std::mt19937 random(7);
  std::shuffle(times.begin(), times.end(), random);
  PR_LocalMinutes jumping;
  for (U32 t : times) ASSERT_EQ(UTCToLocal(t), jumping(t)) << t;
}

}  // namespace
