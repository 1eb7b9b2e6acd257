/* The download against the stand-in server run in this process: the range
** and the people it takes, the records it stores, a second download of an
** unchanged agenda that writes nothing, another user's entry stored
** without its texts, the real store files left byte for byte as they
** were by a cancel and by a server that stops in the middle, the store of
** the address books (the first sign-in's) filled with the bytes of a
** download that looks every record up, and the owner's password hash made
** beside the steps. */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <map>
#include <iterator>
#include <memory>
#include <mutex>

#include <sodium.h>

#include "VRX_Download.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_UserStore.h"
#include "apievent.h"
#include "apiinst.h"
#include "apiitem.h"
#include "download_engine.h"
#include "lst_fakes.h"
#include "lstcreate.h"
#include "lststore.h"
#include "oviapi28.h"
#include "ovicmp.h"
#include "support/calserver_node.h"
#include "file_text.h"

namespace download_calserver_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n";
const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12};
const U32 kStart = 14000000;   // UTC minutes, within the valid range

/* The real store's two files, byte for byte. */
struct StoreFiles {
  std::string data, index;
  bool operator==(const StoreFiles &o) const { return data == o.data && index == o.index; }
};

struct DownloadServer : ::testing::Test {
  explicit DownloadServer(const char *seed = kSeed) : server(dir.path, seed) {}
  TempDir dir;
  hvtest::CalServerNode server;
  CountingHooks alerts;
  CMotifProfile profile{server.profilePath.c_str()};
  DownloadFiles files{dir.path};
  StoreFiles RealFiles() { return {ReadAll(files.Path("OfflineData")), ReadAll(files.Path("OfflineIndex"))}; }
  TestDatabase db{&profile, files.Path("OfflineData"), files.Path("OfflineIndex")};

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    if (!server.running) GTEST_SKIP() << "no local host name for the stand-in server";
    VRX_String node("12");
    db.HostConnect(server.host.c_str(), node, 1);
    db.Login(kAlice, "wonder");
  }
  void TearDown() override
  {
    try {
      db.HostDisconnect();
    } catch (...) {
    }
    VRX_SetAppHooks(nullptr);   // the hooks are this fixture's
  }

  OVIAPI_xEvendId NewMeeting(BaseAccess *ba, const OVIAPI_xItemId &owner, std::vector<OVIAPI_xItemId> people,
                             const char *title, U32 start, U16 instances = 1)
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    e.xOwner = owner;
    strncpy(e.EventTitle, title, sizeof e.EventTitle - 1);
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    OVIAPI_Item none = {};
    for (const auto &p : people) MV_ListAddLast(atts, &p, &none);
    TimePlaceListCreate(&times);
    for (U16 i = 0; i < instances; i++) {
      OVIAPI_TimePlace when = {start + i * 1440u, 60, {}};
      MV_ListAddLast(times, &when, nullptr);
    }
    OVIAPI_xEvendId id = {};
    EXPECT_EQ(EventCreate(ba, 0, 0, &e, atts, times, nullptr, nullptr, &id, nullptr), 0u);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    return id;
  }

  BaseAccess *Store()
  {
    BaseAccess *ba = nullptr;
    EXPECT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, files.Path("OfflineData").c_str(),
                           files.Path("OfflineIndex").c_str()),
              0u);
    return ba;
  }

  VRX_DownloadFlags Flags() const { return {1, 0, 0, 0}; }

  /* bob's entries made while he is signed in, then alice signed in again
  ** with bob among the people her download takes. */
  template <class Make>
  void MadeByBobAndChosenByAlice(Make make, bool timesOnly = true)
  {
    VRX_String node("12");
    db.HostDisconnect();
    db.HostConnect(server.host.c_str(), node, 1);
    db.Login(kBob, "builder");
    make();
    // bob lets alice see the times of his entries, not their details
    OVIAPI_ItemSecurity times;
    memset(&times, 0, sizeof times);
    times.Key.xGrantor = kBob;
    times.Key.xGrantee = kAlice;
    times.Key.Type = 1;
    times.Field1 = 0x55;
    if (timesOnly) db.SecurityCreate(times);
    db.HostDisconnect();
    db.HostConnect(server.host.c_str(), node, 1);
    db.Login(kAlice, "wonder");
    profile.mSection = "OFFLINEITEMS";
    profile.PutU32("grpCount", 1);
    profile.PutStr("User1", "301:12");
    profile.mSection = nullptr;
  }

  /* The tea party downloaded, then another meeting made on the server: the
  ** real files as a download to come finds them. */
  StoreFiles DownloadedThenChangedOnTheServer()
  {
    NewMeeting(db.GetSession(), kAlice, {kAlice, kBob}, "Tea party", kStart, 2);
    {
      Engine engine(db, files);
      engine.InitForDownload(Flags());
      EXPECT_EQ(engine.RunTo(), 2);
    }
    NewMeeting(db.GetSession(), kAlice, {kAlice}, "Another", kStart + 5000);
    return RealFiles();
  }
};

