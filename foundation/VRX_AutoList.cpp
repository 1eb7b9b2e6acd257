/* VRX_AutoList: list guard. */
#include "VRX_AutoList.h"

#include "VRX_Except.h"

VRX_AutoList::~VRX_AutoList() {
  if (!mHandle || !*mHandle) return;
  ERRCODE rc = MV_ListDestroy(mHandle);
  *mHandle = nullptr;
  // A destructor must not throw (it may run while an exception unwinds):
  // the failure is only recorded.
  if (rc != MV_OK) VRX_Except::SetServiceError("VRX_AutoList", 100, rc);
}
