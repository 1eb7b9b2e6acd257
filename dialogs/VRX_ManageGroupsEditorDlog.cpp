#include "VRX_ManageGroupsEditorDlog.h"

#include <string.h>

#include <vector>

#include "VRX_Alert.h"
#include "VRX_AutoList.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_ManageGroupsDlog.h"
#include "VRX_NameCtrl.h"
#include "oviapi2.h"

namespace {
const char kModule[] = "VRX_ManageGroupsEditorDlog";
const unsigned long kAlertTexts[] = {22386, 22384, 22387, 22388};
}  // namespace

VRX_ManageGroupsEditorDlog::VRX_ManageGroupsEditorDlog(VRX_Database &db)
    : mKind(VRX_ManageGroupsDlog::kPrivate), mDatabase(db), mContext(db, VRD_WORK_AS_SELF, VRD_VIEW_NONE),
      mGroupList(nullptr), mPublicRight(0), mAdminRight(0)
{
  memset(&mGroup, 0, sizeof mGroup);
}

VRX_ManageGroupsEditorDlog::~VRX_ManageGroupsEditorDlog() {}

int VRX_ManageGroupsEditorDlog::ShowAlert(EAlert alert, const VRX_String *text)
{
  const unsigned index = static_cast<unsigned>(alert);
  if (index >= sizeof kAlertTexts / sizeof kAlertTexts[0]) return 0;
  if (alert == eDuplicate)
    return VRX_Alert::ShowAlert(VRX_Alert::eQuestion, kAlertTexts[index], 0, text) == 0 ? 1 : 0;
  VRX_Alert::ShowAlert(VRX_Alert::eError, kAlertTexts[index], 0, text);
  return 1;
}

void VRX_ManageGroupsEditorDlog::OnPrintMember()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetMemberList();
  if (!list) return;
  GetPageData();
  HLIST members = nullptr;
  VRX_AutoList guard(&members);
  ERRCODE rc = MV_ListCreate(&members, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Item), 0x80, ItemIdxCmp, nullptr);
  for (unsigned short row = 0; rc == MV_OK && !HasNoneRow() && row < list->CountItems(); row++) {
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    list->GetData(row, id);
    mDatabase.GetItemById(id, item);
    rc = MV_ListAddLast(members, &id, &item);
  }
  SetPageData();
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, 118, rc);
    return;
  }
  // the kinds' access levels as the printout names them: public 0,
  // private 1, Admin 0 (owned by the operator), members only 2
  const U32 access = mKind == VRX_ManageGroupsDlog::kPrivate ? 1 : mKind == VRX_ManageGroupsDlog::kMembersOnly ? 2 : 0;
  OVIAPI_xItemId owner = mKind == VRX_ManageGroupsDlog::kAdmin ? mDatabase.GetSysopIdx() : mGroup.xOwner;
  if (ItemIdxIsNull(&owner)) owner = mDatabase.GetCurrentItemIdx();   // a new group is the user's
  PrintMember(&members, mNewName, access, owner);
}

int VRX_ManageGroupsEditorDlog::HasNoneRow()
{
  VRX_String none;
  none.Load(VRX_ManageGroupsDlog::kNoneText);
  unsigned short row = 0;
  return GetMemberList()->Find(none, row);
}

