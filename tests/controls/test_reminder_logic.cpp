/* The reminder logic over fake widgets: the server's lead-time limit in each
** unit, records shown and read back, and the control's reactions. */
#include <gtest/gtest.h>

#include "ReminderRows.h"
#include "reminder_fakes.h"

namespace reminder_logic_tests {

using namespace remtest;

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS R;

int gAlerts = 0;
void CountAlert() { ++gAlerts; }

class ReminderLogic : public ::testing::Test {
protected:
  void SetUp() override
  {
    gAlerts = 0;
    saved = VRX_ReminderCtrl::sShowLimitAlert;
    VRX_ReminderCtrl::sShowLimitAlert = CountAlert;
  }
  void TearDown() override { VRX_ReminderCtrl::sShowLimitAlert = saved; }
  /* A profile with "maxremleadtime" set to days, or without it for "". */
  MemoryProfile *Limit(const std::string &days)
  {
    if (!days.empty()) profile.values["LIMITS/maxremleadtime"] = days;
    return &profile;
  }
  void (*saved)();
  MemoryProfile profile;
};

OVIAPI_Reminder Rem(U8 type, U32 len)
{
  OVIAPI_Reminder r;
  r.ReminderType = type;
  r.ReminderLen = len;
  return r;
}

struct CountCase {
  const char *name;
  const char *limitDays;  // "" absent
  U32 length;
  int index;
  int ok;
  U32 wantLength;
  int wantIndex;
};

const CountCase kCountCases[] = {
    {"absent_limit_7200_minutes_pass", "", 7200, 0, 1, 7200, 0},
    {"absent_limit_7201_minutes_cut", "", 7201, 0, 0, 7200, 0},
    {"absent_limit_120_hours_pass", "", 120, 1, 1, 120, 1},
    {"absent_limit_121_hours_cut", "", 121, 1, 0, 120, 1},
    {"absent_limit_5_days_pass", "", 5, 2, 1, 5, 2},
    {"absent_limit_6_days_cut", "", 6, 2, 0, 5, 2},
    {"absent_limit_1_week_becomes_5_days", "", 1, 3, 0, 5, 2},
    {"absent_limit_1_month_becomes_5_days", "", 1, 4, 0, 5, 2},
    {"absent_limit_1_year_becomes_5_days", "", 1, 5, 0, 5, 2},
    {"limit_2_days_3_days_become_2", "2", 3, 2, 0, 2, 2},
    {"limit_1_day_2_hours_pass", "1", 2, 1, 1, 2, 1},
    {"limit_21_days_1_month_becomes_3_weeks", "21", 1, 4, 0, 3, 3},
    {"limit_28_days_1_month_passes", "28", 1, 4, 1, 1, 4},
    {"limit_363_days_1_year_becomes_12_months", "363", 1, 5, 0, 12, 4},
    {"limit_0_steps_down_to_0_minutes", "0", 3, 2, 0, 0, 0},
    {"limit_not_a_number_gives_5_days", "many", 6, 2, 0, 5, 2},
    {"unchosen_unit_counts_minutes", "", 7201, -1, 0, 7200, 0},
    {"zero_length_passes", "", 0, 5, 1, 0, 5},
    // 5113057 weeks wrap past 2^32 to 7008 minutes in 32 bits.
    {"huge_length_does_not_wrap", "", 5113057, 3, 0, 5, 2},
};

TEST_F(ReminderLogic, CountOfUnitsAgainstTheLimit)
{
  for (const CountCase &c : kCountCases) {
    SCOPED_TRACE(c.name);
    profile.values.clear();
    gAlerts = 0;
    U32 length = c.length;
    VRX_ReminderCtrl::ERemIndex index = (VRX_ReminderCtrl::ERemIndex)c.index;
    EXPECT_EQ(c.ok, VRX_ReminderCtrl::VerifyReminderLimits(Limit(c.limitDays), length, index));
    EXPECT_EQ(c.wantLength, length);
    EXPECT_EQ(c.wantIndex, (int)index);
    EXPECT_EQ(c.ok ? 0 : 1, gAlerts);
  }
}

TEST_F(ReminderLogic, NoServerProfileGivesFiveDays)
{
  EXPECT_EQ(5u, VRX_ReminderCtrl::LimitDays(nullptr));
  U32 length = 7201;
  VRX_ReminderCtrl::ERemIndex index = R::eIdxMinutes;
  EXPECT_EQ(0, VRX_ReminderCtrl::VerifyReminderLimits((VRX_ProfileBase *)nullptr, length, index));
  EXPECT_EQ(7200u, length);
}

TEST_F(ReminderLogic, TheProfileSectionIsLeftAsItWas)
{
  profile.mSection = "GENPREFS";
  Limit("9");
  EXPECT_EQ(9u, VRX_ReminderCtrl::LimitDays(&profile));
  EXPECT_STREQ("GENPREFS", profile.mSection);
}

struct RecordCase {
  const char *name;
  const char *limitDays;
  U32 lead;
  int ok;
  U32 wantLead;
};

const RecordCase kRecordCases[] = {
    {"zero_lead_passes", "", 0, 1, 0},
    {"five_days_pass", "", 7200, 1, 7200},
    {"one_minute_over_is_cut", "", 7201, 0, 7200},
    {"two_weeks_become_five_days", "", 20160, 0, 7200},
    {"a_year_becomes_five_days", "", 524160, 0, 7200},
    {"limit_14_three_weeks_become_two", "14", 30240, 0, 20160},
    {"limit_14_ninety_hours_pass", "14", 5400, 1, 5400},
};

TEST_F(ReminderLogic, RecordAgainstTheLimit)
{
  for (const RecordCase &c : kRecordCases) {
    SCOPED_TRACE(c.name);
    profile.values.clear();
    OVIAPI_Reminder r = Rem(1, c.lead);
    EXPECT_EQ(c.ok, VRX_ReminderCtrl::VerifyReminderLimits(Limit(c.limitDays), r));
    EXPECT_EQ(c.wantLead, r.ReminderLen);
    EXPECT_EQ(1, r.ReminderType);
  }
}

struct ShowCase {
  const char *name;
  U8 type;
  U32 lead;
  int typeRow;
  int periodRow;
  const char *length;
};

const ShowCase kShowCases[] = {
    {"popup_30_minutes", 1, 30, 1, 1, "30"},
    {"popup_90_minutes", 1, 90, 1, 1, "90"},
    {"popup_2_hours", 1, 120, 1, 2, "2"},
    {"popup_1_week", 1, 10080, 1, 4, "1"},
    {"popup_1_month", 1, 40320, 1, 5, "1"},
    {"popup_type_3", 3, 60, 1, 2, "1"},
    {"daily_note_2_days", 8, 2880, 2, 3, "2"},
    {"daily_note_3_weeks", 8, 30240, 2, 4, "3"},
    {"daily_note_1_year", 8, 524160, 2, 6, "1"},
};

TEST_F(ReminderLogic, RecordShownAndReadBackUnchanged)
{
  for (const ShowCase &c : kShowCases) {
    SCOPED_TRACE(c.name);
    FakeReminder ctrl;
    EXPECT_EQ(1, ctrl.SetReminder(Rem(c.type, c.lead)));
    EXPECT_EQ(1, ctrl.check.value);
    EXPECT_EQ(c.typeRow, ctrl.type.Row());
    EXPECT_EQ(c.periodRow, ctrl.period.Row());
    EXPECT_EQ(c.length, ctrl.field.text);
    EXPECT_TRUE(ctrl.period.enabled && ctrl.type.enabled && ctrl.field.enabled);
    EXPECT_TRUE(ctrl.typeCaption.enabled && ctrl.beforeCaption.enabled);
    // Minutes and hours are offered only for a pop-up.
    EXPECT_EQ(c.typeRow == 2 ? 2u : 0u, ctrl.period.disabled.size());
    OVIAPI_Reminder back = Rem(0, 0);
    ctrl.GetReminder(back);
    EXPECT_EQ(c.type, back.ReminderType);
    EXPECT_EQ(c.lead, back.ReminderLen);
  }
}

TEST_F(ReminderLogic, ZeroLeadShowsFiveMinutes)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(1, 0));
  EXPECT_EQ(1, ctrl.period.Row());
  EXPECT_EQ("5", ctrl.field.text);
}

