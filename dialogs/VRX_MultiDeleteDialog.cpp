#include "VRX_MultiDeleteDialog.h"

#include <algorithm>
#include <cstring>

#include "VRX_Database.h"
#include "VRX_Event_Book.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"

namespace {

typedef VRX_TIconArrayListBox<OVIAPI_xInstanceId> List;

bool IsNull(const OVIAPI_xEvendId &e)
{
  return e.EventId == 0 || e.NodeId == 0;
}

bool SameEvent(const OVIAPI_xEvendId &a, const OVIAPI_xEvendId &b)
{
  return a.EventId == b.EventId && a.NodeId == b.NodeId;
}

struct Instance {
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance record;
};

/* The map's elements in ascending start time; ties keep the map's order. */
std::vector<Instance> ByStartTime(VRX_XEvInstMap &map)
{
  std::vector<Instance> out;
  Instance each;
  for (bool ok = map.GetFirst(each.id, each.record); ok; ok = map.GetNext(each.id, each.record))
    out.push_back(each);
  std::stable_sort(out.begin(), out.end(), [](const Instance &a, const Instance &b) {
    return EvInstCompareByTime(&a.record, &b.record, 0) < 0;
  });
  return out;
}

int FindRow(List &list, const OVIAPI_xInstanceId &id, unsigned short &row)
{
  return list.FindData(id, row);
}

/* The cache's copy of what a failed delete left on the server. */
template <class Id>
void RefreshAsModified(VRX_SharedData *cache, Id id)
{
  if (cache)
    cache->Refresh(&id, 1);
}

}  // namespace

int EvInstIDCompareByTime(const void *, const void *, unsigned long)
{
  return 0;
}

int EvInstCompareByTime(const void *a, const void *b, unsigned long)
{
  U32 x = static_cast<const OVIAPI_EventInstance *>(a)->StartTime;
  U32 y = static_cast<const OVIAPI_EventInstance *>(b)->StartTime;
  return x < y ? -1 : x == y ? 0 : 1;
}

VRX_MultiDeleteDialog::VRX_MultiDeleteDialog(VRX_Database &database) : mDatabase(database) {}

VRX_MultiDeleteDialog::~VRX_MultiDeleteDialog() {}

unsigned short VRX_MultiDeleteDialog::GetEventIconID(unsigned short eventClass, int repeating)
{
  switch (eventClass) {
  case 0: return repeating ? 1042 : 1061;
  case 1:
  case 2: return 1063;
  case 3: return repeating ? 1095 : 1062;
  case 4: return repeating ? 1094 : 1060;
  default: return repeating ? 1042 : 1061;
  }
}

int VRX_MultiDeleteDialog::InitDialog(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet *chosen)
{
  OVIAPI_Event event;
  OVIAPI_EventInstance record;
  mDatabase.EvInstGetById(&instance, &event, &record, nullptr);
  VRX_XEvInstMap one;
  one.Add(instance, record);
  return InitDialog(&one, chosen);
}

int VRX_MultiDeleteDialog::InitDialog(VRX_XEvInstMap *selected, VRX_XEvInstSet *chosen)
{
  VRX_TicTac busy;
  int result = selected->GetSize() > 1;
  mInstSet = chosen;
  mInstSet->DeleteAll();
  List &list = *GetListBox();
  for (const Instance &element : ByStartTime(*selected)) {
    unsigned short row = 0;
    if (FindRow(list, element.id, row)) {
      list.SetSelected(1, row);
      continue;
    }
    OVIAPI_Event event;
    VRX_XEvInstMap all;
    VRX_XEvAttMap attendances;
    mDatabase.LorR_EventGetById(element.id.xEventId, &event, all, attendances);
    int repeating = mDatabase.EventIsMultiInst(element.id.xEventId) ? 1 : 0;
    result |= repeating;
    VRX_String text;
    if (!repeating) {
      VRX_Event_Book::FormatEventInstance(event, element.record, text);
      list.Add(text, element.id, GetEventIconID(event.ClassId, 0));
      busy.Next();
    } else {
      std::vector<Instance> instances = ByStartTime(all);
      OVIAPI_xInstanceId header;
      memset(&header, 0, sizeof header);
      header.InstId = list.CountItems();
      text = event.EventTitle;
      if (!event.EventTitle[0] && !instances.empty())
        text = instances.front().record.Title;
      list.Add(text, header, GetEventIconID(event.ClassId, 1));
      busy.Next();
      for (const Instance &each : instances) {
        if (FindRow(list, each.id, row))
          continue;
        VRX_Event_Book::FormatEventInstance(event, each.record, text);
        unsigned short added = list.Add(text, each.id, 1153);
        list.SetColumnIconID(added, 1, GetEventIconID(event.ClassId, 0));
        busy.Next();
      }
    }
    if (FindRow(list, element.id, row))
      list.SetSelected(1, row);
  }
  mRowSelected.assign(list.CountItems(), 0);
  OnSelectionChanged(1);
  return result;
}

