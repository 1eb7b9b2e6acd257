/* The user's own account: password calls against the hashes of the
** passwd file, the sessions of the server, and the echo service.
** A password is checked or changed only for the signed-in user's own
** item; the server has no system operator, so no call works without the
** old password. A wrong old password is refused as not allowed (78345), a
** new one of fewer than 4 or more than 15 characters as unacceptable
** (78346). */
#include "cscall.h"

#include "apiitem.h"
#include "lstcreate.h"

#include <unistd.h>

namespace {

const U32 kFlag = 286u;
const U32 kMaxEcho = 1024u * 1024u;

CsUser *own_user(Call &k, const OVIAPI_xItemId &id)
{
    if (id.NodeId != k.srv->node || id.ItemId != k.c->user) return nullptr;
    for (CsUser &u : k.srv->users)
        if (u.item == id.ItemId) return &u;
    return nullptr;
}

void wipe(char *text, size_t size) { memset(text, 0, size); }

/* A new hash for the user, kept in the passwd file and, for the store's
** owner, in the store; the item's PassWordRequired follows. */
ERRCODE set_password(Call &k, CsUser &u, const char *password, bool required)
{
    std::string hash;
    ERRCODE rc = CsHashPassword(password, hash);
    if (rc != 0) return rc;
    std::string old = u.hash;
    u.hash = hash;
    if ((rc = CsWriteUsers(k.srv->dir, k.srv->users)) != 0) {
        u.hash = old;
        return rc;
    }
    OVIAPI_xItemId owner = {0, 0};
    char host[256];
    BaseAccess *ba = session(k);
    if (LST_OwnerGet(ba, &owner, host, sizeof host) == 0 && owner.ItemId == u.item) LST_OwnerPasswordSet(ba, password);
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    OVIAPI_xItemId id = {u.item, k.srv->node};
    if (ItemGetById(ba, &id, &item) == 0 && item.PassWordRequired != (required ? 1 : 0)) {
        item.PassWordRequired = required ? 1 : 0;
        memset(item.PassWord, 0, sizeof item.PassWord);
        ItemUpdateById(ba, &item);
    }
    return 0;
}

}  // namespace

void CsPasswordChange(Call &k)
{
    U32 mode = 0;
    OVIAPI_xItemId id = {0, 0};
    char oldText[256] = {0}, newText[256] = {0};
    bool ok = decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id, TR_ITEM_STRING, oldText, (U32)sizeof oldText,
                     TR_ITEM_STRING, newText, (U32)sizeof newText);
    CsUser *u = ok ? own_user(k, id) : nullptr;
    ERRCODE rc = !ok ? OVI_E_BADARG : u == nullptr ? OVI_E_NOTALLOWED : 0;
    /* the client tells a wrong old password (78345) from a new one refused
    ** (78346) */
    if (rc == 0 && !CsCheckPassword(*u, oldText)) rc = OVI_E_NOTALLOWED;
    const size_t length = strlen(newText);
    if (rc == 0 && (length < OVI_PSW_MIN_LENGTH || length > OVI_PSW_MAX_LENGTH)) rc = OVI_E_BADPASSWORD;
    if (rc == 0) rc = set_password(k, *u, newText, true);
    wipe(oldText, sizeof oldText);
    wipe(newText, sizeof newText);
    result_only(k, rc);
}

void CsPasswordValid(Call &k)
{
    U32 mode = 0;
    OVIAPI_xItemId id = {0, 0};
    char text[256] = {0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id, TR_ITEM_STRING, text, (U32)sizeof text))
        return result_only(k, OVI_E_BADARG);
    CsUser *u = own_user(k, id);
    U8 valid = u != nullptr && CsCheckPassword(*u, text) ? 1 : 0;
    wipe(text, sizeof text);
    if (u == nullptr) return result_only(k, OVI_E_NOTALLOWED);
    reply(k, 0, kFlag, &valid);
}

