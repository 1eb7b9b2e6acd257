/* hvcal's printing: the engine behind the print dialogs and their commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CPrintHooks.h"
#include "CPrintStatus.h"
#include "PR_AgendaPageJobs.h"
#include "PR_ListPagesFactory.h"

void InstallPrintWiring()
{
  InstallPrintHooks();
  CPrintHooks::Install();
  InstallAgendaPageJobs();
  PR_ListPagesFactory::Install();
}
