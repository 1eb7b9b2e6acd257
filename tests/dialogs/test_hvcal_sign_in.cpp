/* The built hvcal started as a child process on the test's display, with a
** home and profile of its own naming the stand-in server run in this
** process: the sign-in dialog appears, a name and a password typed through
** XTest and OK sign in, the main window follows and the profile holds the
** sign-in; the window manager's close of the main window ends hvcal with 0. */
#include <gtest/gtest.h>

#include "dbtest.h"
#include "support/calserver_node.h"
#include "support/hvcal_sign_in.h"

#include "lists_env.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace hvcal_sign_in_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = User\ngiven = Demo\ntimezone = 2\n";

std::string FileText(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void SendDeleteWindow(Display *dpy, Window w)
{
  XEvent ev;
  memset(&ev, 0, sizeof ev);
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, w, False, NoEventMask, &ev);
  XSync(dpy, False);
}

TEST(HvcalSignIn, SignsInThroughTheDialogAndEndsWithZero)
{
  const std::string hvcal = hvtest::HvcalPath();
  struct stat st;
  ASSERT_EQ(stat(hvcal.c_str(), &st), 0) << "build hvcal first: " << hvcal;
  TempDir dir;
  hvtest::CalServerNode server(dir.path, kSeed);
  if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
  const std::string home = dir.path + "/home", profile = home + "/.HarvelinCalendar/profile";
  hvtest::WriteSignInProfile(home, server.profilePath, server.host);

  // The program's own X server (DISPLAY names it from here on, for the
  // child too): no other test's sign-in dialog is found there.
  listtest::Dpy();
  Display *dpy = XOpenDisplay(nullptr);
  ASSERT_NE(dpy, nullptr);
  XSetErrorHandler(hvtest::IgnoreXErrors);
  hvtest::HvcalChild child;
  child.Start(hvcal, home);
  ASSERT_GT(child.pid, 0);

  const Window signIn = hvtest::SignInDialog(dpy, child);
  ASSERT_NE(signIn, 0u) << "no sign-in dialog; hvcal ended with status " << child.status;
  hvtest::SignInThroughDialog(dpy, signIn, "demo", "demo");

  Window main = 0;
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited() || (main = hvtest::FindMainWindow(dpy)); }))
      << "no main window";
  ASSERT_NE(main, 0u) << "hvcal ended with status " << child.status;
  EXPECT_EQ(hvtest::FindTopLevel(dpy, "Harvelin Calendar Sign-In"), 0u);
  // Written only once the server took the password: the session is signed in.
  // (The profile keeps a replaced value's old width, padded with blanks.)
  CMotifProfile written(profile.c_str());
  written.mSection = "MVSCHED";
  auto value = [&](const char *key) {
    VRX_String v;
    written.GetStr(key, v, "");
    return std::string(v.GetText());
  };
  EXPECT_EQ(value("UserName"), "demo");
  EXPECT_EQ(value("HostServer"), server.host + ", 12");
  EXPECT_EQ(value("HostCount"), "3");
  EXPECT_EQ(value("Host1"), server.host + ", 12");
  EXPECT_EQ(value("Host2"), server.host);
  EXPECT_EQ(value("Host3"), "Off-line");
  EXPECT_EQ(FileText(profile).find("Password"), std::string::npos);

  // The in-tray opens beside the agenda: close the main windows one by one.
  for (int i = 0; i < 10 && !child.Exited(); i++) {
    Window w = hvtest::FindMainWindow(dpy);
    if (w == 0) break;
    SendDeleteWindow(dpy, w);
    hvtest::WaitFor([&] { return child.Exited() || hvtest::FindMainWindow(dpy) != w; });
  }
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); })) << "hvcal did not end";
  EXPECT_TRUE(WIFEXITED(child.status));
  EXPECT_EQ(WEXITSTATUS(child.status), 0);
  XCloseDisplay(dpy);
}

TEST(HvcalSignIn, CancelEndsHvcalWithZero)
{
  const std::string hvcal = hvtest::HvcalPath();
  struct stat st;
  ASSERT_EQ(stat(hvcal.c_str(), &st), 0) << "build hvcal first: " << hvcal;
  TempDir dir;
  hvtest::CalServerNode server(dir.path, kSeed);
  if (!server.running) GTEST_SKIP() << "no stand-in server on this host's name";
  const std::string home = dir.path + "/home";
  hvtest::WriteSignInProfile(home, server.profilePath, server.host);
  // The program's own X server (DISPLAY names it from here on, for the
  // child too): no other test's sign-in dialog is found there.
  listtest::Dpy();
  Display *dpy = XOpenDisplay(nullptr);
  ASSERT_NE(dpy, nullptr);
  XSetErrorHandler(hvtest::IgnoreXErrors);
  hvtest::HvcalChild child;
  child.Start(hvcal, home);
  ASSERT_GT(child.pid, 0);
  const Window signIn = hvtest::SignInDialog(dpy, child);
  ASSERT_NE(signIn, 0u) << "no sign-in dialog";
  hvtest::ClickIn(dpy, signIn, 440, 61);   // Cancel, below OK in the right column
  ASSERT_TRUE(hvtest::WaitFor([&] { return child.Exited(); })) << "hvcal did not end";
  EXPECT_TRUE(WIFEXITED(child.status));
  EXPECT_EQ(WEXITSTATUS(child.status), 0);
  EXPECT_EQ(hvtest::FindMainWindow(dpy), 0u);
  XCloseDisplay(dpy);
}

}  // namespace

}  // namespace hvcal_sign_in_tests
