/* What the address-book export and import pages share: their field ids in
** the profile (lines "<prefix>1", "<prefix>2", ... of ids separated by
** blanks, firstLine ids on the first line and one fewer on each other, and
** their count in "<prefix>NumLines") and the labels of the fields. */
#ifndef VRX_ABFIELDLINES_H
#define VRX_ABFIELDLINES_H

#include <functional>

#include "morvane/defs.h"

#include "oviapi2.h"

class VRX_Database;
class VRX_Profile;
class VRX_String;

/* The user fields, labelled by the book's own names. */
const U32 kFirstABUserField = 25069, kLastABUserField = 25072;

/* Reads the first lines of them into ids (at most room); the count read. A
** hand-edited profile with more ids than room is cut to the room. */
U16 ReadABFieldLines(VRX_Profile &profile, const char *prefix, U16 lines, U32 *ids, U16 room);
/* Writes count ids and the count of lines, in the profile's current section. */
void WriteABFieldLines(VRX_Profile &profile, const char *prefix, const U32 *ids, U16 count, U16 firstLine);

/* The field's label: a user field's in book, else the field table's. */
void ABFieldLabel(VRX_Database &db, const OVIAPI_xAddressBookId &book, U32 fieldId, VRX_String &label);
/* Gives each user field with its label in book; nothing when the book
** cannot be read. */
void ForEachABUserFieldLabel(VRX_Database &db, const OVIAPI_xAddressBookId &book,
                             const std::function<void(U32 fieldId, const VRX_String &label)> &each);

#endif
