/* The off-line preferences from the running hvcal: Edit > Preferences >
** Off-line..., on the Participants tab Alice typed into the name control
** and Bob found through the search dialog, on the Groups tab all groups,
** OK; the profile then lists the three people and both groups for the
** download. Driven only through the X server (XTest, windows by title,
** widgets by name through Editres). */
#include <gtest/gtest.h>

#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/demo_node_fixture.h"
#include "e2e/editres_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

namespace offline_prefs_tests {

std::string FileText(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/* The value of key in section of an ini text; "" when absent. */
std::string IniValue(const std::string &text, const std::string &section, const std::string &key)
{
  std::istringstream in(text);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      current = line.substr(1, line.find(']') - 1);
      continue;
    }
    const size_t eq = line.find('=');
    if (current != section || eq == std::string::npos) continue;
    std::string k = line.substr(0, eq), v = line.substr(eq + 1);
    while (!k.empty() && k.back() == ' ') k.pop_back();
    while (!v.empty() && v[0] == ' ') v.erase(0, 1);
    if (k == key) return v;
  }
  return "";
}

struct Dir {
  std::string path;
  Dir()
  {
    char tmpl[] = "/tmp/hvofflineXXXXXX";
    path = mkdtemp(tmpl);
  }
  ~Dir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

using e2e::Shot;

class OfflinePrefsFromHvcal : public ::testing::Test {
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
    server.reset(new hvtest::CalServerNode(dir.path, FileText(HV_SOURCE_DIR "/platform/calserver/demo.ini").c_str()));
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
  e2e::RemoteWidget Find(const std::string &name, const std::string &under = "")
  {
    return e2e::FindWidget(*editres, main, name, under);
  }
  e2e::Geometry WaitMapped(const std::string &name, const std::string &under = "")
  {
    e2e::Geometry g;
    hvtest::WaitFor([&] {
      e2e::RemoteWidget w = Find(name, under);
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
  bool ClickWidget(const std::string &name, const std::string &under = "")
  {
    e2e::Geometry g = WaitMapped(name, under);
    if (!g.mapped) {
      ADD_FAILURE() << "no " << name << " under " << under;
      return false;
    }
    ClickAt(g.x + g.width / 2, g.y + g.height / 2);
    return true;
  }
  void MoveTo(const e2e::Geometry &g)
  {
    XTestFakeMotionEvent(dpy, -1, g.x + g.width / 2, g.y + g.height / 2, 0);
    XSync(dpy, False);
  }
  void Key(KeySym sym)
  {
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XSync(dpy, False);
  }
  /* Presses the menu bar's cascade, drags over the submenu's cascade to the
  ** item, lets go there. */
  bool ChooseFromSubmenu(const std::string &cascade, const std::string &submenu, const std::string &item)
  {
    e2e::Geometry c = WaitMapped(cascade, "menuBar");
    if (!c.mapped) return false;
    MoveTo(c);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    e2e::Geometry s, i;
    hvtest::WaitFor([&] { return (s = editres->GeometryOf(Find(submenu, "menuBar"))).mapped; }, 20);
    if (s.mapped) {
      MoveTo(s);
      hvtest::WaitFor([&] { return (i = editres->GeometryOf(Find(item, "menuBar"))).mapped; }, 20);
      if (i.mapped) {
        XTestFakeMotionEvent(dpy, -1, i.x + 10, s.y + s.height / 2, 0);
        MoveTo(i);
      }
    }
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return i.mapped;
  }
  /* The row'th content row of a grid list without a heading, clicked. */
  void ClickRow(const e2e::Geometry &grid, int row)
  {
    ClickAt(grid.x + 40, grid.y + 12 + row * 20);
    // a later click is never taken for the second of a double click
    usleep(600 * 1000);
  }
};

TEST_F(OfflinePrefsFromHvcal, PeopleByNameAndSearchAndAllGroupsReachTheProfile)
{
  const std::string home = dir.path + "/demo";
  hvtest::WriteSignInProfile(home, server->profilePath, server->host);
  ASSERT_TRUE(hvtest::StartAndSignIn(dpy, child, home, xvfb->Name(), "demo")) << "no sign-in dialog";
  ASSERT_TRUE(e2e::WaitForAgenda(dpy, *editres, child, main)) << "no agenda window; hvcal ended with status " << child.status;
  if (WaitMapped("btn_clear").mapped) ClickWidget("btn_clear");
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);

  ASSERT_TRUE(ChooseFromSubmenu("Edit", "Preferences", "cmd_offlinePrefs")) << "no Off-line... in Edit > Preferences";
  const e2e::Geometry tabs = WaitMapped("tabStack", "COfflinePrefs");
  if (!tabs.mapped) Shot(dpy, "e2e_offline_prefs_no_dialog");
  ASSERT_TRUE(tabs.mapped) << "no off-line preferences dialog";
  Window dialog = hvtest::FindTopLevel(dpy, "Off-line Preferences");
  if (dialog) hvtest::WaitUntilSettled(dpy, dialog);

  // Participants, the third tab
  ClickAt(tabs.x + 200, tabs.y + 12);
  const e2e::Geometry typed = WaitMapped("nc_edit_name", "nc_people");
  ASSERT_TRUE(typed.mapped) << "the Participants tab not shown";
  ClickAt(typed.x + typed.width / 2, typed.y + typed.height / 2);
  hvtest::TypeKeys(dpy, "liddell");
  Key(XK_Return);
  usleep(600 * 1000);

  ASSERT_TRUE(ClickWidget("btn_search", "nc_people"));
  const e2e::Geometry surname = WaitMapped("edit_surname", "CSearchMany");
  if (!surname.mapped) Shot(dpy, "e2e_offline_prefs_no_search");
  ASSERT_TRUE(surname.mapped) << "no search dialog";
  Window search = hvtest::FindTopLevel(dpy, "Search");
  if (search) hvtest::WaitUntilSettled(dpy, search);
  ClickAt(surname.x + surname.width / 2, surname.y + surname.height / 2);
  hvtest::TypeKeys(dpy, "builder");
  ASSERT_TRUE(ClickWidget("btn_search", "CSearchPeople"));
  const e2e::Geometry found = WaitMapped("grid", "CSearchMany.grid");
  ASSERT_TRUE(found.mapped) << "no result list";
  usleep(800 * 1000);
  ClickRow(found, 0);
  Shot(dpy, "e2e_offline_prefs_search");
  ASSERT_TRUE(ClickWidget("cSearchMany_btn_add", "CSearchMany"));
  usleep(300 * 1000);
  ASSERT_TRUE(ClickWidget("btn_ok", "CSearchMany"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return !editres->GeometryOf(Find("edit_surname", "CSearchMany")).mapped; }, 20));
  if (dialog) hvtest::WaitUntilSettled(dpy, dialog);
  Shot(dpy, "e2e_offline_prefs_people");

  // Groups, the fourth tab: all groups
  ClickAt(tabs.x + 283, tabs.y + 12);
  ASSERT_TRUE(ClickWidget("btn_all", "tab_groups"));
  usleep(600 * 1000);
  if (dialog) hvtest::WaitUntilSettled(dpy, dialog);
  Shot(dpy, "e2e_offline_prefs_groups");
  ASSERT_TRUE(ClickWidget("btn_ok", "COfflinePrefs"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return !editres->GeometryOf(Find("btn_ok", "COfflinePrefs")).mapped; }, 20));

  const std::string profile = FileText(home + "/.HarvelinCalendar/profile");
  EXPECT_EQ("3", IniValue(profile, "OFFLINEITEMS", "grpCount")) << profile;
  const std::set<std::string> people = {IniValue(profile, "OFFLINEITEMS", "User1"),
                                        IniValue(profile, "OFFLINEITEMS", "User2"),
                                        IniValue(profile, "OFFLINEITEMS", "User3")};
  EXPECT_EQ((std::set<std::string>{"300:12", "301:12", "302:12"}), people);
  EXPECT_EQ("2", IniValue(profile, "OFFLINEGROUPS", "grpCount"));
  EXPECT_NE("", IniValue(profile, "OFFLINEGROUPS", "Grp2"));
  EXPECT_EQ("1", IniValue(profile, "GENPREFS", "DownloadGroupsSel"));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace offline_prefs_tests
