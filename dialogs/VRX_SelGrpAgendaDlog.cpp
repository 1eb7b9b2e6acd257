#include "VRX_SelGrpAgendaDlog.h"

#include <cstring>
#include <memory>

#include "VRX_Database.h"
#include "VRX_Error.h"
#include "VRX_GenPrefs.h"
#include "VRX_SearchFailure.h"
#include "VRX_TicTac.h"
#include "oviapi2.h"

VRX_SelGrpAgendaDlog::VRX_SelGrpAgendaDlog(VRX_Database &db)
    : mItemMap(nullptr), mFoundIsGroup(0), mDB(db), mMode(eActAsDesignate), mIsGroupAgenda(0)
{
  ItemIdxSetNull(&mFoundItemId);
  ItemIdxSetNull(&mOwnerId);
  memset(&mFoundGroupId, 0, sizeof mFoundGroupId);
}

VRX_SelGrpAgendaDlog::~VRX_SelGrpAgendaDlog() {}

unsigned long VRX_SelGrpAgendaDlog::Limit() const { return mDB.mGroupViewMax ? mDB.mGroupViewMax : 100; }

void VRX_SelGrpAgendaDlog::PrepareDialog(VRX_XItemMap &map, const OVIAPI_xItemId &owner, int reset,
                                        ESelGrpAgendaMode mode)
{
  mItemMap = &map;
  mOwnerId = owner;
  mMode = mode;
  OVIAPI_Item record;
  mDB.GetItemById(owner, record);
  VRX_GenPrefs::FormatItemGivenNameInitialsSurName(record, mDB, mOwnerName);
  if (reset) {
    map.DeleteAll();
    map.Add(owner, record);
  }
  AddToTable();
  if (mode != eActAsDesignate) {
    mIsGroupAgenda = 1;
    EnableTable();
    EnableNameControl();
    SetFocusOnNameCtrl();
  } else {
    mIsGroupAgenda = 0;
    DisableNameControl();
    DisableRemoveButton();
    DisableTable();
  }
}

void VRX_SelGrpAgendaDlog::OnGroupRadioButton()
{
  mIsGroupAgenda = 1;
  EnableNameControl();
  EnableRemoveButton();
  EnableTable();
}

void VRX_SelGrpAgendaDlog::OnSingleRadioButton()
{
  mIsGroupAgenda = 0;
  DisableNameControl();
  DisableRemoveButton();
  DisableTable();
}

int VRX_SelGrpAgendaDlog::AddGuarded(const OVIAPI_xItemId &id, const OVIAPI_Item &item)
{
  if (mItemMap->GetSize() >= Limit()) {
    HandleError(eLimit);
    return 0;
  }
  if (!mItemMap->Contains(id)) mItemMap->Add(id, item);
  return 1;
}

void VRX_SelGrpAgendaDlog::AddGroupMembers(const OVIAPI_xGroupId &group)
{
  VRX_TicTac busy;
  busy.Start();
  VRX_AutoSet set(mDB.GetSession());
  U32 count = 0;
  mDB.SelectItemsByGroup(set, group, count, 0, 0);
  VRX_XItemMap members;
  int end = count == 0;
  for (int first = 1; !end; first = 0) {
    VRX_XItemMap page;
    mDB.EnumerateItems(set, first, page, end, kMembersPage);
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = page.GetFirst(id, item); more; more = page.GetNext(id, item))
      if (!members.Contains(id)) members.AddLast(id, item);
  }
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = members.GetFirst(id, item); more; more = members.GetNext(id, item))
    if (!AddGuarded(id, item)) break;
}

void VRX_SelGrpAgendaDlog::OnNameCtrl()
{
  try {
    GetUserData();
    if (!mFoundIsGroup) {
      if (mItemMap->GetSize() < Limit()) {
        OVIAPI_Item item;
        mDB.GetItemById(mFoundItemId, item);
        AddGuarded(mFoundItemId, item);
      } else {
        HandleError(eLimit);
      }
    } else {
      AddGroupMembers(mFoundGroupId);
    }
  } catch (int thrown) {
    // A name the control could not resolve is shown; anything else goes on.
    if (!VRX_Except::IsServiceException(thrown) || !VRX_Error::IsNameCtrlError(VRX_Except::GetServiceError(thrown)))
      throw;
    VRX_Error::DisplayNameCtrlError(VRX_Except::GetServiceError(thrown));
    return;
  }
  AddToTable();
}

void VRX_SelGrpAgendaDlog::OnSearch()
{
  VRX_SearchFailure::Run([&] {
    VRX_XItemMap picked;
    if (!DisplaySearchDialog(picked)) return;
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = picked.GetFirst(id, item); more; more = picked.GetNext(id, item))
      if (!AddGuarded(id, item)) break;
    AddToTable();
  });
}

void VRX_SelGrpAgendaDlog::OnGroup()
{
  VRX_SearchFailure::Run([&] {
    OVIAPI_xGroupId group;
    if (!DisplayGroupDialog(group)) return;
    AddGroupMembers(group);
    AddToTable();
  });
}

void VRX_SelGrpAgendaDlog::OnDelete()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetList();
  if (list == nullptr) return;
  list->SaveTopSelection();
  unsigned short count = 0;
  std::unique_ptr<unsigned short[]> rows(list->GetSelection(count));
  for (unsigned short i = 0; i < count; i++) {
    list->GetData(rows[i], mFoundItemId);
    if (mItemMap->Contains(mFoundItemId)) mItemMap->Delete(mFoundItemId);
  }
  // Each deletion moves the later rows up by one.
  for (unsigned short i = 0; i < count; i++) list->Delete(static_cast<unsigned short>(rows[i] - i));
  list->FixTopSelection();
}

void VRX_SelGrpAgendaDlog::AddToTable()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetList();
  if (list == nullptr || mItemMap == nullptr) return;
  list->DeleteAll();
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  VRX_String name;
  for (bool more = mItemMap->GetFirst(id, item); more; more = mItemMap->GetNext(id, item)) {
    VRX_GenPrefs::FormatItemName(item, mDB, name);
    list->Add(name, id);
  }
  list->SelectAll(0);
  if (list->CountItems() > 0) list->SetSelected(1, 0);
  SetFocusOnList();
}
