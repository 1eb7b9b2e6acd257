/* List information: sizes, flags, element count, kind. */
#include "listint.h"

ERRCODE MV_ListGetValue(HLIST hList, U32 *ValuePtr, U32 Code)
{
    if (!ValuePtr)
        return MV_LIST_EINFO_NULL;
    ListStruct *l = ls_Lock(hList);
    *ValuePtr = 0;
    if (!l)
        return MV_LIST_EINFO_NULL;
    switch (Code) {
    case MV_LIST_VALUE_ELEMNUM:  *ValuePtr = l->NumElements; break;
    case MV_LIST_VALUE_DATASIZE: *ValuePtr = l->DataSize; break;
    case MV_LIST_VALUE_FLAGS:    *ValuePtr = l->Flags; break;
    case MV_LIST_VALUE_IDSIZE:   *ValuePtr = l->IdSize; break;
    default:                     return MV_LIST_EINFO_NULL;
    }
    return MV_OK;
}

ERRCODE MV_ListGetElemNum(HLIST hList, U32 *SizePtr)  { return MV_ListGetValue(hList, SizePtr, MV_LIST_VALUE_ELEMNUM); }
ERRCODE MV_ListGetDataSize(HLIST hList, U32 *SizePtr) { return MV_ListGetValue(hList, SizePtr, MV_LIST_VALUE_DATASIZE); }
ERRCODE MV_ListGetFlags(HLIST hList, U32 *SizePtr)    { return MV_ListGetValue(hList, SizePtr, MV_LIST_VALUE_FLAGS); }
ERRCODE MV_ListGetIdSize(HLIST hList, U32 *SizePtr)   { return MV_ListGetValue(hList, SizePtr, MV_LIST_VALUE_IDSIZE); }

/* The size of one element's data or id as the list counts it (len). */
static ERRCODE ls_ElemSize(HLIST hList, U32 *SizePtr, const void *Ptr,
                           U32 (*len)(const ListStruct *, const void *))
{
    if (!SizePtr)
        return MV_LIST_EINFO_NULL;
    ListStruct *l = ls_Lock(hList);
    *SizePtr = 0;
    if (!l)
        return MV_LIST_EINFO_NULL;
    *SizePtr = len(l, Ptr);
    return MV_OK;
}

ERRCODE MV_ListGetElemDataSize(HLIST hList, U32 *SizePtr, const void *DataPtr)
{
    return ls_ElemSize(hList, SizePtr, DataPtr, ls_DataLen);
}

ERRCODE MV_ListGetElemIdSize(HLIST hList, U32 *SizePtr, const void *IdPtr)
{
    return ls_ElemSize(hList, SizePtr, IdPtr, ls_IdLen);
}

MVBOOL MV_ListFlagDetect(HLIST hList, MV_LISTFLAG aFlag, ERRCODE *RetCode)
{
    U32 flags;
    ERRCODE rc = MV_ListGetFlags(hList, &flags);
    if (RetCode)
        *RetCode = rc;
    if (rc != MV_OK)
        return MV_FALSE;
    return (flags & aFlag) == aFlag ? MV_TRUE : MV_FALSE;
}

ERRCODE MV_ListVerifyType(HLIST hList1, HLIST hList2)
{
    ListStruct *a = ls_Lock(hList1);
    ListStruct *b = ls_Lock(hList2);
    if (!a || !b)
        return MV_LIST_EVERIFY_NULL;
    if (a->IdSize != b->IdSize || a->DataSize != b->DataSize || a->IdCmpFct != b->IdCmpFct ||
        a->DataCmpFct != b->DataCmpFct)
        return MV_LIST_EKIND;
    return MV_OK;
}
