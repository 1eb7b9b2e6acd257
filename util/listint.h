/* Inside of the list module: the list record, the element layout, the sort
** range and the internal steps shared by the list source files.
**
** ELEMENT (one memory block)
**   hNext   link to the next element, null for the last
**   data    DataSize bytes; text data (MV_LIST_STRING_DATA) only its own
**           length, NUL included (at most DataSize); none without data
**   pad     0-3 bytes so that the id starts at a multiple of four bytes from
**           the start of the data (fixed-size data only)
**   id      IdSize bytes; a text id (MV_LIST_STRING_ID) only its own length
**
** ENUMERATION POSITION (hEnumPrev = P, hEnumLast = L); always one of:
**   (1) none          P = L = null: the next GetNext starts at the head
**   (2) current       L = the current element, P = its predecessor (null
**                     for the head)
**   (3) deleted       P = L = X, not null: the current element was deleted,
**                     X was its predecessor, the next GetNext returns X's
**                     successor
**   (4) past the end  L = null, P = the element the last GetNext left;
**                     GetNext restarts at the head, GetPrev returns P
** Every insertion, deletion and move keeps P and L referring to live
** elements in these states: ls_Linked after an insertion, ls_Unlink for a
** deletion, ls_Replaced for a replacement. */
#ifndef HV_UTIL_LISTINT_H
#define HV_UTIL_LISTINT_H

#include "morvane/list.h"
#include "morvane/listmem.h"
#include "morvane/mem.h"

#include <string.h>

struct ListElement {
    HLISTELE hNext;            /* next element, null for the last */
    /* data, padding and id follow */
};
static_assert(sizeof(ListElement) == sizeof(HLISTELE), "element header is the link only");

struct ListStruct {
    HLISTELE hList;            /* first element; null when empty */
    HLISTELE hEnumPrev;        /* enumeration: element before the current one */
    HLISTELE hEnumLast;        /* enumeration: current element (last returned) */
    HLISTELE hLast;            /* last element; null when empty */
    MV_LISTFLAG Flags;         /* MV_LIST_* */
    U32 DataSize;              /* bytes of data per element; 0 = no data */
    U32 IdSize;                /* bytes of id per element; never 0 */
    U32 NumElements;           /* elements from hList to hLast */
    IDCMPPROCPTR IdCmpFct;     /* compare of ids */
    DATACMPPROCPTR DataCmpFct; /* compare of data */
};
static_assert(sizeof(ListStruct) == 4 * sizeof(HLISTELE) + 4 * sizeof(U32) + 2 * sizeof(IDCMPPROCPTR),
              "list record layout");

/* One range of a list during the quick sort; the id of the work list. */
struct LL_problem {
    U32 size;                  /* elements in the range */
    HLISTELE first;            /* first element of the range */
    HLISTELE last;             /* last element of the range */
};
static_assert(sizeof(LL_problem) == 3 * sizeof(HLISTELE), "sort range layout");

/* ---- Layout helpers ---- */

inline ListStruct *ls_Lock(HLIST hList)
{
    return static_cast<ListStruct *>(MemLock(hList));
}

inline U8 *ls_Data(HLISTELE e)
{
    return reinterpret_cast<U8 *>(e) + sizeof(ListElement);
}

/* Bytes a text value of at most size bytes (NUL included) occupies. */
inline U32 ls_TextLen(const void *text, U32 size)
{
    size_t n = strnlen(static_cast<const char *>(text), size);
    return n + 1 < size ? U32(n + 1) : size;
}

/* Stored length of a data value / of an id (null data: an empty value). */
inline U32 ls_DataLen(const ListStruct *l, const void *data)
{
    if (l->DataSize == 0)
        return 0;
    if (!(l->Flags & MV_LIST_STRING_DATA))
        return l->DataSize;
    return data ? ls_TextLen(data, l->DataSize) : 1;
}

inline U32 ls_IdLen(const ListStruct *l, const void *id)
{
    if (!(l->Flags & MV_LIST_STRING_ID))
        return l->IdSize;
    return id ? ls_TextLen(id, l->IdSize) : 1;
}

