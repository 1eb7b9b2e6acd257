/* Off-line event creation, added instances and copies. */
#include "evstore_fixture.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "lsaddjournal.h"
#include "lsbulk.h"
#include "lstevcreate.h"
#include "lsthelp.h"
#include "lsttask.h"
#include "lststore.h"

namespace {

using namespace evstore;

class EventCreate : public EvStore {};

TEST_F(EventCreate, NumbersInstancesInTheOrderGivenWithOneAttendanceEach)
{
  OVIAPI_xEvendId id = Create({kMe, kBob}, {At(600000, 60), At(500000, 30), At(700000, 45)});
  ASSERT_FALSE(EventIdxIsNull(&id));
  EXPECT_EQ(id.NodeId, kNode);
  OVIAPI_Event e = Ev(id);
  EXPECT_EQ(ItemIdxCmp(&e.xOwner, &(const OVIAPI_xItemId &)Item(kMe)), 0);
  EXPECT_EQ(ItemIdxCmp(&e.xCreator, &(const OVIAPI_xItemId &)Item(kMe)), 0);
  const U32 starts[3] = {600000, 500000, 700000};
  const U32 lengths[3] = {60, 30, 45};
  for (U16 n = 1; n <= 3; n++) {
    OVIAPI_EventInstance i = Inst(InstId(id, n));
    EXPECT_EQ(i.StartTime, starts[n - 1]) << n;
    EXPECT_EQ(i.Duration, lengths[n - 1]) << n;
    EXPECT_EQ(i.AttendeesCount, 2u);
    OVIAPI_EventAttendance mine = Att(AttId(InstId(id, n), kMe));
    EXPECT_EQ(mine.Confirmed, 1);
    EXPECT_EQ(mine.Attending, 1);
    EXPECT_EQ(mine.NotifyType, 0u);
    EXPECT_EQ(mine.StartTime, starts[n - 1]);
    OVIAPI_EventAttendance bob = Att(AttId(InstId(id, n), kBob));
    EXPECT_EQ(bob.NotifyType, 1u);
    EXPECT_EQ(bob.TimeOk, 1);
    EXPECT_EQ(bob.Confirmed, 0);
    EXPECT_EQ(bob.Attending, 0);
    EXPECT_EQ(bob.Duration, lengths[n - 1]);
  }
  OVIAPI_EventInstance none;
  EXPECT_EQ(LST_EventInstanceRecGetById(&s, &(const OVIAPI_xInstanceId &)InstId(id, 4), &none),
            LST_E_EVINSTABSENT);
  U32 sum = 99;
  EXPECT_EQ(EventOp(id, &sum), 1u);
  EXPECT_EQ(sum, 0u);
}

TEST_F(EventCreate, DayEventsLastOneMinuteAndMiscBitMarksTheInstance)
{
  OVIAPI_xEvendId id = Create({kMe}, {At(600000, 90, 1)}, 4);
  OVIAPI_EventInstance i = Inst(InstId(id, 1));
  EXPECT_EQ(i.Duration, 1u);
  EXPECT_EQ(i.AppFlags1 & 1, 1);
  EXPECT_EQ(Att(AttId(InstId(id, 1), kMe)).Duration, 1u);
}

TEST_F(EventCreate, CommentGoesToTheNewEvent)
{
  OVIAPI_xEvendId id = Create({kMe}, {At(600000, 60)}, 0, "Bring the figures");
  OVIAPI_Event e = Ev(id);
  EXPECT_NE(e.hCmtAccess, 0u);
  char buffer[64];
  U32 size = 0;
  ASSERT_EQ(LST_EvInstCommentGet(&s, 0, &(const OVIAPI_xInstanceId &)InstId(id, 1), buffer,
                                 sizeof buffer, &size), 0u);
  EXPECT_STREQ(buffer, "Bring the figures");
  EXPECT_EQ(size, strlen("Bring the figures") + 1);
}

struct RefusalCase {
  const char *name;
  ERRCODE code;
  void (*prepare)(OVIAPI_Event &, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &,
                  BaseAccess &);
  U32 mode;
};

/* Cases are printed by their names, never as raw bytes with their padding. */
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class EventCreateRefusal : public EvStore, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EventCreateRefusal, StoresNothing)
{
  const RefusalCase &c = GetParam();
  OVIAPI_Event e = NewEvent();
  std::vector<U16> attendees = {kMe, kBob};
  std::vector<OVIAPI_TimeAndMisc> times = {At(600000, 60)};
  c.prepare(e, attendees, times, s);
  OVIAPI_xEvendId id;
  memset(&id, 0xAA, sizeof id);
  long logBefore = LogSize();
  EXPECT_EQ(LST_EventCreate(&s, c.mode, 0, &e, ItemIds(attendees), Times(times), nullptr,
                            nullptr, &id),
            c.code);
  EXPECT_TRUE(EventIdxIsNull(&id));
  U16 number = 0;
  ASSERT_EQ(IndexGet(s.nxfh, NDX_EVENT_KEY, &number), 0u);
  ASSERT_EQ(VRX_NdxOpen(s.nxfh, number), 0u);
  U32 keys = 1;
  ASSERT_EQ(VRX_NdxGetNumKeys(s.nxfh, &keys), 0u);
  EXPECT_EQ(keys, 0u);
  /* refusals of the request go unlogged; the list, time, attached-file and
  ** session faults are logged */
  static const ERRCODE logged[] = {0x13224u, 0x1322Bu, 0x1322Cu, 0x13271u, 0x13667u};
  bool expectLog = std::find(std::begin(logged), std::end(logged), c.code) != std::end(logged);
  EXPECT_EQ(LogSize() > logBefore, expectLog);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, EventCreateRefusal,
    ::testing::Values(
        RefusalCase{"AttendeeTwice", 0x13224u,
                    [](OVIAPI_Event &, std::vector<U16> &a, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &) { a = {kBob, kMe, kBob}; }, 0},
        RefusalCase{"StartZero", 0x1322Cu,
                    [](OVIAPI_Event &, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &t,
                       BaseAccess &) { t = {At(0, 60)}; }, 0},
        RefusalCase{"EndOverflows", 0x1322Bu,
                    [](OVIAPI_Event &, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &t,
                       BaseAccess &) { t = {At(0xFFFFFFF0u, 60)}; }, 0},
        RefusalCase{"AttachedFile", 0x13271u,
                    [](OVIAPI_Event &e, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &) { strcpy(e.AttachedFile.FileName, "plan.txt"); }, 0},
        RefusalCase{"ModeOne", 0x13204u,
                    [](OVIAPI_Event &, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &) {}, 1},
        RefusalCase{"BadTimeType", 0x1321Du,
                    [](OVIAPI_Event &e, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &) { e.TimeType = 0; }, 0},
        RefusalCase{"Holiday", 0x13209u,
                    [](OVIAPI_Event &e, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &) { e.ClassId = 1; }, 0},
        RefusalCase{"NoInstances", 0x13221u,
                    [](OVIAPI_Event &, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &t,
                       BaseAccess &) { t.clear(); }, 0},
        RefusalCase{"NoAttendees", 0x13220u,
                    [](OVIAPI_Event &, std::vector<U16> &a, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &) { a.clear(); }, 0},
        RefusalCase{"ReservedAttendee", 0x13214u,
                    [](OVIAPI_Event &, std::vector<U16> &a, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &) { a = {kMe, 12}; }, 0},
        RefusalCase{"ResourceCreates", 0x13244u,
                    [](OVIAPI_Event &, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &b) { b.CurrentItemId = kRoom; }, 0},
        RefusalCase{"NoSignedInItem", 0x1321Eu,
                    [](OVIAPI_Event &, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &b) { b.CurrentItemId = 0; b.CurrentNodeId = 0; }, 0},
        RefusalCase{"NotLocal", 0x13667u,
                    [](OVIAPI_Event &, std::vector<U16> &, std::vector<OVIAPI_TimeAndMisc> &,
                       BaseAccess &b) { b.UseLst = 0; }, 0}),
    [](const ::testing::TestParamInfo<RefusalCase> &i) { return std::string(i.param.name); });

