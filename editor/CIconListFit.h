/* Keeps an icon-array list's text column over the width its icon columns
** leave whenever the list's grid is mapped or changes size. */
#ifndef CICONLISTFIT_H
#define CICONLISTFIT_H

#include <X11/Intrinsic.h>

#include "CApplication.h"

/* The event handler: client is the list (List::AdjustAfterResize with
** kIconColumns), installed with StructureNotifyMask on its base widget. */
template <class List, unsigned short kIconColumns>
void FitIconListOnConfigure(Widget, XtPointer client, XEvent *event, Boolean *)
{
  try {
    if (event && (event->type == ConfigureNotify || event->type == MapNotify))
      static_cast<List *>(client)->AdjustAfterResize(kIconColumns);
  } catch (int thrown) {
    CApplication::ReportCallbackException("TIconArrayListBox", thrown);
  }
}

template <unsigned short kIconColumns, class List>
void FitIconListOnResize(List *list)
{
  XtAddEventHandler(list->baseWidget(), StructureNotifyMask, False, FitIconListOnConfigure<List, kIconColumns>, list);
}

#endif
