/* Data file cells: verification, allocation with reuse of freed cells,
** add, rewrite, read and delete. */
#include "lsdata.h"
#include "lstkeys.h"
#include "lspage.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "morvane/errlog.h"

static ERRCODE fail(ERRCODE rc, const char *text)
{
  WriteErrLog(LST_LOG, rc, text);
  return rc;
}

static U16 checksum(const void *data, U32 size) { return LsChecksum(data, size); }

static ERRCODE check_handle(LsFileHandle *h)
{
  if (!h || h->Magic != LS_HANDLE_MAGIC) return LS_E_NOHANDLE;
  if (h->fd < 0) return LS_E_WRONGID;
  return 0;
}

ERRCODE LsEleVerifyHeader(LsFileHandle *h, const CellHeader *ref, MVBOOL *valid)
{
  *valid = MV_FALSE;
  ERRCODE rc = check_handle(h);
  if (rc) return rc;
  if (CellMagic(ref) != LS_CELL_MAGIC) return fail(LS_E_NOTCELL, "LsEleVerifyHeader: Not a cell");
  CellHeader disk;
  if (LsFileRead(h, &disk, sizeof disk, CellDiskAdd(ref)) != (ssize_t)sizeof disk)
    return fail(LS_E_VERIFYREAD, "LsEleVerifyHeader: read");
  *valid = memcmp(&disk, ref, sizeof disk) == 0 ? MV_TRUE : MV_FALSE;
  return 0;
}

static void fresh_header(CellHeader *c, U32 capacity, U32 diskAdd)
{
  memset(c, 0, sizeof *c);
  LsPut32(c->Magic, LS_CELL_MAGIC);
  LsPut32(c->Capacity, capacity);
  c->Free = 1;
  LsPut32(c->DiskAdd, diskAdd);
}

/* Selects the free-cell index, remembering the current index in *saved. */
static ERRCODE select_free_index(HNDXFILE nx, U16 *saved)
{
  *saved = VRX_NdxCurrentGet(nx);
  U16 number = 0;
  ERRCODE rc = IndexGet(nx, LSFREECELL, &number);
  if (!rc) rc = VRX_NdxOpen(nx, number);
  return rc;
}

static void reselect(HNDXFILE nx, U16 saved)
{
  if (saved && saved <= NDX_MAX_INDEXES) VRX_NdxOpen(nx, saved);
}

/* The free-cell index's number, remembered for one handle while its master
** index has not changed; 0 when not known. */
namespace {
struct FreeIndexMemo {
  U32 serial = 0, changes = 0;
  U16 number = 0;
};
thread_local FreeIndexMemo gFreeIndex;
}  // namespace

/* 1 when the free-cell index is known to be empty: a new cell is appended
** without a look at the index. */
static int known_no_free_cell(HNDXFILE nx)
{
  const FreeIndexMemo &m = gFreeIndex;
  return m.number && m.serial == VRX_NdxFileSerial(nx) &&
         m.changes == VRX_NdxChangeCount(nx, LS_MASTER_INDEX) && VRX_NdxKnownEmpty(nx, m.number);
}

static void remember_free_index(HNDXFILE nx)
{
  FreeIndexMemo &m = gFreeIndex;
  m.serial = VRX_NdxFileSerial(nx);
  m.changes = VRX_NdxChangeCount(nx, LS_MASTER_INDEX);
  m.number = VRX_NdxCurrentGet(nx);
}

static ERRCODE find_free(LsFileHandle *h, U32 size, CellHeader *out, int *append)
{
  *append = 0;
  ERRCODE rc = check_handle(h);
  if (rc) return rc;
  U32 needed = size + LS_CELL_SIZE;
  if (size > LS_MAX_TRANSFER - LS_CELL_SIZE) return fail(LS_E_TOOBIG, "LsFindFree: cell too large");
  if (h->FreeCellNdx) {
    HNDXFILE nx = h->FreeCellNdx;
    if (known_no_free_cell(nx)) goto append;
    U16 saved = 0;
    if ((rc = select_free_index(nx, &saved))) return fail(rc, "LsFindFree: free-cell index");
    remember_free_index(nx);
    /* the index keeps its count once taken: no search when nothing is free */
    U32 freeCells = 1;
    if (VRX_NdxGetNumKeys(nx, &freeCells) == 0 && freeCells == 0) {
      reselect(nx, saved);
      goto append;
    }
    CellHeader probe, found;
    fresh_header(&probe, needed, 0);
    U8 key[8];
    FreeCellRefKeySet(key, &probe);
    U32 exact = 0, atEnd = 0;
    rc = VRX_NdxGet(nx, key, &found, sizeof found, &exact, &atEnd);
    if (rc) { reselect(nx, saved); return fail(rc, "LsFindFree: VRX_NdxGet"); }
    U32 cap = CellCapacity(&found);
    if (!atEnd && cap >= needed && cap < 2 * size + 64) {
      U32 deleted = 0;
      FreeCellRefKeySet(key, &found);
      rc = VRX_NdxDelete(nx, key, &found, &deleted);
      reselect(nx, saved);
      if (rc) return fail(rc, "LsFindFree: VRX_NdxDelete");
      if (!deleted) return fail(LS_E_FREEREMOVE, "LsFindFree: free cell entry not removed");
      /* reuse the cell only when the file still shows it free: an entry out
      ** of step with the file must never overwrite a record in use */
      CellHeader disk;
      U32 at = CellDiskAdd(&found);
      if (LsFileRead(h, &disk, sizeof disk, at) == (ssize_t)sizeof disk &&
          CellMagic(&disk) == LS_CELL_MAGIC && disk.Free == 1 && CellCapacity(&disk) == cap &&
          CellDiskAdd(&disk) == at) {
        fresh_header(out, cap, at);
        return 0;
      }
      WriteErrLog(LST_LOG, LS_E_STALE, "LsFindFree: free cell in use on file, not reused");
    } else {
      reselect(nx, saved);
    }
  }
append:
  U32 end = 0;
  if (LsFileEnd(h, &end)) return fail(LS_E_APPEND, "LsFindFree: lseek");
  fresh_header(out, needed, end);
  *append = 1;
  return 0;
}

