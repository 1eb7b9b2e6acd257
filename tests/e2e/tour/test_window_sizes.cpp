/* A new user's first hour, without a window manager: the Repeating Event
** dialog opens over the event window that asked for it, its frequency
** panel no wider than what it holds; the agenda window made small keeps a
** size at which its navigation date reads whole, and made large again it
** shows its day view's notes strip as before. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <X11/Xutil.h>

#include <cstdlib>

namespace {

using e2e::Geometry;
using e2e::Shot;

class WindowSizes : public e2e::FirstHourFixture {
protected:
  XWindowAttributes Attributes(Window w)
  {
    XWindowAttributes at = {};
    XGetWindowAttributes(dpy, w, &at);
    return at;
  }
  /* The window asked for that size, settled. */
  void Resize(Window w, int width, int height)
  {
    XResizeWindow(dpy, w, (unsigned)width, (unsigned)height);
    XSync(dpy, False);
    hvtest::WaitUntilSettled(dpy, w);
  }
  /* Made 200x150 and 420x320, the agenda window keeps its minimum, its
  ** navigation date whole and rows of its day view. */
  void ExpectReadableWhenSmall();
  /* The columns from the left edge of the widget to the right end of its
  ** dark text, 0 when none. */
  int TextExtent(const Geometry &g)
  {
    const std::vector<unsigned long> p = Pixels(g);
    int right = 0;
    for (int y = 0; y < g.height; y++)
      for (int x = 0; x < g.width; x++) {
        const unsigned long c = p[(size_t)(y * g.width + x)];
        if (((c >> 16) & 0xff) < 0x60 && ((c >> 8) & 0xff) < 0x60 && (c & 0xff) < 0x60) right = std::max(right, x + 1);
      }
    return right;
  }
};

TEST_F(WindowSizes, TheRepeatingEventDialogOpensOverItsEventWindow)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window: " << hvtest::TopLevelTitles(dpy);
  // the event window away from the screen's corner, as a user leaves it
  XMoveWindow(dpy, event, 300, 120);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, event);
  ASSERT_TRUE(ClickWidget(event, "btn_repeating", "CEventWindow")) << "no Repeating... button";
  Window dialog = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (dialog = hvtest::FindTopLevel(dpy, "Repeating Event")) != 0; }, 30))
      << "no Repeating Event dialog: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, dialog);
  Shot(dpy, "tour_repeating_event_dialog");
  const XWindowAttributes parent = Attributes(event), at = Attributes(dialog);
  int px = 0, py = 0, dx = 0, dy = 0;
  Window under = 0;
  XTranslateCoordinates(dpy, event, DefaultRootWindow(dpy), 0, 0, &px, &py, &under);
  XTranslateCoordinates(dpy, dialog, DefaultRootWindow(dpy), 0, 0, &dx, &dy, &under);
  const int cx = dx + at.width / 2, cy = dy + at.height / 2;
  // centred over it, as Motif places a dialog over its parent
  EXPECT_TRUE(std::abs(cx - (px + parent.width / 2)) <= parent.width / 4 &&
              std::abs(cy - (py + parent.height / 2)) <= parent.height / 4)
      << "the dialog opened at " << dx << "," << dy << " " << at.width << "x" << at.height << ", its event window at "
      << px << "," << py << " " << parent.width << "x" << parent.height;
  // the frequency panel holds the form shown and its choice, no more
  const Geometry panel = WaitMapped(dialog, "frame", "CRepeatingDateDialog");
  const Geometry choice = WaitMapped(dialog, "freqlblForm", "CRepeatingDateDialog");
  const Geometry daily = WaitMapped(dialog, "cFreqDaily", "CRepeatingDateDialog");
  ASSERT_TRUE(panel.mapped && choice.mapped && daily.mapped) << "no frequency panel";
  EXPECT_LE(panel.width, std::max(daily.width, choice.width) + 40)
      << "the frequency panel is " << panel.width << " wide for controls of " << daily.width;
  EXPECT_LE(panel.height, choice.height + daily.height + 40)
      << "the frequency panel is " << panel.height << " high for controls of " << daily.height;
  ASSERT_TRUE(ClickWidget(dialog, "btn_cancel", "CRepeatingDateDialog"));
  ASSERT_TRUE(Gone(dialog, "btn_cancel", "CRepeatingDateDialog")) << "the dialog stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(WindowSizes, TheAgendaWindowMadeSmallKeepsItsPartsReadable)
{
  SignIn();
  if (HasFatalFailure()) return;
  ExpectReadableWhenSmall();
}

/* The same under twm, which reads the window's minimum from its hints. */
class WindowSizesUnderTwm : public e2e::UnderTwm<WindowSizes> {};

TEST_F(WindowSizesUnderTwm, TheAgendaWindowMadeSmallKeepsItsPartsReadable)
{
  SignIn();
  if (HasFatalFailure()) return;
  ExpectReadableWhenSmall();
  EXPECT_TRUE(twm->Running()) << "twm ended";
}

void WindowSizes::ExpectReadableWhenSmall()
{
  const Geometry caption = WaitMapped(main, "agendaTextCaption");
  ASSERT_TRUE(caption.mapped) << "no navigation date";
  const int text = TextExtent(caption);
  ASSERT_GT(text, 40) << "the navigation date shows no text";
  const XWindowAttributes full = Attributes(main);
  XSizeHints hints = {};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(dpy, main, &hints, &supplied));
  EXPECT_TRUE(hints.flags & PMinSize) << "the agenda window gives the window manager no minimum size";
  struct Case {
    const char *name;
    int width, height;
  } cases[] = {{"200x150", 200, 150}, {"420x320", 420, 320}};
  for (const Case &c : cases) {
    Resize(main, c.width, c.height);
    const XWindowAttributes small = Attributes(main);
    Shot(dpy, (std::string("tour_agenda_small_") + c.name).c_str());
    EXPECT_GE(small.width, hints.min_width) << c.name;
    EXPECT_GE(small.height, hints.min_height) << c.name;
    const Geometry now = WaitMapped(main, "agendaTextCaption");
    EXPECT_GE(now.width, text) << c.name << ": the navigation date is cut";
    const Geometry grid = editres->GeometryOf(Find(main, "drawing_a", "CDayView"));
    EXPECT_TRUE(grid.mapped && grid.height >= 60) << c.name << ": the day view's grid is " << grid.height << " high";
    Resize(main, full.width, full.height);
  }
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(WindowSizes, TheNotesStripComesBackWhenTheAgendaWindowGrowsAgain)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Geometry notes = WaitMapped(main, "CNoteView", "CDayFrame");
  ASSERT_TRUE(notes.mapped) << "no notes strip";
  const XWindowAttributes full = Attributes(main);
  for (int step = 1; step <= 6; step++) Resize(main, full.width - 100 * step, full.height - 80 * step);
  Resize(main, 200, 150);
  Resize(main, full.width, full.height);
  Geometry back;
  EXPECT_TRUE(hvtest::WaitFor([&] {
    back = editres->GeometryOf(Find(main, "CNoteView", "CDayFrame"));
    return back.mapped && back.height >= notes.height - 2;
  }, 10)) << "the notes strip is " << back.height << " high, " << notes.height << " before";
  Shot(dpy, "tour_agenda_grown_again");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
