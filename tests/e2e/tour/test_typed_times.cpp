/* A new user's first hour: times typed in one go into the event window's
** start and end ("0430pm", "0530pm") come out as typed: the meeting sent
** is on the server from 4:30 pm for an hour. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

using TypedTimes = e2e::FirstHourFixture;

TEST_F(TypedTimes, StartAndEndTypedInOneGoComeOutAsTyped)
{
  int day = 0, month = 0, year = 0;
  // a double click on the top row of the day view two days on: a new meeting of that day
  const Window event = NewMeetingTwoDaysOn(day, month, year);
  if (HasFatalFailure()) return;
  ASSERT_NE(event, 0u) << "no event window: " << e2e::Title(dpy, main);
  ASSERT_TRUE(TypeTime(event, "time_start", "0430pm")) << "no start time";
  ASSERT_TRUE(TypeTime(event, "time_end", "0530pm")) << "no end time";
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_typed_times");
  ASSERT_TRUE(SendMeeting(event, "typed times")) << "the meeting was not sent";
  ASSERT_NE(ServerStart("typed times"), 0u) << "the meeting is not on the server";
  const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
  const OVIAPI_EventInstance &made = agenda.instances.find("typed times")->second;
  EXPECT_EQ(made.StartTime, e2e::LondonAt(day, month, year, 16, 30)) << "not from 4:30 pm";
  EXPECT_EQ(made.Duration, 60u) << "not an hour long";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
