/* Enumeration: first, next, previous, last. The position states are
** described in listint.h. */
#include "listint.h"

/* Hands out the element the forward enumeration stands on: past the end
** the id comes back zeroed. */
static ERRCODE ls_EnumOut(const ListStruct *l, HLISTELE e, void *idPtr, void *DataPtr)
{
    if (!e) {
        if (idPtr)
            MV_MemSet(idPtr, 0, l->IdSize);
        return MV_LIST_EEND;
    }
    ls_CopyOut(l, e, idPtr, DataPtr);
    return MV_OK;
}

ERRCODE MV_ListGetFirst(HLIST hList, IDPTR idPtr, DATAPTR DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EGETFIRST_NULL;
    l->hEnumPrev = nullptr;
    l->hEnumLast = l->hList;
    return ls_EnumOut(l, l->hList, idPtr, DataPtr);
}

ERRCODE MV_ListGetNext(HLIST hList, IDPTR idPtr, DATAPTR DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EGETNEXT_NULL;
    if (!l->hEnumLast)
        return MV_ListGetFirst(hList, idPtr, DataPtr);
    l->hEnumPrev = l->hEnumLast;
    l->hEnumLast = l->hEnumLast->hNext;
    return ls_EnumOut(l, l->hEnumLast, idPtr, DataPtr);
}

ERRCODE MV_ListGetPrev(HLIST hList, IDPTR PrevIdPtr, DATAPTR PrevDataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EGETPREV;
    if (!l->hEnumPrev)
        return MV_LIST_EEND;
    l->hEnumLast = l->hEnumPrev;
    l->hEnumPrev = ls_Pred(l, l->hEnumLast);   /* by identity, not by value */
    ls_CopyOut(l, l->hEnumLast, PrevIdPtr, PrevDataPtr);
    return MV_OK;
}

ERRCODE MV_ListGetLast(HLIST hList, IDPTR LastIdPtr, DATAPTR LastDataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EGETLAST;
    if (!l->hLast) {
        l->hEnumLast = l->hEnumPrev = nullptr;
        return MV_LIST_EEND;
    }
    l->hEnumLast = l->hLast;
    l->hEnumPrev = ls_Pred(l, l->hLast);
    ls_CopyOut(l, l->hLast, LastIdPtr, LastDataPtr);
    return MV_OK;
}

ERRCODE MV_ListGetPosition(HLIST hList, MV_LISTPOS *pos)
{
    ListStruct *l = ls_Lock(hList);
    if (!l || !pos)
        return MV_LIST_EPOSITION;
    pos->prev = l->hEnumPrev;
    pos->current = l->hEnumLast;
    pos->count = l->NumElements;
    return MV_OK;
}

ERRCODE MV_ListSetPosition(HLIST hList, const MV_LISTPOS *pos)
{
    ListStruct *l = ls_Lock(hList);
    if (!l || !pos || pos->count != l->NumElements)
        return MV_LIST_EPOSITION;
    l->hEnumPrev = pos->prev;
    l->hEnumLast = pos->current;
    return MV_OK;
}
