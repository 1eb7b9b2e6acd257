/* Commands to the web browser from the running program: sent to a browser
** that answers, or the browser is started and polled for. */
#include "CRemoteUtils.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CAlert.h"
#include "CApplication.h"
#include "CWindowCore.h"

namespace {

const unsigned short kNoBrowser = 4706;
const unsigned short kErrorTitle = 4322;
const int kMaxPolls = 6;
const char kBlankPage[] = "openUrl(About:blank)";

XtIntervalId sPollTimer = 0;
short sPollCount = 0;
unsigned long sPollPeriod = 10000;

Display *AppDisplay()
{
  Widget shell = CApplication::GetAppShell();
  return shell ? XtDisplay(shell) : nullptr;
}

/* What a browser of another version is sent in place of the command. */
const char *CommandFor(int expectedVersion, const char *command)
{
  if (!expectedVersion && VRX_String::ComparePartialNoCase(command, "openUrl") != 0) return kBlankPage;
  return command;
}

}  // namespace

void CRemoteUtils::SetPollPeriod(unsigned long ms) { sPollPeriod = ms; }
int CRemoteUtils::GetPollCount() { return sPollCount; }
bool CRemoteUtils::IsPolling() { return sPollTimer != 0; }

bool CRemoteUtils::StartProgram(const char *program)
{
  if (program == nullptr || program[0] == '\0') return false;
  if (Display *display = AppDisplay()) {
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  }
  // Started twice removed, so that it is never left a zombie of ours.
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execlp(program, program, static_cast<char *>(nullptr));
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void CRemoteUtils::OutputBrowserCommand(Display *display, Window window, const char *command)
{
  XSelectInput(display, window, PropertyChangeMask | StructureNotifyMask);
  if (!ObtainLock(display, window)) return;
  RemoteCommand(display, window, command, 1);
  FreeLock(display, window);
}

void CRemoteUtils::SendBrowserCommand(const char *command)
{
  Display *display = AppDisplay();
  if (display == nullptr || command == nullptr) return;
  int expected = 0;
  Window window = FindWindow(display, 1, &expected);
  sCommand = command;
  if (window) {
    OutputBrowserCommand(display, window, CommandFor(expected, sCommand.GetText()));
    return;
  }
  sPollCount = 0;
  if (sBrowserName.GetSize() == 0) {
    CAlert::DisplayError(CWindowCore::GetCurrentShell(), kNoBrowser, kErrorTitle, 0);
    return;
  }
  StartProgram(sBrowserName.GetText());
  WaitForBrowser(nullptr);
}

void CRemoteUtils::WaitForBrowser(XtPointer command)
{
  if (sPollTimer != 0) return;
  Widget shell = CApplication::GetAppShell();
  if (shell == nullptr) return;
  sPollTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(shell), sPollPeriod, WaitForBrowserCallback, command);
}

void CRemoteUtils::WaitForBrowserCallback(XtPointer client, XtIntervalId *)
{
  sPollTimer = 0;
  sPollCount++;
  Display *display = AppDisplay();
  int expected = 0;
  Window window = display ? FindWindow(display, 1, &expected) : 0;
  if (window) {
    sPollCount = 0;
    OutputBrowserCommand(display, window, CommandFor(expected, sCommand.GetText()));
    return;
  }
  if (sPollCount >= kMaxPolls) {
    sPollCount = 0;
    return;
  }
  WaitForBrowser(client);
}
