/* Address books from the running hvcal on a fresh copy of the demo node:
** File > Address Book > New... creates a book through the properties
** dialog; Delete... removes it and demo's two seeded books through the
** chooser and the question, and one more Delete... finds no book left. Driven only
** through the X server (XTest, widgets by name through Editres). */
#include <gtest/gtest.h>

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

namespace address_books_tests {

std::string SeedText()
{
  std::ifstream in(HV_SOURCE_DIR "/platform/calserver/demo.ini", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct NodeDir {
  std::string path = "/tmp/hvbooks" + std::to_string(getpid());
  NodeDir() { mkdir(path.c_str(), 0700); }
  ~NodeDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

class AddressBooksFromHvcal : public ::testing::Test {
protected:
  NodeDir out;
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
    server.reset(new hvtest::CalServerNode(out.path, SeedText().c_str()));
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
  void Shot(const char *name)
  {
    const char *dir = getenv("HV_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') return;
    XSync(dpy, False);
    hvtest::WriteWindowPng(dpy, DefaultRootWindow(dpy), std::string(dir) + "/" + name + ".png");
  }
  e2e::RemoteWidget Find(const std::string &name, const std::string &under = "")
  {
    return e2e::FindWidget(*editres, main, name, under);
  }
  e2e::Geometry WaitMapped(const std::string &name, const std::string &under = "", int seconds = 30)
  {
    e2e::Geometry g;
    hvtest::WaitFor([&] {
      e2e::RemoteWidget w = Find(name, under);
      if (!w.path.empty()) g = editres->GeometryOf(w);
      return g.ok && g.mapped && g.width > 0;
    }, seconds);
    return g;
  }
  bool Gone(const std::string &name, const std::string &under)
  {
    return hvtest::WaitFor([&] { return !editres->GeometryOf(Find(name, under)).mapped; }, 20);
  }
  void ClickAt(int x, int y)
  {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
  }
  bool Click(const std::string &name, const std::string &under)
  {
    e2e::Geometry g = WaitMapped(name, under);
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
  /* File > Address Book > item; tried again after Escape when a menu did
  ** not come up. */
  bool FromAddressBookMenu(const std::string &item)
  {
    for (int attempt = 0; attempt < 3; attempt++) {
      if (TryAddressBookMenu(item)) return true;
      PressKey(XK_Escape);
      PressKey(XK_Escape);
      usleep(300000);
    }
    Shot("e2e_address_book_menu_failed");
    return false;
  }
  /* File > Address Book > item, the button held down through the menus. */
  bool TryAddressBookMenu(const std::string &item)
  {
    e2e::Geometry file = WaitMapped("File", "menuBar");
    if (!file.mapped) return false;
    MoveTo(file);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    e2e::Geometry cascade, push;
    hvtest::WaitFor([&] { return (cascade = editres->GeometryOf(Find("Address Book", "menuBar"))).mapped; }, 20);
    if (cascade.mapped) {
      MoveTo(cascade);
      hvtest::WaitFor([&] { return (push = editres->GeometryOf(Find(item, "menuBar"))).mapped; }, 20);
      if (push.mapped) {
        // along the cascade's row first, so the submenu stays up
        XTestFakeMotionEvent(dpy, -1, push.x + 10, cascade.y + cascade.height / 2, 0);
        MoveTo(push);
      }
    }
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    return push.mapped;
  }
  /* The Delete... command on the book of the chooser's row, confirmed. */
  void DeleteBook(int row, const char *shot)
  {
    ASSERT_TRUE(FromAddressBookMenu("cmd_deleteAddressBook"));
    e2e::Geometry grid = WaitMapped("grid", "CChooseAdBook");
    ASSERT_TRUE(grid.mapped) << "no chooser";
    usleep(300000);
    // rows of about 20 pixels from the top of the list
    ClickAt(grid.x + grid.width / 2, grid.y + 10 + 20 * row);
    Shot(shot);
    ASSERT_TRUE(Click("btn_ok", "CChooseAdBook"));
    ASSERT_TRUE(Click("btn1", "CAlert")) << "no question";
    ASSERT_TRUE(Gone("btn1", "CAlert"));
  }
};

TEST_F(AddressBooksFromHvcal, ABookIsCreatedAndDeletedThroughTheMenus)
{
  const std::string home = out.path + "/demo";
  hvtest::WriteSignInProfile(home, server->profilePath, server->host);
  ASSERT_TRUE(hvtest::StartAndSignIn(dpy, child, home, xvfb->Name(), "demo")) << "no sign-in dialog";
  ASSERT_TRUE(e2e::WaitForAgenda(dpy, *editres, child, main)) << "no agenda window; hvcal ended with status " << child.status;
  if (WaitMapped("btn_clear", "", 10).mapped) Click("btn_clear", "");
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);

  // New...: the properties dialog, the name typed, Create
  ASSERT_TRUE(FromAddressBookMenu("cmd_newAddressBook")) << "no New... under File > Address Book";
  e2e::Geometry name = WaitMapped("edit_name", "CABInfoDialog");
  ASSERT_TRUE(name.mapped) << "no properties dialog";
  usleep(300000);
  ClickAt(name.x + name.width / 2, name.y + name.height / 2);
  PressKey(XK_End);
  for (int i = 0; i < 12; i++) PressKey(XK_BackSpace);
  hvtest::TypeKeys(dpy, "projects");
  Shot("e2e_address_book_new");
  ASSERT_TRUE(Click("btn_ok", "CABInfoDialog"));
  ASSERT_TRUE(Gone("btn_ok", "CABInfoDialog")) << "the properties dialog stayed";
  // Create opens the new book's window over the agenda's: the agenda's is
  // raised again, its File menu the one used below
  hvtest::WaitFor([&] {
    for (Window w : hvtest::MainWindows(dpy))
      if (w != main) return true;
    return false;
  }, 20);
  ASSERT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "projects") != 0; }, 30))
      << "no window of the new book; windows: " << hvtest::TopLevelTitles(dpy);
  XRaiseWindow(dpy, main);
  hvtest::WaitUntilSettled(dpy, main);

  // demo's books in his store: the new one (the first free number, the
  // first row), the company book and demo's contacts, deleted in turn; the
  // deleted book's window is closed by the message every window gets (88)
  DeleteBook(0, "e2e_address_book_delete");
  EXPECT_TRUE(hvtest::WaitFor([&] { return hvtest::FindTopLevel(dpy, "projects") == 0; }, 30))
      << "the deleted book's window stayed; windows: " << hvtest::TopLevelTitles(dpy);
  DeleteBook(0, "e2e_address_book_delete_second");
  DeleteBook(0, "e2e_address_book_delete_last");
  // none left: the information instead of the chooser
  ASSERT_TRUE(FromAddressBookMenu("cmd_deleteAddressBook"));
  ASSERT_TRUE(WaitMapped("btn1", "CAlert").mapped) << "a chooser where no book is left";
  Shot("e2e_address_book_none_left");
  Click("btn1", "CAlert");
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace address_books_tests
