/* A new user's first hour: start and end times typed whole in the user's
** format, separators and all ("04:30 pm" on the 12-hour clock; "16:30"
** and "1645" once General Preferences give the 24-hour clock), come out as
** typed: each meeting sent is on the server at the time typed, as long as
** typed. On the 12-hour clock the hours 13 to 23 typed into the hour part
** read back as that hour of the afternoon (the last one sent is on the
** server from 23:30), and 00 and 24 are refused in words, the time as it
** was; so is 25 on the 24-hour clock; with HV_MEMCHECK set hvcal runs under memcheck (docs/TESTING.md). */
#include "e2e/tour/first_hour_fixture.h"

#include "e2e/alert_text.h"

#include <sys/wait.h>

namespace {

using e2e::Geometry;
using e2e::Shot;

struct TypedCase {
  const char *title;
  const char *start;   // the keys typed into the start time
  const char *end;     // and into the end time
  int hour, minute;    // the start on the server
  unsigned duration;   // minutes
};

const TypedCase kTwelveHours[] = {
    {"typed 12h colon", "04:30 pm", "05:45 pm", 16, 30, 75},
    {"typed 12h morning", "09:15 am", "10:00 am", 9, 15, 45},
};
const TypedCase kTwentyFourHours[] = {
    {"typed 24h colon", "16:30", "17:45", 16, 30, 75},
    {"typed 24h digits", "1645", "1800", 16, 45, 75},
    {"typed 24h morning", "08:05", "09:10", 8, 5, 65},
};

class TypedTimeFormats : public e2e::FirstHourFixture {
protected:
  void SetUp() override
  {
    FirstHourFixture::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
  }
  /* A double click on the day view's top row: a new meeting of the day
  ** shown; the times typed, the meeting sent; its start and length on the
  ** server checked. */
  void MeetingTyped(const Geometry &grid, int day, int month, int year, const TypedCase &c)
  {
    SCOPED_TRACE(c.title);
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
    const Window event = NewMeetingOnTopRow(grid);
    ASSERT_NE(event, 0u) << "no event window";
    ASSERT_TRUE(TypeTime(event, "time_start", c.start)) << "no start time";
    ASSERT_TRUE(TypeTime(event, "time_end", c.end)) << "no end time";
    hvtest::WaitUntilSettled(dpy, event);
    Shot(dpy, (std::string("tour_") + c.title).c_str());
    ASSERT_TRUE(SendMeeting(event, c.title)) << "the meeting was not sent";
    ASSERT_NE(ServerStart(c.title), 0u) << "the meeting is not on the server";
    const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
    const OVIAPI_EventInstance &made = agenda.instances.find(c.title)->second;
    EXPECT_EQ(made.StartTime, e2e::LondonAt(day, month, year, c.hour, c.minute))
        << "not from " << c.hour << ":" << c.minute;
    EXPECT_EQ(made.Duration, c.duration);
  }
  /* Signed in, the clock of General Preferences 24-hour when asked, each
  ** case's meeting typed in the day view two days on and read back. */
  template <size_t N>
  void TypeAll(const TypedCase (&cases)[N], bool twentyFour)
  {
    SignIn();
    if (HasFatalFailure()) return;
    if (twentyFour) {
      ASSERT_TRUE(TwentyFourHourClock()) << "no 24-hour clock from General Preferences";
      hvtest::WaitUntilSettled(dpy, main);
    }
    int day = 0, month = 0, year = 0;
    const Geometry grid = DayViewTwoDaysOn(day, month, year);
    ASSERT_TRUE(grid.mapped) << "no day view and its date: " << e2e::Title(dpy, main);
    for (const TypedCase &c : cases) {
      MeetingTyped(grid, day, month, year, c);
      if (HasFatalFailure()) return;
    }
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
  /* The keys typed into the event window's start, the warning that follows
  ** read and answered with OK; its text, empty when none came. */
  std::string TypedAndTold(Window event, const char *keys, const char *shot)
  {
    if (!TypeTime(event, "time_start", keys)) return "";
    if (!WaitMapped(event, "data_message", "CAlert").mapped) return "";
    hvtest::WaitUntilSettled(dpy, event);
    Shot(dpy, shot);
    const std::string read =
        e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find(event, "data_message", "CAlert")); });
    if (!ClickWidget(event, "btn1", "CAlert")) return "";
    EXPECT_TRUE(Gone(event, "data_message", "CAlert")) << "the alert stayed";
    return read;
  }
  /* Signed in, hvcal ended with File > Exit and its own status checked. */
  void ExitedWell()
  {
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
    ExitHvcal();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
  }
};

constexpr const char *kFieldFont = "-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1";

TEST_F(TypedTimeFormats, TimesTypedWholeOnTheTwelveHourClockComeOutAsTyped) { TypeAll(kTwelveHours, false); }

