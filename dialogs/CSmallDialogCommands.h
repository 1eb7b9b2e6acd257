/* CSmallDialogCommands: the menu commands of the small server dialogs:
** "Where Is..." (WHEREIS) and "Manage Groups..." (MANAGEGROUPS). */
#ifndef CSMALLDIALOGCOMMANDS_H
#define CSMALLDIALOGCOMMANDS_H

#include <X11/Intrinsic.h>

#include "CMenuCommand.h"

class CSmallDialogCommands {
public:
  static void Install();
  /* The handler: shell is the parent of the dialog. */
  static int Run(MENU_COMMAND command, Widget w, Widget shell);
};

#endif
