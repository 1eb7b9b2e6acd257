/* Index engine: caches, node and header traffic, the file, index creation,
** opening and destruction. Entry operations live in ndxkey.cpp. */
#include "ndxint.h"
#include "lshuge.h"
#include "lsjournal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <vector>

/* ---- caches ---- */

static U32 gNodeCacheMin = NDX_NODE_CACHE_DEFAULT;

static U32 gNodeCacheGrowth = 0;
void VRX_NdxNodeCacheGrowthSet(U32 nodes) { gNodeCacheGrowth = nodes; }
U32 VRX_NdxNodeCacheGrowthGet(void) { return gNodeCacheGrowth; }
void VRX_NdxNodeCacheMinSet(U32 nodes) { gNodeCacheMin = nodes; }
U32 VRX_NdxNodeCacheMinGet(void) { return gNodeCacheMin; }

/* Keys are node offsets (kNodeKeyShift: node numbers) or index numbers
** (keyShift 0). */
static const U32 kNodeKeyShift = 11;
/* A header's buffer: its 36 bytes in a slot of a power of two, so that a
** buffer's entry is found by a shift, not a division. */
static const U32 kHeaderSlot = 64;
static_assert(kHeaderSlot >= HD_SIZE && (kHeaderSlot & (kHeaderSlot - 1)) == 0, "a header fits its slot");
static_assert(NDX_NODE_SIZE == 1u << kNodeKeyShift, "node offsets are node numbers times the node size");
/* n entries in use, room reserved for most (the system gives its memory
** as the entries come into use). */
static ERRCODE cache_allocate(NdxCache **out, U32 n, U32 size, U32 keyShift, U32 most = 0)
{
  *out = nullptr;
  if (n == 0) return NDX_E_CACHEZERO;
  if (most < n) most = n;
  NdxCache *c = (NdxCache *)calloc(1, sizeof(NdxCache));
  if (!c) return NDX_E_NOMEM;
  c->ents = (NdxCacheEnt *)calloc(most, sizeof(NdxCacheEnt));
  /* every buffer is filled (read, or zeros for a new node) before use */
  c->block = (U8 *)malloc((size_t)most * size);
  LsSlotMapInit(&c->map);
  LsAdviseHugePages(c->block, (size_t)most * size);
  LsAdviseHugePages(c->ents, (size_t)most * sizeof(NdxCacheEnt));
  if (!c->ents || !c->block) {
    free(c->ents); free(c->block); free(c);
    return NDX_E_NOMEM;
  }
  c->n = n;
  c->most = most;
  c->size = size;
  c->keyShift = keyShift;
  c->shift = 0;
  if ((size & (size - 1)) == 0)
    while ((1u << c->shift) < size) c->shift++;
  for (U32 i = 0; i < n; i++) {
    c->ents[i].buf = c->block + (size_t)i * size;
    c->ents[i].older = c->ents[i].newer = -1;
    c->ents[i].chain = i + 1 < n ? (S32)(i + 1) : -1;
  }
  c->oldest = c->newest = -1;
  c->unused = n;
  c->freeHead = 0;
  *out = c;
  return 0;
}

static void cache_remove(NdxCache **c)
{
  if (!*c) return;
  free((*c)->ents);
  free((*c)->block);
  LsSlotMapFree(&(*c)->map);
  free(*c);
  *c = nullptr;
}

/* Gives a cache n entries, keeping the most recently used ones in their
** order; refused (the cache as it was) while a buffer is referenced or
** when a changed node would not fit. */

static ERRCODE cache_resize(NdxCache **pc, U32 n)
{
  NdxCache *old = *pc;
  if (!old || old->n == n) return 0;
  std::vector<S32> order;   /* newest first */
  for (S32 i = old->newest; i >= 0; i = old->ents[i].older) {
    if (old->ents[i].refs) return NDX_E_CACHEREFS;
    if (order.size() >= n && old->ents[i].dirty) return NDX_E_CACHEFULL;
    order.push_back(i);
  }
  NdxCache *c = nullptr;
  ERRCODE rc = cache_allocate(&c, n, old->size, old->keyShift, old->most);
  if (rc) return rc;
  size_t keep = order.size() < n ? order.size() : n;
  for (size_t k = keep; k-- > 0;) {   /* oldest kept first */
    const NdxCacheEnt &from = old->ents[order[k]];
    S32 i = c->freeHead;
    NdxCacheEnt *e = &c->ents[i];
    c->freeHead = e->chain;
    c->unused--;
    e->inUse = 1;
    e->key = from.key;
    e->dirty = from.dirty;
    e->refs = 0;
    e->checked = from.checked;
    memcpy(e->buf, from.buf, old->size);
    e->chain = -1;
    if (LsSlotMapSet(&c->map, e->key >> c->keyShift, i)) {
      cache_remove(&c);
      return NDX_E_NOMEM;
    }
    order_push_newest(c, i);
  }
  cache_remove(&old);
  *pc = c;
  return 0;
}

static void map_unlink(NdxCache *c, S32 i)
{
  if (LsSlotMapGet(&c->map, c->ents[i].key >> c->keyShift) == i) LsSlotMapClear(&c->map, c->ents[i].key >> c->keyShift);
  c->ents[i].chain = -1;
}

