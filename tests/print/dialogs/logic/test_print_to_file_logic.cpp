/* The print-to-file check over a fake of its field and alerts: a new name,
** an existing file, read-only files and directories (as an ordinary user:
** the superuser may write everything), missing directories, bare names. */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "CFile.h"
#include "VRX_PrintToFile.h"
#include "dbtest.h"

namespace {

struct FakeChoice : VRX_PrintToFile {
  std::string path;
  int answer = 0;
  std::vector<std::string> asked;
  std::vector<std::pair<int, int>> errors;   // message, title
  int cleared = 0;
  void GetPath(VRX_String &out) override
  {
    // As the field does with its completion flag: "./" before a bare name.
    out = path.find('/') == std::string::npos && !path.empty() ? ("./" + path).c_str() : path.c_str();
  }
  void ClearPath() override
  {
    cleared++;
    path.clear();
  }
  int AskReplace(VRX_String &message, unsigned short title) override
  {
    asked.push_back(message.GetText());
    EXPECT_EQ(4192, title);
    return answer;
  }
  void ShowError(unsigned short message, unsigned short title) override { errors.push_back({message, title}); }
};

/* Runs the check in a child process of an ordinary user when this one is
** the superuser; the child's exit code is the check's result (0 or 1),
** 10 + n when it showed error message n of the table. */
int AsOrdinaryUser(const std::string &path, const std::string &dir)
{
  auto check = [&]() {
    FakeChoice f;
    f.path = path;
    CFile *out = nullptr;
    f.mFile = &out;
    int accepted = f.GetOutput();
    delete out;
    if (!f.errors.empty()) return f.errors[0].first == 4205 ? 10 : 11;
    return accepted;
  };
  if (geteuid() != 0) return check();
  chmod(dir.c_str(), 0755);
  pid_t pid = fork();
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
    _exit(check());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

}  // namespace

TEST(PrintToFileLogic, ANewNameInAWritableDirectoryIsAcceptedWithoutAQuestion)
{
  TempDir dir;
  FakeChoice f;
  f.path = dir.File("out.ps");
  CFile *given = nullptr;
  CFile *file = given;
  f.mFile = &file;
  EXPECT_EQ(1, f.GetOutput());
  ASSERT_NE(nullptr, file);
  EXPECT_STREQ(f.path.c_str(), file->GetFileName());
  EXPECT_FALSE(CFile::DoesFileExist(f.path.c_str()));   // nothing created
  EXPECT_TRUE(f.asked.empty());
  EXPECT_TRUE(f.errors.empty());
  delete file;
}

TEST(PrintToFileLogic, AnExistingFileIsReplacedOnlyAfterTheQuestion)
{
  TempDir dir;
  std::string path = dir.File("old.ps");
  std::ofstream(path) << "kept";
  CFile original(path.c_str());
  FakeChoice f;
  f.path = path;
  CFile *file = &original;
  f.mFile = &file;
  f.answer = 0;
  EXPECT_EQ(0, f.GetOutput());
  EXPECT_EQ(&original, file);   // No: the caller's file stays
  ASSERT_EQ(1u, f.asked.size());
  EXPECT_EQ("File \"" + path + "\" already exists!\nDo you want to replace it?", f.asked[0]);
  EXPECT_EQ(path, f.path);       // the same name stays
  f.answer = 1;
  EXPECT_EQ(1, f.GetOutput());
  ASSERT_NE(&original, file);
  EXPECT_STREQ(path.c_str(), file->GetFileName());
  delete file;
  std::ifstream in(path);
  std::string text;
  in >> text;
  EXPECT_EQ("kept", text);
}

TEST(PrintToFileLogic, AMissingDirectoryOrADirectorysNameIsABadPathAndEmptiesTheField)
{
  TempDir dir;
  for (std::string path : {dir.File("nowhere/out.ps"), dir.path, dir.path + "/"}) {
    FakeChoice f;
    f.path = path;
    CFile *file = nullptr;
    f.mFile = &file;
    EXPECT_EQ(0, f.GetOutput()) << path;
    EXPECT_EQ(nullptr, file);
    ASSERT_EQ(1u, f.errors.size()) << path;
    EXPECT_EQ(3588, f.errors[0].first);
    EXPECT_EQ(1131, f.errors[0].second);
    EXPECT_EQ(1, f.cleared);
    EXPECT_EQ("", f.path);
  }
}

TEST(PrintToFileLogic, ABareNameIsLookedUpInTheCurrentDirectory)
{
  TempDir dir;
  char here[4096];
  ASSERT_NE(nullptr, getcwd(here, sizeof here));
  ASSERT_EQ(0, chdir(dir.path.c_str()));
  std::ofstream("bare.ps") << "x";
  FakeChoice f;
  f.path = "bare.ps";
  f.answer = 1;
  CFile *file = nullptr;
  f.mFile = &file;
  EXPECT_EQ(1, f.GetOutput());
  EXPECT_EQ(1u, f.asked.size());   // found there: the replace question
  ASSERT_NE(nullptr, file);
  EXPECT_STREQ("./bare.ps", file->GetFileName());
  delete file;
  EXPECT_EQ(0, chdir(here));
}

TEST(PrintToFileLogic, AReadOnlyFileOrANewNameInAReadOnlyDirectoryIsRefused)
{
  TempDir dir;
  std::string locked = dir.File("locked.ps");
  std::ofstream(locked) << "x";
  chmod(locked.c_str(), 0444);
  std::string closed = dir.File("closed");
  mkdir(closed.c_str(), 0555);
  EXPECT_EQ(10, AsOrdinaryUser(locked, dir.path));
  EXPECT_EQ(10, AsOrdinaryUser(closed + "/new.ps", dir.path));
  // The same directory, writable, takes the name.
  chmod(closed.c_str(), 0777);
  EXPECT_EQ(1, AsOrdinaryUser(closed + "/new.ps", dir.path));
}
