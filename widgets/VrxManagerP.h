/* VrxManager records: a drawing area with no fields of its own. */
#ifndef VRX_MANAGER_P_H
#define VRX_MANAGER_P_H

#include <Xm/DrawingAP.h>

#include "VrxManager.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    XtPointer extension;
} VrxManagerClassPart;

typedef struct _VrxManagerClassRec {
    CoreClassPart        core_class;
    CompositeClassPart   composite_class;
    ConstraintClassPart  constraint_class;
    XmManagerClassPart   manager_class;
    XmDrawingAreaClassPart drawing_area_class;
    VrxManagerClassPart  vrx_manager_class;
} VrxManagerClassRec, *VrxManagerWidgetClass;

extern VrxManagerClassRec vrxManagerClassRec;

typedef struct _VrxManagerRec {
    CorePart          core;
    CompositePart     composite;
    ConstraintPart    constraint;
    XmManagerPart     manager;
    XmDrawingAreaPart drawing_area;
} VrxManagerRec, *VrxManagerWidget;

#ifdef __cplusplus
}
#endif

#endif
