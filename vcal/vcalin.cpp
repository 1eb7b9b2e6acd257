/* vCalendar import of events and tasks through the server interface. */
#include "vcalin.h"

#include <stdlib.h>
#include <string.h>

#include <string>

#include "apiagenda.h"
#include "ovicmp.h"
#include "vcaldecode.h"
#include "vcalgen.h"
#include "vcalinint.h"
#include "vcalintext.h"
#include "vcallog.h"
#include "vcalrcur.h"

#define DAY_MINUTES      1440u
#define MAX_OFFSET       720       /* a usable offset from UTC, in minutes */
#define LONG_REPEAT      1441u     /* repeating events this long get 60-minute instances */
#define EVENT_MAX_IMPORT 4u        /* importance levels 0-4 */
#define TASK_MAX_PRIO    35u

/* ---- shared steps ---- */

ERRCODE vcalin_Fail(ERRCODE rc, const char *who, const char *step)
{
    std::string t = std::string(who) + ": " + step;
    return vCal_Fail(rc, t.c_str());
}

static bool sameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
    return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

static bool listHolds(HLIST list, const OVIAPI_xItemId &id)
{
    OVIAPI_xItemId e;
    for (ERRCODE w = MV_ListGetFirst(list, &e, NULL); w == MV_OK; w = MV_ListGetNext(list, &e, NULL))
        if (sameItem(e, id))
            return true;
    return false;
}

ERRCODE vcalin_Attendees(const char *who, VCAL_HLIST_STRUCT *lists, OVIAPI_xItemId target, bool addAlways,
                         HLIST *pList, bool *pOwn)
{
    *pOwn = lists == NULL;
    HLIST *slot = lists != NULL ? &lists->hAttendeeList : pList;
    if (lists == NULL)
        *pList = NULL;
    bool made = false;
    if (*slot == NULL) {
        ERRCODE rc = ItemListCreate(slot);
        if (rc != MV_OK) {
            *slot = NULL;
            return vcalin_Fail(rc, who, "ItemListCreate");
        }
        made = true;
    }
    /* a shared list gets the target once: the store refuses an attendee twice */
    if ((made || addAlways) && !listHolds(*slot, target)) {
        ERRCODE rc = MV_ListAddLast(*slot, &target, NULL);
        if (rc != MV_OK) {
            if (made)
                MV_ListDestroy(slot);
            return vcalin_Fail(rc, who, "MV_ListAddTo");
        }
    }
    *pList = *slot;
    return MV_OK;
}

void vcalin_EventFields(VCAL_PROPERTY_HANDLE p, OVIAPI_Event *ev)
{
    const char *src = p->Summary != NULL ? p->Summary : p->Description != NULL ? p->Description
                                                                               : VCAL_UNTITLED_EVENT;
    GetVcalTitle(ev->EventTitle, src, VCAL_EVENT_TITLE_SIZE + 1);
    if (p->Pflag.vFlag_Categories) {
        if (p->Categories == 1) {
            ev->ClassId = 4;
            vCal_PutHolidayInTitle(ev->EventTitle);
        } else {
            ev->ClassId = p->Categories;
        }
    }
    if (p->Pflag.vFlag_Class)
        ev->Security = p->Class;
    if (p->Pflag.vFlag_Priority) {
        if (p->Priority > EVENT_MAX_IMPORT)
            p->Priority = EVENT_MAX_IMPORT;
        ev->ImportanceLevel = (U16)p->Priority;
    }
}

void vcalin_Location(VCAL_PROPERTY_HANDLE p, char *location)
{
    location[0] = '\0';
    if (!p->Pflag.vFlag_Location || p->Location == NULL)
        return;
    GetVcalTitle(location, p->Location, VCAL_LOCATION_SIZE + 1);
    if (strlen(p->Location) <= VCAL_LOCATION_SIZE) {
        free(p->Location);                 /* kept whole: not repeated in the description */
        p->Location = NULL;
    }
}

