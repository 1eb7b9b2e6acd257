#include "CExportCommands.h"

#include "CExport.h"
#include "CAddrBookWindow.h"
#include "CMenu.h"
#include "CWindow.h"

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
  // from an address-book window, its book is the one offered first
  OVIAPI_xAddressBookId book = {0, 0};
  return CExport::Display(shell, CommandBook(shell, book));
}

}  // namespace

void CExportCommands::Install() { CMenu::SetCommandHandler(EXPORTDATA, Run); }