/* Takes an entry in use out of the cache. */
static void cache_forget(NdxCache *c, NdxCacheEnt *e)
{
  S32 i = (S32)(e - c->ents);
  map_unlink(c, i);
  order_unlink(c, i);
  e->inUse = 0;
  e->refs = 0;
  e->dirty = 0;
  e->chain = c->freeHead;
  c->freeHead = i;
  c->unused++;
}

/* Every write of the file comes here first: the old node goes into the
** store's journal. */
static ERRCODE journal_before(NdxFile *h, U32 off)
{
  return h->journal && LsJournalBefore(h->journal, LS_JFILE_INDEX, off, NDX_NODE_SIZE) ? NDX_E_PUTREL_PUT : 0;
}

static ERRCODE node_write(NdxFile *h, U32 off, const U8 *buf)
{
  if (journal_before(h, off)) return NDX_E_PUTREL_PUT;
  if (pwrite(h->fd, buf, NDX_NODE_SIZE, (off_t)off) != (ssize_t)NDX_NODE_SIZE) {
    LsJournalWriteFailed(h->journal);
    return NDX_E_PUTREL_PUT;
  }
  return 0;
}

static ERRCODE node_read(NdxFile *h, U32 off, U8 *buf)
{
  /* in bulk, a node past the file on disk is new: zeros until written */
  if (h->bulk && off / NDX_NODE_SIZE >= h->diskNodes) {
    memset(buf, 0, NDX_NODE_SIZE);
    return 0;
  }
  if (pread(h->fd, buf, NDX_NODE_SIZE, (off_t)off) != (ssize_t)NDX_NODE_SIZE) return NDX_E_READ;
  return 0;
}

static ERRCODE bulk_flush(NdxFile *h);

/* On a hit *filled is 1. A miss takes a free entry or the least recently
** used unreferenced one; with writeBack a dirty victim is written first. */
static ERRCODE cache_get(NdxFile *h, NdxCache *c, U32 key, U8 **buf, int *filled, int writeBack)
{
  NdxCacheEnt *e = cache_lookup(c, key);
  if (e) {
    if (e->refs == 255) return NDX_E_CACHEREFS;
    cache_take(c, e);
    *buf = e->buf;
    *filled = 1;
    return 0;
  }
  const U32 number = key >> c->keyShift;
  if (key != number << c->keyShift) return NDX_E_SEEK;
  if (LsSlotMapReserve(&c->map, number)) return NDX_E_NOMEM;
  NdxCacheEnt *victim = nullptr;
  if (c->unused && c->freeHead >= 0) {
    victim = &c->ents[c->freeHead];
    c->freeHead = victim->chain;
  }
  if (!victim) {
    for (S32 i = c->oldest; i >= 0 && !victim; i = c->ents[i].newer)
      if (c->ents[i].refs == 0) victim = &c->ents[i];
    if (!victim) return NDX_E_CACHEFULL;
    if (victim->dirty && writeBack) {
      /* in bulk every held node goes, in the file's order */
      ERRCODE rc = h->bulk && c == h->nc ? bulk_flush(h) : node_write(h, victim->key, victim->buf);
      if (rc) return rc;
    }
    cache_forget(c, victim);
    c->freeHead = victim->chain;   /* the entry forgotten heads the free list */
  }
  S32 i = (S32)(victim - c->ents);
  c->unused--;
  victim->inUse = 1;
  victim->key = key;
  victim->dirty = 0;
  victim->refs = 1;
  victim->checked = 0;
  victim->chain = -1;
  LsSlotMapSet(&c->map, number, i);
  order_push_newest(c, i);
  *buf = victim->buf;
  *filled = 0;
  return 0;
}

static ERRCODE cache_free(NdxCache *c, U8 *buf)
{
  NdxCacheEnt *e = cache_entry_of(c, buf);
  if (!e || e->refs != 1) return NDX_E_CACHEFREE;
  cache_forget(c, e);
  return 0;
}

/* Forgets an unreferenced entry (a header of a destroyed index). */
static void cache_drop(NdxCache *c, U32 key)
{
  NdxCacheEnt *e = cache_lookup(c, key);
  if (e && e->refs == 0) cache_forget(c, e);
}

/* ---- nodes ---- */

/* A full node cache smaller than its file takes more of its reserved
** entries before a node must make room: to the file's nodes and a
** quarter, at least doubling, up to its most. */
static void grow_nodes(NdxFile *h)
{
  NdxCache *c = h->nc;
  const unsigned long long want = (unsigned long long)h->nodes + h->nodes / 4;
  if (want <= c->n) return;
  U32 n = (unsigned long long)c->n * 2 > want ? c->n * 2 : (U32)(want < c->most ? want : c->most);
  if (n > c->most) n = c->most;
  for (U32 i = c->n; i < n; i++) {
    NdxCacheEnt *e = &c->ents[i];
    e->buf = c->block + (size_t)i * c->size;
    e->older = e->newer = -1;
    e->chain = i + 1 < n ? (S32)(i + 1) : c->freeHead;
  }
  c->freeHead = (S32)c->n;
  c->unused += n - c->n;
  c->n = n;
}

