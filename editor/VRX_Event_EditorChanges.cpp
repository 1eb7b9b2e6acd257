/* VRX_Event_Editor: the changes to instances, attendances and tasks, the
** derived edits and the checks before sending. */
#include "VRX_Event_Editor.h"

#include <string.h>

#include <algorithm>
#include <string>

#include "VRX_Attachment.h"
#include "VRX_DateAndTime.h"
#include "VRX_EditorCalls.h"
#include "VRX_Event_EditorScopes.h"
#include "ovicmp.h"
#include "oviapi2.h"

using namespace vrx_editor;

namespace {

const U32 kNoTaskRecords = 86160;
const U8 kTentative = 1;   // bit 0 of AppFlags1

/* Removes every element whose instance part is the instance. */
void DropAttendancesOf(HLIST list, const OVIAPI_xInstanceId &instance, long label)
{
  for (const OVIAPI_xEvInstAttId &att : Ids<OVIAPI_xEvInstAttId>(label, list))
    if (EvInstIdxCmp(&att.xEvInstId, &instance) == 0) CheckFound(label, MV_ListDeleteFrom(list, &att, nullptr));
}

bool Holds(HLIST list, const void *id)
{
  U32 n = 0;
  return list && MV_ListMember(list, id, nullptr, &n) == MV_OK && n > 0;
}

/* Stores the entry of a Verify operation: changed when present, else added. */
void StoreEntry(HLIST list, const OVIAPI_xInstanceId &id, const OVIAPI_EventInstance &record, long label)
{
  if (Holds(list, &id))
    Check(label, MV_ListChangeData(list, &id, nullptr, &record));
  else
    Check(label, MV_ListAddTo(list, &id, &record));
}

}  // namespace

HLIST VRX_Event_Editor::TaskListOf(HLIST array, const OVIAPI_xInstanceId &instance, U32 dataSize, long label)
{
  HLIST list = nullptr;
  if (CheckFound(label, MV_ListGet(array, &instance, &list))) return list;
  Check(label, MV_ListCreate(&list, sizeof(OVIAPI_xTaskId), dataSize, MV_LIST_UNIQUE_SILENT,
                             (IDCMPPROCPTR)&TaskIdxCmp, nullptr));
  ERRCODE rc = MV_ListAddTo(array, &instance, &list);
  if (rc != MV_OK) {
    MV_ListDestroy(&list);
    Check(label, rc);
  }
  return list;
}

// ---- instances ----

OVIAPI_xInstanceId VRX_Event_Editor::AddInstance(OVIAPI_EventInstance &record)
{
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  Wrap(290, [&] {
    id.xEventId = mEvent.xEventId;
    id.InstId = (U16)GetNextUnuseInstId();
    record.xEvInstId = id;
    Check(290, MV_ListAddTo(mInstances, &id, &record));
    Check(290, MV_ListAddTo(mAddedInstances, &id, nullptr));
    HLIST list = nullptr;
    Check(290, MV_ListCreate(&list, sizeof(OVIAPI_xEvInstAttId), sizeof(OVIAPI_EventAttendance),
                             MV_LIST_UNIQUE_SILENT, (IDCMPPROCPTR)&EvInstAttIdxCmp, nullptr));
    ERRCODE rc = MV_ListAddTo(mInstanceAttendances, &id, &list);
    if (rc != MV_OK) MV_ListDestroy(&list);
    Check(290, rc);
    CreateListTimes(mInstances);
  });
  return id;
}

void VRX_Event_Editor::DeleteInstance(const OVIAPI_xInstanceId &id, OVIAPI_EventInstance &out)
{
  Wrap(300, [&] {
    Check(300, MV_ListGet(mInstances, &id, &out));
    Check(300, MV_ListDeleteFrom(mInstances, &id, nullptr));
    if (!CheckFound(300, MV_ListDeleteFrom(mAddedInstances, &id, nullptr)))
      Check(300, MV_ListAddTo(mDeletedInstances, &id, nullptr));
    CheckFound(300, MV_ListDeleteFrom(mModifiedInstances, &id, nullptr));
    HLIST list = nullptr;
    if (CheckFound(300, MV_ListGet(mInstanceAttendances, &id, &list))) {
      Check(300, MV_ListDeleteFrom(mInstanceAttendances, &id, nullptr));
      if (list) Check(300, MV_ListDestroy(&list));
    }
    DropAttendancesOf(mAddedAttendances, id, 300);
    DropAttendancesOf(mDeletedAttendances, id, 300);
    DropAttendancesOf(mModifiedAttendances, id, 300);
    CreateListTimes(mInstances);
  });
}

