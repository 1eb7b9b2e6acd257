/* The item cache: the in-tray, reminder, owner, instance and attendee
** downloads of events, and the map forms of the day download. */
#include "VRX_SharedData.h"

#include <string.h>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_IdMaps.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_PageIndex.h"
#include "VRX_SharedDataPages.h"
#include "apievent.h"
#include "apiinst.h"
#include "ovicmp.h"

using namespace vrx_pages;

namespace {
const ERRCODE kNoEvent = 78362;
const ERRCODE kNoInstance = 78363;
const ERRCODE kNoAttendance = 78364;
const U32 kOwnerPage = 300;

/* A list of one item; null after a failure. */
HLIST OneItem(const OVIAPI_xItemId &item, ERRCODE &rc)
{
  HLIST list = nullptr;
  rc = ItemListCreate(&list);
  if (rc != MV_OK)
    return nullptr;
  OVIAPI_Item record;
  memset(&record, 0, sizeof record);
  record.ItemKey = item;
  if ((rc = MV_ListAddLast(list, &item, &record)) != MV_OK)
    MV_ListDestroy(&list);
  return list;
}
}

// ---- selections of the attendance download ----

ERRCODE VRX_SharedData::DownloadOne(const OVIAPI_xItemId *item, U32 from, U32 to, U32 reminderTo, U32 include,
                                    U32 exclude, HLIST *result)
{
  ERRCODE rc;
  PageList items;
  items.list = OneItem(*item, rc);
  if (rc != MV_OK)
    return Fail(1000, rc);
  return Download(items.list, from, to, 0, reminderTo, 0, include, exclude, result);
}

ERRCODE VRX_SharedData::Download(const OVIAPI_xItemId &item, U16 firstDay, U16 lastDay, VRX_XEventMap &result,
                                 U32 flags)
{
  HLIST list = nullptr;
  const ERRCODE rc = Download(&item, firstDay, lastDay, &list, flags);
  if (list)
    result.SetList(list, 1);
  return rc;
}

ERRCODE VRX_SharedData::Download(const VRX_XItemMap &items, U16 firstDay, U16 lastDay, VRX_XEventMap &result,
                                 U32 flags)
{
  HLIST list = nullptr;
  const ERRCODE rc = Download(items.DoGetList(), firstDay, lastDay, &list, flags);
  if (list)
    result.SetList(list, 1);
  return rc;
}

ERRCODE VRX_SharedData::DownloadUpcomingEvents(HLIST items, U16 day, HLIST *result)
{
  const U32 reminderTo = LocalToUTC(LocalDayIdToLocalTime(day)) - 1;
  return Download(items, 0, 0, 0, reminderTo, 0, 0x400020, 0, result);
}

ERRCODE VRX_SharedData::DownloadNewEvents(const OVIAPI_xItemId *item, U32 from, U32 to, HLIST *result)
{
  return DownloadOne(item, from, to, 0, 2, 4, result);
}

ERRCODE VRX_SharedData::DownloadAcceptedEvents(const OVIAPI_xItemId *item, U32 from, U32 to, HLIST *result)
{
  return DownloadOne(item, from, to, 0, 8, 128, result);
}

ERRCODE VRX_SharedData::DownloadRefusedEvents(const OVIAPI_xItemId *item, U32 from, U32 to, HLIST *result)
{
  return DownloadOne(item, from, to, 0, 16, 128, result);
}

ERRCODE VRX_SharedData::DownloadEventsWithReminderOn(const OVIAPI_xItemId *item, U32 time, U32 lead,
                                                     HLIST *result)
{
  const U32 from = lead == 0 ? 0 : (lead > time ? 0 : time - lead);
  return DownloadOne(item, from, 0, time, 32, 0x400000, result);
}

// ---- owners' events ----

