/* CAddressBookCommands: the commands about address books (new, edit, open,
** delete and the entry commands of an address-book window).
**
** The choosers, the properties dialog and the address-book window belong
** to the address-book part: it reaches them through CAddressBookUi and
** installs the command handlers with Install. The books themselves come
** from CAddressBookStore, by default the data layer's address-book store.
**
** A book is deleted on the server first; only when that succeeded are its
** windows told to close (message 88 to the open main windows, the book's
** id as data) and the book dropped from the item cache, so a failed delete
** leaves a book that still exists in view.
*/
#ifndef CADDRESSBOOKCOMMANDS_H
#define CADDRESSBOOKCOMMANDS_H

#include <X11/Intrinsic.h>

#include "CMenuCommand.h"
#include "VRX_IdMaps.h"

class CWindow;

/* What an address-book window does for the entry commands. */
class CAddressBookWindowOps {
public:
  virtual ~CAddressBookWindowOps();
  virtual void CreateAddressBookEntry() = 0;
  virtual void EditABSettings(MENU_COMMAND command) = 0;
  virtual void ExpandAllFolders() = 0;
  virtual void CollapseAllFolders() = 0;
  virtual void SetAddressBookFilter() = 0;
  virtual void RemoveAddressBookFilter() = 0;
  virtual void GotoNextBookmark() = 0;
};

/* The dialogs and windows of the address-book part. */
class CAddressBookUi {
public:
  enum { kChooseOpen = 1, kChooseDelete = 2, kChooseInfo = 3 };
  virtual ~CAddressBookUi();
  /* 1 and the chosen book; 0 when the user chose none. */
  virtual int ChooseAddressBook(Widget shell, int mode, VRX_XAddressBookMap &books, OVIAPI_xAddressBookId &chosen) = 0;
  /* The properties dialog; on a null id it creates the book and gives its
  ** id back. 1 when it ended with OK. */
  virtual int EditProperties(Widget shell, OVIAPI_xAddressBookId &id) = 0;
  /* A new address-book window on the book, or null. */
  virtual CWindow *OpenWindow(const OVIAPI_xAddressBookId &book) = 0;
  /* The address-book window that holds w, or null. */
  virtual CAddressBookWindowOps *FindWindow(Widget w) = 0;
  /* Whether OpenWindow can open address-book windows at all. */
  virtual int CanOpenWindows() { return 1; }
};

/* The books, as the commands need them. Failures are thrown (the data
** layer's service exception). */
class CAddressBookStore {
public:
  enum { kOwnBooks = 0, kOpenableBooks = 1, kSysopBooks = 2 };
  virtual ~CAddressBookStore();
  /* The signed-in user's books of the kind; for kOpenableBooks and the
  ** edit chooser (withSysop) also the system operator's when granted. */
  virtual U32 Gather(int kind, int withSysop, VRX_XAddressBookMap &books);
  virtual void GetById(const OVIAPI_xAddressBookId &id, OVIAPI_AddressBook &book);
  virtual void DeleteById(OVIAPI_xAddressBookId &id);
  /* Drops the book from the item cache and refreshes the views. */
  virtual void Forget(const OVIAPI_xAddressBookId &id);
};

class CAddressBookCommands {
public:
  enum { kMsgCloseBook = 88 };

  /* Installs the handlers of the address-book commands over ui (null takes
  ** them off); store null: the data layer's. Neither is owned. */
  static void Install(CAddressBookUi *ui, CAddressBookStore *store = nullptr);

  static void CreateAddressBook(Widget shell, OVIAPI_xAddressBookId &id);
  static void EditAddressBook(Widget shell);
  static void OpenAddressBook(Widget shell);
  static void DeleteAddressBook(Widget shell);
  /* The entry commands: to the address-book window of w; none, nothing. */
  static void ForwardEntryCommand(MENU_COMMAND command, Widget w);
  /* An installed part that opens address-book windows. */
  static int CanOpenWindows();

private:
  CAddressBookCommands() = delete;
};

#endif
