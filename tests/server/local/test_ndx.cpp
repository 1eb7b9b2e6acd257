/* Index engine: file bytes, open checks, index creation rules, and entry
** operations checked against a model over many splits and merges. */
#include "local_test_support.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string.h>

#include "vrxndx.h"

namespace {

void Be32At(U8 *p, U32 v)
{
  p[0] = (U8)(v >> 24); p[1] = (U8)(v >> 16); p[2] = (U8)(v >> 8); p[3] = (U8)v;
}

class NdxTest : public ::testing::Test {
protected:
  /* the sizes given are kept, so that small caches reuse their entries */
  void SetUp() override
  {
    path = dir.file("OfflineIndex");
    savedMin = VRX_NdxNodeCacheMinGet();
    VRX_NdxNodeCacheMinSet(0);
  }
  void TearDown() override
  {
    if (h) VRX_NdxFileClose(&h, 0);
    VRX_NdxNodeCacheMinSet(savedMin);
  }
  U32 savedMin = 0;
  void CreateOpen(U32 flags = 0, U32 nh = 20, U32 nn = 150)
  {
    ASSERT_EQ(VRX_NdxFileCreate(path.c_str()), 0u);
    ASSERT_EQ(VRX_NdxFileOpen(&h, flags, path.c_str(), nh, nn), 0u);
  }
  TempDir dir;
  std::string path;
  HNDXFILE h = nullptr;
};

TEST_F(NdxTest, NewFileIsTheBookkeepingNodeAndAnEmptyReservedLeaf)
{
  ASSERT_EQ(VRX_NdxFileCreate(path.c_str()), 0u);
  std::vector<U8> b = ReadAll(path);
  ASSERT_EQ(b.size(), 4096u);

  std::vector<U8> want(4096, 0);
  // bookkeeping node: free list 0, magic, reserved header, maximum 90, 0 in use
  PutBe32(want, 24, 0);
  PutBe32(want, 28, 0xA1B2C3D4);
  const U8 reserved[36] = {0, 0, 0, 0,  0x1F, 0xF0,  0, 41,  0, 4,  0, 36,  0, 40,
                           0, 47,  0, 43,  0, 11,  1, 1, 1, 1,
                           0, 0, 0x08, 0,  0, 0, 0x08, 0,  0, 0, 0x08, 0};
  memcpy(&want[32], reserved, 36);
  PutBe32(want, 68, 90);
  PutBe16(want, 72, 0);
  // leaf at 2048: links 0, level 0, two entries, directory 118 + 41 i
  PutBe16(want, 2048 + 22, 2);
  for (U32 i = 0; i < 47; i++) PutBe16(want, 2048 + 24 + 2 * i, (U16)(118 + 41 * i));
  for (U32 i = 0; i < 41; i++) want[2048 + 159 + i] = 0xFF;   // high sentinel, slot 1
  EXPECT_EQ(b, want);
}

TEST_F(NdxTest, OpenRefusesFilesThatAreNoIndexFile)
{
  struct Case { const char *name; size_t size; bool badMagic; ERRCODE code; };
  const Case cases[] = {
    {"empty", 0, false, 92140},
    {"one node", 2048, false, 92141},
    {"not a multiple", 5000, false, 92142},
    {"wrong magic", 4096, true, 92119},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<U8> bytes(c.size, 0);
    if (!c.badMagic && c.size >= 32) PutBe32(bytes, 28, 0xA1B2C3D4);
    WriteAll(path, bytes);
    HNDXFILE x = reinterpret_cast<HNDXFILE>(1);
    EXPECT_EQ(VRX_NdxFileOpen(&x, 0, path.c_str(), 5, 15), c.code);
    EXPECT_EQ(x, nullptr);
  }
  HNDXFILE x = nullptr;
  EXPECT_EQ(VRX_NdxFileOpen(&x, 0, dir.file("missing").c_str(), 5, 15), 91919u);
}

TEST_F(NdxTest, CreateChecksLengthsAndOptions)
{
  CreateOpen();
  struct Case { const char *name; U16 k; U16 d; U8 o1; U8 o2; ERRCODE code; };
  const Case cases[] = {
    {"largest", 70, 60, 1, 1, 0},
    {"key 71", 71, 0, 1, 1, 91911},
    {"key 0", 0, 0, 1, 1, 91922},
    {"data 61", 4, 61, 1, 1, 92115},
    {"options 1 2", 4, 4, 1, 2, 0},
    {"options 2 1", 4, 4, 2, 1, 0},
    {"options 2 2", 4, 4, 2, 2, 92135},
    {"option 3", 4, 4, 3, 1, 91924},
    {"second option 3", 4, 4, 1, 3, 92134},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U16 num = 99;
    EXPECT_EQ(VRX_NdxCreate(h, 0, c.k, 1, c.o1, c.d, 1, c.o2, &num), c.code);
    if (c.code) {
      EXPECT_EQ(num, 0);
    }
  }
  U16 k = 0, d = 0;
  ASSERT_EQ(VRX_NdxInfoGet(h, 1, &k, nullptr, nullptr, &d, nullptr, nullptr), 0u);
  EXPECT_EQ(k, 70);
  EXPECT_EQ(d, 60);
}

TEST_F(NdxTest, NumbersOfDestroyedIndexesAreReusedAndTheirNodesToo)
{
  CreateOpen();
  for (int i = 1; i <= 5; i++) {
    U16 n = 0;
    ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &n), 0u);
    EXPECT_EQ(n, i);
  }
  U32 before = 0;
  ASSERT_EQ(VRX_NdxFileSizeGet(h, &before), 0u);
  ASSERT_EQ(VRX_NdxDestroy(h, 3), 0u);
  EXPECT_EQ(VRX_NdxOpen(h, 3), 92158u);
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &n), 0u);
  EXPECT_EQ(n, 3);
  U32 after = 0;
  ASSERT_EQ(VRX_NdxFileSizeGet(h, &after), 0u);
  EXPECT_EQ(after, before);   // the destroyed index's leaf was taken again
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &n), 0u);
  EXPECT_EQ(n, 6);
  U32 count = 9;
  ASSERT_EQ(VRX_NdxOpen(h, 3), 0u);
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, 0u);
}

