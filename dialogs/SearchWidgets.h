/* SearchWidgets: the widget parts the search dialogs and the information
** dialogs share: labelled text fields in row-columns, labels, check boxes,
** icon buttons of a tool bar, and the Xt callback of a member.
*/
#ifndef SEARCHWIDGETS_H
#define SEARCHWIDGETS_H

#include <X11/Intrinsic.h>

#include "CTextField.h"
#include "VRX_String.h"

namespace SearchWidgets {

/* A row-column of the orientation (XmHORIZONTAL, XmVERTICAL), managed. */
Widget Column(Widget parent, const char *name, unsigned char orientation);
/* A managed label showing text; width 0 lets it take its text's width. */
Widget Label(Widget parent, const char *name, const char *text, int width = 0);
/* A horizontal row-column holding a label of the width and a new text
** field of the length and columns, both managed; the field is the caller's. */
Widget LabelledField(Widget parent, const char *rowName, const char *labelName, const char *label, int labelWidth,
                     CTextField *&field, const char *fieldName, int maxLength, int columns);
/* A managed check box, set or not. */
Widget CheckBox(Widget parent, const char *name, const char *label, int set);
/* A managed push button. */
Widget Button(Widget parent, const char *name, const char *label);
/* An icon button of a tool bar with the tip; the pixmap made for it (0
** without an icon table) is the caller's to free. */
Widget IconButton(Widget toolbar, const char *name, unsigned short icon, const char *tip, Pixmap &pixmap);
/* Presses the button as its activate key does. */
void Activate(Widget button);
/* The widget's text as a label. */
void SetLabel(Widget w, const VRX_String &text);

/* The Xt callback of a member handler; client is the object. Integer
** failures are reported, never let through Xt. */
template <class D, void (D::*Handler)(Widget, XtPointer, XtPointer)>
void Forward(Widget w, XtPointer client, XtPointer call);

void ReportFailure(const char *module, int thrown);

template <class D, void (D::*Handler)(Widget, XtPointer, XtPointer)>
void Forward(Widget w, XtPointer client, XtPointer call)
{
  try {
    (static_cast<D *>(client)->*Handler)(w, nullptr, call);
  } catch (int thrown) {
    ReportFailure("dialogs", thrown);
  }
}

}  // namespace SearchWidgets

#endif