ERRCODE vcalin_DayChunks(const char *who, const vcal_param *p, HLIST *pTimes)
{
    ERRCODE rc = TimeAndMiscListCreate(pTimes);
    if (rc != MV_OK) {
        *pTimes = NULL;
        return vcalin_Fail(rc, who, "TimeAndMiscListCreate");
    }
    OVIAPI_TIME start = p->Dtstart, next = 0;
    U32 rest = p->Dtend > p->Dtstart ? p->Dtend - p->Dtstart : 0;
    /* whole local days (from a local midnight to one): an instance a local
       day, of the day's own length */
    bool localDays = vCal_NextLocalMidnight(p->Dtstart, &next) && vCal_NextLocalMidnight(p->Dtend, &next);
    for (;;) {
        U32 day = DAY_MINUTES;
        if (localDays && vCal_NextLocalMidnight(start, &next) && next > start)
            day = next - start;
        OVIAPI_TimeAndMisc tm = { start, rest > day ? day : rest, 0 };
        if ((rc = MV_ListAddLast(*pTimes, &tm, NULL)) != MV_OK)
            return vcalin_Fail(rc, who, "MV_ListAddTo");
        if (rest <= day)
            return MV_OK;
        start += day;
        rest -= day;
    }
}

ERRCODE vcalin_RecurTimes(const char *who, BaseAccess *ba, const vcal_param *p, U32 timeOfDay, U32 duration,
                          HLIST *pTimes)
{
    /* Without a rule the start is the first date of the set, besides the RDATE dates. */
    VCAL_MULTI_DATE start = { p->Dtstart, p->Rdate.NextDate, MV_FALSE, 0 };
    const VCAL_MULTI_DATE *rdates = p->Rdate.NextDate;
    bool listed = false;
    for (const VCAL_MULTI_DATE *d = rdates; d != NULL && !listed; d = d->NextDate)
        listed = d->ThisDate == p->Dtstart;
    if (p->Pflag.vFlag_Rdate && !p->Pflag.vFlag_Rrule && p->Pflag.vFlag_Dtstart && !listed)
        rdates = &start;
    /* the rule's dates are those of the clock the start is written in: each
       date's instance starts at that clock's time of the start */
    if (p->Pflag.vFlag_Dtstart && p->StartAheadSet)
        timeOfDay = vCal_ClockTimeOfDay(p->Dtstart, p->StartAhead);
    ERRCODE rc = vCal_RecurTimeListInZone(pTimes, &p->Pflag, p->Rrule, p->Xrule, rdates, p->Exdate.NextDate,
                                          timeOfDay, duration, ba != NULL ? ba->CurrentNodeId : 0,
                                          p->StartAheadSet ? p->StartZone : NULL, p->StartAhead, &p->Clock);
    return rc == MV_OK ? rc : vcalin_Fail(rc, who, "GetRecurTimeList");
}

ERRCODE vcalin_CreateEvent(const char *who, BaseAccess *ba, U32 handed, VCAL_PROPERTY_HANDLE p,
                           OVIAPI_Event *ev, HLIST attendees, HLIST times, const char *text,
                           const char *location, U32 repeating, VCAL_HLIST_STRUCT *lists)
{
    /* a series whose every date is excluded: nothing is made, as of a to-do */
    union { OVIAPI_TimeAndMisc chunk; OVIAPI_TimePlace date; } first;   /* either list's element */
    if (times == NULL || MV_ListGetFirst(times, &first, NULL) == MV_LIST_EEND)
        return MV_OK;
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof(id));
    ERRCODE rc = EventCreate(ba, 0, 0, ev, attendees, times, text, NULL, &id, NULL);
    if (rc != MV_OK)
        return vcalin_Fail(rc, who, "EventCreate");
    const VCAL_PROPERTY_FLAGS &f = p->Pflag;
    if ((f.vFlag_Aalarm || f.vFlag_Dalarm || f.vFlag_Status || f.vFlag_Location) &&
        (rc = AddLocationReminderStatus(ba, handed, id, p, location[0] != '\0' ? location : NULL, repeating)) !=
            MV_OK)
        return vcalin_Fail(rc, who, "AddLocationReminderStatus");
    if (lists == NULL)
        return MV_OK;
    HLIST insts = NULL;
    if ((rc = EventInstanceListCreate(&insts)) != MV_OK)
        return vcalin_Fail(rc, who, "EventInstanceListCreate");
    if ((rc = EventGetById(ba, &id, NULL, &insts, NULL)) != MV_OK) {
        MV_ListDestroy(&insts);
        return vcalin_Fail(rc, who, "EventGetById");
    }
    if (lists->hInstanceIdList == NULL) {
        lists->hInstanceIdList = insts;
        return MV_OK;
    }
    rc = MV_ListMerge(lists->hInstanceIdList, insts);
    MV_ListDestroy(&insts);
    return rc == MV_OK ? rc : vcalin_Fail(rc, who, "MV_ListMerge");
}

