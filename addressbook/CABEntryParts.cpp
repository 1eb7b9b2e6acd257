#include "CABEntryParts.h"

#include "DialogParts.h"

#include <algorithm>

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/List.h>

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

void PlaceBeside(Widget label, Widget field, int top, int bottom, int left, int right)
{
  Place(label, top, bottom, left, -1);
  XtVaSetValues(label, XmNrightAttachment, XmATTACH_NONE, nullptr);
  Place(field, top, bottom, -1, right);
  XtVaSetValues(field, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, label, XmNleftOffset, 4, nullptr);
}

void PlaceBelow(Widget w, Widget above, int offset)
{
  if (above)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, offset, XmNbottomAttachment,
                  XmATTACH_NONE, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, offset, XmNbottomAttachment, XmATTACH_NONE,
                  nullptr);
}

void SameWidth(const Widget *labels, int count)
{
  Dimension widest = 0;
  for (int i = 0; i < count; i++) {
    XtWidgetGeometry size;
    XtQueryGeometry(labels[i], nullptr, &size);
    if (size.width > widest) widest = size.width;
  }
  for (int i = 0; i < count; i++) XtVaSetValues(labels[i], XmNrecomputeSize, False, XmNwidth, widest, nullptr);
}

namespace {

/* The width a combination box needs for the widest text of its list. */
int WidestNeed(Widget combo)
{
  Widget list = XtNameToWidget(combo, "*list"), text = XtNameToWidget(combo, "*text"),
         arrow = XtNameToWidget(combo, "*arrow");
  if (list == nullptr || text == nullptr) return 0;
  XmStringTable items = nullptr;
  int count = 0;
  XtVaGetValues(list, XmNitems, &items, XmNitemCount, &count, nullptr);
  XmRenderTable fonts = nullptr;
  Dimension margin = 0, shadow = 0, highlight = 0, textHeight = 0, arrowWidth = 0, outerShadow = 0,
            outerHighlight = 0;
  XtVaGetValues(text, XmNrenderTable, &fonts, XmNmarginWidth, &margin, XmNshadowThickness, &shadow,
                XmNhighlightThickness, &highlight, XmNheight, &textHeight, nullptr);
  if (fonts == nullptr) return 0;
  if (arrow) XtVaGetValues(arrow, XmNwidth, &arrowWidth, nullptr);
  XtVaGetValues(combo, XmNshadowThickness, &outerShadow, XmNhighlightThickness, &outerHighlight, nullptr);
  Dimension widest = 0;
  for (int i = 0; i < count; i++) {
    const Dimension w = XmStringWidth(fonts, items[i]);
    if (w > widest) widest = w;
  }
  // the arrow is as wide as the text is high while the box has not laid it out
  if (arrowWidth == 0) arrowWidth = textHeight;
  return widest + 2 * (margin + shadow + highlight) + arrowWidth + 2 * (outerShadow + outerHighlight) + 4;
}

}  // namespace

void FitWidest(const Widget *combos, int count)
{
  int width = 0;
  for (int i = 0; i < count; i++) width = std::max(width, WidestNeed(combos[i]));
  if (width > 0)
    for (int i = 0; i < count; i++) XtVaSetValues(combos[i], XmNwidth, width, nullptr);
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
