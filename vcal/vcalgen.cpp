/* vCalendar parse tree: the property token table and the records' life. */
#include "vcalgen.h"

#include <stdlib.h>
#include <string.h>

#include "vcalahead.h"
#include "vcallog.h"
#include "vcalmem.h"
#include "vcalpool.h"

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

/* One zeroed record of the tree: counts 0, pointers null, flags FALSE. */
template <typename Node>
static ERRCODE newNode(Node **ppNode, const char *pointerText, const char *mallocText)
{
    if (ppNode == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, pointerText);
    *ppNode = (Node *)vCal_Calloc(1, sizeof(Node));
    if (*ppNode == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, mallocText);
    return MV_OK;
}

ERRCODE vCal_CreateVCalendarNode(vCalPTree **ppCalendar)
{
    return newNode(ppCalendar, "vCal_CreateVCalendarNode (pointer)",
                   "vCal_CreateVCalendarNode (malloc)");
}

ERRCODE vCal_CreateVEventNode(vEventPTree **ppEvent)
{
    ERRCODE rc = newNode(ppEvent, "vCal_CreateVEventNode (pointer)",
                         "vCal_CreateVEventNode (malloc)");
    if (rc == MV_OK)
        (*ppEvent)->IsEventCorrect = MV_TRUE;
    return rc;
}

ERRCODE vCal_CreateVTodoNode(vTodoPTree **ppTodo)
{
    ERRCODE rc = newNode(ppTodo, "vCal_CreateVTodoNode (pointer)", "vCal_CreateVTodoNode (malloc)");
    if (rc == MV_OK)
        (*ppTodo)->IsTodoCorrect = MV_TRUE;
    return rc;
}

ERRCODE vCal_CreatePropertyNode(vCalPropertyNode **ppProperty)
{
    return newNode(ppProperty, "vCal_CreatePropertyNode (pointer)",
                   "vCal_CreatePropertyNode (malloc)");
}

/* Lays out count lines in the block at lines: their nodes, then texts. */
static void fillBlock(vCalPropertyNode *lines, const char *texts, size_t size, U32 count)
{
    char *text = reinterpret_cast<char *>(lines) + (size_t)count * sizeof(vCalPropertyNode);
    memcpy(text, texts, size);
    for (U32 i = 0; i < count; i++) {
        lines[i].TokenId = 0;
        lines[i].PropertyStr = text;
        lines[i].NextPropertyPtr = i + 1 < count ? &lines[i + 1] : NULL;
        text += strlen(text) + 1;
    }
}

/* One block of count lines, from the tree's pool when tree is given. */
static ERRCODE newBlock(VCAL_PARSETREE_HANDLE tree, vCalPropertyNode **ppHead, const char *texts,
                        size_t size, U32 count, const char *const failTexts[3])
{
    if (ppHead == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, failTexts[0]);
    *ppHead = NULL;
    if (texts == NULL || count == 0)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, failTexts[1]);
    const size_t bytes = (size_t)count * sizeof(vCalPropertyNode) + size;
    vCalPropertyNode *lines = (vCalPropertyNode *)(tree != NULL ? vCal_PoolTake(&tree->Pool, bytes)
                                                                : vCal_Malloc(bytes));
    if (lines == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, failTexts[2]);
    fillBlock(lines, texts, size, count);
    *ppHead = lines;
    return MV_OK;
}

ERRCODE vCal_CreatePropertyBlock(vCalPropertyNode **ppHead, const char *texts, size_t size, U32 count)
{
    static const char *const failTexts[3] = { "vCal_CreatePropertyBlock (pointer)",
        "vCal_CreatePropertyBlock (texts)", "vCal_CreatePropertyBlock (malloc)" };
    return newBlock(NULL, ppHead, texts, size, count, failTexts);
}