ERRCODE vcalin_TaskNull(const char *who, BaseAccess *ba, OVIAPI_Task *t)
{
    ERRCODE rc = TaskSetNull(ba, t);
    if (rc != MV_OK)
        return vcalin_Fail(rc, who, "TaskSetNull");
    t->TimeDue = 0;
    t->ReminderMustStart.ReminderLen = 0;
    t->ReminderDue.ReminderLen = 0;
    return MV_OK;
}

void vcalin_TaskFields(VCAL_PROPERTY_HANDLE p, OVIAPI_Task *t, bool mustStart)
{
    const VCAL_PROPERTY_FLAGS &f = p->Pflag;
    if (f.vFlag_Aalarm || f.vFlag_Dalarm) {
        OVIAPI_TIME alarm = f.vFlag_Aalarm ? p->Aalarm.RunTime : p->Dalarm.RunTime;
        if (f.vFlag_Aalarm && f.vFlag_Dalarm && p->Dalarm.RunTime < alarm)
            alarm = p->Dalarm.RunTime;
        t->ReminderMustStart.ReminderType = 3;
        t->ReminderMustStart.ReminderLen = p->Dtstart > alarm ? p->Dtstart - alarm : 0;
    }
    if (f.vFlag_Class)
        t->Security = p->Class;
    if (f.vFlag_Completed) {
        t->TimeStarted = p->Completed;
        t->CompletionLevel = 100;
    }
    if (f.vFlag_Due)
        t->TimeDue = p->Due;
    else if (f.vFlag_Dtend)
        t->TimeDue = p->Dtend;
    if (mustStart && f.vFlag_Dtstart)
        t->TimeMustStart = p->Dtstart;
    if (f.vFlag_Priority) {
        if (p->Priority > TASK_MAX_PRIO)
            p->Priority = TASK_MAX_PRIO;
        t->Priority = (U8)p->Priority;
    }
    if (f.vFlag_Status && strcmp(p->vStatus, "COMPLETED") == 0)
        t->CompletionLevel = 100;
    const char *src = p->Summary != NULL ? p->Summary : p->Description != NULL ? p->Description
                                                                               : VCAL_UNTITLED_TASK;
    GetVcalTitle(t->Description, src, VCAL_TASK_TITLE_SIZE + 1);
}

ERRCODE vcalin_CreateTask(const char *who, BaseAccess *ba, const OVIAPI_Task *t, const char *text, HLIST *pIds)
{
    OVIAPI_xTaskId id;
    memset(&id, 0, sizeof(id));
    ERRCODE rc = TaskCreate(ba, 0, t, &id);
    if (rc != MV_OK)
        return vcalin_Fail(rc, who, "TaskCreate");
    if (text != NULL && (rc = TaskCommentReplace(ba, 0, &id, text, NULL)) != MV_OK)
        return vcalin_Fail(rc, who, "TaskCommentReplace");
    if (pIds == NULL)
        return MV_OK;
    bool fresh = false;
    if (*pIds == NULL) {
        if ((rc = MV_ListCreate(pIds, sizeof(OVIAPI_xTaskId), 0, MV_LIST_PLAIN, NULL, NULL)) != MV_OK) {
            *pIds = NULL;
            return vcalin_Fail(rc, who, "MV_ListCreate");
        }
        fresh = true;
    }
    if ((rc = MV_ListAddLast(*pIds, &id, NULL)) != MV_OK)
        return vcalin_Fail(rc, who, fresh ? " MV_ListAddTo" : "MV_ListAddTo");
    return MV_OK;
}

void vcalin_FreeRecord(VCAL_PROPERTY_HANDLE p)
{
    vCal_FreePropertyParam(p);
    if (p->Rrule != NULL)
        MV_ListDestroy(&p->Rrule);
    if (p->Xrule != NULL)
        MV_ListDestroy(&p->Xrule);
}

/* ---- events ---- */