void VRX_ManageGroupsEditorDlog::InitDialog(int publicRight, int adminRight, const OVIAPI_Group &group,
                                            VRX_TListBox<OVIAPI_xGroupId> *groupList, int newGroup)
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetMemberList();
  mGroupList = groupList;
  mGroup = group;
  mPublicRight = publicRight;
  mAdminRight = adminRight;
  list->DeleteAll();
  VRX_XItemMap members;
  VRX_ManageGroupsDlog::ReadMembers(mDatabase, mGroup.xGroupId, members);
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = members.GetFirst(id, item); more; more = members.GetNext(id, item)) {
    VRX_String name;
    VRX_GenPrefs::FormatItemName(item, mDatabase, name);
    list->Add(name, id);
  }
  if (newGroup) {
    const OVIAPI_xItemId me = mDatabase.GetCurrentItemIdx();
    if (!members.Contains(me)) {
      mDatabase.GetItemById(me, item);
      VRX_String name;
      VRX_GenPrefs::FormatItemName(item, mDatabase, name);
      list->Add(name, me);
      mAdded.Add(me, item);
    }
  }
  if (list->CountItems() == 0) {
    VRX_String none;
    none.Load(VRX_ManageGroupsDlog::kNoneText);
    OVIAPI_xItemId null = {0, 0};
    list->Add(none, null);
  } else {
    list->SelectRange(1, 0, 0);
  }
  mOriginalName = mGroup.Name;
  mNewName = mGroup.Name;
  mKind = static_cast<U32>(VRX_ManageGroupsDlog::GetGroupType(mDatabase, mGroup));
  SetPageData();
}

void VRX_ManageGroupsEditorDlog::DropListed(VRX_XItemMap &items)
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetMemberList();
  std::vector<OVIAPI_xItemId> listed;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = items.GetFirst(id, item); more; more = items.GetNext(id, item)) {
    unsigned short row = 0;
    if (list->FindData(id, row)) listed.push_back(id);
  }
  for (const OVIAPI_xItemId &l : listed) items.Delete(l);
}

void VRX_ManageGroupsEditorDlog::AddMapToList(VRX_XItemMap &items)
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetMemberList();
  if (items.GetSize() == 0) return;
  if (HasNoneRow()) list->DeleteAll();
  std::vector<VRX_String> names;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = items.GetFirst(id, item); more; more = items.GetNext(id, item)) {
    VRX_String name;
    VRX_GenPrefs::FormatItemName(item, mDatabase, name);
    list->Add(name, id);
    names.push_back(name);
    if (mRemoved.Contains(id))
      mRemoved.Delete(id);
    else if (!mAdded.Contains(id))
      mAdded.Add(id, item);
  }
  list->SelectAll(0);
  for (const VRX_String &name : names) {
    unsigned short row = 0;
    if (list->Find(name, row)) list->SelectRange(1, row, row);
  }
}

void VRX_ManageGroupsEditorDlog::OnAddMember()
{
  GetPageData();
  VRX_NameCtrl *name = GetNameCtrl();
  OVIAPI_xItemId item = {0, 0};
  OVIAPI_xGroupId group;
  memset(&group, 0, sizeof group);
  int isGroup = 0;
  if (!name->GetXId(item, group, isGroup)) return;
  VRX_XItemMap found;
  if (isGroup) {
    VRX_ManageGroupsDlog::ReadMembers(mDatabase, group, found);
  } else {
    OVIAPI_Item record;
    mDatabase.GetItemById(item, record);
    found.Add(item, record);
  }
  DropListed(found);
  AddMapToList(found);
  name->ClearUserName();
  SetPageData();
}

void VRX_ManageGroupsEditorDlog::OnSearch()
{
  GetPageData();
  VRX_XItemMap chosen;
  if (DisplaySearchDialog(chosen)) {
    DropListed(chosen);
    AddMapToList(chosen);
  }
  SetPageData();
}

void VRX_ManageGroupsEditorDlog::OnDeleteMember()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetMemberList();
  GetPageData();
  if (HasNoneRow()) return;
  unsigned short count = 0;
  unsigned short *rows = list->GetSelection(count);
  std::vector<OVIAPI_xItemId> ids;
  for (unsigned short i = 0; rows != nullptr && i < count; i++) {
    OVIAPI_xItemId id;
    list->GetData(rows[i], id);
    ids.push_back(id);
  }
  delete[] rows;
  for (const OVIAPI_xItemId &id : ids) {
    if (mAdded.Contains(id)) {
      mAdded.Delete(id);
    } else if (!mRemoved.Contains(id)) {
      OVIAPI_Item item;
      mDatabase.GetItemById(id, item);
      mRemoved.Add(id, item);
    }
    unsigned short row = 0;
    if (list->FindData(id, row)) list->Delete(row);
  }
  if (list->CountItems() > 0) list->SelectAll(0);
  SetPageData();
}