ERRCODE ndxb_get_flagged(NdxFile *h, U32 off, U8 **buf, U16 **checked)
{
  int filled = 0;
  if (off == 0 || off % NDX_NODE_SIZE) return NDX_E_SEEK;
  if (h->nc && !h->nc->unused && h->nc->n < h->nc->most) grow_nodes(h);
  ERRCODE rc = cache_get(h, h->nc, off, buf, &filled, h->delayed);
  if (rc) return rc;
  if (!filled) {
    rc = node_read(h, off, *buf);
    if (rc) { cache_free(h->nc, *buf); *buf = nullptr; return rc; }
  }
  if (checked) *checked = &h->nc->ents[(*buf - h->nc->block) >> h->nc->shift].checked;
  return 0;
}

ERRCODE ndxb_get(NdxFile *h, U32 off, U8 **buf) { return ndxb_get_flagged(h, off, buf, nullptr); }

ERRCODE ndxb_put(NdxFile *h, U32 off, U8 *buf)
{
  if (!h->delayed) return node_write(h, off, buf);
  NdxCacheEnt *e = cache_lookup(h->nc, off);
  if (!e) return NDX_E_NOTCACHED;
  if (e->buf != buf) return NDX_E_NOTCACHEBUF;
  e->dirty = 1;
  return 0;
}

ERRCODE ndxb_putrel(NdxFile *h, U32 off, U8 **buf)
{
  ERRCODE rc = ndxb_put(h, off, *buf);
  ERRCODE rr = ndxb_rel(h, buf);
  if (rc) return NDX_E_PUTREL_PUT;
  if (rr) return NDX_E_PUTREL_REL;
  return 0;
}

ERRCODE ndx_book_write(NdxFile *h)
{
  if (h->bulk) {
    h->bookDirty = 1;
    return 0;
  }
  U8 node[NDX_NODE_SIZE];
  memset(node, 0, sizeof node);
  memcpy(node, h->book, BK_SIZE);
  return node_write(h, 0, node) ? NDX_E_BOOKWRITE : 0;
}

static ERRCODE flush_nodes(NdxFile *h)
{
  ERRCODE first = 0;
  if (!h->nc) return 0;
  for (U32 i = 0; i < h->nc->n; i++) {
    NdxCacheEnt *e = &h->nc->ents[i];
    if (e->inUse && e->dirty) {
      ERRCODE rc = node_write(h, e->key, e->buf);
      if (rc && !first) first = rc;
      if (!rc) e->dirty = 0;
    }
  }
  return first;
}

