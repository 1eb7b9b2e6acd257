/* XowCascade: a tool-bar button with a popup menu posted below it after
 * "mappingDelay" milliseconds of holding button 1, an optional arrow mark,
 * tear-off and popup/popdown callbacks. */
#include "CascadeP.h"

#include <Xm/DrawP.h>
#include <Xm/RowColumn.h>
#include <string.h>

extern "C" {
/* Motif's popup-menu posting call. */
void _XmPostPopupMenu(Widget menu, XEvent *event);
}

namespace {

void Initialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void Destroy(Widget w);
Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void LayoutComponents(Widget w);
void DrawComponents(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void Arm(Widget w, XEvent *event, String *params, Cardinal *num_params);
void Activate(Widget w, XEvent *event, String *params, Cardinal *num_params);
void Disarm(Widget w, XEvent *event, String *params, Cardinal *num_params);

#define OFFSET(field) XtOffsetOf(XowCascadeRec, xow_cascade.field)
#define SIZE(field) sizeof(((XowCascadeRec *)0)->xow_cascade.field)

XtResource resources[] = {
    {(String)XmNcascadingCallback, (String)XmCCallback, (String)XmRCallback,
     SIZE(cascading_callback), OFFSET(cascading_callback), (String)XmRImmediate, NULL},
    {(String)XmNpopdownCallback, (String)XmCCallback, (String)XmRCallback,
     SIZE(popdown_callback), OFFSET(popdown_callback), (String)XmRImmediate, NULL},
    {(String)XmNpopupCallback, (String)XmCCallback, (String)XmRCallback, SIZE(popup_callback),
     OFFSET(popup_callback), (String)XmRImmediate, NULL},
    {(String)XmNdropping, (String) "Dropping", (String)XmRBoolean, SIZE(dropping),
     OFFSET(dropping), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNmappingDelay, (String)XmCMappingDelay, (String)XmRInt, SIZE(mapping_delay),
     OFFSET(mapping_delay), (String)XmRImmediate, (XtPointer)250},
    {(String)XmNpoppedUp, (String) "ReadOnly", (String)XmRBoolean, SIZE(popped_up),
     OFFSET(popped_up), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNsubMenuId, (String) "ReadOnly", (String)XmRWidget, SIZE(sub_menu_id),
     OFFSET(sub_menu_id), (String)XmRImmediate, NULL},
    {(String)XmNtearOffEnabled, (String) "TearOffEnabled", (String)XmRBoolean,
     SIZE(tear_off_enabled), OFFSET(tear_off_enabled), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNtorn, (String) "ReadOnly", (String)XmRBoolean, SIZE(torn), OFFSET(torn),
     (String)XmRImmediate, (XtPointer)False},
    {(String)XmNtornShellTitle, (String) "TornShellTitle", (String)XmRString,
     SIZE(torn_shell_title), OFFSET(torn_shell_title), (String)XmRImmediate, NULL},
    {(String)XmNcascadeArrowDirection, (String) "CascadeArrowDirection",
     (String)XmRArrowDirection, SIZE(cascade_arrow_direction), OFFSET(cascade_arrow_direction),
     (String)XmRImmediate, (XtPointer)XmARROW_DOWN},
    {(String)XmNcascadeArrowLocation, (String) "CascadeArrowLocation", (String)XowRLocationType,
     SIZE(cascade_arrow_location), OFFSET(cascade_arrow_location), (String)XmRImmediate,
     (XtPointer)XowLOCATION_SOUTH_WEST},
    {(String)XmNcascadeArrowHeight, (String) "CascadeArrowHeight", (String)XmRVerticalDimension,
     sizeof(unsigned short), OFFSET(arrow_rect.height), (String)XmRImmediate, (XtPointer)3},
    {(String)XmNcascadeArrowWidth, (String) "CascadeArrowWidth", (String)XmRHorizontalDimension,
     sizeof(unsigned short), OFFSET(arrow_rect.width), (String)XmRImmediate, (XtPointer)5},
    {(String)XmNdrawCascadeArrow, (String) "DrawCascadeArrow", (String)XmRBoolean,
     SIZE(draw_cascade_arrow), OFFSET(draw_cascade_arrow), (String)XmRImmediate,
     (XtPointer)False},
};

XmSyntheticResource synResources[] = {
    {(String)XmNcascadeArrowHeight, sizeof(unsigned short), OFFSET(arrow_rect.height),
     XmeFromVerticalPixels, XmeToVerticalPixels},
    {(String)XmNcascadeArrowWidth, sizeof(unsigned short), OFFSET(arrow_rect.width),
     XmeFromHorizontalPixels, XmeToHorizontalPixels},
};

#undef OFFSET
#undef SIZE

XtActionsRec actions[] = {
    {(String) "Arm", Arm},
    {(String) "Activate", Activate},
    {(String) "Disarm", Disarm},
};

}  // namespace

extern "C" {

XowCascadeClassRec xowCascadeClassRec = {
    {
        /* superclass */ (WidgetClass)&xowButtonClassRec,
        /* class_name */ (String) "XowCascade",
        /* widget_size */ sizeof(XowCascadeRec),
        /* class_initialize */ NULL,
        /* class_part_initialize */ NULL,
        /* class_inited */ False,
        /* initialize */ Initialize,
        /* initialize_hook */ NULL,
        /* realize */ XtInheritRealize,
        /* actions */ actions,
        /* num_actions */ XtNumber(actions),
        /* resources */ resources,
        /* num_resources */ XtNumber(resources),
        /* xrm_class */ NULLQUARK,
        /* compress_motion */ True,
        /* compress_exposure */ XtExposeCompressMaximal,
        /* compress_enterleave */ True,
        /* visible_interest */ False,
        /* destroy */ Destroy,
        /* resize */ XtInheritResize,
        /* expose */ XtInheritExpose,
        /* set_values */ SetValues,
        /* set_values_hook */ NULL,
        /* set_values_almost */ XtInheritSetValuesAlmost,
        /* get_values_hook */ NULL,
        /* accept_focus */ NULL,
        /* version */ XtVersion,
        /* callback_private */ NULL,
        /* tm_table */ XtInheritTranslations,
        /* query_geometry */ XtInheritQueryGeometry,
        /* display_accelerator */ XtInheritDisplayAccelerator,
        /* extension */ NULL,
    },
    {
        /* border_highlight */ XmInheritWidgetProc,
        /* border_unhighlight */ XmInheritWidgetProc,
        /* translations */ XtInheritTranslations,
        /* arm_and_activate */ XmInheritArmAndActivate,
        /* syn_resources */ synResources,
        /* num_syn_resources */ XtNumber(synResources),
        /* extension */ NULL,
    },
    {
        /* bit_gravity */ XowInheritBitGravity,
        /* preferred_geometry */ XowInheritPreferredGeometry,
        /* update_rect */ XowInheritWidgetProc,
        /* prepare_components */ NULL,
        /* layout_components */ LayoutComponents,
        /* draw_background */ XowInheritDraw,
        /* draw_shadow */ XowInheritDraw,
        /* draw_components */ DrawComponents,
        /* extension */ NULL,
    },
    {
        /* layout_string */ XowInheritWidgetProc,
        /* draw_string */ XowInheritDraw,
        /* get_label_gc */ XowInheritGetLabelGC,
        /* extension */ NULL,
    },
    {
        /* layout_pixmap */ XowInheritWidgetProc,
        /* draw_pixmap */ XowInheritDraw,
        /* draw_border */ XowInheritDraw,
        /* extension */ NULL,
    },
    {
        /* extension */ NULL,
    },
};

WidgetClass xowCascadeWidgetClass = (WidgetClass)&xowCascadeClassRec;

}  // extern "C"

namespace {

const char kPostActive[] = "<Btn1Down>";
const char kPostIdle[] = "<Btn4Down>";

void SetMenuPost(Widget w, const char *event)
{
    Widget menu = XowCas(w).sub_menu_id;
    if (XowAlive(menu))
        XtVaSetValues(menu, XmNmenuPost, event, NULL);
}

Widget MenuShell(Widget w)
{
    Widget menu = XowCas(w).sub_menu_id;
    return menu != NULL ? XtParent(menu) : NULL;
}

/* The menu shell takes the title; a menu shell is no window-manager shell,
 * so the window a torn-off menu becomes gets it as the menu's tear-off
 * title as well. */
void SetShellTitle(Widget w)
{
    Widget shell = MenuShell(w);
    if (XowAlive(shell))
        XtVaSetValues(shell, XmNtitle, XowCas(w).torn_shell_title, NULL);
    Widget menu = XowCas(w).sub_menu_id;
    if (XowAlive(menu)) {
        XmString title = XmStringCreateLocalized((String)XowCas(w).torn_shell_title);
        XtVaSetValues(menu, XmNtearOffTitle, title, NULL);
        XmStringFree(title);
    }
}

void RemoveTimer(Widget w)
{
    if (XowCas(w).delay_timer != 0) {
        XtRemoveTimeOut(XowCas(w).delay_timer);
        XowCas(w).delay_timer = 0;
    }
}

void Post(Widget w, XEvent *event)
{
    Widget menu = XowCas(w).sub_menu_id;
    Widget shell = MenuShell(w);
    if (!XowAlive(menu) || !XowAlive(shell))
        return;
    XEvent built;
    if (event == NULL) {
        memset(&built, 0, sizeof built);
        built.xbutton.type = ButtonPress;
        built.xbutton.display = XtDisplay(w);
        built.xbutton.window = XtWindow(w);
        built.xbutton.root = DefaultRootWindow(XtDisplay(w));
        built.xbutton.button = Button1;
        built.xbutton.same_screen = True;
        event = &built;
    }
    if (event->type == ButtonPress)
        event->xbutton.state = 32768;
    int offset = XowPrimH(w) + _XowButtonRaiseOffset(w);
    XowMenuPositionXY(menu, (Position)(XowRootX(w) + offset),
                      (Position)(XowRootY(w) + w->core.height - offset));
    if (XtWindow(menu) == None)
        XtRealizeWidget(menu);
    XSync(XtDisplay(w), False);
    XmUpdateDisplay(w);
    _XmPostPopupMenu(menu, event);
}

void DelayTimeout(XtPointer client, XtIntervalId *)
{
    Widget w = (Widget)client;
    XowCas(w).delay_timer = 0;
    if (XowBut(w).armed && XowPrim(w).pointer_inside)
        Post(w, NULL);
}

/* Only button 1 works the menu: a press of another button ungrabs it. */
void UnGrabEH(Widget w, XtPointer, XEvent *event, Boolean *)
{
    if (event->type == ButtonPress && event->xbutton.button >= Button2)
        XUngrabPointer(XtDisplay(w), CurrentTime);
}

void SubMenuEH(Widget, XtPointer client, XEvent *event, Boolean *)
{
    Widget w = (Widget)client;
    if (!XowAlive(w))
        return;
    XowCascadePart *c = &XowCas(w);
    if (event->type == UnmapNotify) {
        Disarm(w, NULL, NULL, NULL);
        SetMenuPost(w, kPostIdle);
        c->popped_up = False;
        _XowInvokeCallbacks(w, c->popdown_callback, XowCR_POPDOWN, event, True);
    } else if (event->type == MapNotify) {
        SetMenuPost(w, kPostIdle);
        c->popped_up = True;
        _XowInvokeCallbacks(w, c->popup_callback, XowCR_POPUP, event, True);
    }
}

void SubMenuTearCB(Widget, XtPointer client, XtPointer call)
{
    Widget w = (Widget)client;
    XmAnyCallbackStruct *cb = (XmAnyCallbackStruct *)call;
    if (cb->reason == XmCR_TEAR_OFF_ACTIVATE)
        XowCas(w).torn = True;
    else if (cb->reason == XmCR_TEAR_OFF_DEACTIVATE)
        XowCas(w).torn = False;
}

void Initialize(Widget, Widget new_w, ArgList, Cardinal *)
{
    XowCascadePart *c = &XowCas(new_w);
    XowRepTypeCheck(new_w, (String)XowRLocationType, &c->cascade_arrow_location,
                    XowLOCATION_SOUTH_WEST);
    XowRepTypeCheck(new_w, (String)XmRArrowDirection, &c->cascade_arrow_direction, XmARROW_DOWN);

    Arg args[3];
    Cardinal n = 0;
    XtSetArg(args[n], XmNcolormap, XowColormap(new_w)); n++;
    XtSetArg(args[n], XmNdepth, XowDepth(new_w)); n++;
    XtSetArg(args[n], XmNvisual, XowVisual(new_w)); n++;
    c->sub_menu_id = XmCreatePopupMenu(new_w, (char *)"PopupMenu", args, n);
    SetMenuPost(new_w, kPostIdle);
    XtInsertEventHandler(new_w, ButtonPressMask, False, UnGrabEH, NULL, XtListHead);
    XtAddEventHandler(MenuShell(new_w), StructureNotifyMask, False, SubMenuEH, new_w);
    XtAddCallback(c->sub_menu_id, XmNtearOffMenuActivateCallback, SubMenuTearCB, new_w);
    XtAddCallback(c->sub_menu_id, XmNtearOffMenuDeactivateCallback, SubMenuTearCB, new_w);
    c->delay_timer = 0;
    XtVaSetValues(c->sub_menu_id, XmNtearOffModel,
                  c->tear_off_enabled ? XmTEAR_OFF_ENABLED : XmTEAR_OFF_DISABLED, NULL);
    c->torn_shell_title =
        XtNewString(c->torn_shell_title != NULL ? c->torn_shell_title : XtName(new_w));
    SetShellTitle(new_w);
    XowRectSet(&c->arrow_rect, 0, 0, c->arrow_rect.width, c->arrow_rect.height);
    _XowPrimitiveChainInitialize(NULL, new_w, xowCascadeWidgetClass);
}

void Destroy(Widget w)
{
    XtFree((char *)XowCas(w).torn_shell_title);
    XowCas(w).torn_shell_title = NULL;
    RemoveTimer(w);
}

Boolean SetValues(Widget old, Widget, Widget new_w, ArgList, Cardinal *)
{
    XowCascadePart *o = &XowCas(old);
    XowCascadePart *n = &XowCas(new_w);
    if (n->sub_menu_id != o->sub_menu_id) {
        n->sub_menu_id = o->sub_menu_id;
        XowWARN(new_w, "XmNsubMenuId is a read-only resource.");
    }
    if (n->popped_up != o->popped_up) {
        n->popped_up = o->popped_up;
        XowWARN(new_w, "XmNpoppedUp is a read-only resource.");
    }
    if (n->torn != o->torn) {
        n->torn = o->torn;
        XowWARN(new_w, "XmNtorn is a read-only resource.");
    }
    if (n->tear_off_enabled != o->tear_off_enabled && XowAlive(n->sub_menu_id))
        XtVaSetValues(n->sub_menu_id, XmNtearOffModel,
                      n->tear_off_enabled ? XmTEAR_OFF_ENABLED : XmTEAR_OFF_DISABLED, NULL);
    if (n->torn_shell_title != o->torn_shell_title) {
        XtFree((char *)o->torn_shell_title);
        n->torn_shell_title = XtNewString(n->torn_shell_title != NULL ? n->torn_shell_title : " ");
        SetShellTitle(new_w);
    }
    return _XowPrimitiveChainSetValues(old, NULL, new_w, xowCascadeWidgetClass);
}

void LayoutComponents(Widget w)
{
    _XowLabelLayoutString(w);
    _XowButtonLayoutPixmap(w);
    XowCascadePart *c = &XowCas(w);
    int aw = c->arrow_rect.width, ah = c->arrow_rect.height;
    if (aw == 0 || ah == 0)
        return;
    XRectangle r = XowPrim(w).rect;
    XowButtonPart *b = &XowBut(w);
    if (b->button_layout != XowBUTTON_LABEL_ONLY && b->pixmap_rect.width != 0 &&
        b->pixmap_rect.height != 0)
        r = b->pixmap_rect;
    int x, y;
    switch (c->cascade_arrow_location) {
    case XowLOCATION_EAST:       x = r.x - aw; y = r.y + (r.height - ah) / 2; break;
    case XowLOCATION_NORTH:      x = r.x + (r.width - aw) / 2; y = r.y; break;
    case XowLOCATION_NORTH_EAST: x = r.x - aw; y = r.y; break;
    case XowLOCATION_NORTH_WEST: x = r.x + r.width - aw; y = r.y; break;
    case XowLOCATION_SOUTH:      x = r.x + (r.width - aw) / 2; y = r.y + r.height - ah; break;
    case XowLOCATION_SOUTH_EAST: x = r.x - aw; y = r.y + r.height - ah; break;
    case XowLOCATION_WEST:       x = r.x + r.width - aw; y = r.y + (r.height - ah) / 2; break;
    default:                     x = r.x + r.width - aw; y = r.y + r.height - ah; break;
    }
    c->arrow_rect.x = (short)x;
    c->arrow_rect.y = (short)y;
}

void DrawComponents(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    _XowLabelDrawString(w, event, region, clip_rect);
    _XowButtonDrawPixmap(w, event, region, clip_rect);
    _XowButtonDrawBorder(w, event, region, clip_rect);
    XowCascadePart *c = &XowCas(w);
    XowButtonPart *b = &XowBut(w);
    Drawable d = _XowPrimitiveDrawable(w);
    if (!c->draw_cascade_arrow || c->arrow_rect.width == 0 || c->arrow_rect.height == 0 ||
        d == None || d == XowUNSPECIFIED_PIXMAP)
        return;
    int shift = b->armed ? b->arm_offset : 0;
    int x = c->arrow_rect.x + shift, y = c->arrow_rect.y + shift;
    XmPrimitivePart *m = &((XowCascadeWidget)w)->primitive;
    if (b->emulate_motif) {
        GC top = b->armed ? m->bottom_shadow_GC : m->top_shadow_GC;
        GC bottom = b->armed ? m->top_shadow_GC : m->bottom_shadow_GC;
        GC center = XowPrim(w).background_gc != NULL ? XowPrim(w).background_gc : bottom;
        XmeDrawArrow(XtDisplay(w), d, top, bottom, center, x, y, c->arrow_rect.width,
                     c->arrow_rect.height, 2, c->cascade_arrow_direction);
    } else {
        XowDrawArrow(XtDisplay(w), d, _XowLabelGetLabelGC(w), x, y, c->arrow_rect.width,
                     c->arrow_rect.height, c->cascade_arrow_direction);
    }
}

void Arm(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    XowCascadePart *c = &XowCas(w);
    if (!_XowPrimitiveSensitive(w) || c->popped_up)
        return;
    _XowButtonArm(w, event, params, num_params);
    if (!XowAlive(w))
        return;
    _XowInvokeCallbacks(w, c->cascading_callback, XmCR_CASCADING, event, True);
    Widget menu = c->sub_menu_id;
    if (!XowAlive(menu) || ((CompositeWidget)menu)->composite.num_children == 0 || c->torn)
        return;
    RemoveTimer(w);
    SetMenuPost(w, kPostActive);
    if (c->mapping_delay != 0)
        c->delay_timer = XtAppAddTimeOut(XtWidgetToApplicationContext(w),
                                         (unsigned long)c->mapping_delay, DelayTimeout, w);
    else
        Post(w, event);
}

void Activate(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    SetMenuPost(w, kPostIdle);
    _XowButtonActivate(w, event, params, num_params);
}

void Disarm(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    if (!_XowPrimitiveSensitive(w))
        return;
    _XowButtonDisarm(w, event, params, num_params);
    if (XowAlive(w))
        SetMenuPost(w, kPostIdle);
}

}  // namespace
