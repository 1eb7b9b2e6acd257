/* CAddressBookDialogs: the address-book part's dialogs behind the
** application core's address-book commands (CAddressBookUi): the choosers
** and the properties dialog. Address-book windows are not part of it yet:
** OpenWindow and FindWindow answer null and CanOpenWindows 0. */
#ifndef CADDRESSBOOKDIALOGS_H
#define CADDRESSBOOKDIALOGS_H

#include "CAddressBookCommands.h"

class CAddressBookDialogs : public CAddressBookUi {
public:
  int ChooseAddressBook(Widget shell, int mode, VRX_XAddressBookMap &books, OVIAPI_xAddressBookId &chosen) override;
  int EditProperties(Widget shell, OVIAPI_xAddressBookId &id) override;
  CWindow *OpenWindow(const OVIAPI_xAddressBookId &) override { return nullptr; }
  CAddressBookWindowOps *FindWindow(Widget) override { return nullptr; }
  int CanOpenWindows() override { return 0; }

  /* The commands' handlers over the one instance. */
  static void Install();
};

#endif
