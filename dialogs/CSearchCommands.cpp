// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSearchCommands.h"

#include "CEditorSearch.h"
#include "CMenu.h"
#include "CSearchOne.h"
#include "CUserInfo.h"

void CSearchCommands::Install()
{
  static CEditorSearch editorSearch;
  VRX_SetEditorSearch(&editorSearch);
  CMenu::SetCommandHandler(SEARCHDIRECTORY, Run);
  CMenu::SetCommandHandler(USERINFO, Run);
}

int CSearchCommands::Run(MENU_COMMAND command, Widget, Widget shell)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  if (command == SEARCHDIRECTORY) return CSearchOne::Display(shell, 0, 1, 7);
  if (command == USERINFO) {
    const OVIAPI_Item item = db->GetCurrentItem();   // a copy: the dialog may change the user's
    CUserInfo::Display(shell, item);
  }
  return 0;
}
