/* Directory calls: directory entries, items of a node, item records. */
#include "apidir.h"
#include "apiint.h"

#include <stdlib.h>

#define DIRLOG(rc, who, step) ApiLog((rc), who ": " step)

/* Reads n item ids of a reply into a new list in *ids (none when n is 0);
** each failed step is logged with its text. */
static ERRCODE read_item_ids(TrHandle *trh, U32 n, HLIST *ids, const char *createStep, const char *readStep,
                             const char *addStep)
{
    ERRCODE rc = 0;
    if (n != 0) {
        rc = MV_ListCreate(ids, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, NULL, NULL);
        if (rc != 0) ApiLog(rc, createStep);
    }
    for (U32 i = 0; rc == 0 && i < n; i++) {
        OVIAPI_xItemId id;
        rc = GetTrDataF(trh, OVI_SID_XITEMID, &id);
        if (rc != 0) {
            ApiLog(rc, readStep);
            break;
        }
        rc = MV_ListAddLast(*ids, &id, NULL);
        if (rc != 0) ApiLog(rc, addStep);
    }
    return rc;
}

ERRCODE DirectoryEntryContentsFree(DirectoryEntry *entry)
{
    if (entry == NULL) return 0;
    free(entry->Text1);
    free(entry->DirId);
    free(entry->Text2);
    entry->Text1 = NULL;
    entry->DirId = NULL;
    entry->Text2 = NULL;
    return 0;
}

ERRCODE DirectoryEntryListDestroy(HLIST *pList)
{
    if (pList == NULL || *pList == NULL) return 0;
    DirectoryEntry e;
    for (ERRCODE rc = MV_ListGetFirst(*pList, &e, NULL); rc == 0; rc = MV_ListGetNext(*pList, &e, NULL))
        DirectoryEntryContentsFree(&e);
    return MV_ListDestroy(pList);
}

static ERRCODE check_credentials(U32 credLen, const void *cred)
{
    return credLen == 0 && cred != NULL ? API_E_CREDENTIALS : 0;
}

