/* Index file engine: up to 8175 B-tree indexes in one file of 2048-byte nodes.
**
** FILE LAYOUT (integers most significant byte first)
**   node 0, bookkeeping (76 bytes used):
**      0 24  unused
**     24  4  free-list head (0 none)
**     28  4  magic 0xA1B2C3D4
**     32 36  header of the reserved index 8176
**     68  4  maximum number of indexes (90 when created)
**     72  2  number of indexes in use
**   index header (36 bytes): 0 u32 0, 4 number, 6 entry size E = 1+K+D,
**     8 K, 10 D, 12 K+D, 14 leaf capacity 2024/(E+2), 16 branch capacity
**     2024/(E+6), 18 underflow threshold, 20 key compare kind, 21 option 1,
**     22 data compare kind, 23 option 2, 24 root, 28 last node, 32 first node.
**   node: 0 previous in node list (free node: next free), 4 next in node
**     list, 8 right sibling, 12 left sibling, 16 leftmost child (branch),
**     20 level (0 leaf, 1 branch), 22 entry count n, 24 directory of C u16
**     slot offsets (first n occupied, in order), then C slots of E bytes
**     (leaf) or E+4 bytes (branch: entry then child offset).
**   entry: flag byte (1 stored; 0 low sentinel, 0xFF high sentinel), key,
**     data.
**
** The reserved index 8176 maps {state u16, number u16} to the 36-byte header
** of each index. Every entry operation works on the handle's current index
** (VRX_NdxOpen). Compare kinds: 1 bytes, 2 text, 3 text without regard to
** case; data compare kind 0 keeps one entry per key.
**
** Single-threaded; one handle per writer. */
#ifndef VRXNDX_H
#define VRXNDX_H

#include "morvane/defs.h"
#include "morvane/errdef.h"

struct NdxFile;                       /* the open file's handle */
typedef struct NdxFile *HNDXFILE;

#define NDX_NODE_SIZE     2048u
#define NDX_MAGIC         0xA1B2C3D4u
#define NDX_RESERVED      8176u
#define NDX_MAX_INDEXES   8175u
#define NDX_MAX_KEY       70u
#define NDX_MAX_DATA      60u
#define NDX_MAX_ENTRY     131u

/* Codes (range 0x167xx) */
#define NDX_E_DAMAGED        92159u   /* an index tree fails its check */
#define NDX_E_NOMEM          91905u
#define NDX_E_KEYLONG        91911u
#define NDX_E_SEEK           91916u
#define NDX_E_READ           91917u
#define NDX_E_FIRSTNODE      91918u
#define NDX_E_OPEN           91919u
#define NDX_E_KEYZERO        91922u
#define NDX_E_OPTION1        91924u
#define NDX_E_EOF            91935u
#define NDX_E_CLOSE          91942u
#define NDX_E_CACHEZERO      91947u
#define NDX_E_CACHEFULL      91949u
#define NDX_E_CACHEREL       91950u
#define NDX_E_NOPOSITION     91951u
#define NDX_E_LISTNOHDR      91975u
#define NDX_E_BOOKREAD       92004u
#define NDX_E_BOOKWRITE      92005u
#define NDX_E_SEPMEM         92023u
#define NDX_E_INSWRITE       92027u
#define NDX_E_INSRIGHT       92028u
#define NDX_E_INSREAD        92029u
#define NDX_E_ROOTHDR        92036u
#define NDX_E_ROOTNODE       92038u
#define NDX_E_ROOTREAD       92039u
#define NDX_E_ROOTWRITE      92040u
#define NDX_E_CACHEFREE      92053u
#define NDX_E_FREEBOOK       92067u
#define NDX_E_PUTREL_PUT     92068u
#define NDX_E_PUTREL_REL     92069u
#define NDX_E_CREATENOCACHE  92083u
#define NDX_E_OPENNOCACHE    92084u
#define NDX_E_CACHEREFS      92085u
#define NDX_E_CACHEFOREIGN   92086u
#define NDX_E_HDRLOAD        92092u
#define NDX_E_FIRSTAPPEND    92099u
#define NDX_E_NEWBOOK        92102u
#define NDX_E_TOOMANY        92104u
#define NDX_E_NEWEOF         92106u
#define NDX_E_NEWWRITE       92109u
#define NDX_E_DATALONG       92115u
#define NDX_E_NOROOT         92116u
#define NDX_E_HANDLE         92118u
#define NDX_E_MAGIC          92119u
#define NDX_E_FINDKEYBUF     92120u
#define NDX_E_DATABUF        92121u
#define NDX_E_NEXTKEYBUF     92122u
#define NDX_E_NEXTDATABUF    92123u
#define NDX_E_KEYBYTES       92124u
#define NDX_E_CHAINBRANCH    92125u
#define NDX_E_SPLITCOUNT     92126u
#define NDX_E_COMPARE        92127u
#define NDX_E_NOSENTINEL     92129u
#define NDX_E_OPTION2        92134u
#define NDX_E_OPTIONS        92135u
#define NDX_E_NOTCACHED      92137u
#define NDX_E_NOTCACHEBUF    92138u
#define NDX_E_EMPTY          92140u
#define NDX_E_SHORT          92141u
#define NDX_E_NOTMULTIPLE    92142u
#define NDX_E_HDRPUTNONE     92147u
#define NDX_E_DESTROYNUM     92148u
#define NDX_E_DESTROYNONE    92149u
#define NDX_E_HDRNOTFOUND    92150u
#define NDX_E_OPENNUM        92151u
#define NDX_E_RESOPEN        92152u
#define NDX_E_FREENUM        92153u
#define NDX_E_DELBYKEY       92154u
#define NDX_E_MAXRANGE       92155u
#define NDX_E_NOTCURRENT     92156u
#define NDX_E_HDRPUTNUM      92157u
#define NDX_E_NOINDEX        92158u

