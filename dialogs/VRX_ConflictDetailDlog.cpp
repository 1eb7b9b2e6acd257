#include "VRX_ConflictDetailDlog.h"

#include <cstring>
#include <vector>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "ovicmp.h"

namespace {

const char kModule[] = "VRX_ConflictDetailDlog";

void Check(int label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::UnexpectedServiceError(kModule, label, rc);
}

/* Frees the list when the scope ends. */
struct OwnedList {
  HLIST list = nullptr;
  ~OwnedList()
  {
    if (list)
      MV_ListDestroy(&list);
  }
};

unsigned short ViewRight(VRX_Event *event, VRX_SharedData &cache, int label)
{
  unsigned short view = 0, modify = 0;
  Check(label, event->GetAccessRights(cache, &view, &modify));
  return view;
}

}  // namespace

VRX_ConflictDetailDlog::VRX_ConflictDetailDlog(VRX_Database &database) : mDatabase(database) {}

VRX_ConflictDetailDlog::~VRX_ConflictDetailDlog()
{
  // The elements point into the item cache; only the list is ours.
  if (mConflicts)
    MV_ListDestroy(&mConflicts);
}

void VRX_ConflictDetailDlog::SetInput(OVIAPI_xInstanceId *instance, HLIST *people, unsigned long start,
                                      unsigned long duration)
{
  mInstance = instance;
  mPeople = people;
  mStart = (U32)start;
  mDuration = (U32)duration;
  if (mConflicts)
    MV_ListDestroy(&mConflicts);
  SetPageData();
}

int VRX_ConflictDetailDlog::OnInitDialog()
{
  // Formatted from the local time; the search keeps the caller's UTC start.
  VRX_GenPrefs::FormatDateAtTime(mStart, mConflictDate);
  OwnedList inConflict;
  Check(340, MV_ListCreate(&inConflict.list, sizeof(OVIAPI_xItemId), 0, 0x80, ItemIdxCmp, nullptr));
  VRX_SharedData *cache = mDatabase.GetSharedData();
  int result = 0;
  U32 from = mStart + 1, to = mStart + (mDuration > 0 ? mDuration - 1 : 0);
  if (cache)
    cache->DownloadConflictingEvents(mPeople ? *mPeople : nullptr, from, to, &mConflicts);
  U32 count = 0;
  if (mConflicts) {
    ERRCODE rc = MV_ListGetElemNum(mConflicts, &count);
    if (rc != MV_OK) {
      VRX_Except::UnexpectedServiceError(kModule, 100, rc);
      return (int)rc;
    }
  }
  if (count == 0 || !cache) {
    HandleError(kNoConflicts);
    result = 1;
  } else {
    // One pass decides, then the left-out elements are removed.
    std::vector<OVIAPI_xEvInstAttId> dropped;
    OVIAPI_xEvInstAttId id;
    VRX_Event *event = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(mConflicts, &id, &event); rc == MV_OK;
         rc = MV_ListGetNext(mConflicts, &id, &event)) {
      OVIAPI_Event record;
      OVIAPI_EventInstance instance;
      event->Get(&record, &instance, nullptr);
      if ((mInstance && EvInstIdxCmp(&id.xEvInstId, mInstance) == 0) || record.ClassId != 0 ||
          ViewRight(event, *cache, 399) == 0)
        dropped.push_back(id);
      else
        MV_ListAddTo(inConflict.list, &id.xItemId, nullptr);
    }
    for (const OVIAPI_xEvInstAttId &gone : dropped)
      Check(934, MV_ListDeleteFrom(mConflicts, &gone, nullptr));
    count = 0;
    MV_ListGetElemNum(mConflicts, &count);
    if (count == 0) {
      HandleError(kNoConflicts);
      result = 1;
    } else {
      FillLists(inConflict.list);
    }
  }
  SetPageData();
  return result;
}

void VRX_ConflictDetailDlog::FillLists(HLIST conflictPeople)
{
  VRX_TListBox<OVIAPI_xItemId> &people = *GetPeopleTable();
  OVIAPI_xItemId id;
  U32 n = 0;
  for (ERRCODE rc = MV_ListGetFirst(conflictPeople, &id, nullptr); rc == MV_OK;
       rc = MV_ListGetNext(conflictPeople, &id, nullptr)) {
    VRX_String name;
    VRX_GenPrefs::FormatItemName(id, mDatabase, name);
    people.Add(name, id);
    n++;
  }
  if (people.CountItems() > 0) {
    people.SetCurrentSelection(0);
    OnChangeSelItem();
  }
  mPeopleCount = n;
}

void VRX_ConflictDetailDlog::OnChangeSelItem()
{
  GetPageData();
  VRX_TListBox<OVIAPI_xItemId> &people = *GetPeopleTable();
  VRX_TListBox<unsigned long> &entries = *GetEntryTable();
  unsigned short row = 0;
  OVIAPI_xItemId selected;
  memset(&selected, 0, sizeof selected);
  if (people.GetCurrentSelection(row))
    people.GetData(row, selected);
  entries.DeleteAll();
  VRX_SharedData *cache = mDatabase.GetSharedData();
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  for (ERRCODE rc = (mConflicts && cache) ? MV_ListGetFirst(mConflicts, &id, &event) : (ERRCODE)1; rc == MV_OK;
       rc = MV_ListGetNext(mConflicts, &id, &event)) {
    if (ItemIdxCmp(&id.xItemId, &selected) != 0)
      continue;
    VRX_String text;
    OVIAPI_Event record;
    OVIAPI_EventInstance instance;
    event->Get(&record, &instance, nullptr);
    if (instance.AppFlags1 & 1)
      text.Load(20130);
    unsigned short view = ViewRight(event, *cache, 401);
    if (text.GetSize())
      text += " ";
    if (view == 1 || (!instance.Title[0] && !record.EventTitle[0])) {
      VRX_String range;
      VRX_GenPrefs::FormatTimeRange(instance.StartTime, instance.StartTime + instance.Duration, range);
      text += range;
    } else {
      text += instance.Title[0] ? instance.Title : record.EventTitle;
    }
    entries.Add(text, 0ul);
  }
  if (entries.CountItems() == 0) {
    VRX_String none;
    none.Load(21223);
    entries.Add(none, 0ul);
  }
  mEntryCount = entries.CountItems();
  entries.ForceUpdate();
  SetPageData();
}

void VRX_ConflictDetailDlog::OnOK()
{
  GetPageData();
  SetPageData();
}

void VRX_ConflictDetailDlog::OnViewConflict()
{
  GetPageData();
  SetPageData();
}

void VRX_ConflictDetailDlog::GetOutput() { GetPageData(); }
void VRX_ConflictDetailDlog::OnDestroy() {}
