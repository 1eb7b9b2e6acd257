/* A new user's first hour: the week view shows Monday to Friday; Edit >
** Preferences > Agenda..., Show Saturday and Show Sunday each ticked and
** cleared again, OK each time. At once the notes strip has one cell over
** each of the time grid's columns (its day titles), and every daily note
** stands in its own day's cell: Wednesday's "Water the plants" always, a
** Saturday's and a Sunday's note only while their day is shown. With a
** second agenda window of demo's open in its week view (File > Open
** Agenda > Open an Agenda..., demo), both windows follow. */
#include "e2e/tour/first_hour_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using e2e::Geometry;
using e2e::Shot;

/* A daily note of the seeding week (day 1 its Monday, as the seed counts). */
struct Note {
  int day;
  const char *title;
};
const std::vector<Note> kNotes = {{3, "Water the plants"}, {6, "Sat swim"}, {7, "Sun walk"}};

/* The shown weekend days of one step, and the toggles clicked to get there
** from the step before. */
struct Step {
  bool saturday, sunday;
  std::vector<const char *> toggles;
  const char *name;
};
const std::vector<Step> kSteps = {{true, false, {"btn_showSaturday"}, "sat"},
                                  {true, true, {"btn_showSunday"}, "sat_sun"},
                                  {false, true, {"btn_showSaturday"}, "sun"},
                                  {false, false, {"btn_showSunday"}, "none"}};

/* The column of the day in a week from Monday with the weekend days shown
** so; -1 when the day is not shown. */
int ColumnOf(int day, bool saturday, bool sunday)
{
  if (day <= 5) return day - 1;
  if (day == 6) return saturday ? 5 : -1;
  return sunday ? (saturday ? 6 : 5) : -1;
}

