/* The tests' own X server ends with the test process, also when that is
** killed before it could stop the server, and keeps running as it is when
** its last client leaves (programs run one after another on it). */
#include <gtest/gtest.h>

// The records before the X headers, which define Status (the program's
// sources are compiled a few to a unit).
#include "ovirecs.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/private_xvfb.h"

namespace private_xvfb_tests {
namespace {

/* The process runs, and is no zombie waiting for its parent. */
bool Running(pid_t pid)
{
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  if (!(stat >> pidText >> name >> state)) return false;
  return state != "Z" && state != "X";
}

TEST(PrivateXvfbTest, TheServerEndsWhenItsTestProcessIsKilled)
{
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t test = fork();
  ASSERT_GE(test, 0);
  if (test == 0) {
    // Stands for a test killed by CTest's timeout: no destructor runs.
    close(fds[0]);
    PrivateXvfb server;
    pid_t pid = server.Name().empty() ? 0 : server.Pid();
    if (write(fds[1], &pid, sizeof pid) != sizeof pid) _exit(1);
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  close(fds[1]);
  pid_t server = 0;
  ssize_t got = read(fds[0], &server, sizeof server);
  close(fds[0]);
  waitpid(test, nullptr, 0);
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof server));
  ASSERT_GT(server, 0) << "no Xvfb started";
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Running(server) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  bool left = Running(server);
  if (left) kill(server, SIGKILL);
  EXPECT_FALSE(left) << "Xvfb " << server << " outlived its test process";
}

/* One program after another on the server, each its only client: the next
** one connects and finds what the one before left on the root window. A
** server that resets when its last client leaves drops a connection made
** while it resets, and with it the root window's properties. */
TEST(PrivateXvfbTest, TheServerKeepsItsStateWhenItsLastClientLeaves)
{
  PrivateXvfb server;
  ASSERT_FALSE(server.Name().empty()) << "no Xvfb started";
  for (int run = 0; run < 5; run++) {
    SCOPED_TRACE("run " + std::to_string(run));
    Display *display = XOpenDisplay(server.Name().c_str());
    ASSERT_NE(display, nullptr) << "no connection to " << server.Name();
    const Atom mark = XInternAtom(display, "HV_TEST_RUN", False);
    if (run > 0) {
      Atom type = None;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char *data = nullptr;
      XGetWindowProperty(display, DefaultRootWindow(display), mark, 0, 16, False, XA_STRING, &type, &format, &count,
                         &after, &data);
      const std::string left = data ? std::string(reinterpret_cast<char *>(data), count) : "";
      if (data) XFree(data);
      EXPECT_EQ(left, std::to_string(run - 1));
    }
    const std::string text = std::to_string(run);
    XChangeProperty(display, DefaultRootWindow(display), mark, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(text.data()), static_cast<int>(text.size()));
    XCloseDisplay(display);
  }
}

}  // namespace
}  // namespace private_xvfb_tests