ERRCODE VRX_SharedData::MergePageB(HLIST events, HLIST instances, HLIST result, const OVIAPI_xItemId *owner,
                                   U32 from, U32 to)
{
  if (to == 0)
    to = kTimeMax;
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance in;
  ERRCODE rc;
  PageIndex eventsById(events);
  for (rc = MV_ListGetFirst(instances, &id, &in); rc == MV_OK; rc = MV_ListGetNext(instances, &id, &in)) {
    if (in.StartTime > to || in.StartTime + in.Duration < from)
      continue;
    OVIAPI_Event ev;
    ERRCODE r = eventsById.Get(&id.xEventId, &ev);
    if (r != MV_OK)
      return Fail(1037, r);
    OVIAPI_EventAttendance at;
    memset(&at, 0, sizeof at);
    r = kNoAttendance;
    if (owner) {
      OVIAPI_xEvInstAttId attId;
      attId.xEvInstId = id;
      attId.xItemId = *owner;
      r = EvInstAttGetById(mSession, &attId, nullptr, nullptr, &at);
      if (r != MV_OK && r != kNoAttendance)
        return Fail(1037, r);
    }
    if (r != MV_OK) {
      memset(&at, 0, sizeof at);
      at.xEvInstAttId.xEvInstId = id;   // no attendee
    }
    VRX_Event *cached = nullptr;
    if ((r = AddOrUpdate(&ev, &in, &at, &cached, 0, 0)) != MV_OK)
      return r;
    if (cached && (r = MV_ListAddLast(result, &at.xEvInstAttId, &cached)) != MV_OK)
      return Fail(1037, r);
  }
  return rc == MV_LIST_EEND ? MV_OK : Fail(1037, rc);
}

ERRCODE VRX_SharedData::DownloadOwnedEvents(const OVIAPI_xItemId *owner, U32 from, U32 to, U32 include,
                                            U32 exclude, HLIST *result)
{
  ERRCODE rc = CreateEventResult(result);
  if (rc != MV_OK)
    return Fail(1015, rc);
  SetHolder set(mSession);
  U32 count = 0;
  if (ServerAtLeast253()) {
    rc = EvInstSelectForOwner(mSession, 0, include, exclude, owner, from, to, nullptr, 0, &set.id, &count, nullptr,
                              nullptr);
    if (rc != MV_OK)
      return Fail(1011, rc);
    U32 page = kOwnerPage;
    for (U32 step = 1;;) {
      PageList ev, in;
      U32 minimum = 0;
      U8 end = 0;
      rc = EvInstEnum(mSession, step, 0, set.id, page, &ev.list, &in.list, nullptr, &minimum, &end);
      if (rc == kPageTooSmall) {
        page *= 2;
        continue;
      }
      if (rc != MV_OK)
        return Fail(1015, rc);
      if (in.list && (rc = MergePageB(ev.list, in.list, *result, owner, from, to)) != MV_OK)
        return Fail(1012, rc);
      if (end)
        return MV_OK;
      step = 2;
    }
  }
  rc = EventSelectForOwner(mSession, 0, include, exclude, owner, &set.id, &count);
  if (rc != MV_OK)
    return Fail(1013, rc);
  PageList ev, in;
  U8 end = 0;
  rc = EventEnum(mSession, 1, 0, set.id, 0xFFFFFFFFu, &ev.list, nullptr, nullptr, &end);
  if (rc == MV_OK)
    rc = EventEnum(mSession, 1, 0, set.id, 0xFFFFFFFFu, nullptr, &in.list, nullptr, &end);
  if (rc != MV_OK)
    return Fail(1015, rc);
  if (in.list && (rc = MergePageB(ev.list, in.list, *result, owner, from, to)) != MV_OK)
    return Fail(1014, rc);
  return MV_OK;
}

ERRCODE VRX_SharedData::DownloadSentOutEvents(const OVIAPI_xItemId *item, U32 from, U32 to, HLIST *result)
{
  return DownloadOwnedEvents(item, from, to, 0, 67, result);
}

// ---- instances and attendees of one event ----

