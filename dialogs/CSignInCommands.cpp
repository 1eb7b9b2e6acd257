// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSignInCommands.h"

#include "CChangePassword.h"
#include "CDlgAbout.h"
#include "CMenu.h"
#include "VRX_Except.h"

namespace {
int Run(MENU_COMMAND command, Widget, Widget shell)
{
  try {
    switch (command) {
      case CHANGEPASSWORD: CChangePassword::Display(shell, 0); break;
      case PRODUCTINFO: CDlgAbout::Display(shell); break;
      default: break;
    }
  } catch (int thrown) {
    if (!VRX_Except::IsServiceException(thrown) || VRX_Except::GetServiceError(thrown) != 0x19A04)
      VRX_Except::UnexpectedException("CSignInCommands", 0, thrown);
  }
  return 0;
}
}  // namespace

void CSignInCommands::Install()
{
  CMenu::SetCommandHandler(CHANGEPASSWORD, Run);
  CMenu::SetCommandHandler(PRODUCTINFO, Run);
}
