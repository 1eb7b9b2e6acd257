/* The note list's model: which entries of its day it lists, and how. */
#include "VRX_NoteListBox.h"

#include <new>
#include <vector>

#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_CalPrefs.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_MailHold.h"
#include "VRX_MailWanted.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "VRX_TicTac.h"

namespace {
const char kModule[] = "VRX_NoteListBox";

void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, label, rc);
}

bool SameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

const OVIAPI_EventAttendance &AttendanceOf(VRX_Event *event)
{
  const OVIAPI_EventAttendance *attendance = nullptr;
  event->GetPtr(attendance);
  return *attendance;
}

bool Declined(VRX_Event *event)
{
  const OVIAPI_EventAttendance &a = AttendanceOf(event);
  return a.Confirmed && !a.Attending;
}

U16 ClassOf(VRX_Event *event)
{
  U16 c = 0;
  event->Get(&c);
  return c;
}

const unsigned long kKeptBits = 0xa635;
const unsigned long kTaskKeptBits = 0x20f00005;
}  // namespace

VRX_NoteListBox::VRX_NoteListBox(int multiSelect)
    : VRX_TIconArrayListBox<VRX_NoteListData *>(multiSelect), mFrame(nullptr), mDayStart(0), mDayEnd(0), mDate(),
      mDateValid(0), mShowOwner(0), mShowDeclined(0), mShowMeetings(0), mShowUnconfirmed(0), mItemId()
{
}

VRX_NoteListBox::~VRX_NoteListBox() {}

void VRX_NoteListBox::Initialise(VRX_AgendaFrame *frame, const VRX_String &prefix, int showOwner, int showDeclined,
                                 int showMeetings, int showUnconfirmed, const OVIAPI_xItemId &item)
{
  mFrame = frame;
  mPrefix = prefix;
  mShowOwner = showOwner;
  mShowDeclined = showDeclined;
  mShowMeetings = showMeetings;
  mShowUnconfirmed = showUnconfirmed;
  mItemId = item;
}

void VRX_NoteListBox::SetDate(const MV_DATE &date)
{
  MV_DATE local;
  Check(100, MV_DateCopy(&local, &date));
  Check(104, MV_DateCopy(&mDate, &date));
  mDateValid = MV_DateValid(mDate) ? 1 : 0;
  PlatformSetDate(mDateValid);
  Check(101, DateToUTCTime(local, mDayStart));
  Check(102, MV_DateTomorrow(&local));
  U32 next = 0;
  Check(103, DateToUTCTime(local, next));
  mDayEnd = next - 1;
}

VRX_NoteListData *VRX_NoteListBox::GetRowData(unsigned short row) const
{
  VRX_NoteListData *data = nullptr;
  GetData(row, data);
  return data;
}

VRX_NoteListData *VRX_NoteListBox::GetSelectedData() const
{
  unsigned short row = 0;
  return GetCurrentSelection(row) ? GetRowData(row) : nullptr;
}

void VRX_NoteListBox::Delete(unsigned short row)
{
  VRX_NoteListData *data = GetRowData(row);
  mRows.Erase(row, VRX_NoteRowKey::Of(data));
  VRX_TIconArrayListBox<VRX_NoteListData *>::Delete(row);
  delete data;
}

void VRX_NoteListBox::Insert(unsigned short row, const VRX_String &text, VRX_NoteListData *const &value)
{
  VRX_TIconArrayListBox<VRX_NoteListData *>::Insert(row, text, value);
  mRows.Insert(row, VRX_NoteRowKey::Of(value));
}

void VRX_NoteListBox::SetData(unsigned short row, VRX_NoteListData *const &value)
{
  VRX_TIconArrayListBox<VRX_NoteListData *>::SetData(row, value);
  mRows.Set(row, VRX_NoteRowKey::Of(GetRowData(row)));
}

void VRX_NoteListBox::SetData(unsigned short row, void *data)
{
  VRX_TIconArrayListBox<VRX_NoteListData *>::SetData(row, data);
  mRows.Set(row, VRX_NoteRowKey::Of(GetRowData(row)));
}

void VRX_NoteListBox::Reindex()
{
  std::vector<VRX_NoteRowKey> keys;
  for (unsigned short i = 0, count = CountItems(); i < count; i++)
    keys.push_back(VRX_NoteRowKey::Of(GetRowData(i)));
  mRows.Rebuild(keys);
}