ERRCODE ol_do_xItemIdModifyForDirectoryId(TrHandle *trh, U32 options, U32 word, OVIAPI_xItemId item, U32 credLen,
                                          const void *cred, U32 dirIdLen, const void *dirId, OVIAPI_xItemId newItem)
{
#define WHO "ol_do_xItemIdModifyForDirectoryId"
    if (trh == TR_NULL) return API_E_NULLTRH;
    if (check_credentials(credLen, cred) != 0) {
        DIRLOG(API_E_CREDENTIALS, WHO, "credentials error");
        return API_E_CREDENTIALS;
    }
    if (dirIdLen == 0 && dirId != NULL) {
        DIRLOG(API_E_DIRIDPTR, WHO, "void directory id pointer error");
        return API_E_DIRIDPTR;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(489);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, OVI_SID_ENUMSTEP, &word, OVI_SID_XITEMID, &item,
                                  TR_ITEM_BINARY, cred, credLen, TR_ITEM_BINARY, dirId, dirIdLen, OVI_SID_XITEMID,
                                  &newItem, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    return result;
#undef WHO
}

ERRCODE ol_do_ItemModifyInDirectory(TrHandle *trh, U32 options, U32 word, OVIAPI_xItemId item, U32 credLen,
                                    const void *cred, OVIAPI_Item record, U32 dirIdLen, const void *dirId,
                                    void **dirIdOut, U32 *dirIdLenOut)
{
#define WHO "ol_do_ItemModifyInDirectory"
    if (trh == TR_NULL) return API_E_NULLTRH;
    if (check_credentials(credLen, cred) != 0) {
        DIRLOG(API_E_CREDENTIALS, WHO, "credentials error");
        return API_E_CREDENTIALS;
    }
    if (dirIdLen == 0 && dirId != NULL) {
        DIRLOG(API_E_DIRIDPTR, WHO, "void directory id pointer error");
        return API_E_DIRIDPTR;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(490);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, OVI_SID_ENUMSTEP, &word, OVI_SID_XITEMID, &item,
                                  TR_ITEM_BINARY, cred, credLen, OVI_SID_ITEM, &record, TR_ITEM_BINARY, dirId,
                                  dirIdLen, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, len = 0;
    void *got = NULL;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, I_BINARYALLOC, &got, &len, TR_ITEM_END),
                         result);
    if (rc != 0) {
        free(got);
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    if (dirIdOut != NULL) *dirIdOut = got;
    else free(got);
    if (dirIdLenOut != NULL) *dirIdLenOut = len;
    return result;
#undef WHO
}

ERRCODE ol_do_DirectorySearch(TrHandle *trh, U32 options, OVIAPI_xItemId item, U32 credLen, const void *cred,
                              const char *text1, U32 wordH, const char *text2, OVIAPI_xItemId item2, U32 wordJ,
                              U32 wordK, U32 wordL, const char *text3, U32 *wordOut, U8 *moreOut, HLIST *pList)
{
#define WHO "ol_do_DirectorySearch"
    if (trh == TR_NULL) return API_E_NULLTRH;
    if (check_credentials(credLen, cred) != 0) {
        DIRLOG(API_E_CREDENTIALS, WHO, "credentials error");
        return API_E_CREDENTIALS;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(491);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, OVI_SID_XITEMID, &item, TR_ITEM_BINARY, cred,
                                  credLen, TR_ITEM_STRING, text1, 289u, &wordH, TR_ITEM_STRING, text2,
                                  OVI_SID_XITEMID, &item2, SID_LONG, &wordJ, SID_LONG, &wordK, SID_LONG, &wordL,
                                  TR_ITEM_STRING, text3, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, word = 0, count = 0;
    U8 more = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &word, SID_BYTE, &more, SID_LONG,
                                           &count, TR_ITEM_END),
                         result);
    if (rc != 0) {
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    if (result != 0) return result;
    HLIST list = NULL;
    rc = MV_ListCreate(&list, sizeof(DirectoryEntry), 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) {
        DIRLOG(rc, WHO, "MV_ListCreate");
        return rc;
    }
    for (U32 i = 0; i < count; i++) {
        DirectoryEntry e = {NULL, {0, 0}, NULL, 0, NULL};
        rc = ApiReplyFailure(GetTrDataFVarg(trh, OVI_SID_XITEMID, &e.xItemId, TR_ITEM_STRINGALLOC, &e.Text1,
                                            I_BINARYALLOC, &e.DirId, &e.DirIdLen, TR_ITEM_STRINGALLOC, &e.Text2,
                                            TR_ITEM_END),
                             0);
        if (rc != 0) {
            DirectoryEntryContentsFree(&e);
            DIRLOG(rc, WHO, "GetTrDataFVarg");
            break;
        }
        rc = MV_ListAddLast(list, &e, NULL);
        if (rc != 0) {
            DirectoryEntryContentsFree(&e);
            DIRLOG(rc, WHO, "MV_ListAddTo");
            break;
        }
    }
    if (rc != 0) {
        if (DirectoryEntryListDestroy(&list) != 0) DIRLOG(rc, WHO, "DirectoryEntryListDestroy");
        return rc;
    }
    if (wordOut != NULL) *wordOut = word;
    if (moreOut != NULL) *moreOut = more;
    if (pList != NULL) *pList = list;
    else DirectoryEntryListDestroy(&list);
    return 0;
#undef WHO
}

ERRCODE ol_do_DirectoryEntryGetByXItemId(TrHandle *trh, U32 options, OVIAPI_xItemId item, U32 credLen,
                                         const void *cred, OVIAPI_xItemId item2, const char *text,
                                         DirectoryEntry *entry)
{
#define WHO "ol_do_DirectoryEntryGetByXItemId"
    if (trh == TR_NULL) return API_E_NULLTRH;
    if (check_credentials(credLen, cred) != 0) {
        DIRLOG(API_E_CREDENTIALS, WHO, "credentials error");
        return API_E_CREDENTIALS;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(492);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, OVI_SID_XITEMID, &item, TR_ITEM_BINARY, cred,
                                  credLen, OVI_SID_XITEMID, &item2, TR_ITEM_STRING, text, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    DirectoryEntry local = {NULL, {0, 0}, NULL, 0, NULL};
    DirectoryEntry *e = entry != NULL ? entry : &local;
    e->Text1 = NULL;
    e->DirId = NULL;
    e->Text2 = NULL;
    e->DirIdLen = 0;
    U32 result = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_XITEMID, &e->xItemId,
                                           TR_ITEM_STRINGALLOC, &e->Text1, I_BINARYALLOC, &e->DirId, &e->DirIdLen,
                                           TR_ITEM_STRINGALLOC, &e->Text2, TR_ITEM_END),
                         result);
    if (rc != 0) {
        DirectoryEntryContentsFree(e);
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    if (entry == NULL && DirectoryEntryContentsFree(&local) != 0)
        DIRLOG(rc, WHO, "DirectoryEntryContentsFree");
    return result;
#undef WHO
}

ERRCODE ol_do_ItemEnum(TrHandle *trh, U32 word, U32 options, U32 setId, U32 maximum, HLIST *pItems, HLIST *pIds,
                       U8 *moreOut)
{
#define WHO "ol_do_ItemEnum"
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(497);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &word, OVI_SID_MODE, &options, OVI_SID_SETID, &setId,
                                  SID_LONG, &maximum, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, nItems = 0, nIds = 0;
    U8 more = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_BYTE, &more, SID_LONG, &nItems,
                                           SID_LONG, &nIds, TR_ITEM_END),
                         result);
    if (rc != 0) {
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    if (result != 0) return result;
    HLIST items = NULL, ids = NULL;
    OVIAPI_Item *rec = (OVIAPI_Item *)calloc(1, sizeof *rec);
    if (rec == NULL) rc = API_E_NOMEM;
    if (rc == 0 && nItems != 0) {
        rc = MV_ListCreate(&items, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Item), MV_LIST_PLAIN, NULL, NULL);
        if (rc != 0) DIRLOG(rc, WHO, "MV_ListCreate");
    }
    for (U32 i = 0; rc == 0 && i < nItems; i++) {
        rc = GetTrDataF(trh, OVI_SID_ITEM, rec);
        if (rc != 0) {
            DIRLOG(rc, WHO, "GetTrDataF(Item)");
            break;
        }
        rc = MV_ListAddLast(items, &rec->ItemKey, rec);
        if (rc != 0) DIRLOG(rc, WHO, "MV_ListAddTo");
    }
    free(rec);
    if (rc == 0)
        rc = read_item_ids(trh, nIds, &ids, WHO ": MV_ListCreate", WHO ": GetTrDataF(xItemId)", WHO ": MV_ListAddTo");
    if (rc != 0) {
        if (items != NULL && MV_ListDestroy(&items) != 0) DIRLOG(rc, WHO, "MV_ListDestroy(1)");
        if (ids != NULL && MV_ListDestroy(&ids) != 0) DIRLOG(rc, WHO, "MV_ListDestroy(2)");
        return rc;
    }
    if (moreOut != NULL) *moreOut = more;
    if (pItems != NULL) *pItems = items;
    else if (items != NULL && MV_ListDestroy(&items) != 0) DIRLOG(API_E_LISTCREATE, WHO, "MV_ListDestroy(3)");
    if (pIds != NULL) *pIds = ids;
    else if (ids != NULL && MV_ListDestroy(&ids) != 0) DIRLOG(API_E_LISTCREATE, WHO, "MV_ListDestroy(4)");
    return 0;
