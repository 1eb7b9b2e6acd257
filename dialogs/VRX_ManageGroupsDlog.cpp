#include "VRX_ManageGroupsDlog.h"

#include <string.h>

#include <vector>

#include "GroupMembers.h"
#include "VRX_Alert.h"
#include "VRX_AutoList.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "oviapi2.h"
#include "ovicmp.h"

namespace {
const U32 kPage = 20;
const unsigned short kPrefixes[] = {21224, 21225, 21227, 21226};   // by kind 1 to 4
const U16 kFirstHiddenNode = 60000, kLastHiddenNode = 60015;
const U32 kOwnedByUser = 1, kPublicGroups = 2, kAdminGroups = 8;
}  // namespace

VRX_ManageGroupsDlog::VRX_ManageGroupsDlog(VRX_Database &db) : mDatabase(db), mPublicRight(0), mAdminRight(0) {}

VRX_ManageGroupsDlog::~VRX_ManageGroupsDlog() {}

int VRX_ManageGroupsDlog::GetGroupType(VRX_Database &db, const OVIAPI_Group &group)
{
  if (group.Security == 1) return kPrivate;
  if (group.Security == 2) return kMembersOnly;
  const OVIAPI_xItemId sysop = db.GetSysopIdx();
  return ItemIdxEqual(&group.xOwner, &sysop) ? kAdmin : kPublic;
}

void VRX_ManageGroupsDlog::FormatGroupRow(int kind, const char *name, VRX_String &text)
{
  text = "";
  if (kind >= kPublic && kind <= kMembersOnly) text.Load(kPrefixes[kind - 1]);
  text += name;
}

int VRX_ManageGroupsDlog::HasNoneRow(VRX_TListBox<OVIAPI_xGroupId> &list)
{
  VRX_String none;
  none.Load(kNoneText);
  unsigned short row = 0;
  return list.Find(none, row);
}

void VRX_ManageGroupsDlog::AddNoneRow(VRX_TListBox<OVIAPI_xGroupId> &list)
{
  VRX_String none;
  none.Load(kNoneText);
  OVIAPI_xGroupId null;
  memset(&null, 0, sizeof null);
  list.Add(none, null);
}

void VRX_ManageGroupsDlog::ReadMembers(VRX_Database &db, const OVIAPI_xGroupId &group, VRX_XItemMap &members)
{
  ReadGroupMembers(db, group, members, kPage);
}

void VRX_ManageGroupsDlog::ReadRights()
{
  const OVIAPI_xItemId sysop = mDatabase.GetSysopIdx();
  const OVIAPI_xItemId user = mDatabase.GetCurrentItemIdx();
  OVIAPI_ItemSecurity record;
  memset(&record, 0, sizeof record);
  int found = mDatabase.SecurityGet(0, &sysop, &user, 7, record);
  if (!found) {
    const OVIAPI_xItemId everybody = {0, 0};   // the default record
    found = mDatabase.SecurityGet(0, &sysop, &everybody, 7, record);
  }
  mPublicRight = found && (record.Field1 & 1u) ? 1 : 0;
  mAdminRight = found && (record.Field1 & 2u) ? 1 : 0;
}

void VRX_ManageGroupsDlog::InitDialog()
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupList();
  ReadRights();
  const U32 include = mAdminRight ? kOwnedByUser | kAdminGroups : kOwnedByUser;
  U32 exclude = mPublicRight ? 0 : kPublicGroups;
  if (!mAdminRight) exclude |= kAdminGroups;
  VRX_XGroupMap groups;
  {
    VRX_AutoSet set(mDatabase.GetSession());
    U32 count = 0;
    mDatabase.SelectGroups(set, include, exclude, count);
    int end = count == 0;
    if (!end) mDatabase.EnumerateGroups(set, 1, kPage, groups, end);
    while (!end) {
      VRX_XGroupMap page;
      mDatabase.EnumerateGroups(set, 0, kPage, page, end);
      groups.DoMerge(page);
    }
  }
  list->DeleteAll();
  OVIAPI_xGroupId id;
  OVIAPI_Group group;
  for (bool more = groups.GetFirst(id, group); more; more = groups.GetNext(id, group)) {
    if (id.NodeId >= kFirstHiddenNode && id.NodeId <= kLastHiddenNode) continue;
    VRX_String text;
    FormatGroupRow(GetGroupType(mDatabase, group), group.Name, text);
    list->Add(text, id);
  }
  if (list->CountItems() == 0)
    AddNoneRow(*list);
  else
    list->SelectRange(1, 0, 0);
  SetPageData();
}

