/* Off-line task calls: create, update, delete, link to an attendance, and
** the task's comment text; each change queued for upload with the task's
** checksum from before the change (a new task with 0).
**
** Off line a task is either a plain task (no sub-tasks, no parent) or a
** sub-task with both a parent and a sub-task count; project tasks and any
** other shape are refused with LSE_NOTOFFLINE. */
#ifndef LSTTASK_H
#define LSTTASK_H

#include "lstevcodes.h"
#include "lststore.h"

struct BaseAccess;

/* task is completed in place; *taskId the null id on failure. */
ERRCODE LST_TaskCreate(struct BaseAccess *s, U32 mode, OVIAPI_Task *task, OVIAPI_xTaskId *taskId);
/* Applies the changeable fields of task to the stored one, with the checks
** of an off-line update, and queues the change with the checksum from
** before it; when the change cannot be queued the stored task is put back. */
ERRCODE LST_TaskUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_Task *task);
/* The same call under its older name. */
ERRCODE LST_TaskUpdateChecked(struct BaseAccess *s, U32 mode, const OVIAPI_Task *task);
/* mode 0: the owner's deletion (or item 1 or 2); mode 3: without that test. */
ERRCODE LST_TaskDeleteById(struct BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id);
/* A null attendance unlinks. */
ERRCODE LST_TaskLinkToEvent(struct BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id,
                            const OVIAPI_xEvInstAttId *attendance);

ERRCODE LST_TaskCommentSizeGet(struct BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id, U32 *size);
ERRCODE LST_TaskCommentGet(struct BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id, char *buffer,
                           U32 bufferSize, U32 *size);
ERRCODE LST_TaskCommentRemove(struct BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id);
ERRCODE LST_TaskCommentReplace(struct BaseAccess *s, U32 mode, const OVIAPI_xTaskId *id,
                               const char *text, U32 *streamId);

/* ---- rules ---- */
int ValidTask(const OVIAPI_Task *task, U32 mode);
/* 0, or LSE_NOTOFFLINE for a shape or project the store does not keep. */
ERRCODE ls_TaskShapeCheck(const OVIAPI_Task *task);
ERRCODE TaskIdGetNext(struct BaseAccess *s, OVIAPI_Task *task, U16 node);
ERRCODE TaskOnCreationSet(struct BaseAccess *s, OVIAPI_Task *task);
void TaskOnModificationSet(struct BaseAccess *s, OVIAPI_Task *stored, const OVIAPI_Task *task);

#endif
