/* Instance streams, request streams, access rights and designates. */
#include "apiselint.h"
#include "apistreamint.h"
#include "apirights.h"

#include "lstevwrite.h"
#include "oviapi34.h"

static OVIAPI_xInstanceId inst_key(const OVIAPI_xInstanceId *id)
{
    OVIAPI_xInstanceId key;
    memset(&key, 0, sizeof key);
    if (id != NULL) key = *id;
    return key;
}

/* ---- instance streams ---- */

ERRCODE EvInstCommentGet(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, char *buffer, U32 bufferSize,
                         U32 *length, OVI_STREAM_PROGRESS progress)
{
    (void)progress;
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstCommentGet(ba, mode, id, buffer, bufferSize, length);
    OVIAPI_xInstanceId key = inst_key(id);
    static const ApiStreamTexts kTexts = {"EvInstCommentGet: PutTrRequestVarg()", "EvInstCommentGet: GetTrResponse",
                                          "EvInstCommentGet: GetTrDataF(apicode)",
                                          "EvInstCommentGet: GetTrDataF(StreamSize)",
                                          "EvInstCommentGet: GetTrDataF(StreamSize)"};
    return ApiStreamTextRead(ba->trh, 280, mode, OVI_SID_XINSTANCEID, &key, buffer, bufferSize, length, &kTexts);
}

/* A size request answered with one 32-bit size. */
static ERRCODE size_request(TrHandle *trh, U32 code, U32 mode, const OVIAPI_xInstanceId *id, U32 *out, const char *who)
{
    char text[80];
    if (trh == TR_NULL) {
        snprintf(text, sizeof text, "%s: transaction handle NULL", who);
        ApiLog(API_E_NULLTRH, text);
        return API_E_NULLTRH;
    }
    OVIAPI_xInstanceId key = inst_key(id);
    ApiTidyGuard guard(trh);
    snprintf(text, sizeof text, "%s: PutTrRequestVarg", who);
    ERRCODE rc = ApiSend(trh, code, text, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &key);
    if (rc != 0) return rc;
    U32 result = 0, n = 0;
    snprintf(text, sizeof text, "%s: GetTrResponseVarg", who);
    rc = ApiReceive(trh, &result, text, SID_LONG, &n);
    if (rc != 0) return rc;
    if (out != NULL && result == 0) *out = n;
    return result;
}

ERRCODE do_EvInstCommentSizeGet(TrHandle *trh, U32 mode, const OVIAPI_xInstanceId *id, U32 *length)
{
    return size_request(trh, 308, mode, id, length, "do_EvInstCommentSizeGet");
}

ERRCODE EvInstCommentSizeGet(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, U32 *length)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstCommentSizeGet(ba, mode, id, length);
    return do_EvInstCommentSizeGet(ba->trh, mode, id, length);
}

ERRCODE do_EvInstAttachSizeGet(TrHandle *trh, U32 mode, const OVIAPI_xInstanceId *id, U32 *size)
{
    return size_request(trh, 309, mode, id, size, "do_EvInstAttachSizeGet");
}

ERRCODE EvInstAttachSizeGet(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, U32 *size)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_EvInstAttachSizeGet(ba->trh, mode, id, size);
}

ERRCODE EvInstCommentRemove(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_EvInstCommentRemove(ba, mode, id);
    OVIAPI_xInstanceId key = inst_key(id);
    return ApiResultCall(ba->trh, 282, "EvInstCommentRemove: PutTrRequestVarg()", "EvInstCommentRemove: GetTrDataF(apicode)",
                         OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &key);
}

ERRCODE EvInstAttachRemove(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xInstanceId key = inst_key(id);
    return ApiResultCall(ba->trh, 285, "EvInstInstAttachRemove: PutTrRequestVarg()",
                         "EvInstAttachRemove: GetTrResponseVarg(apicode)", OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &key);
}

