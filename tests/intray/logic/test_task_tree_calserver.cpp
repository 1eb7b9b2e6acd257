/* The task tree against the stand-in server: the sort criteria and their
** tie-breaks, the show types, the row text, quick creation, completion and
** deletion of the selection. */
#include <gtest/gtest.h>

#include "intray_fakes.h"
#include "intray_session.h"

#include "VRX_Task.h"
#include "VRX_TaskTree.h"

namespace {

struct Root : VRX_TaskRoot {
  std::vector<int> dialogs;
  bool noLevelAllowed = false;
  using VRX_TaskRoot::VRX_TaskRoot;
  bool FindValidSecurityType(unsigned long &level) override
  {
    return !noLevelAllowed && VRX_TaskRoot::FindValidSecurityType(level);
  }
  void DisplayTask(ETaskDialogMode mode, OVIAPI_xTaskId &) override { dialogs.push_back(mode); }
  int AreYouSureYouWantToDeleteMsg(VRX_String &) override { return 1; }
  VRX_Folder *CreateCopy() override { return nullptr; }
};

struct TaskList : VRX_TaskListBox {
  FakeRows rows;
  std::vector<std::string> questions;
  int answer = 1;
  explicit TaskList(VRX_DataFrame &f) : VRX_TaskListBox(f) {}
  VRX_FolderListBox &GetListBox() override { return rows; }
  int DisplayDeleteDialog(VRX_String &q) override
  {
    questions.push_back(q.GetText());
    return answer;
  }
  VRX_TaskRoot *CreateRootFolder(VRX_Database &db, const OVIAPI_xItemId &owner, VRD_WORK_MODE mode) override
  {
    return new Root(db, *this, rows, owner, mode, 0);
  }
  std::vector<std::string> Descriptions()
  {
    std::vector<std::string> out;
    for (VRX_Folder *f : rows.rows) {
      OVIAPI_Task t;
      static_cast<VRX_TaskFolder *>(f)->GetTask()->Get(&t);
      out.push_back(t.Description);
    }
    return out;
  }
};

struct TaskSession : IntraySession {
  OVIAPI_xTaskId Task(const char *description, U32 due, U8 priority, U8 done = 0)
  {
    OVIAPI_Task task;
    db->TaskSetToNull(&task);
    strcpy(task.Description, description);
    task.xOwnerId = kAlice;
    task.TimeMustStart = due - 60;
    task.TimeDue = due;
    task.Priority = priority;
    task.CompletionLevel = done;
    task.ReminderMustStart.ReminderLen = task.ReminderDue.ReminderLen = 0xFFFFFFFFu;
    task.xTaskId.NodeId = 12;
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof id);
    try {
      db->TaskCreate(&task, &id);
    } catch (int thrown) {
      ADD_FAILURE() << "creating " << description << ": " << thrown << " " << VRX_Except::sLastServiceModule << " "
                    << VRX_Except::sLastServiceLabel << " " << std::hex << VRX_Except::sLastServiceError;
    }
    return id;
  }
};

typedef std::vector<std::string> Texts;

TEST(TaskTree, SortCriteriaTieBreaksAndShowTypes)
{
  TaskSession s;
  NEED_SERVER(s);
  const U32 due = s.start;
  s.Task("Beta", due, 3);
  s.Task("alpha", due, 9);
  s.Task("Zeta", due + 120, 10);
  s.Task("Done", due + 60, 35, 100);
  PlainFrame frame(*s.db, kAlice, VRD_WORK_AS_SELF, VRD_VIEW_TASKS);
  TaskList list(frame);
  list.Initialise();
  VRX_TaskRoot *root = list.GetRoot();
  ASSERT_EQ(TASK_SHOW_ALL, root->GetShowType());
  EXPECT_EQ((Texts{"alpha", "Beta", "Done", "Zeta"}), list.Descriptions()) << "descriptions compare upper-cased";
  root->QuickSort(TASK_SORT_DUE_DATE);
  EXPECT_EQ((Texts{"alpha", "Beta", "Done", "Zeta"}), list.Descriptions()) << "equal due dates by description";
  root->QuickSort(TASK_SORT_PRIORITY);
  EXPECT_EQ((Texts{"Beta", "alpha", "Zeta", "Done"}), list.Descriptions());
  root->ShowCompleted();
  EXPECT_EQ(Texts{"Done"}, list.Descriptions());
  root->ShowUncompleted();
  EXPECT_EQ(3u, list.rows.rows.size());
  // The priority column: 9 as "9", 10 as "A", 35 as "Z".
  root->ShowAll();
  std::vector<std::string> prio;
  for (VRX_Folder *f : list.rows.rows) {
    cft_word w;
    for (S32 rc = f->GetFirstWord(&w); rc == 0; rc = f->GetNextWord(&w))
      if (w.level == 1) prio.push_back(w.text);
  }
  EXPECT_EQ((Texts{"3 ", "9 ", "A ", "Z "}), prio);
  EXPECT_EQ(CFT_TASK_COMPLETED, Symbols(list.rows.rows[3]).at(0));
}

