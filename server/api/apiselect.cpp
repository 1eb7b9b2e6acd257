/* Item, event and instance selections and their enumerations. */
#include "apicall.h"
#include "apiselect.h"
#include "apiselint.h"

#include "lstevsel.h"
#include "oviapi22.h"
#include "oviapi34.h"
#include "lstselitem.h"

/* ---- shared shapes ---- */

/* A selection answered with a set id and a count (stored on success). */
template <typename... A>
static ERRCODE select2(BaseAccess *ba, U32 code, const char *putText, const char *getText, U32 *setId, U32 *count,
                       A... items)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, code, putText, items...);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, getText, OVI_SID_SETID, &set, SID_LONG, &n);
    if (rc != 0) return rc;
    if (result == 0) {
        if (setId != NULL) *setId = set;
        if (count != NULL) *count = n;
    }
    return result;
}

/* A selection answered with a set id, a count and a limit flag, stored
** when the exchange succeeded. */
template <typename... A>
static ERRCODE select3(BaseAccess *ba, U32 code, const char *putText, const char *getText, U32 *setId, U32 *count,
                       U8 *limit, A... items)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, code, putText, items...);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    U8 lim = 0;
    rc = ApiReceive(trh, &result, getText, OVI_SID_SETID, &set, SID_LONG, &n, SID_BYTE, &lim);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    if (limit != NULL) *limit = lim;
    return result;
}

ERRCODE ApiSendListIds(ApiRequest &req, HLIST list, U32 count, U32 structId, void *id, const char *text)
{
    for (U32 i = 0; i < count && req.rc == 0; i++) {
        ERRCODE lr = i == 0 ? MV_ListGetFirst(list, id, NULL) : MV_ListGetNext(list, id, NULL);
        if (lr != 0) {
            /* the list ended before its count */
            req.Fail(lr, text);
            break;
        }
        req.Put(structId, id, text);
    }
    return req.rc;
}

ERRCODE ApiSetReply(TrHandle *trh, const char *headerText, U32 *setId, U32 *count, U8 *limit, bool always)
{
    ApiReply rep(trh);
    U32 set = 0, n = 0;
    U8 lim = 0;
    if (!rep.Start(headerText, headerText)) return rep.rc;
    bool got = rep.Part(OVI_SID_SETID, &set, headerText) && rep.Part(SID_LONG, &n, headerText);
    if (got && limit != NULL) rep.Part(SID_BYTE, &lim, headerText);
    ERRCODE out = rep.Outcome();
    if (rep.rc == 0 && (always || out == 0)) {
        if (setId != NULL) *setId = set;
        if (count != NULL) *count = n;
        if (limit != NULL) *limit = lim;
    }
    return out;
}

ERRCODE ApiEnumFormA(TrHandle *trh, U32 code, U32 step, U32 mode, U32 setId, U32 maximum, HLIST list,
                     U32 structId, void *rec, size_t idOffset, U8 *end, const char *who)
{
    char putText[80], getText[80], recText[80], addText[80], endText[80];
    snprintf(putText, sizeof putText, "%s: PutTrRequestVarg", who);
    snprintf(getText, sizeof getText, "%s: GetTrDataF(apicode)", who);
    snprintf(recText, sizeof recText, "%s: GetTrDataF(record)", who);
    snprintf(addText, sizeof addText, "%s: Cant add to list", who);
    snprintf(endText, sizeof endText, "%s: GetTrDataF(EndOfEnum)", who);
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, code, putText, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId,
                         SID_LONG, &maximum);
    if (rc != 0) return rc;
    ApiReply rep(trh);
    if (!rep.Start(getText, getText)) return rep.rc;
    U32 n = 0;
    if (rep.Part(SID_LONG, &n, recText)) {
        for (U32 i = 0; i < n; i++) {
            if (!rep.Part(structId, rec, recText)) break;
            if (ApiListAppend(list, (const U8 *)rec + idOffset, rec) != 0) {
                AbortTr(trh);
                rep.Fail(API_E_LISTADD, addText);
                break;
            }
        }
    }
    U8 e = 0;
    if (rep.Part(SID_BYTE, &e, endText) && end != NULL) *end = e;
    return rep.Outcome();
}

