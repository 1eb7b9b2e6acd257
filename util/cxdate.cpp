/* Extended-range dates: the date routines with day numbers from 1901.
** Everything that does not depend on the day numbering is the code of the 1991
** routines, taking any year; day numbers, weekdays and weeks are counted here. */
#include "morvane/cxdate.h"

#include "mvdate_range.h"

namespace {

const U16 kBaseYear = 1901;

U16 computeExtDayId(const MV_DATE *d)
{
  U16 sum = 0;
  for (U16 y = kBaseYear; y != d->dmy.Year; y++) {
    U16 len = 0;
    MV_DateGetNumDaysInYear(y, &len);
    sum = static_cast<U16>(sum + len);
  }
  for (U16 m = 0; m < d->dmy.Month && m < 12; m++) {
    U16 len = 0;
    MV_DateGetNumDaysInMonth(m, d->dmy.Year, &len);
    sum = static_cast<U16>(sum + len);
  }
  return static_cast<U16>(sum + d->dmy.Day);
}

/* Counted in 32 bits: cut to 16 bits, the last day number (65535, a
** Tuesday) would come out as a Sunday. */
U16 weekdayOf(U16 dayId)
{
  return static_cast<U16>((static_cast<U32>(dayId) + 1u) % 7u);
}

} // namespace

ERRCODE MV_DateExtSet(MV_DATE *p, U16 d, U16 m, U16 y) { return MV_DateSetIn(kMvDateAnyYear, p, d, m, y); }
ERRCODE MV_DateExtGet(const MV_DATE *p, U16 *d, U16 *m, U16 *y) { return MV_DateGet(p, d, m, y); }
ERRCODE MV_DateExtCopy(MV_DATE *a, const MV_DATE *b) { return MV_DateCopy(a, b); }
ERRCODE MV_DateExtCompare(const MV_DATE *a, const MV_DATE *b, S16 *r) { return MV_DateCompare(a, b, r); }
ERRCODE MV_DateExtIdentical(const MV_DATE *a, const MV_DATE *b, int *s) { return MV_DateIdentical(a, b, s); }
ERRCODE MV_DateExtLeapYear(U16 y, int *l) { return MV_DateLeapYear(y, l); }
ERRCODE MV_DateExtGetNumDaysInMonth(U16 m, U16 y, U16 *n) { return MV_DateGetNumDaysInMonth(m, y, n); }
ERRCODE MV_DateExtGetNumDaysInYear(U16 y, U16 *n) { return MV_DateGetNumDaysInYear(y, n); }
ERRCODE MV_DateExtOffset(MV_DATE *p, S16 n) { return MV_DateOffsetIn(kMvDateAnyYear, p, n); }
ERRCODE MV_DateExtOffsetFar(MV_DATE *p, S32 n) { return MV_DateOffsetIn(kMvDateAnyYear, p, n); }
ERRCODE MV_DateExtTomorrow(MV_DATE *p) { return MV_DateOffsetIn(kMvDateAnyYear, p, 1); }
ERRCODE MV_DateExtYesterday(MV_DATE *p) { return MV_DateYesterdayIn(kMvDateAnyYear, p); }
ERRCODE MV_DateExtNextMonth(MV_DATE *p) { return MV_DateStepMonthIn(kMvDateAnyYear, p, true); }
ERRCODE MV_DateExtPrevMonth(MV_DATE *p) { return MV_DateStepMonthIn(kMvDateAnyYear, p, false); }
ERRCODE MV_DateExtSetToFirstDayOfMonth(MV_DATE *p) { return MV_DateFirstDayIn(kMvDateAnyYear, p); }
ERRCODE MV_DateExtSetToLastDayOfMonth(MV_DATE *p) { return MV_DateLastDayIn(kMvDateAnyYear, p); }
ERRCODE MV_DateExtCompute(const MV_DATE *s, U16 c, U16 u, MV_DATE *d) { return MV_DateComputeIn(kMvDateAnyYear, s, c, u, d); }
ERRCODE MV_DateExtListOfWeekDaysCreate(HLIST *h, U32 size) { return MV_DateListOfWeekDaysCreate(h, size); }

ERRCODE MV_DateExtGetDayId(MV_DATE *pDate, U16 *pDayId)
{
  if (!pDate) return MV_DATE_ERR_NO_RECORD;
  if (!(pDate->InfoFlags & MV_DATE_DAYID_VALID)) {
    pDate->info.DayId = computeExtDayId(pDate);
    pDate->InfoFlags |= MV_DATE_DAYID_VALID;
  }
  if (pDayId) *pDayId = pDate->info.DayId;
  return MV_OK;
}

ERRCODE MV_DateExtGetDayOfWeek(MV_DATE *pDate, U16 *pDayOfWeek)
{
  if (!pDate) return MV_DATE_ERR_NO_RECORD;
  U16 w = 0;
  if (pDate->InfoFlags & MV_DATE_DAYOFWEEK_VALID) {
    w = pDate->info.DayOfWeek;
  } else {
    U16 id = 0;
    ERRCODE rc = MV_DateExtGetDayId(pDate, &id);
    if (rc != MV_OK) return rc;
    w = weekdayOf(id);
  }
  if (pDayOfWeek) *pDayOfWeek = w;
  return MV_OK;
}

ERRCODE MV_DateExtGetWeekOfMonth(MV_DATE *pDate, U16 *pWeek)
{
  if (!pDate) return MV_DATE_ERR_NO_RECORD;
  MV_DATE first;
  ERRCODE rc = MV_DateExtSet(&first, 1, pDate->dmy.Month, pDate->dmy.Year);
  if (rc != MV_OK) return rc;
  U16 w = 0;
  rc = MV_DateExtGetDayOfWeek(&first, &w);
  if (rc != MV_OK) return rc;
  if (pWeek) *pWeek = static_cast<U16>((w + pDate->dmy.Day - 1) / 7);
  return MV_OK;
}

ERRCODE MV_DateExtGetWeekOfYear(MV_DATE *pDate, U16 *pWeek)
{
  if (!pDate) return MV_DATE_ERR_NO_RECORD;
  MV_DATE jan1, copy;
  ERRCODE rc = MV_DateExtSet(&jan1, 1, 0, pDate->dmy.Year);
  if (rc != MV_OK) return rc;
  MV_DateCopy(&copy, pDate);
  U16 wj = 0, wd = 0, dj = 0, dd = 0;
  MV_DateExtGetDayOfWeek(&jan1, &wj);
  MV_DateExtGetDayId(&jan1, &dj);
  MV_DateExtGetDayOfWeek(&copy, &wd);
  MV_DateExtGetDayId(&copy, &dd);

  int week = (wj >= 1 && wj <= 4) ? 1 : 0;
  week += (dd + 1) / 7 - (dj + 1) / 7;       /* Sundays after 1 January */
  if (wd == 0 && wj != 0) week -= 1;
  else if (wd != 0 && wj == 0) week += 1;
  if (week == 0) {
    week = 53;
  } else if (week == 53) {
    MV_DATE next;
    rc = MV_DateExtSet(&next, 1, 0, static_cast<U16>(pDate->dmy.Year + 1u));
    if (rc != MV_OK) return rc;
    U16 wn = 0;
    MV_DateExtGetDayOfWeek(&next, &wn);
    if (wn >= 1 && wn <= 4) week = 1;
  }
  pDate->info.WeekOfYear = static_cast<U16>(week);
  if (pWeek) *pWeek = static_cast<U16>(week);
  return MV_OK;
}
