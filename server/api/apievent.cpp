/* Event calls: creation with instances, attendees, comment and file; reads,
** writes, deletion, instance counts, attendee additions and the instance's
** comment and attached file. */
#include "apicall.h"
#include "apievent.h"
#include "apiinst.h"

#include "lstevcreate.h"
#include "lstevwrite.h"
#include "oviapi28.h"

/* ---- creation ---- */

static ERRCODE create_checks(HLIST attendees, HLIST times, const char *path, U32 *nAtt, U32 *nTimes,
                             U32 *fileSize)
{
    *nAtt = *nTimes = *fileSize = 0;
    if (times == NULL) {
        ApiLog(79476, "EventCreate: TimeAndMisc list is NULL ");
        return 79476;
    }
    if (attendees != NULL) {
        U32 idSize = 0;
        if (MV_ListGetElemNum(attendees, nAtt) != 0) {
            ApiLog(79378, "EventCreate: Bad item list");
            return 79378;
        }
        if (MV_ListGetIdSize(attendees, &idSize) != 0) {
            ApiLog(79378, "EventCreate: GetListIdSize: Bad item list ");
            return 79378;
        }
        if (idSize != sizeof(OVIAPI_xItemId)) {
            ApiLog(79380, "EventCreate: Item List bad id size");
            return 79380;
        }
    }
    if (MV_ListGetElemNum(times, nTimes) != 0) {
        ApiLog(79476, "EventCreate: Bad TimeAndMisc list");
        return 79476;
    }
    if (*nTimes >= 65536u) {
        ApiLog(79477, "EventCreate: TimeAndMisc list is too large");
        return 79477;
    }
    if (*nTimes == 0) {
        ApiLog(79475, "EventCreate: TimeAndMisc list is empty");
        return 79475;
    }
    if (path != NULL) {
        ERRCODE rc = FileSizeGet(path, fileSize);
        if (rc == API_E_FILEOPEN) {
            ApiLog(API_E_FILEACCESS, "EventCreate: Attached file doesn't exist");
            return API_E_FILEACCESS;
        }
        if (rc != 0) {
            ApiLog(rc, "EventCreate: Can't get file size");
            return rc;
        }
    }
    return 0;
}

/* Sends every element id of a list as one record of the layout. */
static bool put_list_ids(ApiRequest &req, HLIST list, U32 structId, void *id, const char *putText,
                         const char *firstText, const char *nextText)
{
    if (list == NULL) return true;
    ERRCODE lr = MV_ListGetFirst(list, id, NULL);
    if (lr != 0 && lr != MV_LIST_EEND) {
        req.Fail(lr, firstText);
        return false;
    }
    while (lr == 0) {
        if (!req.Put(structId, id, putText)) return false;
        lr = MV_ListGetNext(list, id, NULL);
        if (lr != 0 && lr != MV_LIST_EEND) {
            req.Fail(lr, nextText);
            return false;
        }
    }
    return true;
}

