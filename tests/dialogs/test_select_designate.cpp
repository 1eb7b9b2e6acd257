/* The designate selection under Xvfb against the stand-in server: OK at
** once with candidates, a double click choosing, Cancel and the window
** manager's close leaving the id, no candidates leaving OK insensitive. */
#include <gtest/gtest.h>

#include "dialogs/search_env.h"

#include "CSelectDesignate.h"
#include "dialog_env.h"

namespace select_designate_tests {

using namespace ctltest;
using namespace searchtest;

namespace {

int ListRows(Widget shell)
{
  Widget grid = Child(shell, "*list_people.grid");
  if (!grid) grid = Child(shell, "*grid");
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

VRX_XItemMap Candidates(VRX_Database &db, std::initializer_list<U16> ids)
{
  VRX_XItemMap map;
  for (U16 id : ids) {
    OVIAPI_Item item;
    db.GetItemById(OVIAPI_xItemId{id, 12}, item);
    map.Add(item.ItemKey, item);
  }
  return map;
}

TEST(SelectDesignate, OkAtOnceAndADoubleClickChooses)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap map = Candidates(*s.db, {301, 302, 303});
  bool shown = false, okAtOnce = false;
  int rows = -1;
  std::string title;
  WhenShown(AppShell(), "CSelectDesignate", [&](Widget shell) {
    title = Title(shell);
    rows = ListRows(shell);
    okAtOnce = XtIsSensitive(Child(shell, "*btn_ok"));
    Screenshot(shell, "dialogs_select_designate");
    Widget grid = Child(shell, "*grid");
    int x = 0, y = 0;
    DoubleClicks doubleClicks;
    if (RowPoint(grid, 1, x, y)) {   // sorted: Carol King, Jane Smith, John Smith
      ClickAt(grid, x, y);
      ClickAt(grid, x, y);
    }
    if (XtIsManaged(shell)) Click(Child(shell, "*btn_cancel"));   // never hang
  }, &shown);
  OVIAPI_xItemId chosen = {0, 0};
  EXPECT_EQ(CSelectDesignate::Display(AppShell(), map, chosen), 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(title, "Act As Designate");
  EXPECT_EQ(rows, 3);
  EXPECT_TRUE(okAtOnce);
  EXPECT_EQ(chosen.ItemId, 302);
}

TEST(SelectDesignate, CancelAndCloseLeaveTheIdAndNoCandidatesLeaveOkOff)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  VRX_XItemMap map = Candidates(*s.db, {301});
  WhenShown(AppShell(), "CSelectDesignate", [&](Widget shell) { Click(Child(shell, "*btn_cancel")); });
  OVIAPI_xItemId chosen = {7, 7};
  EXPECT_EQ(CSelectDesignate::Display(AppShell(), map, chosen), 0);
  EXPECT_EQ(chosen.ItemId, 7);

  WhenShown(AppShell(), "CSelectDesignate", [&](Widget shell) { SendDeleteWindow(shell); });
  EXPECT_EQ(CSelectDesignate::Display(AppShell(), map, chosen), 0);
  EXPECT_EQ(chosen.ItemId, 7);

  VRX_XItemMap none;
  bool ok = true, shown = false;
  WhenShown(AppShell(), "CSelectDesignate", [&](Widget shell) {
    ok = XtIsSensitive(Child(shell, "*btn_ok"));
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(CSelectDesignate::Display(AppShell(), none, chosen), 0);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(ok);
  EXPECT_EQ(chosen.ItemId, 7);
}

}  // namespace

}  // namespace select_designate_tests
