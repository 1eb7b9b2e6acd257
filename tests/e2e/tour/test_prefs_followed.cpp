/* A new user's first hour: a meeting of next month at 14:05 in the month
** view, then Edit > Preferences > General > Date and Time: the 24-hour
** clock, short and long dates day first. The month view's row of the
** meeting reads "14:05 ..." at once (it kept "2:05 pm ..."), and the month
** printed to a file reads its time and the footer's time on the 24-hour
** clock; the footer's date and the week's window title keep the fixed
** month-first form their pages give them ("Dec 31, 2026", "Dec 28 to
** Jan 1, 2027"). Read from the screen (the cells' text drawn in their
** font) and from the PostScript (Ghostscript's text device). File > Exit
** ends hvcal with its own status 0; with HV_MEMCHECK set (docs/TESTING.md)
** hvcal runs under memcheck, and an error it finds gives another. */
// The server's records before the X headers, which define Status.
#include "e2e/meeting_by_session.h"

#include "e2e/prints_in_own_folder.h"
#include "e2e/tour/first_hour_fixture.h"

#include <sys/wait.h>

#include <regex>

namespace {

using e2e::Geometry;
using e2e::Shot;

constexpr const char *kCellFont = "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1";
constexpr const char *kTitle = "Follow";

class PrefsFollowed : public e2e::PrintsInOwnFolder<e2e::FirstHourFixture> {
protected:
  void SetUp() override
  {
    PrintsInOwnFolder::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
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
  // the 15th of next month in London (a day of the month view's third or
  // fourth week row, whatever the weekday), at 14:05
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t now = time(nullptr);
  struct tm day;
  localtime_r(&now, &day);
  day.tm_mon += 1, day.tm_mday = 15, day.tm_hour = 12, day.tm_isdst = -1;
  mktime(&day);
  ASSERT_TRUE(e2e::MakeDemosMeeting(*server, kTitle,
                                    e2e::LondonAt(day.tm_mday, day.tm_mon + 1, day.tm_year + 1900, 14, 5), {}));
  SignIn();
  if (HasFatalFailure()) return;
  // the whole screen: the cells wide enough for the row's whole text
  const std::vector<Geometry> cells = WholeScreenNextMonthCells();
  ASSERT_GE(cells.size(), 30u) << cells.size() << " cells";
  ASSERT_TRUE(hvtest::WaitFor([&] { return MonthShows(cells, "2:05 pm Follow"); }, 20))
      << (Shot(dpy, "tour_prefs_followed_no_row"), "no row of the meeting on the 12-hour clock");

  ASSERT_TRUE(TwentyFourHourClock()) << "no 24-hour clock from General Preferences";
  ASSERT_TRUE(ShortDatesDayFirst()) << "general preferences: short dates day first";
  ASSERT_TRUE(DateAndTimeChoice("sl_long_dmy")) << "general preferences: long dates day first";
  const bool followed = hvtest::WaitFor([&] { return MonthShows(cells, "14:05 Follow"); }, 20);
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
