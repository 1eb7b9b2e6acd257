/* XowManager: preferred size, private components, the layout cycle, the
 * geometry policy that keeps the manager at its preferred size, the busy
 * cursor and the apply-then-layout helper. */
#include "ManagerP.h"

#include <Xm/DrawP.h>
#include <assert.h>

#include "PrimitiveP.h"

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
XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request,
                                 XtWidgetGeometry *reply);
void ChangeManaged(Widget w);
void InsertChild(Widget child);
void DeleteChild(Widget child);
void ConstraintInitialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
Boolean ConstraintSetValues(Widget old, Widget request, Widget new_w, ArgList args,
                            Cardinal *num_args);
void PreferredGeometry(Widget w, Dimension *width, Dimension *height);
void UpdateRect(Widget w);
void DrawShadow(Widget w, XEvent *event, Region region, XRectangle *rect);

#define OFFSET(field) XtOffsetOf(XowManagerRec, xow_manager.field)
#define SIZE(field) sizeof(((XowManagerRec *)0)->xow_manager.field)
#define READONLY(name, type, field, def) \
    {(String)name, (String) "ReadOnly", (String)type, SIZE(field), OFFSET(field), \
     (String)XmRImmediate, (XtPointer)(def)}

XtResource resources[] = {
    {(String)XmNlayoutCallback, (String)XtCCallback, (String)XmRCallback, SIZE(layout_callback),
     OFFSET(layout_callback), (String)XmRImmediate, NULL},
    {(String)XmNresizeCallback, (String)XtCCallback, (String)XmRCallback, SIZE(resize_callback),
     OFFSET(resize_callback), (String)XmRImmediate, NULL},
    {(String)XmNchangeManagedCallback, (String)XtCCallback, (String)XmRCallback,
     SIZE(change_managed_callback), OFFSET(change_managed_callback), (String)XmRImmediate, NULL},
    {(String)XmNbusy, (String) "Busy", (String)XmRBoolean, SIZE(busy), OFFSET(busy),
     (String)XmRImmediate, (XtPointer)False},
    {(String)XmNbusyCursor, (String) "BusyCursor", (String)XmRCursor, SIZE(busy_cursor),
     OFFSET(busy_cursor), (String)XmRString, (XtPointer) "watch"},
    {(String)XmNbusyCursorOn, (String) "BusyCursorOn", (String)XmRBoolean, SIZE(busy_cursor_on),
     OFFSET(busy_cursor_on), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNignoreConfigure, (String) "IgnoreConfigure", (String)XmRBoolean,
     SIZE(ignore_configure), OFFSET(ignore_configure), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNshadowType, (String)XmCShadowType, (String)XmRShadowType, SIZE(shadow_type),
     OFFSET(shadow_type), (String)XmRImmediate, (XtPointer)XmSHADOW_OUT},
    {(String)XmNusePreferredHeight, (String) "UsePreferredHeight", (String)XmRBoolean,
     SIZE(use_preferred_height), OFFSET(use_preferred_height), (String)XmRImmediate,
     (XtPointer)True},
    {(String)XmNusePreferredWidth, (String) "UsePreferredWidth", (String)XmRBoolean,
     SIZE(use_preferred_width), OFFSET(use_preferred_width), (String)XmRImmediate,
     (XtPointer)True},
    {(String)XmNforceHeight, (String) "ForceHeight", (String)XmRBoolean, SIZE(force_height),
     OFFSET(force_height), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNforceWidth, (String) "ForceWidth", (String)XmRBoolean, SIZE(force_width),
     OFFSET(force_width), (String)XmRImmediate, (XtPointer)False},
    {(String)XmNmarginBottom, (String)XmCMarginBottom, (String)XmRVerticalDimension,
     SIZE(margin_bottom), OFFSET(margin_bottom), (String)XmRImmediate, (XtPointer)2},
    {(String)XmNmarginLeft, (String)XmCMarginLeft, (String)XmRHorizontalDimension,
     SIZE(margin_left), OFFSET(margin_left), (String)XmRImmediate, (XtPointer)2},
    {(String)XmNmarginRight, (String)XmCMarginRight, (String)XmRHorizontalDimension,
     SIZE(margin_right), OFFSET(margin_right), (String)XmRImmediate, (XtPointer)2},
    {(String)XmNmarginTop, (String)XmCMarginTop, (String)XmRVerticalDimension,
     SIZE(margin_top), OFFSET(margin_top), (String)XmRImmediate, (XtPointer)2},
    {(String)XtNminWidth, (String)XtCMinWidth, (String)XmRHorizontalDimension, SIZE(min_width),
     OFFSET(min_width), (String)XmRImmediate, (XtPointer)2},
    {(String)XtNminHeight, (String)XtCMinHeight, (String)XmRVerticalDimension, SIZE(min_height),
     OFFSET(min_height), (String)XmRImmediate, (XtPointer)2},
    {(String)XmNinstancePointer, (String) "InstancePointer", (String)XmRPointer,
     SIZE(instance_pointer), OFFSET(instance_pointer), (String)XmRImmediate, NULL},
    READONLY(XmNpreferredHeight, XmRVerticalDimension, preferred_height, 1),
    READONLY(XmNpreferredWidth, XmRHorizontalDimension, preferred_width, 1),
    READONLY(XmNmaxChildHeight, XmRVerticalDimension, max_child_height, 0),
    READONLY(XmNmaxChildWidth, XmRVerticalDimension, max_child_width, 0),
    {(String)XmNnumPopupChildren, (String) "ReadOnly", (String)XmRCardinal, sizeof(Cardinal),
     XtOffsetOf(XowManagerRec, core.num_popups), (String)XmRImmediate, (XtPointer)0},
    {(String)XmNpopupChildren, (String) "ReadOnly", (String)XmRWidgetList, sizeof(WidgetList),
     XtOffsetOf(XowManagerRec, core.popup_list), (String)XmRImmediate, NULL},
    {(String)XmNshadowThickness, (String)XmCShadowThickness, (String)XmRHorizontalDimension,
     sizeof(Dimension), XtOffsetOf(XowManagerRec, manager.shadow_thickness),
     (String)XmRImmediate, (XtPointer)0},
    {(String)XtNwidth, (String)XtCWidth, (String)XmRHorizontalDimension, sizeof(Dimension),
     XtOffsetOf(XowManagerRec, core.width), (String)XmRImmediate, (XtPointer)0},
    {(String)XtNheight, (String)XtCHeight, (String)XmRVerticalDimension, sizeof(Dimension),
     XtOffsetOf(XowManagerRec, core.height), (String)XmRImmediate, (XtPointer)0},
};

