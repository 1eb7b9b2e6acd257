/* XowLabel: one compound string inside the primitive frame. */
#ifndef XOW_LABEL_P_H
#define XOW_LABEL_P_H

#include "PrimitiveP.h"

#ifdef __cplusplus
extern "C" {
#endif


typedef struct {
    XowWidgetProc layout_string;
    XowDrawProc   draw_string;
    GC          (*get_label_gc)(Widget w);
    XtPointer     extension;
} XowLabelClassPart;

typedef struct _XowLabelClassRec {
    CoreClassPart         core_class;
    XmPrimitiveClassPart  primitive_class;
    XowPrimitiveClassPart xow_primitive_class;
    XowLabelClassPart     xow_label_class;
} XowLabelClassRec, *XowLabelWidgetClass;

extern XowLabelClassRec xowLabelClassRec;

#define XowInheritGetLabelGC ((GC(*)(Widget))_XtInherit)

typedef struct {
    unsigned char  label_alignment;    /* XmALIGNMENT_* */
    unsigned char  label_direction;    /* XmSTRING_DIRECTION_* */
    XmFontList     font_list;          /* own copy */
    XmString       label_string;       /* own copy */
    Boolean        truncate_label;
    XowTruncateProc truncate_proc;
    /* private */
    GC             label_gc;
    GC             etched_top_gc;
    GC             etched_bottom_gc;
    XRectangle     label_rect;         /* the string as laid out */
    Dimension      label_offset;       /* added to x and y while a subclass draws */
} XowLabelPart;

typedef struct _XowLabelRec {
    CorePart         core;
    XmPrimitivePart  primitive;
    XowPrimitivePart xow_primitive;
    XowLabelPart     xow_label;
} XowLabelRec, *XowLabelWidget;

#define XowLab(w)      (((XowLabelWidget)(w))->xow_label)
#define XowLabClass(w) (((XowLabelWidgetClass)XtClass(w))->xow_label_class)

enum { XowLABEL_PREPARE_STRING = 1 };

void _XowLabelLayoutString(Widget w);
void _XowLabelDrawString(Widget w, XEvent *event, Region region, XRectangle *clip_rect);
GC   _XowLabelGetLabelGC(Widget w);

#ifdef __cplusplus
}
#endif

#endif