static ERRCODE eventFromRecord(const char *who, VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed,
                               OVIAPI_xItemId target, VCAL_HLIST_STRUCT *lists, bool repeating)
{
    if (p == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "record");
    HLIST attendees = NULL, times = NULL;
    bool own = false;
    ERRCODE rc = vcalin_Attendees(who, lists, target, false, &attendees, &own);
    if (rc != MV_OK)
        return rc;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof(ev));
    char location[VCAL_LOCATION_SIZE + 1] = "";
    char *text = NULL;
    if ((rc = EventSetNull(ba, &ev)) != MV_OK) {
        vcalin_Fail(rc, who, "EventSetNull");
    } else {
        if (repeating) {
            U32 duration = p->Dtend > p->Dtstart ? p->Dtend - p->Dtstart : 0;
            if (duration >= LONG_REPEAT)
                duration = 60;
            rc = vcalin_RecurTimes(who, ba, p, p->Dtstart % DAY_MINUTES, duration, &times);
        } else {
            rc = vcalin_DayChunks(who, p, &times);
        }
    }
    if (rc == MV_OK) {
        vcalin_EventFields(p, &ev);
        vcalin_Location(p, location);
        if ((rc = GetAllEventComment(p, NULL, &text)) != MV_OK)
            vcalin_Fail(rc, who, "GetAllEventComment");
    }
    if (rc == MV_OK)
        rc = vcalin_CreateEvent(who, ba, handed, p, &ev, attendees, times, text, location, repeating ? 1 : 0, lists);
    free(text);
    if (own && attendees != NULL) {
        ERRCODE drc = MV_ListDestroy(&attendees);
        if (rc == MV_OK && drc != MV_OK)
            rc = vcalin_Fail(drc, who, "MV_ListDestroy 1");
    }
    if (times != NULL) {
        ERRCODE drc = MV_ListDestroy(&times);
        if (rc == MV_OK && drc != MV_OK)
            rc = vcalin_Fail(drc, who, "MV_ListDestroy 2");
    }
    return rc;
}

ERRCODE GetSimpleEventFromPTreeExt(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                                   VCAL_HLIST_STRUCT *lists)
{
    return eventFromRecord("GetSimpleEventFromPTreeExt", p, ba, handed, target, lists, false);
}

ERRCODE GetRecurEventFromPTreeExt(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                                  VCAL_HLIST_STRUCT *lists)
{
    return eventFromRecord("GetRecurEventFromPTreeExt", p, ba, handed, target, lists, true);
}

ERRCODE GetSimpleEventFromPTree(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target)
{
    return eventFromRecord("GetSimpleEventFromPTree", p, ba, handed, target, NULL, false);
}

ERRCODE GetRecurEventFromPTree(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target)
{
    return eventFromRecord("GetRecurEventFromPTree", p, ba, handed, target, NULL, true);
}

static bool repeats(const vcal_param *p)
{
    return p != NULL && (p->Pflag.vFlag_Rrule || p->Pflag.vFlag_Rdate);
}

static ERRCODE dispatch(const char *who, bool repeating, ERRCODE rc, const char *recurName, const char *simpleName)
{
    return rc == MV_OK ? rc : vcalin_Fail(rc, who, repeating ? recurName : simpleName);
}

ERRCODE GetVEventFromPTreeExt(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                              VCAL_HLIST_STRUCT *lists)
{
    bool r = repeats(p);
    ERRCODE rc = r ? GetRecurEventFromPTreeExt(p, ba, handed, target, lists)
                   : GetSimpleEventFromPTreeExt(p, ba, handed, target, lists);
    return dispatch("GetVEventFromPTreeExt", r, rc, "GetRecurEventFromPTreeExt", "GetSimpleEventFromPTreeExt");
}

ERRCODE GetVEventFromPTree(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target)
{
    bool r = repeats(p);
    ERRCODE rc = r ? GetRecurEventFromPTree(p, ba, handed, target) : GetSimpleEventFromPTree(p, ba, handed, target);
    return dispatch("GetVEventFromPTree", r, rc, "GetRecurEventFromPTree", "GetSimpleEventFromPTree");
}

static ERRCODE todoDates(const char *who, BaseAccess *ba, const vcal_param *p, HLIST *pDates);

/* The dates of a repeating entry into *pCount; false when they cannot be made. */
static bool countRepeatDates(const char *who, const vcal_param *p, U32 *pCount)
{
    *pCount = 0;
    HLIST times = NULL;
    if (!repeats(p))
        return false;
    ERRCODE rc = p->vCalType == VCAL_TYPE_TODO ? todoDates(who, NULL, p, &times)
                                               : vcalin_RecurTimes(who, NULL, p, p->Dtstart % DAY_MINUTES, 60, &times);
    if (rc != MV_OK) {
        if (times != NULL)
            MV_ListDestroy(&times);
        return false;
    }
    OVIAPI_TimePlace tp;
    for (ERRCODE e = MV_ListGetFirst(times, &tp, NULL); e == MV_OK; e = MV_ListGetNext(times, &tp, NULL))
        (*pCount)++;
    MV_ListDestroy(&times);
    return true;
}

