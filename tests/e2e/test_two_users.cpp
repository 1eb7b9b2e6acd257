/* Two users live in the calendar at once: the stand-in server on a fresh
** copy of the demo node, demo's and alice's hvcal (each with its own home
** and profile) on an X server of the test's own, driven only through the
** X server: XTest keys and buttons, windows by their titles, widgets by
** their resource names (Editres); state read back from the widgets, from
** the screen's pixels and from the server through a session of the test's
** own. */
#include <gtest/gtest.h>

#include "e2e/server_records.h"
#include "apievent.h"
#include "apirights.h"
#include "apiselect.h"
#include "apisession.h"
#include "serverapi.h"
#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/editres_client.h"
#include "e2e/grid_pages.h"
#include "e2e/prints_in_own_folder.h"
#include "e2e/london_slot.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace two_users_tests {

std::string FileText(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TempDir {
  std::string path;
  TempDir()
  {
    char tmpl[] = "/tmp/hve2eXXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

/* A picture of the whole screen when HV_SCREENSHOT_DIR is set. */
using e2e::Shot;

/* A meeting as the server keeps it: its instances' starts (UTC minutes
** from 1991) and its attendees' item numbers. */
struct Kept {
  bool found = false;
  std::vector<U32> starts;
  std::vector<U16> attendees;
  /* per attendee: 0 no answer yet, 1 attends, 2 declines */
  std::map<U16, int> replies;
};

/* The meeting of that title owned by the user, read through a session of
** the test's own. */
Kept ReadMeeting(const hvtest::CalServerNode &server, U16 owner, const char *password, const char *title)
{
  Kept k;
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0) return k;
  OVIAPI_xItemId who = {owner, 12};
  U32 set = 0, count = 0;
  if (SchedBaseOpenForItem(ba, &who, password, 0) == 0 && EventSelectForOwner(ba, 0, 0, 0, &who, &set, &count) == 0) {
    HLIST events = nullptr, instances = nullptr, attendances = nullptr;
    U8 end = 0;
    if (count > 0 && EventEnum(ba, 1, 0, set, 100, &events, &instances, &attendances, &end) == 0) {
      OVIAPI_xEvendId id, wanted;
      OVIAPI_Event ev;
      memset(&wanted, 0, sizeof wanted);
      for (ERRCODE lr = MV_ListGetFirst(events, &id, &ev); lr == 0; lr = MV_ListGetNext(events, &id, &ev))
        if (strcmp(ev.EventTitle, title) == 0) wanted = id, k.found = true;
      OVIAPI_xInstanceId iid;
      OVIAPI_EventInstance in;
      for (ERRCODE lr = MV_ListGetFirst(instances, &iid, &in); k.found && lr == 0; lr = MV_ListGetNext(instances, &iid, &in))
        if (in.xEvInstId.xEventId.EventId == wanted.EventId) k.starts.push_back(in.StartTime);
      OVIAPI_xEvInstAttId aid;
      OVIAPI_EventAttendance at;
      for (ERRCODE lr = MV_ListGetFirst(attendances, &aid, &at); k.found && lr == 0;
           lr = MV_ListGetNext(attendances, &aid, &at))
        if (aid.xEvInstId.xEventId.EventId == wanted.EventId) {
          k.attendees.push_back(aid.xItemId.ItemId);
          k.replies[aid.xItemId.ItemId] = at.Confirmed == 0 ? 0 : at.Attending == 1 ? 1 : 2;
        }
      std::sort(k.attendees.begin(), k.attendees.end());
    }
    if (events) MV_ListDestroy(&events);
    if (instances) MV_ListDestroy(&instances);
    if (attendances) MV_ListDestroy(&attendances);
    SetDeleteById(ba, 0, set);
  }
  SchedBaseClose(&ba);
  return k;
}

/* One user's hvcal: its child process, its main window and its widgets. */
struct User {
  explicit User(const char *who) : name(who) {}
  const char *name;
  std::string home;
  hvtest::HvcalChild child;
  Window main = 0;
  Window intray = 0;   // the in-tray, opened beside the agenda at sign-in
  std::string profileExtra;   // appended to the profile before hvcal starts
};

/* The viewable top-level windows of that title. */
std::vector<Window> TopLevels(Display *dpy, const char *title)
{
  Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> found;
  if (!XQueryTree(dpy, root, &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; i++) {
    char *name = nullptr;
    XWindowAttributes at;
    if (XFetchName(dpy, children[i], &name) && name != nullptr) {
      if (strcmp(name, title) == 0 && XGetWindowAttributes(dpy, children[i], &at) && at.map_state == IsViewable)
        found.push_back(children[i]);
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

class TwoUsers : public ::testing::Test {
protected:
  TempDir dir;
  std::unique_ptr<hvtest::CalServerNode> server;
  std::unique_ptr<PrivateXvfb> xvfb;
  Display *dpy = nullptr;
  std::unique_ptr<e2e::EditresClient> editres;

  void SetUp() override
  {
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    server.reset(new hvtest::CalServerNode(dir.path, FileText(HV_SOURCE_DIR "/platform/calserver/demo.ini").c_str(),
                                           nullptr, hvtest::DemoSeedMoment()));
    if (!server->running) GTEST_SKIP() << "no stand-in server on this host's name";
    xvfb.reset(new PrivateXvfb("1920x1080x24"));
    ASSERT_FALSE(xvfb->Name().empty());
    dpy = XOpenDisplay(xvfb->Name().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler(hvtest::IgnoreXErrors);
    editres.reset(new e2e::EditresClient(dpy));
  }
  void TearDown() override
  {
    editres.reset();
    if (dpy) XCloseDisplay(dpy);
  }

  /* The preview's picture shows its page, not only the empty sheet: a
  ** grey82 band across the sheet (the page's header) with dark text in it,
  ** in the part of the picture on the screen. */
  bool PreviewShowsPage(Window shell)
  {
    const e2e::Geometry g = editres->GeometryOf(e2e::FindWidget(*editres, shell, "drawPreview", "CPrintPreview"));
    const int screenW = DisplayWidth(dpy, DefaultScreen(dpy)), screenH = DisplayHeight(dpy, DefaultScreen(dpy));
    const int x = std::max(g.x, 0), y = std::max(g.y, 0);
    const int w = std::min(g.x + g.width, screenW) - x, h = std::min(g.y + g.height, screenH) - y;
    if (!g.mapped || w <= 0 || h <= 0) return false;
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
    if (!image) return false;
    int bandRows = 0, textInBand = 0;
    for (int row = 0; row < h; row++) {
      int grey = 0, dark = 0;
      for (int col = 0; col < w; col++) {
        const unsigned long p = XGetPixel(image, col, row);
        const int r = (int)((p >> 16) & 0xff), gr = (int)((p >> 8) & 0xff), b = (int)(p & 0xff);
        if (r == 0xd1 && gr == 0xd1 && b == 0xd1) grey++;
        else if (r < 0x60 && gr < 0x60 && b < 0x60) dark++;
      }
      if (grey > w / 4) {
        bandRows++;
        textInBand += dark;
      }
    }
    XDestroyImage(image);
    return bandRows >= 3 && textInBand >= 20;
  }
  e2e::RemoteWidget Find(Window shell, const std::string &name, const std::string &under = "")
  {
    return e2e::FindWidget(*editres, shell, name, under);
  }
  bool HoldsAgenda(Window shell) { return e2e::HoldsAgenda(*editres, shell); }
  /* Waits until the widget is there and mapped; its geometry. */
  /* The named widget once it is shown, its top-level window raised: with no
  ** window manager the windows hvcal opens at once (the in-tray beside the
  ** agenda) lie over each other. */
  e2e::Geometry WaitMapped(Window shell, const std::string &name, const std::string &under = "")
  {
    e2e::Geometry g;
    e2e::RemoteWidget w;
    hvtest::WaitFor([&] {
      w = Find(shell, name, under);
      if (!w.path.empty()) g = editres->GeometryOf(w);
      return g.ok && g.mapped && g.width > 0;
    }, 20);
    if (g.mapped && w.window) {
      XRaiseWindow(dpy, TopLevelOf(w.window));
      XSync(dpy, False);
    }
    return g;
  }
  Window TopLevelOf(Window w)
  {
    const Window root = DefaultRootWindow(dpy);
    for (;;) {
      Window r = 0, parent = 0, *children = nullptr;
      unsigned n = 0;
      if (!XQueryTree(dpy, w, &r, &parent, &children, &n)) return w;
      if (children) XFree(children);
      if (parent == root || parent == 0) return w;
      w = parent;
    }
  }
  /* Clicks the middle of the named widget (count clicks in a row). */
  bool ClickWidget(Window shell, const std::string &name, const std::string &under = "", int count = 1)
  {
    e2e::Geometry g = WaitMapped(shell, name, under);
    if (!g.mapped) return false;
    ClickAt(g.x + g.width / 2, g.y + g.height / 2, count);
    return true;
  }
  /* The lines of the named widget's picture on the screen, every second
  ** pixel of each (the widget's window raised first). */
  std::vector<std::vector<unsigned long>> Lines(Window shell, const std::string &name, e2e::Geometry &g)
  {
    std::vector<std::vector<unsigned long>> out;
    g = WaitMapped(shell, name);
    if (!g.mapped) return out;
    hvtest::WaitUntilSettled(dpy, shell);
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), g.x, g.y, static_cast<unsigned>(g.width),
                              static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
    if (!image) return out;
    for (int y = 0; y < g.height; y++) {
      out.emplace_back();
      for (int x = 0; x < g.width; x += 2) out.back().push_back(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return out;
  }
  /* The icons of an icon list's first column, top to bottom: each a run of
  ** lines that are not the list's white, with its pixels. */
  std::vector<std::vector<unsigned long>> IconCells(const e2e::Geometry &g)
  {
    std::vector<std::vector<unsigned long>> cells;
    const int width = 24;
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), g.x, g.y, width, static_cast<unsigned>(g.height), AllPlanes,
                              ZPixmap);
    if (!image) return cells;
    bool inIcon = false;
    for (int y = 0; y < g.height; y++) {
      std::vector<unsigned long> line;
      bool colour = false;
      for (int x = 0; x < width; x++) {
        line.push_back(XGetPixel(image, x, y));
        colour = colour || (line.back() & 0xffffff) != 0xffffff;
      }
      // a line of one colour is the grid's own (a border or a row line)
      const bool plain = std::all_of(line.begin(), line.end(), [&](unsigned long p) { return p == line[0]; });
      const bool icon = colour && !plain;
      if (icon && !inIcon) cells.emplace_back();
      if (icon) cells.back().insert(cells.back().end(), line.begin(), line.end());
      inIcon = icon;
    }
    XDestroyImage(image);
    return cells;
  }
  /* Clicks an item of a posted popup menu. Its items are gadgets, without
  ** windows of their own, and the menu holds unmanaged ones too: the item is
  ** found among the lines of text drawn above the next separator shown
  ** (a widget with a window), counting the items of the tree from it to
  ** that separator (one group, all shown). */
  bool ClickMenuGadget(Window shell, const std::string &menu, const std::string &item)
  {
    std::vector<e2e::RemoteWidget> tree = editres->Tree(shell);
    e2e::Geometry separator, whole;
    int between = -1;
    for (const e2e::RemoteWidget &w : tree) {
      if (w.fullName.find(menu) == std::string::npos) continue;
      if (w.cls == "XmRowColumn") whole = editres->GeometryOf(w);
      if (w.name == item) between = 0;
      else if (between >= 0 && w.cls == "XmSeparator" && (separator = editres->GeometryOf(w)).mapped) break;
      else if (between >= 0) between++;
    }
    if (between < 0 || !separator.mapped || !whole.mapped) return false;
    // the text lines between the menu's top and the separator, from below
    const int x = whole.x + 10, width = 60, height = separator.y - whole.y;
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), x, whole.y, width, static_cast<unsigned>(height), AllPlanes,
                              ZPixmap);
    if (!image) return false;
    std::vector<std::pair<int, int>> lines;   // top, bottom
    bool inText = false;
    for (int y = height - 1; y >= 0; y--) {
      bool dark = false;
      for (int i = 0; i < width && !dark; i++) dark = (XGetPixel(image, i, y) & 0xff) < 0x60;
      if (dark && !inText) lines.push_back({y, y});
      if (dark) lines.back().first = y;
      inText = dark;
    }
    XDestroyImage(image);
    if (lines.size() <= static_cast<size_t>(between)) return false;
    const std::pair<int, int> &line = lines[static_cast<size_t>(between)];
    ClickAt(whole.x + 40, whole.y + (line.first + line.second) / 2);
    return true;
  }
  /* Presses the menu bar's cascade, drags to the item, lets go there. */
  bool ChooseFromMenu(Window shell, const std::string &cascade, const std::string &item)
  {
    e2e::Geometry c = WaitMapped(shell, cascade, "menuBar");
    if (!c.mapped) return false;
    XTestFakeMotionEvent(dpy, -1, c.x + c.width / 2, c.y + c.height / 2, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    e2e::Geometry i;
    hvtest::WaitFor([&] {
      i = editres->GeometryOf(Find(shell, item, "menuBar"));
      return i.mapped;
    }, 20);
    if (i.mapped) {
      XTestFakeMotionEvent(dpy, -1, i.x + i.width / 2, i.y + i.height / 2, 0);
      XSync(dpy, False);
    }
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return i.mapped;
  }
  void ClickAt(int x, int y, int count = 1)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    for (int i = 0; i < count; i++) {
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XTestFakeButtonEvent(dpy, 1, False, 0);
    }
    XSync(dpy, False);
  }
  void PressKey(KeySym key)
  {
    const KeyCode code = XKeysymToKeycode(dpy, key);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XSync(dpy, False);
  }
  /* Every fourth pixel of the window but its status bar at the bottom. */
  std::vector<unsigned long> Picture(Window w)
  {
    std::vector<unsigned long> out;
    XWindowAttributes at;
    if (!XGetWindowAttributes(dpy, w, &at) || at.height <= 40) return out;
    XImage *image = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(at.width), static_cast<unsigned>(at.height - 30),
                              AllPlanes, ZPixmap);
    if (!image) return out;
    for (int y = 0; y < at.height - 30; y += 4)
      for (int x = 0; x < at.width; x += 4) out.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return out;
  }
  /* Clicks the named widget of the user's window and waits until the
  ** window has redrawn and stays the same. */
  bool ClickAndSettle(const User &u, const char *name, const char *under)
  {
    const std::vector<unsigned long> before = Picture(u.main);
    if (!ClickWidget(u.main, name, under)) return false;
    if (!hvtest::WaitFor([&] { return Picture(u.main) != before; }, 20)) return false;
    std::vector<unsigned long> last;
    return hvtest::WaitFor([&] {
      std::vector<unsigned long> now = Picture(u.main);
      const bool same = now == last;
      last.swap(now);
      return same;
    }, 20);
  }
  /* A strip of the screen's pixels, a pixel wide. */
  std::vector<unsigned long> Strip(int x, int y, int height)
  {
    std::vector<unsigned long> out;
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return out;
    for (int i = 0; i < height; i++) out.push_back(XGetPixel(image, 0, i));
    XDestroyImage(image);
    return out;
  }
  /* Presses at y and holds, moving to y2, until the grid draws its
  ** feedback of the move there (it starts once the press has lasted a
  ** double click's time), then lets go. */
  bool Drag(int x, int y, int y2, int row)
  {
    const std::vector<unsigned long> before = Strip(x, y2 - row / 2 - 4, row + 8);
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    int wiggle = 0;
    const bool shown = hvtest::WaitFor([&] {
      XTestFakeMotionEvent(dpy, -1, x + (wiggle++ % 2), y2, 0);
      XSync(dpy, False);
      return Strip(x, y2 - row / 2 - 4, row + 8) != before;
    }, 10);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return shown;
  }
  /* Whether an entry is drawn in the grid's row (counted from the top):
  ** the middle of the row is not the empty grid's white. */
  bool Drawn(const e2e::Geometry &grid, int row, int index)
  {
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), grid.x + 300, grid.y + index * row + row / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (p & 0xffffff) != 0xffffff;
  }
  /* The tool-bar button shows itself pressed: its window's top-left pixel
  ** is the dark shadow of a sunken button. */
  bool Pressed(Window shell, const std::string &name)
  {
    e2e::RemoteWidget w = Find(shell, name, "MainToolbar");
    if (w.window <= 2) return false;
    XImage *image = XGetImage(dpy, w.window, 1, 1, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (p & 0xff) < 0x80;
  }
  /* The height of the grid's rows: the distance between the first two
  ** row lines of its time column. */
  int RowHeight(const e2e::Geometry &grid)
  {
    Window root = DefaultRootWindow(dpy);
    XImage *image = XGetImage(dpy, root, grid.x + 40, grid.y, 1, static_cast<unsigned>(grid.height), AllPlanes, ZPixmap);
    if (!image) return 0;
    std::vector<int> lines;
    unsigned long background = XGetPixel(image, 0, grid.height / 2);
    for (int y = 2; y < grid.height && lines.size() < 3; y++) {
      const unsigned long p = XGetPixel(image, 0, y);
      if ((p & 0xff) < 0x60 && (background & 0xff) >= 0x60 && (lines.empty() || y - lines.back() > 4)) lines.push_back(y);
    }
    XDestroyImage(image);
    return lines.size() >= 2 ? lines[1] - lines[0] : 0;
  }


  /* Starts the user's hvcal and signs it in through its dialog; the main
  ** window is the new agenda window of the user (not the reminder window,
  ** which may come first). */
  void SignIn(User &u)
  {
    u.home = dir.path + "/" + u.name;
    hvtest::WriteSignInProfile(u.home, server->profilePath, server->host);
    if (!u.profileExtra.empty()) std::ofstream(u.home + "/.HarvelinCalendar/profile", std::ios::app) << u.profileExtra;
    const std::vector<Window> before = hvtest::MainWindows(dpy), trays = TopLevels(dpy, "In-tray");
    u.child.Start(hvtest::HvcalPath(), u.home, xvfb->Name());
    Window signIn = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] {
      return u.child.Exited() || (signIn = hvtest::FindTopLevel(dpy, "Harvelin Calendar Sign-In"));
    })) << "no sign-in dialog";
    ASSERT_NE(signIn, 0u) << u.name << "'s hvcal ended with status " << u.child.status;
    hvtest::WaitUntilSettled(dpy, signIn);
    if (before.empty()) Shot(dpy, "e2e_sign_in");
    hvtest::SignInThroughDialog(dpy, signIn, u.name, u.name);
    ASSERT_TRUE(hvtest::WaitFor([&] {
      if (u.child.Exited()) return true;
      for (Window w : hvtest::MainWindows(dpy))
        if (std::find(before.begin(), before.end(), w) == before.end() && HoldsAgenda(w)) u.main = w;
      return u.main != 0;
    })) << "no main window";
    ASSERT_NE(u.main, 0u) << u.name << "'s hvcal ended with status " << u.child.status;
    hvtest::WaitFor([&] {
      for (Window w : TopLevels(dpy, "In-tray"))
        if (std::find(trays.begin(), trays.end(), w) == trays.end()) u.intray = w;
      return u.intray != 0;
    }, 20);
  }
};

