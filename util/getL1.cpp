/* Look-up by id (ordinary and self-organising) and membership counts. */
#include "listint.h"

ERRCODE MV_ListAlwaysGet(HLIST hList, const void *idPtr, DATAPTR DataPtr)
{
    HLISTELE e;
    ERRCODE rc = MV_ListFind(hList, idPtr, nullptr, nullptr, &e);
    if (rc != MV_OK)
        return rc;
    if (!e)
        return MV_LIST_EGET_RESOLVE;
    ls_CopyOut(ls_Lock(hList), e, nullptr, DataPtr);
    return MV_OK;
}

/* Finds the element and moves it to the head. The enumeration keeps its
** current element; its predecessor is corrected for the new order. */
ERRCODE MV_ListPriorityGet(HLIST hList, const void *idPtr, DATAPTR DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EPRIOGET;
    HLISTELE prev, e;
    ERRCODE rc = MV_ListFind(hList, idPtr, nullptr, &prev, &e);
    if (rc != MV_OK)
        return rc;
    if (!e)
        return MV_LIST_EPRIOGET;
    ls_CopyOut(l, e, nullptr, DataPtr);
    if (!prev)
        return MV_OK;   /* already the head */

    bool current = (l->hEnumLast == e && l->hEnumPrev != e);
    /* unlink */
    prev->hNext = e->hNext;
    if (l->hLast == e)
        l->hLast = prev;
    if (current) {
        l->hEnumPrev = nullptr;          /* the current element becomes the head */
    } else if (l->hEnumPrev == e) {
        /* e was the predecessor of the current element (or of the gap left
        ** by a deleted one, or the end): its old predecessor takes over */
        if (l->hEnumLast == e)
            l->hEnumLast = prev;
        l->hEnumPrev = prev;
    }
    /* relink at the head */
    e->hNext = l->hList;
    l->hList = e;
    if (l->hEnumLast && l->hEnumLast != l->hEnumPrev && e->hNext == l->hEnumLast)
        l->hEnumPrev = e;
    return MV_OK;
}

ERRCODE MV_ListGet(HLIST hList, const void *idPtr, DATAPTR DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (l && (l->Flags & MV_LIST_PRIORITY))
        return MV_ListPriorityGet(hList, idPtr, DataPtr);
    return MV_ListAlwaysGet(hList, idPtr, DataPtr);
}

ERRCODE MV_ListMember(HLIST hList, const void *idPtr, const void *DataPtr, U32 *countPtr)
{
    if (countPtr)
        *countPtr = 0;
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EMEMBER_NULL;
    U32 n = 0;
    for (HLISTELE e = l->hList; e; e = e->hNext) {
        S32 r = DataPtr ? MV_ListCmpCell(hList, idPtr, DataPtr, ls_Id(l, e), ls_Data(e), nullptr)
                        : MV_ListCmpId(hList, ls_Id(l, e), idPtr, nullptr);
        if (r == 0)
            n++;
    }
    if (countPtr)
        *countPtr = n;
    return MV_OK;
}
