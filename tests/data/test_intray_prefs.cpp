/* In-tray date windows in the user's profile. */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "VRX_GenPrefsNotifier.h"
#include "VRX_IntrayPrefs.h"
#include "dbtest.h"
#include "file_text.h"

namespace intray_prefs_tests {

namespace {

struct IntrayNotifier : VRX_PrefsNotifier {
  int calls = 0;
  void NotifyGenPrefsChanged(int, int, int, int, int) override {}
  void NotifyCalPrefsChanged(VRX_CAL_PREFSFLAGS &) override {}
  void NotifyIntrayPrefsChanged() override { calls++; }
};

/* Counts the busy cursor. */
struct BusyDatabase : TestDatabase {
  using TestDatabase::TestDatabase;
  int begun = 0, ended = 0;
  void BeginBusy() override { begun++; }
  void EndBusy() override { ended++; }
};

/* The profile's lines, trailing blanks dropped. */
std::set<std::string> Lines(const std::string &text)
{
  std::set<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    out.insert(line.substr(0, line.find_last_not_of(' ') + 1));
  return out;
}

TEST(IntrayPrefs, WindowsFromValuesAndPeriods)
{
  struct Case {
    const char *name;
    S32 acceptCustom, declineCustom, sentCustom;
    U16 value;
    S32 period;
    U32 accept, decline, sentFrom, sentTo;
  } cases[] = {
      {"all custom, two weeks", 1, 1, 1, 2, 1, 20160, 20160, 20160, 20160},
      {"accepted only", 1, 0, 0, 3, 0, 4320, 0xFFFFFFFFu, 0, 0xFFFFFFFFu},
      {"years", 0, 1, 1, 1, 3, 0xFFFFFFFFu, 525600, 525600, 525600},
      {"unknown period", 1, 1, 1, 4, 7, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    VRX_INTRAY_PREFS p;
    memset(&p, 0, sizeof p);
    p.AcceptShowCustom = c.acceptCustom;
    p.DeclineShowCustom = c.declineCustom;
    p.SentShowCustom = c.sentCustom;
    p.AcceptValue = p.DeclineValue = p.SentFromValue = p.SentToValue = c.value;
    p.AcceptPeriod = p.DeclinePeriod = p.SentFromPeriod = p.SentToPeriod = c.period;
    VRX_IntrayPrefs::CalcFormats(p);
    EXPECT_EQ(c.accept, p.AcceptMinutes) << c.name;
    EXPECT_EQ(c.decline, p.DeclineMinutes) << c.name;
    EXPECT_EQ(c.sentFrom, p.SentFromMinutes) << c.name;
    EXPECT_EQ(c.sentTo, p.SentToMinutes) << c.name;
  }
}

TEST(IntrayPrefs, ProfileKeysReadWrittenAndNoticed)
{
  CountingHooks hooks;
  VRX_SetAppHooks(&hooks);
  IntrayNotifier notifier;
  VRX_SetPrefsNotifier(&notifier);
  {
    TempDir dir;
    const std::string path = dir.File("profile");
    std::ofstream(path) << "[INTRAYPREFS]\nDeclineShowCustom = FALSE\nSentToValue = 3\nSentToPeriod = 1\n";
    CMotifProfile profile(path.c_str());
    BusyDatabase db(&profile);
    VRX_IntrayPrefs::Read(db);
    VRX_INTRAY_PREFS p = *VRX_IntrayPrefs::Get();
    EXPECT_EQ(1, p.AcceptShowCustom);
    EXPECT_EQ(1, p.AcceptValue);
    EXPECT_EQ(2, p.AcceptPeriod);
    EXPECT_EQ(40320u, p.AcceptMinutes);       // one month of four weeks
    EXPECT_EQ(0xFFFFFFFFu, p.DeclineMinutes);
    EXPECT_EQ(40320u, p.SentFromMinutes);
    EXPECT_EQ(30240u, p.SentToMinutes);       // three weeks

    p.AcceptValue = 6;
    p.AcceptPeriod = 0;
    p.SentShowCustom = 0;
    p.DeclineShowCustom = 1;
    VRX_IntrayPrefs::Update(db, p);
    EXPECT_EQ(1, notifier.calls);
    EXPECT_EQ(1, db.begun);
    EXPECT_EQ(1, db.ended);
    EXPECT_EQ(8640u, VRX_IntrayPrefs::Get()->AcceptMinutes);
    EXPECT_EQ(0u, VRX_IntrayPrefs::Get()->SentFromMinutes);
    EXPECT_EQ(0xFFFFFFFFu, VRX_IntrayPrefs::Get()->SentToMinutes);

    const std::string text = ReadAll(path);
    const std::set<std::string> lines = Lines(text);
    for (const char *line : {"AcceptShowCustom = TRUE", "AcceptValue = 6", "AcceptPeriod = 0",
                             "DeclineShowCustom = TRUE", "DeclineValue = 1", "DeclinePeriod = 2",
                             "SentShowCustom = FALSE", "SentFromValue = 1", "SentFromPeriod = 2",
                             "SentToValue = 3", "SentToPeriod = 1"})
      EXPECT_EQ(1u, lines.count(line)) << line << " in\n" << text;
    EXPECT_EQ(std::string::npos, text.find("Minutes")) << "derived values are not stored";
  }
  VRX_SetPrefsNotifier(nullptr);
  VRX_SetAppHooks(nullptr);
}

}  // namespace

}  // namespace intray_prefs_tests
