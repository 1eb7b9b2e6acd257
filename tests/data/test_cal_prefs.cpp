/* Agenda display preferences over a signed-in local store. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "VRX_CalPrefs.h"
#include "VRX_GenPrefsNotifier.h"
#include "dbtest.h"

namespace {

struct CalNotifier : VRX_PrefsNotifier {
  int calls = 0;
  VRX_CAL_PREFSFLAGS last = {};
  void NotifyGenPrefsChanged(int, int, int, int, int) override {}
  void NotifyCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override
  {
    calls++;
    last = changed;
  }
  void NotifyIntrayPrefsChanged() override {}
};

class CalPrefsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_SetPrefsNotifier(&notifier);
  }
  void TearDown() override
  {
    VRX_SetPrefsNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  /* The user's item as the store keeps it. */
  OVIAPI_Item Stored()
  {
    OVIAPI_Item it;
    EXPECT_EQ(0u, LST_ItemGetById(s.db.GetSession(), &s.store.owner, &it));
    return it;
  }
  std::string ProfileText()
  {
    std::ifstream in(s.store.profilePath);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  }
  CountingHooks hooks;
  CalNotifier notifier;
  SignedIn s;
};

TEST_F(CalPrefsTest, ServerValuesAndKeyDefaults)
{
  OVIAPI_Item it = s.db.GetCurrentItem();
  it.DisplayPrefs.StartDay = 8;
  it.DisplayPrefs.EndDay = 18;
  it.DisplayPrefs.TimeIncrements = 15;
  it.DisplayPrefs.WeekStart = 1;
  it.DisplayPrefs.ActiveDays = 0x3E;   // Monday to Friday
  it.NotificationMechanism = 1;
  it.RefreshPrefs.State = 1;
  it.RefreshPrefs.Frequency = 30;
  s.db.ChangeCurrentItem(it);

  VRX_CalPrefs::Read(s.db);
  const VRX_CAL_PREFS &p = *VRX_CalPrefs::Get();
  EXPECT_EQ(8, p.StartDay);
  EXPECT_EQ(18, p.EndDay);
  EXPECT_EQ(15, p.TimeIncrement);
  EXPECT_EQ(1, p.WeekStart);
  EXPECT_EQ(0, p.ShowSunday);
  EXPECT_EQ(0, p.ShowSaturday);
  EXPECT_EQ(1, p.ReceiveEntryMail);
  EXPECT_EQ(1, p.CheckEntries);
  EXPECT_EQ(30, p.CheckInterval);
  EXPECT_EQ(15u, VRX_CalPrefs::GetDefaultDuration());
  // Key defaults.
  EXPECT_EQ(1, p.ColorCode);
  EXPECT_EQ(1, p.ShowDeclined);
  EXPECT_EQ(1, p.ShowUnconfirmed);
  EXPECT_EQ(0, p.ShowLocation);
  EXPECT_EQ(1, p.ShowTime);
  EXPECT_EQ(1, p.ShowIcons);
  EXPECT_EQ(0, p.ShowMultipleIcons);
  EXPECT_EQ(0, p.ShowDetails);
  EXPECT_EQ(1, p.ShowTitle);
  EXPECT_EQ(1, p.ShowEntryTips);
  EXPECT_EQ(1, p.ShowToolTips);
  EXPECT_EQ(1, p.MailOnCreate);
  EXPECT_EQ(1, p.MailOnModify);
  EXPECT_EQ(1, p.MailOnDelete);
  EXPECT_EQ(0, p.PopupWarn);
  EXPECT_EQ(0, p.NewEntriesCount);
  EXPECT_EQ(0u, p.NewEntriesRefTime);
}

