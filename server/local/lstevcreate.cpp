/* Off-line creation of events, added instances and copies of instances. */
#include "lstevcreate.h"
#include "lsjournal.h"
#include "lsaddjournal.h"

#include <stdlib.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "morvane/errlog.h"

#include "lstcreate.h"
#include "lsthelp.h"
#include "lststore.h"
#include "oviapi2.h"
#include "oviapi28.h"
#include "oviapi33.h"
#include "ovicmp.h"

static bool same_item(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

/* Logs under the position log id, unless a refusal. */
static ERRCODE fail_pos(ERRCODE rc, const char *who, const char *step)
{
  if ((rc & 0xFFF00u) == 0x13200u || rc == LST_E_NOTLOCAL) return rc;
  char text[160];
  snprintf(text, sizeof text, "%s: %s", who, step);
  WriteErrLog(LST_LOG_POSITION, rc, text);
  return rc;
}

ERRCODE EventIdxGetNext(BaseAccess *s, U32 *number, U16 node)
{
  static const char who[] = "EventIdxGetNext";
  if (number) *number = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  ERRCODE rc = 0;
  for (;;) {
    OVIAPI_xEvendId key;
    memset(&key, 0, sizeof key);
    key.EventId = ls_RandomNumber();
    key.NodeId = node;
    if (key.EventId == 0) continue;       /* the null identifier */
    /* taken when the index holds the key itself: no record is read */
    U32 taken = 0;
    CellHeader ref;
    if ((rc = LocateRecById(s->nxfh, NDX_EVENT_KEY, &key, &ref, &taken)))
      return ls_LogStep(rc, who, "LocateRecById");
    if (taken) continue;
    if (ls_AddJournalHolds(s, &key)) continue;   /* an upload's, still pending */
    if (number) *number = key.EventId;
    return 0;
  }
}

ERRCODE NextInstanceIdGet(BaseAccess *s, const OVIAPI_xEvendId *event, U16 *number)
{
  static const char who[] = "NextInstanceIdGet";
  if (number) *number = 0;
  OVIAPI_Event e;
  ERRCODE rc = LST_EventRecGetById(s, event, &e);
  if (rc) return fail_pos(rc, who, "LST_EventRecGetById");
  for (U32 n = 1; n <= 65534; n++) {
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    id.xEventId = *event;
    id.InstId = (U16)n;
    OVIAPI_EventInstance inst;
    rc = LST_EventInstanceRecGetById(s, &id, &inst);
    if (rc == LST_E_EVINSTABSENT) {
      if (number) *number = (U16)n;
      return 0;
    }
    if (rc) return fail_pos(rc, who, "LST_EventInstanceRecGetById");
  }
  return LSE_NOINSTNUM;
}

/* Adds at the front, as a list adds (what is added last comes first); an
** attendee already there is refused. */
static ERRCODE attendee_add(LsAttendees &list, const OVIAPI_EventAttendance &att)
{
  for (const OVIAPI_EventAttendance &a : list)
    if (ItemIdxCmp(&a.xEvInstAttId.xItemId, &att.xEvInstAttId.xItemId) == 0) return MV_LIST_EDUPLICATE;
  list.insert(list.begin(), att);
  return 0;
}

static ERRCODE instance_list_check(U32 count, const LsInstances &list, const OVIAPI_Event *event)
{
  if (count == 0) return LSE_NOINSTANCES;
  for (const OVIAPI_EventInstance &inst : list)
    if (!LST_ValidInstance(&inst, event, 1)) return LSE_BADINSTLIST;
  return 0;
}

/* Every attendee must be a stored item; known, when given, was read by the
** caller in this call and is not read again. */
static ERRCODE attendee_list_check(BaseAccess *s, U32 count, const LsAttendees &list,
                                   const OVIAPI_xItemId *known = nullptr)
{
  if (count == 0) return LSE_NOATTENDEES;
  for (const OVIAPI_EventAttendance &a : list) {
    const OVIAPI_xItemId &id = a.xEvInstAttId.xItemId;
    if (id.ItemId < 256) return LSE_RESERVED;
    if (known && same_item(id, *known)) continue;
    OVIAPI_Item item;
    if (ERRCODE rc = LST_ItemGetById(s, &id, &item)) return rc;
  }
  return 0;
}

/* Stores one instance with one attendance per attendee; the event must be
** stored (eventStored: written by the caller in this call, not read again). */
static ERRCODE instance_add(BaseAccess *s, const OVIAPI_Event *event,
                            const OVIAPI_EventInstance *inst, const LsAttendees &attendees,
                            bool eventStored = false)
{
  static const char who[] = "InstanceAdd";
  ERRCODE rc = 0;
  if (!eventStored) {
    OVIAPI_Event stored;
    rc = LST_EventRecGetById(s, &event->xEventId, &stored);
    if (rc) return ls_Fail(rc, who, "LST_EventGetById");
  }
  if ((rc = LST_InstanceAddOrUpdate(s, LST_MODE_ADD, inst)))
    return ls_Fail(rc, who, "LST_InstanceAddOrUpdate");
  for (OVIAPI_EventAttendance att : attendees) {
    const OVIAPI_xItemId id = att.xEvInstAttId.xItemId;
    LST_AttendeeReset(&att, 2);
    att.xEvInstAttId.xEvInstId = inst->xEvInstId;
    att.xEvInstAttId.xItemId = id;
    if (same_item(id, event->xOwner)) {
      att.Confirmed = 1;
      att.Attending = 1;
      att.NotifyType &= ~1u;
    }
    att.StartTime = inst->StartTime;
    att.Duration = inst->Duration;
    if ((rc = LST_AttendAddOrUpdate(s, LST_MODE_ADD, &att)))
      return ls_Fail(rc, who, "LST_AttendAddOrUpdate");
  }
  return 0;
}

/* Stores the event, then its instances: the list holds them in reverse.
** ownerRead: the caller read the owner's item in this call. */
static ERRCODE event_construct(BaseAccess *s, const OVIAPI_Event *event, U32 attCount,
                               const LsAttendees &attendees, U32 instCount, const LsInstances &instances,
                               bool ownerRead = false)
{
  static const char who[] = "EventConstruct";
  ERRCODE rc = 0;
  if (!ownerRead) {
    OVIAPI_Item owner;
    rc = LST_ItemGetById(s, &event->xOwner, &owner);
    if (rc == LST_E_ITEMABSENT) return LSE_NOOWNER;
    if (rc) return ls_Fail(rc, who, "LST_ItemGetById");
  }
  if ((rc = LST_EventAddOrUpdate(s, LST_MODE_ADD, event)))
    return ls_Fail(rc, who, "LST_EventAddOrUpdate");
  U32 counter = instCount;
  for (auto it = instances.begin(); it != instances.end() && counter; ++it, counter--) {
    OVIAPI_EventInstance inst = *it;
    LST_InstanceReset(&inst, 2);
    inst.xEvInstId.xEventId = event->xEventId;
    inst.xEvInstId.InstId = (U16)counter;
    inst.AttendeesCount = attCount;
    if ((rc = instance_add(s, event, &inst, attendees, true))) return rc;
  }
  return 0;
}

/* Adds an attendance of zeros for every id of the caller's list. */
static ERRCODE attendees_from_ids(HLIST ids, LsAttendees &attendees, U32 *count)
{
  *count = 0;
  OVIAPI_xItemId id;
  for (ERRCODE w = ids ? MV_ListGetFirst(ids, &id, nullptr) : MV_LIST_EEND; !w;
       w = MV_ListGetNext(ids, &id, nullptr)) {
    OVIAPI_EventAttendance att;
    memset(&att, 0, sizeof att);
    att.xEvInstAttId.xItemId = id;
    if (attendee_add(attendees, att)) return LSE_DUPATTENDEE;
  }
  *count = (U32)attendees.size();
  return 0;
}

static bool attached_file_given(const OVIAPI_File &f)
{
  return f.Flags || f.Security || f.hFileAccess || f.FileDir || f.FileType || f.FileName[0] ||
         f.ExtraInfo[0];
}

static ERRCODE queue_new_event(BaseAccess *s, const OVIAPI_xEvendId &id, const char *who)
{
  LST_QAPI_EVENT q;
  memset(&q, 0, sizeof q);
  q.xEventId = id;
  q.OpCode = LST_QOP_EVENT_ADD;
  ERRCODE rc = LST_QAPI_EventModified(s, 0, &q);
  return rc ? ls_LogStep(rc, who, "LST_QAPI_EventModified") : 0;
}

static ERRCODE queue_new_instance(BaseAccess *s, const OVIAPI_xInstanceId &id, const char *who)
{
  LST_QAPI_EVINST q;
  memset(&q, 0, sizeof q);
  q.xEvInstId = id;
  q.OpCode = LST_QOP_EVINST_ADD;
  ERRCODE rc = LST_QAPI_EvInstModified(s, 0, &q);
  return rc ? ls_LogStep(rc, who, "LST_QAPI_EvInstModified") : 0;
}

struct CreateLists {
  LsAttendees atts;
  LsInstances insts;
  bool busy = false;
};

static ERRCODE event_create(BaseAccess *s, U32 mode, OVIAPI_Event *event, HLIST ids,
                            HLIST times, const char *comment, OVIAPI_xEvendId *eventId,
                            LsAttendees &attendees, LsInstances &instances)
{
  static const char who[] = "LST_EventCreate";
  OVIAPI_File saved = event->AttachedFile;
  U32 attCount = 0;
  ERRCODE rc = attendees_from_ids(ids, attendees, &attCount);
  if (rc) return ls_LogStep(rc, "TR_dbEventCreate", "MV_ListAddTo(attendee)");
  OVIAPI_TimeAndMisc tm;
  for (ERRCODE w = times ? MV_ListGetFirst(times, &tm, nullptr) : MV_LIST_EEND; !w;
       w = MV_ListGetNext(times, &tm, nullptr)) {
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    inst.StartTime = tm.StartTime;
    inst.Duration = (event->ClassId >= 1 && event->ClassId <= 4) ? 1 : tm.Duration;
    if (tm.Misc & 1u) inst.AppFlags1 |= 1u;
    if ((rc = ls_TimeRangeCheck(inst.StartTime, inst.Duration)))
      return ls_LogStep(rc, "TR_dbEventCreate", "time element");
    instances.push_back(inst);
  }
  std::reverse(instances.begin(), instances.end());   /* the last time first, as a list holds them */
  U32 instCount = (U32)instances.size() & 0xFFFFu;
  if ((rc = ls_CheckLocal(s))) return ls_LogStep(rc, who, "not a local session");
  if (attached_file_given(saved)) return ls_LogStep(LSE_NOTOFFLINE, who, "attached file");
  if (mode & 0x7FFFFFFFu) return LST_E_BADARG;
  OVIAPI_xItemId me;
  if ((rc = ls_CurrentItemCheck(s, &me))) return rc;
  if (!LST_ValidEvent(event, 1)) return LSE_BADEVENT;
  ls_db_TrBegin("EventCreate");
  ls_SetLock(0);
  OVIAPI_Item current;
  if ((rc = LST_ItemGetById(s, &me, &current))) return ls_Fail(rc, who, "ItemGetById");
  if (current.Type == OVIAPI_ITEMTYPE_RESOURCE) return LSE_RESOURCE;
  if (event->ClassId == 1 || event->ClassId == 2) return LST_E_READONLY;
  U32 number = 0;
  if ((rc = EventIdxGetNext(s, &number, me.NodeId))) return ls_Fail(rc, who, "EventIdGetNext");
  OVIAPI_xEvendId id;
  memset(&id, 0, sizeof id);
  id.EventId = number;
  id.NodeId = me.NodeId;
  event->xEventId = id;
  if ((rc = instance_list_check(instCount, instances, event)))
    return fail_pos(rc, who, "InstanceListCheck");
  if ((rc = attendee_list_check(s, attCount, attendees, &me)))
    return fail_pos(rc, who, "AttendeeListCheck");
  OVIAPI_Event rec = *event;
  LST_EventReset(&rec, 2);
  rec.xEventId = id;
  rec.xOwner = me;
  rec.xCreator = me;
  rec.hCmtAccess = 0;
  // the owner is the current user, read above
  if ((rc = event_construct(s, &rec, attCount, attendees, instCount, instances, true)))
    return ls_Fail(rc, who, "EventConstruct");
  if (eventId) *eventId = id;
  if ((rc = queue_new_event(s, id, who))) return rc;
  if (comment) {
    OVIAPI_xInstanceId first;
    memset(&first, 0, sizeof first);
    first.xEventId = id;
    first.InstId = 1;
    if ((rc = LST_EvInstCommentReplace(s, 0, &first, comment, nullptr)))
      return ls_Fail(rc, who, "LST_EvInstCommentReplace");
  }
  return 0;
}

ERRCODE LST_EventCreate(BaseAccess *s, U32 mode, U16, OVIAPI_Event *event, HLIST attendees,
                        HLIST times, const char *comment, const char *, OVIAPI_xEvendId *eventId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (eventId) EventIdxSetNull(eventId);
    if (!event) return LSE_BADEVENT;
    /* the working lists keep their room from one creation to the next (a
    ** bulk load makes thousands); a creation inside one gets its own */
    thread_local CreateLists kept;
    CreateLists own;
    CreateLists &w = kept.busy ? own : kept;
    w.busy = true;
    w.atts.clear();
    w.insts.clear();
    ERRCODE rc = event_create(s, mode, event, attendees, times, comment, eventId, w.atts, w.insts);
    w.busy = false;
    if (rc && eventId) EventIdxSetNull(eventId);
    return rc;
  });
}

