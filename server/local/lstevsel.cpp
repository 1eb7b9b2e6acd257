/* Off-line selections of attendances, events and instances. */
#include "lstevsel.h"

#include <string.h>

#include "lstcreate.h"
#include "lsthelp.h"
#include "lstset.h"
#include "oviapi2.h"
#include "oviapi28.h"
#include "ovicmp.h"
#include "lstevwrite.h"
#include "lsspans.h"
#include "lspage.h"

U16 DayIdCompute(U32 time) { return (U16)(time / 1440u + 1u); }

void FirstLastDayIdCompute(U32 start, U32 span, U16 *first, U16 *last)
{
  if (first) *first = DayIdCompute(start);
  if (last) *last = DayIdCompute(start + span);
}

ERRCODE ls_ResultSetCreate(BaseAccess *s, U16 kind, U32 *setId, const char *who)
{
  const U16 params[3] = {kind, kind, kind};
  ERRCODE rc = ls_SetCreate(s->SetList, setId, params);
  return rc ? ls_LogStep(rc, who, "ls_SetCreate") : 0;
}

int ls_SpanMeets(U32 start, U32 duration, U32 from, U32 to)
{
  unsigned long long end = (unsigned long long)start + duration;
  if (start >= from && start <= to) return 1;
  if (end >= from && end <= to) return 1;
  return start < from && end > to;
}

