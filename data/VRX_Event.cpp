/* Cached occurrences, their shared record holders, and the orders and hash
** values used on cached data. */
#include "VRX_Event.h"

#include <string.h>

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"

namespace {
const char kModule[] = "VRX_Event";
}

VRX_EVENT::~VRX_EVENT()
{
  if (mRefCount > 0)
    VRX_Except::UnexpectedError(kModule, 10);
}

void VRX_EVENT::DeleteReference()
{
  if (--mRefCount < 1)
    delete this;
}

VRX_EVENTINSTANCE::~VRX_EVENTINSTANCE()
{
  if (mRefCount > 0)
    VRX_Except::UnexpectedError(kModule, 20);
}

void VRX_EVENTINSTANCE::DeleteReference()
{
  if (--mRefCount < 1)
    delete this;
}

VRX_EVENTATTEND::~VRX_EVENTATTEND()
{
  if (mRefCount > 0)
    VRX_Except::UnexpectedError(kModule, 30);
}

void VRX_EVENTATTEND::DeleteReference()
{
  if (--mRefCount < 1)
    delete this;
}

VRX_Event::~VRX_Event()
{
  if (mTotal > 0)
    VRX_Except::UnexpectedError(kModule, 50);
}

void VRX_Event::Initialize(VRX_EVENT *event, VRX_EVENTINSTANCE *instance, VRX_EVENTATTEND *attendance)
{
  mEvent = event;
  mInstance = instance;
  mAttend = attendance;
}

void VRX_Event::AddReferences(int kind)
{
  mTotal++;
  mEvent->AddReference();
  mInstance->AddReference();
  mAttend->AddReference();
  if (kind >= 0 && kind < kRefKinds)
    mCounts[kind]++;
}

void VRX_Event::DeleteReferences(int kind)
{
  // A holder may free itself here; the pointer is not used again after a
  // release that could have been its last.
  if (mEvent)
    mEvent->DeleteReference();
  if (mInstance)
    mInstance->DeleteReference();
  if (mAttend)
    mAttend->DeleteReference();
  mTotal--;
  if (kind >= 0 && kind < kRefKinds)
    mCounts[kind]--;
  if (mTotal <= 0) {
    mEvent = nullptr;
    mInstance = nullptr;
    mAttend = nullptr;
    delete this;
  }
}

void VRX_Event::Get(OVIAPI_Event *event, OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance) const
{
  if (event)
    *event = mEvent->mEvent;
  Get(instance);
  Get(attendance);
}

void VRX_Event::Get(OVIAPI_EventInstance *instance) const
{
  if (instance)
    *instance = mInstance->mInstance;
}

void VRX_Event::Get(OVIAPI_EventAttendance *attendance) const
{
  if (attendance)
    *attendance = mAttend->mAttendance;
}

U32 VRX_Event::GetPreviousStartTime() const
{
  if (!(mModCode & VRX_MOD_TIME_CHANGED))
    VRX_Except::UnexpectedError(kModule, 55);
  return mInstance->mPreviousStart;
}

U32 VRX_Event::GetPreviousDuration() const
{
  if (!(mModCode & VRX_MOD_TIME_CHANGED))
    VRX_Except::UnexpectedError(kModule, 60);
  return mInstance->mPreviousDuration;
}

U32 VRX_Event::GetPreviousEndTime() const
{
  if (!(mModCode & VRX_MOD_TIME_CHANGED))
    VRX_Except::UnexpectedError(kModule, 65);
  return mInstance->mPreviousStart + mInstance->mPreviousDuration;
}

int VRX_Event::IsOwner(const OVIAPI_xItemId *item) const
{
  return ItemIdxEqual(item, &mEvent->mEvent.xOwner) ? 1 : 0;
}

int VRX_Event::IsAttendee(const OVIAPI_xItemId *item) const
{
  return ItemIdxEqual(item, &mAttend->mAttendance.xEvInstAttId.xItemId) ? 1 : 0;
}

int VRX_Event::OwnerIsOnlyAttendee() const
{
  if (mInstance->mInstance.AttendeesCount >= 2)
    return 0;
  return IsAttendee(&mEvent->mEvent.xOwner);
}

int VRX_Event::IsUpcoming(U32 now) const
{
  const OVIAPI_Reminder &r = mAttend->mAttendance.Reminder;
  const U32 start = mInstance->mInstance.StartTime;
  if (!(r.ReminderType & 8))
    return 0;
  return now > start - r.ReminderLen && now <= start ? 1 : 0;
}

int VRX_Event::IsReminderOnAt(U32 now) const
{
  const U8 type = mAttend->mAttendance.Reminder.ReminderType;
  if (type == 0)
    return 0;
  if (type & 8)
    return 1;
  const U32 start = mInstance->mInstance.StartTime;
  // Unsigned: a time within the first day counts every start as recent.
  return now < 1440 || start >= now - 1440 ? 1 : 0;
}

int VRX_Event::IsReminderOn() const
{
  const U8 type = mAttend->mAttendance.Reminder.ReminderType;
  if (type == 0 || (type & 8))
    return IsReminderOnAt(0);
  return IsReminderOnAt(LocalToUTC(MV_GetCurrentHostLocalTime()));
}

BaseAccess *VRX_Event::GetBaPtr(VRX_SharedData &cache) const
{
  return cache.GetSession();
}

// ---- orders ----

