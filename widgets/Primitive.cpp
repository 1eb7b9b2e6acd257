/* XowPrimitive: drawing pipeline, size model, buffers, cursor and the
 * enter/leave/focus/resize callbacks of every simple library widget.
 *
 * Pipeline of one redraw (DrawEverything):
 *   clear (buffered only) -> draw background (rect widened by the margins)
 *   -> highlight or unhighlight -> draw shadow -> draw components.
 * bufferType: shared draws into the one shared pixmap and copies it out;
 * none draws straight into the window; private keeps its own picture,
 * brought up to date by resize and set values, and only copies on expose.
 */
#include "PrimitiveP.h"

#include <Xm/DrawP.h>
#include <assert.h>

extern "C" {
/* Motif's primitive enter/leave handling (highlight on enter). */
void _XmPrimitiveEnter(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XmPrimitiveLeave(Widget w, XEvent *event, String *params, Cardinal *num_params);
}

namespace {

void ClassInitialize();
void ClassPartInit(WidgetClass wc);
void Initialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attrs);
void Destroy(Widget w);
void Resize(Widget w);
void Redisplay(Widget w, XEvent *event, Region region);
Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList args, Cardinal *num_args);
XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply);
void PreferredGeometry(Widget w, Dimension *width, Dimension *height);
void UpdateRect(Widget w);
void DrawShadow(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
Boolean WidgetDisplayRect(Widget w, XRectangle *rect);

XRectangle backgroundRect;   /* passed to draw background; not reentrant */

#define OFFSET(field) XtOffsetOf(XowPrimitiveRec, xow_primitive.field)
#define SIZE(field) sizeof(((XowPrimitiveRec *)0)->xow_primitive.field)

XtResource resources[] = {
    {(String)XmNenterCallback, (String)XmCCallback, (String)XmRCallback, SIZE(enter_callback),
     OFFSET(enter_callback), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNfocusCallback, (String)XmCCallback, (String)XmRCallback, SIZE(focus_callback),
     OFFSET(focus_callback), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNleaveCallback, (String)XmCCallback, (String)XmRCallback, SIZE(leave_callback),
     OFFSET(leave_callback), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNresizeCallback, (String)XmCCallback, (String)XmRCallback, SIZE(resize_callback),
     OFFSET(resize_callback), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNcursor, (String) "Cursor", (String)XmRCursor, SIZE(cursor), OFFSET(cursor),
     (String)XmRImmediate, (XtPointer)None},
    {(String)XmNcursorOn, (String) "CursorOn", (String)XmRBoolean, SIZE(cursor_on),
     OFFSET(cursor_on), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNshadowType, (String)XmCShadowType, (String)XmRShadowType, SIZE(shadow_type),
     OFFSET(shadow_type), (String)XmRImmediate, (XtPointer)XmSHADOW_OUT},
    {(String)XmNbufferType, (String) "BufferType", (String)XowRBufferType, SIZE(buffer_type),
     OFFSET(buffer_type), (String)XmRImmediate, (XtPointer)XowBUFFER_NONE},
    {(String)XmNpretendSensitive, (String) "PretendSensitive", (String)XmRBoolean,
     SIZE(pretend_sensitive), OFFSET(pretend_sensitive), (String)XmRImmediate, (XtPointer)True},
    {(String)XmNusePreferredHeight, (String) "UsePreferredHeight", (String)XmRBoolean,
     SIZE(use_preferred_height), OFFSET(use_preferred_height), (String)XmRImmediate,
     (XtPointer)True},
    {(String)XmNusePreferredWidth, (String) "UsePreferredWidth", (String)XmRBoolean,
     SIZE(use_preferred_width), OFFSET(use_preferred_width), (String)XmRImmediate,
     (XtPointer)True},
    {(String)XmNmarginBottom, (String)XmCMarginBottom, (String)XmRVerticalDimension,
     SIZE(margin_bottom), OFFSET(margin_bottom), (String)XmRImmediate, (XtPointer)2},
    {(String)XmNmarginLeft, (String)XmCMarginLeft, (String)XmRHorizontalDimension,
     SIZE(margin_left), OFFSET(margin_left), (String)XmRImmediate, (XtPointer)2},
    {(String)XmNmarginRight, (String)XmCMarginRight, (String)XmRHorizontalDimension,
     SIZE(margin_right), OFFSET(margin_right), (String)XmRImmediate, (XtPointer)2},
    {(String)XmNmarginTop, (String)XmCMarginTop, (String)XmRVerticalDimension,
     SIZE(margin_top), OFFSET(margin_top), (String)XmRImmediate, (XtPointer)2},
    {(String)XmNinstancePointer, (String) "InstancePointer", (String)XmRPointer,
     SIZE(instance_pointer), OFFSET(instance_pointer), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNpointerInside, (String) "ReadOnly", (String)XmRBoolean, SIZE(pointer_inside),
     OFFSET(pointer_inside), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNpreferredHeight, (String) "ReadOnly", (String)XmRVerticalDimension,
     SIZE(preferred_height), OFFSET(preferred_height), (String)XmRImmediate, (XtPointer)1},
    {(String)XmNpreferredWidth, (String) "ReadOnly", (String)XmRHorizontalDimension,
     SIZE(preferred_width), OFFSET(preferred_width), (String)XmRImmediate, (XtPointer)1},
    {(String)XmNnumPopupChildren, (String) "ReadOnly", (String)XmRCardinal,
     sizeof(Cardinal), XtOffsetOf(XowPrimitiveRec, core.num_popups), (String)XmRImmediate,
     (XtPointer)0},
    {(String)XmNpopupChildren, (String) "ReadOnly", (String)XmRWidgetList, sizeof(WidgetList),
     XtOffsetOf(XowPrimitiveRec, core.popup_list), (String)XmRImmediate, (XtPointer)NULL},
    {(String)XmNshadowThickness, (String)XmCShadowThickness, (String)XmRHorizontalDimension,
     sizeof(Dimension), XtOffsetOf(XowPrimitiveRec, primitive.shadow_thickness),
     (String)XmRImmediate, (XtPointer)1},
    {(String)XmNwidth, (String)XmCWidth, (String)XmRHorizontalDimension, sizeof(Dimension),
     XtOffsetOf(XowPrimitiveRec, core.width), (String)XmRImmediate, (XtPointer)0},
    {(String)XmNheight, (String)XmCHeight, (String)XmRVerticalDimension, sizeof(Dimension),
     XtOffsetOf(XowPrimitiveRec, core.height), (String)XmRImmediate, (XtPointer)0},
};

XmSyntheticResource synResources[] = {
    {(String)XmNmarginBottom, SIZE(margin_bottom), OFFSET(margin_bottom),
     XmeFromVerticalPixels, XmeToVerticalPixels},
    {(String)XmNmarginTop, SIZE(margin_top), OFFSET(margin_top), XmeFromVerticalPixels,
     XmeToVerticalPixels},
    {(String)XmNmarginLeft, SIZE(margin_left), OFFSET(margin_left), XmeFromHorizontalPixels,
     XmeToHorizontalPixels},
    {(String)XmNmarginRight, SIZE(margin_right), OFFSET(margin_right),
     XmeFromHorizontalPixels, XmeToHorizontalPixels},
};

#undef OFFSET
#undef SIZE

XtActionsRec actions[] = {
    {(String) "Focus", _XowPrimitiveFocus},
    {(String) "Enter", _XowPrimitiveEnter},
    {(String) "Leave", _XowPrimitiveLeave},
};

const char defaultTranslations[] =
    "c<Btn1Down>: Focus()\n"
    ":<Key>osfHelp: Help()\n"
    "<Enter>: Enter()\n"
    "<Leave>: Leave()";

XmPrimitiveClassExtRec primitiveExtension = {
    NULL,                        /* next_extension */
    NULLQUARK,                   /* record_type */
    XmPrimitiveClassExtVersion,  /* version */
    sizeof(XmPrimitiveClassExtRec),
    XmInheritBaselineProc,       /* widget_baseline */
    WidgetDisplayRect,           /* widget_display_rect */
    XmInheritMarginsProc,        /* widget_margins */
};

}  // namespace

