/* The database object on a real local store: connection states, node
** choice, sign-in and sign-out, the password, the server limits, version
** texts and the failure record of failed calls. */
#include "dbtest.h"

#include <map>

#include "VRX_DateAndTime.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_SharedData.h"

TEST(DataDatabase, ConnectChooseNodeSignInAndOut)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase db(&profile, store.data, store.index);
  EXPECT_EQ(&db, VRX_Database::sDB);
  EXPECT_EQ(&db, VRX_GetDatabaseLink()) << "the database is the foundation's link";
  EXPECT_EQ(0u, db.GetState());

  db.HostConnectLocal(store.data.c_str(), store.index.c_str());
  EXPECT_EQ(1u, db.GetState());
  EXPECT_EQ(0, db.IsOnline());
  ASSERT_NE(nullptr, db.GetSession());
  // Off line the store's version stands for the server's: instances carry
  // titles and places as on a 2.53 server.
  EXPECT_STREQ("A.02.53 Local Storage", db.GetServerVersion().GetText());
  EXPECT_EQ(1, db.ServerVersionIsAtLeast253());
  EXPECT_EQ(1, db.ServerVersionIsLessThan260());

  VRX_String node("12");
  db.ConnectToNode(node);
  EXPECT_EQ(2u, db.GetState());
  EXPECT_EQ(12, db.GetNodeId());
  VRX_String host, alias;
  db.GetHostAndNodeAlias(host, alias);
  EXPECT_STREQ("12", alias.GetText());

  EXPECT_EQ(1, db.IsPasswordRequired(store.owner));
  db.Login(store.owner, "Secret");
  EXPECT_EQ(3u, db.GetState());
  EXPECT_TRUE(db.GetCurrentItemId() == store.owner);
  EXPECT_STREQ("Lee", db.GetCurrentItem().X400_Name.SurName);
  EXPECT_STREQ("", db.GetCurrentItem().PassWord) << "the item record never holds the password";
  char buffer[32];
  db.GetLoginPassword(buffer);
  EXPECT_STREQ("Secret", buffer);
  EXPECT_EQ(1, db.DoesItemExist(store.owner));
  EXPECT_EQ(0, db.DoesItemExist(OVIAPI_xItemId{999, 12})) << "no such item is a plain answer";
  EXPECT_EQ(0, db.IsRemoteUser(OVIAPI_xItemId{5, 77})) << "off line nobody is remote";

  db.HostDisconnect();
  EXPECT_EQ(0u, db.GetState());
  EXPECT_EQ(nullptr, db.GetSession());
  db.GetLoginPassword(buffer);
  EXPECT_STREQ("", buffer) << "the password is dropped with the session";
  EXPECT_TRUE(db.GetCurrentItemId() == store.owner) << "the user's id stays";
}

TEST(DataDatabase, ConnectToNodeOnlyFromStateOne)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase db(&profile);
  VRX_String node("12");
  db.ConnectToNode(node);
  EXPECT_EQ(0u, db.GetState()) << "nothing happens without a connection";
}

