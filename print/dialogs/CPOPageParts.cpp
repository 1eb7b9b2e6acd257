// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageParts.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/ToggleB.h>

#include <new>

#include "CNumberField.h"

namespace POPageParts {

namespace {

void Place(Widget w, int left, int top)
{
  XtVaSetValues(w, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, left, XmNtopAttachment, XmATTACH_FORM,
                XmNtopOffset, top, nullptr);
}

}  // namespace

Widget NewPage(Widget stack, const char *name, const char *tabLabel)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(tabLabel));
  Widget w = XtVaCreateWidget(name, xmFormWidgetClass, stack, XmNwidth, 520, XmNheight, 200, XmNresizePolicy,
                              XmRESIZE_NONE, "tabLabelString", s, nullptr);
  XmStringFree(s);
  return w;
}

Widget NewToggle(Widget form, const char *name, const char *text, int left, int top)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, form, XmNlabelString, s, nullptr);
  XmStringFree(s);
  Place(w, left, top);
  return w;
}

Widget NewLabel(Widget form, const char *name, const char *text, int left, int top)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, nullptr);
  XmStringFree(s);
  Place(w, left, top);
  return w;
}

CNumberField *NewNumber(Widget form, const char *name, int columns, int maxLength, int left, int top)
{
  CNumberField *field = new (std::nothrow) CNumberField(name);
  if (!field) throw 1000;
  field->create(form);
  XtVaSetValues(field->GetTextWidget(), XmNcolumns, columns, XmNmaxLength, maxLength, nullptr);
  Place(field->baseWidget(), left, top);
  field->manage();
  return field;
}

void SetToggle(Widget toggle, unsigned long on) { XmToggleButtonSetState(toggle, on ? True : False, False); }

unsigned long GetToggle(Widget toggle) { return XmToggleButtonGetState(toggle) ? 1 : 0; }

}  // namespace POPageParts
