/* A new user's first hour: a weekly meeting of two dates made with the
** Repeating Event dialog, its second date dragged to 10:30 in the day view,
** double-clicked, " S2" added to its Subject, Update. The subject goes to
** that date alone (the one chosen in the window's dates list) and the
** window says so while it is typed: its status line counts the dates that
** take it and its dates list is shown, the first date's row with the
** subject it keeps. The server then keeps the new subject on the second
** date and the old one on the first, and the agenda's status line, which
** told of the date when it was double-clicked, reads the new subject. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

const char kSeriesTitle[] = "weekly sync";
const char kDateRenamed[] = "weekly sync S2";
const char kReachTold[] = "New subject on 1 of 2 dates (selected in the list)";

class SeriesDateRenamed : public e2e::FirstHourFixture {
protected:
  /* The titles the server keeps of demo's dates that start then, the
  ** date's own or, when it has none, its event's. */
  std::string KeptTitle(U32 start)
  {
    const e2e::Agenda agenda = e2e::ReadAgenda(*server, 300, "demo");
    for (const auto &i : agenda.instances)
      if (i.second.StartTime == start) {
        if (i.second.Title[0]) return std::string(i.second.Title, strnlen(i.second.Title, sizeof i.second.Title));
        auto ev = agenda.events.find(i.second.xEvInstId.xEventId.EventId);
        return ev == agenda.events.end() ? "?" : ev->second.EventTitle;
      }
    return "(none)";
  }
};

