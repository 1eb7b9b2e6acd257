/* The agenda, colour, entry-default and in-tray preference dialogs under
** Xvfb against the stand-in server, opened by their commands and driven
** with XTest: what OK stores in the profile, the record and the server,
** what a page refuses, and what Cancel leaves. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/seeded_node.h"

#include <Xm/Xm.h>
#include <Xm/List.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include "CAgendaPrefs.h"
#include "CColorEntries.h"
#include "CDefPrefs.h"
#include "CIntrayPrefs.h"
#include "CMenu.h"
#include "DialogParts.h"
#include "VRX_ReminderCtrl.h"
#include "apiitem.h"
#include "VRX_CalPrefs.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_IntrayPrefs.h"
#include "Xi.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace agenda_entry_intray_prefs_tests {

using namespace ctltest;

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user demo]\nitem = 300\npassword = demo\nsurname = Demo\ngiven = Dora\n";

struct Server : SeededNode {
  Server() : SeededNode(kSeed, false) {}
  /* Signed in, the stores read from the profile and the item. */
  void Start()
  {
    SignIn(300, "demo");
    VRX_CalPrefs::Read(*db);
    VRX_DefaultEntryPrefs::Read(*db);
    VRX_IntrayPrefs::Read(*db);
  }
  /* The signed-in user's item as the server holds it. */
  OVIAPI_Item ServerItem()
  {
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    OVIAPI_xItemId id = {300, 12};
    EXPECT_EQ(MV_OK, ItemGetById(db->GetSession(), &id, &item));
    return item;
  }
  std::string Key(const char *section, const char *key)
  {
    char buffer[256];
    profile->mSection = section;
    profile->GetStr(key, buffer, sizeof buffer, "");
    return buffer;
  }
};

bool On(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XmToggleButtonGetState(w);
}

bool Sensitive(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsSensitive(w);
}

bool Managed(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsManaged(w);
}

void Tab(Widget shell, const char *page)
{
  XiTabStackSelectTab(Child(shell, page), True);
  Flush();
}

std::string SelectedTab(Widget shell) { return XtName(XiTabStackGetSelectedTab(Child(shell, "*tabStack"))); }

/* Opens the combo box's list with its arrow and clicks row pos (from 1). */
void ChooseRow(Widget shell, const char *comboPath, int pos)
{
  Widget combo = Child(shell, comboPath);
  Widget arrow = Child(combo, "*arrow"), list = Child(combo, "*list");
  Dimension w = 0, h = 0;
  XtVaGetValues(arrow, XmNwidth, &w, XmNheight, &h, nullptr);
  ClickAt(arrow, w / 2, h / 2);
  RunUntil([list] {
    XWindowAttributes at;
    return XtIsRealized(list) && XGetWindowAttributes(XtDisplay(list), XtWindow(list), &at) &&
           at.map_state == IsViewable;
  });
  Position x = 0, y = 0;
  Dimension iw = 0, ih = 0;
  if (XmListPosToBounds(list, pos, &x, &y, &iw, &ih)) ClickAt(list, x + 5, y + ih / 2, 300);
  Flush();
}

std::string ComboText(Widget shell, const char *comboPath)
{
  return entrytest::TextOf(Child(Child(shell, comboPath), "*text"));
}

/* The hours typed over the time control's hour field. */
void TypeHours(Widget shell, const char *control, const char *hours)
{
  Widget text = Child(shell, control);
  text = Child(text, "*edit_time");
  entrytest::FocusOn(text);
  entrytest::ClickChar(text, 1);
  entrytest::Type(text, hours);
}

/* The field's text replaced by what is typed. */
void Retype(Widget field, const char *keys)
{
  Click(field);
  entrytest::FocusOn(field);
  entrytest::TypeKeysym(field, XK_End);
  for (int i = 0; i < 6; i++) entrytest::TypeKeysym(field, XK_BackSpace);
  entrytest::Type(field, keys);
}

/* Answers the next alert made on parent with its first button; its
** message into text. */
void AnswerAlert(Widget parent, std::string &text, bool &seen)
{
  WhenShown(parent, "CAlert", [&](Widget alert) {
    seen = true;
    text = entrytest::TextOf(Child(alert, "*data_message"));
    Screenshot(alert, "agenda_prefs_alert");
    // The alert may lie under the dialog on a display without a window
    // manager: its default button is pressed as the Return key does.
    DialogParts::Press(Child(alert, "*btn1"));
  });
}

