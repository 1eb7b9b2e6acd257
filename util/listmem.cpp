/* Memory handles of the list module: a handle is the block's address. */
#include "morvane/listmem.h"

#include <stdlib.h>

static S32 s_failAfter = -1;   /* successful allocations left before one fails; -1 off */

MEMHANDLE MemAlloc(U32 size)
{
    if (s_failAfter == 0) {
        s_failAfter = -1;
        return nullptr;
    }
    if (s_failAfter > 0)
        s_failAfter--;
    return malloc(size > 0 ? size : 1);
}

void *MemLock(MEMHANDLE handle)
{
    return handle;
}

void MemUnlock(MEMHANDLE)
{
}

void MemFree(MEMHANDLE handle)
{
    free(handle);
}

void MemFailAfter(S32 count)
{
    s_failAfter = count < 0 ? -1 : count;
}