TEST_F(DownloadServer, TheWholeRangeAndOnlyTheUserWithoutChosenPeople)
{
  profile.mSection = "OFFLINEITEMS";
  profile.PutStr("User1", "301:12");   // no "grpCount": not read
  profile.mSection = nullptr;
  Engine engine(db, files);
  engine.InitForDownload(Flags());
  ASSERT_FALSE(engine.Done());
  EXPECT_EQ(engine.RunTo(), 2);
  EXPECT_EQ(engine.RangeStart(), 44940u);
  EXPECT_EQ(engine.RangeEnd(), 24674700u);
  ASSERT_EQ(engine.Users().size(), 1u);
  EXPECT_EQ(engine.Users().begin()->ItemId, kAlice.ItemId);
  EXPECT_TRUE(engine.errors.empty());
  EXPECT_EQ(engine.moves, 1);
}

TEST_F(DownloadServer, StoresTheAgendaAndASecondDownloadWritesNothing)
{
  const OVIAPI_xEvendId meeting = NewMeeting(db.GetSession(), kAlice, {kAlice, kBob}, "Tea party", kStart, 3);
  {
    Engine engine(db, files);
    engine.InitForDownload(Flags());
    ASSERT_EQ(engine.RunTo(), 2);
    EXPECT_EQ(engine.Written().events, 1u);
    EXPECT_EQ(engine.Written().instances, 3u);
    EXPECT_EQ(engine.Written().attendances, 6u);
  }
  BaseAccess *ba = Store();
  OVIAPI_Event stored;
  ASSERT_EQ(LST_EventRecGetById(ba, &meeting, &stored), 0u);
  EXPECT_STREQ(stored.EventTitle, "Tea party");
  OVIAPI_xItemId owner;
  char host[LST_HOST_SIZE] = {0};
  ASSERT_EQ(LST_OwnerGet(ba, &owner, host, sizeof host), 0u);
  EXPECT_EQ(owner.ItemId, kAlice.ItemId);
  OVIAPI_Item bob;
  EXPECT_EQ(LST_ItemGetById(ba, &kBob, &bob), 0u);   // an attendee's record
  DisconnectFromLst(&ba);

  Engine again(db, files);
  again.InitForDownload(Flags());
  EXPECT_TRUE(again.FilesChecked());
  ASSERT_EQ(again.RunTo(), 2);
  EXPECT_EQ(again.Written().events, 0u);
  EXPECT_EQ(again.Written().instances, 0u);
  EXPECT_EQ(again.Written().attendances, 0u);
  EXPECT_EQ(again.Written().deletions, 0u);
}

TEST_F(DownloadServer, AnInstanceDeletedOnTheServerLeavesTheStore)
{
  const OVIAPI_xEvendId meeting = NewMeeting(db.GetSession(), kAlice, {kAlice}, "Croquet", kStart, 2);
  {
    Engine engine(db, files);
    engine.InitForDownload(Flags());
    ASSERT_EQ(engine.RunTo(), 2);
  }
  db.EvInstDelete(meeting, 2);
  Engine again(db, files);
  again.InitForDownload(Flags());
  ASSERT_EQ(again.RunTo(), 2);
  EXPECT_GE(again.Written().deletions, 1u);
  BaseAccess *ba = Store();
  OVIAPI_xInstanceId second = {meeting, 2}, first = {meeting, 1};
  OVIAPI_EventInstance inst;
  EXPECT_NE(LST_EventInstanceRecGetById(ba, &second, &inst), 0u);
  EXPECT_EQ(LST_EventInstanceRecGetById(ba, &first, &inst), 0u);
  DisconnectFromLst(&ba);
}

