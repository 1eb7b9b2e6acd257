/* Generic lists: the one collection of the procedural code.
**
** A list is a singly linked chain of elements; every element carries a copy
** of an id of IdSize bytes and, unless the list has no data, a copy of a data
** value of DataSize bytes. Text ids (MV_LIST_STRING_ID) and text data
** (MV_LIST_STRING_DATA) are stored at their own length, at most IdSize or
** DataSize bytes including the NUL. The list owns its copies; the caller that
** receives a list destroys it with MV_ListDestroy.
**
** Each list has one enumeration position, used by MV_ListGetFirst/Next/Prev/
** Last and by MV_ListDeleteCurrent and MV_ListUpdateCurrent. It stays valid
** across every insertion and deletion: an element added behind the current
** one is met by the next MV_ListGetNext, one added in front of it is not;
** after the current element is deleted the next MV_ListGetNext returns the
** element that followed it.
**
** Output buffers for an id hold IdSize bytes, for data DataSize bytes; a null
** output pointer means the value is not wanted. Input values are read over
** IdSize / DataSize bytes (text values up to their NUL). Every call returns
** MV_OK (0) or one of the codes MV_LIST_E* of the range 0x150xx; nothing is
** logged. Not thread-safe: a list and its enumeration belong to one user. */
#ifndef MORVANE_LIST_H
#define MORVANE_LIST_H

#include "defs.h"
#include "errdef.h"
#include "listmem.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ListStruct  *HLIST;      /* handle of a list */
typedef struct ListElement *HLISTELE;   /* handle of an element */
typedef void *IDPTR;                    /* an id value (output buffers) */
typedef void *DATAPTR;                  /* a data value (output buffers) */
typedef U32 MV_LISTFLAG;                /* set of MV_LIST_* flags */

/* Compare of two ids / two data values over size bytes: negative, 0 or
** positive as the first is smaller, equal or greater. Always called with the
** list's full IdSize or DataSize, also for text values. */
typedef int (*IDCMPPROCPTR)(const void *first, const void *second, U32 size);
typedef int (*DATACMPPROCPTR)(const void *first, const void *second, U32 size);

/* Selection function of MV_ListMergeSelect and MV_ListGetSelection: called
** with the source list, an element's id and data and the caller's argument;
** non-zero selects the element. */
typedef int (*CMPPROCPTR)(HLIST hList, const void *IdPtr, const void *DataPtr, void *args);

/* Flags */
#define MV_LIST_SORTED         1u    /* ascending by id, then data */
#define MV_LIST_NODATA         2u    /* no data (set whenever DataSize is 0) */
#define MV_LIST_UNIQUE         4u    /* adding a present id fails (MV_LIST_EDUPLICATE) */
#define MV_LIST_PLAIN          8u    /* kept, never tested */
#define MV_LIST_PRIORITY      16u    /* a successful MV_ListGet moves the element to the head */
#define MV_LIST_STRING_ID     32u    /* ids are NUL-terminated texts */
#define MV_LIST_STRING_DATA   64u    /* data are NUL-terminated texts */
#define MV_LIST_UNIQUE_SILENT 128u   /* adding a present id adds nothing, succeeds */

/* Codes of MV_ListGetValue */
#define MV_LIST_VALUE_ELEMNUM  0u
#define MV_LIST_VALUE_DATASIZE 1u
#define MV_LIST_VALUE_FLAGS    2u
#define MV_LIST_VALUE_IDSIZE   3u

/* Size codes of MV_ListAlloc */
#define MV_LIST_ALLOC_DATA 1u        /* DataSize + 1 bytes */
#define MV_LIST_ALLOC_ID   3u        /* IdSize + 1 bytes */

/* Element types of MV_ListCreateFromStr */
#define MV_LIST_TYPE_TEXT 1u
#define MV_LIST_TYPE_U32  2u

