// The program's strftime: every conversion, widths, buffer sizes, and the
// formatting of minutes, day numbers and dates.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "VRX_DateAndTime.h"
#include "VRX_Strftime.h"
#include "VRX_String.h"
#include "datetime_test_support.h"

namespace {

struct tm At(U16 day, U16 month, U16 year, U32 hour = 0, U32 minute = 0, int second = 0) {
  struct tm t;
  MV_HostLocalTimeToAnsiStruct(Minutes(day, month, year, hour, minute), &t);
  t.tm_sec = second;
  return t;
}

std::string Format(const char *format, const struct tm &t, size_t size = 64) {
  char buffer[300];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(MV_strftime(buffer, size, format, &t), 4u);
  EXPECT_LT(std::strlen(buffer), size);
  for (size_t i = std::strlen(buffer); i < size; i++) EXPECT_EQ(buffer[i], 0) << "byte " << i;
  EXPECT_EQ(buffer[size], 'x') << "written beyond the size";
  return buffer;
}

TEST(DateTimeStrftime, EveryConversion) {
  const struct tm tue = At(5, 3, 1996, 14, 7, 9);    // Tuesday 5 March 1996 14:07:09
  struct Case {
    const char *name;
    const char *format;
    struct tm time;
    const char *expected;
  } cases[] = {
      {"long date", "%A, %F %1d, %Y", tue, "Tuesday, March 5, 1996"},
      {"short month and day", "%h %1d", tue, "Mar 5"},
      {"day without width", "%h %d", tue, "Mar 05"},
      {"short weekday", "%a", tue, "Tue"},
      {"second weekday set", "%C", tue, "Tuesday"},
      {"second month set", "%K", tue, "March"},
      {"Sunday first", "%a %A", At(3, 3, 1996), "Sun Sunday"},
      {"Saturday last", "%a", At(9, 3, 1996), "Sat"},
      {"December", "%h %F", At(24, 12, 1996), "Dec December"},
      {"month number", "%m/%d/%y", tue, "03/05/96"},
      {"year of two digits in 2003", "%y", At(1, 6, 2003), "03"},
      {"24-hour clock", "%H:%M:%S", tue, "14:07:09"},
      {"hour of the 12-hour clock", "%I", tue, "2"},
      {"day of year from 000", "%j", At(1, 1, 1997), "000"},
      {"day of year in March of a leap year", "%j", tue, "064"},
      {"day of year with width 1", "%1j", tue, "64"},
      {"31 December of a leap year", "%j", At(31, 12, 1996), "365"},
      {"am", "%p", At(5, 3, 1996, 11, 59), "am"},
      {"pm from noon", "%p", At(5, 3, 1996, 12), "pm"},
      {"doubled per cent", "100%%", tue, "100%"},
      {"unknown letter", "%Q", tue, "Q"},
      {"per cent at the end", "abc%", tue, "abc"},
      {"per cent and width at the end", "abc%12", tue, "abc"},
      {"literal text around", "[%d.%m.]", tue, "[05.03.]"},
      {"empty format", "", tue, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.format, c.time), c.expected);
  }
}

TEST(DateTimeStrftime, TwelveHourClock) {
  struct Case {
    const char *name;
    const char *format;
    U32 hour, minute;
    int second;
    const char *expected;
  } cases[] = {
      {"seven past midnight", "%I:%M %p", 0, 7, 0, "12:07 am"},
      {"noon", "%I:%M %p", 12, 0, 0, "12:00 pm"},
      {"first hour after noon", "%I:%M %p", 12, 30, 0, "12:30 pm"},
      {"afternoon", "%I:%M %p", 13, 45, 0, "1:45 pm"},
      {"before noon", "%I:%M %p", 11, 59, 0, "11:59 am"},
      {"late evening", "%02I:%M %p", 23, 5, 0, "11:05 pm"},
      {"%r after noon", "%r", 12, 30, 5, "12:30:05 pm"},
      {"%r after midnight", "%r", 0, 30, 5, "12:30:05 am"},
      {"%r afternoon", "%r", 13, 5, 9, "01:05:09 pm"},
      {"%r morning", "%r", 9, 0, 0, "09:00:00 am"},
      {"%r ignores a width", "%5r", 9, 0, 0, "09:00:00 am"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.format, At(5, 3, 1996, c.hour, c.minute, c.second)), c.expected);
  }
}

