/* Page cache of a data file: the file's bytes in pages of LS_PAGE_SIZE,
** least recently used first out, kept by the handle that opened the file.
**
** Every write of the store goes to the file first and then into the cached
** pages it covers (write through), so the file always holds every committed
** byte and the cache only saves reads. A write that fails or comes up short
** drops the pages it covers. Handles of this process open on the same file
** see each other's writes; a change made to the file by another program is
** seen once the file is opened again.
**
** A handle without a cache (size 0, or one built by hand) reads and writes
** the file directly. */
#ifndef LSPAGE_H
#define LSPAGE_H

#include <sys/types.h>

#include "lsdata.h"

#define LS_PAGE_SIZE          4096u
#define LS_PAGE_CACHE_DEFAULT (8u * 1024u)   /* kilobytes */

/* The cache size in kilobytes of data files opened from now on; 0 opens
** them without a cache. Rounded down to whole pages, at least one page. */
void LsPageCacheSizeSet(U32 kilobytes);
U32  LsPageCacheSizeGet(void);

/* The most, in kilobytes, that the cache of a data file opened from now on
** grows to while its file outgrows it (to the file's size and a quarter
** more, in doublings); 0, the default, keeps every cache at the set size.
** The memory of the most is reserved at opening and taken as pages come
** into use. */
#define LS_PAGE_CACHE_GROWTH (64u * 1024u)   /* kilobytes: a most for growing stores */
void LsPageCacheGrowthSet(U32 kilobytes);
U32  LsPageCacheGrowthGet(void);

/* Gives the handle its cache of the set size; without memory the handle
** works uncached. */
void LsPageCacheAttach(LsFileHandle *h);
/* Frees the handle's cache. */
void LsPageCacheDetach(LsFileHandle *h);

/* pread and pwrite of the handle's file through its cache: the number of
** bytes read or written, -1 on an error (errno set). */
ssize_t LsFileRead(LsFileHandle *h, void *buffer, U32 size, U32 offset);
ssize_t LsFileWrite(LsFileHandle *h, const void *data, U32 size, U32 offset);

/* The size of the file, where a new cell goes: as the writes through the
** handles of this process left it, else asked of the file. */
ERRCODE LsFileEnd(LsFileHandle *h, U32 *end);

/* Forgets the cached bytes of [offset, offset + size) in every cache of
** the file open on fd, after a write that did not go through a handle. */
void LsPageCacheFileWritten(int fd, U32 offset, U32 size);

/* Checksums that held: 1 when the bytes [at, at + size) were found to
** have checksum sum since the pages holding them were last read or
** written, 0 otherwise (always 0 without a cache). Set after a check that
** held; kept for ranges of at most two pages. */
int  LsPageCacheVerified(LsFileHandle *h, U32 at, U32 size, U16 sum);
void LsPageCacheVerifiedSet(LsFileHandle *h, U32 at, U32 size, U16 sum);

/* The cached bytes [at, at + size) when they lie in one page of the file
** (read in when missing), with the page's generation; null otherwise or
** without a cache. Valid until the next call on the handle. */
const U8 *LsPageCachePeek(LsFileHandle *h, U32 at, U32 size, U32 *gen);
/* Asks the processor for the bytes of a cached page ahead of their read;
** nothing is read from the file and nothing changes. */
void LsPageCachePrefetch(LsFileHandle *h, U32 at, U32 size);
/* As LsPageCacheVerified(Set) for bytes within the one page of
** generation gen that LsPageCachePeek gave. */
int  LsPageCacheVerifiedIn(LsFileHandle *h, U32 at, U32 size, U16 sum, U32 gen);
void LsPageCacheVerifiedSetIn(LsFileHandle *h, U32 at, U32 size, U16 sum, U32 gen);

/* Bulk writing, for files nothing else reads meanwhile: with on, the
** handle's writes go into its cached pages only and reach the file in
** writes of neighbouring pages, in the order of the file, when a held page
** must make room, at LsPageCacheFlush, when bulk writing ends and when the
** handle closes. The file then holds the bytes that the same writes made
** one by one would have left. Reads through the handle see every write;
** a change made to the file past the handle in the meantime is taken into
** the held pages. LS_E_NOHANDLE without a cache, LS_E_SHORTWRITE when the
** file refused the bytes (they stay held). */
ERRCODE LsPageCacheBulkSet(LsFileHandle *h, int on);
int     LsPageCacheBulkGet(LsFileHandle *h);
ERRCODE LsPageCacheFlush(LsFileHandle *h);

/* Pages held and the reads served from them, since the cache was made. */
typedef struct LsPageCacheStats {
  U32 pages;       /* capacity */
  U32 used;
  U32 hits;        /* pages found */
  U32 misses;      /* pages read from the file */
} LsPageCacheStats;
/* 0 with the figures, LS_E_NOHANDLE without a cache. */
ERRCODE LsPageCacheStatsGet(LsFileHandle *h, LsPageCacheStats *stats);

#endif
