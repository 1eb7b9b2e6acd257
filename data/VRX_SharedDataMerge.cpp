/* The item cache: merging events, modification codes, the event
** modification list, view notices and collection. */
#include "VRX_SharedData.h"

#include <string.h>

#include <vector>

#include "VRX_DataNotifier.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "oviapi2.h"
#include "ovicmp.h"

namespace {
const char kModule[] = "VRX_SharedData";

template <class Id, class Holder>
ERRCODE DropUnheld(VRX_HashList &table)
{
  // Deleted where the walk stands: a delete by id walks its bucket from
  // the head, which made a full collection quadratic.
  std::vector<Holder *> drop;
  U32 count = 0;
  table.GetElemNum(&count);
  drop.reserve(count);   // at most every one: no growing on the way
  Id id;
  Holder *h = nullptr;
  ERRCODE rc;
  for (rc = table.GetFirst(&id, &h); rc == MV_OK; rc = table.GetNext(&id, &h))
    if (h->mRefCount <= 1) {
      if ((rc = table.DeleteCurrent()) != MV_OK)
        break;
      drop.push_back(h);
    }
  for (Holder *d : drop)
    d->DeleteReference();
  return rc == MV_LIST_EEND ? MV_OK : rc;
}
}

// ---- differences ----

U32 VRX_SharedData::EventDifference(const OVIAPI_Event &fresh, const OVIAPI_Event &cached)
{
  if (EventCmp(&fresh, &cached) == 0)
    return 0;
  U32 bits = 0x14;
  if (memcmp(fresh.EventTitle, cached.EventTitle, sizeof fresh.EventTitle))
    bits |= 0x20;
  if (fresh.hCmtAccess != cached.hCmtAccess)
    bits |= 0x40;
  if (fresh.AttachedFile.hFileAccess != cached.AttachedFile.hFileAccess)
    bits |= 0x80;
  if (fresh.ImportanceLevel != cached.ImportanceLevel)
    bits |= 0x100;
  return bits;
}

U32 VRX_SharedData::EventInstanceDifference(const OVIAPI_EventInstance &fresh, const OVIAPI_EventInstance &cached)
{
  if (EventInstanceCmp(&fresh, &cached) == 0 && fresh.AppFlags1 == cached.AppFlags1)
    return 0;
  U32 bits = 0x204;
  if (memcmp(fresh.Title, cached.Title, sizeof fresh.Title))
    bits |= 0x400;
  if (memcmp(fresh.Location, cached.Location, sizeof fresh.Location))
    bits |= 0x800;
  if (fresh.StartTime != cached.StartTime || fresh.Duration != cached.Duration)
    bits |= VRX_MOD_TIME_CHANGED;
  if (fresh.AttendeesCount != cached.AttendeesCount)
    bits |= 0x2000;
  if (fresh.AppFlags1 != cached.AppFlags1)
    bits |= 0x4000;
  return bits;
}

U32 VRX_SharedData::EventAttendDifference(const OVIAPI_EventAttendance &fresh, const OVIAPI_EventAttendance &cached)
{
  if (EventAttendFullCmp(&fresh, &cached) == 0)
    return 0;
  U32 bits = 0x8004;
  if (fresh.Reminder.ReminderType != cached.Reminder.ReminderType)
    bits |= 0x10000;
  if (fresh.Confirmed != cached.Confirmed || fresh.Attending != cached.Attending)
    bits |= 0x80000;
  return bits;
}

// ---- modification codes ----

ERRCODE VRX_SharedData::EventOpCodeUpdate(VRX_Event *ev, U32 opMode, U32 bits)
{
  U32 code = ev->GetModificationCode();
  if (code == 0 && bits != 0 && opMode <= 1) {
    OVIAPI_xEvInstAttId id;
    ev->Get(&id);
    ERRCODE rc = mEventMods.Add(GetHashKey(id), &id, &ev);
    if (rc != MV_OK)
      return Fail(1030, rc);
    ev->AddReferences(kRefCache);
  }
  if (opMode == 1) {
    code = bits;
  } else if (opMode == 0) {
    if ((code & VRX_MOD_TIME_CHANGED) && (bits & VRX_MOD_TIME_CHANGED))
      VRX_Except::UnexpectedError(kModule, 1025);
    if (!(code & 0x3))
      code |= bits;
  } else if (opMode == 2) {
    code &= ~bits;
  }
  ev->SetModificationCode(code);
  return MV_OK;
}

