// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAddressBookDialogs.h"

#include "CABInfoDialog.h"
#include "CAddrBookWindow.h"
#include "CChooseAdBook.h"
#include "CMenu.h"
#include "VRX_Except.h"

int CAddressBookDialogs::ChooseAddressBook(Widget shell, int mode, VRX_XAddressBookMap &books,
                                           OVIAPI_xAddressBookId &chosen)
{
  return CChooseAdBook::Display(shell, books, chosen, static_cast<VRX_ChooseAdBookDialog::EChooseMode>(mode));
}

int CAddressBookDialogs::EditProperties(Widget shell, OVIAPI_xAddressBookId &id)
{
  return CABInfoDialog::Display(shell, id);
}

CWindow *CAddressBookDialogs::OpenWindow(const OVIAPI_xAddressBookId &book)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return nullptr;
  const XRectangle none = {0, 0, 0, 0};
  return new CAddrBookWindow("CAddrBookWindow", db->GetCurrentItemId(), book, 0, 1, none, -1);
}

CAddressBookWindowOps *CAddressBookDialogs::FindWindow(Widget w) { return CAddrBookWindow::GetAddrBookWindow(w); }

CWindow *CAddressBookDialogs::RestoreWindow(const CWindowRequest &request)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr || db->GetState() < 3 || !db->ABFunctionsEnabled() || request.userData1 < 0) return nullptr;
  OVIAPI_xAddressBookId book = {};
  book.ABId = (OVIAPI_ADDRESSBOOKID)request.userData1;
  book.NodeId = db->GetCurrentItemId().NodeId;
  try {
    // A book deleted since is not opened again.
    OVIAPI_AddressBook record = {};
    db->AddressBookGetById(0, book, record);
  } catch (int) {
    return nullptr;
  }
  return new CAddrBookWindow("CAddrBookWindow", request.item, book, request.iconic, request.show, request.geometry,
                             request.userData2 > 0 ? request.userData2 : -1);
}

void CAddressBookDialogs::Install()
{
  static CAddressBookDialogs sDialogs;
  CAddressBookCommands::Install(&sDialogs);
  CMenu::SetCommandHandler(ABTOGGLEDETAILS, CAddrBookWindow::ToggleDetailsCommand);
}
