/* Inner workings of the index engine shared by its file and key modules. */
#ifndef NDXINT_H
#define NDXINT_H

#include "lsslotmap.h"
#include "vrxndx.h"

struct NdxCacheEnt {
  U32 key;        /* node offset, or index number */
  U8  inUse;      /* 0: on the free list */
  U8  dirty;
  U8  refs;       /* references held, at most 255 */
  U16 checked;    /* index number whose layout the node was checked for, 0 none */
  U8 *buf;
  S32 chain;      /* next entry of the free list, -1 none */
  S32 older, newer;   /* use order of the entries in use, -1 at the ends */
};

struct NdxCache {
  U32 n;
  U32 most;       /* entries it may grow to (their memory reserved) */
  U32 size;       /* buffer size */
  NdxCacheEnt *ents;
  U8 *block;      /* the n buffers, one after the other */
  U32 keyShift;   /* a key's number: key >> keyShift (nodes: offset / node size) */
  LsSlotMap map;  /* key's number -> entry */
  S32 oldest, newest;   /* ends of the use order */
  U32 unused;     /* entries not in use */
  U32 shift;      /* log2 of size when a power of two, else 0 */
  S32 freeHead;   /* first entry not in use, linked through chain; -1 none */
};

/* Where the last read of an index stopped: the leaf and slot of the entry
** returned, valid while the index has had no write since. */
struct NdxCursor {
  U32 leaf;       /* 0: none */
  U16 slot;
  U32 writes;     /* the index's write count when taken */
};

/* One look-up by key (VRX_NdxGet) and what it found: the probe (flag, key,
** zero data), the entry returned and where it lies. */
#define NDX_GET_MEMO 256u   /* slots, by a hash of index and probe */
struct NdxGetMemo {
  U16 number;     /* 0: empty */
  U32 writes;     /* the index's write count when taken */
  U8 found;
  U32 leaf;
  U16 slot;
  U8 probe[NDX_MAX_ENTRY];
  U8 entry[NDX_MAX_ENTRY];
};

struct NdxFile {
  int fd;
  NdxCache *hc;                 /* 36-byte index headers */
  NdxCache *nc;                 /* 2048-byte nodes */
  U16 cur;                      /* current index, 0 none */
  U8 delayed;                   /* nodes written on reuse and close */
  U32 nodes;                    /* nodes in the file: bounds every walk */
  U8 book[76];                  /* bookkeeping record, node 0 */
  U8 *skey[8191];               /* position per index number, or null */
  U32 writes[8191];             /* writes per index number */
  U32 entries[8191];            /* entries per index number, when counted */
  U8 counted[8191];
  U8 added;                     /* the last insertion added an entry */
  NdxCursor cursor[8191];
  U32 serial;                   /* this handle among those opened in the process */
  /* index numbers found in the reserved index, while it has had no write
  ** since knownWrites was taken */
  U8 known[8191];
  U32 knownShapes;
  /* bumped when an index may have gone (destroyed, a rollback): header
  ** rewrites of the reserved index leave the known numbers standing */
  U32 shapes;
  /* the last look-ups by key, replayed while their index has had no write */
  NdxGetMemo memo[NDX_GET_MEMO];
  char *path;                   /* the file's absolute path, or null */
  /* bulk writing: nodes and the bookkeeping node held until the flush */
  U8 bulk;
  U8 bulkDelayed;               /* delayed before the bulk */
  U8 bookDirty;
  U32 diskNodes;                /* nodes in the file on disk */
  struct LsJournal *journal;    /* rollback journal of the store, or null */
};

/* Big-endian fields */
static inline U16 nd_g16(const U8 *p) { return (U16)((p[0] << 8) | p[1]); }
static inline U32 nd_g32(const U8 *p)
{
  return ((U32)p[0] << 24) | ((U32)p[1] << 16) | ((U32)p[2] << 8) | p[3];
}
static inline void nd_p16(U8 *p, U32 v) { p[0] = (U8)(v >> 8); p[1] = (U8)v; }
static inline void nd_p32(U8 *p, U32 v)
{
  p[0] = (U8)(v >> 24); p[1] = (U8)(v >> 16); p[2] = (U8)(v >> 8); p[3] = (U8)v;
}

/* Header fields */
#define HD_NUMBER   4
#define HD_E        6
#define HD_K        8
#define HD_D        10
#define HD_KD       12
#define HD_LEAFCAP  14
#define HD_BRCAP    16
#define HD_THRESH   18
#define HD_KCMP     20
#define HD_OPT1     21
#define HD_DCMP     22
#define HD_OPT2     23
#define HD_ROOT     24
#define HD_LAST     28
#define HD_FIRST    32
#define HD_SIZE     36

/* Node fields */
#define ND_PREV   0
#define ND_NEXT   4
#define ND_RIGHT  8
#define ND_LEFT   12
#define ND_CHILD  16
#define ND_LEVEL  20
#define ND_COUNT  22
#define ND_DIR    24

/* Bookkeeping fields */
#define BK_FREE   24
#define BK_MAGIC  28
#define BK_RESHDR 32
#define BK_MAX    68
#define BK_COUNT  72
#define BK_SIZE   76

/* ---- the caches' entries (inline: every node read comes here) ---- */

static inline void order_unlink(NdxCache *c, S32 i)
{
  NdxCacheEnt *e = &c->ents[i];
  if (e->older >= 0) c->ents[e->older].newer = e->newer; else c->oldest = e->newer;
  if (e->newer >= 0) c->ents[e->newer].older = e->older; else c->newest = e->older;
  e->older = e->newer = -1;
}

