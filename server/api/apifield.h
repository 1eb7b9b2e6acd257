/* Field holders: the server's form of an address-book entry. A holder lies
** under a parent record (type 1: an address book), has a holder type
** (1: an entry) and carries one named value per field.
**
** VALUE ON THE WIRE: structure id (32 bits, layout 329), then the value
** packed by that layout. Names travel only in replies (506, 507), as a
** text item before the structure id; in requests values are matched to
** the "=$b " placeholders of the field text by their order.
**
** These calls have no local twin: they always use the session's trh. */
#ifndef APIFIELD_H
#define APIFIELD_H

#include "apiframe.h"
#include "ovitypes.h"
#include "morvane/list.h"

#include <stddef.h>

#define FH_E_NOTSUPPORTED 78449u  /* call not supported */
#define FH_E_NOPRIVLIST   78360u  /* first step with both outputs null */
#define FH_E_RECTYPE      78564u  /* parent record type not known */
#define FH_E_ENUM         78565u  /* failure inside the holders of an enumeration */
#define FH_E_NOMEM        79483u
#define FH_E_NULLARG      79496u  /* null pointer argument */
#define FH_E_NULLLIST     79497u  /* null list */
#define FH_E_NULLPARENT   79499u  /* null parent id */
#define FH_E_NULLHOLDER   79500u  /* null holder or holder id */
#define FH_E_NULLVIEW     79506u  /* null view-id output */
#define FH_E_NULLSETID    79455u
#define FH_E_NULLFHLIST   79490u  /* null holder-list pointer of an enumeration */

#define FH_PARENT_ADDRESSBOOK 1u
#define FH_HOLDER_ABENTRY     1u
#define FH_NAME_SIZE          65u  /* 64 characters and the NUL */
#define FH_STRUCT_TEXT        1u   /* a value that is a NUL-terminated text */

#define SID_FHHEAD    320u
#define SID_XFHID     321u
#define SID_FHTYPE    322u
#define SID_FHRECTYPE 327u
#define SID_FHSTRUCT  329u
#define SID_FHWORD    330u

typedef struct ValStruct {
    char *FieldName;   /* allocated copy, or null */
    U32 StructId;      /* layout id of the value; 1 a text */
    void *Val;         /* allocated copy of the bytes, or null */
    U32 Length;        /* bytes in Val (a received text: its length) */
} ValStruct;

typedef struct FHStruct {
    U16 ParentType;
    U32 ParentId[4];
    U16 HolderType;
    OVIAPI_xFHId xFHId;
    OVIAPI_xFHId xFHId2;   /* null: the holder is virtual */
    U32 Extra;             /* returned with a holder read by id */
    HLIST ValList;         /* owned by the record */
} FHStruct;
static_assert(offsetof(ValStruct, Val) == 2 * sizeof(void *), "ValStruct");

/* ---- identifiers (FieldHolderIdxCmp, FieldHolderIdxEqual, FieldHolderIdxSet
** are the records' own, oviapi2.h) ---- */
void FieldHolderIdxSetNull(OVIAPI_xFHId *id);
int FieldHolderIdxIsNull(OVIAPI_xFHId id);
int FieldHolderIsVirtual(const FHStruct *holder);

/* ---- value lists: 65-byte names, unique, each element a ValStruct ---- */
ERRCODE FieldHolderValListCreate(HLIST *list);
ERRCODE FieldHolderValListAddVal(HLIST list, const char *name, U32 structId, const void *val, U32 length);
ERRCODE FieldHolderValListGetFirst(HLIST list, char *name, ValStruct *val);
ERRCODE FieldHolderValListGetNext(HLIST list, char *name, ValStruct *val);
ERRCODE FieldHolderValListGetByName(HLIST list, ValStruct *val, const char *name);
ERRCODE FieldHolderValListDestroy(HLIST *list);

/* ---- holder lists: keyed by xFHId, each element an FHStruct ---- */
ERRCODE FieldHolderListCreate(HLIST *list);
ERRCODE FieldHolderListGet(HLIST list, FHStruct *holder, const OVIAPI_xFHId *id);
ERRCODE FieldHolderListGetFirst(HLIST list, FHStruct *holder);
ERRCODE FieldHolderListGetNext(HLIST list, FHStruct *holder);
ERRCODE FieldHolderListDestroy(HLIST *list);

