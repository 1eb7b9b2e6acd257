/* Local address books and the queue of their off-line changes.
**
** A book is one OVIAPI_AddressBook in a cell of kind 19, keyed by its
** xABId (NDX_ADDBOOK_KEY) and its name (NDX_AB_NAME_KEY). New books take
** the numbers of a process-wide counter from 4096 on the session's node.
** The entries of a book are found through the field keys of field 9474.
**
** QUEUE RECORD LST_QAPI_ADDRESSBOOK (16 bytes, cell kind 20, keyed by
** NDX_QAPI_ADDBOOK_KEY): xABId (8), u32 op code, u32 checksum of the book
** before its first queued change (ABcksum32).
**   0x8000000 added   0x10000000 deleted   0x20000000 record written
** The merge rule is that of the other queues: an added book that is
** deleted again leaves nothing; an added book stays added.
**
** Selection masks: 1 own book, 2 Security 1, 4 Security 0, 8 Security 2,
** 16 Security 3, 32 Security 1 owned by item 1 of the given node. */
#ifndef OVIAPI37_H
#define OVIAPI37_H

#include "lststore.h"

struct BaseAccess;

#define LST_E_ABOOKABSENT    0x132FBu  /* book not stored / already stored / not queued */
#define LST_E_ABOOKBAD       0x132FCu  /* Security or Flags not acceptable */
#define LST_E_ZEROMAX        0x13230u  /* a maximum count of 0 */
#define LST_E_QABOOKPRESENT  0x16340u  /* queued change present (add) or absent (remove) */

#define LST_QOP_ABOOK_ADD    0x8000000u
#define LST_QOP_ABOOK_DEL    0x10000000u
#define LST_QOP_ABOOK_WRITE  0x20000000u

#define LST_AB_ENTRIES_FIELD 9474u      /* field keys that list a book's entries */
#define LST_FIRST_ABOOK_ID   4096u

#define LST_ABSEL_OWN        1u
#define LST_ABSEL_SEC1       2u
#define LST_ABSEL_SEC0       4u
#define LST_ABSEL_SEC2       8u
#define LST_ABSEL_SEC3       16u
#define LST_ABSEL_SYSOP      32u

ERRCODE LST_AddressBookCreate(struct BaseAccess *s, U32 reserved, OVIAPI_xAddressBookId *out,
                              OVIAPI_AddressBook *book);
ERRCODE LST_AddressBookUpdate(struct BaseAccess *s, U32 reserved, const OVIAPI_AddressBook *book);
ERRCODE LST_AddressBookDeleteById(struct BaseAccess *s, U32 reserved, const OVIAPI_xAddressBookId *id);
/* Clears the padding of *id; out may be null to test existence. */
ERRCODE LST_AddressBookGetById(struct BaseAccess *s, U32 reserved, OVIAPI_xAddressBookId *id,
                               OVIAPI_AddressBook *out);
ERRCODE LST_AddressBookAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_AddressBook *book);
ERRCODE LST_AddressBookSelect(struct BaseAccess *s, U32 reserved, OVIAPI_NODEID node,
                              const char *pattern, U32 include, U32 exclude, U32 maximum,
                              U32 *setId, U32 *count, U8 *more);
ERRCODE LST_AddressBookEnum(struct BaseAccess *s, U32 mode, const void *reserved, U32 setId,
                            U32 maximum, HLIST *list, U8 *end);
ERRCODE AddressBookEntriesDeleteAll(struct BaseAccess *s, const OVIAPI_xAddressBookId *id);
ERRCODE GetFreeAddressBookId(struct BaseAccess *s, OVIAPI_xAddressBookId *id, OVIAPI_NODEID node);
int     SelectAddBook(const OVIAPI_AddressBook *book, OVIAPI_NODEID node,
                      const OVIAPI_xItemId *current, int allNames, int exact,
                      const char *pattern, U32 include, U32 exclude);
void    AddressBookSetNull(OVIAPI_AddressBook *book);

ERRCODE LST_QAPI_ABGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xAddressBookId *id,
                       LST_QAPI_ADDRESSBOOK *out);
int     LST_QAPI_ABOpCodeIsValid(U32 op);
ERRCODE LST_QAPI_ABOpCodeCompute(struct BaseAccess *s, const LST_QAPI_ADDRESSBOOK *rec, U32 *op,
                                 U32 *action);
ERRCODE LST_QAPI_ABModified(struct BaseAccess *s, U32 reserved, LST_QAPI_ADDRESSBOOK *rec);
ERRCODE LST_QAPI_ABCheckSumGet(struct BaseAccess *s, U32 reserved, const OVIAPI_xAddressBookId *id,
                               U32 *sum);
ERRCODE LST_QAPI_ABookAddOrUpdate(struct BaseAccess *s, U32 mode, const LST_QAPI_ADDRESSBOOK *rec);
ERRCODE LST_QapiABDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xAddressBookId *id);
ERRCODE QApiABookKeysUpdate(HNDXFILE nxfh, const LST_QAPI_ADDRESSBOOK *oldRec,
                            const CellHeader *oldRef, const LST_QAPI_ADDRESSBOOK *newRec,
                            const CellHeader *newRef);
ERRCODE LST_QAPI_AddressBookEnum(struct BaseAccess *s, U32 reserved, U32 mode,
                                 LST_QAPI_ADDRESSBOOK *out, OVIAPI_AddressBook *book, U8 *end);
ERRCODE LST_QAPI_AddressBookDeleteFrom(struct BaseAccess *s, U32 reserved,
                                       const OVIAPI_xAddressBookId *id);
ERRCODE LST_QAPI_AddressBookQueueSizeGet(struct BaseAccess *s, U32 *count);

U32 ABcksum32(const OVIAPI_AddressBook *book, U32 *sum);

/* The process-wide book counter (tests start it again). */
void ls_AddressBookCounterReset(void);

#endif
