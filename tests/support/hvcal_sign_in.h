/* Signing a child hvcal in through its sign-in dialog from a test: the
** profile that names the stand-in server (as make run writes it), its
** top-level windows found by title, and the dialog filled in with XTest. */
#ifndef HV_TESTS_SUPPORT_HVCAL_SIGN_IN_H
#define HV_TESTS_SUPPORT_HVCAL_SIGN_IN_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <string.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hvtest {

/* $home/.HarvelinCalendar/profile: the server profile given, with the
** server listed and chosen for the sign-in. */
inline void WriteSignInProfile(const std::string &home, const std::string &serverProfile, const std::string &host)
{
  const std::string dir = home + "/.HarvelinCalendar", path = dir + "/profile";
  mkdir(home.c_str(), 0700);
  mkdir(dir.c_str(), 0700);
  std::ifstream in(serverProfile);
  std::stringstream text;
  text << in.rdbuf();
  std::ofstream(path) << text.str() << "HostServer = " << host << "\nHostCount = 2\nHost1 = " << host
                      << "\nHost2 = Off-line\n";
  chmod(path.c_str(), 0600);
}

/* Windows of another process may go while they are looked at. */
inline int IgnoreXErrors(Display *, XErrorEvent *) { return 0; }

/* Whether the window has the property. */
inline bool HasProperty(Display *dpy, Window w, const char *name)
{
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char *data = nullptr;
  const Atom property = XInternAtom(dpy, name, True);
  const bool has = property != None &&
                   XGetWindowProperty(dpy, w, property, 0, 0, False, AnyPropertyType, &type, &format, &items, &left,
                                      &data) == Success &&
                   type != None;
  if (data) XFree(data);
  return has;
}

/* The windows of the programs' top-level shells, bottom to top: the root's
** children; under a window manager (it redirects them) those of its
** frames' windows that it manages instead, two levels down at most. */
inline std::vector<Window> TopLevels(Display *dpy)
{
  std::vector<Window> found;
  XWindowAttributes rootAt;
  const bool managed = XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &rootAt) &&
                       (rootAt.all_event_masks & SubstructureRedirectMask);
  std::function<void(Window, int)> visit = [&](Window w, int depth) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; i++) {
      XWindowAttributes at;
      if (!managed || HasProperty(dpy, children[i], depth == 0 ? "WM_CLASS" : "WM_STATE"))
        found.push_back(children[i]);
      else if (depth < 2 && XGetWindowAttributes(dpy, children[i], &at) && !at.override_redirect)
        visit(children[i], depth + 1);
    }
    if (children) XFree(children);
  };
  visit(DefaultRootWindow(dpy), 0);
  return found;
}

/* A viewable top-level window with that title, or 0. */
inline Window FindTopLevel(Display *dpy, const char *title)
{
  for (Window w : TopLevels(dpy)) {
    char *name = nullptr;
    XWindowAttributes at;
    const bool named = XFetchName(dpy, w, &name) && name != nullptr && strcmp(name, title) == 0;
    if (name) XFree(name);
    if (named && XGetWindowAttributes(dpy, w, &at) && at.map_state == IsViewable) return w;
  }
  return 0;
}

/* A viewable alert's shell, or 0: alerts whose caller gives no title are
** titled by their kind. */
inline Window FindAlertShell(Display *dpy)
{
  for (const char *kind : {"Question", "Error", "Warning", "Information"})
    if (Window w = FindTopLevel(dpy, kind)) return w;
  return 0;
}

/* The titles of the viewable top-level windows, for a failure's message. */
inline std::string TopLevelTitles(Display *dpy)
{
  std::string titles;
  for (Window w : TopLevels(dpy)) {
    char *name = nullptr;
    XWindowAttributes at;
    if (XGetWindowAttributes(dpy, w, &at) && at.map_state == IsViewable && XFetchName(dpy, w, &name) && name != nullptr)
      titles += std::string(titles.empty() ? "" : ", ") + "\"" + name + "\"";
    if (name) XFree(name);
  }
  return titles;
}

/* The viewable top-level windows of hvcal's shells "CWindow" (the agenda
** window, the empty start window, the reminder window). */
inline std::vector<Window> MainWindows(Display *dpy)
{
  std::vector<Window> found;
  for (Window w : TopLevels(dpy)) {
    XClassHint hint = {nullptr, nullptr};
    XWindowAttributes at;
    if (XGetClassHint(dpy, w, &hint)) {
      if (hint.res_name && strcmp(hint.res_name, "CWindow") == 0 && XGetWindowAttributes(dpy, w, &at) &&
          at.map_state == IsViewable)
        found.push_back(w);
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
    }
  }
  return found;
}

/* One of them that is not among except, or 0. */
inline Window FindMainWindow(Display *dpy, const std::vector<Window> &except = {})
{
  for (Window w : MainWindows(dpy))
    if (std::find(except.begin(), except.end(), w) == except.end()) return w;
  return 0;
}

inline void ClickIn(Display *dpy, Window w, int x, int y)
{
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(dpy, -1, rx, ry, 0);
  XTestFakeButtonEvent(dpy, 1, True, 0);
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XSync(dpy, False);
}

