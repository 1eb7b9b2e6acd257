/* Validation, damaged stores, the rebuild's progress and the conversion of
** older data files. */
#include "store_fixture.h"
#include "records_support.h"

#include <dirent.h>

#include "morvane/cksum.h"

namespace {

/* Data file bytes written by hand: a header and cells of (kind, data). */
struct FileImage {
  std::vector<U8> bytes;
  explicit FileImage(const char *version, U32 stamp, U32 headerSize = 184)
  {
    bytes.assign(headerSize, 0);
    memcpy(bytes.data(), "Tallowmere Data File", 20);
    PutBe32(bytes, 32, 0xB0B0B0B0);
    PutBe32(bytes, 36, headerSize);
    PutBe32(bytes, 40, stamp);
    memcpy(&bytes[44], version, strlen(version));
  }
  U32 Cell(U16 kind, const void *data, U32 size)
  {
    U32 at = (U32)bytes.size();
    std::vector<U8> c(32 + size, 0);
    PutBe32(c, 0, 0xC0C0C0C0);
    PutBe32(c, 4, 32 + size);
    PutBe32(c, 8, size);
    PutBe16(c, 12, (U16)MV_CksumArrayLong(0xFFFF, data, size));
    PutBe32(c, 16, at);
    PutBe16(c, 20, kind);
    for (U32 i = 0; i < size; i++) c[32 + i] = ((const U8 *)data)[i] ^ LS_SCRAMBLE;
    bytes.insert(bytes.end(), c.begin(), c.end());
    return at;
  }
};

std::vector<std::string> Files(const std::string &dir)
{
  std::vector<std::string> out;
  DIR *d = opendir(dir.c_str());
  while (struct dirent *e = d ? readdir(d) : nullptr)
    if (e->d_name[0] != '.' || (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))) out.push_back(e->d_name);
  if (d) closedir(d);
  std::sort(out.begin(), out.end());
  return out;
}

class ValidTest : public StoreTest {
protected:
  /* A filled, valid store: three events. Returns their references. */
  std::vector<CellHeader> Fill()
  {
    for (U32 i = 0; i < 3; i++) {
      OVIAPI_Event e = MakeEvent(40 + i, 300);
      EXPECT_EQ(LST_EventAddOrUpdate(&s, 0, &e), 0u);
    }
    EXPECT_EQ(LST_FileStampValid(&s), 0u);
    std::vector<CellHeader> refs = Refs(NDX_EVENT_KEY);
    std::sort(refs.begin(), refs.end(), [](const CellHeader &a, const CellHeader &b) {
      return CellDiskAdd(&a) < CellDiskAdd(&b);
    });
    return refs;
  }
};

TEST_F(ValidTest, NewStoreIsInvalidUntilStamped)
{
  EXPECT_EQ(FileSize(dataPath), 184);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0x16327u);
  ASSERT_EQ(LST_FileStampValid(&s), 0u);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
  EXPECT_EQ(Be32(ReadAll(dataPath), 40), 0xD0D0D0D0u);
  s.UseLst = 0;
  EXPECT_EQ(LST_FileStampValid(&s), 0x13667u);
  EXPECT_EQ(LST_FileStampValid(nullptr), 0u);
}

TEST_F(ValidTest, ValidationArguments)
{
  Fill();
  EXPECT_EQ(LST_Validate("/nonexistent/a", "/nonexistent/b", 0x40000000), 0x16341u);
  EXPECT_EQ(LST_Validate("/nonexistent/a", "/nonexistent/b", 0x20000000), 0x16341u);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), nullptr, 0), 0x16338u);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), dir.file("missing").c_str(), 0), 0x13610u);
  EXPECT_EQ(LST_Validate(dir.file("missing").c_str(), indexPath.c_str(), 0), 0x16400u);
  WriteAll(dir.file("empty"), {});
  EXPECT_EQ(LST_Validate(dataPath.c_str(), dir.file("empty").c_str(), 0), 92140u);
}

