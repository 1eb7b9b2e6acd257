/* hvcal's printing: the engine behind the print dialogs and their commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CPrintHooks.h"
#include "CPrintStatus.h"
#include "PR_AgendaPageJobs.h"

void InstallPrintWiring()
{
  InstallPrintHooks();
  CPrintHooks::Install();
  InstallAgendaPageJobs();
}
