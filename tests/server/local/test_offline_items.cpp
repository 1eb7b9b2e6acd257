/* Local items, groups and access rights: fresh item numbers with a bounded
** draw, item selection by filter words, deletion with hand-over, groups,
** rights and the version answer. */
#include "offline_fixture.h"

#include <set>
#include <vector>

#include "lsthelp.h"
#include "lstkeys.h"
#include "oviapi28.h"
#include "oviapi34.h"

namespace {

std::vector<int> g_draws;
size_t g_next = 0;
int Scripted()
{
  if (g_next < g_draws.size()) return g_draws[g_next++];
  return 0;
}
int Zero() { return 0; }

class OffLineItems : public OffLineStore {
protected:
  void TearDown() override
  {
    ls_RandomSourceSet(nullptr);
    OffLineStore::TearDown();
  }
  static OVIAPI_Item ItemRec(U16 id, U16 node, U16 type)
  {
    OVIAPI_Item i;
    memset(&i, 0, sizeof i);
    ItemIdxSet(&i.ItemKey, node, id);
    i.Type = type;
    strcpy(i.X400_Name.SurName, "Name");
    return i;
  }
  void StoreItem(U16 id, U16 node = kNode, U16 type = 2)
  {
    OVIAPI_Item i = ItemRec(id, node, type);
    ASSERT_EQ(LST_ItemAddOrUpdate(&s, 2, &i), 0u);
  }
  /* Item numbers (node * 1000 + id) in a result set. */
  std::set<U32> SetItems(U32 setId)
  {
    std::set<U32> out;
    CellHeader ref;
    for (ERRCODE rc = SetEleGetFirst(s.SetList, setId, &ref); rc == 0;
         rc = SetEleGetNext(s.SetList, setId, &ref)) {
      OVIAPI_Item i;
      EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, sizeof i, &i), 0u);
      out.insert(i.ItemKey.NodeId * 1000u + i.ItemKey.ItemId);
    }
    return out;
  }
};

TEST_F(OffLineItems, FreshNumbersSkipTakenAndReserved)
{
  StoreItem(300);                 // 1 * 256 + 44
  g_draws = {9, 0, 5, 0, 200, 1, 44, 2, 0};
  g_next = 0;
  ls_RandomSourceSet(Scripted);
  OVIAPI_xItemId id = Item(0);
  ASSERT_EQ(ItemIdxGetNext(&s, &id, kNode), 0u);
  EXPECT_EQ(id.ItemId, 512);      // 5, 200 reserved; 300 taken
  EXPECT_EQ(g_next, 9u);          // one value seeds, four pairs
}

TEST_F(OffLineItems, EndlessDrawsEndWithAnError)
{
  ls_RandomSourceSet(Zero);       // always item number 0, which is reserved
  OVIAPI_xItemId id = Item(77);
  EXPECT_EQ(ItemIdxGetNext(&s, &id, kNode), LST_E_NOFREEID);
  EXPECT_EQ(id.ItemId, 0);
  OVIAPI_xItemId out;
  EXPECT_EQ(LST_ItemAllocate(&s, 2, &out), LST_E_NOFREEID);
  EXPECT_EQ(Keys(NDX_ITEM_KEY), 0u);
}

TEST_F(OffLineItems, AllocateStoresAnEmptyItemOfTheClass)
{
  OVIAPI_xItemId out;
  EXPECT_EQ(LST_ItemAllocate(&s, 3, &out), 1u);
  EXPECT_EQ(LST_ItemAllocate(&s, 0, &out), 1u);
  ASSERT_EQ(LST_ItemAllocate(&s, 1, &out), 0u);
  EXPECT_EQ(out.NodeId, kNode);
  EXPECT_GE(out.ItemId, 255);
  OVIAPI_Item item;
  ASSERT_EQ(LST_ItemGetById(&s, &out, &item), 0u);
  EXPECT_EQ(item.Type, 1);
  EXPECT_STREQ(item.X400_Name.SurName, "");
}