/* Writes the held nodes in the order of their offsets, neighbours in one
** write, then the bookkeeping node, and gives the file its length. */
static ERRCODE bulk_flush(NdxFile *h)
{
  std::vector<S32> held;
  if (h->nc)
    for (U32 i = 0; i < h->nc->n; i++)
      if (h->nc->ents[i].inUse && h->nc->ents[i].dirty) held.push_back((S32)i);
  NdxCache *c = h->nc;
  std::sort(held.begin(), held.end(), [c](S32 a, S32 b) { return c->ents[a].key < c->ents[b].key; });
  const size_t kRun = 512;   /* nodes a write: 1 MiB */
  struct iovec iov[kRun];
  for (size_t k = 0; k < held.size();) {
    size_t n = 0;
    U32 first = c->ents[held[k]].key;
    while (k + n < held.size() && n < kRun && c->ents[held[k + n]].key == first + n * NDX_NODE_SIZE) {
      iov[n].iov_base = c->ents[held[k + n]].buf;
      iov[n].iov_len = NDX_NODE_SIZE;
      n++;
    }
    size_t bytes = n * NDX_NODE_SIZE, done = 0;
    while (done < bytes) {
      size_t v = done / NDX_NODE_SIZE, skip = done % NDX_NODE_SIZE;
      struct iovec rest[kRun];
      size_t m = 0;
      for (size_t j = v; j < n; j++) rest[m++] = iov[j];
      rest[0].iov_base = (U8 *)rest[0].iov_base + skip;
      rest[0].iov_len -= skip;
      ssize_t put = pwritev(h->fd, rest, (int)m, (off_t)first + (off_t)done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return NDX_E_PUTREL_PUT;
      done += (size_t)put;
    }
    for (size_t j = 0; j < n; j++) c->ents[held[k + j]].dirty = 0;
    U32 end = first / NDX_NODE_SIZE + (U32)n;
    if (end > h->diskNodes) h->diskNodes = end;
    k += n;
  }
  if (h->bookDirty) {
    h->bulk = 0;
    ERRCODE rc = ndx_book_write(h);
    h->bulk = 1;
    if (rc) return rc;
    h->bookDirty = 0;
  }
  /* new nodes never changed are zeros in the file, as when appended */
  if (h->nodes > h->diskNodes) {
    if (ftruncate(h->fd, (off_t)h->nodes * NDX_NODE_SIZE) != 0) return NDX_E_PUTREL_PUT;
    h->diskNodes = h->nodes;
  }
  return 0;
}

ERRCODE ndx_flush(NdxFile *h) { return h->bulk ? bulk_flush(h) : flush_nodes(h); }

ERRCODE VRX_NdxFlush(HNDXFILE h) { return h ? ndx_flush(h) : NDX_E_HANDLE; }

int VRX_NdxBulkGet(HNDXFILE h) { return h ? h->bulk : 0; }

static U32 gBulkNodes = NDX_BULK_NODES;

void VRX_NdxBulkNodesSet(U32 nodes) { gBulkNodes = nodes; }
U32 VRX_NdxBulkNodesGet(void) { return gBulkNodes; }

ERRCODE VRX_NdxBulkSet(HNDXFILE h, int on)
{
  if (!h) return NDX_E_HANDLE;
  if (on && !h->bulk) {
    struct stat st;
    if (fstat(h->fd, &st) != 0) return NDX_E_EOF;
    h->diskNodes = (U32)(st.st_size / NDX_NODE_SIZE);
    h->bulkDelayed = h->delayed;
    h->delayed = 1;
    h->bulk = 1;
    /* room for the nodes of the load (kept until the file closes, which a
    ** bulk's files soon do); without the memory, the cache it has */
    if (h->nc && gBulkNodes > h->nc->n) cache_resize(&h->nc, gBulkNodes);
  } else if (!on && h->bulk) {
    ERRCODE rc = bulk_flush(h);
    if (rc) return rc;
    h->bulk = 0;
    h->delayed = h->bulkDelayed;
  }
  return 0;
}

static void cache_clear(NdxCache *c)
{
  if (!c) return;
  for (U32 i = 0; i < c->n; i++)
    if (c->ents[i].inUse) cache_forget(c, &c->ents[i]);
}

void ndx_reload(NdxFile *h)
{
  cache_clear(h->nc);
  cache_clear(h->hc);
  U8 book[BK_SIZE];
  if (pread(h->fd, book, BK_SIZE, 0) == (ssize_t)BK_SIZE) memcpy(h->book, book, BK_SIZE);
  struct stat st;
  if (fstat(h->fd, &st) == 0) h->nodes = (U32)(st.st_size / NDX_NODE_SIZE);
  /* every cursor, count and remembered index number is stale */
  for (U32 i = 0; i < 8191; i++) h->writes[i]++;
  h->shapes++;
  memset(h->counted, 0, sizeof h->counted);
  h->cur = 0;
}

void initnode(U8 *buf, const U8 *hdr, U8 level)
{
  U32 e = nd_g16(hdr + HD_E);
  U32 cap = nd_g16(hdr + (level ? HD_BRCAP : HD_LEAFCAP));
  U32 s = level ? e + 4 : e;
  memset(buf + ND_CHILD, 0, NDX_NODE_SIZE - ND_CHILD);
  buf[ND_LEVEL] = level;
  nd_p16(buf + ND_COUNT, 0);
  for (U32 i = 0; i < cap; i++) nd_p16(buf + ND_DIR + 2 * i, ND_DIR + 2 * cap + i * s);
}

ERRCODE ndxb_get_free(NdxFile *h, U32 *off)
{
  U32 head = nd_g32(h->book + BK_FREE);
  if (head) {
    U8 *buf = nullptr;
    ERRCODE rc = ndxb_get(h, head, &buf);
    if (rc) return rc;
    nd_p32(h->book + BK_FREE, nd_g32(buf + ND_PREV));
    memset(buf, 0, NDX_NODE_SIZE);
    cache_entry_of(h->nc, buf)->checked = 0;
    rc = ndxb_putrel(h, head, &buf);
    if (rc) return rc;
    rc = ndx_book_write(h);
    if (rc) return rc;
    *off = head;
    return 0;
  }
  if (h->bulk) {
    /* appended at the flush */
    *off = h->nodes * NDX_NODE_SIZE;
    h->nodes++;
    return 0;
  }
  off_t end = lseek(h->fd, 0, SEEK_END);
  if (end < 0) return NDX_E_NEWEOF;
  if (journal_before(h, (U32)end)) return NDX_E_NEWWRITE;
  static const U8 zeros[NDX_NODE_SIZE] = {0};
  if (write(h->fd, zeros, NDX_NODE_SIZE) != (ssize_t)NDX_NODE_SIZE) {
    LsJournalWriteFailed(h->journal);
    return NDX_E_NEWWRITE;
  }
  *off = (U32)end;
  h->nodes = (U32)(end / NDX_NODE_SIZE) + 1;
  return 0;
}

ERRCODE ndxb_add_to_list(NdxFile *h, U8 *hdr, U32 off)
{
  if (!hdr) return NDX_E_LISTNOHDR;
  U32 last = nd_g32(hdr + HD_LAST);
  U8 *buf = nullptr;
  ERRCODE rc;
  if (last) {
    if ((rc = ndxb_get(h, last, &buf))) return rc;
    nd_p32(buf + ND_NEXT, off);
    if ((rc = ndxb_putrel(h, last, &buf))) return rc;
  }
  if ((rc = ndxb_get(h, off, &buf))) return rc;
  nd_p32(buf + ND_PREV, last);
  nd_p32(buf + ND_NEXT, 0);
  if ((rc = ndxb_putrel(h, off, &buf))) return rc;
  nd_p32(hdr + HD_LAST, off);
  if (!nd_g32(hdr + HD_FIRST)) nd_p32(hdr + HD_FIRST, off);
  return ndxh_put(h, hdr);
}

static ERRCODE set_word(NdxFile *h, U32 off, U32 field, U32 value)
{
  U8 *buf = nullptr;
  ERRCODE rc = ndxb_get(h, off, &buf);
  if (rc) return rc;
  nd_p32(buf + field, value);
  return ndxb_putrel(h, off, &buf);
}

ERRCODE ndxb_unlink(NdxFile *h, U8 *hdr, U32 off, U8 *buf)
{
  U32 prev = nd_g32(buf + ND_PREV), next = nd_g32(buf + ND_NEXT);
  U32 right = nd_g32(buf + ND_RIGHT), left = nd_g32(buf + ND_LEFT);
  ERRCODE rc;
  if (prev) { if ((rc = set_word(h, prev, ND_NEXT, next))) return rc; }
  else nd_p32(hdr + HD_FIRST, next);
  if (next) { if ((rc = set_word(h, next, ND_PREV, prev))) return rc; }
  else nd_p32(hdr + HD_LAST, prev);
  if (left && (rc = set_word(h, left, ND_RIGHT, right))) return rc;
  if (right && (rc = set_word(h, right, ND_LEFT, left))) return rc;
  nd_p32(buf + ND_PREV, 0);
  nd_p32(buf + ND_NEXT, 0);
  nd_p32(buf + ND_RIGHT, 0);
  nd_p32(buf + ND_LEFT, 0);
  if ((rc = ndxh_put(h, hdr))) return rc;
  return ndxb_put(h, off, buf);
}

ERRCODE ndxb_putinfreelist(NdxFile *h, U8 *buf, U32 off)
{
  nd_p32(buf + ND_PREV, nd_g32(h->book + BK_FREE));
  nd_p32(h->book + BK_FREE, off);
  if (ndx_book_write(h)) return NDX_E_FREEBOOK;
  return ndxb_put(h, off, buf);
}

/* ---- headers ---- */

static void reserved_entry(U8 *entry, U16 state, U16 number)
{
  memset(entry, 0, 41);
  entry[0] = 1;
  nd_p16(entry + 1, state);
  nd_p16(entry + 3, number);
}

static ERRCODE ndxh_load(NdxFile *h, U8 **hdr, int check);

ERRCODE ndxh_get(NdxFile *h, U8 **hdr) { return ndxh_load(h, hdr, 1); }

/* check 0: the header of an index being created, still empty */
static ERRCODE ndxh_load(NdxFile *h, U8 **hdr, int check)
{
  if (h->cur < 1 || h->cur > NDX_RESERVED) return NDX_E_NOTCURRENT;
  if (h->cur == NDX_RESERVED) { *hdr = h->book + BK_RESHDR; return 0; }
  int filled = 0;
  ERRCODE rc = cache_get(h, h->hc, h->cur, hdr, &filled, 0);
  if (rc) return rc;
  if (filled) return 0;
  U8 entry[41];
  reserved_entry(entry, 1, h->cur);
  int found = 0;
  rc = ndx_find(h, h->book + BK_RESHDR, entry, &found);
  found = !rc && entry[0] == 1 && nd_g16(entry + 1) == 1 && nd_g16(entry + 3) == h->cur;
  if (rc || !found) {
    cache_free(h->hc, *hdr);
    *hdr = nullptr;
    return rc ? rc : NDX_E_HDRNOTFOUND;
  }
  memcpy(*hdr, entry + 5, HD_SIZE);
  if (check && !ndxh_ok(*hdr)) {
    cache_free(h->hc, *hdr);
    *hdr = nullptr;
    return NDX_E_HDRNOTFOUND;
  }
  return 0;
}

int ndxh_ok(const U8 *hdr)
{
  U32 k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D), e = nd_g16(hdr + HD_E);
  if (k < 1 || k > NDX_MAX_KEY || d > NDX_MAX_DATA || e != 1 + k + d) return 0;
  U32 leaf = nd_g16(hdr + HD_LEAFCAP), branch = nd_g16(hdr + HD_BRCAP);
  if (leaf != 2024 / (e + 2) || branch != 2024 / (e + 6)) return 0;
  return nd_g32(hdr + HD_ROOT) % NDX_NODE_SIZE == 0;
}