void VRX_Event_Editor::ModifyInstance(const OVIAPI_xInstanceId &id, OVIAPI_EventInstance &record)
{
  Wrap(310, [&] {
    OVIAPI_EventInstance before;
    Check(310, MV_ListGet(mInstances, &id, &before));
    Check(310, MV_ListChangeData(mInstances, &id, nullptr, &record));
    if (Holds(mAddedInstances, &id)) Check(310, MV_ListChangeData(mAddedInstances, &id, nullptr, &record));
    OVIAPI_EventInstance stored;
    if (!CheckFound(310, MV_ListGet(mModifiedInstances, &id, &stored)))
      Check(310, MV_ListAddTo(mModifiedInstances, &id, &before));
    else if (EventInstanceCmp(&record, &stored) == 0)
      Check(310, MV_ListDeleteFrom(mModifiedInstances, &id, nullptr));
  });
}

// ---- attendances ----

void VRX_Event_Editor::AddAttendee(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &record)
{
  Wrap(320, [&] {
    HLIST list = nullptr;
    Check(320, MV_ListGet(mInstanceAttendances, &id.xEvInstId, &list));
    if (Holds(list, &id)) return;
    CheckFound(320, MV_ListGet(mDeletedAttendances, &id, &record));
    Check(320, MV_ListAddTo(list, &id, &record));
    if (!CheckFound(320, MV_ListDeleteFrom(mDeletedAttendances, &id, nullptr)))
      Check(320, MV_ListAddTo(mAddedAttendances, &id, nullptr));
    ListAttendCountINC(id);
  });
}

void VRX_Event_Editor::DeleteAttendee(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &out)
{
  Wrap(330, [&] {
    HLIST list = nullptr;
    Check(330, MV_ListGet(mInstanceAttendances, &id.xEvInstId, &list));
    if (!CheckFound(330, MV_ListGet(list, &id, &out))) return;
    Check(330, MV_ListDeleteFrom(list, &id, nullptr));
    if (!CheckFound(330, MV_ListDeleteFrom(mAddedAttendances, &id, nullptr)))
      Check(330, MV_ListAddTo(mDeletedAttendances, &id, &out));
    CheckFound(330, MV_ListDeleteFrom(mModifiedAttendances, &id, nullptr));
    ListAttendCountDEC(id);
  });
}

void VRX_Event_Editor::ModifyAttendee(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &record)
{
  Wrap(340, [&] {
    HLIST list = nullptr;
    Check(340, MV_ListGet(mInstanceAttendances, &id.xEvInstId, &list));
    OVIAPI_EventAttendance before;
    Check(340, MV_ListGet(list, &id, &before));
    Check(340, MV_ListChangeData(list, &id, nullptr, &record));
    if (Holds(mAddedAttendances, &id)) Check(340, MV_ListChangeData(mAddedAttendances, &id, nullptr, &record));
    OVIAPI_EventAttendance stored;
    if (!CheckFound(340, MV_ListGet(mModifiedAttendances, &id, &stored)))
      Check(340, MV_ListAddTo(mModifiedAttendances, &id, &before));
    else if (EventAttendFullCmp(&record, &stored) == 0)
      Check(340, MV_ListDeleteFrom(mModifiedAttendances, &id, nullptr));
  });
}

// ---- tasks ----

void VRX_Event_Editor::AddTask(const OVIAPI_xEvInstAttId &attendance, OVIAPI_Task &task, VRX_String *comment,
                               VRX_Attachment *attachment)
{
  Wrap(350, [&] {
    task.xTaskId.TaskId = GetNextUnuseTaskId();
    task.xOwnerId = task.xCreatorId = attendance.xItemId;
    HLIST records = TaskListOf(mInstanceTasks, attendance.xEvInstId, sizeof(VRX_EventTaskRec), 350);
    VRX_EventTaskRec rec = {task, comment, attachment};
    Check(350, MV_ListAddTo(records, &task.xTaskId, &rec));
    HLIST added = TaskListOf(mAddedTasks, attendance.xEvInstId, sizeof(OVIAPI_Task), 350);
    Check(350, MV_ListAddTo(added, &task.xTaskId, &task));
  });
}

