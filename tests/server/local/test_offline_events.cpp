/* Local event reads and the deletions that go down through the attendances,
** with what they queue for upload. */
#include "offline_fixture.h"

#include "lstkeys.h"
#include "oviapi28.h"
#include "lsttwins.h"
#include "oviapi33.h"

namespace {

class OffLineEvents : public OffLineStore {
protected:
  U32 Count(HLIST list)
  {
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    return n;
  }
  U32 EventSum(OVIAPI_EVENTID id)
  {
    OVIAPI_Event e;
    OVIAPI_xEvendId x = EventId(id);
    EXPECT_EQ(LST_EventRecGetById(&s, &x, &e), 0u);
    return Eventcksum32(&e, nullptr);
  }
};

TEST_F(OffLineEvents, ReadsWithDependants)
{
  StoreEvent(1, 3, {400, 401});
  StoreEvent(2, 1, {400});
  const OVIAPI_xEvendId e1 = EventId(1);
  OVIAPI_Event e;
  HLIST insts = nullptr, atts = nullptr;
  ASSERT_EQ(LST_EventGetById(&s, &e1, &e, &insts, &atts), 0u);
  EXPECT_STREQ(e.EventTitle, "Meeting");
  EXPECT_EQ(Count(insts), 3u);
  EXPECT_EQ(Count(atts), 6u);
  MV_ListDestroy(&insts);
  MV_ListDestroy(&atts);

  const OVIAPI_xInstanceId i2 = InstId(1, 2);
  OVIAPI_EventInstance inst;
  ASSERT_EQ(LST_EvInstGetById(&s, &i2, &e, &inst, &atts), 0u);
  EXPECT_EQ(inst.xEvInstId.InstId, 2);
  ASSERT_EQ(Count(atts), 2u);
  OVIAPI_xEvInstAttId id;
  OVIAPI_EventAttendance a;
  ASSERT_EQ(MV_ListGetFirst(atts, &id, &a), 0u);
  EXPECT_EQ(a.xEvInstAttId.xEvInstId.InstId, 2);
  MV_ListDestroy(&atts);

  const OVIAPI_xEvendId missing = EventId(99);
  EXPECT_EQ(LST_EventRecGetById(&s, &missing, &e), LST_E_EVENTABSENT);
  const OVIAPI_xInstanceId i9 = InstId(1, 9);
  EXPECT_EQ(LST_EventInstanceRecGetById(&s, &i9, nullptr), LST_E_EVINSTABSENT);
}

TEST_F(OffLineEvents, AttendanceReadCodes)
{
  StoreEvent(1, 1, {400});
  // an attendance whose instance and event are missing
  OVIAPI_EventAttendance orphan = Attendance(5, 1, 400);
  ASSERT_EQ(LST_AttendAddOrUpdate(&s, 2, &orphan), 0u);
  const OVIAPI_xEvInstAttId ok = AttId(1, 1, 400), lost = AttId(5, 1, 400), none = AttId(1, 1, 999);
  OVIAPI_Event e;
  OVIAPI_EventInstance i;
  OVIAPI_EventAttendance a;
  struct Case { const char *name; const OVIAPI_xEvInstAttId *id; OVIAPI_Event *e; OVIAPI_EventInstance *i; ERRCODE code; };
  const Case cases[] = {
    {"all three", &ok, &e, &i, 0},
    {"null identifier", nullptr, nullptr, nullptr, LST_E_ITEMABSENT},
    {"absent", &none, nullptr, nullptr, LST_E_ATTENDABSENT},
    {"orphan alone", &lost, nullptr, nullptr, 0},
    {"orphan's instance", &lost, nullptr, &i, LST_E_NORECORD},
    {"orphan's event", &lost, &e, nullptr, LST_E_NORECORD},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LST_EvInstAttGetById(&s, c.id, c.e, c.i, &a), c.code);
  }
  s.open = 0;
  EXPECT_EQ(LST_EvInstAttGetById(&s, &ok, nullptr, nullptr, &a), LST_E_NOTOPEN);
  s.open = 1;
  s.UseLst = 0;
  EXPECT_EQ(LST_EvInstAttGetById(&s, &ok, nullptr, nullptr, &a), LST_E_NOTLOCAL);
  EXPECT_EQ(LST_EventGetById(&s, &ok.xEvInstId.xEventId, &e, nullptr, nullptr), LST_E_NOTLOCAL);
  s.UseLst = 1;
}