ERRCODE LST_EvInstAdd(BaseAccess *s, U32 mode, OVIAPI_xEvendId eventId,
                      OVIAPI_EventInstance instance, HLIST attendees,
                      OVIAPI_xInstanceId *instanceId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EvInstAdd";
    if (ERRCODE rc = ls_CheckLocal(s)) return ls_LogStep(rc, who, "not local");
    OVIAPI_xItemId me;
    ERRCODE rc = ls_CurrentItemCheck(s, &me);
    if (rc) return ls_LogStep(rc, who, "ItemIdxGetCurrent");
    if (mode & 0x7FFFFFFFu) return ls_LogStep(LST_E_BADARG, who, "mode");
    OVIAPI_Item current;
    if ((rc = LST_ItemGetById(s, &me, &current))) return ls_LogStep(rc, who, "LST_ItemGetById");
    if (current.Type == OVIAPI_ITEMTYPE_RESOURCE) return ls_LogStep(LSE_RESOURCE, who, "resource");
    OVIAPI_Event event;
    if ((rc = LST_EventModifyAllowed(s, &eventId, &event)))
      return ls_LogStep(rc, who, "LST_CanModifyEvent");
    LST_InstanceReset(&instance, 5);
    if (!LST_ValidInstance(&instance, &event, 1))
      return ls_LogStep(LSE_BADINST, who, "LST_ValidInstance");
    U16 number = 0;
    if ((rc = NextInstanceIdGet(s, &eventId, &number)))
      return ls_LogStep(rc, who, "NextInstanceIdGet");
    LsAttendees atts;
    U32 count = 0;
    rc = attendees_from_ids(attendees, atts, &count);
    if (!rc) rc = attendee_list_check(s, count, atts);
    if (rc) return ls_LogStep(rc, who, "AttendeeListCheck");
    instance.xEvInstId.xEventId = eventId;
    instance.xEvInstId.InstId = number;
    instance.AttendeesCount = count;
    rc = instance_add(s, &event, &instance, atts);
    if (rc) return ls_LogStep(rc, who, "InstanceAdd");
    if ((rc = queue_new_instance(s, instance.xEvInstId, who))) return rc;
    if (instanceId) *instanceId = instance.xEvInstId;
    return 0;
  });
}

