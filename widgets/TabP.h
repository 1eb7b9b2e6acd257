/* XowTab: the grip of a tool-box item, its face made of pixmap pieces:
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

/* Index of each piece in the pixmap arrays below. */
enum { XowTAB_BOTTOM, XowTAB_HORIZONTAL, XowTAB_LEFT, XowTAB_RIGHT, XowTAB_TOP, XowTAB_VERTICAL,
       XowTAB_PIECES };

typedef struct {
    Pixmap        pixmaps[XowTAB_PIECES];         /* bottom, horizontal, left, right, top, vertical */
    Pixmap        raised_pixmaps[XowTAB_PIECES];  /* the same order; drawn at the ordinary size */
    unsigned char orientation;                    /* XmVERTICAL or XmHORIZONTAL */
    Dimension     widths[XowTAB_PIECES];          /* measured when prepared */
    Dimension     heights[XowTAB_PIECES];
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

/* One copy of a face piece: which pixmap, how much of it, where. */
typedef struct {
    Pixmap pixmap;
    int    piece;         /* XowTAB_* */
    int    x, y;
    int    width, height;
} XowTabPiece;

/* The copies that draw the face now, in drawing order (at most max). */
int _XowTabFacePieces(Widget w, XowTabPiece *pieces, int max);

#ifdef __cplusplus
}
#endif

#endif
