/* Merging, selection and copying of whole lists. The source is read
** through its enumeration with two scratch buffers; its position is saved
** first and put back when the merge succeeds. */
#include "listint.h"

int MV_ListAlwaysTrueFct(HLIST, const void *, const void *, void *)
{
    return 1;
}

int MV_ListIdCmpFct(HLIST hList, const void *IdPtr, const void *, void *args)
{
    ERRCODE rc;
    return MV_ListCmpId(hList, IdPtr, args, &rc) == 0 && rc == MV_OK;
}

/* A plain copy of a list, for merging a list into itself. */
static ERRCODE ls_Snapshot(HLIST *copy, const ListStruct *l)
{
    ERRCODE rc = MV_ListCreate(copy, l->IdSize, l->DataSize, l->Flags & (MV_LIST_STRING_ID | MV_LIST_STRING_DATA),
                               l->IdCmpFct, l->DataCmpFct);
    for (HLISTELE e = l->hList; rc == MV_OK && e; e = e->hNext)
        rc = MV_ListAlwaysAddLast(*copy, ls_Id(l, e), l->DataSize > 0 ? ls_Data(e) : nullptr);
    return rc;
}

ERRCODE MV_ListMergeSelect(HLIST hList2, HLIST hList1, CMPPROCPTR SelectFct, void *args)
{
    ListStruct *src = ls_Lock(hList1);
    if (!src)
        return MV_LIST_EMERGE_NULL;
    ERRCODE rc = MV_ListVerifyType(hList2, hList1);
    if (rc != MV_OK)
        return rc;
    if (!SelectFct)
        SelectFct = MV_ListAlwaysTrueFct;
    if (hList1 == hList2) {
        /* the adds would run into the enumeration: read a snapshot instead */
        HLIST snap = nullptr;
        rc = ls_Snapshot(&snap, src);
        if (rc == MV_OK)
            rc = MV_ListMergeSelect(hList2, snap, SelectFct, args);
        MV_ListDestroy(&snap);
        return rc;
    }
    bool sorted = MV_ListFlagDetect(hList2, MV_LIST_SORTED, nullptr);

    MEMHANDLE hId = nullptr, hData = nullptr;
    void *id, *data;
    rc = MV_ListAlloc(hList1, &hId, &id, MV_LIST_ALLOC_ID);
    if (rc != MV_OK)
        return rc;
    rc = MV_ListAlloc(hList1, &hData, &data, MV_LIST_ALLOC_DATA);
    if (rc != MV_OK) {
        MV_ListFree(hId);
        return rc;
    }
    HLISTELE savedPrev = src->hEnumPrev, savedLast = src->hEnumLast;

    rc = MV_ListGetFirst(hList1, id, data);
    while (rc == MV_OK) {
        const void *d = src->DataSize > 0 ? data : nullptr;
        if (SelectFct(hList1, id, d, args)) {
            rc = sorted ? MV_ListAddTo(hList2, id, d) : MV_ListAddLast(hList2, id, d);
            if (rc != MV_OK)
                break;
        }
        rc = MV_ListGetNext(hList1, id, data);
    }
    if (rc == MV_LIST_EEND) {
        rc = MV_OK;
        src->hEnumPrev = savedPrev;
        src->hEnumLast = savedLast;
    }
    MV_ListFree(hData);
    MV_ListFree(hId);
    return rc;
}

ERRCODE MV_ListMerge(HLIST hList1, HLIST hList2)
{
    return MV_ListMergeSelect(hList1, hList2, MV_ListAlwaysTrueFct, nullptr);
}

ERRCODE MV_ListGetSelection(HLIST *hList1, HLIST hList2, CMPPROCPTR SelectFct, void *args)
{
    if (hList1)
        *hList1 = nullptr;
    ListStruct *src = ls_Lock(hList2);
    if (!src)
        return MV_LIST_ESELECTION_NULL;
    ERRCODE rc = MV_ListCreate(hList1, src->IdSize, src->DataSize, src->Flags, src->IdCmpFct, src->DataCmpFct);
    if (rc != MV_OK)
        return rc;
    return MV_ListMergeSelect(*hList1, hList2, SelectFct, args);
}

ERRCODE MV_ListCopy(HLIST *hList1, HLIST hList2)
{
    return MV_ListGetSelection(hList1, hList2, MV_ListAlwaysTrueFct, nullptr);
}

ERRCODE MV_ListGetIdSelection(HLIST *hList1, HLIST hList2, const void *IdPtr)
{
    return MV_ListGetSelection(hList1, hList2, MV_ListIdCmpFct, const_cast<void *>(IdPtr));
}