TEST_F(DownloadServer, AnotherUsersAgendaWithoutARightStoresNothingOfHis)
{
  OVIAPI_xEvendId own = {0, 0}, shared = {0, 0};
  MadeByBobAndChosenByAlice([&] {
    own = NewMeeting(db.GetSession(), kBob, {kBob}, "Secret plans", kStart);
    shared = NewMeeting(db.GetSession(), kBob, {kBob, kAlice}, "Bob's review", kStart + 90);
  }, false);
  Engine engine(db, files);
  engine.InitForDownload(Flags());
  ASSERT_EQ(engine.RunTo(), 2);
  EXPECT_TRUE(engine.errors.empty());
  BaseAccess *ba = Store();
  OVIAPI_Event stored;
  EXPECT_NE(LST_EventRecGetById(ba, &own, &stored), 0u) << "nothing of what she may not see";
  ASSERT_EQ(LST_EventRecGetById(ba, &shared, &stored), 0u) << "what she attends, whole";
  EXPECT_STREQ(stored.EventTitle, "Bob's review");
  DisconnectFromLst(&ba);
}

TEST_F(DownloadServer, AnotherUsersEntryWithoutFullViewLosesItsTexts)
{
  OVIAPI_xEvendId own = {0, 0};
  MadeByBobAndChosenByAlice([&] { own = NewMeeting(db.GetSession(), kBob, {kBob}, "Secret plans", kStart); });
  Engine engine(db, files);
  engine.InitForDownload(Flags());
  ASSERT_EQ(engine.RunTo(), 2);
  EXPECT_EQ(engine.Users().size(), 2u);
  BaseAccess *ba = Store();
  OVIAPI_Event stored;
  ASSERT_EQ(LST_EventRecGetById(ba, &own, &stored), 0u);
  EXPECT_STREQ(stored.EventTitle, "");
  EXPECT_EQ(stored.hCmtAccess, 0u);
  OVIAPI_xInstanceId first = {own, 1};
  OVIAPI_EventInstance inst;
  ASSERT_EQ(LST_EventInstanceRecGetById(ba, &first, &inst), 0u);
  EXPECT_STREQ(inst.Title, "");
  EXPECT_STREQ(inst.Location, "");
  DisconnectFromLst(&ba);
}

TEST_F(DownloadServer, AHugePeopleCountReadsOnlyTheEntriesPresent)
{
  profile.mSection = "OFFLINEITEMS";
  profile.PutU32("grpCount", 2000000000);
  profile.PutStr("User2", "301:12");
  profile.PutStr("User9", "999:12");   // no such person: skipped
  profile.mSection = nullptr;
  Engine engine(db, files);
  engine.InitForDownload(Flags());
  ASSERT_EQ(engine.RunTo(), 2);
  EXPECT_EQ(engine.Users().size(), 2u);
  EXPECT_TRUE(engine.errors.empty());
}

TEST_F(DownloadServer, AHugeGroupsCountReadsOnlyTheEntriesPresent)
{
  VRX_LST_PREFS *prefs = VRX_OfflinePrefs::Get();
  const VRX_LST_PREFS saved = *prefs;
  prefs->DownloadGroupsSel = 2;   // the chosen groups
  profile.mSection = "OFFLINEGROUPS";
  profile.PutU32("grpCount", 2000000000);
  profile.PutStr("Grp1", "5:12");   // no such groups: skipped
  profile.PutStr("Grp8", "6:12");
  profile.mSection = nullptr;
  Engine engine(db, files);
  engine.InitForDownload(Flags());
  const int answer = engine.RunTo();
  *prefs = saved;
  EXPECT_EQ(answer, 2);
  EXPECT_TRUE(engine.errors.empty());
}

