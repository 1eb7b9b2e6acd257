/* Two users live in the calendar at once: the stand-in server on a fresh
** copy of the demo node, demo's and alice's hvcal (each with its own home
** and profile) on an X server of the test's own, driven only through the
** X server: XTest keys and buttons, windows by their titles, widgets by
** their resource names (Editres); state read back from the widgets and
** from the server through a session of the test's own. */
#include <gtest/gtest.h>

#include "apievent.h"
#include "apiselect.h"
#include "apisession.h"
#include "serverapi.h"
#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"
#include "support/private_xvfb.h"
#include "support/window_png.h"

#include "e2e/editres_client.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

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
    char tmpl[] = "/tmp/hve2eXXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

/* A picture of the whole screen when HV_SCREENSHOT_DIR is set. */
void Shot(Display *dpy, const char *name)
{
  const char *dir = getenv("HV_SCREENSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return;
  XSync(dpy, False);
  hvtest::WriteWindowPng(dpy, DefaultRootWindow(dpy), std::string(dir) + "/" + name + ".png");
}

/* One user's hvcal: its child process, its main window and its widgets. */
struct User {
  explicit User(const char *who) : name(who) {}
  const char *name;
  std::string home;
  hvtest::HvcalChild child;
  Window main = 0;
};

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
    server.reset(new hvtest::CalServerNode(dir.path, FileText(HV_SOURCE_DIR "/platform/calserver/demo.ini").c_str()));
    if (!server->running) GTEST_SKIP() << "no stand-in server on this host's name";
    xvfb.reset(new PrivateXvfb("1280x1024x24"));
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

  /* Starts the user's hvcal and signs it in through its dialog; the main
  ** window is the one that was not there before. */
  void SignIn(User &u, Window other)
  {
    u.home = dir.path + "/" + u.name;
    hvtest::WriteSignInProfile(u.home, server->profilePath, server->host);
    u.child.Start(hvtest::HvcalPath(), u.home, xvfb->Name());
    Window signIn = 0;
    ASSERT_TRUE(hvtest::WaitFor([&] {
      return u.child.Exited() || (signIn = hvtest::FindTopLevel(dpy, "Harvelin Calendar Sign-In"));
    })) << "no sign-in dialog";
    ASSERT_NE(signIn, 0u) << u.name << "'s hvcal ended with status " << u.child.status;
    hvtest::SignInThroughDialog(dpy, signIn, u.name, u.name);
    ASSERT_TRUE(hvtest::WaitFor([&] {
      if (u.child.Exited()) return true;
      Window w = hvtest::FindMainWindow(dpy, other);
      if (w) u.main = w;
      return w != 0;
    })) << "no main window";
    ASSERT_NE(u.main, 0u) << u.name << "'s hvcal ended with status " << u.child.status;
  }
};

TEST_F(TwoUsers, SignInAndLiveInTheDemoNode)
{
  User demo("demo"), alice("alice");
  SignIn(demo, 0);
  hvtest::WaitUntilSettled(dpy, demo.main);
  Shot(dpy, "e2e_demo_signed_in");
  std::vector<e2e::RemoteWidget> tree = editres->Tree(demo.main);
  std::ofstream out("/tmp/i52_tree.txt");
  for (const e2e::RemoteWidget &w : tree) out << w.fullName << " " << w.cls << " " << w.window << "\n";
  EXPECT_GT(tree.size(), 10u);
}

}  // namespace
