/* Off line and back against the stand-in server run in this process:
** going off line onto a store of someone else keeps the user on the
** server; changes made off line (a meeting created with an attendee,
** another moved, a third deleted) reach the server through the replay,
** a change made on the server meanwhile is asked about, and only the
** answer Yes overwrites it. */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

#include "VRX_ConnectionSwitch.h"
#include "VRX_DatabaseLink.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_HostApply.h"
#include "VRX_ReconcileInfo.h"
#include "VRX_TimeZones.h"
#include "VRX_Upload.h"
#include "VRX_UploadReplay.h"
#include "apievent.h"
#include "apiinst.h"
#include "apirights.h"
#include "apiselect.h"
#include "apitask.h"
#include "oviapi2.h"
#include "lst_fakes.h"
#include "lststore.h"
#include "ovicmp.h"
#include "oviapi33.h"
#include "host_copies.h"
#include "support/calserver_node.h"
#include "upload_stubs.h"

namespace offline_calserver_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
    "[user carol]\nitem = 302\npassword = singer\nsurname = King\n";
const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12}, kCarol = {302, 12};
const U32 kStart = 60000000;   // UTC minutes

using hvtest::People;
using hvtest::Times;

/* e made through on with the attendees and dates, the lists then freed;
** what it threw. */
Failure CreateEvent(TestDatabase &on, OVIAPI_Event &e, HLIST atts, HLIST times, OVIAPI_xEvendId &id)
{
  Failure made = Catch([&] { on.EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr); });
  MV_ListDestroy(&atts);
  MV_ListDestroy(&times);
  return made;
}

/* The start times of the dates in the list. */
std::vector<U32> StartsOf(HLIST instances)
{
  std::vector<U32> starts;
  OVIAPI_xInstanceId iid;
  OVIAPI_EventInstance inst;
  for (ERRCODE rc = MV_ListGetFirst(instances, &iid, &inst); rc == 0; rc = MV_ListGetNext(instances, &iid, &inst))
    starts.push_back(inst.StartTime);
  return starts;
}

struct Switch : VRX_ConnectionSwitch {
  using VRX_ConnectionSwitch::VRX_ConnectionSwitch;
  int reSignIns = 0;
  bool ReSignInUser(int) override
  {
    reSignIns++;
    return false;
  }
};

struct Apply : VRX_HostApply {
  using VRX_HostApply::VRX_HostApply;
  int asked = 0;
  bool answer = true;
  bool Reconcile(U16, U16, U16, const VRX_ReconcileSubject &) override
  {
    asked++;
    return answer;
  }
};

/* Ends its process, as a crash would, once an event was created on the
** host and before the replay removed its queue entry. */
struct KillingApply : Apply {
  using Apply::Apply;
  EOutcome ApplyEvent(const LST_QAPI_EVENT &entry) override
  {
    EOutcome outcome = Apply::ApplyEvent(entry);
    if (outcome == kApplied && (entry.OpCode & LST_QOP_EVENT_ADD)) raise(SIGKILL);
    return outcome;
  }
};

using Upload = hvtest::QuietUpload;
using hvtest::NoSteps;

struct OfflineServer : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  CountingHooks alerts;
  CMotifProfile profile{server.profilePath.c_str()};
  TestDatabase db{&profile};
  FakeLSTHooks hooks{dir.path};
  VRX_LSTFiles files{hooks};

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    if (!server.running) GTEST_SKIP() << "no local host name for the stand-in server";
    db.mData = hooks.Path("OfflineData");
    db.mIndex = hooks.Path("OfflineIndex");
    VRX_String node("12");
    db.HostConnect(server.host.c_str(), node, 1);
    db.Login(kAlice, "wonder");
    std::ofstream(hooks.Path("OfflineParameters")) << "[TIMEZONE]\ndefault = UCT\n";
    std::ofstream(hooks.Path("OfflineTimeZones")) << "[UCT]\nindex = 0\n";
  }
  void TearDown() override
  {
    try {
      db.HostDisconnect();
    } catch (...) {
    }
    VRX_SetAppHooks(nullptr);   // the hooks are this fixture's
  }

  OVIAPI_xEvendId NewMeeting(const char *title, U32 start)
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strncpy(e.EventTitle, title, sizeof e.EventTitle - 1);
    OVIAPI_xEvendId id = {};
    Failure made = CreateEvent(db, e, People({kAlice}), Times({start}), id);
    EXPECT_EQ(made.thrown, 0) << made.module << " " << made.label << " " << std::hex << made.code;
    return id;
  }

  /* A store owned by owner on this host holding the server's copies of
  ** the events, as a download leaves it. */
  void MakeStore(const OVIAPI_xItemId &owner, std::vector<OVIAPI_xEvendId> events)
  {
    ASSERT_EQ(LST_Create(db.mData.c_str(), db.mIndex.c_str()), 0u);
    BaseAccess *ba = nullptr;
    ASSERT_EQ(ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
    ASSERT_EQ(LST_OwnerSet(ba, &owner, server.host.c_str()), 0u);
    OVIAPI_Item me;
    ASSERT_EQ(ItemGetById(db.GetSession(), &owner, &me), 0u);
    strcpy(me.PassWord, owner.ItemId == kAlice.ItemId ? "wonder" : "builder");
    me.PassWordRequired = 1;
    ASSERT_EQ(LST_ItemAddOrUpdate(ba, 0, &me), 0u);
    for (const OVIAPI_xItemId &other : {kAlice, kBob, kCarol}) {
      if (other.ItemId == owner.ItemId) continue;
      OVIAPI_Item person;
      ASSERT_EQ(ItemGetById(db.GetSession(), &other, &person), 0u);
      ASSERT_EQ(LST_ItemAddOrUpdate(ba, 0, &person), 0u);
    }
    ASSERT_NO_FATAL_FAILURE(hvtest::CopyEvents(db.GetSession(), ba, events));
    ASSERT_EQ(LST_FileStampValid(ba), 0u);
    DisconnectFromLst(&ba);
  }

  U32 HostStart(const OVIAPI_xEvendId &id)
  {
    OVIAPI_xInstanceId iid = {id, 1};
    OVIAPI_EventInstance inst = {};
    EXPECT_EQ(EvInstGetById(db.GetSession(), &iid, nullptr, &inst, nullptr), 0u);
    return inst.StartTime;
  }

  /* Alice's events on the server by title, with how many there are. */
  std::map<std::string, int> HostTitles() { return hvtest::HostTitles(db.GetSession(), kAlice); }

  /* The replay over the store onto the server the database is on. */
  bool Replay(std::unique_ptr<Apply> &apply, bool answer)
  {
    BaseAccess *ba = nullptr;
    EXPECT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
    apply.reset(new Apply(db.GetSession(), ba, kAlice, false, true));
    apply->answer = answer;
    VRX_UploadReplay replay(ba, *apply);
    replay.LoadCounts();
    NoSteps steps;
    Upload upload(steps);
    const bool whole = replay.UploadRecord(upload);
    replay.LoadCounts();
    EXPECT_FALSE(replay.AnyQueued());
    DisconnectFromLst(&ba);
    return whole;
  }

  /* Signed in apart as who, what is done on the server meanwhile. */
  void Meanwhile(const OVIAPI_xItemId &who, const char *password, const std::function<void(TestDatabase &)> &what)
  {
    TestDatabase other(&profile);
    VRX_String node("12");
    other.HostConnect(server.host.c_str(), node, 1);
    other.Login(who, password);
    what(other);
    other.HostDisconnect();
  }
};

