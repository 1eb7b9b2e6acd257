// Identifier helpers and the tests against the session.
#include <gtest/gtest.h>

#include <string.h>

#include "compare_sign.h"
#include "oviapi2.h"
#include "ovisess.h"

namespace {

TEST(RecIds, ReservedItems)
{
  struct { OVIAPI_ITEMID id; int reserved; } cases[] = {{0, 1}, {1, 1}, {254, 1}, {255, 0}, {65535, 0}};
  for (const auto &c : cases) {
    OVIAPI_xItemId item;
    ItemIdxSet(&item, 3, c.id);
    EXPECT_EQ(c.reserved, ItemIdxIsReserved(&item)) << c.id;
  }
}

TEST(RecIds, SettersTakeTheNodeFirst)
{
  OVIAPI_xItemId item;
  ItemIdxSet(&item, 7, 300);
  EXPECT_EQ(7, ItemIdxNodeGet(&item));
  EXPECT_EQ(300, ItemIdxItemIdGet(&item));

  OVIAPI_xEvInstAttId att;
  OVIAPI_xItemId who;
  ItemIdxSet(&who, 9, 1000);
  EvInstAttIdxSet(&att, 2, 0x10000, 4, who);
  EXPECT_EQ(0x10000u, att.xEvInstId.xEventId.EventId);
  EXPECT_EQ(2, att.xEvInstId.xEventId.NodeId);
  EXPECT_EQ(4, att.xEvInstId.InstId);
  EXPECT_TRUE(ItemIdxEqual(&who, &att.xItemId));

  OVIAPI_xFHId fh;
  ABEntryIdxSet(&fh, 0x12345, 6, 7);          // only the low 16 bits of the node
  EXPECT_EQ(0x2345, fh.NodeId);
  EXPECT_EQ(6u, fh.HolderNumber);
  EXPECT_EQ(7u, fh.HolderSerial);
  ABEntryIdxSet(nullptr, 1, 2, 3);             // no identifier: nothing happens
  ABEntryIdxSetNull(nullptr);
  FieldHolderIdxSet(nullptr, 1, 2, 3);
}

TEST(RecIds, NullMeansEveryFieldZero)
{
  OVIAPI_xItemId item;
  ItemIdxSet(&item, 0, 5);
  EXPECT_FALSE(ItemIdxIsNull(&item));
  ItemIdxSet(&item, 5, 0);
  EXPECT_FALSE(ItemIdxIsNull(&item));
  ItemIdxSetNull(&item);
  EXPECT_TRUE(ItemIdxIsNull(&item));
  OVIAPI_xItemId n = ItemIdxGetNull();
  EXPECT_TRUE(ItemIdxIsNull(&n));

  OVIAPI_xTaskId task;
  TaskIdxSet(&task, 0, 1);
  EXPECT_FALSE(TaskIdxIsNull(&task));
  OVIAPI_xGroupId group;
  GroupIdxSet(&group, 1, 0);
  EXPECT_FALSE(GroupIdxIsNull(&group));
  OVIAPI_xInstanceId inst;
  EvInstIdxSet(&inst, 0, 0, 1);
  EXPECT_FALSE(EvInstIdxIsNull(&inst));
  OVIAPI_xEvInstAttId att;
  OVIAPI_xItemId who;
  ItemIdxSet(&who, 1, 0);
  EvInstAttIdxSet(&att, 0, 0, 0, who);
  EXPECT_FALSE(EvInstAttIdxIsNull(&att));
  OVIAPI_xFHId fh;
  ABEntryIdxSet(&fh, 0, 0, 1);
  EXPECT_FALSE(ABEntryIdxIsNull(&fh));
  ABEntryIdxSetNull(&fh);
  EXPECT_TRUE(ABEntryIdxIsNull(&fh));
}

TEST(RecIds, SetNullLeavesPaddingAlone)
{
  OVIAPI_xEvendId event;
  memset(&event, 0xAB, sizeof event);
  EventIdxSetNull(&event);
  const U8 *b = reinterpret_cast<const U8 *>(&event);
  EXPECT_EQ(0xAB, b[6]);
  EXPECT_EQ(0xAB, b[7]);
  EXPECT_TRUE(EventIdxIsNull(&event));   // padding takes no part

  OVIAPI_xInstanceId a, c;
  memset(&a, 0x11, sizeof a);
  memset(&c, 0x22, sizeof c);
  EvInstIdxSet(&a, 1, 2, 3);
  EvInstIdxSet(&c, 1, 2, 3);
  EXPECT_TRUE(EvInstIdxEqual(&a, &c));

  OVIAPI_SynchKey key;
  memset(&key, 'x', sizeof key);
  SynchKeySetNull(&key);
  for (U8 byte : key.str) EXPECT_EQ(0, byte);
  EXPECT_STREQ("", key.str);

  OVIAPI_xInstanceId ni = EvInstIdxGetNull();
  OVIAPI_xEvInstAttId na = EvInstAttIdxGetNull();
  OVIAPI_xGroupId ng = GroupIdxGetNull();
  EXPECT_TRUE(EvInstIdxIsNull(&ni));
  EXPECT_TRUE(EvInstAttIdxIsNull(&na));
  EXPECT_TRUE(GroupIdxIsNull(&ng));
}

TEST(RecIds, CompareOrders)
{
  EXPECT_EQ(1, numCmp(0xFFFFFFFFu, 1));
  EXPECT_EQ(-1, numCmp(1, 0xFFFFFFFFu));
  EXPECT_EQ(0, numCmp(5, 5));

  OVIAPI_xItemId i1, i2;
  ItemIdxSet(&i1, 9, 1);     // item 1 on node 9
  ItemIdxSet(&i2, 1, 2);     // item 2 on node 1: the item number decides
  EXPECT_EQ(-1, ItemIdxCmp(&i1, &i2));

  // Attendances that differ only in the attendee: its item, then its node.
  OVIAPI_xItemId who1, who2, who3;
  ItemIdxSet(&who1, 5, 300);
  ItemIdxSet(&who2, 1, 301);
  ItemIdxSet(&who3, 6, 300);
  OVIAPI_xEvInstAttId a1, a2, a3;
  EvInstAttIdxSet(&a1, 1, 10, 1, who1);
  EvInstAttIdxSet(&a2, 1, 10, 1, who2);
  EvInstAttIdxSet(&a3, 1, 10, 1, who3);
  EXPECT_EQ(-1, EvInstAttIdxCmp(&a1, &a2));
  EXPECT_EQ(-1, EvInstAttIdxCmp(&a1, &a3));
  EXPECT_EQ(1, EvInstAttIdxCmp(&a3, &a1));
  EXPECT_FALSE(EvInstAttIdxEqual(&a1, &a3));

  // Groups: node first against number first.
  OVIAPI_xGroupId g5n1, g1n2;
  GroupIdxSet(&g5n1, 1, 5);
  GroupIdxSet(&g1n2, 2, 1);
  EXPECT_LT(GroupIdxCmp(&g5n1, &g1n2), 0);
  EXPECT_GT(xgroupIdCmp(&g5n1, &g1n2), 0);
  EXPECT_EQ(-1, GroupIdxCmp(&g5n1, &g1n2));   // the node difference itself
  OVIAPI_xGroupId g7n1;
  GroupIdxSet(&g7n1, 1, 7);
  EXPECT_EQ(-2, GroupIdxCmp(&g5n1, &g7n1));   // the number difference

  // Instance: event, then instance number, unsigned.
  OVIAPI_xInstanceId s1, s2;
  EvInstIdxSet(&s1, 1, 0xFFFFFFFF, 1);
  EvInstIdxSet(&s2, 1, 1, 9);
  EXPECT_EQ(1, EvInstIdxCmp(&s1, &s2));

  // Field holder: node, number, serial.
  OVIAPI_xFHId f1, f2;
  ABEntryIdxSet(&f1, 1, 5, 9);
  ABEntryIdxSet(&f2, 1, 6, 0);
  EXPECT_EQ(-1, ABEntryIdxCmp(&f1, &f2));
  ABEntryIdxSet(&f2, 1, 5, 10);
  EXPECT_EQ(-1, FieldHolderIdxCmp(&f1, &f2));
  ABEntryIdxSet(&f2, 0, 0xFFFF, 0xFFFF);
  EXPECT_EQ(1, ABEntryIdxCmp(&f1, &f2));

  OVIAPI_xLocationId l1 = {2, 1}, l2 = {1, 9};
  EXPECT_EQ(1, LocationIdxCmp(&l1, &l2));
  OVIAPI_xProjectId p1, p2;
  ProjectIdxSet(&p1, 2, 1);
  ProjectIdxSet(&p2, 1, 1);
  EXPECT_EQ(1, xprojectIdCmp(&p1, &p2));
}

TEST(RecIds, AddressBookOrder)
{
  OVIAPI_xAddressBookId none, a, b;
  AddressBookIdxSetNull(&none);
  a = {10, 1};
  b = {3, 2};
  struct { const char *name; const OVIAPI_xAddressBookId *x, *y; int expected; } cases[] = {
    {"both null", &none, &none, 0},
    {"first null", &none, &a, -1},
    {"second null", &a, &none, 1},
    {"node decides", &a, &b, -1},
    {"equal", &b, &b, 0},
  };
  for (const auto &c : cases) EXPECT_EQ(c.expected, sign(AddressBookIdxCmp(c.x, c.y))) << c.name;
  OVIAPI_xAddressBookId c = {13, 1};
  EXPECT_EQ(-3, AddressBookIdxCmp(&a, &c));
  EXPECT_TRUE(AddressBookIdxEqual(&a, &a));
}

TEST(RecIds, SecurityKeysAndAddressBooks)
{
  OVIAPI_SecurityKey k1, k2;
  memset(&k1, 0, sizeof k1);
  ItemIdxSet(&k1.xGrantor, 1, 300);
  ItemIdxSet(&k1.xGrantee, 1, 301);
  k1.Type = 4;
  k2 = k1;
  EXPECT_TRUE(SecurityKeyEqual(&k1, &k2));
  k2.Type = 5;
  EXPECT_FALSE(SecurityKeyEqual(&k1, &k2));

  OVIAPI_AddressBook ab;
  memset(&ab, 0, sizeof ab);
  struct { const char *name; U32 flags, security, mode; int valid; } cases[] = {
    {"mode 1", 0x100, 3, 1, 1},
    {"mode 2", 0, 0, 2, 1},
    {"mode 0", 0, 0, 0, 0},
    {"mode 3", 0, 0, 3, 0},
    {"low flag byte set", 0x01, 0, 1, 0},
    {"security 4", 0, 4, 1, 0},
  };
  for (const auto &c : cases) {
    ab.Flags = c.flags;
    ab.Security = c.security;
    EXPECT_EQ(c.valid, ValidABook(&ab, c.mode)) << c.name;
  }
}

// ---- against the session ----

struct FakeSession {
  OVIAPI_ITEMID item;
  OVIAPI_NODEID node;
};

ERRCODE fakeCurrent(BaseAccess *s, OVIAPI_ITEMID *item, OVIAPI_NODEID *node)
{
  const FakeSession *f = reinterpret_cast<const FakeSession *>(s);
  *item = f->item;
  *node = f->node;
  return MV_OK;
}

class RecSession : public ::testing::Test {
protected:
  void SetUp() override {
    OVIAPI_SessionServices s = {};
    s.CurrentGet = fakeCurrent;
    OviSessionServicesSet(&s);
  }
  void TearDown() override { OviSessionServicesSet(nullptr); }
  FakeSession mFake = {400, 7};
  BaseAccess *session() { return reinterpret_cast<BaseAccess *>(&mFake); }
};

TEST_F(RecSession, LocalRemoteForeign)
{
  struct { const char *name; OVIAPI_NODEID node; int local, remote, foreign; } cases[] = {
    {"own node", 7, 1, 0, 0},
    {"other node", 8, 0, 1, 0},
    {"first foreign node", 60000, 0, 0, 1},
    {"last foreign node", 60015, 0, 0, 1},
    {"after the foreign nodes", 60016, 0, 1, 0},
    {"before the foreign nodes", 59999, 0, 1, 0},
  };
  for (const auto &c : cases) {
    OVIAPI_xItemId item;
    ItemIdxSet(&item, c.node, 300);
    int local = -1, remote = -1, foreign = -1;
    EXPECT_EQ(MV_OK, ItemIdxIsLocal(session(), &item, &local));
    EXPECT_EQ(MV_OK, ItemIdxIsRemote(session(), &item, &remote));
    EXPECT_EQ(MV_OK, ItemIdxIsForeign(session(), &item, &foreign));
    EXPECT_EQ(c.local, local) << c.name;
    EXPECT_EQ(c.remote, remote) << c.name;
    EXPECT_EQ(c.foreign, foreign) << c.name;
  }
  OVIAPI_xItemId me;
  EXPECT_EQ(MV_OK, ItemIdxGetCurrent(session(), &me));
  EXPECT_EQ(400, me.ItemId);
  EXPECT_EQ(7, me.NodeId);
}

TEST_F(RecSession, WithoutServicesOrSession)
{
  OVIAPI_xItemId item;
  ItemIdxSet(&item, 7, 300);
  int answer = 5;
  EXPECT_EQ(OVIREC_E_NOSESSION, ItemIdxIsLocal(nullptr, &item, &answer));
  OviSessionServicesSet(nullptr);
  EXPECT_EQ(OVIREC_E_NOSESSION, ItemIdxIsRemote(session(), &item, &answer));
  EXPECT_EQ(OVIREC_E_NOSESSION, ItemIdxGetCurrent(session(), &item));
  EXPECT_EQ(5, answer);
  // Foreign needs nothing of the session.
  EXPECT_EQ(MV_OK, ItemIdxIsForeign(nullptr, &item, &answer));
  EXPECT_EQ(0, answer);
}

}  // namespace
