/* The selections the views page through (instances of an owner, items of
** a group or an X.400 key, resources, groups by name) and small instance
** calls, run on the store for the signed-in user. Each selection's set
** belongs to the connection. */
#include "cscall.h"

#include "lstevcreate.h"
#include "lstevsel.h"
#include "lstevwrite.h"
#include "lstselitem.h"
#include "lstselab.h"
#include "oviapi22.h"
#include "oviapi28.h"
#include "oviapi34.h"
#include "lsttasksel.h"

#include <algorithm>
#include "ovicmp.h"
#include "oviapi2.h"

#include <string.h>

namespace {

void keep(Call &k, ERRCODE rc, U32 setId)
{
    if (rc == 0 && setId != 0) k.c->sets.push_back(setId);
}

/* A set id, a count and a limit flag; on success only. */
void answer3(Call &k, ERRCODE rc, U32 setId, U32 count, U8 limit)
{
    keep(k, rc, setId);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_SETID, &setId, kLong, &count, kByte, &limit);
}

}  // namespace

/* The whole selection in one set: no limit is reached, so a client never
** asks for a next page. The client reads every part whatever the result. */
void CsInstSelectForOwner(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, from = 0, to = 0, maximum = 0, setId = 0, count = 0;
    OVIAPI_xItemId owner = {0, 0};
    OVIAPI_xInstanceId after, last;
    memset(&after, 0, sizeof after);
    memset(&last, 0, sizeof last);
    U8 limit = 0;
    ERRCODE rc = OVI_E_BADARG;
    if (decode(k, OVI_SID_MODE, &mode, 289u, &incl, 289u, &excl, OVI_SID_XITEMID, &owner, 273u, &from, 273u, &to,
               OVI_SID_XINSTANCEID, &after, kLong, &maximum))
        rc = LST_EvInstSelectForOwner(session(k), mode, incl, excl, &owner, from, to, nullptr, 0, &setId, &count,
                                      nullptr, nullptr);
    keep(k, rc, setId);
    reply(k, rc, OVI_SID_SETID, &setId, kLong, &count, kByte, &limit, OVI_SID_XINSTANCEID, &last);
}

/* The end flag, the minimum batch and the three counts come first. */
void CsInstEnum(Call &k)
{
    U32 step = 0, mode = 0, setId = 0, maximum = 0;
    U8 want[3] = {0, 0, 0};
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, kLong, &maximum, kByte,
                &want[0], kByte, &want[1], kByte, &want[2]))
        return result_only(k, OVI_E_BADARG);
    if (std::find(k.c->sets.begin(), k.c->sets.end(), setId) == k.c->sets.end()) return result_only(k, OVI_E_BADARG);
    HLIST lists[3] = {nullptr, nullptr, nullptr};
    U32 minimum = 0;
    U8 end = 1;
    ERRCODE rc = LST_EvInstEnum(session(k), step, mode, setId, maximum, want[0] ? &lists[0] : nullptr,
                                want[1] ? &lists[1] : nullptr, want[2] ? &lists[2] : nullptr, &minimum, &end);
    ReplyBuilder b;
    b.Add(kByte, &end, sizeof end);
    b.Add(kLong, &minimum, sizeof minimum);
    CsEntries e;
    if (rc == 0) {
        list_records(lists[0], e.events);
        list_records(lists[1], e.instances);
        list_records(lists[2], e.attendances);
        CsEntriesSeen(k, e);
    }
    U32 n[3] = {(U32)e.events.size(), (U32)e.instances.size(), (U32)e.attendances.size()};
    for (U32 &x : n) b.Add(kLong, &x, sizeof x);
    for (const OVIAPI_Event &r : e.events) b.Add(OVI_SID_EVENT, &r, sizeof r);
    for (const OVIAPI_EventInstance &r : e.instances) b.Add(OVI_SID_EVINST, &r, sizeof r);
    for (const OVIAPI_EventAttendance &r : e.attendances) b.Add(OVI_SID_EVATT, &r, sizeof r);
    for (HLIST &l : lists)
        if (l != nullptr) MV_ListDestroy(&l);
    b.Send(k, rc);
}

void CsItemSelectByGroup(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, setId = 0, count = 0;
    OVIAPI_xGroupId g;
    memset(&g, 0, sizeof g);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XGROUPID, &g, kLong, &incl, kLong, &excl))
        return result_only(k, OVI_E_BADARG);
    ERRCODE rc = LST_ItemSelectByGroupId(session(k), mode, &g, incl, excl, &setId, &count);
    keep(k, rc, setId);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_SETID, &setId, kLong, &count);
}