TEST_F(OfflineServer, AStoreOfSomeoneElseKeepsTheUserOnTheServer)
{
  MakeStore(kBob, {});
  Switch sw(db, hooks, files);
  Failure f = Catch([&] { sw.SwitchConnectionState(1); });
  EXPECT_EQ(f.thrown, 1003);
  EXPECT_EQ(f.code, 79464u);
  EXPECT_EQ(f.label, 509);
  EXPECT_EQ(db.GetState(), 3u);
  EXPECT_TRUE(db.IsOnline());
  EXPECT_EQ(db.GetCurrentItemId().ItemId, kAlice.ItemId);
}

TEST_F(OfflineServer, GoingOfflineTakesTheNodesZoneOfTheParameterProfile)
{
  MakeStore(kAlice, {});
  {
    CMotifTextProfile zones(hooks.Path("OfflineTimeZones").c_str());
    VRX_LSTFiles::WriteDefaultZone(zones);
  }
  struct Case {
    const char *params, *zone;
  } cases[] = {
      {"[12]\ntimezone = EST5EDT\n[TIMEZONE]\ndefault = UCT\n", "EST5EDT"},   // the node's own first
      {"[TIMEZONE]\ndefault = EST5EDT\n", "EST5EDT"},                       // else the default
  };
  for (const Case &c : cases) {
    Failure built = Catch([&] { db.BuildTimeZones(); });   // the user's zone on the server
    ASSERT_EQ(built.thrown, 0) << built.module << " " << built.label << " " << std::hex << built.code;
    ASSERT_STRNE(db.GetTZ()->GetSessionTimeZone().GetText(), c.zone);
    std::ofstream(hooks.Path("OfflineParameters")) << c.params;
    Switch sw(db, hooks, files);
    Failure f = Catch([&] { sw.SwitchConnectionState(1); });
    ASSERT_EQ(f.thrown, 0) << f.module << " " << f.label << " " << std::hex << f.code;
    ASSERT_FALSE(db.IsOnline()) << c.params;
    EXPECT_STREQ(db.GetTZ()->GetSessionTimeZone().GetText(), c.zone) << c.params;
    sw.SwitchConnectionState(0);
    ASSERT_TRUE(db.IsOnline());
  }
}

TEST_F(OfflineServer, OfflineChangesReachTheServerAndAHostChangeIsAskedAbout)
{
  const OVIAPI_xEvendId moved = NewMeeting("Review", kStart), gone = NewMeeting("Lunch", kStart + 1440);
  MakeStore(kAlice, {moved, gone});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  ASSERT_EQ(db.GetState(), 3u);
  // Off line: one meeting moved, one deleted, one created with Bob.
  const OVIAPI_xInstanceId movedInstance = {moved, 1};
  db.EvInstSimpleTimeChg(0, movedInstance, kStart + 120, 60);
  Failure deleted = Catch([&] { db.EventDelete(gone); });
  ASSERT_EQ(deleted.thrown, 0) << deleted.module << " " << deleted.label << " " << std::hex << deleted.code;
  OVIAPI_Event e;
  db.EventSetNull(&e);
  strcpy(e.EventTitle, "Planning");
  OVIAPI_xEvendId created = {};
  Failure made = CreateEvent(db, e, People({kAlice, kBob}), Times({kStart + 2880}, 30), created);
  ASSERT_EQ(made.thrown, 0) << made.module << " " << made.label << " " << std::hex << made.code;
  // Meanwhile on the server: the moved meeting's title changed.
  Meanwhile(kAlice, "wonder", [&](TestDatabase &other) {
    OVIAPI_EventInstance inst;
    other.EvInstGetById(&movedInstance, nullptr, &inst, nullptr);
    strcpy(inst.Title, "Review (room changed)");
    other.EvInstWrite(0, inst);
  });
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  ASSERT_EQ(db.GetState(), 3u);
  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;
  EXPECT_EQ(apply->asked, 1);                     // only the entry changed on both sides
  EXPECT_EQ(HostStart(moved), kStart + 120);      // Yes: moved
  OVIAPI_Event check;
  EXPECT_EQ(EventGetById(db.GetSession(), &gone, &check, nullptr, nullptr), 0x1321au);
  ASSERT_NE(apply->LastCreated().EventId, 0u);
  HLIST instances = nullptr, attendances = nullptr;
  ASSERT_EQ(EventGetById(db.GetSession(), &apply->LastCreated(), &check, &instances, &attendances), 0u);
  EXPECT_STREQ(check.EventTitle, "Planning");
  U32 count = 0;
  MV_ListGetElemNum(attendances, &count);
  EXPECT_EQ(count, 2u);   // Alice and Bob
  MV_ListDestroy(&instances);
  MV_ListDestroy(&attendances);
}