TEST_F(OffLineItems, SelectByFilterWords)
{
  StoreItem(300, kNode, 1);       // local resource
  StoreItem(301, kNode, 2);       // local user
  StoreItem(302, 8, 2);           // remote user
  StoreItem(303, 60001, 1);       // foreign resource
  StoreItem(1, kNode, 2);         // administrative item
  StoreItem(100, kNode, 2);       // low number
  OVIAPI_Item classed = ItemRec(304, 8, 1);
  classed.xClassId.ClassId = 3;
  ASSERT_EQ(LST_ItemAddOrUpdate(&s, 2, &classed), 0u);
  const U32 L = kNode * 1000u, R = 8000u, F = 60001000u;
  struct Case { const char *name; U32 include, exclude; std::set<U32> want; };
  const Case cases[] = {
    {"everything", 0, 0, {L + 300, L + 301, R + 302, F + 303, L + 1, L + 100, R + 304}},
    {"resources not foreign", 0x4, 0x20, {L + 300, R + 304}},
    {"local users", 0x1, 0x4 | 0x10, {L + 301}},
    {"remote", 0x2, 0, {R + 302, R + 304}},
    {"foreign", 0x20, 0, {F + 303}},
    {"low numbers", 0x10, 0, {L + 1, L + 100}},
    {"administrative", 0x80, 0, {L + 1}},
    {"low, not administrative", 0x100, 0, {L + 100}},
    {"with a class", 0x40, 0, {R + 304}},
    {"users, either of two words", 0x8 | 0x20, 0x10, {L + 301, R + 302, F + 303}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 setId = 0, count = 0;
    ASSERT_EQ(LST_ItemSelect(&s, 0, c.include, c.exclude, &setId, &count), 0u);
    EXPECT_EQ(count, c.want.size());
    EXPECT_EQ(SetItems(setId), c.want);
    EXPECT_EQ(LST_SetDeleteById(&s, 0, setId), 0u);
  }
  U32 setId = 9, count = 9;
  EXPECT_EQ(LST_ItemSelect(&s, 1, 0, 0, &setId, &count), LST_E_BADARG);
  EXPECT_EQ(setId, 0u);
  EXPECT_EQ(count, 0u);
}

TEST_F(OffLineItems, SelectByIdentifierList)
{
  StoreItem(300);
  StoreItem(301);
  HLIST ids = nullptr;
  ASSERT_EQ(MV_ListCreate(&ids, 4, 0, MV_LIST_PLAIN, nullptr, nullptr), 0u);
  U32 setId = 0, count = 9;
  ASSERT_EQ(LST_ItemSelectByXItemIdList(&s, 0, ids, &setId, &count), 0u);
  EXPECT_EQ(count, 0u);
  EXPECT_NE(setId, 0u);
  OVIAPI_xItemId a = Item(300), b = Item(301), missing = Item(999);
  MV_ListAddLast(ids, &a, nullptr);
  MV_ListAddLast(ids, &b, nullptr);
  ASSERT_EQ(LST_ItemSelectByXItemIdList(&s, 0, ids, &setId, &count), 0u);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(SetItems(setId), (std::set<U32>{kNode * 1000u + 300, kNode * 1000u + 301}));
  MV_ListAddLast(ids, &missing, nullptr);
  EXPECT_EQ(LST_ItemSelectByXItemIdList(&s, 0, ids, &setId, &count), LST_E_ITEMABSENT);
  EXPECT_EQ(count, 0u);
  MV_ListDestroy(&ids);
}

TEST_F(OffLineItems, DeleteWithoutHeirRemovesEventsAndAttendances)
{
  StoreItem(300);
  StoreItem(401);
  // event 1 owned by 300 (the default owner); event 2 and 3 owned by 401
  StoreEvent(1, 1, {300, 401});
  StoreEvent(2, 1, {300});
  StoreEvent(3, 1, {300, 401});
  for (OVIAPI_EVENTID id : {2u, 3u}) {
    OVIAPI_Event e = Event(id);
    e.xOwner = Item(401);
    ASSERT_EQ(LST_EventAddOrUpdate(&s, 1, &e), 0u);
  }
  const OVIAPI_xItemId item = Item(300);
  U32 ev = 9, at = 9, third = 9;
  ASSERT_EQ(LST_ItemDelete(&s, &item, nullptr, 0, &ev, &at, &third), 0u);
  EXPECT_EQ(ev, 0u);
  EXPECT_EQ(at, 0u);
  EXPECT_EQ(third, 0u);
  EXPECT_EQ(LST_ItemGetById(&s, &item, nullptr), LST_E_ITEMABSENT);
  EXPECT_EQ(Keys(NDX_EVENT_KEY), 1u);      // only event 3 stays
  EXPECT_EQ(Keys(NDX_ATTENDEE_KEY), 1u);   // with 401's attendance
  const OVIAPI_xInstanceId i3 = InstId(3, 1);
  OVIAPI_EventInstance inst;
  ASSERT_EQ(LST_EventInstanceRecGetById(&s, &i3, &inst), 0u);
  EXPECT_EQ(inst.AttendeesCount, 1u);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 0u);  // nothing queued
}

TEST_F(OffLineItems, DeleteWithHeirHandsOver)
{
  StoreItem(300);
  StoreItem(401);
  StoreEvent(1, 1, {300});
  StoreEvent(2, 1, {300, 401});
  const OVIAPI_xItemId item = Item(300), heir = Item(401), nobody = Item(999);
  U32 ev = 0, at = 0, third = 9;
  EXPECT_EQ(LST_ItemDelete(&s, &item, &nobody, 0, &ev, &at, &third), LST_E_ITEMABSENT);
  ASSERT_EQ(LST_ItemDelete(&s, &item, &heir, 0, &ev, &at, &third), 0u);
  EXPECT_EQ(ev, 2u);
  EXPECT_EQ(at, 1u);   // event 2 was attended by the heir already
  OVIAPI_Event e;
  const OVIAPI_xEvendId e1 = EventId(1);
  ASSERT_EQ(LST_EventRecGetById(&s, &e1, &e), 0u);
  EXPECT_TRUE(ItemIdxEqual(&e.xOwner, &heir));
  const OVIAPI_xEvInstAttId moved = AttId(1, 1, 401), gone = AttId(1, 1, 300);
  EXPECT_EQ(LST_EvInstAttGetById(&s, &moved, nullptr, nullptr, nullptr), 0u);
  EXPECT_EQ(LST_EvInstAttGetById(&s, &gone, nullptr, nullptr, nullptr), LST_E_ATTENDABSENT);
  EXPECT_EQ(Keys(NDX_ATTENDEE_KEY), 2u);
}

