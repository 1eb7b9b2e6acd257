/* The agenda lists: loading, filing, sorting and the side-by-side layout. */
#include "VRX_AgendaList.h"

#include <string.h>

#include <algorithm>

#include "PR_AgendaRules.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_PrintHooks.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "morvane/list.h"
#include "ovicmp.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_AgendaList";
const U32 kDayMinutes = 1440;

/* The item list the cache's downloads take: ids with an item record each. */
ERRCODE MakeItemList(const std::vector<OVIAPI_xItemId> &users, HLIST *list)
{
  ERRCODE rc = ItemListCreate(list);
  for (size_t i = 0; rc == 0 && i < users.size(); i++) {
    OVIAPI_Item record;
    memset(&record, 0, sizeof record);
    record.ItemKey = users[i];
    rc = MV_ListAddLast(*list, &users[i], &record);
  }
  return rc;
}

template <class List>
List *FindDay(const std::vector<List *> &days, U16 day)
{
  for (List *d : days)
    if (d->GetDayId() == day)
      return d;
  return nullptr;
}

/* Loads day d into a list of days: a fresh day, or the old one emptied;
** one more reference either way. */
template <class List, class Empty>
ERRCODE LoadDay(std::vector<List *> &days, U16 d, Empty empty)
{
  List *day = FindDay(days, d);
  if (!day) {
    day = new List();
    ERRCODE rc = day->Initialize(d);
    if (rc != 0) {
      day->AddReference();
      day->DeleteReference();
      return rc;
    }
    days.push_back(day);
  } else {
    ERRCODE rc = empty(day);
    if (rc != 0)
      return rc;
  }
  day->AddReference();
  return 0;
}

template <class List>
ERRCODE UnloadDay(std::vector<List *> &days, U16 d)
{
  List *day = FindDay(days, d);
  if (!day)
    return kAgendaNotFound;
  if (day->DeleteReference())
    days.erase(std::find(days.begin(), days.end(), day));
  return 0;
}

}  // namespace

// ---- one day of events ----

VRX_OneDayEventList::~VRX_OneDayEventList()
{
  DeleteAllEvents();
}

ERRCODE VRX_OneDayEventList::Initialize(U16 day)
{
  mDay = day;
  return mPlacement.Initialize();
}

ERRCODE VRX_OneDayEventList::Add(VRX_Event *event)
{
  Entry e;
  event->Get(&e.id);
  e.event = event;
  mEvents.insert(mEvents.begin(), e);
  event->AddReferences(kRefOneDayList);
  mModified = 1;
  return 0;
}

ERRCODE VRX_OneDayEventList::Delete(const OVIAPI_xEvInstAttId *id)
{
  for (size_t i = 0; i < mEvents.size(); i++) {
    if (EvInstAttIdxCmp(&mEvents[i].id, id) == 0) {
      VRX_Event *event = mEvents[i].event;
      mEvents.erase(mEvents.begin() + i);
      mPlacement.DeleteAll();   // its boxes point at the events
      mModified = 1;
      event->DeleteReferences(kRefOneDayList);
      return 0;
    }
  }
  return 0;
}

ERRCODE VRX_OneDayEventList::Delete(VRX_Event *event)
{
  OVIAPI_xEvInstAttId id;
  event->Get(&id);
  return Delete(&id);
}

ERRCODE VRX_OneDayEventList::DeleteAllEvents()
{
  mPlacement.DeleteAll();
  std::vector<Entry> events;
  events.swap(mEvents);   // gather first, then drop the references
  for (Entry &e : events)
    e.event->DeleteReferences(kRefOneDayList);
  mWalk = 0;
  return 0;
}

ERRCODE VRX_OneDayEventList::Get(const OVIAPI_xEvInstAttId *id, VRX_Event **event)
{
  for (Entry &e : mEvents)
    if (EvInstAttIdxCmp(&e.id, id) == 0) {
      *event = e.event;
      return 0;
    }
  *event = nullptr;
  return kAgendaNotFound;
}

