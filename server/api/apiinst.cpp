/* Event-instance calls and the attendance shortcuts built on them. */
#include "apicall.h"
#include "apiinst.h"
#include "apievent.h"
#include "apiitem.h"

#include "lstevcreate.h"
#include "lstevwrite.h"
#include "oviapi28.h"

ERRCODE EvInstAttGetById(BaseAccess *ba, const OVIAPI_xEvInstAttId *id, OVIAPI_Event *event,
                         OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstAttGetById(ba, id, event, instance, attendance);
    if (event == NULL && instance == NULL && attendance == NULL) return 0;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xEvInstAttId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    U8 wantEvent = event != NULL, wantInst = instance != NULL, wantAtt = attendance != NULL;
    ERRCODE rc = ApiSend(trh, 276, "EvInstAttGetById: PutTrRequestVarg", OVI_SID_XEVINSTATTID, &key, SID_BYTE,
                         &wantEvent, SID_BYTE, &wantInst, SID_BYTE, &wantAtt);
    if (rc != 0) return rc;
    ApiReply rep(trh);
    if (!rep.Start("EvInstAttGetById: GetTrResponse", "EvInstAttGetById: GetTrDataF(apicode)")) return rep.rc;
    if (wantEvent) {
        OVIAPI_Event ev;
        memset(&ev, 0, sizeof ev);
        if (rep.Part(OVI_SID_EVENT, &ev, "EvInstAttGetById: GetTrDataF(event)")) *event = ev;
    }
    if (wantInst) {
        OVIAPI_EventInstance inst;
        memset(&inst, 0, sizeof inst);
        if (rep.Part(OVI_SID_EVINST, &inst, "EvInstAttGetById: GetTrDataF(inst)")) *instance = inst;
    }
    if (wantAtt) {
        OVIAPI_EventAttendance att;
        memset(&att, 0, sizeof att);
        if (rep.Part(OVI_SID_EVATT, &att, "EvInstAttGetById: GetTrDataF(att)")) *attendance = att;
    }
    return rep.Outcome();
}

ERRCODE EvInstCreateCopy(BaseAccess *ba, U32 mode, OVIAPI_xInstanceId *newId, const OVIAPI_xInstanceId *source,
                         U32 start)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xInstanceId scratch;
    memset(&scratch, 0, sizeof scratch);
    if (newId == NULL) newId = &scratch;
    if (ba->UseLst) return LST_EvInstCreateCopy(ba, mode, newId, source, start);
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xInstanceId src;
    memset(&src, 0, sizeof src);
    if (source != NULL) src = *source;
    ERRCODE rc = ApiSend(trh, 382, "EvInstCreateCopy: PutTrRequestVarg", OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID,
                         &src, SID_TIME, &start);
    if (rc != 0) return rc;
    U32 result = 0;
    OVIAPI_xInstanceId got;
    memset(&got, 0, sizeof got);
    rc = ApiReceive(trh, &result, "EvInstCreateCopy: GetTrResponseVarg", OVI_SID_XINSTANCEID, &got);
    if (rc != 0) return rc;
    if (result == 0) *newId = got;
    return result;
}

ERRCODE EvInstSimpleTimeChg(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, U32 start, U32 duration)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        ERRCODE rc = LST_EvInstSimpleTimeChg(ba, mode, id, start, duration);
        if (rc != 0) ApiLog(rc, "EvInstSimpleTimeChg:LST_EvInstSimpleTimeChg");
        return rc;
    }
    OVIAPI_xInstanceId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    return ApiResultCall(ba->trh, 292, "EvInstSimpleTimeChg: PutTrRequestVarg", "EvInstSimpleTimeChg: GetTrResponseVarg",
                         OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &key, SID_TIME, &start, SID_DURATION, &duration);
}

ERRCODE EvInstWrite(BaseAccess *ba, U32 mode, const OVIAPI_EventInstance *instance)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstWrite(ba, mode, instance);
    if (instance == NULL) return OVI_E_BADARG;
    return ApiResultCall(ba->trh, 277, "EvInstWrite: PutTrRequestVarg", "EvInstWrite: GetTrResponseVarg", OVI_SID_MODE,
                         &mode, OVI_SID_EVINST, instance);
}

