/* Local address-book entries: create, update and delete by identifier,
** and the six note streams of an entry, each change queued for upload.
**
** A new entry gets the session's node and a random HolderNumber that no
** entry of that node has, its creation and modification dates (minutes
** since 1991) and the current item as owner and last modifier.
**
** Stream kinds: 0 GeneralNotes, 1 History, 2 BitmapStream,
** 3 PersonalInfo.Notes, 4 OtherAddresses, 5 PhoneNumbers.Other; any other
** kind is taken as 0.
**
** A change that cannot be queued is undone where the entry record allows
** it (create, update) and its code is returned; no change is ever left
** unqueued with a success. */
#ifndef OVIAPI38_H
#define OVIAPI38_H

#include "lststore.h"

struct BaseAccess;

#define LST_E_NOCURRENT      0x1321Eu  /* no current item */
#define LST_E_SYSTEMITEM     0x13214u  /* current item number below 256 */
#define LST_E_BADENTRY       0x132D3u  /* entry fails ValidABEntry */
#define LST_E_NOSTREAM       0x13236u  /* the entry has no stream of that kind */
#define LST_E_BUFFERSMALL    0x13628u  /* buffer smaller than the stream */

#define LST_ABSTREAM_NOTES     0
#define LST_ABSTREAM_HISTORY   1
#define LST_ABSTREAM_BITMAP    2
#define LST_ABSTREAM_PNOTES    3
#define LST_ABSTREAM_OTHERADDR 4
#define LST_ABSTREAM_OTHERPH   5

ERRCODE LST_ABEntryCreate(struct BaseAccess *s, U32 reserved, OVIAPI_AddressBookEntry *entry,
                          OVIAPI_xFHId *out);
ERRCODE LST_ABEntryUpdate(struct BaseAccess *s, U32 reserved, OVIAPI_AddressBookEntry *entry);
ERRCODE LST_ABEntryDeleteById(struct BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id);
ERRCODE LST_ABEntryStreamSizeGet(struct BaseAccess *s, U32 reserved, U8 kind,
                                 const OVIAPI_xFHId *id, U32 *size);
ERRCODE LST_ABEntryStreamGet(struct BaseAccess *s, U32 reserved, U8 kind, const OVIAPI_xFHId *id,
                             char *buffer, U32 bufferSize, U32 *length);
ERRCODE LST_ABEntryStreamRemove(struct BaseAccess *s, U32 reserved, U8 kind,
                                const OVIAPI_xFHId *id);
ERRCODE LST_ABEntryStreamReplace(struct BaseAccess *s, U32 reserved, U8 kind,
                                 const OVIAPI_xFHId *id, const char *text, U32 *streamId);

ERRCODE ABEntryOnCreationSet(struct BaseAccess *s, OVIAPI_AddressBookEntry *entry);
ERRCODE ABEntryIdGetNext(struct BaseAccess *s, U32 *number, OVIAPI_NODEID node,
                         const OVIAPI_AddressBookEntry *entry);
/* 1 valid, 0 not; mode 1 creation, 2 update. */
int     ValidABEntry(const OVIAPI_AddressBookEntry *entry, U32 mode);
ERRCODE MinimumRequestValueGet(struct BaseAccess *s, U32 *value);

/* The stream field of a kind and its queued op code. */
U32 *ls_ABEntryStreamField(OVIAPI_AddressBookEntry *entry, U8 kind, U32 *opCode);

#endif