bool Gone(const e2e::Geometry &g) { return !g.ok || !g.mapped; }

TEST_F(TwoUsers, SignInAndLiveInTheDemoNode)
{
  User demo("demo"), alice("alice");
  SignIn(demo);
  // the seeded vendor call rings its reminder as soon as demo is in (its
  // time has come at the seeding: the reminder frame's first look finds it)
  ASSERT_TRUE(WaitMapped(demo.main, "btn_clear").mapped) << "no reminder window";
  EXPECT_TRUE(WaitMapped(demo.main, "data_title").mapped);
  SignIn(alice);
  XMoveWindow(dpy, alice.main, 960, 0);   // side by side: no window manager places them
  XMoveWindow(dpy, alice.intray, 960, 540);
  e2e::Geometry tray;
  const std::vector<std::vector<unsigned long>> trayBefore = Lines(alice.intray, "IntrayTree", tray);
  hvtest::WaitUntilSettled(dpy, alice.main);
  Shot(dpy, "e2e_reminder");
  ASSERT_TRUE(ClickWidget(demo.main, "btn_clear"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn_clear"))); }, 20));
  ASSERT_FALSE(demo.child.Exited()) << "clearing the reminder ended demo's hvcal";

  // the week view shows the seeded week, then the day view of tomorrow
  ASSERT_TRUE(ClickWidget(demo.main, "WeekView", "MainToolbar"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return Pressed(demo.main, "WeekView"); }, 20));
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_week_view");
  // the month of the seeded weeks, then the day view of tomorrow
  ASSERT_TRUE(ClickWidget(demo.main, "MonthView", "MainToolbar"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return Pressed(demo.main, "MonthView"); }, 20));
  EXPECT_TRUE(WaitMapped(demo.main, "CMonthView").mapped);
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_month_view");
  // the day of the seeded booking of Meeting room 1 at 12:00 UTC (the day
  // after the seeding): tomorrow in London but in the first hour of a
  // summer day, its hours there an hour later in summer; the hours from
  // 10:00 UTC before it are free for everybody
  const Kept walk = ReadMeeting(*server, 302, "bob", "Facilities walk-through");
  ASSERT_EQ(walk.starts.size(), 1u) << "no seeded booking of the room";
  const U32 at10 = walk.starts[0] - 120, at11 = walk.starts[0] - 60;
  const e2e::LondonSlot slot10 = e2e::InLondon(at10), slot11 = e2e::InLondon(at11),
                        slot12 = e2e::InLondon(walk.starts[0]);
  ASSERT_TRUE(slot10.daysOn >= 0 && slot10.daysOn == slot12.daysOn) << "the booking is not on one day ahead";
  // tall enough that the grid shows the afternoon
  XWindowAttributes demoAt;
  ASSERT_TRUE(XGetWindowAttributes(dpy, demo.main, &demoAt));
  XMoveResizeWindow(dpy, demo.main, 0, 0, demoAt.width, 1040);
  XSync(dpy, False);
  ASSERT_TRUE(ClickWidget(demo.main, "DayView", "MainToolbar"));
  for (int i = 0; i < slot10.daysOn; i++) ASSERT_TRUE(ClickAndSettle(demo, "Forward", "AgendaToolbar"));
  hvtest::WaitUntilSettled(dpy, demo.main);

  // a meeting at 10:00 UTC from a double click on the grid: the rows are
  // half hours from 8:00 at the top
  e2e::Geometry grid = WaitMapped(demo.main, "drawing_a", "CDayView");
  ASSERT_TRUE(grid.mapped);
  const int row = RowHeight(grid);
  ASSERT_GT(row, 10);
  ASSERT_LT(slot12.row * row + row, grid.height) << "the booking's row is not shown";
  ClickAt(grid.x + 300, grid.y + slot10.row * row + row / 2, 2);
  Window event = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (event = hvtest::FindTopLevel(dpy, "New Meeting")) != 0; }, 30))
      << "no event window";
  hvtest::WaitUntilSettled(dpy, event);
  e2e::Geometry title = WaitMapped(event, "edit_title", "CEventWindow");
  ASSERT_TRUE(title.mapped);
  ClickAt(title.x + 20, title.y + title.height / 2);
  PressKey(XK_End);
  for (int i = 0; i < 20; i++) PressKey(XK_BackSpace);   // "Untitled" goes
  hvtest::TypeKeys(dpy, "planning with alice");
  ASSERT_TRUE(ClickWidget(event, "nc_edit_name", "tab_attendee"));
  hvtest::TypeKeys(dpy, "alice");
  PressKey(XK_Return);
  hvtest::WaitUntilSettled(dpy, event);
  // a meeting room through Room/Res.: the free rooms of that time, the
  // first taken with OK
  ASSERT_TRUE(ClickWidget(event, "Room/Res.", "CEventWindow"));
  Window rooms = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (rooms = hvtest::FindTopLevel(dpy, "Available Resources")) != 0; }, 30))
      << "no free rooms offered";
  hvtest::WaitUntilSettled(dpy, rooms);
  Shot(dpy, "e2e_free_rooms");
  ASSERT_TRUE(ClickWidget(rooms, "btn_ok", "CAvailableRoomsDialog"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Available Resources") == 0; }, 20));
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "e2e_event_window");
  ASSERT_TRUE(ClickWidget(event, "Send", "CEventWindow"));
  // asked whether to mail the attendees: No
  ASSERT_TRUE(ClickWidget(demo.main, "btn2", "CAlert")) << "no mail question";
  Kept made;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    made = ReadMeeting(*server, 300, "demo", "planning with alice");
    return made.found;
  }, 30)) << "the meeting is not on the server";
  EXPECT_EQ(made.starts, (std::vector<U32>{at10}));
  EXPECT_EQ(made.attendees, (std::vector<U16>{300, 301, 400}));   // demo, alice, Meeting room 1
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "New Meeting") == 0; }, 20));

  // alice's agenda of that day holds the invitation at 10:00 UTC
  for (int i = 0; i < slot10.daysOn; i++) ASSERT_TRUE(ClickAndSettle(alice, "Forward", "AgendaToolbar"));
  e2e::Geometry hers = WaitMapped(alice.main, "drawing_a", "CDayView");
  ASSERT_TRUE(hers.mapped);
  // read once drawn: the day's grid may still be drawing after the step
  EXPECT_TRUE(hvtest::WaitFor([&] { return Drawn(hers, row, slot10.row) && !Drawn(hers, row, slot11.row); }, 20));

  Shot(dpy, "e2e_alice_invited");

  // alice's in-tray shows the invitation once she refreshes (the check for
  // new entries runs then); she accepts it with its menu's quick reply
  ASSERT_NE(alice.intray, 0u) << "alice has no in-tray";
  XRaiseWindow(dpy, alice.intray);
  ASSERT_TRUE(ChooseFromMenu(alice.main, "View", "cmd_refresh"));
  // the invitation's row: the first line of the in-tray's picture that
  // changed (the rows above it stay where they were), read once the
  // picture changed and two reads agree (the refresh may still be drawing)
  std::vector<std::vector<unsigned long>> trayAfter, read;
  hvtest::WaitFor([&] {
    read = Lines(alice.intray, "IntrayTree", tray);
    const bool settled = read != trayBefore && read == trayAfter;
    trayAfter = read;
    return settled;
  }, 20);
  ASSERT_FALSE(trayAfter.empty());
  size_t changed = 0;
  while (changed < trayAfter.size() && changed < trayBefore.size() && trayAfter[changed] == trayBefore[changed])
    changed++;
  ASSERT_LT(changed, trayAfter.size()) << "the in-tray shows nothing new";
  Shot(dpy, "e2e_intray");
  const int invitationY = tray.y + static_cast<int>(changed) + 6;
  // The menu comes on button 3 over the selected row; a press that reaches
  // the tree while it is still drawing the refresh is lost, so it is asked
  // again (up to three times) until the menu shows.
  auto menuShown = [&] {
    for (const e2e::RemoteWidget &w : editres->Tree(alice.intray))
      if (w.cls == "XmSeparator" && w.fullName.find("CIntrayWindow.popup_Popup") != std::string::npos &&
          editres->GeometryOf(w).mapped)
        return true;
    return false;
  };
  bool menu = false;
  for (int attempt = 0; attempt < 3 && !menu; attempt++) {
    hvtest::WaitUntilSettled(dpy, alice.intray);
    ClickAt(tray.x + 150, invitationY);
    XTestFakeButtonEvent(dpy, 3, True, 0);
    XTestFakeButtonEvent(dpy, 3, False, 0);
    XSync(dpy, False);
    menu = hvtest::WaitFor(menuShown, 10);
  }
  ASSERT_TRUE(menu) << "no menu on the invitation";
  Shot(dpy, "e2e_intray_menu");
  ASSERT_TRUE(ClickMenuGadget(alice.intray, "CIntrayWindow.popup_Popup", "ItemWill Attend"));
  ASSERT_TRUE(hvtest::WaitFor([&] {
    made = ReadMeeting(*server, 300, "demo", "planning with alice");
    return made.replies[301] == 1;
  }, 30)) << "alice's acceptance is not on the server";
  hvtest::WaitUntilSettled(dpy, alice.intray);
  Shot(dpy, "e2e_intray_accepted");

  // demo opens the meeting: its attendee page shows alice's acceptance, the
  // same reply icon as the owner's own (rows by name: alice, the room, demo;
  // the room has not answered)
  ClickAt(grid.x + 300, grid.y + slot10.row * row + row / 2, 2);
  e2e::Geometry people = WaitMapped(demo.main, "grid", "list_people");
  ASSERT_TRUE(people.mapped) << "the meeting did not open";
  e2e::RemoteWidget table = Find(demo.main, "grid", "list_people");
  const Window opened = TopLevelOf(table.window);
  hvtest::WaitUntilSettled(dpy, opened);
  const std::vector<std::vector<unsigned long>> icons = IconCells(people);
  ASSERT_EQ(icons.size(), 3u) << "not one reply icon per attendee";
  EXPECT_EQ(icons[0], icons[2]) << "alice's reply is not shown as attending";
  EXPECT_NE(icons[0], icons[1]);
  Shot(dpy, "e2e_attendee_replies");
  ASSERT_TRUE(ChooseFromMenu(opened, "File", "cmd_closeWindow"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "grid", "list_people"))); }, 20));

  // demo drags it to 11:00 UTC; alice sees it there once she looks again
  ASSERT_TRUE(Drag(grid.x + 300, grid.y + slot10.row * row + row / 2, grid.y + slot11.row * row + row / 2, row))
      << "no feedback of the move";
  // the move offers a message to the attendees: Cancel
  ASSERT_TRUE(ClickWidget(demo.main, "btn_cancel", "CMailMessage")) << "no mail offered after the move";
  ASSERT_TRUE(hvtest::WaitFor([&] {
    made = ReadMeeting(*server, 300, "demo", "planning with alice");
    return made.found && made.starts == std::vector<U32>{at11};
  }, 30)) << "the meeting did not move on the server";
  ASSERT_TRUE(ClickAndSettle(alice, "Back", "AgendaToolbar"));
  ASSERT_TRUE(ClickAndSettle(alice, "Forward", "AgendaToolbar"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return Drawn(hers, row, slot11.row) && !Drawn(hers, row, slot10.row); }, 20));
  Shot(dpy, "e2e_moved");

  // a second booking of Meeting room 1: at 12:00 UTC it is booked (seeded)
  // and the demo node refuses a room booked twice, so the move there is
  // refused with a warning and the meeting stays at 11:00 UTC (an entry of
  // demo's own may be drawn at 12:00 UTC: that row stays as it was)
  const bool drawnAt12 = Drawn(grid, row, slot12.row);
  ASSERT_TRUE(Drag(grid.x + 300, grid.y + slot11.row * row + row / 2, grid.y + slot12.row * row + row / 2, row))
      << "no feedback of the move";
  ASSERT_TRUE(WaitMapped(demo.main, "btn1", "CAlert").mapped) << "the room's second booking was not refused";
  Shot(dpy, "e2e_room_refused");
  ASSERT_TRUE(ClickWidget(demo.main, "btn1", "CAlert"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn1", "CAlert"))); }, 20));
  made = ReadMeeting(*server, 300, "demo", "planning with alice");
  EXPECT_EQ(made.starts, std::vector<U32>{at11});
  EXPECT_TRUE(hvtest::WaitFor([&] {
    return Drawn(grid, row, slot11.row) && Drawn(grid, row, slot12.row) == drawnAt12;
  }, 20));

  // demo deletes it: gone from the server and from both agendas
  ClickAt(grid.x + 300, grid.y + slot11.row * row + row / 2);
  PressKey(XK_Delete);
  ASSERT_TRUE(WaitMapped(demo.main, "btn1", "CAlert").mapped) << "no question before the delete";
  Shot(dpy, "e2e_delete_question");
  ASSERT_TRUE(ClickWidget(demo.main, "btn1", "CAlert"));   // Yes
  // the message to the attendees, made from the meeting before it goes:
  // sent, and posted once the delete is done
  const size_t mailsBefore = server->MailFiles().size();
  ASSERT_TRUE(WaitMapped(demo.main, "btn_ok", "CMailMessage").mapped) << "no mail offered before the delete";
  Shot(dpy, "e2e_delete_mail");
  ASSERT_TRUE(ClickWidget(demo.main, "btn_ok", "CMailMessage"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return !ReadMeeting(*server, 300, "demo", "planning with alice").found; }, 30))
      << "the meeting is still on the server";
  EXPECT_TRUE(hvtest::WaitFor([&] { return server->MailFiles().size() == mailsBefore + 1; }, 30))
      << "the message did not reach the server";
  ASSERT_TRUE(ClickAndSettle(alice, "Forward", "AgendaToolbar"));
  ASSERT_TRUE(ClickAndSettle(alice, "Back", "AgendaToolbar"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return !Drawn(hers, row, slot11.row); }, 20));
  EXPECT_TRUE(hvtest::WaitFor([&] { return !Drawn(grid, row, slot11.row); }, 20));
  Shot(dpy, "e2e_deleted");
}

