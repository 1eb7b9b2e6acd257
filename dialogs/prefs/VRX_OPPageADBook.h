/* The off-line page "Address Books": the signed-in user's personal books
** on the server, those marked with the check mark (icon 2137) included in
** a download. Kept in profile section "OFFLINEADDRESSBOOKS":
**
**   addrBookCount   the number n of books (U32)
**   AddrBook1..n    "book:node", e.g. "7:1", in the order of the rows
**
** The dialog builds the page with its tab hidden and neither fills nor
** commits it; both profile operations wait for InitPage.
*/
#ifndef VRX_OPPAGEADBOOK_H
#define VRX_OPPAGEADBOOK_H

#include "VRX_IdMaps.h"
#include "VRX_OfflinePrefsDlog.h"
#include "VRX_TIconStringArraysLB.h"

class VRX_String;

class VRX_OPPageADBook : public VRX_OPPageBase {
public:
  enum { kMarkIcon = 2137, kPersonal = 2 };
  static const char kSection[];   // "OFFLINEADDRESSBOOKS"
  typedef VRX_TIconStringArraysLB<OVIAPI_xAddressBookId> List;

  explicit VRX_OPPageADBook(VRX_Database &db) : VRX_OPPageBase(db) {}
  void PrepareToDisplay(VRX_LST_PREFS &) override {}
  int PrepareToHide(VRX_LST_PREFS &) override { return 1; }
  int CommitChanges() override;
  void InitPage() override;
  virtual void CheckIfWeShouldBeEnabled() { mEnabled = 1; }

  virtual List *GetList() = 0;
  virtual void DisableContentsWithString(VRX_String &text) = 0;
  virtual void GetUserData() = 0;
  virtual void EnableIncludeButton() = 0;
  virtual void DisableIncludeButton() = 0;
  virtual void EnableDontIncludeButton() = 0;
  virtual void DisableDontIncludeButton() = 0;

  void OnSelectionChanged();
  void OnIncludeButton();
  void OnDontIncludeButton();
  void ToggleRow(List &list, unsigned short row);
  void ToggleSelection();
  void WriteToProfile();
  void ReadFromProfile();

  VRX_XAddressBookSet mIncluded;
  int mEnabled = 0;

private:
  /* The icon of every selected row set to icon. */
  void MarkSelection(unsigned short icon);
};

#endif
