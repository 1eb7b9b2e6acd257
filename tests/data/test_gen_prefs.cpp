/* General preferences: derived date and time formats, name formats, short
** names and durations. */
#include <gtest/gtest.h>

#include <string.h>

#include "VRX_GenPrefs.h"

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

TEST(GenPrefsNames, PersonFormats)
{
  struct Case {
    S32 format;
    const char *given, *surname, *initials, *text;
  } cases[] = {
      {0, "Ann", "Lee", "B", "%gn %sn"},       {1, "Ann", "Lee", "B", "%gn %in. %sn"},
      {2, "Ann", "Lee", "B", "%gn %sn, %in."}, {3, "Ann", "Lee", "B", "%sn, %gn"},
      {4, "Ann", "Lee", "B", "%sn, %gn %in."}, {4, "Ann", "Lee", "", "%sn, %gn"},
      {0, "", "Lee", "B", "%sn"},              {1, "", "Lee", "B", "%in. %sn"},
      {2, "Ann", "", "B", "%gn %in."},         {3, "", "", "B", ""},
      {4, "", "", "B", "%in."},                {1, "", "", "", ""},
  };
  for (const Case &c : cases) {
    VRX_GEN_PREFS p = Defaults();
    p.NameFormat = c.format;
    EXPECT_STREQ(c.text, VRX_GenPrefs::GetAttendeeNameFormat(Person(c.given, c.surname, c.initials), p))
        << c.format << " '" << c.given << "' '" << c.surname << "' '" << c.initials << "'";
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
    EXPECT_STREQ(c.text, VRX_GenPrefs::GetResourceNameFormat(Resource(c.name, c.number), p)) << c.format;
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
