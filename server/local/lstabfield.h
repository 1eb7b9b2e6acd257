/* More operations on address-book entry fields by their ids (abfieldid.h
** holds the table, reads and the field key): writing a field, emptiness,
** comparing two values, reading an entry's value back from the field index
** NDX_AB_FIELD_KEY, and counting an owner's entries through it. */
#ifndef LSTABFIELD_H
#define LSTABFIELD_H

#include "abfieldid.h"
#include "lststore.h"

struct BaseAccess;

/* Copies the field's full size from value; an unknown id changes nothing. */
ERRCODE LST_ABFieldId_SetValue(U16 fieldId, const void *value, OVIAPI_AddressBookEntry *entry);
/* 1 for a text field whose first byte is NUL, else 0. */
int LST_ABFieldId_IsEmpty(U16 fieldId, const void *value);
/* Texts without regard to case (-1, 0, 1), binary fields by their first
** min(size, 32) unsigned bytes; *result 0 on failure. */
ERRCODE LST_ABFieldId_ValueCompare(U16 fieldId, const void *a, const void *b, S32 *result);
/* value: in the field's current value as a position hint (may be zeros),
** out the value of the entry's key (min(size, 32) bytes); LST_AB_E_EMPTY
** when the index holds no value of the field for the entry. Leaves the
** index at the found key. */
ERRCODE LST_LoadABFieldValue(HNDXFILE nxfh, U16 fieldId, const OVIAPI_xAddressBookId *abId,
                             const OVIAPI_xFHId *entryId, U16 indexNumber, void *value);
/* Entries of an owner (and/or of a book) by their owner keys. */
ERRCODE LST_ABCountTotalPersonalEntries(struct BaseAccess *s, const OVIAPI_xItemId *owner,
                                        const OVIAPI_xAddressBookId *abId, U32 *count);

#endif
