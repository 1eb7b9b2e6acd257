// The time and duration controls' rules without X: texts in 12- and
// 24-hour form, typing, the am/pm letters, spins with a minimum time,
// durations held to 0 h 05 .. 23 h 59; the calendar picker's month layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarMonth.h"
#include "TimeEntry.h"
#include "TimeSlice.h"
#include "VRX_TimeControl.h"

namespace time_entry_tests {

namespace {

struct TimeTextCase {
  const char *name;
  U16 hours, minutes;
  bool use24, empty;
  const char *text;
};

class TimeText : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(TimeText, Formats)
{
  const TimeTextCase &c = GetParam();
  EXPECT_EQ(FormatTimeText(c.hours, c.minutes, c.use24, c.empty, "am", "pm"), c.text);
}

INSTANTIATE_TEST_SUITE_P(Time, TimeText,
                         ::testing::Values(TimeTextCase{"Clock24", 15, 7, true, false, "15:07"},
                                           TimeTextCase{"Midnight24", 0, 0, true, false, "00:00"},
                                           TimeTextCase{"Morning12", 9, 30, false, false, "09:30 am"},
                                           TimeTextCase{"Midnight12", 0, 5, false, false, "12:05 am"},
                                           TimeTextCase{"Noon12", 12, 0, false, false, "12:00 pm"},
                                           TimeTextCase{"Evening12", 23, 59, false, false, "11:59 pm"},
                                           TimeTextCase{"Empty24", 9, 30, true, true, "  :  "},
                                           TimeTextCase{"Empty12Afternoon", 15, 0, false, true, "  :   pm"}),
                         [](const ::testing::TestParamInfo<TimeTextCase> &i) { return std::string(i.param.name); });

struct TimeTypingCase {
  const char *name;
  int field;
  bool use24;
  U16 hours, minutes;
  const char *keys;
  U16 wantHours, wantMinutes;
  const char *results;   // per key: S set, R refused
};

class TimeTyping : public ::testing::TestWithParam<TimeTypingCase> {};

TEST_P(TimeTyping, KeyByKey)
{
  const TimeTypingCase &c = GetParam();
  TimeOfDay t{c.hours, c.minutes};
  int pending = 0;
  std::string results;
  for (const char *k = c.keys; *k; k++) {
    std::string shown = FormatTimeText(t.hours, t.minutes, c.use24, false, "am", "pm");
    char ampm = shown.size() > 6 ? shown[6] : 0;
    const TimeKeyResult r = TimeTypeText(c.field, pending, t, c.use24, ampm, k, 1, (int)(k - c.keys));
    results += r == kTimeKeySet ? 'S' : 'R';
  }
  EXPECT_EQ(std::vector<int>({t.hours, t.minutes}), std::vector<int>({c.wantHours, c.wantMinutes}));
  EXPECT_EQ(results, c.results);
}

INSTANTIATE_TEST_SUITE_P(
    Time, TimeTyping,
    ::testing::Values(TimeTypingCase{"HoursOneFive24", kTimeFieldHours, true, 9, 30, "15", 15, 30, "SS"},
                      TimeTypingCase{"HoursTwoFive24GivesFive", kTimeFieldHours, true, 9, 30, "25", 5, 30, "SS"},
                      TimeTypingCase{"HoursTwoThree24", kTimeFieldHours, true, 9, 30, "23", 23, 30, "SS"},
                      TimeTypingCase{"HoursZeroZero24IsMidnight", kTimeFieldHours, true, 9, 30, "00", 0, 30, "SS"},
                      TimeTypingCase{"MinutesFourFive", kTimeFieldMinutes, true, 9, 30, "45", 9, 45, "SS"},
                      TimeTypingCase{"MinutesSevenTwoGivesTwo", kTimeFieldMinutes, true, 9, 30, "72", 9, 2, "SS"},
                      TimeTypingCase{"MinutesFiveNine", kTimeFieldMinutes, true, 9, 30, "59", 9, 59, "SS"},
                      TimeTypingCase{"MinutesSixZero12GivesZero", kTimeFieldMinutes, false, 9, 30, "60", 9, 0, "SS"},
                      TimeTypingCase{"PInTheMorning", kTimeFieldAmPm, false, 9, 30, "p", 21, 30, "S"},
                      TimeTypingCase{"AInTheMorningIsRefused", kTimeFieldAmPm, false, 9, 30, "a", 9, 30, "R"},
                      TimeTypingCase{"AInTheEvening", kTimeFieldAmPm, false, 21, 30, "a", 9, 30, "S"},
                      TimeTypingCase{"DigitInAmPmChangesNothing", kTimeFieldAmPm, false, 9, 30, "5", 9, 30, "R"},
                      TimeTypingCase{"TwelveInTheAfternoonIsNoon", kTimeFieldHours, false, 15, 0, "12", 12, 0, "SS"},
                      TimeTypingCase{"TwelveInTheMorningIsMidnight", kTimeFieldHours, false, 9, 0, "12", 0, 0, "SS"},
                      TimeTypingCase{"FiveAtNoonStaysAfternoon", kTimeFieldHours, false, 12, 30, "5", 17, 30, "S"},
                      TimeTypingCase{"ThirteenIn12HourIsOneInTheAfternoon", kTimeFieldHours, false, 9, 0, "13", 13, 0, "SS"},
                      TimeTypingCase{"TwentyIn12HourIsEightInTheEvening", kTimeFieldHours, false, 9, 0, "20", 20, 0, "SS"},
                      TimeTypingCase{"TwentyThreeIn12HourInThePm", kTimeFieldHours, false, 15, 0, "23", 23, 0, "SS"},
                      TimeTypingCase{"TenIn12HourStaysInItsHalf", kTimeFieldHours, false, 15, 0, "10", 22, 0, "SS"},
                      TimeTypingCase{"ZeroZeroIn12HourIsTwelveOfTheHalf", kTimeFieldHours, false, 15, 0, "00", 12, 0, "SS"},
                      TimeTypingCase{"TwentyFourIn12HourGivesFour", kTimeFieldHours, false, 9, 0, "24", 4, 0, "SS"},
                      TimeTypingCase{"TwentyNineIn12HourInThePmGivesNine", kTimeFieldHours, false, 15, 0, "29", 21, 0, "SS"},
                      TimeTypingCase{"LetterInHoursIsRefused", kTimeFieldHours, true, 9, 0, "x", 9, 0, "R"}),
    [](const ::testing::TestParamInfo<TimeTypingCase> &i) { return std::string(i.param.name); });

// Two digits typed into the hours of the 24-hour clock or into the minutes:
// a pair that is an hour (0..23) or a minute (0..59) is taken, and after
// any other pair the second digit alone is.
TEST(TimeTyping, APairThatIsNoHourOrMinuteLeavesItsSecondDigit)
{
  struct Case {
    int field, first, last;
    bool pairTaken;
  } cases[] = {
      {kTimeFieldHours, 0, 23, true},
      {kTimeFieldHours, 24, 29, false},
      {kTimeFieldMinutes, 0, 59, true},
      {kTimeFieldMinutes, 60, 99, false},
  };
  for (const Case &c : cases) {
    for (int n = c.first; n <= c.last; n++) {
      SCOPED_TRACE(std::to_string(c.field) + ": " + std::to_string(n));
      TimeOfDay t{9, 30};
      int pending = 0;
      const char keys[] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
      ASSERT_EQ(TimeTypeText(c.field, pending, t, true, 0, keys, 1, 0), kTimeKeySet);
      EXPECT_EQ(TimeTypeText(c.field, pending, t, true, 0, keys + 1, 1, 1), kTimeKeySet);
      const U16 want = static_cast<U16>(c.pairTaken ? n : n % 10);
      EXPECT_EQ(c.field == kTimeFieldHours ? t.hours : t.minutes, want);
      EXPECT_EQ(c.field == kTimeFieldHours ? t.minutes : t.hours, c.field == kTimeFieldHours ? 30 : 9);
      EXPECT_EQ(pending, 10 * (n % 10)) << "the second digit is the next pair's first";
    }
  }
  // the minutes' first digit stands alone, whatever tens were pending before
  TimeOfDay t{9, 30};
  int pending = 50;
  EXPECT_EQ(TimeTypeText(kTimeFieldMinutes, pending, t, true, 0, "7", 1, 0), kTimeKeySet);
  EXPECT_EQ(t.minutes, 7);
}

TEST(TimeTyping, SeparatorsMoveOnToTheNextField)
{
  struct Case {
    const char *keys;
    bool use24;
    U16 wantHours, wantMinutes;
    int lastField;
  } cases[] = {
      {"11:00 am", false, 11, 0, kTimeFieldAmPm},
      {"2:45 pm", false, 14, 45, kTimeFieldAmPm},
      {"07.5", true, 7, 5, kTimeFieldMinutes},
      {"16:30", true, 16, 30, kTimeFieldMinutes},
      {"09 ", true, 9, 0, kTimeFieldHours},   // a blank is no separator of the 24-hour form
      {"10:20:", false, 10, 20, kTimeFieldMinutes},
  };
  for (const Case &c : cases) {
    TimeOfDay t{10, 0};
    int pending = 0, field = kTimeFieldHours, digits = 0;
    for (const char *k = c.keys; *k; k++) {
      std::string shown = FormatTimeText(t.hours, t.minutes, c.use24, false, "am", "pm");
      char ampm = shown.size() > 6 ? shown[6] : 0;
      if (TimeTypeText(field, pending, t, c.use24, ampm, k, 1, digits++) == kTimeKeyNextField) {
        digits = 0;
        field++;
        EXPECT_EQ(pending, 0) << c.keys;
      }
    }
    EXPECT_EQ(t, (TimeOfDay{c.wantHours, c.wantMinutes})) << c.keys;
    EXPECT_EQ(field, c.lastField) << c.keys;
  }
}

TEST(TimeTyping, AFullFieldHandsTheTypingOn)
{
  struct Case {
    int field, digits;
    char key;
    bool use24;
    int next;
  } cases[] = {
      {kTimeFieldHours, 1, '0', false, kTimeFieldHours},   // 0 may lead 01..09
      {kTimeFieldHours, 2, '4', false, kTimeFieldMinutes},  // "04"
      {kTimeFieldHours, 1, '4', false, kTimeFieldMinutes},  // no 12-hour hour starts with 4
      {kTimeFieldHours, 1, '1', false, kTimeFieldHours},
      {kTimeFieldHours, 1, '2', false, kTimeFieldHours},    // 20..23, the afternoon typed as such
      {kTimeFieldHours, 1, '3', false, kTimeFieldMinutes},
      {kTimeFieldHours, 1, '2', true, kTimeFieldHours},     // 20..23
      {kTimeFieldHours, 1, '3', true, kTimeFieldMinutes},
      {kTimeFieldMinutes, 1, '5', false, kTimeFieldMinutes},
      {kTimeFieldMinutes, 1, '6', false, kTimeFieldAmPm},
      {kTimeFieldMinutes, 2, '0', false, kTimeFieldAmPm},
      {kTimeFieldMinutes, 2, '0', true, kTimeFieldMinutes},  // the last field of the 24-hour form
      {kTimeFieldAmPm, 0, 'p', false, kTimeFieldAmPm},
      {kTimeFieldHours, 2, ':', false, kTimeFieldHours},     // separators move on by themselves
  };
  for (const Case &c : cases)
    EXPECT_EQ(TimeFieldAfterKey(c.field, c.digits, c.key, c.use24), c.next)
        << c.field << " " << c.digits << " " << c.key << (c.use24 ? " 24" : " 12");
  // a first digit that a second can follow waits for it
  EXPECT_TRUE(TimeFieldAwaitsDigit(kTimeFieldHours, 1, '1', false));
  EXPECT_TRUE(TimeFieldAwaitsDigit(kTimeFieldHours, 1, '2', false));
  EXPECT_FALSE(TimeFieldAwaitsDigit(kTimeFieldHours, 1, '3', false));
  EXPECT_TRUE(TimeFieldAwaitsDigit(kTimeFieldHours, 1, '2', true));
  EXPECT_TRUE(TimeFieldAwaitsDigit(kTimeFieldMinutes, 1, '5', true));
  EXPECT_FALSE(TimeFieldAwaitsDigit(kTimeFieldMinutes, 2, '0', true));
  EXPECT_FALSE(TimeFieldAwaitsDigit(kTimeFieldAmPm, 1, '1', false));
  // a or p in the hours or minutes of the 12-hour form is typed into its half
  EXPECT_EQ(TimeFieldOfKey(kTimeFieldHours, false, "p", 1), kTimeFieldAmPm);
  EXPECT_EQ(TimeFieldOfKey(kTimeFieldMinutes, false, "a", 1), kTimeFieldAmPm);
  EXPECT_EQ(TimeFieldOfKey(kTimeFieldMinutes, true, "p", 1), kTimeFieldMinutes);
  EXPECT_EQ(TimeFieldOfKey(kTimeFieldHours, false, "x", 1), kTimeFieldHours);
}

TEST(TimeTyping, APasteIsRefused)
{
  TimeOfDay t{9, 30};
  int pending = 0;
  EXPECT_EQ(TimeTypeText(kTimeFieldHours, pending, t, true, 0, "12", 2), kTimeKeyRefused);
  EXPECT_EQ(t, (TimeOfDay{9, 30}));
}

struct TimeSpinCase {
  const char *name;
  int field;
  bool up;
  U16 hours, minutes;
  int minTime;   // -1 none
  U16 wantHours, wantMinutes;
};

class TimeSpins : public ::testing::TestWithParam<TimeSpinCase> {};

TEST_P(TimeSpins, Steps)
{
  const TimeSpinCase &c = GetParam();
  TimeOfDay t = TimeSpin(c.field, TimeOfDay{c.hours, c.minutes}, c.up, c.minTime >= 0, c.minTime);
  EXPECT_EQ(std::vector<int>({t.hours, t.minutes}), std::vector<int>({c.wantHours, c.wantMinutes}));
}

INSTANTIATE_TEST_SUITE_P(
    Time, TimeSpins,
    ::testing::Values(TimeSpinCase{"MinutesUpFromTheLastMinute", kTimeFieldMinutes, true, 23, 59, -1, 0, 0},
                      TimeSpinCase{"MinutesDownFromMidnight", kTimeFieldMinutes, false, 0, 0, -1, 23, 59},
                      TimeSpinCase{"MinutesDownStopAtTheMinimum", kTimeFieldMinutes, false, 9, 0, 540, 9, 0},
                      TimeSpinCase{"MinutesUpPassTheMinimum", kTimeFieldMinutes, true, 9, 0, 540, 9, 1},
                      TimeSpinCase{"HoursDownIgnoreTheMinimum", kTimeFieldHours, false, 9, 0, 540, 8, 0},
                      TimeSpinCase{"HoursUpWrap", kTimeFieldHours, true, 23, 10, -1, 0, 10},
                      TimeSpinCase{"AmPmSwitchesTheHalf", kTimeFieldAmPm, true, 9, 10, -1, 21, 10}),
    [](const ::testing::TestParamInfo<TimeSpinCase> &i) { return std::string(i.param.name); });

TEST(DurationRules, LengthsAreHeldTo5MinutesAnd23h59)
{
  struct {
    unsigned long minutes;
    const char *text;
  } rows[] = {{0, "00 h: 05"}, {3, "00 h: 05"}, {90, "01 h: 30"}, {1440, "23 h: 59"}, {99999, "23 h: 59"}};
  for (auto &r : rows) {
    TimeOfDay d = DurationHeld(DurationFromMinutes(r.minutes), kDurationMinMinutes);
    EXPECT_EQ(FormatDurationText(d.hours, d.minutes, false), r.text) << r.minutes;
  }
  EXPECT_EQ(FormatDurationText(1, 0, true), "   h:   ");
}

TEST(DurationRules, Typing)
{
  TimeOfDay d{0, 30};
  int pending = 0;
  DurationTypeText(kTimeFieldHours, pending, d, "1", 1, 0);
  DurationTypeText(kTimeFieldHours, pending, d, "7", 1, 1);
  EXPECT_EQ(d.hours, 17);
  EXPECT_EQ(DurationTypeText(kTimeFieldHours, pending, d, "3", 1, 2), kTimeKeySet);   // 73 is no hour: 3
  EXPECT_EQ(d.hours, 3);
  pending = 50;   // the first digit of a field stands alone
  d = TimeOfDay{0, 30};
  DurationTypeText(kTimeFieldMinutes, pending, d, "0", 1, 0);
  DurationTypeText(kTimeFieldMinutes, pending, d, "0", 1, 1);
  EXPECT_EQ(DurationHeld(d, kDurationMinMinutes), (TimeOfDay{0, 5}));   // 0 minutes, held to 5
  // n typed as two keys into a field of 1:30: a pair of 24 hours or 60
  // minutes and more leaves its second digit
  auto typeTwoDigits = [&](int field, int n) {
    pending = 0;
    d = TimeOfDay{1, 30};
    const char keys[] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    DurationTypeText(field, pending, d, keys, 1, 0);
    return DurationTypeText(field, pending, d, keys + 1, 1, 1);
  };
  for (int n = 10; n <= 99; n++) {
    EXPECT_EQ(typeTwoDigits(kTimeFieldHours, n), kTimeKeySet) << n;
    EXPECT_EQ(d.hours, n < 24 ? n : n % 10) << n;
    EXPECT_EQ(d.minutes, 30) << n;
    EXPECT_EQ(typeTwoDigits(kTimeFieldMinutes, n), kTimeKeySet) << n;
    EXPECT_EQ(d.minutes, n < 60 ? n : n % 10) << n;
    EXPECT_EQ(d.hours, 1) << n;
  }
  // 6 then 0 into the minutes of 0 h: 0 minutes, shown as 5
  pending = 0;
  d = TimeOfDay{0, 30};
  DurationTypeText(kTimeFieldMinutes, pending, d, "6", 1, 0);
  DurationTypeText(kTimeFieldMinutes, pending, d, "0", 1, 1);
  EXPECT_EQ(d.minutes, 0);
  d = DurationHeld(d, kDurationMinMinutes);
  EXPECT_EQ(FormatDurationText(d.hours, d.minutes, false), "00 h: 05");
  EXPECT_EQ(DurationTypeText(kTimeFieldMinutes, pending, d, "45", 2), kTimeKeyRefused);   // a paste
  EXPECT_EQ(DurationTypeText(kTimeFieldMinutes, pending, d, "a", 1), kTimeKeyRefused);
}

TEST(DurationRules, Spins)
{
  struct {
    const char *name;
    int field;
    bool up;
    TimeOfDay from, to;
    bool moved;
  } rows[] = {{"MinutesUpAcrossTheHour", kTimeFieldMinutes, true, {0, 59}, {1, 0}, true},
              {"HoursDownWrap", kTimeFieldHours, false, {0, 30}, {23, 30}, true},
              {"HoursUpWrap", kTimeFieldHours, true, {23, 10}, {0, 10}, true},
              {"HoursUpToZeroKeepTheMinimum", kTimeFieldHours, true, {23, 2}, {0, 5}, true},
              {"MinutesDownAtTheMinimumRing", kTimeFieldMinutes, false, {0, 5}, {0, 5}, false},
              {"MinutesUpAtTheTopRing", kTimeFieldMinutes, true, {23, 59}, {23, 59}, false}};
  for (auto &r : rows) {
    TimeOfDay d = r.from;
    EXPECT_EQ(DurationSpin(r.field, d, r.up, kDurationMinMinutes), r.moved) << r.name;
    EXPECT_EQ(DurationHeld(d, kDurationMinMinutes), r.to) << r.name;
  }
}

class FakeTimeControl : public VRX_TimeControl {
public:
  using VRX_TimeControl::GetTime;
  using VRX_TimeControl::SetTime;
  void SetEmptyMode(int on) override { empty.push_back(on); }
  void SetTime(unsigned short m) override { held = m; }
  void GetTime(unsigned short &m) override { m = held; }
  unsigned short held = 0;
  std::vector<int> empty;
};

TEST(VRXTimeControl, WideFormsAndEmptyOnDisable)
{
  FakeTimeControl c;
  c.SetTime(65536ul + 600ul);
  EXPECT_EQ(c.held, 600);
  unsigned long m = 0;
  c.GetTime(m);
  EXPECT_EQ(m, 600ul);
  c.OnDisableSelf();
  c.OnEnableSelf();
  EXPECT_EQ(c.empty, std::vector<int>({1, 0}));
}

TEST(CalendarLayout, March1996FromSunday)
{
  CalendarMonthLayout l = LayoutCalendarMonth(2, 1996, 0, 0);
  std::vector<int> row1, kinds;
  for (int c = 0; c < 7; c++) {
    row1.push_back(l.day[0][c]);
    kinds.push_back(l.kind[0][c]);
  }
  EXPECT_EQ(row1, std::vector<int>({25, 26, 27, 28, 29, 1, 2}));
  EXPECT_EQ(kinds, std::vector<int>({kCellOtherMonth, kCellOtherMonth, kCellOtherMonth, kCellOtherMonth,
                                     kCellOtherMonth, kCellOfMonth, kCellWeekend}));
  EXPECT_EQ(l.firstCell, 5);
  EXPECT_EQ(l.lastCell, 35);
  EXPECT_EQ(l.weekday[0], 0);
  EXPECT_EQ(l.day[5][6], 6);   // 6 April in the last cell
  EXPECT_EQ(l.kind[5][6], kCellOtherMonth);
}

TEST(CalendarLayout, MonthStartingOnTheFirstDayOfTheWeek)
{
  // 1 January 1996 was a Monday.
  CalendarMonthLayout l = LayoutCalendarMonth(0, 1996, 1, 0);
  EXPECT_EQ(l.firstCell, 0);
  EXPECT_EQ(l.day[0][0], 1);
  EXPECT_EQ(l.weekday[6], 0);   // Sunday last
  // One day after the first day of the week: the first cell is the
  // previous month's last day (December 1995).
  CalendarMonthLayout s = LayoutCalendarMonth(0, 1996, 0, 0);
  EXPECT_EQ(s.day[0][0], 31);
  EXPECT_EQ(s.kind[0][0], kCellOtherMonth);
}

TEST(CalendarLayout, TodayColourLosesToTheWeekend)
{
  CalendarMonthLayout l = LayoutCalendarMonth(2, 1996, 0, 2);   // 2 March 1996, a Saturday
  EXPECT_EQ(l.kind[0][6], kCellWeekend);
  CalendarMonthLayout w = LayoutCalendarMonth(2, 1996, 0, 4);   // Monday 4 March
  EXPECT_EQ(w.kind[1][1], kCellToday);
  EXPECT_EQ(CalendarCellColour(kCellToday), 19);
  EXPECT_EQ(CalendarCellColour(kCellWeekend), 21);
  EXPECT_EQ(CalendarCellColour(kCellOtherMonth), 18);
  EXPECT_EQ(CalendarCellColour(kCellOfMonth), 0);
}

TEST(TimeSliceRuler, RangesArrowsClicksAndLabels)
{
  struct {
    int hours, first, last;
  } ranges[] = {{10, 8, 12}, {1, 0, 4}, {0, 0, 4}, {23, 20, 24}, {22, 20, 24}, {21, 19, 23}};
  for (auto &r : ranges) {
    TimeSliceRange got = TimeSliceRangeAround(r.hours);
    EXPECT_EQ(std::vector<int>({got.first, got.last}), std::vector<int>({r.first, r.last})) << r.hours;
  }
  EXPECT_EQ(TimeSliceArrowX(300, 8, TimeOfDay{10, 20}), 170);
  EXPECT_EQ(TimeSliceArrowX(300, 20, TimeOfDay{24, 0}), TimeSliceArrowX(300, 20, TimeOfDay{23, 45}));
  struct {
    const char *name;
    int first, last, x;
    TimeOfDay want;
  } clicks[] = {{"RemainderTenIsTheHour", 8, 12, 100, {9, 0}},
                {"HalfPast", 8, 12, 130, {9, 30}},
                {"LeftMargin", 8, 12, 10, {8, 0}},
                {"RightMarginOf24", 20, 24, 295, {23, 45}},
                {"RightMargin", 8, 12, 292, {12, 0}}};
  for (auto &c : clicks) EXPECT_EQ(TimeSliceClick(300, TimeSliceRange{c.first, c.last}, c.x), c.want) << c.name;
  EXPECT_EQ(TimeSliceLabel(13, true), "13:00");
  EXPECT_EQ(TimeSliceLabel(0, false), "12 am");
  EXPECT_EQ(TimeSliceLabel(12, false), "12 pm");
  EXPECT_EQ(TimeSliceLabel(13, false), "1 pm");
  EXPECT_EQ(TimeSliceLabel(24, false), "12 am");
}

}  // namespace

}  // namespace time_entry_tests
