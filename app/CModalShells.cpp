#include "CModalShells.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<Widget> &Shells()
{
  static std::vector<Widget> shells;
  return shells;
}

/* The dispatcher of button presses each display had before ours. */
std::vector<std::pair<Display *, XtEventDispatchProc>> &Previous()
{
  static std::vector<std::pair<Display *, XtEventDispatchProc>> previous;
  return previous;
}

}  // namespace

void CModalShells::Add(Widget shell)
{
  if (!shell) return;
  Display *display = XtDisplay(shell);
  XtEventDispatchProc old = XtSetEventDispatcher(display, ButtonPress, DispatchButtonPress);
  if (old != DispatchButtonPress) {
    auto &previous = Previous();
    previous.erase(std::remove_if(previous.begin(), previous.end(), [&](const auto &p) { return p.first == display; }),
                   previous.end());
    previous.emplace_back(display, old);
  }
  XtAddGrab(shell, True, False);
  XtAddCallback(shell, XtNdestroyCallback, ShellDestroyed, nullptr);
  Shells().push_back(shell);
}

void CModalShells::Remove(Widget shell)
{
  auto &shells = Shells();
  auto it = std::find(shells.begin(), shells.end(), shell);
  if (it == shells.end()) return;
  shells.erase(it);
  XtRemoveCallback(shell, XtNdestroyCallback, ShellDestroyed, nullptr);
  XtRemoveGrab(shell);
}

void CModalShells::ShellDestroyed(Widget shell, XtPointer, XtPointer)
{
  // Xt takes the grab of a destroyed widget away itself.
  auto &shells = Shells();
  shells.erase(std::remove(shells.begin(), shells.end(), shell), shells.end());
}

bool CModalShells::Blocks(Widget w)
{
  if (Shells().empty() || !w) return false;
  for (Widget inner = Shells().back(); w; w = XtParent(w))
    if (w == inner) return false;
  return true;
}

void CModalShells::RaiseAll()
{
  for (Widget shell : Shells()) {
    if (!XtIsRealized(shell)) continue;
    XWindowAttributes at;
    if (XGetWindowAttributes(XtDisplay(shell), XtWindow(shell), &at) && at.map_state == IsViewable)
      XRaiseWindow(XtDisplay(shell), XtWindow(shell));
  }
}

Boolean CModalShells::DispatchButtonPress(XEvent *event)
{
  if (Blocks(XtWindowToWidget(event->xany.display, event->xany.window))) RaiseAll();
  for (const auto &p : Previous())
    if (p.first == event->xany.display) return p.second(event);
  Widget w = XtWindowToWidget(event->xany.display, event->xany.window);
  return w ? XtDispatchEventToWidget(w, event) : False;
}