using e2e::PostScriptFiles;

TEST_F(TwoUsers, FilePrintToAFileShowsThePrintStatusAndWritesPostScriptGhostscriptRenders)
{
  const e2e::WorkingFolder folder(dir.path + "/prints");   // the other tests print beside theirs
  const std::string &cwd = folder.path;
  User alice("alice");
  alice.profileExtra = "[CONFIG]\nPR_CONFIG = 4172\n";   // File(Letter)
  SignIn(alice);
  const std::vector<std::string> before = PostScriptFiles(cwd);
  ASSERT_TRUE(ChooseFromMenu(alice.main, "File", "cmd_print"));
  ASSERT_TRUE(ClickWidget(alice.main, "btn_ok", "CAgendaPrint")) << "no print dialog";
  ASSERT_TRUE(ClickWidget(alice.main, "btn_ok", "CPrintToFile")) << "no print-to-file dialog";
  ASSERT_TRUE(WaitMapped(alice.main, "txtFileName", "CPrintStatus").mapped) << "no print status dialog";
  std::string written;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (const std::string &f : PostScriptFiles(cwd))
      if (std::find(before.begin(), before.end(), f) == before.end()) written = f;
    std::ifstream in(written);
    std::stringstream text;
    text << in.rdbuf();
    return !written.empty() && text.str().find("%%Trailer") != std::string::npos;
  }, 20)) << "no PostScript file in " << cwd;
  Shot(dpy, "e2e_print_status");
  ASSERT_TRUE(ClickWidget(alice.main, "btn_ok", "CPrintStatus"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(alice.main, "btn_ok", "CPrintStatus"))); }, 20));
  EXPECT_TRUE(std::filesystem::exists(written));   // the result of a run to a file
  {
    // the agenda's page itself, not only an empty sheet
    std::ifstream in(written);
    std::stringstream text;
    text << in.rdbuf();
    const std::string ps = text.str();
    bool page = false;
    for (const char *title : {"(Daily page) S", "(Weekly page) S", "(Monthly page) S", "(Group daily page) S"})
      page = page || ps.find(title) != std::string::npos;
    EXPECT_TRUE(page) << "no agenda page in " << written;
  }
  const std::string gs = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + written + "' >/dev/null 2>&1";
  EXPECT_EQ(0, std::system(gs.c_str()));
  std::filesystem::remove(written);
  ASSERT_FALSE(alice.child.Exited()) << "printing ended alice's hvcal";
}