void VRX_Event_Editor::ModifyTask(const OVIAPI_xEvInstAttId &attendance, OVIAPI_xTaskId id, OVIAPI_Task &task,
                                  VRX_String *comment, VRX_Attachment *attachment)
{
  Wrap(370, [&] {
    HLIST records = nullptr;
    if (!CheckFound(370, MV_ListGet(mInstanceTasks, &attendance.xEvInstId, &records)))
      VRX_Except::ThrowServiceError(kModule, 370, kNoTaskRecords);
    VRX_EventTaskRec rec;
    Check(370, MV_ListGet(records, &id, &rec));
    // The record owns its comment and attachment: the ones replaced go.
    if (rec.mComment != comment) delete rec.mComment;
    if (rec.mAttachment != attachment) delete rec.mAttachment;
    rec.mTask = task;
    rec.mComment = comment;
    rec.mAttachment = attachment;
    Check(370, MV_ListChangeData(records, &id, nullptr, &rec));
    HLIST added = nullptr;
    if (CheckFound(370, MV_ListGet(mAddedTasks, &attendance.xEvInstId, &added)) && Holds(added, &id)) {
      Check(370, MV_ListChangeData(added, &id, nullptr, &task));
      return;
    }
    HLIST modified = TaskListOf(mModifiedTasks, attendance.xEvInstId, sizeof(OVIAPI_Task), 370);
    if (Holds(modified, &id))
      Check(370, MV_ListChangeData(modified, &id, nullptr, &task));
    else
      Check(370, MV_ListAddTo(modified, &id, &task));
  });
}

void VRX_Event_Editor::DeleteTask(const OVIAPI_xEvInstAttId &attendance, OVIAPI_xTaskId id, OVIAPI_Task &out)
{
  Wrap(360, [&] {
    HLIST records = nullptr;
    if (!CheckFound(360, MV_ListGet(mInstanceTasks, &attendance.xEvInstId, &records)) || !records) return;
    VRX_EventTaskRec rec;
    if (!CheckFound(360, MV_ListGet(records, &id, &rec))) return;
    Check(360, MV_ListDeleteFrom(records, &id, nullptr));
    const OVIAPI_xInstanceId &inst = attendance.xEvInstId;
    HLIST list = nullptr;
    if (CheckFound(360, MV_ListGet(mAddedTasks, &inst, &list)) && Holds(list, &id)) {
      Check(360, MV_ListDeleteFrom(list, &id, nullptr));
    } else {
      HLIST deleted = TaskListOf(mDeletedTasks, inst, sizeof(OVIAPI_Task), 360);
      Check(360, MV_ListAddTo(deleted, &id, &rec.mTask));
    }
    if (CheckFound(360, MV_ListGet(mModifiedTasks, &inst, &list))) CheckFound(360, MV_ListDeleteFrom(list, &id, nullptr));
    if (CheckFound(360, MV_ListGet(mUnlinkedTasks, &inst, &list))) CheckFound(360, MV_ListDeleteFrom(list, &id, nullptr));
    delete rec.mComment;
    delete rec.mAttachment;
    out = rec.mTask;
  });
}

void VRX_Event_Editor::UnlinkTask(const OVIAPI_xEvInstAttId &attendance, OVIAPI_xTaskId id, OVIAPI_Task &out)
{
  Wrap(380, [&] {
    HLIST records = nullptr;
    Check(380, MV_ListGet(mInstanceTasks, &attendance.xEvInstId, &records));
    VRX_EventTaskRec rec;
    Check(380, MV_ListGet(records, &id, &rec));
    Check(380, MV_ListDeleteFrom(records, &id, nullptr));
    // A task made in this editor is not on the server: it is simply not
    // made, instead of being unlinked under its temporary id.
    HLIST added = nullptr;
    if (CheckFound(380, MV_ListGet(mAddedTasks, &attendance.xEvInstId, &added)) && Holds(added, &id)) {
      Check(380, MV_ListDeleteFrom(added, &id, nullptr));
    } else {
      HLIST unlinked = TaskListOf(mUnlinkedTasks, attendance.xEvInstId, sizeof(OVIAPI_Task), 380);
      Check(380, MV_ListAddTo(unlinked, &id, &rec.mTask));
    }
    delete rec.mComment;
    delete rec.mAttachment;
    out = rec.mTask;
  });
}

// ---- attachment commands ----

int VRX_Event_Editor::AddAttachment()
{
  if (!mAttachment || !mAttachment->SelectFileGet(1)) return 0;
  mAttachment->SetPending(1);
  mAttachmentState = 1;
  mAttachmentModified = 1;
  return 1;
}

