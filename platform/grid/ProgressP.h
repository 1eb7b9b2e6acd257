/* Private record of the progress widget. */
#ifndef HV_PROGRESSP_H
#define HV_PROGRESSP_H

#include "XmL.h"

#include <Xm/PrimitiveP.h>

typedef struct {
  XtPointer extension;
} XmLProgressClassPart;

typedef struct _XmLProgressClassRec {
  CoreClassPart core_class;
  XmPrimitiveClassPart primitive_class;
  XmLProgressClassPart progress_class;
} XmLProgressClassRec;

typedef struct {
  int value;             /* current value, 0 ... completeValue */
  int completeValue;     /* the value that fills the bar; at least 1 */
  Boolean showPercentage;
  XmFontList fontList;   /* owned copy */
  GC gc;
} XmLProgressPart;

typedef struct _XmLProgressRec {
  CorePart core;
  XmPrimitivePart primitive;
  XmLProgressPart progress;
} XmLProgressRec, *XmLProgressWidget;

#endif
