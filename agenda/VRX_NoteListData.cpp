/* Note list rows: ranks, order, wording and opening. */
#include "VRX_NoteListData.h"

#include <cstring>
#include <strings.h>

#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_GenPrefs.h"
#include "VRX_NoteListBox.h"
#include "VRX_SharedData.h"
#include "VRX_Strftime.h"
#include "VRX_Task.h"
#include "oviapi2.h"

namespace {
const int kEventRefId = 5;
const int kDayRank = 256;

bool SameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

/* The long date of the local day of a UTC time. */
void LongDateOf(U32 utc, VRX_String &out)
{
  MV_DATE date;
  if (LocalTimeToDate(UTCToLocal(utc), date) == MV_OK)
    VRX_GenPrefs::FormatLongDate(date, out);
}
}  // namespace

int VRX_NoteListData::Compare(const VRX_NoteListData &a, const VRX_NoteListData &b)
{
  int rank = a.GetRank() - b.GetRank();
  if (rank != 0)
    return rank;
  const VRX_NoteListEventData *ea = a.AsEventData(), *eb = b.AsEventData();
  if (ea && eb && ea->GetEvent() && eb->GetEvent()) {
    U32 sa = ea->GetEvent()->GetStartTime(), sb = eb->GetEvent()->GetStartTime();
    if (sa != sb)
      return sa < sb ? -1 : 1;
  }
  VRX_String ta, tb;
  a.GetTitle(ta);
  b.GetTitle(tb);
  return strcasecmp(ta.GetText(), tb.GetText());
}

// ---- event rows ----

VRX_NoteListEventData::VRX_NoteListEventData(VRX_NoteListBox &list, int upcoming, VRX_Event *event, int level)
    : VRX_NoteListData(list, upcoming), mEvent(event), mInstanceId(), mClassId(0), mPerms(level)
{
  if (mEvent) {
    mEvent->AddReferences(kEventRefId);
    mEvent->Get(&mInstanceId);
    mEvent->Get(&mClassId);
  }
  VRX_Database *db = list.GetFrame() ? &list.GetFrame()->GetDatabase() : VRX_Database::sDB;
  if (mPerms >= 4 && IsHoliday() && db && db->GetState() >= 3 && !db->IsOnline())
    mPerms = 3;
}

VRX_NoteListEventData::~VRX_NoteListEventData()
{
  if (mEvent)
    mEvent->DeleteReferences(kEventRefId);
}

int VRX_NoteListEventData::GetRank() const
{
  int rank = 0;   // meeting
  if (mClassId == 1 || mClassId == 2)
    rank = 4;
  else if (mClassId == 3)
    rank = 2;
  else if (mClassId == 4)
    rank = 3;
  return mUpcoming ? rank : kDayRank + rank;
}

void VRX_NoteListEventData::GetTitle(VRX_String &title) const
{
  if (!mEvent) {
    title = "";
    return;
  }
  const OVIAPI_EventInstance *instance = nullptr;
  const OVIAPI_Event *event = nullptr;
  mEvent->GetPtr(instance);
  mEvent->GetPtr(event);
  title = instance->Title[0] ? instance->Title : event->EventTitle;
}

// Field by field: the records' padding bytes differ between copies.
bool VRX_NoteListEventData::Equals(const OVIAPI_xInstanceId &id) const
{
  return EvInstIdxEqual(&id, &mInstanceId) != 0;
}

void VRX_NoteListEventData::FormatTitle(int showOwner, VRX_String &text)
{
  mOwnerName = "";
  VRX_String title, when, range;
  GetTitle(title);
  if (!mEvent) {
    text = title;
    return;
  }
  const U32 start = mEvent->GetStartTime(), end = mEvent->GetEndTime();
  const VRX_String &prefix = mListBox.GetPrefix();
  const bool meeting = !(mClassId >= 1 && mClassId <= 4);
  if (mUpcoming) {
    LongDateOf(start, when);
    if (meeting) {
      VRX_GenPrefs::FormatTimeRange(start, end, range);
      text.Format(20169, prefix.GetText(), title.GetText(), when.GetText(), range.GetText());
    } else {
      text.Format(20168, prefix.GetText(), title.GetText(), when.GetText());
    }
    return;
  }
  if (meeting) {
    if (IsTimeOnlyViewable()) {
      VRX_GenPrefs::FormatTimeRange(start, end, text);
      return;
    }
    const OVIAPI_EventInstance *instance = nullptr;
    mEvent->GetPtr(instance);
    VRX_GenPrefs::FormatTime(start, when);
    text.Format((instance->AppFlags1 & 1) ? 20172 : 20171, when.GetText(), title.GetText());
    return;
  }
  text = title;
  if (IsHoliday() || !showOwner)
    return;
  const OVIAPI_Event *event = nullptr;
  const OVIAPI_EventAttendance *attendance = nullptr;
  mEvent->GetPtr(event);
  mEvent->GetPtr(attendance);
  VRX_AgendaFrame *frame = mListBox.GetFrame();
  if (!frame || SameItem(event->xOwner, attendance->xEvInstAttId.xItemId))
    return;
  VRX_GenPrefs::FormatItemName(event->xOwner, frame->GetDatabase(), mOwnerName);
  text += " (";
  text += mOwnerName;
  text += ")";
}

