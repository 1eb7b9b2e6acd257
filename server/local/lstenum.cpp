/* Enumeration of the result sets of the off-line selections in batches. */
#include "lstevsel.h"

#include <string.h>

#include "lsthelp.h"
#include "lspage.h"
#include "lstset.h"
#include "oviapi2.h"
#include "oviapi28.h"
#include "ovicmp.h"

namespace {

/* Takes the first or next element of the set: 0, MV_LIST_EEND or a code. */
ERRCODE next_ref(BaseAccess *s, U32 setId, bool &first, CellHeader *ref)
{
  ERRCODE rc = first ? SetEleGetFirst(s->SetList, setId, ref)
                     : SetEleGetNext(s->SetList, setId, ref);
  first = false;
  return rc;
}

/* A list the caller asked for (created when the handle holds none), or a
** working list destroyed by release(). */
struct WorkList {
  HLIST *caller = nullptr;
  HLIST own = nullptr;
  bool wanted = false;

  ERRCODE open(HLIST *handle, ERRCODE (*create)(HLIST *), bool needed)
  {
    caller = handle;
    wanted = handle != nullptr;
    if (handle) return *handle ? 0 : create(handle);
    return needed ? create(&own) : 0;
  }
  HLIST get() const { return caller ? *caller : own; }
  HLIST *where() { return caller ? caller : &own; }
  U32 size() const
  {
    U32 n = 0;
    if (get()) MV_ListGetElemNum(get(), &n);
    return n;
  }
  void release()
  {
    if (own) MV_ListDestroy(&own);
  }
};

ERRCODE enum_checks(BaseAccess *s, U32 step, U32 reserved, U32 batch)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (step != 1 && step != 2) return LSE_ENUMSTEP;
  if (reserved) return LST_E_BADARG;
  if (batch == 0) return LSE_BATCHZERO;
  return 0;
}

}  // namespace

ERRCODE LST_AttendEnum(BaseAccess *s, U32 step, U32 reserved, U32 setId, U32 batch,
                       HLIST *events, HLIST *instances, HLIST *attendances, U8 *end)
{
  static const char who[] = "LST_AttendEnum";
  if (end) *end = 0;
  ERRCODE rc = enum_checks(s, step, reserved, batch);
  if (rc) return rc;
  WorkList ev, in, at;
  if ((rc = ev.open(events, EventListCreate, false)) ||
      (rc = in.open(instances, EventInstanceListCreate, false)) ||
      (rc = at.open(attendances, EventAttendListCreate, true))) {
    ev.release(), in.release(), at.release();
    return ls_LogStep(rc, who, "list create");
  }
  bool first = step == 1, exhausted = false;
  U32 taken = 0;
  U16 prevDay = 0;
  /* references taken a few at a time, their cells asked for at once, each
  ** with the position before it: the batch ends by going back to it, so
  ** that the next call starts with the reference read ahead */
  enum { kAhead = 8 };
  CellHeader refs[kAhead];
  MV_LISTPOS before[kAhead];
  U32 have = 0, next = 0;
  bool ended = false;
  for (;;) {
    if (next == have) {
      have = next = 0;
      while (!ended && have < kAhead) {
        if ((rc = SetElePositionGet(s->SetList, setId, &before[have]))) break;
        rc = next_ref(s, setId, first, &refs[have]);
        if (rc == MV_LIST_EEND) { rc = 0; ended = true; break; }
        if (rc) break;
        LsPageCachePrefetch(s->lsfh, CellDiskAdd(&refs[have]), LS_CELL_SIZE + sizeof(OVIAPI_EventAttendance));
        have++;
      }
      if (rc) break;
      if (have == 0) { exhausted = true; break; }
    }
    const CellHeader &ref = refs[next];
    const MV_LISTPOS &back = before[next];
    next++;
    OVIAPI_EventAttendance a;
    if (LsEleReadByAddr(s->lsfh, &ref, 0, sizeof a, &a)) continue;
    U16 day = DayIdCompute(a.StartTime);
    if (taken >= batch && day != prevDay) {
      SetElePositionSet(s->SetList, setId, &back);
      break;
    }
    if (ls_ListAppend(at.get(), &a.xEvInstAttId, &a)) continue;
    taken++;
    prevDay = day;
  }
  if (!rc && (ev.wanted || in.wanted)) {
    HLIST work = nullptr;
    if (!(rc = MV_ListCopy(&work, at.get()))) {
      MV_ListQuickSort(work, nullptr, nullptr);
      OVIAPI_xEvInstAttId id;
      OVIAPI_EventAttendance a;
      OVIAPI_xInstanceId lastInst;
      OVIAPI_xEvendId lastEvent;
      memset(&lastInst, 0, sizeof lastInst);
      memset(&lastEvent, 0, sizeof lastEvent);
      for (ERRCODE w = MV_ListGetFirst(work, &id, &a); !w && !rc;
           w = MV_ListGetNext(work, &id, &a)) {
        const OVIAPI_xInstanceId &iid = id.xEvInstId;
        if (in.wanted && EvInstIdxCmp(&iid, &lastInst) != 0) {
          OVIAPI_EventInstance inst;
          if (!LST_EventInstanceRecGetById(s, &iid, &inst)) ls_ListAppend(in.get(), &iid, &inst);
          lastInst = iid;
        }
        if (ev.wanted && EventIdxCmp(&iid.xEventId, &lastEvent) != 0) {
          OVIAPI_Event e;
          if (!LST_EventRecGetById(s, &iid.xEventId, &e)) ls_ListAppend(ev.get(), &iid.xEventId, &e);
          lastEvent = iid.xEventId;
        }
      }
      MV_ListDestroy(&work);
    }
  }
  ev.release(), in.release(), at.release();
  if (rc) return rc == LST_E_NOSET ? rc : ls_LogStep(rc, who, "SetEleGet");
  if (end) *end = exhausted ? 1 : 0;
  return 0;
}

