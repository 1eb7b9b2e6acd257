/* The address book a File-menu command came from: the book of the
** address-book window that holds the menu item (else the one the current
** shell holds), which the export and import dialogs offer first. */
#ifndef CCOMMANDBOOK_H
#define CCOMMANDBOOK_H

#include "ovirecs.h"

#include <X11/Intrinsic.h>

/* Fills book and returns it, or null when no address-book window gave it. */
OVIAPI_xAddressBookId *CommandBook(Widget item, Widget shell, OVIAPI_xAddressBookId &book);

#endif
