/* The address-book calls of the server API that the vCard bridge uses.
**
** The bridge sits below the API client, so it does not include the API's
** headers: the layer that owns the sessions installs this table once at
** start-up (as the record code's session services are installed). Every
** entry returns the API's own code (0 success); a missing table or entry
** answers VCARD_AB_E_NOSERVICE. */
#ifndef VCABSVC_H
#define VCABSVC_H

#include "morvane/list.h"
#include "oviabook.h"

struct BaseAccess;

#define VCARD_AB_E_NOSERVICE 0x13203u   /* no session services installed */

/* The longest text an entry's stream holds (the store keeps it with its
** NUL in at most 32768 bytes), and so the largest picture, whose Base64 text
** is four characters for every three bytes. */
#define VCARD_AB_STREAM_MAX  32767u
#define VCARD_AB_PICTURE_MAX (VCARD_AB_STREAM_MAX / 4u * 3u)

/* Stream kinds of an entry */
#define VCARD_AB_STREAM_GENERAL  0u   /* GeneralNotes */
#define VCARD_AB_STREAM_PICTURE  2u   /* BitmapStream, Base64 text */
#define VCARD_AB_STREAM_PERSONAL 3u   /* PersonalInfo.Notes */

typedef struct VCARD_ABServices {
    /* Creates the entry described by the record; writes its new id. */
    ERRCODE (*ABEntryCreate)(struct BaseAccess *session, U32 mode, OVIAPI_AddressBookEntry *entry,
                             HLIST fields, OVIAPI_xFHId *newId);
    /* Rewrites an entry from the record. */
    ERRCODE (*ABEntryUpdate)(struct BaseAccess *session, U32 mode, OVIAPI_AddressBookEntry *entry,
                             HLIST fields);
    /* Stores text as the entry's stream of that kind; writes the stream id. */
    ERRCODE (*ABEntryStreamReplace)(struct BaseAccess *session, U32 mode, U8 kind,
                                    const OVIAPI_xFHId *entryId, const char *text,
                                    OVIAPI_STREAMID *streamId);
    /* The length in bytes of the entry's stream of that kind. */
    ERRCODE (*ABEntryStreamSizeGet)(struct BaseAccess *session, U32 mode, U8 kind,
                                    const OVIAPI_AddressBookEntry *entry, U32 *size);
    /* Reads the entry's stream of that kind; *count the bytes read. */
    ERRCODE (*ABEntryStreamGet)(struct BaseAccess *session, U32 mode, U8 kind,
                                const OVIAPI_AddressBookEntry *entry, char *buffer, U32 size,
                                U32 *count, U32 flags);
} VCARD_ABServices;

/* Installs a copy of the table (NULL removes it). */
void VCARD_SetABServices(const VCARD_ABServices *services);
const VCARD_ABServices *VCARD_GetABServices(void);

#endif