TEST_F(CalPrefsTest, WriteStoresKeysAndTheItem)
{
  OVIAPI_Item it = s.db.GetCurrentItem();
  it.DisplayPrefs.ActiveDays = 0x3E;
  s.db.ChangeCurrentItem(it);
  VRX_CalPrefs::Read(s.db);
  VRX_CAL_PREFS p = *VRX_CalPrefs::Get();
  p.StartDay = 7;
  p.EndDay = 20;
  p.TimeIncrement = 30;
  p.WeekStart = 0;
  p.ShowSunday = 1;
  p.ShowSaturday = 1;
  p.ColorCode = 2;
  p.ShowLocation = 1;
  p.ShowTitle = 0;
  p.ReceiveEntryMail = 1;
  p.CheckEntries = 1;
  p.CheckInterval = 45;
  p.NewEntriesCount = 3;
  p.NewEntriesRefTime = 123456789;
  VRX_CalPrefs::Write(s.db, p);

  const std::string text = ProfileText();
  for (const char *line : {"ColorCode = 2\n", "ShowLocation = TRUE\n", "ShowTitle = FALSE\n",
                           "ShowDeclined = TRUE\n", "PopupWarn = FALSE\n", "NewEntriesCount = 3\n",
                           "NewEntriesRefTime = 123456789\n"})
    EXPECT_NE(std::string::npos, text.find(line)) << line << " in\n" << text;
  const OVIAPI_Item stored = Stored();
  EXPECT_EQ(7, stored.DisplayPrefs.StartDay);
  EXPECT_EQ(20, stored.DisplayPrefs.EndDay);
  EXPECT_EQ(30, stored.DisplayPrefs.TimeIncrements);
  EXPECT_EQ(0x7F, stored.DisplayPrefs.ActiveDays);   // the other days untouched
  EXPECT_EQ(1u, stored.NotificationMechanism);
  EXPECT_EQ(1, stored.RefreshPrefs.State);
  EXPECT_EQ(45, stored.RefreshPrefs.Frequency);

  p.ShowSunday = 0;
  p.ReceiveEntryMail = 0;
  p.CheckEntries = 0;
  VRX_CalPrefs::Write(s.db, p);
  EXPECT_EQ(0x7E, Stored().DisplayPrefs.ActiveDays);
  EXPECT_EQ(0u, Stored().NotificationMechanism);
  EXPECT_EQ(0, Stored().RefreshPrefs.State);

  // A fresh read gives the record back.
  VRX_CalPrefs::Read(s.db);
  const VRX_CAL_PREFS &r = *VRX_CalPrefs::Get();
  EXPECT_EQ(2, r.ColorCode);
  EXPECT_EQ(0, r.ShowTitle);
  EXPECT_EQ(1, r.ShowSaturday);
  EXPECT_EQ(0, r.ShowSunday);
  EXPECT_EQ(123456789u, r.NewEntriesRefTime);
}

