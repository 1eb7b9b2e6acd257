/* Element routines of the lists: element creation and layout, value copies,
** compares, find, and the chain upkeep that keeps the enumeration position
** valid (states in listint.h). */
#include "listint.h"

#include <assert.h>

/* ---- Chain and position upkeep ---- */

HLISTELE ls_Pred(const ListStruct *l, HLISTELE e)
{
    HLISTELE prev = nullptr;
    for (HLISTELE c = l->hList; c && c != e; c = c->hNext)
        prev = c;
    return prev;
}

void ls_Link(ListStruct *l, HLISTELE prev, HLISTELE e)
{
    if (prev) {
        e->hNext = prev->hNext;
        prev->hNext = e;
    } else {
        e->hNext = l->hList;
        l->hList = e;
    }
    if (!e->hNext)
        l->hLast = e;
    l->NumElements++;
    /* State (2): an element put right in front of the current one is now its
    ** predecessor. States (1), (3), (4) refer to elements that keep their
    ** neighbours' meaning. */
    if (l->hEnumLast && l->hEnumLast != l->hEnumPrev && e->hNext == l->hEnumLast)
        l->hEnumPrev = e;
}

void ls_Unlink(ListStruct *l, HLISTELE prev, HLISTELE e)
{
    if (prev)
        prev->hNext = e->hNext;
    else
        l->hList = e->hNext;
    if (l->hLast == e)
        l->hLast = prev;
    l->NumElements--;
    if (l->NumElements == 0)
        l->hList = l->hLast = nullptr;
    /* The current element deleted: L moves to its predecessor, which marks it
    ** deleted (P == L) or leaves no position at all at the head. The
    ** predecessor deleted: P moves to its own predecessor. */
    if (l->hEnumLast == e)
        l->hEnumLast = prev;
    if (l->hEnumPrev == e)
        l->hEnumPrev = prev;
    e->hNext = nullptr;
}

void ls_Replace(ListStruct *l, HLISTELE prev, HLISTELE oldE, HLISTELE neu)
{
    assert(ls_Pred(l, oldE) == prev && neu->hNext == oldE->hNext);
    if (prev)
        prev->hNext = neu;
    else
        l->hList = neu;
    if (l->hLast == oldE)
        l->hLast = neu;
    if (l->hEnumLast == oldE)
        l->hEnumLast = neu;
    if (l->hEnumPrev == oldE)
        l->hEnumPrev = neu;
    MemFree(oldE);
}

void ls_CopyOut(const ListStruct *l, HLISTELE e, void *id, void *data)
{
    if (id) {
        const U8 *src = ls_Id(l, e);
        if (l->Flags & MV_LIST_STRING_ID)
            MV_MemStrnCopy(static_cast<char *>(id), reinterpret_cast<const char *>(src), ls_TextLen(src, l->IdSize));
        else
            MV_MemCopy(id, src, l->IdSize);
    }
    if (data && l->DataSize > 0) {
        const U8 *src = ls_Data(e);
        if (l->Flags & MV_LIST_STRING_DATA)
            MV_MemStrnCopy(static_cast<char *>(data), reinterpret_cast<const char *>(src), l->DataSize);
        else
            MV_MemCopy(data, src, l->DataSize);
    }
}

/* ---- Element routines ---- */

ERRCODE MV_ListAlloc(HLIST hList, MEMHANDLE *handle, void **ptr, U32 sizeID)
{
    *handle = nullptr;
    *ptr = nullptr;
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EALLOC_MEMORY;
    U32 size;
    if (sizeID == MV_LIST_ALLOC_ID)
        size = l->IdSize + 1;
    else if (sizeID == MV_LIST_ALLOC_DATA)
        size = l->DataSize + 1;
    else
        return MV_LIST_EALLOC_SIZEID;
    MEMHANDLE h = MemAlloc(size);
    void *p = MemLock(h);
    if (!p)
        return MV_LIST_EALLOC_MEMORY;
    MV_MemSet(p, 0, size);
    *handle = h;
    *ptr = p;
    return MV_OK;
}

ERRCODE MV_ListFree(MEMHANDLE handle)
{
    MemUnlock(handle);
    MemFree(handle);
    return MV_OK;
}

ERRCODE MV_ListGetIdPtr(HLIST hList, HLISTELE ElePtr, IDPTR *IdPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EELEM_NULL;
    if (!ElePtr)
        return MV_LIST_EELEM_RESOLVE;
    *IdPtr = ls_Id(l, ElePtr);
    return MV_OK;
}

ERRCODE MV_ListCopyId(HLIST hList, IDPTR IdPtr1, const void *IdPtr2)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EELEM_NULL;
    if (l->Flags & MV_LIST_STRING_ID)
        MV_MemStrnCopy(static_cast<char *>(IdPtr1), static_cast<const char *>(IdPtr2), ls_TextLen(IdPtr2, l->IdSize));
    else
        MV_MemCopy(IdPtr1, IdPtr2, l->IdSize);
    return MV_OK;
}

