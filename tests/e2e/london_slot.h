/* Where a server instant shows in the demo users' agenda: they live in
** London and the seed's times are UTC on London's dates, so a seeded hour
** stands an hour later in summer. */
#ifndef HV_TESTS_E2E_LONDON_SLOT_H
#define HV_TESTS_E2E_LONDON_SLOT_H

#include "morvane/defs.h"

#include <stdlib.h>
#include <time.h>

namespace e2e {

/* The date in London of an instant (seconds from 1970), as days from
** 1 January 1970: the days the demo node's seed counts. */
inline long LondonDate(time_t at)
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct tm t;
  localtime_r(&at, &t);
  return static_cast<long>((at + t.tm_gmtoff) / 86400);
}

/* A date (month 1-12) as days from 1 January 1970, the numbers LondonDate
** gives: the difference of two is their distance in days, whatever clock
** change lies between them. */
inline long DateNumber(int day, int month, int year)
{
  struct tm d = {};
  d.tm_mday = day, d.tm_mon = month - 1, d.tm_year = year - 1900;
  return static_cast<long>(timegm(&d) / 86400);   // a UTC midnight: whole days
}

/* The weekday of a date as DateNumber counts it, 0 Sunday to 6 Saturday. */
inline int WeekdayOf(long date) { return static_cast<int>((date + 4) % 7); }   // 1 January 1970 a Thursday

/* The days from today in London to the first Monday-to-Friday date at
** least that many days on: the days a work week's view shows. */
inline int WeekdayDaysOn(int days, time_t now = time(nullptr))
{
  const long date = LondonDate(now);
  while (WeekdayOf(date + days) == 0 || WeekdayOf(date + days) == 6) days++;
  return days;
}

/* The day in London (days after today) and the half-hour row of the day
** view (0 the 8:00 row at its top) of an instant, UTC minutes from 1991. */
struct LondonSlot {
  int daysOn = 0;
  int row = 0;
};

inline LondonSlot InLondon(U32 instant, time_t now = time(nullptr))
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  const time_t at = 662688000 + static_cast<time_t>(instant) * 60;
  struct tm a;
  localtime_r(&at, &a);
  LondonSlot s;
  s.daysOn = static_cast<int>(LondonDate(at) - LondonDate(now));
  s.row = (a.tm_hour * 60 + a.tm_min - 8 * 60) / 30;
  return s;
}

/* The instant (UTC minutes from 1991) at a UTC hour of the day that many
** days after today in London. */
inline U32 LondonDayAtUtc(int days, int hour, int minute = 0, time_t now = time(nullptr))
{
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct tm t;
  localtime_r(&now, &t);
  struct tm d = {};
  d.tm_year = t.tm_year;
  d.tm_mon = t.tm_mon;
  d.tm_mday = t.tm_mday + days;
  d.tm_hour = hour;
  d.tm_min = minute;
  return static_cast<U32>((timegm(&d) - 662688000) / 60);
}

}  // namespace e2e

#endif
