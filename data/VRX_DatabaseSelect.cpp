/* VRX_Database: the selections and enumerations beyond the paged item and
** group reads, and the list forms of the enumerations, whose lists go to
** the caller. */
#include "VRX_Database.h"

#include "VRX_LocalOrRemote.h"
#include "apiinfo.h"
#include "oviapi2.h"
#include "apiselect.h"
#include "apigroup.h"
#include "apitask.h"
#include "morvane/list.h"

/* A failed call leaves no list behind for the caller to find. */
static void DropLists(ERRCODE rc, HLIST *a, HLIST *b = nullptr, HLIST *c = nullptr)
{
  if (rc == MV_OK) return;
  for (HLIST *l : {a, b, c})
    if (l && *l) MV_ListDestroy(l);
}

// Node list of the logical local nodes, read for this profile.
static const char kLogicalNodesProfile[] = "/users/ovisen/misc/ovisen.ini";

void VRX_Database::SelectItemsByX400(VRX_AutoSet &set, const char *text, U32 a, U32 b, U32 &count, int &more,
                                     OVIAPI_xItemId &from, OVIAPI_xItemId &to)
{
  U8 limit = 0;
  OVIAPI_xItemId start = from;   // to may be the caller's from
  const OVIAPI_xItemId *after = ItemIdxIsNull(&start) ? nullptr : &start;   // a null id: from the start
  Check(341, ItemSelectByX400Ext(mSession, 0, text, a, b, 0, after, set.GetSetIdAddress(), &count, &limit, &to));
  more = limit ? 1 : 0;
}

void VRX_Database::SelectLogicalLocalResources(VRX_AutoSet &set, const char *name, const char *number, U32 a,
                                               U32 b, U32 &count, int &more)
{
  HLIST nodes = nullptr;
  ERRCODE rc = ServerLogicalLocalNodesGet(mSession, 0, kLogicalNodesProfile, &nodes);
  if (rc != MV_OK) {
    if (nodes) MV_ListDestroy(&nodes);
    Fail(370, rc);
  }
  U8 limit = 0;
  rc = ResourceSelectExt(mSession, 0, nodes, name, number, 0, a, b, 3, nullptr, set.GetSetIdAddress(), &count,
                         &limit);
  if (nodes) MV_ListDestroy(&nodes);
  Check(380, rc);
  more = limit ? 1 : 0;
}

void VRX_Database::EnumerateGroups(U32 &setId, int first, U32 count, HLIST &list, int &end)
{
  U8 last = 0;
  list = nullptr;
  ERRCODE rc = GroupEnum(mSession, first ? 1 : 2, 0, setId, count, &list, &last);
  DropLists(rc, &list);
  Check(410, rc);
  end = last ? 1 : 0;
}

void VRX_Database::AttendEnum(int first, VRX_AutoSet &set, U32 count, HLIST *events, HLIST *instances,
                              HLIST *attendances, int &end)
{
  U8 last = 0;
  ERRCODE rc = ::AttendEnum(mSession, first ? 1 : 2, 0, set.GetSetId(), count, events, instances, attendances, &last);
  DropLists(rc, events, instances, attendances);
  Check(622, rc);
  end = last ? 1 : 0;
}

void VRX_Database::EventSelectForOwner(U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *owner,
                                       U32 *setId, U32 *count)
{
  Check(604, ::EventSelectForOwner(mSession, mode, inclusion, exclusion, owner, setId, count));
}

void VRX_Database::EventEnum(U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events, HLIST *instances,
                             HLIST *attendances, U8 *end)
{
  ERRCODE rc = ::EventEnum(mSession, step, mode, setId, maximum, events, instances, attendances, end);
  DropLists(rc, events, instances, attendances);
  Check(605, rc);
}

void VRX_Database::TaskSelect(U32 mode, U32 include, U32 exclude, const OVIAPI_xItemId *owner,
                              const OVIAPI_xTaskId *task, const OVIAPI_xEvInstAttId *attendance,
                              const OVIAPI_xProjectId *project, const OVIAPI_xClassId *cls, U32 *setId, U32 *count)
{
  Check(807, ::TaskSelect(mSession, mode, include, exclude, owner, task, attendance, project, cls, setId, count));
}

void VRX_Database::TaskEnum(U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *end)
{
  ERRCODE rc = ::TaskEnum(mSession, step, mode, setId, maximum, list, end);
  DropLists(rc, list);
  Check(808, rc);
}

void VRX_Database::LorR_EventGetById(const OVIAPI_xEvendId &event, OVIAPI_Event *record, HLIST *instances,
                                     HLIST *attendances)
{
  ERRCODE rc = ::LorR_EventGetById(mSession, &event, record, instances, attendances);
  DropLists(rc, instances, attendances);
  Check(702, rc);
}

void VRX_Database::LorR_EvInstGetById(const OVIAPI_xInstanceId &instance, OVIAPI_Event *event,
                                      OVIAPI_EventInstance *record, HLIST *attendances)
{
  ERRCODE rc = ::LorR_EvInstGetById(mSession, &instance, event, record, attendances);
  DropLists(rc, attendances);
  Check(703, rc);
}

void VRX_Database::AttendSelect(U32 a, U32 b, U32 c, U32 d, U32 e, VRX_XItemMap &items, VRX_AutoSet &set,
                                U32 &count)
{
  Check(620, ::AttendSelect(mSession, 0, a, b, c, d, e, items.DoGetList(), set.GetSetIdAddress(), &count));
}