TEST_F(EventCreate, UnknownAttendeeIsNoSuchItem)
{
  OVIAPI_Event e = NewEvent();
  OVIAPI_xEvendId id;
  EXPECT_EQ(LST_EventCreate(&s, 0x80000000u, 0, &e, ItemIds({kMe, 999}), Times({At(600000, 60)}),
                            nullptr, nullptr, &id),
            LST_E_ITEMABSENT);
}

TEST_F(EventCreate, TheSignedInUsersItemIsNeededThoughReadOnce)
{
  // the creator among the attendees is not looked up twice, but must exist
  OVIAPI_xItemId me = Item(kMe);
  ASSERT_EQ(LST_ItemRecDel(&s, 0, &me), 0u);
  OVIAPI_Event e = NewEvent();
  OVIAPI_xEvendId id;
  EXPECT_EQ(LST_EventCreate(&s, 0, 0, &e, ItemIds({kMe, kBob}), Times({At(600000, 60)}), nullptr, nullptr, &id),
            LST_E_ITEMABSENT);
  EXPECT_TRUE(EventIdxIsNull(&id));
  U16 number = 0;
  ASSERT_EQ(IndexGet(s.nxfh, NDX_EVENT_KEY, &number), 0u);
  ASSERT_EQ(VRX_NdxOpen(s.nxfh, number), 0u);
  U32 keys = 1;
  ASSERT_EQ(VRX_NdxGetNumKeys(s.nxfh, &keys), 0u);
  EXPECT_EQ(keys, 0u);
}

