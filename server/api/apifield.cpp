/* Field holders: identifiers, value and holder lists, and the server calls
** 504 to 513. */
#include "apiint.h"
#include "apifield.h"

#include "oviapi2.h"
#include "oviapi22.h"

#include <stdarg.h>
#include <stdlib.h>

static_assert(sizeof(FHStruct) >= 48, "FHStruct head");

/* ---- identifiers ---- */

void FieldHolderIdxSetNull(OVIAPI_xFHId *id)
{
    if (id != NULL) FieldHolderIdxSet(id, 0, 0, 0);
}

int FieldHolderIdxIsNull(OVIAPI_xFHId id)
{
    OVIAPI_xFHId null;
    memset(&null, 0, sizeof null);
    return FieldHolderIdxEqual(&id, &null);
}

int FieldHolderIsVirtual(const FHStruct *holder)
{
    return holder != NULL && FieldHolderIdxIsNull(holder->xFHId2);
}

/* ---- value lists ---- */

static void name_key(char key[FH_NAME_SIZE], const char *name)
{
    memset(key, 0, FH_NAME_SIZE);
    if (name != NULL) strncpy(key, name, FH_NAME_SIZE - 1);
}

ERRCODE FieldHolderValListCreate(HLIST *list)
{
    if (list == NULL) {
        ApiLog(FH_E_NULLARG, "FieldHolderValListCreate: ValListPtr is null");
        return FH_E_NULLARG;
    }
    ERRCODE rc = MV_ListCreate(list, FH_NAME_SIZE, sizeof(ValStruct), MV_LIST_STRING_ID | MV_LIST_UNIQUE, NULL, NULL);
    if (rc != 0) ApiLog(rc, "FieldHolderValListCreate: MVListCreate");
    return rc;
}

ERRCODE FieldHolderValListAddVal(HLIST list, const char *name, U32 structId, const void *val, U32 length)
{
    if (list == NULL) {
        ApiLog(FH_E_NULLLIST, "FieldHolderValListAddVal: ValList is null");
        return FH_E_NULLLIST;
    }
    ValStruct v = {NULL, structId, NULL, length};
    if (length != 0) {
        v.Val = malloc(length);
        if (v.Val == NULL) {
            ApiLog(FH_E_NOMEM, "FieldHolderValListAddVal: (Val)malloc error");
            return FH_E_NOMEM;
        }
        memcpy(v.Val, val, length);
    }
    if (name != NULL && name[0] != '\0') {
        v.FieldName = strdup(name);
        if (v.FieldName == NULL) {
            free(v.Val);
            ApiLog(FH_E_NOMEM, "FieldHolderValListAddVal: (FieldName)malloc error");
            return FH_E_NOMEM;
        }
    }
    char key[FH_NAME_SIZE];
    name_key(key, name);
    ERRCODE rc = MV_ListAddLast(list, key, &v);
    if (rc != 0) {
        free(v.Val);
        free(v.FieldName);
        ApiLog(rc, "FieldHolderValListAddVal: MV_ListAddLast");
    }
    return rc;
}

static ERRCODE val_step(HLIST list, char *name, ValStruct *val, bool first)
{
    const char *who = first ? "FieldHolderValListGetFirst" : "FieldHolderValListGetNext";
    char text[96];
    if (list == NULL) {
        snprintf(text, sizeof text, "%s: FHList is null", who);
        ApiLog(FH_E_NULLLIST, text);
        return FH_E_NULLLIST;
    }
    if (name == NULL && val == NULL) {
        ERRCODE rc = first ? FH_E_NOPRIVLIST : FH_E_NULLLIST;
        snprintf(text, sizeof text, "%s: FieldName and ValStructPtr are null", who);
        ApiLog(rc, text);
        return rc;
    }
    char key[FH_NAME_SIZE];
    ValStruct v;
    ERRCODE rc = first ? MV_ListGetFirst(list, key, &v) : MV_ListGetNext(list, key, &v);
    if (rc == MV_LIST_EEND) return rc;
    if (rc != 0) {
        snprintf(text, sizeof text, "%s: %s", who, first ? "MV_ListGetFirst" : "MV_ListGetNext");
        ApiLog(rc, text);
        return rc;
    }
    if (name != NULL) memcpy(name, key, FH_NAME_SIZE);
    if (val != NULL) *val = v;
    return 0;
}