ERRCODE VRX_OneDayEventList::GetFirst(VRX_Event **event)
{
  mWalk = 0;
  return GetNext(event);
}

ERRCODE VRX_OneDayEventList::GetNext(VRX_Event **event)
{
  if (mWalk >= mEvents.size())
    return kAgendaEndOfList;
  *event = mEvents[mWalk++].event;
  return 0;
}

ERRCODE VRX_OneDayEventList::GetFirst(VRX_Event **event, U32 *left, U32 *right)
{
  mPlacement.DeleteAll();
  const U32 dayStart = (static_cast<U32>(mDay) - 1) * kDayMinutes;
  ERRCODE rc = 0;
  for (size_t i = 0; rc == 0 && i < mEvents.size(); i++) {
    VRX_Event *ev = mEvents[i].event;
    U32 boxStart, boxEnd;
    if (PR_DayBox(UTCToLocal(ev->GetStartTime()), ev->GetDuration(), dayStart, boxStart, boxEnd))
      rc = mPlacement.AddRect(boxStart, boxEnd, ev);
  }
  if (rc == 0) {
    VRX_PlacementRect area;
    area.mLeft = 0;
    area.mRight = 1000;
    area.mStart = 0;
    area.mEnd = 0xFFFFFFFFu;
    rc = mPlacement.CalculatePlacement(area);
  }
  VRX_PlacementRect box;
  if (rc == 0)
    rc = mPlacement.GetFirst(box);
  if (rc == 0) {
    *event = static_cast<VRX_Event *>(box.mOwner);
    *left = box.mLeft;
    *right = box.mRight;
  }
  return rc;
}

ERRCODE VRX_OneDayEventList::GetNext(VRX_Event **event, U32 *left, U32 *right)
{
  VRX_PlacementRect box;
  ERRCODE rc = mPlacement.GetNext(box);
  if (rc == 0) {
    *event = static_cast<VRX_Event *>(box.mOwner);
    *left = box.mLeft;
    *right = box.mRight;
  }
  return rc;
}

ERRCODE VRX_OneDayEventList::IsEmpty(int *empty) const
{
  *empty = mEvents.empty() ? 1 : 0;
  return 0;
}

ERRCODE VRX_OneDayEventList::Sort()
{
  std::stable_sort(mEvents.begin(), mEvents.end(), [](const Entry &a, const Entry &b) {
    return VRX_EventTimeCmpFct(&a.event, &b.event, sizeof(VRX_Event *)) < 0;
  });
  return 0;
}

ERRCODE VRX_OneDayEventList::SortByTitle()
{
  std::stable_sort(mEvents.begin(), mEvents.end(), [](const Entry &a, const Entry &b) {
    return VRX_EventTitleCmpFct(&a.event, &b.event, sizeof(VRX_Event *)) < 0;
  });
  return 0;
}

int VRX_OneDayEventList::DeleteReference()
{
  if (mRefCount > 0)
    mRefCount--;
  if (mRefCount == 0) {
    delete this;
    return 1;
  }
  return 0;
}

// ---- one day of tasks ----

VRX_OneDayTaskList::~VRX_OneDayTaskList()
{
  DeleteAllTasks();
}

ERRCODE VRX_OneDayTaskList::Initialize(U16 day)
{
  mDay = day;
  return 0;
}

ERRCODE VRX_OneDayTaskList::Add(VRX_Task *task)
{
  Entry e;
  task->Get(&e.id);
  for (const Entry &have : mTasks)
    if (TaskIdxEqual(&have.id, &e.id))
      return 0;
  e.task = task;
  mTasks.insert(mTasks.begin(), e);
  task->AddReference();
  mModified = 1;
  return 0;
}

ERRCODE VRX_OneDayTaskList::DeleteAllTasks()
{
  std::vector<Entry> tasks;
  tasks.swap(mTasks);
  for (Entry &e : tasks)
    e.task->DeleteReference();
  mWalk = 0;
  return 0;
}

