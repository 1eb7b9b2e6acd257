#include "VRX_WhereIsPersonDialog.h"

#include <string.h>

#include "GroupMembers.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"

namespace {
const char kModule[] = "VRX_WhereIsPersonDialog";
const U32 kMembersPage = 100;
const U16 kViewTimeOnly = 1, kViewDetails = 3;

void CopyPeople(VRX_XItemMap &from, VRX_XItemMap &to)
{
  to.DeleteAll();
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = from.GetFirst(id, item); more; more = from.GetNext(id, item)) to.AddLast(id, item);
}

unsigned short KindIcon(U16 classId)
{
  switch (classId) {
    case 1: case 2: return VRX_WhereIsPersonDialog::kHolidayIcon;
    case 3: return VRX_WhereIsPersonDialog::kNoteIcon;
    case 4: return VRX_WhereIsPersonDialog::kDayEventIcon;
    default: return VRX_WhereIsPersonDialog::kMeetingIcon;
  }
}
}  // namespace

VRX_WhereIsPersonDialog::VRX_WhereIsPersonDialog(VRX_Database &db)
    : mTimeOfDay(0), mIsGroup(0), mTime(0), mDatabase(db)
{
  memset(&mDate, 0, sizeof mDate);
  memset(&mItemId, 0, sizeof mItemId);
  memset(&mGroupId, 0, sizeof mGroupId);
}

VRX_WhereIsPersonDialog::~VRX_WhereIsPersonDialog() {}

void VRX_WhereIsPersonDialog::InitDialog() { mPeople.DeleteAll(); }

void VRX_WhereIsPersonDialog::OnNameCtrl()
{
  GetTimeData();
  GetUserData();
  mPeople.DeleteAll();
  if (mIsGroup) {
    ReadGroupMembers(mDatabase, mGroupId, mPeople, kMembersPage);
  } else {
    OVIAPI_Item item;
    mDatabase.GetItemById(mItemId, item);
    mPeople.Add(mItemId, item);
  }
  ClearOutput();
  DisplayEvents();
}

void VRX_WhereIsPersonDialog::OnSearch()
{
  GetTimeData();
  // The search works on a copy: a cancelled search keeps the people shown.
  VRX_XItemMap chosen;
  CopyPeople(mPeople, chosen);
  if (!DisplaySearchDialog(chosen)) return;
  CopyPeople(chosen, mPeople);
  ClearOutput();
  DisplayEvents();
  SetData();
  ClearUserData();
}

void VRX_WhereIsPersonDialog::OnDateCtrl() { MomentChanged(); }
void VRX_WhereIsPersonDialog::OnTimeCtrl() { MomentChanged(); }

void VRX_WhereIsPersonDialog::MomentChanged()
{
  GetTimeData();
  SetData();
  ClearOutput();
  if (mPeople.GetSize() > 0) DisplayEvents();
}

void VRX_WhereIsPersonDialog::ComputeMoment()
{
  U16 day = 0;
  const ERRCODE rc = MV_DateGetDayId(&mDate, &day);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 601, rc);
  mTime = LocalToUTC((static_cast<U32>(day) - 1) * 1440 + mTimeOfDay);
}

void VRX_WhereIsPersonDialog::ClearOutput()
{
  if (VRX_TIconStringArraysLB<OVIAPI_xItemId> *list = GetList()) list->DeleteAll();
}

void VRX_WhereIsPersonDialog::DownloadEvents(VRX_XEventMap &result)
{
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (cache == nullptr) return;
  ComputeMoment();
  const U32 moment = mTime;
  ERRCODE rc = cache->DownloadConflictingEvents(mPeople, moment, moment + 1, result);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 602, rc);
  U32 local = UTCToLocal(moment);
  const U32 dayStart = LocalToUTC(local - local % 1440);
  VRX_XEventMap day(0);
  rc = cache->DownloadConflictingEvents(mPeople, dayStart, dayStart + 1, day);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 603, rc);
  OVIAPI_xEvInstAttId key;
  VRX_Event *event = nullptr;
  for (bool more = day.GetFirst(key, event); more; more = day.GetNext(key, event)) {
    if (event == nullptr || result.Contains(key)) continue;
    OVIAPI_Event record;
    event->Get(&record, nullptr, nullptr);
    if (record.ClassId == 1 || record.ClassId == 2 || record.ClassId == 4) result.Add(key, event);
  }
}

