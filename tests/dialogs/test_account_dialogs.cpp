/* The About boxes' texts, and the change of a password through the dialog
** and its verification under Xvfb against the stand-in server. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dbtest.h"
#include "entry_dialog_env.h"
#include "support/calserver_node.h"

#include <Xm/Label.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "CChangePassword.h"
#include "CDlgAbout.h"
#include "COpenAgendaOrTask.h"
#include "VRX_DateAndTime.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace account_dialogs_tests {

using namespace ctltest;
using entrytest::TextOf;

namespace {

std::string LabelText(Widget label)
{
  XmString s = nullptr;
  XtVaGetValues(label, XmNlabelString, &s, nullptr);
  char *text = s ? static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                                       XmOUTPUT_ALL))
                 : nullptr;
  std::string out = text ? text : "";
  XtFree(text);
  XmStringFree(s);
  return out;
}

/* A click that the running loop dispatches later (see test_sign_in.cpp). */
void ClickSoon(Widget w)
{
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XtNwidth, &width, XtNheight, &height, nullptr);
  PointerTo(w, width / 2, height / 2);
  XTestFakeButtonEvent(Dpy(), 1, True, 0);
  XTestFakeButtonEvent(Dpy(), 1, False, 0);
  XFlush(Dpy());
}

void TypeInto(Widget text, const char *keys)
{
  Click(text);
  PressKey(XK_End);
  Type(keys);
}

TEST(AboutBoxes, ShowTheirTexts)
{
  int versionLines = 0;
  std::string version, about, serverText, url, title;
  bool shown = false;
  WhenShown(AppShell(), "CDlgAbout", [&](Widget shell) {
    Screenshot(shell, "dialogs_about");
    version = LabelText(Child(shell, "*version_label"));
    XmString label = nullptr;
    XtVaGetValues(Child(shell, "*version_label"), XmNlabelString, &label, nullptr);
    versionLines = label ? XmStringLineCount(label) : 0;
    XmStringFree(label);
    Widget text = Child(shell, "*data_about*text");
    ASSERT_NE(text, nullptr);
    about = TextOf(text);
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CDlgAbout::Display(AppShell());
  ASSERT_TRUE(shown);
  EXPECT_EQ(version, "IRIX 6.2 Motif Harvelin CalendarVersion 4.5.2");   // the texts of its two lines
  EXPECT_EQ(versionLines, 2);
  EXPECT_EQ(CDlgAbout::AboutText().GetSize() > 10, true);
  EXPECT_EQ(about, CDlgAbout::AboutText().GetText());
  EXPECT_EQ(about.find("Harvelin Calendar, a workgroup calendar client"), 0u);

  shown = false;
  WhenShown(AppShell(), "CAboutServerDialog", [&](Widget shell) {
    Screenshot(shell, "dialogs_about_server");
    // The scrolled text "text" holds a text widget of the same name.
    Widget text = Child(Child(shell, "*frame*text"), "*text");
    ASSERT_NE(text, nullptr);
    serverText = TextOf(text);
    url = LabelText(Child(shell, "*rowColumn*s_url"));
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CAboutServerDialog::Display(AppShell());
  ASSERT_TRUE(shown);
  EXPECT_EQ(serverText.find("Harvelin Calendar Client can be used on a stand-alone computer"), 0u);
  EXPECT_NE(serverText.find("\n\nHarvelin Calendar Server is required"), std::string::npos);
  EXPECT_EQ(url, VRX_String().Load(4818).GetText());
}

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 301\npassword = wonder\nsurname = Liddell\ngiven = Alice\ntimezone = 2\n";

TEST(ChangePasswordDialog, ChangedAfterVerification)
{
  TempDir dir;
  hvtest::CalServerNode server(dir.path, kSeed);
  if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
  CMotifProfile profile(server.profilePath.c_str());
  TestDatabase db(&profile);
  VRX_String none, node("12");
  db.HostConnect(server.host.c_str(), none, 0);
  db.ConnectToNode(node);
  db.Login({301, 12}, "wonder");
  db.BuildTimeZones();

  bool shown = false, verifyShown = false;
  std::string oldLabel;
  entrygui::AlertAnswer told;   // the change is told before the dialog closes
  WhenShown(AppShell(), "CChangePassword", [&](Widget shell) {
    oldLabel = LabelText(Child(shell, "*s_old"));
    TypeInto(Child(shell, "*pwd_old"), "wonder");
    TypeInto(Child(shell, "*pwd_new"), "looking");
    Screenshot(shell, "dialogs_change_password");
    WhenShown(Child(shell, "CChangePassword"), "CPasswordVerify", [&](Widget verify) {
      verifyShown = true;
      Screenshot(verify, "dialogs_password_verify");
      TypeInto(Child(verify, "*password"), "looking");
      entrygui::AnswerNextAlert(told, "OK");
      Click(Child(verify, "*btn_ok"));
    });
    ClickSoon(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(CChangePassword::Display(AppShell(), 0), 1);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(verifyShown);
  EXPECT_EQ(told.answered, 1);
  EXPECT_EQ(told.message, "Your password has been changed.");
  EXPECT_EQ(oldLabel, "Old Password:");
  profile.mSection = "MVSCHED";
  EXPECT_EQ(profile.GetU32("PasswordAge", 0), GetTodayStartTime());
  db.HostDisconnect();
}

TEST(OpenAgendaDialog, OkAtOnceOpensOneselfCancelNothing)
{
  TempDir dir;
  hvtest::CalServerNode server(dir.path, kSeed);
  if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
  CMotifProfile profile(server.profilePath.c_str());
  TestDatabase db(&profile);
  VRX_String none, node("12");
  db.HostConnect(server.host.c_str(), none, 0);
  db.ConnectToNode(node);
  db.Login({301, 12}, "wonder");

  bool shown = false;
  std::string name, label;
  WhenShown(AppShell(), "COpenAgenda", [&](Widget shell) {
    Screenshot(shell, "dialogs_open_agenda");
    name = TextOf(Child(shell, "*nameField*nc_nocheck_edit_name"));
    label = LabelText(Child(shell, "*s_OpenAgenda"));
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  OVIAPI_xItemId item = {0, 0};
  EXPECT_TRUE(COpenAgendaOrTask::Display(AppShell(), item, 1));
  ASSERT_TRUE(shown);
  EXPECT_EQ(name, "Alice Liddell");
  EXPECT_EQ(label, "Open agenda for:");
  EXPECT_EQ(item.ItemId, 301);

  shown = false;
  WhenShown(AppShell(), "COpenAgenda", [&](Widget shell) {
    label = LabelText(Child(shell, "*s_OpenAgenda"));
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  item = {7, 7};
  EXPECT_FALSE(COpenAgendaOrTask::Display(AppShell(), item, 0));
  ASSERT_TRUE(shown);
  EXPECT_EQ(label, "Open tasks for:");
  EXPECT_EQ(item.ItemId, 7);
  db.HostDisconnect();
}

}  // namespace

}  // namespace account_dialogs_tests
