/* Enumeration of the result sets of the off-line selections in batches. */
#include "lstevsel.h"

#include <string.h>

#include <vector>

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

/* The instance and the event of each attendance of a batch sorted by
** identifier, once each, appended to their lists in that order (either list
** may be null). Every cell is found in its index first and asked of the
** processor at once; the cells are read after all the look-ups, so that
** their waits for memory overlap. A record that cannot be read is left out,
** as a look-up by identifier would leave it out. */
void read_owners(BaseAccess *s, HLIST sorted, HLIST instances, HLIST events)
{
  struct Owner {
    bool event;
    OVIAPI_xInstanceId id;   /* an event: its xEventId */
    CellHeader ref;
  };
  std::vector<Owner> found;
  U32 n = 0;
  MV_ListGetElemNum(sorted, &n);
  found.reserve(2 * (size_t)n);   /* one allocation a batch: at most an instance and an event each */
  OVIAPI_xEvInstAttId id;
  OVIAPI_xInstanceId lastInst;
  OVIAPI_xEvendId lastEvent;
  memset(&lastInst, 0, sizeof lastInst);
  memset(&lastEvent, 0, sizeof lastEvent);
  auto locate = [&](bool event, const OVIAPI_xInstanceId &iid) {
    Owner o;
    o.event = event;
    o.id = iid;
    U32 hit = 0;
    if (LocateRecById(s->nxfh, event ? NDX_EVENT_KEY : NDX_INSTANCE_KEY, event ? (const void *)&iid.xEventId : &iid,
                      &o.ref, &hit) || !hit)
      return;
    LsPageCachePrefetch(s->lsfh, CellDiskAdd(&o.ref),
                        LS_CELL_SIZE + (event ? sizeof(OVIAPI_Event) : sizeof(OVIAPI_EventInstance)));
    found.push_back(o);
  };
  for (ERRCODE w = MV_ListGetFirst(sorted, &id, nullptr); !w; w = MV_ListGetNext(sorted, &id, nullptr)) {
    const OVIAPI_xInstanceId &iid = id.xEvInstId;
    if (instances && EvInstIdxCmp(&iid, &lastInst) != 0) {
      locate(false, iid);
      lastInst = iid;
    }
    if (events && EventIdxCmp(&iid.xEventId, &lastEvent) != 0) {
      locate(true, iid);
      lastEvent = iid.xEventId;
    }
  }
  for (const Owner &o : found) {
    ERRCODE rc;
    if (o.event) {
      OVIAPI_Event e;
      if (!(rc = LsEleReadByAddr(s->lsfh, &o.ref, 0, sizeof e, &e))) ls_ListAppend(events, &o.id.xEventId, &e);
    } else {
      OVIAPI_EventInstance inst;
      if (!(rc = LsEleReadByAddr(s->lsfh, &o.ref, 0, sizeof inst, &inst))) ls_ListAppend(instances, &o.id, &inst);
    }
    if (rc) ls_LogStep(rc, "ReadRecById", "LsEleReadByAddr");
  }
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
      read_owners(s, work, in.wanted ? in.get() : nullptr, ev.wanted ? ev.get() : nullptr);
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
