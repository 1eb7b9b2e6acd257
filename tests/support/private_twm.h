/* A window manager of the test's own: twm on the test's X server, with a
** configuration that places every window without asking the user, ended
** with the object and with the test process when that dies first. */
#ifndef HV_TESTS_SUPPORT_PRIVATE_TWM_H
#define HV_TESTS_SUPPORT_PRIVATE_TWM_H

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

class PrivateTwm {
public:
  /* twm on the display, its configuration written into the directory (the
  ** extra lines added to it, bindings say); Ready() once it manages the
  ** screen (at most 30 seconds). Windows with a position of their own keep
  ** it; the others are placed by twm at once, never by the user dragging an
  ** outline. */
  PrivateTwm(Display *dpy, const std::string &display, const std::string &dir, const std::string &extra = "")
  {
    const std::string rc = dir + "/twmrc", log = dir + "/twm.log";
    std::ofstream(rc) << "NoGrabServer\nRandomPlacement\nUsePPosition \"on\"\nDecorateTransients\n" << extra;
    const pid_t parent = getpid();
    mPid = fork();
    if (mPid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(127);
      const int null = open("/dev/null", O_RDWR), out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(null, 0), dup2(out, 1), dup2(out, 2);
      execlp("twm", "twm", "-display", display.c_str(), "-f", rc.c_str(), static_cast<char *>(nullptr));
      _exit(127);
    }
    if (mPid < 0) return;
    // twm manages the screen once it redirects the root's children
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!mReady && std::chrono::steady_clock::now() < end && Running()) {
      XWindowAttributes at;
      mReady = XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &at) && (at.all_event_masks & SubstructureRedirectMask);
      if (!mReady) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~PrivateTwm()
  {
    if (mPid > 0) {
      kill(mPid, SIGKILL);
      waitpid(mPid, nullptr, 0);
    }
  }
  bool Ready() const { return mReady; }
  /* Whether twm still runs. */
  bool Running()
  {
    if (mPid > 0 && waitpid(mPid, nullptr, WNOHANG) == mPid) mPid = -1;
    return mPid > 0;
  }

private:
  pid_t mPid = -1;
  bool mReady = false;
};

#endif