/* Result codes */
#define MV_LIST_EDUPLICATE        0x15001u /* id already present in a unique list */
#define MV_LIST_EADDFIRST_CREATE  0x15002u /* head insert: element not created */
#define MV_LIST_EADDFIRST_NULL    0x15003u /* head insert: null list */
#define MV_LIST_EADDBEFORE_PREV   0x15004u /* insert before: predecessor does not resolve */
#define MV_LIST_EADDBEFORE_NULL   0x15006u /* insert before: null list */
#define MV_LIST_EADDAFTER_POINT   0x15007u /* insert after: point does not resolve */
#define MV_LIST_EADDAFTER_NULL    0x15009u /* insert after: null list */
#define MV_LIST_EADDLAST_LAST     0x1500au /* tail append: last element does not resolve */
#define MV_LIST_EADDLAST_NULL     0x1500bu /* tail append: null list */
#define MV_LIST_EID_PRESENT       0x1500cu /* unique check: id present (internal) */
#define MV_LIST_EADDAFTER_SORTED  0x1500du /* add after on a sorted list */
#define MV_LIST_EADDBEFORE_SORTED 0x15010u /* add before on a sorted list */
#define MV_LIST_EADDLAST_SORTED   0x15013u /* add last on a sorted list */
#define MV_LIST_EADDSORT          0x15014u /* sorted insert: null list or no scratch buffers */
#define MV_LIST_ECHANGE_RESOLVE   0x15015u /* change data: element or list does not resolve */
#define MV_LIST_ECHANGE_SORTED    0x15017u /* change data on a sorted list */
#define MV_LIST_EELEM_RESOLVE     0x15018u /* element block does not resolve */
#define MV_LIST_EELEM_ALLOC       0x15019u /* element allocation failed */
#define MV_LIST_EELEM_NULL        0x1501au /* element creation: null list */
#define MV_LIST_EUPDATE_RESOLVE   0x1501bu /* update current: list or element does not resolve */
#define MV_LIST_EUPDATE_REFUSED   0x1501cu /* update current: sorted list or current deleted */
#define MV_LIST_EEND              0x15020u /* end of list / no current element */
#define MV_LIST_EFIND_NULL        0x15021u /* find: null list */
#define MV_LIST_EINFO_NULL        0x15022u /* information: null list */
#define MV_LIST_EGETNEXT_NULL     0x15023u /* get next: null list */
#define MV_LIST_EGETNEXT_RESOLVE  0x15024u /* get next: current element does not resolve */
#define MV_LIST_EGETFIRST_NULL    0x15025u /* get first: null list */
#define MV_LIST_EGETFIRST_RESOLVE 0x15026u /* get first: first element does not resolve */
#define MV_LIST_EGET_RESOLVE      0x15027u /* get: found element does not resolve */
#define MV_LIST_ECMPID_NULL       0x1502au /* id compare: null list */
#define MV_LIST_ECMPCELL_NULL     0x1502bu /* cell compare: null list */
#define MV_LIST_EGETPREV          0x1502cu /* get previous: null list or element does not resolve */
#define MV_LIST_EGETLAST          0x1502du /* get last: null list or element does not resolve */
#define MV_LIST_EPRIOGET          0x1502eu /* priority get: element or list does not resolve */
#define MV_LIST_EDESTROY_NULL     0x15040u /* destroy: null list */
#define MV_LIST_ECREATE_ALLOC     0x15041u /* create: allocation failed */
#define MV_LIST_ECREATE_IDSIZE    0x15042u /* create: id size 0 */
#define MV_LIST_EFROMSTR          0x15043u /* list text: element without data, misplaced separator, bad number */
#define MV_LIST_ESETFLAG_ARG      0x15044u /* set flag: flag not 1, 4, 16 or value not 0, 1 */
#define MV_LIST_ESETFLAG_NULL     0x15045u /* set flag: null list */
#define MV_LIST_ECHANGECMP_NULL   0x15046u /* change compare functions: null list */
#define MV_LIST_ECOMPARE_NULL     0x1504au /* compare: a list does not resolve */
#define MV_LIST_EMEMBER_NULL      0x15050u /* member: null list */
#define MV_LIST_EALLOC_SIZEID     0x1505au /* scratch buffer: size code not 1 or 3 */
#define MV_LIST_EALLOC_MEMORY     0x1505bu /* scratch buffer: allocation failed */
#define MV_LIST_EVERIFY_NULL      0x15060u /* verify type: null list */
#define MV_LIST_EKIND             0x15061u /* lists of different kinds */
#define MV_LIST_ESELECTION_NULL   0x1506au /* selection: null source list */
#define MV_LIST_EMERGE_NULL       0x1506bu /* merge: null source list */
#define MV_LIST_EINCLUDE_NULL     0x15070u /* inclusion: null first list */
#define MV_LIST_EDELETEALL        0x1507au /* delete all: null list or element does not resolve */
#define MV_LIST_EDELCUR_NULL      0x1507cu /* delete current: null list */
#define MV_LIST_EDELCUR_DELETED   0x1507du /* delete current: already deleted */
#define MV_LIST_ENOT_FOUND        0x15090u /* not found */
#define MV_LIST_EQSORT_NULL       0x150a0u /* quick sort: null list */
#define MV_LIST_EQSORT_ELEM1      0x150a1u /* quick sort: range element does not resolve (1..7) */
#define MV_LIST_EQSORT_ELEM2      0x150a2u
#define MV_LIST_EQSORT_ELEM3      0x150a3u
#define MV_LIST_EQSORT_ELEM4      0x150a4u
#define MV_LIST_EQSORT_ELEM5      0x150a5u
#define MV_LIST_EQSORT_ELEM6      0x150a6u
#define MV_LIST_EQSORT_ELEM7      0x150a7u
#define MV_LIST_EBSORT_ELEM1      0x150aau /* bubble sort: element does not resolve (1..3) */
#define MV_LIST_EBSORT_ELEM2      0x150abu
#define MV_LIST_EBSORT_ELEM3      0x150acu
#define MV_LIST_EQSORT_REFUSED    0x150adu /* quick sort: text ids/data, or compare given for a sorted list */
#define MV_LIST_EPOSITION         0x150b0u /* position: null list or position, or the list changed since */

