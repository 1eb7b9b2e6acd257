/* VRX_Event_TabAttachment: attaching a file from the page. */
#include "VRX_Event_TabAttachment.h"

#include "VRX_Database.h"
#include "VRX_Event_Editor.h"

VRX_Event_TabAttachment::~VRX_Event_TabAttachment() = default;

VRX_Event_TabAttachment::Buttons VRX_Event_TabAttachment::ButtonsOf(int mode, int present, int changed, int usable,
                                                                    int allowed)
{
  bool readOnly = mode == eEventReply || mode == eEventView;
  if (present) {
    if (mode == eEventNew) return {0, 0, usable ? 1 : 0};
    if (mode == eEventModify) return {0, usable && !changed ? 1 : 0, 0};
    return {0, usable ? 1 : 0, 0};
  }
  if (readOnly) return {0, 0, 0};
  return {allowed && usable ? 1 : 0, 0, 0};
}

int VRX_Event_TabAttachment::IsUsable(const VRX_Database *db)
{
  return db && db->GetState() >= 3 && db->GetConnectionMode() == 2 && db->IsOnline() ? 1 : 0;
}

VRX_Event_TabAttachment::Buttons VRX_Event_TabAttachment::CurrentButtons() const
{
  const VRX_Database *db = VRX_Database::sDB;
  return ButtonsOf(mEditor.GetMode(), mEditor.GetAttachmentState() == 1, mEditor.IsAttachmentModified(),
                   IsUsable(db), db && db->mAllowAttachments ? 1 : 0);
}

void VRX_Event_TabAttachment::OnAttach()
{
  GetTabData();
  if (mEditor.AddAttachment()) SetTabData();
}

void VRX_Event_TabAttachment::OnRemove()
{
  GetTabData();
  mEditor.DeleteAttachment();
  SetTabData();
}

void VRX_Event_TabAttachment::OnAttachSave()
{
  GetTabData();
  mEditor.SaveAttachment();
  SetTabData();
}

void VRX_Event_TabAttachment::OnDblClkIconFile()
{
  GetTabData();
  const VRX_Database *db = VRX_Database::sDB;
  if (db && db->GetState() >= 3 && db->IsOnline()) mEditor.LaunchAttachment();
  SetTabData();
}
