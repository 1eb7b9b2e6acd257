/* Queue of off-line changes: merging a change into the queued entry of its
** object, cascading removals, and the walk, read, count and removal that
** the upload uses. */
#include "oviapi33.h"
#include "lsjournal.h"

#include <stdio.h>
#include <string.h>
#include <map>
#include <string>
#include <utility>

#include "morvane/errlog.h"
#include "lsthelp.h"
#include "oviapi28.h"

namespace {

/* One queue kind. Every queue record is its identifier, then the op code
** and the checksum. */
struct QKind {
  const char *name;         /* "Event", "EvInst", ... */
  U16 code;                 /* queue index */
  U32 idSize;
  U32 added, deleted;       /* 0: no cascade on deletion */
  const U32 *valid;
  U32 nvalid;
  ERRCODE absentRead;       /* not queued */
  ERRCODE absentStore;      /* removal of an entry that is not there */
  ERRCODE (*store)(BaseAccess *, U32, const void *);
  ERRCODE (*remove)(BaseAccess *, U32, const void *);
};

const U32 kEventValid[] = {1, 2, 4, 8};
const U32 kInstValid[] = {64, 128, 256, 512};
const U32 kAttValid[] = {0x1000, 0x2000, 0x4000};
const U32 kTaskValid[] = {0x10000, 0x20000, 0x40000, 0x80000};
const U32 kEntryValid[] = {0x100000, 0x200000, 0x400000, 0x800000, 0x1000000, 0x2000000,
                           0x4000000, 0x40000000, 0x80000000};

#define N(a) (U32)(sizeof(a) / sizeof((a)[0]))

const QKind kEvent = {
  "Event", NDX_QAPI_EVENT_KEY, 8, 1, 2, kEventValid, N(kEventValid),
  LST_E_EVENTABSENT, LS_E_QEVENTABSENT,
  [](BaseAccess *s, U32 m, const void *r) { return LST_QAPI_EventAddOrUpdate(s, m, (const LST_QAPI_EVENT *)r); },
  [](BaseAccess *s, U32 f, const void *r) { return LST_QAPI_EventDelete(s, f, (const LST_QAPI_EVENT *)r); },
};
const QKind kInst = {
  "EvInst", NDX_QAPI_EVINST_KEY, 12, 64, 128, kInstValid, N(kInstValid),
  LST_E_EVINSTABSENT, LS_E_QEVINSTABSENT,
  [](BaseAccess *s, U32 m, const void *r) { return LST_QAPI_EvInstAddOrUpdate(s, m, (const LST_QAPI_EVINST *)r); },
  [](BaseAccess *s, U32 f, const void *r) { return LST_QAPI_EvInstDelete(s, f, (const LST_QAPI_EVINST *)r); },
};
const QKind kAtt = {
  "EvInstAtt", NDX_QAPI_EVINSTATT_KEY, 16, 0x4000, 0x1000, kAttValid, N(kAttValid),
  LST_E_ATTENDABSENT, LS_E_QEVATTABSENT,
  [](BaseAccess *s, U32 m, const void *r) { return LST_QAPI_EvInstAttAddOrUpdate(s, m, (const LST_QAPI_EVINSTATT *)r); },
  [](BaseAccess *s, U32 f, const void *r) { return LST_QAPI_EvInstAttDelete(s, f, (const LST_QAPI_EVINSTATT *)r); },
};
const QKind kTask = {
  "Task", NDX_QAPI_TASK_KEY, 8, 0x10000, 0x20000, kTaskValid, N(kTaskValid),
  LST_E_TASKABSENT, LS_E_QTASKABSENT,
  [](BaseAccess *s, U32 m, const void *r) { return LST_QAPI_TaskAddOrUpdate(s, m, (const LST_QAPI_TASK *)r); },
  [](BaseAccess *s, U32, const void *r) { return LST_QapiTaskRecDel(s, 0, &((const LST_QAPI_TASK *)r)->xTaskId); },
};
const QKind kEntry = {
  "ABEntry", NDX_QAPI_ABENTRY_KEY, 12, 0x100000, 0x200000, kEntryValid, N(kEntryValid),
  LST_E_ABENTRYABSENT, LS_E_QABENTRYABSENT,
  [](BaseAccess *s, U32 m, const void *r) { return LST_QAPI_ABEntryAddOrUpdate(s, m, (const LST_QAPI_ABENTRY *)r); },
  [](BaseAccess *s, U32, const void *r) { return LST_QapiABEntryDel(s, 0, &((const LST_QAPI_ABENTRY *)r)->xFHId); },
};

U32 op_of(const QKind &k, const void *rec)
{
  U32 v;
  memcpy(&v, (const U8 *)rec + k.idSize, 4);
  return v;
}
void set_op(const QKind &k, void *rec, U32 v) { memcpy((U8 *)rec + k.idSize, &v, 4); }
U32 sum_of(const QKind &k, const void *rec)
{
  U32 v;
  memcpy(&v, (const U8 *)rec + k.idSize + 4, 4);
  return v;
}

int is_valid(const QKind &k, U32 op)
{
  for (U32 i = 0; i < k.nvalid; i++)
    if (k.valid[i] == op) return 1;
  return 0;
}

/* "LST_QAPI_" + kind + what, made once for each pair (what: a literal). */
const char *who_of(const QKind &k, const char *what)
{
  thread_local std::map<std::pair<const QKind *, const char *>, std::string> names;
  std::string &name = names[{&k, what}];
  if (name.empty()) name = std::string("LST_QAPI_") + k.name + what;
  return name.c_str();
}

/* Reads the queued entry of an identifier into out (id + 8 bytes). */
ERRCODE q_get(BaseAccess *s, const QKind &k, U32 reserved, const void *id, void *out)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (reserved) return LST_E_BADARG;
  if (!id) return k.absentRead;
  U8 buf[24];
  U32 found = 0;
  ERRCODE rc = ReadRecById(s->nxfh, s->lsfh, k.code, id, buf, k.idSize + 8, &found);
  if (rc) return rc;
  if (!found) return k.absentRead;
  if (out) memcpy(out, buf, k.idSize + 8);
  return 0;
}

