/* VrxManager: a drawing area that manages no geometry of its own. */
#include "VrxManagerP.h"

#include <Xm/XmP.h>

namespace {

void Initialize(Widget request, Widget new_w, ArgList args, Cardinal *num_args);
void Redisplay(Widget w, XEvent *event, Region region);
Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList args, Cardinal *num_args);
XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply);
XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request,
                                 XtWidgetGeometry *reply);

/* The drawing area's constraint record, which every child carries. */
struct DrawingAreaConstraints {
    XmManagerConstraintPart     manager;
    XmDrawingAreaConstraintPart drawing_area;
};

CompositeClassExtensionRec compositeExtension = {
    NULL, NULLQUARK, XtCompositeExtensionVersion, sizeof(CompositeClassExtensionRec), True, False,
};

}  // namespace

extern "C" {

VrxManagerClassRec vrxManagerClassRec = {
    {
        /* superclass */ (WidgetClass)&xmDrawingAreaClassRec,
        /* class_name */ (String) "VrxManager",
        /* widget_size */ sizeof(VrxManagerRec),
        /* class_initialize */ NULL,
        /* class_part_initialize */ NULL,
        /* class_inited */ False,
        /* initialize */ Initialize,
        /* initialize_hook */ NULL,
        /* realize */ XtInheritRealize,
        /* actions */ NULL,
        /* num_actions */ 0,
        /* resources */ NULL,
        /* num_resources */ 0,
        /* xrm_class */ NULLQUARK,
        /* compress_motion */ True,
        /* compress_exposure */ XtExposeCompressMaximal,
        /* compress_enterleave */ True,
        /* visible_interest */ False,
        /* destroy */ NULL,
        /* resize */ NULL,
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
        /* change_managed */ NULL,
        /* insert_child */ XtInheritInsertChild,
        /* delete_child */ XtInheritDeleteChild,
        /* extension */ (XtPointer)&compositeExtension,
    },
    {
        /* resources */ NULL,
        /* num_resources */ 0,
        /* constraint_size */ sizeof(DrawingAreaConstraints),
        /* initialize */ NULL,
        /* destroy */ NULL,
        /* set_values */ NULL,
        /* extension */ NULL,
    },
    {
        /* translations */ XtInheritTranslations,
        /* syn_resources */ NULL,
        /* num_syn_resources */ 0,
        /* syn_constraint_resources */ NULL,
        /* num_syn_constraint_resources */ 0,
        /* parent_process */ XmInheritParentProcess,
        /* extension */ NULL,
    },
    {
        /* extension */ NULL,
    },
    {
        /* extension */ NULL,
    },
};

WidgetClass vrxManagerWidgetClass = (WidgetClass)&vrxManagerClassRec;

}  // extern "C"

namespace {

/* Undo whatever size the drawing area's own initialize chose. */
void Initialize(Widget request, Widget new_w, ArgList, Cardinal *)
{
    new_w->core.width = request->core.width;
    new_w->core.height = request->core.height;
}

void Redisplay(Widget w, XEvent *event, Region region)
{
    XmeRedisplayGadgets(w, event, region);
}

Boolean SetValues(Widget old, Widget request, Widget new_w, ArgList, Cardinal *)
{
    if (request->core.width != 0 && request->core.width != old->core.width)
        new_w->core.width = request->core.width;
    if (request->core.height != 0 && request->core.height != old->core.height)
        new_w->core.height = request->core.height;
    return False;
}

XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *, XtWidgetGeometry *reply)
{
    reply->request_mode = CWWidth | CWHeight;
    reply->width = w->core.width;
    reply->height = w->core.height;
    return XtGeometryYes;
}

XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request, XtWidgetGeometry *reply)
{
    if (request->request_mode & CWWidth)
        child->core.width = request->width;
    if (request->request_mode & CWHeight)
        child->core.height = request->height;
    if (request->request_mode & CWX)
        child->core.x = request->x;
    if (request->request_mode & CWY)
        child->core.y = request->y;
    if (request->request_mode & CWBorderWidth)
        child->core.border_width = request->border_width;
    if (reply != NULL) {
        reply->request_mode = CWWidth | CWHeight | CWX | CWY | CWBorderWidth;
        reply->width = child->core.width;
        reply->height = child->core.height;
        reply->x = child->core.x;
        reply->y = child->core.y;
        reply->border_width = child->core.border_width;
    }
    return XtGeometryYes;
}

}  // namespace