TEST(DateTimeStrftime, Widths) {
  const struct tm t = At(7, 3, 1996, 9, 4, 2);
  struct Case {
    const char *name;
    const char *format;
    const char *expected;
  } cases[] = {
      {"width 1: no fill", "%1d", "7"},
      {"width 2: blanks", "%2d", " 7"},
      {"width 02: zeros", "%02d", "07"},
      {"width 05", "%05d", "00007"},
      {"width 4 on the year", "%4Y", "1996"},
      {"width 6 on the year", "%6Y", "  1996"},
      {"width 1 on the month", "%1m", "3"},
      {"width 1 on hour, minute, second", "%1H:%1M:%1S", "9:4:2"},
      {"width 3 on the 12-hour hour", "%03I", "009"},
      {"width on a name is ignored", "%12A|%3h", "Thursday|Mar"},
      {"only two digits are read", "%123d", "           7"},
      {"width 0 alone", "%0d", "7"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.format, t), c.expected);
  }
}

TEST(DateTimeStrftime, BufferSizes) {
  const struct tm wed = At(6, 3, 1996);   // Wednesday
  struct Case {
    const char *name;
    const char *format;
    size_t size;
    const char *expected;
  } cases[] = {
      {"name cut to seven letters", "%A", 8, "Wednesd"},
      {"name that just fits", "%A", 10, "Wednesday"},
      {"size 1 holds the terminator only", "%A", 1, ""},
      {"literals cut", "abcdef", 4, "abc"},
      {"literals that just fit", "abc", 4, "abc"},
      {"number cut, nothing after it", "ab%Y-%m", 4, "ab1"},
      {"stops at the first text that does not fit", "%Y%d", 5, "1996"},
      {"literal after a full number", "%Y!", 5, "1996"},
      {"%r cut", "%r", 6, "12:00"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.format, wed, c.size), c.expected);
  }
}

TEST(DateTimeStrftime, SizeZeroLeavesTheBufferAlone) {
  char buffer[4] = {'a', 'b', 'c', 'd'};
  const struct tm t = At(6, 3, 1996);
  EXPECT_EQ(MV_strftime(buffer, 0, "%A", &t), 4u);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
}

TEST(DateTimeStrftime, OutOfRangeFieldsPrintNoName) {
  struct tm t = At(6, 3, 1996);
  t.tm_wday = 7;
  t.tm_mon = -1;
  EXPECT_EQ(Format("[%a|%A|%C|%h|%F|%K]", t), "[|||||]");
}

TEST(DateTimeStrftime, NamesComeFromTheStringTable) {
  const struct tm t = At(6, 3, 1996, 15);
  VRX_String day, month, pm;
  day.Load(20047);     // Wednesday
  month.Load(20060);   // Mar
  pm.Load(20095);
  EXPECT_EQ(Format("%A %h %p", t), std::string(day.GetText()) + " " + month.GetText() + " " + pm.GetText());
}

TEST(DateTimeStrftime, StringFormHoldsAtMost255Characters) {
  const struct tm t = At(6, 3, 1996);
  VRX_String out("old");
  std::string format(300, 'z');
  EXPECT_EQ(MV_strftime(out, format.c_str(), &t), 4u);
  EXPECT_EQ(out.GetSize(), 255u);
  EXPECT_EQ(MV_strftime(out, "%F %1d", &t), 4u);
  EXPECT_STREQ(out.GetText(), "March 6");
}

TEST(DateTimeStrftime, FormatsLoadedById) {
  const struct tm t = At(5, 3, 1996, 13, 45);
  char buffer[40];
  std::strcpy(buffer, "old text");
  EXPECT_EQ(MV_LoadAndFormat(buffer, sizeof buffer, 20098, &t), 4u);   // "%I:%M %p"
  EXPECT_STREQ(buffer, "1:45 pm");
  VRX_String out;
  EXPECT_EQ(MV_LoadAndFormat(out, 20032, &t), 4u);                    // "%A, %F %1d, %Y"
  EXPECT_STREQ(out.GetText(), "Tuesday, March 5, 1996");
  std::strcpy(buffer, "old text");
  EXPECT_EQ(MV_LoadAndFormat(buffer, sizeof buffer, 1, &t), 4u);       // no such text
  EXPECT_STREQ(buffer, "");
}

