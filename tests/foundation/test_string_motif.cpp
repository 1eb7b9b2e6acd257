// Compound strings to and from the counted string.
#include <gtest/gtest.h>
// After gtest: the X headers define None and Bool.
#include <Xm/Xm.h>

#include "VRX_String.h"

TEST(StringMotif, RoundTripThroughCompoundString) {
  VRX_String text("Opening for Smith, John");
  XmString xms = nullptr;
  text.AsPlatformString(xms);
  ASSERT_NE(xms, nullptr);
  VRX_String back;
  back = xms;
  EXPECT_STREQ(back.GetText(), "Opening for Smith, John");
  XmStringFree(xms);
}

TEST(StringMotif, EmptyOrNullCompoundStringGivesEmptyString) {
  VRX_String s("previous");
  XmString empty = XmStringCreateLocalized(const_cast<char *>(""));
  s = empty;
  EXPECT_EQ(s.GetSize(), 0u);
  XmStringFree(empty);

  s = "previous";
  XmString none = nullptr;
  s = none;
  EXPECT_EQ(s.GetSize(), 0u);
}

// ---- start-up of the string table ------------------------------------------------

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "VRX_AppHooks.h"
#include "VRX_StringTable.h"
#include "Xmt.h"

namespace {

class ExternalHooks : public VRX_AppHooks {
public:
  ExternalHooks() { VRX_SetAppHooks(this); }
  ~ExternalHooks() override { VRX_SetAppHooks(nullptr); }
  int DisplayError(Parent, const VRX_String &message, U16, U16) override {
    shown = message.GetText();
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 0; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return external; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
  MVBOOL external = MV_TRUE;
  std::string shown;
};

std::string Word(U32 v) {
  return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 8), static_cast<char>(v)};
}

class StringStartup : public ::testing::Test {
protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hvstrXXXXXX";
    root = mkdtemp(tmpl);
    XmtSetConfigDir(root.c_str());
  }
  void TearDown() override {
    VRX_String::Terminate();
    XmtSetConfigDir(nullptr);
    std::string cmd = "rm -rf '" + root + "'";
    if (std::system(cmd.c_str()) != 0) {}
  }
  std::string root;
};

TEST_F(StringStartup, ExternalFileFoundUnderTheApplicationClass) {
  mkdir((root + "/HarvelinCalendar").c_str(), 0700);
  // One text "Titel" for id 1129 in a table of 2 slots (1129 mod 2 = 1).
  std::string file = Word(18) + Word(2) + Word(1) + std::string("\x01", 1) + "Titel" +
                     Word(0) + Word(0) + Word(0) + Word(12) + Word(1129) + Word(5);
  std::ofstream(root + "/HarvelinCalendar/HarvelinCalendar.str", std::ios::binary) << file;
  ExternalHooks hooks;
  VRX_String::Initialize();
  VRX_String s;
  EXPECT_STREQ(s.Load(1129).GetText(), "Titel");
  EXPECT_STREQ(s.Load(18001).GetText(), "");
  VRX_String::Terminate();
  EXPECT_STREQ(s.Load(18001).GetText(), "profile");
  EXPECT_TRUE(hooks.shown.empty());
}

TEST_F(StringStartup, DamagedExternalFileIsReportedAndTheBuiltInTableServes) {
  mkdir((root + "/hvcal").c_str(), 0700);
  std::ofstream(root + "/hvcal/HarvelinCalendar.str", std::ios::binary) << "short";
  ExternalHooks hooks;
  VRX_String::Initialize();
  EXPECT_EQ(hooks.shown.rfind("Module: <VRX_StringMotif>, Label: ", 0), 0u) << hooks.shown;
  VRX_String s;
  EXPECT_STREQ(s.Load(1129).GetText(), "Unexpected Error");
}

TEST_F(StringStartup, MissingExternalFileEndsTheProgram) {
  EXPECT_EXIT(
      {
        ExternalHooks hooks;
        VRX_String::Initialize();
      },
      ::testing::ExitedWithCode(255),
      "Could not open Strings.str\nTallowmere may be installed incorrectly.\n");
}

TEST_F(StringStartup, BuiltInTableWithoutTheFlag) {
  ExternalHooks hooks;
  hooks.external = MV_FALSE;
  VRX_String::Initialize();
  VRX_String s;
  EXPECT_STREQ(s.Load(18002).GetText(), "HarvelinCalendar");
}

}  // namespace
