/* The product logo (icon 214) of the sign-in and About dialogs, drawn on
** the background of the widget that shows it. */
#ifndef DIALOGLOGO_H
#define DIALOGLOGO_H

#include <X11/Intrinsic.h>

/* Shows the logo in the label and returns its pixmap, which the caller
** frees; 0 (and a text label) when there is no icon table. */
Pixmap ShowDialogLogo(Widget label);
/* Frees a pixmap ShowDialogLogo returned. */
void FreeDialogLogo(Widget label, Pixmap pixmap);

#endif
