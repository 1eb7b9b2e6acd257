/* Memory handles of the list module.
**
** Every list record, element and scratch buffer is obtained through these
** four calls. A handle is the block's address from the process allocator, so
** MemLock returns null only for a null handle, and MemUnlock does nothing. */
#ifndef MORVANE_LISTMEM_H
#define MORVANE_LISTMEM_H

#include "defs.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void *MEMHANDLE;

/* A block of size bytes; null when out of memory. */
MEMHANDLE MemAlloc(U32 size);

/* Address of the block; null only for a null handle. */
void *MemLock(MEMHANDLE handle);

/* Nothing to do: blocks never move. */
void MemUnlock(MEMHANDLE handle);

/* Releases the block; a null handle is ignored. */
void MemFree(MEMHANDLE handle);

/* Fault injection for tests: after count more successful MemAlloc calls the
** next one fails (returns null) once; a negative count switches it off. */
void MemFailAfter(S32 count);

#ifdef __cplusplus
}
#endif

#endif