void VRX_Event_Editor::DeleteAttachment()
{
  if (mAttachment) mAttachment->SetPending(0);
  mAttachmentState = 2;
  mAttachmentModified = 1;
}

void VRX_Event_Editor::SaveAttachment()
{
  if (!mAttachment) return;
  if (mAttachment->SizeGreaterIoArea() && mAttachment->PromptQuit()) return;
  if (mAttachment->SelectFilePut()) mAttachment->Save();
}

void VRX_Event_Editor::LaunchAttachment()
{
  if (mAttachment) mAttachment->StartAssociatedApp();
}

// ---- derived edits ----

void VRX_Event_Editor::SetTitleFromDirectEdit(const VRX_String &title)
{
  Wrap(270, [&] {
    OVIAPI_EventInstance r;
    Check(270, MV_ListGet(mInstances, &mInstanceId, &r));
    memset(r.Title, 0, sizeof r.Title);
    strncpy(r.Title, title.GetText(), sizeof r.Title - 1);
    ModifyInstance(mInstanceId, r);
  });
}

void VRX_Event_Editor::SetLocationWithResource(EOperationMode op, OVIAPI_xItemId item, OVIAPI_xInstanceId instance)
{
  Wrap(280, [&] {
    if (mEventClass != 0) return;
    OVIAPI_Item record;
    VRX_GetEditorCalls().GetItemById(item, record);
    if (record.Type != OVIAPI_ITEMTYPE_RESOURCE) return;
    VRX_String name;
    VRX_GetEditorCalls().FormatItemName(item, name);
    name.TruncateTo(32);
    OVIAPI_EventInstance r;
    Check(280, MV_ListGet(mInstances, &instance, &r));
    if (op == eResourceAdded) {
      if (r.Location[0] != 0) return;
      memset(r.Location, 0, sizeof r.Location);
      strncpy(r.Location, name.GetText(), sizeof r.Location - 1);
      ModifyInstance(instance, r);
    } else if (op == eResourceRemoved) {
      if (strlen(r.Location) != name.GetSize() || memcmp(r.Location, name.GetText(), name.GetSize()) != 0) return;
      memset(r.Location, 0, sizeof r.Location);
      ModifyInstance(instance, r);
    }
  });
}

void VRX_Event_Editor::VerifyTitleFromInstance(OVIAPI_Event &event)
{
  Wrap(285, [&] {
    VRX_String common;
    auto setTitle = [&](const char *text) {
      memset(event.EventTitle, 0, sizeof event.EventTitle);
      memcpy(event.EventTitle, text, strnlen(text, sizeof event.EventTitle - 1));
    };
    if (GetCommunTitleString(common, 1)) {
      setTitle(common.GetText());
      return;
    }
    auto times = Elements<U32, OVIAPI_xInstanceId>(285, mTimes);
    if (times.empty()) return;
    OVIAPI_EventInstance first;
    Check(285, MV_ListGet(mInstances, &times[0].second, &first));
    setTitle(first.Title);
    for (auto &t : times) {
      OVIAPI_EventInstance r;
      Check(285, MV_ListGet(mInstances, &t.second, &r));
      if (strcmp(r.Title, first.Title) == 0) continue;
      memcpy(r.Title, first.Title, sizeof r.Title);
      StoreEntry(mModifiedInstances, t.second, r, 285);
    }
  });
}

int VRX_Event_Editor::TitleEventFromInstances()
{
  int changed = 0;
  Wrap(287, [&] {
    // A title typed on a newer server empties the record's own: the dates
    // that have none still show the loaded one.
    const OVIAPI_Event &fallback = mEvent.EventTitle[0] ? mEvent : mLoadedEvent;
    const std::string kept(fallback.EventTitle, strnlen(fallback.EventTitle, sizeof fallback.EventTitle));
    std::string common;
    bool first = true, shared = true;
    for (const OVIAPI_xInstanceId &id : Ids<OVIAPI_xInstanceId>(287, mInstances)) {
      OVIAPI_EventInstance r;
      Check(287, MV_ListGet(mInstances, &id, &r));
      const std::string title = ShownTitle(r);
      if (first) common = title;
      shared = shared && title == common;
      first = false;
    }
    const std::string &title = !first && shared && !common.empty() ? common : kept;
    memset(mEvent.EventTitle, 0, sizeof mEvent.EventTitle);
    memcpy(mEvent.EventTitle, title.data(), std::min(title.size(), sizeof mEvent.EventTitle - 1));
    changed = strncmp(mEvent.EventTitle, mLoadedEvent.EventTitle, sizeof mEvent.EventTitle) != 0;
  });
  return changed;
}

