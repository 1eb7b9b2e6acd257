/* The stand-in calendar server run in this process with three people and
** two rooms, Alice signed in on it through the data layer, and builders of
** entries at local times. Up is false when the host's name does not reach
** this host; the tests then skip. */
#ifndef HV_TESTS_DIALOGS_ENTRY_SERVER_H
#define HV_TESTS_DIALOGS_ENTRY_SERVER_H

#include "dbtest.h"

#include <memory>
#include <vector>

#include "VRX_DataNotifier.h"
#include "VRX_DatabaseLink.h"
#include "VRX_DateAndTime.h"
#include "VRX_SharedData.h"
#include "lstcreate.h"
#include "oviapi2.h"
#include "ovicmp.h"
#include "support/calserver_node.h"

namespace entrytest {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\ntimezone = 2\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\ngiven = Bob\n"
    "[user carol]\nitem = 302\npassword = singer\nsurname = King\ngiven = Carol\n"
    "[resource room1]\nitem = 400\nname = Room 1\ncapacity = 12\n"
    "[resource room2]\nitem = 401\nname = Room 2\ncapacity = 6\n";
const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12}, kCarol = {302, 12}, kRoom1 = {400, 12},
                     kRoom2 = {401, 12};

/* Local minutes of 00:00 of the date (month 1-12). */
inline U32 Day(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  MV_DateSet(&d, day, (U16)(month - 1), year);
  U16 id = 1;
  MV_DateGetDayId(&d, &id);
  return (U32)(id - 1) * 1440u;
}

/* Counts the views' notices. */
struct Notices : VRX_DataNotifier {
  std::vector<U32> masks;
  void NotifyModifications(VRX_DataView *, U32 mask) override { masks.push_back(mask); }
  void NotifyModifications(VRX_DataFrame &, U32 mask) override { masks.push_back(mask); }
  void NotifyPreGlobalRefresh() override {}
  void NotifyGlobalRefresh() override {}
  void NotifyAddressBookRefresh() override {}
};

/* The database of the session; the conflict dialog answers as told. */
class EntryDatabase : public TestDatabase {
public:
  using TestDatabase::TestDatabase;
  int DisplayConflictDialog(OVIAPI_xInstanceId *, HLIST *, U32, U32) override
  {
    conflictDialogs++;
    return conflictAnswer;
  }
  int conflictDialogs = 0;
  int conflictAnswer = 1;
};

struct EntryServer {
  CountingHooks hooks;
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  Notices notices;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<EntryDatabase> db;
  bool up = false;

  EntryServer()
  {
    VRX_SetAppHooks(&hooks);
    VRX_SetDataNotifier(&notices);
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new EntryDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(kAlice, "wonder");
    db->BuildTimeZones();
    up = true;
  }
  ~EntryServer()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
    VRX_SetDataNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }

  /* A new entry of the class from the local start for the minutes, with
  ** the attendees; its first instance. */
  OVIAPI_xInstanceId NewEntry(const char *title, U32 localStart, U32 minutes, std::vector<OVIAPI_xItemId> who,
                              U16 eventClass = 0)
  {
    OVIAPI_Event e;
    db->EventSetNull(&e);
    strncpy(e.EventTitle, title, sizeof e.EventTitle - 1);
    e.ClassId = eventClass;
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    for (auto &w : who) MV_ListAddLast(atts, &w, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_TimeAndMisc tm = {LocalToUTC(localStart), minutes, 0};
    MV_ListAddLast(times, &tm, nullptr);
    OVIAPI_xEvendId id = {};
    db->EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    return OVIAPI_xInstanceId{id, 1};
  }
  /* The grantor (signed in with the password) refuses invitations from
  ** the grantee; Alice's session stays the process's database. */
  void Refuses(const OVIAPI_xItemId &grantor, const char *password, const OVIAPI_xItemId &grantee)
  {
    {
      TestDatabase other(profile.get());
      VRX_String none, node12("12");
      other.HostConnect(server.host.c_str(), none, 0);
      other.ConnectToNode(node12);
      other.Login(grantor, password);
      OVIAPI_ItemSecurity r;
      memset(&r, 0, sizeof r);
      r.Key.xGrantor = grantor;
      r.Key.xGrantee = grantee;
      r.Key.Type = 6;
      r.Field1 = 1;
      other.SecurityCreate(r);
      other.HostDisconnect();
    }
    VRX_Database::sDB = db.get();
    VRX_SetDatabaseLink(db.get());
  }
  /* The instance as the server holds it, with its attendees' item ids. */
  bool Read(const OVIAPI_xInstanceId &id, OVIAPI_EventInstance &inst, std::vector<U16> *attendees = nullptr)
  {
    HLIST atts = nullptr;
    ERRCODE rc = db->EvInstGetByIdWithErrcode(&id, nullptr, &inst, &atts);
    if (rc == MV_OK && attendees && atts) {
      OVIAPI_xEvInstAttId a;
      for (ERRCODE w = MV_ListGetFirst(atts, &a, nullptr); w == MV_OK; w = MV_ListGetNext(atts, &a, nullptr))
        attendees->push_back(a.xItemId.ItemId);
    }
    if (atts) MV_ListDestroy(&atts);
    return rc == MV_OK;
  }
};

#define NEED_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

}  // namespace entrytest

#endif
