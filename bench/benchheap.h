/* Heap accounting for the benchmarks: the program's malloc, calloc,
** realloc, free and their aligned forms are counted (bytes in use and the
** peak since the last reset), through the C library's own allocator.
** Builds with AddressSanitizer keep the sanitizer's allocator and count
** nothing (HeapCounting() is false there). */
#ifndef HV_BENCH_BENCHHEAP_H
#define HV_BENCH_BENCHHEAP_H

#include <stddef.h>

namespace hvbench {

/* True when the allocations are counted in this build. */
bool HeapCounting();
/* Bytes allocated and not yet freed (usable sizes). */
size_t HeapInUse();
/* Highest HeapInUse() since the last HeapResetPeak(). */
size_t HeapPeak();
/* Starts a new peak at the present use. */
void HeapResetPeak();

}  // namespace hvbench

#endif
