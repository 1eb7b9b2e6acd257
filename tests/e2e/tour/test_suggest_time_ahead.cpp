/* A new user's first hour: a new meeting of today, Suggest Time..., List
** suggestions, OK with the first one chosen, Send: the meeting reaches the
** server at a time still to come, never at the morning's window start. */
#include "e2e/tour/first_hour_fixture.h"

#include <time.h>

namespace {

using e2e::Shot;

class SuggestTimeAhead : public e2e::FirstHourFixture {};

TEST_F(SuggestTimeAhead, TheFirstSuggestionOfTodayIsStillToCome)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(ClickWidget(event, "btn_suggestTime", "CEventWindow")) << "no Suggest Time...";
  ASSERT_TRUE(ClickWidget(event, "btn_list", "CSuggestTime")) << "no suggest-time dialog";
  // the search's moment: no suggestion may start before it
  const U32 asked = static_cast<U32>((time(nullptr) - 662688000) / 60);
  // the first row chosen makes OK sensitive
  ASSERT_TRUE(hvtest::WaitFor([&] {
    ClickIfShown(event, "btn2", "CAlert");
    return WaitMapped(event, "btn_ok", "CSuggestTime").mapped;
  }, 20));
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_suggest_time_ahead");
  ASSERT_TRUE(ClickWidget(event, "btn_ok", "CSuggestTime"));
  ASSERT_TRUE(Gone(event, "btn_ok", "CSuggestTime")) << "the suggest-time dialog stayed";
  ASSERT_TRUE(SendMeeting(event, "suggested slot")) << "the meeting was not sent";
  const U32 start = ServerStart("suggested slot");
  ASSERT_NE(start, 0u) << "no meeting on the server: " << [&] {
    std::string titles;
    for (const std::string &t : e2e::ReadAgenda(*server, 300, "demo").titles) titles += "\"" + t + "\" ";
    return titles;
  }();
  EXPECT_GE(start, asked) << "suggested " << (asked - start) << " minutes in the past";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
