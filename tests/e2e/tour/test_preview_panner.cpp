/* A new user's first hour: File > Print, Weekly, Preview. Zoomed in three
** times the sheet is larger than the port: the panner beside Close shows
** which part of it is visible and moves it, and the port has scroll bars
** that move it too; at the fit the bold hour labels of the time column
** stand clear of the quarter-hour labels below them. */
#include "e2e/tour/first_hour_fixture.h"

#include <algorithm>

namespace {

using e2e::Geometry;
using e2e::Shot;

class PreviewPanner : public e2e::FirstHourFixture {
protected:
  PreviewPanner() { screen = "1280x1024x24"; }   // make run's
  /* File > Print..., Weekly ticked, Preview: true once the preview's
  ** picture shows, settled. */
  bool WeeklyPreview()
  {
    if (!FromMenu(main, "File", "", "cmd_print")) return false;
    const Geometry weekly = WaitMapped(main, "tbWeekly1", "CAgendaPrint");
    if (!weekly.mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(weekly.x + 10, weekly.y + weekly.height / 2);
    hvtest::WaitUntilSettled(dpy, main);
    if (!ClickWidget(main, "btn_preview", "CAgendaPrint")) return false;
    if (!WaitMapped(main, "drawPreview", "CPrintPreview").mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    return true;
  }
  Geometry Picture() { return editres->GeometryOf(Find(main, "drawPreview", "CPrintPreview")); }
  /* The dark pixels of a part of the screen. */
  int Dark(const Geometry &g)
  {
    int dark = 0;
    for (unsigned long c : Pixels(g))
      dark += ((c >> 16) & 0xff) < 0x60 && ((c >> 8) & 0xff) < 0x60 && (c & 0xff) < 0x60;
    return dark;
  }
  /* Zoom In pressed, and the picture grown (the port is wider than high:
  ** first in height only). */
  bool ZoomIn()
  {
    const Geometry before = Picture();
    if (!ClickWidget(main, "butZoomIn", "CPrintPreview")) return false;
    const bool grown = hvtest::WaitFor([&] {
      const Geometry now = Picture();
      return now.width > before.width || now.height > before.height;
    }, 20);
    hvtest::WaitUntilSettled(dpy, main);
    return grown;
  }
  /* The slider: the box of the panner's black pixels (its edge) inside
  ** the panner's frame; width 0 when none shows. */
  Geometry Slider(const Geometry &panner)
  {
    Geometry inner = panner;
    inner.x += 2, inner.y += 2, inner.width -= 4, inner.height -= 4;
    const std::vector<unsigned long> p = Pixels(inner);
    int left = inner.width, right = -1, top = inner.height, bottom = -1;
    for (int y = 0; y < inner.height; y++)
      for (int x = 0; x < inner.width; x++) {
        const unsigned long c = p[(size_t)(y * inner.width + x)];
        if (((c >> 16) & 0xff) < 0x30 && ((c >> 8) & 0xff) < 0x30 && (c & 0xff) < 0x30)
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    Geometry g;
    if (right < 0) return g;
    g.x = left, g.y = top, g.width = right - left + 1, g.height = bottom - top + 1;
    return g;
  }
  /* The time column's labels at the fit: the bands of ink rows left of
  ** the grid (the second long upright line of the picture, after the
  ** sheet's edge), over the grid's height. */
  std::vector<std::pair<int, int>> LabelBands(const Geometry &picture)
  {
    const std::vector<unsigned long> p = Pixels(picture);
    auto dark = [&](int x, int y) {
      const unsigned long c = p[(size_t)(y * picture.width + x)];
      return ((c >> 16) & 0xff) < 0x80 && ((c >> 8) & 0xff) < 0x80 && (c & 0xff) < 0x80;
    };
    std::vector<std::pair<int, int>> bands;
    int lines = 0, gridX = -1, top = 0, bottom = 0, last = -2;
    for (int x = 0; x < picture.width && gridX < 0; x++) {
      int run = 0, start = 0;
      bool line = false;
      for (int y = 0; y < picture.height && !line; y++) {
        run = dark(x, y) ? run + 1 : 0;
        if (run == 1) start = y;
        line = run >= picture.height / 2;
      }
      if (line && x != last + 1 && ++lines == 2) gridX = x, top = start;
      if (line) last = x;   // a line's columns side by side count once
    }
    if (gridX < 0) return bands;
    for (bottom = top; bottom + 1 < picture.height && dark(gridX, bottom + 1);) bottom++;
    bool in = false;
    for (int y = top + 2; y < bottom; y++) {
      bool ink = false;
      for (int x = std::max(0, gridX - 45); x < gridX - 1 && !ink; x++) ink = dark(x, y);
      if (ink && !in) bands.push_back({y, y});
      if (ink) bands.back().second = y;
      in = ink;
    }
    return bands;
  }
};

/* The fit of make run's screen, hours on the 24-hour clock. */
class PreviewLabels : public PreviewPanner {};

TEST_F(PreviewLabels, AtTheFitTheHourLabelsStandClearOfTheQuarterLabels)
{
  SignIn();
  if (HasFatalFailure()) return;
  // the 24-hour clock prints its hours in the larger bold size
  ASSERT_TRUE(TwentyFourHourClock()) << "no 24-hour clock from General Preferences";
  ASSERT_TRUE(WeeklyPreview()) << "no weekly preview: " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "tour_preview_fit");
  // the layout's 08:00 to 17:00: at least a label an hour, each a band of
  // its own (two run together make a band of twice the height)
  std::vector<std::pair<int, int>> bands;
  hvtest::WaitFor([&] { return (bands = LabelBands(Picture())).size() >= 9; }, 10);
  ASSERT_GE(bands.size(), 9u) << "no time labels";
  std::vector<int> heights;
  for (const auto &b : bands) heights.push_back(b.second - b.first + 1);
  std::vector<int> sorted = heights;
  std::sort(sorted.begin(), sorted.end());
  const int usual = sorted[sorted.size() / 2];
  for (size_t i = 0; i < bands.size(); i++)
    EXPECT_LE(heights[i], usual * 3 / 2 + 1) << "label " << i << " at " << bands[i].first << " runs into the next one ("
                                             << heights[i] << " rows of ink, " << usual << " for one label)";
  ASSERT_TRUE(ClickWidget(main, "butClose", "CPrintPreview"));
  ASSERT_TRUE(Gone(main, "butClose", "CPrintPreview")) << "the preview stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(PreviewPanner, ZoomedInThePannerShowsTheVisiblePartAndMovesIt)
{
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WeeklyPreview()) << "no weekly preview: " << hvtest::TopLevelTitles(dpy);
  const Geometry port = WaitMapped(main, "porthole", "CPrintPreview");
  for (int i = 0; i < 3; i++) ASSERT_TRUE(ZoomIn()) << "Zoom In " << i + 1 << " did not grow the sheet";
  const Geometry panner = WaitMapped(main, "panPreview", "CPrintPreview");
  ASSERT_TRUE(panner.mapped) << "no panner";
  Shot(dpy, "tour_preview_zoomed_in");
  const Geometry sheet = Picture();
  EXPECT_GE(panner.width, 40) << "the panner is " << panner.width << "x" << panner.height;
  EXPECT_GE(panner.height, 24) << "the panner is " << panner.width << "x" << panner.height;
  ASSERT_GT(sheet.width, port.width) << "the sheet fits the port";
  // the slider: the visible part, smaller than the sheet, at its left
  const int inner = panner.width - 4;
  Geometry slider;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (slider = Slider(panner)).width > 0; }, 10)) << "the panner shows no slider";
  EXPECT_LT(slider.width, inner * 9 / 10) << "the slider covers the panner's width";
  EXPECT_LT(slider.height, (panner.height - 4) * 9 / 10) << "the slider covers the panner's height";
  EXPECT_LE(slider.x, 1) << "the slider does not start at the sheet's left";
  int white = 0;
  for (unsigned long c : Pixels(panner)) white += c == 0xffffff;
  EXPECT_GE(white, panner.width * panner.height / 4) << "the panner shows no sheet round its slider";