/* The event of an instance or attendance queued as added off line. */
ERRCODE event_added(BaseAccess *s, const void *rec, int *added, const char *who)
{
  LST_QAPI_EVENT e;
  *added = 0;
  ERRCODE rc = q_get(s, kEvent, 0, rec, &e);   /* the identifier begins with the event */
  if (rc == LST_E_EVENTABSENT) return 0;
  if (rc) return ls_LogStep(rc, who, "LST_QAPI_EventGet");
  *added = e.OpCode == LST_QOP_EVENT_ADD;
  return 0;
}

ERRCODE q_compute(BaseAccess *s, const QKind &k, const void *rec, U32 *op, U32 *action)
{
  const char *who = who_of(k, "OpCodeCompute");
  *action = LST_QACT_NONE;
  *op = 0;
  if (&k == &kInst || &k == &kAtt) {
    int added = 0;
    if (ERRCODE rc = event_added(s, rec, &added, who)) return rc;
    if (added) return 0;
  }
  const U32 n = op_of(k, rec);
  U8 queued[24];
  ERRCODE rc = q_get(s, k, 0, rec, queued);
  if (rc == k.absentRead) {
    *action = LST_QACT_ADD;
    *op = n;
    return 0;
  }
  if (rc) return ls_LogStep(rc, who, "Get");
  const U32 e = op_of(k, queued);
  if (e == k.added) {
    if (n == k.deleted) *action = LST_QACT_REMOVE;
    return 0;
  }
  if ((n & ~e) == 0) return 0;
  *action = LST_QACT_REPLACE;
  *op = e | n;
  return 0;
}

/* Instance identifier at the start of an attendance identifier. */
OVIAPI_xInstanceId inst_of(const void *att)
{
  OVIAPI_xInstanceId id;
  memcpy(&id, att, sizeof id);
  return id;
}

/* 1 when an attendance entry of the instance is queued. */
ERRCODE att_queued(BaseAccess *s, const OVIAPI_xInstanceId *inst, int *any, const char *who)
{
  *any = 0;
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_QAPI_EVINSTATT_KEY, &number, who);
  if (rc) return rc;
  OVIAPI_xEvInstAttId start;
  memset(&start, 0, sizeof start);
  start.xEvInstId = *inst;
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_PositionFirst(s, number, NDX_QAPI_EVINSTATT_KEY, &start, sizeof start, &found, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst");
  if (!found) return 0;
  LST_QAPI_EVINSTATT a;
  if ((rc = ls_CellRead(s, &ref, sizeof a, &a, who))) return rc;
  *any = EvInstIdxCmp(&a.xEvInstAttId.xEvInstId, inst) == 0;
  return 0;
}

