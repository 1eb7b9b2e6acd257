/* CABEntryParts: the widgets the address-book entry pages share: forms
** placed by hundredths of their parent form, labels whose text is set
** here, frames with a title, and text fields that report to a listener.
*/
#ifndef CABENTRYPARTS_H
#define CABENTRYPARTS_H

#include <X11/Intrinsic.h>

class CListener;
class CTextField;

namespace CABEntryParts {

/* A form of the name (fraction base 100); managed. */
Widget Form(Widget parent, const char *name);
Widget Label(Widget parent, const char *name, const char *text);
/* A frame with a title label and a work form (fraction base 100). */
Widget Frame(Widget parent, const char *name, const char *titleName, const char *title, const char *formName,
             Widget &form);
/* Attaches w by positions (hundredths) of its form; -1 leaves a side free. */
void Place(Widget w, int top, int bottom, int left, int right);
/* A managed text field of at most maxLength characters, listened to. */
CTextField *Field(Widget parent, const char *name, int maxLength, CListener *listener);
/* The label's text. */
void SetLabel(Widget label, const char *text);

}  // namespace CABEntryParts

#endif
