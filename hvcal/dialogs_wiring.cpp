/* hvcal's dialog commands: the remote commands, searches, sign-in, the small
** dialogs and the access rights. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CAccRights.h"
#include "CFile.h"
#include "CFileSelectDlog.h"
#include "CFileSelectionField.h"
#include "CRemoteUtils.h"
#include "CSearchCommands.h"
#include "CSearchOneChooser.h"
#include "CSignInCommands.h"
#include "CSmallDialogCommands.h"

namespace {

/* A path field's Browse: the file selection dialog in the field's mode,
** starting at its path, whose file name is the default name. */
int BrowseForField(Widget parent, FSD_MODE mode, VRX_String &path)
{
  VRX_String name, chosen;
  if (mode != FSD_SELECT_DIRECTORY) CFile::GetNameFromFilePath(path.GetText(), name);
  if (!CFileSelectDlog::Display(parent, mode, name, chosen, &path)) return 0;
  path = chosen;
  return 1;
}

}  // namespace

void InstallDialogsWiring()
{
  CFileSelectionField::SetBrowser(BrowseForField);
  CRemoteUtils::InstallCommandHandlers();
  CSearchCommands::Install();
  CSearchOneChooser::Install();
  CSignInCommands::Install();
  CSmallDialogCommands::Install();
  CAccRights::Install();
}
