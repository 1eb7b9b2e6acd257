// Inputs found by fuzzing the readers of the utility library, kept as
// regression cases.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "morvane/strfile.h"
#include "strfile_fixture.h"

namespace fuzz_regress_tests {

namespace {

class FuzzRegressStrFile : public StrFileFixture {};

// A header counting one text over a table holding three: deleting one must
// not halve the table into two full slots, which no reader would open.
TEST_F(FuzzRegressStrFile, DeleteWithADamagedCountKeepsAnEmptySlot)
{
  Bytes b;
  word(b, 20); word(b, 4); word(b, 1);      // table at 20, 4 slots, "1 text"
  b.push_back(1); for (char c : std::string("one")) b.push_back(static_cast<unsigned char>(c));
  b.push_back(1); for (char c : std::string("two")) b.push_back(static_cast<unsigned char>(c));
  ASSERT_EQ(b.size(), 20u);
  word(b, 12); word(b, 8); word(b, 3);      // slot 0: id 8 "one"
  word(b, 16); word(b, 5); word(b, 3);      // slot 1: id 5 "two"
  word(b, 16); word(b, 6); word(b, 3);      // slot 2: id 6 "two"
  word(b, 0); word(b, 0); word(b, 0);       // slot 3 empty
  write(b);

  MV_LDSTR rec;
  memset(&rec, 0, sizeof rec);
  ASSERT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_UPDATE), MV_OK);
  ASSERT_EQ(MV_LdStrHTDelete(8, &rec.table, &rec.nSlots, &rec.nTexts), MV_OK);
  EXPECT_EQ(rec.nSlots, 4u);
  ASSERT_EQ(MV_LdStrClose(&rec), MV_OK);

  memset(&rec, 0, sizeof rec);
  ASSERT_EQ(MV_LdStrOpen(&rec, path_.c_str(), 0, MV_LDSTR_READ), MV_OK);
  char buf[8];
  EXPECT_EQ(MV_LdStrLoad(&rec, 5, buf, nullptr, 7), MV_OK);
  EXPECT_STREQ(buf, "two");
  EXPECT_EQ(MV_LdStrLoad(&rec, 6, buf, nullptr, 7), MV_OK);
  EXPECT_EQ(MV_LdStrLoad(&rec, 8, buf, nullptr, 7), MV_LDSTR_E_NOTEXT);
  EXPECT_EQ(MV_LdStrClose(&rec), MV_OK);
}

// A sound count still halves a sparse table.
TEST(FuzzRegressStrHash, SparseTableStillHalves)
{
  MV_LDSTR_HTENTRY *t = nullptr;
  ASSERT_EQ(MV_LdStrHTCreate(8, &t), MV_OK);
  ASSERT_EQ(MV_LdStrHTAdd(12, 3, 1, t, 8), MV_OK);
  ASSERT_EQ(MV_LdStrHTAdd(13, 4, 1, t, 8), MV_OK);
  U32 n = 8, count = 2;
  ASSERT_EQ(MV_LdStrHTDelete(3, &t, &n, &count), MV_OK);
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(count, 1u);
  MV_LDSTR_HTENTRY e;
  EXPECT_EQ(MV_LdStrHTFind(4, &e, t, n), MV_OK);
  MV_LdStrHTFree(t);
}

} // namespace

}  // namespace fuzz_regress_tests
