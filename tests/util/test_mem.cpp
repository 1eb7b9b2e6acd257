// Byte and text primitives: bounded copies write exactly their count,
// compares are unsigned bytewise (or signed for the S16/S32 forms), scans
// stop at set members and at the NUL.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "morvane/mem.h"

namespace mem_tests {

namespace {

using Bytes = std::vector<unsigned char>;

// A 12-byte buffer of 0xEE, so bytes written past the count show up.
Bytes Canvas() { return Bytes(12, 0xEE); }

Bytes B(std::initializer_list<int> v)
{
    Bytes b;
    for (int x : v)
        b.push_back(static_cast<unsigned char>(x));
    return b;
}

struct CopyCase {
    const char *name;
    const char *source;
    U32 count;
    Bytes expected;   // the whole canvas afterwards
};
void PrintTo(const CopyCase &c, std::ostream *os) { *os << c.name; }

class StrnCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(StrnCopy, WritesExactlyCountBytes)
{
    const CopyCase &c = GetParam();
    Bytes buf = Canvas();
    MV_MemStrnCopy(reinterpret_cast<char *>(buf.data()), c.source, c.count);
    EXPECT_EQ(buf, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Mem, StrnCopy, ::testing::Values(
    CopyCase{"CutToCountMinusOne", "abcdef", 4,
             B({'a', 'b', 'c', 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
    CopyCase{"ShortTextZeroFilled", "abcdef", 10,
             B({'a', 'b', 'c', 'd', 'e', 'f', 0, 0, 0, 0, 0xEE, 0xEE})},
    CopyCase{"CountOneOnlyNul", "abc", 1,
             B({0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
    CopyCase{"CountZeroWritesNothing", "abc", 0, Bytes(12, 0xEE)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Mem, StrnCatFillsCapacityAndTerminates)
{
    char buf[12];
    memset(buf, 0x55, sizeof buf);
    memcpy(buf, "abcde", 6);
    MV_MemStrnCat(buf, "xyz", 8);
    EXPECT_EQ(0, memcmp(buf, "abcdexy\0", 8));
    EXPECT_EQ(0x55, static_cast<unsigned char>(buf[8]));   // nothing beyond the capacity
}

TEST(Mem, StrnCatOntoFullBufferAppendsNothing)
{
    char buf[4] = {'a', 'b', 'c', 'd'};   // no NUL within the capacity
    MV_MemStrnCat(buf, "xyz", 4);
    EXPECT_EQ(0, memcmp(buf, "abcd", 4));
}

TEST(Mem, StrnCatRemainderZeroFilled)
{
    char buf[8];
    memset(buf, 0x55, sizeof buf);
    memcpy(buf, "ab", 3);
    MV_MemStrnCat(buf, "c", 8);
    EXPECT_EQ(0, memcmp(buf, "abc\0\0\0\0\0", 8));
}

struct CmpCase {
    const char *name;
    int (*fct)(const void *, const void *, U32);
    Bytes a, b;
    U32 size;
    int expected;
};
void PrintTo(const CmpCase &c, std::ostream *os) { *os << c.name; }

class Compare : public ::testing::TestWithParam<CmpCase> {};

TEST_P(Compare, Result)
{
    const CmpCase &c = GetParam();
    EXPECT_EQ(c.expected, c.fct(c.a.data(), c.b.data(), c.size));
}

static Bytes S32Bytes(S32 v) { Bytes b(4); memcpy(b.data(), &v, 4); return b; }
static Bytes S16Bytes(S16 v) { Bytes b(2); memcpy(b.data(), &v, 2); return b; }

INSTANTIATE_TEST_SUITE_P(Mem, Compare, ::testing::Values(
    CmpCase{"MemCmpDifferenceUnsigned", MV_MemCmp, B({0x01, 0xFF}), B({0x01, 0x01}), 2, 254},
    CmpCase{"MemCmpWithinSize", MV_MemCmp, B({0x01, 0xFF}), B({0x01, 0x01}), 1, 0},
    CmpCase{"MemCmpSizeZero", MV_MemCmp, B({0x01}), B({0x02}), 0, 0},
    CmpCase{"MemCmpNegative", MV_MemCmp, B({0x00, 0x10}), B({0x00, 0x80}), 2, -0x70},
    CmpCase{"MemCmpGoesPastNul", MV_MemCmp, B({'a', 0, 'x'}), B({'a', 0, 'y'}), 3, 'x' - 'y'},
    CmpCase{"StrnCmpStopsAtNul", MV_MemStrnCmp, B({'a', 'b', 0, 'q', 'q', 'q', 'q', 'q', 'q', 'q'}),
            B({'a', 'b', 0, 'z', 'z', 'z', 'z', 'z', 'z', 'z'}), 10, 0},
    CmpCase{"StrnCmpUnsignedChars", MV_MemStrnCmp, B({0x80, 0}), B({0x01, 0}), 2, 0x7F},
    CmpCase{"StrnCmpShorterIsSmaller", MV_MemStrnCmp, B({'a', 0}), B({'a', 'b'}), 2, -'b'},
    CmpCase{"StrnCmpBoundedBySize", MV_MemStrnCmp, B({'a', 'b', 'c'}), B({'a', 'b', 'd'}), 2, 0},
    CmpCase{"S32Signed", MV_MemS32Cmp, S32Bytes(-1), S32Bytes(1), 4, -1},
    CmpCase{"S32Greater", MV_MemS32Cmp, S32Bytes(70000), S32Bytes(-70000), 0, 1},
    CmpCase{"S32Equal", MV_MemS32Cmp, S32Bytes(5), S32Bytes(5), 99, 0},
    CmpCase{"S16Signed", MV_MemS16Cmp, S16Bytes(-1), S16Bytes(1), 2, -1},
    CmpCase{"S16Greater", MV_MemS16Cmp, S16Bytes(300), S16Bytes(-300), 2, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Mem, StrnCopyUntilStopsBeforeSetMemberAndFillsMax)
{
    Bytes buf = Canvas();
    char *d = reinterpret_cast<char *>(buf.data());
    EXPECT_EQ(d, MV_MemStrnCopyUntil(d, "abc\n", 5, "\r\n"));
    EXPECT_EQ(buf, B({'a', 'b', 'c', 0, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(Mem, StrnCopyUntilBoundedAndZeroMax)
{
    Bytes buf = Canvas();
    char *d = reinterpret_cast<char *>(buf.data());
    MV_MemStrnCopyUntil(d, "abcdefgh", 4, "\n");
    EXPECT_EQ(buf, B({'a', 'b', 'c', 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    buf = Canvas();
    MV_MemStrnCopyUntil(d, "abc", 0, "\n");
    EXPECT_EQ(buf, Canvas());
}

TEST(Mem, StrCopyUntil)
{
    char buf[16];
    memset(buf, 0x55, sizeof buf);
    EXPECT_EQ(buf, MV_MemStrCopyUntil(buf, "key=value", "=:"));
    EXPECT_STREQ("key", buf);
    MV_MemStrCopyUntil(buf, "plain", "=");
    EXPECT_STREQ("plain", buf);
}

TEST(Mem, CharIsInCountsNulAsMember)
{
    EXPECT_EQ(1, MV_MemStrCharIsIn('\0', "ab"));
    EXPECT_EQ(1, MV_MemStrCharIsIn('b', "ab"));
    EXPECT_EQ(0, MV_MemStrCharIsIn('c', "ab"));
    EXPECT_EQ(0, MV_MemStrCharIsIn('c', ""));
}

TEST(Mem, StrSkip)
{
    const char *t = " \t value";
    EXPECT_EQ(t + 3, MV_MemStrSkip(t, " \t"));
    const char *blank = "   ";
    EXPECT_EQ(blank + 3, MV_MemStrSkip(blank, " "));   // stops at the NUL
    EXPECT_EQ(t, MV_MemStrSkip(t, ""));
}

TEST(Mem, StrSkipTrailling)
{
    char a[] = "value  \t";
    EXPECT_EQ(a, MV_MemStrSkipTrailling(a, " \t"));
    EXPECT_EQ(0, memcmp(a, "value\0\0\0", 9));
    char b[] = "   ";
    MV_MemStrSkipTrailling(b, " \t");
    EXPECT_EQ(0, memcmp(b, "\0\0\0", 4));
    char c[] = " in side ";
    MV_MemStrSkipTrailling(c, " ");
    EXPECT_STREQ(" in side", c);
    char e[] = "";
    MV_MemStrSkipTrailling(e, " ");
    EXPECT_STREQ("", e);
}

TEST(Mem, CopyHandlesOverlapBothWays)
{
    char up[] = "abcdef";
    MV_MemCopy(up + 2, up, 4);   // destination above the source
    EXPECT_STREQ("ababcd", up);
    char down[] = "abcdef";
    MV_MemCopy(down, down + 2, 4);
    EXPECT_STREQ("cdefef", down);
}

TEST(Mem, Set)
{
    Bytes buf = Canvas();
    MV_MemSet(buf.data(), 0x41, 3);
    EXPECT_EQ(buf, B({0x41, 0x41, 0x41, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    MV_MemSet(buf.data(), 0, 0);
    EXPECT_EQ(0x41, buf[0]);
}

}  // namespace

}  // namespace mem_tests
