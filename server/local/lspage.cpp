/* Page cache of a data file (lspage.h): a table of page numbers over a
** fixed set of page buffers, in use order for reuse. */
#include "lspage.h"
#include "lshuge.h"
#include "lsjournal.h"
#include "lsslotmap.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

const U32 kMaxRun = 16;   /* pages read from the file at once */

struct Page {
  U32 no;          /* page number: file offset / LS_PAGE_SIZE */
  U32 valid;       /* bytes of the page in the file when read or written */
  U32 gen;         /* changes with every read or write of the page's bytes */
  S32 chain;       /* next page of the free list */
  S32 older, newer;
  U8 dirty;        /* bulk: bytes not yet in the file */
};

/* A range whose checksum held, with the generations of its first and last
** page at the time. */
struct Verified {
  U32 at, size;
  U32 gen0, gen1;
  U16 sum;
};

const U32 kVerified = 4096;   /* least entries, a power of two */

}  // namespace

struct LsPageCache {
  U32 n;
  U32 used;
  U32 most;                 /* pages the cache may grow to (buffers reserved) */
  Page *pages;
  U8 *block;                /* n page buffers */
  U8 *run;                  /* kMaxRun pages for the reads */
  LsSlotMap map;            /* page number -> page buffer */
  S32 oldest, newest;
  S32 free;                 /* first unused page */
  dev_t dev;
  ino_t ino;
  LsPageCache *prev, *next; /* the caches of this process */
  U32 hits, misses;
  U32 gens;                 /* the last generation given */
  unsigned long long end;   /* the file's size, while endKnown */
  int endKnown;
  Verified *verified;       /* by offset: 64 a page, at least kVerified */
  U32 verifiedMask;
  int fd;                   /* the file of the handle that made the cache */
  int bulk;                 /* writes held in the pages (write back) */
  unsigned long long diskEnd;   /* bulk: the file's size on disk */
  U32 dirty;                /* bulk: pages not yet written */
};

