/* Index engine: order of entries, search, insertion with splits, deletion
** with merges, positions and sequential reading. */
#include "ndxint.h"

#include <ctype.h>
#include <string.h>
#include <unistd.h>

#include <vector>

/* ---- order ---- */

static int kind_cmp(U8 kind, const U8 *a, const U8 *b, U32 len)
{
  switch (kind) {
  case 1: {
    int r = memcmp(a, b, len);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
  }
  case 2:
  case 3:
    for (U32 i = 0; i < len; i++) {
      U8 ca = a[i], cb = b[i];
      if (kind == 3) { ca = (U8)tolower(ca); cb = (U8)tolower(cb); }
      if (ca != cb) return ca < cb ? -1 : 1;
      if (ca == 0) return 0;
    }
    return 0;
  default:
    return 0;
  }
}

/* Bytes in order, eight at a time as big-endian words. */
static inline int bytes_cmp(const U8 *a, const U8 *b, U32 len)
{
  for (; len >= 8; a += 8, b += 8, len -= 8) {
    unsigned long long x, y;
    memcpy(&x, a, 8);
    memcpy(&y, b, 8);
    if (x != y) return __builtin_bswap64(x) < __builtin_bswap64(y) ? -1 : 1;
  }
  for (; len; a++, b++, len--)
    if (*a != *b) return *a < *b ? -1 : 1;
  return 0;
}

int ndx_cmp(const U8 *hdr, const U8 *a, const U8 *b)
{
  if (a[0] != b[0]) return a[0] < b[0] ? -1 : 1;
  U32 k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D);
  /* key and data side by side, both compared as bytes: one comparison */
  if (hdr[HD_KCMP] == 1 && hdr[HD_DCMP] <= 1) return bytes_cmp(a + 1, b + 1, hdr[HD_DCMP] ? k + d : k);
  int r = kind_cmp(hdr[HD_KCMP], a + 1, b + 1, k);
  if (r || hdr[HD_DCMP] == 0) return r;
  return kind_cmp(hdr[HD_DCMP], a + 1 + k, b + 1 + k, d);
}

/* ---- one node ---- */

static U32 n_of(const U8 *node) { return nd_g16(node + ND_COUNT); }
static U8 *ent_at(U8 *node, U32 i) { return node + nd_g16(node + ND_DIR + 2 * i); }
static U32 cap_of(const U8 *hdr, const U8 *node)
{
  return nd_g16(hdr + (node[ND_LEVEL] ? HD_BRCAP : HD_LEAFCAP));
}
static U32 esize(const U8 *hdr) { return nd_g16(hdr + HD_E); }

static int search(const U8 *hdr, U8 *node, const U8 *entry, U32 *pos)
{
  /* the probes of a binary search depend on each other: ask for every line
  ** of the node at once, so that a node out of the processor's caches costs
  ** about one wait instead of one per probe */
#pragma GCC unroll 32
  for (U32 line = 0; line < NDX_NODE_SIZE; line += 64) __builtin_prefetch(node + line);
  U32 lo = 0, hi = n_of(node);
  if (hdr[HD_KCMP] == 1 && hdr[HD_DCMP] <= 1) {
    /* entries compared as bytes: flag, key and data in one comparison */
    const U32 len = 1u + nd_g16(hdr + HD_K) + (hdr[HD_DCMP] ? nd_g16(hdr + HD_D) : 0u);
    if (len > 8) {
      /* the probe's first word is taken once: most probes end on it */
      unsigned long long head;
      memcpy(&head, entry, 8);
      head = __builtin_bswap64(head);
      while (lo < hi) {
        U32 mid = lo + (hi - lo) / 2;
        const U8 *at = ent_at(node, mid);
        unsigned long long word;
        memcpy(&word, at, 8);
        word = __builtin_bswap64(word);
        int c = head != word ? (head < word ? -1 : 1) : bytes_cmp(entry + 8, at + 8, len - 8);
        if (c == 0) { *pos = mid; return 1; }
        if (c < 0) hi = mid; else lo = mid + 1;
      }
      *pos = lo;
      return 0;
    }
    while (lo < hi) {
      U32 mid = lo + (hi - lo) / 2;
      int c = bytes_cmp(entry, ent_at(node, mid), len);
      if (c == 0) { *pos = mid; return 1; }
      if (c < 0) hi = mid; else lo = mid + 1;
    }
    *pos = lo;
    return 0;
  }
  while (lo < hi) {
    U32 mid = lo + (hi - lo) / 2;
    int c = ndx_cmp(hdr, entry, ent_at(node, mid));
    if (c == 0) { *pos = mid; return 1; }
    if (c < 0) hi = mid; else lo = mid + 1;
  }
  *pos = lo;
  return 0;
}

/* Child number idx of a branch: 0 the leftmost, i the one of separator i-1. */
static U32 child_at(const U8 *hdr, U8 *node, U32 idx)
{
  if (idx == 0) return nd_g32(node + ND_CHILD);
  return nd_g32(ent_at(node, idx - 1) + esize(hdr));
}

static void insert_at(const U8 *hdr, U8 *node, U32 pos, const U8 *entry, U32 child)
{
  U32 n = n_of(node), e = esize(hdr);
  U8 *dir = node + ND_DIR;
  U16 v = nd_g16(dir + 2 * n);
  memmove(dir + 2 * (pos + 1), dir + 2 * pos, 2 * (n - pos));
  nd_p16(dir + 2 * pos, v);
  memcpy(node + v, entry, e);
  if (node[ND_LEVEL]) nd_p32(node + v + e, child);
  nd_p16(node + ND_COUNT, n + 1);
}