MVBOOL vCal_RepeatsOnNoDate(const vcal_param *p)
{
    U32 n = 0;
    return countRepeatDates("vCal_RepeatsOnNoDate", p, &n) && n == 0 ? MV_TRUE : MV_FALSE;
}

U32 vCal_RepeatDates(const vcal_param *p)
{
    U32 n = 0;
    countRepeatDates("vCal_RepeatDates", p, &n);
    return n;
}

/* ---- location, reminder, status ---- */

ERRCODE AddReminder(BaseAccess *ba, U32 handed, OVIAPI_xInstanceId instanceId, U32 lead)
{
    (void)handed;
    static const char who[] = "AddReminder";
    HLIST atts = NULL;
    ERRCODE rc = EventAttendListCreate(&atts);
    if (rc != MV_OK)
        return vcalin_Fail(rc, who, "EventAttendListCreate");
    if ((rc = EvInstGetById(ba, &instanceId, NULL, NULL, &atts)) != MV_OK) {
        vcalin_Fail(rc, who, "EventGetById");
    } else {
        OVIAPI_xEvInstAttId id;
        OVIAPI_EventAttendance att;
        const char *step = "MV_ListGetFirst";
        for (rc = MV_ListGetFirst(atts, &id, &att); rc == MV_OK; rc = MV_ListGetNext(atts, &id, &att)) {
            step = "MV_ListGetNext";
            att.Reminder.ReminderType = 3;
            att.Reminder.ReminderLen = lead;
            if ((rc = EvInstAttWrite(ba, 0, &att)) != MV_OK) {
                vcalin_Fail(rc, who, " EvInstAttWrite");
                break;
            }
        }
        if (rc == MV_LIST_EEND)
            rc = MV_OK;
        else if ((rc & 0xFFF00u) == 0x15000u)
            vcalin_Fail(rc, who, step);
    }
    ERRCODE drc = MV_ListDestroy(&atts);
    if (rc == MV_OK && drc != MV_OK)
        rc = vcalin_Fail(drc, who, "MV_ListDestroy");
    return rc;
}

ERRCODE AddLocationReminderStatus(BaseAccess *ba, U32 handed, OVIAPI_xEvendId eventId, VCAL_PROPERTY_HANDLE p,
                                  const char *location, U32 repeating)
{
    static const char who[] = "AddLocationReminderStatus";
    if (p == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "record");
    const VCAL_PROPERTY_FLAGS &f = p->Pflag;
    bool haveAlarm = false;
    OVIAPI_TIME alarm = 0;
    if (f.vFlag_Aalarm) {
        alarm = p->Aalarm.RunTime;
        haveAlarm = true;
    }
    if (f.vFlag_Dalarm && (!haveAlarm || p->Dalarm.RunTime < alarm)) {
        alarm = p->Dalarm.RunTime;
        haveAlarm = true;
    }
    U32 lead = haveAlarm && alarm < p->Dtstart ? p->Dtstart - alarm : 0;
    HLIST insts = NULL;
    ERRCODE rc = EventInstanceListCreate(&insts);
    if (rc != MV_OK)
        return vcalin_Fail(rc, who, "EventInstanceListCreate");
    if ((rc = EventGetById(ba, &eventId, NULL, &insts, NULL)) != MV_OK) {
        vcalin_Fail(rc, who, "EventGetById");
    } else {
        OVIAPI_xInstanceId id;
        OVIAPI_EventInstance inst;
        bool first = true;
        const char *step = "MV_ListGetFirst";
        for (rc = MV_ListGetFirst(insts, &id, &inst); rc == MV_OK; rc = MV_ListGetNext(insts, &id, &inst)) {
            step = "MV_ListGetNext";
            if (f.vFlag_Status) {
                if (strcmp(p->vStatus, "TENTATIVE") == 0)
                    inst.AppFlags1 |= 1u;
                else if (strcmp(p->vStatus, "NEEDS ACTION") != 0)
                    inst.AppFlags1 = 0;
            }
            if (f.vFlag_Location && location != NULL) {
                strncpy(inst.Location, location, sizeof(inst.Location) - 1);
                inst.Location[sizeof(inst.Location) - 1] = '\0';
            }
            if ((f.vFlag_Aalarm || f.vFlag_Dalarm) && (repeating || first) &&
                (rc = AddReminder(ba, handed, inst.xEvInstId, lead)) != MV_OK) {
                vcalin_Fail(rc, who, "AddReminder");
                break;
            }
            first = false;
            if ((rc = EvInstWrite(ba, 0, &inst)) != MV_OK) {
                vcalin_Fail(rc, who, "EvInstWrite");
                break;
            }
        }
        if (rc == MV_LIST_EEND)
            rc = MV_OK;
        else if ((rc & 0xFFF00u) == 0x15000u)
            vcalin_Fail(rc, who, step);
    }
    ERRCODE drc = MV_ListDestroy(&insts);
    if (rc == MV_OK && drc != MV_OK)
        rc = vcalin_Fail(drc, who, "MV_ListDestroy");
    return rc;
}

