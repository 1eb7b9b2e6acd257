/* Record store and remove: modes, unchanged records, streams, groups,
** result sets and the local time stamp. */
#include "store_fixture.h"
#include "records_support.h"
#include "ovicmp.h"

#include <string>

namespace {

class StoreOps : public StoreTest {};

TEST_F(StoreOps, ModesReportAbsentAndPresentRecordsWithoutLogging)
{
  OVIAPI_Event e = MakeEvent(40, 300);
  OVIAPI_EventInstance in = MakeInstance(40, 1);
  OVIAPI_EventAttendance at = MakeAttendance(40, 1, 300, 1000, 60);
  OVIAPI_Task t = MakeTask(50, 300);
  OVIAPI_AddressBookEntry en = MakeEntry(70, "Miller", "Acme");
  OVIAPI_ItemSecurity sec = MakeSecurity(300, 301, 1);
  OVIAPI_Item it = MakeItem(300, "Smith");
  OVIAPI_Group g = MakeGroup(60, "team");
  LST_QAPI_EVENT qe = {e.xEventId, 1, 2};
  struct Case {
    const char *name;
    ERRCODE (*store)(BaseAccess *, U32, const void *);
    const void *rec;
    ERRCODE absent;    // mode 1 before it is stored
    ERRCODE present;   // mode 2 after
  };
#define OP(fn, T) [](BaseAccess *s, U32 m, const void *r) { return fn(s, m, (const T *)r); }
  const Case cases[] = {
    {"event", OP(LST_EventAddOrUpdate, OVIAPI_Event), &e, 0x1321A, 0x1321A},
    {"instance", OP(LST_InstanceAddOrUpdate, OVIAPI_EventInstance), &in, 0x1321A, 0x1321A},
    {"attendance", OP(LST_AttendAddOrUpdate, OVIAPI_EventAttendance), &at, 0x1321C, 0x13205},
    {"task", OP(LST_TaskAddOrUpdate, OVIAPI_Task), &t, 0x1325D, 0x1325D},
    {"entry", OP(LST_ABEntryAddOrUpdate, OVIAPI_AddressBookEntry), &en, 0x132D2, 0x132D2},
    {"access right", OP(LST_SecurityAddOrUpdate, OVIAPI_ItemSecurity), &sec, 0x1324B, 0x1324B},
    {"item", OP(LST_ItemAddOrUpdate, OVIAPI_Item), &it, 0x13205, 0x13205},
    {"group", OP(LST_GroupAddOrUpdate, OVIAPI_Group), &g, 0x1323C, 0x1323C},
    {"queued event", OP(LST_QAPI_EventAddOrUpdate, LST_QAPI_EVENT), &qe, 0x1324B, 0x16339},
  };
#undef OP
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    long log = LogSize();
    EXPECT_EQ(c.store(&s, 1, c.rec), c.absent);
    EXPECT_EQ(c.store(&s, 3, c.rec), 0x13204u);
    EXPECT_EQ(c.store(&s, 2, c.rec), 0u);
    EXPECT_EQ(c.store(&s, 2, c.rec), c.present);
    EXPECT_EQ(c.store(&s, 1, c.rec), 0u);
    EXPECT_EQ(LogSize(), log);
  }
  s.UseLst = 0;
  EXPECT_EQ(LST_EventAddOrUpdate(&s, 0, &e), 0x13667u);
  EXPECT_EQ(LST_EventRecDel(&s, 0, &e.xEventId), 0x13667u);
  s.UseLst = 1;
  s.open = 0;
  EXPECT_EQ(LST_EventRecDel(&s, 0, &e.xEventId), 0x13203u);
  s.open = 1;
  EXPECT_EQ(LST_EventRecDel(&s, 1, &e.xEventId), 0x13204u);
  EXPECT_EQ(LST_EventRecDel(&s, 0, nullptr), 0x1321Au);
}

