/* A row of the plug-in's table, shown in the tests' own browser, dragged by
** XTest into a running hvcal's agenda: hvcal signed in as demo against the
** stand-in server on a fresh copy of the demo node, its note list found by
** name (Editres), and the dropped meeting read back from the server. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/server_agenda.h"
#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"

#include "e2e/editres_client.h"

#include "drag_driver.h"
#include "npapi_host.h"
#include "plugin_page.h"

#ifndef HV_SOURCE_DIR
#define HV_SOURCE_DIR "."
#endif

namespace {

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
    char tmpl[] = "/tmp/hvdropXXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

/* The starts of the meetings of that title in the user's agenda on the
** server. */
std::vector<U32> Starts(const hvtest::CalServerNode &server, U16 owner, const char *password, const char *title)
{
  return e2e::StartsOf(e2e::ReadAgenda(server, owner, password), title);
}

/* Tomorrow (UTC) at that hour: its vCalendar form and its minutes from 1991. */
std::string Tomorrow(int hour, U32 *minutes)
{
  time_t day = (time(nullptr) / 86400 + 1) * 86400 + hour * 3600;
  struct tm t;
  gmtime_r(&day, &t);
  char text[32];
  strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &t);
  *minutes = static_cast<U32>((day - 662688000) / 60);
  return text;
}

class DropIntoHvcal : public ::testing::Test {
protected:
  hvtest::Page &page = hvtest::Page::Get();
  hvtest::PluginEntries entries = hvtest::PluginEntries::Load(hvtest::BuiltPluginPath());
  NPNetscapeFuncs browser = hvtest::BrowserTable();
  NPPluginFuncs funcs = {};
  TempDir dir;
  std::unique_ptr<hvtest::CalServerNode> server;
  Display *remote = nullptr;   // hvcal's windows looked at on a connection of their own
  std::unique_ptr<e2e::EditresClient> editres;
  hvtest::HvcalChild hvcal;

  void SetUp() override
  {
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    ASSERT_EQ(entries.error, "") << hvtest::BuiltPluginPath();
    funcs.size = sizeof funcs;
    ASSERT_EQ(entries.initialize(&browser, &funcs), NPERR_NO_ERROR);
    server.reset(new hvtest::CalServerNode(dir.path, FileText(HV_SOURCE_DIR "/platform/calserver/demo.ini").c_str()));
    if (!server->running) GTEST_SKIP() << "no stand-in server on this host's name";
    remote = XOpenDisplay(DisplayString(page.dpy));
    ASSERT_NE(remote, nullptr);
    XSetErrorHandler(hvtest::IgnoreXErrors);
    editres.reset(new e2e::EditresClient(remote));
  }
  void TearDown() override
  {
    editres.reset();
    if (remote) XCloseDisplay(remote);
    if (entries.shutdown) {
      EXPECT_EQ(entries.shutdown(), NPERR_NO_ERROR);
    }
    page.Flush();
  }

  /* demo's hvcal signed in; its agenda window's shell. */
  Window SignInDemo()
  {
    const std::string home = dir.path + "/demo";
    hvtest::WriteSignInProfile(home, server->profilePath, server->host);
    hvcal.Start(hvtest::HvcalPath(), home);
    Window signIn = 0;
    hvtest::WaitFor([&] { return hvcal.Exited() || (signIn = hvtest::FindTopLevel(remote, "Harvelin Calendar Sign-In")); });
    if (signIn == 0) return 0;
    hvtest::WaitUntilSettled(remote, signIn);
    hvtest::SignInThroughDialog(remote, signIn, "demo", "demo");
    Window main = 0;
    hvtest::WaitFor([&] {
      if (hvcal.Exited()) return true;
      // the agenda's own shell: the in-tray's is of the same kind, and the
      // widget tree read through either is the whole program's
      for (Window w : hvtest::MainWindows(remote))
        if (e2e::HoldsAgenda(*editres, w) && !NoteList(w).path.empty()) main = w;
      return main != 0;
    });
    return main;
  }
  /* The grid of a note list of the agenda's notes strip. */
  e2e::RemoteWidget NoteList(Window shell)
  {
    for (const e2e::RemoteWidget &w : editres->Tree(shell))
      if (w.fullName.find("CAgendaWindow") != std::string::npos && w.name == "grid" &&
          w.fullName.find("CNoteView.noteContainer.grid") != std::string::npos) {
        e2e::Geometry g = editres->GeometryOf(w);
        if (g.ok && g.mapped && g.width > 20) return w;
      }
    return e2e::RemoteWidget();
  }
};