TEST_F(ReminderLogic, NoReminderShownOffAndReadBackAsGiven)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(0, 77));
  EXPECT_EQ(0, ctrl.check.value);
  EXPECT_FALSE(ctrl.period.enabled || ctrl.type.enabled || ctrl.field.enabled);
  EXPECT_FALSE(ctrl.typeCaption.enabled || ctrl.beforeCaption.enabled);
  OVIAPI_Reminder back = Rem(1, 1);
  EXPECT_EQ(0, ctrl.GetReminder(back));
  EXPECT_EQ(0, back.ReminderType);
  EXPECT_EQ(77u, back.ReminderLen);
}

TEST_F(ReminderLogic, GetReminderTellsWhenTypeAndLeadBothChanged)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(1, 120));
  OVIAPI_Reminder back;
  EXPECT_EQ(0, ctrl.GetReminder(back));
  ctrl.type.selected = 1;  // daily note
  EXPECT_EQ(0, ctrl.GetReminder(back));
  ctrl.period.selected = 2;  // days
  EXPECT_EQ(1, ctrl.GetReminder(back));
  EXPECT_EQ(8, back.ReminderType);
  EXPECT_EQ(2880u, back.ReminderLen);
}

TEST_F(ReminderLogic, SwitchingOffRemembersAndOnRestores)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(1, 180));
  ctrl.check.value = 0;
  ctrl.OnReminderControl();
  EXPECT_EQ(0, ctrl.period.Row());
  EXPECT_EQ(0, ctrl.type.Row());
  EXPECT_EQ("", ctrl.field.text);
  EXPECT_FALSE(ctrl.period.enabled || ctrl.type.enabled || ctrl.field.enabled);
  EXPECT_FALSE(ctrl.typeCaption.enabled);
  ctrl.check.value = 1;
  ctrl.OnReminderControl();
  EXPECT_EQ(1, ctrl.type.Row());
  EXPECT_EQ(2, ctrl.period.Row());
  EXPECT_EQ("3", ctrl.field.text);
  EXPECT_TRUE(ctrl.period.enabled && ctrl.type.enabled && ctrl.field.enabled);
  EXPECT_TRUE(ctrl.typeCaption.enabled);
}

