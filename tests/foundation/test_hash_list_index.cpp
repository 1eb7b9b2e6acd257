// The hash list's index: look-ups and deletions through it give what the
// bucket walks give, and the buckets keep their order.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <utility>
#include <vector>

#include "VRX_HashList.h"
#include "foundation_test_support.h"

namespace {

// An id like the record identifiers: a number and a node compared, two
// bytes of padding that are not.
struct Id {
  U32 number;
  U16 node;
  U16 padding;
};

S32 IdCmp(const void *a, const void *b, U32) {
  const Id *x = static_cast<const Id *>(a);
  const Id *y = static_cast<const Id *>(b);
  if (x->number != y->number) return x->number < y->number ? -1 : 1;
  return x->node == y->node ? 0 : (x->node < y->node ? -1 : 1);
}

U32 IdHash(const void *id) { return static_cast<const Id *>(id)->number; }

Id MakeId(U32 number, U16 node = 1, U16 padding = 0) {
  Id id;
  memset(&id, 0, sizeof id);
  id.number = number;
  id.node = node;
  id.padding = padding;
  return id;
}

typedef std::vector<std::pair<U32, U32>> Walk;   // (number, data) in order

Walk AllBuckets(VRX_HashList &h) {
  Walk w;
  Id id;
  U32 data = 0;
  for (ERRCODE rc = h.GetFirst(&id, &data); rc == MV_OK; rc = h.GetNext(&id, &data))
    w.push_back({id.number, data});
  return w;
}

Walk OneBucket(VRX_HashList &h, U32 key) {
  Walk w;
  Id id;
  U32 data = 0;
  for (ERRCODE rc = h.GetFirst(key, &id, &data); rc == MV_OK; rc = h.GetNext(key, &id, &data))
    w.push_back({id.number, data});
  return w;
}

// The same id compare with and without the hash: the first list is
// indexed, the second walks its buckets.
struct Pair {
  VRX_HashList indexed, walked;
  Pair() {
    indexed.Initialize(sizeof(Id), sizeof(U32), 0, IdCmp, nullptr, IdHash);
    walked.Initialize(sizeof(Id), sizeof(U32), 0, IdCmp, nullptr);
  }
};

TEST(HashListIndex, WhichListsAreIndexed) {
  struct Case {
    const char *name;
    MV_LISTFLAG flags;
    bool compare, hash, indexed;
  } cases[] = {
      {"plain, compare and hash", 0, true, true, true},
      {"plain, bytes compared", MV_LIST_PLAIN, false, false, true},
      {"unique, compare and hash", MV_LIST_UNIQUE, true, true, true},
      {"compare without a hash", 0, true, false, false},
      {"sorted", MV_LIST_SORTED, true, true, false},
      {"self-organising", MV_LIST_PRIORITY, true, true, false},
      {"text ids", MV_LIST_STRING_ID, false, false, false},
  };
  for (const Case &c : cases) {
    VRX_HashList h;
    h.Initialize(sizeof(Id), sizeof(U32), c.flags, c.compare ? IdCmp : nullptr, nullptr,
                 c.hash ? IdHash : nullptr);
    EXPECT_EQ(h.IsIndexed(), c.indexed) << c.name;
  }
}

TEST(HashListIndex, IdsEqualByTheirCompareAreFoundWhateverTheirPadding) {
  RecordingHooks hooks;
  VRX_HashList h;
  h.Initialize(sizeof(Id), sizeof(U32), 0, IdCmp, nullptr, IdHash);
  ASSERT_TRUE(h.IsIndexed());
  Id stored = MakeId(4711, 3, 0xabcd);
  U32 data = 17, out = 0;
  ASSERT_EQ(h.Add(4711, &stored, &data), MV_OK);
  Id asked = MakeId(4711, 3, 0x1234);
  EXPECT_EQ(h.Get(4711, &asked, &out), MV_OK);
  EXPECT_EQ(out, 17u);
  Id otherNode = MakeId(4711, 4);
  EXPECT_EQ(h.Get(4711, &otherNode, &out), MV_LIST_ENOT_FOUND);
  EXPECT_EQ(h.Delete(4711, &asked, nullptr), MV_OK);
  EXPECT_EQ(h.Get(4711, &stored, &out), MV_LIST_ENOT_FOUND);
  EXPECT_FALSE(h.HasBucket(4711));
  EXPECT_TRUE(hooks.alerts.empty());
}

TEST(HashListIndex, TheNewestOfEqualIdsIsFoundFirstAsInTheBucket) {
  Pair p;
  Id id = MakeId(7);
  for (U32 data : {1u, 2u, 3u}) {
    p.indexed.Add(7, &id, &data);
    p.walked.Add(7, &id, &data);
  }
  U32 a = 0, b = 0;
  EXPECT_EQ(p.indexed.Get(7, &id, &a), MV_OK);
  EXPECT_EQ(p.walked.Get(7, &id, &b), MV_OK);
  EXPECT_EQ(a, 3u);
  EXPECT_EQ(a, b);
  // Deleting by id and data takes that one only; by id alone, every one.
  U32 two = 2;
  EXPECT_EQ(p.indexed.Delete(7, &id, &two), MV_OK);
  EXPECT_EQ(OneBucket(p.indexed, 7), (Walk{{7, 3}, {7, 1}}));
  EXPECT_EQ(p.indexed.Delete(7, &id, nullptr), MV_OK);
  EXPECT_EQ(p.indexed.Get(7, &id, &a), MV_LIST_ENOT_FOUND);
  U32 n = 5;
  p.indexed.GetElemNum(&n);
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(p.indexed.IsIndexed());
}

// A long random run of adds, deletes, deletions of the current element and
// look-ups: the indexed list answers every call as the walked one does, and
// both walk the same elements in the same order. Equal ids carry different
// data, so the index never meets copies it cannot tell apart.
TEST(HashListIndex, AgreesWithTheBucketWalksOverARandomRun) {
  RecordingHooks hooks;
  Pair p;
  srand(51);
  const U32 kIds = 400;
  U32 adds = 0;
  for (int step = 0; step < 20000; step++) {
    const int what = rand() % 10;
    Id id = MakeId(static_cast<U32>(rand()) % kIds, static_cast<U16>(rand() % 2), static_cast<U16>(rand()));
    const U32 key = id.number * 7u;   // a key made from the id, as the callers make theirs
    U32 data = what < 4 ? adds++ : static_cast<U32>(rand()) % (adds + 1);
    if (what < 4) {
      ASSERT_EQ(p.indexed.Add(key, &id, &data), p.walked.Add(key, &id, &data)) << step;
    } else if (what < 6) {
      const void *d = what == 4 ? &data : nullptr;
      ASSERT_EQ(p.indexed.Delete(key, &id, d), p.walked.Delete(key, &id, d)) << step;
    } else if (what == 6) {
      // Walk one bucket a few steps in both, then delete where they stand.
      Id a, b;
      U32 da = 0, db = 0;
      ERRCODE ra = p.indexed.GetFirst(key, &a, &da), rb = p.walked.GetFirst(key, &b, &db);
      for (int k = rand() % 3; k > 0 && ra == MV_OK; k--) {
        ra = p.indexed.GetNext(key, &a, &da);
        rb = p.walked.GetNext(key, &b, &db);
      }
      ASSERT_EQ(ra, rb) << step;
      if (ra == MV_OK) {
        ASSERT_EQ(IdCmp(&a, &b, 0), 0) << step;
        ASSERT_EQ(da, db) << step;
      }
      ASSERT_EQ(p.indexed.DeleteCurrent(), p.walked.DeleteCurrent()) << step;
    } else {
      U32 a = 99, b = 99;
      ASSERT_EQ(p.indexed.Get(key, &id, &a), p.walked.Get(key, &id, &b)) << step;
      ASSERT_EQ(a, b) << step;
    }
    if (step % 1000 == 0) {
      ASSERT_EQ(AllBuckets(p.indexed), AllBuckets(p.walked)) << step;
    }
  }
  EXPECT_TRUE(p.indexed.IsIndexed());
  EXPECT_EQ(AllBuckets(p.indexed), AllBuckets(p.walked));
  U32 a = 0, b = 0;
  p.indexed.GetElemNum(&a);
  p.walked.GetElemNum(&b);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(hooks.alerts.empty());
}

TEST(HashListIndex, DeletingOneOfTwoIdenticalCopiesByEnumerationStaysCorrect) {
  Pair p;
  Id id = MakeId(12);
  U32 data = 5;
  for (VRX_HashList *h : {&p.indexed, &p.walked}) {
    h->Add(12, &id, &data);
    h->Add(12, &id, &data);
    Id out;
    U32 d = 0;
    ASSERT_EQ(h->GetFirst(12, &out, &d), MV_OK);
    EXPECT_EQ(h->DeleteCurrent(), MV_OK);
  }
  // The index cannot tell the copies apart: it gives up, the list goes on.
  EXPECT_FALSE(p.indexed.IsIndexed());
  U32 a = 0, b = 0;
  EXPECT_EQ(p.indexed.Get(12, &id, &a), MV_OK);
  EXPECT_EQ(p.walked.Get(12, &id, &b), MV_OK);
  EXPECT_EQ(a, b);
  EXPECT_EQ(AllBuckets(p.indexed), AllBuckets(p.walked));
}

TEST(HashListIndex, DeleteAllEmptiesTheIndex) {
  VRX_HashList h;
  h.Initialize(sizeof(Id), sizeof(U32), 0, IdCmp, nullptr, IdHash);
  for (U32 n = 0; n < 200; n++) {
    Id id = MakeId(n);
    h.Add(n, &id, &n);
  }
  h.DeleteAll();
  Id id = MakeId(3);
  U32 out = 0;
  EXPECT_EQ(h.Get(3, &id, &out), MV_LIST_ENOT_FOUND);
  U32 data = 8;
  ASSERT_EQ(h.Add(3, &id, &data), MV_OK);
  EXPECT_EQ(h.Get(3, &id, &out), MV_OK);
  EXPECT_EQ(out, 8u);
  EXPECT_TRUE(h.IsIndexed());
}

}  // namespace