class WeekShownDays : public e2e::FirstHourFixture, public ::testing::WithParamInterface<bool> {
protected:
  void SetUp() override
  {
    // demo's notes of the seeding week's Saturday and Sunday (Wednesday's
    // is the demo node's own)
    seedText = e2e::SeedText(HV_SOURCE_DIR "/platform/calserver/demo.ini");
    for (const Note &n : kNotes)
      if (n.day != 3)
        seedText += "\n[entry shown" + std::to_string(n.day) + "]\nowner = demo\nday = " + std::to_string(n.day) +
                    "\nstart = 00:00\nduration = 0\nclass = 3\ntitle = " + n.title + "\n";
    FirstHourFixture::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
  }
  /* A mapped widget: where it is, and its window's border. */
  struct Placed {
    Geometry g;
    int border;
  };
  /* The mapped widgets of that name under that part of the window (not
  ** of another window of hvcal's), left to right. */
  std::vector<Placed> LeftToRight(Window shell, const char *name, const char *under)
  {
    std::vector<Placed> out;
    const std::vector<e2e::RemoteWidget> tree = editres->Tree(shell);
    std::vector<unsigned long> own;
    for (const e2e::RemoteWidget &w : tree)
      if (w.window == shell) own = w.path;
    if (own.empty()) return out;
    for (const e2e::RemoteWidget &w : tree)
      if (w.name == name && w.fullName.find(under) != std::string::npos && w.path.size() > own.size() &&
          std::equal(own.begin(), own.end(), w.path.begin())) {
        const Geometry g = editres->GeometryOf(w);
        XWindowAttributes at;
        if (g.ok && g.mapped && g.width > 20 && XGetWindowAttributes(dpy, w.window, &at))
          out.push_back(Placed{g, at.border_width});
      }
    std::sort(out.begin(), out.end(), [](const Placed &a, const Placed &b) { return a.g.x < b.g.x; });
    return out;
  }
  /* What the window's week shows otherwise than it should, empty when
  ** nothing: a cell of the notes strip over each column of the grid (the
  ** day titles stand over the columns), each with its one-pixel border,
  ** and each note in its day's cell only. */
  std::string Mismatch(Window shell, bool saturday, bool sunday)
  {
    const std::vector<Placed> cells = LeftToRight(shell, "grid", "CNoteView.noteContainer");
    const std::vector<Placed> columns = LeftToRight(shell, "weekView_colTitleView_titleLabel", "CWeekFrame");
    const size_t days = 5 + (saturday ? 1 : 0) + (sunday ? 1 : 0);
    if (columns.size() != days)
      return std::to_string(columns.size()) + " columns in the grid, not " + std::to_string(days);
    if (cells.size() != columns.size())
      return std::to_string(cells.size()) + " cells in the notes strip over " + std::to_string(columns.size()) +
             " columns";
    for (size_t i = 0; i < cells.size(); i++) {
      const Geometry &cell = cells[i].g, &column = columns[i].g;
      if (abs(cell.x - column.x) > 8 || abs(cell.width - column.width) > 8)
        return "cell " + std::to_string(i) + " at " + std::to_string(cell.x) + " (" + std::to_string(cell.width) +
               " wide) over the column at " + std::to_string(column.x) + " (" + std::to_string(column.width) +
               " wide)";
      if (cells[i].border != 1) return "cell " + std::to_string(i) + " with a border of " + std::to_string(cells[i].border);
    }
    for (const Note &n : kNotes) {
      const int at = ColumnOf(n.day, saturday, sunday);
      for (size_t i = 0; i < cells.size(); i++)
        if (Shows(cells[i].g, e2e::kRowFont, n.title) != ((int)i == at))
          return std::string("\"") + n.title + "\" " + ((int)i == at ? "not in" : "in") + " cell " +
                 std::to_string(i) + (at < 0 ? " (its day is not shown)" : "");
    }
    return std::string();
  }
  /* The window on top, then Mismatch until it is empty (for 30 seconds at
  ** most); its screenshot; the last mismatch. */
  std::string WeekFollows(Window shell, bool saturday, bool sunday, const std::string &shot)
  {
    XRaiseWindow(dpy, shell);
    hvtest::WaitUntilSettled(dpy, shell);
    std::string wrong;
    hvtest::WaitFor([&] { return (wrong = Mismatch(shell, saturday, sunday)).empty() || child.Exited(); },
                    30);
    Shot(dpy, shot.c_str());
    return wrong;
  }
  /* The window over the screen's width and height, in its week view. */
  bool WholeScreenWeek(Window shell)
  {
    XMoveResizeWindow(dpy, shell, 0, 0, 1580, 980);
    hvtest::WaitUntilSettled(dpy, shell);
    if (!FromMenu(shell, "View", "", "cmd_viewWeek")) return false;
    if (!WaitMapped(shell, "drawing_a", "CWeekView").mapped) return false;
    hvtest::WaitUntilSettled(dpy, shell);
    return true;
  }
  /* Edit > Preferences > Agenda..., the toggles clicked, OK; true once
  ** the dialog is gone. */
  bool ClickInAgendaPrefs(const std::vector<const char *> &toggles, const std::string &shot)
  {
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    if (!ChooseFromMenu(main, "Edit", "Preferences", "cmd_agendaPrefs")) return false;
    if (!WaitMapped(main, "btn_showSaturday", "Agenda Preferences").mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    for (const char *toggle : toggles)
      if (!ClickWidget(main, toggle, "Agenda Preferences")) return false;
    hvtest::WaitUntilSettled(dpy, main);
    Shot(dpy, shot.c_str());
    if (!ClickWidget(main, "btn_ok", "Agenda Preferences")) return false;
    return Gone(main, "btn_ok", "Agenda Preferences");
  }
};

TEST_P(WeekShownDays, TheNotesStripFollowsTheShownDaysInEveryWeekWindow)
{
  const bool two = GetParam();
  const std::string prefix = two ? "tour_week_days_two_" : "tour_week_days_one_";
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WholeScreenWeek(main)) << "no week view";
  std::vector<Window> windows = {main};
  if (two) {
    const Window second = OpenAgendaOf("demo");
    ASSERT_NE(second, 0u) << "no second agenda window; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_TRUE(WholeScreenWeek(second)) << "no week view in the second window";
    windows.push_back(second);
  }
  for (size_t w = 0; w < windows.size(); w++)
    EXPECT_EQ("", WeekFollows(windows[w], false, false, prefix + "start_" + std::to_string(w + 1)))
        << "window " << w + 1;

  for (const Step &step : kSteps) {
    ASSERT_TRUE(ClickInAgendaPrefs(step.toggles, prefix + "prefs_" + step.name)) << "agenda preferences, " << step.name;
    for (size_t w = 0; w < windows.size(); w++)
      EXPECT_EQ("", WeekFollows(windows[w], step.saturday, step.sunday,
                                prefix + step.name + "_" + std::to_string(w + 1)))
          << "window " << w + 1 << ", Saturday " << (step.saturday ? "shown" : "hidden") << ", Sunday "
          << (step.sunday ? "shown" : "hidden");
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WeekShownDays, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                           return info.param ? std::string("TwoWindows") : std::string("OneWindow");
                         });

}  // namespace