static bool same_item(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

/* The conditions of the attendance mask bits, as one word. */
static U32 attendee_bits(const OVIAPI_EventAttendance *a, const OVIAPI_EventInstance *inst,
                         const OVIAPI_Event *e)
{
  U32 b = 0;
  if (a->Released == 1) b |= 0x1;
  if (a->Confirmed == 0) b |= 0x2;
  if (a->Confirmed == 1) b |= 0x4;
  if (a->Confirmed == 1 && a->Attending == 1) b |= 0x8;
  if (a->Confirmed == 1 && a->Attending == 0) b |= 0x10;
  if (a->Reminder.ReminderType) b |= 0x20;
  if (a->Observer == 1) b |= 0x40;
  if (a->Canceled == 1) b |= 0x80;
  if (!ItemIdxIsNull(&a->Replacing)) b |= 0x100;
  if (a->AttRequired == 1) b |= 0x200;
  if (a->TimeOk == 1) b |= 0x400;
  if (a->TimeOk == 0) b |= 0x800;
  if (e) {
    static const U32 cls[5] = {0x10000, 0x1000, 0x2000, 0x4000, 0x8000};
    if (e->ClassId <= 4) b |= cls[e->ClassId];
    if (same_item(a->xEvInstAttId.xItemId, e->xOwner)) b |= 0x20000;
    if (e->Security == 4) b |= 0x2000000;
  }
  if (inst && (inst->AppFlags1 & 1u)) b |= 0x40000;
  for (int i = 0; i < 6; i++)
    if (a->Reminder.ReminderType & (1u << i)) b |= 0x80000u << i;
  return b;
}

static const U32 kNeedsInstance = 0x40000u;
static const U32 kNeedsEvent = 0x1000u | 0x2000u | 0x4000u | 0x8000u | 0x10000u | 0x20000u |
                               0x2000000u;

int SelectAttendee(const OVIAPI_EventAttendance *a, const OVIAPI_EventInstance *inst,
                   const OVIAPI_Event *e, U32 notifyMask, U32 include, U32 exclude, U16 node,
                   U16 excludedNode, U32 start, U32 end, U32 remStart, U32 remEnd)
{
  if (!ls_SpanMeets(a->StartTime, a->Duration, start, end)) return 0;
  if (a->Reminder.ReminderType) {
    long long t = (long long)a->StartTime - a->Reminder.ReminderLen;
    if (t < (long long)remStart || t > (long long)remEnd) return 0;
  }
  U16 evNode = a->xEvInstAttId.xEvInstId.xEventId.NodeId;
  if (node && evNode != node) return 0;
  if (excludedNode && evNode == excludedNode) return 0;
  if (notifyMask && !(notifyMask & a->NotifyType)) return 0;
  U32 bits = attendee_bits(a, inst, e);
  if (include && !(include & bits)) return 0;
  if (exclude & bits) return 0;
  return 1;
}

namespace {

/* Reads the instance and event of an attendance when they differ from the
** ones read last. */
struct Parents {
  OVIAPI_EventInstance inst;
  OVIAPI_Event event;
  bool haveInst = false, haveEvent = false;

  ERRCODE load(BaseAccess *s, const OVIAPI_xInstanceId &id, bool needInst, bool needEvent)
  {
    ERRCODE rc;
    if (needInst && (!haveInst || EvInstIdxCmp(&inst.xEvInstId, &id) != 0)) {
      if ((rc = LST_EventInstanceRecGetById(s, &id, &inst))) return rc;
      haveInst = true;
    }
    if (needEvent && (!haveEvent || EventIdxCmp(&event.xEventId, &id.xEventId) != 0)) {
      if ((rc = LST_EventRecGetById(s, &id.xEventId, &event))) return rc;
      haveEvent = true;
    }
    return 0;
  }
};

struct AttendFilter {
  U32 notify, include, exclude;
  U16 node, excludedNode;
  U32 start, end, remStart, remEnd;
};

/* Tests one attendance read from its cell against the filter; adds it. */
ERRCODE select_one(BaseAccess *s, const OVIAPI_EventAttendance &a, const CellHeader &ref, const AttendFilter &f,
                   Parents &parents, U32 setId, U32 *count, const char *who)
{
  bool needInst = (f.include | f.exclude) & kNeedsInstance;
  bool needEvent = (f.include | f.exclude) & kNeedsEvent;
  ERRCODE rc;
  if ((rc = parents.load(s, a.xEvInstAttId.xEvInstId, needInst, needEvent)))
    return ls_LogStep(rc, who, "parent records");
  if (SelectAttendee(&a, needInst ? &parents.inst : nullptr, needEvent ? &parents.event : nullptr, f.notify,
                     f.include, f.exclude, f.node, f.excludedNode, f.start, f.end, f.remStart, f.remEnd)) {
    (*count)++;
    if (setId && (rc = SetAddTo(s->SetList, setId, &ref))) return ls_LogStep(rc, who, "SetAddTo");
  }
  return 0;
}

/* The item's attendances that span days, from the table in memory (made
** here from the day-0 keys when it holds none in step): only those whose
** times meet the window are read from their cells. */
ERRCODE spanning_pass(BaseAccess *s, U16 number, const OVIAPI_xItemId &item, const AttendFilter &f,
                      Parents &parents, U32 setId, U32 *count, const char *who)
{
  U8 key[LS_ATTBYDAY_KEY_SIZE];
  memset(key, 0, sizeof key);
  memcpy(key, &item, 4);
  const std::vector<LsSpan> *spans = LsSpansFind(s->nxfh, number, key);
  ERRCODE rc;
  if (!spans) {
    std::vector<LsSpan> made;
    U32 found = 0;
    CellHeader ref;
    if ((rc = ls_PositionFirst(s, number, NDX_ATTENDEEBYDAY_KEY, key, sizeof key, &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionFirst");
    while (found) {
      OVIAPI_EventAttendance a;
      if ((rc = ls_CellRead(s, &ref, sizeof a, &a, who))) return rc;
      if (!same_item(a.xEvInstAttId.xItemId, item)) break;
      LsSpan sp = LsSpanOf(a, ref);
      if (!LsSpanIsDayZero(sp.key)) break;
      made.push_back(sp);
      if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref)))
        return ls_LogStep(rc, who, "ls_KeyPositionNext");
    }
    LsSpansKeep(s->nxfh, number, key, std::move(made));
    if (!(spans = LsSpansFind(s->nxfh, number, key))) return ls_LogStep(LST_E_NOMEM, who, "spanning attendances");
  }
  for (const LsSpan &sp : *spans) {
    if (!ls_SpanMeets(sp.start, sp.duration, f.start, f.end)) continue;
    OVIAPI_EventAttendance a;
    if ((rc = ls_CellRead(s, &sp.ref, sizeof a, &a, who))) return rc;
    if ((rc = select_one(s, a, sp.ref, f, parents, setId, count, who))) return rc;
  }
  return 0;
}

/* The item's attendances keyed by the days first to last. */
ERRCODE by_day_pass(BaseAccess *s, U16 number, const OVIAPI_xItemId &item, U16 first, U16 last,
                    const AttendFilter &f, Parents &parents, U32 setId, U32 *count,
                    const char *who)
{
  U8 key[LS_ATTBYDAY_KEY_SIZE];
  memset(key, 0, sizeof key);
  memcpy(key, &item, 4);
  LsPut16(key + 4, first);
  U32 found = 0;
  CellHeader ref;
  ERRCODE rc = ls_PositionFirst(s, number, NDX_ATTENDEEBYDAY_KEY, key, sizeof key, &found, &ref);
  if (rc) return ls_LogStep(rc, who, "ls_KeyPositionFirst");
  /* the keys are read a few ahead of their cells, and the cells asked of
  ** the processor meanwhile; a failed step of the index counts where the
  ** walk reaches it */
  enum { kAhead = 8 };
  CellHeader ahead[kAhead];
  U32 head = 0, held = 0;
  ERRCODE stepFailed = 0;
  for (;;) {
    while (found && !stepFailed && held < kAhead) {
      LsPageCachePrefetch(s->lsfh, CellDiskAdd(&ref), LS_CELL_SIZE + sizeof(OVIAPI_EventAttendance));
      ahead[(head + held++) % kAhead] = ref;
      stepFailed = ls_KeyPositionNext(s->nxfh, number, &found, &ref);
    }
    if (!held) break;
    const CellHeader at = ahead[head];
    head = (head + 1) % kAhead;
    held--;
    OVIAPI_EventAttendance a;
    if ((rc = ls_CellRead(s, &at, sizeof a, &a, who))) return rc;
    if (!same_item(a.xEvInstAttId.xItemId, item)) break;
    U8 k[LS_ATTBYDAY_KEY_SIZE];
    AttByDayIdKeySet(k, &a);
    U16 day = LsGet16(k + 4);
    if (day == 0 || day > last) break;
    if ((rc = select_one(s, a, at, f, parents, setId, count, who))) return rc;
    if (!held && stepFailed) return ls_LogStep(stepFailed, who, "ls_KeyPositionNext");
  }
  return 0;
}

}  // namespace

ERRCODE LST_AttendSelectByReminder(BaseAccess *s, U32 mode, U32 notifyMask, U32 include,
                                   U32 exclude, U16 node, U16 excludedNode, U32 start, U32 end,
                                   U32 reminderStart, U32 reminderEnd, HLIST items, U32 *setId,
                                   U32 *count)
{
  static const char who[] = "LST_AttendSelect";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!items) return LSE_NOTOFFLINE;
  if (mode > 1) return LST_E_BADARG;
  AttendFilter f = {notifyMask, include, exclude, node, excludedNode,
                    start ? start : 1u, end ? end : 0xFFFFFFFFu,
                    reminderStart ? reminderStart : 1u, reminderEnd ? reminderEnd : 0xFFFFFFFFu};
  if (f.end < f.start) return LSE_BACKWARDS;
  if (f.remStart > f.remEnd) return LSE_REMBACKWARDS;
  ls_db_TrBegin("AttendSelect");
  ls_SetLock(0);
  U32 set = 0, n = 0;
  ERRCODE rc = 0;
  U16 number = 0, first = 0, last = 0;
  Parents parents;
  if (mode == 0 && (rc = ls_ResultSetCreate(s, LST_SETKIND_ATTEND, &set, who))) goto fail;
  FirstLastDayIdCompute(f.start, f.end - f.start, &first, &last);
  if ((rc = ls_IndexOpen(s, NDX_ATTENDEEBYDAY_KEY, &number, who))) goto fail;
  {
    OVIAPI_xItemId id;
    for (ERRCODE w = MV_ListGetFirst(items, &id, nullptr); !w;
         w = MV_ListGetNext(items, &id, nullptr)) {
      OVIAPI_Item item;
      if ((rc = LST_ItemGetById(s, &id, &item))) {
        ls_Fail(rc, who, "LST_ItemGetById");
        goto fail;
      }
      if (id.ItemId < 256) {
        rc = LSE_RESERVED;
        goto fail;
      }
      if ((rc = by_day_pass(s, number, id, first, last, f, parents, set, &n, who))) goto fail;
      if ((rc = spanning_pass(s, number, id, f, parents, set, &n, who))) goto fail;
    }
  }
  ls_db_TrEnd();
  if (setId) *setId = set;
  if (count) *count = n;
  return 0;
fail:
  ls_db_TrAbort();
  if (set) LST_SetDeleteById(s, 0, set);
  return rc;
}

