/* Record rules of the off-line event writes: resets, validity, the fields a
** write keeps, the rights to change an event or attendance, and the lookup
** of a comment stream. */
#include "lstevwrite.h"

#include <string.h>

#include "lsthelp.h"
#include "lsttwins.h"
#include "oviapi28.h"
#include "oviapi2.h"

/* ---- resets ---- */

void LST_EventReset(OVIAPI_Event *e, U32 mode)
{
  memset(&e->AttachedFile, 0, sizeof e->AttachedFile);
  OVIAPI_Event keep = *e;
  switch (mode) {
  case 1:
    memset(e, 0, sizeof *e);
    break;
  case 2: {
    char title[sizeof e->EventTitle];
    memset(title, 0, sizeof title);
    memcpy(title, keep.EventTitle, strnlen(keep.EventTitle, sizeof title - 1));
    memcpy(e->EventTitle, title, sizeof title);
    break;
  }
  case 3:
    memset(e, 0, sizeof *e);
    e->xEventId = keep.xEventId;
    e->xOwner = keep.xOwner;
    e->xCreator = keep.xCreator;
    e->TimeType = keep.TimeType;
    e->TimeZone = keep.TimeZone;
    break;
  case 4:
    memset(e, 0, sizeof *e);
    e->xEventId = keep.xEventId;
    e->xOwner = keep.xOwner;
    break;
  default:
    break;
  }
}

void LST_InstanceReset(OVIAPI_EventInstance *i, U32 mode)
{
  OVIAPI_EventInstance keep = *i;
  switch (mode) {
  case 1:
    memset(i, 0, sizeof *i);
    i->xEvInstId = keep.xEvInstId;
    i->StartTime = keep.StartTime;
    i->Duration = keep.Duration;
    break;
  case 2: case 5: case 6:
    i->hCmtAccess = 0;
    break;
  case 3:
    memset(i, 0, sizeof *i);
    i->xEvInstId = keep.xEvInstId;
    break;
  case 4:
    memset(i, 0, sizeof *i);
    break;
  default:
    break;
  }
}

void LST_AttendeeReset(OVIAPI_EventAttendance *a, U32 mode)
{
  OVIAPI_EventAttendance keep = *a;
  switch (mode) {
  case 1:
    memset(a, 0, sizeof *a);
    a->xEvInstAttId = keep.xEvInstAttId;
    a->StartTime = keep.StartTime;
    a->Duration = keep.Duration;
    break;
  case 2:
    a->Security = 0;
    /* fall through */
  case 5:
    ItemIdxSetNull(&a->Replacing);
    ItemIdxSetNull(&a->ReplacedBy);
    a->Flags = 0;
    a->OwnerNotify = 0;
    a->NotifyType = 1;
    a->Observer = a->AttRequired = a->Confirmed = a->Attending = 0;
    a->Released = a->Canceled = a->AllowConflicts = 0;
    a->TimeOk = 1;
    break;
  case 3:
    memset(a, 0, sizeof *a);
    a->xEvInstAttId = keep.xEvInstAttId;
    break;
  case 4:
    memset(a, 0, sizeof *a);
    break;
  default:
    break;
  }
}

/* ---- validity ---- */

int ls_ValidStr(const char *text, U32 size)
{
  return text && memchr(text, 0, size) ? 1 : 0;
}

ERRCODE ls_TimeRangeCheck(U32 start, U32 duration)
{
  if (start == 0) return LSE_STARTZERO;
  if ((unsigned long long)start + duration > 0xFFFFFFFFull) return LSE_OVERFLOW;
  return 0;
}

static int span_ok(U32 start, U32 duration)
{
  return start != 0 && duration != 0 && (unsigned long long)start + duration <= 0xFFFFFFFFull;
}

