/* A new user's first hour: a new meeting on 29 February 2028 made yearly in
** its Repeating Event dialog until the end of November 2037 is on the
** server on 29 February of 2028, 2032 and 2036 only; one on 31 January 2028
** made monthly on the 31st, weekends and holidays included, until the end
** of 2028 is on the 31st of the seven months that have one. No date falls
** back to the 28th, the 30th or a first of the month. */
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
  Window RepeatingDialogOn(const char *date, Window &event)
  {
    SignIn();
    if (HasFatalFailure() || !ShortDatesDayFirst()) return 0;
    event = NewMeetingWindow();
    if (!event || !TypeDate(event, "date", date)) return 0;
    if (!ClickWidget(event, "btn_repeating", "CEventWindow")) return 0;
    Window dialog = 0;
    hvtest::WaitFor([&] { return (dialog = hvtest::FindTopLevel(dpy, "Repeating Event")) != 0; }, 30);
    if (dialog) hvtest::WaitUntilSettled(dpy, dialog);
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
  const Window dialog = RepeatingDialogOn("31.01.2028", event);
  ASSERT_NE(dialog, 0u) << "no Repeating Event dialog: " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(ChooseFrequency(dialog, 2, "cFreqMonthOnDate")) << "Monthly on date(s) not chosen";
  for (const char *include : {"btn_sunday", "btn_Saturday", "btn_holiday"})
    ASSERT_TRUE(ClickWidget(dialog, include, "CRepeatingDateDialog")) << include;
  ASSERT_TRUE(UntilAndOK(dialog, "31.12.2028", "tour_repeating_monthly_31st")) << "the dialog stayed";
  hvtest::WaitUntilSettled(dpy, event);
  Shot(dpy, "tour_repeating_monthly_31st_dates");
  ASSERT_TRUE(SendMeeting(event, "monthly on the 31st")) << "the meeting was not sent";
  EXPECT_EQ(ServerDates("monthly on the 31st", 7), Dates({{31, 1, 2028}, {31, 3, 2028}, {31, 5, 2028}, {31, 7, 2028},
                                                           {31, 8, 2028}, {31, 10, 2028}, {31, 12, 2028}}));
  ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
}

}  // namespace