#undef WHO
}

ERRCODE ol_do_ItemSelectByNodeId(TrHandle *trh, U32 options, U16 nodeId, U32 wordM, U32 wordN, U32 wordP,
                                 U32 *setIdOut, U32 *wordOut, U8 *moreOut, HLIST *pIds)
{
#define WHO "ol_do_ItemSelectByNodeId"
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(498);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, OVI_SID_NODEID, &nodeId, 289u, &wordM, 289u,
                                  &wordN, SID_LONG, &wordP, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, setId = 0, word = 0, count = 0;
    U8 more = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_SETID, &setId, SID_LONG, &word,
                                           SID_BYTE, &more, SID_LONG, &count, TR_ITEM_END),
                         result);
    if (rc != 0) {
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    if (result != 0) return result;
    HLIST ids = NULL;
    rc = read_item_ids(trh, count, &ids, WHO ": MV_ListCreate", WHO ": GetTrDataF", WHO ": MV_ListAddTo");
    if (rc != 0) {
        if (ids != NULL && MV_ListDestroy(&ids) != 0) DIRLOG(rc, WHO, "MV_ListDestroy(1)");
        return rc;
    }
    if (setIdOut != NULL) *setIdOut = setId;
    if (wordOut != NULL) *wordOut = word;
    if (moreOut != NULL) *moreOut = more;
    if (pIds != NULL) *pIds = ids;
    else if (ids != NULL && MV_ListDestroy(&ids) != 0) DIRLOG(API_E_LISTCREATE, WHO, "MV_ListDestroy(2)");
    return 0;
#undef WHO
}

ERRCODE ol_do_ItemGetById(TrHandle *trh, U32 options, OVIAPI_xItemId item, OVIAPI_Item *out)
{
#define WHO "ol_do_ItemGetById"
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(499);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, OVI_SID_XITEMID, &item, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    OVIAPI_Item *rec = (OVIAPI_Item *)calloc(1, sizeof *rec);
    if (rec == NULL) return API_E_NOMEM;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_ITEM, rec, TR_ITEM_END), result);
    if (rc != 0) {
        free(rec);
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    if (out != NULL && result == 0) *out = *rec;
    free(rec);
    return result;
#undef WHO
}

