/* The agenda preferences and the colour coding from the running hvcal:
** Edit > Preferences > Agenda..., the day's start moved to 07:00 and the
** interval to 15 minutes, OK; the day grid then starts at 07:00 in quarter
** hours. Options > Meeting Colors... by importance and by attendance again:
** the unanswered invitations of the seeded week change colour in the week
** view. Driven only through the X server (XTest, windows by title, widgets
** by name through Editres). */
#include "e2e/demo_node_fixture.h"

#include <X11/keysym.h>

#include <set>
#include <vector>

namespace agenda_prefs_tests {

using e2e::Shot;
using e2e::Title;

/* The fill colours of an unanswered invitation: unconfirmed by attendance,
** normal importance (the seeded meetings') by importance. */
const unsigned long kUnconfirmed = 0x808080, kNormalImportance = 0x0000FF;

class AgendaPrefsFromHvcal : public e2e::DemoNodeFixture {
protected:
};

TEST_F(AgendaPrefsFromHvcal, TheDayStartsAtSevenInQuarterHoursAfterOk)
{
  SignIn();
  if (HasFatalFailure()) return;
  const e2e::Geometry grid = DayViewDaysOn(2);
  ASSERT_TRUE(grid.mapped) << "no day view";
  Shot(dpy, "e2e_agenda_prefs_before");
  // half hours from 08:00 at the top: the label of the top row is 8:00's
  const std::vector<int> before = RowLines(grid);
  ASSERT_GE(before.size(), 6u);
  const int halfHour = before[1] - before[0];
  ASSERT_GT(halfHour, 8);
  const std::vector<unsigned long> eight = Label(grid, before[0], before[1]);

  ASSERT_TRUE(ChooseFromMenu(main, "Edit", "Preferences", "cmd_agendaPrefs"));
  const e2e::Geometry start = WaitMapped(main, "edit_time", "tc_startTime");
  ASSERT_TRUE(start.mapped) << "no agenda preferences dialog";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_agenda_prefs_dialog");
  // the hour of the start: the field focused, its first digit clicked, 07
  // typed over it
  ClickAt(start.x + start.width / 2, start.y + start.height / 2);
  hvtest::WaitUntilSettled(dpy, main);
  ClickAt(start.x + 10, start.y + start.height / 2);
  Key(XK_0);
  Key(XK_7);
  ASSERT_TRUE(ChooseRow(main, "combo_timeIncr", 2, 6));   // "15 min"
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_agenda_prefs_changed");
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "Agenda Preferences"));
  ASSERT_TRUE(Gone(main, "btn_ok", "Agenda Preferences")) << "the dialog refused its OK";

  // quarter hours from 07:00: the rows are as high as before, and 8:00's
  // label stands four rows lower
  std::vector<int> after;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    after = RowLines(grid);
    return after.size() >= 6 && Label(grid, after[4], after[5]) == eight;
  }, 20)) << (Shot(dpy, "e2e_agenda_prefs_not_seven"), "no 8:00 four rows below the top");
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_agenda_prefs_seven");
  EXPECT_EQ(after[1] - after[0], halfHour);
  EXPECT_NE(Label(grid, after[0], after[1]), eight);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(AgendaPrefsFromHvcal, ColourCodingTurnsTheUnansweredInvitationsInTheWeek)
{
  SignIn();
  if (HasFatalFailure()) return;
  // the whole screen, so that the afternoon's invitations are in sight
  XMoveResizeWindow(dpy, main, 0, 0, 1580, 980);
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "WeekView", "MainToolbar"));
  e2e::Geometry week = WaitMapped(main, "drawing_a", "CWeekView");
  ASSERT_TRUE(week.mapped) << "no week view";
  hvtest::WaitUntilSettled(dpy, main);
  // by attendance (the default): the invitations are the unconfirmed grey;
  // the grid paged through until they are in sight (an entry of the night,
  // such as the seeded vendor call, makes the grid start at midnight)
  std::set<size_t> grey;
  PageThroughGrid(main, "CWeekView", [&] {
    const std::vector<unsigned long> first = Pixels(week);
    grey.clear();
    for (size_t i = 0; i < first.size(); i++)
      if (first[i] == kUnconfirmed) grey.insert(i);
    return grey.size() > 200;
  });
  Shot(dpy, "e2e_colours_attendance");
  ASSERT_GT(grey.size(), 200u) << "no unanswered invitation in the week";

  auto choose = [&](int row, const char *shot) {
    if (!ChooseFromMenu(main, "Options", "", "cmd_colors")) return false;
    if (!WaitMapped(main, "combo_scheme", "CColorEntries").mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    if (shot) Shot(dpy, shot);
    if (!ChooseRow(main, "combo_scheme", row, 3)) return false;
    if (!ClickWidget(main, "btn_ok", "CColorEntries")) return false;
    return Gone(main, "btn_ok", "CColorEntries");
  };
  // by importance: the same pixels are the normal importance's blue
  ASSERT_TRUE(choose(0, "e2e_colours_dialog"));
  auto all = [&](unsigned long colour) {
    const std::vector<unsigned long> now = Pixels(week);
    size_t n = 0;
    for (size_t i : grey) n += i < now.size() && now[i] == colour;
    return n;
  };
  EXPECT_TRUE(hvtest::WaitFor([&] { return all(kNormalImportance) * 10 >= grey.size() * 9; }, 20))
      << all(kNormalImportance) << " of " << grey.size() << " turned blue";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_colours_importance");
  // by attendance again: grey again
  ASSERT_TRUE(choose(1, nullptr));
  EXPECT_TRUE(hvtest::WaitFor([&] { return all(kUnconfirmed) == grey.size(); }, 20))
      << all(kUnconfirmed) << " of " << grey.size() << " grey again";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace agenda_prefs_tests
