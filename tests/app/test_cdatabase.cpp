/* CDatabase: the off-line file names, the judging of off-line directories,
** moving the off-line files, and the progress popup. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CDatabase.h"
#include "CDatabaseHooks.h"
#include "CMotifProfile.h"
#include "VRX_OfflinePrefs.h"
#include "data/dbtest.h"

namespace cdatabase_tests {
namespace {

namespace fs = std::filesystem;

const char *const kFiles[] = {"OfflineData", "OfflineIndex", "OfflineParameters", "OfflineTimeZones"};

struct FakeProgress : CDatabaseProgress {
  std::vector<int> &log;
  explicit FakeProgress(std::vector<int> &l) : log(l) {}
  ~FakeProgress() override { log.push_back(-3); }
  void StartDisplay() override { log.push_back(-1); }
  void SetPourcent(U16 p) override { log.push_back(p); }
  void StopDisplay() override { log.push_back(-2); }
};

/* Hooks that answer from scripts and write down what they were asked. */
struct ScriptedHooks : CDatabaseHooks {
  std::vector<int> answers;             // of the off-line file alert, in turn
  std::vector<std::string> directories; // the alternative directory of answer 2
  std::vector<std::string> messages;
  std::vector<int> modes;
  int owner = 1;
  std::vector<int> progress;
  std::string titleAndName;

  int OfflineFileAlert(Widget, VRX_String &dir, const VRX_String &message, int mode) override
  {
    messages.push_back(message.GetText());
    modes.push_back(mode);
    int a = answers.empty() ? 0 : answers.front();
    if (!answers.empty())
      answers.erase(answers.begin());
    if (a == 2 && !directories.empty()) {
      dir = directories.front().c_str();
      directories.erase(directories.begin());
    }
    return a;
  }
  int IsLSTFileOwner(VRX_Database &, VRX_String &, VRX_String &name, VRX_String &host) override
  {
    name = "Kim";
    host = "calhost";
    return owner;
  }
  CDatabaseProgress *NewProgress(const char *name, Widget, U16 title) override
  {
    titleAndName = std::string(name) + "/" + std::to_string(title);
    return new FakeProgress(progress);
  }
};

class CDatabaseTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    const char *home = getenv("HOME");
    if (home)
      oldHome = home;
    setenv("HOME", dir.path.c_str(), 1);
    VRX_SetAppHooks(&alerts);
    CDatabase::SetHooks(&hooks);
    profilePath = dir.File("profile");
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
    profile.reset(new CMotifProfile(profilePath.c_str()));
    db = CDatabase::Create("Version 4.5.2", "tests", profile.get());
    ASSERT_EQ(db, VRX_Database::sDB);
    offline = Dir("offline");
    strcpy(VRX_OfflinePrefs::Get()->OfflinePath, offline.c_str());
  }
  void TearDown() override
  {
    delete db;
    CDatabase::SetHooks(nullptr);
    VRX_SetAppHooks(nullptr);
    if (oldHome.empty())
      unsetenv("HOME");
    else
      setenv("HOME", oldHome.c_str(), 1);
  }

  /* A new directory under the test's own, with the separator. */
  std::string Dir(const char *name)
  {
    std::string p = dir.File(name);
    fs::create_directories(p);
    return p + "/";
  }
  static void Write(const std::string &path, const std::string &text) { std::ofstream(path) << text; }
  static std::string Read(const std::string &path)
  {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  /* Writes the named files of kFiles (by index) into d, each holding its name and tag. */
  static void Fill(const std::string &d, std::vector<int> which, const std::string &tag = "")
  {
    for (int i : which)
      Write(d + kFiles[i], std::string(kFiles[i]) + tag);
  }
  static std::vector<std::string> Entries(const std::string &d)
  {
    std::vector<std::string> out;
    for (auto &e : fs::directory_iterator(d))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  TempDir dir;
  std::string oldHome, profilePath, offline;
  CountingHooks alerts;
  ScriptedHooks hooks;
  std::unique_ptr<CMotifProfile> profile;
  CDatabase *db = nullptr;
};

// ---- names ----

TEST_F(CDatabaseTest, FileNamesJoinTheDirectoryAndTheNameDirectly)
{
  const std::string temp = dir.path + "/.HarvelinCalendar/cache/";
  EXPECT_STREQ(temp.c_str(), db->GetTempDirectory().GetText());
  EXPECT_EQ(offline + "OfflineData", db->ReturnDataFileName(0).GetText());
  EXPECT_EQ(offline + "OfflineIndex", db->ReturnIndexFileName(0).GetText());
  EXPECT_EQ(offline + "OfflineParameters", db->ReturnParamFileName(0).GetText());
  EXPECT_EQ(offline + "OfflineTimeZones", db->ReturnTZFileName(0).GetText());
  EXPECT_EQ(temp + "OfflineData.tmp", db->ReturnDataFileName(1).GetText());
  EXPECT_EQ(temp + "OfflineIndex.tmp", db->ReturnIndexFileName(1).GetText());
  EXPECT_EQ(temp + "OfflineParameters.tmp", db->ReturnParamFileName(2).GetText());
  EXPECT_EQ(temp + "OfflineTimeZones.tmp", db->ReturnTZFileName(1).GetText());
}

TEST_F(CDatabaseTest, ExistenceAndWritabilityOfTheOfflineFiles)
{
  Fill(offline, {0, 3});
  EXPECT_EQ(1, db->DoesDataFileExist());
  EXPECT_EQ(0, db->DoesIndexFileExist());
  EXPECT_EQ(0, db->DoesParamFileExist());
  EXPECT_EQ(1, db->DoesTZFileExist());
  EXPECT_EQ(0, db->FileReadOnly(db->ReturnDataFileName(0)));
  EXPECT_EQ(1, db->FileReadOnly(db->ReturnIndexFileName(0)));   // no such file
  db->FileDelete(db->ReturnDataFileName(0));
  EXPECT_EQ(0, db->DoesDataFileExist());
}

TEST_F(CDatabaseTest, ProfilesAreMadeOnDiskAndBelongToTheCaller)
{
  VRX_String path = (dir.path + "/sub/params.ini").c_str();
  VRX_Profile *p = db->ReturnTextProfileWritable(path);
  ASSERT_NE(nullptr, p);
  EXPECT_TRUE(fs::exists(dir.path + "/sub/params.ini"));
  delete p;
}

// ---- classification ----

struct KindCase {
  const char *name;
  std::vector<int> files;   // indexes of kFiles present
  int expected;
};
const KindCase kKinds[] = {
    {"NoFile", {}, 1},
    {"WholeStore", {0, 1, 2, 3}, 2},
    {"StoreWithoutProfiles", {0, 1}, 2},
    {"StoreWithOneProfile", {0, 1, 3}, 2},
    {"OnlyTheProfiles", {2, 3}, 4},
    {"DataWithoutIndex", {0, 2, 3}, 4},
    {"IndexOnly", {1}, 4},
};

class OfflineKindTest : public CDatabaseTest, public ::testing::WithParamInterface<KindCase> {
protected:
  void SetUp() override { CDatabaseTest::SetUp(); }
  void TearDown() override { CDatabaseTest::TearDown(); }
};

TEST_P(OfflineKindTest, ClassifiesTheDirectory)
{
  Fill(offline, GetParam().files);
  EXPECT_EQ(GetParam().expected, db->CheckForUsableOfflineFiles(offline.c_str()));
}

INSTANTIATE_TEST_SUITE_P(Directories, OfflineKindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase> &i) { return i.param.name; });

TEST_F(CDatabaseTest, AMissingPathOrAFileIsNoDirectory)
{
  EXPECT_EQ(0, db->CheckForUsableOfflineFiles((dir.path + "/none/").c_str()));
  Write(dir.File("plain"), "x");
  EXPECT_EQ(0, db->CheckForUsableOfflineFiles(dir.File("plain").c_str()));
}

TEST_F(CDatabaseTest, AReadOnlyDataFileIsUnusable)
{
  if (geteuid() == 0)
    GTEST_SKIP() << "file modes do not bind the super-user";
  Fill(offline, {0, 1});
  chmod((offline + "OfflineData").c_str(), 0400);
  EXPECT_EQ(4, db->CheckForUsableOfflineFiles(offline.c_str()));
}

// ---- ValidateOfflinePath ----

TEST_F(CDatabaseTest, AMissingDirectoryWithoutCreateAsksForAnother)
{
  VRX_String d = (dir.path + "/missing/").c_str();
  EXPECT_EQ(0, db->ValidateOfflinePath(d, 0));
  EXPECT_EQ(dir.path + "/missing/", d.GetText());
  ASSERT_EQ(1u, hooks.messages.size());
  EXPECT_EQ("The directory \"" + dir.path +
                "/missing/\" is not writeable or contains unwriteable offline files. Please choose another "
                "directory.",
            hooks.messages[0]);
  EXPECT_EQ(1, hooks.modes[0]);
  EXPECT_FALSE(fs::exists(dir.path + "/missing"));
}

