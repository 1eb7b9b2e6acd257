// XiPaned: Motif's paned window under the class name the resource files use.
#include "Xi.h"

#include <Xm/PanedP.h>
#ifdef __cplusplus
}  // Motif's PanedP.h leaves its extern "C" block open
#endif

/* ---- paned window ------------------------------------------------------- */

static XmPanedClassRec xiPanedClassRec = {
    {(WidgetClass)&xmPanedClassRec, (char *)"XiPaned", sizeof(XmPanedRec), nullptr, nullptr, False, nullptr,
     nullptr, XtInheritRealize, nullptr, 0, nullptr, 0, NULLQUARK, True, True, True, False, nullptr,
     XtInheritResize, XtInheritExpose, nullptr, nullptr, XtInheritSetValuesAlmost, nullptr,
     XtInheritAcceptFocus, XtVersion, nullptr, XtInheritTranslations, XtInheritQueryGeometry,
     XtInheritDisplayAccelerator, nullptr},
    {XtInheritGeometryManager, XtInheritChangeManaged, XtInheritInsertChild, XtInheritDeleteChild, nullptr},
    {nullptr, 0, sizeof(XmPanedConstraintsRec), nullptr, nullptr, nullptr, nullptr},
    {XtInheritTranslations, nullptr, 0, nullptr, 0, XmInheritParentProcess, nullptr},
    {nullptr},
};

WidgetClass xiPanedWidgetClass = (WidgetClass)&xiPanedClassRec;

Widget XiCreatePaned(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xiPanedWidgetClass, parent, args, count);
}
