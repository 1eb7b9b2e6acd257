// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSignInCommands.h"

#include "CChangePassword.h"
#include "CCommandHooks.h"
#include "CDlgAbout.h"
#include "CMenu.h"
#include "COpenAgendaOrTask.h"
#include "VRX_Except.h"

namespace {
const VRD_VIEW_TYPE kTasksView = static_cast<VRD_VIEW_TYPE>(7);

/* Whose agenda (day view) or tasks, then that window. */
void OpenFor(Widget shell, int agenda)
{
  OVIAPI_xItemId item = {0, 0};
  if (!COpenAgendaOrTask::Display(shell, item, agenda)) return;
  CWindowRequest request = {agenda ? VRD_VIEW_DAY : kTasksView, item, VRD_WORK_AS_SELF, 0, 1, {0, 0, 0, 0}, -1, -1,
                            nullptr};
  CMenu::GetHooks().NewWindow(request);
}

int Run(MENU_COMMAND command, Widget, Widget shell)
{
  try {
    switch (command) {
      case CHANGEPASSWORD: CChangePassword::Display(shell, 0); break;
      case PRODUCTINFO: CDlgAbout::Display(shell); break;
      case OPENANAGENDA: OpenFor(shell, 1); break;
      case OPENTASKS: OpenFor(shell, 0); break;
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
  CMenu::SetCommandHandler(OPENTASKS, hooks.CanMakeWindow(kTasksView) ? Run : nullptr);
}
