/* Off-line writes of events, instances and attendances, and the comment of
** an event, each queued with the checksum from before the change. */
#include "lstevwrite.h"
#include "lsjournal.h"

#include <string.h>

#include "lsthelp.h"
#include "lstcreate.h"
#include "oviapi2.h"
#include "oviapi28.h"
#include "oviapi33.h"
#include "ovicmp.h"

ERRCODE ls_Fail(ERRCODE rc, const char *who, const char *step)
{
  if ((rc & 0xFFF00u) == 0x13200u || rc == LST_E_NOTLOCAL) return rc;
  return ls_LogStep(rc, who, step);
}

ERRCODE ls_CurrentItemCheck(BaseAccess *s, OVIAPI_xItemId *item)
{
  OVIAPI_xItemId me = ls_CurrentItem(s);
  if (ItemIdxIsNull(&me)) return LSE_NOCURRENT;
  if (me.ItemId < 256) return LSE_RESERVED;
  if (item) *item = me;
  return 0;
}

static bool same_item(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

static bool one_day_class(U16 cls) { return cls >= 1 && cls <= 4; }

static ERRCODE queue_event(BaseAccess *s, const OVIAPI_xEvendId &id, U32 op, U32 sum,
                           const char *who)
{
  LST_QAPI_EVENT q;
  memset(&q, 0, sizeof q);
  q.xEventId = id;
  q.OpCode = op;
  q.CheckSum = sum;
  ERRCODE rc = LST_QAPI_EventModified(s, 0, &q);
  return rc ? ls_LogStep(rc, who, "LST_QAPI_EventModified") : 0;
}

static ERRCODE queue_instance(BaseAccess *s, const OVIAPI_xInstanceId &id, U32 op, U32 sum,
                              const char *who)
{
  LST_QAPI_EVINST q;
  memset(&q, 0, sizeof q);
  q.xEvInstId = id;
  q.OpCode = op;
  q.CheckSum = sum;
  ERRCODE rc = LST_QAPI_EvInstModified(s, 0, &q);
  return rc ? ls_LogStep(rc, who, "LST_QAPI_EvInstModified") : 0;
}

static ERRCODE queue_attendance(BaseAccess *s, const OVIAPI_xEvInstAttId &id, U32 op, U32 sum,
                                const char *who)
{
  LST_QAPI_EVINSTATT q;
  memset(&q, 0, sizeof q);
  q.xEvInstAttId = id;
  q.OpCode = op;
  q.CheckSum = sum;
  ERRCODE rc = LST_QAPI_EvInstAttModified(s, 0, &q);
  return rc ? ls_LogStep(rc, who, "LST_QAPI_EvInstAttModified") : 0;
}

ERRCODE LST_EventWrite(BaseAccess *s, U32 mode, const OVIAPI_Event *event)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EventWrite";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode) return LST_E_BADARG;
    if (!event) return LST_E_EVENTABSENT;
    U32 sum = 0;
    ERRCODE rc = LST_QAPI_EventCheckSumGet(s, 0, &event->xEventId, &sum);
    if (rc) return ls_Fail(rc, who, "LST_QAPI_EventCheckSumGet");
    OVIAPI_Event stored;
    if ((rc = LST_EventModifyAllowed(s, &event->xEventId, &stored)))
      return ls_Fail(rc, who, "LST_CanModifyEvent");
    if (!MatchEvent(event, &stored, 2) || !LST_ValidEvent(event, 2)) return LSE_BADEVENT;
    if (event->hCmtAccess != stored.hCmtAccess ||
        event->AttachedFile.hFileAccess != stored.AttachedFile.hFileAccess)
      return ls_LogStep(LSE_NOTOFFLINE, who, "comment or attached file changed");
    if ((rc = LST_EventAddOrUpdate(s, LST_MODE_REPLACE, event)))
      return ls_Fail(rc, who, "LST_EventAddOrUpdate");
    return queue_event(s, event->xEventId, LST_QOP_EVENT_WRITE, sum, who);
  });
}