TEST_F(NdxTest, ADestroyedIndexStaysGoneThoughOtherHeadersAreRewritten)
{
  CreateOpen();
  U16 kept = 0, gone = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &kept), 0u);
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &gone), 0u);
  ASSERT_EQ(VRX_NdxOpen(h, gone), 0u);
  ASSERT_EQ(VRX_NdxOpen(h, kept), 0u);   /* both known to the handle */
  ASSERT_EQ(VRX_NdxDestroy(h, gone), 0u);
  /* many entries: splits rewrite the kept index's header in the reserved one */
  ASSERT_EQ(VRX_NdxOpen(h, kept), 0u);
  for (U32 i = 0; i < 3000; i++) {
    U8 key[4], data[4] = {0, 0, 0, 1};
    Be32At(key, i * 2654435761u);
    ASSERT_EQ(VRX_NdxAdd(h, key, data), 0u) << i;
  }
  EXPECT_EQ(VRX_NdxOpen(h, gone), 92158u);
  ASSERT_EQ(VRX_NdxOpen(h, kept), 0u);
  U32 count = 0;
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, 3000u);
}

TEST_F(NdxTest, ALookUpAskedAgainSeesEveryWriteBetween)
{
  /* look-ups are remembered while their index is unchanged: each kind of
  ** change in between, for many keys at once */
  CreateOpen();
  U16 a = 0, b = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &a), 0u);
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &b), 0u);
  auto key = [](U32 i) {
    std::array<U8, 4> k;
    Be32At(k.data(), i * 40503u + 7u);
    return k;
  };
  auto found = [&](U16 number, U32 i, U32 *data = nullptr) {
    EXPECT_EQ(VRX_NdxOpen(h, number), 0u);
    U8 d[4] = {0, 0, 0, 0};
    U32 f = 9, atEnd = 9;
    EXPECT_EQ(VRX_NdxGet(h, key(i).data(), d, sizeof d, &f, &atEnd), 0u);
    if (data) *data = ((U32)d[0] << 24) | ((U32)d[1] << 16) | ((U32)d[2] << 8) | d[3];
    return f;
  };
  const U32 kKeys = 1000;   /* more than the look-ups remembered */
  for (U32 i = 0; i < kKeys; i++) EXPECT_EQ(found(a, i), 0u) << i;
  ASSERT_EQ(VRX_NdxOpen(h, a), 0u);
  for (U32 i = 0; i < kKeys; i += 2) {
    U8 d[4] = {0, 0, 0, 5};
    ASSERT_EQ(VRX_NdxAdd(h, key(i).data(), d), 0u);
  }
  for (U32 i = 0; i < kKeys; i++) EXPECT_EQ(found(a, i), i % 2 == 0 ? 1u : 0u) << "added " << i;
  for (U32 i = 0; i < kKeys; i++) EXPECT_EQ(found(b, i), 0u) << "the other index " << i;
  ASSERT_EQ(VRX_NdxOpen(h, a), 0u);
  for (U32 i = 0; i < kKeys; i += 4) {
    U8 d[4] = {0, 0, 0, 5};
    U32 deleted = 0;
    ASSERT_EQ(VRX_NdxDelete(h, key(i).data(), d, &deleted), 0u);
    ASSERT_EQ(deleted, 1u);
  }
  for (U32 i = 0; i < kKeys; i++) EXPECT_EQ(found(a, i), i % 4 == 2 ? 1u : 0u) << "deleted " << i;
  /* the number of a destroyed index comes back for a new one */
  ASSERT_EQ(VRX_NdxDestroy(h, a), 0u);
  U16 again = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &again), 0u);
  ASSERT_EQ(again, a);
  ASSERT_EQ(VRX_NdxOpen(h, a), 0u);
  U8 d[4] = {0, 0, 0, 9};
  ASSERT_EQ(VRX_NdxAdd(h, key(3).data(), d), 0u);
  for (U32 i = 0; i < kKeys; i++) {
    U32 data = 0;
    EXPECT_EQ(found(a, i, &data), i == 3 ? 1u : 0u) << "new index " << i;
    if (i == 3) {
      EXPECT_EQ(data, 9u);
    }
  }
}

