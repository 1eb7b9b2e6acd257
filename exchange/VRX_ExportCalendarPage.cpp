#include "VRX_ExportCalendarPage.h"

#include <memory>
#include <vector>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_ExportBook.h"
#include "VRX_GenPrefs.h"
#include "VRX_NameCtrl.h"
#include "VRX_Profile.h"
#include "VRX_TicTac.h"

namespace {

const char kModule[] = "VRX_ExportCalendarPage";
const char kSection[] = "EXPORTCALOPTIONS";
const U32 kGroupPage = 20;
const U32 kCancelled = 104964;

U32 StartMinutes(MV_DATE &date)
{
  U16 day = 0;
  ERRCODE rc = MV_DateGetDayId(&date, &day);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 1, rc);
  return (static_cast<U32>(day) - 1) * 1440;
}

}  // namespace

VRX_ExportCalendarPage::VRX_ExportCalendarPage(VRX_Database &db)
    : VRX_EPageBase(db), mSettings(new VRX_TransferCalSettings()), mParticipants(new VRX_XItemSet)
{
  ERRCODE rc = GetTodayDate(mFromDate);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 2, rc);
  mToDate = mFromDate;
  mSettings->agendas = mParticipants;
  LoadProfileSettings();
}

VRX_ExportCalendarPage::~VRX_ExportCalendarPage()
{
  delete mSettings;
  delete mParticipants;
}

void VRX_ExportCalendarPage::LoadProfileSettings()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  VRX_TransferCalSettings &s = *mSettings;
  s.events = s.tasks = 1;
  s.absoluteRange = s.relativeRange = 0;
  s.previousUnits = s.nextUnits = 3;
  s.previousCount = s.nextCount = 1;
  s.from = StartMinutes(mFromDate);
  s.to = StartMinutes(mToDate);
  if (profile == nullptr) return;
  profile->mSection = kSection;
  s.events = profile->GetBOOL("ExportCalEvents", MV_TRUE) ? 1 : 0;
  s.tasks = profile->GetBOOL("ExportCalTasks", MV_TRUE) ? 1 : 0;
  s.absoluteRange = profile->GetBOOL("ExportABSRange", MV_FALSE) ? 1 : 0;
  s.relativeRange = profile->GetBOOL("ExportRelRange", MV_FALSE) ? 1 : 0;
  s.previousUnits = profile->GetU32("ExportPrevUnits", 3);
  s.nextUnits = profile->GetU32("ExportNextUnits", 3);
  s.previousCount = profile->GetU32("ExportPrevCount", 1);
  s.nextCount = profile->GetU32("ExportNextCount", 1);
}

void VRX_ExportCalendarPage::SaveSettingsToProfile()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr) return;
  const VRX_TransferCalSettings &s = *mSettings;
  profile->mSection = kSection;
  profile->PutBOOL("ExportCalEvents", s.events ? MV_TRUE : MV_FALSE);
  profile->PutBOOL("ExportCalTasks", s.tasks ? MV_TRUE : MV_FALSE);
  profile->PutBOOL("ExportABSRange", s.absoluteRange ? MV_TRUE : MV_FALSE);
  profile->PutBOOL("ExportRelRange", s.relativeRange ? MV_TRUE : MV_FALSE);
  profile->PutU32("ExportPrevUnits", s.previousUnits);
  profile->PutU32("ExportNextUnits", s.nextUnits);
  profile->PutU32("ExportPrevCount", s.previousCount);
  profile->PutU32("ExportNextCount", s.nextCount);
}

VRX_TransferCalSettings *VRX_ExportCalendarPage::GetOutput()
{
  GetPageData();
  return mSettings;
}

int VRX_ExportCalendarPage::GetOKStatus()
{
  GetPageData();
  int ok = mSettings->events || mSettings->tasks;
  ok = ok && mParticipants->GetSize() != 0;
  if (mSettings->absoluteRange) ok = ok && !(mSettings->to < mSettings->from);
  return ok;
}

void VRX_ExportCalendarPage::UpdateOwner()
{
  if (mOwner) mOwner->UpdateOKButton();
}

void VRX_ExportCalendarPage::DisablePeriods()
{
  DisablePreviousEdit();
  DisablePreviousMenu();
  DisableNextEdit();
  DisableNextMenu();
}

void VRX_ExportCalendarPage::DisableDates()
{
  DisableFromDateCtrl();
  DisableToDateCtrl();
}

