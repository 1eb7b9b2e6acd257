/* The database against the stand-in calendar server, run in this process
** over a Unix-domain socket: connecting reads the version and the LIMITS
** of the server's profile, a node is chosen and opened, the user signs in,
** failed calls are recorded with module, label and code, items come
** through the item cache, and the rights rules run over the server's
** events. */
#include "dbtest.h"

#include <functional>
#include <iterator>

#include "VRX_ItemRights.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_SharedData.h"
#include "apievent.h"
#include "apiitem.h"
#include "ovicmp.h"
#include "support/calserver_node.h"

namespace database_calserver_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\ntimezone = 3\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
    "[user carol]\nitem = 302\npassword = singer\nsurname = King\n"
    "[user dave]\nitem = 303\npassword = diver\nsurname = Jones\n"
    "[user erin]\nitem = 304\npassword = runner\nsurname = Quick\n"
    "[resource room]\nitem = 400\nname = Room 1\ncapacity = 12\n";

const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12}, kCarol = {302, 12}, kDave = {303, 12},
                     kErin = {304, 12}, kRoom = {400, 12};

std::string ReadFile(const std::string &path)
{
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/* Puts the lines right after the section's header. */
void Insert(std::string &ini, const char *header, const char *lines)
{
  size_t at = ini.find(header);
  if (at == std::string::npos)
    ini += std::string(header) + lines;
  else
    ini.insert(at + strlen(header), lines);
}

/* The server's own limits, put in its profile before it opens. */
void ServerLimits(const std::string &node)
{
  std::string ini = ReadFile(node + "/" CS_PROFILE);
  Insert(ini, "[LIMITS]\n",
         "maxsearchresult = 250\nrefreshdiv = 0\nmaxpasswordage = 90\nresourceconflicts = FALSE\n"
         "remotemaxretry = 3\nremotewait = 0\nmaxpersabentries = 500\n");
  Insert(ini, "[LCK]\n", "lck_users = 600\nforeign = X400\n");
  std::ofstream(node + "/" CS_PROFILE) << ini;
}

/* A database connected to the server, not yet on a node. */
struct Online {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed, ServerLimits};
  CountingHooks hooks;
  CMotifProfile profile{server.profilePath.c_str()};
  TestDatabase db{&profile};
  Online()
  {
    VRX_SetAppHooks(&hooks);
    if (!server.running) return;
    VRX_String none;
    db.HostConnect(server.host.c_str(), none, 0);
  }
  void SignIn(const OVIAPI_xItemId &user = kAlice, const char *password = "wonder")
  {
    VRX_String node("12");
    db.ConnectToNode(node);
    db.Login(user, password);
  }
  ~Online()
  {
    try {
      db.HostDisconnect();
    } catch (...) {
    }
    VRX_SetAppHooks(nullptr);
  }
  /* An event of the owner at minute start for an hour, its first instance. */
  OVIAPI_xInstanceId NewEvent(const char *title, U32 start, U16 security, std::vector<OVIAPI_xItemId> who)
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strcpy(e.EventTitle, title);
    e.Security = security;
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    for (auto &w : who) MV_ListAddLast(atts, &w, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_TimeAndMisc tm = {start, 60, 0};
    MV_ListAddLast(times, &tm, nullptr);
    OVIAPI_xEvendId id = {};
    db.EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    return OVIAPI_xInstanceId{id, 1};
  }
};

#define NEED_SERVER(o)                                                               \
  if (!(o).server.running) GTEST_SKIP() << "no stand-in server on this host's name"

}  // namespace

TEST(DataDatabaseCalServer, ConnectChooseTheNodeSignInAndOut)
{
  Online o;
  NEED_SERVER(o);
  EXPECT_EQ(1u, o.db.GetState());
  EXPECT_EQ(1, o.db.IsOnline());
  EXPECT_EQ(2u, o.db.GetConnectionMode());
  EXPECT_STREQ(CS_VERSION_TEXT, o.db.GetServerVersion().GetText());
  EXPECT_TRUE(o.db.ServerVersionIsAtLeast290());
  EXPECT_EQ(1u, o.db.mUserIdLookup) << "a server of A.02.90 finds users by number";

  // No node named: the server opens its own.
  VRX_String none;
  o.db.ConnectToNode(none);
  EXPECT_EQ(2u, o.db.GetState());
  EXPECT_EQ(12, o.db.GetNodeId());
  EXPECT_EQ(12, o.db.GetCurrentNodeId());
  EXPECT_TRUE(o.db.handled.empty());
}

