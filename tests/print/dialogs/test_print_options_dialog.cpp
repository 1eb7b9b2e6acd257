/* The printing options dialog under Xvfb, driven with XTest: the tabs of
** the agenda and address-book variants and the first one shown, the
** Multi-week, Task list and Day list tabs refusing a bad number with their
** alerts, the Monthly tab first for monthly pages and storing its boxes,
** the "DEFAULT" typeface shown as Helvetica, New with a taken name, the
** unsaved-change question when the layout changes, and OK leaving the
** layout's number under PR_LAYOUT. */
#include <gtest/gtest.h>

#include "options_gui.h"

#include "CPrintingOptionsDialog.h"

using namespace printgui;

namespace {

std::vector<std::string> ManagedTabs(Widget shell)
{
  std::vector<std::string> out;
  Widget stack = Child(shell, "*tabStack");
  WidgetList children = nullptr;
  Cardinal n = 0;
  XtVaGetValues(stack, XmNchildren, &children, XmNnumChildren, &n, nullptr);
  for (Cardinal i = 0; i < n; i++)
    if (XtIsManaged(children[i]) && strncmp(XtName(children[i]), "tab_", 4) == 0) out.push_back(XtName(children[i]));
  return out;
}

/* Clicks the toggle and waits until it has changed. */
void ClickToggle(Widget toggle)
{
  const bool before = IsOn(toggle);
  Click(toggle);
  RunUntil([&] { return IsOn(toggle) != before; });
}

}  // namespace

