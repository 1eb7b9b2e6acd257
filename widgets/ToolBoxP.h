/* XowToolBox: tool bars stacked one under the other, each with a tab.
 *
 * Items are the ordinary children; three parallel arrays indexed by item
 * index hold the item, its tab (a private component) and its state (True
 * open).  Index order is the top-to-bottom order of the open items and the
 * left-to-right order of the closed tabs.
 * Drag: idle -> [drag button pressed with two or more open items] dragging
 *   -> [button-1 motion] item follows, swapping with items it passes
 *   -> [release] snap into place (unless a tab click) and lay out.
 */
#ifndef XOW_TOOL_BOX_P_H
#define XOW_TOOL_BOX_P_H

#include "ManagerP.h"
#include "TabP.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    XtPointer extension;
} XowToolBoxClassPart;

typedef struct _XowToolBoxClassRec {
    CoreClassPart       core_class;
    CompositeClassPart  composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart  manager_class;
    XowManagerClassPart xow_manager_class;
    XowToolBoxClassPart xow_tool_box_class;
} XowToolBoxClassRec, *XowToolBoxWidgetClass;

extern XowToolBoxClassRec xowToolBoxClassRec;

typedef struct {
    XtCallbackList new_item_callback;      /* 1071 */
    XtCallbackList swap_callback;          /* 1073 */
    XtCallbackList collapse_callback;      /* 1066 */
    XtCallbackList drag_allow_callback;    /* stored, never called */
    XtCallbackList drag_end_callback;      /* stored, never called */
    XtCallbackList drag_callback;          /* stored, never called */
    XtCallbackList drag_start_callback;    /* stored, never called */
    XtCallbackList expand_callback;        /* 1070 */
    XtCallbackList snap_callback;          /* 1072 */
    Cardinal       item_count;
    Dimension      vertical_spacing;       /* under every open item */
    Dimension      horizontal_spacing;     /* after every closed tab, preferred width only */
    Dimension      swap_threshold;         /* overlap before two items change places */
    Dimension      drag_threshold;         /* largest step per motion event */
    Dimension      tab_expanded_width;
    Dimension      collapsed_height;
    Dimension      tab_offset;             /* stored only */
    WidgetList     tabs;
    WidgetList     items;
    Boolean       *item_states;            /* True open */
    Cursor         drag_cursor;
    int            drag_button;
    Pixmap         pixmaps[XowTAB_SEGMENTS];        /* handed to every tab */
    Pixmap         raised_pixmaps[XowTAB_SEGMENTS];
    WidgetList     drag_descendants;
    Cardinal       num_drag_descendants;
    /* drag state */
    int            current_drag_y;
    int            drag_origin_y;
    int            pointer_origin_y;
    Widget         last_swapped;
    int            drag_direction;         /* 1 down, -1 up, 0 not moved */
    Boolean        dragging;
    Boolean        tab_moved;              /* next activation is swallowed */
    Boolean        tab_armed;
} XowToolBoxPart;

typedef struct _XowToolBoxRec {
    CorePart       core;
    CompositePart  composite;
    ConstraintPart constraint;
    XmManagerPart  manager;
    XowManagerPart xow_manager;
    XowToolBoxPart xow_tool_box;
} XowToolBoxRec, *XowToolBoxWidget;

#define XowBox(w) (((XowToolBoxWidget)(w))->xow_tool_box)

#ifdef __cplusplus
}
#endif

#endif
