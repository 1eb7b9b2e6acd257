/* The general preferences and scheduling hours dialogs under Xvfb against
** the stand-in server, opened by their commands and driven with XTest:
** each page's examples follow the controls, OK stores the day-first order
** and the 12-hour clock and changes the session's zone; the scheduling
** hours refuse normal hours outside the extended ones and OK writes the
** user's record and the remembered day. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/seeded_node.h"

#include <Xm/List.h>
#include <Xm/ToggleB.h>
#include <Xm/Xm.h>

#include "CGenPrefs.h"
#include "CGenPrefsPages.h"
#include "CMenu.h"
#include "CSchedPrefsDlog.h"
#include "CUtils.h"
#include "VRX_GenPrefs.h"
#include "VRX_SchedPrefs.h"
#include "VRX_AppHooks.h"
#include "VRX_Except.h"
#include "VRX_TimeZones.h"
#include "Xi.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace gen_prefs_tests {

using namespace ctltest;

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = Demo\ngiven = Dora\n";

struct Server : SeededNode {
  Server() : SeededNode(kSeed, true)
  {
    if (!up) return;
    SignIn(300, "demo");
    VRX_GenPrefs::Read(*db);
    VRX_SchedPrefs::Read(*db);
  }
};

std::string Label(Widget w)
{
  VRX_String text;
  if (w) CUtils::GetLabelString(w, text);
  return text.GetText();
}

/* Picks the row of a combo box through its arrow and drop-down list. */
void ComboPick(Widget combo, int row)
{
  Widget arrow = Child(combo, "*arrow"), list = Child(combo, "*list");
  if (!arrow || !list) return;
  XtSetMultiClickTime(Dpy(), 100);
  Dimension w = 0, h = 0;
  XtVaGetValues(arrow, XmNwidth, &w, XmNheight, &h, nullptr);
  const auto shown = [list] {
    XWindowAttributes at;
    return XtIsRealized(list) && XGetWindowAttributes(XtDisplay(list), XtWindow(list), &at) &&
           at.map_state == IsViewable;
  };
  ClickAt(arrow, w / 2, h / 2);
  RunUntil(shown);
  Position x = 0, y = 0;
  Dimension iw = 0, ih = 0;
  if (XmListPosToBounds(list, row + 1, &x, &y, &iw, &ih)) ClickAt(list, x + 5, y + ih / 2, 300);
  // the list gone before the next pick opens it again: on a loaded machine
  // a pick right after another found the list still up and its click lost
  RunUntil([&] { return !shown(); });
  Flush();
}

void Tab(Widget shell, const char *page)
{
  XiTabStackSelectTab(Child(shell, page), True);
  Flush();
}

/* Types hours and minutes into a time control of the 24-hour clock. */
void TypeTime(Widget shell, const char *control, const char *hours, const char *minutes)
{
  Widget text = Child(Child(shell, control), "*edit_time");
  entrytest::FocusOn(text);
  entrytest::ClickChar(text, 1);
  entrytest::Type(text, hours);
  entrytest::ClickChar(text, 4);
  entrytest::Type(text, minutes);
}

