/* The name and group choosers run modally and driven through XTest: the
** rows and texts they show, the row a double click or OK returns, Cancel,
** the window manager's close, and OK after the selection was taken away. */
#include <gtest/gtest.h>

#include "name_ctrl_fake.h"

#include <Xm/Text.h>

#include "CChooseGroup.h"
#include "CSelectItem.h"
#include "XmL.h"
#include "dialog_env.h"
#include "help_viewer_fake.h"

namespace name_choosers_tests {

using namespace ctltest;
using namespace nametest;

namespace {

std::string TextOf(Widget text)
{
  char *s = XmTextGetString(text);
  std::string out = s ? s : "";
  XtFree(s);
  return out;
}

void DoubleClickRow(Widget grid, int row)
{
  int x = 0, y = 0;
  ASSERT_TRUE(RowPoint(grid, row, x, y));
  ClickAt(grid, x, y);
  ClickAt(grid, x, y);
}

struct Seen {
  bool shown = false;
  std::string title, message;
  std::vector<std::string> rows;
};

TEST(NameChoosers, DoubleClickChoosesThatRowAmongEqualNames)
{
  Offline off;
  DoubleClicks doubleClicks;
  VRX_XItemMap matches;
  for (OVIAPI_Item p : {Person(505, "John", "", "Smith"), Person(502, "Ann", "", "Adams"),
                        Person(501, "John", "", "Smith")})
    matches.Add(p.ItemKey, p);
  Seen seen;
  int chosenRow = -1;
  WhenShown(AppShell(), "CSelectItem", [&](Widget shell) {
    Widget form = Child(shell, "CSelectItem");
    seen.message = TextOf(Child(form, "data_title"));
    char *title = nullptr;
    XtVaGetValues(shell, XmNtitle, &title, nullptr);
    seen.title = title ? title : "";
    Widget grid = Child(form, "*grid");
    seen.rows = GridTexts(grid);
    Screenshot(shell, "controls_select_item");
    // The second "John Smith" row, whichever id it holds.
    chosenRow = 2;
    DoubleClickRow(grid, chosenRow);
  }, &seen.shown);
  OVIAPI_xItemId chosen = {0, 0};
  int result = CSelectItem::Display(AppShell(), 0, matches, chosen);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(seen.title, "Choose Name");
  EXPECT_EQ(seen.message,
            "More than one match was found for the name entered.  Please choose from the following list:");
  ASSERT_EQ(seen.rows.size(), 3u);
  EXPECT_EQ(seen.rows[1], seen.rows[2]);   // two people of the same name
  EXPECT_NE(seen.rows[0], seen.rows[1]);
  // Rows 1 and 2 hold 501 and 505 in some order: the one clicked comes back.
  EXPECT_TRUE(chosen.ItemId == 501 || chosen.ItemId == 505);
  OVIAPI_xItemId other = {0, 0};
  WhenShown(AppShell(), "CSelectItem", [&](Widget shell) { DoubleClickRow(Child(shell, "*grid"), 1); });
  EXPECT_EQ(CSelectItem::Display(AppShell(), 0, matches, other), 1);
  EXPECT_TRUE(other.ItemId == 501 || other.ItemId == 505);
  EXPECT_NE(other.ItemId, chosen.ItemId);
}

TEST(NameChoosers, ResourceModeTextsAndCancel)
{
  Offline off;
  VRX_XItemMap matches;
  for (OVIAPI_Item r : {Resource(601, "Room A", "1"), Resource(602, "Room B", "2")}) matches.Add(r.ItemKey, r);
  Seen seen;
  WhenShown(AppShell(), "CSelectItem", [&](Widget shell) {
    char *title = nullptr;
    XtVaGetValues(shell, XmNtitle, &title, nullptr);
    seen.title = title ? title : "";
    seen.message = TextOf(Child(shell, "*data_title"));
    Click(Child(shell, "*btn_cancel"));
  }, &seen.shown);
  OVIAPI_xItemId chosen = {7, 7};
  EXPECT_EQ(CSelectItem::Display(AppShell(), 1, matches, chosen), 0);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "Choose Resource");
  EXPECT_EQ(seen.message,
            "More than one match was found for the resource entered.  Please choose from the following list:");
  EXPECT_EQ(chosen.ItemId, 7);