/* A double click at the point of the window: both clicks sent in one
** request, so that a test process held back between them (a loaded
** machine) never makes two single clicks of it. */
inline void DoubleClickIn(Display *dpy, Window w, int x, int y)
{
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(dpy, -1, rx, ry, 0);
  for (int i = 0; i < 2; i++) {
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
  }
  XSync(dpy, False);
}

inline void TypeKeys(Display *dpy, const char *text)
{
  for (const char *p = text; *p; p++) {
    KeyCode code = XKeysymToKeycode(dpy, static_cast<KeySym>(static_cast<unsigned char>(*p)));
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
  }
  XSync(dpy, False);
}

/* Waits (at most five seconds) until the window is viewable and its size
** and its children stay the same over two looks in a row: the program has
** laid the dialog out before the test clicks into it. */
inline void WaitUntilSettled(Display *dpy, Window w)
{
  unsigned lastWidth = 0, lastHeight = 0, lastChildren = 0;
  int same = 0;
  for (int i = 0; i < 50 && same < 2; i++) {
    XWindowAttributes at;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XGetWindowAttributes(dpy, w, &at) && at.map_state == IsViewable && XQueryTree(dpy, w, &root, &parent, &children, &count)) {
      const unsigned width = static_cast<unsigned>(at.width), height = static_cast<unsigned>(at.height);
      same = width == lastWidth && height == lastHeight && count == lastChildren && count > 0 ? same + 1 : 0;
      lastWidth = width, lastHeight = height, lastChildren = count;
    }
    if (children) XFree(children);
    if (same < 2) usleep(100000);
  }
}

/* The sign-in dialog's fields at their places in its form: the user
** name's text, the password's, then OK at the top of the right column. */
inline void SignInThroughDialog(Display *dpy, Window dialog, const char *user, const char *password)
{
  WaitUntilSettled(dpy, dialog);
  ClickIn(dpy, dialog, 180, 36);
  TypeKeys(dpy, user);
  ClickIn(dpy, dialog, 200, 80);
  TypeKeys(dpy, password);
  ClickIn(dpy, dialog, 440, 25);
}

/* The hvcal of this build tree: tests/<folder>/<program> -> hvcal/hvcal. */
inline std::string HvcalPath()
{
  char self[4096] = {0};
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "";
  // up from the test program's folder to the build tree that holds hvcal/hvcal
  std::string path(self, static_cast<size_t>(n));
  for (size_t cut = path.rfind('/'); cut != std::string::npos && cut > 0; cut = path.rfind('/')) {
    path.erase(cut);
    if (access((path + "/hvcal/hvcal").c_str(), X_OK) == 0) return path + "/hvcal/hvcal";
  }
  return "";
}

/* Waits for done() with a bound, rechecking every few milliseconds. */
inline bool WaitFor(const std::function<bool()> &done, int seconds = 90)
{
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

struct HvcalChild {
  pid_t pid = -1;
  int status = -1;
  std::string wrapper;   // a command line hvcal runs under (valgrind's), or empty
  /* hvcal on the test's display with its own home; its leaks are not
  ** what these tests look at. */
  void Start(const std::string &hvcal, const std::string &home, const std::string &display = "")
  {
    // the test's own sanitizer options kept, the leak check turned off after them
    const char *inherited = getenv("ASAN_OPTIONS");
    const std::string asan = (inherited && *inherited ? std::string(inherited) + ":" : std::string()) + "detect_leaks=0";
    pid = fork();
    if (pid != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);   // never outlives the test
    setenv("HOME", home.c_str(), 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    if (!wrapper.empty())
      execl("/bin/sh", "sh", "-c", ("exec " + wrapper + " \"$0\"").c_str(), hvcal.c_str(), static_cast<char *>(nullptr));
    else
      execl(hvcal.c_str(), "hvcal", static_cast<char *>(nullptr));
    _exit(127);
  }
  bool Exited()
  {
    if (pid < 0) return true;
    if (waitpid(pid, &status, WNOHANG) == pid) pid = -1;
    return pid < 0;
  }
  ~HvcalChild()
  {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
  }
};

/* The sign-in dialog of a started hvcal, waited for; 0 when hvcal ended
** first. */
inline Window SignInDialog(Display *dpy, HvcalChild &child)
{
  Window signIn = 0;
  WaitFor([&] { return child.Exited() || (signIn = FindTopLevel(dpy, "Harvelin Calendar Sign-In")); });
  return signIn;
}

/* hvcal started in home on the display and signed in as user (whose
** password is the name) through its sign-in dialog; false when no dialog
** came (hvcal ended first). */
inline bool StartAndSignIn(Display *dpy, HvcalChild &child, const std::string &home, const std::string &display,
                           const char *user)
{
  child.Start(HvcalPath(), home, display);
  const Window signIn = SignInDialog(dpy, child);
  if (signIn == 0) return false;
  SignInThroughDialog(dpy, signIn, user, user);
  return true;
}

}  // namespace hvtest

#endif
