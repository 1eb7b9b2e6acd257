/* Data file: header and cell bytes, read-back, free-cell reuse, batch read. */
#include "store_fixture.h"

#include "lsthelp.h"
#include "morvane/cksum.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

std::vector<U8> HeaderBytes(U32 stamp)
{
  std::vector<U8> h(184, 0);
  memcpy(h.data(), "Tallowmere Data File", 20);
  PutBe32(h, 32, 0xB0B0B0B0);
  PutBe32(h, 36, 184);
  PutBe32(h, 40, stamp);
  memcpy(&h[44], "A.03.51", 7);
  return h;
}

TEST(LsDataFile, NewFileIsTheHeaderOnly)
{
  TempDir dir;
  std::string path = dir.file("OfflineData");
  ASSERT_EQ(LsDataFileCreate(path.c_str()), 0u);
  EXPECT_EQ(ReadAll(path), HeaderBytes(0));
  EXPECT_EQ(LsDataFileCreate(dir.file("no/such/dir").c_str()), 0x16336u);
}

TEST(LsDataFile, StampRewritesTheWholeHeader)
{
  TempDir dir;
  std::string path = dir.file("OfflineData");
  std::vector<U8> garbage(184, 0x77);
  WriteAll(path, garbage);
  int fd = open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(LsFileHeaderUpdate(fd, 0xD0D0D0D0), 0u);
  close(fd);
  EXPECT_EQ(ReadAll(path), HeaderBytes(0xD0D0D0D0));
}

class CellTest : public StoreTest {};

TEST_F(CellTest, CellBytesAreHeaderThenScrambledData)
{
  U8 key[10];
  LST_KeySet(key, LSTKEY_EVENT, 0);
  char data[6] = "hello";
  CellHeader ref;
  ASSERT_EQ(LsEleAddTo(s.lsfh, key, data, 5, &ref), 0u);
  EXPECT_STREQ(data, "hello");    // the caller's buffer is left as it was
  std::vector<U8> b = ReadAll(dataPath);
  ASSERT_EQ(b.size(), 184u + 37u);
  std::vector<U8> want(37, 0);
  PutBe32(want, 0, 0xC0C0C0C0);
  PutBe32(want, 4, 37);
  PutBe32(want, 8, 5);
  PutBe16(want, 12, (U16)MV_CksumArrayLong(0xFFFF, "hello", 5));
  want[14] = 0;
  PutBe32(want, 16, 184);
  PutBe16(want, 20, 3);
  for (int i = 0; i < 5; i++) want[32 + i] = (U8)("hello"[i] ^ LS_SCRAMBLE);
  EXPECT_EQ(std::vector<U8>(b.begin() + 184, b.end()), want);
  EXPECT_EQ(memcmp(&ref, want.data(), 32), 0);

  char back[5];
  ASSERT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, 5, back), 0u);
  EXPECT_EQ(memcmp(back, "hello", 5), 0);
  EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, 4, back), 0x16322u);   // size other than stored
}

// Cells of every length around the eight-byte steps: each byte on disk is
// its plain byte xor LS_SCRAMBLE, and the read gives the plain bytes back.
TEST_F(CellTest, EveryByteOfALongerCellIsScrambledAlone)
{
  U8 key[10];
  LST_KeySet(key, LSTKEY_EVENT, 0);
  for (U32 size : {1u, 7u, 8u, 9u, 16u, 23u, 64u, 301u}) {
    SCOPED_TRACE(size);
    std::vector<U8> plain(size);
    for (U32 i = 0; i < size; i++) plain[i] = (U8)(i * 37u + 11u);
    const size_t before = ReadAll(dataPath).size();
    CellHeader ref;
    ASSERT_EQ(LsEleAddTo(s.lsfh, key, plain.data(), size, &ref), 0u);
    std::vector<U8> b = ReadAll(dataPath);
    ASSERT_EQ(b.size(), before + 32u + size);
    for (U32 i = 0; i < size; i++) ASSERT_EQ(b[before + 32 + i], (U8)(plain[i] ^ LS_SCRAMBLE)) << i;
    std::vector<U8> back(size, 0);
    ASSERT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, size, back.data()), 0u);
    EXPECT_EQ(back, plain);
    // and in place, both ways
    std::vector<U8> copy = plain;
    LsScramble(copy.data(), size);
    EXPECT_EQ(std::vector<U8>(copy.begin(), copy.end()), std::vector<U8>(b.begin() + before + 32, b.end()));
    LsScramble(copy.data(), size);
    EXPECT_EQ(copy, plain);
  }
}