/* ---- copies ---- */

ERRCODE ListOfAttendeesGet(BaseAccess *s, const OVIAPI_xInstanceId *instance, LsAttendees &list,
                           U32 *count)
{
  static const char who[] = "ListOfAttendeesGet";
  list.clear();
  *count = 0;
  OVIAPI_EventInstance inst;
  ERRCODE rc = LST_EventInstanceRecGetById(s, instance, &inst);
  if (rc) return ls_Fail(rc, who, "LST_EventInstanceRecGetById");
  U16 number = 0;
  if ((rc = ls_IndexOpen(s, NDX_ATTENDEE_KEY, &number, who))) return rc;
  OVIAPI_xEvInstAttId start;
  memset(&start, 0, sizeof start);
  start.xEvInstId = *instance;
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_PositionFirst(s, number, NDX_ATTENDEE_KEY, &start, sizeof start, &found, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst");
  while (found) {
    OVIAPI_EventAttendance att;
    if ((rc = ls_CellRead(s, &ref, sizeof att, &att, who))) break;
    if (EvInstIdxCmp(&att.xEvInstAttId.xEvInstId, instance) != 0) break;
    if ((rc = attendee_add(list, att))) {
      ls_LogStep(rc, who, "MV_ListAddTo");
      break;
    }
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref))) {
      ls_LogStep(rc, who, "ls_KeyPositionNext");
      break;
    }
  }
  if (rc) {
    list.clear();
    return rc;
  }
  *count = (U32)list.size();
  return 0;
}

