/* Off-line selection of attendances, events and instances, and the
** enumeration of result sets in batches. */
#include "evstore_fixture.h"

#include <set>

#include "lstevsel.h"
#include "lstevwrite.h"
#include "lsjournal.h"
#include "lsspans.h"

namespace {

using namespace evstore;

constexpr U32 kDay = 599040;   /* midnight, minutes since 1991 */

class Selection : public EvStore {
protected:
  /* Attendances of kMe selected in [start, end]. */
  U32 Count(U32 start, U32 end, U32 include = 0, U32 exclude = 0)
  {
    U32 set = 7, n = 0;
    EXPECT_EQ(LST_AttendSelectByReminder(&s, 1, 0, include, exclude, 0, 0, start, end, 0, 0,
                                         ItemIds({kMe}), &set, &n), 0u);
    EXPECT_EQ(set, 0u) << "counting makes no set";
    return n;
  }
  /* Event numbers of the attendances selected into a set and enumerated. */
  std::set<U32> Events(U32 start, U32 end)
  {
    U32 set = 0, n = 0;
    EXPECT_EQ(LST_AttendSelectByReminder(&s, 0, 0, 0, 0, 0, 0, start, end, 0, 0, ItemIds({kMe}),
                                         &set, &n), 0u);
    HLIST atts = nullptr;
    U8 end_ = 0;
    EXPECT_EQ(LST_AttendEnum(&s, 1, 0, set, 100, nullptr, nullptr, &atts, &end_), 0u);
    EXPECT_EQ(end_, 1);
    std::set<U32> out;
    OVIAPI_xEvInstAttId id;
    for (ERRCODE w = MV_ListGetFirst(atts, &id, nullptr); !w; w = MV_ListGetNext(atts, &id, nullptr))
      out.insert(id.xEvInstId.xEventId.EventId);
    EXPECT_EQ(out.size(), n);
    MV_ListDestroy(&atts);
    LST_SetDeleteById(&s, 0, set);
    return out;
  }
};

TEST_F(Selection, DayNumbers)
{
  EXPECT_EQ(DayIdCompute(0), 1);
  EXPECT_EQ(DayIdCompute(1439), 1);
  EXPECT_EQ(DayIdCompute(1440), 2);
  U16 first = 0, last = 0;
  FirstLastDayIdCompute(kDay + 60, 1440, &first, &last);
  EXPECT_EQ(first, kDay / 1440 + 1);
  EXPECT_EQ(last, kDay / 1440 + 2);
}

TEST_F(Selection, WindowFindsSingleDayAndCrossingAttendances)
{
  StoreEvent(1, kMe, {kMe}, {At(kDay + 600, 60)});               /* day 1, 10:00 */
  StoreEvent(2, kMe, {kMe}, {At(kDay + 1440 + 600, 60)});        /* day 2, 10:00 */
  StoreEvent(3, kMe, {kMe}, {At(kDay + 1380, 120)});             /* day 1 23:00 - day 2 01:00 */
  StoreEvent(4, kMe, {kMe}, {At(kDay - 1440, 3 * 1440)});        /* day 0 to day 3 */
  StoreEvent(5, kBob, {kBob}, {At(kDay + 600, 60)});             /* someone else's */

  EXPECT_EQ(Events(kDay, kDay + 1439), (std::set<U32>{1, 3, 4}));
  EXPECT_EQ(Events(kDay + 1440, kDay + 2879), (std::set<U32>{2, 3, 4}));
  /* a window inside one day still finds the meeting across midnight */
  EXPECT_EQ(Events(kDay + 1440, kDay + 1440 + 30), (std::set<U32>{3, 4}));
  EXPECT_EQ(Events(kDay + 1300, kDay + 1320), (std::set<U32>{4}));
  EXPECT_EQ(Events(kDay, kDay + 2879), (std::set<U32>{1, 2, 3, 4}));
  EXPECT_EQ(Count(0, 0), 4u) << "zero bounds mean everything";
}

// The select reads its keys a few ahead of their cells: a window ends at
// the next day's keys and at another attendee's wherever they fall among
// the keys read ahead, and days of 7, 8 and 9 attendances (about the
// window) are found whole.
TEST_F(Selection, KeysReadAheadStopWhereTheWindowOrTheAttendeeEnds)
{
  const U32 perDay[] = {7, 8, 9, 1};
  std::set<U32> byDay[4], all;
  U32 e = 0;
  for (U32 d = 0; d < 4; d++)
    for (U32 k = 0; k < perDay[d]; k++) {
      StoreEvent(++e, kMe, {kMe}, {At(kDay + 1440 * d + 30 * k, 20)});
      byDay[d].insert(e);
      all.insert(e);
    }
  for (U32 d = 0; d < 4; d++) StoreEvent(++e, kBob, {kBob}, {At(kDay + 1440 * d + 5, 20)});
  for (U32 d = 0; d < 4; d++)
    EXPECT_EQ(Events(kDay + 1440 * d, kDay + 1440 * d + 1439), byDay[d]) << "day " << d;
  std::set<U32> two = byDay[1];
  two.insert(byDay[2].begin(), byDay[2].end());
  EXPECT_EQ(Events(kDay + 1440, kDay + 3 * 1440 - 1), two);
  EXPECT_EQ(Events(kDay, kDay + 4 * 1440 - 1), all) << "up to the other attendee's keys";
  EXPECT_EQ(Count(0, 0), all.size());
}

TEST_F(Selection, MasksAndReminders)
{
  OVIAPI_xEvendId a = StoreEvent(1, kBob, {kMe, kBob}, {At(kDay + 600, 60)});
  OVIAPI_xEvendId b = StoreEvent(2, kMe, {kMe}, {At(kDay + 700, 60)}, 4);
  StoreEvent(3, kMe, {kMe}, {At(kDay + 800, 60)});
  OVIAPI_EventAttendance x = Att(AttId(InstId(a, 1), kMe));
  x.Canceled = 1;
  x.Reminder.ReminderType = 2;
  x.Reminder.ReminderLen = 600;   /* reminds at kDay */
  ASSERT_EQ(LST_AttendAddOrUpdate(&s, 1, &x), 0u);
  (void)b;
  EXPECT_EQ(Count(kDay, kDay + 1439, 0x4 | 0x2), 3u);
  EXPECT_EQ(Count(kDay, kDay + 1439, 0, 0x80), 2u);
  EXPECT_EQ(Count(kDay, kDay + 1439, 0x8000), 1u) << "day events, through the event";
  EXPECT_EQ(Count(kDay, kDay + 1439, 0x20000), 2u) << "attendee is the owner";
  EXPECT_EQ(Count(kDay, kDay + 1439, 0x100000), 1u) << "reminder type bit 0x2";

  U32 n = 0;
  ASSERT_EQ(LST_AttendSelectByReminder(&s, 1, 0, 0, 0, 0, 0, 0, 0, kDay + 10, kDay + 20,
                                       ItemIds({kMe}), nullptr, &n), 0u);
  EXPECT_EQ(n, 2u) << "without reminder an attendance passes any reminder window";
  ASSERT_EQ(LST_AttendSelectByReminder(&s, 1, 0, 0, 0, 0, 0, 0, 0, kDay, kDay,
                                       ItemIds({kMe}), nullptr, &n), 0u);
  EXPECT_EQ(n, 3u);
  ASSERT_EQ(LST_AttendSelectByReminder(&s, 1, 0, 0, 0, 0, kNode, 0, 0, 0, 0, ItemIds({kMe}),
                                       nullptr, &n), 0u);
  EXPECT_EQ(n, 0u) << "excluded node";
}

TEST_F(Selection, AttendanceSelectionRefusals)
{
  U32 set = 1, n = 1;
  struct Row { const char *name; U32 mode, start, end, remStart, remEnd; HLIST items; ERRCODE code; };
  const Row rows[] = {
      {"NoList", 0, 0, 0, 0, 0, nullptr, 0x13271u},
      {"ModeTwo", 2, 0, 0, 0, 0, ItemIds({kMe}), LST_E_BADARG},
      {"Backwards", 0, 500, 400, 0, 0, ItemIds({kMe}), 0x1322Eu},
      {"RemindersBackwards", 0, 0, 0, 500, 400, ItemIds({kMe}), 0x1329Bu},
      {"UnknownItem", 0, 0, 0, 0, 0, ItemIds({999}), LST_E_ITEMABSENT},
  };
  for (const Row &r : rows) {
    EXPECT_EQ(LST_AttendSelectByReminder(&s, r.mode, 0, 0, 0, 0, 0, r.start, r.end, r.remStart,
                                         r.remEnd, r.items, &set, &n), r.code) << r.name;
    EXPECT_EQ(set, 0u) << r.name;
    EXPECT_EQ(n, 0u) << r.name;
  }
  StoreItem(200, 2);
  EXPECT_EQ(LST_AttendSelectByReminder(&s, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ItemIds({200}), &set, &n),
            0x13214u);
}

TEST_F(Selection, AttendancesOfInstances)
{
  OVIAPI_xEvendId a = StoreEvent(1, kMe, {kMe, kBob}, {At(kDay, 60)});
  OVIAPI_xEvendId b = StoreEvent(2, kMe, {kMe}, {At(kDay, 60)});
  OVIAPI_EventInstance empty = Inst(InstId(a, 1));
  empty.xEvInstId.InstId = 2;
  ASSERT_EQ(LST_InstanceAddOrUpdate(&s, 2, &empty), 0u);   /* instance without attendances */
  HLIST ids = nullptr;
  ASSERT_EQ(MV_ListCreate(&ids, sizeof(OVIAPI_xInstanceId), 0, MV_LIST_PLAIN, nullptr, nullptr), 0u);
  owned.push_back(ids);
  OVIAPI_xInstanceId i1 = InstId(b, 1), i2 = InstId(a, 2), i3 = InstId(a, 1);
  MV_ListAddTo(ids, &i1, nullptr);
  MV_ListAddTo(ids, &i2, nullptr);
  MV_ListAddTo(ids, &i3, nullptr);
  U32 set = 0, n = 0;
  HLIST invalid = nullptr;
  ASSERT_EQ(LST_AttendSelectForValidEvInsts(&s, 0, ids, &invalid, 0, 0, &set, &n), 0u);
  EXPECT_EQ(n, 3u);
  EXPECT_NE(set, 0u);
  U32 bad = 0;
  if (invalid) MV_ListGetElemNum(invalid, &bad);
  EXPECT_EQ(bad, 0u) << "an instance followed by another instance's entries is not invalid";
  if (invalid) MV_ListDestroy(&invalid);
  ASSERT_EQ(LST_AttendSelectForEvInsts(&s, 1, ids, 0, 0, &set, &n), 0u);
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(set, 0u);
  EXPECT_EQ(LST_AttendSelectForEvInsts(&s, 0, nullptr, 0, 0, &set, &n), 0x13271u);
}

TEST_F(Selection, AnOwnersEventsAndInstances)
{
  StoreEvent(1, kMe, {kMe}, {At(kDay, 60), At(kDay + 1440, 60)});
  StoreEvent(2, kMe, {kMe, kBob}, {At(kDay + 2 * 1440, 60)}, 4);
  StoreEvent(3, kMe, {kMe}, {At(kDay + 3 * 1440, 60)}, 0, 4);
  StoreEvent(4, kBob, {kBob, kMe}, {At(kDay, 60)});
  OVIAPI_xItemId me = Item(kMe);
  U32 set = 0, n = 0;
  ASSERT_EQ(LST_EventSelectForOwner(&s, 0, 0, 0, &me, &set, &n), 0u);
  EXPECT_EQ(n, 3u);
  ASSERT_EQ(LST_EventSelectForOwner(&s, 0, 0x8, 0, &me, &set, &n), 0u);
  EXPECT_EQ(n, 1u) << "day events";
  ASSERT_EQ(LST_EventSelectForOwner(&s, 0, 0, 0x10, &me, &set, &n), 0u);
  EXPECT_EQ(n, 1u) << "meetings excluded";
  EXPECT_EQ(LST_EventSelectForOwner(&s, 1, 0, 0, &me, &set, &n), LST_E_BADARG);

  ASSERT_EQ(LST_EvInstSelectForOwner(&s, 1, 0, 0, &me, kDay, kDay + 1439, nullptr, 0, nullptr, &n,
                                     nullptr, nullptr), 0u);
  EXPECT_EQ(n, 1u);
  ASSERT_EQ(LST_EvInstSelectForOwner(&s, 0, 0, 0, &me, 0, 0, nullptr, 0, &set, &n, nullptr,
                                     nullptr), 0u);
  EXPECT_EQ(n, 4u);
  ASSERT_EQ(LST_EvInstSelectForOwner(&s, 1, 0x40, 0, &me, 0, 0, nullptr, 0, nullptr, &n, nullptr,
                                     nullptr), 0u);
  EXPECT_EQ(n, 3u) << "personal: only the owner attends";
  ASSERT_EQ(LST_EvInstSelectForOwner(&s, 1, 0x20, 0, &me, 0, 0, nullptr, 0, nullptr, &n, nullptr,
                                     nullptr), 0u);
  EXPECT_EQ(n, 1u) << "secret";
  EXPECT_EQ(LST_EvInstSelectForOwner(&s, 0, 0, 0, &me, 0, 0, nullptr, 10, &set, &n, nullptr,
                                     nullptr), 0x13271u);
  EXPECT_EQ(LST_EvInstSelectForOwner(&s, 0, 0, 0, &me, 500, 400, nullptr, 0, &set, &n, nullptr,
                                     nullptr), 0x1322Eu);
  OVIAPI_xItemId nobody = Item(999);
  EXPECT_EQ(LST_EventSelectForOwner(&s, 0, 0, 0, &nobody, &set, &n), LST_E_ITEMABSENT);
}

class Enumeration : public Selection {};

TEST_F(Enumeration, AttendanceBatchesNeverSplitADay)
{
  for (U32 e = 1; e <= 5; e++) StoreEvent(e, kMe, {kMe}, {At(kDay + 60 * e, 30)});
  for (U32 e = 6; e <= 9; e++) StoreEvent(e, kMe, {kMe}, {At(kDay + 1440 + 60 * e, 30)});
  U32 set = 0, n = 0;
  ASSERT_EQ(LST_AttendSelectByReminder(&s, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ItemIds({kMe}), &set, &n),
            0u);
  ASSERT_EQ(n, 9u);
  HLIST &events = NewList(), &atts = NewList();
  U8 end = 9;
  ASSERT_EQ(LST_AttendEnum(&s, 1, 0, set, 3, &events, nullptr, &atts, &end), 0u);
  U32 first = 0;
  MV_ListGetElemNum(atts, &first);
  EXPECT_TRUE(first == 5 || first == 4) << first;   /* one whole day, whichever comes first */
  EXPECT_EQ(end, 0);
  U32 evs = 0;
  MV_ListGetElemNum(events, &evs);
  EXPECT_EQ(evs, first) << "one event per attendance here";
  ASSERT_EQ(LST_AttendEnum(&s, 2, 0, set, 3, &events, nullptr, &atts, &end), 0u);
  U32 total = 0;
  MV_ListGetElemNum(atts, &total);
  EXPECT_EQ(total, 9u);
  EXPECT_EQ(end, 1);

  EXPECT_EQ(LST_AttendEnum(&s, 3, 0, set, 3, nullptr, nullptr, &atts, &end), 0x1320Fu);
  EXPECT_EQ(LST_AttendEnum(&s, 1, 1, set, 3, nullptr, nullptr, &atts, &end), LST_E_BADARG);
  EXPECT_EQ(LST_AttendEnum(&s, 1, 0, set, 0, nullptr, nullptr, &atts, &end), 0x13230u);
  EXPECT_EQ(LST_AttendEnum(&s, 1, 0, 4711, 3, nullptr, nullptr, &atts, &end), LST_E_NOSET);
}

// Batches that end inside the references read ahead, and at their edges:
// each attendance comes once, in whole days, and the last batch says so.
TEST_F(Enumeration, AttendanceBatchesResumeWhereTheLastOneStopped)
{
  const U32 perDay[] = {1, 2, 7, 8, 9, 3, 16, 1, 5};
  U32 e = 0, all = 0;
  for (U32 d = 0; d < sizeof perDay / sizeof *perDay; d++)
    for (U32 k = 0; k < perDay[d]; k++, all++) StoreEvent(++e, kMe, {kMe}, {At(kDay + 1440 * d + 10 * k, 5)});
  U32 set = 0, n = 0;
  ASSERT_EQ(LST_AttendSelectByReminder(&s, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ItemIds({kMe}), &set, &n), 0u);
  ASSERT_EQ(n, all);
  for (U32 batch : {1u, 2u, 7u, 8u, 9u}) {
    std::set<U32> seen;
    U8 end = 0;
    for (U32 step = 1; !end; step = 2) {
      HLIST &atts = NewList();
      ASSERT_EQ(LST_AttendEnum(&s, step, 0, set, batch, nullptr, nullptr, &atts, &end), 0u);
      std::set<U16> days;
      OVIAPI_xEvInstAttId id;
      OVIAPI_EventAttendance a;
      for (ERRCODE rc = MV_ListGetFirst(atts, &id, &a); rc == 0; rc = MV_ListGetNext(atts, &id, &a)) {
        EXPECT_TRUE(seen.insert(id.xEvInstId.xEventId.EventId).second) << "twice: " << id.xEvInstId.xEventId.EventId;
        days.insert(DayIdCompute(a.StartTime));
      }
      ASSERT_FALSE(days.empty()) << "batch " << batch;
      ASSERT_LE(seen.size(), all);
    }
    EXPECT_EQ(seen.size(), all) << "batch " << batch;
  }
}

TEST_F(Enumeration, EventsWithTheirInstancesAndInstancesWithTheirEvents)
{
  StoreEvent(1, kMe, {kMe, kBob}, {At(kDay, 60), At(kDay + 1440, 60)});
  StoreEvent(2, kMe, {kMe}, {At(kDay + 2880, 60)});
  StoreEvent(3, kMe, {kMe}, {At(kDay + 4320, 60)});
  OVIAPI_xItemId me = Item(kMe);
  U32 set = 0, n = 0;
  ASSERT_EQ(LST_EventSelectForOwner(&s, 0, 0, 0, &me, &set, &n), 0u);
  HLIST &events = NewList(), &insts = NewList();
  U8 end = 9;
  ASSERT_EQ(LST_EventEnum(&s, 1, 0, set, 2, &events, &insts, nullptr, &end), 0u);
  U32 ni = 0;
  MV_ListGetElemNum(insts, &ni);
  EXPECT_GE(ni, 2u);
  ASSERT_EQ(LST_EventEnum(&s, 2, 0, set, 100, &events, &insts, nullptr, &end), 0u);
  EXPECT_EQ(end, 1);
  U32 ne = 0;
  MV_ListGetElemNum(events, &ne);
  MV_ListGetElemNum(insts, &ni);
  EXPECT_EQ(ne, 3u);
  EXPECT_EQ(ni, 4u);

  ASSERT_EQ(LST_EvInstSelectForOwner(&s, 0, 0, 0, &me, 0, 0, nullptr, 0, &set, &n, nullptr,
                                     nullptr), 0u);
  ASSERT_EQ(n, 4u);
  /* batch by batch: each batch carries the events of its own instances */
  U32 instances = 0, attendances = 0, rounds = 0;
  std::set<U32> seen;
  end = 0;
  for (U32 step = 1; !end && rounds < 10; step = 2, rounds++) {
    HLIST ev2 = nullptr, in2 = nullptr, at2 = nullptr;
    ASSERT_EQ(LST_EvInstEnum(&s, step, 0, set, 1, &ev2, &in2, &at2, nullptr, &end), 0u);
    std::set<U32> batchEvents;
    OVIAPI_xEvendId eid;
    for (ERRCODE w = MV_ListGetFirst(ev2, &eid, nullptr); !w; w = MV_ListGetNext(ev2, &eid, nullptr))
      batchEvents.insert(eid.EventId);
    OVIAPI_xInstanceId iid;
    for (ERRCODE w = MV_ListGetFirst(in2, &iid, nullptr); !w; w = MV_ListGetNext(in2, &iid, nullptr)) {
      EXPECT_EQ(batchEvents.count(iid.xEventId.EventId), 1u);
      instances++;
    }
    seen.insert(batchEvents.begin(), batchEvents.end());
    U32 na = 0;
    MV_ListGetElemNum(at2, &na);
    attendances += na;
    MV_ListDestroy(&ev2);
    MV_ListDestroy(&in2);
    MV_ListDestroy(&at2);
  }
  EXPECT_EQ(end, 1);
  EXPECT_GE(rounds, 2u) << "a batch of 1 ends at the next event";
  EXPECT_EQ(seen, (std::set<U32>{1, 2, 3}));
  EXPECT_EQ(instances, 4u);
  EXPECT_EQ(attendances, 6u);
}

TEST_F(Enumeration, ItemsAndGroups)
{
  U32 set = 0;
  ASSERT_EQ(ls_ResultSetCreate(&s, 1, &set, "test"), 0u);
  U16 number = 0;
  ASSERT_EQ(IndexGet(s.nxfh, NDX_ITEM_KEY, &number), 0u);
  ASSERT_EQ(VRX_NdxOpen(s.nxfh, number), 0u);
  U8 key[64];
  CellHeader ref;
  U32 atEnd = 0;
  ASSERT_EQ(VRX_NdxFindFirstKey(s.nxfh, key, sizeof key, &ref, sizeof ref, &atEnd), 0u);
  while (!atEnd) {
    ASSERT_EQ(SetAddTo(s.SetList, set, &ref), 0u);
    ASSERT_EQ(VRX_NdxNextKey(s.nxfh, key, sizeof key, &ref, sizeof ref, &atEnd), 0u);
  }
  HLIST &items = NewList();
  U8 end = 9;
  ASSERT_EQ(LST_ItemEnum(&s, 1, 0, set, 3, &items, &end), 0u);
  U32 n = 0;
  MV_ListGetElemNum(items, &n);
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(end, 0);
  ASSERT_EQ(LST_ItemEnum(&s, 2, 0, set, 3, &items, &end), 0u);
  MV_ListGetElemNum(items, &n);
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(end, 1);

  HLIST &wrong = NewList();
  ASSERT_EQ(EventListCreate(&wrong), 0u);
  EXPECT_EQ(LST_ItemEnum(&s, 1, 0, set, 3, &wrong, &end), 0x13620u);
  HLIST groups = nullptr;
  EXPECT_EQ(LST_GroupEnum(&s, 1, 0, set, 3, &groups, &end), LST_E_BADARG) << "the list must exist";
}

}  // namespace