TEST_F(OfflineServer, AnsweringNoKeepsTheServersChange)
{
  const OVIAPI_xEvendId moved = NewMeeting("Review", kStart);
  MakeStore(kAlice, {moved});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  const OVIAPI_xInstanceId movedInstance = {moved, 1};
  db.EvInstSimpleTimeChg(0, movedInstance, kStart + 120, 60);
  Meanwhile(kAlice, "wonder",
            [&](TestDatabase &other) { other.EvInstSimpleTimeChg(0, movedInstance, kStart + 300, 60); });
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, false));
  EXPECT_EQ(apply->asked, 1);
  EXPECT_EQ(HostStart(moved), kStart + 300);   // the server's change stays
}

TEST_F(OfflineServer, ARepeatingMeetingCreatedOfflineReachesTheServerWithEveryAttendee)
{
  MakeStore(kAlice, {});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  OVIAPI_Event e;
  db.EventSetNull(&e);
  strcpy(e.EventTitle, "Weekly");
  OVIAPI_xEvendId created = {};
  Failure made = CreateEvent(db, e, People({kAlice, kBob, kCarol}),
                             Times({kStart, kStart + 10080, kStart + 2 * 10080}, 45), created);
  ASSERT_EQ(made.thrown, 0);
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));
  EXPECT_EQ(HostTitles()["Weekly"], 1);   // one event on the host
  HLIST instances = nullptr, attendances = nullptr;
  OVIAPI_Event host;
  ASSERT_EQ(EventGetById(db.GetSession(), &apply->LastCreated(), &host, &instances, &attendances), 0u);
  U32 instanceCount = 0, attendanceCount = 0;
  MV_ListGetElemNum(instances, &instanceCount);
  MV_ListGetElemNum(attendances, &attendanceCount);
  EXPECT_EQ(instanceCount, 3u);
  EXPECT_EQ(attendanceCount, 9u);   // Alice, Bob and Carol on each instance
  EXPECT_EQ(StartsOf(instances), (std::vector<U32>{kStart, kStart + 10080, kStart + 20160}));
  MV_ListDestroy(&instances);
  MV_ListDestroy(&attendances);
}

TEST_F(OfflineServer, AttendanceChangesMadeOfflineReachTheServer)
{
  const OVIAPI_xEvendId meeting = NewMeeting("Review", kStart);
  MakeStore(kAlice, {meeting});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  const OVIAPI_xInstanceId instance = {meeting, 1};
  Failure added = Catch([&] { db.EvInstAttAdd(0, instance, kCarol); });
  ASSERT_EQ(added.thrown, 0) << added.module << " " << added.label << " " << std::hex << added.code;
  OVIAPI_EventAttendance mine;
  const OVIAPI_xEvInstAttId myId = {instance, kAlice};
  ASSERT_EQ(EvInstAttGetById(db.GetSession(), &myId, nullptr, nullptr, &mine), 0u);
  mine.Reminder.ReminderType = 1;
  mine.Reminder.ReminderLen = 2880;
  Failure written = Catch([&] { db.EvInstAttWrite(0, mine); });
  ASSERT_EQ(written.thrown, 0) << written.module << " " << written.label << " " << std::hex << written.code;
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;
  const OVIAPI_xEvInstAttId carolId = {instance, kCarol};
  OVIAPI_EventAttendance carol;
  EXPECT_EQ(EvInstAttGetById(db.GetSession(), &carolId, nullptr, nullptr, &carol), 0u);
  OVIAPI_EventAttendance hostMine;
  ASSERT_EQ(EvInstAttGetById(db.GetSession(), &myId, nullptr, nullptr, &hostMine), 0u);
  EXPECT_EQ(hostMine.Reminder.ReminderLen, 2880u);
}

TEST_F(OfflineServer, ADescriptionWrittenOfflineReachesTheServer)
{
  const OVIAPI_xEvendId meeting = NewMeeting("Review", kStart);
  MakeStore(kAlice, {meeting});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  const OVIAPI_xInstanceId instance = {meeting, 1};
  U32 size = 0;
  Failure written = Catch([&] { db.EvInstCommentReplace(0, instance, "Bring the budget figures.", &size); });
  ASSERT_EQ(written.thrown, 0) << written.module << " " << written.label << " " << std::hex << written.code;
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;
  char text[256] = {0};
  U32 length = 0;
  ASSERT_EQ(EvInstCommentGet(db.GetSession(), 0, &instance, text, sizeof text - 1, &length, nullptr), 0u);
  EXPECT_STREQ(text, "Bring the budget figures.");
}