static ERRCODE attend_for_instances(BaseAccess *s, U32 mode, HLIST instances, HLIST *invalid,
                                    U32 *setId, U32 *count, const char *who)
{
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!instances) return LSE_NOTOFFLINE;
  if (mode > 1) return LST_E_BADARG;
  U32 set = 0, n = 0;
  U16 number = 0;
  HLIST bad = nullptr;
  ERRCODE rc = 0;
  if (mode == 0 && (rc = ls_ResultSetCreate(s, LST_SETKIND_ATTEND, &set, who))) return rc;
  if ((rc = ls_IndexOpen(s, NDX_ATTENDEE_KEY, &number, who))) goto fail;
  {
    OVIAPI_xInstanceId id;
    for (ERRCODE w = MV_ListGetFirst(instances, &id, nullptr); !w;
         w = MV_ListGetNext(instances, &id, nullptr)) {
      OVIAPI_xEvInstAttId key;
      memset(&key, 0, sizeof key);
      key.xEvInstId = id;
      U32 found = 0;
      CellHeader ref;
      if ((rc = ls_PositionFirst(s, number, NDX_ATTENDEE_KEY, &key, sizeof key, &found, &ref))) {
        ls_LogStep(rc, who, "ls_KeyPositionFirst");
        goto fail;
      }
      if (!found && invalid) {
        if (!bad && (rc = MV_ListCreate(&bad, sizeof(OVIAPI_xInstanceId), 0,
                                        MV_LIST_SORTED | MV_LIST_UNIQUE_SILENT, EvInstIdxCmp,
                                        nullptr))) {
          ls_LogStep(rc, who, "MV_ListCreate");
          goto fail;
        }
        if ((rc = MV_ListAddTo(bad, &id, nullptr))) {
          ls_LogStep(rc, who, "MV_ListAddTo");
          goto fail;
        }
      }
      while (found) {
        OVIAPI_EventAttendance a;
        if ((rc = ls_CellRead(s, &ref, sizeof a, &a, who))) goto fail;
        if (EvInstIdxCmp(&a.xEvInstAttId.xEvInstId, &id) != 0) break;
        n++;
        if (set && (rc = SetAddTo(s->SetList, set, &ref))) {
          ls_LogStep(rc, who, "SetAddTo");
          goto fail;
        }
        if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref))) {
          ls_LogStep(rc, who, "ls_KeyPositionNext");
          goto fail;
        }
      }
    }
  }
  if (invalid) *invalid = bad;
  if (setId) *setId = set;
  if (count) *count = n;
  return 0;
