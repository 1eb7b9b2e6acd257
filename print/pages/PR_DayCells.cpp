#include "PR_DayCells.h"

#include "PR_PageDays.h"
#include "VRX_AgendaList.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_Strftime.h"

int PR_FillDayTexts(VRX_AgendaList &list, U16 first, int base, VRX_TextJob **texts, int count)
{
  VRX_Agenda *agenda = nullptr;
  if (list.GetFirst(&agenda) != 0)
    return 0;   // nothing loaded: empty cells
  VRX_OneDayEventList *events = nullptr, *dayEvents = nullptr;
  int rc = 0;
  for (ERRCODE r = agenda->GetFirstDay(&events, &dayEvents, nullptr); rc == 0 && r == 0;
       r = agenda->GetNextDay(&events, &dayEvents, nullptr)) {
    const U16 n = events ? events->GetDayId() : dayEvents ? dayEvents->GetDayId() : 0;
    const int k = (int)n - (int)first + base;
    if (k < 0 || k >= count || !texts[k])
      continue;
    VRX_Event *ev = nullptr;
    if (events)
      for (ERRCODE e = events->GetFirst(&ev); rc == 0 && e == 0; e = events->GetNext(&ev))
        rc = texts[k]->AppendEvent(ev);
    // an event that stands on the day only because its reminder announces
    // it is upcoming at the day's end: the next local midnight, in UTC
    const U32 dayEnd = dayEvents ? LocalToUTC(LocalDayIdToLocalTime(n), 0) : 0;
    if (dayEvents)
      for (ERRCODE e = dayEvents->GetFirst(&ev); rc == 0 && e == 0; e = dayEvents->GetNext(&ev))
        if (!ev->IsUpcoming(dayEnd))
          rc = texts[k]->AppendDayEvent(ev, n);
  }
  return rc;
}

int PR_DrawWeekdayRow(VRX_PrintingArea *area, U16 e, long columns, long w, long h, bool workDays,
                      const char *module)
{
  int rc = 0;
  for (long j = 0; rc == 0 && j < columns; j++, e++) {
    if (workDays) {
      U16 wd = PR_WeekdayOfDay(e);
      e = (U16)(e + (wd == 6 ? 2 : wd == 0 ? 1 : 0));
    }
    VRX_PrintingArea cell;
    if (cell.Set(area, j * w, 0, w, h) != 0) {
      VRX_Except::UnexpectedError(module, 150);
      continue;
    }
    char name[50] = "";
    DayIdToString(e, "%a", name, sizeof name);
    rc = cell.DrawTitle(name, 0, PR_SIZE_MEDIUM, PR_SIZE_SMALL);
  }
  if (rc == 0)
    rc = area->DrawTitle("", 0, PR_SIZE_MEDIUM, PR_SIZE_MEDIUM);
  return rc;
}

int PR_DrawDayCell(VRX_PrintingContext *ctx, VRX_PrintingArea *cell, const char *label, VRX_TextJob *text,
                   int *overflow)
{
  cell->SetPen(PR_SIZE_SMALL);
  int rc = cell->DrawRectangle(0, 0, 1000, 1000);
  if (rc == 0)
    rc = cell->DrawTitle(label, 1, PR_SIZE_MEDIUM, PR_SIZE_SMALL);
  if (rc == 0)
    rc = cell->SetFont(PR_FONT_BODY);
  if (rc == 0)
    rc = cell->SetFont(PR_SIZE_SMALL);
  if (rc == 0 && text) {
    cell->SetNumbers(CPA_WHOLE_NUMBERS);
    rc = text->PrintText(ctx, cell, CPA_INNER_MARGIN);
    if (rc == 0 && !text->IsDone()) {
      *overflow = 1;
      rc = cell->DrawOverflowSign();
    }
  }
  return rc;
}
