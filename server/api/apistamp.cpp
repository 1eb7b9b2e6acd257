/* Time stamps, remote-node records and agendas. */
#include "apiselint.h"
#include "apistamp.h"
#include "apiinfo.h"
#include "apiitem.h"
#include "apinotice.h"
#include "apirequest.h"
#include "apiselect.h"

#include "struct.h"
#include "lststore.h"

/* ---- key conversion ---- */

static U32 key_layout(U32 type)
{
    static const U32 kLayouts[8] = {0, OVI_SID_XTASKID, OVI_SID_XITEMID, OVI_SID_XEVENTID, OVI_SID_XINSTANCEID,
                                    OVI_SID_XEVINSTATTID, OVI_SID_AGENDAID, OVI_SID_SECURITYKEY};
    return type >= 1 && type <= 7 ? kLayouts[type] : 0;
}

static ERRCODE stamp_convert(TrHandle *trh, OVIAPI_TimeStamp *stamp, int direction, const char *infoText,
                             const char *packText)
{
    if (stamp == NULL) return OVI_E_BADARG;
    U32 layout = key_layout(stamp->Type);
    if (layout == 0) return 0;
    StructDesc d;
    ERRCODE rc = GetTrStructInfo(trh, layout, &d);
    if (rc != 0) {
        ApiLog(rc, infoText);
        return rc;
    }
    U8 copy[sizeof stamp->id];
    memcpy(copy, stamp->id.bytes, sizeof copy);
    if (direction == STRUCT_DIR_PACK) {
        memset(stamp->id.bytes, 0, sizeof stamp->id.bytes);
        rc = PackerChecked(&d, copy, sizeof copy, stamp->id.bytes, sizeof stamp->id.bytes, STRUCT_DIR_PACK);
    } else {
        memset(stamp->id.bytes, 0, sizeof stamp->id.bytes);
        rc = PackerChecked(&d, stamp->id.bytes, sizeof stamp->id.bytes, copy, d.WireSize, STRUCT_DIR_UNPACK);
    }
    if (rc != 0) {
        memcpy(stamp->id.bytes, copy, sizeof copy);
        ApiLog(rc, packText);
    }
    return rc;
}

ERRCODE oviapi_TimeStampPack(TrHandle *trh, OVIAPI_TimeStamp *stamp)
{
    return stamp_convert(trh, stamp, STRUCT_DIR_PACK, "oviapi_TimeStampPack: GetTrStructInfo",
                         "oviapi_TimeStampPack: Packer");
}

ERRCODE oviapi_TimeStampUnPack(TrHandle *trh, OVIAPI_TimeStamp *stamp)
{
    return stamp_convert(trh, stamp, STRUCT_DIR_UNPACK, "oviapi_TimeStampUnPack: GetTrStructInfo",
                         "oviapi_TimeStampUnPack: Packer");
}

MVBOOL IsOviapiErr(ERRCODE code)
{
    return (code & 0x13200u) == 0x13200u ? MV_TRUE : MV_FALSE;
}

/* ---- time stamps ---- */

ERRCODE TimeStampGet(BaseAccess *ba, U32 mode, const void *key, U32 type, U32 *timeStamp)
{
    static const U32 kKeyBytes[8] = {0, 8, 4, 8, 12, 16, 12, 12};
    if (timeStamp != NULL) *timeStamp = 0;
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_TimeStamp rec;
    memset(&rec, 0, sizeof rec);
    rec.Type = type;
    if (type >= 1 && type <= 7 && key != NULL) memcpy(rec.id.bytes, key, kKeyBytes[type]);
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = oviapi_TimeStampPack(trh, &rec);
    if (rc != 0) return rc;
    rc = ApiSend(trh, 349, "TimeStampGet: PutTrRequestVarg()", OVI_SID_MODE, &mode, OVI_SID_TIMESTAMP, &rec);
    if (rc != 0) return rc;
    U32 result = 0;
    rc = ApiReceive(trh, &result, "TimeStampGet: GetTrResponseVarg()", OVI_SID_TIMESTAMP, &rec);
    if (rc != 0) return rc;
    if (result != 0) return result;
    rc = oviapi_TimeStampUnPack(trh, &rec);
    if (rc != 0) return rc;
    if (timeStamp != NULL) *timeStamp = rec.TimeStamp;
    return 0;
}