fail:
  if (bad) MV_ListDestroy(&bad);
  if (set) LST_SetDeleteById(s, 0, set);
  return rc;
}

ERRCODE LST_AttendSelectForValidEvInsts(BaseAccess *s, U32 mode, HLIST instances, HLIST *invalid,
                                        U32, U32, U32 *setId, U32 *count)
{
  if (invalid) *invalid = nullptr;
  return attend_for_instances(s, mode, instances, invalid, setId, count,
                              "LST_AttendSelectForValidEvInsts");
}

ERRCODE LST_AttendSelectForEvInsts(BaseAccess *s, U32 mode, HLIST instances, U32, U32,
                                   U32 *setId, U32 *count)
{
  return attend_for_instances(s, mode, instances, nullptr, setId, count,
                              "LST_AttendSelectForEvInsts");
}

static U32 class_bit(U16 cls)
{
  static const U32 bits[5] = {0x10, 0x1, 0x2, 0x4, 0x8};
  return cls <= 4 ? bits[cls] : 0;
}

static bool masks_agree(U32 bits, U32 include, U32 exclude)
{
  if (include && !(include & bits)) return false;
  return !(exclude & bits);
}

/* Walks an owner's events; visit returns non-zero to fail the walk. */
template <class Visit>
static ERRCODE owner_events(BaseAccess *s, const OVIAPI_xItemId &owner, const char *who,
                            Visit visit)
{
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_OWNER_KEY, &number, who);
  if (rc) return rc;
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_PositionFirst(s, number, NDX_OWNER_KEY, &owner, sizeof owner, &found, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst(owner)");
  while (found) {
    OVIAPI_Event e;
    if ((rc = ls_CellRead(s, &ref, sizeof e, &e, who))) return rc;
    if (!same_item(e.xOwner, owner)) break;
    if ((rc = visit(e, ref))) return rc;
    /* the visit may have moved other indexes only; ours stays current */
    if ((rc = VRX_NdxOpen(s->nxfh, number))) return ls_LogStep(rc, who, "VRX_NdxOpen");
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionNext(owner)");
  }
  return 0;
}