ERRCODE FieldHolderValListGetFirst(HLIST list, char *name, ValStruct *val) { return val_step(list, name, val, true); }
ERRCODE FieldHolderValListGetNext(HLIST list, char *name, ValStruct *val) { return val_step(list, name, val, false); }

ERRCODE FieldHolderValListGetByName(HLIST list, ValStruct *val, const char *name)
{
    if (list == NULL) return FH_E_NULLLIST;
    if (val == NULL || name == NULL) return FH_E_NULLARG;
    char key[FH_NAME_SIZE];
    name_key(key, name);
    ERRCODE rc = MV_ListGet(list, key, val);
    if (rc != 0) ApiLog(rc, "FieldHolderValListGetByName: MV_ListGet");
    return rc;
}

ERRCODE FieldHolderValListDestroy(HLIST *list)
{
    if (list == NULL) {
        ApiLog(FH_E_NULLARG, "FieldHolderValListDestroy: ValListPtr is null");
        return FH_E_NULLARG;
    }
    if (*list == NULL) return 0;
    U8 first = 1, end = 0;
    for (;;) {
        char key[FH_NAME_SIZE];
        ValStruct v;
        ERRCODE rc = GetMVListElem(*list, key, &v, &first, &end);
        if (rc != 0) {
            ApiLog(rc, "FieldHolderValListDestroy: GetMVListElem");
            return rc;
        }
        if (end) break;
        free(v.Val);
        free(v.FieldName);
    }
    ERRCODE rc = MV_ListDestroy(list);
    if (rc != 0) ApiLog(rc, "FieldHolderValListDestroy: MV_ListDestroy");
    *list = NULL;
    return rc;
}

/* ---- holder lists ---- */

ERRCODE FieldHolderListCreate(HLIST *list)
{
    if (list == NULL) {
        ApiLog(FH_E_NULLARG, "FieldHolderListCreate: FHListPtr is null");
        return FH_E_NULLARG;
    }
    ERRCODE rc = MV_ListCreate(list, sizeof(OVIAPI_xFHId), sizeof(FHStruct), MV_LIST_PLAIN,
                               (IDCMPPROCPTR)FieldHolderIdxCmp, NULL);
    if (rc != 0) ApiLog(rc, "FieldHolderListCreate: MV_ListCreate");
    return rc;
}

static ERRCODE holder_check(HLIST list, const FHStruct *holder, const char *who)
{
    char text[96];
    if (list == NULL) {
        snprintf(text, sizeof text, "%s: FHList is null", who);
        ApiLog(FH_E_NULLLIST, text);
        return FH_E_NULLLIST;
    }
    if (holder == NULL) {
        snprintf(text, sizeof text, "%s: FHStructPtr is null", who);
        ApiLog(FH_E_NULLHOLDER, text);
        return FH_E_NULLHOLDER;
    }
    return 0;
}

ERRCODE FieldHolderListGet(HLIST list, FHStruct *holder, const OVIAPI_xFHId *id)
{
    if (ERRCODE rc = holder_check(list, holder, "FieldHolderListGet")) return rc;
    ERRCODE rc = MV_ListGet(list, id, holder);
    if (rc != 0) ApiLog(rc, "FieldHolderListGet: MV_ListGet");
    return rc;
}

ERRCODE FieldHolderListGetFirst(HLIST list, FHStruct *holder)
{
    if (ERRCODE rc = holder_check(list, holder, "FieldHolderListGetFirst")) return rc;
    OVIAPI_xFHId id;
    ERRCODE rc = MV_ListGetFirst(list, &id, holder);
    if (rc != 0) ApiLog(rc, "FieldHolderListGetFirst: MV_ListGetFirst");
    return rc;
}