TEST_F(OfflineServer, AnUploadKilledAfterACreationMakesNoDuplicate)
{
  const OVIAPI_xEvendId moved = NewMeeting("Review", kStart);
  MakeStore(kAlice, {moved});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  OVIAPI_Event e;
  db.EventSetNull(&e);
  strcpy(e.EventTitle, "Planning");
  OVIAPI_xEvendId created = {};
  Failure made = CreateEvent(db, e, People({kAlice, kBob}), Times({kStart + 2880}, 30), created);
  ASSERT_EQ(made.thrown, 0);
  const OVIAPI_xInstanceId movedInstance = {moved, 1};
  db.EvInstSimpleTimeChg(0, movedInstance, kStart + 120, 60);
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  const VRX_String journal = (db.mData + ".upload").c_str();

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A fresh sign-in of its own; the process ends inside the replay.
    TestDatabase mine(&profile);
    VRX_String node("12");
    try {
      mine.HostConnect(server.host.c_str(), node, 1);
      mine.Login(kAlice, "wonder");
    } catch (...) {
      _exit(3);
    }
    BaseAccess *ba = nullptr;
    if (ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()) != 0) _exit(4);
    KillingApply apply(mine.GetSession(), ba, kAlice, false, false);
    apply.SetJournal(journal);
    VRX_UploadReplay replay(ba, apply);
    replay.LoadCounts();
    NoSteps steps;
    Upload upload(steps);
    replay.UploadRecord(upload);
    _exit(5);   // never reached: the creation ends the process
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;
  EXPECT_EQ(HostTitles()["Planning"], 1);   // created once, its entry still queued

  BaseAccess *ba = nullptr;
  ASSERT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
  Apply apply(db.GetSession(), ba, kAlice, false, false);
  apply.SetJournal(journal);
  VRX_UploadReplay replay(ba, apply);
  replay.LoadCounts();
  EXPECT_EQ(replay.EventCount() + replay.InstanceCount(), 2u);   // nothing lost
  NoSteps steps;
  Upload upload(steps);
  EXPECT_TRUE(replay.UploadRecord(upload));
  apply.ClearJournal();
  DisconnectFromLst(&ba);
  EXPECT_EQ(HostTitles()["Planning"], 1);   // no duplicate
  EXPECT_EQ(HostStart(moved), kStart + 120);
}

/* Stops the server while the upload asks about its first change, then
** answers Yes, as a user would with the server gone meanwhile. */
struct StoppingApply : Apply {
  using Apply::Apply;
  std::function<void()> stop;
  bool Reconcile(U16 a, U16 b, U16 c, const VRX_ReconcileSubject &about) override
  {
    if (stop) stop();
    stop = nullptr;
    return Apply::Reconcile(a, b, c, about);
  }
};

/* The run over an open store and its replay, counting what it closes. */
struct StoreSteps : VRX_UploadSteps {
  VRX_UploadReplay &replay;
  int disconnects = 0;
  explicit StoreSteps(VRX_UploadReplay &r) : replay(r) {}
  void EnableRefresh(int) override {}
  bool VerifyFiles() override { return true; }
  bool Connect() override
  {
    replay.LoadCounts();
    return replay.AnyQueued();
  }
  void Disconnect() override { disconnects++; }
  VRX_UploadReplay *Replay() override { return &replay; }
  int DownloadOnUploadPreferred() override { return 0; }
  void StartDownload() override {}
};
struct WindowUpload : Upload {
  using Upload::Upload;
  int shown = 0, killed = 0;
  void DisplayProgressDialog(unsigned short) override { shown++; }
  void KillProgressWindow() override { killed++; }
};

OVIAPI_xTaskId NewTask(TestDatabase &db, const char *title, U32 due)
{
  OVIAPI_Task t;
  memset(&t, 0, sizeof t);
  t.xOwnerId = kAlice;
  t.xCreatorId = kAlice;
  t.Flags = 1;
  t.CompletionWeight = 1;
  t.TimeDue = due;
  strncpy(t.Description, title, sizeof t.Description - 1);
  OVIAPI_xTaskId id = {0, 0};
  db.TaskCreate(&t, &id);
  return id;
}

std::vector<std::string> HostTasks(BaseAccess *host) { return hvtest::HostTasks(host, kAlice); }

TEST_F(OfflineServer, AChangeTheServerRefusesIsToldInWordsAndTheRestOfTheQueueGoesOn)
{
  // Bob's meeting with Alice, in Alice's store as a download leaves it
  OVIAPI_xEvendId meeting = {};
  Meanwhile(kBob, "builder", [&](TestDatabase &bob) {
    OVIAPI_Event e;
    bob.EventSetNull(&e);
    strcpy(e.EventTitle, "Budget");
    e.Security = 3;   // public: still seen by whom Bob takes off it
    EXPECT_EQ(CreateEvent(bob, e, People({kBob, kAlice}), Times({kStart}), meeting).thrown, 0);
  });
  ASSERT_NE(meeting.EventId, 0u);
  MakeStore(kAlice, {meeting});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  // Off line: Alice sets a reminder on Bob's meeting, then makes two tasks
  const OVIAPI_xInstanceId instance = {meeting, 1};
  const OVIAPI_xEvInstAttId mine = {instance, kAlice};
  OVIAPI_EventAttendance att;
  ASSERT_EQ(EvInstAttGetById(db.GetSession(), &mine, nullptr, nullptr, &att), 0u);
  att.Reminder.ReminderType = 1;
  att.Reminder.ReminderLen = 60;
  Failure written = Catch([&] { db.EvInstAttWrite(0, att); });
  ASSERT_EQ(written.thrown, 0) << written.module << " " << written.label << " " << std::hex << written.code;
  NewTask(db, "Agenda notes", kStart + 1440);
  NewTask(db, "Figures", kStart + 2880);
  // Meanwhile Bob removes Alice from his meeting
  ASSERT_NO_FATAL_FAILURE(Meanwhile(kBob, "builder", [&](TestDatabase &bob) {
    ASSERT_EQ(EventDeleteById(bob.GetSession(), 0, &meeting, &instance.InstId, &kAlice), 0u);
  }));
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  VRX_SetDatabaseLink(&db);   // Bob's sessions were the last made
  Failure zones = Catch([&] { db.BuildTimeZones(); });   // the entry's date in the message
  ASSERT_EQ(zones.thrown, 0);
  alerts.texts.clear();

  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));   // every queue empty
  ASSERT_EQ(alerts.texts.size(), 1u) << (alerts.texts.empty() ? "" : alerts.texts[0]);
  const std::string &text = alerts.texts[0];
  EXPECT_NE(text.find("The server refused a change made off line; it was taken out of the upload."), std::string::npos)
      << text;
  EXPECT_NE(text.find("Entry: Budget, "), std::string::npos) << text;
  EXPECT_NE(text.find("Refused: adding an attendee to the meeting's date, with the reply and reminder set off line"),
            std::string::npos) << text;
  EXPECT_NE(text.find("Why: the server does not allow it"), std::string::npos) << text;
  EXPECT_EQ(text.find("Service error"), std::string::npos) << text;
  EXPECT_EQ(HostTasks(db.GetSession()), (std::vector<std::string>{"Agenda notes", "Figures"}));
  OVIAPI_EventAttendance gone;
  EXPECT_EQ(EvInstAttGetById(db.GetSession(), &mine, nullptr, nullptr, &gone), 0x1321cu) << "Bob's removal stays";
}

