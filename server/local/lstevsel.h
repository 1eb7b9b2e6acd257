/* Off-line selections of attendances, events and instances into result
** sets of the session, and the enumerations that read sets back in
** batches (attendances, events, instances, groups, items).
**
** Mode 0 of a select builds a set and counts, mode 1 only counts (set id
** 0). Day numbers: minutes since 1991-01-01 / 1440 + 1. An attendance is
** keyed by its day when it starts and ends on the same day, by day 0 when it
** spans days; the selection by window reads both kinds of keys whatever the
** window, so that a meeting across midnight is found from either day. */
#ifndef LSTEVSEL_H
#define LSTEVSEL_H

#include "lstevcodes.h"
#include "lststore.h"

struct BaseAccess;

#define LST_SETKIND_ATTEND 2u
#define LST_SETKIND_EVENT  3u
#define LST_SETKIND_INST   4u
#define LST_SETKIND_TASK   5u

U16 DayIdCompute(U32 time);
void FirstLastDayIdCompute(U32 start, U32 span, U16 *first, U16 *last);

/* items: list of OVIAPI_xItemId ids. */
ERRCODE LST_AttendSelectByReminder(struct BaseAccess *s, U32 mode, U32 notifyMask, U32 include,
                                   U32 exclude, U16 node, U16 excludedNode, U32 start, U32 end,
                                   U32 reminderStart, U32 reminderEnd, HLIST items, U32 *setId,
                                   U32 *count);
/* instances: list of OVIAPI_xInstanceId ids; *invalid receives a new list of
** the instances without attendances when given. */
ERRCODE LST_AttendSelectForValidEvInsts(struct BaseAccess *s, U32 mode, HLIST instances,
                                        HLIST *invalid, U32, U32, U32 *setId, U32 *count);
ERRCODE LST_AttendSelectForEvInsts(struct BaseAccess *s, U32 mode, HLIST instances, U32, U32,
                                   U32 *setId, U32 *count);
ERRCODE LST_EventSelectForOwner(struct BaseAccess *s, U32 mode, U32 include, U32 exclude,
                                const OVIAPI_xItemId *owner, U32 *setId, U32 *count);
ERRCODE LST_EvInstSelectForOwner(struct BaseAccess *s, U32 mode, U32 include, U32 exclude,
                                 const OVIAPI_xItemId *owner, U32 start, U32 end,
                                 const OVIAPI_xInstanceId *after, U32 maximum, U32 *setId,
                                 U32 *count, U8 *limit, OVIAPI_xInstanceId *last);

/* 1 when the attendance passes the filter; event and instance may be null
** when the masks do not need them. */
int SelectAttendee(const OVIAPI_EventAttendance *att, const OVIAPI_EventInstance *inst,
                   const OVIAPI_Event *event, U32 notifyMask, U32 include, U32 exclude, U16 node,
                   U16 excludedNode, U32 start, U32 end, U32 reminderStart, U32 reminderEnd);
/* The span [start, start + duration] meets [from, to]. */
int ls_SpanMeets(U32 start, U32 duration, U32 from, U32 to);

/* step 1 first batch, 2 next; list handles that hold no list get one. */
ERRCODE LST_AttendEnum(struct BaseAccess *s, U32 step, U32 reserved, U32 setId, U32 batch,
                       HLIST *events, HLIST *instances, HLIST *attendances, U8 *end);
ERRCODE LST_EventEnum(struct BaseAccess *s, U32 step, U32 reserved, U32 setId, U32 batch,
                      HLIST *events, HLIST *instances, HLIST *attendances, U8 *end);
ERRCODE LST_EvInstEnum(struct BaseAccess *s, U32 step, U32 reserved, U32 setId, U32 batch,
                       HLIST *events, HLIST *instances, HLIST *attendances, U32 *minCount,
                       U8 *end);
ERRCODE LST_GroupEnum(struct BaseAccess *s, U32 step, U32 unused, U32 setId, U32 batch,
                      HLIST *groups, U8 *end);
ERRCODE LST_ItemEnum(struct BaseAccess *s, U32 step, U32 unused, U32 setId, U32 batch,
                     HLIST *items, U8 *end);

/* Creates a result set of the kind in the session; logs as who. */
ERRCODE ls_ResultSetCreate(struct BaseAccess *s, U16 kind, U32 *setId, const char *who);

#endif
