/* CIntrayUser: an in-tray user node that opens its dialogs (delete
** confirmation, mail to the attendees) under the in-tray's widget and shows
** entries in an agenda window. */
#ifndef CINTRAYUSER_H
#define CINTRAYUSER_H

#include "VRX_IntrayFolder.h"

#include <X11/Intrinsic.h>

class CIntrayUser : public VRX_IntrayUser {
public:
  CIntrayUser(VRX_Database &database, VRX_IntrayFolder &parent, const OVIAPI_xItemId &user, VRX_DataView &view,
              Widget dialogParent);
  VRX_Folder *CreateCopy() override;
  void FindEntry(VRX_Event *event) override;
  int AreYouSureYouWantToDeleteMsg(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet *chosen) override;
  void MailAttendees(int action, U16 eventClass, const VRX_XEvInstSet &instances) override;

private:
  VRX_DataView &mView;
  Widget mDialogParent;
};

#endif