int VRX_NoteListEventData::Open()
{
  VRX_AgendaFrame *frame = mListBox.GetFrame();
  if (mPerms < 2 || !mEvent || !frame)
    return 0;
  const int level = IsHoliday() && mPerms >= 4 ? 3 : mPerms;
  const OVIAPI_Event *event = nullptr;
  mEvent->GetPtr(event);
  return VRX_GetAgendaServices().OpenEventEditor(frame->GetDatabase(), &mInstanceId, event->xOwner,
                                                 frame->GetWorkingItemId(), mListBox.GetItemId(), level, nullptr,
                                                 mClassId, 0, 0, nullptr)
             ? 1
             : 0;
}

void VRX_NoteListEventData::Print()
{
  VRX_GetAgendaServices().PrintEntry(mInstanceId);
}

void VRX_NoteListEventData::GetLocation(VRX_String &location) const
{
  const OVIAPI_EventInstance *instance = nullptr;
  if (mEvent)
    mEvent->GetPtr(instance);
  if (instance && instance->Location[0])
    location = instance->Location;
}

void VRX_NoteListEventData::Duplicate()
{
  if (mClassId != 0)
    OpenOperateOnNoteDialog(mInstanceId, 1);
  else
    OpenOperateOnEntryDialog(mInstanceId, 1);
}

void VRX_NoteListEventData::Reschedule()
{
  if (mClassId != 0)
    OpenOperateOnNoteDialog(mInstanceId, 0);
  else
    OpenOperateOnEntryDialog(mInstanceId, 0);
}

// The services' modes: 1 move, 0 duplicate.
void VRX_NoteListEventData::OpenOperateOnNoteDialog(OVIAPI_xInstanceId instance, int duplicate)
{
  VRX_GetAgendaServices().OperateOnNote(instance, duplicate ? 0 : 1, nullptr);
}

void VRX_NoteListEventData::OpenOperateOnEntryDialog(OVIAPI_xInstanceId instance, int duplicate)
{
  VRX_GetAgendaServices().OperateOnEntry(instance, duplicate ? 0 : 1, nullptr);
}

// ---- task rows ----

VRX_NoteListTaskData::VRX_NoteListTaskData(VRX_NoteListBox &list, VRX_Task *task, int due, int level)
    : VRX_NoteListData(list, 1), mTask(task), mTaskId(), mIsDue(due), mPerms(level)
{
  if (mTask) {
    mTask->AddReference();
    mTask->Get(&mTaskId);
  }
}

VRX_NoteListTaskData::~VRX_NoteListTaskData()
{
  if (mTask)
    mTask->DeleteReference();
}

void VRX_NoteListTaskData::GetTitle(VRX_String &title) const
{
  const OVIAPI_Task *task = nullptr;
  if (mTask)
    mTask->GetPtr(task);
  title = task ? task->Description : "";
}

bool VRX_NoteListTaskData::Equals(const OVIAPI_xTaskId &id) const { return TaskIdxEqual(&id, &mTaskId) != 0; }

void VRX_NoteListTaskData::FormatTitle(int, VRX_String &text)
{
  mOwnerName = "";
  VRX_String title, when;
  GetTitle(title);
  const OVIAPI_Task *task = nullptr;
  if (mTask)
    mTask->GetPtr(task);
  const U32 time = task ? (mIsDue ? task->TimeDue : task->TimeMustStart) : 0;
  char buffer[51] = "";
  LocalTimeFormat(UTCToLocal(time), (U16)20108, buffer, sizeof buffer);
  text.Format(mIsDue ? 20179 : 20178, mListBox.GetPrefix().GetText(), title.GetText(), buffer);
}

void VRX_NoteListTaskData::Duplicate()
{
  VRX_AgendaFrame *frame = mListBox.GetFrame();
  const OVIAPI_Task *cached = nullptr;
  if (mTask)
    mTask->GetPtr(cached);
  if (!frame || !cached)
    return;
  VRX_Database &db = frame->GetDatabase();
  OVIAPI_Task copy = *cached;
  OVIAPI_xTaskId created;
  memset(&created, 0, sizeof created);
  db.TaskCreate(&copy, &created);
  if (cached->Comment) {
    VRX_String comment;
    db.TaskCommentGetAndRetry(&mTaskId, comment);
    if (comment.GetSize() > 0)
      db.TaskCommentReplace(&created, comment);
  }
  if (VRX_SharedData *cache = db.GetSharedData()) {
    cache->Refresh(&created, 0);
    cache->RefreshViews((VRX_DataView *)nullptr, 1);
  }
}
