#include "CTransferParts.h"

#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "CUtils.h"

namespace TransferParts {

Widget Frame(Widget parent, const char *name, const char *titleName, const char *title)
{
  Widget frame = XtVaCreateManagedWidget(name, xmFrameWidgetClass, parent, nullptr);
  Widget label = XtVaCreateManagedWidget(titleName, xmLabelWidgetClass, frame, XmNchildType, XmFRAME_TITLE_CHILD,
                                         nullptr);
  CUtils::SetLabelString(label, VRX_String(title));
  return frame;
}

Widget Row(Widget parent, const char *name)
{
  return XtVaCreateManagedWidget(name, xmRowColumnWidgetClass, parent, XmNorientation, XmHORIZONTAL, XmNpacking,
                                 XmPACK_TIGHT, XmNentryVerticalAlignment, XmALIGNMENT_CENTER, nullptr);
}

Widget Toggle(Widget parent, const char *name, const char *text, bool radio)
{
  // a fill that shows the set state against the grey of the dialogs
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, parent, XmNindicatorType,
                                     radio ? XmONE_OF_MANY : XmN_OF_MANY, XtVaTypedArg, XmNselectColor, XmRString,
                                     "Black", 6, nullptr);
  CUtils::SetLabelString(w, VRX_String(text));
  return w;
}

Widget Label(Widget parent, const char *name, const char *text)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, nullptr);
  CUtils::SetLabelString(w, VRX_String(text));
  return w;
}

void Sensitive(Widget w, int on)
{
  if (w && (XtIsSensitive(w) ? 1 : 0) != (on ? 1 : 0)) XtSetSensitive(w, on ? True : False);
}

bool IsSet(Widget w) { return w && XmToggleButtonGetState(w); }

}  // namespace TransferParts
