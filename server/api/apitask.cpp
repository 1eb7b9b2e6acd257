/* Task and project calls with the task's comment and file streams. */
#include "apiselint.h"
#include "apistreamint.h"
#include "apitask.h"
#include "apiitem.h"
#include "apistamp.h"

#include "lsttask.h"
#include "lsttasksel.h"
#include "oviapi28.h"

/* ---- records ---- */

ERRCODE TaskCreate(BaseAccess *ba, U32 mode, const OVIAPI_Task *task, OVIAPI_xTaskId *newId)
{
    if (ba == NULL) return API_E_NULLBA;
    if (task == NULL) return OVI_E_BADARG;
    if (ba->UseLst) {
        OVIAPI_Task copy = *task;
        OVIAPI_xTaskId scratch;
        return LST_TaskCreate(ba, mode, &copy, newId != NULL ? newId : &scratch);
    }
    OVIAPI_xTaskId none;
    TaskIdxSetNull(&none);
    return ApiFetchCall(ba->trh, 357, "TaskCreate: PutTrRequestVarg", "TaskCreate: GetTrResponseVarg", OVI_SID_XTASKID,
                        none, newId, OVI_SID_MODE, &mode, OVI_SID_TASK, task);
}

ERRCODE TaskGetById(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, OVIAPI_Task *out)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_TaskGetById(ba, mode, id, out);
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    return ApiFetchCall(ba->trh, 360, "TaskGetById: PutTrRequestVarg", "TaskGetById: GetTrResponseVarg", OVI_SID_TASK,
                        ApiZeroed<OVIAPI_Task>(), out, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &key);
}

ERRCODE TaskTypeGet(BaseAccess *ba, U32 mode, OVIAPI_xTaskId id, U16 *type)
{
    if (ba == NULL) return API_E_NULLBA;
    return ApiFetchCall(ba->trh, 412, "TaskTypeGet: PutTrRequestVarg", "TaskTypeGet: GetTrResponseVarg", SID_SHORT,
                        (U16)0, type, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id);
}

/* A task request of mode, one task id and one further item, result only. */
static ERRCODE task_call(BaseAccess *ba, U32 code, U32 mode, const OVIAPI_xTaskId *id, U32 extraSid, const void *extra,
                         const char *who)
{
    char put[64], get[64];
    if (ba == NULL) return API_E_NULLBA;
    snprintf(put, sizeof put, "%s: PutTrRequestVarg(...)", who);
    snprintf(get, sizeof get, "%s: GetTrResponseVarg( apicode )", who);
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    if (extraSid == 0)
        return ApiResultCall(ba->trh, code, put, get, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &key);
    return ApiResultCall(ba->trh, code, put, get, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &key, extraSid, extra);
}

ERRCODE TaskDeleteById(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id)
{
    if (ba != NULL && ba->UseLst) return LST_TaskDeleteById(ba, mode, id);
    return task_call(ba, 359, mode, id, 0, NULL, "TaskDeleteById");
}

ERRCODE TaskUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Task *task)
{
    if (ba == NULL) return API_E_NULLBA;
    if (task == NULL) {
        ApiLog(79418, "TaskUpdate: TaskPtr is NULL");
        return 79418;
    }
    if (ba->UseLst) return LST_TaskUpdateChecked(ba, mode, task);
    return ApiResultCall(ba->trh, 358, "TaskUpdate: PutTrRequestVarg(...)", "TaskUpdate: GetTrResponseVarg( apicode )",
                         OVI_SID_MODE, &mode, OVI_SID_TASK, task);
}

static OVIAPI_xItemId item_or_null(const OVIAPI_xItemId *item)
{
    OVIAPI_xItemId who;
    ItemIdxSetNull(&who);
    if (item != NULL) who = *item;
    return who;
}

ERRCODE TaskDelegate(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, const OVIAPI_xItemId *delegatee)
{
    OVIAPI_xItemId who = item_or_null(delegatee);
    return task_call(ba, 405, mode, id, OVI_SID_XITEMID, &who, "TaskDelegate");
}

ERRCODE TaskAssign(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, const OVIAPI_xItemId *assignee)
{
    OVIAPI_xItemId who = item_or_null(assignee);
    return task_call(ba, 408, mode, id, OVI_SID_XITEMID, &who, "TaskAssign");
}