/* ---- items ---- */

ERRCODE ItemSelect(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, U32 *setId, U32 *count)
{
    if (ba != NULL && ba->UseLst) return LST_ItemSelect(ba, mode, inclusion, exclusion, setId, count);
    return select2(ba, 293, "ItemSelect: PutTrRequestVarg", "ItemSelect: GetTrResponseVarg", setId, count, OVI_SID_MODE,
                   &mode, SID_LONG, &inclusion, SID_LONG, &exclusion);
}

ERRCODE ItemSelectByGroupId(BaseAccess *ba, U32 mode, const OVIAPI_xGroupId *group, U32 inclusion, U32 exclusion,
                            U32 *setId, U32 *count)
{
    if (ba != NULL && ba->UseLst) return LST_ItemSelectByGroupId(ba, mode, group, inclusion, exclusion, setId, count);
    OVIAPI_xGroupId g;
    GroupIdxSetNull(&g);
    if (group != NULL) g = *group;
    return select2(ba, 300, "ItemSelectByGroupId: PutTrRequestVarg", "ItemSelectByGroupId: GetTrResponseVarg", setId,
                   count, OVI_SID_MODE, &mode, OVI_SID_XGROUPID, &g, SID_LONG, &inclusion, SID_LONG, &exclusion);
}

ERRCODE ItemSelectByNodeId(BaseAccess *ba, U32 mode, U16 node, U32 inclusion, U32 exclusion, U32 *setId, U32 *count)
{
    return select2(ba, 346, "ItemSelectByNodeId: PutTrRequestVarg", "ItemSelectByNodeId: GetTrResponseVarg", setId,
                   count, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, SID_LONG, &inclusion, SID_LONG, &exclusion);
}

ERRCODE ItemSelectByNodeIdInternal(BaseAccess *ba, U32 mode, U16 node, U32 inclusion, U32 exclusion, U32 *setId,
                                   U32 *count)
{
    ERRCODE rc = ItemSelectByNodeId(ba, mode | 0x80000000u, node, inclusion, exclusion, setId, count);
    if (rc == OVI_E_BADARG) rc = ItemSelectByNodeId(ba, mode, node, inclusion, exclusion, setId, count);
    return rc;
}

ERRCODE ItemSelectLocals(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, U32 *setId, U32 *count)
{
    return select2(ba, 394, "ItemSelectLocals: PutTrRequestVarg", "ItemSelectLocals: GetTrResponseVarg", setId, count,
                   OVI_SID_MODE, &mode, SID_LONG, &inclusion, SID_LONG, &exclusion);
}

ERRCODE ItemSelectByX400(BaseAccess *ba, U32 mode, const char *key, U32 exclusion, U32 maximum, U32 *setId,
                         U32 *count, U8 *limit)
{
    if (ba != NULL && ba->UseLst) return LST_ItemSelectByX400(ba, mode, key, exclusion, maximum, setId, count, limit);
    return select3(ba, 375, "ItemSelectByX400: PutTrRequestVarg", "ItemSelectByX400: GetTrResponseVarg", setId, count,
                   limit, OVI_SID_MODE, &mode, TR_ITEM_STRING, key, SID_LONG, &exclusion, SID_LONG, &maximum);
}

ERRCODE ItemSelectByX400Ext(BaseAccess *ba, U32 mode, const char *key, U32 exclusion, U32 maximum, U32 keyField,
                            const OVIAPI_xItemId *startAfter, U32 *setId, U32 *count, U8 *limit,
                            OVIAPI_xItemId *last)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst)
        return LST_ItemSelectByX400Ext(ba, mode, key, exclusion, maximum, keyField, startAfter, setId, count, limit,
                                       last);
    OVIAPI_xItemId start;
    ItemIdxSetNull(&start);
    if (startAfter != NULL) start = *startAfter;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 468, "ItemSelectByX400Ext: PutTrRequestVarg", OVI_SID_MODE, &mode, TR_ITEM_STRING, key,
                         SID_LONG, &exclusion, SID_LONG, &maximum, SID_LONG, &keyField, OVI_SID_XITEMID, &start);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    U8 lim = 0;
    OVIAPI_xItemId got;
    ItemIdxSetNull(&got);
    rc = ApiReceive(trh, &result, "ItemSelectByX400Ext: GetTrResponseVarg", OVI_SID_SETID, &set, SID_LONG, &n,
                    SID_BYTE, &lim, OVI_SID_XITEMID, &got);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    if (limit != NULL) *limit = lim;
    if (last != NULL) *last = got;
    return result;
}

