/* The change-password logic over a fake dialog, signed in on the stand-in
** server run in this process: the refusals and what they leave, a change
** writing "PasswordAge", the removal of a password. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "VRX_ChangePasswdDlog.h"
#include "VRX_DateAndTime.h"
#include "dbtest.h"
#include "support/calserver_node.h"

namespace change_password_logic_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 301\npassword = wonder\nsurname = Liddell\ngiven = Alice\ntimezone = 2\n";

std::string FileText(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FakeChange : public VRX_ChangePasswdDlog {
public:
  explicit FakeChange(VRX_Database &db) : VRX_ChangePasswdDlog(db)
  {
    OVIAPI_xItemId item;
    int required = 0;
    NeedPassWord(db, item, required);
    SetInput(item, required, 0);
  }
  void GetOldPassword(VRX_String &p) override { p = oldText.c_str(); }
  void GetNewPassword(VRX_String &p) override { p = newText.c_str(); }
  void SetEditFocus(EField f) override { focus.push_back(f); }
  int GetReEnterPassword(VRX_String &p) override
  {
    p = verified.c_str();
    return 1;
  }
  void HandleError(EError e) override { errors.push_back(e); }
  void Ok(const char *oldP, const char *newP, const char *verify)
  {
    oldText = oldP;
    newText = newP;
    verified = verify;
    OnOK();
  }
  std::string oldText, newText, verified;
  std::vector<int> errors, focus;
};

struct ChangePasswordTest : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  CountingHooks alerts;

  void SetUp() override
  {
    if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
    VRX_SetAppHooks(&alerts);
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node);
    db->Login({301, 12}, "wonder");
    db->BuildTimeZones();   // as start-up does: today's start needs them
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
    VRX_SetAppHooks(nullptr);
  }
  U32 PasswordAge()
  {
    CMotifProfile fresh(server.profilePath.c_str());
    fresh.mSection = "MVSCHED";
    return fresh.GetU32("PasswordAge", 0);
  }
  /* A new session signing in with the password: whether the server took it. */
  bool SignsInWith(const char *password)
  {
    Failure f = Catch([&] {
      db->HostDisconnect();
      VRX_String none, node("12");
      db->HostConnect(server.host.c_str(), none, 0);
      db->ConnectToNode(node);
      db->Login({301, 12}, password);
    });
    EXPECT_TRUE(f.thrown == 0 || f.code == 0x1320A) << f.module << " " << f.label << " " << std::hex << f.code;
    return f.thrown == 0;
  }
};

TEST_F(ChangePasswordTest, RefusalsChangeNothing)
{
  FakeChange dialog(*db);
  EXPECT_TRUE(dialog.IsPasswordRequired());
  struct Case {
    const char *name, *oldP, *newP, *verify;
    int error, focus;
  } cases[] = {
      {"new equal to old", "wonder", "wonder", "wonder", VRX_ChangePasswdDlog::eSameAsOld,
       VRX_ChangePasswdDlog::eNewPassword},
      {"verification differs", "wonder", "looking", "lookinG", VRX_ChangePasswdDlog::eVerifyDiffers,
       VRX_ChangePasswdDlog::eNewPassword},
      {"old password wrong", "wander", "looking", "looking", VRX_ChangePasswdDlog::eOldIncorrect,
       VRX_ChangePasswdDlog::eOldPassword},
      {"new password too short", "wonder", "abc", "abc", VRX_ChangePasswdDlog::eNewRefused,
       VRX_ChangePasswdDlog::eOldPassword},
  };
  for (const Case &c : cases) {
    dialog.errors.clear();
    dialog.focus.clear();
    dialog.Ok(c.oldP, c.newP, c.verify);
    EXPECT_EQ(dialog.errors, std::vector<int>{c.error}) << c.name;
    EXPECT_EQ(dialog.focus, std::vector<int>{c.focus}) << c.name;
    EXPECT_EQ(dialog.GetResult(), 0) << c.name;
  }
  EXPECT_EQ(PasswordAge(), 0u);
  EXPECT_EQ(alerts.errors, 0);
  EXPECT_TRUE(SignsInWith("wonder"));
}

TEST_F(ChangePasswordTest, ChangeWritesThePasswordAgeAndTheNewPasswordSignsIn)
{
  FakeChange dialog(*db);
  Failure f = Catch([&] { dialog.Ok("wonder", "looking", "looking"); });
  ASSERT_EQ(f.thrown, 0) << f.module << " " << f.label << " " << std::hex << f.code;
  EXPECT_TRUE(dialog.errors.empty());
  EXPECT_EQ(dialog.GetResult(), 1);
  EXPECT_EQ(PasswordAge(), GetTodayStartTime());
  EXPECT_EQ(FileText(server.profilePath).find("looking"), std::string::npos);
  EXPECT_TRUE(SignsInWith("looking"));
}

TEST_F(ChangePasswordTest, EmptyNewPasswordRemovesIt)
{
  {
    FakeChange dialog(*db);
    dialog.Ok("wonder", "", "");
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_FALSE(db->IsPasswordRequired({301, 12}));
  }
  // Without a password: both empty is the same as the old one.
  FakeChange again(*db);
  EXPECT_FALSE(again.IsPasswordRequired());
  again.Ok("", "", "");
  EXPECT_EQ(again.errors, std::vector<int>{VRX_ChangePasswdDlog::eSameAsOld});
}

}  // namespace

}  // namespace change_password_logic_tests