ERRCODE TaskAttach(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *task, const OVIAPI_xTaskId *other)
{
    OVIAPI_xTaskId o;
    TaskIdxSetNull(&o);
    if (other != NULL) o = *other;
    return task_call(ba, 406, mode, task, OVI_SID_XTASKID, &o, "TaskAttach");
}

ERRCODE TaskDetach(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id)
{
    return task_call(ba, 407, mode, id, 0, NULL, "TaskDetach");
}

ERRCODE TaskCopy(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, OVIAPI_xTaskId *copyId)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    OVIAPI_xTaskId none;
    TaskIdxSetNull(&none);
    return ApiFetchCall(ba->trh, 411, "TaskCopy: PutTrRequestVarg(...)", "TaskCopy: GetTrResponseVarg( apicode )",
                        OVI_SID_XTASKID, none, copyId, OVI_SID_MODE, &mode, OVI_SID_XTASKID, &key);
}

ERRCODE TaskLinkToEvent(BaseAccess *ba, U32 mode, OVIAPI_xTaskId id, OVIAPI_xEvInstAttId attendance)
{
    if (ba != NULL && ba->UseLst) return LST_TaskLinkToEvent(ba, mode, &id, &attendance);
    if (ba == NULL) return API_E_NULLBA;
    return ApiResultCall(ba->trh, 409, "TaskLinkToEvent: PutTrRequestVarg", "TaskLinkToEvent: GetTrResponseVarg",
                         OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id, OVI_SID_XEVINSTATTID, &attendance);
}

ERRCODE TaskLinkToProject(BaseAccess *ba, U32 mode, OVIAPI_xTaskId id, OVIAPI_xProjectId project)
{
    if (ba == NULL) return API_E_NULLBA;
    return ApiResultCall(ba->trh, 473, "TaskLinkToProject: PutTrRequestVarg", "TaskLinkToProject: GetTrResponseVarg",
                         OVI_SID_MODE, &mode, OVI_SID_XTASKID, &id, OVI_SID_XPROJECTID, &project);
}

ERRCODE TaskOwnerStatusChange(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, U32 status)
{
    return task_call(ba, 410, mode, id, SID_LONG, &status, "TaskOwnerStatusChange");
}

/* ---- comment ---- */

ERRCODE TaskCommentSizeGet(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, U32 *length)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_TaskCommentSizeGet(ba, mode, id, length);
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    U32 m = mode | 1u;
    return ApiFetchCall(ba->trh, 401, "TaskCommentSizeGet: PutTrRequestVarg()", "TaskCommentSizeGet: GetTrDataF(apicode)",
                        SID_LONG, 0u, length, OVI_SID_MODE, &m, OVI_SID_XTASKID, &key);
}

ERRCODE TaskCommentGet(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, char *buffer, U32 bufferSize,
                       U32 *length, OVI_STREAM_PROGRESS progress)
{
    (void)progress;
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_TaskCommentGet(ba, mode, id, buffer, bufferSize, length);
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    static const ApiStreamTexts kTexts = {"TaskCommentGet: PutTrRequestVarg()", "TaskCommentGet: GetTrResponseVarg()",
                                          "TaskCommentGet: GetTrResponseVarg()", "TaskCommentGet: GetTrResponseVarg()",
                                          "TaskCommentGet: GetTrData(Stream)"};
    return ApiStreamTextRead(ba->trh, 401, mode, OVI_SID_XTASKID, &key, buffer, bufferSize, length, &kTexts);
}

ERRCODE TaskCommentReplace(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, const char *text, U32 *streamId)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_TaskCommentReplace(ba, mode, id, text, streamId);
    if (text == NULL) return OVI_E_BADARG;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    ApiTidyGuard guard(trh);
    U32 len = (U32)strlen(text) + 1;
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + ApiPackSize(trh, OVI_SID_XTASKID) + ApiPackSize(trh, SID_LONG) + len;
    ApiRequest req(trh);
    if (!req.Start(402, size, "TaskCommentReplace: PutTrRequest")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "TaskCommentReplace: PutTrDataF( Mode )");
    req.Put(OVI_SID_XTASKID, &key, "TaskCommentReplace: PutTrDataF( xTaskIdPtr )");
    req.Put(SID_LONG, &len, "TaskCommentReplace: PutTrDataF( CmtLen )");
    req.Bytes(text, len, "TaskCommentReplace: PutTrData( Comments )");
    if (req.rc != 0) return req.rc;
    U32 result = 0, sid = 0;
    ERRCODE rc = ApiReceive(trh, &result, "TaskCommentReplace: GetTrResponseVarg( apicode )", SID_STREAMID, &sid);
    if (rc != 0) return rc;
    if (streamId != NULL && result == 0) *streamId = sid;
    return result;
}

