/* Shells whose window is going: the components below such a shell leave
** their widgets to the shell's own destruction instead of destroying them
** one by one (BxUIComponent's destructor).
**
** Inside a callback Xt only marks a destroyed widget and frees it when the
** event's dispatch ends. A component's widget destroyed there before its
** shell is freed first, and its siblings' form attachments still name it
** when the shell's turn comes: Motif reads the freed widget. With the shell
** marked, the shell goes first and takes everything below it at once.
*/
#ifndef HV_BXCLOSINGSHELL_H
#define HV_BXCLOSINGSHELL_H

#include <X11/Intrinsic.h>

/* Marks the shell as going, or no longer going; forgotten with the shell. */
void BxSetShellClosing(Widget shell, bool closing);
/* Whether a shell at or above w is marked. */
bool BxInClosingShell(Widget w);
/* Destroys w unless a shell at or above it is marked; the siblings of w in
** a form first let go of their attachments to it (Motif's form reads the
** widget an attachment names even after it was destroyed). */
void BxDestroyUnlessClosing(Widget w);

#endif
