/* The agenda print dialog under Xvfb, driven with XTest: the boxes and
** dates of the window's pages shown, the group boxes by range kind, the
** form's height, the checks before printing (a reversed range, no box
** ticked), printing the boxes ticked, and Options and Setup reaching their
** dialogs once the print hooks are installed. */
#include <gtest/gtest.h>

#include "options_gui.h"

#include "CAgendaPrint.h"
#include "CPrintHooks.h"

using namespace printgui;

namespace {

const char *const kBoxes[] = {"*tbDaily1", "*tbWeekly1", "*tbMonthly1", "*cAgendaPrint_btn_multiWeek",
                              "*tbDayList1", "*tbGroupDayList1", "*tbGroupDaily1", "*tbCalendar1"};

}  // namespace

TEST(AgendaPrintDialog, ShowsThePagesAndRefusesAReversedRangeOrNoPageKind)
{
  PrintSetup s;
  VRX_PagesToPrint pages;
  pages.InitializeForWeeklyView(MV_DATE{0, 0, {13, 2, 2023}, {}}, 1, 1);
  const U16 first = pages.mFirstDay, last = pages.mLastDay;
  bool shown = false;
  std::vector<bool> ticked, sensitive;
  Dimension height = 0;
  AlertAnswer noKind, reversed;
  WhenShown(AppShell(), "CAgendaPrint", [&](Widget shell) {
    for (const char *b : kBoxes) {
      ticked.push_back(IsOn(Child(shell, b)));
      sensitive.push_back(Sensitive(Child(shell, b)));
    }
    XtVaGetValues(Child(shell, "*CAgendaPrint"), XmNheight, &height, nullptr);
    if (!height) XtVaGetValues(XtNameToWidget(shell, "CAgendaPrint"), XmNheight, &height, nullptr);
    Screenshot(shell, "agenda_print_dialog");
    Click(Child(shell, "*tbWeekly1"));
    AnswerNextAlert(noKind, "OK");
    Click(Child(shell, "*btn_ok"));
    RunUntil([&] { return noKind.answered > 0 && CAlert::GetShownAlert() == nullptr; });
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CAgendaPrint::Display(AppShell(), &pages, VRX_String("Agenda Ann"));
  ASSERT_TRUE(shown);
  EXPECT_EQ((std::vector<bool>{false, true, false, false, false, false, false, false}), ticked);
  EXPECT_EQ((std::vector<bool>{true, true, true, true, true, false, false, true}), sensitive);
  EXPECT_EQ(437, height);
  EXPECT_EQ(1, noKind.answered);
  EXPECT_EQ("No Agenda page to print!", noKind.message);
  EXPECT_TRUE(s.engine.jobs.empty());
  // The window's pages are not the dialog's.
  EXPECT_EQ(first, pages.mFirstDay);
  EXPECT_EQ(last, pages.mLastDay);
  EXPECT_EQ(1u, pages.mPageFlags[VRX_PagesToPrint::kFlagWeekly]);

  VRX_PagesToPrint reversedPages;
  reversedPages.InitializeForDailyView(MV_DATE{0, 0, {14, 2, 2023}, {}});
  reversedPages.mLastDay = static_cast<U16>(reversedPages.mFirstDay - 1);
  shown = false;
  WhenShown(AppShell(), "CAgendaPrint", [&](Widget shell) {
    AnswerNextAlert(reversed, "OK");
    Click(Child(shell, "*btn_preview"));
    RunUntil([&] { return reversed.answered > 0 && CAlert::GetShownAlert() == nullptr; });
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CAgendaPrint::Display(AppShell(), &reversedPages);
  ASSERT_TRUE(shown);
  EXPECT_EQ(1, reversed.answered);
  EXPECT_EQ("Please enter a valid date interval.", reversed.message);
  EXPECT_TRUE(s.engine.previews.empty());
}

TEST(AgendaPrintDialog, PrintsTheTickedKindsAndTheGroupBoxesAreOpenForAGroup)
{
  PrintSetup s("[CONFIG]\nPR_CONFIG = 4172\n");
  CPrintHooks::Install();
  VRX_PagesToPrint pages;
  pages.InitializeForDailyView(MV_DATE{0, 0, {14, 2, 2023}, {}});
  pages.mRangeKind = VRX_PagesToPrint::kRangeGroupDays;
  const std::string out = s.dir.File("agenda.ps");
  bool shown = false, fileShown = false;
  bool groupOn = false, optionsOn = false, setupOn = false;
  WhenShown(AppShell(), "CAgendaPrint", [&](Widget shell) {
    groupOn = Sensitive(Child(shell, "*tbGroupDaily1")) && Sensitive(Child(shell, "*tbGroupDayList1"));
    optionsOn = Sensitive(Child(shell, "*btn_options"));
    setupOn = Sensitive(Child(shell, "*btn_setup"));
    Click(Child(shell, "*cAgendaPrint_btn_multiWeek"));
    WhenShown(shell, "CPrintToFile", [&](Widget file) {
      TypeInto(Child(file, "*fileNameSelect*text"), out.c_str());
      Click(Child(file, "*btn_ok"));
    }, &fileShown);
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CAgendaPrint::Display(AppShell(), &pages, VRX_String("Agenda"));
  ASSERT_TRUE(shown);
  EXPECT_TRUE(groupOn);
  EXPECT_TRUE(optionsOn);
  EXPECT_TRUE(setupOn);
  ASSERT_TRUE(fileShown);
  ASSERT_EQ(1u, s.engine.jobs.size());
  EXPECT_EQ(out, s.engine.jobs[0].path);
  EXPECT_EQ(1u, s.engine.jobs[0].flags[VRX_PagesToPrint::kFlagDaily]);
  EXPECT_EQ(1u, s.engine.jobs[0].flags[VRX_PagesToPrint::kFlagMultiWeek]);
  EXPECT_EQ(0u, s.engine.jobs[0].flags[VRX_PagesToPrint::kFlagWeekly]);
}

TEST(AgendaPrintDialog, TheNextDialogOpensWithTheKindsTickedInTheLastOne)
{
  PrintSetup s;
  VRX_PagesToPrint week;
  week.InitializeForWeeklyView(MV_DATE{0, 0, {13, 2, 2023}, {}}, 1, 1);
  bool shown = false;
  WhenShown(AppShell(), "CAgendaPrint", [&](Widget shell) {
    Click(Child(shell, "*tbMonthly1"));
    RunUntil([&] { return IsOn(Child(shell, "*tbMonthly1")); });
    Click(Child(shell, "*btn_preview"));
    RunUntil([&] { return !s.engine.previews.empty(); });
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CAgendaPrint::Display(AppShell(), &week, VRX_String("Agenda Ann"));
  ASSERT_TRUE(shown);
  ASSERT_EQ(1u, s.engine.previews.size());
  // the day view's Print next: the kinds of the last dialog, the day's own range
  VRX_PagesToPrint day;
  day.InitializeForDailyView(MV_DATE{0, 0, {20, 2, 2023}, {}});
  shown = false;
  std::vector<bool> ticked;
  std::string from;
  WhenShown(AppShell(), "CAgendaPrint", [&](Widget shell) {
    for (const char *b : kBoxes) ticked.push_back(IsOn(Child(shell, b)));
    Screenshot(shell, "agenda_print_dialog_reopened");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CAgendaPrint::Display(AppShell(), &day, VRX_String("Agenda Ann"));
  ASSERT_TRUE(shown);
  EXPECT_EQ((std::vector<bool>{false, true, true, false, false, false, false, false}), ticked);
  EXPECT_EQ(1u, day.mPageFlags[VRX_PagesToPrint::kFlagDaily]);   // the window's pages stay its own
}
