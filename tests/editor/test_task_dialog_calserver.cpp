/* The task dialog against the stand-in server: a task created, edited and
** viewed with each page, the checks of the pages, the past reminders, and
** the failures that keep the dialog open. */
#include <gtest/gtest.h>

#include <cstring>

#include "server_session.h"
#include "task_dialog_fakes.h"

#include "VRX_DateAndTime.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_Except.h"
#include "ovicmp.h"

namespace task_dialog_calserver_tests {

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS P;

/* Task defaults: start reminder off (pop-up, 10 minutes), due reminder on
** (pop-up, 1 day), priority 3, access level Personal. */
void SetTaskDefaults()
{
  P &p = *VRX_DefaultEntryPrefs::Get();
  p.TaskStartReminderOn = 0;
  p.TaskStartReminderType = 1;
  p.TaskStartReminderLen = 10;
  p.TaskStartRemLenIndex = P::eIdxMinutes;
  p.TaskDueReminderOn = 1;
  p.TaskDueReminder = 1;
  p.TaskDueRemLen = 1;
  p.TaskDueRemLenIndex = P::eIdxDays;
  p.TaskPriorityLevel = 3;
  p.TaskSecurityLevel = P::eSecPersonal;
}

OVIAPI_Task Read(TestDatabase &db, const OVIAPI_xTaskId &id)
{
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  db.TaskGetById(0, &id, &task);
  return task;
}

std::string Comment(TestDatabase &db, const OVIAPI_xTaskId &id)
{
  U32 size = 0;
  db.TaskCommentSizeGet(&id, &size);
  if (size == 0) return "";
  VRX_String text;
  db.TaskCommentGetAndRetry(&id, text);
  return text.GetText();
}

struct TaskServer : ServerSession {
  U32 future = 0;   // a UTC day start a week ahead
  TaskServer()
  {
    SetTaskDefaults();
    future = DayStartFromToday(7);
  }
  /* A task made through the dialog in mode new, left on the page given. */
  OVIAPI_xTaskId Create(const char *description, const char *comment)
  {
    OVIAPI_Task task;
    memset(&task, 0, sizeof task);
    TaskDialogRig rig(*db);
    EXPECT_TRUE(rig.Open(eTaskNew, task, future + 600, future + 1020));
    rig.dialog.description = description;
    rig.details.mComment = comment;
    EXPECT_TRUE(rig.Ok(rig.details));
    return task.xTaskId;
  }
};

TEST(TaskDialogServer, NewTaskWithEachPage)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  TaskDialogRig rig(*s.db);
  ASSERT_TRUE(rig.Open(eTaskNew, task, s.future + 600, s.future + 1020));
  EXPECT_EQ("Untitled", rig.dialog.description);
  EXPECT_EQ(0u, rig.dialog.created.find("Created on: "));
  // the proposed times, the defaults of priority and access level
  EXPECT_EQ(1, rig.general.mHasStart);
  EXPECT_EQ(UTCToLocal(s.future + 600) % 1440, rig.general.mStartTime);
  EXPECT_EQ(3, rig.general.mPriority);
  EXPECT_EQ(2, rig.general.mAccessLevel);

  rig.dialog.description = std::string(150, 'x');
  rig.general.mPercent = 20;
  rig.general.mPriority = 5;
  rig.general.mAccessLevel = 3;
  ASSERT_TRUE(rig.dialog.GetDataFromPage(&rig.general));
  // the Reminders page: start reminder on, 2 hours; due 3 weeks
  rig.dialog.PutDataIntoPage(&rig.reminders);
  EXPECT_EQ(1, rig.dialog.RemindersVisited());
  rig.reminders.mStartOn = 1;
  rig.reminders.mStartType = (P::ERemType)3;
  rig.reminders.mStartLen = 2;
  rig.reminders.mStartIndex = P::eIdxHours;
  rig.reminders.mDueLen = 3;
  rig.reminders.mDueIndex = P::eIdxWeeks;
  ASSERT_TRUE(rig.dialog.GetDataFromPage(&rig.reminders));
  rig.dialog.PutDataIntoPage(&rig.details);
  rig.details.mComment = "Bring the slides";
  ASSERT_TRUE(rig.Ok(rig.details));
  EXPECT_TRUE(rig.dialog.errors.empty());

