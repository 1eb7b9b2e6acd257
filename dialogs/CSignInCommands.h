/* The commands of the command system that open the dialogs of the sign-in
** and account family: change password (CHANGEPASSWORD) and About
** (PRODUCTINFO). Install once at start-up; until then those commands stay
** insensitive. */
#ifndef CSIGNINCOMMANDS_H
#define CSIGNINCOMMANDS_H

class CSignInCommands {
public:
  static void Install();
};

#endif
