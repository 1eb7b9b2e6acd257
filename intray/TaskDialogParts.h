/* Widgets the task dialog and its pages share: labels and toggles with
** their texts set here, and placing a widget on a form at a position. */
#ifndef TASKDIALOGPARTS_H
#define TASKDIALOGPARTS_H

#include <X11/Intrinsic.h>

namespace TaskDialogParts {

Widget Label(Widget form, const char *name, const char *text);
Widget Toggle(Widget form, const char *name, XtCallbackProc changed, XtPointer client);
Widget Button(Widget form, const char *name, const char *text, XtCallbackProc activate, XtPointer client);
/* Attaches w to the form's top-left corner at x, y. */
void At(Widget w, int x, int y);
/* Sets a toggle without its callback; reads one. */
void SetToggle(Widget toggle, int on);
int GetToggle(Widget toggle);

/* An Xt callback to a member without arguments; integer exceptions are
** reported and stop here. */
void ReportFailure(const char *module, long thrown);
template <class C, void (C::*Member)()>
void Forward(Widget, XtPointer client, XtPointer)
{
  try {
    (static_cast<C *>(client)->*Member)();
  } catch (int thrown) {
    ReportFailure(C::kModule, thrown);
  }
}

}  // namespace TaskDialogParts

#endif