/* ---- to-dos ---- */

static ERRCODE simpleTodo(const char *who, VCAL_PROPERTY_HANDLE p, BaseAccess *ba, VCAL_HLIST_STRUCT *lists)
{
    if (p == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "record");
    OVIAPI_Task t;
    ERRCODE rc = vcalin_TaskNull(who, ba, &t);
    if (rc != MV_OK)
        return rc;
    vcalin_TaskFields(p, &t, true);
    char *text = NULL;
    if ((rc = GetAllTodoComment(p, NULL, &text)) != MV_OK)
        return vcalin_Fail(rc, who, "GetAllTodoComment");
    rc = vcalin_CreateTask(who, ba, &t, text, lists != NULL ? &lists->hTaskIdList : NULL);
    free(text);
    return rc;
}

/* The due time of a repeating to-do's occurrence that starts at start (0:
** none): as far after it as the first one's due is after the first start;
** without a start, the occurrence's date is its due time. */
static OVIAPI_TIME occurrenceDue(const vcal_param *p, OVIAPI_TIME firstDue, OVIAPI_TIME start)
{
    if (!p->Pflag.vFlag_Dtstart)
        return start;
    return firstDue > p->Dtstart ? start + (firstDue - p->Dtstart) : 0;
}

/* The dates of a repeating to-do: its starts, or without DTSTART its due
** times, the DUE first unless an RDATE gives it. */
static ERRCODE todoDates(const char *who, BaseAccess *ba, const vcal_param *p, HLIST *pDates)
{
    ERRCODE rc = vcalin_RecurTimes(who, ba, p, p->Pflag.vFlag_Dtstart ? p->Dtstart % DAY_MINUTES : 0, 60, pDates);
    if (rc != MV_OK || p->Pflag.vFlag_Dtstart || !p->Pflag.vFlag_Due)
        return rc;
    OVIAPI_TimePlace tp;
    for (ERRCODE e = MV_ListGetFirst(*pDates, &tp, NULL); e == MV_OK; e = MV_ListGetNext(*pDates, &tp, NULL))
        if (tp.StartTime == p->Due)
            return MV_OK;
    memset(&tp, 0, sizeof(tp));
    tp.StartTime = p->Due;
    tp.Duration = 60;
    rc = MV_ListAddTo(*pDates, &tp, NULL);
    return rc == MV_OK ? rc : vcalin_Fail(rc, who, "MV_ListAddTo");
}

static ERRCODE recurTodo(const char *who, VCAL_PROPERTY_HANDLE p, BaseAccess *ba, VCAL_HLIST_STRUCT *lists)
{
    if (p == NULL)
        return vcalin_Fail(VCAL_ERR_NULL_POINTER, who, "record");
    OVIAPI_Task t;
    ERRCODE rc = vcalin_TaskNull(who, ba, &t);
    if (rc != MV_OK)
        return rc;
    vcalin_TaskFields(p, &t, false);
    const OVIAPI_TIME firstDue = t.TimeDue;
    char *text = NULL;
    if ((rc = GetAllTodoComment(p, NULL, &text)) != MV_OK)
        return vcalin_Fail(rc, who, "GetAllTodoComment");
    HLIST starts = NULL;
    rc = todoDates(who, ba, p, &starts);
    OVIAPI_TimePlace tp;
    ERRCODE lr = rc == MV_OK ? MV_ListGetFirst(starts, &tp, NULL) : MV_LIST_EEND;
    if (rc == MV_OK && lr == MV_OK) {
        bool first = true;
        for (; lr == MV_OK; lr = MV_ListGetNext(starts, &tp, NULL)) {
            /* each occurrence keeps its due time, at the first one's distance from its start */
            t.TimeMustStart = p->Pflag.vFlag_Dtstart ? tp.StartTime : 0;
            t.TimeDue = occurrenceDue(p, firstDue, tp.StartTime);
            if (!first)
                t.TimeStarted = 0, t.CompletionLevel = 0;
            if ((rc = vcalin_CreateTask(who, ba, &t, text, lists != NULL ? &lists->hTaskIdList : NULL)) != MV_OK)
                break;
            first = false;
        }
    }
    if (rc == MV_OK && lr != MV_LIST_EEND)
        rc = vcalin_Fail(lr, who, "MV_ListGetFirst");
    if (starts != NULL)
        MV_ListDestroy(&starts);
    free(text);
    return rc;
}

