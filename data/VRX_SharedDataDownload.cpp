/* The item cache: downloads of attendances into the cache. */
#include "VRX_SharedData.h"

#include <string.h>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_Error.h"
#include "VRX_IdMaps.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_PageIndex.h"
#include "VRX_SharedDataHooks.h"
#include "apiremote.h"
#include "VRX_SharedDataPages.h"
#include "apiselect.h"
#include "oviapi2.h"
#include "ovicmp.h"

using namespace vrx_pages;

namespace {
const U32 kPage = 75;

U32 Clamp(U32 t)
{
  if (t == 0)
    return 0;
  return t < kTimeMin ? kTimeMin : t > kTimeMax ? kTimeMax : t;
}
}

ERRCODE VRX_SharedData::CreateEventResult(HLIST *result)
{
  if (*result)
    return MV_OK;
  return MV_ListCreate(result, sizeof(OVIAPI_xEvInstAttId), sizeof(VRX_Event *), 8, EvInstAttIdxCmp, nullptr);
}

void VRX_SharedData::PrefetchMerge(const OVIAPI_xEvInstAttId &id) const
{
  const U32 byAttendance = GetHashKey(id), byEvent = GetHashKey(id.xEvInstId.xEventId);
  mAttendances.Prefetch(byAttendance, &id);
  mEvents.Prefetch(byEvent, &id.xEvInstId.xEventId);
  mInstances.Prefetch(GetHashKey(id.xEvInstId), &id.xEvInstId);
  mOccurrences.Prefetch(byEvent, &id);
  mEventMods.Prefetch(byAttendance, &id);
}

void VRX_SharedData::ReserveOccurrences(U32 count)
{
  const U32 kMost = 1u << 20;   // a count beyond is left to the tables' own growth
  const U32 n = count < kMost ? count : kMost;
  for (VRX_HashList *table : {&mAttendances, &mOccurrences, &mEvents, &mInstances, &mEventMods})
    table->Reserve(n);
}

ERRCODE VRX_SharedData::MergePageA(HLIST events, HLIST instances, HLIST attendances, HLIST result, U32 include,
                                   U32 exclude)
{
  OVIAPI_xEvInstAttId id, nextId;
  OVIAPI_EventAttendance at, nextAt;
  ERRCODE rc;
  PageIndex eventsById(events), instancesById(instances);
  // the walk reads one attendance ahead, whose cells are asked for meanwhile
  ERRCODE walk = MV_ListGetFirst(attendances, &nextId, &nextAt);
  if (walk == MV_OK)
    PrefetchMerge(nextId);
  while (walk == MV_OK) {
    id = nextId;
    at = nextAt;
    walk = MV_ListGetNext(attendances, &nextId, &nextAt);
    if (walk == MV_OK)
      PrefetchMerge(nextId);
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    rc = eventsById.Get(&id.xEvInstId.xEventId, &ev);
    if (rc == MV_OK)
      rc = instancesById.Get(&id.xEvInstId, &in);
    if (rc != MV_OK)
      return Fail(1035, rc);
    if (EventSpanOverManyDays(&in)) {
      U32 present = 0;
      MV_ListMember(result, &id, nullptr, &present);
      if (present)
        continue;   // merged from an earlier page
    }
    // The local store, like an older server, treats 0x400000 as one more
    // bit of the masks; the popup-reminder condition is applied here.
    if (!mDb.IsOnline() || !ServerAtLeast253()) {
      const int due = (at.Reminder.ReminderType & 8) != 0;
      if ((include & 0x400000) && !due)
        continue;
      if (!(include & 0x400000) && (exclude & 0x400000) && due)
        continue;
    }
    VRX_Event *cached = nullptr;
    rc = AddOrUpdate(&ev, &in, &at, &cached, 0, 0);
    if (rc != MV_OK)
      return rc;
    if (cached && (rc = MV_ListAddLast(result, &id, &cached)) != MV_OK)
      return Fail(1035, rc);
  }
  return walk == MV_LIST_EEND ? MV_OK : Fail(1035, walk);
}

ERRCODE VRX_SharedData::Download(HLIST items, U32 from, U32 to, U32 reminderFrom, U32 reminderTo, U32 notifyMask,
                                 U32 include, U32 exclude, HLIST *result)
{
  mDb.BeginBusy();
  struct End {
    VRX_Database &d;
    ~End() { d.EndBusy(); }
  } end{mDb};
  from = Clamp(from);
  to = Clamp(to);
  ERRCODE rc = CreateEventResult(result);
  if (rc != MV_OK)
    return Fail(1000, rc);

  PageList local;
  rc = ItemListCreate(&local.list);
  if (rc != MV_OK)
    return Fail(1000, rc);
  OVIAPI_xItemId item;
  OVIAPI_Item record;
  U32 remote = 0;
  for (rc = MV_ListGetFirst(items, &item, &record); rc == MV_OK; rc = MV_ListGetNext(items, &item, &record)) {
    if (IsLocalLookup(mSession, item.NodeId)) {
      if ((rc = MV_ListAddLast(local.list, &item, &record)) != MV_OK)
        return Fail(1000, rc);
    } else {
      remote++;
    }
  }
  if (rc != MV_LIST_EEND)
    return Fail(1000, rc);

  U32 n = 0;
  MV_ListGetElemNum(local.list, &n);
  if (n) {
    SetHolder set(mSession);
    U32 count = 0;
    rc = AttendSelectByReminders(mSession, 0, notifyMask, include, exclude, from, to, reminderFrom, reminderTo,
                                 local.list, &set.id, &count);
    if (rc != MV_OK)
      return Fail(1000, rc);
    ReserveOccurrences(count);
    U32 page = kPage;
    for (U32 step = 1;;) {
      PageList ev, in, at;
      U8 last = 0;
      rc = AttendEnum(mSession, step, 0, set.id, page, &ev.list, &in.list, &at.list, &last);
      if (rc == kPageTooSmall) {
        page *= 2;
        continue;
      }
      if (rc != MV_OK)
        return Fail(1005, rc);
      if (at.list && (rc = MergePageA(ev.list, in.list, at.list, *result, include, exclude)) != MV_OK)
        return rc;
      if (last)
        break;
      step = 2;
    }
  }
  if (!remote || reminderFrom || reminderTo)
    return MV_OK;   // reminder downloads do not reach other nodes
  return DownloadRemote(items, from, to, notifyMask, include, exclude, *result);
}

