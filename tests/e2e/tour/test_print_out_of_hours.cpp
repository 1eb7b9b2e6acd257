/* A new user's first hour: two meetings of next Wednesday evening (a day
** the weekly page shows, whatever today is), after the printed hours, one
** a minute after the other; the day view of that day,
** File > Print, Weekly, Preview, then OK to a file. The box below the
** day's grid lists the entries outside the printed hours in time order,
** in the preview as on paper: Ghostscript's text device reads the
** PostScript. */
// The server's records before the X headers, which define Status.
#include "e2e/meeting_by_session.h"

#include "e2e/london_slot.h"
#include "e2e/prints_in_own_folder.h"
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class PrintOutOfHours : public e2e::PrintsInOwnFolder<e2e::FirstHourFixture> {
protected:
  PrintOutOfHours() { screen = "1280x1024x24"; }   // make run's
};

TEST_F(PrintOutOfHours, TheBoxOfEntriesOutsideThePrintedHoursListsThemInTimeOrder)
{
  // the days to next Wednesday in London (Monday 0), its date
  const time_t now = time(nullptr);
  const int ahead = 1 + (int)((2 - (e2e::LondonDate(now) + 3) % 7 + 6) % 7);
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct tm day;
  localtime_r(&now, &day);
  day.tm_mday += ahead;
  day.tm_hour = 12, day.tm_isdst = -1;
  mktime(&day);
  // made in time order: the day's list holds them so
  const U32 start = e2e::LondonAt(day.tm_mday, day.tm_mon + 1, day.tm_year + 1900, 20, 20);
  ASSERT_TRUE(e2e::MakeDemosMeeting(*server, "Evening call first", start, {}));
  ASSERT_TRUE(e2e::MakeDemosMeeting(*server, "Evening call second", start + 1, {}));
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickWidget(main, "DayView", "MainToolbar")) << "no Day in the tool bar";
  ASSERT_TRUE(StepDays(main, ahead)) << "no Forward in the tool bar";
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_print")) << "no Print... in the File menu";
  const Geometry weekly = WaitMapped(main, "tbWeekly1", "CAgendaPrint");
  ASSERT_TRUE(weekly.mapped) << "no print dialog";
  hvtest::WaitUntilSettled(dpy, main);
  ClickAt(weekly.x + 10, weekly.y + weekly.height / 2);
  hvtest::WaitUntilSettled(dpy, main);

  ASSERT_TRUE(ClickWidget(main, "btn_preview", "CAgendaPrint"));
  ASSERT_TRUE(WaitMapped(main, "drawPreview", "CPrintPreview").mapped) << "no preview window";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_print_out_of_hours_preview");
  ASSERT_TRUE(ClickWidget(main, "butClose", "CPrintPreview"));
  ASSERT_TRUE(Gone(main, "drawPreview", "CPrintPreview")) << "the preview stayed";

  // the same page into a file
  const std::string written = PrintAgendaToFile(main);
  ASSERT_FALSE(written.empty()) << "no PostScript file in " << cwd;
  const std::string text = e2e::RenderedText(written);
  const size_t first = text.find("Evening call first"), second = text.find("Evening call second");
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, second) << "8:21pm listed before 8:20pm:\n" << text;
  ASSERT_FALSE(child.Exited()) << "printing ended hvcal";
}

}  // namespace