ERRCODE EvInstAttachGet(BaseAccess *ba, U32 mode, const OVIAPI_xInstanceId *id, OVIAPI_File *description, U32 *size,
                        const char *path, int openFlags, int *systemError, OVI_STREAM_PROGRESS progress)
{
    OVIAPI_xInstanceId key = inst_key(id);
    return ApiStreamFileRead(ba, 283, mode, OVI_SID_XINSTANCEID, &key, description, size, path, openFlags, systemError,
                             progress, "EvInstAttachGet");
}

ERRCODE StreamByRequestIdGet(BaseAccess *ba, U32 mode, U32 requestId, char *buffer, U32 bufferSize, U32 *size)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 400, "StreamByRequestIdGet: PutTrRequestVarg()", OVI_SID_MODE, &mode, SID_REQUESTID,
                         &requestId);
    if (rc != 0) return rc;
    ApiReply rep(trh);
    U32 total = 0;
    if (!rep.Start("StreamByRequestIdGet: GetTrResponse", "StreamByRequestIdGet: GetTrDataF(apicode)")) return rep.rc;
    if (!rep.Part(SID_LONG, &total, "StreamByRequestIdGet: GetTrDataF(StreamSize)")) return rep.Outcome();
    if (size != NULL) *size = total;
    if (total <= bufferSize) {
        if (total > 0 && buffer != NULL) rep.Raw(buffer, total, "StreamByRequestIdGet: GetTrDataF(SizeOfBuff)");
        return rep.Outcome();
    }
    /* too long for the buffer: drained piece by piece so the connection
    ** carries the next request */
    U32 left = total;
    char scratch[256];
    char *piece = buffer != NULL && bufferSize > 0 ? buffer : scratch;
    U32 pieceSize = buffer != NULL && bufferSize > 0 ? bufferSize : (U32)sizeof scratch;
    while (left > 0 && rep.rc == 0 && !rep.ended) {
        U32 n = left < pieceSize ? left : pieceSize;
        if (!rep.Raw(piece, n, "StreamByRequestIdGet: GetTrDataF(SizeOfBuff)")) break;
        left -= n;
    }
    return rep.rc != 0 ? rep.rc : API_E_BUFSMALL;
}

/* ---- access rights ---- */

ERRCODE SecurityCreate(BaseAccess *ba, U32 mode, const OVIAPI_ItemSecurity *right)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_SecurityCreate(ba, mode, right);
    if (right == NULL) return OVI_E_BADARG;
    return ApiResultCall(ba->trh, 314, "SecurityCreate: PutTrRequestVarg()", "SecurityCreate: GetTrDataF(apicode)",
                         OVI_SID_MODE, &mode, OVI_SID_ITEMSECURITY, right);
}

ERRCODE SecurityUpdate(BaseAccess *ba, U32 mode, const OVIAPI_ItemSecurity *right)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_SecurityUpdate(ba, mode, right);
    if (right == NULL) return OVI_E_BADARG;
    return ApiResultCall(ba->trh, 316, "SecurityUpdate: PutTrRequestVarg()", "SecurityUpdate: GetTrDataF(apicode)",
                         OVI_SID_MODE, &mode, OVI_SID_ITEMSECURITY, right);
}

static OVIAPI_SecurityKey sec_key(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee, U32 type)
{
    OVIAPI_SecurityKey key;
    memset(&key, 0, sizeof key);
    if (grantor != NULL) key.xGrantor = *grantor;
    if (grantee != NULL) key.xGrantee = *grantee;
    key.Type = type;
    return key;
}

ERRCODE do_SecurityGet(TrHandle *trh, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee, U32 type,
                       OVIAPI_ItemSecurity *out)
{
    OVIAPI_SecurityKey key = sec_key(grantor, grantee, type);
    return ApiFetchCall(trh, 315, "do_SecurityGet: PutTrRequestVarg()", "do_SecurityGet: GetTrDataF(apicode)",
                        OVI_SID_ITEMSECURITY, ApiZeroed<OVIAPI_ItemSecurity>(), out, OVI_SID_MODE, &mode,
                        OVI_SID_SECURITYKEY, &key);
}