static ERRCODE stamp_write(BaseAccess *ba, U32 code, U32 mode, OVIAPI_TimeStamp *record, const char *who)
{
    char put[64], get[64];
    if (ba == NULL) return API_E_NULLBA;
    if (record == NULL) return OVI_E_BADARG;
    ERRCODE rc = oviapi_TimeStampPack(ba->trh, record);
    if (rc != 0) return rc;
    snprintf(put, sizeof put, "%s: PutTrRequestVarg()", who);
    snprintf(get, sizeof get, "%s: GetTrResponseVarg()", who);
    return ApiResultCall(ba->trh, code, put, get, OVI_SID_MODE, &mode, OVI_SID_TIMESTAMP, record);
}

ERRCODE TimeStampAdd(BaseAccess *ba, U32 mode, OVIAPI_TimeStamp *record)
{
    return stamp_write(ba, 347, mode, record, "TimeStampAdd");
}

ERRCODE TimeStampUpdate(BaseAccess *ba, U32 mode, OVIAPI_TimeStamp *record)
{
    return stamp_write(ba, 348, mode, record, "TimeStampUpdate");
}

ERRCODE TimeStampGetCurrent(BaseAccess *ba, U32 mode, U32 *now)
{
    if (now != NULL) *now = 0;
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return LST_TimeStampGetCurrent(ba, mode, now);
    return ApiFetchCall(ba->trh, 353, "TimeStampGetCurrent: PutTrRequestVarg()",
                        "TimeStampGetCurrent: GetTrResponseVarg()", SID_TIME, 0u, now, OVI_SID_MODE, &mode);
}

static ERRCODE select_pair(BaseAccess *ba, ERRCODE rc, U32 result, U32 set, U32 n, U32 *setId, U32 *count)
{
    (void)ba;
    if (rc != 0) return rc;
    if (result == 0) {
        if (setId != NULL) *setId = set;
        if (count != NULL) *count = n;
    }
    return result;
}

ERRCODE TimeStampSelect(BaseAccess *ba, U32 mode, U32 f1, U32 f2, U32 type, U16 node, U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 351, "TimeStampSelect: PutTrRequestVarg()", OVI_SID_MODE, &mode, SID_LONG, &f1, SID_LONG,
                         &f2, SID_STAMPTYPE, &type, OVI_SID_NODEID, &node);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, "TimeStampSelect: GetTrResponseVarg()", OVI_SID_SETID, &set, SID_LONG, &n);
    return select_pair(ba, rc, result, set, n, setId, count);
}