namespace {

U32 gKilobytes = LS_PAGE_CACHE_DEFAULT;
U32 gGrowthKilobytes = 0;
std::mutex gOpenLock;
LsPageCache *gOpen = nullptr;

U8 *buf_of(LsPageCache *c, S32 i) { return c->block + (size_t)i * LS_PAGE_SIZE; }

S32 lookup(const LsPageCache *c, U32 no) { return LsSlotMapGet(&c->map, no); }

void order_unlink(LsPageCache *c, S32 i)
{
  Page *p = &c->pages[i];
  if (p->older >= 0) c->pages[p->older].newer = p->newer; else c->oldest = p->newer;
  if (p->newer >= 0) c->pages[p->newer].older = p->older; else c->newest = p->older;
  p->older = p->newer = -1;
}

void order_push(LsPageCache *c, S32 i)
{
  Page *p = &c->pages[i];
  p->older = c->newest;
  p->newer = -1;
  if (c->newest >= 0) c->pages[c->newest].newer = i; else c->oldest = i;
  c->newest = i;
}

void touch(LsPageCache *c, S32 i)
{
  if (c->newest == i) return;
  order_unlink(c, i);
  order_push(c, i);
}

void map_unlink(LsPageCache *c, S32 i)
{
  LsSlotMapClear(&c->map, c->pages[i].no);
  c->pages[i].chain = -1;
}

void drop(LsPageCache *c, S32 i)
{
  if (c->pages[i].dirty) {
    c->pages[i].dirty = 0;
    c->dirty--;
  }
  map_unlink(c, i);
  order_unlink(c, i);
  c->pages[i].chain = c->free;
  c->free = i;
  c->used--;
}

int flush_dirty(LsPageCache *c);

/* A full cache whose file is larger than it takes more of its reserved
** buffers: up to the file's size and a quarter, at least doubling. The
** first new page, or -1 when the cache stays as it is. */
S32 grow(LsPageCache *c)
{
  const unsigned long long want = c->end / LS_PAGE_SIZE + c->end / LS_PAGE_SIZE / 4;
  if (want <= c->n) return -1;
  U32 n = c->n * 2 > want ? c->n * 2 : (U32)(want < c->most ? want : c->most);
  if (n > c->most) n = c->most;
  for (U32 i = c->n; i < n; i++) {
    c->pages[i].chain = i + 1 < n ? (S32)(i + 1) : -1;
    c->pages[i].older = c->pages[i].newer = -1;
  }
  const S32 first = (S32)c->n;
  c->n = n;
  return first;
}

/* A page buffer for page no: an unused one, else the least recently used;
** held pages are written first when that one is one of them. -1 when
** they cannot be, or without memory for the page's number. */
S32 take(LsPageCache *c, U32 no, U32 valid)
{
  if (LsSlotMapReserve(&c->map, no)) {
    errno = ENOMEM;
    return -1;
  }
  S32 i = c->free;
  if (i < 0 && c->n < c->most) i = grow(c);
  if (i >= 0) {
    c->free = c->pages[i].chain;
  } else {
    i = c->oldest;
    if (c->pages[i].dirty && flush_dirty(c) != 0) return -1;
    map_unlink(c, i);
    order_unlink(c, i);
    c->used--;
  }
  Page *p = &c->pages[i];
  p->no = no;
  p->valid = valid;
  p->dirty = 0;
  p->gen = ++c->gens;
  p->chain = -1;
  LsSlotMapSet(&c->map, no, i);
  order_push(c, i);
  c->used++;
  return i;
}

/* Reads page first and the missing pages after it up to last; the cached
** index of page first, -1 on a read error. */
S32 load(LsPageCache *c, int fd, U32 first, U32 last)
{
  U32 count = 1;
  U32 most = kMaxRun < c->n ? kMaxRun : c->n;
  while (count < most && first + count <= last && lookup(c, first + count) < 0) count++;
  ssize_t got = pread(fd, c->run, (size_t)count * LS_PAGE_SIZE, (off_t)first * LS_PAGE_SIZE);
  if (got < 0) return -1;
  S32 head = -1;
  for (U32 k = 0; k < count; k++) {
    size_t at = (size_t)k * LS_PAGE_SIZE;
    if (k && (size_t)got <= at) break;   /* past the end of the file */
    U32 valid = (size_t)got <= at ? 0 : (U32)((size_t)got - at < LS_PAGE_SIZE ? (size_t)got - at : LS_PAGE_SIZE);
    S32 i = take(c, first + k, valid);
    if (i < 0) return k ? head : -1;
    memcpy(buf_of(c, i), c->run + at, valid);
    c->misses++;
    if (!k) head = i;
  }
  /* the first page is the one the caller uses now */
  touch(c, head);
  return head;
}

/* The bytes of a successful write into the pages held; a page whose known
** bytes end before the write starts is read again when next needed. */
void apply(LsPageCache *c, const U8 *data, U32 size, U32 offset)
{
  unsigned long long end = (unsigned long long)offset + size;
  for (U32 no = offset / LS_PAGE_SIZE; (unsigned long long)no * LS_PAGE_SIZE < end; no++) {
    S32 i = lookup(c, no);
    if (i < 0) continue;
    unsigned long long start = (unsigned long long)no * LS_PAGE_SIZE;
    U32 from = offset > start ? (U32)(offset - start) : 0;
    U32 to = end - start < LS_PAGE_SIZE ? (U32)(end - start) : LS_PAGE_SIZE;
    Page *p = &c->pages[i];
    if (from > p->valid) {
      drop(c, i);
      continue;
    }
    memcpy(buf_of(c, i) + from, data + (start + from - offset), to - from);
    if (to > p->valid) p->valid = to;
    p->gen = ++c->gens;
  }
  if (c->endKnown && end > c->end) c->end = end;
}

void outside_write(LsPageCache *c, U32 offset, U32 size);

/* Also forgets the file's size: the bytes changed are not known. */
void drop_range(LsPageCache *c, U32 offset, U32 size)
{
  if (c->bulk) {
    outside_write(c, offset, size);
    return;
  }
  c->endKnown = 0;
  U32 first = offset / LS_PAGE_SIZE;
  unsigned long long last = ((unsigned long long)offset + (size ? size : 1) - 1) / LS_PAGE_SIZE;
  if (last - first + 1 > c->used) {
    for (S32 i = c->oldest; i >= 0;) {
      S32 next = c->pages[i].newer;
      if (c->pages[i].no >= first && c->pages[i].no <= last) drop(c, i);
      i = next;
    }
    return;
  }
  for (unsigned long long no = first; no <= last; no++) {
    S32 i = lookup(c, (U32)no);
    if (i >= 0) drop(c, i);
  }
}

/* ---- bulk writing ---- */

/* Writes the held pages in order of their numbers, neighbours in one
** write; every other cache of the file then takes their bytes. 0, or -1
** with errno set (the pages stay held). */
int flush_dirty(LsPageCache *c)
{
  if (!c->dirty) return 0;
  std::vector<S32> held;
  held.reserve(c->dirty);
  for (S32 i = c->oldest; i >= 0; i = c->pages[i].newer)
    if (c->pages[i].dirty) held.push_back(i);
  std::sort(held.begin(), held.end(), [c](S32 a, S32 b) { return c->pages[a].no < c->pages[b].no; });
  const size_t kRun = 256;   /* pages a write: 1 MiB */
  struct iovec iov[kRun];
  for (size_t k = 0; k < held.size();) {
    size_t n = 0;
    U32 first = c->pages[held[k]].no;
    size_t bytes = 0;
    /* a run goes on while its pages are whole and follow each other */
    while (k + n < held.size() && n < kRun && c->pages[held[k + n]].no == first + n) {
      const Page &p = c->pages[held[k + n]];
      iov[n].iov_base = buf_of(c, held[k + n]);
      iov[n].iov_len = p.valid;
      bytes += p.valid;
      n++;
      if (p.valid < LS_PAGE_SIZE) break;
    }
    off_t at = (off_t)first * LS_PAGE_SIZE;
    size_t done = 0;
    while (done < bytes) {
      /* after a short write, the rest from the page it stopped in */
      size_t skip = done, v = 0;
      while (skip >= iov[v].iov_len) skip -= iov[v++].iov_len;
      struct iovec rest[kRun];
      size_t m = 0;
      for (size_t j = v; j < n; j++) rest[m++] = iov[j];
      rest[0].iov_base = (U8 *)rest[0].iov_base + skip;
      rest[0].iov_len -= skip;
      ssize_t put = pwritev(c->fd, rest, (int)m, at + (off_t)done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        if (put == 0) errno = EIO;
        return -1;
      }
      done += (size_t)put;
    }
    unsigned long long end = (unsigned long long)at + bytes;
    if (end > c->diskEnd) c->diskEnd = end;
    for (size_t j = 0; j < n; j++) {
      Page &p = c->pages[held[k + j]];
      p.dirty = 0;
      c->dirty--;
    }
    {
      std::lock_guard<std::mutex> hold(gOpenLock);
      for (LsPageCache *o = gOpen; o; o = o->next)
        if (o != c && o->dev == c->dev && o->ino == c->ino)
          for (size_t j = 0; j < n; j++) {
            const Page &p = c->pages[held[k + j]];
            apply(o, buf_of(c, held[k + j]), p.valid, p.no * LS_PAGE_SIZE);
          }
    }
    k += n;
  }
  return 0;
}

/* A write of the handle in bulk: into the pages alone, each read in first
** unless it lies wholly past the file's end on disk. */
ssize_t bulk_write(LsPageCache *c, const U8 *data, U32 size, U32 offset)
{
  unsigned long long end = (unsigned long long)offset + size;
  for (U32 no = offset / LS_PAGE_SIZE; (unsigned long long)no * LS_PAGE_SIZE < end; no++) {
    unsigned long long start = (unsigned long long)no * LS_PAGE_SIZE;
    S32 i = lookup(c, no);
    if (i >= 0) touch(c, i);
    else if (start >= c->diskEnd) i = take(c, no, 0);
    else i = load(c, c->fd, no, no);
    if (i < 0) return -1;
    U32 from = offset > start ? (U32)(offset - start) : 0;
    U32 to = end - start < LS_PAGE_SIZE ? (U32)(end - start) : LS_PAGE_SIZE;
    Page *p = &c->pages[i];
    /* bytes never written read as zeros, as in a file */
    if (from > p->valid) memset(buf_of(c, i) + p->valid, 0, from - p->valid);
    memcpy(buf_of(c, i) + from, data + (start + from - offset), to - from);
    if (to > p->valid) p->valid = to;
    p->gen = ++c->gens;
    if (!p->dirty) {
      p->dirty = 1;
      c->dirty++;
    }
  }
  if (end > c->end) c->end = end;
  return (ssize_t)size;
}

/* The file was written past the handle in bulk: held pages take the bytes
** written from the file, the others are dropped. A file emptied or made
** anew (the whole range) loses what was held. */
void outside_write(LsPageCache *c, U32 offset, U32 size)
{
  struct stat st;
  unsigned long long disk = fstat(c->fd, &st) == 0 ? (unsigned long long)st.st_size : c->diskEnd;
  if (offset == 0 && size == 0xFFFFFFFFu) {
    for (S32 i = c->oldest; i >= 0;) {
      S32 next = c->pages[i].newer;
      drop(c, i);
      i = next;
    }
    c->diskEnd = c->end = disk;
    return;
  }
  unsigned long long end = (unsigned long long)offset + size;
  for (S32 i = c->oldest; i >= 0;) {
    S32 next = c->pages[i].newer;
    Page &p = c->pages[i];
    unsigned long long start = (unsigned long long)p.no * LS_PAGE_SIZE;
    if (start < end && start + LS_PAGE_SIZE > offset) {
      if (!p.dirty) {
        drop(c, i);
      } else {
        U32 from = offset > start ? (U32)(offset - start) : 0;
        U32 to = end - start < LS_PAGE_SIZE ? (U32)(end - start) : LS_PAGE_SIZE;
        if (from > p.valid) memset(buf_of(c, i) + p.valid, 0, from - p.valid);
        ssize_t got = pread(c->fd, buf_of(c, i) + from, to - from, (off_t)(start + from));
        if (got > 0 && from + (U32)got > p.valid) p.valid = from + (U32)got;
        p.gen = ++c->gens;
      }
    }
    i = next;
  }
  c->diskEnd = disk;
  if (disk > c->end) c->end = disk;
}

/* The generations of the first and last page of a range spanning at most
** two pages, all of it cached; 0 otherwise. */
int range_gens(const LsPageCache *c, U32 at, U32 size, U32 *gen0, U32 *gen1)
{
  if (!size) return 0;
  U32 first = at / LS_PAGE_SIZE, last = (U32)(((unsigned long long)at + size - 1) / LS_PAGE_SIZE);
  if (last - first > 1) return 0;
  S32 i = lookup(c, first), j = first == last ? i : lookup(c, last);
  if (i < 0 || j < 0) return 0;
  unsigned long long end = (unsigned long long)at + size;
  if (end - (unsigned long long)c->pages[j].no * LS_PAGE_SIZE > c->pages[j].valid) return 0;
  *gen0 = c->pages[i].gen;
  *gen1 = c->pages[j].gen;
  return 1;
}

/* By offset in 64-byte steps: cells of 32 bytes of data or more never share
** a slot with a neighbour, and a table of 64 slots a cached page covers as
** many bytes as the cache, the slots of one page side by side. */
Verified *verified_slot(const LsPageCache *c, U32 at) { return &c->verified[(at >> 6) & c->verifiedMask]; }

void cache_free(LsPageCache *c)
{
  free(c->pages);
  free(c->block);
  free(c->run);
  LsSlotMapFree(&c->map);
  free(c->verified);
  free(c);
}

/* Runs f on every cache of the file (dev, ino); called with gOpenLock held. */
template <typename F>
void each_of_file(dev_t dev, ino_t ino, F f)
{
  for (LsPageCache *c = gOpen; c; c = c->next)
    if (c->dev == dev && c->ino == ino) f(c);
}

}  // namespace

