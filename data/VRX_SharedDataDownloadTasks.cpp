/* The item cache: task downloads. Every form answers a task result list
** (made when the caller's handle is null), empty when nothing was read. */
#include "VRX_SharedData.h"

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_IdMaps.h"
#include "VRX_SharedDataPages.h"
#include "VRX_Task.h"
#include "apitask.h"
#include "ovicmp.h"

using namespace vrx_pages;

namespace {
const U32 kTaskPage = 75;
const U32 kAll = 0xFFFFFFFFu;
}

ERRCODE VRX_SharedData::CreateTaskResult(HLIST *result)
{
  if (*result)
    return MV_OK;
  return MV_ListCreate(result, sizeof(OVIAPI_xTaskId), sizeof(VRX_Task *), 8, TaskIdxCmp, nullptr);
}

ERRCODE VRX_SharedData::EnumerateTasks(U32 setId, HLIST result, int pageLabel, int endLabel)
{
  U32 page = kTaskPage;
  for (U32 step = 1;;) {
    PageList tasks;
    U8 end = 0;
    ERRCODE rc = TaskEnum(mSession, step, 0, setId, page, &tasks.list, &end);
    if (rc == kPageTooSmall) {
      page *= 2;
      continue;
    }
    if (rc != MV_OK)
      return Fail(endLabel, rc);
    OVIAPI_xTaskId id;
    OVIAPI_Task task;
    if (tasks.list) {
      for (rc = MV_ListGetFirst(tasks.list, &id, &task); rc == MV_OK; rc = MV_ListGetNext(tasks.list, &id, &task)) {
        VRX_Task *cached = nullptr;
        ERRCODE r = AddOrUpdate(&task, &cached, 0);
        if (r != MV_OK)
          return r;
        // A task two selections of one download both found is listed once.
        U32 present = 0;
        MV_ListMember(result, &task.xTaskId, nullptr, &present);
        if (cached && !present && (r = MV_ListAddLast(result, &task.xTaskId, &cached)) != MV_OK)
          return Fail(pageLabel, r);
      }
      if (rc != MV_LIST_EEND)
        return Fail(pageLabel, rc);
    }
    if (end)
      return MV_OK;
    step = 2;
  }
}

ERRCODE VRX_SharedData::DownloadTasks(const VRX_TaskSelection &f, HLIST *result)
{
  ERRCODE rc = CreateTaskResult(result);
  if (rc != MV_OK)
    return Fail(2000, rc);
  if (!ServerAtLeast253())
    return MV_OK;   // an older server has no extended selection
  SetHolder set(mSession);
  U32 count = 0;
  U8 more = 0;
  rc = TaskSelectExt(mSession, 0, f.include, f.exclude, f.owner, f.task, f.parent, f.attendance, f.project, f.cls,
                     f.startedFrom, f.startedTo, f.mustStartFrom, f.mustStartTo, f.dueFrom, f.dueTo, f.dueRemFrom,
                     f.dueRemTo, f.mustRemFrom, f.mustRemTo, f.priorityFrom, f.priorityTo, f.completionFrom,
                     f.completionTo, kAll, &set.id, &count, &more);
  if (rc != MV_OK)
    return Fail(2000, rc);
  return EnumerateTasks(set.id, *result, 2005, 2005);
}

ERRCODE VRX_SharedData::DownloadTasks(U32 include, U32 exclude, const OVIAPI_xItemId *owner, OVIAPI_xTaskId *task,
                                      OVIAPI_xTaskId *parent, OVIAPI_xEvInstAttId *attendance,
                                      OVIAPI_xProjectId *project, OVIAPI_xClassId *cls, U32 startedFrom,
                                      U32 startedTo, U32 mustStartFrom, U32 mustStartTo, U32 dueFrom, U32 dueTo,
                                      U32 dueRemFrom, U32 dueRemTo, U32 mustRemFrom, U32 mustRemTo, U8 priorityFrom,
                                      U8 priorityTo, U8 completionFrom, U8 completionTo, HLIST *result)
{
  VRX_TaskSelection f;
  f.include = include;
  f.exclude = exclude;
  f.owner = owner;
  f.task = task;
  f.parent = parent;
  f.attendance = attendance;
  f.project = project;
  f.cls = cls;
  f.startedFrom = startedFrom;
  f.startedTo = startedTo;
  f.mustStartFrom = mustStartFrom;
  f.mustStartTo = mustStartTo;
  f.dueFrom = dueFrom;
  f.dueTo = dueTo;
  f.dueRemFrom = dueRemFrom;
  f.dueRemTo = dueRemTo;
  f.mustRemFrom = mustRemFrom;
  f.mustRemTo = mustRemTo;
  f.priorityFrom = priorityFrom;
  f.priorityTo = priorityTo;
  f.completionFrom = completionFrom;
  f.completionTo = completionTo;
  return DownloadTasks(f, result);
}