static ERRCODE select_rights(BaseAccess *ba, U32 code, const char *who, U32 mode, OVIAPI_xItemId item, U32 w1, U32 w2,
                             U32 w3, U32 w4, U32 *setId, U32 *count)
{
    char put[64], get[64];
    snprintf(put, sizeof put, "%s: PutTrRequestVarg", who);
    snprintf(get, sizeof get, "%s: GetTrResponseVarg", who);
    return select2(ba, code, put, get, setId, count, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &item, SID_SELWORD, &w1,
                   SID_SELWORD, &w2, SID_SELWORD, &w3, SID_SELWORD, &w4);
}

ERRCODE ItemSelectForGrantee(BaseAccess *ba, U32 mode, OVIAPI_xItemId grantee, U32 w1, U32 w2, U32 w3, U32 w4,
                             U32 *setId, U32 *count)
{
    return select_rights(ba, 426, "ItemSelectForGrantee", mode, grantee, w1, w2, w3, w4, setId, count);
}

ERRCODE ItemSelectForGrantor(BaseAccess *ba, U32 mode, OVIAPI_xItemId grantor, U32 w1, U32 w2, U32 w3, U32 w4,
                             U32 *setId, U32 *count)
{
    return select_rights(ba, 474, "ItemSelectForGrantor", mode, grantor, w1, w2, w3, w4, setId, count);
}

static ERRCODE resource_texts(const char *name, const char *number)
{
    if (name != NULL && strlen(name) >= 33) return 79473;
    if (number != NULL && strlen(number) >= 11) return 79474;
    return 0;
}

ERRCODE ResourceSelect(BaseAccess *ba, U32 mode, U16 node, const char *name, const char *number, U32 inclusion,
                       U32 exclusion, U32 maximum, U32 *setId, U32 *count, U8 *limit)
{
    ERRCODE rc = resource_texts(name, number);
    if (rc != 0) return rc;
    if (ba != NULL && ba->UseLst)
        return LST_ResourceSelect(ba, mode, node, name, inclusion, 0, exclusion, maximum, setId, count, limit);
    return select3(ba, 466, "ResourceSelect: PutTrRequestVarg", "ResourceSelect: GetTrResponseVarg", setId, count,
                   limit, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, SID_SELWORD, &inclusion, SID_SELWORD, &exclusion,
                   SID_LONG, &maximum, TR_ITEM_STRING, name, TR_ITEM_STRING, number);
}

