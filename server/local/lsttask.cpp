/* Off-line task calls. */
#include "lsttask.h"
#include "lsjournal.h"
#include "lsaddjournal.h"

#include <string.h>

#include "lstcreate.h"
#include "lstevcreate.h"
#include "lstevwrite.h"
#include "lsthelp.h"
#include "oviapi2.h"
#include "oviapi28.h"
#include "oviapi33.h"

static bool same_item(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

ERRCODE ls_TaskShapeCheck(const OVIAPI_Task *t)
{
  bool parent = !TaskIdxIsNull(&t->xParentTaskId);
  bool subTasks = t->NumSubTasks != 0;
  if (parent != subTasks) return LSE_NOTOFFLINE;
  if (t->xProjectId.ProjectId || t->xProjectId.NodeId) return LSE_NOTOFFLINE;
  return 0;
}

int ValidTask(const OVIAPI_Task *t, U32 mode)
{
  if (!t || (mode != 1 && mode != 2)) return 0;
  if ((t->Flags & 0xFFu) > 1) return 0;
  if (t->Security > 4) return 0;
  if (t->xClassId.ClassId || t->xClassId.NodeId) return 0;
  if (t->ReminderMustStart.ReminderType > 63 || t->ReminderDue.ReminderType > 63) return 0;
  if (t->CompletionLevel > 100) return 0;
  if (!ls_ValidStr(t->Description, sizeof t->Description)) return 0;
  if (!t->TimeDue && t->ReminderDue.ReminderLen) return 0;
  if (!t->TimeMustStart && t->ReminderMustStart.ReminderLen) return 0;
  if (mode == 2 && (t->OwnerStatus > 4 || t->DelegateeStatus > 4 || t->NotifyType > 6)) return 0;
  return 1;
}

ERRCODE TaskIdGetNext(BaseAccess *s, OVIAPI_Task *task, U16 node)
{
  static const char who[] = "TaskIdGetNext";
  task->xTaskId.TaskId = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  U16 index = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_TSK_KEY, &index, who);
  if (rc) return rc;
  for (;;) {
    OVIAPI_xTaskId key;
    memset(&key, 0, sizeof key);
    key.TaskId = ls_RandomNumber();
    key.NodeId = node;
    if (key.TaskId == 0) continue;
    U32 found = 0;
    CellHeader ref;
    if ((rc = ls_PositionFirst(s, index, NDX_TSK_KEY, &key, sizeof key, &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionFirst");
    if (found) {
      OVIAPI_Task t;
      if ((rc = ls_CellRead(s, &ref, sizeof t, &t, who))) return rc;
      if (TaskIdxCmp(&t.xTaskId, &key) == 0) continue;
    }
    if (ls_AddJournalHoldsTask(s, &key)) continue;   /* an upload's, still pending */
    task->xTaskId = key;
    return 0;
  }
}

ERRCODE TaskOnCreationSet(BaseAccess *s, OVIAPI_Task *t)
{
  ItemIdxSetNull(&t->xDelegatorId);
  ItemIdxSetNull(&t->xDelegateeId);
  TaskIdxSetNull(&t->xDelegatorTaskId);
  TaskIdxSetNull(&t->xParentTaskId);
  t->Flags &= 0xFFu;
  t->OwnerStatus = 3;
  t->DelegateeStatus = 0;
  memset(&t->AttachedFile, 0, sizeof t->AttachedFile);
  t->Comment = 0;
  t->NotifyType = 1;
  t->NumSubTasks = 0;
  t->CompletionTotal = 0;
  U32 stamp = 0;
  LST_TimeStampGetCurrent(s, 0, &stamp);
  t->TimeCreated = stamp / 60u;
  t->xOwnerId = ls_CurrentItem(s);
  ERRCODE rc = TaskIdGetNext(s, t, t->xOwnerId.NodeId);
  return rc ? ls_LogStep(rc, "TaskOnCreationSet", "TaskIdGetNext") : 0;
}

void TaskOnModificationSet(BaseAccess *, OVIAPI_Task *d, const OVIAPI_Task *n)
{
  d->Security = n->Security;
  d->OwnerStatus = n->OwnerStatus;
  d->NotifyType = n->NotifyType;
  d->Priority = n->Priority;
  d->TimeAllocated = n->TimeAllocated;
  d->TimeSpent = n->TimeSpent;
  d->TimeStarted = n->TimeStarted;
  d->TimeMustStart = n->TimeMustStart;
  d->ReminderMustStart = n->ReminderMustStart;
  d->TimeDue = n->TimeDue;
  d->ReminderDue = n->ReminderDue;
  memcpy(d->Description, n->Description, sizeof d->Description);
  d->xProjectId = n->xProjectId;
  d->xEvInstAttId = n->xEvInstAttId;
  d->CompletionWeight = n->CompletionWeight;
  d->CompletionLevel = n->CompletionLevel;
}

static ERRCODE queue_task(BaseAccess *s, const OVIAPI_xTaskId &id, U32 op, U32 sum, const char *who)
{
  LST_QAPI_TASK q;
  memset(&q, 0, sizeof q);
  q.xTaskId = id;
  q.OpCode = op;
  q.CheckSum = sum;
  ERRCODE rc = LST_QAPI_TaskModified(s, 0, &q);
  return rc ? ls_LogStep(rc, who, "LST_QAPI_TaskModified") : 0;
}

/* The linked attendance exists and is the signed-in item's. */
static ERRCODE own_attendance(BaseAccess *s, const OVIAPI_xEvInstAttId &id, const OVIAPI_xItemId &me)
{
  OVIAPI_EventAttendance att;
  ERRCODE rc = LST_EvInstAttGetById(s, &id, nullptr, nullptr, &att);
  if (rc) return rc;
  return same_item(att.xEvInstAttId.xItemId, me) ? 0 : LSE_NOTMYATT;
}

ERRCODE LST_TaskCreate(BaseAccess *s, U32 mode, OVIAPI_Task *task, OVIAPI_xTaskId *taskId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_TaskCreate";
    if (taskId) TaskIdxSetNull(taskId);
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode) return LST_E_BADARG;
    if (!task) return LSE_BADTASK;
    ERRCODE rc = ls_TaskShapeCheck(task);
    if (rc) return rc;
    OVIAPI_xItemId me;
    if ((rc = ls_CurrentItemCheck(s, &me))) return rc;
    ls_db_TrBegin("TaskCreate");
    ls_SetLock(0);
    OVIAPI_Item current;
    if ((rc = LST_ItemGetById(s, &me, &current))) return ls_Fail(rc, who, "LST_ItemGetById");
    if (current.Type == OVIAPI_ITEMTYPE_RESOURCE) return LSE_RESOURCE;
    if (!ValidTask(task, 1)) return LSE_BADTASK;
    if (!EvInstAttIdxIsNull(&task->xEvInstAttId) &&
        (rc = own_attendance(s, task->xEvInstAttId, me)))
      return ls_Fail(rc, who, "LST_EvInstAttGetById");
    if ((rc = TaskOnCreationSet(s, task))) return ls_Fail(rc, who, "TaskOnCreationSet");
    if ((rc = LST_TaskAddOrUpdate(s, LST_MODE_ADD, task)))
      return ls_Fail(rc, who, "LST_TaskAddOrUpdate");
    if ((rc = queue_task(s, task->xTaskId, LST_QOP_TASK_ADD, 0, who))) return rc;
    if (taskId) *taskId = task->xTaskId;
    return 0;
  });
}

