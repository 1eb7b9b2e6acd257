/* Queue of off-line changes: the merge rules per kind, cascades between
** events, instances and attendances, placeholders, the upload's walk and
** removal, the checksums and the bytes of a queue cell. */
#include "offline_fixture.h"

#include <string>

#include "lstkeys.h"
#include "oviapi28.h"
#include "oviapi33.h"

namespace {

enum Kind { KEVENT, KINST, KATT, KTASK, KENTRY };

class OffLineQueue : public OffLineStore {
protected:
  const OVIAPI_xEvendId ev = EventId(10);
  const OVIAPI_xInstanceId inst = InstId(10, 1);
  const OVIAPI_xEvInstAttId att = AttId(10, 1, 400);
  OVIAPI_xTaskId task;
  OVIAPI_xFHId entry;
  int touches = 0;

  void StoreAll()
  {
    StoreEvent(10, 1, {400});
    OVIAPI_Task t = Task(5);
    task = t.xTaskId;
    ASSERT_EQ(LST_TaskAddOrUpdate(&s, 2, &t), 0u);
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    ABEntryIdxSet(&e.xFHId, kNode, 0x01020304, 0);
    entry = e.xFHId;
    strcpy(e.LastName, "Smith");
    ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 2, &e), 0u);
  }

  /* Checksum of the stored record. */
  U32 StoredSum(Kind k)
  {
    switch (k) {
    case KEVENT: { OVIAPI_Event r; EXPECT_EQ(LST_EventRecGetById(&s, &ev, &r), 0u); return Eventcksum32(&r, nullptr); }
    case KINST: { OVIAPI_EventInstance r; EXPECT_EQ(LST_EventInstanceRecGetById(&s, &inst, &r), 0u); return EvInstcksum32(&r, nullptr); }
    case KATT: { OVIAPI_EventAttendance r; EXPECT_EQ(LST_EvInstAttGetById(&s, &att, 0, 0, &r), 0u); return EvInstAttcksum32(&r, nullptr); }
    case KTASK: { OVIAPI_Task r; EXPECT_EQ(LST_TaskGetById(&s, 0, &task, &r), 0u); return Taskcksum32(&r, nullptr); }
    default: { OVIAPI_AddressBookEntry r; EXPECT_EQ(LST_ABEntryGetById(&s, 0, &entry, &r), 0u); return ABEntrycksum32(&r, nullptr); }
    }
  }

  /* Rewrites the stored record with one field changed. */
  void Touch(Kind k)
  {
    std::string mark = "v" + std::to_string(++touches);
    switch (k) {
    case KEVENT: { OVIAPI_Event r; LST_EventRecGetById(&s, &ev, &r); strcpy(r.EventTitle, mark.c_str()); ASSERT_EQ(LST_EventAddOrUpdate(&s, 1, &r), 0u); break; }
    case KINST: { OVIAPI_EventInstance r; LST_EventInstanceRecGetById(&s, &inst, &r); strcpy(r.Title, mark.c_str()); ASSERT_EQ(LST_InstanceAddOrUpdate(&s, 1, &r), 0u); break; }
    case KATT: { OVIAPI_EventAttendance r; LST_EvInstAttGetById(&s, &att, 0, 0, &r); r.Duration += 5; ASSERT_EQ(LST_AttendAddOrUpdate(&s, 1, &r), 0u); break; }
    case KTASK: { OVIAPI_Task r; LST_TaskGetById(&s, 0, &task, &r); strcpy(r.Description, mark.c_str()); ASSERT_EQ(LST_TaskAddOrUpdate(&s, 1, &r), 0u); break; }
    default: { OVIAPI_AddressBookEntry r; LST_ABEntryGetById(&s, 0, &entry, &r); strcpy(r.LastName, mark.c_str()); ASSERT_EQ(LST_ABEntryAddOrUpdate(&s, 1, &r), 0u); break; }
    }
  }

  /* A writer's change: checksum to queue, the change, the merge. */
  ERRCODE Change(Kind k, U32 op)
  {
    U32 sum = 0;
    ERRCODE rc;
    switch (k) {
    case KEVENT: rc = LST_QAPI_EventCheckSumGet(&s, 0, &ev, &sum); break;
    case KINST: rc = LST_QAPI_EvInstCheckSumGet(&s, 0, &inst, &sum); break;
    case KATT: rc = LST_QAPI_EvInstAttCheckSumGet(&s, 0, &att, &sum); break;
    case KTASK: rc = LST_QAPI_TaskCheckSumGet(&s, 0, &task, &sum); break;
    default: rc = LST_QAPI_ABEntryCheckSumGet(&s, 0, &entry, &sum); break;
    }
    EXPECT_EQ(rc, 0u);
    Touch(k);
    return Merge(k, op, sum);
  }

  ERRCODE Merge(Kind k, U32 op, U32 sum, U32 reserved = 0)
  {
    switch (k) {
    case KEVENT: { LST_QAPI_EVENT q = {ev, op, sum}; return LST_QAPI_EventModified(&s, reserved, &q); }
    case KINST: { LST_QAPI_EVINST q = {inst, op, sum}; return LST_QAPI_EvInstModified(&s, reserved, &q); }
    case KATT: { LST_QAPI_EVINSTATT q = {att, op, sum}; return LST_QAPI_EvInstAttModified(&s, reserved, &q); }
    case KTASK: { LST_QAPI_TASK q = {task, op, sum}; return LST_QAPI_TaskModified(&s, reserved, &q); }
    default: { LST_QAPI_ABENTRY q = {entry, op, sum}; return LST_QAPI_ABEntryModified(&s, reserved, &q); }
    }
  }

  /* The queued entry: its code, op code and checksum. */
  ERRCODE Queued(Kind k, U32 *op, U32 *sum)
  {
    ERRCODE rc;
    switch (k) {
    case KEVENT: { LST_QAPI_EVENT q{}; rc = LST_QAPI_EventGet(&s, 0, &ev, &q); *op = q.OpCode; *sum = q.CheckSum; break; }
    case KINST: { LST_QAPI_EVINST q{}; rc = LST_QAPI_EvInstGet(&s, 0, &inst, &q); *op = q.OpCode; *sum = q.CheckSum; break; }
    case KATT: { LST_QAPI_EVINSTATT q{}; rc = LST_QAPI_EvInstAttGet(&s, 0, &att, &q); *op = q.OpCode; *sum = q.CheckSum; break; }
    case KTASK: { LST_QAPI_TASK q{}; rc = LST_QAPI_TaskGet(&s, 0, &task, &q); *op = q.OpCode; *sum = q.CheckSum; break; }
    default: { LST_QAPI_ABENTRY q{}; rc = LST_QAPI_ABEntryGet(&s, 0, &entry, &q); *op = q.OpCode; *sum = q.CheckSum; break; }
    }
    return rc;
  }
};

