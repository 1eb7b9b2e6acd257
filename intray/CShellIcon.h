#ifndef CSHELLICON_H
#define CSHELLICON_H

// The icon a window's shell shows when iconified: its picture and its name.

#include <X11/Intrinsic.h>

#include "morvane/defs.h"

// Sets the shell's icon pixmap and mask from the application's icon table (nothing without one).
void SetShellIconPixmap(Widget shell, U16 icon);
// Sets the shell's icon name from the string table.
void SetShellIconName(Widget shell, U16 textId);

#endif
