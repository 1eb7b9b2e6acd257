/* The item cache over a session of the stand-in calendar server, run in
** this process on a Unix-domain socket: an owner's events, the attendees
** of an instance, a reply (for an attendee whose designate the owner is)
** and its refresh, tasks of a day, with one notice per refresh. */
#include "dbtest.h"

#include <algorithm>
#include <iterator>

#include "VRX_AutoContext.h"
#include "VRX_DataNotifier.h"
#include "VRX_SharedData.h"
#include "apirights.h"
#include "apisession.h"
#include "ovicmp.h"
#include "support/calserver_node.h"

namespace shared_data_calserver_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ntimezone = 2\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n";
const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12};
const U32 kDay = 12000u * 1440u;   // a UTC day start in 2023

struct Notices : VRX_DataNotifier {
  std::vector<U32> masks;
  void NotifyModifications(VRX_DataView *, U32 mask) override { masks.push_back(mask); }
  void NotifyModifications(VRX_DataFrame &, U32 mask) override { masks.push_back(mask); }
  void NotifyPreGlobalRefresh() override {}
  void NotifyGlobalRefresh() override {}
  void NotifyAddressBookRefresh() override {}
};

/* A seeded node served from a thread; Alice signed in on it. */
struct ServerSession {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  CountingHooks hooks;
  Notices notices;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;
  ServerSession()
  {
    VRX_SetAppHooks(&hooks);
    VRX_SetDataNotifier(&notices);
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(kAlice, "wonder");
    db->BuildTimeZones();   // Alice's zone: London
    up = true;
  }
  ~ServerSession()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
    VRX_SetDataNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  void SignIn(const OVIAPI_xItemId &who, const char *password)
  {
    db->HostDisconnect();
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(who, password);
    db->BuildTimeZones();
  }
  /* The user, in a session of their own, makes Alice their designate with
  ** every right; true once the server keeps it. */
  bool GrantAlice(const OVIAPI_xItemId &grantor, const char *password)
  {
    BaseAccess *ba = nullptr;
    U16 node = 12;
    if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
      return false;
    OVIAPI_ItemSecurity r;
    memset(&r, 0, sizeof r);
    r.Key.xGrantor = grantor;
    r.Key.xGrantee = kAlice;
    r.Key.Type = 2;   // a designate right
    const bool granted = SchedBaseOpenForItem(ba, &grantor, password, 0) == 0 && SecurityCreate(ba, 0, &r) == 0;
    SchedBaseClose(&ba);
    return granted;
  }
  /* Alice's event with the attendees at start for duration minutes. */
  OVIAPI_xEvendId NewEvent(const char *title, U32 start, U32 duration, std::vector<OVIAPI_xItemId> who)
  {
    OVIAPI_Event e;
    db->EventSetNull(&e);
    strcpy(e.EventTitle, title);
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    for (auto &w : who) MV_ListAddLast(atts, &w, nullptr);
    TimeAndMiscListCreate(&times);
    OVIAPI_TimeAndMisc tm = {start, duration, 0};
    MV_ListAddLast(times, &tm, nullptr);
    OVIAPI_xEvendId id = {};
    db->EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    return id;
  }
};

/* (event id, attendee) of a result list, sorted; the list is destroyed. */
std::vector<std::pair<U32, U16>> Pairs(HLIST &result)
{
  std::vector<std::pair<U32, U16>> out;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev))
    out.push_back({id.xEvInstId.xEventId.EventId, id.xItemId.ItemId});
  if (result) MV_ListDestroy(&result);
  std::sort(out.begin(), out.end());
  return out;
}

#define NEED_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

