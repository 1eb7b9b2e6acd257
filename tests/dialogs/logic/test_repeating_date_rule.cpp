/* The repeating-dates rule over a fake window: what each frequency yields,
** weekends and holidays left out or kept, the two ends of the range, the
** server's limit on dates, and the messages of a refused rule. */
#include "dbtest.h"

#include "repeating_date_fake.h"

namespace repeating_date_rule_tests {

using namespace repeattest;

namespace {

using E = VRX_RepeatingDateDialog::EError;

/* A database off line that reports a server version. */
struct Db {
  TempDir dir;
  std::string path = dir.File("profile");
  CountingHooks hooks;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  Db()
  {
    std::ofstream(path) << "[MVSCHED]\nerrlog=FALSE\n";
    VRX_SetAppHooks(&hooks);
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new TestDatabase(profile.get()));
    db->SetServerVersion("A.02.60");
  }
  ~Db() { VRX_SetAppHooks(nullptr); }
};

struct RuleCase {
  const char *name;
  U32 start;
  std::function<void(FakeRepeating &)> rule;
  std::vector<std::string> dates;   // empty: refused with error
  std::vector<E> errors;
};

const U32 kMon3Mar97 = Day(3, 3, 1997);

void Weekends(FakeRepeating &r)
{
  r.mIncludeSaturdays = r.mIncludeSundays = 1;
}

const RuleCase kRules[] = {
    {"DefaultOnSaturdayGivesNoDate", Day(1, 3, 1997), [](FakeRepeating &) {}, {}, {E::eNoDates}},
    {"DefaultOnWorkingDayGivesTheStart", kMon3Mar97, [](FakeRepeating &) {}, {"3.3.1997"}, {}},
    {"DailyMondayToSundayNextWeekLeavesOutWeekends", kMon3Mar97,
     [](FakeRepeating &r) { r.mUntil = Day(16, 3, 1997); },
     {"3.3.1997", "4.3.1997", "5.3.1997", "6.3.1997", "7.3.1997", "10.3.1997", "11.3.1997", "12.3.1997",
      "13.3.1997", "14.3.1997"},
     {}},
    {"DailyEveryThirdDayWithWeekendsKept", kMon3Mar97,
     [](FakeRepeating &r) {
       Weekends(r);
       r.mDailyEveryDay = 0, r.mDailyEveryN = 1, r.mDailyStep = 3, r.mUntil = Day(12, 3, 1997);
     },
     {"3.3.1997", "6.3.1997", "9.3.1997", "12.3.1997"},
     {}},
    {"SundaysKeptSaturdaysLeftOut", Day(7, 3, 1997),
     [](FakeRepeating &r) { r.mIncludeSundays = 1, r.mUntil = Day(10, 3, 1997); },
     {"7.3.1997", "9.3.1997", "10.3.1997"},
     {}},
    {"UntilBeforeStartRefused", kMon3Mar97, [](FakeRepeating &r) { r.mUntil = Day(2, 3, 1997); }, {},
     {E::eStartAfterEnd}},
    {"UntilOnTheStartGivesOneDate", kMon3Mar97, [](FakeRepeating &r) { r.mUntil = kMon3Mar97; }, {"3.3.1997"},
     {}},
    {"UntilIn2038Refused", kMon3Mar97, [](FakeRepeating &r) { r.mUntil = Day(1, 1, 2038) + 1440 * 10; }, {},
     {E::eEndPastMaxYear}},
    {"UntilLastDayOf2037Accepted", Day(31, 12, 2037), [](FakeRepeating &r) { r.mUntil = Day(31, 12, 2037); },
     {"31.12.2037"}, {}},
    {"ForOneMonthFrom31JanuaryEndsOn27February", Day(31, 1, 1997),
     [](FakeRepeating &r) {
       Weekends(r);
       r.mFrequency = r.kWeekly, r.days[4] = true;   // Thursdays besides the start's Friday
       r.mUseUntil = 0, r.mUseFor = 1, r.mForValue = 1, r.mForUnit = 2;
     },
     {"31.1.1997", "6.2.1997", "7.2.1997", "13.2.1997", "14.2.1997", "20.2.1997", "21.2.1997", "27.2.1997"},
     {}},
    {"ForTwoWeeksFromMondayEndsOnSunday", kMon3Mar97,
     [](FakeRepeating &r) {
       Weekends(r);
       r.mUseUntil = 0, r.mUseFor = 1, r.mForValue = 2, r.mForUnit = 1, r.mDailyEveryN = 1, r.mDailyEveryDay = 0,
       r.mDailyStep = 13;
     },
     {"3.3.1997", "16.3.1997"},
     {}},
    {"WeeklyEveryTwoWeeksOnMondayAndFridayFromWednesday", Day(5, 3, 1997),
     [](FakeRepeating &r) {
       r.mFrequency = r.kWeekly, r.days[3] = false, r.days[1] = r.days[5] = true;
       r.mWeeklyEveryWeek = 0, r.mWeeklyEveryN = 1, r.mWeeklyStep = 2, r.mUntil = Day(25, 3, 1997);
     },
     {"7.3.1997", "10.3.1997", "21.3.1997", "24.3.1997"},
     {}},
    {"WeeklyWithNoDayRefused", Day(5, 3, 1997),
     [](FakeRepeating &r) { r.mFrequency = r.kWeekly, r.days[3] = false, r.mUntil = Day(25, 3, 1997); }, {},
     {E::eNoDayChosen}},
    {"MonthlyEveryTwoMonthsOnFirstAndFifteenth", Day(20, 1, 1997),
     [](FakeRepeating &r) {
       Weekends(r);
       r.mFrequency = r.kMonthlyDate, r.mMonthOnDay = 0, r.mMonthOnList = 1, r.mMonthDateStep = 2;
       r.dates.SelectOnly({0, 14});
       r.mUntil = Day(30, 4, 1997);
     },
     {"1.2.1997", "15.2.1997", "1.4.1997", "15.4.1997"},
     {}},
    {"MonthlyOnThe31stOnlyInLongMonths", Day(31, 1, 1997),
     [](FakeRepeating &r) {
       Weekends(r);
       r.mFrequency = r.kMonthlyDate, r.mUntil = Day(31, 12, 1997);
     },
     {"31.1.1997", "31.3.1997", "31.5.1997", "31.7.1997", "31.8.1997", "31.10.1997", "31.12.1997"},
     {}},
    {"MonthlyOnThe29thHasFebruaryInLeapYearsOnly", Day(29, 1, 1996),
     [](FakeRepeating &r) {
       Weekends(r);
       r.mFrequency = r.kMonthlyDate, r.mMonthDateStep = 1, r.mUntil = Day(31, 3, 1997);
       r.mMonthOnDay = 0, r.mMonthOnList = 1, r.dates.SelectOnly({28});
     },
     {"29.1.1996", "29.2.1996", "29.3.1996", "29.4.1996", "29.5.1996", "29.6.1996", "29.7.1996", "29.8.1996",
      "29.9.1996", "29.10.1996", "29.11.1996", "29.12.1996", "29.1.1997", "29.3.1997"},
     {}},
    {"MonthlyWithNoRowRefused", Day(20, 1, 1997),
     [](FakeRepeating &r) {
       r.mFrequency = r.kMonthlyDate, r.mMonthOnDay = 0, r.mMonthOnList = 1, r.dates.SelectOnly({});
       r.mUntil = Day(30, 4, 1997);
     },
     {}, {E::eNoDayChosen}},
    {"MonthlyOnLastFridayTakesTheFourthWhenNoFifth", Day(1, 1, 1997),
     [](FakeRepeating &r) {
       r.mFrequency = r.kMonthlyDay, r.positions.SelectOnly({28 + 5}), r.mUntil = Day(31, 3, 1997);
     },
     {"31.1.1997", "28.2.1997", "28.3.1997"},
     {}},
    {"MonthlyOnFourthFriday", Day(1, 1, 1997),
     [](FakeRepeating &r) {
       r.mFrequency = r.kMonthlyDay, r.positions.SelectOnly({21 + 5}), r.mUntil = Day(31, 3, 1997);
     },
     {"24.1.1997", "28.2.1997", "28.3.1997"},
     {}},
    {"MonthlyByPositionWithNoRowRefused", Day(1, 1, 1997),
     [](FakeRepeating &r) { r.mFrequency = r.kMonthlyDay, r.positions.SelectOnly({}), r.mUntil = Day(31, 3, 1997); },
     {}, {E::eNoDayChosen}},
    {"YearlyFrom29FebruaryKeepsWeekendsAndLeapYearsOnly", Day(29, 2, 1996),
     [](FakeRepeating &r) { r.mFrequency = r.kYearly, r.mUntil = Day(1, 3, 2004); },
     {"29.2.1996", "29.2.2000", "29.2.2004"},
     {}},
};

class RepeatingRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RepeatingRule, Yields)
{
  const RuleCase &c = GetParam();
  Db d;
  FakeRepeating r(*d.db);
  r.Open(c.start);
  c.rule(r);
  int ok = r.OnOK();
  EXPECT_EQ(ok != 0, !c.dates.empty());
  if (ok) {
    EXPECT_EQ(r.Dates(), c.dates);
  }
  EXPECT_EQ(r.errors, c.errors);
  HLIST out = nullptr;
  r.GetOutput(&out);
  EXPECT_EQ(out, r.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatingRule, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase> &i) { return std::string(i.param.name); });

