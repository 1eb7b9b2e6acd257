#include "VRX_SearchDialog.h"

#include <memory>

#include "VRX_GenPrefs.h"
#include "VRX_SearchFailure.h"
#include "VRX_SearchPageBase.h"
#include "oviapi2.h"

namespace {

const unsigned short kSingleSelected = 20010;   // "Selected: %1"
const unsigned short kMultiSelected = 20012;    // "%1!lu! Selected:"
const unsigned long kDefaultPageSize = 100;

/* The selected rows of a table, freed when it goes. */
struct Rows {
  unsigned short count = 0;
  std::unique_ptr<unsigned short[]> rows;
  explicit Rows(VRX_TListBox<OVIAPI_xItemId> &table) : rows(table.GetSelection(count)) {}
  unsigned short operator[](unsigned short i) const { return rows[i]; }
};

/* Releases a table's frozen updates also when a read fails. */
struct Frozen {
  VRX_TListBox<OVIAPI_xItemId> &table;
  explicit Frozen(VRX_TListBox<OVIAPI_xItemId> &t) : table(t) { table.StopUpdates(); }
  ~Frozen()
  {
    table.StartUpdates();
    table.ForceUpdate();
  }
};

}  // namespace

VRX_SearchDialog::VRX_SearchDialog(VRX_Database &db, int singleSelection)
    : mFoundSet(db.GetSession()), mSingleSelection(singleSelection), mHelpContext(0), mItemKinds(kPeople),
      mSignInMode(0), mScopeFlag(0), mPageSize(db.mMaxSearchResult ? db.mMaxSearchResult : kDefaultPageSize),
      mShownCount(0), mFoundCount(0), mPageCount(0), mMoreToRead(0), mFoundCaptionId(0), mRangeCaptionId(0),
      mNameShown(0), mDB(db), mProfile(db.GetProfile()), mSelectedMap(nullptr)
{
  ItemIdxSetNull(&mSelectedId);
}

VRX_SearchDialog::~VRX_SearchDialog() {}

void VRX_SearchDialog::SetInput(unsigned long helpContext, unsigned short kinds, int signInMode, int scopeFlag)
{
  mHelpContext = helpContext;
  mItemKinds = kinds;
  mSignInMode = signInMode;
  mScopeFlag = signInMode ? 0 : scopeFlag;
  ItemIdxSetNull(&mSelectedId);
  UpdateSingleSelectedCaption();
}

void VRX_SearchDialog::SetInput(unsigned long helpContext, unsigned short kinds, int signInMode, int scopeFlag,
                                VRX_XItemMap &selected)
{
  mHelpContext = helpContext;
  mItemKinds = kinds;
  mSignInMode = signInMode;
  mScopeFlag = signInMode ? 0 : scopeFlag;
  mSelectedMap = &selected;
  selected.DeleteAll();   // only what is picked in this run goes back
  UpdateMultiSelectedCaption();
}

void VRX_SearchDialog::FoundSetHasChanged(unsigned long count)
{
  mFoundCount = count;
  FillFoundTable(1);
}

void VRX_SearchDialog::FillFoundTable(int first)
{
  VRX_TListBox<OVIAPI_xItemId> *table = GetFoundTable();
  if (table == nullptr) return;
  if (first) mShownCount = 0;
  int end = 1;
  {
    Frozen frozen(*table);
    table->DeleteAll();
    mPageCount = 0;
    VRX_XItemMap page;
    // A search without a match may leave no set to read.
    if (mFoundSet.GetSetId() != 0 && mFoundCount > 0) mDB.EnumerateItems(mFoundSet, first, page, end, mPageSize);
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    VRX_String name;
    for (bool more = page.GetFirst(id, item); more; more = page.GetNext(id, item)) {
      VRX_GenPrefs::FormatItemName(item, mDB, name);
      table->Add(name, id);
      mPageCount++;
      mShownCount++;
    }
  }
  mMoreToRead = !end && mShownCount < mFoundCount;
  UpdateMoreButton();
  UpdateInfoButton();
  UpdateFoundCaption();
}

void VRX_SearchDialog::UpdateFoundCaption()
{
  VRX_String text;
  if (mFoundCount != mPageCount) {
    if (mRangeCaptionId) text.Format(mRangeCaptionId, mShownCount - mPageCount + 1, mShownCount, mFoundCount);
  } else if (mFoundCaptionId) {
    text.Format(mFoundCaptionId, mFoundCount);
  }
  SetFoundCaption(text);
}

void VRX_SearchDialog::UpdateSingleSelectedCaption()
{
  VRX_SearchFailure::Run([&] {
    VRX_TListBox<OVIAPI_xItemId> *table = GetFoundTable();
    int shown = 0;
    VRX_String name;
    if (table && GetFirstSelectedTableItem(*table, mSelectedName, mSelectedId) && !ItemIdxIsNull(&mSelectedId)) {
      VRX_GenPrefs::FormatItemName(mSelectedId, mDB, name);
      shown = 1;
    }
    // A name once shown stays until another one replaces it.
    if (shown == 0 && mNameShown == 1) return;
    VRX_String text;
    text.Format(kSingleSelected, name.GetText());
    SetSelectedCaption(text);
    mNameShown = shown;
  });
}

