/* A new user's first hour under twm: the sign-in dialog, every menu of the
** agenda window posted, the in-tray's folder tree and every menu of its
** window, then File > Exit: hvcal ends with its own status 0. With
** HV_MEMCHECK set (docs/TESTING.md) hvcal runs under memcheck, and an
** error it finds on these roads ends hvcal with another status. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <sys/wait.h>

namespace {

using e2e::Shot;

class MemcheckRoads : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  void SetUp() override
  {
    UnderTwm::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
  }
  /* Each cascade of the window's menu bar clicked: its first item shows
  ** (hvcal lives), Escape until it is gone. */
  void PostEveryMenu(Window shell, const char *where)
  {
    const struct {
      const char *cascade, *item;
    } menus[] = {{"File", "cmd_closeWindow"}, {"Edit", "cmd_cut"},        {"View", "cmd_toggleStatusbar"},
                 {"Options", "cmd_whereIs"}, {"Help", "cmd_productInfo"}};
    for (const auto &m : menus) {
      SCOPED_TRACE(std::string(where) + " " + m.cascade);
      XRaiseWindow(dpy, shell);
      hvtest::WaitUntilSettled(dpy, shell);
      if (!ClickWidget(shell, m.cascade, "menuBar")) continue;   // a window without that menu
      const bool posted = hvtest::WaitFor(
          [&] { return child.Exited() || editres->GeometryOf(Find(shell, m.item, "menuBar")).mapped; }, 60);
      ASSERT_FALSE(child.Exited()) << "hvcal ended on the menu with status " << child.status;
      EXPECT_TRUE(posted) << "the menu did not post";
      for (int i = 0; i < 4 && editres->GeometryOf(Find(shell, m.item, "menuBar")).mapped; i++) {
        Key(XK_Escape);
        hvtest::WaitFor([&] { return !editres->GeometryOf(Find(shell, m.item, "menuBar")).mapped; }, 5);
      }
    }
  }
};

TEST_F(MemcheckRoads, SignInEveryMenuAndTheInTraysTree)
{
  SignIn();
  if (HasFatalFailure()) return;
  PostEveryMenu(main, "agenda");
  if (HasFatalFailure()) return;
  const Window intray = OpenInTray();
  ASSERT_NE(intray, 0u) << "no in-tray";
  ASSERT_TRUE(WaitMapped(intray, "CIntrayWindow").mapped) << "no in-tray window";
  Shot(dpy, "tour_memcheck_roads_intray");
  PostEveryMenu(intray, "in-tray");
  if (HasFatalFailure()) return;
  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
}

}  // namespace
