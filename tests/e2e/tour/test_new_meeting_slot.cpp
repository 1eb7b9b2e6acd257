/* A new user's first hour: another day chosen with the tool bar's Select
** Date, a time slot clicked, then New Meeting from the tool bar (day view)
** and from File > New > Meeting (week view): each meeting is made at the
** slot clicked, read back from the server. */
#include "e2e/tour/first_hour_fixture.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class NewMeetingSlot : public e2e::FirstHourFixture {
protected:
  /* The middle of the grid's row that many rows below its top. */
  int RowMiddle(const Geometry &grid, const std::vector<int> &rows, size_t row)
  {
    return grid.y + (rows[row] + rows[row + 1]) / 2;
  }
};

TEST_F(NewMeetingSlot, AfterSelectDateNewMeetingTakesTheSlotClicked)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewDay"));
  int today = 0, month = 0, year = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return e2e::TitleDate(e2e::Title(dpy, main), today, month, year); }, 20))
      << e2e::Title(dpy, main);
  // a day of the next month's third week row
  ASSERT_TRUE(SelectDateNextMonth(3, 3)) << "no date picker";
  int day = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    int d = 0, m = 0, y = 0;
    e2e::TitleDate(e2e::Title(dpy, main), d, m, y);
    if (m == month) return false;
    day = d, month = m, year = y;
    return true;
  }, 20)) << "not on the next month: " << e2e::Title(dpy, main);
  const Geometry grid = WaitMapped(main, "drawing_a", "CDayView");
  ASSERT_TRUE(grid.mapped) << "no day view";
  hvtest::WaitUntilSettled(dpy, main);
  // half hours from 08:00: the sixth row is 10:30
  const std::vector<int> rows = RowLines(grid);
  ASSERT_GE(rows.size(), 8u);
  ClickAt(grid.x + 300, RowMiddle(grid, rows, 5));
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_day_slot_selected");
  Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window";
  Shot(dpy, "tour_day_slot_event_window");
  ASSERT_TRUE(SendMeeting(event, "slot of the day")) << "the meeting was not sent";
  EXPECT_EQ(ServerStart("slot of the day"), e2e::LondonAt(day, month, year, 10, 30))
      << "not at 10:30 of the day chosen";

  // the week view: File > New > Meeting at 11:00 of the week's first day
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewWeek"));
  const Geometry week = WaitMapped(main, "drawing_a", "CWeekView");
  ASSERT_TRUE(week.mapped) << "no week view";
  hvtest::WaitUntilSettled(dpy, main);
  const std::vector<int> weekRows = RowLines(week);
  ASSERT_GE(weekRows.size(), 8u);
  ClickAt(week.x + 150, RowMiddle(week, weekRows, 6));
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_week_slot_selected");
  ASSERT_TRUE(FromMenu(main, "File", "New", "cmd_newEvent"));
  event = WaitNewMeeting();
  ASSERT_NE(event, 0u) << "no event window from File > New > Meeting";
  ASSERT_TRUE(SendMeeting(event, "slot of the week")) << "the meeting was not sent";
  const U32 start = ServerStart("slot of the week");
  // the week shown holds the day chosen; its first column is the week's first day
  const U32 chosen = e2e::LondonAt(day, month, year, 11, 0);
  EXPECT_EQ((chosen - start) % 1440, 0u) << "not at 11:00";
  EXPECT_LE(start, chosen);
  EXPECT_GT(start + 7 * 1440, chosen) << "not in the week of the day chosen";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
