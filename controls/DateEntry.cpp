#include "DateEntry.h"

#include <cstdio>
#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"

#include <ctime>
#include <vector>

namespace {

const char kModule[] = "CDateControl";
const U16 kLastYear = 2037;
const U16 kLastMonth = 10;   // November
const U16 kLastDay = 30;

U16 FirstYear(bool extended) { return extended ? 1901 : 1991; }

void Check(ERRCODE rc, long label)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DateFieldSpans DateSpansForOrder(int order)
{
  switch (order) {
    case 1: return DateFieldSpans{0, 2, 3, 5, 6, 10};
    case 2: return DateFieldSpans{8, 10, 5, 7, 0, 4};
    default: return DateFieldSpans{3, 5, 0, 2, 6, 10};
  }
}

std::string FormatDateText(int order, const char *separator, U16 day, U16 month, U16 year, bool empty)
{
  char sep[3] = {0, 0, 0};
  if (separator != nullptr) strncpy(sep, separator, 2);
  char text[32];
  if (empty) {
    snprintf(text, sizeof text, order == 2 ? "    %s  %s  " : "  %s  %s    ", sep, sep);
  } else if (order == 2) {
    snprintf(text, sizeof text, "%04d%s%02d%s%02d", year, sep, month + 1, sep, day);
  } else if (order == 1) {
    snprintf(text, sizeof text, "%02d%s%02d%s%04d", day, sep, month + 1, sep, year);
  } else {
    snprintf(text, sizeof text, "%02d%s%02d%s%04d", month + 1, sep, day, sep, year);
  }
  return text;
}

DateField DateFieldAt(const DateFieldSpans &spans, int p)
{
  if (spans.dayStart <= p && p <= spans.dayEnd + 1) return kDateFieldDay;
  if (spans.monthStart <= p && p <= spans.monthEnd + 1) return kDateFieldMonth;
  return kDateFieldYear;
}

namespace {

/* The fields of the text from left to right. */
const int kFieldOrder[3][3] = {{kDateFieldMonth, kDateFieldDay, kDateFieldYear},
                               {kDateFieldDay, kDateFieldMonth, kDateFieldYear},
                               {kDateFieldYear, kDateFieldMonth, kDateFieldDay}};

const int *FieldsOf(int order) { return kFieldOrder[order >= 0 && order <= 2 ? order : 0]; }

bool IsSeparator(char c, char separator) { return c == separator || c == '.' || c == '/' || c == '-'; }

/* The text's form in words, "dd.mm.yyyy" for day first. */
std::string FormOf(int order, char separator)
{
  const char *names[3] = {"dd", "mm", "yyyy"};
  const int *fields = FieldsOf(order);
  std::string form;
  for (int i = 0; i < 3; i++) {
    if (i) form += separator;
    form += names[fields[i]];
  }
  return form;
}

/* The numbers of the typed keys, split by separators, with their digits. */
std::vector<size_t> RunParts(char separator, const std::string &run)
{
  std::vector<size_t> digits(1, 0);
  for (char c : run)
    if (IsSeparator(c, separator))
      digits.push_back(0);
    else
      digits.back()++;
  return digits;
}

/* Whether two digits begin a year of the control's range (19 and 20 do):
** typed as the year, more digits may follow. */
bool BeginsAYear(int twoDigits, bool extended)
{
  return twoDigits >= FirstYear(extended) / 100 && twoDigits <= kLastYear / 100;
}

enum RunState { kRunOpen, kRunComplete, kRunMayGoOn };

/* Whether the typed keys hold the whole date: three numbers, the last of
** four digits, or of two when an earlier one had four (the year). With
** three numbers of one or two digits, the last two, the year is of two
** digits (last, or first when the text begins with the year); when the
** last two digits begin a year of the range (20 of 2031), the run may go
** on to a four-digit year (of the text's order or, refused, of another). */
RunState RunComplete(char separator, const std::string &run, bool extended)
{
  const std::vector<size_t> parts = RunParts(separator, run);
  if (parts.size() != 3) return kRunOpen;
  if (parts[2] == 4 || (parts[2] == 2 && (parts[0] == 4 || parts[1] == 4))) return kRunComplete;
  if (parts[2] != 2 || parts[0] < 1 || parts[0] > 2 || parts[1] < 1 || parts[1] > 2) return kRunOpen;
  const int last = (run[run.size() - 2] - '0') * 10 + (run.back() - '0');
  return BeginsAYear(last, extended) ? kRunMayGoOn : kRunComplete;
}

/* The years of the range (1900 or 2000 and the two digits) that make a
** date with the day and month: their count, the first of them in year. */
int YearsOfTwoDigits(const CX_Date1991 &value, int day, int month, int twoDigits, int &year)
{
  int found = 0;
  for (int century = 1900; century <= 2000; century += 100)
    if (value.IsDateValid(static_cast<U16>(day), static_cast<U16>(month), static_cast<U16>(century + twoDigits)))
      if (found++ == 0) year = century + twoDigits;
  return found;
}

/* One digit typed into the current field, as the fields are typed one by one. */
DateKeyOutcome TypeDigit(DateTyping &typing, const CX_Date1991 &value, U16 day, U16 month, U16 year, int d,
                         bool extended)
{
  DateKeyOutcome out{kDateKeyRefused, day, month, year, -1, std::string()};
  switch (typing.field) {
    case kDateFieldDay:
    case kDateFieldMonth: {
      bool isDay = typing.field == kDateFieldDay;
      int both = typing.pendingTens + d;
      int tryBoth = isDay ? both : both - 1;
      int tryOne = isDay ? d : d - 1;
      auto valid = [&](int v) {
        if (v < 0) return false;
        return isDay ? value.IsDateValid(static_cast<U16>(v), month, year)
                     : value.IsDateValid(day, static_cast<U16>(v), year);
      };
      out.result = kDateKeySet;
      if (valid(tryBoth)) {
        (isDay ? out.day : out.month) = static_cast<U16>(tryBoth);
      } else if (valid(tryOne)) {
        (isDay ? out.day : out.month) = static_cast<U16>(tryOne);
      } else {
        out.result = kDateKeyReprint;
      }
      break;
    }
    default: {
      int y = year;
      switch (typing.yearDigits) {
        case 0:
          if (d == 1) y = FirstYear(extended);
          else if (d == 2) y = 2000;
          else return out;
          break;
        case 1: y = (year - year % 1000) + 100 * d + year % 100; break;
        case 2: y = year - year % 100 + 10 * d + year % 10; break;
        default: y = year - year % 10 + d; break;
      }
      if (!value.IsDateValid(day, month, static_cast<U16>(y))) {
        // Not a year of the range for this day and month (January before
        // 1 February of the first year, 29 February of a common year): the
        // first year that starts with the digits typed and is one, so that
        // the digits still to come can make the year meant.
        int unit = 1;
        for (int i = typing.yearDigits + 1; i < 4; i++) unit *= 10;
        int first = y - y % unit, last = first + unit - 1, found = 0;
        for (int c = y + 1; c <= last && !found; c++)
          if (value.IsDateValid(day, month, static_cast<U16>(c))) found = c;
        for (int c = first; c < y && !found; c++)
          if (value.IsDateValid(day, month, static_cast<U16>(c))) found = c;
        if (!found) return out;
        y = found;
      }
      out.result = kDateKeySet;
      out.year = static_cast<U16>(y);
      typing.yearDigits = (typing.yearDigits + 1) % 4;
      out.yearSkip = typing.yearDigits;   // 1, 2, 3, then 0: the whole year
      break;
    }
  }
  typing.pendingTens = 10 * d;
  return out;
}

/* The whole date of the text as the outcome: the date, or the date before
** with the reason. */
DateKeyOutcome WholeDate(const DateTyping &typing, const CX_Date1991 &value, const std::string &text, U16 day,
                         U16 month, U16 year, bool extended)
{
  DateKeyOutcome out{kDateKeyNotADate, day, month, year, -1, std::string()};
  int d = 0, m = 0, y = 0;
  bool twoDigitYear = false;
  if (!DateParseWhole(typing.order, typing.separator, text, d, m, y, &twoDigitYear)) {
    out.message = "\"" + text + "\" is not a date: type the day, month and year as " +
                  FormOf(typing.order, typing.separator) + ".";
    return out;
  }
  const char sep[2] = {typing.separator, 0};
  const int o = typing.order;
  const bool dayAndMonth = d >= 1 && d <= 31 && m >= 0 && m <= 11;
  if (twoDigitYear && dayAndMonth) {
    // the year of the range that ends in the two digits, when only one does
    int first = 0;
    const int years = YearsOfTwoDigits(value, d, m, y, first);
    if (years == 2) {
      out.message = text + " could be " + FormatDateText(o, sep, d, m, first, false) + " or " +
                    FormatDateText(o, sep, d, m, first + 100, false) +
                    ": type the year with four digits. The date stays " +
                    FormatDateText(o, sep, day, month, year, false) + ".";
      return out;
    }
    if (years == 1) y = first;
  }
  if (dayAndMonth && y >= 1 && y <= 9999 &&
      value.IsDateValid(static_cast<U16>(d), static_cast<U16>(m), static_cast<U16>(y))) {
    out.result = kDateKeySet;
    out.day = static_cast<U16>(d), out.month = static_cast<U16>(m), out.year = static_cast<U16>(y);
    return out;
  }
  out.message = text + " is not a date between " + FormatDateText(o, sep, 1, 1, FirstYear(extended), false) +
                " and " + FormatDateText(o, sep, kLastDay, kLastMonth, kLastYear, false) + ": the date stays " +
                FormatDateText(o, sep, day, month, year, false) + ".";
  return out;
}

}  // namespace

void DateTypingBreak(DateTyping &typing)
{
  typing.inRun = false;
  typing.run.clear();
}

bool DateParseWhole(int order, char separator, const std::string &text, int &day, int &month, int &year,
                    bool *twoDigitYear)
{
  size_t from = text.find_first_not_of(' '), to = text.find_last_not_of(' ');
  if (from == std::string::npos) return false;
  int numbers[3] = {0, 0, 0}, digits[3] = {0, 0, 0}, part = 0;
  for (size_t i = from; i <= to; i++) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (++digits[part] > 4) return false;
      numbers[part] = numbers[part] * 10 + (c - '0');
    } else if (IsSeparator(c, separator) && part < 2 && digits[part] > 0) {
      part++;
    } else {
      return false;
    }
  }
  if (part != 2) return false;
  const int *fields = FieldsOf(order);
  int values[3] = {0, 0, 0};
  for (int i = 0; i < 3; i++) {
    const bool isYear = fields[i] == kDateFieldYear;
    if (isYear ? digits[i] != 4 && digits[i] != 2 : digits[i] < 1 || digits[i] > 2) return false;
    if (isYear && twoDigitYear) *twoDigitYear = digits[i] == 2;
    values[fields[i]] = numbers[i];
  }
  day = values[kDateFieldDay];
  month = values[kDateFieldMonth] - 1;
  year = values[kDateFieldYear];
  return true;
}

