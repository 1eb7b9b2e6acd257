/* The default dialogs of the event window: every one cancelled. */
#include "VRX_EventWindowDialogs.h"

namespace {

VRX_EventWindowDialogs sDefault;
VRX_EventWindowDialogs *sInstalled = nullptr;

}  // namespace

VRX_EventWindowDialogs::~VRX_EventWindowDialogs() {}

void VRX_SetEventWindowDialogs(VRX_EventWindowDialogs *dialogs) { sInstalled = dialogs; }
VRX_EventWindowDialogs &VRX_GetEventWindowDialogs() { return sInstalled ? *sInstalled : sDefault; }

int VRX_EventWindowDialogs::CheckConflicts(HLIST, HLIST, HLIST, HLIST) { return 0; }
int VRX_EventWindowDialogs::ConflictDetails(VRX_Database *, const OVIAPI_xInstanceId &, HLIST, U32, U32) { return 0; }
int VRX_EventWindowDialogs::SuggestRooms(HLIST, HLIST *) { return 0; }
int VRX_EventWindowDialogs::RepeatingDates(U32, HLIST *, U32) { return 0; }
int VRX_EventWindowDialogs::SuggestTime(VRX_Database *, HLIST, U32 &, U32, U32 &, U32 &) { return 0; }
void VRX_EventWindowDialogs::AskMailToAttendees(U16, int, const OVIAPI_xEvendId &) {}
void VRX_EventWindowDialogs::MailToAttendees(const OVIAPI_xInstanceId &, const VRX_String &, U32) {}

U32 VRX_EventWindowDialogs::MailCaptionAndFlags(int action, U16, int withInstance, VRX_String &caption)
{
  caption = "";
  if (action == 5) caption = "Message regarding:";
  return action == 0 && !withInstance ? 13 : 5;
}