TEST_F(StoreOps, AnUnchangedRecordWritesNothingAndAChangedOneIsRewrittenInPlace)
{
  OVIAPI_EventAttendance at = MakeAttendance(40, 1, 300, 1440 * 20 + 600, 60);
  ASSERT_EQ(LST_AttendAddOrUpdate(&s, 0, &at), 0u);
  std::vector<U8> bytes = ReadAll(dataPath);
  std::vector<CellHeader> refs = Refs(NDX_ATTENDEE_KEY);
  ASSERT_EQ(LST_AttendAddOrUpdate(&s, 0, &at), 0u);
  EXPECT_EQ(ReadAll(dataPath), bytes);

  at.AllowConflicts = 1;   // the last byte of the record
  ASSERT_EQ(LST_AttendAddOrUpdate(&s, 0, &at), 0u);
  EXPECT_EQ(ReadAll(dataPath).size(), bytes.size());
  std::vector<CellHeader> now = Refs(NDX_ATTENDEE_KEY), byDay = Refs(NDX_ATTENDEEBYDAY_KEY);
  ASSERT_EQ(now.size(), 1u);
  ASSERT_EQ(byDay.size(), 1u);
  EXPECT_EQ(CellDiskAdd(&now[0]), CellDiskAdd(&refs[0]));
  EXPECT_NE(memcmp(&now[0], &refs[0], 32), 0);
  EXPECT_EQ(memcmp(&byDay[0], &now[0], 32), 0);
  OVIAPI_EventAttendance back;
  ASSERT_EQ(LsEleReadByAddr(s.lsfh, &now[0], 0, sizeof back, &back), 0u);
  EXPECT_EQ(back.AllowConflicts, 1);
}

TEST_F(StoreOps, AnotherRecordUnderTheSameKeyIsRefused)
{
  // an index entry pointing at a record of another identifier
  OVIAPI_Task a = MakeTask(50, 300), b = MakeTask(51, 300);
  ASSERT_EQ(LST_TaskAddOrUpdate(&s, 0, &a), 0u);
  CellHeader ref = Refs(NDX_TSK_KEY).at(0);
  U8 key[8];
  memcpy(key, &b.xTaskId, 8);
  ASSERT_EQ(KeyUpdate(s.nxfh, NDX_TSK_KEY, nullptr, nullptr, key, &ref), 0u);
  EXPECT_EQ(LST_TaskAddOrUpdate(&s, 0, &b), 0x16338u);
  OVIAPI_Task back;
  ASSERT_EQ(LsEleReadByAddr(s.lsfh, &ref, 0, sizeof back, &back), 0u);
  EXPECT_EQ(back.xTaskId.TaskId, 50u);
}

TEST_F(StoreOps, StreamsUpToTheirLimitAndMovedOnlyWhenChanged)
{
  U32 id = 900;
  std::string longest(32767, 'x'), tooLong(32768, 'x');
  EXPECT_EQ(LST_StreamAddOrUpdate(&s, 1, &id, "a"), 0x1321Cu);
  ASSERT_EQ(LST_StreamAddOrUpdate(&s, 2, &id, longest.c_str()), 0u);
  U32 other = 901;
  EXPECT_EQ(LST_StreamAddOrUpdate(&s, 2, &other, tooLong.c_str()), 0x16338u);
  EXPECT_EQ(LST_StreamAddOrUpdate(&s, 2, &id, "b"), 0x13226u);

  CellHeader before = Refs(NDX_STREAM_KEY).at(0);
  ASSERT_EQ(LST_StreamAddOrUpdate(&s, 0, &id, longest.c_str()), 0u);
  CellHeader same = Refs(NDX_STREAM_KEY).at(0);
  EXPECT_EQ(memcmp(&same, &before, 32), 0);
  ASSERT_EQ(LST_StreamAddOrUpdate(&s, 0, &id, "short now"), 0u);
  std::vector<CellHeader> moved = Refs(NDX_STREAM_KEY);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_NE(CellDiskAdd(&moved[0]), CellDiskAdd(&before));
  char text[64];
  U32 len = 0;
  ASSERT_EQ(LST_StreamGet(&s, id, text, sizeof text, &len), 0u);
  EXPECT_STREQ(text, "short now");
  EXPECT_EQ(len, 9u);

  U32 copy = 0;
  ASSERT_EQ(LST_StreamCopy(&s, 0, &id, &copy), 0u);
  EXPECT_NE(copy, id);
  ASSERT_EQ(LST_StreamGet(&s, copy, text, sizeof text, &len), 0u);
  EXPECT_STREQ(text, "short now");
  EXPECT_EQ(LST_StreamDel(&s, 0, id), 0u);
  EXPECT_EQ(LST_StreamDel(&s, 0, id), 0x13226u);
  U32 missing = 5;
  EXPECT_EQ(LST_StreamCopy(&s, 0, &missing, &copy), 0x13226u);
}