ERRCODE FieldHolderListGetNext(HLIST list, FHStruct *holder)
{
    if (ERRCODE rc = holder_check(list, holder, "FieldHolderListGetNext")) return rc;
    OVIAPI_xFHId id;
    ERRCODE rc = MV_ListGetNext(list, &id, holder);
    if (rc != 0 && rc != MV_LIST_EEND) ApiLog(rc, "FieldHolderListGetNext: MV_ListGetNext");
    return rc;
}

ERRCODE FieldHolderListDestroy(HLIST *list)
{
    if (list == NULL) {
        ApiLog(FH_E_NULLARG, "FieldHolderListDestroy: FHListPtr is null");
        return FH_E_NULLARG;
    }
    if (*list == NULL) return 0;
    U8 first = 1, end = 0;
    for (;;) {
        OVIAPI_xFHId id;
        FHStruct h;
        ERRCODE rc = GetMVListElem(*list, &id, &h, &first, &end);
        if (rc != 0) {
            ApiLog(rc, "FieldHolderListDestroy: GetMVListElem");
            return rc;
        }
        if (end) break;
        if (h.ValList != NULL && (rc = FieldHolderValListDestroy(&h.ValList)) != 0) {
            ApiLog(rc, "FieldHolderListDestroy: FieldHolderValListDestroy");
            return rc;
        }
    }
    ERRCODE rc = MV_ListDestroy(list);
    if (rc != 0) ApiLog(rc, "FieldHolderListDestroy: MV_ListDestroy");
    *list = NULL;
    return rc;
}

ERRCODE GetMVListElem(HLIST list, void *id, void *data, U8 *first, U8 *end)
{
    ERRCODE rc;
    const char *step;
    if (*first) {
        *first = 0;
        rc = MV_ListGetFirst(list, id, data);
        step = "GetMVListElem: MV_ListGetFirst";
    } else {
        rc = MV_ListGetNext(list, id, data);
        step = "GetMVListElem: MV_ListGetNext";
    }
    *end = 0;
    if (rc == MV_LIST_EEND) {
        *end = 1;
        return 0;
    }
    if (rc != 0) ApiLog(rc, step);
    return rc;
}

/* ---- server calls ---- */

static ERRCODE parent_layout(U16 type, U32 *structId, const char *text)
{
    ERRCODE rc = RecTypeToStructId(structId, type);
    if (rc != 0) ApiLog(rc, text);
    return rc;
}

static ERRCODE reply_result(TrHandle *trh, TrHeader *h, U32 *result, const char *text)
{
    ERRCODE rc = GetTrResponseVarg(trh, h, SID_RESULT, result, TR_ITEM_END);
    if (rc != 0) ApiLog(rc, text);
    return rc;
}

ERRCODE do_FieldHolderCreate(TrHandle *trh, U32 options, U16 parentType, const void *parentId, U16 holderType,
                             OVIAPI_xFHId *newId)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (parentId == NULL) return FH_E_NULLPARENT;
    if (newId == NULL) return FH_E_NULLHOLDER;
    U32 parentSid = 0;
    if (ERRCODE rc = parent_layout(parentType, &parentSid, "do_FieldHolderCreate: RecTypeToStructId")) return rc;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(504);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_FHRECTYPE, &parentType, parentSid, parentId,
                                  SID_FHTYPE, &holderType, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderCreate: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    OVIAPI_xFHId got;
    memset(&got, 0, sizeof got);
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_XFHID, &got, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderCreate: GetTrResponseVarg");
        return rc;
    }
    if (result == 0) *newId = got;
    return result;
}

ERRCODE FieldHolderCreate(BaseAccess *ba, U32 options, U16 parentType, const void *parentId, U16 holderType,
                          OVIAPI_xFHId *newId)
{
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderCreate(ba->trh, options, parentType, parentId, holderType, newId);
}