static inline void order_push_newest(NdxCache *c, S32 i)
{
  NdxCacheEnt *e = &c->ents[i];
  e->older = c->newest;
  e->newer = -1;
  if (c->newest >= 0) c->ents[c->newest].newer = i; else c->oldest = i;
  c->newest = i;
}

static inline NdxCacheEnt *cache_entry_of(NdxCache *c, const U8 *buf)
{
  if (buf < c->block) return nullptr;
  size_t at = (size_t)(buf - c->block), i;
  if (c->shift) {
    if (at & (c->size - 1)) return nullptr;
    i = at >> c->shift;
  } else {
    if (at % c->size) return nullptr;
    i = at / c->size;
  }
  if (i >= c->n) return nullptr;
  NdxCacheEnt *e = &c->ents[i];
  return e->inUse ? e : nullptr;
}

/* The number's entry holds the key itself, or the key is not cached: a
** key between two node offsets is never put in. */
static inline NdxCacheEnt *cache_lookup(NdxCache *c, U32 key)
{
  const S32 i = LsSlotMapGet(&c->map, key >> c->keyShift);
  return i >= 0 && c->ents[i].key == key ? &c->ents[i] : nullptr;
}

/* One more reference to a cached entry (refs below 255), now the newest. */
static inline void cache_take(NdxCache *c, NdxCacheEnt *e)
{
  e->refs++;
  S32 i = (S32)(e - c->ents);
  if (c->newest != i) { order_unlink(c, i); order_push_newest(c, i); }
}

static inline ERRCODE cache_rel(NdxCache *c, U8 **buf)
{
  NdxCacheEnt *e = cache_entry_of(c, *buf);
  if (!e) return NDX_E_CACHEFOREIGN;
  if (e->refs == 0) return NDX_E_CACHEREL;
  if (--e->refs == 0) *buf = nullptr;
  return 0;
}

/* A node already in the cache, taken as ndxb_get_flagged takes it: 1, or 0
** when it has to go through ndxb_get_flagged. */
static inline int ndxb_get_cached(NdxFile *h, U32 off, U8 **buf, U16 **checked)
{
  NdxCacheEnt *e = off && off % NDX_NODE_SIZE == 0 ? cache_lookup(h->nc, off) : nullptr;
  if (!e || e->refs == 255) return 0;
  cache_take(h->nc, e);
  *buf = e->buf;
  *checked = &e->checked;
  return 1;
}

static inline ERRCODE ndxb_rel(NdxFile *h, U8 **buf)
{
  if (!*buf) return 0;
  ERRCODE rc = cache_rel(h->nc, buf);
  *buf = nullptr;
  return rc;
}

/* nodes and headers (ndxfile.cpp) */
ERRCODE ndxb_get(NdxFile *h, U32 off, U8 **buf);
/* As ndxb_get; *checked points to the number of the index whose layout the
** node was checked for since it was read, 0 none. */
ERRCODE ndxb_get_flagged(NdxFile *h, U32 off, U8 **buf, U16 **checked);
ERRCODE ndxb_put(NdxFile *h, U32 off, U8 *buf);
ERRCODE ndxb_putrel(NdxFile *h, U32 off, U8 **buf);
ERRCODE ndxb_get_free(NdxFile *h, U32 *off);
ERRCODE ndxb_add_to_list(NdxFile *h, U8 *hdr, U32 off);
ERRCODE ndxb_unlink(NdxFile *h, U8 *hdr, U32 off, U8 *buf);
ERRCODE ndxb_putinfreelist(NdxFile *h, U8 *buf, U32 off);
ERRCODE ndx_book_write(NdxFile *h);
/* Writes the dirty nodes of the cache (delayed writing). */
ERRCODE ndx_flush(NdxFile *h);
/* Forgets every cached node and header and reads the bookkeeping again,
** after the file was changed under the handle (a rollback). */
void    ndx_reload(NdxFile *h);
void    initnode(U8 *buf, const U8 *hdr, U8 level);
ERRCODE ndxh_get(NdxFile *h, U8 **hdr);
ERRCODE ndxh_put(NdxFile *h, U8 *hdr);
ERRCODE ndxh_rel(NdxFile *h, U8 **hdr);
ERRCODE ref_skey(NdxFile *h, U16 number, U8 **pos);
/* 1 when a header's sizes agree with each other and the limits. */
int     ndxh_ok(const U8 *hdr);

/* entries (ndxkey.cpp); hdr is the header of the index worked on */
int     ndx_cmp(const U8 *hdr, const U8 *a, const U8 *b);
ERRCODE ndx_find(NdxFile *h, U8 *hdr, U8 *entry, int *found);
/* Any change to the entries of the index of hdr ends its cursor. */
void    ndx_wrote(NdxFile *h, const U8 *hdr);
ERRCODE ndx_add(NdxFile *h, U8 *hdr, const U8 *entry);
ERRCODE ndx_del(NdxFile *h, U8 *hdr, const U8 *entry, U32 *deleted);
/* Removes every entry whose flag and key bytes equal those of entry. */
ERRCODE ndx_del_by_key(NdxFile *h, U8 *hdr, const U8 *entry, U32 *count);
ERRCODE ndx_first(NdxFile *h, U8 *hdr, U8 *entry);
/* Rewrites the only entry of entry's flag and key in place when the index is
** one leaf (*done 1); *done 0 leaves the index as it was. */
ERRCODE ndx_replace_in_leaf(NdxFile *h, U8 *hdr, const U8 *entry, int *done);

#endif