  OVIAPI_Task stored = Read(*s.db, task.xTaskId);
  EXPECT_EQ(std::string(128, 'x'), stored.Description);
  EXPECT_EQ(s.future + 600, stored.TimeMustStart);
  EXPECT_EQ(s.future + 1020, stored.TimeDue);
  EXPECT_EQ(20, stored.CompletionLevel);
  EXPECT_EQ(5, stored.Priority);
  EXPECT_EQ(3u, stored.Security);
  EXPECT_EQ(3, stored.ReminderMustStart.ReminderType);
  EXPECT_EQ(120u, stored.ReminderMustStart.ReminderLen);
  EXPECT_EQ(30240u, stored.ReminderDue.ReminderLen);
  EXPECT_EQ(420u, stored.TimeAllocated);
  EXPECT_EQ("Bring the slides", Comment(*s.db, task.xTaskId));
}

TEST(TaskDialogServer, NewTaskWithoutRemindersPageGetsTheDefaults)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_xTaskId id = s.Create("Plan", "");
  OVIAPI_Task stored = Read(*s.db, id);
  EXPECT_EQ(0, stored.ReminderMustStart.ReminderType) << "the start default is off";
  EXPECT_EQ(10u, stored.ReminderMustStart.ReminderLen);
  EXPECT_EQ(1, stored.ReminderDue.ReminderType);
  EXPECT_EQ(1440u, stored.ReminderDue.ReminderLen);
  EXPECT_EQ("", Comment(*s.db, id)) << "an empty comment writes none";
}

TEST(TaskDialogServer, EditTaskChangesEachPage)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_xTaskId id = s.Create("Report", "first draft");
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  task.xTaskId = id;
  TaskDialogRig rig(*s.db);
  ASSERT_TRUE(rig.Open(eTaskEdit, task));
  EXPECT_EQ("Report", rig.dialog.description);
  EXPECT_EQ("first draft", std::string(rig.details.mComment.GetText()));
  // the due reminder of 1 day shows as 1 day; the start one (off) as the default
  EXPECT_EQ(1, rig.reminders.mDueOn);
  EXPECT_EQ(P::eIdxDays, rig.reminders.mDueIndex);
  EXPECT_EQ(1u, rig.reminders.mDueLen);
  EXPECT_EQ(0, rig.reminders.mStartOn);
  EXPECT_EQ(10u, rig.reminders.mStartLen);

  rig.general.OnScaleMoved(53);
  EXPECT_EQ(55, rig.general.mPercent);
  rig.general.mHasStart = 0;
  ASSERT_TRUE(rig.dialog.GetDataFromPage(&rig.general));
  rig.dialog.PutDataIntoPage(&rig.reminders);
  rig.reminders.mDueLen = 1;
  rig.reminders.mDueIndex = P::eIdxYears;
  rig.reminders.mStartOn = 1;
  ASSERT_TRUE(rig.dialog.GetDataFromPage(&rig.reminders));
  rig.details.mComment = "";
  rig.dialog.description = "Report, final";
  ASSERT_TRUE(rig.Ok(rig.details));

  OVIAPI_Task stored = Read(*s.db, id);
  EXPECT_STREQ("Report, final", stored.Description);
  EXPECT_EQ(55, stored.CompletionLevel);
  EXPECT_EQ(0u, stored.TimeMustStart);
  EXPECT_EQ(0, stored.ReminderMustStart.ReminderType) << "no start time, no start reminder";
  EXPECT_EQ(524160u, stored.ReminderDue.ReminderLen);
  EXPECT_EQ("", Comment(*s.db, id)) << "an emptied comment is removed";
}

