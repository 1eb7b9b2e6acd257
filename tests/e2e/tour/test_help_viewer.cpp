/* A new user's first hour: without the help viewer on the PATH, Help >
** Overview and a dialog's Help button each tell in an alert that the help
** viewer hvcalhelp could not be started. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Shot;

class HelpViewer : public e2e::FirstHourFixture {
protected:
  /* The error alert once it is shown, settled; 0 when none comes. */
  Window ErrorAlert()
  {
    Window alert = 0;
    hvtest::WaitFor([&] { return child.Exited() || (alert = hvtest::FindTopLevel(dpy, "Error")) != 0; }, 30);
    if (alert) hvtest::WaitUntilSettled(dpy, alert);
    return alert;
  }
  /* Its OK clicked; true once it is gone. */
  bool Dismiss(Window alert)
  {
    XWindowAttributes at;
    if (!XGetWindowAttributes(dpy, alert, &at)) return false;
    hvtest::ClickIn(dpy, alert, at.width / 2, at.height - 30);
    return hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Error") == 0; }, 20);
  }
};

TEST_F(HelpViewer, WithoutTheViewerEachHelpRequestTellsSo)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "Help", "", "cmd_helpoverview"));
  Window alert = ErrorAlert();
  ASSERT_NE(alert, 0u) << "no alert from Help > Overview; windows " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "tour_help_viewer_missing");
  ASSERT_TRUE(Dismiss(alert)) << "the alert stayed";

  ASSERT_TRUE(FromMenu(main, "Edit", "Preferences", "cmd_generalPrefs"));
  ASSERT_TRUE(WaitMapped(main, "btn_help", "CGenPrefs").mapped) << "no general preferences";
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "btn_help", "CGenPrefs"));
  alert = ErrorAlert();
  ASSERT_NE(alert, 0u) << "no alert from the dialog's Help; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(Dismiss(alert)) << "the alert stayed";
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CGenPrefs"));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