ERRCODE EvInstAttWrite(BaseAccess *ba, U32 mode, const OVIAPI_EventAttendance *attendance)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstAttWrite(ba, mode, attendance);
    if (attendance == NULL) return OVI_E_BADARG;
    return ApiResultCall(ba->trh, 278, "EvInstAttWrite: PutTrRequestVarg", "EvInstAttWrite: GetTrResponseVarg",
                         OVI_SID_MODE, &mode, OVI_SID_EVATT, attendance);
}

ERRCODE EvInstAdd(BaseAccess *ba, U32 mode, OVIAPI_xEvendId event, OVIAPI_EventInstance instance, HLIST attendees,
                  OVIAPI_xInstanceId *newId)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_EvInstAdd(ba, mode, event, instance, attendees, newId);
    U32 n = 0, idSize = sizeof(OVIAPI_xItemId);
    if (attendees != NULL && ApiListShape(attendees, &n, &idSize, NULL) != 0) {
        ApiLog(79378, "do_EvInstAdd: Bad item list");
        return 79378;
    }
    if (idSize != sizeof(OVIAPI_xItemId)) {
        ApiLog(79380, "do_EvInstAdd: Item List bad id size");
        return 79380;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + ApiPackSize(trh, OVI_SID_XEVENTID) + ApiPackSize(trh, OVI_SID_EVINST) +
               ApiPackSize(trh, SID_LONG) + n * ApiPackSize(trh, OVI_SID_XITEMID);
    ApiRequest req(trh);
    if (!req.Start(488, size, "do_EvInstAdd: PutTrRequest")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "do_EvInstAdd: PutTrDataF");
    req.Put(OVI_SID_XEVENTID, &event, "do_EvInstAdd: PutTrDataF");
    req.Put(OVI_SID_EVINST, &instance, "do_EvInstAdd: PutTrDataF");
    req.Put(SID_LONG, &n, "do_EvInstAdd: PutTrDataF");
    OVIAPI_xItemId who;
    for (U32 i = 0; i < n && req.rc == 0; i++) {
        ERRCODE lr = i == 0 ? MV_ListGetFirst(attendees, &who, NULL) : MV_ListGetNext(attendees, &who, NULL);
        if (lr != 0) {
            req.Fail(lr, "do_EvInstAdd: MV_ListGetNext");
            break;
        }
        req.Put(OVI_SID_XITEMID, &who, "do_EvInstAdd: PutTrDataF");
    }
    if (req.rc != 0) return req.rc;
    ApiReply rep(trh);
    OVIAPI_xInstanceId got;
    memset(&got, 0, sizeof got);
    if (rep.Start("do_EvInstAdd: GetTrResponse", "do_EvInstAdd: GetTrDataF(apicode)"))
        rep.Part(OVI_SID_XINSTANCEID, &got, "do_EvInstAdd: GetTrDataF(xEvInstId)");
    ERRCODE out = rep.Outcome();
    if (out == 0 && newId != NULL) *newId = got;
    return out;
}

ERRCODE EventIsPersonal(BaseAccess *ba, const OVIAPI_xEvendId *event, const OVIAPI_xItemId *item, U8 *personal)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xEvendId key;
    memset(&key, 0, sizeof key);
    if (event != NULL) key = *event;
    OVIAPI_xItemId who = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    ERRCODE rc = ApiSend(trh, 273, "EventIsPersonal: PutTrRequestVarg", OVI_SID_XEVENTID, &key, OVI_SID_XITEMID, &who);
    if (rc != 0) return rc;
    U32 result = 0;
    U8 flag = 0;
    rc = ApiReceive(trh, &result, "EventIsPersonal: GetTrResponseVarg", SID_FLAG, &flag);
    if (rc != 0) return rc;
    if (personal != NULL) *personal = flag;
    return result;
}

ERRCODE EventResidueDeleteById(BaseAccess *ba, U32 mode, OVIAPI_xEvendId event)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return 0;
    if (ba->trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "do_EventResidueDeleteById: transaction handle NULL");
        return API_E_NULLTRH;
    }
    return ApiResultCall(ba->trh, 486, "do_EventResidueDeleteById: PutTrRequestVarg",
                         "do_EventResidueDeleteById: GetTrResponseVarg", OVI_SID_MODE, &mode, OVI_SID_XEVENTID, &event);
}

