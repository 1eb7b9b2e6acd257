// The toolkit environment of the list tests, built into this program too,
// and the input helpers of the control tests.
#include "lists_env.cpp"

#include <Xm/Xm.h>

#include "CAlert.h"
#include "CUtils.h"
#include "controls_input.h"

namespace listtest {

void ClickSoon(Widget w)
{
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, NULL);
  // A gadget is drawn in its parent's window.
  Position x = 0, y = 0;
  Widget windowed = w;
  if (!XtIsWidget(w)) {
    XtVaGetValues(w, XmNx, &x, XmNy, &y, NULL);
    windowed = XtParent(w);
  }
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(Dpy(), XtWindow(windowed), DefaultRootWindow(Dpy()), x + width / 2, y + height / 2, &rx,
                        &ry, &child);
  XTestFakeMotionEvent(Dpy(), -1, rx, ry, 0);
  XTestFakeButtonEvent(Dpy(), 1, True, 300);
  XTestFakeButtonEvent(Dpy(), 1, False, 0);
  XFlush(Dpy());
}

bool Viewable(Widget w)
{
  if (!w || !XtIsRealized(w)) return false;
  XWindowAttributes at;
  return XGetWindowAttributes(Dpy(), XtWindow(w), &at) && at.map_state == IsViewable;
}

Widget ShownAlertButton(const char *label)
{
  CAlert *alert = CAlert::GetShownAlert();
  if (!alert || !Viewable(alert->mShell)) return nullptr;
  for (int i = 1; i <= 3; ++i) {
    Widget b = alert->GetButton(i);
    if (!b || !XtIsManaged(b)) continue;
    VRX_String text;
    CUtils::GetLabelString(b, text);
    if (std::string(text.GetText()) == label) return b;
  }
  return nullptr;
}

}  // namespace listtest
