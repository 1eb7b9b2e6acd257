/* hvcal's dialog commands: the remote commands, searches, sign-in, the small
** dialogs and the access rights. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CAccRights.h"
#include "CRemoteUtils.h"
#include "CSearchCommands.h"
#include "CSearchOneChooser.h"
#include "CSignInCommands.h"
#include "CSmallDialogCommands.h"

void InstallDialogsWiring()
{
  CRemoteUtils::InstallCommandHandlers();
  CSearchCommands::Install();
  CSearchOneChooser::Install();
  CSignInCommands::Install();
  CSmallDialogCommands::Install();
  CAccRights::Install();
}
