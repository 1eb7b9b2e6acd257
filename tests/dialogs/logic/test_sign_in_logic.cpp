/* The sign-in logic over a fake dialog against the stand-in server run in
** this process, and a local store of its own: the server list in the
** profile, wrong and right passwords, the five attempts, off-line work and
** the context-changed flag. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "VRX_SignInDialog.h"
#include "dbtest.h"
#include "name_ctrl_fake.h"
#include "support/calserver_node.h"

namespace sign_in_logic_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = User\ngiven = Demo\n"
    "[user alice]\nitem = 301\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[resource room1]\nitem = 400\nname = Room 1\ncapacity = 8\n";

/* The dialog's widgets as plain values; errors, focus and the end recorded. */
class FakeSignIn : public VRX_SignInDialog {
public:
  explicit FakeSignIn(VRX_Database &db) : VRX_SignInDialog(db), name(db) { InitDialog(&name); }

  void GetPassword(VRX_String &p) override { p = password.c_str(); }
  void GetServer(VRX_String &s) override { s = server.c_str(); }
  void GetHostList(VRX_TArray<VRX_String> &list) override
  {
    for (const std::string &h : hosts) list.Add(h.c_str());
  }
  void SetPassword(const VRX_String &p) override { password = p.GetText(); }
  void SetServer(const VRX_String &s) override { server = s.GetText(); }
  void SetHostList(const VRX_TArray<VRX_String> &list) override
  {
    for (U32 i = 0; i < list.GetSize(); i++) hosts.push_back(list[i].GetText());
    if (!hosts.empty()) server = hosts.front();
  }
  void AddToHostList(const VRX_String &h) override
  {
    for (auto it = hosts.begin(); it != hosts.end(); ++it)
      if (*it == h.GetText()) {
        hosts.erase(it);
        break;
      }
    hosts.insert(hosts.begin(), h.GetText());
  }
  void ConfirmDialog() override { confirmed++; }
  void CancelDialog() override { cancelled++; }
  void SetEditFocus(EField f) override { focus.push_back(f); }
  void HandleError(EError e) override { errors.push_back(e); }
  int AskUser(unsigned long) override { return 1; }
  int DisplaySearchDialog(OVIAPI_xItemId &) override { return 0; }
  int DisplayLSTConfigDialog(lsConfig *config) override
  {
    configured.push_back(std::string(config->name.GivenName) + "|" + config->name.Initials + "|" + config->name.SurName);
    return 0;
  }

  /* One press of OK with these texts. */
  void Ok(const char *user, const char *pass, const char *host = nullptr)
  {
    name.field = user;
    name.InvalidateUserName();
    password = pass;
    if (host) server = host;
    OnOK();
  }

  nametest::FieldNameCtrl name;
  std::string password, server;
  std::vector<std::string> hosts, configured;
  std::vector<int> errors, focus;
  int confirmed = 0, cancelled = 0;
};

std::string FileText(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/* The server, a local store owned by "Lee" (item 300 of node 12, password
** "Secret"), and the database on both. */
struct SignInFixture : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  Store store;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  CountingHooks alerts;

  void SetUp() override
  {
    if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
    VRX_SetAppHooks(&alerts);
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get(), store.data, store.index));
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
    profile.reset();
    VRX_SetAppHooks(nullptr);
  }
  std::string Profile(const char *key)
  {
    VRX_String value;
    profile->mSection = "MVSCHED";
    profile->GetStr(key, value, "");
    return value.GetText();
  }
  const char *Host() { return server.host.c_str(); }
};

