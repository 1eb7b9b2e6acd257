/* The access-rights dialog under Xvfb against the stand-in server, opened
** by the Access Rights command and driven with XTest: its tabs by the
** server's API level, the default entry selected at first, a grantee added
** by name and through the search dialog, rights set on the pages, a
** grantee deleted, and what OK (or Cancel) leaves on the server. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/seeded_node.h"

#include <Xm/Xm.h>
#include <Xm/ToggleB.h>
#include <X11/keysym.h>

#include "CAccRPages.h"
#include "CAccRights.h"
#include "CMenu.h"
#include "Xi.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace access_rights_tests {

using namespace ctltest;

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = Demo\ngiven = Dora\n"
    "[user alice]\nitem = 301\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 302\npassword = bob\nsurname = Builder\ngiven = Bob\n";
const OVIAPI_xItemId kDemo = {300, 12}, kAlice = {301, 12};

/* The grantee list's grid, the one grid on the dialog's form. */
Widget Grid(Widget shell) { return Child(shell, "*CAccRights.grid"); }

/* The whole dialog on the screen, so that it can be pictured. */
void OnScreen(Widget shell)
{
  XtVaSetValues(shell, XmNx, 10, XmNy, 10, nullptr);
  Flush();
  RunUntil([&] {
    XWindowAttributes at;
    Window child;
    int x = -1, y = -1;
    XGetWindowAttributes(Dpy(), XtWindow(shell), &at);
    XTranslateCoordinates(Dpy(), XtWindow(shell), DefaultRootWindow(Dpy()), 0, 0, &x, &y, &child);
    return x >= 0 && y >= 0 && x + at.width <= WidthOfScreen(at.screen) && y + at.height <= HeightOfScreen(at.screen);
  });
}

