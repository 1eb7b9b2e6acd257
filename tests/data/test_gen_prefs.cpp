/* General preferences: derived date and time formats, name formats, short
** names and durations. */
#include <gtest/gtest.h>

#include <string.h>

#include "VRX_GenPrefs.h"

namespace gen_prefs_tests {

namespace {

VRX_GEN_PREFS Defaults()
{
  VRX_GEN_PREFS p;
  VRX_GenPrefs::SetDefaults(p);
  return p;
}

struct tm Date(int year, int month, int day, int weekday)
{
  struct tm t;
  memset(&t, 0, sizeof t);
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_wday = weekday;
  return t;
}

TEST(GenPrefsDates, ShortDates)
{
  const struct tm d = Date(2024, 3, 5, 2);
  struct Case {
    const char *name;
    S32 order;
    const char *sep;
    S32 century;
    const char *text;
  } cases[] = {
      {"month first", 0, "-", 0, "03-05-24"},
      {"day first", 1, "/", 0, "05/03/24"},
      {"year first with century", 2, ".", 1, "2024.03.05"},
      {"empty separator", 0, "", 1, "03-05-2024"},
      {"percent separator", 1, "%", 0, "05%03%24"},
  };
  for (const Case &c : cases) {
    VRX_GEN_PREFS p = Defaults();
    p.ShortDateOrder = c.order;
    strcpy(p.DateSeperator, c.sep);
    p.Century = c.century;
    VRX_GenPrefs::CalcFormats(p);
    VRX_String out;
    VRX_GenPrefs::FormatShortDate(d, out, p);
    EXPECT_STREQ(c.text, out.GetText()) << c.name << " " << p.ShortDateFormat;
  }
}

TEST(GenPrefsDates, LongDates)
{
  const struct tm d = Date(2024, 3, 5, 2);
  struct Case {
    const char *name;
    S32 order, weekday, day, month, year;
    const char *format;
  } cases[] = {
      {"defaults", 0, 2, 0, 0, 1, "%A, %h %1d, %Y"},
      {"day first, all long", 1, 2, 1, 1, 1, "%A, %d %F, %Y"},
      {"year first, short weekday", 2, 1, 0, 0, 0, "%a, %y %h, %1d"},
      {"no weekday", 0, 0, 0, 1, 1, "%F %1d, %Y"},
  };
  for (const Case &c : cases) {
    VRX_GEN_PREFS p = Defaults();
    p.LongDateOrder = c.order;
    p.LongDateWeekDay = c.weekday;
    p.LongDateDay = c.day;
    p.LongDateMonth = c.month;
    p.LongDateYear = c.year;
    VRX_GenPrefs::CalcFormats(p);
    EXPECT_STREQ(c.format, p.LongDateFormat) << c.name;
  }
  VRX_GEN_PREFS p = Defaults();
  p.LongDateMonth = 1;
  VRX_GenPrefs::CalcFormats(p);
  VRX_String out;
  VRX_GenPrefs::FormatLongDate(d, out, p);
  EXPECT_STREQ("Tuesday, March 5, 2024", out.GetText());
}

MV_DATE MvDate(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  memset(&d, 0, sizeof d);
  MV_DateSet(&d, day, month, year);
  return d;
}

TEST(GenPrefsDates, LibraryAndServerDates)
{
  VRX_GEN_PREFS p = Defaults();
  p.ShortDateOrder = 1;
  strcpy(p.DateSeperator, ".");
  p.Century = 1;
  p.LongDateWeekDay = 1;
  p.LongDateMonth = 1;
  VRX_GenPrefs::CalcFormats(p);
  VRX_String out;
  const MV_DATE d = MvDate(5, 2, 2024);   // 5 March 2024, a Tuesday
  VRX_GenPrefs::FormatShortDate(d, out, p);
  EXPECT_STREQ("05.03.2024", out.GetText());
  VRX_GenPrefs::FormatLongDate(d, out, p);
  EXPECT_STREQ("Tue, March 5, 2024", out.GetText());
  const OVIAPI_Date server = {5, 2, 2024};
  VRX_GenPrefs::FormatShortOviapiDate(server, out, p);
  EXPECT_STREQ("05.03.2024", out.GetText());
  VRX_GenPrefs::FormatLongOviapiDate(server, out, p);
  EXPECT_STREQ("Tue, March 5, 2024", out.GetText());
}

TEST(GenPrefsDates, WeekToAndMonthYear)
{
  const MV_DATE d = MvDate(5, 2, 2024);
  struct Case {
    const char *name;
    S32 order, weekday, day, month, year;
    const char *weekTo, *monthYear;
  } cases[] = {
      {"defaults", 0, 2, 0, 0, 1, "Tuesday, Mar 5 to ", "Mar 2024"},
      {"day first, full month", 1, 2, 0, 1, 1, "Tuesday, 5 March to ", "March 2024"},
      {"no weekday, leading zero", 0, 0, 1, 0, 0, "Mar 05 to ", "Mar 24"},
      {"year first, short weekday", 2, 1, 0, 1, 1, "Tue, March 5 to ", "2024 March"},
  };
  for (const Case &c : cases) {
    VRX_GEN_PREFS p = Defaults();
    p.LongDateOrder = c.order;
    p.LongDateWeekDay = c.weekday;
    p.LongDateDay = c.day;
    p.LongDateMonth = c.month;
    p.LongDateYear = c.year;
    VRX_GenPrefs::CalcFormats(p);
    VRX_String out;
    VRX_GenPrefs::FormatLongWeekToDate(d, out, p);
    EXPECT_STREQ(c.weekTo, out.GetText()) << c.name;
    VRX_GenPrefs::FormatMonthYearDate(d, out, p);
    EXPECT_STREQ(c.monthYear, out.GetText()) << c.name;
  }
}

TEST(GenPrefsDates, DerivedFormatsAreCutTo49Characters)
{
  VRX_GEN_PREFS p = Defaults();
  VRX_GenPrefs::CalcFormats(p);
  EXPECT_STREQ("%m-%d-%y", p.ShortDateFormat);
  EXPECT_STREQ("%A, %h %1d, %Y", p.LongDateFormat);
  EXPECT_STREQ("%I:%M %p", p.TimeFormat);
  EXPECT_LT(strlen(p.ShortDateFormat), sizeof p.ShortDateFormat);
}

TEST(GenPrefsDates, TwelveAndTwentyFourHourTimes)
{
  struct Case {
    S32 use24;
    U32 minutes;
    const char *text;
  } cases[] = {
      {1, 13 * 60 + 5, "13:05"},
      {1, 0, "00:00"},
      {0, 13 * 60 + 5, "1:05 pm"},
      {0, 9 * 60 + 30, "9:30 am"}, {0, 12 * 60, "12:00 pm"},
  };
  for (const Case &c : cases) {
    VRX_GEN_PREFS p = Defaults();
    p.Use24Hour = c.use24;
    VRX_GenPrefs::CalcFormats(p);
    VRX_String out;
    VRX_GenPrefs::FormatLocalTime(12000u * 1440u + c.minutes, out, p);
    EXPECT_STREQ(c.text, out.GetText()) << p.TimeFormat;
  }
}

TEST(GenPrefsDurations, Texts)
{
  struct Case {
    unsigned long minutes;
    const char *text;
  } cases[] = {{0, "0 hour(s)"}, {120, "2 hour(s)"}, {45, "45 min(s)"}, {90, "1 h: 30"}, {61, "1 h: 1"}};
  for (const Case &c : cases) {
    VRX_String out;
    VRX_GenPrefs::FormatDuration(c.minutes, out);
    EXPECT_STREQ(c.text, out.GetText()) << c.minutes;
  }
}

OVIAPI_Item Person(const char *given, const char *surname, const char *initials)
{
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  it.Type = OVIAPI_ITEMTYPE_PERSON;
  strcpy(it.X400_Name.GivenName, given);
  strcpy(it.X400_Name.SurName, surname);
  strcpy(it.X400_Name.Initials, initials);
  return it;
}

OVIAPI_Item Resource(const char *name, const char *number)
{
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  it.Type = OVIAPI_ITEMTYPE_RESOURCE;
  strcpy(it.ResourceName, name);
  strcpy(it.ResourceNo, number);
  return it;
}

TEST(GenPrefsNames, PersonFormatsForEveryMixOfParts)
{
  // Columns: all three parts, given+surname, given+initials, given,
  // surname+initials, surname, initials, none.
  const struct Parts {
    const char *given, *surname, *initials;
  } columns[8] = {{"Ann", "Lee", "B"}, {"Ann", "Lee", ""}, {"Ann", "", "B"}, {"Ann", "", ""},
                  {"", "Lee", "B"},    {"", "Lee", ""},    {"", "", "B"},    {"", "", ""}};
  const char *const table[5][8] = {
      {"%gn %sn", "%gn %sn", "%gn", "%gn", "%sn", "%sn", "", ""},
      {"%gn %in. %sn", "%gn %sn", "%gn %in.", "%gn", "%in. %sn", "%sn", "%in.", ""},
      {"%gn %sn, %in.", "%gn %sn", "%gn %in.", "%gn", "%sn, %in.", "%sn", "%in.", ""},
      {"%sn, %gn", "%sn, %gn", "%gn", "%gn", "%sn", "%sn", "", ""},
      {"%sn, %gn %in.", "%sn, %gn", "%gn %in.", "%gn", "%sn, %in.", "%sn", "%in.", ""},
  };
  for (S32 format = 0; format < 5; format++) {
    for (int col = 0; col < 8; col++) {
      VRX_GEN_PREFS p = Defaults();
      p.NameFormat = format;
      const Parts &c = columns[col];
      VRX_String text;
      VRX_GenPrefs::GetAttendeeNameFormat(Person(c.given, c.surname, c.initials), text, p);
      EXPECT_STREQ(table[format][col], text.GetText())
          << "format " << format << " '" << c.given << "' '" << c.surname << "' '" << c.initials << "'";
    }
  }
}

TEST(GenPrefsNames, ResourceFormats)
{
  struct Case {
    S32 format;
    const char *name, *number, *text;
  } cases[] = {
      {0, "Kiln", "12", "%re"}, {0, "", "12", ""},   {1, "Kiln", "12", "%re, %rn"},
      {1, "", "12", "%rn"},     {2, "Kiln", "12", "%rn, %re"}, {2, "Kiln", "", "%re"},
  };
  for (const Case &c : cases) {
    VRX_GEN_PREFS p = Defaults();
    p.ResFormat = c.format;
    VRX_String format;
    VRX_GenPrefs::GetResourceNameFormat(Resource(c.name, c.number), format, p);
    EXPECT_STREQ(c.text, format.GetText()) << c.format;
  }
}

TEST(GenPrefsNames, ShortAndFullNames)
{
  struct Case {
    OVIAPI_Item item;
    const char *text;
  } cases[] = {
      {Resource("Conference Room", "1234"), "C.R 123"},
      {Resource("Boardroom", "12"), "Boardroom 12"},
      {Resource("Workshop Bay", ""), "Worksho"},
      {Resource("", "12"), ""},
      {Person("John", "Public", "Q"), "J.Q.P"},
      {Person("John", "Public", ""), "J.P"},
  };
  for (const Case &c : cases) {
    VRX_String out;
    VRX_GenPrefs::FormatItemShortName(c.item, out);
    EXPECT_STREQ(c.text, out.GetText());
  }
  VRX_GEN_PREFS p = Defaults();
  VRX_String out;
  p.NameFormat = 1;
  VRX_GenPrefs::FormatFullNameByPrefs("Ann", "Lee", out, p);
  EXPECT_STREQ("Ann Lee", out.GetText());
  p.NameFormat = 4;
  VRX_GenPrefs::FormatFullNameByPrefs("Ann", "Lee", out, p);
  EXPECT_STREQ("Lee, Ann", out.GetText());
  VRX_GenPrefs::FormatFullNameByPrefs("Ann", "", out, p);
  EXPECT_STREQ("Ann", out.GetText());
}

}  // namespace

}  // namespace gen_prefs_tests
