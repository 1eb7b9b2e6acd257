/* A new user's first hour without a window manager: a second window of a
** kind opens beside the first, not over it, and within the screen: the
** event window of a new meeting beside that of an entry of the in-tray. */
#include "e2e/tour/first_hour_fixture.h"

#include <vector>

namespace {

using e2e::Shot;

class WindowPlaces : public e2e::FirstHourFixture {
protected:
  /* The root's shown children of that title, bottom to top. */
  std::vector<Window> Shown(const char *title)
  {
    Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
    unsigned count = 0;
    std::vector<Window> found;
    if (!XQueryTree(dpy, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; i++) {
      XWindowAttributes at;
      if (e2e::Title(dpy, children[i]) == title && XGetWindowAttributes(dpy, children[i], &at) && at.map_state == IsViewable)
        found.push_back(children[i]);
    }
    if (children) XFree(children);
    return found;
  }
  XWindowAttributes Place(Window w)
  {
    XWindowAttributes at = {};
    XGetWindowAttributes(dpy, w, &at);
    return at;
  }
};

TEST_F(WindowPlaces, ANewMeetingOpensBesideAnOpenEntry)
{
  SignIn();
  if (HasFatalFailure()) return;
  // an entry of the in-tray opened by a double click on its row
  ASSERT_TRUE(FromMenu(main, "File", "", "cmd_openInTray"));
  Window intray = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (w != main && !Find(w, "CIntrayWindow").path.empty()) intray = w;
    return intray != 0;
  }, 30)) << "no in-tray";
  XRaiseWindow(dpy, intray);
  hvtest::WaitUntilSettled(dpy, intray);
  const e2e::Geometry tree = WaitMapped(intray, "IntrayTree");
  ASSERT_TRUE(tree.mapped);
  int rowY = -1;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), tree.x, tree.y, (unsigned)tree.width, (unsigned)tree.height,
                              AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long white = XGetPixel(image, tree.width / 2, tree.height - 6);
    // the first row with a date right of the tree's middle
    for (int y = 4; y < tree.height - 4 && rowY < 0; y++)
      for (int x = tree.width * 3 / 5; x < tree.width - 4 && rowY < 0; x++)
        if (XGetPixel(image, x, y) != white) rowY = y + 4;
    XDestroyImage(image);
    return rowY >= 0;
  }, 30)) << "no entry in the in-tray";
  ClickAt(tree.x + tree.width / 2, tree.y + rowY);
  ClickAt(tree.x + tree.width / 2, tree.y + rowY);
  Window entry = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (w != main && w != intray && !Find(w, "CEventWindow").path.empty()) entry = w;
    return entry != 0;
  }, 30)) << "no event window of the entry: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, entry);

  // the agenda window raised over both, its New Meeting
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);
  ASSERT_TRUE(ClickWidget(main, "NewEvent", "MainToolbar"));
  Window meeting = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : Shown("New Meeting"))
      if (w != entry) meeting = w;
    return meeting != 0;
  }, 30)) << "no event window of a new meeting: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, meeting);
  Shot(dpy, "tour_two_event_windows");
  const XWindowAttributes a = Place(entry), b = Place(meeting);
  const int screenWidth = DisplayWidth(dpy, DefaultScreen(dpy)), screenHeight = DisplayHeight(dpy, DefaultScreen(dpy));
  EXPECT_FALSE(a.x == b.x && a.y == b.y) << "both event windows opened at " << a.x << "," << a.y;
  EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= screenWidth && b.y + b.height <= screenHeight)
      << "the new meeting's window at " << b.x << "," << b.y << " " << b.width << "x" << b.height
      << " leaves the screen";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