static void remove_at(U8 *node, U32 pos)
{
  U32 n = n_of(node);
  U8 *dir = node + ND_DIR;
  U16 v = nd_g16(dir + 2 * pos);
  memmove(dir + 2 * pos, dir + 2 * (pos + 1), 2 * (n - pos - 1));
  nd_p16(dir + 2 * (n - 1), v);
  nd_p16(node + ND_COUNT, n - 1);
}

static void append(U8 *node, const U8 *slot, U32 len)
{
  U32 n = n_of(node);
  U16 v = nd_g16(node + ND_DIR + 2 * n);
  memcpy(node + v, slot, len);
  nd_p16(node + ND_COUNT, n + 1);
}

/* A node read from the file must fit its header: level, count and slots
** inside the node, so that a damaged file gives an error, not a wild read. */
static int node_ok(const U8 *hdr, const U8 *node)
{
  if (node[ND_LEVEL] > 1) return 0;
  U32 cap = cap_of(hdr, node), s = esize(hdr) + (node[ND_LEVEL] ? 4 : 0);
  if (n_of(node) > cap) return 0;
  for (U32 i = 0; i < cap; i++) {
    U32 v = nd_g16(node + ND_DIR + 2 * i);
    if (v < ND_DIR + 2 * cap || v + s > NDX_NODE_SIZE) return 0;
  }
  return 1;
}

/* A node's layout is checked once after it is read: the engine's own
** changes keep it sound. */
static ERRCODE get_node(NdxFile *h, const U8 *hdr, U32 off, U8 **node)
{
  U16 *checked = nullptr;
  if (!ndxb_get_cached(h, off, node, &checked)) {
    ERRCODE rc = ndxb_get_flagged(h, off, node, &checked);
    if (rc) return rc;
  }
  const U16 number = nd_g16(hdr + HD_NUMBER);
  if (number && *checked == number) return 0;
  if (!node_ok(hdr, *node)) { ndxb_rel(h, node); return NDX_E_READ; }
  *checked = number;
  return 0;
}

#define NDX_MAX_DEPTH 32u

static ERRCODE set_left(NdxFile *h, U32 off, U32 value)
{
  U8 *buf = nullptr;
  ERRCODE rc = ndxb_get(h, off, &buf);
  if (rc) return rc;
  nd_p32(buf + ND_LEFT, value);
  return ndxb_putrel(h, off, &buf);
}

/* ---- find ---- */

void ndx_wrote(NdxFile *h, const U8 *hdr)
{
  U16 number = nd_g16(hdr + HD_NUMBER);
  if (number < 8191) h->writes[number]++;
}

/* As ndx_find; *leaf and *slot tell where the entry returned lies (leaf 0
** when the walk ran past the last leaf). */
static ERRCODE ndx_find_at(NdxFile *h, U8 *hdr, U8 *entry, int *found, U32 *leaf, U32 *slot)
{
  U32 e = esize(hdr), off = nd_g32(hdr + HD_ROOT);
  *found = 0;
  *leaf = 0;
  *slot = 0;
  if (!off) return NDX_E_NOROOT;
  for (U32 depth = 0;; depth++) {
    if (depth > NDX_MAX_DEPTH) return NDX_E_READ;
    U8 *node = nullptr;
    ERRCODE rc = get_node(h, hdr, off, &node);
    if (rc) return rc;
    U32 pos = 0;
    int f = search(hdr, node, entry, &pos);
    if (node[ND_LEVEL]) {
      U32 child = child_at(hdr, node, f ? pos + 1 : pos);
      ndxb_rel(h, &node);
      if (!child) return NDX_E_NOROOT;
      off = child;
      continue;
    }
    /* the stored entry, so that data not compared comes back as stored */
    if (f || pos < n_of(node)) {
      *found = f;
      memcpy(entry, ent_at(node, pos), e);
      *leaf = off;
      *slot = pos;
      ndxb_rel(h, &node);
      return 0;
    }
    U32 right = nd_g32(node + ND_RIGHT);
    ndxb_rel(h, &node);
    for (U32 steps = 0; right; steps++) {
      if (steps > h->nodes) return NDX_E_READ;
      if ((rc = get_node(h, hdr, right, &node))) return rc;
      if (node[ND_LEVEL]) { ndxb_rel(h, &node); return NDX_E_CHAINBRANCH; }
      if (n_of(node)) {
        memcpy(entry, ent_at(node, 0), e);
        *leaf = right;
        ndxb_rel(h, &node);
        return 0;
      }
      right = nd_g32(node + ND_RIGHT);
      ndxb_rel(h, &node);
    }
    memset(entry, 0xFF, e);
    return 0;
  }
}

ERRCODE ndx_find(NdxFile *h, U8 *hdr, U8 *entry, int *found)
{
  U32 leaf = 0, slot = 0;
  return ndx_find_at(h, hdr, entry, found, &leaf, &slot);
}

/* Remembers where the entry just returned from the current index lies. */
static void cursor_set(NdxFile *h, U32 leaf, U32 slot)
{
  if (h->cur >= 8191) return;
  NdxCursor *c = &h->cursor[h->cur];
  c->leaf = leaf;
  c->slot = (U16)slot;
  c->writes = h->writes[h->cur];
}

