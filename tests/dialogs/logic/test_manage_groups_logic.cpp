/* The manage-groups and group-editor logic over fake controls, against the
** stand-in server: groups listed by kind and by the user's rights, a new
** group written or, cancelled, removed again; removals, additions and the
** record written on OK; groups deleted after one question. */
#include <gtest/gtest.h>

#include <algorithm>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/groups_env.h"

namespace manage_groups_logic_tests {

using namespace groupstest;

namespace {

struct GroupsTest : ::testing::Test {
  Node node;
  void SetUp() override
  {
    if (!node.up) GTEST_SKIP() << "no stand-in server on this host's name";
  }
  std::vector<std::string> Listed()
  {
    FakeManage manage(*node.db);
    manage.InitDialog();
    return manage.list.Texts();
  }
};

TEST_F(GroupsTest, ListedByKindAndByTheRights)
{
  node.SignIn(811, "bob");
  node.Group("Bobs", 1, {811});
  node.Group("Bobs public", 0, {811});
  node.SignIn(810, "wonder");
  node.Group("Team", 1, {810, 811});
  node.Group("Club", 0, {810});
  node.Group("Crew", 2, {810, 812});
  // Neither right: own private and members-only groups.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"[MEM] Crew", "[PRV] Team"}));

  // The public right adds the public groups.
  FakeManage manage(*node.db);
  manage.publicRight = 1;
  manage.InitDialog();
  EXPECT_EQ(manage.list.Texts(), (std::vector<std::string>{"[MEM] Crew", "[PRV] Team", "[PUB] Club"}));
  EXPECT_EQ(manage.list.Selected(), (std::vector<unsigned short>{0}));
  EXPECT_EQ(manage.GetPublicRight(), 1);
  EXPECT_EQ(manage.GetAdminRight(), 0);

  // The editor offers no kind the rights refuse.
  manage.Select({"[PRV] Team"});
  manage.publicRight = 0;
  manage.InitDialog();
  manage.Select({"[PRV] Team"});
  std::vector<VRX_ManageGroupsEditorDlog::EAlert> alerts;
  manage.script = [&](FakeEditor &editor) {
    editor.kind = 1;
    const int ok = editor.OnOK();
    alerts = editor.alerts;
    return ok;
  };
  manage.OnEditGroup();
  EXPECT_EQ(alerts, (std::vector<VRX_ManageGroupsEditorDlog::EAlert>{VRX_ManageGroupsEditorDlog::eKindNotAllowed}));
}

TEST_F(GroupsTest, NewThenCancelLeavesNoGroupAndNewThenOkWritesIt)
{
  node.SignIn(810, "wonder");
  FakeManage manage(*node.db);
  manage.InitDialog();
  EXPECT_EQ(manage.list.Texts(), (std::vector<std::string>{"(None)"}));

  std::vector<std::string> opened;
  manage.script = [&](FakeEditor &editor) {
    opened = editor.members.Texts();
    EXPECT_EQ(editor.typedName, "Untitled");
    EXPECT_EQ(editor.Kind(), 2u);
    return 0;   // Cancel
  };
  manage.OnNewGroup();
  EXPECT_EQ(opened, (std::vector<std::string>{"Alice Liddell"}));
  EXPECT_EQ(manage.list.Texts(), (std::vector<std::string>{"(None)"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"(None)"}));   // nothing left on the server

  manage.script = [&](FakeEditor &editor) {
    editor.typedName = "Lunch";
    editor.AddByName("king");
    EXPECT_EQ(editor.members.Texts(), (std::vector<std::string>{"Alice Liddell", "Carol King"}));
    return editor.OnOK();
  };
  manage.OnNewGroup();
  EXPECT_EQ(manage.list.Texts(), (std::vector<std::string>{"[PRV] Lunch"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"[PRV] Lunch"}));
  OVIAPI_xGroupId lunch;
  manage.list.GetData(0, lunch);
  EXPECT_EQ(node.Members(lunch), (std::vector<U16>{810, 812}));
}

TEST_F(GroupsTest, EditWritesRemovalsAdditionsAndTheRecord)
{
  node.SignIn(810, "wonder");
  const OVIAPI_xGroupId team = node.Group("Team", 1, {811, 812});
  node.Group("Other", 1, {810});
  FakeManage manage(*node.db);
  manage.InitDialog();
  manage.Select({"[PRV] Team"});
  OVIAPI_Item alice;
  node.db->GetItemById(OVIAPI_xItemId{810, 12}, alice);
  OVIAPI_Item room;
  node.db->GetItemById(OVIAPI_xItemId{820, 12}, room);
  std::vector<U16> added, removed;
  manage.script = [&](FakeEditor &editor) {
    EXPECT_EQ(editor.members.Texts(), (std::vector<std::string>{"Bob Builder", "Carol King"}));
    editor.SelectMember("Bob Builder");
    editor.OnDeleteMember();
    editor.SelectMember("Carol King");   // removed and added again: nothing for her
    editor.OnDeleteMember();
    editor.AddByName("king");
    editor.searchResult = {alice, room};
    editor.OnSearch();
    editor.AddByName("king");   // already listed: not twice
    EXPECT_EQ(editor.members.Texts(),
              (std::vector<std::string>{"Alice Liddell", "Carol King", "Room 1"}));
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    VRX_XItemMap a, r;
    for (bool m = const_cast<VRX_XItemMap &>(editor.GetAdded()).GetFirst(id, item); m;
         m = const_cast<VRX_XItemMap &>(editor.GetAdded()).GetNext(id, item))
      added.push_back(id.ItemId);
    for (bool m = const_cast<VRX_XItemMap &>(editor.GetRemoved()).GetFirst(id, item); m;
         m = const_cast<VRX_XItemMap &>(editor.GetRemoved()).GetNext(id, item))
      removed.push_back(id.ItemId);
    // A name of another private group is asked about; No keeps the editor open.
    editor.typedName = "Other";
    editor.answer = 0;
    EXPECT_EQ(editor.OnOK(), 0);
    EXPECT_EQ(editor.alerts, (std::vector<VRX_ManageGroupsEditorDlog::EAlert>{VRX_ManageGroupsEditorDlog::eDuplicate}));
    editor.typedName = "";
    EXPECT_EQ(editor.OnOK(), 0);
    EXPECT_EQ(editor.alerts.back(), VRX_ManageGroupsEditorDlog::eNoName);
    editor.typedName = "Team Two";
    editor.kind = 4;
    return editor.OnOK();
  };
  manage.OnEditGroup();
  std::sort(added.begin(), added.end());
  EXPECT_EQ(added, (std::vector<U16>{810, 820}));
  EXPECT_EQ(removed, (std::vector<U16>{811}));
  EXPECT_EQ(node.Members(team), (std::vector<U16>{810, 812, 820}));
  OVIAPI_Group written;
  node.db->GetGroupById(team, written);
  EXPECT_STREQ(written.Name, "Team Two");
  EXPECT_EQ(written.Security, 2u);
  EXPECT_EQ(manage.list.Texts(), (std::vector<std::string>{"[MEM] Team Two", "[PRV] Other"}));
}

TEST_F(GroupsTest, DeletingSeveralAsksOnceAndNoKeepsThem)
{
  node.SignIn(810, "wonder");
  node.Group("One", 1, {810});
  node.Group("Two", 1, {810});
  FakeManage manage(*node.db);
  manage.InitDialog();
  manage.Select({"[PRV] One", "[PRV] Two"});
  manage.answer = 0;
  manage.OnDeleteGroup();
  EXPECT_EQ(manage.questions, 1);
  EXPECT_EQ(Listed().size(), 2u);
  manage.answer = 1;
  manage.OnDeleteGroup();
  EXPECT_EQ(manage.questions, 2);
  EXPECT_EQ(manage.list.Texts(), (std::vector<std::string>{"(None)"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"(None)"}));
  // With "(None)" neither Edit nor Delete does anything.
  manage.OnEditGroup();
  manage.OnDeleteGroup();
  EXPECT_EQ(manage.editorRuns, 0);
  EXPECT_EQ(manage.questions, 2);
}

}  // namespace

}  // namespace manage_groups_logic_tests
