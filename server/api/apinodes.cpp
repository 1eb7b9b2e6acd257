/* Node ids, alias names and the node lists that the server's profile
** describes: one numeric section per node, with the keys "aliases" and
** "localnodes". */
#include "apiinfo.h"
#include "apiint.h"

#define ALIASES_SIZE    170u
#define LOCALNODES_SIZE 64u

static int alias_cmp(const void *a, const void *b, U32 size)
{
    (void)size;
    return StrCmpNoCase((const char *)a, (const char *)b);
}

/* Ends a list call: on a failure (logged as text unless there is no
** base) the list is dropped, else handed to the caller or dropped. */
static ERRCODE hand_out(ERRCODE rc, const char *text, HLIST list, HLIST *pList)
{
    if (rc != 0) {
        if (rc != OVI_E_NOBASE) ApiLog(rc, text);
        MV_ListDestroy(&list);
        return rc;
    }
    if (pList != NULL) *pList = list;
    else MV_ListDestroy(&list);
    return 0;
}

ERRCODE NodeIdToStr(U16 nodeId, char *text)
{
    if (text == NULL) return 0;
    U32 n = MV_U32toasci(nodeId, text, 'D');
    text[n] = '\0';
    return 0;
}

ERRCODE StrToNodeId(const char *text, U16 *pNodeId)
{
    if (pNodeId != NULL) *pNodeId = 0;
    if (text == NULL || *text == '\0') return API_E_NODEIDEMPTY;
    U32 v = 0;
    for (const char *p = text; *p; p++) {
        if (*p < '0' || *p > '9') return API_E_NODEIDCHAR;
        v = v * 10 + (U32)(*p - '0');
        if (v >= 65536u) return API_E_NODEIDRANGE;
    }
    if (pNodeId != NULL) *pNodeId = (U16)v;
    return 0;
}

ERRCODE NodeGetById(BaseAccess *ba, U32 mode, U16 nodeId, OVIAPI_RemoteNode *out)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(337);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_NODEID, &nodeId, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "NodeGetById: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    OVIAPI_RemoteNode node;
    memset(&node, 0, sizeof node);
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_REMOTENODE, &node, TR_ITEM_END),
                         result);
    if (rc != 0) {
        ApiLog(rc, "NodeGetById: GetTrDataF(Node)");
        return rc;
    }
    if (result == 0 && out != NULL) *out = node;
    return result;
}

/* Adds every comma-separated item of text (items of at most max
** characters) with data; duplicates are skipped in unique lists. */
static ERRCODE add_items(HLIST list, const char *text, U16 max, const void *data)
{
    const char *cursor = text;
    char token[34];
    for (;;) {
        U8 end = 0;
        GetNextToken(token, (U16)(max + 1), &cursor, &end);
        if (end) return 0;
        while (*cursor != '\0' && *cursor != ',') cursor++;   /* rest of an over-long item */
        ERRCODE rc = MV_ListAddLast(list, token, data);
        if (rc != 0 && rc != MV_LIST_EDUPLICATE) return rc;
    }
}

ERRCODE ServerAliasesListGet(BaseAccess *ba, U32 mode, const char *file, HLIST *pList)
{
    if (pList != NULL) *pList = NULL;
    HLIST list = NULL, sections = NULL;
    const char *text = NULL;
    ERRCODE rc = MV_ListCreate(&list, OVI_ALIAS_SIZE, sizeof(U16), MV_LIST_PLAIN, alias_cmp, NULL);
    if (rc != 0) text = "Server_GetServerNodeIds: Can't create list of Nodes";
    if (rc == 0) {
        rc = Server_GetProfileSections(ba, 1, file, &sections);
        if (rc != 0) text = "GetServerNodeIds: Server_GetProfileNumericSections";
    }
    char name[OVI_ALIAS_SIZE];
    for (ERRCODE e = rc == 0 ? MV_ListGetFirst(sections, name, NULL) : 1; e == 0 && rc == 0;
         e = MV_ListGetNext(sections, name, NULL)) {
        U16 node = 0;
        rc = StrToNodeId(name, &node);
        if (rc != 0) {
            text = "GetServerNodeIds: Cant convert, StrToNodeId";
            break;
        }
        rc = MV_ListAddLast(list, name, &node);
        if (rc != 0) {
            text = "GetServerNodeIds: Cant Add NodeId as alias";
            break;
        }
        char aliases[ALIASES_SIZE];
        rc = Server_GetProfileStr(ba, mode, file, name, "aliases", aliases, ALIASES_SIZE, name);
        if (rc == 0) rc = add_items(list, aliases, OVI_ALIAS_SIZE - 1, &node);
        if (rc != 0) text = "GetServerNodeIds: Cant Add NodeId as alias";
    }
    MV_ListDestroy(&sections);
    return hand_out(rc, text, list, pList);
}

