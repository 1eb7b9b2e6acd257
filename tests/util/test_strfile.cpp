// Loadable string files: the hash index, the file format, and damaged files.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "morvane/strfile.h"
#include "strfile_fixture.h"

namespace strfile_tests {

namespace {

class StrFile : public StrFileFixture {
protected:
  // A file of three texts in a table of 4 slots:
  //   12: flag 1 "Hello"       (id 7)
  //   18: flag 0 "Gone"        (id 9, deleted)
  //   23: flag 1 "Calendar"    (id 10)
  //   32: the table; id 7 -> slot 3, id 9 -> slot 1, id 10 -> slot 2
  Bytes sample()
  {
    Bytes b;
    word(b, 32); word(b, 4); word(b, 3);
    b.push_back(1); for (char c : std::string("Hello")) b.push_back(static_cast<unsigned char>(c));
    b.push_back(0); for (char c : std::string("Gone")) b.push_back(static_cast<unsigned char>(c));
    b.push_back(1); for (char c : std::string("Calendar")) b.push_back(static_cast<unsigned char>(c));
    EXPECT_EQ(b.size(), 32u);
    word(b, 0); word(b, 0); word(b, 0);      // slot 0 empty
    word(b, 18); word(b, 9); word(b, 4);     // slot 1
    word(b, 23); word(b, 10); word(b, 8);    // slot 2
    word(b, 12); word(b, 7); word(b, 5);     // slot 3
    return b;
  }
};

TEST(StrHash, DoubleHashingProbesWithAnOddStep)
{
  EXPECT_EQ(MV_LdStrHashFonction1(10, 8), 2u);
  EXPECT_EQ(MV_LdStrHashFonction2(10, 8), 7u);   // (5 + 77777) mod 8 = 6, made odd

  MV_LDSTR_HTENTRY *t = nullptr;
  ASSERT_EQ(MV_LdStrHTCreate(8, &t), MV_OK);
  ASSERT_EQ(MV_LdStrHTAdd(100, 2, 1, t, 8), MV_OK);
  ASSERT_EQ(MV_LdStrHTAdd(200, 10, 2, t, 8), MV_OK);
  EXPECT_EQ(t[2].id, 2u);
  EXPECT_EQ(t[1].id, 10u);
  EXPECT_EQ(t[1].value, 200u);

  EXPECT_EQ(MV_LdStrHTAdd(999, 10, 9, t, 8), MV_LDSTR_E_HT_PRESENT);
  MV_LDSTR_HTENTRY e;
  ASSERT_EQ(MV_LdStrHTFind(10, &e, t, 8), MV_OK);
  EXPECT_EQ(e.value, 200u);
  EXPECT_EQ(e.extra, 2u);
  EXPECT_EQ(MV_LdStrHTFind(11, &e, t, 8), MV_LDSTR_E_HT_ABSENT);
  MV_LdStrHTFree(t);
}

TEST(StrHash, FullTableEndsTheSearchInsteadOfLooping)
{
  MV_LDSTR_HTENTRY *t = nullptr;
  ASSERT_EQ(MV_LdStrHTCreate(2, &t), MV_OK);
  ASSERT_EQ(MV_LdStrHTAdd(1, 1, 1, t, 2), MV_OK);
  ASSERT_EQ(MV_LdStrHTAdd(2, 2, 1, t, 2), MV_OK);
  MV_LDSTR_HTENTRY e;
  EXPECT_EQ(MV_LdStrHTFind(3, &e, t, 2), MV_LDSTR_E_HT_ABSENT);
  EXPECT_EQ(MV_LdStrHTAdd(3, 3, 1, t, 2), MV_LDSTR_E_HT_FULL);
  EXPECT_EQ(MV_LdStrHTFind(2, &e, t, 2), MV_OK);
  MV_LdStrHTFree(t);
  EXPECT_EQ(MV_LdStrHTCreate(0, &t), MV_LDSTR_E_HT_SIZE);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(MV_LdStrHashFonction1(5, 0), 0u);
}

TEST(StrHash, CopyToAnotherSizeKeepsEveryEntry)
{
  MV_LDSTR_HTENTRY *t = nullptr;
  ASSERT_EQ(MV_LdStrHTCreate(4, &t), MV_OK);
  for (U32 id = 1; id <= 3; id++) ASSERT_EQ(MV_LdStrHTAdd(id * 10, id, id, t, 4), MV_OK);
  MV_LDSTR_HTENTRY *big = nullptr;
  ASSERT_EQ(MV_LdStrHTCopy(t, &big, 4, 16), MV_OK);
  for (U32 id = 1; id <= 3; id++) {
    MV_LDSTR_HTENTRY e;
    ASSERT_EQ(MV_LdStrHTFind(id, &e, big, 16), MV_OK);
    EXPECT_EQ(e.value, id * 10);
  }
  // too small for three entries: the old table stays with its owner
  MV_LDSTR_HTENTRY *small = nullptr;
  EXPECT_EQ(MV_LdStrHTCopy(big, &small, 16, 2), MV_LDSTR_E_HT_FULL);
  EXPECT_EQ(small, nullptr);
  MV_LdStrHTFree(big);
}

TEST(StrHash, DeleteRebuildsAndHalvesASparseTable)
{
  MV_LDSTR_HTENTRY *t = nullptr;
  U32 n = 8, count = 0;
  ASSERT_EQ(MV_LdStrHTCreate(n, &t), MV_OK);
  for (U32 id : {2u, 10u, 18u}) {   // all three start at slot 2
    ASSERT_EQ(MV_LdStrHTAdd(id, id, 0, t, n), MV_OK);
    count++;
  }
  ASSERT_EQ(MV_LdStrHTDelete(2, &t, &n, &count), MV_OK);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(n, 4u);                 // 2 - 1 < (95 * 8) / 200 = 3
  MV_LDSTR_HTENTRY e;
  EXPECT_EQ(MV_LdStrHTFind(10, &e, t, n), MV_OK);
  EXPECT_EQ(MV_LdStrHTFind(18, &e, t, n), MV_OK);
  EXPECT_EQ(MV_LdStrHTFind(2, &e, t, n), MV_LDSTR_E_HT_ABSENT);
  EXPECT_EQ(MV_LdStrHTDelete(2, &t, &n, &count), MV_LDSTR_E_HT_ABSENT);
  EXPECT_EQ(count, 2u);
  MV_LdStrHTFree(t);
}

TEST_F(StrFile, NewFileIsHeaderAndTwoEmptySlots)
{
  MV_LDSTR rec;
  ASSERT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_CREATE), MV_OK);
  EXPECT_EQ(rec.tablePos, 12u);
  EXPECT_EQ(rec.nSlots, 2u);
  ASSERT_EQ(MV_LdStrClose(&rec), MV_OK);
  Bytes want;
  word(want, 12); word(want, 2); word(want, 0);
  want.resize(36, 0);
  EXPECT_EQ(read(), want);
}

