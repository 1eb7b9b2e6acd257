/* The selections this program hands to other clients, kept safe from the
** closing of the widget that owns them. While another client has not yet
** taken the value (deleted the property it asked for, or asked for the next
** piece of a long value), the toolkit keeps that client's window tied to
** the owning widget and a record naming the widget; a widget destroyed then
** left both behind, and the client's next property change or the
** transfer's time-out used the freed widget. The guard notes the windows
** that ask (each SelectionRequest; for a MULTIPLE request each pair's
** property, a transfer of its own) and, as a widget is destroyed, ends each
** transfer still tied to it as if its client had taken the value. A widget
** of this program that asked into its own window is waited on itself: its
** transfers end as it is destroyed. */
#ifndef SELECTIONTRANSFERS_H
#define SELECTIONTRANSFERS_H

#include <X11/Intrinsic.h>

/* Installs the guard on the display (once; later calls do nothing). */
void InstallSelectionTransferGuard(Display *display);

/* Ends the transfers still tied to the widget; the count ended. The guard
** calls it for every widget destroyed. */
int FinishSelectionTransfers(Widget w);

#endif
