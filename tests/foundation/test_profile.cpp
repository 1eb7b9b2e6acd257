// The profile store: typed values, the cache, binary values, sections, and
// creating the user's profile.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <string>

#include "CMotifProfile.h"
#include "VRX_Except.h"
#include "VRX_List.h"
#include "VRX_TextProfile.h"
#include "foundation_test_support.h"

namespace {

class ProfileTest : public ::testing::Test {
protected:
  void SetUp() override {
    path = dir.File("profile");
    VRX_Except::ResetFatalErrorReported();
  }
  TempDir dir;
  RecordingHooks hooks;
  std::string path;
};

TEST_F(ProfileTest, MissingKeyCachesTheFirstDefault) {
  CMotifProfile p(path.c_str());
  p.mSection = "GENPREFS";
  EXPECT_EQ(p.GetU16("width", 7), 7);
  EXPECT_EQ(p.GetU16("width", 9), 7);          // the cached "7"
  char text[8];
  p.GetStr("width", text, sizeof text, "x");
  EXPECT_STREQ(text, "7");
  EXPECT_NE(access(path.c_str(), F_OK), 0);   // reading made no file
}

TEST_F(ProfileTest, TypedReadsOfStoredTexts) {
  WriteFile(path,
            "[GENPREFS]\nu16 = 65000\ns16 = -12\nu32 = 4000000000\ns32 = -70000\nword = abc\n"
            "num = 12abc\n");
  CMotifProfile p(path.c_str());
  p.mSection = "GENPREFS";
  EXPECT_EQ(p.GetU16("u16", 1), 65000);
  EXPECT_EQ(p.GetS16("s16", 1), -12);
  EXPECT_EQ(p.GetU32("u32", 1), 4000000000u);
  EXPECT_EQ(p.GetS32("s32", 1), -70000);
  EXPECT_EQ(p.GetU32("word", 5), 5u);          // no number: the default
  EXPECT_EQ(p.GetS32("num", 5), 12);           // one number at the start
  VRX_String s;
  p.GetStr("word", s, "");
  EXPECT_STREQ(s.GetText(), "abc");
}

TEST_F(ProfileTest, CacheIsKeyedBySectionAndKey) {
  WriteFile(path, "[A]\nkey = one\n\n[B]\nkey = two\n");
  CMotifProfile p(path.c_str());
  VRX_String v;
  p.mSection = "A";
  p.GetStr("key", v, "");
  EXPECT_STREQ(v.GetText(), "one");
  p.mSection = "B";
  p.GetStr("key", v, "");
  EXPECT_STREQ(v.GetText(), "two");
  // Changes behind the store's back are not seen once cached.
  WriteFile(path, "[A]\nkey = changed\n");
  p.mSection = "A";
  p.GetStr("key", v, "");
  EXPECT_STREQ(v.GetText(), "one");
}

struct BoolCase {
  const char *name;
  const char *text;
  MVBOOL def;
  MVBOOL expected;
};

class ProfileBool : public ::testing::TestWithParam<BoolCase> {};

TEST_P(ProfileBool, Reads) {
  TempDir dir;
  RecordingHooks hooks;
  std::string path = dir.File("profile");
  WriteFile(path, std::string("[S]\nflag = ") + GetParam().text + "\n");
  CMotifProfile p(path.c_str());
  p.mSection = "S";
  EXPECT_EQ(p.GetBOOL("flag", GetParam().def), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileBool,
                         ::testing::Values(BoolCase{"LowerTrue", "true", MV_FALSE, MV_TRUE},
                                           BoolCase{"Yes", "Yes", MV_FALSE, MV_FALSE},
                                           BoolCase{"YesDefaultTrue", "Yes", MV_TRUE, MV_TRUE},
                                           BoolCase{"One", "1", MV_FALSE, MV_TRUE},
                                           BoolCase{"Zero", "0", MV_TRUE, MV_FALSE},
                                           BoolCase{"Negative", "-3", MV_TRUE, MV_FALSE},
                                           BoolCase{"UpperFalse", "FALSE", MV_TRUE, MV_FALSE},
                                           BoolCase{"FirstLetterOnly", "fine", MV_TRUE, MV_FALSE}),
                         [](const ::testing::TestParamInfo<BoolCase> &i) {
                           return std::string(i.param.name);
                         });

TEST_F(ProfileTest, WritingIntoANewSectionAddsItsHeaderAndTheKey) {
  WriteFile(path, "[MVSCHED]\nerrlog = FALSE\n");
  CMotifProfile p(path.c_str());
  p.mSection = "TABS";
  p.PutU32("count", 3);
  p.PutBOOL("shown", MV_TRUE);
  p.PutS16("offset", -2);
  EXPECT_EQ(ReadFile(path),
            "[MVSCHED]\nerrlog = FALSE\n\n[TABS]\noffset = -2\nshown = TRUE\ncount = 3\n");
  CMotifProfile again(path.c_str());
  again.mSection = "TABS";
  EXPECT_EQ(again.GetS16("offset", 0), -2);
  EXPECT_EQ(again.GetBOOL("shown", MV_FALSE), MV_TRUE);
}

TEST_F(ProfileTest, BinaryValues) {
  CMotifProfile p(path.c_str());
  p.mSection = "Frame Pos (Motif)";
  const unsigned char bytes[] = {0x00, 0xFF, 0x3C};
  p.PutBinary("pos", bytes, sizeof bytes);    // the missing file is made
  EXPECT_EQ(ReadFile(path), "\n[Frame Pos (Motif)]\npos = AAPPMD\n");

  CMotifProfile fresh(path.c_str());
  fresh.mSection = "Frame Pos (Motif)";
  unsigned char one[1] = {0x55};
  unsigned long count = 0;
  EXPECT_EQ(fresh.GetBinary("pos", one, sizeof one, count), MV_TRUE);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(one[0], 0x00);
  unsigned char all[8];
  EXPECT_EQ(fresh.GetBinary("pos", all, sizeof all, count), MV_TRUE);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(all[1], 0xFF);
  EXPECT_EQ(all[2], 0x3C);
  unsigned long untouched = 99;
  EXPECT_EQ(fresh.GetBinary("none", all, sizeof all, untouched), MV_FALSE);
  EXPECT_EQ(untouched, 99u);
}

struct DeleteCase {
  const char *name;
  const char *section;
  const char *after;
};

const char kThree[] = "[one]\na = 1\n\n[two]\nb = 2\n\n[three]\nc = 3\n";

class ProfileDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(ProfileDelete, LeavesTheOthersIntact) {
  TempDir dir;
  RecordingHooks hooks;
  std::string path = dir.File("profile");
  WriteFile(path, kThree);
  chmod(path.c_str(), 0640);
  CMotifProfile p(path.c_str());
  p.DeleteSection(GetParam().section);
  EXPECT_EQ(ReadFile(path), GetParam().after);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);        // the mode survives the rewrite
  EXPECT_TRUE(hooks.alerts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileDelete,
    ::testing::Values(DeleteCase{"Middle", "two", "[one]\na = 1\n\n[three]\nc = 3\n"},
                      DeleteCase{"LastWithItsBlankLine", "three", "[one]\na = 1\n\n[two]\nb = 2\n"},
                      DeleteCase{"First", "one", "[two]\nb = 2\n\n[three]\nc = 3\n"},
                      DeleteCase{"Missing", "four", kThree},
                      DeleteCase{"NameIsMatchedWhole", "tw", kThree}),
    [](const ::testing::TestParamInfo<DeleteCase> &i) { return std::string(i.param.name); });

TEST_F(ProfileTest, DeleteSectionOfAMissingFileIsAnAlertAndAThrow) {
  CMotifProfile p(path.c_str());
  try {
    p.DeleteSection("one");
    FAIL() << "no exception";
  } catch (int e) {
    EXPECT_EQ(e, 1003);
    EXPECT_STREQ(VRX_Except::sLastServiceModule, "CMotifProfile");
    EXPECT_EQ(VRX_Except::sLastServiceLabel, 100);
    EXPECT_EQ(VRX_Except::sLastServiceError, 0x15201u);
  }
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, "Module: <CMotifProfile>, Label: 100, Service error #(0x15201)");
}

// Files may grow to a few bytes only while the guard lives; a write past
// that fails (EFBIG) instead of raising SIGXFSZ. Works for root too.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim = old_;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

private:
  struct rlimit old_;
  void (*oldHandler_)(int);
};