void VRX_NoteListBox::FindRows(const VRX_NoteRowKey &key, std::vector<unsigned short> &rows)
{
  if (!mRows.InStep(CountItems()))
    Reindex();
  mRows.Rows(key, rows);
  for (unsigned short row : rows)
    if (VRX_NoteRowKey::Of(GetRowData(row)) != key) {
      // Rows moved below the list's own operations.
      Reindex();
      mRows.Rows(key, rows);
      return;
    }
}

std::vector<unsigned short> VRX_NoteListBox::RowsOf(const OVIAPI_xInstanceId &id)
{
  std::vector<unsigned short> rows;
  FindRows(VRX_NoteRowKey::Of(id), rows);
  return rows;
}

std::vector<unsigned short> VRX_NoteListBox::RowsOf(const OVIAPI_xTaskId &id)
{
  std::vector<unsigned short> rows;
  FindRows(VRX_NoteRowKey::Of(id), rows);
  return rows;
}

unsigned short VRX_NoteListBox::DoAdd(const VRX_String &text, void *data)
{
  // The list keeps a heap copy of each row's pointer.
  const VRX_NoteListData *row = data ? *static_cast<VRX_NoteListData *const *>(data) : nullptr;
  const unsigned short count = CountItems();
  unsigned short at = count;
  for (unsigned short i = 0; row && i < count; i++) {
    const VRX_NoteListData *other = GetRowData(i);
    if (other && VRX_NoteListData::Compare(*row, *other) < 0) {
      at = i;
      break;
    }
  }
  DoInsert(at, text, data);
  mRows.Insert(at, VRX_NoteRowKey::Of(row));
  return at;
}

VRX_NoteListData *VRX_NoteListBox::NewEventItem(VRX_Event *event, int upcoming, int level)
{
  return new VRX_NoteListEventData(*this, upcoming, event, level);
}

VRX_NoteListData *VRX_NoteListBox::NewTaskItem(VRX_Task *task, int due, int level)
{
  return new VRX_NoteListTaskData(*this, task, due, level);
}

U16 VRX_NoteListBox::GetEventIconID(U16 classId, int upcoming, int declined, int notFullyViewable)
{
  switch (classId) {
  case 1:
  case 2: return kIconHoliday;
  case 3: return kIconNote;
  case 4: return kIconDayEvent;
  default:
    return notFullyViewable ? kIconNotSeen : upcoming ? kIconUpcoming : declined ? kIconDeclined : 0;
  }
}

void VRX_NoteListBox::AddEventItem(VRX_Event *event, int upcoming, int level)
{
  VRX_NoteListData *row = NewEventItem(event, upcoming, level);
  if (!row)
    return;
  VRX_String text;
  const bool later = FormatsTitlesLater();
  if (!later)
    row->FormatTitle(mShowOwner, text);
  U16 icon = GetEventIconID(ClassOf(event), upcoming, Declined(event), !row->IsFullyViewable());
  unsigned short at;
  if (upcoming) {
    at = Add(text, row, (unsigned short)kIconDated);
    SetColumnIconID(at, 1, icon);
  } else {
    at = Add(text, row, icon);
  }
  if (later)
    DoSetTitleLater(at);
}

void VRX_NoteListBox::AddTaskItem(VRX_Task *task, int due, int level)
{
  VRX_NoteListData *row = NewTaskItem(task, due, level);
  if (!row)
    return;
  VRX_String text;
  row->FormatTitle(mShowOwner, text);
  unsigned short at = Add(text, row, 0);
  SetColumnIconID(at, 0, kIconDated);
  SetColumnIconID(at, 1, kIconTask);
}

void VRX_NoteListBox::UpdateItem(unsigned short row)
{
  VRX_NoteListData *data = GetRowData(row);
  if (!data)
    return;
  VRX_String text;
  data->FormatTitle(mShowOwner, text);
  SetString(row, text);
  // The kind icon follows the row between the two icon columns.
  unsigned short first = 0, second = 0;
  DoGetColumnIconID(row, 0, first);
  DoGetColumnIconID(row, 1, second);
  if (!data->IsUpcoming()) {
    if (first == kIconDated) {
      DoSetColumnIconID(row, 0, second);
      DoSetColumnIconID(row, 1, 0);
      first = second;
    }
    const VRX_NoteListEventData *event = data->AsEventData();
    if (event && event->GetEvent() && event->GetClassId() == 0) {
      const unsigned short icon = Declined(event->GetEvent()) ? kIconDeclined : 0;
      if (icon != first)
        DoSetColumnIconID(row, 0, icon);
    }
  } else if (first != kIconDated) {
    DoSetColumnIconID(row, 1, first);
    DoSetColumnIconID(row, 0, kIconDated);
  }
}

