// The date control's rules without X: texts in each order, typing digit by
// digit, spins across month and year ends and at both ends of the range,
// the conversions of the portable class over a fake.
#include <gtest/gtest.h>

#include <cstring>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "DateEntry.h"
#include "VRX_DateControl.h"
#include "VRX_Except.h"

namespace date_entry_tests {

namespace {

struct TextCase {
  const char *name;
  int order;
  const char *sep;
  U16 day, month, year;
  bool empty;
  const char *text;
};

/* By its name: GoogleTest would print the bytes of the record otherwise,
** its padding too (uninitialised, as memcheck says). */
void PrintTo(const TextCase &c, std::ostream *out) { *out << c.name; }

class DateText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateText, Formats)
{
  const TextCase &c = GetParam();
  EXPECT_EQ(FormatDateText(c.order, c.sep, c.day, c.month, c.year, c.empty), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Date, DateText,
    ::testing::Values(TextCase{"MonthFirstSlash", 0, "/", 5, 2, 1997, false, "03/05/1997"},
                      TextCase{"DayFirstSlash", 1, "/", 5, 2, 1997, false, "05/03/1997"},
                      TextCase{"YearFirstDash", 2, "-", 5, 2, 1997, false, "1997-03-05"},
                      TextCase{"DayFirstDot", 1, ".", 31, 11, 2037, false, "31.12.2037"},
                      TextCase{"OnlyTwoSeparatorCharacters", 1, "::x", 1, 0, 2000, false, "01::01::2000"},
                      TextCase{"EmptyMonthFirst", 0, "/", 5, 2, 1997, true, "  /  /    "},
                      TextCase{"EmptyYearFirst", 2, "-", 5, 2, 1997, true, "    -  -  "}),
    [](const ::testing::TestParamInfo<TextCase> &i) { return std::string(i.param.name); });

TEST(DateSpans, EachOrderPlacesItsFields)
{
  DateFieldSpans s0 = DateSpansForOrder(0), s1 = DateSpansForOrder(1), s2 = DateSpansForOrder(2);
  EXPECT_EQ(std::vector<int>({s0.dayStart, s0.dayEnd, s0.monthStart, s0.monthEnd, s0.yearStart, s0.yearEnd}),
            std::vector<int>({3, 5, 0, 2, 6, 10}));
  EXPECT_EQ(std::vector<int>({s1.dayStart, s1.dayEnd, s1.monthStart, s1.monthEnd, s1.yearStart, s1.yearEnd}),
            std::vector<int>({0, 2, 3, 5, 6, 10}));
  EXPECT_EQ(std::vector<int>({s2.dayStart, s2.dayEnd, s2.monthStart, s2.monthEnd, s2.yearStart, s2.yearEnd}),
            std::vector<int>({8, 10, 5, 7, 0, 4}));
  // A click just after a field still chooses it.
  EXPECT_EQ(DateFieldAt(s1, 0), kDateFieldDay);
  EXPECT_EQ(DateFieldAt(s1, 3), kDateFieldDay);
  EXPECT_EQ(DateFieldAt(s1, 4), kDateFieldMonth);
  EXPECT_EQ(DateFieldAt(s1, 7), kDateFieldYear);
  EXPECT_EQ(DateFieldAt(s2, 1), kDateFieldYear);
  EXPECT_EQ(DateFieldAt(s2, 9), kDateFieldDay);
}

struct TypingCase {
  const char *name;
  int field;
  bool extended;
  U16 day, month, year;             // the date before
  const char *keys;                 // typed one at a time
  U16 wantDay, wantMonth, wantYear; // the date after
  const char *results;              // per key: S set, P printed again, R refused
};

class DateTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(DateTyping, DigitByDigit)
{
  const TypingCase &c = GetParam();
  CX_Date1991 standard;
  CX_Date1901 extended;
  const CX_Date1991 &value = c.extended ? extended : standard;
  ::DateTyping typing;
  typing.field = c.field;
  U16 d = c.day, m = c.month, y = c.year;
  std::string results;
  for (const char *k = c.keys; *k; k++) {
    DateKeyOutcome out = DateTypeText(typing, value, d, m, y, k, 1, c.extended);
    results += out.result == kDateKeySet ? 'S' : out.result == kDateKeyReprint ? 'P' : 'R';
    if (out.result == kDateKeySet) {
      d = out.day;
      m = out.month;
      y = out.year;
    }
  }
  EXPECT_EQ(std::vector<int>({d, m, y}), std::vector<int>({c.wantDay, c.wantMonth, c.wantYear}));
  EXPECT_EQ(results, c.results);
}

INSTANTIATE_TEST_SUITE_P(
    Date, DateTyping,
    ::testing::Values(
        TypingCase{"DayOneThenFive", kDateFieldDay, false, 3, 4, 1997, "15", 15, 4, 1997, "SS"},
        TypingCase{"DayFiftyThreeIsThree", kDateFieldDay, false, 3, 4, 1997, "53", 3, 4, 1997, "SS"},
        TypingCase{"TwentyNineInFebruaryOfACommonYear", kDateFieldDay, false, 3, 1, 1997, "29", 9, 1, 1997, "SS"},
        TypingCase{"TwentyNineInALeapFebruary", kDateFieldDay, false, 3, 1, 1996, "29", 29, 1, 1996, "SS"},
        TypingCase{"DayZeroFirstIsPrintedAgain", kDateFieldDay, false, 7, 4, 1997, "0", 7, 4, 1997, "P"},
        TypingCase{"MonthZeroFirstChangesNothing", kDateFieldMonth, false, 5, 4, 1997, "0", 5, 4, 1997, "P"},
        TypingCase{"MonthOneThenTwoIsDecember", kDateFieldMonth, false, 5, 4, 1997, "12", 5, 11, 1997, "SS"},
        TypingCase{"MonthOneThenZeroIsOctober", kDateFieldMonth, false, 5, 4, 1997, "10", 5, 9, 1997, "SS"},
        TypingCase{"MonthTooShortForTheDay", kDateFieldMonth, false, 31, 0, 1997, "2", 31, 0, 1997, "P"},
        TypingCase{"YearTwoThousandOne", kDateFieldYear, false, 5, 4, 1997, "2001", 5, 4, 2001, "SSSS"},
        TypingCase{"YearThreeFirstIsRefused", kDateFieldYear, false, 5, 4, 1997, "3", 5, 4, 1997, "R"},
        TypingCase{"YearOneStartsAt1991", kDateFieldYear, false, 5, 4, 1997, "1995", 5, 4, 1995, "SSSS"},
        TypingCase{"YearOneStartsAt1901Extended", kDateFieldYear, true, 5, 4, 1997, "1950", 5, 4, 1950, "SSSS"},
        TypingCase{"YearOutOfRangeIsRefused", kDateFieldYear, false, 5, 4, 1997, "2040", 5, 4, 2000, "SSRS"},
        // a year the day and month do not allow is the next one that they
        // do, until the last digit
        TypingCase{"AJanuaryOfTheNinetiesIsTyped", kDateFieldYear, false, 5, 0, 1997, "1995", 5, 0, 1995, "SSSS"},
        TypingCase{"January1991StaysRefused", kDateFieldYear, false, 5, 0, 1997, "1991", 5, 0, 1992, "SSSR"},
        TypingCase{"JanuaryBefore1901Extended", kDateFieldYear, true, 1, 0, 2026, "1992", 1, 0, 1992, "SSSS"},
        TypingCase{"LeapDayOf1992Extended", kDateFieldYear, true, 29, 1, 2028, "1992", 29, 1, 1992, "SSSS"},
        TypingCase{"LeapDayOfACommonYearStaysRefused", kDateFieldYear, false, 29, 1, 2028, "1993", 29, 1, 1992,
                   "SSSR"},
        TypingCase{"FifthDigitStartsAgain", kDateFieldYear, false, 5, 4, 1997, "20012", 5, 4, 2000, "SSSSS"}),
    [](const ::testing::TestParamInfo<TypingCase> &i) { return std::string(i.param.name); });

/* A birthday typed as in the address book: month, then day, then year,
** each after its field is chosen, from the same day of this year. */
TEST(DateTyping, BirthdaysTypedFieldByField)
{
  struct Birthday {
    U16 day, month, thisYear;
  };
  for (const Birthday &b : {Birthday{19, 11, 2026}, Birthday{1, 0, 2027}, Birthday{29, 1, 2028},
                            Birthday{31, 11, 2026}, Birthday{31, 0, 2027}, Birthday{28, 1, 2027}}) {
    CX_Date1901 value;
    ::DateTyping typing;
    U16 d = b.day, m = b.month, y = b.thisYear;
    char month[8], day[8];
    snprintf(month, sizeof month, "%02d", b.month + 1);
    snprintf(day, sizeof day, "%02d", b.day);
    for (const auto &field : {std::make_pair(kDateFieldMonth, month), std::make_pair(kDateFieldDay, day),
                              std::make_pair(kDateFieldYear, static_cast<char *>(nullptr))}) {
      typing.field = field.first;
      typing.pendingTens = 0;
      for (const char *k = field.second ? field.second : "1992"; *k; k++) {
        DateKeyOutcome out = DateTypeText(typing, value, d, m, y, k, 1, true);
        if (out.result == kDateKeySet) {
          d = out.day;
          m = out.month;
          y = out.year;
        }
      }
    }
    EXPECT_EQ(std::vector<int>({d, m, y}), std::vector<int>({b.day, b.month, 1992})) << month << "/" << day;
  }
}

/* A whole date typed from a field of the text (the first unless named),
** its separators included, or pasted: that date, or the date before and
** why. */
struct WholeCase {
  const char *name;
  int order;
  char separator;
  U16 day, month, year;             // the date before
  const char *keys;                 // typed one at a time, or pasted
  bool pasted;
  U16 wantDay, wantMonth, wantYear; // the date after
  const char *told;                 // the start of what the user is told; "" when nothing
  int field = -1;                   // the field typed into; -1: the text's first
  bool extended = false;            // the range from 1901
};

void PrintTo(const WholeCase &c, std::ostream *out) { *out << c.name; }

class WholeDates : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeDates, AreThatDateOrNone)
{
  const WholeCase &c = GetParam();
  CX_Date1991 standard;
  CX_Date1901 wide;
  const CX_Date1991 &value = c.extended ? wide : standard;
  ::DateTyping typing;
  typing.order = c.order;
  typing.separator = c.separator;
  typing.field = c.field >= 0 ? c.field : c.order == 0 ? kDateFieldMonth : c.order == 1 ? kDateFieldDay : kDateFieldYear;
  U16 d = c.day, m = c.month, y = c.year;
  std::string told;
  auto take = [&](const DateKeyOutcome &out) {
    if (out.result == kDateKeySet || out.result == kDateKeyNotADate) d = out.day, m = out.month, y = out.year;
    if (out.result == kDateKeyNotADate) told = out.message;
  };
  if (c.pasted)
    take(DateTypeText(typing, value, d, m, y, c.keys, static_cast<int>(strlen(c.keys)), c.extended));
  else
    for (const char *k = c.keys; *k; k++) take(DateTypeText(typing, value, d, m, y, k, 1, c.extended));
  EXPECT_EQ(std::vector<int>({d, m, y}), std::vector<int>({c.wantDay, c.wantMonth, c.wantYear}));
  EXPECT_EQ(told.substr(0, strlen(c.told)), c.told) << told;
  EXPECT_EQ(told.empty(), *c.told == 0) << told;
}

INSTANTIATE_TEST_SUITE_P(
    Date, WholeDates,
    ::testing::Values(
        WholeCase{"DayFirstTyped", 1, '.', 30, 11, 2026, "02.01.2027", false, 2, 0, 2027, ""},
        WholeCase{"OneDigitDayAndMonth", 1, '.', 30, 11, 2026, "2.1.2027", false, 2, 0, 2027, ""},
        WholeCase{"TheDashOfThePreferenceOrASlash", 1, '-', 30, 11, 2026, "02/01-2027", false, 2, 0, 2027, ""},
        WholeCase{"The31stFromFebruary", 1, '.', 15, 1, 2027, "31.01.2027", false, 31, 0, 2027, ""},
        WholeCase{"ALeapDayFromACommonYear", 1, '.', 30, 11, 2026, "29.02.2028", false, 29, 1, 2028, ""},
        WholeCase{"MonthFirst", 0, '/', 30, 11, 2026, "01/02/2027", false, 2, 0, 2027, ""},
        WholeCase{"YearFirst", 2, '-', 30, 11, 2026, "2027-01-02", false, 2, 0, 2027, ""},
        WholeCase{"NoSuchDayKeepsTheDateBefore", 1, '.', 30, 11, 2026, "31.02.2027", false, 30, 11, 2026,
                  "31.02.2027 is not a date between 01.02.1991 and 30.11.2037: the date stays 30.12.2026."},
        WholeCase{"BeforeTheRange", 1, '.', 30, 11, 2026, "01.01.1991", false, 30, 11, 2026,
                  "01.01.1991 is not a date between 01.02.1991"},
        WholeCase{"Pasted", 1, '.', 30, 11, 2026, "02.01.2027", true, 2, 0, 2027, ""},
        WholeCase{"PastedWithBlanks", 0, '-', 30, 11, 2026, " 01-02-2027 ", true, 2, 0, 2027, ""},
        WholeCase{"PastedNoSuchDay", 1, '.', 30, 11, 2026, "30.02.2027", true, 30, 11, 2026,
                  "30.02.2027 is not a date between"},
        WholeCase{"PastedNotADate", 1, '.', 30, 11, 2026, "12", true, 30, 11, 2026,
                  "\"12\" is not a date: type the day, month and year as dd.mm.yyyy."},
        WholeCase{"PastedTwoDigitYear", 0, '-', 30, 11, 2026, "01-02-27", true, 2, 0, 2027, ""},
        WholeCase{"PastedThreeDigitYear", 0, '-', 30, 11, 2026, "01-02-027", true, 30, 11, 2026,
                  "\"01-02-027\" is not a date: type the day, month and year as mm-dd-yyyy."},
        // a year of two digits is the year of the range that ends in them
        WholeCase{"TwoDigitYearIntoTheDay", 0, '-', 25, 11, 2027, "1/2/27", false, 2, 0, 2027, "", kDateFieldDay},
        WholeCase{"TwoDigitYearWithDotsIntoTheDay", 0, '-', 2, 0, 2027, "02.01.27", false, 1, 1, 2027, "",
                  kDateFieldDay},
        WholeCase{"TwoDigitYearDayFirst", 1, '.', 30, 11, 2026, "2.1.31", false, 2, 0, 2031, ""},
        WholeCase{"TwoDigitYearOfTheNineties", 0, '/', 30, 11, 2026, "01/02/95", false, 2, 0, 1995, ""},
        WholeCase{"TwoDigitYearFirst", 2, '-', 30, 11, 2026, "27-01-02", false, 2, 0, 2027, ""},
        WholeCase{"TwoDigitYearOutsideTheRange", 0, '-', 25, 11, 2027, "1/2/50", false, 25, 11, 2027,
                  "1/2/50 is not a date between 02-01-1991 and 11-30-2037: the date stays 12-25-2027.",
                  kDateFieldDay},
        WholeCase{"TwoDigitYearBeforeTheRangesFirstDay", 0, '-', 25, 11, 2027, "1/15/91", false, 25, 11, 2027,
                  "1/15/91 is not a date between 02-01-1991", kDateFieldMonth},
        // 20 may begin 2031: the date of 2020 until the year goes on
        WholeCase{"TwoDigitYearThatMayGoOn", 0, '-', 25, 11, 2027, "1/2/20", false, 2, 0, 2020, "", kDateFieldDay},
        WholeCase{"TwoDigitYearGoneOnToFour", 0, '-', 25, 11, 2027, "1/2/2031", false, 2, 0, 2031, "",
                  kDateFieldDay},
        WholeCase{"TwoDigitYearThatMayGoOnMakesNoDate", 0, '-', 25, 11, 2027, "2/30/20", false, 25, 11, 2027, "",
                  kDateFieldDay},
        WholeCase{"TwoDigitYearOfEitherCentury", 0, '-', 25, 11, 2027, "1/2/27", false, 25, 11, 2027,
                  "1/2/27 could be 01-02-1927 or 01-02-2027: type the year with four digits. The date stays "
                  "12-25-2027.",
                  kDateFieldMonth, true},
        WholeCase{"TwoDigitYearOfOneCenturyWide", 0, '-', 25, 11, 2027, "1/2/50", false, 2, 0, 1950, "",
                  kDateFieldMonth, true},
        WholeCase{"IntoTheDayMonthFirst", 0, '-', 30, 11, 2026, "02.01.2027", false, 1, 1, 2027, "",
                  kDateFieldDay},
        WholeCase{"IntoTheDayYearFirstTextMonthFirst", 0, '-', 30, 11, 2026, "2027-01-02", false, 30, 11, 2026,
                  "\"2027-01-02\" is not a date: type the day, month and year as mm-dd-yyyy.", kDateFieldDay},
        WholeCase{"IntoTheMonthDayFirst", 1, '.', 30, 11, 2026, "02.01.2027", false, 2, 0, 2027, "",
                  kDateFieldMonth},
        WholeCase{"IntoTheYearDayFirst", 1, '.', 30, 11, 2026, "2.1.2027", false, 2, 0, 2027, "", kDateFieldYear},
        WholeCase{"IntoTheMonthYearFirst", 2, '-', 30, 11, 2026, "2027-01-02", false, 2, 0, 2027, "",
                  kDateFieldMonth},
        WholeCase{"IntoTheDayYearFirst", 2, '-', 30, 11, 2026, "2027/01/02", false, 2, 0, 2027, "", kDateFieldDay},
        WholeCase{"IntoTheDayNoSuchDay", 0, '-', 30, 11, 2026, "02-30-2027", false, 30, 11, 2026,
                  "02-30-2027 is not a date between 02-01-1991 and 11-30-2037: the date stays 12-30-2026.",
                  kDateFieldDay},
        WholeCase{"IntoTheMonthDayFirstTextYearFirst", 2, '-', 30, 11, 2026, "02.01.2027", false, 30, 11, 2026,
                  "\"02.01.2027\" is not a date: type the day, month and year as yyyy-mm-dd.", kDateFieldMonth}),
    [](const ::testing::TestParamInfo<WholeCase> &i) { return std::string(i.param.name); });

/* A whole date whose two-digit year might have gone on to four, when the
** typing ends there: its date, or the date before and why; any other
** typing ends with nothing to do. */
TEST(DateTyping, TheEndOfTheTypingTakesATwoDigitYearAsItStands)
{
  struct EndCase {
    const char *keys;
    DateKeyResult result;
    U16 day, month, year;
    const char *told;
  };
  for (const EndCase &c : {EndCase{"1/2/20", kDateKeySet, 2, 0, 2020, ""},
                           EndCase{"2/30/20", kDateKeyNotADate, 25, 11, 2027,
                                   "2/30/20 is not a date between 02-01-1991 and 11-30-2037: the date stays 12-25-2027."},
                           EndCase{"1/2/202", kDateKeyRefused, 0, 0, 0, ""}, EndCase{"1/2", kDateKeyRefused, 0, 0, 0, ""},
                           EndCase{"1/2/2031", kDateKeyRefused, 0, 0, 0, ""}}) {
    SCOPED_TRACE(c.keys);
    CX_Date1991 value;
    ::DateTyping typing;
    typing.order = 0;
    typing.field = kDateFieldMonth;
    U16 d = 25, m = 11, y = 2027;
    for (const char *k = c.keys; *k; k++) {
      const DateKeyOutcome out = DateTypeText(typing, value, d, m, y, k, 1, false);
      if (out.result == kDateKeySet || out.result == kDateKeyNotADate) d = out.day, m = out.month, y = out.year;
    }
    const DateKeyOutcome end = DateTypingEnd(typing, value, false);
    EXPECT_EQ(end.result, c.result);
    if (c.result != kDateKeyRefused) {
      EXPECT_EQ(std::vector<int>({end.day, end.month, end.year}), std::vector<int>({c.day, c.month, c.year}));
    }
    EXPECT_EQ(end.message, c.told);
    EXPECT_FALSE(typing.inRun);
  }
}

TEST(DateTyping, ASeparatorMovesOnToTheNextFieldOfTheText)
{
  CX_Date1991 value;
  ::DateTyping typing;
  typing.order = 1;
  typing.separator = '.';
  typing.field = kDateFieldDay;
  EXPECT_EQ(DateTypeText(typing, value, 5, 4, 1997, ".", 1, false).result, kDateKeyNextField);
  EXPECT_EQ(typing.field, kDateFieldMonth);
  EXPECT_EQ(DateTypeText(typing, value, 5, 4, 1997, "-", 1, false).result, kDateKeyNextField);
  EXPECT_EQ(typing.field, kDateFieldYear);
  // the year is the last field
  EXPECT_EQ(DateTypeText(typing, value, 5, 4, 1997, ".", 1, false).result, kDateKeyRefused);
  EXPECT_EQ(typing.field, kDateFieldYear);
}

TEST(DateTyping, ALetterOrADeletionIsRefused)
{
  CX_Date1991 value;
  ::DateTyping typing;
  EXPECT_EQ(DateTypeText(typing, value, 5, 4, 1997, "x", 1, false).result, kDateKeyRefused);
  EXPECT_EQ(DateTypeText(typing, value, 5, 4, 1997, "", 0, false).result, kDateKeyRefused);
  EXPECT_EQ(typing.pendingTens, 0);
}

TEST(DateTyping, YearHighlightSkipsTheDigitsTyped)
{
  CX_Date1991 value;
  ::DateTyping typing;
  typing.field = kDateFieldYear;
  std::vector<int> skips;
  U16 y = 1997;
  for (const char *k = "2001"; *k; k++) {
    DateKeyOutcome out = DateTypeText(typing, value, 5, 4, y, k, 1, false);
    y = out.year;
    skips.push_back(out.yearSkip);
  }
  EXPECT_EQ(skips, std::vector<int>({1, 2, 3, 0}));
  EXPECT_EQ(typing.yearDigits, 0);
}

struct SpinCase {
  const char *name;
  int field;
  bool up;
  bool extended;
  U16 day, month, year;
  U16 wantDay, wantMonth, wantYear;
};

class DateSpins : public ::testing::TestWithParam<SpinCase> {};

TEST_P(DateSpins, Steps)
{
  const SpinCase &c = GetParam();
  MV_DATE date;
  ASSERT_EQ(MV_DateExtSet(&date, c.day, c.month, c.year), MV_OK);
  DateSpin(date, c.field, c.up, c.extended);
  EXPECT_EQ(std::vector<int>({date.dmy.Day, date.dmy.Month, date.dmy.Year}),
            std::vector<int>({c.wantDay, c.wantMonth, c.wantYear}));
}

INSTANTIATE_TEST_SUITE_P(
    Date, DateSpins,
    ::testing::Values(
        SpinCase{"DayUpAcrossTheMonth", kDateFieldDay, true, false, 31, 0, 1997, 1, 1, 1997},
        SpinCase{"DayUpAcrossTheYear", kDateFieldDay, true, false, 31, 11, 1997, 1, 0, 1998},
        SpinCase{"DayDownAcrossTheYear", kDateFieldDay, false, false, 1, 0, 1998, 31, 11, 1997},
        SpinCase{"MonthUpCutsTheDay", kDateFieldMonth, true, false, 31, 0, 1997, 28, 1, 1997},
        SpinCase{"MonthUpAcrossTheYear", kDateFieldMonth, true, false, 15, 11, 1997, 15, 0, 1998},
        SpinCase{"YearUpFromLeapDay", kDateFieldYear, true, false, 29, 1, 1996, 1, 2, 1997},
        SpinCase{"YearDownIntoALeapYear", kDateFieldYear, false, false, 1, 2, 1997, 1, 2, 1996},
        SpinCase{"YearUpIntoALeapYear", kDateFieldYear, true, false, 15, 5, 1995, 15, 5, 1996},
        SpinCase{"DayUpAtTheLastDayStays", kDateFieldDay, true, false, 30, 10, 2037, 30, 10, 2037},
        SpinCase{"MonthUpIn2037StopsAtNovember30", kDateFieldMonth, true, false, 15, 10, 2037, 30, 10, 2037},
        SpinCase{"YearUpFromDecember2036", kDateFieldYear, true, false, 15, 11, 2036, 30, 10, 2037},
        SpinCase{"YearUpFrom2037KeepsTheYear", kDateFieldYear, true, false, 15, 3, 2037, 15, 3, 2037},
        SpinCase{"MonthDownFromFebruary1991", kDateFieldMonth, false, false, 15, 1, 1991, 1, 1, 1991},
        SpinCase{"DayDownAtTheFirstDayStays", kDateFieldDay, false, false, 1, 1, 1991, 1, 1, 1991},
        SpinCase{"YearDownFrom1991KeepsTheYear", kDateFieldYear, false, false, 15, 5, 1991, 15, 5, 1991},
        SpinCase{"YearDownBelow1901Extended", kDateFieldYear, false, true, 15, 5, 1901, 15, 5, 1901},
        SpinCase{"MonthDownFromFebruary1901Extended", kDateFieldMonth, false, true, 10, 1, 1901, 1, 1, 1901},
        SpinCase{"YearDownTo1990Extended", kDateFieldYear, false, true, 15, 5, 1991, 15, 5, 1990}),
    [](const ::testing::TestParamInfo<SpinCase> &i) { return std::string(i.param.name); });

/* The portable class over a fake date holder. */
class FakeDateControl : public VRX_DateControl {
public:
  explicit FakeDateControl(int verify = 1) { mVerify = verify; }
  void SetEmptyMode(int on) override { empty.push_back(on); }
  void DoGetDate(MV_DATE &date) override { date = held; }
  void DoSetDate(const MV_DATE &date) override
  {
    // As the control's value object: a date out of range throws.
    CX_Date1991 standard;
    CX_Date1901 extended;
    CX_Date1991 &v = mVerify ? standard : extended;
    v.Set(date.dmy.Day, date.dmy.Month, date.dmy.Year);
    held = date;
    sets++;
  }
  MV_DATE held{};
  int sets = 0;
  std::vector<int> empty;
};

TEST(VRXDateControl, MinutesAreTheStartOfTheDay)
{
  FakeDateControl c;
  c.SetDate(44640ul);
  EXPECT_EQ(std::vector<int>({c.held.dmy.Day, c.held.dmy.Month, c.held.dmy.Year}), std::vector<int>({1, 1, 1991}));
  c.SetDate(45000ul);
  EXPECT_EQ(std::vector<int>({c.held.dmy.Day, c.held.dmy.Month, c.held.dmy.Year}), std::vector<int>({1, 1, 1991}));
  unsigned long minutes = 0;
  c.GetDate(minutes);
  EXPECT_EQ(minutes, 44640ul);
  c.SetDate(static_cast<U16>(5), static_cast<U16>(2), static_cast<U16>(1997));
  c.GetLocalTime(minutes);
  c.SetFromLocalTime(minutes);
  EXPECT_EQ(std::vector<int>({c.held.dmy.Day, c.held.dmy.Month, c.held.dmy.Year}), std::vector<int>({5, 2, 1997}));
}

TEST(VRXDateControl, JanuaryOf1991IsRefusedInTheStandardRange)
{
  FakeDateControl c;
  int thrown = 0;
  try {
    c.SetDate(1000ul);
  } catch (int t) {
    thrown = t;
  }
  EXPECT_EQ(thrown, 1003);
  EXPECT_EQ(c.sets, 0);
}

TEST(VRXDateControl, ServerDatesAndTheExtendedRange)
{
  FakeDateControl c(0);
  OVIAPI_Date birthday{17, 6, 1930};
  c.SetDate(birthday);
  OVIAPI_Date back{0, 0, 0};
  c.GetDate(back);
  EXPECT_EQ(std::vector<int>({back.Day, back.Month, back.Year}), std::vector<int>({17, 6, 1930}));
  FakeDateControl s(1);
  int thrown = 0;
  try {
    s.SetDate(birthday);
  } catch (int t) {
    thrown = t;
  }
  EXPECT_EQ(thrown, 1003);   // 1930 is outside the standard range
  OVIAPI_Date bad{31, 1, 1997};
  thrown = 0;
  try {
    s.SetDate(bad);
  } catch (int t) {
    thrown = t;
  }
  EXPECT_EQ(thrown, 1003);
  EXPECT_STREQ(VRX_Except::sLastServiceModule, "VRX_DateControl");
  EXPECT_EQ(VRX_Except::sLastServiceLabel, 602);
}

TEST(VRXDateControl, DisablingEmptiesWhileTheAutoFlagIsSet)
{
  FakeDateControl c;
  c.OnDisableSelf();
  c.OnEnableSelf();
  c.SetAutoEmptyModeOnDisable(0);
  c.OnDisableSelf();
  EXPECT_EQ(c.empty, std::vector<int>({1, 0}));
}

}  // namespace

}  // namespace date_entry_tests