TEST_F(CellTest, StreamKeyCarriesItsId)
{
  U8 key[10];
  LST_KeySet(key, LSTKEY_STREAM, 0x01020304);
  const U8 want[10] = {0, 12, 0, 0, 1, 2, 3, 4, 0, 0};
  EXPECT_EQ(memcmp(key, want, 10), 0);
  U16 kind = 0;
  U32 id = 0;
  LST_KeyGet(key, &kind, &id);
  EXPECT_EQ(kind, 12);
  EXPECT_EQ(id, 0x01020304u);
  LST_KeySet(key, LSTKEY_TASK, 0x01020304);
  const U8 task[10] = {0, 10, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(memcmp(key, task, 10), 0);
}

TEST_F(CellTest, DeletedCellIsFreeAndItsOldReferenceStale)
{
  U8 key[10];
  LST_KeySet(key, LSTKEY_TASK, 0);
  U8 data[40];
  memset(data, 0x3C, sizeof data);
  CellHeader ref;
  ASSERT_EQ(LsEleAddTo(s.lsfh, key, data, sizeof data, &ref), 0u);
  ASSERT_EQ(LsEleDelete(s.lsfh, ref.Key, &ref), 0u);
  U8 back[40];
  EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, sizeof back, back), 0x16327u);
  std::vector<U8> b = ReadAll(dataPath);
  EXPECT_EQ(Be32(b, 184 + 8), 0u);                               // DataSize 0
  EXPECT_EQ(b[184 + 14], 1);                                     // Free
  EXPECT_EQ(Be16(b, 184 + 12), CellCheckSum(&ref));              // checksum kept
  for (int i = 20; i < 30; i++) EXPECT_EQ(b[184 + i], 0xFF);     // kind 65535
  EXPECT_EQ(LsEleDelete(s.lsfh, ref.Key, &ref), 0x16327u);
  CellHeader notCell = ref;
  notCell.Magic[0] = 0;
  EXPECT_EQ(LsEleReadByAddr(s.lsfh, &notCell, 0, sizeof back, back), 0x16326u);
}

TEST_F(CellTest, RewriteKeepsTheCellAndRefusesAnotherSize)
{
  U8 key[10];
  LST_KeySet(key, LSTKEY_EVENT, 0);
  U8 data[20] = {1, 2, 3};
  CellHeader ref, ref2;
  ASSERT_EQ(LsEleAddTo(s.lsfh, key, data, sizeof data, &ref), 0u);
  data[0] = 9;
  ASSERT_EQ(LsEleWriteByAddr(s.lsfh, &ref, data, sizeof data, &ref2), 0u);
  EXPECT_EQ(CellDiskAdd(&ref2), CellDiskAdd(&ref));
  EXPECT_NE(CellCheckSum(&ref2), CellCheckSum(&ref));
  U8 back[20];
  EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, sizeof back, back), 0x16327u);
  ASSERT_EQ(LsEleReadByAddr(s.lsfh, &ref2, 0, sizeof back, back), 0u);
  EXPECT_EQ(back[0], 9);
  U8 bigger[60] = {0};
  long size = FileSize(dataPath);
  EXPECT_EQ(LsEleWriteByAddr(s.lsfh, &ref2, bigger, sizeof bigger, nullptr), 0x16338u);
  EXPECT_EQ(FileSize(dataPath), size);
  EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref2, 0, sizeof back, back), 0u);
}