/* The entry after the cursor's, when it is the first not below pos: the
** entry ndx_find(pos) gives. 0 with *ok 0 when the cursor can't tell. */
static ERRCODE cursor_next(NdxFile *h, U8 *hdr, const U8 *pos, U8 *entry, int *ok)
{
  *ok = 0;
  if (h->cur >= 8191) return 0;
  NdxCursor *c = &h->cursor[h->cur];
  if (!c->leaf || c->writes != h->writes[h->cur]) return 0;
  U32 e = esize(hdr), off = c->leaf, slot = (U32)c->slot + 1;
  U8 *node = nullptr;
  for (U32 steps = 0;; steps++) {
    if (steps > h->nodes) return 0;
    if (get_node(h, hdr, off, &node)) return 0;
    if (node[ND_LEVEL]) { ndxb_rel(h, &node); return 0; }
    if (slot < n_of(node)) break;
    U32 right = nd_g32(node + ND_RIGHT);
    ndxb_rel(h, &node);
    if (!right) return 0;
    off = right;
    slot = 0;
  }
  const U8 *at = ent_at(node, slot);
  if (at[0] == 1 && ndx_cmp(hdr, at, pos) > 0) {
    memcpy(entry, at, e);
    c->leaf = off;
    c->slot = (U16)slot;
    *ok = 1;
  }
  ndxb_rel(h, &node);
  return 0;
}

ERRCODE ndx_first(NdxFile *h, U8 *hdr, U8 *entry)
{
  int found = 0;
  memset(entry, 0, esize(hdr));
  entry[0] = 1;
  return ndx_find(h, hdr, entry, &found);
}

/* ---- insertion ---- */

/* Splits node (at off) and returns the new right node, still referenced. */
static ERRCODE split(NdxFile *h, U8 *hdr, U32 off, U8 *node, U8 *sep, U32 *newOff, U8 **newNode)
{
  U32 n = n_of(node), e = esize(hdr), level = node[ND_LEVEL];
  ERRCODE rc = ndxb_get_free(h, newOff);
  if (rc) return rc;
  if ((rc = ndxb_add_to_list(h, hdr, *newOff))) return rc;
  if ((rc = ndxb_get(h, *newOff, newNode))) return rc;
  U8 *r = *newNode;
  initnode(r, hdr, (U8)level);
  U32 half = n / 2;
  memcpy(sep, ent_at(node, half), e);
  if (!level) {
    for (U32 i = half; i < n; i++) append(r, ent_at(node, i), e);
  } else {
    nd_p32(r + ND_CHILD, nd_g32(ent_at(node, half) + e));
    for (U32 i = half + 1; i < n; i++) append(r, ent_at(node, i), e + 4);
  }
  nd_p16(node + ND_COUNT, half);
  if (half + n_of(r) + (level ? 1 : 0) != n) return NDX_E_SPLITCOUNT;
  U32 oldRight = nd_g32(node + ND_RIGHT);
  nd_p32(r + ND_RIGHT, oldRight);
  nd_p32(r + ND_LEFT, off);
  nd_p32(node + ND_RIGHT, *newOff);
  if (oldRight && (rc = set_left(h, oldRight, *newOff))) return rc;
  return 0;
}

/* at: the entry's position in node when the caller searched it, or -1 */
static ERRCODE addtonode(NdxFile *h, U8 *hdr, U32 off, U8 *node, const U8 *entry, U32 child,
                         int *didSplit, U8 *sep, U32 *newOff, S32 at = -1)
{
  U32 pos = 0;
  *didSplit = 0;
  if (n_of(node) < cap_of(hdr, node)) {
    if (at >= 0) pos = (U32)at;
    else search(hdr, node, entry, &pos);
    insert_at(hdr, node, pos, entry, child);
    return ndxb_put(h, off, node) ? NDX_E_INSWRITE : 0;
  }
  U8 *right = nullptr;
  ERRCODE rc = split(h, hdr, off, node, sep, newOff, &right);
  if (rc) { ndxb_rel(h, &right); return rc; }
  U8 *target = ndx_cmp(hdr, entry, sep) < 0 ? node : right;
  search(hdr, target, entry, &pos);
  insert_at(hdr, target, pos, entry, child);
  *didSplit = 1;
  if (ndxb_put(h, off, node)) { ndxb_rel(h, &right); return NDX_E_INSWRITE; }
  if (ndxb_putrel(h, *newOff, &right)) return NDX_E_INSRIGHT;
  return 0;
}

static ERRCODE ins_rec(NdxFile *h, U8 *hdr, U32 off, const U8 *entry, int *didSplit, U8 *sep,
                       U32 *newOff, U32 depth)
{
  U8 *node = nullptr;
  *didSplit = 0;
  if (depth > NDX_MAX_DEPTH || !off || get_node(h, hdr, off, &node)) return NDX_E_INSREAD;
  U32 pos = 0;
  int f = search(hdr, node, entry, &pos);
  ERRCODE rc = 0;
  if (!node[ND_LEVEL]) {
    if (!f) {
      rc = addtonode(h, hdr, off, node, entry, 0, didSplit, sep, newOff, (S32)pos);
      if (!rc) h->added = 1;
    }
  } else {
    U8 csep[NDX_MAX_ENTRY];
    U32 cnew = 0;
    int csplit = 0;
    rc = ins_rec(h, hdr, child_at(hdr, node, f ? pos + 1 : pos), entry, &csplit, csep, &cnew,
                 depth + 1);
    if (!rc && csplit) rc = addtonode(h, hdr, off, node, csep, cnew, didSplit, sep, newOff);
  }
  ndxb_rel(h, &node);
  return rc;
}

