/* CEditorSearch: the search the event window's attendee page opens, the
** multiple-result search over people and resources (arguments 0, 7 and 1,
** as the attendee page passes them), under the application's shell. */
#ifndef CEDITORSEARCH_H
#define CEDITORSEARCH_H

#include "VRX_EditorSearch.h"

class CEditorSearch : public VRX_EditorSearch {
public:
  int SearchMany(VRX_XItemMap &chosen) override;
};

#endif