ERRCODE SecurityGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee, U32 type,
                    OVIAPI_ItemSecurity *out)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        OVIAPI_ItemSecurity scratch;
        return LST_SecurityGet(ba, mode, grantor, grantee, type, out != NULL ? out : &scratch);
    }
    return do_SecurityGet(ba->trh, mode, grantor, grantee, type, out);
}

ERRCODE do_SecurityDeleteByKey(TrHandle *trh, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                               U32 type)
{
    OVIAPI_SecurityKey key = sec_key(grantor, grantee, type);
    return ApiResultCall(trh, 317, "do_SecurityDeleteByKey: PutTrRequestVarg()", "do_SecurityDeleteByKey: GetTrDataF(apicode)",
                         OVI_SID_MODE, &mode, OVI_SID_SECURITYKEY, &key);
}

ERRCODE SecurityDeleteByKey(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                            U32 type)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_SecurityDeleteByKey(ba->trh, mode, grantor, grantee, type);
}

ERRCODE do_SecurityDeleted(TrHandle *trh, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                           U32 type)
{
    OVIAPI_SecurityKey key = sec_key(grantor, grantee, type);
    return ApiResultCall(trh, 377, "do_SecurityDeleted: PutTrRequestVarg()", "do_SecurityDeleted: GetTrDataF(apicode)",
                         OVI_SID_MODE, &mode, OVI_SID_SECURITYKEY, &key);
}

ERRCODE SecurityDeleted(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                        U32 type)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_SecurityDeleted(ba->trh, mode, grantor, grantee, type);
}

ERRCODE SecuritySetForGroup(BaseAccess *ba, U32 mode, const OVIAPI_ItemSecurity *right, const OVIAPI_xGroupId *group)
{
    if (ba == NULL) return API_E_NULLBA;
    if (right == NULL) return OVI_E_BADARG;
    OVIAPI_xGroupId g;
    GroupIdxSetNull(&g);
    if (group != NULL) g = *group;
    return ApiResultCall(ba->trh, 381, "SecuritySetForGroup: PutTrRequestVarg()", "SecuritySetForGroup: GetTrDataF(apicode)",
                         OVI_SID_MODE, &mode, OVI_SID_ITEMSECURITY, right, OVI_SID_XGROUPID, &g);
}

ERRCODE do_SecuritySelect(TrHandle *trh, U32 mode, U32 filterA, U32 filterB, const OVIAPI_xItemId *item, U32 *setId,
                          U32 *count)
{
    OVIAPI_xItemId who;
    ItemIdxSetNull(&who);
    if (item != NULL) who = *item;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 318, "SecuritySelect: error in PutTrRequesVarg(...)", OVI_SID_MODE, &mode, SID_LONG,
                         &filterA, SID_LONG, &filterB, OVI_SID_XITEMID, &who);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, "SecuritySelect: GetTrResponseVarg()", OVI_SID_SETID, &set, SID_LONG, &n);
    if (rc != 0) return rc;
    if (setId != NULL) *setId = set;
    if (count != NULL) *count = n;
    return result;
}

ERRCODE SecuritySelect(BaseAccess *ba, U32 mode, U32 filterA, U32 filterB, const OVIAPI_xItemId *item, U32 *setId,
                       U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_SecuritySelect(ba->trh, mode, filterA, filterB, item, setId, count);
}