ERRCODE VRX_SharedData::DownloadRemote(HLIST items, U32 from, U32 to, U32 notifyMask, U32 include, U32 exclude,
                                       HLIST result)
{
  VRX_XItemSet unreachable;
  ERRCODE lastRemote = MV_OK;
  OVIAPI_xItemId item;
  OVIAPI_Item record;
  ERRCODE walk;
  for (walk = MV_ListGetFirst(items, &item, &record); walk == MV_OK; walk = MV_ListGetNext(items, &item, &record)) {
    if (IsLocalLookup(mSession, item.NodeId))
      continue;
    PageList own;
    ERRCODE rc = CreateEventResult(&own.list);
    if (rc != MV_OK)
      return Fail(1000, rc);
    rc = DownloadRemoteItem(item, from, to, notifyMask, include, exclude, own.list);
    if (rc == MV_OK) {
      OVIAPI_xEvInstAttId id;
      VRX_Event *ev = nullptr;
      for (rc = MV_ListGetFirst(own.list, &id, &ev); rc == MV_OK; rc = MV_ListGetNext(own.list, &id, &ev)) {
        U32 present = 0;
        MV_ListMember(result, &id, nullptr, &present);
        if (!present && (rc = MV_ListAddLast(result, &id, &ev)) != MV_OK)
          break;
      }
      if (rc != MV_LIST_EEND)
        return Fail(1000, rc);
      continue;
    }
    if (!VRX_Error::IsRemoteServiceError(rc))
      return rc;   // shown where it failed
    unreachable.Add(item);
    lastRemote = rc;
  }
  if (walk != MV_LIST_EEND)
    return Fail(1000, walk);
  if (lastRemote != MV_OK) {
    if (VRX_UsersListHook *hook = VRX_GetUsersListHook())
      hook->CCL_Display(mDb, unreachable, 0, 22838);   // "Cannot access Agenda(s) of:"
  }
  return lastRemote;
}

/* One agenda of another node, through the remote-node calls. A failure the
** caller counts as the node's is returned without an alert. */
ERRCODE VRX_SharedData::DownloadRemoteItem(const OVIAPI_xItemId &item, U32 from, U32 to, U32 notifyMask,
                                           U32 include, U32 exclude, HLIST result)
{
  U32 count = 0;
  ERRCODE rc = R_AttendSelectByXItemId(mSession, 0, include, exclude, notifyMask, &item, from, to, &count);
  if (rc != MV_OK)
    return VRX_Error::IsRemoteServiceError(rc) ? rc : Fail(1000, rc);
  U32 page = ServerAtLeast253() ? kPage : 3 * kPage;
  for (U32 step = 1;;) {
    PageList ev, in, at;
    U8 last = 0;
    rc = RNC_AttendEnum(mSession, step, 0, page, &ev.list, &in.list, &at.list, &last);
    if (rc == kPageTooSmall) {
      page *= 2;
      continue;
    }
    if (rc != MV_OK)
      break;
    if (at.list && (rc = MergePageA(ev.list, in.list, at.list, result, include, exclude)) != MV_OK)
      break;
    if (last)
      break;
    step = 2;
  }
  // Ends the enumeration on the remote node whatever happened.
  const ERRCODE end = RNC_AttendEnum(mSession, 3, 0, page, nullptr, nullptr, nullptr, nullptr);
  if (rc == MV_OK)
    rc = end;
  if (rc != MV_OK && !VRX_Error::IsRemoteServiceError(rc))
    return Fail(1005, rc);
  return rc;
}

ERRCODE VRX_SharedData::Download(HLIST items, U16 firstDay, U16 lastDay, HLIST *result, U32 flags)
{
  U32 from = 0, to = 0;
  DayRange(firstDay, lastDay, from, to);
  const U32 exclude = (flags & 2) ? 16 : 0;
  ERRCODE rc = Download(items, from, to, 0, 0, 0, 0, exclude, result);
  if (rc == MV_OK && (flags & 1))
    rc = Download(items, to + 1, 0, 0, to + 1, 0, 0x400020, exclude, result);
  return rc;
}

ERRCODE VRX_SharedData::Download(const OVIAPI_xItemId *item, U16 firstDay, U16 lastDay, HLIST *result, U32 flags)
{
  PageList items;
  ERRCODE rc = ItemListCreate(&items.list);
  OVIAPI_Item record;
  memset(&record, 0, sizeof record);
  record.ItemKey = *item;
  if (rc == MV_OK)
    rc = MV_ListAddLast(items.list, item, &record);
  if (rc != MV_OK)
    return Fail(1000, rc);
  return Download(items.list, firstDay, lastDay, result, flags);
}
