/* Attendance selections and their enumeration. */
#include "apiselint.h"
#include "apiselect.h"

#include "lstevsel.h"

/* Count of a list whose ids must have the given size: 0, or badSize /
** badQuery (logged as who). A null list counts as empty. */
static ERRCODE id_list(HLIST list, U32 idSize, U32 *n, ERRCODE badSize, ERRCODE badQuery, const char *who)
{
    char text[80];
    *n = 0;
    if (list == NULL) return 0;
    U32 size = 0;
    if (ApiListShape(list, n, &size, NULL) != 0) {
        snprintf(text, sizeof text, "%s: Bad list", who);
        ApiLog(badQuery, text);
        return badQuery;
    }
    if (size != idSize) {
        snprintf(text, sizeof text, "%s: list bad id size", who);
        ApiLog(badSize, text);
        return badSize;
    }
    return 0;
}

/* The selections 269 and 425: mode, three filters, times, then the ids. */
static ERRCODE attend_select(BaseAccess *ba, U32 code, U32 mode, const U32 *filters, const U32 *times, U32 nTimes,
                             HLIST attendees, U32 *setId, U32 *count, const char *who)
{
    char text[80];
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) {
        snprintf(text, sizeof text, "do_%s: transaction handle NULL", who);
        ApiLog(API_E_NULLTRH, text);
        return API_E_NULLTRH;
    }
    U32 n = 0;
    ERRCODE rc = id_list(attendees, sizeof(OVIAPI_xItemId), &n, 79380, 79378, who);
    if (rc != 0) return rc;
    ApiTidyGuard guard(trh);
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + 4 * ApiPackSize(trh, SID_LONG) + nTimes * ApiPackSize(trh, SID_TIME) +
               n * ApiPackSize(trh, OVI_SID_XITEMID);
    ApiRequest req(trh);
    snprintf(text, sizeof text, "do_%s: PutTrRequest", who);
    if (!req.Start(code, size, text)) return req.rc;
    snprintf(text, sizeof text, "do_%s: PutTrDataFVarg", who);
    req.Put(OVI_SID_MODE, &mode, text);
    for (int k = 0; k < 3; k++) req.Put(SID_LONG, &filters[k], text);
    for (U32 k = 0; k < nTimes; k++) req.Put(SID_TIME, &times[k], text);
    snprintf(text, sizeof text, "do_%s: PutTrDataF( NumItemIds )", who);
    req.Put(SID_LONG, &n, text);
    OVIAPI_xItemId id;
    snprintf(text, sizeof text, "do_%s: PutTrDataF( xItemId )", who);
    ApiSendListIds(req, attendees, n, OVI_SID_XITEMID, &id, text);
    if (req.rc != 0) return req.rc;
    /* the set id through the caller's pointer, the count whatever the outcome */
    ApiReply rep(trh);
    U32 set = 0, num = 0;
    snprintf(text, sizeof text, "do_%s: GetTrResponseVarg", who);
    if (rep.Start(text, text) && rep.Part(OVI_SID_SETID, &set, text) && setId != NULL) *setId = set;
    rep.Part(SID_LONG, &num, text);
    if (count != NULL) *count = num;
    return rep.Outcome();
}

ERRCODE AttendSelect(BaseAccess *ba, U32 mode, U32 f1, U32 f2, U32 f3, U32 from, U32 to, HLIST attendees,
                     U32 *setId, U32 *count)
{
    if (ba != NULL && ba->UseLst)
        return LST_AttendSelectByReminder(ba, mode, f1, f2, f3, 0, 0, from, to, 0, 0, attendees, setId, count);
    const U32 filters[3] = {f1, f2, f3}, times[2] = {from, to};
    return attend_select(ba, 269, mode, filters, times, 2, attendees, setId, count, "AttendSelect");
}

ERRCODE AttendSelectByReminders(BaseAccess *ba, U32 mode, U32 f1, U32 f2, U32 f3, U32 from, U32 to,
                                U32 reminderFrom, U32 reminderTo, HLIST attendees, U32 *setId, U32 *count)
{
    if (ba != NULL && ba->UseLst)
        return LST_AttendSelectByReminder(ba, mode, f1, f2, f3, 0, 0, from, to, reminderFrom, reminderTo, attendees,
                                          setId, count);
    const U32 filters[3] = {f1, f2, f3}, times[4] = {from, to, reminderFrom, reminderTo};
    return attend_select(ba, 425, mode, filters, times, 4, attendees, setId, count, "AttendSelectByReminders");
}

