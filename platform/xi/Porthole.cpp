// XiPorthole is a scrolled window that scrolls its one child itself, with
// scroll bars as needed; XiPanner shows which part of that child the port
// shows and moves it when dragged.
#include "Xi.h"

#include <Xm/DrawP.h>
#include <Xm/PrimitiveP.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>

#include <algorithm>
#include <vector>

/* ---- porthole ----------------------------------------------------------- */

WidgetClass xiPortholeWidgetClass = xmScrolledWindowWidgetClass;

static bool IsPorthole(Widget w) { return w && XmIsScrolledWindow(w); }

static Widget Clip(Widget porthole)
{
  Widget clip = nullptr;
  if (IsPorthole(porthole)) XtVaGetValues(porthole, XmNclipWindow, &clip, nullptr);
  return clip;
}

/* The child the porthole scrolls: its work window, else the clip window's
** first managed child. */
static Widget Child(Widget porthole)
{
  Widget work = nullptr;
  if (!IsPorthole(porthole)) return nullptr;
  XtVaGetValues(porthole, XmNworkWindow, &work, nullptr);
  if (work && XtIsManaged(work)) return work;
  Widget clip = Clip(porthole);
  if (!clip || !XtIsComposite(clip)) return nullptr;
  CompositeWidget c = (CompositeWidget)clip;
  for (Cardinal i = 0; i < c->composite.num_children; i++)
    if (XtIsManaged(c->composite.children[i])) return c->composite.children[i];
  return nullptr;
}

Widget XiCreatePorthole(Widget parent, char *name, ArgList args, Cardinal count)
{
  std::vector<Arg> all(3 + count);
  XtSetArg(all[0], XmNscrollingPolicy, XmAUTOMATIC);
  XtSetArg(all[1], XmNscrollBarDisplayPolicy, XmAS_NEEDED);
  XtSetArg(all[2], XmNvisualPolicy, XmCONSTANT);
  std::copy(args, args + count, all.begin() + 3);
  return XtCreateWidget(name, xmScrolledWindowWidgetClass, parent, all.data(), (Cardinal)all.size());
}

void XiPortholeGetPortSize(Widget porthole, Dimension *width, Dimension *height)
{
  Widget clip = Clip(porthole);
  *width = clip ? clip->core.width : 0;
  *height = clip ? clip->core.height : 0;
}

/* The bar's value set and told to the scrolled window, which moves the
** child; a bar not shown has nothing to move. */
static void SetBar(Widget bar, int value)
{
  if (!bar || !XtIsManaged(bar)) return;
  int current = 0, slider = 0, increment = 0, page = 0, minimum = 0, maximum = 0;
  XmScrollBarGetValues(bar, &current, &slider, &increment, &page);
  XtVaGetValues(bar, XmNminimum, &minimum, XmNmaximum, &maximum, nullptr);
  value = std::max(minimum, std::min(value, maximum - slider));
  if (value != current) XmScrollBarSetValues(bar, value, slider, increment, page, True);
}

void XiPortholeScrollTo(Widget porthole, int x, int y)
{
  Widget child = Child(porthole), clip = Clip(porthole);
  if (!child || !clip) return;
  x = std::max(0, std::min(x, (int)child->core.width - (int)clip->core.width));
  y = std::max(0, std::min(y, (int)child->core.height - (int)clip->core.height));
  Widget hsb = nullptr, vsb = nullptr;
  XtVaGetValues(porthole, XmNhorizontalScrollBar, &hsb, XmNverticalScrollBar, &vsb, nullptr);
  SetBar(hsb, x);
  SetBar(vsb, y);
}

/* ---- panner ------------------------------------------------------------- */

typedef struct {
  XtCallbackList moveCallback;
  Widget porthole;
  GC gc;
  int grabX, grabY;     /* press position less the slider's corner */
  Boolean dragging;
} XiPannerPart;

typedef struct {
  CorePart core;
  XmPrimitivePart primitive;
  XiPannerPart panner;
} XiPannerRec, *XiPannerWidget;

typedef struct {
  CoreClassPart core_class;
  XmPrimitiveClassPart primitive_class;
  struct {
    XtPointer extension;
  } panner_class;
} XiPannerClassRec;

