/* VRX_ReminderView: the candidate events and tasks of the reminder frame. */
#include "VRX_ReminderView.h"

#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_ReminderFrame.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_ReminderView";
const ERRCODE kNotFound = 86160;

ERRCODE Report(int label, ERRCODE rc)
{
  if (rc != 0) VRX_Except::UnexpectedServiceError(kModule, label, rc);
  return rc;
}

/* Opcode bits of the item cache's modification lists. */
enum : unsigned long {
  kAdded = 1,
  kDeleted = 2,
  kModified = 4,
  kInstance = 0x200,
  kTitle = 0x400,
  kTime = 0x1000,
  kAttendance = 0x8000
};

OVIAPI_xEvInstAttId KeyOf(VRX_Event *event)
{
  OVIAPI_xEvInstAttId id;
  event->Get(&id);
  return id;
}

OVIAPI_xTaskId KeyOf(VRX_Task *task)
{
  OVIAPI_xTaskId id;
  task->Get(&id);
  return id;
}

}  // namespace

VRX_ReminderView::VRX_ReminderView(VRX_ReminderFrame &frame) : VRX_DataView(frame), mReminderFrame(frame)
{
  mShowsEvents = 1;
  mShowsTasks = 1;
}

VRX_ReminderView::~VRX_ReminderView()
{
  DestroyPCEventList();
  DestroyPCTaskList();
}

// ---- notices ----

void VRX_ReminderView::OnDownloadReminders()
{
  DownLoadAlarms(1);
  OnFinishUpdate(0);
}

void VRX_ReminderView::OnRefreshReminders()
{
  U32 events = 0, tasks = 0;
  if (mPCEventList) MV_ListGetElemNum(mPCEventList, &events);
  if (mPCTaskList) MV_ListGetElemNum(mPCTaskList, &tasks);
  OnFinishUpdate(events + tasks != 0 ? 1 : 0);
}

void VRX_ReminderView::OnPreGlobalRefresh() { DownLoadAlarms(0); }
void VRX_ReminderView::OnGlobalRefresh() { OnFinishUpdate(0); }
void VRX_ReminderView::OnNewDesignate(const OVIAPI_xItemId &) { OnFinishUpdate(0); }

void VRX_ReminderView::OnEventsModified(VRX_DataView *)
{
  VRX_SharedData *cache = mFrame.GetSharedData();
  int changed = 0;
  unsigned long code = 0;
  VRX_Event *event = nullptr;
  if (cache) {
    for (ERRCODE rc = cache->GetFirstModification(&code, &event, 0); rc == 0 && event;
         rc = cache->GetNextModification(&code, &event, 0))
      changed |= OpcodeAction(code, event);
  }
  OnFinishUpdate(changed);
}

void VRX_ReminderView::OnTasksModified(VRX_DataView *)
{
  VRX_SharedData *cache = mFrame.GetSharedData();
  int changed = 0;
  unsigned long code = 0;
  VRX_Task *task = nullptr;
  if (cache) {
    for (ERRCODE rc = cache->GetFirstModification(&code, &task); rc == 0 && task;
         rc = cache->GetNextModification(&code, &task))
      changed |= OpcodeAction(code, task);
  }
  OnFinishUpdate(changed);
}

void VRX_ReminderView::OnFinishUpdate(int changed)
{
  if (!changed) return;
  int ringsAnew = 0;
  mReminderFrame.ReloadV3ReminderList(mPCEventList, mPCTaskList, &ringsAnew);
  if (ringsAnew) mReminderFrame.SetSnoozeCountdown(0);
}

// ---- download ----

int VRX_ReminderView::DownLoadAlarms(int refresh)
{
  VRX_SharedData *cache = mFrame.GetSharedData();
  const U32 end = VRX_ReminderFrame::Now() + mReminderFrame.LookAhead();
  ERRCODE rc = 0;
  do {
    if (cache == nullptr) break;
    if (mPCEventList && (rc = DestroyPCEventList()) != 0) break;
    mPCEventList = nullptr;
    rc = cache->DownloadEventsWithReminderOn(&mFrame.GetItemId(), end, 1440, &mPCEventList);
    if (rc != 0) {
      Report(560, rc);
      break;
    }
    OVIAPI_xEvInstAttId eid;
    VRX_Event *event = nullptr;
    for (ERRCODE w = MV_ListGetFirst(mPCEventList, &eid, &event); w == 0; w = MV_ListGetNext(mPCEventList, &eid, &event))
      event->AddReferences(kRefReminders);

    if (mPCTaskList && (rc = DestroyPCTaskList()) != 0) break;
    mPCTaskList = nullptr;
    rc = cache->DownloadTasksWithReminderOn(&mFrame.GetItemId(), end, 1440, &mPCTaskList);
    if (rc != 0) {
      Report(570, rc);
      break;
    }
    // One element per task, each holding one reference.
    OVIAPI_xTaskId first, id;
    VRX_Task *task = nullptr;
    if (MV_ListGetFirst(mPCTaskList, &first, &task) != 0) break;
    id = first;
    for (;;) {
      if ((rc = TaskListRemoveDuplicates(&id)) != 0) break;
      if ((rc = MV_ListAddLast(mPCTaskList, &id, &task)) != 0) break;
      task->AddReference();
      if (MV_ListGetFirst(mPCTaskList, &id, &task) != 0) break;
      if (TaskIdxCmp(&id, &first) == 0) break;
    }
  } while (false);
  if (refresh && cache) rc = cache->RefreshViews((VRX_DataView *)nullptr, 1);
  return rc == 0 ? 1 : 0;
}

