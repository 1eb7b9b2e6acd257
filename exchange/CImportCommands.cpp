#include "CImportCommands.h"

#include "CImport.h"
#include "CCommandBook.h"
#include "CMenu.h"
#include "VRX_Database.h"

namespace {

int Run(MENU_COMMAND, Widget item, Widget shell)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  VRX_XItemMap agendas;
  agendas.Add(db->GetCurrentItemId(), db->GetCurrentItem());
  OVIAPI_xAddressBookId book = {0, 0};
  return CImport::Display(shell, agendas, CommandBook(item, shell, book));
}

}  // namespace

void CImportCommands::Install() { CMenu::SetCommandHandler(IMPORTDATA, Run); }