TEST_F(OffLineEvents, InstanceCounts)
{
  StoreEvent(1, 5, {400});
  StoreEvent(2, 1, {400});
  const OVIAPI_xEvendId e1 = EventId(1), e2 = EventId(2), e3 = EventId(3);
  struct Case { const OVIAPI_xEvendId *id; U16 limit; U16 count; };
  const Case cases[] = {{&e1, 0, 0}, {&e1, 3, 3}, {&e1, 10, 5}, {&e2, 10, 1}, {&e3, 10, 0}};
  for (const Case &c : cases) {
    U16 n = 99;
    ASSERT_EQ(LST_EventNumInstGet(&s, 0, c.id, c.limit, &n), 0u);
    EXPECT_EQ(n, c.count) << c.limit;
  }
  U8 multi = 9;
  ASSERT_EQ(LST_EventIsMultiInst(&s, 0, &e1, &multi), 0u);
  EXPECT_EQ(multi, 1);
  ASSERT_EQ(LST_EventIsMultiInst(&s, 0, &e2, &multi), 0u);
  EXPECT_EQ(multi, 0);
}

TEST_F(OffLineEvents, TaskAndEntryReads)
{
  OVIAPI_Task t = Task(3);
  ASSERT_EQ(LST_TaskAddOrUpdate(&s, 2, &t), 0u);
  OVIAPI_Task out;
  EXPECT_EQ(LST_TaskGetById(&s, 0, &t.xTaskId, &out), 0u);
  EXPECT_STREQ(out.Description, "Report");
  EXPECT_EQ(LST_TaskGetById(&s, 0, nullptr, &out), LST_E_TASKABSENT);
  OVIAPI_xTaskId other = t.xTaskId;
  other.TaskId = 4;
  EXPECT_EQ(LST_TaskGetById(&s, 0, &other, &out), LST_E_TASKABSENT);
  EXPECT_EQ(LST_TaskGetById(&s, 0, &other, nullptr), 0u);   // checks only
  OVIAPI_xFHId fh;
  ABEntryIdxSet(&fh, kNode, 1, 0);
  OVIAPI_AddressBookEntry entry;
  EXPECT_EQ(LST_ABEntryGetById(&s, 0, &fh, &entry), LST_E_ABENTRYABSENT);
  s.open = 0;
  EXPECT_EQ(LST_TaskGetById(&s, 0, &t.xTaskId, &out), LST_E_NOTOPEN);
}

/* ---- deletion ---- */

TEST_F(OffLineEvents, LastAttendeeTakesInstanceEventAndComment)
{
  U32 stream = 77;
  ASSERT_EQ(LST_StreamAddOrUpdate(&s, 2, &stream, "Agenda"), 0u);
  StoreEvent(1, 1, {400}, stream);
  const U32 sum = EventSum(1);
  const OVIAPI_xEvendId e1 = EventId(1);
  const U16 inst = 1;
  const OVIAPI_xItemId who = Item(400);
  ASSERT_EQ(LST_EventDeleteById(&s, 0, &e1, &inst, &who), 0u);
  EXPECT_EQ(Keys(NDX_EVENT_KEY), 0u);
  EXPECT_EQ(Keys(NDX_INSTANCE_KEY), 0u);
  EXPECT_EQ(Keys(NDX_ATTENDEE_KEY), 0u);
  EXPECT_EQ(Keys(NDX_STREAM_KEY), 0u);
  LST_QAPI_EVENT q;
  ASSERT_EQ(LST_QAPI_EventGet(&s, 0, &e1, &q), 0u);
  EXPECT_EQ(q.OpCode, 2u);
  EXPECT_EQ(q.CheckSum, sum);
  EXPECT_EQ(Keys(NDX_QAPI_EVINST_KEY), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINSTATT_KEY), 0u);
}