static XtResource pannerResources[] = {
    {(char *)XmNpannerMoveCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     XtOffsetOf(XiPannerRec, panner.moveCallback), (char *)XmRImmediate, nullptr},
};

static XiPannerWidget PN(Widget w) { return (XiPannerWidget)w; }

/* The sheet: the panner less its frame. */
static XRectangle Sheet(Widget w)
{
  const int inset = PN(w)->primitive.shadow_thickness;
  XRectangle r;
  r.x = r.y = (short)inset;
  r.width = (unsigned short)std::max(2, (int)w->core.width - 2 * inset);
  r.height = (unsigned short)std::max(2, (int)w->core.height - 2 * inset);
  return r;
}

/* The slider, the part of the sheet the port shows, in panner coordinates. */
static bool Slider(Widget w, XRectangle *r)
{
  Widget port = PN(w)->panner.porthole;
  Widget child = Child(port), clip = Clip(port);
  if (!child || !clip || child->core.width == 0 || child->core.height == 0) return false;
  const XRectangle sheet = Sheet(w);
  const double sx = (double)sheet.width / child->core.width, sy = (double)sheet.height / child->core.height;
  const int width = std::max(4, std::min<int>(sheet.width, (int)(clip->core.width * sx + 0.5)));
  const int height = std::max(4, std::min<int>(sheet.height, (int)(clip->core.height * sy + 0.5)));
  r->x = (short)(sheet.x + std::min<int>(sheet.width - width, (int)(-child->core.x * sx + 0.5)));
  r->y = (short)(sheet.y + std::min<int>(sheet.height - height, (int)(-child->core.y * sy + 0.5)));
  r->width = (unsigned short)width;
  r->height = (unsigned short)height;
  return true;
}

static void PannerExpose(Widget w, XEvent *, Region)
{
  XiPannerPart &p = PN(w)->panner;
  if (!XtIsRealized(w)) return;
  Display *dpy = XtDisplay(w);
  Window win = XtWindow(w);
  if (!p.gc) p.gc = XCreateGC(dpy, win, 0, nullptr);
  XmPrimitivePart &prim = PN(w)->primitive;
  // the sheet white in a sunken frame, the visible part a grey slider
  // with a dark edge
  const XRectangle sheet = Sheet(w);
  XSetForeground(dpy, p.gc, WhitePixelOfScreen(XtScreen(w)));
  XFillRectangle(dpy, win, p.gc, sheet.x, sheet.y, sheet.width, sheet.height);
  XmeDrawShadows(dpy, win, prim.top_shadow_GC, prim.bottom_shadow_GC, 0, 0, w->core.width, w->core.height,
                 prim.shadow_thickness, XmSHADOW_IN);
  XRectangle r;
  if (!Slider(w, &r)) return;
  XSetForeground(dpy, p.gc, prim.bottom_shadow_color);
  XFillRectangle(dpy, win, p.gc, r.x, r.y, r.width, r.height);
  XSetForeground(dpy, p.gc, prim.foreground);
  XDrawRectangle(dpy, win, p.gc, r.x, r.y, r.width - 1, r.height - 1);
}

static void PannerUpdate(Widget panner)
{
  if (XtIsRealized(panner)) PannerExpose(panner, nullptr, nullptr);
}

static void PannerInitialize(Widget, Widget nw, ArgList, Cardinal *)
{
  XiPannerPart &p = PN(nw)->panner;
  p.porthole = nullptr;
  p.gc = nullptr;
  p.dragging = False;
  if (nw->core.width == 0) nw->core.width = 60;
  if (nw->core.height == 0) nw->core.height = 60;
}

/* The port or its child moved or changed size. */
static void PortChanged(Widget, XtPointer client, XEvent *event, Boolean *)
{
  if (event->type == ConfigureNotify || event->type == MapNotify) PannerUpdate((Widget)client);
}

static void Watch(Widget panner, Widget porthole, bool on)
{
  Widget clip = Clip(porthole);
  if (!clip) return;
  if (on) XtAddEventHandler(clip, StructureNotifyMask | SubstructureNotifyMask, False, PortChanged, panner);
  else XtRemoveEventHandler(clip, StructureNotifyMask | SubstructureNotifyMask, False, PortChanged, panner);
}

static void PortholeGone(Widget, XtPointer client, XtPointer)
{
  PN((Widget)client)->panner.porthole = nullptr;
}

