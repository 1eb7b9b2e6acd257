/* A new user's first hour: a time slot chosen in the day view, then Edit >
** Preferences > General over it, closed with Cancel: the day view under
** the dialog is drawn again whole, the chosen slot as it was. */
#include "e2e/tour/first_hour_fixture.h"

#include <algorithm>

namespace {

using e2e::Geometry;
using e2e::Shot;

using PrefsSlotRepaint = e2e::FirstHourFixture;

TEST_F(PrefsSlotRepaint, TheChosenSlotUnderThePreferencesIsDrawnWholeOnceTheyClose)
{
  SignIn();
  if (HasFatalFailure()) return;
  Geometry grid = DayViewDaysOn(2);
  ASSERT_TRUE(grid.mapped) << "no day view";
  hvtest::WaitUntilSettled(dpy, main);
  grid.width = std::min(grid.width, DisplayWidth(dpy, DefaultScreen(dpy)) - grid.x);
  grid.height = std::min(grid.height, DisplayHeight(dpy, DefaultScreen(dpy)) - grid.y);
  const std::vector<int> rows = RowLines(grid);
  ASSERT_GE(rows.size(), 8u);
  // the slot of the fourth row chosen, under where the dialog opens: a
  // line across its middle, right of the hours' titles
  const int middle = grid.y + (rows[3] + rows[4]) / 2;
  Geometry across = grid;
  across.y = middle, across.height = 1, across.x = grid.x + 100, across.width = grid.width - 120;
  const std::vector<unsigned long> plain = Pixels(across);
  ClickAt(grid.x + grid.width / 2, middle);
  std::vector<unsigned long> chosen;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (chosen = Pixels(across)) != plain; }, 20)) << "no slot chosen";
  hvtest::WaitUntilSettled(dpy, main);
  chosen = Pixels(across);
  ASSERT_EQ(std::count(chosen.begin(), chosen.end(), chosen.front()), (long)chosen.size()) << "the slot is not one colour";
  Shot(dpy, "tour_prefs_slot_chosen");
  ASSERT_TRUE(FromMenu(main, "Edit", "Preferences", "cmd_generalPrefs")) << "no General Preferences";
  ASSERT_TRUE(WaitMapped(main, "tabstack", "CGenPrefs").mapped) << "no General Preferences dialog";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_prefs_slot_dialog");
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CGenPrefs"));
  ASSERT_TRUE(Gone(main, "btn_cancel", "CGenPrefs")) << "the dialog stayed";
  std::vector<unsigned long> after;
  const bool whole = hvtest::WaitFor([&] { return (after = Pixels(across)) == chosen; }, 10);
  Shot(dpy, "tour_prefs_slot_after");
  const long off = (long)after.size() - std::count(after.begin(), after.end(), chosen.front());
  EXPECT_TRUE(whole) << off << " of the slot's " << chosen.size() << " pixels across are not drawn chosen";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
