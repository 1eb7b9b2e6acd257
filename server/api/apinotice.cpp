/* Remote-node notices (432-453), server-to-server event changes (367,
** 445-449) and the server-node connection calls (454-456, 475). */
#include "apiint.h"
#include "apinotice.h"
#include "apiinfo.h"

#include "ovicmp.h"

#include <stdlib.h>

namespace {

const U32 SID_TIME = 273u;
const U32 SID_WORD16 = 280u;
const U32 SID_STREAM = 288u;

void log_step(ERRCODE rc, const char *who, const char *step)
{
    char text[128];
    snprintf(text, sizeof text, "%s: %s", who, step);
    ApiLog(rc, text);
}

/* One item of a payload: a layout and a record, or nothing. */
struct Item {
    U32 sid;
    const void *p;
};

/* A notice: 262, 259, 263, up to four payload items; result and position. */
ERRCODE notice(BaseAccess *ba, U32 code, const char *who, U32 rncMode, U32 mode, U16 node, Item a, Item b, Item c,
               U32 *position)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(code);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node,
                                  TR_ITEM_ARRAY, a.p != NULL ? 1u : 0u, a.sid != 0 ? a.sid : SID_LONG, a.p,
                                  TR_ITEM_ARRAY, b.p != NULL ? 1u : 0u, b.sid != 0 ? b.sid : SID_LONG, b.p,
                                  TR_ITEM_ARRAY, c.p != NULL ? 1u : 0u, c.sid != 0 ? c.sid : SID_LONG, c.p,
                                  TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    U32 result = 0, pos = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &pos, TR_ITEM_END), result);
    if (rc != 0) return log_step(rc, who, "GetTrResponseVarg"), rc;
    if (position != NULL) *position = pos;
    return result;
}

/* A server-to-server request whose reply is the result alone. */
ERRCODE result_reply(TrHandle *trh, TrHeader *h, const char *who)
{
    U32 result = 0;
    ERRCODE rc = GetTrResponseVarg(trh, h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "GetTrResponseVarg"), rc;
    return result;
}

const Item kNone = {0, NULL};

}  // namespace

ERRCODE do_RNC_ServerEcho(TrHandle *trh, U32 rncMode, U32 mode, U16 node, const void *data, void *reply, U32 *length,
                          U32 *position)
{
    static const char who[] = "do_RNC_ServerEcho";
    if (trh == NULL) return API_E_NULLTRH;
    if (length == NULL) return OVI_E_BADARG;
    U32 sent = *length;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(432);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node,
                                  TR_ITEM_BINARY, data, sent, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    U32 result = 0, pos = 0, got = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &pos, TR_ITEM_BINARY, reply, &got, sent,
                           TR_ITEM_END);
    *length = got;
    if (position != NULL) *position = pos;
    if (rc == TR_ERR_BINLONG) return API_E_ECHOSIZE;
    if ((rc = ApiReplyFailure(rc, result)) != 0) return log_step(rc, who, "GetTrResponseVarg"), rc;
    if (result == 0 && rncMode != 7u && got != sent) return API_E_ECHOSIZE;
    return result;
}

ERRCODE RNC_ServerEcho(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const void *data, void *reply, U32 *length,
                       U32 *position)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_RNC_ServerEcho(ba->trh, rncMode, mode, node, data, reply, length, position);
}

ERRCODE do_RNC_ServerKill(TrHandle *trh, U32 rncMode, U32 mode, U16 node, U32 *position)
{
    BaseAccess shell;
    memset(&shell, 0, sizeof shell);
    shell.trh = trh;
    return notice(&shell, 450, "do_RNC_ServerKill", rncMode, mode, node, kNone, kNone, kNone, position);
}

ERRCODE RNC_ServerKill(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, U32 *position)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_RNC_ServerKill(ba->trh, rncMode, mode, node, position);
}

ERRCODE RNC_NodeItemsGet(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, U32 *position)
{
    return notice(ba, 433, "RNC_NodeItemsGet", rncMode, mode, node, kNone, kNone, kNone, position);
}

