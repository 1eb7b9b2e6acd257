#include "VRX_CheckConflictsDlog.h"

#include <cstring>

#include "VRX_Alert.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "ovicmp.h"

namespace {

const char kModule[] = "VRX_CheckConflictsDlog";

void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

/* Frees the list when the scope ends. */
struct OwnedList {
  HLIST list = nullptr;
  ~OwnedList()
  {
    if (list) MV_ListDestroy(&list);
  }
};

template <class Id, class Data>
std::vector<std::pair<Id, Data>> Elements(HLIST list, long label)
{
  std::vector<std::pair<Id, Data>> out;
  Id id;
  Data data;
  ERRCODE rc = MV_ListGetFirst(list, &id, &data);
  for (; rc == MV_OK; rc = MV_ListGetNext(list, &id, &data)) out.push_back({id, data});
  if (rc != MV_LIST_EEND) Check(label, rc);
  return out;
}

unsigned short ViewRight(VRX_Event *event, VRX_SharedData &cache, int label, bool report)
{
  unsigned short view = 0, modify = 0;
  ERRCODE rc = event->GetAccessRights(cache, &view, &modify);
  if (rc != MV_OK) {
    if (report) VRX_Except::UnexpectedServiceError(kModule, 399, rc);
    else Check(label, rc);
    return 0;
  }
  return view;
}

}  // namespace

VRX_CheckConflictsDlog::VRX_CheckConflictsDlog(VRX_Database &database) : mDatabase(database) {}

VRX_CheckConflictsDlog::~VRX_CheckConflictsDlog() { DeleteLists(); }

void VRX_CheckConflictsDlog::SetInput(HLIST instances, HLIST attendees, HLIST starts, HLIST durations)
{
  mInstances = instances;
  mAttendees = attendees;
  mStarts = starts;
  mDurations = durations;
}

int VRX_CheckConflictsDlog::OnInitDialog()
{
  if (FilterDatesWithConflicts() != 0) {
    VRX_Alert::ShowAlert(VRX_Alert::eInformation, 22728, 22794);
    return 1;
  }
  OnChangeSelItem(1);
  return 0;
}

int VRX_CheckConflictsDlog::FilterDatesWithConflicts()
{
  DeleteLists();
  VRX_TListBox<OVIAPI_xInstanceId> &dates = *GetEvInstIDsTable();
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (!cache || !mInstances || !mAttendees || !mStarts || !mDurations) return kNoConflicts;
  OwnedList one;
  Check(211, ItemListCreate(&one.list));
  U32 total = 0;
  // Backwards, so rows inserted at the top end in the caller's order.
  auto occurrences = Elements<OVIAPI_xInstanceId, U16>(mInstances, 213);
  for (auto at = occurrences.rbegin(); at != occurrences.rend(); ++at) {
    const OVIAPI_xInstanceId instance = at->first;
    HLIST people = nullptr;
    U32 start = 0, duration = 0;
    Check(214, MV_ListGet(mAttendees, &instance, &people));
    Check(215, MV_ListGet(mStarts, &instance, &start));
    Check(216, MV_ListGet(mDurations, &instance, &duration));
    Kept kept;
    kept.instance = instance;
    auto attendees = people ? Elements<OVIAPI_xItemId, OVIAPI_Item>(people, 217)
                            : std::vector<std::pair<OVIAPI_xItemId, OVIAPI_Item>>();
    for (auto who = attendees.rbegin(); who != attendees.rend(); ++who) {
      Check(218, MV_ListAddLast(one.list, &who->first, &who->second));
      OwnedList found;
      // One minute in from each end: a meeting that only touches is none.
      U32 to = start + (duration > 0 ? duration - 1 : 0);
      Check(219, cache->DownloadConflictingEvents(one.list, start + 1, to, &found.list));
      Check(220, MV_ListDeleteAll(one.list));
      std::vector<OVIAPI_xEvInstAttId> dropped;
      auto conflicts = found.list ? Elements<OVIAPI_xEvInstAttId, VRX_Event *>(found.list, 221)
                                  : std::vector<std::pair<OVIAPI_xEvInstAttId, VRX_Event *>>();
      for (auto &c : conflicts) {
        OVIAPI_Event record;
        c.second->Get(&record, nullptr, nullptr);
        if (EvInstIdxCmp(&c.first.xEvInstId, &instance) == 0 || record.ClassId != 0 ||
            ViewRight(c.second, *cache, 399, true) == 0)
          dropped.push_back(c.first);
      }
      for (const OVIAPI_xEvInstAttId &gone : dropped) Check(222, MV_ListDeleteFrom(found.list, &gone, nullptr));
      U32 n = (U32)(conflicts.size() - dropped.size());
      if (n == 0) {
        Check(223, MV_ListDeleteFrom(people, &who->first, nullptr));
        continue;
      }
      // In the order of the attendee list.
      kept.busy.insert(kept.busy.begin(), Busy{who->first, found.list});
      found.list = nullptr;
      total += n;
    }
    U32 left = 0;
    if (people) Check(224, MV_ListGetElemNum(people, &left));
    if (!kept.busy.empty()) {
      VRX_String when;
      VRX_GenPrefs::FormatDateAtTime(start, when);
      dates.Insert(0, when, instance);
      mKept.insert(mKept.begin(), kept);
    }
    if (left == 0) {
      if (people) Check(225, MV_ListDestroy(&people));
      Check(226, MV_ListDeleteFrom(mAttendees, &instance, nullptr));
      Check(227, MV_ListDeleteFrom(mInstances, &instance, nullptr));
      Check(228, MV_ListDeleteFrom(mStarts, &instance, nullptr));
      Check(229, MV_ListDeleteFrom(mDurations, &instance, nullptr));
    }
  }
  return total > 0 ? 0 : kNoConflicts;
}

