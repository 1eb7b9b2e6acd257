/* The settings dialog's logic and that of its tabs. */
#include "VRX_ABSettingsPages.h"

#include <string.h>

namespace {

const unsigned short kNone = 21211;
const U32 kFirstKind = 1, kLastKind = 25;

template <class T>
void Empty(VRX_TPopupMenu<T> *menu)
{
  if (menu == nullptr) return;
  for (unsigned short n = menu->CountItems(); n > 0; n--) menu->Delete(static_cast<unsigned short>(n - 1));
}

template <class T>
void SelectData(VRX_TPopupMenu<T> *menu, const T &value)
{
  unsigned short at = 0;
  if (menu && menu->FindData(value, at)) menu->SetCurrentSelection(at);
}

template <class T>
int CurrentData(VRX_TPopupMenu<T> *menu, T &value, int orFirst)
{
  unsigned short at = 0;
  if (menu == nullptr) return 0;
  if (!menu->GetCurrentSelection(at)) {
    if (!orFirst || menu->CountItems() == 0) return 0;
    at = 0;
  }
  menu->GetData(at, value);
  return 1;
}

}  // namespace

VRX_ABSettingsPageBase::~VRX_ABSettingsPageBase() {}

void VRX_ABSettingsPageBase::Title(VRX_String &title, U32 kind) const
{
  OVIAPI_AddressBook none;
  memset(&none, 0, sizeof none);
  VRX_AdBookPrefs::FormatColumnTitle(title, static_cast<VRX_ADBOOK_PREFS::VRX_ABRec_Column>(kind), mBook ? *mBook : none);
}

// ---- Columns ----

VRX_TPopupMenu<unsigned long> *VRX_ABSettingsPageColumns::ColumnMenu(int i)
{
  return i == 0 ? GetFirstColumn() : i == 1 ? GetSecondColumn() : GetThirdColumn();
}

void VRX_ABSettingsPageColumns::InitPrefs(VRX_ADBOOK_PREFS &prefs)
{
  VRX_ABSettingsPageBase::InitPrefs(prefs);
  for (int i = 0; i < 3; i++) Empty(ColumnMenu(i));
  for (U32 kind = kFirstKind; kind <= kLastKind; kind++) {
    VRX_String title;
    Title(title, kind);
    for (int i = 0; i < 3; i++)
      if (ColumnMenu(i)) ColumnMenu(i)->Add(title, kind);
  }
  for (int i = 0; i < 3; i++) SelectData<unsigned long>(ColumnMenu(i), static_cast<unsigned long>(mPrefs.mColumns[i]));
}

int VRX_ABSettingsPageColumns::GetData()
{
  for (int i = 0; i < 3; i++) {
    unsigned long kind = 0;
    if (CurrentData(ColumnMenu(i), kind, 0))
      mPrefs.mColumns[i] = static_cast<VRX_ADBOOK_PREFS::VRX_ABRec_Column>(kind);
  }
  return 1;
}

int VRX_ABSettingsPageColumns::FillPrefs(VRX_ADBOOK_PREFS &prefs)
{
  const int result = GetData();
  for (int i = 0; i < VRX_ADBOOK_PREFS::kMaxColumns; i++) prefs.mColumns[i] = mPrefs.mColumns[i];
  prefs.mColumnCount = mPrefs.mColumnCount;
  return result;
}

// ---- Sorting ----

void VRX_ABSettingsPageSorting::InitPrefs(VRX_ADBOOK_PREFS &prefs)
{
  for (int i = 0; i < 3; i++) mPrefs.mSortKeys[i] = prefs.mSortKeys[i];
  for (int i = 0; i < VRX_ADBOOK_PREFS::kMaxColumns; i++) mPrefs.mColumns[i] = prefs.mColumns[i];
  mPrefs.mColumnCount = prefs.mColumnCount;
  VRX_TPopupMenu<long> *menus[3] = {GetPrimaryMenu(), GetSecondaryMenu(), GetTertiaryMenu()};
  for (VRX_TPopupMenu<long> *m : menus) Empty(m);
  VRX_String none;
  none.Load(kNone);
  for (int i = 1; i < 3; i++)
    if (menus[i]) menus[i]->Add(none, -1L);
  const U16 shown = mPrefs.mColumnCount < VRX_ADBOOK_PREFS::kMaxColumns ? mPrefs.mColumnCount
                                                                         : static_cast<U16>(VRX_ADBOOK_PREFS::kMaxColumns);
  for (U16 i = 0; i < shown; i++) {
    VRX_String title;
    Title(title, static_cast<U32>(mPrefs.mColumns[i]));
    for (VRX_TPopupMenu<long> *m : menus)
      if (m) m->Add(title, static_cast<long>(i));
  }
  for (int i = 0; i < 3; i++) SelectData<long>(menus[i], static_cast<long>(mPrefs.mSortKeys[i]));
  CheckPopups();
}