XmSyntheticResource synResources[] = {
    {(String)XmNmarginLeft, SIZE(margin_left), OFFSET(margin_left), XmeFromHorizontalPixels,
     XmeToHorizontalPixels},
    {(String)XmNmarginRight, SIZE(margin_right), OFFSET(margin_right), XmeFromHorizontalPixels,
     XmeToHorizontalPixels},
    {(String)XmNmarginTop, SIZE(margin_top), OFFSET(margin_top), XmeFromVerticalPixels,
     XmeToVerticalPixels},
    {(String)XmNmarginBottom, SIZE(margin_bottom), OFFSET(margin_bottom), XmeFromVerticalPixels,
     XmeToVerticalPixels},
    {(String)XtNminWidth, SIZE(min_width), OFFSET(min_width), XmeFromHorizontalPixels,
     XmeToHorizontalPixels},
    {(String)XtNminHeight, SIZE(min_height), OFFSET(min_height), XmeFromVerticalPixels,
     XmeToVerticalPixels},
};

#undef READONLY
#undef OFFSET
#undef SIZE

XtResource constraintResources[] = {
    {(String)XmNpositionIndex, (String)XmCPositionIndex, (String)XmRInt, sizeof(int),
     XtOffsetOf(XowManagerConstraintRec, xow_manager.position_index), (String)XmRImmediate,
     (XtPointer)-1},
    {(String)XmNprivateComponent, (String) "PrivateComponent", (String)XmRBoolean,
     sizeof(Boolean), XtOffsetOf(XowManagerConstraintRec, xow_manager.private_component),
     (String)XmRImmediate, (XtPointer)False},
};

CompositeClassExtensionRec compositeExtension = {
    NULL, NULLQUARK, XtCompositeExtensionVersion, sizeof(CompositeClassExtensionRec),
    True /* accepts_objects: gadgets */, False,
};

}  // namespace

