/* Validation scan, format versions, the valid stamp and the rebuild of the
** index file from a full walk of the data file. */
#include "lstvalid.h"
#include "baseaccess.h"
#include "lspage.h"
#include "lstkeys.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "morvane/errlog.h"
#include "morvane/version.h"

static ERRCODE logged(ERRCODE rc, const char *text)
{
  WriteErrLog(LST_LOG, rc, text);
  return rc;
}

ERRCODE ls_FileSizeGet(const char *path, U32 *size)
{
  struct stat st;
  if (!path || stat(path, &st) != 0) return LST_E_FILE;
  *size = (U32)st.st_size;
  return 0;
}

ERRCODE ls_WalkCells(LsFileHandle *h, U32 headerSize, LSCELLVISITFCT visit, void *context,
                     const char *who, U32 options)
{
  struct stat st;
  if (fstat(h->fd, &st) != 0) return logged(LS_E_WALKREAD, who);
  uint64_t fileSize = (uint64_t)st.st_size;
  uint64_t off = headerSize;
  for (;;) {
    CellHeader cell;
    ssize_t n = off + sizeof cell > 0xFFFFFFFFull ? -1 : LsFileRead(h, &cell, sizeof cell, (U32)off);
    if (n == 0) return 0;
    if (n != (ssize_t)sizeof cell) return logged(LS_E_WALKREAD, who);
    if (CellMagic(&cell) != LS_CELL_MAGIC) return logged(LS_E_CELLMAGIC, who);
    if (!(options & LS_WALK_ANY_DISKADD) && CellDiskAdd(&cell) != off)
      return logged(LS_E_DISKADD, who);
    U32 cap = CellCapacity(&cell);
    /* a capacity below the header's size would never advance */
    if (cap < LS_CELL_SIZE) return logged(LS_E_CELLMAGIC, who);
    if (CellDataSize(&cell) > cap - LS_CELL_SIZE) return logged(LS_E_CELLMAGIC, who);
    if (off + cap > fileSize) return logged(LS_E_WALKREAD, who);
    if (visit) {
      int stop = 0;
      ERRCODE rc = visit(h, &cell, (U32)off, context, &stop);
      if (rc || stop) return rc;
    }
    off += cap;
  }
}

/* ---- versions ---- */

static void version_text(const LsFileHeader *hd, char *out)
{
  memcpy(out, hd->Version, sizeof hd->Version);
  out[sizeof hd->Version] = 0;
}

ERRCODE LsVersionEqual(const char *version, MVBOOL *equal)
{
  U32 l1, m1, n1, l2, m2, n2;
  *equal = MV_FALSE;
  ERRCODE rc = MV_VersionSplit(0, version, &l1, &m1, &n1, nullptr);
  if (rc) return rc;
  if ((rc = MV_VersionSplit(0, LS_VERSION, &l2, &m2, &n2, nullptr))) return rc;
  *equal = (l1 == l2 && m1 == m2 && n1 == n2) ? MV_TRUE : MV_FALSE;
  return 0;
}

ERRCODE LsVersionAtleastCurrent(const char *version)
{
  S32 diff = 0;
  ERRCODE rc = MV_VersionCompare(0, version, LS_VERSION, &diff);
  if (rc) return rc;
  return diff > 0 ? LST_E_NEWVERSION : 0;
}

ERRCODE LST_FileVersionGet(const char *dataPath, U32, char *buffer, U32 size)
{
  if (!dataPath) return logged(LST_E_FILE, "LST_FileVersionGet: Data File NULL");
  LsFileHandle *h = nullptr;
  ERRCODE rc = LsFileOpen(dataPath, &h, KeyCmpProc);
  if (!rc) {
    if (lseek(h->fd, 0, SEEK_SET) != 0 ||
        read(h->fd, &h->Header, sizeof h->Header) != (ssize_t)sizeof h->Header)
      rc = logged(LS_E_HEADERREAD, "LST_FileVersionGet: Header Read Error.");
    else if (buffer && size) {
      char v[sizeof h->Header.Version + 1];
      version_text(&h->Header, v);
      memset(buffer, 0, size);
      memcpy(buffer, v, size < sizeof v ? size : sizeof v);
    }
  }
  ERRCODE cr = h ? LsFileClose(&h) : 0;
  return rc ? rc : cr;
}

