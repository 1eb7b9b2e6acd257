// The calendar date object: shown days, weeks of shown days, month steps,
// and the refused week configurations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "VRX_CDate.h"
#include "VRX_Except.h"
#include "datetime_test_support.h"

namespace {

// 1997: Friday 7 March, Saturday 8, Sunday 9, Monday 10, Wednesday 12.
struct Week {
  U16 first;
  bool saturday, sunday;
};
const Week kFull = {0, true, true};
const Week kWorkWeek = {1, false, false};
const Week kNoSaturday = {0, false, true};
const Week kNoSunday = {1, true, false};

VRX_CDate Make(const MV_DATE &date, Week week) {
  VRX_CDate d(date);
  d.ConfigureWeek(week.first, week.saturday, week.sunday);
  return d;
}

std::string Text(const VRX_CDate &d) { return DateText(d); }

class DateTimeCDate : public ::testing::Test {
protected:
  RecordingHooks hooks;
};

TEST_F(DateTimeCDate, DayStepsSkipHiddenDays) {
  struct Case {
    const char *name;
    Week week;
    MV_DATE from;
    int steps;   // +n: n times ++, -n: n times --
    const char *to;
  } cases[] = {
      {"Friday to Monday", kWorkWeek, Date(7, 3, 1997), 1, "10.3.1997"},
      {"Monday back to Friday", kWorkWeek, Date(10, 3, 1997), -1, "7.3.1997"},
      {"from a hidden Saturday to Monday", kWorkWeek, Date(8, 3, 1997), 1, "10.3.1997"},
      {"from a hidden Sunday back to Friday", kWorkWeek, Date(9, 3, 1997), -1, "7.3.1997"},
      {"Saturday hidden: Friday to Sunday", kNoSaturday, Date(7, 3, 1997), 1, "9.3.1997"},
      {"Sunday hidden: Saturday to Monday", kNoSunday, Date(8, 3, 1997), 1, "10.3.1997"},
      {"full week: Friday to Saturday", kFull, Date(7, 3, 1997), 1, "8.3.1997"},
      {"across the year", kWorkWeek, Date(31, 12, 1999), 1, "3.1.2000"},
      {"across 29 February", kFull, Date(28, 2, 1996), 2, "1.3.1996"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_CDate d = Make(c.from, c.week);
    for (int i = 0; i < c.steps; i++) ++d;
    for (int i = 0; i > c.steps; i--) --d;
    EXPECT_EQ(Text(d), c.to);
  }
}

TEST_F(DateTimeCDate, CountedStepsAndWeeks) {
  struct Case {
    const char *name;
    Week week;
    MV_DATE from;
    void (*move)(VRX_CDate &);
    const char *to;
  } cases[] = {
      {"+= 5 in a work week", kWorkWeek, Date(12, 3, 1997), [](VRX_CDate &d) { d += 5; }, "19.3.1997"},
      {"+= -3", kWorkWeek, Date(12, 3, 1997), [](VRX_CDate &d) { d += -3; }, "7.3.1997"},
      {"-= 3", kWorkWeek, Date(12, 3, 1997), [](VRX_CDate &d) { d -= 3; }, "7.3.1997"},
      {"-= -1 from Friday", kWorkWeek, Date(7, 3, 1997), [](VRX_CDate &d) { d -= -1; }, "10.3.1997"},
      {"+= 0", kWorkWeek, Date(8, 3, 1997), [](VRX_CDate &d) { d += 0; }, "8.3.1997"},
      {"a five-day week: Wednesday to Wednesday", kWorkWeek, Date(12, 3, 1997),
       [](VRX_CDate &d) { d.IncrementWeeks(1); }, "19.3.1997"},
      {"two five-day weeks back", kWorkWeek, Date(12, 3, 1997),
       [](VRX_CDate &d) { d.IncrementWeeks(-2); }, "26.2.1997"},
      {"a six-day week", kNoSaturday, Date(12, 3, 1997), [](VRX_CDate &d) { d.IncrementWeeks(1); }, "19.3.1997"},
      {"a seven-day week", kFull, Date(12, 3, 1997), [](VRX_CDate &d) { d.IncrementWeeks(1); }, "19.3.1997"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_CDate d = Make(c.from, c.week);
    c.move(d);
    EXPECT_EQ(Text(d), c.to);
  }
}

TEST_F(DateTimeCDate, FirstAndLastDayOfTheWeek) {
  struct Case {
    const char *name;
    Week week;
    MV_DATE from;
    const char *first, *last;
  } cases[] = {
      {"Monday first, on a Sunday: six days back", {1, true, true}, Date(9, 3, 1997), "3.3.1997", "9.3.1997"},
      {"work week, on a Sunday", kWorkWeek, Date(9, 3, 1997), "3.3.1997", "7.3.1997"},
      {"work week, on a Monday", kWorkWeek, Date(10, 3, 1997), "10.3.1997", "14.3.1997"},
      {"Sunday first, on a Saturday", kFull, Date(8, 3, 1997), "2.3.1997", "8.3.1997"},
      {"Sunday first, Saturday hidden", kNoSaturday, Date(12, 3, 1997), "9.3.1997", "14.3.1997"},
      {"Saturday first", {6, true, true}, Date(7, 3, 1997), "1.3.1997", "7.3.1997"},
      {"week across the year", kWorkWeek, Date(1, 1, 1998), "29.12.1997", "2.1.1998"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_CDate first = Make(c.from, c.week);
    first.SetToFirstDayOfWeek();
    EXPECT_EQ(Text(first), c.first);
    VRX_CDate last = Make(c.from, c.week);
    last.SetToLastDayOfWeek();
    EXPECT_EQ(Text(last), c.last);
  }
}

TEST_F(DateTimeCDate, MonthStepsFromThe31st) {
  struct Case {
    const char *name;
    MV_DATE from;
    S16 months;
    const char *to;
  } cases[] = {
      {"31 January + 1", Date(31, 1, 1997), 1, "28.2.1997"},
      {"31 January + 1 in a leap year", Date(31, 1, 1996), 1, "29.2.1996"},
      {"31 January + 2 passes 28 February", Date(31, 1, 1997), 2, "28.3.1997"},
      {"31 March - 1", Date(31, 3, 1997), -1, "28.2.1997"},
      {"31 May + 1", Date(31, 5, 1997), 1, "30.6.1997"},
      {"31 December + 2 across the year", Date(31, 12, 1996), 2, "28.2.1997"},
      {"31 January - 12 keeps February's 29", Date(31, 1, 1997), -12, "29.1.1996"},
      {"31 August + 0", Date(31, 8, 1997), 0, "31.8.1997"},
      {"31 October + 1", Date(31, 10, 1997), 1, "30.11.1997"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_CDate d(c.from);
    d.IncrementMonths(c.months);
    EXPECT_EQ(Text(d), c.to);
  }
}

TEST_F(DateTimeCDate, MonthEndsAndQueries) {
  VRX_CDate d(Date(17, 2, 1996));
  d.SetToLastDayOfMonth();
  EXPECT_EQ(Text(d), "29.2.1996");
  d.SetToFirstDayOfMonth();
  EXPECT_EQ(Text(d), "1.2.1996");
  EXPECT_EQ(d.GetDayOfWeek(), 4);   // Thursday
  EXPECT_EQ(d.GetDayId(), static_cast<U16>(Minutes(1, 2, 1996) / 1440 + 1));
  EXPECT_EQ(d.GetLocalTime(), Minutes(1, 2, 1996));
  MV_DATE out = Date(1, 1, 2000);
  d.GetDate(out);
  EXPECT_EQ(DateText(out), "1.2.1996");
  const MV_DATE &view = d;
  EXPECT_EQ(DateText(view), "1.2.1996");
  EXPECT_EQ(Make(Date(1, 2, 1996), kFull).GetNumDaysInWeek(), 7);
  EXPECT_EQ(Make(Date(1, 2, 1996), kNoSunday).GetNumDaysInWeek(), 6);
  EXPECT_EQ(Make(Date(1, 2, 1996), kWorkWeek).GetNumDaysInWeek(), 5);
}

TEST_F(DateTimeCDate, SetDateAndCopiesCarryTheWeek) {
  VRX_CDate d = Make(Date(12, 3, 1997), kWorkWeek);
  VRX_CDate copy(d);
  EXPECT_EQ(copy.GetNumDaysInWeek(), 5);
  EXPECT_EQ(copy.GetFirstDayOfWeek(), 1);
  VRX_CDate assigned(Date(1, 1, 2000));
  assigned = d;
  EXPECT_EQ(Text(assigned), "12.3.1997");
  EXPECT_FALSE(assigned.ShowsSaturday());
  d.SetDate(Date(8, 3, 1997));
  EXPECT_EQ(d.GetFirstDayOfWeek(), 0);
  EXPECT_TRUE(d.ShowsSaturday());
  EXPECT_TRUE(d.ShowsSunday());
  EXPECT_EQ(d.GetNumDaysInWeek(), 7);
  ++d;
  EXPECT_EQ(Text(d), "9.3.1997");
}

TEST_F(DateTimeCDate, RefusedWeekConfigurations) {
  struct Case {
    const char *name;
    U16 first;
    bool saturday, sunday;
    int thrown;
    const char *label;
  } cases[] = {
      {"Sunday first but hidden", 0, true, false, 1000, "930"},
      {"Saturday first but hidden", 6, false, true, 1000, "940"},
      {"first day 7", 7, true, true, 1002, "950"},
      {"first day 65535", 65535, true, true, 1002, "950"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_CDate d = Make(Date(12, 3, 1997), kNoSaturday);
    hooks.alerts.clear();
    EXPECT_EQ(Thrown([&] { d.ConfigureWeek(c.first, c.saturday, c.sunday); }), c.thrown);
    ASSERT_EQ(hooks.alerts.size(), 1u);
    EXPECT_NE(hooks.alerts[0].text.find("VRX_DateAndTime"), std::string::npos) << hooks.alerts[0].text;
    EXPECT_NE(hooks.alerts[0].text.find(c.label), std::string::npos) << hooks.alerts[0].text;
    EXPECT_EQ(hooks.alerts[0].titleId, 1129);
    // The previous configuration stays.
    EXPECT_EQ(d.GetFirstDayOfWeek(), 0);
    EXPECT_FALSE(d.ShowsSaturday());
    EXPECT_TRUE(d.ShowsSunday());
  }
}

// A record written with a month outside 0-11 makes the date routines fail.
TEST_F(DateTimeCDate, FailingDateRoutineAlertsAndThrows) {
  MV_DATE broken = Date(15, 5, 1997);
  broken.dmy.Month = 12;
  broken.InfoFlags = 0;
  struct Case {
    const char *name;
    void (*operation)(VRX_CDate &);
    const char *failure;
  } cases[] = {
      {"month forward", [](VRX_CDate &d) { d.IncrementMonths(1); }, "VRX_DateAndTime/1410/0x15602"},
      {"month back", [](VRX_CDate &d) { d.IncrementMonths(-1); }, "VRX_DateAndTime/1420/0x15602"},
      {"last day of the month", [](VRX_CDate &d) { d.SetToLastDayOfMonth(); }, "VRX_DateAndTime/1310/0x15603"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_CDate d(broken);
    hooks.alerts.clear();
    EXPECT_EQ(Thrown([&] { c.operation(d); }), 1003);
    EXPECT_EQ(LastFailure(), c.failure);
    EXPECT_EQ(hooks.alerts.size(), 1u);
    const MV_DATE &now = d;
    EXPECT_EQ(now.dmy.Month, 12);
    EXPECT_EQ(now.dmy.Day, 15);
  }
}

}  // namespace
