/* A new user's first hour: in the month view two meetings made on a day of
** the next month (a double click on its empty place), then the first one
** dragged to after the second in their day's view:
** back in the month view, the day's rows stay in time order. Read from the
** screen: each row of the day is a band of text in its cell. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/london_slot.h"

#include <algorithm>

namespace {

using e2e::Geometry;
using e2e::Shot;

class MonthOrder : public e2e::FirstHourFixture {
protected:
  /* The start and end times typed into the event window (the hours
  ** clicked first). */
  bool TypeTimes(Window event, const char *start, const char *end)
  {
    for (const char *row : {"time_start", "time_end"}) {
      const Geometry text = WaitMapped(event, "edit_time", row);
      if (!text.mapped) return false;
      ClickAt(text.x + 6, text.y + text.height / 2);
      hvtest::WaitUntilSettled(dpy, event);
      hvtest::TypeKeys(dpy, row[5] == 's' ? start : end);
    }
    return true;
  }
};

TEST_F(MonthOrder, ADaysRowsStayInTimeOrderAfterAMeetingsTimeChanged)
{
  SignIn();
  if (HasFatalFailure()) return;
  // the whole screen, so that every row of a day shows in its cell (the
  // Friday's cell holds the weekend's entries too)
  const std::vector<Geometry> cells = WholeScreenNextMonthCells();
  ASSERT_GE(cells.size(), 30u) << cells.size() << " cells";
  // their day: the Monday of the fourth week row, the 16th to the 22nd,
  // always of the month and shown (the fifth row's Monday is 1 March in a
  // February of 28 days that begins on a Monday; the tool bar's New Mtg
  // would make them on the month's first day, which may be a hidden weekend
  // day: its entries stand in the cell of the Friday before, a day of the
  // month before)
  const Geometry other = cells[3 * (cells.size() / 6)];
  // each cell's rows before: the demo's entries of the day stand among the two made
  std::vector<std::vector<std::vector<unsigned long>>> was;
  for (const Geometry &cell : cells) was.push_back(Bands(cell));

  // two meetings of the day, at 10:30 and 11:00, each from a double click on its empty foot
  // (10:30 to 12:00 in London holds none of the demo's entries, summer or winter)
  const char *made[][3] = {{"first of two", "1030am", "1100am"}, {"second of two", "1100am", "1130am"}};
  U32 start = 0;
  for (const auto &m : made) {
    DoubleClickAt(other.x + other.width / 2, other.y + other.height - 6);
    const Window event = WaitNewMeeting();
    ASSERT_NE(event, 0u) << "no event window";
    ASSERT_TRUE(TypeTimes(event, m[1], m[2]));
    hvtest::WaitUntilSettled(dpy, event);
    Shot(dpy, (std::string("tour_month_typed_") + m[1]).c_str());
    ASSERT_TRUE(SendMeeting(event, m[0])) << "the meeting was not sent";
    const U32 at = ServerStart(m[0]);
    ASSERT_NE(at, 0u) << m[0] << " is not on the server";
    start = start ? start : at;
  }
  // their day: the cell showing two rows more
  ChooseDay(other);
  Geometry day;
  std::vector<std::vector<unsigned long>> old;
  hvtest::WaitFor([&] {
    for (size_t i = 0; i < cells.size(); i++)
      if (Bands(cells[i]).size() == was[i].size() + 2) day = cells[i], old = was[i];
    return day.mapped;
  }, 20);
  ASSERT_TRUE(day.mapped) << (Shot(dpy, "tour_month_two_missing"), "the two meetings are not shown");
  const std::vector<std::vector<unsigned long>> first = Bands(day);
  Shot(dpy, "tour_month_two_meetings");
  auto isOld = [&](const std::vector<unsigned long> &band) { return std::find(old.begin(), old.end(), band) != old.end(); };
  // the two new rows, at 10:30 and 11:00, next to each other after the day's
  // number (band 0, which may now carry the mark of a cell too full to show
  // every row)
  size_t newRow = 1;
  while (newRow < first.size() && isOld(first[newRow])) newRow++;
  ASSERT_TRUE(newRow + 1 < first.size() && !isOld(first[newRow + 1])) << "the two meetings' rows are not together";

  // the first one dragged to 11:30 in the day view of their day (its date in
  // London, from the day the view opens on), then the month again
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewDay"));
  int shown = 0, month = 0, year = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return e2e::TitleDate(e2e::Title(dpy, main), shown, month, year); }, 20));
  const long theirs = e2e::LondonDate(662688000 + static_cast<time_t>(start) * 60);
  const Geometry grid = DayViewDaysOn((int)(theirs - e2e::DateNumber(shown, month, year)));
  ASSERT_TRUE(grid.mapped) << "no day view";
  hvtest::WaitUntilSettled(dpy, main);
  const std::vector<int> rows = RowLines(grid);
  ASSERT_GE(rows.size(), 8u);
  auto middle = [&](size_t row) { return grid.y + (rows[row] + rows[row + 1]) / 2; };
  auto drawn = [&](size_t row) {
    const std::vector<unsigned long> p = Strip(grid.x + 300, middle(row), 1);
    return !p.empty() && p[0] != 0xFFFFFF;
  };
  // the two meetings: the first two rows drawn with a free half hour after
  // them (an entry of the day before them ends with a free row or runs on)
  size_t top = 0;
  while (top + 3 < rows.size() && !(drawn(top) && drawn(top + 1) && !drawn(top + 2))) top++;
  ASSERT_TRUE(top + 3 < rows.size()) << (Shot(dpy, "tour_month_day_view"), "no meetings drawn");
  ASSERT_TRUE(Drag(grid.x + 300, middle(top), middle(top + 2), rows[1] - rows[0])) << "no feedback of the move";
  ASSERT_TRUE(hvtest::WaitFor([&] { return !drawn(top); }, 20)) << (Shot(dpy, "tour_month_not_moved"), "not moved");
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_month_day_moved");
  ASSERT_TRUE(FromMenu(main, "View", "", "cmd_viewMonth"));
  ASSERT_TRUE(WaitMapped(main, "CMonthView").mapped) << "no month view";
  hvtest::WaitUntilSettled(dpy, main);
  ChooseDay(other);
  std::vector<std::vector<unsigned long>> after;
  // the second meeting's row, unchanged, now stands first of the two, the
  // first one's changed row right after it, the day's other rows as they were
  const bool ordered = hvtest::WaitFor([&] {
    after = Bands(day);
    if (after.size() != first.size() || after[newRow] != first[newRow + 1] || after[newRow + 1] == first[newRow] ||
        isOld(after[newRow + 1]))
      return false;
    for (size_t i = 0; i < after.size(); i++)
      if (i != newRow && i != newRow + 1 && after[i] != first[i]) return false;
    return true;
  }, 20);
  Shot(dpy, "tour_month_after_change");
  EXPECT_TRUE(ordered) << "the day's rows are not in time order";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
