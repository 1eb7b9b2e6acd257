/* The rights rules' records read straight from the database's session. */
#include "VRX_DatabaseRightsSource.h"

#include <string.h>

#include <vector>

#include "VRX_LocalOrRemote.h"
#include "apirights.h"

static const ERRCODE kNoRecord = 78411;

ERRCODE VRX_DatabaseRightsSource::GetSecurity(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee,
                                              U32 type, OVIAPI_ItemSecurity &record)
{
  ERRCODE rc = SecurityGet(mSession, 0, &grantor, &grantee, type, &record);
  if (rc != kNoRecord) return rc;
  const OVIAPI_xItemId everybody = {0, 0};
  return SecurityGet(mSession, 0, &grantor, &everybody, type, &record);
}

ERRCODE VRX_DatabaseRightsSource::GetInstanceEvent(const OVIAPI_xInstanceId &instance, OVIAPI_Event &event)
{
  OVIAPI_EventInstance record;
  HLIST attendances = nullptr;
  ERRCODE rc = LorR_EvInstGetById(mSession, &instance, &event, &record, &attendances);
  if (attendances) MV_ListDestroy(&attendances);
  return rc;
}

ERRCODE VRX_DatabaseRightsSource::GetAttendance(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item)
{
  OVIAPI_xEvInstAttId id;
  memset(&id, 0, sizeof id);
  id.xEvInstId = instance;
  id.xItemId = item;
  OVIAPI_EventAttendance attendance;
  return LorR_EvInstAttGetById(mSession, &id, nullptr, nullptr, &attendance);
}

int VRX_DatabaseRightsSource::ServerAtLeast253() { return mDb ? mDb->ServerVersionIsAtLeast253() : mAtLeast253; }

void GetDesignateUsersForItem(const OVIAPI_xItemId &item, VRX_Database &db, VRX_XItemMap &map, ESelectMode mode,
                              ESelectType type, VRX_RightsSource &src)
{
  const U32 selectType = src.ServerAtLeast253() ? 32 : 2;
  const U32 flag = mode == eSelectOwnDesignates ? 4 : mode == eSelectDesignatedBy ? 8 : 0;
  const U32 mask = type == eSelectEventRights ? 0xF00u : type == eSelectTaskRights ? 0x3C0000u : 0x3C0F00u;
  VRX_AutoSet set(db.GetSession());
  U32 count = 0;
  db.SelectForGrantee(item, set, selectType, count, flag, 1);
  if (count == 0) return;
  db.BeginBusy();
  struct End { VRX_Database &d; ~End() { d.EndBusy(); } } end{db};
  int last = 0;
  db.EnumerateItems(set, 1, map, last, count + 1);
  // Gather first, then change the map.
  std::vector<OVIAPI_xItemId> drop;
  OVIAPI_xItemId user;
  OVIAPI_Item record;
  for (bool more = map.GetFirst(user, record); more; more = map.GetNext(user, record)) {
    OVIAPI_ItemSecurity rights;
    GetMiscGrantedRights(&user, &item, &rights, src);
    if ((rights.Field1 & mask) == mask) drop.push_back(user);
  }
  for (const OVIAPI_xItemId &u : drop) map.Delete(u);
}
