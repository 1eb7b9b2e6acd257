/* VRX_ReminderDlog: stepping through, snoozing and clearing the alarms. */
#include "VRX_ReminderDlog.h"

#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_ReminderFrame.h"
#include "VRX_SharedData.h"
#include "morvane/mvdate.h"

namespace {

const char kModule[] = "VRX_ReminderDlog";
const ERRCODE kNotFound = 86160;

VRX_String Text(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

void FormatDate(U32 utc, VRX_String &out)
{
  if (utc == 0) {
    out = Text(21211);
    return;
  }
  MV_DATE date;
  memset(&date, 0, sizeof date);
  if (UTCTimeToDate(utc, date) != 0) return;
  VRX_GenPrefs::FormatShortDate(date, out);
}

void FormatTimeOfDay(U32 utc, VRX_String &out)
{
  if (utc == 0)
    out = Text(21211);
  else
    VRX_GenPrefs::FormatTime(utc, out);
}

}  // namespace

U32 VRX_ReminderDlog::SnoozeUnitMinutes(S32 row)
{
  // The one table of reminder units, a year of 13 months of 4 weeks.
  static const U32 kMinutes[] = {1, 60, 1440, 10080, 40320, 524160};
  return row >= 0 && row <= 5 ? kMinutes[row] : 0;
}

VRX_ReminderDlog::VRX_ReminderDlog(VRX_Database *database) : mDatabase(database)
{
  memset(&mCurReminder, 0, sizeof mCurReminder);
}

VRX_ReminderDlog::~VRX_ReminderDlog() {}

void VRX_ReminderDlog::SetInput(HLIST *alarms, unsigned long *snoozeTime)
{
  mReminderList = alarms;
  mSnoozeTime = snoozeTime;
}

U16 VRX_ReminderDlog::GetAlarmCount()
{
  U32 n = 0;
  if (mReminderList && *mReminderList) MV_ListGetElemNum(*mReminderList, &n);
  return (U16)n;
}

int VRX_ReminderDlog::InitDialog()
{
  if (GetAlarmCount() != 0 && GetFirstReminder(&mCurReminder)) SetDataReminder(&mCurReminder);
  BeepSound();
  return 1;
}

int VRX_ReminderDlog::GetFirstReminder(VRX_ReminderRec *rec)
{
  U32 key;
  if (mReminderList == nullptr || *mReminderList == nullptr || MV_ListGetFirst(*mReminderList, &key, rec) != 0)
    return 0;
  SetCurAlarm(rec->AlarmNumber);
  mShownIndex = 1;
  return 1;
}

int VRX_ReminderDlog::GetNextReminder(VRX_ReminderRec *rec)
{
  // The alarm after the one shown, found by its identifier: the list's own
  // enumeration is shared with the frame, which walks it on every tick.
  if (mReminderList == nullptr || *mReminderList == nullptr) return 0;
  U32 key;
  VRX_ReminderRec at;
  U16 position = 0;
  bool passed = false;
  for (ERRCODE rc = MV_ListGetFirst(*mReminderList, &key, &at); rc == 0;
       rc = MV_ListGetNext(*mReminderList, &key, &at)) {
    position++;
    if (passed) {
      *rec = at;
      SetCurAlarm(rec->AlarmNumber);
      mShownIndex = position;
      return 1;
    }
    passed = at.AlarmNumber == rec->AlarmNumber && at.Kind == rec->Kind;
  }
  return GetAlarmCount() != 0 ? GetFirstReminder(rec) : 0;
}

void VRX_ReminderDlog::OnNextAlarm()
{
  const U16 n = GetAlarmCount();
  if (n == 0 || !mNextAllowed) return;
  if (GetNextReminder(&mCurReminder)) {
    SetDataReminder(&mCurReminder);
    SetData();
  }
  if (n == 1) mNextAllowed = 0;
}

void VRX_ReminderDlog::SetDataReminder(VRX_ReminderRec *rec)
{
  FormatDate(rec->StartTime, mStartDate);
  FormatTimeOfDay(rec->StartTime, mStartTime);
  FormatDate(rec->EndTime, mEndDate);
  FormatTimeOfDay(rec->EndTime, mEndTime);
  mTitle = rec->Title;
  mLocation = rec->Location;
  mDetails = rec->Comment;
  mStartTimeCaption = Text(22361);
  const VRX_String empty;
  switch (rec->Kind) {
    case eRemMeeting: {
      mDescription = Text(22355);
      MV_DATE a, b;
      memset(&a, 0, sizeof a);
      memset(&b, 0, sizeof b);
      const bool sameDate = UTCTimeToDate(rec->StartTime, a) == 0 && UTCTimeToDate(rec->EndTime, b) == 0 &&
                            SameDate(a, b);
      if (sameDate) {
        mStartDateCaption = Text(22308);
        mEndDateCaption = empty;
        mEndDate = empty;
      } else {
        mStartDateCaption = Text(22364);
        mEndDateCaption = Text(22365);
      }
      mEndTimeCaption = Text(22362);
      mLocationCaption = Text(22466);
      mDetailsCaption = Text(22467);
      break;
    }
    case eRemTaskStart:
    case eRemTaskDue:
      mDescription = Text(rec->Kind == eRemTaskStart ? 22359 : 22360);
      mStartDateCaption = Text(22364);
      mEndDateCaption = Text(22366);
      mEndTimeCaption = Text(22363);
      mLocationCaption = empty;
      mDetailsCaption = empty;
      break;
    case eRemHoliday:
    case eRemDailyNote:
    case eRemDayEvent:
      mDescription = Text(rec->Kind == eRemHoliday ? 22357 : rec->Kind == eRemDailyNote ? 22358 : 22356);
      mStartDateCaption = Text(22308);
      mEndDateCaption = mEndDate = empty;
      mStartTimeCaption = mStartTime = empty;
      mEndTimeCaption = mEndTime = empty;
      mLocationCaption = mDetailsCaption = empty;
      break;
    default: break;
  }
  mAlarmNumber.Format(22367, (unsigned)mShownIndex, (unsigned)GetAlarmCount());
  SetData();
}

void VRX_ReminderDlog::OnReminderLenght()
{
  GetData();
  SetData();
}

ERRCODE VRX_ReminderDlog::SnoozeReminder(VRX_ReminderRec *rec)
{
  if (rec->Snoozed) return 0;
  VRX_ReminderRec changed = *rec;
  changed.Snoozed = 1;
  ERRCODE rc = MV_ListChangeData(*mReminderList, rec, nullptr, &changed);
  if (rc != 0) VRX_Except::UnexpectedServiceError(kModule, 151, rc);
  return rc;
}

int VRX_ReminderDlog::SnoozeAll()
{
  // Collect first: marking changes the list under its own enumeration.
  const U16 n = GetAlarmCount();
  if (n == 0) return 0;
  VRX_ReminderRec *all = new VRX_ReminderRec[n];
  U16 got = 0;
  if (GetFirstReminder(&all[0])) got = 1;
  while (got > 0 && got < n) {
    all[got] = all[got - 1];
    if (!GetNextReminder(&all[got])) break;
    got++;
  }
  for (U16 i = 0; i < got; i++) SnoozeReminder(&all[i]);
  delete[] all;
  return got;
}

void VRX_ReminderDlog::OnSnooze()
{
  GetData();
  SnoozeAll();
  CleanUpAndClose();
}

ERRCODE VRX_ReminderDlog::DeleteReminder(VRX_ReminderRec *rec)
{
  ERRCODE rc = MV_ListDeleteFrom(*mReminderList, rec, nullptr);
  if (rc != 0 && rc != kNotFound) VRX_Except::UnexpectedServiceError(kModule, 40, rc);
  return rc;
}

ERRCODE VRX_ReminderDlog::ClearReminder(VRX_ReminderRec *rec)
{
  ERRCODE rc = DeleteReminder(rec);
  if (rc != 0) return rc;
  rec->Reminder.ReminderType = 0;   // the lead stays
  return SetAPIReminder(rec);
}

void VRX_ReminderDlog::OnForgetIt()
{
  const U16 n = GetAlarmCount();
  ClearReminder(&mCurReminder);
  if (n < 2) {
    CleanUpAndClose();
    return;
  }
  // The alarm that followed the cleared one takes its place.
  const U16 position = mShownIndex > 1 ? (U16)(mShownIndex - 1) : 0;
  if (GetFirstReminder(&mCurReminder)) {
    for (U16 i = 0; i < position && GetNextReminder(&mCurReminder); i++) {
    }
    if (position >= GetAlarmCount()) GetFirstReminder(&mCurReminder);
    SetDataReminder(&mCurReminder);
    SetData();
  }
}

void VRX_ReminderDlog::ClearAllReminders()
{
  VRX_EditorBusy busy;
  U16 n = GetAlarmCount();
  VRX_ReminderRec rec;
  // Each clear removes the first alarm; the list is read again from its head.
  while (n-- > 0 && GetFirstReminder(&rec)) ClearReminder(&rec);
}

void VRX_ReminderDlog::OnForgetAll()
{
  ClearAllReminders();
  CleanUpAndClose();
}

ERRCODE VRX_ReminderDlog::SetAPIReminder(VRX_ReminderRec *rec)
{
  if (mDatabase == nullptr) return 0;
  VRX_SharedData *cache = mDatabase->GetSharedData();
  ERRCODE rc = 0;
  try {
    if (rec->Kind == eRemTaskStart || rec->Kind == eRemTaskDue) {
      OVIAPI_Task task;
      memset(&task, 0, sizeof task);
      mDatabase->TaskGetById(0, &rec->xTaskId, &task);
      if (rec->Kind == eRemTaskDue)
        task.ReminderDue = rec->Reminder;
      else
        task.ReminderMustStart = rec->Reminder;
      mDatabase->TaskUpdate(&task);
      if (cache) cache->Refresh(&rec->xTaskId, 1);
    } else {
      const U8 type = rec->Reminder.ReminderType;
      const U32 length = rec->Reminder.ReminderLen;
      mDatabase->EvInstAttReminderForItemSet(rec->xEvInstId, rec->xEvInstAttId.xItemId, type, length);
      if (cache) cache->Refresh(&rec->xEvInstAttId, 1);
    }
    mModified = 1;
    if (cache) rc = cache->RefreshViews((VRX_DataView *)nullptr, 1);
  } catch (int thrown) {
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code != 0) {
      VRX_Except::UnexpectedServiceError(kModule, 104, code);
      VRX_Except::ThrowServiceError(kModule, 104, code);
    }
  }
  return rc;
}

void VRX_ReminderDlog::GetOutput()
{
  VRX_EditorBusy busy;
  if (mModified && mDatabase && mDatabase->GetSharedData())
    mDatabase->GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 1);
}

int VRX_ReminderDlog::AlarmRemoved(const OVIAPI_Reminder *reminder, U32 time)
{
  const U32 now = VRX_ReminderFrame::Now();
  return reminder->ReminderType == 0 || (reminder->ReminderType & 8) != 0 || time <= (now < 1440 ? 0 : now - 1440);
}