TEST_F(OffLineEvents, LevelsAndQueuedCodes)
{
  struct Case {
    const char *name; U16 instances; std::vector<U16> attendees; U16 inst; U16 attendee;
    U32 events, instancesLeft, attendancesLeft;   // records left
    U32 qEvent, qInst, qAtt;                       // op code queued, 0 none
  };
  const Case cases[] = {
    {"one of three attendees", 1, {400, 401, 402}, 1, 401, 1, 1, 2, 0, 0, 0x1000},
    {"all attendees of one of two instances", 2, {400, 401}, 2, 0, 1, 1, 2, 0, 128, 0},
    {"last attendee of one of two instances", 2, {400}, 1, 400, 1, 1, 1, 0, 128, 0},
    {"whole event", 3, {400, 401}, 0, 0, 0, 0, 0, 2, 0, 0},
    {"all attendees of the only instance", 1, {400, 401}, 1, 0, 0, 0, 0, 2, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    StoreEvent(1, c.instances, c.attendees);
    StoreEvent(2, 1, {400});          // a neighbour that must stay
    const OVIAPI_xEvendId e1 = EventId(1);
    const OVIAPI_xItemId who = c.attendee ? Item(c.attendee) : ItemIdxGetNull();
    ASSERT_EQ(LST_EventDeleteById(&s, 0, &e1, &c.inst, &who), 0u);
    EXPECT_EQ(Keys(NDX_EVENT_KEY), c.events + 1);
    EXPECT_EQ(Keys(NDX_INSTANCE_KEY), c.instancesLeft + 1);
    EXPECT_EQ(Keys(NDX_ATTENDEE_KEY), c.attendancesLeft + 1);
    LST_QAPI_EVENT qe;
    LST_QAPI_EVINST qi;
    LST_QAPI_EVINSTATT qa;
    const OVIAPI_xInstanceId i = InstId(1, c.inst);
    const OVIAPI_xEvInstAttId a = AttId(1, c.inst, c.attendee);
    EXPECT_EQ(LST_QAPI_EventGet(&s, 0, &e1, &qe), c.qEvent ? 0u : LST_E_EVENTABSENT);
    if (c.qEvent) {
      EXPECT_EQ(qe.OpCode, c.qEvent);
    }
    EXPECT_EQ(LST_QAPI_EvInstGet(&s, 0, &i, &qi), c.qInst || c.qAtt ? 0u : LST_E_EVINSTABSENT);
    if (c.qInst) {
      EXPECT_EQ(qi.OpCode, c.qInst);
    }
    if (c.qAtt) {
      EXPECT_EQ(qi.OpCode, 0u);   // the placeholder of the attendance
    }
    EXPECT_EQ(LST_QAPI_EvInstAttGet(&s, 0, &a, &qa), c.qAtt ? 0u : LST_E_ATTENDABSENT);
    if (c.qAtt) {
      EXPECT_EQ(qa.OpCode, c.qAtt);
    }
  }
}

TEST_F(OffLineEvents, RemainingInstanceCountsOneAttendeeLess)
{
  StoreEvent(1, 1, {400, 401, 402});
  const OVIAPI_xEvendId e1 = EventId(1);
  const OVIAPI_xEvInstAttId a = AttId(1, 1, 401);
  U32 attSum = 0;
  ASSERT_EQ(LST_QAPI_EvInstAttCheckSumGet(&s, 0, &a, &attSum), 0u);
  U16 level = 3;
  const OVIAPI_xItemId who = Item(401);
  ASSERT_EQ(LST_AnInstAnAtndDel(&s, &e1, 1, &who, &level), 0u);
  EXPECT_EQ(level, 3);
  OVIAPI_EventInstance inst;
  const OVIAPI_xInstanceId i = InstId(1, 1);
  ASSERT_EQ(LST_EventInstanceRecGetById(&s, &i, &inst), 0u);
  EXPECT_EQ(inst.AttendeesCount, 2u);
  // the user's deletion queues the attendance with its checksum
  const OVIAPI_xItemId second = Item(402);
  const OVIAPI_xEvInstAttId b = AttId(1, 1, 402);
  ASSERT_EQ(LST_QAPI_EvInstAttCheckSumGet(&s, 0, &b, &attSum), 0u);
  const U16 one = 1;
  ASSERT_EQ(LST_EventDeleteById(&s, 0, &e1, &one, &second), 0u);
  LST_QAPI_EVINSTATT q;
  ASSERT_EQ(LST_QAPI_EvInstAttGet(&s, 0, &b, &q), 0u);
  EXPECT_EQ(q.OpCode, 0x1000u);
  EXPECT_EQ(q.CheckSum, attSum);
  ASSERT_EQ(LST_EventInstanceRecGetById(&s, &i, &inst), 0u);
  EXPECT_EQ(inst.AttendeesCount, 1u);
}

TEST_F(OffLineEvents, LinkedTasksAreUnlinkedAndQueued)
{
  StoreEvent(1, 1, {400, 401});
  OVIAPI_Task linked = Task(8), other = Task(9);
  linked.xEvInstAttId = AttId(1, 1, 400);
  other.xEvInstAttId = AttId(1, 1, 401);
  ASSERT_EQ(LST_TaskAddOrUpdate(&s, 2, &linked), 0u);
  ASSERT_EQ(LST_TaskAddOrUpdate(&s, 2, &other), 0u);
  const U32 before = Taskcksum32(&linked, nullptr);
  const OVIAPI_xEvendId e1 = EventId(1);
  const U16 one = 1;
  const OVIAPI_xItemId who = Item(400);
  ASSERT_EQ(LST_EventDeleteById(&s, 0, &e1, &one, &who), 0u);
  OVIAPI_Task t;
  ASSERT_EQ(LST_TaskGetById(&s, 0, &linked.xTaskId, &t), 0u);
  EXPECT_TRUE(EvInstAttIdxIsNull(&t.xEvInstAttId));
  ASSERT_EQ(LST_TaskGetById(&s, 0, &other.xTaskId, &t), 0u);
  EXPECT_TRUE(EvInstAttIdxEqual(&t.xEvInstAttId, &other.xEvInstAttId));
  LST_QAPI_TASK q;
  ASSERT_EQ(LST_QAPI_TaskGet(&s, 0, &linked.xTaskId, &q), 0u);
  EXPECT_EQ(q.OpCode, 0x40000u);
  EXPECT_EQ(q.CheckSum, before);
  EXPECT_EQ(LST_QAPI_TaskGet(&s, 0, &other.xTaskId, &q), LST_E_TASKABSENT);
}

TEST_F(OffLineEvents, InstanceWithoutAttendanceIsRemoved)
{
  StoreEvent(1, 2, {400});
  OVIAPI_EventInstance bare = Instance(1, 3, 0);
  ASSERT_EQ(LST_InstanceAddOrUpdate(&s, 2, &bare), 0u);
  OVIAPI_Event lone = Event(2);       // an event without any instance
  ASSERT_EQ(LST_EventAddOrUpdate(&s, 2, &lone), 0u);
  const OVIAPI_xEvendId e1 = EventId(1), e2 = EventId(2);
  const U16 zero = 0, three = 3;
  const OVIAPI_xItemId none = ItemIdxGetNull();
  ASSERT_EQ(LST_EventDeleteById(&s, 0, &e1, &three, &none), 0u);   // the bare instance alone
  EXPECT_EQ(Keys(NDX_INSTANCE_KEY), 2u);
  ASSERT_EQ(LST_InstanceAddOrUpdate(&s, 2, &bare), 0u);
  ASSERT_EQ(LST_EventDeleteById(&s, 0, &e1, &zero, &none), 0u);    // the whole event
  ASSERT_EQ(LST_EventDeleteById(&s, 0, &e2, &zero, &none), 0u);
  EXPECT_EQ(Keys(NDX_EVENT_KEY), 0u);
  EXPECT_EQ(Keys(NDX_INSTANCE_KEY), 0u);
  EXPECT_EQ(Keys(NDX_ATTENDEE_KEY), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 2u);
}

TEST_F(OffLineEvents, RemovingTheLocalCopyQueuesNothing)
{
  StoreEvent(1, 2, {400, 401});
  OVIAPI_Event fixed = Event(3);
  fixed.ClassId = 1;
  ASSERT_EQ(LST_EventAddOrUpdate(&s, 2, &fixed), 0u);
  const OVIAPI_xEvendId e1 = EventId(1), e3 = EventId(3);
  const U16 zero = 0;
  const OVIAPI_xItemId none = ItemIdxGetNull();
  ASSERT_EQ(LST_EventDeleteById(&s, 3, &e1, &zero, &none), 0u);
  ASSERT_EQ(LST_EventDeleteById(&s, 3, &e3, &zero, &none), 0u);    // no check in mode 3
  EXPECT_EQ(Keys(NDX_EVENT_KEY), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINST_KEY), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINSTATT_KEY), 0u);
}

