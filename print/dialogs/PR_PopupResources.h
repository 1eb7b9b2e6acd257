/* Option menus whose entries are string ids: the text of the id shown, the
** id kept as the entry's data. */
#ifndef PR_POPUPRESOURCES_H
#define PR_POPUPRESOURCES_H

#include "VRX_TPopupMenu.h"

namespace PR_Popup {

typedef VRX_TPopupMenu<unsigned long> Menu;

/* Adds the text of the string id with the id as data. */
void AddResource(Menu &menu, unsigned long id);
/* Adds the text with the data. */
void Add(Menu &menu, const VRX_String &text, unsigned long data);
/* Selects the entry of the data; false when there is none. */
bool Select(Menu &menu, unsigned long data);
/* The data of the selected entry, or def when nothing is selected. */
unsigned long Selected(const Menu &menu, unsigned long def);

}  // namespace PR_Popup

#endif