extern "C" {

XowManagerClassRec xowManagerClassRec = {
    {
        /* superclass */ (WidgetClass)&xmManagerClassRec,
        /* class_name */ (String) "XowManager",
        /* widget_size */ sizeof(XowManagerRec),
        /* class_initialize */ ClassInitialize,
        /* class_part_initialize */ ClassPartInit,
        /* class_inited */ False,
        /* initialize */ Initialize,
        /* initialize_hook */ NULL,
        /* realize */ Realize,
        /* actions */ NULL,
        /* num_actions */ 0,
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
        /* tm_table */ XtInheritTranslations,
        /* query_geometry */ QueryGeometry,
        /* display_accelerator */ XtInheritDisplayAccelerator,
        /* extension */ NULL,
    },
    {
        /* geometry_manager */ GeometryManager,
        /* change_managed */ ChangeManaged,
        /* insert_child */ InsertChild,
        /* delete_child */ DeleteChild,
        /* extension */ (XtPointer)&compositeExtension,
    },
    {
        /* resources */ constraintResources,
        /* num_resources */ XtNumber(constraintResources),
        /* constraint_size */ sizeof(XowManagerConstraintRec),
        /* initialize */ ConstraintInitialize,
        /* destroy */ NULL,
        /* set_values */ ConstraintSetValues,
        /* extension */ NULL,
    },
    {
        /* translations */ XtInheritTranslations,
        /* syn_resources */ synResources,
        /* num_syn_resources */ XtNumber(synResources),
        /* syn_constraint_resources */ NULL,
        /* num_syn_constraint_resources */ 0,
        /* parent_process */ XmInheritParentProcess,
        /* extension */ NULL,
    },
    {
        /* bit_gravity */ ForgetGravity,
        /* preferred_geometry */ PreferredGeometry,
        /* update_rect */ UpdateRect,
        /* accept_child */ NULL,
        /* insert_child */ NULL,
        /* delete_child */ NULL,
        /* prepare_components */ NULL,
        /* layout_components */ NULL,
        /* layout_children */ NULL,
        /* draw_background */ NULL,
        /* draw_shadow */ DrawShadow,
        /* draw_components */ NULL,
        /* extension */ NULL,
    },
};

WidgetClass xowManagerWidgetClass = (WidgetClass)&xowManagerClassRec;

}  // extern "C"

