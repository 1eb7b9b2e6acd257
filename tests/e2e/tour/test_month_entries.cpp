/* A new user's first hour in the month view: a double click on a day's
** number opens the day in the day view, one on its empty place a new
** meeting on that day; an entry's row opens the entry, by a double click
** and by a click and File > Open. */
#include "e2e/tour/first_hour_fixture.h"

#include <algorithm>

namespace {

using e2e::Geometry;
using e2e::Shot;

class MonthEntries : public e2e::FirstHourFixture {
protected:
  /* The shown event window that is none of those, settled; 0 when none
  ** comes. */
  Window NewEventWindow(const std::vector<Window> &before)
  {
    Window event = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && e2e::HoldsWindow(*editres, w, "CEventWindow"))
          event = w;
      return event != 0;
    }, 30);
    if (event) hvtest::WaitUntilSettled(dpy, event);
    return event;
  }
  /* File > Close Window in the window; true once it is gone. */
  bool CloseWindow(Window w)
  {
    if (!FromMenu(w, "File", "", "cmd_closeWindow")) return false;
    return hvtest::WaitFor([&] {
      XWindowAttributes at;
      return !XGetWindowAttributes(dpy, w, &at) || at.map_state != IsViewable;
    }, 30);
  }
};

TEST_F(MonthEntries, ADaysNumberOpensItsDayItsEmptyPlaceANewMeetingAndARowItsEntry)
{
  SignIn();
  if (HasFatalFailure()) return;
  const std::vector<Geometry> cells = NextMonthCells();
  ASSERT_GE(cells.size(), 30u) << cells.size() << " cells";
  // a day of the third week row, never the month's first: its date from its
  // day view, which a double click on its number opens
  const Geometry cell = cells[2 * (cells.size() / 6) + 3];
  const int number = BandMiddle(cell, 0);
  DoubleClickAt(cell.x + cell.width / 2, number);
  int day = 0, month = 0, year = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return WaitMapped(main, "drawing_a", "CDayView").mapped && e2e::TitleDate(e2e::Title(dpy, main), day, month, year);
  }, 20)) << (Shot(dpy, "tour_month_no_day_view"), "no day view of the day: ") << e2e::Title(dpy, main);
  Shot(dpy, "tour_month_day_number_opened");
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewMonth"));
  ASSERT_TRUE(WaitMapped(main, "CMonthView").mapped) << "no month view again";
  hvtest::WaitUntilSettled(dpy, main);
  const std::vector<std::vector<unsigned long>> rowsBefore = Bands(cell);

  // a double click on the day's empty foot: a new meeting on that day
  const std::vector<Window> windows = hvtest::MainWindows(dpy);
  DoubleClickAt(cell.x + cell.width / 2, cell.y + cell.height - 6);
  const Window made = WaitNewMeeting();
  ASSERT_NE(made, 0u) << (Shot(dpy, "tour_month_no_new_meeting"), "no new meeting: ") << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "tour_month_day_new_meeting");
  ASSERT_TRUE(SendMeeting(made, "month day clicked")) << "the meeting was not sent";
  const U32 start = ServerStart("month day clicked");
  EXPECT_GE(start, e2e::LondonAt(day, month, year, 0, 0)) << "not on the day " << day << "-" << month << "-" << year;
  EXPECT_LT(start, e2e::LondonAt(day + 1, month, year, 0, 0)) << "not on the day " << day << "-" << month << "-" << year;

  // its row in the cell: the band of text that was not there before
  int row = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    const std::vector<std::vector<unsigned long>> now = Bands(cell);
    if (now.size() != rowsBefore.size() + 1) return false;
    for (size_t i = 0; i < now.size(); i++)
      if (std::find(rowsBefore.begin(), rowsBefore.end(), now[i]) == rowsBefore.end()) row = BandMiddle(cell, i);
    return row != 0;
  }, 30)) << (Shot(dpy, "tour_month_no_row"), "the new meeting shows no row in its day");

  // a double click on the row: the entry's event window
  DoubleClickAt(cell.x + cell.width / 2, row);
  const Window opened = NewEventWindow(windows);
  Shot(dpy, "tour_month_row_double_clicked");
  ASSERT_NE(opened, 0u) << "a double click on the row opened nothing: " << hvtest::TopLevelTitles(dpy);
  const std::string title = e2e::Title(dpy, opened);
  EXPECT_NE(title, "New Meeting");
  ASSERT_TRUE(CloseWindow(opened)) << "the entry's window stayed";

  // a click on the row, File > Open: the entry's event window again
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);
  ClickAt(cell.x + cell.width / 2, row);
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_editSelection")) << "no Open in the File menu";
  const Window again = NewEventWindow(windows);
  Shot(dpy, "tour_month_row_opened");
  ASSERT_NE(again, 0u) << "File > Open on the row opened nothing: " << hvtest::TopLevelTitles(dpy);
  EXPECT_EQ(e2e::Title(dpy, again), title);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
