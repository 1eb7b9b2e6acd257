/* Adding elements: unique check, head insert, tail append, insert at a
** point and sorted insert. Every insertion goes through ls_Link, which keeps
** the enumeration position. */
#include "listint.h"

/* Unique check: 0 allowed, MV_LIST_EID_PRESENT when the id is there. */
ERRCODE MV_ListAddPermission(HLIST hList, const void *idPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l || !(l->Flags & (MV_LIST_UNIQUE | MV_LIST_UNIQUE_SILENT)))
        return MV_OK;
    ERRCODE rc = MV_ListAlwaysGet(hList, idPtr, nullptr);
    if (rc == MV_LIST_ENOT_FOUND)
        return MV_OK;
    if (rc == MV_OK)
        return MV_LIST_EID_PRESENT;
    return rc;
}

/* The public adds' reading of the unique check: 1 = go on adding. */
static bool ls_Permitted(ListStruct *l, HLIST hList, const void *idPtr, ERRCODE *rc)
{
    *rc = MV_ListAddPermission(hList, idPtr);
    if (*rc == MV_LIST_EID_PRESENT)
        *rc = (l->Flags & MV_LIST_UNIQUE) ? MV_LIST_EDUPLICATE : MV_OK;
    else if (*rc == MV_OK)
        return true;
    return false;
}

/* Creates an element and links it after prev (null: at the head). */
static ERRCODE ls_Insert(ListStruct *l, HLIST hList, HLISTELE prev, const void *idPtr, const void *DataPtr)
{
    HLISTELE e;
    ERRCODE rc = MV_ListCreateElement(hList, &e, idPtr, DataPtr, prev ? prev->hNext : l->hList);
    if (rc != MV_OK)
        return rc;
    ls_Link(l, prev, e);
    return MV_OK;
}

ERRCODE MV_ListAddFirst(HLIST hList, const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDFIRST_NULL;
    return ls_Insert(l, hList, nullptr, idPtr, DataPtr) == MV_OK ? MV_OK : MV_LIST_EADDFIRST_CREATE;
}

ERRCODE MV_ListAlwaysAddLast(HLIST hList, const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDLAST_NULL;
    if (!l->hList)
        return MV_ListAddFirst(hList, idPtr, DataPtr);
    return ls_Insert(l, hList, l->hLast, idPtr, DataPtr);
}

ERRCODE MV_ListAlwaysAddAfter(HLIST hList, const void *IdInsertPointPtr, const void *DataInsertPointPtr,
                              const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDAFTER_NULL;
    HLISTELE point;
    ERRCODE rc = MV_ListFind(hList, IdInsertPointPtr, DataInsertPointPtr, nullptr, &point);
    if (rc == MV_LIST_ENOT_FOUND || (rc == MV_OK && point == l->hLast))
        return MV_ListAlwaysAddLast(hList, idPtr, DataPtr);
    if (rc != MV_OK)
        return rc;
    return ls_Insert(l, hList, point, idPtr, DataPtr);
}

ERRCODE MV_ListAlwaysAddBefore(HLIST hList, const void *IdInsertPointPtr, const void *DataInsertPointPtr,
                               const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDBEFORE_NULL;
    HLISTELE prev, point;
    ERRCODE rc = MV_ListFind(hList, IdInsertPointPtr, DataInsertPointPtr, &prev, &point);
    if (rc == MV_LIST_ENOT_FOUND || (rc == MV_OK && !prev))
        return MV_ListAddFirst(hList, idPtr, DataPtr);
    if (rc != MV_OK)
        return rc;
    return ls_Insert(l, hList, prev, idPtr, DataPtr);
}

/* Sorted insert: in front of the first element whose cell is not smaller
** (ids only for unique lists), so equal cells end up in reverse order of
** adding. The elements are compared through scratch copies. */
ERRCODE MV_ListAddSort(HLIST hList, const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDSORT;
    MEMHANDLE hId = nullptr, hData = nullptr, hZero = nullptr;
    void *id, *data, *zero = nullptr;
    if (MV_ListAlloc(hList, &hId, &id, MV_LIST_ALLOC_ID) != MV_OK)
        return MV_LIST_EADDSORT;
    if (MV_ListAlloc(hList, &hData, &data, MV_LIST_ALLOC_DATA) != MV_OK) {
        MV_ListFree(hId);
        return MV_LIST_EADDSORT;
    }
    bool unique = (l->Flags & (MV_LIST_UNIQUE | MV_LIST_UNIQUE_SILENT)) != 0;
    const void *newData = DataPtr;
    if (!newData && l->DataSize > 0) {
        /* the element will hold zeros: compare it as such */
        if (MV_ListAlloc(hList, &hZero, &zero, MV_LIST_ALLOC_DATA) != MV_OK) {
            MV_ListFree(hData);
            MV_ListFree(hId);
            return MV_LIST_EADDSORT;
        }
        newData = zero;
    }
    HLISTELE prev = nullptr;
    for (HLISTELE e = l->hList; e; prev = e, e = e->hNext) {
        ls_CopyOut(l, e, id, data);
        if (MV_ListCmpCell(hList, id, unique ? nullptr : data, idPtr, unique ? nullptr : newData, nullptr) >= 0)
            break;
    }
    ERRCODE rc = ls_Insert(l, hList, prev, idPtr, newData);
    if (hZero)
        MV_ListFree(hZero);
    MV_ListFree(hData);
    MV_ListFree(hId);
    return rc;
}

ERRCODE MV_ListAddTo(HLIST hList, const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDFIRST_NULL;
    ERRCODE rc;
    if (!ls_Permitted(l, hList, idPtr, &rc))
        return rc;
    if (l->Flags & MV_LIST_SORTED)
        return MV_ListAddSort(hList, idPtr, DataPtr);
    return MV_ListAddFirst(hList, idPtr, DataPtr);
}

ERRCODE MV_ListAddLast(HLIST hList, const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDLAST_NULL;
    ERRCODE rc;
    if (!ls_Permitted(l, hList, idPtr, &rc))
        return rc;
    if (l->Flags & MV_LIST_SORTED)
        return MV_LIST_EADDLAST_SORTED;
    return MV_ListAlwaysAddLast(hList, idPtr, DataPtr);
}

ERRCODE MV_ListAddAfter(HLIST hList, const void *IdInsertPointPtr, const void *DataInsertPointPtr,
                        const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDAFTER_NULL;
    if (l->Flags & MV_LIST_SORTED)
        return MV_LIST_EADDAFTER_SORTED;
    ERRCODE rc;
    if (!ls_Permitted(l, hList, idPtr, &rc))
        return rc;
    return MV_ListAlwaysAddAfter(hList, IdInsertPointPtr, DataInsertPointPtr, idPtr, DataPtr);
}

ERRCODE MV_ListAddBefore(HLIST hList, const void *IdInsertPointPtr, const void *DataInsertPointPtr,
                         const void *idPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EADDBEFORE_NULL;
    if (l->Flags & MV_LIST_SORTED)
        return MV_LIST_EADDBEFORE_SORTED;
    ERRCODE rc;
    if (!ls_Permitted(l, hList, idPtr, &rc))
        return rc;
    return MV_ListAlwaysAddBefore(hList, IdInsertPointPtr, DataInsertPointPtr, idPtr, DataPtr);
}