const ERRCODE kAbsent[] = {LST_E_EVENTABSENT, LST_E_EVINSTABSENT, LST_E_ATTENDABSENT,
                           LST_E_TASKABSENT, LST_E_ABENTRYABSENT};

TEST_F(OffLineQueue, MergeRules)
{
  struct Case { const char *name; Kind kind; std::vector<U32> ops; bool queued; U32 op; };
  const Case cases[] = {
    {"event added", KEVENT, {1}, true, 1},
    {"event added then written", KEVENT, {1, 4}, true, 1},
    {"event added, written, deleted", KEVENT, {1, 4, 2}, false, 0},
    {"event written then comment", KEVENT, {4, 8}, true, 12},
    {"event written twice", KEVENT, {4, 4}, true, 4},
    {"event written, comment, deleted", KEVENT, {4, 8, 2}, true, 2},
    {"event deleted then written", KEVENT, {2, 4}, true, 2},
    {"instance written then moved", KINST, {256, 512}, true, 768},
    {"instance added then written", KINST, {64, 256}, true, 64},
    {"instance added then deleted", KINST, {64, 128}, false, 0},
    {"instance written then deleted", KINST, {256, 128}, true, 128},
    {"attendance added", KATT, {0x4000}, true, 0x4000},
    {"attendance added then deleted", KATT, {0x4000, 0x1000}, false, 0},
    {"attendance written then deleted", KATT, {0x2000, 0x1000}, true, 0x3000},
    {"task written then deleted", KTASK, {0x40000, 0x20000}, true, 0x60000},
    {"task added then deleted", KTASK, {0x10000, 0x20000}, false, 0},
    {"task added then comment", KTASK, {0x10000, 0x80000}, true, 0x10000},
    {"task written then comment", KTASK, {0x40000, 0x80000}, true, 0xC0000},
    {"entry written and two streams", KENTRY, {0x400000, 0x40000000, 0x80000000}, true, 0xC0400000},
    {"entry added then deleted", KENTRY, {0x100000, 0x200000}, false, 0},
    {"entry added then notes", KENTRY, {0x100000, 0x800000}, true, 0x100000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    StoreAll();
    const U32 before = StoredSum(c.kind);
    for (U32 op : c.ops) ASSERT_EQ(Change(c.kind, op), 0u);
    EXPECT_NE(StoredSum(c.kind), before);
    U32 op = 0, sum = 0;
    ERRCODE rc = Queued(c.kind, &op, &sum);
    if (c.queued) {
      ASSERT_EQ(rc, 0u);
      EXPECT_EQ(op, c.op);
      EXPECT_EQ(sum, before);
    } else {
      EXPECT_EQ(rc, kAbsent[c.kind]);
    }
  }
}

TEST_F(OffLineQueue, RefusedChangesWriteNothing)
{
  StoreAll();
  struct Case { const char *name; Kind kind; U32 op; U32 reserved; ERRCODE code; };
  const Case cases[] = {
    {"event op 3", KEVENT, 3, 0, LST_E_BADOPCODE},
    {"event op 0", KEVENT, 0, 0, LST_E_BADOPCODE},
    {"instance op of an event", KINST, 4, 0, LST_E_BADOPCODE},
    {"attendance op 0x3000", KATT, 0x3000, 0, LST_E_BADOPCODE},
    {"task op 0x30000", KTASK, 0x30000, 0, LST_E_BADOPCODE},
    {"entry op 0x8000000", KENTRY, 0x8000000, 0, LST_E_BADOPCODE},
    {"reserved word", KEVENT, 4, 1, LST_E_BADARG},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Merge(c.kind, c.op, 1, c.reserved), c.code);
    U32 op, sum;
    EXPECT_EQ(Queued(c.kind, &op, &sum), kAbsent[c.kind]);
  }
  EXPECT_EQ(Keys(NDX_QAPI_EVINST_KEY), 0u);
}