TEST_F(EventCreate, EvInstAddTakesTheFirstFreeNumber)
{
  OVIAPI_xEvendId id = StoreEvent(1, kMe, {kMe}, {At(600000, 60), At(610000, 60),
                                                   At(620000, 60), At(630000, 60)});
  U16 level = 0;
  ASSERT_EQ(LST_AnInstAllAtndDel(&s, &id, 3, &level), 0u);
  OVIAPI_EventInstance inst;
  memset(&inst, 0, sizeof inst);
  inst.StartTime = 640000;
  inst.Duration = 30;
  inst.hCmtAccess = 77;
  OVIAPI_xInstanceId out;
  ASSERT_EQ(LST_EvInstAdd(&s, 0, id, inst, ItemIds({kMe, kAnn}), &out), 0u);
  EXPECT_EQ(out.InstId, 3);
  OVIAPI_EventInstance stored = Inst(out);
  EXPECT_EQ(stored.StartTime, 640000u);
  EXPECT_EQ(stored.AttendeesCount, 2u);
  EXPECT_EQ(stored.hCmtAccess, 0u);
  EXPECT_EQ(Att(AttId(out, kAnn)).NotifyType, 1u);
  LST_QAPI_EVINST q;
  ASSERT_EQ(LST_QAPI_EvInstGet(&s, 0, &out, &q), 0u);
  EXPECT_EQ(q.OpCode, 64u);
}

TEST_F(EventCreate, EvInstAddRefusesAnotherUsersEvent)
{
  OVIAPI_xEvendId id = Create({kMe, kBob}, {At(600000, 60)});
  SignInAs(kBob);
  OVIAPI_EventInstance inst;
  memset(&inst, 0, sizeof inst);
  inst.StartTime = 640000;
  inst.Duration = 30;
  OVIAPI_xInstanceId out;
  memset(&out, 0, sizeof out);
  EXPECT_EQ(LST_EvInstAdd(&s, 0, id, inst, ItemIds({kBob}), &out), LST_E_READONLY);
  EXPECT_EQ(out.InstId, 0);
}

