/* The checks of the off-line files against a real local store: integrity
** codes, what each code does to the files, and the three check sequences'
** questions. */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "lst_fakes.h"
#include "lstcreate.h"
#include "file_text.h"

namespace lst_files_tests {

namespace {

struct LSTFilesTest : ::testing::Test {
  Store store;
  FakeLSTHooks hooks{store.dir.path};
  CountedLSTFiles files{hooks};
  void SetUp() override { StampStore(store); }
};

TEST_F(LSTFilesTest, SoundStoreIsUsableAfterTheStoreCheck)
{
  EXPECT_EQ(files.DataAndIndexFilesIntact(), 0);
  EXPECT_EQ(files.validations, 1);
  EXPECT_TRUE(hooks.warned.empty());
}

TEST_F(LSTFilesTest, ReadOnlyFilesAreReportedWithoutTheStoreCheck)
{
  struct Row {
    const char *readOnly;
    ERRCODE expected;
  } rows[] = {{"OfflineData", 0x6018}, {"OfflineIndex", 0x6019}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.readOnly);
    hooks.readOnly = {row.readOnly};
    hooks.warned.clear();
    files.validations = 0;
    EXPECT_EQ(files.DataAndIndexFilesIntact(), row.expected);
    EXPECT_EQ(hooks.warned, std::vector<int>{22410});
    EXPECT_EQ(files.validations, 0);
  }
}

TEST_F(LSTFilesTest, IndexErrorDeletesTheIndexFile)
{
  files.replace = true;
  files.code = 0x16701;
  EXPECT_EQ(files.DataAndIndexFilesIntact(), 0x6007);
  EXPECT_FALSE(hooks.FileExists(store.index.c_str()));
  EXPECT_TRUE(hooks.FileExists(store.data.c_str()));
}

TEST_F(LSTFilesTest, MissingFileGives6007WithoutTheStoreCheck)
{
  unlink(store.index.c_str());
  EXPECT_EQ(files.DataAndIndexFilesIntact(), 0x6007);
  EXPECT_EQ(files.validations, 0);
}

TEST_F(LSTFilesTest, DamagedDataFileIsKeptAsideNotDeleted)
{
  // A data file whose header is not the store's: the store calls it damaged.
  std::string before = ReadAll(store.data);
  before.replace(32, 4, "WXYZ");   // the file magic
  std::ofstream(store.data, std::ios::binary | std::ios::trunc) << before;
  EXPECT_EQ(files.DataAndIndexFilesIntact(), 0x6002);
  ASSERT_GT(files.DamagedCopy().GetSize(), 0u);
  EXPECT_EQ(ReadAll(files.DamagedCopy().GetText()), before);   // every byte kept
  EXPECT_FALSE(hooks.FileExists(store.data.c_str()));
  ASSERT_EQ(hooks.warnTexts.size(), 1u);
  EXPECT_NE(hooks.warnTexts[0].find(files.DamagedCopy().GetText()), std::string::npos);
  EXPECT_NE(hooks.warnTexts[0].find("damaged and unusable"), std::string::npos);
}

TEST_F(LSTFilesTest, TooNewAndOlderFormatsAreClassified)
{
  struct Row {
    ERRCODE code, expected;
  } rows[] = {{0x13678, 0x601c}, {0x601c, 0x601c}, {0x15401, 0x6003}, {0x15405, 0x6003},
              {0x13270, 0x6003}, {0x16324, 0x6002}, {0x16332, 0x6007}};   // the last deletes the index
  files.replace = true;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.code);
    files.code = row.code;
    EXPECT_EQ(files.DataAndIndexFilesIntact(), row.expected);
  }
}

TEST(LSTClassifiers, Codes)
{
  EXPECT_TRUE(VRX_LSTFiles::IsDataFileTooNewVersionError(0x13678));
  EXPECT_FALSE(VRX_LSTFiles::IsDataFileTooNewVersionError(0x15401));
  EXPECT_TRUE(VRX_LSTFiles::IsDataFileVersionError(0x601c));
  EXPECT_FALSE(VRX_LSTFiles::IsDataFileVersionError(0x15406));
  EXPECT_TRUE(VRX_LSTFiles::IsIndexFileError(0x16701));
  EXPECT_TRUE(VRX_LSTFiles::IsIndexFileError(0x16332));
  EXPECT_FALSE(VRX_LSTFiles::IsIndexFileError(0x16301));
  EXPECT_TRUE(VRX_LSTFiles::IsDataFileError(0x16301));
  EXPECT_FALSE(VRX_LSTFiles::IsDataFileError(0x13678));
}