ERRCODE ol_do_ItemUpdateById(TrHandle *trh, U32 options, OVIAPI_Item record)
{
#define WHO "ol_do_ItemUpdateById"
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(500);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, OVI_SID_ITEM, &record, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    return result;
#undef WHO
}

ERRCODE do_xItemIdGetByUserId(TrHandle *trh, U32 options, const char *userId, OVIAPI_xItemId *out)
{
#define WHO "do_xItemIdGetByUserId"
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(530);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, TR_ITEM_STRING, userId, TR_ITEM_END);
    if (rc != 0) {
        DIRLOG(rc, WHO, "PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    OVIAPI_xItemId id = {0, 0};
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_XITEMID, &id, TR_ITEM_END), result);
    if (rc != 0) {
        DIRLOG(rc, WHO, "GetTrResponseVarg");
        return rc;
    }
    if (out != NULL) *out = id;
    return result;
#undef WHO
}

/* ---- public halves ---- */

ERRCODE ol_xItemIdModifyForDirectoryId(BaseAccess *ba, U32 options, U32 word, OVIAPI_xItemId item, U32 credLen,
                                       const void *cred, U32 dirIdLen, const void *dirId, OVIAPI_xItemId newItem)
{
    if (ba == NULL) return API_E_NULLBA;
    return ol_do_xItemIdModifyForDirectoryId(ba->trh, options, word, item, credLen, cred, dirIdLen, dirId, newItem);
}

ERRCODE ol_ItemModifyInDirectory(BaseAccess *ba, U32 options, U32 word, OVIAPI_xItemId item, U32 credLen,
                                 const void *cred, OVIAPI_Item record, U32 dirIdLen, const void *dirId,
                                 void **dirIdOut, U32 *dirIdLenOut)
{
    if (ba == NULL) return API_E_NULLBA;
    return ol_do_ItemModifyInDirectory(ba->trh, options, word, item, credLen, cred, record, dirIdLen, dirId,
                                       dirIdOut, dirIdLenOut);
}

ERRCODE ol_DirectorySearch(BaseAccess *ba, U32 options, OVIAPI_xItemId item, U32 credLen, const void *cred,
                           const char *text1, U32 wordH, const char *text2, OVIAPI_xItemId item2, U32 wordJ,
                           U32 wordK, U32 wordL, const char *text3, U32 *wordOut, U8 *moreOut, HLIST *pList)
{
    if (ba == NULL) return API_E_NULLBA;
    return ol_do_DirectorySearch(ba->trh, options, item, credLen, cred, text1, wordH, text2, item2, wordJ, wordK,
                                 wordL, text3, wordOut, moreOut, pList);
}

ERRCODE ol_DirectoryEntryGetByXItemId(BaseAccess *ba, U32 options, OVIAPI_xItemId item, U32 credLen,
                                      const void *cred, OVIAPI_xItemId item2, const char *text,
                                      DirectoryEntry *entry)
{
    if (ba == NULL) return API_E_NULLBA;
    return ol_do_DirectoryEntryGetByXItemId(ba->trh, options, item, credLen, cred, item2, text, entry);
}

ERRCODE ol_ItemEnum(BaseAccess *ba, U32 word, U32 options, U32 setId, U32 maximum, HLIST *pItems, HLIST *pIds,
                    U8 *moreOut)
{
    if (ba == NULL) return API_E_NULLBA;
    return ol_do_ItemEnum(ba->trh, word, options, setId, maximum, pItems, pIds, moreOut);
}

ERRCODE ol_ItemSelectByNodeId(BaseAccess *ba, U32 options, U16 nodeId, U32 wordM, U32 wordN, U32 wordP,
                              U32 *setIdOut, U32 *wordOut, U8 *moreOut, HLIST *pIds)
{
    if (ba == NULL) return API_E_NULLBA;
    return ol_do_ItemSelectByNodeId(ba->trh, options, nodeId, wordM, wordN, wordP, setIdOut, wordOut, moreOut, pIds);
}

ERRCODE ol_ItemGetById(BaseAccess *ba, U32 options, OVIAPI_xItemId item, OVIAPI_Item *out)
{
    if (ba == NULL) return API_E_NULLBA;
    return ol_do_ItemGetById(ba->trh, options, item, out);
}

ERRCODE ol_ItemUpdateById(BaseAccess *ba, U32 options, OVIAPI_Item record)
{
    if (ba == NULL) return API_E_NULLBA;
    return ol_do_ItemUpdateById(ba->trh, options, record);
}

ERRCODE xItemIdGetByUserId(BaseAccess *ba, U32 options, const char *userId, OVIAPI_xItemId *out)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return OVI_E_NOTSUPPORTED;
    return do_xItemIdGetByUserId(ba->trh, options, userId, out);
}
