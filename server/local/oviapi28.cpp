/* Local event reads: events, instances and attendances with their
** dependants, tasks and address-book entries by identifier. */
#include "oviapi28.h"

#include <string.h>

#include "morvane/errlog.h"
#include "ovicmp.h"
#include "lsthelp.h"

ERRCODE ls_ListAppend(HLIST list, const void *id, const void *data)
{
  if (MV_ListFlagDetect(list, MV_LIST_SORTED, nullptr)) return MV_ListAddTo(list, id, data);
  return MV_ListAddLast(list, id, data);
}

namespace {

/* Reads a record by identifier; absent gives the code without a log. */
ERRCODE read_by_id(BaseAccess *s, U16 code, const void *id, void *out, U32 size, ERRCODE absent)
{
  U32 found = 0;
  ERRCODE rc = ReadRecById(s->nxfh, s->lsfh, code, id, out, size, &found);
  if (rc) return rc;
  return found ? 0 : absent;
}

/* Walks the instances of an event into list (or only counts them up to
** limit when list is null). */
ERRCODE walk_instances(BaseAccess *s, const OVIAPI_xEvendId *event, HLIST list, U32 limit,
                       U32 *count, const char *who)
{
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_INSTANCE_KEY, &number, who);
  if (rc) return rc;
  OVIAPI_xInstanceId start;
  memset(&start, 0, sizeof start);
  start.xEventId = *event;
  U32 found = 0, n = 0;
  CellHeader ref;
  rc = ls_PositionFirst(s, number, NDX_INSTANCE_KEY, &start, sizeof start, &found, &ref);
  if (rc) return ls_LogStep(rc, who, "ls_KeyPositionFirst(instance)");
  while (found && (list || n < limit)) {
    OVIAPI_EventInstance inst;
    if ((rc = ls_CellRead(s, &ref, sizeof inst, &inst, who))) return rc;
    if (EventIdxCmp(&inst.xEvInstId.xEventId, event) != 0) break;
    n++;
    if (list && (rc = ls_ListAppend(list, &inst.xEvInstId, &inst)))
      return ls_LogStep(rc, who, "MV_ListAddTo(instance)");
    rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref);
    if (rc) return ls_LogStep(rc, who, "ls_KeyPositionNext(instance)");
  }
  if (count) *count = n;
  return 0;
}

/* Walks the attendances whose identifier begins with the first prefix
** bytes of start (an event: 8, an instance: 12) into list. */
ERRCODE walk_attendances(BaseAccess *s, const OVIAPI_xEvInstAttId *start, bool wholeEvent,
                         HLIST list, const char *who)
{
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_ATTENDEE_KEY, &number, who);
  if (rc) return rc;
  U32 found = 0;
  CellHeader ref;
  rc = ls_PositionFirst(s, number, NDX_ATTENDEE_KEY, start, sizeof *start, &found, &ref);
  if (rc) return ls_LogStep(rc, who, "ls_KeyPositionFirst(attendee)");
  while (found) {
    OVIAPI_EventAttendance att;
    if ((rc = ls_CellRead(s, &ref, sizeof att, &att, who))) return rc;
    const OVIAPI_xInstanceId &inst = att.xEvInstAttId.xEvInstId;
    if (wholeEvent ? EventIdxCmp(&inst.xEventId, &start->xEvInstId.xEventId) != 0
                   : EvInstIdxCmp(&inst, &start->xEvInstId) != 0)
      break;
    if ((rc = ls_ListAppend(list, &att.xEvInstAttId, &att)))
      return ls_LogStep(rc, who, "MV_ListAddTo(attendee)");
    rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref);
    if (rc) return ls_LogStep(rc, who, "ls_KeyPositionNext(attendee)");
  }
  return 0;
}

}  // namespace

ERRCODE LST_EventRecGetById(BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *out)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!id) return LST_E_EVENTABSENT;
  return read_by_id(s, NDX_EVENT_KEY, id, out, sizeof *out, LST_E_EVENTABSENT);
}

ERRCODE LST_EventInstanceRecGetById(BaseAccess *s, const OVIAPI_xInstanceId *id,
                                    OVIAPI_EventInstance *out)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!id) return LST_E_EVINSTABSENT;
  return read_by_id(s, NDX_INSTANCE_KEY, id, out, sizeof(OVIAPI_EventInstance),
                    LST_E_EVINSTABSENT);
}

