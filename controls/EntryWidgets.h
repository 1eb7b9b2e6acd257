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

/* The argument of a control's toolkit callback: the control and a number
** (1 for the spin's increment, else 0). */
template <class C>
struct EntryCallbackArg {
  C *control;
  long arg;
};

/* Shows what a callback threw (the unexpected-error alert); never throws. */
void EntryReportException(const char *module, int thrown);

/* A toolkit callback that calls member M of the control with the number
** of its argument; no exception crosses the toolkit. */
template <class C, void (C::*M)(Widget, XtPointer, XtPointer)>
void EntryForward(Widget w, XtPointer client, XtPointer call)
{
  EntryCallbackArg<C> *a = static_cast<EntryCallbackArg<C> *>(client);
  try {
    (a->control->*M)(w, reinterpret_cast<XtPointer>(a->arg), call);
  } catch (int thrown) {
    EntryReportException(a->control->className(), thrown);
  }
}

#endif