static void PannerDestroy(Widget w)
{
  XiPannerPart &p = PN(w)->panner;
  if (p.gc) XFreeGC(XtDisplay(w), p.gc);
  // Whichever of the pair goes first unlinks the other.
  if (p.porthole) {
    Watch(w, p.porthole, false);
    XtRemoveCallback(p.porthole, XmNdestroyCallback, PortholeGone, w);
  }
}

static void MoveTo(Widget w, XEvent *event, int sliderX, int sliderY)
{
  Widget port = PN(w)->panner.porthole;
  Widget child = Child(port);
  const XRectangle sheet = Sheet(w);
  if (!child) return;
  int x = (int)((double)(sliderX - sheet.x) * child->core.width / sheet.width);
  int y = (int)((double)(sliderY - sheet.y) * child->core.height / sheet.height);
  XiPortholeScrollTo(port, x, y);
  PannerUpdate(w);
  XmAnyCallbackStruct cb;
  cb.reason = XiCR_PANNER_MOVE;
  cb.event = event;
  XtCallCallbackList(w, PN(w)->panner.moveCallback, &cb);
}

static void PannerPress(Widget w, XEvent *event, String *, Cardinal *)
{
  XiPannerPart &p = PN(w)->panner;
  XRectangle r;
  if (event->type != ButtonPress || !Slider(w, &r)) return;
  int x = event->xbutton.x, y = event->xbutton.y;
  bool inside = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
  // A press outside the slider centres it there.
  p.grabX = inside ? x - r.x : r.width / 2;
  p.grabY = inside ? y - r.y : r.height / 2;
  p.dragging = True;
  if (!inside) MoveTo(w, event, x - p.grabX, y - p.grabY);
}

static void PannerMotion(Widget w, XEvent *event, String *, Cardinal *)
{
  XiPannerPart &p = PN(w)->panner;
  if (!p.dragging) return;
  int x = event->type == MotionNotify ? event->xmotion.x : event->xbutton.x;
  int y = event->type == MotionNotify ? event->xmotion.y : event->xbutton.y;
  MoveTo(w, event, x - p.grabX, y - p.grabY);
  if (event->type == ButtonRelease) p.dragging = False;
}

static XtActionsRec pannerActions[] = {
    {(char *)"XiPannerPress", PannerPress},
    {(char *)"XiPannerMove", PannerMotion},
};

static char pannerTranslations[] =
    "<Btn1Down>: XiPannerPress()\n<Btn1Motion>: XiPannerMove()\n<Btn1Up>: XiPannerMove()\n";

static XiPannerClassRec xiPannerClassRec = {
    {(WidgetClass)&xmPrimitiveClassRec, (char *)"XiPanner", sizeof(XiPannerRec), nullptr, nullptr, False,
     PannerInitialize, nullptr, XtInheritRealize, pannerActions, XtNumber(pannerActions), pannerResources,
     XtNumber(pannerResources), NULLQUARK, True, True, True, False, PannerDestroy, XtInheritResize, PannerExpose,
     nullptr, nullptr, XtInheritSetValuesAlmost, nullptr, XtInheritAcceptFocus, XtVersion, nullptr,
     pannerTranslations, XtInheritQueryGeometry, XtInheritDisplayAccelerator, nullptr},
    {XmInheritBorderHighlight, XmInheritBorderUnhighlight, XtInheritTranslations, nullptr, nullptr, 0, nullptr},
    {nullptr},
};

WidgetClass xiPannerWidgetClass = (WidgetClass)&xiPannerClassRec;

Widget XiCreatePanner(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xiPannerWidgetClass, parent, args, count);
}

void XiPortholeConnectPanner(Widget porthole, Widget panner)
{
  if (!IsPorthole(porthole) || !panner || !XtIsSubclass(panner, xiPannerWidgetClass)) return;
  XiPannerPart &p = PN(panner)->panner;
  if (p.porthole) {
    Watch(panner, p.porthole, false);
    XtRemoveCallback(p.porthole, XmNdestroyCallback, PortholeGone, panner);
  }
  p.porthole = porthole;
  Watch(panner, porthole, true);
  XtAddCallback(porthole, XmNdestroyCallback, PortholeGone, panner);
  PannerUpdate(panner);
}
