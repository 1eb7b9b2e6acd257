/* Steps shared by the import of trees and the creation of entries from
** decoded records. Each logs its failure as "<who>: <step>". */
#ifndef VCALININT_H
#define VCALININT_H

#include <string>

#include "vcalin.h"

ERRCODE vcalin_Fail(ERRCODE rc, const char *who, const char *step);

/* The attendee list to use: the caller's (made with the target when null)
** or a new own one (*pOwn true). addAlways: add the target to the caller's
** list as well (once). */
ERRCODE vcalin_Attendees(const char *who, VCAL_HLIST_STRUCT *lists, OVIAPI_xItemId target, bool addAlways,
                         HLIST *pList, bool *pOwn);

/* Title, class, security and importance of the event record. */
void vcalin_EventFields(VCAL_PROPERTY_HANDLE p, OVIAPI_Event *ev);

/* The location for the instances (33 bytes); the record's own is freed
** when it was taken whole. */
void vcalin_Location(VCAL_PROPERTY_HANDLE p, char *location);

/* Day chunks of a non-repeating event. */
ERRCODE vcalin_DayChunks(const char *who, const vcal_param *p, HLIST *pTimes);

/* Instance times of a repeating event or to-do. */
ERRCODE vcalin_RecurTimes(const char *who, BaseAccess *ba, const vcal_param *p, U32 timeOfDay, U32 duration,
                          HLIST *pTimes);

/* EventCreate, then the location, reminder and status step, then the
** collection of the instances in lists (when given). */
ERRCODE vcalin_CreateEvent(const char *who, BaseAccess *ba, U32 handed, VCAL_PROPERTY_HANDLE p,
                           OVIAPI_Event *ev, HLIST attendees, HLIST times, const char *text,
                           const char *location, U32 repeating, VCAL_HLIST_STRUCT *lists);

/* TaskSetNull with the due time and the reminder lengths cleared. */
ERRCODE vcalin_TaskNull(const char *who, BaseAccess *ba, OVIAPI_Task *t);

/* The task fields of a decoded to-do (TimeMustStart only with mustStart). */
void vcalin_TaskFields(VCAL_PROPERTY_HANDLE p, OVIAPI_Task *t, bool mustStart);

/* TaskCreate, its comment and its id in *pIds (made when null; pIds may be null). */
ERRCODE vcalin_CreateTask(const char *who, BaseAccess *ba, const OVIAPI_Task *t, const char *text, HLIST *pIds);

/* The destroy of a record's expanded rule lists. */
void vcalin_FreeRecord(VCAL_PROPERTY_HANDLE p);

#endif
