/* The widgets the small modal dialogs of the controls share: their form,
** a read-only message text, a push button placed by position in the
** bottom row, and a list placed between two widgets. Every text is set
** here from the string given, so the dialogs show without a resource file.
*/
#ifndef DIALOGPARTS_H
#define DIALOGPARTS_H

#include <X11/Intrinsic.h>

#include "LBSelectionPolicy.h"
#include "TListBox.h"
#include "VRX_String.h"

namespace DialogParts {

/* Reports an integer failure that reached a callback (never let through Xt). */
void ReportFailure(long thrown);

/* The Xt callback of a dialog's handler: client is the dialog. */
template <class D, void (D::*Handler)(Widget, XtPointer, XtPointer)>
void Forward(Widget w, XtPointer client, XtPointer call)
{
  try {
    (static_cast<D *>(client)->*Handler)(w, nullptr, call);
  } catch (int thrown) {
    ReportFailure(thrown);
  }
}

/* A form of the size under the dialog shell: resize policy grow, full
** application modal. */
Widget NewForm(Widget shell, const char *name, int width, int height);
/* A read-only multi-line text with word wrap and no cursor, across the top
** of the form (left and right offsets side). */
Widget NewMessage(Widget form, const char *name, int rows, int side, int top, const VRX_String &text);
/* A 100 x 30 push button in the bottom row, from left to right hundredths
** of the form's width; activate runs callback with client. */
Widget NewButton(Widget form, const char *name, const char *label, int left, int right, int bottom,
                 XtCallbackProc callback, XtPointer client);
/* A new one-column list box of the name in the form, placed as
** PlaceBetween places it; sorted by text when sorted is non-zero. */
template <class T>
TListBox<T> *NewList(const char *name, Widget form, Widget above, int top, Widget below, int bottom, int side,
                     int sorted, LB::SelectionPolicy policy);

/* Attaches w below above (offset top), above below (offset bottom) and to
** the form's sides (offset side). */
void PlaceBetween(Widget w, Widget above, int top, Widget below, int bottom, int side);
/* Attaches w by positions (hundredths) of its form; -1 leaves a side free. */
void PlaceByPosition(Widget w, int top, int bottom, int left, int right);
/* The message text, the insertion point at 0. */
void SetMessage(Widget text, const VRX_String &message);
/* The form's dialog title. */
void SetTitle(Widget form, const VRX_String &title);
/* Presses the button as the activate key does. */
void Press(Widget button);

template <class T>
TListBox<T> *NewList(const char *name, Widget form, Widget above, int top, Widget below, int bottom, int side,
                     int sorted, LB::SelectionPolicy policy)
{
  TListBox<T> *list = new TListBox<T>(name);
  list->create(form);
  list->manage();
  PlaceBetween(list->baseWidget(), above, top, below, bottom, side);
  list->Initialize();
  if (sorted) list->SetSorting(1, nullptr);
  list->SetSelectionPolicy(policy);
  return list;
}

}  // namespace DialogParts

#endif
