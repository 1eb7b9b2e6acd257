/* The suggest-time search: hour windows per weekday, a download per day,
** and a sweep over the sorted busy markers. */
#include "VRX_SuggestTimeDlog.h"

#include <stdio.h>
#include <string.h>

#include "VRX_Alert.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SchedPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"

namespace {

const char kModule[] = "VRX_SuggestTimeDlog";
const unsigned long kDay = 1440;

/* A list handle destroyed when it goes out of scope. */
struct WorkList {
  HLIST list = nullptr;
  ~WorkList()
  {
    if (list) MV_ListDestroy(&list);
  }
};

int KindCmp(const void *a, const void *b, U32)
{
  U32 x = 0, y = 0;
  memcpy(&x, a, sizeof x);
  memcpy(&y, b, sizeof y);
  return x < y ? -1 : (x > y ? 1 : 0);
}

U32 NextMinute() { return MV_GetCurrentHostUTCTime() + 1; }

}  // namespace

U32 (*VRX_SuggestTimeDlog::sFirstFreeMinute)() = NextMinute;

namespace {

/* Now in local minutes; 0 before the time zones are known. */
unsigned long LocalNow()
{
  try {
    return MV_FastGetCurrentHostLocalTime();
  } catch (int) {
    return 0;
  }
}

}  // namespace

VRX_SuggestTimeDlog::VRX_SuggestTimeDlog(VRX_Database &database)
    : mDatabase(database), mStartDate(LocalNow()), mEndDate(mStartDate + 10080), mBetween(0),
      mBetweenStart(480), mBetweenEnd(1080), mDuration(60), mNormalHours(1), mExtendedHours(0), mMaxSuggestions(5),
      mSelectedDate(mStartDate), mSelectedTime(mBetweenStart), mAttendees(nullptr)
{
}

VRX_SuggestTimeDlog::~VRX_SuggestTimeDlog() {}

void VRX_SuggestTimeDlog::SetInput(HLIST *attendees, unsigned long start, unsigned long end, unsigned long duration)
{
  mAttendees = attendees;
  mStartDate = start;
  mEndDate = end;
  mDuration = duration;
  mBetweenStart = 480;
  mBetweenEnd = 1080;
  mSelectedDate = start;
  mSelectedTime = 480;
  SetPageData();
  if (mBetween) FocusTimeCtrlBetween();
}

void VRX_SuggestTimeDlog::GetOutput(unsigned long &date, unsigned long &time, unsigned long &duration)
{
  GetPageData();
  date = mSelectedDate;
  time = mSelectedTime;
  duration = mDuration;
}

void VRX_SuggestTimeDlog::OnRadioBetween()
{
  Reread();
  FocusTimeCtrlBetween();
}

void VRX_SuggestTimeDlog::OnDuration()
{
  GetPageData();
  if (mDuration < kMinDuration) {
    HandleError(DurationTooShort);
    mDuration = kMinDuration;
  }
  SetPageData();
}

void VRX_SuggestTimeDlog::OnSelchange()
{
  GetPageData();
  unsigned short row = 0;
  VRX_TListBox<unsigned long> *table = GetDateTable();
  if (table->GetCurrentSelection(row)) {
    unsigned long d = 0;
    table->GetData(row, d);
    mSelectedDate = d - d % kDay;
    mSelectedTime = d % kDay;
  }
  SetPageData();
}

void VRX_SuggestTimeDlog::OnDblclkSuggestList()
{
  GetPageData();
  unsigned short row = 0;
  if (GetDateTable()->GetCurrentSelection(row)) {
    OnSelchange();
    OnOK();
  }
  SetPageData();
}

void VRX_SuggestTimeDlog::ShowSuggestionRangeError() { VRX_Alert::ShowAlert(VRX_Alert::eError, 22819, 0); }

int VRX_SuggestTimeDlog::OviapiTimeCmp(const void *a, const void *b, U32)
{
  U32 x = 0, y = 0;
  memcpy(&x, a, sizeof x);
  memcpy(&y, b, sizeof y);
  return x > y ? 1 : (x < y ? -1 : 0);
}

VRX_String VRX_SuggestTimeDlog::FormatLength(unsigned long minutes)
{
  char buffer[64];
  VRX_String unit;
  if (minutes % 60 == 0) {
    unit.Load(21218);
    snprintf(buffer, sizeof buffer, "%ld %s", (long)(minutes / 60), unit.GetText());
  } else if (minutes < 60) {
    unit.Load(21217);
    snprintf(buffer, sizeof buffer, "%ld %s", (long)minutes, unit.GetText());
  } else {
    snprintf(buffer, sizeof buffer, "%ld h: %ld", (long)(minutes / 60), (long)(minutes % 60));
  }
  return VRX_String(buffer);
}