void VRX_NoteListBox::KeepRowsInOrder()
{
  auto before = [this](unsigned short a, unsigned short b) {
    const VRX_NoteListData *da = GetRowData(a), *db = GetRowData(b);
    return da && db && VRX_NoteListData::Compare(*da, *db) < 0;
  };
  bool moved = false;
  for (unsigned short i = 1, count = CountItems(); i < count; i++)
    for (unsigned short j = i; j > 0 && before(j, (unsigned short)(j - 1)); j--) {
      const unsigned short up = (unsigned short)(j - 1);
      // The column icons and the selection stay with their row index in a swap.
      unsigned short icons[2][2] = {{0, 0}, {0, 0}};
      for (unsigned short c = 0; c < 2; c++) {
        DoGetColumnIconID(up, c, icons[0][c]);
        DoGetColumnIconID(j, c, icons[1][c]);
      }
      const int selected[2] = {GetSelected(up), GetSelected(j)};
      SwapItems(up, j);
      for (unsigned short c = 0; c < 2; c++) {
        DoSetColumnIconID(up, c, icons[1][c]);
        DoSetColumnIconID(j, c, icons[0][c]);
      }
      DoSetSelected(selected[1], up);
      DoSetSelected(selected[0], j);
      moved = true;
    }
  if (moved)
    Reindex();
}

bool VRX_NoteListBox::IsEventDisplayable(VRX_Event *event, int level) const
{
  if (level <= 0 || !InDay(event->GetStartTime()))
    return false;
  const OVIAPI_EventAttendance &a = AttendanceOf(event);
  if (a.Confirmed && !a.Attending)
    return mShowDeclined != 0;
  return a.Confirmed || mShowUnconfirmed;
}

void VRX_NoteListBox::UpdateEntry(VRX_Event *event, unsigned long word, int dayOnly)
{
  if (!event || !mFrame)
    return;
  const U32 start = event->GetStartTime();
  OVIAPI_xInstanceId id;
  event->Get(&id);
  const std::vector<unsigned short> rows = RowsOf(id);
  if (dayOnly && start > mDayEnd && rows.empty())
    return;
  const OVIAPI_EventAttendance &attendance = AttendanceOf(event);
  if (!SameItem(mItemId, attendance.xEvInstAttId.xItemId))
    return;
  const U16 classId = ClassOf(event);
  if (rows.empty()) {
    if (!(word & 5))
      return;
    VRX_SharedData *cache = mFrame->GetSharedData();
    if (!cache)
      return;
    const int level = event->GetPermissions(*cache, mFrame->GetWorkingItemId(), mItemId, mFrame->GetHolidayRight());
    bool added = false;
    if (classId != 0 && (!attendance.Confirmed || attendance.Attending) && InDay(start) && level >= 2) {
      AddEventItem(event, 0, level);
      added = true;
    }
    if (mShowMeetings) {
      if (classId == 0 && IsEventDisplayable(event, level))
        AddEventItem(event, 0, level);
    } else if (!added && event->IsUpcoming(mDayEnd) && level >= 2) {
      AddEventItem(event, 1, level);
    }
    return;
  }
  for (size_t k = rows.size(); k-- > 0;) {
    const unsigned short row = rows[k];
    VRX_NoteListData *data = GetRowData(row);
    if (word & (0x20000 | 0x40000)) {
      Delete(row);
    } else if (word & 2) {
      if (SameItem(mFrame->GetWorkingItemId(), attendance.xEvInstAttId.xItemId))
        Delete(row);
    } else if (word & kKeptBits) {
      const int upcoming = data->IsUpcoming();
      const bool isUpcoming = event->IsUpcoming(mDayEnd) != 0;
      if ((!upcoming && InDay(start)) || (upcoming && start > mDayEnd && isUpcoming)) {
        if ((word & 0x8000) && Declined(event) && !upcoming && !(mShowDeclined && classId == 0))
          Delete(row);
        else
          UpdateItem(row);
      } else if (InDay(start) && !isUpcoming && !dayOnly) {
        if (classId == 0) {
          Delete(row);
        } else {
          data->SetUpcoming(0);
          UpdateItem(row);
        }
      } else if (!InDay(start) && isUpcoming && !dayOnly) {
        data->SetUpcoming(1);
        UpdateItem(row);
      } else {
        Delete(row);
      }
    }
  }
  if (word & kKeptBits)
    KeepRowsInOrder();
}