TEST_F(ValidTest, DamagedDataFilesGiveTheirCodesAndAreLeftAsTheyWere)
{
  std::vector<CellHeader> refs = Fill();
  Disconnect();
  const std::vector<U8> good = ReadAll(dataPath);
  const U32 second = CellDiskAdd(&refs[1]);
  struct Case {
    const char *name;
    void (*damage)(std::vector<U8> &, U32 cell);
    ERRCODE code;
  };
  const Case cases[] = {
    {"capacity 0", [](std::vector<U8> &b, U32 c) { PutBe32(b, c + 4, 0); }, 0x16324},
    {"capacity 31", [](std::vector<U8> &b, U32 c) { PutBe32(b, c + 4, 31); }, 0x16324},
    {"cell magic", [](std::vector<U8> &b, U32 c) { b[c] = 0; }, 0x16324},
    {"data larger than the cell", [](std::vector<U8> &b, U32 c) { PutBe32(b, c + 8, 0xFFFFFFF0); }, 0x16324},
    {"DiskAdd", [](std::vector<U8> &b, U32 c) { PutBe32(b, c + 16, c + 4); }, 0x16305},
    {"truncated file header", [](std::vector<U8> &b, U32) { b.resize(100); }, 0x16307},
    {"file magic", [](std::vector<U8> &b, U32) { b[32] = 0; }, 0x16306},
    {"older version", [](std::vector<U8> &b, U32) { memcpy(&b[44], "A.03.50", 7); }, 0x13270},
    {"newer version", [](std::vector<U8> &b, U32) { memcpy(&b[44], "B.00.00", 7); }, 0x13678},
    {"malformed version", [](std::vector<U8> &b, U32) { memcpy(&b[44], "A-03-51", 7); }, 0x15404},
    {"stamp", [](std::vector<U8> &b, U32) { PutBe32(b, 40, 0); }, 0x16327},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<U8> bad = good;
    c.damage(bad, second);
    WriteAll(dataPath, bad);
    EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), c.code);
    EXPECT_EQ(IndexFileRebuild(dataPath.c_str(), indexPath.c_str(), 0, nullptr), c.code);
    EXPECT_EQ(ReadAll(dataPath), bad);
  }
  WriteAll(dataPath, good);
  ASSERT_EQ(LST_IndexFileRebuild(nullptr, 0, dataPath.c_str(), indexPath.c_str(), nullptr), 0u);
  Connect();
}

TEST_F(ValidTest, ATornLastCellIsCutOffAndTheIndexBuiltAgain)
{
  std::vector<CellHeader> refs = Fill();
  Disconnect();
  const std::vector<U8> good = ReadAll(dataPath);
  const U32 second = CellDiskAdd(&refs[1]), third = CellDiskAdd(&refs[2]);
  struct Case {
    const char *name;
    U32 keep;      /* bytes left of the file */
    U32 cut;       /* where the repaired file ends */
    size_t events; /* events readable afterwards */
  };
  const Case cases[] = {
    {"last cell cut short", (U32)good.size() - 10, third, 2},
    {"last cell's header cut short", third + 10, third, 2},
    {"header of the second cell cut short, nothing after", second + 10, second, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<U8> bad(good.begin(), good.begin() + c.keep);
    WriteAll(dataPath, bad);
    // alone, the rebuild still refuses the torn file and leaves it
    EXPECT_EQ(IndexFileRebuild(dataPath.c_str(), indexPath.c_str(), 0, nullptr), 0x16304u);
    LsRepairStats before, after;
    LsRepairStatsGet(&before);
    EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
    LsRepairStatsGet(&after);
    EXPECT_EQ(after.tailsCut, before.tailsCut + 1);
    // the index named the lost cell: it was built again
    EXPECT_EQ(after.indexRebuilds, before.indexRebuilds + 1);
    EXPECT_EQ(ReadAll(dataPath), std::vector<U8>(good.begin(), good.begin() + c.cut));
    EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
    LsRepairStatsGet(&before);
    EXPECT_EQ(before.tailsCut, after.tailsCut);
    EXPECT_EQ(before.indexRebuilds, after.indexRebuilds);
    Connect();
    std::vector<CellHeader> now = Refs(NDX_EVENT_KEY);
    EXPECT_EQ(now.size(), c.events);
    OVIAPI_Event e;
    for (const CellHeader &r : now) EXPECT_EQ(LsEleReadByAddr(s.lsfh, &r, 0, sizeof e, &e), 0u);
    Disconnect();
    WriteAll(dataPath, good);
    ASSERT_EQ(IndexFileRebuild(dataPath.c_str(), indexPath.c_str(), 0, nullptr), 0u);
  }
  // zeros to the end (the size grew, the bytes never came) are cut as well
  std::vector<U8> zeros = good;
  zeros.resize(good.size() + 700, 0);
  WriteAll(dataPath, zeros);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
  EXPECT_EQ(ReadAll(dataPath), good);
  // damage in the middle is not a torn tail: reported, nothing cut
  std::vector<U8> middle = good;
  middle[second] = 0;
  WriteAll(dataPath, middle);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0x16324u);
  EXPECT_EQ(ReadAll(dataPath), middle);
  WriteAll(dataPath, good);
  Connect();
}