/* Writes header and scrambled data at the cell's offset, in one write. */
static ERRCODE write_cell(LsFileHandle *h, U32 at, const CellHeader *hd, const void *data, U32 size,
                          ERRCODE headerCode, ERRCODE dataCode, const char *who)
{
  if (size > LS_MAX_TRANSFER) {
    fail(LS_E_TOOBIG, "LsEleWrite: transfer too large");
    return fail(dataCode, who);
  }
  const U32 total = LS_CELL_SIZE + size;
  U8 local[4096];
  U8 *buf = total <= sizeof local ? local : (U8 *)malloc(total);
  if (!buf) return fail(LST_E_NOMEM, who);
  memcpy(buf, hd, LS_CELL_SIZE);
  /* copied and scrambled in one pass */
  const U8 *from = (const U8 *)data;
  LsScrambleCopy(buf + LS_CELL_SIZE, from, size);
  ssize_t put = LsFileWrite(h, buf, total, at);
  if (buf != local) free(buf);
  if (put == (ssize_t)total) return 0;
  if (put < (ssize_t)LS_CELL_SIZE) return fail(headerCode, who);
  fail(LS_E_SHORTWRITE, "LsEleWrite: Not enough space to write. Probable:Out of disk space");
  return fail(dataCode, who);
}

/* A free cell of the data file for size bytes, as LsFindFree finds it; a new
** cell at the end is only reserved in *cell, not yet written (*append 1). */
static ERRCODE find_free(LsFileHandle *h, U32 size, CellHeader *out, int *append);

ERRCODE LsFindFree(LsFileHandle *h, U32 size, CellHeader *out)
{
  int append = 0;
  ERRCODE rc = find_free(h, size, out, &append);
  if (rc || !append) return rc;
  const U32 needed = CellCapacity(out);
  U8 *block = (U8 *)calloc(1, needed);
  if (!block) return fail(LST_E_NOMEM, "LsFindFree: malloc");
  fresh_header((CellHeader *)block, needed, CellDiskAdd(out));
  ssize_t put = LsFileWrite(h, block, needed, CellDiskAdd(out));
  free(block);
  if (put != (ssize_t)needed) {
    fail(LS_E_SHORTWRITE, "LsEleWrite: Not enough space to write. Probable:Out of disk space");
    return fail(LS_E_APPEND, "LsFindFree: write of a new cell");
  }
  return 0;
}

ERRCODE LsEleAddTo(LsFileHandle *h, const U8 *key, void *data, U32 size, CellHeader *out)
{
  CellHeader cell;
  int append = 0;
  ERRCODE rc = find_free(h, size, &cell, &append);
  if (rc) return rc;
  memcpy(cell.Key, key, sizeof cell.Key);
  cell.Free = 0;
  LsPut32(cell.DataSize, size);
  LsPut16(cell.CheckSum, checksum(data, size));
  /* a new cell at the end is exactly header and data: written at once */
  rc = write_cell(h, CellDiskAdd(&cell), &cell, data, size, append ? LS_E_APPEND : LS_E_NEWHEADER,
                  append ? LS_E_APPEND : LS_E_NEWDATA,
                  append ? "LsFindFree: write of a new cell" : "LsEleAddTo: write");
  if (rc) return rc;
  LsFlush(h);
  if (out) *out = cell;
  return 0;
}

ERRCODE LsEleWriteByAddr(LsFileHandle *h, const CellHeader *ref, void *data, U32 size,
                         CellHeader *out)
{
  MVBOOL valid = MV_FALSE;
  ERRCODE rc = LsEleVerifyHeader(h, ref, &valid);
  if (rc) return rc;
  if (!valid) return fail(LS_E_STALE, "LsEleWriteByAddr: Invalid header on file");
  /* the header keeps its size: other sizes would not read back, and larger
  ** ones would overwrite the next cell */
  if (size != CellDataSize(ref))
    return fail(LS_E_WRONGID, "LsEleWriteByAddr: size differs from the stored size");
  CellHeader cell = *ref;
  LsPut16(cell.CheckSum, checksum(data, size));
  rc = write_cell(h, CellDiskAdd(ref), &cell, data, size, LS_E_NEWHEADER, LS_E_NEWDATA,
                  "LsEleWriteByAddr: write");
  if (rc) return rc;
  LsFlush(h);
  if (out) *out = cell;
  return 0;
}