extern "C" {

XowPrimitiveClassRec xowPrimitiveClassRec = {
    {
        /* superclass */ (WidgetClass)&xmPrimitiveClassRec,
        /* class_name */ (String) "XowPrimitive",
        /* widget_size */ sizeof(XowPrimitiveRec),
        /* class_initialize */ ClassInitialize,
        /* class_part_initialize */ ClassPartInit,
        /* class_inited */ False,
        /* initialize */ Initialize,
        /* initialize_hook */ NULL,
        /* realize */ Realize,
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
        /* resize */ Resize,
        /* expose */ Redisplay,
        /* set_values */ SetValues,
        /* set_values_hook */ NULL,
        /* set_values_almost */ XtInheritSetValuesAlmost,
        /* get_values_hook */ NULL,
        /* accept_focus */ NULL,
        /* version */ XtVersion,
        /* callback_private */ NULL,
        /* tm_table */ (String)defaultTranslations,
        /* query_geometry */ QueryGeometry,
        /* display_accelerator */ XtInheritDisplayAccelerator,
        /* extension */ NULL,
    },
    {
        /* border_highlight */ XmInheritWidgetProc,
        /* border_unhighlight */ XmInheritWidgetProc,
        /* translations */ XtInheritTranslations,
        /* arm_and_activate */ NULL,
        /* syn_resources */ synResources,
        /* num_syn_resources */ XtNumber(synResources),
        /* extension */ (XtPointer)&primitiveExtension,
    },
    {
        /* bit_gravity */ ForgetGravity,
        /* preferred_geometry */ PreferredGeometry,
        /* update_rect */ UpdateRect,
        /* prepare_components */ NULL,
        /* layout_components */ NULL,
        /* draw_background */ NULL,
        /* draw_shadow */ DrawShadow,
        /* draw_components */ NULL,
        /* extension */ NULL,
    },
};

WidgetClass xowPrimitiveWidgetClass = (WidgetClass)&xowPrimitiveClassRec;

}  // extern "C"

