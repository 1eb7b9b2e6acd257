/* The item cache: occurrences that a new read of their days no longer
** gives. */
#include "VRX_SharedData.h"

#include "VRX_DateAndTime.h"
#include "VRX_Error.h"
#include "VRX_IdMaps.h"
#include "VRX_LocalOrRemote.h"

namespace {
// the server no longer has the event, the instance or the attendance (or
// no longer lets the user see it)
const ERRCODE kGone[] = {78362, 78363, 78364};
}  // namespace

void VRX_SharedData::DayRange(U16 firstDay, U16 lastDay, U32 &from, U32 &to)
{
  from = LocalToUTC(LocalDayIdToLocalTime(firstDay - 1));
  to = LocalToUTC(LocalDayIdToLocalTime(lastDay) - 1);
}

ERRCODE VRX_SharedData::RereadMissing(const std::vector<OVIAPI_xEvInstAttId> &before, VRX_XEventMap &after,
                                      U16 firstDay, U16 lastDay)
{
  U32 from = 0, to = 0;
  DayRange(firstDay, lastDay, from, to);
  for (OVIAPI_xEvInstAttId id : before) {
    VRX_Event *ev = nullptr;
    if (after.Contains(id) || Get(&ev, &id) != MV_OK || !ev)
      continue;   // read again, or no longer cached: nothing shows it
    if (ev->GetEndTime() < from || ev->GetStartTime() > to)
      continue;   // outside the days read
    OVIAPI_Event event;
    OVIAPI_EventInstance instance;
    OVIAPI_EventAttendance attendance;
    ERRCODE rc = LorR_EvInstAttGetById(mSession, &id, &event, &instance, &attendance);
    if (rc == MV_OK) {
      // still there: moved off the days, or changed
      rc = AddOrUpdate(&event, &instance, &attendance, &ev, 0, 1);
      if (rc != MV_OK)
        return rc;
      continue;
    }
    if (VRX_Error::IsRemoteServiceError(rc))
      continue;   // its node is out of reach: kept as it was
    bool gone = false;
    for (ERRCODE g : kGone)
      gone = gone || rc == g;
    if (!gone)
      return Fail(1045, rc);
    if ((rc = EventOpCodeUpdate(ev, 1, 0x2)) != MV_OK)
      return rc;
  }
  return MV_OK;
}
