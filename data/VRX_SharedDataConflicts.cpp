/* The item cache: the events that overlap a time range. */
#include "VRX_SharedData.h"

#include "VRX_IdMaps.h"
#include "VRX_SharedDataPages.h"

ERRCODE VRX_SharedData::DownloadConflictingEvents(HLIST items, U32 from, U32 to, HLIST *result)
{
  if (from / 1440 != to / 1440 || ServerAtLeast254())
    return Download(items, from, to, 0, 0, 0, 0, 16, result);

  // Within one UTC day an older server misses events that begin before
  // the range: ask for the half day around it and keep only the overlaps.
  U32 wideFrom = from, wideTo = to;
  if (from % 1440 < 720)
    wideFrom = from / 1440 * 1440 - 1;
  else
    wideTo = to / 1440 * 1440 + 1441;
  ERRCODE rc = Download(items, wideFrom, wideTo, 0, 0, 0, 0, 16, result);
  if (rc != MV_OK)
    return rc;

  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  ERRCODE walk;
  for (walk = MV_ListGetFirst(*result, &id, &ev); walk == MV_OK; walk = MV_ListGetNext(*result, &id, &ev)) {
    // The occurrence stays in the cache; only the answer leaves it out.
    if ((ev->GetEndTime() < from || ev->GetStartTime() > to) && (walk = MV_ListDeleteCurrent(*result)) != MV_OK)
      break;
  }
  return walk == MV_LIST_EEND ? MV_OK : Fail(1000, walk);
}

ERRCODE VRX_SharedData::DownloadConflictingEvents(VRX_XItemMap &items, U32 from, U32 to, VRX_XEventMap &result)
{
  HLIST list = nullptr;
  ERRCODE rc = DownloadConflictingEvents(items.DoGetList(), from, to, &list);
  if (list)
    result.SetList(list, 1);
  return rc;
}
