/* The cell checksum: the byte-wise CRC-16 of morvane/cksum.h (reflected
** polynomial P = x^16 + x^12 + x^5 + 1, no final exclusive-or), eight bytes
** a step through tables, or sixteen a step by carry-less multiplication
** where the processor has it. */
#include "lscrc.h"
#include "lsdata.h"

#include <stdint.h>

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
** Bytes after the last whole block, r of them: the block followed by them
** is its first r bytes moved on by 128 bits, plus a block of its other
** bytes followed by the r, which a load of the message's last sixteen
** bytes gives with two byte shuffles.
**
** At the end the last block A is made an 8-byte message R with the same
** remainder: with H = Hh x^32 + Hl, A = Hh x^96 + Hl x^64 + L, and
** R = L + Hh (x^96 mod P) + Hl (x^64 mod P), below x^64. A 32-bit
** half (bit i: x^(31-i)) times a constant with x^t at bit 32-t gives at
** bit k the coefficient of x^(63-k): R's reading. The CRC, R x^16 mod P,
** is Barrett's: with mu = floor(x^80 / P) = x^64 + m, the quotient of
** R x^16 by P is q = floor(R mu / x^64) = R + floor(R m / x^64), and the
** remainder is the low 16 terms of q P, which need only q's low 16:
** the terms x^64 to x^79 of R m (bits 47 to 62 of the product of R and m
** read as above) plus R's last 16, then times P's low 16 (0x8408
** reflected), whose terms x^0 to x^15 are bits 15 to 30 of the product. */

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

/* v's coefficient of x^t (t below bits) at bit top - t. */
constexpr uint64_t reflect(uint64_t v, unsigned top, unsigned bits = 16)
{
  uint64_t r = 0;
  for (unsigned t = 0; t < bits; t++)
    if ((v >> t) & 1u) r |= (uint64_t)1 << (top - t);
  return r;
}

/* x^80 divided by P, less its term x^64. */
constexpr uint64_t barrett()
{
  U32 rem = 0;
  uint64_t q = 0;
  for (int i = 80; i >= 0; i--) {
    rem = (rem << 1) | (i == 80 ? 1u : 0u);
    if (rem & 0x10000u) {
      rem ^= 0x11021u;
      if (i < 64) q |= (uint64_t)1 << i;
    }
  }
  return q;
}

/* A block moved on by 128, 256, 384 and 512 bits: the low half's constant,
** then the high half's. */
constexpr uint64_t kFold128Lo = reflect(xpow(128 + 63), 63), kFold128Hi = reflect(xpow(128 - 1), 63);
constexpr uint64_t kFold256Lo = reflect(xpow(256 + 63), 63), kFold256Hi = reflect(xpow(256 - 1), 63);
constexpr uint64_t kFold384Lo = reflect(xpow(384 + 63), 63), kFold384Hi = reflect(xpow(384 - 1), 63);
constexpr uint64_t kFold512Lo = reflect(xpow(512 + 63), 63), kFold512Hi = reflect(xpow(512 - 1), 63);
/* The last block made eight bytes. */
constexpr uint64_t kEnd96 = reflect(xpow(96), 32), kEnd64 = reflect(xpow(64), 32);
/* Its CRC: Barrett's quotient and P. */
constexpr uint64_t kMu = reflect(barrett(), 63, 64), kPoly = reflect(0x1021u, 15);

/* Byte shuffles of the bytes after the last whole block: sixteen bytes from
** offset r move a block's first r bytes to its end, zeros before them; from
** 16 + r they move its bytes from r on to its start, zeros after them. */
alignas(16) const U8 kShift[48] = {
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

#define LS_CLMUL __attribute__((target("pclmul,sse4.1")))

LS_CLMUL inline __m128i fold(__m128i a, __m128i k)
{
  return _mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11));
}

LS_CLMUL inline __m128i load(const U8 *p) { return _mm_loadu_si128((const __m128i *)p); }

LS_CLMUL inline __m128i constants(uint64_t lo, uint64_t hi)
{
  return _mm_set_epi64x((long long)hi, (long long)lo);
}

