/* The time grid's own edits and the uploads of the user's changes.
**
** Every upload runs under the view's viewing context and a busy cursor,
** refreshes the item cache for what it changed and lets the cache tell all
** views; the grid itself changes only through that notice. Attendees are
** offered mail only after the change has been written: a failed write
** raises its error before anybody is told of a change that did not happen.
*/
#include <string.h>

#include "VRX_AgendaServices.h"
#include "VRX_AgendaView.h"
#include "VRX_AutoContext.h"
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_MailHold.h"
#include "VRX_MailWanted.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"

namespace {
const char kModule[] = "VRX_AgendaView";
const U32 kTitleLength = 64;

void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, label, rc);
}

/* Destroys a utility-library list when it goes out of scope. */
struct OwnedList {
  HLIST list = nullptr;
  ~OwnedList()
  {
    if (list)
      MV_ListDestroy(&list);
  }
};

void CopyTitle(char *to, const VRX_String &title)
{
  strncpy(to, title.GetText(), kTitleLength);
  to[kTitleLength] = 0;
}
}

// ---- the grid's own rectangles ----

VRX_EventRect *VRX_AgendaView::CreateEventRect(U16 column, U16 firstRow, U16 endRow, const VRX_String &title)
{
  VRX_ScheduleColumn *c = GetSchedColumn(column);
  if (!c)
    return nullptr;
  U32 time = 0, duration = 0;
  ColAndRowsToTimeAndDuration(column, firstRow, endRow, time, duration);
  VRX_EventRect *rect = c->Insert(time, duration, title);
  InvalidateSchedColumn(c);
  return rect;
}

void VRX_AgendaView::DeleteEventRect(VRX_EventRect *rect)
{
  VRX_ScheduleColumn *c = nullptr;
  if (!FindEventColumn(rect, c))
    return;
  AboutToRemoveEventRect(rect);
  c->Remove(rect, 1);
  InvalidateSchedColumn(c);
}

bool VRX_AgendaView::IsDirectlyEditable(VRX_EventRect *rect, VRX_ScheduleColumn *column) const
{
  if (!rect || !rect->IsDirectlyEditable() || !rect->GetEvent() || !column)
    return false;
  const OVIAPI_Event *event = nullptr;
  rect->GetEvent()->GetPtr(event);
  return !VRX_GetAgendaServices().IsEventEditorOpen(event->xEventId, event->xOwner, mAgendaFrame.GetWorkingItemId(),
                                                     column->GetItemId());
}

// ---- conditions ----

bool VRX_AgendaView::IsServerAtLeast253(VRX_Database &db)
{
  if (db.GetServerVersion().GetSize() == 0)
    return !db.IsOnline();
  return db.ServerVersionIsAtLeast253() != 0;
}

bool VRX_AgendaView::MailEnabled(S32 preference) const
{
  return mAgendaFrame.GetDatabase().mMailEnabled && preference;
}

bool VRX_AgendaView::NotifyCondition(VRX_Event *, const OVIAPI_xInstanceId &instance)
{
  return VRX_IsMailWanted(mAgendaFrame.GetDatabase(), instance);
}

void VRX_AgendaView::FindValidSecurityType(U32 &level) const
{
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  if (!cache || cache->CanCreateEventOfSecurityType(level))
    return;
  for (U32 l = 0; l <= 4; l++)
    if (l != level && cache->CanCreateEventOfSecurityType(l)) {
      level = l;
      return;
    }
}

// ---- uploads ----

void VRX_AgendaView::UploadSingleAttendEventAdded(U32 start, U32 duration, const VRX_String &title,
                                                  const OVIAPI_xItemId &item, OVIAPI_xEvendId &eventId)
{
  VRX_XItemMap attendees;
  OVIAPI_Item record;
  memset(&record, 0, sizeof record);
  attendees.Add(item, record);
  UploadEventAdded(start, duration, title, attendees, eventId);
}