void VRX_NoteListBox::UpdateEntry(VRX_Task *task, unsigned long word)
{
  if (!task || !mFrame)
    return;
  OVIAPI_xTaskId id;
  task->Get(&id);
  const OVIAPI_Task *record = nullptr;
  task->GetPtr(record);
  const std::vector<unsigned short> rows = RowsOf(id);
  int startUpcoming = 0, dueUpcoming = 0;
  const int upcoming = task->IsUpcoming(mDayEnd, startUpcoming, dueUpcoming);
  if (rows.empty()) {
    if (!(word & 5) || !SameItem(mItemId, record->xOwnerId) || !upcoming)
      return;
    VRX_SharedData *cache = mFrame->GetSharedData();
    if (!cache)
      return;
    const int level = task->GetPermissions(*cache, mFrame->GetWorkingItemId(), mItemId);
    if (level <= 0)
      return;
    if (startUpcoming)
      AddTaskItem(task, 0, level);
    if (dueUpcoming)
      AddTaskItem(task, 1, level);
    return;
  }
  for (size_t k = rows.size(); k-- > 0;) {
    if (word & 2) {
      Delete(rows[k]);
    } else if (word & kTaskKeptBits) {
      if ((record->TimeDue >= mDayStart || record->TimeMustStart >= mDayStart) && upcoming)
        UpdateItem(rows[k]);
      else
        Delete(rows[k]);
    }
  }
  if (word & kTaskKeptBits)
    KeepRowsInOrder();
}

void VRX_NoteListBox::FillFromFrame()
{
  if (!mFrame)
    return;
  StopUpdates();
  VRX_XEventMap &events = mFrame->GetEvents();
  OVIAPI_xEvInstAttId eventId;
  VRX_Event *event = nullptr;
  for (bool ok = events.GetFirst(eventId, event); ok; ok = events.GetNext(eventId, event))
    UpdateEntry(event, 1, 0);
  VRX_XTaskMap &tasks = mFrame->GetTasks();
  OVIAPI_xTaskId taskId;
  VRX_Task *task = nullptr;
  for (bool ok = tasks.GetFirst(taskId, task); ok; ok = tasks.GetNext(taskId, task))
    UpdateEntry(task, 1);
  StartUpdates();
}

void VRX_NoteListBox::UploadEventTimeChanged(VRX_Event *event, U32 start, U32 duration)
{
  if (!event || !mFrame || (start == event->GetStartTime() && duration == event->GetDuration()))
    return;
  VRX_Database &db = mFrame->GetDatabase();
  OVIAPI_xInstanceId id;
  event->Get(&id);
  if (ClassOf(event) == 0 && !db.MoveOK(&id, start, duration, 0))
    return;
  bool mail = false;
  {
    VRX_TicTac busy(0);
    busy.Start();
    db.EvInstSimpleTimeChg(0, id, start, duration);
    mail = VRX_IsMailWanted(db, id);
    if (VRX_SharedData *cache = db.GetSharedData()) {
      cache->Refresh(&id, 1);
      cache->RefreshViews((VRX_DataView *)nullptr, 1);
    }
  }
  const U16 classId = ClassOf(event);
  if (mail && classId != 1 && classId != 2 && db.mMailEnabled && VRX_CalPrefs::Get()->MailOnModify)
    MailAttendees(4, classId, id);
}

void VRX_NoteListBox::CopyEvent(VRX_Event *event, U32 start, U32 duration)
{
  if (!event || !mFrame)
    return;
  VRX_Database &db = mFrame->GetDatabase();
  OVIAPI_xInstanceId id, copy;
  event->Get(&id);
  if (ClassOf(event) == 0 && !db.MoveOK(&id, start, duration, 1))
    return;
  db.LorR_EvInstCreateCopy(db.ServerVersionIsAtLeast253() ? 0x80000000u : 0, id, copy, start);
  if (VRX_SharedData *cache = db.GetSharedData()) {
    cache->Refresh(&copy, 0);
    cache->RefreshViews((VRX_DataView *)nullptr, 1);
  }
}

void VRX_NoteListBox::DropEvent(VRX_Event *event, int copy)
{
  if (!event || !mDateValid)
    return;
  U32 midnight = 0;
  Check(105, DateToLocalTime(mDate, midnight));
  const U32 start = LocalToUTC(midnight + UTCToLocal(event->GetStartTime()) % 1440);
  if (copy)
    CopyEvent(event, start, event->GetDuration());
  else
    UploadEventTimeChanged(event, start, event->GetDuration());
}

// ---- the selection's commands ----

bool VRX_NoteListBox::QuerySelection(int &fullyViewable, int &editable, int &isEvent, int &ofTheDay,
                                     U16 &classId) const
{
  const VRX_NoteListData *row = GetSelectedData();
  if (!row)
    return false;
  fullyViewable = row->IsFullyViewable() ? 1 : 0;
  editable = fullyViewable && row->IsEditable() ? 1 : 0;
  const VRX_NoteListEventData *event = row->AsEventData();
  isEvent = event ? 1 : 0;
  ofTheDay = row->IsUpcoming() ? 0 : 1;
  if (event)
    classId = event->GetClassId();
  return true;
}