namespace {

/* The spanning attendances come from a table in memory once a select made
** it; writes of the store keep it, a change of the files under the handle
** drops it. Every answer equals the one of a table made anew. */
class SpanningTable : public Selection {
protected:
  void SetUp() override
  {
    Selection::SetUp();
    LsSpansReset();
  }
  /* The events found in the window, checked against a table made anew. */
  std::set<U32> Found(U32 start, U32 end)
  {
    std::set<U32> kept = Events(start, end);
    LsSpansReset();
    EXPECT_EQ(Events(start, end), kept) << "a table made anew finds the same";
    return kept;
  }
  void Move(U32 event, U32 start, U32 duration)
  {
    OVIAPI_EventAttendance a = Att(AttId(InstId(EventId(event), 1), kMe));
    a.StartTime = start;
    a.Duration = duration;
    ASSERT_EQ(LST_AttendAddOrUpdate(&s, LST_MODE_REPLACE, &a), 0u);
  }
  static constexpr U32 Day(U32 n) { return kDay + n * 1440; }
};

TEST_F(SpanningTable, AddedMovedAndDeletedAfterTheTableWasMade)
{
  StoreEvent(1, kMe, {kMe, kBob}, {At(Day(0) + 1380, 120)});   /* 23:00 to 01:00 */
  StoreEvent(2, kMe, {kMe}, {At(Day(5) + 1400, 100)});
  StoreEvent(3, kMe, {kMe}, {At(Day(0) + 600, 60)});
  StoreEvent(9, kBob, {kBob}, {At(Day(0) + 1000, 1000)});      /* someone else's */
  ASSERT_EQ(Events(Day(0), Day(1) - 1), (std::set<U32>{1, 3}));   /* makes the table */
  const U32 made = LsSpansMade();

  StoreEvent(4, kMe, {kMe}, {At(Day(0) + 1000, 1000)});
  EXPECT_EQ(Events(Day(0), Day(1) - 1), (std::set<U32>{1, 3, 4}));
  EXPECT_EQ(Found(Day(1), Day(2) - 1), (std::set<U32>{1, 4}));

  Move(1, Day(10) + 1400, 100);   /* still across midnight, another day */
  EXPECT_EQ(Events(Day(0), Day(1) - 1), (std::set<U32>{3, 4}));
  EXPECT_EQ(Events(Day(10), Day(11) - 1), (std::set<U32>{1}));
  Move(1, Day(20) + 60, 30);      /* within one day now */
  EXPECT_EQ(Events(Day(10), Day(11) - 1), (std::set<U32>{}));
  EXPECT_EQ(Events(Day(20), Day(21) - 1), (std::set<U32>{1}));
  Move(3, Day(5) + 1380, 200);    /* from one day to across midnight */
  EXPECT_EQ(Events(Day(6), Day(7) - 1), (std::set<U32>{2, 3}));

  OVIAPI_xEvInstAttId gone = AttId(InstId(EventId(4), 1), kMe);
  ASSERT_EQ(LST_EvInstAttRecDel(&s, 0, &gone), 0u);
  EXPECT_EQ(Events(Day(1), Day(2) - 1), (std::set<U32>{}));
  EXPECT_EQ(Count(Day(0), Day(30)), 3u);
  EXPECT_EQ(LsSpansMade(), made + 1) << "kept by the writes: made once more only by Found";

  for (U32 d : {0u, 1u, 5u, 6u, 10u, 20u})
    EXPECT_EQ(Events(Day(d), Day(d) + 30), Found(Day(d), Day(d) + 30)) << d;
}

TEST_F(SpanningTable, ARollbackUnderTheHandleDropsTheTable)
{
  StoreEvent(1, kMe, {kMe}, {At(Day(0) + 1380, 120)});
  ASSERT_EQ(Events(Day(0), Day(1) - 1), (std::set<U32>{1}));
  const U32 made = LsSpansMade();
  /* a call that stores a spanning attendance and is then rolled back */
  ASSERT_EQ(LsCallBegin(&s), 0u);
  StoreEvent(2, kMe, {kMe}, {At(Day(0) + 1300, 300)});
  Move(1, Day(3) + 1380, 120);
  EXPECT_EQ(LsCallEnd(&s, LS_E_SHORTREAD), LS_E_SHORTREAD);
  EXPECT_EQ(Events(Day(0), Day(1) - 1), (std::set<U32>{1}));
  EXPECT_EQ(LsSpansMade(), made + 1) << "made again after the rollback";
  EXPECT_EQ(Events(Day(3), Day(4) - 1), (std::set<U32>{}));
  EXPECT_EQ(Found(Day(1), Day(2) - 1), (std::set<U32>{1}));
}

TEST_F(SpanningTable, AnotherSessionsChangesSeenWhenTheStoreIsOpenedAgain)
{
  StoreEvent(1, kMe, {kMe}, {At(Day(0) + 1380, 120)});
  ASSERT_EQ(Events(Day(0), Day(1) - 1), (std::set<U32>{1}));
  CloseLocalSession(s);
  {
    BaseAccess other;
    ASSERT_NO_FATAL_FAILURE(OpenLocalSession(other, dataPath, indexPath));
    OVIAPI_EventAttendance a;
    OVIAPI_xEvInstAttId id = AttId(InstId(EventId(1), 1), kMe);
    ASSERT_EQ(LST_EvInstAttGetById(&other, &id, nullptr, nullptr, &a), 0u);
    a.StartTime = Day(7) + 1380;
    ASSERT_EQ(LST_AttendAddOrUpdate(&other, LST_MODE_REPLACE, &a), 0u);
    CloseLocalSession(other);
  }
  ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, dataPath, indexPath));
  s.CurrentItemId = kMe;
  s.CurrentNodeId = kNode;
  EXPECT_EQ(Events(Day(0), Day(1) - 1), (std::set<U32>{}));
  EXPECT_EQ(Events(Day(7), Day(8) - 1), (std::set<U32>{1}));
}

}  // namespace
