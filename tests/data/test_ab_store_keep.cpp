/* The address books kept across a switch of the connection: those open
** before it and closed on the way are connected again through the off-line
** service, a failure to do so answered as one, nothing asked of the service
** when nothing is missing or the user signed out on the way. */
#include "dbtest.h"

#include "VRX_ABStoreKeep.h"
#include "VRX_OfflineService.h"

namespace ab_store_keep {

/* The off-line service whose reconnection opens the books on the
** calendar's session, answers that it could not, or throws. */
struct Service : VRX_OfflineService {
  enum EWay { kOpens, kRefuses, kThrows } way = kOpens;
  int calls = 0;
  int ConnectAddressBooks(VRX_Database &db) override
  {
    calls++;
    if (way == kThrows) throw 1;
    if (way == kOpens) db.HostConnectABFromLST();
    return db.ABFunctionsEnabled();
  }
};

struct ABStoreKeep : SignedIn, ::testing::Test {
  Service service;
  ABStoreKeep() { VRX_OfflineService::Install(&service); }
  ~ABStoreKeep() override { VRX_OfflineService::Install(nullptr); }
};

TEST_F(ABStoreKeep, TheBooksOpenBeforeAndClosedOnTheWayAreOpenedAgainOrTheFailureAnswered)
{
  struct Case {
    const char *what;
    bool openBefore, closedOnTheWay, signedOut;
    Service::EWay way;
    int restored, calls, openAfter;
  } cases[] = {
      {"closed, opened again", true, true, false, Service::kOpens, 1, 1, 1},
      {"closed, the service refuses", true, true, false, Service::kRefuses, 0, 1, 0},
      {"closed, the service throws", true, true, false, Service::kThrows, 0, 1, 0},
      {"still open", true, false, false, Service::kOpens, 1, 0, 1},
      {"not open before", false, false, false, Service::kOpens, 1, 0, 0},
      {"signed out on the way", true, true, true, Service::kOpens, 1, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    if (db.GetState() < 3) {
      db.HostConnectLocal(store.data.c_str(), store.index.c_str());
      VRX_String node("12");
      db.ConnectToNode(node);
      db.Login(store.owner, "Secret");
    }
    db.HostDisconnectAB();
    if (c.openBefore) db.HostConnectABFromLST();
    ASSERT_EQ(db.ABFunctionsEnabled(), c.openBefore ? 1 : 0);
    service.way = c.way;
    service.calls = 0;
    VRX_ABStoreKeep keep(db);
    if (c.closedOnTheWay) db.HostDisconnectAB();
    if (c.signedOut) db.HostDisconnect();
    EXPECT_EQ(keep.Restore(), c.restored);
    EXPECT_EQ(service.calls, c.calls);
    EXPECT_EQ(db.ABFunctionsEnabled(), c.openAfter);
  }
}

}  // namespace ab_store_keep
