/* Allocation of the vCalendar library: malloc, calloc and realloc with a
** failure switch for the tests of the out-of-memory paths. Blocks are freed
** with free; pages mapped with vCal_MapPages are unmapped with
** vCal_UnmapPages. */
#ifndef VCALMEM_H
#define VCALMEM_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void *vCal_Malloc(size_t size);
void *vCal_Calloc(size_t count, size_t size);
void *vCal_Realloc(void *block, size_t size);

/* size bytes (a multiple of the page size) of zeroed pages mapped from the
** system; null when out of memory. */
void *vCal_MapPages(size_t size);
void vCal_UnmapPages(void *pages, size_t size);

/* Counts one allocation that reuses memory the library kept; 1, or 0 when
** the failure switch fails it. */
int vCal_AllocationAllowed(void);

/* Test support: after n more successful allocations every allocation fails;
** a negative n switches failures off (the default). */
void vCal_FailAllocationsAfter(long n);

#ifdef __cplusplus
}
#endif

#endif