TEST_F(EventCreate, CopyModes)
{
  OVIAPI_xEvendId id = Create({kMe, kBob}, {At(600000, 60)}, 0, "Agenda");
  OVIAPI_xInstanceId src = InstId(id, 1), out;

  EXPECT_EQ(LST_EvInstCreateCopy(&s, 2, &out, &src, 700000), LST_E_BADARG);
  EXPECT_TRUE(EvInstIdxIsNull(&out));
  EXPECT_EQ(LST_EvInstCreateCopy(&s, 1, &out, &src, 0xFFFFFFF0u), 0x1322Bu);
  EXPECT_EQ(LST_EvInstCreateCopy(&s, 1, &out, &src, 0), 0x1322Cu);

  ASSERT_EQ(LST_EvInstCreateCopy(&s, 0x80000001u, &out, &src, 700000), 0u);
  EXPECT_EQ(EventIdxCmp(&out.xEventId, &id), 0) << "mode 1 copies into the same event";
  EXPECT_EQ(out.InstId, 2);
  EXPECT_EQ(Inst(out).StartTime, 700000u);
  EXPECT_EQ(Inst(out).AttendeesCount, 2u);

  ASSERT_EQ(LST_EvInstCreateCopy(&s, 0, &out, &src, 800000), 0u);
  EXPECT_NE(EventIdxCmp(&out.xEventId, &id), 0);
  EXPECT_EQ(out.InstId, 1);
  OVIAPI_Event copy = Ev(out.xEventId), orig = Ev(id);
  EXPECT_STREQ(copy.EventTitle, "Review");
  EXPECT_NE(copy.hCmtAccess, 0u);
  EXPECT_NE(copy.hCmtAccess, orig.hCmtAccess) << "the comment is copied, not shared";
  EXPECT_EQ(Att(AttId(out, kBob)).StartTime, 800000u);
  EXPECT_EQ(EventOp(out.xEventId), 1u);
}

TEST_F(EventCreate, CopyNeedsAttendanceUnlessPublic)
{
  OVIAPI_xEvendId id = Create({kMe, kBob}, {At(600000, 60)});
  OVIAPI_xInstanceId src = InstId(id, 1), out;
  SignInAs(kAnn);
  EXPECT_EQ(LST_EvInstCreateCopy(&s, 0, &out, &src, 700000), LST_E_READONLY);
  OVIAPI_Event e = Ev(id);
  e.Security = 3;
  ASSERT_EQ(LST_EventAddOrUpdate(&s, 1, &e), 0u);
  EXPECT_EQ(LST_EvInstCreateCopy(&s, 0, &out, &src, 700000), 0u);
  EXPECT_EQ(ItemIdxCmp(&(const OVIAPI_xItemId &)Ev(out.xEventId).xOwner,
                       &(const OVIAPI_xItemId &)Item(kAnn)), 0);
}

/* Where each record of a creation goes in the data file: its cell's
** offset, through the record's index. */
U32 CellAt(BaseAccess &s, U16 code, const void *id)
{
  CellHeader ref;
  U32 found = 0;
  EXPECT_EQ(LocateRecById(s.nxfh, code, id, &ref, &found), 0u);
  EXPECT_EQ(found, 1u);
  return CellDiskAdd(&ref);
}

TEST_F(EventCreate, TheRecordsGoIntoTheFileInTheOrderOfTheirWriting)
{
  /* the event, then the instances from the last time given to the first,
  ** each followed by its attendances from the last attendee given to the
  ** first, then the queue's entry */
  OVIAPI_xEvendId id = Create({kMe, kBob, kAnn}, {At(600000, 60), At(500000, 30), At(700000, 45)});
  ASSERT_FALSE(EventIdxIsNull(&id));
  std::vector<U32> order = {CellAt(s, NDX_EVENT_KEY, &id)};
  for (U16 n = 3; n >= 1; n--) {
    OVIAPI_xInstanceId inst = InstId(id, n);
    order.push_back(CellAt(s, NDX_INSTANCE_KEY, &inst));
    for (U16 who : {kAnn, kBob, kMe}) {
      OVIAPI_xEvInstAttId att = AttId(inst, who);
      order.push_back(CellAt(s, NDX_ATTENDEE_KEY, &att));
    }
  }
  order.push_back(CellAt(s, NDX_QAPI_EVENT_KEY, &id));
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
}

