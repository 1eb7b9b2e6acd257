/* Off-line task selections and the enumeration of task sets. */
#include "lsttasksel.h"

#include <string.h>

#include "lstcreate.h"
#include "lstevsel.h"
#include "lstevwrite.h"
#include "lsthelp.h"
#include "lstset.h"
#include "oviapi2.h"
#include "oviapi28.h"
#include "ovicmp.h"

static bool same_item(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

static bool in_range(U32 v, U32 from, U32 to) { return v >= from && v <= to; }

/* Window [from, to] meets [a, b]. */
static bool meets(U32 a, U32 b, U32 from, U32 to) { return a <= to && b >= from; }

U32 ls_TaskBits(const OVIAPI_Task *t)
{
  U32 b = 0;
  static const U32 sec[5] = {0x1, 0x2, 0x200, 0x400, 0x8000};
  if (t->Security <= 4) b |= sec[t->Security];
  bool parent = !TaskIdxIsNull(&t->xParentTaskId);
  if (t->NumSubTasks && !parent) b |= 0x4;
  if (!t->NumSubTasks && parent) b |= 0x8;
  if (t->NumSubTasks && parent) b |= 0x10;
  if (!t->NumSubTasks && !parent) b |= 0x20;
  if (t->TimeStarted) b |= 0x40;
  if (t->TimeMustStart) b |= 0x80;
  if (t->TimeDue) b |= 0x100;
  U8 due = t->ReminderDue.ReminderType, must = t->ReminderMustStart.ReminderType;
  if (due) b |= 0x800;
  if (must) b |= 0x1000;
  if (due || must) b |= LST_TASKSEL_ANYREMINDER;
  if (t->Priority) b |= 0x2000;
  if (t->CompletionLevel) b |= 0x4000;
  for (int i = 0; i < 4; i++) {
    if (due & (1u << i)) b |= 0x10000u << i;
    if (must & (1u << i)) b |= 0x100000u << i;
  }
  return b;
}

static bool masks_agree(U32 bits, U32 include, U32 exclude)
{
  if (include && !(include & bits)) return false;
  return !(exclude & bits);
}

/* The reminder's time lies in [from, to]; false when it is not set. */
static bool reminder_in(const OVIAPI_Reminder &r, U32 time, U32 from, U32 to)
{
  if (!r.ReminderType) return false;
  long long t = (long long)time - r.ReminderLen;
  return t >= (long long)from && t <= (long long)to;
}

int SelectTask(const OVIAPI_Task *t, const OVIAPI_xItemId *owner,
               const OVIAPI_xEvInstAttId *att, U32 include, U32 exclude, const LstTaskRanges *r)
{
  if (owner && !ItemIdxIsNull(owner) && !same_item(*owner, t->xOwnerId)) return 0;
  if (att && !EvInstAttIdxIsNull(att) &&
      !EvInstAttIdxEqual(att, &t->xEvInstAttId))
    return 0;
  if (!in_range(t->Priority, r->priorityFrom, r->priorityTo)) return 0;
  if (!in_range(t->CompletionLevel, r->completionFrom, r->completionTo)) return 0;
  if (!in_range(t->TimeStarted, r->startedFrom, r->startedTo)) return 0;
  if (!in_range(t->TimeMustStart, r->mustStartFrom, r->mustStartTo)) return 0;
  if (!in_range(t->TimeDue, r->dueFrom, r->dueTo)) return 0;
  if (include & LST_TASKSEL_ANYREMINDER) {
    if (!reminder_in(t->ReminderDue, t->TimeDue, r->dueRemFrom, r->dueRemTo) &&
        !reminder_in(t->ReminderMustStart, t->TimeMustStart, r->mustRemFrom, r->mustRemTo))
      return 0;
  } else {
    if (t->ReminderDue.ReminderType &&
        !reminder_in(t->ReminderDue, t->TimeDue, r->dueRemFrom, r->dueRemTo))
      return 0;
    if (t->ReminderMustStart.ReminderType &&
        !reminder_in(t->ReminderMustStart, t->TimeMustStart, r->mustRemFrom, r->mustRemTo))
      return 0;
  }
  return masks_agree(ls_TaskBits(t), include, exclude) ? 1 : 0;
}

int SelectActiveTask(const OVIAPI_Task *t, const OVIAPI_xItemId *owner, U32 include,
                     U32 exclude, U32 start, U32 end, U32 now)
{
  if (owner && !same_item(*owner, t->xOwnerId)) return 0;
  if (!masks_agree(ls_TaskBits(t), include, exclude)) return 0;
  if (t->CompletionLevel == 100)
    return (t->TimeDue && in_range(t->TimeDue, start, end)) ||
           (t->TimeStarted && in_range(t->TimeStarted, start, end));
  U32 m = t->TimeMustStart, d = t->TimeDue;
  if (!m && !d) return 1;
  if (!m) return d >= now ? meets(now, d, start, end) : meets(d, now, start, end);
  if (in_range(m, start, end)) return 1;
  if (m < start && start <= now) return 1;
  if (d) {
    if (meets(m, d, start, end)) return 1;
    if (d < start && start <= now) return 1;
  }
  return 0;
}

/* Walks one task index from key while same(task) holds. */
template <class Same, class Visit>
static ERRCODE walk_tasks(BaseAccess *s, U16 code, const void *key, U32 keyLength, Same same,
                          Visit visit, const char *who)
{
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, code, &number, who);
  if (rc) return rc;
  U32 found = 0;
  CellHeader ref;
  if ((rc = ls_PositionFirst(s, number, code, key, keyLength, &found, &ref)))
    return ls_LogStep(rc, who, "ls_KeyPositionFirst");
  while (found) {
    OVIAPI_Task t;
    if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, sizeof t, &t)))
      return ls_LogStep(rc, who, "LsEleReadByAddr");
    if (!same(t)) break;
    bool stop = false;
    if ((rc = visit(t, ref, stop))) return rc;
    if (stop) break;
    if ((rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionNext");
  }
  return 0;
}