TEST_F(OffLineEvents, RefusedDeletions)
{
  StoreEvent(1, 1, {400});
  OVIAPI_Event fixed = Event(3);
  fixed.ClassId = 2;
  ASSERT_EQ(LST_EventAddOrUpdate(&s, 2, &fixed), 0u);
  const OVIAPI_xEvendId e1 = EventId(1), e3 = EventId(3), e9 = EventId(9);
  const U16 zero = 0, one = 1, five = 5;
  const OVIAPI_xItemId none = ItemIdxGetNull(), who = Item(400), stranger = Item(500);
  struct Case { const char *name; U32 mode; const OVIAPI_xEvendId *e; const U16 *i; const OVIAPI_xItemId *a; ERRCODE code; };
  const Case cases[] = {
    {"mode 1", 1, &e1, &zero, &none, LST_E_BADARG},
    {"event of class 2", 0, &e3, &zero, &none, LST_E_READONLY},
    {"missing event", 0, &e9, &zero, &none, LST_E_EVENTABSENT},
    {"attendee of every instance", 0, &e1, &zero, &who, LST_E_NOTIMPLEMENTED},
    {"missing instance", 0, &e1, &five, &none, LST_E_EVINSTABSENT},
    {"missing attendee", 0, &e1, &one, &stranger, LST_E_ATTENDABSENT},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LST_EventDeleteById(&s, c.mode, c.e, c.i, c.a), c.code);
  }
  EXPECT_EQ(Keys(NDX_EVENT_KEY), 2u);
  EXPECT_EQ(Keys(NDX_ATTENDEE_KEY), 1u);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 0u);
  s.UseLst = 0;
  EXPECT_EQ(LST_EventDeleteById(&s, 0, &e1, &zero, &none), LST_E_NOTLOCAL);
  s.UseLst = 1;
}

