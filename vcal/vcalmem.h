/* Allocation of the vCalendar library: malloc, calloc and realloc with a
** failure switch for the tests of the out-of-memory paths. Blocks are freed
** with free. */
#ifndef VCALMEM_H
#define VCALMEM_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void *vCal_Malloc(size_t size);
void *vCal_Calloc(size_t count, size_t size);
void *vCal_Realloc(void *block, size_t size);

/* Test support: after n more successful allocations every allocation fails;
** a negative n switches failures off (the default). */
void vCal_FailAllocationsAfter(long n);

#ifdef __cplusplus
}
#endif

#endif
