/* Changing elements in place or by replacement: change data, update the
** current element. Lists of fixed-size values are changed in place; lists
** with text ids or data get a new element of the new size in the old one's
** place (ls_Replace moves every reference to it). */
#include "listint.h"

/* Replaces element e (predecessor prev) by one holding idPtr and dataPtr; a
** null value keeps the old element's. */
static ERRCODE ls_ReplaceElement(ListStruct *l, HLIST hList, HLISTELE prev, HLISTELE e,
                                 const void *idPtr, const void *dataPtr)
{
    if (!idPtr)
        idPtr = ls_Id(l, e);
    if (!dataPtr && l->DataSize > 0)
        dataPtr = ls_Data(e);
    HLISTELE neu;
    ERRCODE rc = MV_ListCreateElement(hList, &neu, idPtr, dataPtr, e->hNext);
    if (rc != MV_OK)
        return rc;             /* the old element stays */
    ls_Replace(l, prev, e, neu);
    return MV_OK;
}

ERRCODE MV_ListChangeData(HLIST hList, const void *IdPtr, const void *DataPtr, const void *NewDataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_ECHANGE_RESOLVE;
    if (l->Flags & MV_LIST_SORTED)
        return MV_LIST_ECHANGE_SORTED;
    HLISTELE prev, e;
    ERRCODE rc = MV_ListFind(hList, IdPtr, DataPtr, &prev, &e);
    if (rc != MV_OK)
        return rc;
    if (!e)
        return MV_LIST_ECHANGE_RESOLVE;
    if (!ls_IsText(l))
        return MV_ListSetData(hList, e, IdPtr, NewDataPtr);
    return ls_ReplaceElement(l, hList, prev, e, IdPtr, NewDataPtr);
}

static ERRCODE ls_UpdateCurrent(HLIST hList, const void *idPtr, const void *dataPtr, bool force)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EUPDATE_RESOLVE;
    if (!force && (l->Flags & MV_LIST_SORTED))
        return MV_LIST_EUPDATE_REFUSED;
    if (!l->hEnumLast)
        return MV_LIST_EEND;
    if (l->hEnumPrev == l->hEnumLast)
        return MV_LIST_EUPDATE_REFUSED;
    if (!ls_IsText(l))
        return MV_ListSetData(hList, l->hEnumLast, idPtr, dataPtr);
    return ls_ReplaceElement(l, hList, l->hEnumPrev, l->hEnumLast, idPtr, dataPtr);
}

ERRCODE MV_ListUpdateCurrent(HLIST hList, const void *idPtr, const void *dataPtr)
{
    return ls_UpdateCurrent(hList, idPtr, dataPtr, false);
}

ERRCODE MV_ListForceUpdateCurrent(HLIST hList, const void *idPtr, const void *dataPtr)
{
    return ls_UpdateCurrent(hList, idPtr, dataPtr, true);
}