TEST_F(OffLineQueue, OpCodeTests)
{
  const U32 ops[] = {1, 2, 4, 8, 64, 128, 256, 512, 0x1000, 0x2000, 0x4000, 0x10000, 0x20000,
                     0x40000, 0x80000, 0x100000, 0x200000, 0x400000, 0x800000, 0x1000000,
                     0x2000000, 0x4000000, 0x40000000, 0x80000000, 3, 0, 0x8000000};
  std::string got;
  for (U32 op : ops)
    got += std::to_string(LST_QAPI_EventOpCodeIsValid(op)) + std::to_string(LST_QAPI_EvInstOpCodeIsValid(op)) +
           std::to_string(LST_QAPI_EvInstAttOpCodeIsValid(op)) + std::to_string(LST_QAPI_TaskOpCodeIsValid(op)) +
           std::to_string(LST_QAPI_ABEntryOpCodeIsValid(op)) + " ";
  EXPECT_EQ(got,
            "10000 10000 10000 10000 01000 01000 01000 01000 00100 00100 00100 00010 00010 "
            "00010 00010 00001 00001 00001 00001 00001 00001 00001 00001 00001 00000 00000 00000 ");
}

TEST_F(OffLineQueue, DeletedEventDropsTheEntriesBelowIt)
{
  StoreAll();
  ASSERT_EQ(Change(KEVENT, 4), 0u);
  ASSERT_EQ(Change(KINST, 256), 0u);
  ASSERT_EQ(Change(KATT, 0x2000), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINST_KEY), 1u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINSTATT_KEY), 1u);
  ASSERT_EQ(Change(KEVENT, 2), 0u);
  U32 op, sum;
  ASSERT_EQ(Queued(KEVENT, &op, &sum), 0u);
  EXPECT_EQ(op, 2u);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 1u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINST_KEY), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINSTATT_KEY), 0u);
}