ERRCODE AliasesForNodeIdGet(BaseAccess *ba, U32 mode, const char *file, U16 nodeId, HLIST *pList)
{
    if (pList != NULL) *pList = NULL;
    HLIST list = NULL;
    const char *text = NULL;
    ERRCODE rc = MV_ListCreate(&list, OVI_ALIAS_SIZE, 0, MV_LIST_PLAIN | MV_LIST_UNIQUE | MV_LIST_STRING_ID,
                               NULL, NULL);
    if (rc != 0) text = "Server_GetServerNodeIds: Can't create list of Nodes";
    if (rc == 0 && ba != NULL && !ba->UseLst) {
        char section[8], aliases[ALIASES_SIZE];
        NodeIdToStr(nodeId, section);
        rc = Server_GetProfileStr(ba, mode, file, section, "aliases", aliases, ALIASES_SIZE, "");
        if (rc == 0) {
            rc = add_items(list, aliases, OVI_ALIAS_SIZE - 1, NULL);
            if (rc != 0) text = "Server_GetServerNodeIds: Can't add to list";
        } else {
            text = "Server_GetServerNodeIds: Server_GetProfileStr";
        }
    } else if (rc == 0 && ba == NULL) {
        rc = API_E_NULLBA;
        text = "Server_GetServerNodeIds: NULL baPTR";
    }
    return hand_out(rc, text, list, pList);
}

ERRCODE ServerNodeIdListGet(BaseAccess *ba, U32 mode, const char *file, HLIST *pList)
{
    (void)mode;
    if (pList != NULL) *pList = NULL;
    HLIST list = NULL, sections = NULL;
    const char *text = NULL;
    ERRCODE rc = MV_ListCreate(&list, sizeof(U16), 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) text = "ServerNodeIdListGet: Can't create list of Nodes";
    if (rc == 0) {
        rc = Server_GetProfileSections(ba, 1, file, &sections);
        if (rc != 0) text = "ServerNodeIdListGet: Server_GetProfileNumericSections";
    }
    char name[OVI_ALIAS_SIZE];
    for (ERRCODE e = rc == 0 ? MV_ListGetFirst(sections, name, NULL) : 1; e == 0 && rc == 0;
         e = MV_ListGetNext(sections, name, NULL)) {
        U16 node = 0;
        rc = StrToNodeId(name, &node);
        if (rc != 0) {
            text = "ServerNodeIdListGet: Cant convert, StrToNodeId";
            break;
        }
        rc = MV_ListAddLast(list, &node, NULL);
        if (rc != 0) text = "ServerNodeIdListGet: Cant add to list of nodes";
    }
    MV_ListDestroy(&sections);
    return hand_out(rc, text, list, pList);
}

ERRCODE ServerLogicalLocalNodesGet(BaseAccess *ba, U32 mode, const char *file, HLIST *pList)
{
    if (pList != NULL) *pList = NULL;
    if (ba == NULL) return API_E_NULLBA;
    HLIST list = NULL;
    const char *text = NULL;
    ERRCODE rc = MV_ListCreate(&list, sizeof(U16), 0, MV_LIST_PLAIN | MV_LIST_UNIQUE_SILENT, NULL, NULL);
    if (rc != 0) text = "ServerLogicalLocalNodesGet: Can't create list of Nodes";
    if (rc == 0) {
        U16 current = ba->CurrentNodeId;
        rc = MV_ListAddLast(list, &current, NULL);
        if (rc != 0) text = "ServerLogicalLocalNodesGet: Cant Add NodeId as alias";
    }
    if (rc == 0 && !ba->UseLst) {
        char section[8], nodes[LOCALNODES_SIZE];
        NodeIdToStr(ba->CurrentNodeId, section);
        rc = Server_GetProfileStr(ba, mode, file, section, "localnodes", nodes, LOCALNODES_SIZE, "");
        if (rc != 0) text = "ServerLogicalLocalNodesGet: Server_GetProfileStr";
        const char *cursor = nodes;
        while (rc == 0) {
            char token[6];
            U8 end = 0;
            GetNextToken(token, sizeof token, &cursor, &end);
            if (end) break;
            while (*cursor != '\0' && *cursor != ',') cursor++;
            U16 node = 0;
            if (StrToNodeId(token, &node) != 0) continue;   /* not a node: passed over */
            ERRCODE known = NodeGetById(ba, mode, node, NULL);
            if (known != 0) {
                if (ApiIsServerResult(known)) continue;   /* the server does not know it */
                rc = known;
                text = "ServerLogicalLocalNodesGet: NodeGetById";
                break;
            }
            rc = MV_ListAddLast(list, &node, NULL);
            if (rc != 0) text = "ServerLogicalLocalNodesGet: MV_ListAddTo";
        }
    }
    return hand_out(rc, text, list, pList);
}

ERRCODE NodeIdLogInDefaultGet(BaseAccess *ba, U32 mode, U16 *pNodeId)
{
    if (pNodeId != NULL) *pNodeId = 0;
    char value[32];
    ERRCODE rc = Server_GetProfileStr(ba, mode, OVI_SERVER_PROFILE, "TOPOLOGY", "DefaultLoginNodeId", value,
                                      sizeof value, "");
    if (rc != 0) return rc;
    return StrToNodeId(value, pNodeId);
}

ERRCODE ServerProfileNeedBaseOpen(BaseAccess *ba, U32 mode, U32 *pAnswer)
{
    if (ba == NULL || ba->UseLst) return 0;
    char value[1];
    ERRCODE rc = Server_GetProfileStr(ba, mode, "x", "x", "x", value, sizeof value, "");
    if (pAnswer != NULL) *pAnswer = rc == OVI_E_NOBASE ? 1 : 0;
    return 0;
}
