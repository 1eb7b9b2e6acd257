// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_ABPagePersonal.h"

#include <string.h>

#include "VRX_AdBookPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_DateControl.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_SharedData.h"
#include "ovicmp.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_ABPagePersonal";
const unsigned long kNoSuchEvent = 78362;   // 0x1321A
const unsigned long kEndOfList = 86048;     // 0x15020
const unsigned long kNotCached = 86160;     // 0x15090
const unsigned long kReported = 0x19A04;

void CopyCut(char *out, unsigned long width, const char *text)
{
  memset(out, 0, width);
  strncpy(out, text, width - 1);
}

}  // namespace

VRX_ABPagePersonal::VRX_ABPagePersonal()
    : mNotesChanged(0), mBirthdayEventExists(mEventExists[0]), mAnniversaryEventExists(mEventExists[1]),
      mCustom1EventExists(mEventExists[2]), mCustom2EventExists(mEventExists[3]), mChangedLinkedEvents(0)
{
  for (S32 &e : mEventExists) e = 0;
}

VRX_ABPagePersonal::~VRX_ABPagePersonal() {}

OVIAPI_Date &VRX_ABPagePersonal::DateOf(OVIAPI_AddressBookEntry &e, int which)
{
  switch (which) {
  case kBirthday: return e.PersonalInfo.BirthDay;
  case kAnniversary: return e.PersonalInfo.Anniversary;
  case kCustom1: return e.PersonalInfo.Date1;
  default: return e.PersonalInfo.Date2;
  }
}

OVIAPI_xEvInstAttId &VRX_ABPagePersonal::LinkOf(OVIAPI_AddressBookEntry &e, int which)
{
  switch (which) {
  case kBirthday: return e.PersonalInfo.xAttIdBirthday;
  case kAnniversary: return e.PersonalInfo.xAttIdAnniversary;
  case kCustom1: return e.PersonalInfo.xAttIdDate1;
  default: return e.PersonalInfo.xAttIdDate2;
  }
}

const char *VRX_ABPagePersonal::DateField(int which)
{
  static const char *const names[] = {"DATE[QUAL_DATE_BIRTHDAY]", "DATE[QUAL_DATE_ANNIVERSARY]", "DATE#1", "DATE#2"};
  return names[which & 3];
}

const char *VRX_ABPagePersonal::LinkField(int which)
{
  static const char *const names[] = {"XATTIDDATE[QUAL_DATE_BIRTHDAY]", "XATTIDDATE[QUAL_DATE_ANNIVERSARY]",
                                      "XATTIDDATE#1", "XATTIDDATE#2"};
  return names[which & 3];
}

void VRX_ABPagePersonal::Report(long thrown, int label)
{
  if (VRX_Except::IsServiceException(thrown)) {
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code != kReported) VRX_Except::UnexpectedServiceError(kModule, label, code);
  } else {
    VRX_Except::UnexpectedError(kModule, label);
  }
}

int VRX_ABPagePersonal::GetToday(MV_DATE &today) { return GetTodayDate(today) == 0; }

void VRX_ABPagePersonal::SetData(OVIAPI_AddressBookEntry &entry)
{
  if (mMode == VRX_AddrBookEntryBook::kNewEntry) return;
  mEntry = entry;
  VRX_Database *db = VRX_Database::sDB;
  for (int which = kBirthday; which <= kCustom2; which++) {
    OVIAPI_xEvInstAttId &link = LinkOf(mEntry, which);
    if (EvInstAttIdxIsNull(&link) || db == nullptr) {
      mEventExists[which] = 0;
      continue;
    }
    try {
      OVIAPI_Event scratch;
      memset(&scratch, 0, sizeof scratch);
      db->LorR_EventGetById(link.xEvInstId.xEventId, &scratch, (HLIST *)nullptr, (HLIST *)nullptr);
      mEventExists[which] = 1;
    } catch (int thrown) {
      mEventExists[which] = 0;
      if (VRX_Except::IsServiceException(thrown) && VRX_Except::GetServiceError(thrown) == kNoSuchEvent) {
        // The note was deleted: the link goes, silently.
        EvInstAttIdxSetNull(&link);
        mChangedLinkedEvents &= (unsigned char)~BitOf(which);
        mModified = 1;
        continue;
      }
      Report(thrown, 11 + which);
      break;
    }
  }
}

void VRX_ABPagePersonal::SetPersonalNotes(OVIAPI_AddressBookEntry &entry)
{
  if (ABEntryIdxIsNull(&entry.xFHId) || VRX_Database::sDB == nullptr) {
    mPersonalNotes = "";
    return;
  }
  VRX_String text;
  VRX_Database::sDB->ABEntryGetStreamAndRetry(3, entry, text);
  mPersonalNotes = text;
  mNotesChanged = 0;
}

