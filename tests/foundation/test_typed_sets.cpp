// Typed id sets and maps, and the named ones of the server records.
#include <gtest/gtest.h>

#include <cstring>

#include "VRX_Except.h"
#include "VRX_IdSets.h"

namespace {

OVIAPI_xItemId Item(U16 item, U16 node) {
  OVIAPI_xItemId id;
  std::memset(&id, 0, sizeof id);
  id.ItemId = item;
  id.NodeId = node;
  return id;
}

OVIAPI_xInstanceId Inst(U32 event, U32 inst) {
  OVIAPI_xInstanceId id;
  std::memset(&id, 0, sizeof id);
  id.xEventId.EventId = event;
  id.xEventId.NodeId = 1;
  id.InstId = inst;
  return id;
}

OVIAPI_EventInstance Record(const OVIAPI_xInstanceId &id, const char *title) {
  OVIAPI_EventInstance r;
  std::memset(&r, 0, sizeof r);
  r.xEvInstId = id;
  std::strncpy(r.Title, title, sizeof r.Title - 1);
  return r;
}

TEST(TypedSets, UniqueSetRefusesASecondCopy) {
  VRX_XItemSet set;
  set.Add(Item(300, 1));
  try {
    set.Add(Item(300, 1));
    FAIL() << "no exception";
  } catch (int e) {
    EXPECT_EQ(e, 1003);
    EXPECT_EQ(VRX_Except::sLastServiceError, 0x15001u);
  }
  EXPECT_EQ(set.GetSize(), 1u);
  set.Add(Item(300, 2));                      // another node: another id
  EXPECT_EQ(set.GetSize(), 2u);
}

TEST(TypedSets, NonUniqueSetKeepsOneCopySilently) {
  VRX_XItemSet set(0);
  set.Add(Item(300, 1));
  set.Add(Item(300, 1));
  EXPECT_EQ(set.GetSize(), 1u);
  EXPECT_TRUE(set.Contains(Item(300, 1)));
  EXPECT_FALSE(set.Contains(Item(301, 1)));
  set.Delete(Item(300, 1));
  EXPECT_EQ(set.GetSize(), 0u);
}

TEST(TypedSets, MapFindsByIdWhateverTheRecord) {
  VRX_XEvInstMap map;
  OVIAPI_xInstanceId a = Inst(500, 1), b = Inst(500, 2);
  map.Add(a, Record(a, "Planning"));
  map.Add(b, Record(b, "Review"));
  OVIAPI_EventInstance out;
  map.Get(b, out);
  EXPECT_STREQ(out.Title, "Review");
  map.Set(b, Record(b, "Review moved"));
  EXPECT_TRUE(map.Lookup(b, out));
  EXPECT_STREQ(out.Title, "Review moved");
  EXPECT_FALSE(map.Lookup(Inst(500, 3), out));
  EXPECT_THROW(map.Get(Inst(500, 3), out), int);
}

TEST(TypedSets, MapsCompareElementByElement) {
  VRX_XEvInstMap one, two;
  OVIAPI_xInstanceId a = Inst(500, 1);
  one.AddLast(a, Record(a, "Planning"));
  two.AddLast(a, Record(a, "Planning"));
  EXPECT_EQ(one.DoCompare(two), 0);
  VRX_XEvInstMap copy(one);
  EXPECT_EQ(copy.DoCompare(one), 0);
  two.Set(a, Record(a, "Other"));
  EXPECT_NE(one.DoCompare(two), 0);
}

TEST(TypedSets, SetListKeepsOrReplacesTheCompare) {
  HLIST list = nullptr;
  // A list whose compare says every id is equal.
  ASSERT_EQ(MV_ListCreate(&list, sizeof(OVIAPI_xItemId), 0, MV_LIST_UNIQUE_SILENT,
                          [](const void *, const void *, U32) { return 0; }, nullptr),
            MV_OK);
  VRX_XItemSet kept;
  kept.SetList(list, 0);
  kept.Add(Item(1, 1));
  kept.Add(Item(2, 1));                       // "equal": ignored
  EXPECT_EQ(kept.GetSize(), 1u);

  HLIST other = nullptr;
  ASSERT_EQ(MV_ListCreate(&other, sizeof(OVIAPI_xItemId), 0, MV_LIST_UNIQUE_SILENT,
                          [](const void *, const void *, U32) { return 0; }, nullptr),
            MV_OK);
  VRX_XItemSet replaced(other, 1);
  replaced.Add(Item(1, 1));
  replaced.Add(Item(2, 1));
  EXPECT_EQ(replaced.GetSize(), 2u);
}

TEST(TypedSets, PointerMapOwnsNothing) {
  VRX_XABSubRecMap map;
  OVIAPI_xFHId id;
  std::memset(&id, 0, sizeof id);
  id.HolderNumber = 9;
  int target;
  map.Add(id, reinterpret_cast<VRX_ABSubRec *>(&target));
  VRX_ABSubRec *out = nullptr;
  map.Get(id, out);
  EXPECT_EQ(reinterpret_cast<int *>(out), &target);
  EXPECT_EQ(map.DoGetDataSize(), sizeof(VRX_ABSubRec *));
}

TEST(TypedSets, EnumerationInOrderOfAdding) {
  VRX_TSimpleSet<U32> set(1, nullptr);
  for (U32 v : {4u, 5u, 6u}) set.AddLast(v);
  U32 v = 0, sum = 0, n = 0;
  for (bool ok = set.GetFirst(v); ok; ok = set.GetNext(v)) sum += v * ++n;
  EXPECT_EQ(sum, 4u * 1 + 5u * 2 + 6u * 3);
  ASSERT_TRUE(set.GetLast(v));
  EXPECT_EQ(v, 6u);
  ASSERT_TRUE(set.GetPrev(v));
  EXPECT_EQ(v, 5u);
}

}  // namespace