Window TopLevelOf(Display *dpy, Window w)
{
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return w;
    if (children) XFree(children);
    if (parent == root || parent == 0) return w;
    w = parent;
  }
}

TEST_F(DropIntoHvcal, ARowOfThePluginsTableBecomesAMeetingInTheAgenda)
{
  U32 at = 0;
  const std::string start = Tomorrow(10, &at);
  U32 ignored = 0;
  const std::string other = Tomorrow(14, &ignored);
  const std::string stream = "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n"
                             "BEGIN:VEVENT\r\nDTSTART:" + start + "\r\nDTEND:" + start.substr(0, 9) + "110000Z\r\n"
                             "SUMMARY:Dropped from the page\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nDTSTART:" + other + "\r\nDTEND:" + other.substr(0, 9) + "150000Z\r\n"
                             "SUMMARY:Left on the page\r\nEND:VEVENT\r\n"
                             "END:VCALENDAR\r\n";
  ASSERT_TRUE(Starts(*server, 300, "demo", "Dropped from the page").empty());

  const Window main = SignInDemo();
  ASSERT_NE(main, 0u) << "hvcal ended with status " << hvcal.status;
  // No window manager: the agenda below the page, raised over the reminder.
  const Window top = TopLevelOf(remote, main);
  XMoveWindow(remote, top, 0, 300);
  XRaiseWindow(remote, top);
  XSync(remote, False);
  e2e::Geometry list;
  ASSERT_TRUE(hvtest::WaitFor([&] {
    list = editres->GeometryOf(NoteList(main));
    return list.ok && list.mapped && list.y >= 300 && list.width > 30;
  }, 20)) << "no note list in the agenda: ok " << list.ok << " mapped " << list.mapped << " at " << list.x << ","
           << list.y << " width " << list.width << " of " << NoteList(main).fullName;

  Widget area = nullptr;
  Widget shell = page.NewWindow("VCal Viewer page", 600, 280, &area);
  XtVaSetValues(shell, XmNx, 0, XmNy, 0, nullptr);
  page.Flush();
  {
    hvtest::HostInstance instance(funcs, NP_EMBED, {{"SRC", "week.vcs"}, {"WIDTH", "600"}, {"HEIGHT", "280"}});
    ASSERT_EQ(instance.SetWindow(area, 600, 280), NPERR_NO_ERROR);
    ASSERT_EQ(instance.Stream(stream, {1, 7, 4096}), NPERR_NO_ERROR);
    page.Flush();
    Widget grid = XtNameToWidget(area, "*Grid1");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(hvtest::CellText(grid, 0, 0).find("Dropped from the page") != std::string::npos ||
                  hvtest::CellText(grid, 0, 1).find("Dropped from the page") != std::string::npos ||
                  hvtest::CellText(grid, 0, 2).find("Dropped from the page") != std::string::npos,
              true)
        << "the first row";
    page.Screenshot(shell, "plugin_drop_page");

    // The first row is selected: button 2 on it, into the agenda's note
    // list. The release follows the moves on the same connection, so the
    // drag has seen the pointer arrive before it sees the release.
    hvtest::DragWatch watch(grid);
    page.MoveTo(grid, 60, 8);
    // Near the list's left end: the reminder window may lie over the rest.
    hvtest::DragDriver driver(DisplayString(page.dpy), watch.started, list.x + 30, list.y + list.height / 2);
    page.Press(2);
    EXPECT_TRUE(page.WaitFor([&] { return driver.done.load(); }, 30));
    EXPECT_TRUE(driver.ok) << driver.sawStart << driver.sawOver;
    std::vector<U32> starts;
    EXPECT_TRUE(page.WaitFor([&] {
      starts = Starts(*server, 300, "demo", "Dropped from the page");
      return !starts.empty();
    }, 30)) << "no meeting on the server";
    const char *shots = getenv("HV_SCREENSHOT_DIR");
    if (shots && *shots) {
      XSync(remote, False);
      hvtest::WriteWindowPng(remote, DefaultRootWindow(remote), std::string(shots) + "/plugin_drop_into_demo.png");
    }
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], at);
    EXPECT_TRUE(Starts(*server, 300, "demo", "Left on the page").empty()) << "only the dragged row";
    EXPECT_FALSE(hvcal.Exited()) << "the drop ended hvcal";
    EXPECT_EQ(instance.Destroy(), NPERR_NO_ERROR);
  }
  XtDestroyWidget(shell);
}

}  // namespace
