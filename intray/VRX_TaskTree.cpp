#include "VRX_TaskTree.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <utility>

#include "VRX_DataFrame.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_Except.h"
#include "VRX_FolderListBox.h"
#include "VRX_GenPrefs.h"
#include "VRX_Profile.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "oviapi2.h"

namespace {
const char kRoot[] = "VRX_TaskRoot";
const char kFolder[] = "VRX_TaskFolder";
const char kList[] = "VRX_TaskListBox";
const char kPrefs[] = "TASKPREFS";
const U32 kTextBits = 0x00100000 | 0x00200000 | 0x00400000 | 0x00800000 | 0x01000000 | 0x02000000 | 0x04000000 |
                      0x08000000 | 0x10000000;

struct ListHolder {
  HLIST list = nullptr;
  ~ListHolder()
  {
    if (list) MV_ListDestroy(&list);
  }
};

template <class T>
int Three(T a, T b)
{
  return a < b ? -1 : a > b ? 1 : 0;
}

int Compare(TASK_SORT criterion, const OVIAPI_Task &a, const OVIAPI_Task &b)
{
  switch (criterion) {
    case TASK_SORT_DESCRIPTION: {
      char x[129], y[129];
      size_t i;
      for (i = 0; i < 128 && a.Description[i]; i++) x[i] = (char)toupper((unsigned char)a.Description[i]);
      x[i] = 0;
      for (i = 0; i < 128 && b.Description[i]; i++) y[i] = (char)toupper((unsigned char)b.Description[i]);
      y[i] = 0;
      return strncmp(x, y, 129);
    }
    case TASK_SORT_DUE_DATE: return Three<U32>(a.TimeDue, b.TimeDue);
    case TASK_SORT_START_DATE: return Three<U32>(a.TimeMustStart, b.TimeMustStart);
    case TASK_SORT_PRIORITY: return Three<U8>(a.Priority, b.Priority);
    case TASK_SORT_COMPLETION: return Three<U8>(a.CompletionLevel, b.CompletionLevel);
  }
  return 0;
}

/* Holds the root's focus for a scope. */
struct Focus {
  VRX_TaskRoot &root;
  explicit Focus(VRX_TaskRoot &r) : root(r) { root.FocusOnViewBegin(); }
  ~Focus() { root.FocusOnViewEnd(); }
};
}  // namespace

int VRX_TaskFolderSortFct(const void *a, const void *b, U32)
{
  const VRX_TaskFolder *x = *static_cast<VRX_TaskFolder *const *>(a);
  const VRX_TaskFolder *y = *static_cast<VRX_TaskFolder *const *>(b);
  OVIAPI_Task p, q;
  x->GetTask()->Get(&p);
  y->GetTask()->Get(&q);
  int result = 0;
  for (U8 i = 0; i < 5 && result == 0; i++) result = Compare(x->GetRoot().GetSortCriteria(i), p, q);
  return result;
}

// ---- VRX_TaskRoot ----

VRX_TaskRoot::VRX_TaskRoot(VRX_Database &database, VRX_DataView &view, VRX_FolderListBox &listBox,
                           const OVIAPI_xItemId &owner, VRD_WORK_MODE mode, U16 day)
    : VRX_Folder(FOLDER_TYPE_NODE, database, view, listBox, VRX_TaskFolderSortFct), mOwner(owner), mWorkMode(mode),
      mShowType(TASK_SHOW_ALL), mFocused(0), mContextSaved(0), mDay(day)
{
  mSortCriteria[0] = TASK_SORT_DESCRIPTION;
  if (day) {
    mShowType = TASK_SHOW_DAILY;
    mSortCriteria[0] = TASK_SORT_DUE_DATE;
  } else {
    ReadTaskPrefs();
  }
  mSortCriteria[1] = TASK_SORT_DESCRIPTION;
  mSortCriteria[2] = TASK_SORT_PRIORITY;
  mSortCriteria[3] = TASK_SORT_START_DATE;
  mSortCriteria[4] = TASK_SORT_COMPLETION;
}