void LsPageCacheSizeSet(U32 kilobytes) { gKilobytes = kilobytes; }
U32 LsPageCacheSizeGet(void) { return gKilobytes; }
void LsPageCacheGrowthSet(U32 kilobytes) { gGrowthKilobytes = kilobytes; }
U32 LsPageCacheGrowthGet(void) { return gGrowthKilobytes; }

void LsPageCacheAttach(LsFileHandle *h)
{
  if (!h || h->fd < 0 || h->Cache || gKilobytes == 0) return;
  struct stat st;
  if (fstat(h->fd, &st) != 0) return;
  U32 n = gKilobytes / (LS_PAGE_SIZE / 1024u);
  if (n == 0) n = 1;
  U32 most = gGrowthKilobytes / (LS_PAGE_SIZE / 1024u);
  if (most < n) most = n;
  LsPageCache *c = (LsPageCache *)calloc(1, sizeof(LsPageCache));
  if (!c) return;
  /* buffers for the most; the system gives their memory as they are used */
  c->pages = (Page *)calloc(most, sizeof(Page));
  c->block = (U8 *)malloc((size_t)most * LS_PAGE_SIZE);
  c->run = (U8 *)malloc((size_t)kMaxRun * LS_PAGE_SIZE);
  LsSlotMapInit(&c->map);
  /* room for the cells of every cached page, so that checksums that held
  ** are not computed again while their pages stay */
  U32 verified = kVerified;
  while (verified < (LS_PAGE_SIZE / 64) * most && verified < (1u << 20)) verified <<= 1;
  c->verified = (Verified *)calloc(verified, sizeof(Verified));
  c->verifiedMask = verified - 1;
  LsAdviseHugePages(c->block, (size_t)most * LS_PAGE_SIZE);
  LsAdviseHugePages(c->verified, (size_t)verified * sizeof(Verified));
  if (!c->pages || !c->block || !c->run || !c->verified) {
    cache_free(c);
    return;
  }
  c->n = n;
  c->most = most;
  for (U32 i = 0; i < n; i++) {
    c->pages[i].chain = i + 1 < n ? (S32)(i + 1) : -1;
    c->pages[i].older = c->pages[i].newer = -1;
  }
  c->free = 0;
  c->oldest = c->newest = -1;
  c->dev = st.st_dev;
  c->ino = st.st_ino;
  c->fd = h->fd;
  c->end = (unsigned long long)st.st_size;
  c->endKnown = 1;
  std::lock_guard<std::mutex> hold(gOpenLock);
  c->next = gOpen;
  if (gOpen) gOpen->prev = c;
  gOpen = c;
  h->Cache = c;
}

