#include "TimeSlice.h"

#include <cstdio>

TimeSliceRange TimeSliceRangeAround(int hours)
{
  TimeSliceRange r{hours - 2 < 0 ? 0 : hours - 2, hours + 2 > 24 ? 24 : hours + 2};
  if (r.last == 24) r.first = 20;
  if (r.first == 0) r.last = 4;
  return r;
}

TimeOfDay TimeSliceHeld(TimeOfDay t)
{
  if (t.hours >= 24) return TimeOfDay{23, 45};
  return t;
}

int TimeSliceArrowX(int width, int first, TimeOfDay t)
{
  int u = width / 20;
  t = TimeSliceHeld(t);
  return 2 * u + 4 * u * (t.hours - first) + (t.minutes * 4 * u) / 60;
}

TimeOfDay TimeSliceTimeAt(int width, int first, int x)
{
  int u = width / 20;
  if (u <= 0) return TimeOfDay{static_cast<U16>(first), 0};
  int offset = x - 2 * u;
  if (offset < 0) offset = 0;
  int hour = first + offset / (4 * u);
  int minutes = (offset % (4 * u)) * 60 / (4 * u);
  minutes -= minutes % 15;
  return TimeSliceHeld(TimeOfDay{static_cast<U16>(hour), static_cast<U16>(minutes)});
}

TimeOfDay TimeSliceClick(int width, TimeSliceRange range, int x)
{
  int u = width / 20;
  if (x < 2 * u) return TimeOfDay{static_cast<U16>(range.first), 0};
  if (x > width - 2 * u) return TimeSliceHeld(TimeOfDay{static_cast<U16>(range.last), 0});
  return TimeSliceTimeAt(width, range.first, x);
}

std::string TimeSliceLabel(int hour, bool use24)
{
  char text[16];
  if (use24) {
    snprintf(text, sizeof text, "%d:00", hour);
  } else {
    int h = hour % 12 == 0 ? 12 : hour % 12;
    snprintf(text, sizeof text, "%d %s", h, (hour % 24) < 12 ? "am" : "pm");
  }
  return text;
}