TEST_F(DownloadServer, CancelAndAStoppedServerLeaveTheRealFilesAsTheyWere)
{
  const StoreFiles before = DownloadedThenChangedOnTheServer();
  if (HasFailure()) return;
  ASSERT_FALSE(before.data.empty());
  {
    Engine cancelled(db, files);
    cancelled.InitForDownload(Flags());
    ASSERT_EQ(cancelled.RunTo(8), -1);
    cancelled.CancelDownload();
    EXPECT_EQ(cancelled.moves, 0);
  }
  EXPECT_TRUE(RealFiles() == before) << "the real store changed";
  EXPECT_FALSE(files.FileExists(files.Name("OfflineData", 1)));
  {
    Engine failed(db, files);
    failed.InitForDownload(Flags());
    ASSERT_EQ(failed.RunTo(6), -1);
    server.Stop();
    EXPECT_EQ(failed.RunTo(), 1);
    EXPECT_FALSE(failed.errors.empty());
    EXPECT_EQ(failed.moves, 0);
    EXPECT_EQ(failed.CallProgressProc(), 0);   // nothing more after a failure
  }
  EXPECT_TRUE(RealFiles() == before) << "the real store changed";
}

TEST_F(DownloadServer, TheSelectionsReadAPageACallStoreTheSameRecords)
{
  // five meetings on three days, the attendances of one read with the others'
  std::vector<OVIAPI_xEvendId> meetings;
  for (U32 i = 0; i < 5; i++)
    meetings.push_back(NewMeeting(db.GetSession(), kAlice, {kAlice, kBob}, "Meeting", kStart + i / 2 * 1440 + i * 60,
                                  i == 4 ? 2 : 1));
  Engine whole(db, files);
  whole.InitForDownload(Flags());
  ASSERT_EQ(whole.RunTo(), 2);
  EXPECT_EQ(whole.Written().events, 5u);
  EXPECT_EQ(whole.Written().instances, 6u);
  EXPECT_EQ(whole.Written().attendances, 12u);
  for (const char *n : {"OfflineData", "OfflineIndex"}) unlink(files.Path(n).c_str());

  Engine paged(db, files);
  paged.SetSelectionPage(1);
  paged.InitForDownload(Flags());
  ASSERT_EQ(paged.RunTo(), 2);
  EXPECT_EQ(paged.Written().events, 5u);
  EXPECT_EQ(paged.Written().instances, 6u);
  EXPECT_EQ(paged.Written().attendances, 12u);
  EXPECT_GT(paged.calls[6], whole.calls[6]);   // a day of the selection a call (the store's pages end on a day)
  BaseAccess *ba = Store();
  for (const OVIAPI_xEvendId &id : meetings) {
    OVIAPI_Event stored;
    EXPECT_EQ(LST_EventRecGetById(ba, &id, &stored), 0u);
  }
  DisconnectFromLst(&ba);

  // and a second paged download finds every record unchanged
  Engine again(db, files);
  again.SetSelectionPage(1);
  again.InitForDownload(Flags());
  ASSERT_EQ(again.RunTo(), 2);
  EXPECT_EQ(again.Written().events, 0u);
  EXPECT_EQ(again.Written().instances, 0u);
  EXPECT_EQ(again.Written().attendances, 0u);
  EXPECT_EQ(again.Written().deletions, 0u);
}

/* The same hash every time (made once), so that two downloads' files can
** be compared. */
ERRCODE FixedHash(const char *password, char *hash)
{
  static std::string made;
  static std::mutex lock;
  std::lock_guard<std::mutex> held(lock);
  if (made.empty()) {
    char first[LST_PASSHASH_SIZE] = {0};
    if (ERRCODE rc = LST_OwnerPasswordHash(password, first)) return rc;
    made.assign(first, sizeof first);
  }
  memcpy(hash, made.data(), LST_PASSHASH_SIZE);
  return 0;
}

/* A clock that ends every slice after its first unit. */
double oneUnitNow = 0;
double OneUnitClock() { return oneUnitNow += 10 * VRX_Download::kSliceMs; }

/* Two holidays of the node; alice's two meetings of 300 days each with bob
** (the attendances in two batches); AddBob: bob's own entry that alice may
** not see in full and one she attends, and bob among the people
** downloaded. */
const std::string kHolidaySeed = std::string(kSeed) + "[holiday h1]\nday = 3\ntitle = Founders\n" +
                                 "[holiday h2]\nday = 12\ntitle = Harvest\n";
