/* Entries dragged from demo's running hvcal into alice's: two processes on
** one X server of the test's own, side by side, a Motif drag with the
** middle button from a list of demo's agenda onto a day of alice's week,
** driven through XTest and the widgets' names; the dropped entry read back
** from the server as alice's and seen drawn in her week. */
// The server headers first: Xlib defines Status as a macro.
#include "e2e/owned_entries.h"

#include "e2e/demo_node_fixture.h"

#include <time.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace two_users_drag_tests {

const U16 kAlice = 301;
const int kMonthRow = 16;   // the height of a row of a month cell

class TwoUsersDrag : public e2e::DemoNodeFixture {
protected:
  hvtest::HvcalChild alice;
  Window aliceMain = 0;

  TwoUsersDrag() { screen = "1800x1000x24"; }   // room for both weeks
  /* Both signed in, the agendas side by side and the in-trays below them
  ** (no window manager places them), both in the week view. */
  void SignInBoth()
  {
    SignIn();
    if (HasFatalFailure()) return;
    SignInUser("alice", alice, aliceMain);
    if (HasFatalFailure()) return;
    XMoveWindow(dpy, main, 0, 0);
    XMoveWindow(dpy, aliceMain, 900, 0);
    int x = 0;
    for (Window w : hvtest::MainWindows(dpy))
      if (e2e::Title(dpy, w).find("In-tray") != std::string::npos) XMoveWindow(dpy, w, x, 600), x += 900;
    XSync(dpy, False);
    for (Window w : {main, aliceMain}) {
      ASSERT_TRUE(ClickWidget(w, "WeekView", "MainToolbar"));
      hvtest::WaitUntilSettled(dpy, w);
    }
  }
  /* The n-th (from 0) of the mapped widgets of that name below under,
  ** counted top to bottom, left to right; an unmapped one when there are
  ** fewer. */
  e2e::Geometry Nth(Window shell, const std::string &name, const std::string &under, int n)
  {
    std::vector<e2e::Geometry> found;
    hvtest::WaitFor([&] {
      found.clear();
      for (const e2e::RemoteWidget &w : editres->Tree(shell))
        if (w.name == name && w.fullName.find(under) != std::string::npos) {
          const e2e::Geometry g = editres->GeometryOf(w);
          if (g.ok && g.mapped && g.width > 20 && g.height > 20) found.push_back(g);
        }
      return (int)found.size() > n;
    }, 30);
    std::sort(found.begin(), found.end(), [](const e2e::Geometry &a, const e2e::Geometry &b) {
      return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return (int)found.size() > n ? found[n] : e2e::Geometry();
  }
  /* The note list of the week's day (0 its Monday) in the notes strip. */
  e2e::Geometry DayList(Window shell, int day) { return Nth(shell, "grid", "CNoteView.noteContainer", day); }
  /* A Motif drag with the middle button from (x, y) to (x2, y2), as a
  ** person's hand makes it: the press and the moves in steps go out
  ** together, then, while the drag is over the goal, inFlight is called,
  ** then a few more moves there and the release. Nothing here asks the
  ** source anything: it runs the drag in a loop of its own. */
  void MiddleDrag(int x, int y, int x2, int y2, const std::function<void()> &inFlight)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 2, True, 0);
    for (int i = 1; i <= 20; i++) XTestFakeMotionEvent(dpy, -1, x + (x2 - x) * i / 20, y + (y2 - y) * i / 20, 20);
    XSync(dpy, False);
    inFlight();
    for (int i = 0; i < 4; i++) XTestFakeMotionEvent(dpy, -1, x2 + (i + 1) % 2, y2, 20);
    XTestFakeButtonEvent(dpy, 2, False, 50);
    XSync(dpy, False);
  }
  /* Where an entry is drawn in the week: the notes strip or the time grid. */
  enum Where { kNotes, kGrid };
  /* demo clicks the entry's row at (x, y) of his agenda and drags it onto
  ** alice's note list of the day (0 her Monday); the entry of that title
  ** is then alice's on the server, once, at start, and her week draws it
  ** where it belongs: that part of her week looks other than before. */
  void DragToAlice(const char *title, int x, int y, int day, U32 start, Where drawnIn, const char *shot)
  {
    ASSERT_TRUE(e2e::OwnedStarts(*server, kAlice, "alice", title).empty());
    const e2e::Geometry target = DayList(aliceMain, day);
    e2e::Geometry grid = Nth(aliceMain, "drawing_a", "CWeekView", 0);
    ASSERT_TRUE(target.mapped && grid.mapped) << "no week of alice's";
    // the part on the screen
    grid.width = std::min(grid.width, DisplayWidth(dpy, DefaultScreen(dpy)) - grid.x);
    grid.height = std::min(grid.height, DisplayHeight(dpy, DefaultScreen(dpy)) - grid.y);
    const std::vector<unsigned long> listBefore = Pixels(target), gridBefore = Pixels(grid);
    XRaiseWindow(dpy, main);
    XSync(dpy, False);
    ClickAt(x, y);
    hvtest::WaitUntilSettled(dpy, main);
    e2e::Shot(dpy, (std::string(shot) + "_selected").c_str());
    bool over = false;
    MiddleDrag(x, y, target.x + target.width / 2, target.y + target.height / 2, [&] {
      // her list shows the drag over it as a place that takes the drop
      over = hvtest::WaitFor([&] { return Pixels(target) != listBefore; }, 10);
      e2e::Shot(dpy, (std::string(shot) + "_in_flight").c_str());
    });
    EXPECT_TRUE(over) << "alice's list never showed the drag over it";
    // made from the dragged text, then placed on the day: waits for both
    std::vector<U32> starts;
    hvtest::WaitFor([&] {
      starts = e2e::OwnedStarts(*server, kAlice, "alice", title);
      return starts == std::vector<U32>{start};
    }, 30);
    EXPECT_EQ(starts, std::vector<U32>{start}) << "alice's " << title << " on the server";
    XRaiseWindow(dpy, aliceMain);
    XSync(dpy, False);
    hvtest::WaitUntilSettled(dpy, aliceMain);
    const bool drawn = hvtest::WaitFor([&] {
      return drawnIn == kGrid ? Pixels(grid) != gridBefore : Pixels(target) != listBefore;
    }, 20);
    e2e::Shot(dpy, (std::string(shot) + "_dropped").c_str());
    EXPECT_TRUE(drawn) << "alice's week looks as before";
    EXPECT_FALSE(child.Exited());
    EXPECT_FALSE(alice.Exited());
  }
};

