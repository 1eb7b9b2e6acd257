/* CAddBookEntryDlg: the address-book entry dialog: the last and first
** names above a tab stack of the General, Business, Personal and Notes
** pages, and Help, Cancel and OK. Display runs it modally in one of three
** modes (new, edit, view); on OK the entry is saved and copied out. A save
** that failed keeps the dialog open after the failure was shown.
**
** How the address-book window opens it: CAddBookEntryDlg::Open, which
** reads the book and the entry and runs Display.
*/
#ifndef CADDBOOKENTRYDLG_H
#define CADDBOOKENTRYDLG_H

#include "VRX_AddrBookEntryBook.h"

#include "BxUIComponent.h"
#include "CTabbedDialog.h"

class CAdBookBusiness;
class CAdBookGeneral;
class CAdBookNotes;
class CAdBookPersonal;
class CTextField;
class VRX_Database;

class CAddBookEntryDlg : public BxUIComponent, public CTabDialog, public VRX_AddrBookEntryBook {
public:
  static int Display(Widget parent, EABEntryDialogMode mode, OVIAPI_AddressBookEntry &entry,
                     const OVIAPI_AddressBook &book);
  static int Display(Widget parent, VRX_Database *db, EABEntryDialogMode mode, OVIAPI_xFHId id,
                     OVIAPI_AddressBookEntry &entry, const OVIAPI_AddressBook &book);
  /* A new entry in the book (null id), or the stored one edited or viewed;
  ** 1 and the saved record on OK. Failures are shown here. */
  static int Open(Widget parent, EABEntryDialogMode mode, const OVIAPI_xAddressBookId &book,
                  const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry &entry);
  /* Called with each dialog once it is built (tests drive it from here). */
  static void (*sOnBuilt)(CAddBookEntryDlg *dialog);

  CAddBookEntryDlg(const char *name, Widget parent, EABEntryDialogMode mode);
  ~CAddBookEntryDlg() override;
  const char *className() override { return "CAddBookEntryDlg"; }
  virtual void create(Widget parent);

  void GetNames(VRX_String &last, VRX_String &first) override;
  virtual void DoTabSelect(Widget w, XtPointer client, XtPointer call);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  void SetData() override;
  int GetData() override;
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void InitDialog(EABEntryDialogMode mode) override;
  void MailMessage(const OVIAPI_xInstanceId &instance, VRX_String &caption, unsigned long flags) override;
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  void AfterManageInitialise() override;

  VRX_ABPageBase *GetTabClass(Widget page);
  /* The tab index of the page shown (kGeneralTab...), -1 for none. */
  int CurrentTab();

  CTextField *LastNameField() const { return mLastName; }
  CTextField *FirstNameField() const { return mFirstName; }
  CAdBookGeneral *General() const { return mGeneralPage; }
  CAdBookBusiness *Business() const { return mBusinessPage; }
  CAdBookPersonal *Personal() const { return mPersonalPage; }
  CAdBookNotes *NotesPage() const { return mNotesPage; }
  Widget TabStack() const { return mTabStack; }
  Widget Form() const { return mForm; }
  Widget OkButton() const { return mOk; }

private:
  CTextField *mLastName, *mFirstName;
  CAdBookGeneral *mGeneralPage;
  CAdBookBusiness *mBusinessPage;
  CAdBookPersonal *mPersonalPage;
  CAdBookNotes *mNotesPage;
  Widget mForm, mLastLabel, mFirstLabel, mTabStack, mHelp, mCancel, mOk;
  bool mPagesBound;
};

#endif
