/* CStatusNotice: a sentence on the status line of every main window that
** tells that a long operation (a download, going on or off line, an
** upload) finished and what it did. Switching the connection makes the
** main windows anew, so what happens meanwhile (the upload) is kept and
** told once the new windows are up. The sentence told stands: a command's
** hover help that takes the status line gives it back when it leaves. */
#ifndef CSTATUSNOTICE_H
#define CSTATUSNOTICE_H

#include "VRX_String.h"

class CStatusNotice {
public:
  /* On the status line of every main window now. */
  static void Tell(const VRX_String &text);
  /* Kept for the windows still to come: added after the lead of TellKept. */
  static void Keep(const VRX_String &text);
  /* The lead followed by what was kept, on every main window; the kept
  ** text is forgotten. */
  static void TellKept(const VRX_String &lead);
  /* Forgets what was kept and the sentence told. */
  static void Forget();
  /* The sentence told last; empty when none stands. */
  static const VRX_String &Standing();
};

#endif
