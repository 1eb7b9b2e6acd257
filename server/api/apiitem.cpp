/* Item identity tests and the item record calls. */
#include "apiint.h"
#include "apiitem.h"
#include "apilocal.h"

#include "ovicmp.h"
#include "oviapi2.h"

/* ---- identity ---- */

ERRCODE NodeIdGetCurrent(BaseAccess *ba, U16 *out)
{
    if (ba == NULL) return API_E_NULLBA;
    if (out != NULL) *out = ba->CurrentNodeId;
    return 0;
}

ERRCODE ItemIdxGetSysop(BaseAccess *ba, OVIAPI_xItemId *out)
{
    if (ba == NULL) return API_E_NULLBA;
    if (out != NULL) *out = OVIAPI_xItemId{(U16)OVI_SYSOP_ITEMID, ba->CurrentNodeId};
    return 0;
}

ERRCODE ItemIdxGetCWS(BaseAccess *ba, OVIAPI_xItemId *out)
{
    if (ba == NULL) return API_E_NULLBA;
    if (out != NULL) *out = OVIAPI_xItemId{(U16)OVI_CWS_ITEMID, ba->CurrentNodeId};
    return 0;
}

static bool foreign_node(U16 node) { return node >= OVIAPI_FOREIGN_NODE_FIRST && node <= OVIAPI_FOREIGN_NODE_LAST; }

ERRCODE ItemIdxIsForeign(BaseAccess *ba, const OVIAPI_xItemId *id, U8 *result)
{
    (void)ba;
    if (id == NULL || result == NULL) return OVI_E_BADARG;
    *result = foreign_node(id->NodeId) ? 1 : 0;
    return 0;
}

ERRCODE ItemIdxIsRemote(BaseAccess *ba, const OVIAPI_xItemId *id, U8 *result)
{
    if (ba == NULL) return API_E_NULLBA;
    if (id == NULL || result == NULL) return OVI_E_BADARG;
    *result = !foreign_node(id->NodeId) && id->NodeId != ba->CurrentNodeId ? 1 : 0;
    return 0;
}

ERRCODE ItemIdxIsLocal(BaseAccess *ba, const OVIAPI_xItemId *id, U8 *result)
{
    if (ba == NULL) return API_E_NULLBA;
    if (id == NULL || result == NULL) return OVI_E_BADARG;
    *result = id->NodeId == ba->CurrentNodeId ? 1 : 0;
    return 0;
}

/* ---- record calls ---- */

static ERRCODE do_ItemGetById(TrHandle *trh, const OVIAPI_xItemId *id, OVIAPI_Item *out)
{
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    OVIAPI_xItemId key = id != NULL ? *id : OVIAPI_xItemId{0, 0};
    TrHeader h = ApiHeader(261);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_XITEMID, &key, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_ItemGetById: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_ItemGetById: GetTrResponseVarg");
        return rc;
    }
    if (result != 0) return result;
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    rc = GetTrDataF(trh, OVI_SID_ITEM, &item);
    if (rc != 0) {
        ApiLog(rc, "do_ItemGetById: GetTrDataF");
        return rc;
    }
    if (out != NULL) *out = item;
    return item.ItemKey.ItemId != key.ItemId || item.ItemKey.NodeId != key.NodeId ? API_E_ITEMMISMATCH : 0;
}

ERRCODE ItemGetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_Item *out)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return ApiLstItemGetById(ba, id, out);
    return do_ItemGetById(ba->trh, id, out);
}

/* A request whose header announces size and whose item follows on its own;
** the reply carries the result and, when outStruct is given, one record. */
static ERRCODE sized_request(TrHandle *trh, U32 code, U32 size, U32 structId, const void *rec, U32 outStruct,
                             void *out, const char *who, const char *putStep)
{
    char text[96];
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(code);
    h.size = size;
    ERRCODE rc = PutTrRequest(trh, &h);
    const char *step = "PutTrRequest";
    if (rc == 0) {
        rc = PutTrDataF(trh, structId, rec);
        step = putStep;
    }
    if (rc == 0) {
        rc = GetTrResponse(trh, &h);
        step = "GetTrResponse";
    }
    U32 result = 0;
    if (rc == 0) {
        rc = GetTrDataF(trh, SID_RESULT, &result);
        step = "GetTrDataF";
    }
    if (rc == 0 && outStruct != 0) {
        rc = ApiReplyFailure(GetTrDataF(trh, outStruct, out), result);
        step = "GetTrDataF";
    }
    if (rc != 0) {
        snprintf(text, sizeof text, "%s: %s", who, step);
        ApiLog(rc, text);
        return rc;
    }
    return result;
}

