/* The agenda commands and the making of agenda windows. */
#include "VRX_Database.h"

#include "CAgendaCommands.h"

#include "CAgendaObject.h"
#include "CAgendaPopupHooks.h"
#include "CAgendaWindow.h"
#include "CGroupAgendaCommands.h"
#include "CGroupWindow.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_Event.h"

namespace {

int Run(MENU_COMMAND command, Widget w, Widget)
{
  CAgendaWindow *window = CAgendaWindow::GetAgendaWindow(w);
  if (!window)
    return 0;
  switch (command) {
  case VIEWDAY: window->ChangeView(VRD_VIEW_DAY); break;
  case VIEWWEEK: window->ChangeView(VRD_VIEW_WEEK); break;
  case VIEWMONTH: window->ChangeView(VRD_VIEW_MONTH); break;
  case RESTOREGRID: window->RestoreGrid(); break;
  case SELECTDATE: window->SelectDate(); break;
  case INCREASESPACING: window->IncreaseSpacing(); break;
  case DECREASESPACING: window->DecreaseSpacing(); break;
  // The time slot is the agenda preferences' own: every open grid follows.
  case TIMEEXPAND: VRX_AgendaFrame::IncreaseTimeSlot(VRX_Database::sDB); break;
  case TIMECOMPRESS: VRX_AgendaFrame::DecreaseTimeSlot(VRX_Database::sDB); break;
  case NEWEVENT: window->CreateNewEntry(0, 0, CAgendaWindow::kKindMeeting); break;
  case NEWNOTE: window->CreateNewEntry(0, 0, CAgendaWindow::kKindDailyNote); break;
  case NEWDAYEVENT: window->CreateNewEntry(0, 0, CAgendaWindow::kKindDayEvent); break;
  case DATEBACK: window->BumpDate(0, 0); break;
  case FORWARD: window->BumpDate(1, 0); break;
  case FASTBACK: window->BumpDate(0, 1); break;
  case FASTFORWARD: window->BumpDate(1, 1); break;
  case TODAY: window->ShowToday(); break;
  case CHANGEGROUP:
    if (CGroupWindow *group = CGroupWindow::GetGroupWindow(w))
      group->ChangeGroup();
    break;
  default: return 0;
  }
  return 1;
}

/* The mail message to the attendees of the selected entry's occurrence. */
int SendMail(MENU_COMMAND, Widget w, Widget)
{
  CWindow *window = CWindow::GetWindow(w);
  CAgendaObject *selection = window ? window->GetSelection() : nullptr;
  VRX_Event *event = selection ? selection->GetSelectedEvent() : nullptr;
  if (!event)
    return 0;
  OVIAPI_xInstanceId instance;
  event->Get(&instance);
  U16 classId = 0;
  event->Get(&classId);
  VRX_GetAgendaServices().MailAttendees(5, classId, instance.xEventId, &instance);
  return 1;
}

CAgendaPopupHooks sPopupHooks;

bool IsAgendaView(VRD_VIEW_TYPE type)
{
  return type == VRD_VIEW_DAY || type == VRD_VIEW_WEEK || type == VRD_VIEW_MONTH;
}

}  // namespace

void CAgendaCommands::Install()
{
  for (MENU_COMMAND c : {VIEWDAY, VIEWWEEK, VIEWMONTH, RESTOREGRID, SELECTDATE, INCREASESPACING, DECREASESPACING, NEWEVENT, NEWNOTE, NEWDAYEVENT,
                         DATEBACK, FORWARD, FASTBACK, FASTFORWARD, TODAY, CHANGEGROUP, TIMEEXPAND, TIMECOMPRESS})
    CMenu::SetCommandHandler(c, Run);
  if (VRX_GetAgendaServices().CanMailAttendees())
    CMenu::SetCommandHandler(POPUPSENDMAIL, SendMail);
  CPopupOwner::SetHooks(&sPopupHooks);
  // The group-agenda commands open group windows from now on.
  static CGroupAgendaWindows groupWindows;
  CGroupAgendaCommands::Install(&groupWindows);
}

int CAgendaCommandHooks::CanIncreaseTimeSlot() { return VRX_AgendaFrame::stCanIncreaseTimeSlot() ? 1 : 0; }

int CAgendaCommandHooks::CanDecreaseTimeSlot() { return VRX_AgendaFrame::stCanDecreaseTimeSlot() ? 1 : 0; }

int CAgendaCommandHooks::CanMakeWindow(VRD_VIEW_TYPE viewType) { return IsAgendaView(viewType) ? 1 : 0; }

CWindow *CAgendaCommandHooks::NewWindow(const CWindowRequest &request)
{
  if (!IsAgendaView(request.viewType) || !VRX_Database::sDB)
    return nullptr;
  // A window rebuilt by a switch shows the date it showed.
  MV_DATE shown;
  const bool kept = request.key && CWindow::FindShownDate(request.key, shown);
  CAgendaWindow *window =
      new CAgendaWindow("CAgendaWindow", request.viewType, request.item, request.workMode, request.iconic, 1,
                        request.geometry, request.userData1, request.userData2, request.key, kept ? &shown : nullptr);
  // A window whose frame failed has closed itself.
  for (CAgendaWindow *w : CAgendaWindow::GetAgendaWindows())
    if (w == window)
      return window;
  return nullptr;
}

int CAgendaCommandHooks::IsAnyAgendaViewingDayFrame()
{
  for (CAgendaWindow *w : CAgendaWindow::GetAgendaWindows())
    if (w->IsViewingDayFrame())
      return 1;
  return 0;
}

void CAgendaCommandHooks::SetAgendaDate(CWindow *agendaWindow, const MV_DATE &date)
{
  if (CAgendaWindow *w = agendaWindow ? agendaWindow->AsAgendaWindow() : nullptr)
    w->SetDate(date);
}
