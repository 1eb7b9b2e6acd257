/* Calendar bases on an open session, signing in, and telling the server
** which client is connected. */
#include "apiinfo.h"
#include "apiint.h"
#include "apisession.h"
#include "apitz.h"
#include "apilocal.h"

#include <stdlib.h>

ERRCODE BaseOpen(BaseAccess *ba, U32 mode, U16 *pNodeId)
{
    if (ba == NULL) return API_E_NULLBA;
    U16 node = pNodeId != NULL ? *pNodeId : 0;
    if (ba->UseLst) {
        OVIAPI_xItemId owner = {0, 0};
        ERRCODE rc = ApiLstOwnerGet(ba, &owner);
        if (rc != 0) {
            ApiLog(rc, "BaseOpen: LST_OwnerGet");
            return rc;
        }
        if (owner.NodeId != node) return OVI_E_NOTOWNERNODE;
        ba->open = 1;
        ba->CurrentNodeId = owner.NodeId;
        return 0;
    }
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(256);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "BaseOpen: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_NODEID, &node, TR_ITEM_END),
                         result);
    if (rc != 0) {
        ApiLog(rc, "BaseOpen: GetTrResponseVarg");
        return rc;
    }
    if (pNodeId != NULL) *pNodeId = node;
    if (result == 0) ba->CurrentNodeId = node;
    return result;
}

ERRCODE BaseClose(BaseAccess *ba, U32 w1, U32 w2)
{
    (void)w1;
    (void)w2;
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        ba->open = 0;
        return 0;
    }
    TrHandle *trh = ba->trh;
    if (trh == NULL) {
        ApiLog(API_E_NEEDSERVER, "");
        return API_E_NEEDSERVER;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(257);
    ERRCODE rc = PutTrRequest(trh, &h);
    if (rc != 0) {
        ApiLog(rc, "BaseClose: PutTrRequest");
        return rc;
    }
    if ((rc = GetTrResponse(trh, &h)) != 0) {
        ApiLog(rc, "BaseClose: GetTrResponse");
        return rc;
    }
    U32 result = 0;
    if ((rc = GetTrDataF(trh, SID_RESULT, &result)) != 0) {
        ApiLog(rc, "BaseClose: GetTrDataF");
        return rc;
    }
    return result;
}

ERRCODE VirginOnOpen(BaseAccess *ba, const U32 *pValue, U8 *pFlag)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    U32 value = pValue != NULL ? *pValue : 0;
    TrHeader h = ApiHeader(328);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &value, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "Virgin on open: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    U8 flag = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_BYTE, &flag, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "Virgin on open: GetTrResponseVarg");
        return rc;
    }
    if (pFlag != NULL && result == 0) *pFlag = flag;
    return result;
}

ERRCODE do_SchedBaseOpenForItem(TrHandle *trh, const OVIAPI_xItemId *item, const char *password, U32 flags)
{
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    char *scrambled = NULL;
    ERRCODE rc;
    if (flags & OVI_SIGNIN_SCRAMBLE) {
        rc = do_CurrentVersionAtLeastExt(trh, 0, OVI_COMP_SERVERAPI, "A.02.53");
        if (rc == API_E_OLDSERVER) {
            flags &= ~OVI_SIGNIN_SCRAMBLE;
        } else if (rc != 0) {
            ApiLog(rc, "do_SchedBaseOpenForItem: do_CurrentVersionAtLeastExt");
            return rc;
        } else {
            U32 sid = 0;
            rc = do_SessionIdGet(trh, 0, &sid);
            if (rc != 0) {
                ApiLog(rc, "do_SchedBaseOpenForItem: do_SessionIdGet");
                return rc;
            }
            rc = PassWordEnCrypt(&scrambled, password, sid);
            if (rc != 0) {
                ApiLog(rc, "do_SchedBaseOpenForItem: PassWordEnCrypt");
                return rc;
            }
        }
    }
    OVIAPI_xItemId id = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    const char *sent = (flags & OVI_SIGNIN_SCRAMBLE) ? scrambled : password;
    TrHeader h = ApiHeader(258);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_XITEMID, &id, TR_ITEM_STRING, sent, OVI_SID_MODE, &flags, TR_ITEM_END);
    if (scrambled != NULL) {
        memset(scrambled, 0, strlen(scrambled));
        free(scrambled);
    }
    if (rc != 0) {
        ApiLog(rc, "SchedBaseOpenForItem: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "SchedBaseOpenForItem: GetTrResponseVarg");
        return rc;
    }
    return result;
}

