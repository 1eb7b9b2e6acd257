/* Local items (users and resources), groups and access rights: creating,
** deleting and selecting items, creating groups, reading rights, and the
** store's version answer.
**
** Item filter words of LST_ItemSelect (each bit a condition on the item):
**   0x1 node is the session's   0x2 another node, not foreign   0x20 foreign
**   node (60000..60015)   0x4 class 1   0x8 class 2   0x10 number below 256
**   0x80 number 1 or 2   0x100 below 256, not 1 or 2   0x40 has a class id
** An item passes the include word when it is 0 or one of its conditions
** holds, the exclude word when it is 0 or none holds. */
#ifndef OVIAPI34_H
#define OVIAPI34_H

#include "lststore.h"
#include "oviapi28.h"   /* LST_E_NOTIMPLEMENTED */

struct BaseAccess;

#define LST_E_BADSECURITY   0x1323Du  /* group security not 0..3 */
#define LST_E_NOFREEID      0x1367Eu  /* no free identifier within the bounded draws */

#define LST_FIRST_GROUP_ID  4096u
#define LST_VERSION_TEXT    "A.02.53 Local Storage"
#define LST_NOVERSION_TEXT  "X.00.00 Unavailable Local Storage"
#define LST_VERSION_COMPONENT 21u

#define LST_ITEMSEL_LOCAL      0x1u
#define LST_ITEMSEL_REMOTE     0x2u
#define LST_ITEMSEL_RESOURCE   0x4u
#define LST_ITEMSEL_USER       0x8u
#define LST_ITEMSEL_LOW        0x10u
#define LST_ITEMSEL_FOREIGN    0x20u
#define LST_ITEMSEL_CLASSID    0x40u
#define LST_ITEMSEL_ADMIN      0x80u
#define LST_ITEMSEL_SYSTEM     0x100u

ERRCODE LST_ItemAllocate(struct BaseAccess *s, U16 itemClass, OVIAPI_xItemId *out);
/* A free, unreserved item number on node, in id->ItemId (0 on failure). */
ERRCODE ItemIdxGetNext(struct BaseAccess *s, OVIAPI_xItemId *id, OVIAPI_NODEID node);
/* Deletes an item with its events and attendances, or hands them over to
** newOwner (when given and not null). Nothing is queued. */
ERRCODE LST_ItemDelete(struct BaseAccess *s, const OVIAPI_xItemId *item,
                       const OVIAPI_xItemId *newOwner, U32 ignored, U32 *events,
                       U32 *attendances, U32 *third);
ERRCODE LST_ItemSelect(struct BaseAccess *s, U32 reserved, U32 include, U32 exclude, U32 *setId,
                       U32 *count);
int     SelectItem(struct BaseAccess *s, const OVIAPI_Item *item, U32 include, U32 exclude);
/* One filter bit's condition; also used by the resource search. */
int     ls_ItemCondition(const struct BaseAccess *s, const OVIAPI_Item *item, U32 bit);
int     ls_ItemPassesWords(const struct BaseAccess *s, const OVIAPI_Item *item, U32 include,
                           U32 exclude, U32 bits);
ERRCODE LST_ItemSelectByXItemIdList(struct BaseAccess *s, U32 reserved, HLIST ids, U32 *setId,
                                    U32 *count);

ERRCODE GetFreeGroupId(struct BaseAccess *s, OVIAPI_xGroupId *out, OVIAPI_NODEID node);
/* Sets the group's identifier, creator, owner and flags, and stores it. */
ERRCODE LST_GroupCreate(struct BaseAccess *s, U32 reserved, OVIAPI_Group *group,
                        OVIAPI_xGroupId *out);

/* Access rights cannot be queued for upload: a new right is refused with
** LST_E_NOTIMPLEMENTED after the checks of its arguments. */
ERRCODE LST_SecurityCreate(struct BaseAccess *s, U32 reserved, const OVIAPI_ItemSecurity *right);
ERRCODE LST_SecurityGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xItemId *grantor,
                        const OVIAPI_xItemId *grantee, U32 type, OVIAPI_ItemSecurity *out);
ERRCODE LST_SecurityUpdate(struct BaseAccess *s, U32 reserved, const OVIAPI_ItemSecurity *right);

/* desc: 128 bytes; version: room for the whole text. */
ERRCODE LST_OviVersionGet(U32 ignored1, U32 ignored2, U32 component, U32 *letter, U32 *major,
                          U32 *minor, char *desc, char *version);

/* The process-wide group counter (tests start it again). */
void ls_GroupCounterReset(void);

#endif
