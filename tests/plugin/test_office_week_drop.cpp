/* The office's week through the plug-in: demo's week exported from his
** running hvcal, the file streamed into the plug-in in the tests' own
** browser, its rows checked against the entries libical reads from the
** file, and one row dragged by XTest into alice's running hvcal's week:
** the entry is then in her agenda on the server and drawn in her week.
** The hvcal processes and the page share one X server. */
// The server's records before the X headers, which define Status.
#include "e2e/server_agenda.h"

#include "e2e/demo_node_fixture.h"
#include "exchange/export/ical_reader.h"

#include <X11/Intrinsic.h>
#include <Xm/Text.h>
#include <time.h>

#include <algorithm>
#include <set>

#include "drag_driver.h"
#include "npapi_host.h"
#include "plugin_page.h"

namespace {

using e2e::SeedText;

/* An instant (UTC seconds) in London, alice's zone. */
struct tm London(long long at)
{
  const char *old = getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t t = static_cast<time_t>(at);
  struct tm out;
  localtime_r(&t, &out);
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  return out;
}

/* The days from 1970 of the Monday of the instant's London week. */
long long MondayOf(long long at)
{
  const struct tm t = London(at);
  const long long day = (at + t.tm_gmtoff) / 86400;
  return day - (t.tm_wday + 6) % 7;
}

/* How many pixels differ between two pictures of one part of the screen. */
size_t Changed(const std::vector<unsigned long> &a, const std::vector<unsigned long> &b)
{
  size_t n = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  for (size_t i = 0; i < a.size() && i < b.size(); i++) n += a[i] != b[i];
  return n;
}

class OfficeWeekDrop : public e2e::DemoNodeFixture {
protected:
  hvtest::Page &page = hvtest::Page::Get("1280x1500x24");
  hvtest::PluginEntries entries = hvtest::PluginEntries::Load(hvtest::BuiltPluginPath());
  NPNetscapeFuncs browser = hvtest::BrowserTable();
  NPPluginFuncs funcs = {};
  bool initialized = false;
  e2e::TypedDir typed{"/tmp/hvweekdrop"};
  hvtest::HvcalChild aliceChild;
  Window alice = 0;

  void SetUp() override
  {
    display = page.DisplayName();
    e2e::DemoNodeFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(entries.error, "") << hvtest::BuiltPluginPath();
    funcs.size = sizeof funcs;
    ASSERT_EQ(entries.initialize(&browser, &funcs), NPERR_NO_ERROR);
    initialized = true;
  }
  void TearDown() override
  {
    if (initialized) {
      EXPECT_EQ(entries.shutdown(), NPERR_NO_ERROR);
    }
    page.Flush();
    e2e::DemoNodeFixture::TearDown();
  }

