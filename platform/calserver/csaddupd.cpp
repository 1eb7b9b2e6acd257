/* The add-or-update forms of an item and an event instance: the record
** stored whole under its own identifier. A user writes only the own item
** (its password kept as stored) and only instances of events it may
** change; the synchronisation key and the word are not used here. */
#include "cscall.h"

#include "apiitem.h"
#include "lstcreate.h"
#include "lstevwrite.h"
#include "lststore.h"

void CsItemAddOrUpdate(Call &k)
{
    U32 mode = 0, word = 0;
    OVIAPI_Item item;
    OVIAPI_SynchKey key;
    memset(&item, 0, sizeof item);
    memset(&key, 0, sizeof key);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_ITEM, &item, 273u, &word, OVI_SID_SYNCHKEY, &key))
        return result_only(k, OVI_E_BADARG);
    if (item.ItemKey.NodeId != k.srv->node || item.ItemKey.ItemId != k.c->user) return result_only(k, OVI_E_NOTALLOWED);
    OVIAPI_Item stored;
    memset(&stored, 0, sizeof stored);
    ERRCODE rc = ItemGetById(session(k), &item.ItemKey, &stored);
    if (rc != 0) return result_only(k, rc);
    memcpy(item.PassWord, stored.PassWord, sizeof item.PassWord);
    item.PassWordRequired = stored.PassWordRequired;
    item.Type = stored.Type;   /* a user stays a user */
    result_only(k, LST_ItemAddOrUpdate(session(k), mode, &item));
}

void CsInstanceAddOrUpdate(Call &k)
{
    U32 mode = 0, word = 0;
    OVIAPI_EventInstance inst;
    memset(&inst, 0, sizeof inst);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_EVINST, &inst, 273u, &word)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = CsMayChangeEvent(k, inst.xEvInstId.xEventId);
    if (rc != 0) return result_only(k, rc);
    result_only(k, LST_InstanceAddOrUpdate(session(k), mode, &inst));
}
