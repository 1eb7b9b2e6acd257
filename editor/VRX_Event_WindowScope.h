/* The failure scopes of the event window and its tabs, for a module:
** Check records the module, a label and the code and throws 1003; Wrap
** shows a service failure with its own label (not one already told to the
** user) and throws 1003 again, any other thrown integer is dropped.
** AttendanceKey joins an instance and an item into an attendance id;
** OwnedList destroys the list it holds;
** UpdatesSuspended suspends the redrawing of a window's date list. */
#ifndef VRX_EVENT_WINDOWSCOPE_H
#define VRX_EVENT_WINDOWSCOPE_H

#include <cstring>

#include "VRX_Except.h"
#include "morvane/list.h"
#include "ovirecs.h"

namespace vrx_window {

extern const char kModule[];

const unsigned long kReported = 0x19A04;   // a failure already told to the user

inline void Check(long label, ERRCODE rc, const char *module = kModule)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(module, label, rc);
}

template <class F>
void Wrap(long label, F f, const char *module = kModule)
{
  try {
    f();
  } catch (int thrown) {
    unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code != 0) {
      if (code != kReported) VRX_Except::UnexpectedServiceError(module, (int)label, code);
      VRX_Except::ThrowServiceError(module, label, code);
    }
  }
}

inline OVIAPI_xEvInstAttId AttendanceKey(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item)
{
  OVIAPI_xEvInstAttId key;
  memset(&key, 0, sizeof key);
  key.xEvInstId = instance;
  key.xItemId = item;
  return key;
}

struct OwnedList {
  HLIST list = nullptr;
  OwnedList() = default;
  OwnedList(const OwnedList &) = delete;
  OwnedList &operator=(const OwnedList &) = delete;
  ~OwnedList()
  {
    if (list) MV_ListDestroy(&list);
  }
};

template <class W>
struct UpdatesSuspended {
  W &window;
  explicit UpdatesSuspended(W &w) : window(w) { window.StopUpdateDateTable(); }
  ~UpdatesSuspended() { window.StartUpdateDateTable(); }
  UpdatesSuspended(const UpdatesSuspended &) = delete;
  UpdatesSuspended &operator=(const UpdatesSuspended &) = delete;
};

}  // namespace vrx_window

#endif
