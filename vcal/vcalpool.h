/* The memory of the records the encoder adds to a tree (their nodes and
** blocks of lines): carved one after the other out of chunks of
** VCAL_POOL_CHUNK bytes mapped from the system, which the tree's pool holds
** and gives up whole with the tree.
**
** The chunks of a pool that is freed are kept for the next one (up to
** VCAL_POOL_SPARE_MAX bytes), their pages marked as free for the system to
** take back when it runs short: an export that follows another finds its
** memory in place instead of faulting it in again page by page, as it did
** when the C library gave the freed tree back to the system. A request
** larger than a chunk gets a mapping of its own, never kept.
**
** Taking a chunk, new or kept, counts as one allocation of the failure
** switch of vcalmem.h. */
#ifndef VCALPOOL_H
#define VCALPOOL_H

#include <stddef.h>

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VCAL_POOL_CHUNK     ((size_t)1 << 20)
#define VCAL_POOL_SPARE_MAX ((size_t)256 << 20)

/* size bytes, aligned for any record, out of *ppPool (made on first use);
** null when out of memory (the pool stays as it was). */
void *vCal_PoolTake(vCalPool **ppPool, size_t size);

/* TRUE when p lies in memory taken from the pool (a null pool holds none). */
MVBOOL vCal_PoolHolds(vCalPool *pool, const void *p);

/* Gives up the pool's chunks (kept or unmapped) and the pool; *ppPool null. */
void vCal_PoolFree(vCalPool **ppPool);

/* Bytes of chunks kept for the next pool. */
size_t vCal_PoolSpareBytes(void);

/* Gives every kept chunk back to the system. */
void vCal_PoolReleaseSpares(void);

#ifdef __cplusplus
}
#endif

#endif
