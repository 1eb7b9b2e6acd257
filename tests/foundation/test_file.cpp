// Files: paths, codes, copying, directories and temporary files.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <string>

#include "CFile.h"
#include "foundation_test_support.h"

namespace {

// Runs a test with HOME set to a directory of its own.
class FileTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char *home = std::getenv("HOME");
    if (home) oldHome = home;
    hadHome = home != nullptr;
    setenv("HOME", dir.path.c_str(), 1);
  }
  void TearDown() override {
    if (hadHome) setenv("HOME", oldHome.c_str(), 1);
    else unsetenv("HOME");
  }
  TempDir dir;
  RecordingHooks hooks;
  std::string oldHome;
  bool hadHome = false;
};

TEST_F(FileTest, ExpandPath) {
  std::string h = dir.path;
  EXPECT_EQ(std::string(CFile::ExpandPath("~").GetText()), h);
  EXPECT_EQ(std::string(CFile::ExpandPath("~/x").GetText()), h + "/x");
  EXPECT_EQ(std::string(CFile::ExpandPath("x/~").GetText()), "x/~");
  EXPECT_EQ(std::string(CFile::ExpandPath("/abs").GetText()), "/abs");
  setenv("HOME", (h + "/").c_str(), 1);
  EXPECT_EQ(std::string(CFile::ExpandPath("~/x").GetText()), h + "/x");   // no doubled slash
  EXPECT_EQ(std::string(CFile::ExpandPath("~root/y").GetText()), "/root/y");
  EXPECT_EQ(std::string(CFile::ExpandPath("~no_such_user_hv/y").GetText()), "~no_such_user_hv/y");
}

struct PathCase {
  const char *name;
  const char *path;
  const char *dir;
  const char *file;
};

