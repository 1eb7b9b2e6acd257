/* Moving times by days, weeks, months and years, and moving dates within
** the supported range. */
#include "VRX_DateAndTime.h"

#include <cstring>

#include "VRX_CDate.h"
#include "VRX_Except.h"

namespace {

const char kModule[] = "VRX_DateAndTime";

void Check(ERRCODE rc, long label) {
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

MV_DATE LocalDateOf(U32 utc, long label) {
  MV_DATE date;
  std::memset(&date, 0, sizeof date);
  Check(UTCTimeToDate(utc, date), label);
  return date;
}

/* Sets day, month and year with the day cut to the month's length. */
ERRCODE SetClamped(MV_DATE &date, U16 day, U16 month, U16 year) {
  U16 length = 0;
  ERRCODE rc = MV_DateGetNumDaysInMonth(month, year, &length);
  if (rc != MV_OK) return rc;
  if (day > length) day = length;
  return MV_DateSet(&date, day, month, year);
}

int Validated(MV_DATE &date, ERRCODE (*step)(MV_DATE *)) {
  MV_DATE copy = date;
  if (step(&copy) != MV_OK || !MV_DateValid(copy)) return 0;
  date = copy;
  return 1;
}

}  // namespace

void ChangeTimeByDays(U32 &time, S16 days) {
  MV_DATE date = LocalDateOf(time, 720);
  Check(MV_DateOffset(&date, days), 720);
  Check(DateToUTCTime(date, time), 721);
}

void ChangeTimeByWeeks(U32 &time, S16 weeks) {
  ChangeTimeByDays(time, static_cast<S16>(static_cast<S32>(weeks) * 7));
}

void ChangeTimeByMonths(U32 &time, S16 months) {
  VRX_CDate date(LocalDateOf(time, 723));
  date.IncrementMonths(months);
  Check(DateToUTCTime(date, time), 724);
}

void ChangeTimeByYears(U32 &time, S16 years) {
  MV_DATE date = LocalDateOf(time, 726);
  U16 year = static_cast<U16>(date.dmy.Year + years);
  Check(SetClamped(date, date.dmy.Day, date.dmy.Month, year), 726);
  Check(DateToUTCTime(date, time), 727);
}

bool DayStartDaysOn(U32 utc, S32 days, U32 &out) {
  MV_DATE date;
  std::memset(&date, 0, sizeof date);
  if (UTCTimeToDate(utc, date) != MV_OK || MV_DateOffsetFar(&date, days) != MV_OK || !MV_DateValid(date)) return false;
  return DateToUTCTime(date, out) == MV_OK;
}

U32 LocalDayLastMinute(U32 utc) {
  MV_DATE date = LocalDateOf(utc, 728);
  Check(MV_DateOffset(&date, 1), 728);
  U32 next = 0;
  Check(DateToUTCTime(date, next), 729);
  return next - 1;
}

bool MoveByDaysOfMinutes(U32 dayStart, U32 minutes, bool back, U32 &out) {
  const U32 days = minutes / kMinutesPerDay, rest = minutes % kMinutesPerDay;
  U32 day = 0;
  if (days > 0xFFFFu || !DayStartDaysOn(dayStart, back ? -static_cast<S32>(days) : static_cast<S32>(days), day))
    return false;
  if (back ? day < rest : day > 0xFFFFFFFFu - rest) return false;
  out = back ? day - rest : day + rest;
  return true;
}

int MV_DateTomorrowValidated(MV_DATE &date) { return Validated(date, MV_DateTomorrow); }
int MV_DateYesterdayValidated(MV_DATE &date) { return Validated(date, MV_DateYesterday); }
int MV_DateNextMonthValidated(MV_DATE &date) { return Validated(date, MV_DateNextMonth); }
int MV_DatePrevMonthValidated(MV_DATE &date) { return Validated(date, MV_DatePrevMonth); }

int MV_DateNextYearValidated(MV_DATE &date) {
  MV_DATE copy = date;
  U16 year = static_cast<U16>(copy.dmy.Year + 1);
  U16 month = copy.dmy.Month;
  if (year == 2037 && month == 11) month = 10;
  if (SetClamped(copy, copy.dmy.Day, month, year) != MV_OK || !MV_DateValid(copy)) return 0;
  date = copy;
  return 1;
}

int MV_DatePrevYearValidated(MV_DATE &date) {
  MV_DATE copy = date;
  U16 year = static_cast<U16>(copy.dmy.Year - 1);
  U16 month = copy.dmy.Month;
  if (year == 1991 && month == 0) month = 1;
  if (SetClamped(copy, copy.dmy.Day, month, year) != MV_OK || !MV_DateValid(copy)) return 0;
  date = copy;
  return 1;
}
