/* Sorting in place. Elements never move in the chain: the sorts exchange
** the contents (id and data) of elements, so list ends and the enumeration
** position keep referring to the same elements. Lists with text values,
** whose elements differ in size, are refused.
**
** The quick sort keeps its pending ranges (LL_problem) as the ids of a work
** list used as a stack; the pivot of a range is its first element. */
#include "listint.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

/* Exchanges the contents of two elements through the scratch buffers. */
static void ls_Exchange(const ListStruct *l, HLISTELE a, HLISTELE b, void *id, void *data)
{
    if (l->DataSize > 0) {
        MV_MemCopy(data, ls_Data(a), l->DataSize);
        MV_MemCopy(ls_Data(a), ls_Data(b), l->DataSize);
        MV_MemCopy(ls_Data(b), data, l->DataSize);
    }
    MV_MemCopy(id, ls_Id(l, a), l->IdSize);
    MV_MemCopy(ls_Id(l, a), ls_Id(l, b), l->IdSize);
    MV_MemCopy(ls_Id(l, b), id, l->IdSize);
}

static S32 ls_CmpElements(HLIST hList, const ListStruct *l, HLISTELE a, HLISTELE b)
{
    return MV_ListCmpCell(hList, ls_Id(l, a), ls_Data(a), ls_Id(l, b), ls_Data(b), nullptr);
}

ERRCODE QuickSort(const LL_problem *Problem, LL_problem *Problem1Ptr, LL_problem *Problem2Ptr, HLIST hList,
                  void *IdPtr, void *DataPtr)
{
    MV_MemSet(Problem1Ptr, 0, sizeof *Problem1Ptr);
    MV_MemSet(Problem2Ptr, 0, sizeof *Problem2Ptr);
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EQSORT_ELEM1;
    HLISTELE pivot = Problem->first;
    if (!pivot || !Problem->last)
        return MV_LIST_EQSORT_ELEM2;
    HLISTELE swap = pivot == Problem->last ? nullptr : pivot->hNext;
    HLISTELE split = pivot, splitPrev = nullptr;
    U32 lower = 0, upper = 0;
    bool allEqual = true;

    for (HLISTELE c = swap; c && swap; c = (c == Problem->last) ? nullptr : c->hNext) {
        S32 r = ls_CmpElements(hList, l, c, pivot);
        if (r != 0)
            allEqual = false;
        if (r > 0) {
            upper++;
            continue;
        }
        if (swap != c)
            ls_Exchange(l, swap, c, IdPtr, DataPtr);
        splitPrev = split;
        split = swap;
        swap = (swap == Problem->last) ? nullptr : swap->hNext;
        lower++;
    }
    if (split != pivot)
        ls_Exchange(l, pivot, split, IdPtr, DataPtr);
    if (allEqual)
        return MV_OK;
    if (lower >= 2) {
        Problem1Ptr->size = lower;
        Problem1Ptr->first = Problem->first;
        Problem1Ptr->last = splitPrev;
    }
    if (upper >= 2) {
        Problem2Ptr->size = upper;
        Problem2Ptr->first = swap;
        Problem2Ptr->last = Problem->last;
    }
    return MV_OK;
}

ERRCODE BubbleSort(const LL_problem *Problem, HLIST hList, void *IdPtr, void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EBSORT_ELEM1;
    if (Problem->size < 2)
        return MV_OK;
    if (!Problem->first || !Problem->last)
        return MV_LIST_EBSORT_ELEM2;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (HLISTELE a = Problem->first; a != Problem->last; a = a->hNext) {
            HLISTELE b = a->hNext;
            if (!b)
                return MV_LIST_EBSORT_ELEM3;
            if (ls_CmpElements(hList, l, a, b) >= 1) {
                ls_Exchange(l, a, b, IdPtr, DataPtr);
                exchanged = true;
            }
        }
    }
    return MV_OK;
}

