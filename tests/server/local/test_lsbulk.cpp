/* Bulk loading of the local store: the files it leaves are byte for byte
** those of the per-call path, reads inside a bulk see every record, and a
** process killed in the middle of a bulk load into copies leaves the real
** store as it was. */
#include "local_test_support.h"
#include "local_session.h"

#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "lsbulk.h"
#include "lsjournal.h"
#include "lspage.h"
#include "lstcreate.h"
#include "lstevcreate.h"
#include "lsthelp.h"
#include "lstkeys.h"
#include "lststore.h"
#include "oviapi2.h"
#include "oviapi28.h"
#include "ovicmp.h"
#include "vrxndx.h"

namespace {

const U16 kNode = 7;
const U16 kFirst = 300;
const int kPeople = 6;
const U32 kYear = 12053u * 1440u;

OVIAPI_xItemId Person(int p)
{
  OVIAPI_xItemId i;
  ItemIdxSet(&i, kNode, (U16)(kFirst + p));
  return i;
}

OVIAPI_Event Event(int n)
{
  OVIAPI_Event e;
  memset(&e, 0, sizeof e);
  EventIdxSet(&e.xEventId, kNode, 1000u + (U32)n * 7919u);
  e.xOwner = e.xCreator = Person(n % kPeople);
  e.TimeType = 1;
  snprintf(e.EventTitle, sizeof e.EventTitle, "Meeting %d", n);
  return e;
}

OVIAPI_EventInstance Instance(int n, U32 shift = 0)
{
  OVIAPI_EventInstance in;
  memset(&in, 0, sizeof in);
  EvInstIdxSet(&in.xEvInstId, kNode, 1000u + (U32)n * 7919u, 1);
  in.StartTime = kYear + (U32)((n * 37) % 366) * 1440u + 600u + shift;
  in.Duration = n % 9 == 0 ? 1500u : 60u;
  in.AttendeesCount = 2;
  snprintf(in.Title, sizeof in.Title, "Meeting %d", n);
  return in;
}

OVIAPI_EventAttendance Attendance(int n, int who, U32 shift = 0)
{
  OVIAPI_EventInstance in = Instance(n, shift);
  OVIAPI_EventAttendance a;
  memset(&a, 0, sizeof a);
  EvInstAttIdxSet(&a.xEvInstAttId, kNode, 1000u + (U32)n * 7919u, 1, Person(who));
  a.StartTime = in.StartTime;
  a.Duration = in.Duration;
  a.Attending = 1;
  a.Confirmed = who == n % kPeople;
  return a;
}

/* The people of the events, as persons of the store. */
void AddPeople(BaseAccess &s)
{
  for (int p = 0; p < kPeople; p++) {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = Person(p);
    it.Type = 2;
    snprintf(it.X400_Name.SurName, sizeof it.X400_Name.SurName, "Person%d", p);
    ASSERT_EQ(LST_ItemAddOrUpdate(&s, LST_MODE_ADD, &it), 0u);
  }
}

/* Stores events first..last, then rewrites some (their times move) and
** deletes others, so that cells are rewritten and freed cells reused. */
void Load(BaseAccess &s, int first, int last)
{
  if (first == 0) {
    AddPeople(s);
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (int n = first; n < last; n++) {
    OVIAPI_Event e = Event(n);
    OVIAPI_EventInstance in = Instance(n);
    OVIAPI_EventAttendance a = Attendance(n, n % kPeople), b = Attendance(n, (n + 1) % kPeople);
    ASSERT_EQ(LST_EventAddOrUpdate(&s, LST_MODE_ADD, &e), 0u);
    ASSERT_EQ(LST_InstanceAddOrUpdate(&s, LST_MODE_ADD, &in), 0u);
    ASSERT_EQ(LST_AttendAddOrUpdate(&s, LST_MODE_ADD, &a), 0u);
    ASSERT_EQ(LST_AttendAddOrUpdate(&s, LST_MODE_ADD, &b), 0u);
  }
  for (int n = first; n < last; n += 7) {
    OVIAPI_EventAttendance a = Attendance(n, n % kPeople, 1440);
    ASSERT_EQ(LST_AttendAddOrUpdate(&s, LST_MODE_REPLACE, &a), 0u);
  }
  for (int n = first + 3; n < last; n += 11) {
    OVIAPI_EventAttendance b = Attendance(n, (n + 1) % kPeople);
    ASSERT_EQ(LST_EvInstAttRecDel(&s, 0, &b.xEvInstAttId), 0u);
  }
  for (int m = first; m < first + (last - first) / 10; m++) {
    /* fills freed cells */
    OVIAPI_EventAttendance b = Attendance(m, (m + 2) % kPeople);
    ASSERT_EQ(LST_AttendAddOrUpdate(&s, LST_MODE_ADD, &b), 0u) << m;
  }
}

/* Cache sizes for one store: the page cache in kilobytes, the least
** number of cached index nodes (0: as the caller asks, and no larger node
** cache for a bulk). */
struct Caches {
  U32 pageKb, nodeMin, bulkNodes;
  Caches(U32 kb, U32 nodes)
      : pageKb(LsPageCacheSizeGet()), nodeMin(VRX_NdxNodeCacheMinGet()), bulkNodes(VRX_NdxBulkNodesGet())
  {
    LsPageCacheSizeSet(kb);
    VRX_NdxNodeCacheMinSet(nodes);
    VRX_NdxBulkNodesSet(nodes ? NDX_BULK_NODES : 0);
  }
  ~Caches()
  {
    LsPageCacheSizeSet(pageKb);
    VRX_NdxNodeCacheMinSet(nodeMin);
    VRX_NdxBulkNodesSet(bulkNodes);
  }
};

struct Store {
  std::string data, index;
  BaseAccess s;
  Store(const TempDir &dir, const char *name) : data(dir.file(name)), index(dir.file((std::string(name) + "Index").c_str()))
  {
    memset(&s, 0, sizeof s);
  }
  void Create()
  {
    ASSERT_EQ(LST_Create(data.c_str(), index.c_str()), 0u);
    ASSERT_NO_FATAL_FAILURE(OpenLocalSession(s, data, index));
    s.CurrentItemId = kFirst;
    s.CurrentNodeId = kNode;
  }
  void Close() { CloseLocalSession(s); }
};

struct BulkCase {
  const char *name;
  U32 pageKb;       /* page cache of the bulk store */
  U32 nodeMin;      /* least nodes cached; 0 the 150 the session asks */
  bool endBeforeClose;
  bool journalOff;  /* the journal switched off before the bulk */
};

/* Cases are printed by their names, never as raw bytes with their padding. */
void PrintTo(const BulkCase &c, std::ostream *os) { *os << c.name; }

const BulkCase kCases[] = {
  {"default_caches", LS_PAGE_CACHE_DEFAULT, NDX_NODE_CACHE_DEFAULT, true, false},
  {"small_caches_flushed_often", 64, 0, true, false},
  {"one_page_cache", 4, 0, true, false},
  {"closed_inside_the_bulk", 64, 0, false, false},
  {"journal_switched_off", 64, 0, true, true},
};

class BulkFiles : public ::testing::TestWithParam<BulkCase> {};

TEST_P(BulkFiles, SameBytesAsThePerCallPath)
{
  const BulkCase &c = GetParam();
  const int kEvents = 400;
  TempDir dir;
  Store perCall(dir, "PerCall"), bulk(dir, "Bulk");
  ASSERT_NO_FATAL_FAILURE(perCall.Create());
  ASSERT_NO_FATAL_FAILURE(Load(perCall.s, 0, kEvents));
  perCall.Close();
  Caches sizes(c.pageKb, c.nodeMin);
  ASSERT_NO_FATAL_FAILURE(bulk.Create());
  if (c.journalOff) {
    ASSERT_EQ(LsJournalEnable(&bulk.s, 0), 0u);
  }
  LsJournalStats before;
  LsJournalStatsGet(&before);
  ASSERT_EQ(LsBulkBegin(&bulk.s), 0u);
  EXPECT_EQ(LsBulkActive(&bulk.s), 1);
  ASSERT_NO_FATAL_FAILURE(Load(bulk.s, 0, kEvents));
  LsJournalStats after;
  LsJournalStatsGet(&after);
  EXPECT_EQ(after.commits, before.commits) << "no call of the bulk wrote a journal";
  EXPECT_EQ(after.records, before.records);
  if (c.endBeforeClose) {
    ASSERT_EQ(LsBulkEnd(&bulk.s), 0u);
    EXPECT_EQ(LsBulkActive(&bulk.s), 0);
  }
  bulk.Close();
  EXPECT_TRUE(ReadAll(bulk.data) == ReadAll(perCall.data)) << "data file";
  EXPECT_TRUE(ReadAll(bulk.index) == ReadAll(perCall.index)) << "index file";
  EXPECT_EQ(FileSize(bulk.index), FileSize(perCall.index));
}

INSTANTIATE_TEST_SUITE_P(Cases, BulkFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BulkCase> &i) { return std::string(i.param.name); });

/* A store filled from nothing, each record once: added without the look-up
** of its identifier, it holds the bytes of the ordinary add, per call and
** in bulk mode, and every record is found by it. */
TEST(Bulk, RecordsAddedAsNewLeaveTheBytesOfTheOrdinaryAdd)
{
  const int kEvents = 300;
  for (bool inBulk : {false, true}) {
    SCOPED_TRACE(inBulk ? "in bulk mode" : "per call");
    TempDir dir;
    Store probed(dir, "Probed"), fresh(dir, "Fresh");
    for (Store *st : {&probed, &fresh}) {
      ASSERT_NO_FATAL_FAILURE(st->Create());
      if (inBulk) {
        ASSERT_EQ(LsBulkBegin(&st->s), 0u);
      }
      const bool asNew = st == &fresh;
      for (int n = 0; n < kEvents; n++) {
        OVIAPI_Event e = Event(n);
        OVIAPI_EventInstance in = Instance(n);
        OVIAPI_EventAttendance a = Attendance(n, n % kPeople), b = Attendance(n, (n + 1) % kPeople);
        ASSERT_EQ(asNew ? LST_EventAddNew(&st->s, &e) : LST_EventAddOrUpdate(&st->s, LST_MODE_ADD, &e), 0u);
        ASSERT_EQ(asNew ? LST_InstanceAddNew(&st->s, &in) : LST_InstanceAddOrUpdate(&st->s, LST_MODE_ADD, &in), 0u);
        for (OVIAPI_EventAttendance *att : {&a, &b})
          ASSERT_EQ(asNew ? LST_AttendAddNew(&st->s, att) : LST_AttendAddOrUpdate(&st->s, LST_MODE_ADD, att), 0u);
      }
      if (inBulk) {
        ASSERT_EQ(LsBulkEnd(&st->s), 0u);
      }
    }
    for (int n = 0; n < kEvents; n += 37) {
      OVIAPI_Event e = Event(n), got;
      ASSERT_EQ(LST_EventRecGetById(&fresh.s, &e.xEventId, &got), 0u) << n;
      EXPECT_STREQ(got.EventTitle, e.EventTitle);
      // a later ordinary write finds it and changes nothing
      EXPECT_EQ(LST_EventAddOrUpdate(&fresh.s, LST_MODE_ADD, &e), LST_E_EVENTABSENT);
    }
    probed.Close();
    fresh.Close();
    EXPECT_TRUE(ReadAll(fresh.data) == ReadAll(probed.data)) << "data file";
    EXPECT_TRUE(ReadAll(fresh.index) == ReadAll(probed.index)) << "index file";
  }
}

/* Events created off line as an import makes them (each by its owner,
** queued for upload), some deleted off line, then more created into the
** freed cells; the event numbers drawn from one seeded source. */
U32 g_draws = 99;
int SeededDraw()
{
  g_draws = g_draws * 1103515245u + 12345u;
  return (int)(g_draws >> 16 & 0x7FFFu);
}
struct SeededSource {
  SeededSource()
  {
    g_draws = 99;
    ls_RandomSourceSet(SeededDraw);
  }
  ~SeededSource() { ls_RandomSourceSet(nullptr); }
};

void CreateOffLine(BaseAccess &s, int count)
{
  AddPeople(s);
  if (::testing::Test::HasFatalFailure()) return;
  SeededSource source;
  std::vector<OVIAPI_xEvendId> made;
  auto create = [&](int n) {
    HLIST who = nullptr, times = nullptr;
    ASSERT_EQ(MV_ListCreate(&who, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr), 0u);
    ASSERT_EQ(TimeAndMiscListCreate(&times), 0u);
    OVIAPI_xItemId owner = Person(n % kPeople), other = Person((n + 1) % kPeople);
    MV_ListAddTo(who, &other, nullptr);
    MV_ListAddTo(who, &owner, nullptr);
    for (int t = 0; t <= n % 2; t++) {
      OVIAPI_TimeAndMisc tm = {Instance(n).StartTime + (U32)t * 1440u, Instance(n).Duration, 0};
      MV_ListAddTo(times, &tm, nullptr);
    }
    s.CurrentItemId = owner.ItemId;
    OVIAPI_Event e = Event(n);
    OVIAPI_xEvendId id;
    ERRCODE rc = LST_EventCreate(&s, 0, 0, &e, who, times, nullptr, nullptr, &id);
    MV_ListDestroy(&who);
    MV_ListDestroy(&times);
    ASSERT_EQ(rc, 0u) << n;
    made.push_back(id);
  };
  for (int n = 0; n < count; n++) ASSERT_NO_FATAL_FAILURE(create(n));
  for (size_t i = 0; i < made.size(); i += 9) {
    s.CurrentItemId = Person((int)i % kPeople).ItemId;
    ASSERT_EQ(LST_EventDeleteById(&s, 0, &made[i], nullptr, nullptr), 0u) << i;
  }
  for (int n = count; n < count + count / 10; n++) ASSERT_NO_FATAL_FAILURE(create(n));
  s.CurrentItemId = kFirst;
}

TEST(Bulk, OffLineCreationsLeaveTheBytesOfThePerCallPath)
{
  /* the road of an import: many creations in one bulk, caches small enough
  ** to be flushed again and again, and large ones */
  for (U32 kb : {64u, LS_PAGE_CACHE_DEFAULT}) {
    SCOPED_TRACE(kb);
    const int kEvents = 600;
    TempDir dir;
    Store perCall(dir, "PerCall"), bulk(dir, "Bulk");
    ASSERT_NO_FATAL_FAILURE(perCall.Create());
    ASSERT_NO_FATAL_FAILURE(CreateOffLine(perCall.s, kEvents));
    perCall.Close();
    Caches sizes(kb, kb == 64u ? 0u : NDX_NODE_CACHE_DEFAULT);
    ASSERT_NO_FATAL_FAILURE(bulk.Create());
    ASSERT_EQ(LsBulkBegin(&bulk.s), 0u);
    ASSERT_NO_FATAL_FAILURE(CreateOffLine(bulk.s, kEvents));
    ASSERT_EQ(LsBulkEnd(&bulk.s), 0u);
    bulk.Close();
    EXPECT_TRUE(ReadAll(bulk.data) == ReadAll(perCall.data)) << "data file";
    EXPECT_TRUE(ReadAll(bulk.index) == ReadAll(perCall.index)) << "index file";
    /* and what was written reads back: every index sound, the queue whole */
    ASSERT_NO_FATAL_FAILURE(OpenLocalSession(bulk.s, bulk.data, bulk.index));
    U16 number = 0;
    U32 entries = 0;
    ASSERT_EQ(IndexGet(bulk.s.nxfh, NDX_QAPI_EVENT_KEY, &number), 0u);
    ASSERT_EQ(VRX_NdxCheck(bulk.s.nxfh, number, nullptr, nullptr, &entries), 0u);
    EXPECT_EQ(entries, (U32)(kEvents + kEvents / 10 - (kEvents + 8) / 9)) << "one queued entry per event kept";
    ASSERT_EQ(IndexGet(bulk.s.nxfh, NDX_ATTENDEEBYDAY_KEY, &number), 0u);
    ASSERT_EQ(VRX_NdxCheck(bulk.s.nxfh, number, nullptr, nullptr, &entries), 0u);
    bulk.Close();
  }
}

/* One off-line creation by owner with the other person as attendee. */
ERRCODE CreateBy(BaseAccess &s, int owner, int other)
{
  HLIST who = nullptr, times = nullptr;
  if (MV_ListCreate(&who, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr) || TimeAndMiscListCreate(&times))
    return LST_E_NOMEM;
  OVIAPI_xItemId a = Person(owner), b = Person(other);
  MV_ListAddTo(who, &b, nullptr);
  MV_ListAddTo(who, &a, nullptr);
  OVIAPI_TimeAndMisc tm = {Instance(owner).StartTime, 60, 0};
  MV_ListAddTo(times, &tm, nullptr);
  s.CurrentItemId = a.ItemId;
  OVIAPI_Event e = Event(owner);
  OVIAPI_xEvendId id;
  ERRCODE rc = LST_EventCreate(&s, 0, 0, &e, who, times, nullptr, nullptr, &id);
  MV_ListDestroy(&who);
  MV_ListDestroy(&times);
  s.CurrentItemId = kFirst;
  return rc;
}

TEST(Bulk, CreationsSeeEveryItemWrittenBetweenThemInOneBulk)
{
  /* the items a bulk's creations read are kept between them: a write of an
  ** item in the middle must reach the next creation and every read */
  TempDir dir;
  Store st(dir, "Data");
  ASSERT_NO_FATAL_FAILURE(st.Create());
  ASSERT_NO_FATAL_FAILURE(AddPeople(st.s));
  ASSERT_EQ(LsBulkBegin(&st.s), 0u);
  ASSERT_EQ(CreateBy(st.s, 0, 1), 0u);
  ASSERT_EQ(CreateBy(st.s, 1, 0), 0u);

  OVIAPI_xItemId one = Person(1);
  OVIAPI_Item item;
  ASSERT_EQ(LST_ItemGetById(&st.s, &one, &item), 0u);
  item.Type = OVIAPI_ITEMTYPE_RESOURCE;
  strcpy(item.X400_Name.SurName, "Room");
  ASSERT_EQ(LST_ItemAddOrUpdate(&st.s, LST_MODE_REPLACE, &item), 0u);
  EXPECT_EQ(CreateBy(st.s, 1, 0), (ERRCODE)LSE_RESOURCE) << "the owner became a resource";
  OVIAPI_Item got;
  ASSERT_EQ(LST_ItemGetById(&st.s, &one, &got), 0u);
  EXPECT_STREQ(got.X400_Name.SurName, "Room");

  ASSERT_EQ(LST_ItemRecDel(&st.s, 0, &one), 0u);
  EXPECT_EQ(LST_ItemGetById(&st.s, &one, &got), (ERRCODE)LST_E_ITEMABSENT);
  EXPECT_NE(CreateBy(st.s, 0, 1), 0u) << "the attendee is gone";

  item.Type = 2;
  strcpy(item.X400_Name.SurName, "Back");
  ASSERT_EQ(LST_ItemAddOrUpdate(&st.s, LST_MODE_ADD, &item), 0u);
  EXPECT_EQ(CreateBy(st.s, 1, 0), 0u);
  EXPECT_EQ(CreateBy(st.s, 0, 1), 0u);
  ASSERT_EQ(LST_ItemGetById(&st.s, &one, &got), 0u);
  EXPECT_STREQ(got.X400_Name.SurName, "Back");
  ASSERT_EQ(LsBulkEnd(&st.s), 0u);

  /* and after the bulk, a write seen at once as before */
  strcpy(item.X400_Name.SurName, "After");
  ASSERT_EQ(LST_ItemAddOrUpdate(&st.s, LST_MODE_REPLACE, &item), 0u);
  ASSERT_EQ(LST_ItemGetById(&st.s, &one, &got), 0u);
  EXPECT_STREQ(got.X400_Name.SurName, "After");
  st.Close();
}

TEST(Bulk, ReadsInsideTheBulkSeeEveryRecord)
{
  /* with caches that hold everything, and with ones flushed again and again */
  for (U32 kb : {LS_PAGE_CACHE_DEFAULT, 8u}) {
    SCOPED_TRACE(kb);
    TempDir dir;
    Store st(dir, "Data");
    Caches sizes(kb, kb == 8u ? 0u : NDX_NODE_CACHE_DEFAULT);
    ASSERT_NO_FATAL_FAILURE(st.Create());
    const long empty = FileSize(st.data);
    ASSERT_EQ(LsBulkBegin(&st.s), 0u);
    ASSERT_NO_FATAL_FAILURE(Load(st.s, 0, 150));
    for (int n = 0; n < 150; n++) {
      OVIAPI_Event want = Event(n), got;
      ASSERT_EQ(LST_EventRecGetById(&st.s, &want.xEventId, &got), 0u) << n;
      EXPECT_STREQ(got.EventTitle, want.EventTitle);
      OVIAPI_EventInstance in;
      OVIAPI_xInstanceId id = Instance(n).xEvInstId;
      ASSERT_EQ(LST_EventInstanceRecGetById(&st.s, &id, &in), 0u) << n;
      EXPECT_EQ(in.StartTime, Instance(n).StartTime);
    }
    /* with caches large enough the file on disk waits for the end */
    if (kb == LS_PAGE_CACHE_DEFAULT) {
      EXPECT_EQ(FileSize(st.data), empty);
    }
    ASSERT_EQ(LsBulkEnd(&st.s), 0u);
    EXPECT_GT(FileSize(st.data), 150L * (long)sizeof(OVIAPI_Event));
    st.Close();
    ASSERT_NO_FATAL_FAILURE(OpenLocalSession(st.s, st.data, st.index));
    OVIAPI_Event got, want = Event(149);
    EXPECT_EQ(LST_EventRecGetById(&st.s, &want.xEventId, &got), 0u);
    st.Close();
  }
}

TEST(Bulk, RefusedWithoutALocalStoreAndInsideACall)
{
  BaseAccess none;
  memset(&none, 0, sizeof none);
  EXPECT_EQ(LsBulkBegin(&none), LST_E_NOTLOCAL);
  EXPECT_EQ(LsBulkEnd(&none), LST_E_NOTLOCAL);
  EXPECT_EQ(LsBulkBegin(nullptr), LST_E_NOTLOCAL);
  TempDir dir;
  Store st(dir, "Data");
  ASSERT_NO_FATAL_FAILURE(st.Create());
  ERRCODE inside = ls_Call(&st.s, [&]() -> ERRCODE { return LsBulkBegin(&st.s); });
  EXPECT_EQ(inside, LST_E_BADARG);
  EXPECT_EQ(LsBulkActive(&st.s), 0);
  EXPECT_EQ(LsBulkEnd(&st.s), 0u) << "ending no bulk does nothing";
  ASSERT_EQ(LsBulkBegin(&st.s), 0u);
  inside = ls_Call(&st.s, [&]() -> ERRCODE { return LsBulkEnd(&st.s); });
  EXPECT_EQ(inside, LST_E_BADARG);
  EXPECT_EQ(LsBulkActive(&st.s), 1);
  EXPECT_EQ(LsBulkEnd(&st.s), 0u);
  EXPECT_EQ(LsBulkActive(&st.s), 0);
  /* the journal works again after the bulk */
  LsJournalStats before, after;
  LsJournalStatsGet(&before);
  ASSERT_NO_FATAL_FAILURE(Load(st.s, 0, 2));
  LsJournalStatsGet(&after);
  EXPECT_GT(after.commits, before.commits);
  st.Close();
}

TEST(Bulk, OtherSessionsKeepWritingEachRecordAtOnce)
{
  TempDir dir;
  Store a(dir, "A"), b(dir, "B");
  ASSERT_NO_FATAL_FAILURE(a.Create());
  ASSERT_NO_FATAL_FAILURE(b.Create());
  ASSERT_EQ(LsBulkBegin(&a.s), 0u);
  long before = FileSize(b.data);
  ASSERT_NO_FATAL_FAILURE(Load(b.s, 0, 5));
  EXPECT_GT(FileSize(b.data), before);
  EXPECT_EQ(LsBulkActive(&b.s), 0);
  ASSERT_EQ(LsBulkEnd(&a.s), 0u);
  a.Close();
  b.Close();
}

/* The real store, its copies filled in bulk by a child process that is
** killed in the middle: the real files keep their bytes and open whole. */
TEST(Bulk, KilledInTheMiddleLeavesTheRealStoreUntouched)
{
  TempDir dir;
  Store real(dir, "Real");
  ASSERT_NO_FATAL_FAILURE(real.Create());
  ASSERT_NO_FATAL_FAILURE(Load(real.s, 0, 40));
  real.Close();
  const std::vector<U8> data = ReadAll(real.data), index = ReadAll(real.index);
  const std::string copyData = dir.file("OfflineData.tmp"), copyIndex = dir.file("OfflineIndex.tmp");
  WriteAll(copyData, data);
  WriteAll(copyIndex, index);

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    /* small caches: the copies are written to again and again before the kill */
    LsPageCacheSizeSet(64);
    VRX_NdxNodeCacheMinSet(0);
    VRX_NdxBulkNodesSet(0);
    BaseAccess s;
    memset(&s, 0, sizeof s);
    s.baPtr = &s;
    strcpy(s.Service, BASEACCESS_LOCAL_SERVICE);
    if (LsFileOpen(copyData.c_str(), &s.lsfh, KeyCmpProc) || VRX_NdxFileOpen(&s.nxfh, 0, copyIndex.c_str(), 20, 150) ||
        LsFreeCellHandlingInit(s.lsfh, s.nxfh) || SetListCreate(&s.SetList))
      _exit(2);
    s.UseLst = 1;
    s.open = 1;
    if (LsBulkBegin(&s)) _exit(2);
    for (int n = 40;; n++) {
      OVIAPI_Event e = Event(n);
      OVIAPI_EventInstance in = Instance(n);
      OVIAPI_EventAttendance a = Attendance(n, n % kPeople);
      if (LST_EventAddOrUpdate(&s, LST_MODE_ADD, &e) || LST_InstanceAddOrUpdate(&s, LST_MODE_ADD, &in) ||
          LST_AttendAddOrUpdate(&s, LST_MODE_ADD, &a))
        _exit(3);
      /* the parent kills once well into the load, flushes included */
      if (n == 2000 && write(ready[1], "x", 1) != 1) _exit(4);
    }
  }
  close(ready[1]);
  char byte = 0;
  ssize_t got = read(ready[0], &byte, 1);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(ready[0]);
  ASSERT_EQ(got, 1) << "the child stopped early, status " << status;
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  EXPECT_TRUE(ReadAll(real.data) == data);
  EXPECT_TRUE(ReadAll(real.index) == index);
  EXPECT_GT(FileSize(copyData), (long)data.size()) << "the copy was written to";
  /* the copy has no journal to play back: bulk writing writes none */
  EXPECT_LE(FileSize(copyData + LS_JOURNAL_SUFFIX), 0L);
  ASSERT_NO_FATAL_FAILURE(OpenLocalSession(real.s, real.data, real.index));
  for (int n = 0; n < 40; n++) {
    OVIAPI_Event e, want = Event(n);
    EXPECT_EQ(LST_EventRecGetById(&real.s, &want.xEventId, &e), 0u) << n;
  }
  OVIAPI_Event e, later = Event(40);
  EXPECT_NE(LST_EventRecGetById(&real.s, &later.xEventId, &e), 0u);
  real.Close();
}

}  // namespace