struct BusyAgenda : DownloadServer {
  OVIAPI_xEvendId secret = {};
  BusyAgenda() : DownloadServer(kHolidaySeed.c_str()) {}

  void SetUp() override
  {
    DownloadServer::SetUp();
    if (IsSkipped()) return;
    for (const char *title : {"Stand-up", "Lunch"}) NewMeeting(db.GetSession(), kAlice, {kAlice, kBob}, title, kStart, 300);
  }
  void AddBob()
  {
    MadeByBobAndChosenByAlice([&] {
      secret = NewMeeting(db.GetSession(), kBob, {kBob}, "Secret plans", kStart + 30);
      NewMeeting(db.GetSession(), kBob, {kBob, kAlice}, "Bob's review", kStart + 90, 3);
    });
  }
  void RemoveStore()
  {
    for (const char *n : {"OfflineData", "OfflineIndex", "OfflineParameters", "OfflineTimeZones"})
      unlink(files.Path(n).c_str());
  }

  /* The engine as the window runs it, in slices. */
  std::unique_ptr<Engine> Start(bool requestsInline)
  {
    std::unique_ptr<Engine> engine(new Engine(db, files));
    engine->SetPasswordHashProc(FixedHash);
    engine->SetRequestsInline(requestsInline);
    engine->SetSelectionPage(40);
    engine->InitForDownload(Flags());
    return engine;
  }
  static VRX_DlgProgressResult Finish(Engine &engine)
  {
    VRX_DlgProgressResult r = 0;
    for (int n = 0; n < 100000 && r == 0; n++) r = engine.ProgressSlice();
    return r;
  }
  /* One-unit slices, the request thread held, until requests wait for it
  ** (false when the download got past step 6 without any); it stays held. */
  static bool SliceUntilRequestsWait(Engine &engine)
  {
    engine.SetSliceClock(OneUnitClock);
    engine.HoldRequests(true);
    for (int n = 0; n < 100000 && engine.Step() <= 6; n++) {
      if (engine.ProgressSlice() != 0) return false;
      if (engine.Step() == 6 && engine.RequestsWaiting() > 0) return true;
    }
    return false;
  }
  /* A whole download first, the real files kept in before; then a second
  ** one sliced until its requests wait on the held thread. */
  std::unique_ptr<Engine> SecondWithRequestsWaiting(StoreFiles &before)
  {
    {
      std::unique_ptr<Engine> first = Start(false);
      EXPECT_EQ(Finish(*first), 2);
    }
    before = RealFiles();
    std::unique_ptr<Engine> second = Start(false);
    EXPECT_TRUE(SliceUntilRequestsWait(*second));
    return second;
  }
};

TEST_F(BusyAgenda, TheRequestThreadStoresTheSameBytesAsRequestsOneAfterAnother)
{
  // alice's own entries and the holidays, then with bob's (each round
  // with entries of others, checked once the attendances are in)
  struct Round {
    const char *name;
    bool withBob;
    U32 events, instances, attendances;
  };
  for (const Round &round : {Round{"alice's", false, 4, 602, 1202}, Round{"with bob's", true, 6, 606, 1211}}) {
    SCOPED_TRACE(round.name);
    if (round.withBob) AddBob();
    RemoveStore();
    std::unique_ptr<Engine> serial = Start(true);
    ASSERT_EQ(Finish(*serial), 2);
    const StoreFiles one = RealFiles();
    RemoveStore();
    std::unique_ptr<Engine> beside = Start(false);
    ASSERT_EQ(Finish(*beside), 2);
    EXPECT_TRUE(beside->errors.empty());
    for (Engine *e : {serial.get(), beside.get()}) {
      EXPECT_EQ(e->Written().events, round.events);
      EXPECT_EQ(e->Written().instances, round.instances);
      EXPECT_EQ(e->Written().attendances, round.attendances);
    }
    EXPECT_TRUE(RealFiles() == one) << "the store's bytes differ";
  }
  BaseAccess *ba = Store();
  OVIAPI_Event stored;
  ASSERT_EQ(LST_EventRecGetById(ba, &secret, &stored), 0u);
  EXPECT_STREQ(stored.EventTitle, "") << "checked with every attendance in";
  DisconnectFromLst(&ba);
}