TEST(PrintOptionsDialog, TheAgendaTabsRefuseBadNumbersWithTheirAlerts)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  pages.InitializeForDailyView(MV_DATE{0, 0, {14, 2, 2023}, {}});
  bool shown = false;
  std::vector<std::string> tabs;
  std::string first, afterWeeks, weeksShown, afterTask, maxShown, headline, body, title;
  AlertAnswer weeks, task;
  WhenShown(AppShell(), "CPrintingOptionsDialog", [&](Widget shell) {
    tabs = ManagedTabs(shell);
    Widget now = XiTabStackGetSelectedTab(Child(shell, "*tabStack"));
    first = now ? XtName(now) : "";
    title = ComboText(shell, "*combo_LayoutName");
    Screenshot(shell, "print_options_daily");
    SelectTab(shell, "*tab_weekly");
    Screenshot(shell, "print_options_weekly");
    SelectTab(shell, "*tab_multiWeek");
    Screenshot(shell, "print_options_multiweek");
    TypeInto(Child(shell, "*edit_numWeeks"), "7");
    AnswerNextAlert(weeks, "OK");
    afterWeeks = SelectTab(shell, "*tab_task");
    weeksShown = TextOf(Child(shell, "*edit_numWeeks"));
    SelectTab(shell, "*tab_task");
    Screenshot(shell, "print_options_task");
    TypeInto(Child(shell, "*numMaxChar1"), "40000");
    AnswerNextAlert(task, "OK");
    afterTask = SelectTab(shell, "*tab_fonts");
    maxShown = TextOf(Child(shell, "*numMaxChar1"));
    SelectTab(shell, "*tab_fonts");
    headline = ComboText(shell, "*cmbHeaderFontName");
    body = ComboText(shell, "*cmbTextFontName");
    Screenshot(shell, "print_options_fonts");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(2, CPrintingOptionsDialog::Display(AppShell(), pages));
  ASSERT_TRUE(shown);
  EXPECT_EQ((std::vector<std::string>{"tab_daily", "tab_weekly", "tab_monthly", "tab_multiWeek", "tab_dayList", "tab_task",
                                      "tab_fonts", "tab_margins"}),
            tabs);
  EXPECT_EQ("tab_daily", first);
  EXPECT_EQ("Portrait", title);
  EXPECT_EQ(1, weeks.answered);
  EXPECT_EQ("The maximum number of weeks per page is 5.", weeks.message);
  EXPECT_EQ("tab_multiWeek", afterWeeks);
  EXPECT_EQ("5", weeksShown);
  EXPECT_EQ(1, task.answered);
  EXPECT_EQ("The maximum comment size is 32768 characters.", task.message);
  EXPECT_EQ("tab_task", afterTask);
  EXPECT_EQ("32768", maxShown);
  EXPECT_EQ("Helvetica", headline);
  EXPECT_EQ("Helvetica", body);
  char section[16];
  VRX_PrintingOptions::GetSection(section, 21040);
  const std::string text = s.Text();
  EXPECT_NE(std::string::npos, text.find("PR_LAYOUT = 21040\n"));
  EXPECT_NE(std::string::npos, text.find("PR_MULTIWEEKOPTIONS = 1,0,1,1,5\n")) << text;
  EXPECT_NE(std::string::npos, text.find("PR_TASKOPTIONS = 1,32768,1,1,0\n")) << text;
  EXPECT_NE(std::string::npos, text.find("PR_HEADLINETYPEFACE = Helvetica\n")) << text;
}

TEST(PrintOptionsDialog, TheAddressBookVariantShowsOnlyFontsFirst)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  pages.mRangeKind = VRX_PagesToPrint::kRangeAddrBook;
  bool shown = false;
  std::vector<std::string> tabs;
  std::string first;
  WhenShown(AppShell(), "CPrintingOptionsDialog", [&](Widget shell) {
    tabs = ManagedTabs(shell);
    Widget now = XiTabStackGetSelectedTab(Child(shell, "*tabStack"));
    first = now ? XtName(now) : "";
    Screenshot(shell, "print_options_addressbook");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(3, CPrintingOptionsDialog::Display(AppShell(), pages));
  ASSERT_TRUE(shown);
  EXPECT_EQ((std::vector<std::string>{"tab_fonts", "tab_margins"}), tabs);
  EXPECT_EQ("tab_fonts", first);
  EXPECT_EQ(std::string::npos, s.Text().find("PR_LAYOUT"));
}

TEST(PrintOptionsDialog, NewRefusesPortraitAndAnEditedLayoutAsksBeforeAnotherIsShown)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  bool shown = false;
  PromptAnswer name, second;
  AlertAnswer taken, save;
  bool renameOff = false, renameOn = false, chose = false;
  std::string afterNew, afterCancel;
  WhenShown(AppShell(), "CPrintingOptionsDialog", [&](Widget shell) {
    renameOff = !Sensitive(Child(shell, "*btn_rename")) && !Sensitive(Child(shell, "*btn_delete"));
    AnswerNextPrompt(name, "Portrait");
    AnswerNextAlert(taken, "OK");
    Click(Child(shell, "*btn_new"));
    RunUntil([&] { return taken.answered > 0; });
    RunUntil([] { return CAlert::GetShownAlert() == nullptr; });
    AnswerNextPrompt(second, "Two weeks");
    Click(Child(shell, "*btn_new"));
    RunUntil([&] { return second.answered > 0 && CAskForText::GetShown() == nullptr; });
    afterNew = ComboText(shell, "*combo_LayoutName");
    renameOn = Sensitive(Child(shell, "*btn_rename")) && Sensitive(Child(shell, "*btn_delete"));
    SelectTab(shell, "*tab_multiWeek");
    TypeInto(Child(shell, "*edit_numWeeks"), "3");
    AnswerNextAlert(save, "Cancel");
    // The list shows the entries about the one chosen: the last built-in.
    chose = Choose(shell, "*combo_LayoutName", 24);
    RunUntil([&] { return save.answered > 0; });
    afterCancel = ComboText(shell, "*combo_LayoutName");
    Screenshot(shell, "print_options_new");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(2, CPrintingOptionsDialog::Display(AppShell(), pages));
  ASSERT_TRUE(shown);
  EXPECT_TRUE(renameOff);
  EXPECT_EQ("Untitled", name.offered);
  EXPECT_EQ(1, taken.answered);
  EXPECT_EQ("Cannot Create!\nThe layout \"Portrait\" already exists.", taken.message);
  EXPECT_EQ("Two weeks", afterNew);
  EXPECT_TRUE(renameOn);
  EXPECT_TRUE(chose);
  EXPECT_EQ(1, save.answered);
  EXPECT_EQ("Save the layout \"Two weeks\" ?", save.message);
  EXPECT_EQ("Two weeks", afterCancel);
  const std::string text = s.Text();
  EXPECT_NE(std::string::npos, text.find("PR_LAYOUT = 1\n")) << text;
  EXPECT_NE(std::string::npos, text.find("PR_LAYOUTNAME = Two weeks\n"));
  EXPECT_NE(std::string::npos, text.find("PR_MULTIWEEKOPTIONS = 1,0,1,1,3\n")) << text;
}

TEST(PrintOptionsDialog, TheMarginsTabConvertsOnAUnitChangeAndStoresATypedMargin)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  bool shown = false, chose = false;
  std::string unit, top, topInCm, left;
  WhenShown(AppShell(), "CPrintingOptionsDialog", [&](Widget shell) {
    SelectTab(shell, "*tab_margins");
    unit = ComboText(shell, "*cmbUnit");
    TypeInto(Child(shell, "*floatMTop"), "1.000");
    Screenshot(shell, "print_options_margins");
    chose = Choose(shell, "*cmbUnit", 1);
    topInCm = TextOf(Child(shell, "*floatMTop"));
    left = TextOf(Child(shell, "*floatMLeft"));
    Screenshot(shell, "print_options_margins_cm");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(2, CPrintingOptionsDialog::Display(AppShell(), pages));
  ASSERT_TRUE(shown);
  EXPECT_EQ("Inches", unit);
  EXPECT_TRUE(chose);
  EXPECT_EQ("2.540", topInCm);
  const std::string text = s.Text();
  // The unit first, the top margin seventh.
  const size_t at = text.find("PR_SHEETMETRIC = ");
  ASSERT_NE(std::string::npos, at) << text;
  std::stringstream line(text.substr(at + 17, text.find('\n', at) - at - 17));
  std::vector<std::string> values;
  for (std::string v; std::getline(line, v, ',');) values.push_back(v);
  ASSERT_EQ(14u, values.size());
  EXPECT_EQ("0", values[0]);
  EXPECT_EQ("100", values[6]);
}

TEST(PrintOptionsDialog, MarginsLeftAsShownInCentimetresKeepTheirValues)
{
  // a layout in centimetres whose top margin is 1/100 inch (shown 0.025)
  // and its left one 29/100 (shown 0.737)
  PrintSetup s("[PR2554]\nPR_SHEETMETRIC = 0,0,8500,11000,1,1,1,55,55,29,3,0,0,0\n");
  VRX_PagesToPrint pages;
  bool shown = false;
  std::string unit, top, left, inset;
  WhenShown(AppShell(), "CPrintingOptionsDialog", [&](Widget shell) {
    SelectTab(shell, "*tab_margins");
    unit = ComboText(shell, "*cmbUnit");
    top = TextOf(Child(shell, "*floatMTop"));
    left = TextOf(Child(shell, "*floatMLeft"));
    inset = TextOf(Child(shell, "*floatIMTop"));
    // away to another tab and back: the tab is read and shown again
    SelectTab(shell, "*tab_fonts");
    SelectTab(shell, "*tab_margins");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(2, CPrintingOptionsDialog::Display(AppShell(), pages));
  ASSERT_TRUE(shown);
  EXPECT_EQ("Centimeters", unit);
  EXPECT_EQ("0.025", top);
  EXPECT_EQ("0.737", left);
  EXPECT_EQ("0.076", inset);
  const std::string text = s.Text();
  EXPECT_NE(std::string::npos, text.find("PR_SHEETMETRIC = 0,0,8500,11000,1,1,1,55,55,29,3,0,0,0\n")) << text;
}

TEST(PrintOptionsDialog, TheDayListTabCorrectsItsMaximumsWithTheirAlerts)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  bool shown = false;
  std::string focused, afterEmpty, emptyShown, afterLarge, largeShown, afterAttendees, attendeesShown, left;
  AlertAnswer empty, large, attendees;
  WhenShown(AppShell(), "CPrintingOptionsDialog", [&](Widget shell) {
    SelectTab(shell, "*tab_dayList");
    // The built-in layout prints both: the description's maximum has the focus.
    Widget chars = Child(shell, "*numMaxChars");
    Widget people = Child(shell, "*numAttendees");
    RunUntil([&] { return XmGetFocusWidget(shell) == chars; });
    focused = XmGetFocusWidget(shell) ? XtName(XmGetFocusWidget(shell)) : "";
    Screenshot(shell, "print_options_daylist");
    XmTextSetString(chars, const_cast<char *>(""));
    AnswerNextAlert(empty, "OK");
    afterEmpty = SelectTab(shell, "*tab_task");
    RunUntil([&] { return empty.answered > 0 && CAlert::GetShownAlert() == nullptr; });
    emptyShown = TextOf(chars);
    TypeInto(chars, "40000");
    AnswerNextAlert(large, "OK");
    afterLarge = SelectTab(shell, "*tab_task");
    RunUntil([&] { return large.answered > 0 && CAlert::GetShownAlert() == nullptr; });
    largeShown = TextOf(chars);
    TypeInto(people, "0");
    ClickToggle(Child(shell, "*tab_dayList*togDescription"));
    AnswerNextAlert(attendees, "OK");
    afterAttendees = SelectTab(shell, "*tab_task");
    RunUntil([&] { return attendees.answered > 0 && CAlert::GetShownAlert() == nullptr; });
    attendeesShown = TextOf(people);
    ClickToggle(Child(shell, "*tab_dayList*togTasks"));
    left = SelectTab(shell, "*tab_task");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(2, CPrintingOptionsDialog::Display(AppShell(), pages));
  ASSERT_TRUE(shown);
  EXPECT_EQ("numMaxChars", focused);
  EXPECT_EQ(1, empty.answered);
  EXPECT_EQ("If you choose to print the descriptions or comments, you must set the maximum length to at least one (1).",
            empty.message);
  EXPECT_EQ("tab_dayList", afterEmpty);
  EXPECT_EQ("1", emptyShown);
  EXPECT_EQ(1, large.answered);
  EXPECT_EQ("The maximum comment size is 32768 characters.", large.message);
  EXPECT_EQ("tab_dayList", afterLarge);
  EXPECT_EQ("32768", largeShown);
  EXPECT_EQ(1, attendees.answered);
  EXPECT_EQ("If you choose to print the attendees, you must set the maximum number of attendees to at least one (1).",
            attendees.message);
  EXPECT_EQ("tab_dayList", afterAttendees);
  EXPECT_EQ("1", attendeesShown);
  EXPECT_EQ("tab_task", left);
  // Attendees at most 1, the description off with its 32768 kept, tasks off.
  EXPECT_NE(std::string::npos, s.Text().find("PR_DAYLISTOPTIONS = 1,1,0,32768,0,0,1,0,0,1,0,0,0\n")) << s.Text();
}

TEST(PrintOptionsDialog, MonthlyPagesOpenTheMonthlyTabWhichStoresItsBoxes)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  pages.mPageFlags[VRX_PagesToPrint::kFlagMonthly] = 1;
  bool shown = false, start = false, end = true, workDays = false, overflow = false;
  std::string first;
  WhenShown(AppShell(), "CPrintingOptionsDialog", [&](Widget shell) {
    Widget now = XiTabStackGetSelectedTab(Child(shell, "*tabStack"));
    first = now ? XtName(now) : "";
    start = IsOn(Child(shell, "*tab_monthly*togStartTime"));
    end = IsOn(Child(shell, "*tab_monthly*togEndTime"));
    workDays = IsOn(Child(shell, "*tab_monthly*togWorkDaysOnly"));
    overflow = IsOn(Child(shell, "*tab_monthly*togOverflowPages"));
    Screenshot(shell, "print_options_monthly");
    ClickToggle(Child(shell, "*tab_monthly*togEndTime"));
    ClickToggle(Child(shell, "*tab_monthly*togWorkDaysOnly"));
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(2, CPrintingOptionsDialog::Display(AppShell(), pages));
  ASSERT_TRUE(shown);
  EXPECT_EQ("tab_monthly", first);
  EXPECT_TRUE(start);
  EXPECT_FALSE(end);
  EXPECT_TRUE(workDays);
  EXPECT_TRUE(overflow);
  EXPECT_NE(std::string::npos, s.Text().find("PR_MONTHOPTIONS = 1,1,0,1\n")) << s.Text();
}