ERRCODE q_modified(BaseAccess *s, const QKind &k, U32 reserved, void *rec)
{
  if (reserved) return LST_E_BADARG;
  if (!rec || !is_valid(k, op_of(k, rec))) return LST_E_BADOPCODE;
  const char *w = who_of(k, "Modified");
  const char *who = w;
  if (ERRCODE rc = ls_CheckLocal(s)) return ls_LogStepTight(rc, who, "session");
  /* identifiers are kept as their keys: padding (and an entry's serial) cleared */
  FillPaddingWithZero(k.code, rec);
  U32 op = 0, action = 0;
  ERRCODE rc = q_compute(s, k, rec, &op, &action);
  if (rc) return ls_LogStepTight(rc, who, who_of(k, "OpCodeCompute"));

  /* attendances: the instance's entry decides about the placeholder */
  const bool att = &k == &kAtt;
  OVIAPI_xInstanceId inst;
  LST_QAPI_EVINST instEntry;
  bool instQueued = false;
  if (att && action != LST_QACT_NONE) {
    inst = inst_of(rec);
    rc = LST_QAPI_EvInstGet(s, 0, &inst, &instEntry);
    if (rc && rc != LST_E_EVINSTABSENT) return ls_LogStepTight(rc, who, "LST_QAPI_EvInstGet");
    instQueued = rc == 0;
  }

  if (action == LST_QACT_REMOVE) {
    if ((rc = k.remove(s, 0, rec))) return ls_LogStepTight(rc, who, "remove");
    if (att && instQueued && instEntry.OpCode == 0) {
      int any = 0;
      if ((rc = att_queued(s, &inst, &any, who))) return rc;
      if (!any && (rc = LST_QapiEvInstRecDel(s, 0, &inst)))
        return ls_LogStepTight(rc, who, "LST_QapiEvInstRecDel");
    }
  } else if (action == LST_QACT_REPLACE || action == LST_QACT_ADD) {
    if (k.deleted && (&k == &kEvent || &k == &kInst) && (op & k.deleted)) {
      op = k.deleted;
      action = LST_QACT_ADD;
      if ((rc = k.remove(s, 1, rec))) return ls_LogStepTight(rc, who, "remove");
    }
    set_op(k, rec, op);
    if ((rc = k.store(s, action, rec)))
      return ls_LogStepTight(rc, who, (std::string("LST_QAPI_") + k.name + "AddOrUpdate").c_str());
    if (att && !instQueued) {
      LST_QAPI_EVINST placeholder;
      memset(&placeholder, 0, sizeof placeholder);
      placeholder.xEvInstId = inst;
      if ((rc = LST_QAPI_EvInstAddOrUpdate(s, LST_MODE_ANY, &placeholder)))
        return ls_LogStepTight(rc, who, "LST_QAPI_EvInstAddOrUpdate");
    }
  }
  if ((rc = LST_FlushDatabaseFiles(s))) return ls_LogStepTight(rc, who, "LST_FlushDatabaseFiles");
  return 0;
}

/* Queued checksum, else the checksum of the stored record. */
template <typename R>
ERRCODE q_checksum(BaseAccess *s, const QKind &k, const void *id, U32 *sum,
                   ERRCODE (*read)(BaseAccess *, const void *, R *), U32 (*cksum)(const R *, U32 *))
{
  const char *w = who_of(k, "CheckSumGet");
  U8 queued[24];
  ERRCODE rc = q_get(s, k, 0, id, queued);
  if (rc == 0) {
    if (sum) *sum = sum_of(k, queued);
    return 0;
  }
  if (rc != k.absentRead) return ls_LogStep(rc, w, "Get");
  R rec;
  if ((rc = read(s, id, &rec))) return ls_LogStep(rc, w, "GetById");
  U32 v = cksum(&rec, nullptr);
  if (sum) *sum = v;
  return 0;
}

