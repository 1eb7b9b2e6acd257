/* Off-line task selections into result sets (kind 5) and their
** enumeration, and the node number text of the server-node calls.
**
** Ranges: zero upper bounds mean no bound (priority 255, completion 100).
** Reminder time of a task: its due (must-start) time less the reminder's
** length, for a reminder whose type is not 0. */
#ifndef LSTTASKSEL_H
#define LSTTASKSEL_H

#include "lstevcodes.h"
#include "lststore.h"

struct BaseAccess;

#define LST_TASKSEL_ANYREMINDER 0x1000000u

/* One range of a task selection. */
typedef struct LstTaskRanges {
  U32 startedFrom, startedTo;
  U32 mustStartFrom, mustStartTo;
  U32 dueFrom, dueTo;
  U32 dueRemFrom, dueRemTo;
  U32 mustRemFrom, mustRemTo;
  U8  priorityFrom, priorityTo;
  U8  completionFrom, completionTo;
} LstTaskRanges;

ERRCODE LST_TaskSelectExt(struct BaseAccess *s, U32 mode, U32 include, U32 exclude,
                          const OVIAPI_xItemId *owner, const OVIAPI_xTaskId *firstTask,
                          const OVIAPI_xTaskId *parent, const OVIAPI_xEvInstAttId *attendance,
                          const OVIAPI_xProjectId *project, const OVIAPI_xClassId *cls,
                          U32 startedFrom, U32 startedTo, U32 mustStartFrom, U32 mustStartTo,
                          U32 dueFrom, U32 dueTo, U32 dueRemFrom, U32 dueRemTo, U32 mustRemFrom,
                          U32 mustRemTo, U8 priorityFrom, U8 priorityTo, U8 completionFrom,
                          U8 completionTo, U32 maximum, U32 *setId, U32 *count, U8 *more);
/* continuation: the last task of the previous page (null: from the first);
** the walk resumes after it. */
ERRCODE LST_TaskSelectActive(struct BaseAccess *s, U32 mode, U32 include, U32 exclude,
                             OVIAPI_xItemId owner, U32 start, U32 end,
                             const OVIAPI_xTaskId *continuation, U32 maximum, U32 *setId,
                             U32 *count, U8 *more, OVIAPI_xTaskId *last);
ERRCODE LST_TaskEnum(struct BaseAccess *s, U32 step, U32 reserved, U32 setId, U32 batch,
                     HLIST *tasks, U8 *end);

int SelectTask(const OVIAPI_Task *task, const OVIAPI_xItemId *owner,
               const OVIAPI_xEvInstAttId *attendance, U32 include, U32 exclude,
               const LstTaskRanges *r);
/* plainReminderBit: 0x1000000 only as "either reminder is set" */
U32 ls_TaskBits(const OVIAPI_Task *task);
int SelectActiveTask(const OVIAPI_Task *task, const OVIAPI_xItemId *owner, U32 include,
                     U32 exclude, U32 start, U32 end, U32 now);

/* 1 for a text of decimal digits of value 1..65535 (*node receives it),
** else 0 (*node 0). */
int StrIsNodeId(const char *text, U16 *node);

#endif
