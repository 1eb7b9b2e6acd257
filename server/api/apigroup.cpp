/* Group calls: records, members, selections and enumeration. */
#include "apiselint.h"
#include "apigroup.h"

#include "lstcreate.h"
#include "lstevsel.h"
#include "lststore.h"
#include "oviapi34.h"
#include "lstselitem.h"

ERRCODE GroupCreate(BaseAccess *ba, U32 mode, const OVIAPI_Group *group, OVIAPI_xGroupId *newId)
{
    if (ba == NULL) return API_E_NULLBA;
    if (group == NULL) return OVI_E_BADARG;
    if (ba->UseLst) {
        OVIAPI_Group copy = *group;
        return LST_GroupCreate(ba, mode, &copy, newId);
    }
    OVIAPI_xGroupId none;
    GroupIdxSetNull(&none);
    return ApiFetchCall(ba->trh, 295, "GroupCreate: PutTrRequestVarg (...)",
                        "GroupCreate: GetTrResponseVarg( apicode )", OVI_SID_XGROUPID, none, newId, OVI_SID_MODE, &mode,
                        OVI_SID_GROUP, group);
}

ERRCODE GroupGetById(BaseAccess *ba, U32 mode, const OVIAPI_xGroupId *id, OVIAPI_Group *out)
{
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_Group scratch;
    memset(&scratch, 0, sizeof scratch);
    if (out == NULL) out = &scratch;
    if (ba->UseLst) return LST_GroupGetById(ba, mode, id, out);
    OVIAPI_xGroupId key;
    GroupIdxSetNull(&key);
    if (id != NULL) key = *id;
    return ApiFetchCall(ba->trh, 297, "GroupGetById: PutTrRequestVarg (...)",
                        "GroupGetById: GetTrResponseVarg( apicode )", OVI_SID_GROUP, ApiZeroed<OVIAPI_Group>(), out,
                        OVI_SID_MODE, &mode, OVI_SID_XGROUPID, &key);
}

ERRCODE GroupDeleteById(BaseAccess *ba, U32 mode, const OVIAPI_xGroupId *id)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_GroupDeleteById(ba, mode, id);
    OVIAPI_xGroupId key;
    GroupIdxSetNull(&key);
    if (id != NULL) key = *id;
    return ApiResultCall(ba->trh, 298, "GroupDelete: PutTrRequestVarg (...)", "GroupDelete: GetTrResponseVarg( apicode )",
                         OVI_SID_MODE, &mode, OVI_SID_XGROUPID, &key);
}

ERRCODE GroupWrite(BaseAccess *ba, U32 mode, const OVIAPI_Group *group)
{
    if (ba == NULL) return API_E_NULLBA;
    if (group == NULL) return OVI_E_BADARG;
    if (ba->UseLst) return LST_GroupAddOrUpdate(ba, 1, group);
    return ApiResultCall(ba->trh, 299, "GroupWrite: PutTrRequestVarg (...)", "GroupWrite: GetTrResponseVarg( apicode )",
                         OVI_SID_MODE, &mode, OVI_SID_GROUP, group);
}

/* Off line: replacing by an empty list empties the group, as the server does. */
static ERRCODE local_add_to(BaseAccess *ba, U32 operation, const OVIAPI_xGroupId *id, HLIST members, U32 n)
{
    if (operation == 2 && n == 0) {
        ERRCODE rc = LST_GroupGetById(ba, 0, id, NULL);
        if (rc != 0) return rc;
        rc = MembersDeleteAll(ba, id);
        if (rc != 0) ApiLog(rc, "GroupAddTo: MembersDeleteAll");
        return rc;
    }
    return LST_GroupAddTo(ba, operation, id, members);
}