void CsItemSelectByX400(Call &k)
{
    U32 mode = 0, excl = 0, maximum = 0, setId = 0, count = 0;
    char key[256] = {0};
    U8 limit = 0;
    if (!decode(k, OVI_SID_MODE, &mode, TR_ITEM_STRING, key, (U32)sizeof key, kLong, &excl, kLong, &maximum))
        return result_only(k, OVI_E_BADARG);
    ERRCODE rc = LST_ItemSelectByX400(session(k), mode, key, excl, maximum, &setId, &count, &limit);
    answer3(k, rc, setId, count, limit);
}

void CsItemSelectByX400Ext(Call &k)
{
    U32 mode = 0, excl = 0, maximum = 0, field = 0, setId = 0, count = 0;
    char key[256] = {0};
    U8 limit = 0;
    OVIAPI_xItemId start = {0, 0}, last = {0, 0};
    ERRCODE rc = OVI_E_BADARG;
    if (decode(k, OVI_SID_MODE, &mode, TR_ITEM_STRING, key, (U32)sizeof key, kLong, &excl, kLong, &maximum, kLong,
               &field, OVI_SID_XITEMID, &start))
        /* a null start: from the first match */
        rc = LST_ItemSelectByX400Ext(session(k), mode, key, excl, maximum, field, ItemIdxIsNull(&start) ? nullptr : &start,
                                     &setId, &count, &limit, &last);
    keep(k, rc, setId);
    reply(k, rc, OVI_SID_SETID, &setId, kLong, &count, kByte, &limit, OVI_SID_XITEMID, &last);
}

void CsResourceSelect(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, maximum = 0, setId = 0, count = 0;
    U16 node = 0;
    char name[64] = {0}, number[32] = {0};
    U8 limit = 0;
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, 289u, &incl, 289u, &excl, kLong, &maximum,
                TR_ITEM_STRING, name, (U32)sizeof name, TR_ITEM_STRING, number, (U32)sizeof number))
        return result_only(k, OVI_E_BADARG);
    /* the number too: the store's own call of this form matches the name only */
    HLIST nodes = nullptr;
    ERRCODE rc = NodeIdListCreate(&nodes, node);
    OVIAPI_xItemId none = {0, 0};
    if (rc == 0)
        rc = LST_ResourceSelectExt(session(k), mode, nodes, name, number[0] ? number : "*", incl, excl, maximum,
                                   LST_RES_MODE_NAME, &none, &setId, &count, &limit);
    if (nodes) MV_ListDestroy(&nodes);
    answer3(k, rc, setId, count, limit);
}

void CsGroupSelectByName(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, maximum = 0, setId = 0, count = 0;
    U16 node = 0;
    char pattern[128] = {0};
    U8 limit = 0;
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_NODEID, &node, 289u, &incl, 289u, &excl, kLong, &maximum,
                TR_ITEM_STRING, pattern, (U32)sizeof pattern))
        return result_only(k, OVI_E_BADARG);
    ERRCODE rc = LST_GroupSelectByName(session(k), mode, node, pattern, incl, excl, maximum, &setId, &count, &limit);
    answer3(k, rc, setId, count, limit);
}

void CsEventInstanceCount(Call &k)
{
    U32 mode = 0;
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    U16 limit = 0, count = 0;
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XEVENTID, &id, kShort, &limit)) return result_only(k, OVI_E_BADARG);
    ERRCODE rc = LST_EventNumInstGet(session(k), mode, &id, limit, &count);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, kShort, &count);
}

void CsInstAttendeeAdd(Call &k)
{
    U32 mode = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    OVIAPI_xItemId who = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id, OVI_SID_XITEMID, &who))
        return result_only(k, OVI_E_BADARG);
    result_only(k, LST_EvInstAttAdd(session(k), mode, &id, &who));
}

void CsInstTimeChange(Call &k)
{
    U32 mode = 0, start = 0, duration = 0;
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &id, 273u, &start, 278u, &duration))
        return result_only(k, OVI_E_BADARG);
    result_only(k, LST_EvInstSimpleTimeChg(session(k), mode, &id, start, duration));
}