void VRX_ABSettingsPageSorting::Take(VRX_TPopupMenu<long> *menu, S16 &key)
{
  long value = 0;
  if (CurrentData(menu, value, 0)) key = static_cast<S16>(value);
}

void VRX_ABSettingsPageSorting::OnPrimary() { Take(GetPrimaryMenu(), mPrefs.mSortKeys[0]); }

void VRX_ABSettingsPageSorting::OnSecondary()
{
  Take(GetSecondaryMenu(), mPrefs.mSortKeys[1]);
  CheckPopups();
}

void VRX_ABSettingsPageSorting::OnTertiary() { Take(GetTertiaryMenu(), mPrefs.mSortKeys[2]); }

void VRX_ABSettingsPageSorting::CheckPopups()
{
  VRX_TPopupMenu<long> *secondary = GetSecondaryMenu(), *tertiary = GetTertiaryMenu();
  long value = 0;
  if (tertiary == nullptr || !CurrentData(secondary, value, 0)) return;
  if (value == -1) {
    tertiary->Disable();
    if (tertiary->CountItems() > 0) tertiary->SetCurrentSelection(0);
  } else {
    tertiary->Enable();
  }
}

int VRX_ABSettingsPageSorting::FillPrefs(VRX_ADBOOK_PREFS &prefs)
{
  for (int i = 0; i < 3; i++) prefs.mSortKeys[i] = mPrefs.mSortKeys[i];
  return 1;
}

// ---- Folders ----

int VRX_ABSettingsPageGrouping::IsAcceptableColumn(U32 kind)
{
  switch (kind) {
    case VRX_ADBOOK_PREFS::COL_LASTNAME: case VRX_ADBOOK_PREFS::COL_FIRSTNAME: case VRX_ADBOOK_PREFS::COL_COMPANY:
    case VRX_ADBOOK_PREFS::COL_BCITY: case VRX_ADBOOK_PREFS::COL_BSTATE: case VRX_ADBOOK_PREFS::COL_BCOUNTRY:
    case VRX_ADBOOK_PREFS::COL_HCITY: case VRX_ADBOOK_PREFS::COL_HSTATE: case VRX_ADBOOK_PREFS::COL_HCOUNTRY:
    case VRX_ADBOOK_PREFS::COL_USER1: case VRX_ADBOOK_PREFS::COL_USER2:
      return 1;
    default:
      return 0;
  }
}

int VRX_ABSettingsPageGrouping::LettersOf(U32 folders)
{
  if (folders < 2) return 0;   // no quotient to take
  const U32 q = 28 / (folders - 1);
  return q >= 1 && q <= 3 ? static_cast<int>(q) : 0;
}

void VRX_ABSettingsPageGrouping::InitPrefs(VRX_ADBOOK_PREFS &prefs)
{
  VRX_ABSettingsPageBase::InitPrefs(prefs);
  if (!mEntered) {
    mBaseColumn = mPrefs.mGrouping.GetInfo().mColumn;
    mBaseLetters = mPrefs.mGrouping.GetInfo().mLetters;
    mEntered = 1;
  }
  InitPageData();
}