ERRCODE RNC_EventCreated(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvendId *id, U32 *position)
{
    return notice(ba, 434, "RNC_EventCreated", rncMode, mode, node, {OVI_SID_XEVENTID, id}, kNone, kNone, position);
}

ERRCODE RNC_EventModified(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvendId *id, U32 *position)
{
    return notice(ba, 437, "RNC_EventModified", rncMode, mode, node, {OVI_SID_XEVENTID, id}, kNone, kNone, position);
}

ERRCODE RNC_EventDeleted(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvendId *id, const U16 *value,
                         const OVIAPI_xItemId *item, U32 time, U32 *position)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(ba->trh);
    TrHeader h = ApiHeader(442);
    ERRCODE rc = PutTrRequestVarg(ba->trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node,
                                  OVI_SID_XEVENTID, id, SID_WORD16, value, OVI_SID_XITEMID, item, SID_TIME, &time,
                                  TR_ITEM_END);
    if (rc != 0) return ApiLog(rc, "RNC_EventDeleted: PutTrRequestVarg"), rc;
    U32 result = 0, pos = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(ba->trh, &h, SID_RESULT, &result, SID_LONG, &pos, TR_ITEM_END), result);
    if (rc != 0) return ApiLog(rc, "RNC_EventDeleted: GetTrResponseVarg"), rc;
    if (position != NULL) *position = pos;
    return result;
}

ERRCODE RNC_InstanceAdded(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xInstanceId *id,
                          U32 *position)
{
    return notice(ba, 439, "RNC_InstanceAdded", rncMode, mode, node, {OVI_SID_XINSTANCEID, id}, kNone, kNone,
                  position);
}

ERRCODE RNC_InstanceModified(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xInstanceId *id,
                             U32 *position)
{
    return notice(ba, 440, "RNC_InstanceModified", rncMode, mode, node, {OVI_SID_XINSTANCEID, id}, kNone, kNone,
                  position);
}

ERRCODE RNC_AttendAdd(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvInstAttId *id, U32 *position)
{
    return notice(ba, 438, "RNC_AttendAdd", rncMode, mode, node, {OVI_SID_XEVINSTATTID, id}, kNone, kNone, position);
}

ERRCODE RNC_EventAttend(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xEvInstAttId *id,
                        U32 *position)
{
    return notice(ba, 441, "RNC_EventAttend", rncMode, mode, node, {OVI_SID_XEVINSTATTID, id}, kNone, kNone,
                  position);
}

ERRCODE RNC_ItemModified(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xItemId *item, HLIST keys,
                         U32 *position)
{
    static const char who[] = "RNC_ItemModified";
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    U32 n = 0;
    ERRCODE rc;
    if (keys != NULL && (rc = MV_ListGetElemNum(keys, &n)) != 0) return log_step(rc, who, "MV_ListGetElemNum"), rc;
    U32 size = 0;
    rc = GetTrSizeOfDataFVarg(trh, &size, OVI_SID_ENUMSTEP, 1u, OVI_SID_MODE, 1u, OVI_SID_NODEID, 1u, OVI_SID_XITEMID,
                              1u, SID_LONG, 1u, OVI_SID_SECURITYKEY, n, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "GetTrSizeOfDataFVarg"), rc;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(443);
    h.size = size;
    if ((rc = PutTrRequest(trh, &h)) != 0) return log_step(rc, who, "PutTrRequest"), rc;
    rc = PutTrDataFVarg(trh, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, OVI_SID_XITEMID,
                        item, SID_LONG, &n, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    if (n != 0) {
        OVIAPI_SecurityKey key;
        if ((rc = MV_ListGetFirst(keys, &key, NULL)) != 0) return log_step(rc, who, "MV_ListGetFirst"), rc;
        while (rc == 0) {
            if ((rc = PutTrDataF(trh, OVI_SID_SECURITYKEY, &key)) != 0) return log_step(rc, who, "PutTrDataF"), rc;
            rc = MV_ListGetNext(keys, &key, NULL);
        }
        if (rc != MV_LIST_EEND) return log_step(rc, who, "MV_ListGetNext"), rc;
    }
    U32 result = 0, pos = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &pos, TR_ITEM_END), result);
    if (rc != 0) return log_step(rc, who, "GetTrResponseVarg"), rc;
    if (position != NULL) *position = pos;
    return result;
}