TEST_F(OffLineQueue, AddedEventCarriesItsInstancesAndAttendances)
{
  StoreAll();
  ASSERT_EQ(Change(KEVENT, 1), 0u);
  ASSERT_EQ(Change(KINST, 256), 0u);
  ASSERT_EQ(Change(KATT, 0x4000), 0u);
  ASSERT_EQ(Change(KEVENT, 4), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 1u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINST_KEY), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINSTATT_KEY), 0u);
  // added then deleted: nothing left at all
  ASSERT_EQ(Change(KEVENT, 2), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 0u);
}

TEST_F(OffLineQueue, PlaceholderInstanceFollowsItsAttendances)
{
  StoreEvent(20, 1, {400, 401});
  const OVIAPI_xEvInstAttId a = AttId(20, 1, 400), b = AttId(20, 1, 401);
  const OVIAPI_xInstanceId i = InstId(20, 1);
  LST_QAPI_EVINSTATT qa = {a, 0x4000, 11}, qb = {b, 0x4000, 12};
  ASSERT_EQ(LST_QAPI_EvInstAttModified(&s, 0, &qa), 0u);
  LST_QAPI_EVINST placeholder;
  ASSERT_EQ(LST_QAPI_EvInstGet(&s, 0, &i, &placeholder), 0u);
  EXPECT_EQ(placeholder.OpCode, 0u);
  EXPECT_EQ(placeholder.CheckSum, 0u);
  ASSERT_EQ(LST_QAPI_EvInstAttModified(&s, 0, &qb), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINST_KEY), 1u);

  // one attendee removed again: its entry goes, the other keeps the placeholder
  qa.OpCode = 0x1000;
  ASSERT_EQ(LST_QAPI_EvInstAttModified(&s, 0, &qa), 0u);
  EXPECT_EQ(LST_QAPI_EvInstAttGet(&s, 0, &a, nullptr), LST_E_ATTENDABSENT);
  EXPECT_EQ(LST_QAPI_EvInstAttGet(&s, 0, &b, nullptr), 0u);
  EXPECT_EQ(LST_QAPI_EvInstGet(&s, 0, &i, nullptr), 0u);
  qb.OpCode = 0x1000;
  ASSERT_EQ(LST_QAPI_EvInstAttModified(&s, 0, &qb), 0u);
  EXPECT_EQ(LST_QAPI_EvInstGet(&s, 0, &i, nullptr), LST_E_EVINSTABSENT);
  EXPECT_EQ(Keys(NDX_QAPI_EVINSTATT_KEY), 0u);

  // a placeholder turned into a real change keeps its checksum 0
  ASSERT_EQ(LST_QAPI_EvInstAttModified(&s, 0, &qa), 0u);  // deletion of a stored attendee
  LST_QAPI_EVINST qi = {i, 256, 0};
  ASSERT_EQ(LST_QAPI_EvInstCheckSumGet(&s, 0, &i, &qi.CheckSum), 0u);
  EXPECT_EQ(qi.CheckSum, 0u);
  ASSERT_EQ(LST_QAPI_EvInstModified(&s, 0, &qi), 0u);
  ASSERT_EQ(LST_QAPI_EvInstGet(&s, 0, &i, &placeholder), 0u);
  EXPECT_EQ(placeholder.OpCode, 256u);
}

