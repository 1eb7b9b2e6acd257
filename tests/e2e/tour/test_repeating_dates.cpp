/* A new user's first hour: a new meeting on 29 February 2028 made yearly in
** its Repeating Event dialog until the end of November 2037 is on the
** server on 29 February of 2028, 2032 and 2036 only; one on 31 January 2028
** made monthly on the 31st, weekends and holidays included, until the end
** of 2028 is on the 31st of the seven months that have one. No date falls
** back to the 28th, the 30th or a first of the month. Going through the
** dialog's frequencies, opened from an event window at the screen's right
** edge, keeps it on the screen at the size it opened with, its number
** fields one line high. The count of "For" is typed as in any field, and
** the count shown is the count of months made. */
#include "e2e/tour/first_hour_fixture.h"

#include "e2e/london_slot.h"

#include <array>
#include <initializer_list>

namespace {

using e2e::Geometry;
using e2e::Shot;

class RepeatingDates : public e2e::FirstHourFixture {
protected:
  /* The day part of a date control clicked, the whole date typed. */
  bool TypeDate(Window shell, const char *control, const char *date)
  {
    const Geometry field = WaitMapped(shell, "edit_date", control);
    if (!field.mapped) return false;
    ClickAt(field.x + 8, field.y + field.height / 2);
    hvtest::WaitUntilSettled(dpy, shell);
    hvtest::TypeKeys(dpy, date);
    hvtest::WaitUntilSettled(dpy, shell);
    return true;
  }
  /* Short dates day first, a new meeting on the date, its Repeating...
  ** button: the Repeating Event dialog, 0 when it does not come. */
  Window RepeatingDialogOn(const char *date, Window &event, bool atRightEdge = false)
  {
    SignIn();
    if (HasFatalFailure() || !ShortDatesDayFirst()) return 0;
    event = NewMeetingWindow();
    if (!event || !TypeDate(event, "date", date)) return 0;
    if (atRightEdge) {
      // the event window against the screen's right edge
      XMoveWindow(dpy, event, DisplayWidth(dpy, DefaultScreen(dpy)) - WindowOf(event).width, 120);
      XSync(dpy, False);
      hvtest::WaitUntilSettled(dpy, event);
    }
    if (!ClickWidget(event, "btn_repeating", "CEventWindow")) return 0;
    Window dialog = 0;
    hvtest::WaitFor([&] { return (dialog = hvtest::FindTopLevel(dpy, "Repeating Event")) != 0; }, 30);
    if (dialog) hvtest::WaitUntilSettled(dpy, dialog);
    return dialog;
  }
  /* The Repeating Event dialog of a new meeting on the date, Monthly on
  ** date(s) chosen, Sundays, Saturdays and holidays included; 0 when a
  ** step fails (told). */
  Window MonthlyOnDateDialog(const char *date, Window &event)
  {
    const Window dialog = RepeatingDialogOn(date, event);
    if (!dialog) return ADD_FAILURE() << "no Repeating Event dialog: " << hvtest::TopLevelTitles(dpy), 0;
    if (!ChooseFrequency(dialog, 2, "cFreqMonthOnDate")) return ADD_FAILURE() << "Monthly on date(s) not chosen", 0;
    for (const char *include : {"btn_sunday", "btn_Saturday", "btn_holiday"})
      if (!ClickWidget(dialog, include, "CRepeatingDateDialog")) return ADD_FAILURE() << include, 0;
    return dialog;
  }
  /* The frequency's row (from 0) chosen from the list that the combo
  ** box's arrow opens, which shows four rows: for the fifth, the list is
  ** first scrolled by its scroll bar's lower arrow. True once the row's
  ** form is shown. */
  bool ChooseFrequency(Window dialog, int row, const char *form)
  {
    if (!ClickWidget(dialog, "arrow", "combo_frequency")) return false;
    Geometry list;
    if (!hvtest::WaitFor([&] { return (list = editres->GeometryOf(Find(dialog, "list", "combo_frequency"))).mapped; },
                         20))
      return false;
    hvtest::WaitUntilSettled(dpy, dialog);
    const int shown = 4, h = list.height / shown;
    if (row >= shown) {
      const Geometry bar = WaitMapped(dialog, "VertScrollBar", "combo_frequency");
      if (!bar.mapped) return false;
      for (int i = shown; i <= row; i++) ClickAt(bar.x + bar.width / 2, bar.y + bar.height - bar.width / 2);
      hvtest::WaitUntilSettled(dpy, dialog);
    }
    const int at = row < shown ? row : shown - 1;
    ClickAt(list.x + list.width / 2, list.y + at * h + h / 2);
    return WaitMapped(dialog, form, "CRepeatingDateDialog").mapped;
  }
  /* The until date typed, OK; true once the dialog is gone. */
  bool UntilAndOK(Window dialog, const char *until, const char *shot)
  {
    if (!TypeDate(dialog, "end_date", until)) return false;
    Shot(dpy, shot);
    if (!ClickWidget(dialog, "btn_ok", "CRepeatingDateDialog")) return false;
    return Gone(dialog, "btn_ok", "CRepeatingDateDialog");
  }
  /* The London dates (days from 1970) of demo's meeting of that title on
  ** the server, once it holds count of them. */
  std::vector<long> ServerDates(const char *title, size_t count)
  {
    std::vector<long> dates;
    hvtest::WaitFor([&] {
      dates.clear();
      for (U32 start : e2e::StartsOf(e2e::ReadAgenda(*server, 300, "demo"), title))
        dates.push_back(e2e::LondonDate(662688000 + static_cast<time_t>(start) * 60));
      std::sort(dates.begin(), dates.end());
      return dates.size() >= count;
    }, 30);
    return dates;
  }
  /* The dialog's window in root coordinates. */
  Geometry WindowOf(Window w)
  {
    XWindowAttributes at = {};
    XGetWindowAttributes(dpy, w, &at);
    Geometry g;
    Window under = 0;
    g.ok = g.mapped = at.map_state == IsViewable;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &g.x, &g.y, &under);
    g.width = at.width, g.height = at.height;
    return g;
  }
  static std::vector<long> Dates(std::initializer_list<std::array<int, 3>> days)
  {
    std::vector<long> out;
    for (const auto &d : days) out.push_back(e2e::DateNumber(d[0], d[1], d[2]));
    return out;
  }
};

