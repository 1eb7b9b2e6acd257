/* A new user's first hour: on the second start the sign-in dialog opens on
** the remembered user name with the focus in the password; the user clicks
** into User Name, types the name anew, Tab, the password, Return and is
** signed in (Tab goes on from the field clicked into to the password);
** the same in the Change Password dialog. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

namespace {

using e2e::Shot;

template <class Fixture>
class SecondStart : public Fixture {
protected:
  void ClickIntoNameTabPassword(const char *shot)
  {
    this->SignIn();
    if (this->HasFatalFailure()) return;
    this->ExitHvcal();
    if (this->HasFatalFailure()) return;
    Display *dpy = this->dpy;
    this->child.Start(hvtest::HvcalPath(), this->dir.path + "/demo", this->display);
    const Window signIn = hvtest::SignInDialog(dpy, this->child);
    ASSERT_NE(signIn, 0u) << "no sign-in dialog the second time";
    hvtest::WaitUntilSettled(dpy, signIn);
    // the click at the end of the name "demo", the name typed anew
    hvtest::ClickIn(dpy, signIn, 300, 36);
    this->Key(XK_End);
    for (int i = 0; i < 4; i++) this->Key(XK_BackSpace);
    hvtest::TypeKeys(dpy, "demo");
    this->Key(XK_Tab);
    hvtest::TypeKeys(dpy, "demo");
    hvtest::WaitUntilSettled(dpy, signIn);
    Shot(dpy, shot);
    this->Key(XK_Return);
    const bool signedIn = hvtest::WaitFor([&] { return this->FindMainNow() || this->child.Exited(); }, 30);
    EXPECT_TRUE(signedIn && this->main != 0) << "not signed in; windows " << hvtest::TopLevelTitles(dpy);
    ASSERT_FALSE(this->child.Exited()) << "hvcal ended with status " << this->child.status;
  }
};

using SignInClick = SecondStart<e2e::FirstHourFixture>;
using SignInClickUnderTwm = SecondStart<e2e::UnderTwm<e2e::FirstHourFixture>>;

TEST_F(SignInClick, TabGoesOnFromTheUserNameClickedInto) { ClickIntoNameTabPassword("tour_sign_in_click_typed"); }

TEST_F(SignInClickUnderTwm, TabGoesOnFromTheUserNameClickedInto)
{
  ClickIntoNameTabPassword("tour_sign_in_click_twm_typed");
}

/* Options > Change Password...: a click into New Password, then back into
** Old Password, the keys, Tab, the keys: the new password's field holds
** what was typed after Tab. */
class ChangePasswordClick : public e2e::FirstHourFixture {
protected:
  int Stars(const char *field)
  {
    int dark = 0;
    for (unsigned long p : Pixels(editres->GeometryOf(Find(main, field, "CChangePassword"))))
      dark += ((p >> 16) & 0xff) < 0x60 && ((p >> 8) & 0xff) < 0x60 && (p & 0xff) < 0x60;
    return dark;
  }
};

TEST_F(ChangePasswordClick, TabGoesOnFromTheOldPasswordClickedInto)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "Options", "", "cmd_changePassword")) << "no Change Password...";
  const e2e::Geometry old = WaitMapped(main, "pwd_old", "CChangePassword");
  const e2e::Geometry fresh = WaitMapped(main, "pwd_new", "CChangePassword");
  ASSERT_TRUE(old.mapped && fresh.mapped) << "no Change Password dialog";
  hvtest::WaitUntilSettled(dpy, main);
  const int empty = Stars("pwd_new");
  ClickAt(fresh.x + 20, fresh.y + fresh.height / 2);
  ClickAt(old.x + 20, old.y + old.height / 2);
  hvtest::TypeKeys(dpy, "demo");
  Key(XK_Tab);
  hvtest::TypeKeys(dpy, "secret");
  int typed = empty;
  EXPECT_TRUE(hvtest::WaitFor([&] { return (typed = Stars("pwd_new")) > empty + 10; }, 10))
      << "nothing went into the new password after Tab";
  Shot(dpy, "tour_change_password_click_tab");
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CChangePassword"));
  ASSERT_TRUE(Gone(main, "btn_cancel", "CChangePassword")) << "the dialog stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