void VRX_SuggestTimeDlog::OnGenerateList()
{
  VRX_TListBox<unsigned long> *table = GetDateTable();
  GetPageData();
  if (mDuration < kMinDuration) {
    HandleError(DurationTooShort);
    mDuration = kMinDuration;
  }

  unsigned long starts[7] = {0}, ends[7] = {0};
  bool fits = false;
  if (mBetween) {
    unsigned long s = mBetweenStart < mBetweenEnd ? mBetweenStart : mBetweenEnd;
    unsigned long e = mBetweenStart < mBetweenEnd ? mBetweenEnd : mBetweenStart;
    for (int i = 0; i < 7; i++) starts[i] = s, ends[i] = e;
    fits = e - s >= mDuration;
  } else if (mNormalHours || mExtendedHours) {
    OVIAPI_OperPref prefs = *VRX_SchedPrefs::Get();
    for (int i = 0; i < 7; i++) {
      starts[i] = mNormalHours ? prefs.Day[i].NormalStartDay : prefs.Day[i].MinStartDay;
      ends[i] = mNormalHours ? prefs.Day[i].NormalEndDay : prefs.Day[i].MaxEndDay;
      // Taken as unsigned: a day that ends before it starts counts here and
      // yields nothing in the sweep.
      if ((U32)(ends[i] - starts[i]) >= mDuration) fits = true;
    }
  }
  table->DeleteAll();

  [&]() {
    if (!fits) {
      HandleError(NoSuggestions);
      return;
    }
    unsigned long from = mStartDate < mEndDate ? mStartDate : mEndDate;
    unsigned long to = (mStartDate < mEndDate ? mEndDate : mStartDate) + kDay;
    WorkList result;
    ERRCODE rc = MV_ListCreate(&result.list, sizeof(U32), sizeof(U32), MV_LIST_PLAIN, nullptr, nullptr);
    if (rc != MV_OK) {
      VRX_Except::UnexpectedServiceError(kModule, 140, rc);
      return;
    }
    rc = FindFreeTimes(mAttendees ? *mAttendees : nullptr, starts, ends, from, to, mDuration, result.list);
    if (rc != MV_OK) {
      VRX_Except::UnexpectedServiceError(kModule, 141, rc);
      return;
    }
    U32 count = 0;
    rc = MV_ListGetElemNum(result.list, &count);
    if (rc != MV_OK) {
      VRX_Except::UnexpectedServiceError(kModule, 142, rc);
      return;
    }
    if (count == 0) {
      HandleError(NoSuggestions);
      return;
    }
    U32 start = 0, length = 0;
    for (rc = MV_ListGetFirst(result.list, &start, &length); rc == MV_OK;
         rc = MV_ListGetNext(result.list, &start, &length)) {
      unsigned long local = UTCToLocal(start);
      MV_DATE date;
      if (LocalTimeToDate((U32)local, date) != MV_OK) break;
      VRX_String caption, word;
      VRX_GenPrefs::FormatLongDate(date, caption);
      word.Load(21214);
      caption += word;
      VRX_GenPrefs::FormatLocalTime((U32)local, word);
      caption += word;
      word.Load(21216);
      caption += word;
      caption += FormatLength(length);
      table->Add(caption, local);
    }
  }();

  SetPageData();
  if (table->CountItems() > 0) {
    table->SetCurrentSelection(0);
    OnSelchange();
  }
}