ERRCODE EventCreate(BaseAccess *ba, U32 mode, U16 notification, OVIAPI_Event *event, HLIST attendees,
                    HLIST times, const char *comment, const char *attachedPath, OVIAPI_xEvendId *newId,
                    VRX_TRANSMIT_PROGRESS progress)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        ERRCODE rc = LST_EventCreate(ba, mode, notification, event, attendees, times, comment, attachedPath, newId);
        if (rc != 0) ApiLog(rc, "EventCreate:LST_EventCreate");
        return rc;
    }
    U32 nAtt = 0, nTimes = 0, fileSize = 0;
    ERRCODE rc = create_checks(attendees, times, attachedPath, &nAtt, &nTimes, &fileSize);
    if (rc != 0) return rc;
    if (event == NULL) return OVI_E_BADARG;
    U32 cmtLen = comment != NULL ? (U32)strlen(comment) + 1 : 0;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + ApiPackSize(trh, SID_SHORT) + ApiPackSize(trh, OVI_SID_EVENT) +
               ApiPackSize(trh, SID_LONG) + nAtt * ApiPackSize(trh, OVI_SID_XITEMID) + ApiPackSize(trh, SID_SHORT) +
               nTimes * ApiPackSize(trh, OVI_SID_TIMEANDMISC) + 2 * ApiPackSize(trh, SID_LONG) + cmtLen + fileSize;
    ApiRequest req(trh);
    U16 nTimes16 = (U16)nTimes;
    OVIAPI_xItemId item = {0, 0};
    OVIAPI_TimeAndMisc tm = {0, 0, 0};
    if (!req.Start(265, size, "EventCreate: Put request error")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "EventCreate: PutTrDataF( Mode )");
    req.Put(SID_SHORT, &notification, "EventCreate: PutTrDataF( Notification )");
    req.Put(OVI_SID_EVENT, event, "EventCreate: PutTrDataF( Event )");
    req.Put(SID_LONG, &nAtt, "EventCreate: PutTrDataF( NumItemIds )");
    put_list_ids(req, attendees, OVI_SID_XITEMID, &item, "EventCreate: PutTrDataF( xItemId )",
                 "EventCreate: item list error on get first", "EventCreate: item list error on get next");
    req.Put(SID_SHORT, &nTimes16, "EventCreate: PutTrDataF( NumTimeAndMisc )");
    put_list_ids(req, times, OVI_SID_TIMEANDMISC, &tm, "EventCreate: PutTrDataF( TimeAndMisc )",
                 "EventCreate: TimeAndMisc list error on get first", "EventCreate: TimeAndMisc list error on get next");
    req.Put(SID_LONG, &cmtLen, "EventCreate: PutTrDataF( CmtLen )");
    req.Bytes(comment, cmtLen, "EventCreate: PutTrData(CommentsPtr)");
    req.Put(SID_LONG, &fileSize, "EventCreate: PutTrDataF( AttFileSize )");
    if (req.rc == 0 && attachedPath != NULL) {
        rc = VRX_TransmitFile(ba, attachedPath, fileSize, progress);
        if (rc != 0) req.Fail(rc, "EventCreate: Cant' transmit( AttachedFile ) ");
    }
    if (req.rc != 0) return req.rc;
    ApiReply rep(trh);
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    if (rep.Start("EventCreate: GetTrResponse", "EventCreate: GetTrDataF(apicode)") &&
        rep.Part(OVI_SID_XEVENTID, &id, "EventCreate: GetTrDataF EventId") && newId != NULL)
        *newId = id;
    return rep.Outcome();
}

/* ---- reads ---- */

/* Makes a list for a wanted kind whose handle holds none. */
static ERRCODE want_list(HLIST *list, ERRCODE (*create)(HLIST *), ERRCODE code, const char *text)
{
    if (list == NULL || *list != NULL) return 0;
    if (create(list) != 0) {
        *list = NULL;
        ApiLog(code, text);
        return code;
    }
    return 0;
}

/* count records of a layout appended to a list under the id at idOffset. */
static void read_records(ApiReply &rep, HLIST list, U32 count, U32 structId, void *rec, size_t idOffset,
                         const char *readText, const char *addText)
{
    for (U32 i = 0; i < count; i++) {
        if (!rep.Part(structId, rec, readText)) return;
        ERRCODE lr = ApiListAppend(list, (const U8 *)rec + idOffset, rec);
        if (lr != 0) {
            rep.Fail(API_E_LISTADD, addText);
            return;
        }
    }
}