void VRX_AgendaView::UploadEventAdded(U32 start, U32 duration, const VRX_String &title, VRX_XItemMap &attendees,
                                      OVIAPI_xEvendId &eventId)
{
  VRX_AutoContext context(*this);
  VRX_TicTac busy(0);
  busy.Start();
  VRX_Database &db = mAgendaFrame.GetDatabase();
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  const bool at253 = IsServerAtLeast253(db);

  OwnedList times;
  Check(200, TimePlaceListCreate(&times.list));
  OVIAPI_TimePlace when;
  memset(&when, 0, sizeof when);
  when.StartTime = LocalToUTC(start);
  when.Duration = duration;
  Check(210, MV_ListAddLast(times.list, &when, nullptr));

  OVIAPI_Event record;
  db.EventSetNull(&record);
  if (!at253)
    CopyTitle(record.EventTitle, title);
  VRX_ENTRY_DEFAULT defaults;
  VRX_DefaultEntryPrefs::GetEventDefaults(defaults);
  record.Security = defaults.SecurityFlags;
  record.ImportanceLevel = defaults.Importance;
  if (mAgendaFrame.GetWorkMode() == VRD_WORK_AS_DESIGNATE)
    FindValidSecurityType(record.Security);

  db.EventCreate(0, &record, attendees.DoGetList(), times.list, nullptr, nullptr, &eventId, nullptr,
                 at253 ? 0x80000000u : 0u);
  busy.Next();
  if (at253) {
    OVIAPI_xInstanceId first = {eventId, 1};
    OVIAPI_EventInstance instance;
    db.EvInstGetById(&first, nullptr, &instance, nullptr);
    CopyTitle(instance.Title, title);
    db.EvInstWrite(0, instance);
    busy.Next();
  }

  OVIAPI_Event created;
  VRX_XEvInstMap instances;
  VRX_XEvAttMap attendances;
  db.LorR_EventGetById(eventId, &created, instances, attendances);
  OVIAPI_xInstanceId firstInstance = {eventId, 1};
  OVIAPI_EventInstance unused;
  instances.GetFirst(firstInstance, unused);

  const OVIAPI_xItemId &me = db.GetCurrentItemId();
  OVIAPI_xItemId who;
  OVIAPI_Item item;
  for (bool ok = attendees.GetFirst(who, item); ok; ok = attendees.GetNext(who, item)) {
    if (!ItemIdxEqual(&who, &me))
      continue;
    // The preferences keep the lead in minutes already (the unit index is
    // only how it is shown).
    const U32 minutes = defaults.ReminderLen;
    const U8 type = defaults.ReminderType;
    db.EvInstAttReminderForItemSet(firstInstance, me, type, minutes);
    break;
  }
  busy.Next();

  if (MailEnabled(VRX_CalPrefs::Get()->MailOnCreate)) {
    U32 count = 0;
    Check(220, MV_ListGetElemNum(attendees.DoGetList(), &count));
    if (count >= 2) {
      MailAttendees(0, created.ClassId, eventId);
    } else if (count == 1) {
      OVIAPI_xItemId only;
      Check(230, MV_ListGetFirst(attendees.DoGetList(), &only, &item));
      if (!ItemIdxEqual(&only, &me))
        MailAttendees(0, created.ClassId, eventId);
    }
  }
  if (cache) {
    Check(240, cache->Refresh(&eventId, 0));
    Check(250, cache->RefreshViews((VRX_DataView *)nullptr, 0));
  }
}

void VRX_AgendaView::UploadEventDeleted(VRX_EventRect *rect, VRX_XEvInstSet &instances)
{
  if (!rect || !rect->GetEvent())
    return;
  VRX_AutoContext context(*this);
  VRX_TicTac busy(0);
  busy.Start();
  VRX_Database &db = mAgendaFrame.GetDatabase();
  VRX_Event *event = rect->GetEvent();   // the rectangle goes with the notice below
  OVIAPI_xEvInstAttId attendance;
  event->Get(&attendance);
  unsigned short classCode = 0;
  event->Get(&classCode);
  const bool notify = NotifyCondition(event, attendance.xEvInstId);
  busy.Next();
  // The message is made from the entry while it exists and posted only
  // once the delete has succeeded.
  VRX_MailHold hold(db);
  if (notify && MailEnabled(VRX_CalPrefs::Get()->MailOnDelete))
    MailAttendees(1, classCode, instances);
  busy.Next();
  VRX_GetAgendaServices().DeleteInstSet(db, instances);
  hold.Release();
  if (VRX_SharedData *cache = mAgendaFrame.GetSharedData())
    Check(250, cache->RefreshViews((VRX_DataView *)nullptr, 0));
}

