/* The time base of the object-oriented code and the free functions around it.
**
** A time is an unsigned count of minutes since 1 January 1991 00:00, either
** in universal time (UTC minutes) or on the session's local clock (local
** minutes). The local minutes of the start of the day with day number d
** (1 January 1991 = 1) are (d - 1) * 1440. Seconds are never carried.
**
** Conversions between UTC and local minutes go through the session time zone
** of the database (VRX_DatabaseLink.h, VRX_TimeZones.h). Without a database
** or before its time-zone object exists, UTCToLocal and LocalToUTC record
** module "VRX_DateAndTime", label 700 / 701 and code TZ_ERR_NOZONE and throw
** 1003; the current time is then the host clock's.
**
** The current time follows the server's clock: the first request asks the
** server once and keeps the difference to the host clock for the rest of the
** process.
**
** Supported dates: 1 February 1991 to 30 November 2037 (MV_DateValid).
**
** Failures of the stepping functions, GetTodayStartTime and the comparison
** operators record module "VRX_DateAndTime", a label and the library code as
** the last service error and throw 1003:
**   GetTodayStartTime 718 today's date, 719 its UTC start
**   ChangeTimeByDays / Weeks 720 local date, 721 UTC result
**   ChangeTimeByMonths 723 local date, 724 UTC result
**   ChangeTimeByYears 726 local date, 727 UTC result
**   LocalDayLastMinute 728 local date, 729 UTC result
**   operator==, >, < 1500
*/
#ifndef VRX_DATEANDTIME_H
#define VRX_DATEANDTIME_H

#include <ctime>

#include "morvane/defs.h"
#include "morvane/errdef.h"
#include "morvane/mvdate.h"
#include "morvane/timezone.h"

class VRX_CDate;

/* Seconds from 1 January 1970 to 1 January 1991, both UTC. */
const U32 kSecondsFrom1970To1991 = 662688000u;
const U32 kMinutesPerDay = 1440u;

// ---- Clock ----

/* The host clock in seconds since 1991: time() - 662688000. */
U32 SystemTimeToHostTime();
/* Seconds since 1970 of a time in minutes: minutes * 60 + 662688000. */
time_t LocalTimeToANSICalendarTime(U32 minutes);
/* Breaks minutes down as universal time (no zone applied); fills every field. */
void MV_HostLocalTimeToAnsiStruct(U32 minutes, struct tm *out);
/* Asks the server for its time and stores server - host seconds as the
** process's clock offset; returns it. */
S32 MV_CalcCurrentHostLocalTimeOffset();
/* UTC minutes now: host seconds plus the offset (computed on first use) / 60. */
U32 MV_GetCurrentHostUTCTime();
/* Local minutes now, from the stored offset. */
U32 MV_FastGetCurrentHostLocalTime();
/* Local minutes now, asking the server again. */
U32 MV_GetCurrentHostLocalTime();
/* Processor time used, in seconds. */
U32 MV_GetPCTimeInSeconds();
/* Forgets the clock offset so that the next request asks the server again;
** for tests. */
void MV_ResetHostTimeOffset();

// ---- Conversions through the session time zone ----

/* Local minutes of UTC minutes; the type of the local time (TZ_TYPE_*) goes
** to *type when it is not null. */
U32 UTCToLocal(U32 utc, TZ_TYPE *type = nullptr);
/* UTC minutes of local minutes; a type 0 is looked up first. */
U32 LocalToUTC(U32 local, TZ_TYPE type = 0);
/* n * 1440: n counts days from 0, so pass day number - 1. */
U32 LocalDayIdToLocalTime(U16 n);

// ---- Dates and times ----

