/* Local deletion of events, instances and attendees, going down through
** the attendances, and the queued deletion for upload. */
#include "oviapi28.h"
#include "lsjournal.h"

#include <string.h>

#include "morvane/errlog.h"
#include "lsthelp.h"
#include "lsttwins.h"
#include "lstevwrite.h"
#include "oviapi33.h"

namespace {

/* Positions NDX_ATTENDEE_KEY at (instance, null item); *any 1 when an
** attendance of the instance is there, its record in *att. */
ERRCODE first_attendance(BaseAccess *s, const OVIAPI_xInstanceId *inst, int *any,
                         OVIAPI_EventAttendance *att, const char *who)
{
  *any = 0;
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_ATTENDEE_KEY, &number, who);
  if (rc) return rc;
  OVIAPI_xEvInstAttId start;
  memset(&start, 0, sizeof start);
  start.xEvInstId = *inst;
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_PositionFirst(s, number, NDX_ATTENDEE_KEY, &start, sizeof start, &found, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst(attendee)");
  if (!found) return 0;
  if ((rc = ls_CellRead(s, &ref, sizeof *att, att, who))) return rc;
  *any = EvInstIdxCmp(&att->xEvInstAttId.xEvInstId, inst) == 0;
  return 0;
}

/* Positions NDX_INSTANCE_KEY at (event, 0); *any 1 when an instance of the
** event is there, its record in *inst. */
ERRCODE first_instance(BaseAccess *s, const OVIAPI_xEvendId *event, int *any,
                       OVIAPI_EventInstance *inst, const char *who)
{
  *any = 0;
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_INSTANCE_KEY, &number, who);
  if (rc) return rc;
  OVIAPI_xInstanceId start;
  memset(&start, 0, sizeof start);
  start.xEventId = *event;
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_PositionFirst(s, number, NDX_INSTANCE_KEY, &start, sizeof start, &found, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst(instance)");
  if (!found) return 0;
  if ((rc = ls_CellRead(s, &ref, sizeof *inst, inst, who))) return rc;
  *any = EventIdxCmp(&inst->xEvInstId.xEventId, event) == 0;
  return 0;
}

/* Removes the event with its comment stream; level 1. */
ERRCODE remove_event(BaseAccess *s, const OVIAPI_xEvendId *event, U16 *level, const char *who)
{
  if (level) *level = LST_DELLEVEL_EVENT;
  OVIAPI_Event e;
  ERRCODE rc = LST_EventRecGetById(s, event, &e);
  if (rc) return rc;
  if (e.hCmtAccess && (rc = LST_StreamDel(s, 0, e.hCmtAccess)))
    return ls_LogStep(rc, who, "LST_StreamDel");
  if ((rc = LST_EventRecDel(s, 0, event))) return rc;
  return 0;
}

/* Removes an instance that has no attendance left, and its event when it
** was the event's last instance. */
ERRCODE remove_instance(BaseAccess *s, const OVIAPI_xInstanceId *inst, U16 *level, const char *who)
{
  if (level) *level = LST_DELLEVEL_INSTANCE;
  ERRCODE rc = LST_EventInstanceRecGetById(s, inst, nullptr);
  if (rc) return rc;
  if ((rc = LST_EvInstRecDel(s, 0, inst))) return rc;
  int any = 0;
  OVIAPI_EventInstance other;
  if ((rc = first_instance(s, &inst->xEventId, &any, &other, who))) return rc;
  if (any) return 0;
  return remove_event(s, &inst->xEventId, level, who);
}

}  // namespace

