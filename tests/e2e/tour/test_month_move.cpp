/* A new user's first hour in the month view: of two meetings made on a day
** of the next month, the first is dragged with the middle button, Shift
** held, onto the next day: it is on the server a day later; the cell it
** left, which keeps the keyboard focus, outlines the row that took the
** moved one's place as one box, no empty box in its icon columns; once
** another day is chosen the cell looks as it looked before that meeting
** was made. */
#include "e2e/tour/first_hour_fixture.h"

#include <algorithm>

namespace {

using e2e::Geometry;
using e2e::Shot;

/* The rows outlined by the keyboard focus in a cell's pixels (width
** wide): from a line inked over more than half the width to the next one,
** each with the count of pixel columns inked from its top to its foot (the
** outline's ends, or the edges of boxes). */
std::vector<size_t> OutlinedRows(const std::vector<unsigned long> &p, int width)
{
  const int height = width > 0 ? (int)(p.size() / (size_t)width) : 0;
  auto across = [&](int y) {
    int inked = 0;
    for (int x = 0; x < width; x++) inked += e2e::Dark(p[(size_t)(y * width + x)]);
    return inked * 2 > width;
  };
  std::vector<size_t> rows;
  for (int top = 0; top < height; top++) {
    if (!across(top)) continue;
    int foot = top + 2;
    while (foot < height && !across(foot)) foot++;
    if (foot >= height) break;
    size_t upright = 0;
    for (int x = 0; x < width; x++) {
      bool whole = true;
      for (int y = top; y <= foot && whole; y++) whole = e2e::Dark(p[(size_t)(y * width + x)]);
      upright += whole;
    }
    rows.push_back(upright);
    top = foot;
  }
  return rows;
}

class MonthMove : public e2e::FirstHourFixture {
protected:
  /* A Motif drag with the middle button, Shift held (a move), moved in
  ** steps, let go once the goal shows it is over it. */
  void MiddleDrag(int x, int y, int x2, int y2, const Geometry &goal)
  {
    const std::vector<unsigned long> before = Pixels(goal);
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeKeyEvent(dpy, shift, True, 0);
    XTestFakeButtonEvent(dpy, 2, True, 0);
    for (int i = 1; i <= 20; i++) XTestFakeMotionEvent(dpy, -1, x + (x2 - x) * i / 20, y + (y2 - y) * i / 20, 20);
    XSync(dpy, False);
    hvtest::WaitFor([&] { return Pixels(goal) != before; }, 10);
    for (int i = 0; i < 4; i++) XTestFakeMotionEvent(dpy, -1, x2 + (i + 1) % 2, y2, 20);
    XTestFakeButtonEvent(dpy, 2, False, 50);
    XTestFakeKeyEvent(dpy, shift, False, 0);
    XSync(dpy, False);
  }
};

TEST_F(MonthMove, TheCellAMeetingLeftLooksAsBeforeTheMeeting)
{
  SignIn();
  if (HasFatalFailure()) return;
  const std::vector<Geometry> cells = WholeScreenNextMonthCells();
  ASSERT_GE(cells.size(), 30u) << cells.size() << " cells";
  // the Monday and Tuesday of the fourth week row, always of the month
  const size_t at = 3 * (cells.size() / 6);
  const Geometry from = cells[at], to = cells[at + 1];
  ChooseDay(to);
  const std::vector<std::vector<unsigned long>> wasTo = Bands(to);
  // two meetings of the day, each from a double click on its empty foot:
  // the one that stays at 11:00, then the one moved at 10:30, above it
  const char *made[][3] = {{"stays on its day", "1100am", "1130am"}, {"moved a day", "1030am", "1100am"}};
  std::vector<std::vector<unsigned long>> was;
  std::vector<unsigned long> looked;
  U32 start = 0;
  for (const auto &m : made) {
    was = Bands(from), looked = Pixels(from);
    ClickAt(from.x + from.width / 2, from.y + from.height - 6);
    ClickAt(from.x + from.width / 2, from.y + from.height - 6);
    const Window event = WaitNewMeeting();
    ASSERT_NE(event, 0u) << "no event window";
    ASSERT_TRUE(TypeTime(event, "time_start", m[1]));
    ASSERT_TRUE(TypeTime(event, "time_end", m[2]));
    hvtest::WaitUntilSettled(dpy, event);
    ASSERT_TRUE(SendMeeting(event, m[0])) << "the meeting was not sent";
    start = ServerStart(m[0]);
    ASSERT_NE(start, 0u) << m[0] << " is not on the server";
    ASSERT_TRUE(hvtest::WaitFor([&] { return Bands(from).size() == was.size() + 1; }, 20))
        << (Shot(dpy, "tour_month_move_not_shown"), "not shown: ") << m[0];
    ChooseDay(to);
  }
  Shot(dpy, "tour_month_move_before");
  // its row: the first band that was not there
  const std::vector<std::vector<unsigned long>> shown = Bands(from);
  size_t row = 1;
  while (row < was.size() && shown[row] == was[row]) row++;
  const int y = BandMiddle(from, row);
  ASSERT_NE(y, 0);
  ClickAt(from.x + 60, y);
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_month_move_chosen");
  MiddleDrag(from.x + 60, y, to.x + to.width / 2, to.y + to.height / 2, to);
  // on the server a day later
  std::vector<U32> moved;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    moved = e2e::StartsOf(e2e::ReadAgenda(*server, 300, "demo"), "moved a day");
    return moved.size() == 1 && moved[0] == start + 1440;
  }, 30)) << (Shot(dpy, "tour_month_move_not_moved"), "not moved a day: ") << moved.size() << " starts, "
          << (moved.empty() ? 0 : moved[0]) << " from " << start;
  ASSERT_TRUE(hvtest::WaitFor([&] { return Bands(to).size() == wasTo.size() + 1; }, 20))
      << (Shot(dpy, "tour_month_move_not_in_goal"), "the meeting is not shown on its new day");
  // the cell left keeps the focus: the row now first is outlined, once
  Geometry inner = from;
  inner.x += 3, inner.y += 3, inner.width -= 6, inner.height -= 6;
  std::vector<size_t> outlined;
  hvtest::WaitFor([&] { return !(outlined = OutlinedRows(Pixels(inner), inner.width)).empty(); }, 10);
  Shot(dpy, "tour_month_move_left_focused");
  ASSERT_EQ(outlined.size(), 1u) << "rows of the cell left outlined";
  EXPECT_LE(outlined[0], 2u) << "the outlined row is drawn as boxes";
  ChooseDay(to);
  hvtest::WaitUntilSettled(dpy, main);
  std::vector<unsigned long> left;
  const bool same = hvtest::WaitFor([&] { return (left = Pixels(from)) == looked; }, 10);
  Shot(dpy, "tour_month_move_after");
  size_t differ = 0;
  for (size_t i = 0; i < left.size() && i < looked.size(); i++) differ += left[i] != looked[i];
  EXPECT_TRUE(same) << "the cell left differs from how it looked in " << differ << " pixels, its bands "
                    << Bands(from).size() << ", " << was.size() << " before";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
