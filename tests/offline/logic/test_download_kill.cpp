/* A download killed while its copies replace the store's files, in a child
** process running a whole download from the stand-in server over a store
** of an earlier download: after the recovery that the next start makes,
** the store is the old one or the new one, whole, never a mix. */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

#include "VRX_Download.h"
#include "VRX_LSTMove.h"
#include "apievent.h"
#include "lst_fakes.h"
#include "lstcreate.h"
#include "lststore.h"
#include "ovicmp.h"
#include "support/calserver_node.h"

namespace download_kill_tests {

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n";
const OVIAPI_xItemId kAlice = {300, 12}, kBob = {301, 12};
const char *const kNames[] = {"OfflineParameters", "OfflineTimeZones", "OfflineIndex", "OfflineData"};

std::string ReadAll(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/* The copies' hooks, the zone file written when fetched. */
struct KillFiles : DownloadFiles {
  using DownloadFiles::DownloadFiles;
  void FetchTZProfile(int t) override { std::ofstream(TZFileName(t).GetText()) << "[GMT0]\nindex = 1\n"; }
};

/* The engine replacing the files as the program does, a probe at each
** stage of the replacement. */
struct Engine : VRX_Download {
  KillFiles &files;
  std::function<void(int)> probe = [](int) {};
  Engine(VRX_Database &db, KillFiles &f) : VRX_Download(db, f), files(f) {}
  bool Run() override { return true; }
  VRX_Profile *ReturnProfile(VRX_String &name) override { return files.ProfileWritable(name); }
  void InitProgress(U32, U32, const VRX_String &, U32, U32, const VRX_String &, U32, U32) override {}
  void UpdateProgress(U32, U32, U32, U32, const VRX_String *, U32, U32, const VRX_String *) override {}
  int AskUser(const VRX_String &) override { return 1; }
  void ShowServiceError(const char *, int label, unsigned long code) override { errors.push_back({label, code}); }
  std::vector<std::pair<int, unsigned long>> errors;
  void StartUpload(VRX_UploadFlags &) override {}
  void MoveLSTFromTemp() override
  {
    VRX_LSTMove::Moves moves;
    for (const char *n : kNames)
      if (access(files.Name(n, 1).GetText(), F_OK) == 0) moves.push_back({files.Name(n, 1).GetText(), files.Name(n, 0).GetText()});
    if (VRX_LSTMove::ReplaceWhole(moves, probe) != 0) VRX_Except::ThrowServiceError("VRX_Download", 100, 0x30101);
  }
  void MoveLSTToTemp(int) override
  {
    for (const char *n : kNames) {
      std::ifstream in(files.Name(n, 0).GetText(), std::ios::binary);
      if (in) std::ofstream(files.Name(n, 1).GetText(), std::ios::binary) << in.rdbuf();
    }
  }
  void DeleteTempFiles() override
  {
    for (const char *n : kNames) unlink(files.Name(n, 1).GetText());
  }
  void PrepareOfflineDirectory() override {}
  int RunAll()
  {
    for (int calls = 0; calls < 100000; calls++)
      if (const int r = CallProgressProc()) return r;
    return 0;
  }
};

struct DownloadKill : ::testing::Test {
  TempDir dir;
  hvtest::CalServerNode server{dir.path, kSeed};
  CountingHooks alerts;
  CMotifProfile profile{server.profilePath.c_str()};
  KillFiles files{dir.path};
  std::vector<std::string> targets;

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    if (!server.running) GTEST_SKIP() << "no local host name for the stand-in server";
    for (const char *n : kNames) targets.push_back(files.Path(n));
  }

  /* A signed-in session of its own (a child never uses its parent's). */
  std::unique_ptr<TestDatabase> SignIn()
  {
    std::unique_ptr<TestDatabase> db(new TestDatabase(&profile, files.Path("OfflineData"), files.Path("OfflineIndex")));
    VRX_String node("12");
    db->HostConnect(server.host.c_str(), node, 1);
    db->Login(kAlice, "wonder");
    return db;
  }
  void Meeting(TestDatabase &db, const char *title, U32 start)
  {
    OVIAPI_Event e;
    db.EventSetNull(&e);
    e.xOwner = kAlice;
    strncpy(e.EventTitle, title, sizeof e.EventTitle - 1);
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    OVIAPI_Item none = {};
    for (const auto &p : {kAlice, kBob}) MV_ListAddLast(atts, &p, &none);
    TimePlaceListCreate(&times);
    OVIAPI_TimePlace when = {start, 60, {}};
    MV_ListAddLast(times, &when, nullptr);
    OVIAPI_xEvendId id = {};
    EXPECT_EQ(EventCreate(db.GetSession(), 0, 0, &e, atts, times, nullptr, nullptr, &id, nullptr), 0u);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
  }
  std::vector<std::string> Files() const
  {
    std::vector<std::string> out;
    for (const std::string &t : targets) out.push_back(ReadAll(t));
    return out;
  }
  void TearDown() override { VRX_SetAppHooks(nullptr); }   // the hooks are this fixture's
};

TEST_F(DownloadKill, AChildKilledWhileTheCopiesReplaceTheStoreLeavesTheOldOrTheNewStore)
{
  // The old store: a download of one meeting.
  {
    auto db = SignIn();
    Meeting(*db, "Tea party", 14000000);
    Engine first(*db, files);
    first.InitForDownload({1, 0, 0, 0});
    ASSERT_EQ(first.RunAll(), 2) << (first.errors.empty() ? 0 : first.errors[0].first) << " "
                                 << (first.errors.empty() ? 0 : first.errors[0].second);
    db->HostDisconnect();
  }
  const std::vector<std::string> old = Files();
  {
    auto db = SignIn();
    Meeting(*db, "Croquet", 14001440);   // what the next download brings
    db->HostDisconnect();
  }
  // stages 1-4 the copies made, 5 the commit mark, 6-9 the renames
  const struct {
    int stage;
    const char *after;
  } cases[] = {{1, "old"}, {4, "old"}, {5, "new"}, {6, "new"}, {8, "new"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stage);
    for (size_t i = 0; i < targets.size(); i++) std::ofstream(targets[i], std::ios::binary) << old[i];
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int code = 3;
      try {
        auto db = SignIn();
        Engine engine(*db, files);
        engine.probe = [&](int stage) {
          if (stage == c.stage) raise(SIGKILL);
        };
        engine.InitForDownload({1, 0, 0, 0});
        code = engine.RunAll() == 2 ? 0 : 1;
      } catch (...) {
        code = 2;
      }
      _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    // The child's copies stay: the new store is what they hold.
    std::vector<std::string> whole;
    for (const char *n : kNames) whole.push_back(ReadAll(files.Name(n, 1).GetText()));
    ASSERT_NE(whole, old);
    VRX_LSTMove::Recover(targets);
    const std::vector<std::string> now = Files();
    EXPECT_EQ(now == old ? "old" : now == whole ? "new" : "mixed", std::string(c.after));
    struct stat st;
    EXPECT_NE(stat(VRX_LSTMove::MarkName(targets).c_str(), &st), 0);
    for (const std::string &t : targets) EXPECT_NE(stat((t + ".new").c_str(), &st), 0);
  }
}

}  // namespace

}  // namespace download_kill_tests