ERRCODE VRX_SharedData::DownloadInstances(const OVIAPI_xEvendId *event, OVIAPI_xItemId *item, HLIST *result)
{
  ERRCODE rc = CreateEventResult(result);
  if (rc != MV_OK)
    return Fail(710, rc);
  OVIAPI_Event ev;
  PageList instances;
  rc = LorR_EventGetById(mSession, event, &ev, &instances.list, nullptr);
  if (rc == kNoEvent)
    return rc;
  if (rc != MV_OK)
    return Fail(710, rc);
  if (!item || !instances.list)
    return MV_OK;   // nothing to merge without an attendee

  PageList events, attendances;
  if ((rc = EventListCreate(&events.list)) != MV_OK || (rc = EventAttendListCreate(&attendances.list)) != MV_OK ||
      (rc = MV_ListAddLast(events.list, &ev.xEventId, &ev)) != MV_OK)
    return Fail(710, rc);
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance in;
  for (rc = MV_ListGetFirst(instances.list, &id, &in); rc == MV_OK; rc = MV_ListGetNext(instances.list, &id, &in)) {
    OVIAPI_xEvInstAttId attId;
    attId.xEvInstId = id;
    attId.xItemId = *item;
    OVIAPI_EventAttendance at;
    ERRCODE r = LorR_EvInstAttGetById(mSession, &attId, nullptr, nullptr, &at);
    if (r == kNoAttendance)
      continue;   // the item does not attend this one
    if (r == MV_OK)
      r = MV_ListAddLast(attendances.list, &at.xEvInstAttId, &at);
    if (r != MV_OK)
      return Fail(705, r);
  }
  if (rc != MV_LIST_EEND)
    return Fail(705, rc);
  return MergePageA(events.list, instances.list, attendances.list, *result, 0, 0);
}

ERRCODE VRX_SharedData::DownloadOwnedInstances(const OVIAPI_xEvendId *event, OVIAPI_xItemId *owner, HLIST *result)
{
  ERRCODE rc = CreateEventResult(result);
  if (rc != MV_OK)
    return Fail(720, rc);
  OVIAPI_Event ev;
  PageList events, instances;
  rc = EventGetById(mSession, event, &ev, &instances.list, nullptr);
  if (rc == kNoEvent)
    return rc;
  if (rc == MV_OK)
    rc = EventListCreate(&events.list);
  if (rc == MV_OK)
    rc = MV_ListAddLast(events.list, &ev.xEventId, &ev);
  if (rc != MV_OK)
    return Fail(720, rc);
  return instances.list ? MergePageB(events.list, instances.list, *result, owner, 0, 0) : MV_OK;
}

/* The instance, and its attendances when asked, as page lists. */
ERRCODE VRX_SharedData::ReadInstance(const OVIAPI_xInstanceId *instance, HLIST *events, HLIST *instances,
                                     HLIST *attendances)
{
  OVIAPI_Event ev;
  OVIAPI_EventInstance in;
  ERRCODE rc = LorR_EvInstGetById(mSession, instance, &ev, &in, attendances);
  if (rc != MV_OK)
    return rc;
  if ((rc = EventListCreate(events)) == MV_OK && (rc = MV_ListAddLast(*events, &ev.xEventId, &ev)) == MV_OK &&
      (rc = EventInstanceListCreate(instances)) == MV_OK)
    rc = MV_ListAddLast(*instances, &in.xEvInstId, &in);
  return rc;
}

ERRCODE VRX_SharedData::DownloadAttendees(const OVIAPI_xInstanceId *instance, HLIST *result)
{
  ERRCODE rc = CreateEventResult(result);
  if (rc != MV_OK)
    return Fail(700, rc);
  PageList events, instances, attendances;
  rc = ReadInstance(instance, &events.list, &instances.list, &attendances.list);
  if (rc == kNoInstance)
    return rc;
  if (rc != MV_OK)
    return Fail(700, rc);
  if (!attendances.list)
    return MV_OK;
  return MergePageA(events.list, instances.list, attendances.list, *result, 0, 0);
}

ERRCODE VRX_SharedData::DownloadOwnedAttendee(const OVIAPI_xInstanceId *instance, OVIAPI_xItemId *owner,
                                              VRX_Event **out)
{
  *out = nullptr;
  PageList events, instances, own;
  ERRCODE rc = ReadInstance(instance, &events.list, &instances.list, nullptr);
  if (rc == kNoInstance)
    return rc;
  if (rc == MV_OK)
    rc = CreateEventResult(&own.list);
  if (rc != MV_OK)
    return Fail(730, rc);
  if ((rc = MergePageB(events.list, instances.list, own.list, owner, 0, 0)) != MV_OK)
    return rc;
  OVIAPI_xEvInstAttId id;
  if (MV_ListGetFirst(own.list, &id, out) != MV_OK)
    *out = nullptr;
  return MV_OK;
}
