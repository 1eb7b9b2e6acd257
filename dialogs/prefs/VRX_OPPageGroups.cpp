// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_OPPageGroups.h"

#include <stdio.h>
#include <string.h>

#include <memory>

#include "VRX_Except.h"
#include "VRX_OfflineListKeys.h"
#include "VRX_Profile.h"
#include "VRX_SearchFailure.h"
#include "VRX_TicTac.h"

const char VRX_OPPageGroups::kSection[] = "OFFLINEGROUPS";

namespace {

const unsigned long kGroupGone[] = {78396, 78345};   // 0x1323C, 0x13209: dropped silently
const char kDefault[] = "default";

struct Words {
  U32 select, exclude;
};
// By the mask private 1, members only 2, public 4.
const Words kWords253[8] = {{0, 0}, {0, 6}, {4, 2}, {0, 2}, {0, 36}, {0, 4}, {22, 32}, {0, 0}};
const Words kWordsOlder[8] = {{0, 0}, {0, 2}, {4, 2}, {0, 2}, {2, 0}, {0, 0}, {2, 0}, {0, 0}};

}  // namespace

bool VRX_OPPageGroups::SelectionWords(int mask, int atLeast253, U32 &select, U32 &exclude)
{
  if (mask <= 0 || mask > 7) return false;
  const Words &w = atLeast253 ? kWords253[mask] : kWordsOlder[mask];
  select = w.select;
  exclude = w.exclude;
  return true;
}

std::vector<OVIAPI_xGroupId> VRX_OPPageGroups::ReadStoredIds()
{
  std::vector<OVIAPI_xGroupId> ids;
  if (!mProfile) return ids;
  mProfile->mSection = kSection;
  const U32 count = mProfile->GetU32("grpCount", 0);
  for (U32 i : VRX_OfflineListNumbers(*mProfile, "Grp", count)) {
    char key[32], text[256];
    snprintf(key, sizeof key, "Grp%u", (unsigned)i);
    mProfile->mSection = kSection;
    mProfile->GetStr(key, text, sizeof text, kDefault);
    long group = 0;
    unsigned short node = 0;
    if (strcmp(text, kDefault) == 0 || sscanf(text, "%ld:%hu", &group, &node) != 2) continue;
    ids.push_back(OVIAPI_xGroupId{static_cast<OVIAPI_GROUPID>(group), node});
  }
  return ids;
}

void VRX_OPPageGroups::ReadTableFromProfile()
{
  mGroups.DeleteAll();
  for (const OVIAPI_xGroupId &id : ReadStoredIds()) {
    try {
      OVIAPI_Group group;
      mDatabase.GetGroupById(id, group);
      if (!mGroups.Contains(id)) mGroups.AddLast(id, group);
    } catch (int thrown) {
      if (!VRX_Except::IsServiceException(thrown)) throw;
      const unsigned long code = VRX_Except::GetServiceError(thrown);
      if (code != kGroupGone[0] && code != kGroupGone[1])
        VRX_Except::UnexpectedServiceError(VRX_Except::GetServiceModule(thrown).GetText(),
                                           (int)VRX_Except::GetServiceLabel(thrown), code);
    }
  }
  AddToTable();
}

void VRX_OPPageGroups::AddToTable()
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupTable();
  mRowCount = 0;
  if (!list) return;
  list->DeleteAll();
  OVIAPI_xGroupId id;
  OVIAPI_Group group;
  for (bool more = mGroups.GetFirst(id, group); more; more = mGroups.GetNext(id, group)) {
    char name[sizeof group.Name + 1];
    memcpy(name, group.Name, sizeof group.Name);
    name[sizeof group.Name] = '\0';
    list->Add(VRX_String(name), id);
    mRowCount++;
  }
}

void VRX_OPPageGroups::InitPage()
{
  if (mInitialised) return;
  VRX_OPPageBase::InitPage();
  ReadTableFromProfile();
}

void VRX_OPPageGroups::PrepareToDisplay(VRX_LST_PREFS &prefs)
{
  mPublic = prefs.DownloadPubGroups;
  mPrivate = prefs.DownloadPrivGroups;
  mMembers = prefs.DownloadMembGroups;
  mChoice = prefs.DownloadGroupsSel;
  SetPageData();
  if (mRowCount == 0) OnLoad();
}

int VRX_OPPageGroups::PrepareToHide(VRX_LST_PREFS &prefs)
{
  GetPageData();
  prefs.DownloadPubGroups = mPublic;
  prefs.DownloadPrivGroups = mPrivate;
  prefs.DownloadMembGroups = mMembers;
  prefs.DownloadGroupsSel = mChoice;
  return 1;
}

int VRX_OPPageGroups::GetPageData()
{
  mChoice = GetToggle(eNone) ? 0 : GetToggle(eAll) ? 1 : 2;
  GetFilters();
  return 1;
}

