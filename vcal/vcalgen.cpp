/* vCalendar parse tree: the property token table and the records' life. */
#include "vcalgen.h"

#include <stdlib.h>
#include <string.h>

#include "vcallog.h"
#include "vcalmem.h"

const char *const vCal_PropertyNames[VCAL_TOK_COUNT + 1] = {
    "AALARM", "ATTACH", "ATTENDEE", "CATEGORIES", "CLASS", "COMPLETED",
    "DALARM", "DAYLIGHT", "DCREATED", "DESCRIPTION", "DUE", "DTEND",
    "DTSTART", "EXDATE", "EXNUM", "GEO", "LAST-MODIFIED", "LOCATION",
    "MALARM", "PALARM", "PRIORITY", "PRODID", "RDATE", "RELATED-TO",
    "RESOURCES", "RNUM", "RRULE", "SEQUENCE", "STATUS", "SUMMARY",
    "TRANSP", "TZ", "UID", "URL", "VERSION", "EXRULE", "X-", NULL
};

ERRCODE vCal_CreateParseTree(VCAL_PARSETREE_HANDLE *pHandle)
{
    if (pHandle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_CreateParseTree (phandle)");
    *pHandle = (rootPTree *)vCal_Calloc(1, sizeof(rootPTree));
    if (*pHandle == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_CreateParseTree (malloc)");
    return MV_OK;
}

ERRCODE vCal_CreateVCalendarNode(vCalPTree **ppCalendar)
{
    if (ppCalendar == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_CreateVCalendarNode (pointer)");
    /* calloc: counts 0, pointers null, flags FALSE */
    *ppCalendar = (vCalPTree *)vCal_Calloc(1, sizeof(vCalPTree));
    if (*ppCalendar == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_CreateVCalendarNode (malloc)");
    return MV_OK;
}

ERRCODE vCal_CreateVEventNode(vEventPTree **ppEvent)
{
    if (ppEvent == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_CreateVEventNode (pointer)");
    *ppEvent = (vEventPTree *)vCal_Calloc(1, sizeof(vEventPTree));
    if (*ppEvent == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_CreateVEventNode (malloc)");
    (*ppEvent)->IsEventCorrect = MV_TRUE;
    return MV_OK;
}

ERRCODE vCal_CreateVTodoNode(vTodoPTree **ppTodo)
{
    if (ppTodo == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_CreateVTodoNode (pointer)");
    *ppTodo = (vTodoPTree *)vCal_Calloc(1, sizeof(vTodoPTree));
    if (*ppTodo == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_CreateVTodoNode (malloc)");
    (*ppTodo)->IsTodoCorrect = MV_TRUE;
    return MV_OK;
}

ERRCODE vCal_CreatePropertyNode(vCalPropertyNode **ppProperty)
{
    if (ppProperty == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_CreatePropertyNode (pointer)");
    *ppProperty = (vCalPropertyNode *)vCal_Calloc(1, sizeof(vCalPropertyNode));
    if (*ppProperty == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_CreatePropertyNode (malloc)");
    return MV_OK;
}

void vCal_PropertyFlagSetFalse(VCAL_PROPERTY_FLAGS *pFlags)
{
    if (pFlags != NULL)
        memset(pFlags, 0, sizeof(*pFlags));
}

void vCal_InitializePropertyParam(VCAL_PROPERTY_HANDLE pParam)
{
    if (pParam == NULL)
        return;
    VCAL_PROPERTY_FLAGS flags = pParam->Pflag;
    U8 trans = pParam->Trans;
    memset(pParam, 0, sizeof(*pParam));
    pParam->Pflag = flags;
    pParam->Trans = trans;
}

static void freeText(char **ppText)
{
    free(*ppText);
    *ppText = NULL;
}

ERRCODE vCal_FreePropertyParam(VCAL_PROPERTY_HANDLE pParam)
{
    if (pParam == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_FreePropertyParam (param)");
    freeText(&pParam->Aalarm.AudioContent);
    freeText(&pParam->Attach);
    freeText(&pParam->Attendee);
    freeText(&pParam->Dalarm.AudioContent);
    freeText(&pParam->Description);
    freeText(&pParam->Location);
    freeText(&pParam->Related_to);
    freeText(&pParam->Resource);
    freeText(&pParam->Summary);
    freeText(&pParam->Uid);
    vCal_FreeMultiDate(&pParam->Exdate);
    vCal_FreeMultiDate(&pParam->Rdate);
    free(pParam->OLpropertyPtr);
    pParam->OLpropertyPtr = NULL;
    return MV_OK;
}

void vCal_FreeMultiDate(VCAL_MULTI_DATE *pHead)
{
    if (pHead == NULL)
        return;
    VCAL_MULTI_DATE *p = pHead->NextDate;
    while (p != NULL) {
        VCAL_MULTI_DATE *next = p->NextDate;
        free(p);
        p = next;
    }
    pHead->NextDate = NULL;
}

ERRCODE vCal_DestroyPropertyList(vCalPropertyNode **ppHead)
{
    if (ppHead == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_DestroyPropertyList (list)");
    vCalPropertyNode *p = *ppHead;
    *ppHead = NULL;
    while (p != NULL) {
        vCalPropertyNode *next = p->NextPropertyPtr;
        free(p->PropertyStr);
        free(p);
        p = next;
    }
    return MV_OK;
}

ERRCODE vCal_DestroyVEventList(vEventPTree **ppHead)
{
    if (ppHead == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_DestroyVEventList (list)");
    vEventPTree *p = *ppHead;
    *ppHead = NULL;
    while (p != NULL) {
        vEventPTree *next = p->NextvEventNode;
        ERRCODE rc = vCal_DestroyPropertyList(&p->PropertyNodePtr);
        free(p);
        if (rc != MV_OK)
            return rc;
        p = next;
    }
    return MV_OK;
}

ERRCODE vCal_DestroyVTodoList(vTodoPTree **ppHead)
{
    if (ppHead == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_DestroyVTodoList (list)");
    vTodoPTree *p = *ppHead;
    *ppHead = NULL;
    while (p != NULL) {
        vTodoPTree *next = p->NextvTodoNode;
        ERRCODE rc = vCal_DestroyPropertyList(&p->PropertyNodePtr);
        free(p);
        if (rc != MV_OK)
            return rc;
        p = next;
    }
    return MV_OK;
}

ERRCODE vCal_DestroyVCalendarList(vCalPTree **ppHead)
{
    if (ppHead == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_DestroyVCalendarList (list)");
    vCalPTree *p = *ppHead;
    *ppHead = NULL;
    while (p != NULL) {
        vCalPTree *next = p->NextVCalPtr;
        ERRCODE rc = vCal_DestroyPropertyList(&p->PropertyNodePtr);
        if (rc == MV_OK)
            rc = vCal_DestroyVEventList(&p->vEventPtr);
        if (rc == MV_OK)
            rc = vCal_DestroyVTodoList(&p->vTodoPtr);
        free(p);
        if (rc != MV_OK)
            return rc;
        p = next;
    }
    return MV_OK;
}

ERRCODE DestroyParseTree(VCAL_PARSETREE_HANDLE *pHandle)
{
    if (pHandle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "DestroyParseTree (phandle)");
    rootPTree *root = *pHandle;
    *pHandle = NULL;
    if (root == NULL)
        return vCal_Fail(VCAL_ERR_NO_CALENDAR, "DestroyParseTree (vcalendar)");
    ERRCODE rc = vCal_DestroyVCalendarList(&root->vCalPtr);
    free(root);
    return rc;
}

MVBOOL vCal_AnyValidEntityInPTree(VCAL_PARSETREE_HANDLE handle)
{
    if (handle == NULL)
        return MV_FALSE;
    for (vCalPTree *cal = handle->vCalPtr; cal != NULL; cal = cal->NextVCalPtr) {
        for (vEventPTree *ev = cal->vEventPtr; ev != NULL; ev = ev->NextvEventNode)
            if (ev->IsEventCorrect)
                return MV_TRUE;
        for (vTodoPTree *td = cal->vTodoPtr; td != NULL; td = td->NextvTodoNode)
            if (td->IsTodoCorrect)
                return MV_TRUE;
    }
    return MV_FALSE;
}

void vCal_AppendProperty(vCalPropertyNode **ppHead, vCalPropertyNode *pNode)
{
    while (*ppHead != NULL)
        ppHead = &(*ppHead)->NextPropertyPtr;
    *ppHead = pNode;
}

void vCal_AppendCalendar(VCAL_PARSETREE_HANDLE handle, vCalPTree *pCalendar)
{
    vCalPTree **pp = &handle->vCalPtr;
    while (*pp != NULL)
        pp = &(*pp)->NextVCalPtr;
    *pp = pCalendar;
}

void vCal_AppendEvent(vCalPTree *pCalendar, vEventPTree *pEvent)
{
    vEventPTree **pp = &pCalendar->vEventPtr;
    while (*pp != NULL)
        pp = &(*pp)->NextvEventNode;
    *pp = pEvent;
}

void vCal_AppendTodo(vCalPTree *pCalendar, vTodoPTree *pTodo)
{
    vTodoPTree **pp = &pCalendar->vTodoPtr;
    while (*pp != NULL)
        pp = &(*pp)->NextvTodoNode;
    *pp = pTodo;
}
