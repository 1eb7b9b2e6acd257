/* A new user's first hour: the sign-in dialog filled from the keyboard as
** it opens, the user name, Tab, the password, Return, signs in (Tab goes
** from the user name to the password, not to the name's Search button). */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Shot;

class SignInKeys : public e2e::FirstHourFixture {};

TEST_F(SignInKeys, UserNameTabPasswordReturnSignsIn)
{
  const Window signIn = StartDemo();
  ASSERT_NE(signIn, 0u) << "no sign-in dialog";
  // a click into the user name, then the keys
  hvtest::ClickIn(dpy, signIn, 180, 36);
  hvtest::TypeKeys(dpy, "demo");
  Key(XK_Tab);
  hvtest::TypeKeys(dpy, "demo");
  hvtest::WaitUntilSettled(dpy, signIn);
  Shot(dpy, "tour_sign_in_typed");
  Key(XK_Return);
  main = 0;
  const bool signedIn = hvtest::WaitFor([&] { return FindMainNow() || child.Exited(); }, 30);
  Shot(dpy, "tour_sign_in_return");
  EXPECT_TRUE(signedIn && main != 0) << "not signed in; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
