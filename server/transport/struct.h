/* Structure information answered from a transaction handle's caches of
** registry descriptors (the registry itself is wirestruct.h).
**
** Two caches per handle: the static cache keeps system ids (128..135) in
** the order first used and never evicts; every other id, and system ids
** once the static cache is full, use the dynamic cache, most recently used
** first, the last entry dropping out when it is full. On failure the size
** outputs are 0. */
#ifndef HV_TRANSPORT_STRUCT_H
#define HV_TRANSPORT_STRUCT_H

#include "trnutl.h"

ERRCODE GetTrStructInfo(TrHandle *trh, U32 structId, StructDesc *desc);
ERRCODE GetTrStructSiz(TrHandle *trh, U32 structId, U32 *pSize);          /* wire size */
ERRCODE GetTrStructData(TrHandle *trh, U32 structId, U32 *pWireSize, U32 *pNativeSize,
                        const char **pLayout);
ERRCODE GetTrArraySiz(TrHandle *trh, U32 structId, U32 count, U32 *pSize);
/* Wire size of a string item: strlen + 3, or 2 for a null text. */
ERRCODE GetTrStringSiz(TrHandle *trh, const char *text, U32 *pSize);
/* Wire size of a binary item: count + 4. */
ERRCODE GetTrBinarySiz(TrHandle *trh, U32 count, U32 *pSize);

#endif
