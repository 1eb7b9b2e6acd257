/* Server entries from records the caller has already decoded, which may
** carry an extension block (own start-time and due-time lists, a completion
** level, a reminder before the due time). */
#ifndef VCALREC_H
#define VCALREC_H

#include "vcalin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each takes the record, the session, a value handed down and not looked
** at, the target item and the caller's lists or null. The target is added
** once to the caller's attendee list. */
ERRCODE vCal_CreateVEventFromPParam(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                    OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
ERRCODE vCal_CreateVTodoFromPParam(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                   OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
ERRCODE vCal_CreateSimpleEventFromPParam(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                         OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
/* Start times from the extension block's RecurListOnStart when it says so
** (95797 when the list is null), else from the record's rules. */
ERRCODE vCal_CreateRecurEventFromPParam(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                        OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
/* Only the task ids of lists are used. */
ERRCODE vCal_CreateSimpleTodoFromPParam(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                        OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
/* One task per element (OVIAPI_TimePlace: due time, duration) of the
** extension block's RecurListOnEnd; 95797 without it. */
ERRCODE vCal_CreateRecurTodoFromPParam_OnEnddate(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                                 OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);

/* Fill the server records. location: at least 33 bytes. *pAttendees is the
** caller's hAttendeeList when lists are given, else a new list the caller
** destroys. */
ERRCODE vCal_PopulateEventRecord(VCAL_PROPERTY_HANDLE pParam, OVIAPI_Event *event, HLIST *pAttendees,
                                 OVIAPI_xItemId target, char *location, char **pDescription,
                                 VCAL_HLIST_STRUCT *lists);
ERRCODE vCal_PopulateTaskRecord(VCAL_PROPERTY_HANDLE pParam, char **pDescription, OVIAPI_Task *task);

#ifdef __cplusplus
}
#endif

#endif
