/* Task and project calls, and the two streams of a task (its comment text
** and its attached file).
**
** REQUESTS (items after the header; replies start with the result)
**   357 create    259, 306       -> 305 new id      360 read   259, 305 -> 306
**   412 type      259, 305       -> 129             359 delete 259, 305 -> -
**   358 update    259, 306 -> -                     405 delegate / 408 assign 259, 305, 258 -> -
**   406 attach    259, 305, 305 other -> -          407 detach 259, 305 -> -
**   411 copy      259, 305       -> 305             409 link   259, 305, 285 -> -
**   473 project   259, 305, 301 -> -                410 status 259, 305, 130 -> -
**   401 comment   259 (bit 1: size only), 305 -> 130 L, then L raw bytes
**   402 comment   259 (bit 1: remove), 305, 130 L, L bytes (NUL included) -> 288
**   403 file      259 (bit 1: size only), 305 -> 287, 130 S, then S raw bytes
**   404 file      259 (bit 1: remove), 305, 287, 130 F, F bytes -> 288
**   361 select    259, 130, 130, 258, 305, 285, 301, 296 -> 264, 130
**   470 select    259, 130, 130, 258, 305, 305, 285, 301, 296, 273 x 10,
**                 128 x 4, 130 max -> 264, 130, 128
**   479 active    259, 289, 289, 258, 273, 273, 305, 130 -> 264, 130, 128, 305
**   362 enum      262, 259, 264, 130 -> 130 N, N x 306, 128 end
**   419 / 422 / 421 / 420 project create, read, delete, update
**   423 project select 259, 289, 289, 258, 301, 130 -> 264, 130, 128, 301
**   424 project enum   262, 259, 264, 130 -> 130 N, 128 end, N x 302
** Task filter words: 0x1, 0x2, 0x200, 0x400, 0x8000 test Security 0-4. */
#ifndef APITASK_H
#define APITASK_H

#include "apiframe.h"
#include "ovirecs.h"

/* Progress of a stream read: message 1 start (total), 3 after each block
** (total, done), 2 end. */
typedef U32 (*OVI_STREAM_PROGRESS)(BaseAccess *ba, U32 message, U32 total, U32 done);
#define OVI_STREAM_START 1u
#define OVI_STREAM_END   2u
#define OVI_STREAM_BLOCK 3u

ERRCODE TaskCreate(BaseAccess *ba, U32 mode, const OVIAPI_Task *task, OVIAPI_xTaskId *newId);
ERRCODE TaskGetById(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, OVIAPI_Task *out);
ERRCODE TaskTypeGet(BaseAccess *ba, U32 mode, OVIAPI_xTaskId id, U16 *type);
ERRCODE TaskDeleteById(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id);
ERRCODE TaskUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Task *task);
ERRCODE TaskDelegate(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, const OVIAPI_xItemId *delegatee);
ERRCODE TaskAssign(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, const OVIAPI_xItemId *assignee);
ERRCODE TaskAttach(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *task, const OVIAPI_xTaskId *other);
ERRCODE TaskDetach(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id);
ERRCODE TaskCopy(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, OVIAPI_xTaskId *copyId);
ERRCODE TaskLinkToEvent(BaseAccess *ba, U32 mode, OVIAPI_xTaskId id, OVIAPI_xEvInstAttId attendance);
ERRCODE TaskLinkToProject(BaseAccess *ba, U32 mode, OVIAPI_xTaskId id, OVIAPI_xProjectId project);
ERRCODE TaskOwnerStatusChange(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, U32 status);

ERRCODE TaskCommentSizeGet(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, U32 *length);
/* A comment longer than bufferSize: 79400, the connection stays usable. No
** NUL is added. */
ERRCODE TaskCommentGet(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, char *buffer, U32 bufferSize,
                       U32 *length, OVI_STREAM_PROGRESS progress);
ERRCODE TaskCommentReplace(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, const char *text, U32 *streamId);
ERRCODE TaskCommentRemove(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id);
ERRCODE TaskAttachSizeGet(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, U32 *size);
ERRCODE TaskAttachRemove(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id);
/* Fails before sending when the file's size cannot be read. */
ERRCODE TaskAttachReplace(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, const OVIAPI_File *description,
                          const char *path, U32 *streamId, VRX_TRANSMIT_PROGRESS progress);
/* Writes the attached file to path (opened with openFlags, mode 0600) in
** blocks of the session's FileIoAreaSize. A null path does nothing. */
ERRCODE TaskAttachGet(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, OVIAPI_File *description, U32 *size,
                      const char *path, int openFlags, int *systemError, OVI_STREAM_PROGRESS progress);

ERRCODE TaskSelect(BaseAccess *ba, U32 mode, U32 include, U32 exclude, const OVIAPI_xItemId *owner,
                   const OVIAPI_xTaskId *task, const OVIAPI_xEvInstAttId *attendance,
                   const OVIAPI_xProjectId *project, const OVIAPI_xClassId *cls, U32 *setId, U32 *count);
ERRCODE TaskSelectForOwner(BaseAccess *ba, U32 mode, U32 include, U32 exclude, const OVIAPI_xItemId *owner,
                           U32 *setId, U32 *count);
ERRCODE TaskSelectExt(BaseAccess *ba, U32 mode, U32 include, U32 exclude, const OVIAPI_xItemId *owner,
                      const OVIAPI_xTaskId *task, const OVIAPI_xTaskId *parent, const OVIAPI_xEvInstAttId *attendance,
                      const OVIAPI_xProjectId *project, const OVIAPI_xClassId *cls, U32 startedFrom, U32 startedTo,
                      U32 mustStartFrom, U32 mustStartTo, U32 dueFrom, U32 dueTo, U32 dueRemFrom, U32 dueRemTo,
                      U32 mustRemFrom, U32 mustRemTo, U8 priorityFrom, U8 priorityTo, U8 completionFrom,
                      U8 completionTo, U32 maximum, U32 *setId, U32 *count, U8 *more);
ERRCODE TaskSelectActive(BaseAccess *ba, U32 mode, U32 include, U32 exclude, OVIAPI_xItemId owner, U32 dayStart,
                         U32 now, const OVIAPI_xTaskId *after, U32 maximum, U32 *setId, U32 *count, U8 *more,
                         OVIAPI_xTaskId *last);
ERRCODE TaskEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *end);

/* The default task: Flags 1, CompletionWeight 1, due now, the signed-in
** user's default task reminder. */
ERRCODE TaskSetNull(BaseAccess *ba, OVIAPI_Task *out);
ERRCODE TaskReminderSet(BaseAccess *ba, const OVIAPI_xTaskId *id, const U8 *type, const U32 *length);
ERRCODE TaskReminderGet(BaseAccess *ba, const OVIAPI_xTaskId *id, U8 *type, U32 *length);

ERRCODE ProjectCreate(BaseAccess *ba, U32 mode, const OVIAPI_Project *project, OVIAPI_xProjectId *newId);
ERRCODE ProjectGetById(BaseAccess *ba, U32 mode, OVIAPI_xProjectId id, OVIAPI_Project *out);
ERRCODE ProjectDeleteById(BaseAccess *ba, U32 mode, OVIAPI_xProjectId id);
ERRCODE ProjectUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Project *project);
ERRCODE ProjectSelect(BaseAccess *ba, U32 mode, U32 filterA, U32 filterB, const OVIAPI_xItemId *owner,
                      const OVIAPI_xProjectId *project, U32 maximum, U32 *setId, U32 *count, U8 *more,
                      OVIAPI_xProjectId *last);
ERRCODE ProjectEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *end);

#endif
