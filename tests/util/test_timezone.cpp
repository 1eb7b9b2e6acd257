// Time-zone rules: reading zones, local types and both conversions.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "morvane/profil.h"
#include "morvane/timezone.h"

namespace timezone_tests {

namespace {

// minutes since 1 January 1991 00:00
U32 minutes(U16 d, U16 m, U16 y, U32 h, U32 mi)
{
  MV_DATE date = {};
  EXPECT_EQ(MV_DateSet(&date, d, m, y), MV_OK);
  U16 id = 0;
  EXPECT_EQ(MV_DateGetDayId(&date, &id), MV_OK);
  return (static_cast<U32>(id) - 1) * 1440 + h * 60 + mi;
}

const char kZones[] =
    "[EST5EDT]\n"
    "index = 1\n"
    "name = Eastern Time\n"
    "country = United States\n"
    "begin1 = 0 3 1 4 1991-2037 0 EDT 4\n"
    "end1 = 0 1 25 10 1991-2037 0 EST 5\n"
    "[AEST-10AEDT]\n"
    "name = Sydney\n"
    "begin1 = 0 2 1 4 1991-2037 0 AEST -10\n"
    "end1 = 0 3 1 10 1991-2037 0 AEDT -11\n"
    "[ANY3ANYD]\n"
    "begin1 = 0 2 15 3 1991-2037 0-6 ANYD 2\n"
    "end1 = 0 2 15 9 1991-2037 0-6 ANY 3\n"
    "[GMT0]\n"
    "name = Greenwich\n"
    "country = United Kingdom\n"
    "[JST-9]\n"
    "name = Tokyo\n";

class TimeZone : public ::testing::Test {
protected:
  void SetUp() override
  {
    char tmpl[] = "/tmp/hv_tz_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/timezone.ini";
    write(kZones);
    ASSERT_EQ(MV_TZRulesCreate(&rules_, path_.c_str(), nullptr), MV_OK);
  }
  void TearDown() override
  {
    EXPECT_EQ(MV_TZRulesDestroy(&rules_), MV_OK);
    EXPECT_EQ(rules_, nullptr);
    unlink(path_.c_str());
    rmdir(dir_.c_str());
  }
  void write(const std::string &s)
  {
    std::ofstream f(path_, std::ios::binary | std::ios::trunc);
    f << s;
  }
  ERRCODE localType(const char *zone, U32 local, TZ_TYPE *type)
  {
    return MV_TZGetLocalType(rules_, zone, type, local);
  }

