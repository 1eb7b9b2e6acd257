/* The "Check Conflicts" dialog under Xvfb against the stand-in server: the
** dates with conflicts listed, a click on the second date showing its
** attendee and meeting, OK giving 1; no conflict: the information alert
** and no dialog. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"

#include "CCheckConflictsDialog.h"
#include "VRX_GenPrefs.h"
#include "entry_dialog_env.h"

namespace check_conflicts_dialog_tests {

using namespace entrygui;
using namespace entrytest;

namespace {

const U32 kMon = Day(6, 3, 2023);

/* The event window's four lists for dates of one hour with Bob and Carol. */
struct Dates {
  HLIST rows = nullptr, attendees = nullptr, starts = nullptr, durations = nullptr;
  explicit Dates(std::vector<U32> localStarts)
  {
    for (HLIST *l : {&rows, &attendees, &starts, &durations})
      MV_ListCreate(l, sizeof(OVIAPI_xInstanceId), l == &rows ? sizeof(U16) : l == &attendees ? sizeof(HLIST) : 4, 0,
                    (IDCMPPROCPTR)&EvInstIdxCmp, nullptr);
    U16 row = 0;
    for (U32 local : localStarts) {
      OVIAPI_xInstanceId id = {{0, 0}, (U16)(32000 + row)};
      HLIST items = nullptr;
      ItemListCreate(&items);
      OVIAPI_Item none;
      memset(&none, 0, sizeof none);
      MV_ListAddLast(items, &kBob, &none);
      MV_ListAddLast(items, &kCarol, &none);
      U32 start = LocalToUTC(local), minutes = 60;
      MV_ListAddLast(rows, &id, &row);
      MV_ListAddLast(attendees, &id, &items);
      MV_ListAddLast(starts, &id, &start);
      MV_ListAddLast(durations, &id, &minutes);
      row++;
    }
  }
  ~Dates()
  {
    OVIAPI_xInstanceId id;
    HLIST items = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(attendees, &id, &items); rc == MV_OK;
         rc = MV_ListGetNext(attendees, &id, &items))
      MV_ListDestroy(&items);
    for (HLIST *l : {&rows, &attendees, &starts, &durations}) MV_ListDestroy(l);
  }
};

/* The dialog's two lists, the dates first (both grids are named "grid"). */
Widget Grid(Widget shell, int which)
{
  Widget form = Child(shell, "CCheckConflictsDialog");
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(form, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  int seen = 0;
  for (Cardinal i = 0; i < count; i++)
    if (std::string(XtName(children[i])) == "grid" && seen++ == which) return children[i];
  return nullptr;
}

}  // namespace

TEST(CheckConflictsDialog, TheDatesWithConflictsAndTheDetailsOfTheOneClicked)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  VRX_Database::sDB = s.db.get();
  s.NewEntry("Budget review with the whole finance team", kMon + 600, 60, {kBob});
  s.NewEntry("Lunch", kMon + 2 * 1440 + 630, 60, {kCarol});
  Dates dates({kMon + 600, kMon + 1440 + 600, kMon + 2 * 1440 + 600});
  bool shown = false, help = true;
  std::vector<std::string> dateRows, first, second;
  WhenShown(AppShell(), "CCheckConflictsDialog", [&](Widget shell) {
    dateRows = GridTexts(Grid(shell, 0));
    help = Sensitive(Child(shell, "*btn_help"));
    first = GridTexts(Grid(shell, 1));
    Screenshot(shell, "dialogs_check_conflicts");
    Widget grid = Grid(shell, 0);
    int x = 0, y = 0;
    if (RowPoint(grid, 1, x, y)) ClickAt(grid, x, y);
    RunUntil([&] { return GridTexts(Grid(shell, 1)) != first; });
    second = GridTexts(Grid(shell, 1));
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(CCheckConflictsDialog::Display(AppShell(), dates.rows, dates.attendees, dates.starts, dates.durations),
            1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(dateRows.size(), 2u);
  EXPECT_FALSE(help) << "a Help button without a topic is greyed";
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1], "     Budget review with the whole finance team");
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1], "     Lunch");
  U32 left = 0;
  MV_ListGetElemNum(dates.rows, &left);
  EXPECT_EQ(left, 2u);
}

TEST(CheckConflictsDialog, NoConflictIsSaidAndNoDialogShown)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_Database::sDB = s.db.get();
  Dates dates({kMon + 600});
  AlertAnswer none;
  AnswerNextAlert(none, "OK");
  EXPECT_EQ(CCheckConflictsDialog::Display(AppShell(), dates.rows, dates.attendees, dates.starts, dates.durations),
            0);
  EXPECT_EQ(none.message, "No conflicts were found.");
  U32 left = 1;
  MV_ListGetElemNum(dates.rows, &left);
  EXPECT_EQ(left, 0u);
}

}  // namespace check_conflicts_dialog_tests