void CsPasswordRequired(Call &k)
{
    U32 mode = 0;
    OVIAPI_xItemId id = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id)) return result_only(k, OVI_E_BADARG);
    /* the sign-in asks it once the base is open, before signing in */
    if (!k.c->baseOpen) return result_only(k, OVI_E_NOBASE);
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    ERRCODE rc = ItemGetById(session(k), &id, &item);
    /* before sign-in an unknown item needs one, as a user does */
    if (rc != 0 && k.c->user == 0) item.PassWordRequired = 1, rc = 0;
    if (rc != 0) return result_only(k, rc);
    U8 required = item.PassWordRequired ? 1 : 0;
    reply(k, 0, kFlag, &required);
}

/* The password given, the user signs in from then on with the empty one. */
void CsPasswordNotRequired(Call &k)
{
    U32 mode = 0;
    OVIAPI_xItemId id = {0, 0};
    char text[256] = {0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id, TR_ITEM_STRING, text, (U32)sizeof text))
        return result_only(k, OVI_E_BADARG);
    CsUser *u = own_user(k, id);
    ERRCODE rc = u == nullptr || !CsCheckPassword(*u, text) ? OVI_E_NOTALLOWED : 0;
    wipe(text, sizeof text);
    if (rc == 0) rc = set_password(k, *u, "", false);
    result_only(k, rc);
}

/* Whether a system operator may change the password: never here. */
void CsPasswordSysop(Call &k)
{
    U32 mode = 0;
    OVIAPI_xItemId id = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id)) return result_only(k, OVI_E_BADARG);
    if (k.c->trh->datleft > 0) return result_only(k, OVI_E_NOTSUPPORTED);   /* the setting form */
    U8 allowed = 0;
    reply(k, 0, kFlag, &allowed);
}

void CsEcho(Call &k)
{
    std::vector<char> data;
    U32 n = k.c->trh->rw_mode == TR_RW_READ ? k.c->trh->datleft : 0;
    if (n > kMaxEcho || !decode_bytes(k, n, data)) {
        if (!finish_request(k)) return;
        TrHeader r = {TRCODE_ERROR, k.h.modifier, 0};
        if (PutTrResponse(k.c->trh, &r) != 0 && k.c->trh->error) k.keep = false;
        return;
    }
    if (!finish_request(k)) return;
    TrHeader r = {TRCODE_RESPONSE, k.h.modifier, n};
    if (PutTrResponse(k.c->trh, &r) != 0) {
        k.keep = false;
        return;
    }
    if (n > 0 && PutTrData(k.c->trh, data.data(), &n) != 0) k.keep = false;
}

void CsSessions(Call &k)
{
    U32 mode = 0;
    if (!decode(k, OVI_SID_MODE, &mode)) return result_only(k, OVI_E_BADARG);
    ReplyBuilder b;
    U32 n = 0;
    for (CsConn *c : k.srv->conns) n += c->user != 0;
    b.Add(kLong, &n, sizeof n);
    for (CsConn *c : k.srv->conns) {
        if (c->user == 0) continue;
        OVIAPI_SessionInfo info;
        memset(&info, 0, sizeof info);
        info.ProcessId = (U32)getpid();
        info.LoginFrom = c->protocol == TRN_AF_INET ? 0x7f000001u : 0;
        info.LoginTime = c->loginTime;
        info.IdleSince = c->idleSince;
        const CsUser *u = CsFindUser(k.srv, c->user);
        if (u != nullptr) snprintf(info.Alias, sizeof info.Alias, "%s", u->name.c_str());
        OVIAPI_xItemId id = {c->user, k.srv->node};
        ItemGetById(session(k), &id, &info.Item);
        memset(info.Item.PassWord, 0, sizeof info.Item.PassWord);
        b.Add(OVI_SID_SESSIONINFO, &info, sizeof info);
    }
    b.Send(k, 0);
}