/* One step over any list: first element while *first is set (cleared),
** then the next; the end gives 0 with *end 1. */
ERRCODE GetMVListElem(HLIST list, void *id, void *data, U8 *first, U8 *end);

/* ---- server calls ---- */
ERRCODE FieldHolderCreate(BaseAccess *ba, U32 options, U16 parentType, const void *parentId, U16 holderType,
                          OVIAPI_xFHId *newId);
ERRCODE do_FieldHolderCreate(TrHandle *trh, U32 options, U16 parentType, const void *parentId, U16 holderType,
                             OVIAPI_xFHId *newId);
ERRCODE FieldHolderSelectByParentId(BaseAccess *ba, U32 options, U32 wordA, U32 wordB, U16 parentType,
                                    const void *parentId, U16 holderType, const char *condition, HLIST values,
                                    U32 maximum, U32 unused1, U32 unused2, U32 *setId, U32 *count, U8 *more);
ERRCODE do_FieldHolderSelectByParentId(TrHandle *trh, U32 options, U32 wordA, U32 wordB, U16 parentType,
                                       const void *parentId, U16 holderType, const char *condition,
                                       HLIST values, U32 maximum, U32 *setId, U32 *count, U8 *more);
ERRCODE FieldHolderGetById(BaseAccess *ba, U32 options, U32 wordC, U16 holderType, OVIAPI_xFHId id,
                           FHStruct *holder);
ERRCODE do_FieldHolderGetById(TrHandle *trh, U32 options, U32 wordC, U16 holderType, OVIAPI_xFHId id,
                              FHStruct *holder);
ERRCODE FieldHolderEnum(BaseAccess *ba, U32 mode, U32 options, U16 unused1, U16 unused2, U32 maximum, U32 setId,
                        U32 wordE, HLIST *list, U8 *more);
ERRCODE do_FieldHolderEnum(TrHandle *trh, U32 mode, U32 options, U32 maximum, U32 setId, U32 wordE, HLIST *list,
                           U8 *more);
ERRCODE FieldHolderUpdate(BaseAccess *ba, U32 options, U16 holderType, OVIAPI_xFHId id, const char *text,
                          HLIST values);
ERRCODE do_FieldHolderUpdate(TrHandle *trh, U32 options, U16 holderType, OVIAPI_xFHId id, const char *text,
                             HLIST values);
ERRCODE FieldHolderDeleteById(BaseAccess *ba, U32 options, U16 holderType, const OVIAPI_xFHId *id);
ERRCODE do_FieldHolderDeleteById(TrHandle *trh, U32 options, U16 holderType, const OVIAPI_xFHId *id);
ERRCODE FieldHolderDeleteByParentId(BaseAccess *ba, U32 options, U16 parentType, const void *parentId);
ERRCODE do_FieldHolderDeleteByParentId(TrHandle *trh, U32 options, U16 parentType, const void *parentId);
ERRCODE FieldHolderClear(BaseAccess *ba, U32 options, U16 holderType, OVIAPI_xFHId id);
ERRCODE do_FieldHolderClear(TrHandle *trh, U32 options, U16 holderType, OVIAPI_xFHId id);
ERRCODE FieldHolderViewCreate(BaseAccess *ba, U32 options, U16 unused, U32 wordF, U32 wordG, U32 *viewId,
                              const char *text);
ERRCODE do_FieldHolderViewCreate(TrHandle *trh, U32 options, U32 wordF, U32 wordG, U32 *viewId, const char *text);
/* Always 78449, nothing sent. */
ERRCODE FieldHolderLinkToParent(BaseAccess *ba, ...);
/* Request 508, to which no call dispatches. */
ERRCODE do_FieldHolderLinkToParent(TrHandle *trh, U32 options, U16 parentType, const OVIAPI_xFHId *id,
                                   const void *oldParent, const void *newParent, OVIAPI_xFHId *out);

#endif
