/* Fields of an address-book entry by their 16-bit ids 0x2501..0x2574, in
** record order, and the 56-byte field key of NDX_AB_FIELD_KEY:
**   0 u16 field id, 2 zero, 4 address-book id (8), 12 value (32 bytes: text
**   lower-cased, binary raw, rest zero), 44 entry id (12).
** The ids' integers are stored most significant byte first, padding zero. */
#ifndef ABFIELDID_H
#define ABFIELDID_H

#include "oviabook.h"

#define LST_AB_E_NULL     131073u   /* a required pointer is null */
#define LST_AB_E_POSITION 131074u   /* table position above 115 */
#define LST_AB_E_KIND     131075u   /* neither text nor binary */
#define LST_AB_E_EMPTY    131076u   /* empty field */

#define LST_AB_FIELD_FIRST 0x2501u
#define LST_AB_FIELD_LAST  0x2574u
#define LST_AB_FIELD_COUNT 116u
#define LST_AB_KEY_VALUE   32u

/* Field id at a position 0..115 of the table. */
ERRCODE LST_ABFieldId_GetIndexedFieldId(U32 position, U16 *fieldId);
/* 1 for the searchable fields, 0 otherwise. */
int LST_ABFieldId_IsPrimaryField(U16 fieldId);
/* Clears size bytes of buffer, then copies the field (texts NUL-terminated
** within size); LST_AB_E_EMPTY for an empty text field. */
ERRCODE LST_ABFieldId_GetValue(U16 fieldId, const OVIAPI_AddressBookEntry *entry, void *buffer,
                               U16 size);
ERRCODE LST_ABFieldId_Sizeof(U16 fieldId, U32 *size);
ERRCODE LST_ABFieldId_GetType(U16 fieldId, U32 *kind);    /* 0 text, 1 binary */
ERRCODE LST_ABFieldId_StuffFieldIdKey(U16 fieldId, const OVIAPI_xAddressBookId *abId,
                                      const void *value, const OVIAPI_xFHId *entryId, U8 *key);

/* The book id (8 bytes) and entry id (12 bytes) as the field key holds them. */
void LST_ABFieldId_PutBookId(U8 *p, const OVIAPI_xAddressBookId *abId);
void LST_ABFieldId_GetBookId(const U8 *p, OVIAPI_xAddressBookId *abId);
void LST_ABFieldId_PutEntryId(U8 *p, const OVIAPI_xFHId *entryId);

#endif
