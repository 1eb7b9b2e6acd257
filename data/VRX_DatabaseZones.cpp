/* VRX_Database: the session's time zones and the remote-node records. */
#include "VRX_Database.h"

#include <stdio.h>
#include <string.h>

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_TimeZones.h"
#include "apiitem.h"
#include "apistamp.h"
#include "apitz.h"
#include "vcaldecode.h"

namespace {

// The session zone for the vCalendar reader's day events; without a zone
// (1003) the reader keeps its own offset.
MVBOOL ReaderToUtc(OVIAPI_TIME local, OVIAPI_TIME *utc)
{
  try {
    *utc = LocalToUTC(local, 0);
    return MV_TRUE;
  } catch (int) {
    return MV_FALSE;
  }
}

MVBOOL ReaderToLocal(OVIAPI_TIME utc, OVIAPI_TIME *local)
{
  try {
    *local = UTCToLocal(utc);
    return MV_TRUE;
  } catch (int) {
    return MV_FALSE;
  }
}

}  // namespace

void VRX_Database::InstallLocalProfiles(VRX_ProfileBase *params, VRX_ProfileBase *timeZones)
{
  if (params != mServerProfile) delete mServerProfile;
  if (timeZones != mTimeZoneProfile) delete mTimeZoneProfile;
  mServerProfile = params;
  mTimeZoneProfile = timeZones;
}

void VRX_Database::BuildTimeZones()
{
  BeginBusy();
  struct End { VRX_Database *db; ~End() { db->EndBusy(); } } end{this};
  delete mTimeZones;
  mTimeZones = nullptr;
  mTimeZones = new VRX_TimeZones(*this);
  VRX_String zone;
  GetItemTimeZone(mCurrentItem, zone);
  // The zone lists compare whole fixed-size ids: hand over a padded copy.
  char name[128];
  memset(name, 0, sizeof name);
  strncpy(name, zone.GetText(), sizeof name - 1);
  mTimeZones->InitUserTimeZone(name);
  const VCAL_LOCAL_ZONE reader = {&ReaderToUtc, &ReaderToLocal};
  vCal_SetLocalZone(&reader);
}

void VRX_Database::GetItemTimeZone(const OVIAPI_Item &item, VRX_String &zoneName)
{
  zoneName = "";
  if (mState < 3 || mOnline) {
    char zone[OVI_TZ_NAME_SIZE + 1], second[OVI_TZ_NAME_SIZE + 1];
    memset(zone, 0, sizeof zone);
    memset(second, 0, sizeof second);
    Check(560, TimeZoneForItemGetExt(mSession, 0, item.ItemKey, zone, second));
    zoneName = zone;
    return;
  }
  if (item.TimeZone != 0 && mTimeZones) {
    VRX_String name;
    if (mTimeZones->GetTimeZoneByIndex(item.TimeZone, name)) {
      zoneName = name;
      return;
    }
  }
  if (!mServerProfile) return;
  const char *saved = mServerProfile->mSection;
  char section[8], zone[20];
  snprintf(section, sizeof section, "%u", (unsigned)item.ItemKey.NodeId);
  mServerProfile->mSection = section;
  mServerProfile->GetStr("timezone", zone, sizeof zone, "");
  if (zone[0] == '\0') {
    mServerProfile->mSection = "TIMEZONE";
    mServerProfile->GetStr("default", zone, sizeof zone, "");
  }
  mServerProfile->mSection = saved;
  zoneName = zone;
}

void VRX_Database::BuildRemoteNodeRecordList()
{
  VRX_AutoSet set(mSession);
  U32 count = 0;
  Check(540, NodeSelect(mSession, 0, 0, 0, set.GetSetIdAddress(), &count));
  VRX_List *all = nullptr;
  if (count != 0) {
    U8 end = 0;
    for (U32 step = 1; !end; step = 2) {
      HLIST page = nullptr;
      ERRCODE rc = NodeEnum(mSession, step, 0, set.GetSetId(), 50, &page, &end);
      if (rc != MV_OK) {
        delete all;
        Fail(541, rc);
      }
      if (!all) {
        all = new VRX_List(page);
      } else {
        VRX_List more(page);
        all->DoMerge(more);
      }
    }
  } else {
    HLIST empty = nullptr;
    Check(542, MV_ListCreate(&empty, 2, sizeof(OVIAPI_RemoteNode), (MV_LISTFLAG)8, nullptr, nullptr));
    all = new VRX_List(empty);
  }
  delete mRemoteNodes;
  mRemoteNodes = all;
}

int VRX_Database::GetRemoteNodeRecordByNodeId(U16 nodeId, OVIAPI_RemoteNode &record)
{
  if (!mRemoteNodes) return 0;
  U16 id = 0;
  OVIAPI_RemoteNode node;
  for (bool more = mRemoteNodes->DoGetFirst(&id, &node); more; more = mRemoteNodes->DoGetNext(&id, &node)) {
    if (id == nodeId) {
      record = node;
      return 1;
    }
  }
  return 0;
}

int VRX_Database::GetRemoteNode(const OVIAPI_xItemId &item, int &found, OVIAPI_RemoteNode &record)
{
  found = 0;
  U8 remote = 0;
  if (ItemIdxIsRemote(mSession, &item, &remote) != MV_OK) return 0;
  if (remote && GetRemoteNodeRecordByNodeId(item.NodeId, record)) found = 1;
  return remote;
}