TEST_F(BusyAgenda, TheBooksStoreOfTheFirstSignInGetsTheBytesOfADownloadLookingEveryRecordUp)
{
  AddBob();
  RemoveStore();
  VRX_UserStore::Create(db, files);
  {
    BaseAccess *ba = Store();
    ASSERT_EQ(LST_BooksOnlySet(ba, 1), 0u);
    EXPECT_EQ(LST_AgendaEmpty(ba), 1);
    DisconnectFromLst(&ba);
  }
  const StoreFiles books = RealFiles();
  StoreFiles result[2];
  for (int lookUp = 0; lookUp < 2; lookUp++) {
    SCOPED_TRACE(lookUp ? "every record looked up" : "none looked up");
    std::ofstream(files.Path("OfflineData"), std::ios::binary) << books.data;
    std::ofstream(files.Path("OfflineIndex"), std::ios::binary) << books.index;
    Engine engine(db, files);
    engine.SetPasswordHashProc(FixedHash);
    engine.SetLookUpAlways(lookUp != 0);
    engine.InitForDownload(Flags());
    ASSERT_TRUE(engine.FilesChecked()) << "the download merges into the existing store";
    ASSERT_EQ(Finish(engine), 2);
    EXPECT_TRUE(engine.errors.empty());
    EXPECT_EQ(engine.Written().events, 6u);
    EXPECT_EQ(engine.Written().instances, 606u);
    EXPECT_EQ(engine.Written().attendances, 1211u);
    result[lookUp] = RealFiles();
  }
  EXPECT_TRUE(result[0] == result[1]) << "the store's bytes differ";
  BaseAccess *ba = Store();
  EXPECT_EQ(LST_AgendaEmpty(ba), 0);
  EXPECT_EQ(LST_BooksOnlyGet(ba), 0);
  OVIAPI_Event stored;
  ASSERT_EQ(LST_EventRecGetById(ba, &secret, &stored), 0u);
  EXPECT_STREQ(stored.EventTitle, "") << "checked with every attendance in";
  DisconnectFromLst(&ba);
}

TEST_F(BusyAgenda, AServerStoppedWithRequestsQueuedFailsAndLeavesTheRealFiles)
{
  StoreFiles before;
  std::unique_ptr<Engine> failed = SecondWithRequestsWaiting(before);
  if (HasFailure()) return;
  server.Stop();
  failed->HoldRequests(false);
  EXPECT_EQ(Finish(*failed), 1) << "the requests on the thread fail";
  EXPECT_FALSE(failed->errors.empty());
  EXPECT_EQ(failed->moves, 0);
  failed.reset();
  EXPECT_TRUE(RealFiles() == before) << "the real store changed";
}

TEST_F(BusyAgenda, ACancelWithRequestsQueuedFindsTheSessionFreeAndTheFilesAsTheyWere)
{
  StoreFiles before;
  std::unique_ptr<Engine> cancelled = SecondWithRequestsWaiting(before);
  if (HasFailure()) return;
  // between two calls nothing is in flight: another caller's request goes through
  OVIAPI_Item me;
  memset(&me, 0, sizeof me);
  EXPECT_EQ(ItemGetById(db.GetSession(), &kAlice, &me), 0u);
  EXPECT_EQ(me.ItemKey.ItemId, kAlice.ItemId);
  cancelled->CancelDownload();
  EXPECT_EQ(cancelled->RequestsWaiting(), 0u);
  cancelled.reset();
  EXPECT_TRUE(RealFiles() == before) << "the real store changed";
  EXPECT_FALSE(files.FileExists(files.Name("OfflineData", 1)));
  // and the session carries the next download
  std::unique_ptr<Engine> again = Start(false);
  EXPECT_EQ(Finish(*again), 2);
  EXPECT_TRUE(again->errors.empty());
}

ERRCODE FailingHash(const char *, char *) { return LST_E_NOMEM; }

