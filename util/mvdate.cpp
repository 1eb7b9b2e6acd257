/* Calendar dates: validation, day numbers from 1 January 1991, weekdays,
** weeks, and stepping by days, months and years.
**
** Calendar rule: month lengths 31 28 31 30 31 30 31 31 30 31 30 31, and every
** year divisible by 4 is a leap year (no century rule: 2100 is one).
** Day numbers are unsigned 16-bit, 1 January 1991 = 1; every sum wraps at
** 16 bits, so dates before 1991 or after 4 June 2170 get meaningless numbers.
** All stores go through MV_DateSetIn, so a failing routine leaves the record
** as it was and every successful one clears the cache flags. The routines
** of mvdate.h store dates from 1 January 1991 to 4 June 2170 only (day
** numbers 1 to 65535); the extended-range ones take any year.
*/
#include "morvane/mvdate.h"

#include "mvdate_range.h"

#include <string.h>

namespace {

const U16 kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isLeap(U32 year) { return year % 4 == 0; }

U32 monthLength(U32 month, U32 year)
{
    return (month == 1 && isLeap(year)) ? 29u : kMonthLength[month];
}

/* Days of the years 0 .. year-1 under the every-fourth-year rule. */
U32 daysBefore(U32 year) { return 365u * year + (year + 3u) / 4u; }

/* Day number of the record's date. Equal to summing year lengths with a
** 16-bit year counter from 1991 up to the year (wrapping past 65535 for
** years before 1991), then the months of the year, then the day. */
U16 ComputeDayId(const MV_DATE *pDate)
{
    U32 year = pDate->dmy.Year;
    U32 sum;
    if (year >= 1991)
        sum = daysBefore(year) - daysBefore(1991);
    else
        sum = daysBefore(65536) - daysBefore(1991) + daysBefore(year);
    for (U32 m = 0; m < pDate->dmy.Month && m < 12; m++)
        sum += monthLength(m, year);
    sum += pDate->dmy.Day;
    return static_cast<U16>(sum);
}

void SetDayId(MV_DATE *pDate, U16 dayId)
{
    pDate->info.DayId = dayId;
    pDate->InfoFlags |= MV_DATE_DAYID_VALID;
}

/* Day number 1 is a Tuesday (2). The sum is kept in 32 bits so that the last
** numbered day, 65535, still gets its weekday (a 16-bit sum would wrap to 0). */
U16 ComputeDayOfWeekFromId(U16 dayId)
{
    return static_cast<U16>((static_cast<U32>(dayId) + 1u) % 7u);
}

}  // namespace

const MV_DateRange kMvDateNumbered = {1991, 2170, 5, 4};
const MV_DateRange kMvDateAnyYear = {0, 0xFFFF, 11, 31};

ERRCODE MV_DateSetIn(const MV_DateRange &range, MV_DATE *pDate, U16 day, U16 month, U16 year)
{
    if (month >= 12)
        return MV_DATE_ERR_BAD_MONTH;
    if (day == 0 || day > 31)
        return MV_DATE_ERR_BAD_DAY;
    if (day > monthLength(month, year))
        return MV_DATE_ERR_DAY_IN_MONTH;
    const bool after = year > range.lastYear ||
                       (year == range.lastYear &&
                        (month > range.lastMonth || (month == range.lastMonth && day > range.lastDay)));
    if (year < range.firstYear || after)
        return MV_DATE_ERR_OUT_OF_RANGE;
    if (pDate != nullptr) {
        pDate->dmy.Day = day;
        pDate->dmy.Month = month;
        pDate->dmy.Year = year;
        pDate->InfoFlags = 0;
    }
    return MV_OK;
}

ERRCODE MV_DateSet(MV_DATE *pDate, U16 day, U16 month, U16 year)
{
    return MV_DateSetIn(kMvDateNumbered, pDate, day, month, year);
}

ERRCODE MV_DateGet(const MV_DATE *pDate, U16 *pDay, U16 *pMonth, U16 *pYear)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    if (pDay != nullptr)
        *pDay = pDate->dmy.Day;
    if (pMonth != nullptr)
        *pMonth = pDate->dmy.Month;
    if (pYear != nullptr)
        *pYear = pDate->dmy.Year;
    return MV_OK;
}

