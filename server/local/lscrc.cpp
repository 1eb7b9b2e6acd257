/* The cell checksum, eight bytes a step: the same value as the byte-wise
** CRC-16 of morvane/cksum.h from LS_CKSUM_SEED. */
#include "lsdata.h"

#include "morvane/cksum.h"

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

}  // namespace

U16 LsChecksum(const void *data, U32 size)
{
  const U16(*t)[256] = tables().t;
  const U8 *p = (const U8 *)data;
  U32 crc = LS_CKSUM_SEED;
  for (; size >= 8; size -= 8, p += 8) {
    U32 lo = (U32)p[0] | ((U32)p[1] << 8) | ((U32)p[2] << 16) | ((U32)p[3] << 24);
    lo ^= crc;
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
          t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; size; size--, p++) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFF];
  return (U16)crc;
}