  // the slider dragged to the right shows the sheet's right part
  const int grabX = panner.x + 2 + slider.x + slider.width / 2, grabY = panner.y + 2 + slider.y + slider.height / 2;
  XTestFakeMotionEvent(dpy, -1, grabX, grabY, 0);
  XTestFakeButtonEvent(dpy, 1, True, 0);
  XSync(dpy, False);
  for (int dx = 4; dx <= panner.width; dx += 4) {
    XTestFakeMotionEvent(dpy, -1, grabX + dx, grabY, 0);
    XSync(dpy, False);
  }
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XSync(dpy, False);
  Geometry moved;
  EXPECT_TRUE(hvtest::WaitFor([&] {
    moved = Picture();
    return moved.x + moved.width <= port.x + port.width;
  }, 20)) << "the sheet's right edge stays at " << moved.x + moved.width << ", the port ends at " << port.x + port.width;
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "tour_preview_panned");
  Geometry after;
  EXPECT_TRUE(hvtest::WaitFor([&] { return (after = Slider(panner)).width > 0 && after.x + after.width >= inner - 1; }, 10))
      << "the slider did not follow to the right: " << after.x << "+" << after.width << " of " << inner;

  // the port's scroll bar moves the sheet back to the left, the slider too
  const Geometry bar = editres->GeometryOf(Find(main, "HorScrollBar", "CPrintPreview"));
  ASSERT_TRUE(bar.mapped) << "no horizontal scroll bar";
  ClickAt(bar.x + 30, bar.y + bar.height / 2);   // the trough left of the bar's slider
  EXPECT_TRUE(hvtest::WaitFor([&] { return Picture().x > moved.x; }, 20)) << "the scroll bar does not move the sheet";
  EXPECT_TRUE(hvtest::WaitFor([&] { return (after = Slider(panner)).width > 0 && after.x + after.width < inner - 1; }, 10))
      << "the panner did not follow the scroll bar";
  ASSERT_TRUE(ClickWidget(main, "butClose", "CPrintPreview"));
  ASSERT_TRUE(Gone(main, "butClose", "CPrintPreview")) << "the preview stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
