/* Day arithmetic and the pure layout sums of the agenda pages.
**
** Day numbers: 1 = 1 January 1991; weekdays 0 Sunday to 6 Saturday; a
** weekend day is a Saturday or a Sunday. Every function that can fail
** returns 0 or the date library's code.
*/
#ifndef PR_PAGEDAYS_H
#define PR_PAGEDAYS_H

#include "morvane/mvdate.h"

/* The date of a day number. */
ERRCODE PR_DateOfDay(U16 day, MV_DATE *date);
U16 PR_WeekdayOfDay(U16 day);
inline bool PR_IsWeekend(U16 weekday) { return weekday == 0 || weekday == 6; }

/* The calendar grid of a month: the day number of its first cell, the
** count n of the month's printed days plus the leading cells, and the
** rows (n - 1) / 7 + 1. In work-days mode the first day of the week, when
** a weekend day, becomes Monday, and the month's weekend days at its ends
** are left out. month is 0-11. */
struct PR_MonthGrid {
  U16 start;
  U16 count;
  U16 rows;
  U16 firstDayOfWeek;
};
ERRCODE PR_ComputeMonthGrid(U16 month, U16 year, U16 firstDayOfWeek, bool workDays, PR_MonthGrid *grid);

/* The first day of a multi-week page for the job's day: a weekend day in
** work-days mode moves on to the Monday, then back to the first day of
** the week. */
U16 PR_MultiWeekStartDay(U16 day, U16 firstDayOfWeek, bool workDays);

/* Users across one group daily page: the users balanced over the fewest
** pages that hold at most max = 1000 / sampleWidth each (at least 1). A
** sample width of 0 or less (no metrics) puts every user on one page. */
U16 PR_CombinedColumns(U16 users, long sampleWidth);

#endif