ERRCODE VRX_SharedData::EventOpCodeUpdate(OVIAPI_xEvendId *id, U32 opMode, U32 bits)
{
  const U32 key = GetHashKey(*id);
  std::vector<VRX_Event *> hits;
  OVIAPI_xEvInstAttId attId;
  VRX_Event *ev = nullptr;
  ERRCODE rc;
  for (rc = mOccurrences.GetFirst(key, &attId, &ev); rc == MV_OK; rc = mOccurrences.GetNext(key, &attId, &ev))
    if (EventIdxEqual(&attId.xEvInstId.xEventId, id))
      hits.push_back(ev);
  if (rc != MV_LIST_EEND && rc != MV_LIST_ENOT_FOUND)
    return Fail(1017, rc);
  for (VRX_Event *e : hits)
    if ((rc = EventOpCodeUpdate(e, opMode, bits)) != MV_OK)
      return rc;
  return MV_OK;
}

ERRCODE VRX_SharedData::EventOpCodeUpdate(OVIAPI_xInstanceId *id, U32 opMode, U32 bits)
{
  const U32 key = GetHashKey(id->xEventId);
  std::vector<VRX_Event *> hits;
  OVIAPI_xEvInstAttId attId;
  VRX_Event *ev = nullptr;
  ERRCODE rc;
  for (rc = mOccurrences.GetFirst(key, &attId, &ev); rc == MV_OK; rc = mOccurrences.GetNext(key, &attId, &ev))
    if (EvInstIdxEqual(&attId.xEvInstId, id))
      hits.push_back(ev);
  if (rc != MV_LIST_EEND && rc != MV_LIST_ENOT_FOUND)
    return Fail(1020, rc);
  for (VRX_Event *e : hits)
    if ((rc = EventOpCodeUpdate(e, opMode, bits)) != MV_OK)
      return rc;
  return MV_OK;
}

// ---- merging ----

void VRX_SharedData::IfHolidayAdjustTime(const OVIAPI_Event &event, OVIAPI_EventInstance &instance)
{
  if (event.ClassId != 1 && event.ClassId != 2)
    return;
  // to the nearest local midnight on the local clock: a change of clock may
  // lie between the start and that midnight
  const U32 local = UTCToLocal(instance.StartTime), r = local % 1440;
  if (r == 0)
    return;
  instance.StartTime = LocalToUTC(r <= 720 ? local - r : local + 1440 - r);
}

ERRCODE VRX_SharedData::AddOrUpdate(OVIAPI_Event *event, OVIAPI_EventInstance *instance,
                                    OVIAPI_EventAttendance *attendance, VRX_Event **out, U32 mode, U32 code)
{
  if (out)
    *out = nullptr;
  VRX_EVENTATTEND *holder = nullptr;
  OVIAPI_xEvInstAttId &id = attendance->xEvInstAttId;
  ERRCODE rc = mAttendances.Get(GetHashKey(id), &id, &holder);
  VRX_Event *ev = nullptr;
  if (rc == MV_OK && holder->mOwner) {
    ev = holder->mOwner;
    rc = UpdateEvent(event, instance, attendance, ev, mode);
  } else if (rc == MV_OK || rc == MV_LIST_ENOT_FOUND) {
    if (code == 1)
      return MV_OK;
    rc = AddEvent(event, instance, attendance, &ev, mode);
  } else {
    return Fail(1038, rc);
  }
  if (rc == MV_OK && out)
    *out = ev;
  return rc;
}

