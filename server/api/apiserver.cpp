/* The server's host name, connection details, echo and open sessions. */
#include "apiinfo.h"
#include "apiint.h"

#include <stdlib.h>

#define LOCAL_HOST_TEXT "Local Storage"

ERRCODE HostNameServerGet(BaseAccess *ba, char *buffer, U16 size)
{
    if (buffer != NULL && size > 0) buffer[0] = '\0';
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        if (buffer == NULL || size < sizeof LOCAL_HOST_TEXT) return API_E_BUFSMALL;
        strcpy(buffer, LOCAL_HOST_TEXT);
        return 0;
    }
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(324);
    ERRCODE rc = PutTrRequestVarg(trh, &h, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "HostNameServerGet: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = ApiReplyFailure(
        GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_STRING, buffer, (U32)size, TR_ITEM_END), result);
    if (rc != 0) ApiLog(rc, "HostNameServerGet: GetTrResponseVarg");
    if ((rc != 0 || result != 0) && buffer != NULL && size > 0) buffer[0] = '\0';
    return rc != 0 ? rc : result;
}

ERRCODE InfosConnectGetCurrent(BaseAccess *ba, char *host, U16 hostSize, char *service,
                               U16 serviceSize, char *nodeName, U16 nodeNameSize,
                               char *remoteHost, U16 remoteHostSize)
{
    if (ba == NULL) return 0;
    ApiCopy(host, ba->Host, hostSize);
    ApiCopy(service, ba->Service, serviceSize);
    ApiCopy(nodeName, ba->NodeName, nodeNameSize);
    if (remoteHost != NULL) {
        HostNameServerGet(ba, ba->RemoteHost, (U16)sizeof ba->RemoteHost);
        ApiCopy(remoteHost, ba->RemoteHost, remoteHostSize);
    }
    return 0;
}

ERRCODE ServiceEcho(BaseAccess *ba, const void *in, void *out, U32 length)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NEEDSERVER;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(325);
    h.size = length;
    ERRCODE rc = PutTrRequest(trh, &h);
    if (rc == 0 && length > 0) {
        U32 n = length;
        rc = PutTrData(trh, in, &n);
    }
    if (rc != 0) {
        ApiLog(rc, "Service Echo: PutTrData()");
        AbortTr(trh);
        return rc;
    }
    rc = GetTrResponse(trh, &h);
    if (rc != 0) {
        ApiLog(rc, "Service Echo : GetTrResponse");
        AbortTr(trh);
        return rc;
    }
    ERRCODE result = h.size != length ? API_E_ECHOSIZE : 0;
    U32 n = h.size < length ? h.size : length;
    if (n > 0) {
        rc = GetTrData(trh, out, &n);
        if (rc != 0) {
            ApiLog(rc, "Service Echo : GetTrData(OutMem)");
            AbortTr(trh);
            return rc;
        }
    }
    return result;
}

ERRCODE SessionsInfoGet(BaseAccess *ba, U32 mode, HLIST *pList, U32 *pCount)
{
    if (pList != NULL) *pList = NULL;
    if (pCount != NULL) *pCount = 0;
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(333);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "SessionsInfoGet: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, count = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &count, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "SessionsInfoGet: GetTrResponseVarg");
        return rc;
    }
    if (result != 0) return result;
    HLIST list = NULL;
    rc = MV_ListCreate(&list, sizeof(OVIAPI_SessionInfo), 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) {
        ApiLog(rc, "SessionsInfoGet: MV_ListCreate");
        return rc;
    }
    OVIAPI_SessionInfo *info = (OVIAPI_SessionInfo *)calloc(1, sizeof *info);
    if (info == NULL) rc = API_E_NOMEM;
    for (U32 i = 0; rc == 0 && i < count; i++) {
        rc = GetTrDataF(trh, OVI_SID_SESSIONINFO, info);
        if (rc != 0) {
            ApiLog(rc, "SessionsInfoGet: GetTrDataF");
            break;
        }
        rc = MV_ListAddLast(list, info, NULL);
        if (rc != 0) ApiLog(rc, "SessionsInfoGet: MV_ListAddLast");
    }
    free(info);
    if (rc != 0) {
        if (MV_ListDestroy(&list) != 0) ApiLog(rc, "SessionsInfoGet: MV_ListDestroy");
        return rc;
    }
    if (pList != NULL) *pList = list;
    else MV_ListDestroy(&list);
    if (pCount != NULL) *pCount = count;
    return result;
}
