/* Local event reads and deletions.
**
** Instance keys begin with their event identifier and attendance keys with
** their instance identifier, so the instances of one event, and the
** attendances of one instance or event, are adjacent in key order: each
** walk starts at (parent, rest null) and stops at the first record of
** another parent.
**
** Deletion goes down through the attendances: an instance goes with its
** last attendance (or at once when it has none), an event with its last
** instance, together with its comment stream. The deletion level tells how
** far a deletion reached: 3 attendances only, 2 an instance, 1 the event. */
#ifndef OVIAPI28_H
#define OVIAPI28_H

#include "lststore.h"

struct BaseAccess;

#define LST_E_NORECORD       0x13201u  /* the instance or event of an attendance is missing */
#define LST_E_NOTIMPLEMENTED 0x13271u  /* a call the store does not support */

#define LST_DELLEVEL_EVENT     1
#define LST_DELLEVEL_INSTANCE  2
#define LST_DELLEVEL_ATTENDEE  3

/* ---- reads; null outputs are skipped ---- */
ERRCODE LST_EventRecGetById(struct BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *out);
ERRCODE LST_EventInstanceRecGetById(struct BaseAccess *s, const OVIAPI_xInstanceId *id,
                                    OVIAPI_EventInstance *out);
/* Lists are created when *list is null (record lists of ovicmp.h). */
ERRCODE LST_EventGetById(struct BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *event,
                         HLIST *instances, HLIST *attendances);
ERRCODE LST_EvInstGetById(struct BaseAccess *s, const OVIAPI_xInstanceId *id, OVIAPI_Event *event,
                          OVIAPI_EventInstance *instance, HLIST *attendances);
ERRCODE LST_EvInstAttGetById(struct BaseAccess *s, const OVIAPI_xEvInstAttId *id,
                             OVIAPI_Event *event, OVIAPI_EventInstance *instance,
                             OVIAPI_EventAttendance *attendance);
ERRCODE LST_TaskGetById(struct BaseAccess *s, U32 reserved, const OVIAPI_xTaskId *id,
                        OVIAPI_Task *out);
ERRCODE LST_ABEntryGetById(struct BaseAccess *s, U32 reserved, const OVIAPI_xFHId *id,
                           OVIAPI_AddressBookEntry *out);
ERRCODE LST_EventNumInstGet(struct BaseAccess *s, U32 ignored, const OVIAPI_xEvendId *id,
                            U16 limit, U16 *count);
ERRCODE LST_EventIsMultiInst(struct BaseAccess *s, U32 ignored, const OVIAPI_xEvendId *id,
                             U8 *multi);

/* ---- deletions; level is in/out ---- */
ERRCODE LST_AnInstAnAtndDel(struct BaseAccess *s, const OVIAPI_xEvendId *event, U16 instance,
                            const OVIAPI_xItemId *attendee, U16 *level);
ERRCODE LST_AnInstAllAtndDel(struct BaseAccess *s, const OVIAPI_xEvendId *event, U16 instance,
                             U16 *level);
ERRCODE LST_AllInstAllAtndDel(struct BaseAccess *s, const OVIAPI_xEvendId *event, U16 *level);
ERRCODE TasksUnLinkByXAttendeeId(struct BaseAccess *s, const OVIAPI_xEvInstAttId *attendance);
/* mode 0: the user's deletion, checked and queued for upload; mode 3:
** removal of the local copy, nothing queued. Instance 0 with the null
** attendee deletes the whole event. */
ERRCODE LST_EventDeleteById(struct BaseAccess *s, U32 mode, const OVIAPI_xEvendId *event,
                            const U16 *instance, const OVIAPI_xItemId *attendee);

/* Appends to a list in its order (sorted lists insert in place). */
ERRCODE ls_ListAppend(HLIST list, const void *id, const void *data);

#endif
