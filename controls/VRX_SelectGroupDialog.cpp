#include "VRX_SelectGroupDialog.h"

#include <cstring>

#include "VRX_AutoList.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_TicTac.h"
#include "ovicmp.h"

namespace {

const char kModule[] = "VRX_SelectGroupDialog";
const unsigned short kNoneText = 21211;
const unsigned short kSysopText = 22812;
const int kGroupsLabel = 116, kMembersLabel = 118;

OVIAPI_xGroupId NullGroup()
{
  OVIAPI_xGroupId id;
  std::memset(&id, 0, sizeof id);
  return id;
}

OVIAPI_xItemId NullItem()
{
  OVIAPI_xItemId id;
  std::memset(&id, 0, sizeof id);
  return id;
}

VRX_String NoneText()
{
  VRX_String none;
  none.Load(kNoneText);
  return none;
}

}  // namespace

VRX_SelectGroupDialog::VRX_SelectGroupDialog(VRX_Database &database)
    : mDatabase(database), mGroupTypes(0), mGroupId(NullGroup()), mHasSelection(0)
{
}

VRX_SelectGroupDialog::~VRX_SelectGroupDialog() {}

void VRX_SelectGroupDialog::SelectMasks(U8 kinds, int atLeast253, U32 &include, U32 &exclude)
{
  // Rows by kinds 0-7: include and exclude for servers from A.02.53, then older.
  static const U32 kMasks[8][4] = {
      {0, 0, 0, 0},  {0, 6, 0, 2},  {4, 2, 4, 2},   {0, 2, 0, 2},
      {0, 36, 2, 0}, {0, 4, 0, 0},  {22, 32, 2, 0}, {0, 0, 0, 0},
  };
  const U32 *row = kMasks[kinds & 7];
  include = atLeast253 ? row[0] : row[2];
  exclude = atLeast253 ? row[1] : row[3];
}

void VRX_SelectGroupDialog::InitDialog()
{
  mGroupTypes = kPrivate;
  SetPageData();
  UpdateGroupList();
  SetPageData();
}

void VRX_SelectGroupDialog::OnCheckBox()
{
  GetPageData();
  UpdateGroupList();
  SetPageData();
}

int VRX_SelectGroupDialog::HasGroups()
{
  unsigned short row = 0;
  return GetGroupList()->Find(NoneText(), row) ? 0 : 1;
}

void VRX_SelectGroupDialog::UpdateGroupList()
{
  VRX_TListBox<OVIAPI_xGroupId> *groups = GetGroupList();
  groups->DeleteAll();
  VRX_XGroupMap found;
  if (mGroupTypes != 0) {
    RetrieveGroups(found);
    SetGroupList(found);
  }
  if (found.GetSize() > 0) {
    groups->SetCurrentSelection(0);   // the list announces it: the members show
    return;
  }
  groups->Add(NoneText(), NullGroup());
  VRX_TListBox<OVIAPI_xItemId> *members = GetMemberList();
  members->DeleteAll();
  members->Add(NoneText(), NullItem());
}

void VRX_SelectGroupDialog::RetrieveGroups(VRX_XGroupMap &groups)
{
  U32 include = 0, exclude = 0;
  SelectMasks(mGroupTypes, mDatabase.ServerVersionIsAtLeast253(), include, exclude);
  VRX_AutoSet set(mDatabase.GetSession());
  VRX_XGroupMap page;
  VRX_TicTac busy;
  busy.Start();
  U32 count = 0;
  mDatabase.SelectGroups(set, include, exclude, count);
  int done = 0;
  mDatabase.EnumerateGroups(set, 1, kPageSize, groups, done);
  while (!done) {
    busy.Next();
    mDatabase.EnumerateGroups(set, 0, kPageSize, page, done);
    groups.DoMerge(page);
  }
}