ERRCODE TasksUnLinkByXAttendeeId(BaseAccess *s, const OVIAPI_xEvInstAttId *attendance)
{
  static const char who[] = "TasksUnLinkByXAttendeeId";
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!attendance || EvInstAttIdxIsNull(attendance)) return 0;
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_TSKATTENDEE_KEY, &number, who);
  if (rc) return rc;
  for (;;) {
    U32 found = 0;
    CellHeader ref;
    if ((rc = ls_PositionFirst(s, number, NDX_TSKATTENDEE_KEY, attendance, sizeof *attendance,
                               &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionFirst");
    if (!found) return 0;
    OVIAPI_Task task;
    if ((rc = ls_CellRead(s, &ref, sizeof task, &task, who))) return rc;
    if (!EvInstAttIdxEqual(&task.xEvInstAttId, attendance)) return 0;
    EvInstAttIdxSetNull(&task.xEvInstAttId);
    if ((rc = LST_TaskUpdate(s, 0, &task))) return ls_LogStep(rc, who, "LST_TaskUpdate");
  }
}

ERRCODE LST_AnInstAnAtndDel(BaseAccess *s, const OVIAPI_xEvendId *event, U16 instance,
                            const OVIAPI_xItemId *attendee, U16 *level)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_AnInstAnAtndDel";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (!event || !attendee) return LST_E_ATTENDABSENT;
    OVIAPI_xEvInstAttId id;
    memset(&id, 0, sizeof id);
    id.xEvInstId.xEventId = *event;
    id.xEvInstId.InstId = instance;
    id.xItemId = *attendee;
    OVIAPI_EventAttendance att;
    ERRCODE rc = LST_EvInstAttGetById(s, &id, nullptr, nullptr, &att);
    if (rc) return rc;
    if ((rc = TasksUnLinkByXAttendeeId(s, &id))) return rc;
    if ((rc = LST_EvInstAttRecDel(s, 0, &id))) return rc;
    int any = 0;
    OVIAPI_EventAttendance other;
    if ((rc = first_attendance(s, &id.xEvInstId, &any, &other, who))) return rc;
    if (any) {
      OVIAPI_EventInstance inst;
      if ((rc = LST_EventInstanceRecGetById(s, &id.xEvInstId, &inst))) return rc;
      if (inst.AttendeesCount > 0) inst.AttendeesCount--;
      if ((rc = LST_InstanceAddOrUpdate(s, LST_MODE_REPLACE, &inst))) return rc;
      return 0;
    }
    return remove_instance(s, &id.xEvInstId, level, who);
  });
}

ERRCODE LST_AnInstAllAtndDel(BaseAccess *s, const OVIAPI_xEvendId *event, U16 instance,
                             U16 *level)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_AnInstAllAtndDel";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (!event) return LST_E_EVINSTABSENT;
    OVIAPI_xInstanceId inst;
    memset(&inst, 0, sizeof inst);
    inst.xEventId = *event;
    inst.InstId = instance;
    ERRCODE rc = LST_EventInstanceRecGetById(s, &inst, nullptr);
    if (rc) return rc;
    bool deleted = false;
    for (;;) {
      int any = 0;
      OVIAPI_EventAttendance att;
      if ((rc = first_attendance(s, &inst, &any, &att, who))) return rc;
      if (!any) break;
      if ((rc = LST_AnInstAnAtndDel(s, event, instance, &att.xEvInstAttId.xItemId, level)))
        return rc;
      deleted = true;
    }
    /* an instance without any attendance goes at once */
    if (!deleted) return remove_instance(s, &inst, level, who);
    return 0;
  });
}

ERRCODE LST_AllInstAllAtndDel(BaseAccess *s, const OVIAPI_xEvendId *event, U16 *level)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_AllInstAllAtndDel";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    ERRCODE rc = LST_EventRecGetById(s, event, nullptr);
    if (rc) return ls_LogStep(rc, who, "LST_EventRecGetById");
    bool deleted = false;
    OVIAPI_xInstanceId previous;
    memset(&previous, 0, sizeof previous);
    for (;;) {
      int any = 0;
      OVIAPI_EventInstance inst;
      if ((rc = first_instance(s, event, &any, &inst, who))) return rc;
      if (!any) break;
      if (deleted && EvInstIdxEqual(&inst.xEvInstId, &previous))
        return ls_LogStep(1, who, "instance not removed");
      previous = inst.xEvInstId;
      if ((rc = LST_AnInstAllAtndDel(s, event, inst.xEvInstId.InstId, level))) return rc;
      deleted = true;
    }
    /* an event without instances goes at once */
    if (!deleted) return remove_event(s, event, level, who);
    return 0;
  });
}

