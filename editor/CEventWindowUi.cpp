#include "CEventWindowUi.h"

#include "CApplication.h"
#include "CEventWindow.h"

void CEventWindowUi::OpenEventWindow(const VRX_EventWindowRequest &r)
{
  Widget parent = mParent ? mParent : CApplication::GetAppShell();
  CEventWindow::Display(parent, r.instance, r.owner, r.viewWorking, r.viewCalendar,
                        static_cast<EEventDialogMode>(r.mode), r.ownerIsWorking, r.title, r.eventClass, r.start,
                        r.duration, r.attendees);
}

void CEventWindowUi::RaiseEventWindow(VRX_Event_Window *window, const OVIAPI_xInstanceId &instance)
{
  CEventWindow::RaiseAndSelect(window, instance);
}