/* The block a followed by the r (1 to 15) bytes that end at end, as one
** block: a's first r bytes moved on by 128 bits onto a's other bytes
** followed by the r bytes, read as the last sixteen of the message. */
LS_CLMUL inline __m128i with_tail(__m128i a, const U8 *end, U32 r)
{
  __m128i head = _mm_shuffle_epi8(a, load(kShift + r));
  __m128i rest = _mm_shuffle_epi8(a, load(kShift + 16 + r));
  __m128i last = _mm_blendv_epi8(load(end - 16), rest, load(kShift + r));
  return _mm_xor_si128(fold(head, constants(kFold128Lo, kFold128Hi)), last);
}

/* The CRC from seed 0 of the block's sixteen bytes. */
LS_CLMUL U32 last_block(__m128i a)
{
  const __m128i k = constants(kEnd96, kEnd64);
  __m128i hh = _mm_clmulepi64_si128(_mm_and_si128(a, _mm_set_epi64x(0, 0xFFFFFFFFll)), k, 0x00);
  __m128i hl = _mm_clmulepi64_si128(_mm_srli_epi64(a, 32), k, 0x10);
  __m128i r = _mm_xor_si128(_mm_srli_si128(a, 8), _mm_xor_si128(hh, hl));
  const __m128i b = constants(kMu, kPoly);
  __m128i c = _mm_clmulepi64_si128(r, b, 0x00);
  __m128i q = _mm_xor_si128(_mm_srli_epi64(c, 47), _mm_srli_epi64(r, 48));
  q = _mm_and_si128(q, _mm_cvtsi32_si128(0xFFFF));
  return ((U32)_mm_cvtsi128_si32(_mm_clmulepi64_si128(q, b, 0x10)) >> 15) & 0xFFFFu;
}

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

LS_CLMUL U16 LsCrc16Clmul(U32 seed, const void *data, U32 size)
{
  if (size < 16) return LsCrc16Tables(seed, data, size);
  const U8 *p = (const U8 *)data, *end = p + size;
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128((int)(seed & 0xFFFFu)));
  const __m128i k128 = constants(kFold128Lo, kFold128Hi);
  if (size >= 64) {
    /* four blocks at a time, each moved on by 512 bits, then joined */
    const __m128i k512 = constants(kFold512Lo, kFold512Hi);
    __m128i x1 = load(p + 16), x2 = load(p + 32), x3 = load(p + 48);
    for (p += 64; end - p >= 64; p += 64) {
      x0 = _mm_xor_si128(fold(x0, k512), load(p));
      x1 = _mm_xor_si128(fold(x1, k512), load(p + 16));
      x2 = _mm_xor_si128(fold(x2, k512), load(p + 32));
      x3 = _mm_xor_si128(fold(x3, k512), load(p + 48));
    }
    const __m128i k384 = constants(kFold384Lo, kFold384Hi), k256 = constants(kFold256Lo, kFold256Hi);
    x0 = _mm_xor_si128(_mm_xor_si128(fold(x0, k384), fold(x1, k256)), _mm_xor_si128(fold(x2, k128), x3));
  } else {
    p += 16;
  }
  for (; end - p >= 16; p += 16) x0 = _mm_xor_si128(fold(x0, k128), load(p));
  if (end > p) x0 = with_tail(x0, end, (U32)(end - p));
  return (U16)last_block(x0);
}

#undef LS_CLMUL

#else

bool LsCrc16ClmulSupported() { return false; }

U16 LsCrc16Clmul(U32 seed, const void *data, U32 size) { return LsCrc16Tables(seed, data, size); }

#endif

U16 LsCrc16(U32 seed, const void *data, U32 size)
{
  return LsCrc16ClmulSupported() ? LsCrc16Clmul(seed, data, size) : LsCrc16Tables(seed, data, size);
}

U16 LsChecksum(const void *data, U32 size) { return LsCrc16(LS_CKSUM_SEED, data, size); }