ERRCODE AttendSelectExt(BaseAccess *ba, U32 mode, U32 o1, U32 o2, U32 o3, U16 a, U16 b, U32 t1, U32 t2, U32 t3,
                        U32 t4, HLIST attendees, U32 maximum, U32 *setId, U32 *count, U8 *limit)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "do_AttendSelectExt: transaction handle NULL");
        return API_E_NULLTRH;
    }
    U32 n = 0;
    ERRCODE rc = id_list(attendees, sizeof(OVIAPI_xItemId), &n, 79380, 79378, "do_AttendSelectExt");
    if (rc != 0) return rc;
    ApiTidyGuard guard(trh);
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + 3 * ApiPackSize(trh, SID_SELWORD) + 2 * ApiPackSize(trh, OVI_SID_NODEID) +
               4 * ApiPackSize(trh, SID_TIME) + 2 * ApiPackSize(trh, SID_LONG) + n * ApiPackSize(trh, OVI_SID_XITEMID);
    ApiRequest req(trh);
    const char *text = "do_AttendSelectExt: PutTrDataFVarg";
    if (!req.Start(469, size, "do_AttendSelectExt: PutTrRequest")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, text);
    req.Put(SID_SELWORD, &o1, text);
    req.Put(SID_SELWORD, &o2, text);
    req.Put(SID_SELWORD, &o3, text);
    req.Put(OVI_SID_NODEID, &b, text);   /* the second word goes first */
    req.Put(OVI_SID_NODEID, &a, text);
    req.Put(SID_TIME, &t1, text);
    req.Put(SID_TIME, &t2, text);
    req.Put(SID_TIME, &t3, text);
    req.Put(SID_TIME, &t4, text);
    req.Put(SID_LONG, &maximum, text);
    req.Put(SID_LONG, &n, "do_AttendSelectExt: PutTrDataF( NumItemIds )");
    OVIAPI_xItemId id;
    ApiSendListIds(req, attendees, n, OVI_SID_XITEMID, &id, "do_AttendSelectExt: PutTrDataF( xItemId )");
    if (req.rc != 0) return req.rc;
    U8 scratch = 0;
    return ApiSetReply(trh, "do_AttendSelectExt: GetTrResponseVarg", setId, count, limit != NULL ? limit : &scratch,
                       true);
}

ERRCODE AttendSelectForOwner(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *owner,
                             U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xItemId who = owner != NULL ? *owner : OVIAPI_xItemId{0, 0};
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 310, "AttendSelectForOwner: PutTrRequestVarg", OVI_SID_MODE, &mode, SID_LONG, &inclusion,
                         SID_LONG, &exclusion, OVI_SID_XITEMID, &who);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, "AttendSelectForOwner: GetTrResponseVarg", OVI_SID_SETID, &set, SID_LONG, &n);
    if (rc != 0) return rc;
    if (result == 0) {
        if (setId != NULL) *setId = set;
        if (count != NULL) *count = n;
    }
    return result;
}

ERRCODE AttendSelectForEvInsts(BaseAccess *ba, U32 mode, HLIST instances, U32 f1, U32 f2, U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_AttendSelectForEvInsts(ba, mode, instances, f1, f2, setId, count);
    U32 n = 0;
    ERRCODE rc = id_list(instances, sizeof(OVIAPI_xInstanceId), &n, 79412, 79410, "AttendSelectForEvInst");
    if (rc != 0) return rc;
    if (instances != NULL && n == 0) {
        ApiLog(79411, "AttendSelectForEvInst: ( NumIds == 0 )");
        return 79411;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + 3 * ApiPackSize(trh, SID_LONG) + n * ApiPackSize(trh, OVI_SID_XINSTANCEID);
    ApiRequest req(trh);
    if (!req.Start(271, size, "AttendSelectForEvInst: PutTrRequest")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "AttendSelectForEvInst: PutTrDataFVarg");
    req.Put(SID_LONG, &f1, "AttendSelectForEvInst: PutTrDataFVarg");
    req.Put(SID_LONG, &f2, "AttendSelectForEvInst: PutTrDataFVarg");
    req.Put(SID_LONG, &n, "AttendSelectForEvInst: PutTrDataF( NumIds )");
    OVIAPI_xInstanceId id;
    ApiSendListIds(req, instances, n, OVI_SID_XINSTANCEID, &id, "AttendSelectForEvInst: PutTrDataF( xEvInstId )");
    if (req.rc != 0) return req.rc;
    /* the set id through the caller's pointer, the count only on success */
    ApiReply rep(trh);
    U32 set = 0, num = 0;
    const char *text = "AttendSelectForEvInst: GetTrResponseVarg";
    if (rep.Start(text, text) && rep.Part(OVI_SID_SETID, &set, text) && setId != NULL) *setId = set;
    rep.Part(SID_LONG, &num, text);
    ERRCODE out = rep.Outcome();
    if (out == 0 && count != NULL) *count = num;
    return out;
}

ERRCODE AttendSelectForValidEvInsts(BaseAccess *ba, U32 mode, HLIST instances, HLIST *invalid, U32 f1, U32 f2,
                                    U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    if (!ba->UseLst) return API_E_NOTLOCAL;
    return LST_AttendSelectForValidEvInsts(ba, mode, instances, invalid, f1, f2, setId, count);
}

ERRCODE AttendEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events, HLIST *instances,
                   HLIST *attendances, U8 *end)
{
    if (ba != NULL && ba->UseLst)
        return LST_AttendEnum(ba, step, mode, setId, maximum, events, instances, attendances, end);
    return ApiEnumFormB(ba, 270, step, mode, setId, maximum, events, instances, attendances, end, true, "AttendEnum");
}
