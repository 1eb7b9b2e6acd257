/* The wiring of hvcal: each subsystem's hooks, services and commands,
** installed by main() before the toolkit starts, in this order (the agenda's
** command hooks before the commands that ask them what exists). */
#ifndef HVCAL_WIRING_H
#define HVCAL_WIRING_H

void InstallStartupWiring();
void InstallDatabaseWiring();
void InstallAgendaWiring();
void InstallEditorWiring();
void InstallIntrayWiring();
void InstallDialogsWiring();
void InstallPrintWiring();
void InstallAddressBookWiring();
void InstallOfflineWiring();
void InstallExchangeWiring();
void InstallPrefsWiring();

/* All of the above, in order. */
void InstallWiring();

#endif
