/* List creation and destruction, behaviour flags and compare functions. */
#include "listint.h"

ERRCODE MV_ListCreate(HLIST *hListPtr, U32 IdSize, U32 DataSize, MV_LISTFLAG Flags,
                      IDCMPPROCPTR IdCmpFct, DATACMPPROCPTR DataCmpFct)
{
    if (!hListPtr)
        return MV_LIST_ECREATE_ALLOC;   /* nowhere to hand the list out */
    *hListPtr = nullptr;
    if (IdSize == 0)
        return MV_LIST_ECREATE_IDSIZE;
    MEMHANDLE h = MemAlloc(sizeof(ListStruct));
    ListStruct *l = static_cast<ListStruct *>(MemLock(h));
    if (!l)
        return MV_LIST_ECREATE_ALLOC;
    MV_MemSet(l, 0, sizeof *l);
    l->Flags = Flags | (DataSize == 0 ? MV_LIST_NODATA : 0);
    l->IdSize = IdSize;
    l->DataSize = DataSize;
    l->IdCmpFct = IdCmpFct ? IdCmpFct : ((Flags & MV_LIST_STRING_ID) ? MV_MemStrnCmp : MV_MemCmp);
    l->DataCmpFct = DataCmpFct ? DataCmpFct : ((Flags & MV_LIST_STRING_DATA) ? MV_MemStrnCmp : MV_MemCmp);
    MemUnlock(h);
    *hListPtr = static_cast<HLIST>(h);
    return MV_OK;
}

ERRCODE MV_ListDestroy(HLIST *hList)
{
    if (!hList)
        return MV_LIST_EDESTROY_NULL;
    HLIST h = *hList;
    *hList = nullptr;
    if (!h)
        return MV_LIST_EDESTROY_NULL;
    ERRCODE rc = MV_ListDeleteAll(h);
    MemFree(h);
    return rc == MV_OK ? MV_OK : MV_LIST_EDESTROY_NULL;
}

/* Checks a unique list for duplicate ids by copying it: the copy applies the
** unique rule. */
static ERRCODE ls_CheckUnique(HLIST hList)
{
    HLIST scratch = nullptr;
    ERRCODE rc = MV_ListCopy(&scratch, hList);
    MV_ListDestroy(&scratch);
    return rc;
}

ERRCODE MV_ListSetFlag(HLIST hList, MV_LISTFLAG aFlag, U8 flagValue)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_ESETFLAG_NULL;
    if ((aFlag != MV_LIST_SORTED && aFlag != MV_LIST_UNIQUE && aFlag != MV_LIST_PRIORITY) || flagValue > 1)
        return MV_LIST_ESETFLAG_ARG;
    if (flagValue == 0) {
        l->Flags &= ~aFlag;
        return MV_OK;
    }
    l->Flags |= aFlag;
    if (aFlag == MV_LIST_UNIQUE) {
        ERRCODE rc = ls_CheckUnique(hList);
        if (rc != MV_OK)
            l->Flags &= ~MV_LIST_UNIQUE;
        return rc;
    }
    if (aFlag == MV_LIST_SORTED)
        return MV_ListQuickSort(hList, nullptr, nullptr);   /* the flag stays when the sort fails */
    return MV_OK;
}

ERRCODE MV_ListChangeCmpFct(HLIST hList, IDCMPPROCPTR IdCmpFct, DATACMPPROCPTR DataCmpFct)
{
    ListStruct *l = ls_Lock(hList);
    if (!l)
        return MV_LIST_ECHANGECMP_NULL;
    IDCMPPROCPTR oldId = l->IdCmpFct;
    DATACMPPROCPTR oldData = l->DataCmpFct;
    if (IdCmpFct)
        l->IdCmpFct = IdCmpFct;
    if (DataCmpFct)
        l->DataCmpFct = DataCmpFct;
    if (l->Flags & MV_LIST_UNIQUE) {
        ERRCODE rc = ls_CheckUnique(hList);
        if (rc != MV_OK) {
            l->IdCmpFct = oldId;
            l->DataCmpFct = oldData;
            return rc;
        }
    }
    if (l->Flags & MV_LIST_SORTED)
        return MV_ListQuickSort(hList, nullptr, nullptr);
    return MV_OK;
}
