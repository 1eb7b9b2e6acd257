// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAddressBookDialogs.h"

#include "CABInfoDialog.h"
#include "CChooseAdBook.h"

int CAddressBookDialogs::ChooseAddressBook(Widget shell, int mode, VRX_XAddressBookMap &books,
                                           OVIAPI_xAddressBookId &chosen)
{
  return CChooseAdBook::Display(shell, books, chosen, static_cast<VRX_ChooseAdBookDialog::EChooseMode>(mode));
}

int CAddressBookDialogs::EditProperties(Widget shell, OVIAPI_xAddressBookId &id)
{
  return CABInfoDialog::Display(shell, id);
}

void CAddressBookDialogs::Install()
{
  static CAddressBookDialogs sDialogs;
  CAddressBookCommands::Install(&sDialogs);
}