/* An entry that lies strictly between the first and the last entry of the
** leaf where the index's last read stopped, with no write since, belongs
** in that leaf: the walk from the root would end there. When the leaf has
** room the entry goes in at once (1, *rc the result); 0 otherwise. */
static int add_in_cursor_leaf(NdxFile *h, U8 *hdr, const U8 *entry, ERRCODE *rc)
{
  U16 number = nd_g16(hdr + HD_NUMBER);
  if (number >= 8191 || number != h->cur) return 0;
  const NdxCursor *c = &h->cursor[number];
  if (!c->leaf || c->writes != h->writes[number]) return 0;
  U8 *node = nullptr;
  if (get_node(h, hdr, c->leaf, &node)) return 0;
  U32 n = n_of(node), pos = 0;
  if (node[ND_LEVEL] || n < 2 || n >= cap_of(hdr, node) || ndx_cmp(hdr, entry, ent_at(node, 0)) <= 0 ||
      ndx_cmp(hdr, entry, ent_at(node, n - 1)) >= 0) {
    ndxb_rel(h, &node);
    return 0;
  }
  ndx_wrote(h, hdr);
  *rc = 0;
  if (!search(hdr, node, entry, &pos)) {
    insert_at(hdr, node, pos, entry, 0);
    if (ndxb_put(h, c->leaf, node)) *rc = NDX_E_INSWRITE;
    else h->added = 1;
  }
  ndxb_rel(h, &node);
  return 1;
}

static ERRCODE add_to_tree(NdxFile *h, U8 *hdr, const U8 *entry)
{
  U32 root = nd_g32(hdr + HD_ROOT);
  if (!root) return NDX_E_NOROOT;
  ERRCODE quick = 0;
  if (add_in_cursor_leaf(h, hdr, entry, &quick)) return quick;
  ndx_wrote(h, hdr);
  U8 sep[NDX_MAX_ENTRY];
  U32 newOff = 0;
  int didSplit = 0;
  ERRCODE rc = ins_rec(h, hdr, root, entry, &didSplit, sep, &newOff, 0);
  if (rc || !didSplit) return rc;
  U32 top = 0;
  if (ndxb_get_free(h, &top)) return NDX_E_ROOTNODE;
  if ((rc = ndxb_add_to_list(h, hdr, top))) return rc;
  U8 *node = nullptr;
  if (ndxb_get(h, top, &node)) return NDX_E_ROOTREAD;
  initnode(node, hdr, 1);
  nd_p32(node + ND_CHILD, root);
  insert_at(hdr, node, 0, sep, newOff);
  if (ndxb_putrel(h, top, &node)) return NDX_E_ROOTWRITE;
  nd_p32(hdr + HD_ROOT, top);
  return ndxh_put(h, hdr) ? NDX_E_ROOTHDR : 0;
}

/* Keeps the index's count of entries, once known, in step with the change;
** a failed change makes it unknown. */
static void count_change(NdxFile *h, const U8 *hdr, ERRCODE rc, int added, int removed)
{
  U16 number = nd_g16(hdr + HD_NUMBER);
  if (number >= 8191 || !h->counted[number]) return;
  if (rc) h->counted[number] = 0;
  else h->entries[number] = h->entries[number] + added - removed;
}

ERRCODE ndx_add(NdxFile *h, U8 *hdr, const U8 *entry)
{
  U8 outer = h->added;   /* header updates add entries inside this one */
  h->added = 0;
  ERRCODE rc = add_to_tree(h, hdr, entry);
  int added = h->added;
  h->added = outer;
  count_change(h, hdr, rc, added, 0);
  return rc;
}

/* ---- deletion ---- */

static ERRCODE merge(NdxFile *h, U8 *hdr, U32 loff, U32 roff, const U8 *sepIn, int *merged)
{
  U8 sep[NDX_MAX_ENTRY + 4];
  U32 e = esize(hdr);
  memcpy(sep, sepIn, e);
  *merged = 0;
  U8 *l = nullptr, *r = nullptr;
  ERRCODE rc = get_node(h, hdr, loff, &l);
  if (rc) return rc;
  if ((rc = get_node(h, hdr, roff, &r))) { ndxb_rel(h, &l); return rc; }
  if (l[ND_LEVEL] != r[ND_LEVEL]) { ndxb_rel(h, &r); ndxb_rel(h, &l); return NDX_E_READ; }
  U32 level = l[ND_LEVEL], ln = n_of(l), rn = n_of(r);
  U32 total = ln + rn + (level ? 1 : 0);
  if (total < cap_of(hdr, l)) {
    if (level) {
      nd_p32(sep + e, nd_g32(r + ND_CHILD));
      append(l, sep, e + 4);
    }
    for (U32 i = 0; i < rn; i++) append(l, ent_at(r, i), level ? e + 4 : e);
    rc = ndxb_put(h, loff, l);
    if (!rc) rc = ndxb_unlink(h, hdr, roff, r);
    if (!rc) rc = ndxb_putinfreelist(h, r, roff);
    if (!rc) *merged = 1;
  }
  ndxb_rel(h, &r);
  ndxb_rel(h, &l);
  return rc;
}

static ERRCODE del_rec(NdxFile *h, U8 *hdr, U32 off, const U8 *entry, U32 *deleted, U32 *count,
                       U32 *left, U32 *right, U32 depth)
{
  U8 *node = nullptr;
  if (!off) return NDX_E_NOROOT;
  if (depth > NDX_MAX_DEPTH) return NDX_E_READ;
  ERRCODE rc = get_node(h, hdr, off, &node);
  if (rc) return rc;
  U32 pos = 0;
  int f = search(hdr, node, entry, &pos);
  if (!node[ND_LEVEL]) {
    *deleted = (U32)f;
    if (f) {
      remove_at(node, pos);
      rc = ndxb_put(h, off, node);
    }
  } else {
    U32 idx = f ? pos + 1 : pos;
    U32 child = child_at(hdr, node, idx), cc = 0, cl = 0, cr = 0;
    rc = del_rec(h, hdr, child, entry, deleted, &cc, &cl, &cr, depth + 1);
    if (!rc && cc < nd_g16(hdr + HD_THRESH)) {
      int merged = 0;
      if (idx > 0 && cl) {
        rc = merge(h, hdr, cl, child, ent_at(node, idx - 1), &merged);
        if (!rc && merged) remove_at(node, idx - 1);
      }
      if (!rc && !merged && idx < n_of(node) && cr) {
        rc = merge(h, hdr, child, cr, ent_at(node, idx), &merged);
        if (!rc && merged) remove_at(node, idx);
      }
      if (!rc && merged) rc = ndxb_put(h, off, node);
    }
  }
  *count = n_of(node);
  *left = nd_g32(node + ND_LEFT);
  *right = nd_g32(node + ND_RIGHT);
  ndxb_rel(h, &node);
  return rc;
}

