/* The rules the agenda lists, the day grid and the text job share, as plain
** functions of minutes and day numbers (day d = local minutes (d-1)*1440 to
** d*1440-1; 1 = 1 January 1991).
*/
#ifndef PR_AGENDARULES_H
#define PR_AGENDARULES_H

#include <string>

#include "ovitypes.h"

/* The days a timed event is filed on: its start's day to the day of its end
** minute (a meeting ending at midnight is also on the next day). */
void PR_EventDays(U32 localStart, U32 duration, U16 &first, U16 &last);
/* The days of a day event or daily note: a duration of 0 counts as one
** minute from one minute later; the end minute itself does not count. */
void PR_DayEventDays(U32 localStart, U32 duration, U16 &first, U16 &last);

/* The box of one event in the side-by-side layout of the day that begins at
** dayStart (same clock as start): clipped to the day, and at least one
** minute long, so a zero-length meeting is laid out at its minute and a
** meeting over several days keeps its part of this day. false: the event
** does not touch the day. */
bool PR_DayBox(U32 start, U32 duration, U32 dayStart, U32 &boxStart, U32 &boxEnd);

/* The rows of a day grid from gridStart to gridEnd (minutes of the day) for
** a label font h thousandths of the area high: 15-minute rows doubling
** while the font does not fit, thick lines every 60 minutes, then doubling
** along from 60-minute rows on. A range with no row to draw (shorter than
** two rows, empty or reversed) gets one row over the whole range. */
void PR_GridUnits(U32 gridStart, U32 gridEnd, S32 h, U32 &minutesPerRow, U32 &minutesPerMajor, S32 &rowHeight);
/* The label of the row line at minute m: the hour (hourFormat, as the
** clock's) on full hours and thick lines, else the minutes, "15 ". */
std::string PR_GridLabel(U32 m, U32 minutesPerMajor, bool twentyFourHour);

/* A task's priority as one character: 0-9 the digit, 10 and more the
** character of code priority + 55 ('A' for 10). */
char PR_TaskPriorityChar(U16 priority);
/* " (40%) " for a level between 1 and 99, else empty. */
std::string PR_CompletionText(U16 level);
/* The due state of a task on a printed day: 0 not due / none, 1 due later
** ("Due"), 2 due on that day ("Due today @"), 3 overdue ("Overdue"). */
int PR_TaskDueState(U32 localDue, U16 completion, U16 day);
/* The attendee part when the names are not listed: "30." */
std::string PR_AttendeesCountText(U16 count);

#endif