// ---- the candidate lists ----

ERRCODE VRX_ReminderView::UnloadPCEventList()
{
  if (mPCEventList == nullptr) return 0;
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  ERRCODE rc;
  while ((rc = MV_ListGetFirst(mPCEventList, &id, &event)) == 0) {
    rc = MV_ListDeleteFrom(mPCEventList, &id, nullptr);
    if (rc != 0) return Report(590, rc);
    event->DeleteReferences(kRefReminders);
  }
  return rc == MV_LIST_EEND || rc == kNotFound ? 0 : Report(590, rc);
}

ERRCODE VRX_ReminderView::UnloadPCTaskList()
{
  if (mPCTaskList == nullptr) return 0;
  OVIAPI_xTaskId id;
  VRX_Task *task = nullptr;
  ERRCODE rc;
  while ((rc = MV_ListGetFirst(mPCTaskList, &id, &task)) == 0) {
    rc = MV_ListDeleteFrom(mPCTaskList, &id, nullptr);
    if (rc != 0) return Report(600, rc);
    task->DeleteReference();
  }
  return rc == MV_LIST_EEND || rc == kNotFound ? 0 : Report(600, rc);
}

ERRCODE VRX_ReminderView::DestroyPCEventList()
{
  ERRCODE rc = UnloadPCEventList();
  if (rc != 0) return rc;
  return mPCEventList ? Report(580, MV_ListDestroy(&mPCEventList)) : 0;
}

ERRCODE VRX_ReminderView::DestroyPCTaskList()
{
  ERRCODE rc = UnloadPCTaskList();
  if (rc != 0) return rc;
  return mPCTaskList ? Report(640, MV_ListDestroy(&mPCTaskList)) : 0;
}

ERRCODE VRX_ReminderView::TaskListRemoveDuplicates(OVIAPI_xTaskId *id)
{
  if (mPCTaskList == nullptr) return 0;
  ERRCODE rc = MV_ListDeleteFrom(mPCTaskList, id, nullptr);
  return rc == kNotFound ? 0 : Report(670, rc);
}

int VRX_ReminderView::InPCEventList(VRX_Event *event)
{
  if (mPCEventList == nullptr) return 0;
  OVIAPI_xEvInstAttId id = KeyOf(event);
  U32 n = 0;
  return MV_ListMember(mPCEventList, &id, nullptr, &n) == 0 && n != 0;
}

ERRCODE VRX_ReminderView::AddToPCEventList(VRX_Event *event)
{
  if (mPCEventList == nullptr) {
    ERRCODE rc = VRX_SharedData::CreateEventResult(&mPCEventList);
    if (rc != 0) return Report(500, rc);
  }
  OVIAPI_xEvInstAttId id = KeyOf(event);
  ERRCODE rc = MV_ListAddTo(mPCEventList, &id, &event);
  if (rc != 0) return Report(500, rc);
  event->AddReferences(kRefReminders);
  return 0;
}

ERRCODE VRX_ReminderView::DeleteFromPCEventList(VRX_Event *event)
{
  OVIAPI_xEvInstAttId id = KeyOf(event);
  VRX_Event *held = nullptr;
  if (MV_ListGet(mPCEventList, &id, &held) != 0) return 0;
  ERRCODE rc = MV_ListDeleteFrom(mPCEventList, &id, nullptr);
  if (rc != 0) return Report(510, rc);
  held->DeleteReferences(kRefReminders);
  return 0;
}

ERRCODE VRX_ReminderView::UpdatePCEventList(VRX_Event *event)
{
  OVIAPI_xEvInstAttId id = KeyOf(event);
  if (!InPCEventList(event)) return 0;
  return Report(520, MV_ListChangeData(mPCEventList, &id, nullptr, &event));
}