/* A test's source that hands out these numbers, each as four draws of its
** bytes, and then zeros (the null number, which is drawn again). */
std::vector<U32> g_numbers;
size_t g_draw = 0;
int Scripted()
{
  const size_t n = g_draw / 4, byte = 3 - g_draw % 4;
  g_draw++;
  return n < g_numbers.size() ? (int)((g_numbers[n] >> (8 * byte)) & 0xFFu) : 0;
}
struct ScriptedNumbers {
  explicit ScriptedNumbers(std::vector<U32> numbers)
  {
    g_numbers = std::move(numbers);
    g_draw = 0;
    ls_RandomSourceSet(Scripted);
  }
  ~ScriptedNumbers() { ls_RandomSourceSet(nullptr); }
};

TEST_F(EventCreate, ANumberIsFreeAgainOnceItsEventIsDeleted)
{
  /* a number taken is passed over, the same number free again once its
  ** event is gone, whatever its neighbours */
  const U32 first = 3201959826u, second = 448224368u;
  auto drawn = [&]() {
    ScriptedNumbers numbers({first, second});
    U32 n = 0;
    EXPECT_EQ(EventIdxGetNext(&s, &n, kNode), 0u);
    return n;
  };
  StoreEvent(first + 1, kMe, {kMe}, {At(500000, 30)});
  EXPECT_EQ(drawn(), first) << "a neighbour in the index does not take the number";
  OVIAPI_xEvendId made;
  {
    ScriptedNumbers numbers({first});
    made = Create({kMe, kBob}, {At(600000, 60)});
  }
  ASSERT_EQ(made.EventId, first);
  EXPECT_EQ(drawn(), second) << "the number just stored is taken";
  ASSERT_EQ(LST_EventDeleteById(&s, 0, &made, nullptr, nullptr), 0u);
  LST_QAPI_EVENT queued;
  EXPECT_EQ(LST_QAPI_EventGet(&s, 0, &made, &queued), LST_E_EVENTABSENT) << "made and gone off line";
  EXPECT_EQ(drawn(), first) << "the deleted event's number is free";
  OVIAPI_xEvendId again;
  {
    ScriptedNumbers numbers({first});
    again = Create({kMe, kAnn}, {At(700000, 60)});
  }
  EXPECT_EQ(again.EventId, first);
  EXPECT_EQ(Inst(InstId(again, 1)).StartTime, 700000u);
  ASSERT_EQ(LST_QAPI_EventGet(&s, 0, &again, &queued), 0u);
  EXPECT_EQ(queued.OpCode, (U32)LST_QOP_EVENT_ADD);
  EXPECT_EQ(drawn(), second);
}

/* The journal's bytes as its layout gives them: 24-byte records, integers
** most significant byte first. */
void WriteJournal(const std::string &path, const std::vector<std::vector<unsigned char>> &records)
{
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  for (const auto &r : records) {
    ASSERT_EQ(r.size(), 24u);
    fwrite(r.data(), r.size(), 1, f);
  }
  fclose(f);
}