ERRCODE do_SecurityEnum(TrHandle *trh, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *endFlag)
{
    if (list == NULL) return API_E_LISTCREATE;
    bool created = false;
    if (*list == NULL) {
        if (MV_ListCreate(list, sizeof(OVIAPI_SecurityKey), sizeof(OVIAPI_ItemSecurity), MV_LIST_PLAIN, NULL, NULL) != 0) {
            *list = NULL;
            ApiLog(API_E_LISTCREATE, "");
            return API_E_LISTCREATE;
        }
        created = true;
    } else {
        U32 idSize = 0, dataSize = 0;
        if (MV_ListGetIdSize(*list, &idSize) != 0) {
            ApiLog(79449, "SecurityEnum: GetListIdSize: Bad security List");
            return 79449;
        }
        if (idSize != sizeof(OVIAPI_SecurityKey)) {
            ApiLog(79447, "SecurityEnum: list id size Bad");
            return 79447;
        }
        if (MV_ListGetDataSize(*list, &dataSize) != 0) {
            ApiLog(79449, "SecurityEnum: GetListIdSize: Bad item security List");
            return 79449;
        }
        if (dataSize < sizeof(OVIAPI_ItemSecurity)) {
            ApiLog(79448, "SecurityEnum: list data size Bad");
            return 79448;
        }
    }
    ERRCODE out;
    {
        ApiTidyGuard guard(trh);
        out = ApiSend(trh, 319, "SecurityEnum: PutTrRequestVarg", OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode,
                      OVI_SID_SETID, &setId, SID_LONG, &maximum);
        if (out == 0) {
            ApiReply rep(trh);
            U32 n = 0;
            if (rep.Start("SecurityEnum: GetTrResponseVarg()", "SecurityEnum: GetTrResponseVarg()") &&
                rep.Part(SID_LONG, &n, "SecurityEnum: GetTrResponseVarg()")) {
                OVIAPI_ItemSecurity rec;
                for (U32 i = 0; i < n; i++) {
                    memset(&rec, 0, sizeof rec);
                    if (!rep.Part(OVI_SID_ITEMSECURITY, &rec, "SecurityEnum: GetTrDataF(security)")) break;
                    if (MV_ListAddTo(*list, &rec.Key, &rec) != 0) {
                        AbortTr(trh);
                        rep.Fail(API_E_LISTADD, "SecurityEnum: Cant add to list");
                        break;
                    }
                }
            }
            U8 e = 0;
            if (rep.Part(SID_BYTE, &e, "SecurityEnum: GetTrDataF(EndOfEnum)") && endFlag != NULL) *endFlag = e;
            out = rep.Outcome();
        }
    }
    if (out != 0 && created) {
        ApiDropCreated(list, true);
        if (endFlag != NULL) *endFlag = 1;
    }
    return out;
}

ERRCODE SecurityEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *endFlag)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_SecurityEnum(ba->trh, step, mode, setId, maximum, list, endFlag);
}

/* ---- designates and the lone calls ---- */

ERRCODE WorkAsDesignate(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *user)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xItemId who;
    ItemIdxSetNull(&who);
    if (user != NULL) who = *user;
    return ApiResultCall(ba->trh, 370, "WorkAsDesignate: PutTrRequestVarg", "WorkAsDesignate: GetTrResponseVarg",
                         OVI_SID_MODE, &mode, OVI_SID_XITEMID, &who);
}

ERRCODE WorkAsDesignateCancel(BaseAccess *ba)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xItemId me = {ba->CurrentItemId, ba->CurrentNodeId};
    return WorkAsDesignate(ba, 0, &me);
}

ERRCODE ItemAgendaGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *item, U32 from, U32 to)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_xItemId who;
    ItemIdxSetNull(&who);
    if (item != NULL) who = *item;
    return ApiResultCall(ba->trh, 371, "ItemAgendaGet: PutTrRequestVarg()", "ItemAgendaGet: GetTrDataF(apicode)",
                         OVI_SID_MODE, &mode, OVI_SID_XITEMID, &who, SID_TIME, &from, SID_TIME, &to);
}

ERRCODE MessageGet(BaseAccess *ba, const char *first, const char *second, char *reply, U16 replyMax)
{
    if (ba == NULL) return API_E_NULLBA;
    if (reply == NULL || replyMax == 0) return OVI_E_BADARG;
    reply[0] = '\0';
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(327);
    ERRCODE rc = PutTrRequestVarg(trh, &h, TR_ITEM_STRING, first, TR_ITEM_STRING, second, TR_ITEM_END);
    if (rc != 0) return rc;
    U32 result = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_STRING, reply, (U32)replyMax,
                                           TR_ITEM_END),
                         result);
    return rc != 0 ? rc : result;
}
