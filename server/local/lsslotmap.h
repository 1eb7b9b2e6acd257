/* Where a cache of the store holds each numbered thing (a page of the data
** file, a node or a header of the index file): one entry per number in a
** flat array, -1 for none, grown to the highest number asked for.
**
** A look-up is one read of four bytes at a place the number gives, in a
** table far smaller than a hash of the same numbers with its chains: the
** 6,000 pages of a 24 MB file take 24 KB, so the table stays in the
** processor's caches while the pages do not. Numbers are bounded by the
** store's 32-bit offsets (at most 2^20 pages, 2^21 nodes). */
#ifndef LSSLOTMAP_H
#define LSSLOTMAP_H

#include "morvane/defs.h"

struct LsSlotMap {
  S32 *slots;     /* by number; -1 none */
  U32 size;       /* numbers covered */
};

/* An empty map (also what zeroed memory holds). */
void LsSlotMapInit(LsSlotMap *m);
void LsSlotMapFree(LsSlotMap *m);

inline S32 LsSlotMapGet(const LsSlotMap *m, U32 no) { return no < m->size ? m->slots[no] : -1; }

/* Makes room for number no: 0, or -1 without memory (the map unchanged).
** A set of a number with room never fails. */
int LsSlotMapReserve(LsSlotMap *m, U32 no);
/* 0, or -1 without memory. */
int LsSlotMapSet(LsSlotMap *m, U32 no, S32 slot);
inline void LsSlotMapClear(LsSlotMap *m, U32 no)
{
  if (no < m->size) m->slots[no] = -1;
}

#endif