ERRCODE VRX_SuggestTimeDlog::FindFreeTimes(HLIST attendees, const unsigned long starts[7],
                                           const unsigned long ends[7], unsigned long from, unsigned long to,
                                           unsigned long duration, HLIST result, unsigned long, HLIST *)
{
  if (to <= from || !result) return MV_OK;
  if (mMaxSuggestions == 0 || mMaxSuggestions > kMaxSuggestions) {
    ShowSuggestionRangeError();
    return MV_OK;
  }
  VRX_TicTac busy;
  busy.StartNow();
  unsigned long total = 0;
  ERRCODE rc = MV_OK;
  const unsigned long first = sFirstFreeMinute ? sFirstFreeMinute() : 0;
  for (unsigned long day = from; total < mMaxSuggestions && day < to; day += kDay) {
    MV_DATE date;
    U16 weekday = 0;
    rc = LocalTimeToDate(UTCToLocal(LocalToUTC((U32)day)), date);
    if (rc == MV_OK) rc = MV_DateGetDayOfWeek(&date, &weekday);
    if (rc != MV_OK) {
      VRX_Except::UnexpectedServiceError(kModule, 134, rc);
      break;
    }
    unsigned long dayStart = LocalToUTC((U32)(day + starts[weekday]));
    unsigned long dayEnd = LocalToUTC((U32)(day + ends[weekday]));
    if (dayEnd <= first) continue;   // the day's window is over
    if (dayStart < first) dayStart = first;
    unsigned long count = 0;
    rc = FindFreeTimesInDay(attendees, dayStart, dayEnd, duration, mMaxSuggestions - total, result, count);
    total += count;
    if (rc != MV_OK) break;
  }
  busy.Stop();
  return rc;
}

ERRCODE VRX_SuggestTimeDlog::AddTimeSegment(HLIST markers, unsigned long start, unsigned long end)
{
  U32 time = (U32)start, kind = kMarkerStart;
  ERRCODE rc = MV_ListAddTo(markers, &time, &kind);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, 120, rc);
    return rc;
  }
  time = (U32)end;
  kind = kMarkerEnd;
  rc = MV_ListAddTo(markers, &time, &kind);
  if (rc != MV_OK) VRX_Except::UnexpectedServiceError(kModule, 130, rc);
  return rc;
}

ERRCODE VRX_SuggestTimeDlog::FindFreeTimesInDay(HLIST attendees, unsigned long dayStart, unsigned long dayEnd,
                                                unsigned long duration, unsigned long most, HLIST result,
                                                unsigned long &count, HLIST *conflicts)
{
  count = 0;
  if (conflicts) *conflicts = nullptr;
  VRX_TicTac busy;
  busy.StartNow();
  WorkList events;
  if (attendees) {
    ERRCODE rc = mDatabase.GetSharedData()->DownloadConflictingEvents(attendees, (U32)dayStart, (U32)dayEnd,
                                                                      &events.list);
    if (rc != MV_OK) return rc;
  }
  WorkList markers;
  ERRCODE rc = MV_ListCreate(&markers.list, sizeof(U32), sizeof(U32), MV_LIST_SORTED, OviapiTimeCmp, KindCmp);
  if (rc != MV_OK) return rc;
  AddTimeSegment(markers.list, 0, dayStart);
  AddTimeSegment(markers.list, dayEnd, 0xFFFFFFFFul);
  if (events.list) {
    OVIAPI_xEvInstAttId id;
    VRX_Event *ev = nullptr;
    for (ERRCODE walk = MV_ListGetFirst(events.list, &id, &ev); walk == MV_OK;
         walk = MV_ListGetNext(events.list, &id, &ev)) {
      const OVIAPI_Event *record = nullptr;
      ev->GetPtr(record);
      if (record->ClassId != 0) continue;   // only meetings are busy
      AddTimeSegment(markers.list, ev->GetStartTime(), ev->GetEndTime());
    }
  }

  U32 time = 0, kind = 0;
  unsigned long starts = 0, ends = 0;
  for (ERRCODE walk = MV_ListGetFirst(markers.list, &time, &kind); walk == MV_OK;
       walk = MV_ListGetNext(markers.list, &time, &kind)) {
    if (kind == kMarkerStart) starts++;
    else if (kind == kMarkerEnd) ends++;
    else VRX_Except::UnexpectedError(kModule, 15);
  }
  if (starts != ends) VRX_Except::UnexpectedError(kModule, 16);

  unsigned long depth = 0, freeFrom = 0;
  for (ERRCODE walk = MV_ListGetFirst(markers.list, &time, &kind); walk == MV_OK && count < most;
       walk = MV_ListGetNext(markers.list, &time, &kind)) {
    if (kind == kMarkerStart) {
      if (depth == 0 && time - freeFrom >= duration) {
        U32 at = (U32)freeFrom, length = (U32)(time - freeFrom);
        if (MV_ListAddLast(result, &at, &length) == MV_OK) count++;
      }
      depth++;
    } else if (kind == kMarkerEnd) {
      if (depth == 0) {
        VRX_Except::UnexpectedError(kModule, 2);
        continue;
      }
      if (--depth == 0) freeFrom = time;
    } else {
      VRX_Except::UnexpectedError(kModule, 3);
    }
  }
  return MV_OK;
}