TEST_F(NdxTest, OpenAndMaximumRanges)
{
  CreateOpen();
  EXPECT_EQ(VRX_NdxOpen(h, 8176), 92151u);
  EXPECT_EQ(VRX_NdxOpen(h, 0), 92151u);
  EXPECT_EQ(VRX_NdxOpen(h, 7), 92158u);
  EXPECT_EQ(VRX_NdxFileSetMaxNdx(h, 8176), 92155u);
  EXPECT_EQ(VRX_NdxFileSetMaxNdx(h, 1), 0u);
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 1, 0, 0, 1, &n), 0u);
  EXPECT_EQ(VRX_NdxCreate(h, 0, 4, 1, 1, 0, 0, 1, &n), 92104u);
  EXPECT_EQ(VRX_NdxFileSetMaxNdx(h, 0), 92155u);
  U32 inUse = 0, max = 0;
  ASSERT_EQ(VRX_NdxFileInfoGet(h, &inUse, &max), 0u);
  EXPECT_EQ(inUse, 1u);
  EXPECT_EQ(max, 1u);
}

TEST_F(NdxTest, EmptyIndexReportsTheEnd)
{
  CreateOpen();
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &n), 0u);
  U32 count = 7, atEnd = 0, found = 1;
  EXPECT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, 0u);
  U8 key[4], data[4];
  EXPECT_EQ(VRX_NdxFindFirstKey(h, key, 4, data, 4, &atEnd), 0u);
  EXPECT_EQ(atEnd, 1u);
  ASSERT_EQ(VRX_NdxGet(h, "abcd", data, 4, &found, &atEnd), 0u);
  EXPECT_EQ(found, 0u);
  EXPECT_EQ(atEnd, 1u);
  EXPECT_EQ(memcmp(data, "\xFF\xFF\xFF\xFF", 4), 0);
  EXPECT_EQ(VRX_NdxGet(h, "abcd", data, 3, &found, &atEnd), 92121u);
}

TEST_F(NdxTest, DataOrdersDuplicatesAndKindZeroKeepsOnePerKey)
{
  CreateOpen();
  U16 dup = 0, once = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 2, 1, 2, 2, 1, 1, &dup), 0u);
  ASSERT_EQ(VRX_NdxAdd(h, "kk", "\x00\x09"), 0u);
  ASSERT_EQ(VRX_NdxAdd(h, "kk", "\x00\x03"), 0u);
  ASSERT_EQ(VRX_NdxAdd(h, "kk", "\x00\x03"), 0u);   // the same entry: stored once
  ASSERT_EQ(VRX_NdxAdd(h, "kl", "\x00\x01"), 0u);
  U32 count = 0, found = 0, atEnd = 0;
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, 3u);
  U8 key[2], data[2];
  ASSERT_EQ(VRX_NdxGet(h, "kk", data, 2, &found, &atEnd), 0u);
  EXPECT_EQ(found, 1u);
  EXPECT_EQ(data[1], 3);
  ASSERT_EQ(VRX_NdxNextKey(h, key, 2, data, 2, &atEnd), 0u);
  EXPECT_EQ(memcmp(key, "kk", 2), 0);
  EXPECT_EQ(data[1], 9);
  U8 cur[2], curData[2];
  ASSERT_EQ(VRX_NdxGetCurrent(h, dup, cur, 2, curData, 2), 0u);
  EXPECT_EQ(memcmp(cur, "kk", 2), 0);
  EXPECT_EQ(curData[1], 9);
  ASSERT_EQ(VRX_NdxNextKey(h, key, 2, data, 2, &atEnd), 0u);
  EXPECT_EQ(memcmp(key, "kl", 2), 0);
  ASSERT_EQ(VRX_NdxNextKey(h, key, 2, data, 2, &atEnd), 0u);
  EXPECT_EQ(atEnd, 1u);
  EXPECT_EQ(VRX_NdxGetCurrent(h, (U16)(dup + 1), cur, 2, nullptr, 0), 92156u);

  ASSERT_EQ(VRX_NdxCreate(h, 0, 2, 1, 1, 2, 0, 1, &once), 0u);
  ASSERT_EQ(VRX_NdxAdd(h, "kk", "\x00\x01"), 0u);
  ASSERT_EQ(VRX_NdxAdd(h, "kk", "\x00\x02"), 0u);
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, 1u);
  ASSERT_EQ(VRX_NdxGet(h, "kk", data, 2, &found, &atEnd), 0u);
  EXPECT_EQ(data[1], 1);
}

