/* VRX_Event_TabAttachment: attaching a file from the page. */
#include "VRX_Event_TabAttachment.h"

#include "VRX_Event_Editor.h"

VRX_Event_TabAttachment::~VRX_Event_TabAttachment() = default;

void VRX_Event_TabAttachment::OnAttach()
{
  if (mEditor.AddAttachment()) SetTabData();
}
