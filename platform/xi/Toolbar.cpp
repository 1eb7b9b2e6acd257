// XiToolbar: children in a row with spacing between groups, and pop-up tips.
#include "Xi.h"

#include <Xm/Label.h>
#include <Xm/ManagerP.h>
#include <X11/Shell.h>

#include <algorithm>
#include <cstring>

typedef struct {
  int groupPosition;
} XiToolbarConstraintPart;

typedef struct {
  XmManagerConstraintPart manager;
  XiToolbarConstraintPart toolbar;
} XiToolbarConstraintRec;

typedef struct {
  Dimension marginWidth, marginHeight, spacing, groupSpacing;
  unsigned char orientation;
  int popupDelay;              /* ms before a tip shows */
  Boolean popupLabelEnabled;
  Pixel popupBackground, popupForeground;
  Widget tipShell, tipLabel;   /* made on the first tip */
  Widget tipFor;               /* child the pending or shown tip belongs to */
  XtIntervalId timer;
  Boolean tipShown;
  Boolean inLayout;
} XiToolbarPart;

typedef struct {
  CorePart core;
  CompositePart composite;
  ConstraintPart constraint;
  XmManagerPart manager;
  XiToolbarPart toolbar;
} XiToolbarRec, *XiToolbarWidget;

typedef struct {
  CoreClassPart core_class;
  CompositeClassPart composite_class;
  ConstraintClassPart constraint_class;
  XmManagerClassPart manager_class;
  struct {
    XtPointer extension;
  } toolbar_class;
} XiToolbarClassRec;

#define TOFF(f) XtOffsetOf(XiToolbarRec, toolbar.f)

static XtResource resources[] = {
    {(char *)XmNmarginWidth, (char *)XmCMarginWidth, (char *)XmRHorizontalDimension, sizeof(Dimension),
     TOFF(marginWidth), (char *)XmRImmediate, (XtPointer)2},
    {(char *)XmNmarginHeight, (char *)XmCMarginHeight, (char *)XmRVerticalDimension, sizeof(Dimension),
     TOFF(marginHeight), (char *)XmRImmediate, (XtPointer)2},
    {(char *)XmNspacing, (char *)XmCSpacing, (char *)XmRHorizontalDimension, sizeof(Dimension), TOFF(spacing),
     (char *)XmRImmediate, (XtPointer)0},
    {(char *)XmNgroupSpacing, (char *)"GroupSpacing", (char *)XmRHorizontalDimension, sizeof(Dimension),
     TOFF(groupSpacing), (char *)XmRImmediate, (XtPointer)10},
    {(char *)XmNorientation, (char *)XmCOrientation, (char *)XmROrientation, 1, TOFF(orientation),
     (char *)XmRImmediate, (XtPointer)XmHORIZONTAL},
    {(char *)XmNpopupDelay, (char *)"PopupDelay", (char *)XmRInt, sizeof(int), TOFF(popupDelay),
     (char *)XmRImmediate, (XtPointer)1000},
    {(char *)XmNpopupLabelEnabled, (char *)"PopupLabelEnabled", (char *)XmRBoolean, sizeof(Boolean),
     TOFF(popupLabelEnabled), (char *)XmRImmediate, (XtPointer)True},
    {(char *)XmNpopupBackground, (char *)XmCBackground, (char *)XmRPixel, sizeof(Pixel), TOFF(popupBackground),
     (char *)XmRString, (XtPointer) "LightYellow"},
    {(char *)XmNpopupForeground, (char *)XmCForeground, (char *)XmRPixel, sizeof(Pixel), TOFF(popupForeground),
     (char *)XmRString, (XtPointer) "Black"},
};

static XtResource constraints[] = {
    {(char *)XmNgroupPosition, (char *)"GroupPosition", (char *)XmRInt, sizeof(int),
     XtOffsetOf(XiToolbarConstraintRec, toolbar.groupPosition), (char *)XmRImmediate, (XtPointer)0},
};

static XiToolbarWidget T(Widget w) { return (XiToolbarWidget)w; }

static int Group(Widget child) { return ((XiToolbarConstraintRec *)child->core.constraints)->toolbar.groupPosition; }

static void Preferred(Widget w, Dimension *width, Dimension *height)
{
  XiToolbarPart &t = T(w)->toolbar;
  CompositeWidget c = (CompositeWidget)w;
  int along = 0, across = 0, count = 0, lastGroup = 0;
  bool horizontal = t.orientation == XmHORIZONTAL;
  for (Cardinal i = 0; i < c->composite.num_children; i++) {
    Widget k = c->composite.children[i];
    if (!XtIsManaged(k)) continue;
    int kw = k->core.width + 2 * k->core.border_width, kh = k->core.height + 2 * k->core.border_width;
    if (count > 0) along += t.spacing + (Group(k) != lastGroup ? t.groupSpacing : 0);
    along += horizontal ? kw : kh;
    across = std::max(across, horizontal ? kh : kw);
    lastGroup = Group(k);
    count++;
  }
  int mw = 2 * t.marginWidth, mh = 2 * t.marginHeight;
  *width = (Dimension)std::max(1, (horizontal ? along : across) + mw);
  *height = (Dimension)std::max(1, (horizontal ? across : along) + mh);
}