ERRCODE GroupAddTo(BaseAccess *ba, U32 operation, const OVIAPI_xGroupId *id, HLIST members)
{
    if (ba == NULL) return API_E_NULLBA;
    if (members == NULL) {
        ApiLog(79404, "GroupAddTo: Member list is NULL ");
        return 79404;
    }
    U32 n = 0, dataSize = 0;
    if (MV_ListGetElemNum(members, &n) != 0) {
        ApiLog(79404, "GroupAddTo: Bad Member list");
        return 79404;
    }
    if (MV_ListGetDataSize(members, &dataSize) != 0) {
        ApiLog(79404, "GroupAddTo: GetListIdSize: Bad member list ");
        return 79404;
    }
    if (dataSize != sizeof(OVIAPI_Member)) {
        ApiLog(79406, "GroupAddTo: Member List bad id size");
        return 79406;
    }
    if (operation != 1 && operation != 2) return 79407;
    if (ba->UseLst) return local_add_to(ba, operation, id, members, n);
    OVIAPI_xGroupId key;
    GroupIdxSetNull(&key);
    if (id != NULL) key = *id;
    TrHandle *trh = ba->trh;
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    U32 size = ApiPackSize(trh, OVI_SID_MODE) + ApiPackSize(trh, OVI_SID_XGROUPID) + ApiPackSize(trh, SID_LONG) +
               n * ApiPackSize(trh, OVI_SID_MEMBER);
    ApiRequest req(trh);
    if (!req.Start(296, size, "GroupAddTo: PutTrRequest")) return req.rc;
    req.Put(OVI_SID_MODE, &operation, "GroupAddTo: PutTrDataFVarg");
    req.Put(OVI_SID_XGROUPID, &key, "GroupAddTo: PutTrDataFVarg");
    req.Put(SID_LONG, &n, "GroupAddTo: PutTrDataFVarg");
    OVIAPI_Member member;
    for (U32 i = 0; i < n && req.rc == 0; i++) {
        ERRCODE lr = i == 0 ? MV_ListGetFirst(members, NULL, &member) : MV_ListGetNext(members, NULL, &member);
        if (lr != 0) {
            req.Fail(lr, "GroupAddTo: MV_ListGetNext");
            break;
        }
        req.Put(OVI_SID_MEMBER, &member, "GroupAddTo: PutTrDataF( Member )");
    }
    if (req.rc != 0) return req.rc;
    ApiReply rep(trh);
    rep.Start("GroupAddTo: GetTrResponse", "GroupAddTo: GetTrDataF( apicode )");
    return rep.Outcome();
}

ERRCODE GroupSelect(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_GroupSelect(ba, mode, inclusion, exclusion, setId, count);
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 301, "GroupSelect: PutTrRequestVarg (...)", OVI_SID_MODE, &mode, SID_LONG, &inclusion,
                         SID_LONG, &exclusion);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, "GroupSelect: GetTrResponseVarg( apicode )", OVI_SID_SETID, &set, SID_LONG, &n);
    if (rc != 0) return rc;
    if (result == 0) {
        if (setId != NULL) *setId = set;
        if (count != NULL) *count = n;
    }
    return result;
}

ERRCODE GroupSelectByName(BaseAccess *ba, U32 mode, U16 node, const char *pattern, U32 inclusion, U32 exclusion,
                          U32 maximum, U32 *setId, U32 *count, U8 *limit)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst)
        return LST_GroupSelectByName(ba, mode, node, pattern, inclusion, exclusion, maximum, setId, count, limit);
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 467, "GroupSelectByName: PutTrRequestVarg (...)", OVI_SID_MODE, &mode, OVI_SID_NODEID,
                         &node, SID_SELWORD, &inclusion, SID_SELWORD, &exclusion, SID_LONG, &maximum, TR_ITEM_STRING,
                         pattern);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    U8 lim = 0;
    rc = ApiReceive(trh, &result, "GroupSelectByName: GetTrResponseVarg( apicode )", OVI_SID_SETID, &set, SID_LONG, &n,
                    SID_BYTE, &lim);
    if (rc != 0) return rc;
    if (result == 0) {
        if (setId != NULL) *setId = set;
        if (count != NULL) *count = n;
        if (limit != NULL) *limit = lim;
    }
    return result;
}

ERRCODE GroupEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *groups, U8 *end)
{
    if (ba == NULL) return API_E_NULLBA;
    if (groups == NULL) return OVI_E_BADARG;
    bool created = false;
    if (*groups == NULL) {
        ERRCODE rc = GroupListCreate(groups);
        if (rc != 0) {
            *groups = NULL;
            return rc;
        }
        created = true;
    } else {
        U32 idSize = 0, dataSize = 0;
        if (ApiListShape(*groups, NULL, &idSize, &dataSize) != 0) {
            ApiLog(79401, "GroupEnum: GetListIdSize: Bad group list");
            return 79401;
        }
        if (idSize != sizeof(OVIAPI_xGroupId) || dataSize != sizeof(OVIAPI_Group)) {
            ApiLog(79402, "GroupEnum: list sizes Bad");
            return 79402;
        }
    }
    ERRCODE rc;
    if (ba->UseLst) {
        rc = LST_GroupEnum(ba, step, mode, setId, maximum, groups, end);
    } else {
        OVIAPI_Group rec;
        memset(&rec, 0, sizeof rec);
        rc = ApiEnumFormA(ba->trh, 302, step, mode, setId, maximum, *groups, OVI_SID_GROUP, &rec,
                          offsetof(OVIAPI_Group, xGroupId), end, "GroupEnum");
    }
    if (rc != 0 && created) {
        ApiDropCreated(groups, true);
        if (end != NULL) *end = 1;
    }
    return rc;
}
