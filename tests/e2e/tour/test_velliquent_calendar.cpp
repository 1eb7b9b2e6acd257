/* A new user's first hour: Velliquent > Calendar in the in-tray, raised
** over the agenda window, brings the agenda window up over it. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Shot;

class VelliquentCalendar : public e2e::FirstHourFixture {
protected:
  /* The window's place in the stacking order of the root's children (from
  ** the bottom); -1 when it is not among them. */
  int StackingIndex(Window w)
  {
    Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
    unsigned count = 0;
    int at = -1;
    if (!XQueryTree(dpy, root, &root, &parent, &children, &count)) return -1;
    for (unsigned i = 0; i < count; i++)
      if (children[i] == w) at = (int)i;
    if (children) XFree(children);
    return at;
  }
};

TEST_F(VelliquentCalendar, CalendarInTheInTrayBringsTheAgendaWindowUp)
{
  SignIn();
  if (HasFatalFailure()) return;
  // File > Open In-tray raises the in-tray (open from the start) over the agenda
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_openInTray"));
  Window intray = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (w != main && !Find(w, "CIntrayWindow").path.empty()) intray = w;
    return intray != 0 && StackingIndex(intray) > StackingIndex(main);
  }, 30)) << "no in-tray over the agenda window";
  hvtest::WaitUntilSettled(dpy, intray);
  ASSERT_TRUE(ChooseFromMenu(intray, "Velliquent", "", "cmd_calendar")) << "no Calendar in the Velliquent menu";
  const bool up = hvtest::WaitFor([&] { return StackingIndex(main) > StackingIndex(intray); }, 20);
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_velliquent_calendar");
  EXPECT_TRUE(up) << "the agenda window stayed under the in-tray";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