/* Count and packed size of a value list (null: none). */
static ERRCODE values_size(TrHandle *trh, HLIST values, U32 *count, U32 *bytes, const char *who)
{
    *count = 0;
    *bytes = 0;
    if (values == NULL) return 0;
    char text[128];
    U8 first = 1, end = 0;
    for (;;) {
        char key[FH_NAME_SIZE];
        ValStruct v;
        ERRCODE rc = GetMVListElem(values, key, &v, &first, &end);
        if (rc != 0) {
            snprintf(text, sizeof text, "%s: GetMVListElem", who);
            ApiLog(rc, text);
            return rc;
        }
        if (end) return 0;
        U32 size = 0;
        if ((rc = PackStructSizeGet(trh, v.StructId, &size)) != 0) {
            snprintf(text, sizeof text, "%s: PackStructSizeGet", who);
            ApiLog(rc, text);
            return rc;
        }
        (*count)++;
        *bytes += 4 + size;
    }
}

/* Each value's structure id and value, in list order. A value shorter
** than its layout's memory size is sent from a zeroed copy. */
static ERRCODE values_put(TrHandle *trh, HLIST values, const char *who, const char *idStep, const char *valStep)
{
    if (values == NULL) return 0;
    char text[128];
    U8 first = 1, end = 0;
    for (;;) {
        char key[FH_NAME_SIZE];
        ValStruct v;
        ERRCODE rc = GetMVListElem(values, key, &v, &first, &end);
        if (rc != 0) {
            snprintf(text, sizeof text, "%s: GetMVListElem", who);
            ApiLog(rc, text);
            return rc;
        }
        if (end) return 0;
        if ((rc = PutTrDataF(trh, SID_FHSTRUCT, &v.StructId)) != 0) {
            ApiLog(rc, idStep);
            return rc;
        }
        U32 full = 0;
        if ((rc = FullStructSizeGet(trh, v.StructId, &full)) != 0) {
            ApiLog(rc, valStep);
            return rc;
        }
        void *buf = calloc(1, full != 0 ? full : 1);
        if (buf == NULL) return FH_E_NOMEM;
        if (v.Val != NULL) memcpy(buf, v.Val, v.Length < full ? v.Length : full);
        rc = PutTrDataF(trh, v.StructId, buf);
        free(buf);
        if (rc != 0) {
            ApiLog(rc, valStep);
            return rc;
        }
    }
}