TEST_F(ValidTest, ADamagedIndexIsFoundAndBuiltAgain)
{
  std::vector<CellHeader> refs = Fill();
  Disconnect();
  const std::vector<U8> data = ReadAll(dataPath), index = ReadAll(indexPath);
  struct Case {
    const char *name;
    std::vector<U8> data, index;
  };
  std::vector<Case> cases;
  // a reference no longer equal to its cell's header on disk
  std::vector<U8> stale = data;
  stale[CellDiskAdd(&refs[1]) + 30] = 0x5A;
  cases.push_back({"stale reference", stale, index});
  // every node after the bookkeeping node wiped: no tree holds
  std::vector<U8> wiped = index;
  std::fill(wiped.begin() + 2048, wiped.end(), 0xEE);
  cases.push_back({"nodes overwritten", data, wiped});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(dataPath, c.data);
    WriteAll(indexPath, c.index);
    LsRepairStats before, after;
    LsRepairStatsGet(&before);
    EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
    LsRepairStatsGet(&after);
    EXPECT_EQ(after.indexRebuilds, before.indexRebuilds + 1);
    EXPECT_EQ(after.tailsCut, before.tailsCut);
    EXPECT_EQ(ReadAll(dataPath), c.data);
    EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
    LsRepairStatsGet(&before);
    EXPECT_EQ(before.indexRebuilds, after.indexRebuilds);
    Connect();
    std::vector<CellHeader> now = Refs(NDX_EVENT_KEY);
    EXPECT_EQ(now.size(), 3u);
    OVIAPI_Event e;
    for (const CellHeader &r : now) EXPECT_EQ(LsEleReadByAddr(s.lsfh, &r, 0, sizeof e, &e), 0u);
    Disconnect();
  }
  WriteAll(dataPath, data);
  WriteAll(indexPath, index);
  Connect();
}

TEST_F(ValidTest, ABadChecksumLosesOnlyThatRecord)
{
  std::vector<CellHeader> refs = Fill();
  std::vector<U8> b = ReadAll(dataPath);
  b[CellDiskAdd(&refs[1]) + 32 + 100] ^= 0x01;
  WriteAll(dataPath, b);
  OVIAPI_Event e;
  EXPECT_EQ(LsEleReadByAddr(s.lsfh, &refs[1], 0, sizeof e, &e), 0x16322u);
  EXPECT_EQ(LsEleReadByAddr(s.lsfh, &refs[0], 0, sizeof e, &e), 0u);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);   // the chain is intact
  EXPECT_EQ(LST_IndexFileRebuild(&s, 0, dataPath.c_str(), indexPath.c_str(), nullptr), 0x16322u);
  ASSERT_NE(s.nxfh, nullptr);
  std::vector<CellHeader> now = Refs(NDX_EVENT_KEY);
  EXPECT_EQ(now.size(), 2u);
  for (const CellHeader &r : now) EXPECT_EQ(LsEleReadByAddr(s.lsfh, &r, 0, sizeof e, &e), 0u);
}