ERRCODE ResourceSelectExt(BaseAccess *ba, U32 mode, HLIST nodes, const char *name, const char *number, U32 inclusion,
                          U32 exclusion, U32 maximum, U32 w4, const OVIAPI_xItemId *startAfter, U32 *setId, U32 *count,
                          U8 *limit)
{
    ERRCODE rc = resource_texts(name, number);
    if (rc != 0) return rc;
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst)
        return LST_ResourceSelectExt(ba, mode, nodes, name, number, inclusion, exclusion, maximum, w4, startAfter,
                                     setId, count, limit);
    U32 n = 0;
    if (nodes != NULL && MV_ListGetElemNum(nodes, &n) != 0) {
        ApiLog(79378, "ResourceSelectExt: MV_ListGetElemNum");
        return 79378;
    }
    OVIAPI_xItemId start;
    ItemIdxSetNull(&start);
    if (startAfter != NULL) start = *startAfter;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    U32 size = 0;
    rc = GetTrSizeOfDataFVarg(trh, &size, OVI_SID_MODE, 1u, SID_LONG, 1u, SID_LONG, 1u, SID_LONG, 1u, SID_SELWORD, 1u,
                              SID_SELWORD, 1u, OVI_SID_XITEMID, 1u, TR_ITEM_STRING, name, TR_ITEM_STRING, number,
                              TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "ResourceSelectExt: GetTrSizeOfDataFVarg");
        return rc;
    }
    size += n * ApiPackSize(trh, OVI_SID_NODEID);
    ApiRequest req(trh);
    if (!req.Start(471, size, "ResourceSelectExt: PutTrRequest")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "ResourceSelectExt: PutTrDataFVarg(1)");
    req.Put(SID_SELWORD, &inclusion, "ResourceSelectExt: PutTrDataFVarg(1)");
    req.Put(SID_SELWORD, &exclusion, "ResourceSelectExt: PutTrDataFVarg(1)");
    req.Put(SID_LONG, &maximum, "ResourceSelectExt: PutTrDataFVarg(1)");
    req.Put(SID_LONG, &w4, "ResourceSelectExt: PutTrDataFVarg(1)");
    req.Put(OVI_SID_XITEMID, &start, "ResourceSelectExt: PutTrDataFVarg(1)");
    req.Put(SID_LONG, &n, "ResourceSelectExt: PutTrDataFVarg(1)");
    U16 node = 0;
    ApiSendListIds(req, nodes, n, OVI_SID_NODEID, &node, "ResourceSelectExt: PutTrDataF(node)");
    if (req.rc == 0) {
        req.rc = PutTrDataFVarg(trh, TR_ITEM_STRING, name, TR_ITEM_STRING, number, TR_ITEM_END);
        if (req.rc != 0) ApiLog(req.rc, "ResourceSelectExt: PutTrDataFVarg(2)");
    }
    if (req.rc != 0) return req.rc;
    return ApiSetReply(trh, "ResourceSelectExt: GetTrResponseVarg", setId, count, limit, true);
}

ERRCODE ItemSelectByXItemIdList(BaseAccess *ba, U32 mode, HLIST items, U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    if (items == NULL) return 79467;
    if (ba->UseLst) return LST_ItemSelectByXItemIdList(ba, mode, items, setId, count);
    U32 n = 0;
    if (MV_ListGetElemNum(items, &n) != 0) {
        ApiLog(79378, "ItemSelectByXItemIdList: MV_ListGetElemNum");
        return 79378;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + ApiPackSize(trh, SID_LONG) + n * ApiPackSize(trh, OVI_SID_XITEMID);
    ApiRequest req(trh);
    if (!req.Start(480, size, "ItemSelectByXItemIdList: PutTrRequest")) return req.rc;
    req.Put(OVI_SID_MODE, &mode, "ItemSelectByXItemIdList: PutTrDataF");
    req.Put(SID_LONG, &n, "ItemSelectByXItemIdList: PutTrDataF");
    OVIAPI_xItemId id;
    ApiSendListIds(req, items, n, OVI_SID_XITEMID, &id, "ItemSelectByXItemIdList: PutTrDataF(xItemId)");
    if (req.rc != 0) return req.rc;
    return ApiSetReply(trh, "ItemSelectByXItemIdList: GetTrResponseVarg", setId, count, NULL, false);
}

/* ---- events and instances ---- */

ERRCODE EventSelectForOwner(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *owner,
                            U32 *setId, U32 *count)
{
    if (ba != NULL && ba->UseLst) return LST_EventSelectForOwner(ba, mode, inclusion, exclusion, owner, setId, count);
    OVIAPI_xItemId who = owner != NULL ? *owner : OVIAPI_xItemId{0, 0};
    return select2(ba, 312, "EventSelectForOwner: PutTrRequestVarg", "EventSelectForOwner: GetTrResponseVarg", setId,
                   count, OVI_SID_MODE, &mode, SID_LONG, &inclusion, SID_LONG, &exclusion, OVI_SID_XITEMID, &who);
}

ERRCODE FullRemEventSelectForItem(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *item,
                                  U32 *setId, U32 *count)
{
    OVIAPI_xItemId who = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    return select2(ba, 374, "FullRemEventSelectForItem: PutTrRequestVarg",
                   "FullRemEventSelectForItem: GetTrResponseVarg", setId, count, OVI_SID_MODE, &mode, SID_LONG,
                   &inclusion, SID_LONG, &exclusion, OVI_SID_XITEMID, &who);
}

ERRCODE EvInstSelectForOwner(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *owner,
                             U32 from, U32 to, const OVIAPI_xInstanceId *startAfter, U32 maximum, U32 *setId,
                             U32 *count, U8 *limit, OVIAPI_xInstanceId *last)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        ERRCODE rc = LST_EvInstSelectForOwner(ba, mode, inclusion, exclusion, owner, from, to, startAfter, maximum,
                                              setId, count, limit, last);
        if (rc != 0) ApiLog(rc, "EvInstSelectForOwner: LST_EvInstSelectForOwner");
        return rc;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "EvInstSelectForOwner: transaction handle NULL");
        return API_E_NULLTRH;
    }
    ApiTidyGuard guard(trh);
    OVIAPI_xItemId who = owner != NULL ? *owner : OVIAPI_xItemId{0, 0};
    OVIAPI_xInstanceId start;
    EvInstIdxSetNull(&start);
    memset(&start, 0, sizeof start);
    if (startAfter != NULL) start = *startAfter;
    ERRCODE rc = ApiSend(trh, 477, "EvInstSelectForOwner: PutTrRequestVarg", OVI_SID_MODE, &mode, SID_SELWORD,
                         &inclusion, SID_SELWORD, &exclusion, OVI_SID_XITEMID, &who, SID_TIME, &from, SID_TIME, &to,
                         OVI_SID_XINSTANCEID, &start, SID_LONG, &maximum);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    U8 lim = 0;
    OVIAPI_xInstanceId got;
    memset(&got, 0, sizeof got);
    rc = ApiReceive(trh, &result, "EvInstSelectForOwner: GetTrResponseVarg", OVI_SID_SETID, &set, SID_LONG, &n,
                    SID_BYTE, &lim, OVI_SID_XINSTANCEID, &got);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    if (limit != NULL) *limit = lim;
    if (last != NULL) *last = got;
    return result;
}

