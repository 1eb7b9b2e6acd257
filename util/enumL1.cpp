/* Enumeration: first, next, previous, last. The position states are
** described in listint.h. */
#include "listint.h"

static void ls_ZeroId(const ListStruct *l, void *idPtr)
{
    if (idPtr)
        MV_MemSet(idPtr, 0, l->IdSize);
}

ERRCODE MV_ListGetFirst(HLIST hList, IDPTR idPtr, DATAPTR DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EGETFIRST_NULL;
    l->hEnumPrev = nullptr;
    l->hEnumLast = l->hList;
    if (!l->hList) {
        ls_ZeroId(l, idPtr);
        return MV_LIST_EEND;
    }
    ls_CopyOut(l, l->hList, idPtr, DataPtr);
    return MV_OK;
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
    if (!l->hEnumLast) {
        ls_ZeroId(l, idPtr);
        return MV_LIST_EEND;
    }
    ls_CopyOut(l, l->hEnumLast, idPtr, DataPtr);
    return MV_OK;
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