TEST_F(OffLineQueue, UploadWalkReadsEntriesWithTheirRecords)
{
  StoreAll();
  U8 end = 0;
  LST_QAPI_EVENT q;
  OVIAPI_Event e;
  EXPECT_EQ(LST_QAPI_EventEnum(&s, 0, 1, &q, &e, &end), 0u);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(LST_QAPI_EventEnum(&s, 0, 3, &q, &e, &end), LST_E_BADOPCODE);
  EXPECT_EQ(LST_QAPI_EventEnum(&s, 1, 1, &q, &e, &end), LST_E_BADARG);
  EXPECT_EQ(LST_QAPI_EventEnum(&s, 0, 1, nullptr, &e, &end), 1u);

  // two events: the deleted one comes with a zeroed record
  StoreEvent(11, 1, {400});
  ASSERT_EQ(Change(KEVENT, 4), 0u);
  const OVIAPI_xEvendId other = EventId(11);
  U32 sum = 0;
  ASSERT_EQ(LST_QAPI_EventCheckSumGet(&s, 0, &other, &sum), 0u);
  LST_QAPI_EVENT del = {other, 2, sum};
  ASSERT_EQ(LST_QAPI_EventModified(&s, 0, &del), 0u);
  U32 count = 0;
  ASSERT_EQ(LST_QAPI_EventQueueSizeGet(&s, &count), 0u);
  EXPECT_EQ(count, 2u);
  std::vector<U32> seen;
  OVIAPI_Event zero;
  memset(&zero, 0, sizeof zero);
  for (U32 mode = 1;; mode = 2) {
    memset(&e, 0x55, sizeof e);
    ASSERT_EQ(LST_QAPI_EventEnum(&s, 0, mode, &q, &e, &end), 0u);
    if (end) break;
    seen.push_back(q.xEventId.EventId);
    if (q.OpCode == 2) {
      EXPECT_EQ(memcmp(&e, &zero, sizeof e), 0);
    } else {
      EXPECT_STREQ(e.EventTitle, "v1");
    }
  }
  EXPECT_EQ(seen, (std::vector<U32>{10, 11}));

  // the upload removes an entry; its instance entries stay
  ASSERT_EQ(Change(KINST, 256), 0u);
  LST_QAPI_EVENT first = {ev, 0, 0};
  ASSERT_EQ(LST_QAPI_EventDeleteFrom(&s, 0, &first), 0u);
  EXPECT_EQ(LST_QAPI_EventDeleteFrom(&s, 0, &first), LST_E_EVENTABSENT);
  EXPECT_EQ(Keys(NDX_QAPI_EVENT_KEY), 1u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINST_KEY), 1u);
}

TEST_F(OffLineQueue, InstanceWalkCollectsQueuedAttendances)
{
  StoreEvent(30, 2, {400, 401});
  LST_QAPI_EVINSTATT a1 = {AttId(30, 1, 400), 0x2000, 1}, a2 = {AttId(30, 1, 401), 0x2000, 2},
                     b1 = {AttId(30, 2, 401), 0x2000, 3};
  ASSERT_EQ(LST_QAPI_EvInstAttModified(&s, 0, &a1), 0u);
  ASSERT_EQ(LST_QAPI_EvInstAttModified(&s, 0, &a2), 0u);
  ASSERT_EQ(LST_QAPI_EvInstAttModified(&s, 0, &b1), 0u);
  U32 count = 0;
  ASSERT_EQ(LST_QAPI_EvInstQueueSizeGet(&s, &count), 0u);
  EXPECT_EQ(count, 2u);   // two placeholders; attendances are not counted

  LST_QAPI_EVINST q;
  OVIAPI_EventInstance inst;
  U8 end = 0;
  std::vector<size_t> perInstance;
  for (U32 mode = 1;; mode = 2) {
    HLIST list = nullptr;
    ASSERT_EQ(LST_QAPI_EvInstEnum(&s, 0, mode, &q, &inst, &list, &end), 0u);
    if (end) {
      if (list) MV_ListDestroy(&list);
      break;
    }
    EXPECT_EQ(q.OpCode, 0u);
    EXPECT_EQ(inst.xEvInstId.InstId, q.xEvInstId.InstId);
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    perInstance.push_back(n);
    MV_ListDestroy(&list);
  }
  EXPECT_EQ(perInstance, (std::vector<size_t>{2, 1}));

  // removing an uploaded instance entry takes its attendance entries along
  LST_QAPI_EVINST i1 = {InstId(30, 1), 0, 0};
  ASSERT_EQ(LST_QAPI_EvInstDeleteFrom(&s, 0, &i1), 0u);
  EXPECT_EQ(Keys(NDX_QAPI_EVINSTATT_KEY), 1u);
}