void CsTaskSelectExt(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, maximum = 0, t[10] = {0}, setId = 0, count = 0;
    U8 b[4] = {0, 0, 0, 0}, more = 0;
    OVIAPI_xItemId owner = {0, 0};
    OVIAPI_xTaskId task, parent;
    OVIAPI_xEvInstAttId att;
    OVIAPI_xProjectId project;
    OVIAPI_xClassId cls;
    memset(&task, 0, sizeof task);
    memset(&parent, 0, sizeof parent);
    memset(&att, 0, sizeof att);
    memset(&project, 0, sizeof project);
    memset(&cls, 0, sizeof cls);
    ERRCODE rc = OVI_E_BADARG;
    if (decode(k, OVI_SID_MODE, &mode, kLong, &incl, kLong, &excl, OVI_SID_XITEMID, &owner, OVI_SID_XTASKID, &task,
               OVI_SID_XTASKID, &parent, OVI_SID_XEVINSTATTID, &att, OVI_SID_XPROJECTID, &project, OVI_SID_XCLASSID,
               &cls, 273u, &t[0], 273u, &t[1], 273u, &t[2], 273u, &t[3], 273u, &t[4], 273u, &t[5], 273u, &t[6], 273u,
               &t[7], 273u, &t[8], 273u, &t[9], kByte, &b[0], kByte, &b[1], kByte, &b[2], kByte, &b[3], kLong,
               &maximum))
        rc = LST_TaskSelectExt(session(k), mode, incl, excl, &owner, &task, &parent, &att, &project, &cls, t[0], t[1],
                               t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], b[0], b[1], b[2], b[3], maximum, &setId,
                               &count, &more);
    keep(k, rc, setId);
    reply(k, rc, OVI_SID_SETID, &setId, kLong, &count, kByte, &more);
}

void CsTaskSelectActive(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, dayStart = 0, now = 0, maximum = 0, setId = 0, count = 0;
    OVIAPI_xItemId owner = {0, 0};
    OVIAPI_xTaskId after, last;
    memset(&after, 0, sizeof after);
    memset(&last, 0, sizeof last);
    U8 more = 0;
    ERRCODE rc = OVI_E_BADARG;
    if (decode(k, OVI_SID_MODE, &mode, 289u, &incl, 289u, &excl, OVI_SID_XITEMID, &owner, 273u, &dayStart, 273u, &now,
               OVI_SID_XTASKID, &after, kLong, &maximum))
        rc = LST_TaskSelectActive(session(k), mode, incl, excl, owner, dayStart, now, &after, maximum, &setId, &count,
                                  &more, &last);
    keep(k, rc, setId);
    reply(k, rc, OVI_SID_SETID, &setId, kLong, &count, kByte, &more, OVI_SID_XTASKID, &last);
}

namespace {

/* The items of a list of ids in a new store set of the connection. */
void select_ids(Call &k, U32 mode, const std::vector<OVIAPI_xItemId> &ids)
{
    HLIST list = nullptr;
    if (MV_ListCreate(&list, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
        return result_only(k, CS_E_NOMEM);
    for (const OVIAPI_xItemId &id : ids) MV_ListAddLast(list, &id, nullptr);
    U32 setId = 0, count = 0;
    ERRCODE rc = LST_ItemSelectByXItemIdList(session(k), mode, list, &setId, &count);
    MV_ListDestroy(&list);
    keep(k, rc, setId);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_SETID, &setId, kLong, &count);
}

/* The other side of every right the item grants (grantor) or is granted.
** A word of 2 or 32 asks for designates (the client's only use): then only
** designate records count, not viewing or administrative rights. */
void select_rights(Call &k, bool grantor)
{
    U32 mode = 0, w[4] = {0, 0, 0, 0};
    OVIAPI_xItemId item = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &item, 289u, &w[0], 289u, &w[1], 289u, &w[2], 289u, &w[3]))
        return result_only(k, OVI_E_BADARG);
    bool designates = false;
    for (U32 word : w) designates = designates || word == 2u || word == 32u;
    std::vector<OVIAPI_xItemId> ids;
    for (const OVIAPI_ItemSecurity &r : k.srv->rights) {
        if (designates && r.Key.Type != 2u) continue;
        const OVIAPI_xItemId &self = grantor ? r.Key.xGrantor : r.Key.xGrantee;
        const OVIAPI_xItemId &other = grantor ? r.Key.xGrantee : r.Key.xGrantor;
        if (self.ItemId != item.ItemId || self.NodeId != item.NodeId || other.ItemId == 0) continue;
        bool seen = false;
        for (const OVIAPI_xItemId &x : ids) seen = seen || (x.ItemId == other.ItemId && x.NodeId == other.NodeId);
        if (!seen) ids.push_back(other);
    }
    select_ids(k, 0, ids);
}

}  // namespace

void CsItemSelectByIdList(Call &k)
{
    U32 mode = 0, n = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &n)) return result_only(k, OVI_E_BADARG);
    if (n > k.c->trh->datleft) return result_only(k, OVI_E_BADARG);   /* more ids than the request holds */
    std::vector<OVIAPI_xItemId> ids;
    for (U32 i = 0; i < n; i++) {
        OVIAPI_xItemId id = {0, 0};
        if (!decode(k, OVI_SID_XITEMID, &id)) return result_only(k, OVI_E_BADARG);
        ids.push_back(id);
    }
    select_ids(k, mode, ids);
}

void CsItemSelectForGrantee(Call &k) { select_rights(k, false); }
void CsItemSelectForGrantor(Call &k) { select_rights(k, true); }

