// File search along %-paths, and the home directory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Xmt.h"

namespace {

class XmtTest : public ::testing::Test {
protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hvxmtXXXXXX";
    root = mkdtemp(tmpl);
    const char *home = std::getenv("HOME");
    hadHome = home != nullptr;
    if (home) oldHome = home;
  }
  void TearDown() override {
    XmtSetConfigDir(nullptr);
    if (hadHome) setenv("HOME", oldHome.c_str(), 1);
    else unsetenv("HOME");
    std::string cmd = "rm -rf '" + root + "'";
    if (std::system(cmd.c_str()) != 0) {}
  }
  void Make(const std::string &rel) {
    std::string path = root + "/" + rel;
    for (size_t i = root.size() + 1; i < path.size(); i++)
      if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0700);
    std::ofstream(path) << "x";
  }
  std::string Find(const char *type, const char *obj, const char *suffixes, const char *rootdir,
                   const char *path) {
    char *found = XmtFindFileNamed("hvcal", "HarvelinCalendar", type, obj, suffixes, rootdir, path,
                                   XmtSearchPathOnly);
    std::string r = found ? found : "";
    std::free(found);
    return r;
  }
  std::string root, oldHome;
  bool hadHome = false;
};

TEST_F(XmtTest, FirstReadableFileAlongThePathWins) {
  Make("hvcal/HarvelinCalendar.str");
  EXPECT_EQ(Find(nullptr, "HarvelinCalendar.str", nullptr, root.c_str(), "%R/%A/%N:%R/%a/%N"),
            root + "/hvcal/HarvelinCalendar.str");
  Make("HarvelinCalendar/HarvelinCalendar.str");
  EXPECT_EQ(Find(nullptr, "HarvelinCalendar.str", nullptr, root.c_str(), "%R/%A/%N:%R/%a/%N"),
            root + "/HarvelinCalendar/HarvelinCalendar.str");
}

TEST_F(XmtTest, NothingFoundGivesNull) {
  EXPECT_EQ(Find(nullptr, "none.str", nullptr, root.c_str(), "%R/%A/%N:%R/%a/%N"), "");
  EXPECT_EQ(Find(nullptr, "none.str", nullptr, root.c_str(), ""), "");
  EXPECT_EQ(Find(nullptr, "none.str", nullptr, root.c_str(), nullptr), "");
}

TEST_F(XmtTest, DirectoriesAreNotFiles) {
  Make("HarvelinCalendar/fonts.dic/inner");
  EXPECT_EQ(Find(nullptr, "fonts.dic", nullptr, root.c_str(), "%R/%A/%N"), "");
}

TEST_F(XmtTest, SuffixesTypeAndPercent) {
  Make("HarvelinCalendar/fonts/Courier.afm");
  EXPECT_EQ(Find("afm", "Courier", ".pfa:.afm", root.c_str(),
                 "%R/%A/fonts/%N%S:%R/%a/fonts/%N%S"),
            root + "/HarvelinCalendar/fonts/Courier.afm");
  Make("afm/Courier");
  EXPECT_EQ(Find("afm", "Courier", nullptr, root.c_str(), "%R/%T/%N"), root + "/afm/Courier");
  Make("100%/f");
  EXPECT_EQ(Find(nullptr, "f", nullptr, root.c_str(), "%R/100%%/%N"), root + "/100%/f");
}

TEST_F(XmtTest, ConfigurationDirectoryStandsInForTheRoot) {
  Make("HarvelinCalendar/HarvelinCalendar.str");
  XmtSetConfigDir(root.c_str());
  char *found = XmtFindFile(nullptr, nullptr, "HarvelinCalendar.str", nullptr, nullptr,
                            "%R/%A/%N:%R/%a/%N", XmtSearchPathOnly);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(std::string(found), root + "/HarvelinCalendar/HarvelinCalendar.str");
  std::free(found);
}

TEST_F(XmtTest, PathListFromTheEnvironmentStyle) {
  // Each directory of a PATH-like list carries its own %N.
  Make("bin2/browser");
  std::string path = root + "/bin1/%N:" + root + "/bin2/%N";
  EXPECT_EQ(Find(nullptr, "browser", nullptr, "/", path.c_str()), root + "/bin2/browser");
}

TEST_F(XmtTest, HomeDirectory) {
  setenv("HOME", "/some/home", 1);
  EXPECT_STREQ(XmtGetHomeDir(), "/some/home");
  Make("h/x");
  setenv("HOME", root.c_str(), 1);
  EXPECT_EQ(Find(nullptr, "x", nullptr, "/", "%H/h/%N"), root + "/h/x");
  unsetenv("HOME");
  EXPECT_GT(std::string(XmtGetHomeDir()).size(), 0u);   // from the password database
}

}  // namespace
