/* CImportAddressBook: the "Address Book" page of the import dialog
** ("importAddressBookPage"): the frame "ImportFrame" with "Import Into",
** the books' combo box "selectABComboBox", "btn_NewABBook" and the warning
** "limitWarningLabel"; the frame "AB_Frame" with "btn_Next", the caption
** "recordCount", the note "columnsNote" (shown only when it has a text),
** "btn_Previous", the two-column list "selectedABFields"
** (the record's texts, the fields they go to), "btn_MapTo", which pops up
** the field menu "rootAddMenu", and "btn_Reset". */
#ifndef CIMPORTADDRESSBOOK_H
#define CIMPORTADDRESSBOOK_H

// The records before the X headers, which define Status.
#include "VRX_ImportABPage.h"

#include <map>

#include "BxUIComponent.h"
#include "CListener.h"

template <class T>
class TIconStringArrayLB;
template <class T>
class TComboBox;

class CImportAddressBook : public BxUIComponent, public VRX_ImportABPage, public CListener {
public:
  CImportAddressBook(const char *name, VRX_Database &db);
  ~CImportAddressBook() override;

  const char *className() override { return "CImportAddressBook"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void InitPage();
  virtual int CheckInputs();
  virtual int PreSelectAB(const OVIAPI_xAddressBookId &id);
  virtual void DoNewAB();
  virtual void DoNext() { OnNextButton(); }
  virtual void DoPrevious() { OnPrevButton(); }
  virtual void DoOpenMapToMenu();
  virtual void DoReset() { OnClearButton(); }

  void EnableNextButton(int on) override;
  void EnablePrevButton(int on) override;
  void EnableClearButton(int on) override;
  void EnableFieldsMenu(int on) override;
  void EnableABMenu(int on) override;
  void EnableABFieldInMenu(U32 fieldId, int on) override;
  void ChangeABMenuFieldName(U32 fieldId, const VRX_String &label) override;
  void ShowLimitWarning(const VRX_String &text) override;
  void ShowColumnsNote(const VRX_String &text) override;
  void UpdateRecordCaption(const VRX_String &text) override;
  U16 TableRows() override;
  void TableClear() override;
  void TableAddRow(const VRX_String &text) override;
  void TableSetCell(U16 row, U16 column, const VRX_String &text) override;
  U32 TableRowField(U16 row) override;
  void SetTableRowField(U16 row, U32 fieldId) override;
  std::vector<U16> TableSelection() override;
  void TableSelectOnly(U16 row) override;
  void ChooserClear() override;
  void ChooserAdd(const VRX_String &name, const OVIAPI_xAddressBookId &id) override;
  int ChooserSelect(const OVIAPI_xAddressBookId &id) override;
  int ChooserSelected(OVIAPI_xAddressBookId &id) override;
  int AskYesNo(const VRX_String &question) override;

  int IsInitialised() const { return mInitialised; }
  Widget MenuItem(U32 fieldId) const;
  Widget Menu() const { return mMenu; }
  TIconStringArrayLB<unsigned long> *Table() const { return mTable; }

  static void MenuItemChosen(Widget w, XtPointer client, XtPointer call);

private:
  void BuildMenu();

  TIconStringArrayLB<unsigned long> *mTable = nullptr;
  TComboBox<OVIAPI_xAddressBookId> *mBooks = nullptr;
  std::map<U32, Widget> mItems;
  Widget mMenu = nullptr, mNew = nullptr, mWarning = nullptr, mNext = nullptr, mPrev = nullptr, mCaption = nullptr;
  Widget mMapTo = nullptr, mReset = nullptr, mNote = nullptr;
  int mInitialised = 0;
};

#endif
