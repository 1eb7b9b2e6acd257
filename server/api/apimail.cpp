/* Mail messages posted through the server, read back by request id, and
** the session id of the connection. */
#include "apidir.h"
#include "apiinfo.h"
#include "apiint.h"
#include "apiitem.h"
#include "apitz.h"

#include <stdlib.h>
#include <unistd.h>

#include <vector>

struct MailTexts {
    const char *putRequest, *putItems, *putId, *listNext, *putBody, *getResponse;
};

static ERRCODE mail_post(BaseAccess *ba, U32 mode, const char *header1, const char *header2,
                         const std::vector<OVIAPI_xItemId> &to, const char *body, U32 *pRequestId,
                         const MailTexts &t)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    if (body == NULL) body = "";
    U32 bodyLen = (U32)strlen(body);
    U16 count = (U16)to.size();
    U32 size = 0, part = 0;
    ERRCODE rc = 0;
    for (U32 id : {OVI_SID_MODE, SID_LONG, SID_SHORT}) {
        if ((rc = PackStructSizeGet(trh, id, &part)) != 0) return rc;
        size += part;
    }
    GetTrStringSiz(trh, header1, &part);
    size += part;
    GetTrStringSiz(trh, header2, &part);
    size += part;
    if ((rc = PackStructSizeGet(trh, OVI_SID_XITEMID, &part)) != 0) return rc;
    size += bodyLen + count * part;
    TrHeader h = ApiHeader(398);
    h.size = size;
    rc = PutTrRequest(trh, &h);
    if (rc != 0) {
        ApiLog(rc, t.putRequest);
        return rc;
    }
    rc = PutTrDataFVarg(trh, OVI_SID_MODE, &mode, SID_SHORT, &count, SID_LONG, &bodyLen, TR_ITEM_STRING, header1,
                        TR_ITEM_STRING, header2, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, t.putItems);
        return rc;
    }
    for (const OVIAPI_xItemId &id : to) {
        rc = PutTrDataF(trh, OVI_SID_XITEMID, &id);
        if (rc != 0) {
            ApiLog(rc, t.putId);
            return rc;
        }
    }
    if (bodyLen > 0) {
        U32 n = bodyLen;
        rc = PutTrData(trh, body, &n);
        if (rc != 0) {
            ApiLog(rc, t.putBody);
            return rc;
        }
    }
    U32 result = 0, requestId = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, 267u, &requestId, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, t.getResponse);
        return rc;
    }
    if (pRequestId != NULL && result == 0) *pRequestId = requestId;
    return result;
}

ERRCODE MailMessagePostOne(BaseAccess *ba, U32 mode, const char *header1, const char *header2,
                           const OVIAPI_xItemId *recipient, const char *body, U32 *pRequestId)
{
    static const MailTexts t = {"MailMessagePostOne: PutTrRequest", "MailMessagePostOne: PutTrRequestVarg",
                                "MailMessagePostOne: PutTrRequestVarg", "MailMessagePostOne: PutTrRequestVarg",
                                "MailMessagePostOne: PutTrData(message)", "MailMessagePostOne: GetTrResponseVarg"};
    std::vector<OVIAPI_xItemId> to;
    if (recipient != NULL) to.push_back(*recipient);
    return mail_post(ba, mode, header1, header2, to, body, pRequestId, t);
}

ERRCODE MailMessagePost(BaseAccess *ba, U32 mode, const char *header1, const char *header2, HLIST recipients,
                        const char *body, U32 *pRequestId)
{
    static const MailTexts t = {"MailMessagePost: PutTrRequest", "MailMessagePost: PutTrDataVarg",
                                "MailMessagePost: PutTrDataF( xItemId )", "MailMessagePost: MV_ListGetNext",
                                "MailMessagePostOne: PutTrData(message)", "MailMessagePost: GetTrResponseVarg"};
    std::vector<OVIAPI_xItemId> to;
    if (recipients != NULL) {
        OVIAPI_xItemId id;
        ERRCODE rc;
        for (rc = MV_ListGetFirst(recipients, &id, NULL); rc == 0; rc = MV_ListGetNext(recipients, &id, NULL))
            to.push_back(id);
        if (rc != MV_LIST_EEND) {
            ApiLog(rc, t.listNext);
            return rc;
        }
    }
    return mail_post(ba, mode, header1, header2, to, body, pRequestId, t);
}

/* Copies length bytes of the reply to fd. */
static ERRCODE copy_body(TrHandle *trh, U32 length, U32 area, int fd)
{
    if (area == 0) area = 32767;
    std::vector<char> buf(length < area ? (length > 0 ? length : 1) : area);
    while (length > 0) {
        U32 n = length < buf.size() ? length : (U32)buf.size();
        ERRCODE rc = GetTrData(trh, buf.data(), &n);
        if (rc != 0) {
            ApiLog(rc, "MailMessageByRequestIdGet: GetTrData(message)");
            return rc;
        }
        ssize_t w = write(fd, buf.data(), n);
        if (w < 0 || (U32)w != n) {
            ApiLog(API_E_SHORTWRITE, "MailMessageByRequestIdGet: write(message)");
            return API_E_SHORTWRITE;
        }
        length -= n;
    }
    return 0;
}

