// Calendar dates: validation, day numbers, weekdays, weeks, stepping.
#include <gtest/gtest.h>

#include <string.h>

#include "case_name.h"
#include "morvane/mvdate.h"

namespace mvdate_tests {

namespace {

// Months are 0-based: JAN = 0 ... DEC = 11.
enum { JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

MV_DATE makeDate(U16 day, U16 month, U16 year)
{
    MV_DATE d;
    memset(&d, 0xAB, sizeof d);   // stale cache and flags: MV_DateSet must clear them
    EXPECT_EQ(MV_OK, MV_DateSet(&d, day, month, year)) << day << "/" << month << "/" << year;
    return d;
}

struct Ymd {
    U16 day, month, year;
};

void expectDate(const MV_DATE &d, Ymd want)
{
    EXPECT_EQ(want.day, d.dmy.Day);
    EXPECT_EQ(want.month, d.dmy.Month);
    EXPECT_EQ(want.year, d.dmy.Year);
}

// ---- MV_DateSet validation ----

struct SetCase {
    const char *name;
    U16 day, month, year;
    ERRCODE rc;
};

class MvDateSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(MvDateSet, ValidatesBeforeStoring)
{
    const SetCase &c = GetParam();
    MV_DATE d = makeDate(15, JUN, 2000);
    d.InfoFlags = MV_DATE_DAYID_VALID;
    MV_DATE before = d;
    EXPECT_EQ(c.rc, MV_DateSet(&d, c.day, c.month, c.year));
    if (c.rc == MV_OK) {
        expectDate(d, {c.day, c.month, c.year});
        EXPECT_EQ(0u, d.InfoFlags);
    } else {
        EXPECT_EQ(0, memcmp(&before, &d, sizeof d)) << "a failing set changed the record";
    }
    // A null record only validates.
    EXPECT_EQ(c.rc, MV_DateSet(nullptr, c.day, c.month, c.year));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateSet,
    ::testing::Values(
        SetCase{"first_day_numbered", 1, JAN, 1991, MV_OK},
        SetCase{"feb29_leap_1996", 29, FEB, 1996, MV_OK},
        SetCase{"feb29_2100_every_fourth_year", 29, FEB, 2100, MV_OK},
        SetCase{"feb29_1999_common_year", 29, FEB, 1999, MV_DATE_ERR_DAY_IN_MONTH},
        SetCase{"feb30_leap", 30, FEB, 1996, MV_DATE_ERR_DAY_IN_MONTH},
        SetCase{"apr31", 31, APR, 1997, MV_DATE_ERR_DAY_IN_MONTH},
        SetCase{"dec31", 31, DEC, 1997, MV_OK},
        SetCase{"day0", 0, JAN, 1997, MV_DATE_ERR_BAD_DAY},
        SetCase{"day32", 32, JAN, 1997, MV_DATE_ERR_BAD_DAY},
        SetCase{"month12", 1, 12, 1997, MV_DATE_ERR_BAD_MONTH},
        SetCase{"month_checked_before_day", 0, 12, 1997, MV_DATE_ERR_BAD_MONTH},
        SetCase{"last_numbered_day", 4, JUN, 2170, MV_OK},
        SetCase{"last_day_of_2169", 31, DEC, 2169, MV_OK},
        // Only the dates that have a day number are stored.
        SetCase{"day_before_the_first", 31, DEC, 1990, MV_DATE_ERR_OUT_OF_RANGE},
        SetCase{"year_1901", 1, JAN, 1901, MV_DATE_ERR_OUT_OF_RANGE},
        SetCase{"year_0", 1, JAN, 0, MV_DATE_ERR_OUT_OF_RANGE},
        SetCase{"day_after_the_last", 5, JUN, 2170, MV_DATE_ERR_OUT_OF_RANGE},
        SetCase{"month_after_the_last", 1, JUL, 2170, MV_DATE_ERR_OUT_OF_RANGE},
        SetCase{"year_2171", 1, JAN, 2171, MV_DATE_ERR_OUT_OF_RANGE},
        SetCase{"year_65535", 31, DEC, 65535, MV_DATE_ERR_OUT_OF_RANGE},
        SetCase{"day_checked_before_year", 32, JAN, 1990, MV_DATE_ERR_BAD_DAY},
        SetCase{"month_length_checked_before_year", 31, APR, 2171, MV_DATE_ERR_DAY_IN_MONTH}),
    CaseName());

TEST(MvDateGet, CopiesToGivenOutputsAndRefusesNullRecord)
{
    MV_DATE d = makeDate(3, MAR, 1997);
    U16 day = 0, month = 0, year = 0;
    EXPECT_EQ(MV_OK, MV_DateGet(&d, &day, &month, &year));
    EXPECT_EQ(3, day);
    EXPECT_EQ(MAR, month);
    EXPECT_EQ(1997, year);
    EXPECT_EQ(MV_OK, MV_DateGet(&d, nullptr, nullptr, &year));
    EXPECT_EQ(MV_DATE_ERR_NO_RECORD, MV_DateGet(nullptr, &day, &month, &year));
}

// ---- Day numbers and weekdays ----

struct DayIdCase {
    const char *name;
    Ymd date;
    U16 dayId;
    U16 weekday;   // 0 = Sunday
};

class MvDateDayId : public ::testing::TestWithParam<DayIdCase> {};

TEST_P(MvDateDayId, CountsFrom1Jan1991)
{
    const DayIdCase &c = GetParam();
    MV_DATE d = makeDate(c.date.day, c.date.month, c.date.year);
    U16 id = 0, wd = 99;
    ASSERT_EQ(MV_OK, MV_DateGetDayId(&d, &id));
    EXPECT_EQ(c.dayId, id);
    EXPECT_EQ(c.dayId, d.info.DayId);
    EXPECT_TRUE(d.InfoFlags & MV_DATE_DAYID_VALID);
    ASSERT_EQ(MV_OK, MV_DateGetDayOfWeek(&d, &wd));
    EXPECT_EQ(c.weekday, wd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateDayId,
    ::testing::Values(
        DayIdCase{"jan1_1991_tuesday", {1, JAN, 1991}, 1, 2},
        DayIdCase{"dec31_1991", {31, DEC, 1991}, 365, 2},
        DayIdCase{"jan1_1992", {1, JAN, 1992}, 366, 3},
        DayIdCase{"mar1_1992_after_leap_feb", {1, MAR, 1992}, 426, 0},
        DayIdCase{"jan1_2000_saturday", {1, JAN, 2000}, 3288, 6},
        DayIdCase{"mar1_2100_after_feb29", {1, MAR, 2100}, 39873, 2},
        DayIdCase{"jun4_2170_last", {4, JUN, 2170}, 65535, 2}),
    CaseName());

TEST(MvDateDayIdCache, SetRecomputesAndCachedValueIsUsed)
{
    MV_DATE d = makeDate(1, JAN, 1991);
    U16 id = 0;
    ASSERT_EQ(MV_OK, MV_DateGetDayId(&d, &id));
    EXPECT_EQ(1, id);
    // A cached number is returned as it stands while the flag is set.
    d.info.DayId = 777;
    ASSERT_EQ(MV_OK, MV_DateGetDayId(&d, &id));
    EXPECT_EQ(777, id);
    // MV_DateSet clears the cache, so the number is computed again.
    ASSERT_EQ(MV_OK, MV_DateSet(&d, 1, JAN, 1992));
    ASSERT_EQ(MV_OK, MV_DateGetDayId(&d, &id));
    EXPECT_EQ(366, id);
    EXPECT_EQ(MV_OK, MV_DateGetDayId(&d, nullptr));
}

TEST(MvDateDayIdCache, CachedWeekdayUsedOnlyWithItsFlag)
{
    MV_DATE d = makeDate(1, JAN, 1991);
    d.info.DayOfWeek = 5;
    U16 wd = 0;
    ASSERT_EQ(MV_OK, MV_DateGetDayOfWeek(&d, &wd));
    EXPECT_EQ(2, wd);
    d.InfoFlags |= MV_DATE_DAYOFWEEK_VALID;
    ASSERT_EQ(MV_OK, MV_DateGetDayOfWeek(&d, &wd));
    EXPECT_EQ(5, wd);
}

// ---- Leap years and month lengths ----

TEST(MvDateCalendar, LeapYearsEveryFourthYear)
{
    struct { U16 year; int leap; U16 days; } cases[] = {
        {1991, 0, 365}, {1992, 1, 366}, {1996, 1, 366}, {1999, 0, 365},
        {2000, 1, 366}, {2100, 1, 366}, {2101, 0, 365},
    };
    for (const auto &c : cases) {
        int leap = -1;
        U16 days = 0;
        EXPECT_EQ(MV_OK, MV_DateLeapYear(c.year, &leap));
        EXPECT_EQ(c.leap, leap) << c.year;
        EXPECT_EQ(MV_OK, MV_DateGetNumDaysInYear(c.year, &days));
        EXPECT_EQ(c.days, days) << c.year;
    }
    EXPECT_EQ(MV_OK, MV_DateLeapYear(1996, nullptr));
}

TEST(MvDateCalendar, MonthLengths)
{
    const U16 common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (U16 m = 0; m < 12; m++) {
        U16 len = 0;
        EXPECT_EQ(MV_OK, MV_DateGetNumDaysInMonth(m, 1997, &len));
        EXPECT_EQ(common[m], len) << "month " << m;
    }
    U16 len = 0;
    EXPECT_EQ(MV_OK, MV_DateGetNumDaysInMonth(FEB, 2100, &len));
    EXPECT_EQ(29, len);
    EXPECT_EQ(MV_OK, MV_DateGetNumDaysInMonth(FEB, 2000, nullptr));
    EXPECT_EQ(MV_DATE_ERR_MONTH_RANGE, MV_DateGetNumDaysInMonth(12, 2000, &len));
}

// ---- Comparison ----

struct CompareCase {
    const char *name;
    Ymd a, b;
    S16 result;
};

class MvDateCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(MvDateCompare, YearThenMonthThenDay)
{
    const CompareCase &c = GetParam();
    MV_DATE a = makeDate(c.a.day, c.a.month, c.a.year);
    MV_DATE b = makeDate(c.b.day, c.b.month, c.b.year);
    S16 r = 99;
    ASSERT_EQ(MV_OK, MV_DateCompare(&a, &b, &r));
    EXPECT_EQ(c.result, r);
    int same = -1;
    ASSERT_EQ(MV_OK, MV_DateIdentical(&a, &b, &same));
    EXPECT_EQ(c.result == 0 ? 1 : 0, same);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateCompare,
    ::testing::Values(
        CompareCase{"month_difference_not_days", {3, MAR, 1997}, {1, JAN, 1997}, 2},
        CompareCase{"year_decides", {1, JAN, 1998}, {31, DEC, 1997}, 1},
        CompareCase{"earlier_negative", {1, JAN, 1995}, {1, JAN, 1997}, -2},
        CompareCase{"day_difference", {10, MAY, 1997}, {25, MAY, 1997}, -15},
        CompareCase{"equal", {29, FEB, 1996}, {29, FEB, 1996}, 0}),
    CaseName());

TEST(MvDateCompareCache, CacheDoesNotTakePart)
{
    MV_DATE a = makeDate(1, JAN, 1997);
    MV_DATE b = makeDate(1, JAN, 1997);
    U16 id;
    MV_DateGetDayId(&a, &id);
    b.InfoFlags2 = 12345;
    int same = 0;
    ASSERT_EQ(MV_OK, MV_DateIdentical(&a, &b, &same));
    EXPECT_EQ(1, same);
}

// ---- Week of month and week of year ----

struct WeekCase {
    const char *name;
    Ymd date;
    U16 week;
};

class MvDateWeekOfYear : public ::testing::TestWithParam<WeekCase> {};

TEST_P(MvDateWeekOfYear, MondayWeeksWithTurnOfYearRule)
{
    const WeekCase &c = GetParam();
    MV_DATE d = makeDate(c.date.day, c.date.month, c.date.year);
    U16 w = 0;
    ASSERT_EQ(MV_OK, MV_DateGetWeekOfYear(&d, &w));
    EXPECT_EQ(c.week, w);
    EXPECT_EQ(c.week, d.info.WeekOfYear);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateWeekOfYear,
    ::testing::Values(
        WeekCase{"jan1_1998_thursday_week1", {1, JAN, 1998}, 1},
        WeekCase{"jan1_1999_friday_week53", {1, JAN, 1999}, 53},
        WeekCase{"jan1_2000_saturday_week53", {1, JAN, 2000}, 53},
        WeekCase{"jan2_2000_sunday_week53", {2, JAN, 2000}, 53},
        WeekCase{"jan3_2000_monday_week1", {3, JAN, 2000}, 1},
        WeekCase{"dec31_1997_next_year_thursday_week1", {31, DEC, 1997}, 1},
        WeekCase{"dec28_1998_monday_week53", {28, DEC, 1998}, 53},
        WeekCase{"dec27_1998_sunday_week52", {27, DEC, 1998}, 52},
        WeekCase{"jan5_1998_monday_week2", {5, JAN, 1998}, 2},
        WeekCase{"jan4_1998_sunday_week1", {4, JAN, 1998}, 1},
        WeekCase{"jun15_1997_sunday_week24", {15, JUN, 1997}, 24},
        WeekCase{"jan1_1995_sunday_week53", {1, JAN, 1995}, 53},
        WeekCase{"jan2_1995_monday_week1", {2, JAN, 1995}, 1}),
    CaseName());

TEST(MvDateWeekOfYearOut, NullOutputStillStoresWeek)
{
    MV_DATE d = makeDate(1, JAN, 1998);
    ASSERT_EQ(MV_OK, MV_DateGetWeekOfYear(&d, nullptr));
    EXPECT_EQ(1, d.info.WeekOfYear);
}

class MvDateWeekOfMonth : public ::testing::TestWithParam<WeekCase> {};

TEST_P(MvDateWeekOfMonth, SundayWeeksFromZero)
{
    const WeekCase &c = GetParam();
    MV_DATE d = makeDate(c.date.day, c.date.month, c.date.year);
    U16 w = 99;
    ASSERT_EQ(MV_OK, MV_DateGetWeekOfMonth(&d, &w));
    EXPECT_EQ(c.week, w);
    expectDate(d, c.date);   // the record itself is not moved
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateWeekOfMonth,
    ::testing::Values(
        // February 1997 begins on a Saturday.
        WeekCase{"saturday_first_is_week0", {1, FEB, 1997}, 0},
        WeekCase{"sunday_second_is_week1", {2, FEB, 1997}, 1},
        WeekCase{"saturday_eighth_is_week1", {8, FEB, 1997}, 1},
        WeekCase{"sunday_ninth_is_week2", {9, FEB, 1997}, 2},
        // June 1997 begins on a Sunday.
        WeekCase{"sunday_first_week0", {1, JUN, 1997}, 0},
        WeekCase{"saturday_seventh_week0", {7, JUN, 1997}, 0},
        WeekCase{"june30_week4", {30, JUN, 1997}, 4}),
    CaseName());

// ---- Moving by days ----

struct OffsetCase {
    const char *name;
    Ymd from;
    S32 days;
    Ymd to;
};

class MvDateOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(MvDateOffset, MovesAcrossMonthsAndYears)
{
    const OffsetCase &c = GetParam();
    MV_DATE d = makeDate(c.from.day, c.from.month, c.from.year);
    if (c.days >= -32768 && c.days <= 32767) {
        ASSERT_EQ(MV_OK, MV_DateOffset(&d, static_cast<S16>(c.days)));
        expectDate(d, c.to);
        EXPECT_EQ(0u, d.InfoFlags);
        d = makeDate(c.from.day, c.from.month, c.from.year);
    }
    ASSERT_EQ(MV_OK, MV_DateOffsetFar(&d, c.days));
    expectDate(d, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateOffset,
    ::testing::Values(
        OffsetCase{"jan31_plus1", {31, JAN, 1997}, 1, {1, FEB, 1997}},
        OffsetCase{"mar1_1996_minus1_leap", {1, MAR, 1996}, -1, {29, FEB, 1996}},
        OffsetCase{"mar1_1997_minus1", {1, MAR, 1997}, -1, {28, FEB, 1997}},
        OffsetCase{"jan1_1992_minus1", {1, JAN, 1992}, -1, {31, DEC, 1991}},
        OffsetCase{"dec31_plus1", {31, DEC, 1997}, 1, {1, JAN, 1998}},
        OffsetCase{"within_month", {10, MAY, 1997}, 5, {15, MAY, 1997}},
        OffsetCase{"minus_to_first", {10, MAY, 1997}, -9, {1, MAY, 1997}},
        OffsetCase{"plus_365_over_leap_day", {1, JAN, 1996}, 365, {31, DEC, 1996}},
        OffsetCase{"minus_366_over_leap_day", {31, DEC, 1996}, -366, {31, DEC, 1995}},
        OffsetCase{"first_to_last_numbered", {1, JAN, 1991}, 65534, {4, JUN, 2170}},
        OffsetCase{"last_to_first_numbered", {4, JUN, 2170}, -65534, {1, JAN, 1991}},
        OffsetCase{"feb28_2100_plus1_is_leap_day", {28, FEB, 2100}, 1, {29, FEB, 2100}}),
    CaseName());

TEST(MvDateOffsetZero, LeavesRecordAndCacheUntouched)
{
    MV_DATE d = makeDate(15, JUN, 1997);
    U16 id = 0;
    ASSERT_EQ(MV_OK, MV_DateGetDayId(&d, &id));
    MV_DATE before = d;
    EXPECT_EQ(MV_OK, MV_DateOffset(&d, 0));
    EXPECT_EQ(MV_OK, MV_DateOffsetFar(&d, 0));
    EXPECT_EQ(0, memcmp(&before, &d, sizeof d));
}

TEST(MvDateOffsetDayId, AgreesWithDayNumbers)
{
    // Every step of a run of days raises the day number by one.
    MV_DATE d = makeDate(20, FEB, 1996);
    U16 prev = 0;
    MV_DateGetDayId(&d, &prev);
    for (int i = 0; i < 400; i++) {
        ASSERT_EQ(MV_OK, MV_DateTomorrow(&d));
        U16 id = 0;
        MV_DateGetDayId(&d, &id);
        ASSERT_EQ(prev + 1, id) << d.dmy.Day << "/" << d.dmy.Month << "/" << d.dmy.Year;
        prev = id;
    }
    for (int i = 0; i < 400; i++) {
        ASSERT_EQ(MV_OK, MV_DateYesterday(&d));
        U16 id = 0;
        MV_DateGetDayId(&d, &id);
        ASSERT_EQ(prev - 1, id);
        prev = id;
    }
    expectDate(d, {20, FEB, 1996});
}

// ---- Single-step routines ----

using StepFct = ERRCODE (*)(MV_DATE *);

struct StepCase {
    const char *name;
    StepFct fct;
    Ymd from, to;
};

class MvDateStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(MvDateStep, MovesAndClampsTheDay)
{
    const StepCase &c = GetParam();
    MV_DATE d = makeDate(c.from.day, c.from.month, c.from.year);
    MV_DateGetDayId(&d, nullptr);
    ASSERT_EQ(MV_OK, c.fct(&d));
    expectDate(d, c.to);
    EXPECT_EQ(0u, d.InfoFlags);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateStep,
    ::testing::Values(
        StepCase{"tomorrow_month_end", MV_DateTomorrow, {30, APR, 1997}, {1, MAY, 1997}},
        StepCase{"yesterday_mid_month", MV_DateYesterday, {15, APR, 1997}, {14, APR, 1997}},
        StepCase{"yesterday_first_of_march_leap", MV_DateYesterday, {1, MAR, 1996}, {29, FEB, 1996}},
        StepCase{"yesterday_new_year", MV_DateYesterday, {1, JAN, 1998}, {31, DEC, 1997}},
        StepCase{"next_month_jan31_common", MV_DateNextMonth, {31, JAN, 1997}, {28, FEB, 1997}},
        StepCase{"next_month_jan31_leap", MV_DateNextMonth, {31, JAN, 1996}, {29, FEB, 1996}},
        StepCase{"next_month_december", MV_DateNextMonth, {15, DEC, 1997}, {15, JAN, 1998}},
        StepCase{"prev_month_mar31_leap", MV_DatePrevMonth, {31, MAR, 1996}, {29, FEB, 1996}},
        StepCase{"prev_month_mar31_common", MV_DatePrevMonth, {31, MAR, 1997}, {28, FEB, 1997}},
        StepCase{"prev_month_january", MV_DatePrevMonth, {31, JAN, 1998}, {31, DEC, 1997}},
        StepCase{"first_of_month", MV_DateSetToFirstDayOfMonth, {17, SEP, 1997}, {1, SEP, 1997}},
        StepCase{"last_of_feb_leap", MV_DateSetToLastDayOfMonth, {3, FEB, 2100}, {29, FEB, 2100}},
        StepCase{"last_of_april", MV_DateSetToLastDayOfMonth, {3, APR, 1997}, {30, APR, 1997}}),
    CaseName());

TEST(MvDateStepErrors, BadMonthWrittenDirectlyIsRefusedAndKept)
{
    MV_DATE d = makeDate(10, MAY, 1997);
    d.dmy.Month = 12;   // only possible by writing the field directly
    MV_DATE before = d;
    EXPECT_EQ(MV_DATE_ERR_BAD_MONTH, MV_DateNextMonth(&d));
    EXPECT_EQ(MV_DATE_ERR_BAD_MONTH, MV_DatePrevMonth(&d));
    EXPECT_NE(MV_OK, MV_DateSetToLastDayOfMonth(&d));
    EXPECT_NE(MV_OK, MV_DateOffset(&d, 3));
    EXPECT_EQ(0, memcmp(&before, &d, sizeof d));
}

// ---- Moves that leave the numbered days ----

struct OutCase {
    const char *name;
    Ymd from;
    ERRCODE (*move)(MV_DATE *);
};

ERRCODE Back1(MV_DATE *d) { return MV_DateOffset(d, -1); }
ERRCODE Ahead1(MV_DATE *d) { return MV_DateOffsetFar(d, 1); }
// A 32-bit count is used whole: cut to 16 bits it would stay in range.
ERRCODE Ahead70000(MV_DATE *d) { return MV_DateOffsetFar(d, 70000); }
ERRCODE Back70000(MV_DATE *d) { return MV_DateOffsetFar(d, -70000); }
// On failure the destination holds the copy of the source: the same record.
ERRCODE Ahead3Months(MV_DATE *d)
{
    MV_DATE src = *d;
    return MV_DateCompute(&src, 3, MV_DATE_UNIT_MONTHS, d);
}

class MvDateOutOfRange : public ::testing::TestWithParam<OutCase> {};

TEST_P(MvDateOutOfRange, RefusedAndTheRecordKept)
{
    const OutCase &c = GetParam();
    MV_DATE d = makeDate(c.from.day, c.from.month, c.from.year);
    MV_DateGetDayId(&d, nullptr);
    MV_DATE before = d;
    EXPECT_EQ(MV_DATE_ERR_OUT_OF_RANGE, c.move(&d));
    EXPECT_EQ(0, memcmp(&before, &d, sizeof d));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateOutOfRange,
    ::testing::Values(
        OutCase{"offset_before_the_first", {1, JAN, 1991}, Back1},
        OutCase{"offset_after_the_last", {4, JUN, 2170}, Ahead1},
        OutCase{"far_count_beyond_16_bits", {1, JAN, 1991}, Ahead70000},
        OutCase{"far_count_back_beyond_16_bits", {4, JUN, 2170}, Back70000},
        OutCase{"tomorrow_after_the_last", {4, JUN, 2170}, MV_DateTomorrow},
        OutCase{"yesterday_before_the_first", {1, JAN, 1991}, MV_DateYesterday},
        OutCase{"prev_month_before_the_first", {31, JAN, 1991}, MV_DatePrevMonth},
        OutCase{"next_month_after_the_last", {5, MAY, 2170}, MV_DateNextMonth},
        OutCase{"months_after_the_last", {1, APR, 2170}, Ahead3Months}),
    CaseName());

TEST(MvDateOutOfRangeCompute, YearsAfterTheLastFailWithTheSourceCopied)
{
    MV_DATE src = makeDate(10, JUL, 2100);
    MV_DATE dst = makeDate(1, JAN, 1991);
    EXPECT_EQ(MV_DATE_ERR_OUT_OF_RANGE, MV_DateCompute(&src, 71, MV_DATE_UNIT_YEARS, &dst));
    expectDate(dst, {10, JUL, 2100});
    EXPECT_EQ(MV_OK, MV_DateCompute(&src, 69, MV_DATE_UNIT_YEARS, &dst));
    expectDate(dst, {10, JUL, 2169});
}

// ---- MV_DateCompute ----

struct ComputeCase {
    const char *name;
    Ymd from;
    U16 count, unit;
    ERRCODE rc;
    Ymd to;   // for failures: the copy of the source
};

class MvDateCompute : public ::testing::TestWithParam<ComputeCase> {};

TEST_P(MvDateCompute, MovesByUnits)
{
    const ComputeCase &c = GetParam();
    MV_DATE src = makeDate(c.from.day, c.from.month, c.from.year);
    src.InfoFlags2 = 0x5A5A;
    MV_DATE dst = makeDate(1, JAN, 1991);
    EXPECT_EQ(c.rc, MV_DateCompute(&src, c.count, c.unit, &dst));
    expectDate(dst, c.to);
    EXPECT_EQ(0x5A5Au, dst.InfoFlags2);
    expectDate(src, c.from);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvDateCompute,
    ::testing::Values(
        ComputeCase{"days", {25, DEC, 1997}, 10, MV_DATE_UNIT_DAYS, MV_OK, {4, JAN, 1998}},
        ComputeCase{"days_count_taken_signed", {10, JAN, 1998}, 0xFFFF, MV_DATE_UNIT_DAYS, MV_OK, {9, JAN, 1998}},
        ComputeCase{"weeks", {25, FEB, 1996}, 2, MV_DATE_UNIT_WEEKS, MV_OK, {10, MAR, 1996}},
        ComputeCase{"month_jan31_common", {31, JAN, 1997}, 1, MV_DATE_UNIT_MONTHS, MV_OK, {28, FEB, 1997}},
        ComputeCase{"month_jan31_leap", {31, JAN, 1996}, 1, MV_DATE_UNIT_MONTHS, MV_OK, {29, FEB, 1996}},
        ComputeCase{"months_over_years", {15, NOV, 1997}, 26, MV_DATE_UNIT_MONTHS, MV_OK, {15, JAN, 2000}},
        ComputeCase{"years", {10, JUL, 1997}, 3, MV_DATE_UNIT_YEARS, MV_OK, {10, JUL, 2000}},
        ComputeCase{"leap_day_to_leap_year", {29, FEB, 1996}, 4, MV_DATE_UNIT_YEARS, MV_OK, {29, FEB, 2000}},
        ComputeCase{"leap_day_plus_one_year_fails", {29, FEB, 1996}, 1, MV_DATE_UNIT_YEARS,
                    MV_DATE_ERR_DAY_IN_MONTH, {29, FEB, 1996}},
        ComputeCase{"unit5_fails", {10, JUL, 1997}, 1, 5, MV_DATE_ERR_BAD_UNIT, {10, JUL, 1997}},
        ComputeCase{"unit0_fails", {10, JUL, 1997}, 1, 0, MV_DATE_ERR_BAD_UNIT, {10, JUL, 1997}}),
    CaseName());

TEST(MvDateNullRecord, RefusedNotDereferenced)
{
    MV_DATE d = makeDate(1, JAN, 1997);
    S16 r = 0;
    U16 v = 0;
    EXPECT_EQ(MV_DATE_ERR_NO_RECORD, MV_DateCompare(&d, nullptr, &r));
    EXPECT_EQ(MV_DATE_ERR_NO_RECORD, MV_DateGetDayId(nullptr, &v));
    EXPECT_EQ(MV_DATE_ERR_NO_RECORD, MV_DateGetWeekOfYear(nullptr, &v));
    EXPECT_EQ(MV_DATE_ERR_NO_RECORD, MV_DateOffset(nullptr, 1));
    EXPECT_EQ(MV_DATE_ERR_NO_RECORD, MV_DateNextMonth(nullptr));
    EXPECT_EQ(MV_DATE_ERR_NO_RECORD, MV_DateCompute(&d, 1, MV_DATE_UNIT_DAYS, nullptr));
}

TEST(MvDateWeekDays, ListHasTwoByteIdsAndGivenDataSize)
{
    HLIST h = nullptr;
    ASSERT_EQ(MV_OK, MV_DateListOfWeekDaysCreate(&h, 24));
    ASSERT_NE(nullptr, h);
    U32 idSize = 0, dataSize = 0, flags = 0;
    EXPECT_EQ(MV_OK, MV_ListGetIdSize(h, &idSize));
    EXPECT_EQ(MV_OK, MV_ListGetDataSize(h, &dataSize));
    EXPECT_EQ(MV_OK, MV_ListGetFlags(h, &flags));
    EXPECT_EQ(2u, idSize);
    EXPECT_EQ(24u, dataSize);
    EXPECT_EQ(MV_LIST_PLAIN, flags);
    U16 monday = 1;
    MV_DATE data = makeDate(6, JAN, 1997);
    EXPECT_EQ(MV_OK, MV_ListAddTo(h, &monday, &data));
    EXPECT_EQ(MV_OK, MV_ListDestroy(&h));
    EXPECT_EQ(nullptr, h);

    ASSERT_EQ(MV_OK, MV_DateListOfWeekDaysCreate(&h, 0));
    EXPECT_EQ(MV_OK, MV_ListGetFlags(h, &flags));
    EXPECT_EQ(MV_LIST_PLAIN | MV_LIST_NODATA, flags);
    MV_ListDestroy(&h);
}

TEST(MvDateCopy, CopiesEveryField)
{
    MV_DATE a = makeDate(7, AUG, 2001);
    a.InfoFlags2 = 0xDEADBEEF;
    MV_DateGetDayId(&a, nullptr);
    MV_DateGetWeekOfYear(&a, nullptr);
    MV_DATE b;
    memset(&b, 0, sizeof b);
    EXPECT_EQ(MV_OK, MV_DateCopy(&b, &a));
    EXPECT_EQ(0, memcmp(&a, &b, sizeof a));
}

}  // namespace

}  // namespace mvdate_tests
