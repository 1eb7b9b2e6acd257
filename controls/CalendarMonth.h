/* The month grid of the calendar picker: 7 columns, row 0 the week-day
** names, rows 1-6 the weeks. The cell index of row r, column c is
** 7r + c - 7; column c shows the week day (c + first day of the week) mod 7.
** Days of the neighbouring months fill the cells before and after the month.
*/
#ifndef CALENDARMONTH_H
#define CALENDARMONTH_H

#include "morvane/defs.h"

enum CalendarCellKind {
  kCellOfMonth,       // a day of the shown month
  kCellOtherMonth,    // a day of the month before or after (colour 18)
  kCellWeekend,       // a Saturday or Sunday of the month (colour 21)
  kCellToday          // today, when the month shown is today's (colour 19)
};

struct CalendarMonthLayout {
  U16 weekday[7];          // week day of each column, 0 = Sunday
  U16 day[6][7];           // the day number shown in rows 1-6
  CalendarCellKind kind[6][7];
  U16 firstCell, lastCell;   // cell indexes of the month's first and last day
};

/* The layout of month (0-11) of year; today's day when today is in that
** month, else 0. A failing date routine records module "CCalendar" and the
** label (100-140) and throws 1003. */
CalendarMonthLayout LayoutCalendarMonth(U16 month, U16 year, U16 firstDayOfWeek, U16 todayInMonth);

/* The colour-table id of a cell kind, 0 for the grid's own foreground. */
U16 CalendarCellColour(CalendarCellKind kind);

#endif
