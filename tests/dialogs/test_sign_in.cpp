/* The sign-in dialog under Xvfb against the stand-in server run in this
** process: typed name, server and password, a wrong then a right password,
** cancel, the remembered name, OK's sensitivity. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dbtest.h"
#include "support/calserver_node.h"

#include <Xm/TextF.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fstream>
#include <sstream>

#include "CSignIn.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace sign_in_tests {

using namespace ctltest;
using entrytest::TextOf;

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = User\ngiven = Demo\n"
    "[user alice]\nitem = 301\npassword = wonder\nsurname = Liddell\ngiven = Alice\n";

/* A click on the middle of w that the running loop dispatches later, so a
** dialog it opens runs its loop outside this callback. */
void ClickSoon(Widget w)
{
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XtNwidth, &width, XtNheight, &height, nullptr);
  PointerTo(w, width / 2, height / 2);
  XTestFakeButtonEvent(Dpy(), 1, True, 0);
  XTestFakeButtonEvent(Dpy(), 1, False, 0);
  XFlush(Dpy());
}

std::string FileText(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SignInDialogTest : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;

  void SetUp() override
  {
    if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
  }
  void TearDown() override
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
    }
    db.reset();
  }
  static Widget NameText(Widget shell) { return Child(shell, "*edit_name*nc_nocheck_edit_name"); }
  static Widget PasswordText(Widget shell) { return Child(shell, "*edit_password"); }
  static Widget ServerText(Widget shell) { return Child(shell, "*combo_server*text"); }
  /* Clicks into the field and types the text after what it holds. */
  static void TypeInto(Widget text, const char *keys)
  {
    Click(text);
    PressKey(XK_End);
    Type(keys);
  }
  static void ClearAndType(Widget text, const char *keys)
  {
    Click(text);
    PressKey(XK_End);
    for (int i = 0; i < 40; i++) PressKey(XK_BackSpace);
    Type(keys);
  }
};

TEST_F(SignInDialogTest, WrongThenRightPasswordSignsIn)
{
  bool shown = false, okAtFirst = true, okWithBlanks = true, okWithName = false, searchOffline = true;
  std::string alertText;
  WhenShown(AppShell(), "CSignIn", [&](Widget shell) {
    Screenshot(shell, "dialogs_sign_in_first");
    ASSERT_NE(NameText(shell), nullptr);
    ASSERT_NE(PasswordText(shell), nullptr);
    ASSERT_NE(ServerText(shell), nullptr);
    Widget ok = Child(shell, "*btn_ok");
    okAtFirst = XtIsSensitive(ok);
    TypeInto(NameText(shell), "   ");
    okWithBlanks = XtIsSensitive(ok);
    ClearAndType(NameText(shell), "alice");
    okWithName = XtIsSensitive(ok);   // the server field holds the off-line entry
    Widget search = Child(shell, "*edit_name*btn_search");
    searchOffline = search != nullptr && XtIsSensitive(search);
    ClearAndType(ServerText(shell), server.host.c_str());
    TypeInto(PasswordText(shell), "wrong");
    Screenshot(shell, "dialogs_sign_in");
    WhenShown(Child(shell, "CSignIn"), "CAlert", [&](Widget alert) {
      alertText = TextOf(Child(alert, "*data_message"));
      Click(Child(alert, "*btn1"));
      // Back in the sign-in's loop: the right password this time.
      WhenShown(AppShell(), "CSignIn", [&](Widget again) {
        ClearAndType(PasswordText(again), "wonder");
        Click(Child(again, "*btn_ok"));
        if (db->GetState() != 3) Click(Child(again, "*btn_cancel"));   // never hang
      });
    });
    ClickSoon(ok);
  }, &shown);
  int changed = 7;
  EXPECT_EQ(CSignIn::Display(AppShell(), changed), 1);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(okAtFirst);
  EXPECT_FALSE(okWithBlanks);
  EXPECT_TRUE(okWithName);
  EXPECT_FALSE(searchOffline);
  EXPECT_EQ(alertText, "The password supplied is incorrect. Please type in the correct password.");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(db->GetState(), 3u);
  EXPECT_EQ(db->GetCurrentItemId().ItemId, 301);
  const std::string written = FileText(server.profilePath);
  EXPECT_NE(written.find("UserName = alice"), std::string::npos) << written;
  EXPECT_NE(written.find("HostServer = " + server.host + ", 12\n"), std::string::npos) << written;
  EXPECT_NE(written.find("Host1 = " + server.host + ", 12\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("wonder"), std::string::npos);
  EXPECT_EQ(written.find("wrong"), std::string::npos);
}

TEST_F(SignInDialogTest, TabFromTheUserNameReachesThePassword)
{
  bool shown = false;
  Widget focused = nullptr, password = nullptr;
  WhenShown(AppShell(), "CSignIn", [&](Widget shell) {
    password = PasswordText(shell);
    // on line the name control's search button is sensitive: Tab passes it
    ClearAndType(ServerText(shell), server.host.c_str());
    TypeInto(NameText(shell), "alice");
    PressKey(XK_Tab);
    RunUntil([&] { return XmGetFocusWidget(shell) == password; });
    focused = XmGetFocusWidget(shell);
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  int changed = 7;
  EXPECT_EQ(CSignIn::Display(AppShell(), changed), 0);
  ASSERT_TRUE(shown);
  EXPECT_NE(password, nullptr);
  EXPECT_EQ(focused, password) << (focused ? XtName(focused) : "no focus");
}

TEST_F(SignInDialogTest, RememberedNameSelectedFocusesThePasswordAndCancelChangesNothing)
{
  profile->mSection = "MVSCHED";
  profile->PutStr("UserName", "demo");
  profile->PutStr("HostServer", (server.host + ", 12").c_str());
  profile->PutU16("HostCount", 2);
  profile->PutStr("Host1", (server.host + ", 12").c_str());
  profile->PutStr("Host2", "Off-line");
  for (int round = 0; round < 2; round++) {
    bool shown = false;
    Widget focused = nullptr, password = nullptr;
    std::string name, serverText, selected;
    bool ok = false;
    WhenShown(AppShell(), "CSignIn", [&](Widget shell) {
      ASSERT_NE(NameText(shell), nullptr);
      ASSERT_NE(ServerText(shell), nullptr);
      focused = XmGetFocusWidget(shell);
      password = PasswordText(shell);
      name = TextOf(NameText(shell));
      char *selection = XmTextFieldGetSelection(NameText(shell));
      selected = selection ? selection : "";
      XtFree(selection);
      serverText = TextOf(ServerText(shell));
      ok = XtIsSensitive(Child(shell, "*btn_ok"));
      Click(Child(shell, "*btn_cancel"));
    }, &shown);
    int changed = 7;
    EXPECT_EQ(CSignIn::Display(AppShell(), changed), 0) << round;
    ASSERT_TRUE(shown);
    EXPECT_EQ(changed, 7);
    EXPECT_EQ(focused, password);
    EXPECT_EQ(name, "demo");
    EXPECT_EQ(selected, "demo") << "the remembered name is not selected: a name typed would join it";
    EXPECT_EQ(serverText, server.host + ", 12");
    EXPECT_TRUE(ok);
    EXPECT_EQ(db->GetState(), 0u);
  }
}

}  // namespace

}  // namespace sign_in_tests
