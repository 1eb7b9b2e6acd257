/* The help-viewer link: the invisible shell, starting the viewer and the
** message property. */
#include "CHelpUtils.h"

#include <X11/Shell.h>
#include <X11/Xatom.h>
#include <X11/Xmu/WinUtil.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "CAlert.h"
#include "CApplication.h"
#include "CRemoteUtils.h"
#include "CWindowCore.h"
#include "VRX_String.h"

namespace {

const unsigned short kHelpIconify = 9996;
const unsigned short kHelpDeiconify = 9997;
const unsigned short kHelpGo = 10000;

unsigned long sLaunchPause = 2000;
const unsigned short kNoViewer = 4707;
const unsigned short kErrorTitle = 4322;

void Pause(unsigned long ms)
{
  timespec wait = {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) < 0 && errno == EINTR) {
  }
}

}  // namespace

Widget CHelpUtils::sShell = nullptr;

void CHelpUtils::SetLaunchPause(unsigned long ms) { sLaunchPause = ms; }

Widget CHelpUtils::Initialise()
{
  Widget appShell = CApplication::GetAppShell();
  if (appShell == nullptr) return nullptr;
  if (sShell == nullptr) {
    sShell = XtCreatePopupShell("invisible", topLevelShellWidgetClass, appShell, nullptr, 0);
    XtRealizeWidget(sShell);
  }
  return sShell;
}

void CHelpUtils::Terminate()
{
  if (sShell == nullptr) return;
  Display *display = XtDisplay(sShell);
  XtUnrealizeWidget(sShell);
  XtDestroyWidget(sShell);
  sShell = nullptr;
  XFlush(display);
}

int CHelpUtils::NeedToLaunchMetaCard()
{
  if (sShell == nullptr) return 1;
  Display *display = XtDisplay(sShell);
  Window *children = nullptr;
  unsigned int count = 0;
  if (!CRemoteUtils::GetWindowList(display, &children, &count)) return 1;
  int launch = 1;
  for (unsigned int i = count; i-- > 0 && launch;) {
    Window client = XmuClientWindow(display, children[i]);
    XClassHint hint = {nullptr, nullptr};
    if (!XGetClassHint(display, client, &hint)) continue;
    if (hint.res_class && std::strncmp(hint.res_class, "MetaCard", 8) == 0) launch = 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  XFree(children);
  return launch;
}

std::string CHelpUtils::CommandForTopic(unsigned short topic)
{
  VRX_String name;
  name.Load(topic);
  if (topic == kHelpIconify || topic == kHelpDeiconify) return name.GetText();
  VRX_String command;
  command.Format(kHelpGo, name.GetText());
  return command.GetText();
}

bool CHelpUtils::BuildMessage(Display *display, const char *command, std::string &message)
{
  Atom id = XInternAtom(display, "MC_ID", False);
  Atom application = XInternAtom(display, "XtApplication", False);
  char number[32];
  message.clear();
  std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(id));
  message.append(number).push_back('\0');
  std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(application));
  message.append(number).push_back('\0');
  message.append("0").push_back('\0');
  message.append("0").push_back('\0');
  message.append(command ? command : "").push_back('\0');
  return message.size() <= kMessageSize;
}

bool CHelpUtils::SendCommand(const char *command)
{
  if (sShell == nullptr || XtWindow(sShell) == 0) return false;
  Display *display = XtDisplay(sShell);
  std::string message;
  if (!BuildMessage(display, command, message)) {
    std::fprintf(stderr, "hvcal: help command too long, not sent\n");
    return false;
  }
  Atom property = XInternAtom(display, "MC_CardMessage", False);
  XChangeProperty(display, XtWindow(sShell), property, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char *>(message.data()), static_cast<int>(message.size()));
  XFlush(display);
  return true;
}

bool CHelpUtils::LaunchViewer()
{
  if (sShell == nullptr) return false;
  Display *display = XtDisplay(sShell);
  XSync(display, False);
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  char window[32];
  std::snprintf(window, sizeof window, "%lu", static_cast<unsigned long>(XtWindow(sShell)));
  const char *displayName = DisplayString(display);
  // The viewer's exec closes the report pipe; a failed one writes to it first.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  // Started twice removed: the viewer outlives us and is never our zombie.
  pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    pid_t viewer = fork();
    if (viewer == 0) {
      execlp("hvcalhelp", "hvcalhelp", "-w", window, "-d", displayName, "r", static_cast<char *>(nullptr));
      std::fputs("startup failed for hvcalhelp application\n", stderr);
      const char failed = 1;
      if (write(report[1], &failed, 1) < 0) _exit(-1);
      _exit(-1);
    }
    _exit(viewer < 0 ? 1 : 0);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  char failed = 0;
  ssize_t got = 0;
  while ((got = read(report[0], &failed, 1)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (got > 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  Pause(sLaunchPause);
  return true;
}

void CHelpUtils::ShowHelp(unsigned short topic)
{
  if (sShell == nullptr) return;
  // A viewer that cannot be started is told, not left a blank wait.
  if (NeedToLaunchMetaCard() && !LaunchViewer())
    CAlert::DisplayError(CWindowCore::GetCurrentShell(), kNoViewer, kErrorTitle, 0);
  SendCommand(CommandForTopic(topic).c_str());
}
