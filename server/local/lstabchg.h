/* Field lists of address-book entries for the upload: the names of the
** fields that a new entry fills, or in which a changed entry differs from
** its old version. Lists of ABEntryFieldsListCreate (65-byte names); each
** name is added at the head, so a walk meets them in reverse table order.
** The caller destroys every list it receives, also after a failure. */
#ifndef LSTABCHG_H
#define LSTABCHG_H

#include "oviabook.h"
#include "morvane/list.h"

#define LST_ABCHG_FIELDS 106u

ERRCODE FieldListFromNewABEntry(HLIST *list, const OVIAPI_AddressBookEntry *entry);
ERRCODE FieldListFromModABEntry(HLIST *list, const OVIAPI_AddressBookEntry *entry,
                                const OVIAPI_AddressBookEntry *old);

/* Name of the field at a position of the table (0..105), or null. */
const char *ls_ABChangeFieldName(U32 position);

#endif
