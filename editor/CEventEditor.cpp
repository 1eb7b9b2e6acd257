#include "CEventEditor.h"

#include <new>

#include "CAttachment.h"

VRX_Attachment *CEventEditor::GetNewAttachment() { return new (std::nothrow) CAttachment; }