ERRCODE LST_TaskUpdate(BaseAccess *s, U32 mode, const OVIAPI_Task *task)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_TaskUpdate";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode) return LST_E_BADARG;
    if (!task) return LST_E_TASKABSENT;
    ERRCODE rc = ls_TaskShapeCheck(task);
    if (rc) return rc;
    OVIAPI_xItemId me;
    if ((rc = ls_CurrentItemCheck(s, &me))) return rc;
    U32 sum = 0;
    if ((rc = LST_QAPI_TaskCheckSumGet(s, 0, &task->xTaskId, &sum)))
      return ls_Fail(rc, who, "LST_QAPI_TaskCheckSumGet");
    ls_SetLock(0);
    OVIAPI_Task stored;
    if ((rc = LST_TaskGetById(s, 0, &task->xTaskId, &stored)))
      return ls_Fail(rc, who, "LST_TaskGetById");
    if (!ValidTask(task, 2)) return LSE_BADTASK;
    if (!EvInstAttIdxIsNull(&task->xEvInstAttId) &&
        !EvInstAttIdxEqual(&task->xEvInstAttId, &stored.xEvInstAttId) &&
        (rc = own_attendance(s, task->xEvInstAttId, me)))
      return ls_Fail(rc, who, "LST_EvInstAttGetById");
    const OVIAPI_Task before = stored;
    TaskOnModificationSet(s, &stored, task);
    if ((rc = LST_TaskAddOrUpdate(s, LST_MODE_REPLACE, &stored)))
      return ls_Fail(rc, who, "LST_TaskAddOrUpdate");
    if ((rc = queue_task(s, stored.xTaskId, LST_QOP_TASK_WRITE, sum, who))) {
      /* the change could not be queued: keep the store as it was */
      LST_TaskAddOrUpdate(s, LST_MODE_REPLACE, &before);
      return rc;
    }
    return 0;
  });
}

ERRCODE LST_TaskUpdateChecked(BaseAccess *s, U32 mode, const OVIAPI_Task *task)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return LST_TaskUpdate(s, mode, task);
  });
}

