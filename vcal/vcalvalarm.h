/* An iCalendar alarm block (BEGIN:VALARM) inside a vCalendar 1.0 event or
** to-do, as some programs write it: its TRIGGER made the AALARM line that
** the import reads as the entry's reminder. */
#ifndef VCALVALARM_H
#define VCALVALARM_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What an alarm block's lines give. */
typedef struct VCAL_BLOCK_ALARM {
    MVBOOL Trigger;           /* a TRIGGER line was read */
    MVBOOL Absolute;          /* ...with a date-time (in Time), else a duration */
    MVBOOL FromEnd;           /* the duration counts from the end (RELATED=END) */
    S32 Minutes;              /* the duration, negative before */
    char Time[24];            /* the date-time as the file writes it */
    MVBOOL Silent;            /* its ACTION neither shows nor sounds (not DISPLAY or AUDIO) */
} VCAL_BLOCK_ALARM;

/* An iCalendar duration ([+-]P[nW][nD][T[nH][nM][nS]], at most ten years)
** in minutes into *pMinutes, negative before; FALSE for another text. */
MVBOOL vCal_DurationToMinutes(const char *text, S32 *pMinutes);

/* Reads one line of an alarm block into *pAlarm (TRIGGER and ACTION; the
** other lines change nothing). */
void vCal_ReadAlarmLine(const char *line, VCAL_BLOCK_ALARM *pAlarm);

/* The AALARM line (malloc'ed, CR-ended as the reader keeps its lines) of
** the alarm for an entry whose start (or end, FromEnd) line is base;
** null when the alarm cannot be made (no trigger, no base, a value that
** does not read, or out of memory). */
char *vCal_AlarmLineOf(const VCAL_BLOCK_ALARM *pAlarm, const char *base);

#ifdef __cplusplus
}
#endif

#endif