ERRCODE TaskCommentRemove(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_TaskCommentRemove(ba, mode, id);
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    U32 m = mode | 1u;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 402, "TaskCommentRemove: PutTrRequestVarg()", OVI_SID_MODE, &m, OVI_SID_XTASKID, &key);
    if (rc != 0) return rc;
    U32 result = 0, sid = 0;
    rc = ApiReceive(trh, &result, "TaskCommentRemove: GetTrDataF(apicode)", SID_STREAMID, &sid);
    return rc != 0 ? rc : result;
}

/* ---- attached file ---- */

ERRCODE TaskAttachSizeGet(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, U32 *size)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    U32 m = mode | 1u;
    return ApiFetchCall(ba->trh, 403, "TaskAttachSizeGet: PutTrRequestVarg()",
                        "TaskAttachSizeGet: GetTrResponseVarg(apicode)", SID_LONG, 0u, size, OVI_SID_MODE, &m,
                        OVI_SID_XTASKID, &key);
}

ERRCODE TaskAttachRemove(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    U32 m = mode | 1u;
    return ApiResultCall(ba->trh, 404, "TaskAttachRemove: PutTrRequestVarg()", "TaskAttachRemove: GetTrResponseVarg(apicode)",
                         OVI_SID_MODE, &m, OVI_SID_XTASKID, &key);
}

ERRCODE TaskAttachReplace(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, const OVIAPI_File *description,
                          const char *path, U32 *streamId, VRX_TRANSMIT_PROGRESS progress)
{
    if (ba == NULL) return API_E_NULLBA;
    U32 fileSize = 0;
    ERRCODE rc = FileSizeGet(path, &fileSize);
    if (rc == API_E_FILEOPEN || rc == API_E_FILENULL) {
        ApiLog(API_E_FILEACCESS, "TaskAttachReplace: Attached file doesn't exist");
        return API_E_FILEACCESS;
    }
    if (rc != 0) {
        /* a size that could not be read is never announced */
        ApiLog(rc, "TaskAttachReplace: FileSizeGet");
        return rc;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    OVIAPI_File desc;
    memset(&desc, 0, sizeof desc);
    if (description != NULL) desc = *description;
    ApiTidyGuard guard(trh);
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + ApiPackSize(trh, OVI_SID_XTASKID) + ApiPackSize(trh, OVI_SID_FILE) +
               ApiPackSize(trh, SID_LONG) + fileSize;
    ApiRequest req(trh);
    if (!req.Start(404, size, "TaskAttachReplace: Put TrRequest error")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "TaskAttachReplace: PutTrDataF( Mode )");
    req.Put(OVI_SID_XTASKID, &key, "TaskAttachReplace: PutTrDataF( xTaskIdPtr )");
    req.Put(OVI_SID_FILE, &desc, "TaskAttachReplace: PutTrDataF( ATTFILE )");
    req.Put(SID_LONG, &fileSize, "TaskAttachReplace: PutTrDataF( FileLen )");
    if (req.rc == 0) {
        rc = VRX_TransmitFile(ba, path, fileSize, progress);
        if (rc != 0) req.Fail(rc, "TaskAttachReplace: TransmitFile( AttachedFile )");
    }
    if (req.rc != 0) return req.rc;
    U32 result = 0, sid = 0;
    rc = ApiReceive(trh, &result, "TaskAttachReplace: GetTrResponseVarg( apicode )", SID_STREAMID, &sid);
    if (rc != 0) return rc;
    if (streamId != NULL && result == 0) *streamId = sid;
    return result;
}

ERRCODE TaskAttachGet(BaseAccess *ba, U32 mode, const OVIAPI_xTaskId *id, OVIAPI_File *description, U32 *size,
                      const char *path, int openFlags, int *systemError, OVI_STREAM_PROGRESS progress)
{
    OVIAPI_xTaskId key;
    TaskIdxSetNull(&key);
    if (id != NULL) key = *id;
    return ApiStreamFileRead(ba, 403, mode, OVI_SID_XTASKID, &key, description, size, path, openFlags, systemError,
                             progress, "TaskAttachGet");
}

/* ---- selections ---- */

ERRCODE TaskSelect(BaseAccess *ba, U32 mode, U32 include, U32 exclude, const OVIAPI_xItemId *owner,
                   const OVIAPI_xTaskId *task, const OVIAPI_xEvInstAttId *attendance,
                   const OVIAPI_xProjectId *project, const OVIAPI_xClassId *cls, U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst)
        return LST_TaskSelectExt(ba, mode, include, exclude, owner, NULL, task, attendance, project, cls, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, setId, count, NULL);
    OVIAPI_xItemId o = item_or_null(owner);
    OVIAPI_xTaskId t;
    TaskIdxSetNull(&t);
    if (task != NULL) t = *task;
    OVIAPI_xEvInstAttId a;
    EvInstAttIdxSetNull(&a);
    memset(&a, 0, sizeof a);
    if (attendance != NULL) a = *attendance;
    OVIAPI_xProjectId p;
    memset(&p, 0, sizeof p);
    if (project != NULL) p = *project;
    OVIAPI_xClassId c;
    memset(&c, 0, sizeof c);
    if (cls != NULL) c = *cls;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 361, "TaskSelect: PutTrRequesVarg", OVI_SID_MODE, &mode, SID_LONG, &include, SID_LONG,
                         &exclude, OVI_SID_XITEMID, &o, OVI_SID_XTASKID, &t, OVI_SID_XEVINSTATTID, &a,
                         OVI_SID_XPROJECTID, &p, OVI_SID_XCLASSID, &c);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, "TaskSelect: GetTrResponseVarg", OVI_SID_SETID, &set, SID_LONG, &n);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    return result;
}

