/* XowTab: the grip of a tool-box item, its face made of pixmap segments:
 * vertical = top cap, repeated middle, bottom cap; horizontal = left cap,
 * repeated middle, right cap; a raised set is shown while the pointer is
 * over it. */
#ifndef XOW_TAB_P_H
#define XOW_TAB_P_H

#include "ButtonP.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    XtPointer extension;
} XowTabClassPart;

typedef struct _XowTabClassRec {
    CoreClassPart         core_class;
    XmPrimitiveClassPart  primitive_class;
    XowPrimitiveClassPart xow_primitive_class;
    XowLabelClassPart     xow_label_class;
    XowButtonClassPart    xow_button_class;
    XowTabClassPart       xow_tab_class;
} XowTabClassRec, *XowTabWidgetClass;

extern XowTabClassRec xowTabClassRec;

/* Index of each segment in the pixmap arrays below. */
enum { XowTAB_BOTTOM, XowTAB_HORIZONTAL, XowTAB_LEFT, XowTAB_RIGHT, XowTAB_TOP, XowTAB_VERTICAL,
       XowTAB_SEGMENTS };

/* Resource names of the segment pixmaps, in the order of the arrays. */
extern const char *const _XowTabSegmentNames[XowTAB_SEGMENTS];
extern const char *const _XowTabRaisedNames[XowTAB_SEGMENTS];

/* The twelve segment pixmap resources of a resource list, each row made by
 * PIXMAP(name, class, field) with field one of the arrays' elements. */
#define XowTAB_PIXMAP_RESOURCES(PIXMAP) \
    PIXMAP(XmNbottomPixmap, "BottomPixmap", pixmaps[XowTAB_BOTTOM]), \
    PIXMAP(XmNhorizontalPixmap, "HorizontalPixmap", pixmaps[XowTAB_HORIZONTAL]), \
    PIXMAP(XmNleftPixmap, "LeftPixmap", pixmaps[XowTAB_LEFT]), \
    PIXMAP(XmNrightPixmap, "RightPixmap", pixmaps[XowTAB_RIGHT]), \
    PIXMAP(XmNtopPixmap, "TopPixmap", pixmaps[XowTAB_TOP]), \
    PIXMAP(XmNverticalPixmap, "VerticalPixmap", pixmaps[XowTAB_VERTICAL]), \
    PIXMAP(XmNbottomRaisedPixmap, "BottomRaisedPixmap", raised_pixmaps[XowTAB_BOTTOM]), \
    PIXMAP(XmNhorizontalRaisedPixmap, "HorizontalRaisedPixmap", raised_pixmaps[XowTAB_HORIZONTAL]), \
    PIXMAP(XmNleftRaisedPixmap, "LeftRaisedPixmap", raised_pixmaps[XowTAB_LEFT]), \
    PIXMAP(XmNrightRaisedPixmap, "RightRaisedPixmap", raised_pixmaps[XowTAB_RIGHT]), \
    PIXMAP(XmNtopRaisedPixmap, "TopRaisedPixmap", raised_pixmaps[XowTAB_TOP]), \
    PIXMAP(XmNverticalRaisedPixmap, "VerticalRaisedPixmap", raised_pixmaps[XowTAB_VERTICAL])

typedef struct {
    Pixmap        pixmaps[XowTAB_SEGMENTS];         /* bottom, horizontal, left, right, top, vertical */
    Pixmap        raised_pixmaps[XowTAB_SEGMENTS];  /* the same order; drawn at the ordinary size */
    unsigned char orientation;                    /* XmVERTICAL or XmHORIZONTAL */
    Dimension     widths[XowTAB_SEGMENTS];          /* measured when prepared */
    Dimension     heights[XowTAB_SEGMENTS];
} XowTabPart;

typedef struct _XowTabRec {
    CorePart         core;
    XmPrimitivePart  primitive;
    XowPrimitivePart xow_primitive;
    XowLabelPart     xow_label;
    XowButtonPart    xow_button;
    XowTabPart       xow_tab;
} XowTabRec, *XowTabWidget;

#define XowTabP(w) (((XowTabWidget)(w))->xow_tab)

/* One copy of a face segment: which pixmap, how much of it, where. */
typedef struct {
    Pixmap pixmap;
    int    segment;         /* XowTAB_* */
    int    x, y;
    int    width, height;
} XowTabSegment;

/* The copies that draw the face now, in drawing order (at most max). */
int _XowTabFaceSegments(Widget w, XowTabSegment *segments, int max);

#ifdef __cplusplus
}
#endif

#endif
