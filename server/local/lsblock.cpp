/* Batch read of many cells in blocks of neighbours, and free stream ids. */
#include "lsdata.h"
#include "lstkeys.h"
#include "baseaccess.h"
#include "lspage.h"
#include "lsthelp.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "morvane/errlog.h"

ERRCODE LsEleBlockReadByAddresses(LsFileHandle *h, HLIST list, U32 mode, U32 recordSize,
                                  LSBLOCKVISITFCT visit, U32, void *context, U32 *more,
                                  U32 *saved)
{
  if (more) *more = 0;
  if (saved) *saved = 0;
  if (!context) return 1;
  if (!h || h->fd < 0) return LS_E_NOHANDLE;
  U32 cell = recordSize + LS_CELL_SIZE;
  if (cell > LS_BLOCK_SIZE) return LS_E_TOOBIG;
  U8 *buf = (U8 *)malloc(LS_BLOCK_SIZE);
  if (!buf) {
    WriteErrLog(LST_LOG, LST_E_NOMEM, "LsEleBlockReadByAddresses: malloc");
    return LST_E_NOMEM;
  }
  ERRCODE rc = 0;
  if (mode == 1) rc = MV_ListQuickSort(list, cmp_CellHeaderDiskAdd, nullptr);
  CellHeader ref;
  MV_LISTPOS on;   /* the position on ref */
  if (!rc) rc = mode == 1 ? MV_ListGetFirst(list, &ref, nullptr) : MV_ListGetNext(list, &ref, nullptr);
  MV_ListGetPosition(list, &on);
  int have = rc == 0;
  rc = (rc == MV_LIST_EEND) ? 0 : rc;
  U32 visited = 0, reads = 0;
  static const U32 kMaxBlock = LS_BLOCK_SIZE / LS_CELL_SIZE;
  CellHeader *block = (CellHeader *)malloc(kMaxBlock * sizeof(CellHeader));
  MV_LISTPOS *at = (MV_LISTPOS *)malloc(kMaxBlock * sizeof(MV_LISTPOS));
  if (!block || !at) { free(block); free(at); free(buf); return LST_E_NOMEM; }
  while (have && !rc) {
    /* one block: references at most 63488 bytes minus one cell after the
    ** first; the reference that does not fit is read ahead */
    U32 n = 0, first = CellDiskAdd(&ref);
    int ahead = 0;
    at[n] = on;
    block[n++] = ref;
    for (;;) {
      ERRCODE lr = MV_ListGetNext(list, &ref, nullptr);
      if (lr) { if (lr != MV_LIST_EEND) rc = lr; break; }
      MV_ListGetPosition(list, &on);
      U32 where = CellDiskAdd(&ref);
      if (where < first || where - first > LS_BLOCK_SIZE - cell || n == kMaxBlock) { ahead = 1; break; }
      at[n] = on;
      block[n++] = ref;
    }
    U32 length = CellDiskAdd(&block[n - 1]) - first + cell;
    reads++;
    ssize_t got = -1;
    got = LsFileRead(h, buf, length, first);
    for (U32 i = 0; got > 0 && i < n; i++) {
      U32 off = CellDiskAdd(&block[i]) - first + LS_CELL_SIZE;
      if (off + recordSize > (U32)got) break;
      LsScramble(buf + off, recordSize);
      visited++;
      if (visit && visit(buf + off, context)) {
        /* the batch is full: leave the enumeration on this reference so
        ** that the next call (mode 2) goes on with the one after it */
        MV_ListSetPosition(list, &at[i]);
        if (more) *more = (i + 1 < n) || ahead;
        have = 0;
        ahead = 0;
        break;
      }
    }
    if (!ahead) have = 0;
  }
  free(at);
  free(block);
  free(buf);
  if (saved) *saved = visited > reads ? visited - reads : 0;
  return rc;
}

ERRCODE LST_StreamIdFreeGet(BaseAccess *session, U32 *streamId)
{
  if (!session || !session->nxfh) return LST_E_NOTLOCAL;
  U16 number = 0;
  ERRCODE rc = IndexGet(session->nxfh, NDX_STREAM_KEY, &number);
  if (!rc) rc = VRX_NdxOpen(session->nxfh, number);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "LST_StreamIdFreeGet: stream index");
    return rc;
  }
  U32 id = ls_RandomNumber();
  if (id == 0) id = 1;
  for (;;) {
    U8 key[4];
    StreamKeySet(key, id);
    U32 exact = 0, atEnd = 0;
    rc = VRX_NdxGet(session->nxfh, key, nullptr, 0, &exact, &atEnd);
    if (rc) {
      WriteErrLog(LST_LOG, rc, "LST_StreamIdFreeGet: VRX_NdxGet");
      return rc;
    }
    if (!exact) break;
    id++;
    if (id == 0) id = 1;
  }
  *streamId = id;
  return 0;
}
