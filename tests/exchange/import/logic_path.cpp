/* The choice of the file to import: an empty path, a directory, an
** executable file and a file that cannot be read each give their message
** and the file selection again, starting at the path chosen last; a
** readable file ends the choice; Cancel gives 0. */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "CImport.h"
#include "exchange/import/import_env.h"

namespace logic_path_tests {

using namespace importtest;

TEST(ImportPath, EveryUnusableChoiceSaysWhyAndAsksAgain)
{
  TempDir dir;
  Prompts prompts;
  const std::string script = dir.File("run.sh"), missing = dir.File("missing.vcs"), good = dir.File("good.vcs");
  std::ofstream(script) << "#!/bin/sh\n";
  chmod(script.c_str(), 0700);
  std::ofstream(good) << "BEGIN:VCALENDAR\nEND:VCALENDAR\n";
  prompts.files = {"", dir.path, script, missing, good};
  VRX_String path;
  EXPECT_EQ(CImport::GetImportPath(nullptr, path), 1);
  EXPECT_EQ(path.GetText(), good);
  EXPECT_EQ(prompts.errors,
            (std::vector<std::string>{
                "Specified path is bad. Enter a valid path.",
                "The file \"" + dir.path + "\" is of an invalid file type and cannot be imported. Please choose "
                                           "another file.",
                "The file \"" + script + "\" is of an invalid file type and cannot be imported. Please choose "
                                         "another file.",
                "Cannot open the file " + missing + " for read!"}));
  // each new choice starts at the path chosen last
  EXPECT_EQ(prompts.starts, (std::vector<std::string>{"", "", dir.path, script, missing}));
}

TEST(ImportPath, AFileWithoutReadPermission)
{
  if (geteuid() == 0) GTEST_SKIP() << "every file is readable for root";
  TempDir dir;
  Prompts prompts;
  const std::string locked = dir.File("locked.vcs");
  std::ofstream(locked) << "BEGIN:VCALENDAR\nEND:VCALENDAR\n";
  chmod(locked.c_str(), 0200);
  prompts.files = {locked};
  VRX_String path;
  EXPECT_EQ(CImport::GetImportPath(nullptr, path), 0);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{"Cannot open the file " + locked + " for read!"});
}

TEST(ImportPath, APipeIsNoFileToImport)
{
  // reading it would wait for a writer for ever
  TempDir dir;
  Prompts prompts;
  const std::string pipe = dir.File("pipe.vcs");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  prompts.files = {pipe};
  VRX_String path;
  EXPECT_EQ(CImport::GetImportPath(nullptr, path), 0);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{"The file \"" + pipe +
                                                     "\" is of an invalid file type and cannot be imported. Please "
                                                     "choose another file."});
}

TEST(ImportPath, CancelChoosesNothing)
{
  Prompts prompts;
  VRX_String path("kept");
  EXPECT_EQ(CImport::GetImportPath(nullptr, path), 0);
  EXPECT_STREQ(path.GetText(), "kept");
  EXPECT_TRUE(prompts.errors.empty());
}

}  // namespace logic_path_tests