ERRCODE VRX_OneDayTaskList::Get(const OVIAPI_xTaskId *id, VRX_Task **task)
{
  for (Entry &e : mTasks)
    if (TaskIdxEqual(&e.id, id)) {
      *task = e.task;
      return 0;
    }
  *task = nullptr;
  return kAgendaNotFound;
}

ERRCODE VRX_OneDayTaskList::GetFirst(VRX_Task **task)
{
  mWalk = 0;
  return GetNext(task);
}

ERRCODE VRX_OneDayTaskList::GetNext(VRX_Task **task)
{
  if (mWalk >= mTasks.size())
    return kAgendaEndOfList;
  *task = mTasks[mWalk++].task;
  return 0;
}

ERRCODE VRX_OneDayTaskList::IsEmpty(int *empty) const
{
  *empty = mTasks.empty() ? 1 : 0;
  return 0;
}

ERRCODE VRX_OneDayTaskList::Sort()
{
  std::stable_sort(mTasks.begin(), mTasks.end(), [](const Entry &a, const Entry &b) {
    return VRX_TaskCmpFct(&a.task, &b.task, sizeof(VRX_Task *)) < 0;
  });
  return 0;
}

int VRX_OneDayTaskList::DeleteReference()
{
  if (mRefCount > 0)
    mRefCount--;
  if (mRefCount == 0) {
    delete this;
    return 1;
  }
  return 0;
}

// ---- one user ----

VRX_Agenda::~VRX_Agenda()
{
  for (VRX_OneDayEventList *d : mEventDays)
    delete d;
  for (VRX_OneDayEventList *d : mDayEventDays)
    delete d;
  for (VRX_OneDayTaskList *d : mTaskDays)
    delete d;
}

ERRCODE VRX_Agenda::Initialize(const OVIAPI_xItemId *owner, VRX_Database &db)
{
  mOwnerId = *owner;
  VRX_PrintHooks::Get().FormatItemNameForPrintout(*owner, db, mOwnerName);
  return 0;
}

ERRCODE VRX_Agenda::GetFirstDay(VRX_OneDayEventList **events, VRX_OneDayEventList **dayEvents,
                                VRX_OneDayTaskList **tasks)
{
  mEventWalk = mDayEventWalk = mTaskWalk = 0;
  return GetNextDay(events, dayEvents, tasks);
}

ERRCODE VRX_Agenda::GetNextDay(VRX_OneDayEventList **events, VRX_OneDayEventList **dayEvents,
                               VRX_OneDayTaskList **tasks)
{
  ERRCODE rc = kAgendaEndOfList;
  if (events) {
    rc = mEventWalk < mEventDays.size() ? 0 : kAgendaEndOfList;
    *events = rc == 0 ? mEventDays[mEventWalk++] : nullptr;
  }
  if (dayEvents) {
    rc = mDayEventWalk < mDayEventDays.size() ? 0 : kAgendaEndOfList;
    *dayEvents = rc == 0 ? mDayEventDays[mDayEventWalk++] : nullptr;
  }
  if (tasks) {
    rc = mTaskWalk < mTaskDays.size() ? 0 : kAgendaEndOfList;
    *tasks = rc == 0 ? mTaskDays[mTaskWalk++] : nullptr;
  }
  return rc;
}

ERRCODE VRX_Agenda::GetOneDayEventList(U16 day, VRX_OneDayEventList **list)
{
  *list = FindDay(mEventDays, day);
  return *list ? 0 : kAgendaNotFound;
}

ERRCODE VRX_Agenda::GetOneDayDayEventList(U16 day, VRX_OneDayEventList **list)
{
  *list = FindDay(mDayEventDays, day);
  return *list ? 0 : kAgendaNotFound;
}

ERRCODE VRX_Agenda::GetOneDayTaskList(U16 day, VRX_OneDayTaskList **list)
{
  *list = FindDay(mTaskDays, day);
  return *list ? 0 : kAgendaNotFound;
}