int LST_ValidEvent(const OVIAPI_Event *e, U32 mode)
{
  if (!e) return 0;
  if (mode == 1)
    return e->Security <= 4 && e->xLocationId.LocationId == 0 && e->xLocationId.NodeId == 0 &&
           e->ClassId <= 4 && e->ProjectId == 0 && e->ImportanceLevel < 5 &&
           (e->TimeType == 1 || e->TimeType == 2) && e->TimeZone < 25 &&
           ls_ValidStr(e->EventTitle, sizeof e->EventTitle);
  if (mode == 2)
    return e->Security <= 4 && e->ClassId <= 4 && e->ImportanceLevel < 5 &&
           ls_ValidStr(e->EventTitle, sizeof e->EventTitle);
  return 0;
}

int LST_ValidInstance(const OVIAPI_EventInstance *i, const OVIAPI_Event *, U32 mode)
{
  if (!i || (mode != 1 && mode != 2 && mode != 6)) return 0;
  return span_ok(i->StartTime, i->Duration) && ls_ValidStr(i->Location, sizeof i->Location) &&
         ls_ValidStr(i->Title, sizeof i->Title);
}

int LST_ValidAttendee(const OVIAPI_EventAttendance *a, const OVIAPI_Event *, U32 mode)
{
  if (!a || (mode != 3 && mode != 4)) return 0;
  if (!span_ok(a->StartTime, a->Duration)) return 0;
  if (a->Security > 2 || a->NotifyType > 16383) return 0;
  const U8 bytes[8] = {a->Observer, a->AttRequired, a->Confirmed, a->Attending,
                       a->Released, a->TimeOk,      a->Canceled,  a->AllowConflicts};
  for (U8 b : bytes)
    if (b > 1) return 0;
  return 1;
}

/* ---- match ---- */

