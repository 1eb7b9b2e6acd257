#include "CEventEditorMgr.h"

#include "VRX_EditorUi.h"
#include "oviapi2.h"

int CEventEditorMgr::Display(VRX_Database *, OVIAPI_xInstanceId instance, const OVIAPI_xItemId &owner,
                             const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar,
                             VRD_EVENTPERMS perms, const VRX_String *title, U16 eventClass, U32 start, U32 duration,
                             HLIST *attendees)
{
  int mode = ModeOfPermission(perms);
  if (mode < 0) return 0;   // no caller passes another level
  int ownerIsWorking = ItemIdxCmp(&owner, &viewWorking) == 0 ? 1 : 0;
  VRX_Event_Window *window = nullptr;
  if (IsOpen(instance.xEventId, owner, viewWorking, viewCalendar, &window)) {
    VRX_GetEditorUi().RaiseEventWindow(window, instance);
    return 0;
  }
  VRX_EventWindowRequest request = {instance, owner, viewWorking, viewCalendar, mode, ownerIsWorking,
                                    title,    eventClass, start, duration, attendees};
  VRX_GetEditorUi().OpenEventWindow(request);
  return 0;
}
