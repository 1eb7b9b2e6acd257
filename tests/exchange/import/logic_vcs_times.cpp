/* Times and dates as other programs write them in vCalendar 1.0 files
** (CR LF): weekly series without an end, each cut to the dates the import
** makes, told with how many more the list leaves out; a zone name on a
** time (TZID, as calendars write iCalendar's parameter into 1.0 files);
** EXDATE in its date, local and UTC forms; RDATE periods and dates. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import/files_fixture.h"

namespace logic_vcs_times_tests {

using namespace importtest;

/* Lines joined with CR LF, the last one ended too. */
std::string Crlf(const std::vector<std::string> &lines)
{
  std::string out;
  for (const std::string &l : lines) out += l + "\r\n";
  return out;
}

struct TimesTest : FilesTest {
  std::vector<U32> Starts(const std::string &title, U32 *duration = nullptr)
  {
    std::vector<U32> out;
    for (const Occurrence &o : Seen(node, exporttest::kDemo, title)) {
      if (o.title != title) continue;
      out.push_back(o.start);
      if (duration) *duration = o.duration;
    }
    return out;
  }
  /* What the import of the file told: its one warning, after no error. */
  std::string Told(const std::string &name, const std::string &text)
  {
    EXPECT_EQ(ImportFile(Write(name.c_str(), text), exporttest::kDemo), 1);
    EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
    EXPECT_EQ(prompts.warnings.size(), 1u);
    return prompts.warnings.empty() ? std::string() : prompts.warnings[0];
  }
};

/* Thirteen weekly series without an end, as a phone writes them: each comes
** in on the 52 dates the import makes of a series; the list names ten and
** says how many more it leaves out and why. */
TEST_F(TimesTest, ACutListSaysHowManyMoreItLeavesOut)
{
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN"};
  for (int n = 1; n <= 13; n++) {
    const std::string day = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    for (const std::string &l : {std::string("BEGIN:VEVENT"), "SUMMARY:Weekly " + std::to_string(n),
                                 "DTSTART:203003" + day + "T080000Z", "DTEND:203003" + day + "T083000Z",
                                 std::string("RRULE:W1 #0"), std::string("END:VEVENT")})
      lines.push_back(l);
  }
  lines.push_back("END:VCALENDAR");
  std::string want = "These entries were imported with less than the file holds:\n";
  for (int n = 1; n <= 10; n++)
    want += "\"Weekly " + std::to_string(n) + "\": its series goes on past what the import makes of a series: 52 of "
            "its dates came in\n";
  want += "... and 3 more entries: 3 for \"its series was cut to the dates the import makes\"\n";
  EXPECT_EQ(Told("weekly.vcs", Crlf(lines)), want);
  for (int n = 1; n <= 13; n++) {
    const std::vector<U32> starts = Starts("Weekly " + std::to_string(n));
    ASSERT_EQ(starts.size(), 52u) << n;
    for (size_t i = 0; i < starts.size(); i++)
      EXPECT_EQ(starts[i], Minutes(2030, 3, n, 8) + static_cast<U32>(i) * 7 * 1440) << n;
  }
}

