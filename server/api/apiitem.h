/* Item calls: the users and resources of the calendar.
**
** REQUESTS (items after the header; replies start with the result)
**   259 id by user name  129 length L, L raw bytes (NUL included), 259 mode
**                        (header size L + 6)         -> 258 (reply of 8 bytes)
**   260 allocate         261 type (header size 2)    -> 258 new id
**   261 read             258 id                      -> 256 item (result 0)
**   262 delete           258 item, 258 new owner, 259 reserved -> 130 x 3
**   263 write            256 item (header size 762)  -> -
**   286 password change  259, 258, text old, text new -> -
**   287 password valid   259, 258, text              -> 286 flag
**   288 password needed  259, 258                    -> 286 flag
**   289 no password      259, 258, text              -> -
**   290 sysop may change 259, 258 (-> 286 flag) or 259, 258, text, 286 flag
**   396 foreigner (loc.) 259, 258                    -> 258
**   397 foreigner (rem.) 259, 258, 256, 273          -> -
**   485 residue          259, 258                    -> -
**
** A password change without the old password is refused (78345) unless the
** signed-in user is the node's system operator (item 1); the text sent in
** place of the missing old password is the server profile's "oldpswfiller"
** of section "CLIENTLOGIN" (default "peu m'en chaut!"). */
#ifndef APIITEM_H
#define APIITEM_H

#include "apiframe.h"
#include "ovirecs.h"
#include "oviapi2.h"

#define OVI_SYSOP_ITEMID 1u
#define OVI_CWS_ITEMID   2u
#define OVI_PSW_FILLER_SECTION "CLIENTLOGIN"
#define OVI_PSW_FILLER_KEY     "oldpswfiller"
#define OVI_PSW_FILLER_DEFAULT "peu m'en chaut!"
/* A new password the stand-in server takes: 4 to 15 characters. */
#define OVI_PSW_MIN_LENGTH 4u
#define OVI_PSW_MAX_LENGTH 15u

/* ---- identity, from the session alone ----
** (ItemIdxGetCurrent, the signed-in user's id, is the record code's,
** oviapi2.h, answered through the session services.) */
ERRCODE NodeIdGetCurrent(BaseAccess *ba, U16 *out);
ERRCODE ItemIdxGetSysop(BaseAccess *ba, OVIAPI_xItemId *out);
ERRCODE ItemIdxGetCWS(BaseAccess *ba, OVIAPI_xItemId *out);
ERRCODE ItemIdxIsForeign(BaseAccess *ba, const OVIAPI_xItemId *id, U8 *result);
ERRCODE ItemIdxIsRemote(BaseAccess *ba, const OVIAPI_xItemId *id, U8 *result);
ERRCODE ItemIdxIsLocal(BaseAccess *ba, const OVIAPI_xItemId *id, U8 *result);

/* ---- server calls ---- */
ERRCODE ItemGetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_Item *out);
ERRCODE ItemUpdateById(BaseAccess *ba, const OVIAPI_Item *item);
ERRCODE ItemAllocate(BaseAccess *ba, U16 type, OVIAPI_xItemId *newId);
ERRCODE ItemDelete(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xItemId *newOwner, U32 reserved,
                   U32 *count1, U32 *count2, U32 *count3);
ERRCODE ForeignerDeleteByIdLoc(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, OVIAPI_xItemId *out);
ERRCODE ForeignerDeleteByIdRem(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const OVIAPI_Item *item,
                               U32 word);
ERRCODE ItemResidueDeleteById(BaseAccess *ba, U32 mode, OVIAPI_xItemId id);
ERRCODE ItemPassWordRequired(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, U8 *required);
ERRCODE ItemPassWordSetNotRequired(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *password);
ERRCODE ItemPassWordChange(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *oldPassword,
                           const char *newPassword);
ERRCODE ItemPassWordValid(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *password, U8 *valid);
ERRCODE ItemPassWordChgSysopCanGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, U8 *allowed);
ERRCODE ItemPassWordChgSysopCanSet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *password,
                                   U8 allowed);
ERRCODE ItemPassWordSet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *id, const char *newPassword);
ERRCODE ItemIdByUserNameGet(BaseAccess *ba, const char *userName, OVIAPI_xItemId *out, U32 mode);

/* ---- built on the others ---- */
ERRCODE ItemUpdateNewById(BaseAccess *ba, OVIAPI_Item *item);
ERRCODE ItemRefreshSetById(BaseAccess *ba, const OVIAPI_xItemId *id, U16 frequency, U16 state);
ERRCODE ItemRefreshGetById(BaseAccess *ba, const OVIAPI_xItemId *id, U16 *frequency, U16 *state);
ERRCODE ItemNotifyMechSetById(BaseAccess *ba, const OVIAPI_xItemId *id, U32 *mechanism);
ERRCODE ItemNotifyMechGetById(BaseAccess *ba, const OVIAPI_xItemId *id, U32 *mechanism);
ERRCODE ItemDisplayPrefSetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_DisplayPref *prefs);
ERRCODE ItemDisplayPrefGetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_DisplayPref *prefs);
ERRCODE ItemClassGetByItemId(BaseAccess *ba, const OVIAPI_xItemId *id, U16 *type);
ERRCODE ItemIsAccessible(BaseAccess *ba, const OVIAPI_xItemId *id, U8 *accessible);

/* Display names: 0 name, 1 node-item in hex, 2 name with units,
** 3 name appended, 4 name with " (R)" for a remote item. */
ERRCODE ItemNameFormat(BaseAccess *ba, const OVIAPI_xItemId *id, char *buffer, U16 size, U32 format);
ERRCODE ItemNameFormatFromItemRec(BaseAccess *ba, const OVIAPI_Item *item, char *buffer, U16 size, U32 format);

/* ---- fixed answers ---- */
ERRCODE ItemAdd(BaseAccess *ba, ...);
ERRCODE ItemFreeGet(BaseAccess *ba, ...);
ERRCODE ItemGetDatabaseInfo(BaseAccess *ba, ...);
ERRCODE ItemCanModifyEvent(BaseAccess *ba, ...);
ERRCODE ItemCanReadEvent(BaseAccess *ba, ...);
ERRCODE ItemTypeGetTotal(BaseAccess *ba, U32 unused, U16 *first, U16 *second);

#endif