TEST_F(OfflineServer, ARefusedAttendanceOfADateLeavesItsOtherAttendanceChangesToReachTheServer)
{
  // Alice's meeting with Bob; her store also knows Gil, whom the server
  // no longer has (his change comes first in the store's order)
  const OVIAPI_xEvendId meeting = [&] {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strcpy(e.EventTitle, "Review");
    OVIAPI_xEvendId id = {};
    EXPECT_EQ(CreateEvent(db, e, People({kAlice, kBob}), Times({kStart}), id).thrown, 0);
    return id;
  }();
  MakeStore(kAlice, {meeting});
  const OVIAPI_xItemId kGil = {260, 12};
  {
    BaseAccess *ba = nullptr;
    ASSERT_EQ(ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
    OVIAPI_Item gil;
    ASSERT_EQ(ItemGetById(db.GetSession(), &kBob, &gil), 0u);
    gil.ItemKey = kGil;
    strcpy(gil.X400_Name.SurName, "Gone");
    ASSERT_EQ(LST_ItemAddOrUpdate(ba, 0, &gil), 0u);
    DisconnectFromLst(&ba);
  }
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  // off line, on the one date: Gil and Carol invited, Bob taken off, her
  // own reminder set
  const OVIAPI_xInstanceId instance = {meeting, 1};
  for (const OVIAPI_xItemId &who : {kGil, kCarol}) {
    Failure added = Catch([&] { db.EvInstAttAdd(0, instance, who); });
    ASSERT_EQ(added.thrown, 0) << added.module << " " << added.label << " " << std::hex << added.code;
  }
  Failure removed = Catch([&] { db.EvInstAttDelete(meeting, instance.InstId, kBob); });
  ASSERT_EQ(removed.thrown, 0) << removed.module << " " << removed.label << " " << std::hex << removed.code;
  const OVIAPI_xEvInstAttId myId = {instance, kAlice};
  OVIAPI_EventAttendance mine;
  ASSERT_EQ(EvInstAttGetById(db.GetSession(), &myId, nullptr, nullptr, &mine), 0u);
  mine.Reminder.ReminderType = 1;
  mine.Reminder.ReminderLen = 2880;
  Failure written = Catch([&] { db.EvInstAttWrite(0, mine); });
  ASSERT_EQ(written.thrown, 0) << written.module << " " << written.label << " " << std::hex << written.code;
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  Failure zones = Catch([&] { db.BuildTimeZones(); });   // the entry's date in the message
  ASSERT_EQ(zones.thrown, 0);
  alerts.texts.clear();

  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));   // every queue empty
  // Gil's invitation refused, told once; the other three changes applied
  ASSERT_EQ(alerts.texts.size(), 1u) << (alerts.texts.empty() ? "" : alerts.texts[0]);
  EXPECT_NE(alerts.texts[0].find("Refused: adding an attendee to the meeting's date"), std::string::npos)
      << alerts.texts[0];
  EXPECT_NE(alerts.texts[0].find("Why: the server does not know one of the people named."), std::string::npos)
      << alerts.texts[0];
  OVIAPI_EventAttendance onHost;
  const OVIAPI_xEvInstAttId carolId = {instance, kCarol}, bobId = {instance, kBob};
  EXPECT_EQ(EvInstAttGetById(db.GetSession(), &carolId, nullptr, nullptr, &onHost), 0u) << "Carol not invited";
  EXPECT_EQ(EvInstAttGetById(db.GetSession(), &bobId, nullptr, nullptr, &onHost), 0x1321cu) << "Bob still invited";
  ASSERT_EQ(EvInstAttGetById(db.GetSession(), &myId, nullptr, nullptr, &onHost), 0u);
  EXPECT_EQ(onHost.Reminder.ReminderLen, 2880u) << "her reminder lost";
}

TEST_F(OfflineServer, AServerStoppedMidUploadEndsTheUploadCleanlyAndLosesNothing)
{
  const OVIAPI_xEvendId review = NewMeeting("Review", kStart), lunch = NewMeeting("Lunch", kStart + 1440);
  MakeStore(kAlice, {review, lunch});
  Switch sw(db, hooks, files);
  ASSERT_NO_FATAL_FAILURE(hvtest::MovedOfflineAndOnTheServer(db, sw, review, lunch, kStart));
  alerts.texts.clear();
  VRX_Except::ResetFatalErrorReported();

  BaseAccess *ba = nullptr;
  ASSERT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
  StoppingApply apply(db.GetSession(), ba, kAlice, false, true);
  apply.stop = [&] { server.Stop(); };
  VRX_UploadReplay replay(ba, apply);
  StoreSteps steps(replay);
  WindowUpload upload(steps);
  bool whole = true;
  Failure f = Catch([&] { whole = upload.Begin(); });
  VRX_Except::ResetFatalErrorReported();
  EXPECT_EQ(f.thrown, 0) << "left the upload: " << f.module << " " << f.label << " " << std::hex << f.code;
  EXPECT_FALSE(whole);
  EXPECT_EQ(apply.asked, 1);
  ASSERT_EQ(alerts.texts.size(), 1u);
  EXPECT_NE(alerts.texts[0].find("The connection to the server has been lost."), std::string::npos) << alerts.texts[0];
  EXPECT_EQ(upload.shown, 1);
  EXPECT_GE(upload.killed, 1) << "the window stays up";
  EXPECT_GE(steps.disconnects, 1);
  replay.LoadCounts();
  EXPECT_EQ(replay.InstanceCount(), 2u) << "both changes wait for the next upload";
  DisconnectFromLst(&ba);
}

}  // namespace

