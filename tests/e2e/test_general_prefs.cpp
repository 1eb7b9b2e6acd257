/* The general preferences from the running hvcal: Edit > Preferences >
** General..., the day-first short date and the 24-hour clock chosen on the
** Date and Time tab, OK; the agenda's title then reads today day first and
** its time grid is drawn again with other labels; the 12-hour clock chosen
** again brings the 12-hour labels back. Driven only through
** the X server (XTest, windows by title, widgets by name through Editres). */
#include <gtest/gtest.h>

#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/demo_node_fixture.h"
#include "e2e/editres_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>
#include <sstream>

namespace general_prefs_tests {

using e2e::SeedText;
using e2e::Shot;
using e2e::Title;

struct Dir {
  std::string path;
  Dir()
  {
    char tmpl[] = "/tmp/hvprefsXXXXXX";
    path = mkdtemp(tmpl);
  }
  ~Dir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

/* Today in demo's zone (London) as the short date of an order. */
std::string Today(bool dayFirst)
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t now = time(nullptr);
  struct tm t;
  localtime_r(&now, &t);
  char text[16];
  strftime(text, sizeof text, dayFirst ? "%d-%m-%y" : "%m-%d-%y", &t);
  return text;
}

class GeneralPrefsFromHvcal : public ::testing::Test {
protected:
  Dir dir;
  std::unique_ptr<hvtest::CalServerNode> server;
  std::unique_ptr<PrivateXvfb> xvfb;
  Display *dpy = nullptr;
  std::unique_ptr<e2e::EditresClient> editres;
  hvtest::HvcalChild child;
  Window main = 0;

  void SetUp() override
  {
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    server.reset(new hvtest::CalServerNode(dir.path, SeedText(HV_SOURCE_DIR "/platform/calserver/demo.ini").c_str()));
    if (!server->running) GTEST_SKIP() << "no stand-in server on this host's name";
    xvfb.reset(new PrivateXvfb("1600x1000x24"));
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
  e2e::RemoteWidget Find(Window shell, const std::string &name, const std::string &under = "")
  {
    return e2e::FindWidget(*editres, shell, name, under);
  }
  e2e::Geometry WaitMapped(Window shell, const std::string &name, const std::string &under = "")
  {
    e2e::Geometry g;
    hvtest::WaitFor([&] {
      e2e::RemoteWidget w = Find(shell, name, under);
      if (!w.path.empty()) g = editres->GeometryOf(w);
      return g.ok && g.mapped && g.width > 0;
    }, 30);
    return g;
  }
  void ClickAt(int x, int y)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
  }
  bool ClickWidget(Window shell, const std::string &name, const std::string &under = "")
  {
    e2e::Geometry g = WaitMapped(shell, name, under);
    if (!g.mapped) return false;
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    return true;
  }
  void MoveTo(const e2e::Geometry &g)
  {
    XTestFakeMotionEvent(dpy, -1, g.x + g.width / 2, g.y + g.height / 2, 0);
    XSync(dpy, False);
  }
  /* Presses the menu bar's cascade, drags over the submenu's cascade to the
  ** item, lets go there. */
  bool ChooseFromSubmenu(Window shell, const std::string &cascade, const std::string &submenu, const std::string &item)
  {
    e2e::Geometry c = WaitMapped(shell, cascade, "menuBar");
    if (!c.mapped) return false;
    MoveTo(c);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    e2e::Geometry s, i;
    hvtest::WaitFor([&] { return (s = editres->GeometryOf(Find(shell, submenu, "menuBar"))).mapped; }, 20);
    if (!s.mapped) ADD_FAILURE() << "no " << submenu << " in the " << cascade << " menu";
    if (s.mapped) {
      MoveTo(s);
      hvtest::WaitFor([&] { return (i = editres->GeometryOf(Find(shell, item, "menuBar"))).mapped; }, 20);
      if (!i.mapped) ADD_FAILURE() << "no " << item << " shown";
      if (i.mapped) {
        // along the submenu's row first, so the pointer never leaves it
        XTestFakeMotionEvent(dpy, -1, i.x + 10, s.y + s.height / 2, 0);
        MoveTo(i);
      }
    }
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return i.mapped;
  }
  /* Edit > Preferences > General..., the Date and Time tab, the
  ** toggles named (order may be null), OK; true once the dialog is gone. */
  bool Choose(const char *order, const char *clock, const char *shot)
  {
    if (!ChooseFromSubmenu(main, "Edit", "Preferences", "cmd_generalPrefs")) {
      ADD_FAILURE() << "no General... in Edit > Preferences";
      return false;
    }
    const e2e::Geometry tabs = WaitMapped(main, "tabstack", "CGenPrefs");
    if (!tabs.mapped) {
      Shot(dpy, "e2e_general_prefs_no_dialog");
      ADD_FAILURE() << "no general preferences dialog";
      return false;
    }
    hvtest::WaitUntilSettled(dpy, main);
    // the second tab, "Date and Time", right of "Name"
    ClickAt(tabs.x + 150, tabs.y + 12);
    hvtest::WaitUntilSettled(dpy, main);
    if (!WaitMapped(main, "sl_short_dmy", "CGenPrefs").mapped) {
      Shot(dpy, "e2e_general_prefs_no_tab");
      ADD_FAILURE() << "the Date and Time tab not shown";
      return false;
    }
    if (order && !ClickWidget(main, order, "CGenPrefs")) return false;
    if (!ClickWidget(main, clock, "CGenPrefs")) return false;
    hvtest::WaitUntilSettled(dpy, main);
    if (shot) Shot(dpy, shot);
    if (!ClickWidget(main, "btn_ok", "CGenPrefs")) return false;
    return hvtest::WaitFor([&] { return !editres->GeometryOf(Find(main, "btn_ok", "CGenPrefs")).mapped; }, 20);
  }
  /* Every second pixel of a strip of the screen. */
  std::vector<unsigned long> Strip(const e2e::Geometry &g, int width)
  {
    std::vector<unsigned long> out;
    XSync(dpy, False);
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), g.x, g.y, (unsigned)width, (unsigned)g.height, AllPlanes,
                              ZPixmap);
    if (!image) return out;
    for (int y = 0; y < g.height; y += 2)
      for (int x = 0; x < width; x += 2) out.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return out;
  }
};

