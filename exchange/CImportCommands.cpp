#include "CImportCommands.h"

#include "CImport.h"
#include "CAddrBookWindow.h"
#include "CMenu.h"
#include "CWindow.h"
#include "VRX_Database.h"

namespace {

/* The book of the address-book window the command came from, or null. */
OVIAPI_xAddressBookId *CommandBook(Widget shell, OVIAPI_xAddressBookId &book)
{
  CWindow *window = CWindow::GetWindow(shell);
  CAddrBookWindow *books = window ? window->AsAddressBookWindow() : nullptr;
  if (books == nullptr) return nullptr;
  book = books->GetBook();
  return &book;
}

int Run(MENU_COMMAND, Widget, Widget shell)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  VRX_XItemMap agendas;
  agendas.Add(db->GetCurrentItemId(), db->GetCurrentItem());
  OVIAPI_xAddressBookId book = {0, 0};
  return CImport::Display(shell, agendas, CommandBook(shell, book));
}

}  // namespace

void CImportCommands::Install() { CMenu::SetCommandHandler(IMPORTDATA, Run); }
