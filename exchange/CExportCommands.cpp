#include "CExportCommands.h"

#include "CExport.h"
#include "CMenu.h"

namespace {

int Run(MENU_COMMAND, Widget, Widget shell)
{
  // the address-book kinds are not offered by the chooser: no book is passed
  return CExport::Display(shell, nullptr);
}

}  // namespace

void CExportCommands::Install() { CMenu::SetCommandHandler(EXPORTDATA, Run); }