TEST(SignInLogic, HostAndAliasAreSplitAndTrimmed)
{
  struct Case {
    const char *name, *text, *host, *alias;
  } cases[] = {
      {"host alone", "calhost", "calhost", ""},
      {"blanks everywhere", "  calhost ,  12  ", "calhost", "12"},
      {"second comma kept in the alias", "calhost, a,b", "calhost", "a,b"},
      {"empty", "", "", ""},
  };
  for (const Case &c : cases) {
    VRX_String host, alias;
    VRX_SignInDialog::ParseHostNameAndNodeAlias(c.text, host, alias);
    EXPECT_STREQ(host.GetText(), c.host) << c.name;
    EXPECT_STREQ(alias.GetText(), c.alias) << c.name;
  }
  EXPECT_STREQ(VRX_SignInDialog::JoinHostAndAlias("h", "").GetText(), "h");
  EXPECT_STREQ(VRX_SignInDialog::JoinHostAndAlias("h", "12").GetText(), "h, 12");
}

TEST_F(SignInFixture, FirstSignInWritesTheServerList)
{
  FakeSignIn dialog(*db);
  // A profile without a list: the off-line entry alone, the name focused.
  EXPECT_EQ(dialog.hosts, std::vector<std::string>{"Off-line"});
  EXPECT_EQ(dialog.focus, std::vector<int>{VRX_SignInDialog::eUserName});
  EXPECT_EQ(dialog.GetAttemptsLeft(), 5);

  dialog.Ok("alice", "wonder", Host());
  EXPECT_EQ(dialog.confirmed, 1);
  EXPECT_EQ(db->GetState(), 3u);
  EXPECT_EQ(db->GetCurrentItemId().ItemId, 301);
  EXPECT_EQ(Profile("UserName"), "alice");
  EXPECT_EQ(Profile("HostServer"), server.host + ", 12");   // the user's node
  EXPECT_EQ(Profile("HostCount"), "2");
  EXPECT_EQ(Profile("Host1"), server.host + ", 12");
  EXPECT_EQ(Profile("Host2"), "Off-line");
  EXPECT_EQ(dialog.GetContextChanged(), 1);
  EXPECT_EQ(dialog.password, "");   // cleared from the field once used
  const std::string written = FileText(server.profilePath);
  EXPECT_EQ(written.find("wonder"), std::string::npos);
  EXPECT_NE(written.find("\nHostServer = " + server.host + ", 12\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\nHost2 = Off-line\n"), std::string::npos) << written;
  EXPECT_EQ(alerts.errors, 0) << (alerts.texts.empty() ? "" : alerts.texts[0]);
}

TEST_F(SignInFixture, FullNamesSignInOnLine)
{
  struct Case {
    const char *typed, *password;
    U16 item;
    const char *shown;
  } cases[] = {
      {"Alice Liddell", "wonder", 301, "Alice Liddell"},
      {"liddell", "wonder", 301, "liddell"},
      {"Demo User", "demo", 300, "Demo User"},
  };
  // Before sign-in the server answers every name with an id (so that no
  // user name is told from a made-up one), a person's name with that
  // person's: the sign-in goes the user id's way, the text as typed.
  for (const Case &c : cases) {
    FakeSignIn dialog(*db);
    dialog.Ok(c.typed, c.password, Host());
    EXPECT_EQ(dialog.confirmed, 1) << c.typed << (alerts.texts.empty() ? "" : ": " + alerts.texts.back());
    EXPECT_TRUE(dialog.errors.empty()) << c.typed;
    EXPECT_EQ(db->GetCurrentItemId().ItemId, c.item) << c.typed;
    EXPECT_EQ(dialog.name.field, c.shown) << c.typed;
    EXPECT_EQ(Profile("HostServer"), server.host + ", 12") << c.typed;   // the user's node
    if (db->GetState() != 0) db->HostDisconnect();
  }
  EXPECT_EQ(alerts.errors, 0) << (alerts.texts.empty() ? "" : alerts.texts[0]);
}