TEST_F(DownloadServer, TheOwnersPasswordHashIsMadeApartAndAFailureFailsTheDownload)
{
  NewMeeting(db.GetSession(), kAlice, {kAlice}, "Tea party", kStart);
  {
    Engine engine(db, files);
    engine.InitForDownload(Flags());
    ASSERT_EQ(engine.RunTo(), 2);
  }
  ASSERT_GE(sodium_init(), 0);
  BaseAccess *ba = Store();
  char hash[LST_PASSHASH_SIZE] = {0};
  ASSERT_EQ(LsReadMiscData(ba->lsfh, LST_MISC_PASSWORD, hash, sizeof hash), 0u);
  EXPECT_EQ(crypto_pwhash_str_verify(hash, "wonder", 6), 0);
  // the parameters of a hash made here
  char direct[LST_PASSHASH_SIZE];
  ASSERT_EQ(LST_OwnerPasswordHash("wonder", direct), 0u);
  EXPECT_EQ(std::string(hash, strchr(hash, 'p') - hash), std::string(direct, strchr(direct, 'p') - direct));
  OVIAPI_Item alice;
  ASSERT_EQ(LST_ItemGetById(ba, &kAlice, &alice), 0u);
  EXPECT_EQ(alice.PassWord[0], 0);
  DisconnectFromLst(&ba);

  const StoreFiles before = RealFiles();
  Engine failed(db, files);
  failed.SetPasswordHashProc(FailingHash);
  failed.InitForDownload(Flags());
  EXPECT_EQ(failed.RunTo(), 1);
  EXPECT_EQ(failed.moves, 0);
  ASSERT_EQ(failed.errors.size(), 1u);
  EXPECT_EQ(failed.errors[0], LST_E_NOMEM);
  EXPECT_TRUE(RealFiles() == before) << "the real store changed";
}

/* The store's real hash, made only once the test lets it. */
struct HashGate {
  std::mutex lock;
  std::condition_variable changed;
  bool open = false;
  int entered = 0;
} hashGate;
ERRCODE HeldHash(const char *password, char *hash)
{
  {
    std::unique_lock<std::mutex> held(hashGate.lock);
    hashGate.entered++;
    hashGate.changed.notify_all();
    hashGate.changed.wait(held, [] { return hashGate.open; });
  }
  return LST_OwnerPasswordHash(password, hash);
}
bool HashEntered(int times)
{
  std::unique_lock<std::mutex> held(hashGate.lock);
  return hashGate.changed.wait_for(held, std::chrono::seconds(30), [&] { return hashGate.entered >= times; });
}

TEST_F(DownloadServer, TheOwnersPasswordHashRunsBesideTheStepsFromStepFive)
{
  {
    std::lock_guard<std::mutex> held(hashGate.lock);
    hashGate.open = false;
    hashGate.entered = 0;
  }
  const StoreFiles before = DownloadedThenChangedOnTheServer();
  if (HasFailure()) return;
  {
    // the hash begins with step 5 and is still held when the download is cancelled
    Engine cancelled(db, files);
    cancelled.SetPasswordHashProc(HeldHash);
    cancelled.InitForDownload(Flags());
    ASSERT_EQ(cancelled.RunTo(6), -1);
    ASSERT_TRUE(HashEntered(1));
    ASSERT_EQ(cancelled.RunTo(8), -1);
    cancelled.CancelDownload();
    EXPECT_EQ(cancelled.moves, 0);
  }
  EXPECT_TRUE(RealFiles() == before) << "the real store changed";
  EXPECT_FALSE(files.FileExists(files.Name("OfflineData", 1)));
  // every record written, step 10 goes on answering while the hash is held
  Engine engine(db, files);
  engine.SetPasswordHashProc(HeldHash);
  engine.InitForDownload(Flags());
  ASSERT_EQ(engine.RunTo(10), -1);
  ASSERT_TRUE(HashEntered(2));
  for (int i = 0; i < 3; i++) EXPECT_EQ(engine.CallProgressProc(), 0);
  EXPECT_EQ(engine.Step(), 10u);
  EXPECT_EQ(engine.moves, 0);
  {
    std::lock_guard<std::mutex> held(hashGate.lock);
    hashGate.open = true;
    hashGate.changed.notify_all();
  }
  ASSERT_EQ(engine.RunTo(), 2);
  EXPECT_EQ(engine.moves, 1);
  EXPECT_EQ(engine.Written().events, 1u);
  ASSERT_GE(sodium_init(), 0);
  BaseAccess *ba = Store();
  char hash[LST_PASSHASH_SIZE] = {0};
  ASSERT_EQ(LsReadMiscData(ba->lsfh, LST_MISC_PASSWORD, hash, sizeof hash), 0u);
  EXPECT_EQ(crypto_pwhash_str_verify(hash, "wonder", 6), 0);
  DisconnectFromLst(&ba);
}