TEST_F(RepeatingDates, AYearlyMeetingFrom29FebruaryIsOnlyInLeapYears)
{
  Window event = 0;
  const Window dialog = RepeatingDialogOn("29.02.2028", event);
  ASSERT_NE(dialog, 0u) << "no Repeating Event dialog: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(ChooseFrequency(dialog, 4, "cFreqYearly")) << "Yearly not chosen";
  ASSERT_TRUE(UntilAndOK(dialog, "30.11.2037", "tour_repeating_yearly_leap_day")) << "the dialog stayed";
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_repeating_yearly_leap_day_dates");
  ASSERT_TRUE(SendMeeting(event, "leap day yearly")) << "the meeting was not sent";
  EXPECT_EQ(ServerDates("leap day yearly", 3), Dates({{29, 2, 2028}, {29, 2, 2032}, {29, 2, 2036}}));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(RepeatingDates, AMonthlyMeetingOnThe31stIsOnlyInMonthsOf31Days)
{
  Window event = 0;
  const Window dialog = MonthlyOnDateDialog("31.01.2028", event);
  ASSERT_NE(dialog, 0u);
  ASSERT_TRUE(UntilAndOK(dialog, "31.12.2028", "tour_repeating_monthly_31st")) << "the dialog stayed";
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_repeating_monthly_31st_dates");
  ASSERT_TRUE(SendMeeting(event, "monthly on the 31st")) << "the meeting was not sent";
  EXPECT_EQ(ServerDates("monthly on the 31st", 7), Dates({{31, 1, 2028}, {31, 3, 2028}, {31, 5, 2028}, {31, 7, 2028},
                                                           {31, 8, 2028}, {31, 10, 2028}, {31, 12, 2028}}));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

// Monthly on date(s), For, month(s): the count's "1" taken away with
// BackSpace, a digit typed and taken away with Delete, then 12 typed,
// selected and typed over: the field shows what was typed at each step,
// and 12 months from 15 January 2028 are the 15th of every month of 2028.
TEST_F(RepeatingDates, ACountTypedOverItsOneIsTheCountShownAndUsed)
{
  Window event = 0;
  const Window dialog = MonthlyOnDateDialog("15.01.2028", event);
  ASSERT_NE(dialog, 0u);
  ASSERT_TRUE(ClickWidget(dialog, "btn_for", "CRepeatingDateDialog")) << "no For";
  hvtest::WaitUntilSettled(dpy, dialog);
  ASSERT_TRUE(ChooseRow(dialog, "combo_period", 2, 4)) << "month(s) not chosen";
  ASSERT_TRUE(ClickEnd(dialog, "edit_num", "for_dateperiod")) << "no count field";
  Key(XK_BackSpace);
  hvtest::TypeKeys(dpy, "7");
  EXPECT_EQ(FieldText(dialog, "edit_num", "for_dateperiod"), "7") << "BackSpace did not clear the 1";
  // Delete takes the character before the cursor, as in every field
  Key(XK_Delete);
  hvtest::TypeKeys(dpy, "12");
  EXPECT_EQ(FieldText(dialog, "edit_num", "for_dateperiod"), "12") << "Delete did not clear the 7";
  // FieldText leaves the whole text selected: typed over
  hvtest::TypeKeys(dpy, "12");
  EXPECT_EQ(FieldText(dialog, "edit_num", "for_dateperiod"), "12") << "typing did not replace the selection";
  Shot(dpy, "tour_repeating_count_typed");
  ASSERT_TRUE(ClickWidget(dialog, "btn_ok", "CRepeatingDateDialog"));
  ASSERT_TRUE(Gone(dialog, "btn_ok", "CRepeatingDateDialog")) << "the dialog stayed";
  hvtest::WaitUntilSettled(dpy, event);
  ASSERT_TRUE(SendMeeting(event, "count of twelve")) << "the meeting was not sent";
  std::vector<long> want;
  for (int month = 1; month <= 12; month++) want.push_back(e2e::DateNumber(15, month, 2028));
  EXPECT_EQ(ServerDates("count of twelve", 12), want);
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

TEST_F(RepeatingDates, EveryFrequencyKeepsTheDialogOnScreenItsFieldsOneLineHigh)
{
  Window event = 0;
  const Window dialog = RepeatingDialogOn("31.01.2028", event, true);
  ASSERT_NE(dialog, 0u) << "no Repeating Event dialog: " << hvtest::TopLevelTitles(dpy);
  Shot(dpy, "tour_repeating_pages_daily");
  const Geometry first = WindowOf(dialog);
  const int screenWidth = DisplayWidth(dpy, DefaultScreen(dpy)), screenHeight = DisplayHeight(dpy, DefaultScreen(dpy));
  // each page with one of its one-line number fields
  struct Page {
    int row;
    const char *form, *field, *shot;
  } pages[] = {{1, "cFreqWeekly", "weekly_value", "tour_repeating_pages_weekly"},
               {2, "cFreqMonthOnDate", "onDate_value", "tour_repeating_pages_month_on_dates"},
               {3, "cFreqMonthly", "num_monthDays", "tour_repeating_pages_month_on_days"},
               {4, "cFreqYearly", "num_years", "tour_repeating_pages_yearly"}};
  for (const Page &p : pages) {
    ASSERT_TRUE(ChooseFrequency(dialog, p.row, p.form)) << p.form << " not shown";
    hvtest::WaitUntilSettled(dpy, dialog);
    Shot(dpy, p.shot);
    const Geometry at = WindowOf(dialog), form = WaitMapped(dialog, p.form, "CRepeatingDateDialog");
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + at.width <= screenWidth && at.y + at.height <= screenHeight)
        << p.form << ": the dialog at " << at.x << "," << at.y << " " << at.width << "x" << at.height
        << " on a screen of " << screenWidth << "x" << screenHeight;
    EXPECT_EQ(at.width, first.width) << p.form << ": the dialog is " << at.width << " wide, " << first.width
                                     << " on the daily page";
    EXPECT_EQ(at.height, first.height) << p.form << ": the dialog is " << at.height << " high, " << first.height
                                       << " on the daily page";
    const Geometry field = WaitMapped(dialog, p.field, p.form);
    EXPECT_TRUE(form.mapped && field.mapped) << p.form;
    if (p.row == 2) {
      // "of every M months" beside the list of days
      const Geometry months = WaitMapped(dialog, "num_months", p.form);
      ASSERT_TRUE(months.mapped) << "no months field";
      EXPECT_EQ(months.height, field.height)
          << "the months field is " << months.height << " high, the day's field " << field.height;
      EXPECT_LE(months.x + months.width, form.x + form.width) << "the months field is cut";
    }
  }
  ASSERT_TRUE(ClickWidget(dialog, "btn_cancel", "CRepeatingDateDialog"));
  ASSERT_TRUE(Gone(dialog, "btn_cancel", "CRepeatingDateDialog")) << "the dialog stayed";
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