namespace {

inline int ShadowOf(Widget w)
{
    return XowMgrS(w);
}

void ClassInitialize()
{
    XowRegisterRepresentationTypes();
}

void ClassPartInit(WidgetClass wc)
{
    if (wc == xowManagerWidgetClass)
        return;
    XowManagerClassPart *own = &((XowManagerWidgetClass)wc)->xow_manager_class;
    XowManagerClassPart *sup =
        &((XowManagerWidgetClass)wc->core_class.superclass)->xow_manager_class;
    XowResolveSlot(own->bit_gravity, sup->bit_gravity, XowInheritBitGravity);
    XowResolveSlot(own->preferred_geometry, sup->preferred_geometry, XowInheritPreferredGeometry);
    XowResolveSlot(own->update_rect, sup->update_rect, XowInheritWidgetProc);
    XowResolveSlot(own->accept_child, sup->accept_child, XowInheritChildProc);
    XowResolveSlot(own->insert_child, sup->insert_child, XowInheritChildProc);
    XowResolveSlot(own->delete_child, sup->delete_child, XowInheritChildProc);
    XowResolveSlot(own->layout_components, sup->layout_components, XowInheritWidgetProc);
    XowResolveSlot(own->layout_children, sup->layout_children, XowInheritWidgetProc);
    XowResolveSlot(own->draw_background, sup->draw_background, XowInheritDraw);
    XowResolveSlot(own->draw_shadow, sup->draw_shadow, XowInheritDraw);
    XowResolveSlot(own->draw_components, sup->draw_components, XowInheritDraw);
}

void ComputePreferred(Widget w)
{
    _XowManagerPreferredGeometry(w, &XowMgr(w).preferred_width, &XowMgr(w).preferred_height);
}

void UpdateChildrenInfo(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    _XowManagerChildrenInfo(w, &m->max_child_width, &m->max_child_height,
                            &m->total_children_width, &m->total_children_height,
                            &m->managed_count, &m->component_count);
}

void RunPrepareChain(Widget w)
{
    _XowManagerPrepareComponents(w);
}

void LayoutAll(Widget w)
{
    _XowManagerUpdateRect(w);
    _XowManagerLayoutComponents(w);
    _XowManagerLayoutChildren(w);
}

void AssertManager(Widget w)
{
    assert(w != NULL && !w->core.being_destroyed && _XowIsManager(w));
    (void)w;
}

void PostInitialize(Widget, Widget new_w)
{
    AssertManager(new_w);
    XowManagerPart *m = &XowMgr(new_w);
    m->prepare_flags = 0xFFFFFFFFu;
    RunPrepareChain(new_w);
    ComputePreferred(new_w);
    if (m->use_preferred_width || new_w->core.width == 0)
        new_w->core.width = m->preferred_width;
    if (m->use_preferred_height || new_w->core.height == 0)
        new_w->core.height = m->preferred_height;
    LayoutAll(new_w);
    m->initializing = False;
    m->prepare_flags = 0;
}

/* Acts on the flags a set-values pass left: prepare, children's sizes,
 * preferred size, rectangle, clearing, layout. */
void RunConfigCycle(Widget w, Boolean children)
{
    XowManagerPart *m = &XowMgr(w);
    if (m->prepare_flags != 0)
        RunPrepareChain(w);
    if (children && (m->config_flags & XowCONFIG_CHILDREN))
        UpdateChildrenInfo(w);
    if (m->config_flags & XowCONFIG_GEOMETRY) {
        ComputePreferred(w);
        if (m->use_preferred_width)
            w->core.width = m->preferred_width;
        if (m->use_preferred_height)
            w->core.height = m->preferred_height;
    }
    _XowManagerUpdateRect(w);
    if ((m->config_flags & XowCONFIG_CLEAR) && XtWindow(w) != None)
        XClearWindow(XtDisplay(w), XtWindow(w));
    if (m->config_flags & XowCONFIG_LAYOUT) {
        _XowManagerLayoutComponents(w);
        _XowManagerLayoutChildren(w);
    }
}

/* The cycle after a set-values pass; answers whether to redraw. */
Boolean PostSetValues(Widget w)
{
    AssertManager(w);
    RunConfigCycle(w, True);
    return (XowMgr(w).config_flags & XowCONFIG_REDRAW) ? True : False;
}

void Initialize(Widget, Widget new_w, ArgList, Cardinal *)
{
    XowManagerPart *m = &XowMgr(new_w);
    m->max_child_width = m->max_child_height = 0;
    m->total_children_width = m->total_children_height = 0;
    m->managed_count = m->component_count = 0;
    m->config_flags = m->prepare_flags = 0;
    m->initializing = True;
    XowRectSet(&m->rect, 0, 0, 0, 0);
    XowRepTypeCheck(new_w, (String)XmRShadowType, &m->shadow_type, XmSHADOW_OUT);
    _XowManagerChainInitialize(NULL, new_w, xowManagerWidgetClass);
}

void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attrs)
{
    if (XtClass(w) == xowManagerWidgetClass) {
        XowWARN(w, "XowManager is an abstract class and cannot be instanciated.");
        return;
    }
    (*xmManagerClassRec.core_class.realize)(w, mask, attrs);
    XSetWindowAttributes gravity;
    gravity.bit_gravity = XowMgrClass(w).bit_gravity;
    XChangeWindowAttributes(XtDisplay(w), XtWindow(w), CWBitGravity, &gravity);
    XowManagerPart *m = &XowMgr(w);
    if ((m->busy || m->busy_cursor_on) && m->busy_cursor != None)
        XowCursorDefine(w, m->busy_cursor);
}

void Destroy(Widget)
{
}

void Resize(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    ComputePreferred(w);
    if (m->use_preferred_width)
        w->core.width = m->preferred_width;
    if (m->use_preferred_height)
        w->core.height = m->preferred_height;
    LayoutAll(w);
    _XowInvokeCallbacks(w, m->resize_callback, XmCR_RESIZE, NULL, False);
}

void Redisplay(Widget w, XEvent *event, Region region)
{
    if (XtWindow(w) == None)
        return;
    XRectangle *rect = &XowMgr(w).rect;
    _XowManagerDrawBackground(w, event, region, rect);
    _XowManagerDrawShadow(w, event, region, rect);
    _XowManagerDrawComponents(w, event, region, rect);
    XmeRedisplayGadgets(w, event, region);
}

Boolean EffectivelySensitive(Widget child)
{
    return XtIsRectObj(child) && child->core.sensitive && child->core.ancestor_sensitive;
}

