#include "CIntrayUser.h"

#include "CMailMessage.h"
#include "CMenu.h"
#include "CMultiDelete.h"
#include "VRX_Event.h"

CIntrayUser::CIntrayUser(VRX_Database &database, VRX_IntrayFolder &parent, const OVIAPI_xItemId &user,
                         VRX_DataView &view, Widget dialogParent)
    : VRX_IntrayUser(database, parent, user), mView(view), mDialogParent(dialogParent)
{
}

VRX_Folder *CIntrayUser::CreateCopy()
{
  CIntrayUser *copy = new CIntrayUser(mDatabase, mParentFolder, mUserId, mView, mDialogParent);
  static_cast<VRX_Folder &>(*copy) = *this;
  return copy;
}

void CIntrayUser::FindEntry(VRX_Event *event) { CMenu::FindEntry(event, GetWorkMode()); }

int CIntrayUser::AreYouSureYouWantToDeleteMsg(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet *chosen)
{
  return CMultiDelete::Display(mDialogParent, instance, chosen, 0);
}

void CIntrayUser::MailAttendees(int action, U16 eventClass, const VRX_XEvInstSet &instances)
{
  VRX_XEvInstSet &copy = const_cast<VRX_XEvInstSet &>(instances);   // the walk moves its cursor only
  OVIAPI_xInstanceId first;
  if (!copy.GetFirst(first)) return;
  VRX_String caption;
  const U32 flags =
      VRX_MailMsgDlog::FormatCaptionAndFlags((VRX_MailMsgDlog::EAction)action, eventClass, 1, caption);
  CMailMessage::Display(mDialogParent, &first.xEventId, &first, caption, flags);
}