/* ---- enumerations ---- */

/* Form A of items: the caller's list checked, or one made. */
static ERRCODE item_enum(BaseAccess *ba, U32 code, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *items, U8 *end,
                         const char *who)
{
    if (ba == NULL) return API_E_NULLBA;
    if (items == NULL) return OVI_E_BADARG;
    bool created = false;
    if (*items == NULL) {
        if (ItemListCreate(items) != 0) {
            *items = NULL;
            ApiLog(API_E_LISTCREATE, "ItemsEnum: ItemListCreate");
            return API_E_LISTCREATE;
        }
        created = true;
    } else {
        U32 idSize = 0, dataSize = 0;
        if (ApiListShape(*items, NULL, &idSize, &dataSize) != 0) {
            ApiLog(79378, "ItemsEnum: GetListIdSize: Bad item List");
            return 79378;
        }
        if (idSize != sizeof(OVIAPI_xItemId) || dataSize != sizeof(OVIAPI_Item)) {
            ApiLog(79392, "ItemsEnum: list sizes Bad");
            return 79392;
        }
    }
    OVIAPI_Item rec;
    memset(&rec, 0, sizeof rec);
    ERRCODE rc = ApiEnumFormA(ba->trh, code, step, mode, setId, maximum, *items, OVI_SID_ITEM, &rec,
                              offsetof(OVIAPI_Item, ItemKey), end, who);
    if (rc != 0 && created) {
        ApiDropCreated(items, created);
        if (end != NULL) *end = 1;
    }
    return rc;
}

ERRCODE ItemEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *items, U8 *end)
{
    if (ba != NULL && ba->UseLst) return LST_ItemEnum(ba, step, mode, setId, maximum, items, end);
    return item_enum(ba, 294, step, mode, setId, maximum, items, end, "ItemEnum");
}

ERRCODE ItemsEnumerate(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *items, U8 *end)
{
    return item_enum(ba, 264, step, mode, setId, maximum, items, end, "ItemsEnumerate");
}

