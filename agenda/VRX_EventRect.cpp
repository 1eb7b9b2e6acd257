/* One entry placed in a schedule column. */
#include "VRX_EventRect.h"

#include <string.h>

#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_IdMaps.h"

namespace {
/* The local time converts to a supported date. */
bool IsValidLocalTime(U32 local)
{
  MV_DATE date;
  if (LocalTimeToDate(local, date) != MV_OK)
    return false;
  return MV_DateValid(date);
}
}

VRX_EventRect::VRX_EventRect(U32 start, U32 duration, const VRX_String &title)
    : mTitle(title), mStart(0), mDuration(0), mRecalc(0), mListCount(0), mSubColumns(1), mEvent(nullptr),
      mPermissions(VRD_PERM_NONE), mSelected(0), mDirectlyEditable(0)
{
  InitEventRect(nullptr, VRD_PERM_NONE, start, duration);
}

VRX_EventRect::VRX_EventRect(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start)
    : mStart(0), mDuration(0), mRecalc(0), mListCount(0), mSubColumns(1), mEvent(nullptr),
      mPermissions(VRD_PERM_NONE), mSelected(0), mDirectlyEditable(0)
{
  InitEventRect(event, permissions, start, 0);
}

VRX_EventRect::~VRX_EventRect()
{
  if (mEvent) {
    VRX_Event *event = mEvent;
    mEvent = nullptr;
    event->DeleteReferences(kRefEventRect);
  }
}

void VRX_EventRect::InitEventRect(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start, U32 duration)
{
  mRecalc = 0;
  mListCount = 0;
  mSubColumns = 1;
  mSelected = 0;
  SetEventRect(event, permissions, start, duration);
}

void VRX_EventRect::UpdateEvent(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start)
{
  SetEventRect(event, permissions, start, 0);
}

void VRX_EventRect::SetEventRect(VRX_Event *event, VRD_EVENTPERMS permissions, U32 start, U32 duration)
{
  if (event)
    event->AddReferences(kRefEventRect);   // first: the same event may be held already
  if (mEvent)
    mEvent->DeleteReferences(kRefEventRect);
  mEvent = event;
  mStart = start;
  mDuration = duration;
  mPermissions = permissions;
  if (!event) {
    mDirectlyEditable = 1;
    return;
  }
  OVIAPI_Event record;
  OVIAPI_EventInstance instance;
  event->Get(&record, &instance, nullptr);
  record.EventTitle[sizeof record.EventTitle - 1] = 0;
  instance.Title[sizeof instance.Title - 1] = 0;
  instance.Location[sizeof instance.Location - 1] = 0;
  mTitle = instance.Title[0] ? instance.Title : record.EventTitle;
  if (start == 0)
    mStart = UTCToLocal(instance.StartTime);
  mLocation = instance.Location;
  mDuration = instance.Duration;
  // Judged on the times the rectangle ends up with: a start of 0 asks for
  // the instance's and is no date of its own.
  mDirectlyEditable =
      permissions >= VRD_PERM_MODIFY && IsValidLocalTime(mStart) && IsValidLocalTime(mStart + mDuration);
}

U16 VRX_EventRect::GetEventColor(const VRX_EventRect *rect, S32 colorCode, const OVIAPI_xItemId &item)
{
  if (!rect || !rect->mEvent)
    return 0;
  VRX_Event *event = rect->mEvent;
  OVIAPI_EventInstance instance;
  OVIAPI_EventAttendance attendance;
  event->Get(nullptr, &instance, &attendance);
  const bool tentative = (instance.AppFlags1 & 1) != 0;
  switch (colorCode) {
  case 0: {
    U16 level = event->GetImportanceLevel();
    return level <= 4 ? level : 0;
  }
  case 1:
    if (!attendance.Confirmed)
      return tentative ? 9 : 6;
    if (!attendance.Attending)
      return tentative ? 10 : 7;
    return tentative ? 8 : 5;
  case 2:
    if (event->IsOwner(&item))
      return tentative ? 13 : 11;
    return tentative ? 14 : 12;
  default:
    return 0;
  }
}
