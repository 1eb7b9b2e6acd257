/* The menu commands Search Directory and User Information reach the
** search dialog (browsed) and the signed-in user's own information. */
#include <gtest/gtest.h>

#include "dialogs/search_env.h"

#include "CMenu.h"
#include "CSearchCommands.h"
#include "dialog_env.h"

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

}  // namespace
