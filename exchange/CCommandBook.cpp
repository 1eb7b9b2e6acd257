#include "CCommandBook.h"

#include <Xm/Xm.h>

#include "CAddrBookWindow.h"
#include "CWindow.h"

OVIAPI_xAddressBookId *CommandBook(Widget item, Widget shell, OVIAPI_xAddressBookId &book)
{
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
