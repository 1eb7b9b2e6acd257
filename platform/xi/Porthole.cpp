// XiPorthole clips one child placed by its own x and y; XiPanner shows
// which part of that child is visible and moves it when dragged.
#include "Xi.h"

#include <Xm/ManagerP.h>
#include <Xm/PrimitiveP.h>

#include <algorithm>
#include <cstring>

/* ---- porthole ----------------------------------------------------------- */

typedef struct {
  Widget panner;   /* connected panner, or null */
} XiPortholePart;

typedef struct {
  CorePart core;
  CompositePart composite;
  ConstraintPart constraint;
  XmManagerPart manager;
  XiPortholePart porthole;
} XiPortholeRec, *XiPortholeWidget;

typedef struct {
  CoreClassPart core_class;
  CompositeClassPart composite_class;
  ConstraintClassPart constraint_class;
  XmManagerClassPart manager_class;
  struct {
    XtPointer extension;
  } porthole_class;
} XiPortholeClassRec;

static Widget Child(Widget porthole)
{
  CompositeWidget c = (CompositeWidget)porthole;
  for (Cardinal i = 0; i < c->composite.num_children; i++)
    if (XtIsManaged(c->composite.children[i])) return c->composite.children[i];
  return nullptr;
}

static void PannerUpdate(Widget panner);

static void Tell(Widget porthole)
{
  Widget p = ((XiPortholeWidget)porthole)->porthole.panner;
  if (p) PannerUpdate(p);
}

static void PortInitialize(Widget, Widget nw, ArgList, Cardinal *)
{
  ((XiPortholeWidget)nw)->porthole.panner = nullptr;
  if (nw->core.width == 0) nw->core.width = 100;
  if (nw->core.height == 0) nw->core.height = 100;
}

static XtGeometryResult PortGeometry(Widget child, XtWidgetGeometry *request, XtWidgetGeometry *)
{
  if (request->request_mode & XtCWQueryOnly) return XtGeometryYes;
  if (request->request_mode & CWX) child->core.x = request->x;
  if (request->request_mode & CWY) child->core.y = request->y;
  if (request->request_mode & CWWidth) child->core.width = request->width;
  if (request->request_mode & CWHeight) child->core.height = request->height;
  if (request->request_mode & CWBorderWidth) child->core.border_width = request->border_width;
  Tell(XtParent(child));
  return XtGeometryYes;
}

static void PortChangeManaged(Widget w) { Tell(w); }

struct _XiPannerRec;
static void ForgetPorthole(Widget panner);

static void PortDestroy(Widget w)
{
  Widget p = ((XiPortholeWidget)w)->porthole.panner;
  if (p) ForgetPorthole(p);
}
static void PortResize(Widget w) { Tell(w); }

static XiPortholeClassRec xiPortholeClassRec = {
    {(WidgetClass)&xmManagerClassRec, (char *)"XiPorthole", sizeof(XiPortholeRec), nullptr, nullptr, False,
     PortInitialize, nullptr, XtInheritRealize, nullptr, 0, nullptr, 0, NULLQUARK, True, True, True, False,
     PortDestroy, PortResize, XtInheritExpose, nullptr, nullptr, XtInheritSetValuesAlmost, nullptr,
     XtInheritAcceptFocus, XtVersion, nullptr, XtInheritTranslations, XtInheritQueryGeometry,
     XtInheritDisplayAccelerator, nullptr},
    {PortGeometry, PortChangeManaged, XtInheritInsertChild, XtInheritDeleteChild, nullptr},
    {nullptr, 0, sizeof(XmManagerConstraintRec), nullptr, nullptr, nullptr, nullptr},
    {XtInheritTranslations, nullptr, 0, nullptr, 0, XmInheritParentProcess, nullptr},
    {nullptr},
};

WidgetClass xiPortholeWidgetClass = (WidgetClass)&xiPortholeClassRec;

Widget XiCreatePorthole(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xiPortholeWidgetClass, parent, args, count);
}

void XiPortholeScrollTo(Widget porthole, int x, int y)
{
  if (!porthole || !XtIsSubclass(porthole, xiPortholeWidgetClass)) return;
  Widget child = Child(porthole);
  if (!child) return;
  x = std::max(0, std::min(x, (int)child->core.width - (int)porthole->core.width));
  y = std::max(0, std::min(y, (int)child->core.height - (int)porthole->core.height));
  XtMoveWidget(child, (Position)-x, (Position)-y);
  Tell(porthole);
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

/* The slider in panner coordinates. */
static bool Slider(Widget w, XRectangle *r)
{
  Widget port = PN(w)->panner.porthole;
  Widget child = port ? Child(port) : nullptr;
  if (!child || child->core.width == 0 || child->core.height == 0) return false;
  double sx = (double)w->core.width / child->core.width, sy = (double)w->core.height / child->core.height;
  r->x = (short)(-child->core.x * sx);
  r->y = (short)(-child->core.y * sy);
  r->width = (unsigned short)std::max(2.0, std::min<double>(w->core.width, port->core.width * sx));
  r->height = (unsigned short)std::max(2.0, std::min<double>(w->core.height, port->core.height * sy));
  return true;
}

static void PannerExpose(Widget w, XEvent *, Region)
{
  XiPannerPart &p = PN(w)->panner;
  if (!XtIsRealized(w)) return;
  if (!p.gc) p.gc = XCreateGC(XtDisplay(w), XtWindow(w), 0, nullptr);
  XClearWindow(XtDisplay(w), XtWindow(w));
  XRectangle r;
  if (!Slider(w, &r)) return;
  XSetForeground(XtDisplay(w), p.gc, PN(w)->primitive.foreground);
  XDrawRectangle(XtDisplay(w), XtWindow(w), p.gc, r.x, r.y, r.width - 1, r.height - 1);
}

static void PannerUpdate(Widget panner) { PannerExpose(panner, nullptr, nullptr); }

static void PannerInitialize(Widget, Widget nw, ArgList, Cardinal *)
{
  XiPannerPart &p = PN(nw)->panner;
  p.porthole = nullptr;
  p.gc = nullptr;
  p.dragging = False;
  if (nw->core.width == 0) nw->core.width = 60;
  if (nw->core.height == 0) nw->core.height = 60;
}

static void PannerDestroy(Widget w)
{
  XiPannerPart &p = PN(w)->panner;
  if (p.gc) XFreeGC(XtDisplay(w), p.gc);
  // Whichever of the pair goes first unlinks the other.
  if (p.porthole) ((XiPortholeWidget)p.porthole)->porthole.panner = nullptr;
}

static void ForgetPorthole(Widget panner) { PN(panner)->panner.porthole = nullptr; }

static void MoveTo(Widget w, XEvent *event, int sliderX, int sliderY)
{
  Widget port = PN(w)->panner.porthole;
  Widget child = port ? Child(port) : nullptr;
  if (!child || w->core.width == 0 || w->core.height == 0) return;
  int x = (int)((double)sliderX * child->core.width / w->core.width);
  int y = (int)((double)sliderY * child->core.height / w->core.height);
  XiPortholeScrollTo(port, x, y);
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
  if (!porthole || !panner || !XtIsSubclass(porthole, xiPortholeWidgetClass) ||
      !XtIsSubclass(panner, xiPannerWidgetClass))
    return;
  ((XiPortholeWidget)porthole)->porthole.panner = panner;
  PN(panner)->panner.porthole = porthole;
  PannerUpdate(panner);
}