void VRX_Event_Editor::VerifyLocationFromInstance()
{
  Wrap(286, [&] {
    VRX_String common;
    if (GetCommunLocationString(common, 1) && common.GetSize() == 0) return;
    for (auto &t : Elements<U32, OVIAPI_xInstanceId>(286, mTimes)) {
      OVIAPI_EventInstance r;
      Check(286, MV_ListGet(mInstances, &t.second, &r));
      if (r.Location[0] == 0) continue;
      memset(r.Location, 0, sizeof r.Location);
      StoreEntry(mModifiedInstances, t.second, r, 286);
    }
  });
}

void VRX_Event_Editor::VerifyTentativeFromInstance()
{
  Wrap(286, [&] {
    int common = 0;
    if (GetCommunTentativeBool(common, 1) && common == 0) return;
    for (auto &t : Elements<U32, OVIAPI_xInstanceId>(286, mTimes)) {
      OVIAPI_EventInstance r;
      Check(286, MV_ListGet(mInstances, &t.second, &r));
      if ((r.AppFlags1 & kTentative) == 0) continue;
      r.AppFlags1 &= (U8)~kTentative;
      StoreEntry(mModifiedInstances, t.second, r, 286);
    }
  });
}

// ---- checks ----

int VRX_Event_Editor::CheckIfEventChanged()
{
  int result = 0;
  Wrap(610, [&] {
    result = mEvent.Security != mLoadedEvent.Security || mEvent.ImportanceLevel != mLoadedEvent.ImportanceLevel;
  });
  return result;
}

int VRX_Event_Editor::CheckIfDateAndTimeExiste(U32 time)
{
  CreateListTimes(mInstances);
  return Holds(mTimes, &time) ? 1 : 0;
}

int VRX_Event_Editor::CheckIfAttendeeListIsEmpty()
{
  for (const OVIAPI_xInstanceId &id : Ids<OVIAPI_xInstanceId>(100, mInstances)) {
    HLIST list = nullptr;
    GetListEventAttendFromEventInstance(id, &list);
    if (Count(100, list) == 0) return 1;
  }
  return 0;
}

int VRX_Event_Editor::CheckIfAttendeeIsPartOfInstance(const OVIAPI_xItemId &item, const OVIAPI_xInstanceId &instance)
{
  HLIST list = nullptr;
  GetListEventAttendFromEventInstance(instance, &list);
  OVIAPI_xEvInstAttId att;
  memset(&att, 0, sizeof att);
  att.xEvInstId = instance;
  att.xItemId = item;
  return Holds(list, &att) ? 1 : 0;
}

namespace {

template <class Test>
int AnyOrAll(const std::vector<OVIAPI_xInstanceId> &ids, bool all, Test test)
{
  if (ids.empty()) return 0;
  for (const OVIAPI_xInstanceId &id : ids) {
    bool in = test(id);
    if (all && !in) return 0;
    if (!all && in) return 1;
  }
  return all ? 1 : 0;
}

}  // namespace

int VRX_Event_Editor::CheckIfAttendeeIsPartOfAtLeastOneInstance(const OVIAPI_xItemId &item)
{
  return AnyOrAll(Ids<OVIAPI_xInstanceId>(100, mInstances), false,
                  [&](const OVIAPI_xInstanceId &id) { return CheckIfAttendeeIsPartOfInstance(item, id) != 0; });
}

int VRX_Event_Editor::CheckIfAttendeeIsPartOfAllInstance(const OVIAPI_xItemId &item)
{
  return AnyOrAll(Ids<OVIAPI_xInstanceId>(100, mInstances), true,
                  [&](const OVIAPI_xInstanceId &id) { return CheckIfAttendeeIsPartOfInstance(item, id) != 0; });
}

int VRX_Event_Editor::CheckIfAttendeeIsPartOfAtLeastOneOfCurInstanceSelection(const OVIAPI_xItemId &item)
{
  return AnyOrAll(Ids<OVIAPI_xInstanceId>(100, mSelectedInstances), false,
                  [&](const OVIAPI_xInstanceId &id) { return CheckIfAttendeeIsPartOfInstance(item, id) != 0; });
}

