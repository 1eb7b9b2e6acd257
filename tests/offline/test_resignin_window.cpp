/* The re-sign-in dialog under Xvfb against the stand-in server, driven as
** a person would: the password typed, OK clicked, each alert answered.
** Four wrong passwords leave the dialog open and the right one then signs
** in again; the fifth wrong one shows the attempts message and cancels. */
#include <gtest/gtest.h>

// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include <Xm/Text.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "CAlert.h"
#include "CDatabase.h"
#include "CMotifProfile.h"
#include "COffline.h"
#include "CReSignIn.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_StringMotif.h"
#include "controls_input.h"
#include "dbtest.h"
#include "dialog_env.h"
#include "window_helpers.h"
#include "support/calserver_node.h"

using namespace ctltest;

namespace {

using offlinewin::ProgramDatabase;

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n";
const OVIAPI_xItemId kAlice = {300, 12};

/* Types each password in turn and clicks OK, answering every alert with
** OK and keeping its message; one step per timer call. */
struct Driver {
  Widget shell = nullptr;
  std::vector<std::string> passwords;
  size_t next = 0;
  int phase = 0;
  std::vector<std::string> messages;
  int openAfterFourth = -1;
  XtIntervalId timer = 0;
  Window answered = 0;   // the alert clicked last, until it goes
};

Widget PasswordText(Widget shell)
{
  Widget field = Child(shell, "*edit_password");
  if (field && XmIsText(field)) return field;
  return field ? Child(field, "*text") : nullptr;
}

void DriverPoll(XtPointer client, XtIntervalId *)
{
  Driver *d = static_cast<Driver *>(client);
  d->timer = 0;
  Widget ok = ShownAlertButton("OK");
  const Window alert = ok ? XtWindow(CAlert::GetShownAlert()->GetMessageWidget()) : 0;
  if (ok && alert == d->answered) {
    // clicked already: its own loop has not seen the click yet
  } else if (ok) {
    d->answered = alert;
    char *text = XmTextGetString(CAlert::GetShownAlert()->GetMessageWidget());
    d->messages.push_back(text ? text : "");
    XtFree(text);
    ClickSoon(ok);
    d->phase = 0;
  } else if (d->phase == 0 && d->next < d->passwords.size()) {
    if (d->next == 4) d->openAfterFourth = Viewable(d->shell) ? 1 : 0;
    Widget text = PasswordText(d->shell);
    XmTextSetString(text, const_cast<char *>(""));
    ClickSoon(text);
    d->phase = 1;
  } else if (d->phase == 1) {
    Type(d->passwords[d->next].c_str());
    d->phase = 2;
  } else if (d->phase == 2) {
    if (XmTextGetLastPosition(PasswordText(d->shell)) == (XmTextPosition)d->passwords[d->next].size()) {
      if (d->next == 0) Screenshot(d->shell, "offline_resignin");
      ClickSoon(Child(d->shell, "*btn_ok"));
      d->next++;
      d->phase = 3;
    }
  }
  d->timer = XtAppAddTimeOut(App(), 20, DriverPoll, d);
}

struct ReSignInWindow : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  CMotifProfile profile{server.profilePath.c_str()};
  std::unique_ptr<ProgramDatabase> db;
  Driver driver;

  void SetUp() override
  {
    if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
    if (!server.running) GTEST_SKIP() << "no local host name for the stand-in server";
    // Password checks are slow under valgrind: a longer transport timeout.
    {
      std::ifstream in(server.profilePath);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      const size_t at = text.find("tr_timeout = 5\n");
      if (at != std::string::npos) text.replace(at, 15, "tr_timeout = 120\n");
      std::ofstream(server.profilePath) << text;
    }
    db.reset(new ProgramDatabase(&profile));
    const std::string offline = dir.path + "/offline/";
    mkdir(offline.c_str(), 0700);
    VRX_LST_PREFS prefs = *VRX_OfflinePrefs::Get();
    strncpy(prefs.OfflinePath, offline.c_str(), sizeof prefs.OfflinePath - 1);
    *VRX_OfflinePrefs::Get() = prefs;
    VRX_String node("12");
    db->HostConnect(server.host.c_str(), node, 1);
    db->Login(kAlice, "wonder");
    db->SetReSignInServerID((server.host + ", 12").c_str());
    // The store of the user: the dialog is the way back on line from it.
    CDatabaseLSTHooks hooks(*db);
    hooks.CreateLSTFiles();
    ASSERT_EQ(COffline::CheckCanGoOffline(*db), 1);
  }
  void TearDown() override
  {
    if (driver.timer) XtRemoveTimeOut(driver.timer);
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
    }
    db.reset();
  }
  int Run()
  {
    WhenShown(AppShell(), "CReSignIn", [&](Widget s) {
      driver.shell = s;
      driver.timer = XtAppAddTimeOut(App(), 20, DriverPoll, &driver);
    });
    const int result = CReSignIn::Display(AppShell(), 0, 0);
    if (driver.timer) XtRemoveTimeOut(driver.timer);
    driver.timer = 0;
    return result;
  }
};

const char kWrong[] = "The password supplied is incorrect. Please type in the correct password.";
const char kUsedUp[] =
    "You have exceeded the maximum number of attempts given to log onto this server.\n"
    "Check your password or consult your System Administrator before trying again.";

TEST_F(ReSignInWindow, FourWrongPasswordsLeaveTheDialogOpenAndTheRightOneSignsIn)
{
  driver.passwords = {"guess", "hatter", "rabbit", "queen", "wonder"};
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(driver.next, 5u);
  EXPECT_EQ(driver.openAfterFourth, 1);
  EXPECT_EQ(driver.messages, std::vector<std::string>(4, kWrong));
  EXPECT_EQ(db->GetState(), 3u);
  EXPECT_TRUE(db->IsOnline());
}

TEST_F(ReSignInWindow, FiveWrongPasswordsShowTheAttemptsMessageAndCancel)
{
  driver.passwords = {"guess", "hatter", "rabbit", "queen", "knave"};
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(driver.next, 5u);
  std::vector<std::string> expected(5, kWrong);
  expected.push_back(kUsedUp);
  EXPECT_EQ(driver.messages, expected);
  EXPECT_LT(db->GetState(), 3u);
}

}  // namespace
