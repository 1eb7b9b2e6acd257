/* The text of an alert on the screen: its message, once laid out (the same
** size twice), selected by a drag from its top left to its bottom right
** corner and read back as the primary selection. */
#ifndef HV_TESTS_E2E_ALERT_TEXT_H
#define HV_TESTS_E2E_ALERT_TEXT_H

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "e2e/editres_client.h"
#include "support/hvcal_sign_in.h"

namespace e2e {

/* A drag over the message from its top left to its bottom right corner,
** where the last character is; true once some client owns the primary
** selection (a loaded machine can let a first drag pass unseen). */
inline bool SelectAlertText(Display *dpy, const Geometry &g)
{
  XTestFakeMotionEvent(dpy, -1, g.x + 2, g.y + 2, 0);
  XTestFakeButtonEvent(dpy, 1, True, 0);
  XSync(dpy, False);
  for (int step = 1; step <= 20; step++) {
    XTestFakeMotionEvent(dpy, -1, g.x + 2 + (g.width - 4) * step / 20, g.y + 2 + (g.height - 4) * step / 20, 0);
    XSync(dpy, False);
    usleep(20000);
  }
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XSync(dpy, False);
  return hvtest::WaitFor([&] { return XGetSelectionOwner(dpy, XA_PRIMARY) != None; }, 5);
}

/* The primary selection's text as STRING, empty when none comes. */
inline std::string PrimaryText(Display *dpy)
{
  const Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
  const Atom property = XInternAtom(dpy, "HV_ALERT_TEXT", False);
  std::string text;
  hvtest::WaitFor([&] {
    if (XGetSelectionOwner(dpy, XA_PRIMARY) == None) return false;
    XConvertSelection(dpy, XA_PRIMARY, XA_STRING, property, w, CurrentTime);
    XFlush(dpy);
    XEvent e;
    const bool answered = hvtest::WaitFor([&] { return XCheckTypedWindowEvent(dpy, w, SelectionNotify, &e) == True; }, 5);
    if (!answered || e.xselection.property == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, w, property, 0, 65536, True, AnyPropertyType, &type, &format, &count, &left, &data) ==
            Success &&
        data) {
      text.assign(reinterpret_cast<char *>(data), count);
      XFree(data);
    }
    return !text.empty();
  }, 10);
  XDestroyWindow(dpy, w);
  return text;
}

/* where gives the message's place now; empty when no text comes. The drag
** is made again, on the message's place then, until two drags read the
** same text: a layout still settling lets a drag start inside the text. */
inline std::string AlertTextAt(Display *dpy, const std::function<Geometry()> &where)
{
  Geometry g = where(), last;
  if (!g.mapped) return "";
  hvtest::WaitFor([&] {
    last = g;
    g = where();
    return g.mapped && g.width == last.width && g.height == last.height;
  }, 10);
  std::string read;
  for (int attempt = 0; attempt < 6; attempt++) {
    if (attempt > 0) {
      g = where();
      if (!g.mapped) break;
    }
    if (!SelectAlertText(dpy, g)) continue;
    const std::string text = PrimaryText(dpy);
    if (!text.empty() && text == read) return text;
    if (!text.empty()) read = text;
  }
  return read;
}

}  // namespace e2e

#endif
