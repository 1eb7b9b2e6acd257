/* The remote-control protocol, client side: the atoms, finding the server's
** window, the lock and the commands. Each wait for the lock or a response
** reads the display's events until what it waits for comes, the window is
** destroyed or the bound passes; the events in between are dropped. */
#include "CRemoteUtils.h"

#include <X11/Xatom.h>
#include <X11/Xmu/WinUtil.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

typedef std::chrono::steady_clock Clock;

const unsigned short kOptNoRaise = 4620;
const long kPropertyLength = 16384;   // 32-bit units

Atom sBrowserVersion = None;
Atom sCalendarVersion = None;
Atom sLock = None;
Atom sCommandAtom = None;
Atom sResponse = None;
std::string sLockText;
unsigned long sWaitBound = 20000;

/* Traps the errors of requests on a window that may be gone meanwhile. */
class ErrorTrap {
public:
  explicit ErrorTrap(Display *display) : mDisplay(display)
  {
    XSync(mDisplay, False);
    sErrors = 0;
    mOld = XSetErrorHandler(Handler);
  }
  ~ErrorTrap()
  {
    XSync(mDisplay, False);
    XSetErrorHandler(mOld);
  }

private:
  static int Handler(Display *, XErrorEvent *)
  {
    sErrors++;
    return 0;
  }
  static int sErrors;
  Display *mDisplay;
  XErrorHandler mOld;
};
int ErrorTrap::sErrors = 0;

/* The next event, or false when none came before the deadline. Sleeps on
** the connection meanwhile. */
bool NextEvent(Display *display, Clock::time_point deadline, XEvent &event)
{
  for (;;) {
    if (XPending(display) > 0) {
      XNextEvent(display, &event);
      return true;
    }
    Clock::time_point now = Clock::now();
    if (now >= deadline) return false;
    long ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
    pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(ms));
  }
}

Clock::time_point Deadline() { return Clock::now() + std::chrono::milliseconds(sWaitBound); }

/* A STRING property; false when the read failed. data is null when absent. */
bool ReadProperty(Display *display, Window window, Atom property, Bool remove, std::string *value, bool *present)
{
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  int rc = XGetWindowProperty(display, window, property, 0, kPropertyLength, remove, XA_STRING, &type, &format,
                              &count, &after, &data);
  if (rc != Success) return false;
  *present = data != nullptr && type != None;
  if (value) value->assign(data ? reinterpret_cast<char *>(data) : "", data ? count : 0);
  if (data) XFree(data);
  return true;
}

bool IsDestroyed(const XEvent &event, Window window)
{
  return event.type == DestroyNotify && event.xdestroywindow.window == window;
}

const std::string &LockText()
{
  if (sLockText.empty()) {
    char host[101] = {0};
    if (gethostname(host, 100) != 0) {
      perror("gethostname");
      return sLockText;
    }
    host[100] = '\0';
    char pid[32];
    std::snprintf(pid, sizeof pid, "pid%d@", static_cast<int>(getpid()));
    sLockText = std::string(pid) + host;
  }
  return sLockText;
}

}  // namespace

void CRemoteUtils::SetWaitBound(unsigned long ms) { sWaitBound = ms; }
unsigned long CRemoteUtils::GetWaitBound() { return sWaitBound; }
Atom CRemoteUtils::CalendarVersionAtom() { return sCalendarVersion; }
Atom CRemoteUtils::BrowserVersionAtom() { return sBrowserVersion; }

void CRemoteUtils::InitAtoms(Display *display)
{
  // Asked again on every use, in one round trip: atoms belong to the X
  // server, and a connection opened after another one closed may get the
  // same Display address while talking to another server.
  char *names[] = {const_cast<char *>("_TAVERON_VERSION"), const_cast<char *>("_VRX_TAVERON_VERSION"),
                   const_cast<char *>("_TAVERON_LOCK"), const_cast<char *>("_TAVERON_COMMAND"),
                   const_cast<char *>("_TAVERON_RESPONSE")};
  Atom atoms[5] = {None, None, None, None, None};
  if (!XInternAtoms(display, names, 5, False, atoms)) return;
  sBrowserVersion = atoms[0];
  sCalendarVersion = atoms[1];
  sLock = atoms[2];
  sCommandAtom = atoms[3];
  sResponse = atoms[4];
}

int CRemoteUtils::GetWindowList(Display *display, Window **list, unsigned int *count)
{
  *list = nullptr;
  *count = 0;
  Window root = RootWindow(display, DefaultScreen(display));
  Window returnedRoot = 0, parent = 0;
  Window *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(display, root, &returnedRoot, &parent, &children, &n)) return 0;
  if (returnedRoot != root || parent != 0 || children == nullptr || n == 0) {
    if (children) XFree(children);
    return 0;
  }
  *list = children;
  *count = n;
  return 1;
}

int CRemoteUtils::SearchForWindow(Display *display, Atom versionAtom, Window *match, Window *other,
                                  VRX_String *otherVersion, int compareVersions)
{
  *match = 0;
  *other = 0;
  *otherVersion = "";
  Window *children = nullptr;
  unsigned int count = 0;
  if (!GetWindowList(display, &children, &count)) return 0;
  ErrorTrap trap(display);
  for (unsigned int i = count; i-- > 0;) {
    Window client = XmuClientWindow(display, children[i]);
    std::string version;
    bool present = false;
    if (!ReadProperty(display, client, versionAtom, False, &version, &present) || !present) continue;
    if (!compareVersions || (!version.empty() && version[0] == EXPECTED_VERSION[0])) {
      *match = client;   // the lowest match wins
    } else if (*other == 0) {
      *other = client;
      *otherVersion = version.c_str();
    }
  }
  XFree(children);
  return *match != 0 || *other != 0;
}

