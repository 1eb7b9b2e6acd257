/* VRX_EditorSearch: the search for people and resources that the event
** window's attendee page opens. The search dialogs fill it with the object
** they install with VRX_SetEditorSearch; until then a search is cancelled.
*/
#ifndef VRX_EDITORSEARCH_H
#define VRX_EDITORSEARCH_H

#include "VRX_IdMaps.h"

class VRX_EditorSearch {
public:
  virtual ~VRX_EditorSearch();
  /* Several people and resources chosen into the map; non-zero on OK. */
  virtual int SearchMany(VRX_XItemMap &chosen);
};

/* Installs the object (null restores the default); the caller keeps it. */
void VRX_SetEditorSearch(VRX_EditorSearch *search);
VRX_EditorSearch &VRX_GetEditorSearch();

#endif
