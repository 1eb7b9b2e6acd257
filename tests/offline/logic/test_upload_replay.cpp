/* The replay of the off-line queues of a real local store onto a fake host:
** the order of the queues and inside each, removal of replayed entries
** only, what a refused host write and a second upload do, and the run's
** progress and download. */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VRX_Upload.h"
#include "VRX_UploadReplay.h"
#include "lst_fakes.h"
#include "oviapi33.h"
#include "upload_stubs.h"

namespace {

/* A host that records the entries it is given; refuse names the call
** (counted from 1 over the whole test) that fails. */
struct FakeHost : VRX_UploadApply {
  std::vector<std::string> calls;
  std::map<std::string, int> applied;   // entry -> times it reached the host
  int refuse = 0;
  EOutcome Record(const std::string &what)
  {
    calls.push_back(what);
    if ((int)calls.size() == refuse) return kKept;
    applied[what]++;
    return kApplied;
  }
  EOutcome ApplyEvent(const LST_QAPI_EVENT &e) override
  {
    return Record("event " + std::to_string(e.xEventId.EventId) + " op " + std::to_string(e.OpCode));
  }
  EOutcome ApplyEvInst(const LST_QAPI_EVINST &e, HLIST) override
  {
    return Record("instance " + std::to_string(e.xEvInstId.InstId) + " op " + std::to_string(e.OpCode));
  }
  EOutcome ApplyTask(const LST_QAPI_TASK &e) override
  {
    return Record("task " + std::to_string(e.xTaskId.TaskId) + " op " + std::to_string(e.OpCode));
  }
};

/* The progress calls of a run, and a cancel after a number of updates. */
struct FakeUpload : VRX_Upload {
  using VRX_Upload::VRX_Upload;
  std::vector<std::string> shown;
  int dialogs = 0, killed = 0, updates = 0, cancelAfter = -1;
  void ShowError(VRX_String &t) override { shown.push_back(t.GetText()); }
  void DisplayProgressDialog(unsigned short id) override
  {
    EXPECT_EQ(id, 22396);
    dialogs++;
  }
  void KillProgressWindow() override { killed++; }
  void InitProgress(unsigned long, unsigned long, VRX_String &, unsigned long, unsigned long, VRX_String &) override {}
  void UpdateProgress(unsigned long, unsigned long, unsigned long, unsigned long) override
  {
    if (++updates == cancelAfter) SetCancel(1);
  }
};

using hvtest::NoSteps;

struct ReplayTest : ::testing::Test {
  Store store;
  BaseAccess *ba = nullptr;
  FakeHost host;
  NoSteps steps;
  void SetUp() override
  {
    ASSERT_EQ(ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, store.data.c_str(), store.index.c_str()), 0u);
  }
  void TearDown() override { DisconnectFromLst(&ba); }
  void QueueInstance(U16 number, U32 op)
  {
    LST_QAPI_EVINST e = {};
    e.xEvInstId.xEventId.EventId = 40;
    e.xEvInstId.xEventId.NodeId = 12;
    e.xEvInstId.InstId = number;
    e.OpCode = op;
    ASSERT_EQ(LST_QAPI_EvInstAddOrUpdate(ba, 0, &e), 0u);
  }
  void QueueEvent(U32 id, U32 op)
  {
    LST_QAPI_EVENT e = {};
    e.xEventId.EventId = id;
    e.xEventId.NodeId = 12;
    e.OpCode = op;
    ASSERT_EQ(LST_QAPI_EventAddOrUpdate(ba, 0, &e), 0u);
  }
  void QueueTask(U32 id, U32 op)
  {
    LST_QAPI_TASK e = {};
    e.xTaskId.TaskId = id;
    e.xTaskId.NodeId = 12;
    e.OpCode = op;
    ASSERT_EQ(LST_QAPI_TaskAddOrUpdate(ba, 0, &e), 0u);
  }
  bool Run(FakeUpload &upload)
  {
    VRX_UploadReplay replay(ba, host);
    replay.LoadCounts();
    return replay.UploadRecord(upload);
  }
  U32 Queued()
  {
    VRX_UploadReplay replay(ba, host);
    replay.LoadCounts();
    return replay.EventCount() + replay.InstanceCount() + replay.TaskCount();
  }
};

TEST_F(ReplayTest, InstancesReplayDeletionThenTimeChangeThenModify)
{
  QueueInstance(1, LST_QOP_EVINST_WRITE);
  QueueInstance(2, LST_QOP_EVINST_TIME);
  QueueInstance(3, LST_QOP_EVINST_DEL);
  FakeUpload upload(steps);
  EXPECT_TRUE(Run(upload));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"instance 3 op 128", "instance 2 op 512", "instance 1 op 256"}));
  EXPECT_EQ(Queued(), 0u);
  EXPECT_EQ(upload.dialogs, 1);
  EXPECT_EQ(upload.mRecordsDone, 3u);
}