TEST(DataDatabaseCalServer, LimitsComeFromTheServersProfile)
{
  Online o;
  NEED_SERVER(o);
  EXPECT_EQ(250u, o.db.mMaxSearchResult);
  EXPECT_EQ(1, o.db.mRefreshDiv) << "a divisor of 0 is kept as 1";
  EXPECT_EQ(600, o.db.mLockUsers);
  EXPECT_EQ(600, o.db.mMinRefresh) << "600 users a minute, at least the auto-control interval";
  EXPECT_EQ(1u, o.db.mPasswordAgeLimited);
  EXPECT_EQ(90u * 1440u, o.db.mMaxPasswordAge);
  EXPECT_EQ(0u, o.db.mResourceConflicts);
  EXPECT_EQ(500u, o.db.mMaxPersABEntries);
  EXPECT_STREQ("X400", o.db.mForeign.GetText());
  EXPECT_EQ(60u, o.db.mMaxRecur) << "keys the server does not set keep their defaults";
  EXPECT_EQ(1u, o.db.mMailEnabled) << "mail is on by default on line";
  EXPECT_EQ(3, GetRemoteNumTries());
  EXPECT_EQ(0, GetRemoteSleepTime());
  SetRemoteNumTries(5);
  SetRemoteSleepTime(2);
}

TEST(DataDatabaseCalServer, NodesByNumberOrNone)
{
  struct Case {
    const char *name, *text;
    U16 node;
  } cases[] = {
      {"by number", "12", 12},
      {"the server's own node", "", 12},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Online o;
    NEED_SERVER(o);
    VRX_String alias(c.text);
    o.db.ConnectToNode(alias);
    EXPECT_EQ(2u, o.db.GetState());
    EXPECT_EQ(c.node, o.db.GetNodeId());
    VRX_String host, opened;
    o.db.GetHostAndNodeAlias(host, opened);
    EXPECT_STREQ(c.text, opened.GetText());
    EXPECT_STREQ(o.server.host.c_str(), host.GetText());
    EXPECT_TRUE(o.db.handled.empty());
  }
}

