/* The repeating-dates dialog run modally under Xvfb: what it shows for a
** Saturday start, the refusal of a rule without dates, the until and for
** choices, a step field emptied, Saturdays taken in, OK and Cancel, the
** size kept when another frequency is chosen. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"

#include "CRepeatingDateDialog.h"
#include "VRX_GenPrefs.h"

#include <Xm/List.h>
#include "entry_dialog_env.h"

namespace repeating_date_dialog_tests {

using namespace entrygui;

using namespace entrytest;
using entrygui::TextOf;   // entrytest declares one too

namespace {

bool Managed(Widget shell, const char *path)
{
  Widget w = Child(shell, path);
  return w && XtIsManaged(w);
}

}  // namespace

TEST(RepeatingDateDialog, SaturdayStartRefusedUntilSaturdaysAreIncluded)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  const U32 saturday = Day(4, 3, 2023);
  HLIST dates = nullptr;
  bool shown = false;
  struct Seen {
    bool daily, weekly, until, forOn, includes, endSensitive, periodSensitive;
    std::string start, end, refusal;
    bool forAfter, untilAfter, endAfter, periodAfter, untilBack, endBack;
    std::string emptied, left;
  } seen{};
  AlertAnswer alert;
  WhenShown(AppShell(), "CRepeatingDateDialog", [&](Widget shell) {
    seen.daily = Managed(shell, "*cFreqDaily");
    seen.weekly = Managed(shell, "*cFreqWeekly") || Managed(shell, "*cFreqMonthly") ||
                  Managed(shell, "*cFreqMonthOnDate") || Managed(shell, "*cFreqYearly");
    seen.until = IsOn(Child(shell, "*btn_until"));
    seen.forOn = IsOn(Child(shell, "*btn_for"));
    seen.includes = IsOn(Child(shell, "*btn_holiday")) || IsOn(Child(shell, "*btn_sunday")) ||
                    IsOn(Child(shell, "*btn_Saturday"));
    seen.start = TextOf(Child(shell, "*start_date*edit_date"));
    seen.end = TextOf(Child(shell, "*end_date*edit_date"));
    seen.endSensitive = Sensitive(Child(shell, "*end_date*edit_date"));
    seen.periodSensitive = Sensitive(Child(shell, "*for_dateperiod*edit_num"));
    Screenshot(shell, "dialogs_repeating_dates");

    // The default rule on a Saturday gives no date: refused, still open.
    AnswerNextAlert(alert, "OK");
    Click(Child(shell, "*btn_ok"));
    seen.refusal = alert.message;

    // For and Until are a pair.
    Click(Child(shell, "*btn_for"));
    seen.forAfter = IsOn(Child(shell, "*btn_for"));
    seen.untilAfter = IsOn(Child(shell, "*btn_until"));
    seen.endAfter = Sensitive(Child(shell, "*end_date*edit_date"));
    seen.periodAfter = Sensitive(Child(shell, "*for_dateperiod*edit_num"));
    Click(Child(shell, "*btn_until"));
    seen.untilBack = IsOn(Child(shell, "*btn_until")) && !IsOn(Child(shell, "*btn_for"));
    seen.endBack = Sensitive(Child(shell, "*end_date*edit_date"));

    // An emptied step field stays empty while the user is in it and
    // turns into 1 once left.
    Click(Child(shell, "*btn_dailyEveryValue"));
    Widget field = Child(shell, "*daily_value*text");
    if (!field) field = Child(shell, "*daily_value");
    Click(field);
    PressKey(XK_End);
    PressKey(XK_BackSpace);
    PressKey(XK_BackSpace);
    seen.emptied = TextOf(field);
    Click(Child(shell, "*btn_dailyEvery"));
    seen.left = TextOf(field);

    Click(Child(shell, "*btn_Saturday"));
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(CRepeatingDateDialog::Display(AppShell(), saturday, &dates, 1), 1);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(seen.daily);
  EXPECT_FALSE(seen.weekly);
  EXPECT_TRUE(seen.until);
  EXPECT_FALSE(seen.forOn);
  EXPECT_FALSE(seen.includes);
  EXPECT_EQ(seen.start, seen.end);
  EXPECT_NE(seen.start.find("2023"), std::string::npos);
  EXPECT_TRUE(seen.endSensitive);
  EXPECT_FALSE(seen.periodSensitive);
  EXPECT_EQ(alert.answered, 1);
  EXPECT_EQ(seen.refusal, "Your settings don't generate any dates.  Please revise your settings.");
  EXPECT_TRUE(seen.forAfter);
  EXPECT_FALSE(seen.untilAfter);
  EXPECT_FALSE(seen.endAfter);
  EXPECT_TRUE(seen.periodAfter);
  EXPECT_TRUE(seen.untilBack);
  EXPECT_TRUE(seen.endBack);
  EXPECT_EQ(seen.emptied, "");
  EXPECT_EQ(seen.left, "1");

  ASSERT_NE(dates, nullptr);
  U32 count = 0;
  MV_ListGetElemNum(dates, &count);
  EXPECT_EQ(count, 1u);
  U16 seq = 0;
  MV_DATE d;
  ASSERT_EQ(MV_ListGetFirst(dates, &seq, &d), MV_OK);
  EXPECT_EQ(d.dmy.Day, 4);
  EXPECT_EQ(d.dmy.Month, 2);
  MV_ListDestroy(&dates);
}

TEST(RepeatingDateDialog, WeeklyTogglesShowTheStartsWeekdayCancelGivesNothing)
{
  EntryServer s;
  NEED_SERVER(s);
  HLIST dates = nullptr;
  bool shown = false, saturdayOn = false, otherOn = false;
  WhenShown(AppShell(), "CRepeatingDateDialog", [&](Widget shell) {
    // The buttons from the first day of the week (Sunday): Saturday last.
    for (int i = 1; i <= 7; i++) {
      Widget b = Child(shell, ("*cFreqWeekly*week*btn_weekDay" + std::to_string(i)).c_str());
      Boolean on = False;
      if (b) XtVaGetValues(b, XmNset, &on, nullptr);
      if (i == 7) saturdayOn = on;
      else if (on) otherOn = true;
    }
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(CRepeatingDateDialog::Display(AppShell(), Day(4, 3, 2023), &dates, 0), 0);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(saturdayOn);
  EXPECT_FALSE(otherOn);
  EXPECT_EQ(dates, nullptr);
}

TEST(RepeatingDateDialog, ChoosingWeeklyShowsTheWeeklyFormAtOnce)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  HLIST dates = nullptr;
  bool shown = false, weekly = false, daily = true;
  Dimension width = 0, height = 0, widthAfter = 0, heightAfter = 0;
  WhenShown(AppShell(), "CRepeatingDateDialog", [&](Widget shell) {
    XtSetMultiClickTime(Dpy(), 100);
    XtVaGetValues(shell, XmNwidth, &width, XmNheight, &height, nullptr);
    Widget combo = Child(shell, "*combo_frequency");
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
    if (XmListPosToBounds(list, 2, &x, &y, &iw, &ih)) ClickAt(list, x + 5, y + ih / 2, 300);
    RunUntil([shell] { return Managed(shell, "*cFreqWeekly"); });
    Flush();
    weekly = Managed(shell, "*cFreqWeekly");
    daily = Managed(shell, "*cFreqDaily");
    XtVaGetValues(shell, XmNwidth, &widthAfter, XmNheight, &heightAfter, nullptr);
    Screenshot(shell, "dialogs_repeating_weekly");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  EXPECT_EQ(CRepeatingDateDialog::Display(AppShell(), Day(8, 3, 2023), &dates, 0), 0);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(weekly);
  EXPECT_FALSE(daily);
  // the dialog keeps the size it opened with
  EXPECT_GT(width, 0);
  EXPECT_EQ(widthAfter, width);
  EXPECT_EQ(heightAfter, height);
}

/* A dialog made and never shown goes again without harm. */
TEST(RepeatingDateDialog, NeverShownIsDestroyedCleanly)
{
  EntryServer s;
  NEED_SERVER(s);
  CRepeatingDateDialog *dialog = new CRepeatingDateDialog("CRepeatingDateDialog", AppShell());
  delete dialog;
  Flush();
}

}  // namespace repeating_date_dialog_tests