TEST(DataDatabase, FailedCallsRecordModuleLabelAndCode)
{
  SignedIn s;
  TestDatabase &db = s.db;
  struct Case {
    const char *name;
    std::function<void()> call;
    long label;
    unsigned long code;   // 0: any non-zero code
  };
  const Case cases[] = {
      {"sign-in with a wrong password", [&] { db.Login(s.store.owner, "secret"); }, 300, 0},
      {"user-id lookup without the feature",
       [&] {
         VRX_String name("u1");
         OVIAPI_xItemId id;
         db.GetXItemIdFromUserID(1, name, id);
       },
       980831002, OVI_E_NOTSUPPORTED},
      {"user's item of another node",
       [&] {
         OVIAPI_Item item;
         db.GetItemById(OVIAPI_xItemId{999, 12}, item);
       },
       320, OVI_E_NOITEM},
  };
  for (const Case &c : cases) {
    Failure f = Catch(c.call);
    EXPECT_EQ(1003, f.thrown) << c.name;
    EXPECT_EQ("VRX_Database", f.module) << c.name;
    EXPECT_EQ(c.label, f.label) << c.name;
    if (c.code)
      EXPECT_EQ(c.code, f.code) << c.name;
    else
      EXPECT_NE(0u, f.code) << c.name;
  }
  // A version test before any connection has no version text.
  s.db.HostDisconnect();
  Failure f = Catch([&] { db.ServerVersionIsAtLeast253(); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ(510, f.label);
  EXPECT_EQ(87044u, f.code);
}

TEST(DataDatabase, NodeOfAnotherStoreAsksForAnAlias)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase db(&profile);
  db.HostConnectLocal(store.data.c_str(), store.index.c_str());
  VRX_String node("13");
  Failure f = Catch([&] { db.ConnectToNode(node); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_Database", f.module);
  EXPECT_EQ(1u, db.GetState()) << "the node stays closed";
  db.HostDisconnect();
}

TEST(DataDatabase, WritingTheUsersItemNeverSendsThePassword)
{
  SignedIn s;
  OVIAPI_Item item = s.db.GetCurrentItem();
  strcpy(item.PassWord, "Stale");
  strcpy(item.Phone, "555-0100");
  s.db.ChangeCurrentItem(item);
  EXPECT_STREQ("", s.db.GetCurrentItem().PassWord);
  EXPECT_STREQ("555-0100", s.db.GetCurrentItem().Phone);

  // The password set for the user still signs in after the write.
  s.db.HostDisconnect();
  s.db.HostConnectLocal(s.store.data.c_str(), s.store.index.c_str());
  VRX_String node("12");
  s.db.ConnectToNode(node);
  s.db.Login(s.store.owner, "Secret");
  EXPECT_EQ(3u, s.db.GetState());
  EXPECT_STREQ("555-0100", s.db.GetCurrentItem().Phone);
}

TEST(DataDatabase, GlobalRefreshAndRemindersCountNestedRequests)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase db(&profile);
  db.EnableGlobalRefresh(0);
  db.EnableGlobalRefresh(0);
  db.EnableGlobalRefresh(1);
  EXPECT_FALSE(db.GlobalRefreshAllowed());
  db.EnableGlobalRefresh(1);
  EXPECT_TRUE(db.GlobalRefreshAllowed());
  db.EnablePopupReminders(1);
  EXPECT_TRUE(db.PopupRemindersAllowed()) << "an unmatched enable does not wrap";
  db.EnablePopupReminders(0);
  EXPECT_FALSE(db.PopupRemindersAllowed());
}

// ---- server limits ----

/* A server profile held in memory: section -> key -> text. */
class MemoryProfile : public VRX_ProfileBase {
public:
  MemoryProfile() : VRX_ProfileBase("/users/ovisen/misc/ovisen.ini") {}
  const char *GetPath() const override { return mPath; }
  using VRX_ProfileBase::GetStr;
  void GetStr(const char *key, char *buffer, unsigned long size, const char *def) override
  {
    std::string v = def ? def : "";
    auto s = values.find(mSection ? mSection : "");
    if (s != values.end()) {
      auto k = s->second.find(key);
      if (k != s->second.end()) v = k->second;
    }
    snprintf(buffer, size, "%s", v.c_str());
  }
  void GetSectionList(VRX_List &) override {}
  std::map<std::string, std::map<std::string, std::string>> values;
};

TEST(DataDatabase, ServerLimitsFromTheProfile)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  struct Case {
    const char *name;
    std::map<std::string, std::map<std::string, std::string>> values;
    int online;
    std::function<void(TestDatabase &)> check;
  };
  const std::string longForeign(200, 'f');
  const Case cases[] = {
      {"defaults", {}, 1,
       [](TestDatabase &db) {
         EXPECT_EQ(60u, db.mMaxRecur);
         EXPECT_EQ(5u, db.mMaxRemLeadTime) << "the reminder controls' default too";
         EXPECT_EQ(100u, db.mMaxSearchResult);
         EXPECT_EQ(1u, db.mResourceConflicts);
         EXPECT_EQ(1u, db.mMailEnabled);
         EXPECT_EQ(60, db.mRefreshDiv);
         EXPECT_EQ(1200, db.mLockUsers);
         EXPECT_EQ(20, db.mMinRefresh) << "1200 / 60 is above autocontrol 15";
         EXPECT_EQ(0u, db.mPasswordAgeLimited);
         EXPECT_EQ(0xFFFFFFFFu, db.mMaxPasswordAge);
         EXPECT_EQ(2000u, db.mMaxPersABEntries);
         EXPECT_EQ(100000u, db.mMaxPublicABEntries);
       }},
      {"zeros take their replacements", {{"LIMITS", {{"maxrecur", "0"}, {"maxwinopen", "0"},
                                                     {"maxsearchresult", "0"}, {"refreshdiv", "0"},
                                                     {"maxattachmentsize", "0"}}}}, 1,
       [](TestDatabase &db) {
         EXPECT_EQ(60u, db.mMaxRecur);
         EXPECT_EQ(7u, db.mMaxWinOpen);
         EXPECT_EQ(0u, db.mMaxSearchResult);
         EXPECT_EQ(0xFFFFFFFFu, db.mMaxAttachmentSize);
         EXPECT_EQ(1, db.mRefreshDiv) << "never a division by 0";
         EXPECT_EQ(1200, db.mMinRefresh);
       }},
      {"password age of 0 days is a limit", {{"LIMITS", {{"maxpasswordage", "0"}}}}, 1,
       [](TestDatabase &db) {
         EXPECT_EQ(1u, db.mPasswordAgeLimited);
         EXPECT_EQ(0u, db.mMaxPasswordAge);
       }},
      {"password age in days becomes minutes", {{"LIMITS", {{"maxpasswordage", "30"}}}}, 1,
       [](TestDatabase &db) { EXPECT_EQ(30u * 1440u, db.mMaxPasswordAge); }},
      {"autocontrol above the lock division", {{"LIMITS", {{"autocontrol", "100"}}},
                                               {"LCK", {{"lck_users", "3000"}}}}, 1,
       [](TestDatabase &db) {
         EXPECT_EQ(3000, db.mLockUsers);
         EXPECT_EQ(100, db.mMinRefresh);
       }},
      {"mail is never read off line", {{"LIMITS", {{"mail", "TRUE"}}}}, 0,
       [](TestDatabase &db) { EXPECT_EQ(0u, db.mMailEnabled); }},
      {"foreign read from LCK and cut to 149", {{"LCK", {{"foreign", longForeign}}},
                                                {"LIMITS", {{"foreign", "wrong"}}}}, 1,
       [](TestDatabase &db) { EXPECT_EQ(149u, db.mForeign.GetSize()); }},
      {"flags and the agenda view", {{"LIMITS", {{"resourceconflicts", "FALSE"}, {"pubgroups", "0"},
                                                 {"agendaview", "3"}, {"page-forward", "T"}}}}, 1,
       [](TestDatabase &db) {
         EXPECT_EQ(0u, db.mResourceConflicts);
         EXPECT_EQ(0u, db.mPubGroups);
         EXPECT_EQ(3, db.mAgendaView);
         EXPECT_EQ(1u, db.mPageForward);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TestDatabase db(&profile);
    db.SetOnline(c.online);
    MemoryProfile server;
    server.values = c.values;
    server.mSection = "KEEP";
    db.LoadProfileParams(server);
    EXPECT_STREQ("KEEP", server.mSection) << "the reader's section is given back";
    c.check(db);
  }
}

TEST(DataDatabase, RemoteCallSettingsFromTheProfile)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase db(&profile);
  MemoryProfile server;
  server.values["LIMITS"]["remotemaxretry"] = "9";
  db.InitRemoteCallParams(server);
  EXPECT_EQ(9, GetRemoteNumTries());
  EXPECT_EQ(2, GetRemoteSleepTime());
  SetRemoteNumTries(5);
}

// ---- version texts ----

TEST(DataDatabase, VersionTexts)
{
  const std::string tooLong = "A.02.53" + std::string(140, '9');
  const struct { const char *name; std::string text; ERRCODE rc; U32 letter, major, minor; } cases[] = {
      {"plain", "A.02.53", 0, 0, 2, 53},
      {"lower-case letter", "b.10.07", 0, 1, 10, 7},
      {"empty", "", 87044, 0, 0, 0},
      {"dash for a dot", "A-02.53", 87044, 0, 0, 0},
      {"138 characters", tooLong, 87045, 0, 0, 0},
      {"digit for the letter", "1.02.53", 87043, 0, 0, 0},
      {"major not digits", "A.x2.53", 87042, 0, 0, 0},
      {"minor not digits", "A.02.5x", 87041, 0, 0, 0},
  };
  for (const auto &c : cases) {
    U32 l = 99, j = 99, n = 99;
    EXPECT_EQ(c.rc, VRX_Database::VersionSplit(c.text.c_str(), l, j, n)) << c.name;
    if (c.rc == 0) {
      EXPECT_EQ(c.letter, l) << c.name;
      EXPECT_EQ(c.major, j) << c.name;
      EXPECT_EQ(c.minor, n) << c.name;
    }
  }

  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase db(&profile);
  const struct { const char *server; int at253, at254, less260, at290; } gates[] = {
      {"A.02.52", 0, 0, 1, 0},
      {"A.02.53", 1, 0, 1, 0},
      {"A.02.60", 1, 1, 0, 0},
      {"A.03.00", 1, 1, 0, 1},
      {"B.00.00", 1, 1, 0, 1},
  };
  for (const auto &g : gates) {
    db.SetServerVersion(g.server);
    EXPECT_EQ(g.at253, db.ServerVersionIsAtLeast253()) << g.server;
    EXPECT_EQ(g.at254, db.ServerVersionIsAtLeast254()) << g.server;
    EXPECT_EQ(g.less260, db.ServerVersionIsLessThan260()) << g.server;
    EXPECT_EQ(g.at290, db.ServerVersionIsAtLeast290()) << g.server;
  }
  db.SetServerVersion("A.02.53");
  EXPECT_EQ(0, db.ServerVersionCompare("A.02.53"));
  EXPECT_EQ(-1, db.ServerVersionCompare("A.02.54"));
  EXPECT_EQ(1, db.ServerVersionCompare("A.01.99"));
}

// ---- time zones and password age ----

TEST(DataDatabase, TimeZonesOffLineFromTheLocalFiles)
{
  SignedIn s;
  s.BuildZones();
  ASSERT_NE(nullptr, s.db.GetTZ());
  EXPECT_STREQ("UCT", s.db.GetTZ()->GetUserTimeZone().GetText());
  EXPECT_TRUE(s.db.GetTZ()->HasRules());

  mv_tzrules *rules = nullptr;
  Failure f = Catch([&] { s.db.CreateTimeZoneRules("NOWHERE", &rules); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_Database", f.module);
  EXPECT_EQ(570, f.label);
  EXPECT_EQ(104964u, f.code);
  EXPECT_EQ(nullptr, rules);
  ASSERT_EQ(1u, s.db.handled.size());
  EXPECT_EQ(VRX_Database::eNoTimeZoneTable, s.db.handled[0]);
}

TEST(DataDatabase, PasswordAge)
{
  SignedIn s;
  s.BuildZones();
  CMotifProfile &profile = s.profile;
  TestDatabase &db = s.db;
  const U32 today = GetTodayStartTime();
  const struct { const char *name; bool limited; U32 maxAge; U32 stored; int changeAnswer; int answer; int dialogs; } cases[] = {
      {"no limit", false, 0, 1, 1, 1, 0},
      {"stored 0 counts as today", true, 0, 0, 1, 1, 0},
      {"within the age", true, 1440, today - 1440, 1, 1, 0},
      {"expired and changed", true, 0, today - 1, 1, 1, 1},
      {"expired and not changed ends the program", true, 0, today - 1, 0, 0, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    db.changeDialogs = 0;
    db.warned.clear();
    db.changeAnswer = c.changeAnswer;
    profile.mSection = "MVSCHED";
    profile.PutU32("PasswordAge", c.stored);
    if (c.limited) db.SetMaxPasswordAge(c.maxAge); else db.mPasswordAgeLimited = 0;
    EXPECT_EQ(c.answer, db.CheckPasswordAge());
    EXPECT_EQ(c.dialogs, db.changeDialogs);
    if (c.dialogs) {
      ASSERT_EQ(1u, db.warned.size());
      EXPECT_EQ(22441, db.warned[0]);
    }
    if (c.limited && c.stored == 0) {
      profile.mSection = "MVSCHED";
      EXPECT_EQ(today, profile.GetU32("PasswordAge", 0));
    }
  }
}

TEST(DataDatabase, DestroyClosesWhatIsOpen)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase *db = new TestDatabase(&profile, store.data, store.index);
  db->HostConnectLocal(store.data.c_str(), store.index.c_str());
  VRX_String node("12");
  db->ConnectToNode(node);
  db->Login(store.owner, "Secret");
  db->HostConnectAB();
  VRX_Database::Destroy();
  EXPECT_EQ(nullptr, VRX_Database::sDB);
  EXPECT_EQ(nullptr, VRX_GetDatabaseLink());

  TestDatabase idle(&profile);
  idle.SetServerVersion("A.02.60");
  idle.HostDisconnect();
  EXPECT_EQ(0u, idle.GetState());
  EXPECT_STREQ("", idle.GetServerVersion().GetText()) << "only the version is cleared";
}

TEST(DataDatabase, ChangingTheUsersPasswordKeepsItOutOfTheItem)
{
  SignedIn s;
  VRX_String oldPassword("Secret"), newPassword("Newer1");
  s.db.ItemPassWordChange(s.store.owner, oldPassword, newPassword);
  char buffer[32];
  s.db.GetLoginPassword(buffer);
  EXPECT_STREQ("Newer1", buffer);
  EXPECT_STREQ("", s.db.GetCurrentItem().PassWord);
  EXPECT_EQ(1, s.db.GetCurrentItem().PassWordRequired);

  // The new password signs in; the old one no longer does.
  s.db.HostDisconnect();
  s.db.HostConnectLocal(s.store.data.c_str(), s.store.index.c_str());
  VRX_String node("12");
  s.db.ConnectToNode(node);
  Failure f = Catch([&] { s.db.Login(s.store.owner, "Secret"); });
  EXPECT_EQ(300, f.label);
  s.db.Login(s.store.owner, "Newer1");
  EXPECT_EQ(3u, s.db.GetState());
}

TEST(DataDatabase, OwnsItsItemCacheOverItsSessions)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase db(&profile, store.data, store.index);
  VRX_SharedData *cache = db.GetSharedData();
  ASSERT_NE(nullptr, cache) << "made with the object";
  EXPECT_EQ(&db, &cache->GetDatabase());
  EXPECT_EQ(nullptr, cache->GetSession());

  // The cache follows the session the database holds at the time.
  db.HostConnectLocal(store.data.c_str(), store.index.c_str());
  EXPECT_EQ(db.GetSession(), cache->GetSession());
  db.HostConnectABFromLST();
  EXPECT_EQ(db.GetABSession(), cache->GetABSession());
  db.HostDisconnectAB();
  db.HostDisconnect();
  EXPECT_EQ(nullptr, cache->GetSession());
}

TEST(DataDatabase, SignInReadsTheUserThroughTheItemCache)
{
  SignedIn s;
  VRX_SharedData &cache = *s.db.GetSharedData();
  EXPECT_TRUE(cache.IsViewingContextSet());
  EXPECT_TRUE(cache.GetViewedItem() == s.store.owner) << "signed in, the user views his own agenda";
  EXPECT_EQ((U32)VRD_WORK_AS_SELF, cache.GetWorkMode());

  // A record changed behind the cache is served from the cache until the
  // next sign-in empties it.
  OVIAPI_Item it = s.db.GetCurrentItem();
  strcpy(it.X400_Name.SurName, "Ng");
  strcpy(it.PassWord, "Secret");
  ASSERT_EQ(0u, LST_ItemAddOrUpdate(s.db.GetSession(), 1, &it));
  OVIAPI_Item read;
  s.db.GetItemById(s.store.owner, read);
  EXPECT_STREQ("Lee", read.X400_Name.SurName);
  EXPECT_STREQ("", read.PassWord);

  OVIAPI_xItemId other = {301, 12};
  cache.SetViewingContext(&other, VRD_WORK_AS_DESIGNATE, 3);
  s.db.HostDisconnect();
  EXPECT_TRUE(cache.GetViewedItem() == s.store.owner) << "signing out goes back to the user's own agenda";
  EXPECT_EQ((U32)VRD_WORK_AS_SELF, cache.GetWorkMode());

  s.db.HostConnectLocal(s.store.data.c_str(), s.store.index.c_str());
  VRX_String node("12");
  s.db.ConnectToNode(node);
  s.db.Login(s.store.owner, "Secret");
  EXPECT_STREQ("Ng", s.db.GetCurrentItem().X400_Name.SurName) << "a new sign-in reads the user again";
}

TEST(DataDatabase, ALostSessionDroppedWhileWorkingAsADesignateLeavesTheUsersOwnAgenda)
{
  SignedIn s;
  VRX_SharedData &cache = *s.db.GetSharedData();
  OVIAPI_xItemId other = {301, 12};
  cache.SetViewingContext(&other, VRD_WORK_AS_DESIGNATE, 3);
  s.db.DropLostSession();
  EXPECT_EQ(nullptr, cache.GetSession());
  EXPECT_TRUE(cache.GetViewedItem() == s.store.owner) << "the lost session's designate work is gone";
  EXPECT_EQ((U32)VRD_WORK_AS_SELF, cache.GetWorkMode());
  EXPECT_TRUE(cache.IsViewingContextSet());

  s.db.HostConnectLocal(s.store.data.c_str(), s.store.index.c_str());
  VRX_String node("12");
  s.db.ConnectToNode(node);
  s.db.Login(s.store.owner, "Secret");
  EXPECT_EQ(3u, s.db.GetState());
  EXPECT_TRUE(cache.GetViewedItem() == s.store.owner);
  EXPECT_EQ((U32)VRD_WORK_AS_SELF, cache.GetWorkMode());
}

TEST(DataDatabase, ItemsReadAndWrittenKeepTheCacheCurrent)
{
  SignedIn s;
  OVIAPI_xItemId room = {310, 12};
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  it.ItemKey = room;
  it.Type = OVIAPI_ITEMTYPE_RESOURCE;
  strcpy(it.ResourceName, "Boardroom");
  ASSERT_EQ(0u, LST_ItemAddOrUpdate(s.db.GetSession(), 2, &it));

  U16 itemClass = 9;
  s.db.GetItemClassById(room, itemClass);
  EXPECT_EQ(1, itemClass);
  s.db.GetItemClassById(s.store.owner, itemClass);
  EXPECT_NE(1, itemClass);
  Failure f = Catch([&] {
    U16 c = 0;
    s.db.GetItemClassById(OVIAPI_xItemId{999, 12}, c);
  });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_Database", f.module);
  EXPECT_EQ(321, f.label);
  EXPECT_EQ(78341u, f.code);

  // A page of items goes into the cache.
  VRX_AutoSet set(s.db.GetSession());
  U32 count = 0;
  int more = 0;
  s.db.SelectResources(set, 0, "Board*", "*", 0, 0, count, more);
  ASSERT_EQ(1u, count);
  VRX_XItemMap map;
  int end = 0;
  s.db.EnumerateItems(set, 1, map, end, 10);
  strcpy(it.ResourceName, "Attic");
  ASSERT_EQ(0u, LST_ItemAddOrUpdate(s.db.GetSession(), 1, &it));
  OVIAPI_Item read;
  s.db.GetItemById(room, read);
  EXPECT_STREQ("Boardroom", read.ResourceName);

  // Writing the user's item updates the cached copy.
  OVIAPI_Item me = s.db.GetCurrentItem();
  strcpy(me.X400_Name.GivenName, "Ann");
  s.db.ChangeCurrentItem(me);
  s.db.GetItemById(s.store.owner, read);
  EXPECT_STREQ("Ann", read.X400_Name.GivenName);
  EXPECT_STREQ("", read.PassWord);
}
