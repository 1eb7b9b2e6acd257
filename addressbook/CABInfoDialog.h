/* CABInfoDialog: the modal address-book properties dialog over
** VRX_ABInfoBook: "New Address Book" (OK labelled "Create") or "Edit
** Address Book".
**
**   form "CABInfoDialog"
**     tabStack1: tab_general  s_name "Name:" edit_name (64 characters),
**                             s_numberEntries num_entries (not for a new
**                             book), lbl_name (hidden)
**                tab_labels   s_label1..4 "Label 1:".. edit_label1..4
**     btn_ok btn_cancel btn_help
**
** OK is sensitive while the name is not empty. For a book the user may not
** change every field is read-only.
*/
#ifndef CABINFODIALOG_H
#define CABINFODIALOG_H

#include "BxUIComponent.h"
#include "CListener.h"
#include "CTabbedDialog.h"
#include "VRX_ABInfoBook.h"

class CTextField;
class CABInfoDialog;

class CABInfoGeneral : public BxUIComponent, public VRX_ABInfoPageGeneral, public CListener {
public:
  CABInfoGeneral(const char *name, VRX_Database &db);
  ~CABInfoGeneral() override;
  const char *className() override { return "CABInfoGeneral"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  int GetPageData() override;
  void SetPageData() override;
  void SetPageInput(CABInfoDialog *dialog);
  void SetFocusToTitle();

private:
  CABInfoDialog *mDialog = nullptr;
  CTextField *mNameField = nullptr;   // owned
  Widget mNameCaption = nullptr, mEntriesCaption = nullptr, mEntriesLabel = nullptr, mNameLabel = nullptr;
};

class CABInfoLabels : public BxUIComponent, public VRX_ABInfoPageLabels {
public:
  CABInfoLabels(const char *name, VRX_Database &db);
  ~CABInfoLabels() override;
  const char *className() override { return "CABInfoLabels"; }
  virtual void create(Widget parent);
  int GetPageData() override;
  void SetPageData() override;

private:
  CTextField *mFields[4] = {};   // owned
};

class CABInfoDialog : public BxUIComponent, public CTabDialog, public VRX_ABInfoBook {
public:
  /* A null id creates a book; 1 after OK, id then the book's. */
  static int Display(Widget parent, OVIAPI_xAddressBookId &id);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CABInfoDialog *dialog);

  CABInfoDialog(const char *name, Widget parent);
  ~CABInfoDialog() override;

  const char *className() override { return "CABInfoDialog"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  virtual void InitDialog(OVIAPI_xAddressBookId id);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  void AfterManageInitialise() override;
  void EnableOK(int enable);
  VRX_ABInfoPageBase *GetTabClass(Widget page);

  CABInfoGeneral *General() const { return mGeneral; }
  CABInfoLabels *Labels() const { return mLabels; }

protected:
  CABInfoGeneral *mGeneral = nullptr;   // owned, as is mLabels
  CABInfoLabels *mLabels = nullptr;
  Widget mForm = nullptr, mHelp = nullptr, mCancel = nullptr, mOK = nullptr, mTabStack = nullptr;
  bool mReady = false;   // the book is read: the tabs may be filled
};

#endif