TEST_F(SignInFixture, UserIdSignInNamesTheNodeAndTheSameContextIsNoChange)
{
  {
    FakeSignIn dialog(*db);
    dialog.Ok("demo", "demo", Host());
    ASSERT_EQ(dialog.confirmed, 1);
    EXPECT_EQ(db->GetCurrentItemId().ItemId, 300);
    EXPECT_EQ(Profile("HostServer"), server.host + ", 12");
    db->HostDisconnect();
  }
  {
    // Read afresh: the remembered name focuses the password.
    FakeSignIn dialog(*db);
    EXPECT_EQ(dialog.name.field, "demo");
    EXPECT_EQ(dialog.server, server.host + ", 12");
    EXPECT_EQ(dialog.focus, std::vector<int>{VRX_SignInDialog::ePassword});
    dialog.Ok("demo", "demo");
    ASSERT_EQ(dialog.confirmed, 1);
    EXPECT_EQ(dialog.GetContextChanged(), 0);
    EXPECT_EQ(Profile("HostCount"), "2");   // one entry for the host, still first
    EXPECT_EQ(Profile("Host1"), server.host + ", 12");
    db->HostDisconnect();
  }
  {
    // Another user on the same server: a changed context.
    FakeSignIn dialog(*db);
    dialog.Ok("alice", "wonder");
    ASSERT_EQ(dialog.confirmed, 1);
    EXPECT_EQ(dialog.GetContextChanged(), 1);
  }
}

TEST_F(SignInFixture, WrongThenRightPasswordAndEveryFailureDisconnects)
{
  FakeSignIn dialog(*db);
  dialog.Ok("demo", "wrong", Host());
  EXPECT_EQ(dialog.confirmed, 0);
  EXPECT_EQ(dialog.cancelled, 0);
  EXPECT_EQ(dialog.errors, std::vector<int>{VRX_SignInDialog::eWrongPassword});
  EXPECT_EQ(dialog.focus.back(), VRX_SignInDialog::ePassword);
  EXPECT_EQ(dialog.GetAttemptsLeft(), 4);
  EXPECT_EQ(dialog.password, "");  // used, so cleared from the field
  EXPECT_EQ(db->GetState(), 0u);   // the node and host connection closed again
  EXPECT_EQ(Profile("HostServer"), "");

  // A missing password: told, not counted, disconnected.
  dialog.Ok("demo", "");
  EXPECT_EQ(dialog.errors.back(), VRX_SignInDialog::ePasswordRequired);
  EXPECT_EQ(dialog.GetAttemptsLeft(), 4);
  EXPECT_EQ(db->GetState(), 0u);

  dialog.Ok("demo", "demo");
  EXPECT_EQ(dialog.confirmed, 1);
  EXPECT_EQ(db->GetState(), 3u);
  EXPECT_EQ(alerts.errors, 0);
}

TEST_F(SignInFixture, EmptyNameOrServerAreRefusedBeforeAnyConnect)
{
  FakeSignIn dialog(*db);
  dialog.Ok("  ", "demo", Host());
  dialog.Ok("demo", "demo", "   ");
  EXPECT_EQ(dialog.errors, (std::vector<int>{VRX_SignInDialog::eNoUserName, VRX_SignInDialog::eNoServer}));
  EXPECT_EQ(dialog.focus.back(), VRX_SignInDialog::eServer);
  EXPECT_EQ(db->GetState(), 0u);
}

TEST_F(SignInFixture, UnknownNameAndUnknownHostLeaveTheDialogOpen)
{
  FakeSignIn dialog(*db);
  dialog.Ok("nobody", "x", Host());
  // Neither a user id nor a name in the directory: answered as a user with
  // a wrong password is, so that no user name can be probed.
  EXPECT_EQ(dialog.errors, std::vector<int>{VRX_SignInDialog::eWrongPassword});
  EXPECT_TRUE(alerts.texts.empty());
  EXPECT_EQ(dialog.focus.back(), VRX_SignInDialog::ePassword);
  EXPECT_EQ(dialog.GetAttemptsLeft(), 4);
  EXPECT_EQ(db->GetState(), 0u);

  dialog.Ok("demo", "demo", "no-such-host.invalid");
  EXPECT_EQ(alerts.errors, 1);   // the connection error
  EXPECT_EQ(dialog.focus.back(), VRX_SignInDialog::eServer);
  EXPECT_EQ(dialog.cancelled, 0);
  EXPECT_EQ(db->GetState(), 0u);

  dialog.Ok("demo", "demo", Host());
  EXPECT_EQ(dialog.confirmed, 1);   // the failed connect left nothing behind
}

