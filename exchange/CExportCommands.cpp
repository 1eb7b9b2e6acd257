#include "CExportCommands.h"

#include "CExport.h"
#include "CAddrBookWindow.h"
#include "CMenu.h"
#include "CWindow.h"

#include <Xm/Xm.h>

namespace {

/* The book of the address-book window the command came from, or null. */
OVIAPI_xAddressBookId *CommandBook(Widget item, Widget shell, OVIAPI_xAddressBookId &book)
{
  // the window of the menu item, else the one the current shell holds
  CWindow *window = CWindow::GetWindow(item);
  if (window == nullptr && shell != nullptr) {
    WidgetList children = nullptr;
    Cardinal count = 0;
    XtVaGetValues(shell, XmNchildren, &children, XmNnumChildren, &count, nullptr);
    for (Cardinal i = 0; i < count && window == nullptr; i++) window = CWindow::GetWindow(children[i]);
  }
  CAddrBookWindow *books = window ? window->AsAddressBookWindow() : nullptr;
  if (books == nullptr) return nullptr;
  book = books->GetBook();
  return &book;
}

int Run(MENU_COMMAND, Widget item, Widget shell)
{
  // from an address-book window, its book is the one offered first
  OVIAPI_xAddressBookId book = {0, 0};
  return CExport::Display(shell, CommandBook(item, shell, book));
}

}  // namespace

void CExportCommands::Install() { CMenu::SetCommandHandler(EXPORTDATA, Run); }