DateKeyOutcome DateTypeText(DateTyping &typing, const CX_Date1991 &value, U16 day, U16 month, U16 year,
                            const char *text, int length, bool extended)
{
  DateKeyOutcome out{kDateKeyRefused, day, month, year, -1, std::string()};
  if (text == nullptr || length <= 0) return out;
  if (length > 1) {
    // pasted: the whole text is the date, or nothing of it is
    DateTypingBreak(typing);
    typing.pendingTens = 0;
    return WholeDate(typing, value, std::string(text, static_cast<size_t>(length)), day, month, year, extended);
  }
  const char c = text[0];
  const int *fields = FieldsOf(typing.order);
  // A whole date may be typed from any field: from a later one than the
  // first, its numbers go on past the text's last field.
  if (!typing.inRun && IsDigit(c)) {
    typing.inRun = true;
    typing.run.clear();
    typing.runDay = day, typing.runMonth = month, typing.runYear = year;
  }
  if (typing.inRun) {
    typing.run += c;
    if (typing.run.size() > 12 || (!IsDigit(c) && !IsSeparator(c, typing.separator))) DateTypingBreak(typing);
  }
  if (IsSeparator(c, typing.separator)) {
    int at = 0;
    while (at < 2 && fields[at] != typing.field) at++;
    if (at >= 2) {
      if (typing.inRun && RunParts(typing.separator, typing.run).size() <= 3) {
        typing.pendingTens = 0;
        typing.yearDigits = 0;
        return out;
      }
      DateTypingBreak(typing);
      return out;
    }
    typing.field = fields[at + 1];
    typing.pendingTens = 0;
    typing.yearDigits = 0;
    out.result = kDateKeyNextField;
    return out;
  }
  if (!IsDigit(c)) return out;
  out = TypeDigit(typing, value, day, month, year, c - '0', extended);
  const RunState state = typing.inRun ? RunComplete(typing.separator, typing.run, extended) : kRunOpen;
  if (state == kRunComplete) {
    const std::string run = typing.run;
    DateTypingBreak(typing);
    DateKeyOutcome whole =
        WholeDate(typing, value, run, typing.runDay, typing.runMonth, typing.runYear, extended);
    whole.yearSkip = out.yearSkip;
    return whole;
  }
  if (state == kRunMayGoOn) {
    // the date of the two-digit year, until two more digits make the year;
    // none: the date before, told why when the typing ends here
    DateKeyOutcome whole =
        WholeDate(typing, value, typing.run, typing.runDay, typing.runMonth, typing.runYear, extended);
    whole.result = kDateKeySet;
    whole.message.clear();
    whole.yearSkip = out.yearSkip;
    return whole;
  }
  return out;
}

