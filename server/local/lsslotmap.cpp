/* Number-to-slot tables of the store's caches (lsslotmap.h). */
#include "lsslotmap.h"

#include <stdlib.h>

void LsSlotMapInit(LsSlotMap *m)
{
  m->slots = nullptr;
  m->size = 0;
}

void LsSlotMapFree(LsSlotMap *m)
{
  free(m->slots);
  LsSlotMapInit(m);
}

int LsSlotMapReserve(LsSlotMap *m, U32 no)
{
  if (no < m->size) return 0;
  if (no == 0xFFFFFFFFu) return -1;
  /* doubling, so that a file growing page by page costs few copies */
  unsigned long long size = m->size ? 2ull * m->size : 1024u;
  if (size <= no) size = (unsigned long long)no + 1;
  if (size > 0xFFFFFFFFull) size = 0xFFFFFFFFull;
  S32 *slots = (S32 *)realloc(m->slots, (size_t)size * sizeof(S32));
  if (!slots) return -1;
  for (unsigned long long i = m->size; i < size; i++) slots[i] = -1;
  m->slots = slots;
  m->size = (U32)size;
  return 0;
}

int LsSlotMapSet(LsSlotMap *m, U32 no, S32 slot)
{
  if (LsSlotMapReserve(m, no)) return -1;
  m->slots[no] = slot;
  return 0;
}