ERRCODE MailMessageByRequestIdGet(BaseAccess *ba, U32 mode, const U32 *requestId, HLIST *pList, char *header1,
                                  U16 size1, char *header2, U16 size2, int fd)
{
    if (pList != NULL) *pList = NULL;
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    HLIST ids = NULL, items = NULL;
    ERRCODE rc = MV_ListCreate(&ids, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) {
        ApiLog(rc, "MailMessageByRequestIdGet: MV_ListCreate(hTempList)");
        return rc;
    }
    rc = MV_ListCreate(&items, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Item), MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) {
        ApiLog(rc, "MailMessageByRequestIdGet: MV_ListCreate");
        MV_ListDestroy(&ids);
        return rc;
    }
    U32 result = 0;
    {
        ApiTidyGuard guard(trh);
        U32 reqId = requestId != NULL ? *requestId : 0;
        TrHeader h = ApiHeader(399);
        rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, 267u, &reqId, TR_ITEM_END);
        if (rc != 0) ApiLog(rc, "MailMessageByRequestIdGet: PutTrRequestVarg");
        U16 count = 0;
        U32 bodyLen = 0;
        if (rc == 0) {
            if (header1 != NULL && size1 > 0) header1[0] = '\0';
            if (header2 != NULL && size2 > 0) header2[0] = '\0';
            rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_SHORT, &count, SID_LONG,
                                                   &bodyLen, TR_ITEM_STRING, header1, (U32)size1, TR_ITEM_STRING,
                                                   header2, (U32)size2, TR_ITEM_END),
                                 result);
            if (rc != 0) ApiLog(rc, "MailMessageByRequestIdGet: GetTrResponseVarg");
        }
        for (U16 i = 0; rc == 0 && result == 0 && i < count; i++) {
            OVIAPI_xItemId id;
            rc = GetTrDataF(trh, OVI_SID_XITEMID, &id);
            if (rc != 0) {
                ApiLog(rc, "MailMessageByRequestIdGet: GetTrDataF(xItemId)");
                break;
            }
            rc = MV_ListAddLast(ids, &id, NULL);
            if (rc != 0) ApiLog(rc, "MailMessageByRequestIdGet: MV_ListAddTo(hTempList)");
        }
        if (rc == 0 && result == 0) rc = copy_body(trh, bodyLen, ba->FileIoAreaSize, fd);
    }
    if (rc == 0 && result == 0) {
        ERRCODE v = CurrentVersionAtLeastExt(ba, 0, OVI_COMP_SERVERAPI, "A.02.60");
        bool directory = v == 0;
        if (v != 0 && v != API_E_OLDSERVER) {
            rc = v;
            ApiLog(rc, "MailMessageByRequestIdGet: CurrentVersionAtLeastExt");
        }
        OVIAPI_xItemId id;
        OVIAPI_Item *item = (OVIAPI_Item *)calloc(1, sizeof *item);
        if (item == NULL && rc == 0) rc = API_E_NOMEM;
        for (ERRCODE e = rc == 0 ? MV_ListGetFirst(ids, &id, NULL) : 1; e == 0 && rc == 0;
             e = MV_ListGetNext(ids, &id, NULL)) {
            rc = directory ? ol_ItemGetById(ba, 0x80000000u, id, item) : ItemGetById(ba, &id, item);
            if (rc != 0) {
                ApiLog(rc, directory ? "MailMessageByRequestIdGet: ol_ItemGetById(xItemId)"
                                     : "MailMessageByRequestIdGet: ItemGetById(xItemId)");
                break;
            }
            rc = MV_ListAddLast(items, &id, item);
            if (rc != 0) ApiLog(rc, "MailMessageByRequestIdGet: MV_ListAddTo(hList)");
        }
        free(item);
    }
    MV_ListDestroy(&ids);
    if (rc != 0 || result != 0) {
        MV_ListDestroy(&items);
        return rc != 0 ? rc : result;
    }
    if (pList != NULL) *pList = items;
    else MV_ListDestroy(&items);
    return 0;
}

ERRCODE do_SessionIdGet(TrHandle *trh, U32 mode, U32 *pSessionId)
{
    if (pSessionId != NULL) *pSessionId = 0;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(483);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_SessionIdGet: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, sid = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &sid, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "do_SessionIdGet: GetTrResponseVarg");
        return rc;
    }
    if (pSessionId != NULL) *pSessionId = sid;
    return result;
}

ERRCODE SessionIdGet(BaseAccess *ba, U32 mode, U32 *pSessionId)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_SessionIdGet(ba->trh, mode, pSessionId);
}