TEST_F(TypedTimeFormats, TimesTypedWholeOnTheTwentyFourHourClockComeOutAsTyped) { TypeAll(kTwentyFourHours, true); }

TEST_F(TypedTimeFormats, AfternoonHoursTypedIntoTheTwelveHourClockReadBackAndNoHourIsRefused)
{
  int day = 0, month = 0, year = 0;
  // a double click on the top row of the day view two days on: a new meeting of that day
  const Window event = NewMeetingTwoDaysOn(day, month, year);
  if (HasFatalFailure()) return;
  ASSERT_NE(event, 0u) << "no event window: " << e2e::Title(dpy, main);
  // the start's text, read once the typing left it (Tab: no highlight on it)
  const Geometry start = WaitMapped(event, "edit_time", "time_start");
  ASSERT_TRUE(start.mapped);
  auto reads = [&](const char *text) {
    return hvtest::WaitFor([&] { return Shows(start, kFieldFont, text); }, 10);
  };
  for (int hour = 13; hour <= 23; hour++) {
    char keys[16], shown[32];
    snprintf(keys, sizeof keys, "%d30", hour);
    snprintf(shown, sizeof shown, "%02d:30 pm", hour - 12);
    SCOPED_TRACE(keys);
    ASSERT_TRUE(TypeTime(event, "time_start", keys)) << "no start time";
    Key(XK_Tab);
    EXPECT_TRUE(reads(shown)) << (Shot(dpy, "tour_typed_12h_afternoon_unread"), "the start does not read ") << shown;
  }
  Shot(dpy, "tour_typed_12h_afternoon");
  // no hour: told in words, the start as it was (11:30 pm)
  for (const char *none : {"24", "00"}) {
    SCOPED_TRACE(none);
    const std::string read = TypedAndTold(event, none, "tour_typed_12h_no_hour");
    ASSERT_FALSE(read.empty()) << "nothing told; windows " << hvtest::TopLevelTitles(dpy);
    EXPECT_EQ(read.rfind(std::string(none) + " is not an hour", 0), 0u) << read;
    Key(XK_Tab);
    EXPECT_TRUE(reads("11:30 pm")) << "the start changed";
  }
  ASSERT_TRUE(SendMeeting(event, "typed afternoon hours")) << "the meeting was not sent";
  ASSERT_NE(ServerStart("typed afternoon hours"), 0u) << "the meeting is not on the server";
  const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
  EXPECT_EQ(agenda.instances.find("typed afternoon hours")->second.StartTime,
            e2e::LondonAt(day, month, year, 23, 30))
      << "not from 11:30 pm";
  ExitedWell();
}

TEST_F(TypedTimeFormats, TwentyFiveTypedIntoTheHoursOfTheTwentyFourHourClockIsRefusedInWords)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(TwentyFourHourClock()) << "no 24-hour clock from General Preferences";
  hvtest::WaitUntilSettled(dpy, main);
  int day = 0, month = 0, year = 0;
  const Geometry grid = DayViewTwoDaysOn(day, month, year);
  ASSERT_TRUE(grid.mapped) << "no day view and its date: " << e2e::Title(dpy, main);
  const Window event = NewMeetingOnTopRow(grid);
  ASSERT_NE(event, 0u) << "no event window";
  const Geometry start = WaitMapped(event, "edit_time", "time_start");
  ASSERT_TRUE(start.mapped);
  auto reads = [&](const char *text) {
    return hvtest::WaitFor([&] { return Shows(start, kFieldFont, text); }, 10);
  };
  ASSERT_TRUE(TypeTime(event, "time_start", "1630")) << "no start time";
  Key(XK_Tab);
  ASSERT_TRUE(reads("16:30")) << (Shot(dpy, "tour_typed_24h_unread"), "the start does not read 16:30");
  // 25: no hour of the 24-hour clock, told in words, the start as it was
  const std::string read = TypedAndTold(event, "25", "tour_typed_24h_no_hour");
  ASSERT_FALSE(read.empty()) << "nothing told; windows " << hvtest::TopLevelTitles(dpy);
  EXPECT_EQ(read.rfind("25 is not an hour: type 0 to 23.", 0), 0u) << read;
  Key(XK_Tab);
  EXPECT_TRUE(reads("16:30")) << (Shot(dpy, "tour_typed_24h_changed"), "the start changed");
  ASSERT_TRUE(SendMeeting(event, "typed twenty-five")) << "the meeting was not sent";
  ASSERT_NE(ServerStart("typed twenty-five"), 0u) << "the meeting is not on the server";
  const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
  EXPECT_EQ(agenda.instances.find("typed twenty-five")->second.StartTime, e2e::LondonAt(day, month, year, 16, 30))
      << "not from 16:30";
  ExitedWell();
}

}  // namespace