ERRCODE do_FieldHolderUpdate(TrHandle *trh, U32 options, U16 holderType, OVIAPI_xFHId id, const char *text,
                             HLIST values)
{
    static const char who[] = "do_FieldHolderUpdate";
    if (trh == NULL) return API_E_NULLTRH;
    U32 count = 0, bytes = 0;
    if (values != NULL) {
        ERRCODE rc = MV_ListGetElemNum(values, &count);
        if (rc != 0) {
            ApiLog(rc, "do_FieldHolderUpdate: MV_ListGetElemNum");
            return rc;
        }
    }
    if (ERRCODE rc = values_size(trh, values, &count, &bytes, who)) return rc;
    U32 fixed = 0;
    ERRCODE rc = GetTrSizeOfDataFVarg(trh, &fixed, OVI_SID_MODE, 1u, SID_FHRECTYPE, 1u, SID_XFHID, 1u,
                                      TR_ITEM_STRING, text, SID_LONG, 1u, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderUpdate: GetTrSizeOfDataFVarg 1");
        return rc;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(509);
    h.size = fixed + bytes;
    if ((rc = PutTrRequest(trh, &h)) != 0) {
        ApiLog(rc, "do_FieldHolderUpdate: PutTrRequest");
        return rc;
    }
    rc = PutTrDataFVarg(trh, OVI_SID_MODE, &options, SID_FHRECTYPE, &holderType, SID_XFHID, &id, TR_ITEM_STRING,
                        text, SID_LONG, &count, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderUpdate: PutTrDataFVarg ");
        return rc;
    }
    if ((rc = values_put(trh, values, who, "do_FieldHolderUpdate: PutTrDataF (&ValStruct.StructId)",
                         "do_FieldHolderUpdate: PutTrDataF (ValStruct.Val)")) != 0)
        return rc;
    U32 result = 0;
    if ((rc = reply_result(trh, &h, &result, "do_FieldHolderUpdate: GetTrResponseVarg(apicode)")) != 0) return rc;
    return result;
}

ERRCODE FieldHolderUpdate(BaseAccess *ba, U32 options, U16 holderType, OVIAPI_xFHId id, const char *text,
                          HLIST values)
{
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderUpdate(ba->trh, options, holderType, id, text, values);
}

ERRCODE do_FieldHolderSelectByParentId(TrHandle *trh, U32 options, U32 wordA, U32 wordB, U16 parentType,
                                       const void *parentId, U16 holderType, const char *condition,
                                       HLIST values, U32 maximum, U32 *setId, U32 *count, U8 *more)
{
    static const char who[] = "do_FieldHolderSelectByParentId";
    if (trh == NULL) return API_E_NULLTRH;
    if (parentId == NULL) return FH_E_NULLPARENT;
    if (setId == NULL) return FH_E_NULLSETID;
    U32 n = 0, bytes = 0;
    if (ERRCODE rc = values_size(trh, values, &n, &bytes, who)) return rc;
    U32 parentSid = 0;
    if (ERRCODE rc = parent_layout(parentType, &parentSid, "do_FieldHolderSelectByParentId: RecTypeToStructId"))
        return rc;
    U32 fixed = 0;
    ERRCODE rc = GetTrSizeOfDataFVarg(trh, &fixed, OVI_SID_MODE, 1u, 289u, 1u, 289u, 1u, SID_FHRECTYPE, 1u,
                                      parentSid, 1u, SID_FHTYPE, 1u, TR_ITEM_STRING, condition, SID_LONG, 1u,
                                      SID_LONG, 1u, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderSelectByParentId: GetTrSizeOfDataFVarg");
        return rc;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(505);
    h.size = fixed + bytes;
    rc = PutTrRequest(trh, &h);
    if (rc == 0)
        rc = PutTrDataFVarg(trh, OVI_SID_MODE, &options, 289u, &wordA, 289u, &wordB, SID_FHRECTYPE, &parentType,
                            parentSid, parentId, SID_FHTYPE, &holderType, TR_ITEM_STRING, condition, SID_LONG,
                            &maximum, SID_LONG, &n, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderSelectByParentId: PutTrRequestVarg");
        return rc;
    }
    if ((rc = values_put(trh, values, who, "do_FieldHolderSelectByParentId: PutTrDataF 1",
                         "do_FieldHolderSelectByParentId: PutTrDataF 2")) != 0)
        return rc;
    U32 result = 0, gotSet = 0, gotCount = 0;
    U8 gotMore = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_SETID, &gotSet, SID_LONG, &gotCount,
                                           SID_BYTE, &gotMore, TR_ITEM_END),
                         result);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderSelectByParentId: GetTrResponseVarg");
        return rc;
    }
    if (result == 0) {
        *setId = gotSet;
        if (count != NULL) *count = gotCount;
        if (more != NULL) *more = gotMore;
    }
    return result;
}

ERRCODE FieldHolderSelectByParentId(BaseAccess *ba, U32 options, U32 wordA, U32 wordB, U16 parentType,
                                    const void *parentId, U16 holderType, const char *condition, HLIST values,
                                    U32 maximum, U32 unused1, U32 unused2, U32 *setId, U32 *count, U8 *more)
{
    (void)unused1;
    (void)unused2;
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderSelectByParentId(ba->trh, options, wordA, wordB, parentType, parentId, holderType,
                                          condition, values, maximum, setId, count, more);
}

