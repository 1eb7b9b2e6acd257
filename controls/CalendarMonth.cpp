#include "CalendarMonth.h"

#include "VRX_Except.h"
#include "morvane/cxdate.h"

namespace {

void Check(ERRCODE rc, long label)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError("CCalendar", label, rc);
}

}  // namespace

CalendarMonthLayout LayoutCalendarMonth(U16 month, U16 year, U16 firstDayOfWeek, U16 todayInMonth)
{
  MV_DATE first;
  Check(MV_DateExtSet(&first, 1, month, year), 100);
  U16 firstWeekday = 0, days = 0, prevDays = 0;
  Check(MV_DateExtGetDayOfWeek(&first, &firstWeekday), 110);
  Check(MV_DateExtGetNumDaysInMonth(month, year, &days), 130);
  Check(month == 0 ? MV_DateExtGetNumDaysInMonth(11, static_cast<U16>(year - 1), &prevDays)
                   : MV_DateExtGetNumDaysInMonth(static_cast<U16>(month - 1), year, &prevDays),
        140);
  int shift = (firstWeekday < firstDayOfWeek ? -7 : 0) + (firstDayOfWeek - firstWeekday) + 1;
  CalendarMonthLayout out;
  out.firstCell = static_cast<U16>(1 - shift);
  out.lastCell = static_cast<U16>(days - shift);
  for (int c = 0; c < 7; c++) {
    U16 wd = static_cast<U16>((c + firstDayOfWeek) % 7);
    out.weekday[c] = wd;
    for (int r = 1; r <= 6; r++) {
      int n = 7 * r + c - 7 + shift;
      CalendarCellKind kind = kCellOfMonth;
      if (n < 1) {
        n += prevDays;
        kind = kCellOtherMonth;
      } else if (n > days) {
        n -= days;
        kind = kCellOtherMonth;
      } else if (wd == 0 || wd == 6) {
        kind = kCellWeekend;   // wins over today
      } else if (n == todayInMonth) {
        kind = kCellToday;
      }
      out.day[r - 1][c] = static_cast<U16>(n);
      out.kind[r - 1][c] = kind;
    }
  }
  return out;
}

U16 CalendarCellColour(CalendarCellKind kind)
{
  switch (kind) {
    case kCellOtherMonth: return 18;
    case kCellWeekend: return 21;
    case kCellToday: return 19;
    default: return 0;
  }
}