TEST_F(StrFile, LooksTextsUpThroughTheIndex)
{
  write(sample());
  MV_LDSTR rec;
  ASSERT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_READ), MV_OK);
  EXPECT_EQ(rec.nTexts, 3u);
  char buf[256];
  ASSERT_EQ(MV_LdStrLoad(&rec, 10, buf, nullptr, 255), MV_OK);
  EXPECT_STREQ(buf, "Calendar");
  ASSERT_EQ(MV_LdStrLoad(&rec, 7, buf, ": ", 255), MV_OK);
  EXPECT_STREQ(buf, "Hello: ");
  EXPECT_EQ(MV_LdStrLoad(&rec, 9, buf, nullptr, 255), MV_LDSTR_E_NOTEXT);   // deleted
  EXPECT_EQ(MV_LdStrLoad(&rec, 8, buf, nullptr, 255), MV_LDSTR_E_NOTEXT);   // absent
  EXPECT_EQ(MV_LdStrLoad(&rec, 7, nullptr, nullptr, 255), MV_LDSTR_E_LD_NOBUF);

  // the size bounds the whole text: nothing is written past buf[size]
  char small[5];
  memset(small, 'X', sizeof small);
  ASSERT_EQ(MV_LdStrLoad(&rec, 10, small, nullptr, 4), MV_OK);
  EXPECT_STREQ(small, "Cale");
  ASSERT_EQ(MV_LdStrLoad(&rec, 7, small, "!!", 4), MV_OK);
  EXPECT_STREQ(small, "Hell");

  char dest[16] = "Say ";
  ASSERT_EQ(MV_LdStrLoadCat(&rec, 7, dest, nullptr, 15), MV_OK);
  EXPECT_STREQ(dest, "Say Hello");
  EXPECT_EQ(MV_LdStrLoadCat(&rec, 8, dest, nullptr, 15), MV_LDSTR_E_NOTEXT);
  EXPECT_EQ(rec.failed, 0u);
  EXPECT_EQ(MV_LdStrClose(&rec), MV_OK);
}

TEST_F(StrFile, UpdateModeRefusesLoadsAndWritesTheIndexBack)
{
  const Bytes original = sample();
  write(original);
  MV_LDSTR rec;
  ASSERT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_UPDATE), MV_OK);
  char buf[32];
  EXPECT_EQ(MV_LdStrLoad(&rec, 7, buf, nullptr, 31), MV_LDSTR_E_LD_MODE);
  ASSERT_EQ(MV_LdStrClose(&rec), MV_OK);
  EXPECT_EQ(read(), original);
}

