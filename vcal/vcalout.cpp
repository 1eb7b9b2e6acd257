/* vCalendar export of events and tasks through the server interface. */
#include "vcalout.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "apiagenda.h"
#include "apiitem.h"
#include "apirights.h"
#include "ovicmp.h"
#include "vcalgen.h"
#include "vcallog.h"
#include "vcalmem.h"

#define NO_COMMENT   78390u   /* the item has no comment stream */
#define BATCH_SMALL  78394u   /* the batch asked for is below the server's minimum */
#define BATCH_STEP   100u
#define BATCH_MAX    65535u   /* a server refusing every batch up to this is answered with its refusal */

static ERRCODE failAt(ERRCODE rc, const char *fn, const char *step)
{
    std::string t = std::string(fn) + step;
    return vCal_Fail(rc, t.c_str());
}

static bool sameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
    return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

static bool isVersion10(const char *version) { return strcmp(version, "1.0") == 0; }

static ERRCODE vCal_allocCopy2ndStrInFirst(char **pFirst, const char *second)
{
    size_t n = strlen(second);
    char *p = (char *)vCal_Malloc(n + 1);
    if (p == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_allocCopy2ndStrInFirst (malloc)");
    memcpy(p, second, n + 1);
    free(*pFirst);
    *pFirst = p;
    return MV_OK;
}

/* Appends piece and sep to *pText (a new text when null). */
static ERRCODE appendTo(char **pText, const char *before, const char *piece, const char *after,
                        const char *mallocText)
{
    size_t old = *pText != NULL ? strlen(*pText) : 0;
    size_t add = strlen(before) + strlen(piece) + strlen(after);
    char *p = (char *)vCal_Realloc(*pText, old + add + 1);
    if (p == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, mallocText);
    p[old] = '\0';
    strcat(p, before);
    strcat(p, piece);
    strcat(p, after);
    *pText = p;
    return MV_OK;
}

static ERRCODE vCal_AppendString(char **pText, const char *piece)
{
    return appendTo(pText, "", piece, VCAL_MULTI_MARK, "vCal_AppendString (malloc)");
}

static ERRCODE vCal_AppendResourceString(char **pText, const char *name)
{
    return appendTo(pText, *pText != NULL ? ";" : "", name, "", "vCal_AppendResourceString (malloc)");
}

/* The comment text of an instance or task: *pText null when there is none. */
static ERRCODE readComment(char **pText, ERRCODE sizeRc, U32 size, const char *fn, const char *sizeStep,
                           const char *getStep, ERRCODE (*get)(BaseAccess *, const void *, char *, U32),
                           BaseAccess *ba, const void *id)
{
    *pText = NULL;
    if (sizeRc == NO_COMMENT || (sizeRc == MV_OK && size == 0))
        return MV_OK;
    if (sizeRc != MV_OK)
        return failAt(sizeRc, fn, sizeStep);
    char *text = (char *)vCal_Calloc(1, (size_t)size + 5);
    if (text == NULL)
        return failAt(VCAL_ERR_NO_MEMORY, fn, ": (malloc)");
    ERRCODE rc = get(ba, id, text, size + 4);        /* the last byte stays NUL */
    if (rc != MV_OK) {
        free(text);
        return failAt(rc, fn, getStep);
    }
    *pText = text;
    return MV_OK;
}

static ERRCODE getInstanceComment(BaseAccess *ba, const void *id, char *buf, U32 size)
{
    U32 len = 0;
    return EvInstCommentGet(ba, 0, (const OVIAPI_xInstanceId *)id, buf, size, &len, NULL);
}

static ERRCODE getTaskComment(BaseAccess *ba, const void *id, char *buf, U32 size)
{
    U32 len = 0;
    return TaskCommentGet(ba, 0, (const OVIAPI_xTaskId *)id, buf, size, &len, NULL);
}

static ERRCODE vCal_GetEventComment(BaseAccess *ba, const OVIAPI_xInstanceId *id, char **pText)
{
    U32 size = 0;
    ERRCODE rc = EvInstCommentSizeGet(ba, 0, id, &size);
    return readComment(pText, rc, size, "vCal_GetEventComment", ": (EvInstCommentSizeGet)",
                       ": (EvInstCommentGet)", getInstanceComment, ba, id);
}

static ERRCODE vCal_GetTaskComment(BaseAccess *ba, const OVIAPI_xTaskId *id, char **pText)
{
    U32 size = 0;
    ERRCODE rc = TaskCommentSizeGet(ba, 0, id, &size);
    return readComment(pText, rc, size, "vCal_GetTaskComment", ": (TaskCommentSizeGet)",
                       ": (TaskCommentGet)", getTaskComment, ba, id);
}

ERRCODE PutEventDataIntoPropertyParam(vcal_param *p, BaseAccess *ba, const OVIAPI_Event *ev,
                                      const OVIAPI_EventInstance *inst, const char *attach)
{
    static const char fn[] = "PutEventDataIntoPropertyParam";
    if (p == NULL || ev == NULL || inst == NULL)
        return vCal_Fail(VCAL_ERR_NULL_FILL, "PutEventDataIntoPropertyParam (property)");
    vCal_InitializePropertyParam(p);
    p->vCalType = VCAL_TYPE_EVENT;
    VCAL_PROPERTY_FLAGS f;
    vCal_PropertyFlagSetFalse(&f);
    ERRCODE rc = MV_OK;
    p->Dtstart = inst->StartTime;
    p->Dtend = inst->StartTime + inst->Duration;
    p->Categories = ev->ClassId;
    p->Priority = (U32)ev->ImportanceLevel + 1u;
    f.vFlag_Dtstart = f.vFlag_Dtend = f.vFlag_Categories = f.vFlag_Priority = MV_TRUE;
    if (attach != NULL) {
        if ((rc = vCal_allocCopy2ndStrInFirst(&p->Attach, attach)) != MV_OK)
            return failAt(rc, fn, ": (vCal_allocCopy2ndStrInFirst) 1");
        f.vFlag_Attach = MV_TRUE;
    }
    if (inst->AppFlags1 != 0) {
        strcpy(p->vStatus, "TENTATIVE");
        f.vFlag_Status = MV_TRUE;
    }
    if (inst->Location[0] != '\0') {
        if ((rc = vCal_allocCopy2ndStrInFirst(&p->Location, inst->Location)) != MV_OK)
            return failAt(rc, fn, ": (vCal_allocCopy2ndStrInFirst) 2");
        f.vFlag_Location = MV_TRUE;
    }
    /* an empty title is an empty SUMMARY: without one a reader takes the
       description for the title */
    if (inst->Title[0] != '\0') {
        if ((rc = vCal_allocCopy2ndStrInFirst(&p->Summary, inst->Title)) != MV_OK)
            return failAt(rc, fn, ": (vCal_allocCopy2ndStrInFirst) 3");
    } else if ((rc = vCal_allocCopy2ndStrInFirst(&p->Summary, ev->EventTitle)) != MV_OK) {
        return failAt(rc, fn, ": (vCal_allocCopy2ndStrInFirst) 4");
    }
    f.vFlag_Summary = MV_TRUE;
    if (ev->Security != 0) {
        p->Class = ev->Security;
        f.vFlag_Class = MV_TRUE;
    }
    if ((rc = vCal_GetEventComment(ba, &inst->xEvInstId, &p->Description)) != MV_OK)
        return failAt(rc, fn, ": (vCal_GetEventComment)");
    f.vFlag_Description = p->Description != NULL;
    OVIAPI_xItemId me = {0, 0};
    ItemIdxGetCurrent(ba, &me);
    char uid[64];
    snprintf(uid, sizeof(uid), "%u-%u-%u-%u", (unsigned)me.ItemId, (unsigned)me.NodeId,
             (unsigned)inst->xEvInstId.xEventId.EventId, (unsigned)inst->xEvInstId.InstId);
    if ((rc = vCal_allocCopy2ndStrInFirst(&p->Uid, uid)) != MV_OK)
        return failAt(rc, fn, ": (malloc)");
    f.vFlag_Uid = MV_TRUE;
    p->Pflag = f;
    return MV_OK;
}

ERRCODE vCal_PutTaskDataIntoPropertyParam(vcal_param *p, const OVIAPI_Task *t, const char *attach)
{
    static const char fn[] = "vCal_PutTaskDataIntoPropertyParam";
    if (p == NULL || t == NULL)
        return vCal_Fail(VCAL_ERR_NULL_FILL, "vCal_PutTaskDataIntoPropertyParam (property)");
    vCal_InitializePropertyParam(p);
    p->vCalType = VCAL_TYPE_TODO;
    VCAL_PROPERTY_FLAGS f;
    vCal_PropertyFlagSetFalse(&f);
    ERRCODE rc = MV_OK;
    if (t->ReminderMustStart.ReminderType != 0 && t->ReminderMustStart.ReminderLen != 0) {
        U32 lead = t->ReminderMustStart.ReminderLen;
        p->Aalarm.RunTime = p->Dalarm.RunTime = t->TimeMustStart > lead ? t->TimeMustStart - lead : 0;
        f.vFlag_Aalarm = f.vFlag_Dalarm = MV_TRUE;
    }
    if (t->TimeMustStart != 0) {
        p->Dtstart = t->TimeMustStart;
        f.vFlag_Dtstart = MV_TRUE;
    }
    if (t->TimeDue != 0) {
        p->Due = t->TimeDue;
        f.vFlag_Due = MV_TRUE;
    }
    if (attach != NULL) {
        if ((rc = vCal_allocCopy2ndStrInFirst(&p->Attach, attach)) != MV_OK)
            return failAt(rc, fn, ": (vCal_allocCopy2ndStrInFirst) 1");
        f.vFlag_Attach = MV_TRUE;
    }
    if (t->Priority > 0) {
        p->Priority = t->Priority;
        f.vFlag_Priority = MV_TRUE;
    }
    if (t->CompletionLevel == 100) {
        strcpy(p->vStatus, "COMPLETED");
        f.vFlag_Status = MV_TRUE;
        if (t->TimeStarted != 0) {
            p->Completed = t->TimeStarted;
            f.vFlag_Completed = MV_TRUE;
        }
    }
    if ((rc = vCal_allocCopy2ndStrInFirst(&p->Summary, t->Description)) != MV_OK)   /* empty too */
        return failAt(rc, fn, ": (vCal_allocCopy2ndStrInFirst) 2");
    f.vFlag_Summary = MV_TRUE;
    if (t->Security != 0) {
        p->Class = t->Security;
        f.vFlag_Class = MV_TRUE;
    }
    char uid[48];
    snprintf(uid, sizeof(uid), "%u-%u-%u", (unsigned)t->xOwnerId.ItemId, (unsigned)t->xOwnerId.NodeId,
             (unsigned)t->xTaskId.TaskId);
    if ((rc = vCal_allocCopy2ndStrInFirst(&p->Uid, uid)) != MV_OK)
        return failAt(rc, fn, " (malloc)");
    f.vFlag_Uid = MV_TRUE;
    p->Pflag = f;
    return MV_OK;
}

/* Audio and display alarm from the reminder of the event's first attendance. */
static ERRCODE PutReminderIntoPropertyParam(BaseAccess *ba, const OVIAPI_xEvendId *eventId, vcal_param *p)
{
    static const char fn[] = "PutReminderIntoPropertyParam";
    HLIST atts = NULL;
    ERRCODE rc = EventAttendListCreate(&atts);
    if (rc != MV_OK)
        return failAt(rc, fn, ": (EventAttendListCreate)");
    rc = EventGetById(ba, eventId, NULL, NULL, &atts);
    if (rc != MV_OK) {
        failAt(rc, fn, ": (EventGetById)");
    } else {
        OVIAPI_xEvInstAttId id;
        OVIAPI_EventAttendance att;
        rc = MV_ListGetFirst(atts, &id, &att);
        if (rc == MV_OK) {
            if (att.Reminder.ReminderType != 0 && p->Pflag.vFlag_Dtstart) {
                U32 lead = att.Reminder.ReminderLen;
                p->Aalarm.RunTime = p->Dtstart > lead ? p->Dtstart - lead : 0;
                p->Dalarm = p->Aalarm;
                p->Pflag.vFlag_Aalarm = p->Pflag.vFlag_Dalarm = MV_TRUE;
            }
        } else if (rc == MV_LIST_EEND) {
            rc = MV_OK;                                  /* no attendance: no alarm */
        } else {
            failAt(rc, fn, ": (MV_ListGetFirst)");
        }
    }
    ERRCODE drc = MV_ListDestroy(&atts);
    if (rc == MV_OK && drc != MV_OK)
        rc = failAt(drc, fn, ": (MV_ListDestroy)");
    return rc;
}

static ERRCODE PutAttendeeData(vcal_param *p, const OVIAPI_Event &ev, const OVIAPI_EventAttendance &att,
                               const OVIAPI_Item &item)
{
    const OVIAPI_xItemId &who = att.xEvInstAttId.xItemId;
    const char *role = sameItem(who, ev.xOwner) ? "OWNER"
                     : sameItem(ev.xOwner, ev.xCreator) ? "ATTENDEE"
                     : sameItem(who, ev.xCreator) ? "ORGANIZER" : "ATTENDEE";
    const char *status = att.Confirmed == 0 ? "SENT" : att.Attending != 0 ? "CONFIRMED" : "DECLINED";
    std::string piece = std::string(";ROLE=") + role + ";STATUS=" + status + ":" +
                        item.X400_Name.GivenName + " " + item.X400_Name.SurName;
    ERRCODE rc = vCal_AppendString(&p->Attendee, piece.c_str());
    if (rc != MV_OK)
        return vCal_Fail(rc, "PutAttendeeData (vCal_AppendString)");
    p->Pflag.vFlag_Attendee = MV_TRUE;
    return MV_OK;
}

/* People as ATTENDEE pieces, booked resources into RESOURCES. */
static ERRCODE PutAttendeeIntoPropertyParam(BaseAccess *ba, const OVIAPI_xInstanceId *instId, vcal_param *p,
                                            const VCAL_ITEM_LOOKUP *lookup)
{
    static const char fn[] = "PutAttendeeIntoPropertyParam";
    HLIST atts = NULL;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof(ev));
    ERRCODE rc = EvInstGetById(ba, instId, &ev, NULL, &atts);
    if (rc != MV_OK) {
        if (atts != NULL)
            MV_ListDestroy(&atts);
        return failAt(rc, fn, ": (EventGetById)");
    }
    OVIAPI_xEvInstAttId id;
    OVIAPI_EventAttendance att;
    rc = MV_ListGetFirst(atts, &id, &att);
    const char *listStep = ": (MV_ListGetFirst)";
    bool logged = false;
    while (rc == MV_OK) {
        OVIAPI_Item item;
        memset(&item, 0, sizeof(item));
        const char *step = NULL;
        if (lookup != NULL && lookup->Lookup != NULL) {
            if ((rc = lookup->Lookup(lookup->Context, &att.xEvInstAttId.xItemId, &item)) != MV_OK)
                step = ": (ItemGetByIdCallback)";
        } else if ((rc = ItemGetById(ba, &att.xEvInstAttId.xItemId, &item)) != MV_OK) {
            step = ": (ItemGetById)";
        }
        if (rc == MV_OK && item.Type == OVIAPI_ITEMTYPE_RESOURCE) {
            if ((rc = vCal_AppendResourceString(&p->Resource, item.ResourceName)) != MV_OK)
                step = ": (vCal_AppendStringResource)";
            else
                p->Pflag.vFlag_Resource = MV_TRUE;
        } else if (rc == MV_OK && (rc = PutAttendeeData(p, ev, att, item)) != MV_OK) {
            step = ": (PutAttendeeData)";
        }
        if (rc != MV_OK) {
            failAt(rc, fn, step);
            logged = true;
            break;
        }
        rc = MV_ListGetNext(atts, &id, &att);
        listStep = ": (MV_ListGetNext)";
    }
    if (rc == MV_LIST_EEND)
        rc = MV_OK;
    else if (rc != MV_OK && !logged)
        failAt(rc, fn, listStep);
    ERRCODE drc = MV_ListDestroy(&atts);
    if (rc == MV_OK && drc != MV_OK)
        rc = failAt(drc, fn, ": (MV_ListDestroy)");
    return rc;
}