TEST_F(EventCreate, ANumberInTheUploadsAddJournalIsNeverDrawn)
{
  /* an upload that stopped wrote down an event it created on the host
  ** under its off-line number, which has left the store since, and marked
  ** another in flight */
  const U32 pending = 0xBEDA0792u, marked = 0x0A1B2C3Du, other = 448224368u;
  static_assert(kNode < 256, "the node's bytes below");
  const unsigned char n = (unsigned char)kNode;
  WriteJournal(dataPath + ".upload",
               {{0, 0, 0, 2, 0xBE, 0xDA, 0x07, 0x92, 0, n, 0, 0, 0, 0, 0, 77, 0, n, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 1, 0x0A, 0x1B, 0x2C, 0x3D, 0, n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x86, 0xA0}});
  ScriptedNumbers numbers({pending, marked, other});
  OVIAPI_xEvendId made = Create({kMe}, {At(600000, 60)});
  EXPECT_EQ(made.EventId, other);
  // the same number on another node is not the journal's
  ScriptedNumbers again({pending});
  U32 drawn = 0;
  ASSERT_EQ(EventIdxGetNext(&s, &drawn, kNode + 1), 0u);
  EXPECT_EQ(drawn, pending);
  // a task's of the same number is not an event's
  WriteJournal(dataPath + ".upload",
               {{0, 0, 0, 4, 0xBE, 0xDA, 0x07, 0x92, 0, n, 0, 0, 0, 0, 0, 77, 0, n, 0, 0, 0, 0, 0, 0}});
  ScriptedNumbers third({pending});
  ASSERT_EQ(EventIdxGetNext(&s, &drawn, kNode), 0u);
  EXPECT_EQ(drawn, pending);
}

/* A bulk load reads the journal once: what it held when the bulk began
** holds for every draw of the bulk; one written before the next bulk is
** read again then. */
TEST_F(EventCreate, InABulkTheJournalHoldsItsNumbersAtEveryDraw)
{
  const U32 pending = 0xBEDA0792u, marked = 0x0A1B2C3Du, other = 448224368u;
  const unsigned char n = (unsigned char)kNode;
  WriteJournal(dataPath + ".upload",
               {{0, 0, 0, 2, 0xBE, 0xDA, 0x07, 0x92, 0, n, 0, 0, 0, 0, 0, 77, 0, n, 0, 0, 0, 0, 0, 0}});
  ASSERT_EQ(LsBulkBegin(&s), 0u);
  for (U32 i = 0; i < 3; i++) {
    ScriptedNumbers numbers({pending, other + i});
    U32 drawn = 0;
    ASSERT_EQ(EventIdxGetNext(&s, &drawn, kNode), 0u);
    EXPECT_EQ(drawn, other + i) << "draw " << i;
  }
  ASSERT_EQ(LsBulkEnd(&s), 0u);
  WriteJournal(dataPath + ".upload",
               {{0, 0, 0, 1, 0x0A, 0x1B, 0x2C, 0x3D, 0, n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x86, 0xA0}});
  ASSERT_EQ(LsBulkBegin(&s), 0u);
  {
    ScriptedNumbers numbers({marked, pending});
    U32 drawn = 0;
    ASSERT_EQ(EventIdxGetNext(&s, &drawn, kNode), 0u);
    EXPECT_EQ(drawn, pending) << "the new journal's mark holds, the old creation no longer";
  }
  ASSERT_EQ(LsBulkEnd(&s), 0u);
}

