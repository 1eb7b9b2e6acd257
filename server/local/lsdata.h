/* Local store data file ("OfflineData"): a header and a gapless chain of
** checksummed cells. Integers are stored most significant byte first.
**
** FILE HEADER, 184 bytes at offset 0
**   OFFSET SIZE
**      0    24  "Tallowmere Data File", NUL-padded (not checked)
**     24     8  zero
**     32     4  magic 0xB0B0B0B0
**     36     4  header size 184: offset of the first cell
**     40     4  stamp: 0 while incomplete, 0xD0D0D0D0 once marked valid
**     44     8  version text "A.03.51"
**     52   132  zero
**
** CELL HEADER, 32 bytes, then the data area; the next cell starts at the
** cell's offset plus its capacity.
**      0     4  magic 0xC0C0C0C0
**      4     4  capacity, header included (at most 65535)
**      8     4  data size, 0 for a free cell
**     12     2  CRC-16 of the plain data, seed 0xFFFF
**     14     1  1 free, 0 in use
**     15     1  zero
**     16     4  DiskAdd: the cell's own offset
**     20    10  key: kind (2 bytes), stream id at 4..7 for kind 12; a freed
**               cell has kind 0xFFFF and 0xFF in the other bytes
**     30     2  zero
**
** The data area is the record's bytes as held in memory, each combined by
** exclusive-or with LS_SCRAMBLE; the checksum covers the plain bytes.
** A copy of a cell header is the cell's reference: index entries and
** result sets hold it, and every read, rewrite and delete compares it with
** the header on disk first. */
#ifndef LSDATA_H
#define LSDATA_H

#include "morvane/defs.h"
#include "morvane/errdef.h"
#include "morvane/list.h"
#include "vrxndx.h"
#include "lstcodes.h"

struct BaseAccess;

#define LS_FILE_TEXT       "Tallowmere Data File"
#define LS_FILE_MAGIC      0xB0B0B0B0u
#define LS_HEADER_SIZE     184u
#define LS_STAMP_VALID     0xD0D0D0D0u
#define LS_VERSION         "A.03.51"
#define LS_CELL_MAGIC      0xC0C0C0C0u
#define LS_CELL_SIZE       32u
#define LS_HANDLE_MAGIC    0xA0A0A0A0u
#define LS_MAX_TRANSFER    65535u
#define LS_BLOCK_SIZE      63488u
#define LS_SCRAMBLE        0xA5u
#define LS_CKSUM_SEED      0xFFFFu

/* cell kinds */
#define LSTKEY_ITEM           1
#define LSTKEY_MISCDATA       2
#define LSTKEY_EVENT          3
#define LSTKEY_INSTANCE       4
#define LSTKEY_ATTEND         5
#define LSTKEY_GROUP          6
#define LSTKEY_MEMBER         7
#define LSTKEY_SECURITY       8
#define LSTKEY_TASK           10
#define LSTKEY_STREAM         12
#define LSTKEY_QAPIEVENT      13
#define LSTKEY_QAPIEVINST     14
#define LSTKEY_QAPIEVINSTATT  15
#define LSTKEY_QAPITASK       16
#define LSTKEY_ADDBOOKENTRY   17
#define LSTKEY_QAPIABENTRY    18
#define LSTKEY_ADDBOOK        19
#define LSTKEY_QAPIADDBOOK    20
#define LSTKEY_FREE           65535

/* The file header and a cell header exactly as on disk. */
typedef struct LsFileHeader {
  char Text[24];
  U8   Reserved1[8];
  U8   Magic[4];
  U8   HeaderSize[4];
  U8   Stamp[4];
  char Version[8];
  U8   Reserved2[132];
} LsFileHeader;

typedef struct CellHeader {
  U8 Magic[4];
  U8 Capacity[4];
  U8 DataSize[4];
  U8 CheckSum[2];
  U8 Free;
  U8 Reserved1;
  U8 DiskAdd[4];
  U8 Key[10];
  U8 Reserved2[2];
} CellHeader;

#ifdef __cplusplus
static_assert(sizeof(LsFileHeader) == 184, "LsFileHeader");
static_assert(sizeof(CellHeader) == 32, "CellHeader");
#endif