TEST(GeneralPreferences, ThePagesFollowTheirControlsAndOkStoresThem)
{
  Server s;
  NEED_SERVER(s);
  CGenPrefs::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(GENERALPREFS));
  const std::string session = s.db->GetTZ()->GetSessionTimeZone().GetText();
  bool shown = false, mailTab = true;
  std::string firstPage, nameExample, orgExample, resExample, century, shortDefault, shortDmy, longDefault;
  std::string timeExample, zoneName, longNone;
  int regionRows = -1;
  WhenShown(AppShell(), "CGenPrefs", [&](Widget shell) {
    firstPage = XtName(XiTabStackGetSelectedTab(Child(shell, "*tabstack")));
    mailTab = XtIsManaged(Child(shell, "*tab_mail"));
    ComboPick(Child(shell, "*tab_name*combo_name"), 0);   // "John Smith"
    Click(Child(shell, "*tab_name*btn_ou1"));
    Click(Child(shell, "*tab_name*btn_ou2"));
    Click(Child(shell, "*tab_name*btn_generation"));
    nameExample = entrytest::TextOf(Child(shell, "*tab_name*data_name"));
    Click(Child(shell, "*tab_name*btn_orgField"));
    orgExample = entrytest::TextOf(Child(shell, "*tab_name*data_name"));
    Click(Child(shell, "*tab_name*btn_numberName"));
    resExample = entrytest::TextOf(Child(shell, "*tab_name*data_resource"));
    Screenshot(shell, "general_prefs_name");

    Tab(shell, "*tab_dateTime");
    century = Label(Child(shell, "*ck_short_date_century"));
    shortDefault = Label(Child(shell, "*data_shortDate"));
    longDefault = Label(Child(shell, "*data_longDate"));
    Click(Child(shell, "*sl_short_dmy"));
    shortDmy = Label(Child(shell, "*data_shortDate"));
    Click(Child(shell, "*btn_12Hour"));
    timeExample = Label(Child(shell, "*data_timeFormat"));
    ComboPick(Child(shell, "*combo_weekday"), 0);   // "(none)"
    longNone = Label(Child(shell, "*data_longDate"));
    ComboPick(Child(shell, "*combo_weekday"), 2);   // back to the full name
    Screenshot(shell, "general_prefs_date_time");

    Tab(shell, "*tab_timeZone");
    Widget combo = Child(shell, "*tab_timeZone*combo_timeZones");
    // the zones sorted: CET-1CEST, EST5EDT, GMT0, GMT0BST
    ComboPick(combo, 1);
    zoneName = entrytest::TextOf(Child(shell, "*tab_timeZone*data_name"));
    Click(Child(shell, "*tab_timeZone*btn_load"));
    RunUntil([&] { return !XtIsSensitive(Child(shell, "*tab_timeZone*btn_load")); });
    Widget grid = Child(shell, "*tab_timeZone*grid");
    if (grid) XtVaGetValues(grid, XmNrows, &regionRows, nullptr);
    Screenshot(shell, "general_prefs_time_zone");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CMenu::ProcessCommand(GENERALPREFS, AppShell());
  CMenu::SetCommandHandler(GENERALPREFS, nullptr);
  CMenu::SetCommandHandler(SCHEDULING, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(firstPage, "tab_name");
  EXPECT_FALSE(mailTab);
  EXPECT_EQ(nameExample, "John Smith II /CORP /ADMIN");
  EXPECT_EQ(orgExample, "John Smith, X=II, OU1=CORP, OU2=ADMIN");
  EXPECT_EQ(resExample, "R30, Conference Room");
  EXPECT_EQ(century, "Century  (1997 vs. 97)");
  EXPECT_EQ(shortDefault, "10-01-97");
  EXPECT_EQ(longDefault, "Wednesday, Oct 1, 1997");
  EXPECT_EQ(shortDmy, "01-10-97");
  EXPECT_EQ(timeExample, "12:00AM-11:59PM");
  EXPECT_EQ(longNone, "Oct 1, 1997");
  EXPECT_EQ(zoneName, "Eastern Time");
  EXPECT_EQ(regionRows, 2);   // "United Kingdom" and "United States"

  const VRX_GEN_PREFS *p = VRX_GenPrefs::Get();
  EXPECT_EQ(p->ShortDateOrder, 1);
  EXPECT_EQ(p->Use24Hour, 0);
  EXPECT_EQ(p->NameFormat, 0);
  EXPECT_EQ(p->ResFormat, 2);
  EXPECT_EQ(p->OrgFormat, 1);
  EXPECT_STREQ(p->ShortDateFormat, "%d-%m-%y");
  s.profile->mSection = "GENPREFS";
  EXPECT_EQ(s.profile->GetU16("ShortDateOrder", 9), 1);
  EXPECT_EQ(s.db->GetCurrentItem().DisplayPrefs.TimeFormat, 2);
  EXPECT_STREQ(s.db->GetTZ()->GetSessionTimeZone().GetText(), "EST5EDT");
  EXPECT_STREQ(s.db->GetTZ()->GetUserTimeZone().GetText(), session.c_str());   // for the session only
}

TEST(GeneralPreferences, CancelLeavesEverythingAsItWas)
{
  Server s;
  NEED_SERVER(s);
  const VRX_GEN_PREFS before = *VRX_GenPrefs::Get();
  bool shown = false;
  WhenShown(AppShell(), "CGenPrefs", [&](Widget shell) {
    Click(Child(shell, "*tab_name*btn_ou1"));
    Tab(shell, "*tab_dateTime");
    Click(Child(shell, "*sl_short_ymd"));
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CGenPrefs::Display(AppShell());
  ASSERT_TRUE(shown);
  EXPECT_EQ(VRX_GenPrefs::Get()->ShortDateOrder, before.ShortDateOrder);
  EXPECT_EQ(VRX_GenPrefs::Get()->OrgUnits, before.OrgUnits);
  s.profile->mSection = "GENPREFS";
  EXPECT_EQ(s.profile->GetU16("ShortDateOrder", 9), before.ShortDateOrder);   // YMD never written
}

/* The alerts counted instead of shown. */
struct QuietAlerts {
  CountingHooks hooks;
  Widget shell = AppShell();   // the application's own hooks first
  VRX_AppHooks *previous = &VRX_GetAppHooks();
  QuietAlerts() { VRX_SetAppHooks(&hooks); }
  ~QuietAlerts() { VRX_SetAppHooks(previous); }
};

/* The server refusing the store: a service error that ends no session. */
const unsigned long kRefused = 0x1324B;

struct RefusingGenPrefs : CGenPrefs {
  RefusingGenPrefs(Widget parent) : CGenPrefs("CGenPrefs", parent) {}
  void Update() override
  {
    updates++;
    VRX_Except::ThrowServiceError("VRX_Database", 505, kRefused);
  }
  int updates = 0;
};

struct RefusingSchedPrefs : CSchedPrefsDlog {
  RefusingSchedPrefs(Widget parent) : CSchedPrefsDlog("CSchedPrefsDlog", parent) {}
  void Update() override
  {
    updates++;
    VRX_Except::ThrowServiceError("VRX_Database", 505, kRefused);
  }
  int updates = 0;
};

TEST(GeneralPreferences, ARefusedStoreIsReportedAndKeepsTheDialogOpen)
{
  Server s;
  NEED_SERVER(s);
  QuietAlerts quiet;
  bool shown = false, openAfterOk = false;
  int reported = 0;
  RefusingGenPrefs dialog(AppShell());
  WhenShown(AppShell(), "CGenPrefs", [&](Widget shell) {
    Click(Child(shell, "*btn_ok"));
    RunUntil([&] { return quiet.hooks.errors > 0; });
    reported = quiet.hooks.errors;
    openAfterOk = dialog.GetResult() == 0;
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(dialog.Show(&dialog), kDialogCancel);
  ASSERT_TRUE(shown);
  EXPECT_EQ(dialog.updates, 1);
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(openAfterOk);
}

TEST(SchedulingHours, ARefusedStoreRemembersNothingAndKeepsTheDialogOpen)
{
  Server s;
  NEED_SERVER(s);
  QuietAlerts quiet;
  for (OVIAPI_Oper_DayPref &d : VRX_SchedPrefs::Get()->Day) {
    d.NormalStartDay = 540;
    d.NormalEndDay = 1020;
    d.MinStartDay = 480;
    d.MaxEndDay = 1080;
  }
  s.profile->mSection = "TABS";
  s.profile->PutU16("CSchedPrefsDlog", 3);
  bool shown = false, openAfterOk = false;
  int reported = 0;
  RefusingSchedPrefs dialog(AppShell());
  WhenShown(AppShell(), "CSchedPrefsDlog", [&](Widget shell) {
    ComboPick(Child(shell, "*combo_day"), 5);
    Click(Child(shell, "*btn_ok"));
    RunUntil([&] { return quiet.hooks.errors > 0; });
    reported = quiet.hooks.errors;
    openAfterOk = dialog.GetResult() == 0;
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(dialog.Show(&dialog), kDialogCancel);
  ASSERT_TRUE(shown);
  EXPECT_EQ(dialog.updates, 1);
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(openAfterOk);
  s.profile->mSection = "TABS";
  EXPECT_EQ(s.profile->GetU16("CSchedPrefsDlog", 99), 3);   // the day shown is not remembered
}

/* Every day 09:00-17:00 inside 08:00-18:00; Tuesday ends at 24:00. */
void Week(OVIAPI_OperPref &p)
{
  for (int d = 0; d < 7; d++) {
    p.Day[d].NormalStartDay = 540;
    p.Day[d].NormalEndDay = 1020;
    p.Day[d].MinStartDay = 480;
    p.Day[d].MaxEndDay = 1080;
  }
  p.Day[2].MaxEndDay = 1440;
}

TEST(SchedulingHours, NormalHoursOutsideAreRefusedAndOkWritesTheRecord)
{
  Server s;
  NEED_SERVER(s);
  VRX_GEN_PREFS *g = VRX_GenPrefs::Get();
  g->Use24Hour = 1;
  VRX_GenPrefs::CalcFormats(*g);
  Week(*VRX_SchedPrefs::Get());
  s.profile->mSection = "TABS";
  s.profile->PutU16("CSchedPrefsDlog", 9);   // a hand-edited day outside the week
  CGenPrefs::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(SCHEDULING));
  bool shown = false, refused = false, stillOpen = false;
  std::string firstDay, refusal, tuesdayEnd;
  WhenShown(AppShell(), "CSchedPrefsDlog", [&](Widget shell) {
    firstDay = entrytest::TextOf(Child(shell, "*combo_day*text"));
    ComboPick(Child(shell, "*combo_day"), 2);   // Tuesday: its 24:00 shows as 23:59
    tuesdayEnd = entrytest::TextOf(Child(Child(shell, "*tc_extendedEnd"), "*edit_time"));
    ComboPick(Child(shell, "*combo_day"), 1);   // Monday
    TypeTime(shell, "*tc_normalStart", "08", "00");
    TypeTime(shell, "*tc_normalEnd", "17", "00");
    TypeTime(shell, "*tc_extendedStart", "09", "00");
    TypeTime(shell, "*tc_extendedEnd", "18", "00");
    Screenshot(shell, "scheduling_hours");
    WhenShown(shell, "*CAlert", [&](Widget alert) {
      refused = true;
      Widget message = Child(alert, "*data_message");
      refusal = message ? entrytest::TextOf(message) : "";
      Click(Child(alert, "*btn1"));
    });
    Click(Child(shell, "*btn_ok"));
    RunUntil([&] { return refused; });
    stillOpen = XtIsRealized(shell) && Child(shell, "*btn_ok") != nullptr;
    TypeTime(shell, "*tc_normalStart", "10", "00");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CMenu::ProcessCommand(SCHEDULING, AppShell());
  CMenu::SetCommandHandler(GENERALPREFS, nullptr);
  CMenu::SetCommandHandler(SCHEDULING, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(firstDay, "Sunday");
  EXPECT_EQ(tuesdayEnd, "23:59");
  EXPECT_TRUE(refused);
  EXPECT_EQ(refusal, "The normal hours cannot exceed the extended hours.");
  EXPECT_TRUE(stillOpen);
  OVIAPI_Item item;
  s.db->GetItemById(OVIAPI_xItemId{300, 12}, item);
  EXPECT_EQ(item.OperatingPrefs.Day[1].NormalStartDay, 600);
  EXPECT_EQ(item.OperatingPrefs.Day[1].NormalEndDay, 1020);
  EXPECT_EQ(item.OperatingPrefs.Day[1].MinStartDay, 540);
  EXPECT_EQ(item.OperatingPrefs.Day[1].MaxEndDay, 1080);
  EXPECT_EQ(item.OperatingPrefs.Day[2].MaxEndDay, 1440);   // shown, not changed
  EXPECT_EQ(VRX_SchedPrefs::Get()->Day[1].NormalStartDay, 600);
  s.profile->mSection = "TABS";
  EXPECT_EQ(s.profile->GetU16("CSchedPrefsDlog", 99), 1);
}

}  // namespace

}  // namespace gen_prefs_tests