ERRCODE VRX_SharedData::AddEvent(OVIAPI_Event *event, OVIAPI_EventInstance *instance,
                                 OVIAPI_EventAttendance *attendance, VRX_Event **out, U32 mode)
{
  OVIAPI_EventInstance in = *instance;
  IfHolidayAdjustTime(*event, in);
  VRX_Event *ev = new VRX_Event;

  VRX_EVENT *eh = nullptr;
  ERRCODE rc = mEvents.Get(GetHashKey(event->xEventId), &event->xEventId, &eh);
  if (rc == MV_OK) {
    const U32 bits = mode != 1 ? EventDifference(*event, eh->mEvent) : 0;
    if (bits) {
      eh->mEvent = *event;
      rc = EventOpCodeUpdate(&event->xEventId, 0, bits);
    }
  } else if (rc == MV_LIST_ENOT_FOUND) {
    eh = new VRX_EVENT;
    eh->mEvent = *event;
    rc = mEvents.Add(GetHashKey(event->xEventId), &event->xEventId, &eh);
    if (rc == MV_OK)
      eh->AddReference();
    else
      delete eh;
  }
  if (rc != MV_OK) {
    delete ev;
    return Fail(1040, rc);
  }

  VRX_EVENTINSTANCE *ih = nullptr;
  rc = mInstances.Get(GetHashKey(in.xEvInstId), &in.xEvInstId, &ih);
  if (rc == MV_OK) {
    const U32 bits = mode != 1 ? EventInstanceDifference(in, ih->mInstance) : 0;
    if (bits) {
      ih->mPreviousStart = ih->mInstance.StartTime;
      ih->mPreviousDuration = ih->mInstance.Duration;
      ih->mInstance = in;
      rc = EventOpCodeUpdate(&in.xEvInstId, 0, bits);
    }
  } else if (rc == MV_LIST_ENOT_FOUND) {
    ih = new VRX_EVENTINSTANCE;
    ih->mInstance = in;
    rc = mInstances.Add(GetHashKey(in.xEvInstId), &in.xEvInstId, &ih);
    if (rc == MV_OK)
      ih->AddReference();
    else
      delete ih;
  }
  if (rc != MV_OK) {
    delete ev;
    return Fail(1040, rc);
  }

  // A stale attendance holder without an occurrence is replaced.
  const OVIAPI_xEvInstAttId &attId = attendance->xEvInstAttId;
  VRX_EVENTATTEND *old = nullptr;
  if (mAttendances.Get(GetHashKey(attId), &attId, &old) == MV_OK) {
    mAttendances.Delete(GetHashKey(attId), &attId, &old);
    old->DeleteReference();
  }
  VRX_EVENTATTEND *ah = new VRX_EVENTATTEND;
  ah->mAttendance = *attendance;
  ah->mOwner = ev;
  rc = mAttendances.Add(GetHashKey(attId), &attId, &ah);
  if (rc != MV_OK) {
    delete ah;
    delete ev;
    return Fail(1040, rc);
  }
  ah->AddReference();

  ev->Initialize(eh, ih, ah);
  ev->SetModificationCode(0x1);
  rc = mOccurrences.Add(GetHashKey(event->xEventId), &attId, &ev);
  if (rc != MV_OK) {
    ah->mOwner = nullptr;
    delete ev;
    return Fail(1040, rc);
  }
  ev->AddReferences(kRefCache);
  rc = mEventMods.Add(GetHashKey(attId), &attId, &ev);
  if (rc != MV_OK)
    return Fail(1040, rc);
  ev->AddReferences(kRefCache);
  *out = ev;
  return MV_OK;
}

ERRCODE VRX_SharedData::UpdateEvent(OVIAPI_Event *event, OVIAPI_EventInstance *instance,
                                    OVIAPI_EventAttendance *attendance, VRX_Event *ev, U32 mode)
{
  OVIAPI_EventInstance in = *instance;
  IfHolidayAdjustTime(*event, in);
  ERRCODE rc = MV_OK;
  if (mode != 1) {
    VRX_EVENT *eh = ev->GetEventHolder();
    const U32 bits = EventDifference(*event, eh->mEvent);
    if (bits) {
      eh->mEvent = *event;
      rc = EventOpCodeUpdate(&event->xEventId, 0, bits);
    }
    if (rc == MV_OK) {
      VRX_EVENTINSTANCE *ih = ev->GetInstanceHolder();
      const U32 ibits = EventInstanceDifference(in, ih->mInstance);
      if (ibits) {
        ih->mPreviousStart = ih->mInstance.StartTime;
        ih->mPreviousDuration = ih->mInstance.Duration;
        ih->mInstance = in;
        rc = EventOpCodeUpdate(&in.xEvInstId, 0, ibits);
      }
    }
  }
  if (rc == MV_OK) {
    VRX_EVENTATTEND *ah = ev->GetAttendanceHolder();
    const U32 abits = EventAttendDifference(*attendance, ah->mAttendance);
    if (abits) {
      ah->mAttendance = *attendance;
      rc = EventOpCodeUpdate(ev, 0, abits);
    }
  }
  return rc == MV_OK ? rc : Fail(1042, rc);
}