/* With no two cells equal to the compare, the sorted order is the only
** one: the cells are copied out, their order sorted and the copies written
** back in chain order. False, and the list unchanged, when two cells compare
** equal (their order is the quick sort's own) or there is no memory. */
static bool ls_SortDistinct(HLIST hList, const ListStruct *l)
{
    // each copy's data and id aligned as a block of their own would be:
    // compares read them as the values they hold
    const size_t align = alignof(std::max_align_t);
    const size_t n = l->NumElements, data = (l->DataSize + align - 1) / align * align;
    const size_t cell = data + (l->IdSize + align - 1) / align * align;
    try {
        std::vector<std::max_align_t> blocks(n * cell / align);
        U8 *const copies = reinterpret_cast<U8 *>(blocks.data());
        std::vector<U32> order(n);
        size_t i = 0;
        for (HLISTELE e = l->hList; e && i < n; e = e->hNext, i++) {
            if (l->DataSize)
                memcpy(&copies[i * cell], ls_Data(e), l->DataSize);
            memcpy(&copies[i * cell + data], ls_Id(l, e), l->IdSize);
            order[i] = (U32)i;
        }
        if (i != n)
            return false;
        auto cmp = [&](U32 a, U32 b) {
            return MV_ListCmpCell(hList, &copies[a * cell + data], &copies[a * cell], &copies[b * cell + data],
                                  &copies[b * cell], nullptr);
        };
        std::stable_sort(order.begin(), order.end(), [&](U32 a, U32 b) { return cmp(a, b) < 0; });
        for (size_t k = 1; k < n; k++)
            if (cmp(order[k - 1], order[k]) >= 0)
                return false;
        i = 0;
        for (HLISTELE e = l->hList; i < n; e = e->hNext, i++) {
            if (l->DataSize)
                memcpy(ls_Data(e), &copies[order[i] * cell], l->DataSize);
            memcpy(ls_Id(l, e), &copies[order[i] * cell + data], l->IdSize);
        }
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

static ERRCODE ls_Push(HLIST work, const LL_problem *p)
{
    return MV_ListAddTo(work, p, nullptr);
}

ERRCODE MV_ListQuickSort(HLIST hList, IDCMPPROCPTR IdCmpFct, DATACMPPROCPTR DataCmpFct)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EQSORT_NULL;
    if (ls_IsText(l) || ((l->Flags & MV_LIST_SORTED) && (IdCmpFct || DataCmpFct)))
        return MV_LIST_EQSORT_REFUSED;

    HLIST work = nullptr;
    ERRCODE rc = MV_ListCreate(&work, sizeof(LL_problem), 0, MV_LIST_PLAIN, nullptr, nullptr);
    if (rc != MV_OK)
        return rc;
    IDCMPPROCPTR ownId = l->IdCmpFct;
    DATACMPPROCPTR ownData = l->DataCmpFct;
    if (IdCmpFct)
        l->IdCmpFct = IdCmpFct;
    if (DataCmpFct)
        l->DataCmpFct = DataCmpFct;

    MEMHANDLE hData = nullptr, hId = nullptr;
    void *data = nullptr, *id = nullptr;
    rc = MV_ListAlloc(hList, &hData, &data, MV_LIST_ALLOC_DATA);
    if (rc == MV_OK)
        rc = MV_ListAlloc(hList, &hId, &id, MV_LIST_ALLOC_ID);

    LL_problem cur;
    MV_MemSet(&cur, 0, sizeof cur);   /* the padding takes part in the work list's compares */
    cur.size = l->NumElements;
    cur.first = l->hList;
    cur.last = l->hLast;
    if (rc == MV_OK)
        rc = ls_Push(work, &cur);
    const bool sorted = rc == MV_OK && cur.size >= 2 && ls_SortDistinct(hList, l);
    while (rc == MV_OK && !sorted) {
        rc = MV_ListGetFirst(work, &cur, nullptr);
        if (rc == MV_LIST_EEND) {
            rc = MV_OK;   /* no range left */
            break;
        }
        if (rc != MV_OK)
            break;
        LL_problem lowerRange, upperRange;
        MV_MemSet(&lowerRange, 0, sizeof lowerRange);
        MV_MemSet(&upperRange, 0, sizeof upperRange);
        if (cur.size >= 2)
            rc = QuickSort(&cur, &lowerRange, &upperRange, hList, id, data);
        if (rc == MV_OK)
            rc = MV_ListDeleteFrom(work, &cur, nullptr);
        if (rc == MV_OK && lowerRange.size > 0)
            rc = ls_Push(work, &lowerRange);
        if (rc == MV_OK && upperRange.size > 0)
            rc = ls_Push(work, &upperRange);
    }

    MV_ListDestroy(&work);
    /* the list's own compare functions come back in every case */
    l->IdCmpFct = ownId;
    l->DataCmpFct = ownData;
    if (hId)
        MV_ListFree(hId);
    if (hData)
        MV_ListFree(hData);
    return rc;
}
