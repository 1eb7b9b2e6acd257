/* A new user's first hour: start and end times typed whole in the user's
** format, separators and all ("04:30 pm" on the 12-hour clock; "16:30"
** and "1645" once General Preferences give the 24-hour clock), come out as
** typed: each meeting sent is on the server at the time typed, as long as
** typed. On the 12-hour clock the hours 13 to 23 typed into the hour part
** read back as that hour of the afternoon (the last one sent is on the
** server from 23:30); 24 and 00 typed there, 25 into the hours of the
** 24-hour clock, 72 into its minutes and 75 or 60 into a meeting's length
** give their second digit (60 minutes of no hours show as 5), with no
** warning; with HV_MEMCHECK set hvcal runs under memcheck (docs/TESTING.md). */
#include "e2e/tour/first_hour_fixture.h"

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
  /* Whether an alert shows once the window has settled. */
  bool AlertShown(Window event)
  {
    hvtest::WaitUntilSettled(dpy, event);
    return hvtest::FindAlertShell(dpy) != 0;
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

TEST_F(TypedTimeFormats, AfternoonHoursTypedIntoTheTwelveHourClockReadBackAndOtherPairsGiveTheirSecondDigit)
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
  // 24 and 00 are no hours of the 12-hour clock: the second digit alone,
  // or 00, is the hour of the half shown, with no warning
  const struct {
    const char *keys, *shown;
  } others[] = {{"24", "04:30 pm"}, {"00", "12:30 pm"}};
  for (const auto &c : others) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(TypeTime(event, "time_start", c.keys)) << "no start time";
    Key(XK_Tab);
    EXPECT_TRUE(reads(c.shown)) << (Shot(dpy, "tour_typed_12h_other_pair_unread"), "the start does not read ")
                                << c.shown;
    EXPECT_FALSE(AlertShown(event)) << "a warning: " << hvtest::TopLevelTitles(dpy);
  }
  Shot(dpy, "tour_typed_12h_other_pairs");
  ASSERT_TRUE(SendMeeting(event, "typed afternoon hours")) << "the meeting was not sent";
  ASSERT_NE(ServerStart("typed afternoon hours"), 0u) << "the meeting is not on the server";
  const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
  EXPECT_EQ(agenda.instances.find("typed afternoon hours")->second.StartTime,
            e2e::LondonAt(day, month, year, 12, 30))
      << "not from 12:30 pm";
  ExitedWell();
}

TEST_F(TypedTimeFormats, PairsThatAreNoHourOrMinuteOnTheTwentyFourHourClockGiveTheirSecondDigit)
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
  const Geometry length = WaitMapped(event, "edit_time", "duration");
  ASSERT_TRUE(start.mapped && length.mapped);
  auto reads = [&](const Geometry &field, const char *text) {
    return hvtest::WaitFor([&] { return Shows(field, kFieldFont, text); }, 10);
  };
  ASSERT_TRUE(TypeTime(event, "time_start", "1630")) << "no start time";
  Key(XK_Tab);
  ASSERT_TRUE(reads(start, "16:30")) << (Shot(dpy, "tour_typed_24h_unread"), "the start does not read 16:30");
  // keys typed into the start from its hours, then into the length's
  // hours (left) or minutes (right) → what each shows, with no warning
  const struct {
    const char *keys;
    bool intoLength, minutes;
    const Geometry &field;
    const char *shown;
  } typed[] = {
      {"25", false, false, start, "05:30"},     // 25 is no hour: 5
      {"2572", false, false, start, "05:02"},   // 72 is no minute: 2
      {"1", true, false, length, "01 h:"},
      {"75", true, true, length, "01 h: 05"},   // 75 minutes: 5
      {"0", true, false, length, "00 h: 05"},
      {"30", true, true, length, "00 h: 30"},
      {"60", true, true, length, "00 h: 05"},   // 60 minutes: 0, shown as 5
  };
  for (const auto &t : typed) {
    SCOPED_TRACE(t.keys);
    if (t.intoLength) {
      ClickAt(t.minutes ? length.x + length.width - 12 : length.x + 14, length.y + length.height / 2);
      hvtest::WaitUntilSettled(dpy, event);
      TypeText(t.keys);
    } else {
      ASSERT_TRUE(TypeTime(event, "time_start", t.keys)) << "no start time";
    }
    Key(XK_Tab);
    EXPECT_TRUE(reads(t.field, t.shown)) << (Shot(dpy, (std::string("tour_typed_24h_unread_") + t.keys).c_str()),
                                             "it does not read ")
                                         << t.shown;
    EXPECT_FALSE(AlertShown(event)) << "a warning: " << hvtest::TopLevelTitles(dpy);
  }
  Shot(dpy, "tour_typed_24h_pairs");
  ASSERT_TRUE(SendMeeting(event, "typed pairs")) << "the meeting was not sent";
  ASSERT_NE(ServerStart("typed pairs"), 0u) << "the meeting is not on the server";
  const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
  const OVIAPI_EventInstance &made = agenda.instances.find("typed pairs")->second;
  EXPECT_EQ(made.StartTime, e2e::LondonAt(day, month, year, 5, 2)) << "not from 05:02";
  EXPECT_EQ(made.Duration, 5u) << "not 5 minutes long";
  ExitedWell();
}

}  // namespace
