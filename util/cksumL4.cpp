/* CRC-16 (reflected polynomial 0x1021, table-free byte step) and the paired
** forward/backward 32-bit check value. */
#include "morvane/cksum.h"

U32 MV_CksumAdd(U32 crc, U32 byte)
{
    U32 c = crc & 0xFFFFu;
    U32 x = (c ^ byte) & 0xFFu;
    x ^= (x << 4) & 0xFFu;
    return (((x << 8) | (c >> 8)) ^ (x >> 4) ^ (x << 3)) & 0xFFFFu;
}

U32 MV_CksumArrayLong(U32 seed, const void *ptr, U32 count)
{
    const U8 *p = static_cast<const U8 *>(ptr);
    U32 crc = seed;
    if (count == 0 || p == nullptr)
        return seed;
    crc &= 0xFFFFu;
    for (U32 i = 0; i < count; i++)
        crc = MV_CksumAdd(crc, p[i]);
    return crc;
}

U32 MV_CksumArray(U32 seed, const void *ptr, U32 count)
{
    return MV_CksumArrayLong(seed & 0xFFFFu, ptr, count & 0xFFFFu);
}

U32 MV_CksumArray32(U32 seed, const void *ptr, U32 count)
{
    const U8 *p = static_cast<const U8 *>(ptr);
    if (count == 0 || p == nullptr)
        return seed;
    U32 lo = seed & 0xFFFFu;
    U32 hi = seed >> 16;
    for (U32 i = 0; i < count; i++) {
        lo = MV_CksumAdd(lo, p[i]);
        hi = MV_CksumAdd(hi, p[count - 1 - i]);
    }
    return (hi << 16) | lo;
}