ERRCODE ndxh_rel(NdxFile *h, U8 **hdr)
{
  if (!*hdr) return 0;
  if (*hdr == h->book + BK_RESHDR) { *hdr = nullptr; return 0; }
  ERRCODE rc = cache_rel(h->hc, hdr);
  *hdr = nullptr;
  return rc;
}

ERRCODE ndxh_put(NdxFile *h, U8 *hdr)
{
  U16 number = nd_g16(hdr + HD_NUMBER);
  if (number == NDX_RESERVED) return ndx_book_write(h);
  if (number == 0 || number > NDX_RESERVED) return NDX_E_HDRPUTNUM;
  U8 entry[41];
  reserved_entry(entry, 1, number);
  memcpy(entry + 5, hdr, HD_SIZE);
  int done = 0;
  ERRCODE rc = ndx_replace_in_leaf(h, h->book + BK_RESHDR, entry, &done);
  if (rc || done) {
    if (rc) h->shapes++;
    return rc;
  }
  U32 count = 0;
  rc = ndx_del_by_key(h, h->book + BK_RESHDR, entry, &count);
  if (!rc && count == 0) rc = NDX_E_HDRPUTNONE;
  if (!rc) {
    memcpy(entry + 5, hdr, HD_SIZE);
    rc = ndx_add(h, h->book + BK_RESHDR, entry);
  }
  if (rc) h->shapes++;   /* the header's entry may be gone */
  return rc;
}