static bool same_item(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

int MatchEvent(const OVIAPI_Event *a, const OVIAPI_Event *b, U32 mode)
{
  if (mode != 2 || !a || !b) return 0;
  return same_item(a->xOwner, b->xOwner) && same_item(a->xCreator, b->xCreator) &&
         same_item(a->LastWriter, b->LastWriter) &&
         a->xLocationId.LocationId == b->xLocationId.LocationId &&
         a->xLocationId.NodeId == b->xLocationId.NodeId && a->ProjectId == b->ProjectId &&
         a->TimeType == b->TimeType && a->TimeZone == b->TimeZone;
}

int MatchInstance(const OVIAPI_EventInstance *a, const OVIAPI_EventInstance *b, U32 mode)
{
  if (mode != 2 || !a || !b) return 0;
  return a->AttendeesCount == b->AttendeesCount;
}

int MatchAttendee(const OVIAPI_EventAttendance *a, const OVIAPI_EventAttendance *b, U32 mode)
{
  if (mode != 4 || !a || !b) return 0;
  return same_item(a->Replacing, b->Replacing) && same_item(a->ReplacedBy, b->ReplacedBy) &&
         a->Flags == b->Flags && a->Security == b->Security && a->Observer == b->Observer &&
         a->OwnerNotify == b->OwnerNotify && a->Released == b->Released &&
         a->Canceled == b->Canceled && a->AttRequired == b->AttRequired;
}

/* ---- rights ---- */

int ls_DesignateMayModify(const OVIAPI_ItemSecurity *rec, U32 level)
{
  if (!rec || rec->Key.Type != LST_SECTYPE_DESIGNATE) return 0;
  U32 bit;
  switch (level) {           /* event levels: 0 normal, 1 confidential, 2 personal, 3 public */
  case 0: bit = LST_DESIG_NOMOD_NORMAL; break;
  case 1: bit = LST_DESIG_NOMOD_CONFIDENTIAL; break;
  case 2: bit = LST_DESIG_NOMOD_PERSONAL; break;
  case 3: bit = LST_DESIG_NOMOD_PUBLIC; break;
  default: return 0;         /* secret events stay the owner's */
  }
  return (rec->Field1 & bit) ? 0 : 1;
}

ERRCODE LST_EventModifyAllowed(BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *event)
{
  OVIAPI_Event e;
  ERRCODE rc = LST_CanModifyEvent(s, id, &e);
  if (rc) return rc;
  OVIAPI_xItemId me = ls_CurrentItem(s);
  if (!same_item(e.xOwner, me)) {
    OVIAPI_ItemSecurity rec;
    memset(&rec, 0, sizeof rec);
    OVIAPI_SecurityKey key;
    memset(&key, 0, sizeof key);
    key.xGrantor = e.xOwner;
    key.xGrantee = me;
    key.Type = LST_SECTYPE_DESIGNATE;
    U32 found = 0;
    rc = ReadRecById(s->nxfh, s->lsfh, NDX_GRANTOR_KEY, &key, &rec, sizeof rec, &found);
    if (rc) return ls_LogStep(rc, "LST_CanModifyEvent", "ReadRecById(security)");
    if (!found || !ls_DesignateMayModify(&rec, e.Security)) return LST_E_READONLY;
  }
  if (event) *event = e;
  return 0;
}

ERRCODE LST_CanModifyAttendee(BaseAccess *s, const OVIAPI_xEvInstAttId *id,
                              OVIAPI_EventAttendance *att)
{
  OVIAPI_EventAttendance a;
  ERRCODE rc = LST_EvInstAttGetById(s, id, nullptr, nullptr, &a);
  if (rc) return rc;
  OVIAPI_xItemId me = ls_CurrentItem(s);
  if (!same_item(a.xEvInstAttId.xItemId, me)) {
    rc = LST_EventModifyAllowed(s, &a.xEvInstAttId.xEvInstId.xEventId, nullptr);
    if (rc == LST_E_EVENTABSENT) return LST_E_ATTENDABSENT;
    if (rc) return rc;
  }
  if (att) *att = a;
  return 0;
}

/* ---- comment streams ---- */

ERRCODE ls_CommentStreamFind(BaseAccess *s, U32 streamId, CellHeader *ref, const char *who)
{
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_STREAM_KEY, &number, who);
  if (rc) return rc;
  U8 key[4];
  StreamKeySet(key, streamId);
  U32 found = 0, atEnd = 0;
  if ((rc = VRX_NdxGet(s->nxfh, key, ref, sizeof *ref, &found, &atEnd)))
    return ls_LogStep(rc, who, "VRX_NdxGet");
  if (!found) return LST_E_STREAMABSENT;
  U16 kind = 0;
  U32 stored = 0;
  LST_KeyGet(ref->Key, &kind, &stored);
  if (kind != LSTKEY_STREAM) return ls_LogStep(LSE_DAMAGED, who, "wrong type");
  if (stored != streamId) return ls_LogStep(LSE_DAMAGED, who, "wrong id");
  if (CellDataSize(ref) >= LST_STREAM_MAX + 1) return ls_LogStep(LSE_DAMAGED, who, "wrong size");
  return 0;
}

ERRCODE ls_CommentSizeGet(BaseAccess *s, U32 streamId, U32 *size, const char *who)
{
  if (!streamId) return LSE_NOCOMMENT;
  CellHeader ref;
  ERRCODE rc = ls_CommentStreamFind(s, streamId, &ref, who);
  if (rc) return rc;
  if (size) *size = CellDataSize(&ref);
  return 0;
}

ERRCODE ls_CommentRead(BaseAccess *s, U32 streamId, char *buffer, U32 bufferSize, U32 *size, const char *who)
{
  if (!streamId) return LSE_NOCOMMENT;
  CellHeader ref;
  ERRCODE rc = ls_CommentStreamFind(s, streamId, &ref, who);
  if (rc) return rc;
  U32 n = CellDataSize(&ref);
  if (!buffer || n > bufferSize) return LSE_BUFSMALL;
  if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, n, buffer))) return ls_LogStep(rc, who, "read");
  if (n) buffer[n - 1] = 0;
  if (size) *size = n;
  return 0;
}