void VRX_WhereIsPersonDialog::DisplayEvents()
{
  VRX_TIconStringArraysLB<OVIAPI_xItemId> *list = GetList();
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (list == nullptr || cache == nullptr) return;
  list->StopUpdates();
  try {
    VRX_XEventMap found(0);
    DownloadEvents(found);
    VRX_XItemMap left;
    CopyPeople(mPeople, left);
    OVIAPI_xItemId working;
    U32 workMode = 1;
    cache->GetCurrentWorkingxItemId(&working, &workMode);
    OVIAPI_xEvInstAttId key;
    VRX_Event *event = nullptr;
    for (bool more = found.GetFirst(key, event); more; more = found.GetNext(key, event)) {
      if (event == nullptr) continue;
      unsigned short view = 0, modify = 0;
      if (event->GetAccessRights(*cache, workMode, &view, &modify) != MV_OK) continue;
      if (view == kViewTimeOnly)
        AddTimeOnly(key);
      else if (view == kViewDetails)
        AddDetails(event, key);
      else
        continue;
      if (left.Contains(key.xItemId)) left.Delete(key.xItemId);
    }
    AddNotAvailable(left);
  } catch (...) {
    list->StartUpdates();
    throw;
  }
  list->StartUpdates();
  list->ForceUpdate();
}

void VRX_WhereIsPersonDialog::AddUnderName(const OVIAPI_xItemId &attendee, const VRX_String &text,
                                          unsigned short kindIcon)
{
  VRX_TIconStringArraysLB<OVIAPI_xItemId> *list = GetList();
  VRX_String name;
  VRX_GenPrefs::FormatItemName(attendee, mDatabase, name);
  unsigned short row = 0;
  if (!list->Find(name, row)) {
    VRX_String texts[] = {name};
    row = list->Add(attendee, texts, 1);
  }
  VRX_String texts[] = {text};
  const unsigned short under = static_cast<unsigned short>(row + 1);
  list->Insert(under, attendee, texts, 1);
  list->SetColumnIconID(under, 0, kRowIcon);
  list->SetColumnIconID(under, 1, kindIcon);
}

void VRX_WhereIsPersonDialog::AddTimeOnly(const OVIAPI_xEvInstAttId &attendance)
{
  VRX_String busy;
  busy.Load(kBusyText);
  AddUnderName(attendance.xItemId, busy, kBusyIcon);
}

void VRX_WhereIsPersonDialog::AddDetails(VRX_Event *event, const OVIAPI_xEvInstAttId &attendance)
{
  OVIAPI_Event record;
  OVIAPI_EventInstance instance;
  event->Get(&record, &instance, nullptr);
  VRX_String text(instance.Title[0] ? instance.Title : record.EventTitle);
  if (instance.Location[0]) {
    text += " (";
    text += instance.Location;
    text += ")";
  }
  AddUnderName(attendance.xItemId, text, KindIcon(record.ClassId));
}

void VRX_WhereIsPersonDialog::AddNotAvailable(VRX_XItemMap &left)
{
  VRX_TIconStringArraysLB<OVIAPI_xItemId> *list = GetList();
  VRX_String none;
  none.Load(kNoInformationText);
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = left.GetFirst(id, item); more; more = left.GetNext(id, item)) {
    VRX_String name;
    VRX_GenPrefs::FormatItemName(item, mDatabase, name);
    VRX_String texts[] = {name};
    list->Add(id, texts, 1);
    VRX_String noneTexts[] = {none};
    const unsigned short row = list->Add(id, noneTexts, 1);
    list->SetColumnIconID(row, 0, kRowIcon);
  }
}