TEST_F(NdxTest, CaseBlindKeysCompareEqual)
{
  CreateOpen();
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 8, 3, 2, 2, 1, 1, &n), 0u);
  char smith[8] = "Smith", lower[8] = "smith";
  ASSERT_EQ(VRX_NdxAdd(h, smith, "\x00\x01"), 0u);
  ASSERT_EQ(VRX_NdxAdd(h, lower, "\x00\x01"), 0u);   // equal entry: nothing stored
  U32 count = 0, deleted = 0;
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, 1u);
  ASSERT_EQ(VRX_NdxDelete(h, lower, "\x00\x02", &deleted), 0u);
  EXPECT_EQ(deleted, 0u);
  ASSERT_EQ(VRX_NdxDelete(h, lower, "\x00\x01", &deleted), 0u);
  EXPECT_EQ(deleted, 1u);
}

/* Big keys make small nodes: capacity 15 per leaf, so a few thousand entries
** build a tree of several levels; deleting them again merges it back. */
struct Model {
  static void Key(U32 v, U8 *key)
  {
    memset(key, 0, 70);
    key[0] = (U8)(v >> 24); key[1] = (U8)(v >> 16); key[2] = (U8)(v >> 8); key[3] = (U8)v;
    key[69] = (U8)v;
  }
};

void CheckWalk(HNDXFILE h, const std::set<U32> &model)
{
  U8 key[70], data[60];
  U32 atEnd = 0;
  ASSERT_EQ(VRX_NdxFindFirstKey(h, key, 70, data, 60, &atEnd), 0u);
  auto it = model.begin();
  while (!atEnd) {
    ASSERT_NE(it, model.end());
    U32 v = ((U32)key[0] << 24) | ((U32)key[1] << 16) | ((U32)key[2] << 8) | key[3];
    ASSERT_EQ(v, *it);
    ASSERT_EQ(data[0], (U8)v);
    ++it;
    ASSERT_EQ(VRX_NdxNextKey(h, key, 70, data, 60, &atEnd), 0u);
  }
  EXPECT_EQ(it, model.end());
  U32 count = 0;
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, model.size());
}

void BuildAndShrink(HNDXFILE h, U32 total)
{
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 70, 1, 2, 60, 1, 1, &n), 0u);
  std::set<U32> model;
  U8 key[70], data[60];
  memset(data, 0, sizeof data);
  for (U32 i = 0; i < total; i++) {
    U32 v = (i * 7919u) % 100003u;
    Model::Key(v, key);
    data[0] = (U8)v;
    ASSERT_EQ(VRX_NdxAdd(h, key, data), 0u);
    model.insert(v);
  }
  CheckWalk(h, model);
  // delete every other value, then the rest, checking as we go
  std::vector<U32> values(model.begin(), model.end());
  for (size_t i = 0; i < values.size(); i += 2) {
    Model::Key(values[i], key);
    data[0] = (U8)values[i];
    U32 deleted = 0;
    ASSERT_EQ(VRX_NdxDelete(h, key, data, &deleted), 0u);
    ASSERT_EQ(deleted, 1u);
    model.erase(values[i]);
  }
  CheckWalk(h, model);
  for (size_t i = 1; i < values.size(); i += 2) {
    Model::Key(values[i], key);
    data[0] = (U8)values[i];
    U32 deleted = 0;
    ASSERT_EQ(VRX_NdxDelete(h, key, data, &deleted), 0u);
    ASSERT_EQ(deleted, 1u);
    model.erase(values[i]);
  }
  CheckWalk(h, model);
}

TEST_F(NdxTest, ManyEntriesSplitAndMergeAndReadBackInOrder)
{
  CreateOpen();
  BuildAndShrink(h, 3000);
  // the freed nodes are reused: growing again does not grow the file much
  U32 size1 = 0, size2 = 0;
  ASSERT_EQ(VRX_NdxFileSizeGet(h, &size1), 0u);
  BuildAndShrink(h, 3000);
  ASSERT_EQ(VRX_NdxFileSizeGet(h, &size2), 0u);
  EXPECT_LE(size2, size1 + 2 * 2048u);
}

