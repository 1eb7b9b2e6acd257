// CRC-16 (reflected 0x1021, no final XOR) and the forward/backward 32-bit value.
#include <gtest/gtest.h>

#include <string.h>

#include "case_name.h"
#include "morvane/cksum.h"

namespace cksum_tests {

namespace {

const char kCheck[] = "123456789";

// Bitwise reference: reflected polynomial 0x8408, least significant bit first.
U32 crcBitwise(U32 crc, const U8 *p, size_t n)
{
    crc &= 0xFFFFu;
    for (size_t i = 0; i < n; i++) {
        crc ^= p[i];
        for (int b = 0; b < 8; b++)
            crc = (crc & 1u) ? (crc >> 1) ^ 0x8408u : crc >> 1;
    }
    return crc;
}

struct CrcCase {
    const char *name;
    U32 seed;
    const char *bytes;
    U32 count;
    U32 crc;
};

class CksumArrayLong : public ::testing::TestWithParam<CrcCase> {};

TEST_P(CksumArrayLong, KnownValues)
{
    const CrcCase &c = GetParam();
    EXPECT_EQ(c.crc, MV_CksumArrayLong(c.seed, c.bytes, c.count));
    EXPECT_EQ(c.crc & 0xFFFFu, MV_CksumArray(c.seed, c.bytes, c.count));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CksumArrayLong,
    ::testing::Values(
        CrcCase{"kermit_check_value", 0, kCheck, 9, 0x2189},
        CrcCase{"seed_ffff", 0xFFFF, kCheck, 9, 0x6F91},
        CrcCase{"single_a", 0, "a", 1, 0x728F},
        CrcCase{"zero_byte_from_zero_stays_zero", 0, "\0", 1, 0x0000},
        CrcCase{"count0_returns_seed", 0x1234, kCheck, 0, 0x1234}),
    CaseName());

TEST(CksumAdd, OneStepMatchesBitwiseReference)
{
    for (U32 crc : {0x0000u, 0xFFFFu, 0x1D0Fu, 0x8408u}) {
        for (U32 byte = 0; byte < 256; byte++) {
            U8 b = static_cast<U8>(byte);
            ASSERT_EQ(crcBitwise(crc, &b, 1), MV_CksumAdd(crc, byte)) << crc << " " << byte;
        }
    }
}

TEST(CksumAdd, ChainedStepsEqualArray)
{
    U32 crc = 0;
    for (size_t i = 0; i < 9; i++)
        crc = MV_CksumAdd(crc, static_cast<U8>(kCheck[i]));
    EXPECT_EQ(0x2189u, crc);
}

TEST(CksumArray, CountAndSeedTakenAs16Bit)
{
    // A 32-bit count of 0x10009 reads only 9 bytes; a seed of 0xABCD0000 starts at 0.
    EXPECT_EQ(0x2189u, MV_CksumArray(0xABCD0000u, kCheck, 0x10009u));
}

TEST(CksumArray32, ForwardLowBackwardHigh)
{
    EXPECT_EQ(0xCE4358E9u, MV_CksumArray32(0, "abc", 3));
    EXPECT_EQ(0x58E9u, MV_CksumArrayLong(0, "abc", 3));
    EXPECT_EQ(0xCE43u, MV_CksumArrayLong(0, "cba", 3));
    // Each half starts from its own half of the seed.
    const U32 seed = 0xFFFF0000u;
    EXPECT_EQ((MV_CksumArrayLong(0xFFFF, "cba", 3) << 16) | MV_CksumArrayLong(0, "abc", 3),
              MV_CksumArray32(seed, "abc", 3));
    EXPECT_EQ(0xDEADBEEFu, MV_CksumArray32(0xDEADBEEFu, "abc", 0));
}

TEST(CksumArray32, LongRangeMatchesReference)
{
    U8 buf[1000];
    U8 rev[1000];
    for (size_t i = 0; i < sizeof buf; i++)
        buf[i] = static_cast<U8>(i * 37 + 11);
    for (size_t i = 0; i < sizeof buf; i++)
        rev[i] = buf[sizeof buf - 1 - i];
    U32 want = (crcBitwise(0x1111, rev, sizeof rev) << 16) | crcBitwise(0x2222, buf, sizeof buf);
    EXPECT_EQ(want, MV_CksumArray32(0x11112222u, buf, sizeof buf));
}

}  // namespace

}  // namespace cksum_tests