VRX_TaskRoot::~VRX_TaskRoot()
{
  if (mShowType != TASK_SHOW_DAILY) SaveTaskPrefs();
  FocusOnViewEnd();
}

void VRX_TaskRoot::ReadTaskPrefs()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (!profile) return;
  profile->mSection = kPrefs;
  mSortCriteria[0] = (TASK_SORT)profile->GetU16("SortType", 0);
  mShowType = profile->GetU16("ShowType", 0);
}

void VRX_TaskRoot::SaveTaskPrefs()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (!profile) return;
  profile->mSection = kPrefs;
  profile->PutU16("SortType", (U16)mSortCriteria[0]);
  profile->PutU16("ShowType", (U16)mShowType);
}

int VRX_TaskRoot::CanCreateTasks()
{
  if (IsDesignate()) {
    U16 itemClass = 0;
    mDatabase.GetItemClassById(mOwner, itemClass);
    return itemClass != 1;
  }
  const OVIAPI_xItemId &me = mDatabase.GetCurrentItemId();
  return ItemIdxEqual(&me, &mOwner);
}

void VRX_TaskRoot::Show(int type)
{
  if (mExpanded) Colapse();
  mShowType = type;
  Expand();
}

void VRX_TaskRoot::ShowDaily(U16 day)
{
  mDay = day;
  Show(TASK_SHOW_DAILY);
}

void VRX_TaskRoot::QuickSort(TASK_SORT criterion)
{
  mSortCriteria[0] = criterion;
  ChildrenQuickSort();
}

TASK_SORT VRX_TaskRoot::GetSortCriteria(U8 index) const
{
  if (index >= 5) {
    VRX_Except::UnexpectedError(kRoot, 600);
    return TASK_SORT_DESCRIPTION;
  }
  return mSortCriteria[index];
}

void VRX_TaskRoot::FocusOnView()
{
  if (mSharedData) mSharedData->SetViewingContext(&mOwner, mWorkMode, VRD_VIEW_TASKS);
}

void VRX_TaskRoot::FocusOnViewBegin()
{
  if (mFocused || !mSharedData) return;
  mContextSaved = mSharedData->SaveSetContext(&mOwner, mWorkMode, VRD_VIEW_TASKS, &mContext) == 0;
  mFocused = 1;
}

void VRX_TaskRoot::FocusOnViewEnd()
{
  if (!mFocused) return;
  mFocused = 0;
  if (mContextSaved && mSharedData) mSharedData->RestoreContext(&mContext);
  mContextSaved = 0;
}

int VRX_TaskRoot::ShouldBeAnImmediateDescendant(VRX_Task *task)
{
  OVIAPI_Task t;
  task->Get(&t);
  if (!ItemIdxEqual(&t.xOwnerId, &mOwner)) return 0;
  const U32 now = MV_GetCurrentHostUTCTime();
  bool pass = false;
  switch (mShowType) {
    case TASK_SHOW_ALL: pass = true; break;
    case TASK_SHOW_COMPLETED: pass = t.CompletionLevel == 100; break;
    case TASK_SHOW_UNCOMPLETED: pass = t.CompletionLevel < 100; break;
    case TASK_SHOW_ACTIVE: {
      const U32 today = GetTodayStartTime();
      pass = task->IsActive(today, LocalDayLastMinute(today), now) != 0;
      break;
    }
    case TASK_SHOW_DAILY:
      pass = task->IsActive(LocalToUTC((U32)(mDay - 1) * 1440, 0), LocalToUTC((U32)mDay * 1440, 0) - 1, now) != 0;
      break;
  }
  if (!pass || !mSharedData) return 0;
  Focus focus(*this);
  unsigned short view = 0, modify = 0;
  task->GetAccessRights(*mSharedData, &view, &modify);
  return view == 3;
}

void VRX_TaskRoot::AddTask(VRX_Task *task) { AddChild(new VRX_TaskFolder(mDatabase, *this, task)); }

