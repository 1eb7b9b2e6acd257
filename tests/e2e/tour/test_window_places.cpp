/* A new user's first hour, with and without a window manager: a second
** window of a kind opens beside the first, not over it, and within the
** screen: the event window of a new meeting beside that of an entry of the
** in-tray, under twm the second address book beside the first too; and
** every window opened where another is shown, whatever its kind. */
#include "e2e/tour/first_hour_fixture.h"

#include "e2e/tour/under_twm.h"

#include <vector>

namespace {

using e2e::Shot;

class WindowPlaces : public e2e::FirstHourFixture {
protected:
  /* The shown top-level windows of that title, bottom to top. */
  std::vector<Window> Shown(const char *title)
  {
    std::vector<Window> found;
    for (Window w : hvtest::TopLevels(dpy)) {
      XWindowAttributes at;
      if (e2e::Title(dpy, w) == title && XGetWindowAttributes(dpy, w, &at) && at.map_state == IsViewable)
        found.push_back(w);
    }
    return found;
  }
  Window Frame(Window w) { return e2e::FrameOf(dpy, w); }
  /* The place of the window's frame on the screen. */
  XWindowAttributes Place(Window w)
  {
    XWindowAttributes at = {};
    XGetWindowAttributes(dpy, Frame(w), &at);
    return at;
  }
  /* Raises the window, settled; true once its frame is over every other
  ** shown window's (a window manager raises it in its own time). */
  bool Raise(Window w)
  {
    XRaiseWindow(dpy, w);
    const Window frame = Frame(w);
    const bool up = hvtest::WaitFor([&] {
      Window root = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      bool over = false;
      if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) return false;
      for (unsigned i = 0; i < count; i++) {
        XWindowAttributes at;
        if (children[i] == frame) over = true;
        else if (XGetWindowAttributes(dpy, children[i], &at) && at.map_state == IsViewable && !at.override_redirect)
          over = false;
      }
      if (children) XFree(children);
      return over;
    }, 20);
    hvtest::WaitUntilSettled(dpy, w);
    return up;
  }
  /* Both windows' places differ. */
  void ExpectApart(Window first, Window second, const char *what)
  {
    const XWindowAttributes a = Place(first), b = Place(second);
    EXPECT_FALSE(a.x == b.x && a.y == b.y) << "both " << what << " opened at " << a.x << "," << a.y;
  }
  /* No two of the windows at one place, each within the screen. */
  void ExpectAllApart(const std::vector<std::pair<Window, const char *>> &windows)
  {
    for (size_t i = 0; i < windows.size(); i++) {
      ExpectOnScreen(windows[i].first, windows[i].second);
      for (size_t j = i + 1; j < windows.size(); j++) {
        const XWindowAttributes a = Place(windows[i].first), b = Place(windows[j].first);
        EXPECT_FALSE(a.x == b.x && a.y == b.y)
            << windows[i].second << " and " << windows[j].second << " both opened at " << a.x << "," << a.y;
      }
    }
  }
  /* The agenda window, then the in-tray, an address book, the in-tray's
  ** first entry and New Mtg, each opened while the others are shown: no
  ** two at one place. */
  void EveryWindowApart(const char *shot)
  {
    const Window book = OpenBook(0, "Harvelin Company");
    ASSERT_NE(book, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
    Window intray = 0, entry = 0, meeting = 0;
    EntryAndNewMeeting(intray, entry, meeting);
    ASSERT_TRUE(entry && meeting);
    Shot(dpy, shot);
    ExpectAllApart({{main, "the agenda window"}, {intray, "the in-tray"}, {book, "the company book"},
                    {entry, "the entry's window"}, {meeting, "the new meeting's window"}});
  }
  /* The window lies within the screen. */
  void ExpectOnScreen(Window w, const char *what)
  {
    const XWindowAttributes at = Place(w);
    const int screenWidth = DisplayWidth(dpy, DefaultScreen(dpy)), screenHeight = DisplayHeight(dpy, DefaultScreen(dpy));
    const int width = at.width + 2 * at.border_width, height = at.height + 2 * at.border_width;
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + width <= screenWidth && at.y + height <= screenHeight)
        << what << " at " << at.x << "," << at.y << " " << width << "x" << height << " leaves the screen";
  }
  /* File > Open In-tray, a double click on its first entry's row: the
  ** entry's event window, settled (0 and a failure when it does not come);
  ** the in-tray's window in intray. */
  Window OpenInTrayEntry(Window &intray)
  {
    intray = 0;
    if (!FromMenu(main, "File", "", "cmd_openInTray")) return ADD_FAILURE() << "no Open In-tray", 0;
    if (!hvtest::WaitFor([&] {
          for (Window w : hvtest::MainWindows(dpy))
            if (e2e::HoldsWindow(*editres, w, "CIntrayWindow")) intray = w;
          return intray != 0;
        }, 30))
      return ADD_FAILURE() << "no in-tray", 0;
    if (!Raise(intray)) return ADD_FAILURE() << "the in-tray stayed under another window", 0;
    const e2e::Geometry tree = WaitMapped(intray, "IntrayTree");
    if (!tree.mapped) return ADD_FAILURE() << "no in-tray tree", 0;
    int rowY = -1;
    if (!hvtest::WaitFor([&] {
          XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), tree.x, tree.y, (unsigned)tree.width,
                                    (unsigned)tree.height, AllPlanes, ZPixmap);
          if (!image) return false;
          const unsigned long white = XGetPixel(image, tree.width / 2, tree.height - 6);
          // the first row with a date right of the tree's middle
          for (int y = 4; y < tree.height - 4 && rowY < 0; y++)
            for (int x = tree.width * 3 / 5; x < tree.width - 4 && rowY < 0; x++)
              if (XGetPixel(image, x, y) != white) rowY = y + 4;
          XDestroyImage(image);
          return rowY >= 0;
        }, 30))
      return ADD_FAILURE() << "no entry in the in-tray", 0;
    DoubleClickAt(tree.x + tree.width / 2, tree.y + rowY);
    Window entry = 0;
    if (!hvtest::WaitFor([&] {
          for (Window w : hvtest::MainWindows(dpy))
            if (e2e::HoldsWindow(*editres, w, "CEventWindow")) entry = w;
          return entry != 0;
        }, 30))
      return Shot(dpy, "tour_no_entry_window"),
             ADD_FAILURE() << "no event window of the entry: " << hvtest::TopLevelTitles(dpy), 0;
    hvtest::WaitUntilSettled(dpy, entry);
    return entry;
  }
  /* The event windows of an entry of the in-tray and of a new meeting
  ** opened after it (0 and a failure for each that does not come). */
  void EntryAndNewMeeting(Window &intray, Window &entry, Window &meeting)
  {
    entry = OpenInTrayEntry(intray);
    meeting = entry ? NewMeetingBeside(entry) : 0;
  }
  /* The agenda window raised, its New Meeting: the new meeting's event
  ** window, not the entry's, settled (0 and a failure when it does not
  ** come). */
  Window NewMeetingBeside(Window entry)
  {
    if (!Raise(main)) return ADD_FAILURE() << "the agenda window stayed under another window", 0;
    if (!ClickWidget(main, "NewEvent", "MainToolbar")) return ADD_FAILURE() << "no New Meeting", 0;
    Window meeting = 0;
    if (!hvtest::WaitFor([&] {
          for (Window w : Shown("New Meeting"))
            if (w != entry) meeting = w;
          return meeting != 0;
        }, 30))
      return ADD_FAILURE() << "no event window of a new meeting: " << hvtest::TopLevelTitles(dpy), 0;
    hvtest::WaitUntilSettled(dpy, meeting);
    return meeting;
  }
};