Boolean SetValues(Widget old, Widget, Widget new_w, ArgList, Cardinal *)
{
    XowManagerPart *o = &XowMgr(old);
    XowManagerPart *n = &XowMgr(new_w);
    n->config_flags = 0;
    n->prepare_flags = 0;

    struct {
        Dimension  *now;
        Dimension   was;
        const char *warning;
    } readOnly[] = {
        {&n->preferred_height, o->preferred_height, "XmNpreferredHeight is a read-only resource."},
        {&n->preferred_width, o->preferred_width, "XmNpreferredWidth is a read-only resource."},
        {&n->max_child_width, o->max_child_width, "XmNmaxChildWidth is a read-only resource."},
        {&n->max_child_height, o->max_child_height, "XmNmaxChildHeight is a read-only resource."},
    };
    for (auto &r : readOnly)
        if (*r.now != r.was) {
            *r.now = r.was;
            XowWARN(new_w, r.warning);
        }
    if (new_w->core.num_popups != old->core.num_popups) {
        new_w->core.num_popups = old->core.num_popups;
        XowWARN(new_w, "XmNnumPopupChildren is a read-only resource.");
    }
    if (new_w->core.popup_list != old->core.popup_list) {
        new_w->core.popup_list = old->core.popup_list;
        XowWARN(new_w, "XmNpopupChildren is a read-only resource.");
    }

    if (new_w->core.height != old->core.height) {
        if (n->use_preferred_height)
            new_w->core.height = old->core.height;
        else
            n->config_flags |= 7;
    }
    if (new_w->core.width != old->core.width) {
        if (n->use_preferred_width)
            new_w->core.width = old->core.width;
        else
            n->config_flags |= 7;
    }

    if (new_w->core.sensitive != old->core.sensitive) {
        CompositeWidget cw = (CompositeWidget)new_w;
        for (Cardinal i = 0; i < cw->composite.num_children; i++) {
            Widget child = cw->composite.children[i];
            if (child == NULL || child->core.being_destroyed)
                continue;
            if (EffectivelySensitive(child) != new_w->core.sensitive)
                XtSetSensitive(child, new_w->core.sensitive);
        }
    }

    if (n->busy != o->busy) {
        if (n->busy && n->busy_cursor != None)
            XowCursorDefine(new_w, n->busy_cursor);
        else if (!n->busy)
            XowCursorUndefine(new_w);
    }
    XowCursorFollow(new_w, o->busy_cursor, o->busy_cursor_on, n->busy_cursor, n->busy_cursor_on);

    XmManagerPart *om = &((XowManagerWidget)old)->manager;
    XmManagerPart *nm = &((XowManagerWidget)new_w)->manager;
    if (n->margin_left != o->margin_left || n->margin_right != o->margin_right ||
        n->margin_top != o->margin_top || n->margin_bottom != o->margin_bottom ||
        nm->shadow_thickness != om->shadow_thickness || nm->unit_type != om->unit_type)
        n->config_flags |= 7;
    if (n->shadow_type != o->shadow_type) {
        XowRepTypeCheck(new_w, (String)XmRShadowType, &n->shadow_type, XmSHADOW_OUT);
        n->config_flags |= 4;
    }
    return _XowManagerChainSetValues(old, NULL, new_w, xowManagerWidgetClass);
}

XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply)
{
    XowManagerPart *m = &XowMgr(w);
    reply->request_mode = CWWidth | CWHeight;
    reply->width = m->preferred_width;
    reply->height = m->preferred_height;
    if ((request->request_mode & (CWWidth | CWHeight)) == (CWWidth | CWHeight) &&
        request->width == reply->width && request->height == reply->height)
        return XtGeometryYes;
    if (m->preferred_width != w->core.width || m->preferred_height != w->core.height)
        return XtGeometryAlmost;
    return XtGeometryNo;
}

/* One request to the parent; an almost answer is taken as offered. */
void RequestPreferredSize(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    XtWidgetGeometry request;
    request.request_mode = 0;
    if (m->use_preferred_width && w->core.width != m->preferred_width) {
        request.request_mode |= CWWidth;
        request.width = m->preferred_width;
    }
    if (m->use_preferred_height && w->core.height != m->preferred_height) {
        request.request_mode |= CWHeight;
        request.height = m->preferred_height;
    }
    if (request.request_mode == 0)
        return;
    XtWidgetGeometry reply;
    if (XtMakeGeometryRequest(w, &request, &reply) == XtGeometryAlmost) {
        request = reply;
        XtMakeGeometryRequest(w, &request, &reply);
    }
}