/* The add-or-update writes: request, then header and result read apart. */
template <typename... A>
static ERRCODE add_or_update(BaseAccess *ba, U32 code, const char *who, A... items)
{
    if (ba == NULL) return API_E_NULLBA;
    char put[64], get[64], res[64];
    snprintf(put, sizeof put, "%s: PutTrRequestVarg", who);
    snprintf(get, sizeof get, "%s: GetTrResponse", who);
    snprintf(res, sizeof res, "%s: GetTrDataF(apicode)", who);
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, code, put, items...);
    if (rc != 0) return rc;
    ApiReply rep(trh);
    rep.Start(get, res);
    return rep.Outcome();
}

ERRCODE ItemAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Item *item, U32 word, const OVIAPI_SynchKey *key)
{
    if (item == NULL || key == NULL) return OVI_E_BADARG;
    return add_or_update(ba, 354, "ItemAddOrUpdate", OVI_SID_MODE, &mode, OVI_SID_ITEM, item, SID_TIME, &word,
                         OVI_SID_SYNCHKEY, key);
}

ERRCODE SecurityAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_ItemSecurity *right, U32 word)
{
    if (right == NULL) return OVI_E_BADARG;
    return add_or_update(ba, 376, "SecurityAddOrUpdate", OVI_SID_MODE, &mode, OVI_SID_ITEMSECURITY, right, SID_TIME,
                         &word);
}

ERRCODE EventAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Event *event, U32 word)
{
    if (event == NULL) return OVI_E_BADARG;
    return add_or_update(ba, 320, "EventAddOrUpdate", OVI_SID_MODE, &mode, OVI_SID_EVENT, event, SID_TIME, &word);
}

ERRCODE InstanceAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_EventInstance *instance, U32 word)
{
    if (instance == NULL) return OVI_E_BADARG;
    return add_or_update(ba, 323, "InstanceAddOrUpdate", OVI_SID_MODE, &mode, OVI_SID_EVINST, instance, SID_TIME,
                         &word);
}

ERRCODE GetNextReminder(void) { return 14; }

/* ---- shortcuts on one attendance ---- */

static ERRCODE read_att(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                        OVIAPI_EventAttendance *att)
{
    OVIAPI_xEvInstAttId key;
    memset(&key, 0, sizeof key);
    if (instance != NULL) key.xEvInstId = *instance;
    if (attendee != NULL) key.xItemId = *attendee;
    memset(att, 0, sizeof *att);
    return EvInstAttGetById(ba, &key, NULL, NULL, att);
}

template <typename T>
static void give(T *out, const T &value)
{
    if (out != NULL) *out = value;
}
template <typename T>
static void take(T &field, const T *in)
{
    if (in != NULL) field = *in;
}

ERRCODE EventAttendInfosGet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                            OVIAPI_xItemId *replacing, U32 *start, U32 *duration, U8 *attending, U8 *timeOk,
                            U8 *confirmed, U32 *notifyType, U32 *unused, U8 *observer, U8 *attRequired,
                            U8 *reminderType, U32 *reminderLen)
{
    (void)unused;
    OVIAPI_EventAttendance att;
    ERRCODE rc = read_att(ba, instance, attendee, &att);
    if (rc != 0) {
        ApiLog(rc, "EventAttendInfosGet: EvInstAttGetById");
        return rc;
    }
    give(replacing, att.Replacing);
    give(start, att.StartTime);
    give(duration, att.Duration);
    give(attending, att.Attending);
    give(timeOk, att.TimeOk);
    give(confirmed, att.Confirmed);
    give(notifyType, att.NotifyType);
    give(observer, att.Observer);
    give(attRequired, att.AttRequired);
    give(reminderType, att.Reminder.ReminderType);
    give(reminderLen, att.Reminder.ReminderLen);
    return 0;
}

ERRCODE EventAttendInfosSet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                            const OVIAPI_xItemId *replacing, const U32 *start, const U32 *duration,
                            const U8 *attending, const U8 *timeOk, const U8 *confirmed, const U32 *notifyType,
                            const U32 *unused, const U8 *observer, const U8 *attRequired, const U8 *reminderType,
                            const U32 *reminderLen)
{
    (void)unused;
    OVIAPI_EventAttendance att;
    ERRCODE rc = read_att(ba, instance, attendee, &att);
    if (rc != 0) {
        ApiLog(rc, "EventAttendInfosSet: EvInstAttGetById");
        return rc;
    }
    take(att.Replacing, replacing);
    take(att.StartTime, start);
    take(att.Duration, duration);
    take(att.Attending, attending);
    take(att.TimeOk, timeOk);
    take(att.Confirmed, confirmed);
    take(att.NotifyType, notifyType);
    take(att.Observer, observer);
    take(att.AttRequired, attRequired);
    take(att.Reminder.ReminderType, reminderType);
    take(att.Reminder.ReminderLen, reminderLen);
    rc = EvInstAttWrite(ba, 0, &att);
    if (rc != 0) ApiLog(rc, "EventAttendInfosSet: EvInstAttWrite");
    return rc;
}