bool VRX_NoteListBox::IsDirectlyEditable(const VRX_NoteListData *row) const
{
  const VRX_NoteListEventData *data = row ? row->AsEventData() : nullptr;
  if (!data || !data->IsEditable() || !data->GetEvent() || !mFrame)
    return false;
  const OVIAPI_Event *event = nullptr;
  data->GetEvent()->GetPtr(event);
  return !VRX_GetAgendaServices().IsEventEditorOpen(event->xEventId, event->xOwner, mFrame->GetWorkingItemId(),
                                                    mItemId);
}

void VRX_NoteListBox::DeleteSelectedEntry(int flag)
{
  VRX_NoteListData *row = GetSelectedData();
  VRX_NoteListEventData *data = row ? row->AsEventData() : nullptr;
  if (!data || !data->GetEvent() || !mFrame)
    return;
  // The row may go with the refresh below: what is needed is copied first.
  const OVIAPI_xInstanceId instance = data->GetInstanceId();
  const U16 classId = data->GetClassId();
  VRX_XEvInstSet chosen;
  if (!DisplayDeleteDialog(instance, chosen, flag) || chosen.GetSize() == 0)
    return;
  VRX_Database &db = mFrame->GetDatabase();
  const bool holiday = classId == 1 || classId == 2;
  VRX_MailHold hold(db);   // posted only once the delete has succeeded
  if (db.mMailEnabled && VRX_CalPrefs::Get()->MailOnDelete && !holiday && VRX_IsMailWanted(db, instance))
    MailAttendees(1, classId, chosen);
  {
    VRX_TicTac busy(0);
    busy.Start();
    VRX_GetAgendaServices().DeleteInstSet(db, chosen);
  }
  hold.Release();
  if (VRX_SharedData *cache = db.GetSharedData())
    cache->RefreshViews((VRX_DataView *)nullptr, 1);
}

int VRX_NoteListBox::DisplayDeleteDialog(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen, int)
{
  // Without a delete dialog nothing is deleted unasked.
  return VRX_GetAgendaServices().ConfirmDelete(instance, chosen) == 1 ? 1 : 0;
}

void VRX_NoteListBox::MailAttendees(U32 action, U16 classCode, const OVIAPI_xEvendId &event)
{
  VRX_GetAgendaServices().MailAttendees(action, classCode, event, nullptr);
}

void VRX_NoteListBox::MailAttendees(U32 action, U16 classCode, VRX_XEvInstSet &instances)
{
  VRX_MailAboutInstances(action, classCode, instances);
}

void VRX_NoteListBox::MailAttendees(U32 action, U16 classCode, const OVIAPI_xInstanceId &instance)
{
  VRX_XEvInstSet set;
  set.Add(instance);
  MailAttendees(action, classCode, set);
}

// ---- the update guard ----

VRX_StopNoteListUpdates::VRX_StopNoteListUpdates(VRX_NoteListBox **lists, U16 count, int changed)
{
  for (U16 i = 0; i < count; i++) {
    mLists.push_back(lists ? lists[i] : nullptr);
    mChanged.push_back(changed);
    if (mLists.back())
      mLists.back()->StopUpdates();
  }
}

VRX_StopNoteListUpdates::~VRX_StopNoteListUpdates()
{
  for (size_t i = 0; i < mLists.size(); i++) {
    if (!mLists[i])
      continue;
    mLists[i]->StartUpdates();
    if (mChanged[i])
      mLists[i]->ForceUpdate();
  }
}

void VRX_StopNoteListUpdates::ListBoxChanged(VRX_NoteListBox *list, int changed)
{
  for (size_t i = 0; i < mLists.size(); i++)
    if (mLists[i] == list)
      mChanged[i] = changed;
}

void VRX_NoteListBox::OnGenPrefsChanged(int names, int resources, int, int longDates, int times)
{
  if (!names && !resources && !longDates && !times)
    return;
  for (unsigned short row = 0, count = CountItems(); row < count; row++)
    UpdateItem(row);
}

void VRX_NoteListBox::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  if (changed.ShowDeclined)
    mShowDeclined = VRX_CalPrefs::Get()->ShowDeclined;
  if (changed.ShowUnconfirmed)
    mShowUnconfirmed = VRX_CalPrefs::Get()->ShowUnconfirmed;
}