static ERRCODE putInstance(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_Event *event,
                           const OVIAPI_EventInstance &inst, const char *attach, const char *version,
                           const VCAL_CODING_INFO *codeinfo, const VCAL_ITEM_LOOKUP *lookup)
{
    static const char fn[] = "vCal_PutInstanceIntoPtreeCB";
    if (version == NULL || version[0] == '\0')
        return vCal_Fail(VCAL_ERR_VERSION_ARGS, "vCal_PutInstanceIntoPtreeCB (version)");
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof(ev));
    ERRCODE rc = MV_OK;
    if (event != NULL)
        ev = *event;
    else if ((rc = EventGetById(ba, &inst.xEvInstId.xEventId, &ev, NULL, NULL)) != MV_OK)
        return failAt(rc, fn, ": (EventGetById)");
    if (!isVersion10(version))
        return vCal_Fail(VCAL_ERR_VERSION, NULL);
    vcal_param p;
    memset(&p, 0, sizeof(p));
    if ((rc = PutEventDataIntoPropertyParam(&p, ba, &ev, &inst, attach)) != MV_OK)
        failAt(rc, fn, " (PutEventDataIntoPropertyParam)");
    else if ((rc = PutReminderIntoPropertyParam(ba, &inst.xEvInstId.xEventId, &p)) != MV_OK)
        failAt(rc, fn, " (PutReminderIntoPropertyParam)");
    else if (ev.ClassId != 1 && ev.ClassId != 2 &&
             (rc = PutAttendeeIntoPropertyParam(ba, &inst.xEvInstId, &p, lookup)) != MV_OK)
        failAt(rc, fn, " (PutAttendeeIntoPropertyParam)");
    else if ((rc = vCal_AddxItemInfoToPTree(pHandle, &p, VCAL_TYPE_EVENT, codeinfo)) != MV_OK)
        failAt(rc, fn, " (vCal_AddxItemInfoToPTree)");
    vCal_FreePropertyParam(&p);
    return rc;
}

