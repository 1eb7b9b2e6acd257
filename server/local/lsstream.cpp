/* Streams (long texts in one cell each, keyed by their stream id) and the
** local time stamp. */
#include "lststore.h"
#include "lsjournal.h"
#include "baseaccess.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "morvane/errlog.h"
#include "morvane/mvdate.h"

static ERRCODE logged(ERRCODE rc, const char *text)
{
  WriteErrLog(LST_LOG, rc, text);
  return rc;
}

/* Finds the stream's entry and checks that it is the stream's cell. */
static ERRCODE stream_find(BaseAccess *s, U32 id, CellHeader *ref, U32 *found, const char *who)
{
  U16 number = 0;
  ERRCODE rc = IndexGet(s->nxfh, NDX_STREAM_KEY, &number);
  if (!rc) rc = VRX_NdxOpen(s->nxfh, number);
  if (rc) return logged(rc, who);
  U8 key[4];
  StreamKeySet(key, id);
  U32 atEnd = 0;
  if ((rc = VRX_NdxGet(s->nxfh, key, ref, sizeof *ref, found, &atEnd))) return logged(rc, who);
  if (!*found) return 0;
  U16 kind = 0;
  U32 stored = 0;
  LST_KeyGet(ref->Key, &kind, &stored);
  if (kind != LSTKEY_STREAM || stored != id || CellDataSize(ref) >= LST_STREAM_MAX + 1)
    return logged(LS_E_WRONGID, "LST_Stream: Wrong type");
  return 0;
}

static ERRCODE stream_read(BaseAccess *s, const CellHeader *ref, char **text)
{
  U32 size = CellDataSize(ref);
  *text = (char *)malloc(size ? size : 1);
  if (!*text) return logged(LST_E_NOMEM, "LST_Stream: malloc");
  ERRCODE rc = LsEleReadByAddr(s->lsfh, ref, 0, size, *text);
  if (rc) { free(*text); *text = nullptr; return logged(rc, "LST_Stream: LsEleReadByAddr"); }
  return 0;
}

ERRCODE LST_StreamAddOrUpdate(BaseAccess *s, U32 mode, const U32 *streamId, const char *text)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return logged(LST_E_NOTLOCAL, "LST_StreamAddOrUpdate");
    if (mode > LST_MODE_ADD) return LST_E_BADARG;
    if (!streamId || !text) return LST_E_BADARG;
    size_t len = strlen(text) + 1;
    if (len >= LST_STREAM_MAX + 1) return logged(LS_E_WRONGID, "LST_StreamAddOrUpdate: overflow");
    CellHeader ref, newRef;
    U32 found = 0;
    ERRCODE rc = stream_find(s, *streamId, &ref, &found, "LST_StreamAddOrUpdate: lookup");
    if (rc) return rc;
    U8 cellKey[10];
    LST_KeySet(cellKey, LSTKEY_STREAM, *streamId);
    if (!found) {
      if (mode == LST_MODE_REPLACE) return LST_E_ATTENDABSENT;
      if ((rc = LsEleAddTo(s->lsfh, cellKey, (void *)text, (U32)len, &newRef)))
        return logged(rc, "LST_StreamAddOrUpdate: LsEleAddTo");
      return StreamKeysUpdate(s->nxfh, nullptr, nullptr, streamId, &newRef);
    }
    if (mode == LST_MODE_ADD) return LST_E_STREAMABSENT;
    char *old = nullptr;
    if ((rc = stream_read(s, &ref, &old))) return rc;
    if (CellDataSize(&ref) != len || memcmp(old, text, len) != 0) {
      if ((rc = LsEleDelete(s->lsfh, ref.Key, &ref))) logged(rc, "LST_StreamAddOrUpdate: LsEleDelete");
      else if ((rc = LsEleAddTo(s->lsfh, cellKey, (void *)text, (U32)len, &newRef)))
        logged(rc, "LST_StreamAddOrUpdate: LsEleAddTo");
      else rc = StreamKeysUpdate(s->nxfh, streamId, &ref, streamId, &newRef);
    }
    free(old);
    return rc;
  });
}