TEST_F(ProfileTest, FailedDeleteKeepsTheFile) {
  WriteFile(path, kThree);
  CMotifProfile p(path.c_str());
  {
    FileSizeLimit limit(8);                     // the rewritten file cannot be written
    EXPECT_THROW(p.DeleteSection("two"), int);
  }
  EXPECT_EQ(ReadFile(path), kThree);
  EXPECT_EQ(VRX_Except::sLastServiceError, 102u);
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, "Module: <CMotifProfile>, Label: 100, Service error #(0x66)");
  // Nothing is left behind beside the profile.
  DIR *d = opendir(dir.path.c_str());
  int entries = 0;
  while (struct dirent *e = readdir(d)) entries += e->d_name[0] != '.' || e->d_name[1] == 'p';
  closedir(d);
  EXPECT_EQ(entries, 1);
}

TEST_F(ProfileTest, FailedWriteKeepsTheFile) {
  WriteFile(path, kThree);
  CMotifProfile p(path.c_str());
  p.mSection = "two";
  {
    FileSizeLimit limit(8);
    EXPECT_THROW(p.PutStr("b", "a longer value than before"), int);
  }
  EXPECT_EQ(VRX_Except::sLastServiceLabel, 30);
  EXPECT_EQ(ReadFile(path), kThree);
}

