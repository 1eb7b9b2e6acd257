// The grid widget class: resources, life cycle, layout, drawing and input.
#include "GridInt.h"

#include <Xm/BaseClassP.h>
#include <Xm/DrawP.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrollBarP.h>
#include <Xm/Text.h>
#include <Xm/XmP.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstring>
#include <new>

using namespace grid;

static void DefaultBackground(Widget w, int, XrmValue *value)
{
  static Pixel pixel;
  pixel = w->core.background_pixel;
  value->addr = (XPointer)&pixel;
  value->size = sizeof(Pixel);
}

static void DefaultForeground(Widget w, int, XrmValue *value)
{
  static Pixel pixel;
  pixel = reinterpret_cast<XmLGridWidget>(w)->manager.foreground;
  value->addr = (XPointer)&pixel;
  value->size = sizeof(Pixel);
}

#define OFF(field) XtOffsetOf(XmLGridRec, grid.field)

static XtResource resources[] = {
    {(char *)XmNfontList, (char *)XmCFontList, (char *)XmRFontList, sizeof(XmFontList), OFF(fontList),
     (char *)XmRImmediate, nullptr},
    {(char *)XmNblankBackground, (char *)XmCBackground, (char *)XmRPixel, sizeof(Pixel),
     OFF(blankBackground), (char *)XmRCallProc, (XtPointer)DefaultBackground},
    {(char *)XmNselectForeground, (char *)XmCForeground, (char *)XmRPixel, sizeof(Pixel),
     OFF(selectForeground), (char *)XmRCallProc, (XtPointer)DefaultBackground},
    {(char *)XmNselectBackground, (char *)XmCBackground, (char *)XmRPixel, sizeof(Pixel),
     OFF(selectBackground), (char *)XmRCallProc, (XtPointer)DefaultForeground},
    {(char *)XmNconnectingLineColor, (char *)XmCForeground, (char *)XmRPixel, sizeof(Pixel),
     OFF(connectingLineColor), (char *)XmRCallProc, (XtPointer)DefaultForeground},
    {(char *)XmNplusMinusColor, (char *)XmCForeground, (char *)XmRPixel, sizeof(Pixel), OFF(plusMinusColor),
     (char *)XmRCallProc, (XtPointer)DefaultForeground},
    {(char *)XmNselectionPolicy, (char *)XmCSelectionPolicy, (char *)XmRUnsignedChar, 1,
     OFF(selectionPolicy), (char *)XmRImmediate, (XtPointer)XmSELECT_BROWSE_ROW},
    {(char *)XmNvsbDisplayPolicy, (char *)"VsbDisplayPolicy", (char *)XmRUnsignedChar, 1,
     OFF(vsbDisplayPolicy), (char *)XmRImmediate, (XtPointer)XmAS_NEEDED},
    {(char *)XmNhsbDisplayPolicy, (char *)"HsbDisplayPolicy", (char *)XmRUnsignedChar, 1,
     OFF(hsbDisplayPolicy), (char *)XmRImmediate, (XtPointer)XmAS_NEEDED},
    {(char *)XmNhorizontalSizePolicy, (char *)"HorizontalSizePolicy", (char *)XmRUnsignedChar, 1,
     OFF(hSizePolicy), (char *)XmRImmediate, (XtPointer)XmCONSTANT},
    {(char *)XmNverticalSizePolicy, (char *)"VerticalSizePolicy", (char *)XmRUnsignedChar, 1,
     OFF(vSizePolicy), (char *)XmRImmediate, (XtPointer)XmCONSTANT},
    {(char *)XmNautoSelect, (char *)"AutoSelect", (char *)XmRBoolean, sizeof(Boolean), OFF(autoSelect),
     (char *)XmRImmediate, (XtPointer)True},
    {(char *)XmNhighlightRowMode, (char *)"HighlightRowMode", (char *)XmRBoolean, sizeof(Boolean),
     OFF(highlightRowMode), (char *)XmRImmediate, (XtPointer)False},
    {(char *)XmNlayoutFrozen, (char *)"LayoutFrozen", (char *)XmRBoolean, sizeof(Boolean), OFF(layoutFrozen),
     (char *)XmRImmediate, (XtPointer)False},
    {(char *)XmNallowDrop, (char *)"AllowDrop", (char *)XmRBoolean, sizeof(Boolean), OFF(allowDrop),
     (char *)XmRImmediate, (XtPointer)False},
    {(char *)XmNallowDragSelected, (char *)"AllowDragSelected", (char *)XmRBoolean, sizeof(Boolean),
     OFF(allowDragSelected), (char *)XmRImmediate, (XtPointer)False},
    {(char *)XmNshadowRegions, (char *)"ShadowRegions", (char *)XmRInt, sizeof(int), OFF(shadowRegions),
     (char *)XmRImmediate, (XtPointer)(XmLSHADOW_HEADING | XmLSHADOW_CONTENT | XmLSHADOW_SCROLL)},
    {(char *)XmNglobalPixmapWidth, (char *)"GlobalPixmapWidth", (char *)XmRDimension, sizeof(Dimension),
     OFF(globalPixmapWidth), (char *)XmRImmediate, (XtPointer)0},
    {(char *)XmNglobalPixmapHeight, (char *)"GlobalPixmapHeight", (char *)XmRDimension, sizeof(Dimension),
     OFF(globalPixmapHeight), (char *)XmRImmediate, (XtPointer)0},
    {(char *)XmNscrollBarMargin, (char *)"ScrollBarMargin", (char *)XmRDimension, sizeof(Dimension),
     OFF(scrollBarMargin), (char *)XmRImmediate, (XtPointer)2},
    {(char *)XmNlevelSpacing, (char *)"LevelSpacing", (char *)XmRDimension, sizeof(Dimension),
     OFF(levelSpacing), (char *)XmRImmediate, (XtPointer)11},
    {(char *)XmNrows, (char *)XmCRows, (char *)XmRInt, sizeof(int), OFF(rows), (char *)XmRImmediate,
     (XtPointer)0},
    {(char *)XmNcolumns, (char *)XmCColumns, (char *)XmRInt, sizeof(int), OFF(columns), (char *)XmRImmediate,
     (XtPointer)0},
    {(char *)XmNheadingRows, (char *)"HeadingRows", (char *)XmRInt, sizeof(int), OFF(headingRows),
     (char *)XmRImmediate, (XtPointer)0},
    {(char *)XmNscrollRow, (char *)"ScrollRow", (char *)XmRInt, sizeof(int), OFF(scrollRow),
     (char *)XmRImmediate, (XtPointer)0},
    {(char *)XmNscrollColumn, (char *)"ScrollColumn", (char *)XmRInt, sizeof(int), OFF(scrollColumn),
     (char *)XmRImmediate, (XtPointer)0},
    {(char *)XmNverticalScrollBar, (char *)XmCVerticalScrollBar, (char *)XmRWidget, sizeof(Widget), OFF(vsb),
     (char *)XmRImmediate, nullptr},
    {(char *)XmNhorizontalScrollBar, (char *)XmCHorizontalScrollBar, (char *)XmRWidget, sizeof(Widget),
     OFF(hsb), (char *)XmRImmediate, nullptr},
    {(char *)XmNtextWidget, (char *)"TextWidget", (char *)XmRWidget, sizeof(Widget), OFF(text),
     (char *)XmRImmediate, nullptr},
    {(char *)XmNselectCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     OFF(selectCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNdeselectCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     OFF(deselectCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNactivateCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     OFF(activateCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNcellDrawCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     OFF(cellDrawCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNexpandCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     OFF(expandCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNcollapseCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     OFF(collapseCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNeditCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     OFF(editCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNscrollCallback, (char *)XmCCallback, (char *)XmRCallback, sizeof(XtCallbackList),
     OFF(scrollCallback), (char *)XmRImmediate, nullptr},
    {(char *)XmNshadowThickness, (char *)XmCShadowThickness, (char *)XmRHorizontalDimension,
     sizeof(Dimension), XtOffsetOf(XmLGridRec, manager.shadow_thickness), (char *)XmRImmediate, (XtPointer)2},
};

/* ---- actions ------------------------------------------------------------ */

static Widget GridOf(Widget w)
{
  for (; w; w = XtParent(w))
    if (IsGrid(w)) return w;
  return nullptr;
}

static void Traverse(Widget w, XEvent *event, String *params, Cardinal *count);
static void SelectAction(Widget w, XEvent *event, String *params, Cardinal *count);
static void DragAction(Widget w, XEvent *event, String *params, Cardinal *count);
static void ActivateAction(Widget w, XEvent *event, String *params, Cardinal *count);
static void FocusAction(Widget w, XEvent *event, String *params, Cardinal *count);

static XtActionsRec actions[] = {
    {(char *)"XmLGridTraverse", Traverse},
    {(char *)"XmLGridSelect", SelectAction},
    {(char *)"XmLGridDragSelect", DragAction},
    {(char *)"XmLGridActivate", ActivateAction},
    {(char *)"XmLGridFocus", FocusAction},
};

/* The class's table is compiled in place by Xt; the application context
** gets its own copy, for the translations of the text widget. */
static XtActionsRec appActions[] = {
    {(char *)"XmLGridTraverse", Traverse},
    {(char *)"XmLGridSelect", SelectAction},
    {(char *)"XmLGridDragSelect", DragAction},
    {(char *)"XmLGridActivate", ActivateAction},
    {(char *)"XmLGridFocus", FocusAction},
};

static char gridTranslations[] =
    "<Btn1Down>: XmLGridSelect(BEGIN)\n"
    "<Btn1Motion>: XmLGridDragSelect()\n";

/* The focus and key bindings, put over each grid's own table once Motif's
** manager has put its traversal bindings there (they take the arrow keys
** and the focus events for gadgets, which a grid has none of). */
static char keyTranslations[] =
    "#override\n"
    "<FocusIn>: ManagerFocusIn() XmLGridFocus(IN)\n"
    "<FocusOut>: ManagerFocusOut() XmLGridFocus(OUT)\n"
    "Shift<Key>Tab: ManagerGadgetPrevTabGroup()\n"
    "<Key>Tab: ManagerGadgetNextTabGroup()\n"
    "Shift<Key>osfUp: XmLGridTraverse(EXTEND_UP)\n"
    "Shift<Key>osfDown: XmLGridTraverse(EXTEND_DOWN)\n"
    "<Key>osfUp: XmLGridTraverse(UP)\n"
    "<Key>osfDown: XmLGridTraverse(DOWN)\n"
    "<Key>osfLeft: XmLGridTraverse(LEFT)\n"
    "<Key>osfRight: XmLGridTraverse(RIGHT)\n"
    "<Key>osfPageUp: XmLGridTraverse(PAGE_UP)\n"
    "<Key>osfPageDown: XmLGridTraverse(PAGE_DOWN)\n"
    "<Key>osfBeginLine: XmLGridTraverse(TO_TOP)\n"
    "<Key>osfEndLine: XmLGridTraverse(TO_BOTTOM)\n"
    "<Key>Return: XmLGridActivate()\n"
    "<Key>osfActivate: XmLGridActivate()\n"
    "<Key>space: XmLGridSelect(TOGGLE)\n";

/* The text widget forwards movement keys to its grid while no cell is edited. */
static char textTranslations[] =
    "#override\n"
    "Shift<Key>osfUp: XmLGridTraverse(EXTEND_UP)\n"
    "Shift<Key>osfDown: XmLGridTraverse(EXTEND_DOWN)\n"
    "<Key>osfUp: XmLGridTraverse(UP)\n"
    "<Key>osfDown: XmLGridTraverse(DOWN)\n"
    "<Key>osfPageUp: XmLGridTraverse(PAGE_UP)\n"
    "<Key>osfPageDown: XmLGridTraverse(PAGE_DOWN)\n"
    "<Key>Return: XmLGridActivate()\n";

/* ---- class methods ------------------------------------------------------ */

static void ClassInitialize() {}

/* The grid is a stop of keyboard traversal itself; while a cell is edited
** its text widget is. */
static XmNavigability Navigable(Widget w)
{
  XmLGridWidget g = G(w);
  if (!XtIsSensitive(w) || !g->manager.traversal_on) return XmNOT_NAVIGABLE;
  return g->grid.m && g->grid.m->editing ? XmDESCENDANTS_TAB_NAVIGABLE : XmTAB_NAVIGABLE;
}

static void ClassPartInitialize(WidgetClass wc)
{
  XmBaseClassExt *ext = (XmBaseClassExt *)_XmGetBaseClassExtPtr(wc, XmQmotif);
  if (ext && *ext) (*ext)->widgetNavigable = Navigable;
}

static void Initialize(Widget req, Widget nw, ArgList args, Cardinal *nargs);
static void Destroy(Widget w);
static void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attrs);
static void Resize(Widget w);
static void Redisplay(Widget w, XEvent *event, Region region);
static Boolean SetValues(Widget cur, Widget req, Widget nw, ArgList args, Cardinal *nargs);
static void GetValuesHook(Widget w, ArgList args, Cardinal *nargs);
static XtGeometryResult GeometryManager(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply);
static void ChangeManaged(Widget w);
static XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply);

#define GRID_CLASS_REC(superclass, name, acts, nacts, res, nres, trans, init, destroy, setv, getv)                   \
  {                                                                                                       \
    {(WidgetClass)(superclass), (char *)(name), sizeof(XmLGridRec), ClassInitialize, ClassPartInitialize, False,     \
     init, nullptr, Realize, acts, nacts, res, nres,                                                      \
     NULLQUARK, True, XtExposeCompressMultiple, True, False, destroy, Resize, Redisplay, setv,            \
     nullptr, XtInheritSetValuesAlmost, getv, nullptr, XtVersion, nullptr, trans,               \
     QueryGeometry, nullptr, nullptr},                                                                    \
        {GeometryManager, ChangeManaged, XtInheritInsertChild, XtInheritDeleteChild, nullptr},          \
        {nullptr, 0, sizeof(XmManagerConstraintRec), nullptr, nullptr, nullptr, nullptr},                \
        {XtInheritTranslations, nullptr, 0, nullptr, 0, XmInheritParentProcess, nullptr}, {nullptr}      \
  }

// Xt compiles the resource and action tables of a class in place, so the
// tree (which inherits them, and the methods chained by Xt) names none.
XmLGridClassRec xmlGridClassRec = GRID_CLASS_REC(&xmManagerClassRec, "XmLGrid", actions, XtNumber(actions),
                                                 resources, XtNumber(resources), gridTranslations, Initialize,
                                                 Destroy, SetValues, GetValuesHook);
XmLGridClassRec xmlTreeClassRec = GRID_CLASS_REC(&xmlGridClassRec, "XmLTree", nullptr, 0, nullptr, 0,
                                                 XtInheritTranslations, nullptr, nullptr, nullptr, nullptr);

WidgetClass xmlGridWidgetClass = (WidgetClass)&xmlGridClassRec;
WidgetClass xmlTreeWidgetClass = (WidgetClass)&xmlTreeClassRec;

namespace grid {

bool IsGrid(Widget w) { return w && XtIsSubclass(w, xmlGridWidgetClass); }
bool IsTree(Widget w) { return w && XtIsSubclass(w, xmlTreeWidgetClass); }

}  // namespace grid

static void TextActivate(Widget, XtPointer client, XtPointer)
{
  Widget g = (Widget)client;
  if (M(g).editing) XmLGridEditComplete(g);
}

namespace grid {
static void Redraw(Widget w, bool all);
}

static void ScrollMoved(Widget sb, XtPointer client, XtPointer call)
{
  Widget w = (Widget)client;
  XmScrollBarCallbackStruct *cb = (XmScrollBarCallbackStruct *)call;
  XmLGridWidget g = G(w);
  bool vertical = sb == g->grid.vsb;
  if (vertical) g->grid.scrollRow = cb->value;
  else g->grid.scrollColumn = cb->value;
  Call(w, g->grid.scrollCallback, vertical ? XmCR_SCROLL_ROW : XmCR_SCROLL_COLUMN, XmCONTENT,
       vertical ? cb->value : -1, vertical ? -1 : cb->value, cb->event);
  // Only the rows and columns move.
  Redraw(w, false);
}

static std::vector<XtAppContext> actionContexts;

static void Initialize(Widget, Widget nw, ArgList, Cardinal *)
{
  XmLGridWidget g = G(nw);
  g->grid.m = new GridModel();
  GridModel &m = *g->grid.m;
  InitAttrs(nw, m.defaults);
  m.defaultRowHeight = 0;
  m.defaultSizePolicy = XmVARIABLE;
  m.defaultColumnWidth = 8;
  m.headingRows = 0;
  m.treeDirty = false;
  m.lastPressTime = 0;
  m.lastPressRow = m.lastPressColumn = -1;
  m.lastPressRowType = 0;
  m.anchorRow = -1;
  m.focusRow = -1;
  m.focusColumn = 0;
  m.hasFocus = false;
  m.editing = false;
  m.editRow = m.editColumn = -1;
  m.idle = 0;
  m.needLayout = m.needRedraw = false;
  m.inLayout = false;
  m.vsbRightOffset = 0;
  m.vsbPlaced = false;
  g->grid.gc = nullptr;

  XtAppContext app = XtWidgetToApplicationContext(nw);
  if (std::find(actionContexts.begin(), actionContexts.end(), app) == actionContexts.end()) {
    actionContexts.push_back(app);
    XtAppAddActions(app, appActions, XtNumber(appActions));
  }
  XtOverrideTranslations(nw, XtParseTranslationTable(keyTranslations));

  g->grid.fontList = g->grid.fontList ? XmFontListCopy(g->grid.fontList)
                                      : XmFontListCopy(XmeGetDefaultRenderTable(nw, XmTEXT_FONTLIST));
  fontGeneration++;   // a freed font list's address may come back in this one
  XmLFontListGetDimensions(g->grid.fontList, &m.charWidth, &m.charHeight, True);
  if (g->core.width == 0) g->core.width = 100;
  if (g->core.height == 0) g->core.height = 100;

  int columns = g->grid.columns, rows = g->grid.rows, headings = g->grid.headingRows;
  g->grid.columns = 0;
  g->grid.rows = 0;
  g->grid.headingRows = 0;
  if (columns > 0) AddColumns(nw, 0, columns);
  if (headings > 0) AddRows(nw, XmHEADING, -1, headings);
  if (rows > 0) AddRows(nw, XmCONTENT, -1, rows);
  g->grid.scrollRow = g->grid.scrollColumn = 0;

  Arg a[5];
  // The grid itself takes the keyboard focus: neither scroll bar nor the
  // text widget (outside an edit) is a traversal stop.
  XtSetArg(a[0], XmNorientation, XmVERTICAL);
  XtSetArg(a[1], XmNtraversalOn, False);
  g->grid.vsb = XtCreateWidget("vsb", xmScrollBarWidgetClass, nw, a, 2);
  XtSetArg(a[0], XmNorientation, XmHORIZONTAL);
  g->grid.hsb = XtCreateWidget("hsb", xmScrollBarWidgetClass, nw, a, 2);
  for (Widget sb : {g->grid.vsb, g->grid.hsb}) {
    XtAddCallback(sb, XmNvalueChangedCallback, ScrollMoved, nw);
    XtAddCallback(sb, XmNdragCallback, ScrollMoved, nw);
  }
  XtSetArg(a[0], XmNx, -200);
  XtSetArg(a[1], XmNy, -200);
  XtSetArg(a[2], XmNwidth, 10);
  XtSetArg(a[3], XmNheight, 10);
  XtSetArg(a[4], XmNtraversalOn, False);
  g->grid.text = XtCreateManagedWidget("text", xmTextWidgetClass, nw, a, 5);
  XtOverrideTranslations(g->grid.text, XtParseTranslationTable(textTranslations));
  XtAddCallback(g->grid.text, XmNactivateCallback, TextActivate, nw);
  if (g->grid.vsbDisplayPolicy == XmSTATIC) XtManageChild(g->grid.vsb);
  if (g->grid.hsbDisplayPolicy == XmSTATIC) XtManageChild(g->grid.hsb);
}

static void Destroy(Widget w)
{
  XmLGridWidget g = G(w);
  GridModel &m = *g->grid.m;
  if (m.idle) XtRemoveTimeOut(m.idle);
  for (auto &r : m.rows)
    for (GridCell &c : r->cells) FreeCell(c);
  if (g->grid.gc) XFreeGC(XtDisplay(w), g->grid.gc);
  FreeIcons(w);
  FreeFolderPictures(w);
  XmFontListFree(g->grid.fontList);
  fontGeneration++;
  delete g->grid.m;
  g->grid.m = nullptr;
}

static void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attrs)
{
  *mask |= CWBitGravity;
  attrs->bit_gravity = ForgetGravity;
  XtCreateWindow(w, InputOutput, CopyFromParent, *mask, attrs);
  // Copies from pixmaps only: no GraphicsExpose or NoExpose event is of use.
  XGCValues v;
  v.graphics_exposures = False;
  G(w)->grid.gc = XCreateGC(XtDisplay(w), XtWindow(w), GCGraphicsExposures, &v);
  Layout(w);
}

static void Resize(Widget w)
{
  Layout(w);
  if (XtIsRealized(w)) XClearArea(XtDisplay(w), XtWindow(w), 0, 0, 0, 0, True);
}

static void Redisplay(Widget w, XEvent *, Region)
{
  RedrawNow(w);
}

static XtGeometryResult GeometryManager(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *)
{
  if (request->request_mode & XtCWQueryOnly) return XtGeometryYes;
  Widget g = XtParent(w);
  // A caller that places the vertical bar itself keeps its place from the
  // right edge through later layouts.
  if (w == G(g)->grid.vsb && (request->request_mode & CWX) && !M(g).inLayout) {
    M(g).vsbRightOffset = (int)G(g)->core.width - request->x;
    M(g).vsbPlaced = true;
  }
  if (request->request_mode & CWX) w->core.x = request->x;
  if (request->request_mode & CWY) w->core.y = request->y;
  if (request->request_mode & CWWidth) w->core.width = request->width;
  if (request->request_mode & CWHeight) w->core.height = request->height;
  if (request->request_mode & CWBorderWidth) w->core.border_width = request->border_width;
  if (w == G(g)->grid.vsb || w == G(g)->grid.hsb) Changed(g, true);
  return XtGeometryYes;
}

static void ChangeManaged(Widget w)
{
  if (!M(w).inLayout) Changed(w, true);
}

static XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply)
{
  reply->request_mode = CWWidth | CWHeight;
  int width = 0, height = 0;
  for (size_t c = 0; c < M(w).columns.size(); c++) width += ColumnWidth(w, (int)c);
  UpdateTree(w);
  for (auto &r : M(w).rows)
    if (!r->hidden) height += RowHeight(w, *r);
  Dimension st = G(w)->grid.shadowRegions ? G(w)->manager.shadow_thickness : 0;
  reply->width = (Dimension)std::max(1, width + 2 * st);
  reply->height = (Dimension)std::max(1, height + 2 * st);
  if ((request->request_mode & CWWidth) && request->width == reply->width &&
      (request->request_mode & CWHeight) && request->height == reply->height)
    return XtGeometryYes;
  return XtGeometryAlmost;
}

static Boolean SetValues(Widget cur, Widget, Widget nw, ArgList args, Cardinal *nargs)
{
  XmLGridWidget o = G(cur), g = G(nw);
  GridModel &m = *g->grid.m;
  bool layout = false, redraw = false;
  if (g->grid.fontList != o->grid.fontList) {
    XmFontListFree(o->grid.fontList);
    g->grid.fontList = XmFontListCopy(g->grid.fontList);
    fontGeneration++;
    XmLFontListGetDimensions(g->grid.fontList, &m.charWidth, &m.charHeight, True);
    layout = true;
  }
  int wantRows = g->grid.rows != o->grid.rows ? std::max(0, g->grid.rows) : ContentCount(nw);
  int wantHeadings = g->grid.headingRows != o->grid.headingRows ? std::max(0, g->grid.headingRows) : m.headingRows;
  // Counts are kept by the grid; a new XmNcolumns adds or removes columns.
  if (g->grid.columns != o->grid.columns) {
    int want = std::max(0, g->grid.columns);
    g->grid.columns = o->grid.columns;
    int have = (int)m.columns.size();
    if (want > have) AddColumns(nw, have, want - have);
    else if (want < have) DeleteColumns(nw, want, have - want);
    layout = true;
  }
  // So do new row counts, at the end of their kind.
  g->grid.rows = o->grid.rows;
  g->grid.headingRows = o->grid.headingRows;
  if (wantHeadings != m.headingRows) {
    if (wantHeadings > m.headingRows) AddRows(nw, XmHEADING, -1, wantHeadings - m.headingRows);
    else DeleteRows(nw, XmHEADING, wantHeadings, m.headingRows - wantHeadings);
    layout = true;
  }
  if (wantRows != ContentCount(nw)) {
    int have = ContentCount(nw);
    if (wantRows > have) AddRows(nw, XmCONTENT, -1, wantRows - have);
    else DeleteRows(nw, XmCONTENT, wantRows, have - wantRows);
    layout = true;
  }
  g->grid.vsb = o->grid.vsb;
  g->grid.hsb = o->grid.hsb;
  g->grid.text = o->grid.text;
  if (g->grid.scrollRow != o->grid.scrollRow) {
    g->grid.scrollRow = std::max(0, std::min(g->grid.scrollRow, std::max(0, ContentCount(nw) - 1)));
    layout = true;
  }
  if (g->grid.scrollColumn != o->grid.scrollColumn) {
    g->grid.scrollColumn =
        std::max(0, std::min(g->grid.scrollColumn, std::max(0, (int)m.columns.size() - 1)));
    layout = true;
  }
  if (g->grid.vsbDisplayPolicy != o->grid.vsbDisplayPolicy || g->grid.hsbDisplayPolicy != o->grid.hsbDisplayPolicy ||
      g->grid.shadowRegions != o->grid.shadowRegions || g->grid.scrollBarMargin != o->grid.scrollBarMargin ||
      g->grid.globalPixmapHeight != o->grid.globalPixmapHeight || g->grid.levelSpacing != o->grid.levelSpacing ||
      g->manager.shadow_thickness != o->manager.shadow_thickness ||
      g->grid.hSizePolicy != o->grid.hSizePolicy || g->grid.vSizePolicy != o->grid.vSizePolicy)
    layout = true;
  if (g->grid.blankBackground != o->grid.blankBackground || g->grid.selectForeground != o->grid.selectForeground ||
      g->grid.selectBackground != o->grid.selectBackground || g->core.background_pixel != o->core.background_pixel ||
      g->grid.connectingLineColor != o->grid.connectingLineColor ||
      g->grid.plusMinusColor != o->grid.plusMinusColor || g->grid.highlightRowMode != o->grid.highlightRowMode ||
      g->core.sensitive != o->core.sensitive || g->core.ancestor_sensitive != o->core.ancestor_sensitive)
    redraw = true;
  if (g->grid.selectionPolicy != o->grid.selectionPolicy) {
    unsigned char p = g->grid.selectionPolicy;
    if (p == XmSELECT_NONE) DeselectAll(nw, false, nullptr, -1);
    else if ((p == XmSELECT_SINGLE_ROW || p == XmSELECT_BROWSE_ROW) && XmLGridGetSelectedRowCount(nw) > 1)
      DeselectAll(nw, false, nullptr, XmLGridGetSelectedRow(nw));
    redraw = true;
  }
  SetSubValues(nw, args, *nargs);
  if (g->grid.layoutFrozen != o->grid.layoutFrozen && !g->grid.layoutFrozen) {
    // Laid out at once; drawn at the next idle moment, with any other
    // redraw asked for meanwhile.
    Layout(nw);
    Changed(nw, false);
    return False;
  }
  if (layout || redraw) Changed(nw, layout);
  return False;
}

static void GetValuesHook(Widget w, ArgList args, Cardinal *nargs)
{
  GetSubValues(w, args, *nargs);
}

/* ---- layout ------------------------------------------------------------- */

namespace grid {

int RowHeight(Widget w, const _XmLGridRowRec &r)
{
  if (r.height) return r.height;
  GridModel &m = M(w);
  if (m.defaultRowHeight) return m.defaultRowHeight;
  int h = std::max<int>(m.charHeight, G(w)->grid.globalPixmapHeight);
  return h + 4;
}

int ColumnWidth(Widget w, int column)
{
  const _XmLGridColumnRec &c = *M(w).columns[column];
  if (c.sizePolicy == XmCONSTANT) return std::max(0, c.width);
  return std::max(0, c.width) * M(w).charWidth + c.defaults.margin[0] + c.defaults.margin[1];
}

static int Shadow(Widget w) { return G(w)->grid.shadowRegions ? G(w)->manager.shadow_thickness : 0; }

XRectangle Area(Widget w)
{
  XmLGridWidget g = G(w);
  int st = Shadow(w);
  int width = g->core.width - 2 * st, height = g->core.height - 2 * st;
  if (XtIsManaged(g->grid.vsb)) width -= g->grid.vsb->core.width + 2 * g->grid.vsb->core.border_width + g->grid.scrollBarMargin;
  if (XtIsManaged(g->grid.hsb)) height -= g->grid.hsb->core.height + 2 * g->grid.hsb->core.border_width + g->grid.scrollBarMargin;
  XRectangle r;
  r.x = (short)st;
  r.y = (short)st;
  r.width = (unsigned short)std::max(0, width);
  r.height = (unsigned short)std::max(0, height);
  return r;
}

static int HeadingHeight(Widget w)
{
  GridModel &m = M(w);
  int h = 0;
  for (int i = 0; i < m.headingRows; i++) h += RowHeight(w, *m.rows[i]);
  return h;
}

/* Rows of the content area that fit from scrollRow on. */
static int RowsThatFit(Widget w, int height, int from)
{
  GridModel &m = M(w);
  int n = 0, y = 0;
  for (size_t i = m.headingRows + from; i < m.rows.size(); i++) {
    if (m.rows[i]->hidden) continue;
    y += RowHeight(w, *m.rows[i]);
    if (y > height) break;
    n++;
  }
  return n;
}

void UpdateTree(Widget w)
{
  GridModel &m = M(w);
  if (!m.treeDirty) return;
  m.treeDirty = false;
  // A row is hidden when an ancestor (the nearest earlier row of a lower
  // level, recursively) is collapsed or hidden.
  std::vector<std::pair<int, bool>> chain;  // level, children shown
  for (size_t i = m.headingRows; i < m.rows.size(); i++) {
    _XmLGridRowRec &r = *m.rows[i];
    while (!chain.empty() && chain.back().first >= r.level) chain.pop_back();
    r.hidden = !chain.empty() && !chain.back().second;
    chain.push_back({r.level, !r.hidden && r.expanded});
  }
}

void Layout(Widget w)
{
  XmLGridWidget g = G(w);
  GridModel &m = *g->grid.m;
  if (g->grid.layoutFrozen || m.inLayout) return;
  m.inLayout = true;
  m.needLayout = false;
  UpdateTree(w);
  if (g->grid.hSizePolicy == XmVARIABLE || g->grid.vSizePolicy == XmVARIABLE) {
    XtWidgetGeometry want = {}, reply = {};
    QueryGeometry(w, &want, &reply);
    Dimension nwid = g->grid.hSizePolicy == XmVARIABLE ? reply.width : g->core.width;
    Dimension nhei = g->grid.vSizePolicy == XmVARIABLE ? reply.height : g->core.height;
    if (nwid != g->core.width || nhei != g->core.height) {
      Dimension rw, rh;
      if (XtMakeResizeRequest(w, nwid, nhei, &rw, &rh) == XtGeometryAlmost) XtMakeResizeRequest(w, rw, rh, nullptr, nullptr);
    }
  }
  int content = ContentCount(w);
  int totalWidth = 0;
  for (size_t c = 0; c < m.columns.size(); c++) totalWidth += ColumnWidth(w, (int)c);
  // Which bars are needed follows from the area without either of them, a
  // bar being added only when the other one's room makes it needed; never
  // from the bars shown now, which could keep one bar where none is needed.
  {
    const int st0 = Shadow(w);
    const int baseWidth = (int)g->core.width - 2 * st0, baseHeight = (int)g->core.height - 2 * st0;
    const int vRoom = g->grid.vsb->core.width + 2 * g->grid.vsb->core.border_width + g->grid.scrollBarMargin;
    const int hRoom = g->grid.hsb->core.height + 2 * g->grid.hsb->core.border_width + g->grid.scrollBarMargin;
    int visible = 0;
    for (size_t i = m.headingRows; i < m.rows.size(); i++)
      if (!m.rows[i]->hidden) visible++;
    bool needV = false, needH = false;
    for (int pass = 0; pass < 3; pass++) {
      int fit = RowsThatFit(w, baseHeight - (needH ? hRoom : 0) - HeadingHeight(w), 0);
      needV = g->grid.vsbDisplayPolicy == XmSTATIC || visible > fit;
      needH = g->grid.hsbDisplayPolicy == XmSTATIC || totalWidth > baseWidth - (needV ? vRoom : 0);
    }
    if (g->grid.hSizePolicy == XmVARIABLE && g->grid.hsbDisplayPolicy != XmSTATIC) needH = false;
    if (g->grid.vSizePolicy == XmVARIABLE && g->grid.vsbDisplayPolicy != XmSTATIC) needV = false;
    if (needV != (bool)XtIsManaged(g->grid.vsb)) needV ? XtManageChild(g->grid.vsb) : XtUnmanageChild(g->grid.vsb);
    if (needH != (bool)XtIsManaged(g->grid.hsb)) needH ? XtManageChild(g->grid.hsb) : XtUnmanageChild(g->grid.hsb);
  }
  int st = Shadow(w);
  Widget vsb = g->grid.vsb, hsb = g->grid.hsb;
  int vw = vsb->core.width + 2 * vsb->core.border_width;
  int hh = hsb->core.height + 2 * hsb->core.border_width;
  bool hasV = XtIsManaged(vsb), hasH = XtIsManaged(hsb);
  if (hasV) {
    // Beside the content rows only: the heading rows keep their right end.
    int top = HeadingHeight(w) > 0 ? std::min<int>(Shadow(w) + HeadingHeight(w), g->core.height / 2) : 0;
    int height = (int)g->core.height - top - (hasH ? hh + g->grid.scrollBarMargin : 0) - 2 * vsb->core.border_width;
    int x = m.vsbPlaced ? (int)g->core.width - m.vsbRightOffset : (int)g->core.width - vw;
    XtConfigureWidget(vsb, (Position)x, (Position)top, vsb->core.width, (Dimension)std::max(1, height),
                      vsb->core.border_width);
  }
  if (hasH) {
    int width = (int)g->core.width - (hasV ? vw + g->grid.scrollBarMargin : 0) - 2 * hsb->core.border_width;
    XtConfigureWidget(hsb, 0, (Position)(g->core.height - hh), (Dimension)std::max(1, width), hsb->core.height,
                      hsb->core.border_width);
  }
  XRectangle a = Area(w);
  int fit = std::max(1, RowsThatFit(w, a.height - HeadingHeight(w), std::max(0, g->grid.scrollRow)));
  int maxScroll = std::max(0, content - RowsThatFit(w, a.height - HeadingHeight(w), 0));
  // Rows hidden under collapsed rows still count in the range.
  if (g->grid.scrollRow > maxScroll) g->grid.scrollRow = maxScroll;
  if (g->grid.scrollRow < 0) g->grid.scrollRow = 0;
  if (hasV) {
    int maximum = std::max(1, content);
    int slider = std::max(1, std::min(fit, maximum));
    int value = std::min(g->grid.scrollRow, maximum - slider);
    const int page = std::max(1, fit - 1);
    // Each layout comes here: the bar is set only when its values change.
    const XmScrollBarPart &bar = reinterpret_cast<XmScrollBarWidget>(vsb)->scrollBar;
    if (bar.minimum != 0 || bar.maximum != maximum || bar.slider_size != slider || bar.value != value ||
        bar.page_increment != page || bar.increment != 1)
      XtVaSetValues(vsb, XmNminimum, 0, XmNmaximum, maximum, XmNsliderSize, slider, XmNvalue, value,
                    XmNpageIncrement, page, XmNincrement, 1, nullptr);
  }
  int columns = (int)m.columns.size();
  if (g->grid.scrollColumn >= columns) g->grid.scrollColumn = std::max(0, columns - 1);
  if (hasH) {
    int maximum = std::max(1, columns);
    int shown = 0, x = 0;
    for (int c = g->grid.scrollColumn; c < columns; c++) {
      x += ColumnWidth(w, c);
      if (x > a.width && shown > 0) break;
      shown++;
    }
    int slider = std::max(1, std::min(shown, maximum - g->grid.scrollColumn));
    const int value = std::min(g->grid.scrollColumn, maximum - slider);
    const XmScrollBarPart &bar = reinterpret_cast<XmScrollBarWidget>(hsb)->scrollBar;
    if (bar.minimum != 0 || bar.maximum != maximum || bar.slider_size != slider || bar.value != value)
      XtVaSetValues(hsb, XmNminimum, 0, XmNmaximum, maximum, XmNsliderSize, slider, XmNvalue, value, nullptr);
  }
  (void)st;
  m.inLayout = false;
}

static void Idle(XtPointer client, XtIntervalId *)
{
  Widget w = (Widget)client;
  GridModel &m = M(w);
  m.idle = 0;
  if (w->core.being_destroyed) return;
  if (m.needLayout) Layout(w);
  if (m.needRedraw) RedrawNow(w);
}

void Changed(Widget w, bool layout)
{
  GridModel &m = M(w);
  if (layout) m.needLayout = true;
  m.needRedraw = true;
  if (G(w)->grid.layoutFrozen || m.idle) return;
  // A zero time-out rather than a work procedure: it also runs in loops
  // that pump events with XtAppPending.
  m.idle = XtAppAddTimeOut(XtWidgetToApplicationContext(w), 0, Idle, w);
}

/* The x of column c's left edge, or INT_MIN when it is scrolled off. */
static int ColumnX(Widget w, int column, const XRectangle &a)
{
  XmLGridWidget g = G(w);
  if (column < g->grid.scrollColumn) return -1000000;
  int x = a.x;
  for (int c = g->grid.scrollColumn; c < column; c++) x += ColumnWidth(w, c);
  return x;
}

bool CellRect(Widget w, int index, int column, XRectangle *rect)
{
  XmLGridWidget g = G(w);
  GridModel &m = *g->grid.m;
  UpdateTree(w);
  if (index < 0 || index >= (int)m.rows.size() || column < 0 || column >= (int)m.columns.size()) return false;
  if (m.rows[index]->hidden) return false;
  XRectangle a = Area(w);
  int y = a.y;
  if (index < m.headingRows) {
    for (int i = 0; i < index; i++) y += RowHeight(w, *m.rows[i]);
  } else {
    y += HeadingHeight(w);
    int first = m.headingRows + g->grid.scrollRow;
    if (index < first) return false;
    for (int i = first; i < index; i++) {
      if (!m.rows[i]->hidden) y += RowHeight(w, *m.rows[i]);
      if (y >= a.y + a.height) return false;
    }
  }
  int x = ColumnX(w, column, a);
  if (x < -100000) return false;
  const GridCell &cell = m.rows[index]->cells[column];
  int width = 0;
  for (int c = column; c <= std::min((int)m.columns.size() - 1, column + cell.a.columnSpan); c++)
    width += ColumnWidth(w, c);
  int height = 0;
  for (int i = index, n = 0; i < (int)m.rows.size() && n <= cell.a.rowSpan; i++)
    if (!m.rows[i]->hidden) {
      height += RowHeight(w, *m.rows[i]);
      n++;
    }
  rect->x = (short)x;
  rect->y = (short)y;
  rect->width = (unsigned short)width;
  rect->height = (unsigned short)height;
  return y < a.y + a.height && x < a.x + a.width;
}

int TreeBoxLeft(Widget w, int level) { return (2 * level - 2) * G(w)->grid.levelSpacing + 7; }
int TreeIconLeft(Widget w, int level) { return 2 * level * G(w)->grid.levelSpacing + 3; }

/* ---- drawing ------------------------------------------------------------ */

/* A cell covered by the span of an earlier cell of its row or column is not drawn. */
static bool Covered(GridModel &m, int index, int column, bool rowSpans)
{
  const auto &cells = m.rows[index]->cells;
  for (int c = 0; c < column; c++)
    if (c + cells[c].a.columnSpan >= column) return true;
  if (!rowSpans) return false;
  // A span of rows and columns also covers the cells below and right of it.
  for (int i = index - 1, n = 1; i >= 0 && n < 64; i--, n++) {
    if (m.rows[i]->type != m.rows[index]->type) continue;
    const auto &above = m.rows[i]->cells;
    for (int c = 0; c <= column && c < (int)above.size(); c++)
      if (above[c].a.rowSpan >= n && c + above[c].a.columnSpan >= column) return true;
  }
  return false;
}

static void Line(Display *d, Window win, GC gc, Pixel p, int x1, int y1, int x2, int y2)
{
  Foreground(d, gc, p);
  AxisLine(d, win, gc, x1, y1, x2, y2);
}

/* The row's lines and its expand box, on the cell's background bg with its
** text in fg. */
static void DrawTreeGraphic(Widget w, const _XmLGridRowRec &r, const XRectangle &rect, int index, Pixel bg, Pixel fg)
{
  XmLGridWidget g = G(w);
  Display *d = XtDisplay(w);
  Window win = XtWindow(w);
  GC gc = g->grid.gc;
  int s = g->grid.levelSpacing;
  int cy = rect.y + rect.height / 2;
  GridModel &m = *g->grid.m;
  // Lines in the background's own colour would change no pixel: left out.
  const bool lines = g->grid.connectingLineColor != bg, sign = g->grid.plusMinusColor != bg;
  // Lines to the parent and, while a later sibling follows, down through the row.
  if (r.level > 0 && lines) {
    int lx = rect.x + (2 * r.level - 1) * s + 2;
    Line(d, win, gc, g->grid.connectingLineColor, lx, cy, rect.x + TreeIconLeft(w, r.level) - 1, cy);
    bool sibling = false;
    for (size_t i = index + 1; i < m.rows.size(); i++) {
      if (m.rows[i]->level < r.level) break;
      if (m.rows[i]->level == r.level) {
        sibling = true;
        break;
      }
    }
    Line(d, win, gc, g->grid.connectingLineColor, lx, rect.y, lx, sibling ? rect.y + rect.height - 1 : cy);
  }
  if (r.expands && r.level > 0) {
    int bx = rect.x + TreeBoxLeft(w, r.level) + 2;
    int by = cy - 4;
    // Inside the box the cell's own background, so that the sign shows
    // whatever the widget's background. A sign or box in that background's
    // colour would not show: it takes the cell's text colour (a tree whose
    // lines are meant not to show still shows what opens and closes).
    const Pixel signColour = sign ? g->grid.plusMinusColor : fg;
    Foreground(d, gc, bg);
    XFillRectangle(d, win, gc, bx, by, 9, 9);
    Line(d, win, gc, signColour, bx + 2, cy, bx + 6, cy);
    if (!r.expanded) Line(d, win, gc, signColour, bx + 4, by + 2, bx + 4, by + 6);
    Foreground(d, gc, lines ? g->grid.connectingLineColor : signColour);
    XDrawRectangle(d, win, gc, bx, by, 8, 8);
  }
}

/* The cell drawn; filled: its background is painted already. */
static void DrawCell(Widget w, int index, int column, const XRectangle &rect, const XRectangle &area, bool filled)
{
  XmLGridWidget g = G(w);
  GridModel &m = *g->grid.m;
  Display *d = XtDisplay(w);
  Window win = XtWindow(w);
  GC gc = g->grid.gc;
  NeedString(w, index, column);
  const _XmLGridRowRec &r = *m.rows[index];
  const bool treeColumn = column == 0 && IsTree(w);
  GridCell &c = m.rows[index]->cells[column];
  XRectangle clip = rect;
  int x2 = std::min(rect.x + rect.width, area.x + area.width), y2 = std::min(rect.y + rect.height, area.y + area.height);
  int top = index < m.headingRows ? area.y : area.y;  // heading rows never scroll under
  clip.x = (short)std::max<int>(rect.x, area.x);
  clip.y = (short)std::max<int>(rect.y, top);
  if (x2 <= clip.x || y2 <= clip.y) return;
  clip.width = (unsigned short)(x2 - clip.x);
  clip.height = (unsigned short)(y2 - clip.y);
  // A cell wholly inside the area is drawn unclipped: the GC comes without a clip.
  const bool inside = clip.x == rect.x && clip.y == rect.y && clip.width == rect.width && clip.height == rect.height;
  if (!inside) XSetClipRectangles(d, gc, 0, 0, &clip, 1, Unsorted);
  // The cell's clip set again after a drawing that may change it.
  auto reclip = [&]() {
    if (!inside) XSetClipRectangles(d, gc, 0, 0, &clip, 1, Unsorted);
    else Unclip(d, gc);
  };

  bool selected = r.type == XmCONTENT && r.selected;
  bool sensitive = XtIsSensitive(w);
  Pixel bg = selected ? g->grid.selectBackground : c.a.background;
  Pixel fg = selected ? g->grid.selectForeground : c.a.foreground;
  if (!filled) {
    Foreground(d, gc, bg);
    XFillRectangle(d, win, gc, rect.x, rect.y, rect.width, rect.height);
  }

  XRectangle inner = rect;
  inner.x += c.a.margin[0];
  inner.width = (unsigned short)std::max(0, rect.width - c.a.margin[0] - c.a.margin[1]);
  inner.y += c.a.margin[2];
  inner.height = (unsigned short)std::max(0, rect.height - c.a.margin[2] - c.a.margin[3]);
  if (treeColumn && r.type == XmCONTENT) {
    DrawTreeGraphic(w, r, rect, index, bg, fg);
    int shift = TreeIconLeft(w, r.level) - c.a.margin[0];
    inner.x += shift;
    inner.width = (unsigned short)std::max(0, inner.width - shift);
  }
  Foreground(d, gc, fg);
  Background(d, gc, bg);
  bool hasPixmap = c.pixmap != XmUNSPECIFIED_PIXMAP && c.pixmap != None;
  if (hasPixmap && !c.pixDepth) {
    unsigned pw, ph, depth;
    if (PixmapSize(d, c.pixmap, pw, ph, depth)) {
      c.pixWidth = (Dimension)pw;
      c.pixHeight = (Dimension)ph;
      c.pixDepth = depth;
    } else {
      hasPixmap = false;
    }
  }
  if (hasPixmap && c.pixDepth != (unsigned)g->core.depth && c.pixDepth != 1) hasPixmap = false;
  if (!hasPixmap && treeColumn && r.type == XmCONTENT && r.expands) {
    // A folder without a picture of its own: the tree's closed or open one.
    const Pixmap folder = FolderPicture(w, r.expanded);
    if (folder != None) {
      GridCell picture{};
      picture.pixmap = folder;
      picture.mask = None;
      picture.pixWidth = picture.pixHeight = kFolderSize;
      picture.pixDepth = 1;
      DrawPixmapOn(w, picture, bg, XmALIGNMENT_LEFT, gc, &inner, &clip);
      const int used = (g->grid.globalPixmapWidth ? (int)g->grid.globalPixmapWidth : (int)kFolderSize) + 4;
      inner.x += used;
      inner.width = (unsigned short)std::max(0, inner.width - used);
    }
  }
  if (hasPixmap) {
    int pw = c.pixWidth;
    // Nothing but the background is under the picture.
    DrawPixmapOn(w, c, bg, treeColumn ? XmALIGNMENT_LEFT : c.a.alignment, gc, &inner, &clip);
    if (treeColumn) {
      int used = (g->grid.globalPixmapWidth ? g->grid.globalPixmapWidth : pw) + 4;
      inner.x += used;
      inner.width = (unsigned short)std::max(0, inner.width - used);
    }
  }
  if (c.string && (c.a.type == XmSTRING_CELL || treeColumn)) {
    XmFontList fontList = c.a.fontList ? c.a.fontList : g->grid.fontList;
    XmLText text = CellText(c, fontList);
    Dimension tw = 0;
    XmLTextExtent(text, &tw, nullptr);
    if (tw > 0) {
      Foreground(d, gc, sensitive ? fg : g->manager.bottom_shadow_color);
      // The text's own clip (Motif leaves its clip in the GC) is not the cell's.
      if (DrawCellText(w, text, c.a.alignment, gc, &inner, &clip)) reclip();
    }
  }
  // Borders: left, right, top, bottom.
  int bx1 = rect.x, by1 = rect.y, bx2 = rect.x + rect.width - 1, by2 = rect.y + rect.height - 1;
  if (c.a.border[0]) Line(d, win, gc, c.a.borderColor[0], bx1, by1, bx1, by2);
  if (c.a.border[1]) Line(d, win, gc, c.a.borderColor[1], bx2, by1, bx2, by2);
  if (c.a.border[2]) Line(d, win, gc, c.a.borderColor[2], bx1, by1, bx2, by1);
  if (c.a.border[3]) Line(d, win, gc, c.a.borderColor[3], bx1, by2, bx2, by2);
  if (m.hasFocus && r.type == XmCONTENT && index - m.headingRows == m.focusRow &&
      (g->grid.highlightRowMode || column == m.focusColumn)) {
    Foreground(d, gc, g->manager.highlight_color);
    if (!g->grid.highlightRowMode) {
      XDrawRectangle(d, win, gc, rect.x, rect.y, rect.width - 1, rect.height - 1);
    } else {
      // One outline around the whole row: each cell draws its part of it,
      // the first and the last column their ends, no box of its own.
      AxisLine(d, win, gc, bx1, by1, bx2, by1);
      AxisLine(d, win, gc, bx1, by2, bx2, by2);
      if (column == 0) AxisLine(d, win, gc, bx1, by1, bx1, by2);
      if (column + c.a.columnSpan >= (int)m.columns.size() - 1) AxisLine(d, win, gc, bx2, by1, bx2, by2);
    }
  }

  if (g->grid.cellDrawCallback) {
    XmLGridDrawInfoStruct info;
    memset(&info, 0, sizeof info);
    XRectangle cellRect = rect;
    info.gc = gc;
    info.cellRect = &cellRect;
    info.leftMargin = c.a.margin[0];
    info.rightMargin = c.a.margin[1];
    info.topMargin = c.a.margin[2];
    info.bottomMargin = c.a.margin[3];
    info.foreground = c.a.foreground;
    info.background = c.a.background;
    info.selectForeground = g->grid.selectForeground;
    info.selectBackground = g->grid.selectBackground;
    info.fontList = c.a.fontList ? c.a.fontList : g->grid.fontList;
    info.alignment = c.a.alignment;
    info.drawSelected = selected;
    info.stringDirection = XmSTRING_DIRECTION_L_TO_R;
    XmLGridCallbackStruct cb;
    memset(&cb, 0, sizeof cb);
    cb.reason = XmCR_CELL_DRAW;
    cb.rowType = r.type;
    cb.row = r.type == XmHEADING ? index : index - m.headingRows;
    cb.columnType = XmCONTENT;
    cb.column = column;
    cb.clipRect = &clip;
    cb.drawInfo = &info;
    cb.doit = True;
    XtCallCallbackList(w, g->grid.cellDrawCallback, &cb);
  }
  Unclip(d, gc);
}

/* The background of the row's cells shown from x a.x on, when they share
** one and none spans (nor is covered by a span); right: where they end. */
static bool RowBackground(Widget w, const _XmLGridRowRec &r, const XRectangle &a, Pixel &bg, int &right)
{
  XmLGridWidget g = G(w);
  const int columns = (int)G(w)->grid.m->columns.size();
  const bool selected = r.type == XmCONTENT && r.selected;
  bg = selected ? g->grid.selectBackground : 0;
  right = a.x;
  for (int c = 0; c < g->grid.scrollColumn && c < columns; c++)
    if (r.cells[c].a.columnSpan || r.cells[c].a.rowSpan) return false;
  for (int c = g->grid.scrollColumn; c < columns && right < a.x + a.width; c++) {
    const GridCell &cell = r.cells[c];
    if (cell.a.columnSpan || cell.a.rowSpan) return false;
    if (!selected && c == g->grid.scrollColumn) bg = cell.a.background;
    else if (!selected && cell.a.background != bg) return false;
    right += ColumnWidth(w, c);
  }
  return true;
}

/* Everything drawn, or (all false) the content area alone: what lies
** around it (the shadow) is left as the last full drawing left it, unless a
** layout is due. */
static void Redraw(Widget w, bool all)
{
  XmLGridWidget g = G(w);
  GridModel &m = *g->grid.m;
  // A grid on its way out draws nothing: its owner's callbacks may be gone.
  if (g->grid.layoutFrozen || !XtIsRealized(w) || !g->grid.gc || w->core.being_destroyed) return;
  if (m.needLayout) all = true;
  if (m.needLayout) Layout(w);
  m.needRedraw = false;
  UpdateTree(w);
  Display *d = XtDisplay(w);
  Window win = XtWindow(w);
  GC gc = g->grid.gc;
  XRectangle a = Area(w);
  Unclip(d, gc);
  Foreground(d, gc, g->grid.blankBackground);
  if (all) XFillRectangle(d, win, gc, 0, 0, g->core.width, g->core.height);
  else XFillRectangle(d, win, gc, a.x, a.y, a.width, a.height);
  int y = a.y;
  int bottom = a.y + a.height;
  const int firstRow = m.headingRows + std::max(0, g->grid.scrollRow);
  const bool rowSpans = rowSpansGiven;
  auto drawRow = [&](int index) {
    const _XmLGridRowRec &r = *m.rows[index];
    int h = RowHeight(w, r);
    int x = a.x;
    // A row of one background is painted at once: not at all where it is
    // the blank background everything was painted in.
    Pixel bg;
    int right;
    const bool filled = !rowSpans && RowBackground(w, r, a, bg, right);
    if (filled && bg != g->grid.blankBackground) {
      int x2 = std::min(right, a.x + a.width), y2 = std::min(y + h, bottom);
      if (x2 > a.x && y2 > y) {
        Foreground(d, gc, bg);
        XFillRectangle(d, win, gc, a.x, y, (unsigned)(x2 - a.x), (unsigned)(y2 - y));
      }
    }
    for (int c = g->grid.scrollColumn; c < (int)m.columns.size() && x < a.x + a.width; c++) {
      int cw = ColumnWidth(w, c);
      if (!Covered(m, index, c, rowSpans)) {
        XRectangle rect;
        {
          const GridCell &cell = r.cells[c];
          int width = 0;
          for (int k = c; k <= std::min((int)m.columns.size() - 1, c + cell.a.columnSpan); k++) width += ColumnWidth(w, k);
          int height = 0;
          for (int i = index, n = 0; i < (int)m.rows.size() && n <= cell.a.rowSpan; i++)
            if (!m.rows[i]->hidden) {
              height += RowHeight(w, *m.rows[i]);
              n++;
            }
          rect.x = (short)x;
          rect.y = (short)y;
          rect.width = (unsigned short)width;
          rect.height = (unsigned short)height;
        }
        DrawCell(w, index, c, rect, a, filled);
      }
      x += cw;
    }
    y += h;
  };
  for (int i = 0; i < m.headingRows && y < bottom; i++) drawRow(i);
  for (size_t i = firstRow; i < m.rows.size() && y < bottom; i++)
    if (!m.rows[i]->hidden) drawRow((int)i);
  if (all && g->grid.shadowRegions && g->manager.shadow_thickness) {
    XmeDrawShadows(d, win, g->manager.top_shadow_GC, g->manager.bottom_shadow_GC, 0, 0,
                   (Dimension)(a.width + 2 * a.x), (Dimension)(a.height + 2 * a.y), g->manager.shadow_thickness,
                   XmSHADOW_IN);
  }
}

void RedrawNow(Widget w) { Redraw(w, true); }

void RedrawCell(Widget w, int index, int column)
{
  XmLGridWidget g = G(w);
  if (g->grid.layoutFrozen || !XtIsRealized(w) || !g->grid.gc || w->core.being_destroyed) return;
  if (M(w).needLayout || M(w).needRedraw) {
    Changed(w, false);
    return;
  }
  XRectangle rect;
  if (CellRect(w, index, column, &rect)) DrawCell(w, index, column, rect, Area(w), false);
}

void ScrollToRow(Widget w, int row)
{
  XmLGridWidget g = G(w);
  if (row < 0 || row >= ContentCount(w)) return;
  if (XmLGridRowIsVisible(w, row)) return;
  if (row < g->grid.scrollRow) {
    g->grid.scrollRow = row;
  } else {
    // Put the row at the bottom of the view.
    XRectangle a = Area(w);
    int room = a.height - HeadingHeight(w);
    GridModel &m = M(w);
    int first = row;
    int used = RowHeight(w, *m.rows[m.headingRows + row]);
    while (first > 0) {
      const _XmLGridRowRec &r = *m.rows[m.headingRows + first - 1];
      int h = r.hidden ? 0 : RowHeight(w, r);
      if (used + h > room) break;
      used += h;
      first--;
    }
    g->grid.scrollRow = first;
  }
  Changed(w, true);
}

void Call(Widget w, XtCallbackList list, int reason, unsigned char rowType, int row, int column, XEvent *event)
{
  if (!list) return;
  XmLGridCallbackStruct cb;
  memset(&cb, 0, sizeof cb);
  cb.reason = reason;
  cb.event = event;
  cb.rowType = rowType;
  cb.columnType = XmCONTENT;
  cb.row = row;
  cb.column = column;
  cb.doit = True;
  XtCallCallbackList(w, list, &cb);
}

}  // namespace grid

/* ---- input -------------------------------------------------------------- */

static void TakeFocus(Widget g)
{
  if (XtIsRealized(g) && !M(g).editing) XmProcessTraversal(g, XmTRAVERSE_CURRENT);
}

static void SetFocusRow(Widget w, int row)
{
  GridModel &m = M(w);
  int old = m.focusRow;
  m.focusRow = row;
  if (old != row && m.hasFocus) Changed(w, false);
}

static void SelectAction(Widget w, XEvent *event, String *params, Cardinal *count)
{
  w = GridOf(w);
  if (!w) return;
  XmLGridWidget g = G(w);
  GridModel &m = *g->grid.m;
  bool toggle = *count > 0 && strcmp(params[0], "TOGGLE") == 0;
  bool extend = *count > 0 && strcmp(params[0], "EXTEND") == 0;
  bool pointer = event && (event->type == ButtonPress || event->type == ButtonRelease);
  if (toggle && !pointer) {
    if (m.focusRow < 0 || m.focusRow >= ContentCount(w)) return;
    if (g->grid.selectionPolicy == XmSELECT_MULTIPLE_ROW)
      SetSelected(w, m.focusRow, !XmLGridRowIsSelected(w, m.focusRow), true, event);
    else if (g->grid.selectionPolicy != XmSELECT_NONE) {
      DeselectAll(w, true, event, m.focusRow);
      SetSelected(w, m.focusRow, true, true, event);
    }
    return;
  }
  if (!event || (event->type != ButtonPress && event->type != ButtonRelease)) return;
  int x = event->xbutton.x, y = event->xbutton.y;
  // EXTEND and TOGGLE act as Shift and Ctrl clicks.
  unsigned int state = event->xbutton.state | (extend ? ShiftMask : 0) | (toggle ? ControlMask : 0);
  Time time = event->xbutton.time;
  TakeFocus(w);
  unsigned char rowType, columnType;
  int row, column;
  if (XmLGridXYToRowColumn(w, x, y, &rowType, &row, &columnType, &column) < 0) {
    m.lastPressTime = 0;
    return;
  }
  if (m.editing) XmLGridEditComplete(w);
  // A second press on the same cell within the multi-click time activates it.
  bool again = m.lastPressTime && time >= m.lastPressTime &&
               time - m.lastPressTime <= (Time)XtGetMultiClickTime(XtDisplay(w)) && m.lastPressRow == row &&
               m.lastPressColumn == column && m.lastPressRowType == rowType;
  m.lastPressRow = row;
  m.lastPressColumn = column;
  m.lastPressRowType = rowType;
  if (again) {
    m.lastPressTime = 0;
    Call(w, g->grid.activateCallback, XmCR_ACTIVATE, rowType, row, column, event);
    return;
  }
  m.lastPressTime = time;
  if (rowType == XmHEADING) {
    Call(w, g->grid.selectCallback, XmCR_SELECT_CELL, rowType, row, column, event);
    return;
  }
  int index = m.headingRows + row;
  _XmLGridRowRec &r = *m.rows[index];
  if (IsTree(w) && column == 0 && r.expands) {
    int rx = x - Area(w).x;
    for (int c = g->grid.scrollColumn; c < 0; c++) rx -= ColumnWidth(w, c);
    int left = TreeBoxLeft(w, r.level);
    if (rx >= left && rx <= left + 13 && r.level > 0) {
      r.expanded = !r.expanded;
      m.treeDirty = true;
      Changed(w, true);
      Call(w, r.expanded ? g->grid.expandCallback : g->grid.collapseCallback,
           r.expanded ? XmCR_EXPAND_ROW : XmCR_COLLAPSE_ROW, XmCONTENT, row, column, event);
      return;
    }
  }
  m.focusColumn = column;
  SetFocusRow(w, row);
  switch (g->grid.selectionPolicy) {
    case XmSELECT_NONE:
      Call(w, g->grid.selectCallback, XmCR_SELECT_CELL, rowType, row, column, event);
      break;
    case XmSELECT_MULTIPLE_ROW:
      if (state & ControlMask) {
        SetSelected(w, row, !r.selected, true, event);
        m.anchorRow = row;
        break;
      }
      if ((state & ShiftMask) && m.anchorRow >= 0 && m.anchorRow < ContentCount(w)) {
        int lo = std::min(m.anchorRow, row), hi = std::max(m.anchorRow, row);
        for (int i = 0; i < ContentCount(w); i++)
          if (i < lo || i > hi) SetSelected(w, i, false, true, event);
        for (int i = lo; i <= hi; i++) SetSelected(w, i, true, true, event);
        break;
      }
      /* fall through */
    default:
      DeselectAll(w, true, event, row);
      // The callbacks may have deleted rows: look the row up again.
      if (row >= ContentCount(w)) break;
      m.anchorRow = row;
      if (XmLGridRowIsSelected(w, row)) Call(w, g->grid.selectCallback, XmCR_SELECT_ROW, XmCONTENT, row, column, event);
      else SetSelected(w, row, true, true, event);
      break;
  }
}

static void DragAction(Widget w, XEvent *event, String *, Cardinal *)
{
  w = GridOf(w);
  if (!w || !event || event->type != MotionNotify) return;
  if (G(w)->grid.selectionPolicy != XmSELECT_BROWSE_ROW) return;
  unsigned char rowType, columnType;
  int row, column;
  if (XmLGridXYToRowColumn(w, event->xmotion.x, event->xmotion.y, &rowType, &row, &columnType, &column) < 0 ||
      rowType != XmCONTENT || XmLGridRowIsSelected(w, row))
    return;
  DeselectAll(w, true, event, row);
  SetSelected(w, row, true, true, event);
  SetFocusRow(w, row);
}

static void ActivateAction(Widget w, XEvent *event, String *, Cardinal *)
{
  w = GridOf(w);
  if (!w) return;
  GridModel &m = M(w);
  if (m.editing) {
    XmLGridEditComplete(w);
    return;
  }
  int row = m.focusRow >= 0 ? m.focusRow : XmLGridGetSelectedRow(w);
  if (row < 0 || row >= ContentCount(w)) return;
  Call(w, G(w)->grid.activateCallback, XmCR_ACTIVATE, XmCONTENT, row, m.focusColumn, event);
}

static void FocusAction(Widget w, XEvent *, String *params, Cardinal *count)
{
  w = GridOf(w);
  if (!w || *count < 1) return;
  M(w).hasFocus = strcmp(params[0], "IN") == 0;
  Changed(w, false);
}

static void Traverse(Widget w, XEvent *event, String *params, Cardinal *count)
{
  w = GridOf(w);
  if (!w || *count < 1) return;
  XmLGridWidget g = G(w);
  GridModel &m = *g->grid.m;
  UpdateTree(w);
  int n = ContentCount(w);
  const char *how = params[0];
  if (strcmp(how, "PAGE_LEFT") == 0 || strcmp(how, "LEFT") == 0 || strcmp(how, "RIGHT") == 0 ||
      strcmp(how, "PAGE_RIGHT") == 0) {
    int columns = (int)m.columns.size();
    int c = m.focusColumn;
    if (strcmp(how, "PAGE_LEFT") == 0) c = 0;
    else if (strcmp(how, "LEFT") == 0) c--;
    else if (strcmp(how, "RIGHT") == 0) c++;
    else c = columns - 1;
    c = std::max(0, std::min(c, columns - 1));
    if (c != m.focusColumn || (c == 0 && g->grid.scrollColumn != 0)) {
      m.focusColumn = c;
      if (c < g->grid.scrollColumn || c == 0) g->grid.scrollColumn = c;
      Changed(w, true);
    }
    return;
  }
  if (n == 0) return;
  if (m.editing) XmLGridEditComplete(w);
  bool extend = strncmp(how, "EXTEND_", 7) == 0;
  const char *move = extend ? how + 7 : how;
  XRectangle a = Area(w);
  int page = std::max(1, RowsThatFit(w, a.height - HeadingHeight(w), std::max(0, g->grid.scrollRow)) - 1);
  int from = m.focusRow >= 0 ? m.focusRow : std::max(0, XmLGridGetSelectedRow(w));
  auto visibleStep = [&](int row, int dir) {
    int r = row;
    while (r + dir >= 0 && r + dir < n) {
      r += dir;
      if (!m.rows[m.headingRows + r]->hidden) return r;
    }
    return row;
  };
  int to = from;
  // with nothing chosen and no row of the focus yet, Up or Down chooses
  // the first row shown
  const bool untouched = m.focusRow < 0 && XmLGridGetSelectedRow(w) < 0;
  if (untouched && (strcmp(move, "UP") == 0 || strcmp(move, "DOWN") == 0)) {
    to = visibleStep(-1, 1);
    if (to < 0) return;
  } else if (strcmp(move, "UP") == 0) to = visibleStep(from, -1);
  else if (strcmp(move, "DOWN") == 0) to = visibleStep(from, 1);
  else if (strcmp(move, "PAGE_UP") == 0) for (int i = 0; i < page; i++) to = visibleStep(to, -1);
  else if (strcmp(move, "PAGE_DOWN") == 0) for (int i = 0; i < page; i++) to = visibleStep(to, 1);
  else if (strcmp(move, "TO_TOP") == 0) to = m.rows[m.headingRows]->hidden ? visibleStep(0, 1) : 0;
  else if (strcmp(move, "TO_BOTTOM") == 0) to = m.rows[m.headingRows + n - 1]->hidden ? visibleStep(n - 1, -1) : n - 1;
  else return;
  SetFocusRow(w, to);
  ScrollToRow(w, to);
  unsigned char policy = g->grid.selectionPolicy;
  if (policy == XmSELECT_NONE) return;
  if (extend && policy == XmSELECT_MULTIPLE_ROW) {
    if (m.anchorRow < 0) m.anchorRow = from;
    int lo = std::min(m.anchorRow, to), hi = std::max(m.anchorRow, to);
    for (int i = 0; i < n; i++)
      if (i < lo || i > hi) SetSelected(w, i, false, true, event);
    for (int i = lo; i <= hi; i++) SetSelected(w, i, true, true, event);
    return;
  }
  m.anchorRow = to;
  if (policy == XmSELECT_MULTIPLE_ROW && !extend) {
    DeselectAll(w, true, event, to);
    SetSelected(w, to, true, true, event);
    return;
  }
  if (to != from || !XmLGridRowIsSelected(w, to)) {
    DeselectAll(w, true, event, to);
    SetSelected(w, to, true, true, event);
  }
}
