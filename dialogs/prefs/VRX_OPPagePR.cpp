// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_OPPagePR.h"

#include <stdio.h>
#include <string.h>

#include <memory>

#include "VRX_AppHooks.h"
#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_OfflineListKeys.h"
#include "VRX_GenPrefs.h"
#include "VRX_Profile.h"
#include "VRX_SearchFailure.h"
#include "VRX_TicTac.h"

const char VRX_OPPagePR::kSection[] = "OFFLINEITEMS";

namespace {
const unsigned long kNoSuchItem = 78341;   // 0x13205
const char kDefault[] = "default";
}  // namespace

int VRX_OPPagePR::PrepareToHide(VRX_LST_PREFS &)
{
  if (mItems.GetSize() != 0) return 1;
  VRX_String text;
  text.Load(kEmptyText);
  VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, text, 1131, 0);
  return 0;
}

void VRX_OPPagePR::InitPage()
{
  if (mInitialised) return;
  VRX_OPPageBase::InitPage();
  ReadTableFromProfile();
}

void VRX_OPPagePR::ReadTableFromProfile()
{
  mItems.DeleteAll();
  if (mProfile) {
    mProfile->mSection = kSection;
    const U32 count = mProfile->GetU32("grpCount", 0);
    for (U32 i : VRX_OfflineListNumbers(*mProfile, "User", count)) {
      char key[32], text[256];
      snprintf(key, sizeof key, "User%u", (unsigned)i);
      mProfile->mSection = kSection;
      mProfile->GetStr(key, text, sizeof text, kDefault);
      OVIAPI_xItemId id = {0, 0};
      if (strcmp(text, kDefault) == 0 || sscanf(text, "%hu:%hu", &id.ItemId, &id.NodeId) != 2) continue;
      try {
        OVIAPI_Item item;
        mDatabase.GetItemById(id, item);
        if (!mItems.Contains(id)) mItems.Add(id, item);
      } catch (int thrown) {
        if (!VRX_Except::IsServiceException(thrown)) throw;
        const unsigned long code = VRX_Except::GetServiceError(thrown);
        if (code != kNoSuchItem) VRX_Except::UnexpectedServiceError("VRX_OPPagePR", 30, code);
      }
    }
  }
  const OVIAPI_xItemId me = mDatabase.GetCurrentItemIdx();
  if (!mItems.Contains(me)) {
    OVIAPI_Item item;
    mDatabase.GetItemById(me, item);
    mItems.Add(me, item);
  }
  AddToTable();
}

void VRX_OPPagePR::AddToTable()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetList();
  mRowCount = 0;
  if (!list) return;
  list->DeleteAll();
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = mItems.GetFirst(id, item); more; more = mItems.GetNext(id, item)) {
    VRX_String name;
    VRX_GenPrefs::FormatItemName(item, mDatabase, name);
    list->Add(name, id);
    mRowCount++;
  }
}

void VRX_OPPagePR::AddGroupMembers(const OVIAPI_xGroupId &group)
{
  VRX_TicTac busy;
  busy.Start();
  VRX_AutoSet set(mDatabase.GetSession());
  U32 count = 0;
  mDatabase.SelectItemsByGroup(set, group, count, 0, 0);
  busy.Next();
  VRX_XItemMap members;
  int end = count == 0;
  for (int first = 1; !end; first = 0) {
    VRX_XItemMap batch;
    mDatabase.EnumerateItems(set, first, batch, end, kMembersPage);
    busy.Next();
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = batch.GetFirst(id, item); more; more = batch.GetNext(id, item))
      if (!members.Contains(id)) members.AddLast(id, item);
  }
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = members.GetFirst(id, item); more; more = members.GetNext(id, item))
    if (!mItems.Contains(id)) mItems.Add(id, item);
}

void VRX_OPPagePR::OnNameCtrl()
{
  try {
    GetUserData();
    if (!mIsGroup) {
      OVIAPI_Item item;
      mDatabase.GetItemById(mCurrentItem, item);
      if (!mItems.Contains(mCurrentItem)) mItems.Add(mCurrentItem, item);
    } else {
      AddGroupMembers(mCurrentGroup);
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

void VRX_OPPagePR::OnGroup()
{
  VRX_SearchFailure::Run([&] {
    OVIAPI_xGroupId group = {0, 0};
    if (!DisplayGroupDialog(group)) return;
    AddGroupMembers(group);
    AddToTable();
  });
}

void VRX_OPPagePR::OnSearch()
{
  VRX_SearchFailure::Run([&] {
    VRX_XItemMap picked;
    if (!DisplaySearchDialog(picked)) return;
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = picked.GetFirst(id, item); more; more = picked.GetNext(id, item))
      if (!mItems.Contains(id)) mItems.Add(id, item);
    AddToTable();
  });
}

void VRX_OPPagePR::OnDelete()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetList();
  if (!list) return;
  list->SaveTopSelection();
  unsigned short count = 0;
  std::unique_ptr<unsigned short[]> rows(list->GetSelection(count));
  for (unsigned short i = 0; i < count; i++) {
    list->GetData(rows[i], mCurrentItem);
    if (mItems.Contains(mCurrentItem)) mItems.Delete(mCurrentItem);
    mRowCount--;
  }
  // Each deletion moves the later rows up by one.
  for (unsigned short i = 0; i < count; i++) list->Delete(static_cast<unsigned short>(rows[i] - i));
  list->FixTopSelection();
}

int VRX_OPPagePR::CommitChanges()
{
  if (!mProfile) return 1;
  mProfile->DeleteSection(kSection);
  mProfile->mSection = kSection;
  U32 n = 0;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = mItems.GetFirst(id, item); more; more = mItems.GetNext(id, item)) {
    char key[32], value[256];
    mDatabase.FormatItem(item, "%id:%no", value, sizeof value);
    snprintf(key, sizeof key, "User%u", (unsigned)++n);
    mProfile->mSection = kSection;
    mProfile->PutStr(key, value);
  }
  mProfile->mSection = kSection;
  mProfile->PutU32("grpCount", n);
  return 1;
}