ERRCODE ref_skey(NdxFile *h, U16 number, U8 **pos)
{
  if (number >= 8191) return NDX_E_NOMEM;
  if (!h->skey[number]) {
    h->skey[number] = (U8 *)calloc(1, NDX_MAX_ENTRY);
    if (!h->skey[number]) return NDX_E_NOMEM;
  }
  *pos = h->skey[number];
  return 0;
}

/* ---- handle ---- */

static void handle_free(NdxFile **h)
{
  if (!*h) return;
  cache_remove(&(*h)->hc);
  cache_remove(&(*h)->nc);
  for (U32 i = 0; i < 8191; i++) free((*h)->skey[i]);
  LsJournalDetachIndex(*h);
  free((*h)->path);
  free(*h);
  *h = nullptr;
}

/* Fills a new index's header and its first leaf with the two sentinels. */
static ERRCODE index_init(NdxFile *h, U8 *hdr, U16 number, U16 k, U8 kcmp, U8 opt1,
                          U16 d, U8 dcmp, U8 opt2)
{
  U32 e = 1u + k + d;
  U32 leaf = 2024 / (e + 2), branch = 2024 / (e + 6);
  memset(hdr, 0, HD_SIZE);
  nd_p16(hdr + HD_NUMBER, number);
  nd_p16(hdr + HD_E, e);
  nd_p16(hdr + HD_K, k);
  nd_p16(hdr + HD_D, d);
  nd_p16(hdr + HD_KD, k + d);
  nd_p16(hdr + HD_LEAFCAP, leaf);
  nd_p16(hdr + HD_BRCAP, branch);
  nd_p16(hdr + HD_THRESH, (leaf + branch) / 8);
  hdr[HD_KCMP] = kcmp;
  hdr[HD_OPT1] = opt1;
  hdr[HD_DCMP] = dcmp;
  hdr[HD_OPT2] = opt2;
  U32 off = 0;
  ERRCODE rc = ndxb_get_free(h, &off);
  if (rc) return rc;
  nd_p32(hdr + HD_ROOT, off);
  nd_p32(hdr + HD_LAST, off);
  nd_p32(hdr + HD_FIRST, off);
  U8 *buf = nullptr;
  if ((rc = ndxb_get(h, off, &buf))) return rc;
  memset(buf, 0, NDX_NODE_SIZE);
  initnode(buf, hdr, 0);
  memset(buf + nd_g16(buf + ND_DIR), 0, e);
  memset(buf + nd_g16(buf + ND_DIR + 2), 0xFF, e);
  nd_p16(buf + ND_COUNT, 2);
  if ((rc = ndxb_putrel(h, off, &buf))) return rc;
  return ndxh_put(h, hdr);
}

ERRCODE VRX_NdxFileCreate(const char *path)
{
  if (!path) return NDX_E_OPEN;
  NdxFile *h = (NdxFile *)calloc(1, sizeof(NdxFile));
  if (!h) return NDX_E_NOMEM;
  ERRCODE rc = 0;
  h->fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (h->fd < 0) { free(h); return NDX_E_OPEN; }
  nd_p32(h->book + BK_MAGIC, NDX_MAGIC);
  nd_p32(h->book + BK_FREE, 0);
  if (!(rc = cache_allocate(&h->hc, 3, kHeaderSlot, 0)) && !(rc = cache_allocate(&h->nc, 3, NDX_NODE_SIZE, kNodeKeyShift))) {
    U32 off = 1;
    rc = ndxb_get_free(h, &off);
    if (rc) rc = NDX_E_FIRSTAPPEND;
    else if (off != 0) rc = NDX_E_FIRSTNODE;
    if (!rc) {
      h->cur = NDX_RESERVED;
      rc = index_init(h, h->book + BK_RESHDR, NDX_RESERVED, 4, 1, 1, 36, 1, 1);
    }
  }
  cache_remove(&h->hc);
  cache_remove(&h->nc);
  if (!rc) {
    nd_p32(h->book + BK_MAX, 90);
    nd_p16(h->book + BK_COUNT, 0);
    if (ndx_book_write(h)) rc = NDX_E_NEWBOOK;
  }
  close(h->fd);
  free(h);
  return rc;
}