void VRX_OPPageGroups::GetFilters()
{
  mPrivate = GetToggle(ePrivate) ? 1 : 0;
  mPublic = GetToggle(ePublic) ? 1 : 0;
  mMembers = GetToggle(eMembers) ? 1 : 0;
}

void VRX_OPPageGroups::SetAllFiltersTrue(int on)
{
  for (EToggle t : {ePrivate, ePublic, eMembers}) SetToggle(t, on);
  GetFilters();
}

int VRX_OPPageGroups::HasSelectedRow()
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupTable();
  return list && list->HasSelection() ? 1 : 0;
}

void VRX_OPPageGroups::SetPageData()
{
  SetToggle(eSelected, mChoice == 2);
  SetToggle(eNone, mChoice == 0);
  SetToggle(eAll, mChoice == 1);
  if (mChoice == 2) {
    SetToggle(ePrivate, mPrivate == 1);
    SetToggle(ePublic, mPublic == 1);
    SetToggle(eMembers, mMembers == 1);
    SetDeleteSensitive(HasSelectedRow());
  } else {
    SetAllFiltersTrue(mChoice == 1);
    SetDeleteSensitive(0);
  }
  GetFilters();
  SetFiltersSensitive(mChoice == 2);
}

void VRX_OPPageGroups::OnDownloadSelect()
{
  GetPageData();
  SetPageData();
  OnLoad();
}

void VRX_OPPageGroups::OnGroupType()
{
  GetFilters();
  SetDeleteSensitive(GetToggle(eSelected) && HasSelectedRow());
  OnLoad();
}

void VRX_OPPageGroups::OnLoad()
{
  VRX_TicTac busy;
  busy.Start();
  int pub = 0, priv = 0, memb = 0;
  if (mChoice == 1) {
    pub = priv = memb = 1;
  } else if (mChoice == 2) {
    GetFilters();
    pub = mPublic, priv = mPrivate, memb = mMembers;
  }
  mGroups.DeleteAll();
  const int mask = (priv ? 1 : 0) | (memb ? 2 : 0) | (pub ? 4 : 0);
  VRX_SearchFailure::Run([&] {
    U32 select = 0, exclude = 0;
    if (!SelectionWords(mask, mDatabase.ServerVersionIsAtLeast253(), select, exclude)) return;
    VRX_AutoSet set(mDatabase.GetSession());
    U32 count = 0;
    mDatabase.SelectGroups(set, select, exclude, count);
    busy.Next();
    int end = count == 0;
    for (int first = 1; !end; first = 0) {
      VRX_XGroupMap batch;
      mDatabase.EnumerateGroups(set, first, kBatch, batch, end);
      busy.Next();
      OVIAPI_xGroupId id;
      OVIAPI_Group group;
      for (bool more = batch.GetFirst(id, group); more; more = batch.GetNext(id, group))
        if (!mGroups.Contains(id)) mGroups.AddLast(id, group);
    }
  });
  AddToTable();
  SetPageData();
}

void VRX_OPPageGroups::OnDelete()
{
  VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupTable();
  if (!list) return;
  list->SaveTopSelection();
  unsigned short count = 0;
  std::unique_ptr<unsigned short[]> rows(list->GetSelection(count));
  for (unsigned short i = 0; i < count; i++) {
    OVIAPI_xGroupId id;
    list->GetData(rows[i], id);
    if (mGroups.Contains(id)) mGroups.Delete(id);
    mRowCount--;
  }
  for (unsigned short i = count; i > 0; i--) list->Delete(rows[i - 1]);
  list->FixTopSelection();
  if (!list->HasSelection()) SetPageData();
}

int VRX_OPPageGroups::CommitChanges()
{
  if (!mProfile) return 1;
  const U16 node = mDatabase.GetCurrentNodeId();
  VRX_XGroupSet keep;
  std::vector<OVIAPI_xGroupId> kept;
  for (const OVIAPI_xGroupId &id : ReadStoredIds()) {
    if (id.NodeId == node || keep.Contains(id) || mGroups.Contains(id)) continue;
    keep.AddLast(id);
    kept.push_back(id);
  }
  mProfile->DeleteSection(kSection);
  U32 n = 0;
  auto put = [&](const OVIAPI_xGroupId &id) {
    char key[32], value[64];
    snprintf(key, sizeof key, "Grp%u", (unsigned)++n);
    snprintf(value, sizeof value, "%ld:%hu", (long)(S32)id.GroupId, id.NodeId);
    mProfile->mSection = kSection;
    mProfile->PutStr(key, value);
  };
  for (const OVIAPI_xGroupId &id : kept) put(id);
  OVIAPI_xGroupId id;
  OVIAPI_Group group;
  for (bool more = mGroups.GetFirst(id, group); more; more = mGroups.GetNext(id, group)) put(id);
  mProfile->mSection = kSection;
  mProfile->PutU32("grpCount", n);
  return 1;
}
