/* CAddressBookDialogs: the address-book part's dialogs behind the
** application core's address-book commands (CAddressBookUi): the choosers
** and the properties dialog, and the address-book windows (CAddrBookWindow)
** the open command makes and the entry commands reach. */
#ifndef CADDRESSBOOKDIALOGS_H
#define CADDRESSBOOKDIALOGS_H

#include "CAddressBookCommands.h"
#include "CCommandHooks.h"

class CAddressBookDialogs : public CAddressBookUi {
public:
  int ChooseAddressBook(Widget shell, int mode, VRX_XAddressBookMap &books, OVIAPI_xAddressBookId &chosen) override;
  int EditProperties(Widget shell, OVIAPI_xAddressBookId &id) override;
  CWindow *OpenWindow(const OVIAPI_xAddressBookId &book) override;
  CAddressBookWindowOps *FindWindow(Widget w) override;
  int CanOpenWindows() override { return 1; }

  /* The commands' handlers over the one instance (the details toggle too). */
  static void Install();
  /* A saved address-book window again: the book's number in the first user
  ** data, the tree's width in the second; null when it cannot be made. */
  static CWindow *RestoreWindow(const CWindowRequest &request);
};

#endif
