/* Address-book calls: create, read, rewrite, delete, select and enumerate
** books, the list of book records, and the identifier and record order.
** A local-store session runs the LST_ twin of each call. */
#ifndef APIABOOK_H
#define APIABOOK_H

#include "apiframe.h"
#include "oviabook.h"
#include "morvane/list.h"

#define AB_E_NULLRECORD   79489u  /* null address-book record */
#define AB_E_NULLID       79498u  /* null address-book id */
#define AB_E_NOPATTERN    78344u  /* null or empty name pattern (server) */
#define AB_E_LISTSIZES    78562u  /* list sizes cannot be read */
#define AB_E_LISTKIND     78563u  /* list of other id or data size */

#define SID_ABOOK   318u
#define SID_XABID   319u
#define AB_PATTERN_MAX 79u        /* characters of a name pattern sent */

ERRCODE AddressBookCreate(BaseAccess *ba, U32 options, OVIAPI_xAddressBookId *id, OVIAPI_AddressBook *book);
ERRCODE do_AddressBookCreate(TrHandle *trh, U32 options, OVIAPI_xAddressBookId *id, OVIAPI_AddressBook *book);
ERRCODE AddressBookGetById(BaseAccess *ba, U32 options, const OVIAPI_xAddressBookId *id, OVIAPI_AddressBook *book);
ERRCODE do_AddressBookGetById(TrHandle *trh, U32 options, const OVIAPI_xAddressBookId *id,
                              OVIAPI_AddressBook *book);
ERRCODE AddressBookUpdate(BaseAccess *ba, U32 options, const OVIAPI_AddressBook *book);
ERRCODE do_AddressBookUpdate(TrHandle *trh, U32 options, const OVIAPI_AddressBook *book);
ERRCODE AddressBookDeleteById(BaseAccess *ba, U32 options, const OVIAPI_xAddressBookId *id);
ERRCODE do_AddressBookDeleteById(TrHandle *trh, U32 options, const OVIAPI_xAddressBookId *id);
/* The outputs are written only on result 0; each may be null. A pattern
** of more than 79 characters is refused with 78340. */
ERRCODE AddressBookSelect(BaseAccess *ba, U32 options, U16 node, const char *pattern, U32 include, U32 exclude,
                          U32 maximum, U32 *setId, U32 *count, U8 *more);
ERRCODE do_AddressBookSelect(TrHandle *trh, U32 options, U16 node, const char *pattern, U32 include, U32 exclude,
                             U32 maximum, U32 *setId, U32 *count, U8 *more);
/* *list null: a new address-book list is made there (and destroyed again
** on failure); else the caller's list must be one. A null session: 78339. */
ERRCODE AddressBookEnum(BaseAccess *ba, U32 mode, U32 options, U32 setId, U32 maximum, HLIST *list, U8 *more);
ERRCODE do_AddressBookEnum(TrHandle *trh, U32 mode, U32 options, U32 setId, U32 maximum, HLIST *list, U8 *more);

/* ---- identifiers and records (AddressBookIdxCmp, AddressBookIdxSetNull,
** ValidABook and LST_AddressBookListCreate are the records' own) ---- */
void AddressBookIdxSet(OVIAPI_xAddressBookId *id, U16 node, U32 number);
int AddressBookIdxIsNull(const OVIAPI_xAddressBookId *id);
/* Flags, Security, xABId, xOwner, AddInfo (128), Name (64). */
S32 AddressBookCmp(const void *a, const void *b, U32 size = 0);

ERRCODE AddressBookListCreate(HLIST *list);
ERRCODE AddressBookListDestroy(HLIST *list);
ERRCODE AddressBookListAddTo(HLIST list, const OVIAPI_AddressBook *book);
ERRCODE AddressBookListAddLast(HLIST list, const OVIAPI_AddressBook *book);
/* 0 for a list of 8-byte ids and 484-byte records; 78563 another kind,
** 78562 when its sizes cannot be read. */
ERRCODE AddressBookListValidate(HLIST list);

#endif
