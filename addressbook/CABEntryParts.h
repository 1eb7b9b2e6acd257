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
/* The label at position left of its form, as wide as its text; the field
** from the label's right edge to position right. Top and bottom by
** positions (-1 leaves them free), the same for both. */
void PlaceBeside(Widget label, Widget field, int top, int bottom, int left, int right);
/* The labels all as wide as the widest of their texts, so that the fields
** placed beside them line up (in one form or in several). */
void SameWidth(const Widget *labels, int count);
/* The combination boxes all as wide as the widest text of their lists
** needs, so that each kind shows whole whatever room its form has. */
void FitWidest(const Widget *combos, int count);
/* w keeps its own height, its top offset pixels below above (below its
** form's top when above is null); its other sides as they are. */
void PlaceBelow(Widget w, Widget above, int offset);
/* A managed text field of at most maxLength characters, listened to. */
CTextField *Field(Widget parent, const char *name, int maxLength, CListener *listener);
/* The label's text. */
void SetLabel(Widget label, const char *text);

}  // namespace CABEntryParts

#endif
