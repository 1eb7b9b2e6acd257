/* The search windows and the information dialogs under Xvfb against the
** stand-in server: typed searches, paging, the three tabs, picks added and
** kept on Cancel, the single choice by double click, the browse variant
** with the information dialogs; screenshots of each tab. */
#include <gtest/gtest.h>

#include "dialogs/search_env.h"

#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include <cstring>

#include "CResourceInfo.h"
#include "CSearchMany.h"
#include "CSearchOne.h"
#include "CUserInfo.h"
#include "CUtils.h"
#include "VRX_Profile.h"
#include "Xi.h"
#include "controls_input.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace search_windows_tests {

using namespace ctltest;
using namespace searchtest;

namespace {

/* The grid of a list: every list's grid is named "grid"; the Found and
** Selected tables are the first and second on the dialog's form, the
** groups list is on its page. */
Widget Grid(Widget shell, const char *list)
{
  if (strcmp(list, "list_groups") == 0) return Child(shell, "*CSearchGroups.grid");
  Widget form = Child(shell, "*CSearchMany");
  if (!form) form = Child(shell, "*CSearchOne");
  if (!form) return nullptr;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(form, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  int wanted = strcmp(list, "list_select") == 0 ? 1 : 0;
  for (Cardinal i = 0; i < count; i++)
    if (strcmp(XtName(children[i]), "grid") == 0 && wanted-- == 0) return children[i];
  return nullptr;
}

int GridRows(Widget shell, const char *list)
{
  Widget grid = Grid(shell, list);
  int rows = -1;
  if (grid) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

std::string LabelOf(Widget w)
{
  VRX_String text;
  if (w) CUtils::GetLabelString(w, text);
  return text.GetText();
}

std::string TextOf(Widget w)
{
  if (!w) return "";
  char *s = XmTextGetString(w);
  std::string out = s ? s : "";
  XtFree(s);
  return out;
}

void ClickRow(Widget shell, const char *list, int row)
{
  Widget grid = Grid(shell, list);
  int x = 0, y = 0;
  if (grid && RowPoint(grid, row, x, y)) ClickAt(grid, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
}

void TypeInto(Widget field, const char *text)
{
  entrytest::FocusOn(field);
  entrytest::Type(field, text);
}

bool Sensitive(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsSensitive(w);
}

TEST(SearchMany, ThreeTabsPicksAndCancelKeepsTheMap)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  s.NewGroup("Testers", {310, 311, 312, 313, 314, 315, 316});
  VRX_XItemMap picked;
  OVIAPI_Item carol;
  s.db->GetItemById(OVIAPI_xItemId{303, 12}, carol);
  picked.Add(carol.ItemKey, carol);

  bool shown = false;
  std::string firstCaption, firstPage, peopleCaption, afterSwitch, resourceCaption, groupsCaption, owner;
  int peopleRows = -1, nextRows = -1, prevRows = -1, selectedRows = -1, resourceRows = -1, memberRows = -1;
  bool nextOn = false, prevOnAfterNext = false, addOn = false, okBefore = true, okAfter = false;
  WhenShown(AppShell(), "CSearchMany", [&](Widget shell) {
    firstPage = XtName(XiTabStackGetSelectedTab(Child(shell, "*tabStack")));
    firstCaption = LabelOf(Child(shell, "*data_found"));
    okBefore = Sensitive(shell, "*btn_ok");
    TypeInto(Child(shell, "*edit_surname"), "tester");
    Click(Child(shell, "*CSearchPeople*btn_search"));
    RunUntil([&] { return GridRows(shell, "list_found") == kPageSize; });
    peopleRows = GridRows(shell, "list_found");
    peopleCaption = LabelOf(Child(shell, "*data_found"));
    nextOn = Sensitive(shell, "*btn_next");
    Click(Child(shell, "*btn_next"));
    RunUntil([&] { return Sensitive(shell, "*btn_previous"); });
    prevOnAfterNext = Sensitive(shell, "*btn_previous");
    nextRows = GridRows(shell, "list_found");
    Click(Child(shell, "*btn_previous"));
    prevRows = GridRows(shell, "list_found");

    ClickRow(shell, "list_found", 0);
    addOn = Sensitive(shell, "*cSearchMany_btn_add");
    Click(Child(shell, "*cSearchMany_btn_add"));
    selectedRows = GridRows(shell, "list_select");
    okAfter = Sensitive(shell, "*btn_ok");
    Screenshot(shell, "dialogs_search_people");

    XiTabStackSelectTab(Child(shell, "*CSearchResources"), True);
    afterSwitch = LabelOf(Child(shell, "*data_found")) + "|" + std::to_string(GridRows(shell, "list_found"));
    Click(Child(shell, "*CSearchResources*btn_search"));
    RunUntil([&] { return GridRows(shell, "list_found") > 0; });
    resourceRows = GridRows(shell, "list_found");
    resourceCaption = LabelOf(Child(shell, "*data_found"));
    Screenshot(shell, "dialogs_search_resources");

    XiTabStackSelectTab(Child(shell, "*CSearchGroups"), True);
    ClickRow(shell, "list_groups", 0);
    RunUntil([&] { return GridRows(shell, "list_found") > 0; });
    memberRows = GridRows(shell, "list_found");
    groupsCaption = LabelOf(Child(shell, "*data_found"));
    owner = LabelOf(Child(shell, "*data_owner"));
    Screenshot(shell, "dialogs_search_groups");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(CSearchMany::Display(AppShell(), picked, 0, 7, 1), 0);
  ASSERT_TRUE(shown);
  EXPECT_EQ(firstPage, "CSearchPeople");
  EXPECT_EQ(firstCaption, "0 Found:");
  EXPECT_FALSE(okBefore);
  EXPECT_EQ(peopleRows, kPageSize);
  EXPECT_EQ(peopleCaption, "5 Found:");
  EXPECT_TRUE(nextOn);
  EXPECT_TRUE(prevOnAfterNext);
  EXPECT_EQ(nextRows, kPageSize);
  EXPECT_EQ(prevRows, kPageSize);
  EXPECT_TRUE(addOn);
  EXPECT_EQ(selectedRows, 1);
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(afterSwitch, "0 Found:|0");
  EXPECT_EQ(resourceRows, 4);
  EXPECT_EQ(resourceCaption, "4 Found:");
  EXPECT_EQ(memberRows, kPageSize);
  EXPECT_EQ(groupsCaption, "1-5/7 Members:");
  EXPECT_EQ(owner, "Alice Liddell");
  // Cancelled: the map holds what the Selected table held, not the old content.
  EXPECT_EQ(picked.GetSize(), 1u);
  EXPECT_FALSE(picked.Contains(carol.ItemKey));
}

/* Records what the Print button hands over. */
struct PrintRecorder : CSearchPrintHook {
  int prints = 0;
  std::vector<std::string> rows;
  void PrintSearchResult(Widget, VRX_ListBox &table) override
  {
    prints++;
    rows.clear();
    VRX_String text;
    for (unsigned short i = 0; i < table.CountItems(); i++) {
      table.GetString(i, text);
      rows.push_back(text.GetText());
    }
  }
};

TEST(SearchMany, DoubleClicksAddAndRemoveAndPrintTakesTheSelected)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  PrintRecorder printer;
  CSearchBase::SetPrintHook(&printer);
  VRX_XItemMap picked;
  bool shown = false, printBefore = true, printAfter = false, okWithoutPick = true;
  int afterAdd = -1, afterRemove = -1;
  WhenShown(AppShell(), "CSearchMany", [&](Widget shell) {
    TypeInto(Child(shell, "*edit_surname"), "smith");
    Click(Child(shell, "*CSearchPeople*btn_search"));
    RunUntil([&] { return GridRows(shell, "list_found") == 2; });
    printBefore = Sensitive(shell, "*btn_print");
    ClickRow(shell, "list_found", 1);
    {
      DoubleClicks doubleClicks;
      int x = 0, y = 0;
      if (RowPoint(Grid(shell, "list_found"), 1, x, y)) ClickAt(Grid(shell, "list_found"), x, y);
    }
    RunUntil([&] { return GridRows(shell, "list_select") == 1; });
    afterAdd = GridRows(shell, "list_select");
    printAfter = Sensitive(shell, "*btn_print");
    Click(Child(shell, "*btn_print"));
    ClickRow(shell, "list_select", 0);
    {
      DoubleClicks doubleClicks;
      int x = 0, y = 0;
      if (RowPoint(Grid(shell, "list_select"), 0, x, y)) ClickAt(Grid(shell, "list_select"), x, y);
    }
    RunUntil([&] { return GridRows(shell, "list_select") == 0; });
    afterRemove = GridRows(shell, "list_select");
    okWithoutPick = Sensitive(shell, "*btn_ok");
    SendDeleteWindow(shell);
  }, &shown);
  const int result = CSearchMany::Display(AppShell(), picked, 0, 7, 1);
  CSearchBase::SetPrintHook(nullptr);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(printBefore);   // nothing selected to print yet
  EXPECT_EQ(afterAdd, 1);
  EXPECT_TRUE(printAfter);
  EXPECT_EQ(printer.prints, 1);
  EXPECT_EQ(printer.rows, std::vector<std::string>{"John Smith"});
  EXPECT_EQ(afterRemove, 0);
  // OK is offered only with a pick: the window manager's close ends it.
  EXPECT_FALSE(okWithoutPick);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(picked.GetSize(), 0u);
}

TEST(SearchOne, OkWaitsForARowAndADoubleClickChooses)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  bool okAtFirst = true, okAfterRow = false, shown = false;
  std::string selected;
  WhenShown(AppShell(), "CSearchOne", [&](Widget shell) {
    okAtFirst = Sensitive(shell, "*btn_ok");
    TypeInto(Child(shell, "*edit_surname"), "smith");
    Click(Child(shell, "*CSearchPeople*btn_search"));
    RunUntil([&] { return GridRows(shell, "list_found") == 2; });
    ClickRow(shell, "list_found", 1);   // sorted: Jane Smith, John Smith
    okAfterRow = Sensitive(shell, "*btn_ok");
    selected = TextOf(Child(shell, "*cSearchOne_data_selected"));
    Screenshot(shell, "dialogs_search_one");
    Widget grid = Grid(shell, "list_found");
    int x = 0, y = 0;
    // A second click on the row: with a long multi-click time, a double click.
    DoubleClicks doubleClicks;
    if (RowPoint(grid, 1, x, y)) ClickAt(grid, x, y);
  }, &shown);
  OVIAPI_xItemId chosen = {0, 0};
  EXPECT_EQ(CSearchOne::Display(AppShell(), chosen, 0, 1, 7), 1);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(okAtFirst);
  EXPECT_TRUE(okAfterRow);
  EXPECT_EQ(selected, "Selected: John Smith");
  EXPECT_EQ(chosen.ItemId, 301);

  // Cancel leaves the id as it was.
  WhenShown(AppShell(), "CSearchOne", [&](Widget shell) { Click(Child(shell, "*btn_cancel")); });
  OVIAPI_xItemId untouched = {7, 7};
  EXPECT_EQ(CSearchOne::Display(AppShell(), untouched, 0, 1, 7), 0);
  EXPECT_EQ(untouched.ItemId, 7);
}

TEST(SearchOne, BrowseShowsTheResourceInformation)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  bool okAtFirst = false, shown = false, infoShown = false, editable = true, traversal = true;
  std::string capacity, number;
  WhenShown(AppShell(), "CSearchOne", [&](Widget shell) {
    okAtFirst = Sensitive(shell, "*btn_ok");
    XiTabStackSelectTab(Child(shell, "*CSearchResources"), True);
    TypeInto(Child(shell, "*edit_name"), "proj");
    Click(Child(shell, "*CSearchResources*btn_search"));
    RunUntil([&] { return GridRows(shell, "list_found") == 1; });
    ClickRow(shell, "list_found", 0);
    WhenShown(shell, "CResourceInfo", [&](Widget info) {
      Widget cap = Child(info, "*data_capacity");
      capacity = TextOf(cap);
      number = TextOf(Child(info, "*data_resNum"));
      Boolean e = True, t = True;
      XtVaGetValues(cap, XmNeditable, &e, XmNtraversalOn, &t, nullptr);
      editable = e;
      traversal = t;
      Screenshot(info, "dialogs_resource_info");
      Click(Child(info, "*btn_ok"));
    }, &infoShown);
    Click(Child(shell, "*btn_information"));
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(CSearchOne::Display(AppShell(), 0, 1, 7), kDialogOK);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(okAtFirst);
  ASSERT_TRUE(infoShown);
  EXPECT_EQ(capacity, "one beamer");
  EXPECT_EQ(number, "P-1");
  EXPECT_FALSE(editable);
  EXPECT_FALSE(traversal);
}

TEST(SearchOne, BeforeSignInThereIsNoPrint)
{
  Session s(0);
  SKIP_WITHOUT_SERVER(s);
  ASSERT_LT(s.db->GetState(), 3u);
  bool printShown = true, ok = true, shown = false, localOn = true;
  WhenShown(AppShell(), "CSearchOne", [&](Widget shell) {
    printShown = XtIsManaged(Child(shell, "*btn_print"));
    ok = Sensitive(shell, "*btn_ok");
    localOn = Sensitive(shell, "*btn_local");
    SendDeleteWindow(shell);
  }, &shown);
  OVIAPI_xItemId chosen = {0, 0};
  EXPECT_EQ(CSearchOne::Display(AppShell(), chosen, 1, 1, 3), 0);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(printShown);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(localOn);
}

TEST(UserInfo, OwnRecordEditableWithTheRecordsJobTitleWidth)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  const std::string title(32, 'j');
  int maxLength = 0;
  bool cancelShown = false, shown = false;
  WhenShown(AppShell(), "CUserInfo", [&](Widget shell) {
    Widget job = Child(shell, "*edit_jobTitle");
    XtVaGetValues(job, XmNmaxLength, &maxLength, nullptr);
    cancelShown = XtIsManaged(Child(shell, "*btn_cancel"));
    XmTextSetString(job, const_cast<char *>(""));
    TypeInto(job, title.c_str());
    Screenshot(shell, "dialogs_user_info");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CUserInfo::Display(AppShell(), s.db->GetCurrentItem());
  ASSERT_TRUE(shown);
  EXPECT_EQ(maxLength, 32);
  EXPECT_TRUE(cancelShown);
  OVIAPI_Item saved;
  s.db->GetItemById(OVIAPI_xItemId{300, 12}, saved);
  EXPECT_EQ(std::string(saved.JobTitle), title);
  EXPECT_EQ(std::string(s.db->GetCurrentItem().JobTitle), title);
  char name[64] = {0};
  s.profile->mSection = "MVSCHED";
  s.profile->GetStr("UserName", name, sizeof name, "");
  EXPECT_STREQ(name, "Alice Liddell");
}

TEST(UserInfo, AnotherRecordIsReadOnlyAndOkWritesNothing)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  OVIAPI_Item john;
  s.db->GetItemById(OVIAPI_xItemId{301, 12}, john);
  bool cancelShown = true, editable = true, shown = false;
  WhenShown(AppShell(), "CUserInfo", [&](Widget shell) {
    cancelShown = XtIsManaged(Child(shell, "*btn_cancel"));
    Boolean e = True;
    XtVaGetValues(Child(shell, "*edit_lastName"), XmNeditable, &e, nullptr);
    editable = e;
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CUserInfo::Display(AppShell(), john);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(cancelShown);
  EXPECT_FALSE(editable);
  // The signed-in user's record stays Alice's.
  EXPECT_EQ(s.db->GetCurrentItem().ItemKey.ItemId, 300);
  char name[64] = {0};
  s.profile->mSection = "MVSCHED";
  s.profile->GetStr("UserName", name, sizeof name, "none");
  EXPECT_STREQ(name, "none");
}

}  // namespace

}  // namespace search_windows_tests
