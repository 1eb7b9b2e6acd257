/* Display names of items. */
#include "apiint.h"
#include "apiitem.h"

#include "morvane/mem.h"

#include <initializer_list>

static void person_text(const OVIAPI_Item *item, char *buffer, U32 size, bool append)
{
    if (!append) MV_MemStrnCopy(buffer, "", size);
    MV_MemStrnCat(buffer, item->X400_Name.SurName, size);
    MV_MemStrnCat(buffer, ", ", size);
    MV_MemStrnCat(buffer, item->X400_Name.GivenName, size);
    MV_MemStrnCat(buffer, " ", size);
    MV_MemStrnCat(buffer, item->X400_Name.Initials, size);
}

/* The name of a resource or person; false (buffer untouched) for others. */
static bool name_text(const OVIAPI_Item *item, char *buffer, U32 size, bool append)
{
    if (item->Type == OVIAPI_ITEMTYPE_RESOURCE) {
        if (append) MV_MemStrnCat(buffer, item->ResourceName, size);
        else MV_MemStrnCopy(buffer, item->ResourceName, size);
        return true;
    }
    if (item->Type == OVIAPI_ITEMTYPE_PERSON) {
        person_text(item, buffer, size, append);
        return true;
    }
    return false;
}

ERRCODE ItemNameFormatFromItemRec(BaseAccess *ba, const OVIAPI_Item *item, char *buffer, U16 size, U32 format)
{
    if (item == NULL || buffer == NULL) return OVI_E_BADARG;
    switch (format) {
    case 0:
        name_text(item, buffer, size, false);
        return 0;
    case 1: {
        /* at most 10 bytes; a smaller buffer gets the text cut */
        char text[16];
        U32 n = MV_U32toasci(item->ItemKey.NodeId, text, 'X');
        text[n++] = '-';
        n += MV_U32toasci(item->ItemKey.ItemId, text + n, 'X');
        text[n] = '\0';
        MV_MemStrnCopy(buffer, text, size);
        return 0;
    }
    case 2: {
        if (!name_text(item, buffer, size, false) || item->Type != OVIAPI_ITEMTYPE_PERSON) return 0;
        const OVIAPI_X400Addr &a = item->X400_Address;
        if (a.OrgUnit1[0] == '\0') return 0;
        MV_MemStrnCat(buffer, "(", size);
        MV_MemStrnCat(buffer, a.OrgUnit1, size);
        for (const char *unit : {a.OrgUnit2, a.OrgUnit3, a.OrgUnit4}) {
            if (unit[0] == '\0') continue;
            MV_MemStrnCat(buffer, "/", size);
            MV_MemStrnCat(buffer, unit, size);
        }
        MV_MemStrnCat(buffer, ")", size);
        return 0;
    }
    case 3:
        name_text(item, buffer, size, true);
        return 0;
    case 4: {
        if (!name_text(item, buffer, size, false)) return 0;
        U8 remote = 0;
        ERRCODE rc = ItemIdxIsRemote(ba, &item->ItemKey, &remote);
        if (rc == 0 && remote) MV_MemStrnCat(buffer, " (R)", size);
        return rc;
    }
    default:
        return OVI_E_BADARG;
    }
}

ERRCODE ItemNameFormat(BaseAccess *ba, const OVIAPI_xItemId *id, char *buffer, U16 size, U32 format)
{
    if (buffer != NULL && size > 0) buffer[0] = '\0';
    if (id == NULL) return 0;
    OVIAPI_Item item;
    ERRCODE rc = ItemGetById(ba, id, &item);
    if (rc == 0) ItemNameFormatFromItemRec(ba, &item, buffer, size, format);
    return rc;
}