class PathParts : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathParts, Split) {
  VRX_String dir, file;
  CFile::GetPathFromFilename(GetParam().path, dir);
  CFile::GetNameFromFilePath(GetParam().path, file);
  EXPECT_STREQ(dir.GetText(), GetParam().dir);
  EXPECT_STREQ(file.GetText(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathParts,
                         ::testing::Values(PathCase{"Full", "/a/b/c", "/a/b/", "c"},
                                           PathCase{"NameOnly", "c", "", "c"},
                                           PathCase{"EndsWithSlash", "/a/b/", "/a/b/", ""},
                                           PathCase{"Empty", "", "", ""}),
                         [](const ::testing::TestParamInfo<PathCase> &i) {
                           return std::string(i.param.name);
                         });

TEST_F(FileTest, HomeAndCacheDirectories) {
  VRX_String home, cache;
  CFile::GetHomeDirectory(home);
  CFile::GetTempDirectory(cache);
  EXPECT_EQ(std::string(home.GetText()), dir.path + "/.HarvelinCalendar/");
  EXPECT_EQ(std::string(cache.GetText()), dir.path + "/.HarvelinCalendar/cache/");
}

TEST_F(FileTest, PathIsTrimmedAndExpanded) {
  CFile f("  ~/notes.txt \t");
  EXPECT_EQ(std::string(f.GetFileName()), dir.path + "/notes.txt");
}

TEST_F(FileTest, TooLongPathNamesNoFile) {
  std::string longPath = dir.path + "/" + std::string(300, 'n');
  CFile f(longPath.c_str());
  EXPECT_STREQ(f.GetFileName(), "");
  EXPECT_EQ(f.Open("w"), 100u);
}

TEST_F(FileTest, WriteReadAndTheirCodes) {
  std::string name = dir.File("a.txt");
  CFile f(name.c_str());
  EXPECT_FALSE(f.Exists());
  EXPECT_EQ(f.Open("r"), 100u);
  ASSERT_EQ(f.Open("w"), 0u);
  EXPECT_EQ(f.PutString("line one\n"), 0u);
  EXPECT_EQ(f.FilePrintf("%d-%s\n", 42, "x"), 0u);
  EXPECT_EQ(f.PutChar('Z'), 0u);
  EXPECT_EQ(f.Close(), 0u);
  EXPECT_EQ(ReadFile(name), "line one\n42-x\nZ");

  ASSERT_EQ(f.ReOpen("r"), 0u);
  char line[6];
  EXPECT_EQ(f.GetString(line, sizeof line), 0u);
  EXPECT_STREQ(line, "line ");                    // at most size - 1 characters
  long pos = 0;
  EXPECT_EQ(f.Tell(&pos), 0u);
  EXPECT_EQ(pos, 5);
  EXPECT_EQ(f.SeekToEnd(), 0u);
  EXPECT_EQ(f.GetString(line, sizeof line), 103u);   // end of file
  EXPECT_TRUE(f.IsEOF());
  EXPECT_EQ(f.SeekToBegin(), 0u);
  int c = 0;
  EXPECT_EQ(f.GetChar(&c), 0u);
  EXPECT_EQ(c, 'l');
  EXPECT_EQ(f.Close(), 0u);
  EXPECT_TRUE(f.Exists());
  EXPECT_TRUE(f.IsReadable());
  EXPECT_FALSE(f.IsDirectory());

  long size = 0;
  EXPECT_EQ(CFile::GetSize(name.c_str(), &size), 0u);
  EXPECT_EQ(size, 15);
  EXPECT_EQ(CFile::GetSize(dir.File("none").c_str(), &size), 119u);
  EXPECT_EQ(size, 0);
}

TEST_F(FileTest, RenameTakesTheNewPathEvenOnFailure) {
  std::string a = dir.File("a"), b = dir.File("b");
  WriteFile(a, "x");
  CFile f(a.c_str());
  EXPECT_EQ(f.RenameTo(b.c_str()), 0u);
  EXPECT_EQ(std::string(f.GetFileName()), b);
  EXPECT_EQ(ReadFile(b), "x");
  std::string nowhere = dir.File("no/such/dir/c");
  EXPECT_EQ(f.RenameTo(nowhere.c_str()), 118u);
  EXPECT_EQ(std::string(f.GetFileName()), nowhere);
  EXPECT_EQ(f.Remove(), 116u);
  EXPECT_EQ(CFile::Remove(VRX_String(b.c_str())), 0u);
  EXPECT_FALSE(CFile::DoesFileExist(b.c_str()));
}

TEST_F(FileTest, CopyAndMove) {
  std::string a = dir.File("a"), b = dir.File("b"), c = dir.File("c");
  std::string content(100000, '\0');
  for (size_t i = 0; i < content.size(); i++) content[i] = static_cast<char>(i * 7);
  WriteFile(a, content);
  EXPECT_EQ(CFile::Copy(a.c_str(), b.c_str(), 0), 0u);
  EXPECT_EQ(ReadFile(b), content);
  EXPECT_EQ(ReadFile(a), content);
  struct stat st;
  ASSERT_EQ(stat(b.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  EXPECT_EQ(CFile::Copy(b.c_str(), c.c_str(), 1), 0u);   // move
  EXPECT_EQ(ReadFile(c), content);
  EXPECT_FALSE(CFile::DoesFileExist(b.c_str()));
  EXPECT_TRUE(CFile::SameFile(c.c_str(), c.c_str()));
  EXPECT_FALSE(CFile::SameFile(a.c_str(), c.c_str()));
}

TEST_F(FileTest, CopyOntoTheSameFileChangesNothing) {
  std::string a = dir.File("a");
  WriteFile(a, "keep");
  EXPECT_EQ(CFile::Copy(a.c_str(), (dir.path + "/./a").c_str(), 1), 0u);
  EXPECT_EQ(ReadFile(a), "keep");
}

TEST_F(FileTest, FailedCopyKeepsTargetAndSource) {
  std::string a = dir.File("a"), b = dir.File("b");
  WriteFile(b, "old target");
  EXPECT_EQ(CFile::Copy(a.c_str(), b.c_str(), 1), 119u);        // no source
  EXPECT_EQ(ReadFile(b), "old target");
  WriteFile(a, std::string(4096, 's'));
  {
    struct rlimit old, lim;
    getrlimit(RLIMIT_FSIZE, &old);
    lim = old;
    lim.rlim_cur = 100;                       // the copy cannot be written whole
    void (*handler)(int) = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &lim);
    EXPECT_EQ(CFile::Copy(a.c_str(), b.c_str(), 1), 123u);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, handler);
  }
  EXPECT_EQ(ReadFile(b), "old target");
  EXPECT_EQ(ReadFile(a), std::string(4096, 's'));   // not moved
  WriteFile(a, "source");
  std::string sub = dir.File("ro");
  ASSERT_EQ(mkdir(sub.c_str(), 0500), 0);
  if (geteuid() != 0) {   // root writes anywhere
    EXPECT_EQ(CFile::Copy(a.c_str(), (sub + "/t").c_str(), 1), 121u);
    EXPECT_EQ(ReadFile(a), "source");                          // not moved
  }
}

TEST_F(FileTest, CreateDirectory) {
  std::string d = dir.File("settings/");
  EXPECT_TRUE(CFile::CreateDirectory(d.c_str()));
  struct stat st;
  ASSERT_EQ(stat(d.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(CFile::CreateDirectory(d.c_str()));     // exists and writable
  EXPECT_TRUE(hooks.alerts.empty());

  std::string bad = dir.File("missing/deeper");
  EXPECT_FALSE(CFile::CreateDirectory(bad.c_str()));
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, "Error creating directory:\n\"" + bad + "\"");
  EXPECT_EQ(hooks.alerts[0].titleId, 1129);
}

TEST_F(FileTest, CanCreateAndMakeDir) {
  CFile inHome(dir.File("newdir").c_str());
  VRX_String parent;
  EXPECT_TRUE(inHome.CanCreate(parent));
  EXPECT_EQ(std::string(parent.GetText()), dir.path + "/");
  EXPECT_TRUE(inHome.MakeDir(parent));
  EXPECT_TRUE(inHome.IsDirectory());
  CFile nowhere(dir.File("x/y/z").c_str());
  VRX_String unset("unset");
  EXPECT_FALSE(nowhere.CanCreate(unset));
  EXPECT_STREQ(unset.GetText(), "unset");
  EXPECT_FALSE(nowhere.MakeDir(unset));
}

TEST_F(FileTest, DirectoryReading) {
  WriteFile(dir.File("only"), "");
  DIR *d = nullptr;
  ASSERT_EQ(CFile::OpenDir(dir.path.c_str(), &d), 0u);
  VRX_String name;
  bool seen = false;
  while (CFile::ReadDir(d, name) == 0) seen = seen || name.Compare("only") == 0;
  EXPECT_TRUE(seen);
  EXPECT_EQ(CFile::CloseDir(d), 0u);
  EXPECT_EQ(CFile::OpenDir(dir.File("none").c_str(), &d), 125u);
}

TEST_F(FileTest, TempFileIsPrivateAndGoesAway) {
  setenv("TMPDIR", dir.path.c_str(), 1);
  std::string name;
  {
    CTempFile t;
    name = t.GetFileName();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.rfind(dir.path + "/hvcal", 0), 0u);
    struct stat st;
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(t.PutString("%!PS-Adobe-2.0\n"), 0u);
    EXPECT_EQ(t.Open("r"), 0u);
    char line[32];
    EXPECT_EQ(t.GetString(line, sizeof line), 0u);
    EXPECT_STREQ(line, "%!PS-Adobe-2.0\n");
  }
  EXPECT_FALSE(CFile::DoesFileExist(name.c_str()));
  unsetenv("TMPDIR");
}

}  // namespace
