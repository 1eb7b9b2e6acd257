/* The server's API level: from the version text the connection learns, 0
** without a server; and a new sign-in reading rights afresh. */
#include "dbtest.h"

#include "VRX_SharedData.h"
#include "support/calserver_node.h"

namespace api_level_tests {

namespace {

TEST(DataApiLevel, FromTheVersionText)
{
  struct Case {
    const char *version;
    U32 level;
  } cases[] = {{"A.01.02", 1},           {"A.02.00", 2},   {"A.02.52", 2}, {"A.02.53", 3},
               {"A.02.53 beta", 3},      {"A.02.90", 3},   {"A.03.00", 3}, {"B.00.00", 3},
               {"", 0},                  {"A.2.53", 0},    {"X.0y.00", 0}, {nullptr, 0}};
  for (const Case &c : cases) EXPECT_EQ(VRX_Database::ApiLevelOf(c.version), c.level) << (c.version ? c.version : "null");
}

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n";

TEST(DataApiLevel, LearnedAtTheConnectionAndForgottenAfter)
{
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
  CountingHooks hooks;
  VRX_SetAppHooks(&hooks);
  CMotifProfile profile(server.profilePath.c_str());
  TestDatabase db(&profile);
  EXPECT_EQ(db.GetApiLevel(), 0u);
  VRX_String none, node12("12");
  db.HostConnect(server.host.c_str(), none, 0);
  EXPECT_EQ(db.GetApiLevel(), 3u);   // the stand-in server reports "A.02.90"
  db.ConnectToNode(node12);
  db.Login(OVIAPI_xItemId{301, 12}, "builder");

  // Bob reads the viewing right Alice gave him; Alice withdraws it, and
  // Bob's next sign-in reads it afresh instead of what he saw before.
  const OVIAPI_xItemId alice = {300, 12}, bob = {301, 12};
  auto signIn = [&](const OVIAPI_xItemId &who, const char *password) {
    db.HostDisconnect();
    EXPECT_EQ(db.GetApiLevel(), 0u);
    db.HostConnect(server.host.c_str(), none, 0);
    db.ConnectToNode(node12);
    db.Login(who, password);
  };
  signIn(alice, "wonder");
  OVIAPI_ItemSecurity grant;
  memset(&grant, 0, sizeof grant);
  grant.Key.xGrantor = alice;
  grant.Key.xGrantee = bob;
  grant.Key.Type = 1;
  grant.Field1 = 0x1;
  db.SecurityCreate(grant);
  signIn(bob, "builder");
  OVIAPI_ItemSecurity record;
  ASSERT_EQ(db.GetSharedData()->GetSecurity(alice, bob, 1, record), 0u);
  EXPECT_EQ(record.Field1, 0x1u);
  signIn(alice, "wonder");
  db.SecurityDeleteByKey(alice, bob, 1);
  signIn(bob, "builder");
  EXPECT_NE(db.GetSharedData()->GetSecurity(alice, bob, 1, record), 0u);
  EXPECT_EQ(hooks.errors, 0);
  db.HostDisconnect();
  VRX_SetAppHooks(nullptr);
}

}  // namespace

}  // namespace api_level_tests
