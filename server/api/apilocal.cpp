/* Local-store twins of the calls of this layer. */
#include "apilocal.h"
#include "apicodes.h"

#include "lstcreate.h"
#include "lstset.h"
#include "oviapi34.h"

ERRCODE ApiLstOwnerGet(BaseAccess *ba, OVIAPI_xItemId *owner)
{
    return LST_OwnerGet(ba, owner, NULL, 0);
}

ERRCODE ApiLstSchedBaseOpenForItem(BaseAccess *ba, const OVIAPI_xItemId *item, const char *password, U32 flags)
{
    return LST_SchedBaseOpenForItem(ba, item, password, flags);
}

ERRCODE ApiLstItemGetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_Item *out)
{
    return LST_ItemGetById(ba, id, out);
}

ERRCODE ApiLstItemAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Item *item)
{
    return LST_ItemAddOrUpdate(ba, mode, item);
}

ERRCODE ApiLstItemAllocate(BaseAccess *ba, U16 type, OVIAPI_xItemId *newId)
{
    return LST_ItemAllocate(ba, type, newId);
}

ERRCODE ApiLstItemDelete(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xItemId *newOwner,
                         U32 reserved, U32 *c1, U32 *c2, U32 *c3)
{
    return LST_ItemDelete(ba, item, newOwner, reserved, c1, c2, c3);
}

ERRCODE ApiLstIndexesCreate(BaseAccess *ba) { return LST_IndexesCreate(ba); }

ERRCODE ApiLstIndexesDestroy(BaseAccess *ba) { return LST_IndexesDestroy(ba); }

ERRCODE ApiLstSetDeleteById(BaseAccess *ba, U32 mode, U32 setId)
{
    return LST_SetDeleteById(ba, mode, setId);
}

ERRCODE ApiLstOviVersionGet(U32 mode, U32 component, U32 *pLetter, U32 *pMajor, U32 *pMinor, char *comment,
                            char *text)
{
    return LST_OviVersionGet(0, mode, component, pLetter, pMajor, pMinor, comment, text);
}

ERRCODE ApiLstOwnerPasswordSet(BaseAccess *ba, const char *password)
{
    return LST_OwnerPasswordSet(ba, password);
}