namespace {

inline int Frame(Widget w)
{
    return XowPrimH(w) + XowPrimS(w);
}

void ClassInitialize()
{
    XowRegisterRepresentationTypes();
}

void ClassPartInit(WidgetClass wc)
{
    if (wc == xowPrimitiveWidgetClass)
        return;
    XowPrimitiveClassPart *own = &((XowPrimitiveWidgetClass)wc)->xow_primitive_class;
    XowPrimitiveClassPart *sup =
        &((XowPrimitiveWidgetClass)wc->core_class.superclass)->xow_primitive_class;
    XowResolveSlot(own->bit_gravity, sup->bit_gravity, XowInheritBitGravity);
    XowResolveSlot(own->preferred_geometry, sup->preferred_geometry, XowInheritPreferredGeometry);
    XowResolveSlot(own->update_rect, sup->update_rect, XowInheritWidgetProc);
    XowResolveSlot(own->layout_components, sup->layout_components, XowInheritWidgetProc);
    XowResolveSlot(own->draw_background, sup->draw_background, XowInheritDraw);
    XowResolveSlot(own->draw_shadow, sup->draw_shadow, XowInheritDraw);
    XowResolveSlot(own->draw_components, sup->draw_components, XowInheritDraw);
}

Dimension TakenWidth(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    int minimum = 2 * Frame(w);
    if (!p->use_preferred_width && w->core.width != 0 && w->core.width > minimum)
        return w->core.width;
    return p->preferred_width;
}

Dimension TakenHeight(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    int minimum = 2 * Frame(w);
    if (!p->use_preferred_height && w->core.height != 0 && w->core.height > minimum)
        return w->core.height;
    return p->preferred_height;
}

void ComputePreferred(Widget w)
{
    _XowPrimitivePreferredGeometry(w, &XowPrim(w).preferred_width, &XowPrim(w).preferred_height);
}

void FreeBuffer(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    if (p->buffer_type == XowBUFFER_PRIVATE && XowPixmapGood(p->buffer))
        XFreePixmap(XtDisplay(w), p->buffer);
    p->buffer = XowUNSPECIFIED_PIXMAP;
}

void AllocateBuffer(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    assert(p->buffer_type != XowBUFFER_NONE);
    if (p->buffer_type == XowBUFFER_SHARED) {
        p->buffer = _XowPixmapBufferAllocate(w);
    } else {
        Display *dpy = XtDisplay(w);
        p->buffer = XCreatePixmap(dpy, DefaultRootWindow(dpy), w->core.width ? w->core.width : 1,
                                  w->core.height ? w->core.height : 1, w->core.depth);
    }
}

/* The buffer step after a new size or layout. */
void BufferStep(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    if (p->buffer_type == XowBUFFER_NONE)
        return;
    FreeBuffer(w);
    AllocateBuffer(w);
    if (p->buffer_type == XowBUFFER_PRIVATE)
        _XowPrimitiveDrawEverything(w, NULL, NULL);
}

void RunPrepareChain(Widget w)
{
    _XowPrimitivePrepareComponents(w, XowPrim(w).prepare_flags);
}

void PostInitialize(Widget, Widget new_w)
{
    XowPrimitivePart *p = &XowPrim(new_w);
    p->prepare_flags = 0xFFFFFFFFu;
    RunPrepareChain(new_w);
    ComputePreferred(new_w);
    new_w->core.width = TakenWidth(new_w);
    new_w->core.height = TakenHeight(new_w);
    _XowPrimitiveUpdateRect(new_w);
    _XowPrimitiveLayoutComponents(new_w);
    BufferStep(new_w);
    p->prepare_flags = 0;
}

Boolean PostSetValues(Widget, Widget, Widget new_w)
{
    XowPrimitivePart *p = &XowPrim(new_w);
    if (p->prepare_flags != 0)
        RunPrepareChain(new_w);
    if (p->config_flags & XowCONFIG_GEOMETRY) {
        ComputePreferred(new_w);
        new_w->core.width = TakenWidth(new_w);
        new_w->core.height = TakenHeight(new_w);
    }
    _XowPrimitiveUpdateRect(new_w);
    if (p->config_flags & XowCONFIG_LAYOUT) {
        _XowPrimitiveLayoutComponents(new_w);
        BufferStep(new_w);
    }
    if (p->buffer_type != XowBUFFER_NONE) {
        if (!(p->config_flags & (XowCONFIG_LAYOUT | XowCONFIG_REDRAW)))
            return False;
        _XowPrimitiveDrawEverything(new_w, NULL, NULL);
        XowExpose(new_w, NULL, NULL);
        return False;
    }
    return (p->config_flags & XowCONFIG_REDRAW) ? True : False;
}

void Initialize(Widget, Widget new_w, ArgList, Cardinal *)
{
    XowPrimitivePart *p = &XowPrim(new_w);
    XowRepTypeCheck(new_w, (String)XmRShadowType, &p->shadow_type, XmSHADOW_OUT);
    XowRepTypeCheck(new_w, (String)XowRBufferType, &p->buffer_type, XowBUFFER_NONE);
    p->buffer = XowUNSPECIFIED_PIXMAP;
    p->background_gc = NULL;
    p->config_flags = 0;
    p->prepare_flags = 0;
    p->pointer_inside = False;
    if (p->buffer_type != XowBUFFER_NONE)
        _XowPrimitiveAllocateBackgroundGC(new_w);
    _XowPrimitiveChainInitialize(NULL, new_w, xowPrimitiveWidgetClass);
}

void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attrs)
{
    if (XtClass(w) == xowPrimitiveWidgetClass) {
        XowWARN(w, "XowPrimitive is an abstract class and cannot be instanciated.");
        return;
    }
    (*xmPrimitiveClassRec.core_class.realize)(w, mask, attrs);
    XSetWindowAttributes gravity;
    gravity.bit_gravity = XowPrimClass(w).bit_gravity;
    XChangeWindowAttributes(XtDisplay(w), XtWindow(w), CWBitGravity, &gravity);
    XowPrimitivePart *p = &XowPrim(w);
    if (p->cursor_on && p->cursor != None)
        XowCursorDefine(w, p->cursor);
}