int VRX_MultiDeleteDialog::IsRepeatingEvent(unsigned short row, List &list)
{
  OVIAPI_xInstanceId id;
  list.GetData(row, id);
  return id.xEventId.EventId == 0 && id.xEventId.NodeId == 0;
}

int VRX_MultiDeleteDialog::IsInstanceOfRepeatingEvent(unsigned short row, List &list)
{
  OVIAPI_xInstanceId id;
  list.GetData(row, id);
  return mDatabase.EventIsMultiInst(id.xEventId);
}

int VRX_MultiDeleteDialog::RowHasChangedSelection(unsigned short row, List &list)
{
  return (list.GetSelected(row) ? 1u : 0u) != (row < mRowSelected.size() ? mRowSelected[row] : 0u);
}

int VRX_MultiDeleteDialog::FindRepeatingEventForInstance(unsigned short row, List &list, unsigned short &header)
{
  for (int r = (int)row - 1; r >= 0; r--) {
    if (IsRepeatingEvent((unsigned short)r, list)) {
      header = (unsigned short)r;
      return 1;
    }
  }
  return 0;
}

void VRX_MultiDeleteDialog::SelectRepeatingEvent(int select, unsigned short header, List &list)
{
  list.SetSelected(select, header);
}

void VRX_MultiDeleteDialog::SelectInstances(int select, unsigned short header, List &list)
{
  unsigned short n = list.CountItems();
  if (header + 1 >= n)
    return;
  OVIAPI_xInstanceId first, each;
  list.GetData(header + 1, first);
  for (unsigned short r = header + 1; r < n; r++) {
    list.GetData(r, each);
    if (!SameEvent(each.xEventId, first.xEventId))
      break;
    list.SetSelected(select, r);
    if (r > header + 1 && r < mRowSelected.size())
      mRowSelected[r] = select ? 1 : 0;
  }
}

int VRX_MultiDeleteDialog::AllInstancesAreSelected(unsigned short header, List &list)
{
  unsigned short n = list.CountItems();
  if (header + 1 >= n)
    return 0;
  OVIAPI_xInstanceId first, each;
  list.GetData(header + 1, first);
  for (unsigned short r = header + 1; r < n; r++) {
    list.GetData(r, each);
    if (!SameEvent(each.xEventId, first.xEventId))
      break;
    if (!list.GetSelected(r))
      return 0;
  }
  return 1;
}

void VRX_MultiDeleteDialog::OnSelectionChanged(int initial)
{
  List &list = *GetListBox();
  unsigned short n = list.CountItems();
  if (mRowSelected.size() < n)
    mRowSelected.resize(n, 0);
  for (unsigned short row = 0; row < n; row++) {
    if (!initial && !RowHasChangedSelection(row, list))
      continue;
    int selected = list.GetSelected(row);
    if (IsRepeatingEvent(row, list)) {
      if (selected)
        SelectInstances(1, row, list);
      else if (!initial)
        SelectInstances(0, row, list);
    } else if (IsInstanceOfRepeatingEvent(row, list)) {
      unsigned short header = 0;
      if (!FindRepeatingEventForInstance(row, list, header))
        continue;
      if (selected && AllInstancesAreSelected(header, list))
        SelectRepeatingEvent(1, header, list);
      else if (!selected && !initial)
        SelectRepeatingEvent(0, header, list);
    }
  }
  int any = 0;
  for (unsigned short row = 0; row < n; row++) {
    mRowSelected[row] = list.GetSelected(row) ? 1 : 0;
    any |= (int)mRowSelected[row];
  }
  if (any)
    EnableDeleteButton();
  else
    DisableDeleteButton();
}

