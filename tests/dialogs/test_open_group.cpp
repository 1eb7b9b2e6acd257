/* The dialog that opens a group agenda, acts as a designate or changes a
** group view, under Xvfb against the stand-in server: a typed name added
** with Return, a row removed, Cancel keeping the changes, the modes'
** titles and labels. */
#include <gtest/gtest.h>

#include "dialogs/search_env.h"

#include <Xm/ToggleB.h>

#include <X11/keysym.h>

#include "COpenGroupOrDesignate.h"
#include "CUtils.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace open_group_tests {

using namespace ctltest;
using namespace searchtest;

namespace {

int ListRows(Widget shell)
{
  Widget grid = Child(shell, "*form1.grid");
  int rows = -1;
  if (grid) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

std::string Title(Widget shell)
{
  char *t = nullptr;
  XtVaGetValues(shell, XmNtitle, &t, nullptr);
  return t ? t : "";
}

std::string LabelOf(Widget w)
{
  VRX_String text;
  if (w) CUtils::GetLabelString(w, text);
  return text.GetText();
}

TEST(OpenGroup, TypedNameAddedRowRemovedAndCancelKeepsTheChanges)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap map;
  bool shown = false, removeAfterSelect = false;
  int atStart = -1, afterName = -1, afterRemove = -1;
  std::string title, field;
  WhenShown(AppShell(), "COpenGroupOrDesignate", [&](Widget shell) {
    title = Title(shell);
    atStart = ListRows(shell);
    Widget text = Child(shell, "*nc_edit_name");
    entrytest::FocusOn(text);
    entrytest::Type(text, "king");
    entrytest::TypeKeysym(text, XK_Return);
    RunUntil([&] { return ListRows(shell) == 2; });
    afterName = ListRows(shell);
    field = entrytest::TextOf(text);
    Widget grid = Child(shell, "*form1.grid");
    int x = 0, y = 0;
    if (RowPoint(grid, 0, x, y)) ClickAt(grid, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    removeAfterSelect = XtIsSensitive(Child(shell, "*btn_remove"));
    Screenshot(shell, "dialogs_open_group");
    Click(Child(shell, "*btn_remove"));
    afterRemove = ListRows(shell);
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  int groupAgenda = -1;
  EXPECT_EQ(COpenGroupOrDesignate::Display(AppShell(), map, OVIAPI_xItemId{300, 12},
                                           VRX_SelGrpAgendaDlog::eOpenGroupView, 1, groupAgenda),
            0);
  ASSERT_TRUE(shown);
  EXPECT_EQ(title, "Open Group View");
  EXPECT_EQ(atStart, 1);
  EXPECT_EQ(afterName, 2);
  EXPECT_EQ(field, "");
  EXPECT_TRUE(removeAfterSelect);
  EXPECT_EQ(afterRemove, 1);
  EXPECT_EQ(groupAgenda, 1);
  // Cancelled, yet the map holds what the dialog changed: Carol alone.
  ASSERT_EQ(map.GetSize(), 1u);
  EXPECT_TRUE(map.Contains(OVIAPI_xItemId{303, 12}));
}

TEST(OpenGroup, ActAsDesignateAndModifyAsDesignate)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap map;
  bool shown = false, userSet = false, groupSet = true, nameSensitive = true;
  std::string title, openLabel;
  WhenShown(AppShell(), "COpenGroupOrDesignate", [&](Widget shell) {
    title = Title(shell);
    userSet = XmToggleButtonGetState(Child(shell, "*btn_OpenUserOrDesignate"));
    groupSet = XmToggleButtonGetState(Child(shell, "*btn_OpenGroupView"));
    openLabel = LabelOf(Child(shell, "*btn_OpenUserOrDesignate"));
    nameSensitive = XtIsSensitive(Child(shell, "*nc_add"));
    Screenshot(shell, "dialogs_act_as_designate");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  int groupAgenda = -1;
  EXPECT_EQ(COpenGroupOrDesignate::Display(AppShell(), map, OVIAPI_xItemId{301, 12},
                                           VRX_SelGrpAgendaDlog::eActAsDesignate, 1, groupAgenda),
            1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(title, "Act as Designate");
  EXPECT_TRUE(userSet);
  EXPECT_FALSE(groupSet);
  EXPECT_EQ(openLabel, "Open John A. Smith's agenda");
  EXPECT_FALSE(nameSensitive);
  EXPECT_EQ(groupAgenda, 0);
  EXPECT_EQ(map.GetSize(), 1u);

  std::string designate, add;
  bool toggles = true;
  WhenShown(AppShell(), "COpenGroupOrDesignate", [&](Widget shell) {
    title = Title(shell);
    designate = LabelOf(Child(shell, "*s_designate"));
    add = LabelOf(Child(shell, "*s_OpenGroupView"));
    toggles = XtIsManaged(Child(shell, "*btn_OpenGroupView"));
    Click(Child(shell, "*btn_ok"));
  });
  EXPECT_EQ(COpenGroupOrDesignate::Display(AppShell(), map, OVIAPI_xItemId{301, 12},
                                           VRX_SelGrpAgendaDlog::eModifyGroupAsDesignate, 0, groupAgenda),
            1);
  EXPECT_EQ(title, "Modify Group");
  EXPECT_EQ(designate, "John A. Smith (designate)");
  EXPECT_EQ(add, "Add:");
  EXPECT_FALSE(toggles);
  EXPECT_EQ(groupAgenda, 1);
}

}  // namespace

namespace {

// With no chooser set, the groups button opens the group selection dialog;
// its Cancel adds nothing.
TEST(OpenGroup, TheGroupsButtonOpensTheGroupSelection)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap map;
  bool shown = false, chooserShown = false, sensitive = false;
  int rowsAfter = -1;
  WhenShown(AppShell(), "COpenGroupOrDesignate", [&](Widget shell) {
    Widget groups = Child(shell, "*btn_groups");
    sensitive = groups && XtIsSensitive(groups);
    WhenShown(shell, "CSelectGroup", [&](Widget chooser) { Click(Child(chooser, "*btn_cancel")); }, &chooserShown);
    if (groups) Click(groups);
    RunUntil([&] { return chooserShown; });
    rowsAfter = ListRows(shell);
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  int groupAgenda = -1;
  COpenGroupOrDesignate::Display(AppShell(), map, OVIAPI_xItemId{300, 12}, VRX_SelGrpAgendaDlog::eOpenGroupView, 1,
                                 groupAgenda);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(sensitive);
  EXPECT_TRUE(chooserShown);
  EXPECT_EQ(rowsAfter, 1);
}

}  // namespace

}  // namespace open_group_tests
