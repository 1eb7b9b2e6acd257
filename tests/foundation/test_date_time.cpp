// The time base: clock, conversions through the session zone, dates, the
// supported range, steps and week numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "VRX_CDate.h"
#include "VRX_DateAndTime.h"
#include "VRX_OviapiDate.h"
#include "datetime_test_support.h"

namespace {

// ---- The time base ----

TEST(DateTimeBase, MinutesDaysAndCalendarTime) {
  EXPECT_EQ(LocalDayIdToLocalTime(1), 1440u);
  U32 out = 99;
  EXPECT_EQ(DateToLocalTime(Date(1, 1, 1991), out), MV_OK);
  EXPECT_EQ(out, 0u);
  EXPECT_EQ(DateToLocalTime(Date(2, 1, 1991), out), MV_OK);
  EXPECT_EQ(out, 1440u);
  EXPECT_EQ(DateToLocalTime(Date(1, 1, 1992), out), MV_OK);
  EXPECT_EQ(out, 365u * 1440u);
  EXPECT_EQ(LocalTimeToANSICalendarTime(0), static_cast<time_t>(662688000));
  EXPECT_EQ(LocalTimeToANSICalendarTime(1), static_cast<time_t>(662688060));
  // The last minute that the unsigned count holds still gets its seconds.
  EXPECT_EQ(LocalTimeToANSICalendarTime(0xFFFFFFFFu),
            static_cast<time_t>(0xFFFFFFFFll * 60 + 662688000));
}

TEST(DateTimeBase, BreakdownIsUniversalTime) {
  struct tm t;
  MV_HostLocalTimeToAnsiStruct(1440, &t);
  EXPECT_EQ(t.tm_mday, 2);
  EXPECT_EQ(t.tm_mon, 0);
  EXPECT_EQ(t.tm_year, 91);
  EXPECT_EQ(t.tm_hour, 0);
  EXPECT_EQ(t.tm_min, 0);
  EXPECT_EQ(t.tm_wday, 3);   // Wednesday
  EXPECT_EQ(t.tm_yday, 1);
  EXPECT_EQ(t.tm_isdst, 0);
  // No zone is applied, whatever the process's TZ says.
  MV_HostLocalTimeToAnsiStruct(Minutes(26, 10, 1997, 1, 30), &t);
  EXPECT_EQ(t.tm_hour, 1);
  EXPECT_EQ(t.tm_min, 30);
  EXPECT_EQ(t.tm_mday, 26);
}

TEST(DateTimeBase, LocalTimeToDate) {
  MV_DATE date = Date(1, 1, 2000);
  EXPECT_EQ(LocalTimeToDate(Minutes(29, 2, 1996, 23, 59), date), MV_OK);
  EXPECT_EQ(DateText(date), "29.2.1996");
  EXPECT_EQ(date.InfoFlags, 0u);
}

TEST(DateTimeBase, LeapYearAndSameDate) {
  EXPECT_EQ(LeapYear(1996), 1);
  EXPECT_EQ(LeapYear(1997), 0);
  EXPECT_EQ(LeapYear(2100), 1);   // no century rule
  MV_DATE a = Date(5, 3, 1996);
  MV_DATE b = Date(5, 3, 1996);
  U16 id = 0;
  MV_DateGetDayId(&a, &id);       // caches differ, dates do not
  EXPECT_TRUE(SameDate(a, b));
  EXPECT_FALSE(SameDate(a, Date(5, 3, 1997)));
}

TEST(DateTimeBase, ComparisonOperators) {
  struct Case {
    const char *name;
    MV_DATE a, b;
    bool equal, greater, less;
  } cases[] = {
      {"same day", Date(5, 3, 1996), Date(5, 3, 1996), true, false, false},
      {"later day", Date(6, 3, 1996), Date(5, 3, 1996), false, true, false},
      {"earlier month", Date(28, 2, 1996), Date(1, 3, 1996), false, false, true},
      {"later year, earlier month", Date(1, 1, 1997), Date(31, 12, 1996), false, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a > c.b, c.greater);
    EXPECT_EQ(c.a < c.b, c.less);
  }
}

TEST(DateTimeBase, ValidateFirstDayOfWeek) {
  struct Case {
    const char *name;
    U16 first;
    bool saturday, sunday;
    U16 expected;
  } cases[] = {
      {"out of range becomes Saturday", 9, true, true, 6},
      {"hidden Saturday becomes Sunday", 6, false, true, 0},
      {"hidden Sunday becomes Monday", 0, true, false, 1},
      {"both hidden: Saturday becomes Monday", 6, false, false, 1},
      {"out of range, both hidden", 200, false, false, 1},
      {"a shown day stays", 3, false, false, 3},
      {"shown Sunday stays", 0, false, true, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U16 first = c.first;
    ValidateFirstDayOfWeek(first, c.saturday, c.sunday);
    EXPECT_EQ(first, c.expected);
  }
}

TEST(DateTimeBase, ServerDateToBrokenDownTime) {
  struct Case {
    const char *name;
    OVIAPI_Date date;
    int weekday;
  } cases[] = {
      {"Tuesday 5 March 1996", {5, 2, 1996}, 2},
      {"birthday before 1991: Sunday 1 January 1950", {1, 0, 1950}, 0},
      {"first day of the extended range: Tuesday 1 January 1901", {1, 0, 1901}, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    struct tm t;
    std::memset(&t, 0x55, sizeof t);
    ASSERT_EQ(OviapiDateToANSITime(c.date, &t), MV_OK);
    EXPECT_EQ(t.tm_mday, c.date.Day);
    EXPECT_EQ(t.tm_mon, c.date.Month);
    EXPECT_EQ(t.tm_year, c.date.Year - 1900);
    EXPECT_EQ(t.tm_wday, c.weekday);
    EXPECT_EQ(t.tm_hour + t.tm_min + t.tm_sec + t.tm_yday + t.tm_isdst, 0);
  }
  struct tm t;
  OVIAPI_Date unset = {0, 0, 0};   // an empty date field
  EXPECT_EQ(OviapiDateToANSITime(unset, &t), MV_DATE_ERR_BAD_DAY);
}

// ---- The supported range ----

TEST(DateTimeRange, ValidDates) {
  struct Case {
    const char *name;
    U16 day, month, year;   // month 0-11
    bool valid;
  } cases[] = {
      {"31 January 1991", 31, 0, 1991, false},
      {"1 February 1991", 1, 1, 1991, true},
      {"31 December 1990", 31, 11, 1990, false},
      {"30 November 2037", 30, 10, 2037, true},
      {"1 December 2037", 1, 11, 2037, false},
      {"1 January 2038", 1, 0, 2038, false},
      {"29 February 1999 does not exist", 29, 1, 1999, false},
      {"29 February 2000", 29, 1, 2000, true},
      {"31 April", 31, 3, 2000, false},
      {"day 0", 0, 5, 2000, false},
      {"month 12", 1, 12, 2000, false},
      {"31 December 2036", 31, 11, 2036, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MV_DateValid(c.day, c.month, c.year), c.valid);
  }
}

TEST(DateTimeRange, StepsStayInTheRange) {
  struct Case {
    const char *name;
    int (*step)(MV_DATE &);
    MV_DATE from;
    int moved;
    const char *result;
  } cases[] = {
      {"next year into November 2037", MV_DateNextYearValidated, Date(15, 12, 2036), 1, "15.11.2037"},
      {"next year out of the range", MV_DateNextYearValidated, Date(15, 11, 2037), 0, "15.11.2037"},
      {"next year from 29 February", MV_DateNextYearValidated, Date(29, 2, 1996), 1, "28.2.1997"},
      {"previous year into February 1991", MV_DatePrevYearValidated, Date(31, 1, 1992), 1, "28.2.1991"},
      {"previous year out of the range", MV_DatePrevYearValidated, Date(15, 5, 1991), 0, "15.5.1991"},
      {"tomorrow at the end", MV_DateTomorrowValidated, Date(30, 11, 2037), 0, "30.11.2037"},
      {"tomorrow", MV_DateTomorrowValidated, Date(31, 12, 1996), 1, "1.1.1997"},
      {"yesterday at the start", MV_DateYesterdayValidated, Date(1, 2, 1991), 0, "1.2.1991"},
      {"yesterday", MV_DateYesterdayValidated, Date(1, 3, 1996), 1, "29.2.1996"},
      {"next month at the end", MV_DateNextMonthValidated, Date(1, 11, 2037), 0, "1.11.2037"},
      {"next month from the 31st", MV_DateNextMonthValidated, Date(31, 1, 1997), 1, "28.2.1997"},
      {"previous month at the start", MV_DatePrevMonthValidated, Date(28, 2, 1991), 0, "28.2.1991"},
      {"previous month from the 31st", MV_DatePrevMonthValidated, Date(31, 3, 1996), 1, "29.2.1996"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MV_DATE date = c.from;
    EXPECT_EQ(c.step(date), c.moved);
    EXPECT_EQ(DateText(date), c.result);
  }
}

// ---- Week numbers ----

TEST(DateTimeWeek, WeekNumbers) {
  struct Case {
    const char *name;
    MV_DATE date;
    U16 week;
  } cases[] = {
      {"Friday 1 January 1999: last week of 1998", Date(1, 1, 1999), 53},
      {"Sunday 3 January 1999: last week of 1998", Date(3, 1, 1999), 53},
      {"Monday 4 January 1999 starts week 1", Date(4, 1, 1999), 1},
      {"Sunday 10 January 1999 ends week 1", Date(10, 1, 1999), 1},
      {"Monday 11 January 1999", Date(11, 1, 1999), 2},
      {"Wednesday 31 December 1997 is in week 1 of 1998", Date(31, 12, 1997), 1},
      {"Monday 28 December 1998", Date(28, 12, 1998), 53},
      {"Thursday 31 December 1998", Date(31, 12, 1998), 53},
      {"Saturday 1 January 2000: 1999 has 52 weeks", Date(1, 1, 2000), 52},
      {"Sunday 2 January 2000", Date(2, 1, 2000), 52},
      {"Monday 3 January 2000", Date(3, 1, 2000), 1},
      {"Saturday 1 January 2005: 2004 has 53 weeks", Date(1, 1, 2005), 53},
      {"Sunday 1 January 1995", Date(1, 1, 1995), 52},
      {"Tuesday 1 January 1991", Date(1, 1, 1991), 1},
      {"Thursday 1 January 1998", Date(1, 1, 1998), 1},
      {"Monday 29 December 2008 is in week 1 of 2009", Date(29, 12, 2008), 1},
      {"Sunday 28 December 2008", Date(28, 12, 2008), 52},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetWeekNumber(c.date), c.week);
  }
  MV_DATE broken = Date(28, 2, 1997);
  broken.dmy.Day = 30;   // written directly: no such day
  EXPECT_EQ(GetWeekNumber(broken), 0);
}

// Every day of the supported range, against the C library's ISO weeks.
TEST(DateTimeWeek, EveryDayOfTheRangeIsTheIsoWeek) {
  MV_DATE date = Date(1, 2, 1991);
  int days = 0;
  do {
    struct tm t;
    U32 start = 0;
    ASSERT_EQ(DateToLocalTime(date, start), MV_OK);
    MV_HostLocalTimeToAnsiStruct(start, &t);
    char iso[8];
    ASSERT_GT(std::strftime(iso, sizeof iso, "%V", &t), 0u);
    ASSERT_EQ(GetWeekNumber(date), std::stoi(iso)) << DateText(date);
    days++;
  } while (MV_DateTomorrowValidated(date));
  EXPECT_EQ(DateText(date), "30.11.2037");
  EXPECT_GT(days, 16900);
}

// ---- Clock, conversions and steps through a fake database ----

class DateTimeZone : public ZoneFixture {};

TEST_F(DateTimeZone, NoDatabaseMeansNoConversionAndTheHostClock) {
  delete database;
  database = nullptr;
  EXPECT_EQ(Thrown([] { UTCToLocal(1000); }), 1003);
  EXPECT_EQ(LastFailure(), "VRX_DateAndTime/700/0x15710");
  EXPECT_EQ(Thrown([] { LocalToUTC(1000, 0); }), 1003);
  EXPECT_EQ(LastFailure(), "VRX_DateAndTime/701/0x15710");
  U32 before = SystemTimeToHostTime() / 60;
  U32 now = MV_GetCurrentHostUTCTime();
  U32 after = SystemTimeToHostTime() / 60;
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

TEST_F(DateTimeZone, NoTimeZoneObjectBeforeSignIn) {
  EXPECT_THROW(UTCToLocal(1000), int);
  EXPECT_EQ(LastFailure(), "VRX_DateAndTime/700/0x15710");
}

TEST_F(DateTimeZone, CurrentTimeAsksTheServerOnce) {
  database->Zones("EST5EDT");
  database->serverOffset = 3600;
  for (int i = 0; i < 3; i++) {
    U32 before = (SystemTimeToHostTime() + 3600) / 60;
    U32 now = MV_GetCurrentHostUTCTime();
    U32 after = (SystemTimeToHostTime() + 3600) / 60;
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
  }
  EXPECT_EQ(database->serverRequests, 1);
  U32 before = UTCToLocal(MV_GetCurrentHostUTCTime());
  U32 local = MV_FastGetCurrentHostLocalTime();
  U32 after = UTCToLocal(MV_GetCurrentHostUTCTime());
  EXPECT_GE(local, before);
  EXPECT_LE(local, after);
  EXPECT_EQ(database->serverRequests, 1);
  // The slow form asks every time.
  MV_GetCurrentHostLocalTime();
  MV_GetCurrentHostLocalTime();
  EXPECT_EQ(database->serverRequests, 3);
}

TEST_F(DateTimeZone, ServerBehindTheHost) {
  database->serverOffset = -7200;
  EXPECT_EQ(MV_CalcCurrentHostLocalTimeOffset(), -7200);
  U32 before = (SystemTimeToHostTime() - 7200) / 60;
  U32 now = MV_GetCurrentHostUTCTime();
  EXPECT_GE(now, before);
  EXPECT_LE(now, before + 1);
  EXPECT_EQ(database->serverRequests, 1);
}

TEST_F(DateTimeZone, FailedClockRequestIsAskedAgain) {
  database->clockError = 0x1130B;
  EXPECT_THROW(MV_GetCurrentHostUTCTime(), int);
  EXPECT_EQ(LastFailure(), "VRX_Database/580/0x1130b");
  database->clockError = 0;
  database->serverOffset = 60;
  U32 now = MV_GetCurrentHostUTCTime();
  EXPECT_GE(now, (SystemTimeToHostTime() + 60) / 60 - 1);
  EXPECT_EQ(database->serverRequests, 2);
}

TEST_F(DateTimeZone, TodayFollowsTheServerAndTheZone) {
  database->Zones("EST5EDT");
  struct Case {
    const char *name;
    U32 serverUtc;
    const char *today;
    U32 start;
  } cases[] = {
      {"noon UTC on the spring change day", Minutes(6, 4, 1997, 12), "6.4.1997", Minutes(6, 4, 1997, 5)},
      {"02:00 UTC is still the evening before", Minutes(7, 4, 1997, 2), "6.4.1997", Minutes(6, 4, 1997, 5)},
      {"a summer day starts at 04:00 UTC", Minutes(15, 7, 1997, 12), "15.7.1997", Minutes(15, 7, 1997, 4)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MV_ResetHostTimeOffset();
    database->serverOffset = static_cast<S32>(c.serverUtc * 60 - SystemTimeToHostTime());
    MV_DATE today = Date(1, 1, 2000);
    ASSERT_EQ(GetTodayDate(today), MV_OK);
    EXPECT_EQ(DateText(today), c.today);
    EXPECT_EQ(GetTodayStartTime(), c.start);
  }
}

// UTC -> local across both changes of EST5EDT in 1997 (6 April, 26 October).
TEST_F(DateTimeZone, UtcToLocalAcrossBothChanges) {
  database->Zones("EST5EDT");
  struct Case {
    const char *name;
    U32 utc, local;
    TZ_TYPE type;
  } cases[] = {
      {"winter noon", Minutes(15, 1, 1997, 17), Minutes(15, 1, 1997, 12), TZ_TYPE_STANDARD},
      {"last minute before spring", Minutes(6, 4, 1997, 6, 59), Minutes(6, 4, 1997, 1, 59), TZ_TYPE_STANDARD},
      {"spring change: 03:00 follows 01:59", Minutes(6, 4, 1997, 7), Minutes(6, 4, 1997, 3), TZ_TYPE_DAYLIGHT},
      {"after the spring change", Minutes(6, 4, 1997, 7, 30), Minutes(6, 4, 1997, 3, 30), TZ_TYPE_DAYLIGHT},
      {"summer noon", Minutes(15, 7, 1997, 16), Minutes(15, 7, 1997, 12), TZ_TYPE_DAYLIGHT},
      {"before the repeated hour", Minutes(26, 10, 1997, 4, 59), Minutes(26, 10, 1997, 0, 59), TZ_TYPE_DAYLIGHT},
      {"first 01:30", Minutes(26, 10, 1997, 5, 30), Minutes(26, 10, 1997, 1, 30), TZ_TYPE_DAYLIGHT},
      {"second 01:00", Minutes(26, 10, 1997, 6), Minutes(26, 10, 1997, 1), TZ_TYPE_STANDARD},
      {"second 01:30", Minutes(26, 10, 1997, 6, 30), Minutes(26, 10, 1997, 1, 30), TZ_TYPE_STANDARD},
      {"after the repeated hour", Minutes(26, 10, 1997, 7), Minutes(26, 10, 1997, 2), TZ_TYPE_STANDARD},
      {"first day of the range", Minutes(1, 2, 1991, 5), Minutes(1, 2, 1991), TZ_TYPE_STANDARD},
      {"last day of the range", Minutes(30, 11, 2037, 23, 59), Minutes(30, 11, 2037, 18, 59), TZ_TYPE_STANDARD},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TZ_TYPE type = 0;
    EXPECT_EQ(UTCToLocal(c.utc, &type), c.local);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(UTCToLocal(c.utc), c.local);   // without a type pointer
  }
}

TEST_F(DateTimeZone, LocalToUtcAcrossBothChanges) {
  database->Zones("EST5EDT");
  struct Case {
    const char *name;
    U32 local;
    TZ_TYPE type;
    U32 utc;
  } cases[] = {
      {"before spring", Minutes(6, 4, 1997, 1, 59), 0, Minutes(6, 4, 1997, 6, 59)},
      {"skipped 02:00 is read as 01:00 standard", Minutes(6, 4, 1997, 2), 0, Minutes(6, 4, 1997, 6)},
      {"skipped 02:30 is read as 01:30 standard", Minutes(6, 4, 1997, 2, 30), 0, Minutes(6, 4, 1997, 6, 30)},
      {"skipped 02:30 with a type given", Minutes(6, 4, 1997, 2, 30), TZ_TYPE_DAYLIGHT, Minutes(6, 4, 1997, 6, 30)},
      {"03:00 daylight", Minutes(6, 4, 1997, 3), 0, Minutes(6, 4, 1997, 7)},
      {"before the repeated hour", Minutes(26, 10, 1997, 0, 59), 0, Minutes(26, 10, 1997, 4, 59)},
      {"repeated 01:30 is read as daylight", Minutes(26, 10, 1997, 1, 30), 0, Minutes(26, 10, 1997, 5, 30)},
      {"repeated 01:30 as standard", Minutes(26, 10, 1997, 1, 30), TZ_TYPE_STANDARD, Minutes(26, 10, 1997, 6, 30)},
      {"after the repeated hour", Minutes(26, 10, 1997, 2), 0, Minutes(26, 10, 1997, 7)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocalToUTC(c.local, c.type), c.utc);
  }
  // The repeated type names no reading: only a looked-up type resolves it.
  EXPECT_EQ(Thrown([] { LocalToUTC(Minutes(26, 10, 1997, 1, 30), TZ_TYPE_REPEATED); }), 1003);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/130/0x15703");
}

TEST_F(DateTimeZone, EveryHalfHourOfBothChangeDaysGoesAndComesBack) {
  database->Zones("EST5EDT");
  for (U32 start : {Minutes(5, 4, 1997, 12), Minutes(25, 10, 1997, 12)}) {
    for (U32 utc = start; utc < start + 1440; utc += 30) {
      TZ_TYPE type = 0;
      U32 local = UTCToLocal(utc, &type);
      EXPECT_EQ(LocalToUTC(local, type), utc) << utc;
    }
  }
}

TEST_F(DateTimeZone, OutsideTheRulesIsAnError) {
  database->Zones("EST5EDT");
  EXPECT_THROW(UTCToLocal(Minutes(15, 6, 2038)), int);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/140/0x15709");
  EXPECT_THROW(LocalToUTC(Minutes(15, 6, 2038), 0), int);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/110/0x15709");
  // A type that does not match the time is refused.
  EXPECT_THROW(LocalToUTC(Minutes(15, 7, 1997, 12), TZ_TYPE_STANDARD), int);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/130/0x15702");
}

TEST_F(DateTimeZone, DatesToUtc) {
  database->Zones("EST5EDT");
  U32 out = 0;
  EXPECT_EQ(DateToUTCTime(Date(6, 4, 1997), out), MV_OK);
  EXPECT_EQ(out, Minutes(6, 4, 1997, 5));
  EXPECT_EQ(DateToUTCTime(Date(7, 4, 1997), out), MV_OK);
  EXPECT_EQ(out, Minutes(7, 4, 1997, 4));
  MV_DATE date = Date(1, 1, 2000);
  EXPECT_EQ(UTCTimeToDate(Minutes(7, 4, 1997, 3, 59), date), MV_OK);
  EXPECT_EQ(DateText(date), "6.4.1997");
  VRX_CDate day(Date(27, 10, 1997));
  EXPECT_EQ(VRX_DateToUTCTime(day, out), Minutes(27, 10, 1997) / 1440 + 1);
  EXPECT_EQ(out, Minutes(27, 10, 1997, 5));
  EXPECT_EQ(VRX_DateToLocalTime(day, out), Minutes(27, 10, 1997) / 1440 + 1);
  EXPECT_EQ(out, Minutes(27, 10, 1997));
}

TEST_F(DateTimeZone, StepsLandOnTheStartOfALocalDay) {
  database->Zones("EST5EDT");
  struct Case {
    const char *name;
    void (*step)(U32 &, S16);
    U32 from;
    S16 count;
    U32 to;
  } cases[] = {
      {"day into the spring change", ChangeTimeByDays, Minutes(5, 4, 1997, 17), 1, Minutes(6, 4, 1997, 5)},
      {"two days across the spring change", ChangeTimeByDays, Minutes(5, 4, 1997, 17), 2, Minutes(7, 4, 1997, 4)},
      {"day back across the spring change", ChangeTimeByDays, Minutes(7, 4, 1997, 4), -1, Minutes(6, 4, 1997, 5)},
      {"the local date counts, not the UTC one", ChangeTimeByDays, Minutes(1, 1, 1997, 3), 1, Minutes(1, 1, 1997, 5)},
      {"zero days drops the time of day", ChangeTimeByDays, Minutes(26, 10, 1997, 20), 0, Minutes(26, 10, 1997, 4)},
      {"week across the autumn change", ChangeTimeByWeeks, Minutes(22, 10, 1997, 16), 1, Minutes(29, 10, 1997, 5)},
      {"two weeks back", ChangeTimeByWeeks, Minutes(15, 1, 1997, 17), -2, Minutes(1, 1, 1997, 5)},
      {"month from 31 January", ChangeTimeByMonths, Minutes(31, 1, 1997, 17), 1, Minutes(28, 2, 1997, 5)},
      {"month from 31 January of a leap year", ChangeTimeByMonths, Minutes(31, 1, 1996, 17), 1, Minutes(29, 2, 1996, 5)},
      {"two months from 31 January pass 28 February", ChangeTimeByMonths, Minutes(31, 1, 1997, 17), 2, Minutes(28, 3, 1997, 5)},
      {"month back from 31 March", ChangeTimeByMonths, Minutes(31, 3, 1997, 17), -1, Minutes(28, 2, 1997, 5)},
      {"month from 31 March into summer time", ChangeTimeByMonths, Minutes(31, 3, 1997, 17), 1, Minutes(30, 4, 1997, 4)},
      {"month from 31 December into the next year", ChangeTimeByMonths, Minutes(31, 12, 1996, 17), 1, Minutes(31, 1, 1997, 5)},
      {"year from 29 February", ChangeTimeByYears, Minutes(29, 2, 1996, 17), 1, Minutes(28, 2, 1997, 5)},
      {"four years from 29 February", ChangeTimeByYears, Minutes(29, 2, 1996, 17), 4, Minutes(29, 2, 2000, 5)},
      {"year back in summer", ChangeTimeByYears, Minutes(15, 7, 1997, 16), -1, Minutes(15, 7, 1996, 4)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 time = c.from;
    c.step(time, c.count);
    EXPECT_EQ(time, c.to);
  }
}

TEST_F(DateTimeZone, DaysCountedAsDatesAcrossBothChanges) {
  database->Zones("EST5EDT");
  U32 out = 0;
  struct Case {
    const char *name;
    U32 from;
    S32 days;
    U32 to;
  } on[] = {
      {"a day into the 23-hour day", Minutes(5, 4, 1997, 17), 1, Minutes(6, 4, 1997, 5)},
      {"over the 23-hour day", Minutes(5, 4, 1997, 17), 2, Minutes(7, 4, 1997, 4)},
      {"back over the 25-hour day", Minutes(28, 10, 1997, 5), -3, Minutes(25, 10, 1997, 4)},
      {"a year on, far", Minutes(1, 1, 1997, 5), 365, Minutes(1, 1, 1998, 5)},
  };
  for (const Case &c : on) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(DayStartDaysOn(c.from, c.days, out));
    EXPECT_EQ(out, c.to);
  }
  out = 7;
  EXPECT_FALSE(DayStartDaysOn(Minutes(15, 11, 2037, 12), 30, out)) << "December 2037 is not supported";
  EXPECT_EQ(out, 7u);

  EXPECT_EQ(LocalDayLastMinute(Minutes(6, 4, 1997, 12)), Minutes(7, 4, 1997, 3, 59)) << "the 23-hour day";
  EXPECT_EQ(LocalDayLastMinute(Minutes(26, 10, 1997, 4)), Minutes(27, 10, 1997, 4, 59)) << "the 25-hour day";
  EXPECT_EQ(LocalDayLastMinute(Minutes(15, 7, 1997, 4)), Minutes(16, 7, 1997, 3, 59));

  ASSERT_TRUE(MoveByDaysOfMinutes(Minutes(5, 4, 1997, 5), 1441, false, out));
  EXPECT_EQ(out, Minutes(6, 4, 1997, 5, 1)) << "a day as a date, a minute as a minute";
  ASSERT_TRUE(MoveByDaysOfMinutes(Minutes(7, 4, 1997, 4), 2 * 1440 + 1, true, out));
  EXPECT_EQ(out, Minutes(5, 4, 1997, 4, 59));
  ASSERT_TRUE(MoveByDaysOfMinutes(Minutes(27, 10, 1997, 5), 7 * 1440, true, out));
  EXPECT_EQ(out, Minutes(20, 10, 1997, 4)) << "a week back into summer time";
  out = 7;
  EXPECT_FALSE(MoveByDaysOfMinutes(Minutes(1, 1, 1997, 5), 0xFFFFFFFFu, false, out));
  EXPECT_FALSE(MoveByDaysOfMinutes(Minutes(1, 1, 1997, 5), 10 * 525600, true, out)) << "before 1991";
  EXPECT_EQ(out, 7u);
}

TEST_F(DateTimeZone, StepOutsideTheRulesThrows) {
  database->Zones("EST5EDT");
  U32 time = Minutes(15, 6, 2037, 12);
  EXPECT_THROW(ChangeTimeByYears(time, 1), int);
  EXPECT_EQ(LastFailure(), "VRX_TimeZones/110/0x15709");
  EXPECT_EQ(time, Minutes(15, 6, 2037, 12));   // unchanged
}

}  // namespace