DateKeyOutcome DateTypingEnd(DateTyping &typing, const CX_Date1991 &value, bool extended)
{
  const bool pending =
      typing.inRun && RunComplete(typing.separator, typing.run, extended) == kRunMayGoOn;
  const std::string run = typing.run;
  DateTypingBreak(typing);
  if (!pending) return DateKeyOutcome{kDateKeyRefused, typing.runDay, typing.runMonth, typing.runYear, -1, ""};
  return WholeDate(typing, value, run, typing.runDay, typing.runMonth, typing.runYear, extended);
}

namespace {

/* Days to the same day and month a year on (up) or back. */
S32 YearStep(const MV_DATE &date, bool up)
{
  U16 year = date.dmy.Year, month = date.dmy.Month, n = 0;
  int leap = 0, other = 0;
  Check(MV_DateExtGetNumDaysInYear(year, &n), 230);
  Check(MV_DateExtLeapYear(year, &leap), 240);
  S32 days = n;
  if (up) {
    Check(MV_DateExtLeapYear(static_cast<U16>(year + 1), &other), 250);
    if (!leap && other && month >= 2) days = n + 1;
    if (leap && month >= 2) days = n - 1;
  } else {
    Check(MV_DateExtLeapYear(static_cast<U16>(year - 1), &other), 270);
    if (!leap && other && month < 2) days = n + 1;
    if (leap && month < 2) days = n - 1;
  }
  return up ? days : -days;
}

}  // namespace