TEST_F(OffLineItems, GroupsGetConsecutiveNumbers)
{
  ls_GroupCounterReset();
  OVIAPI_Group used;
  memset(&used, 0, sizeof used);
  GroupIdxSet(&used.xGroupId, kNode, 4097);
  ASSERT_EQ(LST_GroupAddOrUpdate(&s, 2, &used), 0u);
  OVIAPI_Group g;
  memset(&g, 0, sizeof g);
  strcpy(g.Name, "Team");
  g.Flags = 5;
  OVIAPI_xGroupId id;
  ASSERT_EQ(LST_GroupCreate(&s, 0, &g, &id), 0u);
  EXPECT_EQ(id.GroupId, 4096u);
  EXPECT_EQ(id.NodeId, kNode);
  ASSERT_EQ(LST_GroupCreate(&s, 0, &g, &id), 0u);
  EXPECT_EQ(id.GroupId, 4098u);
  OVIAPI_Group stored;
  ASSERT_EQ(LST_GroupGetById(&s, 0, &id, &stored), 0u);
  EXPECT_EQ(stored.Flags, 0u);
  EXPECT_EQ(stored.xOwner.ItemId, kUser);
  EXPECT_EQ(stored.xCreator.ItemId, kUser);
  g.Security = 4;
  EXPECT_EQ(LST_GroupCreate(&s, 0, &g, &id), LST_E_BADSECURITY);
  g.Security = 3;
  EXPECT_EQ(LST_GroupCreate(&s, 1, &g, &id), LST_E_BADARG);
  s.open = 0;
  EXPECT_EQ(LST_GroupCreate(&s, 0, &g, &id), LST_E_NOTOPEN);
}

TEST_F(OffLineItems, RightsAreReadButNotMadeOffLine)
{
  OVIAPI_ItemSecurity r;
  memset(&r, 0, sizeof r);
  r.Key.xGrantor = Item(300);
  r.Key.xGrantee = Item(300);
  r.Key.Type = 2;
  EXPECT_EQ(LST_SecurityCreate(&s, 0, &r), LST_E_READONLY);
  r.Key.xGrantee = Item(301);
  EXPECT_EQ(LST_SecurityCreate(&s, 1, &r), LST_E_BADARG);
  EXPECT_EQ(LST_SecurityCreate(&s, 0, &r), LST_E_NOTIMPLEMENTED);
  OVIAPI_ItemSecurity out;
  const OVIAPI_xItemId grantor = Item(300), grantee = Item(301);
  EXPECT_EQ(LST_SecurityGet(&s, 0, &grantor, &grantee, 2, &out), LST_E_SECURITY);
  // a right that came with the download is found
  r.Field1 = 0x55;
  ASSERT_EQ(LST_SecurityAddOrUpdate(&s, 2, &r), 0u);
  ASSERT_EQ(LST_SecurityGet(&s, 0, &grantor, &grantee, 2, &out), 0u);
  EXPECT_EQ(out.Field1, 0x55u);
  EXPECT_EQ(LST_SecurityGet(&s, 0, &grantor, &grantee, 3, &out), LST_E_SECURITY);
  EXPECT_EQ(LST_SecurityGet(&s, 0, nullptr, &grantee, 2, &out), LST_E_SECURITY);
  EXPECT_EQ(LST_SecurityGet(&s, 1, &grantor, &grantee, 2, &out), LST_E_BADARG);
  EXPECT_EQ(LST_SecurityUpdate(&s, 0, &r), LST_E_NOTIMPLEMENTED);
}

TEST_F(OffLineItems, VersionAnswer)
{
  U32 letter = 9, major = 9, minor = 9;
  char desc[128], version[64];
  ASSERT_EQ(LST_OviVersionGet(0, 0, 21, &letter, &major, &minor, desc, version), 0u);
  EXPECT_EQ(letter, 0u);
  EXPECT_EQ(major, 2u);
  EXPECT_EQ(minor, 53u);
  EXPECT_STREQ(desc, "Local Storage");
  EXPECT_STREQ(version, "A.02.53 Local Storage");
  ASSERT_EQ(LST_OviVersionGet(0, 0, 5, &letter, &major, &minor, desc, version), 0u);
  EXPECT_EQ(letter, 23u);
  EXPECT_STREQ(desc, "Unavailable Local Storage");
}

}  // namespace
