/* Server entries from decoded records with their extension block. */
#include "vcalrec.h"

#include <stdlib.h>
#include <string.h>

#include "apiagenda.h"
#include "vcalinint.h"
#include "vcalintext.h"
#include "vcallog.h"

#define DAY_MINUTES 1440u
#define LONG_REPEAT 1441u

/* The extension block when the record says it has one. */
static const VCAL_OLVEK_PROPERTY *extension(const vcal_param *p)
{
    return p->Pflag.vFlag_OLproperty ? p->OLpropertyPtr : NULL;
}

ERRCODE vCal_PopulateEventRecord(VCAL_PROPERTY_HANDLE p, OVIAPI_Event *ev, HLIST *pAttendees,
                                 OVIAPI_xItemId target, char *location, char **pDescription,
                                 VCAL_HLIST_STRUCT *lists)
{
    static const char who[] = "vCal_PopulateEventRecord";
    if (p == NULL || ev == NULL || pAttendees == NULL || location == NULL || pDescription == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "arguments");
    *pDescription = NULL;
    bool own = false;
    ERRCODE rc = vcalin_Attendees(who, lists, target, true, pAttendees, &own);
    if (rc != MV_OK)
        return rc;
    vcalin_EventFields(p, ev);
    vcalin_Location(p, location);
    if ((rc = GetAllEventComment(p, "", pDescription)) != MV_OK)
        return vcalin_Fail(rc, who, "GetAllEventComment");
    return MV_OK;
}

static ERRCODE eventFromParam(const char *who, VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed,
                              OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists, bool repeating)
{
    if (p == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "record");
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof(ev));
    ERRCODE rc = EventSetNull(ba, &ev);
    if (rc != MV_OK)
        return vcalin_Fail(rc, who, "EventSetNull");
    HLIST attendees = NULL, times = NULL;
    char location[VCAL_LOCATION_SIZE + 1] = "";
    char *text = NULL;
    bool ownTimes = true;
    if ((rc = vCal_PopulateEventRecord(p, &ev, &attendees, target, location, &text, lists)) != MV_OK) {
        vcalin_Fail(rc, who, "vCal_PopulateEventRecord");
    } else if (!repeating) {
        rc = vcalin_DayChunks(who, p, &times);
    } else {
        const VCAL_OLVEK_PROPERTY *x = extension(p);
        if (x != NULL && x->OL_Flag_RecurListOnStart) {
            times = x->RecurListOnStart;        /* the record's own list */
            ownTimes = false;
            if (times == NULL)
                rc = vCal_Fail(VCAL_ERR_NO_EXTENSION, NULL);
        } else {
            U32 duration = p->Dtend > p->Dtstart ? p->Dtend - p->Dtstart : 0;
            if (duration >= LONG_REPEAT)
                duration = 60;
            rc = vcalin_RecurTimes(who, ba, p, p->Dtstart % DAY_MINUTES, duration, &times);
        }
    }
    if (rc == MV_OK)
        rc = vcalin_CreateEvent(who, ba, handed, p, &ev, attendees, times, text, location, repeating ? 1 : 0, lists);
    free(text);
    if ((lists == NULL || attendees != lists->hAttendeeList) && attendees != NULL) {
        ERRCODE drc = MV_ListDestroy(&attendees);
        if (rc == MV_OK && drc != MV_OK)
            rc = vcalin_Fail(drc, who, "MV_ListDestroy 1");
    }
    if (ownTimes && times != NULL) {
        ERRCODE drc = MV_ListDestroy(&times);
        if (rc == MV_OK && drc != MV_OK)
            rc = vcalin_Fail(drc, who, "MV_ListDestroy 2");
    }
    return rc;
}

ERRCODE vCal_CreateSimpleEventFromPParam(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed,
                                         OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists)
{
    return eventFromParam("vCal_CreateSimpleEventFromPParam", p, ba, handed, target, lists, false);
}

ERRCODE vCal_CreateRecurEventFromPParam(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed,
                                        OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists)
{
    return eventFromParam("vCal_CreateRecurEventFromPParam", p, ba, handed, target, lists, true);
}

static bool repeats(const vcal_param *p)
{
    return p != NULL && (p->Pflag.vFlag_Rrule || p->Pflag.vFlag_Rdate);
}

ERRCODE vCal_CreateVEventFromPParam(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                                    VCAL_HLIST_STRUCT *lists)
{
    static const char who[] = "vCal_CreateVEventFromPParam";
    if (repeats(p)) {
        ERRCODE rc = vCal_CreateRecurEventFromPParam(p, ba, handed, target, lists);
        return rc == MV_OK ? rc : vcalin_Fail(rc, who, "vCal_CreateRecurEventFromPParam");
    }
    ERRCODE rc = vCal_CreateSimpleEventFromPParam(p, ba, handed, target, lists);
    return rc == MV_OK ? rc : vcalin_Fail(rc, who, "vCal_CreateSimpleEventFromPParam");
}

