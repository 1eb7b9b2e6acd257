/* Password calls of items. Off line only the store's owner has a password,
** kept by the local store as a salted hash: the calls check the given
** password against it and replace it; no item record holds a password. */
#include "apiinfo.h"
#include "apiint.h"
#include "apiitem.h"
#include "apilocal.h"

#include "morvane/mem.h"

#define PSW_FILLER_SIZE 16u

/* Off line only the store's owner has a password, kept as a hash: the
** given one must be exactly it (an owner without password: the empty one). */
static ERRCODE local_password_check(BaseAccess *ba, const OVIAPI_xItemId *id, const char *password,
                                    OVIAPI_Item *item)
{
    OVIAPI_xItemId owner = {0, 0};
    ERRCODE rc = ApiLstOwnerGet(ba, &owner);
    if (rc != 0) return rc;
    if (id == NULL || id->ItemId != owner.ItemId || id->NodeId != owner.NodeId) return OVI_E_NOTSUPPORTED;
    rc = ApiLstItemGetById(ba, id, item);
    if (rc != 0) return rc;
    if (password == NULL) password = "";
    if (!item->PassWordRequired) return password[0] == '\0' ? 0 : OVI_E_NOTALLOWED;
    rc = ApiLstSchedBaseOpenForItem(ba, id, password, 0);
    return rc == 0 ? 0 : OVI_E_NOTALLOWED;
}

/* A request of mode, item id and further items; the reply's flag (286)
** when flag is given. */
static ERRCODE psw_request(BaseAccess *ba, U32 code, U32 mode, const OVIAPI_xItemId *id, const char *text1,
                           bool withText1, const char *text2, bool withText2, const U8 *sendFlag, U8 *flag,
                           const char *who)
{
    char text[96];
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    OVIAPI_xItemId key = id != NULL ? *id : OVIAPI_xItemId{0, 0};
    U8 f = sendFlag != NULL ? *sendFlag : 0;
    TrHeader h = ApiHeader(code);
    ERRCODE rc;
    if (withText2)
        rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &key, TR_ITEM_STRING, text1,
                              TR_ITEM_STRING, text2, TR_ITEM_END);
    else if (withText1 && sendFlag != NULL)
        rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &key, TR_ITEM_STRING, text1, 286u,
                              &f, TR_ITEM_END);
    else if (withText1)
        rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &key, TR_ITEM_STRING, text1,
                              TR_ITEM_END);
    else
        rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &key, TR_ITEM_END);
    if (rc != 0) {
        snprintf(text, sizeof text, "%s: PutTrRequestVarg", who);
        ApiLog(rc, text);
        return rc;
    }
    U32 result = 0;
    U8 got = 0;
    if (flag != NULL)
        rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, 286u, &got, TR_ITEM_END), result);
    else
        rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        snprintf(text, sizeof text, "%s: GetTrResponseVarg", who);
        ApiLog(rc, text);
        return rc;
    }
    if (flag != NULL && result == 0) *flag = got;
    return result;
}

ERRCODE ItemPassWordRequired(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, U8 *required)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) {
        OVIAPI_Item item;
        ERRCODE rc = ApiLstItemGetById(ba, id, &item);
        if (rc == 0 && required != NULL) *required = item.PassWordRequired;
        return rc;
    }
    return psw_request(ba, 288, mode, id, NULL, false, NULL, false, NULL, required, "ItemPassWordRequired");
}

ERRCODE ItemPassWordSetNotRequired(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *password)
{
    if (ba == NULL) {
        ApiLog(API_E_NULLBA, "ItemPassWordSetNotRequired: NULL baPTR");
        return API_E_NULLBA;
    }
    if (password == NULL) password = "";
    if (ba->UseLst) {
        OVIAPI_Item item;
        ERRCODE rc = local_password_check(ba, id, password, &item);
        if (rc != 0) return rc;
        item.PassWordRequired = 0;
        item.PassWord[0] = '\0';
        return ApiLstItemAddOrUpdate(ba, 1, &item);
    }
    return psw_request(ba, 289, mode, id, password, true, NULL, false, NULL, NULL, "ItemPassWordSetNotRequired");
}

/* The signed-in user is the system operator of the session's node. */
static bool signed_in_as_sysop(const BaseAccess *ba)
{
    return ba->CurrentItemId == OVI_SYSOP_ITEMID && ba->CurrentNodeId != 0;
}

ERRCODE ItemPassWordChange(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *oldPassword,
                           const char *newPassword)
{
    if (newPassword == NULL) return ItemPassWordSetNotRequired(ba, mode, id, oldPassword);
    if (ba == NULL) return API_E_NULLBA;
    if (oldPassword == NULL && !signed_in_as_sysop(ba)) return OVI_E_NOTALLOWED;
    if (ba->UseLst) {
        /* the new password becomes the owner's hash; the item keeps none */
        OVIAPI_Item item;
        ERRCODE rc = local_password_check(ba, id, oldPassword, &item);
        if (rc != 0) return rc;
        item.PassWordRequired = 1;
        MV_MemStrnCopy(item.PassWord, newPassword, sizeof item.PassWord);
        rc = ApiLstItemAddOrUpdate(ba, 1, &item);
        memset(item.PassWord, 0, sizeof item.PassWord);
        return rc;
    }
    char filler[PSW_FILLER_SIZE];
    if (oldPassword == NULL) {
        ERRCODE rc = Server_GetProfileStr(ba, 0, OVI_SERVER_PROFILE, OVI_PSW_FILLER_SECTION, OVI_PSW_FILLER_KEY,
                                          filler, sizeof filler, OVI_PSW_FILLER_DEFAULT);
        if (rc != 0 && !ApiIsServerResult(rc) && BadProfErr(rc)) return rc;
        if (rc != 0 || filler[0] == '\0') ApiCopy(filler, OVI_PSW_FILLER_DEFAULT, sizeof filler);
        oldPassword = filler;
    }
    return psw_request(ba, 286, mode, id, oldPassword, true, newPassword, true, NULL, NULL, "ItemPassWordChange");
}

ERRCODE ItemPassWordSet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *newPassword)
{
    ERRCODE rc = ItemPassWordChange(ba, mode, id, NULL, newPassword);
    return rc == OVI_E_BADPASSWORD ? API_E_PSWSET : rc;
}

ERRCODE ItemPassWordValid(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *password, U8 *valid)
{
    if (ba == NULL) return API_E_NULLBA;
    return psw_request(ba, 287, mode, id, password != NULL ? password : "", true, NULL, false, NULL, valid,
                       "ItemPassWordValid");
}

ERRCODE ItemPassWordChgSysopCanGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, U8 *allowed)
{
    if (ba == NULL) return API_E_NULLBA;
    return psw_request(ba, 290, mode, id, NULL, false, NULL, false, NULL, allowed, "ItemPassWordChgSysopCanGet");
}

ERRCODE ItemPassWordChgSysopCanSet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *password,
                                   U8 allowed)
{
    if (ba == NULL) return API_E_NULLBA;
    U8 f = allowed != 0 ? 1 : 0;
    return psw_request(ba, 290, mode, id, password, true, NULL, false, &f, NULL, "ItemPassWordChgSysopCanSet");
}
