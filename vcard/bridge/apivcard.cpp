/* The vCard bridge's address-book calls over the server API. */
#include "apivcard.h"

#include "apiabentry.h"

static ERRCODE stream_size(struct BaseAccess *ba, U32 mode, U8 kind, const OVIAPI_AddressBookEntry *entry, U32 *size)
{
    if (entry == NULL) return ABE_E_NULLENTRY;
    return ABEntryStreamSizeGet(ba, mode, kind, &entry->xFHId, size);
}

static ERRCODE stream_get(struct BaseAccess *ba, U32 mode, U8 kind, const OVIAPI_AddressBookEntry *entry,
                          char *buffer, U32 size, U32 *count, U32 flags)
{
    (void)flags;
    if (entry == NULL) return ABE_E_NULLENTRY;
    return ABEntryStreamGet(ba, mode, kind, &entry->xFHId, buffer, size, count);
}

static const VCARD_ABServices kServices = {ABEntryCreate, ABEntryUpdate, ABEntryStreamReplace, stream_size,
                                           stream_get};

const VCARD_ABServices *ApiVcardServices(void) { return &kServices; }

void ApiVcardServicesInstall(void) { VCARD_SetABServices(&kServices); }
