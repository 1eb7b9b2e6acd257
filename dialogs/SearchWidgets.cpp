#include "SearchWidgets.h"

#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "CApplication.h"
#include "CIconTable.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "Xi.h"

namespace SearchWidgets {

Widget Column(Widget parent, const char *name, unsigned char orientation)
{
  return XtVaCreateManagedWidget(name, xmRowColumnWidgetClass, parent, XmNorientation, orientation, XmNpacking,
                                 XmPACK_TIGHT, XmNspacing, 2, XmNmarginWidth, 2, XmNmarginHeight, 2, nullptr);
}

Widget Label(Widget parent, const char *name, const char *text, int width)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, nullptr);
  if (width > 0) XtVaSetValues(w, XmNwidth, width, XmNrecomputeSize, False, nullptr);
  XmStringFree(s);
  return w;
}

Widget LabelledField(Widget parent, const char *rowName, const char *labelName, const char *label, int labelWidth,
                     CTextField *&field, const char *fieldName, int maxLength, int columns)
{
  Widget row = Column(parent, rowName, XmHORIZONTAL);
  XtVaSetValues(row, XmNentryVerticalAlignment, XmALIGNMENT_CENTER, nullptr);
  Label(row, labelName, label, labelWidth);
  field = new CTextField(fieldName);
  field->create(row);
  set_ctextfield_maxLength(field, maxLength);
  set_ctextfield_columns(field, static_cast<short>(columns));
  field->manage();
  return row;
}

Widget CheckBox(Widget parent, const char *name, const char *label, int set)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(label));
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, parent, XmNlabelString, s, XmNindicatorType,
                                     XmN_OF_MANY, XmNindicatorSize, 16, XmNset, set ? XmSET : XmUNSET, nullptr);
  XmStringFree(s);
  return w;
}

Widget Button(Widget parent, const char *name, const char *label)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(label));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNlabelString, s, nullptr);
  XmStringFree(s);
  return w;
}

Widget IconButton(Widget toolbar, const char *name, unsigned short icon, const char *tip, Pixmap &pixmap)
{
  CApplication *app = CApplication::GetApp();
  CIconTable *icons = app ? app->GetIconTable() : nullptr;
  int size = app ? app->smallIconButtonSize : 26;
  Pixel background = 0;
  XtVaGetValues(toolbar, XmNbackground, &background, nullptr);
  pixmap = icons ? icons->IconNameToOpaquePixmap(icon, background) : 0;
  XmString label = XmStringCreateLocalized(const_cast<char *>(tip));
  Widget w = XtVaCreateManagedWidget(name, xiIconButtonWidgetClass, toolbar, XmNwidth, size, XmNheight, size,
                                     XmNiconPlacement, XmIconOnly, XmNarmColor, background, XmNentryLabelString,
                                     label, nullptr);
  XmStringFree(label);
  if (pixmap != 0 && pixmap != XmUNSPECIFIED_PIXMAP) XtVaSetValues(w, XmNpixmap, pixmap, nullptr);
  CUtils::FreePixmapWithWidget(w, pixmap);
  return w;
}

void Activate(Widget button) { DialogParts::Press(button); }

void SetLabel(Widget w, const VRX_String &text) { CUtils::SetLabelString(w, text); }

void ReportFailure(const char *module, int thrown) { CApplication::ReportCallbackException(module, thrown); }

}  // namespace SearchWidgets
