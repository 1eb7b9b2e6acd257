/* Local resource search: the index chosen for a search, prefix and whole
** matching without regard to case, node lists, limits, counting only,
** resuming after an item, and the record-type table. */
#include "offline_fixture.h"

#include <set>
#include <string>

#include "lstkeys.h"
#include "oviapi22.h"

namespace {

class OffLineResources : public OffLineStore {
protected:
  void Resource(U16 id, const char *name, const char *number, U16 node = kNode, U16 type = 1)
  {
    OVIAPI_Item i;
    memset(&i, 0, sizeof i);
    ItemIdxSet(&i.ItemKey, node, id);
    i.Type = type;
    strcpy(i.ResourceName, name);
    strcpy(i.ResourceNo, number);
    ASSERT_EQ(LST_ItemAddOrUpdate(&s, 2, &i), 0u);
  }
  void StoreSample()
  {
    Resource(300, "Conference A", "C1");
    Resource(301, "CONF room", "C2");
    Resource(302, "conf-2", "127");
    Resource(303, "Desk12", "1234");
    Resource(304, "Desk12", "99");
    Resource(305, "Conference B", "C3", 8);
    Resource(306, "conference", "C4", kNode, 2);   // a user, never a resource
    Resource(307, "", "");
  }
  std::set<U16> Found(U32 setId)
  {
    std::set<U16> out;
    CellHeader ref;
    for (ERRCODE rc = SetEleGetFirst(s.SetList, setId, &ref); rc == 0;
         rc = SetEleGetNext(s.SetList, setId, &ref)) {
      OVIAPI_Item i;
      EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, sizeof i, &i), 0u);
      out.insert(i.ItemKey.ItemId);
    }
    return out;
  }
};