void DateSpin(MV_DATE &date, int field, bool up, bool extended)
{
  MV_DATE d;
  Check(MV_DateExtSet(&d, date.dmy.Day, date.dmy.Month, date.dmy.Year), 200);
  U16 first = FirstYear(extended);
  if (field == kDateFieldDay) {
    Check(MV_DateExtOffset(&d, up ? 1 : -1), 220);
  } else if (field == kDateFieldMonth) {
    Check(up ? MV_DateExtNextMonth(&d) : MV_DateExtPrevMonth(&d), 210);
  } else if (!up && d.dmy.Year <= first) {
    // A year before the first cannot be counted in days (1900 has no
    // extended day number): it is the first year again.
  } else {
    Check(MV_DateExtOffsetFar(&d, YearStep(d, up)), up ? 260 : 280);
  }
  U16 day = 0, month = 0, year = 0;
  Check(MV_DateExtGet(&d, &day, &month, &year), 290);
  if (up) {
    if (year > kLastYear) {
      year = kLastYear;
    } else if (year == kLastYear && (month > kLastMonth || (month == kLastMonth && day > kLastDay))) {
      month = kLastMonth;
      day = kLastDay;
    }
  } else {
    if (year < first) {
      year = first;
    } else if (year == first && month < 1) {
      month = 1;
      day = 1;
    }
  }
  Check(MV_DateExtSet(&date, day, month, year), 291);
}

void DateEntryToday(MV_DATE &date)
{
  try {
    if (GetTodayDate(date) == MV_OK && MV_DateValid(date)) return;
  } catch (int) {
    // No time zone yet: the host's clock below.
  }
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  if (MV_DateExtSet(&date, static_cast<U16>(local.tm_mday), static_cast<U16>(local.tm_mon),
                    static_cast<U16>(local.tm_year + 1900)) != MV_OK || !MV_DateValid(date))
    MV_DateExtSet(&date, 1, 1, 1991);
}
