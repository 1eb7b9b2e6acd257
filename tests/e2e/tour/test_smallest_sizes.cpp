/* A new user's first hour under twm: the agenda window shrunk to its
** smallest shows its tool bars and navigation date whole, and enlarged to
** the whole screen it shows its day's task pane as wide as before, again
** and again, or as wide as its sash was dragged to; the in-tray, task and address-book windows shrunk to their
** smallest keep their menu bar, tool bar, work area and status bar apart. */
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/tour/under_twm.h"

#include <X11/Xutil.h>

#include <string>
#include <vector>

namespace {

using e2e::Geometry;
using e2e::RemoteWidget;
using e2e::Shot;

class SmallestSizes : public e2e::UnderTwm<e2e::FirstHourFixture> {
protected:
  /* The window's place on the screen. */
  Geometry Place(Window w)
  {
    Geometry g;
    XWindowAttributes at = {};
    Window under = 0;
    if (!XGetWindowAttributes(dpy, w, &at)) return g;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &g.x, &g.y, &under);
    g.width = at.width, g.height = at.height;
    g.ok = true, g.mapped = at.map_state == IsViewable;
    return g;
  }
  /* The window asked for that size, settled, as twm's resize leaves it. */
  void Resize(Window w, int width, int height)
  {
    XResizeWindow(dpy, w, (unsigned)width, (unsigned)height);
    XSync(dpy, False);
    hvtest::WaitUntilSettled(dpy, w);
  }
  /* The window shrunk to its smallest: asked for far less. */
  void ToSmallest(Window w) { Resize(w, 100, 60); }
  /* The window as large as the screen takes it in its frame, at the
  ** screen's corner. */
  void ToWholeScreen(Window w)
  {
    const Geometry inner = Place(w);
    XWindowAttributes frame = {};
    XGetWindowAttributes(dpy, e2e::FrameOf(dpy, w), &frame);
    XMoveWindow(dpy, e2e::FrameOf(dpy, w), 0, 0);
    Resize(w, DisplayWidth(dpy, DefaultScreen(dpy)) - (frame.width + 2 * frame.border_width - inner.width),
           DisplayHeight(dpy, DefaultScreen(dpy)) - (frame.height + 2 * frame.border_width - inner.height));
  }
  /* The shown widgets of the shell's own window whose full names end in
  ** the part's name and a child's. */
  std::vector<std::pair<std::string, Geometry>> ShownChildren(Window shell, const std::string &part)
  {
    std::vector<std::pair<std::string, Geometry>> out;
    const std::vector<RemoteWidget> tree = editres->Tree(shell);
    std::vector<unsigned long> own;
    for (const RemoteWidget &w : tree)
      if (w.window == shell) own = w.path;
    for (const RemoteWidget &w : tree) {
      const std::string tail = "." + part + "." + w.name;
      if (!own.empty() && w.path.size() > own.size() && std::equal(own.begin(), own.end(), w.path.begin()) &&
          w.fullName.size() > tail.size() &&
          w.fullName.compare(w.fullName.size() - tail.size(), tail.size(), tail) == 0) {
        const Geometry g = editres->GeometryOf(w);
        if (g.mapped && g.width > 0) out.emplace_back(w.name, g);
      }
    }
    return out;
  }
  static bool Inside(const Geometry &inner, const Geometry &outer)
  {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  }
  /* The first lies wholly above the second. */
  static bool LiesAbove(const Geometry &upper, const Geometry &lower) { return upper.y + upper.height <= lower.y; }
  /* The columns from the widget's left edge to the right end of its dark
  ** text, 0 when none. */
  int TextExtent(const Geometry &g)
  {
    const std::vector<unsigned long> p = Pixels(g);
    int right = 0;
    for (int y = 0; y < g.height; y++)
      for (int x = 0; x < g.width; x++)
        if (e2e::Dark(p[(size_t)(y * g.width + x)])) right = std::max(right, x + 1);
    return right;
  }
  static std::string Text(const Geometry &g)
  {
    return std::to_string(g.x) + "," + std::to_string(g.y) + " " + std::to_string(g.width) + "x" +
           std::to_string(g.height);
  }
  /* Each shown button of the tool bar lies whole within it and the window. */
  void ExpectButtonsWhole(Window shell, const char *bar, const char *when)
  {
    const Geometry window = Place(shell), toolbar = editres->GeometryOf(Find(shell, bar));
    ASSERT_TRUE(toolbar.mapped) << when << ": no " << bar;
    const auto buttons = ShownChildren(shell, bar);
    EXPECT_GE(buttons.size(), 3u) << when << ": " << bar << " shows " << buttons.size() << " buttons";
    for (const auto &b : buttons) {
      EXPECT_TRUE(Inside(b.second, toolbar) && Inside(b.second, window))
          << when << ": " << bar << "'s " << b.first << " at " << Text(b.second) << ", the bar at " << Text(toolbar)
          << ", the window at " << Text(window);
    }
  }
  /* The window's menu bar, tool box, work area and status bar within it,
  ** one below the other. */
  void ExpectPartsApart(Window shell, const char *work, const char *what)
  {
    const Geometry window = Place(shell);
    const Geometry menu = WaitMapped(shell, "menuBar"), tools = WaitMapped(shell, "toolBox");
    const Geometry area = WaitMapped(shell, work), status = WaitMapped(shell, "StatusBarForm");
    ASSERT_TRUE(menu.mapped && tools.mapped && area.mapped && status.mapped) << what << ": shown: menu bar " << menu.mapped << ", tool box " << tools.mapped << ", " << work << " "
        << area.mapped << ", status bar " << status.mapped;
    const std::pair<const char *, Geometry> parts[] = {
        {"menu bar", menu}, {"tool box", tools}, {work, area}, {"status bar", status}};
    for (size_t i = 0; i < 4; i++) {
      EXPECT_TRUE(Inside(parts[i].second, window))
          << what << ": the " << parts[i].first << " at " << Text(parts[i].second) << ", the window at "
          << Text(window);
      if (i > 0) {
        EXPECT_TRUE(LiesAbove(parts[i - 1].second, parts[i].second))
            << what << ": the " << parts[i - 1].first << " at " << Text(parts[i - 1].second) << " over the "
            << parts[i].first << " at " << Text(parts[i].second);
      }
    }
    EXPECT_GE(area.height, 20) << what << ": the " << work << " is " << area.height << " high";
  }
};

