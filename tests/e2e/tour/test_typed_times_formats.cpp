/* A new user's first hour: start and end times typed whole in the user's
** format, separators and all ("04:30 pm" on the 12-hour clock; "16:30"
** and "1645" once General Preferences give the 24-hour clock), come out as
** typed: each meeting sent is on the server at the time typed, as long as
** typed. */
#include "e2e/tour/first_hour_fixture.h"

#include <X11/XKBlib.h>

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
  /* The text typed as a person types it, Shift held for ':'. */
  void TypeText(const char *text)
  {
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    for (const char *p = text; *p; p++) {
      const KeySym sym = static_cast<KeySym>(static_cast<unsigned char>(*p));
      const KeyCode code = XKeysymToKeycode(dpy, sym);
      const bool shifted = XkbKeycodeToKeysym(dpy, code, 0, 0) != sym;
      if (shifted) XTestFakeKeyEvent(dpy, shift, True, 0);
      XTestFakeKeyEvent(dpy, code, True, 0);
      XTestFakeKeyEvent(dpy, code, False, 0);
      if (shifted) XTestFakeKeyEvent(dpy, shift, False, 0);
    }
    XSync(dpy, False);
  }
  /* A click on the hours of the time control, then the keys. */
  bool TypeTime(Window event, const char *control, const char *keys)
  {
    const Geometry text = WaitMapped(event, "edit_time", control);
    if (!text.mapped) return false;
    ClickAt(text.x + 6, text.y + text.height / 2);
    hvtest::WaitUntilSettled(dpy, event);
    TypeText(keys);
    return true;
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
    const Geometry grid = DayViewDaysOn(2);
    ASSERT_TRUE(grid.mapped) << "no day view";
    int day = 0, month = 0, year = 0;
    ASSERT_TRUE(e2e::TitleDate(e2e::Title(dpy, main), day, month, year)) << e2e::Title(dpy, main);
    for (const TypedCase &c : cases) {
      MeetingTyped(grid, day, month, year, c);
      if (HasFatalFailure()) return;
    }
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
};

TEST_F(TypedTimeFormats, TimesTypedWholeOnTheTwelveHourClockComeOutAsTyped) { TypeAll(kTwelveHours, false); }

TEST_F(TypedTimeFormats, TimesTypedWholeOnTheTwentyFourHourClockComeOutAsTyped) { TypeAll(kTwentyFourHours, true); }

}  // namespace
