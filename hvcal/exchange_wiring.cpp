/* hvcal's export and import commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CExportCommands.h"
#include "CImportCommands.h"
#include "CAddrBookSite.h"
#include "CClipboard.h"
#include "CNoteListSite.h"
#include "CTreeExchange.h"
#include "VRX_ExportKinds.h"
#include "VRX_VCardExchange.h"

void InstallExchangeWiring()
{
  CExportCommands::Install();
  VRX_ExportKinds::Install();
  CImportCommands::Install();
  CClipboard::Install();
  CNoteListExchange::Install();
  CAddrBookExchange::Install();
  CTreeExchange::Install();
  VRX_VCardExchange::Install();
}