TEST_F(TwoUsers, ThePrintDialogsPreviewShowsDemosWeekZoomedAndPaged)
{
  User demo("demo");
  SignIn(demo);
  if (WaitMapped(demo.main, "btn_clear").mapped) {   // the seeded reminder rings first
    ASSERT_TRUE(ClickWidget(demo.main, "btn_clear"));
    hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn_clear"))); }, 20);
  }
  ASSERT_TRUE(ClickWidget(demo.main, "WeekView", "MainToolbar"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return Pressed(demo.main, "WeekView"); }, 20));
  ASSERT_TRUE(ChooseFromMenu(demo.main, "File", "cmd_print"));
  ASSERT_TRUE(ClickWidget(demo.main, "btn_preview", "CAgendaPrint")) << "no print dialog";
  e2e::Geometry fit = WaitMapped(demo.main, "drawPreview", "CPrintPreview");
  ASSERT_TRUE(fit.mapped) << "no preview window";
  hvtest::WaitUntilSettled(dpy, demo.main);
  ASSERT_TRUE(hvtest::WaitFor([&] { return PreviewShowsPage(demo.main); }, 30)) << "the preview's sheet stayed empty";
  fit = editres->GeometryOf(Find(demo.main, "drawPreview", "CPrintPreview"));   // the picture fitted to the port
  Shot(dpy, "e2e_preview_fit");
  // zoomed in the picture grows beyond the port (on a wide screen first in
  // height), zoomed out it fits again
  ASSERT_TRUE(ClickWidget(demo.main, "butZoomIn", "CPrintPreview"));
  e2e::Geometry in;
  EXPECT_TRUE(hvtest::WaitFor([&] {
    in = editres->GeometryOf(Find(demo.main, "drawPreview", "CPrintPreview"));
    return in.width > fit.width || in.height > fit.height;
  }, 20)) << fit.width << "x" << fit.height;
  hvtest::WaitUntilSettled(dpy, demo.main);
  ASSERT_TRUE(hvtest::WaitFor([&] { return PreviewShowsPage(demo.main); }, 30)) << "the zoomed sheet stayed empty";
  Shot(dpy, "e2e_preview_zoomed_in");
  ASSERT_TRUE(ClickWidget(demo.main, "butZoomOut", "CPrintPreview"));
  EXPECT_TRUE(hvtest::WaitFor([&] {
    const e2e::Geometry out = editres->GeometryOf(Find(demo.main, "drawPreview", "CPrintPreview"));
    return out.width == fit.width && out.height == fit.height;
  }, 20));
  // the sheets of the week, one after another (Next Page does nothing after the last)
  ASSERT_TRUE(ClickWidget(demo.main, "butNextPage", "CPrintPreview"));
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_preview_next_page");
  ASSERT_TRUE(ClickWidget(demo.main, "butClose", "CPrintPreview"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "drawPreview", "CPrintPreview"))); }, 20));
  ASSERT_TRUE(ClickWidget(demo.main, "btn_cancel", "CAgendaPrint"));
  ASSERT_FALSE(demo.child.Exited()) << "previewing ended demo's hvcal";
}

