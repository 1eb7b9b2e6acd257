// Containers: the throwing list wrapper, arrays, the hash list and the
// doubling hash table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutHTable.h"
#include "VRX_AutoList.h"
#include "VRX_Except.h"
#include "VRX_HashList.h"
#include "VRX_LinkedList.h"
#include "VRX_List.h"
#include "VRX_TArray.h"
#include "foundation_test_support.h"

namespace {

std::vector<U32> Ids(VRX_List &l) {
  std::vector<U32> ids;
  U32 id;
  for (bool ok = l.DoGetFirst(&id, nullptr); ok; ok = l.DoGetNext(&id, nullptr)) ids.push_back(id);
  return ids;
}

// ---- VRX_List -------------------------------------------------------------------

TEST(List, EmptyEnumerationEndsAtOnce) {
  VRX_List l(4, 4, MV_LIST_PLAIN, nullptr, nullptr);
  U32 id = 5, data = 6;
  EXPECT_FALSE(l.DoGetFirst(&id, &data));
  EXPECT_TRUE(l.IsAtEnd());
  EXPECT_EQ(l.DoGetSize(), 0u);
  VRX_List none;
  EXPECT_FALSE(none.DoGetFirst(&id, &data));
  EXPECT_EQ(none.DoGetSize(), 0u);
}

TEST(List, GetOfAMissingIdThrowsWithItsLabel) {
  VRX_List l(4, 4, MV_LIST_PLAIN, nullptr, nullptr);
  U32 id = 1, data = 10;
  l.DoAdd(&id, &data);
  U32 missing = 2, out = 0;
  try {
    l.DoGet(&missing, &out);
    FAIL() << "no exception";
  } catch (int e) {
    EXPECT_EQ(e, 1003);
    EXPECT_STREQ(VRX_Except::sLastServiceModule, "VRX_List");
    EXPECT_EQ(VRX_Except::sLastServiceLabel, 90);
    EXPECT_EQ(VRX_Except::sLastServiceError, 0x15090u);
  }
  l.DoGet(&id, &out);
  EXPECT_EQ(out, 10u);
}

TEST(List, AddsEnumeratesAndDeletes) {
  VRX_List l(4, MV_LIST_PLAIN, nullptr);
  for (U32 id : {1u, 2u, 3u}) l.DoAddLast(&id);
  U32 front = 0;
  l.DoAdd(&front);                                // at the head
  EXPECT_EQ(Ids(l), (std::vector<U32>{0, 1, 2, 3}));
  U32 two = 2, nine = 9;
  l.DoAddAfter(&two, nullptr, &nine, nullptr);
  EXPECT_EQ(Ids(l), (std::vector<U32>{0, 1, 2, 9, 3}));
  l.DoDeleteFrom(&nine);
  EXPECT_TRUE(l.DoContains(&two));
  EXPECT_FALSE(l.DoContains(&nine));
  U32 id;
  ASSERT_TRUE(l.DoGetFirst(&id, nullptr));
  l.DoDeleteCurrent();
  EXPECT_EQ(Ids(l), (std::vector<U32>{1, 2, 3}));
  ASSERT_TRUE(l.DoGetLast(&id, nullptr));
  EXPECT_EQ(id, 3u);
  EXPECT_FALSE(l.IsAtEnd());
  l.DoDeleteAll();
  EXPECT_EQ(l.DoGetSize(), 0u);
}

TEST(List, UniqueListRefusesADuplicateWithLabel250) {
  VRX_List l(4, MV_LIST_UNIQUE, nullptr);
  U32 id = 7;
  l.DoAdd(&id);
  try {
    l.DoAdd(&id);
    FAIL();
  } catch (int e) {
    EXPECT_EQ(e, 1003);
    EXPECT_EQ(VRX_Except::sLastServiceLabel, 250);
    EXPECT_EQ(VRX_Except::sLastServiceError, 0x15001u);
  }
  EXPECT_EQ(l.DoGetSize(), 1u);
}

TEST(List, CopiesAreIndependent) {
  VRX_List a(4, 4, MV_LIST_PLAIN, nullptr, nullptr);
  U32 id = 1, data = 100;
  a.DoAdd(&id, &data);
  VRX_List b(a);
  U32 newData = 200;
  b.DoSet(&id, &newData);
  U32 out = 0;
  a.DoGet(&id, &out);
  EXPECT_EQ(out, 100u);
  b.DoGet(&id, &out);
  EXPECT_EQ(out, 200u);
  EXPECT_NE(a.DoCompare(b), 0);
  VRX_List c;
  c = a;
  EXPECT_EQ(a.DoCompare(c), 0);
  EXPECT_EQ(a.DoCompareAsSet(c), 1u);
  EXPECT_TRUE(a.DoIncludes(c));
  VRX_List &self = c;
  c = self;                                       // self-assignment keeps it
  EXPECT_EQ(c.DoGetSize(), 1u);
}

TEST(List, SelectionsAreNewLists) {
  VRX_List l(4, MV_LIST_PLAIN, nullptr);
  for (U32 id : {1u, 2u, 3u, 4u, 2u}) l.DoAddLast(&id);
  U32 two = 2;
  VRX_List *twos = l.DoGetIdSelection(&two);
  EXPECT_EQ(twos->DoGetSize(), 2u);
  delete twos;
  U32 limit = 2;
  VRX_List *big = l.DoGetSelection(
      [](const VRX_List *, const void *id, const void *, void *ctx) {
        return *static_cast<const U32 *>(id) > *static_cast<U32 *>(ctx) ? 1 : 0;
      },
      &limit);
  EXPECT_EQ(Ids(*big), (std::vector<U32>{3, 4}));
  delete big;
  l.DoSort();
  EXPECT_EQ(Ids(l), (std::vector<U32>{1, 2, 2, 3, 4}));
}

TEST(List, AutoListDestroysTheOwnersList) {
  HLIST h = nullptr;
  ASSERT_EQ(MV_ListCreate(&h, 4, 0, 0, nullptr, nullptr), MV_OK);
  {
    VRX_AutoList guard(&h);
  }
  EXPECT_EQ(h, nullptr);
  VRX_AutoList none(&h);   // a null handle is left alone
}

TEST(LinkedList, ReturnsCodesAndNeverThrows) {
  VRX_LinkedList l;
  ASSERT_EQ(l.Create(4, 4, MV_LIST_PLAIN, nullptr, nullptr), MV_OK);
  U32 id = 1, data = 11, out = 0;
  EXPECT_EQ(l.AddTo(&id, &data), MV_OK);
  U32 missing = 5;
  EXPECT_EQ(l.Get(&missing, &out), MV_LIST_ENOT_FOUND);
  EXPECT_EQ(l.GetFirst(&id, &out), MV_OK);
  EXPECT_EQ(out, 11u);
  EXPECT_EQ(l.GetNext(&id, &out), MV_LIST_EEND);
  VRX_LinkedList copy;
  copy = l;
  U32 n = 0;
  EXPECT_EQ(copy.GetElemNum(&n), MV_OK);
  EXPECT_EQ(n, 1u);
  VRX_LinkedList empty;
  EXPECT_NE(empty.AddTo(&id, &data), MV_OK);    // no list yet
}

// ---- VRX_Array -------------------------------------------------------------------

struct GrowCase {
  const char *name;
  U32 initial;       // elements inserted first
  U32 insert;        // then inserted at the end
  U32 remove;        // then removed from the front
  U32 capacity;      // capacity afterwards
  U32 count;
};

class ArrayGrowth : public ::testing::TestWithParam<GrowCase> {};

TEST_P(ArrayGrowth, Capacity) {
  const GrowCase &c = GetParam();
  VRX_Array a(sizeof(U32), 0);
  if (c.initial) a.DoInsertAt(VRX_Array::kLast, c.initial);
  if (c.insert) a.DoInsertAt(VRX_Array::kLast, c.insert);
  if (c.remove) a.DoRemoveAt(0, c.remove);
  EXPECT_EQ(a.GetCapacity(), c.capacity);
  EXPECT_EQ(a.GetCount(), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrayGrowth,
    ::testing::Values(GrowCase{"OneIntoEmptyAllocatesTheStep", 0, 1, 0, 4, 1},
                      GrowCase{"TenIntoFullFourAllocatesFourteen", 4, 10, 0, 14, 14},
                      GrowCase{"TwoIntoRoomMovesOnly", 1, 2, 0, 4, 3},
                      GrowCase{"RemovingFewerThanTheStepKeeps", 10, 0, 3, 10, 7},
                      GrowCase{"RemovingTheStepShrinksExactly", 10, 0, 4, 6, 6},
                      GrowCase{"RemovingAllFreesTheStorage", 10, 0, 10, 0, 0},
                      GrowCase{"RemovingPastTheEndClips", 3, 0, 9, 0, 0}),
    [](const ::testing::TestParamInfo<GrowCase> &i) { return std::string(i.param.name); });

TEST(Array, InsertAndRemoveKeepTheOrder) {
  VRX_TArray<U32> a;
  for (U32 v : {1u, 2u, 5u}) a.Add(v);
  a.InsertAt(2, 3u, 2);                       // two copies of 3 before 5
  ASSERT_EQ(a.GetSize(), 5u);
  EXPECT_EQ(a[0], 1u);
  EXPECT_EQ(a[2], 3u);
  EXPECT_EQ(a[3], 3u);
  EXPECT_EQ(a[4], 5u);
  a.RemoveAt(VRX_Array::kLast, 1);            // the last one
  EXPECT_EQ(a.GetSize(), 4u);
  EXPECT_EQ(a[3], 3u);
  a.RemoveAt(0, 2);
  EXPECT_EQ(a[0], 3u);
  EXPECT_EQ(a.DoGetAt(5), nullptr);
}

TEST(Array, StringElementsAreCopiedAndDestroyed) {
  VRX_TArray<VRX_String> a;
  VRX_String name("Smith, John");
  a.Add(name);
  a.Add(VRX_String("second"));
  a.InsertAt(0, a[1]);                        // from the array itself
  VRX_TArray<VRX_String> b(a);
  a.RemoveAt(0, 2);
  ASSERT_EQ(a.GetSize(), 1u);
  EXPECT_STREQ(a[0].GetText(), "second");
  ASSERT_EQ(b.GetSize(), 3u);
  EXPECT_STREQ(b[0].GetText(), "second");
  EXPECT_STREQ(b[1].GetText(), "Smith, John");
  VRX_TArray<VRX_String> c;
  c = b;                                      // into an array without storage
  EXPECT_EQ(c.GetSize(), 3u);
  EXPECT_STREQ(c[2].GetText(), "second");
}

TEST(Array, RawCopyAndAssignment) {
  VRX_Array a(sizeof(U32), 3);
  for (U32 i = 0; i < 3; i++) a.DoSetAt(i, &i);
  VRX_Array b;
  b = a;
  EXPECT_EQ(b.GetCount(), 3u);
  EXPECT_EQ(b.GetCapacity(), a.GetCapacity());
  EXPECT_EQ(*static_cast<U32 *>(b.DoGetAt(2)), 2u);
  VRX_Array c(a);
  EXPECT_EQ(*static_cast<U32 *>(c.DoGetAt(1)), 1u);
}

// ---- VRX_HashList ------------------------------------------------------------------

TEST(HashList, KeysShareBucketsModuloFifty) {
  RecordingHooks hooks;
  VRX_HashList h;
  h.Initialize(4, 4, MV_LIST_PLAIN, nullptr, nullptr);
  U32 a = 7, b = 57, da = 70, db = 570, out = 0;
  EXPECT_EQ(h.Add(7, &a, &da), MV_OK);
  EXPECT_EQ(h.Add(57, &b, &db), MV_OK);
  EXPECT_TRUE(h.HasBucket(7));
  EXPECT_EQ(h.Get(57, &b, &out), MV_OK);
  EXPECT_EQ(out, 570u);
  EXPECT_EQ(h.Get(7, &b, &out), MV_OK);       // same bucket: found by id
  U32 n = 0;
  h.GetElemNum(&n);
  EXPECT_EQ(n, 2u);
  U32 c = 8, dc = 80;
  h.Add(8, &c, &dc);
  EXPECT_EQ(h.Delete(8, &c, nullptr), MV_OK);
  EXPECT_FALSE(h.HasBucket(8));               // the only element: bucket gone
  EXPECT_EQ(h.Get(8, &c, &out), MV_LIST_ENOT_FOUND);
  EXPECT_TRUE(hooks.alerts.empty());          // not found is silent
}

TEST(HashList, EnumerationWalksEveryBucketAndSkipsMissingOnes) {
  RecordingHooks hooks;
  VRX_HashList h;
  h.Initialize(4, 0, MV_LIST_PLAIN, nullptr, nullptr);
  for (U32 k : {49u, 3u, 53u, 0u}) h.Add(k, &k, nullptr);
  std::vector<U32> seen;
  U32 id;
  for (ERRCODE rc = h.GetFirst(&id, nullptr); rc == MV_OK; rc = h.GetNext(&id, nullptr))
    seen.push_back(id);
  EXPECT_EQ(seen, (std::vector<U32>{0, 53, 3, 49}));   // bucket order, each bucket head first
  ASSERT_EQ(h.GetNext(&id, nullptr), MV_OK);           // after the end: from the start
  EXPECT_EQ(id, 0u);
  EXPECT_TRUE(hooks.alerts.empty());

  // Deleting the current element of a one-element bucket drops the bucket.
  ASSERT_EQ(h.GetFirst(&id, nullptr), MV_OK);
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(h.DeleteCurrent(), MV_OK);
  EXPECT_FALSE(h.HasBucket(0));
  ASSERT_EQ(h.GetNext(&id, nullptr), MV_OK);
  EXPECT_EQ(id, 53u);
  U32 n = 0;
  h.GetElemNum(&n);
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(h.GetFirst(3, &id, nullptr), MV_OK);
  EXPECT_EQ(id, 53u);
  EXPECT_EQ(h.GetLast(3, &id, nullptr), MV_OK);
  EXPECT_EQ(id, 3u);
  h.DeleteAll();
  EXPECT_EQ(h.GetFirst(&id, nullptr), MV_LIST_EEND);
}

TEST(HashList, OtherFailuresAreShown) {
  RecordingHooks hooks;
  VRX_HashList h;
  h.Initialize(4, 0, MV_LIST_UNIQUE, nullptr, nullptr);
  U32 id = 1;
  EXPECT_EQ(h.Add(1, &id, nullptr), MV_OK);
  EXPECT_EQ(h.Add(1, &id, nullptr), MV_LIST_EDUPLICATE);
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, "Module: <VRX_HashList>, Label: 6000, Service error #(0x15001)");
  U32 n = 0;
  h.GetElemNum(&n);
  EXPECT_EQ(n, 1u);
}

// ---- CutHashTable -------------------------------------------------------------------

TEST(CutHashTable, ConstructionSizes) {
  CutHashTable def;
  EXPECT_EQ(def.GetHashTableSize(), 32u);
  EXPECT_EQ(def.GetBucketLimit(), 50u);
  CutHashTable zero(0, 5);
  EXPECT_EQ(zero.GetHashTableSize(), 1u);
  CutHashTable hundred(100, 5);
  EXPECT_EQ(hundred.GetHashTableSize(), 128u);
}

TEST(CutHashTable, FullBucketDoublesAndOldKeysMoveWhenFound) {
  CutHashTable t;
  int values[52];
  // 50 keys whose low five bits are 3: 3, 35, 67, ... (bit 5 alternates).
  for (U32 i = 0; i < 50; i++) t.Add(3 + 32 * i, &values[i]);
  EXPECT_EQ(t.GetHashTableSize(), 32u);
  EXPECT_EQ(t.GetChainLength(3), 50u);
  t.Add(3 + 32 * 50, &values[50]);            // the 51st: more items than buckets
  EXPECT_EQ(t.GetHashTableSize(), 64u);
  EXPECT_EQ(t.GetItemCount(), 51u);
  // The full bucket was rehashed under six bits: keys with bit 5 set moved.
  EXPECT_EQ(t.GetChainLength(3), 26u);
  EXPECT_EQ(t.GetChainLength(35), 25u);
  void *v = nullptr;
  for (U32 i = 0; i <= 50; i++) {
    ASSERT_EQ(t.Lookup(3 + 32 * i, v), 1) << i;
    EXPECT_EQ(v, &values[i]);
  }
  EXPECT_EQ(t.Lookup(4, v), 0);
}

TEST(CutHashTable, LookupMovesAKeyFoundUnderFewerBits) {
  CutHashTable t(2, 2);                       // 2 bits: 4 buckets, limit 2
  int v0, v4, v5, v2, v3, v8;
  t.Add(0, &v0);
  t.Add(4, &v4);                              // bucket 0 is full
  t.Add(5, &v5);                              // bucket 1
  t.Add(2, &v2);
  t.Add(3, &v3);
  t.Add(8, &v8);                              // 4 buckets < 5 items: doubles
  EXPECT_EQ(t.GetHashTableSize(), 8u);
  EXPECT_EQ(t.GetChainLength(4), 1u);         // the full bucket was rehashed
  EXPECT_EQ(t.GetChainLength(1), 1u);         // key 5 still waits under two bits
  EXPECT_EQ(t.GetChainLength(5), 0u);
  void *v = nullptr;
  ASSERT_EQ(t.Lookup(5, v), 1);
  EXPECT_EQ(v, &v5);
  EXPECT_EQ(t.GetChainLength(1), 0u);         // moved to its bucket under three bits
  EXPECT_EQ(t.GetChainLength(5), 1u);
  for (U32 key : {0u, 2u, 3u, 4u, 8u}) EXPECT_EQ(t.Lookup(key, v), 1) << key;
  EXPECT_EQ(t.GetItemCount(), 6u);
}

TEST(CutHashTable, ChainAtTheLimitWithEnoughBucketsRehashesInPlace) {
  CutHashTable t(2, 1);                       // 4 buckets, limit 1
  int a;
  for (U32 key : {0u, 1u, 2u, 3u}) t.Add(key, &a);
  t.Add(16, &a);                              // bucket 0 full, 4 buckets = 4 items
  EXPECT_EQ(t.GetHashTableSize(), 4u);
  EXPECT_EQ(t.GetChainLength(0), 2u);
}

TEST(CutHashTable, AddKeepsDuplicatesSetAtReplacesRemoveFrees) {
  CutHashTable t;
  int a, b, c;
  t.Add(9, &a);
  t.Add(9, &b);                               // two nodes; the newer is found first
  void *v = nullptr;
  ASSERT_EQ(t.Lookup(9, v), 1);
  EXPECT_EQ(v, &b);
  t.SetAt(9, &c);
  ASSERT_EQ(t.Lookup(9, v), 1);
  EXPECT_EQ(v, &c);
  EXPECT_EQ(t.GetItemCount(), 2u);
  EXPECT_EQ(t.RemoveKey(9), 1);
  ASSERT_EQ(t.Lookup(9, v), 1);
  EXPECT_EQ(v, &a);
  EXPECT_EQ(t.RemoveKey(9), 1);
  EXPECT_EQ(t.RemoveKey(9), 0);
  t.SetAt(10, &a);                            // absent: added
  EXPECT_EQ(t.GetItemCount(), 1u);
  t.RemoveAll();
  EXPECT_EQ(t.GetItemCount(), 0u);
  EXPECT_EQ(t.Lookup(10, v), 0);
}

TEST(CutHashTable, MissesCountOtherKeysPassed) {
  CutHashTable t;
  int a;
  t.Add(1, &a);
  t.Add(33, &a);
  t.Add(65, &a);                              // chain of bucket 1: 65, 33, 1
  void *v = nullptr;
  t.Lookup(1, v);
  EXPECT_EQ(t.Misses(), 2u);
  t.Lookup(65, v);
  EXPECT_EQ(t.Misses(), 0u);
}

}  // namespace