ERRCODE vCal_CreatePooledPropertyBlock(VCAL_PARSETREE_HANDLE tree, vCalPropertyNode **ppHead,
                                       const char *texts, size_t size, U32 count)
{
    if (tree == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_CreatePooledPropertyBlock (tree)");
    static const char *const failTexts[3] = { "vCal_CreatePooledPropertyBlock (pointer)",
        "vCal_CreatePooledPropertyBlock (texts)", "vCal_CreatePooledPropertyBlock (pool)" };
    return newBlock(tree, ppHead, texts, size, count, failTexts);
}

/* A zeroed record of the tree's pool, marked correct. */
template <typename Node, typename Flag>
static ERRCODE newPooledNode(VCAL_PARSETREE_HANDLE tree, Node **ppNode, Flag Node::*correct,
                             const char *pointerText, const char *poolText)
{
    if (ppNode == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, pointerText);
    *ppNode = NULL;
    if (tree == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, pointerText);
    Node *node = (Node *)vCal_PoolTake(&tree->Pool, sizeof(Node));
    if (node == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, poolText);
    memset(node, 0, sizeof(Node));
    node->*correct = MV_TRUE;
    *ppNode = node;
    return MV_OK;
}

ERRCODE vCal_CreatePooledVEventNode(VCAL_PARSETREE_HANDLE tree, vEventPTree **ppEvent)
{
    return newPooledNode(tree, ppEvent, &vEventPTree::IsEventCorrect, "vCal_CreatePooledVEventNode (pointer)",
                         "vCal_CreatePooledVEventNode (pool)");
}

ERRCODE vCal_CreatePooledVTodoNode(VCAL_PARSETREE_HANDLE tree, vTodoPTree **ppTodo)
{
    return newPooledNode(tree, ppTodo, &vTodoPTree::IsTodoCorrect, "vCal_CreatePooledVTodoNode (pointer)",
                         "vCal_CreatePooledVTodoNode (pool)");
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

/* The last node of the run of nodes from p that lie one after the other in
** memory. Nodes allocated one by one never do (a block holds at least a
** node and its header), so a run of more than one is a block's. */
static vCalPropertyNode *runEnd(vCalPropertyNode *p)
{
    while (p->NextPropertyPtr == p + 1)
        p++;
    return p;
}

/* A run whose first text begins just past its last node was made by
** vCal_CreatePropertyBlock: one block, the first node's. A text allocated
** on its own never lies there (the node's block ends there or later). */
static bool isBlock(const vCalPropertyNode *first, const vCalPropertyNode *last)
{
    return first->PropertyStr == reinterpret_cast<const char *>(last + 1);
}

/* Frees a list of lines; those in the pool stay there (freed with it). */
static void destroyLines(vCalPropertyNode *p, vCalPool *pool)
{
    if (p != NULL)
        vcAskAhead(p->NextPropertyPtr);
    while (p != NULL) {
        vCalPropertyNode *last = runEnd(p);
        vCalPropertyNode *next = last->NextPropertyPtr;
        /* free reads the start of each block: the next line's node and
        ** text are asked for while this one is freed */
        if (next != NULL) {
            vcAskAhead(next->PropertyStr);
            vcAskAhead(next->NextPropertyPtr);
        }
        const bool block = isBlock(p, last);
        if (!block)
            next = p->NextPropertyPtr;  /* a node of its own: last is p */
        if (!vCal_PoolHolds(pool, p)) {
            if (!block)
                free(p->PropertyStr);
            free(p);
        }
        p = next;
    }
}

ERRCODE vCal_DestroyPropertyList(vCalPropertyNode **ppHead)
{
    if (ppHead == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_DestroyPropertyList (list)");
    vCalPropertyNode *p = *ppHead;
    *ppHead = NULL;
    destroyLines(p, NULL);
    return MV_OK;
}

/* Frees an event or to-do list with the lines of each record. */
template <typename Node, Node *Node::*Next>
static ERRCODE destroyComponents(Node **ppHead, vCalPool *pool, const char *nullText)
{
    if (ppHead == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, nullText);
    Node *p = *ppHead;
    *ppHead = NULL;
    while (p != NULL) {
        Node *next = p->*Next;
        if (next != NULL) {
            vcAskAhead(next->PropertyNodePtr);
            vcAskAhead(next->*Next);
        }
        destroyLines(p->PropertyNodePtr, pool);
        if (!vCal_PoolHolds(pool, p))
            free(p);
        p = next;
    }
    return MV_OK;
}

ERRCODE vCal_DestroyVEventList(vEventPTree **ppHead)
{
    return destroyComponents<vEventPTree, &vEventPTree::NextvEventNode>(
        ppHead, NULL, "vCal_DestroyVEventList (list)");
}

ERRCODE vCal_DestroyVTodoList(vTodoPTree **ppHead)
{
    return destroyComponents<vTodoPTree, &vTodoPTree::NextvTodoNode>(
        ppHead, NULL, "vCal_DestroyVTodoList (list)");
}

static ERRCODE destroyCalendars(vCalPTree **ppHead, vCalPool *pool)
{
    if (ppHead == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_DestroyVCalendarList (list)");
    vCalPTree *p = *ppHead;
    *ppHead = NULL;
    while (p != NULL) {
        vCalPTree *next = p->NextVCalPtr;
        destroyLines(p->PropertyNodePtr, pool);
        destroyComponents<vEventPTree, &vEventPTree::NextvEventNode>(&p->vEventPtr, pool, NULL);
        destroyComponents<vTodoPTree, &vTodoPTree::NextvTodoNode>(&p->vTodoPtr, pool, NULL);
        free(p);
        p = next;
    }
    return MV_OK;
}

ERRCODE vCal_DestroyVCalendarList(vCalPTree **ppHead)
{
    return destroyCalendars(ppHead, NULL);
}

ERRCODE DestroyParseTree(VCAL_PARSETREE_HANDLE *pHandle)
{
    if (pHandle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "DestroyParseTree (phandle)");
    rootPTree *root = *pHandle;
    *pHandle = NULL;
    if (root == NULL)
        return vCal_Fail(VCAL_ERR_NO_CALENDAR, "DestroyParseTree (vcalendar)");
    ERRCODE rc = destroyCalendars(&root->vCalPtr, root->Pool);
    vCal_PoolFree(&root->Pool);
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

/* Puts pNode (a node or a chain) at the end of the list that *ppHead
** starts. pLast, when given, is the list's cursor: the node appended last,
** where the walk to the end starts while the list is not empty; it is left
** at pNode. */
template <typename Node, Node *Node::*Next>
static void appendNode(Node **ppHead, Node *pNode, Node **pLast = NULL)
{
    if (pLast != NULL && *pLast != NULL && *ppHead != NULL)
        ppHead = &((*pLast)->*Next);
    while (*ppHead != NULL)
        ppHead = &((*ppHead)->*Next);
    *ppHead = pNode;
    if (pLast != NULL)
        *pLast = pNode;
}

void vCal_AppendProperty(vCalPropertyNode **ppHead, vCalPropertyNode *pNode)
{
    appendNode<vCalPropertyNode, &vCalPropertyNode::NextPropertyPtr>(ppHead, pNode);
}

void vCal_AppendCalendar(VCAL_PARSETREE_HANDLE handle, vCalPTree *pCalendar)
{
    appendNode<vCalPTree, &vCalPTree::NextVCalPtr>(&handle->vCalPtr, pCalendar, &handle->PrevCalPtr);
}

void vCal_AppendEvent(vCalPTree *pCalendar, vEventPTree *pEvent)
{
    appendNode<vEventPTree, &vEventPTree::NextvEventNode>(&pCalendar->vEventPtr, pEvent,
                                                          &pCalendar->PrevEventPtr);
}

void vCal_AppendTodo(vCalPTree *pCalendar, vTodoPTree *pTodo)
{
    appendNode<vTodoPTree, &vTodoPTree::NextvTodoNode>(&pCalendar->vTodoPtr, pTodo,
                                                       &pCalendar->PrevTodoPtr);
}