TEST_F(OffLineResources, SearchesByNameNumberAndClass)
{
  StoreSample();
  struct Case {
    const char *name; const char *rname; const char *rnumber; std::vector<U16> nodes; U32 mode;
    std::set<U16> want;
  };
  const Case cases[] = {
    {"name prefix in any case", "conf*", nullptr, {}, 0, {300, 301, 302, 305}},
    {"name prefix on one node", "conf*", nullptr, {8}, 0, {305}},
    {"whole name and number prefix", "Desk12", "12*", {}, 0, {303}},
    {"whole name only", "desk12", nullptr, {}, 0, {303, 304}},
    {"number prefix walks the number index", "C*", "12*", {}, 0, {302}},
    {"whole number", nullptr, "127", {}, 0, {302}},
    {"every resource", nullptr, nullptr, {}, 0, {300, 301, 302, 303, 304, 305, 307}},
    {"every resource of two nodes", nullptr, nullptr, {kNode, 8}, 0, {300, 301, 302, 303, 304, 305, 307}},
    {"every resource of one node", nullptr, nullptr, {8}, 0, {305}},
    {"class walk asked for", "*", "*", {}, 1, {300, 301, 302, 303, 304, 305, 307}},
    {"name walk asked for", "conference*", "*", {}, 3, {300, 305}},
    {"number walk asked for", "*", "C*", {}, 2, {300, 301, 305}},
    {"empty name becomes a star", "", "C2", {}, 0, {301}},
    {"nothing matches", "zzz*", nullptr, {}, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    HLIST nodes = nullptr;
    ASSERT_EQ(NodeIdListCreate(&nodes, 0), 0u);
    for (U16 n : c.nodes) MV_ListAddTo(nodes, &n, nullptr);
    OVIAPI_xItemId none = ItemIdxGetNull();
    U32 setId = 0, count = 0;
    U8 more = 9;
    ASSERT_EQ(LST_ResourceSelectExt(&s, 0, nodes, c.rname, c.rnumber, 0, 0, 0, c.mode, &none,
                                    &setId, &count, &more), 0u);
    EXPECT_EQ(Found(setId), c.want);
    EXPECT_EQ(count, c.want.size());
    EXPECT_EQ(more, 0);
    LST_SetDeleteById(&s, 0, setId);
    MV_ListDestroy(&nodes);
  }
}

TEST_F(OffLineResources, IndexChoice)
{
  struct Case { const char *name; U32 mode; const char *rname, *rnumber; int nodes; U16 code; U32 exact; const char *start; };
  const Case cases[] = {
    {"both stars, one node", 0, "*", "*", 1, NDX_ITEMTYPE_KEY, 0, nullptr},
    {"both stars, two nodes", 0, "*", "*", 2, NDX_RESNAME_KEY, 0, ""},
    {"number star", 0, "conf*", "*", 0, NDX_RESNAME_KEY, 0, "conf"},
    {"name star", 0, "*", "12", 0, NDX_RESNAME_KEY, 0, ""},
    {"name shorter", 0, "ab", "1234", 0, NDX_RESNO_KEY, 1, "1234"},
    {"name longer", 0, "Desk12", "12*", 0, NDX_RESNAME_KEY, 1, "Desk12"},
    {"equal lengths", 0, "ab*", "12*", 0, NDX_RESNAME_KEY, 0, "ab"},
    {"number walk", 2, "x", "7*", 0, NDX_RESNO_KEY, 0, "7"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ResourceSearchKey key;
    memset(&key, 0, sizeof key);
    key.Mode = c.mode;
    ASSERT_EQ(NodeIdListCreate(&key.Nodes, 0), 0u);
    for (int i = 0; i < c.nodes; i++) {
      U16 n = (U16)(10 + i);
      MV_ListAddTo(key.Nodes, &n, nullptr);
    }
    strcpy(key.NameText, c.rname);
    strcpy(key.NumberText, c.rnumber);
    U16 number = 0, want = 0;
    void *start = nullptr;
    U32 exact = 9;
    ASSERT_EQ(ResourceSearchKeyCheck(&s, &key, &number, &start, &exact), 0u);
    ASSERT_EQ(IndexGet(s.nxfh, c.code, &want), 0u);
    EXPECT_EQ(number, want);
    EXPECT_EQ(exact, c.exact);
    if (c.start) {
      EXPECT_STREQ((const char *)start, c.start);
    } else {
      EXPECT_EQ(start, &key.ItemType);
      EXPECT_EQ(key.ItemType, 1);
      EXPECT_EQ(key.NodeFilter, c.nodes == 1 ? 10 : 0);
    }
    MV_ListDestroy(&key.Nodes);
  }
  ResourceSearchKey key;
  memset(&key, 0, sizeof key);
  key.Mode = 1;
  ASSERT_EQ(NodeIdListCreate(&key.Nodes, 3), 0u);
  U16 four = 4;
  MV_ListAddTo(key.Nodes, &four, nullptr);
  strcpy(key.NameText, "*");
  strcpy(key.NumberText, "*");
  U16 number;
  void *start;
  U32 exact;
  EXPECT_EQ(ResourceSearchKeyCheck(&s, &key, &number, &start, &exact), LST_E_TOOMANYNODES);
  MV_ListDestroy(&key.Nodes);
}

TEST_F(OffLineResources, EmptyTextInAKeyMatchesOnlyEmptyFields)
{
  StoreSample();
  ResourceSearchKey key;
  memset(&key, 0, sizeof key);
  key.Mode = 3;
  strcpy(key.NameText, "*");
  key.NumberText[0] = 0;
  U32 setId = 0, count = 0;
  U8 more = 0;
  ASSERT_EQ(db_ResourceSelect(&s, 0, &key, 0, 0, 0, &setId, &count, &more), 0u);
  EXPECT_EQ(Found(setId), (std::set<U16>{307}));
}

TEST_F(OffLineResources, LimitsCountingAndResuming)
{
  for (U16 i = 0; i < 8; i++) Resource((U16)(300 + i), ("Room " + std::to_string(i)).c_str(), "");
  U32 setId = 0, count = 0;
  U8 more = 0;
  ASSERT_EQ(LST_ResourceSelect(&s, 0, 0, "room*", 0, 0, 0, 5, &setId, &count, &more), 0u);
  EXPECT_EQ(count, 5u);
  EXPECT_EQ(more, 1);
  EXPECT_EQ(Found(setId).size(), 5u);
  ASSERT_EQ(LST_ResourceSelect(&s, 0, 0, "room*", 0, 0, 0, 0, &setId, &count, &more), 0u);
  EXPECT_EQ(count, 8u);
  EXPECT_EQ(more, 0);
  ASSERT_EQ(LST_ResourceSelect(&s, 0, 0, "room*", 0, 0, 0, 8, &setId, &count, &more), 0u);
  EXPECT_EQ(more, 0);

  // counting only creates no set: the next set takes the next free number
  U32 last = setId;
  ASSERT_EQ(LST_ResourceSelect(&s, 1, 0, "room*", 0, 0, 0, 0, &setId, &count, &more), 0u);
  EXPECT_EQ(setId, 0u);
  EXPECT_EQ(count, 8u);
  ASSERT_EQ(LST_ResourceSelect(&s, 0, 0, "room*", 0, 0, 0, 0, &setId, &count, &more), 0u);
  EXPECT_EQ(setId, last + 1);

  // resuming after the third room of the walk gives the other five
  OVIAPI_xItemId after = Item(302);
  ASSERT_EQ(LST_ResourceSelectExt(&s, 0, nullptr, "room*", nullptr, 0, 0, 0, 3, &after, &setId,
                                  &count, &more), 0u);
  EXPECT_EQ(Found(setId), (std::set<U16>{303, 304, 305, 306, 307}));

  // exclude the low numbers: none of these; exclude local: all of these
  ASSERT_EQ(LST_ResourceSelect(&s, 0, 0, "room*", 0, 0, 0x10, 0, &setId, &count, &more), 0u);
  EXPECT_EQ(count, 8u);
  ASSERT_EQ(LST_ResourceSelect(&s, 0, 0, "room*", 0, 0, 0x1, 0, &setId, &count, &more), 0u);
  EXPECT_EQ(count, 0u);
}

TEST_F(OffLineResources, Refusals)
{
  U32 setId = 9, count = 9;
  U8 more = 9;
  const std::string name33(33, 'a'), number11(11, '1');
  struct Case { const char *name; const char *rname, *rnumber; ERRCODE code; };
  const Case cases[] = {
    {"name of 33", name33.c_str(), nullptr, LST_E_NAMELONG},
    {"number of 11", nullptr, number11.c_str(), LST_E_NUMBERLONG},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LST_ResourceSelectExt(&s, 0, nullptr, c.rname, c.rnumber, 0, 0, 0, 0, nullptr,
                                    &setId, &count, &more), c.code);
    EXPECT_EQ(setId, 0u);
    EXPECT_EQ(count, 0u);
  }
  const std::string name32(32, 'a'), number10(10, '1');
  EXPECT_EQ(LST_ResourceSelectExt(&s, 0, nullptr, name32.c_str(), number10.c_str(), 0, 0, 0, 0,
                                  nullptr, &setId, &count, &more), 0u);
  EXPECT_EQ(LST_ResourceSelect(&s, 2, 0, "x", 0, 0, 0, 0, &setId, &count, &more), LST_E_BADARG);
  s.UseLst = 0;
  EXPECT_EQ(LST_ResourceSelect(&s, 0, 0, "x", 0, 0, 0, 0, &setId, &count, &more), LST_E_NOTLOCAL);
  s.open = 0;
  EXPECT_EQ(LST_ResourceSelect(&s, 0, 0, "x", 0, 0, 0, 0, &setId, &count, &more), LST_E_NOTOPEN);
}

TEST(OffLineRecordTypes, OnlyTypeOneIsDefined)
{
  struct Case { U16 type; ERRCODE code; U32 structId, idSize, stamp; };
  const Case cases[] = {{1, 0, 319, 8, 8}, {0, LST_E_RECTYPE, 0, 0, 0}, {2, LST_E_RECTYPE, 0, 0, 0},
                        {900, LST_E_RECTYPE, 0, 0, 0}};
  for (const Case &c : cases) {
    U32 a = 7, b = 7, d = 7;
    EXPECT_EQ(RecTypeToStructId(&a, c.type), c.code);
    EXPECT_EQ(RecTypeToIdSize(&b, c.type), c.code);
    EXPECT_EQ(RecTypeToTimeStampType(&d, c.type), c.code);
    EXPECT_EQ(a, c.structId);
    EXPECT_EQ(b, c.idSize);
    EXPECT_EQ(d, c.stamp);
  }
}

}  // namespace