static void Layout(Widget w)
{
  XiToolbarPart &t = T(w)->toolbar;
  if (t.inLayout) return;
  t.inLayout = True;
  CompositeWidget c = (CompositeWidget)w;
  bool horizontal = t.orientation == XmHORIZONTAL;
  int pos = horizontal ? t.marginWidth : t.marginHeight, count = 0, lastGroup = 0;
  for (Cardinal i = 0; i < c->composite.num_children; i++) {
    Widget k = c->composite.children[i];
    if (!XtIsManaged(k)) continue;
    if (count > 0) pos += t.spacing + (Group(k) != lastGroup ? t.groupSpacing : 0);
    if (horizontal) {
      XtMoveWidget(k, (Position)pos, (Position)t.marginHeight);
      pos += k->core.width + 2 * k->core.border_width;
    } else {
      XtMoveWidget(k, (Position)t.marginWidth, (Position)pos);
      pos += k->core.height + 2 * k->core.border_width;
    }
    lastGroup = Group(k);
    count++;
  }
  t.inLayout = False;
}

static void AskForSize(Widget w)
{
  Dimension width, height;
  Preferred(w, &width, &height);
  if (width != w->core.width || height != w->core.height) {
    Dimension rw, rh;
    if (XtMakeResizeRequest(w, width, height, &rw, &rh) == XtGeometryAlmost) XtMakeResizeRequest(w, rw, rh, nullptr, nullptr);
  }
}

/* ---- tips --------------------------------------------------------------- */

static void HideTip(Widget w)
{
  XiToolbarPart &t = T(w)->toolbar;
  if (t.timer) XtRemoveTimeOut(t.timer);
  t.timer = 0;
  if (t.tipShown && t.tipShell) XtPopdown(t.tipShell);
  t.tipShown = False;
  t.tipFor = nullptr;
}

static void ShowTip(XtPointer client, XtIntervalId *)
{
  Widget w = (Widget)client;
  XiToolbarPart &t = T(w)->toolbar;
  t.timer = 0;
  Widget child = t.tipFor;
  if (!child || !XtIsRealized(child)) return;
  char *text = XiGetEntryLabelString(child);
  if (!text || !*text) {
    XtFree(text);
    return;
  }
  if (!t.tipShell) {
    t.tipShell = XtVaCreatePopupShell("popup", overrideShellWidgetClass, w, XmNallowShellResize, True, nullptr);
    t.tipLabel = XtVaCreateManagedWidget("label", xmLabelWidgetClass, t.tipShell, XmNbackground,
                                         t.popupBackground, XmNforeground, t.popupForeground, nullptr);
  }
  XmString s = XmStringCreateLocalized(text);
  XtVaSetValues(t.tipLabel, XmNlabelString, s, nullptr);
  XmStringFree(s);
  XtFree(text);
  Position x, y;
  XtTranslateCoords(child, 0, (Position)(child->core.height + 2), &x, &y);
  XtVaSetValues(t.tipShell, XmNx, x, XmNy, y, nullptr);
  XtPopup(t.tipShell, XtGrabNone);
  t.tipShown = True;
}

static void Crossing(Widget child, XtPointer client, XEvent *event, Boolean *)
{
  Widget w = (Widget)client;
  XiToolbarPart &t = T(w)->toolbar;
  if (event->type == EnterNotify && t.popupLabelEnabled) {
    HideTip(w);
    t.tipFor = child;
    t.timer = XtAppAddTimeOut(XtWidgetToApplicationContext(w), (unsigned long)std::max(0, t.popupDelay), ShowTip, w);
  } else if (event->type == LeaveNotify || event->type == ButtonPress) {
    HideTip(w);
  }
}

static void ChildGone(Widget child, XtPointer client, XtPointer)
{
  Widget w = (Widget)client;
  if (T(w)->toolbar.tipFor == child) HideTip(w);
}

/* ---- class methods ------------------------------------------------------ */

static XtWidgetProc superInsert;

static void InsertChild(Widget child)
{
  superInsert(child);
  Widget w = XtParent(child);
  if (XtIsShell(child) || !XtIsWidget(child)) return;
  XtAddEventHandler(child, EnterWindowMask | LeaveWindowMask | ButtonPressMask, False, Crossing, w);
  XtAddCallback(child, XtNdestroyCallback, ChildGone, w);
}

static void ClassPartInitialize(WidgetClass wc)
{
  (void)wc;
  superInsert = ((CompositeWidgetClass)xmManagerWidgetClass)->composite_class.insert_child;
}

static void Initialize(Widget, Widget nw, ArgList, Cardinal *)
{
  XiToolbarPart &t = T(nw)->toolbar;
  t.tipShell = t.tipLabel = t.tipFor = nullptr;
  t.timer = 0;
  t.tipShown = False;
  t.inLayout = False;
  if (nw->core.width == 0 || nw->core.height == 0) {
    Dimension width, height;
    Preferred(nw, &width, &height);
    if (nw->core.width == 0) nw->core.width = width;
    if (nw->core.height == 0) nw->core.height = height;
  }
}

