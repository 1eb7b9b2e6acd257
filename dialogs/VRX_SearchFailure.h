/* VRX_SearchFailure: how the operations behind the buttons of the search
** dialogs end a failed server call. A service exception whose error is
** 104964 (a failure the user was already told of) is dropped; any other
** service exception shows the unexpected-error alert with the module,
** label and code of the failed call; anything else is thrown on. The
** operation stops at the failing call and keeps what it did before it.
*/
#ifndef VRX_SEARCHFAILURE_H
#define VRX_SEARCHFAILURE_H

#include "VRX_Except.h"

namespace VRX_SearchFailure {

const unsigned long kReported = 104964;   // 0x19A04: already reported

/* Reports a caught integer as above; throws it on when it is not a
** service exception. */
void Report(int thrown);

/* Runs step; a failure is handled by Report. */
template <class F>
void Run(F step)
{
  try {
    step();
  } catch (int thrown) {
    Report(thrown);
  }
}

}  // namespace VRX_SearchFailure

#endif