TEST_F(TwoUsersDrag, ADailyNoteDraggedFromDemosWeekBecomesAlicesOnTheDayDroppedOn)
{
  SignInBoth();
  if (HasFatalFailure()) return;
  // "Water the plants", the first row of the seeding week's Wednesday (day
  // 3), onto alice's Thursday: hers there at the same time of day
  const e2e::Geometry source = DayList(main, 2);
  ASSERT_TRUE(source.mapped) << "no notes strip in demo's week";
  DragToAlice("Water the plants", source.x + 30, source.y + 8, 3, e2e::SeededAt(seeded, 4, 0).start,
              kNotes, "e2e_drag_note");
}

TEST_F(TwoUsersDrag, AMeetingDraggedFromDemosMonthBecomesAlicesOnTheDayDroppedOn)
{
  SignInBoth();
  if (HasFatalFailure()) return;
  // demo's month (today's) shows the seeding week's Monday (the week
  // view's first day), its stand-up there in the row below the day's title
  // (the second when the seeded vendor call, ten minutes after the
  // seeding, comes before it that day); dropped onto alice's Tuesday it is
  // hers there at 9:00
  const e2e::SeededTime standup = e2e::SeededAt(seeded, 1, 9);
  const U32 vendor = (static_cast<U32>((seeded - 662688000) / 60) + 10 + 4) / 5 * 5;
  const bool vendorFirst = vendor < standup.start && e2e::LondonDate(662688000 + static_cast<time_t>(vendor) * 60) ==
                                                         e2e::LondonDate(662688000 + static_cast<time_t>(standup.start) * 60);
  ASSERT_TRUE(ClickWidget(main, "MonthView", "MainToolbar"));
  hvtest::WaitUntilSettled(dpy, main);
  const time_t monday = 662688000 + static_cast<time_t>(standup.start) * 60, now = time(nullptr);
  struct tm m, today;
  localtime_r(&monday, &m);   // London, as SeededAt left TZ
  localtime_r(&now, &today);
  // the grid's rows are weeks from the one of the month's first day (which
  // may start in the month before, as the seeding week's Monday may)
  const long first = e2e::DateNumber(1, today.tm_mon + 1, today.tm_year + 1900);
  const long gridStart = first - (first + 3) % 7;   // its Monday (day 0 of 1970 a Thursday)
  const int week = static_cast<int>((e2e::DateNumber(m.tm_mday, m.tm_mon + 1, m.tm_year + 1900) - gridStart) / 7);
  const e2e::Geometry cell = Nth(main, "grid", "CMonthDay", week * 5);   // five days a week shown
  ASSERT_TRUE(cell.mapped) << "no day " << m.tm_mday << " in demo's month";
  DragToAlice("Team stand-up", cell.x + 80, cell.y + 24 + (vendorFirst ? kMonthRow : 0), 1, e2e::SeededAt(seeded, 2, 9).start,
              kGrid, "e2e_drag_meeting");
}

}  // namespace two_users_drag_tests