int VRX_ManageGroupsDlog::ShowAlert(EAlert, const VRX_String *text)
{
  return VRX_Alert::ShowAlert(VRX_Alert::eQuestion, kDeleteQuestion, 0, text) == 0 ? 1 : 0;
}

void VRX_ManageGroupsDlog::InitGroup(OVIAPI_Group &group)
{
  memset(&group, 0, sizeof group);
  group.Security = 1;
  group.xCreator = mDatabase.GetCurrentItemIdx();
  group.xOwner = group.xCreator;
}

void VRX_ManageGroupsDlog::OnNewGroup()
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupList();
  GetPageData();
  OVIAPI_Group group;
  InitGroup(group);
  VRX_String untitled;
  untitled.Load(kUntitledText);
  strncpy(group.Name, untitled.GetText(), sizeof group.Name - 1);
  mDatabase.GroupCreate(group, group.xGroupId, 0);
  const int hadNone = HasNoneRow(*list);
  if (hadNone) list->DeleteAll();
  int ok = 0;
  try {
    ok = DisplayManageGroupsEditor(group, *list, 1);
  } catch (...) {
    if (hadNone && list->CountItems() == 0) AddNoneRow(*list);
    throw;
  }
  if (!ok) {
    mDatabase.DeleteGroupById(group.xGroupId);
    if (hadNone) AddNoneRow(*list);
  }
  list->ForceUpdate();
  SetPageData();
}

void VRX_ManageGroupsDlog::OnEditGroup()
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupList();
  if (HasNoneRow(*list) || list->CountSelected() != 1) return;
  unsigned short count = 0;
  unsigned short *rows = list->GetSelection(count);
  if (rows == nullptr) return;
  const unsigned short row = rows[0];
  delete[] rows;
  OVIAPI_Group group;
  InitGroup(group);
  OVIAPI_xGroupId id;
  list->GetData(row, id);
  mDatabase.GetGroupById(id, group);
  DisplayManageGroupsEditor(group, *list, 0);
  SetPageData();
}

void VRX_ManageGroupsDlog::OnPrintGroup()
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupList();
  if (!list || HasNoneRow(*list)) return;
  HLIST groups = nullptr;
  VRX_AutoList guard(&groups);
  ERRCODE rc = GroupListCreate(&groups);
  for (unsigned short row = 0; rc == MV_OK && row < list->CountItems(); row++) {
    OVIAPI_xGroupId id;
    list->GetData(row, id);
    rc = MV_ListAddLast(groups, &id, nullptr);
  }
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError("VRX_ManageGroupsDlog", 116, rc);
    return;
  }
  PrintGroup(&groups);
}

void VRX_ManageGroupsDlog::OnDeleteGroup()
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupList();
  GetPageData();
  unsigned short count = 0;
  unsigned short *rows = HasNoneRow(*list) ? nullptr : list->GetSelection(count);
  if (rows == nullptr || count == 0) {
    delete[] rows;
    SetPageData();
    return;
  }
  VRX_XGroupMap chosen;
  std::vector<OVIAPI_xGroupId> ids;
  for (unsigned short i = 0; i < count; i++) {
    OVIAPI_xGroupId id;
    list->GetData(rows[i], id);
    ids.push_back(id);
  }
  delete[] rows;
  for (const OVIAPI_xGroupId &id : ids) {
    OVIAPI_Group group;
    mDatabase.GetGroupById(id, group);
    chosen.Add(id, group);
  }
  if (!ShowAlert(eDeleteGroups)) {
    SetPageData();
    return;
  }
  OVIAPI_xGroupId id;
  OVIAPI_Group group;
  for (bool more = chosen.GetFirst(id, group); more; more = chosen.GetNext(id, group)) {
    mDatabase.DeleteGroupById(id);
    unsigned short row = 0;
    if (list->FindData(id, row)) list->Delete(row);
  }
  if (list->CountItems() == 0)
    AddNoneRow(*list);
  else
    list->SelectAll(0);
  SetPageData();
}
