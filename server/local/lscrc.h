/* The CRC-16 of the cell checksum (the byte-wise CRC of morvane/cksum.h)
** from any seed, by each of its ways; LsChecksum is LsCrc16 from
** LS_CKSUM_SEED. Every way gives the same value for every input. */
#ifndef LSCRC_H
#define LSCRC_H

#include "morvane/defs.h"

/* The fastest way this processor has. */
U16 LsCrc16(U32 seed, const void *data, U32 size);

/* Eight bytes a step through tables: every processor. */
U16 LsCrc16Tables(U32 seed, const void *data, U32 size);

/* True when the processor multiplies without carries (x86-64 PCLMULQDQ,
** with SSE4.1). */
bool LsCrc16ClmulSupported();

/* Sixteen bytes a step by carry-less multiplication; only where
** LsCrc16ClmulSupported (elsewhere it is the tables' way). */
U16 LsCrc16Clmul(U32 seed, const void *data, U32 size);

#endif