/* Offset of the id from the start of the data, for a given data length. */
inline U32 ls_IdOffset(const ListStruct *l, U32 dataLen)
{
    if (l->Flags & MV_LIST_STRING_DATA)
        return dataLen;
    return dataLen + (4 - dataLen % 4) % 4;
}

inline U8 *ls_Id(const ListStruct *l, HLISTELE e)
{
    U8 *d = ls_Data(e);
    U32 dlen = l->DataSize == 0 ? 0 : ((l->Flags & MV_LIST_STRING_DATA) ? ls_TextLen(d, l->DataSize) : l->DataSize);
    return d + ls_IdOffset(l, dlen);
}

/* True when the list stores values of varying length. */
inline bool ls_IsText(const ListStruct *l)
{
    return (l->Flags & (MV_LIST_STRING_ID | MV_LIST_STRING_DATA)) != 0;
}

/* ---- Chain and position upkeep (eleL1.cpp) ---- */

/* Predecessor of e by identity; null for the head or when e is not linked. */
HLISTELE ls_Pred(const ListStruct *l, HLISTELE e);

/* Links e after prev (at the head when prev is null) and keeps the
** enumeration position: an element put right in front of the current one
** becomes its predecessor. */
void ls_Link(ListStruct *l, HLISTELE prev, HLISTELE e);

/* Unlinks e (predecessor prev) without freeing it; a position that referred
** to e moves to prev. */
void ls_Unlink(ListStruct *l, HLISTELE prev, HLISTELE e);

/* neu, already linked to oldE's successor, takes oldE's place (predecessor
** prev); oldE is freed. */
void ls_Replace(ListStruct *l, HLISTELE prev, HLISTELE oldE, HLISTELE neu);

/* Copies id and data of element e into the given buffers (either may be null). */
void ls_CopyOut(const ListStruct *l, HLISTELE e, void *id, void *data);

/* ---- Internal steps ---- */

ERRCODE MV_ListAddPermission(HLIST hList, const void *idPtr);
ERRCODE MV_ListAddSort(HLIST hList, const void *idPtr, const void *DataPtr);
ERRCODE MV_ListAddFirst(HLIST hList, const void *idPtr, const void *DataPtr);
ERRCODE MV_ListAlwaysAddLast(HLIST hList, const void *idPtr, const void *DataPtr);
ERRCODE MV_ListAlwaysAddAfter(HLIST hList, const void *IdInsertPointPtr, const void *DataInsertPointPtr,
                              const void *idPtr, const void *DataPtr);
ERRCODE MV_ListAlwaysAddBefore(HLIST hList, const void *IdInsertPointPtr, const void *DataInsertPointPtr,
                               const void *idPtr, const void *DataPtr);
/* Allocates one element for the id and data (zeroed data when DataPtr is
** null), linked to hNextEle; null in *newHandle on failure. */
ERRCODE MV_ListCreateElement(HLIST hList, HLISTELE *newHandle, const void *IdPtr, const void *DataPtr,
                             HLISTELE hNextEle);
/* Copies data (when given and the list has data), then the id (when given),
** into an element whose block was sized for these values. */
ERRCODE MV_ListSetData(HLIST hList, HLISTELE ElePtr, const void *IdPtr, const void *DataPtr);
ERRCODE MV_ListPriorityGet(HLIST hList, const void *idPtr, DATAPTR DataPtr);
ERRCODE MV_ListAlwaysGet(HLIST hList, const void *idPtr, DATAPTR DataPtr);

/* Partitions one range; sub-ranges that are not produced get size 0. */
ERRCODE QuickSort(const LL_problem *Problem, LL_problem *Problem1Ptr, LL_problem *Problem2Ptr, HLIST hList,
                  void *IdPtr, void *DataPtr);
/* Sorts one range by repeated passes (stable). */
ERRCODE BubbleSort(const LL_problem *Problem, HLIST hList, void *IdPtr, void *DataPtr);
/* Decimal, or hexadecimal after 0x / 0X; MV_LIST_EFROMSTR for another
** character or a value beyond 32 bits. */
ERRCODE FromStrToU32(U32 *num, const char *ptr);

#endif