ERRCODE do_EventGetById(TrHandle *trh, const OVIAPI_xEvendId *id, OVIAPI_Event *event, HLIST *instances,
                        HLIST *attendances)
{
    if (trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "do_EventGetById: transaction handle NULL");
        return API_E_NULLTRH;
    }
    ERRCODE rc = want_list(instances, EventInstanceListCreate, 79388, "do_EventGetById: Can't Create Instance list");
    if (rc == 0) rc = want_list(attendances, EventAttendListCreate, 79387, "do_EventGetById: Can't Create Attendance list");
    if (rc != 0) return rc;
    ApiTidyGuard guard(trh);
    OVIAPI_xEvendId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    U8 wantEvent = event != NULL, wantInst = instances != NULL, wantAtt = attendances != NULL;
    rc = ApiSend(trh, 266, "do_EventGetById: PutTrDataF( Mode )", OVI_SID_XEVENTID, &key, SID_BYTE, &wantEvent,
                 SID_BYTE, &wantInst, SID_BYTE, &wantAtt);
    if (rc != 0) return rc;
    ApiReply rep(trh);
    if (!rep.Start("do_EventGetById: GetTrResponse( Mode )", "do_EventGetById: GetTrDataF( apicode )"))
        return rep.rc;
    if (wantEvent) {
        OVIAPI_Event ev;
        memset(&ev, 0, sizeof ev);
        if (rep.Part(OVI_SID_EVENT, &ev, "do_EventGetById: GetTrDataF( EventRec )")) *event = ev;
    }
    if (wantInst) {
        U16 n = 0;
        OVIAPI_EventInstance inst = ApiZeroed<OVIAPI_EventInstance>();   // padding included: it reaches the lists
        if (rep.Part(SID_SHORT, &n, "do_EventGetById: GetTrDataF( NumInst )"))
            read_records(rep, *instances, n, OVI_SID_EVINST, &inst, offsetof(OVIAPI_EventInstance, xEvInstId),
                         "do_EventGetById: GetTrDataF( EvInst )", "do_EventGetById List ( EvInst )");
    }
    if (wantAtt) {
        U32 n = 0;
        OVIAPI_EventAttendance att = ApiZeroed<OVIAPI_EventAttendance>();
        if (rep.Part(SID_LONG, &n, "do_EventGetById: GetTrDataF( NumAttend )"))
            read_records(rep, *attendances, n, OVI_SID_EVATT, &att, 0, "do_EventGetById: GetTrDataF( EvAttend )",
                         "do_EventGetById: GetTrDataF( EvInst )");
    }
    return rep.Outcome();
}

ERRCODE EventGetById(BaseAccess *ba, const OVIAPI_xEvendId *id, OVIAPI_Event *event, HLIST *instances,
                     HLIST *attendances)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EventGetById(ba, id, event, instances, attendances);
    return do_EventGetById(ba->trh, id, event, instances, attendances);
}

ERRCODE EvInstGetById(BaseAccess *ba, const OVIAPI_xInstanceId *id, OVIAPI_Event *event,
                      OVIAPI_EventInstance *instance, HLIST *attendances)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstGetById(ba, id, event, instance, attendances);
    ERRCODE rc = want_list(attendances, EventAttendListCreate, 79387, "EvInstGetById: Can't Create Attendance list");
    if (rc != 0) return rc;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xInstanceId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    U8 wantEvent = event != NULL, wantInst = instance != NULL, wantAtt = attendances != NULL;
    rc = ApiSend(trh, 275, "EvInstGetById: PutTrRequestVarg", OVI_SID_XINSTANCEID, &key, SID_BYTE, &wantEvent,
                 SID_BYTE, &wantInst, SID_BYTE, &wantAtt);
    if (rc != 0) return rc;
    ApiReply rep(trh);
    if (!rep.Start("EvInstGetById: GetTrResponse()", "EvInstGetById: GetTrDataF( apicode )")) return rep.rc;
    if (wantEvent) {
        OVIAPI_Event ev;
        memset(&ev, 0, sizeof ev);
        if (rep.Part(OVI_SID_EVENT, &ev, "EvInstGetById: GetTrDataF( EventRec )")) *event = ev;
    }
    if (wantInst) {
        OVIAPI_EventInstance inst;
        memset(&inst, 0, sizeof inst);
        if (rep.Part(OVI_SID_EVINST, &inst, "EvInstGetById: GetTrDataF( EvInst )")) *instance = inst;
    }
    if (wantAtt) {
        U32 n = 0;
        OVIAPI_EventAttendance att = ApiZeroed<OVIAPI_EventAttendance>();
        if (rep.Part(SID_LONG, &n, "EvInstGetById: GetTrDataF( NumAttend )"))
            read_records(rep, *attendances, n, OVI_SID_EVATT, &att, 0, "EvInstGetById: GetTrDataF( EvAttend )",
                         "EvInstGetById: GetTrDataF( EvAttend )");
    }
    return rep.Outcome();
}