ERRCODE TimeStampEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *stamps, U8 *end)
{
    if (ba == NULL) return API_E_NULLBA;
    if (stamps == NULL) return OVI_E_BADARG;
    bool created = false;
    if (*stamps == NULL) {
        if (MV_ListCreate(stamps, sizeof(OVIAPI_TimeStamp), 0, MV_LIST_PLAIN, NULL, NULL) != 0) {
            *stamps = NULL;
            ApiLog(API_E_LISTCREATE, "TimeStampEnum: MV_ListCreate");
            return API_E_LISTCREATE;
        }
        created = true;
    } else {
        U32 idSize = 0;
        if (MV_ListGetIdSize(*stamps, &idSize) != 0) {
            ApiLog(79378, "TimeStampEnum: GetListIdSize");
            return 79378;
        }
        if (idSize != sizeof(OVIAPI_TimeStamp)) {
            ApiLog(79392, "TimeStampEnum: list id size Bad");
            return 79392;
        }
    }
    TrHandle *trh = ba->trh;
    ERRCODE out;
    {
        ApiTidyGuard guard(trh);
        out = ApiSend(trh, 352, "TimeStampEnum: PutTrRequestVarg()", OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode,
                      OVI_SID_SETID, &setId, SID_LONG, &maximum);
        if (out == 0) {
            ApiReply rep(trh);
            U32 n = 0;
            if (rep.Start("TimeStampEnum: GetTrResponse", "TimeStampEnum: GetTrDataF(apicode)") &&
                rep.Part(SID_LONG, &n, "TimeStampEnum: GetTrDataF(NumStamps)")) {
                OVIAPI_TimeStamp rec;
                for (U32 i = 0; i < n; i++) {
                    memset(&rec, 0, sizeof rec);
                    if (!rep.Part(OVI_SID_TIMESTAMP, &rec, "TimeStampEnum: GetTrDataF(TimeStamp)")) break;
                    ERRCODE rc = oviapi_TimeStampUnPack(trh, &rec);
                    if (rc != 0) {
                        rep.rc = rc;
                        break;
                    }
                    if (ApiListAppend(*stamps, &rec, NULL) != 0) {
                        AbortTr(trh);
                        rep.Fail(API_E_LISTADD, "TimeStampEnum: Cant add to list");
                        break;
                    }
                }
            }
            U8 e = 0;
            if (rep.Part(SID_BYTE, &e, "TimeStampEnum: GetTrDataF(EndOfEnum)") && end != NULL) *end = e;
            out = rep.Outcome();
        }
    }
    if (out != 0 && created) {
        ApiDropCreated(stamps, true);
        if (end != NULL) *end = 1;
    }
    return out;
}

ERRCODE TimeStampDelete(void) { return 777; }

/* ---- remote nodes ---- */

ERRCODE NodeSelect(BaseAccess *ba, U32 mode, U32 f1, U32 f2, U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 338, "NodeSelect: PutTrRequestVarg()", OVI_SID_MODE, &mode, SID_LONG, &f1, SID_LONG, &f2);
    if (rc != 0) return rc;
    U32 result = 0, set = 0, n = 0;
    rc = ApiReceive(trh, &result, "NodeSelect: GetTrResponseVarg()", OVI_SID_SETID, &set, SID_LONG, &n);
    return select_pair(ba, rc, result, set, n, setId, count);
}

static ERRCODE node_enum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *nodes, U8 *end, bool cw,
                         const char *who)
{
    char text[80];
    if (ba == NULL) return API_E_NULLBA;
    if (nodes == NULL) return API_E_LISTCREATE;
    U32 dataNeed = cw ? sizeof(OVIAPI_CWRemoteNode) : sizeof(OVIAPI_RemoteNode);
    bool created = false;
    if (*nodes == NULL) {
        if (MV_ListCreate(nodes, sizeof(U16), dataNeed, MV_LIST_PLAIN, NULL, NULL) != 0) {
            *nodes = NULL;
            snprintf(text, sizeof text, "%s: Can't create list", who);
            ApiLog(API_E_LISTCREATE, text);
            return API_E_LISTCREATE;
        }
        created = true;
    } else {
        U32 idSize = 0, dataSize = 0;
        if (ApiListShape(*nodes, NULL, &idSize, &dataSize) != 0) {
            snprintf(text, sizeof text, "%s: GetListIdSize: Bad node List", who);
            ApiLog(API_E_LISTCREATE, text);
            return API_E_LISTCREATE;
        }
        if (idSize != sizeof(U16)) {
            snprintf(text, sizeof text, "%s: list id size Bad", who);
            ApiLog(API_E_LISTCREATE, text);
            return API_E_LISTCREATE;
        }
        if (dataSize < dataNeed) {
            snprintf(text, sizeof text, "%s: list data size Bad", who);
            ApiLog(API_E_LISTCREATE, text);
            return API_E_LISTCREATE;
        }
    }
    TrHandle *trh = ba->trh;
    ERRCODE out;
    {
        ApiTidyGuard guard(trh);
        snprintf(text, sizeof text, "%s: PutTrRequestVarg()", who);
        out = ApiSend(trh, 339, text, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, SID_LONG,
                      &maximum);
        if (out == 0) {
            ApiReply rep(trh);
            U32 n = 0;
            snprintf(text, sizeof text, "%s: GetTrDataF(apicode)", who);
            if (rep.Start(text, text) && rep.Part(SID_LONG, &n, text)) {
                OVIAPI_CWRemoteNode rec;
                snprintf(text, sizeof text, "%s: GetTrDataF(Node)", who);
                for (U32 i = 0; i < n; i++) {
                    memset(&rec, 0, sizeof rec);
                    if (!rep.Part(OVI_SID_REMOTENODE, &rec.nodeRec, text)) break;
                    if (ApiListAppend(*nodes, &rec.nodeRec.NodeId, &rec) != 0) {
                        AbortTr(trh);
                        rep.Fail(API_E_LISTADD, text);
                        break;
                    }
                }
            }
            U8 e = 0;
            snprintf(text, sizeof text, "%s: GetTrDataF(EndOfEnum)", who);
            if (rep.Part(SID_BYTE, &e, text) && end != NULL) *end = e;
            out = rep.Outcome();
        }
    }
    if (out != 0 && created) {
        ApiDropCreated(nodes, true);
        if (end != NULL) *end = 1;
    }
    return out;
}