ERRCODE RNC_ItemDeleted(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_xItemId *item,
                        const OVIAPI_xItemId *other, U32 time, U32 *position)
{
    return notice(ba, 444, "RNC_ItemDeleted", rncMode, mode, node, {OVI_SID_XITEMID, item},
                  {OVI_SID_XITEMID, other}, {SID_TIME, &time}, position);
}

ERRCODE RNC_SecurityModified(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_SecurityKey *key,
                             U32 *position)
{
    return notice(ba, 451, "RNC_SecurityModified", rncMode, mode, node, {OVI_SID_SECURITYKEY, key}, kNone, kNone,
                  position);
}

ERRCODE RNC_SecurityDeleted(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_SecurityKey *key, U32 time,
                            U32 *position)
{
    return notice(ba, 452, "RNC_SecurityDeleted", rncMode, mode, node, {OVI_SID_SECURITYKEY, key}, {SID_TIME, &time},
                  kNone, position);
}

ERRCODE RNC_ForeignerDeleted(BaseAccess *ba, U32 rncMode, U32 mode, U16 node, const OVIAPI_SynchKey *key,
                             const OVIAPI_xItemId *item, U32 time, U32 *position)
{
    return notice(ba, 453, "RNC_ForeignerDeleted", rncMode, mode, node, {OVI_SID_SYNCHKEY, key},
                  {OVI_SID_XITEMID, item}, {SID_TIME, &time}, position);
}

/* ---- server-to-server event changes ---- */