ERRCODE XItemIdAttending(BaseAccess *s, const OVIAPI_xInstanceId *instance,
                         const OVIAPI_xItemId *item, int *attending)
{
  *attending = 0;
  OVIAPI_xEvInstAttId id;
  memset(&id, 0, sizeof id);
  id.xEvInstId = *instance;
  id.xItemId = *item;
  OVIAPI_EventAttendance att;
  ERRCODE rc = LST_EvInstAttGetById(s, &id, nullptr, nullptr, &att);
  if (rc == LST_E_ATTENDABSENT) return 0;
  if (rc) return rc;
  *attending = 1;
  return 0;
}

static ERRCODE can_copy_instance(BaseAccess *s, const OVIAPI_xInstanceId *source,
                                 const OVIAPI_xEvendId *target, OVIAPI_Event *srcEvent,
                                 OVIAPI_EventInstance *srcInst)
{
  ERRCODE rc = LST_EventInstanceRecGetById(s, source, srcInst);
  if (rc) return rc;
  if ((rc = LST_EventRecGetById(s, &source->xEventId, srcEvent))) return rc;
  if (srcEvent->ClassId == 1 || srcEvent->ClassId == 2) return LSE_NOTOFFLINE;
  OVIAPI_xItemId me = ls_CurrentItem(s);
  if (srcEvent->Security != 3 && !same_item(me, srcEvent->xOwner) && me.ItemId != 1 &&
      (me.ItemId != 2 || me.NodeId == srcEvent->xEventId.NodeId)) {
    int attends = 0;
    if ((rc = XItemIdAttending(s, source, &me, &attends))) return rc;
    if (!attends) return LST_E_READONLY;
  }
  if (target && !EventIdxIsNull(target)) return LST_EventModifyAllowed(s, target, nullptr);
  return 0;
}

