/* Allocation of the vCalendar library. */
#include "vcalmem.h"

#include <stdlib.h>
#include <sys/mman.h>

static long sAllocationsLeft = -1;      /* -1: never fail */

static bool allowed(void)
{
    if (sAllocationsLeft < 0)
        return true;
    if (sAllocationsLeft == 0)
        return false;
    sAllocationsLeft--;
    return true;
}

void *vCal_Malloc(size_t size)
{
    return allowed() ? malloc(size) : NULL;
}

void *vCal_Calloc(size_t count, size_t size)
{
    return allowed() ? calloc(count, size) : NULL;
}

void *vCal_Realloc(void *block, size_t size)
{
    return allowed() ? realloc(block, size) : NULL;
}

void *vCal_MapPages(size_t size)
{
    if (!allowed())
        return NULL;
    void *p = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p != MAP_FAILED ? p : NULL;
}

void vCal_UnmapPages(void *pages, size_t size)
{
    if (pages != NULL)
        munmap(pages, size);
}

int vCal_AllocationAllowed(void)
{
    return allowed();
}

void vCal_FailAllocationsAfter(long n)
{
    sAllocationsLeft = n < 0 ? -1 : n;
}
