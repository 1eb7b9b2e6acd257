/* The Xt actions of the time grids, registered once per application (a
** header of its own, so that start-up code needs nothing else of the
** grid). */
#ifndef CAGENDAVIEWACTIONS_H
#define CAGENDAVIEWACTIONS_H

#include <X11/Intrinsic.h>

/* CAgendaViewButtonClick, -ButtonRelease, -Traverse, -AcceptEditChanges,
** -CancelEditChanges, -DeleteEntry, -KeyPress and -Cmd. */
void CAgendaViewAddAppActions(XtAppContext context);

#endif