ERRCODE do_FullEventAddLite(TrHandle *trh, U32 mode, OVIAPI_Event event, U32 time, U32 word, HLIST ids,
                            HLIST instances, HLIST instanceTimes, HLIST attendances, HLIST attendanceTimes,
                            OVIAPI_xEvInstAttId att)
{
    static const char who[] = "do_FullEventAddLite";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    HLIST lists[5] = {ids, instances, instanceTimes, attendances, attendanceTimes};
    U32 n[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; i++) {
        if (lists[i] == NULL) continue;
        if (ERRCODE rc = MV_ListGetElemNum(lists[i], &n[i])) {
            char step[40];
            snprintf(step, sizeof step, "MV_ListGetElemNum(%d)", i);
            return log_step(rc, who, step), rc;
        }
    }
    if (n[1] != n[2]) return log_step(SNC_E_INSTPAIRS, who, "MV_ListGetElemNum(2)"), SNC_E_INSTPAIRS;
    if (n[3] != n[4]) return log_step(SNC_E_ATTPAIRS, who, "MV_ListGetElemNum(4)"), SNC_E_ATTPAIRS;
    U32 size = 0;
    ERRCODE rc = GetTrSizeOfDataFVarg(trh, &size, OVI_SID_MODE, 1u, OVI_SID_EVENT, 1u, SID_TIME, 1u, SID_STREAM, 1u,
                                      OVI_SID_XEVINSTATTID, 1u, SID_LONG, 3u, SID_STREAM, n[0], OVI_SID_EVINST, n[1],
                                      SID_TIME, n[1], OVI_SID_EVATT, n[3], SID_TIME, n[3], TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "GetTrSizeOfDataFVarg"), rc;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(445);
    h.size = size;
    if ((rc = PutTrRequest(trh, &h)) != 0) return log_step(rc, who, "PutTrRequest"), rc;
    rc = PutTrDataFVarg(trh, OVI_SID_MODE, &mode, OVI_SID_EVENT, &event, SID_TIME, &time, SID_STREAM, &word,
                        OVI_SID_XEVINSTATTID, &att, SID_LONG, &n[0], SID_LONG, &n[1], SID_LONG, &n[3], TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrDataFVarg"), rc;
    if (n[0] != 0) {
        U32 id = 0;
        if ((rc = MV_ListGetFirst(ids, &id, NULL)) != 0) return log_step(rc, who, "MV_ListGetFirst(0)"), rc;
        while (rc == 0) {
            if ((rc = PutTrDataF(trh, SID_STREAM, &id)) != 0) return log_step(rc, who, "PutTrDataF(0)"), rc;
            rc = MV_ListGetNext(ids, &id, NULL);
        }
        if (rc != MV_LIST_EEND) return log_step(rc, who, "MV_ListGetNext(0)"), rc;
        rc = 0;
    }
    /* records (data) paired with their times (ids) */
    struct Pair {
        HLIST recs, times;
        U32 sid, count;
        const char *first1, *first2, *next1, *next2, *put1, *put2;
    } pairs[2] = {{instances, instanceTimes, OVI_SID_EVINST, n[1], "MV_ListGetFirst(1)", "MV_ListGetFirst(2)",
                   "MV_ListGetNext(1)", "MV_ListGetNext(2)", "PutTrDataF(1)", "PutTrDataF(2)"},
                  {attendances, attendanceTimes, OVI_SID_EVATT, n[3], "MV_ListGetFirst(1)", "MV_ListGetFirst(2)",
                   "MV_ListGetNext(1)", "MV_ListGetNext(2)", "PutTrDataF(1)", "PutTrDataF(2)"}};
    for (const Pair &p : pairs) {
        if (p.count == 0) continue;
        U32 recSize = 0, idSize = 0;
        MV_ListGetDataSize(p.recs, &recSize);
        MV_ListGetIdSize(p.recs, &idSize);
        U8 *recId = (U8 *)calloc(1, idSize + 1), *rec = (U8 *)calloc(1, recSize + 1);
        if (recId == NULL || rec == NULL) {
            free(recId);
            free(rec);
            return API_E_NOMEM;
        }
        U32 t = 0;
        ERRCODE r1 = MV_ListGetFirst(p.recs, recId, rec), r2 = MV_ListGetFirst(p.times, &t, NULL);
        if (r1 != 0) log_step(rc = r1, who, p.first1);
        else if (r2 != 0) log_step(rc = r2, who, p.first2);
        for (U32 k = 0; k < p.count && rc == 0; k++) {
            if (k > 0) {
                if ((r1 = MV_ListGetNext(p.recs, recId, rec)) != 0) {
                    log_step(rc = r1, who, p.next1);
                    break;
                }
                if ((r2 = MV_ListGetNext(p.times, &t, NULL)) != 0) {
                    log_step(rc = r2, who, p.next2);
                    break;
                }
            }
            if ((rc = PutTrDataF(trh, p.sid, rec)) != 0) log_step(rc, who, p.put1);
            else if ((rc = PutTrDataF(trh, SID_TIME, &t)) != 0) log_step(rc, who, p.put2);
        }
        free(recId);
        free(rec);
        if (rc != 0) return rc;
    }
    return result_reply(trh, &h, who);
}

ERRCODE do_EventModifiedLite(TrHandle *trh, U32 mode, OVIAPI_Event event, U32 time, U32 word1, U32 word2)
{
    static const char who[] = "do_EventModifiedLite";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(447);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_EVENT, &event, SID_TIME, &time, SID_STREAM,
                                  &word1, SID_STREAM, &word2, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    return result_reply(trh, &h, who);
}

ERRCODE do_InstanceModifiedLite(TrHandle *trh, U32 mode, OVIAPI_EventInstance instance, U32 time, U32 word)
{
    static const char who[] = "do_InstanceModifiedLite";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(448);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_EVINST, &instance, SID_TIME, &time, SID_STREAM,
                                  &word, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    return result_reply(trh, &h, who);
}

ERRCODE do_RemoteEventDeleteById(TrHandle *trh, U32 mode, OVIAPI_xEvendId id, U16 value, OVIAPI_xItemId item,
                                 U32 time)
{
    static const char who[] = "do_RemoteEventDeleteById";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(449);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XEVENTID, &id, SID_WORD16, &value,
                                  OVI_SID_XITEMID, &item, SID_TIME, &time, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    return result_reply(trh, &h, who);
}

ERRCODE do_AttendUpdate(TrHandle *trh, U32 mode, const OVIAPI_EventAttendance *attendance, U32 time)
{
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(367);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_EVATT, attendance, SID_TIME, &time,
                                  TR_ITEM_END);
    if (rc != 0) return ApiLog(rc, "AttendUpdate: PutTrRequestVarg"), rc;
    return result_reply(trh, &h, "do_AttendUpdate");
}

