/* The commands of the command system that open the dialogs of the sign-in
** and account family: change password (CHANGEPASSWORD), About
** (PRODUCTINFO), and open an agenda or tasks (OPENANAGENDA, OPENTASKS, and
** OPENTASKSDESIGNATE: the tasks of a user whose designate one is), these
** only when the command hooks can make day and task windows.
** Install once at start-up, after the command hooks; until then those
** commands stay insensitive. */
#ifndef CSIGNINCOMMANDS_H
#define CSIGNINCOMMANDS_H

class CSignInCommands {
public:
  static void Install();
};

#endif
