/* VRX_AutoList: destroys the list in its owner's handle variable when it goes
** out of scope, and sets the variable to null. */
#ifndef VRX_AUTOLIST_H
#define VRX_AUTOLIST_H

#include "morvane/list.h"

class VRX_AutoList {
public:
  explicit VRX_AutoList(HLIST *handle) : mHandle(handle) {}
  ~VRX_AutoList();
  VRX_AutoList(const VRX_AutoList &) = delete;
  VRX_AutoList &operator=(const VRX_AutoList &) = delete;

private:
  HLIST *mHandle;   // the owner's handle variable
};

#endif
