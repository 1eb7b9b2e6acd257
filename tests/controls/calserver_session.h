/* The stand-in calendar server run in this process over a Unix-domain
** socket, seeded with people, resources and a node, and a database signed
** in on it as Alice. Up is false when the host's name does not resolve to
** this host (the transport then refuses the socket); tests skip. */
#ifndef HV_TESTS_CONTROLS_CALSERVER_SESSION_H
#define HV_TESTS_CONTROLS_CALSERVER_SESSION_H

#include <memory>

#include "dbtest.h"
#include "support/calserver_node.h"

namespace nametest {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user john]\nitem = 301\npassword = j\nsurname = Smith\ngiven = John\ninitials = A\nunit = Sales\n"
    "[user jane]\nitem = 302\npassword = j\nsurname = Smith\ngiven = Jane\nunit = Dev\n"
    "[user carol]\nitem = 303\npassword = c\nsurname = King\ngiven = Carol\n"
    "[resource room1]\nitem = 400\nname = Room 1\ncapacity = 12\n"
    "[resource room2]\nitem = 401\nname = Room 2\ncapacity = 6\n"
    "[resource lab]\nitem = 402\nname = Lab North\n";

struct CalServerSession {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;

  CalServerSession()
  {
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    const OVIAPI_xItemId alice = {300, 12};
    db->Login(alice, "wonder");
    up = true;
  }
  ~CalServerSession()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
  }
  /* A group of the signed-in user. */
  OVIAPI_xGroupId NewGroup(const char *name)
  {
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    strncpy(g.Name, name, sizeof g.Name - 1);
    OVIAPI_xGroupId id;
    memset(&id, 0, sizeof id);
    db->GroupCreate(g, id, 0);
    return id;
  }
};

}  // namespace nametest

#define SKIP_WITHOUT_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

#endif