  // OK takes row 0, selected when the chooser opens.
  WhenShown(AppShell(), "CSelectItem", [&](Widget shell) { Click(Child(shell, "*btn_ok")); });
  EXPECT_EQ(CSelectItem::Display(AppShell(), 1, matches, chosen), 1);
  EXPECT_EQ(chosen.ItemId, 601);
}

TEST(NameChoosers, HelpShowsEachChoosersTopic)
{
  Offline off;
  HelpViewer help;
  VRX_XItemMap people;
  for (OVIAPI_Item r : {Resource(601, "Room A", "1"), Resource(602, "Room B", "2")}) people.Add(r.ItemKey, r);
  WhenShown(AppShell(), "CSelectItem", [&](Widget shell) {
    Click(Child(shell, "*btn_help"));
    RunUntil([&] { return help.Asked("HIDD_SELECTION"); });
    Click(Child(shell, "*btn_cancel"));
  });
  OVIAPI_xItemId chosen = {0, 0};
  CSelectItem::Display(AppShell(), 1, people, chosen);
  EXPECT_TRUE(help.Asked("HIDD_SELECTION")) << "the name chooser's Help; the viewer got " << help.Received();

  VRX_XGroupMap groups;
  for (OVIAPI_Group g : {Group(9, "Sales north"), Group(8, "Sales")}) groups.Add(g.xGroupId, g);
  WhenShown(AppShell(), "CChooseGroup", [&](Widget shell) {
    Click(Child(shell, "*btn_help"));
    RunUntil([&] { return help.Asked("HIDD_GROUP_SELECT"); });
    Click(Child(shell, "*btn_cancel"));
  });
  OVIAPI_xGroupId group = {0, 0};
  CChooseGroup::Display(AppShell(), off.db, groups, group);
  EXPECT_TRUE(help.Asked("HIDD_GROUP_SELECT")) << "the group chooser's Help; the viewer got " << help.Received();
}

TEST(NameChoosers, GroupChooserOkCloseAndNoSelection)
{
  Offline off;
  VRX_XGroupMap matches;
  for (OVIAPI_Group g : {Group(9, "Sales north"), Group(8, "Sales"), Group(10, "Sales south")})
    matches.Add(g.xGroupId, g);
  Seen seen;
  WhenShown(AppShell(), "CChooseGroup", [&](Widget shell) {
    seen.rows = GridTexts(Child(shell, "*grid"));
    seen.message = TextOf(Child(shell, "*data_caption"));
    Screenshot(shell, "controls_choose_group");
    Click(Child(shell, "*btn_ok"));
  }, &seen.shown);
  OVIAPI_xGroupId chosen = {0, 0};
  EXPECT_EQ(CChooseGroup::Display(AppShell(), off.db, matches, chosen), 1);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.rows, (std::vector<std::string>{"Sales", "Sales north", "Sales south"}));
  EXPECT_EQ(seen.message, "The group name is not unique, please select one from the following list.");
  EXPECT_EQ(chosen.GroupId, 8u);

  // Closed by the window manager: nothing chosen.
  chosen = {0, 0};
  WhenShown(AppShell(), "CChooseGroup", [&](Widget shell) { SendDeleteWindow(shell); });
  EXPECT_EQ(CChooseGroup::Display(AppShell(), off.db, matches, chosen), 0);
  EXPECT_EQ(chosen.GroupId, 0u);

  // The selection taken away, then OK: no choice, no row read.
  bool okSensitive = false;
  WhenShown(AppShell(), "CChooseGroup", [&](Widget shell) {
    XmLGridDeselectAllRows(Child(shell, "*grid"), True);
    Flush();
    Widget ok = Child(shell, "*btn_ok");
    okSensitive = XtIsSensitive(ok);
    Click(ok);
  });
  EXPECT_EQ(CChooseGroup::Display(AppShell(), off.db, matches, chosen), 0);
  EXPECT_TRUE(okSensitive);
  EXPECT_EQ(chosen.GroupId, 0u);

  // A double click on a row is OK with that row.
  DoubleClicks doubleClicks;
  WhenShown(AppShell(), "CChooseGroup", [&](Widget shell) { DoubleClickRow(Child(shell, "*grid"), 2); });
  EXPECT_EQ(CChooseGroup::Display(AppShell(), off.db, matches, chosen), 1);
  EXPECT_EQ(chosen.GroupId, 10u);
}

}  // namespace

}  // namespace name_choosers_tests