/* (day number - 1) * 1440 into out; the date library's status, out
** untouched on failure. */
ERRCODE DateToLocalTime(const MV_DATE &date, U32 &out);
/* DateToLocalTime, then LocalToUTC. */
ERRCODE DateToUTCTime(const MV_DATE &date, U32 &out);
/* Local minutes of the start of the date object's day; returns the day number. */
U16 VRX_DateToLocalTime(const VRX_CDate &date, U32 &out);
/* The same as UTC minutes; returns the day number. */
U16 VRX_DateToUTCTime(const VRX_CDate &date, U32 &out);
/* The date of local minutes; MV_DateSet's status. */
ERRCODE LocalTimeToDate(U32 local, MV_DATE &date);
/* The local date of UTC minutes. */
ERRCODE UTCTimeToDate(U32 utc, MV_DATE &date);
/* Today's local date. */
ERRCODE GetTodayDate(MV_DATE &date);
/* UTC minutes of the start of today's local day. */
U32 GetTodayStartTime();

/* 1 when year is divisible by 4, else 0. */
int LeapYear(U16 year);
/* Same day, month and year. */
bool SameDate(const MV_DATE &a, const MV_DATE &b);

/* A date the application supports: day, month (0-11) and year make a date
** from February 1991 to November 2037. */
bool MV_DateValid(U16 day, U16 month, U16 year);
bool MV_DateValid(const MV_DATE &date);

/* Makes a first day of the week that is shown: outside 0-6 becomes 6, then
** Saturday becomes Sunday when Saturday is hidden, then Sunday becomes
** Monday when Sunday is hidden. */
void ValidateFirstDayOfWeek(U16 &first, bool showSaturday, bool showSunday);

/* A broken-down time of the start of day (day 1-31, month 0-11, full year)
** with its weekday, for dates from 1901 on; the status of the weekday
** computation. OviapiDateToANSITime (VRX_OviapiDate.h) wraps it. */
ERRCODE DayMonthYearToANSITime(U16 day, U16 month, U16 year, struct tm *out);

/* Week of the year, weeks running Monday to Sunday, week 1 the one that
** holds the year's first Thursday. The days of a year before its week 1 get
** the number of the last week of the year before (1 January 1999 is week
** 53); the last days of December that belong to the next year's week 1 get
** 1. Returns 0 for a date that MV_DateSet refuses. */
U16 GetWeekNumber(const MV_DATE &date);

// ---- Steps: the result is always the start of a local day, in UTC minutes ----

void ChangeTimeByDays(U32 &time, S16 days);
void ChangeTimeByWeeks(U32 &time, S16 weeks);     // days = weeks * 7, to 16 bits
void ChangeTimeByMonths(U32 &time, S16 months);   // day clamped at every month
void ChangeTimeByYears(U32 &time, S16 years);     // day clamped (29 Feb -> 28 Feb)

/* Days counted as dates, never as 1440 minutes of UTC (a day with a change
** of clock is 23 or 25 hours long). The UTC start of the local day that many
** days after (before, when negative) the local day of utc into out; false,
** out untouched, when that date is not a supported one. */
bool DayStartDaysOn(U32 utc, S32 days, U32 &out);
/* The last minute (UTC) of the local day of utc: the next day's start - 1. */
U32 LocalDayLastMinute(U32 utc);
/* dayStart, the UTC start of a local day, moved on (back when back is true)
** by a length of minutes: its whole days as dates (DayStartDaysOn), a rest
** below a day as minutes. False, out untouched, outside the supported dates. */
bool MoveByDaysOfMinutes(U32 dayStart, U32 minutes, bool back, U32 &out);

// ---- Steps on a date that stay in the supported range ----
// Each returns 1 and writes the date back when the step succeeded and its
// result is a supported date, else 0 with the date unchanged.

int MV_DateTomorrowValidated(MV_DATE &date);
int MV_DateYesterdayValidated(MV_DATE &date);
int MV_DateNextMonthValidated(MV_DATE &date);
int MV_DatePrevMonthValidated(MV_DATE &date);
int MV_DateNextYearValidated(MV_DATE &date);   // December 2036 -> November 2037
int MV_DatePrevYearValidated(MV_DATE &date);   // January 1992 -> February 1991

// ---- Comparison of two dates by day, month and year ----

bool operator==(const MV_DATE &a, const MV_DATE &b);
bool operator>(const MV_DATE &a, const MV_DATE &b);
bool operator<(const MV_DATE &a, const MV_DATE &b);

#endif
