/* The option page over a fake of its controls: the reminder, importance and
** access written into the selected dates; with differing reminders on the
** selected dates a change of importance or access leaves each date's own
** reminder alone; lead times convert through the one table of units. */
#include "window_fake.h"

#include "VRX_Event_TabOption.h"

#include <fstream>

#include "VRX_ReminderCtrl.h"
#include "VRX_TextProfile.h"

namespace event_tab_option_tests {

namespace {

const U32 kNine = kDay + 540;   // 09:00 UTC (the zone is UTC)

/* The controls: what GetTabData reads is set by the test. */
struct FakeOption : VRX_Event_TabOption {
  using VRX_Event_TabOption::VRX_Event_TabOption;
  std::function<void()> controls;
  int shown = 0;
  void GetTabData() override
  {
    if (controls) controls();
  }
  void SetTabData() override { shown++; }
};

OVIAPI_Reminder ReminderOf(VRX_Event_Editor &ed, const OVIAPI_xInstanceId &id)
{
  OVIAPI_EventAttendance att;
  ed.GetEventAttendFromEventInstance(Att(id, kLee), att);
  return att.Reminder;
}

/* The store's parameters with the server's longest reminder, in days. */
void LimitDays(LocalAgenda &s, const char *days)
{
  std::string params = s.store.dir.File("OfflineParameters");
  std::ofstream(params) << "[TIMEZONE]\ndefault = UCT\n[LIMITS]\nmaxremleadtime = " << days << "\n";
  s.db.InstallLocalProfiles(new CMotifTextProfile(params.c_str()), &s.db.GetTimeZoneProfile());
}

int sLimitAlerts = 0;
void CountLimitAlert() { sLimitAlerts++; }

}  // namespace

TEST(EventTabOption, ImportanceOrAccessLeavesDifferingRemindersAlone)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  OVIAPI_xInstanceId a = ed->GetInstanceId();
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {kLee});
  OVIAPI_xInstanceId c = AddDate(*ed, kNine + 2 * 1440, 60, {kLee});
  GiveReminder(*ed, a, 10);
  GiveReminder(*ed, b, 60);   // c has none: the types differ too
  FakeWindow w;
  w.Open(*ed, eEventModify);
  w.Select({a, b, c});
  FakeOption tab(w);
  tab.LoadData();
  EXPECT_EQ(tab.mReminderMixed, 1);
  EXPECT_EQ(tab.mReminderOn, -1);

  struct Change {
    const char *name;
    std::function<void()> set;
    void (VRX_Event_TabOption::*handler)();
  } changes[] = {{"importance", [&] { tab.mImportance = 0; }, &VRX_Event_TabOption::OnImportance},
                 {"access", [&] { tab.mAccess = 3; }, &VRX_Event_TabOption::OnAccess}};
  for (const Change &k : changes) {
    SCOPED_TRACE(k.name);
    tab.controls = k.set;
    (tab.*k.handler)();
    EXPECT_EQ(ReminderOf(*ed, a).ReminderType, 1);
    EXPECT_EQ(ReminderOf(*ed, a).ReminderLen, 10u);
    EXPECT_EQ(ReminderOf(*ed, b).ReminderType, 1);
    EXPECT_EQ(ReminderOf(*ed, b).ReminderLen, 60u);
    EXPECT_EQ(ReminderOf(*ed, c).ReminderType, 0);
  }
  EXPECT_EQ(ed->GetEvent().ImportanceLevel, 0);
  EXPECT_EQ(ed->GetEvent().Security, 3u);

  // Setting the reminder writes it into every selected date.
  tab.controls = [&] {
    tab.mReminderOn = 1;
    tab.mRemType = VRX_DEFAULT_ENTRY_PREFS::eRemPopup;
    tab.mRemLength = 2;
    tab.mRemUnit = VRX_DEFAULT_ENTRY_PREFS::eIdxHours;
  };
  tab.OnReminderLength();
  EXPECT_EQ(tab.mReminderMixed, 0);
  for (auto &id : {a, b, c}) {
    EXPECT_EQ(ReminderOf(*ed, id).ReminderType, 1);
    EXPECT_EQ(ReminderOf(*ed, id).ReminderLen, 120u);
  }
}