// ---- modification list ----

U32 VRX_SharedData::FindModifications()
{
  U32 mask = 0, n = 0;
  if (mEventMods.GetElemNum(&n) == MV_OK && n)
    mask |= VRD_DATA_EVENTS;
  if (mTaskMods.GetElemNum(&n) == MV_OK && n)
    mask |= VRD_DATA_TASKS;
  if (mEntryMods.GetElemNum(&n) == MV_OK && n)
    mask |= VRD_DATA_ENTRIES;
  if (mBookMods.GetElemNum(&n) == MV_OK && n)
    mask |= VRD_DATA_BOOKS;
  return mask;
}

ERRCODE VRX_SharedData::ClearEventModifications()
{
  std::vector<VRX_Event *> list;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  ERRCODE rc;
  for (rc = mEventMods.GetFirst(&id, &ev); rc == MV_OK; rc = mEventMods.GetNext(&id, &ev))
    list.push_back(ev);
  if (rc != MV_LIST_EEND)
    return rc;
  rc = mEventMods.DeleteAll();
  if (rc != MV_OK)
    return rc;
  ERRCODE first = MV_OK;
  for (VRX_Event *e : list) {
    const U32 code = e->GetModificationCode();
    if (code & 0x2) {
      if (e->GetTotalReferences() == 2) {
        e->DeleteReferences(kRefCache);
        ERRCODE r = GarbageCollect(e);
        if (first == MV_OK)
          first = r;
      } else {
        e->DeleteReferences(kRefCache);
        VRX_Except::UnexpectedError(kModule, 4000);
      }
    } else {
      e->SetModificationCode(0);
      e->DeleteReferences(kRefCache);
    }
  }
  return first;
}

ERRCODE VRX_SharedData::FlushEventModifications()
{
  std::vector<VRX_Event *> list;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  ERRCODE rc;
  for (rc = mEventMods.GetFirst(&id, &ev); rc == MV_OK; rc = mEventMods.GetNext(&id, &ev))
    list.push_back(ev);
  if (rc != MV_LIST_EEND)
    return Fail(4020, rc);
  mEventMods.DeleteAll();
  for (VRX_Event *e : list) {
    e->SetModificationCode(0);
    e->GetInstanceHolder()->mPreviousStart = 0;
    e->GetInstanceHolder()->mPreviousDuration = 0;
    e->DeleteReferences(kRefCache);
  }
  return MV_OK;
}

ERRCODE VRX_SharedData::NextModification(unsigned long *code, VRX_Event **out, U32 enumMode, int first)
{
  *out = nullptr;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  if (first && enumMode == 1)
    MV_ListDeleteAll(mSeenInstances);
  for (ERRCODE rc = first ? mEventMods.GetFirst(&id, &ev) : mEventMods.GetNext(&id, &ev);;
       rc = mEventMods.GetNext(&id, &ev)) {
    if (rc != MV_OK)
      return rc == MV_LIST_EEND ? rc : Fail(1030, rc);
    if (enumMode == 1) {
      U32 seen = 0;
      MV_ListMember(mSeenInstances, &id.xEvInstId, nullptr, &seen);
      if (seen)
        continue;
      void *none = nullptr;
      MV_ListAddTo(mSeenInstances, &id.xEvInstId, &none);
    }
    *out = ev;
    if (code)
      *code = ev->GetModificationCode();
    return MV_OK;
  }
}

ERRCODE VRX_SharedData::GetFirstModification(unsigned long *code, VRX_Event **ev, U32 enumMode)
{
  return NextModification(code, ev, enumMode, 1);
}

