/* Local-store twins of the calls of this layer. */
#include "apilocal.h"
#include "apicodes.h"

#include "lstset.h"

ERRCODE ApiLstOwnerGet(BaseAccess *ba, OVIAPI_xItemId *owner)
{
    (void)ba;
    (void)owner;
    return OVI_E_NOTSUPPORTED;
}

ERRCODE ApiLstSchedBaseOpenForItem(BaseAccess *ba, const OVIAPI_xItemId *item, const char *password, U32 flags)
{
    (void)ba;
    (void)item;
    (void)password;
    (void)flags;
    return OVI_E_NOTSUPPORTED;
}

ERRCODE ApiLstItemGetById(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_Item *out)
{
    (void)ba;
    (void)id;
    (void)out;
    return OVI_E_NOTSUPPORTED;
}

ERRCODE ApiLstItemAddOrUpdate(BaseAccess *ba, U32 mode, const OVIAPI_Item *item)
{
    (void)ba;
    (void)mode;
    (void)item;
    return OVI_E_NOTSUPPORTED;
}

ERRCODE ApiLstItemAllocate(BaseAccess *ba, U16 type, OVIAPI_xItemId *newId)
{
    (void)ba;
    (void)type;
    (void)newId;
    return OVI_E_NOTSUPPORTED;
}

ERRCODE ApiLstItemDelete(BaseAccess *ba, const OVIAPI_xItemId *item, const OVIAPI_xItemId *newOwner,
                         U32 reserved, U32 *c1, U32 *c2, U32 *c3)
{
    (void)ba;
    (void)item;
    (void)newOwner;
    (void)reserved;
    (void)c1;
    (void)c2;
    (void)c3;
    return OVI_E_NOTSUPPORTED;
}

ERRCODE ApiLstIndexesCreate(BaseAccess *ba)
{
    (void)ba;
    return 0;
}

ERRCODE ApiLstIndexesDestroy(BaseAccess *ba)
{
    (void)ba;
    return 0;
}

ERRCODE ApiLstSetDeleteById(BaseAccess *ba, U32 mode, U32 setId)
{
    return LST_SetDeleteById(ba, mode, setId);
}
