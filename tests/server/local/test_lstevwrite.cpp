/* Off-line writes of events, instances and attendances, comments, and who
** may make them. */
#include "evstore_fixture.h"

#include "lstevwrite.h"

namespace {

using namespace evstore;

class EventWrite : public EvStore {
protected:
  void SetUp() override
  {
    EvStore::SetUp();
    mine = StoreEvent(1, kMe, {kMe, kBob}, {At(600000, 60), At(601440, 60)});
    bobs = StoreEvent(2, kBob, {kBob, kMe}, {At(700000, 60)});
    day = StoreEvent(3, kMe, {kMe}, {At(800000, 1)}, 4);
    holiday = StoreEvent(4, kMe, {kMe}, {At(900000, 1)}, 1);
  }
  void Designate(U16 grantor, U16 grantee, U32 field1)
  {
    OVIAPI_ItemSecurity rec;
    memset(&rec, 0, sizeof rec);
    rec.Key.xGrantor = Item(grantor);
    rec.Key.xGrantee = Item(grantee);
    rec.Key.Type = LST_SECTYPE_DESIGNATE;
    rec.Field1 = field1;
    ASSERT_EQ(LST_SecurityAddOrUpdate(&s, 0, &rec), 0u);
  }
  OVIAPI_xEvendId mine, bobs, day, holiday;
};

/* ---- events ---- */

struct EventCase {
  const char *name;
  void (*change)(OVIAPI_Event &);
  ERRCODE code;
};

/* Cases are printed by their names, never as raw bytes with their padding. */
void PrintTo(const EventCase &c, std::ostream *os) { *os << c.name; }

class EventWriteCases : public EventWrite, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventWriteCases, ChecksTheRecord)
{
  OVIAPI_Event e = Ev(mine);
  U32 before = 0;
  ASSERT_EQ(LST_QAPI_EventCheckSumGet(&s, 0, &mine, &before), 0u);
  GetParam().change(e);
  EXPECT_EQ(LST_EventWrite(&s, 0, &e), GetParam().code);
  if (GetParam().code == 0) {
    EXPECT_STREQ(Ev(mine).EventTitle, e.EventTitle);
    U32 sum = 1;
    EXPECT_EQ(EventOp(mine, &sum), 4u);
    EXPECT_EQ(sum, before) << "the checksum from before the change";
  } else {
    EXPECT_EQ(EventOp(mine), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Event, EventWriteCases,
    ::testing::Values(
        EventCase{"NewTitle", [](OVIAPI_Event &e) { strcpy(e.EventTitle, "Plan"); }, 0},
        EventCase{"OtherOwner", [](OVIAPI_Event &e) { e.xOwner.ItemId = kBob; }, 0x1321Du},
        EventCase{"OtherTimeZone", [](OVIAPI_Event &e) { e.TimeZone = 3; }, 0x1321Du},
        EventCase{"ImportanceFive", [](OVIAPI_Event &e) { e.ImportanceLevel = 5; }, 0x1321Du},
        EventCase{"TitleUnterminated",
                  [](OVIAPI_Event &e) { memset(e.EventTitle, 'x', sizeof e.EventTitle); },
                  0x1321Du},
        EventCase{"CommentId", [](OVIAPI_Event &e) { e.hCmtAccess = 5; }, 0x13271u},
        EventCase{"AttachedFile", [](OVIAPI_Event &e) { e.AttachedFile.hFileAccess = 5; },
                  0x13271u}),
    [](const ::testing::TestParamInfo<EventCase> &i) { return std::string(i.param.name); });

TEST_F(EventWrite, RefusalsOfEveryCall)
{
  OVIAPI_Event e = Ev(mine);
  EXPECT_EQ(LST_EventWrite(&s, 1, &e), LST_E_BADARG);
  OVIAPI_Event h = Ev(holiday);
  EXPECT_EQ(LST_EventWrite(&s, 0, &h), LST_E_READONLY);
  OVIAPI_Event gone = e;
  gone.xEventId = EventId(99);
  EXPECT_EQ(LST_EventWrite(&s, 0, &gone), LST_E_EVENTABSENT);
  s.UseLst = 0;
  EXPECT_EQ(LST_EventWrite(&s, 0, &e), LST_E_NOTLOCAL);
}

/* Off line the store refuses what the server would: another user's event. */
TEST_F(EventWrite, AnotherUsersEventNeedsADesignateRight)
{
  OVIAPI_Event e = Ev(bobs);
  strcpy(e.EventTitle, "Mine now");
  EXPECT_EQ(LST_EventWrite(&s, 0, &e), LST_E_READONLY);
  EXPECT_STREQ(Ev(bobs).EventTitle, "Review");

  Designate(kBob, kMe, LST_DESIG_NOMOD_NORMAL);   /* normal events: no modify */
  EXPECT_EQ(LST_EventWrite(&s, 0, &e), LST_E_READONLY);

  Designate(kBob, kMe, LST_DESIG_NOMOD_PERSONAL); /* only personal ones are kept from me */
  EXPECT_EQ(LST_EventWrite(&s, 0, &e), 0u);
  EXPECT_STREQ(Ev(bobs).EventTitle, "Mine now");
}

TEST(DesignateRights, ModifyBitByLevel)
{
  struct Row { U32 level, field1; int allowed; } rows[] = {
      {0, 0, 1},          {0, 0x100, 0}, {1, 0x400, 0}, {1, 0x100, 1}, {2, 0x200, 0},
      {3, 0x800, 0},      {3, 0x700, 1}, {4, 0, 0},     {5, 0, 0},
  };
  for (const Row &r : rows) {
    OVIAPI_ItemSecurity rec;
    memset(&rec, 0, sizeof rec);
    rec.Key.Type = LST_SECTYPE_DESIGNATE;
    rec.Field1 = r.field1;
    EXPECT_EQ(ls_DesignateMayModify(&rec, r.level), r.allowed) << r.level << " " << r.field1;
  }
  OVIAPI_ItemSecurity other;
  memset(&other, 0, sizeof other);
  other.Key.Type = 1;
  EXPECT_EQ(ls_DesignateMayModify(&other, 0), 0) << "only designate records count";
}

/* ---- instances ---- */

TEST_F(EventWrite, InstanceOfADayEventKeepsOneMinute)
{
  OVIAPI_EventInstance i = Inst(InstId(day, 1));
  i.Duration = 120;
  strcpy(i.Title, "Holiday trip");
  ASSERT_EQ(LST_EvInstWrite(&s, 0, &i), 0u);
  EXPECT_EQ(Inst(InstId(day, 1)).Duration, 1u);
  EXPECT_STREQ(Inst(InstId(day, 1)).Title, "Holiday trip");
  LST_QAPI_EVINST q;
  ASSERT_EQ(LST_QAPI_EvInstGet(&s, 0, &i.xEvInstId, &q), 0u);
  EXPECT_EQ(q.OpCode, 256u);
}

TEST_F(EventWrite, InstanceRefusals)
{
  OVIAPI_EventInstance i = Inst(InstId(mine, 1));
  OVIAPI_EventInstance count = i;
  count.AttendeesCount = 5;
  EXPECT_EQ(LST_EvInstWrite(&s, 0, &count), 0x13233u);
  OVIAPI_EventInstance zero = i;
  zero.StartTime = 0;
  EXPECT_EQ(LST_EvInstWrite(&s, 0, &zero), 0x13233u);
  OVIAPI_EventInstance gone = i;
  gone.xEvInstId.InstId = 9;
  EXPECT_EQ(LST_EvInstWrite(&s, 0, &gone), LST_E_EVINSTABSENT);
  OVIAPI_EventInstance other = Inst(InstId(bobs, 1));
  other.Duration = 90;
  EXPECT_EQ(LST_EvInstWrite(&s, 0, &other), LST_E_READONLY) << "another user's instance";
  EXPECT_EQ(Inst(InstId(bobs, 1)).Duration, 60u);
}

/* ---- attendances ---- */

struct AttCase {
  const char *name;
  void (*change)(OVIAPI_EventAttendance &);
  ERRCODE code;
};

void PrintTo(const AttCase &c, std::ostream *os) { *os << c.name; }

class OwnAttendance : public EventWrite, public ::testing::WithParamInterface<AttCase> {};

TEST_P(OwnAttendance, AnAttendeeChangesOnlyItsAnswer)
{
  /* me, attending Bob's meeting */
  OVIAPI_xEvInstAttId id = AttId(InstId(bobs, 1), kMe);
  OVIAPI_EventAttendance a = Att(id);
  GetParam().change(a);
  EXPECT_EQ(LST_EvInstAttWrite(&s, 0, &a), GetParam().code);
  OVIAPI_EventAttendance stored = Att(id);
  if (GetParam().code == 0) {
    EXPECT_EQ(memcmp(&stored, &a, sizeof a), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Attendance, OwnAttendance,
    ::testing::Values(
        AttCase{"Accepts", [](OVIAPI_EventAttendance &a) { a.Confirmed = a.Attending = 1; }, 0},
        AttCase{"Reminder",
                [](OVIAPI_EventAttendance &a) {
                  a.Reminder.ReminderType = 1;
                  a.Reminder.ReminderLen = 15;
                }, 0},
        AttCase{"MakesItselfRequired", [](OVIAPI_EventAttendance &a) { a.AttRequired = 1; },
                0x13234u},
        AttCase{"ConfirmedTwo", [](OVIAPI_EventAttendance &a) { a.Confirmed = 2; }, 0x13234u},
        AttCase{"SecurityThree", [](OVIAPI_EventAttendance &a) { a.Security = 3; }, 0x13234u},
        AttCase{"NotifyTooLarge", [](OVIAPI_EventAttendance &a) { a.NotifyType = 16384; },
                0x13234u}),
    [](const ::testing::TestParamInfo<AttCase> &i) { return std::string(i.param.name); });

TEST_F(EventWrite, OthersAttendanceOnlyThroughTheEventsRights)
{
  /* Bob's own attendance of Bob's meeting: not mine to answer */
  OVIAPI_EventAttendance bob = Att(AttId(InstId(bobs, 1), kBob));
  bob.Attending = 0;
  EXPECT_EQ(LST_EvInstAttWrite(&s, 0, &bob), LST_E_READONLY);
  EXPECT_EQ(Att(AttId(InstId(bobs, 1), kBob)).Attending, 1);

  /* Bob's attendance of my meeting: I may change it, without further test */
  OVIAPI_EventAttendance inMine = Att(AttId(InstId(mine, 1), kBob));
  inMine.AttRequired = 1;
  EXPECT_EQ(LST_EvInstAttWrite(&s, 0, &inMine), 0u);
  EXPECT_EQ(Att(AttId(InstId(mine, 1), kBob)).AttRequired, 1);
  LST_QAPI_EVINSTATT q;
  ASSERT_EQ(LST_QAPI_EvInstAttGet(&s, 0, &inMine.xEvInstAttId, &q), 0u);
  EXPECT_EQ(q.OpCode, 0x2000u);
}

TEST_F(EventWrite, AttendeeAdd)
{
  StoreItem(kAnn, 2, 1, 30);
  OVIAPI_xInstanceId inst = InstId(mine, 1);
  OVIAPI_xItemId bob = Item(kBob), ann = Item(kAnn);
  EXPECT_EQ(LST_EvInstAttAdd(&s, 0, &inst, &bob), 0x13235u);
  EXPECT_EQ(Inst(inst).AttendeesCount, 2u);
  ASSERT_EQ(LST_EvInstAttAdd(&s, 0x80000000u, &inst, &ann), 0u);
  EXPECT_EQ(Inst(inst).AttendeesCount, 3u);
  OVIAPI_EventAttendance a = Att(AttId(inst, kAnn));
  EXPECT_EQ(a.Reminder.ReminderType, 1);
  EXPECT_EQ(a.Reminder.ReminderLen, 30u);
  EXPECT_EQ(a.StartTime, 600000u);
  EXPECT_EQ(a.NotifyType, 1u);
  LST_QAPI_EVINSTATT q;
  ASSERT_EQ(LST_QAPI_EvInstAttGet(&s, 0, &a.xEvInstAttId, &q), 0u);
  EXPECT_EQ(q.OpCode, 0x4000u);
  EXPECT_EQ(q.CheckSum, 0u);

  OVIAPI_xItemId nobody = Item(999);
  EXPECT_EQ(LST_EvInstAttAdd(&s, 0, &inst, &nobody), LST_E_ITEMABSENT);
  OVIAPI_xInstanceId hol = InstId(holiday, 1), other = InstId(bobs, 1);
  EXPECT_EQ(LST_EvInstAttAdd(&s, 0, &hol, &ann), LST_E_READONLY);
  EXPECT_EQ(LST_EvInstAttAdd(&s, 0, &other, &ann), LST_E_READONLY) << "another user's meeting";
  EXPECT_EQ(LST_EvInstAttAdd(&s, 1, &inst, &ann), LST_E_BADARG);
}

TEST_F(EventWrite, OwnerWritingOwnAttendanceIsCheckedForValidityOnly)
{
  OVIAPI_xEvInstAttId id = AttId(InstId(mine, 1), kMe);
  OVIAPI_EventAttendance a = Att(id);
  a.AttRequired = 1;              /* the owner may change what an attendee may not */
  a.Observer = 1;
  long before = LogSize();
  EXPECT_EQ(LST_EvInstAttWrite(&s, 0, &a), 0u);
  a.Observer = 2;
  EXPECT_EQ(LST_EvInstAttWrite(&s, 0, &a), 0x13234u);
  a.Observer = 1;
  a.Duration = 0;
  EXPECT_EQ(LST_EvInstAttWrite(&s, 0, &a), 0x13234u);
  EXPECT_EQ(LST_EvInstAttWrite(&s, 1, &a), LST_E_BADARG);
  EXPECT_EQ(LogSize(), before) << "refusals are not logged";
  EXPECT_EQ(Att(id).Observer, 1);
  EXPECT_EQ(Att(id).Duration, 60u);
}

/* ---- moving ---- */

TEST_F(EventWrite, TimeChangeMovesEveryAttendance)
{
  OVIAPI_xInstanceId inst = InstId(mine, 2);
  OVIAPI_EventAttendance me = Att(AttId(inst, kMe));
  me.Attending = 0;
  me.NotifyType = 3;
  ASSERT_EQ(LST_AttendAddOrUpdate(&s, 1, &me), 0u);
  ASSERT_EQ(LST_EvInstSimpleTimeChg(&s, 0, &inst, 650000, 90), 0u);
  EXPECT_EQ(Inst(inst).StartTime, 650000u);
  EXPECT_EQ(Inst(inst).Duration, 90u);
  OVIAPI_EventAttendance bob = Att(AttId(inst, kBob));
  EXPECT_EQ(bob.StartTime, 650000u);
  EXPECT_EQ(bob.Duration, 90u);
  me = Att(AttId(inst, kMe));
  EXPECT_EQ(me.Attending, 1);
  EXPECT_EQ(me.Confirmed, 1);
  EXPECT_EQ(me.NotifyType, 2u);
  EXPECT_EQ(Inst(InstId(mine, 1)).StartTime, 600000u) << "other instances stay";
  LST_QAPI_EVINST q;
  ASSERT_EQ(LST_QAPI_EvInstGet(&s, 0, &inst, &q), 0u);
  EXPECT_EQ(q.OpCode, 512u);
}

/* Off line the new times are checked as every other write checks them. */
TEST_F(EventWrite, TimeChangeChecksTheRange)
{
  OVIAPI_xInstanceId inst = InstId(mine, 1);
  EXPECT_EQ(LST_EvInstSimpleTimeChg(&s, 0, &inst, 0, 60), 0x1322Cu);
  EXPECT_EQ(LST_EvInstSimpleTimeChg(&s, 0, &inst, 0xFFFFFFF0u, 60), 0x1322Bu);
  EXPECT_EQ(Inst(inst).StartTime, 600000u);
  LST_QAPI_EVINST q;
  EXPECT_NE(LST_QAPI_EvInstGet(&s, 0, &inst, &q), 0u) << "nothing queued";
  OVIAPI_xInstanceId hol = InstId(holiday, 1), other = InstId(bobs, 1);
  EXPECT_EQ(LST_EvInstSimpleTimeChg(&s, 0, &hol, 950000, 1), LST_E_READONLY);
  EXPECT_EQ(LST_EvInstSimpleTimeChg(&s, 0, &other, 950000, 60), LST_E_READONLY);
}

/* ---- comments ---- */

TEST_F(EventWrite, CommentReplaceReadSizeAndRemove)
{
  OVIAPI_xInstanceId inst = InstId(mine, 2);
  U32 size = 0;
  EXPECT_EQ(LST_EvInstCommentSizeGet(&s, 0, &inst, &size), 0x13236u);
  U32 sid = 0;
  ASSERT_EQ(LST_EvInstCommentReplace(&s, 0, &inst, "First text", &sid), 0u);
  EXPECT_NE(sid, 0u);
  EXPECT_EQ(Ev(mine).hCmtAccess, sid);
  ASSERT_EQ(LST_EvInstCommentSizeGet(&s, 0, &inst, &size), 0u);
  EXPECT_EQ(size, 11u);
  char buffer[32];
  EXPECT_EQ(LST_EvInstCommentGet(&s, 0, &inst, buffer, size - 1, &size), 0x13628u);
  ASSERT_EQ(LST_EvInstCommentGet(&s, 0, &inst, buffer, 11, &size), 0u);
  EXPECT_STREQ(buffer, "First text");

  U32 again = 0;
  OVIAPI_xInstanceId first = InstId(mine, 1);
  ASSERT_EQ(LST_EvInstCommentReplace(&s, 0, &first, "Second", &again), 0u);
  EXPECT_EQ(again, sid) << "the event's stream is rewritten in place";
  ASSERT_EQ(LST_EvInstCommentGet(&s, 0, &inst, buffer, sizeof buffer, &size), 0u);
  EXPECT_STREQ(buffer, "Second");
  EXPECT_EQ(EventOp(mine), 8u);

  ASSERT_EQ(LST_EvInstCommentRemove(&s, 0, &inst), 0u);
  EXPECT_EQ(Ev(mine).hCmtAccess, 0u);
  EXPECT_EQ(LST_EvInstCommentGet(&s, 0, &inst, buffer, sizeof buffer, &size), 0x13236u);
  EXPECT_EQ(LST_EvInstCommentRemove(&s, 0, &inst), 0u) << "no comment: still queued";
}

TEST_F(EventWrite, CommentOfAnotherUsersEventIsNotMineToChange)
{
  OVIAPI_xInstanceId inst = InstId(bobs, 1);
  EXPECT_EQ(LST_EvInstCommentReplace(&s, 0, &inst, "Hijack", nullptr), LST_E_READONLY);
  EXPECT_EQ(Ev(bobs).hCmtAccess, 0u);
  EXPECT_EQ(EventOp(bobs), 0u);
}

TEST_F(EventWrite, DamagedCommentEntries)
{
  OVIAPI_Event e = Ev(mine);
  e.hCmtAccess = 4242;   /* no such stream */
  ASSERT_EQ(LST_EventAddOrUpdate(&s, 1, &e), 0u);
  U32 size = 0;
  OVIAPI_xInstanceId first = InstId(mine, 1);
  EXPECT_EQ(LST_EvInstCommentSizeGet(&s, 0, &first, &size), LST_E_STREAMABSENT);
  EXPECT_EQ(LST_EvInstCommentSizeGet(&s, 1, &first, &size), LST_E_BADARG);
}

/* ---- record rules ---- */

TEST(EventRecordRules, ResetsClearWhatTheModeSays)
{
  OVIAPI_EventAttendance a;
  memset(&a, 0x01, sizeof a);
  a.Security = 2;
  a.NotifyType = 9;
  LST_AttendeeReset(&a, 2);
  EXPECT_EQ(a.Security, 0u);
  EXPECT_EQ(a.NotifyType, 1u);
  EXPECT_EQ(a.TimeOk, 1);
  EXPECT_EQ(a.Confirmed + a.Attending + a.Observer + a.Canceled + a.AllowConflicts, 0);
  EXPECT_EQ(a.StartTime, 0x01010101u) << "times stay";

  OVIAPI_Event e;
  memset(&e, 0x41, sizeof e);
  e.EventTitle[3] = 0;
  LST_EventReset(&e, 2);
  EXPECT_STREQ(e.EventTitle, "AAA");
  for (size_t i = 4; i < sizeof e.EventTitle; i++) EXPECT_EQ(e.EventTitle[i], 0) << i;
  EXPECT_EQ(e.AttachedFile.FileName[0], 0);
  EXPECT_EQ(e.Security, 0x41414141u);

  OVIAPI_EventInstance i;
  memset(&i, 0x02, sizeof i);
  LST_InstanceReset(&i, 1);
  EXPECT_EQ(i.StartTime, 0x02020202u);
  EXPECT_EQ(i.AttendeesCount, 0u);
  EXPECT_EQ(i.Title[0], 0);
}

TEST(EventRecordRules, ValidityModes)
{
  OVIAPI_Event e;
  memset(&e, 0, sizeof e);
  e.TimeType = 2;
  EXPECT_EQ(LST_ValidEvent(&e, 1), 1);
  e.ProjectId = 1;
  EXPECT_EQ(LST_ValidEvent(&e, 1), 0);
  EXPECT_EQ(LST_ValidEvent(&e, 2), 1) << "writes do not look at the project";
  EXPECT_EQ(LST_ValidEvent(&e, 3), 0);
  OVIAPI_EventInstance i;
  memset(&i, 0, sizeof i);
  i.StartTime = 1;
  i.Duration = 0xFFFFFFFEu;
  EXPECT_EQ(LST_ValidInstance(&i, nullptr, 6), 1);
  i.Duration = 0xFFFFFFFFu;
  EXPECT_EQ(LST_ValidInstance(&i, nullptr, 6), 0);
  EXPECT_EQ(ls_ValidStr(nullptr, 4), 0);
  EXPECT_EQ(ls_ValidStr("abc", 4), 1);
  EXPECT_EQ(ls_ValidStr("abcd", 4), 0);
}

}  // namespace
