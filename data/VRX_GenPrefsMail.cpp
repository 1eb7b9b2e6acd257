/* General preferences: starting the user's mail program.
**
** The program is run with fork and execvp over an argument vector, never
** through a shell, so the preference cannot smuggle in shell syntax. The
** child reports a failed exec through a pipe closed on exec: the parent
** reads end of file when the program started, or the exec's errno. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "VRX_AppHooks.h"
#include "VRX_GenPrefs.h"

namespace {
const U16 kTitleBlank = 1131;

void Alert(const VRX_String &message)
{
  VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, message, kTitleBlank, 0);
}

void AlertCannotLaunch(const char *path, int error)
{
  VRX_String message;
  message.Format(22457, path, error);
  Alert(message);
}
}  // namespace

long VRX_GenPrefs::LaunchMailApp()
{
  const VRX_GEN_PREFS &p = sPrefs;
  char path[sizeof p.MailAppPath + 1];
  snprintf(path, sizeof path, "%.*s", (int)sizeof p.MailAppPath, p.MailAppPath);
  char iconic[] = "-iconic";
  char *argv[] = {path, p.StartMail ? iconic : nullptr, nullptr};

  // Everything the child needs is made before the fork.
  VRX_String notFound;
  notFound.Load(22456);
  notFound += "\n";

  int report[2];
  if (pipe(report) != 0) {
    AlertCannotLaunch(path, errno);
    return -1;
  }
  fcntl(report[0], F_SETFD, FD_CLOEXEC);
  fcntl(report[1], F_SETFD, FD_CLOEXEC);

  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    AlertCannotLaunch(path, error);
    return -1;
  }
  if (child == 0) {
    close(report[0]);
    if (path[0])
      execvp(path, argv);
    const int error = path[0] ? errno : ENOENT;
    ssize_t ignored = write(STDERR_FILENO, notFound.GetText(), notFound.GetSize());
    ignored = write(report[1], &error, sizeof error);
    (void)ignored;
    _exit(127);
  }

  close(report[1]);
  int error = 0;
  ssize_t n;
  do {
    n = read(report[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  if (n == (ssize_t)sizeof error) {
    // The child is exiting; collect it so no zombie stays behind.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    VRX_String message;
    message.Load(22456);
    Alert(message);
    return -1;
  }
  return (long)child;
}
