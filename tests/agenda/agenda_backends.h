/* The two stores an agenda writes to in the tests: the local store of a
** signed-in owner, and a node of the stand-in calendar server run in this
** process on a Unix-domain socket. Both hold a person "Moss" (item 301) and
** a resource "Room" (item 400) besides the signed-in user (item 300). */
#ifndef HV_TESTS_AGENDA_BACKENDS_H
#define HV_TESTS_AGENDA_BACKENDS_H

#include <memory>

#include "VRX_AgendaServices.h"
#include "VRX_AutoContext.h"
#include "agenda_fixture.h"
#include "support/calserver_node.h"

const OVIAPI_xItemId kMe = {300, 12}, kMoss = {301, 12}, kRoom = {400, 12};

struct Backend {
  virtual ~Backend() {}
  virtual TestDatabase &Db() = 0;
  virtual bool Up() const = 0;
};

/* The owner of a local store, with two more items in it. */
struct LocalBackend : Backend {
  SignedIn s;
  LocalBackend()
  {
    s.BuildZones();
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = kMoss;
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.SurName, "Moss");
    LST_ItemAddOrUpdate(s.db.GetSession(), 2, &it);
    it.ItemKey = kRoom;
    it.Type = OVIAPI_ITEMTYPE_RESOURCE;
    strcpy(it.ResourceName, "Room");
    LST_ItemAddOrUpdate(s.db.GetSession(), 2, &it);
  }
  TestDatabase &Db() override { return s.db; }
  bool Up() const override { return true; }
};

const char kServerSeed[] = "[node]\nid = 12\nname = demo\n"
                          "[user lee]\nitem = 300\npassword = secret\nsurname = Lee\ntimezone = 1\n"
                          "[user moss]\nitem = 301\npassword = moss\nsurname = Moss\n"
                          "[resource room]\nitem = 400\nname = Room\n";

/* A seeded node served from a thread; user 300 signed in (GMT, UTC all
** year, so that the seeded hours show as they are on every date). */
struct ServerBackend : Backend {
  TempDir dir;
  hvtest::CalServerNode server;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;
  explicit ServerBackend(const char *seed = kServerSeed) : server(dir.path, seed)
  {
    if (!server.running)
      return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    SignIn(kMe, "secret");
    up = true;
  }
  /* Signs the database in anew as the user. */
  void SignIn(const OVIAPI_xItemId &user, const char *password)
  {
    if (db->GetState() != 0)
      db->HostDisconnect();
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(user, password);
    db->BuildTimeZones();
  }
  ~ServerBackend() override
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
  }
  TestDatabase &Db() override { return *db; }
  bool Up() const override { return up; }
};

#endif