ERRCODE LST_StreamCopy(BaseAccess *s, U32 reserved, const U32 *sourceId, U32 *newId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return LST_E_NOTLOCAL;
    if (reserved) return LST_E_BADARG;
    if (!sourceId || !newId) return LST_E_STREAMABSENT;
    CellHeader ref;
    U32 found = 0;
    ERRCODE rc = stream_find(s, *sourceId, &ref, &found, "LST_StreamCopy: lookup");
    if (rc) return rc;
    if (!found) return LST_E_STREAMABSENT;
    char *text = nullptr;
    if ((rc = stream_read(s, &ref, &text))) return rc;
    if (CellDataSize(&ref) == 0 || text[CellDataSize(&ref) - 1] != 0) {
      free(text);
      return logged(LS_E_WRONGID, "LST_StreamCopy: not a text");
    }
    rc = LST_StreamIdFreeGet(s, newId);
    if (!rc) rc = LST_StreamAddOrUpdate(s, LST_MODE_ADD, newId, text);
    free(text);
    return rc;
  });
}

ERRCODE LST_StreamDel(BaseAccess *s, U32, U32 streamId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->nxfh) return LST_E_NOTLOCAL;
    CellHeader ref;
    U32 found = 0;
    ERRCODE rc = stream_find(s, streamId, &ref, &found, "LST_StreamDel: lookup");
    if (rc) return rc;
    if (!found) return LST_E_STREAMABSENT;
    if ((rc = LsEleDelete(s->lsfh, ref.Key, &ref))) return logged(rc, "LST_StreamDel: LsEleDelete");
    return StreamKeysUpdate(s->nxfh, &streamId, &ref, nullptr, nullptr);
  });
}

ERRCODE LST_StreamGet(BaseAccess *s, U32 streamId, char *buffer, U32 size, U32 *length)
{
  if (!s || !s->UseLst) return LST_E_NOTLOCAL;
  CellHeader ref;
  U32 found = 0;
  ERRCODE rc = stream_find(s, streamId, &ref, &found, "LST_StreamGet: lookup");
  if (rc) return rc;
  if (!found) return LST_E_STREAMABSENT;
  char *text = nullptr;
  if ((rc = stream_read(s, &ref, &text))) return rc;
  U32 n = CellDataSize(&ref);
  if (length) *length = n ? n - 1 : 0;
  if (buffer && size) {
    U32 copy = n < size ? n : size;
    memcpy(buffer, text, copy);
    buffer[copy ? copy - 1 : 0] = 0;
  }
  free(text);
  return 0;
}

/* ---- time stamp ---- */

U32 LsTimeStampFrom(long long unixSeconds)
{
  time_t t = (time_t)unixSeconds;
  struct tm tmv;
  if (!gmtime_r(&t, &tmv)) return 0;
  int year = tmv.tm_year + 1900;
  if (year < 1992 || year > 2060) return 0;
  U32 days = (U32)tmv.tm_yday;
  for (int y = 1991; y < year; y++) {
    int leap = 0;
    MV_DateLeapYear((U16)y, &leap);
    days += leap ? 366 : 365;
  }
  return (U32)tmv.tm_sec + 60u * (U32)tmv.tm_min + 3600u * (U32)tmv.tm_hour + 86400u * days;
}

U32 TimeInSeconds(void)
{
  time_t now = time(nullptr);
  if (now == (time_t)-1) return 0;
  return LsTimeStampFrom((long long)now);
}

ERRCODE LST_TimeStampGetCurrent(BaseAccess *, U32, U32 *stamp)
{
  if (stamp) *stamp = TimeInSeconds();
  return 0;
}

ERRCODE LST_SetTZEnvVar(void) { return 0; }