/* ---- writes ---- */

ERRCODE EventWrite(BaseAccess *ba, U32 mode, const OVIAPI_Event *event)
{
    if (ba == NULL) return API_E_NULLBA;
    if (event == NULL) {
        ApiLog(79389, "EventWrite: EventPtr is NULL");
        return 79389;
    }
    if (ba->UseLst) return LST_EventWrite(ba, mode, event);
    return ApiResultCall(ba->trh, 268, "EventWrite: PutTrRequestVarg(...)", "EventWrite: GetTrResponseVarg( apicode )",
                         OVI_SID_MODE, &mode, OVI_SID_EVENT, event);
}

ERRCODE EventDeleteById(BaseAccess *ba, U32 mode, const OVIAPI_xEvendId *id, const U16 *instance,
                        const OVIAPI_xItemId *attendee)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EventDeleteById(ba, mode, id, instance, attendee);
    if (id == NULL) {
        ApiLog(79377, "EventDeleteById: EventIdPtr is NULL");
        return 79377;
    }
    U16 inst = instance != NULL ? *instance : 0;
    OVIAPI_xItemId att;
    ItemIdxSetNull(&att);
    if (attendee != NULL) att = *attendee;
    return ApiResultCall(ba->trh, 267, "EventDeleteById: PutTrRequestVarg(...)",
                         "EventDeleteById: GetTrResponseVarg( apicode )", OVI_SID_MODE, &mode, OVI_SID_XEVENTID, id,
                         SID_WORD16, &inst, OVI_SID_XITEMID, &att);
}

ERRCODE EventNumInstGet(BaseAccess *ba, U32 mode, const OVIAPI_xEvendId *id, U16 limit, U16 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EventNumInstGet(ba, mode, id, limit, count);
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xEvendId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    ERRCODE rc = ApiSend(trh, 363, "EventNumInstGet: PutTrRequestVarg (...)", OVI_SID_MODE, &mode, OVI_SID_XEVENTID,
                         &key, SID_SHORT, &limit);
    if (rc != 0) return rc;
    U32 result = 0;
    U16 n = 0;
    rc = ApiReceive(trh, &result, "EventNumInstGet: GetTrResponseVarg( apicode )", SID_SHORT, &n);
    if (rc != 0) return rc;
    if (count != NULL && result == 0) *count = n;
    return result;
}

ERRCODE EventIsMultiInst(BaseAccess *ba, U32 mode, const OVIAPI_xEvendId *id, U8 *multi)
{
    U16 n = 0;
    ERRCODE rc = EventNumInstGet(ba, mode, id, 2, &n);
    if (rc == 0 && multi != NULL) *multi = n >= 2 ? 1 : 0;
    return rc;
}

ERRCODE EvInstIsPersonal(BaseAccess *ba, const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *item, U8 *personal)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xInstanceId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    OVIAPI_xItemId who = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    U8 flag = 0;
    ERRCODE rc = ApiSend(trh, 274, "EvInstIsPersonal: PutTrRequestVarg (...)", OVI_SID_XINSTANCEID, &key,
                         OVI_SID_XITEMID, &who);
    U32 result = 0;
    if (rc == 0) rc = ApiReceive(trh, &result, "EvInstIsPersonal: GetTrResponseVarg( apicode )", SID_BYTE, &flag);
    if (personal != NULL) *personal = rc == 0 ? flag : 0;
    return rc != 0 ? rc : result;
}