ERRCODE LST_TaskSelectExt(BaseAccess *s, U32 mode, U32 include, U32 exclude,
                          const OVIAPI_xItemId *owner, const OVIAPI_xTaskId *firstTask,
                          const OVIAPI_xTaskId *parent, const OVIAPI_xEvInstAttId *attendance,
                          const OVIAPI_xProjectId *project, const OVIAPI_xClassId *,
                          U32 startedFrom, U32 startedTo, U32 mustStartFrom, U32 mustStartTo,
                          U32 dueFrom, U32 dueTo, U32 dueRemFrom, U32 dueRemTo, U32 mustRemFrom,
                          U32 mustRemTo, U8 priorityFrom, U8 priorityTo, U8 completionFrom,
                          U8 completionTo, U32 maximum, U32 *setId, U32 *count, U8 *more)
{
  static const char who[] = "LST_TaskSelectExt";
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (more) *more = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (mode > 1) return LST_E_BADARG;
  LstTaskRanges r = {startedFrom,    startedTo ? startedTo : 0xFFFFFFFFu,
                     mustStartFrom,  mustStartTo ? mustStartTo : 0xFFFFFFFFu,
                     dueFrom,        dueTo ? dueTo : 0xFFFFFFFFu,
                     dueRemFrom,     dueRemTo ? dueRemTo : 0xFFFFFFFFu,
                     mustRemFrom,    mustRemTo ? mustRemTo : 0xFFFFFFFFu,
                     priorityFrom,   (U8)(priorityTo ? priorityTo : 255),
                     completionFrom, (U8)(completionTo ? completionTo : 100)};
  if (r.startedFrom > r.startedTo || r.mustStartFrom > r.mustStartTo || r.dueFrom > r.dueTo)
    return LSE_BACKWARDS;
  if (r.dueRemFrom > r.dueRemTo || r.mustRemFrom > r.mustRemTo) return LSE_REMBACKWARDS;
  if (r.priorityFrom > r.priorityTo) return LSE_PRIORANGE;
  if (r.completionFrom > 100 || r.completionTo > 100 || r.completionFrom > r.completionTo)
    return LSE_COMPLRANGE;
  ls_db_TrBegin("TaskSelect");
  ls_SetLock(0);
  if ((firstTask && !TaskIdxIsNull(firstTask)) || (parent && !TaskIdxIsNull(parent)) ||
      (project && (project->ProjectId || project->NodeId)))
    return LSE_NOTOFFLINE;
  U32 set = 0, n = 0;
  U8 moreFlag = 0;
  ERRCODE rc = 0;
  if (mode == 0 && (rc = ls_ResultSetCreate(s, LST_SETKIND_TASK, &set, who))) return rc;
  auto visit = [&](const OVIAPI_Task &t, const CellHeader &ref, bool &stop) -> ERRCODE {
    if (!SelectTask(&t, owner, attendance, include, exclude, &r)) return 0;
    if (maximum && n >= maximum) {
      moreFlag = 1;
      stop = true;
      return 0;
    }
    n++;
    ERRCODE e = set ? SetAddTo(s->SetList, set, &ref) : 0;
    return e ? ls_LogStep(e, who, "SetAddTo") : 0;
  };
  if (attendance && !EvInstAttIdxIsNull(attendance)) {
    OVIAPI_EventAttendance att;
    if ((rc = LST_EvInstAttGetById(s, attendance, nullptr, nullptr, &att)))
      ls_Fail(rc, who, "LST_EvInstAttGetById");
    else
      rc = walk_tasks(s, NDX_TSKATTENDEE_KEY, attendance, sizeof *attendance,
                      [&](const OVIAPI_Task &t) {
                        return EvInstAttIdxEqual(&t.xEvInstAttId, attendance) != 0;
                      }, visit, who);
  } else if (owner && !ItemIdxIsNull(owner)) {
    OVIAPI_Item item;
    if ((rc = LST_ItemGetById(s, owner, &item)))
      ls_Fail(rc, who, "LST_ItemGetById");
    else
      rc = walk_tasks(s, NDX_TSKOWNER_KEY, owner, sizeof *owner,
                      [&](const OVIAPI_Task &t) { return same_item(t.xOwnerId, *owner); }, visit,
                      who);
  } else {
    OVIAPI_xTaskId zero;
    memset(&zero, 0, sizeof zero);
    rc = walk_tasks(s, NDX_TSK_KEY, &zero, sizeof zero, [](const OVIAPI_Task &) { return true; },
                    visit, who);
  }
  if (rc) {
    if (set) LST_SetDeleteById(s, 0, set);
    return rc;
  }
  if (setId) *setId = set;
  if (count) *count = n;
  if (more) *more = moreFlag;
  return 0;
}

