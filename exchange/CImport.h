/* CImport: the Motif import dialog ("CImport", title "Import"): the tab
** stack "importTabStack" with the page "importCalendarPage" and the buttons
** "btn_ok", "btn_cancel", "btn_help". Display runs the whole import: the
** chooser, the file selection and its checks, this dialog, and on OK the
** engine of the chosen kind; a failed import keeps the dialog open. */
#ifndef CIMPORT_H
#define CIMPORT_H

// The records before the X headers, which define Status.
#include "ovirecs.h"
#include "VRX_ImportBook.h"

#include "BxUIComponent.h"
#include "CTabbedDialog.h"

class CImportAddressBook;
class CImportCalendar;

class CImport : public BxUIComponent, public VRX_Import_Book, public CTabDialog {
public:
  /* 1 when an import ran to its end with success. book: the address book of
  ** the window the command came from, or null. */
  static int Display(Widget parent, VRX_XItemMap &agendas, OVIAPI_xAddressBookId *book);
  /* 1 and a readable file chosen; 0 when the user cancelled. */
  static int GetImportPath(Widget parent, VRX_String &path);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CImport *dialog);

  CImport(const char *name, Widget parent, VRX_Database &db);
  ~CImport() override;

  const char *className() override { return "CImport"; }
  virtual void create(Widget parent);
  void HandleError(int code) override;
  virtual void DoHelp();
  virtual void DoCancel();
  virtual void DoOK();
  virtual void DoTabSelected() {}
  VRX_ImportPageBase *GetCurrentPage() override;
  int ReturnCalPage(VRX_ImportCalendarPage *&page) override;
  int ReturnABPage(VRX_ImportABPage *&page) override;
  int ReturnVCalImportObject(VRX_TransferCalSettings &cal, const VRX_String &path, VRX_ImportBase *&engine) override;
  void EnableOKButton() override;
  void DisableOKButton() override;
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  void AfterManageInitialise() override;

  CImportCalendar *CalendarPage() const { return mCalendar; }
  CImportAddressBook *AddressBookPage() const { return mAddressBook; }
  Widget OkButton() const { return mOk; }
  Widget CancelButton() const { return mCancel; }
  Widget Shell() const { return mShell; }

private:
  CImportCalendar *mCalendar = nullptr;
  CImportAddressBook *mAddressBook = nullptr;
  Widget mParent = nullptr;
  Widget mForm = nullptr, mTabs = nullptr, mOk = nullptr, mCancel = nullptr, mHelp = nullptr;
};

#endif
