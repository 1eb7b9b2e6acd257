// Extended-range dates (day numbers from 1901) and the date classes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "date_support.h"
#include "morvane/cxdate.h"

namespace cxdate_tests {

namespace {

using datetest::anyDate;

TEST(DateExt, DayNumbersWeekdaysAndWeeks)
{
  struct Case { const char *name; U16 d, m, y, dayId, weekday, weekOfYear; } cases[] = {
    {"first day", 1, 0, 1901, 1, 2, 1},
    {"first day of 1991", 1, 0, 1991, 32873, 2, 1},
    {"leap day", 29, 1, 1980, 28914, 5, 9},
    {"mid-century", 15, 5, 1950, 18063, 4, 24},
    {"Friday 1 January", 1, 0, 1904, 1096, 5, 53},
    {"year ending before a Thursday", 31, 11, 1902, 730, 3, 1},
    {"last day with a number (a Tuesday)", 4, 5, 2080, 65535, 2, 23},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MV_DATE r = anyDate(c.d, c.m, c.y);
    U16 id = 0, w = 0, wy = 0;
    ASSERT_EQ(MV_DateExtGetDayId(&r, &id), MV_OK);
    EXPECT_EQ(id, c.dayId);
    EXPECT_EQ(r.info.DayId, c.dayId);
    EXPECT_TRUE(r.InfoFlags & MV_DATE_DAYID_VALID);
    ASSERT_EQ(MV_DateExtGetDayOfWeek(&r, &w), MV_OK);
    EXPECT_EQ(w, c.weekday);
    ASSERT_EQ(MV_DateExtGetWeekOfYear(&r, &wy), MV_OK);
    EXPECT_EQ(wy, c.weekOfYear);
    EXPECT_EQ(r.info.WeekOfYear, c.weekOfYear);
  }
}

TEST(DateExt, CacheBelongsToTheNumberingThatFilledIt)
{
  MV_DATE r = anyDate(1, 0, 1991);
  U16 id = 0;
  ASSERT_EQ(MV_DateGetDayId(&r, &id), MV_OK);
  EXPECT_EQ(id, 1);
  ASSERT_EQ(MV_DateExtGetDayId(&r, &id), MV_OK);
  EXPECT_EQ(id, 1);                 // cached by the 1991 routine
  r.InfoFlags = 0;
  ASSERT_EQ(MV_DateExtGetDayId(&r, &id), MV_OK);
  EXPECT_EQ(id, 32873);

  MV_DATE w = anyDate(3, 0, 1991);
  w.info.DayOfWeek = 6;
  w.InfoFlags = MV_DATE_DAYOFWEEK_VALID;
  U16 dow = 0;
  ASSERT_EQ(MV_DateExtGetDayOfWeek(&w, &dow), MV_OK);
  EXPECT_EQ(dow, 6);
  EXPECT_EQ(MV_DateExtGetDayId(nullptr, &id), MV_DATE_ERR_NO_RECORD);
}

TEST(DateExt, WeekOfMonth)
{
  MV_DATE first = anyDate(1, 5, 1901), second = anyDate(2, 5, 1901), last = anyDate(30, 5, 1901);
  U16 w = 9;
  ASSERT_EQ(MV_DateExtGetWeekOfMonth(&first, &w), MV_OK);   // 1 June 1901 is a Saturday
  EXPECT_EQ(w, 0);
  ASSERT_EQ(MV_DateExtGetWeekOfMonth(&second, &w), MV_OK);
  EXPECT_EQ(w, 1);
  ASSERT_EQ(MV_DateExtGetWeekOfMonth(&last, &w), MV_OK);
  EXPECT_EQ(w, 5);
}

TEST(DateExt, MovesAreThoseOfTheDateRoutines)
{
  MV_DATE r = anyDate(31, 11, 1950);
  ASSERT_EQ(MV_DateExtTomorrow(&r), MV_OK);
  EXPECT_EQ(r.dmy.Day, 1); EXPECT_EQ(r.dmy.Month, 0); EXPECT_EQ(r.dmy.Year, 1951);
  ASSERT_EQ(MV_DateExtOffset(&r, -366), MV_OK);
  EXPECT_EQ(r.dmy.Day, 31); EXPECT_EQ(r.dmy.Month, 11); EXPECT_EQ(r.dmy.Year, 1949);
  MV_DATE out = {};
  EXPECT_EQ(MV_DateExtCompute(&r, 2, 5, &out), MV_DATE_ERR_BAD_UNIT);
  EXPECT_EQ(MV_DateExtSet(&r, 29, 1, 1901), MV_DATE_ERR_DAY_IN_MONTH);
}

ERRCODE PrevMonth(MV_DATE *r) { return MV_DateExtPrevMonth(r); }
ERRCODE NextMonth(MV_DATE *r) { return MV_DateExtNextMonth(r); }
ERRCODE Far70000(MV_DATE *r) { return MV_DateExtOffsetFar(r, 70000); }
ERRCODE ThreeMonths(MV_DATE *r)
{
  MV_DATE src = *r;
  return MV_DateExtCompute(&src, 3, MV_DATE_UNIT_MONTHS, r);
}

TEST(DateExt, DatesWithoutA1991DayNumberAreStoredAndMoved)
{
  struct Case {
    const char *name;
    U16 d, m, y;
    ERRCODE (*move)(MV_DATE *);
    U16 toD, toM, toY;
  } cases[] = {
      {"yesterday before 1991", 1, 0, 1991, MV_DateExtYesterday, 31, 11, 1990},
      {"previous month before 1991", 31, 0, 1991, PrevMonth, 31, 11, 1990},
      {"tomorrow after 4 June 2170", 4, 5, 2170, MV_DateExtTomorrow, 5, 5, 2170},
      {"next month after 4 June 2170", 5, 4, 2170, NextMonth, 5, 5, 2170},
      {"first day of a month of 1900", 15, 2, 1900, MV_DateExtSetToFirstDayOfMonth, 1, 2, 1900},
      {"last day of February 1904", 3, 1, 1904, MV_DateExtSetToLastDayOfMonth, 29, 1, 1904},
      {"a 32-bit count from 1901", 1, 0, 1901, Far70000, 26, 7, 2092},
      {"months across 1950", 1, 11, 1950, ThreeMonths, 1, 2, 1951},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MV_DATE r = anyDate(c.d, c.m, c.y);
    ASSERT_EQ(c.move(&r), MV_OK);
    EXPECT_EQ(r.dmy.Day, c.toD);
    EXPECT_EQ(r.dmy.Month, c.toM);
    EXPECT_EQ(r.dmy.Year, c.toY);
  }
  MV_DATE r = {};
  EXPECT_EQ(MV_DateExtSet(&r, 1, 0, 1850), MV_OK);
  EXPECT_EQ(MV_DateSet(&r, 1, 0, 1850), MV_DATE_ERR_OUT_OF_RANGE) << "the 1991 routine refuses it";
}

struct Thrown {
  bool thrown = false;
  int value = 0;
  std::string module;
  long label = 0;
  unsigned long code = 0;
};

template <typename F>
Thrown capture(F f)
{
  Thrown t;
  CX_Except::sLastServiceLabel = 0;
  try {
    f();
  } catch (int v) {
    t.thrown = true;
    t.value = v;
    t.module = CX_Except::GetModule(v);
    t.label = CX_Except::GetLabel(v);
    t.code = CX_Except::GetError(v);
  }
  return t;
}

void expectDate(const CX_Date1991 &c, U16 d, U16 m, U16 y)
{
  U16 day = 0, month = 0, year = 0;
  c.Get(&day, &month, &year);
  EXPECT_EQ(day, d);
  EXPECT_EQ(month, m);
  EXPECT_EQ(year, y);
}

TEST(DateClasses, DefaultsAreFirstFebruaryOfTheBaseYear)
{
  expectDate(CX_Date1991(), 1, 1, 1991);
  expectDate(CX_Date1901(), 1, 1, 1901);
}

TEST(DateClasses, DayCountsRoundTrip)
{
  CX_Date1991 a(CX_DaysSince1991(1));
  expectDate(a, 1, 0, 1991);
  for (U16 n : {1, 31, 32, 366, 32767}) {
    SCOPED_TRACE(n);
    a.Set(CX_DaysSince1991(n));
    CX_DaysSince1991 back{};
    a.Get(&back);
    EXPECT_EQ(back, n);

    CX_Date1901 b;
    b.Set(CX_DaysSince1901(n));
    CX_DaysSince1901 back01{};
    b.Get(&back01);
    EXPECT_EQ(back01, n);
    b.Set(CX_DaysSince1991(n));
    CX_DaysSince1991 back91{};
    b.Get(&back91);
    EXPECT_EQ(back91, n);
    EXPECT_TRUE(b == CX_Date1991(CX_DaysSince1991(n)));
  }
  expectDate(CX_Date1901(CX_DaysSince1901(1)), 1, 0, 1901);
  CX_Date1901 b;
  b.Set(CX_DaysSince1991(1));
  expectDate(b, 1, 0, 1991);
}

TEST(DateClasses, FailuresThrow1003WithModuleLabelAndCode)
{
  struct Case { const char *name; std::function<void()> f; const char *module; long label; unsigned long code; } cases[] = {
    {"1991 count 0", [] { CX_Date1991 d{CX_DaysSince1991(0)}; }, "cxDate91", 20, 1},
    {"1991 count 32768", [] { CX_Date1991 d; d.Set(CX_DaysSince1991(32768)); }, "cxDate91", 230, 1},
    {"1901 count 0", [] { CX_Date1901 d{CX_DaysSince1901(0)}; }, "cxDate01", 20, 1},
    {"1901 set count since 1991", [] { CX_Date1901 d; d.Set(CX_DaysSince1991(0)); }, "cxDate01", 250, 1},
    {"year before the base", [] { CX_Date1991 d(1, 0, 1990); }, "cxDate91", 30, 1},
    {"1901 year before the base", [] { CX_Date1901 d(31, 11, 1900); }, "cxDate01", 30, 1},
    {"library refuses the day", [] { CX_Date1991 d(30, 1, 1996); }, "cxDate91", 35, MV_DATE_ERR_DAY_IN_MONTH},
    {"set January of the base year", [] { CX_Date1991 d; d.Set(31, 0, 1991); }, "cxDate91", 120, 1},
    {"set December 2037", [] { CX_Date1901 d; d.Set(1, 11, 2037); }, "cxDate01", 120, 1},
    {"set 2038", [] { CX_Date1991 d; d.Set(1, 5, 2038); }, "cxDate91", 120, 1},
    {"set a day past the month", [] { CX_Date1991 d; d.Set(31, 3, 1997); }, "cxDate91", 120, 1},
    {"count since 1991 before 1991", [] { CX_Date1901 d(5, 4, 1985); CX_DaysSince1991 n; d.Get(&n); }, "cxDate01", 240, 1},
    {"month step into December 2037", [] { CX_Date1991 d(15, 10, 2037); d.OffsetMonth(1); }, "cxDate91", 120, 1},
    {"no record for Get", [] { CX_Date1991 d; d.Get(static_cast<MV_DATE *>(nullptr)); }, "cxDate91", 110, MV_DATE_ERR_NO_RECORD},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Thrown t = capture(c.f);
    ASSERT_TRUE(t.thrown);
    EXPECT_EQ(t.value, 1003);
    EXPECT_EQ(t.module, c.module);
    EXPECT_EQ(t.label, c.label);
    EXPECT_EQ(t.code, c.code);
  }
  // the constructor takes January 1991 that Set refuses
  EXPECT_FALSE(capture([] { CX_Date1991 d(31, 0, 1991); }).thrown);
}

TEST(DateClasses, MonthAndYearSteps)
{
  struct Case { const char *name; U16 d, m, y; bool years; S16 n; U16 rd, rm, ry; } cases[] = {
    {"back over the year", 15, 0, 1996, false, -1, 15, 11, 1995},
    {"13 months, day clamped", 31, 0, 1996, false, 13, 28, 1, 1997},
    {"a year back in months", 10, 0, 1996, false, -12, 10, 0, 1995},
    {"25 months back", 31, 2, 1996, false, -25, 28, 1, 1994},
    {"leap day plus a year", 29, 1, 1996, true, 1, 28, 1, 1997},
    {"leap day plus four years", 29, 1, 1996, true, 4, 29, 1, 2000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CX_Date1991 a(c.d, c.m, c.y);
    CX_Date1901 b(c.d, c.m, c.y);
    if (c.years) { a.OffsetYear(c.n); b.OffsetYear(c.n); }
    else { a.OffsetMonth(c.n); b.OffsetMonth(c.n); }
    expectDate(a, c.rd, c.rm, c.ry);
    expectDate(b, c.rd, c.rm, c.ry);
  }
  CX_Date1901 old(15, 0, 1950);
  old.OffsetMonth(-587);                   // far before 1991, back to February 1901
  expectDate(old, 15, 1, 1901);
}

TEST(DateClasses, QueriesAndComparisons)
{
  CX_Date1901 d(5, 4, 1985);
  EXPECT_EQ(d.GetDayOfWeek(), 0);          // a Sunday
  EXPECT_EQ(d.GetWeekOfMonth(), 1);
  EXPECT_EQ(d.GetNumDaysInMonth(), 31);
  EXPECT_EQ(d.GetNumDaysInYear(), 365);
  CX_DaysSince1901 n{};
  d.Get(&n);
  EXPECT_EQ(n, 30806);
  MV_DATE out = {};
  out.InfoFlags = MV_DATE_DAYID_VALID;
  d.Get(&out);
  EXPECT_EQ(out.InfoFlags, 0u);
  EXPECT_EQ(out.dmy.Day, 5);

  d.Tomorrow();
  expectDate(d, 6, 4, 1985);
  d.Yesterday();
  d.Yesterday();
  expectDate(d, 4, 4, 1985);
  d.Offset(-31);
  expectDate(d, 3, 3, 1985);
  d.SetToLastDayOfMonth();
  expectDate(d, 30, 3, 1985);
  d.SetToFirstDayOfMonth();
  expectDate(d, 1, 3, 1985);

  CX_Date1991 a(1, 1, 1997), b(3, 2, 1997), c = a;
  EXPECT_TRUE(a == c);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(b > a);
  EXPECT_TRUE(a <= c && a <= b);
  EXPECT_TRUE(b >= a && c >= a);
  EXPECT_FALSE(a > b);
  EXPECT_EQ(CX_Date1991(1, 0, 1992).GetNumDaysInYear(), 366);
  EXPECT_EQ(CX_Date1991(3, 0, 1991).GetDayOfWeek(), 4);
}

} // namespace

}  // namespace cxdate_tests