int VRX_ABPagePersonal::HaveNotesChanged() const
{
  if (!mNotesChanged) return 0;
  if (mMode == VRX_AddrBookEntryBook::kNewEntry && mPersonalNotes.GetSize() == 0) return 0;
  return 1;
}

int VRX_ABPagePersonal::CreateEvent(OVIAPI_xEvInstAttId &link, VRX_String &text, unsigned long format, MV_DATE date)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  VRX_SharedData &cache = *db->GetSharedData();

  OVIAPI_AddressBookSubEntry sub;
  memset(&sub, 0, sizeof sub);
  VRX_SharedData::ABRecToSubRec(sub, mEntry);
  VRX_String last, first;
  GetEntryName(last, first);
  CopyCut(sub.LastName, sizeof sub.LastName, last.GetText());
  CopyCut(sub.FirstName, sizeof sub.FirstName, first.GetText());
  VRX_String fullName;
  VRX_AdBookPrefs::FormatFullName(sub, fullName);
  OVIAPI_xItemId working = {0, 0};
  U32 workMode = 0;
  cache.GetCurrentWorkingxItemId(&working, &workMode);

  VRX_String title;
  title.Format((int)format, fullName.GetText(), text.GetText());

  OVIAPI_Event event;
  memset(&event, 0, sizeof event);
  event.xOwner = working;
  event.ClassId = 3;
  event.ImportanceLevel = 2;
  event.TimeType = 2;
  event.Security = (OVIAPI_FLAGS)VRX_DefaultEntryPrefs::Get()->DailyNoteSecurityLevel;
  const int titleInInstance = db->ServerVersionIsAtLeast253();
  if (!titleInInstance) CopyCut(event.EventTitle, sizeof event.EventTitle, title.GetText());

  HLIST times = nullptr, attendees = nullptr;
  ERRCODE rc = TimePlaceListCreate(&times);
  if (rc == 0) {
    MV_DATE today, day;
    OVIAPI_Date wanted = {(U8)date.dmy.Day, (U8)date.dmy.Month, date.dmy.Year};
    U32 start = 0;
    if (!GetToday(today) || !VRX_AddrBookEntryBook::NextOccurrence(wanted, today, day) ||
        !VRX_AddrBookEntryBook::StartOfDay(day, start)) {
      rc = 0x19A05;   // no day for the note: nothing is made
    } else {
      OVIAPI_TimePlace place;
      memset(&place, 0, sizeof place);
      place.StartTime = start;
      place.Duration = 0;
      rc = MV_ListAddTo(times, &place, nullptr);
    }
  }
  if (rc != 0) {
    VRX_Except::UnexpectedServiceError(kModule, 30, rc);
    if (times) MV_ListDestroy(&times);
    return 0;
  }
  if (MV_ListCreate(&attendees, sizeof(OVIAPI_xItemId), 0, 0x80, ItemIdxCmp, nullptr) != 0 ||
      MV_ListAddTo(attendees, &working, nullptr) != 0) {
    if (attendees) MV_ListDestroy(&attendees);
    MV_ListDestroy(&times);
    return 0;
  }

  int result = 0;
  try {
    OVIAPI_xEvendId newId = {0, 0};
    db->EventCreate(0, &event, attendees, times, nullptr, nullptr, &newId, nullptr, 0x80000000u);
    if (titleInInstance) {
      OVIAPI_EventInstance instance;
      memset(&instance, 0, sizeof instance);
      OVIAPI_xInstanceId instanceId = {newId, 1};
      db->EvInstGetById(&instanceId, nullptr, &instance, nullptr);
      CopyCut(instance.Title, sizeof instance.Title, title.GetText());
      db->EvInstWrite(0, instance);
    }
    link.xEvInstId.xEventId = newId;
    link.xEvInstId.InstId = 1;
    link.xItemId = working;
    cache.Refresh(&newId, 0);
    cache.RefreshViews(nullptr, 1);
    result = 1;
  } catch (int thrown) {
    Report(thrown, 40);
    result = 0;
  }
  MV_ListDeleteAll(times);
  MV_ListDestroy(&times);
  MV_ListDeleteAll(attendees);
  MV_ListDestroy(&attendees);
  return result;
}