ERRCODE read_event(BaseAccess *s, const void *id, OVIAPI_Event *r)
{
  return LST_EventRecGetById(s, (const OVIAPI_xEvendId *)id, r);
}
ERRCODE read_inst(BaseAccess *s, const void *id, OVIAPI_EventInstance *r)
{
  return LST_EventInstanceRecGetById(s, (const OVIAPI_xInstanceId *)id, r);
}
ERRCODE read_att(BaseAccess *s, const void *id, OVIAPI_EventAttendance *r)
{
  return LST_EvInstAttGetById(s, (const OVIAPI_xEvInstAttId *)id, nullptr, nullptr, r);
}
ERRCODE read_task(BaseAccess *s, const void *id, OVIAPI_Task *r)
{
  return LST_TaskGetById(s, 0, (const OVIAPI_xTaskId *)id, r);
}
ERRCODE read_entry(BaseAccess *s, const void *id, OVIAPI_AddressBookEntry *r)
{
  return LST_ABEntryGetById(s, 0, (const OVIAPI_xFHId *)id, r);
}

/* The walk for the upload. record/recSize: the stored record, zeros for a
** deleted object. */
template <typename R>
ERRCODE q_enum(BaseAccess *s, const QKind &k, U32 reserved, U32 mode, void *out, R *record,
               ERRCODE (*read)(BaseAccess *, const void *, R *), U8 *end, U32 *found)
{
  const char *w = who_of(k, "Enum");
  const char *who = w;
  *found = 0;
  if (reserved) return LST_E_BADARG;
  if (!out || !end) return ls_LogStep(1, who, "no output");
  if (mode != 1 && mode != 2) return LST_E_BADOPCODE;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, k.code, &number, who);
  if (rc) return rc;
  CellHeader ref;
  if (mode == 1) {
    U8 nullKey[16];
    memset(nullKey, 0, sizeof nullKey);
    rc = ls_PositionFirst(s, number, k.code, nullKey, sizeof nullKey, found, &ref);
    if (rc) return ls_LogStep(rc, who, "ls_KeyPositionFirst");
  } else {
    rc = ls_KeyPositionNext(s->nxfh, number, found, &ref);
    if (rc) return ls_LogStep(rc, who, "ls_KeyPositionNext");
  }
  if (!*found) {
    *end = 1;
    return 0;
  }
  *end = 0;
  if ((rc = ls_CellRead(s, &ref, k.idSize + 8, out, who))) return rc;
  if (record) {
    if (op_of(k, out) & k.deleted) memset(record, 0, sizeof *record);
    else if ((rc = read(s, out, record))) return ls_LogStep(rc, who, "GetById");
  }
  return 0;
}

ERRCODE q_delete_from(BaseAccess *s, const QKind &k, U32 reserved, const void *rec)
{
  if (reserved) return LST_E_BADARG;
  const char *w = who_of(k, "DeleteFrom");
  U8 id[24];
  memcpy(id, rec, k.idSize + 8);
  FillPaddingWithZero(k.code, id);
  rec = id;
  ERRCODE rc = q_get(s, k, 0, rec, nullptr);
  if (rc) return ls_LogStep(rc, w, "Get");
  if (&k == &kEvent) rc = LST_QapiEventRecDel(s, 0, (const OVIAPI_xEvendId *)rec);
  else rc = k.remove(s, 0, rec);
  if (rc) ls_LogStep(rc, w, "remove");
  return rc;
}

}  // namespace

/* ---- op code tests and merge rules ---- */

int LST_QAPI_EventOpCodeIsValid(U32 op) { return is_valid(kEvent, op); }
int LST_QAPI_EvInstOpCodeIsValid(U32 op) { return is_valid(kInst, op); }
int LST_QAPI_EvInstAttOpCodeIsValid(U32 op) { return is_valid(kAtt, op); }
int LST_QAPI_TaskOpCodeIsValid(U32 op) { return is_valid(kTask, op); }
int LST_QAPI_ABEntryOpCodeIsValid(U32 op) { return is_valid(kEntry, op); }