ERRCODE ndx_del(NdxFile *h, U8 *hdr, const U8 *entry, U32 *deleted)
{
  U32 root = nd_g32(hdr + HD_ROOT), count = 0, l = 0, r = 0, found = 0;
  if (!root) return NDX_E_NOROOT;
  ndx_wrote(h, hdr);
  ERRCODE rc = del_rec(h, hdr, root, entry, &found, &count, &l, &r, 0);
  count_change(h, hdr, rc, 0, found ? 1 : 0);
  if (deleted) *deleted = found;
  if (rc) return rc;
  U8 *node = nullptr;
  if ((rc = get_node(h, hdr, root, &node))) return rc;
  if (node[ND_LEVEL] && n_of(node) == 0) {
    U32 child = nd_g32(node + ND_CHILD);
    rc = ndxb_unlink(h, hdr, root, node);
    if (!rc) rc = ndxb_putinfreelist(h, node, root);
    ndxb_rel(h, &node);
    if (!rc) {
      nd_p32(hdr + HD_ROOT, child);
      rc = ndxh_put(h, hdr);
    }
    count_change(h, hdr, rc, 0, 0);
    return rc;
  }
  ndxb_rel(h, &node);
  return 0;
}

ERRCODE ndx_del_by_key(NdxFile *h, U8 *hdr, const U8 *entry, U32 *count)
{
  U32 e = esize(hdr), k = nd_g16(hdr + HD_K);
  *count = 0;
  for (;;) {
    U8 probe[NDX_MAX_ENTRY];
    memset(probe, 0, e);
    memcpy(probe, entry, 1 + k);
    int found = 0;
    ERRCODE rc = ndx_find(h, hdr, probe, &found);
    if (rc) return rc;
    if (probe[0] != entry[0] || memcmp(probe + 1, entry + 1, k) != 0) return 0;
    U32 deleted = 0;
    if ((rc = ndx_del(h, hdr, probe, &deleted))) return rc;
    if (!deleted) return NDX_E_DELBYKEY;
    (*count)++;
  }
}

/* The one entry of entry's flag and key rewritten in its place, when the
** index is a single leaf: what deleting it and adding entry would leave,
** byte for byte, since the key orders it among the others and the freed
** slot is the one taken again. *done 0 when it can't be done so. */
ERRCODE ndx_replace_in_leaf(NdxFile *h, U8 *hdr, const U8 *entry, int *done)
{
  *done = 0;
  U32 root = nd_g32(hdr + HD_ROOT), e = esize(hdr), k = nd_g16(hdr + HD_K);
  if (!root) return 0;
  U8 *node = nullptr;
  if (get_node(h, hdr, root, &node)) return 0;
  U8 probe[NDX_MAX_ENTRY];
  memset(probe, 0, e);
  memcpy(probe, entry, 1 + k);
  U32 n = n_of(node), pos = 0;
  search(hdr, node, probe, &pos);
  const auto same_key = [&](U32 i) { return i < n && memcmp(ent_at(node, i), entry, 1 + k) == 0; };
  if (node[ND_LEVEL] || !same_key(pos) || same_key(pos + 1)) {
    ndxb_rel(h, &node);
    return 0;
  }
  ndx_wrote(h, hdr);
  memcpy(ent_at(node, pos), entry, e);
  ERRCODE rc = ndxb_put(h, root, node) ? NDX_E_INSWRITE : 0;
  ndxb_rel(h, &node);
  count_change(h, hdr, rc, 0, 0);
  if (!rc) *done = 1;
  return rc;
}

/* ---- positions ---- */

static void pos_inc(U8 *p, U32 e)
{
  for (U32 i = e - 1; i >= 1; i--)
    if (++p[i] != 0) break;
}

static void pos_dec(U8 *p, U32 e)
{
  for (U32 i = e - 1; i >= 1; i--)
    if (p[i]-- != 0) break;
}

static int is_high(const U8 *entry, U32 e)
{
  for (U32 i = 0; i < e; i++)
    if (entry[i] != 0xFF) return 0;
  return 1;
}

/* ---- public entry operations ---- */

ERRCODE VRX_NdxAdd(HNDXFILE h, const void *key, const void *data)
{
  if (!h) return NDX_E_HANDLE;
  U8 *hdr = nullptr;
  if (ndxh_get(h, &hdr)) return NDX_E_HDRLOAD;
  U32 k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D);
  U8 entry[NDX_MAX_ENTRY];
  entry[0] = 1;
  memcpy(entry + 1, key, k);
  if (d) { if (data) memcpy(entry + 1 + k, data, d); else memset(entry + 1 + k, 0, d); }
  ERRCODE rc = ndx_add(h, hdr, entry);
  ndxh_rel(h, &hdr);
  return rc;
}

