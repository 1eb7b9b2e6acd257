/* Off-line selection of items by X.400 key and by group, and of groups by
** name. */
#include "evstore_fixture.h"

#include <set>
#include <string>

#include "lstselitem.h"
#include "lstevsel.h"

namespace {

using namespace evstore;

class ItemSelection : public EvStore {
protected:
  void Person(U16 id, const char *surname, const char *given, U16 type = 2, U16 node = kNode)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = Item(id, node);
    it.Type = type;
    strcpy(it.X400_Name.SurName, surname);
    strcpy(it.X400_Name.GivenName, given);
    ASSERT_EQ(LST_ItemAddOrUpdate(&s, 0, &it), 0u);
  }
  /* Item numbers of a set, read back through the item enumeration. */
  std::set<U16> Items(U32 set)
  {
    std::set<U16> out;
    HLIST list = nullptr;
    U8 end = 0;
    EXPECT_EQ(LST_ItemEnum(&s, 1, 0, set, 1000, &list, &end), 0u);
    OVIAPI_xItemId id;
    for (ERRCODE w = MV_ListGetFirst(list, &id, nullptr); !w; w = MV_ListGetNext(list, &id, nullptr))
      out.insert(id.ItemId);
    if (list) MV_ListDestroy(&list);
    return out;
  }
  std::set<U16> ByKey(const char *key, U32 exclude = 0, U32 maximum = 100)
  {
    U32 set = 0, n = 0;
    U8 limit = 9;
    EXPECT_EQ(LST_ItemSelectByX400(&s, 0, key, exclude, maximum, &set, &n, &limit), 0u) << key;
    std::set<U16> out = Items(set);
    EXPECT_EQ(out.size(), n);
    LST_SetDeleteById(&s, 0, set);
    return out;
  }
};