int VRX_Event_Editor::CheckIfAttendeeIsPartOfAllCurInstanceSelection(const OVIAPI_xItemId &item)
{
  return AnyOrAll(Ids<OVIAPI_xInstanceId>(100, mSelectedInstances), true,
                  [&](const OVIAPI_xInstanceId &id) { return CheckIfAttendeeIsPartOfInstance(item, id) != 0; });
}

int VRX_Event_Editor::CheckIfAttendeeIsNewInInstance(const OVIAPI_xItemId &item, const OVIAPI_xInstanceId &instance)
{
  OVIAPI_xEvInstAttId att;
  memset(&att, 0, sizeof att);
  att.xEvInstId = instance;
  att.xItemId = item;
  return Holds(mAddedAttendances, &att) ? 1 : 0;
}

int VRX_Event_Editor::CheckIfTaskIsNew(const OVIAPI_xTaskId &task)
{
  int result = 0;
  Wrap(620, [&] {
    for (auto &e : Elements<OVIAPI_xInstanceId, HLIST>(620, mAddedTasks))
      for (const OVIAPI_xTaskId &id : Ids<OVIAPI_xTaskId>(620, e.second))
        if (TaskIdxEqual(&id, &task)) result = 1;
  });
  return result;
}

int VRX_Event_Editor::CheckIfReplyChanged()
{
  int result = 0;
  Wrap(625, [&] {
    if (GetCountOfModEventAttend() == 0) return;
    for (const OVIAPI_xInstanceId &id : Ids<OVIAPI_xInstanceId>(625, mInstances)) {
      OVIAPI_xEvInstAttId att;
      memset(&att, 0, sizeof att);
      att.xEvInstId = id;
      att.xItemId = mWorkingId;
      OVIAPI_EventAttendance before;
      if (!CheckFound(625, MV_ListGet(mModifiedAttendances, &att, &before))) continue;
      OVIAPI_EventAttendance now;
      GetEventAttendFromEventInstance(att, now);
      result = before.Confirmed != now.Confirmed || before.Attending != now.Attending || before.TimeOk != now.TimeOk;
      return;
    }
  });
  return result;
}

int VRX_Event_Editor::CheckForDuplicateDateAndTime(U32 &time)
{
  if (mMode != eEventNew && mMode != eEventModify) return 0;
  auto instances = Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(100, mInstances);
  for (auto &a : Elements<U32, OVIAPI_xInstanceId>(100, mTimes)) {
    for (auto &b : instances) {
      if (EvInstIdxCmp(&a.second, &b.first) == 0) continue;
      if (a.first >= b.second.StartTime && a.first <= b.second.StartTime + b.second.Duration) {
        time = a.first;
        return 1;
      }
    }
  }
  return 0;
}

namespace {

/* Now in UTC minutes; for day events and notes the start of its UTC day. */
U32 PastLimit(U16 eventClass)
{
  U32 now = VRX_GetEditorCalls().GetCurrentUTCTime();
  return eventClass != 0 ? now - now % kMinutesPerDay : now;
}

}  // namespace

int VRX_Event_Editor::CheckForPastInstance()
{
  U32 now = PastLimit(mEventClass);
  for (auto &e : Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(100, mInstances))
    if (e.second.StartTime < now) return 1;
  return 0;
}

int VRX_Event_Editor::CheckForPastReminder()
{
  U32 now = PastLimit(mEventClass);
  int cleared = 0;
  for (auto &e : Elements<OVIAPI_xInstanceId, OVIAPI_EventInstance>(100, mInstances)) {
    if (e.second.StartTime >= now) continue;
    HLIST list = nullptr;
    GetListEventAttendFromEventInstance(e.first, &list);
    OVIAPI_xEvInstAttId att;
    memset(&att, 0, sizeof att);
    att.xEvInstId = e.first;
    att.xItemId = mWorkingId;
    OVIAPI_EventAttendance rec;
    if (!list || MV_ListGet(list, &att, &rec) != MV_OK || rec.Reminder.ReminderType == 0) continue;
    rec.Reminder.ReminderType = 0;
    rec.Reminder.ReminderLen = 0;
    ModifyAttendee(att, rec);
    cleared = 1;
  }
  return cleared;
}

int VRX_Event_Editor::CheckForUnuseInstIdinListCurSelectEventInstance()
{
  for (const OVIAPI_xInstanceId &id : Ids<OVIAPI_xInstanceId>(100, mSelectedInstances))
    if (IsTemporary(id)) return 1;
  return 0;
}
