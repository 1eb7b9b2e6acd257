/* The numbers of an off-line list's keys found in the profile file: only
** those written there and within the count, however large the count. */
#include <gtest/gtest.h>

#include <fstream>

#include "VRX_OfflineListKeys.h"
#include "dbtest.h"

namespace {

struct Case {
  const char *name, *text, *prefix;
  U32 count;
  std::vector<U32> numbers;
};

const Case kCases[] = {
    {"HugeCountTwoEntries", "[OFFLINEITEMS]\ngrpCount=2000000000\nUser1=300:12\nUser7=301:12\n", "User",
     2000000000u, {1, 7}},
    {"AboveTheCountLeftOut", "[OFFLINEGROUPS]\ngrpCount=2\nGrp1=5:12\nGrp2=6:12\nGrp3=7:12\n", "Grp", 2, {1, 2}},
    {"AscendingWithoutRepeats", "AddrBook12 = 1:1\nAddrBook3=2:1\nAddrBook12=3:1\n", "AddrBook", 100, {3, 12}},
    {"LeadingZeroAndZeroNoKey", "User0=1:1\nUser01=2:1\nUser=3:1\nUserX=4:1\n", "User", 10, {}},
    {"NumberPastU32", "User99999999999999999999=1:1\nUser4294967295=2:1\n", "User", 4294967295u, {4294967295u}},
    {"ZeroCount", "User1=1:1\n", "User", 0, {}},
    // a prefix inside another key or a value still counts: a read too many
    // costs nothing, a key left out would lose an entry
    {"AnywhereInTheFile", "[A]\nOtherUser2=1\nx=User5\n", "User", 9, {2, 5}},
};

TEST(OfflineListKeys, NumbersFoundInTheFile)
{
  TempDir dir;
  for (const Case &c : kCases) {
    const std::string path = dir.File(c.name);
    std::ofstream(path) << c.text;
    CMotifProfile profile(path.c_str());
    EXPECT_EQ(c.numbers, VRX_OfflineListNumbers(profile, c.prefix, c.count)) << c.name;
  }
}

TEST(OfflineListKeys, WithoutAFileEveryNumberUpToTheCountBounded)
{
  TempDir dir;
  CMotifProfile profile(dir.File("none").c_str());
  EXPECT_EQ((std::vector<U32>{1, 2, 3}), VRX_OfflineListNumbers(profile, "User", 3));
  const std::vector<U32> huge = VRX_OfflineListNumbers(profile, "User", 2000000000u);
  ASSERT_EQ(size_t(kMaxOfflineListKeys), huge.size());
  EXPECT_EQ(U32(kMaxOfflineListKeys), huge.back());
}

}  // namespace