ERRCODE ApiEnumFormB(BaseAccess *ba, U32 code, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events,
                     HLIST *instances, HLIST *attendances, U8 *end, bool dropCallersOnSmall, const char *who)
{
    char text[80];
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) {
        snprintf(text, sizeof text, "do_%s: transaction handle NULL", who);
        ApiLog(API_E_NULLTRH, text);
        return API_E_NULLTRH;
    }
    HLIST *lists[3] = {events, instances, attendances};
    bool created[3] = {false, false, false};
    ERRCODE (*makers[3])(HLIST *) = {EventListCreate, EventInstanceListCreate, EventAttendListCreate};
    const ERRCODE codes[3] = {79388, 79388, 79387};
    for (int k = 0; k < 3; k++) {
        if (lists[k] == NULL || *lists[k] != NULL) continue;
        if (makers[k](lists[k]) != 0) {
            *lists[k] = NULL;
            for (int j = 0; j < k; j++) ApiDropCreated(lists[j], created[j]);
            snprintf(text, sizeof text, "%s: Can't create list", who);
            ApiLog(codes[k], text);
            return codes[k];
        }
        created[k] = true;
    }
    U8 want[3] = {events != NULL, instances != NULL, attendances != NULL};
    ERRCODE out;
    U32 minimum = 0;
    {
        ApiTidyGuard guard(trh);
        snprintf(text, sizeof text, "%s: PutTrRequestVarg", who);
        out = ApiSend(trh, code, text, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, SID_BYTE,
                      &want[0], SID_BYTE, &want[1], SID_BYTE, &want[2], SID_LONG, &maximum);
        if (out == 0) {
            ApiReply rep(trh);
            snprintf(text, sizeof text, "%s: GetTrDataF(apicode)", who);
            if (rep.Start(text, text)) {
                snprintf(text, sizeof text, "%s: GetTrDataF( MinVol )", who);
                rep.Part(SID_LONG, &minimum, text);
                const U32 sids[3] = {OVI_SID_EVENT, OVI_SID_EVINST, OVI_SID_EVATT};
                const size_t offs[3] = {offsetof(OVIAPI_Event, xEventId), offsetof(OVIAPI_EventInstance, xEvInstId),
                                        offsetof(OVIAPI_EventAttendance, xEvInstAttId)};
                union {
                    OVIAPI_Event e;
                    OVIAPI_EventInstance i;
                    OVIAPI_EventAttendance a;
                } rec;
                memset(&rec, 0, sizeof rec);
                for (int k = 0; k < 3; k++) {
                    if (!want[k]) continue;
                    U32 n = 0;
                    snprintf(text, sizeof text, "%s: GetTrDataF( Num )", who);
                    if (!rep.Part(SID_LONG, &n, text)) break;
                    snprintf(text, sizeof text, "%s: GetTrDataF( Rec )", who);
                    for (U32 i = 0; i < n; i++) {
                        if (!rep.Part(sids[k], &rec, text)) break;
                        if (ApiListAppend(*lists[k], (const U8 *)&rec + offs[k], &rec) != 0) {
                            AbortTr(trh);
                            snprintf(text, sizeof text, "%s: Cant add to list", who);
                            rep.Fail(API_E_LISTADD, text);
                            break;
                        }
                    }
                }
                U8 e = 0;
                snprintf(text, sizeof text, "%s: GetTrDataF( EndOfEnum )", who);
                /* a refused batch leaves the caller's end flag as it was */
                if (rep.Part(SID_BYTE, &e, text) && end != NULL && rep.result == 0) *end = e;
            }
            out = rep.Outcome();
        }
    }
    if (out == 0) return 0;
    if (out == OVI_E_BATCHSMALL) {
        ba->MinEnumRequest = minimum;
        for (int k = 0; k < 3; k++) {
            if (lists[k] == NULL) continue;
            if (dropCallersOnSmall) {
                if (*lists[k] != NULL) MV_ListDestroy(lists[k]);
            } else {
                ApiDropCreated(lists[k], created[k]);
            }
        }
        return out;
    }
    if (end != NULL) *end = 1;
    if (!dropCallersOnSmall)
        for (int k = 0; k < 3; k++) ApiDropCreated(lists[k], created[k]);
    return out;
}

ERRCODE EventEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events, HLIST *instances,
                  HLIST *attendances, U8 *end)
{
    if (ba != NULL && ba->UseLst) return LST_EventEnum(ba, step, mode, setId, maximum, events, instances, attendances, end);
    return ApiEnumFormB(ba, 313, step, mode, setId, maximum, events, instances, attendances, end, false, "EventEnum");
}