TEST_F(WindowPlaces, ANewMeetingOpensBesideAnOpenEntry)
{
  SignIn();
  if (HasFatalFailure()) return;
  Window intray = 0, entry = 0, meeting = 0;
  EntryAndNewMeeting(intray, entry, meeting);
  ASSERT_TRUE(entry && meeting);
  Shot(dpy, "tour_two_event_windows");
  ExpectApart(entry, meeting, "event windows");
  ExpectOnScreen(meeting, "the new meeting's window");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(WindowPlaces, WindowsOfEveryKindOpenApart)
{
  SignIn();
  if (HasFatalFailure()) return;
  EveryWindowApart("tour_every_window_apart");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

/* The same under twm, which frames each window and places those without a
** place of their own. */
class WindowPlacesUnderTwm : public WindowPlaces {
protected:
  std::unique_ptr<PrivateTwm> twm;

  void SetUp() override
  {
    WindowPlaces::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    twm.reset(new PrivateTwm(dpy, display, dir.path));
    ASSERT_TRUE(twm->Ready()) << "twm did not start: " << e2e::SeedText(dir.path + "/twm.log");
  }
};

TEST_F(WindowPlacesUnderTwm, WindowsOfAKindOpenApartWithinTheScreen)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window company = OpenBook(0, "Harvelin Company");
  ASSERT_NE(company, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  const Window contacts = OpenBook(1, "Demo's contacts");
  ASSERT_NE(contacts, 0u) << "no contacts book: " << hvtest::TopLevelTitles(dpy);
  Window intray = 0, entry = 0, meeting = 0;
  EntryAndNewMeeting(intray, entry, meeting);
  ASSERT_TRUE(entry && meeting);
  Shot(dpy, "tour_windows_under_twm");
  ExpectApart(company, contacts, "address books");
  ExpectApart(entry, meeting, "event windows");
  const std::pair<Window, const char *> windows[] = {{main, "the agenda window"}, {company, "the company book"},
                                                     {contacts, "the contacts book"}, {intray, "the in-tray"},
                                                     {entry, "the entry's window"}, {meeting, "the new meeting's window"}};
  for (const auto &w : windows) ExpectOnScreen(w.first, w.second);
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(WindowPlacesUnderTwm, WindowsOfEveryKindOpenApart)
{
  SignIn();
  if (HasFatalFailure()) return;
  EveryWindowApart("tour_every_window_apart_under_twm");
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