TEST(SharedDataCalServer, AgendasConflictsAttendeesAndAReply)
{
  ServerSession s;
  NEED_SERVER(s);
  VRX_SharedData &cache = *s.db->GetSharedData();
  const OVIAPI_xEvendId a = s.NewEvent("Planning", kDay + 540, 90, {kAlice, kBob});   // 09:00-10:30
  const OVIAPI_xEvendId b = s.NewEvent("Lunch", kDay + 720, 60, {kAlice});           // 12:00-13:00
  s.NewEvent("Tomorrow", kDay + 1440 + 540, 60, {kAlice});

  // Alice's own events of the day, each with her attendance.
  HLIST result = nullptr;
  ASSERT_EQ(0u, cache.DownloadOwnedEvents(&kAlice, kDay, kDay + 1439, 0, 0, &result));
  std::vector<std::pair<U32, U16>> mine = {{a.EventId, 300}, {b.EventId, 300}};
  std::sort(mine.begin(), mine.end());
  EXPECT_EQ(mine, Pairs(result));
  EXPECT_EQ((U32)VRD_DATA_EVENTS, cache.FindModifications());
  ASSERT_EQ(0u, cache.RefreshViews(nullptr, 1));
  ASSERT_EQ(1u, s.notices.masks.size());

  // Unchanged data read again marks nothing and tells nobody.
  ASSERT_EQ(0u, cache.DownloadOwnedEvents(&kAlice, kDay, kDay + 1439, 0, 0, &result));
  EXPECT_EQ(2u, Pairs(result).size());
  EXPECT_EQ(0u, cache.FindModifications());
  cache.RefreshViews(nullptr, 1);
  EXPECT_EQ(1u, s.notices.masks.size());

  // Bob's decline, written by Alice as his designate; the refresh marks the
  // reply and the views hear once.
  ASSERT_TRUE(s.GrantAlice(kBob, "builder"));
  OVIAPI_xInstanceId inst = {a, 1};
  ASSERT_EQ(0u, cache.DownloadAttendees(&inst, &result));
  VRX_Event *bobs = nullptr;
  OVIAPI_xEvInstAttId id;
  VRX_Event *ev = nullptr;
  for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev))
    if (id.xItemId.ItemId == 301) bobs = ev;
  MV_ListDestroy(&result);
  ASSERT_NE(nullptr, bobs);
  bobs->AddReferences(kRefEventRect);
  ASSERT_EQ(0u, bobs->SetReplyTo(cache, 1, 0, 1, nullptr));
  EXPECT_EQ(2u, s.notices.masks.size());
  int confirmed = 0, attending = 1;
  bobs->GetReplyStatus(cache, confirmed, attending, nullptr);
  EXPECT_EQ(1, confirmed);
  EXPECT_EQ(0, attending);
  bobs->DeleteReferences(kRefEventRect);
  ASSERT_EQ(0u, cache.RefreshViews(nullptr, 0));
  EXPECT_EQ(0u, cache.CountOccurrences());
  EXPECT_EQ(0, s.hooks.errors);
}

TEST(SharedDataCalServer, TasksOfAnOwner)
{
  ServerSession s;
  NEED_SERVER(s);
  VRX_SharedData &cache = *s.db->GetSharedData();
  OVIAPI_Task t;
  memset(&t, 0, sizeof t);
  t.xOwnerId = kAlice;
  t.xCreatorId = kAlice;
  t.Flags = 1;
  t.CompletionWeight = 1;
  t.TimeDue = kDay + 600;
  strcpy(t.Description, "Report");
  OVIAPI_xTaskId id = {0, 0};
  s.db->TaskCreate(&t, &id);
  t.TimeDue = kDay + 700;
  t.CompletionLevel = 100;
  strcpy(t.Description, "Done");
  OVIAPI_xTaskId done = {0, 0};
  s.db->TaskCreate(&t, &done);

  HLIST result = nullptr;
  ASSERT_EQ(0u, cache.DownloadAllTasks(&kAlice, &result));
  U32 n = 0;
  MV_ListGetElemNum(result, &n);
  EXPECT_EQ(2u, n);
  MV_ListDestroy(&result);
  ASSERT_EQ(0u, cache.DownloadCompletedTasks(&kAlice, &result));
  OVIAPI_xTaskId got;
  VRX_Task *task = nullptr;
  ASSERT_EQ(0u, MV_ListGetFirst(result, &got, &task));
  EXPECT_EQ(done.TaskId, got.TaskId);
  MV_ListDestroy(&result);
  ASSERT_EQ(0u, cache.RefreshViews(nullptr, 0));
  EXPECT_EQ(1u, s.notices.masks.size());
  EXPECT_EQ((U32)VRD_DATA_TASKS, s.notices.masks[0]);
  EXPECT_EQ(0, s.hooks.errors);
}

}  // namespace