void LsPageCacheDetach(LsFileHandle *h)
{
  if (!h || !h->Cache) return;
  LsPageCache *c = h->Cache;
  flush_dirty(c);
  {
    std::lock_guard<std::mutex> hold(gOpenLock);
    if (c->prev) c->prev->next = c->next; else gOpen = c->next;
    if (c->next) c->next->prev = c->prev;
  }
  cache_free(c);
  h->Cache = nullptr;
}

ssize_t LsFileRead(LsFileHandle *h, void *buffer, U32 size, U32 offset)
{
  LsPageCache *c = h->Cache;
  if (!c || size == 0) return pread(h->fd, buffer, size, (off_t)offset);
  U8 *out = (U8 *)buffer;
  unsigned long long at = offset;
  const U32 last = (U32)(((unsigned long long)offset + size - 1) / LS_PAGE_SIZE);
  U32 left = size;
  while (left) {
    U32 no = (U32)(at / LS_PAGE_SIZE), in = (U32)(at % LS_PAGE_SIZE);
    S32 i = lookup(c, no);
    if (i >= 0) {
      c->hits++;
      touch(c, i);
    } else if ((i = load(c, h->fd, no, last)) < 0) {
      return left == size ? -1 : (ssize_t)(size - left);
    }
    U32 valid = c->pages[i].valid;
    if (in >= valid) break;
    U32 n = valid - in < left ? valid - in : left;
    memcpy(out, buf_of(c, i) + in, n);
    out += n;
    at += n;
    left -= n;
    if (valid < LS_PAGE_SIZE) break;   /* the end of the file */
  }
  return (ssize_t)(size - left);
}

