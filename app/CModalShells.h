/* CModalShells: the shells of the modal dialogs shown now, the innermost
** last, each holding the exclusive grab that blocks the other windows.
**
** A window manager may raise a window they block over them (twm raises a
** window at a click on its title, whatever is transient for it): the first
** button pressed in a blocked window raises them again, outermost first,
** so that the user finds the dialog that waits for an answer. A main
** window shown or raised meanwhile (the reminder that rings again) raises
** them too.
*/
#ifndef CMODALSHELLS_H
#define CMODALSHELLS_H

#include <X11/Intrinsic.h>
#include <X11/StringDefs.h>

class CModalShells {
public:
  /* Adds the shell's exclusive grab and keeps it as the innermost. */
  static void Add(Widget shell);
  /* Takes the shell's grab away; a shell destroyed meanwhile is gone
  ** already. */
  static void Remove(Widget shell);
  /* Whether a modal dialog shown now blocks the widget: the widget is not
  ** within the innermost one. */
  static bool Blocks(Widget w);
  /* Raises the shown ones over every other window, outermost first: a
  ** window shown or raised while they are up stays under them. */
  static void RaiseAll();

private:
  static Boolean DispatchButtonPress(XEvent *event);
  static void ShellDestroyed(Widget shell, XtPointer, XtPointer);
};

#endif