void ChangeManaged(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    if (!m->ignore_configure) {
        RunPrepareChain(w);
        UpdateChildrenInfo(w);
        ComputePreferred(w);
        RequestPreferredSize(w);
        LayoutAll(w);
    }
    _XowInvokeCallbacks(w, m->change_managed_callback, XowCR_CHANGE_MANAGED, NULL, False);
    XmeNavigChangeManaged(w);
}

XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request, XtWidgetGeometry *)
{
    Widget w = XtParent(child);
    XowManagerPart *m = &XowMgr(w);
    XtGeometryMask mode = request->request_mode & (CWWidth | CWHeight);
    if (mode == 0)
        return XtGeometryNo;

    Dimension childWidth = child->core.width, childHeight = child->core.height;
    Dimension maxWidth = m->max_child_width, maxHeight = m->max_child_height;
    Dimension wantWidth = (mode & CWWidth) ? request->width : childWidth;
    Dimension wantHeight = (mode & CWHeight) ? request->height : childHeight;
    child->core.width = wantWidth;
    child->core.height = wantHeight;
    if (m->max_child_width < wantWidth)
        m->max_child_width = wantWidth;
    if (m->max_child_height < wantHeight)
        m->max_child_height = wantHeight;
    Dimension prefWidth = 0, prefHeight = 0;
    _XowManagerPreferredGeometry(w, &prefWidth, &prefHeight);
    child->core.width = childWidth;
    child->core.height = childHeight;
    m->max_child_width = maxWidth;
    m->max_child_height = maxHeight;

    XtWidgetGeometry mine;
    mine.request_mode = 0;
    if (m->use_preferred_width && prefWidth != w->core.width) {
        mine.request_mode |= CWWidth;
        mine.width = prefWidth;
    }
    if (m->use_preferred_height && prefHeight != w->core.height) {
        mine.request_mode |= CWHeight;
        mine.height = prefHeight;
    }
    if (mine.request_mode == 0)
        return XtGeometryNo;
    XtWidgetGeometry reply;
    if (XtMakeGeometryRequest(w, &mine, &reply) != XtGeometryYes)
        return XtGeometryNo;

    if (mode & CWWidth) {
        child->core.width = request->width;
        if (m->max_child_width < request->width)
            m->max_child_width = request->width;
    }
    if (mode & CWHeight) {
        child->core.height = request->height;
        if (m->max_child_height < request->height)
            m->max_child_height = request->height;
    }
    m->preferred_width = prefWidth;
    m->preferred_height = prefHeight;
    XowResize(w);
    return XtGeometryYes;
}

void InsertChild(Widget child)
{
    Widget w = XtParent(child);
    XowManagerPart *m = &XowMgr(w);
    XtWidgetProc motifInsert = xmManagerClassRec.composite_class.insert_child;
    if (m->initializing || XowCons(child).private_component) {
        XowCons(child).private_component = True;
        (*motifInsert)(child);
        return;
    }
    if (!_XowManagerAcceptChild(child)) {
        XowWARN_ARG(w, "Cannot accept new child '%s'.", XtName(child));
        return;
    }
    (*motifInsert)(child);
    if (_XowManagerInsertChild(child))
        XowManagerLayout(w);
}

void DeleteChild(Widget child)
{
    Widget w = XtParent(child);
    Boolean relayout = _XowIsComponent(child) ? child->core.managed : _XowManagerDeleteChild(child);
    (*xmManagerClassRec.composite_class.delete_child)(child);
    if (relayout && XowAlive(w))
        XowManagerLayout(w);
}

void ConstraintInitialize(Widget request, Widget new_w, ArgList, Cardinal *)
{
    _XowConstraintChainInitialize(request, new_w, xowManagerWidgetClass);
}

Boolean ConstraintSetValues(Widget old, Widget request, Widget new_w, ArgList, Cardinal *)
{
    Widget parent = XtParent(new_w);
    XowMgr(parent).config_flags = 0;
    XowMgr(parent).prepare_flags = 0;
    return _XowConstraintChainSetValues(old, request, new_w, xowManagerWidgetClass);
}

void PostConstraintSetValues(Widget new_w)
{
    RunConfigCycle(XtParent(new_w), False);
}

