/* The agenda lists over a local store of fixed entries: the days entries
** are filed on, task days, owner order, reloading, the side-by-side layout
** and the references they hold. */
#include "agenda_fixture.h"

#include <algorithm>
#include <map>

namespace {

using Days = std::vector<U16>;

class AgendaLists : public AgendaFixture {
protected:
  /* The days of the loaded agenda of the owner whose event or day-event
  ** list holds event id. */
  Days DaysOf(VRX_AgendaList &list, U32 id, bool dayEvents)
  {
    Days out;
    VRX_Agenda *agenda = nullptr;
    EXPECT_EQ(0u, list.Get(&Owner(), &agenda));
    if (!agenda)
      return out;
    VRX_OneDayEventList *timed = nullptr, *other = nullptr;
    for (ERRCODE rc = agenda->GetFirstDay(&timed, &other, nullptr); rc == 0;
         rc = agenda->GetNextDay(&timed, &other, nullptr)) {
      VRX_OneDayEventList *day = dayEvents ? other : timed;
      VRX_Event *ev = nullptr;
      for (ERRCODE r = day->GetFirst(&ev); r == 0; r = day->GetNext(&ev)) {
        OVIAPI_xEvInstAttId aid;
        ev->Get(&aid);
        if (aid.xEvInstId.xEventId.EventId == id)
          out.push_back(day->GetDayId());
      }
    }
    return out;
  }
};

TEST_F(AgendaLists, EntriesAreFiledOnTheDaysTheyTouch)
{
  const U32 d = kPrintDayStart;
  StoreEvent(1, d + 23 * kHour, 60, "till midnight");
  StoreEvent(2, d + 23 * kHour, 59, "till 23:59");
  StoreEvent(3, d, 0, "note at midnight", 3);
  StoreEvent(4, d, 1440, "day event of the day", 4);
  StoreEvent(5, d - 1440 + 12 * kHour, 2 * 1440, "three days");
  StoreEvent(6, d + 9 * kHour, 60, "nine");
  VRX_AgendaList list(*cache);
  ASSERT_EQ(0u, list.Initialize());
  ASSERT_EQ(0u, list.LoadDays(7, &Owner(), kPrintDay - 1, kPrintDay + 2));
  struct Row {
    const char *what;
    U32 id;
    bool dayEvents;
    Days want;
  } rows[] = {
      {"23:00-24:00 on its day and the next", 1, false, {kPrintDay, kPrintDay + 1}},
      {"23:00-23:59 on its own day", 2, false, {kPrintDay}},
      {"a note of 0 minutes at midnight on that day only", 3, true, {kPrintDay}},
      {"a day event of 1440 minutes at midnight on that day only", 4, true, {kPrintDay}},
      {"a meeting over three days on each", 5, false, {kPrintDay - 1, kPrintDay, kPrintDay + 1}},
      {"a meeting of one hour", 6, false, {kPrintDay}},
      {"a meeting is no day event", 6, true, {}},
  };
  for (const Row &r : rows)
    EXPECT_EQ(r.want, DaysOf(list, r.id, r.dayEvents)) << r.what;
  EXPECT_EQ(0, alerts.errors);
}

TEST_F(AgendaLists, DaysStandInOrderAndEventsByStartTime)
{
  const U32 d = kPrintDayStart;
  StoreEvent(1, d + 11 * kHour, 30, "eleven");
  StoreEvent(2, d + 8 * kHour, 30, "eight");
  StoreEvent(3, d + 9 * kHour, 30, "nine");
  VRX_AgendaList list(*cache);
  list.Initialize();
  ASSERT_EQ(0u, list.LoadDays(3, &Owner(), kPrintDay, kPrintDay + 1));
  VRX_Agenda *agenda = nullptr;
  ASSERT_EQ(0u, list.GetFirst(&agenda));
  VRX_OneDayEventList *day = nullptr;
  Days days;
  for (ERRCODE rc = agenda->GetFirstDay(&day, nullptr, nullptr); rc == 0; rc = agenda->GetNextDay(&day, nullptr, nullptr))
    days.push_back(day->GetDayId());
  EXPECT_EQ((Days{kPrintDay, kPrintDay + 1}), days);
  ASSERT_EQ(0u, agenda->GetOneDayEventList(kPrintDay, &day));
  std::vector<std::string> titles;
  VRX_Event *ev = nullptr;
  for (ERRCODE rc = day->GetFirst(&ev); rc == 0; rc = day->GetNext(&ev)) {
    const OVIAPI_EventInstance *in;
    ev->GetPtr(in);
    titles.push_back(in->Title);
  }
  EXPECT_EQ((std::vector<std::string>{"eight", "nine", "eleven"}), titles);
  EXPECT_EQ(kAgendaNotFound, agenda->GetOneDayEventList(kPrintDay + 5, &day));
  MV_DATE date;
  ASSERT_EQ(0u, MV_DateSet(&date, 9, 10, 2023));   // 9 November, the day after
  ASSERT_EQ(0u, agenda->GetOneDayEventList(&date, &day));
  EXPECT_EQ(kPrintDay + 1, day->GetDayId());
}

TEST_F(AgendaLists, TasksAreFiledOnceAndOnlyWithTheirFlag)
{
  const U32 d = kPrintDayStart;
  StoreTask(1, 0, d + 10 * kHour, 0, 3, "due on the day");
  StoreTask(2, d + 8 * kHour, d + 1440 + 10 * kHour, 0, 3, "from the day to the next");
  {
    VRX_AgendaList list(*cache);
    list.Initialize();
    ASSERT_EQ(0u, list.LoadDays(7, &Owner(), kPrintDay, kPrintDay));
    VRX_Agenda *agenda = nullptr;
    ASSERT_EQ(0u, list.GetFirst(&agenda));
    VRX_OneDayTaskList *tasks = nullptr;
    ASSERT_EQ(0u, agenda->GetOneDayTaskList(kPrintDay, &tasks));
    EXPECT_EQ(2u, tasks->GetCount());
    VRX_Task *t = CachedTask(1);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0u, tasks->Add(t));   // already on the day: not again
    EXPECT_EQ(2u, tasks->GetCount());
    VRX_Task *first = nullptr;
    ASSERT_EQ(0u, tasks->GetFirst(&first));
    EXPECT_STREQ("due on the day", first->mTask.Description);   // due first
  }
  VRX_AgendaList list(*cache);
  list.Initialize();
  ASSERT_EQ(0u, list.LoadDays(3, &Owner(), kPrintDay, kPrintDay));
  VRX_Agenda *agenda = nullptr;
  ASSERT_EQ(0u, list.GetFirst(&agenda));
  VRX_OneDayTaskList *tasks = nullptr;
  EXPECT_EQ(kAgendaEndOfList, agenda->GetFirstDay(nullptr, nullptr, &tasks));
  EXPECT_EQ(nullptr, tasks);
}

