/* The open-agenda-or-tasks logic over the fake name field, signed in on
** the stand-in server: the own name at first, a typed name, an unknown
** one, resources only for agendas; and which commands reach the dialogs. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "VRX_SelectAgendaDialog.h"
#include "dbtest.h"
#include "name_ctrl_fake.h"
#include "support/calserver_node.h"

#include "CMenu.h"
#include "CSignInCommands.h"

namespace open_agenda_logic_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 301\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 302\npassword = bob\nsurname = Builder\ngiven = Bob\n"
    "[resource room1]\nitem = 400\nname = Room 1\ncapacity = 8\n";

class FakeSelect : public VRX_SelectAgendaDialog {
public:
  FakeSelect(VRX_Database &db, VRX_SELAGENDADLOG_MODE mode) : VRX_SelectAgendaDialog(db, mode), name(db)
  {
    InitDialog(&name);
  }
  int DisplaySearchDialog(OVIAPI_xItemId &item) override
  {
    item = picked;
    return picked.ItemId != 0;
  }
  void DoOKButton() override {}
  void HandleError(EError e) override { errors.push_back(e); }
  bool Ok(const char *typed)
  {
    name.field = typed;
    name.InvalidateUserName();
    return OnOK();
  }
  nametest::FieldNameCtrl name;
  OVIAPI_xItemId picked = {0, 0};
  std::vector<int> errors;
};

struct OpenAgendaTest : ::testing::Test {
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
};

TEST_F(OpenAgendaTest, OwnNameFirstThenTypedNames)
{
  FakeSelect dialog(*db, kSelectAgenda);
  EXPECT_EQ(dialog.name.field, "Alice Liddell");
  OVIAPI_xItemId item = {0, 0};
  ASSERT_TRUE(dialog.OnOK());   // OK at once: the user's own agenda
  dialog.GetOutput(item);
  EXPECT_EQ(item.ItemId, 301);

  ASSERT_TRUE(dialog.Ok("builder"));
  dialog.GetOutput(item);
  EXPECT_EQ(item.ItemId, 302);
  ASSERT_TRUE(dialog.Ok("res:room 1"));
  dialog.GetOutput(item);
  EXPECT_EQ(item.ItemId, 400);

  // Unknown: the name control's message, the choice kept, the text left.
  EXPECT_FALSE(dialog.Ok("nobody"));
  EXPECT_EQ(alerts.errors, 1);
  EXPECT_EQ(dialog.name.field, "nobody");
  dialog.GetOutput(item);
  EXPECT_EQ(item.ItemId, 400);
}

TEST_F(OpenAgendaTest, TasksOfUsersOnly)
{
  FakeSelect dialog(*db, kSelectTasks);
  EXPECT_FALSE(dialog.Ok("res:room 1"));
  EXPECT_EQ(alerts.errors, 1);
  EXPECT_TRUE(dialog.Ok("builder"));
}

TEST_F(OpenAgendaTest, SearchPutsThePickIntoTheField)
{
  FakeSelect dialog(*db, kSelectAgenda);
  dialog.picked = {302, 12};
  dialog.OnSearch();
  EXPECT_EQ(dialog.name.field, "Bob Builder");
  OVIAPI_xItemId item = {0, 0};
  dialog.GetOutput(item);
  EXPECT_EQ(item.ItemId, 302);
}

TEST(SignInCommands, ReachTheDialogsWhoseTargetsExist)
{
  CSignInCommands::Install();
  EXPECT_NE(CMenu::GetCommandHandler(CHANGEPASSWORD), nullptr);
  EXPECT_NE(CMenu::GetCommandHandler(PRODUCTINFO), nullptr);
  // No agenda or task window in this program: those stay insensitive.
  EXPECT_EQ(CMenu::GetCommandHandler(OPENANAGENDA), nullptr);
  EXPECT_EQ(CMenu::GetCommandHandler(OPENTASKS), nullptr);
  EXPECT_EQ(CMenu::GetCommandHandler(OPENTASKSDESIGNATE), nullptr);
  EXPECT_EQ(CMenu::IsCommandEnabled(nullptr, OPENANAGENDA), 0);
}

}  // namespace

}  // namespace open_agenda_logic_tests
