#include "CImportCommands.h"

#include "CImport.h"
#include "CMenu.h"
#include "VRX_Database.h"

namespace {

int Run(MENU_COMMAND, Widget, Widget shell)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  VRX_XItemMap agendas;
  agendas.Add(db->GetCurrentItemId(), db->GetCurrentItem());
  // the address-book kinds are not offered by the chooser: no book is passed
  return CImport::Display(shell, agendas, nullptr);
}

}  // namespace

void CImportCommands::Install() { CMenu::SetCommandHandler(IMPORTDATA, Run); }