/* A journal found missing is not looked for again while the session holds
** its store: one the upload makes afterwards, or one found when the store
** is opened again, holds its numbers as one there from the start. */
TEST_F(EventCreate, AJournalMadeAfterOneWasFoundMissingHoldsItsNumbers)
{
  const U32 pending = 0xBEDA0792u, other = 448224368u;
  const unsigned char n = (unsigned char)kNode;
  const std::vector<unsigned char> made = {0, 0, 0, 2, 0xBE, 0xDA, 0x07, 0x92, 0, n, 0, 0,
                                           0, 0, 0, 77,   0,    n,    0,    0, 0, 0, 0, 0};
  auto drawn = [&](U32 first, U32 second) {
    ScriptedNumbers numbers({first, second});
    U32 got = 0;
    EXPECT_EQ(EventIdxGetNext(&s, &got, kNode), 0u);
    return got;
  };
  for (U32 i = 0; i < 3; i++) EXPECT_EQ(drawn(pending, other), pending) << "no journal, draw " << i;
  // the upload of this process writes one down
  WriteJournal(dataPath + ".upload", {made});
  LST_AddJournalChanged();
  EXPECT_EQ(drawn(pending, other), other) << "the upload's new journal";
  // removed by the upload, then missing again
  ASSERT_EQ(unlink((dataPath + ".upload").c_str()), 0);
  LST_AddJournalChanged();
  EXPECT_EQ(drawn(pending, other), pending);
  EXPECT_EQ(drawn(pending, other), pending);
  // made while the store was closed: the store opened again reads it
  CloseLocalSession(s);
  WriteJournal(dataPath + ".upload", {made});
  ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, dataPath, indexPath));
  s.CurrentItemId = kMe;
  s.CurrentNodeId = kNode;
  EXPECT_EQ(drawn(pending, other), other) << "the journal found at the next opening";
  OVIAPI_xEvendId id;
  {
    ScriptedNumbers numbers({pending, other + 1});
    id = Create({kMe}, {At(600000, 60)});
  }
  EXPECT_EQ(id.EventId, other + 1) << "a creation in the session that holds the store";
}

TEST_F(EventCreate, ATaskNumberInTheUploadsAddJournalIsNeverDrawn)
{
  /* a task created on the host, and one marked in flight, by an upload
  ** that stopped */
  const U32 pending = 0xBEDA0792u, marked = 0x0A1B2C3Du, other = 448224368u;
  const unsigned char n = (unsigned char)kNode;
  WriteJournal(dataPath + ".upload",
               {{0, 0, 0, 4, 0xBE, 0xDA, 0x07, 0x92, 0, n, 0, 0, 0, 0, 0, 77, 0, n, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 3, 0x0A, 0x1B, 0x2C, 0x3D, 0, n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x86, 0xA0}});
  ScriptedNumbers numbers({pending, marked, other});
  OVIAPI_Task t;
  memset(&t, 0, sizeof t);
  ASSERT_EQ(TaskIdGetNext(&s, &t, kNode), 0u);
  EXPECT_EQ(t.xTaskId.TaskId, other);
  // an event's of the same number is not a task's
  WriteJournal(dataPath + ".upload",
               {{0, 0, 0, 2, 0xBE, 0xDA, 0x07, 0x92, 0, n, 0, 0, 0, 0, 0, 77, 0, n, 0, 0, 0, 0, 0, 0}});
  ScriptedNumbers again({pending});
  ASSERT_EQ(TaskIdGetNext(&s, &t, kNode), 0u);
  EXPECT_EQ(t.xTaskId.TaskId, pending);
}

TEST(EventNumbers, TwoProcessesNeverDrawTheSameSequence)
{
  /* a process forked after draws of its own (as the server and the client
  ** each start from scratch): the two sequences differ */
  for (int i = 0; i < 3; i++) ls_RandomNumber();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  U32 mine[4];
  if (child == 0) {
    for (U32 &v : mine) v = ls_RandomNumber();
    const ssize_t w = write(fds[1], mine, sizeof mine);
    _exit(w == (ssize_t)sizeof mine ? 0 : 1);
  }
  for (U32 &v : mine) v = ls_RandomNumber();
  U32 theirs[4] = {};
  EXPECT_EQ(read(fds[0], theirs, sizeof theirs), (ssize_t)sizeof theirs);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  close(fds[1]);
  EXPECT_NE(memcmp(mine, theirs, sizeof mine), 0) << "the same numbers in two processes: " << mine[0];
}

TEST(EventNumbers, ANumberInUseIsNeverDrawn)
{
  /* the random source only promises distinct numbers: many draws, no repeats */
  std::vector<U32> seen;
  for (int i = 0; i < 200; i++) seen.push_back(ls_RandomNumber());
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

}  // namespace
