/* A new user's first hour under twm: the tip of a tool-bar button shows
** while the pointer rests on it, and goes for good once the button is
** clicked: it does not come back over the dialog the button opened. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

namespace {

using e2e::Shot;

class ToolTipsUnderTwm : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  /* Whether a tip is shown below the button: a window of its own, over
  ** the others and unmanaged, just under the button. */
  bool TipShown(const e2e::Geometry &button)
  {
    bool shown = false;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) return false;
    for (unsigned i = 0; i < count; i++) {
      XWindowAttributes at;
      if (XGetWindowAttributes(dpy, children[i], &at) && at.map_state == IsViewable && at.override_redirect &&
          at.y >= button.y + button.height / 2 && at.y <= button.y + button.height + 40 && at.x < button.x + button.width &&
          at.x + at.width > button.x)
        shown = true;
    }
    if (children) XFree(children);
    return shown;
  }
};

TEST_F(ToolTipsUnderTwm, ATipGoesWithTheClickAndStaysAwayWhileItsDialogIsUp)
{
  SignIn();
  if (HasFatalFailure()) return;
  const e2e::Geometry button = WaitMapped(main, "Calendar", "AgendaToolbar");
  ASSERT_TRUE(button.mapped) << "no Select Date in the tool bar";
  MoveTo(button);
  ASSERT_TRUE(hvtest::WaitFor([&] { return TipShown(button); }, 20)) << "no tip over Select Date";
  Shot(dpy, "tour_tool_tip");
  ClickAt(button.x + button.width / 2, button.y + button.height / 2);
  const e2e::Geometry picker = WaitMapped(main, "grid", "CCalendar");
  ASSERT_TRUE(picker.mapped) << "no date picker";
  hvtest::WaitUntilSettled(dpy, main);
  // The pointer still rests on the button; its tip (shown after half a
  // second) would be back within a few.
  for (int i = 0; i < 30; i++) {
    usleep(100000);
    XSync(dpy, False);
    if (TipShown(button)) break;
  }
  Shot(dpy, "tour_tool_tip_dialog");
  EXPECT_FALSE(TipShown(button)) << "the tip came back while the date picker is up";
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