ERRCODE MV_DateCopy(MV_DATE *pDest, const MV_DATE *pSrc)
{
    if (pDest != nullptr && pSrc != nullptr && pDest != pSrc)
        memcpy(pDest, pSrc, sizeof(MV_DATE));
    return MV_OK;
}

ERRCODE MV_DateCompare(const MV_DATE *pA, const MV_DATE *pB, S16 *pResult)
{
    S16 result = 0;
    ERRCODE rc = MV_OK;
    if (pA == nullptr || pB == nullptr) {
        rc = MV_DATE_ERR_NO_RECORD;
    } else {
        result = static_cast<S16>(pA->dmy.Year - pB->dmy.Year);
        if (result == 0)
            result = static_cast<S16>(pA->dmy.Month - pB->dmy.Month);
        if (result == 0)
            result = static_cast<S16>(pA->dmy.Day - pB->dmy.Day);
    }
    if (pResult != nullptr)
        *pResult = result;
    return rc;
}

ERRCODE MV_DateIdentical(const MV_DATE *pA, const MV_DATE *pB, int *pSame)
{
    S16 diff = 0;
    ERRCODE rc = MV_DateCompare(pA, pB, &diff);
    if (pSame != nullptr)
        *pSame = (rc == MV_OK && diff == 0) ? 1 : 0;
    return rc;
}

ERRCODE MV_DateLeapYear(U16 year, int *pLeap)
{
    if (pLeap != nullptr)
        *pLeap = isLeap(year) ? 1 : 0;
    return MV_OK;
}

ERRCODE MV_DateGetNumDaysInMonth(U16 month, U16 year, U16 *pDays)
{
    if (month >= 12)
        return MV_DATE_ERR_MONTH_RANGE;
    if (pDays != nullptr)
        *pDays = static_cast<U16>(monthLength(month, year));
    return MV_OK;
}

ERRCODE MV_DateGetNumDaysInYear(U16 year, U16 *pDays)
{
    if (pDays != nullptr)
        *pDays = isLeap(year) ? 366 : 365;
    return MV_OK;
}

ERRCODE MV_DateGetDayId(MV_DATE *pDate, U16 *pDayId)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    if ((pDate->InfoFlags & MV_DATE_DAYID_VALID) == 0)
        SetDayId(pDate, ComputeDayId(pDate));
    if (pDayId != nullptr)
        *pDayId = pDate->info.DayId;
    return MV_OK;
}

ERRCODE MV_DateGetDayOfWeek(MV_DATE *pDate, U16 *pDayOfWeek)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    U16 dow = pDate->info.DayOfWeek;
    if ((pDate->InfoFlags & MV_DATE_DAYOFWEEK_VALID) == 0) {
        U16 dayId = 0;
        MV_DateGetDayId(pDate, &dayId);
        dow = ComputeDayOfWeekFromId(dayId);
    }
    if (pDayOfWeek != nullptr)
        *pDayOfWeek = dow;
    return MV_OK;
}

ERRCODE MV_DateGetWeekOfMonth(MV_DATE *pDate, U16 *pWeek)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    MV_DATE first;
    MV_DateCopy(&first, pDate);
    ERRCODE rc = MV_DateSetToFirstDayOfMonth(&first);
    if (rc != MV_OK)
        return rc;
    U16 w = 0;
    MV_DateGetDayOfWeek(&first, &w);
    if (pWeek != nullptr)
        *pWeek = static_cast<U16>((w + pDate->dmy.Day - 1u) / 7u);
    return MV_OK;
}