ERRCODE MV_ListCopyData(HLIST hList, DATAPTR DataPtr1, const void *DataPtr2)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EELEM_NULL;
    if (l->DataSize == 0)
        return MV_OK;
    if (l->Flags & MV_LIST_STRING_DATA)
        MV_MemStrnCopy(static_cast<char *>(DataPtr1), static_cast<const char *>(DataPtr2),
                       ls_TextLen(DataPtr2, l->DataSize));
    else
        MV_MemCopy(DataPtr1, DataPtr2, l->DataSize);
    return MV_OK;
}

ERRCODE MV_ListZeroId(HLIST hList, IDPTR IdPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EELEM_NULL;
    MV_MemSet(IdPtr, 0, l->IdSize);
    return MV_OK;
}

S32 MV_ListCmpId(HLIST hList, const void *IdPtr1, const void *IdPtr2, ERRCODE *RetCode)
{
    ListStruct *l = ls_Lock(hList);
    if (RetCode)
        *RetCode = l ? MV_OK : MV_LIST_ECMPID_NULL;
    if (!l)
        return 0;
    return l->IdCmpFct(IdPtr1, IdPtr2, l->IdSize);
}

S32 MV_ListCmpCell(HLIST hList, const void *idPtr1, const void *DataPtr1,
                   const void *idPtr2, const void *DataPtr2, ERRCODE *RetCode)
{
    ListStruct *l = ls_Lock(hList);
    if (RetCode)
        *RetCode = l ? MV_OK : MV_LIST_ECMPCELL_NULL;
    if (!l)
        return 0;
    S32 r = l->IdCmpFct(idPtr1, idPtr2, l->IdSize);
    if (r == 0 && l->DataSize > 0 && DataPtr1 && DataPtr2)
        r = l->DataCmpFct(DataPtr1, DataPtr2, l->DataSize);
    return r;
}

ERRCODE MV_ListGetData(HLIST hList, IDPTR idPtr, DATAPTR DataPtr, HLISTELE ElePtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EELEM_NULL;
    if (!ElePtr)
        return MV_LIST_EELEM_RESOLVE;
    ls_CopyOut(l, ElePtr, idPtr, DataPtr);
    return MV_OK;
}

ERRCODE MV_ListFind(HLIST hList, const void *idPtr, const void *dataPtr,
                    HLISTELE *hPrevElePtr, HLISTELE *hElePtr)
{
    if (hPrevElePtr)
        *hPrevElePtr = nullptr;
    if (hElePtr)
        *hElePtr = nullptr;
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EFIND_NULL;
    HLISTELE prev = nullptr;
    for (HLISTELE e = l->hList; e; prev = e, e = e->hNext) {
        S32 r;
        if (dataPtr)
            r = MV_ListCmpCell(hList, idPtr, dataPtr, ls_Id(l, e), ls_Data(e), nullptr);
        else
            r = MV_ListCmpId(hList, ls_Id(l, e), idPtr, nullptr);
        if (r == 0) {
            if (hPrevElePtr)
                *hPrevElePtr = prev;
            if (hElePtr)
                *hElePtr = e;
            return MV_OK;
        }
    }
    return MV_LIST_ENOT_FOUND;
}

ERRCODE MV_ListSetData(HLIST hList, HLISTELE ElePtr, const void *IdPtr, const void *DataPtr)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EELEM_NULL;
    if (!ElePtr)
        return MV_LIST_EELEM_RESOLVE;
    U8 *d = ls_Data(ElePtr);
    if (DataPtr && l->DataSize > 0) {
        if (l->Flags & MV_LIST_STRING_DATA)
            MV_MemStrnCopy(reinterpret_cast<char *>(d), static_cast<const char *>(DataPtr), ls_DataLen(l, DataPtr));
        else
            MV_MemCopy(d, DataPtr, l->DataSize);
    }
    if (IdPtr)
        MV_ListCopyId(hList, ls_Id(l, ElePtr), IdPtr);
    return MV_OK;
}

ERRCODE MV_ListCreateElement(HLIST hList, HLISTELE *newHandle, const void *IdPtr, const void *DataPtr,
                             HLISTELE hNextEle)
{
    *newHandle = nullptr;
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_EELEM_NULL;
    U32 dlen = ls_DataLen(l, DataPtr);
    U32 ilen = ls_IdLen(l, IdPtr);
    U32 size = U32(sizeof(ListElement)) + ls_IdOffset(l, dlen) + ilen;
    MEMHANDLE h = MemAlloc(size);
    if (!h)
        return MV_LIST_EELEM_ALLOC;
    HLISTELE e = static_cast<HLISTELE>(MemLock(h));
    if (!e) {
        MemFree(h);
        return MV_LIST_EELEM_RESOLVE;
    }
    MV_MemSet(e, 0, size);          /* padding, and the data when none is given */
    e->hNext = hNextEle;
    MV_ListSetData(hList, e, IdPtr, DataPtr);
    MemUnlock(h);
    *newHandle = e;
    return MV_OK;
}
