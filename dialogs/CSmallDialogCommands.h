/* CSmallDialogCommands: the menu commands of the small server dialogs:
** "Where Is..." (WHEREIS), "Manage Groups..." (MANAGEGROUPS) and "Manage
** Holidays..." (HOLIDAYS, which the windows enable only with the holiday
** right). */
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