ERRCODE VRX_NdxFileOpen(HNDXFILE *handle, U32 flags, const char *path, U32 nHeaders, U32 nNodes)
{
  if (!handle) return NDX_E_HANDLE;
  *handle = nullptr;
  NdxFile *h = (NdxFile *)calloc(1, sizeof(NdxFile));
  if (!h) return NDX_E_HANDLE;
  h->fd = path ? open(path, O_RDWR, 0600) : -1;
  if (h->fd < 0) { free(h); return NDX_E_OPEN; }
  ERRCODE rc = 0;
  struct stat st;
  if (fstat(h->fd, &st) != 0) rc = NDX_E_EOF;
  else if (st.st_size == 0) rc = NDX_E_EMPTY;
  else if (st.st_size < 4096) rc = NDX_E_SHORT;
  else if (st.st_size % NDX_NODE_SIZE) rc = NDX_E_NOTMULTIPLE;
  if (!rc && nHeaders) rc = cache_allocate(&h->hc, nHeaders, kHeaderSlot, 0);
  if (!rc && nNodes)
    rc = cache_allocate(&h->nc, nNodes < gNodeCacheMin ? gNodeCacheMin : nNodes, NDX_NODE_SIZE, kNodeKeyShift,
                        gNodeCacheGrowth);
  if (!rc) {
    if (lseek(h->fd, 0, SEEK_SET) != 0 || read(h->fd, h->book, BK_SIZE) != (ssize_t)BK_SIZE)
      rc = NDX_E_BOOKREAD;
    else if (nd_g32(h->book + BK_MAGIC) != NDX_MAGIC)
      rc = NDX_E_MAGIC;
    else if (!ndxh_ok(h->book + BK_RESHDR))
      rc = NDX_E_BOOKREAD;
  }
  if (!rc) h->nodes = (U32)(st.st_size / NDX_NODE_SIZE);
  if (!rc) h->path = realpath(path, nullptr);
  if (rc) {
    close(h->fd);
    handle_free(&h);
    return rc;
  }
  h->delayed = (U8)(flags & NDX_OPEN_DELAYED);
  static std::atomic<U32> serials{0};
  do h->serial = ++serials; while (h->serial == 0);
  *handle = h;
  return 0;
}

U32 VRX_NdxFileSerial(HNDXFILE h) { return h ? h->serial : 0; }

U32 VRX_NdxChangeCount(HNDXFILE h, U16 number) { return h && number < 8191 ? h->writes[number] : 0; }

int VRX_NdxKnownEmpty(HNDXFILE h, U16 number)
{
  return h && number < 8191 && h->counted[number] && h->entries[number] == 0;
}

ERRCODE VRX_NdxFileClose(HNDXFILE *handle, U32 flags)
{
  if (!handle || !*handle) return NDX_E_HANDLE;
  NdxFile *h = *handle;
  ERRCODE rc = 0;
  if (!(flags & NDX_CLOSE_DISCARD)) rc = ndx_flush(h);
  if (close(h->fd) != 0 && !rc) rc = NDX_E_CLOSE;
  handle_free(handle);
  return rc;
}

ERRCODE VRX_NdxFileSizeGet(HNDXFILE h, U32 *size)
{
  if (!h || !size) return NDX_E_HANDLE;
  if (h->bulk) {
    *size = h->nodes * NDX_NODE_SIZE;
    return 0;
  }
  off_t end = lseek(h->fd, 0, SEEK_END);
  if (end < 0) return NDX_E_EOF;
  *size = (U32)end;
  return 0;
}

ERRCODE VRX_NdxFileInfoGet(HNDXFILE h, U32 *inUse, U32 *maximum)
{
  if (!h) return NDX_E_HANDLE;
  if (inUse) *inUse = nd_g16(h->book + BK_COUNT);
  if (maximum) *maximum = nd_g32(h->book + BK_MAX);
  return 0;
}

ERRCODE VRX_NdxFileSetMaxNdx(HNDXFILE h, U32 maximum)
{
  if (!h) return NDX_E_HANDLE;
  if (maximum < nd_g16(h->book + BK_COUNT) || maximum > NDX_MAX_INDEXES) return NDX_E_MAXRANGE;
  nd_p32(h->book + BK_MAX, maximum);
  return ndx_book_write(h);
}

/* ---- indexes ---- */

U16 VRX_NdxCurrentGet(HNDXFILE h) { return h ? h->cur : 0; }

ERRCODE ndx_close(HNDXFILE h)
{
  if (!h) return NDX_E_HANDLE;
  h->cur = 0;
  return 0;
}

ERRCODE ndxdup(HNDXFILE destination, HNDXFILE source)
{
  if (!destination || !source) return NDX_E_HANDLE;
  *destination = *source;
  return 0;
}

ERRCODE check_switch(void) { return 91939u; }

static ERRCODE reserved_has(NdxFile *h, U16 number, int *has)
{
  if (h->knownShapes != h->shapes) {
    memset(h->known, 0, sizeof h->known);
    h->knownShapes = h->shapes;
  }
  if (number < 8191 && h->known[number]) {
    *has = 1;
    return 0;
  }
  U8 entry[41];
  reserved_entry(entry, 1, number);
  int found = 0;
  ERRCODE rc = ndx_find(h, h->book + BK_RESHDR, entry, &found);
  if (rc) return rc;
  *has = entry[0] == 1 && nd_g16(entry + 1) == 1 && nd_g16(entry + 3) == number;
  if (*has && number < 8191) h->known[number] = 1;
  return 0;
}

ERRCODE VRX_NdxOpen(HNDXFILE h, U16 number)
{
  if (!h) return NDX_E_HANDLE;
  if (number < 1 || number > NDX_MAX_INDEXES) return NDX_E_OPENNUM;
  if (!h->hc || !h->nc) return NDX_E_OPENNOCACHE;
  if (h->cur == number) return 0;
  int has = 0;
  ERRCODE rc = reserved_has(h, number, &has);
  if (rc) return rc;
  if (!has) return NDX_E_NOINDEX;
  h->cur = number;
  return 0;
}