/* One value of a reply: name, structure id, value (a text for id 1, which
** has no layout, else the layout's full memory size). Appended to list;
** what was taken for it is freed on failure. */
static ERRCODE value_read(TrHandle *trh, HLIST list, const char *const steps[6])
{
    ValStruct v = {NULL, 0, NULL, 0};
    ERRCODE rc = GetTrDataFVarg(trh, TR_ITEM_STRINGALLOC, &v.FieldName, SID_FHSTRUCT, &v.StructId, TR_ITEM_END);
    if (rc == TR_ERR_NULLSTR) rc = 0;
    if (rc != 0) {
        ApiLog(rc, steps[0]);
        free(v.FieldName);
        return rc;
    }
    if (v.StructId == FH_STRUCT_TEXT) {
        char *t = NULL;
        rc = GetTrDataFVarg(trh, TR_ITEM_STRINGALLOC, &t, TR_ITEM_END);
        if (rc == TR_ERR_NULLSTR) rc = 0;
        if (rc != 0) {
            ApiLog(rc, steps[1]);
            free(t);
            free(v.FieldName);
            return rc;
        }
        v.Val = t;
        v.Length = t != NULL ? (U32)strlen(t) : 0;
    } else {
        U32 full = 0;
        if ((rc = FullStructSizeGet(trh, v.StructId, &full)) != 0) {
            ApiLog(rc, steps[2]);
            free(v.FieldName);
            return rc;
        }
        v.Val = calloc(1, full != 0 ? full : 1);
        if (v.Val == NULL) {
            free(v.FieldName);
            return FH_E_NOMEM;
        }
        v.Length = full;
        if ((rc = GetTrDataF(trh, v.StructId, v.Val)) != 0) {
            ApiLog(rc, steps[3]);
            free(v.Val);
            free(v.FieldName);
            return rc;
        }
    }
    char key[FH_NAME_SIZE];
    name_key(key, v.FieldName);
    if ((rc = MV_ListAddLast(list, key, &v)) != 0) {
        ApiLog(rc, steps[4]);
        free(v.Val);
        free(v.FieldName);
    }
    return rc;
}

ERRCODE do_FieldHolderGetById(TrHandle *trh, U32 options, U32 wordC, U16 holderType, OVIAPI_xFHId id,
                              FHStruct *holder)
{
    static const char *const steps[6] = {
        "do_FieldHolderGetById: GetTrDataFVarg 1", "do_FieldHolderGetById: GetTrDataFVarg 2",
        "do_FieldHolderGetById: FullStructSizeGet(StructId)", "do_FieldHolderGetById: GetTrResponse",
        "do_FieldHolderGetById: MV_ListAddLast", ""};
    if (trh == NULL) return API_E_NULLTRH;
    if (holder == NULL) return FH_E_NULLHOLDER;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(506);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_FHWORD, &wordC, SID_FHRECTYPE, &holderType,
                                  SID_XFHID, &id, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderGetById: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, n = 0;
    FHStruct got;
    memset(&got, 0, sizeof got);
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_FHHEAD, &got, 273u,
                                           &got.Extra, SID_LONG, &n, TR_ITEM_END),
                         result);
    if (rc != 0) {
        ApiLog(rc, "doxx_FieldHolderGetById: GetTrResponseVarg 1");
        return rc;
    }
    if (result != 0) return result;
    if (n != 0) {
        if ((rc = FieldHolderValListCreate(&got.ValList)) != 0) {
            ApiLog(rc, "do_FieldHolderGetById: FieldHolderValListCreate");
            return rc;
        }
        for (U32 i = 0; i < n && rc == 0; i++) rc = value_read(trh, got.ValList, steps);
        if (rc != 0) {
            AbortTr(trh);
            FieldHolderValListDestroy(&got.ValList);
            return rc;
        }
    }
    *holder = got;
    return 0;
}

ERRCODE FieldHolderGetById(BaseAccess *ba, U32 options, U32 wordC, U16 holderType, OVIAPI_xFHId id,
                           FHStruct *holder)
{
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderGetById(ba->trh, options, wordC, holderType, id, holder);
}

