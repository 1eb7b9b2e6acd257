#include "VRX_HolidaysDialog.h"

#include <string.h>

#include <vector>

#include "VRX_AutoContext.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "morvane/list.h"
#include "oviapi2.h"
#include "ovicmp.h"

namespace {
const char kModule[] = "VRX_HolidaysDialog";
const U32 kBatch = 300;
const U16 kHolidayOwner = 6;
const U16 kHolidayClass = 2;
const U32 kHolidaySecurity = 3, kHolidayImportance = 2;
const U32 kDeletedInstance = 0x40002;   // the cache's op code of a deleted instance

/* A list handle destroyed with the guard. */
struct OwnedList {
  HLIST list = nullptr;
  ~OwnedList()
  {
    if (list) MV_ListDestroy(&list);
  }
};

/* Every record of a list the server answered, copied into a map (the
** list's compare functions are not the map's, so the two cannot merge). */
template <typename Id, typename Rec, typename Map>
void CopyInto(HLIST list, Map &map)
{
  OwnedList owned;
  owned.list = list;
  Id id;
  Rec rec;
  if (!list) return;
  for (ERRCODE rc = MV_ListGetFirst(list, &id, &rec); rc == MV_OK; rc = MV_ListGetNext(list, &id, &rec))
    if (!map.Contains(id)) map.Add(id, rec);
}
}  // namespace

VRX_HolidaysDialog::VRX_HolidaysDialog(VRX_Database &db) : mDatabase(db), mSortColumn(0) {}

VRX_HolidaysDialog::~VRX_HolidaysDialog() {}

OVIAPI_xItemId VRX_HolidaysDialog::HolidayOwner()
{
  OVIAPI_xItemId owner = mDatabase.GetCurrentItemIdx();
  owner.ItemId = kHolidayOwner;
  return owner;
}

void VRX_HolidaysDialog::TitleOf(const OVIAPI_EventInstance &instance, VRX_String &title) const
{
  if (instance.Title[0]) {
    title = instance.Title;
    return;
  }
  OVIAPI_Event event;
  title = mEvents.Lookup(instance.xEvInstId.xEventId, event) ? event.EventTitle : "";
}

void VRX_HolidaysDialog::InitDialog()
{
  VRX_TicTac busy;
  busy.Start();
  const OVIAPI_xItemId owner = HolidayOwner();
  VRX_AutoSet set(mDatabase.GetSession());
  U32 count = 0;
  mDatabase.EventSelectForOwner(0, 2, 0, &owner, set.GetSetIdAddress(), &count);
  if (count > 0) {
    if (mDatabase.ServerVersionIsAtLeast253()) {
      U8 end = 0;
      for (U32 step = 1; !end; step = 2) {
        HLIST events = nullptr, instances = nullptr;
        mDatabase.EventEnum(step, 0, set.GetSetId(), kBatch, &events, &instances, nullptr, &end);
        CopyInto<OVIAPI_xEvendId, OVIAPI_Event>(events, mEvents);
        CopyInto<OVIAPI_xInstanceId, OVIAPI_EventInstance>(instances, mInstances);
        busy.Next();
      }
    } else {
      U8 end = 0;
      HLIST events = nullptr, instances = nullptr;
      mDatabase.EventEnum(1, 0, set.GetSetId(), 0xFFFFFFFFu, &events, nullptr, nullptr, &end);
      CopyInto<OVIAPI_xEvendId, OVIAPI_Event>(events, mEvents);
      mDatabase.EventEnum(1, 0, set.GetSetId(), 0xFFFFFFFFu, nullptr, &instances, nullptr, &end);
      CopyInto<OVIAPI_xInstanceId, OVIAPI_EventInstance>(instances, mInstances);
    }
  }
  SortList();
  busy.Stop();
}

bool VRX_HolidaysDialog::Before(const OVIAPI_EventInstance &a, const OVIAPI_EventInstance &b) const
{
  if (mSortColumn == 0) return a.StartTime < b.StartTime;
  VRX_String ta, tb;
  TitleOf(a, ta);
  TitleOf(b, tb);
  return ta.CompareNoCase(tb.GetText()) < 0;
}

void VRX_HolidaysDialog::AddHolidayToList(const VRX_String &title, U32 utc, const OVIAPI_EventInstance &instance)
{
  VRX_TIconStringArraysLB<OVIAPI_EventInstance> *list = GetHolidayList();
  MV_DATE date;
  memset(&date, 0, sizeof date);
  UTCTimeToDate(utc, date);
  VRX_String texts[2];
  VRX_GenPrefs::FormatShortDate(date, texts[0]);
  texts[1] = title;
  // After every row that does not go after it: equal keys keep their order.
  unsigned short row = list->CountItems();
  while (row > 0) {
    OVIAPI_EventInstance above;
    list->GetData(static_cast<unsigned short>(row - 1), above);
    if (!Before(instance, above)) break;
    row--;
  }
  list->Insert(row, instance, texts, 2);
  list->SelectAll(0);
  list->SelectRange(1, row, row);
}