TEST(TaskDialogServer, ViewWritesNothing)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_xTaskId id = s.Create("Look only", "text");
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  task.xTaskId = id;
  TaskDialogRig rig(*s.db);
  ASSERT_TRUE(rig.Open(eTaskView, task));
  rig.dialog.description = "changed";
  rig.general.mHasDue = 0;
  ASSERT_TRUE(rig.Ok(rig.general));
  OVIAPI_Task stored = Read(*s.db, id);
  EXPECT_STREQ("Look only", stored.Description);
  EXPECT_NE(0u, stored.TimeDue);
  VRX_TaskPageDetails::Buttons b = rig.details.GetButtons();
  EXPECT_EQ(0, b.attach);
  EXPECT_EQ(0, b.remove);
}

TEST(TaskDialogServer, MissingTaskIsNotShown)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  task.xTaskId.TaskId = 4242;
  task.xTaskId.NodeId = 12;
  TaskDialogRig rig(*s.db);
  EXPECT_FALSE(rig.Open(eTaskEdit, task));
  EXPECT_GE(s.installed.alerts.errors, 1);
}

// ---- the checks of the pages ----

TEST(TaskDialogServer, PastRemindersAreDroppedWithOneAlert)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  const U32 today = GetTodayStartTime();
  TaskDialogRig rig(*s.db);
  ASSERT_TRUE(rig.Open(eTaskNew, task, today - 2880, today));
  rig.dialog.PutDataIntoPage(&rig.reminders);
  rig.reminders.mStartOn = 1;
  ASSERT_TRUE(rig.dialog.GetDataFromPage(&rig.reminders));
  ASSERT_TRUE(rig.Ok(rig.general));
  EXPECT_EQ(std::vector<int>{VRX_TaskDialog::ePastReminders}, rig.dialog.errors);
  OVIAPI_Task stored = Read(*s.db, task.xTaskId);
  EXPECT_EQ(0, stored.ReminderMustStart.ReminderType);
  EXPECT_EQ(0, stored.ReminderDue.ReminderType) << "the start of today counts as past";
}

TEST(TaskDialogServer, DueBeforeStartAsksAndNoKeepsThePage)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  TaskDialogRig rig(*s.db);
  ASSERT_TRUE(rig.Open(eTaskNew, task, s.future + 600, s.future + 1020));
  rig.general.mDueTime = rig.general.mStartTime - 60;
  rig.dialog.answer = 0;
  EXPECT_FALSE(rig.Ok(rig.general));
  EXPECT_EQ(std::vector<int>{VRX_TaskDialog::eDueBeforeStart}, rig.dialog.errors);
  EXPECT_EQ(0u, task.xTaskId.TaskId) << "nothing was created";
}

TEST(TaskDialogServer, TooLongDueReminderKeepsThePage)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  TaskDialogRig rig(*s.db);
  ASSERT_TRUE(rig.Open(eTaskNew, task, s.future + 600, s.future + 1020));
  rig.reminders.limit = 5 * 1440;
  rig.reminders.mDueLen = 2;
  rig.reminders.mDueIndex = P::eIdxWeeks;
  rig.reminders.mStartOn = 1;
  rig.reminders.mStartLen = 3;
  rig.reminders.mStartIndex = P::eIdxWeeks;
  EXPECT_FALSE(rig.dialog.GetDataFromPage(&rig.reminders));
  EXPECT_EQ(std::vector<std::string>{"due"}, rig.reminders.checked) << "the start reminder is not checked";
  EXPECT_EQ(std::vector<std::string>{"due"}, rig.reminders.focused);
  EXPECT_EQ(0u, rig.reminders.mDueLen);
}

// ---- failures on OK keep the dialog open ----

