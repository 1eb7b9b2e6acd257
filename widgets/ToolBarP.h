/* XowToolBar: buttons and separators in one row or column.  Every child
 * is centred across the orientation; buttons may be forced to the largest
 * child size; separators are a percentage of the bar's extent across. */
#ifndef XOW_TOOL_BAR_P_H
#define XOW_TOOL_BAR_P_H

#include "ManagerP.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    XtPointer extension;
} XowToolBarClassPart;

typedef struct _XowToolBarClassRec {
    CoreClassPart       core_class;
    CompositeClassPart  composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart  manager_class;
    XowManagerClassPart xow_manager_class;
    XowToolBarClassPart xow_tool_bar_class;
} XowToolBarClassRec, *XowToolBarWidgetClass;

extern XowToolBarClassRec xowToolBarClassRec;

typedef struct {
    Dimension     spacing;                 /* after every laid-out child */
    Dimension     separator_height;        /* along a vertical bar */
    int           separator_thickness;     /* percent of the extent across */
    unsigned char separator_type;          /* given to separator children */
    Dimension     separator_width;         /* along a horizontal bar */
    unsigned char orientation;             /* XmVERTICAL or XmHORIZONTAL */
    unsigned char button_layout;           /* given to button children */
    Dimension     raise_border_thickness;
    Boolean       raised;                  /* draw the raised border */
    Boolean       child_use_preferred_width;
    Boolean       child_use_preferred_height;
} XowToolBarPart;

typedef struct _XowToolBarRec {
    CorePart       core;
    CompositePart  composite;
    ConstraintPart constraint;
    XmManagerPart  manager;
    XowManagerPart xow_manager;
    XowToolBarPart xow_tool_bar;
} XowToolBarRec, *XowToolBarWidget;

#define XowBar(w) (((XowToolBarWidget)(w))->xow_tool_bar)

#ifdef __cplusplus
}
#endif

#endif