ERRCODE AttendUpdate(BaseAccess *ba, U32 mode, const OVIAPI_EventAttendance *attendance, U32 time)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_AttendUpdate(ba->trh, mode, attendance, time);
}

/* ---- server-node connections ---- */

ERRCODE SNC_Configure(BaseAccess *ba, U32 mode, U16 node, const char *first, const char *second, U32 a, U32 b)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(455);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, SID_LONG, &a, SID_LONG, &b,
                                  TR_ITEM_STRING, first, TR_ITEM_STRING, second, TR_ITEM_END);
    if (rc != 0) return ApiLog(rc, "SNC_Configure: PutTrRequestVarg"), rc;
    return result_reply(trh, &h, "SNC_Configure");
}

ERRCODE SNC_ConnectionLifeSet(BaseAccess *ba, U32 mode, U32 lifetime)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(456);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, SID_LONG, &lifetime, TR_ITEM_END);
    if (rc != 0) return ApiLog(rc, "SNC_ConnectionLifeSet: PutTrRequestVarg"), rc;
    return result_reply(trh, &h, "SNC_ConnectionLifeSet");
}

U16 SncNodeOfService(const char *service)
{
    const char *comma = service != NULL ? strchr(service, ',') : NULL;
    if (comma == NULL || comma[1] == '\0') return 0;
    U32 v = 0;
    for (const char *p = comma + 1; *p != '\0'; p++) {
        if (*p < '0' || *p > '9') return 0;
        v = v * 10 + (U32)(*p - '0');
        if (v > 65535) return 0;
    }
    return (U16)v;
}

ERRCODE SncStatsListDestroy(HLIST *stats)
{
    if (stats == NULL || *stats == NULL) return 0;
    char key[65];
    OVIAPI_SNC_Stats rec;
    ERRCODE rc = MV_ListGetFirst(*stats, key, &rec);
    if (rc != 0 && rc != MV_LIST_EEND) return log_step(rc, "SncStatsListDestroy", "MV_ListGetFirst"), rc;
    while (rc == 0) {
        if (rec.RequestIdInQueueList != NULL && (rc = MV_ListDestroy(&rec.RequestIdInQueueList)) != 0)
            return log_step(rc, "SncStatsListDestroy", "MV_ListDestroy(2)"), rc;
        if (rec.ResourceIdGrantedList != NULL && (rc = MV_ListDestroy(&rec.ResourceIdGrantedList)) != 0)
            return log_step(rc, "SncStatsListDestroy", "MV_ListDestroy(1)"), rc;
        rc = MV_ListGetNext(*stats, key, &rec);
        if (rc != 0 && rc != MV_LIST_EEND) return log_step(rc, "SncStatsListDestroy", "MV_ListGetNext"), rc;
    }
    if ((rc = MV_ListDestroy(stats)) != 0) return log_step(rc, "SncStatsListDestroy", "MV_ListDestroy(3)"), rc;
    return 0;
}

/* count records of a layout into a new list of 8-byte ids (null for 0). */
static ERRCODE inner_list(TrHandle *trh, U32 count, U32 sid, HLIST *out, const char *createStep,
                          const char *readStep, const char *addStep)
{
    *out = NULL;
    if (count == 0) return 0;
    ERRCODE rc = MV_ListCreate(out, 8, 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) return log_step(rc, "SNC_StatsGet", createStep), rc;
    for (U32 i = 0; i < count; i++) {
        U8 rec[8];
        if ((rc = GetTrDataF(trh, sid, rec)) != 0) return log_step(rc, "SNC_StatsGet", readStep), rc;
        if ((rc = MV_ListAddLast(*out, rec, NULL)) != 0) return log_step(rc, "SNC_StatsGet", addStep), rc;
    }
    return 0;
}