ERRCODE EvInstAttAdd(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *item)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstAttAdd(ba, mode, id, item);
    OVIAPI_xInstanceId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    OVIAPI_xItemId who = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    return ApiResultCall(ba->trh, 279, "EvInstAttAdd: PutTrDataF( Mode )", "EvInstAttAdd: GetTrResponseVarg( apicode )",
                         OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &key, OVI_SID_XITEMID, &who);
}

/* The stream id that ends the replies of 281 and 284. */
static ERRCODE stream_reply(TrHandle *trh, U32 *streamId, const char *headerText, const char *resultText,
                            const char *idText)
{
    ApiReply rep(trh);
    U32 sid = 0;
    if (rep.Start(headerText, resultText) && rep.Part(SID_STREAMID, &sid, idText) && streamId != NULL)
        *streamId = sid;
    return rep.Outcome();
}

ERRCODE EvInstCommentReplace(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, const char *text,
                             U32 *streamId)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstCommentReplace(ba, mode, id, text, streamId);
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    OVIAPI_xInstanceId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    U32 len = text != NULL ? (U32)strlen(text) + 1 : 0;
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + ApiPackSize(trh, OVI_SID_XINSTANCEID) + ApiPackSize(trh, SID_LONG) + len;
    ApiRequest req(trh);
    if (!req.Start(281, size, "EvInstCommentReplace: Put request error")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "EvInstCommentReplace: PutTrDataF(Mode)");
    req.Put(OVI_SID_XINSTANCEID, &key, "EvInstCommentReplace: PutTrDataF(xEvInstIdPtr)");
    req.Put(SID_LONG, &len, "EvInstCommentReplace: PutTrDataF(CmtLen)");
    req.Bytes(text, len, "EvInstCommentReplace: PutTrData(Comments)");
    if (req.rc != 0) return req.rc;
    return stream_reply(trh, streamId, "EvInstCommentReplace: GetTrResponse", "EvInstCommentReplace: GetTrDataF(apicode)",
                        "EvInstCommentReplace: GetTrDataF(StrId)");
}

