/* The failure scopes of the event window: as the editor's (Check records
** module "VRX_Event_Window", a label and the code and throws 1003; Wrap
** shows a service failure with its own label and throws 1003 again, any
** other thrown integer is dropped). */
#ifndef VRX_EVENT_WINDOWSCOPE_H
#define VRX_EVENT_WINDOWSCOPE_H

#include "VRX_Except.h"
#include "morvane/list.h"

namespace vrx_window {

extern const char kModule[];

inline void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

template <class F>
void Wrap(long label, F f)
{
  try {
    f();
  } catch (int thrown) {
    unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code != 0) {
      VRX_Except::UnexpectedServiceError(kModule, (int)label, code);
      VRX_Except::ThrowServiceError(kModule, label, code);
    }
  }
}

}  // namespace vrx_window

#endif