TEST(X400SearchKey, Parsing)
{
  struct Row { const char *text; U32 preferred; ERRCODE code; U32 key; U32 exact; const char *surname, *given; };
  const Row rows[] = {
      {"S=Smi*/G=John", 0, 0, 1, 0, "Smi", "John"},
      {"G=J*", 0, 0, 2, 0, "*", "J"},
      {"S=Smith", 0, 0, 1, 1, "Smith", "*"},
      {"G=Ann/S=Lee", 0, 0, 2, 1, "Lee", "Ann"},
      {"S=Lee/G=Ann", 2, 0, 2, 1, "Lee", "Ann"},
      {"S=Jo\\/Ann", 0, 0, 1, 1, "Jo/Ann", "*"},
      {"", 3, 0, 3, 1, "", ""},
      {"S=Smith/S=Jones", 0, 0x13274u, 0, 0, "", ""},
      {"S", 0, 0x13274u, 0, 0, "", ""},
      {"Q=x", 0, 0x13274u, 0, 0, "", ""},
      {"S=ab*cd", 0, 0x13274u, 0, 0, "", ""},
      {"S=Lee//G=Ann", 0, 0x13274u, 0, 0, "", ""},
      {"S=", 0, 0x13274u, 0, 0, "", ""},
      {"S=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 0, 0x13274u, 0, 0, "", ""},   /* 41 */
      {"S=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa*", 0, 0, 1, 1,
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*"},
  };
  for (const Row &r : rows) {
    OVIAPI_X400Name name;
    OVIAPI_X400Addr addr;
    U32 key = 9, exact = 9;
    EXPECT_EQ(CheckX400SearchKey(r.text, r.preferred, &name, &addr, &key, &exact), r.code) << r.text;
    EXPECT_EQ(key, r.key) << r.text;
    EXPECT_EQ(exact, r.exact) << r.text;
    EXPECT_STREQ(name.SurName, r.surname) << r.text;
    EXPECT_STREQ(name.GivenName, r.given) << r.text;
  }
  OVIAPI_X400Name name;
  OVIAPI_X400Addr addr;
  U32 key, exact;
  EXPECT_EQ(CheckX400SearchKey(nullptr, 0, &name, &addr, &key, &exact), 0x13274u);
}

TEST_F(ItemSelection, SurnamePrefixWithGivenName)
{
  Person(310, "Smith", "John");
  Person(311, "SMITHERS", "john");
  Person(312, "Smith", "Jane");
  Person(313, "Smyth", "John");
  Person(314, "Abbot", "John");
  EXPECT_EQ(ByKey("S=Smi*/G=John"), (std::set<U16>{310, 311}));
  EXPECT_EQ(ByKey("G=J*/S=Sm*"), (std::set<U16>{310, 311, 312, 313}));
  EXPECT_EQ(ByKey("S=smith"), (std::set<U16>{310, 312}));
  EXPECT_EQ(ByKey("S=Smith", LST_ITEMF_NODE), (std::set<U16>{})) << "exclusion mask";
}

TEST_F(ItemSelection, PagesThroughTheLimit)
{
  for (U16 i = 0; i < 15; i++) {
    char name[16];
    snprintf(name, sizeof name, "Page%02u", i);
    Person(500 + i, name, "P");
  }
  U32 set = 0, n = 0;
  U8 limit = 0;
  OVIAPI_xItemId last;
  ASSERT_EQ(LST_ItemSelectByX400Ext(&s, 0, "S=Page*", 0, 10, 0, nullptr, &set, &n, &limit, &last),
            0u);
  EXPECT_EQ(n, 10u);
  EXPECT_EQ(limit, 1);
  EXPECT_EQ(last.ItemId, 509) << "the tenth in surname order";
  U32 set2 = 0;
  ASSERT_EQ(LST_ItemSelectByX400Ext(&s, 0, "S=Page*", 0, 10, 0, &last, &set2, &n, &limit, &last),
            0u);
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(limit, 0);
  std::set<U16> rest = Items(set2);
  EXPECT_EQ(rest.count(509), 0u);
  EXPECT_EQ(rest.count(510), 1u);
  EXPECT_EQ(rest.count(514), 1u);

  EXPECT_EQ(LST_ItemSelectByX400Ext(&s, 1, "S=Page*", 0, 10, 0, nullptr, &set, &n, &limit, nullptr),
            LST_E_BADARG);
  EXPECT_EQ(LST_ItemSelectByX400Ext(&s, 0, "S=Page*", 0, 0, 0, nullptr, &set, &n, &limit, nullptr),
            0x13230u);
  EXPECT_EQ(LST_ItemSelectByX400Ext(&s, 0, "S=Page*", 0, 10, 13, nullptr, &set, &n, &limit, nullptr),
            0x132C2u);
  EXPECT_EQ(LST_ItemSelectByX400Ext(&s, 0, "S=a*b", 0, 10, 0, nullptr, &set, &n, &limit, nullptr),
            0x13274u);
  EXPECT_EQ(set, 0u);
}

TEST(ItemFilter, Bits)
{
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  it.ItemKey.ItemId = 300;
  it.ItemKey.NodeId = 7;
  it.Type = 2;
  struct Row { U16 node, itemNode, itemId, type; U32 include, exclude; int pass; } rows[] = {
      {0, 7, 300, 2, 0, 0, 1},
      {5, 7, 300, 2, 0, 0, 0},                      /* another node is rejected first */
      {7, 7, 300, 2, LST_ITEMF_NODE, 0, 1},
      {0, 7, 300, 2, LST_ITEMF_REMOTE, 0, 1},       /* node 0: item 7 is elsewhere */
      {0, 60003, 300, 2, LST_ITEMF_REMOTE, 0, 0},   /* foreign, not remote */
      {0, 60003, 300, 2, LST_ITEMF_FOREIGN, 0, 1},
      {0, 7, 300, 1, LST_ITEMF_PERSON, 0, 0},
      {0, 7, 300, 1, LST_ITEMF_PERSON | LST_ITEMF_RESOURCE, 0, 1},
      {0, 7, 12, 2, 0, LST_ITEMF_RESERVED, 0},
  };
  for (const Row &r : rows) {
    it.ItemKey.NodeId = r.itemNode;
    it.ItemKey.ItemId = r.itemId;
    it.Type = r.type;
    EXPECT_EQ(SelectItemByFilter(&it, r.node, r.include, r.exclude), r.pass)
        << r.node << " " << r.itemNode << " " << r.include;
  }
}

class GroupSelection : public ItemSelection {
protected:
  OVIAPI_xGroupId Group(U32 number, const char *name, U16 owner, U32 security,
                        std::vector<U16> members = {})
  {
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    GroupIdxSet(&g.xGroupId, kNode, number);
    g.xOwner = g.xCreator = Item(owner);
    g.Security = security;
    strcpy(g.Name, name);
    EXPECT_EQ(LST_GroupAddOrUpdate(&s, 0, &g), 0u);
    for (U16 m : members) {
      OVIAPI_Member mem;
      memset(&mem, 0, sizeof mem);
      mem.xItemId = Item(m);
      mem.xGroupId = g.xGroupId;
      EXPECT_EQ(LST_GroupAddOneTo(&s, 1, &g.xGroupId, &mem), 0u);
    }
    return g.xGroupId;
  }
};

TEST_F(GroupSelection, ByNameAndOwner)
{
  Group(1, "Sales", kMe, 0, {kBob});
  Group(2, "sales east", kBob, 2);
  Group(3, "Staff", 1, 0);
  Group(4, "Board", kMe, 1);
  U32 set = 0, n = 0;
  U8 limit = 0;
  ASSERT_EQ(LST_GroupSelect(&s, 0, 0, 0, &set, &n), 0u);
  EXPECT_EQ(n, 4u);
  ASSERT_EQ(LST_GroupSelect(&s, 0, LST_GROUPF_MINE, 0, &set, &n), 0u);
  EXPECT_EQ(n, 2u);
  ASSERT_EQ(LST_GroupSelect(&s, 0, LST_GROUPF_SYSTEM, 0, &set, &n), 0u);
  EXPECT_EQ(n, 1u);
  ASSERT_EQ(LST_GroupSelectByName(&s, 0, kNode, "sales*", 0, 0, 10, &set, &n, &limit), 0u);
  EXPECT_EQ(n, 2u);
  ASSERT_EQ(LST_GroupSelectByName(&s, 0, kNode, "SALES", 0, 0, 10, &set, &n, &limit), 0u);
  EXPECT_EQ(n, 1u) << "without * the name must be equal";
  ASSERT_EQ(LST_GroupSelectByName(&s, 0, kNode, "*", 0, LST_GROUPF_SEC0, 1, &set, &n, &limit), 0u);
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(limit, 1);
  EXPECT_EQ(LST_GroupSelectByName(&s, 0, kNode, "*", 0, 0, 0, &set, &n, &limit), 0x13230u);
  EXPECT_EQ(LST_GroupSelectByName(&s, 1, kNode, "*", 0, 0, 5, &set, &n, &limit), LST_E_BADARG);
  s.open = 0;
  EXPECT_EQ(LST_GroupSelect(&s, 0, 0, 0, &set, &n), LST_E_NOTOPEN);
}

TEST_F(GroupSelection, Members)
{
  OVIAPI_xGroupId a = Group(1, "Team", kMe, 0, {kBob, kAnn, kRoom});
  OVIAPI_xGroupId b = Group(2, "Empty", kMe, 0);
  Group(3, "Other", kMe, 0, {kMe});
  U32 set = 0, n = 0;
  ASSERT_EQ(LST_ItemSelectByGroupId(&s, 0, &a, 0, 0, &set, &n), 0u);
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(Items(set), (std::set<U16>{kBob, kAnn, kRoom}));
  ASSERT_EQ(LST_ItemSelectByGroupId(&s, 0, &a, LST_ITEMF_PERSON, 0, &set, &n), 0u);
  EXPECT_EQ(n, 2u);
  ASSERT_EQ(LST_ItemSelectByGroupId(&s, 0, &b, 0, 0, &set, &n), 0u);
  EXPECT_EQ(n, 0u);
  EXPECT_NE(set, 0u);
  OVIAPI_xGroupId none;
  GroupIdxSet(&none, kNode, 99);
  set = 5;
  ASSERT_EQ(LST_ItemSelectByGroupId(&s, 0, &none, 0, 0, &set, &n), 0u);
  EXPECT_EQ(set, 0u) << "an unknown group is no error, and no set";
  EXPECT_EQ(n, 0u);
}

TEST_F(ItemSelection, AttendanceByte)
{
  OVIAPI_xEvendId ev = StoreEvent(1, kMe, {kMe, kBob}, {At(600000, 60)});
  OVIAPI_xInstanceId inst = InstId(ev, 1);
  OVIAPI_xItemId me = Item(kMe), bob = Item(kBob), ann = Item(kAnn);
  U8 a = 9;
  ASSERT_EQ(EvInstItemIdxAttend(&s, &inst, &me, &a), 0u);
  EXPECT_EQ(a, 1);
  ASSERT_EQ(EvInstItemIdxAttend(&s, &inst, &bob, &a), 0u);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(EvInstItemIdxAttend(&s, &inst, &ann, &a), LST_E_ATTENDABSENT);
  EXPECT_EQ(a, 0);
}

}  // namespace
