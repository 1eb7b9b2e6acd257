/* Off-line selection of address-book entries by a condition text over the
** entry fields, through the field index NDX_AB_FIELD_KEY, and the test of
** one entry against a condition text.
**
** The scan walks the keys of one field (the search key number's, 1..15, or
** the address-book identifier) from a start key planned from the
** conditions on that field, and ends where a condition marked as bounding
** the range fails. Binary values of a text are given as a list whose ids
** are LST_AB_Binary records (kind, address, length), in text order. */
#ifndef LSTSELAB_H
#define LSTSELAB_H

#include "lstabfield.h"
#include "oviapi38cond.h"

struct BaseAccess;

#define LST_ABSEL_BOOKFIELD 0x2502u
#define LST_ABSEL_ENTRYSIZE sizeof(OVIAPI_AddressBookEntry)

/* Field id of a search key number; the book field for any other number. */
U16 ls_ABSearchKeyField(U32 keyNumber);

/* mode 1 counts without a set; *setId: 0 makes a new set, another id adds
** to that set. book: the null id for every book. maximum 0: no maximum;
** past it the count is maximum + 1 and *last the first entry not taken. */
ERRCODE NewLST_ABEntrySelect(struct BaseAccess *s, U32 mode, OVIAPI_xAddressBookId book,
                             U32 reserved, const char *text, HLIST binaries, U32 maximum,
                             U32 keyNumber, const OVIAPI_xFHId *start, OVIAPI_xFHId *last,
                             U32 *setId, U32 *count, U8 *limit);
ERRCODE LST_ABEntrySelectByConditions(struct BaseAccess *s, U32 mode, OVIAPI_xAddressBookId book,
                                      U32 reserved, int selectAll, HLIST conditions,
                                      U32 maximum, U32 keyNumber, const OVIAPI_xFHId *start,
                                      OVIAPI_xFHId *last, U32 *setId, U32 *count, U8 *limit);
/* 1 passes, 0 not, in *passes; the return value is the code. */
ERRCODE ABEntryPassesSearchString(const char *text, HLIST binaries,
                                  const OVIAPI_AddressBookEntry *entry, U8 *passes);
/* 1 when every condition holds; a failing bounding condition clears *cont. */
int ABEntryPassesConditionList(HLIST conditions, const OVIAPI_AddressBookEntry *entry, int *cont);
/* Fills the entry buffer with what the conditions need (the whole entry). */
ERRCODE LST_ABEntry_FillRequiredFields(LsFileHandle *lsfh, const CellHeader *ref,
                                       const U8 *currentKey, U16 indexNumber, HLIST conditions,
                                       OVIAPI_AddressBookEntry *entry, S32 distinctFields);
/* Adds one to the bytes as one big-endian number. */
void AddWithCarry(U8 *bytes, U32 length, int *overflow);

#endif
