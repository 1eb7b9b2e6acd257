#include "lists_env.h"   // first: GoogleTest before the X headers
#include "entry_env.h"

#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace listtest;

namespace entrytest {

namespace {

std::function<void()> sScript;

Widget ShellOf(Widget w)
{
  while (w && !XtIsShell(w)) w = XtParent(w);
  return w;
}

void RunScript(XtPointer, XtIntervalId *)
{
  std::function<void()> script;
  script.swap(sScript);
  if (script) script();
}

}  // namespace

bool WaitViewable(Widget w)
{
  Widget shell = ShellOf(w);
  return RunUntil([shell] {
    XWindowAttributes at;
    return XtIsRealized(shell) && XGetWindowAttributes(Dpy(), XtWindow(shell), &at) && at.map_state == IsViewable;
  });
}

void FocusOn(Widget w)
{
  Widget shell = ShellOf(w);
  XSetInputFocus(Dpy(), XtWindow(shell), RevertToParent, CurrentTime);
  Flush();
  XmProcessTraversal(w, XmTRAVERSE_CURRENT);
  Flush();
}

void TypeKeysym(Widget, unsigned long keysym)
{
  KeyCode code = XKeysymToKeycode(Dpy(), keysym);
  // A character on the shifted level of its key (":") is typed with Shift.
  const bool shift = XkbKeycodeToKeysym(Dpy(), code, 0, 0) != keysym;
  KeyCode shiftCode = XKeysymToKeycode(Dpy(), XK_Shift_L);
  if (shift) XTestFakeKeyEvent(Dpy(), shiftCode, True, 0);
  XTestFakeKeyEvent(Dpy(), code, True, 0);
  XTestFakeKeyEvent(Dpy(), code, False, 0);
  if (shift) XTestFakeKeyEvent(Dpy(), shiftCode, False, 0);
  Flush();
}

void Type(Widget w, const char *keys)
{
  for (const char *k = keys; *k; k++) TypeKeysym(w, static_cast<unsigned char>(*k));
}

void ClickChar(Widget text, int pos)
{
  Position x = 0, y = 0;
  // The entry controls are text fields, the field components texts.
  if (XmIsTextField(text))
    XmTextFieldPosToXY(text, pos, &x, &y);
  else
    XmTextPosToXY(text, pos, &x, &y);
  Dimension h = 0;
  XtVaGetValues(text, XmNheight, &h, nullptr);
  ClickAt(text, x + 2, h / 2);
}

void ClickSpin(Widget spin, bool up)
{
  Dimension w = 0, h = 0;
  XtVaGetValues(spin, XmNwidth, &w, XmNheight, &h, nullptr);
  ClickAt(spin, w / 2, up ? 3 : h - 4);
}

std::string TextOf(Widget text)
{
  char *value = XmIsTextField(text) ? XmTextFieldGetString(text) : XmTextGetString(text);
  std::string out = value ? value : "";
  XtFree(value);
  return out;
}

void RunInModalLoop(const std::function<void()> &script) { sScript = script; }

void ScheduleScript() { XtAppAddTimeOut(App(), 0, RunScript, nullptr); }

}  // namespace entrytest
