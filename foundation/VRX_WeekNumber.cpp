/* Week numbers: weeks run Monday to Sunday and week 1 holds the year's first
** Thursday.
**
** B, the Monday that starts week 1, lies at most three days before
** 1 January (1 January a Tuesday to Thursday) or at most three days after
** it (a Friday to Sunday). The days from 1 January up to B belong to the
** last week of the year before; the days of late December whose Monday to
** Sunday week holds the next 1 January on a Monday to Thursday are week 1.
*/
#include "VRX_DateAndTime.h"

#include <cstring>

namespace {

bool DayIdAndWeekday(U16 day, U16 month, U16 year, S32 &dayId, S32 &weekday) {
  MV_DATE date;
  std::memset(&date, 0, sizeof date);
  U16 id = 0;
  U16 wd = 0;
  if (MV_DateSet(&date, day, month, year) != MV_OK) return false;
  if (MV_DateGetDayId(&date, &id) != MV_OK || id == 0) return false;
  if (MV_DateGetDayOfWeek(&date, &wd) != MV_OK) return false;
  dayId = id;
  weekday = wd;
  return true;
}

U16 WeekOf(U16 day, U16 month, U16 year) {
  S32 d = 0, wd = 0, dj = 0, wj = 0;
  if (!DayIdAndWeekday(day, month, year, d, wd)) return 0;
  if (!DayIdAndWeekday(1, 0, year, dj, wj)) return 0;
  S32 b = (wj <= 4) ? dj - wj + 1 : dj - wj + 8;   // Sunday: the next day
  if (d < b) {
    // Before week 1: the last week of the year before (the first year of
    // the day numbers begins on a Tuesday, so it never comes here).
    if (year <= 1991) return 0;
    return WeekOf(31, 11, static_cast<U16>(year - 1));
  }
  S32 week = (d - b) / 7 + 1;
  if (week >= 54) week -= 53;
  if (week == 53 && wd + (31 - static_cast<S32>(day)) < 4) week = 1;
  return static_cast<U16>(week);
}

}  // namespace

U16 GetWeekNumber(const MV_DATE &date) { return WeekOf(date.dmy.Day, date.dmy.Month, date.dmy.Year); }
