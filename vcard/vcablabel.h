/* Dates and names that other programs write as properties of their own. */
#ifndef VCABLABEL_H
#define VCABLABEL_H

#include <string>

#include "vcabook.h"

/* A date as cards write it: 19980629, 1998-06-29, or either with a time
** after 'T'; false when it does not read. */
bool VCARD_readCardDate(const char *value, OVIAPI_Date *date);

/* The label of p's item (the value of "<item>.X-ABLabel" for a line
** "<item>.TEL"), Apple's own labels "_$!<Spouse>!$_" as "Spouse"; empty
** for none. */
std::string VCARD_itemLabel(vComponent *card, const vProperty *p);

/* Apple's labelled dates and related names (itemN.X-ABDATE and
** itemN.X-ABRELATEDNAMES, labelled by itemN.X-ABLabel) and other programs'
** X-ANNIVERSARY, X-SPOUSE and X-ASSISTANT and 4.0's ANNIVERSARY and
** RELATED (TYPE spouse or assistant, a text value), in file order, into the entry's
** anniversary, Date 1 and Date 2 (the label the date's text), spouse and
** assistant: each where the field is free and the card's extension
** properties (their found slots) did not fill it. later: a 3.0 or 4.0
** card's escapes. change (may be null) counts what was left out: in its
** datesLeft and namesLeft, and those that did not read (a date without its
** year such as 4.0's --0618, a related name given as a urn:uuid: or mailto:
** link) also in datesUnread and namesUnread, kept in unread. Returns how
** many values it took. */
U32 VCARD_readLabelledFields(vComponent *card, OVIAPI_AddressBookEntry *entry, const U32 *found, bool later,
                             VCARD_CardChange *change);

/* Other programs' NICKNAME (and an Android phone's nickname line) into the
** entry's nickname when it is free; the other nicknames, ROLE (one the job
** title does not hold), instant-messaging addresses (each handle once) and
** CATEGORIES counted in *change. Returns how many values it took. */
U32 VCARD_readOtherValues(vComponent *card, OVIAPI_AddressBookEntry *entry, bool later, VCARD_CardChange *change);

#endif