ERRCODE do_FieldHolderEnum(TrHandle *trh, U32 mode, U32 options, U32 maximum, U32 setId, U32 wordE, HLIST *list,
                           U8 *more)
{
    static const char *const steps[6] = {
        "do_FieldHolderEnum: GetTrDataF(&ValStruct.FieldName)", "do_FieldHolderEnum: GetTrDataF(&ValStruct.FieldName)",
        "do_FieldHolderEnum: FullStructSizeGet(StructId)", "do_FieldHolderEnum: GetTrDataF(ValStruct.Val)",
        "do_FieldHolderEnum: Can't add ValStruct to list", ""};
    if (trh == NULL) return API_E_NULLTRH;
    if (list == NULL) return FH_E_NULLFHLIST;
    bool created = false;
    ERRCODE rc;
    if (*list == NULL) {
        if ((rc = FieldHolderListCreate(list)) != 0) {
            ApiLog(rc, "do_FieldHolderEnum: FieldHolderListCreate");
            return rc;
        }
        created = true;
    }
    struct Drop {
        HLIST *list;
        bool armed;
        ~Drop()
        {
            if (armed) FieldHolderListDestroy(list);
        }
    } drop{list, created};
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(507);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &mode, OVI_SID_MODE, &options, OVI_SID_SETID, &setId,
                          SID_FHWORD, &wordE, SID_LONG, &maximum, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderEnum: PutTrRequestVarg");
        return rc;
    }
    if ((rc = GetTrResponse(trh, &h)) != 0) {
        ApiLog(rc, "do_FieldHolderEnum: GetTrResponse");
        return rc;
    }
    U32 result = 0, n = 0;
    if ((rc = GetTrDataF(trh, SID_RESULT, &result)) != 0) {
        ApiLog(rc, "do_FieldHolderEnum: GetTrDataF(apicode)");
        return rc;
    }
    if (result != 0) return result;
    if ((rc = GetTrDataF(trh, SID_LONG, &n)) != 0) {
        ApiLog(rc, "do_FieldHolderEnum: GetTrDataF(num_fh)");
        return rc;
    }
    for (U32 i = 0; i < n; i++) {
        FHStruct fh;
        memset(&fh, 0, sizeof fh);
        if ((rc = FieldHolderValListCreate(&fh.ValList)) != 0) {
            ApiLog(FH_E_ENUM, "do_FieldHolderEnum: FieldHolderValListCreate(FHStruct.ValList)");
            return FH_E_ENUM;
        }
        U32 values = 0;
        if ((rc = GetTrDataFVarg(trh, SID_XFHID, &fh.xFHId, SID_LONG, &values, TR_ITEM_END)) != 0) {
            ApiLog(FH_E_ENUM, "do_FieldHolderEnum: GetTrDataFVarg");
            FieldHolderValListDestroy(&fh.ValList);
            return FH_E_ENUM;
        }
        for (U32 j = 0; j < values && rc == 0; j++) rc = value_read(trh, fh.ValList, steps);
        if (rc == 0 && (rc = MV_ListAddLast(*list, &fh.xFHId, &fh)) != 0)
            ApiLog(FH_E_ENUM, "do_FieldHolderEnum: Can't add FHStruct to list");
        if (rc != 0) {
            FieldHolderValListDestroy(&fh.ValList);
            return FH_E_ENUM;
        }
    }
    U8 end = 0;
    if ((rc = GetTrDataF(trh, SID_BYTE, &end)) != 0) {
        ApiLog(rc, "do_FieldHolderEnum: GetTrDataF(endEnum)");
        return rc;
    }
    if (more != NULL) *more = end;
    drop.armed = false;
    return 0;
}

ERRCODE FieldHolderEnum(BaseAccess *ba, U32 mode, U32 options, U16 unused1, U16 unused2, U32 maximum, U32 setId,
                        U32 wordE, HLIST *list, U8 *more)
{
    (void)unused1;
    (void)unused2;
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderEnum(ba->trh, mode, options, maximum, setId, wordE, list, more);
}

/* A request of options, a 16-bit type and a holder id; result only. */
static ERRCODE holder_request(TrHandle *trh, U32 code, U32 options, U16 type, const OVIAPI_xFHId *id,
                              const char *put, const char *get)
{
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(code);
    ERRCODE rc =
        PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_FHRECTYPE, &type, SID_XFHID, id, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, put);
        return rc;
    }
    U32 result = 0;
    if ((rc = reply_result(trh, &h, &result, get)) != 0) return rc;
    return result;
}