namespace {

// A prefetch asks the processor only: on a list with no table yet, an
// unindexed one and a full one, before and after deletions, nothing that
// a walk or a look-up sees changes.
TEST(HashListIndex, PrefetchChangesNothing) {
  Pair p;
  Id id = MakeId(7);
  p.indexed.Prefetch(7, &id);   // no cells yet
  p.walked.Prefetch(7, &id);    // no index
  for (U32 n = 0; n < 300; n++) {
    Id a = MakeId(n);
    p.indexed.Prefetch(n, &a);
    ASSERT_EQ(p.indexed.Add(n, &a, &n), MV_OK);
    ASSERT_EQ(p.walked.Add(n, &a, &n), MV_OK);
  }
  for (U32 n = 0; n < 300; n += 3) {
    Id a = MakeId(n);
    ASSERT_EQ(p.indexed.Delete(n, &a, &n), MV_OK);
    ASSERT_EQ(p.walked.Delete(n, &a, &n), MV_OK);
    p.indexed.Prefetch(n, &a);
  }
  EXPECT_EQ(AllBuckets(p.indexed), AllBuckets(p.walked));
  for (U32 n = 0; n < 300; n++) {
    Id a = MakeId(n);
    U32 x = 0, y = 0;
    p.indexed.Prefetch(n, &a);
    EXPECT_EQ(p.indexed.Get(n, &a, &x), p.walked.Get(n, &a, &y)) << n;
    EXPECT_EQ(x, y) << n;
  }
  EXPECT_TRUE(p.indexed.IsIndexed());
}

}  // namespace