TEST_F(OffLineQueue, ChecksumsIgnorePaddingAndUncomparedFields)
{
  OVIAPI_Event e = Event(1);
  const U32 base = Eventcksum32(&e, nullptr);
  U32 out = 0;
  EXPECT_EQ(Eventcksum32(&e, &out), out);
  OVIAPI_Event p = e;
  ((U8 *)&p)[6] = 0x77;                       // padding of the identifier
  strcpy(p.AttachedFile.FileName, "x.doc");   // not compared
  EXPECT_EQ(Eventcksum32(&p, nullptr), base);
  p = e;
  p.ClassId = 3;
  EXPECT_NE(Eventcksum32(&p, nullptr), base);
  p = e;
  strcpy(p.EventTitle, "Other");
  EXPECT_NE(Eventcksum32(&p, nullptr), base);

  OVIAPI_EventAttendance a = Attendance(1, 1, 400);
  const U32 abase = EvInstAttcksum32(&a, nullptr);
  OVIAPI_EventAttendance b = a;
  b.Flags = 9; b.Security = 2; b.Released = 1; b.Canceled = 1; b.AllowConflicts = 1;
  b.OwnerNotify = 4; b.ReplacedBy = Item(9);
  EXPECT_EQ(EvInstAttcksum32(&b, nullptr), abase);
  b = a;
  b.TimeOk = 1;
  EXPECT_NE(EvInstAttcksum32(&b, nullptr), abase);

  OVIAPI_EventInstance i = Instance(1, 1);
  const U32 ibase = EvInstcksum32(&i, nullptr);
  OVIAPI_EventInstance j = i;
  j.hCmtAccess = 77;
  EXPECT_EQ(EvInstcksum32(&j, nullptr), ibase);
  j.AttendeesCount++;
  EXPECT_NE(EvInstcksum32(&j, nullptr), ibase);

  OVIAPI_Task t = Task(1);
  const U32 tbase = Taskcksum32(&t, nullptr);
  OVIAPI_Task u = t;
  u.xClassId.ClassId = 5;
  u.AttachedFile.Security = 3;
  strcpy(u.AttachedFile.ExtraInfo, "x");
  EXPECT_EQ(Taskcksum32(&u, nullptr), tbase);
  u.xEvInstAttId.xItemId.NodeId = 1;
  EXPECT_NE(Taskcksum32(&u, nullptr), tbase);

  // a seeded CRC over the whole record: the empty chain gives the seed back
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  EXPECT_NE(Itemcksum32(&item, nullptr), 0xFFFFFFFFu);
}

TEST_F(OffLineQueue, QueueCellBytes)
{
  StoreAll();
  ASSERT_EQ(Merge(KEVENT, 4, 0xA1B2C3D4u), 0u);
  TearDown();   // close the files and look at the data file
  std::vector<U8> b = ReadAll(dataPath);
  // find the cell of kind 13 in the chain
  size_t off = 184, at = 0;
  while (off + 32 <= b.size()) {
    if (Be16(b, off + 20) == 13) at = off;
    off += Be32(b, off + 4);
  }
  ASSERT_NE(at, 0u);
  EXPECT_EQ(Be32(b, at), 0xC0C0C0C0u);
  EXPECT_EQ(Be32(b, at + 8), 16u);
  U8 plain[16];
  for (int i = 0; i < 16; i++) plain[i] = b[at + 32 + i] ^ LS_SCRAMBLE;
  // event id 10 on node 7 (machine order), padding zero, op code 4, checksum
  U8 want[16];
  U32 id = 10, op = 4, sum = 0xA1B2C3D4u;
  U16 node = 7, pad = 0;
  memcpy(want, &id, 4);
  memcpy(want + 4, &node, 2);
  memcpy(want + 6, &pad, 2);
  memcpy(want + 8, &op, 4);
  memcpy(want + 12, &sum, 4);
  EXPECT_EQ(memcmp(plain, want, 16), 0);
  SetUp();
}

}  // namespace