ERRCODE ItemUpdateById(BaseAccess *ba, const OVIAPI_Item *item)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return ApiLstItemAddOrUpdate(ba, 1, item);
    if (ba->trh == NULL) return API_E_NULLTRH;
    U32 size = 0;
    ERRCODE rc = PackStructSizeGet(ba->trh, OVI_SID_ITEM, &size);
    if (rc != 0) {
        ApiLog(rc, "ItemUpdateById: PackStructSizeGet");
        return rc;
    }
    return sized_request(ba->trh, 263, size, OVI_SID_ITEM, item, 0, NULL, "ItemUpdateById", "PutTrDataF");
}

ERRCODE ItemAllocate(BaseAccess *ba, U16 type, OVIAPI_xItemId *newId)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return ApiLstItemAllocate(ba, type, newId);
    OVIAPI_xItemId id = {0, 0};
    ERRCODE rc = sized_request(ba->trh, 260, 2, 261, &type, OVI_SID_XITEMID, &id, "ItemAllocate",
                               "PutTrDataF(ClassId)");
    if (newId != NULL && !(rc != 0 && !ApiIsServerResult(rc))) *newId = id;
    return rc;
}

ERRCODE ItemDelete(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xItemId *newOwner, U32 reserved,
                   U32 *count1, U32 *count2, U32 *count3)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return ApiLstItemDelete(ba, item, newOwner, reserved, count1, count2, count3);
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    OVIAPI_xItemId a = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    OVIAPI_xItemId b = newOwner != NULL ? *newOwner : OVIAPI_xItemId{0, 0};
    TrHeader h = ApiHeader(262);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_XITEMID, &a, OVI_SID_XITEMID, &b, OVI_SID_MODE, &reserved,
                                  TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "ItemDelete: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, c[3] = {0, 0, 0};
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &c[0], SID_LONG, &c[1],
                                           SID_LONG, &c[2], TR_ITEM_END),
                         result);
    if (rc != 0) {
        ApiLog(rc, "ItemDelete: GetTrResponseVarg");
        return rc;
    }
    if (result == 0) {
        if (count1 != NULL) *count1 = c[0];
        if (count2 != NULL) *count2 = c[1];
        if (count3 != NULL) *count3 = c[2];
    }
    return result;
}

ERRCODE ForeignerDeleteByIdLoc(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, OVIAPI_xItemId *out)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xItemId key = id != NULL ? *id : OVIAPI_xItemId{0, 0}, got = {0, 0};
    TrHeader h = ApiHeader(396);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &key, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "ForeignerDeleteByIdLoc: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_XITEMID, &got, TR_ITEM_END),
                         result);
    if (rc != 0) {
        ApiLog(rc, "ForeignerDeleteByIdLoc: GetTrResponseVarg");
        return rc;
    }
    if (out != NULL) *out = got;
    return result;
}

ERRCODE ForeignerDeleteByIdRem(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const OVIAPI_Item *item,
                               U32 word)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xItemId key = id != NULL ? *id : OVIAPI_xItemId{0, 0};
    OVIAPI_Item rec;
    if (item != NULL) rec = *item;
    else memset(&rec, 0, sizeof rec);
    TrHeader h = ApiHeader(397);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &key, OVI_SID_ITEM, &rec, 273u,
                                  &word, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "ForeignerDeleteByIdRem: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "ForeignerDeleteByIdRem: GetTrResponseVarg");
        return rc;
    }
    return result;
}

ERRCODE ItemResidueDeleteById(BaseAccess *ba, U32 mode, OVIAPI_xItemId id)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return 0;   /* nothing is kept of removed items off line */
    TrHandle *trh = ba->trh;
    if (trh == NULL) {
        ApiLog(API_E_NULLTRH, "do_ItemResidueDeleteById: transaction handle NULL");
        return API_E_NULLTRH;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(485);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_ItemResidueDeleteById: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_ItemResidueDeleteById: GetTrResponseVarg");
        return rc;
    }
    return result;
}

