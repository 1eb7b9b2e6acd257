/* The check for new invitations looks back seven dates, as the in-tray's
** new folder does, in London across its changes of clock: the week before
** a Wednesday after the change to summer time is an hour short of 10080
** minutes, the week before a Tuesday after the return an hour longer. */
#include "test_shared_data_fixture.h"

#include "VRX_DateAndTime.h"
#include "support/utc_minutes.h"

namespace {

using hvtest::UtcMinutes;

class NewInvitationsWeek : public DownloadTest {
protected:
  void SetUp() override
  {
    DownloadTest::SetUp();
    s.BuildLondonZones();
  }
  void TearDown() override
  {
    s.db.serverSeconds = 0;
    MV_ResetHostTimeOffset();   // the next test's clock is the machine's again
    DownloadTest::TearDown();
  }
  /* The server's clock at a UTC minute. */
  void ServerAt(U32 utc)
  {
    s.db.serverSeconds = utc * 60;
    MV_ResetHostTimeOffset();
  }
};

TEST_F(NewInvitationsWeek, SevenDatesBackAcrossLondonsChanges)
{
  struct Row {
    const char *name;
    U32 now, invitation;   // UTC minutes; the invitation lasts 15 minutes
    int hasNew;            // after this row's invitation, with those before
  } rows[] = {
      {"Wednesday 31 March: 23 March 23:30, the eighth date back", UtcMinutes(31, 3, 2027, 10),
       UtcMinutes(23, 3, 2027, 23, 30), 0},
      {"and 24 March 00:30, the seventh", UtcMinutes(31, 3, 2027, 10), UtcMinutes(24, 3, 2027, 0, 30), 1},
      {"Tuesday 2 November: 25 October 23:30 in London, the eighth date back", UtcMinutes(2, 11, 2027, 10),
       UtcMinutes(25, 10, 2027, 22, 30), 0},
      {"and 26 October 00:30 in London, the seventh", UtcMinutes(2, 11, 2027, 10),
       UtcMinutes(25, 10, 2027, 23, 30), 1},
  };
  notifyType = 1;
  creation = 5000000;
  U32 id = 40;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    ServerAt(r.now);
    ASSERT_EQ(GetTodayStartTime(), LocalToUTC(UTCToLocal(r.now) - UTCToLocal(r.now) % 1440)) << "not the server's day";
    Store(id++, r.invitation, 15, "Invitation", LST_MODE_ADD, 0, 0);
    HLIST items = OwnerList();
    int hasNew = -1;
    ASSERT_EQ(0u, cache->CheckForNewEntries(&hasNew, items));
    EXPECT_EQ(r.hasNew, hasNew);
    hasNew = -1;
    ASSERT_EQ(0u, cache->CheckForNewEntries(&hasNew, items, 0));
    EXPECT_EQ(r.hasNew, hasNew) << "created since 0";
    MV_ListDestroy(&items);
  }
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace
