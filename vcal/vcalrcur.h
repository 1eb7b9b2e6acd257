/* vCalendar recurrence rules: the RRULE/EXRULE grammar, the expansion of a
** rule into dates, and the instance list of a repeating event or to-do.
**
** Rule value: <freq><interval> [selection] [#count] [end date], freq one of
** D, W, MP, MD, YM, YD (either case). Selections: W weekday names (SU MO TU
** WE TH FR SA); MP groups "n+" / "n-" (n 1-5) each followed by weekday
** names; MD days 1-31; YM months 1-12; YD days of the year 1-366. End date
** YYYYMMDDTHHMMSS[Z].
**
** Expanded dates are lists with 2-byte sequence ids and MV_DATE data, in the
** order produced. Instance lists hold OVIAPI_TIMEPLACE ids (start, duration,
** location 0) without data, in the order added, duplicates allowed. */
#ifndef VCALRCUR_H
#define VCALRCUR_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Most dates (daily, weekly), months (monthly) or years (yearly) a rule
** expands to. */
#define VCAL_MAX_DAILY     60u
#define VCAL_MAX_WEEKLY    52u
#define VCAL_MAX_MONTHLY   24u
#define VCAL_MAX_YEARLY    10u

/* The grammar check of an RRULE or EXRULE line: message 17 without ':',
** message 18 for a rule that fails, message 26 or 2 for a bad end date. */
MVBOOL vCal_VerifyRecurRule(const char *line, char *msg, U32 lineNo);

/* Expands the rule of ruleLine (a whole RRULE or EXRULE line) from the date of
** startLine (a whole DTSTART line) into *pList (null when none). *pValid is
** FALSE when the rule cannot be expanded; the result is 0 then, or the code
** of a failing date or list routine (the list is destroyed). */
ERRCODE vCal_GenerateDateFromRrule(HLIST *pList, const char *ruleLine, const char *startLine,
                                   MVBOOL *pValid);

/* TRUE when the rule of ruleLine from the date of startLine would give more
** dates than the maxima above let it: the series is cut. */
MVBOOL vCal_RuleCutToMost(const char *ruleLine, const char *startLine);

/* Builds the instance list: the RRULE dates (when vFlag_Rrule), the RDATE
** chain (when vFlag_Rdate), less one equal entry for each EXRULE date (when
** vFlag_Xrule) and EXDATE node with a time (when vFlag_Exdate), and less
** every entry that starts on the day of an EXDATE node without one. Dates
** of the lists get timeOfDay; every entry gets duration. The node id is not
** used. */
ERRCODE GetRecurTimeList(HLIST *pList, const VCAL_PROPERTY_FLAGS *pFlags,
                         HLIST rruleDates, HLIST xruleDates,
                         const VCAL_MULTI_DATE *pFirstRdate, const VCAL_MULTI_DATE *pFirstExdate,
                         U32 timeOfDay, U32 duration, OVIAPI_NODEID nodeId);

/* The time of day of the start dtstart on the clock it is written in (ahead
** of UTC by ahead), less ahead: the timeOfDay of the lists below (a time of
** the day before or after in UTC, as U32 arithmetic wraps). */
U32 vCal_ClockTimeOfDay(OVIAPI_TIME dtstart, S32 ahead);

/* The UTC start of timeOfDay (as vCal_ClockTimeOfDay gives it) on the day
** dayId (1 = 1 January 1991) of the clock ahead of UTC by ahead; on a zone's
** clock (the system's zone database), at the zone's offset of that day; with
** no zone, on a file's clock with DAYLIGHT periods (file, may be null), at
** its offset of that day. */
OVIAPI_TIME vCal_StartOnDay(U16 dayId, U32 timeOfDay, const char *zone, S32 ahead, const VCAL_FILE_CLOCK *file);

/* Gives each date without a time of the chain p (the midnight of the file's
** clock, ahead of UTC by fileOffset) the time of day of a timed start, as a
** rule's date gets it (vCal_StartOnDay): the date becomes a time. */
void vCal_TimeTheDates(VCAL_MULTI_DATE *p, S16 fileOffset, U32 timeOfDay, const char *zone, S32 ahead,
                       const VCAL_FILE_CLOCK *file);

/* The same, the rule dates' times those of a zone's clock (the system's
** zone database): each date's start is the time of day of the first, on
** the zone's clock (ahead of timeOfDay by ahead), at the zone's offset of
** that date, so that a series keeps its local time across the zone's
** changes of summer time; without a zone, on the file's clock (file, may
** be null) when it has DAYLIGHT periods. Neither: GetRecurTimeList. */
ERRCODE vCal_RecurTimeListInZone(HLIST *pList, const VCAL_PROPERTY_FLAGS *pFlags,
                                 HLIST rruleDates, HLIST xruleDates,
                                 const VCAL_MULTI_DATE *pFirstRdate, const VCAL_MULTI_DATE *pFirstExdate,
                                 U32 timeOfDay, U32 duration, OVIAPI_NODEID nodeId, const char *zone, S32 ahead,
                                 const VCAL_FILE_CLOCK *file);

#ifdef __cplusplus
}
#endif

#endif
