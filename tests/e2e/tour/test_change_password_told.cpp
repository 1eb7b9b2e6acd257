/* A new user's first hour: Options > Change Password... with a wrong old
** password, then with a new one of two letters, then right: each refusal
** says what was wrong (and what a new password must be), the change that
** went through is told, and demo signs in with the new password. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/alert_text.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class ChangePasswordTold : public e2e::FirstHourFixture {
protected:
  /* The shown widget of that name below under, of main's program. */
  e2e::RemoteWidget Shown(const std::string &name, const std::string &under)
  {
    for (const e2e::RemoteWidget &w : editres->Tree(main))
      if (w.name == name && w.fullName.find(under) != std::string::npos && editres->GeometryOf(w).mapped) return w;
    return e2e::RemoteWidget();
  }
  /* A click into the shown password field, its text erased, the keys. */
  bool TypePassword(const char *field, const char *dialog, const char *keys)
  {
    Geometry g;
    if (!hvtest::WaitFor([&] { return (g = editres->GeometryOf(Shown(field, dialog))).mapped; }, 30)) return false;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(g.x + g.width - 6, g.y + g.height / 2);
    Key(XK_End);
    for (int i = 0; i < 20; i++) Key(XK_BackSpace);
    TypeText(keys);
    return true;
  }
  bool ClickShownWidget(const char *name, const char *under)
  {
    Geometry g;
    if (!hvtest::WaitFor([&] { return (g = editres->GeometryOf(Shown(name, under))).mapped; }, 30)) return false;
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    return true;
  }
  /* The old and the new password typed, OK, the new one again in the
  ** verification, its OK: the text of the alert that comes, shot, closed
  ** with its OK; empty when none comes. */
  std::string Attempt(const char *old, const char *fresh, const char *shot)
  {
    if (!TypePassword("pwd_old", "CChangePassword", old) || !TypePassword("pwd_new", "CChangePassword", fresh) ||
        !ClickShownWidget("btn_ok", "CChangePassword.CChangePassword") ||
        !TypePassword("password", "CPasswordVerify", fresh) || !ClickShownWidget("btn_ok", "CPasswordVerify"))
      return "";
    if (!hvtest::WaitFor([&] { return editres->GeometryOf(Shown("data_message", "CAlert")).mapped; }, 30)) return "";
    const std::string text = e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Shown("data_message", "CAlert")); });
    Shot(dpy, shot);
    ClickShownWidget("btn1", "CAlert");
    hvtest::WaitFor([&] { return !editres->GeometryOf(Shown("data_message", "CAlert")).mapped; }, 20);
    return text;
  }
};

TEST_F(ChangePasswordTold, EachRefusalSaysWhatWasWrongAndTheChangeIsTold)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "Options", "", "cmd_changePassword")) << "no Change Password...";
  struct Case {
    const char *name, *old, *fresh, *told, *shot;
  } refused[] = {
      {"a wrong old password", "wrong", "secret1", "Original password is incorrect.", "tour_password_old_wrong"},
      {"a new one of two letters", "demo", "ab",
       "Supplied password is unacceptable.\nA new password has 4 to 15 characters.", "tour_password_too_short"},
  };
  for (const Case &c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Attempt(c.old, c.fresh, c.shot), c.told);
    EXPECT_TRUE(editres->GeometryOf(Shown("pwd_new", "CChangePassword")).mapped) << "the dialog closed";
  }
  EXPECT_EQ(Attempt("demo", "secret1", "tour_password_changed"), "Your password has been changed.");
  EXPECT_TRUE(hvtest::WaitFor([&] { return !editres->GeometryOf(Shown("pwd_new", "CChangePassword")).mapped; }, 20))
      << "the dialog stayed";
  const OVIAPI_xItemId demo = {300, 12};
  BaseAccess *ba = e2e::OpenUserSession(*server, demo, "secret1");
  EXPECT_NE(ba, nullptr) << "demo does not sign in with the new password";
  if (ba) SchedBaseClose(&ba);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