TEST_F(ReplayTest, EventsBeforeInstancesBeforeTasksDeletionsFirst)
{
  QueueTask(7, LST_QOP_TASK_WRITE);
  QueueTask(8, LST_QOP_TASK_DEL);
  QueueInstance(1, LST_QOP_EVINST_WRITE);
  QueueEvent(5, LST_QOP_EVENT_WRITE);
  QueueEvent(6, LST_QOP_EVENT_DEL);
  FakeUpload upload(steps);
  EXPECT_TRUE(Run(upload));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"event 6 op 2", "event 5 op 4", "instance 1 op 256",
                                                  "task 8 op 131072", "task 7 op 262144"}));
}

TEST_F(ReplayTest, RefusedHostWriteKeepsThatChangeAndTheLaterOnes)
{
  QueueEvent(5, LST_QOP_EVENT_WRITE);
  QueueEvent(6, LST_QOP_EVENT_WRITE);
  QueueTask(7, LST_QOP_TASK_WRITE);
  host.refuse = 2;   // the second change of the first upload
  FakeUpload first(steps);
  EXPECT_FALSE(Run(first));
  EXPECT_EQ(Queued(), 2u);
  FakeUpload second(steps);
  EXPECT_TRUE(Run(second));
  EXPECT_EQ(Queued(), 0u);
  ASSERT_EQ(host.applied.size(), 3u);
  for (const auto &entry : host.applied) EXPECT_EQ(entry.second, 1) << entry.first;   // no duplicate
}

TEST_F(ReplayTest, CancelLeavesTheRemainingEntriesQueued)
{
  QueueEvent(5, LST_QOP_EVENT_WRITE);
  QueueEvent(6, LST_QOP_EVENT_WRITE);
  QueueEvent(9, LST_QOP_EVENT_WRITE);
  FakeUpload upload(steps);
  upload.cancelAfter = 1;
  EXPECT_FALSE(Run(upload));
  EXPECT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(Queued(), 2u);
}

TEST_F(ReplayTest, EmptyQueuesSayThereIsNothingToUpload)
{
  FakeLSTHooks hooks(store.dir.path);
  VRX_UploadReplay replay(ba, host);
  EXPECT_FALSE(replay.CheckQueued(hooks));
  ASSERT_EQ(hooks.warned, std::vector<int>{21411});
  VRX_String text;
  text.Load(21411);
  EXPECT_STREQ(text.GetText(), "There are no entries in your off-line Agenda to upload.");
}

/* The run around the replay: the store's check and connection, download. */
struct Steps : VRX_UploadSteps {
  VRX_UploadReplay *replay = nullptr;
  bool verify = true, connect = true;
  int disconnects = 0, downloads = 0, preferred = 0;
  std::vector<int> refresh;
  void EnableRefresh(int enable) override { refresh.push_back(enable); }
  bool VerifyFiles() override { return verify; }
  bool Connect() override { return connect; }
  void Disconnect() override { disconnects++; }
  VRX_UploadReplay *Replay() override { return replay; }
  int DownloadOnUploadPreferred() override { return preferred; }
  void StartDownload() override { downloads++; }
};

TEST_F(ReplayTest, RunDownloadsAfterwardsOnlyWhenAsked)
{
  struct Row {
    U32 ifPreferred, always;
    int preferred, downloads;
  } rows[] = {{1, 0, 0, 0}, {1, 0, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 0}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.ifPreferred * 100 + row.always * 10 + row.preferred);
    QueueEvent(5, LST_QOP_EVENT_WRITE);
    VRX_UploadReplay replay(ba, host);
    replay.LoadCounts();
    Steps run;
    run.replay = &replay;
    run.preferred = row.preferred;
    FakeUpload upload(run);
    EXPECT_TRUE(upload.Begin(VRX_UploadFlags{row.ifPreferred, row.always}));
    EXPECT_EQ(run.downloads, row.downloads);
    EXPECT_EQ(run.disconnects, 1);
    EXPECT_EQ(run.refresh, (std::vector<int>{0, 1}));
  }
}

TEST_F(ReplayTest, CancelledRunDisconnectsOnceAndNeverDownloads)
{
  QueueEvent(5, LST_QOP_EVENT_WRITE);
  QueueEvent(6, LST_QOP_EVENT_WRITE);
  VRX_UploadReplay replay(ba, host);
  replay.LoadCounts();
  Steps run;
  run.replay = &replay;
  FakeUpload upload(run);
  upload.cancelAfter = 1;
  EXPECT_FALSE(upload.Begin(VRX_UploadFlags{0, 1}));
  EXPECT_EQ(run.downloads, 0);
  EXPECT_EQ(run.disconnects, 1);
  EXPECT_EQ(upload.killed, 1);
}

TEST_F(ReplayTest, FailedCheckRunsNothing)
{
  Steps run;
  run.verify = false;
  FakeUpload upload(run);
  EXPECT_FALSE(upload.Begin());
  EXPECT_EQ(upload.dialogs, 0);
  EXPECT_EQ(run.disconnects, 0);
  EXPECT_EQ(run.refresh, (std::vector<int>{0, 1}));
}

}  // namespace