TEST_F(StoreOps, RemovingAQueuedChangeThatIsNotQueued)
{
  OVIAPI_xEvendId e;
  EventIdxSet(&e, 7, 40);
  OVIAPI_xInstanceId i;
  EvInstIdxSet(&i, 7, 40, 1);
  OVIAPI_xTaskId t;
  TaskIdxSet(&t, 7, 50);
  EXPECT_EQ(LST_QapiEventRecDel(&s, 0, &e), 0x16339u);
  EXPECT_EQ(LST_QapiEvInstRecDel(&s, 0, &i), 0x1633Au);
  EXPECT_EQ(LST_QapiTaskRecDel(&s, 0, &t), 0x1633Cu);
  EXPECT_EQ(LST_EvInstRecDel(&s, 0, &i), 0x1321Bu);
}

TEST_F(StoreOps, GroupsAndTheirMembers)
{
  OVIAPI_Group g = MakeGroup(60, "team"), h = MakeGroup(61, "other");
  ASSERT_EQ(LST_GroupAddOrUpdate(&s, 0, &g), 0u);
  ASSERT_EQ(LST_GroupAddOrUpdate(&s, 0, &h), 0u);
  OVIAPI_Member old = MakeMember(60, 299), keep = MakeMember(61, 299);
  ASSERT_EQ(LST_GroupAddOneTo(&s, 1, &g.xGroupId, &old), 0u);
  ASSERT_EQ(LST_GroupAddOneTo(&s, 1, &h.xGroupId, &keep), 0u);
  EXPECT_EQ(LST_GroupAddOneTo(&s, 1, &g.xGroupId, &old), 0x1323Fu);

  HLIST list = nullptr;
  ASSERT_EQ(MemberListCreate(&list), 0u);
  OVIAPI_Member a = MakeMember(60, 300), b = MakeMember(60, 301);
  // the list adds at its head: enumerated A, B, B
  ASSERT_EQ(MV_ListAddTo(list, &b.xItemId, &b), 0u);
  ASSERT_EQ(MV_ListAddTo(list, &b.xItemId, &b), 0u);
  ASSERT_EQ(MV_ListAddTo(list, &a.xItemId, &a), 0u);
  EXPECT_EQ(LST_GroupAddTo(&s, 2, &g.xGroupId, list), 0x1323Fu);
  EXPECT_EQ(Entries(NDX_MEMBER_KEY).size(), 3u);   // A, B and the other group's member
  OVIAPI_xGroupId none;
  GroupIdxSet(&none, 7, 99);
  EXPECT_EQ(LST_GroupAddTo(&s, 1, &none, list), 0x1323Cu);
  EXPECT_EQ(LST_GroupAddTo(&s, 3, &g.xGroupId, list), 0x13204u);
  MV_ListDestroy(&list);

  ASSERT_EQ(LST_GroupDeleteById(&s, 0, &g.xGroupId), 0u);
  EXPECT_EQ(LST_GroupGetById(&s, 0, &g.xGroupId, nullptr), 0x1323Cu);
  EXPECT_EQ(Entries(NDX_MEMBER_KEY).size(), 1u);
  OVIAPI_Group back;
  ASSERT_EQ(LST_GroupGetById(&s, 0, &h.xGroupId, &back), 0u);
  EXPECT_STREQ(back.Name, "other");
}