TEST_F(SeriesDateRenamed, TheDateRenamedAloneIsToldAndTheStatusLineTakesItsTitle)
{
  SignIn();
  if (HasFatalFailure()) return;
  // the day view of a weekday of the next month's third week row, far from
  // the seeded entries, its 9:00 row chosen, New Meeting
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewDay"));
  int day = 0, month = 0, year = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return e2e::TitleDate(e2e::Title(dpy, main), day, month, year); }, 20));
  const int thisMonth = month;
  ASSERT_TRUE(SelectDateNextMonth(3, 3)) << "no date picker";
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return e2e::TitleDate(e2e::Title(dpy, main), day, month, year) && month != thisMonth;
  }, 20)) << "not on the next month: " << e2e::Title(dpy, main);
  const Geometry grid = WaitMapped(main, "drawing_a", "CDayView");
  ASSERT_TRUE(grid.mapped) << "no day view";
  hvtest::WaitUntilSettled(dpy, main);
  std::vector<int> rows = RowLines(grid);
  ASSERT_GE(rows.size(), 8u);
  ClickAt(grid.x + 300, grid.y + (rows[2] + rows[3]) / 2);
  hvtest::WaitUntilSettled(dpy, main);
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window";
  // Repeating...: weekly, holidays included, for two weeks
  ASSERT_TRUE(ClickWidget(event, "btn_repeating", "CEventWindow"));
  Window dialog = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (dialog = hvtest::FindTopLevel(dpy, "Repeating Event")) != 0; }, 30));
  hvtest::WaitUntilSettled(dpy, dialog);
  ASSERT_TRUE(ChooseRow(dialog, "combo_frequency", 1, 4)) << "Weekly not chosen";
  ASSERT_TRUE(WaitMapped(dialog, "cFreqWeekly", "CRepeatingDateDialog").mapped);
  ASSERT_TRUE(ClickWidget(dialog, "btn_holiday", "CRepeatingDateDialog"));
  ASSERT_TRUE(ClickWidget(dialog, "btn_for", "CRepeatingDateDialog")) << "no For";
  hvtest::WaitUntilSettled(dpy, dialog);
  ASSERT_TRUE(ChooseRow(dialog, "combo_period", 1, 4)) << "week(s) not chosen";
  ASSERT_TRUE(TypeInto(dialog, "edit_num", "for_dateperiod", "2")) << "no count";
  Shot(dpy, "tour_series_weekly");
  ASSERT_TRUE(ClickWidget(dialog, "btn_ok", "CRepeatingDateDialog"));
  ASSERT_TRUE(Gone(dialog, "btn_ok", "CRepeatingDateDialog")) << "the dialog stayed";
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_series_weekly_dates");
  ASSERT_TRUE(SendMeeting(event, kSeriesTitle)) << "the meeting was not sent";
  const U32 first = e2e::LondonAt(day, month, year, 9, 0), second = e2e::LondonAt(day + 7, month, year, 9, 0);
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return e2e::StartsOf(e2e::ReadAgenda(*server, 300, "demo"), kSeriesTitle).size() == 2;
  }, 30)) << "the weekly meeting is not on the server: "
          << ::testing::PrintToString(e2e::ReadAgenda(*server, 300, "demo").starts);
  EXPECT_EQ(KeptTitle(first), kSeriesTitle);
  EXPECT_EQ(KeptTitle(second), kSeriesTitle);

  // the second date, a week on, dragged from 9:00 to 10:30
  ASSERT_TRUE(StepDays(main, 7));
  Geometry entry = PlaceInGrid(main, "CDayView", e2e::kGridEntryFont, kSeriesTitle);
  ASSERT_TRUE(entry.mapped) << (Shot(dpy, "tour_series_no_second"), "the second date is not shown");
  rows = RowLines(grid);
  const int row = rows[1] - rows[0];
  const int y = entry.y + entry.height / 2;
  ASSERT_TRUE(Drag(entry.x + entry.width / 2, y, y + 3 * row, row)) << "no feedback of the move";
  const U32 moved = e2e::LondonAt(day + 7, month, year, 10, 30);
  ASSERT_TRUE(hvtest::WaitFor([&] { return KeptTitle(moved) == kSeriesTitle; }, 30))
      << (Shot(dpy, "tour_series_not_moved"), "the second date is not at 10:30");
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_series_moved");

  // double-clicked: its window; " S2" added to its Subject, Update
  entry = PlaceInGrid(main, "CDayView", e2e::kGridEntryFont, kSeriesTitle);
  ASSERT_TRUE(entry.mapped);
  DoubleClickAt(entry.x + entry.width / 2, entry.y + entry.height / 2);
  Window edit = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (edit = hvtest::FindTopLevel(dpy, kSeriesTitle)) != 0; }, 30))
      << "the date did not open; windows " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, edit);
  ASSERT_TRUE(ClickEnd(edit, "edit_title", "CEventWindow"));
  Key(XK_End);
  TypeText(" S2");
  hvtest::WaitUntilSettled(dpy, edit);
  // the window says which dates take the new subject: its status line in
  // words, its dates list shown with the one chosen
  const Geometry told = editres->GeometryOf(Find(edit, "statusText"));
  ASSERT_TRUE(told.mapped) << "no status line in the event window";
  EXPECT_TRUE(hvtest::WaitFor([&] { return Shows(told, e2e::kRowFont, kReachTold); }, 20))
      << (Shot(dpy, "tour_series_not_told"), "the window does not tell which dates take the subject");
  const Geometry list = WaitMapped(edit, "list_dates", "CEventWindow");
  // the row of the first date, not chosen (the chosen one is drawn white
  // on black), reads the subject it keeps
  EXPECT_TRUE(list.mapped && hvtest::WaitFor([&] { return Shows(list, e2e::kRowFont, kSeriesTitle); }, 20))
      << "the dates list does not show the first date's subject";
  Shot(dpy, "tour_series_renamed_window");
  ASSERT_TRUE(Send(edit)) << "the window stayed";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_series_updated");
  EXPECT_TRUE(hvtest::WaitFor([&] { return KeptTitle(moved) == kDateRenamed; }, 30)) << KeptTitle(moved);
  EXPECT_EQ(KeptTitle(first), kSeriesTitle);
  const Geometry status = editres->GeometryOf(Find(main, "statusText"));
  ASSERT_TRUE(status.mapped) << "no status line";
  EXPECT_TRUE(hvtest::WaitFor([&] { return Shows(status, e2e::kRowFont, kDateRenamed); }, 20))
      << "the status line does not tell of the renamed date";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
