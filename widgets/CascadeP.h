/* XowCascade: a button that posts its own popup menu below itself after
 * a delay.  States: idle, armed with a pending timer, posted (poppedUp),
 * torn off.  The menu's post event is <Btn1Down> only between Arm and the
 * following Activate or Disarm, otherwise <Btn4Down>. */
#ifndef XOW_CASCADE_P_H
#define XOW_CASCADE_P_H

#include "ButtonP.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    XtPointer extension;
} XowCascadeClassPart;

typedef struct _XowCascadeClassRec {
    CoreClassPart         core_class;
    XmPrimitiveClassPart  primitive_class;
    XowPrimitiveClassPart xow_primitive_class;
    XowLabelClassPart     xow_label_class;
    XowButtonClassPart    xow_button_class;
    XowCascadeClassPart   xow_cascade_class;
} XowCascadeClassRec, *XowCascadeWidgetClass;

extern XowCascadeClassRec xowCascadeClassRec;

typedef struct {
    XtCallbackList popdown_callback;
    XtCallbackList popup_callback;
    XtCallbackList cascading_callback;
    Widget         sub_menu_id;          /* read-only: the popup menu */
    int            mapping_delay;        /* ms between arming and posting */
    Boolean        dropping;             /* stored only */
    unsigned char  cascade_arrow_direction;
    unsigned char  cascade_arrow_location;
    Boolean        draw_cascade_arrow;
    Boolean        popped_up;            /* read-only */
    Boolean        torn;                 /* read-only */
    Boolean        tear_off_enabled;
    String         torn_shell_title;     /* own copy */
    /* private */
    XtIntervalId   delay_timer;          /* 0: none */
    XRectangle     arrow_rect;           /* width, height are the arrow resources */
} XowCascadePart;

typedef struct _XowCascadeRec {
    CorePart         core;
    XmPrimitivePart  primitive;
    XowPrimitivePart xow_primitive;
    XowLabelPart     xow_label;
    XowButtonPart    xow_button;
    XowCascadePart   xow_cascade;
} XowCascadeRec, *XowCascadeWidget;

#define XowCas(w) (((XowCascadeWidget)(w))->xow_cascade)

#ifdef __cplusplus
}
#endif

#endif
