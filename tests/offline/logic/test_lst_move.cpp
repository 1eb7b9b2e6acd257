/* Replacing the store's four files as one whole: every target gets its
** new file; a failure leaves the targets as they were; a process killed
** at any stage leaves, after the recovery, the old set or the new set,
** never a mix; the same when the new files are moved into place. */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "VRX_LSTMove.h"
#include "dbtest.h"

namespace lst_move_tests {

namespace {

const char *const kNames[] = {"OfflineParameters", "OfflineTimeZones", "OfflineIndex", "OfflineData"};

std::string ReadAll(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct LSTMove : ::testing::Test {
  TempDir real, temp;
  VRX_LSTMove::Moves moves;
  std::vector<std::string> targets, fresh;   // fresh: the sources' bytes

  void SetUp() override { MakeFiles(temp.path); }
  void MakeFiles(const std::string &sources)
  {
    moves.clear();
    targets.clear();
    fresh.clear();
    for (const char *n : kNames) {
      const std::string target = real.path + "/" + n, source = sources + "/" + n + ".tmp";
      std::ofstream(target, std::ios::binary) << "old " << n;
      fresh.push_back("new " + std::string(n) + std::string(70000, 'x'));
      std::ofstream(source, std::ios::binary) << fresh.back();
      moves.push_back({source, target});
      targets.push_back(target);
    }
  }
  /* "old", "new" or "mixed" for the targets as they are. */
  std::string State()
  {
    int olds = 0, news = 0;
    for (size_t i = 0; i < moves.size(); i++) {
      const std::string now = ReadAll(targets[i]);
      if (now == std::string("old ") + kNames[i]) olds++;
      if (now == fresh[i]) news++;
    }
    return olds == 4 ? "old" : news == 4 ? "new" : "mixed";
  }
  bool NoLeftovers()
  {
    struct stat st;
    for (const std::string &t : targets)
      if (stat((t + ".new").c_str(), &st) == 0) return false;
    return stat(VRX_LSTMove::MarkName(targets).c_str(), &st) != 0;
  }
};

TEST_F(LSTMove, EveryTargetGetsItsNewFileAndTheSourcesStay)
{
  ASSERT_EQ(VRX_LSTMove::ReplaceWhole(moves), 0);
  EXPECT_EQ(State(), "new");
  EXPECT_TRUE(NoLeftovers());
  for (const auto &m : moves) EXPECT_NE(ReadAll(m.first), "<missing>");
}

TEST_F(LSTMove, AMissingSourceLeavesTheOldFilesWhole)
{
  unlink(moves[3].first.c_str());
  EXPECT_NE(VRX_LSTMove::ReplaceWhole(moves), 0);
  EXPECT_EQ(State(), "old");
  EXPECT_TRUE(NoLeftovers());
}

TEST_F(LSTMove, MovedSourcesOnTheTargetsFileSystemGoAndTheTargetsGetThem)
{
  ASSERT_EQ(VRX_LSTMove::MoveWhole(moves, {}), 0);
  EXPECT_EQ(State(), "new");
  EXPECT_TRUE(NoLeftovers());
  for (const auto &m : moves) EXPECT_EQ(ReadAll(m.first), "<missing>");
}

TEST_F(LSTMove, SourcesOnAnotherFileSystemAreCopiedAndStay)
{
  struct stat shm, target;
  if (stat("/dev/shm", &shm) != 0 || stat(real.path.c_str(), &target) != 0 || shm.st_dev == target.st_dev)
    GTEST_SKIP() << "no second file system";
  char tmpl[] = "/dev/shm/hvmoveXXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string other = tmpl;
  MakeFiles(other);
  EXPECT_EQ(VRX_LSTMove::MoveWhole(moves, {}), 0);
  EXPECT_EQ(State(), "new");
  EXPECT_TRUE(NoLeftovers());
  for (size_t i = 0; i < moves.size(); i++) EXPECT_EQ(ReadAll(moves[i].first), fresh[i]);
  for (const auto &m : moves) unlink(m.first.c_str());
  rmdir(other.c_str());
}

TEST_F(LSTMove, AMissingSourceOfAMoveLeavesTheOldFilesWhole)
{
  unlink(moves[3].first.c_str());
  EXPECT_NE(VRX_LSTMove::MoveWhole(moves, {}), 0);
  EXPECT_EQ(State(), "old");
  EXPECT_TRUE(NoLeftovers());
}

TEST_F(LSTMove, AProcessKilledAtAnyStageLeavesTheOldOrTheNewStore)
{
  // stages 1-4 copies made (or sources moved), 5 the mark, 6-9 the renames
  const struct {
    int stage;
    const char *after;
  } cases[] = {{1, "old"}, {3, "old"}, {4, "old"}, {5, "new"}, {6, "new"}, {7, "new"}, {8, "new"}};
  for (const bool move : {false, true}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(move ? "moved, stage " : "copied, stage ") + std::to_string(c.stage));
      SetUp();
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        const auto probe = [&](int stage) {
          if (stage == c.stage) raise(SIGKILL);
        };
        if (move)
          VRX_LSTMove::MoveWhole(moves, {}, probe);
        else
          VRX_LSTMove::ReplaceWhole(moves, probe);
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status));
      VRX_LSTMove::Recover(targets);
      EXPECT_EQ(State(), c.after);
      EXPECT_TRUE(NoLeftovers());
    }
  }
}

TEST_F(LSTMove, TheOldStoresJournalGoesInTheSameMove)
{
  // the upload's add journal beside the old data file: gone exactly when
  // the new files are in place, whatever stage a kill came at
  const std::string journal = targets[3] + ".upload";
  const struct {
    int stage;
    const char *after;
  } cases[] = {{0, "new"}, {4, "old"}, {5, "new"}, {7, "new"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stage);
    SetUp();
    std::ofstream(journal, std::ios::binary) << std::string(16, '\x01');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int rc = VRX_LSTMove::ReplaceWhole(moves, {journal}, [&](int stage) {
        if (stage == c.stage) raise(SIGKILL);
      });
      _exit(rc);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WIFSIGNALED(status), c.stage != 0);
    VRX_LSTMove::Recover(targets);
    EXPECT_EQ(State(), c.after);
    EXPECT_EQ(ReadAll(journal) == "<missing>", std::string(c.after) == "new");
    EXPECT_TRUE(NoLeftovers());
  }
}

}  // namespace

}  // namespace lst_move_tests
