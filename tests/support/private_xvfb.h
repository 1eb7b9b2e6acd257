/* An X server of the test's own: Xvfb on a free display, ended with the
** object, and with the test process when that dies first (a crash, a
** CTest timeout's kill). */
#ifndef HV_TESTS_SUPPORT_PRIVATE_XVFB_H
#define HV_TESTS_SUPPORT_PRIVATE_XVFB_H

#include <fcntl.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

/* An X server of the test's own (screen given as Xvfb takes it), so that
** no other test's windows mix with the program's. */
class PrivateXvfb {
public:
  explicit PrivateXvfb(const char *screen = "800x600x24", const char *maxClients = nullptr)
  {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_t parent = getpid();
    mPid = fork();
    if (mPid == 0) {
      // The server gets SIGTERM when the test process ends, however it
      // ends; a parent already gone before the request takes it too.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(127);
      dup2(fds[1], 3);
      int null = open("/dev/null", O_RDWR);
      dup2(null, 0), dup2(null, 1), dup2(null, 2);
      // HV_XVFB_DISPLAY (":84") names the display on a shared machine.
      // No reset when the last client leaves: a reset drops the connection
      // of a program started right after the one before ended.
      // maxClients (a power of two from 64): how many clients it takes.
      const char *fixed = getenv("HV_XVFB_DISPLAY");
      const char *args[16] = {"Xvfb"};
      int n = 1;
      if (fixed != nullptr && *fixed == ':') args[n++] = fixed;
      for (const char *a : {"-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}) args[n++] = a;
      if (maxClients != nullptr) args[n++] = "-maxclients", args[n++] = maxClients;
      args[n] = nullptr;
      execvp("Xvfb", const_cast<char *const *>(args));
      _exit(127);
    }
    close(fds[1]);
    char buffer[32] = {};
    ssize_t n = 0, got;
    while (n < static_cast<ssize_t>(sizeof buffer) - 1 && (got = read(fds[0], buffer + n, 1)) == 1 && buffer[n] != '\n')
      n++;
    close(fds[0]);
    if (n > 0) mName = ":" + std::string(buffer, static_cast<size_t>(n));
  }
  ~PrivateXvfb()
  {
    if (mPid > 0) {
      kill(mPid, SIGTERM);
      waitpid(mPid, nullptr, 0);
    }
  }
  const std::string &Name() const { return mName; }
  pid_t Pid() const { return mPid; }

private:
  pid_t mPid = -1;
  std::string mName;
};

#endif