void Destroy(Widget w)
{
    FreeBuffer(w);
    _XowPrimitiveReleaseBackgroundGC(w);
}

void Resize(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    ComputePreferred(w);
    if (p->use_preferred_width)
        w->core.width = p->preferred_width;
    if (p->use_preferred_height)
        w->core.height = p->preferred_height;
    _XowPrimitiveUpdateRect(w);
    _XowPrimitiveLayoutComponents(w);
    BufferStep(w);
    _XowInvokeCallbacks(w, p->resize_callback, XmCR_RESIZE, NULL, True);
}

void Redisplay(Widget w, XEvent *event, Region region)
{
    if (XtWindow(w) == None)
        return;
    switch (XowPrim(w).buffer_type) {
    case XowBUFFER_SHARED:
        _XowPrimitiveDrawEverything(w, event, region);
        _XowPrimitiveDrawBuffer(w, event, region);
        break;
    case XowBUFFER_NONE:
        _XowPrimitiveDrawEverything(w, event, region);
        break;
    default:
        _XowPrimitiveDrawBuffer(w, event, region);
        break;
    }
}

void PutBackReadOnly(Widget w, bool changed, const char *message)
{
    if (changed)
        XowWARN(w, message);
}

Boolean SetValues(Widget old, Widget, Widget new_w, ArgList, Cardinal *)
{
    XowPrimitivePart *o = &XowPrim(old);
    XowPrimitivePart *n = &XowPrim(new_w);
    n->config_flags = 0;
    n->prepare_flags = 0;

    if (n->buffer_type != o->buffer_type) {
        n->buffer_type = o->buffer_type;
        XowWARN(new_w, "Cannot change XmNbufferType after initialization.");
    }
    if (n->preferred_height != o->preferred_height) {
        n->preferred_height = o->preferred_height;
        PutBackReadOnly(new_w, true, "XmNpreferredHeight is a read-only resource.");
    }
    if (n->preferred_width != o->preferred_width) {
        n->preferred_width = o->preferred_width;
        PutBackReadOnly(new_w, true, "XmNpreferredWidth is a read-only resource.");
    }
    if (n->pointer_inside != o->pointer_inside) {
        n->pointer_inside = o->pointer_inside;
        PutBackReadOnly(new_w, true, "XmNpointerInside is a read-only resource.");
    }
    if (new_w->core.num_popups != old->core.num_popups) {
        new_w->core.num_popups = old->core.num_popups;
        PutBackReadOnly(new_w, true, "XmNnumPopupChildren is a read-only resource.");
    }
    if (new_w->core.popup_list != old->core.popup_list) {
        new_w->core.popup_list = old->core.popup_list;
        PutBackReadOnly(new_w, true, "XmNpopupChildren is a read-only resource.");
    }

    if ((n->use_preferred_width && !o->use_preferred_width) ||
        (n->use_preferred_height && !o->use_preferred_height))
        n->config_flags |= 7;

    if (new_w->core.height != old->core.height) {
        if (n->use_preferred_height)
            new_w->core.height = old->core.height;
        else
            n->config_flags |= 6;
    }
    if (new_w->core.width != old->core.width) {
        if (n->use_preferred_width)
            new_w->core.width = old->core.width;
        else
            n->config_flags |= 6;
    }

    XowCursorFollow(new_w, o->cursor, o->cursor_on, n->cursor, n->cursor_on);

    XmPrimitivePart *om = &((XowPrimitiveWidget)old)->primitive;
    XmPrimitivePart *nm = &((XowPrimitiveWidget)new_w)->primitive;
    if (nm->highlight_thickness != om->highlight_thickness ||
        n->margin_left != o->margin_left || n->margin_right != o->margin_right ||
        n->margin_top != o->margin_top || n->margin_bottom != o->margin_bottom ||
        nm->shadow_thickness != om->shadow_thickness || nm->unit_type != om->unit_type)
        n->config_flags |= 7;

    if (n->shadow_type != o->shadow_type) {
        XowRepTypeCheck(new_w, (String)XmRShadowType, &n->shadow_type, XmSHADOW_OUT);
        n->config_flags |= 4;
    }

    if (new_w->core.sensitive != old->core.sensitive)
        n->config_flags |= 4;
    if (_XowPrimitiveSensitive(new_w) != _XowPrimitiveSensitive(old))
        n->config_flags |= 4;

    if (n->buffer_type != XowBUFFER_NONE &&
        (new_w->core.background_pixel != old->core.background_pixel ||
         new_w->core.background_pixmap != old->core.background_pixmap)) {
        _XowPrimitiveReleaseBackgroundGC(new_w);
        _XowPrimitiveAllocateBackgroundGC(new_w);
    }

    return _XowPrimitiveChainSetValues(old, NULL, new_w, xowPrimitiveWidgetClass);
}

XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply)
{
    reply->request_mode = CWWidth | CWHeight;
    reply->width = TakenWidth(w);
    reply->height = TakenHeight(w);
    if ((request->request_mode & (CWWidth | CWHeight)) == (CWWidth | CWHeight) &&
        request->width == reply->width && request->height == reply->height)
        return XtGeometryYes;
    if (reply->width != w->core.width || reply->height != w->core.height)
        return XtGeometryAlmost;
    return XtGeometryNo;
}

void PreferredGeometry(Widget w, Dimension *width, Dimension *height)
{
    XowPrimitivePart *p = &XowPrim(w);
    int f = Frame(w);
    *width = (Dimension)((f + p->margin_left) + (f + p->margin_right));
    *height = (Dimension)((f + p->margin_top) + (f + p->margin_bottom));
}

void UpdateRect(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    int f = Frame(w);
    int x = f + p->margin_left, y = f + p->margin_top;
    XowRectSet(&p->rect, x, y, (int)w->core.width - x - (f + p->margin_right),
               (int)w->core.height - y - (f + p->margin_bottom));
}

void DrawShadow(Widget w, XEvent *, Region, XRectangle *)
{
    XmPrimitivePart *m = &((XowPrimitiveWidget)w)->primitive;
    int h = m->highlight_thickness;
    int width = (int)w->core.width - 2 * h, height = (int)w->core.height - 2 * h;
    if (m->shadow_thickness == 0 || width <= 0 || height <= 0)
        return;
    XmeDrawShadows(XtDisplay(w), _XowPrimitiveDrawable(w), m->top_shadow_GC, m->bottom_shadow_GC,
                   h, h, width, height, m->shadow_thickness, XowPrim(w).shadow_type);
}

