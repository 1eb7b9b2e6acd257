/* The item cache: re-reading events after a change. */
#include "VRX_SharedData.h"

#include <string.h>

#include <vector>

#include "VRX_LocalOrRemote.h"
#include "oviapi2.h"
#include "ovicmp.h"

namespace {
struct Owned {
  HLIST list = nullptr;
  ~Owned()
  {
    if (list)
      MV_ListDestroy(&list);
  }
};
}

/* First pass: every attendance alone; second: the first attendance of each
** instance with the event and instance records. */
ERRCODE VRX_SharedData::MergeTwoPasses(OVIAPI_Event &event, HLIST instances, HLIST attendances, U32 code,
                                       int label)
{
  std::vector<std::pair<OVIAPI_EventInstance, OVIAPI_EventAttendance>> firsts;
  OVIAPI_xEvInstAttId id;
  OVIAPI_EventAttendance at;
  ERRCODE rc;
  for (rc = MV_ListGetFirst(attendances, &id, &at); rc == MV_OK; rc = MV_ListGetNext(attendances, &id, &at)) {
    OVIAPI_EventInstance in;
    ERRCODE r = MV_ListGet(instances, &id.xEvInstId, &in);
    if (r != MV_OK)
      return Fail(label, r);
    VRX_Event *ev = nullptr;
    r = AddOrUpdate(&event, &in, &at, &ev, 1, code);
    if (r != MV_OK)
      return r;
    bool seen = false;
    for (auto &f : firsts)
      seen = seen || EvInstIdxEqual(&f.first.xEvInstId, &in.xEvInstId);
    if (!seen)
      firsts.push_back({in, at});
  }
  if (rc != MV_LIST_EEND && rc != MV_LIST_ENOT_FOUND)
    return Fail(label, rc);
  if (firsts.empty())
    return Fail(label, MV_LIST_EEND);
  for (auto &f : firsts) {
    VRX_Event *ev = nullptr;
    rc = AddOrUpdate(&event, &f.first, &f.second, &ev, 0, code == 1 ? 0 : code);
    if (rc != MV_OK)
      return rc;
  }
  return MV_OK;
}

ERRCODE VRX_SharedData::Refresh(OVIAPI_xEvendId *id, U32 code)
{
  OVIAPI_Event event;
  Owned instances, attendances;
  ERRCODE rc = LorR_EventGetById(mSession, id, &event, &instances.list, &attendances.list);
  if (rc != MV_OK)
    return Fail(3040, rc);
  rc = MergeTwoPasses(event, instances.list, attendances.list, code, 3040);
  if (rc == MV_OK && code == 2)
    rc = EventOpCodeUpdate(id, 1, 0x60002);
  return rc;
}

ERRCODE VRX_SharedData::Refresh(OVIAPI_xInstanceId *id, U32 code)
{
  OVIAPI_Event event;
  Owned instances, attendances;
  OVIAPI_EventInstance instance;
  ERRCODE rc = LorR_EvInstGetById(mSession, id, &event, &instance, &attendances.list);
  if (rc == MV_OK)
    rc = EventInstanceListCreate(&instances.list);
  if (rc == MV_OK)
    rc = MV_ListAddLast(instances.list, &instance.xEvInstId, &instance);
  if (rc != MV_OK)
    return Fail(3035, rc);
  if (!attendances.list)
    return Fail(3035, MV_LIST_EEND);
  rc = MergeTwoPasses(event, instances.list, attendances.list, code, 3035);
  if (rc == MV_OK && code == 2)
    rc = EventOpCodeUpdate(id, 1, 0x40002);
  return rc;
}

ERRCODE VRX_SharedData::Refresh(OVIAPI_xEvInstAttId *id, U32 code)
{
  OVIAPI_Event event;
  OVIAPI_EventInstance instance;
  OVIAPI_EventAttendance attendance;
  ERRCODE rc = LorR_EvInstAttGetById(mSession, id, &event, &instance, &attendance);
  if (rc != MV_OK)
    return Fail(3030, rc);
  VRX_Event *ev = nullptr;
  rc = AddOrUpdate(&event, &instance, &attendance, &ev, 0, code);
  if (rc == MV_OK && code == 2 && ev)
    rc = EventOpCodeUpdate(ev, 1, 0x2);
  return rc;
}
