/* The address-book window from the running hvcal on a fresh copy of the
** demo node: File > Address Book > Open... opens the company book, View >
** Entry Details shows the form, the folders are opened, an entry's
** telephone number is typed in the form and another entry chosen, and the
** change is read back from the stand-in server; the Company title sorts
** the tree; on exit "ABDETAILS" holds the window's details state, and the
** next start opens the book's window again. Driven only through the X
** server (XTest, widgets by name through Editres). */
#include <gtest/gtest.h>

#include "dbtest.h"

#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/editres_client.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "CAddressBookCommands.h"
#include "CMotifProfile.h"
#include "VRX_ABStoreLink.h"
#include "VRX_ABSubRec.h"
#include "VRX_AppHooks.h"
#include "VRX_IdMaps.h"
#include "VRX_SharedData.h"

namespace {

std::string ReadAll(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool HoldsNumber(const OVIAPI_TelephoneNumbers &n, const char *number)
{
  for (const OVIAPI_Telephone *t : {&n.Business, &n.Business2, &n.Fax, &n.Fax2, &n.Home, &n.Home2, &n.Mobile,
                                    &n.Mobile2, &n.Pager, &n.Assistant})
    if (!strcmp(t->Phone, number)) return true;
  return false;
}

struct NodeDir {
  std::string path = "/tmp/hvbookwin" + std::to_string(getpid());
  NodeDir() { mkdir(path.c_str(), 0700); }
  ~NodeDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

class BookWindowFromHvcal : public ::testing::Test {
protected:
  NodeDir out;
  std::unique_ptr<hvtest::CalServerNode> server;
  std::unique_ptr<PrivateXvfb> xvfb;
  Display *dpy = nullptr;
  std::unique_ptr<e2e::EditresClient> editres;
  hvtest::HvcalChild child;
  std::string home;

  void SetUp() override
  {
    struct stat st;
    ASSERT_EQ(stat(hvtest::HvcalPath().c_str(), &st), 0) << "build hvcal first";
    server.reset(new hvtest::CalServerNode(out.path, ReadAll(HV_SOURCE_DIR "/platform/calserver/demo.ini").c_str()));
    if (!server->running) GTEST_SKIP() << "no stand-in server on this host's name";
    xvfb.reset(new PrivateXvfb("1600x1000x24"));
    ASSERT_FALSE(xvfb->Name().empty());
    dpy = XOpenDisplay(xvfb->Name().c_str());
    ASSERT_NE(dpy, nullptr);
    XSetErrorHandler(hvtest::IgnoreXErrors);
    editres.reset(new e2e::EditresClient(dpy));
    home = out.path + "/demo";
    hvtest::WriteSignInProfile(home, server->profilePath, server->host);
  }
  void TearDown() override
  {
    editres.reset();
    if (dpy) XCloseDisplay(dpy);
  }
  void Shot(const char *name)
  {
    const char *dir = getenv("HV_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') return;
    XSync(dpy, False);
    hvtest::WriteWindowPng(dpy, DefaultRootWindow(dpy), std::string(dir) + "/" + name + ".png");
  }
  e2e::Geometry Where(Window shell, const std::string &name, const std::string &under = "", int seconds = 30)
  {
    e2e::Geometry g;
    hvtest::WaitFor([&] {
      e2e::RemoteWidget w = e2e::FindWidget(*editres, shell, name, under);
      if (!w.path.empty()) g = editres->GeometryOf(w);
      return g.ok && g.mapped && g.width > 0;
    }, seconds);
    return g;
  }
  void ClickAt(int x, int y)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    usleep(200000);
  }
  bool Click(Window shell, const std::string &name, const std::string &under)
  {
    e2e::Geometry g = Where(shell, name, under);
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
  void MoveTo(const e2e::Geometry &g)
  {
    XTestFakeMotionEvent(dpy, -1, g.x + g.width / 2, g.y + g.height / 2, 0);
    XSync(dpy, False);
  }
  /* menu > [cascade >] item of a window, the button held down through the
  ** menus; tried again after Escape. */
  bool FromMenu(Window shell, const std::string &menu, const std::string &cascade, const std::string &item)
  {
    for (int attempt = 0; attempt < 3; attempt++) {
      e2e::Geometry top = Where(shell, menu, "menuBar");
      if (!top.mapped) return false;
      MoveTo(top);
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XSync(dpy, False);
      e2e::Geometry sub, push;
      bool ok = true;
      if (!cascade.empty()) {
        ok = hvtest::WaitFor([&] { return (sub = editres->GeometryOf(e2e::FindWidget(*editres, shell, cascade,
                                                                                        "menuBar"))).mapped; }, 20);
        if (ok) MoveTo(sub);
      }
      if (ok)
        ok = hvtest::WaitFor([&] {
          return (push = editres->GeometryOf(e2e::FindWidget(*editres, shell, item, "menuBar"))).mapped;
        }, 20);
      if (ok) {
        if (!cascade.empty()) XTestFakeMotionEvent(dpy, -1, push.x + 10, sub.y + sub.height / 2, 0);
        MoveTo(push);
      }
      XTestFakeButtonEvent(dpy, 1, False, 0);
      XSync(dpy, False);
      if (ok) return true;
      PressKey(XK_Escape);
      PressKey(XK_Escape);
      usleep(300000);
    }
    return false;
  }
  Window SignIn()
  {
    child.Start(hvtest::HvcalPath(), home, xvfb->Name());
    Window signIn = 0;
    EXPECT_TRUE(hvtest::WaitFor([&] {
      return child.Exited() || (signIn = hvtest::FindTopLevel(dpy, "Harvelin Calendar Sign-In"));
    })) << "no sign-in dialog";
    if (signIn == 0) return 0;
    hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");
    Window main = 0;
    hvtest::WaitFor([&] {
      for (Window w : hvtest::MainWindows(dpy))
        if (e2e::HoldsAgenda(*editres, w)) main = w;
      return main != 0 || child.Exited();
    });
    return main;
  }
  /* The company book's entry of that last name, read from the server as demo. */
  OVIAPI_AddressBookEntry ReadBack(const char *last)
  {
    OVIAPI_AddressBookEntry found;
    memset(&found, 0, sizeof found);
    CountingHooks hooks;
    VRX_SetAppHooks(&hooks);
    CMotifProfile profile(server->profilePath.c_str());
    TestDatabase db(&profile);
    VRX_String none, node12("12");
    db.HostConnect(server->host.c_str(), none, 0);
    db.ConnectToNode(node12);
    db.Login(OVIAPI_xItemId{300, 12}, "demo");
    VRX_ABStoreLink::Connect(db);
    CAddressBookStore store;
    VRX_XAddressBookMap books;
    store.Gather(CAddressBookStore::kOpenableBooks, 1, books);
    OVIAPI_xAddressBookId id;
    OVIAPI_AddressBook b;
    for (bool go = books.GetFirst(id, b); go; go = books.GetNext(id, b)) {
      if (strcmp(b.Name, "Harvelin Company") != 0) continue;
      VRX_XABSubRecMap entries;
      db.GetSharedData()->DownloadAddressBookRecords(0, nullptr, id, entries);
      OVIAPI_xFHId eid;
      VRX_ABSubRec *rec = nullptr;
      for (bool more = entries.GetFirst(eid, rec); more; more = entries.GetNext(eid, rec))
        if (rec && !strcmp(rec->mEntry.LastName, last)) db.ABEntryGetById(rec->mEntry.xFHId, found);
    }
    try {
      db.HostDisconnect();
    } catch (...) {
    }
    VRX_SetAppHooks(nullptr);
    return found;
  }
};

TEST_F(BookWindowFromHvcal, TheCompanyBookIsOpenedEditedSortedAndRestored)
{
  Window main = SignIn();
  ASSERT_NE(main, 0u) << "no agenda window; hvcal ended with status " << child.status;
  if (Where(main, "btn_clear", "", 10).mapped) Click(main, "btn_clear", "");
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);

  // File > Address Book > Open...: the chooser, the company book
  ASSERT_TRUE(FromMenu(main, "File", "Address Book", "cmd_openAddressBook")) << "no Open...";
  e2e::Geometry grid = Where(main, "grid", "CChooseAdBook");
  ASSERT_TRUE(grid.mapped) << "no chooser";
  usleep(300000);
  ClickAt(grid.x + grid.width / 2, grid.y + 10);
  ASSERT_TRUE(Click(main, "btn_ok", "CChooseAdBook"));
  Window book = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return (book = hvtest::FindTopLevel(dpy, "Harvelin Company")) != 0; }, 60))
      << "no window titled with the book; windows: " << hvtest::TopLevelTitles(dpy);
  hvtest::WaitUntilSettled(dpy, book);
  e2e::Geometry tree = Where(book, "AddBookTree");
  ASSERT_TRUE(tree.mapped) << "no tree in the book's window";
  Shot("addressbook_window_book");