ERRCODE LST_EventEnum(BaseAccess *s, U32 step, U32 reserved, U32 setId, U32 batch,
                      HLIST *events, HLIST *instances, HLIST *attendances, U8 *end)
{
  static const char who[] = "LST_EventEnum";
  if (end) *end = 0;
  ERRCODE rc = enum_checks(s, step, reserved, batch);
  if (rc) return rc;
  WorkList ev, in, at;
  if ((rc = ev.open(events, EventListCreate, true)) ||
      (rc = in.open(instances, EventInstanceListCreate, false)) ||
      (rc = at.open(attendances, EventAttendListCreate, false))) {
    ev.release(), in.release(), at.release();
    return ls_LogStep(rc, who, "list create");
  }
  WorkList &chosen = at.wanted ? at : in.wanted ? in : ev;
  bool first = step == 1, exhausted = false;
  CellHeader ref;
  while (chosen.size() < batch) {
    rc = next_ref(s, setId, first, &ref);
    if (rc == MV_LIST_EEND) { rc = 0; exhausted = true; break; }
    if (rc) break;
    OVIAPI_Event e;
    if (LsEleReadByAddr(s->lsfh, &ref, 0, sizeof e, &e)) continue;
    if (ls_ListAppend(ev.get(), &e.xEventId, &e)) continue;
    if (in.wanted || at.wanted)
      LST_EventGetById(s, &e.xEventId, nullptr, in.wanted ? in.where() : nullptr,
                       at.wanted ? at.where() : nullptr);
  }
  ev.release(), in.release(), at.release();
  if (rc) return rc == LST_E_NOSET ? rc : ls_LogStep(rc, who, "SetEleGet");
  if (end) *end = exhausted ? 1 : 0;
  return 0;
}

ERRCODE LST_EvInstEnum(BaseAccess *s, U32 step, U32 reserved, U32 setId, U32 batch,
                       HLIST *events, HLIST *instances, HLIST *attendances, U32 *, U8 *end)
{
  static const char who[] = "LST_EvInstEnum";
  if (end) *end = 0;
  ERRCODE rc = enum_checks(s, step, reserved, batch);
  if (rc) return rc;
  WorkList ev, in, at;
  if ((rc = ev.open(events, EventListCreate, false)) ||
      (rc = in.open(instances, EventInstanceListCreate, true)) ||
      (rc = at.open(attendances, EventAttendListCreate, false))) {
    ev.release(), in.release(), at.release();
    return ls_LogStep(rc, who, "list create");
  }
  WorkList &chosen = at.wanted ? at : ev.wanted && !in.wanted ? ev : in;
  bool first = step == 1, exhausted = false, havePrev = false;
  OVIAPI_xEvendId prev;
  memset(&prev, 0, sizeof prev);
  CellHeader ref;
  for (;;) {
    rc = next_ref(s, setId, first, &ref);
    if (rc == MV_LIST_EEND) { rc = 0; exhausted = true; break; }
    if (rc) break;
    OVIAPI_EventInstance inst;
    if (LsEleReadByAddr(s->lsfh, &ref, 0, sizeof inst, &inst)) continue;
    const OVIAPI_xEvendId &eid = inst.xEvInstId.xEventId;
    bool newEvent = !havePrev || EventIdxCmp(&eid, &prev) != 0;
    if (newEvent && ev.wanted) {
      OVIAPI_Event e;
      if (!LST_EventRecGetById(s, &eid, &e)) ls_ListAppend(ev.get(), &eid, &e);
    }
    if (ls_ListAppend(in.get(), &inst.xEvInstId, &inst)) continue;
    if (at.wanted) LST_EvInstGetById(s, &inst.xEvInstId, nullptr, nullptr, at.where());
    bool full = chosen.size() >= batch && newEvent && havePrev;
    prev = eid;
    havePrev = true;
    if (full) break;
  }
  ev.release(), in.release(), at.release();
  if (rc) return rc == LST_E_NOSET ? rc : ls_LogStep(rc, who, "SetEleGet");
  if (end) *end = exhausted ? 1 : 0;
  return 0;
}