TEST_F(NdxTest, DelayedWritesReadBackIdenticallyAfterClose)
{
  CreateOpen(NDX_OPEN_DELAYED, 5, 15);
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 70, 1, 2, 60, 1, 1, &n), 0u);
  std::set<U32> model;
  U8 key[70], data[60] = {0};
  for (U32 v = 0; v < 2000; v++) {
    Model::Key(v * 3, key);
    data[0] = (U8)(v * 3);
    ASSERT_EQ(VRX_NdxAdd(h, key, data), 0u);
    model.insert(v * 3);
  }
  ASSERT_EQ(VRX_NdxFileClose(&h, 0), 0u);
  EXPECT_EQ(h, nullptr);
  ASSERT_EQ(VRX_NdxFileOpen(&h, 0, path.c_str(), 5, 15), 0u);
  ASSERT_EQ(VRX_NdxOpen(h, n), 0u);
  CheckWalk(h, model);
}

TEST_F(NdxTest, ReadingWhileDeletingEachEntryVisitsEveryEntryOnce)
{
  CreateOpen();
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 70, 1, 2, 60, 1, 1, &n), 0u);
  U8 key[70], data[60] = {0};
  for (U32 v = 0; v < 500; v++) {
    Model::Key(v, key);
    data[0] = (U8)v;
    ASSERT_EQ(VRX_NdxAdd(h, key, data), 0u);
  }
  U32 atEnd = 0, seen = 0;
  ASSERT_EQ(VRX_NdxFindFirstKey(h, key, 70, data, 60, &atEnd), 0u);
  while (!atEnd) {
    U32 deleted = 0;
    ASSERT_EQ(VRX_NdxDelete(h, key, data, &deleted), 0u);
    ASSERT_EQ(deleted, 1u);
    seen++;
    ASSERT_EQ(VRX_NdxNextKey(h, key, 70, data, 60, &atEnd), 0u);
  }
  EXPECT_EQ(seen, 500u);
  U32 count = 1;
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, 0u);
}

TEST_F(NdxTest, DeleteByKeyRemovesEveryEntryOfTheKey)
{
  CreateOpen();
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 2, 1, 2, 2, 1, 1, &n), 0u);
  for (U8 i = 0; i < 40; i++) {
    U8 d[2] = {0, i};
    ASSERT_EQ(VRX_NdxAdd(h, "aa", d), 0u);
    ASSERT_EQ(VRX_NdxAdd(h, "ab", d), 0u);
  }
  U32 count = 0;
  ASSERT_EQ(VRX_NdxDeleteByKey(h, "aa", &count), 0u);
  EXPECT_EQ(count, 40u);
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &count), 0u);
  EXPECT_EQ(count, 40u);
}

}  // namespace

namespace {

std::vector<U8> Entry(U32 v)
{
  std::vector<U8> e(131, 0);
  e[0] = 1;
  e[1] = (U8)(v >> 24); e[2] = (U8)(v >> 16); e[3] = (U8)(v >> 8); e[4] = (U8)v;
  e[70] = (U8)v;
  e[71] = (U8)v;   // first data byte
  return e;
}

TEST_F(NdxTest, AFullLeafSplitsInHalfUnderANewRoot)
{
  CreateOpen();
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 70, 1, 2, 60, 1, 1, &n), 0u);   // E 131: 15 per leaf
  for (U32 v = 1; v <= 14; v++) {
    std::vector<U8> e = Entry(v);
    ASSERT_EQ(VRX_NdxAdd(h, &e[1], &e[71]), 0u);
  }
  ASSERT_EQ(VRX_NdxFileClose(&h, 0), 0u);
  std::vector<U8> b = ReadAll(path);
  ASSERT_EQ(b.size(), 5u * 2048);
  auto slot = [&](size_t node, U32 i) { return node + Be16(b, node + 24 + 2 * i); };
  const size_t left = 4096, right = 6144, root = 8192;
  // left leaf: the low sentinel and 1..6
  EXPECT_EQ(Be32(b, left + 4), right);
  EXPECT_EQ(Be32(b, left + 8), right);
  EXPECT_EQ(Be32(b, left + 12), 0u);
  EXPECT_EQ(b[left + 20], 0);
  EXPECT_EQ(Be16(b, left + 22), 7);
  // right leaf: 7..13, the high sentinel, then 14 placed after the split
  EXPECT_EQ(Be32(b, right + 0), left);
  EXPECT_EQ(Be32(b, right + 12), left);
  EXPECT_EQ(Be32(b, right + 8), 0u);
  EXPECT_EQ(Be16(b, right + 22), 9);
  std::vector<U8> seven = Entry(7);
  EXPECT_EQ(std::vector<U8>(b.begin() + slot(right, 0), b.begin() + slot(right, 0) + 131), seven);
  // root: a branch whose leftmost child is the left leaf, one separator (7) to the right leaf
  EXPECT_EQ(b[root + 20], 1);
  EXPECT_EQ(Be16(b, root + 22), 1);
  EXPECT_EQ(Be32(b, root + 16), left);
  EXPECT_EQ(std::vector<U8>(b.begin() + slot(root, 0), b.begin() + slot(root, 0) + 131), seven);
  EXPECT_EQ(Be32(b, slot(root, 0) + 131), right);
}

