/* The agenda preference pages over fakes of their widgets: the Display
** page's checks and corrections, the Notification page's interval limits,
** and what the dialog's working copy and the store keep. */
#include <gtest/gtest.h>

#include "prefs65_env.h"

#include "VRX_CalPrefsDlog.h"

namespace agenda_prefs_logic_tests {

namespace {

class FakeDisplay : public VRX_CPPageDisplay {
public:
  explicit FakeDisplay(VRX_Database &db) : VRX_CPPageDisplay(db) {}
  int toggles[eToggleCount] = {};
  int rows[3] = {-1, -1, -1};
  U16 start = 0, end = 0;
  int radioSensitive = -1;
  std::vector<std::string> errors;

protected:
  int GetToggle(EToggle t) override { return toggles[t]; }
  void SetToggle(EToggle t, int on) override { toggles[t] = on; }
  void SetIconChoiceSensitive(int on) override { radioSensitive = on; }
  void GetTimes(U16 &s, U16 &e) override { s = start, e = end; }
  void SetTimes(U16 s, U16 e) override { start = s, end = e; }
  int GetRow(ECombo c, unsigned short &row) override
  {
    if (rows[c] < 0) return 0;
    row = (unsigned short)rows[c];
    return 1;
  }
  void SetRow(ECombo c, unsigned short row) override { rows[c] = row; }
  void ShowError(const VRX_String &m) override { errors.push_back(m.GetText()); }
};

class FakeNotify : public VRX_CPPageNotification {
public:
  explicit FakeNotify(VRX_Database &db) : VRX_CPPageNotification(db) {}
  int toggles[6] = {};
  unsigned long interval = 0;
  int sensitive = -1, focused = 0;
  std::vector<std::string> errors;
  void FocusCheckNewField() override { focused++; }

protected:
  int GetToggle(EToggle t) override { return toggles[t]; }
  void SetToggle(EToggle t, int on) override { toggles[t] = on; }
  unsigned long GetInterval() override { return interval; }
  void SetInterval(U16 m) override { interval = m; }
  void SetIntervalSensitive(int on) override { sensitive = on; }
  void ShowError(const VRX_String &m) override { errors.push_back(m.GetText()); }
};

VRX_CAL_PREFS Record()
{
  VRX_CAL_PREFS p = {};
  p.StartDay = 480;
  p.EndDay = 1020;
  p.TimeIncrement = 30;
  p.WeekStart = 1;
  p.ShowSaturday = p.ShowSunday = 1;
  p.ColorCode = 1;
  p.ShowIcons = 1;
  p.ShowEntryTips = 1;
  p.ShowToolTips = 0;
  p.CheckInterval = 30;
  return p;
}

const char kStartBeforeEnd[] = "The day's start time must be earlier than the day's end time.";

TEST(AgendaDisplayPage, StartEqualToEndIsRefusedAndTheRecordKept)
{
  PrefsEnv env;
  FakeDisplay page(*env.db);
  VRX_CAL_PREFS record = Record();
  page.PrepareToDisplay(record);
  page.start = page.end = 480;   // 08:00 - 08:00
  page.rows[VRX_CPPageDisplay::eInterval] = 2;
  EXPECT_EQ(0, page.PrepareToHide(record));
  ASSERT_EQ(1u, page.errors.size());
  EXPECT_EQ(kStartBeforeEnd, page.errors[0]);
  EXPECT_EQ(480, record.StartDay);
  EXPECT_EQ(1020, record.EndDay);
  EXPECT_EQ(30, record.TimeIncrement);
  page.end = 485;   // 08:05
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(485, record.EndDay);
  EXPECT_EQ(15, record.TimeIncrement);
}

TEST(AgendaDisplayPage, IncrementsAndTheirRows)
{
  const struct {
    S32 increment;
    unsigned short row;
  } cases[] = {{5, 0}, {10, 1}, {15, 2}, {20, 3}, {30, 4}, {60, 5}, {7, 4}, {0, 4}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.increment);
    EXPECT_EQ(c.row, VRX_CPPageDisplay::IncrementRow(c.increment));
  }
  EXPECT_EQ(30, VRX_CPPageDisplay::IncrementOfRow(9));
  // an unknown increment shows "30 min" and is written back as 30
  PrefsEnv env;
  FakeDisplay page(*env.db);
  VRX_CAL_PREFS record = Record();
  record.TimeIncrement = 45;
  page.PrepareToDisplay(record);
  EXPECT_EQ(4, page.rows[VRX_CPPageDisplay::eInterval]);
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(30, record.TimeIncrement);
}

TEST(AgendaDisplayPage, WeekStartFollowsTheHiddenWeekendDays)
{
  const struct {
    S32 start, saturday, sunday, shown;
  } cases[] = {{0, 1, 0, 1},  {6, 0, 0, 1}, {6, 0, 1, 0}, {6, 1, 1, 6},
               {9, 1, 1, 6},  {-1, 0, 1, 0}, {3, 0, 0, 3}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.start);
    EXPECT_EQ(c.shown, VRX_CPPageDisplay::CorrectWeekStart(c.start, c.saturday, c.sunday));
  }
  PrefsEnv env;
  FakeDisplay page(*env.db);
  VRX_CAL_PREFS record = Record();
  record.WeekStart = 6;
  record.ShowSaturday = record.ShowSunday = 0;
  page.PrepareToDisplay(record);
  EXPECT_EQ(1, page.rows[VRX_CPPageDisplay::eWeekStart]);   // "Monday"
  // a week on a Sunday that is then hidden starts on Monday at OK
  record = Record();
  record.WeekStart = 0;
  page.PrepareToDisplay(record);
  page.toggles[VRX_CPPageDisplay::eShowSunday] = 0;
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(1, record.WeekStart);
  EXPECT_EQ(0, record.ShowSunday);
}

