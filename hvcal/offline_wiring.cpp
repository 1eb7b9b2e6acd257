/* hvcal's off-line commands: the services of the off-line switch and File >
** Download for Off-line Work (the command asks first, then the download's
** dialog runs). */
#include "wiring.h"
#include "VRX_Database.h"
#include "CMenu.h"
#include "CMotifDownload.h"
#include "COffline.h"

namespace {

int Download(MENU_COMMAND, Widget, Widget shell) { return CMotifDownload::Display(shell); }

}  // namespace

void InstallOfflineWiring()
{
  COffline::Install();
  CMenu::SetCommandHandler(DOWNLOADDATABASE, Download);
}
