/* CExport: the Motif export dialog ("CExport", title "Export"): the tab
** stack "exportTabStack" with the pages "exportCalendarPage" and
** "exportAddressBookPage" and the buttons
** "btn_ok", "btn_cancel", "btn_help". Display runs the whole export: the
** chooser, this dialog, and on OK the writer of the chosen kind; a failed
** export keeps the dialog open. */
#ifndef CEXPORT_H
#define CEXPORT_H

// The records before the X headers, which define Status.
#include "ovirecs.h"
#include "VRX_ExportBook.h"

#include "BxUIComponent.h"
#include "CTabbedDialog.h"

class CExportAddressBook;
class CExportCalendar;

class CExport : public BxUIComponent, public VRX_ExportBook, public CTabDialog {
public:
  /* 1 when the dialog was closed with OK. book is the address book of the
  ** window the command came from, or null. */
  static int Display(Widget parent, OVIAPI_xAddressBookId *book);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CExport *dialog);

  CExport(const char *name, Widget parent, VRX_Database &db);
  ~CExport() override;

  const char *className() override { return "CExport"; }
  virtual void create(Widget parent);
  void HandleError(EError error) override;
  virtual void DoHelp();
  virtual void DoCancel();
  virtual void DoOK();
  virtual void DoContextHelp() {}
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  int ReturnCalPage(VRX_ExportCalendarPage *&page) override;
  int ReturnABPage(VRX_ExportABPage *&page) override;
  void EnableOKButton() override;
  void DisableOKButton() override;
  int ReturnVCalExportObject(VRX_ExportBase *&writer) override;
  virtual void DeleteOutputFile();
  void AfterManageInitialise() override;

  CExportCalendar *CalendarPage() const { return mCalendar; }
  CExportAddressBook *AddressBookPage() const { return mAddressBook; }
  Widget OkButton() const { return mOk; }
  Widget CancelButton() const { return mCancel; }
  Widget Shell() const { return mShell; }

private:
  CExportCalendar *mCalendar = nullptr;
  CExportAddressBook *mAddressBook = nullptr;
  Widget mForm = nullptr, mTabs = nullptr, mOk = nullptr, mCancel = nullptr, mHelp = nullptr;
};

#endif
