#include "PR_AgendaRules.h"

#include <stdio.h>

namespace {
const U32 kDayMinutes = 1440;
}

void PR_EventDays(U32 localStart, U32 duration, U16 &first, U16 &last)
{
  first = static_cast<U16>(localStart / kDayMinutes + 1);
  last = static_cast<U16>((localStart + duration) / kDayMinutes + 1);
}

void PR_DayEventDays(U32 localStart, U32 duration, U16 &first, U16 &last)
{
  if (duration == 0) {
    localStart += 1;
    duration = 1;
  }
  first = static_cast<U16>(localStart / kDayMinutes + 1);
  last = static_cast<U16>((localStart + duration - 1) / kDayMinutes + 1);
}

bool PR_DayBox(U32 start, U32 duration, U32 dayStart, U32 &boxStart, U32 &boxEnd)
{
  const unsigned long long end = static_cast<unsigned long long>(start) + duration;
  const unsigned long long dayEnd = static_cast<unsigned long long>(dayStart) + kDayMinutes;
  if (start >= dayEnd || end < dayStart || (end == dayStart && duration != 0)) return false;
  boxStart = start < dayStart ? dayStart : start;
  boxEnd = static_cast<U32>(end > dayEnd ? dayEnd : end);
  if (boxEnd <= boxStart) boxEnd = boxStart + 1;
  return true;
}

void PR_GridUnits(U32 gridStart, U32 gridEnd, S32 h, U32 &minutesPerRow, U32 &minutesPerMajor, S32 &rowHeight)
{
  minutesPerRow = 15;
  minutesPerMajor = 60;
  const S32 span = gridEnd > gridStart ? static_cast<S32>(gridEnd - gridStart) : 0;
  S32 rows = span / static_cast<S32>(minutesPerRow) - 1;
  // Rows of 0 or less: one row over the whole range instead of a division by them.
  if (rows <= 0) {
    minutesPerRow = span > 0 ? static_cast<U32>(span) : 1;
    minutesPerMajor = minutesPerRow;
    rowHeight = 1000;
    return;
  }
  rowHeight = 1000 / rows;
  while (h >= rowHeight) {
    minutesPerRow *= 2;
    if (minutesPerRow >= 60) minutesPerMajor *= 2;
    rows = span / static_cast<S32>(minutesPerRow) - 1;
    if (rows <= 0) {   // the font fits no row: the last that did
      minutesPerRow /= 2;
      if (minutesPerRow >= 60) minutesPerMajor /= 2;
      rows = span / static_cast<S32>(minutesPerRow) - 1;
      rowHeight = 1000 / rows;
      return;
    }
    rowHeight = 1000 / rows;
  }
}

std::string PR_GridLabel(U32 m, U32 minutesPerMajor, bool twentyFourHour)
{
  char text[20];
  if ((minutesPerMajor && m % minutesPerMajor == 0) || m % 60 == 0) {
    const U32 hour = (m / 60) % 24;
    if (twentyFourHour)
      snprintf(text, sizeof text, "%02u ", hour);
    else
      snprintf(text, sizeof text, "%02u%s ", hour % 12 ? hour % 12 : 12, hour < 12 ? "AM" : "PM");
  } else {
    snprintf(text, sizeof text, "%u ", m % 60);
  }
  return text;
}

char PR_TaskPriorityChar(U16 priority)
{
  if (priority <= 9) return static_cast<char>('0' + priority);
  return static_cast<char>(priority + 55u);
}

std::string PR_CompletionText(U16 level)
{
  if (level == 0 || level >= 100) return "";
  char text[16];
  snprintf(text, sizeof text, " (%u%%) ", level);
  return text;
}

int PR_TaskDueState(U32 localDue, U16 completion, U16 day)
{
  if (localDue == 0 || completion == 100) return 0;
  const U16 dueDay = static_cast<U16>(localDue / kDayMinutes + 1);
  if (day < dueDay) return 1;
  if (day > dueDay) return 3;
  return 2;
}

std::string PR_AttendeesCountText(U16 count)
{
  char text[16];
  snprintf(text, sizeof text, "%u.", count);
  return text;
}
