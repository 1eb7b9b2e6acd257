/* The tool-tip shells of the agenda's views. */
#include "CTipShell.h"

#include <X11/Shell.h>
#include <Xm/Label.h>

#include <cstdio>

void PlaceTip(int pointerX, int pointerY, int width, int height, int screenWidth, int screenHeight, int &x, int &y)
{
  x = pointerX;
  y = pointerY + 10;
  if (x + width > screenWidth)
    x = screenWidth - width;
  if (x < 0)
    x = 0;
  if (y + height > screenHeight)
    y = pointerY - height - 5;
  if (y < 0)
    y = 0;
}

Widget ShowTipShell(Widget near, const VRX_String &text, int rootX, int rootY)
{
  Widget top = near;
  while (top && !XtIsShell(top))
    top = XtParent(top);
  if (!top)
    return nullptr;
  Visual *visual = nullptr;
  Colormap colormap = 0;
  int depth = 0;
  XtVaGetValues(top, XtNvisual, &visual, XtNcolormap, &colormap, XtNdepth, &depth, nullptr);
  if (!visual)
    visual = DefaultVisualOfScreen(XtScreen(top));
  Widget tip = XtVaCreatePopupShell("tipShell", overrideShellWidgetClass, top, XtNvisual, visual, XtNcolormap,
                                    colormap, XtNdepth, depth, XtNborderWidth, 1, nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>(text.GetText()));
  Widget label =
      XtVaCreateManagedWidget("tipLabel", xmLabelWidgetClass, tip, XmNlabelType, XmSTRING, XmNlabelString, s, nullptr);
  XmStringFree(s);
  Dimension lw = 0, lh = 0, border = 1;
  XtVaGetValues(label, XmNwidth, &lw, XmNheight, &lh, nullptr);
  XtVaGetValues(tip, XtNborderWidth, &border, nullptr);
  const int width = lw + 2 * border, height = lh + 2 * border;
  int x = 0, y = 0;
  PlaceTip(rootX, rootY, width, height, WidthOfScreen(XtScreen(top)), HeightOfScreen(XtScreen(top)), x, y);
  char geometry[32];
  std::snprintf(geometry, sizeof geometry, "%dx%d", width, height);
  XtVaSetValues(tip, XtNx, x, XtNy, y, XtNwidth, width, XtNheight, height, XtNgeometry, geometry, nullptr);
  XtPopup(tip, XtGrabNone);
  return tip;
}
