/* Widget steps shared by the date, time and duration controls: the text
** field whose double and triple clicks select nothing, the spin that is
** set back after every step, the square icon button, and the switch
** between the editable and the read-only look. */
#ifndef ENTRYWIDGETS_H
#define ENTRYWIDGETS_H

#include <X11/Intrinsic.h>

#include "morvane/defs.h"

/* Six position-only entries in the selection array; no drop site. */
void EntryTextClicksSelectNothing(Widget text);
/* Value 0, slider 1, increment 1, page 1, without notification. */
void EntryResetSpin(Widget spin);
/* An icon-only button of size pixels showing icon id drawn on its own
** background; the pixmap (0 when none) goes to *pixmap, owned by the caller. */
Widget EntryIconButton(Widget parent, const char *name, U16 icon, int size, Pixmap *pixmap);
/* Editable: the editable background, traversal and editing on, the spin
** and the button (when not null) managed; read-only: the read-only
** background, traversal, editing and the cursor off, both unmanaged. */
void EntrySetModifiable(Widget text, Widget spin, Widget button, int modifiable, Pixel editable, Pixel readOnly);

#endif
