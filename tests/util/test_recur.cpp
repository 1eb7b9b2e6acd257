// Recurrence expansion: each unit, exclusions, limits and the error cases.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "date_support.h"
#include "morvane/cxdate.h"
#include "morvane/mvrecur.h"

namespace recur_tests {

namespace {

using datetest::anyDate;
using datetest::date;

HLIST ids(std::initializer_list<U16> values)
{
  HLIST h = nullptr;
  EXPECT_EQ(MV_ListCreate(&h, 2, 0, MV_LIST_PLAIN, nullptr, nullptr), MV_OK);
  for (U16 v : values) EXPECT_EQ(MV_ListAddLast(h, &v, nullptr), MV_OK);
  return h;
}

int sameDay(const void *a, const void *b, U32)
{
  const MV_DATE *x = static_cast<const MV_DATE *>(a), *y = static_cast<const MV_DATE *>(b);
  if (x->dmy.Year != y->dmy.Year) return x->dmy.Year - y->dmy.Year;
  if (x->dmy.Month != y->dmy.Month) return x->dmy.Month - y->dmy.Month;
  return x->dmy.Day - y->dmy.Day;
}

HLIST dates(std::initializer_list<MV_DATE> values)
{
  HLIST h = nullptr;
  EXPECT_EQ(MV_ListCreate(&h, sizeof(MV_DATE), 0, MV_LIST_PLAIN, sameDay, nullptr), MV_OK);
  for (const MV_DATE &d : values) EXPECT_EQ(MV_ListAddLast(h, &d, nullptr), MV_OK);
  return h;
}

// "seq:day.month+1.year" for every element, in list order
std::vector<std::string> contents(HLIST h)
{
  std::vector<std::string> out;
  U16 seq = 0;
  MV_DATE d;
  for (ERRCODE rc = MV_ListGetFirst(h, &seq, &d); rc == MV_OK; rc = MV_ListGetNext(h, &seq, &d))
    out.push_back(std::to_string(seq) + ":" + std::to_string(d.dmy.Day) + "." +
                  std::to_string(d.dmy.Month + 1) + "." + std::to_string(d.dmy.Year));
  return out;
}

// A rule and the lists it owns, freed at the end of the test.
struct Rule {
  MV_RECURPARMS r = {};
  Rule(U16 unit, U16 stepSize, MV_DATE start, MV_DATE end, HLIST sel = nullptr)
  {
    r.StepUnit = unit;
    r.StepSize = stepSize;
    r.DateStart = start;
    r.DateEnd = end;
    r.StepSelList = sel;
  }
  ~Rule()
  {
    for (HLIST *h : {&r.StepSelList, &r.hExclDaysOfWeek, &r.hExclDateList})
      if (*h) MV_ListDestroy(h);
  }
  std::vector<std::string> expand(U32 flags = MV_RECUR_CREATE, U32 max = 0, ERRCODE want = MV_OK, bool ext = false)
  {
    HLIST out = nullptr;
    ERRCODE rc = ext ? MV_DateExtGenRecur(flags, &r, &out, max) : MV_DateGenRecur(flags, &r, &out, max);
    EXPECT_EQ(rc, want);
    std::vector<std::string> got = out ? contents(out) : std::vector<std::string>{};
    if (out) MV_ListDestroy(&out);
    return got;
  }
};

typedef std::vector<std::string> Dates;

TEST(Recur, Daily)
{
  Rule every2(MV_RECUR_DAILY, 2, date(1, 2, 1997), date(7, 2, 1997));
  EXPECT_EQ(every2.expand(), (Dates{"1:1.3.1997", "2:3.3.1997", "3:5.3.1997", "4:7.3.1997"}));
  EXPECT_EQ(every2.expand(MV_RECUR_CREATE, 3), (Dates{"1:1.3.1997", "2:3.3.1997", "3:5.3.1997"}));

  Rule overYearEnd(MV_RECUR_DAILY, 1, date(30, 11, 1996), date(2, 0, 1997));
  EXPECT_EQ(overYearEnd.expand(), (Dates{"1:30.12.1996", "2:31.12.1996", "3:1.1.1997", "4:2.1.1997"}));

  Rule backwards(MV_RECUR_DAILY, 1, date(9, 2, 1997), date(1, 2, 1997));
  EXPECT_EQ(backwards.expand(), (Dates{"1:9.3.1997"}));   // the start is always looked at
}

TEST(Recur, Weekly)
{
  // Monday and Wednesday from Wednesday 5 March: the period is the 7 days from the start
  Rule monWed(MV_RECUR_WEEKLY, 1, date(5, 2, 1997), date(17, 2, 1997), ids({1, 3}));
  EXPECT_EQ(monWed.expand(), (Dates{"1:5.3.1997", "2:10.3.1997", "3:12.3.1997", "4:17.3.1997"}));

  // the count is tested between periods: a week's three dates all come
  Rule three(MV_RECUR_WEEKLY, 1, date(2, 2, 1997), date(31, 2, 1997), ids({1, 3, 5}));
  EXPECT_EQ(three.expand(MV_RECUR_CREATE, 2), (Dates{"1:3.3.1997", "2:5.3.1997", "3:7.3.1997"}));

  Rule fortnight(MV_RECUR_WEEKLY, 2, date(2, 2, 1997), date(31, 2, 1997), ids({0}));
  EXPECT_EQ(fortnight.expand(), (Dates{"1:2.3.1997", "2:16.3.1997", "3:30.3.1997"}));

  Rule cut(MV_RECUR_WEEKLY, 1, date(2, 2, 1997), date(4, 2, 1997), ids({0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(cut.expand(), (Dates{"1:2.3.1997", "2:3.3.1997", "3:4.3.1997"}));
}

TEST(Recur, MonthlyByDay)
{
  Rule firstAndFifteenth(MV_RECUR_MONTHLY_DAY, 1, date(1, 0, 1997), date(31, 2, 1997), ids({0, 14}));
  EXPECT_EQ(firstAndFifteenth.expand(), (Dates{"1:1.1.1997", "2:15.1.1997", "3:1.2.1997", "4:15.2.1997",
                                               "5:1.3.1997", "6:15.3.1997"}));

  // from 31 January: periods 31.1-27.2, 28.2-27.3, 28.3-27.4, 28.4-30.4 (cut)
  Rule endOfMonth(MV_RECUR_MONTHLY_DAY, 1, date(31, 0, 1997), date(30, 3, 1997), ids({27, 30}));
  EXPECT_EQ(endOfMonth.expand(), (Dates{"1:31.1.1997", "2:28.2.1997", "3:28.3.1997", "4:31.3.1997",
                                        "5:28.4.1997"}));
}

TEST(Recur, MonthlyByPosition)
{
  // last Friday (28 + 5) and second Tuesday (7 + 2); January 1997 has five Fridays
  Rule r(MV_RECUR_MONTHLY_POS, 1, date(1, 0, 1997), date(31, 2, 1997), ids({28 + 5, 7 + 2}));
  EXPECT_EQ(r.expand(), (Dates{"1:14.1.1997", "2:31.1.1997", "3:11.2.1997", "4:28.2.1997",
                               "5:11.3.1997", "6:28.3.1997"}));
  // fourth Friday is not the last one in January
  Rule fourth(MV_RECUR_MONTHLY_POS, 1, date(1, 0, 1997), date(28, 1, 1997), ids({21 + 5}));
  EXPECT_EQ(fourth.expand(), (Dates{"1:24.1.1997", "2:28.2.1997"}));
}

TEST(Recur, YearlyFromLeapDay)
{
  Rule r(MV_RECUR_YEARLY, 1, date(29, 1, 1996), date(1, 2, 2004));
  EXPECT_EQ(r.expand(), (Dates{"1:29.2.1996", "5:29.2.2000", "9:29.2.2004"}));
  // the skipped years count toward the maximum
  EXPECT_EQ(r.expand(MV_RECUR_CREATE, 4), (Dates{"1:29.2.1996"}));
  EXPECT_EQ(r.expand(MV_RECUR_CREATE, 5), (Dates{"1:29.2.1996", "5:29.2.2000"}));
}

TEST(Recur, Exclusions)
{
  Rule daily(MV_RECUR_DAILY, 1, date(1, 2, 1997), date(4, 2, 1997));
  daily.r.hExclDaysOfWeek = ids({0});           // 2 March 1997 is a Sunday
  EXPECT_EQ(daily.expand(), (Dates{"1:1.3.1997", "2:3.3.1997", "3:4.3.1997"}));

  Rule yearly(MV_RECUR_YEARLY, 1, date(2, 2, 1997), date(2, 2, 1998));
  yearly.r.hExclDaysOfWeek = ids({0, 1, 2, 3, 4, 5, 6});
  yearly.r.hExclDateList = dates({date(2, 2, 1997)});
  EXPECT_EQ(yearly.expand(MV_RECUR_CREATE | MV_RECUR_EXCLDATES), (Dates{"1:2.3.1997", "2:2.3.1998"}));

  Rule monthly(MV_RECUR_MONTHLY_DAY, 1, date(1, 0, 1997), date(28, 1, 1997), ids({14}));
  monthly.r.hExclDateList = dates({date(15, 1, 1997)});
  EXPECT_EQ(monthly.expand(MV_RECUR_CREATE | MV_RECUR_EXCLDATES), (Dates{"1:15.1.1997"}));
  EXPECT_EQ(monthly.expand(MV_RECUR_CREATE), (Dates{"1:15.1.1997", "2:15.2.1997"}));   // list not honoured

  Rule pos(MV_RECUR_MONTHLY_POS, 1, date(1, 0, 1997), date(28, 1, 1997), ids({7 + 2}));
  pos.r.hExclDateList = dates({date(14, 0, 1997)});
  EXPECT_EQ(pos.expand(MV_RECUR_CREATE | MV_RECUR_EXCLDATES), (Dates{"1:11.2.1997"}));
}

TEST(Recur, ReusedList)
{
  Rule r(MV_RECUR_DAILY, 1, date(1, 2, 1997), date(2, 2, 1997));
  HLIST out = nullptr;
  ASSERT_EQ(MV_ListCreate(&out, 2, sizeof(MV_DATE), MV_LIST_PLAIN, nullptr, nullptr), MV_OK);
  U16 old = 99;
  MV_DATE d = date(1, 0, 1991);
  ASSERT_EQ(MV_ListAddLast(out, &old, &d), MV_OK);
  ASSERT_EQ(MV_DateGenRecur(MV_RECUR_REUSE, &r.r, &out, 0), MV_OK);
  EXPECT_EQ(contents(out), (Dates{"1:1.3.1997", "2:2.3.1997"}));
  // create wins over reuse: the held list is left alone
  HLIST held = out;
  ASSERT_EQ(MV_DateGenRecur(MV_RECUR_CREATE | MV_RECUR_REUSE, &r.r, &out, 0), MV_OK);
  EXPECT_NE(out, held);
  EXPECT_EQ(contents(held), (Dates{"1:1.3.1997", "2:2.3.1997"}));
  MV_ListDestroy(&out);

  HLIST wrong = nullptr;
  ASSERT_EQ(MV_ListCreate(&wrong, 2, 4, MV_LIST_PLAIN, nullptr, nullptr), MV_OK);
  HLIST keep = wrong;
  EXPECT_EQ(MV_DateGenRecur(MV_RECUR_REUSE, &r.r, &wrong, 0), MV_RECUR_ERR_SIZE);
  EXPECT_EQ(wrong, keep);
  MV_ListDestroy(&wrong);
  HLIST none = nullptr;
  EXPECT_EQ(MV_DateGenRecur(MV_RECUR_REUSE, &r.r, &none, 0), MV_RECUR_ERR_QUERY);
  MV_ListDestroy(&held);
}

TEST(Recur, Errors)
{
  HLIST wideIds = nullptr;
  ASSERT_EQ(MV_ListCreate(&wideIds, 4, 0, MV_LIST_PLAIN, nullptr, nullptr), MV_OK);
  struct Case { const char *name; U32 flags; U16 unit, stepSize; HLIST sel; ERRCODE rc; } cases[] = {
    {"neither create nor reuse", MV_RECUR_EXCLDATES, MV_RECUR_DAILY, 1, nullptr, MV_RECUR_ERR_NOLIST},
    {"unit 0", MV_RECUR_CREATE, 0, 1, nullptr, MV_RECUR_ERR_UNIT},
    {"unit 6", MV_RECUR_CREATE, 6, 1, nullptr, MV_RECUR_ERR_UNIT},
    {"weekly without selection", MV_RECUR_CREATE, MV_RECUR_WEEKLY, 1, nullptr, MV_RECUR_ERR_NOSEL},
    {"monthly without selection", MV_RECUR_CREATE, MV_RECUR_MONTHLY_DAY, 1, nullptr, MV_RECUR_ERR_NOSEL},
    {"selection ids of 4 bytes", MV_RECUR_CREATE, MV_RECUR_MONTHLY_POS, 1, wideIds, MV_RECUR_ERR_SIZE},
    {"step 0", MV_RECUR_CREATE, MV_RECUR_DAILY, 0, nullptr, MV_RECUR_ERR_STEP},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MV_RECURPARMS r = {};
    r.StepUnit = c.unit;
    r.StepSize = c.stepSize;
    r.StepSelList = c.sel;
    r.DateStart = date(1, 0, 1997);
    r.DateEnd = date(1, 1, 1997);
    HLIST out = nullptr;
    EXPECT_EQ(MV_DateGenRecur(c.flags, &r, &out, 0), c.rc);
    EXPECT_EQ(out, nullptr);    // nothing left behind
  }
  MV_ListDestroy(&wideIds);
}

TEST(Recur, ExtendedRangeUsesItsOwnWeekdays)
{
  // Mondays of June 1950
  Rule r(MV_RECUR_WEEKLY, 1, anyDate(1, 5, 1950), anyDate(30, 5, 1950), ids({1}));
  EXPECT_EQ(r.expand(MV_RECUR_CREATE, 0, MV_OK, true),
            (Dates{"1:5.6.1950", "2:12.6.1950", "3:19.6.1950", "4:26.6.1950"}));
  // and moves through the months before 1991
  Rule monthly(MV_RECUR_MONTHLY_DAY, 1, anyDate(1, 10, 1950), anyDate(31, 0, 1951), ids({0}));
  EXPECT_EQ(monthly.expand(MV_RECUR_CREATE, 0, MV_OK, true), (Dates{"1:1.11.1950", "2:1.12.1950", "3:1.1.1951"}));
  Rule daily(MV_RECUR_DAILY, 1, anyDate(30, 11, 1990), anyDate(2, 0, 1991));
  EXPECT_EQ(daily.expand(MV_RECUR_CREATE, 0, MV_OK, true), (Dates{"1:30.12.1990", "2:31.12.1990", "3:1.1.1991",
                                                                  "4:2.1.1991"}));
}

TEST(Recur, TheLastNumberedDayEndsAnExpansionThatWouldPassIt)
{
  // The end date beyond 4 June 2170 (stored by the extended routines): the
  // dates stop at the last day that has a day number, without a failure.
  const MV_DATE end = anyDate(31, 11, 2170);
  struct Case {
    const char *name;
    U16 unit, size;
    MV_DATE start;
    std::initializer_list<U16> sel;
    Dates want;
  } cases[] = {
      {"daily", MV_RECUR_DAILY, 1, date(2, 5, 2170), {}, {"1:2.6.2170", "2:3.6.2170", "3:4.6.2170"}},
      {"weekly, every day", MV_RECUR_WEEKLY, 1, date(2, 5, 2170), {0, 1, 2, 3, 4, 5, 6},
       {"1:2.6.2170", "2:3.6.2170", "3:4.6.2170"}},
      {"monthly, the 1st and the 3rd", MV_RECUR_MONTHLY_DAY, 1, date(1, 4, 2170), {0, 2},
       {"1:1.5.2170", "2:3.5.2170", "3:1.6.2170", "4:3.6.2170"}},
      {"yearly", MV_RECUR_YEARLY, 5, date(4, 5, 2160), {}, {"1:4.6.2160", "2:4.6.2165", "3:4.6.2170"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Rule r(c.unit, c.size, c.start, end, c.sel.size() ? ids(c.sel) : nullptr);
    EXPECT_EQ(r.expand(), c.want);
  }
}

} // namespace

}  // namespace recur_tests