/* A zone name on a time, as a desktop calendar writes iCalendar's TZID (and
** its VTIMEZONE block) into a 1.0 file whose own zone is TZ:+01:00: a name
** the zone database knows is honoured with its summer time, quoted or not,
** on every date of a series; a UTC time keeps its Z; one the database does
** not know leaves the entry at the file's zone and is named in the message. */
TEST_F(TimesTest, AZoneNameOnATimeIsHonouredWithItsSummerTime)
{
  const std::string text = Crlf({"BEGIN:VCALENDAR", "PRODID:-//Desktop Organizer//Calendar 6.0//EN", "VERSION:1.0",
                                 "TZ:+01:00", "BEGIN:VTIMEZONE", "TZID:America/New_York", "BEGIN:DAYLIGHT",
                                 "TZOFFSETFROM:-0500", "TZOFFSETTO:-0400", "DTSTART:19700308T020000",
                                 "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU", "END:DAYLIGHT", "END:VTIMEZONE",
                                 "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20270615T090000",
                                 "DTEND;TZID=America/New_York:20270615T103000", "SUMMARY:Zone summer", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20271215T090000",
                                 "DTEND;TZID=America/New_York:20271215T100000", "SUMMARY:Zone winter", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=\"Europe/Berlin\";VALUE=DATE-TIME:20270701T090000",
                                 "DTEND;TZID=\"Europe/Berlin\";VALUE=DATE-TIME:20270701T093000",
                                 "SUMMARY:Zone quoted", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20270616T180000Z",
                                 "DTEND;TZID=America/New_York:20270616T190000Z", "SUMMARY:Zone utc", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20270301T090000",
                                 "DTEND;TZID=America/New_York:20270301T100000", "RRULE:W1 #5",
                                 "EXDATE;TZID=America/New_York:20270322T090000", "SUMMARY:Zone weekly", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=Eastern Standard Time:20270617T090000",
                                 "DTEND;TZID=Eastern Standard Time:20270617T100000", "SUMMARY:Zone unknown",
                                 "END:VEVENT", "END:VCALENDAR"});
  EXPECT_EQ(Told("zones.vcs", text),
            "The time zone \"Eastern Standard Time\" that 2 times in 1 entry name is not in the system's zone "
            "database; read at the file's own offset from UTC\n");
  const struct {
    const char *title;
    U32 start, minutes;
  } kWant[] = {
      {"Zone summer", Minutes(2027, 6, 15, 13), 90},    // New York's summer time: UTC-4
      {"Zone winter", Minutes(2027, 12, 15, 14), 60},   // and its standard time: UTC-5
      {"Zone quoted", Minutes(2027, 7, 1, 7), 30},      // Berlin's summer time: UTC+2
      {"Zone utc", Minutes(2027, 6, 16, 18), 60},
      {"Zone unknown", Minutes(2027, 6, 17, 8), 60},    // the file's TZ:+01:00
  };
  for (const auto &w : kWant) {
    U32 minutes = 0;
    EXPECT_EQ(Starts(w.title, &minutes), std::vector<U32>{w.start}) << w.title;
    EXPECT_EQ(minutes, w.minutes) << w.title;
  }
  // a weekly series keeps 09:00 New York time across the change of 14 March
  U32 minutes = 0;
  EXPECT_EQ(Starts("Zone weekly", &minutes),
            (std::vector<U32>{Minutes(2027, 3, 1, 14), Minutes(2027, 3, 8, 14), Minutes(2027, 3, 15, 13),
                              Minutes(2027, 3, 29, 13)}));
  EXPECT_EQ(minutes, 60u);
}

/* Starts in the hour a change of the clock skips, as a desktop calendar
** writes them with their zone's name: each starts at the offset before the
** change (02:30 in New York that day is 07:30 UTC, 03:30 on its clock); an
** end after that hour keeps the instant the file gives (05:00 is 09:00 UTC:
** 90 minutes), and only an end that would not be after the start keeps the
** length written, moved; each is told. */
TEST_F(TimesTest, AStartInTheHourTheClockSkipsKeepsItsLength)
{
  const std::string text = Crlf({"BEGIN:VCALENDAR", "PRODID:-//Desktop Organizer//Calendar 6.0//EN", "VERSION:1.0",
                                 "TZ:+01:00", "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20270314T023000",
                                 "DTEND;TZID=America/New_York:20270314T033000", "SUMMARY:Skip spring", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20270314T021000",
                                 "DTEND;TZID=America/New_York:20270314T025000", "SUMMARY:Skip within", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=Australia/Sydney:20271003T023000",
                                 "DTEND;TZID=Australia/Sydney:20271003T040000", "SUMMARY:Skip south", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20270314T023000",
                                 "DTEND;TZID=America/New_York:20270314T050000", "SUMMARY:Skip after", "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20270314T020000",
                                 "DTEND;TZID=America/New_York:20270314T040000", "SUMMARY:Skip on the hour",
                                 "END:VEVENT", "END:VCALENDAR"});
  EXPECT_EQ(Told("skipped.vcs", text),
            "These entries start in an hour that a change of their zone's clock skips: each starts at the zone's "
            "offset before the change, and keeps the length the file gives it where its end would not be after its "
            "start:\n"
            "\"Skip spring\": it starts at 02:30 on 14 March 2027 in America/New_York, 03:30 after the change; its "
            "end was moved from 03:30 to 04:30: 60 minutes\n"
            "\"Skip within\": it starts at 02:10 on 14 March 2027 in America/New_York, 03:10 after the change; it "
            "keeps the end the file gives it: 40 minutes\n"
            "\"Skip south\": it starts at 02:30 on 3 October 2027 in Australia/Sydney, 03:30 after the change; it "
            "keeps the end the file gives it: 30 minutes\n"
            "\"Skip after\": it starts at 02:30 on 14 March 2027 in America/New_York, 03:30 after the change; it "
            "keeps the end the file gives it: 90 minutes\n"
            "\"Skip on the hour\": it starts at 02:00 on 14 March 2027 in America/New_York, 03:00 after the change; "
            "it keeps the end the file gives it: 60 minutes\n");
  const struct {
    const char *title;
    U32 start, minutes;
  } kWant[] = {
      {"Skip spring", Minutes(2027, 3, 14, 7, 30), 60},   // 02:30 at UTC-5; 03:30 at UTC-4 is no later
      {"Skip within", Minutes(2027, 3, 14, 7, 10), 40},   // 02:50 at UTC-5 too
      {"Skip south", Minutes(2027, 10, 2, 16, 30), 30},   // 02:30 at UTC+10, 04:00 at UTC+11
      {"Skip after", Minutes(2027, 3, 14, 7, 30), 90},    // 05:00 at UTC-4 is 09:00 UTC
      {"Skip on the hour", Minutes(2027, 3, 14, 7), 60},  // 04:00 at UTC-4 is 08:00 UTC
  };
  for (const auto &w : kWant) {
    U32 minutes = 0;
    EXPECT_EQ(Starts(w.title, &minutes), std::vector<U32>{w.start}) << w.title;
    EXPECT_EQ(minutes, w.minutes) << w.title;
  }
}

