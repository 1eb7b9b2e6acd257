/* The suggest-time dialog run modally under Xvfb against the stand-in
** server: OK only after a search with results, the hour-window toggles,
** the first row chosen, a double click closing as OK, Cancel. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"
#include "dialogs/logic/search_as_of.h"

#include "CSuggestTime.h"
#include "VRX_GenPrefs.h"
#include "VRX_SchedPrefs.h"
#include "entry_dialog_env.h"

namespace suggest_time_dialog_tests {

using namespace entrygui;
using namespace entrytest;
using entrygui::TextOf;   // entrytest declares one too

namespace {

const U32 kMon = Day(6, 3, 2023);

struct Attendees {
  HLIST list = nullptr;
  Attendees()
  {
    ItemListCreate(&list);
    MV_ListAddLast(list, &kAlice, nullptr);
    MV_ListAddLast(list, &kBob, nullptr);
  }
  ~Attendees() { MV_ListDestroy(&list); }
};

}  // namespace

TEST(SuggestTimeDialog, ListsFreeTimesAndReturnsTheRowDoubleClicked)
{
  EntryServer s;
  NEED_SERVER(s);
  suggesttest::SearchAsOf beforeTheWeek(LocalToUTC(kMon - 1440));
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  s.NewEntry("Review", kMon + 9 * 60, 90, {kAlice, kBob});
  Attendees who;
  unsigned long start = kMon, end = kMon, duration = 60, time = 0;
  bool shown = false;
  struct Seen {
    bool okBefore, betweenTimesBefore, betweenTimesAfterBetween, betweenTimesAfterNormal, okAfter;
    int rows;
    std::string selectedDate, firstRow;
  } seen{};
  WhenShown(AppShell(), "CSuggestTime", [&](Widget shell) {
    seen.okBefore = Sensitive(Child(shell, "*btn_ok"));
    seen.betweenTimesBefore = Sensitive(Child(shell, "*time_start*edit_time"));
    Click(Child(shell, "*btn_Between"));
    seen.betweenTimesAfterBetween = Sensitive(Child(shell, "*time_start*edit_time"));
    Click(Child(shell, "*btn_NormalHours"));
    seen.betweenTimesAfterNormal = Sensitive(Child(shell, "*time_start*edit_time"));
    Click(Child(shell, "*btn_Between"));
    Click(Child(shell, "*btn_list"));
    Widget grid = Child(shell, "*list_dates*grid");
    if (!grid) grid = Child(shell, "*grid");
    XtVaGetValues(grid, XmNrows, &seen.rows, nullptr);
    seen.okAfter = Sensitive(Child(shell, "*btn_ok"));
    seen.selectedDate = TextOf(Child(shell, "*date_selected*edit_date"));
    Screenshot(shell, "dialogs_suggest_time");
    DoubleClicks twice;
    int x = 0, y = 0;
    if (RowPoint(grid, 1, x, y)) {
      ClickAt(grid, x, y);
      ClickAt(grid, x, y);
    }
  }, &shown);
  EXPECT_EQ(CSuggestTime::Display(AppShell(), s.db.get(), &who.list, start, end, duration, time), 1);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(seen.okBefore);
  EXPECT_FALSE(seen.betweenTimesBefore);
  EXPECT_TRUE(seen.betweenTimesAfterBetween);
  EXPECT_FALSE(seen.betweenTimesAfterNormal);
  EXPECT_EQ(seen.rows, 2);   // 08:00-09:00 and 10:30-18:00
  EXPECT_TRUE(seen.okAfter);
  EXPECT_NE(seen.selectedDate.find("2023"), std::string::npos);
  // The second row: 10:30 on the Monday.
  EXPECT_EQ(start, kMon);
  EXPECT_EQ(time, 10u * 60 + 30);
  EXPECT_EQ(duration, 60u);
}

TEST(SuggestTimeDialog, CancelLeavesTheCallersValues)
{
  EntryServer s;
  NEED_SERVER(s);
  suggesttest::SearchAsOf beforeTheWeek(LocalToUTC(kMon - 1440));
  Attendees who;
  unsigned long start = kMon, end = kMon + 1440, duration = 45, time = 77;
  bool shown = false, okBefore = true;
  AlertAnswer none;
  WhenShown(AppShell(), "CSuggestTime", [&](Widget shell) {
    okBefore = Sensitive(Child(shell, "*btn_ok"));
    // Normal hours without any set: nothing to suggest, OK stays off.
    AnswerNextAlert(none, "OK");
    Click(Child(shell, "*btn_list"));
    okBefore = okBefore || Sensitive(Child(shell, "*btn_ok"));
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(CSuggestTime::Display(AppShell(), s.db.get(), &who.list, start, end, duration, time), 0);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(okBefore);
  EXPECT_EQ(none.message, "Unable to make any suggestions with current settings.");
  EXPECT_EQ(start, kMon);
  EXPECT_EQ(duration, 45u);
  EXPECT_EQ(time, 77u);
}

/* The working hours the server gives a seeded person: "Within normal hours"
** finds the morning gap that every attendee has free. */
TEST(SuggestTimeDialog, NormalHoursOfTheServerFindTheGapFreeForEveryone)
{
  EntryServer s;
  NEED_SERVER(s);
  suggesttest::SearchAsOf beforeTheWeek(LocalToUTC(kMon - 1440));
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  VRX_SchedPrefs::Read(*s.db);
  s.NewEntry("Early", kMon + 8 * 60, 120, {kAlice});
  s.NewEntry("Late", kMon + 12 * 60, 360, {kAlice, kBob});
  Attendees who;
  unsigned long start = kMon, end = kMon, duration = 60, time = 0;
  bool shown = false;
  int rows = -1;
  AlertAnswer refusal;
  WhenShown(AppShell(), "CSuggestTime", [&](Widget shell) {
    AnswerNextAlert(refusal, "OK");
    Click(Child(shell, "*btn_NormalHours"));
    Click(Child(shell, "*btn_list"));
    Widget grid = Child(shell, "*list_dates*grid");
    if (!grid) grid = Child(shell, "*grid");
    XtVaGetValues(grid, XmNrows, &rows, nullptr);
    Click(Child(shell, Sensitive(Child(shell, "*btn_ok")) ? "*btn_ok" : "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(CSuggestTime::Display(AppShell(), s.db.get(), &who.list, start, end, duration, time), 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(refusal.message, "");
  EXPECT_EQ(rows, 1);   // 10:00-12:00
  EXPECT_EQ(start, kMon);
  EXPECT_EQ(time, 10u * 60);
}

}  // namespace suggest_time_dialog_tests
