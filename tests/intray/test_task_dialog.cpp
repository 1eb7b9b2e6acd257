/* The Motif task dialog against the stand-in server, driven as a person
** would: a task created with each page, one viewed, one edited, Cancel. */
#include <gtest/gtest.h>

#include "server_session.h"

#include <Xm/Text.h>
#include <Xm/ToggleB.h>
#include <X11/keysym.h>

#include "CTaskDialog.h"
#include "VRX_DateAndTime.h"
#include "VRX_GenPrefs.h"
#include "Xi.h"
#include "dialog_env.h"

using namespace ctltest;

namespace {

std::string Text(Widget w)
{
  char *t = XmTextGetString(w);
  std::string out = t ? t : "";
  XtFree(t);
  return out;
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

/* Selects a page as a click on its tab does. */
void ShowPage(Widget shell, const char *page)
{
  XiTabStackSelectTab(Child(shell, (std::string("*") + page).c_str()), True);
  Flush();
}

OVIAPI_xTaskId NewTask(TestDatabase &db, const char *description, int startDay = 3)
{
  OVIAPI_Task task;
  db.TaskSetToNull(&task);
  strcpy(task.Description, description);
  task.TimeMustStart = DayStartFromToday(startDay) + 540;
  task.TimeDue = task.TimeMustStart + 120;
  task.Priority = 4;
  task.xTaskId.NodeId = 12;
  OVIAPI_xTaskId id;
  db.TaskCreate(&task, &id);
  db.TaskCommentReplace(&id, VRX_String("first notes"));
  return id;
}

TEST(TaskDialogWindow, NewTaskTypedOnEachPageIsCreated)
{
  ServerSession s;
  NEED_SERVER(s);
  const U32 start = DayStartFromToday(2) + 600;
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  bool shown = false;
  WhenShown(AppShell(), "CTaskDialog", [&](Widget shell) {
    Widget description = Child(shell, "*edit_description");
    EXPECT_EQ("Untitled", Text(description));
    XmString created = nullptr;
    XtVaGetValues(Child(shell, "*data_creationDate"), XmNlabelString, &created, nullptr);
    char *createdText = nullptr;
    XmStringGetLtoR(created, XmFONTLIST_DEFAULT_TAG, &createdText);
    EXPECT_GT(strlen(createdText ? createdText : ""), strlen("Created on: ")) << "with today's date";
    XtFree(createdText);
    XmStringFree(created);
    Click(description);
    PressKey(XK_End);
    for (int i = 0; i < 8; i++) PressKey(XK_BackSpace);
    Type("Quarterly report");
    Screenshot(shell, "task_dialog_general");
    ShowPage(shell, "tab_details");
    Click(Child(shell, "*text_comments"));
    Type("Numbers from finance");
    Screenshot(shell, "task_dialog_details");
    ShowPage(shell, "tab_reminders");
    Screenshot(shell, "task_dialog_reminders");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  OVIAPI_xTaskId id;
  memset(&id, 0, sizeof id);
  EXPECT_TRUE(CTaskDialog::Display(AppShell(), eTaskNew, id, start, start + 60));
  ASSERT_TRUE(shown);
  ASSERT_NE(0u, id.TaskId) << "the server's id comes back";
  OVIAPI_Task stored;
  memset(&stored, 0, sizeof stored);
  s.db->TaskGetById(0, &id, &stored);
  EXPECT_STREQ("Quarterly report", stored.Description);
  EXPECT_EQ(start, stored.TimeMustStart);
  EXPECT_EQ(start + 60, stored.TimeDue);
  EXPECT_EQ("Numbers from finance", Comment(*s.db, id));
  EXPECT_EQ(0, s.installed.alerts.errors);
}

TEST(TaskDialogWindow, ViewShowsNoRemindersAndWritesNothing)
{
  ServerSession s;
  NEED_SERVER(s);
  OVIAPI_xTaskId id = NewTask(*s.db, "Look at me");
  WhenShown(AppShell(), "CTaskDialog", [&](Widget shell) {
    EXPECT_EQ("Look at me", Text(Child(shell, "*edit_description")));
    Boolean editable = True;
    XtVaGetValues(Child(shell, "*edit_description"), XmNeditable, &editable, nullptr);
    EXPECT_FALSE(editable);
    EXPECT_FALSE(XtIsManaged(Child(shell, "*tab_reminders")));
    EXPECT_FALSE(XtIsSensitive(Child(shell, "*btn_dueDate")));
    Screenshot(shell, "task_dialog_view");
    Click(Child(shell, "*btn_ok"));
  });
  EXPECT_TRUE(CTaskDialog::Display(AppShell(), eTaskView, id, 0, 0));
  OVIAPI_Task stored;
  memset(&stored, 0, sizeof stored);
  s.db->TaskGetById(0, &id, &stored);
  EXPECT_STREQ("Look at me", stored.Description);
}

TEST(TaskDialogWindow, EditChangesTheCommentAndCompletion)
{
  ServerSession s;
  NEED_SERVER(s);
  OVIAPI_xTaskId id = NewTask(*s.db, "Edit me", -3);   // completed today: after its start
  WhenShown(AppShell(), "CTaskDialog", [&](Widget shell) {
    Click(Child(shell, "*btn_completionDate"));
    EXPECT_TRUE(XmToggleButtonGetState(Child(shell, "*btn_completionDate")));
    ShowPage(shell, "tab_details");
    Click(Child(shell, "*text_comments"));
    Type(" and more");
    Click(Child(shell, "*btn_ok"));
  });
  EXPECT_TRUE(CTaskDialog::Display(AppShell(), eTaskEdit, id, 0, 0));
  OVIAPI_Task stored;
  memset(&stored, 0, sizeof stored);
  s.db->TaskGetById(0, &id, &stored);
  EXPECT_EQ(100, stored.CompletionLevel) << "the completion toggle sets 100 %";
  EXPECT_NE(0u, stored.TimeStarted);
  EXPECT_NE(std::string::npos, Comment(*s.db, id).find("and more"));
}

TEST(TaskDialogWindow, CancelKeepsTheIdAndTheServer)
{
  ServerSession s;
  NEED_SERVER(s);
  OVIAPI_xTaskId id;
  memset(&id, 0, sizeof id);
  WhenShown(AppShell(), "CTaskDialog", [&](Widget shell) { Click(Child(shell, "*btn_cancel")); });
  EXPECT_FALSE(CTaskDialog::Display(AppShell(), eTaskNew, id, 0, 0));
  EXPECT_EQ(0u, id.TaskId);
}

}  // namespace
