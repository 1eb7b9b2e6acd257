/* Calendar dates of the procedural layers.
**
** An MV_DATE holds one calendar date (day 1-31, month 0-11 with 0 = January,
** full year) and a small cache of derived values. Day numbers count from
** 1 January 1991 = 1 as unsigned 16-bit values; the last date that has one is
** 4 June 2170 (65535). Every fourth year is a leap year, 2100 included.
** The routines here store only the dates that have a day number; the
** extended-range routines (cxdate.h) take the others.
**
** The cache: InfoFlags value 4 marks DayId valid, value 2 marks DayOfWeek
** valid. Every routine that sets day, month and year clears InfoFlags; code
** that writes Day, Month or Year directly must clear it too.
**
** Every routine returns an ERRCODE (MV_OK on success, codes below) and leaves
** the record untouched when it fails.
*/
#ifndef MORVANE_MVDATE_H
#define MORVANE_MVDATE_H

#include "defs.h"
#include "errdef.h"
#include "list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* InfoFlags bits */
#define MV_DATE_DAYID_VALID     4u   /* info.DayId holds the day number */
#define MV_DATE_DAYOFWEEK_VALID 2u   /* info.DayOfWeek holds the weekday */

/* Units of MV_DateCompute */
#define MV_DATE_UNIT_DAYS   1u
#define MV_DATE_UNIT_WEEKS  2u
#define MV_DATE_UNIT_MONTHS 3u
#define MV_DATE_UNIT_YEARS  4u

/* Result codes (range 0x156xx; 0x15607-0x1560c belong to recurrence) */
#define MV_DATE_ERR_BAD_DAY        0x15601u  /* day 0 or above 31 */
#define MV_DATE_ERR_BAD_MONTH      0x15602u  /* month 12 or more (set, month steps) */
#define MV_DATE_ERR_MONTH_RANGE    0x15603u  /* month 12 or more (month length) */
#define MV_DATE_ERR_DAY_IN_MONTH   0x15604u  /* day beyond the month's length */
#define MV_DATE_ERR_NO_RECORD      0x15605u  /* MV_DateGet without a record */
#define MV_DATE_ERR_BAD_UNIT       0x15606u  /* MV_DateCompute unit not 1-4 */
#define MV_DATE_ERR_OUT_OF_RANGE   0x1560du  /* before 1 January 1991 or after 4 June 2170 */

typedef struct MV_DATE {
    U32 InfoFlags;            /* cache flags: 4 DayId valid, 2 DayOfWeek valid */
    U32 InfoFlags2;           /* copied with the record, not interpreted */
    struct {
        U16 Day;              /* 1-31 */
        U16 Month;            /* 0-11, 0 = January */
        U16 Year;             /* full year, 1997 not 97 */
    } dmy;
    struct {
        U16 DayId;            /* day number, 1 January 1991 = 1 (flag 4) */
        U16 WeekId;           /* not maintained here */
        U16 DayOfWeek;        /* 0 = Sunday .. 6 = Saturday (flag 2) */
        U16 WeekOfYear;       /* last result of MV_DateGetWeekOfYear */
        U16 DayOfYear;        /* not maintained here */
    } info;
} MV_DATE;

#ifdef __cplusplus
static_assert(sizeof(MV_DATE) == 24, "MV_DATE is stored as 24-byte list data");
#endif

/* Validates month, day, day against the month's length and the date against
** 1 January 1991 to 4 June 2170, in that order; on success stores them and
** clears InfoFlags. A null record only validates. Every routine below that
** moves a date fails the same way when the result leaves that range. */
ERRCODE MV_DateSet(MV_DATE *pDate, U16 day, U16 month, U16 year);

/* Copies the stored day, month and year to the outputs that are not null. */
ERRCODE MV_DateGet(const MV_DATE *pDate, U16 *pDay, U16 *pMonth, U16 *pYear);

/* Copies the whole record, cache included. */
ERRCODE MV_DateCopy(MV_DATE *pDest, const MV_DATE *pSrc);

/* *pResult = year difference, else month difference, else day difference
** (A - B, 16-bit); positive when A is later. */
ERRCODE MV_DateCompare(const MV_DATE *pA, const MV_DATE *pB, S16 *pResult);

/* *pSame = 1 when MV_DateCompare gives 0, else 0. */
ERRCODE MV_DateIdentical(const MV_DATE *pA, const MV_DATE *pB, int *pSame);

/* *pLeap = 1 when year is divisible by 4 (no century rule); null is ignored. */
ERRCODE MV_DateLeapYear(U16 year, int *pLeap);

/* Length of month (0-11) in year; pDays may be null. */
ERRCODE MV_DateGetNumDaysInMonth(U16 month, U16 year, U16 *pDays);

/* 365 or 366. */
ERRCODE MV_DateGetNumDaysInYear(U16 year, U16 *pDays);

/* Day number since 1 January 1991 (= 1), cached in the record. */
ERRCODE MV_DateGetDayId(MV_DATE *pDate, U16 *pDayId);

/* Day of week, 0 = Sunday. */
ERRCODE MV_DateGetDayOfWeek(MV_DATE *pDate, U16 *pDayOfWeek);

/* Week of the month from 0, weeks beginning on Sunday. */
ERRCODE MV_DateGetWeekOfMonth(MV_DATE *pDate, U16 *pWeek);

/* Week of the year 1-53, weeks beginning on Monday; also stored in
** info.WeekOfYear. pWeek may be null. The days before the first Monday of a
** year that begins on Friday to Sunday are week 53 (1 January 2000 too). */
ERRCODE MV_DateGetWeekOfYear(MV_DATE *pDate, U16 *pWeek);

/* Moves the date by a count of days; 0 leaves the record untouched. */
ERRCODE MV_DateOffset(MV_DATE *pDate, S16 days);
ERRCODE MV_DateOffsetFar(MV_DATE *pDate, S32 days);   /* |days| below 65536 */

ERRCODE MV_DateTomorrow(MV_DATE *pDate);
ERRCODE MV_DateYesterday(MV_DATE *pDate);

/* One month forward / back, the day clamped to the new month's length. */
ERRCODE MV_DateNextMonth(MV_DATE *pDate);
ERRCODE MV_DatePrevMonth(MV_DATE *pDate);

ERRCODE MV_DateSetToFirstDayOfMonth(MV_DATE *pDate);
ERRCODE MV_DateSetToLastDayOfMonth(MV_DATE *pDate);

/* *pDest = *pSrc moved by count units (MV_DATE_UNIT_*). Months move forward
** only, the day clamped; years keep day and month, so 29 February into a
** common year fails with MV_DATE_ERR_DAY_IN_MONTH. On failure pDest holds
** the copy of pSrc. */
ERRCODE MV_DateCompute(const MV_DATE *pSrc, U16 count, U16 unit, MV_DATE *pDest);

/* Creates in *hListPtr an empty weekday list: 2-byte ids (a day of week 0-6),
** dataSize bytes of data, flag MV_LIST_PLAIN, default compare functions.
** Errors are those of MV_ListCreate. */
ERRCODE MV_DateListOfWeekDaysCreate(HLIST *hListPtr, U32 dataSize);

#ifdef __cplusplus
}
#endif

#endif