/* Free cells of the given data sizes, deleted in order; returns their refs. */
std::vector<CellHeader> FreeCells(LsFileHandle *h, const std::vector<U32> &sizes)
{
  std::vector<CellHeader> refs;
  U8 key[10];
  LST_KeySet(key, LSTKEY_EVENT, 0);
  std::vector<U8> data(70000, 0x11);
  for (U32 n : sizes) {
    CellHeader r;
    EXPECT_EQ(LsEleAddTo(h, key, data.data(), n, &r), 0u);
    refs.push_back(r);
  }
  for (const CellHeader &r : refs) EXPECT_EQ(LsEleDelete(h, r.Key, &r), 0u);
  return refs;
}

TEST_F(CellTest, SmallestFittingFreeCellIsReusedOnlyWhenItWastesLittle)
{
  struct Case { const char *name; std::vector<U32> freeSizes; int taken; };
  const Case cases[] = {
    {"132 of 100, 132, 300", {68, 100, 268}, 1},
    {"300 alone is too big", {268}, -1},
    {"equal capacities: lower offset", {100, 100}, 0},
    {"exact fit", {100}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Disconnect();
    ASSERT_EQ(LST_Create(dataPath.c_str(), indexPath.c_str()), 0u);
    Connect();
    std::vector<CellHeader> freed = FreeCells(s.lsfh, c.freeSizes);
    long end = FileSize(dataPath);
    U8 key[10];
    LST_KeySet(key, LSTKEY_TASK, 0);
    U8 data[100] = {5};
    CellHeader ref;
    ASSERT_EQ(LsEleAddTo(s.lsfh, key, data, 100, &ref), 0u);
    if (c.taken < 0) {
      EXPECT_EQ(CellDiskAdd(&ref), (U32)end);
      EXPECT_EQ(CellCapacity(&ref), 132u);
    } else {
      EXPECT_EQ(CellDiskAdd(&ref), CellDiskAdd(&freed[c.taken]));
      EXPECT_EQ(CellCapacity(&ref), CellCapacity(&freed[c.taken]));
      EXPECT_EQ(FileSize(dataPath), end);
    }
    U8 back[100];
    EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, 100, back), 0u);
  }
}

TEST_F(CellTest, AFreeCellEntryOutOfStepWithTheFileIsNotReused)
{
  // a cell in use whose free-cell entry was left behind (a delete that
  // failed after the entry was made)
  U8 key[10];
  LST_KeySet(key, LSTKEY_EVENT, 0);
  U8 data[100];
  memset(data, 0x42, sizeof data);
  CellHeader live;
  ASSERT_EQ(LsEleAddTo(s.lsfh, key, data, 100, &live), 0u);
  ASSERT_EQ(LsCellIsFree(s.lsfh, &live), 0u);
  U8 other[100] = {0};
  CellHeader ref;
  ASSERT_EQ(LsEleAddTo(s.lsfh, key, other, 100, &ref), 0u);
  EXPECT_NE(CellDiskAdd(&ref), CellDiskAdd(&live));
  U8 back[100];
  ASSERT_EQ(LsEleReadByAddr(s.lsfh, &live, 0, 100, back), 0u);
  EXPECT_EQ(memcmp(back, data, 100), 0);
  EXPECT_EQ(Entries(LSFREECELL).size(), 0u);
}

struct Visits {
  std::vector<U8> first;
  size_t batch = 1000;   // records taken before the batch is full
};

S32 Visit(void *data, void *ctx)
{
  Visits *v = static_cast<Visits *>(ctx);
  v->first.push_back(*(U8 *)data);
  return v->first.size() % v->batch == 0 ? 1 : 0;
}

