/* The two reminder controls under the X server: values set and read back
** in each type and unit, a type chosen from the drop-down list refilling
** the units, the toggle greying out its part, reminder records shown and
** read back through the reminder logic, and the server's lead-time limit
** applied to what the control shows in each unit, from a profile and from
** the stand-in server's own profile. */
#include <gtest/gtest.h>

#include "CHvcalReminder.h"
#include "CReminder.h"
#include "CUtils.h"
#include "VRX_ProfileBase.h"
#include "dbtest.h"
#include "support/calserver_node.h"

#include <Xm/List.h>
#include <Xm/Xm.h>

#include <memory>
#include <string>
#include <vector>

#include "entry_env.h"
#include "lists_env.h"
#include "reminder_fakes.h"

namespace reminder_controls_tests {

using namespace listtest;
using namespace entrytest;

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS R;

int gAlerts = 0;
void CountAlert() { ++gAlerts; }

/* Replaces the limit alert by a count for the test's life. */
struct AlertCounter {
  void (*saved)() = VRX_ReminderCtrl::sShowLimitAlert;
  AlertCounter()
  {
    gAlerts = 0;
    VRX_ReminderCtrl::sShowLimitAlert = CountAlert;
  }
  ~AlertCounter() { VRX_ReminderCtrl::sShowLimitAlert = saved; }
};

std::string Shown(CU32ComboBox *combo)
{
  VRX_String text;
  combo->GetValue(text);
  return text.GetText();
}

/* One of each control in a shell of its own. */
template <class Control>
struct Fixture {
  Widget form;
  Control control{"reminder"};
  Recorder owner;
  explicit Fixture(const char *shell, int width = 560, int height = 110) : form(NewForm(shell, width, height))
  {
    control.create(form);
    control.manage();
    control.AddListener(&owner);
    XtVaSetValues(control.baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                  XmNrightAttachment, XmATTACH_FORM, nullptr);
  }
  void Show() { listtest::Show(XtParent(form)); }
  std::string Length() { return TextOf(control.GetLengthField()->GetTextWidget()); }
};

/* The person's choice of row in a combo's drop-down list. */
void Choose(CU32ComboBox *combo, int row)
{
  XtSetMultiClickTime(Dpy(), 100);
  Widget arrow = combo->GetArrowWidget();
  Dimension w = 0, h = 0;
  XtVaGetValues(arrow, XmNwidth, &w, XmNheight, &h, nullptr);
  ClickAt(arrow, w / 2, h / 2, 300);
  Widget list = combo->GetListWidget();
  ASSERT_TRUE(RunUntil([list] {
    XWindowAttributes at;
    return XtIsRealized(list) && XGetWindowAttributes(XtDisplay(list), XtWindow(list), &at) &&
           at.map_state == IsViewable;
  }));
  Position x = 0, y = 0;
  Dimension iw = 0, ih = 0;
  ASSERT_TRUE(XmListPosToBounds(list, row + 1, &x, &y, &iw, &ih));
  unsigned short before = 0xffff;
  combo->GetCurrentSelection(before);
  ClickAt(list, x + 5, y + ih / 2, 300);
  ASSERT_TRUE(RunUntil([combo, row] {
    unsigned short now = 0xffff;
    return combo->GetCurrentSelection(now) && now == row;
  }));
  Flush();
}

const std::vector<std::string> kAllUnits = {"minute(s)", "hour(s)", "day(s)", "week(s)", "month(s)", "year(s)"};
const std::vector<std::string> kDayUnits = {"day(s)", "week(s)", "month(s)", "year(s)"};

struct DataCase {
  const char *name;
  int type;
  unsigned long length;
  int index;
  // shown
  const char *typeShown;
  const char *unitShown;
  const char *lengthShown;
  bool dayUnits;
  // read back
  int backType;
  unsigned long backLength;
  int backIndex;
};

const DataCase kDataCases[] = {
    {"daily_note_2880_minutes_are_2_days", 8, 2880, -1, "as a daily note", "day(s)", "2", true, 8, 2, 2},
    {"popup_30_minutes", 1, 30, -1, "in a pop-up window", "minute(s)", "30", false, 1, 30, 0},
    {"popup_3_weeks", 1, 3, 3, "in a pop-up window", "week(s)", "3", false, 1, 3, 3},
    {"popup_2_years", 1, 2, 5, "in a pop-up window", "year(s)", "2", false, 1, 2, 5},
    {"type_3_is_a_popup", 3, 90, 1, "in a pop-up window", "hour(s)", "90", false, 1, 90, 1},
    {"daily_note_4_months", 8, 4, 4, "as a daily note", "month(s)", "4", true, 8, 4, 4},
    {"daily_note_of_weeks_in_minutes", 8, 20160, -1, "as a daily note", "week(s)", "2", true, 8, 2, 3},
    {"count_of_1500_shows_1", 1, 1500, 2, "in a pop-up window", "day(s)", "1", false, 1, 1, 2},
    {"unknown_index_shows_days", 1, 4, 9, "in a pop-up window", "day(s)", "4", false, 1, 4, 2},
    // A daily note has no minutes or hours: whole days, rounded up.
    {"daily_note_of_30_hours_is_2_days", 8, 30, 1, "as a daily note", "day(s)", "2", true, 8, 2, 2},
};

template <class Control>
void ExpectDataRoundTrip(Fixture<Control> &f)
{
  for (const DataCase &c : kDataCases) {
    SCOPED_TRACE(c.name);
    f.control.SetData(1, (R::ERemType)c.type, c.length, (R::ERemIndex)c.index);
    EXPECT_EQ(c.typeShown, Shown(f.control.GetTypeCombo()));
    EXPECT_EQ(c.unitShown, Shown(f.control.GetPeriodCombo()));
    EXPECT_EQ(c.dayUnits ? kDayUnits : kAllUnits, TextsOf(*f.control.GetPeriodCombo()));
    EXPECT_EQ(c.lengthShown, f.Length());
    int on = -1;
    R::ERemType type = R::eRemNotChosen;
    unsigned long length = 0;
    R::ERemIndex index = R::eIdxNotSet;
    f.control.GetData(on, type, length, index);
    EXPECT_EQ(1, on);
    EXPECT_EQ(c.backType, (int)type);
    EXPECT_EQ(c.backLength, length);
    EXPECT_EQ(c.backIndex, (int)index);
  }
}

TEST(ReminderControls, CreatedAsADailyNoteOfOneDay)
{
  Fixture<CReminder> boxed("remBoxed");
  Fixture<CHvcalReminder> line("remLine");
  CReminderControl *controls[] = {&boxed.control, &line.control};
  for (CReminderControl *c : controls) {
    SCOPED_TRACE(c->className());
    EXPECT_EQ(R::eRemDailyNote, c->GetCurrentType());
    EXPECT_EQ((std::vector<std::string>{"in a pop-up window", "as a daily note"}), TextsOf(*c->GetTypeCombo()));
    EXPECT_EQ("as a daily note", Shown(c->GetTypeCombo()));
    EXPECT_EQ(kDayUnits, TextsOf(*c->GetPeriodCombo()));
    EXPECT_EQ("day(s)", Shown(c->GetPeriodCombo()));
    EXPECT_EQ("1", TextOf(c->GetLengthField()->GetTextWidget()));
  }
  EXPECT_STREQ("CReminder", boxed.control.className());
  EXPECT_STREQ("CHvcalReminder", line.control.className());
  VRX_String text;
  CUtils::GetLabelString(boxed.control.GetDisplayToggle()->baseWidget(), text);
  EXPECT_STREQ("Display Reminders", text.GetText());
  CUtils::GetLabelString(line.control.GetDisplayToggle()->baseWidget(), text);
  EXPECT_STREQ("Remind me", text.GetText());
  CUtils::GetLabelString(XtNameToWidget(line.control.baseWidget(), "s_beforehand"), text);
  EXPECT_STREQ("beforehand", text.GetText());
  boxed.control.SetBeforeString(4060);
  CUtils::GetLabelString(XtNameToWidget(boxed.control.baseWidget(), "*s_relationship"), text);
  EXPECT_STREQ("in a pop-up window", text.GetText());
}

TEST(ReminderControls, BoxedValuesShownAndReadBack)
{
  Fixture<CReminder> f("remBoxedData");
  ExpectDataRoundTrip(f);
}

TEST(ReminderControls, OneLineValuesShownAndReadBack)
{
  Fixture<CHvcalReminder> f("remLineData");
  ExpectDataRoundTrip(f);
}

TEST(ReminderControls, ToggleOffGivesTypeZeroOnlyInTheBox)
{
  Fixture<CReminder> boxed("remBoxedOff");
  Fixture<CHvcalReminder> line("remLineOff");
  boxed.control.SetData(0, R::eRemDailyNote, 3, R::eIdxWeeks);
  line.control.SetData(0, R::eRemDailyNote, 3, R::eIdxWeeks);
  int on = -1;
  R::ERemType type = R::eRemNotChosen;
  unsigned long length = 0;
  R::ERemIndex index = R::eIdxNotSet;
  boxed.control.GetData(on, type, length, index);
  EXPECT_EQ(0, on);
  EXPECT_EQ(R::eRemNone, type);
  EXPECT_EQ(3u, length);
  EXPECT_EQ(R::eIdxWeeks, index);   // the unit the combo holds, not days read as minutes
  line.control.GetData(on, type, length, index);
  EXPECT_EQ(0, on);
  EXPECT_EQ(R::eRemDailyNote, type);
  EXPECT_EQ(R::eIdxWeeks, index);
}

TEST(ReminderControls, ChoosingADailyNoteWhileHoursShowRefillsWithDays)
{
  Fixture<CHvcalReminder> f("remChooseType");
  f.control.SetData(1, R::eRemPopup, 2, R::eIdxHours);
  f.Show();
  f.owner.Clear();
  Choose(f.control.GetTypeCombo(), 1);
  EXPECT_EQ(Messages{CReminderControl::kMsgTypeChanged}, f.owner.messages);
  EXPECT_EQ(&f.control, f.owner.params.at(0));
  EXPECT_EQ(kDayUnits, TextsOf(*f.control.GetPeriodCombo()));
  EXPECT_EQ("day(s)", Shown(f.control.GetPeriodCombo()));
  // Back to a pop-up: days stay days.
  f.owner.Clear();
  Choose(f.control.GetTypeCombo(), 0);
  EXPECT_EQ(kAllUnits, TextsOf(*f.control.GetPeriodCombo()));
  EXPECT_EQ("day(s)", Shown(f.control.GetPeriodCombo()));
  f.owner.Clear();
  Choose(f.control.GetPeriodCombo(), 3);
  EXPECT_EQ(Messages{CReminderControl::kMsgUnitChanged}, f.owner.messages);
  EXPECT_EQ("week(s)", Shown(f.control.GetPeriodCombo()));
  // Typing in the length field.
  f.owner.Clear();
  Widget text = f.control.GetLengthField()->GetTextWidget();
  f.control.SetFocusInReminderLength();
  FocusOn(text);
  Type(text, "4");
  Flush();
  EXPECT_EQ("4", f.Length());
  EXPECT_FALSE(f.owner.messages.empty());
  EXPECT_EQ(CReminderControl::kMsgLengthChanged, f.owner.messages.back());
  int on = -1;
  R::ERemType type = R::eRemNotChosen;
  unsigned long length = 0;
  R::ERemIndex index = R::eIdxNotSet;
  f.control.GetData(on, type, length, index);
  EXPECT_EQ(R::eRemPopup, type);
  EXPECT_EQ(4u, length);
  EXPECT_EQ(R::eIdxWeeks, index);
}

TEST(ReminderControls, ToggleGreysOutTheBoxOrTheFields)
{
  // Both controls in one window, the line under the box.
  Widget form = NewForm("remToggle", 560, 150);
  CReminder boxed("boxed");
  CHvcalReminder line("line");
  boxed.create(form);
  boxed.manage();
  line.create(form);
  line.manage();
  XtVaSetValues(boxed.baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, nullptr);
  XtVaSetValues(line.baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, boxed.baseWidget(),
                XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  Recorder boxOwner, lineOwner;
  boxed.AddListener(&boxOwner);
  line.AddListener(&lineOwner);
  boxed.SetData(1, R::eRemPopup, 15, R::eIdxMinutes);
  line.SetData(1, R::eRemDailyNote, 2, R::eIdxDays);
  Show(XtParent(form));
  Widget boxLabel = XtNameToWidget(boxed.baseWidget(), "*s_type");
  Widget lineLabel = XtNameToWidget(line.baseWidget(), "s_beforehand");
  ASSERT_NE(nullptr, boxLabel);
  ASSERT_NE(nullptr, lineLabel);
  EXPECT_TRUE(XtIsSensitive(boxed.GetFrame()));
  EXPECT_TRUE(XtIsSensitive(line.GetTypeCombo()->baseWidget()));
  Screenshot(XtParent(form), "reminder_controls");
  boxOwner.Clear();   // the length field told of the values set
  lineOwner.Clear();

  ClickAt(boxed.GetDisplayToggle()->baseWidget(), 8, 8, 300);
  ASSERT_TRUE(RunUntil([&] { return boxOwner.messages.size() == 1; }));
  ClickAt(line.GetDisplayToggle()->baseWidget(), 8, 8, 300);
  ASSERT_TRUE(RunUntil([&] { return lineOwner.messages.size() == 1; }));
  EXPECT_EQ(Messages{CReminderControl::kMsgToggled}, boxOwner.messages);
  EXPECT_EQ(Messages{CReminderControl::kMsgToggled}, lineOwner.messages);
  EXPECT_EQ(&boxed, boxOwner.params.at(0));
  EXPECT_EQ(0, boxed.GetDisplayToggle()->GetState());
  // The whole frame, labels too, in the box.
  EXPECT_FALSE(XtIsSensitive(boxed.GetFrame()));
  EXPECT_FALSE(XtIsSensitive(boxLabel));
  EXPECT_TRUE(XtIsSensitive(boxed.GetDisplayToggle()->baseWidget()));
  // Only the combos and the field in the line.
  EXPECT_FALSE(XtIsSensitive(line.GetTypeCombo()->baseWidget()));
  EXPECT_FALSE(XtIsSensitive(line.GetPeriodCombo()->baseWidget()));
  EXPECT_FALSE(XtIsSensitive(line.GetLengthField()->GetTextWidget()));
  EXPECT_TRUE(XtIsSensitive(lineLabel));
  Flush();
  Screenshot(XtParent(form), "reminder_controls_off");

  // Enable(0) greys the toggle too.
  line.Enable((char)0);
  EXPECT_FALSE(XtIsSensitive(line.GetDisplayToggle()->baseWidget()));
  line.Enable((char)1);
  EXPECT_TRUE(XtIsSensitive(line.GetDisplayToggle()->baseWidget()));
  EXPECT_TRUE(XtIsSensitive(line.GetTypeCombo()->baseWidget()));
}

OVIAPI_Reminder Rem(U8 type, U32 len)
{
  OVIAPI_Reminder r;
  r.ReminderType = type;
  r.ReminderLen = len;
  return r;
}

struct RecordCase {
  const char *name;
  U8 type;
  U32 lead;
  const char *typeShown;
  const char *unitShown;
  const char *lengthShown;
};

const RecordCase kRecordCases[] = {
    {"popup_30_minutes", 1, 30, "in a pop-up window", "minute(s)", "30"},
    {"popup_2_hours", 1, 120, "in a pop-up window", "hour(s)", "2"},
    {"popup_3_weeks", 1, 30240, "in a pop-up window", "week(s)", "3"},
    {"popup_1_year", 1, 524160, "in a pop-up window", "year(s)", "1"},
    {"daily_note_2_days", 8, 2880, "as a daily note", "day(s)", "2"},
    {"daily_note_1_month", 8, 40320, "as a daily note", "month(s)", "1"},
    {"popup_again_after_a_daily_note", 1, 90, "in a pop-up window", "minute(s)", "90"},
    // Not whole days: the units down to minutes stay offered, so it reads back.
    {"daily_note_of_hours", 8, 180, "as a daily note", "hour(s)", "3"},
    {"type_3_reads_back_as_3", 3, 60, "in a pop-up window", "hour(s)", "1"},
};

TEST(ReminderControls, RecordsShownAndReadBackUnchanged)
{
  Fixture<CHvcalReminder> line("remLineRecords");
  Fixture<CReminder> boxed("remBoxedRecords");
  CReminderControl *controls[] = {&line.control, &boxed.control};
  for (CReminderControl *ctrl : controls) {
    for (const RecordCase &c : kRecordCases) {
      SCOPED_TRACE(std::string(ctrl->className()) + " " + c.name);
      EXPECT_EQ(1, ctrl->SetReminder(Rem(c.type, c.lead)));
      EXPECT_EQ(1, ctrl->GetDisplayToggle()->GetState());
      EXPECT_EQ(c.typeShown, Shown(ctrl->GetTypeCombo()));
      EXPECT_EQ(c.unitShown, Shown(ctrl->GetPeriodCombo()));
      EXPECT_EQ(c.lengthShown, TextOf(ctrl->GetLengthField()->GetTextWidget()));
      OVIAPI_Reminder back = Rem(0, 0);
      ctrl->GetReminder(back);
      EXPECT_EQ(c.type, back.ReminderType);
      EXPECT_EQ(c.lead, back.ReminderLen);
    }
    // No reminder: the toggle off, the record given back as it was.
    ctrl->SetReminder(Rem(0, 45));
    EXPECT_EQ(0, ctrl->GetDisplayToggle()->GetState());
    EXPECT_FALSE(XtIsSensitive(ctrl->GetLengthField()->GetTextWidget()));
    OVIAPI_Reminder back = Rem(1, 1);
    EXPECT_EQ(0, ctrl->GetReminder(back));
    EXPECT_EQ(0, back.ReminderType);
    EXPECT_EQ(45u, back.ReminderLen);
  }
}

struct LimitCase {
  const char *name;
  const char *limitDays;   // "" absent
  U32 lead;                // shown through the logic first
  const char *typed;       // then typed into the length field
  int ok;
  const char *unitAfter;
  const char *lengthAfter;
};

const LimitCase kLimitCases[] = {
    {"absent_minutes_within", "", 30, "7200", 1, "minute(s)", "7200"},
    {"absent_minutes_over", "", 30, "7201", 0, "minute(s)", "7200"},
    {"absent_hours_over", "", 60, "121", 0, "hour(s)", "120"},
    {"absent_days_over", "", 1440, "6", 0, "day(s)", "5"},
    {"absent_weeks_become_days", "", 10080, "1", 0, "day(s)", "5"},
    {"absent_months_become_days", "", 40320, "1", 0, "day(s)", "5"},
    {"absent_years_become_days", "", 524160, "1", 0, "day(s)", "5"},
    {"30_days_weeks_over", "30", 10080, "5", 0, "week(s)", "4"},
    {"30_days_a_month_within", "30", 40320, "1", 1, "month(s)", "1"},
    {"30_days_years_become_a_month", "30", 524160, "1", 0, "month(s)", "1"},
};

template <class Check>
void ExpectLimitInEachUnit(CHvcalReminder &ctrl, Check check)
{
  Widget text = ctrl.GetLengthField()->GetTextWidget();
  for (const LimitCase &c : kLimitCases) {
    SCOPED_TRACE(c.name);
    ctrl.SetReminder(Rem(1, c.lead));
    ctrl.SetFocusInReminderLength();
    FocusOn(text);
    Type(text, c.typed);   // over the selected text
    Flush();
    ASSERT_EQ(c.typed, TextOf(text));
    gAlerts = 0;
    EXPECT_EQ(c.ok, check(c.limitDays));
    EXPECT_EQ(c.ok ? 0 : 1, gAlerts);
    EXPECT_EQ(c.unitAfter, Shown(ctrl.GetPeriodCombo()));
    EXPECT_EQ(c.lengthAfter, TextOf(text));
  }
}

TEST(ReminderControls, ServerLimitAppliedInEachUnit)
{
  AlertCounter alerts;
  Fixture<CHvcalReminder> f("remLimit");
  f.Show();
  remtest::MemoryProfile profile;
  ExpectLimitInEachUnit(f.control, [&](const char *days) {
    profile.values.clear();
    if (*days) profile.values["LIMITS/maxremleadtime"] = days;
    return f.control.CompliesWithServerLimits(&profile);
  });
}

/* A database signed in on the stand-in server, whose own profile holds the
** limit in days (absent for ""). */
struct LimitServer {
  TempDir dir;
  std::unique_ptr<hvtest::CalServerNode> server;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;

  explicit LimitServer(const char *days)
  {
    server.reset(new hvtest::CalServerNode(
        dir.path,
        "[node]\nid = 12\nname = demo\n[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n"
        "given = Alice\n",
        [days](const std::string &node) {
          // The key in the profile's own section "LIMITS".
          const std::string path = node + "/" CS_PROFILE;
          std::ifstream in(path);
          std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
          size_t at = text.find("[LIMITS]\n");
          if (*days && at != std::string::npos)
            text.insert(at + 9, std::string("maxremleadtime = ") + days + "\n");
          std::ofstream(path) << text;
        }));
    if (!server->running) return;
    profile.reset(new CMotifProfile(server->profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server->host.c_str(), none, 0);
    db->ConnectToNode(node12);
    const OVIAPI_xItemId alice = {300, 12};
    db->Login(alice, "wonder");
  }
  ~LimitServer()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
    }
  }
};

TEST(ReminderControls, ServerLimitFromTheServersProfile)
{
  AlertCounter alerts;
  {
    LimitServer probe("");
    if (!probe.db) GTEST_SKIP() << "no stand-in server on this host's name";
    ASSERT_NE(nullptr, probe.db->GetServerProfile());
  }
  Fixture<CHvcalReminder> f("remLimitServer");
  f.Show();
  ExpectLimitInEachUnit(f.control, [&](const char *days) {
    LimitServer s(days);
    return f.control.CompliesWithServerLimits(*s.db);
  });
  // The record check of the data layer's callers, against the server.
  LimitServer s("2");
  OVIAPI_Reminder r = Rem(1, 4320);
  EXPECT_EQ(0, VRX_ReminderCtrl::VerifyReminderLimits(*s.db, r));
  EXPECT_EQ(2880u, r.ReminderLen);
  U32 length = 3;
  R::ERemIndex index = R::eIdxDays;
  EXPECT_EQ(0, VRX_ReminderCtrl::VerifyReminderLimits(*s.db, length, index));
  EXPECT_EQ(2u, length);
  EXPECT_EQ(R::eIdxDays, index);
}

}  // namespace

}  // namespace reminder_controls_tests
