/* CPrintHooks: what the windows and dialogs print through, filled with the
** generic print dialog: the group selection dialog's groups and members,
** the search dialogs' result rows, one entry of the agenda and the pages
** a window describes (agenda windows until the agenda print dialog exists,
** the task and in-tray windows). */
#ifndef CPRINTHOOKS_H
#define CPRINTHOOKS_H

#include "VRX_String.h"
#include "ovitypes.h"

class VRX_PagesToPrint;

class CPrintHooks {
public:
  /* Installs the group and search print hooks. */
  static void Install();
  /* The print dialog over the current shell for one event instance. */
  static void PrintEntry(const OVIAPI_xInstanceId &instance);
  /* The print dialog over the current shell for the pages. */
  static void PrintPages(VRX_PagesToPrint &pages, const VRX_String &fileName);
};

#endif
