/* The cell checksum: the byte-wise CRC-16 of morvane/cksum.h (reflected
** polynomial P = x^16 + x^12 + x^5 + 1, no final exclusive-or), eight bytes
** a step through tables, or sixteen a step by carry-less multiplication
** where the processor has it. */
#include "lscrc.h"
#include "lsdata.h"

#include <stdint.h>
#include <string.h>

#include "morvane/cksum.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

/* t[0] is the byte step; t[k][b] carries b through k more zero bytes. */
struct Tables {
  U16 t[8][256];
  Tables()
  {
    for (U32 b = 0; b < 256; b++) t[0][b] = (U16)MV_CksumAdd(0, b);
    for (int k = 1; k < 8; k++)
      for (U32 b = 0; b < 256; b++) t[k][b] = (U16)((t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF]);
  }
};

const Tables &tables()
{
  static const Tables tables;
  return tables;
}

#if defined(__x86_64__)

/* The folding below treats the message as one polynomial over GF(2): bit j
** of byte i (least significant first) is the coefficient of x^(n-1-8i-j)
** for a message of n bits, and the CRC from seed 0 is M(x) x^16 mod P. A
** seed is the same as its two bytes combined into the first two of the
** message (least significant byte first).
**
** Sixteen bytes loaded as a 128-bit value A (bit k the coefficient of
** x^(127-k) within the block) split into H, the low half, and L, the high
** one, each read the same way (bit i: x^(63-i)): A = H x^64 + L. Moving
** the block D bits further on, A x^D = H x^(D+64) + L x^D, is the same mod
** P as H (x^(D+64) mod P) + L (x^D mod P), a polynomial below x^80 that
** fits in a block. The carry-less product of two 64-bit values read that
** way holds at bit k the coefficient of x^(126-k), one less than the
** block's reading, so the constants are x^(D+63) and x^(D-1) mod P, each
** reflected into the top 16 bits of a 64-bit value (x^t at bit 63-t).
**
** At the end the last block A is made an 8-byte message R with the same
** remainder: with H = Hh x^32 + Hl, A = Hh x^96 + Hl x^64 + L, and
** R = L + Hh (x^96 mod P) + Hl (x^64 mod P), below x^64. A 32-bit
** half (bit i: x^(31-i)) times a constant with x^t at bit 32-t gives at
** bit k the coefficient of x^(63-k): R's reading. R's eight bytes then go
** through the tables from seed 0, and the bytes after the last whole
** block from the value found. */

/* x^n mod P, the coefficient of x^t at bit t. */
constexpr U32 xpow(unsigned n)
{
  U32 v = 1;
  for (; n; n--) {
    v <<= 1;
    if (v & 0x10000u) v ^= 0x11021u;
  }
  return v;
}

/* v's coefficient of x^t at bit top - t. */
constexpr uint64_t reflect(U32 v, unsigned top)
{
  uint64_t r = 0;
  for (unsigned t = 0; t < 16; t++)
    if ((v >> t) & 1u) r |= (uint64_t)1 << (top - t);
  return r;
}

/* A block moved on by 128 and by 512 bits: the low half's constant, then
** the high half's. */
constexpr uint64_t kFold128Lo = reflect(xpow(128 + 63), 63), kFold128Hi = reflect(xpow(128 - 1), 63);
constexpr uint64_t kFold512Lo = reflect(xpow(512 + 63), 63), kFold512Hi = reflect(xpow(512 - 1), 63);
/* The last block made eight bytes. */
constexpr uint64_t kEnd96 = reflect(xpow(96), 32), kEnd64 = reflect(xpow(64), 32);

#define LS_CLMUL __attribute__((target("pclmul,sse4.1")))

LS_CLMUL inline __m128i fold(__m128i a, __m128i k)
{
  return _mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11));
}

LS_CLMUL inline __m128i load(const U8 *p) { return _mm_loadu_si128((const __m128i *)p); }

/* The CRC from seed 0 of the block's sixteen bytes. */
LS_CLMUL U32 last_block(__m128i a)
{
  const __m128i k = _mm_set_epi64x((long long)kEnd64, (long long)kEnd96);
  __m128i hh = _mm_clmulepi64_si128(_mm_and_si128(a, _mm_set_epi64x(0, 0xFFFFFFFFll)), k, 0x00);
  __m128i hl = _mm_clmulepi64_si128(_mm_srli_epi64(a, 32), k, 0x10);
  uint64_t r = (uint64_t)_mm_extract_epi64(a, 1) ^ (uint64_t)_mm_cvtsi128_si64(_mm_xor_si128(hh, hl));
  U8 bytes[8];
  memcpy(bytes, &r, sizeof bytes);   // least significant byte first
  return LsCrc16Tables(0, bytes, sizeof bytes);
}

#undef LS_CLMUL

#endif

}  // namespace

U16 LsCrc16Tables(U32 seed, const void *data, U32 size)
{
  const U16(*t)[256] = tables().t;
  const U8 *p = (const U8 *)data;
  U32 crc = seed & 0xFFFFu;
  for (; size >= 8; size -= 8, p += 8) {
    U32 lo = (U32)p[0] | ((U32)p[1] << 8) | ((U32)p[2] << 16) | ((U32)p[3] << 24);
    lo ^= crc;
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
          t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; size; size--, p++) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFF];
  return (U16)crc;
}

#if defined(__x86_64__)

bool LsCrc16ClmulSupported()
{
  static const bool supported = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  }();
  return supported;
}

__attribute__((target("pclmul,sse4.1"))) U16 LsCrc16Clmul(U32 seed, const void *data, U32 size)
{
  if (size < 16) return LsCrc16Tables(seed, data, size);
  const U8 *p = (const U8 *)data;
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128((int)(seed & 0xFFFFu)));
  const __m128i k128 = _mm_set_epi64x((long long)kFold128Hi, (long long)kFold128Lo);
  if (size >= 64) {
    /* four blocks at a time, each moved on by 512 bits, then joined */
    const __m128i k512 = _mm_set_epi64x((long long)kFold512Hi, (long long)kFold512Lo);
    __m128i x1 = load(p + 16), x2 = load(p + 32), x3 = load(p + 48);
    for (p += 64, size -= 64; size >= 64; p += 64, size -= 64) {
      x0 = _mm_xor_si128(fold(x0, k512), load(p));
      x1 = _mm_xor_si128(fold(x1, k512), load(p + 16));
      x2 = _mm_xor_si128(fold(x2, k512), load(p + 32));
      x3 = _mm_xor_si128(fold(x3, k512), load(p + 48));
    }
    x1 = _mm_xor_si128(fold(x0, k128), x1);
    x2 = _mm_xor_si128(fold(x1, k128), x2);
    x0 = _mm_xor_si128(fold(x2, k128), x3);
  } else {
    p += 16;
    size -= 16;
  }
  for (; size >= 16; p += 16, size -= 16) x0 = _mm_xor_si128(fold(x0, k128), load(p));
  return LsCrc16Tables(last_block(x0), p, size);
}

#else

bool LsCrc16ClmulSupported() { return false; }

U16 LsCrc16Clmul(U32 seed, const void *data, U32 size) { return LsCrc16Tables(seed, data, size); }

#endif

U16 LsCrc16(U32 seed, const void *data, U32 size)
{
  return LsCrc16ClmulSupported() ? LsCrc16Clmul(seed, data, size) : LsCrc16Tables(seed, data, size);
}

U16 LsChecksum(const void *data, U32 size) { return LsCrc16(LS_CKSUM_SEED, data, size); }