ERRCODE VRX_NdxDelete(HNDXFILE h, const void *key, const void *data, U32 *deleted)
{
  if (deleted) *deleted = 0;
  if (!h) return NDX_E_HANDLE;
  U8 *hdr = nullptr;
  ERRCODE rc = ndxh_get(h, &hdr);
  if (rc) return rc;
  U32 k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D);
  U8 entry[NDX_MAX_ENTRY];
  entry[0] = 1;
  memcpy(entry + 1, key, k);
  if (d) { if (data) memcpy(entry + 1 + k, data, d); else memset(entry + 1 + k, 0, d); }
  rc = ndx_del(h, hdr, entry, deleted);
  ndxh_rel(h, &hdr);
  return rc;
}

ERRCODE VRX_NdxDeleteByKey(HNDXFILE h, const void *key, U32 *count)
{
  if (count) *count = 0;
  if (!h) return NDX_E_HANDLE;
  U8 data[NDX_MAX_DATA];
  U8 *hdr = nullptr;
  ERRCODE hr = ndxh_get(h, &hdr);
  if (hr) return hr;
  U16 d = nd_g16(hdr + HD_D);
  ndxh_rel(h, &hdr);
  for (;;) {
    U32 found = 0;
    ERRCODE rc = VRX_NdxGet(h, key, data, d, &found, nullptr);
    if (rc) return rc;
    if (!found) return 0;
    U32 deleted = 0;
    if ((rc = VRX_NdxDelete(h, key, data, &deleted))) return rc;
    if (!deleted) return NDX_E_DELBYKEY;
    if (count) (*count)++;
  }
}

/* The look-up of probe in the current index, remembered while the index
** has had no write since (the same key asked again gives what a walk from
** the root would give); 0 when not remembered. */
static NdxGetMemo *memo_slot(NdxFile *h, const U8 *probe, U32 e)
{
  unsigned long long x = h->cur;
  U32 i = 0;
  for (; i + 8 <= e; i += 8) {
    unsigned long long w;
    memcpy(&w, probe + i, 8);
    x = (x ^ w) * 0x9E3779B97F4A7C15ull;
  }
  for (; i < e; i++) x = (x ^ probe[i]) * 0x9E3779B97F4A7C15ull;
  return &h->memo[(x >> 56) % NDX_GET_MEMO];
}

static bool memo_holds(const NdxFile *h, const NdxGetMemo *m, const U8 *probe, U32 e)
{
  const U16 number = h->cur;
  return m->number == number && m->writes == h->writes[number] && bytes_cmp(m->probe, probe, e) == 0;
}

static void memo_keep(NdxFile *h, NdxGetMemo *m, const U8 *probe, const U8 *entry, U32 e, int found, U32 leaf,
                      U32 slot)
{
  m->number = h->cur;
  m->writes = h->writes[h->cur];
  m->found = (U8)found;
  m->leaf = leaf;
  m->slot = (U16)slot;
  memcpy(m->probe, probe, e);
  memcpy(m->entry, entry, e);
}

ERRCODE VRX_NdxGet(HNDXFILE h, const void *key, void *data, U16 dataSize, U32 *found, U32 *atEnd)
{
  if (found) *found = 0;
  if (atEnd) *atEnd = 0;
  if (!h) return NDX_E_HANDLE;
  U8 *hdr = nullptr;
  ERRCODE rc = ndxh_get(h, &hdr);
  if (rc) return rc;
  U32 e = esize(hdr), k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D);
  U8 entry[NDX_MAX_ENTRY], *pos = nullptr;
  if (data && dataSize < d) rc = NDX_E_DATABUF;
  if (!rc) rc = ref_skey(h, h->cur, &pos);
  if (!rc) {
    memset(entry, 0, e);
    entry[0] = 1;
    memcpy(entry + 1, key, k);
    int f = 0;
    U32 leaf = 0, slot = 0;
    NdxGetMemo *m = h->cur < 8191 ? memo_slot(h, entry, e) : nullptr;
    if (m && memo_holds(h, m, entry, e)) {
      f = m->found;
      leaf = m->leaf;
      slot = m->slot;
      memcpy(entry, m->entry, e);
    } else {
      U8 probe[NDX_MAX_ENTRY];
      memcpy(probe, entry, e);
      rc = ndx_find_at(h, hdr, entry, &f, &leaf, &slot);
      if (!rc && m) memo_keep(h, m, probe, entry, e, f, leaf, slot);
    }
    if (!rc) {
      cursor_set(h, leaf, slot);
      memcpy(pos, entry, e);
      int same = entry[0] == 1 && memcmp(entry + 1, key, k) == 0;
      int high = is_high(entry, e);
      if (f && !same) rc = NDX_E_KEYBYTES;
      if (found) *found = (U32)(f || same);
      if (atEnd && !(f || same)) *atEnd = (U32)high;
      if (data) memcpy(data, entry + 1 + k, d);
      if (!high) pos_inc(pos, e);
    }
  }
  ndxh_rel(h, &hdr);
  return rc;
}

ERRCODE VRX_NdxFind(HNDXFILE h, void *key, U16 keySize, void *data, U16 dataSize, U32 *found)
{
  if (found) *found = 0;
  if (!h) return NDX_E_HANDLE;
  U8 *hdr = nullptr;
  ERRCODE rc = ndxh_get(h, &hdr);
  if (rc) return rc;
  U32 e = esize(hdr), k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D);
  U8 entry[NDX_MAX_ENTRY], *pos = nullptr;
  if (!key || keySize < k) rc = NDX_E_FINDKEYBUF;
  else if (d && (!data || dataSize < d)) rc = NDX_E_DATABUF;
  if (!rc) rc = ref_skey(h, h->cur, &pos);
  if (!rc) {
    entry[0] = 1;
    memcpy(entry + 1, key, k);
    if (d) memcpy(entry + 1 + k, data, d);
    int f = 0;
    U32 leaf = 0, slot = 0;
    rc = ndx_find_at(h, hdr, entry, &f, &leaf, &slot);
    if (!rc) {
      cursor_set(h, leaf, slot);
      memcpy(pos, entry, e);
      if (!is_high(entry, e)) pos_inc(pos, e);
      if (f && memcmp(entry + 1, key, k) != 0) rc = NDX_E_KEYBYTES;
      if (!f) memcpy(key, entry + 1, k);
      if (d) memcpy(data, entry + 1 + k, d);
      if (found) *found = (U32)f;
    }
  }
  ndxh_rel(h, &hdr);
  return rc;
}

