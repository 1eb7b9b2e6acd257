/* The rights rules of events and tasks as tables: owner, designate,
** viewer with a record, stranger; every security level. */
#include "dbtest.h"

#include <map>
#include <tuple>

#include "VRX_ItemRights.h"

namespace {
const OVIAPI_xItemId kOwner = {300, 12}, kViewer = {301, 12}, kStranger = {302, 12}, kDesignate = {303, 12};
const OVIAPI_xInstanceId kInstance = {{44, 12}, 1};

/* Security records by (grantor, grantee, type); attendees of kInstance. */
struct FakeSource : VRX_RightsSource {
  std::map<std::tuple<U32, U32, U32>, U32> records;   // -> Field1; type stored as given
  std::map<std::tuple<U32, U32, U32>, U32> recordType;
  std::vector<OVIAPI_xItemId> attendees;
  int at253 = 1;
  int reads = 0;
  OVIAPI_Event event{};

  static U32 Key(const OVIAPI_xItemId &i) { return ((U32)i.NodeId << 16) | i.ItemId; }
  void Grant(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type, U32 field1)
  {
    records[{Key(grantor), Key(grantee), type}] = field1;
  }
  ERRCODE GetSecurity(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type,
                      OVIAPI_ItemSecurity &rec) override
  {
    reads++;
    memset(&rec, 0, sizeof rec);
    auto it = records.find({Key(grantor), Key(grantee), type});
    if (it == records.end()) return 78411;   // no such record
    rec.Key.xGrantor = grantor;
    rec.Key.xGrantee = grantee;
    rec.Key.Type = type;
    rec.Field1 = it->second;
    return 0;
  }
  ERRCODE GetInstanceEvent(const OVIAPI_xInstanceId &, OVIAPI_Event &out) override
  {
    out = event;
    return 0;
  }
  ERRCODE GetAttendance(const OVIAPI_xInstanceId &, const OVIAPI_xItemId &item) override
  {
    for (const auto &a : attendees)
      if (a.ItemId == item.ItemId && a.NodeId == item.NodeId) return 0;
    return OVI_E_NOATTEND;
  }
  int ServerAtLeast253() override { return at253; }
};

OVIAPI_Event Event(U32 security)
{
  OVIAPI_Event e;
  memset(&e, 0, sizeof e);
  e.xEventId = kInstance.xEventId;
  e.xOwner = kOwner;
  e.Security = security;
  return e;
}

/* Alerts are counted, never shown. */
struct QuietAlerts {
  CountingHooks hooks;
  QuietAlerts() { VRX_SetAppHooks(&hooks); }
  ~QuietAlerts() { VRX_SetAppHooks(nullptr); }
};
}