TEST_F(ReminderLogic, ChoosingDailyNoteWhileHoursShowsFiveDays)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(1, 120));
  ctrl.type.selected = 1;
  ctrl.OnReminderControl();
  EXPECT_EQ(3, ctrl.period.Row());
  EXPECT_EQ("5", ctrl.field.text);
  EXPECT_EQ((std::set<short>{0, 1}), ctrl.period.disabled);
  ctrl.type.selected = 0;
  ctrl.OnReminderControl();
  EXPECT_TRUE(ctrl.period.disabled.empty());
  EXPECT_EQ(3, ctrl.period.Row());
}

TEST_F(ReminderLogic, LengthAndUnitChangesAreRemembered)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(1, 120));
  ctrl.field.text = "7";
  ctrl.OnReminderControl();
  ctrl.period.selected = 2;
  ctrl.OnReminderControl();
  ctrl.check.value = 0;
  ctrl.OnReminderControl();
  ctrl.check.value = 1;
  ctrl.OnReminderControl();
  EXPECT_EQ(3, ctrl.period.Row());
  EXPECT_EQ("7", ctrl.field.text);
}

TEST_F(ReminderLogic, ReentryDoesNothing)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(1, 60));
  int nested = 0;
  ctrl.check.onRead = [&] {
    if (nested++ == 0) ctrl.OnReminderControl();
  };
  ctrl.check.reads = 0;
  ctrl.OnReminderControl();
  EXPECT_EQ(1, ctrl.check.reads);
  ctrl.check.onRead = nullptr;
}

TEST_F(ReminderLogic, ClearAndDisableAndEnable)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(8, 2880));
  ctrl.Disable();
  EXPECT_EQ(0, ctrl.check.value);
  EXPECT_FALSE(ctrl.check.enabled);
  EXPECT_FALSE(ctrl.field.enabled);
  ctrl.Enable();
  EXPECT_TRUE(ctrl.check.enabled);
  EXPECT_EQ(1, ctrl.check.value);
  EXPECT_EQ(2, ctrl.type.Row());
  EXPECT_EQ(3, ctrl.period.Row());
  EXPECT_EQ("2", ctrl.field.text);
}

