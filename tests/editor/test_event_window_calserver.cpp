/* The conflict marks of the event window's date list against the stand-in
** server run in this process: Bob's meeting is downloaded from the server,
** back-to-back dates are free, overlapping and very short ones are not. */
#include "server_session.h"

#include "VRX_DateAndTime.h"
#include "window_fake.h"

namespace event_window_calserver_tests {

TEST(EventWindowCalServer, ConflictMarksOfBackToBackAndVeryShortMeetings)
{
  ServerSession s;
  NEED_SERVER(s);
  WrittenMeeting({kAlice, kBob}, UTCToLocal(kD1), 60, "Bob busy");   // Bob 09:00 to 10:00 UTC
  ASSERT_EQ(s.installed.alerts.errors, 0);

  auto ed = NewMeeting({kAlice, kBob}, UTCToLocal(kD1 + 10 * 1440), 60);   // a free first date
  struct Case {
    const char *name;
    U32 start, duration;
    int icon;
  } cases[] = {{"right after", kD1 + 60, 30, VRX_Event_Window::kIconNone},
               {"right before", kD1 - 45, 45, VRX_Event_Window::kIconNone},
               {"overlapping the start", kD1 - 30, 35, VRX_Event_Window::kIconConflict},
               {"one minute inside", kD1 + 20, 1, VRX_Event_Window::kIconConflict},
               {"one minute at the end", kD1 + 1440 + 60, 1, VRX_Event_Window::kIconNone}};
  std::vector<OVIAPI_xInstanceId> dates = {ed->GetInstanceId()};
  for (const Case &c : cases) dates.push_back(AddDate(*ed, c.start, c.duration, {kAlice, kBob}));
  // Bob's second meeting, for the one-minute case of the next day.
  WrittenMeeting({kAlice, kBob}, UTCToLocal(kD1 + 1440), 60, "Bob busy again");

  FakeWindow w;
  w.Open(*ed, eEventNew);
  w.Select(dates);
  w.CheckConflict();
  EXPECT_EQ(s.installed.alerts.errors, 0);
  for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
  EXPECT_EQ(w.icons.at(w.DateRowOf(dates[0]))[VRX_Event_Window::kColumnConflict], VRX_Event_Window::kIconNone);
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(w.icons.at(w.DateRowOf(dates[i + 1]))[VRX_Event_Window::kColumnConflict], cases[i].icon);
  }
}

}  // namespace event_window_calserver_tests
