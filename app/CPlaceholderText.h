/* CPlaceholderText: a field's text that stands until the user gives his own
** ("Untitled", a remembered user name).
**
** While the user has not touched it, the whole text is selected each time
** the field takes the keyboard focus and after each click into it that
** selects nothing, so that what is typed replaces it. Typing, any other
** change of the text and a key that moves the insertion point touch it;
** from then on the field behaves as any other (a click places the
** insertion point). For Motif text and text field widgets. */
#ifndef CPLACEHOLDERTEXT_H
#define CPLACEHOLDERTEXT_H

#include <X11/Intrinsic.h>

namespace CPlaceholderText {
/* The text the field holds now is its placeholder until the user touches it. */
void Mark(Widget text);
/* Whether the field holds a placeholder the user has not touched. */
bool IsUntouched(Widget text);
/* The field's whole text selected (nothing for an empty field). */
void SelectWhole(Widget text);
}  // namespace CPlaceholderText

#endif