ERRCODE VRX_Agenda::GetOneDayEventList(MV_DATE *date, VRX_OneDayEventList **list)
{
  U16 day = 0;
  *list = nullptr;
  ERRCODE rc = MV_DateGetDayId(date, &day);
  return rc == 0 ? GetOneDayEventList(day, list) : rc;
}

ERRCODE VRX_Agenda::GetOneDayDayEventList(MV_DATE *date, VRX_OneDayEventList **list)
{
  U16 day = 0;
  *list = nullptr;
  ERRCODE rc = MV_DateGetDayId(date, &day);
  return rc == 0 ? GetOneDayDayEventList(day, list) : rc;
}

ERRCODE VRX_Agenda::GetOneDayTaskList(MV_DATE *date, VRX_OneDayTaskList **list)
{
  U16 day = 0;
  *list = nullptr;
  ERRCODE rc = MV_DateGetDayId(date, &day);
  return rc == 0 ? GetOneDayTaskList(day, list) : rc;
}

ERRCODE VRX_Agenda::AddEmptyDays(U32 flags, U16 first, U16 last)
{
  ERRCODE rc = 0;
  for (U32 d = first; rc == 0 && d <= last; d++) {
    const U16 day = static_cast<U16>(d);
    rc = LoadDay(mEventDays, day, [](VRX_OneDayEventList *l) { return l->DeleteAllEvents(); });
    if (rc == 0 && (flags & kAgendaLoadTasks))
      rc = LoadDay(mTaskDays, day, [](VRX_OneDayTaskList *l) { return l->DeleteAllTasks(); });
    if (rc == 0 && (flags & kAgendaLoadDayEvents))
      rc = LoadDay(mDayEventDays, day, [](VRX_OneDayEventList *l) { return l->DeleteAllEvents(); });
    if (rc != 0)
      VRX_Except::UnexpectedServiceError(kModule, 300, rc);
  }
  return rc;
}

ERRCODE VRX_Agenda::DeleteDays(U32 flags, U16 first, U16 last)
{
  ERRCODE rc = 0;
  for (U32 d = first; rc == 0 && d <= last; d++) {
    const U16 day = static_cast<U16>(d);
    rc = UnloadDay(mEventDays, day);
    if (rc == 0 && (flags & kAgendaLoadTasks))
      rc = UnloadDay(mTaskDays, day);
    if (rc == 0 && (flags & kAgendaLoadDayEvents))
      rc = UnloadDay(mDayEventDays, day);
  }
  return rc;
}

ERRCODE VRX_Agenda::AddOrUpdateEvent(VRX_Event *event)
{
  U16 first, last;
  PR_EventDays(mLocal(event->GetStartTime()), event->GetDuration(), first, last);
  ERRCODE rc = 0;
  for (VRX_OneDayEventList *d : mEventDays)
    if (rc == 0 && first <= d->GetDayId() && d->GetDayId() <= last)
      rc = d->Add(event);
  return rc;
}

ERRCODE VRX_Agenda::AddOrUpdateDayEvent(VRX_Event *event)
{
  U16 first, last;
  PR_DayEventDays(mLocal(event->GetStartTime()), event->GetDuration(), first, last);
  ERRCODE rc = 0;
  for (VRX_OneDayEventList *d : mDayEventDays)
    if (rc == 0 && first <= d->GetDayId() && d->GetDayId() <= last)
      rc = d->Add(event);
  return rc;
}

ERRCODE VRX_Agenda::AddOrUpdateUpcomingEvent(VRX_Event *event)
{
  ERRCODE rc = 0;
  for (VRX_OneDayEventList *d : mDayEventDays) {
    const U32 dayEnd = LocalToUTC(LocalDayIdToLocalTime(d->GetDayId()), 0);
    if (rc == 0 && event->IsUpcoming(dayEnd))
      rc = d->Add(event);
  }
  return rc;
}

