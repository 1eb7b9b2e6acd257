/* Shared local twins: event modifiability and task update. */
#include "lsttwins.h"

#include <string.h>

#include "lsthelp.h"
#include "oviapi28.h"
#include "oviapi33.h"

ERRCODE LST_CanModifyEvent(BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *event)
{
  OVIAPI_Event e;
  ERRCODE rc = LST_EventRecGetById(s, id, &e);
  if (rc == LST_E_EVENTABSENT || rc == LST_E_NOTLOCAL) return rc;
  if (rc) return ls_LogStep(rc, "LST_CanModifyEvent", "LST_EventRecGetById");
  if (e.ClassId == 1 || e.ClassId == 2) return LST_E_READONLY;
  if (event) *event = e;
  return 0;
}

ERRCODE LST_TaskUpdate(BaseAccess *s, U32 reserved, const OVIAPI_Task *task)
{
  static const char who[] = "LST_TaskUpdate";
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (reserved) return LST_E_BADARG;
  if (!task) return LST_E_TASKABSENT;
  OVIAPI_Task old;
  ERRCODE rc = LST_TaskGetById(s, 0, &task->xTaskId, &old);
  if (rc) return rc;
  U32 sum = 0;
  if ((rc = LST_QAPI_TaskCheckSumGet(s, 0, &task->xTaskId, &sum)))
    return ls_LogStep(rc, who, "LST_QAPI_TaskCheckSumGet");
  if ((rc = LST_TaskAddOrUpdate(s, LST_MODE_REPLACE, task)))
    return ls_LogStep(rc, who, "LST_TaskAddOrUpdate");
  LST_QAPI_TASK q;
  memset(&q, 0, sizeof q);
  q.xTaskId = task->xTaskId;
  q.OpCode = LST_QOP_TASK_WRITE;
  q.CheckSum = sum;
  if ((rc = LST_QAPI_TaskModified(s, 0, &q))) {
    ls_LogStep(rc, who, "LST_QAPI_TaskModified");
    /* the change could not be queued: keep the store as it was */
    LST_TaskAddOrUpdate(s, LST_MODE_REPLACE, &old);
    return rc;
  }
  return 0;
}
