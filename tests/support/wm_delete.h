/* The window manager's close of a shell (WM_DELETE_WINDOW), as the test
** programs send it. */
#ifndef HV_TESTS_SUPPORT_WM_DELETE_H
#define HV_TESTS_SUPPORT_WM_DELETE_H

#include <string.h>

#include <X11/Intrinsic.h>

namespace hvtest {

inline void SendDeleteWindow(Widget shell)
{
  XEvent ev;
  memset(&ev, 0, sizeof ev);
  ev.xclient.type = ClientMessage;
  ev.xclient.display = XtDisplay(shell);
  ev.xclient.window = XtWindow(shell);
  ev.xclient.message_type = XInternAtom(XtDisplay(shell), "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(XtDisplay(shell), "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(XtDisplay(shell), XtWindow(shell), False, NoEventMask, &ev);
  XFlush(XtDisplay(shell));
}

}  // namespace hvtest

#endif