ssize_t LsFileWrite(LsFileHandle *h, const void *data, U32 size, U32 offset)
{
  if (h->Cache && h->Cache->bulk) return bulk_write(h->Cache, (const U8 *)data, size, offset);
  /* the old bytes go into the store's journal first */
  if (h->Journal && LsJournalBefore(h->Journal, LS_JFILE_DATA, offset, size)) return -1;
  ssize_t put = pwrite(h->fd, data, size, (off_t)offset);
  int saved = errno;
  if (put != (ssize_t)size) LsJournalWriteFailed(h->Journal);
  std::lock_guard<std::mutex> hold(gOpenLock);
  if (gOpen) {
    dev_t dev;
    ino_t ino;
    struct stat st;
    if (h->Cache) {
      dev = h->Cache->dev;
      ino = h->Cache->ino;
    } else if (fstat(h->fd, &st) == 0) {
      dev = st.st_dev;
      ino = st.st_ino;
    } else {
      /* the file cannot be told: no cache may keep any page of it */
      for (LsPageCache *c = gOpen; c; c = c->next) drop_range(c, offset, size);
      errno = saved;
      return put;
    }
    each_of_file(dev, ino, [&](LsPageCache *c) {
      if (put == (ssize_t)size) apply(c, (const U8 *)data, size, offset);
      else drop_range(c, offset, size);
    });
  }
  errno = saved;
  return put;
}