/* The shell on the screen, so that it can be pictured. */
void Picture(Widget shell, const char *name)
{
  XtVaSetValues(shell, XmNx, 10, XmNy, 10, nullptr);
  Flush();
  Screenshot(shell, name);
}

TEST(AgendaPrefs, DayStartIncrementAndTheShortestRefreshStored)
{
  Server s;
  NEED_SERVER(s);
  s.Start();
  VRX_CAL_PREFS before = *VRX_CalPrefs::Get();
  before.StartDay = 480;
  before.EndDay = 1020;
  before.CheckEntries = 0;
  VRX_CalPrefs::Update(*s.db, before);
  CAgendaPrefs::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(AGENDAPREFS));
  bool shown = false, alertSeen = false, intervalGreyedFirst = false, intervalEditable = false;
  std::string firstTab, alertText, interval, tabAfterAlert, typedAfter;
  WhenShown(AppShell(), "Agenda Preferences", [&](Widget shell) {
    firstTab = SelectedTab(shell);
    interval = ComboText(shell, "*combo_timeIncr");
    Picture(shell, "agenda_prefs_display");
    TypeHours(shell, "*tc_startTime", "07");
    ChooseRow(shell, "*combo_timeIncr", 3);   // "15 min"
    Tab(shell, "*tab_notify");
    intervalGreyedFirst = !Sensitive(shell, "*edit_checkInterval");
    Click(Child(shell, "*btn_checkEntry"));
    intervalEditable = Sensitive(shell, "*edit_checkInterval");
    Retype(Child(shell, "*edit_checkInterval"), "19");
    Picture(shell, "agenda_prefs_notification");
    AnswerAlert(Child(shell, "*tab_notify"), alertText, alertSeen);
    Click(Child(shell, "*btn_ok"));
    tabAfterAlert = SelectedTab(shell);
    Retype(Child(shell, "*edit_checkInterval"), "20");
    typedAfter = entrytest::TextOf(Child(shell, "*edit_checkInterval"));
    DialogParts::Press(Child(shell, "*btn_ok"));   // the alert's grab may stand until it goes
  }, &shown);
  CMenu::ProcessCommand(AGENDAPREFS, AppShell());
  CMenu::SetCommandHandler(AGENDAPREFS, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(firstTab, "tab_display");
  EXPECT_EQ(interval, "30 min");
  EXPECT_TRUE(intervalGreyedFirst);
  EXPECT_TRUE(intervalEditable);
  EXPECT_TRUE(alertSeen);
  EXPECT_EQ(alertText, "The shortest permitted interval between refreshes is 20 minutes.");
  EXPECT_EQ(tabAfterAlert, "tab_notify");
  EXPECT_EQ(typedAfter, "20");
  const VRX_CAL_PREFS &now = *VRX_CalPrefs::Get();
  EXPECT_EQ(now.StartDay, 420);
  EXPECT_EQ(now.TimeIncrement, 15);
  EXPECT_EQ(now.CheckEntries, 1);
  EXPECT_EQ(now.CheckInterval, 20);
  OVIAPI_Item item = s.ServerItem();
  EXPECT_EQ(item.DisplayPrefs.StartDay, 420);
  EXPECT_EQ(item.DisplayPrefs.TimeIncrements, 15);
  EXPECT_EQ(item.RefreshPrefs.Frequency, 20);
}