TEST_F(CellTest, BatchReadGroupsNeighbouringCells)
{
  U8 key[10];
  LST_KeySet(key, LSTKEY_EVENT, 0);
  HLIST list = nullptr;
  ASSERT_EQ(MV_ListCreate(&list, 32, 0, MV_LIST_PLAIN, nullptr, nullptr), 0u);
  std::vector<U8> big(65000, 0);
  for (U8 i = 0; i < 3; i++) {
    U8 data[16] = {i};
    CellHeader ref;
    ASSERT_EQ(LsEleAddTo(s.lsfh, key, data, 16, &ref), 0u);
    ASSERT_EQ(MV_ListAddTo(list, &ref, nullptr), 0u);    // head: the list holds 2, 1, 0
  }
  Visits v;
  U32 more = 1, saved = 9;
  ASSERT_EQ(LsEleBlockReadByAddresses(s.lsfh, list, 1, 16, Visit, 0, &v, &more, &saved), 0u);
  EXPECT_EQ(v.first, (std::vector<U8>{0, 1, 2}));        // sorted by offset
  EXPECT_EQ(saved, 2u);                                  // three visits, one read
  EXPECT_EQ(more, 0u);

  // batches of two: the second call goes on where the first stopped
  Visits b;
  b.batch = 2;
  ASSERT_EQ(LsEleBlockReadByAddresses(s.lsfh, list, 1, 16, Visit, 0, &b, &more, &saved), 0u);
  EXPECT_EQ(b.first, (std::vector<U8>{0, 1}));
  EXPECT_EQ(more, 1u);
  ASSERT_EQ(LsEleBlockReadByAddresses(s.lsfh, list, 2, 16, Visit, 0, &b, &more, &saved), 0u);
  EXPECT_EQ(b.first, (std::vector<U8>{0, 1, 2}));
  EXPECT_EQ(more, 0u);
  U32 done = 0;

  // cells far apart: one read each
  MV_ListDeleteAll(list);
  for (U8 i = 0; i < 2; i++) {
    U8 data[16] = {(U8)(10 + i)};
    CellHeader ref, gap;
    ASSERT_EQ(LsEleAddTo(s.lsfh, key, data, 16, &ref), 0u);
    ASSERT_EQ(LsEleAddTo(s.lsfh, key, big.data(), (U32)big.size(), &gap), 0u);
    ASSERT_EQ(MV_ListAddTo(list, &ref, nullptr), 0u);
  }
  Visits far;
  ASSERT_EQ(LsEleBlockReadByAddresses(s.lsfh, list, 1, 16, Visit, 0, &far, &done, &saved), 0u);
  EXPECT_EQ(far.first, (std::vector<U8>{10, 11}));
  EXPECT_EQ(saved, 0u);
  // stopping at the end of a block: the read-ahead reference comes next
  Visits one;
  one.batch = 1;
  ASSERT_EQ(LsEleBlockReadByAddresses(s.lsfh, list, 1, 16, Visit, 0, &one, &more, &saved), 0u);
  EXPECT_EQ(more, 1u);
  ASSERT_EQ(LsEleBlockReadByAddresses(s.lsfh, list, 2, 16, Visit, 0, &one, &more, &saved), 0u);
  EXPECT_EQ(one.first, (std::vector<U8>{10, 11}));
  EXPECT_EQ(more, 0u);
  EXPECT_EQ(LsEleBlockReadByAddresses(s.lsfh, list, 1, 16, Visit, 0, nullptr, &done, &saved), 1u);
  MV_ListDestroy(&list);
}

TEST_F(CellTest, FreeStreamIdsAreNotInUse)
{
  U32 id = 0;
  ASSERT_EQ(LST_StreamIdFreeGet(&s, &id), 0u);
  EXPECT_NE(id, 0u);
  ASSERT_EQ(LST_StreamAddOrUpdate(&s, 2, &id, "text"), 0u);
  // a scripted source draws 0x12345678 each time: once taken, the next
  // number is given
  static int byte;
  byte = 0;
  ls_RandomSourceSet([]() { return 0x12 + 0x22 * (byte++ % 4); });
  U32 first = 0;
  ASSERT_EQ(LST_StreamIdFreeGet(&s, &first), 0u);
  EXPECT_EQ(first, 0x12345678u);
  ASSERT_EQ(LST_StreamAddOrUpdate(&s, 2, &first, "taken"), 0u);
  U32 b = 0;
  ASSERT_EQ(LST_StreamIdFreeGet(&s, &b), 0u);
  ls_RandomSourceSet(nullptr);
  EXPECT_EQ(b, first + 1);
}

}  // namespace