void LsPageCacheFileWritten(int fd, U32 offset, U32 size)
{
  std::lock_guard<std::mutex> hold(gOpenLock);
  if (!gOpen) return;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    for (LsPageCache *c = gOpen; c; c = c->next) drop_range(c, offset, size);
    return;
  }
  each_of_file(st.st_dev, st.st_ino, [&](LsPageCache *c) { drop_range(c, offset, size); });
}

ERRCODE LsPageCacheStatsGet(LsFileHandle *h, LsPageCacheStats *stats)
{
  if (!h || !h->Cache || !stats) return LS_E_NOHANDLE;
  stats->pages = h->Cache->n;
  stats->used = h->Cache->used;
  stats->hits = h->Cache->hits;
  stats->misses = h->Cache->misses;
  return 0;
}

int LsPageCacheVerified(LsFileHandle *h, U32 at, U32 size, U16 sum)
{
  LsPageCache *c = h ? h->Cache : nullptr;
  if (!c) return 0;
  const Verified *v = verified_slot(c, at);
  U32 g0 = 0, g1 = 0;
  return v->size == size && v->at == at && v->sum == sum && range_gens(c, at, size, &g0, &g1) && v->gen0 == g0 &&
         v->gen1 == g1;
}

void LsPageCacheVerifiedSet(LsFileHandle *h, U32 at, U32 size, U16 sum)
{
  LsPageCache *c = h ? h->Cache : nullptr;
  U32 g0 = 0, g1 = 0;
  if (!c || !range_gens(c, at, size, &g0, &g1)) return;
  Verified *v = verified_slot(c, at);
  *v = Verified{at, size, g0, g1, sum};
}