/* Bob lets Alice see the times of his entries only: his agenda comes into
** her cache with the times of his entry and without its title, and she
** may see its time alone; her own entry with him comes whole. */
TEST(SharedDataCalServer, AnotherUsersEntriesSeenByTimeOnlyHoldNoTitleInTheCache)
{
  ServerSession s;
  NEED_SERVER(s);
  const OVIAPI_xEvendId shared = s.NewEvent("Alice and Bob", kDay + 720, 30, {kAlice, kBob});
  s.SignIn(kBob, "builder");
  const OVIAPI_xEvendId secret = s.NewEvent("Bob's secret", kDay + 600, 60, {kBob});
  OVIAPI_ItemSecurity times;
  memset(&times, 0, sizeof times);
  times.Key.xGrantor = kBob;
  times.Key.xGrantee = kAlice;
  times.Key.Type = 1;
  times.Field1 = 0x55;
  s.db->SecurityCreate(times);
  s.SignIn(kAlice, "wonder");

  VRX_SharedData &cache = *s.db->GetSharedData();
  VRX_XEventMap map(0);
  const U16 day = (U16)(kDay / 1440 + 1);   // day numbers count from 1 January 1991 as 1
  ASSERT_EQ(0u, cache.Download(kBob, day - 1, day + 1, map, 1));
  std::vector<std::string> seen;
  OVIAPI_xEvInstAttId id;
  VRX_Event *e = nullptr;
  for (bool more = map.GetFirst(id, e); more; more = map.GetNext(id, e)) {
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    e->Get(&ev, &in, nullptr);
    unsigned short view = 0;
    e->GetAccessRights(cache, &view, nullptr);
    seen.push_back(std::to_string(in.StartTime - kDay) + " [" + ev.EventTitle + in.Title + in.Location + "] " +
                   std::to_string(view) + (ev.xEventId.EventId == secret.EventId   ? " secret"
                                           : ev.xEventId.EventId == shared.EventId ? " shared"
                                                                                   : " other"));
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"600 [] 1 secret", "720 [Alice and Bob] 3 shared"}));
  EXPECT_EQ(0, s.hooks.errors);
}

/* The server gone while Alice works as Bob's designate: the guard that
** takes her back to her own agenda asks the server to end that work, and
** that fails too. The loss is told (once) and the guard ends without a
** throw, whether a call under it failed first (the guard ends while that
** throw unwinds) or the way back is the first call to fail. */
TEST(SharedDataCalServer, AGuardLeavingDesignateWorkOnALostConnectionThrowsNothing)
{
  struct Case {
    const char *name;
    bool callFails;   // a call under the guard, after the server went
  };
  for (const Case c : {Case{"a call under the guard fails", true}, Case{"the way back fails first", false}}) {
    SCOPED_TRACE(c.name);
    ServerSession s;
    NEED_SERVER(s);
    ASSERT_TRUE(s.GrantAlice(kBob, "builder"));
    VRX_SharedData &cache = *s.db->GetSharedData();
    ASSERT_EQ(0u, cache.FocusOnView(&kAlice, VRD_WORK_AS_SELF, VRD_VIEW_WEEK));
    VRX_Except::ResetFatalErrorReported();
    long thrown = 0;
    HLIST result = nullptr;   // made before the call failed: the test's
    try {
      VRX_AutoContext designate(*s.db, kBob, VRD_WORK_AS_DESIGNATE, VRD_VIEW_WEEK);
      ASSERT_EQ(1u, designate.IsSaved());
      ASSERT_EQ((U32)VRD_WORK_AS_DESIGNATE, cache.GetWorkMode());
      s.server.Stop();
      if (c.callFails) cache.DownloadOwnedEvents(&kBob, kDay, kDay + 1439, 0, 0, &result);
    } catch (int t) {
      thrown = t;
    }
    if (result) MV_ListDestroy(&result);
    EXPECT_EQ(c.callFails ? 1003 : 0, thrown);
    EXPECT_TRUE(VRX_Except::FatalErrorReported()) << "the loss was not told";
    EXPECT_EQ(1, s.hooks.errors) << "the loss told more than once";
    VRX_Except::ResetFatalErrorReported();
  }
}

#undef NEED_SERVER

}  // namespace shared_data_calserver_tests
