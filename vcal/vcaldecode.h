/* Decoding the property lines of an event or to-do into calendar values. */
#ifndef VCALDECODE_H
#define VCALDECODE_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Decodes node (a vEventPTree for kind 2, a vTodoPTree for kind 3) into
** *pParam: date-times into minutes (offset: minutes by which the file's local
** time is ahead of UTC, used for values without Z), CLASS into the access
** level, CATEGORIES into the event class, PRIORITY into a number, texts
** copied (quoted-printable decoded), date lists into chains, RRULE/EXRULE
** expanded (a rule that cannot be expanded only clears its flags). A day
** event (a start that is a date, or midnight to midnight) spans the user's
** local days of its dates when a zone is installed (vCal_SetLocalZone). An
** RDATE date without a time of a timed start is that date at the start's
** time of day, on the clock the start is written in.
** daylight is passed on and not read. The first failing line ends the
** decoding: 95764 (kind), 95776 (no ':' or no value), 95748 (class), 95768,
** the date-time codes; the record keeps what was decoded (free it with
** vCal_FreePropertyParam; Rrule and Xrule with MV_ListDestroy). */
ERRCODE ChangeFormatPTreeToOlvek(void *node, U16 kind, VCAL_PROPERTY_HANDLE pParam,
                                 char *daylight, S16 offset);

/* The same on the file's clock (null: offset alone): a time without Z or
** zone takes the offset that the clock has at that time, so that each date
** of a series, each EXDATE and RDATE, keeps its own season; the record
** keeps the clock for the series' dates. */
ERRCODE vCal_DecodeOnClock(void *node, U16 kind, VCAL_PROPERTY_HANDLE pParam, char *daylight, S16 offset,
                           const VCAL_FILE_CLOCK *clock);

/* The characters of the value of the last line of the token among props as
** the file holds them, before the stand-ins of characters ISO 8859-1 lacks:
** quoted-printable decoded, a UTF-8 sequence one character where the value
** is read as UTF-8; CR not counted, LF only when breaks. 0 without a line. */
U32 vCal_FileTextLength(const vCalPropertyNode *props, U16 token, MVBOOL breaks);

/* The user's zone, for the day events the reader takes (a date is the
** user's local day, 23 or 25 hours long on a day of a clock change): the
** UTC minutes of a local time (minutes from 1991 on the local clock) and
** back, MV_FALSE when the zone cannot tell. The layer that knows the zone
** installs it; without it a day is 1440 minutes at the file's offset. */
typedef struct VCAL_LOCAL_ZONE {
    MVBOOL (*ToUtc)(OVIAPI_TIME local, OVIAPI_TIME *pUtc);
    MVBOOL (*ToLocal)(OVIAPI_TIME utc, OVIAPI_TIME *pLocal);
} VCAL_LOCAL_ZONE;
/* Installs zone (copied; null: none) for every later decoding. */
void vCal_SetLocalZone(const VCAL_LOCAL_ZONE *zone);
/* The UTC start of the local day after the one that holds utc, into
** *pNext; MV_FALSE without a zone, or when utc is not a local midnight. */
MVBOOL vCal_NextLocalMidnight(OVIAPI_TIME utc, OVIAPI_TIME *pNext);

/* The TZ offset of a calendar from its property lines (the last TZ line),
** 0 without one; a DAYLIGHT:TRUE line that passes its check hands out a
** malloc'ed daylight text (standard name, offset, daylight name), which
** the caller frees. 95776 for a TZ line without digits, 95768. */
ERRCODE GetDayLightTZ(const vCalPropertyNode *pFirst, char **pDaylight, S16 *pOffset);

/* The offset from UTC of one event or to-do (its property lines entry) of a
** calendar (its lines calendar) whose standard offset is standard: the
** offset of the calendar's DAYLIGHT:TRUE line whose period (start included,
** end not; times without Z in standard time) holds the entry's DTSTART, or
** DUE without one; standard otherwise. */
S16 vCal_OffsetOfEntry(const vCalPropertyNode *calendar, const vCalPropertyNode *entry, S16 standard);

/* The clock of a calendar (its lines calendar) whose standard offset is
** standard: the periods of its DAYLIGHT:TRUE lines (the first
** VCAL_CLOCK_SEASONS that read), their times without Z in standard time. */
void vCal_FileClockOf(const vCalPropertyNode *calendar, S16 standard, VCAL_FILE_CLOCK *pClock);

/* The offset of the clock at the time at (UTC minutes of a time as written,
** read at the clock's standard offset): a period's that holds it, else the
** standard one. */
S16 vCal_ClockAheadAt(const VCAL_FILE_CLOCK *clock, OVIAPI_TIME at);

/* The last adjustment before storing, when vFlag_Dtstart is set: alarms not
** before the start lose their flags; for a to-do DTEND, COMPLETED and DUE
** before the start lose theirs; an event whose start is not before its end
** is refused (FALSE), which lowers *pCounter by one when given. */
MVBOOL VerifyPropertyForOlvekCompatibility(VCAL_PROPERTY_HANDLE pParam, U32 *pCounter, U16 kind);

#ifdef __cplusplus
}
#endif

#endif
