/* Synchronisation keys: conversions to and from shell ids, and the server
** calls that map keys to items. */
#include "apiint.h"
#include "apisynch.h"

static bool has_nul(const char *p, size_t n) { return memchr(p, '\0', n) != NULL; }

ERRCODE SynchKeyFromShellId(OVIAPI_SynchKey *key, const OVIAPI_ShellId *shell)
{
    if (key == NULL || shell == NULL) return 1;
    if (!has_nul(shell->NodeId, sizeof shell->NodeId) || !has_nul(shell->MailId, sizeof shell->MailId)) return 1;
    char work[OVI_SYNCH_NODE + 1];
    memset(work, OVI_SYNCH_PAD, OVI_SYNCH_NODE);
    work[OVI_SYNCH_NODE] = '\0';
    memcpy(work, shell->NodeId, strlen(shell->NodeId));
    memset(key->str, 0, sizeof key->str);
    memcpy(key->str, work, OVI_SYNCH_NODE);
    memcpy(key->str + OVI_SYNCH_NODE, shell->MailId, strlen(shell->MailId));
    return 0;
}

ERRCODE ShellIdFromSynchKey(OVIAPI_ShellId *shell, const OVIAPI_SynchKey *key)
{
    if (shell == NULL || key == NULL) return 1;
    if (!has_nul(key->str, sizeof key->str)) return 1;
    const char *s = key->str;
    size_t len = strlen(s);
    const char *pad = (const char *)memchr(s, OVI_SYNCH_PAD, len);
    size_t nodeLen, mailStart;
    if (pad != NULL) {
        nodeLen = (size_t)(pad - s);
        mailStart = nodeLen;
        while (mailStart < len && s[mailStart] == OVI_SYNCH_PAD) mailStart++;
    } else {
        nodeLen = len < OVI_SYNCH_NODE ? len : OVI_SYNCH_NODE;
        mailStart = nodeLen;
    }
    size_t mailLen = len - mailStart;
    /* parts that cannot be held by the 17-byte fields */
    if (nodeLen >= sizeof shell->NodeId || mailLen >= sizeof shell->MailId) return 1;
    memset(shell, 0, sizeof *shell);
    memcpy(shell->NodeId, s, nodeLen);
    memcpy(shell->MailId, s + mailStart, mailLen);
    return 0;
}

/* One request of mode, optional id, optional key, optional item and
** optional value; the reply's record of outStruct into out. */
struct SynchReq {
    U32 code;
    const OVIAPI_xItemId *id;
    const OVIAPI_SynchKey *key;
    const OVIAPI_Item *item;
    const U32 *value;
    U32 outStruct;
    void *out;
    const char *putText;
    const char *getText;
};

static ERRCODE synch_call(TrHandle *trh, U32 mode, const SynchReq &r)
{
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(r.code);
    /* absent items go as empty arrays, which put nothing on the wire */
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_ARRAY, r.id != NULL ? 1u : 0u,
                                  OVI_SID_XITEMID, r.id, TR_ITEM_ARRAY, r.key != NULL ? 1u : 0u, OVI_SID_SYNCHKEY,
                                  r.key, TR_ITEM_ARRAY, r.item != NULL ? 1u : 0u, OVI_SID_ITEM, r.item,
                                  TR_ITEM_ARRAY, r.value != NULL ? 1u : 0u, SID_LONG, r.value, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, r.putText);
        return rc;
    }
    U32 result = 0;
    if (r.outStruct != 0)
        rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, r.outStruct, r.out, TR_ITEM_END),
                             result);
    else
        rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, r.getText);
        return rc;
    }
    return result;
}

ERRCODE do_SynchKeyForxItemIdGet(TrHandle *trh, U32 mode, const OVIAPI_xItemId *id, OVIAPI_SynchKey *key)
{
    OVIAPI_SynchKey got;
    memset(&got, 0, sizeof got);
    SynchReq r = {385, id, NULL, NULL, NULL, OVI_SID_SYNCHKEY, &got, "SyncKeyForxItemIdGet: PutTrRequesVarg(...)",
                  "SynchKeyforItemGet: GetTrResponseVarg(...)"};
    ERRCODE rc = synch_call(trh, mode, r);
    if (rc == 0 && key != NULL) *key = got;
    return rc;
}

ERRCODE SynchKeyForxItemIdGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, OVIAPI_SynchKey *key)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_SynchKeyForxItemIdGet(ba->trh, mode, id, key);
}

