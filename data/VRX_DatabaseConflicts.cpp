/* VRX_Database: may an entry move or be copied to a new time without a
** booking conflict. The checks show what fails and go on with what they
** have; only the wrappers they call raise. */
#include "VRX_Database.h"

#include <string.h>

#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "morvane/list.h"
#include "ovicmp.h"

static const char kModule[] = "VRX_Database";
static const U16 kResourceClass = 1;
static const U16 kDuplicateRefused = 22829;
static const U16 kMoveRefused = 22418;

namespace {
/* Destroys the list it holds when it goes. */
struct ListHolder {
  HLIST list = nullptr;
  ListHolder() = default;
  ListHolder(const ListHolder &) = delete;
  ListHolder &operator=(const ListHolder &) = delete;
  ~ListHolder()
  {
    if (list) MV_ListDestroy(&list);
  }
};

void Alert(int label, ERRCODE rc)
{
  VRX_Except::UnexpectedServiceError(kModule, label, rc);
}

/* The window that counts as a conflict: the entry's ends may touch others. */
void ConflictWindow(U32 start, U32 duration, U32 &from, U32 &to)
{
  from = start + 1;
  to = start + (duration < 2 ? 2 : duration) - 1;
}

int SameInstance(const OVIAPI_xInstanceId &a, const OVIAPI_xInstanceId *b)
{
  return b && EvInstIdxCmp(&a, b, sizeof a) == 0;
}
}

int VRX_Database::DisplayConflictDialog(OVIAPI_xInstanceId *, HLIST *, U32, U32)
{
  return 0;   // without a dialog a conflicting change does not go ahead
}

int VRX_Database::MoveOK(OVIAPI_xInstanceId *instance, U32 start, U32 duration, int duplicate)
{
  ListHolder items;
  ERRCODE rc = ItemListCreate(&items.list);
  if (rc != MV_OK) {
    Alert(1000, rc);
    items.list = nullptr;
  }

  ListHolder attendances;
  EvInstGetById(instance, nullptr, nullptr, &attendances.list);
  if (items.list) {
    OVIAPI_xEvInstAttId id;
    OVIAPI_EventAttendance attendance;
    for (rc = MV_ListGetFirst(attendances.list, &id, &attendance); rc == MV_OK;
         rc = MV_ListGetNext(attendances.list, &id, &attendance)) {
      rc = MV_ListAddLast(items.list, &id.xItemId, nullptr);
      if (rc != MV_OK) break;
    }
    if (rc != MV_OK && rc != MV_LIST_EEND) Alert(1020, rc);
  }

  if (mResourceConflicts == 0 && CheckResourceConflicts(instance, items.list, start, duration)) {
    WarnUser(duplicate ? kDuplicateRefused : kMoveRefused);
    return 0;
  }
  if (IsConflict(instance, items.list, start, duration))
    return DisplayConflictDialog(instance, &items.list, start, duration) != 0;
  return 1;
}

int VRX_Database::IsConflict(OVIAPI_xInstanceId *instance, HLIST items, U32 start, U32 duration)
{
  if (!items) return 0;
  U32 from = 0, to = 0;
  ConflictWindow(start, duration, from, to);
  ListHolder result;
  // A failed download has been shown by the cache; what it merged counts.
  mSharedData->DownloadConflictingEvents(items, from, to, &result.list);
  if (!result.list) return 0;

  U32 remaining = 0;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  ERRCODE rc;
  for (rc = MV_ListGetFirst(result.list, &id, &ev); rc == MV_OK; rc = MV_ListGetNext(result.list, &id, &ev)) {
    unsigned short eventClass = 0;
    ev->Get(&eventClass);
    if (eventClass != 0) continue;   // holidays and day notes book no time
    if (SameInstance(id.xEvInstId, instance)) continue;
    unsigned short view = 0;
    ERRCODE rights = ev->GetAccessRights(*mSharedData, &view, nullptr);
    if (rights != MV_OK)
      Alert(810, rights);   // kept: better a question too many than a double booking
    else if (view == 0)
      continue;
    remaining++;
  }
  if (rc != MV_LIST_EEND) Alert(900, rc);
  return remaining > 0;
}

int VRX_Database::CheckResourceConflicts(OVIAPI_xInstanceId *instance, HLIST items, U32 start, U32 duration)
{
  if (!items) return 0;
  ListHolder resources;
  ERRCODE rc = ItemListCreate(&resources.list);
  if (rc != MV_OK) {
    Alert(910, rc);
    resources.list = nullptr;
    return 0;
  }
  OVIAPI_xItemId item;
  OVIAPI_Item record;   // the list's data part, not used
  for (rc = MV_ListGetFirst(items, &item, &record); rc == MV_OK; rc = MV_ListGetNext(items, &item, &record)) {
    U16 itemClass = 0;
    GetItemClassById(item, itemClass);
    if (itemClass == kResourceClass && (rc = MV_ListAddLast(resources.list, &item, nullptr)) != MV_OK) {
      Alert(910, rc);
      return 0;
    }
  }
  U32 count = 0;
  MV_ListGetElemNum(resources.list, &count);
  if (count == 0) return 0;

  U32 from = 0, to = 0;
  ConflictWindow(start, duration, from, to);
  ListHolder result;
  rc = mSharedData->DownloadConflictingEvents(resources.list, from, to, &result.list);
  if (rc != MV_OK) Alert(930, rc);
  if (!result.list) return 0;

  U32 remaining = 0;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  for (rc = MV_ListGetFirst(result.list, &id, &ev); rc == MV_OK; rc = MV_ListGetNext(result.list, &id, &ev))
    if (!SameInstance(id.xEvInstId, instance)) remaining++;
  if (rc != MV_LIST_EEND) Alert(940, rc);
  return remaining > 0;
}