TEST_F(LSTFilesTest, SignOfflineWithIndexButNoDataAsksToCreate)
{
  unlink(store.data.c_str());
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    hooks.answer = answer;
    hooks.asked.clear();
    int declined = -1;
    EXPECT_FALSE(files.VerifyLSTFilesSignOffline(0, &declined));
    EXPECT_EQ(hooks.asked, std::vector<int>{22460});
    EXPECT_EQ(declined, answer ? 0 : 1);
  }
}

TEST_F(LSTFilesTest, SignOfflineWithNoFilesAsksNothing)
{
  unlink(store.data.c_str());
  unlink(store.index.c_str());
  int declined = -1;
  EXPECT_FALSE(files.VerifyLSTFilesSignOffline(0, &declined));
  EXPECT_TRUE(hooks.asked.empty());
  EXPECT_EQ(declined, 0);
}

TEST_F(LSTFilesTest, SignOfflineRebuildsAMissingIndexAndWritesTheDefaultProfiles)
{
  unlink(store.index.c_str());
  int declined = -1;
  EXPECT_TRUE(files.VerifyLSTFilesSignOffline(0, &declined));
  EXPECT_EQ(hooks.asked, std::vector<int>{22408});
  EXPECT_EQ(declined, 0);
  EXPECT_TRUE(hooks.FileExists(store.index.c_str()));
  const std::string params = ReadAll(hooks.Path("OfflineParameters"));
  EXPECT_NE(params.find("[TIMEZONE]"), std::string::npos);
  EXPECT_NE(params.find("EST5EDT"), std::string::npos);
  const std::string zones = ReadAll(hooks.Path("OfflineTimeZones"));
  EXPECT_NE(zones.find("[EST5EDT]"), std::string::npos) << zones;
  EXPECT_NE(zones.find("0 1 25-31 10 1991-2075 0   EST5"), std::string::npos) << zones;
  EXPECT_NE(zones.find("0 3 1-7   4  1991-2075 0   EDT4"), std::string::npos) << zones;
  EXPECT_NE(zones.find("29"), std::string::npos) << zones;
}

TEST_F(LSTFilesTest, SignOfflineRefusingTheRebuildDeclines)
{
  unlink(store.index.c_str());
  hooks.answer = 0;
  int declined = -1;
  EXPECT_FALSE(files.VerifyLSTFilesSignOffline(0, &declined));
  EXPECT_EQ(declined, 1);
}