static ERRCODE create_event_from_instance(BaseAccess *s, OVIAPI_xInstanceId *out,
                                          const OVIAPI_xInstanceId *source, U32 start)
{
  static const char who[] = "CreateEventFromInstance";
  OVIAPI_Event src;
  OVIAPI_EventInstance inst;
  ERRCODE rc = can_copy_instance(s, source, nullptr, &src, &inst);
  if (rc) return ls_Fail(rc, who, "CanCopyInstance");
  if ((rc = ls_TimeRangeCheck(start, inst.Duration))) return rc;
  LsAttendees atts;
  U32 count = 0;
  if ((rc = ListOfAttendeesGet(s, source, atts, &count))) return rc;
  OVIAPI_Event ev = src;
  LST_EventReset(&ev, 5);
  ev.xOwner = ls_CurrentItem(s);
  U32 number = 0;
  if ((rc = EventIdxGetNext(s, &number, src.xEventId.NodeId))) return ls_Fail(rc, who, "EventIdxGetNext");
  ev.xEventId.EventId = number;
  ev.xEventId.NodeId = src.xEventId.NodeId;
  if ((rc = attendee_list_check(s, count, atts))) return rc;
  LST_InstanceReset(&inst, 5);
  inst.StartTime = start;
  ev.hCmtAccess = 0;
  if (src.hCmtAccess) {
    U32 copy = 0;
    if ((rc = LST_StreamCopy(s, 0, &src.hCmtAccess, &copy))) return ls_Fail(rc, who, "LST_StreamCopy");
    ev.hCmtAccess = copy;
  }
  if ((rc = event_construct(s, &ev, count, atts, 1, LsInstances{inst}))) return rc;
  memset(out, 0, sizeof *out);
  out->xEventId = ev.xEventId;
  out->InstId = 1;
  return 0;
}

