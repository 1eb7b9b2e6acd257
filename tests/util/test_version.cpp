// Release texts "A.01.02": splitting, comparing; the process id.
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <string>

#include "case_name.h"
#include "morvane/version.h"

namespace version_tests {

namespace {

struct SplitCase {
    const char *name;
    const char *text;
    ERRCODE rc;
    U32 letter, major, minor;
    const char *rest;
};

class VersionSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(VersionSplit, ChecksInOrderAndSplits)
{
    const SplitCase &c = GetParam();
    U32 letter = 99, major = 99, minor = 99;
    char rest[MV_VERSION_TEXT_SIZE];
    memset(rest, 'Z', sizeof rest);
    EXPECT_EQ(c.rc, MV_VersionSplit(0, c.text, &letter, &major, &minor, rest));
    if (c.rc != MV_OK) {
        // Outputs are written only on success.
        EXPECT_EQ(99u, letter);
        EXPECT_EQ(99u, major);
        EXPECT_EQ(99u, minor);
        EXPECT_EQ('Z', rest[0]);
        return;
    }
    EXPECT_EQ(c.letter, letter);
    EXPECT_EQ(c.major, major);
    EXPECT_EQ(c.minor, minor);
    EXPECT_STREQ(c.rest, rest);
    for (size_t i = strlen(rest); i < sizeof rest; i++)
        ASSERT_EQ('\0', rest[i]) << "byte " << i << " not zero-filled";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionSplit,
    ::testing::Values(
        SplitCase{"plain", "A.01.02", MV_OK, 0, 1, 2, ""},
        SplitCase{"lower_case_letter", "c.10.99", MV_OK, 2, 10, 99, ""},
        SplitCase{"rest_after_blanks", "A.01.02 System V R.3/HP-UX", MV_OK, 0, 1, 2, "System V R.3/HP-UX"},
        SplitCase{"rest_skips_tabs_cut_at_newline", "B.02.53\t \tbuild 7\r\nnext", MV_OK, 1, 2, 53, "build 7"},
        SplitCase{"rest_cut_at_line_feed", "Z.99.00 x\ny", MV_OK, 25, 99, 0, "x"},
        SplitCase{"missing", nullptr, MV_VERSION_ERR_MISSING, 0, 0, 0, ""},
        SplitCase{"one_digit_major", "A.1.02", MV_VERSION_ERR_SEPARATOR, 0, 0, 0, ""},
        SplitCase{"no_dot_at_1", "A-01.02", MV_VERSION_ERR_SEPARATOR, 0, 0, 0, ""},
        SplitCase{"empty", "", MV_VERSION_ERR_SEPARATOR, 0, 0, 0, ""},
        SplitCase{"short_before_minor", "A.01.", MV_VERSION_ERR_MINOR, 0, 0, 0, ""},
        SplitCase{"digit_first", "1.01.02", MV_VERSION_ERR_LETTER, 0, 0, 0, ""},
        SplitCase{"separator_before_letter", "1.1.02", MV_VERSION_ERR_SEPARATOR, 0, 0, 0, ""},
        SplitCase{"hex_major", "A.0x.02", MV_VERSION_ERR_MAJOR, 0, 0, 0, ""},
        SplitCase{"bad_minor", "A.01.2b", MV_VERSION_ERR_MINOR, 0, 0, 0, ""},
        SplitCase{"major_before_minor", "A.x1.yy", MV_VERSION_ERR_MAJOR, 0, 0, 0, ""}),
    CaseName());

TEST(VersionSplitLength, TooLongTextRefused)
{
    std::string ok = "A.01.02 " + std::string(137 - 8, 'x');   // 137 characters
    std::string tooLong = ok + "x";                             // 138 characters
    EXPECT_EQ(MV_OK, MV_VersionSplit(0, ok.c_str(), nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(MV_VERSION_ERR_TOO_LONG, MV_VersionSplit(0, tooLong.c_str(), nullptr, nullptr, nullptr, nullptr));
    // The separator check comes first.
    std::string badLong = "A.1.02" + std::string(200, 'x');
    EXPECT_EQ(MV_VERSION_ERR_SEPARATOR, MV_VersionSplit(0, badLong.c_str(), nullptr, nullptr, nullptr, nullptr));
}

TEST(VersionSplitLength, RestCutAt127Characters)
{
    std::string text = "A.01.02 " + std::string(129, 'r');   // 137 characters
    char rest[MV_VERSION_TEXT_SIZE];
    ASSERT_EQ(MV_OK, MV_VersionSplit(0, text.c_str(), nullptr, nullptr, nullptr, rest));
    EXPECT_EQ(std::string(127, 'r'), std::string(rest));
}

struct CompareCase {
    const char *name;
    const char *v1;
    const char *v2;
    ERRCODE rc;
    S32 result;
};

class VersionCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(VersionCompare, DifferenceOfValues)
{
    const CompareCase &c = GetParam();
    S32 r = 12345;
    EXPECT_EQ(c.rc, MV_VersionCompare(0, c.v1, c.v2, &r));
    if (c.rc == MV_OK) {
        EXPECT_EQ(c.result, r);
    }
    EXPECT_EQ(c.rc, MV_VersionCompare(0, c.v1, c.v2, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionCompare,
    ::testing::Values(
        CompareCase{"newer_minor_and_major", "A.02.53", "A.01.02", MV_OK, 151},
        CompareCase{"letter_outweighs_numbers", "b.00.00", "A.99.99", MV_OK, 1},
        CompareCase{"older_is_negative", "A.01.02", "A.02.53", MV_OK, -151},
        CompareCase{"equal_with_rest", "A.01.02 System V", "a.01.02", MV_OK, 0},
        CompareCase{"first_missing", nullptr, "A.01.02", MV_VERSION_ERR_MISSING, 0},
        CompareCase{"second_missing", "A.01.02", nullptr, MV_VERSION_ERR_MISSING, 0},
        CompareCase{"first_split_error_wins", "1.01.02", "A.0x.02", MV_VERSION_ERR_LETTER, 0},
        CompareCase{"second_split_error", "A.01.02", "A.0x.02", MV_VERSION_ERR_MAJOR, 0}),
    CaseName());

TEST(VersionGetpid, IsTheRunningProcess)
{
    EXPECT_EQ(static_cast<S32>(getpid()), VRX_Getpid());
}

}  // namespace

}  // namespace version_tests
