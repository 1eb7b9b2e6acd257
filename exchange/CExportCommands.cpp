#include "CExportCommands.h"

#include "CExport.h"
#include "CCommandBook.h"
#include "CMenu.h"

namespace {

int Run(MENU_COMMAND, Widget item, Widget shell)
{
  // from an address-book window, its book is the one offered first
  OVIAPI_xAddressBookId book = {0, 0};
  return CExport::Display(shell, CommandBook(item, shell, book));
}

}  // namespace

void CExportCommands::Install() { CMenu::SetCommandHandler(EXPORTDATA, Run); }
