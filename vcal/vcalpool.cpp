/* The memory of a tree's encoded records. */
#include "vcalpool.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <mutex>

#include "vcalmem.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VCAL_POOL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(VCAL_POOL_ASAN)
#define VCAL_POOL_ASAN 1
#endif
#ifdef VCAL_POOL_ASAN
#include <sanitizer/asan_interface.h>
/* memory not handed out is poisoned, so that a read past a record or into
** a freed tree is reported as with the heap's own blocks */
#define POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define POISON(p, n) ((void)(p), (void)(n))
#define UNPOISON(p, n) ((void)(p), (void)(n))
#endif

#define ALIGN ((size_t)alignof(max_align_t))

typedef struct PoolChunk {
    char *Base;
    size_t Size;
} PoolChunk;

struct vCalPool {
    PoolChunk *Chunks;      /* by address */
    U32 Count;
    U32 Room;
    char *At;               /* the free part of the chunk being filled */
    char *End;
    U32 Hit;                /* the chunk vCal_PoolHolds found last */
};

/* Chunks kept for the next pool, each linked through its first bytes. */
static std::mutex sSpareLock;
static void *sSpares = NULL;
static size_t sSpareBytes = 0;

static void *takeSpare(void)
{
    std::lock_guard<std::mutex> lock(sSpareLock);
    void *chunk = sSpares;
    if (chunk != NULL) {
        UNPOISON(chunk, sizeof(void *));
        memcpy(&sSpares, chunk, sizeof(void *));
        sSpareBytes -= VCAL_POOL_CHUNK;
    }
    return chunk;
}

/* Keeps a chunk of a freed pool, or unmaps it when enough are kept. */
static void keepSpare(char *chunk)
{
    std::lock_guard<std::mutex> lock(sSpareLock);
    if (sSpareBytes + VCAL_POOL_CHUNK > VCAL_POOL_SPARE_MAX) {
        vCal_UnmapPages(chunk, VCAL_POOL_CHUNK);
        return;
    }
#ifdef MADV_FREE
    madvise(chunk, VCAL_POOL_CHUNK, MADV_FREE);
#endif
    memcpy(chunk, &sSpares, sizeof(void *));
    POISON(chunk, VCAL_POOL_CHUNK);
    sSpares = chunk;
    sSpareBytes += VCAL_POOL_CHUNK;
}

/* A kept chunk, or a new one; null when out of memory. */
static char *newChunk(void)
{
    if (!vCal_AllocationAllowed())
        return NULL;
    char *chunk = (char *)takeSpare();
    if (chunk != NULL)
        return chunk;
    void *p = mmap(NULL, VCAL_POOL_CHUNK, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p != MAP_FAILED ? (char *)p : NULL;
}

static size_t pageRound(size_t n)
{
    size_t page = (size_t)sysconf(_SC_PAGESIZE);
    return (n + page - 1) / page * page;
}

/* Records the chunk in the pool's list, kept by address. */
static bool addChunk(vCalPool *pool, char *base, size_t size)
{
    if (pool->Count == pool->Room) {
        U32 room = pool->Room != 0 ? pool->Room * 2 : 16;
        PoolChunk *grown = (PoolChunk *)vCal_Realloc(pool->Chunks, room * sizeof(PoolChunk));
        if (grown == NULL)
            return false;
        pool->Chunks = grown;
        pool->Room = room;
    }
    U32 at = pool->Count;
    while (at > 0 && pool->Chunks[at - 1].Base > base)
        at--;
    memmove(&pool->Chunks[at + 1], &pool->Chunks[at], (pool->Count - at) * sizeof(PoolChunk));
    pool->Chunks[at].Base = base;
    pool->Chunks[at].Size = size;
    pool->Count++;
    return true;
}

static void *takeLarge(vCalPool *pool, size_t size)
{
    size_t mapped = pageRound(size);
    char *base = (char *)vCal_MapPages(mapped);
    if (base == NULL)
        return NULL;
    if (!addChunk(pool, base, mapped)) {
        vCal_UnmapPages(base, mapped);
        return NULL;
    }
    return base;
}

void *vCal_PoolTake(vCalPool **ppPool, size_t size)
{
    if (ppPool == NULL)
        return NULL;
    vCalPool *pool = *ppPool;
    if (pool == NULL) {
        pool = (vCalPool *)vCal_Calloc(1, sizeof(vCalPool));
        if (pool == NULL)
            return NULL;
        *ppPool = pool;
    }
    size = (size + ALIGN - 1) / ALIGN * ALIGN;
    if (size == 0)
        size = ALIGN;
    if (size > VCAL_POOL_CHUNK)
        return takeLarge(pool, size);
    if ((size_t)(pool->End - pool->At) < size) {
        char *chunk = newChunk();
        if (chunk == NULL)
            return NULL;
        if (!addChunk(pool, chunk, VCAL_POOL_CHUNK)) {
            keepSpare(chunk);
            return NULL;
        }
        POISON(chunk, VCAL_POOL_CHUNK);
        pool->At = chunk;
        pool->End = chunk + VCAL_POOL_CHUNK;
    }
    char *p = pool->At;
    pool->At += size;
    UNPOISON(p, size);
    return p;
}

MVBOOL vCal_PoolHolds(vCalPool *pool, const void *p)
{
    if (pool == NULL || p == NULL || pool->Count == 0)
        return MV_FALSE;
    const char *c = (const char *)p;
    const PoolChunk *hit = &pool->Chunks[pool->Hit];
    if (c >= hit->Base && c < hit->Base + hit->Size)
        return MV_TRUE;
    /* the last chunk that starts at or before p */
    U32 lo = 0, hi = pool->Count;
    while (hi - lo > 1) {
        U32 mid = lo + (hi - lo) / 2;
        if (pool->Chunks[mid].Base <= c)
            lo = mid;
        else
            hi = mid;
    }
    const PoolChunk *k = &pool->Chunks[lo];
    if (c < k->Base || c >= k->Base + k->Size)
        return MV_FALSE;
    pool->Hit = lo;
    return MV_TRUE;
}

void vCal_PoolFree(vCalPool **ppPool)
{
    if (ppPool == NULL || *ppPool == NULL)
        return;
    vCalPool *pool = *ppPool;
    *ppPool = NULL;
    for (U32 i = 0; i < pool->Count; i++) {
        PoolChunk *k = &pool->Chunks[i];
        UNPOISON(k->Base, k->Size);
        if (k->Size == VCAL_POOL_CHUNK)
            keepSpare(k->Base);
        else
            vCal_UnmapPages(k->Base, k->Size);
    }
    free(pool->Chunks);
    free(pool);
}

size_t vCal_PoolSpareBytes(void)
{
    std::lock_guard<std::mutex> lock(sSpareLock);
    return sSpareBytes;
}

void vCal_PoolReleaseSpares(void)
{
    std::lock_guard<std::mutex> lock(sSpareLock);
    while (sSpares != NULL) {
        void *chunk = sSpares;
        UNPOISON(chunk, VCAL_POOL_CHUNK);
        memcpy(&sSpares, chunk, sizeof(void *));
        vCal_UnmapPages(chunk, VCAL_POOL_CHUNK);
    }
    sSpareBytes = 0;
}

/* The kept chunks go back to the system when the library is unloaded (the
** plug-in) or the program ends. */
static struct SpareRelease {
    ~SpareRelease() { vCal_PoolReleaseSpares(); }
} sSpareRelease;
