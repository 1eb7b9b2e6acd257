/* A new user's first hour under twm, whose click on a title raises that
** window: New Mtg from the tool bar while the window of a new meeting, not
** sent yet, lies behind the agenda window: that window comes to the front
** with what was typed in it and takes the keys; no second one opens. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class NewMeetingAgain : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  NewMeetingAgain() { twmExtra = "Button1 = : title : f.raise\n"; }

  /* The shown event windows: titled by their meeting. */
  int EventWindows()
  {
    int n = 0;
    for (Window w : hvtest::TopLevels(dpy)) {
      XWindowAttributes at;
      const std::string title = e2e::Title(dpy, w);
      if (XGetWindowAttributes(dpy, w, &at) && at.map_state == IsViewable &&
          (title == "New Meeting" || title.find("still unsent") == 0))
        n++;
    }
    return n;
  }
  /* The middle of the agenda window's title bar, left of the event window. */
  bool TitlePoint(Window event, int &x, int &y)
  {
    XWindowAttributes frame = {}, e = {};
    XGetWindowAttributes(dpy, e2e::FrameOf(dpy, main), &frame);
    XGetWindowAttributes(dpy, e2e::FrameOf(dpy, event), &e);
    int clientX = 0, clientY = 0;
    Window under = 0;
    XTranslateCoordinates(dpy, main, DefaultRootWindow(dpy), 0, 0, &clientX, &clientY, &under);
    y = (frame.y + clientY) / 2;
    for (x = frame.x + 40; x < frame.x + frame.width - 40; x += 10)
      if (y < e.y || y > e.y + e.height || x < e.x || x > e.x + e.width) return clientY - frame.y > 8;
    return false;
  }
};

TEST_F(NewMeetingAgain, NewMtgRaisesTheUnsentNewMeetingWindow)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window from New Mtg";
  ASSERT_TRUE(TypeInto(event, "edit_title", "CEventWindow", "still unsent")) << "the title was not typed";
  ASSERT_TRUE(hvtest::WaitFor([&] { return e2e::FrameOver(dpy, event, main); }, 20)) << "opened behind";

  // the agenda window's title clicked: it comes over the event window
  int x = 0, y = 0;
  ASSERT_TRUE(TitlePoint(event, x, y)) << "no title bar beside the event window";
  ClickAt(x, y);
  ASSERT_TRUE(hvtest::WaitFor([&] { return e2e::FrameOver(dpy, main, event); }, 20)) << "twm did not raise it";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_new_meeting_behind");

  ASSERT_TRUE(ClickWidget(main, "NewEvent", "MainToolbar"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return e2e::FrameOver(dpy, event, main); }, 20))
      << "the New Meeting window stayed behind the agenda window; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_new_meeting_raised");
  EXPECT_EQ(EventWindows(), 1) << "windows " << hvtest::TopLevelTitles(dpy);
  // it takes the keys: they go on its title
  Key(XK_End);
  TypeText(" again");
  EXPECT_EQ(FieldText(event, "edit_title", "CEventWindow"), "still unsent again") << "the keys went elsewhere";
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