void VRX_HolidaysDialog::SortList()
{
  VRX_TIconStringArraysLB<OVIAPI_EventInstance> *list = GetHolidayList();
  list->DeleteAll();
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance instance;
  for (bool more = mInstances.GetFirst(id, instance); more; more = mInstances.GetNext(id, instance)) {
    VRX_String title;
    TitleOf(instance, title);
    AddHolidayToList(title, instance.StartTime, instance);
  }
  list->SelectAll(0);
}

void VRX_HolidaysDialog::OnChangeSort(unsigned short column)
{
  mSortColumn = column == 1 ? 1 : 0;
  SortList();
}

int VRX_HolidaysDialog::CheckForDuplicate(const VRX_String &title, U32 date) const
{
  VRX_XEvInstMap &instances = const_cast<VRX_XEvInstMap &>(mInstances);
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance instance;
  for (bool more = instances.GetFirst(id, instance); more; more = instances.GetNext(id, instance)) {
    VRX_String held;
    TitleOf(instance, held);
    if (instance.StartTime == date && held.Compare(title.GetText()) == 0) return 1;
  }
  return 0;
}

void VRX_HolidaysDialog::OnAddHoliday()
{
  VRX_AutoContext context(mDatabase, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  VRX_TicTac busy;
  const U32 date = LocalToUTC(GetHolidayDate());
  VRX_String title;
  GetHolidayTitle(title);
  if (title.GetSize() == 0) {
    HandleError(eNoTitle);
    return;
  }
  if (date < kFirstDate || date > kLastDate) {
    HandleError(eBadDate);
    return;
  }
  busy.Start();
  if (CheckForDuplicate(title, date)) {
    VRX_String question;
    question.Load(kDuplicateQuestion);
    if (!DisplayWarning(question)) return;
  }
  OVIAPI_Event event;
  mDatabase.EventSetNull(&event);
  event.Security = kHolidaySecurity;
  event.ClassId = kHolidayClass;
  event.ImportanceLevel = kHolidayImportance;
  strncpy(event.EventTitle, title.GetText(), 50);
  event.EventTitle[50] = '\0';
  OwnedList attendees, times;
  ERRCODE rc = ItemListCreate(&attendees.list);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, 5, rc);
    return;
  }
  rc = TimeAndMiscListCreate(&times.list);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, 6, rc);
    return;
  }
  OVIAPI_TimeAndMisc when = {date, 0, 0};
  rc = MV_ListAddLast(times.list, &when, nullptr);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError(kModule, 7, rc);
    return;
  }
  OVIAPI_xEvendId newId;
  memset(&newId, 0, sizeof newId);
  mDatabase.EventCreate(0, &event, attendees.list, times.list, nullptr, nullptr, &newId, nullptr,
                        mDatabase.ServerVersionIsAtLeast253() ? 0x80000000u : 0u);
  event.xEventId = newId;
  mEvents.Add(newId, event);
  if (VRX_SharedData *cache = mDatabase.GetSharedData()) {
    cache->Refresh(&newId, 0);
    cache->RefreshViews(nullptr, 1);
  }
  OVIAPI_Event created;
  VRX_XEvInstMap instances;
  VRX_XEvAttMap attendances;
  mDatabase.LorR_EventGetById(newId, &created, instances, attendances);
  OVIAPI_xInstanceId id;
  OVIAPI_EventInstance instance;
  for (bool more = instances.GetFirst(id, instance); more; more = instances.GetNext(id, instance)) {
    mInstances.Add(id, instance);
    VRX_String shown;
    TitleOf(instance, shown);
    AddHolidayToList(shown, instance.StartTime, instance);
  }
  OnClearHoliday();
  busy.Stop();
}

void VRX_HolidaysDialog::OnDelete()
{
  VRX_TIconStringArraysLB<OVIAPI_EventInstance> *list = GetHolidayList();
  VRX_AutoContext context(mDatabase, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  list->SaveTopSelection();
  unsigned short count = 0;
  unsigned short *rows = list->GetSelection(count);
  std::vector<unsigned short> selected(rows, rows + (rows ? count : 0));
  delete[] rows;
  try {
    for (size_t i = selected.size(); i-- > 0;) {
      const unsigned short row = selected[i];
      OVIAPI_EventInstance instance;
      list->GetData(row, instance);
      VRX_String title, question;
      TitleOf(instance, title);
      question.Format(kDeleteQuestion, title.GetText());
      if (!DisplayWarning(question)) continue;
      VRX_TicTac busy;
      busy.Start();
      OVIAPI_xInstanceId id = instance.xEvInstId;
      // The server first: a refused delete leaves the holiday everywhere.
      mDatabase.EvInstDelete(id.xEventId, id.InstId);
      // The instance is gone from the server, so the cache cannot read it
      // back: its cached occurrences are marked deleted as they stand.
      if (VRX_SharedData *cache = mDatabase.GetSharedData()) {
        cache->EventOpCodeUpdate(&id, 1, kDeletedInstance);
        cache->RefreshViews(nullptr, 1);
      }
      list->Delete(row);
      if (mInstances.Contains(id)) mInstances.Delete(id);
      if (mEvents.Contains(id.xEventId)) mEvents.Delete(id.xEventId);
      busy.Stop();
    }
  } catch (...) {
    list->FixTopSelection();
    throw;
  }
  list->FixTopSelection();
}