void VRX_TaskRoot::DoExpand()
{
  Focus focus(*this);
  OVIAPI_xItemId owner = mOwner;
  ListHolder tasks;
  ERRCODE rc = 0;
  int label = 450;
  switch (mShowType) {
    case TASK_SHOW_ALL: rc = mSharedData->DownloadAllTasks(&owner, &tasks.list), label = 100; break;
    case TASK_SHOW_COMPLETED: rc = mSharedData->DownloadCompletedTasks(&owner, &tasks.list), label = 200; break;
    case TASK_SHOW_UNCOMPLETED: rc = mSharedData->DownloadUncompletedTasks(&owner, &tasks.list), label = 300; break;
    case TASK_SHOW_ACTIVE:
      rc = mSharedData->DownloadActiveTasks(0, 0, &owner, GetTodayStartTime(), MV_GetCurrentHostUTCTime(), &tasks.list);
      label = 400;
      break;
    case TASK_SHOW_DAILY: {
      MV_DATE today;
      if ((rc = GetTodayDate(today)) != 0) VRX_Except::ThrowServiceError(kRoot, 220, rc);
      U16 todayId = 0;
      if ((rc = MV_DateGetDayId(&today, &todayId)) != 0) VRX_Except::ThrowServiceError(kRoot, 221, rc);
      rc = mSharedData->DownloadTasks(&owner, mDay, todayId, &tasks.list, 0);
      label = 425;
      break;
    }
    default: VRX_Except::ThrowServiceError(kRoot, 450, 1);
  }
  if (rc != 0) VRX_Except::ThrowServiceError(kRoot, label, rc);
  OVIAPI_xTaskId key;
  VRX_Task *task = nullptr;
  for (rc = tasks.list ? MV_ListGetFirst(tasks.list, &key, &task) : MV_LIST_EEND; rc == 0;
       rc = MV_ListGetNext(tasks.list, &key, &task))
    if (ShouldBeAnImmediateDescendant(task)) AddTask(task);
  if (rc != MV_LIST_EEND) VRX_Except::ThrowServiceError(kRoot, 450, rc);
  rc = mSharedData->RefreshViews(&mDataView, 1);
  if (rc != 0) VRX_Except::ThrowServiceError(kRoot, 500, rc);
}

int VRX_TaskRoot::DoRefreshTask(VRX_Task *task, U32 modification, int &remove)
{
  Focus focus(*this);
  int handled = 0;
  VRX_Folder *child = mFirstChild;
  while (child) {
    VRX_Folder *next = child->GetNextSibling();
    int gone = 0;
    if (child->Refresh(task, modification, gone)) handled = 1;
    if (gone) child->RecursiveDelete(1);
    child = next;
  }
  if (!handled && !(modification & 2) && ShouldBeAnImmediateDescendant(task)) AddTask(task);
  remove = 0;
  return handled;
}

bool VRX_TaskRoot::FindValidSecurityType(unsigned long &level)
{
  if (!mSharedData) return false;
  if (mSharedData->CanCreateTaskOfSecurityType(level)) return true;
  for (unsigned long l : {0ul, 3ul, 2ul, 1ul, 4ul})
    if (l != level && mSharedData->CanCreateTaskOfSecurityType(l)) {
      level = l;
      return true;
    }
  return false;
}

