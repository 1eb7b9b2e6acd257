/* hvcal's address-book wiring: the tree list's Print and the address-book dialogs' commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CAddrBookPrint.h"
#include "CAddrBookListBox.h"
#include "CAddrBookTreeHooks.h"
#include "CAddressBookDialogs.h"
#include "CWindowCore.h"
#include "VRX_AddrBookFrame.h"
#include "VRX_AddrBookView.h"
#include "VRX_Except.h"
#include "VRX_PagesToPrint.h"

namespace {

/* The address-book list box's Print: the address-book print dialog over
** the view's selected entries; the window's Print: over the whole book. */
class HvcalAddrBookTreeHooks : public CAddrBookTreeHooks {
public:
  void PrintEntries(CAddrBookListBox &, VRX_AddrBookView &view) override
  {
    OVIAPI_xAddressBookId book = view.GetABFrame().GetBookId();
    VRX_PagesToPrint pages;
    pages.InitializeForAddrBookEntries(&view, &book);
    try {
      CAddrBookPrint::Display(CWindowCore::GetCurrentShell(), &pages);
    } catch (int thrown) {
      VRX_Except::UnexpectedException("CAddrBookPrint", 100, thrown);
    }
  }
  void PrintBook(CAddrBookListBox &list, VRX_AddrBookFrame &frame, const VRX_String &fileName) override
  {
    OVIAPI_xAddressBookId book = frame.GetBookId();
    VRX_PagesToPrint pages;
    pages.InitializeForAddrBookView(static_cast<VRX_FolderListBox *>(&list), &book, &frame.GetPrefs());
    try {
      CAddrBookPrint::Display(CWindowCore::GetCurrentShell(), &pages, fileName);
    } catch (int thrown) {
      VRX_Except::UnexpectedException("CAddrBookPrint", 110, thrown);
    }
  }
};

HvcalAddrBookTreeHooks sAddrBookTreeHooks;

}  // namespace

void InstallAddressBookWiring()
{
  CAddrBookTreeHooks::Set(&sAddrBookTreeHooks);
  CAddressBookDialogs::Install();
}
