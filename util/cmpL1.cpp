/* Comparing lists: inclusion, equality as multisets, element by element. */
#include "listint.h"

/* Scratch id and data buffers sized by one list. */
struct ls_Scratch {
    MEMHANDLE hId = nullptr, hData = nullptr;
    void *id = nullptr, *data = nullptr;
    ERRCODE alloc(HLIST hList)
    {
        ERRCODE rc = MV_ListAlloc(hList, &hId, &id, MV_LIST_ALLOC_ID);
        if (rc == MV_OK)
            rc = MV_ListAlloc(hList, &hData, &data, MV_LIST_ALLOC_DATA);
        return rc;
    }
    ~ls_Scratch()
    {
        if (hId)
            MV_ListFree(hId);
        if (hData)
            MV_ListFree(hData);
    }
};

ERRCODE MV_ListInclude(HLIST hList1, HLIST hList2, U32 *result)
{
    ListStruct *l1 = ls_Lock(hList1);
    if (!l1)
        return MV_LIST_EINCLUDE_NULL;
    ERRCODE rc = MV_ListVerifyType(hList1, hList2);
    if (rc != MV_OK)
        return rc;
    ls_Scratch s;
    rc = s.alloc(hList1);
    if (rc != MV_OK)
        return rc;
    HLISTELE savedPrev = l1->hEnumPrev, savedLast = l1->hEnumLast;
    U32 included = 1;
    const void *d = l1->DataSize > 0 ? s.data : nullptr;
    for (rc = MV_ListGetFirst(hList1, s.id, s.data); rc == MV_OK; rc = MV_ListGetNext(hList1, s.id, s.data)) {
        U32 n1, n2;
        rc = MV_ListMember(hList1, s.id, d, &n1);
        if (rc == MV_OK)
            rc = MV_ListMember(hList2, s.id, d, &n2);
        if (rc != MV_OK)
            return rc;
        if (n2 < n1) {
            included = 0;
            break;
        }
    }
    if (rc == MV_LIST_EEND)
        rc = MV_OK;
    if (rc != MV_OK)
        return rc;
    l1->hEnumPrev = savedPrev;
    l1->hEnumLast = savedLast;
    if (result)
        *result = included;
    return MV_OK;
}

ERRCODE MV_ListCompareAsSet(HLIST hList1, HLIST hList2, U32 *result)
{
    ERRCODE rc = MV_ListVerifyType(hList1, hList2);
    if (rc != MV_OK)
        return rc;
    U32 n1, n2;
    MV_ListGetElemNum(hList1, &n1);
    MV_ListGetElemNum(hList2, &n2);
    U32 same = 0;
    if (n1 == n2) {
        rc = MV_ListInclude(hList1, hList2, &same);
        if (rc != MV_OK)
            return rc;
    }
    if (result)
        *result = same;
    return MV_OK;
}

ERRCODE MV_ListCompare(HLIST hList1, HLIST hList2, S32 *result)
{
    ListStruct *l1 = ls_Lock(hList1);
    ListStruct *l2 = ls_Lock(hList2);
    if (!l1 || !l2)
        return MV_LIST_ECOMPARE_NULL;
    ERRCODE rc = MV_ListVerifyType(hList1, hList2);
    if (rc != MV_OK)
        return rc;
    if (hList1 == hList2) {
        /* one enumeration cannot walk a list twice; a list equals itself */
        if (result)
            *result = 0;
        return MV_OK;
    }
    ls_Scratch s1, s2;
    rc = s1.alloc(hList1);
    if (rc == MV_OK)
        rc = s2.alloc(hList2);
    if (rc != MV_OK)
        return rc;
    HLISTELE prev1 = l1->hEnumPrev, last1 = l1->hEnumLast;
    HLISTELE prev2 = l2->hEnumPrev, last2 = l2->hEnumLast;

    ERRCODE rc1 = MV_ListGetFirst(hList1, s1.id, s1.data);
    ERRCODE rc2 = MV_ListGetFirst(hList2, s2.id, s2.data);
    S32 r = 0;
    while (rc1 == MV_OK && rc2 == MV_OK) {
        r = MV_ListCmpCell(hList1, s1.id, s1.data, s2.id, s2.data, nullptr);
        if (r != 0)
            break;
        rc1 = MV_ListGetNext(hList1, s1.id, s1.data);
        rc2 = MV_ListGetNext(hList2, s2.id, s2.data);
    }
    if (rc1 != MV_OK && rc1 != MV_LIST_EEND)
        return rc1;
    if (rc2 != MV_OK && rc2 != MV_LIST_EEND)
        return rc2;
    if (r == 0 && rc1 != rc2)
        r = (rc1 == MV_LIST_EEND) ? -1 : 1;   /* one is a proper beginning of the other */
    l1->hEnumPrev = prev1;
    l1->hEnumLast = last1;
    l2->hEnumPrev = prev2;
    l2->hEnumLast = last2;
    if (result)
        *result = r;
    return MV_OK;
}
