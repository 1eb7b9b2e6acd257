/* hvcal's export and import commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CExportCommands.h"
#include "CImportCommands.h"

void InstallExchangeWiring()
{
  CExportCommands::Install();
  CImportCommands::Install();
}
