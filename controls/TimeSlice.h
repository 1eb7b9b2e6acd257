/* The ruler of the time-slice picker: four hours of the day, first to
** first + 4, on a ruler of width w with u = w / 20: a margin of 2u at each
** end and 4u per hour, so hour h lies at x = 2u + 4u (h - first). A 300-
** pixel ruler has u = 15 and one pixel per minute. Times are cut to the
** quarter hour; hour 24 is 23:45.
*/
#ifndef TIMESLICE_H
#define TIMESLICE_H

#include <string>

#include "TimeEntry.h"

struct TimeSliceRange {
  int first, last;   // last = first + 4, within 0..24
};

/* The hours shown around a time: hours - 2 .. hours + 2, held to 0..24. */
TimeSliceRange TimeSliceRangeAround(int hours);
/* The x of the arrow for a time (hour 24 taken as 23:45). */
int TimeSliceArrowX(int width, int first, TimeOfDay t);
/* The time at x inside the ruler, cut to the quarter hour. */
TimeOfDay TimeSliceTimeAt(int width, int first, int x);
/* A click at x: the margins choose the first or last hour shown at :00. */
TimeOfDay TimeSliceClick(int width, TimeSliceRange range, int x);
/* The label of an hour: "%d:00", or 12 am, 1 am .. 12 pm, 1 pm .. on the
** 12-hour clock (0 and 24 are 12 am). */
std::string TimeSliceLabel(int hour, bool use24);
/* Hour 24 becomes 23:45. */
TimeOfDay TimeSliceHeld(TimeOfDay t);

#endif