namespace {

TEST_F(OfflineServer, TasksLinkedOfflineAreLinkedToTheUsersAttendanceOnTheServer)
{
  const OVIAPI_xEvendId review = NewMeeting("Review", kStart);
  MakeStore(kAlice, {review});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  // Off line: a meeting of two dates made, a task linked to its second
  // date, another to the meeting that was on the server already.
  OVIAPI_Event e;
  db.EventSetNull(&e);
  strcpy(e.EventTitle, "Planning");
  OVIAPI_xEvendId planning = {};
  Failure made = CreateEvent(db, e, People({kAlice}), Times({kStart + 1440, kStart + 2 * 1440}, 30), planning);
  ASSERT_EQ(made.thrown, 0);
  struct {
    const char *title;
    OVIAPI_xEvendId event;
    U16 instance;
  } links[] = {{"Minutes of the planning", planning, 2}, {"Minutes of the review", review, 1}};
  for (const auto &l : links) {
    OVIAPI_Task t;
    ASSERT_EQ(TaskSetNull(db.GetSession(), &t), 0u);
    strcpy(t.Description, l.title);
    OVIAPI_xTaskId id = {};
    Failure created = Catch([&] { db.TaskCreate(&t, &id); });
    ASSERT_EQ(created.thrown, 0) << created.label << " " << std::hex << created.code;
    OVIAPI_xEvInstAttId link;
    memset(&link, 0, sizeof link);
    link.xEvInstId.xEventId = l.event;
    link.xEvInstId.InstId = l.instance;
    link.xItemId = kAlice;
    Failure linked = Catch([&] { db.TaskLinkToEvent(0, id, link); });
    ASSERT_EQ(linked.thrown, 0) << linked.label << " " << std::hex << linked.code;
  }
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;
  const OVIAPI_xEvendId hostPlanning = apply->LastCreated();
  ASSERT_NE(hostPlanning.EventId, 0u);
  HLIST instances = nullptr;
  ASSERT_EQ(EventGetById(db.GetSession(), &hostPlanning, nullptr, &instances, nullptr), 0u);
  std::vector<U16> numbers;
  OVIAPI_xInstanceId iid;
  OVIAPI_EventInstance inst;
  for (ERRCODE rc = MV_ListGetFirst(instances, &iid, &inst); rc == 0; rc = MV_ListGetNext(instances, &iid, &inst))
    numbers.push_back(inst.xEvInstId.InstId);
  MV_ListDestroy(&instances);
  ASSERT_EQ(numbers.size(), 2u);
  std::map<std::string, OVIAPI_xEvInstAttId> hostLinks;
  U32 setId = 0, count = 0;
  ASSERT_EQ(TaskSelectForOwner(db.GetSession(), 0, 0, 0, &kAlice, &setId, &count), 0u);
  HLIST tasks = nullptr;
  U8 end = 0;
  ASSERT_EQ(TaskEnum(db.GetSession(), 1, 0, setId, count + 1, &tasks, &end), 0u);
  OVIAPI_xTaskId tid;
  OVIAPI_Task task;
  for (ERRCODE rc = MV_ListGetFirst(tasks, &tid, &task); rc == 0; rc = MV_ListGetNext(tasks, &tid, &task))
    hostLinks[task.Description] = task.xEvInstAttId;
  if (tasks) MV_ListDestroy(&tasks);
  ASSERT_EQ(hostLinks.size(), 2u);
  const struct {
    const char *title;
    OVIAPI_xEvendId event;
    U16 instance;
  } expected[] = {{"Minutes of the planning", hostPlanning, numbers[1]}, {"Minutes of the review", review, 1}};
  for (const auto &x : expected) {
    const OVIAPI_xEvInstAttId &l = hostLinks[x.title];
    EXPECT_EQ(l.xEvInstId.xEventId.EventId, x.event.EventId) << x.title;
    EXPECT_EQ(l.xEvInstId.InstId, x.instance) << x.title;
    EXPECT_TRUE(ItemIdxEqual(&l.xItemId, &kAlice)) << x.title;
  }
}

TEST_F(OfflineServer, ATaskRewrittenOfflineLosesItsLinkToAMeetingGoneFromTheServer)
{
  const OVIAPI_xEvendId review = NewMeeting("Review", kStart);
  OVIAPI_Task t;
  ASSERT_EQ(TaskSetNull(db.GetSession(), &t), 0u);
  strcpy(t.Description, "Minutes");
  OVIAPI_xTaskId id = {};
  ASSERT_EQ(TaskCreate(db.GetSession(), 0, &t, &id), 0u);
  OVIAPI_xEvInstAttId link;
  memset(&link, 0, sizeof link);
  link.xEvInstId.xEventId = review;
  link.xEvInstId.InstId = 1;
  link.xItemId = kAlice;
  ASSERT_EQ(TaskLinkToEvent(db.GetSession(), 0, id, link), 0u);
  ASSERT_EQ(TaskGetById(db.GetSession(), 0, &id, &t), 0u);
  ASSERT_EQ(t.xEvInstAttId.xEvInstId.xEventId.EventId, review.EventId);
  MakeStore(kAlice, {review});
  {
    BaseAccess *ba = nullptr;
    ASSERT_EQ(ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
    ASSERT_EQ(LST_TaskAddOrUpdate(ba, 0, &t), 0u);
    DisconnectFromLst(&ba);
  }
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  strcpy(t.Description, "Minutes, revised");
  Failure written = Catch([&] { db.TaskUpdate(&t); });
  ASSERT_EQ(written.thrown, 0) << written.label << " " << std::hex << written.code;
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  ASSERT_EQ(EventDeleteById(db.GetSession(), 0, &review, nullptr, nullptr), 0u);   // meanwhile on the server
  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));
  for (const std::string &text : alerts.texts) ADD_FAILURE() << text;
  OVIAPI_Task host;
  ASSERT_EQ(TaskGetById(db.GetSession(), 0, &id, &host), 0u);
  EXPECT_STREQ(host.Description, "Minutes, revised");
  EXPECT_EQ(host.xEvInstAttId.xEvInstId.xEventId.EventId, 0u);
}

