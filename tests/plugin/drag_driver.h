/* Drags from the test's own windows: a Motif drag holds the thread that
** started it in its loop until the drop, so the pointer moves and the
** release come from a thread of their own on its own connection. Every
** step waits on a condition the main thread's Xt timer or drop site sets. */
#ifndef HV_TESTS_PLUGIN_DRAG_DRIVER_H
#define HV_TESTS_PLUGIN_DRAG_DRIVER_H

#include <X11/Intrinsic.h>
#include <X11/extensions/XTest.h>
#include <Xm/DragC.h>
#include <Xm/Display.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace hvtest {

inline bool WaitFlag(const std::atomic<bool> &flag, double seconds = 10)
{
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!flag.load()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

/* Tells when a drag starts on the display (XmDisplay's drag-start
** callback, in the main thread). */
class DragWatch {
public:
  std::atomic<bool> started{false};
  explicit DragWatch(Widget any) : mDisplay(XmGetXmDisplay(XtDisplay(any)))
  {
    XtAddCallback(mDisplay, XmNdragStartCallback, Started, this);
  }
  ~DragWatch() { XtRemoveCallback(mDisplay, XmNdragStartCallback, Started, this); }

private:
  static void Started(Widget, XtPointer self, XtPointer) { static_cast<DragWatch *>(self)->started = true; }
  Widget mDisplay;
};

/* Once started is set: the pointer in steps to the root position (x, y),
** then, once over is set (or at once without it), button 2 released. */
class DragDriver {
public:
  std::atomic<bool> done{false}, ok{false};
  DragDriver(const std::string &display, const std::atomic<bool> &started, int x, int y,
             const std::atomic<bool> *over = nullptr)
  {
    // Opened here, before the drag grabs the server: a connection opened in
    // the thread while Motif holds the grab would wait on it under Xlib's
    // global lock, which the main thread then waits for.
    Display *dpy = XOpenDisplay(display.c_str());
    mThread = std::thread([=, &started] {
      if (dpy == nullptr) {
        done = true;
        return;
      }
      bool drag = WaitFlag(started);
      int sx = 0, sy = 0, wx, wy;
      Window root, child;
      unsigned mask;
      XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &sx, &sy, &wx, &wy, &mask);
      for (int i = 1; i <= 20; i++) {
        XTestFakeMotionEvent(dpy, DefaultScreen(dpy), sx + (x - sx) * i / 20, sy + (y - sy) * i / 20, CurrentTime);
        XSync(dpy, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      bool arrived = over == nullptr || WaitFlag(*over);
      XTestFakeButtonEvent(dpy, 2, False, CurrentTime);
      XSync(dpy, False);
      XCloseDisplay(dpy);
      sawStart = drag;
      sawOver = arrived;
      ok = drag && arrived;
      done = true;
    });
  }
  bool sawStart = false, sawOver = false;
  ~DragDriver()
  {
    if (mThread.joinable()) mThread.join();
  }

private:
  std::thread mThread;
};

}  // namespace hvtest

#endif