void VRX_ExportCalendarPage::UpdateButtons()
{
  GetPageData();
  if (mSettings->absoluteRange) {
    DisablePeriods();
  } else {
    if (!mSettings->relativeRange) DisablePeriods();
    DisableDates();
  }
  VRX_TListBox<OVIAPI_xItemId> *list = GetExportTable();
  if (list && list->HasSelection())
    EnableDeleteButton();
  else
    DisableDeleteButton();
  EnableGroupButton();
  EnableSearchButton();
  UpdateOwner();
}

void VRX_ExportCalendarPage::OnAllEntriesRadio()
{
  DisableDates();
  DisablePeriods();
  UpdateOwner();
}

void VRX_ExportCalendarPage::OnFromRadio()
{
  EnableFromDateCtrl();
  EnableToDateCtrl();
  DisablePeriods();
  FocusFromDateCtrl();
  UpdateOwner();
}

void VRX_ExportCalendarPage::OnPreviousRadio()
{
  DisableDates();
  EnablePreviousEdit();
  EnablePreviousMenu();
  EnableNextEdit();
  EnableNextMenu();
  FocusPreviousEdit();
  UpdateOwner();
}

void VRX_ExportCalendarPage::AddItemToList(const OVIAPI_xItemId &item)
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetExportTable();
  if (list == nullptr) return;
  unsigned short row = 0;
  if (list->FindData(item, row)) return;
  VRX_String name;
  VRX_GenPrefs::FormatItemName(item, mDatabase, name);
  list->Add(name, item);
  if (!mParticipants->Contains(item)) mParticipants->Add(item);
}

void VRX_ExportCalendarPage::AddGroupMembers(const OVIAPI_xGroupId &group, U32 pageSize)
{
  VRX_AutoSet set(mDatabase.GetSession());
  U32 count = 0;
  mDatabase.SelectItemsByGroup(set, group, count, 0, 0);
  VRX_XItemMap members;
  int end = 0;
  if (pageSize == 0) {
    mDatabase.EnumerateItems(set, 1, members, end, count + 1);
  } else {
    for (int first = 1; !end; first = 0) {
      VRX_XItemMap page;
      mDatabase.EnumerateItems(set, first, page, end, pageSize);
      members.DoMerge(page);
      if (page.GetSize() == 0) break;
    }
  }
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = members.GetFirst(id, item); more; more = members.GetNext(id, item)) {
    AddItemToList(id);
    if (VRX_NameCtrl *name = GetNameCtrl()) name->ClearUserName();
  }
}

void VRX_ExportCalendarPage::OnNameCtrl()
{
  VRX_NameCtrl *name = GetNameCtrl();
  if (name && !name->IsUserNameEmpty()) {
    OVIAPI_xItemId item;
    OVIAPI_xGroupId group;
    int isGroup = 0;
    if (name->GetXId(item, group, isGroup)) {
      if (isGroup) {
        AddGroupMembers(group, 0);
      } else {
        AddItemToList(item);
        name->ClearUserName();
      }
    }
  }
  UpdateOwner();
}

void VRX_ExportCalendarPage::OnSearch()
{
  VRX_XItemMap found;
  if (DisplaySearchDialog(found)) {
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    std::vector<OVIAPI_xItemId> ids;
    for (bool more = found.GetFirst(id, item); more; more = found.GetNext(id, item)) ids.push_back(id);
    for (const OVIAPI_xItemId &i : ids) AddItemToList(i);
  }
  UpdateButtons();
}

void VRX_ExportCalendarPage::OnGroup()
{
  OVIAPI_xGroupId group;
  if (DisplayGroupDialog(group)) {
    try {
      VRX_TicTac busy;
      AddGroupMembers(group, kGroupPage);
    } catch (int thrown) {
      if (!VRX_Except::IsServiceException(thrown)) throw;
      const unsigned long code = VRX_Except::GetServiceError(thrown);
      if (code != kCancelled)
        VRX_Except::UnexpectedServiceError(VRX_Except::GetServiceModule(thrown).GetText(),
                                           static_cast<int>(VRX_Except::GetServiceLabel(thrown)),
                                           code);
      return;
    }
  }
  UpdateButtons();
}

void VRX_ExportCalendarPage::OnDelete()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetExportTable();
  if (list == nullptr) return;
  unsigned short count = 0;
  std::unique_ptr<unsigned short[]> rows(list->GetSelection(count));
  list->SaveTopSelection();
  for (int i = static_cast<int>(count) - 1; i >= 0 && rows; i--) {
    OVIAPI_xItemId item;
    list->GetData(rows[i], item);
    list->Delete(rows[i]);
    if (mParticipants->Contains(item)) mParticipants->Delete(item);
  }
  list->FixTopSelection();
  list->ForceUpdate();
  UpdateOwner();
}