ERRCODE TaskSelectForOwner(BaseAccess *ba, U32 mode, U32 include, U32 exclude, const OVIAPI_xItemId *owner,
                           U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    if (owner == NULL) return OVI_E_BADARG;
    OVIAPI_xTaskId t;
    TaskIdxSetNull(&t);
    OVIAPI_xEvInstAttId a;
    memset(&a, 0, sizeof a);
    OVIAPI_xProjectId p;
    memset(&p, 0, sizeof p);
    OVIAPI_xClassId c;
    memset(&c, 0, sizeof c);
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 361, "TaskSelectForOwner: error in PutTrRequesVarg(...)", OVI_SID_MODE, &mode, SID_LONG,
                         &include, SID_LONG, &exclude, OVI_SID_XITEMID, owner, OVI_SID_XTASKID, &t,
                         OVI_SID_XEVINSTATTID, &a, OVI_SID_XPROJECTID, &p, OVI_SID_XCLASSID, &c);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, "TaskSelectForOwner: error in GetTrResponseVarg(...)", OVI_SID_SETID, &set, SID_LONG,
                    &n);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    return result;
}

ERRCODE TaskSelectExt(BaseAccess *ba, U32 mode, U32 include, U32 exclude, const OVIAPI_xItemId *owner,
                      const OVIAPI_xTaskId *task, const OVIAPI_xTaskId *parent, const OVIAPI_xEvInstAttId *attendance,
                      const OVIAPI_xProjectId *project, const OVIAPI_xClassId *cls, U32 startedFrom, U32 startedTo,
                      U32 mustStartFrom, U32 mustStartTo, U32 dueFrom, U32 dueTo, U32 dueRemFrom, U32 dueRemTo,
                      U32 mustRemFrom, U32 mustRemTo, U8 priorityFrom, U8 priorityTo, U8 completionFrom,
                      U8 completionTo, U32 maximum, U32 *setId, U32 *count, U8 *more)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        ERRCODE rc = LST_TaskSelectExt(ba, mode, include, exclude, owner, task, parent, attendance, project, cls,
                                       startedFrom, startedTo, mustStartFrom, mustStartTo, dueFrom, dueTo, dueRemFrom,
                                       dueRemTo, mustRemFrom, mustRemTo, priorityFrom, priorityTo, completionFrom,
                                       completionTo, maximum, setId, count, more);
        if (rc != 0) ApiLog(rc, "TaskSelectExt:LST_TaskSelectExt");
        return rc;
    }
    OVIAPI_xItemId o = item_or_null(owner);
    OVIAPI_xTaskId t, pt;
    TaskIdxSetNull(&t);
    TaskIdxSetNull(&pt);
    if (task != NULL) t = *task;
    if (parent != NULL) pt = *parent;
    OVIAPI_xEvInstAttId a;
    memset(&a, 0, sizeof a);
    if (attendance != NULL) a = *attendance;
    OVIAPI_xProjectId p;
    memset(&p, 0, sizeof p);
    if (project != NULL) p = *project;
    OVIAPI_xClassId c;
    memset(&c, 0, sizeof c);
    if (cls != NULL) c = *cls;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 470, "TaskSelectExt: PutTrRequestVarg", OVI_SID_MODE, &mode, SID_LONG, &include, SID_LONG,
                         &exclude, OVI_SID_XITEMID, &o, OVI_SID_XTASKID, &t, OVI_SID_XTASKID, &pt, OVI_SID_XEVINSTATTID,
                         &a, OVI_SID_XPROJECTID, &p, OVI_SID_XCLASSID, &c, SID_TIME, &startedFrom, SID_TIME, &startedTo,
                         SID_TIME, &mustStartFrom, SID_TIME, &mustStartTo, SID_TIME, &dueFrom, SID_TIME, &dueTo,
                         SID_TIME, &dueRemFrom, SID_TIME, &dueRemTo, SID_TIME, &mustRemFrom, SID_TIME, &mustRemTo,
                         SID_BYTE, &priorityFrom, SID_BYTE, &priorityTo, SID_BYTE, &completionFrom, SID_BYTE,
                         &completionTo, SID_LONG, &maximum);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    U8 m = 0;
    rc = ApiReceive(trh, &result, "TaskSelectExt: GetTrResponseVarg", OVI_SID_SETID, &set, SID_LONG, &n, SID_BYTE, &m);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    if (more != NULL) *more = m;
    return result;
}