/* The header of an index lies in the reserved index as flag 1, state 1, the
** index's number and the 36 header bytes. Rewritten on each split, it keeps
** its slot of the reserved leaf; with more indexes than one reserved leaf
** holds it still reads back as last written. */
TEST_F(NdxTest, SplitsRewriteTheHeaderEntryInItsSlotOfTheReservedIndex)
{
  struct Case { U32 indexes; bool bytes; };
  for (const Case c : {Case{1, true}, Case{60, false}}) {
    SCOPED_TRACE(c.indexes);
    if (h) { ASSERT_EQ(VRX_NdxFileClose(&h, 0), 0u); }
    unlink(path.c_str());
    CreateOpen(0, 20, 150);
    U16 n = 0;
    for (U32 i = 0; i < c.indexes; i++) ASSERT_EQ(VRX_NdxCreate(h, 0, 70, 1, 2, 60, 1, 1, &n), 0u);
    for (U32 v = 1; v <= 14; v++) {
      std::vector<U8> e = Entry(v);
      ASSERT_EQ(VRX_NdxAdd(h, &e[1], &e[71]), 0u);
    }
    ASSERT_EQ(VRX_NdxFileClose(&h, 0), 0u);
    ASSERT_EQ(VRX_NdxFileOpen(&h, 0, path.c_str(), 20, 150), 0u);
    ASSERT_EQ(VRX_NdxOpen(h, n), 0u);
    for (U32 v = 1; v <= 14; v++) {
      std::vector<U8> e = Entry(v);
      U8 data[60];
      U32 found = 0;
      ASSERT_EQ(VRX_NdxGet(h, &e[1], data, 60, &found, nullptr), 0u);
      EXPECT_EQ(found, 1u) << v;
    }
    if (!c.bytes) continue;
    std::vector<U8> b = ReadAll(path);
    ASSERT_EQ(b.size(), 5u * 2048);
    // reserved leaf: low sentinel, the header entry in the slot first taken, high sentinel
    const size_t res = 2048;
    EXPECT_EQ(Be16(b, res + 22), 3);
    EXPECT_EQ(Be16(b, res + 24), 118);
    EXPECT_EQ(Be16(b, res + 26), 200);
    EXPECT_EQ(Be16(b, res + 28), 159);
    std::vector<U8> want(41, 0);
    want[0] = 1;
    want[2] = 1;                       // state 1
    want[4] = (U8)n;                   // number
    U8 *hd = &want[5];
    hd[5] = (U8)n;                     // number
    hd[7] = 131;                       // entry size
    hd[9] = 70;                        // key
    hd[11] = 60;                       // data
    hd[13] = 130;                      // key and data
    hd[15] = 15;                       // per leaf: 2024 / 133
    hd[17] = 14;                       // per branch: 2024 / 137
    hd[19] = 3;                        // (15 + 14) / 8
    hd[20] = 1; hd[21] = 2; hd[22] = 1; hd[23] = 1;
    Be32At(hd + 24, 8192);             // root: the branch made last
    Be32At(hd + 28, 8192);             // last node of the list
    Be32At(hd + 32, 4096);             // first
    EXPECT_EQ(std::vector<U8>(b.begin() + res + 200, b.begin() + res + 241), want);
  }
}

/* Walks every entry with a bound, then looks each key seen up from the
** root; true when some step reported an error. A sequential walk goes
** along the leaves, so damage in a branch shows in the lookups. */
bool WalkReportsError(HNDXFILE h)
{
  U8 key[70], data[60];
  U32 atEnd = 0, count = 0;
  std::vector<std::vector<U8>> seen;
  bool error = VRX_NdxFindFirstKey(h, key, 70, data, 60, &atEnd) != 0;
  for (int i = 0; i < 5000 && !atEnd && !error; i++) {
    seen.emplace_back(key, key + 70);
    error = VRX_NdxNextKey(h, key, 70, data, 60, &atEnd) != 0;
  }
  for (size_t i = 0; i < seen.size() && !error; i++) {
    U32 found = 0;
    error = VRX_NdxGet(h, seen[i].data(), data, 60, &found, nullptr) != 0;
  }
  error = error || VRX_NdxGetNumKeys(h, &count) != 0;
  std::vector<U8> e = Entry(123456);
  error = error || VRX_NdxAdd(h, &e[1], &e[71]) != 0;
  return error;
}

