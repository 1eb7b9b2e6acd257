/* Result sets of local selections. The session's set list maps a 32-bit
** set id (the smallest free one from 1024) to a set: a plain list of 32-byte
** cell references, each added at the head, so a set is enumerated in the
** reverse order of adding. Sets hold references, not records: a record
** rewritten after the select reads back as stale (LS_E_STALE). */
#ifndef LSTSET_H
#define LSTSET_H

#include "lsdata.h"

struct BaseAccess;

#define LST_FIRST_SET_ID 1024u

ERRCODE SetListCreate(HLIST *setList);
ERRCODE SetListDestroy(HLIST *setList);
/* params: three 16-bit words, not used */
ERRCODE ls_SetCreate(HLIST setList, U32 *setId, const U16 *params);
ERRCODE SetAddTo(HLIST setList, U32 setId, const CellHeader *ref);
ERRCODE SetEleGetFirst(HLIST setList, U32 setId, CellHeader *ref);
ERRCODE SetEleGetNext(HLIST setList, U32 setId, CellHeader *ref);
ERRCODE SetEleGetPrev(HLIST setList, U32 setId, CellHeader *ref);
/* The set's enumeration position, kept and put back in one step where
** SetEleGetPrev walks the set from its head; valid while the set is
** unchanged. */
ERRCODE SetElePositionGet(HLIST setList, U32 setId, MV_LISTPOS *pos);
ERRCODE SetElePositionSet(HLIST setList, U32 setId, const MV_LISTPOS *pos);
ERRCODE SetListGet(HLIST setList, U32 setId, HLIST *set);
ERRCODE ls_SetDelete(HLIST setList, U32 setId);
ERRCODE LST_SetDeleteById(struct BaseAccess *session, U32 ignored, U32 setId);
ERRCODE ls_SetMakeCurrent(void);

#endif