const U8 *LsPageCachePeek(LsFileHandle *h, U32 at, U32 size, U32 *gen)
{
  LsPageCache *c = h ? h->Cache : nullptr;
  if (!c || !size) return nullptr;
  U32 no = at / LS_PAGE_SIZE, in = at % LS_PAGE_SIZE;
  if (in + size > LS_PAGE_SIZE) return nullptr;
  S32 i = lookup(c, no);
  if (i >= 0) {
    c->hits++;
    touch(c, i);
  } else if ((i = load(c, h->fd, no, no)) < 0) {
    return nullptr;
  }
  if (in + size > c->pages[i].valid) return nullptr;
  if (gen) *gen = c->pages[i].gen;
  return buf_of(c, i) + in;
}

void LsPageCachePrefetch(LsFileHandle *h, U32 at, U32 size)
{
  LsPageCache *c = h ? h->Cache : nullptr;
  if (!c || !size) return;
  const U32 no = at / LS_PAGE_SIZE, in = at % LS_PAGE_SIZE;
  const S32 i = lookup(c, no);
  if (i < 0) return;
  const U8 *p = buf_of(c, i) + in;
  const U32 n = in + size > LS_PAGE_SIZE ? LS_PAGE_SIZE - in : size;
  for (U32 line = 0; line < n; line += 64) __builtin_prefetch(p + line);
  __builtin_prefetch(verified_slot(c, at + LS_CELL_SIZE));
}

int LsPageCacheVerifiedIn(LsFileHandle *h, U32 at, U32 size, U16 sum, U32 gen)
{
  LsPageCache *c = h ? h->Cache : nullptr;
  if (!c) return 0;
  const Verified *v = verified_slot(c, at);
  return v->at == at && v->size == size && v->sum == sum && v->gen0 == gen && v->gen1 == gen;
}

void LsPageCacheVerifiedSetIn(LsFileHandle *h, U32 at, U32 size, U16 sum, U32 gen)
{
  LsPageCache *c = h ? h->Cache : nullptr;
  if (c && size) *verified_slot(c, at) = Verified{at, size, gen, gen, sum};
}

ERRCODE LsFileEnd(LsFileHandle *h, U32 *end)
{
  LsPageCache *c = h->Cache;
  if (c && c->endKnown && c->end <= 0xFFFFFFFFull) {
    *end = (U32)c->end;
    return 0;
  }
  off_t at = lseek(h->fd, 0, SEEK_END);
  if (at < 0 || (unsigned long long)at > 0xFFFFFFFFull) return LS_E_APPEND;
  if (c) {
    c->end = (unsigned long long)at;
    c->endKnown = 1;
  }
  *end = (U32)at;
  return 0;
}

ERRCODE LsPageCacheBulkSet(LsFileHandle *h, int on)
{
  LsPageCache *c = h ? h->Cache : nullptr;
  if (!c) return LS_E_NOHANDLE;
  if (on && !c->bulk) {
    U32 end = 0;
    if (LsFileEnd(h, &end)) return LS_E_APPEND;
    struct stat st;
    if (fstat(c->fd, &st) != 0) return LS_E_APPEND;
    c->diskEnd = (unsigned long long)st.st_size;
    c->bulk = 1;
    return 0;
  }
  if (!on && c->bulk) {
    ERRCODE rc = LsPageCacheFlush(h);
    if (rc) return rc;
    c->bulk = 0;
  }
  return 0;
}

int LsPageCacheBulkGet(LsFileHandle *h) { return h && h->Cache ? h->Cache->bulk : 0; }

ERRCODE LsPageCacheFlush(LsFileHandle *h)
{
  LsPageCache *c = h ? h->Cache : nullptr;
  if (!c || !c->dirty) return 0;
  return flush_dirty(c) ? LS_E_SHORTWRITE : 0;
}
