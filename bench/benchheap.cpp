/* Heap accounting (see benchheap.h). The allocation functions defined here
** take the place of the C library's for the whole program, shared
** libraries included, and hand the work to glibc's __libc_ entry points.
** Sizes are the usable sizes of the blocks, so a free subtracts exactly
** what its allocation added. */
#include "benchheap.h"

#include <errno.h>
#include <malloc.h>
#include <stdint.h>
#include <string.h>

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define HV_HEAP_COUNTING 0
#else
#define HV_HEAP_COUNTING 1
#endif

namespace {
std::atomic<size_t> gInUse{0};
std::atomic<size_t> gPeak{0};

#if HV_HEAP_COUNTING
void Added(void *p)
{
    if (p == nullptr)
        return;
    size_t now = gInUse.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) +
                 malloc_usable_size(p);
    size_t peak = gPeak.load(std::memory_order_relaxed);
    while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void Removed(void *p)
{
    if (p != nullptr)
        gInUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
}
#endif
}  // namespace

namespace hvbench {
bool HeapCounting() { return HV_HEAP_COUNTING != 0; }
size_t HeapInUse() { return gInUse.load(); }
size_t HeapPeak() { return gPeak.load(); }
void HeapResetPeak() { gPeak.store(gInUse.load()); }
}  // namespace hvbench

#if HV_HEAP_COUNTING
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
void *__libc_memalign(size_t, size_t);

void *malloc(size_t n)
{
    void *p = __libc_malloc(n);
    Added(p);
    return p;
}

void *calloc(size_t count, size_t n)
{
    void *p = __libc_calloc(count, n);
    Added(p);
    return p;
}

void *realloc(void *old, size_t n)
{
    size_t before = old ? malloc_usable_size(old) : 0;
    void *p = __libc_realloc(old, n);
    if (p != nullptr || n == 0) {
        gInUse.fetch_sub(before, std::memory_order_relaxed);
        Added(p);
    }
    return p;
}

void free(void *p)
{
    Removed(p);
    __libc_free(p);
}

void *memalign(size_t align, size_t n)
{
    void *p = __libc_memalign(align, n);
    Added(p);
    return p;
}

void *aligned_alloc(size_t align, size_t n) { return memalign(align, n); }

int posix_memalign(void **pp, size_t align, size_t n)
{
    if (align < sizeof(void *) || (align & (align - 1)) != 0)
        return EINVAL;
    void *p = memalign(align, n);
    if (p == nullptr)
        return ENOMEM;
    *pp = p;
    return 0;
}

void *valloc(size_t n) { return memalign(4096, n); }
void *pvalloc(size_t n) { return memalign(4096, (n + 4095) & ~(size_t)4095); }
}
#endif
