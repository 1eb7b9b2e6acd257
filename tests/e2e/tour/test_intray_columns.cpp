/* A new user's first hour: the in-tray at its first width shows a
** meeting's times whole, and its tree's columns share the tree's width less
** the scroll bar. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/london_slot.h"

#include <map>
#include <vector>

namespace {

using e2e::Shot;

// the font the tree's row texts are drawn in

class IntrayColumns : public e2e::FirstHourFixture {
protected:
  /* Per pixel column, whether the text drawn in the font has ink there,
  ** from its first inked column to its last. */
  std::vector<bool> InkOfText(const char *text)
  {
    int width = 0, height = 0;
    const std::vector<bool> mask = TextMask(e2e::kRowFont, text, width, height);
    std::vector<bool> ink;
    for (int x = 0; x < width; x++) {
      bool any = false;
      for (int y = 0; y < height; y++) any = any || mask[(size_t)(y * width + x)];
      ink.push_back(any);
    }
    return Trimmed(ink);
  }
  /* The interview's times as the in-tray shows them: the demo node seeds it
  ** on day 10 (day 1 the Monday of the seeding week in London) from 14:30
  ** to 15:15 UTC, shown in London's time. */
  static std::string InterviewTimes()
  {
    const long days = e2e::LondonDate(time(nullptr));
    const time_t start = (time_t)(days - (days + 3) % 7 + 9) * 86400 + (14 * 60 + 30) * 60;
    setenv("TZ", "Europe/London", 1);
    tzset();
    auto clock = [](time_t t) {
      struct tm local;
      localtime_r(&t, &local);
      char text[16];
      snprintf(text, sizeof text, "%d:%02d %s", local.tm_hour % 12 ? local.tm_hour % 12 : 12, local.tm_min,
               local.tm_hour < 12 ? "am" : "pm");
      return std::string(text);
    };
    return clock(start) + "-" + clock(start + 45 * 60);
  }
  static std::vector<bool> Trimmed(std::vector<bool> ink)
  {
    while (!ink.empty() && !ink.back()) ink.pop_back();
    size_t first = 0;
    while (first < ink.size() && !ink[first]) first++;
    return std::vector<bool>(ink.begin() + (long)first, ink.end());
  }
};

TEST_F(IntrayColumns, TimesShowWholeAndColumnsFillTheTree)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window intray = OpenInTray();
  ASSERT_NE(intray, 0u) << "no in-tray";
  const e2e::Geometry tree = WaitMapped(intray, "IntrayTree");
  ASSERT_TRUE(tree.mapped);
  const std::string interview = InterviewTimes();
  const std::vector<bool> times = InkOfText(interview.c_str());
  ASSERT_FALSE(times.empty()) << "no font " << e2e::kRowFont;

  // the rows with a text right of the tree's middle: the entries' dates
  XImage *image = nullptr;
  struct Band {
    int top, bottom;
  };
  std::vector<Band> bands;
  unsigned long white = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    if (image) XDestroyImage(image);
    bands.clear();
    image = XGetImage(dpy, DefaultRootWindow(dpy), tree.x, tree.y, (unsigned)tree.width, (unsigned)tree.height, AllPlanes,
                      ZPixmap);
    if (!image) return false;
    white = XGetPixel(image, tree.width / 2, tree.height - 6);
    // inside the tree's frame
    for (int y = 4; y < tree.height - 4; y++) {
      bool ink = false;
      for (int x = tree.width * 3 / 5; x < tree.width - 4 && !ink; x++) ink = XGetPixel(image, x, y) != white;
      if (!ink) continue;
      if (!bands.empty() && bands.back().bottom == y - 1)
        bands.back().bottom = y;
      else
        bands.push_back({y, y});
    }
    return bands.size() >= 3;
  }, 30)) << "no dates in the in-tray";
  Shot(dpy, "tour_intray_columns");
  // some row's date ends in the meeting's times, whole
  bool whole = false;
  for (const Band &b : bands) {
    std::vector<bool> ink;
    for (int x = tree.width / 2; x < tree.width - 4; x++) {
      bool any = false;
      for (int y = b.top; y <= b.bottom; y++) any = any || XGetPixel(image, x, y) != white;
      ink.push_back(any);
    }
    while (!ink.empty() && !ink.back()) ink.pop_back();
    whole = whole || (ink.size() >= times.size() && std::equal(times.begin(), times.end(), ink.end() - (long)times.size()));
  }
  XDestroyImage(image);
  EXPECT_TRUE(whole) << "no row's date ends in \"" << interview << "\" whole at the in-tray's first width " << tree.width;

  // a selected row is coloured over its columns: their widths' sum
  const Band row = bands.front();
  ClickAt(tree.x + tree.width / 2, tree.y + (row.top + row.bottom) / 2);
  int sum = 0;
  const bool selected = hvtest::WaitFor([&] {
    XImage *line = XGetImage(dpy, DefaultRootWindow(dpy), tree.x, tree.y + row.top, (unsigned)tree.width, 1, AllPlanes,
                             ZPixmap);
    if (!line) return false;
    std::map<unsigned long, int> count;
    for (int x = 0; x < tree.width; x++) count[XGetPixel(line, x, 0)]++;
    unsigned long mode = white;
    for (const auto &c : count)
      if (c.second > count[mode]) mode = c.first;
    int left = -1, right = -1;
    for (int x = 0; x < tree.width; x++)
      if (XGetPixel(line, x, 0) == mode) right = x, left = left < 0 ? x : left;
    XDestroyImage(line);
    sum = right - left + 1;
    return mode != white;
  }, 20);
  ASSERT_TRUE(selected) << "the row did not show selected";
  hvtest::WaitUntilSettled(dpy, intray);
  Shot(dpy, "tour_intray_selected");
  const e2e::Geometry bar = editres->GeometryOf(Find(intray, "vsb", "IntrayTree"));
  const int expected = tree.width - (bar.mapped ? bar.width + 2 : 2);
  EXPECT_EQ(sum, expected) << "the columns' widths do not add up to the tree's width less the scroll bar";
  EXPECT_FALSE(editres->GeometryOf(Find(intray, "hsb", "IntrayTree")).mapped) << "the columns need the horizontal scroll bar";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