TEST(DateTimeStrftime, MinutesDayNumbersAndDates) {
  const U32 local = Minutes(5, 3, 1996, 13, 45);
  const U16 dayId = static_cast<U16>(Minutes(5, 3, 1996) / 1440 + 1);
  char buffer[40];
  VRX_String out;

  std::strcpy(buffer, "old");
  EXPECT_EQ(LocalTimeFormat(local, 20098, buffer, sizeof buffer), 4u);
  EXPECT_STREQ(buffer, "1:45 pm");
  std::strcpy(buffer, "old");
  EXPECT_EQ(LocalTimeFormat(local, "%d.%m.%Y %H:%M", buffer, sizeof buffer), 4u);
  EXPECT_STREQ(buffer, "05.03.1996 13:45");
  EXPECT_EQ(LocalTimeFormat(local, 20099, out), 4u);   // "%H:%M"
  EXPECT_STREQ(out.GetText(), "13:45");
  EXPECT_EQ(LocalTimeFormat(local, "%p", out), 4u);
  EXPECT_STREQ(out.GetText(), "pm");

  EXPECT_EQ(DayIdToString(dayId, "%d.%m.%Y %H:%M", buffer, sizeof buffer), 4u);
  EXPECT_STREQ(buffer, "05.03.1996 00:00");
  EXPECT_EQ(DayIdToString(1, 20096, out), 4u);   // "%F %Y"
  EXPECT_STREQ(out.GetText(), "January 1991");
  EXPECT_EQ(DayIdToString(dayId, 20098, buffer, sizeof buffer), 4u);
  EXPECT_STREQ(buffer, "12:00 am");
  EXPECT_EQ(DayIdToString(dayId, "%A", out), 4u);
  EXPECT_STREQ(out.GetText(), "Tuesday");

  EXPECT_EQ(MVDateToString(Date(5, 3, 1996), "%h %1d", buffer, sizeof buffer), MV_OK);
  EXPECT_STREQ(buffer, "Mar 5");
  EXPECT_EQ(MVDateToString(Date(29, 2, 1996), 20097, out), MV_OK);   // "%Y %F"
  EXPECT_STREQ(out.GetText(), "1996 February");
  EXPECT_EQ(MVDateToString(Date(30, 11, 2037), 20032, buffer, sizeof buffer), MV_OK);
  EXPECT_STREQ(buffer, "Monday, November 30, 2037");
  EXPECT_EQ(MVDateToString(Date(1, 2, 1991), "%j", out), MV_OK);
  EXPECT_STREQ(out.GetText(), "031");
}

TEST(DateTimeStrftime, AppendingADate) {
  struct Case {
    const char *name;
    const char *before;
    size_t size;
    const char *expected;
  } cases[] = {
      {"appended to a text", "Due: ", 40, "Due: Mar 5"},
      {"to an empty buffer", "", 40, "Mar 5"},
      {"cut to the size", "Due: ", 9, "Due: Mar"},
      {"no room left", "Due: ", 6, "Due: "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[40];
    std::memset(buffer, 'x', sizeof buffer);
    std::strcpy(buffer, c.before);
    EXPECT_EQ(MVDateToStringCat(Date(5, 3, 1996), "%h %1d", buffer, c.size), MV_OK);
    EXPECT_STREQ(buffer, c.expected);
  }
  char buffer[40] = "On ";
  EXPECT_EQ(MVDateToStringCat(Date(5, 3, 1996), 20032, buffer, sizeof buffer), MV_OK);
  EXPECT_STREQ(buffer, "On Tuesday, March 5, 1996");
  // A buffer without a terminator inside its size is left alone.
  char full[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(MVDateToStringCat(Date(5, 3, 1996), "%h", full, sizeof full), MV_OK);
  EXPECT_EQ(std::string(full, 4), "abcd");
}

}  // namespace
