/* The upload killed at random moments: a child process replays a store of
** off-line changes (two meetings and two tasks created, one task linked to
** a new meeting, a meeting renamed and given a second date, one moved, one
** deleted) onto the stand-in server and is killed with SIGKILL after a
** random delay; the next upload, in this process, finishes the work. Whatever the moment,
** the server then holds every change once: nothing lost, nothing doubled.
**
** HV_UPLOAD_KILLS sets the number of runs (default 300; docs/TESTING.md
** names a long run), HV_UPLOAD_KILL_SEED the seed of the delays. */
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>

#include "VRX_HostApply.h"
#include "VRX_Upload.h"
#include "VRX_UploadJournal.h"
#include "VRX_UploadReplay.h"
#include "apievent.h"
#include "apiframe.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apistamp.h"
#include "apitask.h"
#include "lst_fakes.h"
#include "lstcreate.h"
#include "oviapi2.h"
#include "oviapi33.h"
#include "host_copies.h"
#include "support/calserver_node.h"
#include "upload_stubs.h"

namespace upload_kill_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n";
const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12};
const U32 kStart = 60000000;

struct Apply : VRX_HostApply {
  using VRX_HostApply::VRX_HostApply;
  bool Reconcile(U16, U16, U16, const VRX_ReconcileSubject &) override { return true; }
};

using Upload = hvtest::QuietUpload;
using hvtest::NoSteps;

unsigned EnvNumber(const char *name, unsigned fallback)
{
  const char *v = getenv(name);
  return v && *v ? (unsigned)strtoul(v, nullptr, 10) : fallback;
}

using hvtest::People;
using hvtest::Times;

/* What one run put on the server, read back by title. */
struct HostState {
  std::map<std::string, std::vector<OVIAPI_Event>> events;
  std::map<std::string, std::vector<OVIAPI_Task>> tasks;
};