TEST_F(AgendaLists, AgendasStandInOwnerNameOrder)
{
  VRX_AgendaList list(*cache);
  list.Initialize();
  // "Room 4" for 301, "Lee Chan" for the owner (the test hooks' names)
  std::vector<OVIAPI_xItemId> users = {OVIAPI_xItemId{301, 12}, Owner()};
  ASSERT_EQ(0u, list.LoadDays(3, users, kPrintDay, kPrintDay));
  std::vector<std::string> names;
  VRX_Agenda *agenda = nullptr;
  for (ERRCODE rc = list.GetFirst(&agenda); rc == 0; rc = list.GetNext(&agenda))
    names.push_back(agenda->GetOwnerName().GetText());
  EXPECT_EQ((std::vector<std::string>{"Lee Chan", "Room 4"}), names);
}

TEST_F(AgendaLists, ALoadReplacesThePreviousOneAndTheDestructionReleasesEverything)
{
  StoreEvent(1, kPrintDayStart + 9 * kHour, 60, "nine");
  VRX_Event *ev = Cached(1);
  ASSERT_NE(nullptr, ev);
  {
    VRX_AgendaList list(*cache);
    list.Initialize();
    ASSERT_EQ(0u, list.LoadDays(7, &Owner(), kPrintDay, kPrintDay));
    ASSERT_EQ(0u, list.LoadDays(7, &Owner(), kPrintDay, kPrintDay));
    VRX_Agenda *agenda = nullptr;
    ASSERT_EQ(0u, list.GetFirst(&agenda));
    VRX_OneDayEventList *day = nullptr;
    ASSERT_EQ(0u, agenda->GetOneDayEventList(kPrintDay, &day));
    EXPECT_EQ(1, day->GetReferenceCount());
    EXPECT_EQ(1u, day->GetCount());
    ev = Cached(1);
    ASSERT_NE(nullptr, ev);
    EXPECT_EQ(1, ev->GetReferences(kRefOneDayList));
    // another range: the first days go
    ASSERT_EQ(0u, list.LoadDays(3, &Owner(), kPrintDay + 1, kPrintDay + 1));
    ASSERT_EQ(0u, list.GetFirst(&agenda));   // the emptied agenda was deleted: a new one
    EXPECT_EQ(kAgendaNotFound, agenda->GetOneDayEventList(kPrintDay, &day));
    EXPECT_EQ(0, ev->GetReferences(kRefOneDayList));
  }
  ev = Cached(1);
  ASSERT_NE(nullptr, ev);
  EXPECT_EQ(0, ev->GetReferences(kRefOneDayList));
  EXPECT_EQ(0, alerts.errors);
}

