/* Where the download's parameter file goes when its directory cannot take
** it: each case of the directory, its parent, the preference and the
** answer, with the file name, the messages and the off-line directory
** that follow. */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "VRX_ProfilePlace.h"

namespace {

struct FakePlace : VRX_ProfilePlace {
  std::set<std::string> existing, writable, unmakeable;
  bool createDir = false, answer = false;
  std::vector<std::string> errors, questions, made;
  std::string offlineDirectory;
  bool Exists(const VRX_String &d) override { return existing.count(d.GetText()) != 0; }
  bool Writable(const VRX_String &d) override { return writable.count(d.GetText()) != 0; }
  bool MakeDirectory(const VRX_String &d) override
  {
    if (unmakeable.count(d.GetText())) return false;
    made.push_back(d.GetText());
    return true;
  }
  VRX_String HomeDirectory() override { return VRX_String("/home/kim"); }
  bool CreateDirPreferred() override { return createDir; }
  void ShowError(const VRX_String &text) override { errors.push_back(text.GetText()); }
  bool AskYes(const VRX_String &text) override
  {
    questions.push_back(text.GetText());
    return answer;
  }
  void SetOfflineDirectory(const VRX_String &d) override { offlineDirectory = d.GetText(); }
};

const char kFile[] = "/data/cal/cache/OfflineParameters.tmp";
const char kRefused[] = "No write permission to directory:\n\"/data/cal/cache\"\nDownload file to directory:\n\"/home/kim\"";
const char kQuestion[] = "Directory \"/data/cal/cache\" does not exist. Do you want to create it ?";
const char kHomeFile[] = "/home/kim/OfflineParameters";

TEST(ProfilePlace, TheDirectoryOrTheHomeDirectoryByCase)
{
  struct Case {
    const char *what;
    bool exists, writable, parentWritable, createDir, answer, makeable;
    const char *file, *error, *question, *made, *offline;
  } cases[] = {
      {"writable", true, true, false, false, false, true, kFile, nullptr, nullptr, nullptr, ""},
      {"not writable", true, false, false, false, false, true, kHomeFile, kRefused, nullptr, nullptr, "/home/kim"},
      {"missing, parent not writable", false, false, false, true, false, true, kHomeFile, kRefused, nullptr, nullptr,
       "/home/kim"},
      {"missing, created by preference", false, false, true, true, false, true, kFile, nullptr, nullptr,
       "/data/cal/cache", ""},
      {"missing, asked, Yes", false, false, true, false, true, true, kFile, nullptr, kQuestion, "/data/cal/cache", ""},
      {"missing, asked, No", false, false, true, false, false, true, kHomeFile,
       "\nDownload file to directory:\n\"/home/kim\"", kQuestion, nullptr, "/home/kim"},
      {"missing, Yes, cannot be made", false, false, true, false, true, false, kHomeFile, kRefused, kQuestion, nullptr,
       "/home/kim"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    FakePlace place;
    if (c.exists) place.existing.insert("/data/cal/cache");
    if (c.writable) place.writable.insert("/data/cal/cache");
    if (c.parentWritable) place.writable.insert("/data/cal");
    if (!c.makeable) place.unmakeable.insert("/data/cal/cache");
    place.createDir = c.createDir;
    place.answer = c.answer;
    VRX_String name(kFile);
    place.Choose(name);
    EXPECT_STREQ(name.GetText(), c.file);
    EXPECT_EQ(place.errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    EXPECT_EQ(place.questions, c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
    EXPECT_EQ(place.made, c.made ? std::vector<std::string>{c.made} : std::vector<std::string>{});
    EXPECT_EQ(place.offlineDirectory, c.offline);
  }
}

TEST(ProfilePlace, TheHomeDirectoryItselfRefusedShowsNothing)
{
  FakePlace place;
  place.existing.insert("/home/kim");
  VRX_String name("/home/kim/OfflineParameters.tmp");
  place.Choose(name);
  EXPECT_STREQ(name.GetText(), kHomeFile);
  EXPECT_TRUE(place.errors.empty());
  EXPECT_EQ(place.offlineDirectory, "/home/kim");
}

}  // namespace
