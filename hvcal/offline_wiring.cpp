/* hvcal's off-line commands: the services of the off-line switch and File >
** Download for Off-line Work (the command asks first, then the download's
** dialog runs). */
#include "wiring.h"
#include "VRX_Database.h"
#include "CMenu.h"
#include "CMotifDownload.h"
#include "COffline.h"
#include "CStatusNotice.h"

namespace {

int Download(MENU_COMMAND, Widget, Widget shell)
{
  const int done = CMotifDownload::Display(shell);
  if (done == 1)
    CStatusNotice::Tell("Download finished: ready for off-line work (File > Go Off-line).");
  return done;
}

}  // namespace

void InstallOfflineWiring()
{
  COffline::Install();
  CMenu::SetCommandHandler(DOWNLOADDATABASE, Download);
}
