/* The command "IMPORTDATA": the import flow from any window into the
** signed-in user's own agenda. */
#ifndef CIMPORTCOMMANDS_H
#define CIMPORTCOMMANDS_H

class CImportCommands {
public:
  static void Install();
};

#endif