ERRCODE VRX_SharedData::DownloadTasks(U32 include, U32 exclude, const OVIAPI_xItemId *owner, OVIAPI_xTaskId *task,
                                      OVIAPI_xEvInstAttId *attendance, OVIAPI_xProjectId *project,
                                      OVIAPI_xClassId *cls, HLIST *result)
{
  ERRCODE rc = CreateTaskResult(result);
  if (rc != MV_OK)
    return Fail(2020, rc);
  SetHolder set(mSession);
  U32 count = 0;
  rc = TaskSelect(mSession, 0, include, exclude, owner, task, attendance, project, cls, &set.id, &count);
  if (rc != MV_OK)
    return Fail(2020, rc);
  return EnumerateTasks(set.id, *result, 2025, 2025);
}

ERRCODE VRX_SharedData::DownloadTasks(VRX_AutoSet &set, HLIST *result)
{
  ERRCODE rc = CreateTaskResult(result);
  if (rc != MV_OK)
    return Fail(2035, rc);
  return EnumerateTasks(set.GetSetId(), *result, 2030, 2035);
}

ERRCODE VRX_SharedData::DownloadAllTasks(const OVIAPI_xItemId *owner, HLIST *result)
{
  VRX_TaskSelection f;
  f.owner = owner;
  return DownloadTasks(f, result);
}

ERRCODE VRX_SharedData::DownloadCompletedTasks(const OVIAPI_xItemId *owner, HLIST *result)
{
  VRX_TaskSelection f;
  f.owner = owner;
  f.completionFrom = 100;
  f.completionTo = 100;
  return DownloadTasks(f, result);
}

ERRCODE VRX_SharedData::DownloadUncompletedTasks(const OVIAPI_xItemId *owner, HLIST *result)
{
  VRX_TaskSelection f;
  f.owner = owner;
  f.completionFrom = 0;
  f.completionTo = 99;
  return DownloadTasks(f, result);
}

ERRCODE VRX_SharedData::DownloadLinkedTasks(OVIAPI_xEvInstAttId *attendance, HLIST *result)
{
  return DownloadTasks(0, 0, nullptr, nullptr, attendance, nullptr, nullptr, result);
}

ERRCODE VRX_SharedData::DownloadActiveTasks(U32 include, U32 exclude, const OVIAPI_xItemId *owner, U32 start,
                                            U32 end, HLIST *result)
{
  ERRCODE rc = CreateTaskResult(result);
  if (rc != MV_OK)
    return Fail(2010, rc);
  if (!ServerAtLeast253())
    return MV_OK;
  SetHolder set(mSession);
  U32 count = 0;
  U8 more = 0;
  OVIAPI_xTaskId last;
  const OVIAPI_xItemId who = owner ? *owner : ItemIdxGetNull();
  rc = TaskSelectActive(mSession, 0, include, exclude, who, start, end, nullptr, kAll, &set.id, &count, &more, &last);
  if (rc != MV_OK)
    return Fail(2010, rc);
  return EnumerateTasks(set.id, *result, 2015, 2015);
}

// ---- by days ----