TEST_F(SignInFixture, FifthFailureOnAndOffLineTogetherCancels)
{
  FakeSignIn dialog(*db);
  for (int i = 0; i < 4; i++) dialog.Ok("demo", "wrong", Host());
  EXPECT_EQ(dialog.cancelled, 0);
  EXPECT_EQ(dialog.GetAttemptsLeft(), 1);
  // The fifth one off line, against the store's owner.
  dialog.Ok("Lee", "Wrong", "OFF-LINE");
  EXPECT_EQ(dialog.cancelled, 1);
  EXPECT_EQ(dialog.confirmed, 0);
  ASSERT_GE(dialog.errors.size(), 2u);
  EXPECT_EQ(dialog.errors[dialog.errors.size() - 2], VRX_SignInDialog::eWrongPassword);
  EXPECT_EQ(dialog.errors.back(), VRX_SignInDialog::eOfflineAttemptsUsed);
  EXPECT_EQ(db->GetState(), 0u);
}

TEST_F(SignInFixture, FifthOnLineFailureCancelsWithTheOnLineMessage)
{
  FakeSignIn dialog(*db);
  for (int i = 0; i < 5; i++) dialog.Ok("demo", "wrong", Host());
  EXPECT_EQ(dialog.cancelled, 1);
  EXPECT_EQ(dialog.errors.back(), VRX_SignInDialog::eOnlineAttemptsUsed);
}

TEST_F(SignInFixture, OffLineSignInAsTheOwner)
{
  FakeSignIn dialog(*db);
  dialog.Ok("Lee", "Secret", "off-line");
  EXPECT_EQ(dialog.confirmed, 1);
  EXPECT_EQ(db->GetState(), 3u);
  EXPECT_FALSE(db->IsOnline());
  EXPECT_EQ(Profile("HostServer"), "Off-line");
  EXPECT_EQ(dialog.server, "Off-line");   // the field normalised
  EXPECT_EQ(Profile("Host1"), "Off-line");
}

TEST_F(SignInFixture, OffLineResourceNamesAreRefusedBeforeAnyLookup)
{
  for (const char *typed : {"res:Room 1", "  r:room", "Re:room"}) {
    FakeSignIn dialog(*db);
    dialog.Ok(typed, "", "Off-line");
    EXPECT_EQ(dialog.errors, std::vector<int>{VRX_SignInDialog::eResourceOffline}) << typed;
    EXPECT_EQ(dialog.focus.back(), VRX_SignInDialog::eUserName) << typed;
    EXPECT_EQ(dialog.confirmed, 0) << typed;
    EXPECT_EQ(dialog.cancelled, 0) << typed;
    EXPECT_EQ(dialog.GetAttemptsLeft(), 5) << typed;
    EXPECT_EQ(db->GetState(), 0u) << typed;
  }
}

TEST_F(SignInFixture, OffLineWithoutAStoreOffersTheConfiguration)
{
  std::remove(store.data.c_str());
  FakeSignIn dialog(*db);
  dialog.Ok("Mary Ann  Smith", "x", "Off-line");
  EXPECT_EQ(dialog.configured, std::vector<std::string>{"Mary|Ann|Smith"});
  dialog.Ok("", "x", "Off-line");
  EXPECT_EQ(dialog.configured.back(), "||");
  EXPECT_EQ(dialog.confirmed, 0);
  EXPECT_EQ(db->GetState(), 0u);
}

}  // namespace

namespace {

TEST_F(SignInFixture, NodeThatCannotBeOpenedLeavesNoConnection)
{
  FakeSignIn dialog(*db);
  dialog.Ok("nobody", "x", (server.host + ", 99").c_str());
  EXPECT_EQ(dialog.confirmed, 0);
  EXPECT_EQ(db->GetState(), 0u);   // the host connection closed with the failed node
  EXPECT_EQ(db->GetSession(), nullptr);
}

}  // namespace

}  // namespace sign_in_logic_tests