ERRCODE LST_EvInstWrite(BaseAccess *s, U32 mode, const OVIAPI_EventInstance *instance)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EvInstWrite";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode) return LST_E_BADARG;
    if (!instance) return LST_E_EVINSTABSENT;
    const OVIAPI_xInstanceId &id = instance->xEvInstId;
    U32 sum = 0;
    ERRCODE rc = LST_QAPI_EvInstCheckSumGet(s, 0, &id, &sum);
    if (rc) return ls_Fail(rc, who, "LST_QAPI_EvInstCheckSumGet");
    OVIAPI_EventInstance stored;
    if ((rc = LST_EventInstanceRecGetById(s, &id, &stored)))
      return ls_Fail(rc, who, "LST_EventInstanceRecGetById");
    OVIAPI_Event event;
    if ((rc = LST_EventModifyAllowed(s, &id.xEventId, &event)))
      return ls_Fail(rc, who, "LST_CanModifyEvent");
    OVIAPI_EventInstance rec = *instance;
    if (one_day_class(event.ClassId)) rec.Duration = 1;
    if (!MatchInstance(&rec, &stored, 2) || !LST_ValidInstance(&rec, &event, 2)) return LSE_BADINST;
    if ((rc = LST_InstanceAddOrUpdate(s, LST_MODE_REPLACE, &rec)))
      return ls_Fail(rc, who, "LST_InstanceAddOrUpdate");
    return queue_instance(s, id, LST_QOP_EVINST_WRITE, sum, who);
  });
}

ERRCODE LST_EvInstAttWrite(BaseAccess *s, U32 mode, const OVIAPI_EventAttendance *att)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EvInstAttWrite";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode) return LST_E_BADARG;
    if (!att) return LST_E_ATTENDABSENT;
    const OVIAPI_xEvInstAttId &id = att->xEvInstAttId;
    U32 sum = 0;
    ERRCODE rc = LST_QAPI_EvInstAttCheckSumGet(s, 0, &id, &sum);
    if (rc) return ls_Fail(rc, who, "LST_QAPI_EvInstAttCheckSumGet");
    OVIAPI_xItemId me;
    if ((rc = ls_CurrentItemCheck(s, &me))) return rc;
    OVIAPI_EventAttendance stored;
    if ((rc = LST_CanModifyAttendee(s, &id, &stored)))
      return ls_Fail(rc, who, "LST_CanModifyAttendee");
    OVIAPI_Event event;
    if ((rc = LST_EventRecGetById(s, &id.xEvInstId.xEventId, &event)))
      return ls_Fail(rc, who, "LST_EventRecGetById");
    OVIAPI_EventAttendance rec = *att;
    if (one_day_class(event.ClassId)) rec.Duration = 1;
    bool mine = same_item(id.xItemId, me);
    if (mine && same_item(event.xOwner, me)) {
      if (!LST_ValidAttendee(&rec, &event, 3)) return LSE_BADATT;
    } else if (mine) {
      if (!MatchAttendee(&rec, &stored, 4) || !LST_ValidAttendee(&rec, &event, 4))
        return LSE_BADATT;
    }
    if ((rc = LST_AttendAddOrUpdate(s, LST_MODE_REPLACE, &rec)))
      return ls_Fail(rc, who, "LST_AttendAddOrUpdate");
    return queue_attendance(s, id, LST_QOP_ATT_WRITE, sum, who);
  });
}

