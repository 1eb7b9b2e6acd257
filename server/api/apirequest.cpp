/* Requests of the server's queue: records, selections, enumeration, the
** next waiting request, and status resets and counts over selections. */
#include "apiselint.h"
#include "apirequest.h"
#include "apiinfo.h"
#include "apistamp.h"

ERRCODE RequestCreate(BaseAccess *ba, U32 mode, const OVIAPI_Request *request, U32 *newId)
{
    if (newId != NULL) *newId = 0;
    if (ba == NULL) return API_E_NULLBA;
    if (request == NULL) return OVI_E_BADARG;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 340, "RequestCreate: PutTrRequestVarg", OVI_SID_MODE, &mode, OVI_SID_REQUEST, request);
    if (rc != 0) return rc;
    U32 result = 0, id = 0;
    rc = ApiReceive(trh, &result, "RequestCreate: GetTrResponseVarg", SID_REQUESTID, &id);
    if (rc != 0) return rc;
    if (newId != NULL && result == 0) *newId = id;
    return result;
}

ERRCODE RequestWrite(BaseAccess *ba, U32 mode, const OVIAPI_Request *request)
{
    if (ba == NULL) return API_E_NULLBA;
    if (request == NULL) return OVI_E_BADARG;
    return ApiResultCall(ba->trh, 341, "RequestWrite: PutTrRequestVarg", "RequestWrite: GetTrResponseVarg", OVI_SID_MODE,
                         &mode, OVI_SID_REQUEST, request);
}

ERRCODE RequestGetById(BaseAccess *ba, U32 mode, const U32 *requestId, OVIAPI_Request *out)
{
    if (ba == NULL) return API_E_NULLBA;
    U32 id = requestId != NULL ? *requestId : 0;
    return ApiFetchCall(ba->trh, 342, "RequestGetById: PutTrRequestVarg", "RequestGetById: GetTrResponseVarg",
                        OVI_SID_REQUEST, ApiZeroed<OVIAPI_Request>(), out, OVI_SID_MODE, &mode, SID_REQUESTID, &id);
}

ERRCODE RequestDeleteById(BaseAccess *ba, U32 mode, const U32 *requestId)
{
    if (ba == NULL) return API_E_NULLBA;
    U32 id = requestId != NULL ? *requestId : 0;
    return ApiResultCall(ba->trh, 343, "RequestDeleteById: PutTrRequestVarg", "RequestDeleteById: GetTrResponseVarg",
                         OVI_SID_MODE, &mode, SID_REQUESTID, &id);
}

/* Selections answered with a set id and a count, stored on success. */
template <typename... A>
static ERRCODE request_select(BaseAccess *ba, U32 code, const char *who, U32 *setId, U32 *count, A... items)
{
    char put[64], get[64];
    if (ba == NULL) return API_E_NULLBA;
    snprintf(put, sizeof put, "%s: PutTrRequestVarg", who);
    snprintf(get, sizeof get, "%s: GetTrResponseVarg", who);
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, code, put, items...);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, get, OVI_SID_SETID, &set, SID_LONG, &n);
    if (rc != 0) return rc;
    if (result == 0) {
        if (setId != NULL) *setId = set;
        if (count != NULL) *count = n;
    }
    return result;
}

ERRCODE RequestSelect(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *item, U32 f1, U32 f2, U16 node, U32 f3,
                      U32 *setId, U32 *count)
{
    OVIAPI_xItemId who = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    return request_select(ba, 344, "RequestSelect", setId, count, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &who, SID_LONG,
                          &f1, SID_LONG, &f2, OVI_SID_NODEID, &node, SID_LONG, &f3);
}

ERRCODE RequestSelectAgendaOfItem(BaseAccess *ba, U32 mode, U32 f1, U32 f2, const OVIAPI_xItemId *item, U32 *setId,
                                  U32 *count)
{
    OVIAPI_xItemId who = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    return request_select(ba, 380, "RequestSelectAgendaOfItem", setId, count, OVI_SID_MODE, &mode, SID_LONG, &f1,
                          SID_LONG, &f2, OVI_SID_XITEMID, &who);
}

