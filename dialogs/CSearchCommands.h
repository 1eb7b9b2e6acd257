/* CSearchCommands: the menu commands the search dialogs run: "Search
** Directory" (the search browsed, over people, resources and groups) and
** "User Information" (the signed-in user's own record). */
#ifndef CSEARCHCOMMANDS_H
#define CSEARCHCOMMANDS_H

#include <X11/Intrinsic.h>

#include "CMenuCommand.h"

class CSearchCommands {
public:
  /* Installs the handlers of SEARCHDIRECTORY and USERINFO, and the search
  ** of the event window's attendee page. */
  static void Install();
  /* The handler: shell is the parent of the dialog. */
  static int Run(MENU_COMMAND command, Widget w, Widget shell);
};

#endif
