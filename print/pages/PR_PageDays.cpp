#include "PR_PageDays.h"

ERRCODE PR_DateOfDay(U16 day, MV_DATE *date)
{
  ERRCODE rc = MV_DateSet(date, 1, 0, 1991);
  if (rc == 0 && day > 1)
    rc = MV_DateOffsetFar(date, (S32)day - 1);
  return rc;
}

U16 PR_WeekdayOfDay(U16 day)
{
  // day 1, 1 January 1991, was a Tuesday
  return (U16)((day + 1u) % 7u);
}

ERRCODE PR_ComputeMonthGrid(U16 month, U16 year, U16 firstDayOfWeek, bool workDays, PR_MonthGrid *grid)
{
  U16 f = firstDayOfWeek % 7;
  if (workDays && PR_IsWeekend(f))
    f = 1;
  U16 n = 0, first = 0;
  MV_DATE date;
  ERRCODE rc = MV_DateGetNumDaysInMonth(month, year, &n);
  if (rc == 0)
    rc = MV_DateSet(&date, 1, month, year);
  if (rc == 0)
    rc = MV_DateGetDayId(&date, &first);
  if (rc != 0)
    return rc;
  U16 last = (U16)(first + n - 1);
  if (workDays)
    while (n > 0 && PR_IsWeekend(PR_WeekdayOfDay(last))) {
      last--;
      n--;
    }
  U16 g = first;
  if (workDays)
    while (n > 0 && PR_IsWeekend(PR_WeekdayOfDay(g))) {
      g++;
      n--;
    }
  while (PR_WeekdayOfDay(g) != f) {
    g--;
    n++;
  }
  grid->start = g;
  grid->count = n;
  grid->rows = (U16)((n - 1) / 7 + 1);
  grid->firstDayOfWeek = f;
  return 0;
}

U16 PR_MultiWeekStartDay(U16 day, U16 firstDayOfWeek, bool workDays)
{
  U16 d = day;
  if (workDays)
    while (PR_IsWeekend(PR_WeekdayOfDay(d)))
      d++;
  while (PR_WeekdayOfDay(d) != firstDayOfWeek % 7)
    d--;
  return d;
}

U16 PR_CombinedColumns(U16 users, long sampleWidth)
{
  if (users == 0)
    return 0;
  // a font without metrics measures 0: every user counts as fitting
  long max = sampleWidth > 0 ? 1000 / sampleWidth : (long)users;
  if (max < 1)
    max = 1;
  long pages = (users + max - 1) / max;
  if (pages < 1)
    pages = 1;
  if (max <= users || pages != 1)
    return (U16)(users / pages);
  return users;
}