void VRX_CheckConflictsDlog::OnChangeSelItem(unsigned short selectFirst)
{
  VRX_TListBox<OVIAPI_xInstanceId> &dates = *GetEvInstIDsTable();
  VRX_TListBox<unsigned long> &details = *GetInfoListBoxTable();
  if (selectFirst && dates.CountItems() > 0) dates.SetCurrentSelection(0);
  unsigned short row = 0;
  bool selected = dates.GetCurrentSelection(row) != 0;
  details.DeleteAll();
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (selected && row < mKept.size() && cache) {
    for (const Busy &busy : mKept[row].busy) {
      VRX_String name;
      VRX_GenPrefs::FormatItemName(busy.attendee, mDatabase, name);
      details.Add(name, 0ul);
      for (auto &c : Elements<OVIAPI_xEvInstAttId, VRX_Event *>(busy.conflicts, 101)) {
        OVIAPI_Event record;
        OVIAPI_EventInstance instance;
        c.second->Get(&record, &instance, nullptr);
        VRX_String text("    ");
        if (instance.AppFlags1 & 1) {
          VRX_String tentative;
          tentative.Load(20130);
          text += tentative;
        }
        text += " ";
        if (ViewRight(c.second, *cache, 1011, false) == 1 || (!record.EventTitle[0] && !instance.Title[0])) {
          VRX_String range;
          VRX_GenPrefs::FormatTimeRange(instance.StartTime, instance.StartTime + instance.Duration, range);
          text += range;
        } else {
          text += record.EventTitle[0] ? record.EventTitle : instance.Title;
        }
        details.Add(text, 0ul);
      }
    }
  }
  if (details.CountItems() == 0) {
    VRX_String none;
    none.Load(21223);
    details.Add(none, 0ul);
  }
  details.ForceUpdate();
}

void VRX_CheckConflictsDlog::DeleteLists()
{
  for (auto kept = mKept.rbegin(); kept != mKept.rend(); ++kept)
    for (Busy &busy : kept->busy)
      if (busy.conflicts) MV_ListDestroy(&busy.conflicts);
  mKept.clear();
}

void VRX_CheckConflictsDlog::OnOK() {}
void VRX_CheckConflictsDlog::OnDestroy() { DeleteLists(); }