TEST(AgendaPrefs, IconChoiceFollowsMeetingIconsAndCancelStoresNothing)
{
  Server s;
  NEED_SERVER(s);
  s.Start();
  VRX_CAL_PREFS before = *VRX_CalPrefs::Get();
  before.StartDay = 480;
  before.EndDay = 1020;
  before.ShowIcons = 1;
  before.ShowMultipleIcons = 1;
  VRX_CalPrefs::Update(*s.db, before);
  bool shown = false, radioGreyed = false, multipleBack = false;
  WhenShown(AppShell(), "Agenda Preferences", [&](Widget shell) {
    Tab(shell, "*tab_display");
    TypeHours(shell, "*tc_startTime", "09");
    Click(Child(shell, "*butIcons"));
    radioGreyed = !Sensitive(shell, "*radioBox");
    Click(Child(shell, "*butIcons"));
    multipleBack = On(shell, "*btn_multipleIcons") && !On(shell, "*btn_oneIcon");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(0, CAgendaPrefs::Display(AppShell()));
  ASSERT_TRUE(shown);
  EXPECT_TRUE(radioGreyed);
  EXPECT_TRUE(multipleBack);
  EXPECT_EQ(VRX_CalPrefs::Get()->StartDay, 480);
  EXPECT_EQ(s.ServerItem().DisplayPrefs.StartDay, 480);
}

/* The colour of the pixmap's top left pixel, as "RGB:rr/gg/bb". */
std::string CornerColour(Widget button)
{
  Pixmap pixmap = XmUNSPECIFIED_PIXMAP;
  XtVaGetValues(button, XmNpixmap, &pixmap, nullptr);
  if (pixmap == XmUNSPECIFIED_PIXMAP || pixmap == None) return "none";
  XImage *image = XGetImage(Dpy(), pixmap, 0, 0, 1, 1, AllPlanes, ZPixmap);
  if (!image) return "none";
  XColor c;
  c.pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  Colormap map = DefaultColormap(Dpy(), DefaultScreen(Dpy()));
  XQueryColor(Dpy(), map, &c);
  char text[32];
  snprintf(text, sizeof text, "RGB:%02X/%02X/%02X", c.red >> 8, c.green >> 8, c.blue >> 8);
  return text;
}

TEST(ColorEntries, AttendanceLegendOwnershipChosenAndOkStores)
{
  Server s;
  NEED_SERVER(s);
  s.Start();
  VRX_CAL_PREFS before = *VRX_CalPrefs::Get();
  before.ColorCode = 1;
  VRX_CalPrefs::Update(*s.db, before);
  CColorEntries::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(COLORS));
  bool shown = false, attendance = false, importance = true, ownership = false, ownershipOnly = false;
  std::string scheme, refused, accepted;
  WhenShown(AppShell(), "CColorEntries", [&](Widget shell) {
    scheme = ComboText(shell, "*combo_scheme");
    attendance = Managed(shell, "*attendanceStatus");
    importance = Managed(shell, "*importanceLevel");
    refused = CornerColour(Child(shell, "*btn_refused"));
    accepted = CornerColour(Child(shell, "*btn_accepted"));
    Picture(shell, "meeting_colors_attendance");
    ChooseRow(shell, "*combo_scheme", 3);   // "Meeting Ownership"
    ownership = Managed(shell, "*entryOwnership");
    ownershipOnly = !Managed(shell, "*attendanceStatus") && !Managed(shell, "*importanceLevel");
    Picture(shell, "meeting_colors_ownership");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CMenu::ProcessCommand(COLORS, AppShell());
  CMenu::SetCommandHandler(COLORS, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(scheme, "Attendance Status");
  EXPECT_TRUE(attendance);
  EXPECT_FALSE(importance);
  EXPECT_EQ(refused, "RGB:FF/66/CC");
  EXPECT_EQ(accepted, "RGB:00/FF/00");
  EXPECT_TRUE(ownership);
  EXPECT_TRUE(ownershipOnly);
  EXPECT_EQ(VRX_CalPrefs::Get()->ColorCode, 2);
  EXPECT_EQ(s.Key("GENPREFS", "ColorCode"), "2");
}

TEST(EntryDefaults, MeetingReminderCutToTheLimitThenStoredWithPriority)
{
  Server s;
  NEED_SERVER(s);
  s.Start();
  VRX_DEFAULT_ENTRY_PREFS before = *VRX_DefaultEntryPrefs::Get();
  before.InvitationReminderOn = 1;
  before.InvitationReminderType = 1;
  before.InvitationReminderLen = 15;
  before.InvitationRemLenIndex = 0;
  before.TaskPriorityLevel = 10;
  VRX_DefaultEntryPrefs::Update(*s.db, before);
  CDefPrefs::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(ENTRYDEFAULTS));
  bool shown = false;
  std::string cutLength, cutUnit, priority, access;
  static int limitAlerts = 0;
  limitAlerts = 0;
  void (*saved)() = VRX_ReminderCtrl::sShowLimitAlert;
  VRX_ReminderCtrl::sShowLimitAlert = [] { limitAlerts++; };
  WhenShown(AppShell(), "CDefPrefs", [&](Widget shell) {
    Tab(shell, "*tab_agendaEntry");
    Picture(shell, "entry_defaults_meetings");
    access = ComboText(shell, "*tab_agendaEntry*combo_accessLevel");
    Retype(Child(shell, "*tab_agendaEntry*rem_defReminder*edit_num"), "6");
    ChooseRow(shell, "*tab_agendaEntry*rem_defReminder*combo_period", 3);   // "day(s)"
    Tab(shell, "*tab_task");   // refused: the page stays
    cutLength = entrytest::TextOf(Child(shell, "*tab_agendaEntry*rem_defReminder*edit_num"));
    cutUnit = ComboText(shell, "*tab_agendaEntry*rem_defReminder*combo_period");
    Tab(shell, "*tab_task");   // accepted as cut down
    priority = ComboText(shell, "*tab_task*combo_priority");
    Picture(shell, "entry_defaults_tasks");
    ChooseRow(shell, "*tab_task*combo_priority", 12);   // "C"
    Tab(shell, "*tab_event");
    Picture(shell, "entry_defaults_day_events");
    Tab(shell, "*tab_dailyNote");
    Picture(shell, "entry_defaults_daily_notes");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CMenu::ProcessCommand(ENTRYDEFAULTS, AppShell());
  CMenu::SetCommandHandler(ENTRYDEFAULTS, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(access, "Normal");
  VRX_ReminderCtrl::sShowLimitAlert = saved;
  EXPECT_EQ(limitAlerts, 1);
  EXPECT_EQ(cutLength, "5");
  EXPECT_EQ(cutUnit, "day(s)");
  EXPECT_EQ(priority, "A");
  const VRX_DEFAULT_ENTRY_PREFS &now = *VRX_DefaultEntryPrefs::Get();
  EXPECT_EQ(now.InvitationReminderLen, 5 * 1440);
  EXPECT_EQ(now.InvitationRemLenIndex, 2);
  EXPECT_EQ(now.TaskPriorityLevel, 12);
  EXPECT_EQ(s.ServerItem().DefaultReminder.ReminderLen, 5u * 1440);
  EXPECT_EQ(s.Key("GENPREFS", "TaskPriorityLevel"), "12");
}

TEST(IntrayPrefs, SentWindowAndAcceptedOnwardsStoredCancelLeavesThem)
{
  Server s;
  NEED_SERVER(s);
  s.Start();
  CIntrayPrefs::Install();
  EXPECT_TRUE(CMenu::IsCommandAvailable(INTRAYPREFS));
  bool shown = false, greyed = false, greyedAgain = false;
  std::string firstTab;
  WhenShown(AppShell(), "In-Tray Preferences", [&](Widget shell) {
    Tab(shell, "*tab_sent");
    firstTab = SelectedTab(shell);
    Picture(shell, "intray_prefs_sent");
    Retype(Child(shell, "*tab_sent*dp_toLast*edit_num"), "2");
    ChooseRow(shell, "*tab_sent*dp_toLast*combo_period", 2);   // weeks
    Retype(Child(shell, "*tab_sent*dp_toNext*edit_num"), "3");
    ChooseRow(shell, "*tab_sent*dp_toNext*combo_period", 1);   // days
    Tab(shell, "*tab_accepted");
    Click(Child(shell, "*tab_accepted*btn_dateOnward"));
    greyed = !Sensitive(shell, "*tab_accepted*dp_toNext*edit_num");
    Picture(shell, "intray_prefs_accepted");
    Tab(shell, "*tab_refused");
    Picture(shell, "intray_prefs_refused");
    Tab(shell, "*tab_accepted");
    greyedAgain = !Sensitive(shell, "*tab_accepted*dp_toNext*edit_num");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CMenu::ProcessCommand(INTRAYPREFS, AppShell());
  ASSERT_TRUE(shown);
  EXPECT_EQ(firstTab, "tab_sent");
  EXPECT_TRUE(greyed);
  EXPECT_TRUE(greyedAgain);   // still onwards when shown again
  const VRX_INTRAY_PREFS &now = *VRX_IntrayPrefs::Get();
  EXPECT_EQ(now.SentFromMinutes, 20160u);
  EXPECT_EQ(now.SentToMinutes, 4320u);
  EXPECT_EQ(now.AcceptMinutes, 0xFFFFFFFFu);
  EXPECT_EQ(now.DeclineMinutes, 40320u);
  EXPECT_EQ(s.Key("INTRAYPREFS", "AcceptShowCustom"), "FALSE");
  // Cancel after changes stores nothing
  shown = false;
  WhenShown(AppShell(), "In-Tray Preferences", [&](Widget shell) {
    Tab(shell, "*tab_refused");
    Retype(Child(shell, "*tab_refused*dp_toNext*edit_num"), "9");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CMenu::ProcessCommand(INTRAYPREFS, AppShell());
  CMenu::SetCommandHandler(INTRAYPREFS, nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(VRX_IntrayPrefs::Get()->DeclineValue, 1);
  EXPECT_EQ(s.Key("INTRAYPREFS", "DeclineValue"), "1");
}

}  // namespace

}  // namespace agenda_entry_intray_prefs_tests