ERRCODE LST_QAPI_EventOpCodeCompute(BaseAccess *s, const LST_QAPI_EVENT *r, U32 *op, U32 *a)
{
  return q_compute(s, kEvent, r, op, a);
}
ERRCODE LST_QAPI_EvInstOpCodeCompute(BaseAccess *s, const LST_QAPI_EVINST *r, U32 *op, U32 *a)
{
  return q_compute(s, kInst, r, op, a);
}
ERRCODE LST_QAPI_EvInstAttOpCodeCompute(BaseAccess *s, const LST_QAPI_EVINSTATT *r, U32 *op, U32 *a)
{
  return q_compute(s, kAtt, r, op, a);
}
ERRCODE LST_QAPI_TaskOpCodeCompute(BaseAccess *s, const LST_QAPI_TASK *r, U32 *op, U32 *a)
{
  return q_compute(s, kTask, r, op, a);
}
ERRCODE LST_QAPI_ABEntryOpCodeCompute(BaseAccess *s, const LST_QAPI_ABENTRY *r, U32 *op, U32 *a)
{
  return q_compute(s, kEntry, r, op, a);
}

ERRCODE LST_QAPI_EventModified(BaseAccess *s, U32 reserved, LST_QAPI_EVENT *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_modified(s, kEvent, reserved, rec);
  });
}
ERRCODE LST_QAPI_EvInstModified(BaseAccess *s, U32 reserved, LST_QAPI_EVINST *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_modified(s, kInst, reserved, rec);
  });
}
ERRCODE LST_QAPI_EvInstAttModified(BaseAccess *s, U32 reserved, LST_QAPI_EVINSTATT *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_modified(s, kAtt, reserved, rec);
  });
}
ERRCODE LST_QAPI_TaskModified(BaseAccess *s, U32 reserved, LST_QAPI_TASK *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_modified(s, kTask, reserved, rec);
  });
}
ERRCODE LST_QAPI_ABEntryModified(BaseAccess *s, U32 reserved, LST_QAPI_ABENTRY *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_modified(s, kEntry, reserved, rec);
  });
}

/* ---- reads ---- */

ERRCODE LST_QAPI_EventGet(BaseAccess *s, U32 r, const OVIAPI_xEvendId *id, LST_QAPI_EVENT *out)
{
  return q_get(s, kEvent, r, id, out);
}
ERRCODE LST_QAPI_EvInstGet(BaseAccess *s, U32 r, const OVIAPI_xInstanceId *id, LST_QAPI_EVINST *out)
{
  return q_get(s, kInst, r, id, out);
}
ERRCODE LST_QAPI_EvInstAttGet(BaseAccess *s, U32 r, const OVIAPI_xEvInstAttId *id, LST_QAPI_EVINSTATT *out)
{
  return q_get(s, kAtt, r, id, out);
}
ERRCODE LST_QAPI_TaskGet(BaseAccess *s, U32 r, const OVIAPI_xTaskId *id, LST_QAPI_TASK *out)
{
  return q_get(s, kTask, r, id, out);
}
ERRCODE LST_QAPI_ABEntryGet(BaseAccess *s, U32 r, const OVIAPI_xFHId *id, LST_QAPI_ABENTRY *out)
{
  return q_get(s, kEntry, r, id, out);
}

/* ---- checksums to queue ---- */

ERRCODE LST_QAPI_EventCheckSumGet(BaseAccess *s, U32, const OVIAPI_xEvendId *id, U32 *sum)
{
  return q_checksum<OVIAPI_Event>(s, kEvent, id, sum, read_event, Eventcksum32);
}
ERRCODE LST_QAPI_EvInstCheckSumGet(BaseAccess *s, U32, const OVIAPI_xInstanceId *id, U32 *sum)
{
  return q_checksum<OVIAPI_EventInstance>(s, kInst, id, sum, read_inst, EvInstcksum32);
}
ERRCODE LST_QAPI_EvInstAttCheckSumGet(BaseAccess *s, U32, const OVIAPI_xEvInstAttId *id, U32 *sum)
{
  return q_checksum<OVIAPI_EventAttendance>(s, kAtt, id, sum, read_att, EvInstAttcksum32);
}
ERRCODE LST_QAPI_TaskCheckSumGet(BaseAccess *s, U32, const OVIAPI_xTaskId *id, U32 *sum)
{
  return q_checksum<OVIAPI_Task>(s, kTask, id, sum, read_task, Taskcksum32);
}
ERRCODE LST_QAPI_ABEntryCheckSumGet(BaseAccess *s, U32, const OVIAPI_xFHId *id, U32 *sum)
{
  return q_checksum<OVIAPI_AddressBookEntry>(s, kEntry, id, sum, read_entry, ABEntrycksum32);
}

/* ---- walks ---- */

