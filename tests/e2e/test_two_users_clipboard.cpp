/* A meeting copied in demo's running hvcal and pasted in alice's: two
** processes on one X server of the test's own, the clipboard between them,
** driven through XTest and the widgets' names; the pasted entry read back
** from the server as alice's. */
#include "apievent.h"
#include "apiselect.h"
#include "apisession.h"
#include "serverapi.h"

#include "e2e/demo_node_fixture.h"
#include "e2e/server_agenda.h"

#include <X11/keysym.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace {

/* The starts of the instances of the user's own events of that title. */
std::vector<U32> OwnedStarts(const hvtest::CalServerNode &server, U16 owner, const char *password, const char *title)
{
  std::vector<U32> starts = e2e::StartsOf(e2e::ReadAgenda(server, owner, password), title);
  std::sort(starts.begin(), starts.end());
  return starts;
}

/* The seeding week's Monday (its first day) at 09:00 UTC, as UTC minutes
** from 1991, and how many days before today it is and the local half-hour
** row (from 8:00) it shows in, in London, where the demo users live. */
struct Standup {
  U32 start = 0;
  int daysBack = 0;
  int row = 0;
};

Standup SeededStandup(time_t seeded)
{
  Standup s;
  const long days = static_cast<long>((seeded - 662688000) / 86400);
  const long monday = days - (days + 1) % 7;   // 1 January 1991 was a Tuesday
  s.start = static_cast<U32>(monday * 1440 + 9 * 60);
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct tm today, at;
  localtime_r(&seeded, &today);
  const time_t standup = 662688000 + static_cast<time_t>(s.start) * 60;
  localtime_r(&standup, &at);
  s.daysBack = (today.tm_wday + 6) % 7;
  s.row = ((at.tm_hour * 60 + at.tm_min) - 8 * 60) / 30;
  return s;
}

class TwoUsersClipboard : public e2e::DemoNodeFixture {
protected:
  hvtest::HvcalChild alice;
  Window aliceMain = 0;

  void SignInAlice()
  {
    const std::string home = dir.path + "/alice";
    hvtest::WriteSignInProfile(home, server->profilePath, server->host);
    const std::vector<Window> before = hvtest::MainWindows(dpy);
    alice.Start(hvtest::HvcalPath(), home, display);
    Window signIn = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] {
      return alice.Exited() || (signIn = hvtest::FindTopLevel(dpy, "Harvelin Calendar Sign-In"));
    })) << "no sign-in dialog";
    ASSERT_NE(signIn, 0u) << "alice's hvcal ended with status " << alice.status;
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
  const Standup standup = SeededStandup(hvtest::DemoSeedMoment());
  SignInAlice();
  if (HasFatalFailure()) return;
  XMoveWindow(dpy, aliceMain, 800, 0);   // side by side: no window manager places them
  XSync(dpy, False);
  ASSERT_TRUE(OwnedStarts(*server, 301, "alice", "Team stand-up").empty());

  // demo: the day view of the seeding week's Monday, the stand-up clicked,
  // Edit > Copy
  XRaiseWindow(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "DayView", "MainToolbar"));
  for (int i = 0; i < standup.daysBack; i++) {
    ASSERT_TRUE(ClickWidget(main, "Back", "AgendaToolbar"));
    hvtest::WaitUntilSettled(dpy, main);
  }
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
    starts = OwnedStarts(*server, 301, "alice", "Team stand-up");
    return !starts.empty();
  }, 30)) << "no stand-up of alice's on the server";
  EXPECT_EQ(starts.front(), standup.start);
  // her Monday: the invitation to demo's stand-up and her own copy beside it
  for (int i = 0; i < standup.daysBack; i++) {
    ASSERT_TRUE(ClickWidget(aliceMain, "Back", "AgendaToolbar"));
    hvtest::WaitUntilSettled(dpy, aliceMain);
  }
  hvtest::WaitUntilSettled(dpy, aliceMain);
  e2e::Shot(dpy, "e2e_clipboard_pasted");
  EXPECT_FALSE(child.Exited());
  EXPECT_FALSE(alice.Exited());
}

}  // namespace