/* Flags of open and close */
#define NDX_OPEN_DELAYED   1u         /* nodes written on reuse and close */
#define NDX_CLOSE_DISCARD  1u         /* close without writing dirty nodes */

/* ---- File ---- */

/* Creates or truncates path (mode 0600) as an empty index file of 4096
** bytes: the bookkeeping node and the reserved index's first leaf. */
ERRCODE VRX_NdxFileCreate(const char *path);

/* Opens an index file; *handle is null on failure. nHeaders and nNodes are
** the sizes of the two caches (0: no cache, no index can be opened); a node
** cache is made at least as large as VRX_NdxNodeCacheMinGet() nodes. */
ERRCODE VRX_NdxFileOpen(HNDXFILE *handle, U32 flags, const char *path,
                        U32 nHeaders, U32 nNodes);

/* The least number of nodes of the node cache of index files opened from
** now on (NDX_NODE_CACHE_DEFAULT, 4 MiB of nodes); 0 keeps the sizes the
** callers give. */
#define NDX_NODE_CACHE_DEFAULT 2048u
void VRX_NdxNodeCacheMinSet(U32 nodes);
U32  VRX_NdxNodeCacheMinGet(void);

/* The most nodes that the node cache of an index file opened from now on
** grows to while the file outgrows it (to the file's nodes and a quarter
** more, at least doubling); 0, the default, keeps the size it opened with. */
#define NDX_NODE_CACHE_GROWTH 16384u   /* 32 MiB of nodes: a most for growing stores */
void VRX_NdxNodeCacheGrowthSet(U32 nodes);
U32  VRX_NdxNodeCacheGrowthGet(void);

/* Bulk writing, for a file nothing else reads meanwhile: with on, changed
** nodes and the bookkeeping node stay in the node cache and reach the file
** in writes of neighbouring nodes, in the order of the file, when the
** cache needs room, at VRX_NdxFlush, when bulk writing ends and at close;
** new nodes are not written as zeros first. The file then holds the bytes
** the same changes written one by one would have left. Off writes what is
** held (NDX_E_PUTREL_PUT when the file refused it; bulk writing goes on). */
ERRCODE VRX_NdxBulkSet(HNDXFILE handle, int on);
/* The node cache of a bulk, in nodes (NDX_BULK_NODES, 16 MiB of nodes,
** what a download of 30,000 events makes): a smaller cache grows to it
** when the bulk starts and keeps that size until the file closes; 0 keeps
** the size the file was opened with. */
#define NDX_BULK_NODES 8192u
void VRX_NdxBulkNodesSet(U32 nodes);
U32  VRX_NdxBulkNodesGet(void);
int     VRX_NdxBulkGet(HNDXFILE handle);
ERRCODE VRX_NdxFlush(HNDXFILE handle);