/* The node knows no other node: an empty selection. */
void CsNodeSelect(Call &k)
{
    U32 mode = 0, f1 = 0, f2 = 0;
    if (!decode(k, OVI_SID_MODE, &mode, kLong, &f1, kLong, &f2)) return result_only(k, OVI_E_BADARG);
    CsRequestSet s;
    s.id = k.srv->nextRequestSet++;
    U32 id = s.id, count = 0;
    k.c->projectSets.push_back(std::move(s));
    reply(k, 0, OVI_SID_SETID, &id, kLong, &count);
}

void CsNodeEnum(Call &k)
{
    U32 step = 0, mode = 0, setId = 0, maximum = 0;
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, OVI_SID_SETID, &setId, kLong, &maximum))
        return result_only(k, OVI_E_BADARG);
    bool mine = false;
    for (const CsRequestSet &x : k.c->projectSets) mine = mine || (x.id == setId && x.ids.empty());
    if (!mine) return result_only(k, OVI_E_BADARG);
    U32 n = 0;
    U8 end = 1;
    reply(k, 0, kLong, &n, kByte, &end);
}

void CsInstCopy(Call &k)
{
    U32 mode = 0, start = 0;
    OVIAPI_xInstanceId src, id;
    memset(&src, 0, sizeof src);
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, &src, 273u, &start)) return result_only(k, OVI_E_BADARG);
    /* mode 1 adds the copy to the source's own event: the store's twin
    ** does not ask whether the user may change that event */
    BaseAccess *ba = session(k);
    ERRCODE rc = 0;
    if ((mode & 0x7FFFFFFFu) == 1) {
        OVIAPI_Event ev;
        memset(&ev, 0, sizeof ev);
        rc = LST_EventModifyAllowed(ba, &src.xEventId, &ev);
        /* a designate adds it as the event's owner */
        if (rc == 0 && ev.xOwner.NodeId == k.srv->node) ba = session_as(k, ev.xOwner.ItemId);
    }
    if (rc == 0) rc = LST_EvInstCreateCopy(ba, mode, &id, &src, start);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_XINSTANCEID, &id);
}

void CsInstAdd(Call &k)
{
    U32 mode = 0, n = 0;
    OVIAPI_xEvendId event;
    OVIAPI_EventInstance inst;
    memset(&event, 0, sizeof event);
    memset(&inst, 0, sizeof inst);
    if (!decode(k, OVI_SID_MODE, &mode, OVI_SID_XEVENTID, &event, OVI_SID_EVINST, &inst, kLong, &n))
        return result_only(k, OVI_E_BADARG);
    HLIST people = nullptr;
    if (MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
        return result_only(k, CS_E_NOMEM);
    for (U32 i = 0; i < n; i++) {
        OVIAPI_xItemId who = {0, 0};
        if (!decode(k, OVI_SID_XITEMID, &who)) {
            MV_ListDestroy(&people);
            return result_only(k, OVI_E_BADARG);
        }
        MV_ListAddLast(people, &who, nullptr);
    }
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    ERRCODE rc = LST_EvInstAdd(session(k), mode, event, inst, n > 0 ? people : nullptr, &id);
    MV_ListDestroy(&people);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_XINSTANCEID, &id);
}

/* The resources of the listed nodes (all when none is listed). */
void CsResourceSelectExt(Call &k)
{
    U32 mode = 0, incl = 0, excl = 0, maximum = 0, w4 = 0, n = 0, setId = 0, count = 0;
    OVIAPI_xItemId start = {0, 0};
    if (!decode(k, OVI_SID_MODE, &mode, 289u, &incl, 289u, &excl, kLong, &maximum, kLong, &w4, OVI_SID_XITEMID, &start,
                kLong, &n))
        return result_only(k, OVI_E_BADARG);
    HLIST nodes = nullptr;
    if (MV_ListCreate(&nodes, sizeof(OVIAPI_NODEID), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
        return result_only(k, CS_E_NOMEM);
    for (U32 i = 0; i < n; i++) {
        U16 node = 0;
        if (!decode(k, OVI_SID_NODEID, &node)) {
            MV_ListDestroy(&nodes);
            return result_only(k, OVI_E_BADARG);
        }
        MV_ListAddLast(nodes, &node, nullptr);
    }
    char name[64] = {0}, number[32] = {0};
    if (!decode(k, TR_ITEM_STRING, name, (U32)sizeof name, TR_ITEM_STRING, number, (U32)sizeof number)) {
        MV_ListDestroy(&nodes);
        return result_only(k, OVI_E_BADARG);
    }
    U8 limit = 0;
    ERRCODE rc = LST_ResourceSelectExt(session(k), mode, n > 0 ? nodes : nullptr, name, number, incl, excl, maximum, w4,
                                       &start, &setId, &count, &limit);
    MV_ListDestroy(&nodes);
    answer3(k, rc, setId, count, limit);
}