ERRCODE LsEleReadByAddr(LsFileHandle *h, const CellHeader *ref, U32 offset, U32 size, void *buffer)
{
  ERRCODE rc = check_handle(h);
  if (rc) return rc;
  if (CellMagic(ref) != LS_CELL_MAGIC) return fail(LS_E_NOTCELL, "LsEleVerifyHeader: Not a cell");
  if (size > LS_MAX_TRANSFER) return fail(LS_E_TOOBIG, "LsEleRead: transfer too large");
  /* header, the bytes skipped and the data in one read */
  const U32 total = LS_CELL_SIZE + offset + size;
  U32 gen = 0;
  if (const U8 *cell = LsPageCachePeek(h, CellDiskAdd(ref), total, &gen)) {
    /* the whole cell in one cached page: read in place */
    if (memcmp(cell, ref, LS_CELL_SIZE) != 0) return fail(LS_E_STALE, "LsEleReadByAddr: Header not valid");
    const U8 *from = cell + LS_CELL_SIZE + offset;
    U8 *to = (U8 *)buffer;
    LsScrambleCopy(to, from, size);
    const U32 at = CellDiskAdd(ref) + LS_CELL_SIZE + offset;
    const U16 sum = CellCheckSum(ref);
    if (LsPageCacheVerifiedIn(h, at, size, sum, gen)) return 0;
    if (checksum(buffer, size) != sum) return fail(LS_E_CHECKSUM, "LsEleReadByAddr: Invalid checksum for data");
    LsPageCacheVerifiedSetIn(h, at, size, sum, gen);
    return 0;
  }
  U8 local[4096];
  U8 *buf = total <= sizeof local ? local : (U8 *)malloc(total);
  if (!buf) return fail(LST_E_NOMEM, "LsEleReadByAddr: malloc");
  ssize_t got = LsFileRead(h, buf, total, CellDiskAdd(ref));
  if (got < (ssize_t)LS_CELL_SIZE) rc = fail(LS_E_VERIFYREAD, "LsEleVerifyHeader: read");
  else if (memcmp(buf, ref, LS_CELL_SIZE) != 0)
    rc = fail(LS_E_STALE, "LsEleReadByAddr: Header not valid");
  else if (got != (ssize_t)total) rc = fail(LS_E_SHORTREAD, "LsEleRead: wrong read count");
  if (!rc) {
    memcpy(buffer, buf + LS_CELL_SIZE + offset, size);
    LsScramble(buffer, size);
    /* bytes whose checksum held since their pages were read or written
    ** hold it still */
    const U32 at = CellDiskAdd(ref) + LS_CELL_SIZE + offset;
    const U16 sum = CellCheckSum(ref);
    if (!LsPageCacheVerified(h, at, size, sum)) {
      if (checksum(buffer, size) != sum) rc = fail(LS_E_CHECKSUM, "LsEleReadByAddr: Invalid checksum for data");
      else LsPageCacheVerifiedSet(h, at, size, sum);
    }
  }
  if (buf != local) free(buf);
  return rc;
}

ERRCODE LsCellIsFree(LsFileHandle *h, const CellHeader *ref)
{
  if (!h || !h->FreeCellNdx) return 0;
  U16 saved = 0;
  ERRCODE rc = select_free_index(h->FreeCellNdx, &saved);
  if (rc) return fail(rc, "LsCellIsFree: free-cell index");
  U8 key[8];
  FreeCellRefKeySet(key, ref);
  rc = VRX_NdxAdd(h->FreeCellNdx, key, ref);
  reselect(h->FreeCellNdx, saved);
  return rc ? fail(rc, "LsCellIsFree: VRX_NdxAdd") : 0;
}

ERRCODE LsEleDelete(LsFileHandle *h, const U8 *, const CellHeader *ref)
{
  MVBOOL valid = MV_FALSE;
  ERRCODE rc = LsEleVerifyHeader(h, ref, &valid);
  if (rc) return rc;
  if (!valid) return fail(LS_E_STALE, "LsEleDelete: Invalid header on file");
  if (LsCellIsFree(h, ref)) return fail(LS_E_FREEENTER, "LsEleDelete: LsCellIsFree");
  CellHeader cell = *ref;
  LsPut32(cell.DataSize, 0);
  cell.Free = 1;
  memset(cell.Key, 0xFF, sizeof cell.Key);
  if (LsFileWrite(h, &cell, sizeof cell, CellDiskAdd(ref)) != (ssize_t)sizeof cell)
    return fail(LS_E_DELWRITE, "LsEleDelete: header write");
  LsFlush(h);
  return 0;
}