struct Progress {
  static std::vector<std::vector<U32>> calls;
  static U32 cancelAt;
  static U32 Record(U32, U32 phase, U32 kind, U32 percent)
  {
    calls.push_back({phase, kind, percent});
    return phase == 3 && calls.size() >= cancelAt ? 1 : 0;
  }
};
std::vector<std::vector<U32>> Progress::calls;
U32 Progress::cancelAt = 1000;

TEST_F(ValidTest, RebuildReportsProgressAndCanBeCancelled)
{
  ASSERT_EQ(LST_FileStampValid(&s), 0u);
  Disconnect();
  Progress::calls.clear();
  Progress::cancelAt = 1000;
  ASSERT_EQ(IndexFileRebuild(dataPath.c_str(), indexPath.c_str(), 0, Progress::Record), 0u);
  EXPECT_EQ(Progress::calls, (std::vector<std::vector<U32>>{{1, 0, 0}, {2, 0, 100}}));

  Connect();
  Fill();
  Disconnect();
  Progress::calls.clear();
  ASSERT_EQ(IndexFileRebuild(dataPath.c_str(), indexPath.c_str(), 0, Progress::Record), 0u);
  ASSERT_EQ(Progress::calls.size(), 5u);
  EXPECT_EQ(Progress::calls[1][0], 3u);
  EXPECT_EQ(Progress::calls[1][1], (U32)LSTKEY_EVENT);
  EXPECT_EQ(Progress::calls[1][2], 184u * 100 / FileSize(dataPath));

  // cancelled at the first cell: the index file is the one from before,
  // and the half-built one is gone
  Progress::calls.clear();
  Progress::cancelAt = 2;
  const std::vector<U8> index = ReadAll(indexPath);
  const std::vector<std::string> files = Files(dir.path());
  EXPECT_EQ(IndexFileRebuild(dataPath.c_str(), indexPath.c_str(), 0, Progress::Record), 0x13273u);
  EXPECT_EQ(ReadAll(indexPath), index);
  EXPECT_EQ(Files(dir.path()), files);
  Connect();
  EXPECT_EQ(Refs(NDX_EVENT_KEY).size(), 3u);
  EXPECT_EQ(LST_IndexFileRebuild(&s, 0x40000000, dataPath.c_str(), indexPath.c_str(), nullptr), 0x16341u);
}

TEST_F(ValidTest, ConvertingACurrentFileRebuildsAndStampsIt)
{
  Fill();
  Disconnect();
  std::vector<U8> b = ReadAll(dataPath);
  PutBe32(b, 40, 0);
  WriteAll(dataPath, b);
  WriteAll(indexPath, {});
  ASSERT_EQ(LST_ConvertToCurrent(dataPath.c_str(), indexPath.c_str(), 0, nullptr), 0u);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
  Connect();
  EXPECT_EQ(Refs(NDX_EVENT_KEY).size(), 3u);
  memcpy(&b[44], "B.01.00", 7);
  Disconnect();
  WriteAll(dataPath, b);
  EXPECT_EQ(LST_ConvertToCurrent(dataPath.c_str(), indexPath.c_str(), 0, nullptr), 0x13678u);
  Connect();
}

TEST_F(ValidTest, ConvertingAFileOfTheOldestFormat)
{
  Disconnect();
  OVIAPI_xItemId owner;
  ItemIdxSet(&owner, 7, 300);
  char host[65] = "oldhost";
  OVIAPI_Item it = MakeItem(300, "Smith");
  OVIAPI_Event e = MakeEvent(40, 300);
  FileImage img("A.02.00", 0, 200);   // an older, larger header
  img.Cell(LSTKEY_EVENT, &e, sizeof e);
  img.Cell(LSTKEY_MISCDATA, &owner, sizeof owner);
  img.Cell(LSTKEY_ITEM, &it, sizeof it);
  img.Cell(LSTKEY_MISCDATA, host, sizeof host);
  WriteAll(dataPath, img.bytes);
  std::vector<std::string> before = Files(dir.path());

  ASSERT_EQ(LST_ConvertToCurrent(dataPath.c_str(), indexPath.c_str(), 0, nullptr), 0u);
  EXPECT_EQ(Files(dir.path()), before);   // no temporary file left
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0u);
  std::vector<U8> b = ReadAll(dataPath);
  EXPECT_EQ(Be32(b, 36), 184u);
  EXPECT_EQ(Be32(b, 184 + 16), 184u);   // cells moved to their new offsets

  Connect();
  OVIAPI_xItemId back;
  char hostBack[65];
  ASSERT_EQ(LST_OwnerGet(&s, &back, hostBack, sizeof hostBack), 0u);
  EXPECT_TRUE(ItemIdxEqual(&back, &owner));
  EXPECT_STREQ(hostBack, "oldhost");
  OVIAPI_Item item;
  ASSERT_EQ(LST_ItemGetById(&s, &owner, &item), 0u);
  EXPECT_STREQ(item.X400_Name.SurName, "Smith");
  EXPECT_EQ(Refs(NDX_EVENT_KEY).size(), 1u);
  EXPECT_EQ(Entries(LSFREECELL).size(), 2u);   // both bare cells, too small to take the new ones
}

