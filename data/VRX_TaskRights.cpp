/* Rights of the working user on a cached task. */
#include "VRX_Task.h"

#include "VRX_Except.h"
#include "VRX_ItemRights.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"

namespace {
const char kModule[] = "VRX_Task";

void Put(unsigned short *out, U16 value)
{
  if (out)
    *out = value;
}
}

ERRCODE VRX_Task::GetAccessRights(VRX_SharedData &cache, unsigned short *read, unsigned short *write) const
{
  U32 mode = VRD_WORK_AS_SELF;
  OVIAPI_xItemId viewed;
  cache.GetViewingContext(&viewed, &mode, nullptr);
  return GetAccessRights(cache, mode, read, write);
}

ERRCODE VRX_Task::GetAccessRights(VRX_SharedData &cache, U32 workMode, unsigned short *read,
                                  unsigned short *write) const
{
  U16 r = 0, w = 0;
  if (workMode == VRD_WORK_AS_SELF) {
    OVIAPI_xItemId working;
    if (cache.GetCurrentWorkingxItemId(&working, nullptr) == MV_OK)
      NormalRightsGetForTask(&working, &mTask, &r, &w, cache);
  } else if (workMode == VRD_WORK_AS_DESIGNATE) {
    OVIAPI_xItemId working, user;
    U16 readLimit = 0, writeLimit = 0;
    if (cache.GetCurrentWorkingxItemId(&working, nullptr) == MV_OK && cache.GetCurrentLoginxItemId(&user) == MV_OK) {
      DesignateRightsGetForTask(&working, &user, &mTask, &readLimit, &writeLimit, cache);
      if (readLimit || writeLimit) {
        NormalRightsGetForTask(&working, &mTask, &r, &w, cache);
        if (r > readLimit)
          r = readLimit;
        if (w > writeLimit)
          w = writeLimit;
      }
    }
  } else {
    VRX_Except::UnexpectedError(kModule, 225);
    return MV_OK;
  }
  Put(read, r);
  Put(write, w);
  return MV_OK;
}

int VRX_Task::GetPermissions(VRX_SharedData &cache, const OVIAPI_xItemId &item, const OVIAPI_xItemId &) const
{
  OVIAPI_xItemId user;
  const U32 mode = cache.GetCurrentLoginxItemId(&user) == MV_OK && ItemIdxEqual(&user, &item)
                       ? VRD_WORK_AS_SELF
                       : VRD_WORK_AS_DESIGNATE;
  U16 r = 0, w = 0;
  const ERRCODE rc = GetAccessRights(cache, mode, &r, &w);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, 130, rc);
  return w == 1 ? 2 : r == 3 ? 1 : 0;
}
