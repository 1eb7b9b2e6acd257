/* The cached task: references, reminders, days and comment. */
#include "VRX_Task.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_SharedData.h"
#include "apitask.h"

static_assert(offsetof(VRX_Task, mTask) == 0, "the record comes first");

namespace {
const char kModule[] = "VRX_Task";

/* low <= now <= time with low = time - lead, never below 0. */
int InLead(U32 time, const OVIAPI_Reminder &r, unsigned long now, unsigned char mask)
{
  if (!(r.ReminderType & mask))
    return 0;
  const U32 low = r.ReminderLen > time ? 0 : time - r.ReminderLen;
  return VRX_Task::IsBetween(now, low, time);
}

int ReminderOn(U32 time, const OVIAPI_Reminder &r, unsigned long now)
{
  if (r.ReminderType == 0)
    return 0;
  return (r.ReminderType & 8) || (unsigned long)time + 1440 >= now;
}
}

VRX_Task::~VRX_Task()
{
  if (mRefCount > 0)
    VRX_Except::UnexpectedError(kModule, 200);
}

void VRX_Task::DeleteReference()
{
  if (--mRefCount < 1)
    delete this;
}

int VRX_Task::IsMustStartTimeAlarm(unsigned long now, unsigned char mask) const
{
  return InLead(mTask.TimeMustStart, mTask.ReminderMustStart, now, mask);
}

int VRX_Task::IsDueTimeAlarm(unsigned long now, unsigned char mask) const
{
  return InLead(mTask.TimeDue, mTask.ReminderDue, now, mask);
}

int VRX_Task::IsUpcoming(unsigned long now, int &mustStart, int &due) const
{
  mustStart = MustStartTimeIsUpcoming(now);
  due = DueTimeIsUpcoming(now);
  return mustStart || due;
}

int VRX_Task::IsTaskReminderOn() const
{
  // The clock is read only for a reminder that can go off by age.
  const U8 a = mTask.ReminderMustStart.ReminderType, b = mTask.ReminderDue.ReminderType;
  const bool aged = (a && !(a & 8)) || (b && !(b & 8));
  return IsTaskReminderOnAt(aged ? LocalToUTC(MV_GetCurrentHostLocalTime()) : 0);
}

int VRX_Task::IsTaskReminderOnAt(unsigned long now) const
{
  return ReminderOn(mTask.TimeMustStart, mTask.ReminderMustStart, now) ||
         ReminderOn(mTask.TimeDue, mTask.ReminderDue, now);
}

int VRX_Task::IsActive(unsigned long day, unsigned long end, unsigned long now) const
{
  const unsigned long start = mTask.TimeMustStart, due = mTask.TimeDue;
  if (mTask.CompletionLevel == 100)
    return IsBetween(due, day, end) || IsBetween(mTask.TimeStarted, day, end);
  if (!start && !due)
    return 1;
  if (start && (IsBetween(start, day, end) || (start < day && day <= now)))
    return 1;
  if (!due)
    return 0;
  if (IsBetween(due, day, end))
    return 1;
  if (!start && now <= end && end <= due)
    return 1;   // from today up to the due day
  return due < day && day <= now;   // overdue: every day up to today
}

BaseAccess *VRX_Task::GetBaPtr(VRX_SharedData &cache)
{
  return cache.GetSession();
}

char *VRX_Task::GetComment(VRX_SharedData &cache, unsigned long maximum, unsigned long *length) const
{
  BaseAccess *ba = GetBaPtr(cache);
  U32 size = 0;
  ERRCODE rc = TaskCommentSizeGet(ba, 0, &mTask.xTaskId, &size);
  if (rc == MV_OK && length)
    *length = size;
  if (rc == 0x13209 || rc == 0x13236 || (rc == MV_OK && size > maximum)) {
    char *empty = static_cast<char *>(malloc(1));
    if (!empty) {
      VRX_Except::UnexpectedError(kModule, 205);
      return nullptr;
    }
    empty[0] = '\0';
    return empty;
  }
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, 210, rc);
    return nullptr;
  }
  const U32 room = size / 1024 * 1024 + 1024;
  char *text = static_cast<char *>(malloc(room));
  if (!text) {
    VRX_Except::UnexpectedError(kModule, 225);
    return nullptr;
  }
  U32 got = 0;
  rc = TaskCommentGetAndRetry(ba, 0, &mTask.xTaskId, text, room, &got, nullptr);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, 220, rc);
    free(text);
    return nullptr;
  }
  text[got < room ? got : room - 1] = '\0';
  return text;
}

int VRX_TaskCmpFct(const void *a, const void *b, U32)
{
  const OVIAPI_Task &x = (*static_cast<VRX_Task *const *>(a))->mTask;
  const OVIAPI_Task &y = (*static_cast<VRX_Task *const *>(b))->mTask;
  if (x.TimeDue != y.TimeDue)
    return x.TimeDue < y.TimeDue ? -1 : 1;
  if (x.Priority != y.Priority)
    return x.Priority > y.Priority ? -1 : 1;
  if (x.CompletionLevel != y.CompletionLevel)
    return x.CompletionLevel < y.CompletionLevel ? -1 : 1;
  return 0;
}