TEST_F(SmallestSizes, TheAgendaWindowShrunkAndEnlargedShowsItsBarsWholeAndItsTaskPaneAgain)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Geometry tasks = WaitMapped(main, "taskForm", "CDayFrame");
  ASSERT_TRUE(tasks.mapped) << "no task pane";
  const Geometry caption = WaitMapped(main, "agendaTextCaption");
  ASSERT_TRUE(caption.mapped) << "no navigation date";
  const int text = TextExtent(caption);
  ASSERT_GT(text, 40) << "the navigation date shows no text";
  for (int round = 1; round <= 2; round++) {
    const std::string when = "round " + std::to_string(round);
    ToSmallest(main);
    if (round == 1) Shot(dpy, "tour_agenda_smallest");
    const Geometry small = Place(main);
    ExpectButtonsWhole(main, "MainToolbar", (when + ", smallest").c_str());
    ExpectButtonsWhole(main, "AgendaToolbar", (when + ", smallest").c_str());
    const Geometry date = editres->GeometryOf(Find(main, "agendaTextCaption"));
    EXPECT_TRUE(date.mapped && date.width >= text && Inside(date, small))
        << when << ": the navigation date at " << Text(date) << " in the window at " << Text(small) << ", its text "
        << text << " wide";
    const Geometry grid = editres->GeometryOf(Find(main, "drawing_a", "CDayView"));
    EXPECT_TRUE(grid.mapped && grid.width >= 200 && Inside(grid, small))
        << when << ": the time grid at " << Text(grid) << " in the window at " << Text(small);
    ToWholeScreen(main);
    if (round == 1) Shot(dpy, "tour_agenda_enlarged");
    const Geometry whole = Place(main);
    Geometry back;
    EXPECT_TRUE(hvtest::WaitFor([&] {
      back = editres->GeometryOf(Find(main, "taskForm", "CDayFrame"));
      return back.mapped && std::abs(back.width - tasks.width) <= 2;
    }, 10)) << when << ": the task pane at " << Text(back) << ", " << tasks.width << " wide before, the window "
            << Text(whole);
    EXPECT_TRUE(Inside(back, whole) && back.x + back.width >= whole.x + whole.width - 10)
        << when << ": the task pane at " << Text(back) << " is not at the window's right, " << Text(whole);
    const Geometry wide = editres->GeometryOf(Find(main, "drawing_a", "CDayView"));
    EXPECT_GE(wide.width, whole.width - tasks.width - 200) << when << ": the grid is " << wide.width << " wide";
  }
  // the pane's sash dragged 150 pixels left: that width kept through both sizes
  Geometry sash;
  for (const auto &c : ShownChildren(main, "split_horizontal"))
    if (c.first == "sash") sash = c.second;
  ASSERT_TRUE(sash.mapped) << "no sash beside the task pane";
  const int sashX = sash.x + sash.width / 2, sashY = sash.y + sash.height / 2;
  XTestFakeMotionEvent(dpy, -1, sashX, sashY, 0);
  XTestFakeButtonEvent(dpy, 1, True, 0);
  for (int step = 1; step <= 15; step++) XTestFakeMotionEvent(dpy, -1, sashX - 10 * step, sashY, 0);
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, main);
  const Geometry dragged = editres->GeometryOf(Find(main, "taskForm", "CDayFrame"));
  ASSERT_GE(dragged.width, tasks.width + 100) << "the sash's drag left the task pane " << dragged.width << " wide";
  ToSmallest(main);
  ToWholeScreen(main);
  Geometry kept;
  EXPECT_TRUE(hvtest::WaitFor([&] {
    kept = editres->GeometryOf(Find(main, "taskForm", "CDayFrame"));
    return kept.mapped && std::abs(kept.width - dragged.width) <= 2;
  }, 10)) << "the task pane dragged to " << dragged.width << " wide is " << kept.width << " wide again";
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(SmallestSizes, TheInTrayTaskAndBookWindowsShrunkKeepTheirPartsApart)
{
  SignIn();
  if (HasFatalFailure()) return;
  const Window intray = OpenInTray();
  ASSERT_NE(intray, 0u) << "no in-tray: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(WaitMapped(intray, "IntrayTree").mapped) << "no in-tray tree";
  ASSERT_TRUE(FromMenu(main, "File", "Open Tasks", "cmd_openTasks")) << "no Open Tasks";
  ASSERT_TRUE(TypeName(main, "COpenAgenda", "demo")) << "no Open Tasks dialog";
  Window tasks = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (tasks = hvtest::FindTopLevel(dpy, "Tasks for User, Demo - GMT0BST")) != 0; }, 30))
      << "no task window: " << hvtest::TopLevelTitles(dpy);
  const Window book = OpenBook(0, "Harvelin Company");
  ASSERT_NE(book, 0u) << "no company book: " << hvtest::TopLevelTitles(dpy);
  struct Case {
    Window window;
    const char *work, *what, *shot;
  } cases[] = {{intray, "IntrayTree", "the in-tray", "tour_intray_smallest"},
               {tasks, "TaskTree", "the task window", "tour_tasks_smallest"},
               {book, "AddBookTree", "the company book", "tour_book_smallest"}};
  for (const Case &c : cases) {
    XRaiseWindow(dpy, c.window);
    Resize(c.window, 150, 80);
    hvtest::WaitUntilSettled(dpy, c.window);
    Shot(dpy, c.shot);
    ExpectPartsApart(c.window, c.work, c.what);
    ToSmallest(c.window);
    ExpectPartsApart(c.window, c.work, c.what);
  }
  EXPECT_TRUE(twm->Running()) << "twm ended";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