/* A daily series of a phone whose zone is TZ:-08:00, at 20:00 its time
** (04:00 UTC the next day), with EXDATE in its three forms: a date excludes
** the instance of that date in the file's zone (not the one that falls on
** that UTC date), a floating local time and a UTC time their instance. */
TEST_F(TimesTest, EveryFormOfExdateExcludesItsInstance)
{
  const struct {
    const char *title, *exdate;
    std::vector<int> days;   // the dates of March that stay, in the file's zone
  } kCases[] = {
      {"Ex date", "EXDATE:20270303", {1, 2, 4, 5, 6, 7, 8}},
      {"Ex local", "EXDATE:20270304T200000", {1, 2, 3, 5, 6, 7, 8}},
      {"Ex utc", "EXDATE:20270306T040000Z", {1, 2, 3, 4, 6, 7, 8}},
      {"Ex all three", "EXDATE:20270303;20270304T200000;20270306T040000Z", {1, 2, 6, 7, 8}},
      {"Ex two lines", "EXDATE:20270301", {2, 3, 4, 5, 7, 8}},
  };
  std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:-08:00"};
  for (const auto &c : kCases) {
    for (const std::string &l : {std::string("BEGIN:VEVENT"), "SUMMARY:" + std::string(c.title),
                                 std::string("DTSTART:20270301T200000"), std::string("DTEND:20270301T210000"),
                                 std::string("RRULE:D1 #8"), std::string(c.exdate)})
      lines.push_back(l);
    if (std::string(c.title) == "Ex two lines") lines.push_back("EXDATE:20270306");
    lines.push_back("END:VEVENT");
  }
  lines.push_back("END:VCALENDAR");
  ASSERT_EQ(ImportFile(Write("exdate.vcs", Crlf(lines)), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  for (const auto &c : kCases) {
    std::vector<U32> want;
    for (int d : c.days) want.push_back(Minutes(2027, 3, d + 1, 4));   // 20:00 at UTC-8 is 04:00 UTC the next day
    U32 minutes = 0;
    EXPECT_EQ(Starts(c.title, &minutes), want) << c.title;
    EXPECT_EQ(minutes, 60u) << c.title;
  }
}

/* RDATE periods (start/end and start/duration) of a desktop calendar: each
** period's start is a date of the entry, beside its DTSTART; where its length
** differs from the entry's, the message says so. */
TEST_F(TimesTest, RdatePeriodsAreDatesOfTheEntry)
{
  const std::string text = Crlf({"BEGIN:VCALENDAR", "PRODID:-//Desktop Organizer//Calendar 6.0//EN", "VERSION:1.0",
                                 "BEGIN:VEVENT", "DTSTART:20270301T130000Z", "DTEND:20270301T150000Z",
                                 "SUMMARY:Period same",
                                 "RDATE;VALUE=PERIOD:20270308T130000Z/20270308T150000Z,20270315T130000Z/PT2H",
                                 "END:VEVENT",
                                 "BEGIN:VEVENT", "DTSTART:20270302T090000Z", "DTEND:20270302T100000Z",
                                 "SUMMARY:Period other",
                                 "RDATE;VALUE=PERIOD:20270309T090000Z/20270309T103000Z;20270316T090000Z/PT1H",
                                 "RDATE;VALUE=PERIOD:20270323T090000Z/PT45M", "END:VEVENT", "END:VCALENDAR"});
  EXPECT_EQ(Told("periods.vcs", text),
            "These entries were imported with less than the file holds:\n"
            "\"Period other\": its 2 RDATE periods of 90, 45 minutes come in at the times they start, as long as the "
            "entry: 60 minutes\n");
  U32 minutes = 0;
  EXPECT_EQ(Starts("Period same", &minutes),
            (std::vector<U32>{Minutes(2027, 3, 1, 13), Minutes(2027, 3, 8, 13), Minutes(2027, 3, 15, 13)}));
  EXPECT_EQ(minutes, 120u);
  EXPECT_EQ(Starts("Period other", &minutes),
            (std::vector<U32>{Minutes(2027, 3, 2, 9), Minutes(2027, 3, 9, 9), Minutes(2027, 3, 16, 9),
                              Minutes(2027, 3, 23, 9)}));
  EXPECT_EQ(minutes, 60u);
}

/* RDATE dates without a time, as a phone (TZ:-08:00) writes the extra days
** of a timed entry: each date's instance starts at the entry's time of day on
** the clock its start is written in (UTC for a Z start, the file's for a
** floating one, the zone's with its summer time for a TZID); a date that is
** the start's own is not doubled, and an EXDATE date still takes its day. */
TEST_F(TimesTest, RdateDatesStartAtTheTimeOfTheEntry)
{
  const std::string text = Crlf({"BEGIN:VCALENDAR", "VERSION:1.0", "PRODID:-//Phone//Calendar 3//EN", "TZ:-08:00",
                                 "BEGIN:VEVENT", "SUMMARY:Rdate utc", "DTSTART:20270303T090000Z",
                                 "DTEND:20270303T100000Z", "RDATE:20270310;20270317", "END:VEVENT",
                                 "BEGIN:VEVENT", "SUMMARY:Rdate floating", "DTSTART:20270301T200000",
                                 "DTEND:20270301T210000", "RDATE:20270305", "END:VEVENT",
                                 "BEGIN:VEVENT", "SUMMARY:Rdate zone", "DTSTART;TZID=America/New_York:20270308T090000",
                                 "DTEND;TZID=America/New_York:20270308T100000", "RDATE:20270315;20270322",
                                 "END:VEVENT",
                                 "BEGIN:VEVENT", "SUMMARY:Rdate own and excluded", "DTSTART:20270304T090000Z",
                                 "DTEND:20270304T093000Z", "RDATE:20270304;20270311;20270318", "EXDATE:20270311",
                                 "END:VEVENT", "END:VCALENDAR"});
  ASSERT_EQ(ImportFile(Write("rdate.vcs", text), exporttest::kDemo), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_TRUE(prompts.warnings.empty()) << prompts.warnings[0];
  const struct {
    const char *title;
    std::vector<U32> starts;
    U32 minutes;
  } kWant[] = {
      {"Rdate utc", {Minutes(2027, 3, 3, 9), Minutes(2027, 3, 10, 9), Minutes(2027, 3, 17, 9)}, 60},
      // 20:00 at UTC-8 is 04:00 UTC the next day
      {"Rdate floating", {Minutes(2027, 3, 2, 4), Minutes(2027, 3, 6, 4)}, 60},
      // 09:00 New York time, its summer time from 14 March
      {"Rdate zone", {Minutes(2027, 3, 8, 14), Minutes(2027, 3, 15, 13), Minutes(2027, 3, 22, 13)}, 60},
      {"Rdate own and excluded", {Minutes(2027, 3, 4, 9), Minutes(2027, 3, 18, 9)}, 30},
  };
  for (const auto &w : kWant) {
    U32 minutes = 0;
    EXPECT_EQ(Starts(w.title, &minutes), w.starts) << w.title;
    EXPECT_EQ(minutes, w.minutes) << w.title;
  }
}

}  // namespace logic_vcs_times_tests
