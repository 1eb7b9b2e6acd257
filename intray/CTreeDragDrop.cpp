/* The trees' drag-and-drop hooks: none until the program installs its own. */
#include "CTreeDragDrop.h"

namespace {
CTreeDragDrop sNoDragDrop;
CTreeDragDrop *sDragDrop = nullptr;
}  // namespace

CTreeDragDrop &CTreeDragDrop::Get() { return sDragDrop ? *sDragDrop : sNoDragDrop; }
void CTreeDragDrop::Set(CTreeDragDrop *hooks) { sDragDrop = hooks; }