TEST_F(ReminderLogic, ShownLengthCorrectedToTheLimit)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(1, 20160));  // 2 weeks
  EXPECT_EQ(0, ctrl.CompliesWithServerLimits(Limit("")));
  EXPECT_EQ(1, gAlerts);
  EXPECT_EQ(3, ctrl.period.Row());
  EXPECT_EQ("5", ctrl.field.text);
  EXPECT_EQ(1, ctrl.CompliesWithServerLimits(Limit("")));
  EXPECT_EQ(1, gAlerts);
}

TEST_F(ReminderLogic, NoUnitShownCountsAsMinutes)
{
  FakeReminder ctrl;
  ctrl.SetReminder(Rem(1, 60));
  ctrl.period.selected = -1;
  ctrl.field.text = "7300";
  EXPECT_EQ(0, ctrl.CompliesWithServerLimits(Limit("")));
  EXPECT_EQ(1, ctrl.period.Row());
  EXPECT_EQ("7200", ctrl.field.text);
}

}  // namespace

// ---- the rows of the controls' combo boxes ----

namespace {

struct TypeRowCase {
  const char *name;
  int type;
  int row;   // -1: no selection
};

TEST(ReminderRows, TypesSelectTheirRow)
{
  const TypeRowCase cases[] = {{"none", 0, 0},  {"popup", 1, 0},     {"type_3", 3, 0},
                               {"daily_note", 8, 1}, {"not_chosen", -1, 1}, {"other", 5, -1}};
  for (const TypeRowCase &c : cases) {
    SCOPED_TRACE(c.name);
    FakeMenu combo(2);
    combo.selected = 0;
    ReminderSetType(combo, (R::ERemType)c.type);
    EXPECT_EQ(c.row, combo.selected);
  }
}

TEST(ReminderRows, RowsGiveTheirType)
{
  const TypeRowCase cases[] = {{"row_0_popup", 1, 0}, {"row_1_daily_note", 8, 1}, {"other_row_popup", 1, 4},
                               {"none_not_chosen", -1, -1}};
  for (const TypeRowCase &c : cases) {
    SCOPED_TRACE(c.name);
    FakeMenu combo(5);
    combo.selected = c.row;
    R::ERemType type = R::eRemNone;
    EXPECT_EQ(c.row >= 0 ? 1 : 0, ReminderGetType(combo, type));
    EXPECT_EQ(c.type, (int)type);
  }
}

struct PeriodCase {
  const char *name;
  int type;
  int index;
  int rows;
  int row;       // shown, -1 none
  int readBack;  // the index read from that row
};

TEST(ReminderRows, UnitsShownAndReadBackForEachType)
{
  const PeriodCase cases[] = {
      {"popup_minutes", 1, 0, 6, 0, 0},          {"popup_years", 1, 5, 6, 5, 5},
      {"popup_unknown_is_days", 1, 7, 6, 2, 2},  {"popup_not_set_is_days", 1, -1, 6, 2, 2},
      {"note_days", 8, 2, 4, 0, 2},              {"note_years", 8, 5, 4, 3, 5},
      {"note_hours_refused", 8, 1, 4, -1, -1},   {"note_minutes_refused", 8, 0, 4, -1, -1},
      {"popup_row_beyond_combo", 1, 5, 4, -1, -1},
  };
  for (const PeriodCase &c : cases) {
    SCOPED_TRACE(c.name);
    FakeMenu combo((unsigned short)c.rows);
    combo.selected = 1;
    EXPECT_EQ(c.row >= 0 ? 1 : 0, ReminderSetPeriod(combo, (R::ERemType)c.type, (R::ERemIndex)c.index));
    EXPECT_EQ(c.row, combo.selected);
    R::ERemIndex index = R::eIdxMinutes;
    ReminderGetPeriod(combo, (R::ERemType)c.type, index);
    EXPECT_EQ(c.readBack, (int)index);
  }
  // A row that gives more than years reads as days.
  FakeMenu combo(6);
  combo.selected = 4;
  R::ERemIndex index = R::eIdxMinutes;
  ReminderGetPeriod(combo, R::eRemDailyNote, index);
  EXPECT_EQ(R::eIdxDays, index);
}

struct LevelCase {
  int level;
  int row;
  int readBack;
};

TEST(EntryRows, ImportanceLevelsAndTheirRows)
{
  // "Highest", "High", "Normal", "Low", "Lowest"
  const LevelCase cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {9, 0, 0}, {-1, 0, 0}};
  for (const LevelCase &c : cases) {
    SCOPED_TRACE(c.level);
    FakeMenu combo(5);
    ImportanceSetLevel(combo, (VRX_DefaultEntryPrefs::EImportance)c.level);
    EXPECT_EQ(c.row, combo.selected);
    VRX_DefaultEntryPrefs::EImportance back = R::eImpLow;
    EXPECT_EQ(1, ImportanceGetLevel(combo, back));
    EXPECT_EQ(c.readBack, (int)back);
  }
  FakeMenu combo(5);
  combo.selected = 7;   // a row beyond the table reads as the highest
  VRX_DefaultEntryPrefs::EImportance level = R::eImpLow;
  EXPECT_EQ(1, ImportanceGetLevel(combo, level));
  EXPECT_EQ(0, (int)level);
  combo.selected = -1;
  EXPECT_EQ(0, ImportanceGetLevel(combo, level));
  EXPECT_EQ(-1, (int)level);
}