TEST_F(ValidTest, AnOldFileWithoutItsOwnerCellsIsNotConverted)
{
  Disconnect();
  OVIAPI_Event e = MakeEvent(40, 300);
  FileImage img("A.02.00", 0);
  img.Cell(LSTKEY_EVENT, &e, sizeof e);
  WriteAll(dataPath, img.bytes);
  std::vector<std::string> before = Files(dir.path());
  EXPECT_EQ(LST_ConvertToCurrent(dataPath.c_str(), indexPath.c_str(), 0, nullptr), 0x16324u);
  EXPECT_EQ(ReadAll(dataPath), img.bytes);
  EXPECT_EQ(Files(dir.path()), before);
  WriteAll(dataPath, img.bytes);
  Connect();
}

TEST_F(ValidTest, OwnerOfAVersionA256FileIsFoundByScanning)
{
  Disconnect();
  OVIAPI_xItemId owner;
  ItemIdxSet(&owner, 7, 300);
  U8 ownerCell[6] = {0, 1};
  memcpy(ownerCell + 2, &owner, 4);
  U8 hostCell[67] = {0, 2};
  strcpy((char *)hostCell + 2, "host256");
  FileImage img("A.02.56", 0xD0D0D0D0);
  img.Cell(LSTKEY_MISCDATA, hostCell, sizeof hostCell);
  img.Cell(LSTKEY_MISCDATA, ownerCell, sizeof ownerCell);
  WriteAll(dataPath, img.bytes);
  OVIAPI_xItemId back;
  char host[65];
  ASSERT_EQ(LST_OwnerGetA256(dataPath.c_str(), &back, host, sizeof host), 0u);
  EXPECT_TRUE(ItemIdxEqual(&back, &owner));
  EXPECT_STREQ(host, "host256");
  EXPECT_EQ(LST_OwnerGetA256(dataPath.c_str(), &back, host, 10), 0x1367Du);
  EXPECT_EQ(LST_Validate(dataPath.c_str(), indexPath.c_str(), 0), 0x13270u);
  ASSERT_EQ(LST_ConvertToCurrent(dataPath.c_str(), indexPath.c_str(), 0, nullptr), 0u);
  Connect();
  ASSERT_EQ(LST_OwnerGet(&s, &back, host, sizeof host), 0u);
  EXPECT_STREQ(host, "host256");
}

TEST(LsVersion, Tests)
{
  MVBOOL eq = MV_FALSE;
  ASSERT_EQ(LsVersionEqual("A.03.51", &eq), 0u);
  EXPECT_TRUE(eq);
  ASSERT_EQ(LsVersionEqual("A.03.50", &eq), 0u);
  EXPECT_FALSE(eq);
  EXPECT_EQ(LsVersionAtleastCurrent("A.03.51"), 0u);
  EXPECT_EQ(LsVersionAtleastCurrent("A.02.99"), 0u);
  EXPECT_EQ(LsVersionAtleastCurrent("A.03.52"), 0x13678u);
  EXPECT_EQ(LsVersionAtleastCurrent("B.00.00"), 0x13678u);
  char v[8];
  EXPECT_EQ(LST_FileVersionGet(nullptr, 0, v, sizeof v), 0x13610u);
}

}  // namespace
