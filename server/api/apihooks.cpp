/* The session services that the record code uses: installed when a
** session opens. Calls of other families add their entries with
** ApiSessionServicesExtend. */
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

static OVIAPI_SessionServices gExtra;   /* entries added by other families */

/* Copies the non-null entries of from into to. */
static void merge(OVIAPI_SessionServices *to, const OVIAPI_SessionServices *from)
{
    if (from->CurrentGet) to->CurrentGet = from->CurrentGet;
    if (from->ItemGetById) to->ItemGetById = from->ItemGetById;
    if (from->EventGetById) to->EventGetById = from->EventGetById;
    if (from->EvInstCommentGet) to->EvInstCommentGet = from->EvInstCommentGet;
    if (from->AttendSelectForEvInsts) to->AttendSelectForEvInsts = from->AttendSelectForEvInsts;
    if (from->AttendEnum) to->AttendEnum = from->AttendEnum;
    if (from->SetDeleteById) to->SetDeleteById = from->SetDeleteById;
    if (from->SynchKeyForxItemIdGet) to->SynchKeyForxItemIdGet = from->SynchKeyForxItemIdGet;
    if (from->ShellIdFromSynchKey) to->ShellIdFromSynchKey = from->ShellIdFromSynchKey;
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
    merge(&s, &gExtra);
    OviSessionServicesSet(&s);
}

void ApiSessionServicesExtend(const OVIAPI_SessionServices *more)
{
    if (more == NULL) memset(&gExtra, 0, sizeof gExtra);
    else merge(&gExtra, more);
    if (OviSessionServicesGet() != NULL) ApiSessionServicesInstall();
}