TEST_F(LSTFilesTest, GoingOfflineWithoutStoreDownloadsWithFlagsClear)
{
  unlink(store.data.c_str());
  unlink(store.index.c_str());
  hooks.downloadAnswer = 0;
  EXPECT_FALSE(files.VerifyLSTFilesOnOffline(0));
  ASSERT_EQ(hooks.downloads.size(), 1u);
  EXPECT_EQ(hooks.downloads[0], (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(hooks.asked, std::vector<int>{22395});
}

/* A store marked as made for the books at an on-line sign-in holds no
** agenda yet: going off line offers the download as without a store, and
** the store is never made again. */
TEST_F(LSTFilesTest, GoingOfflineOnAStoreMadeForTheBooksOffersTheDownload)
{
  const struct Row {
    const char *what;
    int data, booksOnly, answer, downloadAnswer;
    bool result;
    size_t asked, downloads;
  } rows[] = {
      {"downloaded before: nothing asked", 1, 0, 1, 1, true, 0, 0},
      {"no store: left to the store's checks", 0, 0, 1, 1, true, 0, 0},
      {"the download taken", 1, 1, 1, 1, true, 1, 1},
      {"the download given up", 1, 1, 1, 0, false, 1, 1},
      {"no download", 1, 1, 0, 1, false, 1, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    FakeLSTHooks h(store.dir.path);
    h.answer = row.answer;
    h.downloadAnswer = row.downloadAnswer;
    BaseAccess *ba = nullptr;
    ASSERT_EQ(0u, ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, store.data.c_str(), store.index.c_str()));
    ASSERT_EQ(0u, LST_BooksOnlySet(ba, row.booksOnly));
    EXPECT_EQ(row.booksOnly, LST_BooksOnlyGet(ba));
    DisconnectFromLst(&ba);
    const std::string data = ReadAll(store.data);
    if (!row.data) unlink(store.data.c_str());
    VRX_LSTFiles f(h);
    EXPECT_EQ(row.result, f.OfferDownloadOnBooksStore());
    EXPECT_EQ(row.asked, h.asked.size());
    if (row.asked) {
      EXPECT_EQ(22395, h.asked[0]);
    }
    EXPECT_EQ(row.downloads, h.downloads.size());
    EXPECT_EQ(0, h.created);
    if (!row.data) std::ofstream(store.data, std::ios::binary) << data;
  }
}

TEST_F(LSTFilesTest, GoingOfflineCopiesTheServerSectionsOnlyIntoAMissingProfile)
{
  EXPECT_TRUE(files.VerifyLSTFilesOnOffline(0));
  EXPECT_EQ(hooks.copiedSections, 1);
  EXPECT_EQ(hooks.fetchedZones, 1);
  std::ofstream(hooks.Path("OfflineParameters")) << "[LIMITS]\n";
  std::ofstream(hooks.Path("OfflineTimeZones")) << "[UCT]\n";
  EXPECT_TRUE(files.VerifyLSTFilesOnOffline(0));
  EXPECT_EQ(hooks.copiedSections, 1);
  EXPECT_EQ(hooks.fetchedZones, 1);
}

TEST_F(LSTFilesTest, GoingOfflineAsksBeforeRebuildingADamagedIndex)
{
  std::ofstream(hooks.Path("OfflineParameters")) << "[LIMITS]\n";
  std::ofstream(hooks.Path("OfflineTimeZones")) << "[UCT]\n";
  files.replace = true;
  files.code = 0x16701;
  hooks.answer = 0;
  EXPECT_FALSE(files.VerifyLSTFilesOnOffline(0));
  EXPECT_EQ(hooks.asked, std::vector<int>{22408});
}

TEST_F(LSTFilesTest, TooNewStoreShowsTheAlertAndFails)
{
  files.replace = true;
  files.code = 0x13678;
  EXPECT_FALSE(files.VerifyLSTFilesOnOnline(0));
  EXPECT_EQ(hooks.errors, std::vector<int>{22842});
}

TEST_F(LSTFilesTest, UploadWithoutDataFileWarns)
{
  unlink(store.data.c_str());
  EXPECT_FALSE(files.VerifyLSTFilesOnUpload());
  EXPECT_EQ(hooks.warned, std::vector<int>{21410});
}

TEST_F(LSTFilesTest, ExitDownloadFollowsThePreferences)
{
  struct Row {
    S32 onExit, prompt, never;
    int answer;
    size_t asked, downloads;
  } rows[] = {{1, 1, 0, 0, 1, 1}, {0, 1, 0, 1, 1, 1}, {0, 1, 0, 0, 1, 0}, {1, 0, 1, 1, 0, 0}, {0, 0, 0, 1, 0, 0}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.onExit * 100 + row.prompt * 10 + row.never);
    FakeLSTHooks h(store.dir.path);
    h.answer = row.answer;
    VRX_LSTFiles f(h);
    VRX_LST_PREFS prefs = {};
    prefs.DownloadOnExit = row.onExit;
    prefs.PromptOnDownload = row.prompt;
    prefs.NeverDownload = row.never;
    f.DownloadLSTOnExit(prefs);
    EXPECT_EQ(h.asked.size(), row.asked);
    ASSERT_EQ(h.downloads.size(), row.downloads);
    if (row.downloads) {
      EXPECT_EQ(h.downloads[0], (std::vector<int>{0, 1, 0, 1}));
    }
  }
}

}  // namespace

}  // namespace lst_files_tests