ERRCODE LST_EventGetById(BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *event,
                         HLIST *instances, HLIST *attendances)
{
  static const char who[] = "LST_EventGetById";
  ERRCODE rc;
  if (instances && !*instances && (rc = EventInstanceListCreate(instances)))
    return ls_LogStep(rc, who, "EventInstanceListCreate");
  if (attendances && !*attendances && (rc = EventAttendListCreate(attendances)))
    return ls_LogStep(rc, who, "EventAttendListCreate");
  if ((rc = ls_CheckLocal(s))) return rc;
  if (!id) return LST_E_EVENTABSENT;
  if (event && (rc = LST_EventRecGetById(s, id, event)))
    return ls_LogStep(rc, who, "LST_EventRecGetById");
  if (instances && (rc = walk_instances(s, id, *instances, 0, nullptr, who))) return rc;
  if (attendances) {
    OVIAPI_xEvInstAttId start;
    memset(&start, 0, sizeof start);
    start.xEvInstId.xEventId = *id;
    if ((rc = walk_attendances(s, &start, true, *attendances, who))) return rc;
  }
  return 0;
}

ERRCODE LST_EvInstGetById(BaseAccess *s, const OVIAPI_xInstanceId *id, OVIAPI_Event *event,
                          OVIAPI_EventInstance *instance, HLIST *attendances)
{
  static const char who[] = "LST_EvInstGetById";
  ERRCODE rc;
  if (attendances && !*attendances && (rc = EventAttendListCreate(attendances)))
    return ls_LogStep(rc, who, "EventAttendListCreate");
  if ((rc = ls_CheckLocal(s))) return rc;
  if (!id) return LST_E_EVINSTABSENT;
  if (event && (rc = LST_EventRecGetById(s, &id->xEventId, event))) return rc;
  if (instance && (rc = LST_EventInstanceRecGetById(s, id, instance))) return rc;
  if (attendances) {
    OVIAPI_xEvInstAttId start;
    memset(&start, 0, sizeof start);
    start.xEvInstId = *id;
    if ((rc = walk_attendances(s, &start, false, *attendances, who))) return rc;
  }
  return 0;
}

ERRCODE LST_EvInstAttGetById(BaseAccess *s, const OVIAPI_xEvInstAttId *id, OVIAPI_Event *event,
                             OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance)
{
  if (ERRCODE rc = ls_CheckOpenLocal(s)) return rc;
  if (!id) return LST_E_ITEMABSENT;
  ERRCODE rc = read_by_id(s, NDX_ATTENDEE_KEY, id, attendance, sizeof(OVIAPI_EventAttendance),
                          LST_E_ATTENDABSENT);
  if (rc) return rc;
  if (instance && (rc = read_by_id(s, NDX_INSTANCE_KEY, &id->xEvInstId, instance,
                                   sizeof *instance, LST_E_NORECORD)))
    return rc;
  if (event && (rc = read_by_id(s, NDX_EVENT_KEY, &id->xEvInstId.xEventId, event, sizeof *event,
                                LST_E_NORECORD)))
    return rc;
  return 0;
}

ERRCODE LST_TaskGetById(BaseAccess *s, U32 reserved, const OVIAPI_xTaskId *id, OVIAPI_Task *out)
{
  if (ERRCODE rc = ls_CheckOpenLocal(s)) return rc;
  if (reserved) return LST_E_BADARG;
  if (!id) return LST_E_TASKABSENT;
  if (!out) return 0;
  return read_by_id(s, NDX_TSK_KEY, id, out, sizeof *out, LST_E_TASKABSENT);
}

ERRCODE LST_ABEntryGetById(BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id,
                           OVIAPI_AddressBookEntry *out)
{
  if (ERRCODE rc = ls_CheckOpenLocal(s)) return rc;
  if (reserved) return LST_E_BADARG;
  if (!id) return LST_E_ABENTRYABSENT;
  if (!out) return 0;
  return read_by_id(s, NDX_AB_RECID_KEY, id, out, sizeof *out, LST_E_ABENTRYABSENT);
}

ERRCODE LST_EventNumInstGet(BaseAccess *s, U32, const OVIAPI_xEvendId *id, U16 limit,
                            U16 *count)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!id) return LST_E_EVENTABSENT;
  U32 n = 0;
  if (limit) {
    ERRCODE rc = walk_instances(s, id, nullptr, limit, &n, "LST_EventNumInstGet");
    if (rc) return rc;
  }
  if (count) *count = (U16)n;
  return 0;
}

ERRCODE LST_EventIsMultiInst(BaseAccess *s, U32 ignored, const OVIAPI_xEvendId *id, U8 *multi)
{
  U16 n = 0;
  ERRCODE rc = LST_EventNumInstGet(s, ignored, id, 2, &n);
  if (rc) {
    WriteErrLog(LST_LOG, rc, "LST_EventIsMultiInst");
    return rc;
  }
  if (multi) *multi = n >= 2 ? 1 : 0;
  return 0;
}