ERRCODE LST_TaskSelectActive(BaseAccess *s, U32 mode, U32 include, U32 exclude,
                             OVIAPI_xItemId owner, U32 start, U32 end,
                             const OVIAPI_xTaskId *continuation, U32 maximum, U32 *setId,
                             U32 *count, U8 *more, OVIAPI_xTaskId *last)
{
  static const char who[] = "LST_TaskSelectActive";
  OVIAPI_xTaskId after;   /* the continuation may be the last-task output itself */
  if (continuation) after = *continuation;
  else TaskIdxSetNull(&after);
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (more) *more = 0;
  if (last) TaskIdxSetNull(last);
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (mode > 1) return LST_E_BADARG;
  if (!start) start = 1;
  if (!end) end = 0xFFFFFFFFu;
  if (end < start) return LSE_BACKWARDS;
  ls_db_TrBegin("TaskSelect");
  ls_SetLock(0);
  U32 set = 0, n = 0;
  U8 moreFlag = 0;
  ERRCODE rc = 0;
  if (mode == 0 && (rc = ls_ResultSetCreate(s, LST_SETKIND_TASK, &set, who))) return rc;
  OVIAPI_Item item;
  if ((rc = LST_ItemGetById(s, &owner, &item))) {
    if (set) LST_SetDeleteById(s, 0, set);
    return ls_Fail(rc, who, "LST_ItemGetById");
  }
  U32 stamp = 0;
  LST_TimeStampGetCurrent(s, 0, &stamp);
  U32 now = stamp / 60u;
  OVIAPI_xTaskId lastId;
  TaskIdxSetNull(&lastId);
  bool skipping = !TaskIdxIsNull(&after);
  rc = walk_tasks(
      s, NDX_TSKOWNER_KEY, &owner, sizeof owner,
      [&](const OVIAPI_Task &t) { return same_item(t.xOwnerId, owner); },
      [&](const OVIAPI_Task &t, const CellHeader &ref, bool &stop) -> ERRCODE {
        if (skipping) {
          if (TaskIdxCmp(&t.xTaskId, &after) == 0) skipping = false;
          return 0;
        }
        if (!SelectActiveTask(&t, &owner, include, exclude, start, end, now)) return 0;
        if (maximum && n >= maximum) {
          moreFlag = 1;
          stop = true;
          return 0;
        }
        n++;
        lastId = t.xTaskId;
        ERRCODE e = set ? SetAddTo(s->SetList, set, &ref) : 0;
        return e ? ls_LogStep(e, who, "SetAddTo") : 0;
      },
      who);
  if (rc) {
    if (set) LST_SetDeleteById(s, 0, set);
    return rc;
  }
  if (setId) *setId = set;
  if (count) *count = n;
  if (more) *more = moreFlag;
  if (last) *last = lastId;
  return 0;
}

ERRCODE LST_TaskEnum(BaseAccess *s, U32 step, U32 reserved, U32 setId, U32 batch, HLIST *tasks,
                     U8 *end)
{
  static const char who[] = "LST_TaskEnum";
  if (end) *end = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (step != 1 && step != 2) return LSE_ENUMSTEP;
  if (reserved) return LST_E_BADARG;
  if (batch == 0) return LSE_BATCHZERO;
  if (!tasks) return LST_E_BADARG;
  ERRCODE rc;
  if (!*tasks && (rc = TaskListCreate(tasks))) return ls_LogStep(rc, who, "TaskListCreate");
  U32 n = 0;
  bool first = step == 1;
  CellHeader ref;
  while (n < batch) {
    rc = first ? SetEleGetFirst(s->SetList, setId, &ref) : SetEleGetNext(s->SetList, setId, &ref);
    first = false;
    if (rc == MV_LIST_EEND) {
      if (end) *end = 1;
      return 0;
    }
    if (rc) return rc == LST_E_NOSET ? rc : ls_LogStep(rc, who, "SetEleGet");
    OVIAPI_Task t;
    if (LsEleReadByAddr(s->lsfh, &ref, 0, sizeof t, &t)) continue;
    if (ls_ListAppend(*tasks, &t.xTaskId, &t)) continue;
    n++;
  }
  return 0;
}

int StrIsNodeId(const char *text, U16 *node)
{
  if (node) *node = 0;
  if (!text || !*text) return 0;
  U32 v = 0;
  for (const char *p = text; *p; p++) {
    if (*p < '0' || *p > '9') return 0;
    v = v * 10u + (U32)(*p - '0');
    if (v > 65535u) return 0;
  }
  if (v == 0) return 0;
  if (node) *node = (U16)v;
  return 1;
}