ERRCODE SNC_StatsGet(BaseAccess *ba, U32 selector, U32 *first, U32 *second, HLIST *stats)
{
    static const char who[] = "SNC_StatsGet";
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    U32 code = 475, sid = OVI_SID_SNCSTATS;
    ERRCODE rc = CurrentVersionAtLeast(ba, 0, OVI_COMP_SERVERAPI, "A.02.53");
    if (rc == API_E_OLDSERVER) {
        code = 454;
        sid = OVI_SID_SNCSTATS_OLD;
    } else if (rc != 0) {
        return log_step(rc, who, "CurrentVersionAtLeast"), rc;
    }
    bool byNode = (selector & SNC_STATS_BYNODE) != 0;
    selector &= ~SNC_STATS_BYNODE;
    HLIST list = NULL;
    U32 a = 0, b = 0;
    rc = byNode ? MV_ListCreate(&list, 2, sizeof(OVIAPI_SNC_Stats), MV_LIST_PLAIN, NULL, NULL)
                : MV_ListCreate(&list, 65, sizeof(OVIAPI_SNC_Stats), MV_LIST_STRING_ID, NULL, NULL);
    if (rc != 0) {
        log_step(rc, who, "MV_ListCreate(1)");
    } else {
        ApiTidyGuard guard(trh);
        TrHeader h = ApiHeader(code);
        if ((rc = PutTrRequestVarg(trh, &h, SID_LONG, &selector, TR_ITEM_END)) != 0)
            log_step(rc, who, "PutTrRequestVarg");
        U32 result = 0, n = 0;
        if (rc == 0) {
            rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &a, SID_LONG, &b, SID_LONG,
                                                   &n, TR_ITEM_END),
                                 result);
            if (rc != 0) log_step(rc, who, "GetTrResponseVarg");
            else if (result != 0) rc = result;
        }
        for (U32 i = 0; i < n && rc == 0; i++) {
            OVIAPI_SNC_Stats rec;
            memset(&rec, 0, sizeof rec);
            U32 r = 0, q = 0;
            if ((rc = GetTrDataF(trh, sid, &rec)) != 0) {
                log_step(rc, who, "GetTrDataF(Stats)");
                break;
            }
            if ((rc = GetTrDataF(trh, SID_LONG, &r)) != 0) {
                log_step(rc, who, "GetTrDataF(NumStatsReq)");
                break;
            }
            if ((rc = GetTrDataF(trh, SID_LONG, &q)) != 0) {
                log_step(rc, who, "GetTrDataF(NumStatsRes)");
                break;
            }
            if (sid == OVI_SID_SNCSTATS_OLD) rec.StartTime = 0;
            rc = inner_list(trh, r, OVI_SID_SNCSTATSREQ, &rec.RequestIdInQueueList, "MV_ListCreate(2)",
                            "GetTrDataF(1)", "MV_ListAddTo(1)");
            if (rc == 0)
                rc = inner_list(trh, q, OVI_SID_SNCSTATSRES, &rec.ResourceIdGrantedList, "MV_ListCreate(3)",
                                "GetTrDataF(2)", "MV_ListAddTo(2)");
            if (rc == 0) {
                U16 node = SncNodeOfService(rec.service);
                rc = byNode ? MV_ListAddLast(list, &node, &rec) : MV_ListAddLast(list, rec.host, &rec);
                if (rc != 0) log_step(rc, who, "MV_ListAddTo(3)");
            }
            if (rc != 0) {
                if (rec.RequestIdInQueueList != NULL) MV_ListDestroy(&rec.RequestIdInQueueList);
                if (rec.ResourceIdGrantedList != NULL) MV_ListDestroy(&rec.ResourceIdGrantedList);
            }
        }
    }
    if (rc != 0) {
        a = b = 0;
        if (ERRCODE d = SncStatsListDestroy(&list)) log_step(d, who, "SncStatsListDestroy");
    } else if (stats != NULL) {
        *stats = list;
    } else {
        SncStatsListDestroy(&list);
    }
    if (first != NULL) *first = a;
    if (second != NULL) *second = b;
    return rc;
}