ERRCODE NodeEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *nodes, U8 *end)
{
    return node_enum(ba, step, mode, setId, maximum, nodes, end, false, "NodeEnum");
}

ERRCODE CWSpecialNodeEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *nodes, U8 *end)
{
    return node_enum(ba, step, mode, setId, maximum, nodes, end, true, "CWSpecialNodeEnum");
}

ERRCODE NodeAdd(BaseAccess *ba, U32 mode, const OVIAPI_RemoteNode *node)
{
    if (ba == NULL) return API_E_NULLBA;
    if (node == NULL) return OVI_E_BADARG;
    return ApiResultCall(ba->trh, 334, "NodeAdd: PutTrRequestVarg()", "NodeAdd: GetTrResponseVarg()", OVI_SID_MODE,
                         &mode, OVI_SID_REMOTENODE, node);
}

ERRCODE NodeUpdate(BaseAccess *ba, U32 mode, const OVIAPI_RemoteNode *node)
{
    if (ba == NULL) return API_E_NULLBA;
    if (node == NULL) return OVI_E_BADARG;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 335, "NodeUpdate: PutTrRequestVarg()", OVI_SID_MODE, &mode, OVI_SID_REMOTENODE, node);
    if (rc != 0) return rc;
    ApiReply rep(trh);
    rep.Start("NodeUpdate: GetTrResponse", "NodeUpdate: GetTrDataF(apicode)");
    return rep.Outcome();
}

ERRCODE NodeDeleteById(BaseAccess *ba, U32 mode, U16 node)
{
    if (ba == NULL) return API_E_NULLBA;
    return ApiResultCall(ba->trh, 336, "NodeDeleteById: PutTrRequestVarg()", "NodeDeleteById: GetTrResponseVarg()",
                         OVI_SID_MODE, &mode, OVI_SID_NODEID, &node);
}

ERRCODE RemoteNodeItemsReq(BaseAccess *ba, U32 mode, U16 node, U32 *requestId)
{
    if (ba == NULL) return API_E_NULLBA;
    return ApiFetchCall(ba->trh, 355, "RemoteNodeItemsReq: PutTrRequestVarg()",
                        "RemoteNodeItemsReq: GetTrResponseVarg()", SID_REQUESTID, 0u, requestId, OVI_SID_MODE, &mode,
                        OVI_SID_NODEID, &node);
}

ERRCODE AgendaDelete(BaseAccess *ba, U32 mode, OVIAPI_xItemId item, U32 *count)
{
    if (count != NULL) *count = 0;
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 373, "AgendaDelete: PutTrRequestVarg()", OVI_SID_MODE, &mode, OVI_SID_XITEMID, &item);
    if (rc != 0) return rc;
    U32 result = 0, n = 0;
    rc = ApiReceive(trh, &result, "AgendaDelete: GetTrResponseVarg()", SID_LONG, &n);
    if (count != NULL) *count = n;
    return rc != 0 ? rc : result;
}

