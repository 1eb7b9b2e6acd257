/* Signing in again against the stand-in server: the saved identity
** reconnects, a right password signs in and records "HostServer", wrong
** ones use up the five attempts of one dialog (the fifth shows the
** attempts message and cancels, four leave it open), and the identity
** text splits into host and node alias. */
#include <gtest/gtest.h>

#include "VRX_ReSignInDialog.h"
#include "lst_fakes.h"
#include "support/calserver_node.h"

namespace resignin_calserver_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n";
const OVIAPI_xItemId kAlice = {300, 12};

struct Dialog : VRX_ReSignInDialog {
  using VRX_ReSignInDialog::VRX_ReSignInDialog;
  std::string password, caption;
  std::vector<EError> errors;
  int confirmed = 0, cancelled = 0;
  int DisplayLSTConfigDialog(lsConfig *) override { return 0; }
  void ConfirmDialog() override { confirmed++; }
  void CancelDialog() override { cancelled++; }
  void SetPassword(const VRX_String &p) override { password = p.GetText() ? p.GetText() : ""; }
  VRX_String GetPassword() override { return password.c_str(); }
  void HandleError(EError e) override { errors.push_back(e); }
  int DoDownload(const VRX_DownloadFlags &) override { return 0; }
  void SetServerCaption(const VRX_String &t) override { caption = t.GetText() ? t.GetText() : ""; }
  VRX_String GetServerCaption() override { return caption.c_str(); }
  void ConnectStore() override {}
  int CheckCanGoOffline() override { return 1; }
  void ShowServiceError(const char *, long, unsigned long) override { errors.push_back(EError(100)); }
  void ShowConnectError(unsigned long) override { errors.push_back(EError(101)); }
  int AskReconcileOrDownload() override { return 2; }
  int WarnDownloadFirst() override { return 1; }
  int StoreQueueWaiting() override { return 0; }
  ERRCODE StoreIntegrity() override { return 0; }
  void ShowError(U16) override {}
};

struct ReSignIn : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  CountingHooks alerts;
  CMotifProfile profile{server.profilePath.c_str()};
  TestDatabase db{&profile};

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    if (!server.running) GTEST_SKIP() << "no local host name for the stand-in server";
    VRX_String node("12");
    db.HostConnect(server.host.c_str(), node, 1);
    db.Login(kAlice, "wonder");
    db.SetReSignInServerID((server.host + ", 12").c_str());
  }
  void TearDown() override
  {
    try {
      db.HostDisconnect();
    } catch (...) {
    }
    VRX_SetAppHooks(nullptr);   // the hooks are this fixture's
  }
};

TEST_F(ReSignIn, TheRightPasswordSignsInAgainAndRecordsTheServer)
{
  Dialog dialog(db);
  ASSERT_EQ(dialog.InitDialog(0, 0), 1);
  EXPECT_EQ(dialog.caption, server.host + ", 12");
  EXPECT_LT(db.GetState(), 3u);   // the old connection was closed
  dialog.password = "wonder";
  dialog.OnOK();
  EXPECT_EQ(dialog.confirmed, 1);
  EXPECT_TRUE(dialog.errors.empty());
  EXPECT_EQ(db.GetState(), 3u);
  EXPECT_TRUE(db.IsOnline());
  VRX_String saved;
  profile.mSection = "MVSCHED";
  profile.GetStr("HostServer", saved, "");
  profile.mSection = nullptr;
  EXPECT_EQ(std::string(saved.GetText()), server.host + ", 12");
}

TEST_F(ReSignIn, FiveWrongPasswordsEndTheDialogFourLeaveItOpen)
{
  Dialog dialog(db);
  ASSERT_EQ(dialog.InitDialog(0, 0), 1);
  dialog.password = "guess";
  for (int i = 1; i <= 4; i++) dialog.OnOK();
  EXPECT_EQ(dialog.cancelled, 0);
  EXPECT_EQ(dialog.confirmed, 0);
  EXPECT_EQ(dialog.AttemptsLeft(), 1);
  EXPECT_EQ(dialog.errors, std::vector<VRX_ReSignInDialog::EError>(4, VRX_ReSignInDialog::eWrongPassword));
  dialog.OnOK();
  EXPECT_EQ(dialog.cancelled, 1);
  EXPECT_EQ(dialog.errors.back(), VRX_ReSignInDialog::eOnlineAttemptsUsed);
  EXPECT_LT(db.GetState(), 3u);
}

TEST_F(ReSignIn, AnEmptyPasswordIsRefusedWithoutUsingAnAttempt)
{
  Dialog dialog(db);
  ASSERT_EQ(dialog.InitDialog(0, 0), 1);
  dialog.password = "";
  dialog.OnOK();
  EXPECT_EQ(dialog.errors, std::vector<VRX_ReSignInDialog::EError>{VRX_ReSignInDialog::ePasswordRequired});
  EXPECT_EQ(dialog.AttemptsLeft(), 5);
  EXPECT_EQ(dialog.cancelled, 0);
}

TEST(ReSignInIdentity, SplitsIntoHostAndNodeAlias)
{
  const struct {
    const char *text, *host, *alias;
  } rows[] = {{"calhost, demo", "calhost", "demo"},
              {"  calhost ,  12 ", "calhost", "12"},
              {"calhost", "calhost", ""},
              {"", "", ""},
              {"calhost,", "calhost", ""}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.text);
    VRX_String host, alias;
    VRX_ReSignInDialog::ParseHostNameAndNodeAlias(r.text, host, alias);
    EXPECT_STREQ(host.GetText() ? host.GetText() : "", r.host);
    EXPECT_STREQ(alias.GetText() ? alias.GetText() : "", r.alias);
  }
}

}  // namespace

}  // namespace resignin_calserver_tests
