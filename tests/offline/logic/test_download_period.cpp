/* The period the off-line download takes for a given today, for a user in
** London: its look-back and look-ahead are days counted as dates, its end
** the midnight after the last day even when a change of clock makes a day
** of them 23 or 25 hours long. */
#include <gtest/gtest.h>

#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Download.h"
#include "VRX_OfflinePrefs.h"
#include "dbtest.h"
#include "support/calserver_node.h"
#include "support/utc_minutes.h"

namespace download_period_tests {

namespace {

using hvtest::UtcMinutes;

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\ntimezone = 2\n";

struct DownloadPeriod : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  CMotifProfile profile{server.profilePath.c_str()};
  TestDatabase db{&profile};
  void SetUp() override
  {
    if (!server.running) GTEST_SKIP() << "no local host name for the stand-in server";
    VRX_String node("12");
    db.HostConnect(server.host.c_str(), node, 1);
    db.Login(OVIAPI_xItemId{300, 12}, "wonder");
    db.BuildTimeZones();
    ASSERT_EQ(UTCToLocal(UtcMinutes(1, 7, 2027, 12)), UtcMinutes(1, 7, 2027, 13)) << "alice is not in London's zone";
  }
  void TearDown() override
  {
    try {
      db.HostDisconnect();
    } catch (...) {
    }
  }
};

TEST_F(DownloadPeriod, DaysBackAndOnAreDatesAcrossLondonsChanges)
{
  // the preferences' lengths: days 1440, weeks 10080 minutes
  struct Case {
    const char *name;
    U32 today, back, on, wantStart, wantEnd;
  } cases[] = {
      {"a week on, its last day the 23-hour day of the change to summer time", UtcMinutes(22, 3, 2027), 0, 6 * 1440,
       UtcMinutes(22, 3, 2027), UtcMinutes(28, 3, 2027, 23)},
      {"a week on, its last day the 25-hour day of the return", UtcMinutes(24, 10, 2027, 23), 0, 6 * 1440,
       UtcMinutes(24, 10, 2027, 23), UtcMinutes(1, 11, 2027)},
      {"a week back from summer time", UtcMinutes(1, 4, 2027, 23), 10080, 0, UtcMinutes(26, 3, 2027),
       UtcMinutes(2, 4, 2027, 23)},
      {"three days back from winter time into summer time", UtcMinutes(1, 11, 2027), 3 * 1440, 1440,
       UtcMinutes(28, 10, 2027, 23), UtcMinutes(3, 11, 2027)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_LST_PREFS prefs;
    std::memset(&prefs, 0, sizeof prefs);
    prefs.DownloadCustom = 1;
    prefs.DownloadFromMinutes = c.back;
    prefs.DownloadToMinutes = c.on;
    U32 start = 0, end = 0;
    VRX_Download::Period(&prefs, c.today, start, end);
    EXPECT_EQ(start, c.wantStart);
    EXPECT_EQ(end, c.wantEnd);
  }
}

TEST_F(DownloadPeriod, WithoutACustomPeriodOrBeyondTheDatesTheWholeRange)
{
  VRX_LST_PREFS prefs;
  std::memset(&prefs, 0, sizeof prefs);
  U32 start = 0, end = 0;
  VRX_Download::Period(&prefs, UtcMinutes(22, 3, 2027), start, end);
  EXPECT_EQ(start, U32(VRX_Download::kRangeStart));
  EXPECT_EQ(end, U32(VRX_Download::kRangeEnd));
  VRX_Download::Period(nullptr, UtcMinutes(22, 3, 2027), start, end);
  EXPECT_EQ(end, U32(VRX_Download::kRangeEnd));
  // a length past the supported dates leaves that bound open
  prefs.DownloadCustom = 1;
  prefs.DownloadFromMinutes = 100 * 525600;
  prefs.DownloadToMinutes = 1440;
  VRX_Download::Period(&prefs, UtcMinutes(22, 3, 2027), start, end);
  EXPECT_EQ(start, U32(VRX_Download::kRangeStart));
  EXPECT_EQ(end, UtcMinutes(24, 3, 2027));
  prefs.DownloadFromMinutes = 0;
  prefs.DownloadToMinutes = 0xFFFFFFFFu;
  VRX_Download::Period(&prefs, UtcMinutes(22, 3, 2027), start, end);
  EXPECT_EQ(start, UtcMinutes(22, 3, 2027));
  EXPECT_EQ(end, U32(VRX_Download::kRangeEnd));
}

}  // namespace

}  // namespace download_period_tests