ERRCODE EvInstTimeForItemGet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                             U32 *start, U32 *duration)
{
    return EventAttendInfosGet(ba, instance, attendee, NULL, start, duration, NULL, NULL, NULL, NULL, NULL, NULL,
                               NULL, NULL, NULL);
}

ERRCODE EvInstTimeForItemSet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId *attendee,
                             const U32 *start, const U32 *duration)
{
    return EventAttendInfosSet(ba, instance, attendee, NULL, start, duration, NULL, NULL, NULL, NULL, NULL, NULL,
                               NULL, NULL, NULL);
}

ERRCODE EvInstAttReminderForItemGet(BaseAccess *ba, const OVIAPI_xInstanceId *instance,
                                    const OVIAPI_xItemId *attendee, U8 *reminderType, U32 *reminderLen)
{
    return EventAttendInfosGet(ba, instance, attendee, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                               reminderType, reminderLen);
}

ERRCODE EvInstAttReminderForItemSet(BaseAccess *ba, const OVIAPI_xInstanceId *instance,
                                    const OVIAPI_xItemId *attendee, const U8 *reminderType, const U32 *reminderLen)
{
    return EventAttendInfosSet(ba, instance, attendee, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                               reminderType, reminderLen);
}

ERRCODE ItemIdxIsInvited(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xInstanceId *instance,
                         U8 *invited)
{
    OVIAPI_EventAttendance att;
    ERRCODE rc = read_att(ba, instance, item, &att);
    /* only an attendance that was read makes the item invited */
    if (invited != NULL) *invited = rc == 0 ? 1 : 0;
    return rc == OVI_E_NOATTEND ? 0 : rc;
}

ERRCODE EventRightsGet(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xInstanceId *instance, U8 *canRead,
                       U8 *canModify)
{
    U8 scratchRead = 0, scratchModify = 0;
    if (canRead == NULL) canRead = &scratchRead;
    if (canModify == NULL) canModify = &scratchModify;
    *canRead = *canModify = 0;
    if (item == NULL || instance == NULL) return OVI_E_BADARG;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    ERRCODE rc = EventGetById(ba, &instance->xEventId, &ev, NULL, NULL);
    if (rc != 0) {
        ApiLog(rc, "EventRightsGet: EventGetById");
        return rc;
    }
    if (ItemIdxEqual(&ev.xOwner, item)) {
        *canRead = *canModify = 1;
        return 0;
    }
    if (ev.Security == 3) {
        *canRead = 1;
        return 0;
    }
    rc = ItemIdxIsInvited(ba, item, instance, canRead);
    if (rc != 0) {
        *canRead = 0;
        ApiLog(rc, "EventRightsGet: ItemIdxIsInvited");
    }
    return rc;
}

ERRCODE EvInstInfosGet(BaseAccess *ba, const OVIAPI_xInstanceId *instance, char *title, U32 *start, U32 *duration,
                       char *creatorName, U16 nameSize, OVIAPI_xItemId *creator, U16 *importance)
{
    OVIAPI_Event ev;
    OVIAPI_EventInstance inst;
    memset(&ev, 0, sizeof ev);
    memset(&inst, 0, sizeof inst);
    ERRCODE rc = EvInstGetById(ba, instance, &ev, &inst, NULL);
    if (rc != 0) {
        ApiLog(rc, "EvInstInfosGet: EvInstGetById");
        return rc;
    }
    if (title != NULL) memcpy(title, ev.EventTitle, sizeof ev.EventTitle);
    give(start, inst.StartTime);
    give(duration, inst.Duration);
    if (creatorName != NULL) {
        rc = ItemNameFormat(ba, &ev.xCreator, creatorName, nameSize, 0);
        if (rc != 0) ApiLog(rc, "EvInstInfosGet: ItemNameFormat");
    }
    give(creator, ev.xCreator);
    give(importance, ev.ImportanceLevel);
    return rc;
}