ERRCODE LST_EvInstAttAdd(BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *instance,
                         const OVIAPI_xItemId *item)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EvInstAttAdd";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode & 0x7FFFFFFFu) return LST_E_BADARG;
    if (!instance) return LST_E_EVINSTABSENT;
    if (!item) return LST_E_ITEMABSENT;
    OVIAPI_xItemId me;
    ERRCODE rc = ls_CurrentItemCheck(s, &me);
    if (rc) return rc;
    OVIAPI_Item current;
    if ((rc = LST_ItemGetById(s, &me, &current))) return ls_Fail(rc, who, "LST_ItemGetById");
    if (current.Type == OVIAPI_ITEMTYPE_RESOURCE) return LSE_RESOURCE;
    OVIAPI_EventInstance inst;
    if ((rc = LST_EventInstanceRecGetById(s, instance, &inst)))
      return ls_Fail(rc, who, "LST_EventInstanceRecGetById");
    OVIAPI_Item attendee;
    if ((rc = LST_ItemGetById(s, item, &attendee))) return ls_Fail(rc, who, "ItemGetById");
    if ((rc = LST_EventModifyAllowed(s, &instance->xEventId, nullptr)))
      return ls_Fail(rc, who, "LST_CanModifyEvent");
    OVIAPI_EventAttendance att;
    memset(&att, 0, sizeof att);
    att.xEvInstAttId.xEvInstId = *instance;
    att.xEvInstAttId.xItemId = *item;
    OVIAPI_EventAttendance old;
    rc = LST_EvInstAttGetById(s, &att.xEvInstAttId, nullptr, nullptr, &old);
    if (rc == 0) return LSE_ATTENDS;
    if (rc != LST_E_ATTENDABSENT) return ls_Fail(rc, who, "EvInstAttGetById");
    inst.AttendeesCount++;
    if ((rc = LST_InstanceAddOrUpdate(s, LST_MODE_REPLACE, &inst)))
      return ls_Fail(rc, who, "LST_InstanceAddOrUpdate");
    LST_AttendeeReset(&att, 2);
    att.StartTime = inst.StartTime;
    att.Duration = inst.Duration;
    att.Reminder = attendee.DefaultReminder;
    if ((rc = LST_AttendAddOrUpdate(s, LST_MODE_ADD, &att)))
      return ls_Fail(rc, who, "LST_AttendAddOrUpdate");
    return queue_attendance(s, att.xEvInstAttId, LST_QOP_ATT_ADD, 0, who);
  });
}

ERRCODE LST_EvInstSimpleTimeChg(BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *instance,
                                U32 start, U32 duration)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EvInstSimpleTimeChg";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode) return LST_E_BADARG;
    if (!instance) return LST_E_EVINSTABSENT;
    ERRCODE rc = ls_TimeRangeCheck(start, duration);
    if (rc) return rc;
    U32 sum = 0;
    if ((rc = LST_QAPI_EvInstCheckSumGet(s, 0, instance, &sum)))
      return ls_Fail(rc, who, "LST_QAPI_EvInstCheckSumGet");
    OVIAPI_EventInstance inst;
    if ((rc = LST_EventInstanceRecGetById(s, instance, &inst)))
      return ls_Fail(rc, who, "LST_EvInstGetById");
    OVIAPI_Event event;
    if ((rc = LST_EventModifyAllowed(s, &instance->xEventId, &event)))
      return ls_Fail(rc, who, "LST_CanModifyEvent");
    HLIST atts = nullptr;
    if ((rc = LST_EvInstGetById(s, instance, nullptr, nullptr, &atts))) {
      if (atts) MV_ListDestroy(&atts);
      return ls_Fail(rc, who, "LST_EvInstGetById");
    }
    inst.StartTime = start;
    inst.Duration = duration;
    rc = LST_InstanceAddOrUpdate(s, LST_MODE_REPLACE, &inst);
    if (rc) ls_Fail(rc, who, "LST_InstanceAddOrUpdate");
    OVIAPI_xEvInstAttId aid;
    OVIAPI_EventAttendance att;
    for (ERRCODE w = rc ? 1 : MV_ListGetFirst(atts, &aid, &att); !w && !rc;
         w = MV_ListGetNext(atts, &aid, &att)) {
      att.StartTime = start;
      att.Duration = duration;
      if (same_item(att.xEvInstAttId.xItemId, event.xOwner)) {
        att.Confirmed = 1;
        att.Attending = 1;
        att.NotifyType &= ~1u;
      }
      if ((rc = LST_AttendAddOrUpdate(s, LST_MODE_REPLACE, &att)))
        ls_Fail(rc, who, "LST_AttendAddOrUpdate");
    }
    MV_ListDestroy(&atts);
    if (rc) return rc;
    return queue_instance(s, *instance, LST_QOP_EVINST_TIME, sum, who);
  });
}