TEST(TaskTree, QuickCreationCompletionAndDeletingTheSelection)
{
  TaskSession s;
  NEED_SERVER(s);
  PlainFrame frame(*s.db, kAlice, VRD_WORK_AS_SELF, VRD_VIEW_TASKS);
  TaskList list(frame);
  list.Initialise();
  VRX_TaskRoot *root = list.GetRoot();
  ASSERT_TRUE(root->CanCreateTasks());
  static_cast<Root *>(root)->noLevelAllowed = true;
  EXPECT_FALSE(root->FastCreateTask(VRX_String("refused")));
  EXPECT_TRUE(list.rows.rows.empty()) << "no access level allowed: nothing created";
  static_cast<Root *>(root)->noLevelAllowed = false;
  EXPECT_TRUE(root->FastCreateTask(VRX_String(std::string(140, 'w').c_str())));
  ASSERT_EQ(1u, list.rows.rows.size()) << "the new task reached the tree";
  OVIAPI_Task t;
  auto *node = static_cast<VRX_TaskFolder *>(list.rows.rows[0]);
  node->GetTask()->Get(&t);
  EXPECT_EQ(128u, strlen(t.Description));
  EXPECT_EQ(t.TimeMustStart, t.TimeDue);

  ASSERT_TRUE(node->CanProcessCommand(FOLDER_CMD_COMPLETE));
  node->ProcessCommand(FOLDER_CMD_TOGGLE_COMPLETED);
  node = static_cast<VRX_TaskFolder *>(list.rows.rows.at(0));
  node->GetTask()->Get(&t);
  EXPECT_EQ(100, t.CompletionLevel);
  EXPECT_EQ(GetTodayStartTime(), t.TimeStarted);
  node->ProcessCommand(FOLDER_CMD_TOGGLE_COMPLETED);
  node->GetTask()->Get(&t);
  EXPECT_EQ(0, t.CompletionLevel);
  EXPECT_EQ(0u, t.TimeStarted);
  node->ProcessCommand(FOLDER_CMD_EDIT);
  EXPECT_EQ(std::vector<int>{eTaskEdit}, static_cast<Root *>(root)->dialogs);

  s.Task("Second", s.start, 1);
  ASSERT_EQ(1u, list.rows.rows.size()) << "made outside the tree: seen at the next refresh";
  list.OnGlobalRefresh();
  ASSERT_EQ(2u, list.rows.rows.size());
  for (VRX_Folder *f : list.rows.rows) list.rows.SelectTheFolder(1, f, 0);
  list.answer = 0;
  list.DeleteSelectedTasks();
  EXPECT_EQ(2u, list.rows.rows.size()) << "refused: nothing deleted";
  list.answer = 1;
  list.DeleteSelectedTasks();
  EXPECT_EQ((Texts{"Are you sure you want to delete the selected tasks?",
                   "Are you sure you want to delete the selected tasks?"}),
            list.questions) << "one question for the selection";
  EXPECT_TRUE(list.rows.rows.empty());
}

}  // namespace

TEST(TaskTree, TheShowTypeAndSortAreKeptForTheNextTaskList)
{
  TaskSession s;
  NEED_SERVER(s);
  ASSERT_NE(nullptr, s.db->GetProfile());
  PlainFrame frame(*s.db, kAlice, VRD_WORK_AS_SELF, VRD_VIEW_TASKS);
  {
    TaskList list(frame);
    list.Initialise();
    list.GetRoot()->ShowCompleted();
    list.GetRoot()->QuickSort(TASK_SORT_PRIORITY);
  }
  TaskList again(frame);
  again.Initialise();
  EXPECT_EQ(TASK_SHOW_COMPLETED, again.GetRoot()->GetShowType());
  EXPECT_EQ(TASK_SORT_PRIORITY, again.GetRoot()->GetSortCriteria(0));
}