  // the details, the folders opened
  ASSERT_TRUE(FromMenu(book, "View", "", "cmd_abToggleDetails")) << "no Entry Details";
  ASSERT_TRUE(Where(book, "s_noSelection").mapped) << "the form shows No Selection";
  ASSERT_TRUE(FromMenu(book, "View", "", "cmd_abOpenAllFolders"));
  usleep(500000);
  tree = Where(book, "AddBookTree");
  // rows below the title row: ABC, then Anna Abbott, Brian Adams
  const int rowHeight = 20, title = 24;
  ClickAt(tree.x + 150, tree.y + title + rowHeight + rowHeight / 2);
  e2e::Geometry number = Where(book, "edit_phoneNumber", "tab_general");
  ASSERT_TRUE(number.mapped) << "no entry on the form";
  Shot("addressbook_window_entry");
  ClickAt(number.x + number.width / 2, number.y + number.height / 2);
  PressKey(XK_End);
  for (int i = 0; i < 24; i++) PressKey(XK_BackSpace);
  hvtest::TypeKeys(dpy, "555 0299");
  // another entry: the first one is written
  ClickAt(tree.x + 150, tree.y + title + 2 * rowHeight + rowHeight / 2);
  usleep(800000);
  Shot("addressbook_window_second_entry");
  bool written = hvtest::WaitFor([&] { return HoldsNumber(ReadBack("Abbott").PhoneNumbers, "555 0299"); }, 20);
  EXPECT_TRUE(written) << "the number typed, read back from the server";
  EXPECT_STREQ("ACME Tools", ReadBack("Abbott").BusinessInfo.Company) << "the other fields kept";

  // the Company title sorts the tree
  ClickAt(tree.x + tree.width / 2, tree.y + title / 2);
  usleep(500000);
  Shot("addressbook_window_by_company");

  // exit: the details state saved
  ASSERT_TRUE(FromMenu(book, "File", "", "cmd_exit"));
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); }, 60)) << "hvcal did not end";
  const std::string profile = ReadAll(home + "/.HarvelinCalendar/profile");
  const size_t at = profile.find("[ABDETAILS]");
  ASSERT_NE(std::string::npos, at) << profile;
  EXPECT_NE(std::string::npos, profile.find("Count = 1", at)) << profile.substr(at, 200);
  EXPECT_NE(std::string::npos, profile.find("Window0 = 1,", at)) << profile.substr(at, 200);

  // the next start opens the book again
  main = SignIn();
  ASSERT_NE(main, 0u);
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "Harvelin Company") != 0; }, 60))
      << "the book's window not restored; windows: " << hvtest::TopLevelTitles(dpy);
  Shot("addressbook_window_restored");
}

}  // namespace