  std::string dir_, path_;
  mv_tzrules *rules_ = nullptr;
};

// 1997: clocks go forward on Sunday 6 April, back on Sunday 26 October.
TEST_F(TimeZone, SpringForwardSkipsAnHour)
{
  TZ_TYPE type = 0;
  EXPECT_EQ(localType("EST5EDT", minutes(6, 3, 1997, 2, 30), &type), TZ_ERR_SKIPPED);
  EXPECT_EQ(localType("EST5EDT", minutes(6, 3, 1997, 1, 59), &type), MV_OK);
  EXPECT_EQ(type, TZ_TYPE_STANDARD);
  EXPECT_EQ(localType("EST5EDT", minutes(6, 3, 1997, 3, 0), &type), MV_OK);
  EXPECT_EQ(type, TZ_TYPE_DAYLIGHT);
  U32 utc = 0;
  ASSERT_EQ(MV_TZFromLocalTimeToUTC(rules_, "EST5EDT", &utc, minutes(6, 3, 1997, 3, 0), 0), MV_OK);
  EXPECT_EQ(utc, minutes(6, 3, 1997, 7, 0));
  EXPECT_EQ(MV_TZFromLocalTimeToUTC(rules_, "EST5EDT", &utc, minutes(6, 3, 1997, 2, 0), 0), TZ_ERR_SKIPPED);
  EXPECT_EQ(localType("EST5EDT", minutes(5, 3, 1997, 2, 30), &type), MV_OK);   // the day before
  EXPECT_EQ(type, TZ_TYPE_STANDARD);
}

TEST_F(TimeZone, FallBackRepeatsAnHour)
{
  const U32 local = minutes(26, 9, 1997, 1, 30);
  TZ_TYPE type = 0;
  ASSERT_EQ(localType("EST5EDT", local, &type), MV_OK);
  EXPECT_EQ(type, TZ_TYPE_REPEATED);
  U32 utc = 0;
  ASSERT_EQ(MV_TZFromLocalTimeToUTC(rules_, "EST5EDT", &utc, local, TZ_TYPE_STANDARD), MV_OK);
  EXPECT_EQ(utc, local + 300);
  ASSERT_EQ(MV_TZFromLocalTimeToUTC(rules_, "EST5EDT", &utc, local, TZ_TYPE_DAYLIGHT), MV_OK);
  EXPECT_EQ(utc, local + 240);
  EXPECT_EQ(MV_TZFromLocalTimeToUTC(rules_, "EST5EDT", &utc, local, 0), TZ_ERR_AMBIGUOUS);
  EXPECT_EQ(MV_TZFromLocalTimeToUTC(rules_, "EST5EDT", &utc, minutes(15, 6, 1997, 12, 0), TZ_TYPE_STANDARD),
            TZ_ERR_TYPE);
  ASSERT_EQ(localType("EST5EDT", minutes(26, 9, 1997, 2, 30), &type), MV_OK);
  EXPECT_EQ(type, TZ_TYPE_STANDARD);
}

TEST_F(TimeZone, FromUniversalTimeAcrossBothChanges)
{
  struct Case { const char *name; U32 utc; U32 local; TZ_TYPE type; const char *typeName; } cases[] = {
    {"first 01:30 of the repeated hour", minutes(26, 9, 1997, 5, 30), minutes(26, 9, 1997, 1, 30), TZ_TYPE_DAYLIGHT, "EDT"},
    {"second 01:30 of the repeated hour", minutes(26, 9, 1997, 6, 30), minutes(26, 9, 1997, 1, 30), TZ_TYPE_STANDARD, "EST"},
    {"just before going back", minutes(26, 9, 1997, 5, 59), minutes(26, 9, 1997, 1, 59), TZ_TYPE_DAYLIGHT, "EDT"},
    {"after the skipped hour", minutes(6, 3, 1997, 7, 30), minutes(6, 3, 1997, 3, 30), TZ_TYPE_DAYLIGHT, "EDT"},
    {"just before going forward", minutes(6, 3, 1997, 6, 59), minutes(6, 3, 1997, 1, 59), TZ_TYPE_STANDARD, "EST"},
    {"summer", minutes(15, 6, 1997, 16, 0), minutes(15, 6, 1997, 12, 0), TZ_TYPE_DAYLIGHT, "EDT"},
    {"winter", minutes(15, 0, 1997, 17, 0), minutes(15, 0, 1997, 12, 0), TZ_TYPE_STANDARD, "EST"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 local = 0;
    TZ_TYPE type = 0;
    char name[8];
    ASSERT_EQ(MV_TZFromUTCToLocalTime(rules_, "EST5EDT", &local, &type, c.utc, name, sizeof name), MV_OK);
    EXPECT_EQ(local, c.local);
    EXPECT_EQ(type, c.type);
    EXPECT_STREQ(name, c.typeName);
  }
  char small[3];
  U32 local = 0;
  ASSERT_EQ(MV_TZFromUTCToLocalTime(rules_, "EST5EDT", &local, nullptr, minutes(15, 6, 1997, 16, 0), small, sizeof small), MV_OK);
  EXPECT_STREQ(small, "ED");
  EXPECT_EQ(MV_TZFromUTCToLocalTime(rules_, "EST5EDT", nullptr, nullptr, minutes(15, 6, 1997, 16, 0), nullptr, 0), MV_OK);
}

TEST_F(TimeZone, SouthernZoneHasDaylightOutsideTheInterval)
{
  // back to standard on the first Sunday of April (6 April 1997), forward on 5 October
  TZ_TYPE type = 0;
  EXPECT_EQ(localType("AEST-10AEDT", minutes(5, 9, 1997, 2, 30), &type), TZ_ERR_SKIPPED);
  ASSERT_EQ(localType("AEST-10AEDT", minutes(6, 3, 1997, 2, 30), &type), MV_OK);
  EXPECT_EQ(type, TZ_TYPE_REPEATED);
  ASSERT_EQ(localType("AEST-10AEDT", minutes(15, 6, 1997, 12, 0), &type), MV_OK);
  EXPECT_EQ(type, TZ_TYPE_STANDARD);
  ASSERT_EQ(localType("AEST-10AEDT", minutes(15, 0, 1997, 12, 0), &type), MV_OK);
  EXPECT_EQ(type, TZ_TYPE_DAYLIGHT);
  U32 utc = 0;
  ASSERT_EQ(MV_TZFromLocalTimeToUTC(rules_, "AEST-10AEDT", &utc, minutes(15, 6, 1997, 12, 0), 0), MV_OK);
  EXPECT_EQ(utc, minutes(15, 6, 1997, 2, 0));
  U32 local = 0;
  char name[8];
  ASSERT_EQ(MV_TZFromUTCToLocalTime(rules_, "AEST-10AEDT", &local, &type, minutes(15, 0, 1997, 1, 0), name, sizeof name), MV_OK);
  EXPECT_EQ(local, minutes(15, 0, 1997, 12, 0));
  EXPECT_EQ(type, TZ_TYPE_DAYLIGHT);
  EXPECT_STREQ(name, "AEDT");
}

TEST_F(TimeZone, WeekdayRangeFallsOnTheDayItself)
{
  // 15 March 1997 is a Saturday; the line's weekday range 0-6 keeps that day
  TZ_TYPE type = 0;
  EXPECT_EQ(localType("ANY3ANYD", minutes(15, 2, 1997, 1, 30), &type), TZ_ERR_SKIPPED);
  ASSERT_EQ(localType("ANY3ANYD", minutes(14, 2, 1997, 1, 30), &type), MV_OK);
  EXPECT_EQ(type, TZ_TYPE_STANDARD);
}

TEST_F(TimeZone, YearsOutsideTheLinesAndZonesWithoutRules)
{
  TZ_TYPE type = 0;
  EXPECT_EQ(localType("EST5EDT", minutes(1, 6, 2038, 12, 0), &type), TZ_ERR_NOYEAR);
  // a zone read without any transition line is found and keeps standard
  // time, the offset of its zone text, all year
  char name[TZ_TEXT_SIZE], country[TZ_TEXT_SIZE];
  ASSERT_EQ(MV_TZFind(rules_, "GMT0", name, sizeof name, country, sizeof country), MV_OK);
  EXPECT_STREQ(name, "Greenwich");
  EXPECT_STREQ(country, "United Kingdom");
  for (U32 year : {1997u, 2026u, 2040u}) {
    SCOPED_TRACE(year);
    const U32 noon = minutes(1, 6, year, 12, 0);
    EXPECT_EQ(localType("GMT0", noon, &type), MV_OK);
    EXPECT_EQ(type, TZ_TYPE_STANDARD);
    U32 out = 7, utc = 7;
    EXPECT_EQ(MV_TZFromUTCToLocalTime(rules_, "GMT0", &out, &type, noon, name, sizeof name), MV_OK);
    EXPECT_EQ(out, noon);
    EXPECT_STREQ(name, "GMT");
    EXPECT_EQ(MV_TZFromLocalTimeToUTC(rules_, "JST-9", &utc, noon, 0), MV_OK);
    EXPECT_EQ(utc, noon - 9 * 60);
    EXPECT_EQ(MV_TZFromUTCToLocalTime(rules_, "JST-9", &out, &type, noon - 9 * 60, name, sizeof name), MV_OK);
    EXPECT_EQ(out, noon);
  }
  // a zone that is not in the rule set
  EXPECT_EQ(localType("PST8PDT", minutes(1, 6, 1997, 12, 0), &type), MV_LIST_ENOT_FOUND);
  EXPECT_EQ(MV_TZFind(rules_, "PST8PDT", name, sizeof name, country, sizeof country), TZ_ERR_NOZONE);
  EXPECT_STREQ(name, "");
  EXPECT_STREQ(country, "");
}

TEST_F(TimeZone, EnumeratesZonesInFileOrder)
{
  std::string seen;
  char section[TZ_SECTION_SIZE], name[TZ_TEXT_SIZE], country[TZ_TEXT_SIZE];
  MVBOOL end = MV_FALSE;
  U32 mode = TZ_ENUM_FIRST;
  for (;;) {
    ASSERT_EQ(MV_TZEnum(rules_, mode, section, sizeof section, name, sizeof name, country, sizeof country, &end), MV_OK);
    mode = TZ_ENUM_NEXT;
    if (end) break;
    seen += std::string(section) + "/" + name + ";";
  }
  EXPECT_EQ(seen, "EST5EDT/Eastern Time;AEST-10AEDT/Sydney;ANY3ANYD/;GMT0/Greenwich;JST-9/Tokyo;");
  EXPECT_STREQ(section, "");
  EXPECT_EQ(MV_TZEnum(rules_, 15, section, sizeof section, name, sizeof name, country, sizeof country, &end),
            TZ_ERR_ENUMMODE);
}

TEST_F(TimeZone, CreatingOneZoneOrNone)
{
  mv_tzrules *one = nullptr;
  ASSERT_EQ(MV_TZRulesCreate(&one, path_.c_str(), "AEST-10AEDT"), MV_OK);
  char section[TZ_SECTION_SIZE];
  MVBOOL end = MV_TRUE;
  ASSERT_EQ(MV_TZEnum(one, TZ_ENUM_FIRST, section, sizeof section, nullptr, 0, nullptr, 0, &end), MV_OK);
  EXPECT_FALSE(end);
  EXPECT_STREQ(section, "AEST-10AEDT");
  ASSERT_EQ(MV_TZEnum(one, TZ_ENUM_NEXT, section, sizeof section, nullptr, 0, nullptr, 0, &end), MV_OK);
  EXPECT_TRUE(end);
  MV_TZRulesDestroy(&one);

  EXPECT_EQ(MV_TZRulesCreate(&one, path_.c_str(), "NOSUCH"), TZ_ERR_NOZONE);
  EXPECT_EQ(one, nullptr);
  EXPECT_EQ(MV_TZRulesCreate(&one, (dir_ + "/missing.ini").c_str(), nullptr), MV_PROF_E_OPEN);
  EXPECT_EQ(one, nullptr);
  EXPECT_EQ(MV_TZRulesDestroy(&one), MV_OK);
  EXPECT_EQ(MV_TZRulesDestroy(nullptr), MV_OK);

  write("; no zones here\n");
  ASSERT_EQ(MV_TZRulesCreate(&one, path_.c_str(), nullptr), MV_OK);
  end = MV_FALSE;
  EXPECT_EQ(MV_TZEnum(one, TZ_ENUM_FIRST, section, sizeof section, nullptr, 0, nullptr, 0, &end), MV_OK);
  EXPECT_TRUE(end);
  MV_TZRulesDestroy(&one);
}

TEST_F(TimeZone, MalformedRulesFailTheWholeRuleSet)
{
  struct Case { const char *name, *line; ERRCODE rc; } cases[] = {
    {"31 April", "0 3 31 4 1991-2037 0 EDT 4", MV_DATE_ERR_DAY_IN_MONTH},
    {"month 13", "0 3 1 13 1991-2037 0 EDT 4", MV_DATE_ERR_BAD_MONTH},
    {"not a rule", "every spring", MV_DATE_ERR_BAD_MONTH},
    {"stray quote", "0 3 1 4 \"1991", MV_PROF_E_QUOTE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    write(std::string("[GOOD0]\nname = fine\n[EST5EDT]\nbegin1 = 0 3 1 4 1991-2037 0 EDT 4\nbegin2 = ") +
          c.line + "\nend1 = 0 1 25 10 1991-2037 0 EST 5\n");
    mv_tzrules *r = nullptr;
    EXPECT_EQ(MV_TZRulesCreate(&r, path_.c_str(), nullptr), c.rc);
    EXPECT_EQ(r, nullptr);
  }
}

// Every minute of a steady span converts as the minute it was asked for; a
// transition day has a span of one minute; every zone kind, both years' ends.
TEST_F(TimeZone, SteadySpansConvertAlike)
{
  struct Case { const char *zone; U32 utc; U32 span; } cases[] = {
    {"EST5EDT", minutes(15, 6, 1997, 16, 0), 1440},
    {"EST5EDT", minutes(15, 0, 1997, 4, 59), 1440},          // the local day before, in UTC
    {"EST5EDT", minutes(6, 3, 1997, 7, 30), 1},              // the day clocks go forward
    {"EST5EDT", minutes(26, 9, 1997, 5, 30), 1},             // the day they go back
    {"EST5EDT", minutes(31, 11, 1997, 23, 0), 1440},         // over the turn of the year
    {"AEST-10AEDT", minutes(10, 6, 2003, 3, 0), 1440},
    {"AEST-10AEDT", minutes(4, 9, 1997, 20, 0), 1},           // 5 October there
    {"ANY3ANYD", minutes(15, 2, 1999, 4, 0), 1},
    {"GMT0", minutes(1, 0, 1991, 0, 0), 1440},
    {"JST-9", minutes(20, 7, 2020, 22, 15), 1440},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.utc));
    U32 first = 0, last = 0;
    ASSERT_EQ(MV_TZSteadyUTCSpan(rules_, c.zone, c.utc, &first, &last), MV_OK);
    EXPECT_LE(first, c.utc);
    EXPECT_GE(last, c.utc);
    EXPECT_EQ(last - first + 1, c.span);
    U32 local = 0;
    TZ_TYPE type = 0;
    ASSERT_EQ(MV_TZFromUTCToLocalTime(rules_, c.zone, &local, &type, c.utc, nullptr, 0), MV_OK);
    for (U32 t = first; t <= last; t++) {
      U32 l = 0;
      TZ_TYPE ty = 0;
      ASSERT_EQ(MV_TZFromUTCToLocalTime(rules_, c.zone, &l, &ty, t, nullptr, 0), MV_OK);
      ASSERT_EQ(l - t, local - c.utc) << t;
      ASSERT_EQ(ty, type) << t;
    }
  }
  // a year the lines do not hold: the failure, and utc alone
  U32 first = 1, last = 1;
  EXPECT_EQ(MV_TZSteadyUTCSpan(rules_, "EST5EDT", minutes(1, 6, 2040, 12, 0), &first, &last), TZ_ERR_NOYEAR);
  EXPECT_EQ(first, minutes(1, 6, 2040, 12, 0));
  EXPECT_EQ(last, first);
  EXPECT_NE(MV_TZSteadyUTCSpan(rules_, "NOSUCH5", minutes(1, 6, 2000, 12, 0), &first, &last), MV_OK);
}

// Over two whole years, hour by hour: each span holds no change of offset
// or type, and the spans leave out exactly the four transition days.
TEST_F(TimeZone, SteadySpansHoldNoChange)
{
  U32 oneMinute = 0;
  const U32 from = minutes(1, 0, 1997, 0, 0), to = minutes(1, 0, 1999, 0, 0);
  for (U32 utc = from; utc < to; utc += 60) {
    U32 first = 0, last = 0;
    ASSERT_EQ(MV_TZSteadyUTCSpan(rules_, "EST5EDT", utc, &first, &last), MV_OK);
    if (first == last) {
      oneMinute++;
      continue;
    }
    U32 a = 0, b = 0;
    TZ_TYPE ta = 0, tb = 0;
    ASSERT_EQ(MV_TZFromUTCToLocalTime(rules_, "EST5EDT", &a, &ta, first, nullptr, 0), MV_OK);
    ASSERT_EQ(MV_TZFromUTCToLocalTime(rules_, "EST5EDT", &b, &tb, last, nullptr, 0), MV_OK);
    ASSERT_EQ(a - first, b - last) << utc;
    ASSERT_EQ(ta, tb) << utc;
  }
  EXPECT_EQ(oneMinute, 4u * 24u);
}

} // namespace

}  // namespace timezone_tests