ERRCODE do_FieldHolderDeleteById(TrHandle *trh, U32 options, U16 holderType, const OVIAPI_xFHId *id)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (id == NULL) return FH_E_NULLHOLDER;
    return holder_request(trh, 510, options, holderType, id, "do_FieldHolderDeleteById: PutTrRequestVarg",
                          "do_FieldHolderDeleteById: GetTrResponseVarg");
}

ERRCODE FieldHolderDeleteById(BaseAccess *ba, U32 options, U16 holderType, const OVIAPI_xFHId *id)
{
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderDeleteById(ba->trh, options, holderType, id);
}

ERRCODE do_FieldHolderClear(TrHandle *trh, U32 options, U16 holderType, OVIAPI_xFHId id)
{
    return holder_request(trh, 512, options, holderType, &id, "do_FieldHolderClear: PutTrRequestVarg",
                          "do_FieldHolderClear: GetTrResponseVarg");
}

ERRCODE FieldHolderClear(BaseAccess *ba, U32 options, U16 holderType, OVIAPI_xFHId id)
{
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderClear(ba->trh, options, holderType, id);
}

ERRCODE do_FieldHolderDeleteByParentId(TrHandle *trh, U32 options, U16 parentType, const void *parentId)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (parentId == NULL) return FH_E_NULLPARENT;
    U32 parentSid = 0;
    if (ERRCODE rc = parent_layout(parentType, &parentSid, "do_FieldHolderDeleteByParentId: RecTypeToStructId"))
        return rc;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(511);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_FHRECTYPE, &parentType, parentSid, parentId,
                                  TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderDeleteByParentId: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    if ((rc = reply_result(trh, &h, &result, "do_FieldHolderDeleteByParentId: GetTrResponseVarg")) != 0) return rc;
    return result;
}

ERRCODE FieldHolderDeleteByParentId(BaseAccess *ba, U32 options, U16 parentType, const void *parentId)
{
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderDeleteByParentId(ba->trh, options, parentType, parentId);
}

ERRCODE do_FieldHolderViewCreate(TrHandle *trh, U32 options, U32 wordF, U32 wordG, U32 *viewId, const char *text)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (viewId == NULL) return FH_E_NULLVIEW;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(513);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, 289u, &wordF, 289u, &wordG, TR_ITEM_STRING, text,
                                  TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderViewCreate: PutTrRequesVarg");
        return rc;
    }
    U32 result = 0, got = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_FHWORD, &got, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderViewCreate: GetTrResponseVarg");
        return rc;
    }
    if (result == 0) *viewId = got;
    return result;
}

ERRCODE FieldHolderViewCreate(BaseAccess *ba, U32 options, U16 unused, U32 wordF, U32 wordG, U32 *viewId,
                              const char *text)
{
    (void)unused;
    if (ba == NULL) return OVI_E_NOBASE;
    return do_FieldHolderViewCreate(ba->trh, options, wordF, wordG, viewId, text);
}

ERRCODE FieldHolderLinkToParent(BaseAccess *ba, ...)
{
    (void)ba;
    return FH_E_NOTSUPPORTED;
}

ERRCODE do_FieldHolderLinkToParent(TrHandle *trh, U32 options, U16 parentType, const OVIAPI_xFHId *id,
                                   const void *oldParent, const void *newParent, OVIAPI_xFHId *out)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (id == NULL || oldParent == NULL || newParent == NULL) return FH_E_NULLPARENT;
    U32 parentSid = 0;
    if (ERRCODE rc = parent_layout(parentType, &parentSid, "do_FieldHolderLinkToParent: RecTypeToStructId"))
        return rc;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(508);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_FHRECTYPE, &parentType, SID_XFHID, id,
                                  parentSid, oldParent, parentSid, newParent, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderLinkToParent: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    OVIAPI_xFHId got;
    memset(&got, 0, sizeof got);
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_XFHID, &got, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "do_FieldHolderLinkToParent: GetTrResponseVarg");
        return rc;
    }
    if (result == 0 && out != NULL) *out = got;
    return result;
}