ERRCODE VRX_NdxFindFirstKey(HNDXFILE h, void *key, U16 keySize, void *data, U16 dataSize,
                            U32 *atEnd)
{
  if (atEnd) *atEnd = 0;
  if (!h) return NDX_E_HANDLE;
  U8 *hdr = nullptr;
  ERRCODE rc = ndxh_get(h, &hdr);
  if (rc) return rc;
  U32 e = esize(hdr), k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D);
  U8 entry[NDX_MAX_ENTRY], *pos = nullptr;
  if (key && keySize < k) rc = NDX_E_FINDKEYBUF;
  else if (data && dataSize < d) rc = NDX_E_DATABUF;
  if (!rc) rc = ref_skey(h, h->cur, &pos);
  U32 leaf = 0, slot = 0;
  if (!rc) {
    int found = 0;
    memset(entry, 0, e);
    entry[0] = 1;
    rc = ndx_find_at(h, hdr, entry, &found, &leaf, &slot);
  }
  if (!rc) {
    cursor_set(h, leaf, slot);
    memcpy(pos, entry, e);
    int high = is_high(entry, e);
    if (!high) pos_inc(pos, e);
    if (atEnd) *atEnd = (U32)high;
    if (key) memcpy(key, entry + 1, k);
    if (data) memcpy(data, entry + 1 + k, d);
  }
  ndxh_rel(h, &hdr);
  return rc;
}

ERRCODE VRX_NdxNextKey(HNDXFILE h, void *key, U16 keySize, void *data, U16 dataSize, U32 *atEnd)
{
  if (atEnd) *atEnd = 0;
  if (!h) return NDX_E_HANDLE;
  U8 *hdr = nullptr;
  ERRCODE rc = ndxh_get(h, &hdr);
  if (rc) return rc;
  U32 e = esize(hdr), k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D);
  U8 *pos = (h->cur < 8191) ? h->skey[h->cur] : nullptr;
  if (key && keySize < k) rc = NDX_E_NEXTKEYBUF;
  else if (data && dataSize < d) rc = NDX_E_NEXTDATABUF;
  else if (!pos) rc = NDX_E_NOPOSITION;
  if (!rc) {
    U8 entry[NDX_MAX_ENTRY];
    memcpy(entry, pos, e);
    entry[0] = 1;
    int ok = 0;
    rc = cursor_next(h, hdr, entry, entry, &ok);
    if (!rc && !ok) {
      int f = 0;
      U32 leaf = 0, slot = 0;
      rc = ndx_find_at(h, hdr, entry, &f, &leaf, &slot);
      if (!rc) cursor_set(h, leaf, slot);
    }
    if (!rc) {
      memcpy(pos, entry, e);
      int high = is_high(entry, e);
      if (atEnd) *atEnd = (U32)high;
      if (key) memcpy(key, entry + 1, k);
      if (data) memcpy(data, entry + 1 + k, d);
      if (!high) pos_inc(pos, e);
    }
  }
  ndxh_rel(h, &hdr);
  return rc;
}

ERRCODE VRX_NdxGetCurrent(HNDXFILE h, U16 number, void *key, U16 keySize, void *data,
                          U16 dataSize)
{
  if (!h) return NDX_E_HANDLE;
  if (number != h->cur) return NDX_E_NOTCURRENT;
  if (number >= 8191 || !h->skey[number]) return NDX_E_NOPOSITION;
  U8 *hdr = nullptr;
  ERRCODE rc = ndxh_get(h, &hdr);
  if (rc) return rc;
  U32 e = esize(hdr), k = nd_g16(hdr + HD_K), d = nd_g16(hdr + HD_D);
  U8 entry[NDX_MAX_ENTRY];
  memcpy(entry, h->skey[number], e);
  if (!is_high(entry, e)) pos_dec(entry, e);
  if (key) memcpy(key, entry + 1, keySize < k ? keySize : k);
  if (data) memcpy(data, entry + 1 + k, dataSize < d ? dataSize : d);
  ndxh_rel(h, &hdr);
  return 0;
}

ERRCODE VRX_NdxGetNumKeys(HNDXFILE h, U32 *count)
{
  if (count) *count = 0;
  if (!h) return NDX_E_HANDLE;
  U8 *hdr = nullptr;
  ERRCODE rc = ndxh_get(h, &hdr);
  if (rc) return rc;
  if (h->cur < 8191 && h->counted[h->cur]) {
    if (count) *count = h->entries[h->cur];
    ndxh_rel(h, &hdr);
    return 0;
  }
  U32 off = nd_g32(hdr + HD_ROOT), sum = 0;
  U8 *node = nullptr;
  for (U32 depth = 0; off && !rc; depth++) {
    if (depth > NDX_MAX_DEPTH) { rc = NDX_E_READ; break; }
    if ((rc = get_node(h, hdr, off, &node))) break;
    U32 next = node[ND_LEVEL] ? nd_g32(node + ND_CHILD) : 0;
    if (!node[ND_LEVEL]) {
      ndxb_rel(h, &node);
      break;
    }
    ndxb_rel(h, &node);
    off = next;
  }
  for (U32 steps = 0; off && !rc; steps++) {
    if (steps > h->nodes) { rc = NDX_E_READ; break; }
    if ((rc = get_node(h, hdr, off, &node))) break;
    sum += n_of(node);
    off = nd_g32(node + ND_RIGHT);
    ndxb_rel(h, &node);
  }
  ndxh_rel(h, &hdr);
  if (rc) return rc;
  if (sum < 2) return NDX_E_NOSENTINEL;
  if (count) *count = sum - 2;
  if (h->cur < 8191) {
    h->entries[h->cur] = sum - 2;
    h->counted[h->cur] = 1;
  }
  return 0;
}

