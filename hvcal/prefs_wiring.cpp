/* hvcal's preference dialogs' commands. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CAgendaPrefs.h"
#include "CColorEntries.h"
#include "CDefPrefs.h"
#include "CGenPrefs.h"
#include "CIntrayPrefs.h"
#include "COfflinePrefs.h"

void InstallPrefsWiring()
{
  CGenPrefs::Install();
  CAgendaPrefs::Install();
  CColorEntries::Install();
  CDefPrefs::Install();
  CIntrayPrefs::Install();
  COfflinePrefs::Install();
}