void VRX_SearchDialog::UpdateMultiSelectedCaption()
{
  VRX_TListBox<OVIAPI_xItemId> *table = GetSelectTable();
  VRX_String text;
  text.Format(kMultiSelected, (unsigned long)(table ? table->CountItems() : 0));
  SetSelectedCaption(text);
}

int VRX_SearchDialog::GetFirstSelectedTableItem(VRX_TListBox<OVIAPI_xItemId> &table, VRX_String &text,
                                                OVIAPI_xItemId &id)
{
  unsigned short row = 0;
  if (mSingleSelection) {
    if (!table.GetCurrentSelection(row)) return 0;
  } else {
    Rows rows(table);
    if (rows.count == 0) return 0;
    row = rows[0];
  }
  table.Get(row, text, id);
  return 1;
}

void VRX_SearchDialog::PutDataIntoPage(VRX_SearchPageBase *page)
{
  if (page == nullptr) return;
  page->GetCaptionIDs(mFoundCaptionId, mRangeCaptionId);
  page->PrepareToDisplay();
  UpdateFoundCaption();
}

int VRX_SearchDialog::GetDataFromPage(VRX_SearchPageBase *page) { return page ? page->PrepareToHide() : 1; }

void VRX_SearchDialog::AddToSelection(const VRX_String &text, const OVIAPI_xItemId &id, int select)
{
  VRX_TListBox<OVIAPI_xItemId> *selected = GetSelectTable();
  unsigned short row = 0;
  if (mSelectedMap->Contains(id)) {
    // Already picked: its row, found by id (two people may share a name).
    if (select && selected->FindData(id, row)) selected->SetSelected(1, row);
    return;
  }
  OVIAPI_Item item;
  mDB.GetItemById(id, item);
  mSelectedMap->Add(id, item);
  row = selected->Add(text, id);
  if (select) selected->SetSelected(1, row);
}

void VRX_SearchDialog::OnAdd()
{
  VRX_TListBox<OVIAPI_xItemId> *found = GetFoundTable(), *selected = GetSelectTable();
  if (!found || !selected || !mSelectedMap) return;
  VRX_SearchFailure::Run([&] {
    Rows rows(*found);
    selected->SelectAll(0);
    VRX_String text;
    OVIAPI_xItemId id;
    for (unsigned short i = 0; i < rows.count; i++) {
      found->Get(rows[i], text, id);
      AddToSelection(text, id, 1);
    }
    UpdateMultiSelectedCaption();
  });
}

void VRX_SearchDialog::OnAddAll()
{
  VRX_TListBox<OVIAPI_xItemId> *found = GetFoundTable(), *selected = GetSelectTable();
  if (!found || !selected || !mSelectedMap) return;
  VRX_SearchFailure::Run([&] {
    VRX_String text;
    OVIAPI_xItemId id;
    for (unsigned short row = 0; row < found->CountItems(); row++) {
      found->Get(row, text, id);
      AddToSelection(text, id, 0);
    }
    selected->SelectAll(1);
    UpdateMultiSelectedCaption();
  });
}

void VRX_SearchDialog::OnRemove()
{
  VRX_TListBox<OVIAPI_xItemId> *selected = GetSelectTable();
  if (!selected || !mSelectedMap) return;
  selected->SaveTopSelection();
  VRX_SearchFailure::Run([&] {
    Rows rows(*selected);
    OVIAPI_xItemId id;
    // From the last: the rows still to go keep their numbers.
    for (unsigned short i = rows.count; i-- > 0;) {
      selected->GetData(rows[i], id);
      if (mSelectedMap->Contains(id)) mSelectedMap->Delete(id);
      selected->Delete(rows[i]);
    }
    UpdateMultiSelectedCaption();
  });
  selected->FixTopSelection();
}

void VRX_SearchDialog::OnInformation()
{
  VRX_SearchFailure::Run([&] {
    VRX_TListBox<OVIAPI_xItemId> *table = GetTableWithFocus();
    if (table == nullptr) return;
    VRX_String text;
    OVIAPI_xItemId id;
    ItemIdxSetNull(&id);
    if (!GetFirstSelectedTableItem(*table, text, id) || ItemIdxIsNull(&id)) return;
    OVIAPI_Item item;
    mDB.GetItemById(id, item);
    if (item.Type == OVIAPI_ITEMTYPE_RESOURCE)
      DisplayResInfoDialog(text, item);
    else
      DisplayUserInfoDialog(text, item);
  });
}

void VRX_SearchDialog::ClearFoundSet()
{
  mFoundSet = 0;
  mShownCount = mFoundCount = mPageCount = 0;
  mMoreToRead = 0;
  if (VRX_TListBox<OVIAPI_xItemId> *table = GetFoundTable()) table->DeleteAll();
  VRX_String none;
  SetFoundCaption(none);
  SetSelectedCaption(none);
}
