/* The stand-in server on a node of a seed, with a database on it that signs
** in as one user after another. */
#ifndef HV_TESTS_DIALOGS_LOGIC_SEEDED_NODE_H
#define HV_TESTS_DIALOGS_LOGIC_SEEDED_NODE_H

#include <memory>

#include "dbtest.h"
#include "support/calserver_node.h"

struct SeededNode {
  TempDir dir;
  hvtest::CalServerNode server;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;
  bool zones;   // the time zones built at every sign-in
  SeededNode(const char *seed, bool buildZones) : server(dir.path, seed), zones(buildZones)
  {
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    up = true;
  }
  ~SeededNode()
  {
    if (!db) return;
    try {
      db->HostDisconnect();
    } catch (...) {
    }
    db.reset();
  }
  /* Signed in on node 12 as that user. */
  void SignIn(U16 user, const char *password)
  {
    if (db->GetState() > 0) db->HostDisconnect();
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(OVIAPI_xItemId{user, 12}, password);
    if (zones) db->BuildTimeZones();
  }
};

// A test of a node whose server did not start on this host's name skips.
#define NEED_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

#endif