ERRCODE RequestSelectByKey(BaseAccess *ba, U32 mode, U32 keyKind, U16 node, U32 w1, U32 w2, U32 t1, U32 t2,
                           OVIAPI_xItemId item, U32 w3, U32 w4, U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "RequestSelectByKey: transaction handle NULL");
        return API_E_NULLTRH;
    }
    return request_select(ba, 463, "RequestSelectByKey", setId, count, OVI_SID_MODE, &mode, SID_LONG, &keyKind,
                          OVI_SID_NODEID, &node, SID_LONG, &w1, SID_LONG, &w2, SID_TIME, &t1, SID_TIME, &t2,
                          OVI_SID_XITEMID, &item, SID_LONG, &w3, SID_LONG, &w4);
}

ERRCODE RequestSelectExt(BaseAccess *ba, U32 mode, U32 keyKind, U32 w3, U32 w4, U16 node, U32 w1, U32 w2, U32 t1,
                         U32 t2, const OVIAPI_xItemId *item, U32 startAfter, U32 maximum, U32 *setId, U32 *count,
                         U8 *limit, U32 *last)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "RequestSelectExt: transaction handle NULL");
        return API_E_NULLTRH;
    }
    OVIAPI_xItemId who;
    ItemIdxSetNull(&who);
    if (item != NULL) who = *item;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 476, "RequestSelectExt: PutTrRequestVarg", OVI_SID_MODE, &mode, SID_LONG, &keyKind,
                         SID_LONG, &w3, SID_LONG, &w4, OVI_SID_NODEID, &node, SID_LONG, &w1, SID_LONG, &w2, SID_TIME,
                         &t1, SID_TIME, &t2, OVI_SID_XITEMID, &who, SID_REQUESTID, &startAfter, SID_LONG, &maximum);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0, lastId = 0;
    U8 lim = 0;
    rc = ApiReceive(trh, &result, "RequestSelectExt: GetTrResponseVarg", OVI_SID_SETID, &set, SID_LONG, &n, SID_BYTE,
                    &lim, SID_REQUESTID, &lastId);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    if (limit != NULL) *limit = lim;
    if (last != NULL) *last = lastId;
    return result;
}

ERRCODE RequestEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *requests, U8 *end)
{
    if (ba == NULL) return API_E_NULLBA;
    if (requests == NULL) return API_E_LISTCREATE;
    bool created = false;
    if (*requests == NULL) {
        if (MV_ListCreate(requests, sizeof(U32), sizeof(OVIAPI_Request), MV_LIST_PLAIN, NULL, NULL) != 0) {
            *requests = NULL;
            ApiLog(API_E_LISTCREATE, "RequestEnum: MV_ListCreate");
            return API_E_LISTCREATE;
        }
        created = true;
    } else {
        U32 idSize = 0, dataSize = 0;
        if (ApiListShape(*requests, NULL, &idSize, &dataSize) != 0) {
            ApiLog(API_E_LISTCREATE, "RequestEnum: GetListIdSize: Bad request List");
            return API_E_LISTCREATE;
        }
        if (idSize != sizeof(U32)) {
            ApiLog(API_E_LISTCREATE, "RequestEnum: list id size Bad");
            return API_E_LISTCREATE;
        }
        if (dataSize < sizeof(OVIAPI_Request)) {
            ApiLog(API_E_LISTCREATE, "RequestEnum: list data size Bad");
            return API_E_LISTCREATE;
        }
    }
    OVIAPI_Request rec;
    memset(&rec, 0, sizeof rec);
    ERRCODE rc = ApiEnumFormA(ba->trh, 345, step, mode, setId, maximum, *requests, OVI_SID_REQUEST, &rec,
                              offsetof(OVIAPI_Request, RequestId), end, "RequestEnum");
    if (rc != 0 && created) {
        ApiDropCreated(requests, true);
        if (end != NULL) *end = 1;
    }
    return rc;
}

