/* The menu commands Search Directory and User Information reach the
** search dialog (browsed) and the signed-in user's own information. */
#include <gtest/gtest.h>

#include "dialogs/search_env.h"

#include "CMenu.h"
#include "CSearchCommands.h"
#include "VRX_EditorSearch.h"
#include "dialog_env.h"

namespace search_commands_tests {

using namespace ctltest;
using namespace searchtest;

namespace {

TEST(SearchCommands, SearchDirectoryAndUserInformationReachTheirDialogs)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  EXPECT_FALSE(CMenu::IsCommandAvailable(SEARCHDIRECTORY));
  CSearchCommands::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(SEARCHDIRECTORY));
  EXPECT_TRUE(CMenu::IsCommandAvailable(USERINFO));

  bool searchShown = false, browseOk = false, groupsTab = false;
  WhenShown(AppShell(), "CSearchOne", [&](Widget shell) {
    browseOk = XtIsSensitive(Child(shell, "*btn_ok"));
    groupsTab = Child(shell, "*CSearchGroups") != nullptr;
    Click(Child(shell, "*btn_cancel"));
  }, &searchShown);
  CMenu::ProcessCommand(SEARCHDIRECTORY, AppShell());
  EXPECT_TRUE(searchShown);
  EXPECT_TRUE(browseOk);
  EXPECT_TRUE(groupsTab);

  bool infoShown = false, cancelShown = false;
  WhenShown(AppShell(), "CUserInfo", [&](Widget shell) {
    cancelShown = XtIsManaged(Child(shell, "*btn_cancel"));
    Click(Child(shell, "*btn_cancel"));
  }, &infoShown);
  CMenu::ProcessCommand(USERINFO, AppShell());
  EXPECT_TRUE(infoShown);
  EXPECT_TRUE(cancelShown);   // the signed-in user's own record
  CMenu::SetCommandHandler(SEARCHDIRECTORY, nullptr);
  CMenu::SetCommandHandler(USERINFO, nullptr);
}

TEST(SearchCommands, TheAttendeePagesSearchIsTheSearchOfPeopleAndResources)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap chosen;
  EXPECT_EQ(VRX_GetEditorSearch().SearchMany(chosen), 0);   // none before the install
  CSearchCommands::Install();
  bool shown = false, people = false, resources = false;
  WhenShown(AppShell(), "CSearchMany", [&](Widget shell) {
    people = Child(shell, "*CSearchPeople") != nullptr;
    resources = Child(shell, "*CSearchResources") != nullptr;
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(VRX_GetEditorSearch().SearchMany(chosen), 0);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(people);
  EXPECT_TRUE(resources);
  VRX_SetEditorSearch(nullptr);
  CMenu::SetCommandHandler(SEARCHDIRECTORY, nullptr);
  CMenu::SetCommandHandler(USERINFO, nullptr);
}

}  // namespace

}  // namespace search_commands_tests
