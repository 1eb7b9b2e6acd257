/* What the agenda window tests read: today's weekday, dates of month 1-12
** and their texts, the rows of a note list. */
#ifndef HV_TESTS_AGENDA_GUI_AGENDA_WINDOW_READS_H
#define HV_TESTS_AGENDA_GUI_AGENDA_WINDOW_READS_H

#include <stdio.h>

#include <string>

#include "VRX_CDate.h"
#include "VRX_DateAndTime.h"
#include "VRX_NoteListBox.h"

namespace gridtest {

/* Today's weekday, 1 Monday to 7 Sunday. */
inline int WeekdayToday()
{
  MV_DATE today;
  GetTodayDate(today);
  U16 dow = VRX_CDate(today).GetDayOfWeek();
  return dow == 0 ? 7 : dow;
}

/* month 1 to 12 (the date routines count from 0) */
inline MV_DATE Date(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  MV_DateSet(&d, day, month - 1, year);
  return d;
}

/* "DD.MM.YYYY" */
inline std::string Text(const MV_DATE &d)
{
  U16 day = 0, month = 0, year = 0;
  MV_DateGet(&d, &day, &month, &year);
  char text[32];
  snprintf(text, sizeof text, "%02u.%02u.%04u", day, month + 1, year);
  return text;
}

/* The list's rows joined with "|". */
inline std::string Rows(VRX_NoteListBox *list)
{
  std::string out;
  for (unsigned short i = 0; list && i < list->CountItems(); i++) {
    VRX_String text;
    list->GetString(i, text);
    out += (out.empty() ? "" : "|") + std::string(text.GetText());
  }
  return out;
}

}  // namespace gridtest

#endif