TEST_F(NdxTest, DamagedIndexFilesGiveErrorsNotCrashesOrLoops)
{
  CreateOpen();
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 70, 1, 2, 60, 1, 1, &n), 0u);
  for (U32 v = 1; v <= 400; v++) {
    std::vector<U8> e = Entry(v * 3);
    ASSERT_EQ(VRX_NdxAdd(h, &e[1], &e[71]), 0u);
  }
  ASSERT_EQ(VRX_NdxFileClose(&h, 0), 0u);
  const std::vector<U8> good = ReadAll(path);
  size_t branch = 0;
  for (size_t off = 4096; off < good.size(); off += 2048)
    if (good[off + 20] == 1 && Be16(good, off + 22) > 0) branch = off;
  ASSERT_NE(branch, 0u);
  struct Case { const char *name; std::function<void(std::vector<U8> &)> damage; };
  const Case cases[] = {
    {"entry count beyond capacity", [](std::vector<U8> &b) { PutBe16(b, 4096 + 22, 2000); }},
    {"slot outside the node", [](std::vector<U8> &b) { PutBe16(b, 4096 + 24, 2040); }},
    {"level 7", [](std::vector<U8> &b) { b[4096 + 20] = 7; }},
    {"leaf chain in a circle", [](std::vector<U8> &b) { PutBe32(b, 4096 + 8, 4096); }},
    {"branch that is its own child",
     [branch](std::vector<U8> &b) { PutBe32(b, branch + 16, (U32)branch); }},
    {"child at an odd offset", [branch](std::vector<U8> &b) { PutBe32(b, branch + 16, 4097); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<U8> bad = good;
    c.damage(bad);
    WriteAll(path, bad);
    ASSERT_EQ(VRX_NdxFileOpen(&h, 0, path.c_str(), 5, 15), 0u);
    ASSERT_EQ(VRX_NdxOpen(h, n), 0u);
    EXPECT_TRUE(WalkReportsError(h));
    VRX_NdxFileClose(&h, 0);
  }
  std::vector<U8> bad = good;
  PutBe16(bad, 32 + 8, 200);   // reserved index: key length 200
  WriteAll(path, bad);
  EXPECT_EQ(VRX_NdxFileOpen(&h, 0, path.c_str(), 5, 15), 92004u);
  EXPECT_EQ(h, nullptr);
}

}  // namespace

namespace {

/* With delayed writes a node reaches the file when its cache entry is
** reused: the least cache size set keeps every node of a small index in
** memory until the close, whatever size the caller asked for. */
TEST_F(NdxTest, TheLeastNodeCacheSizeHoldsForSmallerRequests)
{
  /* a cache that grows with its file holds the nodes too, within its most */
  struct Case { const char *name; U32 least, growth; bool writtenBeforeClose; };
  const Case cases[] = {{"the caller's 15 nodes", 0, 0, true},
                        {"at least 256 nodes", 256, 0, false},
                        {"15 nodes growing to 256", 0, 256, false},
                        {"15 nodes growing to 30", 0, 30, true}};
  const U32 savedGrowth = VRX_NdxNodeCacheGrowthGet();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_NdxNodeCacheMinSet(c.least);
    VRX_NdxNodeCacheGrowthSet(c.growth);
    CreateOpen(NDX_OPEN_DELAYED, 5, 15);
    U16 n = 0;
    ASSERT_EQ(VRX_NdxCreate(h, 0, 70, 1, 2, 60, 1, 1, &n), 0u);
    for (U32 v = 0; v < 2000; v++) {
      std::vector<U8> e = Entry(v);
      ASSERT_EQ(VRX_NdxAdd(h, &e[1], &e[71]), 0u);
    }
    std::vector<U8> before = ReadAll(path);
    ASSERT_GT(before.size(), 120u * 2048);
    ASSERT_EQ(VRX_NdxFileClose(&h, 0), 0u);
    // nodes still all zero on the file: added, never written yet
    size_t zeroNodes = 0;
    for (size_t off = 4096; off + 2048 <= before.size(); off += 2048)
      if (std::all_of(before.begin() + off, before.begin() + off + 2048, [](U8 b) { return b == 0; })) zeroNodes++;
    const size_t nodes = (before.size() - 4096) / 2048;
    if (c.writtenBeforeClose) EXPECT_LT(zeroNodes, nodes / 4) << zeroNodes << " of " << nodes;
    else EXPECT_GT(zeroNodes, nodes * 3 / 4) << zeroNodes << " of " << nodes;
  }
  VRX_NdxNodeCacheGrowthSet(savedGrowth);
}