bool VRX_TaskRoot::FastCreateTask(const VRX_String &text)
{
  const VRX_DEFAULT_ENTRY_PREFS &d = *VRX_DefaultEntryPrefs::Get();
  OVIAPI_Task task;
  mDatabase.TaskSetToNull(&task);
  strncpy(task.Description, text.GetText(), 128);
  task.Description[128] = 0;
  task.xOwnerId = mOwner;
  MV_DATE today;
  GetTodayDate(today);
  U32 todayUtc = 0;
  DateToUTCTime(today, todayUtc);
  const U32 t = todayUtc + (MV_GetCurrentHostUTCTime() - GetTodayStartTime());
  task.TimeMustStart = task.TimeDue = t;
  auto reminder = [](OVIAPI_Reminder &r, S32 on, S32 type, S32 index, S32 length) {
    r.ReminderType = on ? (U8)type : 0;
    r.ReminderLen = on ? (U32)VRX_DefaultEntryPrefs::ComputeReminderLenByIndex(
                             (VRX_DefaultEntryPrefs::ERemIndex)index, (unsigned long)length)
                       : 0xFFFFFFFFu;
  };
  reminder(task.ReminderMustStart, d.TaskStartReminderOn, d.TaskStartReminderType, d.TaskStartRemLenIndex,
           d.TaskStartReminderLen);
  reminder(task.ReminderDue, d.TaskDueReminderOn, d.TaskDueReminder, d.TaskDueRemLenIndex, d.TaskDueRemLen);
  task.Priority = (U8)d.TaskPriorityLevel;
  unsigned long level = (unsigned long)d.TaskSecurityLevel;
  {
    Focus focus(*this);
    if (!FindValidSecurityType(level))
      return false;
  }
  task.Security = (U32)level;
  OVIAPI_xTaskId id;
  mDatabase.TaskCreate(&task, &id);
  mSharedData->Refresh(&id, 0);
  mSharedData->RefreshViews(nullptr, 1);
  return true;
}

VRX_String VRX_TaskRoot::GetCaption()
{
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  mDatabase.GetItemById(mOwner, item);
  VRX_String name, zone, caption;
  VRX_GenPrefs::FormatItemNameForCaption(item, mDatabase, name);
  VRX_GenPrefs::FormatTimeZoneSuffix(mDatabase, zone);
  const OVIAPI_xItemId &me = mDatabase.GetCurrentItemId();
  const int id = IsDesignate() ? 21401 : ItemIdxEqual(&me, &mOwner) ? 21400 : 21402;
  caption.Format(id, name.GetText(), zone.GetText());
  return caption;
}

// ---- VRX_TaskFolder ----

VRX_TaskFolder::VRX_TaskFolder(VRX_Database &database, VRX_TaskRoot &root, VRX_Task *task)
    : VRX_Folder(FOLDER_TYPE_LEAF, database, root.GetDataView(), root.GetListBox(), nullptr), mRoot(root),
      mTask(task)
{
  mTask->AddReference();
  DoRefreshText();
}

VRX_TaskFolder::~VRX_TaskFolder() { mTask->DeleteReference(); }

VRX_Folder *VRX_TaskFolder::CreateCopy()
{
  auto *copy = new VRX_TaskFolder(mDatabase, mRoot, mTask);
  static_cast<VRX_Folder &>(*copy) = *this;
  return copy;
}

void VRX_TaskFolder::Rights(unsigned short &view, unsigned short &modify)
{
  view = modify = 0;
  if (!mSharedData) return;
  Focus focus(mRoot);
  mTask->GetAccessRights(*mSharedData, &view, &modify);
}

int VRX_TaskFolder::CanProcessCommand(FOLDER_COMMAND command)
{
  unsigned short view, modify;
  Rights(view, modify);
  OVIAPI_Task t;
  mTask->Get(&t);
  switch (command) {
    case FOLDER_CMD_EDIT: case FOLDER_CMD_DELETE: case FOLDER_CMD_TOGGLE_COMPLETED: return modify == 1;
    case FOLDER_CMD_VIEW: return view == 3;
    case FOLDER_CMD_PRINT: return 0;   // no task printing in this program yet
    case FOLDER_CMD_COMPLETE: return modify == 1 && t.CompletionLevel != 100;
    case FOLDER_CMD_UNCOMPLETE: return modify == 1 && t.CompletionLevel == 100;
    case FOLDER_CMD_DUPLICATE: {
      const OVIAPI_xItemId &me = mDatabase.GetCurrentItemId();
      if (!(mRoot.IsDesignate() || ItemIdxEqual(&me, &mRoot.GetxItemId())) || !mSharedData) return 0;
      Focus focus(mRoot);
      return mSharedData->CanCreateTaskOfSecurityType(t.Security) ? 1 : 0;
    }
    default: return 0;
  }
}