ERRCODE vCal_PutInstanceIntoPtreeCB(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                    const OVIAPI_Event *event, OVIAPI_EventInstance instance,
                                    const char *attach, const char *version,
                                    const VCAL_CODING_INFO *codeinfo, const VCAL_ITEM_LOOKUP *lookup)
{
    (void)handed;
    return putInstance(pHandle, ba, event, instance, attach, version, codeinfo, lookup);
}

ERRCODE vCal_PutInstanceIntoPtree(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                  const OVIAPI_Event *event, OVIAPI_EventInstance instance,
                                  const char *attach, const char *version, const VCAL_CODING_INFO *codeinfo)
{
    (void)handed;
    return putInstance(pHandle, ba, event, instance, attach, version, codeinfo, NULL);
}

ERRCODE vCal_PutTaskIntoPTree(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed, OVIAPI_Task task,
                              const char *attach, U32 w1, U32 w2, const char *version,
                              const VCAL_CODING_INFO *codeinfo)
{
    (void)handed;
    (void)w1;
    (void)w2;
    if (version == NULL || version[0] == '\0')
        return vCal_Fail(VCAL_ERR_VERSION_ARGS, "vCal_PutTaskIntoPTree (version)");
    vcal_param p;
    memset(&p, 0, sizeof(p));
    ERRCODE rc = vCal_PutTaskDataIntoPropertyParam(&p, &task, attach);
    if (rc != MV_OK) {
        vCal_Fail(rc, "vCal_PutTaskIntoPTree(vCal_PutTaskDataIntoPropertyParam)");
    } else if (!isVersion10(version)) {
        rc = vCal_Fail(VCAL_ERR_VERSION, NULL);
    } else if ((rc = vCal_GetTaskComment(ba, &task.xTaskId, &p.Description)) != MV_OK) {
        vCal_Fail(rc, "vCal_PutTaskIntoPTree(vCal_GetTaskComment)");
    } else {
        p.Pflag.vFlag_Description = p.Description != NULL;
        if ((rc = vCal_AddxItemInfoToPTree(pHandle, &p, VCAL_TYPE_TODO, codeinfo)) != MV_OK)
            vCal_Fail(rc, "vCal_PutTaskIntoPTree(vCal_AddxItemInfoToPTree)");
    }
    vCal_FreePropertyParam(&p);
    return rc;
}