TEST_F(NdxTest, DelayedAndImmediateWritingGiveTheSameFile)
{
  /* the third: delayed, with a cache growing with the file */
  std::vector<std::vector<U8>> files;
  const U32 savedGrowth = VRX_NdxNodeCacheGrowthGet();
  for (U32 run = 0; run < 3; run++) {
    const U32 flags = run ? (U32)NDX_OPEN_DELAYED : 0u;
    VRX_NdxNodeCacheGrowthSet(run == 2 ? 64 : 0);
    CreateOpen(flags, 5, 15);
    U16 n = 0;
    ASSERT_EQ(VRX_NdxCreate(h, 0, 70, 1, 2, 60, 1, 1, &n), 0u);
    for (U32 v = 0; v < 3000; v++) {
      std::vector<U8> e = Entry((v * 7919u) % 3001u);
      ASSERT_EQ(VRX_NdxAdd(h, &e[1], &e[71]), 0u);
    }
    for (U32 v = 0; v < 3000; v += 3) {
      std::vector<U8> e = Entry(v);
      U32 deleted = 0;
      ASSERT_EQ(VRX_NdxDelete(h, &e[1], &e[71], &deleted), 0u);
    }
    ASSERT_EQ(VRX_NdxFileClose(&h, 0), 0u);
    files.push_back(ReadAll(path));
  }
  VRX_NdxNodeCacheGrowthSet(savedGrowth);
  EXPECT_GT(files[0].size(), 100u * 2048);
  EXPECT_EQ(files[0], files[1]);
  EXPECT_EQ(files[0], files[2]);
}

}  // namespace

namespace {

/* A walk that adds and removes entries as it goes sees the index as it is
** after each change, across leaf splits and merges; the entry count stays
** right through it. */
TEST_F(NdxTest, WalkSeesTheChangesMadeDuringIt)
{
  CreateOpen(0, 5, 15);
  U16 n = 0;
  ASSERT_EQ(VRX_NdxCreate(h, 0, 4, 1, 2, 4, 1, 1, &n), 0u);
  auto be = [](U32 v) {
    std::vector<U8> b(4);
    for (int i = 0; i < 4; i++) b[i] = (U8)(v >> (24 - 8 * i));
    return b;
  };
  const U8 data[4] = {0, 0, 0, 9};
  std::set<U32> model;
  for (U32 v = 10; v < 4000; v += 10) {
    ASSERT_EQ(VRX_NdxAdd(h, be(v).data(), data), 0u);
    model.insert(v);
  }
  U32 keys = 0;
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &keys), 0u);
  EXPECT_EQ(keys, model.size());
  ASSERT_EQ(VRX_NdxAdd(h, be(10).data(), data), 0u);   /* already there: adds nothing */
  std::vector<U32> walked;
  U8 key[4], got[4];
  U32 atEnd = 0;
  ASSERT_EQ(VRX_NdxFindFirstKey(h, key, 4, got, 4, &atEnd), 0u);
  U32 prev = 0;
  for (int step = 0; step < 2000; step++) {
    if (step) {
      ASSERT_EQ(VRX_NdxNextKey(h, key, 4, got, 4, &atEnd), 0u);
    }
    if (atEnd) break;
    U32 v = (U32)key[0] << 24 | key[1] << 16 | key[2] << 8 | key[3];
    auto it = model.upper_bound(prev);
    ASSERT_NE(it, model.end());
    ASSERT_EQ(v, *it) << "step " << step;
    prev = v;
    walked.push_back(v);
    if (v % 30 == 0) {   /* add just ahead: the next step must see it */
      ASSERT_EQ(VRX_NdxAdd(h, be(v + 1).data(), data), 0u);
      model.insert(v + 1);
    } else if (v % 70 == 0 && model.count(v + 10)) {   /* drop the next one */
      U32 deleted = 0;
      ASSERT_EQ(VRX_NdxDelete(h, be(v + 10).data(), data, &deleted), 0u);
      ASSERT_EQ(deleted, 1u);
      model.erase(v + 10);
    } else if (v % 110 == 0) {   /* drop many behind: leaves merge */
      for (U32 w = v - 100; w < v; w += 10) {
        if (!model.count(w)) continue;
        U32 deleted = 0;
        ASSERT_EQ(VRX_NdxDelete(h, be(w).data(), data, &deleted), 0u);
        model.erase(w);
      }
    }
  }
  EXPECT_EQ(atEnd, 1u);
  EXPECT_EQ(walked.back(), *model.rbegin());
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &keys), 0u);
  EXPECT_EQ(keys, model.size()) << "the count kept follows every change";
  ASSERT_EQ(VRX_NdxFileClose(&h, 0), 0u);
  ASSERT_EQ(VRX_NdxFileOpen(&h, 0, path.c_str(), 5, 15), 0u);
  ASSERT_EQ(VRX_NdxOpen(h, n), 0u);
  ASSERT_EQ(VRX_NdxGetNumKeys(h, &keys), 0u);
  EXPECT_EQ(keys, model.size()) << "counted afresh";
}

}  // namespace
