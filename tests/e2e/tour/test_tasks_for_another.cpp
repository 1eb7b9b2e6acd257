/* A new user's first hour: the tool bar's Tasks, another user's name typed
** over the one the dialog opens with, OK: that user's task list, titled
** with his name. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Shot;

class TasksForAnother : public e2e::FirstHourFixture {
protected:
  /* The tool bar's Tasks, the name typed at once (the pointer resting on
  ** the dialog), OK: the task window that came; 0 when none. */
  Window OpenTasksFor(const char *name, const char *shot)
  {
    const std::vector<Window> before = hvtest::MainWindows(dpy);
    if (!ClickWidget(main, "Task", "MainToolbar")) return 0;
    const e2e::Geometry form = WaitMapped(main, "form", "COpenAgenda");
    if (!form.mapped) return 0;
    MoveTo(form);
    hvtest::WaitUntilSettled(dpy, main);
    hvtest::TypeKeys(dpy, name);
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, shot);
    if (!ClickWidget(main, "btn_ok", "COpenAgenda")) return 0;
    Window tasks = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && e2e::Title(dpy, w).rfind("Tasks ", 0) == 0)
          tasks = w;
      return tasks != 0;
    }, 30);
    if (tasks) hvtest::WaitUntilSettled(dpy, tasks);
    return tasks;
  }
};

TEST_F(TasksForAnother, AnotherUsersNameTypedOverTheShownOneOpensHisTasks)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window hers = OpenTasksFor("alice", "tour_tasks_for_alice_typed");
  ASSERT_NE(hers, 0u) << "no task window: " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "tour_tasks_for_alice");
  const std::string title = e2e::Title(dpy, hers);
  EXPECT_NE(title.find("Liddell, Alice"), std::string::npos) << "\"" << title << "\"";
  EXPECT_EQ(title.find("Demo"), std::string::npos) << "\"" << title << "\"";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