/* Writes dirty nodes unless flags bit 0, closes and frees; *handle null. */
ERRCODE VRX_NdxFileClose(HNDXFILE *handle, U32 flags);

/* A number telling this open handle from every other one opened in the
** process (never 0), and the changes made through the handle to the
** entries of index number since it was opened: what a caller read from an
** index holds while both stay the same. */
U32 VRX_NdxFileSerial(HNDXFILE handle);
U32 VRX_NdxChangeCount(HNDXFILE handle, U16 number);
/* 1 when the index's count of entries is known (taken and kept in step
** since) and is 0; neither the current index nor any node is touched. */
int VRX_NdxKnownEmpty(HNDXFILE handle, U16 number);

ERRCODE VRX_NdxFileSizeGet(HNDXFILE handle, U32 *size);
ERRCODE VRX_NdxFileInfoGet(HNDXFILE handle, U32 *inUse, U32 *maximum);
ERRCODE VRX_NdxFileSetMaxNdx(HNDXFILE handle, U32 maximum);

/* ---- Indexes ---- */

ERRCODE VRX_NdxCreate(HNDXFILE handle, U32 unused, U16 keyLength, U8 keyCompare,
                      U8 option1, U16 dataLength, U8 dataCompare, U8 option2,
                      U16 *number);
ERRCODE VRX_NdxDestroy(HNDXFILE handle, U16 number);
ERRCODE VRX_NdxOpen(HNDXFILE handle, U16 number);
ERRCODE VRX_NdxInfoGet(HNDXFILE handle, U16 number, U16 *keyLength, U8 *keyCompare,
                       U8 *option1, U16 *dataLength, U8 *dataCompare, U8 *option2);
/* The current index number, 0 when none. */
U16 VRX_NdxCurrentGet(HNDXFILE handle);
/* No index is current afterwards. */
ERRCODE ndx_close(HNDXFILE handle);
/* Copies the handle record as it stands: the copy shares the file, the
** caches and the positions, so only one of the two may be closed. */
ERRCODE ndxdup(HNDXFILE destination, HNDXFILE source);
ERRCODE check_switch(void);           /* 91939 */

/* ---- Entries of the current index ---- */

ERRCODE VRX_NdxAdd(HNDXFILE handle, const void *key, const void *data);
ERRCODE VRX_NdxDelete(HNDXFILE handle, const void *key, const void *data, U32 *deleted);
ERRCODE VRX_NdxDeleteByKey(HNDXFILE handle, const void *key, U32 *count);
ERRCODE VRX_NdxGet(HNDXFILE handle, const void *key, void *data, U16 dataSize,
                   U32 *found, U32 *atEnd);
ERRCODE VRX_NdxFind(HNDXFILE handle, void *key, U16 keySize, void *data, U16 dataSize,
                    U32 *found);
ERRCODE VRX_NdxFindFirstKey(HNDXFILE handle, void *key, U16 keySize, void *data,
                            U16 dataSize, U32 *atEnd);
ERRCODE VRX_NdxNextKey(HNDXFILE handle, void *key, U16 keySize, void *data, U16 dataSize,
                       U32 *atEnd);
ERRCODE VRX_NdxGetCurrent(HNDXFILE handle, U16 number, void *key, U16 keySize,
                          void *data, U16 dataSize);
ERRCODE VRX_NdxGetNumKeys(HNDXFILE handle, U32 *count);

/* Checks the tree of the index with this number (NDX_RESERVED for the
** reserved index) in a walk bounded by the file's nodes: every node
** reached once, within the file, of a sound layout, its entries in order;
** leaves at one depth, chained left to right in the tree's order; the
** list of the index's nodes ending at its last node. visit, when given,
** sees each entry's key and data in order; a non-zero result ends the walk
** and is returned. NDX_E_DAMAGED for a damaged tree; the index checked
** becomes the current one. */
typedef ERRCODE (*NDXCHECKVISIT)(const U8 *key, U32 keySize, const U8 *data, U32 dataSize,
                                 void *context);
ERRCODE VRX_NdxCheck(HNDXFILE handle, U16 number, NDXCHECKVISIT visit, void *context,
                     U32 *entries);

#endif
