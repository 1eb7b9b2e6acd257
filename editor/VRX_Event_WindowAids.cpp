/* VRX_Event_Window: the scheduling aids (conflicts of the attendees and
** of resources, a suggested time, free rooms), mail, the attachment
** command and the default dialogs. */
#include "VRX_Event_Window.h"

#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_EventWindowDialogs.h"
#include "VRX_Event_TabAttachment.h"
#include "VRX_Event_TabAttendee.h"
#include "VRX_Event_WindowScope.h"
#include "ovicmp.h"

using namespace vrx_window;

namespace {

const U32 kSuggestDays = 7 * 1440;   // the span a suggested time is searched in
const int kMessageAction = 5;        // mail: a message about the entry

/* The attendee lists of the conflict check, destroyed with it. */
struct AttendeeLists {
  HLIST lists = nullptr;   // instance id -> item list
  ~AttendeeLists()
  {
    if (!lists) return;
    OVIAPI_xInstanceId id;
    HLIST items = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(lists, &id, &items); rc == MV_OK; rc = MV_ListGetNext(lists, &id, &items))
      if (items) MV_ListDestroy(&items);
    MV_ListDestroy(&lists);
  }
};

ERRCODE CreateInstanceList(HLIST *list, U32 dataSize, U32 flags)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xInstanceId), dataSize, flags, (IDCMPPROCPTR)&EvInstIdxCmp, nullptr);
}

}  // namespace

OVIAPI_xInstanceId VRX_Event_Window::FirstSelectedDate(long label)
{
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  U16 row = 0;
  HLIST selected = mEditor->GetSelectedInstances();
  Check(label, selected ? MV_ListGetFirst(selected, &id, &row) : MV_LIST_EEND);
  return id;
}

int VRX_Event_Window::CheckResourceConflicts(const OVIAPI_xInstanceId &instance, HLIST items, U32 start,
                                             U32 duration)
{
  VRX_EditorBusy busy;
  OVIAPI_xInstanceId self = instance;
  return mDatabase->CheckResourceConflicts(&self, items, start, duration);
}

void VRX_Event_Window::ConflictSpan(U32 start, U32 end, U32 &from, U32 &to)
{
  if (end < start + 3) end = start + 3;
  from = start + 1;
  to = end - 1;   // as the agenda's own check: a meeting that ends as another starts is none
}

int VRX_Event_Window::IsConflict(U32 start, U32 end, HLIST items, const OVIAPI_xInstanceId &instance)
{
  OwnedList own;
  if (!items) {
    ERRCODE rc = ItemListCreate(&own.list);
    if (rc != MV_OK) {
      own.list = nullptr;
      VRX_Except::UnexpectedServiceError(kModule, 525, rc);
      return 0;
    }
    mEditor->GetListxItemIdFromAllEventInstance(&own.list);
    items = own.list;
  }
  U32 from = 0, to = 0;
  ConflictSpan(start, end, from, to);
  // The data layer searches from start + 1 to start + duration - 1.
  OVIAPI_xInstanceId self = instance;
  return mDatabase->IsConflict(&self, items, from - 1, to - from + 2);
}
void VRX_Event_Window::CheckConflict()
{
  VRX_EditorBusy busy;
  UpdatesSuspended<VRX_Event_Window> suspended(*this);
  OwnedList items;
  Check(360, ItemListCreate(&items.list));
  if (!IsMeeting()) return;
  for (const OVIAPI_xInstanceId &id : SelectedDates()) {
    mEditor->GetListxItemIdFromEventInstance(id, &items.list);
    OVIAPI_EventInstance inst;
    mEditor->GetEventInstanceFromListEventInstance(id, inst);
    int conflict = IsConflict(inst.StartTime, inst.StartTime + inst.Duration, items.list, id);
    SetIconConflictEventInstance(DateRowOf(id), conflict ? kIconConflict : kIconNone);
  }
}

void VRX_Event_Window::OnViewConflict(int all)
{
  VRX_EditorBusy busy;
  std::vector<U32> saved;
  {
    UpdatesSuspended<VRX_Event_Window> suspended(*this);
    if (IsMeeting()) {
      OwnedList rows, starts, durations;
      AttendeeLists attendees;
      Check(160, CreateInstanceList(&rows.list, sizeof(U16), MV_LIST_SORTED | MV_LIST_UNIQUE_SILENT));
      Check(170, CreateInstanceList(&attendees.lists, sizeof(HLIST), MV_LIST_UNIQUE_SILENT));
      Check(180, CreateInstanceList(&starts.list, sizeof(U32), MV_LIST_UNIQUE_SILENT));
      Check(190, CreateInstanceList(&durations.list, sizeof(U32), MV_LIST_UNIQUE_SILENT));
      if (all) {
        saved = GetSelectedDateRows();
        SelectAllEventInstance(1);
        OnListDateSelectionChange();
      }
      for (const OVIAPI_xInstanceId &id : SelectedDates()) {
        int row = DateRowOf(id);
        SetIconConflictEventInstance(row, kIconNone);
        U16 r = (U16)(row < 0 ? 0 : row);
        Check(200, MV_ListAddTo(rows.list, &id, &r));
        OwnedList items;
        Check(210, ItemListCreate(&items.list));
        mEditor->GetListxItemIdFromEventInstance(id, &items.list);
        Check(220, MV_ListAddLast(attendees.lists, &id, &items.list));
        items.list = nullptr;   // the attendee lists own it now
        OVIAPI_EventInstance inst;
        mEditor->GetEventInstanceFromListEventInstance(id, inst);
        Check(240, MV_ListAddLast(starts.list, &id, &inst.StartTime));
        Check(250, MV_ListAddLast(durations.list, &id, &inst.Duration));
      }
      if (DisplayCheckConflictsDialog(rows.list, attendees.lists, starts.list, durations.list)) {
        OVIAPI_xInstanceId id;
        U16 row = 0;
        for (ERRCODE rc = MV_ListGetFirst(rows.list, &id, &row); rc == MV_OK;
             rc = MV_ListGetNext(rows.list, &id, &row))
          SetIconConflictEventInstance(DateRowOf(id), kIconConflict);
      }
    }
  }
  if (all && IsMeeting()) {
    SelectAllEventInstance(0);
    for (U32 row : saved)
      if (row < GetDateRowCount()) SelectEventInstance(GetDateRowInstance(row), 1);
  }
  OnListDateSelectionChange();
}