Window CRemoteUtils::FindWindow(Display *display, int browser, int *expectedVersion)
{
  InitAtoms(display);
  Window match = 0, other = 0;
  VRX_String version;
  *expectedVersion = 0;
  if (!SearchForWindow(display, browser ? sBrowserVersion : sCalendarVersion, &match, &other, &version, 1))
    return 0;
  if (match) {
    *expectedVersion = 1;
    return match;
  }
  return other;
}

int CRemoteUtils::CheckWindow(Atom property, Display *display, Window window)
{
  ErrorTrap trap(display);
  bool present = false;
  return ReadProperty(display, window, property, False, nullptr, &present) && present ? 1 : 0;
}

int CRemoteUtils::ObtainLock(Display *display, Window window)
{
  InitAtoms(display);
  const std::string &text = LockText();
  if (text.empty()) return 0;
  Clock::time_point deadline = Deadline();
  for (;;) {
    bool taken = false, readOk = false, present = false;
    {
      ErrorTrap trap(display);
      XGrabServer(display);
      readOk = ReadProperty(display, window, sLock, False, nullptr, &present);
      if (!readOk || !present) {
        XChangeProperty(display, window, sLock, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(text.data()), static_cast<int>(text.size()));
        taken = true;
      }
      XUngrabServer(display);
    }
    if (taken) return readOk ? 1 : 0;
    // Someone else holds it: wait for its release, the window's end or the bound.
    XEvent event;
    for (;;) {
      if (!NextEvent(display, deadline, event)) {
        std::fprintf(stderr, "hvcal: the lock of window 0x%lx was not released in time\n", window);
        return 0;
      }
      if (IsDestroyed(event, window)) return 0;
      if (event.type == PropertyNotify && event.xproperty.window == window && event.xproperty.atom == sLock &&
          event.xproperty.state == PropertyDelete)
        break;
    }
  }
}

void CRemoteUtils::FreeLock(Display *display, Window window)
{
  InitAtoms(display);
  ErrorTrap trap(display);
  bool present = false;
  ReadProperty(display, window, sLock, True, nullptr, &present);
}

std::string CRemoteUtils::NoRaiseCommand(const char *command)
{
  std::string text = command ? command : "";
  size_t close = text.rfind(')');
  if (close == std::string::npos) return text + "(noraise)";
  return text.substr(0, close) + ", noraise)" + text.substr(close + 1);
}

int CRemoteUtils::RemoteCommand(Display *display, Window window, const char *command, int raise)
{
  InitAtoms(display);
  std::string text = raise ? std::string(command ? command : "") : NoRaiseCommand(command);
  {
    ErrorTrap trap(display);
    XChangeProperty(display, window, sCommandAtom, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(text.data()), static_cast<int>(text.size()));
  }
  Clock::time_point deadline = Deadline();
  XEvent event;
  for (;;) {
    if (!NextEvent(display, deadline, event)) {
      std::fprintf(stderr, "hvcal: no answer from window 0x%lx to \"%s\"\n", window, text.c_str());
      return kResultNoAnswer;
    }
    if (IsDestroyed(event, window)) return kResultNoAnswer;
    if (event.type != PropertyNotify || event.xproperty.window != window || event.xproperty.atom != sResponse ||
        event.xproperty.state != PropertyNewValue)
      continue;
    std::string response;
    bool present = false;
    bool readOk;
    {
      ErrorTrap trap(display);
      readOk = ReadProperty(display, window, sResponse, True, &response, &present);
    }
    if (!readOk || !present || response.size() < 5) return kResultNoAnswer;
    if (response[0] == '1') continue;
    if (response.compare(0, 3, "200") == 0 || response[0] == '2') return kResultOk;
    if (response[0] == '3') return 3;
    if (response[0] == '4') return 4;
    if (response[0] == '5') return 5;
    return kResultNoAnswer;
  }
}

int CRemoteUtils::RemoteCommands(Display *display, Window window, char **list)
{
  int raise = 1;
  int result = kResultOk;
  InitAtoms(display);
  if (window != 0) {
    if (!CheckWindow(sCalendarVersion, display, window)) return kResultNoAnswer;
  } else {
    int expected = 0;
    window = FindWindow(display, 0, &expected);
    if (window == 0) return kResultNoWindow;
  }
  {
    ErrorTrap trap(display);
    XSelectInput(display, window, PropertyChangeMask | StructureNotifyMask);
  }
  if (!ObtainLock(display, window)) return kResultNoLock;
  VRX_String noRaise;
  noRaise.Load(kOptNoRaise);
  for (char **entry = list; entry && *entry; entry++) {
    if (noRaise.Compare(*entry) == 0) {
      raise = 0;
      continue;
    }
    result = RemoteCommand(display, window, *entry, raise);
    if (result != kResultOk) break;
  }
  // Released whatever happened; on a window that is gone this does nothing.
  FreeLock(display, window);
  return result;
}