ERRCODE vCal_PopulateTaskRecord(VCAL_PROPERTY_HANDLE p, char **pDescription, OVIAPI_Task *t)
{
    static const char who[] = "vCal_PopulateTaskRecord";
    if (p == NULL || pDescription == NULL || t == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "arguments");
    *pDescription = NULL;
    vcalin_TaskFields(p, t, false);
    const VCAL_OLVEK_PROPERTY *x = extension(p);
    if (x != NULL && x->OL_Flag_CompletionLevel)
        t->CompletionLevel = x->CompletionLevel;
    if (x != NULL && x->OL_Flag_ReminderBeforeEnd) {
        t->ReminderDue.ReminderType = 3;
        t->ReminderDue.ReminderLen = x->ReminderBeforeEnd;
    }
    ERRCODE rc = GetAllTodoComment(p, NULL, pDescription);
    return rc == MV_OK ? rc : vcalin_Fail(rc, who, "GetAllTodoComment");
}

ERRCODE vCal_CreateSimpleTodoFromPParam(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed,
                                        OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists)
{
    (void)handed;
    (void)target;
    static const char who[] = "vCal_CreateSimpleTodoFromPParam";
    if (p == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "record");
    OVIAPI_Task t;
    ERRCODE rc = vcalin_TaskNull(who, ba, &t);
    if (rc != MV_OK)
        return rc;
    char *text = NULL;
    if ((rc = vCal_PopulateTaskRecord(p, &text, &t)) != MV_OK)
        return vcalin_Fail(rc, who, "vCal_PopulateTaskRecord");
    if (p->Pflag.vFlag_Dtstart)
        t.TimeMustStart = p->Dtstart;
    rc = vcalin_CreateTask(who, ba, &t, text, lists != NULL ? &lists->hTaskIdList : NULL);
    free(text);
    return rc;
}

ERRCODE vCal_CreateRecurTodoFromPParam_OnEnddate(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed,
                                                 OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists)
{
    (void)handed;
    (void)target;
    static const char who[] = "vCal_CreateRecurTodoFromPParam_OnEnddate";
    if (p == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "record");
    OVIAPI_Task t;
    ERRCODE rc = vcalin_TaskNull(who, ba, &t);
    if (rc != MV_OK)
        return rc;
    char *text = NULL;
    if ((rc = vCal_PopulateTaskRecord(p, &text, &t)) != MV_OK)
        return vcalin_Fail(rc, who, "vCal_PopulateTaskRecord");
    const VCAL_OLVEK_PROPERTY *x = extension(p);
    U32 idSize = 0;
    if (x == NULL || !x->OL_Flag_RecurListOnEnd || x->RecurListOnEnd == NULL ||
        MV_ListGetValue(x->RecurListOnEnd, &idSize, MV_LIST_VALUE_IDSIZE) != MV_OK ||
        idSize != sizeof(OVIAPI_TimePlace)) {
        free(text);
        return vCal_Fail(VCAL_ERR_NO_EXTENSION, NULL);
    }
    OVIAPI_TimePlace due;
    bool first = true;
    ERRCODE lr = MV_ListGetFirst(x->RecurListOnEnd, &due, NULL);
    for (; lr == MV_OK; lr = MV_ListGetNext(x->RecurListOnEnd, &due, NULL)) {
        t.TimeDue = due.StartTime;
        t.TimeMustStart = due.Duration != 0 && due.StartTime > due.Duration ? due.StartTime - due.Duration : 0;
        if (!first)
            t.TimeStarted = 0, t.CompletionLevel = 0;
        if ((rc = vcalin_CreateTask(who, ba, &t, text, lists != NULL ? &lists->hTaskIdList : NULL)) != MV_OK)
            break;
        first = false;
    }
    if (rc == MV_OK && lr != MV_LIST_EEND)
        rc = vcalin_Fail(lr, who, "MV_ListGetFirst");
    free(text);
    return rc;
}

ERRCODE vCal_CreateVTodoFromPParam(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                                   VCAL_HLIST_STRUCT *lists)
{
    static const char who[] = "vCal_CreateVTodoFromPParam";
    if (repeats(p)) {
        ERRCODE rc = GetRecurTodoFromPTreeExt(p, ba, handed, target, lists);
        return rc == MV_OK ? rc : vcalin_Fail(rc, who, "vCal_CreateRecurTodoFromPParam");
    }
    ERRCODE rc = vCal_CreateSimpleTodoFromPParam(p, ba, handed, target, lists);
    return rc == MV_OK ? rc : vcalin_Fail(rc, who, "vCal_CreateSimpleTodoFromPParam");
}