TEST(DataItemRights, NormalRightsOnEvents)
{
  struct Case {
    const char *name;
    OVIAPI_xItemId viewer;
    U32 level;
    U32 viewBits;      // type 1 record from the owner to the viewer (0: none)
    bool attends;
    U16 read, write;
  };
  const Case cases[] = {
      {"owner, normal", kOwner, VRX_EV_NORMAL, 0, false, 3, 1},
      {"owner, secret", kOwner, VRX_EV_SECRET, 0, false, 3, 1},
      {"stranger, public", kStranger, VRX_EV_PUBLIC, 0, false, 3, 0},
      {"stranger, normal", kStranger, VRX_EV_NORMAL, 0, false, 0, 0},
      {"stranger, secret", kStranger, VRX_EV_SECRET, 0, false, 0, 0},
      {"viewer, normal full", kViewer, VRX_EV_NORMAL, 0x3, false, 3, 0},
      {"viewer, confidential times only", kViewer, VRX_EV_CONFIDENTIAL, 0x4, false, 1, 0},
      {"viewer, personal gets 2 passed on", kViewer, VRX_EV_PERSONAL, 0x20, false, 2, 0},
      {"viewer, secret", kViewer, VRX_EV_SECRET, 0xC0, false, 3, 0},
      {"viewer, normal bits do not open personal", kViewer, VRX_EV_PERSONAL, 0x3, false, 0, 0},
      {"attendee with times only sees all", kViewer, VRX_EV_PERSONAL, 0x10, true, 3, 0},
      {"attendee without a record sees all", kStranger, VRX_EV_SECRET, 0, true, 3, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QuietAlerts quiet;
    FakeSource src;
    if (c.viewBits) src.Grant(kOwner, c.viewer, 1, c.viewBits);
    if (c.attends) src.attendees.push_back(c.viewer);
    OVIAPI_Event e = Event(c.level);
    U16 read = 9, write = 9;
    EXPECT_EQ(0u, NormalRightsGetForInstance(nullptr, nullptr, &c.viewer, &kInstance, &e, &read, &write, src));
    EXPECT_EQ(c.read, read);
    EXPECT_EQ(c.write, write);
    if (c.level == VRX_EV_PUBLIC) {
      EXPECT_EQ(0, src.reads) << "no record is read for public events";
    }
  }
}

TEST(DataItemRights, NormalRightsReadTheEventWhenNoneIsGiven)
{
  QuietAlerts quiet;
  FakeSource src;
  src.event = Event(VRX_EV_NORMAL);
  U16 read = 9;
  NormalRightsGetForInstance(nullptr, nullptr, &kOwner, &kInstance, nullptr, &read, nullptr, src);
  EXPECT_EQ(3, read) << "the owner of the instance's event";
}

TEST(DataItemRights, DesignateRightsOnEvents)
{
  struct Case {
    const char *name;
    int at253;
    U32 level;
    bool record;   // a type 2 record from the owner to the designate
    U32 bits;
    U16 read, write;
  };
  const Case cases[] = {
      {"all rights, normal", 1, VRX_EV_NORMAL, true, 0, 3, 1},
      {"all rights, confidential", 1, VRX_EV_CONFIDENTIAL, true, 0, 3, 1},
      {"all rights, personal", 1, VRX_EV_PERSONAL, true, 0, 3, 1},
      {"all rights, public", 1, VRX_EV_PUBLIC, true, 0, 3, 1},
      {"secret: no read, no alert", 1, VRX_EV_SECRET, true, 0, 0, 0},
      {"no details of normal: times only, may modify", 1, VRX_EV_NORMAL, true, 0x20, 1, 1},
      {"no times of normal", 1, VRX_EV_NORMAL, true, 0x24, 0, 1},
      {"no details of personal", 1, VRX_EV_PERSONAL, true, 0x40, 1, 1},
      {"no details of confidential", 1, VRX_EV_CONFIDENTIAL, true, 0x90, 0, 1},
      {"no modify of normal", 1, VRX_EV_NORMAL, true, 0x100, 3, 0},
      {"no modify of personal", 1, VRX_EV_PERSONAL, true, 0x200, 3, 0},
      {"no modify of confidential", 1, VRX_EV_CONFIDENTIAL, true, 0x400, 3, 0},
      {"no modify of public", 1, VRX_EV_PUBLIC, true, 0x800, 3, 0},
      {"no designate record: public still readable", 1, VRX_EV_PUBLIC, false, 0, 3, 0},
      {"no designate record: normal", 1, VRX_EV_NORMAL, false, 0, 0, 0},
      {"old server, bit 0x2: everything", 0, VRX_EV_SECRET, true, 0x2, 3, 1},
      {"old server, bit 0x2: normal", 0, VRX_EV_NORMAL, true, 0x2, 3, 1},
      {"old server, no bit: nothing", 0, VRX_EV_NORMAL, true, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QuietAlerts quiet;
    FakeSource src;
    src.at253 = c.at253;
    if (c.record) src.Grant(kOwner, kDesignate, 2, c.bits);
    OVIAPI_Event e = Event(c.level);
    U16 read = 9, write = 9;
    DesignateRightsGetForEvent(nullptr, &kOwner, &kDesignate, &kInstance, &e, &read, &write, src);
    EXPECT_EQ(c.read, read);
    EXPECT_EQ(c.write, write);
    EXPECT_EQ(0, quiet.hooks.errors) << "no alert for a valid case";
  }
}

TEST(DataItemRights, NormalRightsOnTasks)
{
  struct Case { const char *name; OVIAPI_xItemId viewer; U32 level; bool record; U32 bits; U16 read, write; };
  const Case cases[] = {
      {"owner, secret", kOwner, VRX_TK_SECRET, false, 0, 3, 1},
      {"stranger, public", kStranger, VRX_TK_PUBLIC, false, 0, 3, 0},
      {"normal visible with bit 0x01 clear", kViewer, VRX_TK_NORMAL, true, 0, 3, 0},
      {"normal hidden with bit 0x01 set", kViewer, VRX_TK_NORMAL, true, 0x01, 0, 0},
      {"personal with 0x02", kViewer, VRX_TK_PERSONAL, true, 0x02, 3, 0},
      {"personal without", kViewer, VRX_TK_PERSONAL, true, 0x04, 0, 0},
      {"confidential with 0x04", kViewer, VRX_TK_CONFIDENTIAL, true, 0x04, 3, 0},
      {"secret with 0x10", kViewer, VRX_TK_SECRET, true, 0x10, 3, 0},
      {"secret without", kViewer, VRX_TK_SECRET, true, 0x08, 0, 0},
      {"stranger without a record, normal", kStranger, VRX_TK_NORMAL, false, 0, 3, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QuietAlerts quiet;
    FakeSource src;
    if (c.record) src.Grant(kOwner, c.viewer, 3, c.bits);
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    t.xOwnerId = kOwner;
    t.Security = c.level;
    U16 read = 9, write = 9;
    NormalRightsGetForTask(&c.viewer, &t, &read, &write, src);
    EXPECT_EQ(c.read, read);
    EXPECT_EQ(c.write, write);
  }
}

TEST(DataItemRights, DesignateRightsOnTasks)
{
  struct Case { const char *name; int at253; U32 level; U32 bits; U16 read, write; };
  const Case cases[] = {
      {"normal, all rights", 1, VRX_TK_NORMAL, 0, 3, 1},
      {"public, all rights", 1, VRX_TK_PUBLIC, 0, 3, 1},
      {"secret, never", 1, VRX_TK_SECRET, 0, 0, 0},
      {"normal, no view", 1, VRX_TK_NORMAL, 0x8000, 0, 1},
      {"personal, no view", 1, VRX_TK_PERSONAL, 0x10000, 0, 1},
      {"confidential, no modify", 1, VRX_TK_CONFIDENTIAL, 0x100000, 3, 0},
      {"public, no modify", 1, VRX_TK_PUBLIC, 0x200000, 3, 0},
      {"old server, bit 0x2", 0, VRX_TK_SECRET, 0x2, 3, 1},
      {"old server, nothing", 0, VRX_TK_NORMAL, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QuietAlerts quiet;
    FakeSource src;
    src.at253 = c.at253;
    src.Grant(kOwner, kDesignate, 2, c.bits);
    OVIAPI_Task t;
    memset(&t, 0, sizeof t);
    t.xOwnerId = kOwner;
    t.Security = c.level;
    U16 read = 9, write = 9;
    DesignateRightsGetForTask(&kOwner, &kDesignate, &t, &read, &write, src);
    EXPECT_EQ(c.read, read);
    EXPECT_EQ(c.write, write);
    EXPECT_EQ(0, quiet.hooks.errors);
  }
}

TEST(DataItemRights, ModifyRightsPerLevel)
{
  QuietAlerts quiet;
  OVIAPI_ItemSecurity rec;
  memset(&rec, 0, sizeof rec);
  rec.Key.Type = 2;
  rec.Field1 = 0x200 | 0x800 | 0x40000;   // no personal or public events, no normal tasks
  U16 p = 9, n = 9, c = 9, pub = 9;
  GetDesignateWriteRightsForEachType(&rec, 1, &p, &n, &c, &pub);
  EXPECT_EQ((std::vector<U16>{0, 1, 1, 0}), (std::vector<U16>{p, n, c, pub}));
  GetDesignateTaskWriteRightsForEachType(&rec, 1, &p, &n, &c, &pub);
  EXPECT_EQ((std::vector<U16>{1, 0, 1, 1}), (std::vector<U16>{p, n, c, pub}));
  rec.Field1 = 0x2;
  GetDesignateWriteRightsForEachType(&rec, 0, &p, &n, &c, &pub);
  EXPECT_EQ((std::vector<U16>{1, 1, 1, 1}), (std::vector<U16>{p, n, c, pub})) << "old server";
  EXPECT_EQ(0, quiet.hooks.errors);

  rec.Key.Type = 1;
  p = n = c = pub = 9;
  GetDesignateWriteRightsForEachType(&rec, 1, &p, &n, &c, &pub);
  EXPECT_EQ(9, p) << "a record of another kind stores nothing";
  EXPECT_EQ(1, quiet.hooks.errors) << "and is reported";
}

TEST(DataItemRights, SameGrantorAndGranteeReadsNothing)
{
  FakeSource src;
  OVIAPI_ItemSecurity rec;
  EXPECT_EQ(1u, GetGrantedRights(&kViewer, &kViewer, &rec, src));
  EXPECT_EQ(0, src.reads);
  EXPECT_EQ(0u, rec.Field1);
}
