/* The where-is dialog under Xvfb against the stand-in server, reached from
** its command: a typed name located at the current minute, the search
** button opening the search, Done closing. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/where_is_env.h"

#include <Xm/Xm.h>
#include <X11/keysym.h>

#include "CMenu.h"
#include "CSmallDialogCommands.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace where_is_tests {

using namespace ctltest;
using namespace whereis;

namespace {

int Rows(Widget shell)
{
  Widget grid = Child(shell, "*list_people");
  if (!grid) grid = Child(shell, "*grid");
  int rows = -1;
  if (grid) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

TEST(WhereIs, TheCommandLocatesATypedName)
{
  Node node;
  if (!node.up) GTEST_SKIP() << "no stand-in server on this host's name";
  node.SignIn(711, "bob");
  // the meeting around now as instants: half an hour ago may be a time of
  // the hour the autumn change repeats
  const U32 now = MV_GetCurrentHostUTCTime(), local = UTCToLocal(now);
  const U32 midnight = local - local % 1440, dayStart = LocalToUTC(midnight);
  const U32 start = now - dayStart < 31 ? dayStart + 1 : now - 30;
  node.EntryAt("Planning", 0, 3, start, 60, {711}, "Room 4");
  node.Entry("Conference", 4, 3, midnight, 1, {711});
  node.SignIn(710, "wonder");

  EXPECT_FALSE(CMenu::IsCommandAvailable(WHEREIS));
  CSmallDialogCommands::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(WHEREIS));
  bool shown = false, searchShown = false;
  int rows = -1;
  std::string title;
  WhenShown(AppShell(), "CWhereIs", [&](Widget shell) {
    char *t = nullptr;
    XtVaGetValues(shell, XmNtitle, &t, nullptr);
    title = t ? t : "";
    Widget text = Child(shell, "*nc_edit_name");
    if (!text) text = Child(shell, "*nc_nocheck_edit_name");
    entrytest::FocusOn(text);
    entrytest::Type(text, "builder");
    entrytest::TypeKeysym(text, XK_Return);
    RunUntil([&] { return Rows(shell) >= 3; });
    rows = Rows(shell);
    Screenshot(shell, "dialogs_where_is");
    WhenShown(Child(shell, "CWhereIs"), "CSearchMany", [&](Widget search) { Click(Child(search, "*btn_cancel")); },
              &searchShown);
    Click(Child(shell, "*nc_people*btn_search"));
    Click(Child(shell, "*btn_done"));
  }, &shown);
  CMenu::ProcessCommand(WHEREIS, AppShell());
  CMenu::SetCommandHandler(WHEREIS, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(title, "Locate a Person...");
  EXPECT_EQ(rows, 3);   // the name, the meeting, the day event
  EXPECT_TRUE(searchShown);
}

}  // namespace

}  // namespace where_is_tests