ERRCODE SchedBaseOpenForItem(BaseAccess *ba, const OVIAPI_xItemId *item, const char *password, U32 flags)
{
    if (ba == NULL) return API_E_NULLBA;
    ERRCODE rc = ba->UseLst ? ApiLstSchedBaseOpenForItem(ba, item, password, flags)
                            : do_SchedBaseOpenForItem(ba->trh, item, password, flags);
    if (rc == 0 && item != NULL) ba->CurrentItemId = item->ItemId;
    return rc;
}

ERRCODE ClientIdentifyToServer(BaseAccess *ba, U32 mode, const char *client, const char *build,
                               const char *further)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NEEDSERVER;
    ERRCODE rc = CurrentVersionAtLeast(ba, 0, OVI_COMP_SERVERAPI, "A.02.53");
    if (rc == API_E_OLDSERVER) return 0;
    if (rc != 0) {
        ApiLog(rc, "ClientIdentifyToServer: CurrentVersionAtLeast");
        return rc;
    }
    char api[OVI_VERSION_TEXT_MAX];
    rc = OviVersionGet(ba, 0, OVI_COMP_API, NULL, NULL, NULL, NULL, api);
    if (rc != 0) {
        ApiLog(rc, "ClientIdentifyToServer: OviVersionGet");
        return rc;
    }
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(472);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_STRING, client, TR_ITEM_STRING, build,
                          TR_ITEM_STRING, api, TR_ITEM_STRING, further, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "ClientIdentifyToServer: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "ClientIdentifyToServer: GetTrResponseVarg");
        return rc;
    }
    return result;
}

static U8 scramble_key(U32 sessionId, size_t i)
{
    return (U8)((sessionId >> (8 * (3 - i % 4))) ^ (U32)(i * 37u));
}

ERRCODE PassWordEnCrypt(char **ppOut, const char *password, U32 sessionId)
{
    static const char hex[] = "0123456789ABCDEF";
    if (ppOut == NULL) return OVI_E_BADARG;
    *ppOut = NULL;
    if (password == NULL) password = "";
    size_t n = strlen(password);
    char *out = (char *)malloc(2 * n + 1);
    if (out == NULL) return API_E_NOMEM;
    for (size_t i = 0; i < n; i++) {
        U8 c = (U8)password[i] ^ scramble_key(sessionId, i);
        out[2 * i] = hex[c >> 4];
        out[2 * i + 1] = hex[c & 15];
    }
    out[2 * n] = '\0';
    *ppOut = out;
    return 0;
}

static int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

ERRCODE PassWordDeCrypt(char **ppOut, const char *scrambled, U32 sessionId)
{
    if (ppOut == NULL) return OVI_E_BADARG;
    *ppOut = NULL;
    if (scrambled == NULL) scrambled = "";
    size_t len = strlen(scrambled);
    if (len % 2 != 0) return OVI_E_BADARG;
    char *out = (char *)malloc(len / 2 + 1);
    if (out == NULL) return API_E_NOMEM;
    for (size_t i = 0; i < len / 2; i++) {
        int hi = hex_value(scrambled[2 * i]), lo = hex_value(scrambled[2 * i + 1]);
        U8 c = hi < 0 || lo < 0 ? 0 : (U8)(((unsigned)hi << 4 | (unsigned)lo) ^ scramble_key(sessionId, i));
        if (c == 0) {
            free(out);
            return OVI_E_BADARG;
        }
        out[i] = (char)c;
    }
    out[len / 2] = '\0';
    *ppOut = out;
    return 0;
}