TEST_F(StoreOps, ReadById)
{
  OVIAPI_Event e = MakeEvent(40, 300);
  ASSERT_EQ(LST_EventAddOrUpdate(&s, 0, &e), 0u);
  OVIAPI_Event back;
  U32 found = 0;
  OVIAPI_xEvendId id = e.xEventId;
  memset((U8 *)&id + 6, 0x99, 2);   // padding does not count
  ASSERT_EQ(ReadRecById(s.nxfh, s.lsfh, NDX_EVENT_KEY, &id, &back, sizeof back, &found), 0u);
  EXPECT_EQ(found, 1u);
  EXPECT_STREQ(back.EventTitle, "meeting");
  id.EventId = 41;
  ASSERT_EQ(ReadRecById(s.nxfh, s.lsfh, NDX_EVENT_KEY, &id, &back, sizeof back, &found), 0u);
  EXPECT_EQ(found, 0u);
}

TEST(LsTimeStamp, SecondsSince1991)
{
  struct Case { const char *name; long long seconds; U32 stamp; };
  const Case cases[] = {
    {"2 January 1992 00:00:10", 694310410LL, 366u * 86400u + 10u},
    {"1 January 1992", 694224000LL, 365u * 86400u},
    {"31 December 1991", 694137600LL, 0},
    {"1 January 2061", 2871763200LL, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LsTimeStampFrom(c.seconds), c.stamp);
  }
  U32 now = 7;
  EXPECT_EQ(LST_TimeStampGetCurrent(nullptr, 0, &now), 0u);
  EXPECT_GT(now, 1000u);
}

class SetTest : public StoreTest {};

CellHeader RefNumbered(U8 n)
{
  CellHeader r;
  memset(&r, 0, sizeof r);
  r.DiskAdd[3] = n;
  return r;
}

TEST_F(SetTest, IdsFrom1024AreReusedAndSetsEnumerateInReverse)
{
  U32 a = 0, b = 0, c = 0;
  const U16 params[3] = {1, 1, 1};
  ASSERT_EQ(ls_SetCreate(s.SetList, &a, params), 0u);
  ASSERT_EQ(ls_SetCreate(s.SetList, &b, params), 0u);
  EXPECT_EQ(a, 1024u);
  EXPECT_EQ(b, 1025u);
  for (U8 n = 1; n <= 3; n++) {
    CellHeader r = RefNumbered(n);
    ASSERT_EQ(SetAddTo(s.SetList, a, &r), 0u);
  }
  CellHeader r;
  std::vector<U8> order;
  for (ERRCODE rc = SetEleGetFirst(s.SetList, a, &r); rc == 0; rc = SetEleGetNext(s.SetList, a, &r))
    order.push_back(r.DiskAdd[3]);
  EXPECT_EQ(order, (std::vector<U8>{3, 2, 1}));
  EXPECT_EQ(SetEleGetFirst(s.SetList, b, &r), 0x15020u);

  long log = LogSize();
  ASSERT_EQ(LST_SetDeleteById(&s, 0, a), 0u);
  EXPECT_EQ(SetEleGetFirst(s.SetList, a, &r), 0x1322Du);
  EXPECT_EQ(LST_SetDeleteById(&s, 0, 4711), 0x1322Du);
  EXPECT_EQ(SetAddTo(s.SetList, 4711, &r), 0x1322Du);
  EXPECT_EQ(LogSize(), log);
  ASSERT_EQ(ls_SetCreate(s.SetList, &c, params), 0u);
  EXPECT_EQ(c, 1024u);
}

}  // namespace