ERRCODE LST_TaskDeleteById(BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_TaskDeleteById";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode != 0 && mode != 3) return LST_E_BADARG;
    if (!id) return LST_E_TASKABSENT;
    U32 sum = 0;
    ERRCODE rc = LST_QAPI_TaskCheckSumGet(s, 0, id, &sum);
    if (rc) return ls_Fail(rc, who, "LST_QAPI_TaskCheckSumGet");
    OVIAPI_Task stored;
    if ((rc = LST_TaskGetById(s, 0, id, &stored))) return ls_Fail(rc, who, "TaskGetById");
    if ((rc = ls_TaskShapeCheck(&stored))) return rc;
    OVIAPI_xItemId me = ls_CurrentItem(s);
    if (mode == 0 && !same_item(me, stored.xOwnerId) && me.ItemId != 1 && me.ItemId != 2)
      return LST_E_READONLY;
    if (stored.Comment && (rc = LST_StreamDel(s, 0, stored.Comment)) && rc != LST_E_STREAMABSENT)
      return ls_LogStep(rc, who, "LST_StreamDel");
    if ((rc = LST_TaskRecDel(s, 0, id))) return ls_Fail(rc, who, "LST_TaskRecDel");
    return queue_task(s, *id, LST_QOP_TASK_DEL, sum, who);
  });
}

ERRCODE LST_TaskLinkToEvent(BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id,
                            const OVIAPI_xEvInstAttId *attendance)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_TaskLinkToEvent";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (mode) return LST_E_BADARG;
    if (!id) return LST_E_TASKABSENT;
    OVIAPI_xItemId me;
    ERRCODE rc = ls_CurrentItemCheck(s, &me);
    if (rc) return rc;
    /* field by field over zeros: no stray padding bytes reach the task's cell */
    OVIAPI_xEvInstAttId link;
    memset(&link, 0, sizeof link);
    if (attendance)
      EvInstAttIdxSet(&link, attendance->xEvInstId.xEventId.NodeId, attendance->xEvInstId.xEventId.EventId,
                      attendance->xEvInstId.InstId, attendance->xItemId);
    bool linking = !EvInstAttIdxIsNull(&link);
    OVIAPI_EventAttendance att;
    if (linking && (rc = LST_EvInstAttGetById(s, &link, nullptr, nullptr, &att)))
      return ls_Fail(rc, who, "LST_EvInstAttGetById");
    OVIAPI_Task task;
    if ((rc = LST_TaskGetById(s, 0, id, &task))) return ls_Fail(rc, who, "LST_TaskGetById");
    if (!same_item(task.xOwnerId, me) || (linking && !same_item(att.xEvInstAttId.xItemId, me)))
      return LST_E_READONLY;
    task.xEvInstAttId = link;
    return LST_TaskUpdate(s, 0, &task);
  });
}

/* ---- comments ---- */

static ERRCODE comment_task(BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id, OVIAPI_Task *task)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (mode) return LST_E_BADARG;
  if (!id) return LST_E_TASKABSENT;
  return LST_TaskGetById(s, 0, id, task);
}

ERRCODE LST_TaskCommentSizeGet(BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id, U32 *size)
{
  OVIAPI_Task t;
  ERRCODE rc = comment_task(s, mode, id, &t);
  if (rc) return rc;
  return ls_CommentSizeGet(s, t.Comment, size, "LST_TaskCommentSizeGet");
}

ERRCODE LST_TaskCommentGet(BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id, char *buffer,
                           U32 bufferSize, U32 *size)
{
  OVIAPI_Task t;
  ERRCODE rc = comment_task(s, mode, id, &t);
  if (rc) return rc;
  return ls_CommentRead(s, t.Comment, buffer, bufferSize, size, "LST_TaskCommentGet");
}

ERRCODE LST_TaskCommentRemove(BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_TaskCommentRemove";
    OVIAPI_Task t;
    ERRCODE rc = comment_task(s, mode, id, &t);
    if (rc) return rc;
    U32 sum = 0;
    if ((rc = LST_QAPI_TaskCheckSumGet(s, 0, id, &sum)))
      return ls_LogStep(rc, who, "LST_QAPI_TaskCheckSumGet");
    if (t.Comment) {
      if ((rc = LST_StreamDel(s, 0, t.Comment))) return ls_LogStep(rc, who, "LST_StreamDel");
      t.Comment = 0;
      if ((rc = LST_TaskAddOrUpdate(s, LST_MODE_REPLACE, &t)))
        return ls_LogStep(rc, who, "LST_TaskAddOrUpdate");
    }
    return queue_task(s, t.xTaskId, LST_QOP_TASK_COMMENT, sum, who);
  });
}

ERRCODE LST_TaskCommentReplace(BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id,
                               const char *text, U32 *streamId)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_TaskCommentReplace";
    OVIAPI_Task t;
    ERRCODE rc = comment_task(s, mode, id, &t);
    if (rc) return rc;
    if (!text) return LST_E_BADARG;
    U32 sum = 0;
    if ((rc = LST_QAPI_TaskCheckSumGet(s, 0, id, &sum)))
      return ls_LogStep(rc, who, "LST_QAPI_TaskCheckSumGet");
    U32 sid = t.Comment;
    int added = 0;
    if ((rc = ls_StreamTextSet(s, &sid, text, &added, who))) return rc;
    if (added) {
      t.Comment = sid;
      if ((rc = LST_TaskAddOrUpdate(s, LST_MODE_REPLACE, &t)))
        return ls_LogStep(rc, who, "LST_TaskAddOrUpdate");
    }
    if (streamId) *streamId = sid;
    return queue_task(s, t.xTaskId, LST_QOP_TASK_COMMENT, sum, who);
  });
}