/* The slices of the window's work procedure: a clock the units move. */
double sliceNow = 0;
double SliceClock() { return sliceNow; }
struct SliceRun {
  double unitMs;   // what each unit costs
  int endAt;       // the unit that answers (0: none)
  int stopAfter;   // stop says so after this many units (0: never)
  int calls = 0;
};
VRX_DlgProgressResult SliceUnit(VRX_ProgressDlog *, void *data)
{
  SliceRun *run = static_cast<SliceRun *>(data);
  run->calls++;
  sliceNow += run->unitMs;
  return run->calls == run->endAt ? 2 : 0;
}
bool SliceStop(void *data)
{
  const SliceRun *run = static_cast<const SliceRun *>(data);
  return run->stopAfter && run->calls >= run->stopAfter;
}

TEST_F(DownloadServer, AWorkProcedureCallRunsUnitsForItsSliceAndStopsAtAnAnswer)
{
  struct Case {
    const char *name;
    SliceRun run;
    int calls;
    VRX_DlgProgressResult result;
  };
  const double slice = VRX_Download::kSliceMs;
  const Case cases[] = {
    {"units of 2 ms until the slice has passed", {2, 0, 0}, (int)std::ceil(slice / 2), 0},
    {"a unit as long as the slice", {slice, 0, 0}, 1, 0},
    {"a unit longer than the slice, alone", {slice * 10, 0, 0}, 1, 0},
    {"cheap units until the slice has passed", {0.0625, 0, 0}, (int)(slice / 0.0625), 0},
    {"the answer ends the call at once", {0.5, 2, 0}, 2, 2},
    {"an answer in the first unit", {0, 1, 0}, 1, 2},
    {"stop said after the first unit", {0, 0, 1}, 1, 0},
    {"stop said after the fourth unit", {0.1, 0, 4}, 4, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine(db, files);
    engine.SetSliceClock(SliceClock);
    SliceRun run = c.run;
    engine.SetProgressProc(&SliceUnit, &run);
    sliceNow = 1000;
    EXPECT_EQ(engine.ProgressSlice(&SliceStop, &run), c.result);
    EXPECT_EQ(run.calls, c.calls);
  }
  // a whole download called in slices stores what one called a unit a call stores
  NewMeeting(db.GetSession(), kAlice, {kAlice, kBob}, "Tea party", kStart, 2);
  Engine engine(db, files);
  engine.InitForDownload(Flags());
  VRX_DlgProgressResult r = 0;
  for (int n = 0; n < 10000 && r == 0; n++) r = engine.ProgressSlice();
  EXPECT_EQ(r, 2);
  EXPECT_EQ(engine.Written().events, 1u);
  EXPECT_EQ(engine.Written().instances, 2u);
  EXPECT_EQ(engine.Written().attendances, 4u);
  EXPECT_EQ(engine.moves, 1);
}

TEST_F(DownloadServer, AStoreOfAnotherOwnerIsAskedAboutByHisGivenNameAndSurname)
{
  {
    Engine engine(db, files);
    engine.InitForDownload(Flags());
    ASSERT_EQ(engine.RunTo(), 2);
  }
  VRX_String node("12");
  db.HostDisconnect();
  db.HostConnect(server.host.c_str(), node, 1);
  db.Login(kBob, "builder");
  Engine engine(db, files);
  engine.answer = 0;
  engine.InitForDownload({1, 0, 0, 1});
  engine.RunTo();
  ASSERT_EQ(engine.questions.size(), 1u);
  EXPECT_EQ(engine.questions[0], "The current off-line database belongs to Alice Liddell, on " + server.host +
                                     ".\nWould you like to continue and replace it?");
}

}  // namespace

}  // namespace download_calserver_tests
