/* The cell checksum's ways (tables, carry-less multiplication, the one the
** processor picks) against the byte-wise CRC: known values, every short
** length at every alignment, long buffers, seeded pseudo-random buffers,
** and the checksum a cell of an event's size stores. */
#include "store_fixture.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <random>

#include "lscrc.h"
#include "lsdata.h"
#include "lstkeys.h"
#include "morvane/cksum.h"

namespace test_lscrc {

/* The CRC by its definition, a bit at a time: reflected 0x1021 (0x8408),
** the seed the caller's, no final exclusive-or. */
U16 BitWise(U32 seed, const U8 *p, size_t n)
{
  U32 crc = seed & 0xFFFFu;
  for (size_t i = 0; i < n; i++) {
    crc ^= p[i];
    for (int b = 0; b < 8; b++) crc = (crc & 1u) ? (crc >> 1) ^ 0x8408u : crc >> 1;
  }
  return (U16)crc;
}

U16 Reference(U32 seed, const U8 *p, size_t n) { return (U16)MV_CksumArrayLong(seed, p, (U32)n); }

/* Bytes copied to a block of their own that starts `align` bytes past a
** 16-byte boundary and ends where the block ends, so that a read past the
** end is one the sanitizers and memcheck see. */
class Placed {
public:
  Placed(const U8 *bytes, size_t size, unsigned align)
  {
    void *mem = nullptr;
    if (posix_memalign(&mem, 16, align + size ? align + size : 1) != 0) mem = nullptr;
    mem_ = (U8 *)mem;
    if (mem_ && size) memcpy(mem_ + align, bytes, size);
    data_ = mem_ ? mem_ + align : nullptr;
  }
  ~Placed() { free(mem_); }
  Placed(const Placed &) = delete;
  Placed &operator=(const Placed &) = delete;
  const U8 *data() const { return data_; }

private:
  U8 *mem_ = nullptr;
  const U8 *data_ = nullptr;
};

std::vector<U8> Pattern(size_t size, unsigned mul, unsigned add)
{
  std::vector<U8> v(size);
  for (size_t i = 0; i < size; i++) v[i] = (U8)(i * mul + add);
  return v;
}

std::vector<U8> Random(std::mt19937 &rng, size_t size)
{
  std::vector<U8> v(size);
  for (U8 &b : v) b = (U8)rng();
  return v;
}

struct Way {
  const char *name;
  U16 (*crc)(U32 seed, const void *data, U32 size);
  bool clmul;
};

void PrintTo(const Way &way, std::ostream *os) { *os << way.name; }

const Way kWays[] = {
    {"Tables", LsCrc16Tables, false},
    {"Clmul", LsCrc16Clmul, true},
    {"Picked", LsCrc16, false},
};

class LsCrc16Ways : public ::testing::TestWithParam<Way> {
protected:
  void SetUp() override
  {
    if (GetParam().clmul && !LsCrc16ClmulSupported()) GTEST_SKIP() << "no carry-less multiplication here";
  }
  U16 Crc(U32 seed, const U8 *p, size_t n) const { return GetParam().crc(seed, p, (U32)n); }
};

/* Values from the definition, worked out once a bit at a time. */
TEST_P(LsCrc16Ways, KnownValues)
{
  const std::vector<U8> check((const U8 *)"123456789", (const U8 *)"123456789" + 9);
  const struct {
    const char *what;
    std::vector<U8> bytes;
    U32 seed;
    U16 want;
  } cases[] = {
      {"CRC-16/KERMIT check", check, 0, 0x2189},
      {"the check from the cell seed", check, 0xFFFF, 0x6F91},
      {"nothing", {}, 0xFFFF, 0xFFFF},
      {"nothing from 0x1234", {}, 0x1234, 0x1234},
      {"hello", std::vector<U8>((const U8 *)"hello", (const U8 *)"hello" + 5), 0xFFFF, 0xCB42},
      {"one block 00..0F", Pattern(16, 1, 0), 0xFFFF, 0xEC16},
      {"64 bytes FF", std::vector<U8>(64, 0xFF), 0, 0x71E4},
      {"an event's 404 bytes", Pattern(404, 7, 0), 0xFFFF, 0x3E35},
      {"1000 a", std::vector<U8>(1000, 'a'), 0x1234, 0x80ED},
      {"4096 zero bytes", std::vector<U8>(4096, 0), 0xFFFF, 0xFBF7},
      {"65537 bytes", Pattern(65537, 31, 5), 0xFFFF, 0x9A03},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.want, BitWise(c.seed, c.bytes.data(), c.bytes.size()));
    for (unsigned align : {0u, 3u, 15u}) {
      Placed b(c.bytes.data(), c.bytes.size(), align);
      EXPECT_EQ(c.want, Crc(c.seed, b.data(), c.bytes.size())) << "at alignment " << align;
      if (c.seed == LS_CKSUM_SEED) {
        EXPECT_EQ(c.want, LsChecksum(b.data(), (U32)c.bytes.size()));
      }
    }
  }
}