  /* The note lists of the week view, one a day from Monday, left to right:
  ** the grids of its notes strip, each above its day's column. */
  std::vector<e2e::Geometry> WeekNoteLists(Window shell)
  {
    std::vector<e2e::Geometry> lists;
    for (const e2e::RemoteWidget &w : editres->Tree(shell))
      if (w.name == "grid" && w.fullName.find("CWeekFrame") != std::string::npos &&
          w.fullName.find("CNoteView.noteContainer.grid") != std::string::npos) {
        const e2e::Geometry g = editres->GeometryOf(w);
        if (g.ok && g.mapped && g.width > 20) lists.push_back(g);
      }
    std::sort(lists.begin(), lists.end(), [](const e2e::Geometry &a, const e2e::Geometry &b) { return a.x < b.x; });
    return lists;
  }
  /* A button-1 click on each height of the plug-in's item grid, a few
  ** pixels apart, until the details show that title; true then. */
  bool SelectRow(Widget grid, Widget titleText, const std::string &title, int *y)
  {
    Dimension height = 0;
    XtVaGetValues(grid, XmNheight, &height, nullptr);
    for (*y = 3; *y < height; *y += 5) {
      page.Click(grid, 60, *y);
      char *text = XmTextGetString(titleText);
      const bool found = text != nullptr && title == text;
      XtFree(text);
      if (found) return true;
    }
    return false;
  }
};

TEST_F(OfficeWeekDrop, ARowOfDemosExportedWeekDraggedFromThePluginIsInAlicesWeek)
{
  // demo exports the week from today, then ends his hvcal
  SignInUser("demo", child, main, e2e::kExportWeekFromToday);
  if (HasFatalFailure()) return;
  const std::string file = typed.path + "/week.vcs";
  ExportWeek(main, file);
  if (HasFatalFailure()) return;
  const std::string week = SeedText(file);
  const icaltest::ReadCalendar read = icaltest::ReadVcs(week);
  ASSERT_TRUE(read.ok) << read.error << "\n" << week;
  ASSERT_FALSE(read.events.empty());
  ASSERT_TRUE(ChooseFromMenu(main, "File", "", "cmd_exit")) << "no Exit in the File menu";
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "demo's hvcal did not exit";

  // alice's week below where the page goes, tall enough for the working day
  SignInUser("alice", aliceChild, alice);
  if (HasFatalFailure()) return;
  XMoveResizeWindow(dpy, alice, 0, 430, 1100, 1060);
  XRaiseWindow(dpy, alice);
  hvtest::WaitUntilSettled(dpy, alice);
  const e2e::Agenda before = e2e::ReadAgenda(*server, 301, "alice");

  // the entry to drag: a meeting not yet in her agenda (the stand-up she
  // attends is hers too), on a working day (the week shows five) in the
  // hours the grid shows, and not due within the hour (no reminder rings
  // over the week); demo's Friday demo or his one-to-one with Bob is one
  // whatever the day of the week
  const long long now = time(nullptr);
  const icaltest::ReadEvent *chosen = nullptr;
  for (const icaltest::ReadEvent &e : read.events) {
    const struct tm t = London(e.start);
    if (chosen == nullptr && e.end > e.start && t.tm_wday >= 1 && t.tm_wday <= 5 && t.tm_hour >= 9 &&
        t.tm_hour < 17 && (e.start < now || e.start > now + 3600) && before.titles.count(e.summary) == 0)
      chosen = &e;
  }
  ASSERT_NE(chosen, nullptr) << "no meeting of the week to drag:\n" << week;
  const int day = (London(chosen->start).tm_wday + 6) % 7;
  const long long weeks = (MondayOf(chosen->start) - MondayOf(now)) / 7;

  ASSERT_TRUE(ClickWidget(alice, "WeekView", "MainToolbar"));
  for (long long i = 0; i < weeks; i++) {
    hvtest::WaitUntilSettled(dpy, alice);
    ASSERT_TRUE(ClickWidget(alice, "Forward", "AgendaToolbar"));
  }
  const e2e::Geometry grid = WaitMapped(alice, "drawing_a", "CWeekView");
  ASSERT_TRUE(grid.mapped) << "no week view";
  std::vector<e2e::Geometry> lists;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (lists = WeekNoteLists(alice)).size() == 5; }, 20))
      << lists.size() << " note lists in alice's week";
  hvtest::WaitUntilSettled(dpy, alice);
  // the grid's day columns (inside the lines between them, which an
  // entry's frame may touch), and the hours' column at their left, once
  // drawn: the same over two looks in a row
  auto columns = [&] {
    std::vector<std::vector<unsigned long>> out;
    for (const e2e::Geometry &l : lists)
      out.push_back(Pixels(e2e::Geometry{true, true, l.x + 4, grid.y, l.width - 8, grid.height}));
    return out;
  };
  const e2e::Geometry hours{true, true, grid.x, grid.y, lists[0].x - grid.x - 2, grid.height};
  std::vector<std::vector<unsigned long>> daysBefore;
  std::vector<unsigned long> hoursBefore;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    const std::vector<std::vector<unsigned long>> last = daysBefore;
    daysBefore = columns();
    hoursBefore = Pixels(hours);
    usleep(100000);
    return !daysBefore[day].empty() && daysBefore == last;
  }, 20)) << "alice's week is not drawn";

  // the page: the plug-in shown for the exported file, its rows the file's
  Widget area = nullptr;
  Widget shell = page.NewWindow("VCal Viewer page", 620, 420, &area);
  XtVaSetValues(shell, XmNx, 0, XmNy, 0, nullptr);
  page.Flush();
  {
    hvtest::HostInstance instance(funcs, NP_EMBED, {{"SRC", "week.vcs"}, {"WIDTH", "620"}, {"HEIGHT", "420"}});
    ASSERT_EQ(instance.newResult, NPERR_NO_ERROR);
    ASSERT_EQ(instance.SetWindow(area, 620, 420), NPERR_NO_ERROR);
    ASSERT_EQ(instance.Stream(week, {1, 7, 4096}), NPERR_NO_ERROR);
    page.Flush();
    Widget items = XtNameToWidget(area, "*Grid1");
    Widget title = XtNameToWidget(area, "*Title");
    ASSERT_NE(items, nullptr);
    ASSERT_NE(title, nullptr);
    int rows = 0;
    XtVaGetValues(items, XmNrows, &rows, nullptr);
    std::multiset<std::string> shown, exported;
    for (int r = 0; r < rows; r++) shown.insert(hvtest::CellText(items, r, 1));
    for (const icaltest::ReadEvent &e : read.events) exported.insert(e.summary);
    EXPECT_EQ(rows, static_cast<int>(read.events.size()));
    EXPECT_EQ(shown, exported);

    // the chosen row selected with button 1, dragged with button 2 down
    // into the first note list of alice's week, near its left end (the
    // entry keeps its own day)
    int y = 0;
    ASSERT_TRUE(SelectRow(items, title, chosen->summary, &y)) << "no row " << chosen->summary;
    // its details: the exported times, in the browser's zone
    auto local = [](long long at) {
      const time_t t = static_cast<time_t>(at);
      struct tm tm;
      localtime_r(&t, &tm);
      char text[64];
      strftime(text, sizeof text, "%X , %x", &tm);
      return std::string(text);
    };
    Widget body = XtNameToWidget(area, "*Details Body");
    ASSERT_NE(body, nullptr);
    char *details = XmTextGetString(body);
    const std::string shownDetails = details != nullptr ? details : "";
    XtFree(details);
    EXPECT_EQ(shownDetails.rfind("Start: " + local(chosen->start) + "\nEnd:   " + local(chosen->end) + "\n", 0), 0u)
        << shownDetails;
    hvtest::DragWatch watch(items);
    page.MoveTo(items, 60, y);
    hvtest::DragDriver driver(page.DisplayName(), watch.started, lists[0].x + 30, lists[0].y + lists[0].height / 2);
    page.Press(2);
    EXPECT_TRUE(page.WaitFor([&] { return driver.done.load(); }, 30));
    EXPECT_TRUE(driver.ok) << driver.sawStart << driver.sawOver;

    // the meeting is alice's on the server, at the exported time
    std::vector<U32> starts;
    EXPECT_TRUE(page.WaitFor([&] {
      starts = e2e::StartsOf(e2e::ReadAgenda(*server, 301, "alice"), chosen->summary);
      return !starts.empty();
    }, 30)) << "no " << chosen->summary << " in alice's agenda on the server";
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], static_cast<U32>((chosen->start - 662688000) / 60));
    const e2e::Agenda after = e2e::ReadAgenda(*server, 301, "alice");
    EXPECT_EQ(after.titles.size(), before.titles.size() + 1) << "only the dragged row";

    // and drawn in her week on its day alone, the grid not scrolled meanwhile
    size_t changed = 0;
    std::vector<std::vector<unsigned long>> days;
    EXPECT_TRUE(page.WaitFor([&] {
      days = columns();
      changed = Changed(days[day], daysBefore[day]);
      return changed > 400 && Pixels(hours) == hoursBefore;
    }, 30)) << "nothing new drawn on day " << day << " of alice's week (" << changed << " pixels changed)";
    for (size_t d = 0; d < days.size(); d++) {
      if (static_cast<int>(d) == day) continue;
      EXPECT_EQ(Changed(days[d], daysBefore[d]), 0u) << "drawn on day " << d << " too";
    }
    page.Flush();
    e2e::Shot(dpy, "plugin_drop_into_hvcal");
    EXPECT_FALSE(aliceChild.Exited()) << "the drop ended alice's hvcal";
    EXPECT_EQ(instance.Destroy(), NPERR_NO_ERROR);
  }
  XtDestroyWidget(shell);
}

}  // namespace
