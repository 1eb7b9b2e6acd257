/* CRC-16 and CRC-32 check values over byte ranges.
**
** The 16-bit CRC is the reflected CRC-16 with the polynomial 0x1021 (processed
** as 0x8408, least significant bit first), no final XOR; the seed is the
** caller's (0 gives CRC-16/KERMIT). Check values travel in the low half of a
** U32. The 32-bit value is two such CRCs: the low half over the bytes from
** first to last, the high half over the same bytes from last to first. None of
** these routines can fail.
*/
#ifndef MORVANE_CKSUM_H
#define MORVANE_CKSUM_H

#include "defs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One CRC step: the new 16-bit value of crc (low 16 bits) after byte. */
U32 MV_CksumAdd(U32 crc, U32 byte);

/* CRC of count bytes from seed; seed and count are taken as 16-bit values. */
U32 MV_CksumArray(U32 seed, const void *ptr, U32 count);

/* The same with a 32-bit count; count 0 returns the seed. */
U32 MV_CksumArrayLong(U32 seed, const void *ptr, U32 count);

/* Low half: CRC forward from the seed's low half; high half: CRC backward
** from the seed's high half. count 0 returns the seed unchanged. */
U32 MV_CksumArray32(U32 seed, const void *ptr, U32 count);

#ifdef __cplusplus
}
#endif

#endif