ERRCODE VRX_Agenda::AddOrUpdateTask(VRX_Task *task)
{
  const U32 now = MV_GetCurrentHostUTCTime();
  ERRCODE rc = 0;
  for (VRX_OneDayTaskList *d : mTaskDays) {
    const U32 dayStart = LocalToUTC(LocalDayIdToLocalTime(static_cast<U16>(d->GetDayId() - 1)), 0);
    const U32 dayEnd = LocalToUTC(LocalDayIdToLocalTime(d->GetDayId()), 0) - 1;
    if (rc == 0 && task->IsActive(dayStart, dayEnd, now))
      rc = d->Add(task);
  }
  return rc;
}

ERRCODE VRX_Agenda::DeleteAllEvents(const OVIAPI_xEvInstAttId *id)
{
  ERRCODE rc = 0;
  for (VRX_OneDayEventList *d : mEventDays)
    if (rc == 0)
      rc = d->Delete(id);
  return rc;
}

void VRX_Agenda::ResetAllModifiedFlags()
{
  for (VRX_OneDayEventList *d : mEventDays)
    d->ResetModifiedFlag();
}

ERRCODE VRX_Agenda::SortModifiedDays()
{
  ERRCODE rc = 0;
  for (VRX_OneDayEventList *d : mEventDays)
    if (rc == 0 && d->GetModifiedFlag())
      rc = d->Sort();
  for (VRX_OneDayEventList *d : mDayEventDays)
    if (rc == 0 && d->GetModifiedFlag())
      rc = d->Sort();
  for (VRX_OneDayTaskList *d : mTaskDays)
    if (rc == 0 && d->GetModifiedFlag())
      rc = d->Sort();
  return rc;
}

// ---- every user ----

int VRX_AgendaCmpFct(const void *a, const void *b, U32)
{
  const VRX_String &x = (*static_cast<VRX_Agenda *const *>(a))->GetOwnerName();
  const VRX_String &y = (*static_cast<VRX_Agenda *const *>(b))->GetOwnerName();
  const char *tx = x.GetText() ? x.GetText() : "";
  const char *ty = y.GetText() ? y.GetText() : "";
  const size_t lx = strlen(tx), ly = strlen(ty);
  const int c = memcmp(tx, ty, std::min(lx, ly));
  if (c != 0)
    return c < 0 ? -1 : 1;
  return lx < ly ? -1 : lx > ly ? 1 : 0;
}

VRX_AgendaList::VRX_AgendaList(VRX_SharedData &cache) : mSharedData(cache) {}

VRX_AgendaList::~VRX_AgendaList()
{
  if (mLoaded)
    DeleteDays(mFlags, mUsers, mFirstDay, mLastDay);
  for (VRX_Agenda *a : mAgendas)
    delete a;
  mAgendas.clear();
  try {
    ERRCODE rc = mSharedData.RefreshViews(static_cast<VRX_DataView *>(nullptr), 0);
    if (rc != 0)
      VRX_Except::UnexpectedServiceError(kModule, 400, rc);
  } catch (...) {
    // a destructor lets nothing escape; the cache collects on its next refresh
  }
}

ERRCODE VRX_AgendaList::Initialize()
{
  mInitialized = true;
  return 0;
}

VRX_Agenda *VRX_AgendaList::Find(const OVIAPI_xItemId &owner) const
{
  for (VRX_Agenda *a : mAgendas) {
    OVIAPI_xItemId id;
    a->GetOwnerId(&id);
    if (ItemIdxEqual(&id, &owner))
      return a;
  }
  return nullptr;
}

ERRCODE VRX_AgendaList::LoadDays(U32 flags, const OVIAPI_xItemId *user, U16 first, U16 last)
{
  std::vector<OVIAPI_xItemId> users(1, *user);
  return LoadDays(flags, users, first, last);
}