TEST_F(OfflineServer, ADateAddedOfflineToAMeetingOnTheServerBecomesANewInstanceOfIt)
{
  // Review with Alice and Bob on the server; Carol invited to it there
  // meanwhile changes nothing of the date added off line.
  OVIAPI_xEvendId review = {};
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strcpy(e.EventTitle, "Review");
    ASSERT_EQ(CreateEvent(db, e, People({kAlice, kBob}), Times({kStart}), review).thrown, 0);
  }
  MakeStore(kAlice, {review});
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  OVIAPI_EventInstance date;
  const OVIAPI_xInstanceId first = {review, 1};
  ASSERT_EQ(EvInstGetById(db.GetSession(), &first, nullptr, &date, nullptr), 0u);
  date.StartTime = kStart + 10080;
  HLIST who = People({kAlice, kBob});
  OVIAPI_xInstanceId added = {};
  Failure made = Catch([&] { db.EvInstAdd(0, review, date, who, added); });
  MV_ListDestroy(&who);
  ASSERT_EQ(made.thrown, 0) << made.label << " " << std::hex << made.code;
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  std::unique_ptr<Apply> apply;
  EXPECT_TRUE(Replay(apply, true));
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;
  EXPECT_EQ(HostTitles()["Review"], 1);   // no second meeting
  HLIST instances = nullptr, attendances = nullptr;
  ASSERT_EQ(EventGetById(db.GetSession(), &review, nullptr, &instances, &attendances), 0u);
  std::vector<U32> starts = StartsOf(instances);
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(starts, (std::vector<U32>{kStart, kStart + 10080}));
  U32 count = 0;
  MV_ListGetElemNum(attendances, &count);
  EXPECT_EQ(count, 4u);   // Alice and Bob on both dates
  MV_ListDestroy(&instances);
  MV_ListDestroy(&attendances);
}

/* Asks through the descriptions the program shows, and keeps them. */
struct DescribingApply : Apply {
  using Apply::Apply;
  BaseAccess *store = nullptr;
  std::vector<VRX_ReconcileInfo::Question> questions;
  bool Reconcile(U16 offlineState, U16 hostState, U16 action, const VRX_ReconcileSubject &about) override
  {
    questions.push_back(
        VRX_ReconcileInfo::MakeQuestion(store, db->GetSession(), kAlice, offlineState, hostState, action, about));
    return false;
  }
  TestDatabase *db = nullptr;
};

std::string LongDateOf(U32 utc)
{
  MV_DATE date;
  memset(&date, 0, sizeof date);
  UTCTimeToDate(utc, date);
  VRX_String out;
  VRX_GenPrefs::FormatLongDate(date, out);
  return out.GetText();
}

std::string TimeOf(U32 utc)
{
  VRX_String out;
  VRX_GenPrefs::FormatTime(utc, out);
  return out.GetText();
}

