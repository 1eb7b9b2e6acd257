/* The entry-default pages over fakes of their combo boxes and reminder
** controls, and the converters of CDefPrefs over the one table: the rows
** each value is shown in and read back as, and the reminder lead times
** cut to the server's longest. */
#include <gtest/gtest.h>

#include "prefs65_env.h"

#include "CDefPrefs.h"
#include "VRX_DefaultEntryPrefsDlog.h"

namespace entry_defaults_logic_tests {

using remtest::FakeMenu;

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS R;
typedef VRX_DefaultEntryPrefs P;

int gLimitAlerts = 0;
void CountLimitAlert() { ++gLimitAlerts; }

struct LimitAlerts {
  void (*saved)() = VRX_ReminderCtrl::sShowLimitAlert;
  LimitAlerts()
  {
    gLimitAlerts = 0;
    VRX_ReminderCtrl::sShowLimitAlert = CountLimitAlert;
  }
  ~LimitAlerts() { VRX_ReminderCtrl::sShowLimitAlert = saved; }
};

class FakeMeetings : public VRX_DEPPageEntries {
public:
  explicit FakeMeetings(VRX_Database &db) : VRX_DEPPageEntries(db) {}
  FakeMenu importance{5}, security{4};
  VRX_DEPReminder control = {0, 0, 0, 0};
  int focused = 0;
  void FocusRemValueField() override { focused++; }

protected:
  VRX_PopupMenu *ImportanceCombo() override { return &importance; }
  VRX_PopupMenu &SecurityCombo() override { return security; }
  void SetReminder(const VRX_DEPReminder &r) override { control = r; }
  void GetReminder(VRX_DEPReminder &r) override
  {
    r = control;
    if (!r.on) r.type = 0;   // the control gives type 0 when off
  }
};

class FakeTasks : public VRX_DEPPageTasks {
public:
  explicit FakeTasks(VRX_Database &db) : VRX_DEPPageTasks(db) {}
  FakeMenu priority{35}, security{4};
  VRX_DEPReminder controls[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  std::vector<std::string> focus;
  void FocusStartRemValueField() override { focus.push_back("start"); }
  void FocusDurRemValueField() override { focus.push_back("due"); }

protected:
  VRX_PopupMenu &PriorityCombo() override { return priority; }
  VRX_PopupMenu &SecurityCombo() override { return security; }
  void SetReminder(EWhich w, const VRX_DEPReminder &r) override { controls[w] = r; }
  void GetReminder(EWhich w, VRX_DEPReminder &r) override { r = controls[w]; }
};

TEST(EntryDefaultConverters, RowsOfTheOneTable)
{
  FakeMenu type(2), units(6), noteUnits(4), access(4), importance(5);
  P::ERemIndex index = R::eIdxMinutes;
  noteUnits.selected = 0;
  EXPECT_EQ(1, CDefPrefs::GetPeriod(&noteUnits, R::eRemDailyNote, index));
  EXPECT_EQ(2, (int)index);   // "day(s)"
  units.selected = 0;
  EXPECT_EQ(1, CDefPrefs::GetPeriod(&units, R::eRemPopup, index));
  EXPECT_EQ(0, (int)index);   // "minute(s)"
  EXPECT_EQ(1, CDefPrefs::SetPeriod(&units, R::eRemPopup, (P::ERemIndex)7));
  EXPECT_EQ(2, units.selected);   // "day(s)"
  EXPECT_EQ(1, CDefPrefs::SetPeriod(&noteUnits, R::eRemDailyNote, R::eIdxYears));
  EXPECT_EQ(3, noteUnits.selected);   // "year(s)"
  // a daily note has no minutes or hours: the unit is refused
  EXPECT_EQ(0, CDefPrefs::SetPeriod(&noteUnits, R::eRemDailyNote, R::eIdxHours));
  EXPECT_EQ(-1, noteUnits.selected);
  EXPECT_EQ(0, CDefPrefs::SetPeriod(&noteUnits, R::eRemDailyNote, R::eIdxMinutes));
  EXPECT_EQ(0, CDefPrefs::GetPeriod(&noteUnits, R::eRemDailyNote, index));
  EXPECT_EQ(-1, (int)index);

  type.selected = 0;
  CDefPrefs::SetType(&type, (P::ERemType)2);
  EXPECT_EQ(-1, type.selected);
  P::ERemType got = R::eRemPopup;
  EXPECT_EQ(0, CDefPrefs::GetType(&type, got));
  EXPECT_EQ(-1, (int)got);

  CDefPrefs::SetSecurity(&access, R::eSecNormal);
  EXPECT_EQ(2, access.selected);   // "Normal"
  P::ESecurity level = R::eSecPublic;
  EXPECT_EQ(1, CDefPrefs::GetSecurity(&access, level));
  EXPECT_EQ(0, (int)level);
  access.selected = 0;   // "Personal"
  CDefPrefs::GetSecurity(&access, level);
  EXPECT_EQ(2, (int)level);
  CDefPrefs::SetImportanceLevel(&importance, (P::EImportance)9);
  EXPECT_EQ(0, importance.selected);   // "Highest"
}

TEST(EntryDefaultPages, LeadTimesCutToTheFiveDayLimit)
{
  PrefsEnv env;
  LimitAlerts alerts;
  const struct {
    const char *name;
    U32 length;
    int unit;
    int accepted;
    U32 shownLength;
    int shownUnit;
  } cases[] = {
      {"six_days", 6, 2, 0, 5, 2},      {"two_weeks", 2, 3, 0, 5, 2},      {"120_hours", 120, 1, 1, 120, 1},
      {"121_hours", 121, 1, 0, 120, 1}, {"zero_minutes", 0, 0, 1, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    gLimitAlerts = 0;
    FakeMeetings page(*env.db);
    R record = {};
    record.InvitationReminderOn = 1;
    record.InvitationReminderType = 1;
    record.InvitationReminderLen = 15;
    record.InvitationRemLenIndex = 0;
    page.PrepareToDisplay(record);
    EXPECT_EQ(1, page.focused);
    page.control = {1, 1, c.length, c.unit};
    EXPECT_EQ(c.accepted, page.PrepareToHide(record));
    EXPECT_EQ(c.accepted ? 0 : 1, gLimitAlerts);
    EXPECT_EQ(c.shownLength, page.control.length);
    EXPECT_EQ(c.shownUnit, page.control.unit);
    if (c.accepted) {
      EXPECT_EQ((S32)(c.length * P::UnitMinutes((P::ERemIndex)c.unit)), record.InvitationReminderLen);
    } else {
      EXPECT_EQ(15, record.InvitationReminderLen);   // the record kept
      EXPECT_EQ(1, page.PrepareToHide(record));       // accepted as cut down
      EXPECT_EQ((S32)(c.shownLength * P::UnitMinutes((P::ERemIndex)c.shownUnit)), record.InvitationReminderLen);
    }
  }
  // a reminder switched off is never refused
  FakeMeetings page(*env.db);
  R record = {};
  page.PrepareToDisplay(record);
  EXPECT_EQ(0, page.focused);
  page.control = {0, 1, 900, 3};
  gLimitAlerts = 0;
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(0, gLimitAlerts);
  EXPECT_EQ(0, record.InvitationReminderType);
}

TEST(EntryDefaultPages, MeetingsImportanceAndAccess)
{
  PrefsEnv env;
  FakeMeetings page(*env.db);
  R record = {};
  record.InvitationImportanceLevel = 4;
  record.InvitationSecurityLevel = 3;   // confidential
  page.PrepareToDisplay(record);
  EXPECT_EQ(4, page.importance.selected);
  EXPECT_EQ(1, page.security.selected);
  page.importance.selected = 0;
  page.security.selected = 0;   // "Personal"
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(0, record.InvitationImportanceLevel);
  EXPECT_EQ(2, record.InvitationSecurityLevel);
}

TEST(EntryDefaultPages, TasksPriorityFocusAndTheDueReminderFirst)
{
  PrefsEnv env;
  LimitAlerts alerts;
  FakeTasks page(*env.db);
  R record = {};
  record.TaskPriorityLevel = 10;
  record.TaskStartReminderOn = record.TaskDueReminderOn = 1;
  record.TaskStartReminderType = record.TaskDueReminder = 1;
  record.TaskStartReminderLen = record.TaskDueRemLen = 60;
  record.TaskStartRemLenIndex = record.TaskDueRemLenIndex = 1;
  page.PrepareToDisplay(record);
  EXPECT_EQ(9, page.priority.selected);   // "A"
  ASSERT_EQ(2u, page.focus.size());
  EXPECT_EQ("due", page.focus.back());   // the due field ends with the focus
  page.priority.selected = 11;            // "C"
  page.controls[VRX_DEPPageTasks::eStart] = {1, 1, 6, 2};
  page.controls[VRX_DEPPageTasks::eDue] = {1, 1, 7, 2};
  EXPECT_EQ(0, page.PrepareToHide(record));
  EXPECT_EQ(1, gLimitAlerts);   // the due reminder only
  EXPECT_EQ(5u, page.controls[VRX_DEPPageTasks::eDue].length);
  EXPECT_EQ(6u, page.controls[VRX_DEPPageTasks::eStart].length);
  EXPECT_EQ(10, record.TaskPriorityLevel);
  EXPECT_EQ(0, page.PrepareToHide(record));
  EXPECT_EQ(2, gLimitAlerts);   // then the start reminder
  EXPECT_EQ(1, page.PrepareToHide(record));
  EXPECT_EQ(12, record.TaskPriorityLevel);
  EXPECT_EQ(5 * 1440, record.TaskStartReminderLen);
  EXPECT_EQ(5 * 1440, record.TaskDueRemLen);
}

TEST(EntryDefaultsDialog, CancelledCopyLeavesTheStoreAndARefusalKeepsItConsistent)
{
  PrefsEnv env;
  VRX_DefaultEntryPrefs::Read(*env.db);
  const R before = *VRX_DefaultEntryPrefs::Get();
  {
    VRX_DefaultEntryPrefsDlog dialog(*env.db);
    dialog.GetWorkingCopy().InvitationImportanceLevel = 0;
  }
  EXPECT_EQ(before.InvitationImportanceLevel, VRX_DefaultEntryPrefs::Get()->InvitationImportanceLevel);
  VRX_DefaultEntryPrefsDlog dialog(*env.db);
  dialog.GetWorkingCopy().InvitationImportanceLevel = 0;
  dialog.GetWorkingCopy().TaskPriorityLevel = 20;
  EXPECT_EQ(0, dialog.Update());   // never signed in: the item is refused
  EXPECT_EQ(1, env.hooks.errors);
  EXPECT_EQ(before.InvitationImportanceLevel, VRX_DefaultEntryPrefs::Get()->InvitationImportanceLevel);
  EXPECT_EQ("2", env.Key("GENPREFS", "InvitationImportanceLevel"));
  EXPECT_EQ("1", env.Key("GENPREFS", "TaskPriorityLevel"));
}

}  // namespace

}  // namespace entry_defaults_logic_tests