void VRX_TaskFolder::DoProcessCommand(FOLDER_COMMAND command)
{
  switch (command) {
    case FOLDER_CMD_EDIT: case FOLDER_CMD_VIEW: Edit(); break;
    case FOLDER_CMD_PRINT: break;   // no task printing here
    case FOLDER_CMD_DELETE: Delete(); break;
    case FOLDER_CMD_TOGGLE_COMPLETED: SetCompletion(0); break;
    case FOLDER_CMD_COMPLETE: SetCompletion(1); break;
    case FOLDER_CMD_UNCOMPLETE: SetCompletion(2); break;
    case FOLDER_CMD_DUPLICATE: DuplicateTask(); break;
    default: VRX_Except::UnexpectedError(kFolder, 1111); break;
  }
}

void VRX_TaskFolder::Edit()
{
  unsigned short view, modify;
  Rights(view, modify);
  OVIAPI_xTaskId id;
  mTask->Get(&id);
  if (modify == 1)
    mRoot.DisplayTask(eTaskEdit, id);
  else if (view == 3)
    mRoot.DisplayTask(eTaskView, id);
}

int VRX_TaskFolder::ModifiableId(OVIAPI_xTaskId &id)
{
  unsigned short view, modify;
  Rights(view, modify);
  if (modify != 1) return 0;
  mTask->Get(&id);
  return 1;
}

void VRX_TaskFolder::Delete()
{
  OVIAPI_xTaskId id;
  if (!ModifiableId(id)) return;
  VRX_SharedData *cache = mSharedData;
  VRX_Database &db = mDatabase;
  Focus focus(mRoot);
  cache->Refresh(&id, 2);   // may delete this node
  db.TaskDeleteById(0, &id);
  cache->RefreshViews(nullptr, 1);
}

void VRX_TaskFolder::SetCompletion(int how)
{
  OVIAPI_xTaskId id;
  if (!ModifiableId(id)) return;
  VRX_SharedData *cache = mSharedData;
  Focus focus(mRoot);
  OVIAPI_Task t;
  mDatabase.TaskGetById(0, &id, &t);
  const bool done = t.CompletionLevel >= 100;
  if ((how == 0 && !done) || (how == 1 && t.CompletionLevel < 100)) {
    t.CompletionLevel = 100;
    t.TimeStarted = GetTodayStartTime();
  } else if ((how == 0 && done) || (how == 2 && t.CompletionLevel == 100)) {
    t.CompletionLevel = 0;
    t.TimeStarted = 0;
  }
  mDatabase.TaskUpdate(&t);
  cache->Refresh(&id, 1);
  cache->RefreshViews(nullptr, 1);
}

void VRX_TaskFolder::DuplicateTask()
{
  OVIAPI_xTaskId id, copy;
  mTask->Get(&id);
  VRX_SharedData *cache = mSharedData;
  Focus focus(mRoot);
  const ERRCODE rc = mDatabase.TaskDuplicate(0, id, copy);
  if (rc != 0) VRX_Except::ThrowServiceError(kFolder, 1200, rc);
  cache->Refresh(&copy, 0);
  cache->RefreshViews(nullptr, 1);
}

void VRX_TaskFolder::DoRefreshText()
{
  OVIAPI_Task t;
  mTask->Get(&t);
  EmptyText();
  FirstIndent();
  const U32 now = MV_GetCurrentHostUTCTime();
  AppendIcon(t.CompletionLevel == 100 ? CFT_TASK_COMPLETED : (t.TimeDue && t.TimeDue < now) ? CFT_TASK_OVERDUE : CFT_TASK);
  if (mTask->IsTaskReminderOn()) AppendIcon(CFT_REMINDER);
  if (t.Comment) AppendIcon(CFT_DETAILS);
  if (t.AttachedFile.hFileAccess) AppendIcon(CFT_ATTACHMENT);
  AppendString(" ", 0, 0);
  if (!mListBox.IsShowingAllColumns() && t.CompletionLevel > 0 && t.CompletionLevel < 100) {
    char done[16];
    snprintf(done, sizeof done, "(%i%%) ", t.CompletionLevel);
    AppendString(done, 0, 0);
  }
  AppendString(t.Description, 0, CFT_TRIM_END);
  NextIndent();
  char priority[3] = {(char)(t.Priority < 10 ? '0' + t.Priority : 'A' + t.Priority - 10), ' ', 0};
  AppendString(priority, 0, 0);
  NextIndent();
  if (t.TimeMustStart) AppendShortDate(t.TimeMustStart, 0, 0);
  NextIndent();
  if (t.TimeDue) AppendShortDate(t.TimeDue, 0, 0);
  NextIndent();
  char level[8];
  snprintf(level, sizeof level, "%i%%", t.CompletionLevel);
  AppendString(level, 0, 0);
  FirstIndent();
}