void PreferredGeometry(Widget w, Dimension *width, Dimension *height)
{
    XowManagerPart *m = &XowMgr(w);
    int s = ShadowOf(w);
    *width = (Dimension)(2 * s + m->margin_left + m->margin_right);
    *height = (Dimension)(2 * s + m->margin_top + m->margin_bottom);
}

void UpdateRect(Widget w)
{
    XowManagerPart *m = &XowMgr(w);
    int s = ShadowOf(w);
    int x = s + m->margin_left, y = s + m->margin_top;
    XowRectSet(&m->rect, x, y, (int)w->core.width - x - (s + m->margin_right),
               (int)w->core.height - y - (s + m->margin_bottom));
}

void DrawShadow(Widget w, XEvent *, Region, XRectangle *)
{
    XmManagerPart *mm = &((XowManagerWidget)w)->manager;
    if (mm->shadow_thickness == 0 || XtWindow(w) == None)
        return;
    XmeDrawShadows(XtDisplay(w), XtWindow(w), mm->top_shadow_GC, mm->bottom_shadow_GC, 0, 0,
                   w->core.width, w->core.height, mm->shadow_thickness, XowMgr(w).shadow_type);
}

}  // namespace

extern "C" {

Boolean _XowIsManager(Widget w)
{
    return w != NULL && XtIsSubclass(w, xowManagerWidgetClass);
}

Boolean _XowIsComponent(Widget child)
{
    return child != NULL && _XowIsManager(XtParent(child)) && child->core.constraints != NULL &&
           XowCons(child).private_component;
}

void XowManagerLayout(Widget w)
{
    assert(XowAlive(w) && _XowIsManager(w));
    XowResize(w);
}

void XowManagerApply(Widget w, XowManagerApplyProc proc, XtPointer client_data,
                     Boolean only_managed)
{
    assert(w != NULL);
    if (!_XowIsManager(w)) {
        XowWARN(w, "Widget is not an XowManager");
        return;
    }
    XowManagerPart *m = &XowMgr(w);
    m->ignore_configure = True;
    CompositeWidget cw = (CompositeWidget)w;
    for (Cardinal i = 0; i < cw->composite.num_children; i++) {
        Widget child = cw->composite.children[i];
        if (child == NULL || child->core.being_destroyed || XowCons(child).private_component)
            continue;
        if (only_managed && !child->core.managed)
            continue;
        (*proc)(w, child, client_data);
    }
    m->ignore_configure = False;
    XowManagerLayout(w);
}

void _XowManagerChildrenInfo(Widget w, Dimension *max_width, Dimension *max_height,
                             Dimension *total_width, Dimension *total_height,
                             Cardinal *managed_count, Cardinal *component_count)
{
    if (!_XowIsManager(w)) {
        XowWARN(w, "Widget is not an XowManager");
        return;
    }
    Dimension maxW = 0, maxH = 0, totalW = 0, totalH = 0;
    Cardinal managed = 0, components = 0;
    CompositeWidget cw = (CompositeWidget)w;
    for (Cardinal i = 0; i < cw->composite.num_children; i++) {
        Widget child = cw->composite.children[i];
        if (child == NULL)
            continue;
        if (XowCons(child).private_component) {
            components++;
            continue;
        }
        if (!child->core.managed || child->core.being_destroyed)
            continue;
        Dimension cwid = child->core.width, chei = child->core.height;
        if (XtIsSubclass(child, xowPrimitiveWidgetClass)) {
            cwid = XowPrim(child).preferred_width;
            chei = XowPrim(child).preferred_height;
        }
        if (cwid > maxW)
            maxW = cwid;
        if (chei > maxH)
            maxH = chei;
        totalW = (Dimension)(totalW + cwid);
        totalH = (Dimension)(totalH + chei);
        managed++;
    }
    if (max_width) *max_width = maxW;
    if (max_height) *max_height = maxH;
    if (total_width) *total_width = totalW;
    if (total_height) *total_height = totalH;
    if (managed_count) *managed_count = managed;
    if (component_count) *component_count = components;
}

void _XowManagerPreferredGeometry(Widget w, Dimension *width, Dimension *height)
{
    *width = *height = 0;
    if (XowMgrClass(w).preferred_geometry != NULL)
        (*XowMgrClass(w).preferred_geometry)(w, width, height);
    XowManagerPart *m = &XowMgr(w);
    Dimension minW = m->min_width < 3 ? 2 : m->min_width;
    Dimension minH = m->min_height < 3 ? 2 : m->min_height;
    if (*width < minW)
        *width = minW;
    if (*height < minH)
        *height = minH;
}

void _XowManagerUpdateRect(Widget w)
{
    if (XowMgrClass(w).update_rect != NULL)
        (*XowMgrClass(w).update_rect)(w);
}

Boolean _XowManagerAcceptChild(Widget child)
{
    XowChildProc proc = XowMgrClass(XtParent(child)).accept_child;
    return proc != NULL ? (*proc)(child) : True;
}

Boolean _XowManagerInsertChild(Widget child)
{
    XowChildProc proc = XowMgrClass(XtParent(child)).insert_child;
    if (proc != NULL)
        return (*proc)(child);
    return XtIsRectObj(child) ? child->core.managed : False;
}

Boolean _XowManagerDeleteChild(Widget child)
{
    XowChildProc proc = XowMgrClass(XtParent(child)).delete_child;
    if (proc != NULL)
        return (*proc)(child);
    return XtIsRectObj(child) ? child->core.managed : False;
}

/* Forward chained: every library manager level's procedure, superclass first. */
void _XowManagerPrepareComponents(Widget w)
{
    XowPrepareProc chain[16];
    int count = 0;
    for (WidgetClass wc = XtClass(w); wc != NULL && wc != xmManagerWidgetClass;
         wc = wc->core_class.superclass) {
        XowPrepareProc proc = ((XowManagerWidgetClass)wc)->xow_manager_class.prepare_components;
        if (proc != NULL && count < 16)
            chain[count++] = proc;
    }
    uint32_t flags = XowMgr(w).prepare_flags;
    while (count > 0)
        (*chain[--count])(w, flags);
}

void _XowManagerLayoutComponents(Widget w)
{
    if (XowMgrClass(w).layout_components != NULL)
        (*XowMgrClass(w).layout_components)(w);
}

void _XowManagerLayoutChildren(Widget w)
{
    if (XowMgrClass(w).layout_children != NULL)
        (*XowMgrClass(w).layout_children)(w);
}

void _XowManagerDrawBackground(Widget w, XEvent *event, Region region, XRectangle *rect)
{
    if (XowMgrClass(w).draw_background != NULL)
        (*XowMgrClass(w).draw_background)(w, event, region, rect);
}

void _XowManagerDrawShadow(Widget w, XEvent *event, Region region, XRectangle *rect)
{
    if (XowMgrClass(w).draw_shadow != NULL)
        (*XowMgrClass(w).draw_shadow)(w, event, region, rect);
}

void _XowManagerDrawComponents(Widget w, XEvent *event, Region region, XRectangle *rect)
{
    if (XowMgrClass(w).draw_components != NULL)
        (*XowMgrClass(w).draw_components)(w, event, region, rect);
}

void _XowManagerChainInitialize(Widget request, Widget new_w, WidgetClass wc)
{
    assert(new_w != NULL);
    if (XtClass(new_w) == wc)
        PostInitialize(request, new_w);
}

Boolean _XowManagerChainSetValues(Widget, Widget, Widget new_w, WidgetClass wc)
{
    assert(new_w != NULL);
    if (XtClass(new_w) != wc)
        return False;
    return PostSetValues(new_w);
}

void _XowConstraintChainInitialize(Widget, Widget new_w, WidgetClass wc)
{
    assert(new_w != NULL && XtParent(new_w) != NULL);
    if (XtClass(XtParent(new_w)) == wc)
        assert(!new_w->core.being_destroyed && _XowIsManager(XtParent(new_w)));
}

Boolean _XowConstraintChainSetValues(Widget old, Widget request, Widget new_w, WidgetClass wc)
{
    assert(new_w != NULL && XtParent(new_w) != NULL);
    Widget parent = XtParent(new_w);
    if (XtClass(parent) != wc)
        return False;
    PostConstraintSetValues(new_w);
    /* Where the parent's layout moved the child and the caller asked for no
     * geometry, Xt must not take the move for a request of the child's. */
    if (old != NULL && request != NULL) {
        if (request->core.x == old->core.x)
            old->core.x = new_w->core.x;
        if (request->core.y == old->core.y)
            old->core.y = new_w->core.y;
        if (request->core.width == old->core.width)
            old->core.width = new_w->core.width;
        if (request->core.height == old->core.height)
            old->core.height = new_w->core.height;
    }
    return (XowMgr(parent).config_flags & XowCONFIG_REDRAW) ? True : False;
}

}  // extern "C"