ERRCODE EvInstEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events, HLIST *instances,
                   HLIST *attendances, U32 *minimum, U8 *end)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        ERRCODE rc = LST_EvInstEnum(ba, step, mode, setId, maximum, events, instances, attendances, minimum, end);
        if (rc != 0) ApiLog(rc, "EvInstEnum: LST_EvInstEnum");
        return rc;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) {
        ApiLog(API_E_NULLTRH, "EvInstEnum: transaction handle NULL");
        return API_E_NULLTRH;
    }
    HLIST *lists[3] = {events, instances, attendances};
    bool created[3] = {false, false, false};
    ERRCODE (*makers[3])(HLIST *) = {EventListCreate, EventInstanceListCreate, EventAttendListCreate};
    const ERRCODE codes[3] = {79388, 79388, 79387};
    for (int k = 0; k < 3; k++) {
        if (lists[k] == NULL || *lists[k] != NULL) continue;
        if (makers[k](lists[k]) != 0) {
            *lists[k] = NULL;
            for (int j = 0; j < k; j++) ApiDropCreated(lists[j], created[j]);
            ApiLog(codes[k], "EvInstEnum: Can't create list");
            return codes[k];
        }
        created[k] = true;
    }
    U8 want[3] = {events != NULL, instances != NULL, attendances != NULL};
    ERRCODE out;
    {
        ApiTidyGuard guard(trh);
        out = ApiSend(trh, 478, "EvInstEnum: PutTrRequestVarg", OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode,
                      OVI_SID_SETID, &setId, SID_LONG, &maximum, SID_BYTE, &want[0], SID_BYTE, &want[1], SID_BYTE,
                      &want[2]);
        if (out == 0) {
            ApiReply rep(trh);
            U8 e = 0;
            U32 minVol = 0, n[3] = {0, 0, 0};
            if (rep.Start("EvInstEnum: GetTrResponse", "EvInstEnum: GetTrDataF(apicode)") &&
                rep.Part(SID_BYTE, &e, "EvInstEnum: GetTrDataF(EndOfEnum)") &&
                rep.Part(SID_LONG, &minVol, "EvInstEnum: GetTrDataF( MinVol )") &&
                rep.Part(SID_LONG, &n[0], "EvInstEnum: GetTrDataF(NumEvents)") &&
                rep.Part(SID_LONG, &n[1], "EvInstEnum: GetTrDataF(NumInst)") &&
                rep.Part(SID_LONG, &n[2], "EvInstEnum: GetTrDataF(NumAttend)")) {
                if (minimum != NULL) *minimum = minVol;
                if (end != NULL) *end = e;
                const U32 sids[3] = {OVI_SID_EVENT, OVI_SID_EVINST, OVI_SID_EVATT};
                const size_t offs[3] = {offsetof(OVIAPI_Event, xEventId), offsetof(OVIAPI_EventInstance, xEvInstId),
                                        offsetof(OVIAPI_EventAttendance, xEvInstAttId)};
                union {
                    OVIAPI_Event e;
                    OVIAPI_EventInstance i;
                    OVIAPI_EventAttendance a;
                } rec;
                memset(&rec, 0, sizeof rec);
                for (int k = 0; k < 3 && rep.rc == 0 && !rep.ended; k++) {
                    if (!want[k]) continue;
                    for (U32 i = 0; i < n[k]; i++) {
                        if (!rep.Part(sids[k], &rec, "EvInstEnum: GetTrDataF(Rec)")) break;
                        if (ApiListAppend(*lists[k], (const U8 *)&rec + offs[k], &rec) != 0) {
                            AbortTr(trh);
                            rep.Fail(API_E_LISTADD, "EvInstEnum: Cant add to list");
                            break;
                        }
                    }
                }
            }
            out = rep.Outcome();
        }
    }
    if (out != 0)
        for (int k = 0; k < 3; k++) ApiDropCreated(lists[k], created[k]);
    return out;
}

U32 ApiEnumBatchRetry(const BaseAccess *ba, U32 batch)
{
    U32 twice = batch > 0x7fffffffu ? 0xffffffffu : batch * 2;
    if (ba != NULL && ba->MinEnumRequest > batch) return ba->MinEnumRequest;
    return twice;
}