ERRCODE LST_EventSelectForOwner(BaseAccess *s, U32 mode, U32 include, U32 exclude,
                                const OVIAPI_xItemId *owner, U32 *setId, U32 *count)
{
  static const char who[] = "LST_EventSelectForOwner";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (mode) return LST_E_BADARG;
  if (!owner) return LST_E_ITEMABSENT;
  ls_db_TrBegin("EventSelectForOwner");
  ls_SetLock(0);
  OVIAPI_Item item;
  ERRCODE rc = LST_ItemGetById(s, owner, &item);
  if (rc) return ls_Fail(rc, who, "ItemGetById");
  U32 set = 0, n = 0;
  if ((rc = ls_ResultSetCreate(s, LST_SETKIND_EVENT, &set, who))) return rc;
  rc = owner_events(s, *owner, who, [&](const OVIAPI_Event &e, const CellHeader &ref) -> ERRCODE {
    if (!masks_agree(class_bit(e.ClassId), include, exclude)) return 0;
    n++;
    ERRCODE r = SetAddTo(s->SetList, set, &ref);
    return r ? ls_LogStep(r, who, "SetAddTo") : 0;
  });
  if (rc) {
    LST_SetDeleteById(s, 0, set);
    return rc;
  }
  if (setId) *setId = set;
  if (count) *count = n;
  return 0;
}

ERRCODE LST_EvInstSelectForOwner(BaseAccess *s, U32 mode, U32 include, U32 exclude,
                                 const OVIAPI_xItemId *owner, U32 start, U32 end,
                                 const OVIAPI_xInstanceId *after, U32 maximum, U32 *setId,
                                 U32 *count, U8 *limit, OVIAPI_xInstanceId *last)
{
  static const char who[] = "LST_EvInstSelectForOwner";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if ((after && !EvInstIdxIsNull(after)) || maximum || limit || last) return LSE_NOTOFFLINE;
  if (mode > 1) return LST_E_BADARG;
  if (!owner) return LST_E_ITEMABSENT;
  if (!start) start = 1;
  if (!end) end = 0xFFFFFFFFu;
  if (end < start) return LSE_BACKWARDS;
  ls_db_TrBegin("LST_EvInstSelectForOwner");
  ls_SetLock(0);
  OVIAPI_Item item;
  ERRCODE rc = LST_ItemGetById(s, owner, &item);
  if (rc) {
    ls_db_TrAbort();
    return ls_Fail(rc, who, "LST_ItemGetById");
  }
  U32 set = 0, n = 0;
  U16 instIndex = 0;
  if (mode == 0 && (rc = ls_ResultSetCreate(s, LST_SETKIND_INST, &set, who))) goto fail;
  if ((rc = ls_IndexOpen(s, NDX_INSTANCE_KEY, &instIndex, who))) goto fail;
  rc = owner_events(s, *owner, who, [&](const OVIAPI_Event &e, const CellHeader &) -> ERRCODE {
    OVIAPI_xInstanceId key;
    memset(&key, 0, sizeof key);
    key.xEventId = e.xEventId;
    U32 found = 0;
    CellHeader ref;
    ERRCODE r = VRX_NdxOpen(s->nxfh, instIndex);
    if (!r) r = ls_PositionFirst(s, instIndex, NDX_INSTANCE_KEY, &key, sizeof key, &found, &ref);
    if (r) return ls_LogStep(r, who, "ls_KeyPositionFirst(instance)");
    while (found) {
      OVIAPI_EventInstance inst;
      if ((r = ls_CellRead(s, &ref, sizeof inst, &inst, who))) return r;
      if (EventIdxCmp(&inst.xEvInstId.xEventId, &e.xEventId) != 0) break;
      U32 bits = class_bit(e.ClassId);
      if (e.Security == 4) bits |= 0x20;
      if (same_item(e.xOwner, *owner) && inst.AttendeesCount == 1) bits |= 0x40;
      if (inst.AppFlags1 & 1u) bits |= 0x80;
      if (ls_SpanMeets(inst.StartTime, inst.Duration, start, end) &&
          masks_agree(bits, include, exclude)) {
        n++;
        if (set && (r = SetAddTo(s->SetList, set, &ref))) return ls_LogStep(r, who, "SetAddTo");
      }
      if ((r = ls_KeyPositionNext(s->nxfh, instIndex, &found, &ref)))
        return ls_LogStep(r, who, "ls_KeyPositionNext(instance)");
    }
    return 0;
  });
  if (rc) goto fail;
  ls_db_TrEnd();
  if (setId) *setId = set;
  if (count) *count = n;
  return 0;
fail:
  ls_db_TrAbort();
  if (set) LST_SetDeleteById(s, 0, set);
  if (count) *count = n;
  return rc;
}