/* ---- check ---- */

namespace {
struct Check {
  NdxFile *h;
  U8 *hdr;
  NDXCHECKVISIT visit;
  void *ctx;
  std::vector<U8> seen;      /* one byte per node of the file */
  std::vector<U8> last;      /* the last leaf entry met, in order */
  U32 prevLeaf = 0;          /* the leaf met before, 0 none */
  int leafDepth = -1;
  U32 entries = 0;
  U32 nodes = 0;
};

ERRCODE check_node(Check *c, U32 off, U32 depth)
{
  NdxFile *h = c->h;
  if (depth > NDX_MAX_DEPTH || off == 0 || off % NDX_NODE_SIZE || off / NDX_NODE_SIZE >= h->nodes) return NDX_E_DAMAGED;
  if (c->seen[off / NDX_NODE_SIZE]++) return NDX_E_DAMAGED;   /* a node reached twice: a cycle or a shared child */
  c->nodes++;
  U8 *node = nullptr;
  ERRCODE rc = get_node(h, c->hdr, off, &node);
  if (rc) return rc == NDX_E_READ ? NDX_E_DAMAGED : rc;
  const U32 n = n_of(node), e = esize(c->hdr);
  for (U32 i = 1; i < n && !rc; i++)
    if (ndx_cmp(c->hdr, ent_at(node, i - 1), ent_at(node, i)) > 0) rc = NDX_E_DAMAGED;
  if (rc) {
    ndxb_rel(h, &node);
    return rc;
  }
  if (!node[ND_LEVEL]) {
    if (c->leafDepth < 0) c->leafDepth = (int)depth;
    /* leaves: one depth, chained left to right in the order of the tree */
    if ((int)depth != c->leafDepth || nd_g32(node + ND_LEFT) != c->prevLeaf) rc = NDX_E_DAMAGED;
    for (U32 i = 0; i < n && !rc; i++) {
      U8 *ent = ent_at(node, i);
      if (!c->last.empty() && ndx_cmp(c->hdr, c->last.data(), ent) > 0) rc = NDX_E_DAMAGED;
      c->last.assign(ent, ent + e);
      if (rc || ent[0] != 1) continue;
      c->entries++;
      if (c->visit) {
        U32 k = nd_g16(c->hdr + HD_K);
        rc = c->visit(ent + 1, k, ent + 1 + k, nd_g16(c->hdr + HD_D), c->ctx);
      }
    }
    c->prevLeaf = off;
    ndxb_rel(h, &node);
    return rc;
  }
  std::vector<U32> kids(n + 1);
  for (U32 i = 0; i <= n; i++) kids[i] = child_at(c->hdr, node, i);
  ndxb_rel(h, &node);
  for (U32 i = 0; i <= n && !rc; i++) rc = check_node(c, kids[i], depth + 1);
  return rc;
}
}  // namespace

ERRCODE VRX_NdxCheck(HNDXFILE h, U16 number, NDXCHECKVISIT visit, void *context, U32 *entries)
{
  if (entries) *entries = 0;
  if (!h) return NDX_E_HANDLE;
  ERRCODE rc = number == NDX_RESERVED ? (h->cur = NDX_RESERVED, 0) : VRX_NdxOpen(h, number);
  if (rc) return rc;
  U8 *hdr = nullptr;
  if ((rc = ndxh_get(h, &hdr))) return rc == NDX_E_HDRNOTFOUND ? NDX_E_DAMAGED : rc;
  Check c;
  c.h = h;
  c.hdr = hdr;
  c.visit = visit;
  c.ctx = context;
  c.seen.assign(h->nodes, 0);
  rc = check_node(&c, nd_g32(hdr + HD_ROOT), 0);
  if (!rc) {
    /* the last leaf ends the chain, and the list of the index's nodes ends
    ** at its last node within the file's nodes */
    U8 *node = nullptr;
    if ((rc = get_node(h, hdr, c.prevLeaf, &node)) == 0) {
      if (nd_g32(node + ND_RIGHT) != 0) rc = NDX_E_DAMAGED;
      ndxb_rel(h, &node);
    } else if (rc == NDX_E_READ) {
      rc = NDX_E_DAMAGED;
    }
  }
  U32 off = nd_g32(hdr + HD_FIRST), prev = 0;
  for (U32 steps = 0; !rc && off; steps++) {
    if (steps >= h->nodes || off % NDX_NODE_SIZE || off / NDX_NODE_SIZE >= h->nodes) {
      rc = NDX_E_DAMAGED;
      break;
    }
    U8 node[ND_DIR];
    if (pread(h->fd, node, sizeof node, (off_t)off) != (ssize_t)sizeof node) {
      rc = NDX_E_DAMAGED;
      break;
    }
    prev = off;
    off = nd_g32(node + ND_NEXT);
  }
  if (!rc && prev != nd_g32(hdr + HD_LAST)) rc = NDX_E_DAMAGED;
  ndxh_rel(h, &hdr);
  if (entries) *entries = c.entries;
  return rc;
}