/* ---- Creation and settings ---- */

/* Creates an empty list in *hListPtr. IdSize 0: MV_LIST_ECREATE_IDSIZE and a
** null handle; DataSize 0 adds MV_LIST_NODATA. A null IdCmpFct selects
** MV_MemStrnCmp for text ids, else MV_MemCmp; DataCmpFct likewise. */
ERRCODE MV_ListCreate(HLIST *hListPtr, U32 IdSize, U32 DataSize, MV_LISTFLAG Flags,
                      IDCMPPROCPTR IdCmpFct, DATACMPPROCPTR DataCmpFct);

/* Frees every element and the list, and sets *hList to null. A null list:
** MV_LIST_EDESTROY_NULL (null is still stored). */
ERRCODE MV_ListDestroy(HLIST *hList);

/* aFlag 1, 4 or 16, flagValue 0 or 1. Setting 4 checks the list for
** duplicates (MV_LIST_EDUPLICATE, flag left clear); setting 1 sorts it. */
ERRCODE MV_ListSetFlag(HLIST hList, MV_LISTFLAG aFlag, U8 flagValue);

/* Replaces the compare functions (null keeps the present one); a unique list
** is checked again (MV_LIST_EDUPLICATE puts both back), a sorted one resorted. */
ERRCODE MV_ListChangeCmpFct(HLIST hList, IDCMPPROCPTR IdCmpFct, DATACMPPROCPTR DataCmpFct);

/* ---- Information ---- */

/* Code 0 NumElements, 1 DataSize, 2 Flags, 3 IdSize. Null list: *ValuePtr 0. */
ERRCODE MV_ListGetValue(HLIST hList, U32 *ValuePtr, U32 Code);
ERRCODE MV_ListGetElemNum(HLIST hList, U32 *SizePtr);
ERRCODE MV_ListGetDataSize(HLIST hList, U32 *SizePtr);
ERRCODE MV_ListGetFlags(HLIST hList, U32 *SizePtr);
ERRCODE MV_ListGetIdSize(HLIST hList, U32 *SizePtr);

/* Bytes the value occupies in an element: DataSize (IdSize), or for text
** values the text length plus one when that is smaller. */
ERRCODE MV_ListGetElemDataSize(HLIST hList, U32 *SizePtr, const void *DataPtr);
ERRCODE MV_ListGetElemIdSize(HLIST hList, U32 *SizePtr, const void *IdPtr);

/* True when every bit of aFlag is set; the code of reading the flags goes to
** *RetCode when given (false on failure). */
MVBOOL MV_ListFlagDetect(HLIST hList, MV_LISTFLAG aFlag, ERRCODE *RetCode);

/* 0 when both lists have equal IdSize, DataSize and compare functions;
** MV_LIST_EKIND otherwise; MV_LIST_EVERIFY_NULL when either is null. */
ERRCODE MV_ListVerifyType(HLIST hList1, HLIST hList2);

/* ---- Element routines ---- */

/* Scratch buffer of IdSize + 1 (sizeID 3) or DataSize + 1 (sizeID 1) bytes,
** zero-filled, returned as handle and address. Released with MV_ListFree. */
ERRCODE MV_ListAlloc(HLIST hList, MEMHANDLE *handle, void **ptr, U32 sizeID);
ERRCODE MV_ListFree(MEMHANDLE handle);

/* Address of the element's id inside the element. */
ERRCODE MV_ListGetIdPtr(HLIST hList, HLISTELE ElePtr, IDPTR *IdPtr);