ERRCODE VRX_AgendaList::LoadDays(U32 flags, const std::vector<OVIAPI_xItemId> &users, U16 first, U16 last)
{
  ERRCODE rc = 0;
  if (mLoaded) {
    rc = DeleteDays(mFlags, mUsers, mFirstDay, mLastDay);
    mUsers.clear();
    mLoaded = false;
    if (rc != 0)
      VRX_Except::UnexpectedServiceError(kModule, 402, rc);
  }
  if (rc == 0) {
    mFirstDay = first;
    mLastDay = last;
    mFlags = flags;
    mUsers = users;
    mLoaded = true;
    rc = AddDays(flags, users, first, last);
    if (rc != 0)
      VRX_Except::UnexpectedServiceError(kModule, 405, rc);
  }
  if (rc == 0 && first <= last && (flags & kAgendaLoadTasks)) {
    for (size_t i = 0; rc == 0 && i < users.size(); i++) {
      const U16 today = static_cast<U16>(GetTodayStartTime() / kDayMinutes);
      HLIST tasks = nullptr;
      rc = mSharedData.DownloadTasks(&users[i], first, last, today, &tasks, 1);
      OVIAPI_xTaskId id;
      VRX_Task *task = nullptr;
      for (ERRCODE walk = rc == 0 && tasks ? MV_ListGetFirst(tasks, &id, &task) : kAgendaEndOfList;
           rc == 0 && walk == 0; walk = MV_ListGetNext(tasks, &id, &task))
        rc = AddOrUpdateTask(task);
      if (tasks)
        MV_ListDestroy(&tasks);
    }
  }
  if (rc == 0)
    rc = SortModifiedDays();
  if (rc == 0)
    rc = Sort();
  if (rc != 0)
    VRX_Except::UnexpectedServiceError(kModule, 420, rc);
  return rc;
}

ERRCODE VRX_AgendaList::GetFirst(VRX_Agenda **agenda)
{
  mWalk = 0;
  return GetNext(agenda);
}

ERRCODE VRX_AgendaList::GetNext(VRX_Agenda **agenda)
{
  if (mWalk >= mAgendas.size()) {
    *agenda = nullptr;
    return kAgendaEndOfList;
  }
  *agenda = mAgendas[mWalk++];
  return 0;
}

ERRCODE VRX_AgendaList::Get(const OVIAPI_xItemId *owner, VRX_Agenda **agenda)
{
  *agenda = Find(*owner);
  return *agenda ? 0 : kAgendaNotFound;
}

ERRCODE VRX_AgendaList::AddDays(U32 flags, const std::vector<OVIAPI_xItemId> &users, U16 first, U16 last)
{
  HLIST items = nullptr;
  HLIST events = nullptr;
  ERRCODE rc = MakeItemList(users, &items);
  const bool days = first <= last;   // no days: agendas without downloads
  if (rc == 0 && days)
    rc = mSharedData.Download(items, first, last, &events, 2);
  if (rc == 0) {
    rc = AddEmptyDays(flags, users, first, last);
    if (rc != 0)
      VRX_Except::UnexpectedServiceError(kModule, 630, rc);
  }
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  for (ERRCODE walk = rc == 0 && events ? MV_ListGetFirst(events, &id, &event) : kAgendaEndOfList;
       rc == 0 && walk == 0; walk = MV_ListGetNext(events, &id, &event)) {
    unsigned short cls = 0;
    event->Get(&cls);
    if (cls == 0)
      rc = AddOrUpdateEvent(event);
    else if (flags != 0)
      rc = AddOrUpdateDayEvent(event);
  }
  if (events)
    MV_ListDestroy(&events);
  if (rc == 0 && days && (flags & kAgendaLoadDayEvents)) {
    rc = mSharedData.DownloadUpcomingEvents(items, last, &events);
    for (ERRCODE walk = rc == 0 && events ? MV_ListGetFirst(events, &id, &event) : kAgendaEndOfList;
         rc == 0 && walk == 0; walk = MV_ListGetNext(events, &id, &event))
      rc = AddOrUpdateUpcomingEvent(event);
    if (events)
      MV_ListDestroy(&events);
  }
  if (items)
    MV_ListDestroy(&items);
  if (rc != 0)
    VRX_Except::UnexpectedServiceError(kModule, 650, rc);
  return rc;
}

