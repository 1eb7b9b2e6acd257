/* A new user's first hour: short dates day first, a new meeting's date
** typed whole into its day part as "02.01.2031" is that date on the
** server; "31.02.2031", no date, leaves the date as it was and the user is
** told why. With the short dates as they come, month first, a date typed
** whole into the day part, the second of the text, is that date too, and
** one of another order is refused with the form to type. A year of two
** digits is the year of the range it stands for, or the date stays. */
#include "e2e/tour/first_hour_fixture.h"

#include "e2e/alert_text.h"
#include "e2e/london_slot.h"

namespace {

using e2e::Geometry;
using e2e::Shot;

class WholeDate : public e2e::FirstHourFixture {
protected:
  /* The tool bar's New Meeting with short dates day first, the keys typed
  ** into the day part of its date; the event window, 0 when none. */
  Window TypedIntoTheDay(const char *keys, bool dayFirst = true)
  {
    SignIn();
    if (HasFatalFailure() || (dayFirst && !ShortDatesDayFirst())) return 0;
    const Window event = NewMeetingWindow();
    if (!event) return 0;
    const Geometry date = WaitMapped(event, "edit_date", "date");
    if (!date.mapped) return 0;
    // Day first it is the text's first part; month first, "12-30-2026", its
    // characters 3 and 4: the field is 11 characters wide within a border
    // of 9 pixels on each side (margin, shadow and highlight).
    const int character = (date.width - 18) / 11;
    ClickAt(date.x + (dayFirst ? 8 : 9 + character * 9 / 2), date.y + date.height / 2);
    hvtest::WaitUntilSettled(dpy, event);
    hvtest::TypeKeys(dpy, keys);
    hvtest::WaitUntilSettled(dpy, event);
    return event;
  }
  /* The London date of the meeting's start on the server, days from 1970. */
  long ServerDate(const char *title)
  {
    const U32 start = ServerStart(title);
    return start ? e2e::LondonDate(662688000 + static_cast<time_t>(start) * 60) : 0;
  }
  /* demo's titles on the server, for a failure's message. */
  std::string ServerTitles()
  {
    std::string out;
    for (const std::string &t : e2e::ReadAgenda(*server, 300, "demo").titles) out += "\"" + t + "\" ";
    return out;
  }
  static long Days(int year, int month, int day)
  {
    struct tm t = {};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
    return static_cast<long>(timegm(&t) / 86400);
  }
  /* What was typed taken: the meeting sent under the title is on that day
  ** (days from 1970) on the server. */
  void ExpectTaken(const char *keys, bool dayFirst, const char *shot, const char *title, long day)
  {
    const Window event = TypedIntoTheDay(keys, dayFirst);
    ASSERT_NE(event, 0u) << "no new meeting's date to type into";
    Shot(dpy, shot);
    ASSERT_TRUE(SendMeeting(event, title)) << "the meeting was not sent";
    EXPECT_EQ(ServerDate(title), day) << "another date than the one typed; on the server: " << ServerTitles();
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
  /* The refusal of what was typed: its alert told, read and closed, the
  ** meeting sent under the title still on the date it had before. */
  void ExpectRefused(Window event, long before, const char *shot, const std::string &told, const char *title)
  {
    ASSERT_TRUE(WaitMapped(event, "data_message", "CAlert").mapped) << "nothing told; windows "
                                                                      << hvtest::TopLevelTitles(dpy);
    hvtest::WaitUntilSettled(dpy, event);
    Shot(dpy, shot);
    const std::string read =
        e2e::AlertTextAt(dpy, [&] { return editres->GeometryOf(Find(event, "data_message", "CAlert")); });
    EXPECT_EQ(read.rfind(told, 0), 0u) << read;
    ASSERT_TRUE(ClickWidget(event, "btn1", "CAlert"));
    ASSERT_TRUE(Gone(event, "data_message", "CAlert")) << "the alert stayed";
    ASSERT_TRUE(SendMeeting(event, title)) << "the meeting was not sent";
    EXPECT_EQ(ServerDate(title), before) << "the date changed; on the server: " << ServerTitles();
    ASSERT_FALSE(child.Exited()) << "hvcal ended with status " << child.status;
  }
};

TEST_F(WholeDate, ADateTypedWholeIsThatDate)
{
  ExpectTaken("02.01.2031", true, "tour_whole_date_typed", "whole date typed", Days(2031, 1, 2));
}


TEST_F(WholeDate, NoSuchDateKeepsTheDateAndSaysWhy)
{
  const long before = e2e::LondonDate(time(nullptr));
  const Window event = TypedIntoTheDay("31.02.2031");
  ASSERT_NE(event, 0u) << "no new meeting's date to type into";
  ExpectRefused(event, before, "tour_whole_date_refused", "31.02.2031 is not a date", "no such date");
}

TEST_F(WholeDate, ADateTypedWholeIntoTheSecondPartIsThatDate)
{
  ExpectTaken("02.01.2031", false, "tour_whole_date_typed_into_day", "typed into the day", Days(2031, 2, 1));
}

/* A year of two digits typed whole into the day part of a month-first
** date is the one year of the field's range it can stand for; one that no
** year of the range ends in keeps the date and says why. */
TEST_F(WholeDate, ATwoDigitYearTypedWholeIsTheYearOfTheRange)
{
  ExpectTaken("1/2/31", false, "tour_whole_date_two_digit_year", "two digit year", Days(2031, 1, 2));
}

TEST_F(WholeDate, ATwoDigitYearWithDotsTypedWholeIsTheYearOfTheRange)
{
  ExpectTaken("02.01.31", false, "tour_whole_date_two_digit_year_dots", "two digit year dots", Days(2031, 2, 1));
}

TEST_F(WholeDate, ATwoDigitYearOutsideTheRangeKeepsTheDateAndSaysWhy)
{
  const long before = e2e::LondonDate(time(nullptr));
  const Window event = TypedIntoTheDay("1/2/50", false);
  ASSERT_NE(event, 0u) << "no new meeting's date to type into";
  ExpectRefused(event, before, "tour_whole_date_two_digit_year_refused",
                "1/2/50 is not a date between 02-01-1991 and 11-30-2037: the date stays", "year out of range");
}

TEST_F(WholeDate, ADateOfAnotherOrderIntoTheSecondPartKeepsTheDateAndSaysWhy)
{
  const long before = e2e::LondonDate(time(nullptr));
  const Window event = TypedIntoTheDay("2027-01-02", false);
  ASSERT_NE(event, 0u) << "no new meeting's date to type into";
  ExpectRefused(event, before, "tour_whole_date_order_refused",
                "\"2027-01-02\" is not a date: type the day, month and year as mm-dd-yyyy.", "another order");
}

}  // namespace
