#include "CABEntryParts.h"

#include "DialogParts.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>

#include "CListener.h"
#include "CTextField.h"

namespace CABEntryParts {

Widget Form(Widget parent, const char *name)
{
  return XtVaCreateManagedWidget(name, xmFormWidgetClass, parent, XmNfractionBase, 100, nullptr);
}

void SetLabel(Widget label, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(label, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

Widget Label(Widget parent, const char *name, const char *text)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
  SetLabel(w, text);
  return w;
}

Widget Frame(Widget parent, const char *name, const char *titleName, const char *title, const char *formName,
             Widget &form)
{
  Widget frame = XtVaCreateManagedWidget(name, xmFrameWidgetClass, parent, nullptr);
  if (titleName) {
    Widget t = Label(frame, titleName, title);
    XtVaSetValues(t, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  }
  form = formName ? Form(frame, formName) : nullptr;
  return frame;
}

void Place(Widget w, int top, int bottom, int left, int right)
{
  DialogParts::PlaceByPosition(w, top, bottom, left, right);
}

CTextField *Field(Widget parent, const char *name, int maxLength, CListener *listener)
{
  CTextField *field = new CTextField(name);
  field->create(parent);
  if (maxLength > 0) set_ctextfield_maxLength(field, maxLength);
  field->manage();
  if (listener) field->AddListener(listener);
  return field;
}

}  // namespace CABEntryParts
