/* Defaults of new entries: reminders from the user's item and the profile,
** their display units, security flags and the four default records. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "VRX_DefaultEntryPrefs.h"
#include "dbtest.h"

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS R;

TEST(DefaultEntryPrefs, DisplayUnits)
{
  struct Case {
    const char *name;
    R::ERemType type;
    R::ERemIndex index;
    unsigned long minutes;
    R::ERemIndex shownIn;
    unsigned long shown;
  } cases[] = {
      {"90 minutes unset", R::eRemPopup, R::eIdxNotSet, 90, R::eIdxHours, 1},
      {"30 minutes as a daily note", R::eRemDailyNote, R::eIdxNotSet, 30, R::eIdxDays, 0},
      {"45 minutes", R::eRemPopup, R::eIdxNotSet, 45, R::eIdxMinutes, 45},
      {"two days", R::eRemPopup, R::eIdxNotSet, 2880, R::eIdxDays, 2},
      {"three weeks", R::eRemPopup, R::eIdxNotSet, 30240, R::eIdxWeeks, 3},
      {"two months", R::eRemPopup, R::eIdxNotSet, 80640, R::eIdxMonths, 2},
      {"a year", R::eRemPopup, R::eIdxNotSet, 524160, R::eIdxYears, 1},
      {"given unit kept", R::eRemPopup, R::eIdxMinutes, 120, R::eIdxMinutes, 120},
      {"daily note in hours raised to days", R::eRemDailyNote, R::eIdxHours, 2880, R::eIdxDays, 2},
      {"unknown unit chosen anew", R::eRemPopup, (R::ERemIndex)9, 120, R::eIdxHours, 2},
  };
  for (const Case &c : cases) {
    R::ERemIndex index = c.index;
    EXPECT_EQ(c.shown, VRX_DefaultEntryPrefs::SetDisplayReminderByIndex(c.type, index, c.minutes)) << c.name;
    EXPECT_EQ(c.shownIn, index) << c.name;
  }
  const unsigned long units[] = {1, 60, 1440, 10080, 40320, 524160};
  for (int i = 0; i < 6; i++)
    EXPECT_EQ(3 * units[i], VRX_DefaultEntryPrefs::ComputeReminderLenByIndex((R::ERemIndex)i, 3)) << i;
  EXPECT_EQ(0u, VRX_DefaultEntryPrefs::ComputeReminderLenByIndex(R::eIdxNotSet, 3));
}

TEST(DefaultEntryPrefs, SecurityFlags)
{
  const U32 others[] = {0, 3, 2, 1};
  for (int level = 0; level < 4; level++) {
    EXPECT_EQ((U32)level, VRX_DefaultEntryPrefs::SecurityToFlags((R::ESecurity)level, R::eSecTask));
    for (R::ESecType type : {R::eSecDailyNote, R::eSecDayEvent, R::eSecMeeting})
      EXPECT_EQ(others[level], VRX_DefaultEntryPrefs::SecurityToFlags((R::ESecurity)level, type))
          << level << " " << type;
  }
}

class DefaultEntryStore : public ::testing::Test {
protected:
  void SetUp() override { VRX_SetAppHooks(&hooks); }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
  std::string ProfileText()
  {
    std::ifstream in(s.store.profilePath);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  }
  CountingHooks hooks;
  SignedIn s;
};

TEST_F(DefaultEntryStore, ReadTakesServerRemindersAndKeyDefaults)
{
  OVIAPI_Item it = s.db.GetCurrentItem();
  it.DefaultReminder = {1, 15};
  it.DefaultTskReminder = {0, 60};
  it.DefaultDnoteReminder = {8, 2880};
  s.db.ChangeCurrentItem(it);
  VRX_DefaultEntryPrefs::Read(s.db);
  const R &p = *VRX_DefaultEntryPrefs::Get();
  EXPECT_EQ(1, p.InvitationReminderOn);
  EXPECT_EQ(1, p.InvitationReminderType);
  EXPECT_EQ(15, p.InvitationReminderLen);
  EXPECT_EQ(0, p.TaskStartReminderOn);
  EXPECT_EQ(60, p.TaskStartReminderLen);
  EXPECT_EQ(1, p.DailyNoteReminderOn);
  EXPECT_EQ(0, p.InvitationRemLenIndex);
  EXPECT_EQ(2, p.DailyNoteRemLenIndex);   // type 8 defaults to days
  EXPECT_EQ(2, p.InvitationImportanceLevel);
  EXPECT_EQ(1, p.TaskPriorityLevel);
  EXPECT_EQ(0, p.TaskDueReminderOn);
  EXPECT_EQ(0, p.DayEventReminderOn);
  EXPECT_EQ(0, p.TaskSecurityLevel);
}

TEST_F(DefaultEntryStore, WriteStoresKeysAndServerReminders)
{
  VRX_DefaultEntryPrefs::Read(s.db);
  R p = *VRX_DefaultEntryPrefs::Get();
  p.InvitationReminderOn = 1;
  p.InvitationReminderType = 1;
  p.InvitationReminderLen = 30;
  p.InvitationRemLenIndex = 0;
  p.InvitationSecurityLevel = 2;
  p.InvitationImportanceLevel = 3;
  p.TaskStartReminderOn = 0;    // off: stored with type 0
  p.TaskStartReminderType = 1;
  p.TaskStartReminderLen = 120;
  p.TaskDueReminderOn = 1;
  p.TaskDueReminder = 8;
  p.TaskDueRemLen = 2880;
  p.TaskDueRemLenIndex = 2;
  p.TaskSecurityLevel = 3;
  p.TaskPriorityLevel = 5;
  p.DayEventReminderOn = 0;     // off: its type is written as 0
  p.DayEventReminder = 1;
  p.DayEventRemLen = 70000;
  p.DayEventRemLenIndex = -1;
  p.DailyNoteReminderOn = 1;
  p.DailyNoteReminderType = 8;
  p.DailyNoteReminderLen = 1440;
  p.DailyNoteSecurityLevel = 1;
  VRX_DefaultEntryPrefs::Update(s.db, p);

  const std::string text = ProfileText();
  for (const char *line :
       {"TaskDueReminder = 8\n", "DayEventReminder = 0\n", "TaskDueRemLen = 2880\n", "DayEventRemLen = 70000\n",
        "InvitationRemLenIndex = 0\n", "TaskDueRemLenIndex = 2\n", "DayEventRemLenIndex = -1\n",
        "InvitationImportanceLevel = 3\n", "InvitationSecurityLevel = 2\n", "TaskSecurityLevel = 3\n",
        "DailyNoteSecurityLevel = 1\n", "TaskPriorityLevel = 5\n"})
    EXPECT_NE(std::string::npos, text.find(line)) << line << " in\n" << text;
  OVIAPI_Item stored;
  ASSERT_EQ(0u, LST_ItemGetById(s.db.GetSession(), &s.store.owner, &stored));
  EXPECT_EQ(1, stored.DefaultReminder.ReminderType);
  EXPECT_EQ(30u, stored.DefaultReminder.ReminderLen);
  EXPECT_EQ(0, stored.DefaultTskReminder.ReminderType);
  EXPECT_EQ(120u, stored.DefaultTskReminder.ReminderLen);
  EXPECT_EQ(8, stored.DefaultDnoteReminder.ReminderType);

  VRX_ENTRY_DEFAULT d;
  VRX_DefaultEntryPrefs::GetEventDefaults(d);
  EXPECT_EQ(1, d.ReminderType);
  EXPECT_EQ(30u, d.ReminderLen);
  EXPECT_EQ(0, d.SecondReminderType);
  EXPECT_EQ(2u, d.SecurityFlags);        // personal meeting
  EXPECT_EQ(3, d.Importance);
  VRX_DefaultEntryPrefs::GetTaskDefaults(d);
  EXPECT_EQ(0, d.ReminderType);          // start reminder off
  EXPECT_EQ(120u, d.ReminderLen);
  EXPECT_EQ(8, d.SecondReminderType);
  EXPECT_EQ(2880u, d.SecondReminderLen);
  EXPECT_EQ(3u, d.SecurityFlags);        // tasks keep the level
  EXPECT_EQ(5, d.Importance);
  VRX_DefaultEntryPrefs::GetDayEventDefaults(d);
  EXPECT_EQ(0, d.ReminderType);
  EXPECT_EQ(70000u, d.ReminderLen);
  EXPECT_EQ(0, d.Importance);
  VRX_DefaultEntryPrefs::GetDailyNoteDefaults(d);
  EXPECT_EQ(8, d.ReminderType);
  EXPECT_EQ(3u, d.SecurityFlags);        // public note
  EXPECT_EQ(0, d.Importance);

  // Read back: the groups that were off come back off.
  VRX_DefaultEntryPrefs::Read(s.db);
  const R &r = *VRX_DefaultEntryPrefs::Get();
  EXPECT_EQ(0, r.TaskStartReminderOn);
  EXPECT_EQ(1, r.TaskDueReminderOn);
  EXPECT_EQ(8, r.TaskDueReminder);
  EXPECT_EQ(0, r.DayEventReminderOn);
  EXPECT_EQ(-1, r.DayEventRemLenIndex);
  EXPECT_EQ(5, r.TaskPriorityLevel);
}

TEST_F(DefaultEntryStore, TaskDueReminderGoesUnmaskedIntoTaskDefaults)
{
  VRX_DefaultEntryPrefs::Read(s.db);
  R p = *VRX_DefaultEntryPrefs::Get();
  p.TaskDueReminderOn = 0;
  p.TaskDueReminder = 1;
  p.TaskDueRemLen = 10;
  VRX_DefaultEntryPrefs::Update(s.db, p);
  VRX_ENTRY_DEFAULT d;
  VRX_DefaultEntryPrefs::GetTaskDefaults(d);
  EXPECT_EQ(1, d.SecondReminderType);
  EXPECT_EQ(10u, d.SecondReminderLen);
}

}  // namespace
