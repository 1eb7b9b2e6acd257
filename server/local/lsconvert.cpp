/* Conversion of data files of older format versions to the current one.
** The file before A.02.56 is rewritten into a new file made with mkstemp
** beside it and renamed over it, so a failure leaves the old file whole. */
#include "lstvalid.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "morvane/errlog.h"
#include "morvane/version.h"

static ERRCODE set_valid_current(const char *dataPath)
{
  int fd = open(dataPath, O_RDWR);
  if (fd < 0) return LS_E_OPEN;
  ERRCODE rc = LsFileHeaderUpdate(fd, LS_STAMP_VALID);
  if (close(fd) != 0 && !rc) rc = LS_E_CLOSE;
  return rc;
}

ERRCODE LST_ConvertToA351(const char *dataPath, const char *indexPath, U32 flags, LSTPROGRESSFCT progress)
{
  if (!dataPath || !indexPath) return LST_E_FILE;
  if (flags & LST_FLAGS_CACHE) return LS_E_CACHE;
  ERRCODE rc = IndexFileRebuild(dataPath, indexPath, 1, progress);
  if (rc) return rc;
  return set_valid_current(dataPath);
}

ERRCODE LST_ConvertToA350(const char *dataPath, const char *indexPath, U32 flags, LSTPROGRESSFCT progress)
{
  return LST_ConvertToA351(dataPath, indexPath, flags, progress);
}

ERRCODE LST_ConvertToCurrent(const char *dataPath, const char *indexPath, U32 flags, LSTPROGRESSFCT progress)
{
  if (!dataPath || !indexPath) return LST_E_FILE;
  char version[137];
  ERRCODE rc = LST_FileVersionGet(dataPath, 0, version, sizeof version);
  if (rc) return rc;
  version[sizeof version - 1] = 0;
  S32 diff = 0;
  if ((rc = MV_VersionCompare(0, version, LS_VERSION, &diff))) return rc;
  if (diff > 0) return LST_E_NEWVERSION;
  S32 before = 0;
  if ((rc = MV_VersionCompare(0, version, LST_VERSION_A256, &before))) return rc;
  if (before < 0 && (rc = LST_ConvertToA256(dataPath, indexPath, 0, progress))) return rc;
  (void)flags;
  return LST_ConvertToA351(dataPath, indexPath, 0, progress);
}

namespace {
/* The first two in-use cells of kind 2: owner and host name, bare. */
struct OldMisc {
  U32 count;
  CellHeader cell[2];
};

ERRCODE find_old_misc(LsFileHandle *, const CellHeader *cell, U32, void *ctx, int *stop)
{
  OldMisc *m = (OldMisc *)ctx;
  if (CellKind(cell) != LSTKEY_MISCDATA || cell->Free) return 0;
  m->cell[m->count++] = *cell;
  if (m->count == 2) *stop = 1;
  return 0;
}

struct Relocate {
  U32 shift;           /* new offset - old offset */
  const OldMisc *misc;
};

/* Gives each copied cell its new offset; the two bare cells become free. */
ERRCODE relocate(LsFileHandle *h, const CellHeader *cell, U32 offset, void *ctx, int *)
{
  Relocate *r = (Relocate *)ctx;
  CellHeader c = *cell;
  U32 oldOffset = offset - r->shift;
  for (U32 i = 0; i < r->misc->count; i++) {
    if (CellDiskAdd(&r->misc->cell[i]) == oldOffset) {
      LsPut32(c.DataSize, 0);
      c.Free = 1;
      memset(c.Key, 0xFF, sizeof c.Key);
    }
  }
  LsPut32(c.DiskAdd, offset);
  if (lseek(h->fd, (off_t)offset, SEEK_SET) != (off_t)offset) return LS_E_WALKSEEK;
  if (write(h->fd, &c, sizeof c) != (ssize_t)sizeof c) return LS_E_SHORTWRITE;
  return 0;
}

ERRCODE copy_cells(int from, U32 start, int to)
{
  if (lseek(from, (off_t)start, SEEK_SET) != (off_t)start) return LS_E_WALKSEEK;
  if (lseek(to, LS_HEADER_SIZE, SEEK_SET) != (off_t)LS_HEADER_SIZE) return LS_E_WALKSEEK;
  char block[1024];
  for (;;) {
    ssize_t n = read(from, block, sizeof block);
    if (n < 0) return LS_E_WALKREAD;
    if (n == 0) return 0;
    if (write(to, block, (size_t)n) != n) return LS_E_SHORTWRITE;
  }
}

}  // namespace