TEST_F(CDatabaseTest, AMissingDirectoryWithCreateIsMadeAndAccepted)
{
  VRX_String d = (dir.path + "/made/").c_str();
  EXPECT_EQ(1, db->ValidateOfflinePath(d, 1));
  EXPECT_TRUE(fs::is_directory(dir.path + "/made"));
  EXPECT_EQ(0700u, (unsigned)(fs::status(dir.path + "/made").permissions() & fs::perms::all));
  EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(CDatabaseTest, TheUsersOwnStoreIsAccepted)
{
  Fill(offline, {0, 1});
  VRX_String d = offline.c_str();
  EXPECT_EQ(1, db->ValidateOfflinePath(d, 0));
  EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(CDatabaseTest, AnotherUsersStoreIsReplacedWhenTheUserSaysSo)
{
  hooks.owner = 0;
  hooks.answers = {1};
  Fill(offline, {0, 1, 2, 3});
  VRX_String d = offline.c_str();
  EXPECT_EQ(1, db->ValidateOfflinePath(d, 0));
  ASSERT_EQ(1u, hooks.messages.size());
  EXPECT_EQ("The current off-line database belongs to Kim, on calhost.\nWould you like to continue and replace it?",
            hooks.messages[0]);
  EXPECT_EQ(0, hooks.modes[0]);
  EXPECT_TRUE(Entries(offline).empty());
}

TEST_F(CDatabaseTest, AnotherUsersStoreCanBeLeftForAnotherDirectory)
{
  hooks.owner = 0;
  hooks.answers = {2};
  const std::string elsewhere = Dir("elsewhere");
  hooks.directories = {elsewhere};
  Fill(offline, {0, 1});
  VRX_String d = offline.c_str();
  EXPECT_EQ(1, db->ValidateOfflinePath(d, 0));
  EXPECT_EQ(elsewhere, d.GetText());
  EXPECT_EQ(2u, Entries(offline).size());   // untouched
}

TEST_F(CDatabaseTest, GivingUpLeavesTheDirectoryAsItWas)
{
  hooks.owner = 0;
  hooks.answers = {0};
  Fill(offline, {0, 1});
  VRX_String d = offline.c_str();
  EXPECT_EQ(0, db->ValidateOfflinePath(d, 0));
  EXPECT_EQ(offline, d.GetText());
  EXPECT_EQ(2u, Entries(offline).size());
}

// ---- MoveLSTFiles ----

struct MoveCase {
  const char *name;
  std::vector<int> files;
};
const MoveCase kMoves[] = {
    {"WholeStore", {0, 1, 2, 3}},
    {"WithoutProfiles", {0, 1}},
    {"WithTheTimeZonesOnly", {0, 1, 3}},
};

class OfflineMoveTest : public CDatabaseTest, public ::testing::WithParamInterface<MoveCase> {
protected:
  void SetUp() override { CDatabaseTest::SetUp(); }
  void TearDown() override { CDatabaseTest::TearDown(); }
};

TEST_P(OfflineMoveTest, MovesTheFilesThatExist)
{
  const std::string to = Dir("to");
  Fill(offline, GetParam().files);
  VRX_String from = offline.c_str(), target = to.c_str();
  EXPECT_EQ(1, db->MoveLSTFiles(from, target));
  EXPECT_TRUE(Entries(offline).empty());
  std::vector<std::string> expected;
  for (int i : GetParam().files) {
    expected.push_back(kFiles[i]);
    EXPECT_EQ(kFiles[i], Read(to + kFiles[i]));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, Entries(to));   // no staged or set-aside file left
}

INSTANTIATE_TEST_SUITE_P(Stores, OfflineMoveTest, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<MoveCase> &i) { return i.param.name; });

TEST_F(CDatabaseTest, MovingOverAnOlderStoreReplacesIt)
{
  const std::string to = Dir("to");
  Fill(offline, {0, 1});
  Fill(to, {0, 1, 2}, " old");
  VRX_String from = offline.c_str(), target = to.c_str();
  EXPECT_EQ(1, db->MoveLSTFiles(from, target));
  EXPECT_EQ("OfflineData", Read(to + "OfflineData"));
  EXPECT_EQ("OfflineIndex", Read(to + "OfflineIndex"));
  EXPECT_EQ("OfflineParameters old", Read(to + "OfflineParameters"));
  EXPECT_EQ(3u, Entries(to).size());
}

TEST_F(CDatabaseTest, NoMoveIntoAMissingDirectoryOrOutOfAnUnusableOne)
{
  Fill(offline, {0, 1});
  VRX_String from = offline.c_str(), missing = (dir.path + "/missing/").c_str();
  EXPECT_EQ(0, db->MoveLSTFiles(from, missing));
  EXPECT_EQ(2u, Entries(offline).size());
  VRX_String none = (dir.path + "/none/").c_str(), target = offline.c_str();
  EXPECT_EQ(0, db->MoveLSTFiles(none, target));
}

TEST_F(CDatabaseTest, MovingOntoItselfKeepsTheStore)
{
  Fill(offline, {0, 1});
  VRX_String from = offline.c_str(), to = offline.c_str();
  EXPECT_EQ(1, db->MoveLSTFiles(from, to));
  EXPECT_EQ("OfflineData", Read(offline + "OfflineData"));
  EXPECT_EQ(2u, Entries(offline).size());
}

TEST_F(CDatabaseTest, AFailedCopyLeavesBothDirectoriesAsTheyWere)
{
  const std::string to = Dir("to");
  Fill(offline, {0, 1});
  fs::create_directory(offline + "OfflineParameters");   // reads fail: copied third
  Fill(to, {0}, " old");
  VRX_String from = offline.c_str(), target = to.c_str();
  Failure f = Catch([&] { db->MoveLSTFiles(from, target); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("CDatabase", f.module);
  EXPECT_EQ(100, f.label);
  EXPECT_NE(0u, f.code);
  EXPECT_EQ(std::vector<std::string>{"OfflineData"}, Entries(to));
  EXPECT_EQ("OfflineData old", Read(to + "OfflineData"));
  EXPECT_EQ(3u, Entries(offline).size());
  EXPECT_EQ("OfflineIndex", Read(offline + "OfflineIndex"));
}

TEST_F(CDatabaseTest, AFailedRenamePutsBackWhatTheTargetHeld)
{
  const std::string to = Dir("to");
  Fill(offline, {0, 1, 2, 3});
  Fill(to, {0}, " old");
  fs::create_directories(to + "OfflineIndex/inside");   // cannot be renamed over a file
  VRX_String from = offline.c_str(), target = to.c_str();
  Failure f = Catch([&] { db->MoveLSTFiles(from, target); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("CDatabase", f.module);
  EXPECT_EQ(100, f.label);
  // The data file was already in place: the old one is back.
  EXPECT_EQ((std::vector<std::string>{"OfflineData", "OfflineIndex"}), Entries(to));
  EXPECT_EQ("OfflineData old", Read(to + "OfflineData"));
  EXPECT_TRUE(fs::is_directory(to + "OfflineIndex/inside"));
  EXPECT_EQ(4u, Entries(offline).size());
}

// ---- progress ----

TEST_F(CDatabaseTest, ProgressShowsPercentagesOnlyWhileThePopupIsShown)
{
  OVI_STREAM_PROGRESS p = db->StartProgress();
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(0u, p(nullptr, 3, 200, 50));   // nothing shown yet
  EXPECT_TRUE(hooks.progress.empty());
  EXPECT_EQ(0u, p(nullptr, 1, 0, 0));
  EXPECT_EQ("Attachment Progress/4824", hooks.titleAndName);
  EXPECT_EQ(0u, p(nullptr, 3, 0, 10));     // no total: unchanged
  EXPECT_EQ(0u, p(nullptr, 3, 200, 50));
  EXPECT_EQ(0u, p(nullptr, 3, 0xFFFFFFFFu, 0xFFFFFFFFu));
  EXPECT_EQ(0u, p(nullptr, 2, 0, 0));
  EXPECT_EQ(0u, p(nullptr, 9, 1, 1));
  db->EndProgress(p);
  EXPECT_EQ(nullptr, CDatabase::sProgress);
  EXPECT_EQ((std::vector<int>{-1, 25, 100, 100, -2, -3}), hooks.progress);
  db->EndProgress(p);   // nothing shown: nothing to do
}

TEST_F(CDatabaseTest, WithoutTheDialogsEveryDialogAnswersCancelled)
{
  CDatabase::SetHooks(nullptr);
  VRX_String alias("x");
  U16 node = 0;
  EXPECT_EQ(0, db->ChooseOneAlias(alias, nullptr, node));
  EXPECT_EQ(0, db->DisplayChangePasswordDialog(1));
  EXPECT_EQ(0, db->DisplayConflictDialog(nullptr, nullptr, 0, 0));
  EXPECT_EQ(0, db->ReSignInUser(0));
  EXPECT_EQ(nullptr, db->NewEventEditor());
  EXPECT_EQ(0, db->SetFileTypeAndCreator("x", 0));
  EXPECT_EQ(0, db->GetForwardSearchProfileDefault());
  EXPECT_EQ(0, db->GetBackwardSearchProfileDefault());
}

}  // namespace
}  // namespace cdatabase_tests