void VRX_SelectGroupDialog::RetrieveMembers(const OVIAPI_xGroupId &group, VRX_XItemMap &members)
{
  VRX_AutoSet set(mDatabase.GetSession());
  VRX_XItemMap page;
  VRX_TicTac busy;
  busy.Start();
  U32 count = 0;
  mDatabase.SelectItemsByGroup(set, group, count, 0, 0);
  int done = 0;
  mDatabase.EnumerateItems(set, 1, members, done, kPageSize);
  while (!done) {
    busy.Next();
    mDatabase.EnumerateItems(set, 0, page, done, kPageSize);
    members.DoMerge(page);
  }
}

void VRX_SelectGroupDialog::SetGroupList(VRX_XGroupMap &groups)
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupList();
  list->DeleteAll();
  OVIAPI_xGroupId id;
  OVIAPI_Group group;
  for (bool more = groups.GetFirst(id, group); more; more = groups.GetNext(id, group)) {
    group.Name[sizeof group.Name - 1] = '\0';
    list->Add(VRX_String(group.Name), id);
  }
}

void VRX_SelectGroupDialog::SetMemberList(VRX_XItemMap &members)
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetMemberList();
  list->DeleteAll();
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = members.GetFirst(id, item); more; more = members.GetNext(id, item)) {
    VRX_String name;
    VRX_GenPrefs::FormatItemName(item, mDatabase, name);
    list->Add(name, id);
  }
  if (members.GetSize() == 0) list->Add(NoneText(), NullItem());
}

void VRX_SelectGroupDialog::OnGroupSelect()
{
  GetPageData();
  VRX_TListBox<OVIAPI_xItemId> *members = GetMemberList();
  VRX_TListBox<OVIAPI_xGroupId> *groups = GetGroupList();
  int updating = members->IsUpdating();
  members->StopUpdates();
  unsigned short row = 0;
  if (groups->GetCurrentSelection(row)) {
    groups->GetString(row, mGroupName);
    groups->GetData(row, mGroupId);
    OVIAPI_Group group;
    mDatabase.GetGroupById(mGroupId, group);
    // The system operator has no item record to read.
    OVIAPI_xItemId sysop = mDatabase.GetSysopIdx();
    if (group.xOwner == sysop) {
      mOwnerName.Load(kSysopText);
    } else {
      OVIAPI_Item owner;
      mDatabase.GetItemById(group.xOwner, owner);
      VRX_GenPrefs::FormatItemNameForCaption(owner, mDatabase, mOwnerName);
    }
    members->DeleteAll();
    VRX_XItemMap found;
    RetrieveMembers(mGroupId, found);
    SetMemberList(found);
  } else {
    mGroupName = "";
    mOwnerName = "";
    members->DeleteAll();
  }
  if (updating) {
    members->StartUpdates();
    members->ForceUpdate();
  }
  SetPageData();
}

template <class Fill>
void VRX_SelectGroupDialog::Print(int label, Fill fill, void (VRX_SelectGroupDialog::*print)(ListStruct **))
{
  GetPageData();
  SetPageData();
  HLIST ids = nullptr;
  VRX_AutoList guard(&ids);
  ERRCODE rc = GroupListCreate(&ids);
  if (rc == MV_OK) rc = fill(ids);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, label, rc);
    return;
  }
  (this->*print)(&ids);
}

void VRX_SelectGroupDialog::OnPrintGroups()
{
  VRX_TListBox<OVIAPI_xGroupId> *groups = GetGroupList();
  Print(
      kGroupsLabel,
      [groups](HLIST ids) {
        ERRCODE rc = MV_OK;
        for (unsigned short row = 0; rc == MV_OK && row < groups->CountItems(); row++) {
          OVIAPI_xGroupId id;
          groups->GetData(row, id);
          rc = MV_ListAddLast(ids, &id, nullptr);   // in row order
        }
        return rc;
      },
      &VRX_SelectGroupDialog::PrintGroupList);
}

void VRX_SelectGroupDialog::OnPrintMembers()
{
  const OVIAPI_xGroupId *id = &mGroupId;
  Print(
      kMembersLabel, [id](HLIST ids) { return MV_ListAddTo(ids, id, nullptr); },
      &VRX_SelectGroupDialog::PrintMemberList);
}