ERRCODE SpecialInfoGet(BaseAccess *ba, U32 mode, U32 unused, char *buffer, U16 size)
{
    (void)unused;
    if (ba == NULL) return API_E_NULLBA;
    if (buffer == NULL || size == 0) return OVI_E_BADARG;
    buffer[0] = '\0';
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, 368, "SpecialInfoGet: PutTrRequestVarg()", OVI_SID_MODE, &mode);
    if (rc != 0) return rc;
    U32 result = 0;
    rc = ApiReceive(trh, &result, "SpecialInfoGet: GetTrResponseVarg()", TR_ITEM_STRING, buffer, (U32)size);
    return rc != 0 ? rc : result;
}

/* Deletes the agenda copies named by the node's agenda time stamps. */
static ERRCODE delete_node_agendas(BaseAccess *ba, U16 node)
{
    U32 setId = 0, count = 0;
    ERRCODE rc = TimeStampSelect(ba, 0, 0, 0, 6, node, &setId, &count);
    if (rc != 0) return rc;
    U32 seen = 0, step = 1;
    U8 end = 0;
    while (rc == 0 && !end && seen < count) {
        HLIST stamps = NULL;
        rc = TimeStampEnum(ba, step, 0, setId, 50, &stamps, &end);
        step = 2;
        OVIAPI_TimeStamp st;
        for (ERRCODE lr = rc == 0 ? MV_ListGetFirst(stamps, &st, NULL) : MV_LIST_EEND; lr == 0 && rc == 0;
             lr = MV_ListGetNext(stamps, &st, NULL)) {
            seen++;
            rc = AgendaDelete(ba, 0, st.id.AgendaId.xItemId, NULL);
            if (rc == OVI_E_NOITEM) rc = 0;
        }
        if (stamps != NULL && MV_ListDestroy(&stamps) != 0) ApiLog(0, "RemoteNodeUpdate: MV_ListDestroy");
        if (rc == 0 && stamps == NULL && seen == 0 && end == 0) break;
    }
    ERRCODE drc = SetDeleteById(ba, 0, setId);
    if (drc != 0) ApiLog(drc, "RemoteNodeUpdate: SetDeleteById");
    return rc;
}

static bool quiet_code(ERRCODE rc) { return rc == 78345u || rc == 78418u || rc == 78524u; }

ERRCODE RemoteNodeUpdate(BaseAccess *ba, U32 mode, const OVIAPI_RemoteNode *node)
{
    if (ba == NULL) return API_E_NULLBA;
    if (node == NULL) return OVI_E_BADARG;
    OVIAPI_RemoteNode current;
    memset(&current, 0, sizeof current);
    const char *text = "RemoteNodeUpdate: NodeGetById";
    ERRCODE rc = NodeGetById(ba, 0, node->NodeId, &current);
    if (rc == 0 && current.Method == 1 && node->Method == 2) {
        rc = delete_node_agendas(ba, node->NodeId);
        text = "RemoteNodeUpdate: AgendaDelete";
    }
    if (rc == 0) {
        rc = NodeUpdate(ba, mode, node);
        text = "RemoteNodeUpdate: NodeUpdate";
    }
    if (rc != 0 && !quiet_code(rc)) ApiLog(rc, text);
    return rc;
}