/* ---- comments ---- */

static ERRCODE comment_event(BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id,
                             OVIAPI_Event *event)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (mode) return LST_E_BADARG;
  if (!id) return LST_E_EVINSTABSENT;
  OVIAPI_EventInstance inst;
  ERRCODE rc = LST_EventInstanceRecGetById(s, id, &inst);
  if (rc) return rc;
  return LST_EventRecGetById(s, &id->xEventId, event);
}

ERRCODE LST_EvInstCommentSizeGet(BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id, U32 *size)
{
  OVIAPI_Event event;
  ERRCODE rc = comment_event(s, mode, id, &event);
  if (rc) return rc;
  return ls_CommentSizeGet(s, event.hCmtAccess, size, "LST_EvInstCommentSizeGet");
}

ERRCODE LST_EvInstCommentGet(BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id, char *buffer,
                             U32 bufferSize, U32 *size)
{
  OVIAPI_Event event;
  ERRCODE rc = comment_event(s, mode, id, &event);
  if (rc) return rc;
  return ls_CommentRead(s, event.hCmtAccess, buffer, bufferSize, size, "LST_EvInstCommentGet");
}

ERRCODE LST_EvInstCommentRemove(BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EvInstCommentRemove";
    OVIAPI_Event event;
    ERRCODE rc = comment_event(s, mode, id, &event);
    if (rc) return rc;
    U32 sum = 0;
    if ((rc = LST_QAPI_EventCheckSumGet(s, 0, &event.xEventId, &sum)))
      return ls_LogStep(rc, who, "LST_QAPI_EventCheckSumGet");
    if ((rc = LST_EventModifyAllowed(s, &event.xEventId, nullptr))) return rc;
    if (event.hCmtAccess) {
      if ((rc = LST_StreamDel(s, 0, event.hCmtAccess))) return ls_LogStep(rc, who, "LST_StreamDel");
      event.hCmtAccess = 0;
      if ((rc = LST_EventAddOrUpdate(s, LST_MODE_REPLACE, &event)))
        return ls_LogStep(rc, who, "LST_EventAddOrUpdate");
    }
    return queue_event(s, event.xEventId, LST_QOP_EVENT_COMMENT, sum, who);
  });
}

ERRCODE LST_EvInstCommentReplace(BaseAccess *s, U32 mode, const OVIAPI_xInstanceId *id,
                                 const char *text, U32 *streamId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EvInstCommentReplace";
    OVIAPI_Event event;
    ERRCODE rc = comment_event(s, mode, id, &event);
    if (rc) return rc;
    if (!text) return LST_E_BADARG;
    U32 sum = 0;
    if ((rc = LST_QAPI_EventCheckSumGet(s, 0, &event.xEventId, &sum)))
      return ls_LogStep(rc, who, "LST_QAPI_EventCheckSumGet");
    if ((rc = LST_EventModifyAllowed(s, &event.xEventId, nullptr))) return rc;
    U32 sid = event.hCmtAccess;
    int added = 0;
    if ((rc = ls_StreamTextSet(s, &sid, text, &added, who))) return rc;
    if (added) {
      event.hCmtAccess = sid;
      if ((rc = LST_EventAddOrUpdate(s, LST_MODE_REPLACE, &event)))
        return ls_LogStep(rc, who, "LST_EventAddOrUpdate");
    }
    if (streamId) *streamId = sid;
    return queue_event(s, event.xEventId, LST_QOP_EVENT_COMMENT, sum, who);
  });
}
