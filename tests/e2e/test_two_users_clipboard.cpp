/* A meeting copied in demo's running hvcal and pasted in alice's: two
** processes on one X server of the test's own, the clipboard between them,
** driven through XTest and the widgets' names; the pasted entry read back
** from the server as alice's. */
// The server headers first: Xlib defines Status as a macro.
#include "e2e/owned_entries.h"

#include "e2e/demo_node_fixture.h"

#include <algorithm>
#include <vector>

namespace two_users_clipboard_tests {

class TwoUsersClipboard : public e2e::DemoNodeFixture {
protected:
  hvtest::HvcalChild alice;
  Window aliceMain = 0;

  void SignInAlice()
  {
    const std::string home = dir.path + "/alice";
    hvtest::WriteSignInProfile(home, server->profilePath, server->host);
    const std::vector<Window> before = hvtest::MainWindows(dpy);
    alice.Start(hvtest::HvcalPath(), home, xvfb->Name());
    const Window signIn = hvtest::SignInDialog(dpy, alice);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog; alice's hvcal ended with status " << alice.status;
    hvtest::WaitUntilSettled(dpy, signIn);
    hvtest::SignInThroughDialog(dpy, signIn, "alice", "alice");
    ASSERT_TRUE(hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && e2e::HoldsAgenda(*editres, w) &&
            e2e::Title(dpy, w).find("In-tray") == std::string::npos)
          aliceMain = w;
      return aliceMain != 0 || alice.Exited();
    })) << "no agenda window of alice's";
    ASSERT_NE(aliceMain, 0u) << "alice's hvcal ended with status " << alice.status;
  }
  /* The height of the day grid's rows: the distance between the first two
  ** row lines of its time column. */
  int RowHeight(const e2e::Geometry &grid)
  {
    XImage *image =
        XGetImage(dpy, DefaultRootWindow(dpy), grid.x + 40, grid.y, 1, static_cast<unsigned>(grid.height), AllPlanes,
                  ZPixmap);
    if (!image) return 0;
    std::vector<int> lines;
    const unsigned long background = XGetPixel(image, 0, grid.height / 2);
    for (int y = 2; y < grid.height && lines.size() < 3; y++) {
      const unsigned long p = XGetPixel(image, 0, y);
      if ((p & 0xff) < 0x60 && (background & 0xff) >= 0x60 && (lines.empty() || y - lines.back() > 4))
        lines.push_back(y);
    }
    XDestroyImage(image);
    return lines.size() >= 2 ? static_cast<int>(lines[1] - lines[0]) : 0;
  }
};

TEST_F(TwoUsersClipboard, AMeetingCopiedInDemosAgendaIsPastedIntoAlicesAsHers)
{
  SignIn();
  if (HasFatalFailure()) return;
  // the stand-up of the next Monday (day 8): the seeding week's Monday may
  // hold the vendor call seeded ten minutes after the seeding, which in
  // the night makes the day's grid start at midnight
  const e2e::SeededTime standup = e2e::SeededAt(seeded, 8, 9);
  SignInAlice();
  if (HasFatalFailure()) return;
  XMoveWindow(dpy, aliceMain, 800, 0);   // side by side: no window manager places them
  XSync(dpy, False);
  ASSERT_TRUE(e2e::OwnedStarts(*server, 301, "alice", "Team stand-up").empty());

  // demo: the day view of that Monday, the stand-up clicked, Edit > Copy
  XRaiseWindow(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "DayView", "MainToolbar"));
  ASSERT_TRUE(StepDays(main, -standup.daysBack));
  e2e::Geometry grid = WaitMapped(main, "drawing_a", "CDayView");
  ASSERT_TRUE(grid.mapped);
  hvtest::WaitUntilSettled(dpy, main);
  const int row = RowHeight(grid);
  ASSERT_GT(row, 10);
  ClickAt(grid.x + 300, grid.y + standup.row * row + row / 2);
  hvtest::WaitUntilSettled(dpy, main);
  e2e::Shot(dpy, "e2e_clipboard_selected");
  ASSERT_TRUE(ChooseFromMenu(main, "Edit", "", "cmd_copy"));
  hvtest::WaitUntilSettled(dpy, main);

  // alice: Edit > Paste (one entry is made without the review of several)
  XRaiseWindow(dpy, aliceMain);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, aliceMain);
  ASSERT_TRUE(ChooseFromMenu(aliceMain, "Edit", "", "cmd_paste"));
  std::vector<U32> starts;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    starts = e2e::OwnedStarts(*server, 301, "alice", "Team stand-up");
    return !starts.empty();
  }, 30)) << "no stand-up of alice's on the server";
  EXPECT_EQ(starts.front(), standup.start);
  // her Monday: the invitation to demo's stand-up and her own copy beside it
  ASSERT_TRUE(StepDays(aliceMain, -standup.daysBack));
  hvtest::WaitUntilSettled(dpy, aliceMain);
  e2e::Shot(dpy, "e2e_clipboard_pasted");
  EXPECT_FALSE(child.Exited());
  EXPECT_FALSE(alice.Exited());
}

}  // namespace two_users_clipboard_tests
