/* A new user's first hour: hvcal started afresh, the keys typed the moment
** the sign-in dialog shows (the pointer resting where it opens): the user
** name, Tab, the password, Return sign in every time. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

class SignInAtOnce : public e2e::FirstHourFixture {};

TEST_F(SignInAtOnce, KeysTypedAsTheDialogShowsSignInOnEveryStart)
{
  const std::string home = dir.path + "/demo";
  hvtest::WriteSignInProfile(home, server->profilePath, server->host);
  const Screen *screen = DefaultScreenOfDisplay(dpy);
  XTestFakeMotionEvent(dpy, -1, WidthOfScreen(screen) / 2, HeightOfScreen(screen) / 2, 0);
  XSync(dpy, False);
  for (int start = 1; start <= 4; start++) {
    SCOPED_TRACE("start " + std::to_string(start));
    hvtest::HvcalChild run;
    run.Start(hvtest::HvcalPath(), home, display);
    const Window signIn = hvtest::SignInDialog(dpy, run);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog; hvcal ended with status " << run.status;
    hvtest::TypeKeys(dpy, "demo");
    Key(XK_Tab);
    hvtest::TypeKeys(dpy, "demo");
    Key(XK_Return);
    main = 0;
    const bool signedIn = hvtest::WaitFor([&] { return FindMainNow() || run.Exited(); }, 30);
    if (!signedIn || main == 0) e2e::Shot(dpy, "tour_sign_in_at_once_failed");
    ASSERT_TRUE(signedIn && main != 0) << "not signed in; windows " << hvtest::TopLevelTitles(dpy);
    if (start == 1) e2e::Shot(dpy, "tour_sign_in_at_once");
    ASSERT_FALSE(run.Exited()) << "hvcal ended with status " << run.status;
  }
}

}  // namespace
