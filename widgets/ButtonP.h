/* XowButton: a label with a pixmap, four kinds (none, push, raise, toggle)
 * and six label/pixmap layouts.
 *
 * State per button: armed, raised, clicking, pointerInside.
 *   click:   Arm (clicking) -> Activate (when the pointer is inside) -> Disarm
 *   raise and toggle buttons (and tabs) are raised between Enter and Leave;
 *   a toggle's armed state is the application's (set values), never a click's.
 * Losing sensitivity clears armed, clicking and raised.
 */
#ifndef XOW_BUTTON_P_H
#define XOW_BUTTON_P_H

#include "LabelP.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    XowWidgetProc layout_pixmap;
    XowDrawProc   draw_pixmap;
    XowDrawProc   draw_border;
    XtPointer     extension;
} XowButtonClassPart;

typedef struct _XowButtonClassRec {
    CoreClassPart         core_class;
    XmPrimitiveClassPart  primitive_class;
    XowPrimitiveClassPart xow_primitive_class;
    XowLabelClassPart     xow_label_class;
    XowButtonClassPart    xow_button_class;
} XowButtonClassRec, *XowButtonWidgetClass;

extern XowButtonClassRec xowButtonClassRec;

typedef struct {
    XtCallbackList activate_callback;
    XtCallbackList arm_callback;
    XtCallbackList disarm_callback;
    XtCallbackList lower_callback;
    XtCallbackList raise_callback;
    XtCallbackList button3_down_callback;
    XtCallbackList button3_up_callback;
    Pixmap         armed_pixmap;
    Pixmap         raised_pixmap;
    Pixmap         insensitive_pixmap;
    Pixmap         pixmap;
    Pixmap         armed_pixmap_mask;
    Pixmap         raised_pixmap_mask;
    Pixmap         insensitive_pixmap_mask;
    Pixmap         pixmap_mask;
    Boolean        armed;
    Pixel          arm_background;
    Dimension      arm_offset;          /* label and pixmap move by it while armed */
    Boolean        fill_on_arm;
    Boolean        fill_on_raise;
    Pixel          raise_foreground;
    Pixel          raise_background;
    Dimension      raise_border_thickness;
    Boolean        raised;
    Boolean        determinate;
    unsigned char  button_type;         /* XowBUTTON_NONE .. XowBUTTON_TOGGLE */
    unsigned char  button_layout;       /* XowBUTTON_LABEL_ONLY .. XowBUTTON_PIXMAP_ONLY */
    Boolean        emulate_motif;
    Dimension      spacing;             /* gap between pixmap and label */
    /* private */
    GC             raise_label_gc;
    GC             arm_gc;
    GC             raise_gc;
    GC             pixmap_gc;           /* clip mask set before each copy */
    XRectangle     pixmap_rect;
    Boolean        clicking;            /* from Arm to the following Disarm */
} XowButtonPart;

typedef struct _XowButtonRec {
    CorePart         core;
    XmPrimitivePart  primitive;
    XowPrimitivePart xow_primitive;
    XowLabelPart     xow_label;
    XowButtonPart    xow_button;
} XowButtonRec, *XowButtonWidget;

#define XowBut(w)      (((XowButtonWidget)(w))->xow_button)
#define XowButClass(w) (((XowButtonWidgetClass)XtClass(w))->xow_button_class)

/* Prepare-flag bits of the button. */
enum {
    XowBUTTON_PREPARE_PIXMAP      = 2,
    XowBUTTON_PREPARE_ARMED       = 4,
    XowBUTTON_PREPARE_RAISED      = 8,
    XowBUTTON_PREPARE_INSENSITIVE = 16
};

void _XowButtonLayoutPixmap(Widget w);
void _XowButtonDrawPixmap(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
void _XowButtonDrawBorder(Widget w, XEvent *event, Region region, XRectangle *clip_rect);

/* Clear, draw everything and expose at once. */
void _XowButtonRedrawNow(Widget w);
/* Raise border offset: raiseBorderThickness for raise and toggle buttons, else 0. */
int  _XowButtonRaiseOffset(Widget w);

void _XowButtonEnter(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowButtonLeave(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowButtonArm(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowButtonActivate(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowButtonDisarm(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowButtonArmAndActivate(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowButtonBtn3Down(Widget w, XEvent *event, String *params, Cardinal *num_params);
void _XowButtonBtn3Up(Widget w, XEvent *event, String *params, Cardinal *num_params);

#ifdef __cplusplus
}
#endif

#endif