ERRCODE VRX_SharedData::DownloadTasks(const OVIAPI_xItemId *item, U16 firstDay, U16 lastDay, U16 refDay,
                                      HLIST *result, U32 flags)
{
  const U32 from = LocalToUTC(LocalDayIdToLocalTime(firstDay)) - 1440;
  const U32 to = LocalToUTC(LocalDayIdToLocalTime(lastDay)) - 1;
  ERRCODE rc;
  if (!ServerAtLeast253()) {
    VRX_TaskSelection due;
    due.owner = item;
    due.mustStartTo = to;
    due.dueFrom = from;
    rc = DownloadTasks(due, result);
    if (rc == MV_OK && LocalToUTC(LocalDayIdToLocalTime(refDay)) + 1 >= from) {
      VRX_TaskSelection late;
      late.include = 0x100;
      late.owner = item;
      late.dueTo = from;
      late.completionTo = 99;
      rc = DownloadTasks(late, result);
    }
  } else {
    rc = DownloadActiveTasks(0, 0, item, from, to, result);
  }
  if (rc == MV_OK && flags == 1)
    rc = DownloadUpcomingTasks(item, lastDay + 1, result);
  return rc;
}

ERRCODE VRX_SharedData::DownloadTasks(const OVIAPI_xItemId *item, U16 day, U16 refDay, HLIST *result, U32 flags)
{
  return DownloadTasks(item, day, day, refDay, result, flags);
}

ERRCODE VRX_SharedData::DownloadTasks(const OVIAPI_xItemId &item, U16 firstDay, U16 lastDay, U16 refDay,
                                      VRX_XTaskMap &result, U32 flags)
{
  HLIST list = nullptr;
  const ERRCODE rc = DownloadTasks(&item, firstDay, lastDay, refDay, &list, flags);
  if (list)
    result.SetList(list, 1);
  return rc;
}

ERRCODE VRX_SharedData::DownloadTasks(const OVIAPI_xItemId &item, U16 day, U16 refDay, VRX_XTaskMap &result,
                                      U32 flags)
{
  return DownloadTasks(item, day, day, refDay, result, flags);
}

ERRCODE VRX_SharedData::DownloadUpcomingTasks(const OVIAPI_xItemId *item, U16 day, HLIST *result)
{
  const U32 t = LocalToUTC(LocalDayIdToLocalTime(day)) - 1;
  if (!ServerAtLeast253()) {
    VRX_TaskSelection due;
    due.include = 0x881800;
    due.owner = item;
    due.dueRemTo = t;
    ERRCODE rc = DownloadTasks(due, result);
    if (rc != MV_OK)
      return rc;
    VRX_TaskSelection must;
    must.include = 0x881800;
    must.owner = item;
    must.mustRemTo = t;
    return DownloadTasks(must, result);
  }
  VRX_TaskSelection both;
  both.include = 0x1881800;
  both.owner = item;
  both.dueRemTo = t;
  both.mustRemTo = t;
  return DownloadTasks(both, result);
}

ERRCODE VRX_SharedData::DownloadUpcomingTasks(const OVIAPI_xItemId &item, U16 day, VRX_XTaskMap &result)
{
  HLIST list = nullptr;
  const ERRCODE rc = DownloadUpcomingTasks(&item, day, &list);
  if (list)
    result.SetList(list, 1);
  return rc;
}

ERRCODE VRX_SharedData::DownloadTasksWithReminderOn(const OVIAPI_xItemId *item, U32 time, U32 lead, HLIST *result)
{
  if (lead == 0)
    lead = time;
  const U32 dueFrom = lead > time ? 0 : time - lead;
  if (!ServerAtLeast253()) {
    VRX_TaskSelection must;
    must.owner = item;
    must.dueFrom = dueFrom;
    must.include = 0x800;
    must.exclude = 0x80000;
    must.mustRemTo = time;
    ERRCODE rc = DownloadTasks(must, result);
    if (rc != MV_OK)
      return rc;
    VRX_TaskSelection due;
    due.owner = item;
    due.dueFrom = dueFrom;
    due.include = 0x1000;
    due.exclude = 0x800000;
    due.dueRemTo = time;
    return DownloadTasks(due, result);
  }
  VRX_TaskSelection both;
  both.owner = item;
  both.include = 0x1001800;
  both.exclude = 0x880000;
  both.dueFrom = dueFrom;
  both.dueRemTo = time;
  both.mustRemTo = time;
  return DownloadTasks(both, result);
}