int Rows(Widget shell)
{
  int rows = -1;
  if (Widget grid = Grid(shell)) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

void ClickRow(Widget shell, int row)
{
  int x = 0, y = 0;
  if (RowPoint(Grid(shell), row, x, y))
    ClickAt(Grid(shell), x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
}

void DoubleClickRow(Widget shell, int row)
{
  DoubleClicks doubleClicks;
  int x = 0, y = 0;
  if (RowPoint(Grid(shell), row, x, y)) {
    ClickAt(Grid(shell), x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    ClickAt(Grid(shell), x, y);
  }
}

bool Sensitive(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsSensitive(w);
}

bool On(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XmToggleButtonGetState(w);
}

bool Managed(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsManaged(w);
}

void Tab(Widget shell, const char *page)
{
  XiTabStackSelectTab(Child(shell, page), True);
  Flush();
}

void TypeName(Widget shell, const char *name)
{
  Widget typed = Child(shell, "*nc_addPerson*nc_edit_name");
  entrytest::FocusOn(typed);
  entrytest::Type(typed, name);
  entrytest::TypeKeysym(typed, XK_Return);
}

struct Server : SeededNode {
  Server() : SeededNode(kSeed, false) {}
  bool Right(const OVIAPI_xItemId &grantee, U32 type, U32 &field1)
  {
    OVIAPI_ItemSecurity record;
    if (!db->SecurityGet(0, &kDemo, &grantee, type, record)) return false;
    field1 = record.Field1;
    return true;
  }
};

TEST(AccessRights, TheCommandOpensItAndOkWritesTheRightsSet)
{
  Server s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  CAccRights::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(ACCESSRIGHTS));
  bool shown = false;
  int rowsAtStart = -1, rowsAfterName = -1;
  bool tasksTab = false, deleteAtStart = true, designateButtons = true, deleteForAlice = false;
  bool designateForAlice = false, viewDefaultsAtFirst = false, frameAfter = false, seeTime = false;
  bool modifyTasksShown = false, defaultsOnDefault = true, aliceOnDefaults = false;
  std::string firstPage;
  WhenShown(AppShell(), "Access Rights", [&](Widget shell) {
    OnScreen(shell);
    firstPage = XtName(XiTabStackGetSelectedTab(Child(shell, "*tabStack")));
    rowsAtStart = Rows(shell);
    tasksTab = Managed(shell, "*tab_tasks");
    modifyTasksShown = Managed(shell, "*tab_designate*btn_normTask");
    deleteAtStart = Sensitive(shell, "*btn_delete");
    designateButtons = Sensitive(shell, "*tab_designate*btn_fullRights");
    defaultsOnDefault = Sensitive(shell, "*tab_designate*btn_useDefaults");
    TypeName(shell, "liddell");
    RunUntil([&] { return Rows(shell) == 2; });
    rowsAfterName = Rows(shell);
    deleteForAlice = Sensitive(shell, "*btn_delete");
    designateForAlice = Sensitive(shell, "*tab_designate*btn_fullRights") ||
                        Sensitive(shell, "*tab_designate*btn_useDefaults");
    aliceOnDefaults = On(shell, "*tab_designate*btn_useDefaults") && !Sensitive(shell, "*tab_designate*frame");
    Screenshot(shell, "access_rights_designate");

    Tab(shell, "*tab_viewing");
    viewDefaultsAtFirst = On(shell, "*tab_viewing*btn_useDefaults");
    Click(Child(shell, "*tab_viewing*btn_useDefaults"));
    frameAfter = Sensitive(shell, "*tab_viewing*frame");
    Click(Child(shell, "*tab_viewing*btn_normSeeTime"));
    seeTime = On(shell, "*tab_viewing*btn_normSeeTime") && !On(shell, "*tab_viewing*btn_normHide");
    Screenshot(shell, "access_rights_viewing");
    Tab(shell, "*tab_tasks");
    Screenshot(shell, "access_rights_tasks");
    Tab(shell, "*tab_scheduling");
    Click(Child(shell, "*tab_scheduling*btn_useDefaults"));
    Click(Child(shell, "*tab_scheduling*btn_canInvite"));
    Screenshot(shell, "access_rights_scheduling");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CMenu::ProcessCommand(ACCESSRIGHTS, AppShell());
  CMenu::SetCommandHandler(ACCESSRIGHTS, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(firstPage, "tab_designate");
  EXPECT_EQ(rowsAtStart, 1);   // "Default: Any unlisted person" only
  EXPECT_TRUE(tasksTab);       // API level 3, on line
  EXPECT_TRUE(modifyTasksShown);
  EXPECT_FALSE(deleteAtStart);
  EXPECT_FALSE(designateButtons);   // the default entry counts as remote
  EXPECT_FALSE(defaultsOnDefault);
  EXPECT_EQ(rowsAfterName, 2);
  EXPECT_TRUE(deleteForAlice);
  EXPECT_TRUE(designateForAlice);   // Alice lives on this node
  EXPECT_TRUE(aliceOnDefaults);
  EXPECT_TRUE(viewDefaultsAtFirst);
  EXPECT_TRUE(frameAfter);
  EXPECT_TRUE(seeTime);
  U32 field1 = 0;
  ASSERT_TRUE(s.Right(kAlice, 1, field1));
  EXPECT_EQ(field1, 0x1u);           // Times Only in the Normal row
  ASSERT_TRUE(s.Right(kAlice, 6, field1));
  EXPECT_EQ(field1, 0x1u);           // may not invite
  EXPECT_FALSE(s.Right(kAlice, 2, field1));   // the pages not touched
  EXPECT_FALSE(s.Right(kAlice, 3, field1));
}

TEST(AccessRights, WithApiLevelTwoThreeTabsAndCancelWritesNothing)
{
  Server s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  s.db->SetApiLevel(2);
  bool shown = false, tasksTab = true, modifyTasks = true, designate = false, viewing = false, sched = false;
  int rows = -1;
  WhenShown(AppShell(), "Access Rights", [&](Widget shell) {
    tasksTab = Managed(shell, "*tab_tasks");
    modifyTasks = Managed(shell, "*tab_designate*btn_normTask") || Managed(shell, "*tab_designate*s_modifyTask");
    designate = Managed(shell, "*tab_designate");
    viewing = Managed(shell, "*tab_viewing");
    sched = Managed(shell, "*tab_scheduling");
    TypeName(shell, "liddell");
    RunUntil([&] { return Rows(shell) == 2; });
    rows = Rows(shell);
    Tab(shell, "*tab_viewing");
    Click(Child(shell, "*tab_viewing*btn_useDefaults"));
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CAccRights::Display(AppShell());
  ASSERT_TRUE(shown);
  EXPECT_FALSE(tasksTab);
  EXPECT_FALSE(modifyTasks);
  EXPECT_TRUE(designate && viewing && sched);
  EXPECT_EQ(rows, 2);
  U32 field1 = 0;
  for (U32 type : {1u, 2u, 3u, 6u}) EXPECT_FALSE(s.Right(kAlice, type, field1)) << type;
}

TEST(AccessRights, SearchAddsDeleteRemovesAndRemoteGranteesKeepTheDesignateButtonsOff)
{
  Server s;
  NEED_SERVER(s);
  s.SignIn(300, "demo");
  // Alice has a record already; a grantee of another node is listed too.
  OVIAPI_ItemSecurity grant;
  memset(&grant, 0, sizeof grant);
  grant.Key.xGrantor = kDemo;
  grant.Key.xGrantee = kAlice;
  grant.Key.Type = 1;
  grant.Field1 = 0x3;
  s.db->SecurityCreate(grant);
  CAccRights::sOnBuilt = [](CAccRights *dialog) {
    VRX_TListBox<OVIAPI_xItemId> *list = dialog->GetItemList();
    list->Add(VRX_String("Zed Remote"), OVIAPI_xItemId{500, 13});
  };
  bool shown = false, searchShown = false;
  int rowsAtStart = -1, rowsAfterSearch = -1, rowsAfterDefaultDoubleClick = -1, rowsAfterDelete = -1;
  bool remoteButtons = true, remoteDelete = false, aliceButtons = false;
  WhenShown(AppShell(), "Access Rights", [&](Widget shell) {
    OnScreen(shell);
    rowsAtStart = Rows(shell);   // default, Alice, the remote grantee
    // The search dialog's shell is made on the dialog's form.
    WhenShown(Child(shell, "*CAccRights"), "CSearchMany", [&](Widget search) {
      Widget field = Child(search, "*edit_surname");
      entrytest::FocusOn(field);
      entrytest::Type(field, "builder");
      Click(Child(search, "*CSearchPeople*btn_search"));
      Widget found = nullptr;
      {
        WidgetList children = nullptr;
        Cardinal count = 0;
        XtVaGetValues(Child(search, "*CSearchMany"), XmNchildren, &children, XmNnumChildren, &count, nullptr);
        for (Cardinal i = 0; i < count && !found; i++)
          if (strcmp(XtName(children[i]), "grid") == 0) found = children[i];
      }
      int x = 0, y = 0;
      RunUntil([&] {
        int r = 0;
        XtVaGetValues(found, XmNrows, &r, nullptr);
        return r > 0;
      });
      if (found && RowPoint(found, 0, x, y))
        ClickAt(found, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
      Click(Child(search, "*cSearchMany_btn_add"));
      Click(Child(search, "*btn_ok"));
    }, &searchShown);
    Click(Child(shell, "*nc_addPerson*btn_search"));
    RunUntil([&] { return Rows(shell) == 4; });
    rowsAfterSearch = Rows(shell);
    Screenshot(shell, "access_rights_grantees");

    ClickRow(shell, 3);   // rows by name: default, Alice, Bob, Zed
    remoteButtons = Sensitive(shell, "*tab_designate*btn_fullRights");
    remoteDelete = Sensitive(shell, "*btn_delete");
    ClickRow(shell, 1);
    aliceButtons = Sensitive(shell, "*tab_designate*btn_useDefaults");
    DoubleClickRow(shell, 0);   // the default entry: nothing happens
    rowsAfterDefaultDoubleClick = Rows(shell);
    ClickRow(shell, 1);
    Click(Child(shell, "*btn_delete"));
    RunUntil([&] { return Rows(shell) == 3; });
    rowsAfterDelete = Rows(shell);
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CAccRights::Display(AppShell());
  CAccRights::sOnBuilt = nullptr;
  ASSERT_TRUE(shown);
  ASSERT_TRUE(searchShown);
  EXPECT_EQ(rowsAtStart, 3);
  EXPECT_EQ(rowsAfterSearch, 4);
  EXPECT_FALSE(remoteButtons);
  EXPECT_TRUE(remoteDelete);
  EXPECT_TRUE(aliceButtons);
  EXPECT_EQ(rowsAfterDefaultDoubleClick, 4);
  EXPECT_EQ(rowsAfterDelete, 3);
  U32 field1 = 0;
  EXPECT_FALSE(s.Right(kAlice, 1, field1));   // deleted with her row
  EXPECT_FALSE(s.Right(OVIAPI_xItemId{302, 12}, 1, field1));   // Bob added, never given a record
}

}  // namespace

}  // namespace access_rights_tests