void VRX_Event_Window::OnSuggest()
{
  GetWinData();
  OwnedList items;
  Check(100, ItemListCreate(&items.list));
  mEditor->GetListxItemIdFromCurSelEventInstance(&items.list);
  U32 date = mStartDate - mStartDate % 1440, duration = mDuration, time = mStartTime;
  if (DisplaySuggestTimeDialog(items.list, date, date + kSuggestDays, duration, time)) {
    mStartDate = date;
    mDuration = duration;
    mStartTime = time;
    mEndTime = time + duration;
    ModifyData(eInfoSuggested);
  }
  SetWinData();
}

void VRX_Event_Window::DisplaySuggestDate(U32 &start, U32 &duration)
{
  OwnedList items;
  Check(390, ItemListCreate(&items.list));
  mEditor->GetListxItemIdFromCurSelEventInstance(&items.list);
  U32 date = start - start % 1440, time = start % 1440, length = duration;
  if (DisplaySuggestTimeDialog(items.list, date, date + kSuggestDays, length, time)) {
    start = date - date % 1440 + time;
    duration = length;
  }
}

void VRX_Event_Window::OnSuggestRoom()
{
  VRX_EditorBusy busy;
  SwitchToTabAttendee();
  GetWinData();
  OwnedList dates, rooms;
  Check(120, CreateInstanceList(&dates.list, 2 * sizeof(U32), MV_LIST_UNIQUE_SILENT));
  for (const OVIAPI_xInstanceId &id : SelectedDates()) {
    OVIAPI_EventInstance inst;
    mEditor->GetEventInstanceFromListEventInstance(id, inst);
    U32 span[2] = {inst.StartTime, IsMeeting() ? inst.Duration : 1440u};
    Check(130, MV_ListAddLast(dates.list, &id, span));
  }
  if (DisplaySuggestRoomDialog(dates.list, &rooms.list) && rooms.list) ProcessSuggestRoomList(rooms.list);
  SetWinData();
}

void VRX_Event_Window::ProcessSuggestRoomList(HLIST rooms)
{
  U32 count = 0;
  Check(370, MV_ListGetElemNum(rooms, &count));
  if (count == 0) return;
  if (mAttendeeTab) {
    OVIAPI_xItemId room;
    for (ERRCODE rc = MV_ListGetLast(rooms, &room, nullptr); rc == MV_OK; rc = MV_ListGetPrev(rooms, &room, nullptr))
      mAttendeeTab->AddxItem(room);
  }
  LoadData();
  SetWinData();
}

void VRX_Event_Window::OnMail()
{
  GetWinData();
  VRX_String caption;
  U32 flags = VRX_GetEventWindowDialogs().MailCaptionAndFlags(kMessageAction, mEditor->GetEventClass(), 1, caption);
  DisplayMailToAttendees(FirstSelectedDate(140), caption, flags);
  SetWinData();
}

void VRX_Event_Window::OnAttach()
{
  SwitchToTabAttachment();
  VRX_Database &db = *mDatabase;
  bool usable = db.mAllowAttachments && db.GetState() >= 3 && db.GetConnectionMode() == 2;
  if (usable && mAttachmentTab) mAttachmentTab->OnAttach();
}

void VRX_Event_Window::DisplayAskMailToAttendees(U16 eventClass, int action)
{
  VRX_GetEventWindowDialogs().AskMailToAttendees(eventClass, action, mEditor->GetEvent().xEventId);
}

void VRX_Event_Window::DisplayMailToAttendees(const OVIAPI_xInstanceId &instance, const VRX_String &caption, U32 flags)
{
  VRX_GetEventWindowDialogs().MailToAttendees(instance, caption, flags);
}

int VRX_Event_Window::DisplayConflictDetailDialog(const OVIAPI_xInstanceId &instance, HLIST items, U32 start, U32 end)
{
  return VRX_GetEventWindowDialogs().ConflictDetails(mDatabase, instance, items, start, end);
}

int VRX_Event_Window::DisplayCheckConflictsDialog(HLIST rows, HLIST attendees, HLIST starts, HLIST durations)
{
  return VRX_GetEventWindowDialogs().CheckConflicts(rows, attendees, starts, durations);
}

int VRX_Event_Window::DisplaySuggestRoomDialog(HLIST dates, HLIST *rooms)
{
  return VRX_GetEventWindowDialogs().SuggestRooms(dates, rooms);
}

int VRX_Event_Window::DisplayRepeatingDialog(U32 start, HLIST *dates, U32 rows)
{
  return VRX_GetEventWindowDialogs().RepeatingDates(start, dates, rows);
}

int VRX_Event_Window::DisplaySuggestTimeDialog(HLIST items, U32 &date, U32 lastDate, U32 &duration, U32 &time)
{
  return VRX_GetEventWindowDialogs().SuggestTime(mDatabase, items, date, lastDate, duration, time);
}
