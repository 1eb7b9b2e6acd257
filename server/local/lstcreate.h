/* Creating a local store, its owner and host name (misc-data cells), the
** off-line sign-in, the session's index descriptors, and items, groups and
** members.
**
** Misc-data cell (kind 2): misc number (16 bits, most significant byte
** first) then the value; NDX_MISC_KEY holds the number.
**   1  the owner's OVIAPI_xItemId, 4 bytes
**   2  the server host name, 65 bytes, NUL-terminated
**   3  the owner's password for the off-line sign-in as a salted hash
**      (libsodium crypto_pwhash_str text, NUL-padded to 128 bytes); the
**      owner's item itself keeps an empty PassWord field
**   4  one byte 1 while the store holds only what an on-line sign-in put
**      into it for the address books: no download has written it yet
** Files before A.02.56 held owner and host name bare in the first two kind-2
** cells; in A.02.56 the cells have the current layout but no index entry. */
#ifndef LSTCREATE_H
#define LSTCREATE_H

#include "lststore.h"

struct BaseAccess;

#define LST_MISC_OWNER     1
#define LST_MISC_HOST      2
#define LST_MISC_PASSWORD  3
#define LST_MISC_BOOKSONLY 4
#define LST_HOST_SIZE      65
#define LST_PASSHASH_SIZE  128

ERRCODE LST_Create(const char *dataPath, const char *indexPath);

ERRCODE LsWriteMiscData(LsFileHandle *h, U16 number, const void *value, U32 length);
ERRCODE LsReadMiscData(LsFileHandle *h, U16 number, void *buffer, U32 length);
ERRCODE LsReadMiscDataA256(LsFileHandle *h, U16 number, void *buffer, U32 length);
ERRCODE LsReadMiscDataOld(LsFileHandle *h, U32 ignored, void *buffer, U32 length, CellHeader *ref);
/* Removes every misc-data cell of the number with its entry. */
ERRCODE LsDeleteMiscData(LsFileHandle *h, U16 number);

ERRCODE LST_OwnerSet(struct BaseAccess *s, const OVIAPI_xItemId *owner, const char *hostName);
ERRCODE LST_OwnerGet(struct BaseAccess *s, OVIAPI_xItemId *owner, char *hostBuffer, U32 hostBufferSize);
ERRCODE LST_OwnerGetA256(const char *dataPath, OVIAPI_xItemId *owner, char *hostBuffer,
                         U32 hostBufferSize);
/* Keeps a salted hash of the owner's password for the off-line sign-in,
** replacing the one kept before. */
ERRCODE LST_OwnerPasswordSet(struct BaseAccess *s, const char *password);
/* Misc value 4: marks the store as made for the address books only (on 1)
** or clears the mark (on 0; nothing to clear is no failure). */
ERRCODE LST_BooksOnlySet(struct BaseAccess *s, int on);
/* 1 when the store carries the mark, 0 when not or it cannot be read. */
int LST_BooksOnlyGet(struct BaseAccess *s);
/* The two halves of LST_OwnerPasswordSet, so that the slow hash can be
** made apart from the store: the hash into LST_PASSHASH_SIZE bytes, and a
** hash so made kept for the owner (a text that is no password hash is
** refused with LST_E_BADARG). */
ERRCODE LST_OwnerPasswordHash(const char *password, char *hash);
ERRCODE LST_OwnerPasswordHashSet(struct BaseAccess *s, const char *hash);
/* The owner's password hash the store keeps, NUL-padded into
** LST_PASSHASH_SIZE bytes (all zeros on a failure). */
ERRCODE LST_OwnerPasswordHashGet(struct BaseAccess *s, char *hash);

/* Off-line sign-in: only the owner, and when the owner's item requires a
** password, only with exactly the password whose hash the store keeps. */
ERRCODE LST_SchedBaseOpenForItem(struct BaseAccess *s, const OVIAPI_xItemId *itemId,
                                 const char *password, U32 ignored);

ERRCODE LST_IndexesCreate(struct BaseAccess *s);
ERRCODE LST_IndexesDestroy(struct BaseAccess *s);
ERRCODE IndexCreateAndAdd(HLIST list, U16 code, U32 keyLength, IDCMPPROCPTR compare);

/* In a bulk (lsbulk.h) the items last read are kept until an item is
** written or a bulk begins or ends; ls_ItemsForget drops them. */
ERRCODE LST_ItemGetById(struct BaseAccess *s, const OVIAPI_xItemId *itemId, OVIAPI_Item *item);
void ls_ItemsForget(void);
/* The item's PassWord is never stored: it is kept empty in the cell; a
** password given with the owner's item becomes the owner's password hash. */
ERRCODE LST_ItemAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_Item *item);
ERRCODE LST_ItemRecDel(struct BaseAccess *s, U32 reserved, const OVIAPI_xItemId *itemId);
ERRCODE LST_GroupGetById(struct BaseAccess *s, U32 reserved, const OVIAPI_xGroupId *groupId,
                         OVIAPI_Group *group);
ERRCODE LST_GroupAddOrUpdate(struct BaseAccess *s, U32 mode, const OVIAPI_Group *group);
ERRCODE LST_GroupAddOneTo(struct BaseAccess *s, U32 mode, const OVIAPI_xGroupId *groupId,
                          const OVIAPI_Member *member);
/* members: a list of OVIAPI_Member records as data (MemberListCreate). */
ERRCODE LST_GroupAddTo(struct BaseAccess *s, U32 mode, const OVIAPI_xGroupId *groupId, HLIST members);

#endif