TEST(RepeatingRuleSetUp, StartPreselectsItsDayItsPositionAndItsWeekday)
{
  Db d;
  struct Case {
    const char *name;
    U32 start;
    U16 dayRow, positionRow, weekday;
  } cases[] = {
      {"a fifth Friday selects the last Friday", Day(29, 5, 1998), 28, 28 + 5, 5},
      {"a first Saturday", Day(1, 3, 1997), 0, 6, 6},
      {"a second Monday", Day(10, 3, 1997), 9, 7 + 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FakeRepeating r(*d.db);
    r.Open(c.start);
    EXPECT_EQ(r.mStartDayRow, c.dayRow);
    EXPECT_EQ(r.mStartPositionRow, c.positionRow);
    EXPECT_EQ(r.dates.Selected(), std::vector<unsigned short>{c.dayRow});
    EXPECT_EQ(r.positions.Selected(), std::vector<unsigned short>{c.positionRow});
    EXPECT_TRUE(r.days[c.weekday]);
    EXPECT_EQ(r.dates.CountItems(), 31);
    EXPECT_EQ(r.positions.CountItems(), 35);
    EXPECT_EQ(r.dates.Texts()[21], "22nd");
    EXPECT_EQ(r.positions.Texts()[34], "Last Saturday");
    EXPECT_EQ(r.shown, "daily");
    EXPECT_EQ(r.mUseUntil, 1);
    EXPECT_EQ(r.mUntil, c.start);
    EXPECT_EQ(r.mIncludeHolidays + r.mIncludeSaturdays + r.mIncludeSundays, 0);
  }
}

TEST(RepeatingRuleHolidays, LeftOutKeptOrUnknownToAnOldServer)
{
  Db d;
  struct Case {
    const char *name;
    const char *version;
    int include;
    std::vector<std::string> dates;
    int asked;
  } cases[] = {
      {"left out", "A.02.53", 0, {"3.3.1997", "4.3.1997", "6.3.1997", "7.3.1997"}, 1},
      {"kept", "A.02.60", 1, {"3.3.1997", "4.3.1997", "5.3.1997", "6.3.1997", "7.3.1997"}, 0},
      {"an older server has none", "A.02.52", 0, {"3.3.1997", "4.3.1997", "5.3.1997", "6.3.1997", "7.3.1997"}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    d.db->SetServerVersion(c.version);
    FakeRepeating r(*d.db);
    r.holidays = {Day(5, 3, 1997), Day(25, 12, 1997)};
    r.Open(kMon3Mar97);
    r.mUntil = Day(7, 3, 1997);
    r.mIncludeHolidays = c.include;
    ASSERT_TRUE(r.OnOK());
    EXPECT_EQ(r.Dates(), c.dates);
    EXPECT_EQ(r.holidaysAsked, c.asked);
  }
}

TEST(RepeatingRuleLimit, TheServersMaxrecurCountsTheDates)
{
  Db d;
  struct Case {
    const char *name;
    U32 maxrecur, days;
    bool accepted;
  } cases[] = {
      {"60 of 60", 60, 60, true},
      {"61 of 60", 60, 61, false},
      {"a stored 0 is 60: 60 dates", 0, 60, true},
      {"a stored 0 is 60: 61 dates", 0, 61, false},
      {"5 of 5", 5, 5, true},
      {"6 of 5", 5, 6, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    d.db->mMaxRecur = c.maxrecur;
    FakeRepeating r(*d.db);
    r.Open(kMon3Mar97);
    Weekends(r);
    r.mUseUntil = 0, r.mUseFor = 1, r.mForValue = (U16)c.days, r.mForUnit = 0;
    EXPECT_EQ(r.OnOK() != 0, c.accepted);
    EXPECT_EQ(r.errors, c.accepted ? std::vector<E>{} : std::vector<E>{E::eTooManyDates});
    // The expansion stops one past the limit.
    U32 limit = c.maxrecur ? c.maxrecur : 60;
    EXPECT_EQ(r.Count(), c.accepted ? c.days : limit + 1);
  }
}

TEST(RepeatingRuleFewerDates, AskedOnlyWhenTheEntryHadMore)
{
  Db d;
  for (int yes : {0, 1}) {
    SCOPED_TRACE(yes ? "yes closes" : "no keeps the dialog open");
    FakeRepeating r(*d.db);
    r.answerYes = yes;
    r.Open(kMon3Mar97, 5);
    r.mUntil = Day(5, 3, 1997);
    EXPECT_EQ(r.OnOK(), yes);
    EXPECT_EQ(r.errors, std::vector<E>{E::eFewerDates});
    // Another try destroys the list left in the handle first.
    r.errors.clear();
    r.mUntil = Day(7, 3, 1997);
    EXPECT_EQ(r.OnOK(), 1);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.Count(), 5u);
  }
}

TEST(RepeatingRuleHandlers, FocusFollowsTheChoiceAndTheMonthDayIsHeldInRange)
{
  Db d;
  FakeRepeating r(*d.db);
  r.Open(kMon3Mar97);
  r.OnDailyEveryValue();
  r.OnUntilRadio();
  r.OnForRadio();
  r.OnMonthlyDateOnList();
  EXPECT_EQ(r.focus, (std::vector<std::string>{"daily_value", "end_date", "for_dateperiod", "num_months"}));
  r.mMonthDay = 45;
  r.OnMonthlyDateOnDateValueEdit();
  EXPECT_EQ(r.mMonthDay, 31u);
  r.mMonthDay = 0;
  r.OnMonthlyDateOnDateValueEdit();
  EXPECT_EQ(r.mMonthDay, 1u);
  EXPECT_EQ(r.errors, (std::vector<E>{E::eBadMonthDay, E::eBadMonthDay}));

  for (int i = 0; i < 5; i++) r.frequency.Add(VRX_String("f"), 0UL);
  const char *forms[] = {"daily", "weekly", "monthly date", "monthly day", "yearly"};
  for (unsigned short i = 0; i < 5; i++) {
    r.frequency.current = i;
    r.OnFrequency();
    EXPECT_EQ(r.shown, forms[i]);
    EXPECT_EQ(r.mFrequency, 0) << "the rule changes only at the next page read";
  }
  EXPECT_EQ(r.focus.back(), "num_monthDays");
}

}  // namespace

}  // namespace repeating_date_rule_tests
