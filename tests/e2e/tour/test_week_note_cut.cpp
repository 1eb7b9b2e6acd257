/* A new user's first hour: in the week view, on make run's screen, the
** notes strip's columns are narrower than the seeded "Renew the parking
** permit" (the Wednesday of the week after the seeding's): its row ends
** in "..." where the text is cut, and the tip of the row under the pointer
** shows the whole text. */
#include "e2e/tour/first_hour_fixture.h"

#include <algorithm>

namespace {

using e2e::Geometry;
using e2e::InkRun;
using e2e::InkRuns;
using e2e::Shot;

class WeekNoteCut : public e2e::FirstHourFixture {
protected:
  WeekNoteCut() { screen = "1280x1024x24"; }   // make run's
  /* The mapped note lists of the notes strip, left to right. */
  std::vector<Geometry> DayLists()
  {
    std::vector<Geometry> out;
    for (const e2e::RemoteWidget &w : editres->Tree(main))
      if (w.name == "grid" && w.fullName.find("CNoteView.noteContainer") != std::string::npos) {
        const Geometry g = editres->GeometryOf(w);
        if (g.ok && g.mapped && g.width > 20) out.push_back(g);
      }
    std::sort(out.begin(), out.end(), [](const Geometry &a, const Geometry &b) { return a.x < b.x; });
    return out;
  }
  /* An override window (a tip) shown now just below the pointer at
  ** (x, y), 0 when none. */
  Window TipWindow(int x, int y, XWindowAttributes &tip)
  {
    Window found = 0, root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count; i++) {
      XWindowAttributes at;
      if (XGetWindowAttributes(dpy, children[i], &at) && at.map_state == IsViewable && at.override_redirect &&
          at.y > y && at.y < y + 40 && at.x <= x && at.x + at.width > x)
        found = children[i], tip = at;
    }
    if (children) XFree(children);
    return found;
  }
};

TEST_F(WeekNoteCut, ACutNoteEndsInDotsAndItsTipShowsItWhole)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewWeek"));
  ASSERT_TRUE(WaitMapped(main, "drawing_a", "CWeekView").mapped) << "no week view";
  ASSERT_TRUE(ClickWidget(main, "Forward", "AgendaToolbar"));
  hvtest::WaitUntilSettled(dpy, main);
  // the next week's Wednesday (its third day): its one row, the parking permit
  std::vector<Geometry> lists;
  std::vector<std::vector<unsigned long>> bands;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    lists = DayLists();
    if (lists.size() < 3) return false;
    bands = Bands(lists[2]);
    return !bands.empty();
  }, 30)) << (Shot(dpy, "tour_week_note_none"), "no row on the next week's Wednesday");
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_week_note_cut");
  const Geometry list = lists[2];
  bands = Bands(list);
  ASSERT_FALSE(bands.empty());
  const int width = list.width - 6;   // as Bands reads the list, inside 3 pixels
  const std::vector<unsigned long> &row = bands[0];
  const int height = (int)(row.size() / (size_t)width);
  ASSERT_GT(height, 4) << "a row of text";
  const std::vector<InkRun> runs = InkRuns(row, width);
  ASSERT_GE(runs.size(), 4u);
  EXPECT_GT(runs.back().right, width - 16) << "the text does not reach the column's edge: not cut";
  EXPECT_TRUE(e2e::EndsInDots(runs, height)) << "the cut row does not end in \"...\"";

  // the pointer on the row: its tip, wider than the column, shows the whole title
  const int y = BandMiddle(list, 0);
  ASSERT_GT(y, 0);
  const int x = list.x + list.width / 2;
  XTestFakeMotionEvent(dpy, -1, x, y, 0);
  XTestFakeMotionEvent(dpy, -1, x + 1, y, 0);
  XSync(dpy, False);
  XWindowAttributes tip;
  ASSERT_TRUE(hvtest::WaitFor([&] { return TipWindow(x + 1, y, tip) != 0; }, 20)) << "no tip below the pointer";
  Shot(dpy, "tour_week_note_tip");
  EXPECT_GT(tip.width, list.width) << "the tip is no wider than the cut row";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
