/* Shells: finding them, raising and mapping them, the busy cursor, and the
** popup-menu handler. */
#include "Xmt.h"

#include <Xm/RowColumn.h>
#include <X11/IntrinsicP.h>
#include <X11/ShellP.h>
#include <X11/cursorfont.h>

#include <vector>

Widget XmtGetShell(Widget w)
{
  while (w && !XtIsShell(w)) w = XtParent(w);
  return w;
}

Widget XmtGetApplicationShell(Widget w)
{
  Widget top = nullptr;
  for (; w; w = XtParent(w))
    if (XtIsShell(w)) top = w;
  return top;
}

void XmtRaiseShell(Widget w)
{
  Widget shell = XmtGetShell(w);
  if (!shell) return;
  if (!XtIsRealized(shell)) XtRealizeWidget(shell);
  // A popup shell (one with a parent) is popped up; a top-level one mapped.
  if (XtParent(shell) && !((ShellWidget)shell)->shell.popped_up) XtPopup(shell, XtGrabNone);
  else XtMapWidget(shell);
  XMapRaised(XtDisplay(shell), XtWindow(shell));
}

namespace {

struct CursorOf {
  Display *display;
  Cursor cursor;
};
std::vector<CursorOf> watches;

Cursor Watch(Display *dpy)
{
  for (const CursorOf &c : watches)
    if (c.display == dpy) return c.cursor;
  Cursor c = XCreateFontCursor(dpy, XC_watch);
  watches.push_back({dpy, c});
  return c;
}

}  // namespace

void XmtDisplayCursor(Widget w, Cursor c)
{
  Widget shell = XmtGetShell(w);
  if (!shell || !XtIsRealized(shell)) return;
  if (c == None) XUndefineCursor(XtDisplay(shell), XtWindow(shell));
  else XDefineCursor(XtDisplay(shell), XtWindow(shell), c);
  XFlush(XtDisplay(shell));
}

void XmtDisplayBusyCursor(Widget w)
{
  if (w) XmtDisplayCursor(w, Watch(XtDisplay(w)));
}

void XmtDisplayDefaultCursor(Widget w) { XmtDisplayCursor(w, None); }

void XmtMenuPopupHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  Widget menu = (Widget)client;
  if (!menu || event->type != ButtonPress || event->xbutton.button != Button3) return;
  XmMenuPosition(menu, &event->xbutton);
  XtManageChild(menu);
}

void XmtAddMenuPopupHandler(Widget parent, Widget menu)
{
  XtAddEventHandler(parent, ButtonPressMask, False, XmtMenuPopupHandler, menu);
}