void VRX_ManageGroupsEditorDlog::OnMemberSelect()
{
  GetPageData();
  SetPageData();
}

void VRX_ManageGroupsEditorDlog::SetGroupType(OVIAPI_Group &group, int kind)
{
  try {
    switch (kind) {
      case VRX_ManageGroupsDlog::kPublic: group.Security = 0; group.xOwner = mDatabase.GetCurrentItemIdx(); break;
      case VRX_ManageGroupsDlog::kAdmin: group.Security = 0; group.xOwner = mDatabase.GetSysopIdx(); break;
      case VRX_ManageGroupsDlog::kMembersOnly: group.Security = 2; group.xOwner = mDatabase.GetCurrentItemIdx(); break;
      default: group.Security = 1; group.xOwner = mDatabase.GetCurrentItemIdx(); break;
    }
  } catch (int thrown) {
    if (!VRX_Except::IsServiceException(thrown))
      VRX_Except::UnexpectedError(kModule, 147);
    else if (VRX_Except::GetServiceError(thrown) != 0x19A04)
      VRX_Except::UnexpectedServiceError(kModule, 147, VRX_Except::GetServiceError(thrown));
  }
}

int VRX_ManageGroupsEditorDlog::OnOK()
{
  GetPageData();
  OVIAPI_Group candidate = mGroup;
  memset(candidate.Name, 0, sizeof candidate.Name);
  strncpy(candidate.Name, mNewName.GetText(), sizeof candidate.Name - 1);
  if (mNewName.GetSize() == 0) {
    ShowAlert(eNoName);
    return 0;
  }
  if ((mKind == VRX_ManageGroupsDlog::kPublic && !mPublicRight) ||
      (mKind == VRX_ManageGroupsDlog::kAdmin && !mAdminRight)) {
    ShowAlert(eKindNotAllowed);
    return 0;
  }
  SetGroupType(candidate, static_cast<int>(mKind));
  VRX_String rowText;
  VRX_ManageGroupsDlog::FormatGroupRow(static_cast<int>(mKind), candidate.Name, rowText);
  if (mGroupList != nullptr) {
    const unsigned short n = mGroupList->CountItems();
    for (unsigned short row = 0; row < n; row++) {
      VRX_String text;
      OVIAPI_xGroupId id;
      mGroupList->Get(row, text, id);
      if (text.Compare(rowText.GetText()) == 0 && !GroupIdxEqual(&id, &mGroup.xGroupId)) {
        if (!ShowAlert(eDuplicate)) return 0;
        break;
      }
    }
  }
  mGroup = candidate;
  ApplyChangesToGroup();
  if (mGroupList != nullptr) {
    unsigned short row = 0;
    if (mGroupList->FindData(mGroup.xGroupId, row)) mGroupList->Delete(row);
    VRX_String none;
    none.Load(VRX_ManageGroupsDlog::kNoneText);
    if (mGroupList->Find(none, row)) mGroupList->Delete(row);
    mGroupList->Add(rowText, mGroup.xGroupId);
    mGroupList->SelectAll(0);
    mGroupList->ForceUpdate();
  }
  SetPageData();
  return 1;
}

void VRX_ManageGroupsEditorDlog::ApplyChangesToGroup()
{
  if (mRemoved.GetSize() > 0) {
    VRX_XItemMap current;
    VRX_ManageGroupsDlog::ReadMembers(mDatabase, mGroup.xGroupId, current);
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = mRemoved.GetFirst(id, item); more; more = mRemoved.GetNext(id, item))
      if (current.Contains(id)) current.Delete(id);
    mDatabase.GroupSetMembers(mGroup.xGroupId, current);
  }
  if (mAdded.GetSize() > 0) mDatabase.GroupAddTo(mGroup.xGroupId, mAdded);
  mDatabase.GroupWrite(mGroup);
}
