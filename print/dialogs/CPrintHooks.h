/* CPrintHooks: what the windows and dialogs print through, filled with the
** generic print dialog: the group selection dialog's groups and members,
** the search dialogs' result rows, one entry of the agenda and the pages
** a window describes (the task and in-tray windows); the agenda windows'
** pages through the agenda print dialog. Install also gives every print
** dialog its Options and Setup dialogs. */
#ifndef CPRINTHOOKS_H
#define CPRINTHOOKS_H

#include "VRX_String.h"
#include "ovitypes.h"

class VRX_PagesToPrint;

class CPrintHooks {
public:
  /* Installs the group and search print hooks and the print dialogs'
  ** options and printer setup dialogs. */
  static void Install();
  /* The print dialog over the current shell for one event instance. */
  static void PrintEntry(const OVIAPI_xInstanceId &instance);
  /* The print dialog over the current shell for the pages. */
  static void PrintPages(VRX_PagesToPrint &pages, const VRX_String &fileName);
  /* The agenda print dialog over the current shell for the pages. */
  static void PrintAgenda(VRX_PagesToPrint &pages, const VRX_String &fileName);
};

#endif