ERRCODE NextUnServicedRequestGet(BaseAccess *ba, U32 mode, OVIAPI_Request *out)
{
    if (ba == NULL) return API_E_NULLBA;
    U32 id = 0;
    {
        TrHandle *trh = ba->trh;
        ApiTidyGuard guard(trh);
        ERRCODE rc = ApiSend(trh, 369, "NextUnServicedRequestGet: PutTrRequestVarg", OVI_SID_MODE, &mode);
        if (rc != 0) return rc;
        U32 result = 0;
        rc = ApiReceive(trh, &result, "NextUnServicedRequestGet: GetTrResponseVarg", SID_REQUESTID, &id);
        if (rc != 0) return rc;
    }
    if (id == 0) {
        if (out != NULL) out->RequestId = 0;
        return OVI_E_NOUNSERVICED;
    }
    ERRCODE rc = RequestGetById(ba, mode, &id, out);
    if (rc != 0 && !ApiIsServerResult(rc)) ApiLog(rc, "NextUnServicedRequestGet: RequestGetById()");
    return rc;
}

MVBOOL RequestIdIsNull(const U32 *requestId)
{
    return requestId == NULL || *requestId == 0 ? MV_TRUE : MV_FALSE;
}

ERRCODE ResetRequestsInList(BaseAccess *ba, HLIST requests, U32 status)
{
    U32 id = 0;
    OVIAPI_Request rec;
    ERRCODE lr = MV_ListGetFirst(requests, &id, &rec);
    while (lr == 0) {
        if (rec.Status != status) {
            rec.Status = status;
            ERRCODE rc = RequestWrite(ba, 0, &rec);
            if (rc != 0 && rc != OVI_E_NOREQUEST) return rc;
        }
        lr = MV_ListGetNext(requests, &id, &rec);
    }
    return lr == MV_LIST_EEND ? 0 : lr;
}

/* Enumerates a set in batches, counting and resetting each; the lists are
** destroyed. *seen receives the records met. */
static ERRCODE reset_set(BaseAccess *ba, U32 setId, U32 batch, U32 newStatus, U32 *seen, const char *who)
{
    char text[80];
    U8 end = 0;
    U32 step = 1;
    ERRCODE rc = 0;
    *seen = 0;
    while (rc == 0 && !end) {
        HLIST list = NULL;
        rc = RequestEnum(ba, step, 0, setId, batch, &list, &end);
        if (rc != 0) {
            snprintf(text, sizeof text, "%s: RequestEnum %u", who, (unsigned)step);
            ApiLog(rc, text);
        }
        step = 2;
        if (rc == 0) {
            U32 n = 0;
            MV_ListGetElemNum(list, &n);
            *seen += n;
            rc = ResetRequestsInList(ba, list, newStatus);
            if (rc != 0) {
                snprintf(text, sizeof text, "%s: ResetRequestsInList 2", who);
                ApiLog(rc, text);
            }
            if (n == 0 && !end) end = 1;   /* a server that sends nothing more ends the walk */
        }
        if (list != NULL) MV_ListDestroy(&list);
    }
    return rc;
}

ERRCODE RequestResetByStatus(BaseAccess *ba, U32 unused, U32 oldStatus, U32 newStatus, U32 *count)
{
    (void)unused;
    U32 setId = 0, selected = 0;
    OVIAPI_xItemId none;
    ItemIdxSetNull(&none);
    ERRCODE rc = RequestSelectByKey(ba, 0, 4, 0, 0, oldStatus, 0, 0, none, 0, 0, &setId, &selected);
    if (rc != 0) {
        ApiLog(rc, "RequestResetByStatus: RequestSelectByKey");
        if (count != NULL) *count = 0;
        return rc;
    }
    if (selected != 0) {
        U32 seen = 0;
        rc = reset_set(ba, setId, 50, newStatus, &seen, "RequestResetByStatus");
    }
    ERRCODE drc = SetDeleteById(ba, 0, setId);
    if (drc != 0) {
        ApiLog(drc, "RequestResetByStatus: SetDeleteById");
        if (rc == 0) rc = drc;
    }
    if (count != NULL) *count = selected;
    return rc;
}

/* 0 newer form, 79480 older form, another code a failure. */
static ERRCODE queue_form(BaseAccess *ba)
{
    return CurrentVersionAtLeast(ba, 0, 10, "A.02.53");
}