TEST_F(TwoUsers, TheTaskWindowsPrintWritesTheTaskListWithItsColumnsToAFile)
{
  const e2e::WorkingFolder folder(dir.path + "/prints");   // the other tests print beside theirs
  const std::string &cwd = folder.path;
  User demo("demo");
  demo.profileExtra = "[CONFIG]\nPR_CONFIG = 4172\n";   // File(Letter)
  SignIn(demo);
  if (WaitMapped(demo.main, "btn_clear").mapped) {   // the seeded reminder rings first
    ASSERT_TRUE(ClickWidget(demo.main, "btn_clear"));
    hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn_clear"))); }, 20);
  }
  const std::vector<Window> windows = hvtest::MainWindows(dpy);
  ASSERT_TRUE(ClickWidget(demo.main, "Task", "MainToolbar"));
  ASSERT_TRUE(ClickWidget(demo.main, "btn_ok", "COpenAgenda")) << "no chooser of whose tasks";
  Window tasks = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (std::find(windows.begin(), windows.end(), w) == windows.end()) tasks = w;
    return tasks != 0;
  }, 20)) << "no task window";
  hvtest::WaitUntilSettled(dpy, tasks);
  const std::vector<std::string> before = PostScriptFiles(cwd);
  ASSERT_TRUE(ChooseFromMenu(tasks, "File", "cmd_print"));
  ASSERT_TRUE(ClickWidget(tasks, "btn_ok", "CDefaultPrint")) << "no print dialog";
  ASSERT_TRUE(ClickWidget(tasks, "btn_ok", "CPrintToFile")) << "no print-to-file dialog";
  std::string written, text;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (const std::string &f : PostScriptFiles(cwd))
      if (std::find(before.begin(), before.end(), f) == before.end()) written = f;
    std::ifstream in(written);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return !written.empty() && text.find("%%Trailer") != std::string::npos;
  }, 30)) << "no PostScript file in " << cwd;
  EXPECT_NE(std::string::npos, text.find("(Task list)")) << "the task list's page";
  EXPECT_NE(std::string::npos, text.find("(Description)")) << "its framed heading";
  EXPECT_NE(std::string::npos, text.find("(expenses")) << "demo's tasks";
  Shot(dpy, "e2e_task_list_printed");
  ClickWidget(tasks, "btn_ok", "CPrintStatus");
  const std::string gs = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + written + "' >/dev/null 2>&1";
  EXPECT_EQ(0, std::system(gs.c_str()));
  std::filesystem::remove(written);
  ASSERT_FALSE(demo.child.Exited()) << "printing ended demo's hvcal";
}

