// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSmallDialogCommands.h"

#include "CHolidays.h"
#include "CManageGroups.h"
#include "CMenu.h"
#include "CWhereIs.h"
#include "VRX_Except.h"

void CSmallDialogCommands::Install()
{
  CMenu::SetCommandHandler(WHEREIS, Run);
  CMenu::SetCommandHandler(MANAGEGROUPS, Run);
  CMenu::SetCommandHandler(HOLIDAYS, Run);
}

int CSmallDialogCommands::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (VRX_Database::sDB == nullptr) return 0;
  if (command == WHEREIS) CWhereIs::Display(shell);
  if (command == HOLIDAYS) CHolidays::Display(shell);
  if (command == MANAGEGROUPS) {
    // A server failure ends the dialog; Xt never sees the exception.
    try {
      CManageGroups::Display(shell);
    } catch (int thrown) {
      VRX_Except::UnexpectedException("CManageGroups", 100, thrown);
    }
  }
  return 0;
}