void VRX_ABSettingsPageGrouping::InitPageData()
{
  VRX_TPopupMenu<unsigned long> *menu = GetColumnMenu();
  Empty(menu);
  for (U32 kind = kFirstKind; kind <= kLastKind; kind++) {
    if (!IsAcceptableColumn(kind)) continue;
    VRX_String title;
    Title(title, kind);
    if (menu) menu->Add(title, static_cast<unsigned long>(kind));
  }
  if (mPrefs.mGroupingOn) {
    SetLetters(LettersOf(mPrefs.mGrouping.GetNumGroups()));
    EnableColumnMenu(1);
  } else {
    SetLetters(0);
    EnableColumnMenu(0);
  }
  if (menu == nullptr) return;
  unsigned short at = 0;
  if (menu->FindData(static_cast<unsigned long>(mPrefs.mGrouping.GetInfo().mColumn), at))
    menu->SetCurrentSelection(at);
  else if (menu->CountItems() > 0)
    menu->SetCurrentSelection(0);
}

int VRX_ABSettingsPageGrouping::GetData()
{
  unsigned long column = 0;
  if (!CurrentData(GetColumnMenu(), column, 1)) column = mPrefs.mGrouping.GetInfo().mColumn;
  const int letters = GetLetters();
  if (letters == 0) {
    mPrefs.mGroupingOn = 0;
    return 1;
  }
  mPrefs.mGroupingOn = 1;
  const VRX_ABGroupingInfo &now = mPrefs.mGrouping.GetInfo();
  if (now.mColumn != column || now.mLetters != static_cast<U32>(letters))
    mPrefs.mGrouping = VRX_AddrBookGrouping(VRX_ABGroupingInfo{static_cast<U32>(column), static_cast<U32>(letters)});
  return 1;
}

int VRX_ABSettingsPageGrouping::FillPrefs(VRX_ADBOOK_PREFS &prefs)
{
  prefs.mGroupingOn = mPrefs.mGroupingOn;
  prefs.mGrouping = mPrefs.mGrouping;
  return 1;
}

int VRX_ABSettingsPageGrouping::HasGroupingChanged() const
{
  if (!mEntered) return 0;
  const VRX_ABGroupingInfo &now = mPrefs.mGrouping.GetInfo();
  return now.mColumn != mBaseColumn || now.mLetters != mBaseLetters ? 1 : 0;
}

void VRX_ABSettingsPageGrouping::OnSelectionChanged()
{
  GetData();
  SetData();
}

// ---- the dialog's logic ----

VRX_AddrBookSettingsBook::~VRX_AddrBookSettingsBook() {}

void VRX_AddrBookSettingsBook::SetInput(VRX_ADBOOK_PREFS &prefs, const OVIAPI_AddressBook &book)
{
  mPrefs = prefs;
  mBook = &book;
  VRX_ABSettingsPageBase *pages[3] = {mColumns, mSorting, mFolders};
  for (VRX_ABSettingsPageBase *p : pages)
    if (p) p->SetInput(&book);
}

void VRX_AddrBookSettingsBook::SetPageData(VRX_ABSettingsPageBase *page)
{
  if (page == nullptr) return;
  page->InitPrefs(mPrefs);
  page->SetData();
}

int VRX_AddrBookSettingsBook::GetPageData(VRX_ABSettingsPageBase *page)
{
  if (page == nullptr) return 1;
  const int result = page->GetData();
  page->FillPrefs(mPrefs);
  return result;
}

void VRX_AddrBookSettingsBook::TidySortKeys(VRX_ADBOOK_PREFS &p)
{
  const S16 n = static_cast<S16>(p.mColumnCount);
  S16 *k = p.mSortKeys;
  if (k[2] >= n) k[2] = -1;
  if (k[1] >= n) {
    k[1] = k[2];
    k[2] = -1;
  }
  if (k[0] >= n) {
    k[0] = k[1];
    k[1] = k[2];
    k[2] = -1;
  }
  if (k[0] == -1) k[0] = 0;
}

void VRX_AddrBookSettingsBook::GetPrefs(VRX_ADBOOK_PREFS &prefs, VRX_ADBOOK_PREFSFLAGS &flags)
{
  TidySortKeys(mPrefs);
  mFlags.mColumnsChanged = 1;
  mFlags.mSortingChanged = 1;
  mFlags.mGroupingChanged = mFolders ? mFolders->HasGroupingChanged() : 0;
  prefs = mPrefs;
  flags = mFlags;
}