TEST_F(CalPrefsTest, UpdateTellsEachChangedValue)
{
  VRX_CalPrefs::Read(s.db);
  const VRX_CAL_PREFS base = *VRX_CalPrefs::Get();
  struct Case {
    const char *name;
    void (*change)(VRX_CAL_PREFS &);
    int VRX_CAL_PREFSFLAGS::*flag;
  } cases[] = {
      {"start", [](VRX_CAL_PREFS &p) { p.StartDay = 9; }, &VRX_CAL_PREFSFLAGS::StartDay},
      {"end", [](VRX_CAL_PREFS &p) { p.EndDay = 17; }, &VRX_CAL_PREFSFLAGS::EndDay},
      {"increment", [](VRX_CAL_PREFS &p) { p.TimeIncrement = 10; }, &VRX_CAL_PREFSFLAGS::TimeIncrement},
      {"week start", [](VRX_CAL_PREFS &p) { p.WeekStart = 1; }, &VRX_CAL_PREFSFLAGS::WeekStart},
      {"sunday", [](VRX_CAL_PREFS &p) { p.ShowSunday = !p.ShowSunday; }, &VRX_CAL_PREFSFLAGS::ShowSunday},
      {"saturday", [](VRX_CAL_PREFS &p) { p.ShowSaturday = !p.ShowSaturday; }, &VRX_CAL_PREFSFLAGS::ShowSaturday},
      {"colour", [](VRX_CAL_PREFS &p) { p.ColorCode = 0; }, &VRX_CAL_PREFSFLAGS::ColorCode},
      {"declined", [](VRX_CAL_PREFS &p) { p.ShowDeclined = 0; }, &VRX_CAL_PREFSFLAGS::ShowDeclined},
      {"unconfirmed", [](VRX_CAL_PREFS &p) { p.ShowUnconfirmed = 0; }, &VRX_CAL_PREFSFLAGS::ShowUnconfirmed},
      {"location", [](VRX_CAL_PREFS &p) { p.ShowLocation = 1; }, &VRX_CAL_PREFSFLAGS::ShowLocation},
      {"time", [](VRX_CAL_PREFS &p) { p.ShowTime = 0; }, &VRX_CAL_PREFSFLAGS::ShowTime},
      {"icons", [](VRX_CAL_PREFS &p) { p.ShowIcons = 0; }, &VRX_CAL_PREFSFLAGS::ShowIcons},
      {"multiple icons", [](VRX_CAL_PREFS &p) { p.ShowMultipleIcons = 1; }, &VRX_CAL_PREFSFLAGS::ShowMultipleIcons},
      {"pop-up", [](VRX_CAL_PREFS &p) { p.PopupWarn = 1; }, &VRX_CAL_PREFSFLAGS::PopupWarn},
      {"details", [](VRX_CAL_PREFS &p) { p.ShowDetails = 1; }, &VRX_CAL_PREFSFLAGS::ShowDetails},
      {"title", [](VRX_CAL_PREFS &p) { p.ShowTitle = 0; }, &VRX_CAL_PREFSFLAGS::ShowTitle},
      {"interval", [](VRX_CAL_PREFS &p) { p.CheckInterval = 60; }, &VRX_CAL_PREFSFLAGS::CheckInterval},
      {"entry tips", [](VRX_CAL_PREFS &p) { p.ShowEntryTips = 0; }, &VRX_CAL_PREFSFLAGS::ShowEntryTips},
      {"tool tips", [](VRX_CAL_PREFS &p) { p.ShowToolTips = 0; }, &VRX_CAL_PREFSFLAGS::ShowToolTips},
      {"mail on create (no flag)", [](VRX_CAL_PREFS &p) { p.MailOnCreate = 0; }, nullptr},
  };
  for (const Case &c : cases) {
    VRX_CalPrefs::Update(s.db, base);
    VRX_CAL_PREFS p = base;
    c.change(p);
    notifier.calls = 0;
    VRX_CalPrefs::Update(s.db, p);
    ASSERT_EQ(1, notifier.calls) << c.name;
    const int *flags = &notifier.last.StartDay;
    int set = 0;
    for (int i = 0; i < 19; i++)
      set += flags[i];
    EXPECT_EQ(c.flag ? 1 : 0, set) << c.name;
    if (c.flag) {
      EXPECT_EQ(1, notifier.last.*c.flag) << c.name;
    }
    EXPECT_EQ(0, memcmp(&p, VRX_CalPrefs::Get(), sizeof p)) << c.name << ": adopted";
  }
}

TEST_F(CalPrefsTest, FailedItemWriteChangesNothing)
{
  VRX_CalPrefs::Read(s.db);
  const VRX_CAL_PREFS before = *VRX_CalPrefs::Get();
  CMotifProfile profile(s.store.profilePath.c_str());
  TestDatabase offline(&profile);
  VRX_CAL_PREFS p = before;
  p.ColorCode = 0;
  notifier.calls = 0;
  const Failure f = Catch([&] { VRX_CalPrefs::Update(offline, p); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ(0, notifier.calls);
  EXPECT_EQ(0, memcmp(&before, VRX_CalPrefs::Get(), sizeof before));
  // the keys written before the item go back to the record in force
  EXPECT_EQ(std::string::npos, ProfileText().find("ColorCode = 0\n"));
  EXPECT_NE(std::string::npos, ProfileText().find("ColorCode = " + std::to_string(before.ColorCode) + "\n"));
}

TEST(CalPrefs, TimeIncrementsToDurations)
{
  const struct {
    int increment;
    U32 minutes;
  } cases[] = {{5, 5}, {10, 10}, {15, 15}, {20, 20}, {30, 30}, {60, 60}, {45, 0}, {0, 0}, {-5, 0}, {120, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(c.minutes, VRX_CalPrefs::ETimeIncrToDuration((VRX_CAL_PREFS::ETimeIncr)c.increment)) << c.increment;
}

}  // namespace