int VRX_ReminderView::InPCTaskList(VRX_Task *task)
{
  if (mPCTaskList == nullptr) return 0;
  OVIAPI_xTaskId id = KeyOf(task);
  U32 n = 0;
  return MV_ListMember(mPCTaskList, &id, nullptr, &n) == 0 && n != 0;
}

ERRCODE VRX_ReminderView::AddToPCTaskList(VRX_Task *task)
{
  if (mPCTaskList == nullptr) {
    ERRCODE rc = VRX_SharedData::CreateTaskResult(&mPCTaskList);
    if (rc != 0) return Report(530, rc);
  }
  OVIAPI_xTaskId id = KeyOf(task);
  ERRCODE rc = MV_ListAddTo(mPCTaskList, &id, &task);
  if (rc != 0) return Report(530, rc);
  task->AddReference();
  return 0;
}

ERRCODE VRX_ReminderView::DeleteFromPCTaskList(VRX_Task *task)
{
  OVIAPI_xTaskId id = KeyOf(task);
  VRX_Task *held = nullptr;
  if (MV_ListGet(mPCTaskList, &id, &held) != 0) return 0;
  ERRCODE rc = MV_ListDeleteFrom(mPCTaskList, &id, nullptr);
  if (rc != 0) return Report(540, rc);
  held->DeleteReference();
  return 0;
}

ERRCODE VRX_ReminderView::UpdatePCTaskList(VRX_Task *task)
{
  OVIAPI_xTaskId id = KeyOf(task);
  if (!InPCTaskList(task)) return 0;
  return Report(550, MV_ListChangeData(mPCTaskList, &id, nullptr, &task));
}

// ---- changes of candidates ----

int VRX_ReminderView::HasPopupReminderInRange(const OVIAPI_Reminder *reminder, U32 time)
{
  if (reminder->ReminderType == 0 || reminder->ReminderType == 8) return 0;
  const U32 now = VRX_ReminderFrame::Now();
  const U32 lead = reminder->ReminderLen;
  const U32 from = lead > time ? 0 : time - lead;
  const U32 earliest = now < 1440 ? 0 : now - 1440;
  return from <= now + mReminderFrame.LookAhead() && time >= earliest;
}

int VRX_ReminderView::OpcodeAction(unsigned long code, VRX_Event *event)
{
  const OVIAPI_EventAttendance *at = nullptr;
  event->GetPtr(at);
  const OVIAPI_xItemId &me = mFrame.GetItemId();
  const int mine = event->IsAttendee(&me);
  const int inRange = HasPopupReminderInRange(&at->Reminder, event->GetStartTime());
  const int listed = InPCEventList(event);
  int changed = 0;
  if ((code & kAdded) && mine && inRange && !listed) {
    AddToPCEventList(event);
    changed = 1;
  }
  // The whole instance went, or only the user's own attendance did: either
  // way the user is no longer reminded.
  if ((code & kDeleted) && mine && InPCEventList(event)) {
    DeleteFromPCEventList(event);
    return 1;
  }
  if ((code & kModified) && (code & kInstance) && mine && inRange && (code & (kTime | kTitle)) &&
      InPCEventList(event)) {
    UpdatePCEventList(event);
    changed = 1;
  }
  if ((code & kModified) && (code & kAttendance) && mine) {
    if (InPCEventList(event)) {
      if (inRange)
        UpdatePCEventList(event);
      else
        DeleteFromPCEventList(event);
      changed = 1;
    } else if (inRange) {
      AddToPCEventList(event);
      changed = 1;
    }
  }
  return changed;
}

int VRX_ReminderView::OpcodeAction(unsigned long code, VRX_Task *task)
{
  const OVIAPI_Task *t = nullptr;
  task->GetPtr(t);
  const int owner = ItemIdxEqual(&mFrame.GetItemId(), &t->xOwnerId);
  const int inRange = HasPopupReminderInRange(&t->ReminderMustStart, t->TimeMustStart) ||
                      HasPopupReminderInRange(&t->ReminderDue, t->TimeDue);
  const int listed = InPCTaskList(task);
  if ((code & kAdded) && owner && inRange && !listed) {
    AddToPCTaskList(task);
    return 1;
  }
  if ((code & kDeleted) && owner && inRange && listed) {
    DeleteFromPCTaskList(task);
    return 1;
  }
  if ((code & kModified) && owner) {
    if (listed && inRange) {
      UpdatePCTaskList(task);
      return 1;
    }
    if (listed) {
      DeleteFromPCTaskList(task);
      return 1;
    }
    if (inRange) {
      AddToPCTaskList(task);
      return 1;
    }
  }
  return 0;
}
