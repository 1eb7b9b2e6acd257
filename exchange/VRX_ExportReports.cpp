#include "VRX_ExportReports.h"

#include <memory>
#include <vector>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_ExportDelimited.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "VRX_TransferSettings.h"

namespace {

const char kModule[] = "VRX_ExportASCIIByDate";
const unsigned short kViewDetails = 3;

/* The event's records when the working user may see its details. */
bool Visible(VRX_Database &db, VRX_Event *event, OVIAPI_Event &record, OVIAPI_EventInstance &instance)
{
  VRX_SharedData *cache = db.GetSharedData();
  if (event == nullptr || cache == nullptr) return false;
  event->Get(&record, &instance, nullptr);
  unsigned short view = 0, modify = 0;
  event->GetAccessRights(*cache, &view, &modify);
  return view == kViewDetails;
}

void WriteLine(std::ostream *stream, const VRX_String &line)
{
  if (stream) *stream << line.GetText() << std::endl;
}

MV_DATE LocalDate(U32 utc)
{
  MV_DATE date;
  ERRCODE rc = UTCTimeToDate(utc, date);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 1, rc);
  return date;
}

U16 DayId(const MV_DATE &date)
{
  U16 id = 0;
  MV_DATE d = date;
  ERRCODE rc = MV_DateGetDayId(&d, &id);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 2, rc);
  return id;
}

bool OnDate(const MV_DATE &a, const MV_DATE &b)
{
  S16 order = 1;
  MV_DateCompare(&a, &b, &order);
  return order == 0;
}

U32 StartOf(VRX_Event *event)
{
  OVIAPI_EventInstance instance;
  event->Get(&instance);
  return instance.StartTime;
}

}  // namespace

void VRX_ReportTimeSpan(VRX_ExportBase &writer, const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                        VRX_String &out)
{
  if (VRX_IsUntimedClass(event.ClassId))
    writer.ReturnTimeSpanStr(0, 0, out);
  else
    writer.ReturnTimeSpanStr(instance.StartTime, instance.StartTime + instance.Duration, out);
}

// ---- by person ----

VRX_ExportByItem::~VRX_ExportByItem() {}

int VRX_ExportByItem::PutInitialItemData(const OVIAPI_xItemId &participant)
{
  VRX_String name;
  VRX_GenPrefs::FormatItemName(participant, mDatabase, name);
  WriteLine(mStream, name);
  return 1;
}

int VRX_ExportByItem::PutTerminatingItemData(const OVIAPI_xItemId &)
{
  WriteLine(mStream, VRX_String());
  return 1;
}

int VRX_ExportByItem::PutEventData(const OVIAPI_xItemId &, VRX_Event *event)
{
  VRX_TicTac busy;
  busy.Start();
  OVIAPI_Event record;
  OVIAPI_EventInstance instance;
  if (!Visible(mDatabase, event, record, instance)) return 1;
  VRX_String line("   "), piece;
  ReturnDateString(instance.StartTime, piece);
  line += piece;
  line += "   ";
  VRX_ReportTimeSpan(*this, record, instance, piece);
  line += piece;
  line += "   ";
  ReturnTitleStr(instance.Title, record.EventTitle, piece);
  line += piece;
  WriteLine(mStream, line);
  return 1;
}

// ---- by date ----

VRX_ExportASCIIByDate::~VRX_ExportASCIIByDate() {}

U32 VRX_ExportASCIIByDate::OutputEventsAndOrTasks(unsigned long start, unsigned long end,
                                                  VRX_XItemSet &participants, int events, int tasks)
{
  VRX_TicTac busy;
  busy.Start();
  mStart = static_cast<U32>(start);
  mEnd = static_cast<U32>(end);
  MV_DATE first, last;
  if (start == kTransferAllFrom && end == kTransferAllTo) {
    MV_DateSet(&first, 1, 0, 1991);
    MV_DateSet(&last, 30, 10, 2037);
  } else {
    first = LocalDate(mStart);
    last = LocalDate(mEnd);
  }
  mFirstDay = DayId(first);
  mLastDay = DayId(last);
  const U32 opened = OpenConnection();
  if (opened != eOk) return opened;
  PutInitialData();
  OutputEventsAndTasksForItemMap(participants, mFirstDay, mLastDay, events, tasks);
  PutTerminatingData();
  return CloseConnection();
}

U32 VRX_ExportASCIIByDate::OutputEventsAndTasksForItemMap(VRX_XItemSet &participants, unsigned short firstDay,
                                                          unsigned short lastDay, int, int)
{
  std::vector<OVIAPI_xItemId> who;
  OVIAPI_xItemId id;
  for (bool more = participants.GetFirst(id); more; more = participants.GetNext(id)) who.push_back(id);
  if (who.empty()) return 0;
  // each participant's events in start order; a written event is dropped
  std::vector<std::unique_ptr<VRX_XEventMap>> maps;
  std::vector<std::vector<VRX_Event *>> queues(who.size());
  for (size_t i = 0; i < who.size(); i++) {
    maps.emplace_back(new VRX_XEventMap(0));
    GetEventsForItem(who[i], firstDay, lastDay, *maps[i]);
    OVIAPI_xEvInstAttId key;
    VRX_Event *event = nullptr;
    for (bool more = maps[i]->GetFirst(key, event); more; more = maps[i]->GetNext(key, event))
      if (event) queues[i].push_back(event);
  }
  std::vector<size_t> next(who.size(), 0);
  for (;;) {
    U32 earliest = kTransferAllTo;
    bool any = false;
    for (size_t i = 0; i < who.size(); i++)
      if (next[i] < queues[i].size()) {
        const U32 s = StartOf(queues[i][next[i]]);
        if (!any || s < earliest) earliest = s;
        any = true;
      }
    if (!any) break;
    mCurrentDate = LocalDate(earliest);
    mDatePending = 1;
    for (size_t i = 0; i < who.size(); i++) {
      bool started = false;
      while (next[i] < queues[i].size() && OnDate(LocalDate(StartOf(queues[i][next[i]])), mCurrentDate)) {
        if (!started) {
          PutInitialItemData(who[i]);
          PutInitialEventData(who[i]);
          started = true;
        }
        PutEventData(who[i], queues[i][next[i]]);
        next[i]++;
      }
      if (started) PutTerminatingEventData(who[i]);
    }
  }
  return 0;
}

int VRX_ExportASCIIByDate::PutInitialDateData(const MV_DATE &date)
{
  VRX_String line;
  VRX_GenPrefs::FormatShortDate(date, line);
  WriteLine(mStream, line);
  return 1;
}

int VRX_ExportASCIIByDate::PutInitialItemData(const OVIAPI_xItemId &participant)
{
  if (mDatePending) {
    PutInitialDateData(mCurrentDate);
    mDatePending = 0;
  }
  VRX_String line("   "), name;
  VRX_GenPrefs::FormatItemName(participant, mDatabase, name);
  line += name;
  WriteLine(mStream, line);
  return 1;
}

int VRX_ExportASCIIByDate::PutEventData(const OVIAPI_xItemId &, VRX_Event *event)
{
  OVIAPI_Event record;
  OVIAPI_EventInstance instance;
  if (!Visible(mDatabase, event, record, instance)) return 1;
  VRX_String line("      "), piece;
  VRX_ReportTimeSpan(*this, record, instance, piece);
  line += piece;
  line += "   ";
  ReturnTitleStr(instance.Title, record.EventTitle, piece);
  line += piece;
  WriteLine(mStream, line);
  return 1;
}
