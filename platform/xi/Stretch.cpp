// XiStretch: a container whose edges the user drags to resize it; the new
// geometry goes to "resizeCallback". Its one child fills it inside the margin.
#include "Xi.h"

#include <Xm/ManagerP.h>

#include <algorithm>
#include <cstring>

typedef struct {
  XtCallbackList resizeCallback;
  Dimension margin;            /* width of the edge band that can be grabbed */
  Dimension minWidth, minHeight;
  int edges;                   /* edges grabbed by the press: bits below */
  int pressX, pressY;          /* root position of the press */
} XiStretchPart;

enum { LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8 };

typedef struct {
  CorePart core;
  CompositePart composite;
  ConstraintPart constraint;
  XmManagerPart manager;
  XiStretchPart stretch;
} XiStretchRec, *XiStretchWidget;

typedef struct {
  CoreClassPart core_class;
  CompositeClassPart composite_class;
  ConstraintClassPart constraint_class;
  XmManagerClassPart manager_class;
  struct {
    XtPointer extension;
  } stretch_class;
} XiStretchClassRec;

#define SOFF(f) XtOffsetOf(XiStretchRec, stretch.f)

static XtResource resources[] = {
    {(char *)XmNresizeCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     SOFF(resizeCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNstretchMargin, (char *)"StretchMargin", (char *)XmRDimension, sizeof(Dimension), SOFF(margin),
     (char *)XmRImmediate, (XtPointer)3},
    {(char *)XmNminimumWidth, (char *)"MinimumWidth", (char *)XmRDimension, sizeof(Dimension), SOFF(minWidth),
     (char *)XmRImmediate, (XtPointer)10},
    {(char *)XmNminimumHeight, (char *)"MinimumHeight", (char *)XmRDimension, sizeof(Dimension), SOFF(minHeight),
     (char *)XmRImmediate, (XtPointer)10},
};

static XiStretchWidget S(Widget w) { return (XiStretchWidget)w; }

static void Layout(Widget w)
{
  CompositeWidget c = (CompositeWidget)w;
  int m = S(w)->stretch.margin;
  for (Cardinal i = 0; i < c->composite.num_children; i++) {
    Widget k = c->composite.children[i];
    if (!XtIsManaged(k)) continue;
    int width = std::max(1, (int)w->core.width - 2 * m - 2 * k->core.border_width);
    int height = std::max(1, (int)w->core.height - 2 * m - 2 * k->core.border_width);
    XtConfigureWidget(k, (Position)m, (Position)m, (Dimension)width, (Dimension)height, k->core.border_width);
    break;  // one child
  }
}

static void Press(Widget w, XEvent *event, String *, Cardinal *)
{
  if (event->type != ButtonPress) return;
  XiStretchPart &s = S(w)->stretch;
  int x = event->xbutton.x, y = event->xbutton.y, m = std::max<int>(s.margin, 1);
  s.edges = 0;
  if (x < m) s.edges |= LEFT;
  if (x >= (int)w->core.width - m) s.edges |= RIGHT;
  if (y < m) s.edges |= TOP;
  if (y >= (int)w->core.height - m) s.edges |= BOTTOM;
  s.pressX = event->xbutton.x_root;
  s.pressY = event->xbutton.y_root;
}

static void Release(Widget w, XEvent *event, String *, Cardinal *)
{
  XiStretchPart &s = S(w)->stretch;
  if (event->type != ButtonRelease || !s.edges) return;
  int dx = event->xbutton.x_root - s.pressX, dy = event->xbutton.y_root - s.pressY;
  int x = w->core.x, y = w->core.y, width = w->core.width, height = w->core.height;
  if (s.edges & LEFT) x += dx, width -= dx;
  if (s.edges & RIGHT) width += dx;
  if (s.edges & TOP) y += dy, height -= dy;
  if (s.edges & BOTTOM) height += dy;
  s.edges = 0;
  width = std::max<int>(width, s.minWidth);
  height = std::max<int>(height, s.minHeight);
  XiStretchCallbackStruct cb;
  memset(&cb, 0, sizeof cb);
  cb.reason = XiCR_STRETCH_RESIZE;
  cb.event = event;
  cb.resized = x != w->core.x || y != w->core.y || width != w->core.width || height != w->core.height;
  cb.x = (Position)x;
  cb.y = (Position)y;
  cb.width = (Dimension)width;
  cb.height = (Dimension)height;
  if (cb.resized) {
    XtWidgetGeometry want;
    want.request_mode = CWX | CWY | CWWidth | CWHeight;
    want.x = cb.x;
    want.y = cb.y;
    want.width = cb.width;
    want.height = cb.height;
    XtMakeGeometryRequest(w, &want, nullptr);
  }
  XtCallCallbackList(w, s.resizeCallback, &cb);
}

static XtActionsRec actions[] = {
    {(char *)"XiStretchPress", Press},
    {(char *)"XiStretchRelease", Release},
};

static char translations[] = "<Btn1Down>: XiStretchPress()\n<Btn1Up>: XiStretchRelease()\n";

static void Initialize(Widget, Widget nw, ArgList, Cardinal *)
{
  S(nw)->stretch.edges = 0;
  if (nw->core.width == 0) nw->core.width = 30;
  if (nw->core.height == 0) nw->core.height = 30;
}

static void Resize(Widget w) { Layout(w); }

static XtGeometryResult GeometryManager(Widget, XtWidgetGeometry *, XtWidgetGeometry *)
{
  return XtGeometryNo;  // the child always fills the container
}

static void ChangeManaged(Widget w) { Layout(w); }

static Boolean SetValues(Widget cur, Widget, Widget nw, ArgList, Cardinal *)
{
  if (S(cur)->stretch.margin != S(nw)->stretch.margin) Layout(nw);
  return False;
}

static XiStretchClassRec xiStretchClassRec = {
    {(WidgetClass)&xmManagerClassRec, (char *)"XiStretch", sizeof(XiStretchRec), nullptr, nullptr, False,
     Initialize, nullptr, XtInheritRealize, actions, XtNumber(actions), resources, XtNumber(resources), NULLQUARK,
     True, True, True, False, nullptr, Resize, XtInheritExpose, SetValues, nullptr, XtInheritSetValuesAlmost,
     nullptr, XtInheritAcceptFocus, XtVersion, nullptr, translations, XtInheritQueryGeometry,
     XtInheritDisplayAccelerator, nullptr},
    {GeometryManager, ChangeManaged, XtInheritInsertChild, XtInheritDeleteChild, nullptr},
    {nullptr, 0, sizeof(XmManagerConstraintRec), nullptr, nullptr, nullptr, nullptr},
    {XtInheritTranslations, nullptr, 0, nullptr, 0, XmInheritParentProcess, nullptr},
    {nullptr},
};

WidgetClass xiStretchWidgetClass = (WidgetClass)&xiStretchClassRec;

Widget XiCreateStretch(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xiStretchWidgetClass, parent, args, count);
}