ERRCODE SynchKeyForxItemIdAdd(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const OVIAPI_SynchKey *key)
{
    if (ba == NULL) return API_E_NULLBA;
    if (key == NULL) return OVI_E_BADARG;
    SynchReq r = {386, id, key, NULL, NULL, 0, NULL, "SynchKeyForxItemIdAdd: PutTrRequesVarg(...)",
                  "SynchKeyForxItemIdAdd: GetTrResponseVarg(...)"};
    return synch_call(ba->trh, mode, r);
}

ERRCODE SynchKeyForxItemIdMod(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const OVIAPI_SynchKey *key)
{
    if (ba == NULL) return API_E_NULLBA;
    if (key == NULL) return OVI_E_BADARG;
    SynchReq r = {387, id, key, NULL, NULL, 0, NULL, "SynchKeyForxItemIdMod: PutTrRequesVarg(...)",
                  "SynchKeyForxItemIdMod: GetTrResponseVarg(...)"};
    return synch_call(ba->trh, mode, r);
}

ERRCODE SynchKeyForxItemIdDel(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id)
{
    if (ba == NULL) return API_E_NULLBA;
    SynchReq r = {388, id, NULL, NULL, NULL, 0, NULL, "SynchKeyForxItemIdDel: PutTrRequesVarg(...)",
                  "SynchKeyForxItemIdDel: GetTrResponseVarg(...)"};
    return synch_call(ba->trh, mode, r);
}

ERRCODE do_XItemIdForSynchKeyGet(TrHandle *trh, U32 mode, const OVIAPI_SynchKey *key, OVIAPI_xItemId *item)
{
    if (key == NULL) return OVI_E_BADARG;
    OVIAPI_xItemId got = {0, 0};
    SynchReq r = {389, NULL, key, NULL, NULL, OVI_SID_XITEMID, &got,
                  "do_XItemIdForSynchKeyGet: PutTrRequesVarg(...)", "do_XItemIdForSynchKeyGet: GetTrResponseVarg(...)"};
    ERRCODE rc = synch_call(trh, mode, r);
    if (rc == 0 && item != NULL) *item = got;
    return rc;
}

ERRCODE XItemIdForSynchKeyGet(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, OVIAPI_xItemId *item)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_XItemIdForSynchKeyGet(ba->trh, mode, key, item);
}

ERRCODE SynchronizeItemGet(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, OVIAPI_Item *out, U32 value)
{
    if (ba == NULL) return API_E_NULLBA;
    if (key == NULL) return OVI_E_BADARG;
    OVIAPI_Item got;
    memset(&got, 0, sizeof got);
    SynchReq r = {390, NULL, key, NULL, &value, OVI_SID_ITEM, &got, "SynchronizeItemGet: PutTrRequesVarg(...)",
                  "SynchronizeItemGet: GetTrResponseVarg(...)"};
    ERRCODE rc = synch_call(ba->trh, mode, r);
    if (rc == 0 && out != NULL) *out = got;
    return rc;
}

ERRCODE SynchronizeItemAdd(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, U32 value)
{
    if (ba == NULL) return API_E_NULLBA;
    if (key == NULL) return OVI_E_BADARG;
    SynchReq r = {391, NULL, key, NULL, &value, 0, NULL, "SynchronizeItemAdd: PutTrRequesVarg(...)",
                  "SynchronizeItemAdd: GetTrResponseVarg(...)"};
    return synch_call(ba->trh, mode, r);
}

ERRCODE SynchronizeItemMod(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, const OVIAPI_Item *item,
                           U32 value)
{
    if (ba == NULL) return API_E_NULLBA;
    if (key == NULL || item == NULL) return OVI_E_BADARG;
    SynchReq r = {392, NULL, key, item, &value, 0, NULL, "SynchronizeItemMod: PutTrRequesVarg(...)",
                  "SynchronizeItemMod: GetTrResponseVarg(...)"};
    return synch_call(ba->trh, mode, r);
}

ERRCODE SynchronizeItemDel(BaseAccess *ba, U32 mode, const OVIAPI_SynchKey *key, U32 value)
{
    if (ba == NULL) return API_E_NULLBA;
    if (key == NULL) return OVI_E_BADARG;
    SynchReq r = {393, NULL, key, NULL, &value, 0, NULL, "SynchronizeItemDel: PutTrRequesVarg(...)",
                  "SynchronizeItemDel: GetTrResponseVarg(...)"};
    return synch_call(ba->trh, mode, r);
}