struct UploadKill : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  CountingHooks alerts;
  CMotifProfile profile{server.profilePath.c_str()};
  TestDatabase db{&profile};
  std::string data, index, journal;
  unsigned inFlight = 0;
  unsigned lingered = 0;   // runs whose child's connection outlived it

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    if (!server.running) GTEST_SKIP() << "no local host name for the stand-in server";
    data = dir.path + "/OfflineData";
    index = dir.path + "/OfflineIndex";
    journal = data + ".upload";
    SignIn(db);
  }
  void TearDown() override
  {
    try {
      db.HostDisconnect();
    } catch (...) {
    }
    VRX_SetAppHooks(nullptr);
  }
  void SignIn(TestDatabase &d)
  {
    VRX_String node("12");
    d.HostConnect(server.host.c_str(), node, 1);
    d.Login(kAlice, "wonder");
  }

  OVIAPI_xEvendId HostMeeting(const std::string &title, U32 start)
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    strncpy(e.EventTitle, title.c_str(), sizeof e.EventTitle - 1);
    HLIST atts = People({kAlice}), times = Times({start});
    OVIAPI_xEvendId id = {};
    EXPECT_EQ(EventCreate(db.GetSession(), 0, 0, &e, atts, times, nullptr, nullptr, &id, nullptr), 0u);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    return id;
  }

  /* A store as a download leaves it, holding the host's meetings, then the
  ** run's off-line changes made on it. */
  void MakeStore(const std::string &tag, const std::vector<OVIAPI_xEvendId> &downloaded)
  {
    unlink(data.c_str());
    unlink(index.c_str());
    unlink(journal.c_str());
    ASSERT_EQ(LST_Create(data.c_str(), index.c_str()), 0u);
    BaseAccess *ba = nullptr;
    ASSERT_EQ(ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()), 0u);
    ASSERT_EQ(LST_OwnerSet(ba, &kAlice, server.host.c_str()), 0u);
    for (const OVIAPI_xItemId &who : {kAlice, kBob}) {
      OVIAPI_Item person;
      ASSERT_EQ(ItemGetById(db.GetSession(), &who, &person), 0u);
      ASSERT_EQ(LST_ItemAddOrUpdate(ba, 0, &person), 0u);
    }
    ASSERT_NO_FATAL_FAILURE(hvtest::CopyEvents(db.GetSession(), ba, downloaded));
    ASSERT_EQ(LST_FileStampValid(ba), 0u);
    DisconnectFromLst(&ba);

    // Off line, through a session of the store's owner: every call queued.
    ASSERT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, data.c_str(), index.c_str()), 0u);
    ba->CurrentItemId = kAlice.ItemId;
    ba->CurrentNodeId = kAlice.NodeId;
    OVIAPI_xEvendId newA = {}, newB = {};
    for (auto *made : {&newA, &newB}) {
      OVIAPI_Event e;
      ASSERT_EQ(EventSetNull(ba, &e), 0u);
      const std::string title = tag + (made == &newA ? " new A" : " new B");
      strncpy(e.EventTitle, title.c_str(), sizeof e.EventTitle - 1);
      HLIST atts = made == &newA ? People({kAlice, kBob}) : People({kAlice});
      HLIST times = made == &newA ? Times({kStart + 60, kStart + 1500}) : Times({kStart + 3000});
      ASSERT_EQ(EventCreate(ba, 0, 0, &e, atts, times, nullptr, nullptr, made, nullptr), 0u);
      MV_ListDestroy(&atts);
      MV_ListDestroy(&times);
    }
    OVIAPI_Event renamed;
    ASSERT_EQ(EventGetById(ba, &downloaded[0], &renamed, nullptr, nullptr), 0u);
    strcpy(renamed.EventTitle, (tag + " renamed").c_str());
    ASSERT_EQ(EventWrite(ba, 0, &renamed), 0u);
    // A second date of the renamed meeting.
    OVIAPI_EventInstance date;
    const OVIAPI_xInstanceId first = {downloaded[0], 1};
    ASSERT_EQ(EvInstGetById(ba, &first, nullptr, &date, nullptr), 0u);
    date.StartTime = kStart + 10080;
    HLIST who = People({kAlice, kBob});
    OVIAPI_xInstanceId added = {};
    ASSERT_EQ(EvInstAdd(ba, 0, downloaded[0], date, who, &added), 0u);
    MV_ListDestroy(&who);
    const OVIAPI_xInstanceId moved = {downloaded[1], 1};
    ASSERT_EQ(EvInstSimpleTimeChg(ba, 0, &moved, kStart + 240, 60), 0u);
    ASSERT_EQ(EventDeleteById(ba, 0, &downloaded[2], nullptr, nullptr), 0u);
    for (const char *name : {" task A", " task B"}) {
      OVIAPI_Task t;
      ASSERT_EQ(TaskSetNull(ba, &t), 0u);
      strncpy(t.Description, (tag + name).c_str(), sizeof t.Description - 1);
      OVIAPI_xTaskId tid = {};
      ASSERT_EQ(TaskCreate(ba, 0, &t, &tid), 0u);
      if (name[6] == 'B') {
        // Linked to Alice's attendance on the second date of new meeting A.
        OVIAPI_xEvInstAttId link;
        memset(&link, 0, sizeof link);
        link.xEvInstId.xEventId.EventId = newA.EventId;
        link.xEvInstId.xEventId.NodeId = newA.NodeId;
        link.xEvInstId.InstId = 2;
        link.xItemId = kAlice;
        ASSERT_EQ(TaskLinkToEvent(ba, 0, tid, link), 0u);
      }
    }
    DisconnectFromLst(&ba);
  }

  /* The upload over the store with a journal, as the program runs it. */
  bool Replay(TestDatabase &d, bool clear)
  {
    BaseAccess *ba = nullptr;
    if (ConnectToLst(&ba, 0x80000001, nullptr, nullptr, data.c_str(), index.c_str()) != 0) return false;
    Apply apply(d.GetSession(), ba, kAlice, false, false);
    apply.SetJournal(journal.c_str());
    VRX_UploadReplay replay(ba, apply);
    replay.LoadCounts();
    NoSteps steps;
    Upload upload(steps);
    bool whole = replay.UploadRecord(upload);
    replay.LoadCounts();
    whole = whole && !replay.AnyQueued();
    if (whole && clear) apply.ClearJournal();
    DisconnectFromLst(&ba);
    return whole;
  }

  HostState Host(const std::string &tag)
  {
    HostState out;
    U32 setId = 0, count = 0;
    EXPECT_EQ(EventSelectForOwner(db.GetSession(), 0, 0, 0, &kAlice, &setId, &count), 0u);
    for (U32 step = 1; count; step = 2) {
      HLIST events = nullptr;
      U8 end = 0;
      EXPECT_EQ(EventEnum(db.GetSession(), step, 0, setId, count + 1, &events, nullptr, nullptr, &end), 0u);
      OVIAPI_xEvendId id;
      OVIAPI_Event ev;
      for (ERRCODE rc = MV_ListGetFirst(events, &id, &ev); rc == 0; rc = MV_ListGetNext(events, &id, &ev))
        if (strncmp(ev.EventTitle, tag.c_str(), tag.size()) == 0) out.events[ev.EventTitle].push_back(ev);
      if (events) MV_ListDestroy(&events);
      if (end) break;
    }
    SetDeleteById(db.GetSession(), 0, setId);
    HLIST tasks = nullptr;
    EXPECT_EQ(TaskSelectForOwner(db.GetSession(), 0, 0, 0, &kAlice, &setId, &count), 0u);
    for (U32 step = 1; count; step = 2) {
      U8 end = 0;
      EXPECT_EQ(TaskEnum(db.GetSession(), step, 0, setId, count + 1, &tasks, &end), 0u);
      OVIAPI_xTaskId id;
      OVIAPI_Task t;
      for (ERRCODE rc = MV_ListGetFirst(tasks, &id, &t); rc == 0; rc = MV_ListGetNext(tasks, &id, &t))
        if (strncmp(t.Description, tag.c_str(), tag.size()) == 0) out.tasks[t.Description].push_back(t);
      if (tasks) MV_ListDestroy(&tasks);
      if (end) break;
    }
    SetDeleteById(db.GetSession(), 0, setId);
    return out;
  }

  /* Every change of the run on the server once; the run's records are then
  ** removed, so that the server stays small. */
  void Check(const std::string &tag, const OVIAPI_xEvendId &moved, const std::string &trace)
  {
    SCOPED_TRACE(trace);
    HostState s = Host(tag);
    for (const char *title : {" new A", " new B", " renamed", " move"})
      EXPECT_EQ(s.events[tag + title].size(), 1u) << tag + title;
    EXPECT_EQ(s.events.count(tag + " keep"), 0u);
    EXPECT_EQ(s.events.count(tag + " gone"), 0u);
    EXPECT_EQ(s.events.size(), 4u);
    for (const char *title : {" task A", " task B"}) EXPECT_EQ(s.tasks[tag + title].size(), 1u) << tag + title;
    EXPECT_EQ(s.tasks.size(), 2u);
    if (s.events[tag + " renamed"].size() == 1) {
      HLIST instances = nullptr, atts = nullptr;
      EXPECT_EQ(EventGetById(db.GetSession(), &s.events[tag + " renamed"][0].xEventId, nullptr, &instances, &atts), 0u);
      U32 dates = 0, people = 0;
      if (instances) MV_ListGetElemNum(instances, &dates), MV_ListDestroy(&instances);
      if (atts) MV_ListGetElemNum(atts, &people), MV_ListDestroy(&atts);
      EXPECT_EQ(dates, 2u);    // its date added off line, once
      EXPECT_EQ(people, 3u);   // Alice on both, Bob on the new one
    }
    OVIAPI_xInstanceId movedInstance = {moved, 1};
    OVIAPI_EventInstance inst = {};
    EXPECT_EQ(EvInstGetById(db.GetSession(), &movedInstance, nullptr, &inst, nullptr), 0u);
    EXPECT_EQ(inst.StartTime, kStart + 240);
    if (s.events[tag + " new A"].size() == 1 && s.tasks[tag + " task B"].size() == 1) {
      const OVIAPI_xEvendId a = s.events[tag + " new A"][0].xEventId;
      const OVIAPI_xEvInstAttId &link = s.tasks[tag + " task B"][0].xEvInstAttId;
      EXPECT_EQ(link.xEvInstId.xEventId.EventId, a.EventId);
      EXPECT_EQ(link.xEvInstId.InstId, 2);
      EXPECT_TRUE(ItemIdxEqual(&link.xItemId, &kAlice));
      HLIST atts = nullptr;
      OVIAPI_Event e;
      EXPECT_EQ(EventGetById(db.GetSession(), &a, &e, nullptr, &atts), 0u);
      U32 n = 0;
      if (atts) MV_ListGetElemNum(atts, &n), MV_ListDestroy(&atts);
      EXPECT_EQ(n, 4u);   // Alice and Bob on each of its two dates
    }
    for (auto &e : s.events)
      for (const OVIAPI_Event &ev : e.second) EventDeleteById(db.GetSession(), 0, &ev.xEventId, nullptr, nullptr);
    for (auto &t : s.tasks)
      for (const OVIAPI_Task &task : t.second) TaskDeleteById(db.GetSession(), 0, &task.xTaskId);
  }

  /* Waits until the server holds no more than held connections (a minute
  ** at most); whether it does. */
  bool ServerLetGo(unsigned held)
  {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (server.Connections() > held && std::chrono::steady_clock::now() < until) {
      struct timespec t = {0, 1000000};
      nanosleep(&t, nullptr);
    }
    return server.Connections() <= held;
  }

  /* One run: its store, the child killed after delay microseconds (never
  ** when delay is 0), the finishing upload and the checks. Returns how long
  ** the child's upload took when it was not killed. */
  long Run(unsigned run, long delay, bool &killed)
  {
    const std::string tag = "r" + std::to_string(run);
    const OVIAPI_xEvendId keep = HostMeeting(tag + " keep", kStart), move = HostMeeting(tag + " move", kStart + 120),
                          gone = HostMeeting(tag + " gone", kStart + 180);
    MakeStore(tag, {keep, move, gone});
    if (HasFatalFailure()) return 0;
    const unsigned held = server.Connections();
    int ready[2];
    if (pipe(ready) != 0) return ADD_FAILURE(), 0;
    const pid_t child = fork();
    if (child < 0) return ADD_FAILURE(), 0;
    if (child == 0) {
      close(ready[0]);
      int code = 3;
      try {
        TestDatabase mine(&profile);
        SignIn(mine);
        if (write(ready[1], "r", 1) != 1) _exit(4);
        code = Replay(mine, false) ? 0 : 1;
      } catch (...) {
        code = 2;
      }
      _exit(code);
    }
    close(ready[1]);
    char c = 0;
    const bool signedIn = read(ready[0], &c, 1) == 1;
    close(ready[0]);
    const auto began = std::chrono::steady_clock::now();
    if (signedIn && delay > 0) {
      struct timespec t = {delay / 1000000, (delay % 1000000) * 1000};
      nanosleep(&t, nullptr);
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const long took = (long)std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - began).count();
    killed = WIFSIGNALED(status);
    // What the child sent before it died may still wait at the server: a
    // replay searching the host before it is served finds nothing and sends
    // the change again. The server closes the child's connection once it has
    // served all it read; a program started again comes no sooner.
    lingered += server.Connections() > held;
    if (!ServerLetGo(held)) return ADD_FAILURE() << tag << ": the server kept the killed child's connection", 0;
    // Creations the kill caught between their mark and the server's answer.
    VRX_UploadJournal j;
    j.SetPath(journal.c_str());
    for (const VRX_UploadJournal::Record &r : j.Read()) {
      VRX_UploadJournal::Record made;
      if ((r.kind == VRX_UploadJournal::kEventMark || r.kind == VRX_UploadJournal::kTaskMark ||
           r.kind == VRX_UploadJournal::kInstanceMark) &&
          !j.Find(r.kind + 1, r.offline, r.offlineNode, r.offlineInstance, made))
        inFlight++;
    }
    EXPECT_TRUE(signedIn);
    if (!killed) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << tag;
    }
    EXPECT_TRUE(Replay(db, true)) << tag << " after a kill at " << delay << " us";
    Check(tag, move, tag + " killed at " + std::to_string(delay) + " us");
    return took;
  }
};

