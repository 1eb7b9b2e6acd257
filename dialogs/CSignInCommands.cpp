// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"
#include "VRX_AutoContext.h"
#include "VRX_DatabaseRightsSource.h"

#include "CSignInCommands.h"

#include "CAlert.h"
#include "CChangePassword.h"
#include "CCommandHooks.h"
#include "CDlgAbout.h"
#include "CMenu.h"
#include "COpenAgendaOrTask.h"
#include "CSelectDesignate.h"
#include "VRX_Except.h"

namespace {
const VRD_VIEW_TYPE kTasksView = static_cast<VRD_VIEW_TYPE>(7);
const unsigned short kNoDesignators = 22684, kBlankTitle = 1131;

void OpenTasksWindow(const OVIAPI_xItemId &item, VRD_WORK_MODE workMode)
{
  CWindowRequest request = {kTasksView, item, workMode, 0, 1, {0, 0, 0, 0}, -1, -1, nullptr};
  CMenu::GetHooks().NewWindow(request);
}

/* Whose agenda (day view) or tasks, then that window. */
void OpenFor(Widget shell, int agenda)
{
  OVIAPI_xItemId item = {0, 0};
  if (!COpenAgendaOrTask::Display(shell, item, agenda)) return;
  if (!agenda) return OpenTasksWindow(item, VRD_WORK_AS_SELF);
  CWindowRequest request = {VRD_VIEW_DAY, item, VRD_WORK_AS_SELF, 0, 1, {0, 0, 0, 0}, -1, -1, nullptr};
  CMenu::GetHooks().NewWindow(request);
}

/* The tasks of a user who made the signed-in user his designate with task
** rights: the only one, or the one chosen; an alert when there is none. */
void OpenTasksAsDesignate(Widget shell)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return;
  VRX_XItemMap designators;
  {
    VRX_AutoContext context(*db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
    VRX_DatabaseRightsSource rights(*db);
    GetDesignateUsersForItem(db->GetCurrentItemId(), *db, designators, eSelectOwnDesignates, eSelectTaskRights,
                             rights);
  }
  OVIAPI_xItemId chosen = {0, 0};
  if (designators.GetSize() == 0) {
    CAlert::DisplayError(shell, kNoDesignators, kBlankTitle, 0);
    return;
  }
  if (designators.GetSize() == 1) {
    OVIAPI_Item record;
    designators.GetFirst(chosen, record);
  } else if (!CSelectDesignate::Display(shell, designators, chosen)) {
    return;
  }
  OpenTasksWindow(chosen, VRD_WORK_AS_DESIGNATE);
}

int Run(MENU_COMMAND command, Widget, Widget shell)
{
  try {
    switch (command) {
      case CHANGEPASSWORD: CChangePassword::Display(shell, 0); break;
      case PRODUCTINFO: CDlgAbout::Display(shell); break;
      case OPENANAGENDA: OpenFor(shell, 1); break;
      case OPENTASKS: OpenFor(shell, 0); break;
      case OPENTASKSDESIGNATE: OpenTasksAsDesignate(shell); break;
      default: break;
    }
  } catch (int thrown) {
    if (!VRX_Except::IsServiceException(thrown) || VRX_Except::GetServiceError(thrown) != 0x19A04)
      VRX_Except::UnexpectedException("CSignInCommands", 0, thrown);
  }
  return 0;
}
}  // namespace

void CSignInCommands::Install()
{
  CMenu::SetCommandHandler(CHANGEPASSWORD, Run);
  CMenu::SetCommandHandler(PRODUCTINFO, Run);
  // Only where the windows they open exist; else they stay insensitive.
  CCommandHooks &hooks = CMenu::GetHooks();
  CMenu::SetCommandHandler(OPENANAGENDA, hooks.CanMakeWindow(VRD_VIEW_DAY) ? Run : nullptr);
  for (MENU_COMMAND c : {OPENTASKS, OPENTASKSDESIGNATE})
    CMenu::SetCommandHandler(c, hooks.CanMakeWindow(kTasksView) ? Run : nullptr);
}