ERRCODE LST_QAPI_EventEnum(BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_EVENT *out,
                           OVIAPI_Event *event, U8 *end)
{
  U32 found = 0;
  return q_enum<OVIAPI_Event>(s, kEvent, reserved, mode, out, event, read_event, end, &found);
}

ERRCODE LST_QAPI_EvInstEnum(BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_EVINST *out,
                            OVIAPI_EventInstance *instance, HLIST *attendances, U8 *end)
{
  static const char who[] = "LST_QAPI_EvInstEnum";
  U32 found = 0;
  ERRCODE rc = q_enum<OVIAPI_EventInstance>(s, kInst, reserved, mode, out, instance, read_inst,
                                            end, &found);
  if (rc || !found || !attendances) return rc;
  if (!*attendances &&
      (rc = MV_ListCreate(attendances, sizeof(OVIAPI_xEvInstAttId), sizeof(LST_QAPI_EVINSTATT),
                          MV_LIST_PLAIN, EvInstAttIdxCmp, nullptr)))
    return ls_LogStep(rc, who, "MV_ListCreate");
  U16 number = 0;
  if ((rc = ls_IndexOpen(s, NDX_QAPI_EVINSTATT_KEY, &number, who))) return rc;
  OVIAPI_xEvInstAttId start;
  memset(&start, 0, sizeof start);
  start.xEvInstId = out->xEvInstId;
  CellHeader ref;
  U32 more = 0;
  if ((rc = ls_PositionFirst(s, number, NDX_QAPI_EVINSTATT_KEY, &start, sizeof start, &more, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst(attendee)");
  while (more) {
    LST_QAPI_EVINSTATT a;
    if ((rc = ls_CellRead(s, &ref, sizeof a, &a, who))) return rc;
    if (EvInstIdxCmp(&a.xEvInstAttId.xEvInstId, &out->xEvInstId) != 0) break;
    if ((rc = ls_ListAppend(*attendances, &a.xEvInstAttId, &a)))
      return ls_LogStep(rc, who, "MV_ListAddTo");
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &more, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionNext(attendee)");
  }
  return 0;
}

ERRCODE LST_QAPI_TaskEnum(BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_TASK *out,
                          OVIAPI_Task *task, U8 *end)
{
  U32 found = 0;
  return q_enum<OVIAPI_Task>(s, kTask, reserved, mode, out, task, read_task, end, &found);
}

ERRCODE LST_QAPI_ABEntryEnum(BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_ABENTRY *out,
                             OVIAPI_AddressBookEntry *entry, U8 *end)
{
  U32 found = 0;
  return q_enum<OVIAPI_AddressBookEntry>(s, kEntry, reserved, mode, out, entry, read_entry, end,
                                         &found);
}

/* ---- removal of uploaded entries, lengths ---- */

ERRCODE LST_QAPI_EventDeleteFrom(BaseAccess *s, U32 r, const LST_QAPI_EVENT *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_delete_from(s, kEvent, r, rec);
  });
}
ERRCODE LST_QAPI_EvInstDeleteFrom(BaseAccess *s, U32 r, const LST_QAPI_EVINST *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_delete_from(s, kInst, r, rec);
  });
}
ERRCODE LST_QAPI_TaskDeleteFrom(BaseAccess *s, U32 r, const LST_QAPI_TASK *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_delete_from(s, kTask, r, rec);
  });
}
ERRCODE LST_QAPI_ABEntryDeleteFrom(BaseAccess *s, U32 r, const LST_QAPI_ABENTRY *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return q_delete_from(s, kEntry, r, rec);
  });
}

ERRCODE LST_QAPI_EventQueueSizeGet(BaseAccess *s, U32 *count)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  return ls_IndexCount(s, NDX_QAPI_EVENT_KEY, count, "LST_QAPI_EventQueueSizeGet");
}
ERRCODE LST_QAPI_EvInstQueueSizeGet(BaseAccess *s, U32 *count)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  return ls_IndexCount(s, NDX_QAPI_EVINST_KEY, count, "LST_QAPI_EvInstQueueSizeGet");
}
ERRCODE LST_QAPI_TaskQueueSizeGet(BaseAccess *s, U32 *count)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  return ls_IndexCount(s, NDX_QAPI_TASK_KEY, count, "LST_QAPI_TaskQueueSizeGet");
}
ERRCODE LST_QAPI_ABEntryQueueSizeGet(BaseAccess *s, U32 *count)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  return ls_IndexCount(s, NDX_QAPI_ABENTRY_KEY, count, "LST_QAPI_ABEntryQueueSizeGet");
}