ERRCODE GetSimpleTodoFromPTreeExt(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                                  VCAL_HLIST_STRUCT *lists)
{
    (void)handed;
    (void)target;
    return simpleTodo("GetSimpleTodoFromPTreeExt", p, ba, lists);
}

ERRCODE GetRecurTodoFromPTreeExt(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                                 VCAL_HLIST_STRUCT *lists)
{
    (void)handed;
    (void)target;
    return recurTodo("GetRecurTodoFromPTreeExt", p, ba, lists);
}

ERRCODE GetSimpleTodoFromPTree(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target)
{
    (void)handed;
    (void)target;
    return simpleTodo("GetSimpleTodoFromPTree", p, ba, NULL);
}

ERRCODE GetRecurTodoFromPTree(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target)
{
    (void)handed;
    (void)target;
    return recurTodo("GetRecurTodoFromPTree", p, ba, NULL);
}

ERRCODE GetVTodoFromPTreeExt(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target,
                             VCAL_HLIST_STRUCT *lists)
{
    bool r = repeats(p);
    ERRCODE rc = r ? GetRecurTodoFromPTreeExt(p, ba, handed, target, lists)
                   : GetSimpleTodoFromPTreeExt(p, ba, handed, target, lists);
    return dispatch("GetVTodoFromPTreeExt", r, rc, "GetRecurTodoFromPTreeExt", "GetSimpleTodoFromPTreeExt");
}

ERRCODE GetVTodoFromPTree(VCAL_PROPERTY_HANDLE p, BaseAccess *ba, U32 handed, OVIAPI_xItemId target)
{
    bool r = repeats(p);
    ERRCODE rc = r ? GetRecurTodoFromPTree(p, ba, handed, target) : GetSimpleTodoFromPTree(p, ba, handed, target);
    return dispatch("GetVTodoFromPTree", r, rc, "GetRecurTodoFromPTree", "GetSimpleTodoFromPTree");
}

/* ---- the import of a tree ---- */

S16 vCal_UsableOffset(S16 offset, const S16 *defaultOffset)
{
    if (offset != 0 && offset >= -MAX_OFFSET && offset <= MAX_OFFSET)
        return offset;
    if (defaultOffset != NULL && *defaultOffset >= -MAX_OFFSET && *defaultOffset <= MAX_OFFSET)
        return *defaultOffset;
    return 0;
}

typedef struct Progress {
    PROGRESSPROCPTR Proc;
    float Step;
    float Percent;
} Progress;

static ERRCODE progressAfterEntry(Progress *pr)
{
    if (pr->Proc == NULL || pr->Step == 0.0f)
        return MV_OK;
    ERRCODE rc = pr->Proc(NULL, VCAL_PROGRESS_KIND, 2u, (U32)pr->Percent);
    pr->Percent += pr->Step;
    if (pr->Percent > 98.0f)
        pr->Percent = 98.0f;
    return rc;
}

