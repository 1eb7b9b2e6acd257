/* A seeded node of the stand-in server run in this process, with Alice
** signed in on it through the data layer. */
#ifndef HV_TESTS_EDITOR_SERVER_SESSION_H
#define HV_TESTS_EDITOR_SERVER_SESSION_H

#include <memory>
#include <vector>

#include "editor_fixture.h"

#include "VRX_DataNotifier.h"
#include "VRX_DateAndTime.h"
#include "support/calserver_node.h"

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ntimezone = 2\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
    "[user carol]\nitem = 302\npassword = singer\nsurname = King\n";
const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12}, kCarol = {302, 12};
const U32 kD1 = kDay + 540, kD2 = kDay + 1440 + 540;

/* The UTC start of the local day that many days from today, counted as
** dates: alice lives in London, where a day of a clock change is 23 or 25
** hours long. */
inline U32 DayStartFromToday(int days)
{
  U32 start = GetTodayStartTime();
  EXPECT_TRUE(DayStartDaysOn(start, days, start)) << days << " days from today";
  return start;
}

struct Notices : VRX_DataNotifier {
  std::vector<U32> masks;
  void NotifyModifications(VRX_DataView *, U32 mask) override { masks.push_back(mask); }
  void NotifyModifications(VRX_DataFrame &, U32 mask) override { masks.push_back(mask); }
  void NotifyPreGlobalRefresh() override {}
  void NotifyGlobalRefresh() override {}
  void NotifyAddressBookRefresh() override {}
};

/* A seeded node served from a thread; Alice signed in on it. */
struct ServerSession {
  Installed installed;
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  Notices notices;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;
  explicit ServerSession(const char *seed = kSeed) : server{dir.path, seed}
  {
    VRX_SetDataNotifier(&notices);
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(kAlice, "wonder");
    db->BuildTimeZones();
    up = true;
  }
  ~ServerSession()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
    VRX_SetDataNotifier(nullptr);
  }
};

#define NEED_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

}  // namespace

#endif