ERRCODE VRX_NdxCreate(HNDXFILE h, U32, U16 k, U8 kcmp, U8 opt1, U16 d, U8 dcmp, U8 opt2,
                      U16 *number)
{
  if (number) *number = 0;
  if (!h) return NDX_E_HANDLE;
  if (k > NDX_MAX_KEY) return NDX_E_KEYLONG;
  if (k == 0) return NDX_E_KEYZERO;
  if (d > NDX_MAX_DATA) return NDX_E_DATALONG;
  if (opt1 != 1 && opt1 != 2) return NDX_E_OPTION1;
  if (opt2 != 1 && opt2 != 2) return NDX_E_OPTION2;
  if (opt1 == 2 && opt2 == 2) return NDX_E_OPTIONS;
  if (!h->hc || !h->nc) return NDX_E_CREATENOCACHE;
  U32 inUse = nd_g16(h->book + BK_COUNT);
  if (inUse >= nd_g32(h->book + BK_MAX)) return NDX_E_TOOMANY;

  U8 *res = h->book + BK_RESHDR;
  h->cur = NDX_RESERVED;
  U8 first[41];
  ERRCODE rc = ndx_first(h, res, first);
  if (rc) return rc;
  U16 num;
  if (first[0] == 1 && nd_g16(first + 1) == 0) {
    U32 deleted = 0;
    if ((rc = ndx_del(h, res, first, &deleted))) return rc;
    if (!deleted) return NDX_E_FREENUM;
    num = nd_g16(first + 3);
  } else {
    num = (U16)(inUse + 1);
  }
  U8 entry[41];
  reserved_entry(entry, 1, num);
  if ((rc = ndx_add(h, res, entry))) return rc;
  nd_p16(h->book + BK_COUNT, inUse + 1);
  if ((rc = ndx_book_write(h))) return rc;
  cache_drop(h->hc, num);
  free(h->skey[num]);
  h->skey[num] = nullptr;
  h->writes[num]++;
  h->counted[num] = 0;
  h->cur = num;

  U8 *hdr = nullptr;
  if ((rc = ndxh_load(h, &hdr, 0))) return NDX_E_HDRLOAD;
  rc = index_init(h, hdr, num, k, kcmp, opt1, d, dcmp, opt2);
  ndxh_rel(h, &hdr);
  if (rc) return rc;
  if (number) *number = num;
  return 0;
}

ERRCODE VRX_NdxDestroy(HNDXFILE h, U16 number)
{
  if (!h) return NDX_E_HANDLE;
  if (number < 1 || number > NDX_MAX_INDEXES) return NDX_E_DESTROYNUM;
  ERRCODE rc = VRX_NdxOpen(h, number);
  if (rc) return rc;
  U8 *hdr = nullptr;
  if ((rc = ndxh_get(h, &hdr))) return rc;
  U32 firstNode = nd_g32(hdr + HD_FIRST), lastNode = nd_g32(hdr + HD_LAST);
  if (firstNode && lastNode) {
    U8 *buf = nullptr;
    if (!(rc = ndxb_get(h, firstNode, &buf))) {
      nd_p32(buf + ND_PREV, nd_g32(h->book + BK_FREE));
      rc = ndxb_putrel(h, firstNode, &buf);
    }
    if (!rc) nd_p32(h->book + BK_FREE, lastNode);
  }
  if (!rc) {
    nd_p32(hdr + HD_ROOT, 0);
    rc = ndxh_put(h, hdr);
  }
  ndxh_rel(h, &hdr);
  if (rc) return rc;
  h->cur = NDX_RESERVED;
  U8 entry[41];
  reserved_entry(entry, 1, number);
  U32 count = 0;
  h->shapes++;
  if ((rc = ndx_del_by_key(h, h->book + BK_RESHDR, entry, &count))) return rc;
  if (!count) return NDX_E_DESTROYNONE;
  reserved_entry(entry, 0, number);
  if ((rc = ndx_add(h, h->book + BK_RESHDR, entry))) return rc;
  nd_p16(h->book + BK_COUNT, nd_g16(h->book + BK_COUNT) - 1);
  cache_drop(h->hc, number);
  free(h->skey[number]);
  h->skey[number] = nullptr;
  h->writes[number]++;
  h->counted[number] = 0;
  for (U32 i = 0; i < h->nc->n; i++)   /* the number may come back with another layout */
    if (h->nc->ents[i].checked == number) h->nc->ents[i].checked = 0;
  return ndx_book_write(h);
}

ERRCODE VRX_NdxInfoGet(HNDXFILE h, U16 number, U16 *k, U8 *kcmp, U8 *opt1, U16 *d, U8 *dcmp,
                       U8 *opt2)
{
  if (!h) return NDX_E_HANDLE;
  U16 before = h->cur;
  ERRCODE rc = VRX_NdxOpen(h, number);
  if (rc) return rc;
  U8 *hdr = nullptr;
  if ((rc = ndxh_get(h, &hdr))) return rc;
  if (k) *k = nd_g16(hdr + HD_K);
  if (kcmp) *kcmp = hdr[HD_KCMP];
  if (opt1) *opt1 = hdr[HD_OPT1];
  if (d) *d = nd_g16(hdr + HD_D);
  if (dcmp) *dcmp = hdr[HD_DCMP];
  if (opt2) *opt2 = hdr[HD_OPT2];
  ndxh_rel(h, &hdr);
  if (before && before != number && before <= nd_g32(h->book + BK_MAX)) VRX_NdxOpen(h, before);
  return 0;
}