/* ---- by id ---- */

ERRCODE vCal_ExportThisEventFromOlvek(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                      OVIAPI_xEvendId eventId, U16 limit, const char *attach,
                                      const char *version, const VCAL_CODING_INFO *codeinfo,
                                      const VCAL_ITEM_LOOKUP *lookup)
{
    static const char fn[] = "vCal_ExportThisEventFromOlvek";
    if (pHandle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_ExportThisEventFromOlvek (pHandle)");
    if (ba == NULL)
        return vCal_Fail(VCAL_ERR_NO_BAPTR, "vCal_ExportThisEventFromOlvek (baptr)");
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof(ev));
    HLIST insts = NULL;
    ERRCODE rc = EventGetById(ba, &eventId, &ev, &insts, NULL);
    if (rc != MV_OK) {
        if (insts != NULL)
            MV_ListDestroy(&insts);
        return failAt(rc, fn, " (EventGetById)");
    }
    OVIAPI_xInstanceId id;
    OVIAPI_EventInstance inst;
    rc = MV_ListGetFirst(insts, &id, &inst);
    const char *listStep = " (MV_ListGetFirst)";
    for (U32 n = 0; rc == MV_OK && n < limit; n++) {
        if ((rc = vCal_PutInstanceIntoPtreeCB(pHandle, ba, handed, &ev, inst, attach, version, codeinfo,
                                              lookup)) != MV_OK) {
            failAt(rc, fn, " (vCal_PutInstanceIntoPtreeCB)");
            break;
        }
        rc = MV_ListGetNext(insts, &id, &inst);
        listStep = " (MV_ListGetNext)";
    }
    if (rc == MV_LIST_EEND || (rc == MV_OK))
        rc = MV_OK;
    else if ((rc & 0xFFF00u) == 0x15000u)
        failAt(rc, fn, listStep);
    ERRCODE drc = MV_ListDestroy(&insts);
    if (rc == MV_OK && drc != MV_OK)
        rc = failAt(drc, fn, " (MV_ListDestroy)");
    return rc;
}

