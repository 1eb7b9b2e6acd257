/* XowPrimitive: the abstract base of the library's simple widgets.
 *
 * Invariants after initialize and after every set-values pass:
 *   (1) preferred width and height are never 0 (a computed 0 becomes 2);
 *   (2) rect = (h+s+marginLeft, h+s+marginTop,
 *               width - (h+s+marginLeft) - (h+s+marginRight),
 *               height - (h+s+marginTop) - (h+s+marginBottom)),
 *       h highlight thickness, s shadow thickness;
 *   (3) a background GC exists whenever bufferType is not buffer_none.
 * Effective sensitivity = pretendSensitive AND the core sensitivity.
 */
#ifndef XOW_PRIMITIVE_P_H
#define XOW_PRIMITIVE_P_H

#include <Xm/PrimitiveP.h>

#include "XowP.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    int                      bit_gravity;        /* window bit gravity at realize */
    XowPreferredGeometryProc preferred_geometry;
    XowWidgetProc            update_rect;
    XowPrepareProc           prepare_components; /* chained from the top, never inherited */
    XowWidgetProc            layout_components;
    XowDrawProc              draw_background;
    XowDrawProc              draw_shadow;
    XowDrawProc              draw_components;
    XtPointer                extension;          /* always NULL */
} XowPrimitiveClassPart;

typedef struct _XowPrimitiveClassRec {
    CoreClassPart         core_class;
    XmPrimitiveClassPart  primitive_class;
    XowPrimitiveClassPart xow_primitive_class;
} XowPrimitiveClassRec, *XowPrimitiveWidgetClass;

extern XowPrimitiveClassRec xowPrimitiveClassRec;

typedef struct {
    XtCallbackList enter_callback;
    XtCallbackList focus_callback;
    XtCallbackList leave_callback;
    XtCallbackList resize_callback;
    Cursor         cursor;              /* None: no cursor */
    Boolean        cursor_on;
    unsigned char  shadow_type;
    unsigned char  buffer_type;         /* XowBUFFER_*; fixed at creation */
    Boolean        pretend_sensitive;
    Boolean        use_preferred_width;
    Boolean        use_preferred_height;
    Dimension      margin_left;
    Dimension      margin_right;
    Dimension      margin_top;
    Dimension      margin_bottom;
    XtPointer      instance_pointer;    /* the application's; never read here */
    Boolean        pointer_inside;      /* read-only: between Enter and Leave */
    Dimension      preferred_width;     /* read-only: last preferred size */
    Dimension      preferred_height;
    /* private */
    uint32_t       config_flags;
    uint32_t       prepare_flags;
    XRectangle     rect;                /* inside highlight, shadow and margins */
    GC             background_gc;       /* NULL when unbuffered */
    Pixmap         buffer;              /* unspecified until allocated */
} XowPrimitivePart;

typedef struct _XowPrimitiveRec {
    CorePart         core;
    XmPrimitivePart  primitive;
    XowPrimitivePart xow_primitive;
} XowPrimitiveRec, *XowPrimitiveWidget;

#define XowPrim(w)      (((XowPrimitiveWidget)(w))->xow_primitive)
#define XowPrimClass(w) (((XowPrimitiveWidgetClass)XtClass(w))->xow_primitive_class)
#define XowPrimH(w)     (((XowPrimitiveWidget)(w))->primitive.highlight_thickness)
#define XowPrimS(w)     (((XowPrimitiveWidget)(w))->primitive.shadow_thickness)

/* Effective sensitivity of a library primitive. */
Boolean _XowPrimitiveSensitive(Widget w);

/* Dispatchers: call the slot of the widget's own class when not NULL. */
void _XowPrimitivePreferredGeometry(Widget w, Dimension *width, Dimension *height);
void _XowPrimitivePrepareComponents(Widget w, uint32_t flags);
void _XowPrimitiveUpdateRect(Widget w);
void _XowPrimitiveLayoutComponents(Widget w);
void _XowPrimitiveDrawBackground(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void _XowPrimitiveDrawShadow(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void _XowPrimitiveDrawComponents(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void _XowPrimitiveBorderHighlight(Widget w);
void _XowPrimitiveBorderUnhighlight(Widget w);

/* Drawing used by the subclasses. */
Drawable _XowPrimitiveDrawable(Widget w);
void     _XowPrimitiveDrawEverything(Widget w, XEvent *event, Region region);
void     _XowPrimitiveClearBackground(Widget w);
void     _XowPrimitiveDrawBuffer(Widget w, XEvent *event, Region region);
void     _XowPrimitiveAllocateBackgroundGC(Widget w);
void     _XowPrimitiveReleaseBackgroundGC(Widget w);

/* Chained post hooks: run once, at the end of the most derived class. */
void    _XowPrimitiveChainInitialize(Widget request, Widget new_w, WidgetClass wc);
Boolean _XowPrimitiveChainSetValues(Widget old, Widget request, Widget new_w, WidgetClass wc);

/* Actions. */
void _XowPrimitiveEnter(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowPrimitiveLeave(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowPrimitiveFocus(Widget w, XEvent *event, String *params, Cardinal *num_params);

#ifdef __cplusplus
}
#endif

#endif
