/* The helpers of the dialog tests of the controls. */
#include "dialog_env.h"
#include "support/wm_delete.h"

#include <X11/StringDefs.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstring>

#include "XmL.h"

namespace ctltest {

Widget Child(Widget from, const char *path) { return from ? XtNameToWidget(from, path) : nullptr; }

namespace {

struct Waiter {
  Widget parent;
  std::string name;
  std::function<void(Widget)> action;
  bool *shown;
  int tries;
};

void Poll(XtPointer client, XtIntervalId *)
{
  Waiter *w = static_cast<Waiter *>(client);
  Widget shell = XtNameToWidget(w->parent, w->name.c_str());
  XWindowAttributes at;
  if (shell != nullptr && XtIsRealized(shell) && XGetWindowAttributes(XtDisplay(shell), XtWindow(shell), &at) &&
      at.map_state == IsViewable) {
    Flush();
    if (w->shown) *w->shown = true;
    w->action(shell);
    delete w;
    return;
  }
  if (--w->tries <= 0) {
    if (w->shown) *w->shown = false;
    if (shell != nullptr) SendDeleteWindow(shell);
    delete w;
    return;
  }
  XtAppAddTimeOut(App(), 5, Poll, w);
}

}  // namespace

void WhenShown(Widget parent, const char *shellName, std::function<void(Widget)> action, bool *shown)
{
  XtAppAddTimeOut(App(), 5, Poll, new Waiter{parent, shellName, std::move(action), shown, 3000});
}

DoubleClicks::DoubleClicks() : previous(XtGetMultiClickTime(Dpy())) { XtSetMultiClickTime(Dpy(), 5000); }
DoubleClicks::~DoubleClicks() { XtSetMultiClickTime(Dpy(), previous); }

void Click(Widget w)
{
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XtNwidth, &width, XtNheight, &height, nullptr);
  // From outside, so that the widget sees the pointer come in; the press
  // later than a double click's second in the server's time.
  PointerTo(w, -3, -3);
  ClickAt(w, width / 2, height / 2, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
}

bool RowPoint(Widget grid, int row, int &x, int &y)
{
  x = 20;
  for (int yy = 1; yy < 400; yy++) {
    unsigned char rt, ct;
    int r, c;
    if (XmLGridXYToRowColumn(grid, x, yy, &rt, &r, &ct, &c) == 0 && r == row) {
      y = yy + 3;
      return true;
    }
  }
  return false;
}

void PressKey(unsigned long keysym)
{
  Display *dpy = Dpy();
  KeyCode code = XKeysymToKeycode(dpy, keysym);
  XTestFakeKeyEvent(dpy, code, True, 0);
  XTestFakeKeyEvent(dpy, code, False, 0);
  Flush();
}

void Type(const char *text)
{
  Display *dpy = Dpy();
  KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
  for (const char *p = text; *p; p++) {
    KeySym sym = *p == ' ' ? XK_space : static_cast<KeySym>(static_cast<unsigned char>(*p));
    KeyCode code = XKeysymToKeycode(dpy, sym);
    if (code == 0) continue;
    bool shifted = XkbKeycodeToKeysym(dpy, code, 0, 0) != sym;
    if (shifted) XTestFakeKeyEvent(dpy, shift, True, 0);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    if (shifted) XTestFakeKeyEvent(dpy, shift, False, 0);
  }
  Flush();
}

void SendDeleteWindow(Widget shell)
{
  hvtest::SendDeleteWindow(shell);
}

std::vector<std::string> GridTexts(Widget grid, int columnIndex)
{
  std::vector<std::string> out;
  int rows = 0;
  XtVaGetValues(grid, XmNrows, &rows, nullptr);
  for (int r = 0; r < rows; r++) {
    XmLGridRow row = XmLGridGetRow(grid, XmCONTENT, r);
    XmLGridColumn column = XmLGridGetColumn(grid, XmCONTENT, columnIndex);
    XmString s = nullptr;
    XtVaGetValues(grid, XmNrowPtr, row, XmNcolumnPtr, column, XmNcellString, &s, nullptr);
    char *text = nullptr;
    if (s != nullptr) {
      XmStringGetLtoR(s, const_cast<char *>(XmFONTLIST_DEFAULT_TAG), &text);
      XmStringFree(s);
    }
    out.push_back(text ? text : "");
    XtFree(text);
  }
  return out;
}

}  // namespace ctltest