ERRCODE MV_DateGetWeekOfYear(MV_DATE *pDate, U16 *pWeek)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    MV_DATE jan1;
    ERRCODE rc = MV_DateSetIn(kMvDateAnyYear, &jan1, 1, 0, pDate->dmy.Year);
    if (rc != MV_OK)
        return rc;
    MV_DATE copy;
    MV_DateCopy(&copy, pDate);   // keep the caller's cache as it is
    U16 wj = 0, wd = 0, dj = 0, dd = 0;
    MV_DateGetDayOfWeek(&jan1, &wj);
    MV_DateGetDayId(&jan1, &dj);
    MV_DateGetDayOfWeek(&copy, &wd);
    MV_DateGetDayId(&copy, &dd);

    int week = (wj >= 1 && wj <= 4) ? 1 : 0;
    week += (dd + 1) / 7 - (dj + 1) / 7;          // Sundays after 1 January
    if (wd == 0 && wj != 0)
        week -= 1;
    else if (wd != 0 && wj == 0)
        week += 1;

    if (week == 0) {
        // Days before the first Monday of a year beginning Friday to Sunday.
        week = 53;
    } else if (week == 53) {
        MV_DATE next;
        rc = MV_DateSetIn(kMvDateAnyYear, &next, 1, 0, static_cast<U16>(pDate->dmy.Year + 1u));
        if (rc != MV_OK)
            return rc;
        U16 wn = 0;
        MV_DateGetDayOfWeek(&next, &wn);
        if (wn >= 1 && wn <= 4)
            week = 1;
    }
    pDate->info.WeekOfYear = static_cast<U16>(week);
    if (pWeek != nullptr)
        *pWeek = static_cast<U16>(week);
    return MV_OK;
}

namespace {

/* Moves day/month/year by magnitude days, forward or back, month by month. */
ERRCODE offsetDays(const MV_DateRange &range, MV_DATE *pDate, bool forward, U32 n)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    if (n == 0)
        return MV_OK;
    U32 day = pDate->dmy.Day;
    U32 month = pDate->dmy.Month;
    U16 year = pDate->dmy.Year;
    if (month >= 12)
        return MV_DATE_ERR_BAD_MONTH;
    if (forward) {
        for (;;) {
            U32 len = monthLength(month, year);
            if (day + n > len) {
                n -= len - day;   // day <= len for a valid record
                day = 0;
                if (++month == 12) {
                    month = 0;
                    year = static_cast<U16>(year + 1u);
                }
            } else {
                day += n;
                break;
            }
        }
    } else {
        for (;;) {
            if (n < day) {
                day -= n;
                break;
            }
            n -= day;
            if (month == 0) {
                month = 11;
                year = static_cast<U16>(year - 1u);
            } else {
                month--;
            }
            day = monthLength(month, year);
        }
    }
    return MV_DateSetIn(range, pDate, static_cast<U16>(day), static_cast<U16>(month), year);
}

}  // namespace

ERRCODE MV_DateOffsetIn(const MV_DateRange &range, MV_DATE *pDate, S32 days)
{
    if (days == 0)
        return MV_OK;
    if (days > 0)
        return offsetDays(range, pDate, true, static_cast<U32>(days));
    return offsetDays(range, pDate, false, 0u - static_cast<U32>(days));
}

ERRCODE MV_DateOffset(MV_DATE *pDate, S16 days)
{
    return MV_DateOffsetIn(kMvDateNumbered, pDate, days);
}

ERRCODE MV_DateOffsetFar(MV_DATE *pDate, S32 days)
{
    return MV_DateOffsetIn(kMvDateNumbered, pDate, days);
}

ERRCODE MV_DateTomorrow(MV_DATE *pDate)
{
    return MV_DateOffset(pDate, 1);
}

ERRCODE MV_DateYesterdayIn(const MV_DateRange &range, MV_DATE *pDate)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    if (pDate->dmy.Day >= 2)
        return MV_DateSetIn(range, pDate, static_cast<U16>(pDate->dmy.Day - 1u), pDate->dmy.Month,
                            pDate->dmy.Year);
    MV_DATE work;
    MV_DateCopy(&work, pDate);
    ERRCODE rc = MV_DateStepMonthIn(range, &work, false);
    if (rc == MV_OK)
        rc = MV_DateLastDayIn(range, &work);
    if (rc == MV_OK)
        MV_DateCopy(pDate, &work);
    return rc;
}

ERRCODE MV_DateYesterday(MV_DATE *pDate)
{
    return MV_DateYesterdayIn(kMvDateNumbered, pDate);
}

