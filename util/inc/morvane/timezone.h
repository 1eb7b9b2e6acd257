/* Time-zone rules: zones read from an ini-style file (one section per zone)
** and conversions between universal and local time, both in minutes since
** 1 January 1991 00:00.
**
** A zone section holds "name", "country", and transition lines begin1..begin9
** and end1..end9 (read until the first missing one):
**   minute hour day month year weekday [TYPENAME] adjustment
** each of the first six a number or a range a-b; the adjustment is
** [-]hours[:minutes], the minutes to add to local time to get universal time
** in the period the line starts. A transition falls on the first day, from
** the day field on, with the weekday (a range of weekdays: the day itself),
** at the time the local clock reads just after it.
**
** The zone text given to the conversions is the section name and reads
** STD offset [DST], e.g. EST5EDT or CET-1CEST.
*/
#ifndef MORVANE_TIMEZONE_H
#define MORVANE_TIMEZONE_H

#include "defs.h"
#include "errdef.h"
#include "list.h"
#include "mvdate.h"

typedef S16 TZ_ADJUST;      /* minutes: universal = local + adjust */
typedef U32 TZ_TYPE;

#define TZ_TYPE_STANDARD 10u   /* the larger adjustment */
#define TZ_TYPE_DAYLIGHT 11u   /* the smaller adjustment */
#define TZ_TYPE_REPEATED 12u   /* the hour after clocks go back */

#define TZ_ENUM_FIRST 13u
#define TZ_ENUM_NEXT  14u

#define TZ_ANY_DAY 99u         /* TZ_ENTRY.dayOfWeek: no weekday */

#define TZ_SECTION_SIZE 20u    /* ids of the zone list */
#define TZ_TEXT_SIZE    81u

/* One transition line. */
typedef struct TZ_ENTRY {
  MV_DATE from;             /* earliest day of the transition, first year */
  MV_DATE to;               /* same day, last month, last year of validity */
  U16 min;                  /* hour * 60 + minute, on the clock after the change */
  U16 dayOfWeek;            /* 0 = Sunday .. 6, or TZ_ANY_DAY */
  TZ_ADJUST adjust;         /* for the period this transition starts */
} TZ_ENTRY;
static_assert(sizeof(TZ_ENTRY) == 56, "TZ_ENTRY is stored as a 56-byte id");

/* One zone. */
typedef struct TZ_RULE {
  char name[TZ_TEXT_SIZE];      /* display name */
  char country[TZ_TEXT_SIZE];
  HLIST beginList;              /* TZ_ENTRY ids in key order */
  HLIST endList;
} TZ_RULE;
static_assert(sizeof(TZ_RULE) == ((2 * TZ_TEXT_SIZE + sizeof(HLIST) - 1) / sizeof(HLIST)) * sizeof(HLIST)
                                     + 2 * sizeof(HLIST), "TZ_RULE layout");

/* A rule set: 20-byte section-name ids, TZ_RULE data, in reading order. */
typedef struct mv_tzrules {
  HLIST list;
} mv_tzrules;

/* Result codes (0x157xx); profile, date and list codes pass through. */
#define TZ_ERR_ENUMMODE   0x15701u /* MV_TZEnum mode not 13 or 14 */
#define TZ_ERR_TYPE       0x15702u /* the given type does not match the time */
#define TZ_ERR_AMBIGUOUS  0x15703u /* the repeated hour and no type given */
#define TZ_ERR_SKIPPED    0x15704u /* the local time does not exist */
#define TZ_ERR_NOMEM      0x15707u /* no memory for the rule set */
#define TZ_ERR_NOYEAR     0x15709u /* no begin or end line holds the year */
#define TZ_ERR_NOZONE     0x15710u /* no such zone */

/* Reads one zone (section) or, with section null, every zone of file. */
ERRCODE MV_TZRulesCreate(mv_tzrules **pRules, const char *file, const char *section);
ERRCODE MV_TZRulesDestroy(mv_tzrules **pRules);
ERRCODE MV_TZRulesListDestroy(HLIST *pList);

ERRCODE MV_TZFind(mv_tzrules *rules, const char *section, char *name, U32 nameSize,
                  char *country, U32 countrySize);
ERRCODE MV_TZEnum(mv_tzrules *rules, U32 mode, char *section, U32 sectionSize,
                  char *name, U32 nameSize, char *country, U32 countrySize, MVBOOL *end);

ERRCODE MV_TZGetLocalType(mv_tzrules *rules, const char *zone, TZ_TYPE *type, U32 local);
/* type 0: not given (refused in the repeated hour). */
ERRCODE MV_TZFromLocalTimeToUTC(mv_tzrules *rules, const char *zone, U32 *utc, U32 local, TZ_TYPE type);
ERRCODE MV_TZFromUTCToLocalTime(mv_tzrules *rules, const char *zone, U32 *local, TZ_TYPE *type,
                                U32 utc, char *typeName, U32 typeNameSize);
/* The UTC minutes first..last around utc that MV_TZFromUTCToLocalTime
** converts with utc's type and adjustment: the day of utc less the zone
** text's offset when no transition falls on it, else utc alone. The rules'
** failures are returned (first and last then utc). */
ERRCODE MV_TZSteadyUTCSpan(mv_tzrules *rules, const char *zone, U32 utc, U32 *first, U32 *last);

#endif