static void Destroy(Widget w)
{
  XiToolbarPart &t = T(w)->toolbar;
  if (t.timer) XtRemoveTimeOut(t.timer);
}

static void Resize(Widget w) { Layout(w); }

static XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request, XtWidgetGeometry *)
{
  if (request->request_mode & (CWX | CWY)) return XtGeometryNo;
  if (request->request_mode & XtCWQueryOnly) return XtGeometryYes;
  if (request->request_mode & CWWidth) child->core.width = request->width;
  if (request->request_mode & CWHeight) child->core.height = request->height;
  if (request->request_mode & CWBorderWidth) child->core.border_width = request->border_width;
  Widget w = XtParent(child);
  AskForSize(w);
  Layout(w);
  return XtGeometryYes;
}

static void ChangeManaged(Widget w)
{
  AskForSize(w);
  Layout(w);
}

static XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *, XtWidgetGeometry *reply)
{
  reply->request_mode = CWWidth | CWHeight;
  Preferred(w, &reply->width, &reply->height);
  return XtGeometryAlmost;
}

static Boolean SetValues(Widget cur, Widget, Widget nw, ArgList, Cardinal *)
{
  XiToolbarPart &o = T(cur)->toolbar, &t = T(nw)->toolbar;
  if (t.spacing != o.spacing || t.groupSpacing != o.groupSpacing || t.orientation != o.orientation ||
      t.marginWidth != o.marginWidth || t.marginHeight != o.marginHeight) {
    AskForSize(nw);
    Layout(nw);
  }
  if (!t.popupLabelEnabled && o.popupLabelEnabled) HideTip(nw);
  if (t.tipLabel && (t.popupBackground != o.popupBackground || t.popupForeground != o.popupForeground))
    XtVaSetValues(t.tipLabel, XmNbackground, t.popupBackground, XmNforeground, t.popupForeground, nullptr);
  return False;
}

static Boolean ConstraintSetValues(Widget cur, Widget, Widget nw, ArgList, Cardinal *)
{
  if (Group(cur) != Group(nw)) {
    AskForSize(XtParent(nw));
    Layout(XtParent(nw));
  }
  return False;
}

static XiToolbarClassRec xiToolbarClassRec = {
    {(WidgetClass)&xmManagerClassRec, (char *)"XiToolbar", sizeof(XiToolbarRec), nullptr, ClassPartInitialize,
     False, Initialize, nullptr, XtInheritRealize, nullptr, 0, resources, XtNumber(resources), NULLQUARK, True,
     True, True, False, Destroy, Resize, XtInheritExpose, SetValues, nullptr, XtInheritSetValuesAlmost, nullptr,
     XtInheritAcceptFocus, XtVersion, nullptr, XtInheritTranslations, QueryGeometry, XtInheritDisplayAccelerator,
     nullptr},
    {GeometryManager, ChangeManaged, InsertChild, XtInheritDeleteChild, nullptr},
    {constraints, XtNumber(constraints), sizeof(XiToolbarConstraintRec), nullptr, nullptr, ConstraintSetValues,
     nullptr},
    {XtInheritTranslations, nullptr, 0, nullptr, 0, XmInheritParentProcess, nullptr},
    {nullptr},
};

WidgetClass xiToolbarWidgetClass = (WidgetClass)&xiToolbarClassRec;

Widget XiCreateToolbar(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xiToolbarWidgetClass, parent, args, count);
}

Widget XiToolbarGetTipShell(Widget toolbar)
{
  if (!toolbar || !XtIsSubclass(toolbar, xiToolbarWidgetClass)) return nullptr;
  return T(toolbar)->toolbar.tipShell;
}

Boolean XiToolbarTipShown(Widget toolbar, char **text)
{
  if (text) *text = nullptr;
  if (!toolbar || !XtIsSubclass(toolbar, xiToolbarWidgetClass) || !T(toolbar)->toolbar.tipShown) return False;
  if (text) {
    XmString s = nullptr;
    XtVaGetValues(T(toolbar)->toolbar.tipLabel, XmNlabelString, &s, nullptr);
    *text = s ? (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL) : nullptr;
    if (s) XmStringFree(s);
  }
  return True;
}

extern "C" XmString XiIconButtonEntryLabel(Widget w);

char *XiGetEntryLabelString(Widget w)
{
  if (!w) return nullptr;
  XmString s = XiIconButtonEntryLabel(w);
  if (!s) {
    static XtResource res[] = {{(char *)XmNentryLabelString, (char *)"EntryLabelString", (char *)XmRXmString,
                                sizeof(XmString), 0, (char *)XmRImmediate, nullptr}};
    XtGetApplicationResources(w, &s, res, XtNumber(res), nullptr, 0);
  }
  if (!s) return nullptr;
  return (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL);
}