TEST_F(ProfileTest, LongValuesAreCut) {
  std::string value(300, 'v');
  WriteFile(path, "[S]\nlong = " + value + "\n");
  CMotifProfile p(path.c_str());
  p.mSection = "S";
  VRX_String s;
  p.GetStr("long", s, "");
  EXPECT_LE(s.GetSize(), 255u);
  EXPECT_EQ(std::string(s.GetText()), std::string(s.GetSize(), 'v'));
  char small[10];
  p.GetStr("long", small, sizeof small, "");
  EXPECT_STREQ(small, "vvvvvvvvv");
  unsigned char bytes[4];
  unsigned long count = 0;
  EXPECT_EQ(p.GetBinary("long", bytes, sizeof bytes, count), MV_TRUE);
  EXPECT_EQ(count, 4u);
}

TEST_F(ProfileTest, DeletedSectionStaysCached) {
  WriteFile(path, kThree);
  CMotifProfile p(path.c_str());
  p.mSection = "two";
  EXPECT_EQ(p.GetU32("b", 0), 2u);
  p.DeleteSection("two");
  EXPECT_EQ(p.GetU32("b", 0), 2u);
  CMotifProfile fresh(path.c_str());
  fresh.mSection = "two";
  EXPECT_EQ(fresh.GetU32("b", 0), 0u);
}

TEST_F(ProfileTest, DamagedValueThrowsWithLabel20) {
  WriteFile(path, "[S]\nbad = ab\"c\n");
  CMotifProfile p(path.c_str());
  p.mSection = "S";
  try {
    p.GetU32("bad", 1);
    FAIL() << "no exception";
  } catch (int e) {
    EXPECT_EQ(e, 1003);
    EXPECT_STREQ(VRX_Except::sLastServiceModule, "CMotifProfile");
    EXPECT_EQ(VRX_Except::sLastServiceLabel, 20);
    EXPECT_EQ(VRX_Except::sLastServiceError, 0x15209u);
  }
}

TEST_F(ProfileTest, RefusedWriteThrowsWithLabel30) {
  CMotifProfile p(path.c_str());
  p.mSection = "S";
  try {
    p.PutStr("bad\nkey", "v");
    FAIL() << "no exception";
  } catch (int e) {
    EXPECT_EQ(e, 1003);
    EXPECT_EQ(VRX_Except::sLastServiceLabel, 30);
  }
}

TEST_F(ProfileTest, SectionList) {
  WriteFile(path, kThree);
  CMotifProfile p(path.c_str());
  VRX_List list;
  p.GetSectionList(list);
  EXPECT_EQ(list.DoGetSize(), 3u);
  char name[32];
  ASSERT_TRUE(list.DoGetFirst(name, nullptr));
  EXPECT_STREQ(name, "one");
}

// ---- creating the user's profile -------------------------------------------------

class CreateTest : public ProfileTest {
protected:
  void SetUp() override {
    ProfileTest::SetUp();
    const char *home = std::getenv("HOME");
    hadHome = home != nullptr;
    if (home) oldHome = home;
    setenv("HOME", dir.path.c_str(), 1);
  }
  void TearDown() override {
    if (hadHome) setenv("HOME", oldHome.c_str(), 1);
    else unsetenv("HOME");
  }
  std::string oldHome;
  bool hadHome = false;
};