int VRX_EventTitleCmpFct(const void *a, const void *b, U32)
{
  const VRX_Event *ea = *static_cast<VRX_Event *const *>(a);
  const VRX_Event *eb = *static_cast<VRX_Event *const *>(b);
  const OVIAPI_Event *eva;
  const OVIAPI_Event *evb;
  const OVIAPI_EventInstance *ia;
  const OVIAPI_EventInstance *ib;
  ea->GetPtr(eva);
  eb->GetPtr(evb);
  if (eva->ClassId != evb->ClassId)
    return eva->ClassId < evb->ClassId ? -1 : 1;
  ea->GetPtr(ia);
  eb->GetPtr(ib);
  const char *ta = ia->Title[0] ? ia->Title : eva->EventTitle;
  const char *tb = ib->Title[0] ? ib->Title : evb->EventTitle;
  return strcmp(ta, tb);
}

int VRX_EventTimeCmpFct(const void *a, const void *b, U32)
{
  const U32 sa = (*static_cast<VRX_Event *const *>(a))->GetStartTime();
  const U32 sb = (*static_cast<VRX_Event *const *>(b))->GetStartTime();
  return sa < sb ? -1 : sa > sb ? 1 : 0;
}

int ViewInfoCmpFct(const void *a, const void *b, U32)
{
  const VRD_ViewInfo *va = static_cast<const VRD_ViewInfo *>(a);
  const VRD_ViewInfo *vb = static_cast<const VRD_ViewInfo *>(b);
  if (va->first != vb->first)
    return va->first < vb->first ? -1 : 1;
  if (va->second != vb->second)
    return va->second < vb->second ? -1 : 1;
  return 0;
}

int AlwaysEqualCmpFct(const void *, const void *, U32)
{
  return 0;
}

int SecurityKeyCmp(const void *a, const void *b, U32)
{
  const OVIAPI_SecurityKey *ka = static_cast<const OVIAPI_SecurityKey *>(a);
  const OVIAPI_SecurityKey *kb = static_cast<const OVIAPI_SecurityKey *>(b);
  int rc = ItemIdxCmp(&ka->xGrantor, &kb->xGrantor);
  if (rc)
    return rc;
  rc = ItemIdxCmp(&ka->xGrantee, &kb->xGrantee);
  if (rc)
    return rc;
  if (ka->Type != kb->Type)
    return ka->Type < kb->Type ? -1 : 1;
  return 0;
}

namespace {
int BytesCmp(const char *a, const char *b, size_t size)
{
  return strncmp(a, b, size);
}
}

int ItemNameCmpFct(const void *a, const void *b, U32)
{
  const OVIAPI_Item *ia = static_cast<const OVIAPI_Item *>(a);
  const OVIAPI_Item *ib = static_cast<const OVIAPI_Item *>(b);
  const char *ka = ia->Type == 1 ? ia->ResourceName : ia->X400_Name.SurName;
  const char *kb = ib->Type == 1 ? ib->ResourceName : ib->X400_Name.SurName;
  const size_t ksize = sizeof(ia->X400_Name.SurName) > sizeof(ia->ResourceName) ? sizeof(ia->X400_Name.SurName)
                                                                                 : sizeof(ia->ResourceName);
  int rc = BytesCmp(ka, kb, ksize);
  if (rc)
    return rc;
  rc = BytesCmp(ia->X400_Name.GivenName, ib->X400_Name.GivenName, sizeof(ia->X400_Name.GivenName));
  if (rc)
    return rc;
  rc = BytesCmp(ia->X400_Name.Initials, ib->X400_Name.Initials, sizeof(ia->X400_Name.Initials));
  if (rc)
    return rc;
  return BytesCmp(ia->X400_Name.Generation, ib->X400_Name.Generation, sizeof(ia->X400_Name.Generation));
}

int GroupNameCmpFct(const void *a, const void *b, U32)
{
  return strncmp(static_cast<const OVIAPI_Group *>(a)->Name, static_cast<const OVIAPI_Group *>(b)->Name, 32);
}

int EventSpanOverManyDaysLocal(U32 localStart, U32 duration)
{
  if (duration >= 1440)
    return 1;
  const U32 midnight = (localStart / 1440) * 1440 + 1440;
  return localStart + duration >= midnight ? 1 : 0;
}

int EventSpanOverManyDays(const OVIAPI_EventInstance *instance)
{
  if (instance->Duration >= 1440)
    return 1;
  return EventSpanOverManyDaysLocal(UTCToLocal(instance->StartTime), instance->Duration);
}

// ---- hash values ----

U32 GetHashKey(const OVIAPI_xEvendId &id)
{
  return id.EventId;
}

U32 GetHashKey(const OVIAPI_xInstanceId &id)
{
  return GetHashKey(id.xEventId) + ((U32)id.InstId << 16);
}

U32 GetHashKey(const OVIAPI_xEvInstAttId &id)
{
  return GetHashKey(id.xEvInstId) + (((U32)id.xItemId.ItemId << 16) | id.xItemId.NodeId);
}

U32 GetHashKey(const OVIAPI_xTaskId &id)
{
  return id.TaskId;
}

U32 GetHashKey(const OVIAPI_xFHId &id)
{
  return id.HolderNumber;
}

U32 GetHashKey(const OVIAPI_xAddressBookId &id)
{
  return id.ABId;
}
