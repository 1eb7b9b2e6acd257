/* The command "EXPORTDATA": the export flow from any window, with the
** address book of an address-book window. */
#ifndef CEXPORTCOMMANDS_H
#define CEXPORTCOMMANDS_H

class CExportCommands {
public:
  static void Install();
};

#endif
