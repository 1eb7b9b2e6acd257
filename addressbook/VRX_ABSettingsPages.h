/* The logic of the three tabs of the address-book settings dialog, each
** working on its own copy of the window's preferences record:
**   Columns  the list's three columns, among the 25 column kinds
**   Sorting  up to three sort keys among the shown columns ((None) -1)
**   Folders  the grouped column and the letters per folder, or none
** The dialog enters a tab with InitPrefs then SetData, and leaves it (and
** OK) with GetData then FillPrefs. Entries are matched by their column
** kind, never by title: kinds 24 and 25 may share the title " ". The
** Folders tab's baseline is taken on its first entry, so a grouping
** changed on an earlier visit still counts as changed.
*/
#ifndef VRX_ABSETTINGSPAGES_H
#define VRX_ABSETTINGSPAGES_H

#include "VRX_AdBookPrefs.h"
#include "VRX_TPopupMenu.h"

class VRX_ABSettingsPageBase {
public:
  virtual ~VRX_ABSettingsPageBase();
  virtual int GetData() = 0;
  virtual void SetData() = 0;
  virtual int FillPrefs(VRX_ADBOOK_PREFS &prefs) = 0;
  virtual void InitPrefs(VRX_ADBOOK_PREFS &prefs) { mPrefs = prefs; }
  virtual void SetInput(const OVIAPI_AddressBook *book) { mBook = book; }

  VRX_ADBOOK_PREFS mPrefs;
  const OVIAPI_AddressBook *mBook = nullptr;

protected:
  void Title(VRX_String &title, U32 kind) const;
};

class VRX_ABSettingsPageColumns : public VRX_ABSettingsPageBase {
public:
  virtual VRX_TPopupMenu<unsigned long> *GetFirstColumn() = 0;
  virtual VRX_TPopupMenu<unsigned long> *GetSecondColumn() = 0;
  virtual VRX_TPopupMenu<unsigned long> *GetThirdColumn() = 0;
  void InitPrefs(VRX_ADBOOK_PREFS &prefs) override;
  int GetData() override;
  void SetData() override {}
  int FillPrefs(VRX_ADBOOK_PREFS &prefs) override;

private:
  VRX_TPopupMenu<unsigned long> *ColumnMenu(int i);
};

class VRX_ABSettingsPageSorting : public VRX_ABSettingsPageBase {
public:
  virtual VRX_TPopupMenu<long> *GetPrimaryMenu() = 0;
  virtual VRX_TPopupMenu<long> *GetSecondaryMenu() = 0;
  virtual VRX_TPopupMenu<long> *GetTertiaryMenu() = 0;
  virtual void OnPrimary();
  virtual void OnSecondary();
  virtual void OnTertiary();
  /* The tertiary menu usable only while a secondary key is chosen. */
  virtual void CheckPopups();
  void InitPrefs(VRX_ADBOOK_PREFS &prefs) override;
  int GetData() override { return 1; }
  void SetData() override {}
  int FillPrefs(VRX_ADBOOK_PREFS &prefs) override;

private:
  static void Take(VRX_TPopupMenu<long> *menu, S16 &key);
};

class VRX_ABSettingsPageGrouping : public VRX_ABSettingsPageBase {
public:
  virtual VRX_TPopupMenu<unsigned long> *GetColumnMenu() = 0;
  /* The letter button set: 3, 2 or 1; 0 for "No Folders". */
  virtual int GetLetters() = 0;
  virtual void SetLetters(int letters) = 0;
  virtual void EnableColumnMenu(int enable) = 0;
  /* Fills the column menu and shows the tab's grouping. */
  virtual void InitPageData();
  void InitPrefs(VRX_ADBOOK_PREFS &prefs) override;
  int GetData() override;
  void SetData() override {}
  int FillPrefs(VRX_ADBOOK_PREFS &prefs) override;
  int HasGroupingChanged() const;
  void OnSelectionChanged();
  static int IsAcceptableColumn(U32 kind);
  /* The letters per folder of a grouping of that many folders (28 / (f - 1)); 0 none. */
  static int LettersOf(U32 folders);

private:
  U32 mBaseColumn = 0;
  U32 mBaseLetters = 0;
  int mEntered = 0;
};

struct VRX_ADBOOK_PREFSFLAGS {
  S32 mUnused = 0;
  S32 mColumnsChanged = 0;
  S32 mSortingChanged = 0;
  S32 mFilterChanged = 0;
  S32 mGroupingChanged = 0;
};

/* The dialog's logic: the record being edited, the flags to return. */
class VRX_AddrBookSettingsBook {
public:
  VRX_AddrBookSettingsBook() {}
  virtual ~VRX_AddrBookSettingsBook();
  void SetInput(VRX_ADBOOK_PREFS &prefs, const OVIAPI_AddressBook &book);
  /* The tidied sort keys and the flags, into the caller's. */
  void GetPrefs(VRX_ADBOOK_PREFS &prefs, VRX_ADBOOK_PREFSFLAGS &flags);
  void SetPageData(VRX_ABSettingsPageBase *page);
  int GetPageData(VRX_ABSettingsPageBase *page);
  /* A key past the shown columns gives way to the next ones; a primary of -1 becomes 0. */
  static void TidySortKeys(VRX_ADBOOK_PREFS &prefs);

  VRX_ADBOOK_PREFS mPrefs;
  VRX_ADBOOK_PREFSFLAGS mFlags;
  const OVIAPI_AddressBook *mBook = nullptr;
  VRX_ABSettingsPageColumns *mColumns = nullptr;   // not owned, as the two below
  VRX_ABSettingsPageSorting *mSorting = nullptr;
  VRX_ABSettingsPageGrouping *mFolders = nullptr;
};

#endif