ERRCODE ScanAndLoadElements(LsFileHandle *h)
{
  if (!h || h->fd < 0) return LS_E_WRONGID;
  if (lseek(h->fd, 0, SEEK_SET) != 0 ||
      read(h->fd, &h->Header, sizeof h->Header) != (ssize_t)sizeof h->Header)
    return logged(LS_E_HEADERREAD, "ScanAndLoadElements: Header Read Error.");
  if (LsGet32(h->Header.Magic) != LS_FILE_MAGIC)
    return logged(LS_E_FILEMAGIC, "ScanAndLoadElements: Not a data file.");
  char v[sizeof h->Header.Version + 1];
  version_text(&h->Header, v);
  MVBOOL equal = MV_FALSE;
  ERRCODE rc = LsVersionEqual(v, &equal);
  if (rc) return logged(rc, "ScanAndLoadElements: LST version not current enough.");
  if (!equal) return logged(LsVersionAtleastCurrent(v) ? LST_E_NEWVERSION : LST_E_OLDVERSION, "");
  if (LsGet32(h->Header.Stamp) != LS_STAMP_VALID)
    return logged(LS_E_STALE, "ScanAndLoadElements: Invalid Header.");
  return ls_WalkCells(h, LsGet32(h->Header.HeaderSize), nullptr, nullptr, "ScanAndLoadElements");
}

/* ---- repair ---- */

namespace {
LsRepairStats gRepairs = {0, 0};

ERRCODE visit_end(LsFileHandle *, const CellHeader *cell, U32 offset, void *ctx, int *)
{
  *(U32 *)ctx = offset + CellCapacity(cell);
  return 0;
}

/* After a walk of the cells failed: 1 with *at when the failure is a last
** cell that never reached the file whole (a header cut short, a cell
** reaching past the end, or nothing but zeros to the end), which is cut
** off at *at; 0 for damage that cutting would not mend. */
int torn_tail(LsFileHandle *h, U32 *at)
{
  U32 end = LsGet32(h->Header.HeaderSize);
  ls_WalkCells(h, end, visit_end, &end, "LST_Validate");
  struct stat st;
  if (fstat(h->fd, &st) != 0 || (unsigned long long)st.st_size <= end) return 0;
  U32 size = (U32)st.st_size;
  CellHeader cell;
  ssize_t n = LsFileRead(h, &cell, sizeof cell, end);
  if (n < 0) return 0;
  int torn = n < (ssize_t)sizeof cell ||
             (CellMagic(&cell) == LS_CELL_MAGIC && CellDiskAdd(&cell) == end && CellCapacity(&cell) >= LS_CELL_SIZE &&
              (unsigned long long)end + CellCapacity(&cell) > size);
  if (!torn) {
    torn = 1;
    U8 block[4096];
    for (U32 off = end; torn && off < size;) {
      U32 want = size - off < sizeof block ? size - off : (U32)sizeof block;
      ssize_t got = LsFileRead(h, block, want, off);
      if (got <= 0) return 0;
      for (ssize_t i = 0; i < got && torn; i++) torn = block[i] == 0;
      off += (U32)got;
    }
  }
  *at = end;
  return torn;
}

/* Every reference of an index names a cell whose header on disk is the
** reference itself; the free-cell index keeps the header the cell had in
** use, so there the cell on disk must be free, of the same place and size. */
struct RefCheck {
  LsFileHandle *h;
  int freeCells;
};

ERRCODE visit_reference(const U8 *, U32, const U8 *data, U32 dataSize, void *ctx)
{
  if (dataSize != LS_REF_SIZE) return 0;
  const RefCheck *c = (const RefCheck *)ctx;
  CellHeader disk;
  const CellHeader *ref = (const CellHeader *)data;
  if (LsFileRead(c->h, &disk, sizeof disk, CellDiskAdd(ref)) != (ssize_t)sizeof disk) return LS_E_STALE;
  if (!c->freeCells) return memcmp(&disk, ref, sizeof disk) == 0 ? 0 : LS_E_STALE;
  int same = CellMagic(&disk) == LS_CELL_MAGIC && disk.Free == 1 && CellDiskAdd(&disk) == CellDiskAdd(ref) &&
             CellCapacity(&disk) == CellCapacity(ref);
  return same ? 0 : LS_E_STALE;
}

/* 0 when the reserved, master and named indexes pass their check and
** every reference in them holds; NDX_E_DAMAGED or LS_E_STALE else. */
ERRCODE indexes_check(HNDXFILE nx, LsFileHandle *h)
{
  ERRCODE rc = VRX_NdxCheck(nx, NDX_RESERVED, nullptr, nullptr, nullptr);
  if (!rc) rc = VRX_NdxCheck(nx, LS_MASTER_INDEX, nullptr, nullptr, nullptr);
  for (U32 i = 0; !rc && i < LS_NAMED_INDEXES; i++) {
    U16 number = 0;
    rc = IndexGet(nx, LsIndexTable[i].code, &number);
    if (rc == LS_E_NOINDEX) rc = NDX_E_DAMAGED;
    RefCheck c = {h, LsIndexTable[i].code == LSFREECELL};
    if (!rc) rc = VRX_NdxCheck(nx, number, h ? visit_reference : nullptr, &c, nullptr);
  }
  if (rc == NDX_E_READ || rc == NDX_E_HDRNOTFOUND || rc == NDX_E_NOINDEX) rc = NDX_E_DAMAGED;
  return rc;
}
}  // namespace