/* Deletes every item of the node (78341, already gone, is no failure). */
static ERRCODE delete_node_items(BaseAccess *ba, U16 node, const char **text)
{
    U32 setId = 0, count = 0;
    ERRCODE rc = ItemSelectByNodeId(ba, 0x80000000u, node, 0, 0, &setId, &count);
    if (rc != 0) {
        *text = "RemoteNodeDeleteById: ItemSelectByNodeId";
        return rc;
    }
    U32 step = 1;
    U8 end = count == 0 ? 1 : 0;
    while (rc == 0 && !end) {
        HLIST items = NULL;
        rc = ItemEnum(ba, step, 0x80000000u, setId, 50, &items, &end);
        if (rc != 0) *text = "RemoteNodeDeleteById: ItemEnum";
        step = 2;
        OVIAPI_xItemId id;
        U32 n = 0;
        for (ERRCODE lr = rc == 0 ? MV_ListGetFirst(items, &id, NULL) : MV_LIST_EEND; lr == 0 && rc == 0;
             lr = MV_ListGetNext(items, &id, NULL)) {
            OVIAPI_xItemId none = {0, 0};
            n++;
            rc = ItemDelete(ba, &id, &none, 0, NULL, NULL, NULL);
            if (rc == OVI_E_NOITEM) rc = 0;
            if (rc != 0) *text = "RemoteNodeDeleteById: ItemDelete";
        }
        if (items != NULL && MV_ListDestroy(&items) != 0) ApiLog(0, "RemoteNodeDeleteById: MV_ListDestroy");
        if (n == 0) end = 1;   /* a batch without items ends the walk */
    }
    ERRCODE drc = SetDeleteById(ba, 0, setId);
    if (drc != 0) ApiLog(drc, "RemoteNodeDeleteById: SetDeleteById");
    return rc;
}

/* Deletes every queued request of the node (78422, already gone, is no failure). */
static ERRCODE delete_node_requests(BaseAccess *ba, U16 node, const char **text)
{
    U32 setId = 0, count = 0;
    OVIAPI_xItemId none = {0, 0};
    ERRCODE rc = RequestSelectByKey(ba, 0, 1, node, 0, 0, 0, 0, none, 0, 0, &setId, &count);
    if (rc != 0) {
        *text = "RemoteNodeDeleteById: RequestSelectByKey";
        return rc;
    }
    U32 step = 1;
    U8 end = count == 0 ? 1 : 0;
    while (rc == 0 && !end) {
        HLIST list = NULL;
        rc = RequestEnum(ba, step, 0, setId, 100, &list, &end);
        if (rc != 0) *text = "RemoteNodeDeleteById: RequestEnum";
        step = 2;
        U32 id = 0, n = 0;
        OVIAPI_Request rec;
        for (ERRCODE lr = rc == 0 ? MV_ListGetFirst(list, &id, &rec) : MV_LIST_EEND; lr == 0 && rc == 0;
             lr = MV_ListGetNext(list, &id, &rec)) {
            n++;
            rc = RequestDeleteById(ba, 0, &id);
            if (rc == OVI_E_NOREQUEST) rc = 0;
            if (rc != 0) *text = "RemoteNodeDeleteById: RequestDeleteById";
        }
        if (list != NULL && MV_ListDestroy(&list) != 0) ApiLog(0, "RemoteNodeDeleteById: MV_ListDestroy");
        if (n == 0) end = 1;
    }
    ERRCODE drc = SetDeleteById(ba, 0, setId);
    if (drc != 0) ApiLog(drc, "RemoteNodeDeleteById: SetDeleteById");
    return rc;
}

ERRCODE RemoteNodeDeleteById(BaseAccess *ba, U32 mode, U16 node)
{
    (void)mode;
    if (ba == NULL) return API_E_NULLBA;
    OVIAPI_RemoteNode rec;
    memset(&rec, 0, sizeof rec);
    const char *text = "RemoteNodeDeleteById: NodeGetById";
    ERRCODE rc = NodeGetById(ba, 0, node, &rec);
    if (rc == 0) rc = delete_node_items(ba, node, &text);
    if (rc == 0) rc = delete_node_requests(ba, node, &text);
    if (rc == 0) {
        rc = NodeDeleteById(ba, 0, node);
        text = "RemoteNodeDeleteById: NodeDeleteById";
    }
    if (rc == 0 && rec.Method == 2) {
        rc = SNC_Configure(ba, 1, 0, NULL, NULL, 0, 0);
        text = "RemoteNodeDeleteById: SNC_Configure";
    }
    if (rc != 0 && !quiet_code(rc)) ApiLog(rc, text);
    return rc;
}