ERRCODE vCal_ExportThisTodoFromOlvek(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                     const OVIAPI_xItemId *item, const OVIAPI_xTaskId *taskId, U16 limit,
                                     const char *attach, U32 w1, U32 w2, const char *version,
                                     const VCAL_CODING_INFO *codeinfo)
{
    (void)limit;
    if (pHandle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_ExportThisTodoFromOlvek(pHandle)");
    if (ba == NULL)
        return vCal_Fail(VCAL_ERR_NO_BAPTR, "vCal_ExportThisTodoFromOlvek(baptr)");
    if (item == NULL || taskId == NULL)
        return vCal_Fail(VCAL_ERR_NO_ITEMID, "vCal_ExportThisTodoFromOlvek(xIteamId)");
    OVIAPI_Task task;
    memset(&task, 0, sizeof(task));
    ERRCODE rc = TaskGetById(ba, 0, taskId, &task);
    if (rc != MV_OK)
        return vCal_Fail(rc, "vCal_ExportThisTodoFromOlvek (TaskGetById)");
    rc = vCal_PutTaskIntoPTree(pHandle, ba, handed, task, attach, w1, w2, version, codeinfo);
    if (rc != MV_OK)
        vCal_Fail(rc, "vCal_ExportThisTodoFromOlvek(vCal_PutTaskIntoPTree)");
    return rc;
}

static ERRCODE exportThis(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                          const OVIAPI_xEvendId *eventId, const U16 *limit, const OVIAPI_xTaskId *taskId,
                          const U16 *limit2, const char *attach, const char *version,
                          const VCAL_CODING_INFO *codeinfo, const VCAL_ITEM_LOOKUP *lookup)
{
    if (pHandle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_ExportThisEventTodoCB (pHandle)");
    if (ba == NULL)
        return vCal_Fail(VCAL_ERR_NO_BAPTR, "vCal_ExportThisEventTodoCB (baptr)");
    if (item == NULL)
        return vCal_Fail(VCAL_ERR_NO_ITEMID, "vCal_ExportThisEventTodoCB (xItemId)");
    if (eventId == NULL && taskId == NULL)
        return vCal_Fail(VCAL_ERR_NO_ID, "vCal_ExportThisEventTodoCB (id)");
    U16 n = VCAL_DEFAULT_INSTANCE_LIMIT;
    ERRCODE rc = MV_OK;
    if (eventId != NULL) {
        if (limit != NULL)
            n = *limit;
        rc = vCal_ExportThisEventFromOlvek(pHandle, ba, 0, *eventId, n, attach, version, codeinfo, lookup);
        if (rc != MV_OK)
            return vCal_Fail(rc, "vCal_ExportThisEventTodoCB: (vCal_ExportThisEventFromOlvek)");
    }
    if (taskId != NULL) {
        if (limit2 != NULL)
            n = *limit2;
        rc = vCal_ExportThisTodoFromOlvek(pHandle, ba, 0, item, taskId, n, attach, 0, 0, version, codeinfo);
        if (rc != MV_OK)
            return vCal_Fail(rc, "vCal_ExportThisEventTodoCB: (vCal_ExportThisTodoFromOlvek)");
    }
    return MV_OK;
}

ERRCODE vCal_ExportThisEventTodoCB(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                                   U32 word, const OVIAPI_xEvendId *eventId, const U16 *limit,
                                   const OVIAPI_xTaskId *taskId, const U16 *limit2, const char *attach,
                                   const char *version, const VCAL_CODING_INFO *codeinfo,
                                   const VCAL_ITEM_LOOKUP *lookup)
{
    (void)word;
    return exportThis(pHandle, ba, item, eventId, limit, taskId, limit2, attach, version, codeinfo, lookup);
}

ERRCODE vCal_ExportThisEventTodo(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                                 U32 word, const OVIAPI_xEvendId *eventId, const U16 *limit,
                                 const OVIAPI_xTaskId *taskId, const U16 *limit2, const char *attach,
                                 const char *version, const VCAL_CODING_INFO *codeinfo)
{
    (void)word;
    return exportThis(pHandle, ba, item, eventId, limit, taskId, limit2, attach, version, codeinfo, NULL);
}

/* ---- time range ---- */

/* Adds the step and reports; a non-zero answer stops the export. */
static ERRCODE reportProgress(PROGRESSPROCPTR progress, float *percent, float step)
{
    if (progress == NULL || percent == NULL)
        return MV_OK;
    *percent += step;
    return progress(NULL, VCAL_PROGRESS_KIND, VCAL_STAGE_EXPORT, (U32)*percent);
}

static ERRCODE rangeChecks(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                           OVIAPI_TIME start, OVIAPI_TIME end, const char *fn, const char *sep,
                           const char *itemText)
{
    if (pHandle == NULL)
        return failAt(VCAL_ERR_NULL_HANDLE, fn, (std::string(sep) + "(pHandle)").c_str());
    if (ba == NULL)
        return failAt(VCAL_ERR_NO_BAPTR, fn, (std::string(sep) + "(baptr)").c_str());
    if (item == NULL)
        return failAt(VCAL_ERR_NO_ITEMID, fn, (std::string(sep) + itemText).c_str());
    if (end < start)
        return failAt(VCAL_ERR_TIME_RANGE, fn, (std::string(sep) + "(time)").c_str());
    return MV_OK;
}

static ERRCODE exportEvents(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed, const OVIAPI_xItemId *item,
                            OVIAPI_TIME start, OVIAPI_TIME end, const char *attach, PROGRESSPROCPTR progress,
                            float *percent, float step, const char *version, const VCAL_CODING_INFO *codeinfo,
                            const VCAL_ITEM_LOOKUP *lookup)
{
    static const char fn[] = "vCal_ExportEventInfoFromOlvekCB";
    ERRCODE rc = rangeChecks(pHandle, ba, item, start, end, fn, " ", "(xItemId)");
    if (rc != MV_OK)
        return rc;
    HLIST items = NULL;
    if ((rc = ItemListCreate(&items)) != MV_OK)
        return failAt(rc, fn, " (ItemListCreate)");
    U32 setId = 0, count = 0;
    if ((rc = MV_ListAddTo(items, item, NULL)) != MV_OK)
        failAt(rc, fn, " (MV_ListAddTo)");
    else if ((rc = AttendSelect(ba, 0, 0, 0, 0, start, end, items, &setId, &count)) != MV_OK)
        failAt(rc, fn, " (AttendSelect)");
    U32 wanted = BATCH_STEP;
    bool firstBatch = true;
    while (rc == MV_OK && count > 0) {
        HLIST batch = NULL;
        U8 endFlag = 0;
        for (;;) {
            rc = AttendEnum(ba, firstBatch ? 1 : 2, 0, setId, wanted, NULL, &batch, NULL, &endFlag);
            if (!firstBatch)
                wanted += BATCH_STEP;
            if (rc != BATCH_SMALL || wanted > BATCH_MAX)
                break;
            if (firstBatch)
                wanted += BATCH_STEP;
        }
        if (rc != MV_OK) {
            failAt(rc, fn, firstBatch ? " (AttendEnum) 1" : " (AttendEnum) 2");
        } else {
            OVIAPI_xInstanceId id;
            OVIAPI_EventInstance inst;
            ERRCODE lr = MV_ListGetFirst(batch, &id, &inst);
            for (; lr == MV_OK && rc == MV_OK; lr = MV_ListGetNext(batch, &id, &inst)) {
                if ((rc = vCal_PutInstanceIntoPtreeCB(pHandle, ba, handed, NULL, inst, attach, version, codeinfo,
                                                      lookup)) != MV_OK)
                    failAt(rc, fn, " (vCal_PutInstanceIntoPtreeCB)");
                else if ((rc = reportProgress(progress, percent, step)) != MV_OK)
                    failAt(rc, fn, " (progress)");
            }
            if (rc == MV_OK && lr != MV_LIST_EEND)
                rc = failAt(lr, fn, " (MV_ListGetFirst) 2");
        }
        firstBatch = false;
        if (batch != NULL) {
            ERRCODE drc = MV_ListDestroy(&batch);
            if (rc == MV_OK && drc != MV_OK)
                rc = failAt(drc, fn, " (MV_ListDestroy)");
        }
        if (endFlag)
            break;
    }
    ERRCODE drc = MV_ListDestroy(&items);
    if (rc == MV_OK && drc != MV_OK)
        rc = failAt(drc, fn, " (MV_ListDestroy) 3");
    return rc;
}

ERRCODE vCal_ExportEventInfoFromOlvekCB(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                        const OVIAPI_xItemId *item, OVIAPI_TIME start, OVIAPI_TIME end,
                                        const char *attach, PROGRESSPROCPTR progress, float *percent,
                                        float step, const char *version, const VCAL_CODING_INFO *codeinfo,
                                        const VCAL_ITEM_LOOKUP *lookup)
{
    return exportEvents(pHandle, ba, handed, item, start, end, attach, progress, percent, step, version, codeinfo,
                        lookup);
}

ERRCODE vCal_ExportEventInfoFromOlvek(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                      const OVIAPI_xItemId *item, OVIAPI_TIME start, OVIAPI_TIME end,
                                      const char *attach, PROGRESSPROCPTR progress, float *percent,
                                      float step, const char *version, const VCAL_CODING_INFO *codeinfo)
{
    return exportEvents(pHandle, ba, handed, item, start, end, attach, progress, percent, step, version, codeinfo,
                        NULL);
}

static bool IsTaskWithInTime(const OVIAPI_Task &t, OVIAPI_TIME start, OVIAPI_TIME end)
{
    return (t.TimeMustStart >= start && t.TimeMustStart <= end) ||
           (t.TimeStarted >= start && t.TimeStarted <= end) || (t.TimeDue >= start && t.TimeDue <= end);
}

ERRCODE vCal_ExportTodoInfoFromOlvek(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, U32 handed,
                                     const OVIAPI_xItemId *item, OVIAPI_TIME start, OVIAPI_TIME end,
                                     const char *attach, U32 w1, U32 w2, PROGRESSPROCPTR progress,
                                     float *percent, float step, const char *version,
                                     const VCAL_CODING_INFO *codeinfo)
{
    static const char fn[] = "vCal_ExportTodoInfoFromOlvek";
    ERRCODE rc = rangeChecks(pHandle, ba, item, start, end, fn, "", "(xIteamId)");
    if (rc != MV_OK)
        return rc;
    U32 setId = 0, count = 0;
    if ((rc = TaskSelect(ba, 0, 0, 0, item, NULL, NULL, NULL, NULL, &setId, &count)) != MV_OK)
        return failAt(rc, fn, "(TaskSelect)");
    bool firstCall = true;
    while (count > 0) {
        HLIST list = NULL;
        U8 endFlag = 0;
        rc = TaskEnum(ba, firstCall ? 1 : 2, 0, setId, 1, &list, &endFlag);
        if (rc != MV_OK) {
            failAt(rc, fn, firstCall ? "(TaskEnum) 1" : "(TaskEnum) 2");
        } else {
            OVIAPI_xTaskId id;
            OVIAPI_Task task;
            ERRCODE lr = MV_ListGetFirst(list, &id, &task);
            if (lr == MV_OK && IsTaskWithInTime(task, start, end)) {
                if ((rc = vCal_PutTaskIntoPTree(pHandle, ba, handed, task, attach, w1, w2, version, codeinfo)) !=
                    MV_OK)
                    failAt(rc, fn, "(vCal_PutTaskIntoPTree)");
                else if ((rc = reportProgress(progress, percent, step)) != MV_OK)
                    failAt(rc, fn, "(progress)");
            } else if (lr != MV_OK && lr != MV_LIST_EEND) {
                rc = failAt(lr, fn, "(MV_ListGetFirst)");
            }
        }
        firstCall = false;
        if (list != NULL) {
            ERRCODE drc = MV_ListDestroy(&list);
            if (rc == MV_OK && drc != MV_OK)
                rc = failAt(drc, fn, "(MV_ListDestroy)");
        }
        if (rc != MV_OK || endFlag)
            break;
    }
    return rc;
}

static ERRCODE exportAll(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                         OVIAPI_TIME start, OVIAPI_TIME end, const char *attach, U16 kind, PROGRESSPROCPTR progress,
                         U32 *expected, const char *version, const VCAL_CODING_INFO *codeinfo,
                         const VCAL_ITEM_LOOKUP *lookup)
{
    static const char fn[] = "vCal_ExportAllEventTodoCB";
    ERRCODE rc = rangeChecks(pHandle, ba, item, start, end, fn, " ", "(xItemId)");
    if (rc != MV_OK)
        return rc;
    if (kind != VCAL_EXPORT_ALL && kind != VCAL_EXPORT_EVENTS && kind != VCAL_EXPORT_TASKS)
        return vCal_Fail(VCAL_ERR_KIND, "vCal_ExportAllEventTodoCB (type)");
    if (progress != NULL && expected == NULL)
        return vCal_Fail(VCAL_ERR_NO_EXPECTED, "vCal_ExportAllEventTodoCB (progress)");
    *pHandle = NULL;
    float step = 0.0f, percent = 0.0f;
    if (progress != NULL) {
        if (*expected == 0)
            *expected = 1;
        step = 70.0f / (float)*expected;
        percent = step;
    }
    if (kind != VCAL_EXPORT_TASKS &&
        (rc = exportEvents(pHandle, ba, 0, item, start, end, attach, progress, &percent, step, version, codeinfo,
                           lookup)) != MV_OK)
        return vCal_Fail(rc, "vCal_ExportAllEventTodoCB: (vCal_ExportEventInfoFromOlvekCB)");
    if (kind != VCAL_EXPORT_EVENTS &&
        (rc = vCal_ExportTodoInfoFromOlvek(pHandle, ba, 0, item, start, end, attach, 0, 0, progress, &percent,
                                           step, version, codeinfo)) != MV_OK)
        return vCal_Fail(rc, "vCal_ExportAllEventTodoCB: (vCal_ExportTodoInfoFromOlvek)");
    if (*pHandle == NULL)
        return VCAL_ERR_NOTHING;
    if (expected != NULL)
        (*pHandle)->TotalvEventgood = *expected;
    return MV_OK;
}

ERRCODE vCal_ExportAllEventTodoCB(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                                  U32 word, OVIAPI_TIME start, OVIAPI_TIME end, const char *attach, U16 kind,
                                  PROGRESSPROCPTR progress, U32 *expected, const char *version,
                                  const VCAL_CODING_INFO *codeinfo, const VCAL_ITEM_LOOKUP *lookup)
{
    (void)word;
    return exportAll(pHandle, ba, item, start, end, attach, kind, progress, expected, version, codeinfo, lookup);
}

ERRCODE vCal_ExportAllEventTodo(VCAL_PARSETREE_HANDLE *pHandle, BaseAccess *ba, const OVIAPI_xItemId *item,
                                U32 word, OVIAPI_TIME start, OVIAPI_TIME end, const char *attach, U16 kind,
                                PROGRESSPROCPTR progress, U32 *expected, const char *version,
                                const VCAL_CODING_INFO *codeinfo)
{
    (void)word;
    return exportAll(pHandle, ba, item, start, end, attach, kind, progress, expected, version, codeinfo, NULL);
}
