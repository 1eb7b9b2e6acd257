/* The widgets the export and import pages share: a titled frame, a row, a
** toggle with a visible set state, a label, and the callback that forwards
** to a page's handler. Every text is set here from the string given. */
#ifndef CTRANSFERPARTS_H
#define CTRANSFERPARTS_H

#include <X11/Intrinsic.h>

#include "DialogParts.h"

namespace TransferParts {

Widget Frame(Widget parent, const char *name, const char *titleName, const char *title);
Widget Row(Widget parent, const char *name);
/* radio gives the one-of-many indicator */
Widget Toggle(Widget parent, const char *name, const char *text, bool radio);
Widget Label(Widget parent, const char *name, const char *text);
/* Changes the sensitivity only when it differs. */
void Sensitive(Widget w, int on);
bool IsSet(Widget w);

/* The Xt callback of a page's handler: client is the page. */
template <class P, void (P::*Handler)()>
void Call(Widget, XtPointer client, XtPointer)
{
  try {
    (static_cast<P *>(client)->*Handler)();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

}  // namespace TransferParts

#endif
