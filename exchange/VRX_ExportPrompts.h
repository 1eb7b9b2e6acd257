/* What the export logic asks of the user: the output file and its alerts.
** The program's own (the file selection dialog and the alerts over the
** current shell) serve unless a test installs others. */
#ifndef VRX_EXPORTPROMPTS_H
#define VRX_EXPORTPROMPTS_H

#include "VRX_String.h"

class VRX_ExportPrompts {
public:
  virtual ~VRX_ExportPrompts() {}
  /* The file selection dialog for a file to write, starting at initial;
  ** false when the user cancelled. */
  virtual bool ChooseFile(const VRX_String &initial, VRX_String &chosen) = 0;
  /* An error alert with the title 1131; true when closed with its OK
  ** button (shown again otherwise). */
  virtual bool Error(const VRX_String &message) = 0;
  /* A question; true for Yes. */
  virtual bool Ask(const VRX_String &message) = 0;
  /* VRX_Alert::ShowAlert of the type with the title 1131. */
  virtual void Alert(int type, const VRX_String &message) = 0;
  /* Tells that the export is done (the status line of the main windows). */
  virtual void Done(const VRX_String &message) = 0;

  /* The prompts in use; null installs the program's again. */
  static VRX_ExportPrompts &Get();
  static void Set(VRX_ExportPrompts *prompts);
};

#endif