/* Copies id IdPtr2 into IdPtr1 (data DataPtr2 into DataPtr1) over the
** stored length of the source; text values always NUL-terminated. */
ERRCODE MV_ListCopyId(HLIST hList, IDPTR IdPtr1, const void *IdPtr2);
ERRCODE MV_ListCopyData(HLIST hList, DATAPTR DataPtr1, const void *DataPtr2);

/* Sets IdSize bytes at IdPtr to 0. */
ERRCODE MV_ListZeroId(HLIST hList, IDPTR IdPtr);

/* IdCmpFct(IdPtr1, IdPtr2, IdSize); null list: MV_LIST_ECMPID_NULL in *RetCode. */
S32 MV_ListCmpId(HLIST hList, const void *IdPtr1, const void *IdPtr2, ERRCODE *RetCode);

/* The id comparison, then on equal ids DataCmpFct(DataPtr1, DataPtr2,
** DataSize); a null data pointer compares the ids only. Null list:
** MV_LIST_ECMPCELL_NULL in *RetCode. */
S32 MV_ListCmpCell(HLIST hList, const void *idPtr1, const void *DataPtr1,
                   const void *idPtr2, const void *DataPtr2, ERRCODE *RetCode);

/* Copies the element's id into idPtr and its data into DataPtr (each when
** given; text data NUL-terminated and zero-filled to DataSize). */
ERRCODE MV_ListGetData(HLIST hList, IDPTR idPtr, DATAPTR DataPtr, HLISTELE ElePtr);

/* First element whose id (or, with dataPtr, whose id and data) equals the
** given one, with its predecessor (null for the head). Not found:
** MV_LIST_ENOT_FOUND. The enumeration position is not touched. */
ERRCODE MV_ListFind(HLIST hList, const void *idPtr, const void *dataPtr,
                    HLISTELE *hPrevElePtr, HLISTELE *hElePtr);

/* ---- Adding (id and data are copied; DataPtr may be null) ---- */

/* In order on a sorted list, else at the head. */
ERRCODE MV_ListAddTo(HLIST hList, const void *idPtr, const void *DataPtr);
/* At the tail; refused on a sorted list. */
ERRCODE MV_ListAddLast(HLIST hList, const void *idPtr, const void *DataPtr);
/* After the first element matching the point (data when given); no match or
** a match at the tail appends. Refused on a sorted list. */
ERRCODE MV_ListAddAfter(HLIST hList, const void *IdInsertPointPtr, const void *DataInsertPointPtr,
                        const void *idPtr, const void *DataPtr);
/* Before the first element matching the point; no match inserts at the head.
** Refused on a sorted list. */
ERRCODE MV_ListAddBefore(HLIST hList, const void *IdInsertPointPtr, const void *DataInsertPointPtr,
                         const void *idPtr, const void *DataPtr);

/* Gives the first element matching IdPtr (and DataPtr when given) the id
** IdPtr and the data NewDataPtr. Refused on a sorted list. */
ERRCODE MV_ListChangeData(HLIST hList, const void *IdPtr, const void *DataPtr, const void *NewDataPtr);

/* Replaces id and data of the current element; refused on a sorted list and
** when the current element was deleted. The Force form accepts sorted lists
** (the caller answers for the order). */
ERRCODE MV_ListUpdateCurrent(HLIST hList, const void *idPtr, const void *dataPtr);
ERRCODE MV_ListForceUpdateCurrent(HLIST hList, const void *idPtr, const void *dataPtr);

/* ---- Reading ---- */

/* Copies the data of the first element with the id into DataPtr (priority
** lists move it to the head). Not found: MV_LIST_ENOT_FOUND. */
ERRCODE MV_ListGet(HLIST hList, const void *idPtr, DATAPTR DataPtr);

/* Number of elements matching the id (DataPtr null) or id and data. */
ERRCODE MV_ListMember(HLIST hList, const void *idPtr, const void *DataPtr, U32 *countPtr);

/* ---- Enumeration ---- */

/* Each returns the element's id and data; at the end (or on an empty list)
** MV_LIST_EEND, with the id buffer zeroed by First, Next. */
ERRCODE MV_ListGetFirst(HLIST hList, IDPTR idPtr, DATAPTR DataPtr);
ERRCODE MV_ListGetNext(HLIST hList, IDPTR idPtr, DATAPTR DataPtr);
ERRCODE MV_ListGetPrev(HLIST hList, IDPTR PrevIdPtr, DATAPTR PrevDataPtr);
ERRCODE MV_ListGetLast(HLIST hList, IDPTR LastIdPtr, DATAPTR LastDataPtr);