void VRX_AgendaView::UploadEventTitleChanged(VRX_Event *event, const VRX_String &title)
{
  if (!event)
    return;
  VRX_AutoContext context(*this);
  VRX_TicTac busy(0);
  busy.Start();
  VRX_Database &db = mAgendaFrame.GetDatabase();
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  OVIAPI_xInstanceId instanceId;
  event->Get(&instanceId);
  OVIAPI_Event record;
  OVIAPI_EventInstance instance;
  db.EvInstGetById(&instanceId, &record, &instance, nullptr);
  const bool mail = NotifyCondition(event, instanceId) && MailEnabled(VRX_CalPrefs::Get()->MailOnModify);
  busy.Next();
  if (instance.Title[0]) {
    CopyTitle(instance.Title, title);
    db.EvInstWrite(0, instance);
    if (cache)
      Check(240, cache->Refresh(&instanceId, 1));
    if (mail)
      MailAttendees(4, record.ClassId, instanceId);
  } else {
    CopyTitle(record.EventTitle, title);
    db.EventWrite(0, record);
    if (cache)
      Check(240, cache->Refresh(&record.xEventId, 1));
    if (mail)
      MailAttendees(3, record.ClassId, record.xEventId);
  }
  if (cache)
    Check(250, cache->RefreshViews((VRX_DataView *)nullptr, 0));
}

void VRX_AgendaView::UploadEventTimeChanged(VRX_Event *event, U32 utcStart, U32 duration)
{
  if (!event || (utcStart == event->GetStartTime() && duration == event->GetDuration()))
    return;
  VRX_AutoContext context(*this);
  VRX_TicTac busy(0);
  busy.Start();
  VRX_Database &db = mAgendaFrame.GetDatabase();
  OVIAPI_xInstanceId instanceId;
  event->Get(&instanceId);
  unsigned short classCode = 0;
  event->Get(&classCode);
  db.EvInstSimpleTimeChg(0, instanceId, utcStart, duration);
  busy.Next();
  if (NotifyCondition(event, instanceId) && MailEnabled(VRX_CalPrefs::Get()->MailOnModify))
    MailAttendees(4, classCode, instanceId);
  if (VRX_SharedData *cache = mAgendaFrame.GetSharedData()) {
    Check(240, cache->Refresh(&instanceId, 1));
    Check(250, cache->RefreshViews((VRX_DataView *)nullptr, 0));
  }
}

bool VRX_AgendaView::CheckResourceConflicts(VRX_XItemMap &attendees, U32 localStart, U32 duration,
                                            VRX_Event *event)
{
  VRX_Database &db = mAgendaFrame.GetDatabase();
  VRX_SharedData *cache = mAgendaFrame.GetSharedData();
  if (db.mResourceConflicts || !cache)
    return false;
  VRX_XItemMap resources;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool ok = attendees.GetFirst(id, item); ok; ok = attendees.GetNext(id, item)) {
    U16 itemClass = (U16)item.Type;
    if (itemClass == 0)
      db.GetItemClassById(id, itemClass);   // a map of ids with empty records
    if (itemClass == OVIAPI_ITEMTYPE_RESOURCE)
      resources.Add(id, item);
  }
  if (resources.GetSize() == 0)
    return false;
  const U32 utc = LocalToUTC(localStart);
  // Entries that only touch the span do not count.
  const U32 from = utc + (duration >= 2 ? 1 : 0);
  const U32 to = utc + (duration >= 2 ? duration - 1 : duration);
  VRX_XEventMap conflicts(0);
  Check(300, cache->DownloadConflictingEvents(resources, from, to, conflicts));
  OVIAPI_xInstanceId own = {};
  if (event)
    event->Get(&own);
  OVIAPI_xEvInstAttId key;
  VRX_Event *found = nullptr;
  for (bool ok = conflicts.GetFirst(key, found); ok; ok = conflicts.GetNext(key, found))
    if (!event || !EvInstIdxEqual(&key.xEvInstId, &own))
      return true;
  return false;
}