TEST_P(LsCrc16Ways, EveryShortLengthAtEveryAlignmentAndSeed)
{
  std::mt19937 rng(156);
  const std::vector<U8> bytes = Random(rng, 200);
  for (U32 seed : {0x0000u, 0xFFFFu, 0x0001u, 0x8408u, 0xA5A5u})
    for (unsigned align = 0; align < 16; align++)
      for (size_t n = 0; n <= 200; n++) {
        Placed b(bytes.data(), n, align);
        ASSERT_EQ(Reference(seed, b.data(), n), Crc(seed, b.data(), n))
            << "length " << n << ", alignment " << align << ", seed " << seed;
      }
}

TEST_P(LsCrc16Ways, LongBuffersAtSeveralAlignments)
{
  std::mt19937 rng(1561);
  const std::vector<U8> bytes = Random(rng, (1u << 20) + 3);
  const size_t lengths[] = {255, 256, 257, 404, 780, 1023, 1024, 1025, 3164, 4095, 4096, 63488, 65535, 65553,
                            (1u << 20) + 3};
  for (size_t n : lengths)
    for (unsigned align : {0u, 1u, 7u, 8u, 15u}) {
      Placed b(bytes.data(), n, align);
      U32 seed = (n + align) % 2 ? 0xFFFFu : 0u;
      ASSERT_EQ(Reference(seed, b.data(), n), Crc(seed, b.data(), n)) << "length " << n << ", alignment " << align;
    }
}

TEST_P(LsCrc16Ways, SeededPseudoRandomBuffers)
{
  std::mt19937 rng(20270101);
  for (int i = 0; i < 3000; i++) {
    size_t n = rng() % 2 ? rng() % 128 : rng() % 4096;
    unsigned align = rng() % 16;
    U32 seed = rng() & 0xFFFFu;
    const std::vector<U8> bytes = Random(rng, n);
    Placed b(bytes.data(), n, align);
    ASSERT_EQ(Reference(seed, b.data(), n), Crc(seed, b.data(), n))
        << "buffer " << i << ": length " << n << ", alignment " << align << ", seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Each, LsCrc16Ways, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way> &info) { return std::string(info.param.name); });

class LsCrcCell : public StoreTest {};

/* The cell header holds, most significant byte first, the CRC of the plain
** bytes from 0xFFFF, whichever way computed it. */
TEST_F(LsCrcCell, ACellOfAnEventsSizeStoresTheChecksumOfItsPlainBytes)
{
  U8 key[10];
  LST_KeySet(key, LSTKEY_EVENT, 0);
  std::vector<U8> data = Pattern(404, 7, 0);
  CellHeader ref;
  ASSERT_EQ(LsEleAddTo(s.lsfh, key, data.data(), (U32)data.size(), &ref), 0u);
  std::vector<U8> b = ReadAll(dataPath);
  ASSERT_GE(b.size(), 184u + 32u + 404u);
  EXPECT_EQ(Be32(b, 184 + 8), 404u);
  EXPECT_EQ(Be16(b, 184 + 12), 0x3E35u);
  std::vector<U8> back(404);
  EXPECT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, 404, back.data()), 0u);
  EXPECT_EQ(back, data);
}

}  // namespace test_lscrc
