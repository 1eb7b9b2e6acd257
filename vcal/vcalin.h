/* vCalendar import of events and tasks: every correct VEVENT of a parse
** tree becomes a server event (one instance per started day, or one per
** date of its recurrence), every correct VTODO one task or one per start
** date, created through the server interface.
**
** Texts the server records have no field for (attendees, long locations,
** resources, attachments, relations) go into the entry's description text
** (GetAllEventComment, GetAllTodoComment). Every failure is logged to
** channel 2 as "<function>: <step>". */
#ifndef VCALIN_H
#define VCALIN_H

#include "vcaldef.h"
#include "ovirecs.h"
#include "apiframe.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VCAL_ERR_NO_EXTENSION 95797u   /* extension block or its list missing */

/* Lists of an import; the caller owns and destroys them. */
typedef struct VCAL_HLIST_STRUCT {
    HLIST hTaskIdList;       /* OVIAPI_xTaskId of every task made (set null, made on the first) */
    HLIST hInstanceIdList;   /* instances of every event made (EventInstanceListCreate kind) */
    HLIST hAttendeeList;     /* attendees of every event; null: made with the target item */
    void *whatever;          /* not used */
} VCAL_HLIST_STRUCT;

#ifdef __cplusplus
static_assert(sizeof(VCAL_HLIST_STRUCT) == 4 * sizeof(void *), "three lists and a spare pointer");
#endif

/* Imports every correct event and to-do of every calendar for the target
** item. defaultOffset (minutes, local time minus UTC, or null) serves a
** calendar without a usable TZ offset. version: the stream's version, "1.0"
** (95790 missing or empty; 95794 for another: nothing is imported).
** progress: (null, 3, 2, 30..98) after each entry made; non-zero stops.
** lists: null, or collects the ids made. 95771 null tree, 95746 null
** session, or the first failing step's code (entries made stay). */
ERRCODE vCal_AgendaFromParseTreeForXItemIdAddExt(VCAL_PARSETREE_HANDLE handle, BaseAccess *ba,
                                                 OVIAPI_xItemId target, U32 word, const S16 *defaultOffset,
                                                 const char *version, PROGRESSPROCPTR progress, U32 handed,
                                                 VCAL_HLIST_STRUCT *lists);
ERRCODE vCal_AgendaFromParseTreeForXItemIdAdd(VCAL_PARSETREE_HANDLE handle, BaseAccess *ba,
                                              OVIAPI_xItemId target, U32 word, const S16 *defaultOffset,
                                              const char *version, U32 handed, PROGRESSPROCPTR progress);

/* One decoded event / to-do: the repeating form with vFlag_Rrule or
** vFlag_Rdate, else the plain one. */
ERRCODE GetVEventFromPTreeExt(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                              VCAL_HLIST_STRUCT *lists);
ERRCODE GetVTodoFromPTreeExt(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                             VCAL_HLIST_STRUCT *lists);
ERRCODE GetSimpleEventFromPTreeExt(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                   OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
ERRCODE GetRecurEventFromPTreeExt(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                  OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
ERRCODE GetSimpleTodoFromPTreeExt(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                  OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
ERRCODE GetRecurTodoFromPTreeExt(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed,
                                 OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists);
/* The same without lists: an own attendee list of the target, no ids kept. */
ERRCODE GetVEventFromPTree(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed, OVIAPI_xItemId target);
ERRCODE GetVTodoFromPTree(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed, OVIAPI_xItemId target);
ERRCODE GetSimpleEventFromPTree(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed, OVIAPI_xItemId target);
ERRCODE GetRecurEventFromPTree(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed, OVIAPI_xItemId target);
ERRCODE GetSimpleTodoFromPTree(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed, OVIAPI_xItemId target);
ERRCODE GetRecurTodoFromPTree(VCAL_PROPERTY_HANDLE pParam, BaseAccess *ba, U32 handed, OVIAPI_xItemId target);

/* The offset the import reads a calendar's floating times at: its TZ
** offset when that is not 0 and at most 12 hours, else *defaultOffset when
** given and at most 12 hours, else 0. */
S16 vCal_UsableOffset(S16 offset, const S16 *defaultOffset);

/* TRUE for a repeating event or to-do whose every date is excluded (its
** EXDATE dates or EXRULE take them all): nothing is made of it. */
MVBOOL vCal_RepeatsOnNoDate(const vcal_param *pParam);

/* The dates a repeating event or to-do is made on; 0 when it does not
** repeat or they cannot be made. */
U32 vCal_RepeatDates(const vcal_param *pParam);

/* Completes the instances of a new event: status mark, location, and the
** reminder (every instance when repeating is 1, else the first only). */
ERRCODE AddLocationReminderStatus(BaseAccess *ba, U32 handed, OVIAPI_xEvendId eventId,
                                  VCAL_PROPERTY_HANDLE pParam, const char *location, U32 repeating);
/* A reminder of type 3 and the lead in minutes for every attendance. */
ERRCODE AddReminder(BaseAccess *ba, U32 handed, OVIAPI_xInstanceId instanceId, U32 lead);

#ifdef __cplusplus
}
#endif

#endif