ERRCODE MV_DateStepMonthIn(const MV_DateRange &range, MV_DATE *pDate, bool forward)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    U32 month = pDate->dmy.Month;
    U16 year = pDate->dmy.Year;
    if (month >= 12)
        return MV_DATE_ERR_BAD_MONTH;
    if (forward) {
        if (++month == 12) {
            month = 0;
            year = static_cast<U16>(year + 1u);
        }
    } else if (month == 0) {
        month = 11;
        year = static_cast<U16>(year - 1u);
    } else {
        month--;
    }
    U32 day = pDate->dmy.Day;
    U32 len = monthLength(month, year);
    if (day > len)
        day = len;
    return MV_DateSetIn(range, pDate, static_cast<U16>(day), static_cast<U16>(month), year);
}

ERRCODE MV_DateNextMonth(MV_DATE *pDate)
{
    return MV_DateStepMonthIn(kMvDateNumbered, pDate, true);
}

ERRCODE MV_DatePrevMonth(MV_DATE *pDate)
{
    return MV_DateStepMonthIn(kMvDateNumbered, pDate, false);
}

ERRCODE MV_DateFirstDayIn(const MV_DateRange &range, MV_DATE *pDate)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    return MV_DateSetIn(range, pDate, 1, pDate->dmy.Month, pDate->dmy.Year);
}

ERRCODE MV_DateSetToFirstDayOfMonth(MV_DATE *pDate)
{
    return MV_DateFirstDayIn(kMvDateNumbered, pDate);
}

ERRCODE MV_DateLastDayIn(const MV_DateRange &range, MV_DATE *pDate)
{
    if (pDate == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    U16 len = 0;
    ERRCODE rc = MV_DateGetNumDaysInMonth(pDate->dmy.Month, pDate->dmy.Year, &len);
    if (rc != MV_OK)
        return rc;
    return MV_DateSetIn(range, pDate, len, pDate->dmy.Month, pDate->dmy.Year);
}

ERRCODE MV_DateSetToLastDayOfMonth(MV_DATE *pDate)
{
    return MV_DateLastDayIn(kMvDateNumbered, pDate);
}

ERRCODE MV_DateComputeIn(const MV_DateRange &range, const MV_DATE *pSrc, U16 count, U16 unit, MV_DATE *pDest)
{
    if (pSrc == nullptr || pDest == nullptr)
        return MV_DATE_ERR_NO_RECORD;
    MV_DateCopy(pDest, pSrc);
    switch (unit) {
    case MV_DATE_UNIT_DAYS:
        return MV_DateOffsetIn(range, pDest, static_cast<S16>(count));
    case MV_DATE_UNIT_WEEKS:
        return MV_DateOffsetIn(range, pDest, static_cast<S16>(static_cast<U16>(count * 7u)));
    case MV_DATE_UNIT_MONTHS: {
        U32 t = (pSrc->dmy.Month + static_cast<U32>(count)) & 0xFFFFu;
        U32 month = t % 12u;
        U16 year = static_cast<U16>(pSrc->dmy.Year + t / 12u);
        U32 day = pSrc->dmy.Day;
        U32 len = monthLength(month, year);
        if (day > len)
            day = len;
        return MV_DateSetIn(range, pDest, static_cast<U16>(day), static_cast<U16>(month), year);
    }
    case MV_DATE_UNIT_YEARS:
        return MV_DateSetIn(range, pDest, pSrc->dmy.Day, pSrc->dmy.Month, static_cast<U16>(pSrc->dmy.Year + count));
    default:
        return MV_DATE_ERR_BAD_UNIT;
    }
}

ERRCODE MV_DateCompute(const MV_DATE *pSrc, U16 count, U16 unit, MV_DATE *pDest)
{
    return MV_DateComputeIn(kMvDateNumbered, pSrc, count, unit, pDest);
}

ERRCODE MV_DateListOfWeekDaysCreate(HLIST *hListPtr, U32 dataSize)
{
    return MV_ListCreate(hListPtr, sizeof(U16), dataSize, MV_LIST_PLAIN, nullptr, nullptr);
}