ERRCODE TaskSelectActive(BaseAccess *ba, U32 mode, U32 include, U32 exclude, OVIAPI_xItemId owner, U32 dayStart,
                         U32 now, const OVIAPI_xTaskId *after, U32 maximum, U32 *setId, U32 *count, U8 *more,
                         OVIAPI_xTaskId *last)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        ERRCODE rc = LST_TaskSelectActive(ba, mode, include, exclude, owner, dayStart, now, after, maximum, setId,
                                          count, more, last);
        if (rc != 0) ApiLog(rc, "TaskSelectActive:LST_TaskSelectActive");
        return rc;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "TaskSelectActive: transaction handle NULL");
        return API_E_NULLTRH;
    }
    OVIAPI_xTaskId a;
    TaskIdxSetNull(&a);
    if (after != NULL) a = *after;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 479, "TaskSelectActive: PutTrRequestVarg", OVI_SID_MODE, &mode, SID_SELWORD, &include,
                         SID_SELWORD, &exclude, OVI_SID_XITEMID, &owner, SID_TIME, &dayStart, SID_TIME, &now,
                         OVI_SID_XTASKID, &a, SID_LONG, &maximum);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    U8 m = 0;
    OVIAPI_xTaskId got;
    TaskIdxSetNull(&got);
    rc = ApiReceive(trh, &result, "TaskSelectActive: GetTrResponseVarg", OVI_SID_SETID, &set, SID_LONG, &n, SID_BYTE,
                    &m, OVI_SID_XTASKID, &got);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    if (more != NULL) *more = m;
    if (last != NULL) *last = got;
    return result;
}

ERRCODE TaskEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *end)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_TaskEnum(ba, step, mode, setId, maximum, list, end);
    if (list == NULL) return OVI_E_BADARG;
    bool created = false;
    if (*list == NULL) {
        if (TaskListCreate(list) != 0) {
            *list = NULL;
            ApiLog(API_E_LISTCREATE, "TaskEnum: Can't Create Task list");
            return API_E_LISTCREATE;
        }
        created = true;
    }
    OVIAPI_Task rec;
    memset(&rec, 0, sizeof rec);
    ERRCODE rc = ApiEnumFormA(ba->trh, 362, step, mode, setId, maximum, *list, OVI_SID_TASK, &rec,
                              offsetof(OVIAPI_Task, xTaskId), end, "TaskEnum");
    if (rc != 0) {
        if (end != NULL) *end = 1;
        ApiDropCreated(list, created);
    }
    return rc;
}