TEST_F(CreateTest, MakesTheDirectoriesAndAPrivateFile) {
  CMotifProfile *p = CMotifProfile::CreateProfile();
  std::string expected = dir.path + "/.HarvelinCalendar/profile";
  EXPECT_EQ(std::string(p->GetPath()), expected);
  p->Create();
  struct stat st;
  ASSERT_EQ(stat(expected.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((dir.path + "/.HarvelinCalendar/cache").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(p->IsReadOnly());
  EXPECT_TRUE(hooks.alerts.empty());
  EXPECT_TRUE(hooks.quitCodes.empty());
  p->mSection = "MVSCHED";
  p->PutBOOL("errlog", MV_FALSE);
  EXPECT_EQ(ReadFile(expected), "\n[MVSCHED]\nerrlog = FALSE\n");
  delete p;
}

TEST_F(CreateTest, UnusableDirectoryShowsTheAlertsAndQuits) {
  // HOME is a plain file: no directory can be made under it.
  std::string fileHome = dir.File("home-file");
  WriteFile(fileHome, "");
  setenv("HOME", fileHome.c_str(), 1);
  CMotifProfile *p = CMotifProfile::CreateProfile();
  p->Create();
  std::string settings = fileHome + "/.HarvelinCalendar/";
  ASSERT_EQ(hooks.alerts.size(), 2u);
  EXPECT_EQ(hooks.alerts[0].text, "Error creating directory:\n\"" + settings + "\"");
  EXPECT_EQ(hooks.alerts[0].titleId, 1129);
  EXPECT_EQ(hooks.alerts[1].text, "No read permission to directory:\n\"" + settings +
                                      "\"\nThe application will quit now !");
  EXPECT_EQ(hooks.alerts[1].titleId, 19001);
  EXPECT_EQ(hooks.alerts[1].parent, VRX_AppHooks::kAppShell);
  EXPECT_EQ(hooks.quitCodes, (std::vector<int>{1}));
  EXPECT_TRUE(p->IsReadOnly());
  delete p;
}

TEST_F(CreateTest, ProfileThatIsADirectoryCannotBeCreated) {
  CMotifProfile *p = CMotifProfile::CreateProfile();
  std::string settings = dir.path + "/.HarvelinCalendar";
  ASSERT_EQ(mkdir(settings.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((settings + "/cache").c_str(), 0700), 0);
  // A dangling link where the profile should be: the file cannot be made.
  ASSERT_EQ(symlink((dir.path + "/missing/target").c_str(), (settings + "/profile").c_str()), 0);
  p->Create();
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, "Unable to create profile file");
  EXPECT_EQ(hooks.alerts[0].titleId, 1129);
  EXPECT_EQ(hooks.quitCodes, (std::vector<int>{1}));
  delete p;
}

TEST_F(CreateTest, ReadOnlyFileAsksAndKeepsWritesInTheCache) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  CMotifProfile *p = CMotifProfile::CreateProfile();
  std::string settings = dir.path + "/.HarvelinCalendar/";
  ASSERT_EQ(mkdir(settings.c_str(), 0700), 0);
  std::string file = settings + "profile";
  WriteFile(file, "[S]\nk = 1\n");
  chmod(file.c_str(), 0400);
  p->Create();
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].kind, "question");
  EXPECT_EQ(hooks.alerts[0].text, "The Profile file '" + file +
                                      "' is read only.The profile will not be updated if "
                                      "continue.\nDo you want to continue ?");
  EXPECT_TRUE(p->IsReadOnly());
  p->mSection = "S";
  p->PutU32("k", 5);
  EXPECT_EQ(p->GetU32("k", 0), 5u);
  EXPECT_EQ(ReadFile(file), "[S]\nk = 1\n");
  delete p;
}

// ---- text profiles ----------------------------------------------------------------

TEST_F(ProfileTest, TextProfileReadsDefaultsAndAddsSections) {
  std::string tz = dir.File("sub/timezone.ini");
  CMotifTextProfile p(tz.c_str());
  p.Create();
  EXPECT_TRUE(hooks.quitCodes.empty());
  struct stat st;
  ASSERT_EQ(stat(tz.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  p.mSection = "EST5EDT";
  EXPECT_EQ(p.GetU32("index", 4), 4u);
  p.PutU32("index", 12);
  EXPECT_EQ(ReadFile(tz), "\n[EST5EDT]\nindex = 12\n");
  p.DeleteSection("EST5EDT");                 // does nothing
  CMotifTextProfile again(tz.c_str());
  again.mSection = "EST5EDT";
  EXPECT_EQ(again.GetU32("index", 0), 12u);
  VRX_List zones;
  again.GetSectionList(zones);
  EXPECT_EQ(zones.DoGetSize(), 1u);
  EXPECT_STREQ(again.GetPath(), tz.c_str());
}

TEST_F(ProfileTest, TextProfileOfAMissingFileGivesDefaults) {
  CMotifTextProfile p(dir.File("none.ini").c_str());
  p.mSection = "X";
  EXPECT_EQ(p.GetS32("k", -4), -4);
  VRX_List list;
  EXPECT_THROW(p.GetSectionList(list), int);
  EXPECT_EQ(VRX_Except::sLastServiceLabel, 90);
}

}  // namespace