TEST_F(TwoUsers, AWeekPrintedThroughSetupAndOptionsWithATwoWeekLayoutRendersWithGhostscript)
{
  User demo("demo");
  SignIn(demo);
  if (WaitMapped(demo.main, "btn_clear").mapped) {   // the seeded reminder rings first
    ASSERT_TRUE(ClickWidget(demo.main, "btn_clear"));
    hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn_clear"))); }, 20);
  }
  ASSERT_TRUE(ClickWidget(demo.main, "WeekView", "MainToolbar"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return Pressed(demo.main, "WeekView"); }, 20));
  ASSERT_TRUE(ChooseFromMenu(demo.main, "File", "cmd_print"));
  ASSERT_TRUE(WaitMapped(demo.main, "btn_setup", "CAgendaPrint").mapped) << "no agenda print dialog";
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_agenda_print");
  const auto answer = [&](const char *text) {
    e2e::Geometry field = WaitMapped(demo.main, "text", "CAskForText");
    if (!field.mapped) return false;
    hvtest::WaitUntilSettled(dpy, demo.main);
    ClickAt(field.x + field.width - 5, field.y + field.height / 2);
    PressKey(XK_End);
    for (int i = 0; i < 12; i++) PressKey(XK_BackSpace);
    hvtest::TypeKeys(dpy, text);
    hvtest::WaitUntilSettled(dpy, demo.main);
    return ClickWidget(demo.main, "btn_ok", "CAskForText");
  };

  // Setup: a user configuration to a file, made from the one shown.
  ASSERT_TRUE(ClickWidget(demo.main, "btn_setup", "CAgendaPrint"));
  ASSERT_TRUE(WaitMapped(demo.main, "btn_new", "CPrinterSetup").mapped) << "no printer setup dialog";
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_printer_setup");
  ASSERT_TRUE(ClickWidget(demo.main, "btn_new", "CPrinterSetup"));
  ASSERT_TRUE(answer("office file")) << "no name prompt";
  ASSERT_TRUE(hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn_ok", "CAskForText"))); }, 20));
  ASSERT_TRUE(ClickWidget(demo.main, "togFile", "CPrinterSetup"));
  ASSERT_TRUE(ClickWidget(demo.main, "btn_ok", "CPrinterSetup"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn_ok", "CPrinterSetup"))); }, 20));

  // Options: a user layout of two weeks per page.
  ASSERT_TRUE(ClickWidget(demo.main, "btn_options", "CAgendaPrint"));
  // Opened on the Weekly tab: the tabs above it clicked from the left up to Multi-week.
  e2e::Geometry weekly = WaitMapped(demo.main, "tab_weekly", "CPrintingOptionsDialog");
  ASSERT_TRUE(weekly.mapped) << "no options dialog";
  hvtest::WaitUntilSettled(dpy, demo.main);
  bool multiWeek = false;
  for (int dx = 20; dx < weekly.width && !multiWeek; dx += 25) {
    ClickAt(weekly.x + dx, weekly.y - 14);
    hvtest::WaitUntilSettled(dpy, demo.main);
    e2e::Geometry g = editres->GeometryOf(Find(demo.main, "edit_numWeeks", "CPrintingOptionsDialog"));
    multiWeek = g.ok && g.mapped && g.width > 0;
  }
  ASSERT_TRUE(multiWeek) << "no multi-week tab";
  // The month's and the day list's tabs beside it.
  for (const char *tab : {"tab_monthly", "tab_dayList"})
    EXPECT_TRUE(editres->GeometryOf(Find(demo.main, tab, "CPrintingOptionsDialog")).ok) << tab;
  ASSERT_TRUE(ClickWidget(demo.main, "btn_new", "CPrintingOptionsDialog"));
  ASSERT_TRUE(answer("two weeks")) << "no name prompt";
  ASSERT_TRUE(hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn_ok", "CAskForText"))); }, 20));
  ASSERT_TRUE(ClickWidget(demo.main, "edit_numWeeks", "CPrintingOptionsDialog"));
  PressKey(XK_End);
  PressKey(XK_BackSpace);
  hvtest::TypeKeys(dpy, "2");
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_print_options");
  ASSERT_TRUE(ClickWidget(demo.main, "btn_ok", "CPrintingOptionsDialog"));
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return Gone(editres->GeometryOf(Find(demo.main, "btn_ok", "CPrintingOptionsDialog")));
  }, 20));

  // The week as weekly and multi-week pages, into a file.
  ASSERT_TRUE(ClickWidget(demo.main, "cAgendaPrint_btn_multiWeek", "CAgendaPrint"));
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_agenda_print_chosen");
  // previewed first: the sheets of that layout in the preview window
  ASSERT_TRUE(ClickWidget(demo.main, "btn_preview", "CAgendaPrint"));
  ASSERT_TRUE(WaitMapped(demo.main, "drawPreview", "CPrintPreview").mapped) << "no preview window";
  hvtest::WaitUntilSettled(dpy, demo.main);
  ASSERT_TRUE(hvtest::WaitFor([&] { return PreviewShowsPage(demo.main); }, 30)) << "the preview's sheet stayed empty";
  Shot(dpy, "e2e_two_weeks_preview");
  ASSERT_TRUE(ClickWidget(demo.main, "butClose", "CPrintPreview"));
  ASSERT_TRUE(hvtest::WaitFor([&] {
    return Gone(editres->GeometryOf(Find(demo.main, "drawPreview", "CPrintPreview")));
  }, 20)) << "the preview stayed";
  // Typed through XTest: lower case only.
  struct Out {
    std::string path = "/tmp/hvprint" + std::to_string(getpid());
    Out() { std::filesystem::create_directories(path); }
    ~Out() { std::filesystem::remove_all(path); }
  } out;
  const std::string file = out.path + "/twoweeks.ps";
  ASSERT_TRUE(ClickWidget(demo.main, "btn_ok", "CAgendaPrint"));
  e2e::Geometry name = WaitMapped(demo.main, "text", "fileNameSelect");
  ASSERT_TRUE(name.mapped) << "no print-to-file dialog";
  ClickAt(name.x + 20, name.y + name.height / 2);
  PressKey(XK_End);
  for (int i = 0; i < 100; i++) PressKey(XK_BackSpace);
  hvtest::TypeKeys(dpy, file.c_str());
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_print_to_file");
  ASSERT_TRUE(ClickWidget(demo.main, "btn_ok", "CPrintToFile"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return FileText(file).find("%%Trailer") != std::string::npos; }, 30))
      << "no PostScript in " << file;
  Shot(dpy, "e2e_two_weeks_status");
  if (WaitMapped(demo.main, "btn_ok", "CPrintStatus").mapped) ClickWidget(demo.main, "btn_ok", "CPrintStatus");
  const std::string png = out.path + "/twoweeks1.png";
  const std::string gs = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r50 -sOutputFile='" + out.path +
                         "/twoweeks%d.png' '" + file + "' >/dev/null 2>&1";
  EXPECT_EQ(0, std::system(gs.c_str()));
  EXPECT_TRUE(std::filesystem::exists(png));
  if (const char *dir = getenv("HV_SCREENSHOT_DIR")) {
    std::filesystem::copy_file(png, std::string(dir) + "/e2e_two_weeks_printout.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(file, std::string(dir) + "/e2e_two_weeks_printout.ps",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The layout and the configuration stay the user's own.
  const std::string profile = FileText(demo.home + "/.HarvelinCalendar/profile");
  EXPECT_NE(std::string::npos, profile.find("PR_LAYOUTNAME = two weeks")) << profile;
  EXPECT_NE(std::string::npos, profile.find("UPR_PRINTER_NAME = office file")) << profile;
  ASSERT_FALSE(demo.child.Exited()) << "printing ended demo's hvcal";
}

/* The viewing right of the type that demo gives the grantee, read through a
** session of the test's own as demo; false when there is none. */
bool DemosRight(const hvtest::CalServerNode &server, U16 grantee, U32 type, U32 &field1)
{
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return false;
  OVIAPI_xItemId demo = {300, 12}, who = {grantee, 12};
  OVIAPI_ItemSecurity record;
  memset(&record, 0, sizeof record);
  const bool found = SchedBaseOpenForItem(ba, &demo, "demo", 0) == 0 &&
                     SecurityGet(ba, 0, &demo, &who, type, &record) == 0;
  SchedBaseClose(&ba);
  field1 = record.Field1;
  return found;
}

/* The coloured pixels of a strip at the right of the week grid, inside its
** last day column (the Friday's; the grid holds the hours' column and five
** days): entries are drawn in colours, the empty grid in white and greys. */
int ColouredInLastColumn(Display *dpy, const e2e::Geometry &grid)
{
  const int width = grid.width / 8, left = grid.x + grid.width - width - 4;
  if (width <= 0 || grid.height <= 0) return -1;
  XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), left, grid.y, static_cast<unsigned>(width),
                            static_cast<unsigned>(grid.height), AllPlanes, ZPixmap);
  if (!image) return -1;
  int coloured = 0;
  for (int y = 0; y < grid.height; y += 2)
    for (int x = 0; x < width; x += 2) {
      const unsigned long p = XGetPixel(image, x, y);
      const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (std::max({r, g, b}) - std::min({r, g, b}) > 0x40) coloured++;
    }
  XDestroyImage(image);
  return coloured;
}

