/* The page of the tests' browser: an X server of the program's own, one Xt
** application on it, and a top-level shell per test whose drawing area is
** the plug-in's window; real input through XTest, waits on conditions. */
#ifndef HV_TESTS_PLUGIN_PLUGIN_PAGE_H
#define HV_TESTS_PLUGIN_PLUGIN_PAGE_H

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <X11/extensions/XTest.h>
#include <Xm/DrawingA.h>
#include <Xm/Xm.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "support/private_xvfb.h"
#include "support/window_png.h"

namespace hvtest {

class Page {
public:
  /* The program's page; its X server's screen is the one the first call
  ** names. */
  static Page &Get(const char *screen = "1024x768x24")
  {
    static Page page(screen);
    return page;
  }
  XtAppContext app = nullptr;
  Display *dpy = nullptr;

  /* A shell of that size holding a drawing area named "plugin window". */
  Widget NewWindow(const char *name, int width, int height, Widget *area)
  {
    Arg args[3];
    XtSetArg(args[0], XtNwidth, width);
    XtSetArg(args[1], XtNheight, height);
    XtSetArg(args[2], XtNallowShellResize, False);
    Widget shell = XtAppCreateShell(name, "HvPluginHost", topLevelShellWidgetClass, dpy, args, 3);
    *area = XtVaCreateManagedWidget("plugin window", xmDrawingAreaWidgetClass, shell, XmNwidth, width, XmNheight,
                                    height, XmNresizePolicy, XmRESIZE_NONE, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                    nullptr);
    XtRealizeWidget(shell);
    WaitFor([&] {
      XWindowAttributes at;
      return XGetWindowAttributes(dpy, XtWindow(shell), &at) && at.map_state == IsViewable;
    });
    return shell;
  }

  /* Runs what is pending. */
  void Flush()
  {
    for (int round = 0; round < 20; round++) {
      XSync(dpy, False);
      bool any = false;
      while (XtAppPending(app)) {
        XtAppProcessEvent(app, XtIMAll);
        any = true;
      }
      if (!any) break;
    }
  }

  /* Processes events until the condition holds or the seconds are up. */
  bool WaitFor(const std::function<bool()> &done, double seconds = 10)
  {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      Flush();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      if (!XtAppPending(app)) {
        XFlush(dpy);
        struct timespec ts = {0, 5 * 1000 * 1000};
        nanosleep(&ts, nullptr);
      }
    }
  }

  /* The pointer to (x, y) of widget w's window. */
  void MoveTo(Widget w, int x, int y)
  {
    Window child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(dpy, XtWindow(w), DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), rx, ry, CurrentTime);
    Flush();
  }
  void Press(unsigned button)
  {
    XTestFakeButtonEvent(dpy, button, True, CurrentTime);
    Flush();
  }
  void Release(unsigned button)
  {
    XTestFakeButtonEvent(dpy, button, False, CurrentTime);
    Flush();
  }
  void Click(Widget w, int x, int y, unsigned button = 1)
  {
    MoveTo(w, x, y);
    Press(button);
    Release(button);
    // no double click with the next one
    struct timespec ts = {0, 0};
    int ms = XtGetMultiClickTime(dpy) + 20;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = (ms % 1000) * 1000000L;
    nanosleep(&ts, nullptr);
    Flush();
  }
  void Key(const char *keysym, bool control = false)
  {
    KeyCode ctl = XKeysymToKeycode(dpy, XStringToKeysym("Control_L"));
    if (control) XTestFakeKeyEvent(dpy, ctl, True, CurrentTime);
    KeyCode k = XKeysymToKeycode(dpy, XStringToKeysym(keysym));
    XTestFakeKeyEvent(dpy, k, True, CurrentTime);
    XTestFakeKeyEvent(dpy, k, False, CurrentTime);
    if (control) XTestFakeKeyEvent(dpy, ctl, False, CurrentTime);
    Flush();
  }

  /* The window's picture under $HV_SCREENSHOT_DIR; its path or "". */
  std::string Screenshot(Widget w, const char *name)
  {
    const char *dir = getenv("HV_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == 0) return "";
    Flush();
    std::string path = std::string(dir) + "/" + name + ".png";
    return WriteWindowPng(dpy, XtWindow(w), path) ? path : "";
  }

  const std::string &DisplayName() const { return mXvfb->Name(); }

private:
  explicit Page(const char *screen)
  {
    mXvfb.reset(new PrivateXvfb(screen));
    if (mXvfb->Name().empty()) {
      fprintf(stderr, "no X server of the test's own\n");
      abort();
    }
    setenv("DISPLAY", mXvfb->Name().c_str(), 1);
    XtToolkitInitialize();
    app = XtCreateApplicationContext();
    int argc = 1;
    char name[] = "hvpluginhost";
    char *argv[] = {name, nullptr};
    dpy = XtOpenDisplay(app, nullptr, "hvpluginhost", "HvPluginHost", nullptr, 0, &argc, argv);
    if (dpy == nullptr) {
      fprintf(stderr, "cannot open %s\n", mXvfb->Name().c_str());
      abort();
    }
  }
  std::unique_ptr<PrivateXvfb> mXvfb;
};

/* The text of a grid cell's compound string. */
inline std::string CellText(Widget grid, int row, int column)
{
  XmString s = nullptr;
  XtVaGetValues(grid, "row", row, "column", column, "cellString", &s, nullptr);
  if (s == nullptr) return "";
  char *text = static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL));
  XmStringFree(s);
  std::string out = text != nullptr ? text : "";
  XtFree(text);
  return out;
}

}  // namespace hvtest

#endif