/* A task change whose queue record cannot be written is taken back. */
TEST_F(OffLineEvents, UnqueuedTaskChangeIsUndone)
{
  OVIAPI_Task t = Task(8);
  ASSERT_EQ(LST_TaskAddOrUpdate(&s, 2, &t), 0u);
  GrowDataFile();
  OVIAPI_Task changed = t;
  strcpy(changed.Description, "Changed");
  ERRCODE rc;
  {
    FullDisk full(dataPath);
    rc = LST_TaskUpdate(&s, 0, &changed);
  }
  EXPECT_NE(rc, 0u);
  OVIAPI_Task now;
  ASSERT_EQ(LST_TaskGetById(&s, 0, &t.xTaskId, &now), 0u);
  EXPECT_STREQ(now.Description, "Report");
  LST_QAPI_TASK q;
  EXPECT_EQ(LST_QAPI_TaskGet(&s, 0, &t.xTaskId, &q), LST_E_TASKABSENT);
  ASSERT_EQ(LST_TaskUpdate(&s, 0, &changed), 0u);
  ASSERT_EQ(LST_QAPI_TaskGet(&s, 0, &t.xTaskId, &q), 0u);
  EXPECT_EQ(q.OpCode, 0x40000u);
  EXPECT_EQ(q.CheckSum, Taskcksum32(&t, nullptr));
}

TEST_F(OffLineEvents, DeletionNeedsTheRightsTheServerWouldAsk)
{
  StoreEvent(1, 1, {300, 500});     // owned by 300, attended by 500 too
  const OVIAPI_xEvendId e1 = EventId(1);
  const U16 zero = 0, one = 1;
  const OVIAPI_xItemId none = ItemIdxGetNull(), owner = Item(300), guest = Item(500);
  s.CurrentItemId = 500;
  EXPECT_EQ(LST_EventDeleteById(&s, 0, &e1, &zero, &none), LST_E_READONLY);
  EXPECT_EQ(LST_EventDeleteById(&s, 0, &e1, &one, &none), LST_E_READONLY);
  EXPECT_EQ(LST_EventDeleteById(&s, 0, &e1, &one, &owner), LST_E_READONLY);
  EXPECT_EQ(Keys(NDX_ATTENDEE_KEY), 2u);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 0u);
  ASSERT_EQ(LST_EventDeleteById(&s, 0, &e1, &one, &guest), 0u);   // declining
  EXPECT_EQ(Keys(NDX_ATTENDEE_KEY), 1u);
  // the local copy is removed without any right
  ASSERT_EQ(LST_EventDeleteById(&s, 3, &e1, &zero, &none), 0u);
  EXPECT_EQ(Keys(NDX_EVENT_KEY), 0u);
}

}  // namespace