ERRCODE VRX_AgendaList::AddEmptyDays(U32 flags, const std::vector<OVIAPI_xItemId> &users, U16 first, U16 last)
{
  ERRCODE rc = 0;
  for (size_t i = 0; rc == 0 && i < users.size(); i++) {
    VRX_Agenda *agenda = Find(users[i]);
    if (!agenda) {
      agenda = new VRX_Agenda();
      rc = agenda->Initialize(&users[i], mSharedData.GetDatabase());
      if (rc != 0) {
        delete agenda;
        break;
      }
      mAgendas.insert(mAgendas.begin(), agenda);
    }
    rc = agenda->AddEmptyDays(flags, first, last);
  }
  if (rc != 0)
    VRX_Except::UnexpectedServiceError(kModule, 500, rc);
  return rc;
}

ERRCODE VRX_AgendaList::DeleteDays(U32 flags, const std::vector<OVIAPI_xItemId> &users, U16 first, U16 last)
{
  ERRCODE rc = 0;
  for (size_t i = 0; rc == 0 && i < users.size(); i++) {
    VRX_Agenda *agenda = Find(users[i]);
    if (!agenda) {
      rc = kAgendaNotFound;
      break;
    }
    rc = agenda->DeleteDays(flags, first, last);
    if (agenda->CountDays() == 0) {
      mAgendas.erase(std::find(mAgendas.begin(), mAgendas.end(), agenda));
      delete agenda;
    }
  }
  if (rc != 0)
    VRX_Except::UnexpectedServiceError(kModule, 550, rc);
  return rc;
}

ERRCODE VRX_AgendaList::AddOrUpdateEvent(VRX_Event *event)
{
  OVIAPI_xEvInstAttId id;
  event->Get(&id);
  VRX_Agenda *agenda = Find(id.xItemId);
  return agenda ? agenda->AddOrUpdateEvent(event) : 0;
}

ERRCODE VRX_AgendaList::AddOrUpdateDayEvent(VRX_Event *event)
{
  OVIAPI_xEvInstAttId id;
  event->Get(&id);
  VRX_Agenda *agenda = Find(id.xItemId);
  return agenda ? agenda->AddOrUpdateDayEvent(event) : 0;
}

ERRCODE VRX_AgendaList::AddOrUpdateUpcomingEvent(VRX_Event *event)
{
  OVIAPI_xEvInstAttId id;
  event->Get(&id);
  VRX_Agenda *agenda = Find(id.xItemId);
  return agenda ? agenda->AddOrUpdateUpcomingEvent(event) : 0;
}

ERRCODE VRX_AgendaList::AddOrUpdateTask(VRX_Task *task)
{
  VRX_Agenda *agenda = Find(task->mTask.xOwnerId);
  return agenda ? agenda->AddOrUpdateTask(task) : 0;
}

ERRCODE VRX_AgendaList::DeleteAllEvents(const OVIAPI_xEvInstAttId *id)
{
  ERRCODE rc = 0;
  for (VRX_Agenda *a : mAgendas)
    if (rc == 0)
      rc = a->DeleteAllEvents(id);
  return rc;
}

ERRCODE VRX_AgendaList::SortModifiedDays()
{
  ERRCODE rc = 0;
  for (VRX_Agenda *a : mAgendas)
    if (rc == 0)
      rc = a->SortModifiedDays();
  return rc;
}

ERRCODE VRX_AgendaList::Sort()
{
  std::stable_sort(mAgendas.begin(), mAgendas.end(),
                   [](VRX_Agenda *a, VRX_Agenda *b) { return VRX_AgendaCmpFct(&a, &b, sizeof a) < 0; });
  return 0;
}
