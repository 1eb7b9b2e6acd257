/* XowManager: the abstract manager base of the library.
 *
 * Children are ordinary children or private components (children the
 * manager makes for itself, e.g. the tool box's tabs), laid out apart.
 * Every change of the managed set, granted child request, resize and
 * XowManagerLayout runs one cycle:
 *   children info -> preferred size -> (use-preferred) request to the parent
 *   -> update rect -> layout components -> layout children.
 * While ignore_configure is set, changes of the managed set do no layout
 * (the change-managed callbacks still run).
 */
#ifndef XOW_MANAGER_P_H
#define XOW_MANAGER_P_H

#include <Xm/ManagerP.h>

#include "XowP.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    int                      bit_gravity;
    XowPreferredGeometryProc preferred_geometry;
    XowWidgetProc            update_rect;
    XowChildProc             accept_child;        /* NULL: every child accepted */
    XowChildProc             insert_child;        /* True: lay out again */
    XowChildProc             delete_child;        /* True: lay out again */
    XowPrepareProc           prepare_components;  /* chained from the top */
    XowWidgetProc            layout_components;
    XowWidgetProc            layout_children;
    XowDrawProc              draw_background;
    XowDrawProc              draw_shadow;
    XowDrawProc              draw_components;
    XtPointer                extension;
} XowManagerClassPart;

typedef struct _XowManagerClassRec {
    CoreClassPart       core_class;
    CompositeClassPart  composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart  manager_class;
    XowManagerClassPart xow_manager_class;
} XowManagerClassRec, *XowManagerWidgetClass;

extern XowManagerClassRec xowManagerClassRec;

typedef struct {
    XtCallbackList resize_callback;          /* reason 39 */
    XtCallbackList change_managed_callback;  /* reason 1049 */
    XtCallbackList layout_callback;          /* stored, never called */
    Boolean        busy;
    Cursor         busy_cursor;
    Boolean        busy_cursor_on;
    unsigned char  shadow_type;
    Boolean        ignore_configure;
    Boolean        force_width;              /* for subclasses */
    Boolean        force_height;
    Boolean        use_preferred_width;
    Boolean        use_preferred_height;
    Dimension      margin_left;
    Dimension      margin_right;
    Dimension      margin_top;
    Dimension      margin_bottom;
    Dimension      min_width;                /* floor of the preferred size */
    Dimension      min_height;
    Dimension      preferred_width;          /* read-only */
    Dimension      preferred_height;
    XtPointer      instance_pointer;         /* the application's */
    /* private */
    uint32_t       config_flags;
    uint32_t       prepare_flags;
    Boolean        initializing;             /* base initialize .. post hook */
    Dimension      max_child_width;          /* read-only */
    Dimension      max_child_height;
    Dimension      total_children_width;     /* 16-bit sums, wrapping */
    Dimension      total_children_height;
    Cardinal       managed_count;            /* managed, live, not components */
    Cardinal       component_count;
    XRectangle     rect;                     /* inside shadow and margins */
} XowManagerPart;

typedef struct _XowManagerRec {
    CorePart       core;
    CompositePart  composite;
    ConstraintPart constraint;
    XmManagerPart  manager;
    XowManagerPart xow_manager;
} XowManagerRec, *XowManagerWidget;

typedef struct {
    int     position_index;      /* -1: last; kept by the tool box */
    Boolean private_component;
} XowManagerConstraintPart;

typedef struct _XowManagerConstraintRec {
    XmManagerConstraintPart  manager;
    XowManagerConstraintPart xow_manager;
} XowManagerConstraintRec, *XowManagerConstraint;

#define XowMgr(w)      (((XowManagerWidget)(w))->xow_manager)
#define XowMgrClass(w) (((XowManagerWidgetClass)XtClass(w))->xow_manager_class)
#define XowMgrS(w)     (((XowManagerWidget)(w))->manager.shadow_thickness)
#define XowCons(child) (((XowManagerConstraint)(child)->core.constraints)->xow_manager)

/* True when w is a library manager. */
Boolean _XowIsManager(Widget w);
/* True when child is a private component of a library manager. */
Boolean _XowIsComponent(Widget child);

typedef void (*XowManagerApplyProc)(Widget w, Widget child, XtPointer client_data);

void XowManagerLayout(Widget w);
void XowManagerApply(Widget w, XowManagerApplyProc proc, XtPointer client_data,
                     Boolean only_managed);
void _XowManagerChildrenInfo(Widget w, Dimension *max_width, Dimension *max_height,
                             Dimension *total_width, Dimension *total_height,
                             Cardinal *managed_count, Cardinal *component_count);

void    _XowManagerPreferredGeometry(Widget w, Dimension *width, Dimension *height);
void    _XowManagerUpdateRect(Widget w);
Boolean _XowManagerAcceptChild(Widget child);
Boolean _XowManagerInsertChild(Widget child);
Boolean _XowManagerDeleteChild(Widget child);
void    _XowManagerPrepareComponents(Widget w);
void    _XowManagerLayoutComponents(Widget w);
void    _XowManagerLayoutChildren(Widget w);
void    _XowManagerDrawBackground(Widget w, XEvent *event, Region region, XRectangle *rect);
void    _XowManagerDrawShadow(Widget w, XEvent *event, Region region, XRectangle *rect);
void    _XowManagerDrawComponents(Widget w, XEvent *event, Region region, XRectangle *rect);

void    _XowManagerChainInitialize(Widget request, Widget new_w, WidgetClass wc);
Boolean _XowManagerChainSetValues(Widget old, Widget request, Widget new_w, WidgetClass wc);
void    _XowConstraintChainInitialize(Widget request, Widget new_w, WidgetClass wc);
Boolean _XowConstraintChainSetValues(Widget old, Widget request, Widget new_w, WidgetClass wc);

#ifdef __cplusplus
}
#endif

#endif