/* demo gives alice the viewing of times only through the access-rights
** dialog; the week of demo's agenda that alice has open shows his Friday
** entry, which she does not attend, once she refreshes it (its times
** without its title, in the screenshot); demo takes the right back, and
** after the next refresh the Friday is empty again. */
TEST_F(TwoUsers, TimesOnlyViewingShowsDemosEntriesWithoutTitlesUntilWithdrawn)
{
  User demo("demo"), alice("alice");
  SignIn(demo);
  if (WaitMapped(demo.main, "btn_clear").mapped) {   // the seeded reminder rings first
    ASSERT_TRUE(ClickWidget(demo.main, "btn_clear"));
    hvtest::WaitFor([&] { return Gone(editres->GeometryOf(Find(demo.main, "btn_clear"))); }, 20);
  }
  SignIn(alice);
  XMoveWindow(dpy, alice.main, 960, 0);
  XMoveWindow(dpy, alice.intray, 960, 540);
  XSync(dpy, False);

  // alice opens demo's agenda, his week: nothing of his is hers to see yet
  const std::vector<Window> windows = hvtest::MainWindows(dpy);
  XRaiseWindow(dpy, alice.main);
  ASSERT_TRUE(ClickWidget(alice.main, "Agenda", "MainToolbar"));
  ASSERT_TRUE(ClickWidget(alice.main, "nc_nocheck_edit_name", "COpenAgenda")) << "no chooser of whose agenda";
  PressKey(XK_End);
  for (int i = 0; i < 30; i++) PressKey(XK_BackSpace);
  hvtest::TypeKeys(dpy, "demo");
  hvtest::WaitUntilSettled(dpy, alice.main);
  Shot(dpy, "e2e_rights_open_agenda");
  ASSERT_TRUE(ClickWidget(alice.main, "btn_ok", "COpenAgenda"));
  Window his = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (std::find(windows.begin(), windows.end(), w) == windows.end()) his = w;
    return his != 0;
  }, 30)) << "no agenda window of demo's";
  // tall enough that the week's grid shows the afternoon (the seeded
  // "Friday demo" at 15:00)
  XMoveResizeWindow(dpy, his, 960, 0, 960, 1060);
  XSync(dpy, False);
  hvtest::WaitUntilSettled(dpy, his);
  ASSERT_TRUE(ClickWidget(his, "WeekView", "MainToolbar"));
  hvtest::WaitUntilSettled(dpy, his);
  const e2e::Geometry week = WaitMapped(his, "drawing_a", "CWeekView");
  ASSERT_TRUE(week.mapped);
  EXPECT_FALSE(e2e::PageThroughGrid(dpy, *editres, his, "CWeekView", [&] { return ColouredInLastColumn(dpy, week) > 0; }))
      << "his Friday shows an entry before any right";
  Shot(dpy, "e2e_rights_nothing_to_see");

  // demo: Options > Access Rights..., alice added by name, times only on
  // the viewing page for normal entries, OK
  XRaiseWindow(dpy, demo.main);
  ASSERT_TRUE(ChooseFromMenu(demo.main, "Options", "cmd_accessRights"));
  ASSERT_TRUE(ClickWidget(demo.main, "nc_edit_name", "nc_addPerson")) << "no access-rights dialog";
  hvtest::TypeKeys(dpy, "liddell");
  PressKey(XK_Return);
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_rights_grantee");
  // the tabs of the tab box clicked from the left until the viewing page
  // shows (the tab stack moves the pages it hides off to the left)
  e2e::Geometry tabs = WaitMapped(demo.main, "tabBox", "CAccRights");
  ASSERT_TRUE(tabs.mapped);
  bool viewing = false;
  for (int dx = 20; dx < tabs.width && !viewing; dx += 25) {
    ClickAt(tabs.x + dx, tabs.y + tabs.height / 2);
    hvtest::WaitUntilSettled(dpy, demo.main);
    viewing = editres->GeometryOf(Find(demo.main, "tab_viewing", "CAccRights")).x >= 0;
  }
  ASSERT_TRUE(viewing) << "no viewing page";
  ASSERT_TRUE(ClickWidget(demo.main, "btn_useDefaults", "tab_viewing"));
  ASSERT_TRUE(ClickWidget(demo.main, "btn_normSeeTime", "tab_viewing"));
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_rights_times_only");
  ASSERT_TRUE(ClickWidget(demo.main, "btn_ok", "CAccRights"));
  U32 field1 = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return DemosRight(*server, 301, 1, field1); }, 30)) << "no right on the server";
  EXPECT_EQ(field1 & 0x3u, 0x1u);   // times only for normal entries

  // alice refreshes: his Friday entry is drawn
  XRaiseWindow(dpy, his);
  ASSERT_TRUE(ChooseFromMenu(his, "View", "cmd_refresh"));
  // his grid paged through from its top: the Friday demo's afternoon may be
  // below the view, which opens on the night's vendor call of today's
  auto hisFridayShows = [&] {
    return e2e::PageThroughGrid(dpy, *editres, his, "CWeekView", [&] { return ColouredInLastColumn(dpy, week) > 0; });
  };
  EXPECT_TRUE(hvtest::WaitFor(hisFridayShows, 30)) << "his Friday is empty";
  hvtest::WaitUntilSettled(dpy, his);
  Shot(dpy, "e2e_rights_his_week_times_only");

  // demo withdraws it: alice's row, Delete, OK; her next refresh shows
  // nothing of his again
  XRaiseWindow(dpy, demo.main);
  ASSERT_TRUE(ChooseFromMenu(demo.main, "Options", "cmd_accessRights"));
  e2e::Geometry grantees = WaitMapped(demo.main, "grid", "CAccRights");
  ASSERT_TRUE(grantees.mapped) << "no access-rights dialog";
  hvtest::WaitUntilSettled(dpy, demo.main);
  // rows by name: the default entry, then alice; her row is the second line
  // of text in the list
  {
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), grantees.x + 4, grantees.y, 100,
                              static_cast<unsigned>(grantees.height), AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    std::vector<std::pair<int, int>> lines;
    bool inText = false;
    for (int y = 0; y < grantees.height; y++) {
      bool dark = false;
      for (int x = 0; x < 100 && !dark; x++) dark = (XGetPixel(image, x, y) & 0xff) < 0x60;
      if (dark && !inText) lines.push_back({y, y});
      if (dark) lines.back().second = y;
      inText = dark;
    }
    XDestroyImage(image);
    ASSERT_GE(lines.size(), 2u);
    ClickAt(grantees.x + 40, grantees.y + (lines[1].first + lines[1].second) / 2);
  }
  ASSERT_TRUE(ClickWidget(demo.main, "btn_delete", "CAccRights"));
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_rights_withdrawn");
  ASSERT_TRUE(ClickWidget(demo.main, "btn_ok", "CAccRights"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return !DemosRight(*server, 301, 1, field1); }, 30)) << "the right is still there";
  XRaiseWindow(dpy, his);
  ASSERT_TRUE(ChooseFromMenu(his, "View", "cmd_refresh"));
  EXPECT_TRUE(hvtest::WaitFor([&] { return !hisFridayShows(); }, 30)) << "his entry is still drawn";
  Shot(dpy, "e2e_rights_nothing_to_see_again");
  ASSERT_FALSE(demo.child.Exited());
  ASSERT_FALSE(alice.child.Exited());
}

}  // namespace two_users_tests