namespace {

// A list of pointers, as the item cache keeps its records: a reservation
// into an empty table, over a table holding ids and smaller than it already
// is leaves the walks and the look-ups as the unindexed twin gives them,
// copies of one id among them.
TEST(HashListIndex, AReservationChangesNothingAWalkOrALookUpSees) {
  std::vector<U32> records(600);
  VRX_HashList indexed, walked;
  indexed.Initialize(sizeof(Id), sizeof(U32 *), 0, IdCmp, nullptr, IdHash);
  walked.Initialize(sizeof(Id), sizeof(U32 *), 0, IdCmp, nullptr);
  auto both = [&](U32 n, U32 *held) {
    Id a = MakeId(n);
    ASSERT_EQ(indexed.Add(n, &a, &held), MV_OK);
    ASSERT_EQ(walked.Add(n, &a, &held), MV_OK);
  };
  indexed.Reserve(100);
  for (U32 n = 0; n < 150; n++) both(n, &records[n]);
  indexed.Reserve(500);                  // rebuilt with 150 ids in it
  for (U32 n = 150; n < 600; n++) both(n, n % 50 ? &records[n] : nullptr);
  indexed.Reserve(10);                   // already larger: nothing
  for (U32 n = 0; n < 600; n += 7) both(n, &records[(n * 3) % 600]);   // copies of an id
  for (U32 n = 0; n < 600; n += 11) {
    Id a = MakeId(n);
    U32 *held = nullptr;
    ASSERT_EQ(walked.Get(n, &a, &held), MV_OK);
    ASSERT_EQ(indexed.Delete(n, &a, &held), MV_OK);
    ASSERT_EQ(walked.Delete(n, &a, &held), MV_OK);
  }
  auto walk = [](VRX_HashList &h) {
    std::vector<std::pair<U32, U32 *>> w;
    Id id;
    U32 *held = nullptr;
    for (ERRCODE rc = h.GetFirst(&id, &held); rc == MV_OK; rc = h.GetNext(&id, &held)) w.push_back({id.number, held});
    return w;
  };
  EXPECT_EQ(walk(indexed), walk(walked));
  for (U32 n = 0; n < 610; n++) {
    Id a = MakeId(n);
    U32 *x = nullptr, *y = nullptr;
    EXPECT_EQ(indexed.Get(n, &a, &x), walked.Get(n, &a, &y)) << n;
    EXPECT_EQ(x, y) << n;
  }
  U32 count = 0, twin = 0;
  indexed.GetElemNum(&count);
  walked.GetElemNum(&twin);
  EXPECT_EQ(count, twin);
  EXPECT_TRUE(indexed.IsIndexed());
  walked.Reserve(1000);                  // no index: nothing
  EXPECT_FALSE(walked.IsIndexed());
}

}  // namespace
