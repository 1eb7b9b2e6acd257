/* Small widget makers shared by the agenda, colour, entry-default and
** in-tray preference dialogs. */
#ifndef CAGENDAPREFSPARTS_H
#define CAGENDAPREFSPARTS_H

#include <Xm/Xm.h>

class CTabDialog;

namespace AgendaPrefsParts {

Widget Label(Widget parent, const char *name, const char *text);
/* A check box, or a one-of-many toggle, with its value-changed callback. */
Widget Toggle(Widget parent, const char *name, const char *text, bool oneOfMany = false,
              XtCallbackProc changed = nullptr, XtPointer client = nullptr);
/* An etched frame titled by a label; returns the frame. */
Widget Frame(Widget parent, const char *name, const char *titleName, const char *title);
/* A row column of the orientation, managed. */
Widget Column(Widget parent, const char *name, unsigned char orientation = XmVERTICAL);
/* A radio box (one of many, one always set), managed. */
Widget RadioBox(Widget parent, const char *name);
void TabLabel(Widget page, const char *text);
int GetState(Widget toggle);
/* The state set without its callbacks. */
void SetState(Widget toggle, int on);
/* The one-of-many toggle set with notification, so its box clears the others. */
void SetStateNotify(Widget toggle);
/* Attaches w to its form's sides, below above (or the top). */
void PlaceBelow(Widget w, Widget above, int offset);
/* The three buttons of a tabbed preference dialog and its tab stack above
** them; the tab stack's selection goes to the dialog's ChangeTab. */
Widget TabStackAbove(Widget form, Widget button, CTabDialog *dialog);

}  // namespace AgendaPrefsParts

#endif