ERRCODE EvInstAttachReplace(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, const OVIAPI_File *file,
                            const char *path, U32 *streamId, VRX_TRANSMIT_PROGRESS progress)
{
    if (ba == NULL) return API_E_NULLBA;
    U32 fileSize = 0;
    ERRCODE rc = FileSizeGet(path, &fileSize);
    if (rc == API_E_FILEOPEN || rc == API_E_FILENULL) {
        ApiLog(API_E_FILEACCESS, "EvInstAttachReplace: Attached file doesn't exist");
        return API_E_FILEACCESS;
    }
    if (rc != 0) {
        /* a size that could not be read is not announced */
        ApiLog(rc, "EvInstAttachReplace: Can't get file size");
        return rc;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    OVIAPI_xInstanceId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    OVIAPI_File desc;
    EventFileAttachSetNull(&desc);
    if (file != NULL) desc = *file;
    U32 size = fileSize + ApiPackSize(trh, OVI_SID_MODE) + ApiPackSize(trh, OVI_SID_XINSTANCEID) +
               ApiPackSize(trh, OVI_SID_FILE) + ApiPackSize(trh, SID_LONG);
    ApiRequest req(trh);
    if (!req.Start(284, size, "EvInstAttachReplace: Put TrRequest error")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "EvInstAttachReplace: PutTrDataF( Mode )");
    req.Put(OVI_SID_XINSTANCEID, &key, "EvInstAttachReplace: PutTrDataF( xEvInstIdPtr )");
    req.Put(OVI_SID_FILE, &desc, "EvInstAttachReplace: PutTrDataF( ATTFILE )");
    req.Put(SID_LONG, &fileSize, "EvInstAttachReplace: PutTrDataF( FileLen )");
    if (req.rc == 0) {
        rc = VRX_TransmitFile(ba, path, fileSize, progress);
        if (rc != 0) req.Fail(rc, "EvInstAttachReplace: Cant' transmit( AttachedFile )");
    }
    if (req.rc != 0) return req.rc;
    return stream_reply(trh, streamId, "EvInstAttachReplace: GetTrResponse", "EvInstAttachReplace: GetTrDataF(apicode)",
                        "EvInstAttachReplace: GetTrDataF(StrId)");
}

/* ---- without a request ---- */

ERRCODE EventSetNull(BaseAccess *ba, OVIAPI_Event *event)
{
    (void)ba;
    if (event == NULL) return OVI_E_BADARG;
    memset(event, 0, sizeof *event);
    event->TimeType = 1;
    return 0;
}

void EventFileAttachSetNull(OVIAPI_File *file)
{
    if (file != NULL) memset(file, 0, sizeof *file);
}

ERRCODE EventIdxGetFromEvInstIdx(OVIAPI_xEvendId *event, const OVIAPI_xInstanceId *instance)
{
    if (event != NULL && instance != NULL) *event = instance->xEventId;
    return 0;
}

ERRCODE EvInstIdxGetFromEvInstAttIdx(OVIAPI_xInstanceId *instance, const OVIAPI_xEvInstAttId *attendance)
{
    if (instance != NULL && attendance != NULL) *instance = attendance->xEvInstId;
    return 0;
}

ERRCODE EventIdxIsRemote(BaseAccess *ba, const OVIAPI_xEvendId *id, U8 *remote)
{
    if (ba == NULL) return API_E_NULLBA;
    if (id != NULL && remote != NULL) *remote = id->NodeId != ba->CurrentNodeId ? 1 : 0;
    return 0;
}

ERRCODE EventIdxIsLocal(BaseAccess *ba, const OVIAPI_xEvendId *id, U8 *local)
{
    if (ba == NULL) return API_E_NULLBA;
    if (id != NULL && local != NULL) *local = id->NodeId == ba->CurrentNodeId ? 1 : 0;
    return 0;
}

static OVIAPI_xEvInstAttId att_key(const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *attendee)
{
    OVIAPI_xEvInstAttId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key.xEvInstId = *id;
    if (attendee != NULL) key.xItemId = *attendee;
    return key;
}

ERRCODE EvInstAttendGetTime(BaseAccess *ba, const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *attendee,
                            U32 *start, U32 *end, U32 *duration)
{
    OVIAPI_xEvInstAttId key = att_key(id, attendee);
    OVIAPI_EventAttendance att;
    memset(&att, 0, sizeof att);
    ERRCODE rc = EvInstAttGetById(ba, &key, NULL, NULL, &att);
    if (rc != 0) memset(&att, 0, sizeof att);
    if (start != NULL) *start = att.StartTime;
    if (duration != NULL) *duration = att.Duration;
    if (end != NULL) *end = att.StartTime + att.Duration;
    return rc;
}

ERRCODE EvInstUpdateTimeDurationById(BaseAccess *ba, const OVIAPI_xInstanceId *id, const OVIAPI_xItemId *attendee,
                                     U32 start, U32 duration)
{
    if (attendee == NULL || ItemIdxIsNull(attendee)) {
        ERRCODE rc = EvInstSimpleTimeChg(ba, 0, id, start, duration);
        if (rc != 0) ApiLog(rc, "EvInstUpdateTimeDuration: EvInstSimpleTimeChange()");
        return rc;
    }
    OVIAPI_xEvInstAttId key = att_key(id, attendee);
    OVIAPI_EventAttendance att;
    memset(&att, 0, sizeof att);
    ERRCODE rc = EvInstAttGetById(ba, &key, NULL, NULL, &att);
    if (rc != 0) {
        ApiLog(rc, "EvInstUpdateTimeDurationById: EvInstAttGetById");
        return rc;
    }
    att.StartTime = start;
    att.Duration = duration;
    rc = EvInstAttWrite(ba, 0, &att);
    if (rc != 0) ApiLog(rc, "EvInstUpdateTimeDurationById: EvInstAttWrite");
    return rc;
}
