/* The widgets the option tabs share: a page form under the tab stack with
** its tab label, toggles, labels and number fields placed by offsets. */
#ifndef CPOPAGEPARTS_H
#define CPOPAGEPARTS_H

#include <X11/Intrinsic.h>

class CNumberField;

namespace POPageParts {

/* The tab's form (not managed) with its tab label. */
Widget NewPage(Widget stack, const char *name, const char *tabLabel);
/* A toggle at the offsets from the form's top left. */
Widget NewToggle(Widget form, const char *name, const char *text, int left, int top);
Widget NewLabel(Widget form, const char *name, const char *text, int left, int top);
/* A number field of the columns and at most maxLength digits. */
CNumberField *NewNumber(Widget form, const char *name, int columns, int maxLength, int left, int top);
/* The toggle set without notification. */
void SetToggle(Widget toggle, unsigned long on);
unsigned long GetToggle(Widget toggle);

}  // namespace POPageParts

#endif
