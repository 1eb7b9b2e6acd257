/* The session services that the record code uses: installed when a
** session opens. */
#include "apiint.h"
#include "apiitem.h"
#include "apisynch.h"

#include "ovisess.h"

static ERRCODE hook_current(BaseAccess *ba, OVIAPI_ITEMID *item, OVIAPI_NODEID *node)
{
    if (ba == NULL) return OVIREC_E_NOSESSION;
    if (item != NULL) *item = ba->CurrentItemId;
    if (node != NULL) *node = ba->CurrentNodeId;
    return 0;
}

static ERRCODE hook_item(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_Item *item)
{
    return ItemGetById(ba, id, item);
}

static ERRCODE hook_set_delete(BaseAccess *ba, U32 setId) { return SetDeleteById(ba, 0, setId); }

static ERRCODE hook_synch_key(BaseAccess *ba, const OVIAPI_xItemId *id, OVIAPI_SynchKey *key)
{
    return SynchKeyForxItemIdGet(ba, 0, id, key);
}

void ApiSessionServicesInstall(void)
{
    OVIAPI_SessionServices s;
    memset(&s, 0, sizeof s);
    s.CurrentGet = hook_current;
    s.ItemGetById = hook_item;
    s.SetDeleteById = hook_set_delete;
    s.SynchKeyForxItemIdGet = hook_synch_key;
    s.ShellIdFromSynchKey = ShellIdFromSynchKey;
    OviSessionServicesSet(&s);
}