static ERRCODE into_event_copy_instance(BaseAccess *s, OVIAPI_xInstanceId *inout,
                                        const OVIAPI_xInstanceId *source, U32 start)
{
  static const char who[] = "IntoEventCopyInstance";
  OVIAPI_Event src, target;
  OVIAPI_EventInstance inst;
  ERRCODE rc = can_copy_instance(s, source, &inout->xEventId, &src, &inst);
  if (rc) return fail_pos(rc, who, "CanCopyInstance");
  if ((rc = ls_TimeRangeCheck(start, inst.Duration))) return rc;
  if ((rc = LST_EventRecGetById(s, &inout->xEventId, &target)))
    return fail_pos(rc, who, "LST_EventRecGetById");
  U16 number = 0;
  if ((rc = NextInstanceIdGet(s, &inout->xEventId, &number))) return rc;
  LsAttendees atts;
  U32 count = 0;
  if ((rc = ListOfAttendeesGet(s, source, atts, &count))) return rc;
  if (!(rc = attendee_list_check(s, count, atts))) {
    LST_InstanceReset(&inst, 5);
    inst.xEvInstId.xEventId = inout->xEventId;
    inst.xEvInstId.InstId = number;
    inst.StartTime = start;
    inst.AttendeesCount = count;
    rc = instance_add(s, &target, &inst, atts);
    if (!rc) inout->InstId = number;
  }
  return rc ? fail_pos(rc, who, "InstanceAdd") : 0;
}

ERRCODE LST_EvInstCreateCopy(BaseAccess *s, U32 mode, OVIAPI_xInstanceId *instanceId,
                             const OVIAPI_xInstanceId *source, U32 start)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_EvInstCreateCopy";
    if (!source) {
      if (instanceId) EvInstIdxSetNull(instanceId);
      return LST_E_EVINSTABSENT;
    }
    const OVIAPI_xInstanceId src = *source;   /* the output may be the source itself */
    source = &src;
    if (instanceId) EvInstIdxSetNull(instanceId);
    mode &= 0x7FFFFFFFu;
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    OVIAPI_xItemId me;
    ERRCODE rc = ls_CurrentItemCheck(s, &me);
    if (rc) return rc;
    if (mode > 1) return LST_E_BADARG;
    OVIAPI_Item current;
    if ((rc = LST_ItemGetById(s, &me, &current))) return ls_Fail(rc, who, "LST_ItemGetById");
    if (mode == 0 && current.Type == OVIAPI_ITEMTYPE_RESOURCE) return LSE_RESOURCE;
    OVIAPI_EventInstance inst;
    if ((rc = LST_EventInstanceRecGetById(s, source, &inst)))
      return ls_Fail(rc, who, "LST_EvInstGetById");
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    if (mode == 0) {
      if ((rc = create_event_from_instance(s, &id, source, start))) return rc;
      if ((rc = queue_new_event(s, id.xEventId, who))) return rc;
    } else {
      id.xEventId = source->xEventId;
      if ((rc = into_event_copy_instance(s, &id, source, start))) return rc;
      if ((rc = queue_new_instance(s, id, who))) return rc;
    }
    if (instanceId) *instanceId = id;
    return 0;
  });
}
