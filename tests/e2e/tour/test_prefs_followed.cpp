/* A new user's first hour: a meeting at 14:05 on a weekday of next month
** (the printed month shows Monday to Friday) in the month view, then
** Edit > Preferences > General > Date and Time: the 24-hour clock, short
** and long dates day first. The row of the meeting in its day's cell reads
** "14:05 ..." at once (it kept "2:05 pm ..."), and the month printed to a
** file reads its time, in its day, and the footer's time on the 24-hour
** clock; the footer's date and the week's window title keep the fixed
** month-first form their pages give them ("Dec 31, 2026", "Dec 28 to
** Jan 1, 2027"). Read from the screen (the cells' text drawn in their
** font) and from the PostScript (Ghostscript's text device). File > Exit
** ends hvcal with its own status 0; with HV_MEMCHECK set (docs/TESTING.md)
** hvcal runs under memcheck, and an error it finds gives another. */
// The server's records before the X headers, which define Status.
#include "e2e/meeting_by_session.h"

#include "e2e/london_slot.h"
#include "e2e/prints_in_own_folder.h"
#include "e2e/tour/first_hour_fixture.h"

#include <sys/wait.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::Geometry;
using e2e::Shot;

constexpr const char *kCellFont = "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1";
constexpr const char *kTitle = "Follow";

struct NextMonthDay {
  int day, month, year;
};

/* Next month's 15th in London, or the Monday after when it is a Saturday or
** a Sunday. */
NextMonthDay WeekdayFromNextMonths15th()
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t now = time(nullptr);
  struct tm today;
  localtime_r(&now, &today);
  NextMonthDay d{15, today.tm_mon + 2, today.tm_year + 1900};
  if (d.month > 12) d.month = 1, d.year++;
  const int weekday = e2e::WeekdayOf(e2e::DateNumber(d.day, d.month, d.year));
  d.day += weekday == 6 ? 2 : weekday == 0 ? 1 : 0;
  return d;
}

/* Whether the printed month's text (Ghostscript's text device: a line of
** day numbers a week, the days' entries on the lines under it) has the
** entry under the week's numbers that hold the day, in the day's column:
** the first of those numbers to end right of the entry's start (a number
** stands in the middle of its cell, an entry at the cell's left). */
bool PrintedInDay(const std::string &text, int day, const std::string &entry)
{
  static const std::regex numbers(" *[0-9]+( +[0-9]+)* *"), number("[0-9]+");
  std::vector<std::pair<int, size_t>> week;   // the numbers, each with the column after it
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::regex_match(line, numbers)) {
      week.clear();
      for (std::sregex_iterator n(line.begin(), line.end(), number), last; n != last; ++n)
        week.emplace_back(std::stoi(n->str()), static_cast<size_t>(n->position() + n->length()));
      continue;
    }
    const size_t at = line.find(entry);
    if (at == std::string::npos) continue;
    for (const auto &number : week)
      if (number.second > at) return number.first == day;
    return false;
  }
  return false;
}

class PrefsFollowed : public e2e::PrintsInOwnFolder<e2e::FirstHourFixture> {
protected:
  void SetUp() override
  {
    PrintsInOwnFolder::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
  }
  /* The month's cell whose day number reads that (a day of the month's
  ** third or fourth week: no other cell of the grid has its number). */
  Geometry CellNumbered(const std::vector<Geometry> &cells, int day)
  {
    const std::string number = std::to_string(day);
    for (const Geometry &c : cells) {
      Geometry top = c;
      top.height = std::min(c.height, 20);
      if (Shows(top, kCellFont, number.c_str(), e2e::TextLook{2})) return c;
    }
    return Geometry();
  }
  /* Whether some cell of the month shows the text whole. */
  bool MonthShows(const std::vector<Geometry> &cells, const char *text)
  {
    for (const Geometry &c : cells)
      if (Shows(c, kCellFont, text, e2e::TextLook{2})) return true;
    return false;
  }
};