int VRX_TaskFolder::DoRefreshTask(VRX_Task *task, U32 modification, int &remove)
{
  remove = 0;
  if (task != mTask) return 0;
  if ((modification & 2) || !mRoot.ShouldBeAnImmediateDescendant(task))
    remove = 1;
  else if (modification & kTextBits)
    RefreshText();
  return 1;
}

// ---- VRX_TaskListBox ----

VRX_TaskListBox::VRX_TaskListBox(VRX_DataFrame &frame) : VRX_DataView(frame), mRoot(nullptr) { mShowsTasks = 1; }

VRX_TaskListBox::~VRX_TaskListBox()
{
  VRX_Folder::DeleteTree(std::exchange(mRoot, nullptr));
}

void VRX_TaskListBox::Initialise()
{
  mRoot = CreateRootFolder(mFrame.GetDatabase(), mFrame.GetItemId(), mFrame.GetWorkMode());
  mRoot->Expand();
}

void VRX_TaskListBox::OnTasksModified(VRX_DataView *)
{
  VRX_SharedData *cache = mFrame.GetSharedData();
  if (!cache || !mRoot) return;
  unsigned long code = 0;
  VRX_Task *task = nullptr;
  ERRCODE rc;
  for (rc = cache->GetFirstModification(&code, &task); rc == 0; rc = cache->GetNextModification(&code, &task)) {
    int remove = 0;
    mRoot->Refresh(task, (U32)code, remove);
  }
  if (rc != MV_LIST_EEND) {
    VRX_Except::UnexpectedServiceError(kList, 500, rc);
    return;
  }
  mRoot->QuickSort(mRoot->GetSortCriteria(0));
}

void VRX_TaskListBox::OnGlobalRefresh()
{
  if (!mRoot) return;
  if (mRoot->IsExpanded()) mRoot->Colapse();
  mRoot->Expand();
}

void VRX_TaskListBox::CreateTask()
{
  if (!mRoot) return;
  OVIAPI_xTaskId none;
  memset(&none, 0, sizeof none);
  mRoot->DisplayTask(eTaskNew, none);
}

void VRX_TaskListBox::DeleteSelectedTasks()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetListBox().GetSelectedFolders(count));
  if (!selected || count == 0) return;
  VRX_String question;
  if (count == 1) {
    OVIAPI_Task t;
    static_cast<VRX_TaskFolder *>(selected[0])->GetTask()->Get(&t);
    question.Format(22458, t.Description);
  } else {
    question.Load(22727);
  }
  if (!DisplayDeleteDialog(question)) return;
  // Each deletion may remove other rows: gather the tasks first.
  std::vector<OVIAPI_xTaskId> ids;
  for (U16 i = 0; i < count; i++)
    if (selected[i]->CanProcessCommand(FOLDER_CMD_DELETE)) {
      OVIAPI_xTaskId id;
      static_cast<VRX_TaskFolder *>(selected[i])->GetTask()->Get(&id);
      ids.push_back(id);
    }
  selected.reset();
  for (const OVIAPI_xTaskId &id : ids) {
    for (VRX_Folder *c = mRoot->GetFirstChild(); c; c = c->GetNextSibling()) {
      OVIAPI_xTaskId mine;
      static_cast<VRX_TaskFolder *>(c)->GetTask()->Get(&mine);
      if (TaskIdxCmp(&mine, &id) == 0) {
        c->ProcessCommand(FOLDER_CMD_DELETE);
        break;
      }
    }
  }
}
