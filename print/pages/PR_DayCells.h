/* What the multi-week and monthly pages share: the day texts filled from
** the loaded days, and the drawing of the weekday row and of one cell. */
#ifndef PR_DAYCELLS_H
#define PR_DAYCELLS_H

#include "VRX_TextJob.h"

class VRX_AgendaList;

/* Appends every timed event and every day event of the loaded days to
** texts[offset] (offset = day - first + base, texts below count only),
** leaving out the day events that stand on a day only by their reminder. */
int PR_FillDayTexts(VRX_AgendaList &list, U16 first, int base, VRX_TextJob **texts, int count);

/* The weekday names over columns of width w and height h from day e; in
** work-days mode the weekend days are passed over. Then the page area
** loses a band as high as the row. */
int PR_DrawWeekdayRow(VRX_PrintingArea *area, U16 e, long columns, long w, long h, bool workDays,
                      const char *module);

/* A framed cell with its gray band holding label, and text printed into
** it when not null; *overflow is set when the text did not fit. */
int PR_DrawDayCell(VRX_PrintingContext *ctx, VRX_PrintingArea *cell, const char *label, VRX_TextJob *text,
                   int *overflow);

#endif
