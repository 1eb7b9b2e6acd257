/* CExportAddressBook: the "Address Book" page of the export dialog
** ("exportAddressBookPage"): the frame "ExportFrame" with "Export From"
** and the books' combo box "selectABComboBox"; the frame "AB_Frame" with
** the list of chosen fields "selectedABFields" and the buttons "btn_OpenAdd"
** (pops up the field menu "rootAddMenu"), "btn_Delete", "btn_AddAll",
** "btn_Up" and "btn_Down". */
#ifndef CEXPORTADDRESSBOOK_H
#define CEXPORTADDRESSBOOK_H

// The records before the X headers, which define Status.
#include "VRX_ExportABPage.h"

#include <map>

#include "BxUIComponent.h"
#include "CListener.h"

template <class T>
class TIconStringArrayLB;
template <class T>
class TComboBox;

class CExportAddressBook : public BxUIComponent, public VRX_ExportABPage, public CListener {
public:
  CExportAddressBook(const char *name, VRX_Database &db);
  ~CExportAddressBook() override;

  const char *className() override { return "CExportAddressBook"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void Initialize() override;
  virtual int CheckInputs();
  virtual void DoOpenAddMenu();
  virtual void DoDelete() { OnDeleteButton(); }
  virtual void DoAddAll() { OnAddAllButton(); }
  virtual void DoUp() { OnUpButton(); }
  virtual void DoDown() { OnDownButton(); }

  void EnableUpButton(int on) override;
  void EnableDownButton(int on) override;
  void EnableDeleteButton(int on) override;
  void EnableABFieldInMenu(U32 fieldId, int on) override;
  void ChangeABMenuFieldName(U32 fieldId, const VRX_String &label) override;
  U16 ListRows() override;
  void ListInsert(U16 row, const VRX_String &label, U32 fieldId) override;
  void ListDelete(U16 row) override;
  void ListSwap(U16 a, U16 b) override;
  void ListSetLabel(U16 row, const VRX_String &label) override;
  U32 ListRowField(U16 row) override;
  std::vector<U16> ListSelection() override;
  void ListSelect(U16 row, int on) override;
  void ChooserClear() override;
  void ChooserAdd(const VRX_String &name, const OVIAPI_xAddressBookId &id) override;
  int ChooserSelect(const OVIAPI_xAddressBookId &id) override;
  int ChooserSelected(OVIAPI_xAddressBookId &id) override;

  Widget MenuItem(U32 fieldId) const;
  Widget Menu() const { return mMenu; }
  TIconStringArrayLB<unsigned long> *List() const { return mList; }

  static void MenuItemChosen(Widget w, XtPointer client, XtPointer call);

private:
  TIconStringArrayLB<unsigned long> *mList = nullptr;
  TComboBox<OVIAPI_xAddressBookId> *mBooks = nullptr;
  std::map<U32, Widget> mItems;
  Widget mMenu = nullptr, mAdd = nullptr, mDelete = nullptr, mAddAll = nullptr, mUp = nullptr, mDown = nullptr;
};

#endif
