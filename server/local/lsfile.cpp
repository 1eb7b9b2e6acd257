/* Data file: header, creation, the handle, cell keys and field access. */
#include "lsdata.h"
#include "lsjournal.h"
#include "lspage.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "morvane/errlog.h"

U32 LsGet32(const U8 *p)
{
  return ((U32)p[0] << 24) | ((U32)p[1] << 16) | ((U32)p[2] << 8) | p[3];
}
U16 LsGet16(const U8 *p) { return (U16)((p[0] << 8) | p[1]); }
void LsPut32(U8 *p, U32 v)
{
  p[0] = (U8)(v >> 24); p[1] = (U8)(v >> 16); p[2] = (U8)(v >> 8); p[3] = (U8)v;
}
void LsPut16(U8 *p, U16 v) { p[0] = (U8)(v >> 8); p[1] = (U8)v; }

/* Eight bytes a step: every byte has the same mask. */
static const uint64_t kScrambleWord = 0x0101010101010101ull * LS_SCRAMBLE;

void LsScrambleCopy(void *to, const void *from, U32 size)
{
  U8 *t = (U8 *)to;
  const U8 *f = (const U8 *)from;
  U32 i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    memcpy(&w, f + i, 8);
    w ^= kScrambleWord;
    memcpy(t + i, &w, 8);
  }
  for (; i < size; i++) t[i] = (U8)(f[i] ^ LS_SCRAMBLE);
}

void LsScramble(void *data, U32 size)
{
  LsScrambleCopy(data, data, size);
}

void LST_KeySet(U8 *key, U16 kind, U32 streamId)
{
  memset(key, 0, 10);
  LsPut16(key, kind);
  if (kind == LSTKEY_STREAM) LsPut32(key + 4, streamId);
}

void LST_KeyGet(const U8 *key, U16 *kind, U32 *streamId)
{
  U16 k = LsGet16(key);
  if (kind) *kind = k;
  if (streamId && k == LSTKEY_STREAM) *streamId = LsGet32(key + 4);
}

S32 KeyCmpProc(const void *a, const void *b)
{
  U16 ka = 0, kb = 0;
  U32 sa = 0, sb = 0;
  LST_KeyGet((const U8 *)a, &ka, &sa);
  LST_KeyGet((const U8 *)b, &kb, &sb);
  if (ka != kb) return ka < kb ? -1 : 1;
  if (ka == LSTKEY_STREAM && sa != sb) return sa < sb ? -1 : 1;
  return 0;
}

void FreeCellRefKeySet(U8 *key, const CellHeader *ref)
{
  U32 cap = CellCapacity(ref);
  LsPut16(key, (U16)(cap & 0xFFFF));
  LsPut16(key + 2, (U16)(cap >> 16));
  memcpy(key + 4, ref->DiskAdd, 4);
}

S32 cmp_CellHeaderDiskAdd(const void *a, const void *b, U32)
{
  U32 x = CellDiskAdd((const CellHeader *)a), y = CellDiskAdd((const CellHeader *)b);
  return x < y ? -1 : x > y ? 1 : 0;
}

static void header_build(LsFileHeader *hd, U32 stamp)
{
  memset(hd, 0, sizeof *hd);
  strcpy(hd->Text, LS_FILE_TEXT);
  LsPut32(hd->Magic, LS_FILE_MAGIC);
  LsPut32(hd->HeaderSize, LS_HEADER_SIZE);
  LsPut32(hd->Stamp, stamp);
  strcpy(hd->Version, LS_VERSION);
}

ERRCODE LsFileHeaderUpdate(int fd, U32 stamp)
{
  if (lseek(fd, 0, SEEK_SET) != 0) return LS_E_SEEK;
  LsFileHeader hd;
  header_build(&hd, stamp);
  ssize_t put = write(fd, &hd, sizeof hd);
  LsPageCacheFileWritten(fd, 0, sizeof hd);
  if (put != (ssize_t)sizeof hd) {
    WriteErrLog(LST_LOG, LS_E_HEADERWRITE, "LsFileHeaderUpdate: Header Write Error.");
    return LS_E_HEADERWRITE;
  }
  return 0;
}

ERRCODE LsDataFileCreate(const char *path)
{
  int fd = path ? open(path, O_RDWR | O_CREAT | O_TRUNC, 0600) : -1;
  if (fd < 0) {
    int e = path ? errno : ENOENT;
    ERRCODE rc = e == ENOENT ? LS_E_CREATENOENT : e == EACCES ? LS_E_CREATEACCES
               : e == EINVAL ? LS_E_CREATEINVAL : e == EMFILE ? LS_E_CREATEMFILE : LS_E_CREATE;
    WriteErrLog(LST_LOG, rc, "LsDataFileCreate: open");
    return rc;
  }
  /* an existing file was emptied: nothing cached of it holds, and no
  ** journal of an older store may be played back over it */
  LsPageCacheFileWritten(fd, 0, 0xFFFFFFFFu);
  unlink((std::string(path) + LS_JOURNAL_SUFFIX).c_str());
  ERRCODE rc = LsFileHeaderUpdate(fd, 0);
  if (close(fd) != 0 && !rc) rc = LS_E_CLOSE;
  return rc;
}

ERRCODE LsFileOpen(const char *path, LsFileHandle **handle, LSKEYCMPFCT)
{
  if (!handle) return LS_E_NOHANDLE;
  *handle = (LsFileHandle *)calloc(1, sizeof(LsFileHandle));
  if (!*handle) {
    WriteErrLog(LST_LOG, LST_E_NOMEM, "LsFileOpen: malloc");
    return LST_E_NOMEM;
  }
  (*handle)->Magic = LS_HANDLE_MAGIC;
  (*handle)->FreeCellNdx = nullptr;
  /* a call that a crash interrupted is undone before anything is read */
  ERRCODE jr = LsJournalRecover(path, nullptr);
  if (jr) {
    (*handle)->fd = -1;
    return jr;
  }
  (*handle)->Path = path ? strdup(path) : nullptr;
  (*handle)->fd = path ? open(path, O_RDWR) : -1;
  if ((*handle)->fd < 0) {
    (*handle)->fd = -1;
    WriteErrLog(LST_LOG, LS_E_OPEN, "LsFileOpen: open");
    return LS_E_OPEN;
  }
  LsPageCacheAttach(*handle);
  return 0;
}

ERRCODE LsFileClose(LsFileHandle **handle)
{
  if (!handle || !*handle) {
    WriteErrLog(LST_LOG, LS_E_NOHANDLE, "LsFileClose: no handle");
    return LS_E_NOHANDLE;
  }
  /* bytes held by bulk writing reach the file before it closes */
  ERRCODE rc = LsPageCacheFlush(*handle);
  if (rc) WriteErrLog(LST_LOG, rc, "LsFileClose: bulk pages");
  LsJournalDetachData(*handle);
  LsPageCacheDetach(*handle);
  if ((*handle)->fd != -1 && close((*handle)->fd) != 0 && !rc) {
    rc = LS_E_CLOSE;
    WriteErrLog(LST_LOG, rc, "LsFileClose: close");
  }
  free((*handle)->Path);
  free(*handle);
  *handle = nullptr;
  return rc;
}

ERRCODE LsFreeCellHandlingInit(LsFileHandle *handle, HNDXFILE indexFile)
{
  if (!handle) return LS_E_NOHANDLE;
  handle->FreeCellNdx = indexFile;
  return LsJournalAttach(handle, indexFile);
}

ERRCODE LsFlush(LsFileHandle *) { return 0; }