ERRCODE RequestQueueSizeGet(BaseAccess *ba, U32 w3, U32 w4, U16 node, U32 w1, U32 w2, U32 t1, U32 t2,
                            const OVIAPI_xItemId *item, U32 maximum, U32 *total)
{
    U32 sum = 0;
    OVIAPI_xItemId who;
    ItemIdxSetNull(&who);
    if (item != NULL) who = *item;
    ERRCODE rc = queue_form(ba);
    if (rc == API_E_OLDSERVER) {
        rc = RequestSelectByKey(ba, 1, 0, node, w1, w2, t1, t2, who, w3, w4, NULL, &sum);
    } else if (rc == 0) {
        U32 start = 0, max = maximum;
        U8 limit = 1;
        bool reverted = false;
        while (rc == 0 && limit == 1) {
            U32 n = 0, last = 0;
            limit = 0;
            rc = RequestSelectExt(ba, 1, 0, w3, w4, node, w1, w2, t1, t2, &who, start, max, NULL, &n, &limit, &last);
            if (rc == OVI_E_NOREQUEST && !reverted) {
                reverted = true;
                DumpErrLog(API_LOG, "RequestQueueSizeGet: reverting to one shot count");
                sum = start = max = 0;
                limit = 1;
                rc = 0;
                continue;
            }
            if (rc != 0) break;
            sum += n;
            if (limit == 1 && last == start) break;   /* no progress: stop rather than loop */
            start = last;
        }
    }
    if (rc != 0) {
        sum = 0;
        if (!IsOviapiErr(rc)) ApiLog(rc, "RequestQueueSizeGet: RequestSelect");
    }
    if (total != NULL) *total = sum;
    return rc;
}

ERRCODE RequestQueueStatusReset(BaseAccess *ba, U32 w3, U32 w4, U16 node, U32 w1, U32 w2, U32 t1, U32 t2,
                                const OVIAPI_xItemId *item, U32 newStatus, U32 batch, U32 *count)
{
    U32 sum = 0, size = batch != 0 ? batch : 50;
    OVIAPI_xItemId who;
    ItemIdxSetNull(&who);
    if (item != NULL) who = *item;
    ERRCODE rc = queue_form(ba);
    if (rc == API_E_OLDSERVER) {
        U32 setId = 0, selected = 0;
        rc = RequestSelectByKey(ba, 0, 0, node, w1, w2, t1, t2, who, w3, w4, &setId, &selected);
        if (rc == 0) {
            rc = reset_set(ba, setId, size, newStatus, &sum, "RequestQueueStatusReset");
            ERRCODE drc = SetDeleteById(ba, 0, setId);
            if (drc != 0) ApiLog(drc, "RequestQueueStatusReset: SetDeleteById");
        }
    } else if (rc == 0) {
        U32 start = 0, max = batch;
        U8 limit = 1;
        bool reverted = false;
        while (rc == 0 && limit == 1) {
            U32 setId = 0, n = 0, last = 0, seen = 0;
            limit = 0;
            rc = RequestSelectExt(ba, 0, 0, w3, w4, node, w1, w2, t1, t2, &who, start, max, &setId, &n, &limit, &last);
            if (rc == OVI_E_NOREQUEST && !reverted) {
                reverted = true;
                DumpErrLog(API_LOG, "RequestQueueStatusReset: reverting to one shot reset");
                sum = start = max = 0;
                limit = 1;
                rc = 0;
                continue;
            }
            if (rc != 0) break;
            rc = reset_set(ba, setId, size, newStatus, &seen, "RequestQueueStatusReset");
            sum += seen;
            ERRCODE drc = SetDeleteById(ba, 0, setId);
            if (drc != 0) ApiLog(drc, "RequestQueueStatusReset: SetDeleteById");
            if (limit == 1 && last == start) break;
            start = last;
        }
    }
    if (rc != 0) {
        sum = 0;
        if (!IsOviapiErr(rc)) ApiLog(rc, "RequestQueueStatusReset: RequestSelect");
    }
    if (count != NULL) *count = sum;
    return rc;
}