/* ---- built on the others ---- */

ERRCODE TaskSetNull(BaseAccess *ba, OVIAPI_Task *out)
{
    if (out == NULL) return OVI_E_BADARG;
    memset(out, 0, sizeof *out);
    out->Flags = 1;
    out->CompletionWeight = 1;
    U32 now = 0;
    ERRCODE rc = TimeStampGetCurrent(ba, 0, &now);
    if (rc != 0) {
        ApiLog(rc, "TaskSetNull: TimeStampGetCurrent(t)");
        return rc;
    }
    out->TimeDue = now / 60;
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xItemId me = {ba->CurrentItemId, ba->CurrentNodeId};
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    rc = ItemGetById(ba, &me, &item);
    if (rc != 0) {
        ApiLog(rc, "TaskSetNull: ItemGetById");
        return rc;
    }
    out->ReminderDue = item.DefaultTskReminder;
    return 0;
}

ERRCODE TaskReminderSet(BaseAccess *ba, const OVIAPI_xTaskId *id, const U8 *type, const U32 *length)
{
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    ERRCODE rc = TaskGetById(ba, 0, id, &task);
    if (rc != 0) {
        ApiLog(rc, "TaskReminderSet: TaskGetById");
        return rc;
    }
    if (type != NULL) task.ReminderDue.ReminderType = *type;
    if (length != NULL) task.ReminderDue.ReminderLen = *length;
    rc = TaskUpdate(ba, 0, &task);
    if (rc != 0) ApiLog(rc, "TaskReminderSet: TaskUpdate");
    return rc;
}

ERRCODE TaskReminderGet(BaseAccess *ba, const OVIAPI_xTaskId *id, U8 *type, U32 *length)
{
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    ERRCODE rc = TaskGetById(ba, 0, id, &task);
    if (rc != 0) {
        ApiLog(rc, "TaskReminderGet: TaskGetById");
        return rc;
    }
    if (type != NULL) *type = task.ReminderDue.ReminderType;
    if (length != NULL) *length = task.ReminderDue.ReminderLen;
    return 0;
}

/* ---- projects ---- */

ERRCODE ProjectCreate(BaseAccess *ba, U32 mode, const OVIAPI_Project *project, OVIAPI_xProjectId *newId)
{
    if (ba == NULL) return API_E_NULLBA;
    if (project == NULL) {
        ApiLog(79466, "ProjectCreate: ProjectPtr is NULL");
        return 79466;
    }
    return ApiFetchCall(ba->trh, 419, "ProjectCreate: PutTrRequestVarg", "ProjectCreate: GetTrResponseVarg",
                        OVI_SID_XPROJECTID, ApiZeroed<OVIAPI_xProjectId>(), newId, OVI_SID_MODE, &mode, OVI_SID_PROJECT,
                        project);
}

ERRCODE ProjectGetById(BaseAccess *ba, U32 mode, OVIAPI_xProjectId id, OVIAPI_Project *out)
{
    if (ba == NULL) return API_E_NULLBA;
    return ApiFetchCall(ba->trh, 422, "ProjectGetById: PutTrRequestVarg", "ProjectGetById: GetTrResponseVarg",
                        OVI_SID_PROJECT, ApiZeroed<OVIAPI_Project>(), out, OVI_SID_MODE, &mode, OVI_SID_XPROJECTID, &id);
}

ERRCODE ProjectDeleteById(BaseAccess *ba, U32 mode, OVIAPI_xProjectId id)
{
    if (ba == NULL) return API_E_NULLBA;
    return ApiResultCall(ba->trh, 421, "ProjectDeleteById: PutTrRequestVarg", "ProjectDeleteById: GetTrResponseVarg",
                         OVI_SID_MODE, &mode, OVI_SID_XPROJECTID, &id);
}

