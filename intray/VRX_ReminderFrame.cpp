/* VRX_ReminderFrame: the tick and the alarm list. */
#include "VRX_ReminderFrame.h"

#include <time.h>

#include <cstring>
#include <new>

#include "VRX_AutoContext.h"
#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_ReminderView.h"
#include "VRX_SharedData.h"
#include "VRX_String.h"
#include "VRX_Task.h"
#include "morvane/mem.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_ReminderFrame";
const U16 kTickMax = 65534;

ERRCODE Report(int label, ERRCODE rc)
{
  if (rc != 0) VRX_Except::UnexpectedServiceError(kModule, label, rc);
  return rc;
}

void CopyText(char *to, size_t size, const char *from)
{
  MV_MemStrnCopy(to, from, static_cast<U32>(size));
}

// The clock's UTC minutes as they are: a round trip through the local time
// would have to tell the two readings of the repeated autumn hour apart.
U32 DefaultNow() { return MV_GetCurrentHostUTCTime(); }

}  // namespace

U32 (*VRX_ReminderFrame::sNow)() = DefaultNow;

U32 VRX_ReminderFrame::Now() { return sNow(); }

long long VRX_ReminderFrame::SystemNowMs()
{
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

long long (*VRX_ReminderFrame::sNowMs)() = VRX_ReminderFrame::SystemNowMs;

long long VRX_ReminderFrame::NowMs() { return sNowMs(); }

namespace {
const long long kMinuteMs = 60000;
// A tick lands this far into its minute, so that the clock reads the new
// minute there; a snooze this close to its end has ended.
const long long kTickMarginMs = 50;
}  // namespace

unsigned long VRX_ReminderFrame::NextTickDelay() const
{
  const long long now = NowMs();
  long long wait = kMinuteMs - ((now % kMinuteMs) + kMinuteMs) % kMinuteMs + kTickMarginMs;
  if (mSnoozeCountdown != 0 && mSnoozeEnd != 0 && mSnoozeEnd - now + kTickMarginMs < wait)
    wait = mSnoozeEnd - now + kTickMarginMs;
  return (unsigned long)(wait < kTickMarginMs ? kTickMarginMs : wait);
}

void VRX_ReminderFrame::SetSnoozeCountdown(U32 minutes)
{
  mSnoozeCountdown = minutes;
  mSnoozeEnd = minutes ? NowMs() + (long long)minutes * kMinuteMs : 0;
}

bool IsNotRingingOrHasNotRungAt(const VRX_ReminderRec *rec, U32 now)
{
  const U32 ref = rec->Kind == eRemTaskDue ? rec->EndTime : rec->StartTime;
  const U32 lead = rec->Reminder.ReminderLen;
  const U32 from = lead > ref ? 0 : ref - lead;
  const U32 until = now < 1440 ? 0 : now - 1440;
  return now < from || ref < until;
}

bool IsNotRingingOrHasNotRung(const VRX_ReminderRec *rec) { return IsNotRingingOrHasNotRungAt(rec, VRX_ReminderFrame::Now()); }

VRX_ReminderFrame::VRX_ReminderFrame(VRX_Database &database, const OVIAPI_xItemId &item)
    : VRX_DataFrame(database, item, (VRD_WORK_MODE)1, (VRD_VIEW_TYPE)8, 0, 0, 0, nullptr)
{
}

VRX_ReminderFrame::~VRX_ReminderFrame()
{
  delete mView;
  mView = nullptr;
  DestroyV3ReminderList();
}

void VRX_ReminderFrame::Initialise()
{
  CreateV3ReminderList();
  VRX_DataFrame::Initialise();
  StartReminderTimer(1000);
}

void VRX_ReminderFrame::CreateViews() { mView = new (std::nothrow) VRX_ReminderView(*this); }

void VRX_ReminderFrame::Download(int)
{
  if (mView) mView->DownLoadAlarms(0);
  if (mSharedData) mSharedData->FlushModificationLists();
}

U32 VRX_ReminderFrame::LookAhead() const { return mDatabase.mAutoControl; }

void VRX_ReminderFrame::DoTimerReady()
{
  if (mFirstTick) {
    RestartReminderTimer();
    mFirstTick = 0;
    mTickCount = 0;
  }
  if (mTickCount < kTickMax) mTickCount++;
  if (mTickCount >= LookAhead()) {
    VRX_DataView::NotifyDownloadReminders();
    mTickCount = 0;
  } else {
    VRX_DataView::NotifyRefreshReminders();
  }
  if (mDatabase.PopupRemindersAllowed() && GetAlarmCount() != 0 && mSnoozeCountdown == 0) DisplayReminderDialog();
  if (mSnoozeCountdown == 0) {
    if (GetAlarmCount() != 0) UnSnoozeAll();
    return;
  }
  // The minutes still to go: from the snooze's end when it was set so
  // (the ticks then fall at minutes of the clock, not of the snooze),
  // else one tick a minute.
  if (mSnoozeEnd != 0) {
    const long long left = mSnoozeEnd - NowMs();
    mSnoozeCountdown = left <= kTickMarginMs ? 0 : (U32)((left + kMinuteMs - 1) / kMinuteMs);
  } else {
    mSnoozeCountdown--;
  }
  if (mSnoozeCountdown != 0) return;
  mSnoozeEnd = 0;
  if (GetAlarmCount() == 0) return;
  UnSnoozeAll();
  // The snooze ends on this tick: its alarms ring now, not a tick later.
  if (mDatabase.PopupRemindersAllowed()) DisplayReminderDialog();
}

int VRX_ReminderFrame::DisplayReminderDialog()
{
  VRX_AutoContext context(*this);
  if (mSharedData) mSharedData->FocusOnView(&mItemId, mWorkMode, mViewType);
  return DoDisplayReminderDialog();
}

void VRX_ReminderFrame::DeleteAllDownloadedData()
{
  KillReminderTimer();
  DestroyV3ReminderList();
}

ERRCODE VRX_ReminderFrame::UnSnoozeAll()
{
  if (mReminderList == nullptr) return 0;
  // Collect first: changing data while enumerating would move the cursor.
  ERRCODE first = 0;
  U32 count = GetAlarmCount();
  VRX_ReminderRec *all = new (std::nothrow) VRX_ReminderRec[count ? count : 1];
  if (all == nullptr) return Report(140, 0x19A01);
  U32 n = 0;
  U32 id;
  for (ERRCODE rc = MV_ListGetFirst(mReminderList, &id, &all[n]); rc == 0 && n < count;
       rc = n < count ? MV_ListGetNext(mReminderList, &id, &all[n]) : 1)
    n++;
  for (U32 i = 0; i < n; i++) {
    VRX_ReminderRec changed = all[i];
    changed.Snoozed = 0;
    ERRCODE rc = MV_ListChangeData(mReminderList, &all[i], nullptr, &changed);
    if (rc != 0 && first == 0) first = Report(140, rc);
  }
  delete[] all;
  return first;
}

int VRX_ReminderFrame::CreateV3ReminderList()
{
  if (mReminderList) return 1;
  ERRCODE rc = MV_ListCreate(&mReminderList, 4, sizeof(VRX_ReminderRec), 0, nullptr, nullptr);
  if (rc != 0) {
    Report(10, rc);
    return 0;
  }
  return 1;
}

ERRCODE VRX_ReminderFrame::DestroyV3ReminderList()
{
  if (mReminderList == nullptr) return 0;
  return Report(20, MV_ListDestroy(&mReminderList));
}

U32 VRX_ReminderFrame::GetAlarmCount()
{
  U32 n = 0;
  if (mReminderList) MV_ListGetElemNum(mReminderList, &n);
  return n;
}

ERRCODE VRX_ReminderFrame::Append(VRX_ReminderRec &rec, int label)
{
  rec.AlarmNumber = (U16)GetAlarmCount();
  return Report(label, MV_ListAddLast(mReminderList, &rec, &rec));
}

int VRX_ReminderFrame::AddV3Reminder(VRX_Event *event)
{
  const OVIAPI_Event *ev = nullptr;
  const OVIAPI_EventInstance *in = nullptr;
  const OVIAPI_EventAttendance *at = nullptr;
  event->GetPtr(ev);
  event->GetPtr(in);
  event->GetPtr(at);
  VRX_ReminderRec rec;
  memset(&rec, 0, sizeof rec);
  switch (ev->ClassId) {
    case 0: rec.Kind = eRemMeeting; break;
    case 1:
    case 2: rec.Kind = eRemHoliday; break;
    case 3: rec.Kind = eRemDailyNote; break;
    default: rec.Kind = eRemDayEvent; break;   // 4, and any other class
  }
  rec.StartTime = in->StartTime;
  rec.EndTime = in->StartTime + in->Duration;
  CopyText(rec.Title, 64, in->Title[0] ? in->Title : ev->EventTitle);
  CopyText(rec.Location, sizeof rec.Location, in->Location);
  U32 size = 0;
  mDatabase.LorR_EvInstCommentSizeGet(in->xEvInstId, size);
  if (size != 0) {
    VRX_String text;
    mDatabase.LorR_EvInstCommentGet(in->xEvInstId, text);
    CopyText(rec.Comment, sizeof rec.Comment, text.GetText());
  }
  rec.xEvInstId = in->xEvInstId;
  rec.Reminder = at->Reminder;
  rec.xEvInstAttId = at->xEvInstAttId;
  return Append(rec, 90) == 0 ? 1 : 0;
}

int VRX_ReminderFrame::AddV3Reminder(VRX_Task *task)
{
  const OVIAPI_Task *t = nullptr;
  task->GetPtr(t);
  VRX_ReminderRec rec;
  memset(&rec, 0, sizeof rec);
  rec.StartTime = t->TimeMustStart;
  rec.EndTime = t->TimeDue;
  CopyText(rec.Title, 64, t->Description);
  rec.xTaskId = t->xTaskId;
  ERRCODE rc = 0;
  if (t->ReminderMustStart.ReminderType & 1) {
    rec.Kind = eRemTaskStart;
    rec.Reminder = t->ReminderMustStart;
    rc = Append(rec, 100);
  }
  if (t->ReminderDue.ReminderType & 1) {
    rec.Kind = eRemTaskDue;
    rec.Reminder = t->ReminderDue;
    rc = Append(rec, 110);
  }
  return rc == 0 ? 1 : 0;
}

ERRCODE VRX_ReminderFrame::LoadV3ReminderList(HLIST events, HLIST tasks)
{
  ERRCODE rc = 0;
  if (events) {
    OVIAPI_xEvInstAttId id;
    VRX_Event *event = nullptr;
    for (rc = MV_ListGetFirst(events, &id, &event); rc == 0; rc = MV_ListGetNext(events, &id, &event))
      AddV3Reminder(event);
    if (rc != MV_LIST_EEND) return rc;
  }
  if (tasks) {
    OVIAPI_xTaskId id;
    VRX_Task *task = nullptr;
    for (rc = MV_ListGetFirst(tasks, &id, &task); rc == 0; rc = MV_ListGetNext(tasks, &id, &task))
      AddV3Reminder(task);
    if (rc != MV_LIST_EEND) return rc;
  }
  // Keep only the ringing alarms.
  const U32 now = Now();
  for (;;) {
    U32 key;
    VRX_ReminderRec rec;
    bool found = false;
    for (rc = MV_ListGetFirst(mReminderList, &key, &rec); rc == 0; rc = MV_ListGetNext(mReminderList, &key, &rec)) {
      if (IsNotRingingOrHasNotRungAt(&rec, now)) {
        found = true;
        break;
      }
    }
    if (!found) break;
    rc = MV_ListDeleteFrom(mReminderList, &rec, nullptr);
    if (rc != 0) return Report(80, rc);
  }
  return 0;
}

int VRX_ReminderFrame::IsSnoozed(VRX_ReminderRec *old)
{
  U32 key;
  VRX_ReminderRec rec;
  for (ERRCODE rc = MV_ListGetFirst(mReminderList, &key, &rec); rc == 0;
       rc = MV_ListGetNext(mReminderList, &key, &rec)) {
    if (rec.Kind != old->Kind) continue;
    const bool task = rec.Kind == eRemTaskStart || rec.Kind == eRemTaskDue;
    const bool same = task ? TaskIdxCmp(&rec.xTaskId, &old->xTaskId, sizeof rec.xTaskId) == 0
                           : EvInstIdxCmp(&rec.xEvInstId, &old->xEvInstId, sizeof rec.xEvInstId) == 0;
    if (!same) continue;
    old->AlarmNumber = rec.AlarmNumber;
    return old->Snoozed && rec.Reminder.ReminderLen == old->Reminder.ReminderLen &&
           rec.StartTime == old->StartTime && rec.EndTime == old->EndTime;
  }
  return 0;
}

ERRCODE VRX_ReminderFrame::ReloadV3ReminderList(HLIST events, HLIST tasks, int *ringsAnew)
{
  *ringsAnew = 0;
  HLIST copy = nullptr;
  ERRCODE rc = 0;
  if (GetAlarmCount() != 0) {
    rc = MV_ListCreate(&copy, 4, sizeof(VRX_ReminderRec), 0, nullptr, nullptr);
    if (rc != 0) return Report(150, rc);
    U32 key;
    VRX_ReminderRec rec;
    ERRCODE walk;
    for (walk = MV_ListGetFirst(mReminderList, &key, &rec); walk == 0 && rc == 0;
         walk = MV_ListGetNext(mReminderList, &key, &rec))
      rc = MV_ListAddLast(copy, &rec, &rec);
    if (rc != 0) {
      MV_ListDestroy(&copy);
      return Report(160, rc);
    }
    DestroyV3ReminderList();
    CreateV3ReminderList();
  }
  rc = LoadV3ReminderList(events, tasks);
  if (rc == 0 && copy) {
    U32 key;
    VRX_ReminderRec old;
    for (ERRCODE walk = MV_ListGetFirst(copy, &key, &old); walk == 0; walk = MV_ListGetNext(copy, &key, &old)) {
      if (!IsSnoozed(&old)) continue;
      rc = MV_ListDeleteFrom(mReminderList, &old, nullptr);
      if (rc != 0) {
        Report(170, rc);
        break;
      }
      rc = MV_ListAddLast(mReminderList, &old, &old);
      if (rc != 0) {
        Report(180, rc);
        break;
      }
    }
  }
  if (copy) {
    ERRCODE d = MV_ListDestroy(&copy);
    if (d != 0 && rc == 0) rc = Report(190, d);
  }
  if (rc == 0) {
    U32 key;
    VRX_ReminderRec rec;
    for (ERRCODE walk = MV_ListGetFirst(mReminderList, &key, &rec); walk == 0;
         walk = MV_ListGetNext(mReminderList, &key, &rec))
      if (rec.Snoozed == 0) *ringsAnew = 1;
  }
  return rc;
}