ERRCODE ItemIdByUserNameGet(BaseAccess *ba, const char *userName, OVIAPI_xItemId *out, U32 mode)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    if (userName == NULL) userName = "";
    U32 len = (U32)strlen(userName) + 1;
    if (len > 0xffffu) return OVI_E_BADARG;
    U16 len16 = (U16)len;
    TrHeader h = ApiHeader(259);
    h.size = len + 6;
    ERRCODE rc = PutTrRequest(trh, &h);
    if (rc == 0) rc = PutTrDataF(trh, SID_SHORT, &len16);
    if (rc == 0) {
        U32 n = len;
        rc = PutTrData(trh, userName, &n);
    }
    if (rc == 0) rc = PutTrDataF(trh, OVI_SID_MODE, &mode);
    if (rc != 0) {
        ApiLog(rc, "ItemIdByUserNameGet: PutTrRequest");
        return rc;
    }
    rc = GetTrResponse(trh, &h);
    if (rc != 0) {
        ApiLog(rc, "ItemIdByUserNameGet: GetTrResponse");
        return rc;
    }
    if (h.size != 8) {
        /* the unread reply is dropped so the connection stays usable */
        ApiLog(1, "ItemIdByUserNameGet: Unexpected size");
        AbortTr(trh);
        return 1;
    }
    U32 result = 0;
    OVIAPI_xItemId id = {0, 0};
    rc = GetTrDataF(trh, SID_RESULT, &result);
    if (rc == 0) rc = GetTrDataF(trh, OVI_SID_XITEMID, &id);
    if (rc != 0) {
        ApiLog(rc, "ItemIdByUserNameGet: GetTrDataF");
        return rc;
    }
    if (out != NULL) *out = id;
    return result;
}

/* ---- built on the others ---- */

ERRCODE ItemUpdateNewById(BaseAccess *ba, OVIAPI_Item *item)
{
    if (item == NULL) return OVI_E_BADARG;
    ERRCODE rc = ItemAllocate(ba, item->Type, &item->ItemKey);
    if (rc != 0) return rc;
    return ItemUpdateById(ba, item);
}

ERRCODE ItemRefreshSetById(BaseAccess *ba, const OVIAPI_xItemId *id, U16 frequency, U16 state)
{
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (rc != 0) return rc;
    item.RefreshPrefs.Frequency = frequency;
    item.RefreshPrefs.State = state;
    return ItemUpdateById(ba, &item);
}

ERRCODE ItemRefreshGetById(BaseAccess *ba, const OVIAPI_xItemId *id, U16 *frequency, U16 *state)
{
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (rc != 0) return rc;
    if (frequency != NULL) *frequency = item.RefreshPrefs.Frequency;
    if (state != NULL) *state = item.RefreshPrefs.State;
    return 0;
}

ERRCODE ItemNotifyMechSetById(BaseAccess *ba, const OVIAPI_xItemId *id, U32 *mechanism)
{
    if (mechanism == NULL) return OVI_E_BADARG;
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (rc != 0) return rc;
    item.NotificationMechanism = *mechanism;
    return ItemUpdateById(ba, &item);
}

ERRCODE ItemNotifyMechGetById(BaseAccess *ba, const OVIAPI_xItemId *id, U32 *mechanism)
{
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (rc == 0 && mechanism != NULL) *mechanism = item.NotificationMechanism;
    return rc;
}

ERRCODE ItemDisplayPrefSetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_DisplayPref *prefs)
{
    if (prefs == NULL) return OVI_E_BADARG;
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (rc != 0) return rc;
    item.DisplayPrefs = *prefs;
    return ItemUpdateById(ba, &item);
}

ERRCODE ItemDisplayPrefGetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_DisplayPref *prefs)
{
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (rc == 0 && prefs != NULL) *prefs = item.DisplayPrefs;
    return rc;
}

ERRCODE ItemClassGetByItemId(BaseAccess *ba, const OVIAPI_xItemId *id, U16 *type)
{
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (rc == 0 && type != NULL) *type = item.Type;
    return rc;
}

ERRCODE ItemIsAccessible(BaseAccess *ba, const OVIAPI_xItemId *id, U8 *accessible)
{
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (accessible != NULL) *accessible = rc == 0 ? 1 : 0;
    return rc;
}

/* ---- fixed answers ---- */
ERRCODE ItemAdd(BaseAccess *, ...) { return 21; }
ERRCODE ItemFreeGet(BaseAccess *, ...) { return 30; }
ERRCODE ItemGetDatabaseInfo(BaseAccess *, ...) { return 18; }
ERRCODE ItemCanModifyEvent(BaseAccess *, ...) { return 42; }
ERRCODE ItemCanReadEvent(BaseAccess *, ...) { return 43; }

ERRCODE ItemTypeGetTotal(BaseAccess *, U32 unused, U16 *first, U16 *second)
{
    (void)unused;
    if (first != NULL) *first = 10;
    if (second != NULL) *second = 10;
    return 0;
}