void LsRepairStatsGet(LsRepairStats *out)
{
  if (out) *out = gRepairs;
}

ERRCODE LST_Validate(const char *dataPath, const char *indexPath, U32 flags)
{
  if (flags & LST_FLAGS_CACHE) return logged(LS_E_CACHE, "LST_Validate: Cache can't be on");
  ERRCODE rc = 0;
  LsFileHandle *h = nullptr;
  if (dataPath) {
    rc = LsFileOpen(dataPath, &h, KeyCmpProc);
    if (!rc) rc = ScanAndLoadElements(h);
    U32 at = 0;
    if ((rc == LS_E_WALKREAD || rc == LS_E_CELLMAGIC) && torn_tail(h, &at)) {
      /* the torn cell belongs to a call that never returned */
      if (ftruncate(h->fd, (off_t)at) != 0) return logged(LS_E_WALKREAD, "LST_Validate: cut");
      LsPageCacheFileWritten(h->fd, 0, 0xFFFFFFFFu);
      gRepairs.tailsCut++;
      logged(rc, "LST_Validate: a torn last cell was cut off");
      rc = ScanAndLoadElements(h);
    }
  }
  if (!rc && !indexPath) rc = LS_E_WRONGID;
  U32 size = 0;
  if (!rc && ls_FileSizeGet(indexPath, &size)) rc = LST_E_FILE;
  HNDXFILE nx = nullptr;
  if (!rc && (rc = VRX_NdxFileOpen(&nx, flags, indexPath, 5, 15))) logged(rc, "LST_Validate: VRX_NdxFileOpen");
  ERRCODE damage = 0;
  if (!rc) {
    damage = indexes_check(nx, h);
    if (damage != NDX_E_DAMAGED && damage != LS_E_STALE) rc = damage, damage = 0;
    ERRCODE cr = VRX_NdxFileClose(&nx, (flags >> 24) & 0x7F);
    if (!rc && !damage) rc = cr;
  }
  ERRCODE hr = h ? LsFileClose(&h) : 0;
  if (!rc) rc = hr;
  if (!rc && damage && dataPath) {
    /* a damaged index is built again from the data file */
    logged(damage, "LST_Validate: the index file is damaged and is rebuilt");
    gRepairs.indexRebuilds++;
    rc = IndexFileRebuild(dataPath, indexPath, flags, nullptr);
    if (rc == LS_E_CHECKSUM || rc == LS_E_SHORTREAD || rc == LS_E_STALE) rc = 0;
  } else if (!rc && damage) {
    rc = damage;
  }
  return rc;
}

ERRCODE LST_FileStampValid(BaseAccess *s)
{
  if (!s) return 0;
  if (!s->UseLst) return logged(LST_E_NOTLOCAL, "LST_FileStampValid: Not Connected to LST.");
  if (!s->lsfh) return logged(LS_E_NOHANDLE, "LST_FileStampValid: no data file");
  if (s->lsfh->fd < 0) return logged(LS_E_WRONGID, "LST_FileStampValid: no descriptor");
  return LsFileHeaderUpdate(s->lsfh->fd, LS_STAMP_VALID);
}

/* ---- rebuild ---- */

namespace {
struct Rebuild {
  LSTPROGRESSFCT progress;
  U32 fileSize;
  ERRCODE damaged;     /* first cell whose record could not be read */
};

ERRCODE visit_rebuild(LsFileHandle *h, const CellHeader *cell, U32 offset, void *ctx, int *)
{
  Rebuild *r = (Rebuild *)ctx;
  U16 kind = 0;
  LST_KeyGet(cell->Key, &kind, nullptr);
  if (r->progress) {
    U32 percent = r->fileSize ? (U32)((uint64_t)offset * 100 / r->fileSize) : 100;
    if (r->progress(0, 3, kind, percent)) return logged(LST_E_CANCELLED, "IndexFileRebuild: cancelled");
  }
  ERRCODE rc = RebuildLSTKey(h, cell, kind);
  /* a record that cannot be read is lost already: index every other one */
  if (rc == LS_E_CHECKSUM || rc == LS_E_SHORTREAD || rc == LS_E_STALE) {
    if (!r->damaged) r->damaged = rc;
    return 0;
  }
  return rc;
}
}  // namespace