ERRCODE ProjectUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Project *project)
{
    if (ba == NULL) return API_E_NULLBA;
    if (project == NULL) {
        ApiLog(79466, "ProjectUpdate: ProjectPtr is NULL");
        return 79466;
    }
    return ApiResultCall(ba->trh, 420, "ProjectUpdate: PutTrRequestVarg", "ProjectUpdate: GetTrResponseVarg",
                         OVI_SID_MODE, &mode, OVI_SID_PROJECT, project);
}

ERRCODE ProjectSelect(BaseAccess *ba, U32 mode, U32 filterA, U32 filterB, const OVIAPI_xItemId *owner,
                      const OVIAPI_xProjectId *project, U32 maximum, U32 *setId, U32 *count, U8 *more,
                      OVIAPI_xProjectId *last)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "ProjectSelect: transaction handle NULL");
        return API_E_NULLTRH;
    }
    OVIAPI_xItemId o = item_or_null(owner);
    OVIAPI_xProjectId p;
    memset(&p, 0, sizeof p);
    if (project != NULL) p = *project;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 423, "ProjectSelect: PutTrRequestVarg", OVI_SID_MODE, &mode, SID_SELWORD, &filterA,
                         SID_SELWORD, &filterB, OVI_SID_XITEMID, &o, OVI_SID_XPROJECTID, &p, SID_LONG, &maximum);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    U8 m = 0;
    OVIAPI_xProjectId got;
    memset(&got, 0, sizeof got);
    rc = ApiReceive(trh, &result, "ProjectSelect: GetTrResponseVarg", OVI_SID_SETID, &set, SID_LONG, &n, SID_BYTE, &m,
                    OVI_SID_XPROJECTID, &got);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    if (more != NULL) *more = m;
    if (last != NULL) *last = got;
    return result;
}

ERRCODE ProjectEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *end)
{
    if (ba == NULL) return API_E_NULLBA;
    if (list == NULL) {
        ApiLog(79467, "ProjectEnum: ProjectListPtr is NULL");
        return 79467;
    }
    bool created = false;
    if (*list == NULL) {
        if (ProjectListCreate(list) != 0) {
            *list = NULL;
            ApiLog(API_E_LISTCREATE, "ProjectEnum: Can't create project list");
            return API_E_LISTCREATE;
        }
        created = true;
    } else {
        U32 idSize = 0, dataSize = 0;
        if (MV_ListGetIdSize(*list, &idSize) != 0) {
            ApiLog(79468, "ProjectEnum: MV_ListGetIdSize: Bad project list");
            return 79468;
        }
        if (idSize != sizeof(OVIAPI_xProjectId)) {
            ApiLog(79469, "ProjectEnum: Bad project list id size");
            return 79469;
        }
        if (MV_ListGetDataSize(*list, &dataSize) != 0) {
            ApiLog(79468, "ProjectEnum: MV_ListGetDataSize: Bad project list");
            return 79468;
        }
        if (dataSize < sizeof(OVIAPI_Project)) {
            ApiLog(79470, "ProjectEnum: Bad project list data size");
            return 79470;
        }
    }
    TrHandle *trh = ba->trh;
    ERRCODE out;
    U8 e = 1;
    {
        ApiTidyGuard guard(trh);
        out = ApiSend(trh, 424, "ProjectEnum: PutTrRequestVarg", OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode,
                      OVI_SID_SETID, &setId, SID_LONG, &maximum);
        if (out == 0) {
            ApiReply rep(trh);
            U32 n = 0;
            if (rep.Start("ProjectEnum: GetTrResponseVarg", "ProjectEnum: GetTrResponseVarg") &&
                rep.Part(SID_LONG, &n, "ProjectEnum: GetTrResponseVarg") &&
                rep.Part(SID_BYTE, &e, "ProjectEnum: GetTrResponseVarg")) {
                OVIAPI_Project rec;
                for (U32 i = 0; i < n; i++) {
                    memset(&rec, 0, sizeof rec);
                    if (!rep.Part(OVI_SID_PROJECT, &rec, "ProjectEnum: GetTrDataF")) break;
                    if (ApiListAppend(*list, &rec.xProjectId, &rec) != 0) {
                        AbortTr(trh);
                        rep.Fail(API_E_LISTADD, "ProjectEnum: Can't add to project list");
                        break;
                    }
                }
            }
            out = rep.Outcome();
        }
    }
    if (out != 0) {
        e = 1;
        ApiDropCreated(list, created);
    }
    if (end != NULL) *end = e;
    return out;
}
