/* The default search of the attendee page: cancelled. */
#include "VRX_EditorSearch.h"

namespace {

VRX_EditorSearch sDefault;
VRX_EditorSearch *sInstalled = nullptr;

}  // namespace

VRX_EditorSearch::~VRX_EditorSearch() {}

void VRX_SetEditorSearch(VRX_EditorSearch *search) { sInstalled = search; }
VRX_EditorSearch &VRX_GetEditorSearch() { return sInstalled ? *sInstalled : sDefault; }

int VRX_EditorSearch::SearchMany(VRX_XItemMap &) { return 0; }
