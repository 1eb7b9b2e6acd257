/* Deleting elements: by value, the current one, all. */
#include "listint.h"

#include <assert.h>

ERRCODE MV_ListDeleteFrom(HLIST hList, const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    bool deleted = false;
    for (;;) {
        HLISTELE prev, e;
        ERRCODE rc = MV_ListFind(hList, idPtr, DataPtr, &prev, &e);
        if (rc == MV_LIST_ENOT_FOUND)
            break;
        if (rc != MV_OK)
            return rc;
        ls_Unlink(l, prev, e);
        MemFree(e);
        deleted = true;
    }
    return deleted ? MV_OK : MV_LIST_ENOT_FOUND;
}

ERRCODE MV_ListDeleteCurrent(HLIST hList)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EDELCUR_NULL;
    if (!l->hEnumLast)
        return MV_LIST_EEND;
    if (l->hEnumPrev == l->hEnumLast)
        return MV_LIST_EDELCUR_DELETED;
    HLISTELE e = l->hEnumLast;
    assert(ls_Pred(l, e) == l->hEnumPrev);
    if ((l->hEnumPrev ? l->hEnumPrev->hNext : l->hList) != e)
        l->hEnumPrev = ls_Pred(l, e);  /* never relink through a stale predecessor */
    ls_Unlink(l, l->hEnumPrev, e);     /* leaves hEnumLast == hEnumPrev */
    MemFree(e);
    return MV_OK;
}

ERRCODE MV_ListDeleteAll(HLIST hList)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EDELETEALL;
    HLISTELE e = l->hList;
    while (e) {
        HLISTELE next = e->hNext;
        MemFree(e);
        e = next;
    }
    l->hList = l->hLast = l->hEnumPrev = l->hEnumLast = nullptr;
    l->NumElements = 0;
    return MV_OK;
}
