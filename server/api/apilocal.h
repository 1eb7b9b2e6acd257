/* The local-store twins that the calls of this layer run for a session on
** the local store, in one place. */
#ifndef APILOCAL_H
#define APILOCAL_H

#include "baseaccess.h"
#include "ovirecs.h"

ERRCODE ApiLstOwnerGet(BaseAccess *ba, OVIAPI_xItemId *owner);
ERRCODE ApiLstSchedBaseOpenForItem(BaseAccess *ba, const OVIAPI_xItemId *item, const char *password, U32 flags);
ERRCODE ApiLstItemGetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_Item *out);
ERRCODE ApiLstItemAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Item *item);
ERRCODE ApiLstItemAllocate(BaseAccess *ba, U16 type, OVIAPI_xItemId *newId);
ERRCODE ApiLstItemDelete(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xItemId *newOwner,
                         U32 reserved, U32 *c1, U32 *c2, U32 *c3);
ERRCODE ApiLstIndexesCreate(BaseAccess *ba);
ERRCODE ApiLstIndexesDestroy(BaseAccess *ba);
ERRCODE ApiLstSetDeleteById(BaseAccess *ba, U32 mode, U32 setId);
ERRCODE ApiLstOviVersionGet(U32 mode, U32 component, U32 *pLetter, U32 *pMajor, U32 *pMinor, char *comment,
                            char *text);
/* The owner's password hash of the off-line sign-in. */
ERRCODE ApiLstOwnerPasswordSet(BaseAccess *ba, const char *password);

#endif
