/* The manage-groups dialog and the group editor under Xvfb against the
** stand-in server, reached from the Manage Groups command: the list, Edit
** and Delete following the selection, New opening the editor on
** "Untitled", a member added by name, OK writing the group. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/groups_env.h"

#include <Xm/Xm.h>
#include <X11/keysym.h>

#include "CMenu.h"
#include "CSmallDialogCommands.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace manage_groups_tests {

using namespace ctltest;
using namespace groupstest;

namespace {

int Rows(Widget shell, const char *list)
{
  Widget grid = Child(shell, (std::string("*") + list).c_str());
  if (grid && strcmp(XtName(grid), "grid") != 0) grid = Child(grid, "grid");
  if (!grid) grid = Child(shell, "*grid");
  int rows = -1;
  if (grid) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

bool Sensitive(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsSensitive(w);
}

TEST(ManageGroups, TheCommandListsCreatesAndEdits)
{
  Node node;
  if (!node.up) GTEST_SKIP() << "no stand-in server on this host's name";
  node.SignIn(810, "wonder");
  node.Group("Team", 1, {810, 811});
  node.Group("Crew", 2, {810});

  CSmallDialogCommands::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(MANAGEGROUPS));
  bool shown = false, editorShown = false;
  int rowsAtStart = -1, rowsAfter = -1, members = -1;
  bool editAtStart = false, deleteAtStart = false, okInEditor = false;
  std::string nameInEditor;
  WhenShown(AppShell(), "CManageGroups", [&](Widget shell) {
    rowsAtStart = Rows(shell, "list_groups");
    editAtStart = Sensitive(shell, "*btn_edit");
    deleteAtStart = Sensitive(shell, "*btn_delete");
    Screenshot(shell, "dialogs_manage_groups");
    WhenShown(shell, "CManageGroupsEditor", [&](Widget editor) {
      Widget name = Child(editor, "*edit_groupName");
      nameInEditor = entrytest::TextOf(name);
      Widget typed = Child(editor, "*nc_members*nc_edit_name");
      entrytest::FocusOn(typed);
      entrytest::Type(typed, "king");
      entrytest::TypeKeysym(typed, XK_Return);
      RunUntil([&] { return Rows(editor, "list_members") == 2; });
      members = Rows(editor, "list_members");
      okInEditor = Sensitive(editor, "*btn_ok");
      Screenshot(editor, "dialogs_group_editor");
      Click(Child(editor, "*btn_ok"));
      if (XtIsManaged(editor)) Click(Child(editor, "*btn_cancel"));   // never hang
      WhenShown(AppShell(), "CManageGroups", [&](Widget again) {
        rowsAfter = Rows(again, "list_groups");
        Click(Child(again, "*btn_ok"));
      });
    }, &editorShown);
    Click(Child(shell, "*btn_new"));
  }, &shown);
  CMenu::ProcessCommand(MANAGEGROUPS, AppShell());
  CMenu::SetCommandHandler(MANAGEGROUPS, nullptr);
  CMenu::SetCommandHandler(WHEREIS, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(rowsAtStart, 2);
  EXPECT_TRUE(editAtStart);   // the first row is selected
  EXPECT_TRUE(deleteAtStart);
  ASSERT_TRUE(editorShown);
  EXPECT_EQ(nameInEditor, "Untitled");
  EXPECT_EQ(members, 2);   // the user and Carol
  EXPECT_TRUE(okInEditor);
  EXPECT_EQ(rowsAfter, 3);
}

}  // namespace

}  // namespace manage_groups_tests