void VRX_ABPagePersonal::FindEvent(OVIAPI_xEvInstAttId link)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return;
  VRX_SharedData &cache = *db->GetSharedData();
  HLIST attendances = nullptr, loaded = nullptr;
  OVIAPI_Event scratch;
  memset(&scratch, 0, sizeof scratch);
  struct Lists {
    HLIST &a, &b;
    ~Lists()
    {
      if (a) MV_ListDestroy(&a);
      if (b) MV_ListDestroy(&b);
    }
  } guard{attendances, loaded};
  db->LorR_EventGetById(link.xEvInstId.xEventId, &scratch, nullptr, &attendances);
  OVIAPI_xEvInstAttId att, found;
  memset(&found, 0, sizeof found);
  ERRCODE rc = MV_ListGetFirst(attendances, &att, nullptr);
  bool first = true, matched = false;
  while (rc == 0) {
    if (first) found = att;
    first = false;
    if (att.xItemId == link.xItemId) {
      found = att;
      matched = true;
      break;
    }
    rc = MV_ListGetNext(attendances, &att, nullptr);
  }
  if (!matched && rc != kEndOfList) {
    VRX_Except::UnexpectedServiceError(kModule, 20, rc);
    return;
  }
  VRX_Event *occurrence = nullptr;
  rc = cache.Get(&occurrence, &found);
  if (rc == kNotCached) {
    OVIAPI_xEvendId eventId = link.xEvInstId.xEventId;
    OVIAPI_xItemId attendee = link.xItemId;
    rc = cache.DownloadInstances(&eventId, &attendee, &loaded);
    OVIAPI_xEvInstAttId firstLoaded;
    if (rc == 0) rc = MV_ListGetFirst(loaded, &firstLoaded, nullptr);
    if (rc == 0) rc = cache.Get(&occurrence, &firstLoaded);
  }
  OVIAPI_xItemId working = {0, 0};
  U32 workMode = 0;
  if (rc == 0) rc = cache.GetCurrentWorkingxItemId(&working, &workMode);
  if (rc != 0) {
    VRX_Except::UnexpectedServiceError(kModule, 20, rc);
    return;
  }
  if (!(link.xItemId == working)) workMode = 1;
  DoFindEvent(occurrence, (VRD_WORK_MODE)workMode);
}

void VRX_ABPagePersonal::OnFind(int which, VRX_DateControl *control)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return;
  OVIAPI_xEvInstAttId &link = LinkOf(mEntry, which);
  if ((mChangedLinkedEvents & BitOf(which)) && control != nullptr) {
    MV_DATE today, shown, day;
    control->GetDate(shown);
    const OVIAPI_Date wanted = {(U8)shown.dmy.Day, (U8)shown.dmy.Month, shown.dmy.Year};
    U32 start = 0;
    if (GetToday(today) && VRX_AddrBookEntryBook::NextOccurrence(wanted, today, day) &&
        VRX_AddrBookEntryBook::StartOfDay(day, start)) {
      OVIAPI_EventInstance instance;
      memset(&instance, 0, sizeof instance);
      db->EvInstGetById(&link.xEvInstId, nullptr, &instance, nullptr);
      if (instance.StartTime != start) {
        db->EvInstSimpleTimeChg(0, link.xEvInstId, start, instance.Duration);
        db->GetSharedData()->Refresh(&link.xEvInstId, 1);
        db->GetSharedData()->RefreshViews(nullptr, 1);
      }
    }
    mChangedLinkedEvents &= (unsigned char)~BitOf(which);
  }
  FindEvent(link);
}

int VRX_ABPagePersonal::OnCreate(int which, VRX_DateControl *control, VRX_String &text, unsigned long format)
{
  if (control == nullptr) return 0;
  MV_DATE date;
  memset(&date, 0, sizeof date);
  control->GetDate(date);
  OVIAPI_xEvInstAttId link;
  memset(&link, 0, sizeof link);
  if (!CreateEvent(link, text, format, date)) return 0;
  LinkOf(mEntry, which) = link;
  mModified = 1;
  FieldChanged(LinkField(which));
  mChangedLinkedEvents &= (unsigned char)~BitOf(which);
  mEventExists[which] = 1;
  return 1;
}

int VRX_ABPagePersonal::OnBirthdayCreate(VRX_DateControl *control)
{
  VRX_String text;
  text.Load(22733);
  return OnCreate(kBirthday, control, text, 22732);
}

int VRX_ABPagePersonal::OnAnniversaryCreate(VRX_DateControl *control)
{
  VRX_String text;
  text.Load(22734);
  return OnCreate(kAnniversary, control, text, 22732);
}

int VRX_ABPagePersonal::OnCustom1Create(VRX_DateControl *control, VRX_String &text)
{
  return OnCreate(kCustom1, control, text, 22719);
}

int VRX_ABPagePersonal::OnCustom2Create(VRX_DateControl *control, VRX_String &text)
{
  return OnCreate(kCustom2, control, text, 22719);
}

void VRX_ABPagePersonal::OnDateChanged(int which)
{
  FieldChanged(DateField(which));
  if (mEventExists[which]) mChangedLinkedEvents |= BitOf(which);
  mModified = 1;
}

void VRX_ABPagePersonal::EventDeleted(OVIAPI_xEvendId event)
{
  GetData(mEntry);
  for (int which = kBirthday; which <= kCustom2; which++) {
    OVIAPI_xEvInstAttId &link = LinkOf(mEntry, which);
    if (link.xEvInstId.xEventId == event) {
      EvInstAttIdxSetNull(&link);
      SetData(mEntry);
      mModified = 1;
      return;
    }
  }
}
