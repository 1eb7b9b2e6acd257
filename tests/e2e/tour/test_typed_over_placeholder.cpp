/* A new user's first hour: what is typed over a text that stands for none
** yet replaces it. New Mtg's Subject "Untitled", typed over at once or
** after a click into it, gives the meeting the typed title alone (and once
** typed in, a click places the cursor again), as a new task's description
** does; the sign-in dialog's remembered user name, clicked into or reached
** by Shift+Tab, gives way to the name typed. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <fstream>

namespace {

using e2e::Geometry;
using e2e::Shot;

/* How the keys reach the field: at once as the window opens, after a click
** into the field, or after Shift+Tab from the field before it. */
enum class KeysRoad { kAtOnce, kClick, kShiftTab };

struct PlaceholderCase {
  const char *name;
  KeysRoad road;
};

class TypedOverPlaceholder : public e2e::FirstHourFixture, public ::testing::WithParamInterface<PlaceholderCase> {
protected:
  /* A click into the middle of the field's text. */
  bool ClickIntoText(Window shell, const char *field, const char *under)
  {
    const Geometry g = WaitLaidOut(shell, field, under);
    if (!g.mapped) return false;
    ClickAt(g.x + 20, g.y + g.height / 2);
    hvtest::WaitUntilSettled(dpy, shell);
    return true;
  }
  /* The sign-in dialog's user name: the text of its name control. */
  const char *NameField(Window signIn)
  {
    for (const char *f : {"nc_edit_name", "nc_nocheck_edit_name"})
      if (editres->GeometryOf(Find(signIn, f, "CSignIn")).mapped) return f;
    return "nc_edit_name";
  }
};

class UntitledSubject : public e2e::UnderTwm<TypedOverPlaceholder> {};

TEST_P(UntitledSubject, TheTypedTitleAloneIsScheduled)
{
  const PlaceholderCase c = GetParam();
  const std::string title = std::string("KBD") + c.name;
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window from New Mtg";
  ASSERT_TRUE(WaitLaidOut(event, "edit_title", "CEventWindow").mapped) << "no Subject";
  if (c.road == KeysRoad::kClick) {
    ASSERT_TRUE(ClickIntoText(event, "edit_title", "CEventWindow"));
  } else {
    // the pointer over the window (twm gives it the keys), on no field
    MoveTo(WaitLaidOut(event, "s_title", "CEventWindow"));
    hvtest::WaitUntilSettled(dpy, event);
  }
  Shot(dpy, (std::string("tour_untitled_") + c.name).c_str());
  TypeText(title.c_str());
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, (std::string("tour_untitled_typed_") + c.name).c_str());
  EXPECT_EQ(FieldText(event, "edit_title", "CEventWindow"), title) << "the typed title joined \"Untitled\"";

  // typed in, a click at its end places the cursor there
  ASSERT_TRUE(ClickEnd(event, "edit_title", "CEventWindow"));
  TypeText("2");
  const std::string scheduled = title + "2";
  EXPECT_EQ(FieldText(event, "edit_title", "CEventWindow"), scheduled) << "a click into the typed title";
  ASSERT_TRUE(Send(event)) << "the event window stayed";
  EXPECT_NE(ServerStart(scheduled.c_str()), 0u) << "no meeting titled " << scheduled << " on the server";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

std::string PlaceholderCaseName(const ::testing::TestParamInfo<PlaceholderCase> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Roads, UntitledSubject,
                         ::testing::Values(PlaceholderCase{"AtOnce", KeysRoad::kAtOnce},
                                           PlaceholderCase{"Click", KeysRoad::kClick}),
                         PlaceholderCaseName);

class UntitledTask : public TypedOverPlaceholder {};

TEST_F(UntitledTask, AClickIntoTheNewTasksDescriptionThenTheKeysGiveTheTypedDescriptionAlone)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "File", "New", "cmd_newTask")) << "no New Task in the File menu";
  ASSERT_TRUE(WaitLaidOut(main, "edit_description", "CTaskDialog").mapped) << "no New Task";
  ASSERT_TRUE(ClickIntoText(main, "edit_description", "CTaskDialog"));
  TypeText("Call the bank");
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_untitled_task_typed");
  EXPECT_EQ(FieldText(main, "edit_description", "CTaskDialog"), "Call the bank")
      << "the typed description joined \"Untitled\"";
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CTaskDialog"));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

class RememberedName : public TypedOverPlaceholder {};

TEST_P(RememberedName, TheTypedNameAloneSignsIn)
{
  const PlaceholderCase c = GetParam();
  // demo signed in on this home before: his name is remembered
  const std::string home = dir.path + "/demo";
  hvtest::WriteSignInProfile(home, server->profilePath, server->host);
  std::ofstream(home + "/.HarvelinCalendar/profile", std::ios::app) << "UserName = demo\n";
  child.Start(hvtest::HvcalPath(), home, display);
  const Window signIn = hvtest::SignInDialog(dpy, child);
  ASSERT_NE(signIn, 0u) << "no sign-in dialog";
  hvtest::WaitUntilSettled(dpy, signIn);
  Shot(dpy, (std::string("tour_remembered_name_") + c.name).c_str());

  if (c.road == KeysRoad::kClick) {
    ASSERT_TRUE(ClickIntoText(signIn, NameField(signIn), "CSignIn"));
  } else {
    // the remembered name sends the keys to the password: back by Shift+Tab
    Chord({XK_Shift_L}, XK_Tab);
    hvtest::WaitUntilSettled(dpy, signIn);
  }
  TypeText("alice");
  hvtest::WaitUntilSettled(dpy, signIn);
  Shot(dpy, (std::string("tour_remembered_name_typed_") + c.name).c_str());
  EXPECT_EQ(FieldText(signIn, NameField(signIn), "CSignIn"), "alice") << "the typed name joined the remembered one";
  ASSERT_TRUE(ClickIntoText(signIn, "edit_password", "CSignIn"));
  TypeText("alice");
  Key(XK_Return);
  const bool signedIn = hvtest::WaitFor([&] { return FindMainNow() || child.Exited(); }, 30);
  EXPECT_TRUE(signedIn && main != 0) << "not signed in; windows " << hvtest::TopLevelTitles(dpy);
  if (main) {
    EXPECT_NE(e2e::Title(dpy, main).find("Alice"), std::string::npos) << e2e::Title(dpy, main);
  }
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

INSTANTIATE_TEST_SUITE_P(Roads, RememberedName,
                         ::testing::Values(PlaceholderCase{"Click", KeysRoad::kClick},
                                           PlaceholderCase{"ShiftTab", KeysRoad::kShiftTab}),
                         PlaceholderCaseName);

}  // namespace