/* Groups and items: plain records, batch by count. */
static ERRCODE record_enum(BaseAccess *s, U32 step, U32 setId, U32 batch, HLIST list, U32 size,
                           U32 idSize, U8 *end, const char *who)
{
  bool first = step == 1;
  U32 n = 0;
  CellHeader ref;
  U8 rec[sizeof(OVIAPI_Item)];
  while (n < batch) {
    ERRCODE rc = next_ref(s, setId, first, &ref);
    if (rc == MV_LIST_EEND) {
      if (end) *end = 1;
      return 0;
    }
    if (rc) return ls_LogStep(rc, who, "SetEleGet");
    if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, size, rec))) return ls_LogStep(rc, who, "LsEleReadByAddr");
    const U8 *id = size == sizeof(OVIAPI_Group) ? rec + offsetof(OVIAPI_Group, xGroupId) : rec;
    (void)idSize;
    if ((rc = ls_ListAppend(list, id, rec))) return ls_LogStep(rc, who, "MV_ListAddTo");
    n++;
  }
  return 0;
}

ERRCODE LST_GroupEnum(BaseAccess *s, U32 step, U32, U32 setId, U32 batch, HLIST *groups, U8 *end)
{
  static const char who[] = "LST_GroupEnum";
  if (end) *end = 0;
  if (!s) return ls_LogStep(LST_E_NOTOPEN, who, "session");
  if (step != 1 && step != 2) return ls_LogStep(LSE_ENUMSTEP, who, "mode");
  if (batch == 0) return ls_LogStep(LSE_BATCHZERO, who, "batch");
  if (!groups || !*groups) return ls_LogStep(LST_E_BADARG, who, "list");
  return record_enum(s, step, setId, batch, *groups, sizeof(OVIAPI_Group),
                     sizeof(OVIAPI_xGroupId), end, who);
}

ERRCODE LST_ItemEnum(BaseAccess *s, U32 step, U32, U32 setId, U32 batch, HLIST *items, U8 *end)
{
  static const char who[] = "LST_ItemEnum";
  if (end) *end = 0;
  if (!s) return ls_LogStep(LST_E_NOTOPEN, who, "session");
  if (step != 1 && step != 2) return ls_LogStep(LSE_ENUMSTEP, who, "mode");
  if (batch == 0) return ls_LogStep(LSE_BATCHZERO, who, "batch");
  if (!items) return ls_LogStep(LST_E_BADARG, who, "list");
  bool created = false;
  ERRCODE rc;
  if (!*items) {
    if ((rc = ItemListCreate(items))) return ls_LogStep(rc, who, "ItemListCreate");
    created = true;
  } else {
    U32 idSize = 0, dataSize = 0;
    if (MV_ListGetIdSize(*items, &idSize) || MV_ListGetDataSize(*items, &dataSize))
      return ls_LogStep(LSE_LISTINFO, who, "list sizes");
    if (idSize != sizeof(OVIAPI_xItemId) || dataSize != sizeof(OVIAPI_Item))
      return ls_LogStep(LSE_LISTSIZES, who, "list sizes");
  }
  rc = record_enum(s, step, setId, batch, *items, sizeof(OVIAPI_Item), sizeof(OVIAPI_xItemId),
                   end, who);
  if (rc && created) MV_ListDestroy(items);
  return rc;
}
