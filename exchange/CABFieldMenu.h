/* The popup menu of address-book fields that the export and import pages
** share ("rootAddMenu"): the name fields, the phone numbers by kind, web
** pages and e-mail, the two addresses, relationship, business and personal
** information and the notes; each item's user data is its field id. */
#ifndef CABFIELDMENU_H
#define CABFIELDMENU_H

#include <X11/Intrinsic.h>

#include <map>

#include "ovitypes.h"

namespace ABFieldMenu {

/* Fills menu; chosen is each item's activate callback with client; items
** gets the item of every field id. */
void Build(Widget menu, XtCallbackProc chosen, XtPointer client, std::map<U32, Widget> &items);

/* The field id of an item. */
U32 FieldOf(Widget item);

}  // namespace ABFieldMenu

#endif
