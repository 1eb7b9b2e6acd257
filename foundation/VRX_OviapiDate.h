/* The broken-down time of a server date (needs the server records' headers).
**
** The start of the day: seconds, minutes, hours 0; day and month (0-11) as
** they are; year - 1900; day of year and daylight flag 0; the weekday from
** the 1901-based date routines, so birthdays from 1901 on work. Returns the
** status of the weekday computation. */
#ifndef VRX_OVIAPIDATE_H
#define VRX_OVIAPIDATE_H

#include "VRX_DateAndTime.h"
#include "ovirecs.h"

inline ERRCODE OviapiDateToANSITime(const OVIAPI_Date &date, struct tm *out) {
  return DayMonthYearToANSITime(date.Day, date.Month, date.Year, out);
}

#endif