ERRCODE VRX_SharedData::GetNextModification(unsigned long *code, VRX_Event **ev, U32 enumMode)
{
  return NextModification(code, ev, enumMode, 0);
}

// ---- notices ----

namespace {
template <class Target>
ERRCODE Notify(VRX_SharedData &cache, int &notifying, Target target, U32 collectMode, int suspended)
{
  ERRCODE rc = MV_OK;
  if (!notifying) {
    notifying = 1;
    const U32 mask = cache.FindModifications();
    if (mask) {
      if (VRX_DataNotifier *n = VRX_GetDataNotifier())
        n->NotifyModifications(target, mask);
      rc = cache.ClearModificationLists(mask);
    }
    notifying = 0;
  }
  if (collectMode == 0 && !suspended)
    rc = cache.CollectAll();
  return rc;
}
}

ERRCODE VRX_SharedData::RefreshViews(VRX_DataView *view, U32 collectMode)
{
  return Notify<VRX_DataView *>(*this, mNotifying, view, collectMode, mCollectionSuspended);
}

ERRCODE VRX_SharedData::RefreshViews(VRX_DataFrame &frame, U32 collectMode)
{
  return Notify<VRX_DataFrame &>(*this, mNotifying, frame, collectMode, mCollectionSuspended);
}

// ---- collection ----

ERRCODE VRX_SharedData::GarbageCollect(VRX_Event *ev)
{
  if (ev->GetTotalReferences() != 1)
    return MV_OK;
  OVIAPI_xEvInstAttId id;
  ev->Get(&id);
  VRX_EVENT *eh = ev->GetEventHolder();
  VRX_EVENTINSTANCE *ih = ev->GetInstanceHolder();
  VRX_EVENTATTEND *ah = ev->GetAttendanceHolder();
  ERRCODE rc = mOccurrences.Delete(GetHashKey(id.xEvInstId.xEventId), &id, &ev);
  if (rc != MV_OK)
    return Fail(2060, rc);
  ah->mOwner = nullptr;
  ev->DeleteReferences(kRefCache);
  if (ah->mRefCount == 1 && mAttendances.Delete(GetHashKey(id), &id, &ah) == MV_OK)
    ah->DeleteReference();
  if (ih->mRefCount == 1 && mInstances.Delete(GetHashKey(id.xEvInstId), &id.xEvInstId, &ih) == MV_OK)
    ih->DeleteReference();
  if (eh->mRefCount == 1 && mEvents.Delete(GetHashKey(id.xEvInstId.xEventId), &id.xEvInstId.xEventId, &eh) == MV_OK)
    eh->DeleteReference();
  return MV_OK;
}

ERRCODE VRX_SharedData::EventGarbageCollect()
{
  if (mCollectionSuspended)
    return MV_OK;
  // Deleted where the walk stands (see DropUnheld); let go once the walk is over.
  std::vector<VRX_Event *> drop;
  U32 count = 0;
  mOccurrences.GetElemNum(&count);
  drop.reserve(count);
  OVIAPI_xEvInstAttId attId;
  VRX_Event *ev = nullptr;
  ERRCODE rc;
  for (rc = mOccurrences.GetFirst(&attId, &ev); rc == MV_OK; rc = mOccurrences.GetNext(&attId, &ev))
    if (ev->GetTotalReferences() <= 1) {
      if ((rc = mOccurrences.DeleteCurrent()) != MV_OK)
        break;
      drop.push_back(ev);
    }
  for (VRX_Event *d : drop) {
    d->GetAttendanceHolder()->mOwner = nullptr;
    d->DeleteReferences(kRefCache);
  }
  if (rc != MV_LIST_EEND)
    return Fail(2051, rc);
  rc = DropUnheld<OVIAPI_xEvInstAttId, VRX_EVENTATTEND>(mAttendances);
  if (rc == MV_OK)
    rc = DropUnheld<OVIAPI_xInstanceId, VRX_EVENTINSTANCE>(mInstances);
  if (rc == MV_OK)
    rc = DropUnheld<OVIAPI_xEvendId, VRX_EVENT>(mEvents);
  return rc == MV_OK ? rc : Fail(2051, rc);
}