TEST(EntryRows, AccessLevelsAndTheirRows)
{
  // "Personal" 2, "Confidential" 3, "Normal" 0, "Public" 1
  const LevelCase cases[] = {{0, 2, 0}, {1, 3, 1}, {2, 0, 2}, {3, 1, 3}, {4, 0, 2}, {-1, 0, 2}};
  for (const LevelCase &c : cases) {
    SCOPED_TRACE(c.level);
    FakeMenu combo(4);
    SecuritySetLevel(combo, (VRX_DefaultEntryPrefs::ESecurity)c.level);
    EXPECT_EQ(c.row, combo.selected);
    VRX_DefaultEntryPrefs::ESecurity back = R::eSecPublic;
    EXPECT_EQ(1, SecurityGetLevel(combo, back));
    EXPECT_EQ(c.readBack, (int)back);
  }
  FakeMenu combo(4);
  combo.selected = -1;
  VRX_DefaultEntryPrefs::ESecurity level = R::eSecPublic;
  EXPECT_EQ(0, SecurityGetLevel(combo, level));
  EXPECT_EQ(-1, (int)level);
}

TEST(EntryRows, PrioritiesAndTheirRows)
{
  const struct {
    unsigned short priority, row;
    char text;
  } cases[] = {{1, 0, '1'}, {9, 8, '9'}, {10, 9, 'A'}, {12, 11, 'C'}, {35, 34, 'Z'}, {0, 0, '1'}, {36, 0, '1'}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.priority);
    EXPECT_EQ(c.row, PriorityRow(c.priority));
    EXPECT_EQ(c.text, PriorityText(c.priority));
  }
  EXPECT_EQ(12, PriorityOfRow(11));   // "C"
  EXPECT_EQ(35, PriorityOfRow(34));
}

TEST(ReminderRows, SixUnitsOverAComboOfFour)
{
  FakeMenu combo(4);
  ReminderUnitMenu units(combo);
  EXPECT_EQ(6, units.CountItems());
  units.SetCurrentSelection(3);   // weeks
  EXPECT_EQ(1, combo.selected);
  unsigned short entry = 0;
  ASSERT_EQ(1, units.GetCurrentSelection(entry));
  EXPECT_EQ(3, entry);
  units.SetCurrentSelection(1);   // hours: not held
  EXPECT_EQ(-1, combo.selected);
  EXPECT_EQ(0, units.GetCurrentSelection(entry));
  units.DisablePopUpItem(0);
  units.DisablePopUpItem(2);
  EXPECT_EQ((std::set<short>{0}), combo.disabled);
  units.Disable();
  EXPECT_FALSE(combo.enabled);
  FakeMenu six(6);
  ReminderUnitMenu all(six);
  all.SetCurrentSelection(1);
  EXPECT_EQ(1, six.selected);
}

}  // namespace

}  // namespace reminder_logic_tests
