/* A week of demo's agenda exported from the running hvcal: File > Export,
** the chooser, the export dialog with the period demo used last time, the
** file selection dialog, and the file read back by libical's vCalendar
** reader, a reader none of this program's code shares. Driven only through
** the X server (XTest, windows by title, widgets by name through Editres);
** the expected entries are worked out from the demo node's seed. */
#include <gtest/gtest.h>

#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/demo_node_fixture.h"
#include "e2e/editres_client.h"
#include "e2e/london_slot.h"
// libical's reader, built into this program too
#include "exchange/export/ical_reader.cpp"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace export_tests {

std::string FileText(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

using e2e::Shot;

/* The seed's entries of demo (owned or invited) with a day of the two weeks:
** title and each start, in seconds since 1970 from the Monday of the seeding. */
std::multimap<long long, std::string> SeededEntries(const std::string &seed, long long monday)
{
  std::multimap<long long, std::string> out;
  std::istringstream in(seed);
  std::string line, section;
  std::map<std::string, std::string> keys;
  auto flush = [&] {
    if (section.rfind("entry ", 0) != 0) return;
    const std::string attendees = " " + keys["attendees"] + " ";
    if (keys["owner"] != "demo" && attendees.find(" demo ") == std::string::npos) return;
    const std::string day = keys["day"], start = keys["start"];
    if (day.empty() || day[0] == '+' || start.size() != 5) return;
    const long long at = monday + (std::stoll(day) - 1) * 86400 + std::stoll(start.substr(0, 2)) * 3600 +
                         std::stoll(start.substr(3, 2)) * 60;
    const int weeks = keys["weekly"].empty() ? 1 : std::stoi(keys["weekly"]);
    for (int w = 0; w < weeks; w++) out.insert({at + w * 7 * 86400LL, keys["title"]});
  };
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      flush();
      section = line.substr(1, line.find(']') - 1);
      keys.clear();
      continue;
    }
    const size_t eq = line.find(" = ");
    if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 3);
  }
  flush();
  return out;
}

class ExportFromHvcal : public ::testing::Test {
protected:
  e2e::TypedDir out{"/tmp/hvexport"};   // typed: digits and small letters only
  std::unique_ptr<hvtest::CalServerNode> server;
  std::unique_ptr<PrivateXvfb> xvfb;
  Display *dpy = nullptr;
  std::unique_ptr<e2e::EditresClient> editres;
  std::string home;
  hvtest::HvcalChild child;
  Window main = 0;
  std::string seed = FileText(HV_SOURCE_DIR "/platform/calserver/demo.ini");

  void SetUp() override
  {
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    server.reset(new hvtest::CalServerNode(out.path, seed.c_str()));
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
  void PressKey(KeySym key)
  {
    const KeyCode code = XKeysymToKeycode(dpy, key);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XSync(dpy, False);
  }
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
};

TEST_F(ExportFromHvcal, AWeekOfDemosAgendaThroughTheDialogsIsReadByLibical)
{
  // demo exported last time the week from today: the page opens on it
  home = out.path + "/demo";
  hvtest::WriteSignInProfile(home, server->profilePath, server->host);
  std::ofstream(home + "/.HarvelinCalendar/profile", std::ios::app)
      << "[EXPORTCALOPTIONS]\nExportCalEvents = TRUE\nExportCalTasks = FALSE\nExportABSRange = FALSE\n"
         "ExportRelRange = TRUE\nExportPrevUnits = 0\nExportPrevCount = 0\nExportNextUnits = 0\n"
         "ExportNextCount = 6\n";
  ASSERT_TRUE(hvtest::StartAndSignIn(dpy, child, home, xvfb->Name(), "demo")) << "no sign-in dialog";
  ASSERT_TRUE(e2e::WaitForAgenda(dpy, *editres, child, main)) << "no agenda window; hvcal ended with status " << child.status;
  // the vendor call's reminder rings at once: cleared first
  if (WaitMapped(main, "btn_clear").mapped) ClickWidget(main, "btn_clear");
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);

  ASSERT_TRUE(ChooseFromMenu(main, "File", "cmd_exportData")) << "no Export Data... in the File menu";
  e2e::Geometry ok = WaitMapped(main, "btn_Ok", "Export");
  ASSERT_TRUE(ok.mapped) << "no chooser";
  Shot(dpy, "e2e_export_chooser");
  ClickAt(ok.x + ok.width / 2, ok.y + ok.height / 2);

  e2e::Geometry exportOk = WaitMapped(main, "btn_ok", "CExport");
  ASSERT_TRUE(exportOk.mapped) << "no export dialog";
  ASSERT_TRUE(hvtest::WaitFor([&] { return editres->GeometryOf(Find(main, "grid", "participantForm")).mapped; }, 20));
  usleep(300000);
  Shot(dpy, "e2e_export_dialog");
  const time_t before = time(nullptr);
  ClickAt(exportOk.x + exportOk.width / 2, exportOk.y + exportOk.height / 2);

  // the file selection dialog, its selection replaced by the file wanted
  e2e::Geometry text = WaitMapped(main, "Text", "CFileSelectDialog");
  ASSERT_TRUE(text.mapped) << "no file selection dialog";
  ClickAt(text.x + text.width / 2, text.y + text.height / 2);
  PressKey(XK_End);
  for (int i = 0; i < 80; i++) PressKey(XK_BackSpace);
  const std::string file = out.path + "/week.vcs";
  hvtest::TypeKeys(dpy, file.c_str());
  Shot(dpy, "e2e_export_file");
  PressKey(XK_Return);
  ASSERT_TRUE(hvtest::WaitFor([&] { return access(file.c_str(), F_OK) == 0; }, 30)) << "no file written";
  EXPECT_TRUE(hvtest::WaitFor([&] { return !editres->GeometryOf(Find(main, "btn_ok", "CExport")).mapped; }, 20))
      << "the export dialog stayed";
  Shot(dpy, "e2e_export_done");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;

  // the week from the start of today (London's date at 00:00 UTC, where
  // the seed's entries are) to the end of the sixth day on
  const long long today = e2e::LondonDate(before) * 86400LL, end = today + 7 * 86400;
  const long long days1991 = (today - 662688000) / 86400;
  const long long monday = 662688000 + (days1991 - (days1991 + 1) % 7) * 86400;
  std::multiset<std::string> expected;
  for (const auto &e : SeededEntries(seed, monday))
    if (e.first >= today && e.first < end) expected.insert(e.second);
  expected.insert("Call the printer vendor");   // ten minutes after the seeding

  const icaltest::ReadCalendar read = icaltest::ReadVcs(FileText(file));
  ASSERT_TRUE(read.ok) << read.error << "\n" << FileText(file);
  std::multiset<std::string> got;
  for (const icaltest::ReadEvent &e : read.events) {
    got.insert(e.summary);
    EXPECT_GE(e.start, today - 86400) << e.summary;   // a note of the day starts at its local midnight
    EXPECT_LT(e.start, end) << e.summary;
  }
  got.erase("Company holiday");   // the node's holiday may show in the agenda
  EXPECT_EQ(got, expected);
  EXPECT_EQ(read.todos, 0) << "tasks were not chosen";
}

}  // namespace export_tests