typedef struct LsFileHandle {
  U32          Magic;          /* LS_HANDLE_MAGIC */
  U32          Reserved;       /* 0 */
  LsFileHeader Header;         /* as last read */
  int          fd;             /* -1 when none */
  HNDXFILE     FreeCellNdx;    /* index file for free-cell bookkeeping, or null */
  struct LsPageCache *Cache;   /* the file's cached pages, or null (lspage.h) */
  char        *Path;           /* the file's path as opened, or null */
  struct LsJournal *Journal;   /* rollback journal of the store, or null (lsjournal.h) */
} LsFileHandle;

/* Compare of cell keys (by kind, stream keys by stream id); kept for callers
** that pass it to LsFileOpen. */
typedef S32 (*LSKEYCMPFCT)(const void *a, const void *b);
S32 KeyCmpProc(const void *a, const void *b);

/* Visit function of the batch read: the cell's plain data and the context;
** non-zero ends the batch after this record. */
typedef S32 (*LSBLOCKVISITFCT)(void *data, void *context);

/* ---- field access ---- */
U32  LsGet32(const U8 *p);
U16  LsGet16(const U8 *p);
void LsPut32(U8 *p, U32 v);
void LsPut16(U8 *p, U16 v);
#define CellCapacity(r)  LsGet32((r)->Capacity)
#define CellDataSize(r)  LsGet32((r)->DataSize)
#define CellDiskAdd(r)   LsGet32((r)->DiskAdd)
#define CellCheckSum(r)  LsGet16((r)->CheckSum)
#define CellMagic(r)     LsGet32((r)->Magic)
#define CellKind(r)      LsGet16((r)->Key)

/* ---- keys ---- */
void LST_KeySet(U8 *key, U16 kind, U32 streamId);
void LST_KeyGet(const U8 *key, U16 *kind, U32 *streamId);
void FreeCellRefKeySet(U8 *key, const CellHeader *ref);
S32  cmp_CellHeaderDiskAdd(const void *a, const void *b, U32 size);

/* ---- file and handle ---- */
ERRCODE LsDataFileCreate(const char *path);
ERRCODE LsFileHeaderUpdate(int fd, U32 stamp);
ERRCODE LsFileOpen(const char *path, LsFileHandle **handle, LSKEYCMPFCT keyCmp);
ERRCODE LsFileClose(LsFileHandle **handle);
ERRCODE LsFreeCellHandlingInit(LsFileHandle *handle, HNDXFILE indexFile);
ERRCODE LsFlush(LsFileHandle *handle);

/* ---- cells ---- */
ERRCODE LsEleAddTo(LsFileHandle *h, const U8 *key, void *data, U32 size, CellHeader *out);
ERRCODE LsEleWriteByAddr(LsFileHandle *h, const CellHeader *ref, void *data, U32 size,
                         CellHeader *out);
ERRCODE LsEleReadByAddr(LsFileHandle *h, const CellHeader *ref, U32 offset, U32 size,
                        void *buffer);
ERRCODE LsEleDelete(LsFileHandle *h, const U8 *key, const CellHeader *ref);
ERRCODE LsEleVerifyHeader(LsFileHandle *h, const CellHeader *ref, MVBOOL *valid);
ERRCODE LsFindFree(LsFileHandle *h, U32 size, CellHeader *out);
ERRCODE LsCellIsFree(LsFileHandle *h, const CellHeader *ref);

/* Reads the cells of a list of references (ids of 32 bytes) in blocks of
** neighbouring cells and hands each record to visit. mode 1 sorts the list
** by DiskAdd and starts at its first element; another mode goes on after
** the last reference visited. A non-zero visit result ends the batch; *more
** is then 1 when references remain, and 0 once the list is done. *saved is
** the number of records visited less the reads made. Checksums are not
** checked on this road. */
ERRCODE LsEleBlockReadByAddresses(LsFileHandle *h, HLIST list, U32 mode, U32 recordSize,
                                  LSBLOCKVISITFCT visit, U32 ignored, void *context,
                                  U32 *more, U32 *saved);

/* A stream identifier not yet used in the session's store. */
ERRCODE LST_StreamIdFreeGet(struct BaseAccess *session, U32 *streamId);

/* Checksum of a cell's plain data (CellHeader.CheckSum). */
U16 LsChecksum(const void *data, U32 size);

/* Data of one cell in plain form: LS_SCRAMBLE in both directions. */
void LsScramble(void *data, U32 size);
/* The same from one buffer into another (they do not overlap). */
void LsScrambleCopy(void *to, const void *from, U32 size);

#endif