TEST_F(OfflineServer, TheReconcileQuestionDescribesTheOfflineAndTheHostCopy)
{
  // On the server: a meeting with a location and Alice's reminder of a
  // year, a weekly meeting of two dates, a task.
  const OVIAPI_xEvendId review = NewMeeting("Review", kStart);
  const OVIAPI_xInstanceId reviewDate = {review, 1};
  {
    OVIAPI_EventInstance inst;
    ASSERT_EQ(EvInstGetById(db.GetSession(), &reviewDate, nullptr, &inst, nullptr), 0u);
    strcpy(inst.Location, "Room 1");
    ASSERT_EQ(EvInstWrite(db.GetSession(), 0, &inst), 0u);
    const OVIAPI_xEvInstAttId mine = {reviewDate, kAlice};
    OVIAPI_EventAttendance att;
    ASSERT_EQ(EvInstAttGetById(db.GetSession(), &mine, nullptr, nullptr, &att), 0u);
    att.Reminder.ReminderType = 1;
    att.Reminder.ReminderLen = 524160;
    ASSERT_EQ(EvInstAttWrite(db.GetSession(), 0, &att), 0u);
  }
  OVIAPI_xEvendId weekly = {};
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strcpy(e.EventTitle, "Weekly");
    ASSERT_EQ(CreateEvent(db, e, People({kAlice}), Times({kStart, kStart + 10080}, 45), weekly).thrown, 0);
  }
  OVIAPI_Task t;
  ASSERT_EQ(TaskSetNull(db.GetSession(), &t), 0u);
  strcpy(t.Description, "Minutes");
  t.Priority = 12;
  t.CompletionLevel = 100;
  t.TimeStarted = 0;
  t.TimeMustStart = 0;
  t.TimeDue = kStart;
  t.ReminderDue.ReminderType = 0;
  t.ReminderMustStart.ReminderType = 0;
  OVIAPI_xTaskId task = {};
  ASSERT_EQ(TaskCreate(db.GetSession(), 0, &t, &task), 0u);
  ASSERT_EQ(TaskGetById(db.GetSession(), 0, &task, &t), 0u);
  MakeStore(kAlice, {review, weekly});
  {
    BaseAccess *ba = nullptr;
    ASSERT_EQ(ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
    ASSERT_EQ(LST_TaskAddOrUpdate(ba, 0, &t), 0u);
    DisconnectFromLst(&ba);
  }
  // Off line: the meeting's date and the weekly meeting renamed, the task deleted.
  Switch sw(db, hooks, files);
  sw.SwitchConnectionState(1);
  ASSERT_FALSE(db.IsOnline());
  {
    OVIAPI_EventInstance inst;
    db.EvInstGetById(&reviewDate, nullptr, &inst, nullptr);
    strcpy(inst.Title, "Review (off line)");
    db.EvInstWrite(0, inst);
    OVIAPI_Event e;
    ASSERT_EQ(EventGetById(db.GetSession(), &weekly, &e, nullptr, nullptr), 0u);
    strcpy(e.EventTitle, "Weekly (off line)");
    Failure written = Catch([&] { db.EventWrite(0, e); });
    ASSERT_EQ(written.thrown, 0) << written.label << " " << std::hex << written.code;
    Failure gone = Catch([&] { db.TaskDeleteById(0, &task); });
    ASSERT_EQ(gone.thrown, 0) << gone.label << " " << std::hex << gone.code;
  }
  sw.SwitchConnectionState(0);
  ASSERT_TRUE(db.IsOnline());
  // Meanwhile on the server: both meetings renamed there too.
  {
    OVIAPI_EventInstance inst;
    ASSERT_EQ(EvInstGetById(db.GetSession(), &reviewDate, nullptr, &inst, nullptr), 0u);
    strcpy(inst.Title, "Review (server)");
    ASSERT_EQ(EvInstWrite(db.GetSession(), 0, &inst), 0u);
    OVIAPI_Event e;
    ASSERT_EQ(EventGetById(db.GetSession(), &weekly, &e, nullptr, nullptr), 0u);
    strcpy(e.EventTitle, "Weekly (server)");
    e.ImportanceLevel = 1;
    ASSERT_EQ(EventWrite(db.GetSession(), 0, &e), 0u);
  }
  Failure zones = Catch([&] { db.BuildTimeZones(); });   // dates and times shown in the user's zone
  ASSERT_EQ(zones.thrown, 0);
  struct Formats {
    VRX_GEN_PREFS kept = *VRX_GenPrefs::Get();
    Formats()
    {
      VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
      VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
    }
    ~Formats() { *VRX_GenPrefs::Get() = kept; }
  } formats;
  ASSERT_FALSE(LongDateOf(kStart).empty());
  ASSERT_FALSE(TimeOf(kStart).empty());
  BaseAccess *ba = nullptr;
  ASSERT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, db.mData.c_str(), db.mIndex.c_str()), 0u);
  DescribingApply apply(db.GetSession(), ba, kAlice, true, true);
  apply.store = ba;
  apply.db = &db;
  VRX_UploadReplay replay(ba, apply);
  replay.LoadCounts();
  NoSteps steps;
  Upload upload(steps);
  Failure replayed = Catch([&] { replay.UploadRecord(upload); });
  DisconnectFromLst(&ba);
  ASSERT_EQ(replayed.thrown, 0) << replayed.module << " " << replayed.label << " " << std::hex << replayed.code;
  for (const std::string &text : alerts.texts) ADD_FAILURE() << text;
  ASSERT_EQ(apply.questions.size(), 3u);
  std::map<U16, VRX_ReconcileInfo::Question> byIcon;
  std::vector<std::string> offline, host;
  for (const auto &q : apply.questions) {
    offline.push_back(q.offline.GetText());
    host.push_back(q.host.GetText());
  }
  // events first: the weekly meeting; then the date; then the task
  const std::string weeklyTail = "(Recurring Dates)\n(Recurring Times)\nImportance level: ";
  EXPECT_EQ(offline[0], "Weekly (off line)\n" + weeklyTail + "Highest, Access Level: Normal\n");
  EXPECT_EQ(host[0], "Weekly (server)\n" + weeklyTail + "High, Access Level: Normal\n");
  EXPECT_STREQ(apply.questions[0].caption.GetText(), "Off-line: MODIFIED, Host: MODIFIED");
  EXPECT_STREQ(apply.questions[0].action.GetText(), "Do you want to update the server record?");
  const std::string dateTail = "\n" + LongDateOf(kStart) + "\n" + TimeOf(kStart) + "-" + TimeOf(kStart + 60) +
                               "  \nReply: Confirmed\nImportance level: Highest, Access Level: Normal\n"
                               "Location: Room 1\nYour reminder for Meeting:\n\tPop-up window for 1 year(s)\n";
  EXPECT_EQ(offline[1], "Review (off line)" + dateTail);
  EXPECT_EQ(host[1], "Review (server)" + dateTail);
  EXPECT_EQ(apply.questions[1].icon, 1080);
  EXPECT_EQ(offline[2], "The Agenda Entry has been deleted.");
  EXPECT_EQ(host[2], "Minutes\nStart Work,  - \nDue By, " + LongDateOf(kStart) + ", " + TimeOf(kStart) +
                         "\n - \nPriority: C, Access: Normal\n");
  EXPECT_STREQ(apply.questions[2].caption.GetText(), "Off-line: DELETED, Host: UNMODIFIED");
  EXPECT_EQ(apply.questions[2].icon, 1084);
}

}  // namespace

}  // namespace offline_calserver_tests
