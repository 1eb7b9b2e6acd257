#include "VRX_MailWanted.h"

#include "VRX_Database.h"

bool VRX_IsMailWanted(VRX_Database &db, const OVIAPI_xInstanceId &instance)
{
  OVIAPI_Event event;
  OVIAPI_EventInstance record;
  VRX_XEvAttMap attendances;
  db.LorR_EvInstGetById(instance, &event, record, attendances);
  if (attendances.GetSize() >= 2)
    return true;
  OVIAPI_xEvInstAttId id;
  OVIAPI_EventAttendance attendance;
  if (!attendances.GetFirst(id, attendance))
    return false;
  return !ItemIdxEqual(&id.xItemId, &db.GetCurrentItemId());
}