TEST_F(UploadKill, AnUploadKilledAtAnyMomentLeavesEveryChangeOnTheServerOnce)
{
  const unsigned runs = EnvNumber("HV_UPLOAD_KILLS", 300);
  const unsigned seed = EnvNumber("HV_UPLOAD_KILL_SEED", 1);
  SCOPED_TRACE("HV_UPLOAD_KILL_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  bool killed = false;
  // A whole upload first: how long one takes bounds the delays; an upload
  // that ended before its kill narrows the bound to its own length.
  long bound = Run(0, 0, killed);
  ASSERT_FALSE(killed);
  ASSERT_FALSE(HasFailure());
  ASSERT_GT(bound, 0);
  unsigned kills = 0;
  for (unsigned run = 1; run <= runs && !HasFailure(); run++) {
    const long delay = 1 + (long)(random() % (unsigned long)bound);
    const long took = Run(run, delay, killed);
    kills += killed;
    if (!killed && took > 1 && took < bound) bound = took;
  }
  for (const std::string &t : alerts.texts) ADD_FAILURE() << t;
  RecordProperty("kills", (int)kills);
  printf("%u runs, %u killed, %u creations caught in flight, %u children's connections served after their end\n", runs,
         kills, inFlight, lingered);
  EXPECT_GT(kills, 0u);
}

/* The journal's bytes as its description gives them, and a mark written
** out by hand: a creation that reached the server before the process
** ended is adopted, not sent again. */
TEST_F(UploadKill, AMarkedCreationTheServerHoldsIsAdopted)
{
  const unsigned char bytes[24] = {0, 0, 0, 1, 0, 0, 0x12, 0x34, 0, 12, 0, 0,
                                   0, 0, 0, 0, 0, 0,    0,    0,    0, 1, 0x86, 0xA0};
  const VRX_UploadJournal::Record r = VRX_UploadJournal::Unpack(bytes);
  EXPECT_EQ(r.kind, (U32)VRX_UploadJournal::kEventMark);
  EXPECT_EQ(r.offline, 0x1234u);
  EXPECT_EQ(r.offlineNode, 12);
  EXPECT_EQ(r.mark, 100000u);
  unsigned char again[24];
  VRX_UploadJournal::Pack(r, again);
  EXPECT_EQ(memcmp(again, bytes, sizeof bytes), 0);

  const OVIAPI_xEvendId keep = HostMeeting("m keep", kStart), move = HostMeeting("m move", kStart + 120),
                        gone = HostMeeting("m gone", kStart + 180);
  MakeStore("m", {keep, move, gone});
  ASSERT_FALSE(HasFatalFailure());
  // What a process stopped right after the server's answer leaves: the
  // marks, the server's records, the queue entries.
  U32 now = 0;
  ASSERT_EQ(TimeStampGetCurrent(db.GetSession(), 0, &now), 0u);
  BaseAccess *ba = nullptr;
  ASSERT_EQ(ConnectToLst(&ba, 0x80000001, nullptr, nullptr, data.c_str(), index.c_str()), 0u);
  std::vector<unsigned char> file;
  LST_QAPI_EVENT e;
  U8 end = 0;
  for (U32 mode = 1; LST_QAPI_EventEnum(ba, 0, mode, &e, nullptr, &end) == 0 && !end; mode = 2) {
    if (!(e.OpCode & LST_QOP_EVENT_ADD)) continue;
    OVIAPI_Event ev;
    HLIST instances = nullptr, atts = nullptr;
    ASSERT_EQ(EventGetById(ba, &e.xEventId, &ev, &instances, &atts), 0u);
    HLIST people = People({kAlice}), times = nullptr;
    TimePlaceListCreate(&times);
    OVIAPI_xInstanceId iid;
    OVIAPI_EventInstance inst;
    for (ERRCODE rc = MV_ListGetFirst(instances, &iid, &inst); rc == 0; rc = MV_ListGetNext(instances, &iid, &inst)) {
      OVIAPI_TimePlace when = {inst.StartTime, inst.Duration, {}};
      MV_ListAddLast(times, &when, nullptr);
    }
    OVIAPI_xEvendId made = {};
    ASSERT_EQ(EventCreate(db.GetSession(), 0x80000000u, 0, &ev, people, times, nullptr, nullptr, &made, nullptr), 0u);
    for (HLIST *l : {&instances, &atts, &people, &times}) MV_ListDestroy(l);
    const unsigned char mark[24] = {0, 0, 0, 1,
                                    (unsigned char)(e.xEventId.EventId >> 24), (unsigned char)(e.xEventId.EventId >> 16),
                                    (unsigned char)(e.xEventId.EventId >> 8), (unsigned char)e.xEventId.EventId,
                                    (unsigned char)(e.xEventId.NodeId >> 8), (unsigned char)e.xEventId.NodeId, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0,
                                    (unsigned char)(now >> 24), (unsigned char)(now >> 16), (unsigned char)(now >> 8),
                                    (unsigned char)now};
    file.insert(file.end(), mark, mark + sizeof mark);
  }
  DisconnectFromLst(&ba);
  ASSERT_EQ(file.size(), 48u);
  file.push_back(0);   // a record cut short: ignored
  FILE *f = fopen(journal.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(file.data(), 1, file.size(), f);
  fclose(f);
  ASSERT_EQ(Host("m").events.size(), 5u);   // the two creations there already
  EXPECT_TRUE(Replay(db, true));
  Check("m", move, "adopted");
}

}  // namespace

}  // namespace upload_kill_tests
