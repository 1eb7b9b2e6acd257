/* Rights of the working user on a cached occurrence. */
#include "VRX_Event.h"

#include "VRX_Except.h"
#include "VRX_ItemRights.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"

ERRCODE VRX_Event::GetAccessRights(VRX_SharedData &cache, unsigned short *view, unsigned short *modify)
{
  return GetAccessRights(cache, cache.GetWorkMode(), view, modify);
}

ERRCODE VRX_Event::GetAccessRights(VRX_SharedData &cache, U32 workMode, unsigned short *view,
                                   unsigned short *modify)
{
  BaseAccess *ba = cache.GetSession();
  const OVIAPI_Event *event = &mEvent->mEvent;
  const OVIAPI_xInstanceId *instance = &mInstance->mInstance.xEvInstId;
  const OVIAPI_xItemId *attendee = &mAttend->mAttendance.xEvInstAttId.xItemId;
  U16 read = 0, write = 0;
  if (workMode == VRD_WORK_AS_SELF) {
    OVIAPI_xItemId working;
    if (cache.GetCurrentWorkingxItemId(&working, nullptr) == MV_OK) {
      NormalRightsGetForInstance(ba, attendee, &working, instance, event, &read, nullptr, cache);
      NormalRightsGetForInstance(ba, nullptr, &working, instance, event, nullptr, &write, cache);
    }
  } else if (workMode == VRD_WORK_AS_DESIGNATE) {
    const OVIAPI_xItemId working = cache.GetViewedItem();
    OVIAPI_xItemId user;
    U16 readLimit = 0, writeLimit = 0;
    if (cache.GetCurrentLoginxItemId(&user) == MV_OK) {
      DesignateRightsGetForEvent(ba, &working, &user, instance, event, &readLimit, &writeLimit, cache);
      if (readLimit) {
        NormalRightsGetForInstance(ba, attendee, &working, instance, event, &read, nullptr, cache);
        if (readLimit < read)
          read = readLimit;
      }
      if (writeLimit) {
        NormalRightsGetForInstance(ba, nullptr, &working, instance, event, nullptr, &write, cache);
        if (writeLimit < write)
          write = writeLimit;
      }
    }
  } else {
    VRX_Except::UnexpectedError("VRX_Event", 95);
  }
  if (view)
    *view = read;
  if (modify)
    *modify = write;
  return MV_OK;
}

int VRX_Event::GetPermissions(VRX_SharedData &cache, const OVIAPI_xItemId &user, const OVIAPI_xItemId &agenda,
                              int holidayFlag)
{
  const OVIAPI_Event &event = mEvent->mEvent;
  const bool otherAgenda = !ItemIdxEqual(&user, &agenda);
  if (event.ClassId == 1 || event.ClassId == 2)
    return otherAgenda ? 2 : holidayFlag ? 4 : 3;
  OVIAPI_xItemId login;
  U32 mode = VRD_WORK_AS_DESIGNATE;
  if (cache.GetCurrentLoginxItemId(&login) == MV_OK && ItemIdxEqual(&user, &login))
    mode = VRD_WORK_AS_SELF;
  unsigned short view = 0, modify = 0;
  GetAccessRights(cache, mode, &view, &modify);
  if (modify == 1)
    return 4;
  if (view == 3)
    return ItemIdxEqual(&user, &event.xOwner) ? 3 : otherAgenda ? 2 : 3;
  return view == 1 ? 1 : 0;
}