/* ---- cascades ---- */

ERRCODE LST_QAPI_EvInstAttDelete(BaseAccess *s, U32, const LST_QAPI_EVINSTATT *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    ERRCODE rc = LST_QapiEvInstAttRecDel(s, 0, &rec->xEvInstAttId);
    if (rc && rc != LS_E_QEVATTABSENT) ls_LogStep(rc, "LST_QAPI_EvInstAttDelete", "LST_QapiEvInstAttRecDel");
    return rc;
  });
}

ERRCODE LST_QAPI_EvInstDelete(BaseAccess *s, U32 flag, const LST_QAPI_EVINST *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_QAPI_EvInstDelete";
    ERRCODE rc = LST_QapiEvInstRecDel(s, 0, &rec->xEvInstId);
    if (rc && !(flag == 1 && rc == LS_E_QEVINSTABSENT)) {
      if (rc != LS_E_QEVINSTABSENT) ls_LogStep(rc, who, "LST_QapiEvInstRecDel");
      return rc;
    }
    U16 number = 0;
    if ((rc = ls_IndexOpen(s, NDX_QAPI_EVINSTATT_KEY, &number, who))) return rc;
    OVIAPI_xEvInstAttId start;
    memset(&start, 0, sizeof start);
    start.xEvInstId = rec->xEvInstId;
    for (;;) {
      U32 found = 0;
      CellHeader ref;
      if ((rc = ls_PositionFirst(s, number, NDX_QAPI_EVINSTATT_KEY, &start, sizeof start, &found, &ref)))
        return ls_LogStep(rc, who, "ls_KeyPositionFirst");
      if (!found) return 0;
      LST_QAPI_EVINSTATT a;
      if ((rc = ls_CellRead(s, &ref, sizeof a, &a, who))) return rc;
      if (EvInstIdxCmp(&a.xEvInstAttId.xEvInstId, &rec->xEvInstId) != 0) return 0;
      if ((rc = LST_QapiEvInstAttRecDel(s, 0, &a.xEvInstAttId)))
        return ls_LogStep(rc, who, "LST_QapiEvInstAttRecDel");
    }
  });
}

ERRCODE LST_QAPI_EventDelete(BaseAccess *s, U32 flag, const LST_QAPI_EVENT *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_QAPI_EventDelete";
    ERRCODE rc = LST_QapiEventRecDel(s, 0, &rec->xEventId);
    if (rc && !(flag == 1 && rc == LS_E_QEVENTABSENT)) {
      if (rc != LS_E_QEVENTABSENT) ls_LogStep(rc, who, "LST_QapiEventRecDel");
      return rc;
    }
    U16 number = 0;
    if ((rc = ls_IndexOpen(s, NDX_QAPI_EVINST_KEY, &number, who))) return rc;
    OVIAPI_xInstanceId start;
    memset(&start, 0, sizeof start);
    start.xEventId = rec->xEventId;
    for (;;) {
      U32 found = 0;
      CellHeader ref;
      if ((rc = ls_PositionFirst(s, number, NDX_QAPI_EVINST_KEY, &start, sizeof start, &found, &ref)))
        return ls_LogStep(rc, who, "ls_KeyPositionFirst");
      if (!found) return 0;
      LST_QAPI_EVINST i;
      if ((rc = ls_CellRead(s, &ref, sizeof i, &i, who))) return rc;
      if (EventIdxCmp(&i.xEvInstId.xEventId, &rec->xEventId) != 0) return 0;
      if ((rc = LST_QAPI_EvInstDelete(s, 0, &i))) return ls_LogStep(rc, who, "LST_QAPI_EvInstDelete");
      /* the instance delete selected the attendance queue; select ours again */
      if ((rc = VRX_NdxOpen(s->nxfh, number))) return ls_LogStep(rc, who, "VRX_NdxOpen");
    }
  });
}

ERRCODE LST_FlushFile(BaseAccess *, U32) { return 0; }

ERRCODE LST_FlushDatabaseFiles(BaseAccess *s)
{
  ERRCODE rc = LST_FlushFile(s, 0);
  if (!rc) rc = LST_FlushFile(s, 1);
  return rc;
}