TEST_F(PrefsFollowed, TheMonthsRowsAndThePrintedTimesFollowTheClockAndDayFirstDates)
{
  // next month's first Monday-to-Friday day from its 15th in London (a day
  // of the month view's third or fourth week row, and of the printed month,
  // which shows no weekend), at 14:05
  const NextMonthDay day = WeekdayFromNextMonths15th();
  ASSERT_TRUE(e2e::MakeDemosMeeting(*server, kTitle, e2e::LondonAt(day.day, day.month, day.year, 14, 5), {}));
  SignIn();
  if (HasFatalFailure()) return;
  // the whole screen: the cells wide enough for the row's whole text
  const std::vector<Geometry> cells = WholeScreenNextMonthCells();
  ASSERT_GE(cells.size(), 30u) << cells.size() << " cells";
  Geometry cell;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (cell = CellNumbered(cells, day.day)).mapped; }, 20))
      << (Shot(dpy, "tour_prefs_followed_no_day"), "no cell numbered ") << day.day;
  ASSERT_TRUE(hvtest::WaitFor([&] { return MonthShows({cell}, "2:05 pm Follow"); }, 20))
      << (Shot(dpy, "tour_prefs_followed_no_row"), "no row of the meeting on the 12-hour clock in its day ")
      << day.day << "-" << day.month << "-" << day.year;

  ASSERT_TRUE(TwentyFourHourClock()) << "no 24-hour clock from General Preferences";
  ASSERT_TRUE(ShortDatesDayFirst()) << "general preferences: short dates day first";
  ASSERT_TRUE(DateAndTimeChoice("sl_long_dmy")) << "general preferences: long dates day first";
  const bool followed = hvtest::WaitFor([&] { return MonthShows({cell}, "14:05 Follow"); }, 20);
  Shot(dpy, "tour_prefs_followed_month");
  EXPECT_TRUE(followed) << "the month's row does not read 14:05";
  EXPECT_FALSE(MonthShows(cells, "2:05 pm Follow")) << "the month's row kept the 12-hour time";

  // the month printed to a file: its entry and the footer's time in 24-hour form
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_print")) << "no Print... in the File menu";
  ASSERT_TRUE(WaitMapped(main, "tbMonthly1", "CAgendaPrint").mapped) << "no print dialog";
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CAgendaPrint"));
  ASSERT_TRUE(ClickWidget(main, "btn_ok", "CPrintToFile")) << "no print-to-file dialog";
  const std::string written = WaitPrinted(main);
  ASSERT_FALSE(written.empty()) << "no PostScript file in " << cwd;
  const std::string text = e2e::RenderedText(written);
  EXPECT_NE(text.find("14:05"), std::string::npos) << "the meeting's time not on the 24-hour clock:\n" << text;
  EXPECT_TRUE(PrintedInDay(text, day.day, "14:05 Follow")) << "not in the day " << day.day << ":\n" << text;
  // the footer: the date in the page's fixed form, the time as the clock says
  std::smatch footer;
  ASSERT_TRUE(std::regex_search(text, footer, std::regex("Printed for Demo User \\(([^)@]*) @ ([^)]*)\\)")))
      << "no footer:\n" << text;
  EXPECT_TRUE(std::regex_match(footer[1].str(), std::regex("[A-Z][a-z]{2} [0-9]{1,2}, [0-9]{4} *")))
      << footer[0];
  EXPECT_TRUE(std::regex_match(footer[2].str(), std::regex(" *[0-2][0-9]:[0-5][0-9] *"))) << footer[0];
  // the week's title: its range in the fixed form of the week's caption
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewWeek"));
  ASSERT_TRUE(WaitMapped(main, "CWeekView").mapped) << "no week view";
  std::string title;
  EXPECT_TRUE(hvtest::WaitFor([&] {
    title = e2e::Title(dpy, main);
    return std::regex_search(title, std::regex(" - [A-Z][a-z]{2} [0-9]{1,2} to [A-Z][a-z]{2} [0-9]{1,2}, [0-9]{4}"));
  }, 20)) << title;
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
}

}  // namespace