ERRCODE IndexFileRebuild(const char *dataPath, const char *indexPath, U32 flags, LSTPROGRESSFCT progress)
{
  if (flags & LST_FLAGS_CACHE) return logged(LS_E_CACHE, "IndexFileRebuild: Cache can't be on");
  U32 size = 0;
  if (ls_FileSizeGet(dataPath, &size)) return logged(LST_E_FILE, "IndexFileRebuild: FileSizeGet");
  LsFileHandle *h = nullptr;
  ERRCODE rc = LsFileOpen(dataPath, &h, KeyCmpProc);
  if (!rc && flags != 1) rc = ScanAndLoadElements(h);
  /* the new index file is built beside the old one and renamed over it */
  std::string tmp;
  if (!rc) rc = ls_TempBeside(indexPath, ".OfflineIndex", &tmp);
  HNDXFILE nx = nullptr;
  if (!rc) rc = LsIndexFileCreate(tmp.c_str(), 0);
  if (!rc && (rc = VRX_NdxFileOpen(&nx, 0, tmp.c_str(), 5, 15))) logged(rc, "IndexFileRebuild: VRX_NdxFileOpen");
  /* nothing reads the new file before the rename: its nodes are written
  ** in runs, not one by one */
  if (!rc) VRX_NdxBulkSet(nx, 1);
  Rebuild r = {progress, size, 0};
  if (!rc) {
    LsFreeCellHandlingInit(h, nx);
    if (progress) progress(0, 1, 0, 0);
    if (lseek(h->fd, 0, SEEK_SET) != 0) rc = logged(LS_E_WALKSEEK, "IndexFileRebuild: lseek");
    else if (read(h->fd, &h->Header, sizeof h->Header) != (ssize_t)sizeof h->Header)
      rc = logged(LS_E_HEADERREAD, "IndexFileRebuild: Header Read Error.");
    if (!rc) rc = ls_WalkCells(h, LsGet32(h->Header.HeaderSize), visit_rebuild, &r, "IndexFileRebuild");
    if (!rc && progress) progress(0, 2, 0, 100);
    if (!rc) rc = r.damaged;
  }
  if (nx) {
    ERRCODE br = VRX_NdxBulkSet(nx, 0);
    if (br) logged(br, "IndexFileRebuild: node writes");
    if (!rc) rc = br;
    ERRCODE cr = VRX_NdxFileClose(&nx, (flags >> 24) & 0x7F);
    if (cr) logged(cr, "IndexFileRebuild: VRX_NdxFileClose");
    if (!rc) rc = cr;
  }
  ERRCODE dr = 0;
  if (h) {
    h->FreeCellNdx = nullptr;
    dr = LsFileClose(&h);
  }
  /* damaged cells were skipped: the new file indexes every readable one */
  int usable = rc == 0 || rc == LS_E_CHECKSUM || rc == LS_E_SHORTREAD || rc == LS_E_STALE;
  if (!tmp.empty()) {
    if (usable && rename(tmp.c_str(), indexPath) != 0) rc = logged(LST_E_FILE, "IndexFileRebuild: rename");
    if (!usable || rc == LST_E_FILE) unlink(tmp.c_str());
  }
  return rc ? rc : dr;
}

ERRCODE ls_TempBeside(const char *path, const char *stem, std::string *out)
{
  if (!path) return LST_E_FILE;
  std::string p(path);
  size_t slash = p.rfind('/');
  std::string dir = slash == std::string::npos ? "." : p.substr(0, slash ? slash : 1);
  std::string name = dir + "/" + stem + ".XXXXXX";
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back(0);
  int fd = mkstemp(buf.data());
  if (fd < 0) return logged(LST_E_FILE, "ls_TempBeside: mkstemp");
  close(fd);
  *out = buf.data();
  return 0;
}

ERRCODE LST_IndexFileRebuild(BaseAccess *s, U32 flags, const char *dataPath, const char *indexPath,
                             LSTPROGRESSFCT progress)
{
  if (flags & LST_FLAGS_CACHE) return logged(LS_E_CACHE, "LST_IndexFileRebuild: Cache can't be on");
  int connected = s && s->UseLst;
  if (connected && s->nxfh) {
    VRX_NdxFileClose(&s->nxfh, (flags >> 24) & 0x7F);
    if (s->lsfh) s->lsfh->FreeCellNdx = nullptr;
  }
  ERRCODE rc = IndexFileRebuild(dataPath, indexPath, flags, progress);
  /* a rebuild that skipped damaged cells still gives a usable index file */
  if (connected && (rc == 0 || rc == LS_E_CHECKSUM || rc == LS_E_SHORTREAD || rc == LS_E_STALE)) {
    ERRCODE orc = VRX_NdxFileOpen(&s->nxfh, 0, indexPath, 20, 150);
    if (orc) return logged(orc, "LST_IndexFileRebuild: VRX_NdxFileOpen");
    if (s->lsfh) LsFreeCellHandlingInit(s->lsfh, s->nxfh);
  }
  return rc;
}