TEST(EventTabOption, LeadTimesConvertThroughTheTableOfUnits)
{
  LocalAgenda s;
  LimitDays(s, "400");   // a year is allowed
  auto ed = NewMeeting({}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventModify);
  FakeOption tab(w);
  struct Case {
    const char *name;
    unsigned long length;
    VRX_DEFAULT_ENTRY_PREFS::ERemIndex unit;
    U32 minutes;
  } cases[] = {{"minutes", 15, VRX_DEFAULT_ENTRY_PREFS::eIdxMinutes, 15},
               {"days", 2, VRX_DEFAULT_ENTRY_PREFS::eIdxDays, 2880},
               {"two months", 2, VRX_DEFAULT_ENTRY_PREFS::eIdxMonths, 80640},
               {"a year", 1, VRX_DEFAULT_ENTRY_PREFS::eIdxYears, 524160}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    tab.controls = [&] {
      tab.mReminderOn = 1;
      tab.mRemType = VRX_DEFAULT_ENTRY_PREFS::eRemPopup;
      tab.mRemLength = k.length;
      tab.mRemUnit = k.unit;
    };
    tab.OnReminderUnit();
    EXPECT_EQ(ReminderOf(*ed, ed->GetInstanceId()).ReminderLen, k.minutes);
    // Read back: the page shows the same length and unit.
    tab.LoadData();
    EXPECT_EQ(tab.mRemLength, k.length);
    EXPECT_EQ(tab.mRemUnit, k.unit);
    EXPECT_EQ(tab.mReminderOn, 1);
  }
  // Off clears the date's reminder.
  tab.controls = [&] { tab.mReminderOn = 0; };
  tab.OnReminder();
  EXPECT_EQ(ReminderOf(*ed, ed->GetInstanceId()).ReminderType, 0);
  EXPECT_EQ(ReminderOf(*ed, ed->GetInstanceId()).ReminderLen, 0u);
}

// A reminder longer than the server's "maxremleadtime" is cut to it, with the
// message, on the page and on every selected date.
TEST(EventTabOption, ReminderLongerThanTheServerAllowsIsShortened)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  OVIAPI_xInstanceId a = ed->GetInstanceId();
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {kLee});
  FakeWindow w;
  w.Open(*ed, eEventModify);
  w.Select({a, b});
  FakeOption tab(w);
  tab.LoadData();
  void (*saved)() = VRX_ReminderCtrl::sShowLimitAlert;
  VRX_ReminderCtrl::sShowLimitAlert = CountLimitAlert;
  struct Case {
    const char *name;
    const char *limit;   // "" absent: 5 days
    unsigned long length;
    VRX_DEFAULT_ENTRY_PREFS::ERemIndex unit;
    unsigned long lengthAfter;
    VRX_DEFAULT_ENTRY_PREFS::ERemIndex unitAfter;
    U32 minutes;
    int alerts;
  } cases[] = {
      {"within the default", "", 4, VRX_DEFAULT_ENTRY_PREFS::eIdxDays, 4, VRX_DEFAULT_ENTRY_PREFS::eIdxDays, 5760, 0},
      {"two weeks, default 5 days", "", 2, VRX_DEFAULT_ENTRY_PREFS::eIdxWeeks, 5, VRX_DEFAULT_ENTRY_PREFS::eIdxDays,
       7200, 1},
      {"3 days over a limit of 2", "2", 3, VRX_DEFAULT_ENTRY_PREFS::eIdxDays, 2, VRX_DEFAULT_ENTRY_PREFS::eIdxDays,
       2880, 1},
      {"exactly the limit", "2", 48, VRX_DEFAULT_ENTRY_PREFS::eIdxHours, 48, VRX_DEFAULT_ENTRY_PREFS::eIdxHours,
       2880, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    if (*k.limit) LimitDays(s, k.limit);
    sLimitAlerts = 0;
    tab.shown = 0;
    tab.controls = [&] {
      tab.mReminderOn = 1;
      tab.mRemType = VRX_DEFAULT_ENTRY_PREFS::eRemPopup;
      tab.mRemLength = k.length;
      tab.mRemUnit = k.unit;
    };
    tab.OnReminderLength();
    EXPECT_EQ(sLimitAlerts, k.alerts);
    EXPECT_EQ(tab.mRemLength, k.lengthAfter);
    EXPECT_EQ(tab.mRemUnit, k.unitAfter);
    EXPECT_GE(tab.shown, 1);
    for (auto &id : {a, b}) EXPECT_EQ(ReminderOf(*ed, id).ReminderLen, k.minutes);
  }
  VRX_ReminderCtrl::sShowLimitAlert = saved;
}

}  // namespace event_tab_option_tests