int VRX_MultiDeleteDialog::OnDelete()
{
  if (!ShowCaution(22420))
    return 0;
  List &list = *GetListBox();
  list.SaveTopSelection();
  unsigned short n = list.CountItems();
  OVIAPI_xInstanceId id;
  for (unsigned short row = 0; row < n; row++) {
    if (!list.GetSelected(row))
      continue;
    list.GetData(row, id);
    if (!IsNull(id.xEventId))
      mInstSet->Add(id);
  }
  list.FixTopSelection();
  return 1;
}

int VRX_MultiDeleteDialog::OnDeleteAll()
{
  if (!ShowCaution(22421))
    return 0;
  List &list = *GetListBox();
  unsigned short n = list.CountItems();
  OVIAPI_xInstanceId id;
  for (unsigned short row = 0; row < n; row++) {
    list.GetData(row, id);
    if (!IsNull(id.xEventId))
      mInstSet->Add(id);
  }
  return 1;
}

void VRX_MultiDeleteDialog::GetInstanceTitle(const OVIAPI_xInstanceId &instance, VRX_String &title)
{
  OVIAPI_Event event;
  OVIAPI_EventInstance record;
  VRX_XEvAttMap attendances;
  mDatabase.LorR_EvInstGetById(instance, &event, record, attendances);
  title = record.Title[0] ? record.Title : event.EventTitle;
}

void VRX_MultiDeleteDialog::DeleteInstSet(VRX_XEvInstSet &set)
{
  DeleteInstSet(*VRX_Database::sDB, set);
}

void VRX_MultiDeleteDialog::DeleteInstSet(VRX_Database &db, VRX_XEvInstSet &set)
{
  VRX_SharedData *cache = db.GetSharedData();
  VRX_TicTac busy;
  OVIAPI_xInstanceId first;
  struct ViewsRefresh {
    VRX_SharedData *cache;
    ~ViewsRefresh()
    {
      if (cache)
        cache->RefreshViews((VRX_DataView *)nullptr, 0);
    }
  } views = {cache};
  if (!set.GetFirst(first) || IsNull(first.xEventId))
    return;
  OVIAPI_Event event;
  VRX_XEvInstMap all;
  VRX_XEvAttMap attendances;
  db.LorR_EventGetById(first.xEventId, &event, all, attendances);
  bool whole = set.GetSize() == all.GetSize();
  OVIAPI_xInstanceId each;
  // Every instance the event has must be in the set: a stale id of the same
  // event must not make the count match.
  OVIAPI_EventInstance record;
  for (bool ok = all.GetFirst(each, record); ok && whole; ok = all.GetNext(each, record))
    whole = set.Contains(each);
  busy.Start();
  if (whole) {
    OVIAPI_xEvendId id = first.xEventId;
    if (cache)
      cache->Refresh(&id, 2);
    busy.Next();
    try {
      db.EventDelete(id);
    } catch (...) {
      RefreshAsModified(cache, id);
      throw;
    }
    return;
  }
  std::vector<OVIAPI_xInstanceId> ids;
  for (bool ok = set.GetFirst(each); ok; ok = set.GetNext(each))
    ids.push_back(each);
  for (const OVIAPI_xInstanceId &id : ids) {
    busy.Next();
    DeleteInstance(db, id);
  }
}

void VRX_MultiDeleteDialog::DeleteInstance(const OVIAPI_xInstanceId &instance)
{
  DeleteInstance(*VRX_Database::sDB, instance);
}

void VRX_MultiDeleteDialog::DeleteInstance(VRX_Database &db, const OVIAPI_xInstanceId &instance)
{
  if (IsNull(instance.xEventId))
    return;
  VRX_SharedData *cache = db.GetSharedData();
  OVIAPI_xInstanceId id = instance;
  try {
    if (cache)
      cache->Refresh(&id, 2);
    db.EvInstDelete(id.xEventId, id.InstId);
  } catch (int thrown) {
    try {
      RefreshAsModified(cache, id);
    } catch (...) {
    }
    if (VRX_Except::IsServiceException(thrown)) {
      if (VRX_Except::GetServiceError(thrown) != 104964)
        VRX_Except::UnexpectedServiceError("VRX_MultiDeleteDialog", 100, VRX_Except::GetServiceError(thrown));
    } else {
      VRX_Except::UnexpectedError("VRX_MultiDeleteDialog", 100);
    }
  }
}