Boolean WidgetDisplayRect(Widget w, XRectangle *rect)
{
    *rect = XowPrim(w).rect;
    return rect->width > 0 && rect->height > 0;
}

}  // namespace

extern "C" {

Boolean _XowPrimitiveSensitive(Widget w)
{
    return XowPrim(w).pretend_sensitive && XtIsSensitive(w);
}

void _XowPrimitivePreferredGeometry(Widget w, Dimension *width, Dimension *height)
{
    *width = *height = 0;
    if (XowPrimClass(w).preferred_geometry != NULL)
        (*XowPrimClass(w).preferred_geometry)(w, width, height);
    if (*width == 0)
        *width = 2;
    if (*height == 0)
        *height = 2;
}

/* Forward chained: every library level's prepare procedure, superclass first. */
void _XowPrimitivePrepareComponents(Widget w, uint32_t flags)
{
    XowPrepareProc chain[16];
    int count = 0;
    for (WidgetClass wc = XtClass(w); wc != NULL && wc != xmPrimitiveWidgetClass;
         wc = wc->core_class.superclass) {
        XowPrepareProc proc = ((XowPrimitiveWidgetClass)wc)->xow_primitive_class.prepare_components;
        if (proc != NULL && count < 16)
            chain[count++] = proc;
    }
    while (count > 0)
        (*chain[--count])(w, flags);
}

void _XowPrimitiveUpdateRect(Widget w)
{
    if (XowPrimClass(w).update_rect != NULL)
        (*XowPrimClass(w).update_rect)(w);
}

void _XowPrimitiveLayoutComponents(Widget w)
{
    if (XowPrimClass(w).layout_components != NULL)
        (*XowPrimClass(w).layout_components)(w);
}

void _XowPrimitiveDrawBackground(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    if (XowPrimClass(w).draw_background != NULL)
        (*XowPrimClass(w).draw_background)(w, event, region, clip_rect);
}

void _XowPrimitiveDrawShadow(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    if (XowPrimClass(w).draw_shadow != NULL)
        (*XowPrimClass(w).draw_shadow)(w, event, region, clip_rect);
}

void _XowPrimitiveDrawComponents(Widget w, XEvent *event, Region region, XRectangle *clip_rect)
{
    if (XowPrimClass(w).draw_components != NULL)
        (*XowPrimClass(w).draw_components)(w, event, region, clip_rect);
}

void _XowPrimitiveBorderHighlight(Widget w)
{
    XtWidgetProc proc = ((XowPrimitiveWidgetClass)XtClass(w))->primitive_class.border_highlight;
    if (proc != NULL)
        (*proc)(w);
}

void _XowPrimitiveBorderUnhighlight(Widget w)
{
    XtWidgetProc proc = ((XowPrimitiveWidgetClass)XtClass(w))->primitive_class.border_unhighlight;
    if (proc != NULL)
        (*proc)(w);
}

Drawable _XowPrimitiveDrawable(Widget w)
{
    switch (XowPrim(w).buffer_type) {
    case XowBUFFER_SHARED:
        return _XowPixmapBufferAccess();
    case XowBUFFER_PRIVATE:
        return XowPrim(w).buffer;
    default:
        return XtWindow(w);
    }
}

void _XowPrimitiveDrawEverything(Widget w, XEvent *event, Region region)
{
    XowPrimitivePart *p = &XowPrim(w);
    Drawable drawable = _XowPrimitiveDrawable(w);
    if (drawable == None || drawable == XowUNSPECIFIED_PIXMAP)
        return;
    if (p->buffer_type != XowBUFFER_NONE)
        _XowPrimitiveClearBackground(w);
    XowRectSet(&backgroundRect, p->rect.x - p->margin_left, p->rect.y - p->margin_top,
               p->rect.width + p->margin_left + p->margin_right,
               p->rect.height + p->margin_top + p->margin_bottom);
    _XowPrimitiveDrawBackground(w, event, region, &backgroundRect);
    XmPrimitivePart *m = &((XowPrimitiveWidget)w)->primitive;
    if (XtWindow(w) != None) {
        if (m->highlighted && m->highlight_thickness > 0)
            _XowPrimitiveBorderHighlight(w);
        else
            _XowPrimitiveBorderUnhighlight(w);
    }
    _XowPrimitiveDrawShadow(w, event, region, &p->rect);
    _XowPrimitiveDrawComponents(w, event, region, &p->rect);
}

void _XowPrimitiveClearBackground(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    if (p->buffer_type != XowBUFFER_NONE) {
        Drawable drawable = _XowPrimitiveDrawable(w);
        if (p->background_gc != NULL && XowPixmapGood(drawable))
            XFillRectangle(XtDisplay(w), drawable, p->background_gc, 0, 0, w->core.width,
                           w->core.height);
        return;
    }
    if (XtWindow(w) == None)
        return;
    int h = XowPrimH(w);
    int width = (int)w->core.width - 2 * h, height = (int)w->core.height - 2 * h;
    if (width > 0 && height > 0)
        XClearArea(XtDisplay(w), XtWindow(w), h, h, width, height, False);
}

void _XowPrimitiveDrawBuffer(Widget w, XEvent *, Region)
{
    XowPrimitivePart *p = &XowPrim(w);
    Drawable drawable = _XowPrimitiveDrawable(w);
    if (XtWindow(w) == None || !XowPixmapGood(drawable) || p->background_gc == NULL)
        return;
    int h = XowPrimH(w);
    int width = (int)w->core.width - 2 * h, height = (int)w->core.height - 2 * h;
    if (width > 0 && height > 0)
        XCopyArea(XtDisplay(w), drawable, XtWindow(w), p->background_gc, h, h, width, height, h, h);
}

void _XowPrimitiveAllocateBackgroundGC(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    if (p->background_gc != NULL)
        return;
    if (XowPixmapGood(w->core.background_pixmap))
        p->background_gc = XowAllocateTileGc(w, w->core.background_pixmap);
    else
        p->background_gc = XowAllocateColorGc(w, w->core.background_pixel,
                                              w->core.background_pixel, True);
}

void _XowPrimitiveReleaseBackgroundGC(Widget w)
{
    XowPrimitivePart *p = &XowPrim(w);
    if (p->background_gc != NULL) {
        XtReleaseGC(w, p->background_gc);
        p->background_gc = NULL;
    }
}

void _XowPrimitiveChainInitialize(Widget request, Widget new_w, WidgetClass wc)
{
    assert(new_w != NULL);
    if (XtClass(new_w) == wc)
        PostInitialize(request, new_w);
}

Boolean _XowPrimitiveChainSetValues(Widget old, Widget request, Widget new_w, WidgetClass wc)
{
    assert(new_w != NULL);
    if (XtClass(new_w) != wc)
        return False;
    return PostSetValues(old, request, new_w);
}

void _XowPrimitiveEnter(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    XowPrimitivePart *p = &XowPrim(w);
    p->pointer_inside = True;
    if (!_XowPrimitiveSensitive(w))
        return;
    _XmPrimitiveEnter(w, event, params, num_params);
    if (p->cursor_on && p->cursor != None)
        XowCursorDefine(w, p->cursor);
    _XowInvokeCallbacks(w, p->enter_callback, XowCR_ENTER, event, False);
}

void _XowPrimitiveLeave(Widget w, XEvent *event, String *params, Cardinal *num_params)
{
    XowPrimitivePart *p = &XowPrim(w);
    if (!p->pointer_inside)
        return;
    p->pointer_inside = False;
    if (!_XowPrimitiveSensitive(w))
        return;
    _XmPrimitiveLeave(w, event, params, num_params);
    if (p->cursor_on && p->cursor != None)
        XowCursorUndefine(w);
    _XowInvokeCallbacks(w, p->leave_callback, XowCR_LEAVE, event, False);
}

void _XowPrimitiveFocus(Widget w, XEvent *event, String *, Cardinal *)
{
    if (!_XowPrimitiveSensitive(w))
        return;
    XmProcessTraversal(w, XmTRAVERSE_CURRENT);
    _XowInvokeCallbacks(w, XowPrim(w).focus_callback, XmCR_FOCUS, event, False);
}

}  // extern "C"