TEST(TaskDialogServer, FailureWithoutServiceCodeKeepsTheDialogOpen)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  TaskDialogRig rig(*s.db);
  ASSERT_TRUE(rig.Open(eTaskNew, task, s.future + 600, s.future + 1020));
  rig.details.mComment = "note";
  rig.details.throwOnComment = 1000;
  const int before = s.installed.alerts.errors;
  EXPECT_EQ(0, rig.Ok(rig.general)) << "an unsaved task is not reported as saved";
  EXPECT_EQ(before + 1, s.installed.alerts.errors) << "the failure is shown once";
}

TEST(TaskDialogServer, ServiceFailureIsShownOnceAndKeepsTheDialogOpen)
{
  TaskServer s;
  NEED_SERVER(s);
  OVIAPI_xTaskId id = s.Create("Gone soon", "");
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  task.xTaskId = id;
  TaskDialogRig rig(*s.db);
  ASSERT_TRUE(rig.Open(eTaskEdit, task));
  s.db->TaskDeleteById(0, &id);
  const int before = s.installed.alerts.errors;
  EXPECT_EQ(0, rig.Ok(rig.general));
  EXPECT_EQ(before + 1, s.installed.alerts.errors);
  EXPECT_STREQ("VRX_TaskDialog", VRX_Except::sLastServiceModule);
  EXPECT_EQ(102, VRX_Except::sLastServiceLabel);
}

// ---- the reminder units ----

TEST(TaskReminderUnits, StoredLeadShownInItsLargestUnit)
{
  struct Case {
    U32 minutes;
    P::ERemIndex index;
    U32 length;
  } cases[] = {{2880, P::eIdxDays, 2},    {90, P::eIdxMinutes, 90},  {120, P::eIdxHours, 2},
               {3600, P::eIdxHours, 60},  {524160, P::eIdxYears, 1}, {0, P::eIdxDays, 0},
               {40320, P::eIdxMonths, 1}, {20160, P::eIdxWeeks, 2}};
  for (const Case &c : cases) {
    P::ERemIndex index = P::eIdxNotSet;
    U32 length = 99;
    VRX_TaskPReminders::U32ToUnitLen(c.minutes, index, length);
    EXPECT_EQ(c.index, index) << c.minutes;
    EXPECT_EQ(c.length, length) << c.minutes;
  }
  EXPECT_EQ(524160u, VRX_TaskPReminders::ConvertToMins(1, P::eIdxYears));
  EXPECT_EQ(30240u, VRX_TaskPReminders::ConvertToMins(3, P::eIdxWeeks));
  EXPECT_EQ(7u, VRX_TaskPReminders::ConvertToMins(7, P::eIdxNotSet));
}

TEST(TaskReminderUnits, StoredTypesAsShown)
{
  struct Case {
    U8 stored;
    int on;
    int type;
  } cases[] = {{0, 0, 0}, {1, 1, 3}, {3, 1, 3}, {8, 1, 8}, {5, 7, 7}};
  for (const Case &c : cases) {
    OVIAPI_Reminder r = {c.stored, 60};
    int on = 7;
    P::ERemType type = (P::ERemType)7;
    P::ERemIndex index;
    U32 length;
    VRX_TaskPReminders::SetReminder(r, on, type, index, length);
    EXPECT_EQ(c.on, on) << int(c.stored);
    EXPECT_EQ(c.type, type) << int(c.stored);
  }
}

TEST(TaskGeneralPage, PercentRoundingAndCompletionToggle)
{
  EXPECT_EQ(50, VRX_TaskPageGeneral::RoundPercent(52));
  EXPECT_EQ(55, VRX_TaskPageGeneral::RoundPercent(53));
  EXPECT_EQ(100, VRX_TaskPageGeneral::RoundPercent(98));
  EXPECT_EQ(0x100000u, VRX_TaskPageGeneral::AccessLevelBit(3));
  EXPECT_EQ(0u, VRX_TaskPageGeneral::AccessLevelBit(4));
}

}  // namespace

}  // namespace task_dialog_calserver_tests
