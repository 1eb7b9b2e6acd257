// XiIconButton: Motif's icon button under the class name the resource files
// use, with the tip text that a tool bar shows.
#include "Xi.h"

#include <Xm/IconButtonP.h>

#include <cstring>

/* ---- icon button -------------------------------------------------------- */

typedef struct {
  XmString entryLabel;   /* owned copy, or null */
} XiIconButtonPart;

typedef struct {
  CorePart core;
  XmPrimitivePart primitive;
  XmIconButtonPart icon;
  XiIconButtonPart xi;
} XiIconButtonRec, *XiIconButtonWidget;

typedef struct {
  CoreClassPart core_class;
  XmPrimitiveClassPart primitive_class;
  XmIconButtonClassPart icon_class;
  struct {
    XtPointer extension;
  } xi_class;
} XiIconButtonClassRec;

static XtResource iconResources[] = {
    {(char *)XmNentryLabelString, (char *)"EntryLabelString", (char *)XmRXmString, sizeof(XmString),
     XtOffsetOf(XiIconButtonRec, xi.entryLabel), (char *)XmRImmediate, nullptr},
};

static void IconInitialize(Widget, Widget nw, ArgList, Cardinal *)
{
  XiIconButtonWidget b = (XiIconButtonWidget)nw;
  if (b->xi.entryLabel) b->xi.entryLabel = XmStringCopy(b->xi.entryLabel);
}

static void IconDestroy(Widget w)
{
  XiIconButtonWidget b = (XiIconButtonWidget)w;
  if (b->xi.entryLabel) XmStringFree(b->xi.entryLabel);
}

static Boolean IconSetValues(Widget cur, Widget, Widget nw, ArgList, Cardinal *)
{
  XiIconButtonWidget o = (XiIconButtonWidget)cur, b = (XiIconButtonWidget)nw;
  if (b->xi.entryLabel != o->xi.entryLabel) {
    if (o->xi.entryLabel) XmStringFree(o->xi.entryLabel);
    if (b->xi.entryLabel) b->xi.entryLabel = XmStringCopy(b->xi.entryLabel);
  }
  return False;
}

static void IconGetValuesHook(Widget w, ArgList args, Cardinal *count)
{
  // The label is handed out as a copy, as Motif does with its strings.
  XiIconButtonWidget b = (XiIconButtonWidget)w;
  for (Cardinal i = 0; i < *count; i++)
    if (strcmp(args[i].name, XmNentryLabelString) == 0 && args[i].value)
      *(XmString *)args[i].value = b->xi.entryLabel ? XmStringCopy(b->xi.entryLabel) : nullptr;
}

static XiIconButtonClassRec xiIconButtonClassRec = {
    {(WidgetClass)&xmIconButtonClassRec, (char *)"XiIconButton", sizeof(XiIconButtonRec), nullptr, nullptr,
     False, IconInitialize, nullptr, XtInheritRealize, nullptr, 0, iconResources, XtNumber(iconResources),
     NULLQUARK, True, True, True, False, IconDestroy, XtInheritResize, XtInheritExpose, IconSetValues, nullptr,
     XtInheritSetValuesAlmost, IconGetValuesHook, XtInheritAcceptFocus, XtVersion, nullptr,
     XtInheritTranslations, XtInheritQueryGeometry, XtInheritDisplayAccelerator, nullptr},
    {XmInheritBorderHighlight, XmInheritBorderUnhighlight, XtInheritTranslations, XmInheritArmAndActivate,
     nullptr, 0, nullptr},
    {nullptr},
    {nullptr},
};

WidgetClass xiIconButtonWidgetClass = (WidgetClass)&xiIconButtonClassRec;

Widget XiCreateIconButton(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xiIconButtonWidgetClass, parent, args, count);
}

extern "C" XmString XiIconButtonEntryLabel(Widget w)
{
  if (!w || !XtIsSubclass(w, xiIconButtonWidgetClass)) return nullptr;
  return ((XiIconButtonWidget)w)->xi.entryLabel;
}

