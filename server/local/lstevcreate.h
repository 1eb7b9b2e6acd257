/* Off-line creation of events and instances, and copies of instances.
**
** A new event gets a random event number not yet used on its node, the
** signed-in item as owner and creator, one instance per time element
** (numbered 1, 2, ... in the order given) and one attendance per attendee
** and instance; the owner's own attendance is confirmed and attending.
** Each creation is queued for upload (event 1, instance 64). Nothing is
** undone when a later step fails. */
#ifndef LSTEVCREATE_H
#define LSTEVCREATE_H

#include "lstevwrite.h"

#include <vector>

struct BaseAccess;

/* attendees: list of OVIAPI_xItemId ids; times: list of OVIAPI_TimeAndMisc
** ids. event receives the new identifier; *eventId the null one on failure. */
ERRCODE LST_EventCreate(struct BaseAccess *s, U32 mode, U16 notification, OVIAPI_Event *event,
                        HLIST attendees, HLIST times, const char *comment,
                        const char *attachedPath, OVIAPI_xEvendId *eventId);
ERRCODE LST_EvInstAdd(struct BaseAccess *s, U32 mode, OVIAPI_xEvendId eventId,
                      OVIAPI_EventInstance instance, HLIST attendees,
                      OVIAPI_xInstanceId *instanceId);
/* mode 0: a new event from a copy of the source instance; 1: a copy added
** to the source's own event (top bit ignored). */
ERRCODE LST_EvInstCreateCopy(struct BaseAccess *s, U32 mode, OVIAPI_xInstanceId *instanceId,
                             const OVIAPI_xInstanceId *source, U32 start);

/* ---- shared steps ---- */
ERRCODE EventIdxGetNext(struct BaseAccess *s, U32 *number, U16 node);
ERRCODE NextInstanceIdGet(struct BaseAccess *s, const OVIAPI_xEvendId *event, U16 *number);
/* A working attendee list: one attendance per attendee (its item in its
** identifier), in the order a list that adds at the front holds them. */
typedef std::vector<OVIAPI_EventAttendance> LsAttendees;
typedef std::vector<OVIAPI_EventInstance> LsInstances;
/* The attendances of an instance, the last in the index's order first. */
ERRCODE ListOfAttendeesGet(struct BaseAccess *s, const OVIAPI_xInstanceId *instance, LsAttendees &list,
                           U32 *count);
ERRCODE XItemIdAttending(struct BaseAccess *s, const OVIAPI_xInstanceId *instance,
                         const OVIAPI_xItemId *item, int *attending);

#endif