static ERRCODE importTree(const char *fn, VCAL_PARSETREE_HANDLE root, BaseAccess *ba, OVIAPI_xItemId target,
                          const S16 *defaultOffset, const char *version, PROGRESSPROCPTR progress, U32 handed,
                          VCAL_HLIST_STRUCT *lists, bool ext)
{
    if (root == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, (std::string(fn) + " (phandle)").c_str());
    if (ba == NULL)
        return vCal_Fail(95746u, (std::string(fn) + " (baptr)").c_str());
    if (version == NULL || version[0] == '\0')
        return vCal_Fail(VCAL_ERR_VERSION_ARGS, (std::string(fn) + " (version)").c_str());
    Progress pr = { progress, 0.0f, 0.0f };
    U32 total = (U32)root->TotalvEventgood + root->TotalvTodogood;
    if (progress != NULL && total > 0) {
        pr.Step = 70.0f / (float)total;
        pr.Percent = 30.0f + pr.Step;
    }
    /* another version is refused, so that the caller can tell the user */
    if (strcmp(version, "1.0") != 0)
        return vCal_Fail(VCAL_ERR_VERSION, (std::string(fn) + " (version 1.0)").c_str());
    if (lists != NULL)
        lists->hTaskIdList = lists->hInstanceIdList = NULL;
    const char *createStep = ext ? "GetVEventFromPTreeExt" : "GetVEventFromPTree";
    char *daylight = NULL;
    S16 offset = 0;
    ERRCODE rc = MV_OK;
    for (vCalPTree *cal = root->vCalPtr; cal != NULL && rc == MV_OK; cal = cal->NextVCalPtr) {
        if (cal->PropertyNodePtr != NULL && (rc = GetDayLightTZ(cal->PropertyNodePtr, &daylight, &offset)) != MV_OK) {
            vcalin_Fail(rc, fn, "GetDayLightTZ");
            break;
        }
        offset = vCal_UsableOffset(offset, defaultOffset);
        VCAL_FILE_CLOCK clock;
        vCal_FileClockOf(cal->PropertyNodePtr, offset, &clock);
        for (vEventPTree *ev = cal->vEventPtr; ev != NULL && rc == MV_OK; ev = ev->NextvEventNode) {
            if (!ev->IsEventCorrect)
                continue;
            vcal_param p;
            memset(&p, 0, sizeof(p));
            S16 at = vCal_OffsetOfEntry(cal->PropertyNodePtr, ev->PropertyNodePtr, offset);
            if ((rc = vCal_DecodeOnClock(ev, VCAL_TYPE_EVENT, &p, daylight, at, &clock)) != MV_OK) {
                vcalin_Fail(rc, fn, "ChangeFormatPTreeToOlvek 1");
            } else if (VerifyPropertyForOlvekCompatibility(&p, &root->TotalvEventgood, VCAL_TYPE_EVENT)) {
                rc = ext ? GetVEventFromPTreeExt(&p, ba, handed, target, lists)
                         : GetVEventFromPTree(&p, ba, handed, target);
                if (rc != MV_OK)
                    vcalin_Fail(rc, fn, createStep);
                else if ((rc = progressAfterEntry(&pr)) != MV_OK)
                    vcalin_Fail(rc, fn, "progress");
            }
            vcalin_FreeRecord(&p);
        }
        for (vTodoPTree *td = cal->vTodoPtr; td != NULL && rc == MV_OK; td = td->NextvTodoNode) {
            if (!td->IsTodoCorrect)
                continue;
            vcal_param p;
            memset(&p, 0, sizeof(p));
            S16 at = vCal_OffsetOfEntry(cal->PropertyNodePtr, td->PropertyNodePtr, offset);
            if ((rc = vCal_DecodeOnClock(td, VCAL_TYPE_TODO, &p, daylight, at, &clock)) != MV_OK) {
                vcalin_Fail(rc, fn, "ChangeFormatPTreeToOlvek 2");
            } else if (VerifyPropertyForOlvekCompatibility(&p, &root->TotalvTodogood, VCAL_TYPE_TODO)) {
                rc = ext ? GetVTodoFromPTreeExt(&p, ba, handed, target, lists)
                         : GetVTodoFromPTree(&p, ba, handed, target);
                if (rc != MV_OK)
                    vcalin_Fail(rc, fn, createStep);
                else if ((rc = progressAfterEntry(&pr)) != MV_OK)
                    vcalin_Fail(rc, fn, "progress");
            }
            vcalin_FreeRecord(&p);
        }
    }
    free(daylight);
    return rc;
}

ERRCODE vCal_AgendaFromParseTreeForXItemIdAddExt(VCAL_PARSETREE_HANDLE handle, BaseAccess *ba,
                                                 OVIAPI_xItemId target, U32 word, const S16 *defaultOffset,
                                                 const char *version, PROGRESSPROCPTR progress, U32 handed,
                                                 VCAL_HLIST_STRUCT *lists)
{
    (void)word;
    return importTree("vCal_AgendaFromParseTreeForXItemIdAddExt", handle, ba, target, defaultOffset, version,
                      progress, handed, lists, true);
}

ERRCODE vCal_AgendaFromParseTreeForXItemIdAdd(VCAL_PARSETREE_HANDLE handle, BaseAccess *ba,
                                              OVIAPI_xItemId target, U32 word, const S16 *defaultOffset,
                                              const char *version, U32 handed, PROGRESSPROCPTR progress)
{
    (void)word;
    return importTree("vCal_AgendaFromParseTreeForXItemIdAdd", handle, ba, target, defaultOffset, version,
                      progress, handed, NULL, false);
}