ERRCODE LST_ConvertToA256(const char *dataPath, const char *indexPath, U32 flags, LSTPROGRESSFCT progress)
{
  if (flags & LST_FLAGS_CACHE) return LS_E_CACHE;
  if (!dataPath || !indexPath) return LST_E_FILE;
  LsFileHandle *old = nullptr;
  ERRCODE rc = LsFileOpen(dataPath, &old, KeyCmpProc);
  if (rc) { if (old) LsFileClose(&old); return rc; }

  /* owner and host name: the first two cells of kind 2, read as bare values */
  U8 head[43];
  OldMisc misc = {0, {}};
  OVIAPI_xItemId owner;
  char host[LST_HOST_SIZE];
  memset(host, 0, sizeof host);
  if (lseek(old->fd, 0, SEEK_SET) != 0 || read(old->fd, head, sizeof head) != (ssize_t)sizeof head)
    rc = LS_E_HEADERREAD;
  U32 oldHeaderSize = LsGet32(head + 36);
  if (!rc) rc = ls_WalkCells(old, oldHeaderSize, find_old_misc, &misc, "LST_ConvertToA256");
  if (!rc && misc.count < 2) rc = LS_E_CELLMAGIC;
  if (!rc) rc = LsEleReadByAddr(old, &misc.cell[0], 0, sizeof owner, &owner);
  if (!rc) rc = LsEleReadByAddr(old, &misc.cell[1], 0, sizeof host, host);
  host[sizeof host - 1] = 0;

  /* the new file beside the old one */
  std::string tmp;
  int fd = -1;
  if (!rc) rc = ls_TempBeside(dataPath, ".OfflineData", &tmp);
  if (!rc) {
    fd = open(tmp.c_str(), O_RDWR);
    if (fd < 0) rc = LST_E_FILE;
  }
  if (!rc) rc = LsFileHeaderUpdate(fd, 0);
  if (!rc) rc = copy_cells(old->fd, oldHeaderSize, fd);
  LsFileClose(&old);
  if (!rc) {
    LsFileHandle walk = {LS_HANDLE_MAGIC, 0, {}, fd, nullptr, nullptr, nullptr, nullptr};
    Relocate r = {LS_HEADER_SIZE - oldHeaderSize, &misc};
    rc = ls_WalkCells(&walk, LS_HEADER_SIZE, relocate, &r, "LST_ConvertToA256", LS_WALK_ANY_DISKADD);
  }
  if (!rc && fsync(fd) != 0) rc = LS_E_SHORTWRITE;
  if (fd >= 0 && close(fd) != 0 && !rc) rc = LS_E_CLOSE;
  if (!rc && rename(tmp.c_str(), dataPath) != 0) rc = LST_E_FILE;
  if (rc) {
    if (!tmp.empty()) unlink(tmp.c_str());
    return rc;
  }

  /* new index file, then owner and host name in the current layout */
  if ((rc = IndexFileRebuild(dataPath, indexPath, 1, progress))) return rc;
  LsFileHandle *h = nullptr;
  HNDXFILE nx = nullptr;
  rc = LsFileOpen(dataPath, &h, KeyCmpProc);
  if (!rc) rc = VRX_NdxFileOpen(&nx, 0, indexPath, 5, 15);
  if (!rc) {
    LsFreeCellHandlingInit(h, nx);
    rc = VRX_NdxOpen(nx, 2);
  }
  if (!rc) rc = LsWriteMiscData(h, LST_MISC_OWNER, &owner, sizeof owner);
  if (!rc) rc = LsWriteMiscData(h, LST_MISC_HOST, host, sizeof host);
  if (!rc) rc = LsFileHeaderUpdate(h->fd, LS_STAMP_VALID);
  if (nx) {
    ERRCODE cr = VRX_NdxFileClose(&nx, 0);
    if (!rc) rc = cr;
  }
  if (h) {
    h->FreeCellNdx = nullptr;
    ERRCODE cr = LsFileClose(&h);
    if (!rc) rc = cr;
  }
  return rc;
}