/* The enumeration position as the caller keeps it, to go back to in one
** step (MV_ListGetPrev searches the predecessor from the head). Valid while
** no element is added or deleted: MV_ListSetPosition refuses a position
** taken at another element count (MV_LIST_EPOSITION), but cannot see an
** addition and a deletion that balance; the caller answers for that. */
typedef struct MV_LISTPOS {
    HLISTELE prev;     /* hEnumPrev */
    HLISTELE current;  /* hEnumLast */
    U32 count;         /* NumElements when taken */
} MV_LISTPOS;
ERRCODE MV_ListGetPosition(HLIST hList, MV_LISTPOS *pos);
ERRCODE MV_ListSetPosition(HLIST hList, const MV_LISTPOS *pos);

/* ---- Deleting ---- */

/* Every element matching the id (DataPtr null) or id and data;
** MV_LIST_ENOT_FOUND when none. */
ERRCODE MV_ListDeleteFrom(HLIST hList, const void *idPtr, const void *DataPtr);
/* The current element: MV_LIST_EEND when none, MV_LIST_EDELCUR_DELETED when
** already deleted. The next MV_ListGetNext returns the element after it. */
ERRCODE MV_ListDeleteCurrent(HLIST hList);
/* Every element; the list stays, empty. */
ERRCODE MV_ListDeleteAll(HLIST hList);

/* ---- Sorting, copying, comparison ---- */

/* Sorts in place in ascending cell order (id, then data). Non-null compare
** functions replace the list's own for this sort only. Refused
** (MV_LIST_EQSORT_REFUSED) for text ids or data, and for a sorted list when
** a compare function is given. */
ERRCODE MV_ListQuickSort(HLIST hList, IDCMPPROCPTR IdCmpFct, DATACMPPROCPTR DataCmpFct);

/* Adds to hList2 every element of hList1 that SelectFct accepts, in hList1's
** order (in order when hList2 is sorted). The unique rules of hList2 apply. */
ERRCODE MV_ListMergeSelect(HLIST hList2, HLIST hList1, CMPPROCPTR SelectFct, void *args);
/* All of hList2 added to hList1. */
ERRCODE MV_ListMerge(HLIST hList1, HLIST hList2);

/* A new list of hList2's kind in *hList1 holding the elements SelectFct
** accepts. On a merge failure the new list stays in *hList1. */
ERRCODE MV_ListGetSelection(HLIST *hList1, HLIST hList2, CMPPROCPTR SelectFct, void *args);
/* A full copy of hList2 in *hList1. */
ERRCODE MV_ListCopy(HLIST *hList1, HLIST hList2);
/* A new list of the elements of hList2 with the id IdPtr. */
ERRCODE MV_ListGetIdSelection(HLIST *hList1, HLIST hList2, const void *IdPtr);

/* Selection functions: always 1; 1 when the element's id equals the id
** passed as args. */
int MV_ListAlwaysTrueFct(HLIST hList, const void *IdPtr, const void *DataPtr, void *args);
int MV_ListIdCmpFct(HLIST hList, const void *IdPtr, const void *DataPtr, void *args);

/* *result 1 when every cell of hList1 occurs in hList2 at least as often. */
ERRCODE MV_ListInclude(HLIST hList1, HLIST hList2, U32 *result);
/* *result 1 when both hold the same cells the same number of times. */
ERRCODE MV_ListCompareAsSet(HLIST hList1, HLIST hList2, U32 *result);
/* *result: the cell comparison of the first differing pair, -1/1 when one
** list is a proper beginning of the other, 0 when equal. */
ERRCODE MV_ListCompare(HLIST hList1, HLIST hList2, S32 *result);

/* Creates a list and fills it from str: elements separated by ElemSeparator,
** id and data by IdDataSeparator; types MV_LIST_TYPE_TEXT or MV_LIST_TYPE_U32
** (decimal, or hexadecimal after 0x). str is cut in place. Elements are added
** with MV_ListAddTo. Errors: MV_LIST_EFROMSTR; the list built so far stays in
** *hListPtr. */
ERRCODE MV_ListCreateFromStr(HLIST *hListPtr, U32 IdType, U32 IdSize, U32 DataType, U32 DataSize,
                             MV_LISTFLAG Flags, char *str, char ElemSeparator, char IdDataSeparator);

/* Version of the list module: letter 65, major 1, minor 5, build "" (one
** byte), text "A.01.06" (8 bytes). Each output only when given. */
ERRCODE MV_ListGetVersion(U32 *letter, U32 *major, U32 *minor, char *build, char *text);

#ifdef __cplusplus
}
#endif

#endif