TEST_F(AgendaLists, ALoadOfNoDaysLeavesTheAgendaEmpty)
{
  VRX_AgendaList list(*cache);
  list.Initialize();
  ASSERT_EQ(0u, list.LoadDays(7, &Owner(), kPrintDay, kPrintDay - 1));
  VRX_Agenda *agenda = nullptr;
  ASSERT_EQ(0u, list.GetFirst(&agenda));
  VRX_OneDayEventList *day = nullptr;
  EXPECT_EQ(kAgendaEndOfList, agenda->GetFirstDay(&day, nullptr, nullptr));
}

/* The side-by-side layout of one day: extents by title. */
class DayLayout : public AgendaLists {
protected:
  std::map<std::string, std::pair<U32, U32>> Layout()
  {
    std::map<std::string, std::pair<U32, U32>> out;
    VRX_AgendaList list(*cache);
    list.Initialize();
    EXPECT_EQ(0u, list.LoadDays(3, &Owner(), kPrintDay, kPrintDay));
    VRX_Agenda *agenda = nullptr;
    EXPECT_EQ(0u, list.GetFirst(&agenda));
    VRX_OneDayEventList *day = nullptr;
    EXPECT_EQ(0u, agenda->GetOneDayEventList(kPrintDay, &day));
    VRX_Event *ev = nullptr;
    U32 left = 0, right = 0;
    for (ERRCODE rc = day->GetFirst(&ev, &left, &right); rc == 0; rc = day->GetNext(&ev, &left, &right)) {
      const OVIAPI_EventInstance *in;
      ev->GetPtr(in);
      out[in->Title] = {left, right};
    }
    return out;
  }
};

TEST_F(DayLayout, OverlappingMeetingsStandSideBySide)
{
  const U32 d = kPrintDayStart;
  StoreEvent(1, d + 9 * kHour, 60, "9-10");
  StoreEvent(2, d + 9 * kHour + 30, 60, "9:30-10:30");
  StoreEvent(3, d + 14 * kHour, 60, "14-15");
  StoreEvent(4, d + 15 * kHour, 60, "15-16");
  auto got = Layout();
  ASSERT_EQ(4u, got.size());
  EXPECT_EQ(500u, got["9-10"].second - got["9-10"].first);
  EXPECT_EQ(500u, got["9:30-10:30"].second - got["9:30-10:30"].first);
  EXPECT_NE(got["9-10"].first, got["9:30-10:30"].first);
  EXPECT_EQ((std::pair<U32, U32>{0, 1000}), got["14-15"]);   // touching: full width
  EXPECT_EQ((std::pair<U32, U32>{0, 1000}), got["15-16"]);
}

TEST_F(DayLayout, MeetingsOfNoLengthOrOverADayAreLaidOutWithoutAlerts)
{
  const U32 d = kPrintDayStart;
  StoreEvent(1, d + 9 * kHour, 0, "no length");
  StoreEvent(2, d - 2 * kHour, 25 * kHour, "25 hours");
  StoreEvent(3, d - 1440, 3 * 1440, "three days");
  StoreEvent(4, d - kHour, kHour, "ends at the day's midnight");
  auto got = Layout();
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
  EXPECT_EQ(1u, got.count("no length"));
  EXPECT_EQ(1u, got.count("25 hours"));
  EXPECT_EQ(1u, got.count("three days"));
  EXPECT_EQ(0u, got.count("ends at the day's midnight"));   // filed, but not on the grid of this day
  // the three overlap at 9:00: thirds of the column
  for (const char *t : {"no length", "25 hours", "three days"})
    EXPECT_GE(got[t].second - got[t].first, 333u) << t;
}

}  // namespace