TEST_F(GeneralPrefsFromHvcal, DayFirstDatesAndTheClockReachTheAgenda)
{
  const std::string home = dir.path + "/demo";
  hvtest::WriteSignInProfile(home, server->profilePath, server->host);
  ASSERT_TRUE(hvtest::StartAndSignIn(dpy, child, home, xvfb->Name(), "demo")) << "no sign-in dialog";
  ASSERT_TRUE(hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (e2e::HoldsAgenda(*editres, w) && Title(dpy, w).find("In-tray") == std::string::npos) main = w;
    return main != 0 || child.Exited();
  })) << "no agenda window";
  ASSERT_NE(main, 0u) << "hvcal ended with status " << child.status;
  if (WaitMapped(main, "btn_clear").mapped) ClickWidget(main, "btn_clear");
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);
  const std::string before = Title(dpy, main);
  EXPECT_NE(before.find(Today(false)), std::string::npos) << before;
  Shot(dpy, "e2e_general_prefs_before");
  const e2e::Geometry grid = WaitMapped(main, "CDayView");
  ASSERT_TRUE(grid.mapped) << "no day view";
  const std::vector<unsigned long> twelveHours = Strip(grid, 60);

  // day first and the 24-hour clock
  ASSERT_TRUE(Choose("sl_short_dmy", "btn_24Hour", "e2e_general_prefs_dialog"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return Title(dpy, main).find(Today(true)) != std::string::npos; }, 20))
      << Title(dpy, main);
  EXPECT_TRUE(hvtest::WaitFor([&] { return Strip(grid, 60) != twelveHours; }, 20))
      << "the time grid's labels were not drawn again";
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_general_prefs_24_hours");
  const std::vector<unsigned long> twentyFour = Strip(grid, 60);

  // the 12-hour clock again: the grid's labels as they were at first
  ASSERT_TRUE(Choose(nullptr, "btn_12Hour", nullptr));
  EXPECT_TRUE(hvtest::WaitFor([&] { return Strip(grid, 60) == twelveHours; }, 20))
      << "the 12-hour labels are not shown again";
  EXPECT_NE(Title(dpy, main).find(Today(true)), std::string::npos) << Title(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);
  Shot(dpy, "e2e_general_prefs_12_hours");
  EXPECT_NE(twentyFour, twelveHours);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace general_prefs_tests
