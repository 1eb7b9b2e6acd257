// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSmallDialogCommands.h"

#include "CMenu.h"
#include "CWhereIs.h"

void CSmallDialogCommands::Install() { CMenu::SetCommandHandler(WHEREIS, Run); }

int CSmallDialogCommands::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (VRX_Database::sDB == nullptr) return 0;
  if (command == WHEREIS) CWhereIs::Display(shell);
  return 0;
}