TEST(AgendaDisplayPage, IconChoiceKeptWhileIconsAreOffAndTipsPassThrough)
{
  PrefsEnv env;
  FakeDisplay page(*env.db);
  VRX_CAL_PREFS record = Record();
  record.ShowMultipleIcons = 1;
  page.PrepareToDisplay(record);
  EXPECT_EQ(1, page.radioSensitive);
  EXPECT_EQ(1, page.toggles[VRX_CPPageDisplay::eMultipleIcons]);
  EXPECT_EQ(0, page.toggles[VRX_CPPageDisplay::eOneIcon]);
  // icons off: greyed, and the choice made since is not taken
  page.toggles[VRX_CPPageDisplay::eIcons] = 0;
  page.MeetingIconsChanged(0);
  EXPECT_EQ(0, page.radioSensitive);
  page.toggles[VRX_CPPageDisplay::eMultipleIcons] = 0;
  page.toggles[VRX_CPPageDisplay::eOneIcon] = 1;
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(0, record.ShowIcons);
  EXPECT_EQ(1, record.ShowMultipleIcons);
  EXPECT_EQ(1, record.ShowEntryTips);
  EXPECT_EQ(0, record.ShowToolTips);
  // off and on again: back to the page's value
  page.toggles[VRX_CPPageDisplay::eOneIcon] = 1;
  page.toggles[VRX_CPPageDisplay::eMultipleIcons] = 0;
  page.MeetingIconsChanged(1);
  EXPECT_EQ(1, page.radioSensitive);
  EXPECT_EQ(1, page.toggles[VRX_CPPageDisplay::eMultipleIcons]);
  EXPECT_EQ(0, page.toggles[VRX_CPPageDisplay::eOneIcon]);
}

TEST(AgendaNotificationPage, ShortestIntervalWithTheDefaultLimits)
{
  PrefsEnv env;
  FakeNotify page(*env.db);
  EXPECT_EQ(20, page.MinimumInterval());
  VRX_CAL_PREFS record = Record();
  record.CheckEntries = 1;
  page.PrepareToDisplay(record);
  EXPECT_EQ(1, page.focused);
  EXPECT_EQ(1, page.sensitive);
  page.interval = 19;
  EXPECT_EQ(0, page.PrepareToHide(record));
  ASSERT_EQ(1u, page.errors.size());
  EXPECT_EQ("The shortest permitted interval between refreshes is 20 minutes.", page.errors[0]);
  EXPECT_EQ(30, record.CheckInterval);
  page.interval = 20;
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(20, record.CheckInterval);
  // an empty field reads 0 and is refused while checking is on
  page.interval = 0;
  EXPECT_EQ(0, page.PrepareToHide(record));
}

TEST(AgendaNotificationPage, OffTakesAnyIntervalButNoneAboveSixteenBits)
{
  PrefsEnv env;
  FakeNotify page(*env.db);
  VRX_CAL_PREFS record = Record();
  page.PrepareToDisplay(record);
  EXPECT_EQ(0, page.focused);
  EXPECT_EQ(0, page.sensitive);
  page.interval = 5;
  page.toggles[VRX_CPPageNotification::eNewEntries] = 1;
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(0, record.CheckEntries);
  EXPECT_EQ(5, record.CheckInterval);
  EXPECT_EQ(1, record.PopupWarn);
  // 70000 minutes would wrap in the record's 16 bits: refused, not cut
  page.toggles[VRX_CPPageNotification::eCheckEntry] = 1;
  page.interval = 70000;
  EXPECT_EQ(0, page.PrepareToHide(record));
  ASSERT_EQ(1u, page.errors.size());
  EXPECT_EQ("The longest permitted interval between refreshes is 65535 minutes.", page.errors[0]);
  EXPECT_EQ(5, record.CheckInterval);
  page.interval = 65535;
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(65535, record.CheckInterval);
}

TEST(AgendaPrefsDialog, ARefusedStoreKeepsProfileRecordAndServerAsTheyWere)
{
  PrefsEnv env;
  VRX_CalPrefs::Read(*env.db);
  VRX_CAL_PREFS before = *VRX_CalPrefs::Get();
  ASSERT_EQ(1, before.ColorCode);
  VRX_CalPrefsDlog dialog(*env.db);
  dialog.GetWorkingCopy().ColorCode = 2;
  dialog.GetWorkingCopy().ShowLocation = 1;
  // never signed in: the server item cannot be written
  EXPECT_EQ(0, dialog.Update());
  EXPECT_EQ(1, env.hooks.errors);
  EXPECT_EQ(before.ColorCode, VRX_CalPrefs::Get()->ColorCode);
  EXPECT_EQ(before.ShowLocation, VRX_CalPrefs::Get()->ShowLocation);
  EXPECT_EQ("1", env.Key("GENPREFS", "ColorCode"));
  EXPECT_EQ("FALSE", env.Key("GENPREFS", "ShowLocation"));
}

}  // namespace

}  // namespace agenda_prefs_logic_tests