TEST_F(StrFile, FailedOpenRefusesAllWork)
{
  MV_LDSTR rec;
  EXPECT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_READ), MV_LDSTR_E_RD_OPEN);
  char buf[8];
  EXPECT_EQ(MV_LdStrLoad(&rec, 1, buf, nullptr, 7), MV_LDSTR_E_LD_FAILED);
  EXPECT_EQ(MV_LdStrLoadCat(&rec, 1, buf, nullptr, 7), MV_LDSTR_E_CAT_FAILED);
  EXPECT_EQ(MV_LdStrClose(&rec), MV_LDSTR_E_CL_FAILED);

  EXPECT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, 3), MV_LDSTR_E_MODE);
  EXPECT_EQ(rec.failed, 1u);
  EXPECT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_UPDATE), MV_LDSTR_E_UP_OPEN);
}

struct Damage {
  const char *name;
  Bytes bytes;
  ERRCODE readCode;
  ERRCODE updateCode;
};

Bytes header(U32 pos, U32 n, U32 count)
{
  Bytes b;
  word(b, pos); word(b, n); word(b, count);
  return b;
}

Bytes withSlots(Bytes b, const std::vector<U32> &ids)
{
  for (U32 id : ids) { word(b, 12); word(b, id); word(b, 0); }
  return b;
}

TEST_F(StrFile, DamagedFilesAreRefused)
{
  Bytes shortHeader = header(12, 2, 0);
  shortHeader.resize(7);
  const std::vector<Damage> cases = {
    {"header cut short", shortHeader, MV_LDSTR_E_RD_HEADER, MV_LDSTR_E_UP_HEADER},
    {"zero slots", withSlots(header(12, 0, 0), {}), MV_LDSTR_E_RD_DAMAGED, MV_LDSTR_E_UP_DAMAGED},
    {"slot count not a power of two", withSlots(header(12, 3, 0), {0, 0, 0}),
     MV_LDSTR_E_RD_DAMAGED, MV_LDSTR_E_UP_DAMAGED},
    {"table without an empty slot", withSlots(header(12, 2, 2), {5, 6}),
     MV_LDSTR_E_RD_DAMAGED, MV_LDSTR_E_UP_DAMAGED},
    {"table inside the header", withSlots(header(4, 2, 0), {0, 0}),
     MV_LDSTR_E_RD_DAMAGED, MV_LDSTR_E_UP_DAMAGED},
    {"slot count beyond the file", withSlots(header(12, 0x80000000u, 0), {0, 0}),
     MV_LDSTR_E_RD_TABLE, MV_LDSTR_E_UP_TABLE},
    {"table cut short", withSlots(header(12, 4, 0), {0, 0, 0}),
     MV_LDSTR_E_RD_TABLE, MV_LDSTR_E_UP_TABLE},
    {"table position beyond the file", withSlots(header(4096, 2, 0), {0, 0}),
     MV_LDSTR_E_RD_TABLE, MV_LDSTR_E_UP_TABLE},
  };
  for (const Damage &c : cases) {
    SCOPED_TRACE(c.name);
    write(c.bytes);
    MV_LDSTR rec;
    EXPECT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_READ), c.readCode);
    EXPECT_EQ(rec.failed, 1u);
    char buf[8];
    EXPECT_EQ(MV_LdStrLoad(&rec, 5, buf, nullptr, 7), MV_LDSTR_E_LD_FAILED);
    EXPECT_EQ(MV_LdStrClose(&rec), MV_LDSTR_E_CL_FAILED);
    EXPECT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_UPDATE), c.updateCode);
    EXPECT_EQ(MV_LdStrClose(&rec), MV_LDSTR_E_CL_FAILED);
    EXPECT_EQ(read(), c.bytes);     // a refused file is left as it was
  }
}

TEST_F(StrFile, TextRecordOutsideTheFile)
{
  Bytes b = header(12, 2, 1);
  word(b, 0); word(b, 0); word(b, 0);
  word(b, 500); word(b, 1); word(b, 4);      // id 1 -> slot 1, record at 500
  write(b);
  MV_LDSTR rec;
  ASSERT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_READ), MV_OK);
  char buf[8];
  EXPECT_EQ(MV_LdStrLoad(&rec, 1, buf, nullptr, 7), MV_LDSTR_E_LD_EOF);
  EXPECT_EQ(MV_LdStrClose(&rec), MV_OK);

  // record present, text shorter than its stored length
  b = header(12, 2, 1);
  word(b, 0); word(b, 0); word(b, 0);
  word(b, 36); word(b, 1); word(b, 6);
  b.push_back(1); b.push_back('a'); b.push_back('b');
  write(b);
  ASSERT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_READ), MV_OK);
  EXPECT_EQ(MV_LdStrLoad(&rec, 1, buf, nullptr, 7), MV_LDSTR_E_LD_SHORT);
  EXPECT_EQ(MV_LdStrClose(&rec), MV_OK);
}

} // namespace

}  // namespace strfile_tests
