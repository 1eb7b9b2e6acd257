/* The data file's page cache: reads after writes, other handles of the
** same file, reopening after a change made outside, damage still reported,
** and the cell checksum. */
#include "local_test_support.h"

#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "lsdata.h"
#include "lspage.h"
#include "morvane/cksum.h"

namespace {

/* The cache size of the handles opened during one test. */
class CacheSize {
public:
  explicit CacheSize(U32 kilobytes) : saved_(LsPageCacheSizeGet()) { LsPageCacheSizeSet(kilobytes); }
  ~CacheSize() { LsPageCacheSizeSet(saved_); }

private:
  U32 saved_;
};

/* The most the caches of the handles opened during one test grow to. */
class CacheGrowth {
public:
  explicit CacheGrowth(U32 kilobytes) : saved_(LsPageCacheGrowthGet()) { LsPageCacheGrowthSet(kilobytes); }
  ~CacheGrowth() { LsPageCacheGrowthSet(saved_); }

private:
  U32 saved_;
};

/* A new data file and a handle on it. */
struct DataFile {
  TempDir dir;
  std::string path = dir.file("OfflineData");
  LsFileHandle *h = nullptr;
  DataFile()
  {
    EXPECT_EQ(LsDataFileCreate(path.c_str()), 0u);
    EXPECT_EQ(LsFileOpen(path.c_str(), &h, KeyCmpProc), 0u);
  }
  ~DataFile() { Close(); }
  void Close()
  {
    if (h) LsFileClose(&h);
  }
  void Reopen()
  {
    Close();
    ASSERT_EQ(LsFileOpen(path.c_str(), &h, KeyCmpProc), 0u);
  }
  CellHeader Add(const std::vector<U8> &data)
  {
    U8 key[10];
    LST_KeySet(key, LSTKEY_EVENT, 0);
    CellHeader ref;
    memset(&ref, 0, sizeof ref);
    EXPECT_EQ(LsEleAddTo(h, key, (void *)data.data(), (U32)data.size(), &ref), 0u);
    return ref;
  }
  std::vector<U8> Read(const CellHeader &ref, ERRCODE want = 0)
  {
    std::vector<U8> out(CellDataSize(&ref));
    EXPECT_EQ(LsEleReadByAddr(h, &ref, 0, (U32)out.size(), out.data()), want);
    return out;
  }
};

std::vector<U8> Record(size_t size, U8 seed)
{
  std::vector<U8> v(size);
  for (size_t i = 0; i < size; i++) v[i] = (U8)(seed + i * 7);
  return v;
}

/* The cell's bytes as the file must hold them: header, then the data
** combined with 0xA5. */
std::vector<U8> CellBytes(const CellHeader &ref, const std::vector<U8> &data)
{
  std::vector<U8> b((const U8 *)&ref, (const U8 *)&ref + sizeof ref);
  for (U8 x : data) b.push_back((U8)(x ^ 0xA5));
  return b;
}

std::vector<U8> FileBytes(const std::string &path, U32 at, size_t size)
{
  std::vector<U8> all = ReadAll(path);
  if (all.size() < at + size) return {};
  return std::vector<U8>(all.begin() + at, all.begin() + at + size);
}

TEST(LsChecksum, KnownValueAndTheByteWiseCrcAtEveryLength)
{
  EXPECT_EQ(0x6F91u, LsChecksum("123456789", 9));   // reflected 0x1021 from 0xFFFF
  EXPECT_EQ(0xFFFFu, LsChecksum("", 0));
  std::mt19937 rng(7);
  std::vector<U8> data(5000);
  for (U8 &b : data) b = (U8)rng();
  for (U32 n = 0; n < 300; n++)
    ASSERT_EQ(MV_CksumArrayLong(0xFFFF, data.data(), n) & 0xFFFF, LsChecksum(data.data(), n)) << n;
  for (U32 start = 1; start < 9; start++)   // unaligned starts
    ASSERT_EQ(MV_CksumArrayLong(0xFFFF, &data[start], 4000) & 0xFFFF, LsChecksum(&data[start], 4000));
}

/* Every cache size: none, one page, a few pages, the default. */
class PageCacheSizes : public ::testing::TestWithParam<U32> {};

TEST_P(PageCacheSizes, ReadsAfterAppendsAndRewritesSeeTheFileAsWritten)
{
  CacheSize size(GetParam());
  DataFile f;
  LsPageCacheStats st;
  EXPECT_EQ(GetParam() ? 0u : (U32)LS_E_NOHANDLE, LsPageCacheStatsGet(f.h, &st));
  // appends read back at once, cells crossing page ends among them
  std::vector<CellHeader> refs;
  std::vector<std::vector<U8>> data;
  for (int i = 0; i < 60; i++) {
    data.push_back(Record(100 + (size_t)i * 37 % 1500, (U8)i));
    refs.push_back(f.Add(data.back()));
    ASSERT_EQ(data.back(), f.Read(refs.back())) << i;
  }
  // rewrites seen by the next read, in an order that reuses pages
  std::mt19937 rng(3);
  std::vector<int> order(refs.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = (int)i;
  std::shuffle(order.begin(), order.end(), rng);
  for (int i : order) {
    ASSERT_EQ(data[i], f.Read(refs[i])) << i;
    std::vector<U8> fresh = Record(data[i].size(), (U8)(i + 100));
    CellHeader out;
    ASSERT_EQ(0u, LsEleWriteByAddr(f.h, &refs[i], fresh.data(), (U32)fresh.size(), &out));
    refs[i] = out;
    data[i] = fresh;
    ASSERT_EQ(data[i], f.Read(refs[i])) << i;
  }
  // the file holds every byte: a new handle without a cache reads the same
  {
    CacheSize none(0);
    f.Reopen();
  }
  for (size_t i = 0; i < refs.size(); i++) {
    ASSERT_EQ(CellBytes(refs[i], data[i]), FileBytes(f.path, CellDiskAdd(&refs[i]), 32 + data[i].size())) << i;
    ASSERT_EQ(data[i], f.Read(refs[i])) << i;
  }
}

TEST_P(PageCacheSizes, ADeletedCellIsNoLongerRead)
{
  CacheSize size(GetParam());
  DataFile f;
  CellHeader ref = f.Add(Record(300, 1));
  f.Read(ref);
  ASSERT_EQ(0u, LsEleDelete(f.h, ref.Key, &ref));
  f.Read(ref, LS_E_STALE);
  MVBOOL valid = MV_TRUE;
  EXPECT_EQ(0u, LsEleVerifyHeader(f.h, &ref, &valid));
  EXPECT_EQ(MV_FALSE, valid);
}

INSTANTIATE_TEST_SUITE_P(LsPageCache, PageCacheSizes, ::testing::Values(0u, 4u, 16u, LS_PAGE_CACHE_DEFAULT),
                         [](const ::testing::TestParamInfo<U32> &i) {
                           return i.param == 0 ? std::string("Uncached") : std::to_string(i.param) + "KB";
                         });

TEST(LsPageCache, ASecondReadOfACellIsServedFromTheCache)
{
  DataFile f;
  CellHeader ref = f.Add(Record(200, 5));
  LsPageCacheStats before, after;
  f.Read(ref);
  ASSERT_EQ(0u, LsPageCacheStatsGet(f.h, &before));
  f.Read(ref);
  ASSERT_EQ(0u, LsPageCacheStatsGet(f.h, &after));
  EXPECT_EQ(before.misses, after.misses);
  EXPECT_GT(after.hits, before.hits);
  EXPECT_EQ(LS_PAGE_CACHE_DEFAULT / 4, after.pages);
}

/* A cache opened at one page grows with its file, to the file and a quarter
** at least doubling, never past the most set; what it reads stays right. */
TEST(LsPageCache, ACacheGrowsWithItsFileUpToTheMostSet)
{
  CacheSize size(4);
  CacheGrowth growth(64);
  DataFile f;
  LsPageCacheStats st;
  ASSERT_EQ(0u, LsPageCacheStatsGet(f.h, &st));
  EXPECT_EQ(1u, st.pages);
  std::vector<CellHeader> refs;
  std::vector<std::vector<U8>> data;
  auto fill = [&](U32 bytes) {
    while (CellDiskAdd(&refs.back()) < bytes) {
      data.push_back(Record(1000, (U8)data.size()));
      refs.push_back(f.Add(data.back()));
    }
  };
  data.push_back(Record(1000, 0));
  refs.push_back(f.Add(data.back()));
  fill(9 * LS_PAGE_SIZE);
  for (size_t i = 0; i < refs.size(); i++) ASSERT_EQ(data[i], f.Read(refs[i])) << i;
  ASSERT_EQ(0u, LsPageCacheStatsGet(f.h, &st));
  EXPECT_GE(st.pages, 10u) << "the file's ten pages";
  EXPECT_LE(st.pages, 16u);
  const U32 misses = st.misses;
  for (size_t i = 0; i < refs.size(); i++) ASSERT_EQ(data[i], f.Read(refs[i])) << i;
  ASSERT_EQ(0u, LsPageCacheStatsGet(f.h, &st));
  EXPECT_EQ(misses, st.misses) << "the whole file held";
  // past the most, pages make room again
  fill(40 * LS_PAGE_SIZE);
  for (int pass = 0; pass < 2; pass++)
    for (size_t i = 0; i < refs.size(); i++) ASSERT_EQ(data[i], f.Read(refs[i])) << i;
  ASSERT_EQ(0u, LsPageCacheStatsGet(f.h, &st));
  EXPECT_EQ(16u, st.pages);
  EXPECT_EQ(16u, st.used);
  {
    CacheSize none(0);
    f.Reopen();
  }
  for (size_t i = 0; i < refs.size(); i++)
    ASSERT_EQ(CellBytes(refs[i], data[i]), FileBytes(f.path, CellDiskAdd(&refs[i]), 32 + data[i].size())) << i;
}

TEST(LsPageCache, AnotherHandleOfTheSameFileSeesTheWrites)
{
  DataFile f;
  std::vector<U8> first = Record(500, 1), second = Record(500, 2);
  CellHeader ref = f.Add(first);
  LsFileHandle *other = nullptr;
  ASSERT_EQ(0u, LsFileOpen(f.path.c_str(), &other, KeyCmpProc));
  std::vector<U8> got(500);
  ASSERT_EQ(0u, LsEleReadByAddr(other, &ref, 0, 500, got.data()));   // now cached there
  EXPECT_EQ(first, got);
  CellHeader out;
  ASSERT_EQ(0u, LsEleWriteByAddr(f.h, &ref, second.data(), 500, &out));
  ASSERT_EQ(0u, LsEleReadByAddr(other, &out, 0, 500, got.data()));
  EXPECT_EQ(second, got);
  EXPECT_EQ((ERRCODE)LS_E_STALE, LsEleReadByAddr(other, &ref, 0, 500, got.data()));   // old checksum
  // an append by one handle is read by the other
  CellHeader more = f.Add(first);
  ASSERT_EQ(0u, LsEleReadByAddr(other, &more, 0, 500, got.data()));
  EXPECT_EQ(first, got);
  // the header's stamp written on the descriptor is seen through the cache
  LsFileHeader hd;
  ASSERT_EQ((ssize_t)sizeof hd, LsFileRead(other, &hd, sizeof hd, 0));
  EXPECT_EQ(0u, LsGet32(hd.Stamp));
  ASSERT_EQ(0u, LsFileHeaderUpdate(f.h->fd, LS_STAMP_VALID));
  ASSERT_EQ((ssize_t)sizeof hd, LsFileRead(other, &hd, sizeof hd, 0));
  EXPECT_EQ(LS_STAMP_VALID, LsGet32(hd.Stamp));
  LsFileClose(&other);
}

TEST(LsPageCache, TwoHandlesAppendingInTurnKeepEveryCell)
{
  DataFile f;
  LsFileHandle *other = nullptr;
  ASSERT_EQ(0u, LsFileOpen(f.path.c_str(), &other, KeyCmpProc));
  U8 key[10];
  LST_KeySet(key, LSTKEY_EVENT, 0);
  std::vector<CellHeader> refs;
  for (int i = 0; i < 20; i++) {
    std::vector<U8> data = Record(100 + (size_t)i * 50, (U8)i);
    CellHeader ref;
    ASSERT_EQ(0u, LsEleAddTo(i % 2 ? other : f.h, key, data.data(), (U32)data.size(), &ref));
    refs.push_back(ref);
  }
  // each cell where the one before it ends, as one handle alone would put them
  U32 at = 184;
  for (size_t i = 0; i < refs.size(); i++) {
    EXPECT_EQ(at, CellDiskAdd(&refs[i])) << i;
    at += CellCapacity(&refs[i]);
    std::vector<U8> got(CellDataSize(&refs[i]));
    EXPECT_EQ(0u, LsEleReadByAddr(other, &refs[i], 0, (U32)got.size(), got.data())) << i;
    EXPECT_EQ(Record(100 + i * 50, (U8)i), got) << i;
    EXPECT_EQ(Record(100 + i * 50, (U8)i), f.Read(refs[i])) << i;
  }
  EXPECT_EQ((long)at, FileSize(f.path));
  LsFileClose(&other);
}

TEST(LsPageCache, AFileEmptiedUnderAnOpenHandleGetsItsCellsAtItsNewEnd)
{
  DataFile f;
  f.Add(Record(700, 1));
  ASSERT_EQ(0u, LsDataFileCreate(f.path.c_str()));   // the header alone again
  CellHeader ref = f.Add(Record(50, 2));
  EXPECT_EQ(184u, CellDiskAdd(&ref));
  EXPECT_EQ(Record(50, 2), f.Read(ref));
}

TEST(LsPageCache, ReopeningReadsWhatAnotherProgramWrote)
{
  DataFile f;
  std::vector<U8> before = Record(400, 1), after = Record(400, 9);
  CellHeader ref = f.Add(before);
  EXPECT_EQ(before, f.Read(ref));
  // another program rewrites the cell in place, checksum and all
  CellHeader changed = ref;
  LsPut16(changed.CheckSum, LsChecksum(after.data(), 400));
  std::vector<U8> bytes = ReadAll(f.path);
  std::vector<U8> cell = CellBytes(changed, after);
  std::copy(cell.begin(), cell.end(), bytes.begin() + CellDiskAdd(&ref));
  WriteAll(f.path, bytes);
  f.Reopen();
  EXPECT_EQ(after, f.Read(changed));
  f.Read(ref, LS_E_STALE);
}

TEST(LsPageCache, DamageOnFileIsReportedAfterReopening)
{
  struct Case {
    const char *name;
    size_t at;          /* byte of the cell changed, or the size left */
    bool truncate;
    ERRCODE want;
  };
  const Case cases[] = {
    {"a data byte", 32 + 150, false, LS_E_CHECKSUM},
    {"the checksum", 12, false, LS_E_STALE},
    {"the data size", 9, false, LS_E_STALE},
    {"cut inside the data", 32 + 100, true, LS_E_SHORTREAD},
    {"cut inside the header", 20, true, LS_E_VERIFYREAD},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DataFile f;
    f.Add(Record(900, 3));
    CellHeader ref = f.Add(Record(300, 4));
    f.Read(ref);   // cached before the damage
    std::vector<U8> bytes = ReadAll(f.path);
    size_t at = CellDiskAdd(&ref) + c.at;
    if (c.truncate) bytes.resize(at);
    else bytes[at] ^= 0x40;
    WriteAll(f.path, bytes);
    f.Reopen();
    f.Read(ref, c.want);
    f.Read(ref, c.want);   // and again, from the cache
  }
}

TEST(LsPageCache, BytesChangedAfterAGoodReadAreCheckedAgain)
{
  for (U32 size : {300u, 3000u}) {   // within one page, across a page end
    SCOPED_TRACE(size);
    DataFile f;
    CellHeader ref = f.Add(Record(size, 1));
    EXPECT_EQ(Record(size, 1), f.Read(ref));
    EXPECT_EQ(Record(size, 1), f.Read(ref));   // the check that held is remembered
    // another handle of the file changes one data byte, then puts it back
    LsFileHandle *other = nullptr;
    ASSERT_EQ(0u, LsFileOpen(f.path.c_str(), &other, KeyCmpProc));
    for (U32 at : {32u + 10u, 32u + size - 10u}) {
      SCOPED_TRACE(at);
      U8 byte = 0;
      ASSERT_EQ(1, LsFileRead(other, &byte, 1, CellDiskAdd(&ref) + at));
      U8 bad = (U8)(byte ^ 1);
      ASSERT_EQ(1, LsFileWrite(other, &bad, 1, CellDiskAdd(&ref) + at));
      f.Read(ref, LS_E_CHECKSUM);
      ASSERT_EQ(1, LsFileWrite(other, &byte, 1, CellDiskAdd(&ref) + at));
      EXPECT_EQ(Record(size, 1), f.Read(ref));
    }
    LsFileClose(&other);
  }
}

TEST(LsPageCache, AFailedWriteLeavesNothingStaleCached)
{
  DataFile f;
  CellHeader ref = f.Add(Record(300, 1));
  f.Read(ref);
  // a descriptor opened for reading only: the write fails
  int saved = f.h->fd;
  f.h->fd = open(f.path.c_str(), O_RDONLY);
  ASSERT_GE(f.h->fd, 0);
  std::vector<U8> fresh = Record(300, 2);
  EXPECT_NE(0u, LsEleWriteByAddr(f.h, &ref, fresh.data(), 300, nullptr));
  close(f.h->fd);
  f.h->fd = saved;
  EXPECT_EQ(Record(300, 1), f.Read(ref));
}

}  // namespace