TEST(DataDatabaseCalServer, SignInThroughTheItemCache)
{
  Online o;
  NEED_SERVER(o);
  VRX_String node("12");
  o.db.ConnectToNode(node);
  Failure f = Catch([&] { o.db.Login(kAlice, "wrong"); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_Database", f.module);
  EXPECT_EQ(300, f.label);
  EXPECT_NE(0u, f.code);
  EXPECT_EQ(2u, o.db.GetState());

  o.db.Login(kAlice, "wonder");
  EXPECT_EQ(3u, o.db.GetState());
  EXPECT_STREQ("Liddell", o.db.GetCurrentItem().X400_Name.SurName);
  EXPECT_STREQ("", o.db.GetCurrentItem().PassWord);
  EXPECT_TRUE(o.db.GetCurrentItemIdx() == kAlice);
  VRX_SharedData &cache = *o.db.GetSharedData();
  EXPECT_EQ(o.db.GetSession(), cache.GetSession());
  EXPECT_TRUE(cache.GetViewedItem() == kAlice);
  EXPECT_EQ((U32)VRD_WORK_AS_SELF, cache.GetWorkMode());

  U16 itemClass = 0;
  o.db.GetItemClassById(kRoom, itemClass);
  EXPECT_EQ(1, itemClass) << "the room is a resource";
  o.db.GetItemClassById(kBob, itemClass);
  EXPECT_NE(1, itemClass);
  OVIAPI_Item bob;
  o.db.GetItemById(kBob, bob);
  EXPECT_STREQ("Builder", bob.X400_Name.SurName);
  EXPECT_STREQ("", bob.PassWord);
  EXPECT_EQ(1, o.db.DoesItemExist(kCarol));

  // A user found by his number.
  OVIAPI_xItemId found = {0, 0};
  VRX_String name("bob");
  o.db.GetXItemIdFromUserID(301, name, found);
  EXPECT_TRUE(found == kBob);

  char password[32];
  o.db.HostDisconnect();
  EXPECT_EQ(0u, o.db.GetState());
  o.db.GetLoginPassword(password);
  EXPECT_STREQ("", password);
}

TEST(DataDatabaseCalServer, FailedCallsRecordModuleLabelAndCode)
{
  Online o;
  NEED_SERVER(o);
  o.SignIn();
  const OVIAPI_xItemId nobody = {999, 12};
  EXPECT_EQ(0, o.db.DoesItemExist(nobody)) << "no such item is an answer";

  struct Case {
    const char *name;
    std::function<void()> call;
    long label;
    unsigned long code;
  } cases[] = {
      {"an item that does not exist",
       [&] {
         OVIAPI_Item it;
         o.db.GetItemById(nobody, it);
       },
       320, 78341},
      {"the class of an item that does not exist",
       [&] {
         U16 c = 0;
         o.db.GetItemClassById(nobody, c);
       },
       321, 78341},
      {"a version text that is not one", [&] { o.db.ServerVersionIsAtLeast("2.53"); }, 510, 87044},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Failure f = Catch(c.call);
    EXPECT_EQ(1003, f.thrown);
    EXPECT_EQ("VRX_Database", f.module);
    EXPECT_EQ(c.label, f.label);
    EXPECT_EQ(c.code, f.code);
  }
  EXPECT_EQ(3u, o.db.GetState()) << "a failed call leaves the session signed in";
}

TEST(DataDatabaseCalServer, RightsOnTheServersEventsAsATable)
{
  Online o;
  NEED_SERVER(o);
  o.SignIn();
  VRX_SharedData &cache = *o.db.GetSharedData();
  struct Level {
    const char *name;
    U16 security;
    OVIAPI_xInstanceId instance;
  } levels[] = {
      {"normal", VRX_EV_NORMAL, {}}, {"confidential", VRX_EV_CONFIDENTIAL, {}}, {"personal", VRX_EV_PERSONAL, {}},
      {"public", VRX_EV_PUBLIC, {}}, {"secret", VRX_EV_SECRET, {}},
  };
  U32 start = 4000000;
  for (Level &l : levels) {
    l.instance = o.NewEvent(l.name, start, l.security, {kAlice, kBob});
    start += 120;
  }

  // Alice's records: Dave reads her normal entries in full and the times of
  // her confidential ones, everybody else the times of her normal ones;
  // Erin is her designate, without the details of normal entries.
  auto grant = [&](const OVIAPI_xItemId &grantee, U32 type, U32 field1) {
    OVIAPI_ItemSecurity rec;
    memset(&rec, 0, sizeof rec);
    rec.Key.xGrantor = kAlice;
    rec.Key.xGrantee = grantee;
    rec.Key.Type = type;
    rec.Field1 = field1;
    o.db.SecurityCreate(rec);
  };
  grant(kDave, 1, 0x3 | 0x4);
  grant(OVIAPI_xItemId{0, 0}, 1, 0x1);
  grant(kErin, 2, 0x20);
  OVIAPI_ItemSecurity back;
  ASSERT_EQ(1, o.db.SecurityGet(0, &kAlice, &kDave, 1, back));
  EXPECT_EQ(0x7u, back.Field1);

  struct Case {
    const char *name;
    OVIAPI_xItemId viewer;
    U16 read[5], write;
  } cases[] = {
      // normal, confidential, personal, public, secret
      {"owner", kAlice, {3, 3, 3, 3, 3}, 1},
      {"attendee", kBob, {3, 3, 3, 3, 3}, 0},
      {"viewer with a record", kDave, {3, 1, 0, 3, 0}, 0},
      {"stranger, by the default record", kCarol, {1, 0, 0, 3, 0}, 0},
  };
  for (const Case &c : cases) {
    for (int i = 0; i < 5; i++) {
      SCOPED_TRACE(std::string(c.name) + ", " + levels[i].name);
      U16 read = 9, write = 9;
      EXPECT_EQ(0u, NormalRightsGetForInstance(o.db.GetSession(), nullptr, &c.viewer, &levels[i].instance, nullptr,
                                               &read, &write, cache));
      EXPECT_EQ(c.read[i], read);
      EXPECT_EQ(c.write, write);
    }
  }

  // The designate: limits of his record; a secret entry is closed to him
  // without an alert.
  const U16 designateRead[5] = {1, 3, 3, 3, 0}, designateWrite[5] = {1, 1, 1, 1, 0};
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(std::string("designate, ") + levels[i].name);
    o.hooks.errors = 0;
    U16 read = 9, write = 9;
    DesignateRightsGetForEvent(o.db.GetSession(), &kAlice, &kErin, &levels[i].instance, nullptr, &read, &write,
                               cache);
    EXPECT_EQ(designateRead[i], read);
    EXPECT_EQ(designateWrite[i], write);
    EXPECT_EQ(0, o.hooks.errors);
  }
}

TEST(DataDatabaseCalServer, TheUsersTimeZoneFromTheServer)
{
  Online o;
  NEED_SERVER(o);
  o.SignIn();
  VRX_String zone;
  o.db.GetItemTimeZone(o.db.GetCurrentItem(), zone);
  EXPECT_STREQ("CET-1CEST", zone.GetText());
  OVIAPI_Item bob;
  o.db.GetItemById(kBob, bob);
  o.db.GetItemTimeZone(bob, zone);
  EXPECT_STREQ("GMT0", zone.GetText()) << "the node's default";
  o.db.BuildTimeZones();
  ASSERT_NE(nullptr, o.db.GetTZ());
}

TEST(DataDatabaseCalServer, WritingTheUsersItemKeepsAPasswordChangedElsewhere)
{
  Online o;
  NEED_SERVER(o);
  o.SignIn();
  // Alice changes her password in another session.
  BaseAccess *other = nullptr;
  U16 node = 12;
  ASSERT_EQ(0u, SchedBaseOpenOnHost(&other, OVI_MODE_KEEPLOG, &node, o.server.profilePath.c_str(), "MVSCHED",
                                    nullptr));
  ASSERT_EQ(0u, SchedBaseOpenForItem(other, &kAlice, "wonder", 0));
  ASSERT_EQ(0u, ItemPassWordChange(other, 0, &kAlice, "wonder", "looking"));
  SchedBaseClose(&other);

  // A preference write of this session does not bring the old one back.
  OVIAPI_Item me = o.db.GetCurrentItem();
  me.DisplayPrefs.TimeFormat = 1;
  o.db.ChangeCurrentItem(me);
  o.db.HostDisconnect();
  VRX_String none;
  o.db.HostConnect(o.server.host.c_str(), none, 0);
  VRX_String twelve("12");
  o.db.ConnectToNode(twelve);
  Failure f = Catch([&] { o.db.Login(kAlice, "wonder"); });
  EXPECT_EQ(300, f.label) << "the old password is gone";
  o.db.Login(kAlice, "looking");
  EXPECT_EQ(3u, o.db.GetState());
  EXPECT_EQ(1, o.db.GetCurrentItem().DisplayPrefs.TimeFormat);

  // Changed here, the new one holds and the item never carries it.
  VRX_String oldPassword("looking"), newPassword("glass1");
  o.db.ItemPassWordChange(kAlice, oldPassword, newPassword);
  char password[32];
  o.db.GetLoginPassword(password);
  EXPECT_STREQ("glass1", password);
  EXPECT_STREQ("", o.db.GetCurrentItem().PassWord);
  EXPECT_EQ(1, o.db.IsPasswordRequired(kAlice));
}

#undef NEED_SERVER

}  // namespace database_calserver_tests