ERRCODE LST_EventDeleteById(BaseAccess *s, U32 mode, const OVIAPI_xEvendId *event,
                            const U16 *instance, const OVIAPI_xItemId *attendee)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EventDeleteById";
    ERRCODE rc = ls_CheckLocal(s);
    if (rc) return ls_LogStep(rc, who, "session");
    if (mode != 0 && mode != 3) return LST_E_BADARG;
    if (!event) return LST_E_EVENTABSENT;
    const U16 instNo = instance ? *instance : 0;
    OVIAPI_xItemId who_att;
    ItemIdxSetNull(&who_att);
    if (attendee) who_att = *attendee;
    const bool queue = mode == 0;
    U32 eventSum = 0, instSum = 0, attSum = 0;
    OVIAPI_xInstanceId inst;
    memset(&inst, 0, sizeof inst);
    inst.xEventId = *event;
    inst.InstId = instNo;
    OVIAPI_xEvInstAttId att;
    memset(&att, 0, sizeof att);
    att.xEvInstId = inst;
    att.xItemId = who_att;

    if (queue) {
      if ((rc = LST_CanModifyEvent(s, event, nullptr))) goto done;
      /* the rights the server would apply: the owner or a designate changes
      ** the event; an attendee may also take back their own attendance */
      rc = instNo != 0 && !ItemIdxIsNull(&who_att) ? LST_CanModifyAttendee(s, &att, nullptr)
                                                    : LST_EventModifyAllowed(s, event, nullptr);
      if (rc) goto done;
      if ((rc = LST_QAPI_EventCheckSumGet(s, 0, event, &eventSum))) goto done;
    }
    U16 level;
    level = LST_DELLEVEL_ATTENDEE;
    if (instNo != 0) {
      if (queue && (rc = LST_QAPI_EvInstCheckSumGet(s, 0, &inst, &instSum))) goto done;
      if (ItemIdxIsNull(&who_att)) {
        rc = LST_AnInstAllAtndDel(s, event, instNo, &level);
      } else {
        if (queue && (rc = LST_QAPI_EvInstAttCheckSumGet(s, 0, &att, &attSum))) goto done;
        rc = LST_AnInstAnAtndDel(s, event, instNo, &who_att, &level);
      }
    } else if (ItemIdxIsNull(&who_att)) {
      rc = LST_AllInstAllAtndDel(s, event, &level);
    } else {
      return ls_LogStep(LST_E_NOTIMPLEMENTED, who, "AllInstAnAtndDel not implemented");
    }
    if (rc || !queue) goto done;

    if (level == LST_DELLEVEL_EVENT) {
      LST_QAPI_EVENT q;
      memset(&q, 0, sizeof q);
      q.xEventId = *event;
      q.OpCode = LST_QOP_EVENT_DEL;
      q.CheckSum = eventSum;
      rc = LST_QAPI_EventModified(s, 0, &q);
    } else if (level == LST_DELLEVEL_INSTANCE) {
      LST_QAPI_EVINST q;
      memset(&q, 0, sizeof q);
      q.xEvInstId = inst;
      q.OpCode = LST_QOP_EVINST_DEL;
      q.CheckSum = instSum;
      rc = LST_QAPI_EvInstModified(s, 0, &q);
    } else if (level == LST_DELLEVEL_ATTENDEE) {
      LST_QAPI_EVINSTATT q;
      memset(&q, 0, sizeof q);
      q.xEvInstAttId = att;
      q.OpCode = LST_QOP_ATT_DEL;
      q.CheckSum = attSum;
      rc = LST_QAPI_EvInstAttModified(s, 0, &q);
    } else {
      return ls_LogStep(1, who, "Invalid delete operation code");
    }
    /* the deletion is done but could not be queued: say so */
    if (rc) return ls_LogStep(rc, who, "queue");

  done:
    switch (rc) {
    case 0: case LST_E_NOTOPEN: case LST_E_EVENTABSENT: case LST_E_READONLY: case 0x1327Du:
    case LST_E_EVINSTABSENT: case LST_E_ATTENDABSENT: case 0x132C3u: case LST_E_CANCELLED:
    case 0x13264u: case LST_E_BADARG:
      return rc;
    default:
      return ls_LogStep(rc, who, "delete");
    }
  });
}
