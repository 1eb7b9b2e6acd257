/* CABSettingsDialog: the modal "Address Book Settings" dialog of one
** address-book window over VRX_AddrBookSettingsBook, and its three tabs.
**
**   form "CABSettingsDialog"
**     tabStack: tab_columns  combo_column1..3 with s_column1..3
**               tab_sorting  combo_primarySort, combo_secondarySort,
**                            combo_tertiarySort with their labels
**               tab_folders  s_groupBy combo_column, radio_alphabetical:
**                            btn_threeLetters btn_twoLetters btn_oneLetter
**                            (btn_noFolders exists, never shown)
**     btn_ok btn_cancel btn_help
**
** It opens on the tab of the command (ABCOLUMNS, ABSORT, ABFOLDERS).
*/
#ifndef CABSETTINGSDIALOG_H
#define CABSETTINGSDIALOG_H

#include "BxUIComponent.h"
#include "CComboBoxes.h"
#include "CListener.h"
#include "CMenuCommand.h"
#include "CTabbedDialog.h"
#include "VRX_ABSettingsPages.h"

class CABSettingsColumns : public BxUIComponent, public VRX_ABSettingsPageColumns, public CListener {
public:
  explicit CABSettingsColumns(const char *name) : BxUIComponent(name) {}
  ~CABSettingsColumns() override;
  const char *className() override { return "CABSettingsColumns"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  VRX_TPopupMenu<unsigned long> *GetFirstColumn() override { return mCombos[0]; }
  VRX_TPopupMenu<unsigned long> *GetSecondColumn() override { return mCombos[1]; }
  VRX_TPopupMenu<unsigned long> *GetThirdColumn() override { return mCombos[2]; }

private:
  CU32ComboBox *mCombos[3] = {};   // columns 1, 2, 3; owned
};

class CABSettingsSorting : public BxUIComponent, public VRX_ABSettingsPageSorting, public CListener {
public:
  explicit CABSettingsSorting(const char *name) : BxUIComponent(name) {}
  ~CABSettingsSorting() override;
  const char *className() override { return "CABSettingsSorting"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  VRX_TPopupMenu<long> *GetPrimaryMenu() override { return mCombos[0]; }
  VRX_TPopupMenu<long> *GetSecondaryMenu() override { return mCombos[1]; }
  VRX_TPopupMenu<long> *GetTertiaryMenu() override { return mCombos[2]; }

private:
  CS32ComboBox *mCombos[3] = {};   // primary, secondary, tertiary; owned
};

class CABSettingsFolders : public BxUIComponent, public VRX_ABSettingsPageGrouping, public CListener {
public:
  explicit CABSettingsFolders(const char *name) : BxUIComponent(name) {}
  ~CABSettingsFolders() override;
  const char *className() override { return "CABSettingsFolders"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoSelectionChanged(Widget w, XtPointer client, XtPointer call);
  VRX_TPopupMenu<unsigned long> *GetColumnMenu() override { return mCombo; }
  int GetLetters() override;
  void SetLetters(int letters) override;
  void EnableColumnMenu(int enable) override;

private:
  CU32ComboBox *mCombo = nullptr;   // owned
  Widget mThree = nullptr, mTwo = nullptr, mOne = nullptr, mNone = nullptr;
  bool mFilling = false;
};

class CABSettingsDialog : public BxUIComponent, public CTabDialog, public VRX_AddrBookSettingsBook {
public:
  /* 1 after OK with the record and the flags; 0 leaves both alone. */
  static int Display(Widget parent, VRX_ADBOOK_PREFS &prefs, VRX_ADBOOK_PREFSFLAGS &flags,
                     const OVIAPI_AddressBook &book, MENU_COMMAND command);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CABSettingsDialog *dialog);

  CABSettingsDialog(const char *name, Widget parent, MENU_COMMAND command);
  ~CABSettingsDialog() override;
  const char *className() override { return "CABSettingsDialog"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  VRX_ABSettingsPageBase *GetTabClass(Widget page);
  void SetCCLPages();

  CABSettingsColumns *ColumnsTab() const { return mColumnsTab; }
  CABSettingsSorting *SortingTab() const { return mSortingTab; }
  CABSettingsFolders *FoldersTab() const { return mFoldersTab; }

protected:
  CABSettingsColumns *mColumnsTab = nullptr;   // owned, as are the two below
  CABSettingsSorting *mSortingTab = nullptr;
  CABSettingsFolders *mFoldersTab = nullptr;
  Widget mForm = nullptr, mHelp = nullptr, mCancel = nullptr, mOK = nullptr, mTabStack = nullptr;
  bool mReady = false;   // SetInput has run: the tabs may be filled
};

#endif
