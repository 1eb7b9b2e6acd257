/* A new user's first hour: what the status line tells reaches the user.
** File > Export... ends with the file written named on the status line,
** File > Import... of 200 entries with what it added and what it left
** out; a tool bar button's hover help covers that sentence, or the
** download's end, only while the pointer is on the button; the download's
** end reads whole in the window's first width; the clock turns with the
** minute. */
#include "e2e/tour/first_hour_fixture.h"

#include <sys/time.h>

#include <fstream>

namespace {

using e2e::Geometry;
using e2e::Shot;

// the font the status line's text is drawn in
constexpr const char *kStatusFont = "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1";

/* A vCalendar file as another program writes it, CR LF ended: events of
** half an hour from 7 January 2030 on, one a day at 9:00 UTC; the first
** backward ones end half an hour before they start. */
std::string ManyEvents(int count, int backward)
{
  std::string out = "BEGIN:VCALENDAR\r\nPRODID:-//Velbrook Office//Planner 4.2//EN\r\nVERSION:1.0\r\n";
  for (int i = 0; i < count; i++) {
    struct tm day = {};
    day.tm_year = 130, day.tm_mon = 0, day.tm_mday = 7 + i, day.tm_hour = 12;
    timegm(&day);   // the month and year the day falls in
    char date[16], line[256];
    strftime(date, sizeof date, "%Y%m%d", &day);
    snprintf(line, sizeof line,
             "BEGIN:VEVENT\r\nDTSTART:%sT090000Z\r\nDTEND:%sT%s\r\nSUMMARY:Planned visit %d\r\n"
             "END:VEVENT\r\n",
             date, date, i < backward ? "083000Z" : "093000Z", i + 1);
    out += line;
  }
  return out + "END:VCALENDAR\r\n";
}

class StatusLine : public e2e::FirstHourFixture {
protected:
  const e2e::TextLook kWhole{4};   // the sentence alone on its line
  /* The pixels of a pane of the status bar. */
  std::vector<unsigned long> Pane(const char *name)
  {
    const Geometry g = editres->GeometryOf(Find(main, name));
    return g.mapped && g.width > 0 ? Pixels(g) : std::vector<unsigned long>();
  }
  static int Dark(const std::vector<unsigned long> &pixels)
  {
    int dark = 0;
    for (unsigned long p : pixels)
      dark += ((p >> 16) & 0xff) < 0x60 && ((p >> 8) & 0xff) < 0x60 && (p & 0xff) < 0x60;
    return dark;
  }
  /* The pointer on the status bar's date, over no command. */
  void PointerAway()
  {
    MoveTo(editres->GeometryOf(Find(main, "data_date")));
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* The sentence the status line shows: once the pointer is on a tool bar
  ** button its hover help takes the line, and once it left the sentence
  ** is there again. */
  void HoverHelpGivesBack(const std::vector<unsigned long> &told, const char *shotPrefix)
  {
    const Geometry week = WaitMapped(main, "WeekView", "MainToolbar");
    ASSERT_TRUE(week.mapped);
    MoveTo(week);
    std::vector<unsigned long> hover;
    EXPECT_TRUE(hvtest::WaitFor([&] { return (hover = Pane("statusText")) != told && Dark(hover) > 30; }, 10))
        << "no hover help on the status line";
    Shot(dpy, (std::string(shotPrefix) + "_hover").c_str());
    PointerAway();
    std::vector<unsigned long> after;
    EXPECT_TRUE(hvtest::WaitFor([&] { return (after = Pane("statusText")) == told; }, 10))
        << "the sentence did not come back when the hover help left (" << Dark(after) << " dark pixels)";
    Shot(dpy, (std::string(shotPrefix) + "_back").c_str());
  }
  /* The wall clock's seconds, milliseconds as the fraction. */
  static double Now()
  {
    struct timeval t;
    gettimeofday(&t, nullptr);
    return t.tv_sec + t.tv_usec / 1e6;
  }
};

TEST_F(StatusLine, TheExportIsToldAndTheHoverHelpGivesTheSentenceBack)
{
  SignIn();
  if (HasFatalFailure()) return;
  PointerAway();
  ASSERT_EQ(Dark(Pane("statusText")), 0) << "the status line is not empty before the export";
  e2e::TypedDir typed{"/tmp/hvexportsaid"};   // a name the keys type
  ExportWeek(main, typed.path + "/week.vcs");
  if (HasFatalFailure()) return;
  PointerAway();
  std::vector<unsigned long> told;
  hvtest::WaitFor([&] { return Dark(told = Pane("statusText")) > 30; }, 10);
  Shot(dpy, "tour_status_export_told");
  ASSERT_GT(Dark(told), 30) << "the export ended with nothing on the status line";

  // the hover help of a tool bar button takes the line while the pointer is on it
  HoverHelpGivesBack(told, "tour_status_export");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(StatusLine, TheImportTellsWhatItAddedAndWhatItLeftOut)
{
  SignIn();
  if (HasFatalFailure()) return;
  const struct {
    const char *name;
    int count, backward;
    const char *told;
  } kCases[] = {
      {"all", 200, 0, "Import finished: 200 entries added."},
      {"leftout", 200, 1, "Import finished: 199 entries added, 1 left out."},
  };
  e2e::TypedDir typed{"/tmp/hvimportsaid"};   // a name the keys type
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string file = typed.path + "/" + c.name + ".vcs";   // typed: small letters only
    std::ofstream(file, std::ios::binary) << ManyEvents(c.count, c.backward);
    // File > Import..., vCalendar in the chooser, the file, the import
    // dialog's OK, the review's Add All
    ASSERT_TRUE(FromMenu(main, "File", "", "cmd_importData")) << "no Import... in the File menu";
    ASSERT_TRUE(ClickWidget(main, "btn_Ok", "Import")) << "no chooser";
    ASSERT_TRUE(TypeFileName(main, file)) << "no file selection dialog";
    ASSERT_TRUE(ClickWidget(main, "btn_ok", "CImport")) << "no import dialog";
    ASSERT_TRUE(ClickWidget(main, "btn_addAll", "CImportVCalDialog")) << "no review";
    if (c.backward) {
      // the warning of what was left out, answered
      Window warning = 0;
      ASSERT_TRUE(hvtest::WaitFor([&] { return (warning = hvtest::FindAlertShell(dpy)) != 0; }, 60))
          << "no warning of the entry left out: " << hvtest::TopLevelTitles(dpy);
      ASSERT_TRUE(ClickWidget(warning, "btn1", "CAlert"));
    }
    ASSERT_TRUE(Gone(main, "btn_ok", "CImport")) << "the import dialog stayed";
    PointerAway();
    const Geometry pane = editres->GeometryOf(Find(main, "statusText"));
    ASSERT_TRUE(pane.mapped) << "no status line";
    const bool told = hvtest::WaitFor([&] { return Shows(pane, kStatusFont, c.told, kWhole); }, 30);
    Shot(dpy, (std::string("tour_status_import_") + c.name).c_str());
    EXPECT_TRUE(told) << "the status line does not read \"" << c.told << "\"";
  }
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(StatusLine, TheDownloadsEndStaysPastAHoverHelp)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_downloadDatabase")) << "no Download in the File menu";
  ASSERT_TRUE(ClickWidget(main, "btn1", "CAlert")) << "no question before the download";
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Download Status") == 0 && FindMainNow(); }, 120))
      << "the download did not end; windows " << hvtest::TopLevelTitles(dpy);
  PointerAway();
  std::vector<unsigned long> told;
  ASSERT_TRUE(hvtest::WaitFor([&] { return Dark(told = Pane("statusText")) > 30; }, 20))
      << "the download's end is not told";
  hvtest::WaitUntilSettled(dpy, main);
  told = Pane("statusText");
  Shot(dpy, "tour_status_download_told");
  // whole in the window's first width, nothing after it cut off
  const Geometry pane = editres->GeometryOf(Find(main, "statusText"));
  EXPECT_TRUE(Shows(pane, kStatusFont, "Download finished: ready for off-line work (File > Go Off-line).", kWhole))
      << "the download's end does not read whole in a status line " << pane.width << " pixels wide";
  HoverHelpGivesBack(told, "tour_status_download");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(StatusLine, TheClockTurnsWithTheMinute)
{
  // started from the 12th to the 40th second of a minute, so that a clock
  // counted from the sign-in would turn well away from the minute
  ASSERT_TRUE(hvtest::WaitFor([&] {
    const int s = static_cast<long>(Now()) % 60;
    return s >= 12 && s <= 40;
  }, 70));
  SignIn();
  if (HasFatalFailure()) return;
  PointerAway();
  // a second and a half before the next minute, then up to eight seconds past it
  const double next = (static_cast<long>(Now()) / 60 + 1) * 60.0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return Now() >= next - 1.5; }, 70));
  const std::vector<unsigned long> before = Pane("data_time");
  ASSERT_GT(Dark(before), 10) << "no time on the status bar";
  ASSERT_TRUE(hvtest::WaitFor([&] { return Now() >= next; }, 5));
  std::vector<unsigned long> now = before;
  hvtest::WaitFor([&] { return (now = Pane("data_time")) != before || Now() > next + 8; }, 20);
  Shot(dpy, "tour_status_clock_turned");
  EXPECT_NE(now, before) << "the clock did not turn with the minute (" << Now() - next << " s past it)";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
