/* The tool tips of the time grids and the note lists: an override shell
** "tipShell" holding the label "tipLabel", with the visual, colormap and
** depth of the widget's top-level shell and a one-pixel border, popped up
** without a grab below the pointer and kept on the screen. */
#ifndef CTIPSHELL_H
#define CTIPSHELL_H

#include <X11/Intrinsic.h>

#include "VRX_String.h"

/* Where a tip of the size (border included) goes for the pointer: 10
** pixels below it, shifted left at the right edge, above it (5 pixels) at
** the bottom edge, never off the top or left. */
void PlaceTip(int pointerX, int pointerY, int width, int height, int screenWidth, int screenHeight, int &x, int &y);

/* The tip shown for the pointer at rootX, rootY; the caller destroys it. */
Widget ShowTipShell(Widget near, const VRX_String &text, int rootX, int rootY);

#endif
