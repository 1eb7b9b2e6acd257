/* What the import logic asks of the user: the file to read, its error
** alerts and the sentence that tells what it did. The program's own (the
** file selection dialog, the alerts over the current shell and the status
** line) serve unless a test installs others. */
#ifndef VRX_IMPORTPROMPTS_H
#define VRX_IMPORTPROMPTS_H

#include "VRX_String.h"

class VRX_ImportPrompts {
public:
  virtual ~VRX_ImportPrompts() {}
  /* The file selection dialog for an existing file, starting at initial;
  ** false when the user cancelled. */
  virtual bool ChooseFile(const VRX_String &initial, VRX_String &chosen) = 0;
  /* An error alert with the title 1131. */
  virtual void Error(const VRX_String &message) = 0;
  /* A warning alert: what was read, but not taken. */
  virtual void Warn(const VRX_String &message);
  /* A question with Yes (true) and No. */
  virtual bool Ask(const VRX_String &question);
  /* Tells that the import is done (the status line of the main windows). */
  virtual void Done(const VRX_String &message);

  /* The prompts in use; null installs the program's again. */
  static VRX_ImportPrompts &Get();
  static void Set(VRX_ImportPrompts *prompts);
  /* The error alert of a string id. */
  static void ErrorOf(unsigned short id);
};

#endif
